// The saved .xlsx file, read back from its own XML: values, number formats, rich text with a
// subscript and a Greek letter, booleans, borders, page set-up, page breaks, pictures, texts that
// stay texts, the save when a writer releases the workbook early, and a large workbook saved
// beside its caller with nothing under its name until it is whole.

#include "platform/workbook/workbook.h"

#include "platform/errors/errors.h"

#include "xlsx_reader.h"

#include <gtest/gtest.h>

#include <testsupport.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

using namespace platform;
namespace fs = std::filesystem;

// A 2 by 2 pixel, 24-bit BMP (rows padded to 4 bytes).
void writeBmp(const fs::path& file) {
    std::vector<unsigned char> bytes(54 + 16, 0);
    auto put = [&](std::size_t at, unsigned value, int count) {
        for (int i = 0; i < count; ++i)
            bytes[at + i] = static_cast<unsigned char>(value >> (8 * i));
    };
    bytes[0] = 'B';
    bytes[1] = 'M';
    put(2, 70, 4);  // file size
    put(10, 54, 4); // pixel data offset
    put(14, 40, 4); // info header size
    put(18, 2, 4);  // width
    put(22, 2, 4);  // height
    put(26, 1, 2);  // planes
    put(28, 24, 2); // bits per pixel
    put(34, 16, 4); // pixel data size
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// A 1 by 1 pixel PNG.
void writePng(const fs::path& file) {
    static const unsigned char png[] = {
        0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
        0x44, 0x52, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00, 0x01, 0x08, 0x06, 0x00, 0x00,
        0x00, 0x1f, 0x15, 0xc4, 0x89, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
        0xda, 0x63, 0x64, 0x60, 0xf8, 0x5f, 0x0f, 0x00, 0x02, 0x87, 0x01, 0x80, 0xeb, 0x47,
        0xba, 0x92, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(png), sizeof png);
}

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class SavedWorkbook : public ::testing::Test {
protected:
    void SetUp() override {
        WorkbookServices services;
        services.open = [this](const fs::path& file) { opened.push_back(file); };
        services.reportSaveFailure = [this](const std::string& m) { failures.push_back(m); };
        setWorkbookServices(services);
    }
    void TearDown() override { setWorkbookServices({}); }

    std::vector<fs::path> opened;
    std::vector<std::string> failures;
};

// Builds a report sheet through the same calls the report writers make, then releases it.
void writeReport(const fs::path& bmp, const fs::path& png) {
    auto app = SpreadsheetApp::create();
    app->Visible = true;
    app->Workbooks().Add();
    Worksheet sheet = app->ActiveSheet();

    SheetPageSetup& page = sheet.PageSetup();
    page.setPrintTitleRows("$1:$5");
    page.setCenterFooter("&\"Arial,Bold\"Page &P of &N");
    page.LeftMargin = app->InchesToPoints(0.75);
    page.RightMargin = app->InchesToPoints(0.75);
    page.Orientation = PageOrientation::Portrait;
    page.setZoom(std::nullopt);
    page.setFitToPagesWide(1);
    page.setFitToPagesTall(std::nullopt);
    sheet.setName("Kelvarin Report");
    sheet.Range("A1:I500").Font().setName("Arial");
    sheet.Range("A1:I500").Font().setSize(8);
    sheet.Columns("A:A").Select();
    app->Selection().setColumnWidth(8.38);
    sheet.Columns("B:I").Select();
    app->Selection().setColumnWidth(10.85);
    app->ActiveWindow().setDisplayGridlines(false);

    // The header block and its frame.
    sheet.Range("A1").setValue("Corvalin Kelvarin Report");
    sheet.Range("A1").Font().setBold(true);
    sheet.Range("G1").setValue(CellDateTime::date(2024, 3, 14));
    sheet.Range("A6").setValue("PROJECT INFORMATION");
    sheet.Range("A6").Font().setColor(0xFF0000); // &HFF0000: blue
    sheet.Range("A1:I5").Select();
    CellRange frame = app->Selection();
    for (BorderEdge edge :
         {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right}) {
        frame.Borders(edge).setLineStyle(BorderLineStyle::Continuous);
        frame.Borders(edge).setWeight(BorderWeight::Medium);
        frame.Borders(edge).setColorIndex(ColorIndexAutomatic);
    }
    frame.Borders(BorderEdge::InsideHorizontal).setLineStyle(BorderLineStyle::None);

    // A table block written in one call, its numbers as formatted texts.
    CellArray values(2, 5);
    values(1, 1) = "1";
    values(1, 2) = "-1.250";
    values(1, 5) = "12.";
    values(2, 1) = "2";
    values(2, 2) = "0.500";
    CellRange block = sheet.Range("A7").Resize(2, 5);
    block.setHorizontalAlignment(CellAlignment::Right);
    block.setNumberFormat("##0.000");
    block.setValue(values);
    block.Resize(2, 1).setNumberFormat("#0");
    sheet.Range("E7").setNumberFormat("##0.###");

    // A psi label: the "Y" in the Symbol font, the index as a subscript run of size 10, then
    // the header row made size 8 and bold.
    CellRange psi = sheet.Range("E12");
    psi.setValue("Yec,N");
    psi.Characters(1, 1).Font().setName("Symbol");
    psi.Characters(1, 1).Font().setFontStyle("Regular");
    psi.Characters(2, 4).Font().setName("Arial");
    psi.Characters(2, 4).Font().setSize(10);
    psi.Characters(2, 4).Font().setSubscript(true);
    // The phi symbol: the run formatted on the empty cell, then the letter written.
    CellRange phi = sheet.Range("G12");
    phi.Characters(1, 1).Font().setName("Symbol");
    phi.Characters(1, 1).Font().setSize(12);
    phi.setValue("f");
    sheet.Range("A12:J12").Font().setSize(8);
    sheet.Range("A12:J12").Font().setBold(true);

    // A combination name over columns A and B, wrapped, its row two lines tall.
    sheet.Range("A16").setValue("14 - 0.9Dead + Earthquake + Snow");
    CellRange name = sheet.Range("A16:B16");
    name.setMergeCells(true);
    name.setWrapText(true);
    name.setRowHeight(22.5);
    // Its caption beside the first of the two lines.
    sheet.Range("C16").setValue("Name:");
    sheet.Range("C16").setVerticalAlignment(CellVerticalAlignment::Top);

    sheet.Range("D14").setValue(true);
    sheet.Range("B20").setValue("=A1");
    sheet.Range("C20").setValue("1/2");
    sheet.Range("D20").setValue(5.3f);

    sheet.HPageBreaks().Add(sheet.Range("A60"));
    sheet.Range("A30").Select();
    SheetPicture plan = sheet.Pictures().Insert(bmp);
    plan.setLeft(sheet.Range("A30").Left());
    plan.setTop(sheet.Range("A30").Top());
    sheet.Range("C40").Select();
    sheet.Pictures().Insert(png);

    app->DisplayAlerts = false;
    app->Sheets("Sheet2").Delete();
    app->Sheets("Sheet3").Delete();
    app->DisplayAlerts = true;
    app->Sheets("Kelvarin Report").Activate();
    app->ActiveSheet().Range("Z1").Select();
}

TEST_F(SavedWorkbook, ReportSheetReadsBackFromTheFile) {
    const fs::path bmp = testsupport::testHome() / "KelvarinPlan.bmp";
    const fs::path png = testsupport::testHome() / "logo.png";
    writeBmp(bmp);
    writePng(png);
    writeReport(bmp, png);

    // Saved once, in the per-user data folder, and handed to the opener.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_TRUE(failures.empty()) << failures.front();
    const fs::path file = opened.front();
    EXPECT_EQ(file.parent_path(), fs::path(std::getenv("XDG_DATA_HOME")) / "Corvalin Kelvarin");
    EXPECT_EQ(file.extension(), ".xlsx");
    fs::copy_file(file, testsupport::testOutputDir() / "workbook-report.xlsx",
                  fs::copy_options::overwrite_existing);

    const xlsxtest::SavedSheet saved(file);
    EXPECT_TRUE(contains(saved.workbook, "<sheet name=\"Kelvarin Report\""));
    EXPECT_FALSE(contains(saved.workbook, "Sheet2"));

    // Values and number formats.
    EXPECT_EQ(saved.cellType("A7"), "");
    EXPECT_EQ(saved.cellRawValue("A7"), "1");
    EXPECT_EQ(saved.numberFormat("A7"), "#0");
    EXPECT_EQ(saved.cellRawValue("B7"), "-1.25");
    EXPECT_EQ(saved.numberFormat("B7"), "##0.000");
    EXPECT_EQ(saved.cellRawValue("E7"), "12");
    EXPECT_EQ(saved.numberFormat("E7"), "##0.###");
    EXPECT_EQ(saved.cellRawValue("C7"), "");
    EXPECT_EQ(saved.numberFormat("D20"), "General");
    EXPECT_EQ(saved.cellRawValue("D20"), "5.3");
    EXPECT_EQ(saved.numberFormat("G1"), "m/d/yyyy");
    EXPECT_EQ(saved.cellRawValue("G1"), "45365"); // 2024-03-14 counted from 1899-12-30
    EXPECT_TRUE(contains(saved.font("A6"), "<color rgb=\"FF0000FF\"/>")) << saved.font("A6");

    // The psi label: a rich text whose first run is the Greek capital psi in Arial and whose
    // second is the subscript index, both size 8 and bold after the header format.
    const std::string label = saved.sharedString("E12");
    const auto psiRun = label.find("<t>\xCE\xA8</t>");
    const auto indexRun = label.find("<t>ec,N</t>");
    ASSERT_NE(psiRun, std::string::npos) << label;
    ASSERT_NE(indexRun, std::string::npos) << label;
    const std::string psiFont = label.substr(0, psiRun);
    const std::string indexFont = label.substr(psiRun, indexRun - psiRun);
    EXPECT_TRUE(contains(psiFont, "<rFont val=\"Arial\"/>"));
    EXPECT_FALSE(contains(psiFont, "subscript"));
    EXPECT_TRUE(contains(indexFont, "<vertAlign val=\"subscript\"/>"));
    EXPECT_TRUE(contains(indexFont, "<sz val=\"8\"/>"));
    EXPECT_TRUE(contains(indexFont, "<b/>"));
    EXPECT_FALSE(contains(label, "Symbol"));

    // The phi: one run, so a plain text in the cell's own font.
    EXPECT_TRUE(contains(saved.sharedString("G12"), "<t>\xCF\x86</t>"));
    EXPECT_TRUE(contains(saved.font("G12"), "<name val=\"Arial\"/>"));
    EXPECT_TRUE(contains(saved.font("G12"), "<b/>"));

    // The merged, wrapped name.
    EXPECT_TRUE(contains(saved.sheet, "<mergeCell ref=\"A16:B16\"/>"));
    EXPECT_EQ(saved.text("A16"), "14 - 0.9Dead + Earthquake + Snow");
    EXPECT_TRUE(contains(saved.format("A16"), "wrapText=\"1\"")) << saved.format("A16");
    EXPECT_FALSE(contains(saved.format("C16"), "wrapText"));
    EXPECT_TRUE(contains(saved.format("C16"), "vertical=\"top\"")) << saved.format("C16");
    EXPECT_FALSE(contains(saved.format("A16"), "vertical=")) << saved.format("A16");
    EXPECT_TRUE(
        contains(saved.sheet, "<row r=\"16\" spans=\"1:10\" ht=\"22.5\" customHeight=\"1\""));

    // Boolean, texts that stay texts.
    EXPECT_EQ(saved.cellType("D14"), "b");
    EXPECT_EQ(saved.cellRawValue("D14"), "1");
    EXPECT_TRUE(contains(saved.sharedString("B20"), "<t>=A1</t>"));
    EXPECT_TRUE(contains(saved.sharedString("C20"), "<t>1/2</t>"));
    EXPECT_EQ(xlsxtest::attribute(saved.cell("B20"), "t"), "s");

    // The frame: medium lines on the outer edges only.
    EXPECT_TRUE(contains(saved.border("A1"), "<left style=\"medium\">"));
    EXPECT_TRUE(contains(saved.border("A1"), "<top style=\"medium\">"));
    EXPECT_TRUE(contains(saved.border("I5"), "<right style=\"medium\">"));
    EXPECT_TRUE(contains(saved.border("I5"), "<bottom style=\"medium\">"));
    EXPECT_FALSE(contains(saved.border("E3"), "style="));

    // Page set-up: the repeated rows, the footer, no gridlines, the manual break above row 60
    // (the file counts the row it follows). With a manual break the sheet is not fitted to
    // pages (that would drop the break): the columns A to I, 48 + 8 * 60.75 = 534 points, get
    // the scale that fits the 612 - 2 * 54 = 504 points of the page: 100 * 504 / 534 = 94.
    EXPECT_TRUE(contains(saved.workbook, "_xlnm.Print_Titles"));
    EXPECT_TRUE(contains(saved.workbook, "'Kelvarin Report'!$1:$5"));
    EXPECT_TRUE(contains(saved.sheet, "<oddFooter>&amp;C&amp;\"Arial,Bold\"Page &amp;P of "
                                      "&amp;N</oddFooter>"));
    EXPECT_TRUE(contains(saved.sheet, "showGridLines=\"0\""));
    EXPECT_TRUE(contains(saved.sheet, "<brk id=\"59\""));
    EXPECT_TRUE(contains(saved.sheet, "scale=\"94\""));
    EXPECT_FALSE(contains(saved.sheet, "fitToPage"));
    EXPECT_TRUE(contains(saved.sheet, "<selection activeCell=\"Z1\""));

    // The pictures, anchored at A30 and C40 (rows and columns counted from 0 in the file).
    const auto members = xlsxtest::zipMembers(file);
    EXPECT_NE(std::find(members.begin(), members.end(), "xl/media/image1.bmp"), members.end());
    EXPECT_NE(std::find(members.begin(), members.end(), "xl/media/image2.png"), members.end());
    const std::string drawing = xlsxtest::readZipMember(file, "xl/drawings/drawing1.xml");
    const std::string first = xlsxtest::nthElement(drawing, "xdr:wsDr", "xdr:twoCellAnchor", 0);
    const std::string second = xlsxtest::nthElement(drawing, "xdr:wsDr", "xdr:twoCellAnchor", 1);
    EXPECT_TRUE(contains(first, "<xdr:from><xdr:col>0</xdr:col><xdr:colOff>0</xdr:colOff>"
                                "<xdr:row>29</xdr:row><xdr:rowOff>0</xdr:rowOff>"))
        << first;
    EXPECT_TRUE(contains(second, "<xdr:from><xdr:col>2</xdr:col><xdr:colOff>0</xdr:colOff>"
                                 "<xdr:row>39</xdr:row><xdr:rowOff>0</xdr:rowOff>"))
        << second;
}

TEST_F(SavedWorkbook, EarlyReleaseStillSavesWhatWasWritten) {
    try {
        auto app = SpreadsheetApp::create();
        app->Visible = true;
        Worksheet sheet = app->Workbooks().Add().ActiveSheet();
        sheet.Range("B1").setValue("ANCHOR TENSILE LOADS");
        sheet.Range("A7").Resize(0, 5); // a block without rows: the writer stops here
        FAIL() << "a range of zero rows was accepted";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), SpreadsheetCallFailed);
    }
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_TRUE(contains(saved.sharedString("B1"), "ANCHOR TENSILE LOADS"));
    // The spare sheets were never removed: the person gets the workbook as it stood.
    EXPECT_TRUE(contains(saved.workbook, "<sheet name=\"Sheet3\""));

    // A workbook of an application never made visible is saved but not opened; each save
    // gets its own name.
    {
        auto hidden = SpreadsheetApp::create();
        hidden->Workbooks().Add().ActiveSheet().Range("A1").setValue(1);
    }
    EXPECT_EQ(opened.size(), 1u);
    int files = 0;
    for (const auto& entry : fs::directory_iterator(opened.front().parent_path()))
        files += entry.path().extension() == ".xlsx";
    EXPECT_EQ(files, 2);
}

// A workbook of 18,000 cells saved beside the caller: while it is written the folder holds its
// temporary alone, nothing under its name (a program killed then leaves no empty workbook under
// the report's name); the caller is told the share done, on its own thread, never going back, to
// the end; then the workbook is handed over whole.
TEST_F(SavedWorkbook, ALargeWorkbookIsSavedBesideTheCallerWithNothingUnderItsNameUntilWhole) {
    constexpr int rows = 2000;
    auto app = SpreadsheetApp::create();
    app->Visible = true;
    Worksheet sheet = app->Workbooks().Add().ActiveSheet();
    sheet.setName("Kelvarin Report");
    CellArray values(rows, 9);
    for (int r = 1; r <= rows; ++r)
        for (int c = 1; c <= 9; ++c)
            values(r, c) = r * 10 + c;
    sheet.Range("A1").Resize(rows, 9).setValue(values);
    const fs::path folder = workbookFolder();
    const std::thread::id caller = std::this_thread::get_id();
    std::vector<double> told;
    bool elsewhere = false;
    std::set<std::string> whileWritten;
    std::vector<std::uintmax_t> sizesUnderItsName;
    const auto failures = app->Save([&](double done) {
        told.push_back(done);
        elsewhere = elsewhere || std::this_thread::get_id() != caller;
        if (done == 1)
            return;
        std::error_code gone;
        for (const auto& entry : fs::directory_iterator(folder)) {
            whileWritten.insert(entry.path().filename().string());
            if (entry.path().extension() == ".xlsx")
                sizesUnderItsName.push_back(fs::file_size(entry.path(), gone));
        }
    });
    EXPECT_TRUE(failures.empty());
    ASSERT_EQ(opened.size(), 1u);
    ASSERT_FALSE(told.empty());
    EXPECT_LT(told.front(), 1.0) << "told while the workbook was written";
    EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
    EXPECT_EQ(told.back(), 1.0);
    EXPECT_FALSE(elsewhere);
    // Written under its temporary name; under its own name, if at all, only whole (the folder
    // may be read as the save ends).
    const std::string name = opened.front().filename().string();
    whileWritten.erase(name);
    EXPECT_EQ(whileWritten, std::set<std::string>{"." + name + ".part"});
    for (const std::uintmax_t size : sizesUnderItsName)
        EXPECT_EQ(size, fs::file_size(opened.front()));
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder), fs::directory_iterator()),
              std::vector<fs::path>{opened.front()});
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_EQ(saved.text("I2000"), "20009");
    // Saved and closed: the application's end saves nothing more.
    app.reset();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(SavedWorkbook, StandardFontIsTheFilesDefaultFont) {
    {
        auto app = SpreadsheetApp::create();
        app->Visible = true;
        Workbook book = app->Workbooks().Add();
        book.setStandardFontSize(8);
        Worksheet sheet = book.ActiveSheet();
        sheet.Range("A2").setValue("title");
        sheet.Range("A2").Font().setSize(10);
        sheet.Range("A2").Font().setBold(true);
        sheet.Range("C650").setValue("below the formatted area");
    }
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet saved(opened.front());
    // The first font of the styles is the default of every cell the file does not format.
    const std::string normal = xlsxtest::nthElement(saved.styles, "fonts", "font", 0);
    EXPECT_TRUE(contains(normal, "<sz val=\"8\"/>")) << normal;
    EXPECT_TRUE(contains(normal, "<name val=\"Arial\"/>")) << normal;
    EXPECT_TRUE(contains(saved.font("C650"), "<sz val=\"8\"/>")) << saved.font("C650");
    EXPECT_TRUE(contains(saved.font("C650"), "<name val=\"Arial\"/>"));
    EXPECT_TRUE(contains(saved.font("A2"), "<sz val=\"10\"/>"));
    EXPECT_TRUE(contains(saved.sheet, "defaultRowHeight=\"11.25\"")) << saved.sheet.substr(0, 600);
}

TEST_F(SavedWorkbook, FitsToOnePageWideWithoutManualBreaks) {
    {
        auto app = SpreadsheetApp::create();
        app->Visible = true;
        Worksheet sheet = app->Workbooks().Add().ActiveSheet();
        sheet.Range("A1").setValue("x");
        sheet.PageSetup().setZoom(std::nullopt);
        sheet.PageSetup().setFitToPagesWide(1);
        sheet.PageSetup().setFitToPagesTall(std::nullopt);
    }
    ASSERT_EQ(opened.size(), 1u);
    const xlsxtest::SavedSheet saved(opened.front());
    EXPECT_TRUE(contains(saved.sheet, "<pageSetUpPr fitToPage=\"1\"/>"));
    EXPECT_TRUE(contains(saved.sheet, "fitToHeight=\"0\""));
}

} // namespace
