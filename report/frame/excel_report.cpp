#include "report/frame/excel_report.h"

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/run_progress.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_steps.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <limits>
#include <system_error>

namespace vantrel {

using namespace excel;
using platform::CellAlignment;
using platform::Worksheet;

namespace {
// The header block, rows 1 to 5, repeated at the top of every printed page.
constexpr int HeaderRows = 5;
// Where the first section starts when the project information is left out: one row clear of the
// header's last line ("File Path"), as below the project information.
constexpr int FirstRowWithoutProjectInformation = HeaderRows + 2;
constexpr const char* ReportCaption = "Kelvarin Excel Report";
// The anchor options from their title to their last line, as printed.
constexpr long long AnchorOptionsRows = clsExcelReport::AnchorOptionCount + 4;
// The sections the driver runs at most, each a step of the progress it tells, and the steps the
// workbook's save counts for after them: the save of a long report takes about a third as long
// as its sections.
constexpr long ReportSteps = 11;
constexpr long SaveSteps = 5;

// Saves the workbook beside the window (platform/workbook saves it on a thread of its own while
// this one answers the program's events), the bar moving with the save; then hands it to the
// person. A workbook that cannot be saved leaves nothing under its name and is told, with the
// file and the cause; false then.
bool saveWorkbook(platform::SpreadsheetApp& app) {
    // The save's share of the bar, told by the hundredth.
    constexpr long SaveHundredths = 100;
    const grendolt::RunProgressPart saving(double(ReportSteps) / (ReportSteps + SaveSteps), 1);
    grendolt::startRunProgress(SaveHundredths);
    long told = 0;
    const std::vector<platform::WorkbookSaveFailure> failures = app.Save([&](double done) {
        for (const long due = std::lround(done * SaveHundredths); told < due; ++told)
            grendolt::advanceRunProgress();
        grendolt::answerRunProgress();
    });
    if (failures.empty())
        return true;
    const platform::WorkbookSaveFailure& failure = failures.front();
    const std::string file =
        failure.file.empty() ? std::string("the workbook") : "the file " + failure.file.string();
    platform::msgBox("The Excel report was not made: " + file + " could not be written (" +
                         failure.cause + "). No workbook was opened.",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, ReportCaption);
    return false;
}
} // namespace

clsExcelReport::clsExcelReport() {
    for (bool* section : {&IncludeGeneralInput, &IncludeAnchorProperties, &IncludePierProperties,
                          &IncludeAppliedLoads, &IncludeFactoredLoads,
                          &IncludeSingleAnchorCapacities, &IncludeGroupAnchorCapacities,
                          &IncludePlanView, &IncludeFailureDiagrams, &IncludeReinforcementDiagrams,
                          &IncludeProjectInformation, &IncludeUltimateGroupAnchorStrength})
        *section = true;
}

bool clsExcelReport::GenerateReport() {
    if (!Pier) {
        platform::msgBox(UnknownError, platform::MsgButtons::OK, platform::MsgIcon::None,
                         ReportCaption);
        return false;
    }
    try {
        ExcelApp = platform::SpreadsheetApp::create();
    } catch (const std::exception&) {
        return false; // no spreadsheet: nothing can be written, and nothing is said
    }
    // Dropping the spreadsheet at any other end saves the workbook as it stands and shows it: a
    // report that could not be written whole is closed unsaved before.
    struct Release {
        std::shared_ptr<platform::SpreadsheetApp>& app;
        ~Release() { app.reset(); }
    } release{ExcelApp};
    Unwritten.clear();
    grendolt::startRunProgress(ReportSteps + SaveSteps);

    ExcelApp->Visible = true;
    std::optional<platform::Workbook> book;
    step([&] { book = ExcelApp->Workbooks().Add(); });
    auto sheet = [&] { return ExcelApp->ActiveSheet(); };

    bool success = false;
    step([&] { success = FormatPage(sheet()); });
    if (!success)
        Unwritten = "its worksheet could not be set up";
    else if (!WriteSections())
        Unwritten = Unwritten.empty() ? "it could not be written whole" : Unwritten;
    if (!Unwritten.empty()) {
        AbandonReport(book);
        return false;
    }
    FinishWorkbook(ExcelApp);
    return saveWorkbook(*ExcelApp);
}

// ---------------------------------------------------------------- the driver's steps

namespace {
void tellUnknownError() {
    platform::msgBox(clsExcelReport::UnknownError, platform::MsgButtons::OK,
                     platform::MsgIcon::None, ReportCaption);
}

// "1,048,576".
std::string groupedNumber(long long value) {
    std::string digits = std::to_string(value);
    for (auto at = static_cast<long long>(digits.size()) - 3; at > 0; at -= 3)
        digits.insert(static_cast<std::size_t>(at), ",");
    return digits;
}
} // namespace

bool clsExcelReport::WriteSections() {
    step([&] { WriteReportHeader(ExcelApp->ActiveSheet()); });
    Row CurrentRow = 0;
    Row EndRow = 0;
    PageCount = 1;
    LastPageBreakRow = 0;
    PageExtraLines = 0;
    SetNotation();

    // The sections in their fixed order; a section that fails ends the report where it stands,
    // and so does one that passes the last row of the sheet.
    if (!WriteInputSections(CurrentRow, EndRow) || !WithinSheet(EndRow))
        return false;
    BreakBeforeSectionGroup(CurrentRow, EndRow);
    SetEquationReferences();
    if (!WriteCapacitySections(CurrentRow, EndRow) || !WithinSheet(EndRow))
        return false;
    BreakBeforeSectionGroup(CurrentRow, EndRow);
    if (!WriteStrengthSections(CurrentRow, EndRow) || !WithinSheet(EndRow))
        return false;
    // The plan picture starts a page of its own; a break with nothing after it would only be
    // an empty last page.
    std::error_code noFile;
    if (IncludePlanView && !FilePath.empty() && std::filesystem::exists(FilePath, noFile)) {
        BreakBeforeSectionGroup(CurrentRow, EndRow);
        step([&] { InsertPlanView(ExcelApp->ActiveSheet(), CurrentRow, EndRow); });
    }
    return WithinSheet(EndRow);
}

bool clsExcelReport::RunSection(const char* Section, const std::function<bool(Worksheet)>& Writer) {
    // A section that throws has stopped part-way: the report is not whole.
    bool success = false;
    try {
        success = Writer(ExcelApp->ActiveSheet());
    } catch (const platform::Error& e) {
        Unwritten =
            std::string("its ") + Section + " could not be written (" + e.description() + ")";
        return false;
    } catch (const std::exception& e) {
        Unwritten = std::string("its ") + Section + " could not be written (" + e.what() + ")";
        return false;
    }
    if (!success)
        Unwritten = std::string("its ") + Section + " could not be written";
    grendolt::advanceRunProgress();
    return success;
}

bool clsExcelReport::WithinSheet(Row EndRow) {
    // The rows written reach down to the row before EndRow.
    if (EndRow - 1 <= platform::sheetRowLimit)
        return true;
    Unwritten = "it needs more rows than the " + groupedNumber(platform::sheetRowLimit) +
                " a worksheet holds";
    return false;
}

void clsExcelReport::AbandonReport(std::optional<platform::Workbook>& Book) {
    // Nothing of a report that is not whole reaches the person as if it were the report.
    step([&] {
        if (Book)
            Book->Close();
    });
    platform::msgBox("The Excel report was not made: " + Unwritten + ". No workbook was opened.",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation, ReportCaption);
}

bool clsExcelReport::FreshPage(Row CurrentRow) const {
    return CurrentRow == LastPageBreakRow ||
           (LastPageBreakRow > 0 && CurrentRow == LastPageBreakRow + 2);
}

void clsExcelReport::BreakBeforeSectionGroup(Row& CurrentRow, Row& EndRow) {
    if (LastPageBreakRow > 0 && !FreshPage(CurrentRow))
        step([&] { InsertPageBreak(ExcelApp->ActiveSheet(), CurrentRow, EndRow); });
}

void clsExcelReport::FitOnPage(Row& CurrentRow, Row& EndRow, long long Rows) {
    step([&] { CheckPageFit(ExcelApp->ActiveSheet(), CurrentRow, EndRow, reportRow(Rows)); });
}

bool clsExcelReport::WriteInputSections(Row& CurrentRow, Row& EndRow) {
    if (IncludeProjectInformation) {
        if (!RunSection("project information", [&](Worksheet s) {
                return WriteProjectInformation(s, CurrentRow, EndRow);
            }))
            return false;
    } else {
        CurrentRow = FirstRowWithoutProjectInformation;
        EndRow = FirstRowWithoutProjectInformation;
    }
    if (IncludePierProperties) {
        if (!RunSection("concrete member properties", [&](Worksheet s) {
                return WriteMemberProperties(s, CurrentRow, EndRow);
            })) {
            tellUnknownError();
            return false;
        }
    }
    if (IncludeAnchorProperties) {
        long long anchors = 0;
        step([&] { anchors = excel::require(Pier->Anchors()).Count(); });
        // The options close the input sections: they go with the anchor table.
        const long long lines = anchors + AnchorTableExtraLines();
        FitOnPage(CurrentRow, EndRow,
                  KeepWithClosingBlock(CurrentRow, lines, TableExtent(lines, AnchorTableGap),
                                       AnchorOptionsRows));
        if (!RunSection("anchor information", [&](Worksheet s) {
                return WriteAnchorInformation(s, CurrentRow, EndRow);
            })) {
            tellUnknownError();
            return false;
        }
        FitOnPage(CurrentRow, EndRow, 9);
        if (!RunSection("anchor options",
                        [&](Worksheet s) { return WriteAnchorOptions(s, CurrentRow, EndRow); })) {
            tellUnknownError();
            return false;
        }
    }
    BreakBeforeSectionGroup(CurrentRow, EndRow);
    // Each table measured with the lines its names take.
    auto linesOf = [](const std::shared_ptr<grendolt::collLoads>& loads) {
        long long lines = 0;
        step([&] {
            const grendolt::collLoads& items = excel::require(loads);
            lines = items.Count() + extraNameLines(items, LoadNameColumns);
        });
        return lines;
    };
    const long long combinations = linesOf(Pier->UltimateLoads());
    if (IncludeAppliedLoads) {
        // The factored combinations close the loads: they go with the applied loads.
        if (IncludeFactoredLoads)
            FitOnPage(CurrentRow, EndRow,
                      KeepWithClosingBlock(CurrentRow, 0, TableExtent(linesOf(Pier->AppliedLoads)),
                                           combinations));
        if (!RunSection("applied loads",
                        [&](Worksheet s) { return WriteAppliedLoads(s, CurrentRow, EndRow); }))
            return false;
    }
    if (IncludeFactoredLoads) {
        FitOnPage(CurrentRow, EndRow, combinations);
        if (!RunSection("factored load combinations", [&](Worksheet s) {
                return WriteFactoredLoadCombinations(s, CurrentRow, EndRow);
            }))
            return false;
    }
    return true;
}

bool clsExcelReport::WriteCapacitySections(Row& CurrentRow, Row& EndRow) {
    if (IncludeSingleAnchorCapacities) {
        if (!RunSection("individual anchor capacities", [&](Worksheet s) {
                return WriteIndividualCapacities(s, CurrentRow, EndRow);
            }))
            return false;
        if (!RunSection("basis of the individual anchor capacities",
                        [&](Worksheet s) { return WriteIndividualBasis(s, CurrentRow, EndRow); }))
            return false;
    }
    BreakBeforeSectionGroup(CurrentRow, EndRow);
    if (IncludeGroupAnchorCapacities) {
        if (!RunSection("group anchor capacities",
                        [&](Worksheet s) { return WriteGroupCapacities(s, CurrentRow, EndRow); }))
            return false;
        // The group basis always starts a page of its own, even the first break of the report.
        if (!FreshPage(CurrentRow))
            step([&] { InsertPageBreak(ExcelApp->ActiveSheet(), CurrentRow, EndRow); });
        if (!RunSection("basis of the group anchor capacities",
                        [&](Worksheet s) { return WriteGroupBasis(s, CurrentRow, EndRow); }))
            return false;
    }
    return true;
}

bool clsExcelReport::WriteStrengthSections(Row& CurrentRow, Row& EndRow) {
    if (!IncludeUltimateGroupAnchorStrength)
        return true;
    std::shared_ptr<grendolt::collLoads> resolved;
    step([&] { resolved = Pier->ResolvedUltimateLoads(); });
    // The section's title with its first table, whole.
    long long combinations = 0;
    step([&] { combinations = excel::require(resolved).Count(); });
    FitOnPage(CurrentRow, EndRow,
              1 + StrengthTableRows(TensileStrengthHeadingRow, StrengthHeadingLines,
                                    combinations + NameExtraLines()));
    if (!RunSection("group anchor strength", [&](Worksheet s) {
            return WriteGroupStrength(resolved.get(), "ULTIMATE", s, CurrentRow, EndRow);
        }))
        return false;
    step([&] { WriteStrengthNotes(ExcelApp->ActiveSheet(), CurrentRow, EndRow); });
    return true;
}

bool clsExcelReport::FormatPage(Worksheet Sheet) {
    platform::SheetPageSetup& page = Sheet.PageSetup();
    step([&] { page.setPrintTitleRows(""); });
    step([&] { page.setPrintTitleColumns(""); });
    step([&] { page.setPrintTitleRows("$1:$5"); });
    step([&] { page.setCenterFooter("&\"Arial,Bold\"Page &P of &N"); });
    page.PrintGridlines = false;
    const auto inches = [&](double value) {
        return ExcelApp ? ExcelApp->InchesToPoints(value) : value * 72;
    };
    page.LeftMargin = inches(0.75);
    page.RightMargin = inches(0.75);
    page.TopMargin = inches(1);
    page.BottomMargin = inches(1);
    page.HeaderMargin = inches(0.5);
    page.FooterMargin = inches(0.5);
    page.Orientation = platform::PageOrientation::Portrait;
    page.Draft = false;
    // A fixed scale instead of fitting to one page wide: the manual breaks stay where the report
    // puts them and columns A to I fit across Letter and A4 alike.
    step([&] { page.setZoom(PrintScale); });
    step([&] { page.setFitToPagesWide(std::nullopt); });
    step([&] { page.setFitToPagesTall(std::nullopt); });
    step([&] { Sheet.setName(SheetName); });
    // Arial 8 for every cell that a section writes without a font of its own, wherever it is.
    step([&] {
        platform::Workbook book = ExcelApp->ActiveWorkbook();
        book.setStandardFont("Arial");
        book.setStandardFontSize(excel::FontSize);
    });
    step([&] {
        Sheet.Columns("A:A").Select();
        ExcelApp->Selection().setColumnWidth(excel::FirstColumnWidth);
    });
    step([&] {
        Sheet.Columns("B:I").Select();
        ExcelApp->Selection().setColumnWidth(excel::ColumnWidth);
    });
    step([&] { ExcelApp->ActiveWindow().setDisplayGridlines(false); });
    return true;
}

void clsExcelReport::CheckPageFit(Worksheet Sheet, Row& CurrentRow, Row& EndRow, Row RowsNeeded) {
    // Exactly a full page still fits.
    if (reportRow(EndRow + RowsNeeded + FitMargin + PageExtraLines + HeaderExtraLines -
                  LastPageBreakRow) > RowsPerPage)
        InsertPageBreak(Sheet, CurrentRow, EndRow);
}

long long clsExcelReport::KeepWithClosingBlock(Row CurrentRow, long long Rows, long long Extent,
                                               long long ClosingRows) const {
    // A break above the first block of a page would only leave the page empty.
    const bool pageTop = FreshPage(CurrentRow) ||
                         (LastPageBreakRow == 0 && CurrentRow <= FirstRowWithoutProjectInformation);
    const long long together = Extent + ClosingRows;
    const bool fitOnOnePage =
        RowsAboveBlockOnNewPage + together + FitMargin + HeaderExtraLines <= RowsPerPage;
    return fitOnOnePage && !pageTop ? std::max(Rows, together) : Rows;
}

void clsExcelReport::InsertPageBreak(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    step([&] { Sheet.HPageBreaks().Add(Sheet.Cells(CurrentRow, 1)); });
    step([&] { PageCount = reportRow(PageCount + 1); });
    LastPageBreakRow = CurrentRow;
    PageExtraLines = 0;
    step([&] {
        CurrentRow = reportRow(LastPageBreakRow + RowsAboveBlockOnNewPage);
        EndRow = CurrentRow;
    });
}

long long clsExcelReport::NameExtraLines() {
    long long extra = 0;
    step([&] { extra = extraNameLines(require(Pier->ResolvedUltimateLoads()), NameColumns); });
    return extra;
}

long long clsExcelReport::WrapTableTexts(Worksheet Sheet, int FirstRow, int Rows,
                                         std::initializer_list<TextColumn> Columns) {
    long long extra = 0;
    for (int row = FirstRow; row < FirstRow + Rows; ++row) {
        int lines = 1;
        for (const TextColumn& text : Columns)
            step([&] {
                platform::CellRange cell = Sheet.Cells(row, text.Column).Resize(1, text.Columns);
                if (text.Columns > 1)
                    cell.setMergeCells(true);
                cell.setWrapText(true);
                // A word wider than the cell breaks after its signs, not mid-word.
                const std::string shown = cell.Text();
                const std::string broken = brokenBetweenWords(shown, text.Column, text.Columns);
                if (broken != shown)
                    cell.setValue(platform::CellInput::literalText(broken));
                lines = std::max(lines, textLines(broken, text.Column, text.Columns));
            });
        if (lines > 1)
            step([&] {
                Sheet.Cells(row, 1).setRowHeight(Sheet.StandardHeight() * lines);
                extra += lines - 1;
            });
    }
    step([&] { PageExtraLines = reportRow(PageExtraLines + extra); });
    return extra;
}

void clsExcelReport::InsertPlanView(Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    if (FilePath.empty())
        return;
    // Stops at the first step that fails: a picture that cannot be read is simply left out.
    try {
        platform::CellRange anchor = Sheet.Range("A" + std::to_string(CurrentRow));
        anchor.Select();
        platform::SheetPicture picture = Sheet.Pictures().Insert(FilePath);
        picture.setLeft(anchor.Left());
        picture.setTop(anchor.Top());
        EndRow = reportRow(CurrentRow + 15);
    } catch (const std::exception&) {
    }
}

void clsExcelReport::WriteSectionTitle(Worksheet Sheet, const std::string& Column,
                                       const std::string& RowText, const std::string& Title) {
    step([&] {
        platform::CellRange cell = Sheet.Range(Column + RowText);
        step([&] { cell.setValue(platform::CellInput::literalText(Title)); });
        step([&] { cell.Font().setBold(true); });
        step([&] { cell.Font().setSize(excel::TitleFontSize); });
        step([&] { cell.Font().setColor(excel::TitleColor); });
    });
}

void clsExcelReport::FormatTableHeader(Worksheet Sheet, Row& TableRow, Row& Columns) {
    step([&] {
        platform::CellRange units =
            Sheet.Range(Sheet.Cells(TableRow, 1), Sheet.Cells(TableRow, Columns));
        step([&] {
            units.Borders(platform::BorderEdge::Top)
                .setLineStyle(platform::BorderLineStyle::Continuous);
        });
        step([&] {
            units.Borders(platform::BorderEdge::Bottom)
                .setLineStyle(platform::BorderLineStyle::Double);
        });
        step([&] { units.setRowHeight(units.RowHeight() * 1.2); });
    });
    step([&] { TableRow = reportRow(TableRow - 1); });
    step([&] {
        // The last label row and the unit row, A to J.
        platform::CellRange labels = Sheet.Range("A" + std::to_string(TableRow)).Resize(2, 10);
        excel::formatBlock(labels, CellAlignment::Center, true);
    });
    step([&] {
        // Column A of the label rows reads from the left, as the item captions below it.
        Sheet.Range("A" + std::to_string(TableRow - 1), "A" + std::to_string(TableRow))
            .setHorizontalAlignment(CellAlignment::Left);
    });
    step([&] { TableRow = reportRow(TableRow + 2); });
}

void clsExcelReport::AdvanceRow(Row& TableRow, Row& Step) {
    step([&] { TableRow = reportRow(TableRow + Step); });
}

void clsExcelReport::AdvanceRowAfterTable(Row& CurrentRow, Row& EndRow, std::int32_t StartRow,
                                          std::int32_t Rows, std::int32_t Extra) {
    // 32-bit sum, stored into the row: a row out of range leaves EndRow as it was.
    step([&] {
        const long long sum = StartRow + TableExtent(Rows, Extra);
        if (sum < std::numeric_limits<std::int32_t>::min() ||
            sum > std::numeric_limits<std::int32_t>::max())
            platform::raiseError(platform::ErrorNumber::Overflow, "clsExcelReport");
        EndRow = reportRow(sum);
    });
    if (EndRow < CurrentRow)
        step([&] { EndRow = reportRow(CurrentRow + 2); });
    CurrentRow = EndRow;
}

void clsExcelReport::FinishWorkbook(std::shared_ptr<platform::SpreadsheetApp>& Application) {
    std::shared_ptr<platform::SpreadsheetApp> app = Application;
    if (!app)
        return;
    step([&] { app->DisplayAlerts = false; });
    step([&] { app->Sheets("Sheet2").Delete(); });
    step([&] { app->Sheets("Sheet3").Delete(); });
    step([&] { app->DisplayAlerts = true; });
    step([&] { app->Sheets(SheetName).Activate(); });
    step([&] { app->ActiveSheet().Range("Z1").Select(); });
    step([&] { app->ActiveSheet().Range("A1").Show(); });
    step([&] { app->Visible = true; });
}

} // namespace vantrel
