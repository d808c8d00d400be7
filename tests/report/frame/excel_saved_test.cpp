// The workbook report as the person gets it: the saved file read back after the driver ran with
// a design (header and repeated title rows, project information, member properties, anchor
// information and options, load tables, page breaks, print scale, footer, plan picture, the
// standard font), the report without project information, without a design and without a
// spreadsheet, and the full and summary kinds made through the report object.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_report.h"
#include "report/frame/report.h"
#include "report_test_support.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <QImage>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Reports of the test made on 7/4/2026 at 2:30:15 PM; the workbooks they hand over are kept.
class SavedExcelReport : public ::testing::Test {
protected:
    void SetUp() override {
        reportClock() = [] { return ReportDate{2026, 7, 4, 14, 30, 15}; };
        platform::WorkbookServices services;
        services.open = [this](const fs::path& file) { opened.push_back(file); };
        platform::setWorkbookServices(services);
        SetUnitLabels(cvUnitSystem::English, InputUnitLabels());
        SetUnitLabels(cvUnitSystem::English, OutputUnitLabels());
    }
    void TearDown() override {
        platform::setWorkbookServices({});
        reportClock() = clockBefore;
    }

    // The pedestal of four bolts with two load cases, run as the program runs it.
    std::shared_ptr<grendolt::Main> pedestal() {
        auto main = std::make_shared<grendolt::Main>();
        grendolt::fixtures::fourAnchorPedestal(*main);
        main->Concrete()->UnitWeight = 150;
        main->Reinforcement->YieldStrength = 60000;
        main->AppliedLoads->Add(1, -10, 1.5f, 0, 0, 0, "Dead");
        main->AppliedLoads->Add(2, -5, 0.75f, 0, 0, 0, "Live & roof");
        float shearArea = 0;
        float tensileArea = 0;
        main->Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
        return main;
    }

    // A writer starts with the full report's sections; these reports choose their own.
    static void leaveAllOut(clsExcelReport& w) {
        for (int code = 1; code <= 14; ++code)
            setSectionFlag(w, code, false);
    }

    // A writer with the frame's sections chosen and the result sections left out.
    void frameOnly(clsExcelReport& w) {
        leaveAllOut(w);
        w.Pier = pedestal();
        w.DesignCode = "ACI 318 - 2008";
        w.Version = "4.3.0";
        w.ProjectName = "Pedestal P-4";
        w.ProjectNumber = "007";
        w.ProjectClient = "Brandt & Sons";
        w.ProjectLocation = "Graz";
        w.ReportTitle = "Anchor bolts of the pump skid";
        w.DesignFilePath = "/home/engineer/P-4.kvn";
        w.AllowableInteractionRatio = 1.2f;
        w.IncludeProjectInformation = true;
        w.IncludePierProperties = true;
        w.IncludeAnchorProperties = true;
        w.IncludeAppliedLoads = true;
        w.IncludeFactoredLoads = true;
        w.IncludePlanView = true;
    }

    fs::path planPicture() {
        const fs::path file = testsupport::testHome() / "KelvarinPlan.bmp";
        QImage plan(120, 90, QImage::Format_RGB888);
        plan.fill(Qt::white);
        EXPECT_TRUE(plan.save(QString::fromStdString(file.string()), "BMP"));
        return file;
    }

    std::vector<fs::path> opened;
    std::function<ReportDate()> clockBefore = reportClock();
};

TEST_F(SavedExcelReport, FrameSectionsReadBackFromTheFile) {
    testsupport::Responder nobodyAsked;
    {
        clsExcelReport w;
        frameOnly(w);
        w.FilePath = planPicture().string();
        EXPECT_TRUE(w.GenerateReport());
        EXPECT_FALSE(w.ExcelApp); // dropped, so the workbook is saved
    }
    EXPECT_TRUE(nobodyAsked.asked().empty());
    ASSERT_EQ(opened.size(), 1u);
    fs::copy_file(opened.front(), testsupport::testOutputDir() / "clsExcelReport-frame.xlsx",
                  fs::copy_options::overwrite_existing);
    const xlsxtest::SavedSheet saved(opened.front());

    // One sheet, named, with rows 1 to 5 printed on every page.
    EXPECT_TRUE(contains(saved.workbook, "<sheet name=\"Kelvarin Report\""));
    EXPECT_FALSE(contains(saved.workbook, "Sheet2"));
    EXPECT_FALSE(contains(saved.workbook, "Sheet3"));
    EXPECT_TRUE(contains(saved.workbook, "'Kelvarin Report'!$1:$5"));

    // The header block.
    const std::vector<std::pair<std::string, std::string>> header = {
        {"A1", "Corvalin Kelvarin Report"},
        {"D1", "Version:"},
        {"E1", "4.3.0"},
        {"F1", "Date:"},
        {"H1", "Time"},
        {"A2", "Project Name"},
        {"C2", "Pedestal P-4"},
        {"F2", "Project No."},
        {"G2", "007"}, // the number as typed, leading zeros kept
        {"A3", "Project Description"},
        {"C3", "Anchor bolts of the pump skid"},
        {"F3", "Engineer:"},
        {"H3", "Checker:"},
        {"A5", "File Path"},
        {"C5", "/home/engineer/P-4.kvn"},
    };
    for (const auto& [cell, text] : header) {
        EXPECT_EQ(saved.text(cell), text) << cell;
        EXPECT_TRUE(contains(saved.font(cell), "<b/>")) << cell;
    }
    EXPECT_EQ(saved.text("G3"), "");
    EXPECT_DOUBLE_EQ(std::stod(saved.cellRawValue("G1")),
                     platform::CellDateTime::date(2026, 7, 4).serial);
    EXPECT_EQ(saved.numberFormat("G1"), "m/d/yyyy");
    // 14:30:15 is 52215 of the day's 86400 seconds.
    EXPECT_NEAR(std::stod(saved.cellRawValue("I1")), 52215.0 / 86400, 1e-9);
    EXPECT_TRUE(contains(saved.border("A1"), "<left style=\"medium\">"));
    EXPECT_TRUE(contains(saved.border("A1"), "<top style=\"medium\">"));
    EXPECT_TRUE(contains(saved.border("I5"), "<right style=\"medium\">"));
    EXPECT_TRUE(contains(saved.border("I5"), "<bottom style=\"medium\">"));
    EXPECT_FALSE(contains(saved.border("E3"), "style="));

    // Project information, rows 6 to 23.
    const std::vector<std::pair<std::string, std::string>> project = {
        {"A6", "PROJECT INFORMATION"},
        {"A8", "Name:"},
        {"D8", "Pedestal P-4"},
        {"D9", "007"},
        {"D10", "Brandt & Sons"},
        {"D11", "Graz"},
        {"A13", "DESIGN CODE:"},
        {"C13", "ACI 318 - 2008"},
        {"E13", "INPUT UNITS: "},
        {"F13", "English"},
        {"H13", "OUTPUT UNITS: "},
        {"I13", "English"},
        {"A15", "CONCRETE PARAMETERS"},
        {"A17", "Compressive Strength  (psi)"},
        {"D17", "4000"},
        {"A18", "Unit Weight  (pcf)"},
        {"D18", "150"},
        {"A20", "REINFORCING STEEL PARAMETERS"},
        {"A22", "Yield Strength  (psi)"},
        {"D22", "60000"},
        {"G15", "ANCHOR PARAMETERS"},
        {"G17", "Yield Strength  (ksi)"},
        {"I17", "36"},
        {"G18", "Tensile Strength  (ksi)"},
        {"I18", "58"},
        {"G20", "REBAR PARAMETERS"},
        {"G22", "Longitudinal Bar Size"},
        {"I22", ""}, // no member bars given
        {"G23", "Tie Bar Size"},
        {"I23", ""},
    };
    for (const auto& [cell, text] : project)
        EXPECT_EQ(saved.text(cell), text) << cell;
    EXPECT_EQ(saved.numberFormat("I17"), "0.00");
    EXPECT_EQ(saved.numberFormat("D17"), "General");
    EXPECT_TRUE(contains(saved.sheet, "<row r=\"6\" spans=\"1:9\" ht=\"22.5\" customHeight=\"1\""))
        << "the title a row's height clear of the header's frame";
    EXPECT_TRUE(contains(saved.font("A6"), "<sz val=\"10\"/>"));
    EXPECT_TRUE(contains(saved.font("A6"), "<color rgb=\"FF0000FF\"/>")) << saved.font("A6");

    // Member properties from row 26; the anchor information (4 anchors, 12 rows and a blank one)
    // and the options (18 rows) after it would pass the first page from 44, so both go to a new
    // page: a break above 44, the anchor information from 46 (its last anchor at 57), the
    // options from 59; the loads after a break above 81, the factored combinations from 93; a
    // last break above 102 and the plan picture at 104. Sections left out add no pages of their
    // own.
    const std::vector<std::pair<std::string, std::string>> sections = {
        {"A26", "CONCRETE MEMBER PROPERTIES"},
        {"B31", "Member Shape"},
        {"E31", "Rectangular"},
        {"A46", "ANCHOR INFORMATION"},
        {"D48", "Headed Bolt"},
        {"B51", "Description"},
        {"A54", "1"},
        {"C54", "F1554 Gr. 36"},
        {"D54", "0.75"},
        {"E54", "-6"},
        {"H54", "Y"},
        {"A57", "4"},
        {"A59", "ANCHOR OPTIONS"},
        {"B63", "Ductility in Tension:"},
        {"E63", "1"},
        {"E70", "1.2"},
        {"A83", "APPLIED LOADS"},
        {"A85", "Load Case"},
        {"E86", "(kip)"},
        {"A88", "1 - Dead"},
        {"A89", "2 - Live & roof"},
        {"F89", "0.75"},
        {"A93", "FACTORED (ULTIMATE) LOAD COMBINATIONS"},
        {"A98", "1 - 1.2D + 1.6L"},
        {"E98", "-20"},
    };
    for (const auto& [cell, text] : sections)
        EXPECT_EQ(saved.text(cell), text) << cell;
    // The yes/no options are Booleans without the block's number format, which a spreadsheet
    // program may apply to them and print TRUE as "1.00".
    for (const char* cell : {"E63", "E64", "E65", "E66", "E67", "E73", "E74"}) {
        EXPECT_EQ(saved.cellType(cell), "b") << cell;
        EXPECT_EQ(saved.numberFormat(cell), "General") << cell;
    }
    EXPECT_EQ(saved.cellType("E54"), ""); // a number, shown "-6." under the table's format
    EXPECT_EQ(saved.numberFormat("E54"), "##0.###");
    EXPECT_EQ(saved.numberFormat("A54"), "0");
    EXPECT_EQ(saved.numberFormat("E70"), "##0.00");
    EXPECT_TRUE(contains(saved.border("C52"), "<bottom style=\"double\">")) << saved.border("C52");
    EXPECT_TRUE(contains(saved.border("C52"), "<top style=\"thin\">"));
    EXPECT_TRUE(
        contains(saved.sheet, "<row r=\"52\" spans=\"1:10\" ht=\"13.5\" customHeight=\"1\""))
        << "the unit row is a fifth taller than 11.25";
    EXPECT_TRUE(contains(saved.sheet, "<rowBreaks count=\"3\" manualBreakCount=\"3\">"));
    for (const char* brk : {"<brk id=\"43\"", "<brk id=\"80\"", "<brk id=\"101\""})
        EXPECT_TRUE(contains(saved.sheet, brk)) << brk;

    // Printed at 90 % with the breaks kept, never fitted to the page; the footer and margins.
    EXPECT_TRUE(contains(saved.sheet, "scale=\"90\""))
        << saved.sheet.substr(saved.sheet.find("<pageSetup"), 120);
    EXPECT_FALSE(contains(saved.sheet, "fitToPage"));
    EXPECT_TRUE(contains(saved.sheet, "<oddFooter>&amp;C&amp;\"Arial,Bold\"Page &amp;P of "
                                      "&amp;N</oddFooter>"));
    EXPECT_TRUE(contains(saved.sheet, "<pageMargins left=\"0.75\" right=\"0.75\" top=\"1\" "
                                      "bottom=\"1\" header=\"0.5\" footer=\"0.5\"/>"));
    EXPECT_TRUE(contains(saved.sheet, "showGridLines=\"0\""));
    EXPECT_TRUE(contains(saved.sheet, "<selection activeCell=\"Z1\""));

    // Arial 8 is the file's own font: every cell without one, below row 500 too.
    const std::string normal = xlsxtest::nthElement(saved.styles, "fonts", "font", 0);
    EXPECT_TRUE(contains(normal, "<sz val=\"8\"/>")) << normal;
    EXPECT_TRUE(contains(normal, "<name val=\"Arial\"/>")) << normal;
    EXPECT_TRUE(contains(saved.font("B63"), "<sz val=\"8\"/>"));
    EXPECT_TRUE(contains(saved.sheet, "defaultRowHeight=\"11.25\""));

    // The plan picture at A104 (rows counted from 0 in the file).
    const std::string drawing = xlsxtest::readZipMember(opened.front(), "xl/drawings/drawing1.xml");
    EXPECT_TRUE(contains(drawing, "<xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff>"
                                  "<xdr:row>103</xdr:row><xdr:rowOff>0</xdr:rowOff>"))
        << drawing.substr(0, 400);
}

TEST_F(SavedExcelReport, ALongProjectNameWrapsWithinThePage) {
    // A name of 121 characters, as people give one: on the "Name:" line it wraps within D to I,
    // its row two lines tall (2 x 11.25 pt), rather than running off the page's right edge, and
    // "Name:" stands beside its first line, as "Project Name" does in the header.
    const std::string name =
        "Pump skid anchorage, building 4 extension, north mezzanine, replacement of the chilled "
        "water pumps P-7 and P-8 (phase II)";
    ASSERT_EQ(name.size(), 121u);
    {
        clsExcelReport w;
        frameOnly(w);
        w.ProjectName = name;
        w.IncludeAnchorProperties = false;
        w.IncludeAppliedLoads = false;
        w.IncludeFactoredLoads = false;
        w.IncludePlanView = false;
        w.GenerateReport();
    }
    ASSERT_EQ(opened.size(), 1u);
    fs::copy_file(opened.front(), testsupport::testOutputDir() / "clsExcelReport-long-name.xlsx",
                  fs::copy_options::overwrite_existing);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_EQ(saved.text("D8"), name);
    EXPECT_TRUE(contains(saved.sheet, "<mergeCell ref=\"D8:I8\"/>"));
    EXPECT_TRUE(contains(saved.format("D8"), "wrapText=\"1\"")) << saved.format("D8");
    EXPECT_TRUE(contains(saved.sheet, "<row r=\"8\" spans=\"1:9\" ht=\"22.5\" customHeight=\"1\""))
        << saved.sheet.substr(saved.sheet.find("<row r=\"8\""), 80);
    EXPECT_EQ(saved.text("D9"), "007"); // the short lines as they were
    // The labels stand beside the name's first line, on page 1 and in the header.
    for (const char* label : {"A8", "A2"})
        EXPECT_TRUE(contains(saved.format(label), "vertical=\"top\"")) << label;
}

TEST_F(SavedExcelReport, WithoutProjectInformationTheFirstSectionStartsBelowTheHeader) {
    {
        clsExcelReport w;
        frameOnly(w);
        w.IncludeProjectInformation = false;
        w.IncludeAnchorProperties = false;
        w.IncludeAppliedLoads = false;
        w.IncludeFactoredLoads = false;
        w.IncludePlanView = false;
        w.GenerateReport();
    }
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_EQ(saved.text("A5"), "File Path"); // not written over
    EXPECT_EQ(saved.text("A7"), "CONCRETE MEMBER PROPERTIES");
    EXPECT_EQ(saved.text("A6"), "");
    EXPECT_FALSE(contains(saved.sheet, "rowBreaks"));
}

TEST_F(SavedExcelReport, FactoredCombinationsGoWithTheAppliedLoadsUnlessTheyBeginThePage) {
    // Twenty load cases and twenty combinations: 28 rows to the combinations' title, 48 to
    // their last row.
    auto twentyOfEach = [this] {
        auto main = pedestal();
        main->AppliedLoads = std::make_shared<grendolt::collLoads>();
        main->setUltimateLoads(std::make_shared<grendolt::collLoads>());
        for (int id = 1; id <= 20; ++id) {
            main->AppliedLoads->Add(id, -1.0f * id, 0, 0, 0, 0, "Case " + std::to_string(id));
            main->UltimateLoads()->Add(id, -1.5f * id, 0, 0, 0, 0, "1.2D + 1.6L");
        }
        return main;
    };
    struct Case {
        const char* name;
        bool projectInformation;
        std::vector<std::string> breaks; // <brk id> as the file counts them, from 0
        std::string appliedAt, factoredAt;
    };
    // After the project information (to row 26) both would pass the first page (26 + 48 + 3 =
    // 77): they go to the next page together, from 28. At the top of the first page (row 7) a
    // break above them would leave it empty: the applied loads stay, and the combinations (35 +
    // 20 + 3 = 58) start the next page. The last break is the one after the loads, before the
    // sections that follow them.
    const Case cases[] = {{"after the project information", true, {"25", "83"}, "A28", "A56"},
                          {"at the top of the first page", false, {"34", "64"}, "A7", "A37"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        opened.clear();
        {
            clsExcelReport w;
            leaveAllOut(w);
            w.Pier = twentyOfEach();
            w.DesignCode = "ACI 318 - 2008";
            w.IncludeProjectInformation = c.projectInformation;
            w.IncludeAppliedLoads = true;
            w.IncludeFactoredLoads = true;
            w.GenerateReport();
        }
        ASSERT_EQ(opened.size(), 1u);
        const xlsxtest::SavedSheet saved(opened.front());
        std::vector<std::string> breaks;
        for (auto at = saved.sheet.find("<brk id=\""); at != std::string::npos;
             at = saved.sheet.find("<brk id=\"", at + 1))
            breaks.push_back(saved.sheet.substr(at + 9, saved.sheet.find('"', at + 9) - at - 9));
        EXPECT_EQ(breaks, c.breaks);
        EXPECT_EQ(saved.text(c.appliedAt), "APPLIED LOADS");
        EXPECT_EQ(saved.text(c.factoredAt), "FACTORED (ULTIMATE) LOAD COMBINATIONS");
    }
}

TEST_F(SavedExcelReport, AllSectionsLeftOutGiveTheHeaderAlone) {
    {
        clsExcelReport w;
        leaveAllOut(w);
        w.Pier = pedestal();
        w.GenerateReport();
    }
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_EQ(saved.text("A1"), "Corvalin Kelvarin Report");
    EXPECT_EQ(saved.text("A5"), "File Path");
    EXPECT_FALSE(contains(saved.sheet, "<row r=\"6\""));
    EXPECT_FALSE(contains(saved.sheet, "<row r=\"7\""));
    EXPECT_FALSE(contains(saved.workbook, "Sheet2"));
    EXPECT_FALSE(contains(saved.sheet, "<drawing"));
}

TEST_F(SavedExcelReport, NoDesignOrNoSpreadsheetMakesNoWorkbook) {
    {
        testsupport::Responder person;
        person.answer(platform::MsgResult::OK);
        clsExcelReport w;
        EXPECT_FALSE(w.GenerateReport());
        EXPECT_EQ(
            person.messages(),
            std::vector<std::string>{"There was an unknown error generating a report in Excel."});
    }
    {
        testsupport::Responder nobodyAsked;
        platform::WorkbookServices services = platform::workbookServices();
        services.unavailable = true;
        platform::setWorkbookServices(services);
        clsExcelReport w;
        w.Pier = pedestal();
        EXPECT_FALSE(w.GenerateReport());
        EXPECT_TRUE(nobodyAsked.asked().empty());
    }
    EXPECT_TRUE(opened.empty());
}

// A report that cannot be written whole is not handed over as if it were the report: the group
// capacity tables of a design whose factored combinations cannot be read end it, the person is
// told what and why, and no workbook is saved or opened.
TEST_F(SavedExcelReport, AReportThatCannotBeWrittenWholeIsToldAndNoWorkbookIsHandedOver) {
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    clsExcelReport w;
    frameOnly(w);
    w.IncludeGroupAnchorCapacities = true;
    auto pier = pedestal();
    pier->setUltimateLoads(nullptr);
    w.Pier = pier;
    EXPECT_FALSE(w.GenerateReport());
    EXPECT_EQ(person.messages(),
              (std::vector<std::string>{
                  "There was an error retrieving group anchor capacity.",
                  "The Excel report was not made: its group anchor capacities could not be "
                  "written. No workbook was opened."}));
    EXPECT_TRUE(opened.empty());
    std::error_code none;
    for (const auto& file : fs::directory_iterator(platform::workbookFolder(), none))
        EXPECT_NE(file.path().extension(), ".xlsx") << file.path();
}

TEST_F(SavedExcelReport, ReportObjectMakesTheFullAndTheSummaryWorkbooks) {
    testsupport::Responder nobodyAsked;
    for (cvReportType kind : {cvReportType::enExcelReport, cvReportType::enSummaryReport}) {
        clsReport report;
        report.setPier(pedestal());
        report.setDesignCode("ACI 318 - 2008");
        report.Version = "4.3.0";
        report.SavePath = planPicture().string();
        report.GenerateReport(kind);
    }
    EXPECT_TRUE(nobodyAsked.asked().empty());
    ASSERT_EQ(opened.size(), 2u);
    const xlsxtest::SavedSheet full(opened[0]);
    const xlsxtest::SavedSheet summary(opened[1]);
    EXPECT_EQ(full.text("A26"), "CONCRETE MEMBER PROPERTIES");
    EXPECT_TRUE(contains(full.sharedStrings, "ANCHOR INFORMATION"));
    EXPECT_TRUE(contains(full.sharedStrings, "APPLIED LOADS"));
    // The summary leaves out the member and the anchors: its loads follow the project.
    EXPECT_FALSE(contains(summary.sharedStrings, "CONCRETE MEMBER PROPERTIES"));
    EXPECT_FALSE(contains(summary.sharedStrings, "ANCHOR INFORMATION"));
    EXPECT_EQ(summary.text("A26"), "APPLIED LOADS");
    for (const auto& file : opened)
        EXPECT_TRUE(
            contains(xlsxtest::SavedSheet(file).workbook, "<sheet name=\"Kelvarin Report\""));
}

} // namespace
} // namespace vantrel
