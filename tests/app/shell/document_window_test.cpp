// The document window: its explorer's nineteen nodes, the page each node shows (with the unload
// and write-back of the page left, the gates of the combination and result pages, the two-window
// and sketch nodes loaded anew on each display), the node marks, the place stored at unload, the
// input check of the result pages and the grid block check.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/frmprojinfo.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/input_check.h"
#include "app/shell/node_marks.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/folders/folders.h"
#include "platform/grid/grid.h"
#include "platform/settings/settings.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "tests/fixtures/result_fixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QEvent>

#include <cmath>
#include <limits>

using namespace kelvarin::shell;
using kelvarin::programState;
using kelvarin::projectData;

namespace {

// The member page in these tests: keeps one value of the project, and tells at unload whether
// the load-case page had loaded yet.
struct GeometryPage : PageWindow {
    static inline std::string project;
    static inline std::vector<std::string> log;
    std::string shown;

protected:
    void Form_Load() override {
        log.push_back("load");
        shown = project;
    }
    void Form_Unload(std::int16_t&) override {
        project = shown;
        auto loads = pageOf(PageKind::AppLoads, "AD 1");
        log.push_back(loads && loads->isLoaded() ? "unload after load cases" : "unload");
    }
};

// Counts the times a window is hidden (an unload hides it).
struct HideCounter : QObject {
    int hidden = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            ++hidden;
        return false;
    }
};

class DocumentWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        GeometryPage::project = "24";
        GeometryPage::log.clear();
        registerProgramPages();
        registerPage<GeometryPage>(PageKind::PierInput);
        main = std::make_unique<frmMain>();
        main->ErrorReported.connect(
            [this](const kelvarin::ErrorReport& r) { shell.reports.push_back(r); });
        main->Show();
        doc = DocumentForms().Item("AD 1");
        explorer = doc->PVExplorer1;
        shell.reports.clear(); // the string table's designed reports at load
    }
    void TearDown() override {
        main.reset();
        registerPageKind(PageKind::PierInput, nullptr);
        ReleaseAllCollections();
        NewDocumentForm().reset();
    }

    platform::ExplorerNode& node(const std::string& caption) {
        platform::ExplorerNode* n = explorer->findNode(caption);
        if (!n)
            throw std::runtime_error("no node " + caption);
        return *n;
    }
    void select(const std::string& caption) { node(caption).setSelected(true); }
    std::string selected() const {
        return explorer->SelectedNode() ? explorer->SelectedNode()->Caption() : "";
    }
    QWidget* pageWindow(PageKind kind) { return pageOf(kind, "AD 1")->hWnd(); }
    std::string setting(const std::string& key) const {
        return testsupport::setting("Settings", key);
    }
    // A design complete enough to run: the castInGrid connection without reinforcement input.
    void completeInput() {
        resultfixtures::writeProject(resultfixtures::castInGrid());
        projectData().MemberData.EnableReinfParameters = 0;
    }

    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
    std::shared_ptr<frmDocument> doc;
    platform::Explorer* explorer = nullptr;
};

const char* incompleteFreshProject = "The following input is incomplete: \r\n"
                                     "     \u2022 Member Geometry\r\n"
                                     "     \u2022 Reinforcement Input\r\n"
                                     "     \u2022 Anchor Properties\r\n"
                                     "\r\nAll input fields must be completed before performing "
                                     "the analysis.";

} // namespace

TEST_F(DocumentWindow, TreeHasNineteenNodesWhetherBuiltOnceOrRebuilt) {
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"Anchor Design", ""},
        {"Input Data", "Anchor Design"},
        {"Project Information", "Input Data"},
        {"Member Geometry", "Input Data"},
        {"Anchor Layout", "Input Data"},
        {"Anchor Parameters", "Input Data"},
        {"Loads", "Input Data"},
        {"Load Cases", "Loads"},
        {"Factored Load Combinations", "Loads"},
        {"Results", "Anchor Design"},
        {"Anchor Tension Capacity", "Results"},
        {"Anchor Shear Capacity", "Results"},
        {"Interaction Ratios", "Results"},
        {"Failure Mode", "Results"},
        {"Recommendations", "Anchor Design"},
        {"Tensile Capacity", "Recommendations"},
        {"Shear Capacity", "Recommendations"},
        {"Sketch", "Anchor Design"},
        {"Plan & Elev Sketch", "Sketch"}};
    for (int build = 1; build <= 2; ++build) {
        ASSERT_EQ(explorer->nodeCount(), explorerNodeCount) << "build " << build;
        for (int i = 0; i < explorerNodeCount; ++i) {
            const auto& n = explorer->node(i);
            const auto& [caption, parent] = expected[static_cast<std::size_t>(i)];
            EXPECT_EQ(n.Caption(), caption);
            EXPECT_EQ(n.Parent() ? n.Parent()->Caption() : "", parent) << caption;
            EXPECT_EQ(n.Image(), pictureNone);
        }
        EXPECT_EQ(selected(), "Anchor Design");
        EXPECT_EQ(doc->Caption(), "Anchor Design 1");
        select("Project Information");
        LoadAppropriateAnchorDesign(*doc);
    }
    EXPECT_EQ(explorer->upperShown(), nullptr); // the rebuilt tree shows no page
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(DocumentWindow, SelectingANodeShowsItsPageAndLeavingItUnloadsAndWritesBackFirst) {
    select("Member Geometry");
    auto geometry = std::static_pointer_cast<GeometryPage>(pageOf(PageKind::PierInput, "AD 1"));
    ASSERT_TRUE(geometry->isLoaded());
    EXPECT_EQ(explorer->upperShown(), geometry.get());
    EXPECT_TRUE(node("Member Geometry").Checked());

    geometry->shown = "30"; // typed on the page
    select("Load Cases");
    EXPECT_EQ(GeometryPage::log, (std::vector<std::string>{"load", "unload"}));
    EXPECT_EQ(GeometryPage::project, "30");
    EXPECT_FALSE(geometry->isLoaded());
    EXPECT_EQ(explorer->upperShown(), pageWindow(PageKind::AppLoads));
    EXPECT_TRUE(pageOf(PageKind::AppLoads, "AD 1")->isLoaded());

    // Back again: the page loads anew from the project.
    select("Member Geometry");
    EXPECT_FALSE(pageOf(PageKind::AppLoads, "AD 1")->isLoaded());
    EXPECT_EQ(geometry->shown, "30");

    // Groups are refused and the selection stays; "Sketch" is a group that can be selected, and
    // it shows no page.
    for (const char* group : {"Results", "Input Data", "Loads", "Recommendations"}) {
        select(group);
        EXPECT_EQ(selected(), "Member Geometry") << group;
    }
    EXPECT_TRUE(geometry->isLoaded());
    select("Sketch");
    EXPECT_EQ(selected(), "Sketch");
    EXPECT_EQ(explorer->upperShown(), nullptr);
    EXPECT_FALSE(geometry->isLoaded());
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(DocumentWindow, CombinationsWantLoadCasesAndResultPagesWantCompleteInput) {
    projectData().Designs.Items.at(1).LoadCaseCount = 0;
    select("Factored Load Combinations");
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{"Please enter load cases prior to load combinations"}));
    EXPECT_FALSE(node("Factored Load Combinations").Checked());
    EXPECT_EQ(explorer->upperShown(), nullptr);

    // A fresh project: every result node shows the list and no page.
    for (const char* result :
         {"Anchor Tension Capacity", "Anchor Shear Capacity", "Interaction Ratios", "Failure Mode",
          "Tensile Capacity", "Shear Capacity", "Plan & Elev Sketch"}) {
        shell.messages.clear();
        shell.titles.clear();
        select(result);
        EXPECT_EQ(shell.messages, (std::vector<std::string>{incompleteFreshProject})) << result;
        EXPECT_EQ(shell.titles, (std::vector<std::string>{inputIncompleteTitle})) << result;
        EXPECT_EQ(explorer->upperShown(), nullptr) << result;
        EXPECT_EQ(explorer->lowerShown(), nullptr) << result;
        EXPECT_FALSE(node(result).Checked()) << result;
    }
    EXPECT_FALSE(pageOf(PageKind::AnchorStrength, "AD 1")->isLoaded());

    // The update after a run checks again, and shows nothing new while the input is incomplete.
    shell.messages.clear();
    static_cast<IFormUpdate&>(*doc).Update();
    EXPECT_EQ(shell.messages.size(), 1u);

    // With the input complete the same page is shown.
    completeInput();
    shell.messages.clear();
    select("Anchor Tension Capacity");
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_EQ(explorer->upperShown(), pageWindow(PageKind::AnchorStrength));
    EXPECT_TRUE(node("Anchor Tension Capacity").Checked());
}

TEST_F(DocumentWindow, TwoWindowAndSketchNodesLoadTheirWindowsAnewOnEachDisplay) {
    completeInput();
    ASSERT_TRUE(kelvarin::design::RunDesign());
    select("Failure Mode");
    QWidget* upper = pageWindow(PageKind::GraphicalResults);
    QWidget* lower = pageWindow(PageKind::ShearResult);
    EXPECT_EQ(explorer->upperShown(), upper);
    EXPECT_EQ(explorer->lowerShown(), lower);
    EXPECT_NEAR(explorer->Split(), explorer->height() / 2, 8); // half and half, less the handle
    auto pane = std::static_pointer_cast<kelvarin::results::ResultSketchPane>(
        pageOf(PageKind::GraphicalResults, "AD 1"));
    ASSERT_TRUE(pane->SelectedNodeCaption);
    EXPECT_EQ(pane->SelectedNodeCaption(), "Failure Mode");
    doc->grab().save(QString::fromStdString(
        (testsupport::testOutputDir() / "frmDocument-failuremode.png").string()));

    HideCounter upperHides, lowerHides;
    upper->installEventFilter(&upperHides);
    lower->installEventFilter(&lowerHides);
    select("Tensile Capacity");
    EXPECT_EQ(upperHides.hidden, 1); // unloaded, then loaded for the new node
    EXPECT_EQ(lowerHides.hidden, 1);
    EXPECT_TRUE(upper->isVisible());
    EXPECT_EQ(pane->SelectedNodeCaption(), "Tensile Capacity");
    select("Shear Capacity");
    EXPECT_EQ(upperHides.hidden, 2);

    select("Plan & Elev Sketch");
    QWidget* sketch = pageWindow(PageKind::Sketch);
    EXPECT_EQ(explorer->upperShown(), sketch);
    EXPECT_EQ(explorer->lowerShown(), nullptr);
    select("Load Cases"); // the sketch page stays loaded when left
    EXPECT_TRUE(pageOf(PageKind::Sketch, "AD 1")->isLoaded());
    select("Plan & Elev Sketch");
    EXPECT_TRUE(sketch->isVisible());
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(DocumentWindow, NodePicturesAfterEditsRunsAndOpens) {
    const std::vector<std::string> resultNodes = {
        "Results",           "Anchor Tension Capacity", "Anchor Shear Capacity",
        "Failure Mode",      "Interaction Ratios",      "Recommendations",
        "Plan & Elev Sketch"};
    const std::vector<std::string> untouched = {"Tensile Capacity", "Shear Capacity", "Sketch",
                                                "Anchor Design", "Input Data"};
    auto expectResults = [&](int picture, bool checked, const char* when) {
        for (const auto& caption : resultNodes) {
            EXPECT_EQ(node(caption).Image(), picture) << caption << " " << when;
            EXPECT_EQ(node(caption).Checked(), checked) << caption << " " << when;
        }
        for (const auto& caption : untouched) {
            EXPECT_EQ(node(caption).Image(), pictureNone) << caption << " " << when;
            EXPECT_FALSE(node(caption).Checked()) << caption << " " << when;
        }
    };

    SetPageNodeStatus("Member Geometry", true);
    expectResults(pictureResultsOutOfDate, true, "changed");
    EXPECT_EQ(node("Member Geometry").Image(), picturePageChanged);
    SetPageNodeStatus("Member Geometry", false);
    expectResults(pictureResultsOutOfDate, false, "unchanged");
    EXPECT_EQ(node("Member Geometry").Image(), pictureNone);

    SetResultNodesImage(pictureResultsCurrent); // after a run
    expectResults(pictureResultsCurrent, false, "run");

    // A grid page's edit: out of date and unchecked.
    ChangeNodeCheckedValue(true);
    MarkResultsOutOfDate();
    expectResults(pictureResultsOutOfDate, false, "grid edit");

    // The project page, left, writes back and marks through the same procedure; its changed
    // flag is cleared by its own save first, so its node ends with no picture.
    select("Project Information");
    auto projinfo =
        std::static_pointer_cast<kelvarin::frmProjinfo>(pageOf(PageKind::Projinfo, "AD 1"));
    projinfo->txtProjname->setText("Pump station");
    node("Project Information").setImage(picturePageChanged);
    SetResultNodesImage(pictureResultsCurrent);
    ChangeNodeCheckedValue(true);
    select("Load Cases");
    EXPECT_EQ(projectData().Designs.Items.at(1).Info.ProjectName, "Pump station");
    EXPECT_EQ(node("Project Information").Image(), pictureNone);
    expectResults(pictureResultsOutOfDate, false, "project page");

    // After an open every page below "Input Data" is green, "Input Data" itself unchanged.
    SetChildNodeImageAndStatus(node("Input Data"), picturePageChanged);
    for (const char* page :
         {"Project Information", "Member Geometry", "Anchor Layout", "Anchor Parameters", "Loads",
          "Load Cases", "Factored Load Combinations"})
        EXPECT_EQ(node(page).Image(), picturePageChanged) << page;
    EXPECT_EQ(node("Input Data").Image(), pictureNone);
    SetChildNodeImageAndStatus(node("Load Cases"), pictureResultsCurrent); // no children
    EXPECT_EQ(node("Load Cases").Image(), picturePageChanged);

    // "Loads" is ticked and green only once both its pages are.
    node("Loads").setImage(pictureNone);
    node("Load Cases").setChecked(true);
    node("Factored Load Combinations").setChecked(false);
    CheckWhenChildrenChecked("Loads");
    EXPECT_FALSE(node("Loads").Checked());
    EXPECT_EQ(node("Loads").Image(), pictureNone);
    node("Factored Load Combinations").setChecked(true);
    CheckWhenChildrenChecked("Loads");
    EXPECT_TRUE(node("Loads").Checked());
    EXPECT_EQ(node("Loads").Image(), picturePageChanged);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(DocumentWindow, GetNodeIndexIsExactAndFallsBackToTheRoot) {
    const std::vector<std::pair<std::string, int>> cases = {{"Anchor Design", 0},
                                                            {"Loads", 6},
                                                            {"Load Cases", 7},
                                                            {"loads", 0},
                                                            {"Plan & Elev Sketch", 18},
                                                            {"Nowhere", 0},
                                                            {"", 0}};
    for (const auto& [caption, index] : cases)
        EXPECT_EQ(GetNodeIndex(caption), index) << caption;

    // Without a document for the current design nothing is marked.
    programState().CurrentDesignIndex = 5;
    EXPECT_EQ(currentExplorer(), nullptr);
    EXPECT_EQ(GetNodeIndex("Loads"), 0);
    SetPageNodeStatus("Member Geometry", true);
    programState().CurrentDesignIndex = 1;
    EXPECT_EQ(node("Member Geometry").Image(), pictureNone);
}

TEST_F(DocumentWindow, ClosingStoresTheWindowStateAndUnloadsThePagesWithWriteBack) {
    select("Member Geometry");
    std::static_pointer_cast<GeometryPage>(pageOf(PageKind::PierInput, "AD 1"))->shown = "40";
    ASSERT_EQ(doc->WindowState(), platform::FormState::Maximized);
    ASSERT_TRUE(doc->Unload());
    EXPECT_EQ(GeometryPage::project, "40");
    EXPECT_FALSE(pageOf(PageKind::PierInput, "AD 1")->isLoaded());
    EXPECT_EQ(setting("ChildWindowState"), "2");
    EXPECT_EQ(setting("ChildLeft"), testsupport::notWritten);

    doc->Show();
    doc->setWindowState(platform::FormState::Normal);
    doc->Move(300, 450, 9000, 6000);
    const int left = doc->Left(), top = doc->Top(), width = doc->Width(), height = doc->Height();
    ASSERT_TRUE(doc->Unload());
    EXPECT_EQ(setting("ChildWindowState"), "0");
    EXPECT_EQ(setting("ChildLeft"), std::to_string(left));
    EXPECT_EQ(setting("ChildTop"), std::to_string(top));
    EXPECT_EQ(setting("ChildWidth"), std::to_string(width));
    EXPECT_EQ(setting("ChildHeight"), std::to_string(height));
    EXPECT_TRUE(shell.reports.empty());
}

TEST(InputCheck, MemberAndAnchorItems) {
    static constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(kelvarin::ProjectData&)> change;
        std::vector<int> items;
        bool tooDeep = false;
        std::string emptyGroupAreas = "";
        // The member's sizes and the grid's boxes, named by their boxes rather than as items.
        std::string missingMemberSizes = "";
        std::string missingGridBoxes = "";
    };
    const std::vector<Case> cases = {
        {"complete", [](auto&) {}, {}},
        {"no width",
         [](auto& m) { m.AnchorData.Concrete.Width = 0; },
         {},
         false,
         "",
         "Member Width (W)"},
        {"height no number",
         [](auto& m) { m.AnchorData.Concrete.Height = nan; },
         {},
         false,
         "",
         "Member Height (H) or Thickness (T)"},
        // A member that lacks more than its sizes is told as the page.
        {"no f'c and no width",
         [](auto& m) {
             m.AnchorData.Concrete.CompressiveStrength = 0;
             m.AnchorData.Concrete.Width = 0;
         },
         {itemMember}},
        {"no width or length",
         [](auto& m) { m.AnchorData.Concrete.Width = m.AnchorData.Concrete.Length = 0; },
         {},
         false,
         "",
         "Member Width (W) and Member Length (L)"},
        {"circular without diameter",
         [](auto& m) { m.AnchorData.Concrete.MemberShape = 1; },
         {},
         false,
         "",
         "Member Diameter"},
        {"circular with diameter",
         [](auto& m) {
             m.AnchorData.Concrete.MemberShape = 1;
             m.AnchorData.Concrete.Diameter = 30;
         },
         {}},
        // An octagon is given by its side, whatever width an earlier shape left.
        {"octagonal without side",
         [](auto& m) { m.AnchorData.Concrete.MemberShape = 2; },
         {},
         false,
         "",
         "Member Side Length"},
        {"octagonal with side",
         [](auto& m) {
             m.AnchorData.Concrete.MemberShape = 2;
             m.AnchorData.Concrete.OctSideLength = 10;
         },
         {}},
        {"pedestal without bars",
         [](auto& m) { m.MemberData.EnableReinfParameters = -1; },
         {itemReinforcement}},
        // A grid's boxes are named; the properties are told alone where they lack more.
        {"two along X without spacing",
         [](auto& m) { m.AnchorData.SpacingX = 0; },
         {},
         false,
         "",
         "",
         "Anchor Spacing X-Dir"},
        {"no counts and no spacing along Z",
         [](auto& m) { m.AnchorData.AnchorsAlongX = m.AnchorData.SpacingZ = 0; },
         {},
         false,
         "",
         "",
         "No. of Anchors X-Dir and Anchor Spacing Z-Dir"},
        {"no counts and no product",
         [](auto& m) {
             m.AnchorData.AnchorsAlongX = 0;
             m.AnchorData.AnchorProps.resize(1);
         },
         {itemAnchors}},
        // Named by its boxes on the Anchor Parameters page, not as an anchor property.
        {"user group area missing",
         [](auto& m) { m.AnchorData.ConsiderUserGroupArea = -1; },
         {},
         false,
         "Tension and Shear"},
        {"user shear group area missing",
         [](auto& m) {
             m.AnchorData.ConsiderUserGroupArea = -1;
             m.AnchorData.UserTensionGroupArea = 500;
         },
         {},
         false,
         "Shear"},
        // Anchor 1 bears on the area the run gives every anchor: the product's 0.654 sq in
        // serves (once incomplete), as the person's would.
        {"cast-in without bearing area, the product's given",
         [](auto& m) { m.AnchorData.AnchorProps[1].BearingArea = 0; },
         {}},
        // None given and no product named to tell it by.
        {"cast-in without any bearing area",
         [](auto& m) {
             for (auto& props : m.AnchorData.AnchorProps) {
                 props.BearingArea = 0;
                 props.ASTM.clear();
                 props.AnchorDescription.clear();
             }
             m.DatabaseBearingArea = 0;
         },
         {itemAnchors}},
        {"no anchors", [](auto& m) { m.AnchorData.NumAnchors = 0; }, {itemAnchors}},
        {"seismic risk not chosen",
         [](auto& m) { m.AnchorData.SeismicRisk = -1; },
         {itemDesignFactors}},
        {"embedment below the member",
         [](auto& m) {
             m.AnchorData.Anchors[1].DefaultEmbedment = 40;
             m.AnchorData.Concrete.CompressiveStrength = 0; // not told: the embedment is alone
         },
         {itemMember},
         true},
        // The run takes each anchor's own embedment: one typed deeper than the member is refused
        // as the default is.
        {"an anchor's own embedment below the member",
         [](auto& m) {
             m.AnchorData.UseDefaultEmbedment = 0;
             m.AnchorData.Anchors[2].Embedment = m.AnchorData.Concrete.Height + 0.5f;
         },
         {},
         true},
    };
    for (const auto& c : cases) {
        testsupport::freshProgram();
        resultfixtures::writeProject(resultfixtures::castInGrid());
        auto& model = projectData();
        model.MemberData.EnableReinfParameters = 0;
        c.change(model);
        const auto check = checkMemberAndAnchors(model);
        std::vector<int> set;
        for (int i = 1; i <= inputItemCount; ++i)
            if (check.items[static_cast<std::size_t>(i)])
                set.push_back(i);
        EXPECT_EQ(set, c.items) << c.what;
        EXPECT_EQ(check.embedmentTooDeep, c.tooDeep) << c.what;
        EXPECT_EQ(check.emptyGroupAreas, c.emptyGroupAreas) << c.what;
        EXPECT_EQ(check.missingMemberSizes, c.missingMemberSizes) << c.what;
        EXPECT_EQ(check.missingGridBoxes, c.missingGridBoxes) << c.what;
    }
}

TEST(GridBlockCheck, RefusesHeadersAndCutsADataBlock) {
    testsupport::FakeShell shell;
    platform::Grid grid;
    grid.setMaxCols(3);
    grid.setMaxRows(3);
    for (int row = 1; row <= 3; ++row)
        for (int col = 1; col <= 3; ++col)
            grid.setText(col, row, std::to_string(10 * row + col));
    QApplication::clipboard()->setText("before");

    CheckGridSelection(grid); // nothing selected: nothing happens
    EXPECT_TRUE(shell.messages.empty());

    grid.selectBlock({0, 1, 2, 2});
    CheckGridSelection(grid);
    grid.selectBlock({1, 0, 2, 2});
    CheckGridSelection(grid);
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{"Please unselect the column header from the selection",
                                        "Please unselect the row header from the selection"}));
    EXPECT_EQ(QApplication::clipboard()->text(), "before");
    EXPECT_EQ(grid.Text(1, 1), "11");

    grid.selectBlock({2, 2, 3, 3});
    CheckGridSelection(grid);
    EXPECT_EQ(QApplication::clipboard()->text(), "22\t23\r\n32\t33\r\n");
    for (auto [col, row] : {std::pair{2, 2}, {3, 2}, {2, 3}, {3, 3}})
        EXPECT_EQ(grid.Text(col, row), "") << col << "," << row;
    EXPECT_EQ(grid.Text(1, 2), "21");
    EXPECT_EQ(shell.messages.size(), 2u);
}
