// The workbook report's frame on the spreadsheet model: page fit and page breaks, wrapped rows
// and their lines on the page, the row advance after a table, the table header, the page layout,
// the finish of the workbook, and the member properties, anchor information, anchor options and
// load sections read from a design.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "excel_test_support.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_report.h"
#include "report/frame/report_definitions.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vantrel {
namespace {

using platform::BorderEdge;
using platform::BorderLineStyle;
using platform::CellAlignment;
using Row = clsExcelReport::Row;

using ExcelFrame = reporttest::ExcelSheet;

// CheckPageFit adds the rows since the last break, the rows needed, a reserve of 3 and the extra
// lines of wrapped rows, and breaks once the sum passes 55. A block that fits leaves every counter
// as it was. HeaderExtraLines counts too, so these sums hold only while it is 0.
TEST_F(ExcelFrame, PageFitBreaksOnlyWhenTheBlockWouldPassTheEndOfThePage) {
    struct Case {
        Row endRow, rowsNeeded, lastBreak;
        bool breaks;
        Row extraLines = 0; // of wrapped rows on the page
    } cases[] = {
        {40, 12, 0, false},    // 40 + 12 + 3 = 55: exactly a page
        {40, 13, 0, true},     // 56
        {100, 12, 60, false},  // from the break at 60
        {100, 13, 60, true},   // 56 from it
        {30, 20, 0, false, 2}, // 30 + 20 + 3 + 2 = 55
        {30, 21, 0, true, 2},  // a row of three lines above takes as much as 3 rows
    };
    for (const Case& c : cases) {
        w.LastPageBreakRow = c.lastBreak;
        w.PageExtraLines = c.extraLines;
        w.PageCount = 1;
        Row current = c.endRow;
        Row end = c.endRow;
        // The cases share one sheet and its breaks pile up, so each case counts only what its own
        // call added.
        const int before = sheet->HPageBreaks().Count();
        w.CheckPageFit(*sheet, current, end, c.rowsNeeded);
        EXPECT_EQ(sheet->HPageBreaks().Count() - before, c.breaks ? 1 : 0)
            << c.endRow << "+" << c.rowsNeeded;
        // After a break the next block starts two rows below it: with an end row of 40 the break
        // stands at 40 and both rows come back as 42.
        EXPECT_EQ(current, c.breaks ? c.endRow + 2 : c.endRow);
        EXPECT_EQ(end, current);
        EXPECT_EQ(w.PageCount, c.breaks ? 2 : 1);
        // The break is remembered at the row before the advance, 40 and not 42, because the next
        // page's rows are counted from there: 100 - 60 + 12 + 3 = 55 still fits.
        EXPECT_EQ(w.LastPageBreakRow, c.breaks ? c.endRow : c.lastBreak);
        EXPECT_EQ(w.PageExtraLines, c.breaks ? 0 : c.extraLines) << "a new page starts at none";
    }
}

// WrapTableTexts takes the first row, the number of rows and the column groups as first column and
// width: {1, 2} is A:B and {4, 1} is D alone. It returns the lines beyond the first of each row
// and adds the same number to PageExtraLines, which the page fit then counts as rows.
TEST_F(ExcelFrame, WrappedTextsMakeTheirRowsTallAndCountTheirLinesOnThePage) {
    // Three names in A:B (90.25 points of text): one line, two (91.8 points) and three (191).
    sheet->Range("A10").setValue("1 - 1.4D");
    sheet->Range("A11").setValue("2 - 0.9Dead + Earthquake");
    sheet->Range("A12").setValue("3 - 0.9D + 1.0W, the uplift case of the review of March");
    sheet->Range("D11").setValue("the second column");
    // Starting from 1 rather than 0 shows that the call adds to the page's count and does not
    // replace it.
    w.PageExtraLines = 1;
    // Row 10 adds nothing, row 11 one line and row 12 two. Row 11 has a text in both groups and
    // still counts once, since its cells share one height.
    EXPECT_EQ(w.WrapTableTexts(*sheet, 10, 3, {{1, 2}, {4, 1}}), 1 + 2);
    EXPECT_EQ(w.PageExtraLines, 1 + 3);
    EXPECT_EQ(sheet->Range("B11").MergeArea().Address(), "$A$11:$B$11");
    // D12 holds no text: the wrapping is set for each row of the group, filled or not.
    EXPECT_TRUE(sheet->Range("D12").WrapText());
    EXPECT_DOUBLE_EQ(sheet->Range("A10").RowHeight(), 11.25);
    EXPECT_DOUBLE_EQ(sheet->Range("A11").RowHeight(), 2 * 11.25);
    EXPECT_DOUBLE_EQ(sheet->Range("A12").RowHeight(), 3 * 11.25);
    EXPECT_TRUE(reporttest::cutTexts(*sheet, 10, 12).empty());
}

// The project name and description stand in C2 and C3 before "Project No." and "Engineer:" in
// F, in the header every page repeats: a long one wraps in C to E (154 points less the margins),
// its row as tall as its lines, and every page counts them. The time stands clear of the frame's
// right edge, from the left of its cell.
TEST_F(ExcelFrame, HeaderPrintsALongProjectNameAndDescriptionWhole) {
    const std::string name = "Pump skid anchorage, building 4 extension, north mezzanine";
    const std::string description = "One headed bolt in the middle of a mat, pulled by 3 kips "
                                    "and pushed 2 kips along X, for the pump skid of building 4";
    w.ProjectName = name;
    w.ProjectNumber = "2026-117";
    w.ReportTitle = description;
    // reportClock() hands out the function itself, so a replacement outlives this test. The former
    // clock is kept and put back after the header is written, or later reports in the same process
    // would print this date and time.
    const std::function<ReportDate()> clock = reportClock();
    // The hour 12 is the edge of the twelve-hour clock: it has to print as 12 PM, where 14 would
    // print as 2 PM.
    reportClock() = [] { return ReportDate{2026, 12, 16, 12, 59, 58}; };
    w.WriteReportHeader(*sheet);
    reportClock() = clock;
    EXPECT_EQ(sheet->Range("C2").Text(), name);
    EXPECT_EQ(sheet->Range("F2").Text(), "Project No.");
    EXPECT_EQ(sheet->Range("C3").Text(), description);
    EXPECT_EQ(sheet->Range("F3").Text(), "Engineer:");
    EXPECT_EQ(reporttest::cutTexts(*sheet, 1, 5), std::vector<std::string>{});
    const double line = 11.25;
    // The row height divided by the 11.25 points of one line gives the number of lines in the row.
    const double nameLines = sheet->Range("C2").RowHeight() / line;
    const double descriptionLines = sheet->Range("C3").RowHeight() / line;
    EXPECT_GE(nameLines, 2);
    EXPECT_GE(descriptionLines, 2);
    // Only the lines beyond the first of each row count: a name in two lines and a description in
    // three would give 1 + 2 = 3.
    EXPECT_DOUBLE_EQ(w.HeaderExtraLines, nameLines - 1 + descriptionLines - 1);
    EXPECT_EQ(sheet->Range("I1").Text(), "12:59:58 PM");
    EXPECT_EQ(sheet->Range("I1").HorizontalAlignment(), platform::CellAlignment::Left);

    // 40 + 12 + 3 = 55 rows fill a page with a header of one line a row; one more line in it
    // leaves one row less for the body.
    w.PageCount = 1;
    w.PageExtraLines = 0;
    w.LastPageBreakRow = 0;
    w.HeaderExtraLines = 1;
    Row current = 40;
    Row end = 40;
    // The sum is now 40 + 12 + 3 + 1 = 56, so the block that just filled a page in the page fit
    // cases moves to the next one.
    w.CheckPageFit(*sheet, current, end, 12);
    EXPECT_EQ(sheet->HPageBreaks().Count(), 1);
}

// The cursor and the end row differ here, which shows that the cursor decides: the break goes to
// 60, not 57, and both rows leave as 62. The page fit cases pass equal rows and cannot tell the
// two apart.
TEST_F(ExcelFrame, PageBreakAboveTheCurrentRowStartsTheNextBlockTwoRowsDown) {
    w.PageCount = 1;
    Row current = 60;
    Row end = 57;
    w.InsertPageBreak(*sheet, current, end);
    EXPECT_EQ(w.LastPageBreakRow, 60);
    EXPECT_EQ(current, 62);
    EXPECT_EQ(end, 62);
    EXPECT_EQ(w.PageCount, 2);
    ASSERT_EQ(sheet->HPageBreaks().Count(), 1);
    // Item counts from 1 and gives the row of the break, so the count is asserted first.
    EXPECT_EQ(sheet->HPageBreaks().Item(1), 60);
}

// The next row is start + rows + extra + 8. If the cursor is already below that, the cursor plus 2
// is taken instead: 20 + 4 + 8 = 32 with the cursor at 33 gives 35. Both rows leave with the same
// value.
TEST_F(ExcelFrame, RowAdvanceAfterATableLeavesAGapOfEightRowsOrTwoBelowTheCursor) {
    struct Case {
        std::int32_t start, rows, extra;
        Row current, endBefore, expected;
    } cases[] = {
        {40, 12, 0, 57, 0, 60},
        {10, 0, 0, 30, 0, 32},     // computed 18 is above the cursor
        {20, 4, 0, 32, 0, 32},     // computed equal to the cursor: no gap added
        {20, 4, 0, 33, 0, 35},     // one below the cursor
        {100, 5, 10, 123, 0, 123}, // extra rows count
        {100, 5, 10, 50, 0, 123},
        {32760, 10, 0, 100, 90, 32778}, // past the rows of a 16-bit count, as any other
        {0, 2147483647, 8, 40, 45, 45}, // past 32 bits: EndRow keeps 45
    };
    for (const Case& c : cases) {
        Row current = c.current;
        // The end row passed in matters only when the sum passes 32 bits: there 45 is kept and the
        // cursor follows it. The 90 of the case before is simply overwritten with 32778.
        Row end = c.endBefore;
        clsExcelReport::AdvanceRowAfterTable(current, end, c.start, c.rows, c.extra);
        EXPECT_EQ(end, c.expected) << c.start << " " << c.rows << " " << c.current;
        EXPECT_EQ(current, c.expected);
    }
}

TEST_F(ExcelFrame, PageLayoutAndStandardFont) {
    const platform::SheetPageSetup& page = sheet->PageSetup();
    // Rows 1 to 5 repeat at the top of each printed page, which is why extra lines in the header
    // cost room on every page.
    EXPECT_EQ(page.PrintTitleRows(), "$1:$5");
    EXPECT_EQ(page.PrintTitleColumns(), "");
    // In the footer codes &P is the page number, &N the number of pages, and the quoted part after
    // the first & sets the font.
    EXPECT_EQ(page.CenterFooter(), "&\"Arial,Bold\"Page &P of &N");
    EXPECT_EQ(page.CenterFooter().size(), 26u);
    EXPECT_FALSE(page.PrintGridlines);
    // Margins in points: 0.75 in = 54, 1 in = 72, 0.5 in = 36.
    EXPECT_EQ(page.LeftMargin, 54);
    EXPECT_EQ(page.RightMargin, 54);
    EXPECT_EQ(page.TopMargin, 72);
    EXPECT_EQ(page.BottomMargin, 72);
    EXPECT_EQ(page.HeaderMargin, 36);
    EXPECT_EQ(page.FooterMargin, 36);
    EXPECT_EQ(page.Orientation, platform::PageOrientation::Portrait);
    // A fixed scale, never fit-to-page beside the manual breaks.
    EXPECT_EQ(page.Zoom(), 90);
    EXPECT_FALSE(page.FitToPagesWide());
    EXPECT_FALSE(page.FitToPagesTall());
    EXPECT_EQ(sheet->Name(), "Kelvarin Report");
    // Column widths are measured in characters of the standard font, while row heights and margins
    // are in points, so the two kinds of number cannot be compared.
    EXPECT_EQ(sheet->Range("A1").ColumnWidth(), 8.38);
    EXPECT_EQ(sheet->Range("I1").ColumnWidth(), 10.85);
    // Gridlines have two separate settings, one for the window here and one for the printed page
    // above; both have to be off.
    EXPECT_FALSE(w.ExcelApp->ActiveWindow().DisplayGridlines());
    // Arial 8 everywhere, far below the written area too; rows of 11.25 points.
    EXPECT_EQ(sheet->Range("C650").Font().Name(), "Arial");
    EXPECT_EQ(sheet->Range("C650").Font().Size(), 8);
    EXPECT_EQ(sheet->StandardHeight(), 11.25);
}

// The row passed in is the unit row, below the label rows 18 and 19. It is framed from A to the
// given column and the row moves on by one for the caller, while the column count stays. Row 20
// therefore has to be known before any value is written under it.
TEST_F(ExcelFrame, TableHeaderFramesTheUnitRowAndFormatsTheLabelRows) {
    Row row = 20;
    Row columns = 9;
    w.FormatTableHeader(*sheet, row, columns);
    EXPECT_EQ(row, 21);
    EXPECT_EQ(columns, 9);
    for (const char* cell : {"A20", "E20", "I20"}) {
        EXPECT_EQ(line(cell, BorderEdge::Top), BorderLineStyle::Continuous) << cell;
        EXPECT_EQ(line(cell, BorderEdge::Bottom), BorderLineStyle::Double) << cell;
    }
    // Nine columns end at I, so J has no line.
    EXPECT_EQ(line("J20", BorderEdge::Bottom), BorderLineStyle::None);
    // Taller by a fifth: 11.25 * 1.2.
    EXPECT_DOUBLE_EQ(sheet->Range("A20").RowHeight(), 13.5);
    EXPECT_EQ(sheet->Range("A18").HorizontalAlignment(), CellAlignment::Left);
    EXPECT_EQ(sheet->Range("A19").HorizontalAlignment(), CellAlignment::Left);
    // The bold and the centering reach J even though the frame stops at I: the text format does
    // not follow the column count. A20 is left out of the alignment check only.
    for (const char* cell : {"B19", "J19", "A20", "J20"}) {
        if (std::string(cell) != "A20") {
            EXPECT_EQ(sheet->Range(cell).HorizontalAlignment(), CellAlignment::Center) << cell;
        }
        EXPECT_TRUE(sheet->Range(cell).Font().Bold()) << cell;
        EXPECT_EQ(sheet->Range(cell).Font().Size(), 8) << cell;
    }
    // Of the two label rows only the lower one, 19, is bold.
    EXPECT_FALSE(sheet->Range("B18").Font().Bold());

    row = 40;
    columns = 10;
    w.FormatTableHeader(*sheet, row, columns);
    EXPECT_EQ(line("J40", BorderEdge::Bottom), BorderLineStyle::Double);
}

TEST_F(ExcelFrame, SectionTitleIsBoldBlueSizeTen) {
    // Column and row both come as text and together name the cell E13. The title is written as
    // given, its trailing space included.
    w.WriteSectionTitle(*sheet, "E", "13", "INPUT UNITS: ");
    EXPECT_EQ(shown("E13"), "INPUT UNITS: ");
    EXPECT_TRUE(sheet->Range("E13").Font().Bold());
    EXPECT_EQ(sheet->Range("E13").Font().Size(), 10);
    EXPECT_EQ(sheet->Range("E13").Font().Color(), 0xFF0000); // RGB(0, 0, 255) as &HBBGGRR
}

TEST_F(ExcelFrame, FinishLeavesTheReportSheetAloneActiveAndShown) {
    // Hidden first, so that the visible state checked below can only come from FinishWorkbook.
    w.ExcelApp->Visible = false;
    w.FinishWorkbook(w.ExcelApp);
    const platform::Workbook book = w.ExcelApp->ActiveWorkbook();
    ASSERT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(w.ExcelApp->ActiveSheet().Name(), "Kelvarin Report");
    // Z1 lies to the right of the columns A to J that the tables fill, so the selection frame does
    // not stand on a cell of the report.
    EXPECT_EQ(w.ExcelApp->Selection().Address(), "$Z$1");
    // Excel asks before it deletes a sheet while DisplayAlerts is on. A finish that turns the
    // alerts off for the deletion has to leave them on again, also when there was nothing to
    // delete.
    EXPECT_TRUE(w.ExcelApp->DisplayAlerts);
    EXPECT_TRUE(w.ExcelApp->Visible);
    // Run again on the single sheet: nothing to delete, the rest still done.
    w.ExcelApp->ActiveSheet().Range("B2").Select();
    w.FinishWorkbook(w.ExcelApp);
    EXPECT_EQ(book.SheetCount(), 1);
    EXPECT_EQ(w.ExcelApp->Selection().Address(), "$Z$1");
    EXPECT_TRUE(w.ExcelApp->DisplayAlerts);
}

// ------------------------------------------------------------------ member properties

TEST_F(ExcelFrame, MemberPropertiesOfARectangularMember) {
    grendolt::Main& main = design();
    grendolt::fixtures::fourAnchorPedestal(main);
    // Four different distances make the printed order visible: the rows run Ca1, Ca3, Ca2, Ca4, so
    // the 8.00 of the third stands above the 7.00 of the second.
    main.Anchors()->setTensileC1(6);
    main.Anchors()->setTensileC2(7);
    main.Anchors()->setTensileC3(8);
    // An edge distance of a round pattern, worked out to the float's last digit.
    main.Anchors()->setTensileC4(22.248596f);
    // The edge labels take their Ca from the design code when the section is written, so the code
    // has to be set before the call.
    w.DesignCode = "ACI 318 - 2008";
    Row current = 20;
    Row end = 20;
    EXPECT_TRUE(w.WriteMemberProperties(*sheet, current, end));
    // The title stands in 20, the last value in 33 and the next section starts at 38, 18 rows
    // below the title.
    EXPECT_EQ(current, 38);
    EXPECT_EQ(end, 38);
    EXPECT_EQ(shown("A20"), "CONCRETE MEMBER PROPERTIES");
    EXPECT_EQ(line("J22", BorderEdge::Bottom), BorderLineStyle::Double); // ten columns
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Member Shape", "Rectangular"},
        {"Member Height (Thickness)  (in.)", "36.00"},
        {"Member Width  (in.)", "24.00"},
        {"Member Length  (in.)", "24.00"},
        {"Concrete Condition", "Cracked"},
        {"Tension Edge Distance Ca1  (in.)", "6.00"},
        {"Tension Edge Distance Ca3  (in.)", "8.00"},
        {"Tension Edge Distance Ca2  (in.)", "7.00"},
        {"Tension Edge Distance Ca4  (in.)", "22.25"},
    };
    EXPECT_EQ(shown("B24"), "");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string r = std::to_string(25 + i);
        EXPECT_EQ(shown("B" + r), rows[i].first) << r;
        EXPECT_EQ(shown("E" + r), rows[i].second) << r;
    }
    EXPECT_EQ(sheet->Range("E26").HorizontalAlignment(), CellAlignment::Right);
    EXPECT_FALSE(sheet->Range("B26").Font().Bold());
    // The cell holds the number as it shows it (before, 22.248596 behind "22.25").
    const platform::CellValue held = value("E33");
    // std::get would throw on any other kind of value, so the kind is asserted first. 22.25 has an
    // exact binary form, so comparing for equality is sound.
    ASSERT_TRUE(std::holds_alternative<double>(held));
    EXPECT_EQ(std::get<double>(held), 22.25);
}

TEST_F(ExcelFrame, MemberPropertiesByShapeAndCodeEdition) {
    struct Case {
        grendolt::cvShape shape;
        const char* code;
        const char* shapeText;
        const char* widthLabel;
        const char* widthValue;
        const char* firstEdge;
    } cases[] = {
        {grendolt::cvShape::Circular, "ACI 318 - 2005", "Circular", "Member Diameter  (in.)",
         "24.00", "Tension Edge Distance Ca1  (in.)"},
        {grendolt::cvShape::Octagonal, "ACI 318 - 2002", "Octagonal",
         "Member O/O Octagon Length  (in.)", "24.00", "Tension Edge Distance C1  (in.)"},
        {grendolt::cvShape::Other, "", "", "", "", "Tension Edge Distance   (in.)"},
    };
    for (const Case& c : cases) {
        // Each case writes to the same rows and several expect empty cells. On a shared sheet the
        // labels of the octagonal case would still stand where the shape Other writes none.
        freshSheet();
        grendolt::Main& main = design();
        grendolt::cGeometry& member = *main.Geometry();
        member.setShape(c.shape);
        member.setWidth(24);
        member.setLength(24);
        member.Height = 30;
        main.Anchors()->IsConcreteUncracked = true;
        w.DesignCode = c.code;
        Row current = 20;
        Row end = 20;
        w.WriteMemberProperties(*sheet, current, end);
        // The section takes the same 18 rows for each shape, even for one that prints no size at
        // all.
        EXPECT_EQ(current, 38) << c.shapeText;
        EXPECT_EQ(shown("E25"), c.shapeText);
        EXPECT_EQ(shown("E26"), "30.00") << c.shapeText;
        EXPECT_EQ(shown("B27"), c.widthLabel);
        EXPECT_EQ(shown("E27"), c.widthValue);
        // Row 28 holds the length of a rectangular member. For the other shapes it stays empty and
        // the rows below do not move up, so the concrete condition is in row 29 either way.
        EXPECT_EQ(shown("B28"), "");
        EXPECT_EQ(shown("E28"), "");
        EXPECT_EQ(shown("B29"), "Concrete Condition");
        EXPECT_EQ(shown("E29"), "Uncracked");
        // Without a known code the symbol is empty but the spaces around it stay, one before and
        // two after, hence the three in the label.
        EXPECT_EQ(shown("B30"), c.firstEdge);
    }
}

// ------------------------------------------------------------------ anchor information

TEST_F(ExcelFrame, AnchorTableInTheOrderOfTheAnchorsIds) {
    grendolt::Main& main = design();
    grendolt::collAnchors& group = *main.Anchors();
    using grendolt::cvAnchorType;
    using grendolt::cvInstallMethod;
    // The anchors are added as 2, 1, 3 and listed by id, id 1 in row 38. The type above the table
    // follows the order of adding instead: it comes from this bonded anchor, not from id 1.
    group.Add(2, 4.5f, -3, 125, 105, 1, 10, "A193 B7", 0.2f, cvInstallMethod::PostInstalled, 0,
              true, true, 6, 0.625f, 0, cvAnchorType::PostInstalledBonded, "HIT 200 <5/8>");
    // The steel grade "36" looks like a number and shows under the number format as "36.", while
    // the description "007" further down is kept as text.
    group.Add(1, -4.5f, -3, 125, 105, 1, 10, "36", 0.2f, cvInstallMethod::PostInstalled, 0, true,
              false, 6, 1, 0, cvAnchorType::HeadedBolt, "Rod 1");
    group.Add(3, 0, 3.25f, 125, 105, 1, 10, "A307", 0.2f, cvInstallMethod::PostInstalled, 0, false,
              true, 6.125f, 0.625f, 0, cvAnchorType::HeadedBolt, "007");
    Row current = 30;
    Row end = 30;
    EXPECT_TRUE(w.WriteAnchorInformation(*sheet, current, end));
    // The next section's title a row clear of the last anchor's (40): 30 + 3 + 8 + 1.
    EXPECT_EQ(current, 42);
    EXPECT_EQ(end, 42);
    EXPECT_EQ(shown("A30"), "ANCHOR INFORMATION");
    EXPECT_EQ(shown("A32"), "Anchor Type:");
    EXPECT_EQ(shown("D32"), "Post-installed Bonded"); // the first anchor of the group decides
    EXPECT_EQ(shown("C34"), "Steel");
    EXPECT_EQ(shown("E34"), "Coordinates");
    EXPECT_EQ(shown("A35"), "ID");
    EXPECT_EQ(shown("I35"), "Shear");
    EXPECT_EQ(shown("D36"), "(in.)");
    EXPECT_EQ(sheet->Range("A35").HorizontalAlignment(), CellAlignment::Left);
    EXPECT_EQ(line("I36", BorderEdge::Bottom), BorderLineStyle::Double);
    EXPECT_EQ(shown("A37"), "");
    const std::vector<std::vector<std::string>> rows = {
        {"1", "Rod 1", "36.", "1.", "-4.5", "-3.", "6.", "Y", "N"},
        {"2", "HIT 200 <5/8>", "A193 B7", "0.625", "4.5", "-3.", "6.", "Y", "Y"},
        {"3", "007", "A307", "0.625", "0.", "3.25", "6.125", "N", "Y"},
    };
    const char* columns[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I"};
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < 9; ++c) {
            const std::string cell = columns[c] + std::to_string(38 + r);
            EXPECT_EQ(shown(cell), rows[r][c]) << cell;
        }
    // A description that looks like a number stays the text typed.
    EXPECT_TRUE(std::holds_alternative<std::string>(value("B40")));
    EXPECT_EQ(sheet->Range("A38").HorizontalAlignment(), CellAlignment::Center);
    EXPECT_EQ(sheet->Range("B38").HorizontalAlignment(), CellAlignment::Left);
    EXPECT_EQ(sheet->Range("E38").HorizontalAlignment(), CellAlignment::Right);
    EXPECT_FALSE(sheet->Range("E38").Font().Bold());
}

TEST_F(ExcelFrame, AnchorTableWithoutAnchorsOrWithAStrayId) {
    // Called for its effect: the writer reads this design, here one without anchors. The title is
    // still written, the type stays blank and the section still takes its 9 rows.
    design();
    Row current = 30;
    Row end = 30;
    EXPECT_TRUE(w.WriteAnchorInformation(*sheet, current, end));
    EXPECT_EQ(current, 39); // 30 + 0 + 8 + 1
    EXPECT_EQ(shown("A30"), "ANCHOR INFORMATION");
    EXPECT_EQ(shown("D32"), "");

    // The second half needs an empty workbook. The pair leaves the fixture set up, as the
    // framework runs its own TearDown at the end of the test.
    TearDown();
    SetUp();
    grendolt::Main& main = design();
    grendolt::fixtures::addHeadedBolt(*main.Anchors(), 1, 0, 0, 8);
    grendolt::fixtures::addHeadedBolt(*main.Anchors(), 5, 6, 0, 8); // no row 5 in two rows
    // The section starts from the current row, so that one goes back to 30; the end row keeps what
    // the first half left in it.
    current = 30;
    w.WriteAnchorInformation(*sheet, current, end);
    EXPECT_EQ(current, 41); // 30 + 2 + 8 + 1
    EXPECT_EQ(shown("A38"), "1");
    EXPECT_EQ(shown("A39"), "");
    EXPECT_EQ(shown("D32"), "Headed Bolt");
}

// ------------------------------------------------------------------ anchor options

TEST_F(ExcelFrame, AnchorOptionsListTheirFourteenValues) {
    grendolt::Main& main = design();
    grendolt::fixtures::fourAnchorPedestal(main);
    grendolt::collAnchors& group = *main.Anchors();
    group.ConsiderTensileDuctility = false;
    group.ConsiderShearDuctility = false;
    group.UserShearGroupArea = 150.5f;
    group.AnchorsRigidlyConnected = true;
    w.AllowableInteractionRatio = 1.2f;
    Row current = 100;
    Row end = 100;
    // The fourteen values fill rows 104 to 117 and the next section starts at 100 + 14 + 8 = 122.
    EXPECT_TRUE(w.WriteAnchorOptions(*sheet, current, end));
    EXPECT_EQ(current, 122);
    EXPECT_EQ(end, 122);
    EXPECT_EQ(shown("A100"), "ANCHOR OPTIONS");
    EXPECT_EQ(line("I102", BorderEdge::Bottom), BorderLineStyle::Double);
    const std::vector<std::pair<std::string, std::string>> rows = {
        {"Ductility in Tension:", "FALSE"},
        {"Ductility in Shear:", "FALSE"},
        {"Reinforcement to resist Tension:", "FALSE"},
        {"Reinforcement to resist Shear:", "FALSE"},
        {"Built-up Grout Pad used:", "FALSE"},
        {"Seismic Risk:", "NONE"},
        {"Consider 0.4 factor in lieu of ductility:", "No"},
        {"Interaction Ratio:", "1.20"},
        {"User-provided Tensile Group Area:", "0.00"},
        {"User-provided Shear Group Area:", "150.50"},
        {"Anchors rigidly connected to attachment:", "TRUE"},
        {"Consider shear break out:", "TRUE"},
        {"Bolt Bearing Area:", "0.65"}, // 0.654 sq in of a heavy hex head
        {"User-provided Steel Element Load Factor:", "1.00"},
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string r = std::to_string(104 + i);
        EXPECT_EQ(shown("B" + r), rows[i].first) << r;
        EXPECT_EQ(shown("E" + r), rows[i].second) << r;
    }
    // The cell holds a real boolean that shows as FALSE, unlike the row for the 0.4 factor, which
    // prints Yes or No.
    EXPECT_TRUE(std::holds_alternative<bool>(value("E104")));
    EXPECT_EQ(sheet->Range("E111").NumberFormat(), "##0.00");
    EXPECT_FALSE(sheet->Range("B104").Font().Bold());
    EXPECT_EQ(shown("B118"), "");
}

TEST_F(ExcelFrame, AnchorOptionsSeismicRiskAndSteelFactor) {
    struct Case {
        float risk;
        bool factorForDuctility;
        float steelFactor;
        const char* riskText;
        const char* factorText;
        const char* steelText;
    } cases[] = {
        {0, true, 0, "NONE", "No", "1.00"},      {1, true, 0.8f, "INTERMEDIATE", "Yes", "1.00"},
        {2, false, 1.25f, "HIGH", "No", "1.25"}, {2, true, 1, "HIGH", "Yes", "1.00"},
        {1.5f, true, 2, "", "", "2.00"},
    };
    // With the title in row 10 the values start in row 14, so the sixth, seventh and fourteenth
    // stand in rows 19, 20 and 27.
    for (const Case& c : cases) {
        freshSheet();
        grendolt::Main& main = design();
        grendolt::fixtures::fourAnchorPedestal(main);
        main.Anchors()->SeismicRiskFactor = c.risk;
        main.Anchors()->ConsiderSeismicFactorForDuctility = c.factorForDuctility;
        main.Anchors()->SteelElementLoadFactor = c.steelFactor;
        Row current = 10;
        Row end = 10;
        w.WriteAnchorOptions(*sheet, current, end);
        // Only the risks 0, 1 and 2 have a text; 1.5 leaves this row and the next one empty.
        EXPECT_EQ(shown("E19"), c.riskText) << c.risk;
        // "Yes" needs both the option and a seismic risk: with risk 0 the option is set and the
        // row still says "No".
        EXPECT_EQ(shown("E20"), c.factorText) << c.risk;
        // A steel factor below 1 prints as 1.00, as 0 and 0.8 do; 1.25 and 2 print as given.
        EXPECT_EQ(shown("E27"), c.steelText) << c.steelFactor;
        EXPECT_EQ(shown("E18"), "FALSE"); // the rows around stay filled
    }
}

// ------------------------------------------------------------------ load tables

TEST_F(ExcelFrame, LoadTablesPlaceEachItemAtTheRowOfItsId) {
    grendolt::Main& main = design();
    // An item goes to the row of its id, 34 + id here: this one is added first and lands in row
    // 37.
    main.AppliedLoads->Add(3, -2.5f, 0, 0, 0, 0, "Wind");
    // The arguments after the id are axial, shear X, shear Z, moment X and moment Z, but the
    // columns run axial, shear X, moment Z, shear Z, moment X. Five different values make a
    // swapped pair show up.
    main.AppliedLoads->Add(1, -10, 1.5f, 0.25f, 12, -3, "Dead");
    main.AppliedLoads->Add(2, 5, 0, 0, 0, 0, "12");
    Row current = 30;
    Row end = 30;
    EXPECT_TRUE(w.WriteAppliedLoads(*sheet, current, end));
    EXPECT_EQ(current, 41);
    EXPECT_EQ(end, 41);
    EXPECT_EQ(shown("A30"), "APPLIED LOADS");
    const std::vector<std::pair<std::string, std::string>> header = {
        {"A32", "Load Case"}, {"E32", "Axial"},    {"F32", "Shear X"}, {"G32", "Moment Z"},
        {"H32", "Shear Z"},   {"I32", "Moment X"}, {"E33", "(kip)"},   {"G33", "(kip-ft)"},
        {"H33", "(kip)"},     {"I33", "(kip-ft)"}, {"A34", ""},        {"B32", ""}};
    for (const auto& [cell, text] : header)
        EXPECT_EQ(shown(cell), text) << cell;
    EXPECT_EQ(line("A33", BorderEdge::Top), BorderLineStyle::Continuous);
    EXPECT_EQ(shown("A35"), "1 - Dead");
    // The format ##0.### keeps the decimal point of a whole number, so -10 shows as "-10.".
    EXPECT_EQ(shown("E35"), "-10.");
    EXPECT_EQ(shown("F35"), "1.5");
    EXPECT_EQ(shown("G35"), "-3.");  // Moment Z
    EXPECT_EQ(shown("H35"), "0.25"); // Shear Z
    EXPECT_EQ(shown("I35"), "12.");  // Moment X
    EXPECT_EQ(shown("A36"), "2 - 12");
    EXPECT_EQ(shown("A37"), "3 - Wind");
    EXPECT_EQ(sheet->Range("A35").HorizontalAlignment(), CellAlignment::Left);
    EXPECT_EQ(sheet->Range("E35").HorizontalAlignment(), CellAlignment::Right);
    EXPECT_EQ(sheet->Range("E35").NumberFormat(), "##0.###");
    EXPECT_FALSE(sheet->Range("E35").Font().Bold());
    EXPECT_EQ(shown("A38"), "");

    // The factored and the unfactored combinations, the second with nothing to list.
    main.UltimateLoads()->Add(1, -20, 3, 0, 0, 0, "1.2D + 1.6L");
    // The sections chain through the current row: this title goes to 41, where the applied loads
    // ended, and one combination moves it to 41 + 1 + 8 = 50.
    EXPECT_TRUE(w.WriteFactoredLoadCombinations(*sheet, current, end));
    EXPECT_EQ(shown("A41"), "FACTORED (ULTIMATE) LOAD COMBINATIONS");
    EXPECT_EQ(shown("A43"), "Load Combination");
    EXPECT_EQ(shown("A46"), "1 - 1.2D + 1.6L");
    EXPECT_EQ(current, 50);
    // An empty list still gets its title and header and takes 8 rows, from 50 to 58.
    EXPECT_TRUE(w.WriteUnfactoredLoadCombinations(*sheet, current, end));
    EXPECT_EQ(shown("A50"), "UNFACTORED (ALLOWABLE) LOAD COMBINATIONS");
    EXPECT_EQ(shown("A52"), "Load Combination");
    EXPECT_EQ(current, 58);
    EXPECT_EQ(end, 58);
}

} // namespace
} // namespace vantrel
