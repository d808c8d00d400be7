// The spreadsheet model: values and their conversion, displayed text under number formats, fonts
// and character runs, borders, sheets, ranges, positions, page set-up limits, start failure, and
// what a start clears of saves cut off.

#include "platform/workbook/workbook.h"

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <testsupport.h>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>

namespace {

using namespace platform;

class WorkbookModel : public ::testing::Test {
protected:
    void SetUp() override {
        WorkbookServices services;
        services.folder = testsupport::testHome() / "workbooks";
        setWorkbookServices(services);
        app = SpreadsheetApp::create();
        app->Workbooks().Add();
    }
    void TearDown() override {
        app.reset();
        setWorkbookServices({});
    }
    Worksheet sheet() { return app->ActiveSheet(); }

    std::shared_ptr<SpreadsheetApp> app;
};

long errorNumberOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const Error& e) {
        return e.number();
    }
    return 0;
}

TEST_F(WorkbookModel, TextThatIsAPlainDecimalNumeralBecomesANumber) {
    struct Case {
        const char* text;
        bool number;
        double value;
    };
    const Case cases[] = {
        {"12.", true, 12}, {"-0.5", true, -0.5}, {"1.25", true, 1.25}, {"007", true, 7},
        {".5", true, 0.5}, {"=A1", false, 0},    {"1/2", false, 0},    {"5%", false, 0},
        {"1E5", false, 0}, {" 12", false, 0},    {"1,000", false, 0},  {"-", false, 0},
        {".", false, 0},   {"N/A", false, 0},    {"", false, 0},       {"1.2.3", false, 0},
    };
    for (const Case& c : cases) {
        CellRange cell = sheet().Range("A1");
        cell.setValue(c.text);
        const CellValue value = cell.Value();
        if (c.number) {
            ASSERT_TRUE(std::holds_alternative<double>(value)) << c.text;
            EXPECT_EQ(std::get<double>(value), c.value) << c.text;
        } else {
            ASSERT_TRUE(std::holds_alternative<std::string>(value)) << c.text;
            EXPECT_EQ(std::get<std::string>(value), c.text);
        }
    }
    CellRange literal = sheet().Range("A2");
    literal.setValue(CellInput::literalText("12."));
    EXPECT_EQ(std::get<std::string>(literal.Value()), "12.");
}

TEST_F(WorkbookModel, DisplayedTextFollowsTheNumberFormat) {
    struct Case {
        CellInput value;
        const char* format;
        const char* shown;
    };
    const Case cases[] = {
        // A whole number keeps its decimal point under optional decimals.
        {"12.", "##0.###", "12."},
        {1.25, "##0.###", "1.25"},
        {-1.25, "##0.000", "-1.250"},
        {1234.5678, "##0.00", "1234.57"},
        {0.4, "#0", "0"},
        {2.5, "0", "3"}, // a half rounds away from zero
        {-2.5, "0", "-3"},
        {0.125, "0.00", "0.13"}, // 0.125 is exact in binary: a true half
        // 1.0005 is stored as 1.000499999999999989...: below the half.
        {1.0005, "##0.000", "1.000"},
        // 0.0005 is stored as 0.000500000000000000010...: above the half.
        {0.0005, "##0.000", "0.001"},
        {36.0f, "0.00", "36.00"},
        {4000.0f, "General", "4000"},
        {5.3f, "General", "5.3"}, // the float's shortest decimal, not 5.300000191
        {1.0 / 3.0, "General", "0.333333333"},
        {-2.0 / 3.0, "General", "-0.66666667"},
        {123456789012.0, "General", "1.23457E+11"},
        {true, "General", "TRUE"},
        {false, "##0.###", "FALSE"},
        {"No Good", "##0.###", "No Good"},
        {CellDateTime::date(2024, 3, 14), "General", "3/14/2024"},
        {CellDateTime::time(14, 5, 9), "General", "2:05:09 PM"},
        {CellDateTime::time(0, 30, 0), "General", "12:30:00 AM"},
        {CellDateTime::dateTime(2008, 1, 2, 9, 7, 0), "General", "1/2/2008 9:07"},
    };
    for (const Case& c : cases) {
        CellRange cell = sheet().Range("B2");
        cell.setNumberFormat(c.format);
        cell.setValue(c.value);
        EXPECT_EQ(cell.Text(), c.shown) << c.format;
    }
    // A date keeps a number format the cell already had.
    CellRange formatted = sheet().Range("C2");
    formatted.setNumberFormat("#0");
    formatted.setValue(CellDateTime::date(1900, 3, 1));
    EXPECT_EQ(formatted.Text(), "61");
}

TEST_F(WorkbookModel, ArrayFillsTheBlockFromItsCorner) {
    CellArray block(2, 3);
    block(1, 1) = "1 - Dead";
    block(1, 3) = "2.5";
    block(2, 2) = 7;
    CellRange target = sheet().Range("A5").Resize(3, 3);
    target.setNumberFormat("##0.###");
    sheet().Range("B5").setValue("old");
    target.setValue(block);
    EXPECT_EQ(sheet().Range("A5").Text(), "1 - Dead");
    EXPECT_TRUE(std::holds_alternative<std::monostate>(sheet().Range("B5").Value()));
    EXPECT_EQ(sheet().Range("C5").Text(), "2.5");
    EXPECT_EQ(sheet().Range("B6").Text(), "7.");
    // The block has no third row: the sheet shows "#N/A" there, as for any short array.
    EXPECT_EQ(sheet().Range("A7").Text(), "#N/A");
    EXPECT_THROW(block(3, 1), Error);
}

TEST_F(WorkbookModel, RangesByAddressCornersCellsAndResize) {
    Worksheet ws = sheet();
    EXPECT_EQ(ws.Range("A1:I500").Address(), "$A$1:$I$500");
    EXPECT_EQ(ws.Range("$B$7").Address(), "$B$7");
    EXPECT_EQ(ws.Range("D4", "B2").Address(), "$B$2:$D$4");
    EXPECT_EQ(ws.Range(ws.Cells(20, 1), ws.Cells(20, 9)).Address(), "$A$20:$I$20");
    EXPECT_EQ(ws.Range("A19").Resize(2, 10).Address(), "$A$19:$J$20");
    EXPECT_EQ(ws.Columns("B:I").Address(), "$B$1:$I$1048576");
    for (const char* bad : {"", "A0", "1A", "A1:", "XFE1", "A1048577", "B:I1", "Z"})
        EXPECT_EQ(errorNumberOf([&] { ws.Range(bad); }), SpreadsheetCallFailed) << bad;
    // A block of zero rows (no items) is an error the caller sees.
    EXPECT_EQ(errorNumberOf([&] { ws.Range("A7").Resize(0, 9); }), SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { ws.Cells(0, 1); }), SpreadsheetCallFailed);
    // Whole columns serve for widths, not for writing every cell.
    EXPECT_EQ(errorNumberOf([&] { ws.Columns("A:A").setValue(1); }), SpreadsheetCallFailed);
}

TEST_F(WorkbookModel, CharacterRunsFollowTheRulesTheReportRelieson) {
    Worksheet ws = sheet();
    ws.Range("A1:I20").Font().setName("Arial");
    ws.Range("A1:I20").Font().setSize(8);

    // A run on an empty cell sets the cell's font; the text written next shows in it.
    CellRange phi = ws.Range("G3");
    phi.Characters(1, 1).Font().setName("Symbol");
    phi.Characters(1, 1).Font().setSize(12);
    phi.setValue("f");
    EXPECT_EQ(phi.Font().Name(), "Symbol");
    EXPECT_EQ(phi.Font().Size(), 12);

    // Runs count characters, not bytes: "ψ" takes two bytes but one position.
    CellRange label = ws.Range("E3");
    label.setValue("ψec,N");
    label.Characters(2, 4).Font().setSubscript(true);
    EXPECT_FALSE(label.Characters(1, 1).Font().Subscript());
    EXPECT_TRUE(label.Characters(2, 1).Font().Subscript());
    EXPECT_TRUE(label.Characters(5, 1).Font().Subscript());
    EXPECT_EQ(label.Characters(5, 1).Font().Size(), 8);

    // A run past the end of the text changes nothing.
    label.Characters(6, 4).Font().setName("Symbol");
    label.Characters(16, 1).Font().setBold(true);
    EXPECT_EQ(label.Font().Name(), "Arial");
    EXPECT_FALSE(label.Characters(5, 1).Font().Bold());

    // A later range-wide size and bold reach every run and keep their names and scripts.
    ws.Range("A3:J3").Font().setSize(8);
    ws.Range("A3:J3").Font().setBold(true);
    EXPECT_EQ(phi.Font().Size(), 8);
    EXPECT_TRUE(label.Characters(3, 1).Font().Bold());
    EXPECT_TRUE(label.Characters(3, 1).Font().Subscript());
    EXPECT_EQ(phi.Font().Name(), "Symbol");

    // A new value drops the runs; the cell keeps its own font.
    label.setValue("plain");
    EXPECT_FALSE(label.Characters(3, 1).Font().Subscript());
    phi.setValue("f(Av/Avo)*Vb");
    phi.Characters(2, 11).Font().setFontStyle("Regular");
    phi.Characters(2, 11).Font().setName("Arial");
    EXPECT_EQ(phi.Characters(1, 1).Font().Name(), "Symbol");
    EXPECT_TRUE(phi.Characters(1, 1).Font().Bold());
    EXPECT_FALSE(phi.Characters(2, 1).Font().Bold());

    // Subscript and superscript exclude each other.
    CellFont font = ws.Range("A9").Font();
    font.setSuperscript(true);
    font.setSubscript(true);
    EXPECT_FALSE(font.Superscript());
    EXPECT_EQ(errorNumberOf([&] { label.Characters(0, 1); }), SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { font.setFontStyle("Heavy"); }), SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { font.setSize(0); }), SpreadsheetCallFailed);
}

TEST_F(WorkbookModel, BordersByEdge) {
    Worksheet ws = sheet();
    CellRange frame = ws.Range("A1:C3");
    for (BorderEdge edge :
         {BorderEdge::Left, BorderEdge::Top, BorderEdge::Bottom, BorderEdge::Right}) {
        frame.Borders(edge).setLineStyle(BorderLineStyle::Continuous);
        frame.Borders(edge).setWeight(BorderWeight::Medium);
        frame.Borders(edge).setColorIndex(ColorIndexAutomatic);
    }
    frame.Borders(BorderEdge::InsideVertical).setLineStyle(BorderLineStyle::None);
    EXPECT_EQ(ws.Range("A2").Borders(BorderEdge::Left).Weight(), BorderWeight::Medium);
    EXPECT_EQ(ws.Range("B2").Borders(BorderEdge::Left).LineStyle(), BorderLineStyle::None);
    EXPECT_EQ(ws.Range("C2").Borders(BorderEdge::Right).LineStyle(), BorderLineStyle::Continuous);
    EXPECT_EQ(ws.Range("B3").Borders(BorderEdge::Bottom).LineStyle(), BorderLineStyle::Continuous);
    EXPECT_EQ(ws.Range("B2").Borders(BorderEdge::Top).LineStyle(), BorderLineStyle::None);

    CellRange grid = ws.Range("E1:F2");
    grid.Borders(BorderEdge::InsideHorizontal).setLineStyle(BorderLineStyle::Double);
    grid.Borders(BorderEdge::InsideVertical).setWeight(BorderWeight::Thin);
    EXPECT_EQ(ws.Range("E1").Borders(BorderEdge::Bottom).LineStyle(), BorderLineStyle::Double);
    EXPECT_EQ(ws.Range("F2").Borders(BorderEdge::Top).LineStyle(), BorderLineStyle::Double);
    EXPECT_EQ(ws.Range("E2").Borders(BorderEdge::Bottom).LineStyle(), BorderLineStyle::None);
    EXPECT_EQ(ws.Range("F1").Borders(BorderEdge::Left).LineStyle(), BorderLineStyle::Continuous);
    EXPECT_EQ(errorNumberOf([&] { grid.Borders(BorderEdge::Left).setColorIndex(57); }),
              SpreadsheetCallFailed);
}

// Cells written in any order, far apart or left of those written before, keep their own values,
// and a format that many cells share changed on one of them changes that one only.
TEST_F(WorkbookModel, EachCellKeepsItsOwnValueAndFormat) {
    Worksheet ws = sheet();
    ws.Range("A1:C3").setHorizontalAlignment(CellAlignment::Center);
    ws.Range("A1:C3").Font().setSize(8);
    ws.Range("B2").Font().setBold(true);
    ws.Range("C1").setNumberFormat("0.00");
    ws.Range("A3").Borders(BorderEdge::Bottom).setLineStyle(BorderLineStyle::Double);
    ws.Range("C1").setValue(2.5);
    ws.Range("A1").setValue("left of it");
    ws.Range("Z900").setValue("far down");
    ws.Range("B900").setValue("before it");
    ws.Range("B2").Characters(1, 1).Font().setItalic(true);
    ws.Range("B2").setValue("bold");
    ws.Range("A1:C3").setWrapText(true); // over cells of different formats

    EXPECT_EQ(ws.Range("C1").Text(), "2.50");
    EXPECT_EQ(ws.Range("A1").Text(), "left of it");
    EXPECT_EQ(ws.Range("Z900").Text(), "far down");
    EXPECT_EQ(ws.Range("B900").Text(), "before it");
    EXPECT_EQ(ws.Range("C2").Text(), "");
    EXPECT_EQ(ws.Range("A1").NumberFormat(), "General");
    EXPECT_TRUE(ws.Range("B2").Font().Bold());
    EXPECT_TRUE(ws.Range("B2").Font().Italic()) << "the run set on the empty cell";
    EXPECT_TRUE(ws.Range("B2").WrapText());
    for (const char* other : {"A1", "B1", "C1", "A2", "C2", "A3", "B3", "C3"}) {
        EXPECT_FALSE(ws.Range(other).Font().Bold()) << other;
        EXPECT_FALSE(ws.Range(other).Font().Italic()) << other;
        EXPECT_EQ(ws.Range(other).Font().Size(), 8) << other;
        EXPECT_EQ(ws.Range(other).HorizontalAlignment(), CellAlignment::Center) << other;
        EXPECT_TRUE(ws.Range(other).WrapText()) << other;
        EXPECT_EQ(ws.Range(other).NumberFormat(), std::string(other) == "C1" ? "0.00" : "General")
            << other;
        EXPECT_EQ(ws.Range(other).Borders(BorderEdge::Bottom).LineStyle(),
                  std::string(other) == "A3" ? BorderLineStyle::Double : BorderLineStyle::None)
            << other;
    }
    EXPECT_EQ(ws.Range("D1").HorizontalAlignment(), CellAlignment::General);
    EXPECT_EQ(ws.Range("D1").Font().Size(), 10);
}

TEST_F(WorkbookModel, HeightsWidthsAndPositionsInPoints) {
    Worksheet ws = sheet();
    EXPECT_EQ(ws.StandardHeight(), 12.75);
    ws.Columns("A:A").Select();
    app->Selection().setColumnWidth(8.38);
    ws.Columns("B:I").Select();
    app->Selection().setColumnWidth(10.85);
    EXPECT_EQ(ws.Range("E4").ColumnWidth(), 10.85);
    // Row 20 of a table header is made taller by a fifth: 12.75 * 1.2 = 15.3 points.
    CellRange unitRow = ws.Range("A20:I20");
    unitRow.setRowHeight(unitRow.RowHeight() * 1.2);
    EXPECT_DOUBLE_EQ(ws.Range("C20").RowHeight(), 15.3);
    // Column A of 8.38 characters is 7 * 8.38 + 5 = 64 pixels = 48 points; B of 10.85 is
    // 81 pixels = 60.75 points.
    EXPECT_DOUBLE_EQ(ws.Range("B1").Left(), 48);
    EXPECT_DOUBLE_EQ(ws.Range("D1").Left(), 48 + 2 * 60.75);
    // Rows 1 to 20 at 12.75, row 20 at 15.3: the top of row 22 is 20 * 12.75 + 15.3.
    EXPECT_DOUBLE_EQ(ws.Range("A22").Top(), 20 * 12.75 + 15.3);
    EXPECT_EQ(errorNumberOf([&] { unitRow.setRowHeight(410); }), SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { unitRow.setColumnWidth(-1); }), SpreadsheetCallFailed);
}

TEST_F(WorkbookModel, MergedCellsAndWrappedText) {
    Worksheet ws = sheet();
    ws.Range("A5").setValue("14 - 0.9Dead + Earthquake");
    ws.Range("B5").setValue("stray");
    CellRange name = ws.Range("A5:B5");
    EXPECT_FALSE(name.MergeCells());
    name.setMergeCells(true);
    name.setWrapText(true);
    // One cell: the top-left keeps its value, the other is emptied.
    EXPECT_TRUE(ws.Range("B5").MergeCells());
    EXPECT_EQ(ws.Range("B5").MergeArea().Address(), "$A$5:$B$5");
    EXPECT_EQ(ws.Range("A5").Text(), "14 - 0.9Dead + Earthquake");
    EXPECT_EQ(ws.Range("B5").Text(), "");
    EXPECT_TRUE(ws.Range("A5").WrapText());
    EXPECT_FALSE(ws.Range("A6").WrapText());
    EXPECT_EQ(ws.Range("C5").MergeArea().Address(), "$C$5");
    // A merge over another replaces it; unmerging undoes every area it touches.
    ws.Range("B5:D5").setMergeCells(true);
    EXPECT_FALSE(ws.Range("A5").MergeCells());
    EXPECT_EQ(ws.Range("C5").MergeArea().Address(), "$B$5:$D$5");
    ws.Range("D5:E6").setMergeCells(false);
    EXPECT_FALSE(ws.Range("C5").MergeCells());
    EXPECT_EQ(errorNumberOf([&] { ws.Columns("A:B").setMergeCells(true); }), SpreadsheetCallFailed);
}

TEST(PrintedText, WidthsAndLinesOfArial) {
    // "Seismic" at 8 points: 667 + 556 + 222 + 500 + 833 + 222 + 500 thousandths, 28 points, as
    // LibreOffice prints the report's Arial (Liberation Sans) 8.
    EXPECT_DOUBLE_EQ(textWidthPoints("Seismic", 8), 28);
    EXPECT_DOUBLE_EQ(textWidthPoints("\u00e9", 10), 5.56); // one character, as wide as a digit
    struct Case {
        const char* text;
        int lines; // in 49 points of Arial 8
    };
    for (const Case& c : {Case{"", 1}, Case{"3/4 in anchor", 1},
                          // "3/4 in. F1554 " is 46.7 points; "Gr. 36 Bolt" goes on.
                          Case{"3/4 in. F1554 Gr. 36 Bolt", 2},
                          // 103 points without a space: broken where it runs over.
                          Case{"TENSILECONCBREAKOUT", 3}, Case{"Dead\nLive", 2},
                          // Spaces at the end of a line take no room on the next.
                          Case{"3/4 in. F1554     Gr.", 2}})
        EXPECT_EQ(wrappedLineCount(c.text, 49, 8), c.lines) << c.text;
}

TEST_F(WorkbookModel, StandardFontIsEveryCellsUnlessItHasItsOwn) {
    Workbook book = app->ActiveWorkbook();
    Worksheet ws = sheet();
    EXPECT_EQ(book.StandardFont(), "Arial");
    EXPECT_EQ(book.StandardFontSize(), 10);
    ws.Range("B2").setValue("own size");
    ws.Range("B2").Font().setSize(12);
    ws.Range("C3").Characters(1, 1).Font().setName("Symbol");
    ws.Range("C3").setValue("fY");

    book.setStandardFont("Courier New");
    book.setStandardFontSize(8);
    // A cell never touched, one far below the written area, and a run without its own size.
    EXPECT_EQ(ws.Range("A700").Font().Name(), "Courier New");
    EXPECT_EQ(ws.Range("A700").Font().Size(), 8);
    EXPECT_EQ(ws.Range("B2").Font().Name(), "Courier New");
    EXPECT_EQ(ws.Range("B2").Font().Size(), 12);
    EXPECT_EQ(ws.Range("C3").Characters(1, 1).Font().Name(), "Symbol");
    EXPECT_EQ(ws.Range("C3").Characters(2, 1).Font().Size(), 8);
    // Rows follow the standard size: Arial 8 rows are 15 pixels, 11.25 points, and a header
    // row made a fifth taller is 13.5.
    book.setStandardFont("Arial");
    EXPECT_EQ(ws.StandardHeight(), 11.25);
    EXPECT_EQ(ws.Range("A20").RowHeight() * 1.2, 13.5);
    EXPECT_DOUBLE_EQ(ws.Range("A21").Top(), 20 * 11.25);

    EXPECT_EQ(errorNumberOf([&] { book.setStandardFont(""); }), SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { book.setStandardFontSize(0); }), SpreadsheetCallFailed);
    EXPECT_EQ(book.StandardFontSize(), 8);
}

TEST_F(WorkbookModel, NewWorkbookSheetsNamesDeleteAndActivate) {
    Workbook book = app->ActiveWorkbook();
    ASSERT_EQ(book.SheetCount(), 3);
    EXPECT_EQ(book.Sheets(1).Name(), "Sheet1");
    EXPECT_EQ(book.Sheets(3).Name(), "Sheet3");
    EXPECT_EQ(app->ActiveSheet().Name(), "Sheet1");

    Worksheet report = app->ActiveSheet();
    report.setName("Kelvarin Report");
    const std::string tooLong(32, 'x');
    for (const std::string& bad :
         {tooLong, std::string("a/b"), std::string("x[1]"), std::string("q?"), std::string(""),
          std::string("sheet2"), std::string("'quoted'")})
        EXPECT_EQ(errorNumberOf([&] { report.setName(bad); }), SpreadsheetCallFailed) << bad;
    EXPECT_EQ(report.Name(), "Kelvarin Report");
    report.setName(std::string(31, 'y'));
    report.setName("Kelvarin Report");

    app->DisplayAlerts = false;
    app->Sheets("Sheet2").Delete();
    app->Sheets("SHEET3").Delete();
    app->DisplayAlerts = true;
    EXPECT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(errorNumberOf([&] { app->Sheets("Sheet2"); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorNumberOf([&] { report.Delete(); }), SpreadsheetCallFailed);
    app->Sheets("Kelvarin Report").Activate();
    app->ActiveSheet().Range("Z1").Select();
    EXPECT_EQ(app->Selection().Address(), "$Z$1");

    // Selecting on a sheet that is not active fails, as in the spreadsheet.
    Workbook second = app->Workbooks().Add();
    EXPECT_EQ(app->ActiveWorkbook().Name(), "Book2");
    EXPECT_EQ(errorNumberOf([&] { second.Sheets(2).Range("A1").Select(); }), SpreadsheetCallFailed);
    second.Sheets(2).Activate();
    second.Sheets(2).Range("A1").Select();
}

TEST_F(WorkbookModel, PageSetupLimits) {
    Worksheet ws = sheet();
    SheetPageSetup& page = ws.PageSetup();
    page.setPrintTitleRows("$1:$5");
    EXPECT_EQ(page.titleRows(), std::make_pair(1, 5));
    page.setPrintTitleRows("");
    EXPECT_FALSE(page.titleRows());
    EXPECT_EQ(errorNumberOf([&] { page.setPrintTitleRows("$5:$1"); }), SpreadsheetCallFailed);

    // The file keeps "&C" and the centre text in 255 characters.
    page.setCenterFooter(std::string(253, 'x'));
    EXPECT_EQ(errorNumberOf([&] { page.setCenterFooter(std::string(254, 'x')); }),
              SpreadsheetCallFailed);
    EXPECT_EQ(page.CenterFooter().size(), 253u);
    EXPECT_EQ(errorNumberOf([&] { page.setZoom(5); }), SpreadsheetCallFailed);

    HorizontalPageBreaks breaks = ws.HPageBreaks();
    EXPECT_EQ(errorNumberOf([&] { breaks.Add(ws.Range("A1")); }), SpreadsheetCallFailed);
    for (int row = 2; row <= 1024; ++row)
        breaks.Add(ws.Cells(row, 1));
    breaks.Add(ws.Cells(60, 1)); // already there: no second break
    EXPECT_EQ(breaks.Count(), 1023);
    EXPECT_EQ(errorNumberOf([&] { breaks.Add(ws.Cells(2000, 1)); }), SpreadsheetCallFailed);
    EXPECT_EQ(breaks.Item(59), 60);
}

TEST(WorkbookStart, CreatingTheApplicationCanFail) {
    WorkbookServices services;
    services.unavailable = true;
    setWorkbookServices(services);
    EXPECT_EQ(errorNumberOf([] { SpreadsheetApp::create(); }), SpreadsheetCannotStart);

    // A save folder that cannot be made is a start failure too.
    const auto blocker = testsupport::testHome() / "file";
    std::ofstream(blocker) << "not a folder";
    services.unavailable = false;
    services.folder = blocker / "workbooks";
    setWorkbookServices(services);
    EXPECT_EQ(errorNumberOf([] { SpreadsheetApp::create(); }), SpreadsheetCannotStart);
    setWorkbookServices({});
}

// Saves cut off (the program killed as it saved) left their temporaries, and an earlier version's
// empty workbook beside one. A start removes both; it keeps a save under way in another process
// (its temporary held locked), a whole workbook beside a temporary, and every other file.
TEST(WorkbookStart, AStartClearsWhatSavesCutOffLeft) {
    namespace fs = std::filesystem;
    setWorkbookServices({});
    const fs::path folder = workbookFolder();
    fs::create_directories(folder);
    const auto put = [&](const std::string& name, const std::string& bytes) {
        std::ofstream(folder / name, std::ios::binary) << bytes;
    };
    put(".Kelvarin Report 2024-05-02 10.00.00.xlsx.part", "PK cut off");
    put("Kelvarin Report 2024-05-02 10.00.00.xlsx", "");
    put(".Anchor Forces 2024-05-02 10.00.01.xlsx.part", "PK cut off");
    put(".Kelvarin Report 2024-05-02 10.00.02.xlsx.part", "PK being written");
    put("Kelvarin Report 2024-05-02 10.00.02.xlsx", "");
    put(".Kelvarin Report 2024-05-02 10.00.03.xlsx.part", "PK cut off");
    put("Kelvarin Report 2024-05-02 10.00.03.xlsx", "PK a whole workbook");
    put("notes.xlsx.part", "the person's own");
    put("empty.xlsx", "");
    // Another process's save under way: an open file of its own, locked.
    const int underWay =
        ::open((folder / ".Kelvarin Report 2024-05-02 10.00.02.xlsx.part").c_str(), O_RDONLY);
    ASSERT_GE(underWay, 0);
    ASSERT_EQ(::flock(underWay, LOCK_EX), 0);

    removeStaleWorkbookSaves();
    ::close(underWay);

    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder))
        left.insert(entry.path().filename().string());
    EXPECT_EQ(left, (std::set<std::string>{".Kelvarin Report 2024-05-02 10.00.02.xlsx.part",
                                           "Kelvarin Report 2024-05-02 10.00.02.xlsx",
                                           "Kelvarin Report 2024-05-02 10.00.03.xlsx",
                                           "notes.xlsx.part", "empty.xlsx"}));
}

TEST(WorkbookStart, BadInputIsRefusedAndChangesNothing) {
    setWorkbookServices({});
    auto app = SpreadsheetApp::create();
    Worksheet ws = app->Workbooks().Add().ActiveSheet();
    ws.Range("A1").setValue("kept");
    EXPECT_EQ(errorNumberOf([&] { ws.Range("A1").setValue(std::string("\xff\xfe")); }),
              SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { ws.Range("A1").setValue(std::string(32768, 'a')); }),
              SpreadsheetCallFailed);
    EXPECT_EQ(errorNumberOf([&] { ws.Range("A1").setValue(std::nan("")); }), SpreadsheetCallFailed);
    EXPECT_EQ(ws.Range("A1").Text(), "kept");
    EXPECT_EQ(errorNumberOf([&] { ws.Pictures().Insert(testsupport::testHome() / "none.png"); }),
              SpreadsheetCallFailed);
    std::ofstream(testsupport::testHome() / "fake.png") << "not a picture";
    EXPECT_EQ(errorNumberOf([&] { ws.Pictures().Insert(testsupport::testHome() / "fake.png"); }),
              SpreadsheetCallFailed);
    EXPECT_EQ(ws.Pictures().Count(), 0);
}

} // namespace
