// The report viewer: an HTML report opens in it with the page's title as its caption, it opens
// only after a successful write, it keeps its address between shows, it fills its window, and its
// contents links reach their sections.

#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "report/frame/report.h"
#include "report/frame/viewer.h"
#include "report/frame/windows/frmbrowser.h"
#include "report/frame/windows/report_windows.h"
#include "report_test_support.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

namespace vantrel {
namespace {

std::vector<const platform::DialogRequest*> windowsShown(const testsupport::Responder& person) {
    std::vector<const platform::DialogRequest*> shown;
    for (const auto& r : person.asked())
        if (r.kind == platform::DialogKind::ModalWindow)
            shown.push_back(&r);
    return shown;
}

TEST(ReportViewer, ShowsTheReportWithThePageTitleAsCaption) {
    installReportViewer();
    reporttest::FixedReportDate date;
    testsupport::Responder person;
    std::string caption;
    person.answerModal([&](QWidget& window) {
        auto& viewer = dynamic_cast<frmBrowser&>(window);
        caption = viewer.windowTitle().toStdString();
        EXPECT_TRUE(viewer.isMaximized() || viewer.windowState() & Qt::WindowMaximized);
        viewer.resize(900, 700);
        QApplication::processEvents();
        // The browser fills the window.
        EXPECT_EQ(viewer.brwWebBrowser->geometry(), viewer.rect());
        // The capacity tables, to look at.
        emit viewer.brwWebBrowser->view()->anchorClicked(QUrl("#ULT INTERACTION RATIOS"));
        QApplication::processEvents();
        viewer.grab().save(
            QString::fromStdString((testsupport::testOutputDir() / "frmBrowser.png").string()));
    });
    auto main = std::make_shared<grendolt::Main>();
    grendolt::fixtures::fourAnchorPedestal(*main);
    float shearArea = 0;
    float tensileArea = 0;
    main->Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    clsReport report;
    report.setPier(main);
    report.setDesignCode("ACI 318 - 2008");
    report.AllowableInteractionRatio = 1.2f;
    report.ProjectName = "Viewer check";
    report.Version = "4.3.0";
    report.ShearGroupArea = shearArea;
    report.TensileGroupArea = tensileArea;
    // The plan picture the sketch page leaves beside the report.
    QImage plan(240, 160, QImage::Format_RGB32);
    plan.fill(Qt::white);
    {
        QPainter painter(&plan);
        painter.drawRect(20, 20, 200, 120);
        for (const auto& [x, y] : {std::pair{60, 50}, {180, 50}, {60, 110}, {180, 110}})
            painter.drawEllipse(QPoint(x, y), 6, 6);
    }
    ASSERT_TRUE(plan.save(QString::fromStdString(planPicturePath()), "BMP"));
    report.SavePath = htmlReportPath();
    report.GenerateReport(cvReportType::enHTMLReport);
    const auto shown = windowsShown(person);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(caption, "Corvalin Kelvarin Report");
    EXPECT_EQ(reportViewer().StartingAddress(), htmlReportPath());
}

TEST(ReportViewer, NoViewerAfterAFailedWrite) {
    installReportViewer();
    testsupport::Responder person;
    person.answer(platform::MsgResult::OK);
    clsReport report;
    report.setPier(std::make_shared<grendolt::Main>());
    report.SavePath = (testsupport::testHome() / "no such folder" / "Kelvarin Report.htm").string();
    report.GenerateReport(cvReportType::enHTMLReport);
    EXPECT_TRUE(windowsShown(person).empty());
    ASSERT_EQ(person.messages().size(), 1u);
    EXPECT_EQ(person.messages()[0], "There was an error writing the report to a text file.");
    EXPECT_EQ(reportViewer().StartingAddress(), "");
}

TEST(ReportViewer, WithoutAnAddressItStaysBlankAndItsTimerIdle) {
    frmBrowser viewer("");
    EXPECT_FALSE(viewer.timTimer->isActive());
    EXPECT_EQ(viewer.windowTitle(), "");
    EXPECT_EQ(viewer.brwWebBrowser->LocationURL(), "");
}

TEST(ReportViewer, ALoadedPageStopsTheTimerOnItsFirstTick) {
    const auto path = testsupport::testHome() / "Kelvarin Report.htm";
    std::ofstream(path) << "<HTML><HEAD><TITLE>Corvalin Kelvarin Report</TITLE></HEAD></HTML>";
    frmBrowser viewer(path.string());
    EXPECT_TRUE(viewer.timTimer->isActive());
    viewer.timTimer_Timer();
    EXPECT_FALSE(viewer.timTimer->isActive());
    EXPECT_EQ(viewer.windowTitle(), "Corvalin Kelvarin Report");
}

TEST(ReportViewer, KeepsItsAddressAndLoadsAgainOnTheNextShow) {
    installReportViewer();
    testsupport::Responder person;
    const auto path = testsupport::testHome() / "Kelvarin Report.htm";
    std::ofstream(path) << "<HTML><HEAD><TITLE>First</TITLE></HEAD></HTML>";
    reportViewer().setStartingAddress(path.string());
    std::vector<std::string> captions;
    auto keepCaption = [&](QWidget& w) { captions.push_back(w.windowTitle().toStdString()); };
    person.answerModal(keepCaption);
    reportViewer().showModal();
    std::ofstream(path) << "<HTML><HEAD><TITLE>Second</TITLE></HEAD></HTML>";
    person.answerModal(keepCaption);
    reportViewer().showModal();
    EXPECT_EQ(captions, (std::vector<std::string>{"First", "Second"}));
}

TEST(ReportViewer, ContentsLinksScrollToTheirSections) {
    installReportViewer();
    testsupport::Responder person;
    reporttest::FixedReportDate date;
    auto main = std::make_shared<grendolt::Main>();
    for (std::int32_t id = 1; id <= 40; ++id)
        main->UltimateLoads()->Add(id, -1.0f * id, 0, 0, 0, 0, "Combination");
    person.answerModal([&](QWidget& window) {
        auto& viewer = dynamic_cast<frmBrowser&>(window);
        viewer.resize(800, 400);
        QApplication::processEvents();
        QTextBrowser* view = viewer.brwWebBrowser->view();
        const int top = view->verticalScrollBar()->value();
        emit view->anchorClicked(QUrl("#PLAN VIEW LINK THAT DOES NOT EXIST"));
        EXPECT_EQ(view->verticalScrollBar()->value(), top);
        emit view->anchorClicked(QUrl("#LAYOUT SKETCH"));
        QApplication::processEvents();
        EXPECT_GT(view->verticalScrollBar()->value(), top);
        EXPECT_EQ(viewer.brwWebBrowser->LocationURL(), htmlReportPath());
        emit view->anchorClicked(QUrl("#top"));
        QApplication::processEvents();
        EXPECT_EQ(view->verticalScrollBar()->value(), 0);
    });
    clsReport report;
    report.setPier(main);
    report.SavePath = htmlReportPath();
    report.GenerateReport(cvReportType::enHTMLReport);
    EXPECT_EQ(windowsShown(person).size(), 1u);
}

} // namespace
} // namespace vantrel

namespace vantrel {
namespace {

// After the layout dialog the viewer stays open beside the program; it goes with the program.
TEST(ReportViewer, ModelessViewerStaysOpenUntilTheProgramEnds) {
    installReportViewer();
    const auto path = testsupport::testHome() / "Kelvarin Report.htm";
    std::ofstream(path) << "<HTML><HEAD><TITLE>Corvalin Kelvarin Report</TITLE></HEAD></HTML>";
    reportViewer().setStartingAddress(path.string());
    reportViewer().showModeless();
    QApplication::processEvents();
    const auto windows = QApplication::topLevelWidgets();
    const auto open = std::find_if(windows.begin(), windows.end(), [](QWidget* w) {
        return dynamic_cast<frmBrowser*>(w) && w->isVisible();
    });
    ASSERT_NE(open, windows.end());
    EXPECT_EQ((*open)->windowTitle(), "Corvalin Kelvarin Report");
}

} // namespace
} // namespace vantrel
