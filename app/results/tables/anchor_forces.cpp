/*
 * Lays out one block per factored load combination on a new worksheet: a title, a two-row heading
 * and one row per anchor with its force parts and their total. The first anchor's combinations set
 * the blocks and their order, and each anchor's figures are then looked up by the combination's
 * LoadID. A running row number carries the position from block to block. Title cells swallow their
 * own failures, while a missing record or an out-of-range number ends the export with an error.
 */
#include "app/results/tables/anchor_forces.h"

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "platform/errors/require.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"

#include <memory>
#include <string>

namespace kelvarin::results {

namespace {

constexpr long kBlue = 0xFF0000; // &HBBGGRR
constexpr double kFontSize = 8;
constexpr int kColumns = 5; // anchor, pure, due to Mx, due to Mz, total

// Where a missing part of the run is reported from.
constexpr const char* kErrorSource = "PrintAnchorForces";

std::string forceText(double kips) {
    return platform::formatNumber(kips, "##0.000");
}

// A title cell: bold, size 8, blue. A failing statement is skipped.
void WriteExcelCell(const platform::Worksheet& sheet, const std::string& column, int row,
                    const std::string& text) {
    // An exception abandons the remaining steps for this cell but keeps what was already set, so a
    // title may stay unformatted while the export goes on.
    try {
        auto cell = sheet.Range(column + std::to_string(row));
        cell.setValue(platform::CellInput::literalText(text));
        auto font = cell.Font();
        font.setBold(true);
        font.setSize(kFontSize);
        font.setColor(kBlue);
    } catch (const std::exception&) {
    }
}

// The LoadID serves as a 1-based position in the anchor's own list, so it is checked against that
// list's count before the lookup.
const grendolt::cAxialLoads& combinationAt(const grendolt::cAnchorLoads& anchor, long id) {
    const auto& combinations = platform::require(anchor.oUltLoadCombs, kErrorSource);
    if (id < 1 || id > combinations.Count())
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, kErrorSource);
    return platform::require(combinations.Item(id), kErrorSource);
}

} // namespace

void writeAnchorForces(const grendolt::collAnchors& group) {
    // Returning before the spreadsheet is started keeps an empty group from opening a blank
    // workbook.
    if (group.Count() == 0)
        return;
    const auto& anchors = platform::require(group.oCentroidAnchorLoads(), kErrorSource);
    const auto n = static_cast<int>(anchors.Count());

    auto app = platform::SpreadsheetApp::create();
    app->Visible = true;
    auto sheet = app->Workbooks().Add().ActiveSheet();

    WriteExcelCell(sheet, "B", 1, "ANCHOR TENSILE LOADS");
    int r = 1;
    // The combinations as the first anchor lists them; every anchor holds them in that order.
    for (const auto& c : platform::require(
             platform::require(anchors.Item(1), kErrorSource).oUltLoadCombs, kErrorSource)) {
        // With 4 anchors the first title is in row 3, the headings in 5 and 6 and the data in 7 to
        // 10; r ends at 11, so the next title lands in row 13 after two blank rows.
        r += 2;
        WriteExcelCell(sheet, "B", r,
                       "Load Combination - " + std::to_string(c->LoadID) + ":      " +
                           c->Description);
        r += 2;
        const char* first[] = {"Anchor", "Pure Tensile", "Mom X Tensile", "Mom Z Tensile",
                               "Total Tensile"};
        platform::CellArray heading(2, kColumns);
        for (int k = 1; k <= kColumns; ++k) {
            heading(1, k) = platform::CellInput::literalText(first[k - 1]);
            heading(2, k) = platform::CellInput::literalText(k == 1 ? "" : "Load");
        }
        ++r;
        auto headings = sheet.Range("A" + std::to_string(r - 1)).Resize(2, kColumns);
        headings.setValue(heading);
        headings.setColumnWidth(15);
        headings.setHorizontalAlignment(platform::CellAlignment::Center);
        headings.Font().setSize(kFontSize);
        headings.Font().setBold(true);

        const int d = r + 1;
        // One array per combination, written in one call; an anchor's row follows its number.
        platform::CellArray values(n, kColumns);
        for (const auto& a : anchors) {
            const auto& x = combinationAt(*a, c->LoadID);
            // The number picks the row in an array of n rows, so it must lie in 1..n. The block is
            // written after this loop, so an error here leaves the combination with headings only.
            if (a->AnchorID < 1 || a->AnchorID > n)
                platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, kErrorSource);
            const double pure = platform::val(x.PureAxialLoad);
            // Summed from the unrounded parts, so the total can differ from the displayed ones:
            // three parts of 0.0004 each show 0.000 but total 0.001.
            const double total =
                pure + double(x.AxialLoadDueToMomentX) + double(x.AxialLoadDueToMomentZ);
            const int row = a->AnchorID;
            values(row, 1) = std::to_string(a->AnchorID);
            values(row, 2) = forceText(pure);
            values(row, 3) = forceText(x.AxialLoadDueToMomentX);
            values(row, 4) = forceText(x.AxialLoadDueToMomentZ);
            values(row, 5) = forceText(total);
        }
        auto block = sheet.Range("A" + std::to_string(d)).Resize(n, kColumns);
        block.setHorizontalAlignment(platform::CellAlignment::Right);
        block.Font().setSize(kFontSize);
        block.Font().setBold(false);
        block.setNumberFormat("##0.000");
        block.setValue(values);
        auto numbers = block.Resize(n, 1);
        // Must follow the block's three-decimal format, which would otherwise show anchor 3 as
        // 3.000.
        numbers.setNumberFormat("#0");
        block.setHorizontalAlignment(platform::CellAlignment::Right);
        r = d + n;
    }
}

std::string anchorForcesFailure(long number, const std::string& description) {
    return "There was an error writing anchor loads.\nError - " + std::to_string(number) +
           " Description - " + description;
}

} // namespace kelvarin::results
