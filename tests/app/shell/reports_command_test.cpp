// The Reports menu: before a run it only tells the person to run the project; after a run the HTML
// item writes the report from the run and the project (N/A where side-face blowout does not apply)
// and opens it in the viewer, each project's report with its plan picture in a folder of its own
// whatever its name's length, the Custom item opens the layout dialog with the plan picture and
// the project path, whose report is made as chosen there, and the workbook items hand the person a
// saved workbook each, saying where it is when no spreadsheet program opens it, at once or once
// the desktop's opener has failed; a report folder that cannot be made is named with the cause,
// and so is a report file that cannot be written, nothing cut off left behind; both reports print
// the psi c,P and the f'c the design used, with a line when f'c was limited, and N/A where the
// tension page does for pullout or bond; the workbook's plan picture and pages are the same
// whichever page is on the screen, and carries every anchor's coordinates of a layout larger than
// the key beside the plan holds; a workbook past row 32,767 holds every table whole and in
// order, the window answering to its hand-over; and a report shows its progress under the busy
// pointer with the main window answering, the first HTML report until the viewer shows it.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/design_run.h"
#include "app/input/sketch/frmsketch.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmrunprogress.h"
#include "app/shell/reports_command.h"
#include "fake_shell.h"
#include "file_size_limit.h"
#include "fresh_program.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "platform/grid/grid.h"
#include "platform/prompts/prompts.h"
#include "platform/shell/desktop.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_open.h"
#include "qt_application.h"
#include "recording_viewer.h"
#include "report/frame/html_text.h"
#include "report/frame/report.h"
#include "report/frame/windows/dlganchorreport.h"
#include "report/frame/windows/frmbrowser.h"
#include "report/frame/windows/report_windows.h"
#include "responder.h"
#include "tests/app/design/project_builder.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "testsupport.h"
#include "web_page.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QTest>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>

using namespace kelvarin::shell;
namespace fs = std::filesystem;

namespace {

class ReportsMenu : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        // The report's own viewer only where a test is about it: it starts the browser engine.
        testsupport::installRecordingViewer();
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

    // The plan picture each report prints, the workbook's (the Excel item) and the HTML page's,
    // the writers stood in for by one that keeps the picture it would print; the person is told
    // nothing.
    std::vector<std::pair<vantrel::cvReportType, QImage>> printedPlanPictures() {
        testsupport::Responder person;
        person.acknowledgeMessages = true;
        std::vector<std::pair<vantrel::cvReportType, QImage>> printed;
        struct KeepPicture : vantrel::IAnchorReport {
            std::vector<std::pair<vantrel::cvReportType, QImage>>* printed = nullptr;
            vantrel::cvReportType kind{};
            bool GenerateReport() override {
                const fs::path picture = kind == vantrel::cvReportType::enHTMLReport
                                             ? fs::path(FilePath).parent_path() / "KelvarinPlan.bmp"
                                             : fs::path(FilePath);
                printed->emplace_back(kind, QImage(QString::fromStdString(picture.string())));
                return false; // nothing for the viewer to show
            }
        };
        const auto before = vantrel::clsReport::writerFactory();
        vantrel::clsReport::writerFactory() = [&](vantrel::cvReportType kind) {
            auto writer = std::make_unique<KeepPicture>();
            writer->printed = &printed;
            writer->kind = kind;
            return writer;
        };
        main->mnuReports->arrayItem(0).click(); // Excel
        clickHtml();
        vantrel::clsReport::writerFactory() = before;
        EXPECT_TRUE(person.messages().empty());
        return printed;
    }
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

    // The workbook report of the last run, made through the menu and read back.
    xlsxtest::SavedSheet workbookReport() {
        std::vector<fs::path> opened;
        platform::setWorkbookServices(
            {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
        main->mnuReports->arrayItem(0).click();
        platform::setWorkbookServices({});
        if (opened.size() != 1u)
            throw std::runtime_error("no workbook");
        return xlsxtest::SavedSheet(opened.front());
    }

    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
};

// The cells of the value rows of an HTML table, from its title on: each row's texts in order.
std::vector<std::vector<std::string>> htmlRows(const std::string& html, const std::string& title) {
    std::vector<std::vector<std::string>> rows;
    std::istringstream lines(html.substr(html.find("<A NAME = \"" + title + "\">")));
    const std::regex cell(R"(^<TD[^>]*>(.*?) ?</TD>\r?$)");
    std::string line;
    bool inRow = false;
    while (std::getline(lines, line)) {
        if (!rows.empty() && line.rfind("</TABLE>", 0) == 0)
            break; // the end of the value rows (the title's own table comes before them)
        if (line.rfind("<TR BGCOLOR = White", 0) == 0) {
            rows.emplace_back();
            inRow = true;
        } else if (line.rfind("</TR>", 0) == 0) {
            inRow = false;
        } else if (std::smatch m; inRow && std::regex_match(line, m, cell)) {
            rows.back().push_back(m[1].str());
        }
    }
    return rows;
}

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

    vantrel::installReportViewer();
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    std::string caption;
    person.answerModal([&](QWidget& viewer) {
        ASSERT_TRUE(
            testsupport::waitForPage(*dynamic_cast<vantrel::frmBrowser&>(viewer).brwWebBrowser));
        caption = viewer.windowTitle().toStdString();
    });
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
    EXPECT_NE(html.find("4.3.1"), std::string::npos);
    const fs::path picture = fs::path(report).parent_path() / "pier Report Plan.bmp";
    EXPECT_NE(html.find("<IMG SRC = \"" + picture.string() + "\">"), std::string::npos);
    EXPECT_TRUE(fs::exists(picture));
    // No side-face blowout in this pedestal (ACI 318 D.5.4.1): N/A in the individual and the
    // group tables, as on the result pages; each anchor row and each combination row has one.
    std::size_t notApplicable = 0;
    for (auto at = html.find("<TD>N/A </TD>"); at != std::string::npos;
         at = html.find("<TD>N/A </TD>", at + 1))
        ++notApplicable;
    EXPECT_EQ(notApplicable, 4u + 2u) << "four anchors, two combinations";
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
    // Two projects, and a third of the first one's name in another folder.
    std::vector<Project> projects = {{"/projects/east pier.kvN", 24, {}, {}},
                                     {"/projects/west pier.kvN", 40, {}, {}},
                                     {"/elsewhere/east pier.kvN", 32, {}, {}}};
    for (Project& p : projects) {
        auto connection = resultfixtures::castInGrid();
        connection.width = connection.length = p.width;
        ASSERT_TRUE(resultfixtures::run(connection));
        kelvarin::programState().CurrentProjectPath = p.path;
        clickHtml();
        p.report = htmlReportFor(p.path);
        EXPECT_EQ(testsupport::RecordingViewer::address, p.report);
        EXPECT_EQ(fs::path(p.report).filename().string(),
                  fs::path(p.path).stem().string() + " Report.htm");
        const fs::path picture = fs::path(p.report).parent_path() /
                                 (fs::path(p.path).stem().string() + " Report Plan.bmp");
        p.plan = QImage(QString::fromStdString(picture.string()));
        ASSERT_FALSE(p.plan.isNull()) << picture;
        EXPECT_NE(reportText(p.report).find("<IMG SRC = \"" + picture.string() + "\">"),
                  std::string::npos);
    }
    // Each report, opened again after the others were made, still shows its own member.
    for (const Project& p : projects) {
        SCOPED_TRACE(p.path);
        const std::string width = platform::floatText(p.width);
        EXPECT_NE(reportText(p.report).find("<TD>Width (in.): </TD><TD>" + width + " </TD>"),
                  std::string::npos);
        const fs::path picture = fs::path(p.report).parent_path() /
                                 (fs::path(p.path).stem().string() + " Report Plan.bmp");
        EXPECT_TRUE(QImage(QString::fromStdString(picture.string())) == p.plan);
        for (const Project& other : projects)
            if (&other != &p) {
                EXPECT_NE(p.report, other.report);
                EXPECT_FALSE(p.plan == other.plan) << "two members, two plans";
            }
    }
    EXPECT_TRUE(person.messages().empty());
}

TEST_F(ReportsMenu, AProjectOfALongNameGetsItsReportWithItsPlanPicture) {
    // Names as long as a file name allows, one cut inside a two-byte character: the report and
    // its picture each fit the 255 bytes a file name may take.
    const std::string names[] = {
        std::string(240, 'p'), std::string(237, 'q') + "\u00e9\u00e9\u00e9", std::string(246, 'r')};
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    for (const std::string& name : names) {
        SCOPED_TRACE(name.size());
        const fs::path project = testsupport::testHome() / "projects" / (name + ".kvn");
        kelvarin::programState().CurrentProjectPath = project.string();
        testsupport::Responder person;
        person.acknowledgeMessages = true;
        clickHtml();
        EXPECT_TRUE(person.messages().empty());
        const fs::path report = htmlReportFor(project.string());
        ASSERT_TRUE(fs::exists(report)) << report;
        const std::string file = report.filename().string();
        EXPECT_LE(file.size() + 5, 255u) << "room for the picture's name";
        EXPECT_EQ(file.rfind(name.substr(0, 200), 0), 0u) << "named after the project";
        EXPECT_TRUE(platform::isValidUtf8(file));
        const fs::path picture = report.parent_path() / (report.stem().string() + " Plan.bmp");
        EXPECT_FALSE(QImage(QString::fromStdString(picture.string())).isNull()) << picture;
        EXPECT_NE(reportText(report.string()).find("<IMG SRC = \"" + picture.string() + "\">"),
                  std::string::npos);
    }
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
    // The viewer opens beside the program on the report.
    EXPECT_EQ(testsupport::RecordingViewer::modeless, 1);
    EXPECT_EQ(testsupport::RecordingViewer::modal, 0);
    EXPECT_EQ(testsupport::RecordingViewer::address, vantrel::htmlReportPath());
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

// The desktop of a machine with no program for .xlsx files: Qt's desktop services refuse the file
// at once, or the desktop's opener takes it and then fails ("false" stands for xdg-open, which
// ends with status 3 or 4 when it finds no program). Either way the person is told, once, under
// which name the workbook was saved in the data folder.
TEST_F(ReportsMenu, WithoutASpreadsheetProgramThePersonIsToldWhereTheWorkbookIs) {
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    for (const bool openerFails : {false, true}) {
        SCOPED_TRACE(openerFails ? "the opener fails" : "refused at once");
        std::vector<fs::path> handed;
        platform::desktopOpener() = "false";
        platform::setWorkbookServices({});
        platform::installDesktopWorkbookOpener(
            [&](const fs::path& path, std::function<void()> notOpened) {
                handed.push_back(path);
                if (!openerFails)
                    return platform::DesktopOpening::NoProgram;
                const QUrl file = QUrl::fromLocalFile(QString::fromStdString(path.string()));
                return platform::handToDesktop(file, std::move(notOpened))
                           ? platform::DesktopOpening::Opened
                           : platform::DesktopOpening::NoProgram;
            });
        testsupport::Responder person;
        person.acknowledgeMessages = true;
        main->mnuReports->arrayItem(0).click(); // Excel
        ASSERT_TRUE(QTest::qWaitFor([&] { return !person.messages().empty(); }, 20000));
        QTest::qWait(50); // and no second message
        platform::setWorkbookServices({});
        platform::desktopOpener() = "xdg-open";

        ASSERT_EQ(handed.size(), 1u);
        EXPECT_TRUE(fs::exists(handed.front())) << handed.front();
        EXPECT_EQ(handed.front().parent_path(), platform::userDataFolder()); // the data folder
        EXPECT_EQ(person.messages(),
                  std::vector<std::string>{"No spreadsheet program could be started to open the "
                                           "workbook. It was saved as:\n" +
                                           handed.front().string()});
    }
}

// One program session a connection.
struct PsiCPCase {
    const char* name;
    resultfixtures::Connection connection;
    const char* psiCP; // the HTML report's text; the workbook's is its value
    double psiValue;
    const char* fcUsed;
    std::string fcLine;
};

void PrintTo(const PsiCPCase& c, std::ostream* out) {
    *out << c.name;
}

std::vector<PsiCPCase> psiCPCases() {
    auto castInUncracked = resultfixtures::ductileAnchor();
    castInUncracked.concreteCondition = 1;
    auto mechanical9000 = resultfixtures::mechanical();
    mechanical9000.fc = 9000;
    auto castIn12000 = resultfixtures::castInGrid();
    castIn12000.fc = 12000;
    return {
        {"PublishedExpansionAnchor", resultfixtures::uncrackedExpansionAnchor(), "1.00", 1.0,
         "2500", ""},
        {"CastInUncracked", castInUncracked, "1.40", 1.4, "4000", ""},
        {"PostInstalledAt9000Psi", mechanical9000, "1.00", 1.0, "8000",
         "f'c limited to 8000 psi by ACI 318 D.3.5 (9000 psi entered)"},
        {"CastInAt12000Psi", castIn12000, "1.00", 1.0, "10000",
         "f'c limited to 10000 psi by ACI 318 D.3.5 (12000 psi entered)"},
    };
}

class ReportsPsiCP : public ReportsMenu, public ::testing::WithParamInterface<PsiCPCase> {};

TEST_P(ReportsPsiCP, BothReportsPrintThePsiCPAndTheConcreteStrengthUsed) {
    const PsiCPCase& c = GetParam();
    ASSERT_TRUE(resultfixtures::run(c.connection))
        << (shell.messages.empty() ? "" : shell.messages.front());
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    clickHtml();
    const std::string html = reportText();
    EXPECT_NE(html.find("Pullout Cracking Factor &psi;c,P: </TD><TD>" + std::string(c.psiCP)),
              std::string::npos);
    EXPECT_NE(html.find("Compressive Strength (psi): </TD><TD>" + std::string(c.fcUsed) + " "),
              std::string::npos);
    EXPECT_EQ(html.find("limited to") != std::string::npos, !c.fcLine.empty());
    if (!c.fcLine.empty()) {
        EXPECT_NE(html.find(vantrel::htmlText(c.fcLine)), std::string::npos);
    }

    std::vector<fs::path> opened;
    platform::setWorkbookServices(
        {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
    main->mnuReports->arrayItem(0).click(); // Excel
    platform::setWorkbookServices({});
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet sheet(opened.front());
    EXPECT_EQ(sheet.text("D17"), c.fcUsed);
    EXPECT_EQ(sheet.text("A19"), c.fcLine);
    // The psi c,P line of the group's pullout basis: its label in C, its value in G.
    const std::string psiCPLabel = "\u03A8c,P"; // the Greek capital psi of the report's font
    std::string psiCP;
    for (int row = 1; row < 1000 && psiCP.empty(); ++row)
        if (sheet.text("C" + std::to_string(row)) == psiCPLabel)
            psiCP = sheet.text("G" + std::to_string(row));
    ASSERT_FALSE(psiCP.empty());
    EXPECT_NEAR(std::stod(psiCP), c.psiValue, 1e-6) << psiCP;
}

INSTANTIATE_TEST_SUITE_P(ReportsMenu, ReportsPsiCP, ::testing::ValuesIn(psiCPCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Both reports carry the sketch page's plan picture at the page's designed size (the workbook kinds
// are handed it, the HTML page shows the one saved beside it): its anchor label gives the embedment
// the run used, each anchor's 7 in, not the layout page's default of 4 in. The writers are stood in
// for by one that keeps the picture it would print.
TEST_F(ReportsMenu, BothReportsPlanPictureGivesTheEmbedmentTheRunUsed) {
    auto connection = resultfixtures::castInGrid();
    connection.embedment = 7;
    resultfixtures::writeProject(connection);
    auto& a = kelvarin::projectData().AnchorData;
    a.UseDefaultEmbedment = 0;
    for (std::size_t i = 1; i <= 4; ++i)
        a.Anchors[i].DefaultEmbedment = 4;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    const auto printed = printedPlanPictures();
    ASSERT_EQ(printed.size(), 2u);

    // The sketch page at its designed size, as the report draws it.
    auto page = std::make_unique<kelvarin::input::frmSketch>(kelvarin::projectData());
    page->Load();
    platform::Label& label = *page->lblEmbedment;
    EXPECT_EQ(label.Caption(), "3/4 in anchor\nF1554 Gr. 36 Type\nwith 7 in embedment depth");
    // The label as the picture shows it, against the label drawn with each embedment.
    const QRect area = label.geometry().translated(0, -platform::twipsToPixels(page->Top()));
    const QImage with7 = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    label.setCaption("3/4 in anchor\nF1554 Gr. 36 Type\nwith 4 in embedment depth");
    const QImage with4 = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(with7 == with4);
    for (const auto& [kind, picture] : printed) {
        SCOPED_TRACE(static_cast<int>(kind));
        ASSERT_FALSE(picture.isNull());
        const QImage shown = picture.copy(area).convertToFormat(QImage::Format_RGB32);
        EXPECT_TRUE(shown == with7);
    }
    EXPECT_TRUE(testsupport::savePicture(printed[0].second, "frmSketch-report-plan-hef7.png"));
}

// Forty bolts of the person's own, 8 in. apart in five rows of eight in a 96 x 96 x 24 footing:
// more than the key beside the plan holds. Both reports print the sketch page's picture drawn for
// a report, the coordinates the key has no room for continued under the page.
TEST_F(ReportsMenu, BothReportsPlanPictureListsEveryAnchorOfALargeLayout) {
    std::vector<designtest::AnchorSpec> at;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 8; ++column)
            at.push_back({-28.0f + 8 * column, 16.0f - 8 * row});
    designtest::newCastInProject(at);
    auto& p = kelvarin::projectData();
    p.MemberData.MemberType = "Footing";
    p.AnchorData.Concrete.Width = p.AnchorData.Concrete.Length = 96;
    p.AnchorData.Concrete.Height = 24;
    designtest::addLoads(-10, 2);
    ASSERT_TRUE(kelvarin::design::RunDesign());
    const auto printed = printedPlanPictures();
    ASSERT_EQ(printed.size(), 2u);

    auto page = std::make_unique<kelvarin::input::frmSketch>(kelvarin::projectData());
    page->Load();
    const QImage drawn = page->CaptureReportImage();
    const platform::DrawingSurface* continued = page->AnchorKeyContinued();
    ASSERT_NE(continued, nullptr);
    // The page's 606 pixels, then the rows under it.
    EXPECT_EQ(drawn.height(), 606 + continued->clientSize().height());
    for (const auto& [kind, picture] : printed) {
        SCOPED_TRACE(static_cast<int>(kind));
        EXPECT_TRUE(picture == drawn.convertToFormat(picture.format()));
    }
    EXPECT_TRUE(testsupport::savePicture(printed[1].second, "frmSketch-report-forty-anchors.png"));
}

// A 4 x 3 grid of headed studs run with the Run button, which shows Anchor Tension Capacity; the
// workbook report made, then made again with "Plan & Elev Sketch" on the screen, its pane larger
// than the page's designed size: both carry the same plan picture, the page's at its designed size
// (486 x 606 pixels: 174 + 1.25 x 250 wide, 606 high), placed alike, and print on the same pages.
// Before, the second took the page as the pane showed it, 674 x 870, and gained a page.
TEST_F(ReportsMenu, WorkbookPlanAndPagesAreTheSameWhicheverPageIsShown) {
    resultfixtures::Connection c = resultfixtures::castInGrid();
    c.alongX = 4;
    c.alongZ = 3;
    c.width = c.length = 48;
    c.combinations = {{"1.2D + 1.6L", -10, 2}};
    resultfixtures::writeAppliedProject(c);
    for (std::size_t i = 1; i <= 12; ++i)
        kelvarin::projectData().AnchorData.AnchorProps[i].AnchorKind = "Headed Stud";
    main->resize(1600, 1400);
    ASSERT_TRUE(testsupport::activateWindow(*main));
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    main->cmdRun_Click();
    ASSERT_TRUE(person.messages().empty()) << person.messages().front();

    struct Printed {
        std::string picture, drawing;
        std::size_t breaks = 0;
    };
    const auto printed = [&](const char* shown) {
        std::vector<fs::path> opened;
        platform::setWorkbookServices(
            {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
        main->mnuReports->arrayItem(0).click();
        platform::setWorkbookServices({});
        Printed p;
        if (opened.size() != 1u) {
            ADD_FAILURE() << "no workbook with " << shown;
            return p;
        }
        const fs::path kept = testsupport::testOutputDir() /
                              (std::string("clsExcelReport-plan-with-") + shown + ".xlsx");
        fs::copy_file(opened.front(), kept, fs::copy_options::overwrite_existing);
        for (const std::string& member : xlsxtest::zipMembers(kept)) {
            if (member.rfind("xl/media/", 0) == 0)
                p.picture = xlsxtest::readZipMember(kept, member);
            if (member.rfind("xl/drawings/drawing", 0) == 0)
                p.drawing = xlsxtest::readZipMember(kept, member);
        }
        const std::string sheet = xlsxtest::SavedSheet(kept).sheet;
        for (auto at = sheet.find("<brk "); at != std::string::npos;
             at = sheet.find("<brk ", at + 1))
            ++p.breaks;
        return p;
    };
    const Printed onResults = printed("results-page");
    testsupport::clickNode(*DocumentForms().Item("AD 1")->PVExplorer1->tree(),
                           "Plan & Elev Sketch");
    QApplication::processEvents(); // the pane lays the page out
    auto* page = dynamic_cast<kelvarin::input::frmSketch*>(pageOf(PageKind::Sketch, "AD 1").get());
    ASSERT_TRUE(page && page->isVisible());
    ASSERT_GT(page->CaptureFormImage().height(), 606) << "the pane shows the page larger";
    const Printed onSketch = printed("sketch-page");

    const QImage picture =
        QImage::fromData(reinterpret_cast<const uchar*>(onResults.picture.data()),
                         static_cast<int>(onResults.picture.size()));
    EXPECT_EQ(picture.size(), QSize(486, 606));
    EXPECT_TRUE(onSketch.picture == onResults.picture) << "the same picture";
    EXPECT_EQ(onSketch.drawing, onResults.drawing) << "placed alike";
    EXPECT_EQ(onSketch.breaks, onResults.breaks);
    EXPECT_TRUE(person.messages().empty());
}

// The old plan picture cannot be removed (a folder with something in it stands at its path): every
// report item says the report was not made, and none is made.
TEST_F(ReportsMenu, NoReportWhenTheOldPlanPictureCannotBeRemoved) {
    std::vector<fs::path> opened;
    platform::setWorkbookServices(
        {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    fs::create_directories(fs::path(vantrel::planPicturePath()) / "kept");
    for (int item : {0, 1, 3, 4}) {
        SCOPED_TRACE(item);
        testsupport::Responder person; // fails the test on any window or dialog shown
        person.acknowledgeMessages = true;
        main->mnuReports->arrayItem(item).click();
        ASSERT_EQ(person.messages().size(), 1u);
        EXPECT_NE(person.messages()[0].find("The report was not made."), std::string::npos);
        EXPECT_EQ(person.asked().size(), 1u);
    }
    platform::setWorkbookServices({});
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(fs::exists(vantrel::htmlReportPath()));
    EXPECT_TRUE(fs::is_directory(vantrel::planPicturePath()));
    fs::remove_all(vantrel::planPicturePath());
}

// A data folder that cannot take the reports' folder (a file named "Reports" stands there): no
// report is made or shown, and the person is told which folder could not be made and why (the
// system's text for ENOTDIR: a part of the path is a file).
TEST_F(ReportsMenu, HtmlReportNamesTheFolderItCouldNotMake) {
    runProject();
    const fs::path reports = fs::path(vantrel::htmlReportPath()).parent_path() / "Reports";
    std::ofstream(reports) << "a file where the reports' folder goes";
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    clickHtml();
    const fs::path report = htmlReportFor("/projects/pier.cvk");
    EXPECT_EQ(person.messages(), std::vector<std::string>{"The report was not made: the folder " +
                                                          report.parent_path().string() +
                                                          " could not be made (Not a directory)."});
    EXPECT_EQ(person.last().title, "Kelvarin HTML Report");
    EXPECT_FALSE(fs::exists(report));
    EXPECT_EQ(testsupport::RecordingViewer::modal + testsupport::RecordingViewer::modeless, 0);
}

// A disk that refuses a report part-way, as a nearly full one does: from the moment the report
// starts (the plan picture saved before), no file may grow past a limit, so that the workbook, and
// the HTML report's copy of its plan picture (884,814 bytes), are cut off. The person is told which
// file could not be written and why, in the system's words, and the report's folder holds nothing
// cut off or half-written, nor any temporary.
TEST_F(ReportsMenu, AReportThatCannotBeSavedNamesItsFileAndTheCauseAndLeavesNothingCut) {
    runProject();
    const std::chrono::milliseconds delayBefore = reportProgressDelay();
    reportProgressDelay() = std::chrono::milliseconds(0);
    std::vector<fs::path> opened;
    platform::setWorkbookServices(
        {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
    const fs::path data = fs::path(vantrel::planPicturePath()).parent_path();
    const fs::path html = htmlReportFor("/projects/pier.cvk");
    struct Case {
        int item;
        rlim_t limit;
        std::string told; // a pattern
        std::string caption;
        fs::path folder;
    };
    const auto quoted = [](const fs::path& path) {
        return std::regex_replace(path.string(), std::regex(R"([.()\[\]])"), R"(\$&)");
    };
    const Case cases[] = {
        {0, 4096,
         "The Excel report was not made: the file " + quoted(data) +
             R"(/Kelvarin Report \d{4}-\d\d-\d\d \d\d\.\d\d\.\d\d\.xlsx could not be )"
             R"(written \(File too large\)\. No workbook was opened\.)",
         "Kelvarin Excel Report", data},
        {1, 65536,
         R"(There was an error writing the report to a text file\. The file )" +
             quoted(html.parent_path() / "pier Report Plan.bmp") +
             R"( could not be written \(File too large\)\.)",
         "Kelvarin HTML Report", html.parent_path()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        testsupport::Responder person;
        person.acknowledgeMessages = true;
        std::optional<testsupport::FileSizeLimit> nearlyFull;
        runProgressHold() = [&](frmRunProgress&) {
            if (!nearlyFull)
                nearlyFull.emplace(c.limit);
            return false;
        };
        main->mnuReports->arrayItem(c.item).click();
        runProgressHold() = nullptr;
        nearlyFull.reset();
        ASSERT_EQ(person.messages().size(), 1u);
        EXPECT_TRUE(std::regex_match(person.messages()[0], std::regex(c.told)))
            << person.messages()[0];
        EXPECT_EQ(person.last().title, c.caption);
        std::vector<std::string> left;
        for (const auto& entry : fs::directory_iterator(c.folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".xlsx") != std::string::npos ||
                name.find(".part") != std::string::npos || name.find(".tmp") != std::string::npos ||
                name.find("pier Report") == 0)
                left.push_back(name);
        }
        EXPECT_EQ(left, std::vector<std::string>{});
    }
    platform::setWorkbookServices({});
    reportProgressDelay() = delayBefore;
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(testsupport::RecordingViewer::modal + testsupport::RecordingViewer::modeless, 0);
}

// Pullout or bond that a post-installed product does not give: none at all, or none for a
// seismic combination (the product's seismic value left empty). One program session a connection.
struct NotApplicableCase {
    const char* name;
    resultfixtures::Connection connection;
    bool noPullout; // the product gives none: the pages say N/A, so the comparison is seen to bite
};

std::vector<NotApplicableCase> notApplicableCases() {
    const std::vector<resultfixtures::Combination> gravityAndSeismic = {{"1.2D + 1.6L", -10, 2},
                                                                        {"1.2D + 1.0EQ", -8, 4}};
    auto noPullout = resultfixtures::mechanical();
    noPullout.pullout = 0;
    auto mechanicalSeismic = resultfixtures::mechanical();
    mechanicalSeismic.seismicRisk = 2;
    mechanicalSeismic.combinations = gravityAndSeismic;
    auto bondedSeismic = resultfixtures::bonded();
    bondedSeismic.seismicRisk = 2;
    bondedSeismic.combinations = gravityAndSeismic;
    return {{"CastIn", resultfixtures::castInGrid(), false},
            {"MechanicalWithoutPullout", noPullout, true},
            {"MechanicalSeismic", mechanicalSeismic, false},
            {"Bonded", resultfixtures::bonded(), false},
            {"BondedSeismic", bondedSeismic, false}};
}

void PrintTo(const NotApplicableCase& c, std::ostream* out) {
    *out << c.name;
}

class ReportsNotApplicable : public ReportsMenu,
                             public ::testing::WithParamInterface<NotApplicableCase> {};

TEST_P(ReportsNotApplicable, BothReportsSayNotApplicableWhereTheTensionPageDoes) {
    const resultfixtures::Connection& connection = GetParam().connection;
    int notApplicable = 0; // on the pages
    ASSERT_TRUE(resultfixtures::run(connection))
        << (shell.messages.empty() ? "" : shell.messages.front());
    kelvarin::frmAnchorStrength page(kelvarin::projectData());
    page.Load();
    auto pageSays = [&](const platform::Grid& grid, int column, int row) {
        const bool na = grid.Text(column, kelvarin::results::kHeaderRows + row) == "N/A";
        notApplicable += na;
        return na;
    };
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    clickHtml();
    const std::string html = reportText();
    const xlsxtest::SavedSheet sheet = workbookReport();
    auto rowOf = [&](const std::string& prefix) {
        for (int r = 1; r < 1000; ++r)
            if (sheet.text("A" + std::to_string(r)).rfind(prefix, 0) == 0)
                return r;
        return 0;
    };

    // The single anchor (every anchor of the fixtures alike): the page's pullout column.
    const bool single = pageSays(*page.vaSpread1, 4, 1);
    const int individual = rowOf("INDIVIDUAL ANCHOR CAPACITIES");
    ASSERT_GT(individual, 0);
    EXPECT_EQ(sheet.text("D" + std::to_string(individual + 6)) == "N/A", single);
    const auto anchors = htmlRows(html, "Individual Anchor Capacity");
    ASSERT_FALSE(anchors.empty());
    EXPECT_EQ(anchors[0].at(3) == "N/A", single);

    // Each combination: the nominal and the design strength of the group.
    const int group = rowOf("GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH") +
                      rowOf("GROUP ANCHOR CAPACITY IN TENSION - BOND STRENGTH");
    ASSERT_GT(group, 0);
    const auto combinations = htmlRows(html, "Group Anchor Capacity");
    ASSERT_EQ(combinations.size(), connection.combinations.size());
    for (int i = 1; i <= static_cast<int>(combinations.size()); ++i) {
        const bool nominal = pageSays(*page.vaSpreadGroupTension2, 2, i);
        const bool design = pageSays(*page.vaSpreadGroupTension2, 4, i);
        const std::string row = std::to_string(group + 5 + i);
        EXPECT_EQ(sheet.text("C" + row) == "N/A", nominal) << i;
        EXPECT_EQ(sheet.text("E" + row) == "N/A", design) << i;
        EXPECT_FALSE(sheet.text("D" + row).empty()) << i; // phi stands
        EXPECT_EQ(combinations[static_cast<std::size_t>(i - 1)].at(3) == "N/A", design) << i;
    }
    if (GetParam().noPullout) {
        EXPECT_GT(notApplicable, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(ReportsMenu, ReportsNotApplicable,
                         ::testing::ValuesIn(notApplicableCases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ReportVersion, JoinsMajorMinorAndRevision) {
    EXPECT_EQ(reportVersion(), "4.3.1");
}

namespace {

// The Example's 2 x 2 grid under so many factored combinations, each of some 14 rows of the
// workbook (a row in each load table and in each capacity and strength table), that its report
// passes row 32,767, the last a 16-bit count of rows holds.
constexpr int combinationsPastRow32767 = 2320;

resultfixtures::Connection gridPastRow32767() {
    auto design = resultfixtures::largeGrid(combinationsPastRow32767);
    const auto example = resultfixtures::castInGrid();
    design.alongX = example.alongX;
    design.alongZ = example.alongZ;
    design.width = example.width;
    design.length = example.length;
    return design;
}

// The section titles of the full workbook report of a grid in the order a person reads them:
// column A holds the sections', column B the titles of the group strength tables.
const std::vector<std::string> workbookTitles = {
    "PROJECT INFORMATION",
    "CONCRETE MEMBER PROPERTIES",
    "ANCHOR INFORMATION",
    "ANCHOR OPTIONS",
    "APPLIED LOADS",
    "FACTORED (ULTIMATE) LOAD COMBINATIONS",
    "INDIVIDUAL ANCHOR CAPACITIES",
    "BASIS - INDIVIDUAL ANCHOR CAPACITIES",
    "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH",
    "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE BREAKOUT STRENGTH",
    "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH",
    "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE SIDEFACE BLOWOUT STRENGTH",
    "GROUP ANCHOR CAPACITY IN SHEAR - STEEL STRENGTH",
    "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - X DIR",
    "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - Z DIR",
    "GROUP ANCHOR CAPACITY IN SHEAR - PRYOUT STRENGTH",
    "BASIS - GROUP ANCHOR CAPACITIES",
    "GROUP ANCHOR STRENGTH - ULTIMATE LOAD COMBINATIONS",
    "TENSILE STRENGTH",
    "SHEAR STRENGTH",
    "SHEAR STRENGTH - X DIRECTION",
    "SHEAR STRENGTH - Z DIRECTION",
    "COMBINED TENSION AND SHEAR STRENGTH",
};

} // namespace

// The Excel report of a design whose workbook passes row 32,767 (where its rows were once
// counted in 16 bits and the tables below piled on one another or went missing), made as a person
// makes it, clicking File once a second until the workbook is handed over: each click opens the
// menu, and while the workbook is saved the window answers (none of its events waits more than
// a second and a half) and the bar moves on. The workbook handed over holds every section title
// once and in order, every combination in each of the tables that list the combinations (none
// written over by another), and the last table's combinations on rows of their own in order.
TEST_F(ReportsMenu, AWorkbookPastRow32767IsMadeAnsweringAndHoldsEveryTableWholeAndInOrder) {
    const auto design = gridPastRow32767();
    ASSERT_TRUE(resultfixtures::run(design));
    ASSERT_TRUE(testsupport::activateWindow(*main));
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    const std::chrono::milliseconds delayBefore = reportProgressDelay();
    reportProgressDelay() = std::chrono::milliseconds(0);
    using Clock = std::chrono::steady_clock;
    std::vector<fs::path> opened;
    Clock::time_point handedOver;
    platform::setWorkbookServices({[&](const fs::path& path) {
                                       opened.push_back(path);
                                       handedOver = Clock::now();
                                   },
                                   {},
                                   {},
                                   false});
    QMenu* file = main->mnuFile->menu();
    std::vector<Clock::time_point> answered; // each tenth of a second the window answered
    std::vector<int> bar;                    // the progress bar then (-1: not shown)
    int clicks = 0;
    int menusOpened = 0;
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        answered.push_back(Clock::now());
        const auto shown = shelltest::progressWindows();
        bar.push_back(shown.size() == 1 ? shown.front()->prgRun->value() : -1);
        if (answered.size() % 10 != 0)
            return;
        ++clicks;
        QTest::mouseClick(
            main->windowHandle(), Qt::LeftButton, {},
            main->menuBar()->mapTo(main.get(),
                                   main->menuBar()->actionGeometry(file->menuAction()).center()));
        menusOpened += file->isVisible();
        file->close();
    });
    timer.start();
    main->mnuReports->arrayItem(0).click();
    timer.stop();
    platform::setWorkbookServices({});
    reportProgressDelay() = delayBefore;
    EXPECT_TRUE(person.messages().empty());
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_GT(clicks, 0);
    EXPECT_EQ(menusOpened, clicks);
    // The sections are 11 of the bar's 16 steps (69 %): from there the workbook is saved, the
    // window answering as it waits for the save, the bar moving on.
    answered.push_back(handedOver);
    bar.push_back(100);
    const auto saved = std::find_if(bar.begin(), bar.end(), [](int value) { return value >= 69; });
    std::chrono::milliseconds longestWait{0};
    std::set<int> whileSaved;
    for (auto i = static_cast<std::size_t>(saved - bar.begin()) + 1; i < answered.size(); ++i) {
        longestWait = std::max(longestWait, std::chrono::duration_cast<std::chrono::milliseconds>(
                                                answered[i] - answered[i - 1]));
        if (bar[i] < 100)
            whileSaved.insert(bar[i]);
    }
    EXPECT_LE(longestWait.count(), 1500);
    EXPECT_GE(whileSaved.size(), 3u);
    const xlsxtest::SavedSheet sheet(opened.front());

    std::vector<std::pair<int, std::string>> texts = sheet.columnTexts("A");
    const auto inB = sheet.columnTexts("B");
    texts.insert(texts.end(), inB.begin(), inB.end());
    std::sort(texts.begin(), texts.end());
    ASSERT_GT(texts.back().first, 32767) << "a workbook past the rows of a 16-bit count";

    std::vector<std::string> titles;
    std::map<std::string, int> namesSeen;
    for (const auto& [row, text] : texts) {
        if (std::find(workbookTitles.begin(), workbookTitles.end(), text) != workbookTitles.end())
            titles.push_back(text);
        ++namesSeen[text];
    }
    EXPECT_EQ(titles, workbookTitles);

    // The tables that name each combination: the factored combinations, the eight group capacity
    // tables and the four strength tables; the applied loads name their load cases, one for
    // each combination here, by the same names.
    constexpr int tablesNamingCombinations = 1 + 1 + 8 + 4;
    int wholeEverywhere = 0;
    for (int id = 1; id <= combinationsPastRow32767; ++id)
        if (namesSeen[std::to_string(id) + " - " + design.combinations[id - 1].name] ==
            tablesNamingCombinations)
            ++wholeEverywhere;
    EXPECT_EQ(wholeEverywhere, combinationsPastRow32767);

    // The last table, from its title on: combination 1 to the last, a row each.
    const auto last = std::find_if(texts.begin(), texts.end(), [](const auto& t) {
        return t.second == "COMBINED TENSION AND SHEAR STRENGTH";
    });
    ASSERT_NE(last, texts.end());
    std::vector<std::pair<int, std::string>> rows;
    for (auto t = last + 1; t != texts.end(); ++t)
        if (std::isdigit(static_cast<unsigned char>(t->second.front())))
            rows.push_back(*t);
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(combinationsPastRow32767));
    for (int id = 1; id <= combinationsPastRow32767; ++id) {
        const auto& [row, name] = rows[static_cast<std::size_t>(id - 1)];
        EXPECT_EQ(name, std::to_string(id) + " - " + design.combinations[id - 1].name);
        EXPECT_EQ(row, rows.front().first + id - 1);
        if (HasFailure())
            break;
    }
}

// A report of a large design shows that it works, as a long Run does: the busy pointer, a progress
// window over the main window (at once here, so that the test holds whatever the machine's
// speed; a person sees it once the report has taken a second), and the main window answering
// meanwhile: its File menu opens on a click, its commands greyed. After the report the pointer,
// the commands and the windows are as before, and the report has been made.
TEST_F(ReportsMenu, AReportShowsItsProgressAndKeepsTheMainWindowAnswering) {
    ASSERT_TRUE(resultfixtures::run(resultfixtures::largeGrid(200)));
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const std::chrono::milliseconds delayBefore = reportProgressDelay();
    reportProgressDelay() = std::chrono::milliseconds(0);
    std::vector<fs::path> opened;
    platform::setWorkbookServices(
        {[&](const fs::path& path) { opened.push_back(path); }, {}, {}, false});
    QMenu* file = main->mnuFile->menu();
    const auto enabledFileCommands = [&] {
        std::vector<std::string> enabled;
        for (QAction* item : file->actions())
            if (!item->isSeparator() && !item->menu() && item->isEnabled())
                enabled.push_back(item->text().toStdString());
        return enabled;
    };
    const auto commandsBefore = enabledFileCommands();
    ASSERT_FALSE(commandsBefore.empty());

    for (const int item : {0, 1}) {
        SCOPED_TRACE(item == 0 ? "Excel" : "HTML");
        struct Seen {
            bool once = false;
            Qt::CursorShape pointer = Qt::ArrowCursor;
            std::string caption, text;
            bool toolWindow = false;
            bool menuOpened = false;
            std::vector<std::string> enabled;
        } seen;
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            const auto shown = shelltest::progressWindows();
            if (seen.once || shown.size() != 1)
                return;
            seen.once = true;
            if (const QCursor* pointer = QApplication::overrideCursor())
                seen.pointer = pointer->shape();
            seen.caption = shown.front()->windowTitle().toStdString();
            seen.text = shown.front()->lblRunning->text().toStdString();
            seen.toolWindow = shown.front()->windowType() == Qt::Tool &&
                              !shown.front()->isModal() &&
                              QApplication::activeModalWidget() == nullptr;
            QTest::mouseClick(
                main->windowHandle(), Qt::LeftButton, {},
                main->menuBar()->mapTo(
                    main.get(), main->menuBar()->actionGeometry(file->menuAction()).center()));
            seen.menuOpened = file->isVisible();
            seen.enabled = enabledFileCommands();
            file->close();
        });
        timer.start();
        main->mnuReports->arrayItem(item).click();
        timer.stop();

        EXPECT_TRUE(seen.once) << "the progress window shown while the report was made";
        EXPECT_EQ(seen.pointer, Qt::WaitCursor);
        EXPECT_EQ(seen.caption, "Report");
        EXPECT_EQ(seen.text, "Making the report...");
        EXPECT_TRUE(seen.toolWindow) << "a tool window of the main window, not modal";
        EXPECT_TRUE(seen.menuOpened);
        EXPECT_TRUE(seen.enabled.empty()) << seen.enabled.front();
        EXPECT_TRUE(shelltest::progressWindows().empty());
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(enabledFileCommands(), commandsBefore);
    }
    platform::setWorkbookServices({});
    reportProgressDelay() = delayBefore;
    EXPECT_EQ(opened.size(), 1u) << "the workbook handed over";
    EXPECT_EQ(testsupport::RecordingViewer::address, vantrel::htmlReportPath());
}

// The first HTML report of a session, shown in the report viewer, whose browser engine starts for
// it: from the click until the viewer shows the report, the busy pointer and the progress window
// stay up and the main window answers, its File menu opening on a click once a second, while the
// engine starts and the page comes in out of sight; the viewer then shows the report with its page
// in, the progress window gone.
TEST_F(ReportsMenu, TheFirstHtmlReportShowsItsProgressUntilTheViewerShowsIt) {
    if (testsupport::browserEngineInMemory())
        GTEST_SKIP() << "the browser engine started earlier in this process";
    runProject();
    vantrel::installReportViewer();
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const std::chrono::milliseconds delayBefore = reportProgressDelay();
    reportProgressDelay() = std::chrono::milliseconds(0);
    QMenu* file = main->mnuFile->menu();
    struct Seen {
        bool viewerShown = false;
        int ticks = 0;
        int progressUp = 0; // ticks with the progress window and the busy pointer up
        bool progressGone = false;
        int clicks = 0;
        int menusOpened = 0;
        bool pageIn = false;
        bool progressAtShow = true;
        std::string caption;
    } seen;
    QTimer timer;
    timer.setInterval(100);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (seen.viewerShown)
            return;
        ++seen.ticks;
        const QCursor* pointer = QApplication::overrideCursor();
        if (shelltest::progressWindows().size() == 1 && pointer &&
            pointer->shape() == Qt::WaitCursor)
            ++seen.progressUp;
        else if (seen.progressUp > 0)
            seen.progressGone = true;
        // A click soon after the report's, then one a second.
        if (seen.ticks % 10 != 2)
            return;
        ++seen.clicks;
        QTest::mouseClick(
            main->windowHandle(), Qt::LeftButton, {},
            main->menuBar()->mapTo(main.get(),
                                   main->menuBar()->actionGeometry(file->menuAction()).center()));
        seen.menusOpened += file->isVisible();
        file->close();
    });
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    person.answerModal([&](QWidget& window) {
        seen.viewerShown = true;
        auto& viewer = dynamic_cast<vantrel::frmBrowser&>(window);
        seen.pageIn = !viewer.brwWebBrowser->Busy() && viewer.brwWebBrowser->isVisible();
        seen.progressAtShow = !shelltest::progressWindows().empty();
        seen.caption = viewer.windowTitle().toStdString();
    });
    timer.start();
    clickHtml();
    timer.stop();
    reportProgressDelay() = delayBefore;

    EXPECT_TRUE(seen.viewerShown);
    EXPECT_TRUE(seen.pageIn) << "the viewer shows the report at once";
    EXPECT_EQ(seen.caption, "Corvalin Kelvarin Report");
    EXPECT_FALSE(seen.progressAtShow);
    EXPECT_GT(seen.progressUp, 0);
    EXPECT_FALSE(seen.progressGone) << "the progress window went before the viewer showed";
    ASSERT_GT(seen.clicks, 0) << "the main window answered no click while the engine started";
    EXPECT_EQ(seen.menusOpened, seen.clicks);
    EXPECT_TRUE(person.messages().empty());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A report made from the layout dialog: the dialog takes no clicks while its report is made (OK
// pressed again meanwhile would start a second report over the first).
TEST_F(ReportsMenu, TheLayoutDialogTakesNoClicksWhileItsReportIsMade) {
    runProject();
    const std::chrono::milliseconds delayBefore = reportProgressDelay();
    reportProgressDelay() = std::chrono::milliseconds(0);
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    bool seen = false;
    bool heldDuring = false;
    person.answerModal([&](QWidget& window) {
        auto& dialog = dynamic_cast<vantrel::dlgAnchorReport&>(window);
        dialog.tbrReport->click("2");
        include(dialog, {"   Project Information"});
        QTimer timer;
        timer.setInterval(0);
        QObject::connect(&timer, &QTimer::timeout, [&] {
            for (QWidget* shown : QApplication::topLevelWidgets())
                if (dynamic_cast<frmRunProgress*>(shown) && shown->isVisible() && !seen) {
                    seen = true;
                    heldDuring = !dialog.isEnabled();
                }
        });
        timer.start();
        dialog.OKButton->click();
        timer.stop();
    });
    clickCustom();
    reportProgressDelay() = delayBefore;
    EXPECT_TRUE(seen) << "the progress window shown while the report was made";
    EXPECT_TRUE(heldDuring);
    EXPECT_TRUE(fs::exists(vantrel::htmlReportPath()));
}
