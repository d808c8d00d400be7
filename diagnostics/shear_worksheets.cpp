// The engine's two diagnostic worksheets: the axial load parts of every anchor in every factored
// combination, and the shear breakout values of every strip in every combination. Nothing in a
// run reaches them unless kShearDiagnosticSheets is switched on in the source and a
// WorkbookShearDiagnostics is installed.

#include "diagnostics/shear_worksheets.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/carry_on.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"

#include <exception>

namespace grendolt {

namespace {

// Shared by number() and formatBlock, so the text written to a cell and the cell's own format show
// the same three decimals.
constexpr const char* kNumberPattern = "##0.000";
constexpr double kSheetFontSize = 8;
// RGB(0, 0, 255) as the spreadsheet stores a colour: &HBBGGRR.
constexpr long kTitleColour = 0xFF0000;
constexpr double kHeaderColumnWidth = 15;

std::string number(double value) {
    return platform::formatNumber(value, kNumberPattern);
}

// The worksheet of a new workbook in a visible spreadsheet, which is saved and shown when the
// last reference to the application goes.
platform::Worksheet newVisibleSheet(std::shared_ptr<platform::SpreadsheetApp>& app) {
    // The reference goes out through the parameter because the caller must hold it while it fills
    // the sheet; a local one would end the application's life on return.
    app = platform::SpreadsheetApp::create();
    app->Visible = true;
    app->Workbooks().Add();
    return app->ActiveSheet();
}

void formatBlock(platform::CellRange block) {
    block.setHorizontalAlignment(platform::CellAlignment::Right);
    block.Font().setSize(kSheetFontSize);
    block.Font().setBold(false);
    block.setNumberFormat(kNumberPattern);
}

} // namespace

// The cell is looked up outside carryOn, so a failure there leaves the function; the text and each
// part of its format then run separately, so that one does not depend on another.
void FormatExcelCell(const platform::Worksheet& sheet, const std::string& column,
                     const std::string& row, const std::string& text) {
    platform::CellRange cell = sheet.Range(column + row);
    carryOn([&] { cell.setValue(platform::CellInput::literalText(text)); });
    carryOn([&] { cell.Font().setBold(true); });
    carryOn([&] { cell.Font().setSize(kSheetFontSize); });
    carryOn([&] { cell.Font().setColor(kTitleColour); });
}

// The first anchor's list decides which combinations are written, and every anchor is then asked
// for its own entry by LoadID, so all anchors must carry the same combinations.
void writeAnchorTensileLoadsSheet(const platform::Worksheet& sheet, const collAnchorLoads& loads) {
    if (loads.Count() == 0)
        return;
    FormatExcelCell(sheet, "B", "1", "ANCHOR TENSILE LOADS");
    int r = 1;
    const long n = loads.Count();
    for (const auto& combination : require(loads.Item(1)->oUltLoadCombs)) {
        // Here r is the title row, with the headers two and three rows below and the values from
        // the fourth on. With 4 anchors the first title is in row 3, the headers in 5 and 6, the
        // values in 7 to 10, and the next title in row 13.
        r += 2;
        FormatExcelCell(sheet, "B", std::to_string(r),
                        "Load Combination - " + std::to_string(combination->LoadID) + ":      " +
                            combination->Description);
        const char* const top[] = {"Anchor", "Pure Tensile", "Mom X Tensile", "Mom Z Tensile",
                                   "Total Tensile"};
        for (int column = 0; column < 5; ++column) {
            // The header takes two rows; the second reads "Load" under the four load columns and
            // stays blank under "Anchor".
            sheet.Cells(r + 2, column + 1).setValue(platform::CellInput::literalText(top[column]));
            if (column > 0)
                sheet.Cells(r + 3, column + 1).setValue(platform::CellInput::literalText("Load"));
        }
        platform::CellRange header = sheet.Cells(r + 2, 1).Resize(2, 5);
        header.setColumnWidth(kHeaderColumnWidth);
        header.setHorizontalAlignment(platform::CellAlignment::Center);
        header.Font().setSize(kSheetFontSize);
        header.Font().setBold(true);

        platform::CellArray values(static_cast<int>(n), 5);
        for (const auto& record : loads) {
            const cAxialLoads& parts = *require(record->oUltLoadCombs).Item(combination->LoadID);
            const double pure = platform::val(parts.PureAxialLoad);
            // The anchor's ID is its row in the array, whatever the order of the collection, so
            // the IDs must run from 1 to n without gaps or repeats.
            const int row = record->AnchorID;
            values(row, 1) = std::to_string(record->AnchorID);
            values(row, 2) = number(pure);
            values(row, 3) = number(parts.AxialLoadDueToMomentX);
            values(row, 4) = number(parts.AxialLoadDueToMomentZ);
            // The total adds the unrounded parts and can differ from the sum of the columns shown:
            // three parts of 0.0004 each appear as 0.000, their total as 0.001.
            values(row, 5) =
                number(pure + parts.AxialLoadDueToMomentX + parts.AxialLoadDueToMomentZ);
        }
        platform::CellRange block = sheet.Cells(r + 4, 1).Resize(static_cast<int>(n), 5);
        block.setValue(values);
        formatBlock(block);
        // Must follow formatBlock, which gives the whole block three decimals; this puts the
        // anchor numbers back to whole ones.
        block.Resize(static_cast<int>(n), 1).setNumberFormat("#0");
        r += 4 + static_cast<int>(n);
    }
}

// Each record gets a title, thirteen labels in column 1 and one column per strip from column 5 on.
// The first title is in row 3, the strip names in row 5, the labels in rows 6 to 18, and the next
// title in row 20.
void writeShearBreakoutSheet(const platform::Worksheet& sheet, const collShearBreakOutLoads& loads,
                             const std::string& direction, const std::string& listName) {
    if (loads.Count() == 0)
        return;
    FormatExcelCell(sheet, "B", "1", "SHEAR BREAKOUT PARAMETERS");
    int r = 1;
    const char* const labels[] = {"Eff Edge Dist Ca1",
                                  "Max Perp Dist Ca2",
                                  "Min Perp Dist Ca2",
                                  "Shear Direction",
                                  "Basic Strength Vb",
                                  "Single Anchor Area Avo",
                                  "Group Anchor Area Av",
                                  "Group Strength Vcbg",
                                  "Psi5",
                                  "Psi6",
                                  "Psi7",
                                  "Applied Shear Load",
                                  "Shear Load Ratio"};
    for (const auto& record : loads) {
        // Stays null when the property cannot be read or holds another type; the title and labels
        // are written all the same, and only the block of values is given up, at require below.
        std::shared_ptr<collStripResults> results;
        carryOn([&] {
            results = std::get<std::shared_ptr<collStripResults>>(record->PropertyByName(listName));
        });
        r += 2;
        carryOn([&] {
            FormatExcelCell(sheet, "B", std::to_string(r),
                            "Load Combination - " + std::to_string(record->ID) + " - Strips in " +
                                direction + " direction");
        });
        r += 2;
        const int c = r;
        for (int i = 0; i < 13; ++i)
            carryOn([&] {
                sheet.Cells(c + 1 + i, 1).setValue(platform::CellInput::literalText(labels[i]));
            });
        // Set from c and outside carryOn, so the next combination starts at the right row even
        // when something in this one could not be written.
        r = c + 13;
        carryOn([&] {
            const collStripResults& list = require(results);
            const int count = static_cast<int>(list.Count());
            platform::CellArray values(14, count);
            for (const auto& s : list) {
                // The strip's ID is its column in the array, so the IDs must run from 1 to count.
                const int column = s->ID;
                // Array row 1 lands on sheet row c, one above the first label, so label i belongs
                // to array row i + 2.
                values(1, column) =
                    platform::CellInput::literalText("Strip" + std::to_string(s->ID));
                const double numbers[] = {s->EffEdgeDistanceCa1, s->MaxPerpEdgeDistanceCa2Max,
                                          s->MinPerpEdgeDistanceCa2Min};
                for (int k = 0; k < 3; ++k)
                    values(2 + k, column) = number(numbers[k]);
                // The direction is text and sits between the numbers, which is why they are
                // written in two runs: rows 2 to 4 and rows 6 to 14. The order of both must match
                // the labels above.
                values(5, column) = platform::CellInput::literalText(s->ShearDirection);
                const double more[] = {
                    s->BasicStrengthVb,   s->SingleAnchorAreaAvo, s->GroupAnchorAreaAv,
                    s->GroupStrengthVcbg, s->ModFactorPsi5,       s->ModFactorPsi6,
                    s->ModFactorPsi7,     s->AppliedShearLoad,    s->AppliedToGroupLoadRatio};
                for (int k = 0; k < 9; ++k)
                    values(6 + k, column) = number(more[k]);
            }
            platform::CellRange block = sheet.Cells(c, 5).Resize(14, count);
            block.setValue(values);
            formatBlock(block);
        });
    }
}

void WorkbookShearDiagnostics::anchorTensileLoads(const collAnchorLoads& loads) {
    try {
        // Declared before the sheet is made, so the application is released only after the writing
        // has ended, also when it ends by an exception.
        std::shared_ptr<platform::SpreadsheetApp> app;
        writeAnchorTensileLoadsSheet(newVisibleSheet(app), loads);
    } catch (const std::exception&) {
        // A diagnostic sheet that cannot be written ends quietly.
    }
}

// Each call opens a workbook of its own, so different directions or lists never share a sheet.
void WorkbookShearDiagnostics::shearBreakout(const collShearBreakOutLoads& loads,
                                             const std::string& direction,
                                             const std::string& listName) {
    carryOn([&] {
        std::shared_ptr<platform::SpreadsheetApp> app;
        writeShearBreakoutSheet(newVisibleSheet(app), loads, direction, listName);
    });
}

} // namespace grendolt
