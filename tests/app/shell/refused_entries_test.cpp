// Entries a person makes on the input pages that the design cannot take as typed, followed
// through the main window as a person meets them: typed key by key, pages changed through the
// explorer, the Run button pressed. What the design keeps is what the page shows, a refusal says
// what it refuses, a refused leaving keeps the member type chosen, and the page on screen stays
// there while a refused run is told about.

#include "app/data/member_kind.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/design/run_results.h"
#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/loads/frmapploads.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/text/text.h"
#include "qt_application.h"
#include "responder.h"
#include "tests/fixtures/result_fixtures.h"
#include "typed_project.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::projectData;

namespace {

class RefusedEntries : public shelltest::MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }
    QTreeWidget& tree() { return *document()->PVExplorer1->tree(); }
    void visit(const std::string& caption) { testsupport::clickNode(tree(), caption); }

    // File > New, the project before it not saved.
    void newProject() {
        if (kelvarin::programState().ProjectChanged != 0)
            shell.prompts.answer(platform::MsgResult::No);
        main->mnuFileNew->click();
    }

    template <class Page> std::shared_ptr<Page> page(PageKind kind) {
        return std::dynamic_pointer_cast<Page>(pageOf(kind, "AD 1"));
    }

    // A design complete for the Run command: a 2 x 2 grid at 6 in on a 24 x 24 x 36 in pedestal
    // unless another connection is given.
    static void completeDesign(const resultfixtures::Connection& c = resultfixtures::castInGrid()) {
        resultfixtures::writeProject(c);
        projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        projectData().MemberData.EnableReinfParameters = 0;
        projectData().MemberData.ReinfParametersSet = kelvarin::flagTrue;
    }

    // The message of the last run, as the run itself tells it.
    std::string runMessage() const {
        for (auto m = shell.messages.rbegin(); m != shell.messages.rend(); ++m)
            if (m->rfind("The design was not run.", 0) == 0)
                return *m;
        return "";
    }
};

// Answers as the test responder does and notes, for each message, whether an input page was in
// sight as a person sees it once the window has laid itself out (a message box's own event loop
// lets it): a page shown, with room beside the explorer's tree.
class Watching : public testsupport::Responder {
public:
    explicit Watching(platform::Explorer& explorer) : explorer_(explorer) {
        acknowledgeMessages = true;
    }
    std::vector<bool> shownWhenTold;

    bool pageShown() const {
        QApplication::processEvents();
        QWidget* now = explorer_.upperShown();
        return now && now->isVisible() && now->width() > 0 &&
               explorer_.tree()->width() < explorer_.width() / 2;
    }
    platform::DialogAnswer respond(const platform::DialogRequest& request) override {
        if (request.kind == platform::DialogKind::Message)
            shownWhenTold.push_back(pageShown());
        return Responder::respond(request);
    }

private:
    platform::Explorer& explorer_;
};

const std::string digits42 = "123456789012345678901234567890123456789012";

} // namespace

// Anchor Layout, Anchor Spacing X-Dir: Ctrl+A, a 1 and twelve 0s typed key by key, Tab. The
// spacing is a length, not a count: the design keeps the 10^12 in the box (once it kept the
// 10000 of four keys earlier, the last text a 16-bit count could read), shows it again on the
// next visit and the Run names it. 42 digits lie beyond a 32-bit float: the keys that would go
// beyond are taken back, the box is marked, and the design keeps what the box shows.
TEST_F(RefusedEntries, AnAnchorSpacingIsKeptAsShownAndTheRunNamesWhatItCannotUse) {
    completeDesign();
    auto& a = projectData().AnchorData;
    main->showNormal();
    main->resize(1600, 900); // the whole page in the picture
    visit("Anchor Layout");
    auto layout = page<kelvarin::input::frmAnchorInput>(PageKind::AnchorInput);
    ASSERT_TRUE(layout && layout->isLoaded());
    platform::ComboBox& spacing = *layout->cboSpacing[0];
    ASSERT_TRUE(spacing.isEnabled());

    testsupport::typeThenTab(spacing, "1000000000000");
    EXPECT_EQ(spacing.Text(), "1000000000000");
    EXPECT_EQ(a.SpacingX, 1e12f);
    EXPECT_NE(spacing.BackColor(), kelvarin::refusedField);
    visit("Anchor Parameters");
    visit("Anchor Layout");
    EXPECT_EQ(platform::parseFloat(spacing.Text()), 1e12f) << spacing.Text();
    EXPECT_EQ(a.SpacingX, 1e12f);
    shell.messages.clear();
    pressRun();
    // ACI 318 gives no anchor group a spacing of 10^12 in: the run refuses it by name.
    EXPECT_NE(runMessage().find("The anchor spacing along X is 1e+12, which the design cannot use"),
              std::string::npos)
        << runMessage();
    EXPECT_EQ(kelvarin::programState().ResultsAvailable, 0);

    visit("Anchor Layout");
    testsupport::typeThenTab(spacing, QString::fromStdString(digits42));
    // 39 digits (1.23e38) is the longest start a float holds.
    EXPECT_EQ(spacing.Text(), digits42.substr(0, 39));
    EXPECT_EQ(spacing.BackColor(), kelvarin::refusedField);
    EXPECT_EQ(a.SpacingX, platform::parseFloat(spacing.Text()));
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorInput-spacing-42-digits.png"));
    shell.messages.clear();
    pressRun();
    // Told with the digits that read back as the float the design holds.
    EXPECT_NE(runMessage().find("The anchor spacing along X is 1.234568e+38"), std::string::npos)
        << runMessage();
    // Typed again as a spacing the design takes, the box is no longer marked.
    testsupport::typeThenTab(spacing, "6");
    EXPECT_EQ(a.SpacingX, 6.0f);
    EXPECT_NE(spacing.BackColor(), kelvarin::refusedField);
}

// New project, Member Geometry: a member type chosen, its sizes typed and the reinforcement left
// on and empty (or switched off with the height left out): Load Cases refuses the page's leaving
// ("The highlighted input values are invalid or incomplete."), naming each box left empty (its
// mark is out of sight once the page is left; once nothing was named). Back on Member Geometry
// the page shows what was chosen; once every type came back as a pedestal, the sizes kept.
TEST_F(RefusedEntries, ARefusedLeavingKeepsTheMemberTypeChosen) {
    struct Case {
        const char* type;
        bool reinforcement;
        const char* height;
        std::string named; // the lines naming the boxes left empty
    };
    const auto empty = [](const std::string& caption, const char* advice) {
        return "\r\r" + caption + " is empty, which the design cannot use: " + advice;
    };
    const char* number = "enter a number above 0.";
    const char* count = "enter a whole number above 0.";
    const char* listed = "choose one in the list.";
    // The reinforcement boxes of a type: two bar sizes in their lists, the counts (a wall, beam
    // or footing gives its count box to the bar spacing, held whole), the tie spacing (or the
    // other bars' spacing), the development length and the top cover.
    const auto bars = [&](const std::string& first, const std::vector<std::string>& counts,
                          const std::string& second, const std::string& spacing) {
        std::string lines = empty(first + " Size", listed);
        for (const auto& caption : counts)
            lines += empty(caption, count);
        return lines + empty(second, listed) + empty(spacing, number) +
               empty("Development Length", number) + empty("Top Concrete Clear Cover", number);
    };
    const std::string pedestal =
        empty("Member Shape", "choose a shape in the list.") +
        bars("Longitudinal Rebar", {"No. of Bars in X-Face", "No. of Bars in Z-Face"},
             "Tiebar Size", "Tie Spacing");
    const Case cases[] = {
        {"Pedestal", true, "12", pedestal},
        {"Column", true, "12", pedestal},
        {"Wall", true, "12",
         bars("Vertical Rebar", {"Vertical Rebar Spacing"}, "Horizontal Rebar Size",
              "Horizontal Rebar Spacing")},
        {"Beam", true, "12",
         bars("Flexure Rebar", {"Flexure Rebar Spacing"}, "Shear Rebar Size",
              "Shear Rebar Spacing")},
        {"Footing", true, "12",
         bars("Transverse Rebar", {"Transverse Rebar Spacing"}, "Longitudinal Rebar Size",
              "Longitudinal Rebar Spacing")},
        {"Footing", false, "", empty("Member Height (H) or Thickness (T)", number)}};
    const std::string refused = "The highlighted input values are invalid or incomplete.";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + (c.reinforcement ? "" : ", no reinforcement"));
        newProject();
        visit("Member Geometry");
        auto member = page<kelvarin::input::frmPierInput>(PageKind::PierInput);
        ASSERT_TRUE(member && member->isLoaded());
        QListWidget& types = *member->lstMemberType;
        const auto item = types.findItems(c.type, Qt::MatchExactly);
        ASSERT_EQ(item.size(), 1);
        QTest::mouseClick(types.viewport(), Qt::LeftButton, {},
                          types.visualItemRect(item.front()).center());
        if (!c.reinforcement) {
            QCheckBox& box = *member->chkEnableReinfParam;
            QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        }
        for (auto [box, size] : {std::pair{member->cboPierHeight, c.height},
                                 {member->cboPierDimX, "48"},
                                 {member->cboPierDimZ, "48"}})
            testsupport::typeThenTab(*box, size);
        shell.messages.clear();
        visit("Load Cases");
        EXPECT_EQ(shell.messages, std::vector<std::string>{refused + c.named});
        if (!page<kelvarin::PageWindow>(PageKind::AppLoads)->isLoaded())
            visit("Load Cases");
        visit("Member Geometry");
        ASSERT_TRUE(member->isLoaded());
        EXPECT_EQ(types.currentItem() ? types.currentItem()->text().toStdString() : "", c.type);
        EXPECT_EQ(std::string(kelvarin::trimmedMemberType(projectData().MemberData)), c.type);
        EXPECT_EQ(member->chkEnableReinfParam->Value(), c.reinforcement ? 1 : 0);
        EXPECT_EQ(member->cboPierDimX->Text(), "48");
        EXPECT_EQ(member->cboPierDimZ->Text(), "48");
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmPierInput-refused-footing-kept.png"));
}

// A circular member's diameter of 10^12 in, typed key by key, is named by the run as the
// diameter, the size its page asks for (once as the member width and length, which that page does
// not show); and the page stays on screen after the run that refused it.
TEST_F(RefusedEntries, TheRunNamesTheDiameterOfARoundMember) {
    completeDesign();
    auto& c = projectData().AnchorData.Concrete;
    c.MemberShape = 1;
    c.Diameter = 24;
    visit("Member Geometry");
    auto member = page<kelvarin::input::frmPierInput>(PageKind::PierInput);
    ASSERT_TRUE(member->cboPierDiameter->isVisible());
    testsupport::typeThenTab(*member->cboPierDiameter, "1000000000000");
    ASSERT_EQ(c.Width, 1e12f);
    // The run refuses the member: the page stays in sight while that is told.
    Watching watching(*document()->PVExplorer1);
    pressRun();
    // The page marks the diameter as it is left, then the run names it.
    ASSERT_GE(watching.messages().size(), 1u);
    EXPECT_EQ(watching.shownWhenTold, std::vector<bool>(watching.shownWhenTold.size(), true));
    const std::string told = watching.messages().back();
    EXPECT_EQ(told.rfind("The design was not run.", 0), 0u) << told;
    EXPECT_NE(told.find("The member diameter is 1e+12, which the design cannot use"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("member width"), std::string::npos) << told;
    EXPECT_EQ(told.find("member length"), std::string::npos) << told;
    EXPECT_TRUE(member->isLoaded());
    EXPECT_EQ(document()->PVExplorer1->upperShown(), member->frame());
}

// A footing 2.1E+6 wide and long, its anchors at X and Z offsets of 1E+6, typed key by key: the
// Run refuses the member by its width and names the largest size the design takes. It advised
// "Enter a positive size" for a size that is positive.
TEST_F(RefusedEntries, TheRunNamesTheLargestMemberSizeForAMemberTooWide) {
    completeDesign();
    visit("Member Geometry");
    auto member = page<kelvarin::input::frmPierInput>(PageKind::PierInput);
    testsupport::typeThenTab(*member->cboPierDimX, "2.1E+6");
    testsupport::typeThenTab(*member->cboPierDimZ, "2.1E+6");
    visit("Anchor Layout");
    auto layout = page<kelvarin::input::frmAnchorInput>(PageKind::AnchorInput);
    testsupport::typeThenTab(*layout->txtOffset[0], "1E+6");
    testsupport::typeThenTab(*layout->txtOffset[1], "1E+6");
    shell.messages.clear();
    pressRun();
    const std::string told = runMessage();
    EXPECT_NE(told.find("The member width is 2.1e+06, which the design cannot use"),
              std::string::npos)
        << told;
    EXPECT_NE(told.find("The largest member size the design takes is 1e+06: enter a size of at "
                        "most that on the Member Geometry page."),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("positive"), std::string::npos) << told;
}

// A member shape chosen on Member Geometry for a design of another shape, then Run pressed at once
// or after a click on another page. The design runs on the sizes the chosen shape's boxes show, or
// is refused naming the box of the size it lacks, the same on both paths. Once an octagon chosen
// for a round pier 24 in across, its side box empty, was refused as the page was left and then run
// without a word on the circle's 24 in across flats; shown Member Geometry again first, the run
// was refused for a side of 0.
TEST_F(RefusedEntries, AShapeChosenRunsOnItsOwnSizeOrNamesItsBoxOnEveryPath) {
    enum Shape { rectangular, circular, octagonal };
    using Concrete = kelvarin::ConcreteMemberRecord;
    // The 2 x 2 grid's 24 x 24 x 36 pedestal as the pages leave it; a round one 24 in across; an
    // octagonal one of 10 in sides, 10 / tan(22.5 deg) = 10 / 0.414214 = 24.142 in across flats.
    const auto round = [](Concrete& c) {
        c.MemberShape = circular;
        c.Diameter = 24;
    };
    const auto octagon = [](Concrete& c) {
        c.MemberShape = octagonal;
        c.OctSideLength = 10;
        c.Width = c.Length = 24.142f;
    };
    struct Case {
        const char* name;
        std::function<void(Concrete&)> design;
        Shape chosen;
        const char* lacking; // the box of the size the design lacks; nullptr when it runs
        float width;         // the width the design runs on
    };
    const Case cases[] = {
        {"rectangle to circle", [](Concrete&) {}, circular, "Member Diameter", 0},
        {"rectangle to octagon", [](Concrete&) {}, octagonal, "Member Side Length", 0},
        {"circle to rectangle", round, rectangular, nullptr, 24},
        {"circle to octagon", round, octagonal, "Member Side Length", 0},
        // The side an earlier octagon left in the file: shown, and the octagon runs on it.
        {"circle holding a side to octagon",
         [&](Concrete& c) {
             round(c);
             c.OctSideLength = 10;
         },
         octagonal, nullptr, 24.142f},
        {"octagon to rectangle", octagon, rectangular, nullptr, 24.142f},
        {"octagon to circle", octagon, circular, "Member Diameter", 0},
    };
    const auto refusals = [](const std::string& box) {
        return std::vector<std::string>{
            "The highlighted input values are invalid or incomplete.\r\r" + box +
                " is empty, which the design cannot use: enter a number above 0.",
            "The following input is incomplete: \r\n     \u2022 " + box +
                " in Member Geometry\r\n\r\nAll input fields must be completed before "
                "performing the analysis."};
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<float> groupAreas;
        for (bool anotherPageFirst : {false, true}) {
            SCOPED_TRACE(anotherPageFirst ? "another page first" : "Run at once");
            newProject();
            resultfixtures::writeAppliedProject(resultfixtures::castInGrid());
            projectData().MemberData.MemberType = "Pedestal";
            c.design(projectData().AnchorData.Concrete);
            visit("Member Geometry");
            auto member = page<kelvarin::input::frmPierInput>(PageKind::PierInput);
            ASSERT_TRUE(member && member->isLoaded());
            shell.messages.clear();
            shelltest::chooseRow(*member->cbopiershape, c.chosen);
            if (c.chosen == octagonal && !c.lacking)
                EXPECT_EQ(member->cboPierOctSideLength->Text(), "10");
            if (anotherPageFirst)
                visit("Load Cases");
            pressRun();
            const auto& run = kelvarin::design::lastRun();
            if (c.lacking) {
                EXPECT_EQ(shell.messages, refusals(c.lacking));
                EXPECT_FALSE(run.available());
                if (c.chosen == octagonal && !anotherPageFirst)
                    EXPECT_TRUE(testsupport::saveWindowPicture(
                        *main, "frmPierInput-octagon-chosen-without-its-side.png"));
                continue;
            }
            EXPECT_EQ(shell.messages, std::vector<std::string>{});
            ASSERT_TRUE(run.current());
            EXPECT_NEAR(projectData().AnchorData.Concrete.Width, c.width, 0.001);
            groupAreas.push_back(run.tensileGroupArea());
        }
        if (!c.lacking && groupAreas.size() == 2)
            EXPECT_EQ(groupAreas[0], groupAreas[1]);
    }
}

// "Circular" clicked on Anchor Layout and Run pressed before the circle's radius is typed: the
// Run names the "Radius to Anchors" of the bolt circle, not the anchor properties.
TEST_F(RefusedEntries, ARunBeforeTheBoltCirclesRadiusNamesTheRadius) {
    completeDesign();
    projectData().AnchorData.BoltCircleDiameter = 0; // a grid that never was a circle
    visit("Anchor Layout");
    auto layout = page<kelvarin::input::frmAnchorInput>(PageKind::AnchorInput);
    testsupport::clickOn(*layout->optAnchorPattern[1]);
    ASSERT_EQ(projectData().AnchorData.BoltCircleDiameter, 0.0f);
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "The following input is incomplete: \r\n     \u2022 Radius to Anchors of the "
                  "bolt circle in Anchor Layout dialog\r\n\r\nAll input fields must be completed "
                  "before performing the analysis."});
}

// A Run refused for incomplete input, pressed with an input page on screen: the page writes its
// entries back, and stays in sight while each message is up and after them (once the explorer
// filled the window until a click elsewhere).
TEST_F(RefusedEntries, AnInputPageStaysWhileARefusedRunIsToldAbout) {
    for (const char* caption : {"Member Geometry", "Anchor Layout", "Load Cases"}) {
        SCOPED_TRACE(caption);
        newProject();
        visit(caption);
        platform::Explorer& explorer = *document()->PVExplorer1;
        QWidget* shown = explorer.upperShown();
        ASSERT_NE(shown, nullptr);
        Watching watching(explorer);
        pressRun();
        ASSERT_GE(watching.shownWhenTold.size(), 1u);
        EXPECT_EQ(watching.shownWhenTold, std::vector<bool>(watching.shownWhenTold.size(), true));
        EXPECT_TRUE(watching.pageShown());
        EXPECT_EQ(explorer.SelectedNode()->Caption(), caption);
        EXPECT_EQ(kelvarin::programState().ResultsAvailable, 0);
    }
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmMain-refused-run-page-stays.png"));
}

namespace {

// What a box shows after an entry: its text, and whether it is marked as refused.
struct Shown {
    std::string text;
    bool marked = false;
};

template <class Box> Shown shownBy(const Box& box) {
    return {box.Text(), box.BackColor() == kelvarin::refusedField};
}

// How the person leaves the entry after Tab: the entry alone (a click, or a dialog that closes
// with it), another page through the explorer, or the Run button.
enum class Leaving { None, PageChange, Run };

class BoxesKeep;

// One entry: the connection it is made on, what the person does (typing key by key, then Tab),
// what the box should show then, the value the design keeps (as its text) and whether it is the
// one shown, whether the box is marked at once, how the entry is left and what the message that
// names it says ("" for an entry the run takes without a word), and whether the design then
// holds what it held before the entry (not a number passed on the way as it was typed).
struct EntryCase {
    const char* name;
    resultfixtures::Connection connection;
    std::function<Shown(BoxesKeep&)> enter;
    std::string shown;
    std::function<std::string()> kept;
    bool keptAsShown;
    bool markedAtOnce;
    Leaving leaving;
    std::string named;
    bool keptAsBefore = false;
};

void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class BoxesKeep : public RefusedEntries, public ::testing::WithParamInterface<EntryCase> {
public:
    template <class Page> std::shared_ptr<Page> shownPage(const char* caption, PageKind kind) {
        visit(caption);
        auto shown = page<Page>(kind);
        EXPECT_TRUE(shown && shown->isLoaded()) << caption;
        return shown;
    }
    // Tools > Options: the design factors' override and the factor's own tick switched on, the
    // text typed key by key into the factor's box, then OK; a dialog that refuses the entry is
    // then cancelled.
    Shown overridePsi(int field, const std::string& text) {
        Shown shown;
        shell.prompts.answerModal([&](QWidget& window) {
            auto* options = dynamic_cast<kelvarin::design::frmDesignOptions*>(&window);
            if (!options || !testsupport::activateWindow(window)) {
                ADD_FAILURE() << "no design options dialog";
                return;
            }
            options->sstabOptions->setTab(kelvarin::design::frmDesignOptions::designFactorsTab);
            for (QCheckBox* tick : {static_cast<QCheckBox*>(options->chkPsiFactors),
                                    static_cast<QCheckBox*>(options->chkPsiValues[field])})
                QTest::mouseClick(tick, Qt::LeftButton, {}, QPoint(8, tick->height() / 2));
            testsupport::typeThenTab(*options->txtPsiFactors[field], QString::fromStdString(text));
            shown = shownBy(*options->txtPsiFactors[field]);
            options->cmdAction[0]->click();
            if (options->isVisible())
                options->cmdAction[2]->click();
        });
        main->mnuOptions->arrayItem(3).click();
        return shown;
    }
    // Tools > Options, Strength Reduction Factors: the text typed key by key into the phi box,
    // then OK; a dialog that refuses the entry is then cancelled.
    Shown overridePhi(std::size_t box, const std::string& text) {
        Shown shown;
        shell.prompts.answerModal([&](QWidget& window) {
            auto* options = dynamic_cast<kelvarin::design::frmDesignOptions*>(&window);
            if (!options || !testsupport::activateWindow(window)) {
                ADD_FAILURE() << "no design options dialog";
                return;
            }
            options->sstabOptions->setTab(kelvarin::design::frmDesignOptions::phiFactorsTab);
            platform::ComboBox& entered = *options->phiBoxList()[box];
            testsupport::typeThenTab(entered, QString::fromStdString(text));
            shown = shownBy(entered);
            options->cmdAction[0]->click();
            if (options->isVisible())
                options->cmdAction[2]->click();
        });
        main->mnuOptions->arrayItem(3).click();
        return shown;
    }
};

// A box of the page with this caption, typed key by key, then Tab.
template <class Page, class Box>
std::function<Shown(BoxesKeep&)> typed(const char* caption, PageKind kind, Box* Page::*box,
                                       std::string text) {
    return [=](BoxesKeep& test) {
        auto page = test.shownPage<Page>(caption, kind);
        if (!page)
            return Shown{};
        Box& entered = *(*page.*box);
        testsupport::typeThenTab(entered, QString::fromStdString(text));
        return shownBy(entered);
    };
}
template <class Page, class Box, std::size_t N>
std::function<Shown(BoxesKeep&)> typed(const char* caption, PageKind kind,
                                       std::array<Box*, N> Page::*boxes, std::size_t index,
                                       std::string text) {
    return [=](BoxesKeep& test) {
        auto page = test.shownPage<Page>(caption, kind);
        if (!page)
            return Shown{};
        Box& entered = *((*page).*boxes)[index];
        testsupport::typeThenTab(entered, QString::fromStdString(text));
        return shownBy(entered);
    };
}

// Anchor Parameters, Additional Parameters: the user value's tick clicked, then each text typed
// key by key into its box and left with Tab; what the last box shows.
std::function<Shown(BoxesKeep&)> ticked(
    platform::CheckBox* kelvarin::input::frmInput::*tick,
    std::vector<std::pair<platform::TextBox * kelvarin::input::frmInput::*, std::string>> entries) {
    return [=](BoxesKeep& test) {
        auto page = test.shownPage<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        if (!page)
            return Shown{};
        page->SSTab1->setTab(1);
        QCheckBox& box = *((*page).*tick);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        Shown shown;
        for (const auto& [field, text] : entries) {
            platform::TextBox& entered = *((*page).*field);
            testsupport::typeThenTab(entered, QString::fromStdString(text));
            shown = shownBy(entered);
        }
        return shown;
    };
}

// Anchor Parameters, Code Required Parameters: the text typed key by key into anchor 1's
// embedment cell of the per-anchor grid, then Tab; what the cell shows.
std::function<Shown(BoxesKeep&)> embedmentCell(std::string text) {
    return [=](BoxesKeep& test) {
        auto page = test.shownPage<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        if (!page)
            return Shown{};
        page->SSTab1->setTab(0);
        platform::Grid& grid = *page->vaSpreadAB;
        QApplication::processEvents(); // the page lays out its grid before the click
        testsupport::typeIntoCell(grid, 1, 1, text);
        testsupport::keyToFocus(Qt::Key_Tab);
        return Shown{grid.Text(1, 1), false};
    };
}

std::string valueText(float value) {
    return platform::shortestFloatText(value);
}

// A grid cell of the page with this caption clicked, the text typed key by key, then Tab (unless
// the person goes on with the cell still being typed); what the cell shows then.
template <class Page>
std::function<Shown(BoxesKeep&)> cellTyped(const char* caption, PageKind kind, int col, int row,
                                           std::string text, bool tab = true) {
    return [=](BoxesKeep& test) {
        auto page = test.shownPage<Page>(caption, kind);
        if (!page)
            return Shown{};
        platform::Grid& grid = *page->vaSpread1;
        QApplication::processEvents(); // the page lays out its grid before the click
        testsupport::typeIntoCell(grid, col, row, text);
        if (!tab)
            return Shown{grid.EditText(), false};
        testsupport::keyToFocus(Qt::Key_Tab);
        return Shown{grid.Text(col, row), false};
    };
}

// Factored Load Combinations: combination 1's factor of load case 1.
std::function<Shown(BoxesKeep&)> factorTyped(std::string text, bool leftOpen = false) {
    return cellTyped<kelvarin::input::frmUltComb>("Factored Load Combinations", PageKind::UltComb,
                                                  1, 1, text, !leftOpen);
}

std::string firstFactor() {
    return valueText(projectData().Designs.Items.at(1).UltimateCombs.at(1).Factors.at(1));
}

// Anchor Layout's coordinates grid: anchor 1's X (or Z) cell.
std::function<Shown(BoxesKeep&)> anchorOneTyped(bool x, std::string text, bool tab = true) {
    constexpr int anchorX = 6, anchorZ = 7, anchorOne = 4;
    return cellTyped<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput,
                                                      x ? anchorX : anchorZ, anchorOne, text, tab);
}

using kelvarin::input::frmAnchorInput;
using kelvarin::input::frmInput;
using kelvarin::input::frmPierInput;
constexpr const char* layout = "Anchor Layout";
constexpr const char* parameters = "Anchor Parameters";
constexpr const char* member = "Member Geometry";

kelvarin::AnchorStruct& anchors() {
    return projectData().AnchorData;
}

// The strength reduction factor the design takes: a stored 0 stands for the box's default.
std::string phiTaken(std::size_t entry, float byDefault) {
    const float stored = projectData().PhiFactors[entry];
    return valueText(stored == 0 ? byDefault : stored);
}

// The user's cac the run takes: none (the product's) unless switched on with a distance.
std::string userCac() {
    const auto& state = kelvarin::programState();
    return state.UseUserCritEdgeDist != 0 ? valueText(state.UserCritEdgeDist) : "none";
}

// Anchor Layout: "Use default edge dist" unticked, C2 and C4 given 9 in (left empty, they tick
// it again as the page is left), then the text typed key by key into the box of shear edge
// distance C1, then Tab.
std::function<Shown(BoxesKeep&)> shearEdgeC1Typed(std::string text) {
    return [=](BoxesKeep& test) {
        auto page = test.shownPage<frmAnchorInput>(layout, PageKind::AnchorInput);
        if (!page)
            return Shown{};
        testsupport::clickOn(*page->chkDefShearEdgeDist);
        for (platform::TextBox* other : {page->txtShearC2, page->txtShearC4})
            testsupport::typeThenTab(*other, "9");
        testsupport::typeThenTab(*page->txtShearC1, QString::fromStdString(text));
        return shownBy(*page->txtShearC1);
    };
}

// A post-installed 2 x 2 grid of category 3.
resultfixtures::Connection categoryThree() {
    auto c = resultfixtures::mechanical();
    c.category = 3;
    return c;
}

std::vector<EntryCase> entryCases() {
    using resultfixtures::boltCircle;
    using resultfixtures::bonded;
    using resultfixtures::castInGrid;
    using resultfixtures::mechanical;
    const auto psiCN = [] { return valueText(projectData().PsiFactorOverrides.PsiCN); };
    const auto memberHeight = [] { return valueText(anchors().Concrete.Height); };
    const auto memberWidth = [] { return valueText(anchors().Concrete.Width); };
    const auto firstLoad = [] {
        return valueText(projectData().Designs.Items.at(1).LoadCases.at(1).Axial);
    };
    // The run refuses an override outside ACI 318 D.5.2.6's range of psi c,N, 1.0 to 1.4.
    const auto psiCNRefused = [](const char* value) {
        return std::string("The cracking factor psi c,N is ") + value +
               ", which the design cannot use: ACI 318 takes it from 1 to 1.4";
    };
    return {
        // Anchor Layout of a 2 x 2 stud grid at 6 in, hef 8 in. A spacing of at most half an
        // inch is none: the box keeps it in sight, marked, and leaving names it; the design
        // keeps 6 in.
        {"Spacing of 0.4 left for another page", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboSpacing, 0, "0.4"), "0.4",
         [] { return valueText(anchors().SpacingX); }, false, true, Leaving::PageChange,
         "Anchor Spacing X-Dir is 0.4, which the design cannot use"},
        {"Spacing of 0.5 left by Run", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboSpacing, 1, "0.5"), "0.5",
         [] { return valueText(anchors().SpacingZ); }, false, true, Leaving::Run,
         "Anchor Spacing Z-Dir is 0.5, which the design cannot use"},
        {"Embedment of 0", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboEmbedmentDepth, "0"), "0",
         [] { return valueText(anchors().Anchors[1].Embedment); }, false, true, Leaving::Run,
         "Anchor Embedment Depth is 0, which the design cannot use"},
        // A count is whole: 2.5 was rounded half to even to the 2 the design kept.
        {"Count of 2.5 anchors along X", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboNumAnchors, 0, "2.5"), "2.5",
         [] { return std::to_string(anchors().AnchorsAlongX); }, false, true, Leaving::Run,
         "No. of Anchors X-Dir is 2.5, which the design cannot use"},
        // The bolt circle of six anchors: a count of 0 kept the six.
        {"Bolt circle of 0 anchors", boltCircle(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboNumAnchors, 2, "0"), "0",
         [] { return std::to_string(anchors().NumAnchors); }, false, true, Leaving::PageChange,
         "Number of Anchors is 0, which the design cannot use"},
        {"Category 2.5 of a bonded anchor", bonded(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboPostInstalledCategory, "2.5"),
         "2.5", [] { return std::to_string(projectData().PostInstalledCategory); }, false, true,
         Leaving::PageChange, "Category is 2.5, which the design cannot use"},
        // A solid grid of 200 x 200 anchors: 40,000, beyond the 32,767 a count holds (the edge
        // pattern's 2 (200 + 200 - 2) = 796 anchors fit). The pattern stays Edge.
        {"Solid pattern of 200 by 200 anchors", castInGrid(),
         [](BoxesKeep& test) {
             auto page = test.shownPage<frmAnchorInput>(layout, PageKind::AnchorInput);
             if (!page)
                 return Shown{};
             for (auto* count : {page->cboNumAnchors[0], page->cboNumAnchors[1]})
                 testsupport::typeThenTab(*count, "200");
             QAbstractButton& solid = *page->optRectPattern[1];
             QTest::mouseClick(&solid, Qt::LeftButton, {}, QPoint(8, solid.height() / 2));
             const bool edge = page->optRectPattern[0]->Value();
             return Shown{edge ? "Edge" : "Solid", false};
         },
         "Edge",
         [] {
             return projectData().GroupCentre.AllGridNodes == 0 && anchors().NumAnchors == 796
                        ? "Edge"
                        : "Solid";
         },
         true, false, Leaving::None,
         "A solid pattern of 200 by 200 anchors has more anchors than the design can hold"},
        // Anchor Parameters of a bonded anchor: the factors are no longer replaced by the nearest
        // limit (0 by 1, 150 % by 100 %, 1.5 by 1); the design keeps the value before.
        {"Seismic tension reduction of 0", bonded(),
         typed(parameters, PageKind::Input, &frmInput::txtSeismicRedFactor, "0"), "0",
         [] { return valueText(projectData().BondSeismicReduction); }, false, true,
         Leaving::PageChange,
         "Reduction factor due to seismic tension loads is 0, which the design cannot use"},
        // Typed key by key, 1 and 15 are taken on the way; refused, 150 leaves the 0 % before it.
        {"Bond strength increase of 150 %", bonded(),
         typed(parameters, PageKind::Input, &frmInput::cboPercIncrCompStrength, "150"), "150",
         [] { return valueText(projectData().BondIncreaseCompStrengthPct); }, false, true,
         Leaving::PageChange,
         "Percent increase in bond strength due to compressive strength is 150, which the design "
         "cannot use"},
        {"Seismic shear reduction of 1.5", bonded(),
         typed(parameters, PageKind::Input, &frmInput::txtSeisShearReductionFactor, "1.5"), "1.5",
         [] { return valueText(projectData().BondSeismicShearReduction); }, false, true,
         Leaving::Run,
         "Reduction factor due to seismic shear loads is 1.5, which the design cannot use"},
        // Member Geometry: lambda 0 is named as the page is left (it was stored as 1).
        {"Lightweight factor of 0", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::txtLightWtConcFactor, "0"), "0",
         [] { return valueText(projectData().LightweightConcreteFactor); }, false, false,
         Leaving::PageChange, "Lightweight Concrete Modification Factor is 0, which the design"},
        // 42 digits lie beyond a float: marked as the box is left, not only with the page. The
        // design kept the width of the 39th key, and "1e300" left the height at 1e30.
        {"Member width of 42 digits", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboPierDimX, digits42), digits42,
         memberWidth, false, true, Leaving::PageChange,
         "The highlighted input values are invalid or incomplete.", true},
        {"Member height of 1e300", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboPierHeight, "1e300"), "1e300",
         memberHeight, false, true, Leaving::Run,
         "The highlighted input values are invalid or incomplete.", true},
        // A size of 0 or below was stored as typed and refused only when the page was left; a
        // minus sign, which the boxes now take, gave the member a negative size.
        {"Member height of 0", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboPierHeight, "0"), "0", memberHeight,
         false, true, Leaving::Run,
         "Member Height (H) or Thickness (T) is 0, which the design cannot use: enter a number "
         "above 0.",
         true},
        {"Member height of -36", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboPierHeight, "-36"), "-36",
         memberHeight, false, true, Leaving::Run,
         "Member Height (H) or Thickness (T) is -36, which the design cannot use", true},
        {"Member width of -24", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboPierDimX, "-24"), "-24", memberWidth,
         false, true, Leaving::PageChange,
         "Member Width (W) is -24, which the design cannot use: enter a number above 0.", true},
        // Design Options, psi c,N overridden: what the box cannot read is named as the dialog is
        // closed (once "1e300" showed 1300 and "-5" showed 5); a number is kept as typed and the
        // run refuses it outside the code's range; 1.3 is run.
        {"Override psi c,N of 1e300", castInGrid(),
         [](BoxesKeep& test) { return test.overridePsi(3, "1e300"); }, "1e300", psiCN, false, true,
         Leaving::None, "Please enter a number for \"Cracking factor\""},
        {"Override psi c,N of -5", castInGrid(),
         [](BoxesKeep& test) { return test.overridePsi(3, "-5"); }, "-5", psiCN, true, false,
         Leaving::Run, psiCNRefused("-5")},
        {"Override psi c,N of 1300", castInGrid(),
         [](BoxesKeep& test) { return test.overridePsi(3, "1300"); }, "1300", psiCN, true, false,
         Leaving::Run, psiCNRefused("1300")},
        {"Override psi c,N of 0", castInGrid(),
         [](BoxesKeep& test) { return test.overridePsi(3, "0"); }, "0", psiCN, true, false,
         Leaving::Run, psiCNRefused("0")},
        {"Override psi c,N of 1.3", castInGrid(),
         [](BoxesKeep& test) { return test.overridePsi(3, "1.3"); }, "1.3", psiCN, true, false,
         Leaving::Run, ""},
        // Anchor Parameters, "User-specified Load Factor" ticked: "0.5" typed key by key became
        // 1.5 (its first 0 replaced by 1 at once). A factor below 1, which the run does not take,
        // stays in sight, marked, and is named; the design keeps the factor it had.
        {"Steel element load factor of 0.5", castInGrid(),
         ticked(&frmInput::chkSteelElementLoadFactor, {{&frmInput::txtSteelLoadFactor, "0.5"}}),
         "0.5", [] { return valueText(projectData().SteelElementLoadFactor); }, false, true,
         Leaving::Run, "Load Factor for Steel Elements is 0.5, which the design cannot use"},
        // A letter between digits reached no number box but the psi boxes: "1e300" showed 1300,
        // which the design kept. It stays in sight, marked as no number a float holds.
        {"Embedment of 1e300", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboEmbedmentDepth, "1e300"), "1e300",
         [] { return valueText(anchors().Anchors[1].Embedment); }, false, true, Leaving::Run,
         "Anchor Embedment Depth is 1e300, which the design cannot use", true},
        {"Z offset of 1e300", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::txtOffset, 1, "1e300"), "1e300",
         [] { return valueText(projectData().GroupCentre.CentreZ); }, false, true,
         Leaving::PageChange, "Z Offset is 1e300, which the design cannot use", true},
        // 42 digits: the design kept the number of the 39th key, the box unmarked.
        {"X offset of 42 digits", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::txtOffset, 0, digits42), digits42,
         [] { return valueText(projectData().GroupCentre.CentreX); }, false, true, Leaving::Run,
         "X Offset is " + digits42 + ", which the design cannot use", true},
        // The coordinates grid took a number's keys only: "1x3" became 13 and "1e300" 1300,
        // which the design kept. The cell refuses a text that is no coordinate as it is left,
        // naming it, and shows again the coordinate the design keeps; "-1e1" is -10. (The page
        // numbers the grid's anchors anew as it opens: anchor 1's Z was -3 before.)
        {"Anchor 1 X of 1x3", castInGrid(), anchorOneTyped(true, "1x3"), "-3.0",
         [] { return valueText(anchors().AnchorCoords[1].X); }, true, false, Leaving::Run,
         "The X coordinate of anchor 1 is 1x3, which the design cannot use: enter a number. "
         "Anchor 1 keeps X = -3.0.",
         true},
        {"Anchor 1 Z of 1e300", castInGrid(), anchorOneTyped(false, "1e300"), "3.0",
         [] { return valueText(anchors().AnchorCoords[1].Z); }, true, false, Leaving::PageChange,
         "The Z coordinate of anchor 1 is 1e300, which the design cannot use"},
        {"Anchor 1 X of -1e1", castInGrid(), anchorOneTyped(true, "-1e1"), "-1e1",
         [] { return valueText(anchors().AnchorCoords[1].X); }, true, false, Leaving::Run, ""},
        {"Anchor 1 X of 2y3 still typed at Run", castInGrid(), anchorOneTyped(true, "2y3", false),
         "2y3", [] { return valueText(anchors().AnchorCoords[1].X); }, false, false, Leaving::Run,
         "The X coordinate of anchor 1 is 2y3, which the design cannot use", true},
        {"Bolt circle angle of 1e300", boltCircle(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboOffAngle, "1e300"), "1e300",
         [] { return valueText(anchors().BoltCircleStartAngle); }, false, true, Leaving::Run,
         "Anchor Offset Angle is 1e300, which the design cannot use", true},
        {"Bolt circle radius of 42 digits", boltCircle(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::txtRadiusToAnchors, digits42),
         digits42, [] { return valueText(anchors().BoltCircleDiameter / 2); }, false, true,
         Leaving::PageChange, "Radius to Anchors is " + digits42 + ", which the design", true},
        {"Interaction ratio of 42 digits", castInGrid(),
         typed(parameters, PageKind::Input, &frmInput::cboInteractionRatio, digits42), digits42,
         [] { return valueText(anchors().Criteria.AllowableInteractionRatio); }, false, true,
         Leaving::Run,
         "Interaction Ratio (Tensile/Shear Forces) is " + digits42 + ", which the design", true},
        // Anchor Parameters, the per-anchor grid: a letter typed into an embedment cell was
        // dropped ("1x3" became 13, "1e300" 1300) and kept as the anchor's embedment, and a 0
        // was kept too. Leaving the cell refuses a text that is no depth above 0 by name; the
        // cell and the design keep the 8 in they had.
        {"Embedment cell of 1x3", castInGrid(), embedmentCell("1x3"), "8",
         [] { return valueText(anchors().Anchors[1].Embedment); }, true, false, Leaving::None,
         "Embedment Depth of anchor 1 is 1x3, which the design cannot use: enter a depth "
         "greater than 0.",
         true},
        {"Embedment cell of 0", castInGrid(), embedmentCell("0"), "8",
         [] { return valueText(anchors().Anchors[1].Embedment); }, true, false, Leaving::PageChange,
         "Embedment Depth of anchor 1 is 0, which the design cannot use", true},
        {"Embedment cell of 1e300", castInGrid(), embedmentCell("1e300"), "8",
         [] { return valueText(anchors().Anchors[1].Embedment); }, true, false, Leaving::Run,
         "Embedment Depth of anchor 1 is 1e300, which the design cannot use", true},
        // 7.5 in written with an exponent (once 751, the sign dropped) is taken and run.
        {"Embedment cell of 75e-1", castInGrid(), embedmentCell("75e-1"), "75e-1",
         [] { return valueText(anchors().Anchors[1].Embedment); }, true, false, Leaving::Run, ""},
        // Load Cases: "1e3" typed key by key into the first load cell was 13 (the letter
        // dropped); the cell takes it as the number it is.
        {"Load of 1e3", castInGrid(),
         cellTyped<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads, 1, 1, "1e3"),
         "1000.000", firstLoad, true, false, Leaving::Run, ""},
        // "1x3" still being typed into a load cell when Run is pressed: the run took the load
        // from before without a word while the cell showed "1x3".
        {"Load of 1x3 left by Run", castInGrid(),
         cellTyped<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads, 1, 1, "1x3",
                                                 false),
         "1x3", firstLoad, false, false, Leaving::Run, "\"1x3\" is not a number.", true},
        // "User-specified Group Area" ticked, 500 typed, then 0: the box showed 0 while the run
        // kept 500.
        {"User group area of 0", castInGrid(),
         ticked(&frmInput::chkUserGroupArea, {{&frmInput::txtTensGroupArea, "500"},
                                              {&frmInput::txtShearGroupArea, "500"},
                                              {&frmInput::txtTensGroupArea, "0"}}),
         "0", [] { return valueText(anchors().UserTensionGroupArea); }, false, true, Leaving::Run,
         "User-specified Group Area (Tension) is 0, which the design cannot use"},
        // "User-specified Bolt Bearing Area" ticked, 0 typed: the box showed 0 while the run
        // took the database's area.
        {"User bolt bearing area of 0", castInGrid(),
         ticked(&frmInput::chkBoltBearingArea,
                {{&frmInput::txtBoltBearingArea, "0.5"}, {&frmInput::txtBoltBearingArea, "0"}}),
         "0", [] { return valueText(anchors().AnchorProps[1].BearingArea); }, false, true,
         Leaving::PageChange,
         "Bolt Bearing Area for Pullout, Blowout is 0, which the design cannot use"},
        // Tools > Options, Strength Reduction Factors: a phi of 1.5 or 0 was stored as the box's
        // default when OK closed the dialog, without a word.
        {"Phi of 1.5 for steel in tension", castInGrid(),
         [](BoxesKeep& test) { return test.overridePhi(0, "1.5"); }, "1.5",
         [] { return phiTaken(0, 0.75f); }, false, true, Leaving::None,
         "The steel factor for tension loads is 1.5, which the design cannot use", true},
        {"Phi of 0 for cast-in anchors", castInGrid(),
         [](BoxesKeep& test) { return test.overridePhi(4, "0"); }, "0",
         [] { return phiTaken(6, 0.75f); }, false, true, Leaving::None,
         "The factor for cast-in anchors, Condition A is 0, which the design cannot use", true},
        // Factored Load Combinations: a letter typed into a factor was dropped, joining the
        // digits around it ("1e1" became 11, "1x3" 13). A number is taken as it is; a text that
        // is none is named when the cell is left, or at Run while it is still being typed, and
        // the design keeps the factor it had.
        {"Combination factor of 1e1", castInGrid(), factorTyped("1e1"), "10.0000", firstFactor,
         true, false, Leaving::Run, ""},
        {"Combination factor of 1x3 left by Tab", castInGrid(), factorTyped("1x3"), "1.0000",
         firstFactor, true, false, Leaving::Run,
         "\"1x3\" is not a number.\rPlease enter a number for the factor of 1.2D + 1.6L in "
         "load combination 1.",
         true},
        {"Combination factor of 1x3 left by Run", castInGrid(), factorTyped("1x3", true), "1x3",
         firstFactor, false, false, Leaving::Run, "\"1x3\" is not a number.", true},
        // Anchor Parameters, "User-specified Critical Edge Distance Cac" ticked: a cac of 0 or
        // below showed unmarked while the run took it as none and psi cp,N as 1, its least safe
        // value. Refused by name, the design keeps the product's cac.
        {"User cac of 0", mechanical(),
         ticked(&frmInput::chkUseCritEdgeDistCac, {{&frmInput::txtCritEdgeDistCac, "0"}}), "0",
         userCac, false, true, Leaving::Run,
         "Post-installed anchor Critical Edge Distance Cac is 0, which the design cannot use: "
         "enter a distance greater than 0.",
         true},
        {"User cac of -10", mechanical(),
         ticked(&frmInput::chkUseCritEdgeDistCac, {{&frmInput::txtCritEdgeDistCac, "-10"}}), "-10",
         userCac, false, true, Leaving::PageChange,
         "Post-installed anchor Critical Edge Distance Cac is -10, which the design cannot use",
         true},
        // Anchor Layout's pattern boxes took each text that could be used as it was typed and
        // kept it when a later key made the text unusable: "1.5" left category 1 (of its "1"),
        // "1x3" a spacing of 1 in, "3.0" three anchors along X, "8x" eight on the bolt circle.
        // Refused, the design holds again what it held as the entry began.
        {"Category 1.5 after 3", categoryThree(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboPostInstalledCategory, "1.5"),
         "1.5", [] { return std::to_string(projectData().PostInstalledCategory); }, false, true,
         Leaving::Run, "Category is 1.5, which the design cannot use: enter a whole number.", true},
        {"Spacing of 1x3 after 6", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboSpacing, 0, "1x3"), "1x3",
         [] { return valueText(anchors().SpacingX); }, false, true, Leaving::Run,
         "Anchor Spacing X-Dir is 1x3, which the design cannot use", true},
        {"Count of 3.0 anchors along X", castInGrid(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboNumAnchors, 0, "3.0"), "3.0",
         [] {
             return std::to_string(anchors().AnchorsAlongX) + " along X, " +
                    std::to_string(anchors().NumAnchors) + " anchors";
         },
         false, true, Leaving::Run, "No. of Anchors X-Dir is 3.0, which the design cannot use",
         true},
        {"Bolt circle of 8x anchors", boltCircle(),
         typed(layout, PageKind::AnchorInput, &frmAnchorInput::cboNumAnchors, 2, "8x"), "8x",
         [] { return std::to_string(anchors().NumAnchors); }, false, true, Leaving::PageChange,
         "Number of Anchors is 8x, which the design cannot use", true},
        // Member Geometry: a strength or size that is no number was marked, and only the general
        // line said so; it is named as a value of 0 is. (The page shows the strength of the
        // design's settings, which it keeps.)
        {"Concrete strength of 2,500", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboConcreteCompressiveStrength, "2,500"),
         "2,500", [] { return valueText(anchors().Concrete.CompressiveStrength); }, false, true,
         Leaving::PageChange,
         "Concrete Compressive Strength is 2,500, which the design cannot use: enter a number "
         "above 0."},
        {"Member height of 1x8", castInGrid(),
         typed(member, PageKind::PierInput, &frmPierInput::cboPierHeight, "1x8"), "1x8",
         memberHeight, false, true, Leaving::Run,
         "Member Height (H) or Thickness (T) is 1x8, which the design cannot use", true},
        // A negative shear edge distance was taken without a word (ca1 -5 in, breakout 0).
        {"Shear edge distance C1 of -5", castInGrid(), shearEdgeC1Typed("-5"), "-5",
         [] { return valueText(anchors().UserShearEdgeC1); }, false, true, Leaving::Run,
         "Shear Edge Distance C1 is -5, which the design cannot use: enter a distance of 0 or "
         "more.",
         true},
    };
}

} // namespace

// Entries typed key by key into the boxes of the input pages and of Design Options, left with
// Tab and then a page change or Run: the box shows what was typed, never another number, and
// either the design keeps it, or the box is marked and a message names the value. Once these
// boxes showed an entry the design had replaced (a count rounded, a factor moved to a limit, a
// spacing or embedment ignored, letters dropped from a factor) without a mark or a word.
TEST_P(BoxesKeep, WhatABoxShowsIsWhatTheDesignKeeps) {
    const EntryCase& c = GetParam();
    completeDesign(c.connection);
    main->showNormal();
    main->resize(1600, 900);
    const std::string before = c.kept();
    shell.messages.clear();
    const Shown shown = c.enter(*this);
    const auto keptAsShown = [&] {
        const auto read = platform::parseFloat(shown.text);
        const auto kept = platform::parseFloat(c.kept());
        return read && kept ? *read == *kept : shown.text == c.kept();
    };
    EXPECT_EQ(shown.text, c.shown);
    EXPECT_EQ(shown.marked, c.markedAtOnce);
    // A box that shows what the design does not keep is marked, or named when left; the design
    // kept what it had (or what was taken on the way).
    EXPECT_EQ(keptAsShown(), c.keptAsShown) << "kept " << c.kept() << ", before " << before;
    EXPECT_TRUE(c.keptAsShown || c.markedAtOnce || !c.named.empty());

    if (c.leaving == Leaving::PageChange)
        visit("Load Cases");
    else if (c.leaving == Leaving::Run)
        pressRun();
    const auto told = [&] {
        return std::any_of(shell.messages.begin(), shell.messages.end(),
                           [&](const auto& m) { return m.find(c.named) != std::string::npos; });
    };
    if (c.named.empty()) {
        EXPECT_EQ(runMessage(), "");
        EXPECT_NE(kelvarin::programState().ResultsAvailable, 0);
    } else {
        EXPECT_TRUE(told()) << ::testing::PrintToString(shell.messages);
    }
    EXPECT_EQ(keptAsShown(), c.keptAsShown) << "kept " << c.kept();
    if (c.keptAsBefore) {
        EXPECT_EQ(c.kept(), before);
    }
}

INSTANTIATE_TEST_SUITE_P(Boxes, BoxesKeep, ::testing::ValuesIn(entryCases()), [](const auto& info) {
    std::string name = info.param.name;
    std::replace_if(
        name.begin(), name.end(),
        [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }, '_');
    return name;
});
