// The Run button: the completeness check's messages, a complete design run and marked in the
// explorer, a failed run told once and marked out of date, the anchor page refreshed after the
// anchor database was edited, and a long run that keeps the main window answering with the
// design out of reach.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmrunprogress.h"
#include "app/shell/input_check.h"
#include "app/shell/node_marks.h"
#include "controls/nappelo/cvnappelo.h"
#include "engine/model/anchor.h"
#include "engine/model/capacity.h"
#include "main_window_fixture.h"
#include "qt_application.h"
#include "tests/fixtures/large_designs.h"
#include "tests/fixtures/result_fixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QTest>
#include <QWidgetAction>
#include <QWindow>

#include <algorithm>
#include <chrono>
#include <functional>
#include <limits>

using namespace kelvarin::shell;
using kelvarin::programState;
using kelvarin::projectData;

namespace {

constexpr const char* bullet = "     \u2022";

std::string incompleteList(const std::vector<std::string>& items) {
    std::string text = "The following input is incomplete: \r\n";
    for (const auto& item : items)
        text += bullet + item + "\r\n";
    return text + "\r\nAll input fields must be completed before performing the analysis.";
}

class RunCommand : public shelltest::MainWindowTest {
protected:
    // A complete design of the result fixtures: a 2 x 2 grid under two factored combinations.
    static void completeDesign() {
        resultfixtures::writeProject(resultfixtures::castInGrid());
        projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        projectData().MemberData.EnableReinfParameters = 0;
    }
};

} // namespace

// Named with the page where a combination is added, and how.
const std::string noCombinations =
    " No factored load combinations specified: right-click the grid of Factored Load "
    "Combinations dialog and choose \"Add Ult Load Comb\"";

TEST_F(RunCommand, FreshProjectListsWhatIsMissingAndRunsNothing) {
    pressRun();
    // The run's list, once: the document no longer tells its own shorter one after it.
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0],
              incompleteList({" Member Geometry", " Reinforcement Input",
                              " Anchor Properties in Anchor Layout dialog", noCombinations}));
    EXPECT_EQ(shell.titles[0], "Input Incomplete");
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
    EXPECT_EQ(programState().ResultsAvailable, 0);
    EXPECT_EQ(projectData().Designs.Items[1].Settings.CodeText, "American");
    EXPECT_EQ(projectData().Designs.Items[1].Settings.CodeEdition, "ACI318-2008");
}

TEST_F(RunCommand, EachIncompleteCaseIsToldAndStopsTheRun) {
    struct Case {
        const char* what;
        std::function<void(kelvarin::ProjectData&)> change;
        std::vector<std::string> messages;
    };
    const std::string embedment =
        "Anchor embedment depth greater than concrete member height or thickness.\r"
        "Please change embedment depth or concrete member height or thickness.";
    const std::vector<Case> cases = {
        {"embedment deeper than the member",
         [](auto& p) {
             p.AnchorData.Anchors[1].DefaultEmbedment = p.AnchorData.Concrete.Height + 1;
         },
         {embedment}}, // once told twice: the run's check, then the document's
        // Once named as an anchor property of the Anchor Layout page.
        {"user group areas ticked and empty",
         [](auto& p) { p.AnchorData.ConsiderUserGroupArea = -1; },
         {incompleteList(
             {" User-specified Group Area (Tension and Shear) in Anchor Parameters dialog"})}},
        // Each names the page and the boxes that choose the anchors; once the bare line.
        {"no anchor resists shear",
         [](auto& p) {
             for (auto& anchor : p.AnchorData.Anchors)
                 anchor.ResistsShear = 0;
         },
         {incompleteList({" No anchors selected to resist shear: tick \"Consider All Anchors in "
                          "Resisting Shear\" or an anchor's \"Resists Shear?\" in Anchor "
                          "Parameters dialog"})}},
        {"no anchor resists tension",
         [](auto& p) {
             for (auto& anchor : p.AnchorData.Anchors)
                 anchor.ResistsTension = 0;
         },
         {incompleteList({" No anchors selected to resist tension: tick \"Consider All Anchors "
                          "in Resisting Tension\" or an anchor's \"Resists Tension?\" in Anchor "
                          "Parameters dialog"})}},
        // Anchors that hold no bearing area, none given by the person or the product: the run
        // names the stored product's value.
        {"no bearing area",
         [](auto& p) {
             for (auto& props : p.AnchorData.AnchorProps)
                 props.BearingArea = 0;
             p.DatabaseBearingArea = 0;
         },
         {"The design was not run.\r\n\r\nThe anchor \"3/4 in anchor\" of the table \"English\" "
          "holds 0 as its \"Bearing Area\", where the design needs a number above 0, so no "
          "design can be run with it. Choose the anchor again in the list of the Anchor Layout "
          "page."}},
        {"a combination with zero factors only",
         [](auto& p) {
             for (auto& factor : p.Designs.Items[1].UltimateCombs[2].Factors)
                 factor = 0;
         },
         {"Enter at least one non-zero load combination factor for load combination 2",
          incompleteList({" Load combination factors"})}},
        {"an interaction limit of 0",
         [](auto& p) { p.AnchorData.Criteria.AllowableInteractionRatio = 0; },
         {allowableRatioMessage}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        completeDesign();
        c.change(projectData());
        shell.messages.clear();
        main->cmdRun_Click();
        EXPECT_EQ(shell.messages, c.messages);
        EXPECT_EQ(programState().ResultsAvailable, 0);
    }
}

TEST_F(RunCommand, LoadsThatNeitherPullNorShearNeedNoAnchorChosen) {
    completeDesign();
    auto& design = projectData().Designs.Items[1];
    for (long i = 1; i <= design.LoadCaseCount; ++i)
        design.LoadCases[i] = {design.LoadCases[i].Name, 5, 0, 0, 0, 0}; // compression only
    for (auto& anchor : projectData().AnchorData.Anchors)
        anchor.ResistsShear = anchor.ResistsTension = 0;
    kelvarin::shell::InputItems items{};
    main->CheckLoadInput(items);
    EXPECT_FALSE(items[5]);
    EXPECT_FALSE(items[6]);
}

// Headed bolts whose records hold a bearing area of 0 (an earlier build's file) bear on the area
// the run gives every anchor: the person's ("Bolt Bearing Area for Pullout, Blowout" on Anchor
// Parameters), else the product's. Run goes, where it said "The following input is incomplete";
// with neither given it is still incomplete (above). ACI 318 D.5.3.4, Np = 8 Abrg f'c:
//   the product's 0.654 sq in: 8 x 0.654 x 4000 / 1000 = 20.928 kips;
//   the person's 0.9 sq in:    8 x 0.9 x 4000 / 1000   = 28.800 kips.
TEST_F(RunCommand, AnchorsWithoutABearingAreaTakeTheAreaGiven) {
    struct Case {
        const char* what;
        float product, person;
        double np;
    };
    const Case cases[] = {{"the product's", 0.654f, 0, 20.928}, {"the person's", 0, 0.9f, 28.8}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        completeDesign();
        auto& p = projectData();
        for (auto& props : p.AnchorData.AnchorProps)
            props.BearingArea = 0;
        p.DatabaseBearingArea = c.product;
        p.UseUserBearingArea = c.person > 0 ? -1 : 0;
        p.UserBearingArea = c.person;
        shell.messages.clear();
        pressRun();
        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
        const auto run = kelvarin::design::lastRun();
        ASSERT_TRUE(run.available());
        for (long i = 1; i <= 4; ++i) {
            ASSERT_NE(run.anchor(i), nullptr);
            EXPECT_NEAR(run.anchor(i)->Capacity->TensilePullOutStrength, c.np, 0.001);
        }
    }
}

TEST_F(RunCommand, CompleteDesignRunsAndOpensTheTensionCapacity) {
    completeDesign();
    pressRun();
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    EXPECT_EQ(programState().ResultsAvailable, -1);
    EXPECT_TRUE(kelvarin::design::lastRun().available());
    platform::ExplorerNode& tension = explorer().node(10);
    EXPECT_EQ(tension.Caption(), "Anchor Tension Capacity");
    EXPECT_TRUE(tension.Selected());
    EXPECT_TRUE(tension.Checked());
    EXPECT_EQ(node("Results").Image(), pictureResultsCurrent);
    EXPECT_TRUE(pageOf(PageKind::AnchorStrength, "AD 1")->isLoaded());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << "the busy pointer is gone";
}

// A project file can hold a load that the Load Cases page never takes: the 2 x 2 grid's two
// combinations, each of its own load case at a factor of 1 and of the other at 0, its file holding
// load case 2's moment about X infinite, or axial loads that are no number. Opened and Run, each
// value is named by its load case, its column and the value, as an anchor's coordinate is, and
// nothing is computed: Run blamed combination 1 for "exceeding the range of numbers the program
// can hold", a combination that holds case 2 at a factor of 0.
TEST_F(RunCommand, ALoadCaseValueOfAFileThatIsNoNumberIsNamedByItsCase) {
    constexpr float infinity = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* what;
        std::function<void(std::vector<kelvarin::LoadCaseRecord>&)> change;
        std::string message;
    };
    const std::string notRun = "The design was not run.\r\n\r\n";
    const std::string advice = ". Enter a number in its place on the Load Cases page.";
    const std::vector<Case> cases = {
        {"case 2's Mx infinite", [&](auto& cases) { cases[2].MomentX = infinity; },
         notRun +
             "Load case 2 (1.2D + 1.6L + 0.5S) has a moment about the X axis of inf, which "
             "the design cannot use" +
             advice},
        {"both axial loads no number, case 1's Vz below every number",
         [&](auto& cases) {
             cases[1].Axial = nan;
             cases[2].Axial = nan;
             cases[1].ShearZ = -infinity;
         },
         notRun +
             "Load case 1 (1.2D + 1.6L) has an axial load of not a number, which the design "
             "cannot use, as does 1 other load case" +
             advice +
             "\r\n\r\nLoad case 1 (1.2D + 1.6L) has a shear in the Z direction of -inf, which "
             "the design cannot use" +
             advice},
    };
    const auto file = (testsupport::testHome() / "loads.kvN").string();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resultfixtures::writeAppliedProject(resultfixtures::castInGrid());
        c.change(projectData().Designs.Items[1].LoadCases);
        ASSERT_EQ(kelvarin::SaveFile(file, 0), 0);
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        programState().ProjectChanged = 0;
        // The case before was left as its run left it: not saved.
        if (&c != &cases.front())
            shell.prompts.answer(platform::MsgResult::No);
        shell.prompts.answerFile(file);
        main->mnuFileOpen->click();
        ASSERT_EQ(programState().CurrentProjectPath, file);
        shell.messages.clear();
        pressRun();
        EXPECT_EQ(shell.messages, std::vector<std::string>{c.message});
        EXPECT_EQ(programState().ResultsAvailable, 0);
        EXPECT_FALSE(kelvarin::design::lastRun().available());
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    }
}

TEST_F(RunCommand, FailedRunIsToldOnceAndLeavesTheResultsOutOfDate) {
    completeDesign();
    main->cmdRun_Click();
    ASSERT_EQ(programState().ResultsAvailable, -1);
    // Combined values beyond the range of 32-bit floats.
    projectData().Designs.Items[1].LoadCases[1].Axial = -3e38f;
    projectData().Designs.Items[1].UltimateCombs[1].Factors[1] = 2;
    shell.messages.clear();
    main->cmdRun_Click();
    EXPECT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(programState().ResultsAvailable, 0);
    EXPECT_EQ(node("Results").Image(), pictureResultsOutOfDate);
    EXPECT_EQ(node("Anchor Tension Capacity").Image(), pictureResultsOutOfDate);
}

TEST_F(RunCommand, HidingTheToolbarHidesTheRunButton) {
    EXPECT_TRUE(main->cmdRun->isVisible());
    main->mnuViewToolbar->click();
    EXPECT_FALSE(main->cmdRun->isVisible());
}

TEST_F(RunCommand, AnEditedDatabaseRefreshesAnOpenAnchorLayoutPage) {
    completeDesign();
    programState().AnchorDatabaseFolder = "stale";
    main->EditDB_DatabaseUpdated(); // no page shown: nothing to refresh
    EXPECT_EQ(programState().AnchorDatabaseFolder, "stale");

    node("Anchor Layout").setSelected(true);
    programState().AnchorDatabaseFolder = "stale";
    main->EditDB_DatabaseUpdated();
    EXPECT_NE(programState().AnchorDatabaseFolder, "stale"); // read again from the settings
}

namespace {

// Every command of the main window a person can reach, in the order the person meets them: the
// items of its menus from left to right (submenus walked) and its toolbar buttons, each with
// whether it is enabled.
std::vector<std::pair<QAction*, bool>> commandStates(frmMain& main) {
    std::vector<std::pair<QAction*, bool>> states;
    std::function<void(QMenu*)> walk = [&](QMenu* menu) {
        for (QAction* item : menu->actions())
            if (item->menu())
                walk(item->menu());
            else if (!item->isSeparator())
                states.emplace_back(item, item->isEnabled());
    };
    for (QAction* title : main.menuBar()->actions())
        if (title->menu())
            walk(title->menu());
    for (QAction* button : main.tbrToolbar->actions())
        if (!button->isSeparator() && !qobject_cast<QWidgetAction*>(button))
            states.emplace_back(button, button->isEnabled());
    return states;
}

// A user layout whose run holds at each of its steps for as long as the test's person has steps
// to take, whatever the speed of the build and the machine (its progress window shown at once).
class LongRun : public RunCommand {
protected:
    void SetUp() override {
        RunCommand::SetUp();
        auto layout = largedesigns::userLayoutOf(5, 4);
        layout.combinations.resize(4);
        largedesigns::write(layout);
        delay_ = runProgressDelay();
        runProgressDelay() = std::chrono::milliseconds(0);
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }
    void TearDown() override {
        runProgressHold() = nullptr;
        runProgressDelay() = delay_;
        RunCommand::TearDown();
    }

    // Presses Run and calls `during` at each step of the run once its progress window is up, the
    // run answering the program's events and calling it again while it returns true (a step of
    // the person's still to take); one run, one window, gone once the run has ended.
    void runWhile(const std::function<bool(frmRunProgress&)>& during) {
        runProgressHold() = [&](frmRunProgress& window) {
            const auto shown = shelltest::progressWindows();
            windowsAtOnce = std::max(windowsAtOnce, static_cast<int>(shown.size()));
            return shown.size() == 1 && shown.front() == &window && during(window);
        };
        pressRun();
        runProgressHold() = nullptr;
        EXPECT_EQ(windowsAtOnce, 1) << "one run, its progress window shown";
        EXPECT_TRUE(shelltest::progressWindows().empty());
    }

    // The run's results equal those of the same run made again without any window.
    void expectResultsOfAPlainRun() {
        ASSERT_EQ(programState().ResultsAvailable, -1);
        const auto& results = kelvarin::designResults();
        const auto sums = results.UltimateInteractionSums;
        const auto tension = results.UltimateTensionRatios;
        ASSERT_TRUE(kelvarin::design::RunDesign());
        EXPECT_EQ(results.UltimateInteractionSums, sums);
        EXPECT_EQ(results.UltimateTensionRatios, tension);
    }

    int windowsAtOnce = 0;

private:
    std::chrono::milliseconds delay_{};
};

} // namespace

// A Run of a user layout shows how far it has gone in a window over the main window that
// leaves it answering: a person opens the File menu by a click on the menu bar and with Alt+F
// while the run works, and finds every command greyed but those that show or hide the toolbar
// and the status bar; Run pressed again, keys and a click on the explorer reach nothing. After
// the run each command is as enabled as it was before (one greyed before stays greyed), and the
// results equal those of the same run without a window.
TEST_F(LongRun, ShowsItsProgressAndKeepsTheMainWindowAnswering) {
    main->mnuViewCurrentDesign->setEnabled(false); // greyed before the run
    testsupport::clickNode(*explorer().tree(), "Project Information");
    ASSERT_EQ(QApplication::focusWidget(), explorer().tree());
    const auto before = commandStates(*main);
    ASSERT_FALSE(before.empty());
    const std::string shownBefore = explorer().SelectedNode()->Caption();
    QMenu* file = main->mnuFile->menu();
    const QString fileTitle = file->title();
    const QChar fileKey = fileTitle.at(fileTitle.indexOf('&') + 1);

    enum class Step { Keys, Click, Reach, Done } step = Step::Keys;
    std::vector<std::string> openedBy;
    int largest = -1;
    bool tool = true;
    std::vector<std::string> inReach;
    std::string shownDuring;
    runWhile([&](frmRunProgress& window) {
        largest = std::max(largest, window.prgRun->value());
        tool = tool && !window.isModal() && window.windowType() == Qt::Tool &&
               QApplication::activeModalWidget() == nullptr;
        switch (step) {
        case Step::Keys:
            QTest::keyClick(main.get(), Qt::Key(fileKey.toUpper().unicode()), Qt::AltModifier);
            if (file->isVisible())
                openedBy.push_back("Alt+" + std::string(1, fileKey.toLatin1()));
            file->close();
            step = Step::Click;
            break;
        case Step::Click:
            // Through the window, as the pointer's click arrives.
            QTest::mouseClick(
                main->windowHandle(), Qt::LeftButton, {},
                main->menuBar()->mapTo(
                    main.get(), main->menuBar()->actionGeometry(file->menuAction()).center()));
            if (file->isVisible())
                openedBy.push_back("click");
            for (const auto& [command, enabled] : commandStates(*main))
                if (command->isEnabled())
                    inReach.push_back(command->text().toStdString());
            if (main->cmdRun->isEnabled())
                inReach.push_back("the Run button");
            file->close();
            step = Step::Reach;
            break;
        case Step::Reach:
            pressRun();
            for (const Qt::Key key : {Qt::Key_Down, Qt::Key_End})
                QTest::keyClick(explorer().tree(), key); // where the focus was
            testsupport::clickNode(*explorer().tree(), "Member Geometry");
            shownDuring = explorer().SelectedNode()->Caption();
            step = Step::Done;
            break;
        case Step::Done:
            break;
        }
        return step != Step::Done;
    });

    EXPECT_EQ(step, Step::Done) << "the run ended before the person was through";
    EXPECT_TRUE(tool) << "a tool window of the main window, not modal";
    EXPECT_GT(largest, 0);
    EXPECT_EQ(openedBy, (std::vector<std::string>{"Alt+F", "click"}));
    const auto frameItem = [](platform::MenuItem* item) {
        return item->action()->text().toStdString();
    };
    EXPECT_EQ(inReach, (std::vector<std::string>{frameItem(main->mnuViewToolbar),
                                                 frameItem(main->mnuViewStatusBar)}));
    EXPECT_EQ(shownDuring, shownBefore);
    EXPECT_EQ(commandStates(*main), before);
    EXPECT_FALSE(main->mnuViewCurrentDesign->Enabled());
    EXPECT_TRUE(main->cmdRun->isEnabled());
    EXPECT_EQ(node("Anchor Tension Capacity").Image(), pictureResultsCurrent);
    EXPECT_TRUE(node("Anchor Tension Capacity").Selected());
    expectResultsOfAPlainRun();
}

// The main window closed during a run (its close button, Alt+F4) stays until the run has ended;
// then the ordinary close asks about saving the project, once, and a Cancel keeps the program
// with the run's results.
TEST_F(LongRun, ClosingTheMainWindowWaitsForTheRunToEnd) {
    programState().ProjectChanged = -1; // changes not saved yet
    bool closed = false;
    std::size_t askedDuring = 0;
    bool shownDuring = true;
    shell.prompts.answer(platform::MsgResult::Cancel); // the question about saving, once asked
    runWhile([&](frmRunProgress&) {
        if (!closed) {
            closed = true;
            main->windowHandle()->close(); // as its close button or Alt+F4 asks
        }
        askedDuring = std::max(askedDuring, shell.messages.size());
        shownDuring = shownDuring && main->isVisible() && main->isLoaded();
        return false;
    });
    ASSERT_TRUE(closed);
    EXPECT_EQ(askedDuring, 0u) << "no question while the run works";
    EXPECT_TRUE(shownDuring);
    QApplication::processEvents();
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("save"), std::string::npos) << shell.messages[0];
    EXPECT_TRUE(main->isVisible());
    EXPECT_TRUE(main->isLoaded());
    expectResultsOfAPlainRun();
}
