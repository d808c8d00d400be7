// The report viewer: an HTML report opens in it with the page's title as its caption, drawn as a
// web browser draws it (header rows white on navy, each section after the one before, not inside
// its last cell); it opens only after a successful write, it keeps its address between shows, it
// is one window kept between showings (each opened maximised without a caption until its page
// comes), a page's script does not run in it, it fills its window, and its contents links reach
// their sections.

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
#include "tests/support/web_page.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>
#include <tuple>

namespace vantrel {
namespace {

std::vector<const platform::DialogRequest*> windowsShown(const testsupport::Responder& person) {
    std::vector<const platform::DialogRequest*> shown;
    for (const auto& r : person.asked())
        if (r.kind == platform::DialogKind::ModalWindow)
            shown.push_back(&r);
    return shown;
}

// How much of a picture's area is near a colour (each channel within 40 of it).
double shareNear(const QImage& picture, QColor colour) {
    int near = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            if (std::abs(c.red() - colour.red()) <= 40 &&
                std::abs(c.green() - colour.green()) <= 40 &&
                std::abs(c.blue() - colour.blue()) <= 40)
                ++near;
        }
    return picture.isNull() ? 0 : double(near) / (picture.width() * picture.height());
}

TEST(ReportViewer, ShowsTheReportWithThePageTitleAsCaption) {
    installReportViewer();
    reporttest::FixedReportDate date;
    testsupport::Responder person;
    std::string caption;
    QElapsedTimer sinceReport;
    person.answerModal([&](QWidget& window) {
        auto& viewer = dynamic_cast<frmBrowser&>(window);
        EXPECT_TRUE(viewer.isMaximized() || viewer.windowState() & Qt::WindowMaximized);
        viewer.resize(900, 700);
        ASSERT_TRUE(testsupport::waitForPage(*viewer.brwWebBrowser));
        std::cout << "The viewer showed the report " << sinceReport.elapsed()
                  << " ms after the report was asked for\n";
        caption = viewer.windowTitle().toStdString();
        // The browser fills the window.
        EXPECT_EQ(viewer.brwWebBrowser->geometry(), viewer.rect());
        // Each section, its "Back to Top" link and the plan picture stand in the page itself,
        // never inside the last cell of the table before them.
        EXPECT_EQ(testsupport::runScript(*viewer.brwWebBrowser,
                                         "Array.from(document.querySelectorAll('h4, h6, img'))"
                                         ".filter(function (e) { return e.closest('td, th'); })"
                                         ".length")
                      .toInt(),
                  0);
        EXPECT_GT(
            testsupport::runScript(*viewer.brwWebBrowser, "document.querySelectorAll('h6').length")
                .toInt(),
            3);
        // The capacity tables, to look at: the contents link to the interaction ratios.
        ASSERT_TRUE(viewer.brwWebBrowser->Navigate("#ULT INTERACTION RATIOS"));
        ASSERT_TRUE(
            testsupport::waitForScroll(*viewer.brwWebBrowser, [](double y) { return y > 0; }));
        QTest::qWait(200); // the scrolled page drawn
        const QImage shown = viewer.grab().toImage();
        shown.save(QString::fromStdString(
            (testsupport::testOutputDir() / "frmReportViewer-html.png").string()));
        // A table title's header row: white text on navy (a text-only viewer drew it black).
        const QRect title = testsupport::elementRect(*viewer.brwWebBrowser, "h3");
        ASSERT_FALSE(title.isEmpty());
        const QImage header =
            shown.copy(title.adjusted(1, 1, -1, -1).translated(viewer.brwWebBrowser->pos()));
        EXPECT_GT(shareNear(header, QColor(0, 0, 128)), 0.5);
        EXPECT_GT(shareNear(header, Qt::white), 0.02);
        EXPECT_EQ(shareNear(header, Qt::black), 0);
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
    sinceReport.start();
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
    EXPECT_EQ(person.messages()[0],
              "There was an error writing the report to a text file. The file " + report.SavePath +
                  " could not be written (No such file or directory).");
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
    viewer.timTimer_Timer(); // the page is not in yet
    EXPECT_EQ(viewer.windowTitle(), "Working...");
    EXPECT_TRUE(viewer.timTimer->isActive());
    ASSERT_TRUE(testsupport::waitForPage(*viewer.brwWebBrowser));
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
    auto keepCaption = [&](QWidget& w) {
        ASSERT_TRUE(testsupport::waitForPage(*dynamic_cast<frmBrowser&>(w).brwWebBrowser));
        captions.push_back(w.windowTitle().toStdString());
    };
    person.answerModal(keepCaption);
    reportViewer().showModal();
    std::ofstream(path) << "<HTML><HEAD><TITLE>Second</TITLE></HEAD></HTML>";
    person.answerModal(keepCaption);
    reportViewer().showModal();
    EXPECT_EQ(captions, (std::vector<std::string>{"First", "Second"}));
}

// One window serves every showing: closed, it is kept, and the next showing loads it again on the
// address then current, maximised and without a caption until its page is in. The page's script
// (which would rename the page) does not run.
TEST(ReportViewer, OneWindowKeptBetweenShowingsEachOpenedMaximisedWithoutACaption) {
    installReportViewer();
    testsupport::Responder person;
    const auto first = testsupport::testHome() / "First Report.htm";
    const auto second = testsupport::testHome() / "Second Report.htm";
    // Each report's page in a colour of its own, to tell on the screen which one is shown.
    for (const auto& [path, title, colour] :
         {std::tuple{first, "First", "#ff0000"}, {second, "Second", "#0000ff"}})
        std::ofstream(path) << "<HTML><HEAD><TITLE>" << title << "</TITLE></HEAD><BODY"
                            << " style=\"background:" << colour << "\">"
                            << "<SCRIPT>document.title = 'ran';</SCRIPT></BODY></HTML>";
    struct Showing {
        QPointer<QWidget> window; // still there after a later showing when it is kept
        bool maximised = false;
        std::string captionAtFirst;
        bool firstReportOnShowing = false; // the first report's colour on the screen
        bool ownReportWhenIn = false;
        std::string caption;
    };
    // Whether the window shows mostly the colour (red, or else blue).
    auto shows = [](QWidget& w, bool red) {
        const QImage shown = w.grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QRgb pixel = shown.pixel(shown.width() / 2, shown.height() / 2);
        return red ? qRed(pixel) > 200 && qBlue(pixel) < 60 : qBlue(pixel) > 200 && qRed(pixel) < 60;
    };
    std::vector<Showing> showings;
    auto look = [&](QWidget& w) {
        Showing s;
        s.window = &w;
        s.maximised = w.windowState() & Qt::WindowMaximized;
        s.captionAtFirst = w.windowTitle().toStdString();
        s.firstReportOnShowing = shows(w, true);
        ASSERT_TRUE(testsupport::waitForPage(*dynamic_cast<frmBrowser&>(w).brwWebBrowser));
        QTest::qWait(50); // the timer's next tick names the window
        s.caption = w.windowTitle().toStdString();
        s.ownReportWhenIn = QTest::qWaitFor([&] { return shows(w, showings.empty()); }, 20000);
        showings.push_back(s);
        w.showNormal(); // the person restores the window before closing it
    };
    reportViewer().setStartingAddress(first.string());
    person.answerModal(look);
    reportViewer().showModal();
    reportViewer().setStartingAddress(second.string());
    person.answerModal(look);
    reportViewer().showModal();
    ASSERT_EQ(showings.size(), 2u);
    EXPECT_TRUE(showings[0].window);
    EXPECT_EQ(showings[1].window, showings[0].window);
    for (const Showing& s : showings) {
        EXPECT_TRUE(s.maximised);
        EXPECT_EQ(s.captionAtFirst, "");
    }
    EXPECT_EQ(showings[0].caption, "First");
    EXPECT_EQ(showings[1].caption, "Second");
    // The second report's viewer shows the first report at no moment, and its own once it is in.
    EXPECT_FALSE(showings[1].firstReportOnShowing);
    EXPECT_TRUE(showings[0].ownReportWhenIn);
    EXPECT_TRUE(showings[1].ownReportWhenIn);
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
        platform::Browser& browser = *viewer.brwWebBrowser;
        ASSERT_TRUE(testsupport::waitForPage(browser));
        EXPECT_EQ(testsupport::pageScrollY(browser), 0);
        ASSERT_TRUE(browser.Navigate("#PLAN VIEW LINK THAT DOES NOT EXIST"));
        QTest::qWait(300);
        EXPECT_EQ(testsupport::pageScrollY(browser), 0);
        // The person clicks the contents entry.
        EXPECT_TRUE(testsupport::runScript(
                        browser,
                        "(function () { var a = document.querySelector("
                        "'a[href=\"#LAYOUT SKETCH\"]'); if (a) a.click(); return !!a; })()")
                        .toBool());
        EXPECT_TRUE(testsupport::waitForScroll(browser, [](double y) { return y > 0; }));
        EXPECT_EQ(browser.LocationURL(), htmlReportPath());
        // Then "Back to Top".
        EXPECT_TRUE(testsupport::runScript(
                        browser, "(function () { var a = document.querySelector("
                                 "'a[href=\"#top\"]'); if (a) a.click(); return !!a; })()")
                        .toBool());
        EXPECT_TRUE(testsupport::waitForScroll(browser, [](double y) { return y == 0; }));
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
    ASSERT_TRUE(testsupport::waitForPage(*dynamic_cast<frmBrowser*>(*open)->brwWebBrowser));
    EXPECT_EQ((*open)->windowTitle(), "Corvalin Kelvarin Report");
}

} // namespace
} // namespace vantrel
