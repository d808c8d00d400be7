// Saved projects of each anchor kind opened, run and visited page by page through the explorer,
// as a person clicks its nodes: every page answers within seconds (a watchdog fails the test,
// naming the page, where one does not, instead of the test runner's time-out), and the Failure
// Mode page of bonded anchors shows the rod in its hole of adhesive in both panes with their
// verdicts. The headed bolt, headed stud and hooked bolt projects are the examples; the
// mechanical and bonded ones are entered, their products picked from the anchor database on
// Anchor Layout, and saved with File > Save.

#include "app/data/anchor_product.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/run_results.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/sketches/sketch_texts.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "controls/nappelo/cvnappelo.h"
#include "controls/plovane/cvplovane.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "hang_watchdog.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "qt_application.h"
#include "tests/app/input/anchor_layout/anchor_layout_fixtures.h"
#include "tests/fixtures/result_fixtures.h"
#include "testsupport.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::programState;
using kelvarin::projectData;
namespace anchorcolumn = kelvarin::anchorcolumn;
namespace fs = std::filesystem;

namespace {

// A page shows in well under a second; the limit only tells a hang from a loaded machine.
constexpr auto pageLimit = std::chrono::seconds(10);
// The run itself, on the sanitized build of a loaded machine.
constexpr auto runLimit = std::chrono::seconds(60);

// Positions in the factory tables and the picker's list.
constexpr int mechanicalTable = 2;
constexpr int bondedTable = 3;
constexpr int fiveEighthsInch = 2; // the 5/8 in. product, third in each table

enum class Kind { HeadedBolt, HeadedStud, HookedBolt, Mechanical, Bonded };

struct KindCase {
    Kind kind;
    const char* name;
    const char* anchorKind; // as the opened project holds it
};

const KindCase kindCases[] = {
    {Kind::HeadedBolt, "HeadedBolt", "Headed Bolt"},
    {Kind::HeadedStud, "HeadedStud", "Headed Stud"},
    {Kind::HookedBolt, "HookedBolt", "Hooked Bolt"},
    {Kind::Mechanical, "Mechanical", "Post-installed Mechanical Anchor"},
    {Kind::Bonded, "Bonded", "Post-installed Bonded Anchor"},
};

void PrintTo(const KindCase& c, std::ostream* out) {
    *out << c.name;
}

// The bonded design of the report: a 48 x 48 x 12 in footing, cracked, 2 x 2 "5/8 in. Sample
// Adhesive Anchor" at 6 x 6 in, hef 5 in, a live load of 2.4 kips of tension and 1.6 kips of
// shear along X.
resultfixtures::Connection bondedFooting() {
    resultfixtures::Connection c = resultfixtures::bonded();
    c.width = c.length = 48;
    c.height = 12;
    c.embedment = 5;
    c.concreteCondition = 0;
    c.combinations = {{"1.6Live", -2.4f, 1.6f}};
    return c;
}

resultfixtures::Connection mechanicalPedestal() {
    resultfixtures::Connection c = resultfixtures::mechanical();
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -6, 2}};
    return c;
}

class ExplorerPageVisits : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        main = std::make_unique<frmMain>();
        main->Show();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }
    void TearDown() override {
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
        testsupport::freshProgram();
    }

    QTreeWidget& tree() { return *DocumentForms().Item("AD 1")->PVExplorer1->tree(); }

    // A click on the node, as a person makes it, under the watchdog; returns the seconds the page
    // took to answer.
    double visit(const std::string& caption, const std::string& project) {
        const auto took =
            watchdog.within(pageLimit, "the page \"" + caption + "\" of " + project, [&] {
                testsupport::clickNode(tree(), caption);
                QApplication::processEvents();
            });
        return std::chrono::duration<double>(took).count();
    }

    // The connection entered as the program holds it, its product picked on Anchor Layout from
    // the table (the 5/8 in. one) with the concrete cracked, then saved with File > Save under
    // the name; File > New after.
    fs::path enterAndSave(const resultfixtures::Connection& c, int table, const std::string& name) {
        resultfixtures::writeAppliedProject(c);
        testsupport::clickNode(tree(), "Anchor Layout");
        QApplication::processEvents();
        auto layout = std::dynamic_pointer_cast<kelvarin::input::frmAnchorInput>(
            pageOf(PageKind::AnchorInput, "AD 1"));
        EXPECT_TRUE(layout);
        if (!layout)
            return {};
        auto& database = *layout->fraAnchorDatabase;
        auto& picker = *database.cvPlovane1;
        anchorlayouttest::chooseInList(*database.cboAnchorTables, table);
        anchorlayouttest::chooseInList(*picker.PVComboBox, fiveEighthsInch,
                                       picker.GetColumnIndex(anchorcolumn::AnchorDescription));
        testsupport::clickOn(*layout->optConcCondition[0]);
        testsupport::clickNode(tree(), "Project Information");
        const fs::path file = testsupport::testHome() / name;
        shell.prompts.answerFile(file.string());
        main->mnuFileSave->click(); // an untitled project: Save asks for the name
        EXPECT_EQ(programState().CurrentProjectPath, file.string());
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        main->mnuFileNew->click();
        return file;
    }

    // The saved project of the kind: a copy of its example, or one entered and saved.
    fs::path savedProject(Kind kind) {
        const auto example = [&](int index) {
            const fs::path copy = testsupport::testHome() / exampleFiles[index];
            fs::copy_file(platform::programFolder() / "Examples" / exampleFiles[index], copy,
                          fs::copy_options::overwrite_existing);
            return copy;
        };
        switch (kind) {
        case Kind::HeadedBolt:
            return example(0);
        case Kind::HeadedStud:
            return example(1);
        case Kind::HookedBolt:
            return example(2);
        case Kind::Mechanical:
            return enterAndSave(mechanicalPedestal(), mechanicalTable, "mechanical.kvN");
        case Kind::Bonded:
            return enterAndSave(bondedFooting(), bondedTable, "bonded.kvN");
        }
        return {};
    }

    // The program closed and started afresh, as a person opens a saved file in a new session.
    void restartProgram() { shelltest::restartProgram(main); }

    // File > Open of the saved project, then Run as a person presses it.
    void openAndRun(const fs::path& file) {
        programState().ProjectChanged = 0;
        shell.prompts.answerFile(file.string());
        main->mnuFileOpen->click();
        ASSERT_EQ(programState().CurrentProjectPath, file.string());
        shell.messages.clear();
        watchdog.within(runLimit, "Run of " + file.filename().string(), [&] {
            ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
            const QPoint at = main->cmdRun->mapTo(main->window(), QPoint(100, 3));
            QTest::mousePress(main->window()->windowHandle(), Qt::LeftButton, {}, at);
            QTest::mouseRelease(main->window()->windowHandle(), Qt::LeftButton, {}, at);
        });
        ASSERT_TRUE(shell.messages.empty()) << shell.messages.front();
        ASSERT_TRUE(kelvarin::design::lastRun().lastRunCompleted());
    }

    testsupport::FakeShell shell;
    testsupport::HangWatchdog watchdog;
    std::unique_ptr<frmMain> main;
};

std::vector<std::string> textsOf(const platform::DrawingSurface& s) {
    std::vector<std::string> texts;
    for (const auto& item : s.displayList())
        if (item.kind == platform::DrawnKind::Text)
            texts.push_back(item.text);
    return texts;
}

bool holds(const std::vector<std::string>& texts, const std::string& text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// Whether the pane's picture shows the bonded rod in its hole: the hole 0.4 d wider each side
// than the rod and deeper, from the concrete's surface, with the adhesive hatched beside the rod
// (a rod diameter apart: once in the shallow hole of a wide pane).
bool showsRodInItsHole(const kelvarin::results::ResultSketchPane& pane) {
    const auto& s = pane.sketchState();
    const auto& list = pane.Picture1->displayList();
    const double d = s.rBoltDia;
    const double gap = 0.4 * d;
    const double left = s.rBoltX - d / 2;
    const double bottom = s.rNutTop - s.rNutThick / 4 + s.rShaftLength;
    const auto near = [](double a, double b) { return std::fabs(a - b) < 1e-3; };
    bool hole = false;
    int hatching = 0;
    for (const auto& item : list) {
        if (item.kind == platform::DrawnKind::Box && near(item.x1, left - gap) &&
            near(item.y1, s.rNutTop + s.rShaftLength / 2) && near(item.x2, left + d + gap) &&
            near(item.y2, bottom + gap))
            hole = true;
        if (item.kind == platform::DrawnKind::Line && near(item.x1, left - gap) &&
            near(item.x2, left) && near(item.y1 - item.y2, gap))
            ++hatching;
    }
    return d > 0 && hole && hatching >= 1;
}

} // namespace

// The report's bonded design, saved from the program, opened in a fresh one and run: Failure Mode,
// clicked in the explorer, answers at once; the upper pane shows the rod in its hole with the
// tension verdict, the lower pane with the shear verdict, each as the run found it.
TEST_F(ExplorerPageVisits, BondedFailureModeShowsTheRodInItsHoleInBothPanes) {
    const fs::path file = savedProject(Kind::Bonded);
    ASSERT_FALSE(file.empty());
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    main->resize(1280, 800);
    openAndRun(file);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Adhesive Anchor");

    const double seconds = visit("Failure Mode", "bonded.kvN");
    std::printf("Failure Mode of bonded.kvN answered in %.2f s\n", seconds);
    const auto run = kelvarin::design::lastRun();
    struct Pane {
        PageKind kind;
        bool ok;
        const char* okText;
        const char* header;
    };
    for (const Pane p : {Pane{PageKind::GraphicalResults, run.anchorsOkInTension(),
                              "Anchors OK in tension", kelvarin::results::tensileModeHeader},
                         Pane{PageKind::ShearResult, run.anchorsOkInShear(), "Anchors OK in shear",
                              kelvarin::results::shearModeHeader}}) {
        auto pane =
            std::dynamic_pointer_cast<kelvarin::results::ResultSketchPane>(pageOf(p.kind, "AD 1"));
        ASSERT_TRUE(pane);
        SCOPED_TRACE(pane->Caption());
        EXPECT_TRUE(pane->isVisible());
        EXPECT_GT(pane->Picture1->width(), 100);
        EXPECT_TRUE(showsRodInItsHole(*pane));
        const auto texts = textsOf(*pane->Picture1);
        if (p.ok) {
            EXPECT_TRUE(holds(texts, p.okText));
        } else {
            EXPECT_TRUE(holds(texts, p.header));
        }
    }
    EXPECT_TRUE(shell.reports.empty());
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "FailureMode-bonded.png"));
}

// Each anchor kind's saved project, opened in a fresh program and run: every node of the
// explorer, clicked in turn, shows its page within seconds.
class SavedProjectVisits : public ExplorerPageVisits,
                           public ::testing::WithParamInterface<KindCase> {};

TEST_P(SavedProjectVisits, EveryPageAnswersWithinSeconds) {
    const KindCase& c = GetParam();
    const fs::path file = savedProject(c.kind);
    ASSERT_FALSE(file.empty());
    ASSERT_NO_FATAL_FAILURE(restartProgram());
    openAndRun(file);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorKind, c.anchorKind);

    tree().expandAll();
    std::vector<std::string> captions;
    for (QTreeWidgetItemIterator it(&tree()); *it; ++it)
        captions.push_back((*it)->text(0).toStdString());
    ASSERT_TRUE(holds(captions, "Failure Mode"));
    double slowest = 0;
    std::string slowestPage;
    for (const std::string& caption : captions) {
        const double seconds = visit(caption, file.filename().string());
        if (seconds > slowest) {
            slowest = seconds;
            slowestPage = caption;
        }
    }
    std::printf("%zu pages of %s; the slowest, \"%s\", answered in %.2f s\n", captions.size(),
                file.filename().string().c_str(), slowestPage.c_str(), slowest);
    testsupport::clickNode(tree(), "Failure Mode");
    QApplication::processEvents();
    EXPECT_TRUE(
        testsupport::saveWindowPicture(*main, std::string("FailureMode-") + c.name + "-saved.png"));
}

INSTANTIATE_TEST_SUITE_P(AnchorKinds, SavedProjectVisits, ::testing::ValuesIn(kindCases),
                         [](const auto& info) { return std::string(info.param.name); });
