// The Reports menu: before a run it only tells the person to run the project; after a run the HTML
// item writes the report from the run and the project and opens it in the viewer, the Custom item
// opens the layout dialog with the plan picture and the project path, whose report is made as
// chosen there, and the workbook items hand the person a saved workbook each.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/reports_command.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/prompts/prompts.h"
#include "platform/workbook/workbook.h"
#include "qt_application.h"
#include "report/frame/report.h"
#include "report/frame/windows/dlganchorreport.h"
#include "report/frame/windows/frmbrowser.h"
#include "report/frame/windows/report_windows.h"
#include "responder.h"
#include "tests/fixtures/result_fixtures.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QWidget>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

using namespace kelvarin::shell;
namespace fs = std::filesystem;

namespace {

class ReportsMenu : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        vantrel::installReportViewer();
        vantrel::installReportLayoutDialog();
        main = std::make_unique<frmMain>();
        main->Show();
        std::error_code ignored;
        fs::remove(vantrel::htmlReportPath(), ignored);
        fs::remove(vantrel::planPicturePath(), ignored);
    }
    void TearDown() override {
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
    }

    void clickHtml() { main->mnuReports->arrayItem(1).click(); }
    void clickCustom() { main->mnuReports->arrayItem(3).click(); }

    // A run of the cast-in fixture, with project texts and a saved project file.
    static void runProject() {
        auto connection = resultfixtures::castInGrid();
        ASSERT_TRUE(resultfixtures::run(connection));
        kelvarin::projectData().Designs.Items[1].Info.ProjectName = "Pier P-4";
        kelvarin::programState().CurrentProjectPath = "/projects/pier.cvk";
    }

    // Includes these sections in the layout dialog.
    static void include(vantrel::dlgAnchorReport& dialog, const std::vector<std::string>& texts) {
        platform::ListBox& available = *dialog.lstReport[0];
        available.clearSelection();
        for (int i = 0; i < available.ListCount(); ++i)
            for (const std::string& t : texts)
                if (available.List(i) == t)
                    available.setSelected(i, true);
        dialog.cmdMove[0]->click();
    }

    static std::string reportText(const std::string& path = vantrel::htmlReportPath()) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(ReportsMenu, BeforeARunOnlyAsksForOne) {
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    for (int item : {0, 1, 3, 4})
        main->mnuReports->arrayItem(item).click();
    EXPECT_EQ(person.messages(),
              std::vector<std::string>(4, "Please run the project to generate a report."));
    EXPECT_EQ(person.asked().size(), 4u); // no viewer, no other window
    EXPECT_FALSE(fs::exists(vantrel::htmlReportPath()));
    EXPECT_FALSE(fs::exists(vantrel::planPicturePath()));
}

TEST_F(ReportsMenu, HtmlAfterARunWritesTheReportAndShowsIt) {
    auto connection = resultfixtures::castInGrid();
    ASSERT_TRUE(resultfixtures::run(connection));
    auto& design = kelvarin::projectData().Designs.Items[1];
    design.Info.ProjectName = "Pier <P-4> & base";
    design.Info.Client = "Harbour Works";
    kelvarin::projectData().AnchorData.UnitSystem = 1; // metric: the captions stay English
    kelvarin::programState().CurrentProjectPath = "/projects/pier.cvk";

    testsupport::Responder person;
    person.acknowledgeMessages = true;
    std::string caption;
    person.answerModal([&](QWidget& viewer) { caption = viewer.windowTitle().toStdString(); });
    clickHtml();

    EXPECT_EQ(caption, "Corvalin Kelvarin Report");
    // Named after the project file, with its own plan picture beside it.
    const std::string report = htmlReportFor("/projects/pier.cvk");
    EXPECT_EQ(fs::path(report).filename(), "pier Report.htm");
    ASSERT_TRUE(fs::exists(report));
    EXPECT_TRUE(fs::exists(vantrel::planPicturePath()));
    const std::string html = reportText(report);
    EXPECT_NE(html.find("Pier &lt;P-4&gt; &amp; base"), std::string::npos);
    EXPECT_NE(html.find("Harbour Works"), std::string::npos);
    EXPECT_NE(html.find("ACI 318 - 2008"), std::string::npos);
    EXPECT_NE(html.find("(kip)"), std::string::npos);
    EXPECT_NE(html.find("4.3.0"), std::string::npos);
    const fs::path picture = fs::path(report).parent_path() / "pier Report Plan.bmp";
    EXPECT_NE(html.find("<IMG SRC = \"" + picture.string() + "\">"), std::string::npos);
    EXPECT_TRUE(fs::exists(picture));
}

TEST_F(ReportsMenu, EachProjectsHtmlReportKeepsItsOwnPlanPicture) {
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    struct Project {
        const char* path;
        float width; // member plan
        std::string report;
        QImage plan;
    };
    std::vector<Project> projects = {{"/projects/east pier.kvN", 24, {}, {}},
                                     {"/projects/west pier.kvN", 40, {}, {}}};
    for (Project& p : projects) {
        auto connection = resultfixtures::castInGrid();
        connection.width = connection.length = p.width;
        ASSERT_TRUE(resultfixtures::run(connection));
        kelvarin::programState().CurrentProjectPath = p.path;
        person.answerModal([](QWidget&) {});
        clickHtml();
        p.report = htmlReportFor(p.path);
        const fs::path picture = fs::path(p.report).parent_path() /
                                 (fs::path(p.path).stem().string() + " Report Plan.bmp");
        p.plan = QImage(QString::fromStdString(picture.string()));
        ASSERT_FALSE(p.plan.isNull()) << picture;
        EXPECT_NE(reportText(p.report).find("<IMG SRC = \"" + picture.string() + "\">"),
                  std::string::npos);
    }
    // The first report, opened again after the second was made, still shows its own member.
    const auto& first = projects[0];
    EXPECT_NE(first.report, projects[1].report);
    EXPECT_FALSE(first.plan == projects[1].plan) << "two members, two plans";
    const fs::path firstPicture =
        fs::path(first.report).parent_path() / "east pier Report Plan.bmp";
    EXPECT_TRUE(QImage(QString::fromStdString(firstPicture.string())) == first.plan);
    EXPECT_TRUE(person.messages().empty());
}

TEST_F(ReportsMenu, CustomMakesTheHtmlReportChosenInTheDialogBesideThePlan) {
    runProject();
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    person.answerModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<vantrel::dlgAnchorReport&>(window);
        EXPECT_EQ(dialog.ReportType, vantrel::cvReportType::enExcelReport);
        EXPECT_EQ(dialog.DesignCode, "ACI 318 - 2008");
        EXPECT_EQ(dialog.SavePath, vantrel::planPicturePath());
        EXPECT_EQ(dialog.DesignFilePath, "/projects/pier.cvk");
        EXPECT_EQ(dialog.lstReport[0]->ListCount(), 13);
        dialog.tbrReport->click("2");
        include(dialog, {"   Project Information", "   Factored Load Combinations"});
        dialog.OKButton->click();
    });
    clickCustom();

    ASSERT_TRUE(fs::exists(vantrel::htmlReportPath()));
    EXPECT_TRUE(fs::exists(vantrel::planPicturePath()));
    const std::string html = reportText();
    EXPECT_NE(html.find("Pier P-4"), std::string::npos);
    EXPECT_NE(html.find("ULTIMATE LOAD COMBINATIONS"), std::string::npos);
    EXPECT_EQ(html.find("PIER INFORMATION"), std::string::npos);
    // The viewer stays open beside the program.
    const auto windows = QApplication::topLevelWidgets();
    EXPECT_TRUE(std::any_of(windows.begin(), windows.end(), [](QWidget* w) {
        return dynamic_cast<vantrel::frmBrowser*>(w) && w->isVisible();
    }));
}

// The workbook writer is stood in for by one that keeps the paths it is handed.
TEST_F(ReportsMenu, CustomWorkbookGetsThePlanPictureAndTheProjectPathAndCancelMakesNothing) {
    runProject();
    struct Handed {
        int writers = 0;
        std::string filePath, designFilePath;
    } handed;
    struct KeepPaths : vantrel::IAnchorReport {
        Handed* handed = nullptr;
        bool GenerateReport() override {
            handed->filePath = FilePath;
            handed->designFilePath = DesignFilePath;
            return true;
        }
    };
    const auto before = vantrel::clsReport::writerFactory();
    vantrel::clsReport::writerFactory() = [&](vantrel::cvReportType) {
        ++handed.writers;
        auto writer = std::make_unique<KeepPaths>();
        writer->handed = &handed;
        return writer;
    };
    testsupport::Responder person;
    person.answerModal([](QWidget& window) {
        auto& dialog = dynamic_cast<vantrel::dlgAnchorReport&>(window);
        include(dialog, {"   Applied Loads"});
        dialog.OKButton->click();
    });
    clickCustom();
    EXPECT_EQ(handed.writers, 1);
    EXPECT_EQ(handed.filePath, vantrel::planPicturePath());
    EXPECT_TRUE(fs::exists(handed.filePath));
    EXPECT_EQ(handed.designFilePath, "/projects/pier.cvk");

    person.answerModal([](QWidget& window) {
        auto& dialog = dynamic_cast<vantrel::dlgAnchorReport&>(window);
        dialog.tbrReport->click("2");
        dialog.CancelButton->click();
    });
    clickCustom();
    vantrel::clsReport::writerFactory() = before;
    EXPECT_EQ(handed.writers, 1);
    EXPECT_FALSE(fs::exists(vantrel::htmlReportPath()));
    EXPECT_TRUE(person.messages().empty());
}

TEST_F(ReportsMenu, WorkbookReportsAfterARunAreSavedAndOpenedForThePerson) {
    std::vector<fs::path> opened;
    platform::setWorkbookServices(
        {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    testsupport::Responder person;
    person.acknowledgeMessages = true;

    main->mnuReports->arrayItem(0).click(); // Excel
    main->mnuReports->arrayItem(4).click(); // Summary
    main->tbrToolbar_ButtonClick("Print");  // the Excel report again
    main->mnuFilePrint->Click.raise();      // the hidden File > Print, as the toolbar reaches it
    platform::setWorkbookServices({});

    ASSERT_EQ(opened.size(), 4u);
    for (const auto& path : opened) {
        EXPECT_EQ(path.extension(), ".xlsx");
        EXPECT_TRUE(fs::exists(path)) << path;
    }
    EXPECT_TRUE(fs::exists(vantrel::planPicturePath()));
    EXPECT_TRUE(person.messages().empty());
}

TEST(ReportVersion, JoinsMajorMinorAndRevision) {
    EXPECT_EQ(reportVersion(), "4.3.0");
}
