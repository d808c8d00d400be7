// The result pages, the failure-mode panes, the plan sketch and the explorer's marks show the last
// completed run of the project on screen, or plainly none: after File > Open of another project,
// after a run that failed, after a run started from an input page, and after the recommendation
// pages drew their plans in the upper pane; the reports of a reopened project whose sketch page
// was never shown. Everything is done as a person does it: the menu, the Run button and the
// explorer.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/run_results.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/node_marks.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "platform/workbook/workbook.h"
#include "qt_application.h"
#include "recording_viewer.h"
#include "report/frame/report.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/result_page_texts.h"
#include "tests/fixtures/sketch_fixtures.h"
#include "window_picture.h"
#include "window_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QTest>

#include <filesystem>
#include <map>

using namespace kelvarin::shell;
using kelvarin::programState;
using kelvarin::projectData;
namespace fs = std::filesystem;

namespace {

using resultfixtures::resultNodes;
using resultfixtures::ShownPage;

// Counts the times a window is hidden: a page unloaded and loaded again is hidden once between.
class HideCounter : public QObject {
public:
    int hides = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Hide)
            ++hides;
        return QObject::eventFilter(watched, event);
    }
};

class ProjectResults : public shelltest::MainWindowTest {
protected:
    static std::shared_ptr<kelvarin::PageWindow> page(PageKind kind) {
        return pageOf(kind, "AD 1");
    }

    // A design that passes: the 2 x 2 grid of the result fixtures under one light combination.
    static resultfixtures::Connection passing() { return resultfixtures::castInGrid(); }
    // Another member and other combinations, which fail once run.
    static resultfixtures::Connection failing() {
        auto c = resultfixtures::castInGrid();
        c.width = c.length = 30;
        c.combinations = {{"Uplift B", -250, 5}, {"Sway B", -150, 40, 10}};
        return c;
    }

    // Saves the connection as a project file in the test's home; returns its path.
    static std::string saveProject(const resultfixtures::Connection& c, const std::string& name) {
        resultfixtures::writeAppliedProject(c);
        const std::string path = (testsupport::testHome() / name).string();
        EXPECT_EQ(kelvarin::SaveFile(path, 0), 0);
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        programState().ProjectChanged = 0;
        return path;
    }

    // File > Open of the project, with nothing unsaved to ask about.
    void open(const std::string& path) {
        programState().ProjectChanged = 0;
        shell.prompts.answerFile(path);
        main->mnuFileOpen->click();
        ASSERT_EQ(programState().CurrentProjectPath, path);
    }

    // Every text each result node's pages show, selected one after the other in the explorer,
    // each page's picture saved under the state's name.
    std::map<std::string, std::vector<std::string>> resultTexts(const std::string& state) {
        return resultfixtures::resultPageTexts(explorer(), [&](QWidget& window,
                                                               const ShownPage& shown) {
            EXPECT_TRUE(testsupport::saveWindowPicture(window, shown.name + ("-" + state) + ".png"))
                << shown.name << " " << state << " " << window.size().width();
        });
    }

    // What the person was told, for a failure's message.
    std::string told() const {
        std::string text;
        for (const auto& message : shell.messages)
            text += message + "\n";
        return text;
    }

    static bool anyVerdict(const std::vector<std::string>& texts) {
        return testsupport::anyTextHolds(texts, "Anchors OK") ||
               testsupport::anyTextHolds(texts, "Anchors fail") ||
               testsupport::anyTextHolds(texts, "No Good");
    }
};

} // namespace

TEST_F(ProjectResults, OpeningAnotherProjectShowsNoneOfTheResultsOfTheFirst) {
    const std::string first = saveProject(passing(), "first.kvN");
    const std::string second = saveProject(failing(), "second.kvN");

    // The second project as a fresh program shows it, never run.
    open(second);
    const auto neverRun = resultTexts("second-never-run");
    EXPECT_FALSE(anyVerdict(neverRun.at("Failure Mode")));

    open(first);
    pressRun();
    ASSERT_TRUE(kelvarin::design::lastRun().available()) << told();
    const auto firstRun = resultTexts("first-run");
    EXPECT_TRUE(testsupport::anyTextHolds(firstRun.at("Failure Mode"), "Anchors OK"));

    open(second);
    EXPECT_FALSE(kelvarin::design::lastRun().available());
    const auto afterOpen = resultTexts("second-after-first-run");
    for (const auto& [caption, kinds] : resultNodes()) {
        SCOPED_TRACE(caption);
        EXPECT_NE(firstRun.at(caption), neverRun.at(caption)) << "the first run shows results";
        EXPECT_EQ(afterOpen.at(caption), neverRun.at(caption));
    }
    EXPECT_FALSE(anyVerdict(afterOpen.at("Failure Mode")));
}

TEST_F(ProjectResults, NewAndCloseLeaveNoResultsBehind) {
    for (const char* command : {"New", "Close"}) {
        SCOPED_TRACE(command);
        resultfixtures::writeAppliedProject(passing());
        pressRun();
        ASSERT_TRUE(kelvarin::design::lastRun().available());
        programState().ProjectChanged = 0;
        (std::string(command) == "New" ? main->mnuFileNew : main->mnuFileClose)->click();
        const auto run = kelvarin::design::lastRun();
        EXPECT_FALSE(run.available());
        EXPECT_EQ(run.engine(), nullptr);
        EXPECT_TRUE(run.tensionRatios().empty());
        EXPECT_FALSE(run.anchorsOkInTension() || run.anchorsOkInShear());
        EXPECT_EQ(run.groupCapacity().GoverningTensionMode, "");
    }
}

TEST_F(ProjectResults, AFailedRunLeavesNothingOfTheRunBefore) {
    // Combined values beyond the range of 32-bit floats: the run refuses them.
    auto breakLoads = [] {
        projectData().Designs.Items[1].LoadCases[1].Axial = -3e38f;
        projectData().Designs.Items[1].UltimateCombs[1].Factors[1] = 2;
    };
    resultfixtures::writeAppliedProject(passing());
    breakLoads();
    const auto neverRun = resultTexts("unusable-loads-never-run");

    resultfixtures::writeAppliedProject(passing());
    pressRun();
    ASSERT_TRUE(kelvarin::design::lastRun().available());
    const auto goodRun = resultTexts("good-run");

    // The run fails while the tension page is on screen: the page shown again has nothing.
    breakLoads();
    node("Anchor Tension Capacity").setSelected(true);
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages.size(), 1u) << "the failed run is told once";
    EXPECT_FALSE(kelvarin::design::lastRun().available());
    EXPECT_EQ(testsupport::windowTexts(*page(PageKind::AnchorStrength)),
              neverRun.at("Anchor Tension Capacity"));
    const auto afterFailure = resultTexts("after-failed-run");
    for (const auto& [caption, kinds] : resultNodes()) {
        SCOPED_TRACE(caption);
        EXPECT_NE(goodRun.at(caption), neverRun.at(caption)) << "the good run shows results";
        EXPECT_EQ(afterFailure.at(caption), neverRun.at(caption));
    }
    for (const auto& [caption, kinds] : resultNodes())
        EXPECT_EQ(node(caption).Image(), pictureResultsOutOfDate) << caption;
}

TEST_F(ProjectResults, ARunFromAnInputPageLeavesEveryResultNodeCurrent) {
    const std::vector<std::string> resultCaptions = {
        "Results",      "Anchor Tension Capacity", "Anchor Shear Capacity", "Interaction Ratios",
        "Failure Mode", "Recommendations",         "Plan & Elev Sketch"};
    for (const char* inputPage :
         {"Project Information", "Member Geometry", "Anchor Layout", "Anchor Parameters"}) {
        SCOPED_TRACE(inputPage);
        resultfixtures::writeAppliedProject(passing());
        node(inputPage).setSelected(true);
        HideCounter tensionPage;
        page(PageKind::AnchorStrength)->installEventFilter(&tensionPage);
        pressRun();
        page(PageKind::AnchorStrength)->removeEventFilter(&tensionPage);
        ASSERT_TRUE(kelvarin::design::lastRun().current()) << told();
        for (const auto& caption : resultCaptions)
            EXPECT_EQ(node(caption).Image(), pictureResultsCurrent) << caption;
        EXPECT_TRUE(node("Anchor Tension Capacity").Selected());
        EXPECT_TRUE(node("Anchor Tension Capacity").Checked());
        // Filled once: never unloaded and shown again during the run.
        EXPECT_EQ(tensionPage.hides, 0);
        testsupport::saveWindowPicture(*DocumentForms().Item("AD 1"),
                                       std::string("frmDocument-run-from-") + inputPage + ".png");
    }
}

TEST_F(ProjectResults, FailureModeDrawsAlikeAfterTheRecommendationPages) {
    resultfixtures::writeAppliedProject(passing());
    pressRun();
    ASSERT_TRUE(kelvarin::design::lastRun().available());
    auto pictures = [&](const std::string& state) {
        // The concrete's speckles alike on both visits.
        sketchfixtures::InjectedRandom random{{0.5f}};
        node("Failure Mode").setSelected(true);
        QCoreApplication::processEvents();
        std::vector<QImage> images;
        for (const ShownPage& shown : resultNodes()[3].second) {
            auto pane = page(shown.kind);
            images.push_back(pane->grab().toImage());
            testsupport::saveWindowPicture(*pane, shown.name + ("-failure-mode-" + state) + ".png");
        }
        return images;
    };
    const auto first = pictures("first-visit");
    node("Tensile Capacity").setSelected(true);
    node("Shear Capacity").setSelected(true);
    const auto again = pictures("after-recommendations");
    ASSERT_EQ(first.size(), again.size());
    for (std::size_t i = 0; i < first.size(); ++i)
        EXPECT_TRUE(first[i] == again[i]) << "pane " << i;
}

TEST_F(ProjectResults, ReportsAfterARefusedRunAndAReopenNeedNoVisitOfTheSketchPage) {
    // The passing grid saved and opened; its sketch shown; the file opened again, its member made
    // 1 in wide with a refused Run, then opened once more (its change let go) and run: both
    // reports are made with the plan, though the sketch page of this document was never shown.
    const std::string path = saveProject(passing(), "studs.kvN");
    open(path);
    node("Plan & Elev Sketch").setSelected(true);
    QCoreApplication::processEvents();
    open(path);
    node("Member Geometry").setSelected(true);
    QCoreApplication::processEvents();
    auto member =
        std::dynamic_pointer_cast<kelvarin::input::frmPierInput>(page(PageKind::PierInput));
    ASSERT_TRUE(member && member->isLoaded());
    testsupport::typeThenTab(*member->cboPierDimX, "1");
    shell.messages.clear();
    pressRun();
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_NE(shell.messages.front().find("lies outside the member"), std::string::npos) << told();
    shell.prompts.answer(platform::MsgResult::No);
    shell.prompts.answerFile(path);
    main->mnuFileOpen->click();
    ASSERT_EQ(programState().CurrentProjectPath, path);
    pressRun();
    ASSERT_TRUE(kelvarin::design::lastRun().available()) << told();

    testsupport::installRecordingViewer();
    shell.messages.clear();
    main->mnuReports->arrayItem(1).click(); // HTML
    EXPECT_TRUE(shell.messages.empty()) << told();
    EXPECT_EQ(testsupport::RecordingViewer::modal + testsupport::RecordingViewer::modeless, 1);
    const QImage plan(QString::fromStdString(vantrel::planPicturePath()));
    ASSERT_FALSE(plan.isNull());
    // The sketch page's picture at its designed size: 174 + 1.25 x 250 = 486 by 606 pixels.
    EXPECT_EQ(plan.size(), QSize(486, 606));
    EXPECT_TRUE(testsupport::savePicture(plan, "frmSketch-unshown.png"));

    std::vector<fs::path> opened;
    platform::setWorkbookServices(
        {[&](const fs::path& saved) { opened.push_back(saved); }, {}, {}, false});
    main->mnuReports->arrayItem(0).click(); // Excel
    platform::setWorkbookServices({});
    EXPECT_TRUE(shell.messages.empty()) << told();
    EXPECT_EQ(opened.size(), 1u);
}
