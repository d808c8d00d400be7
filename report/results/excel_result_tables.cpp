// The capacity and strength tables of the workbook report.

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_steps.h"
#include "report/frame/report_definitions.h"

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace vantrel {

using namespace excel;
using platform::CellAlignment;
using platform::CellInput;

namespace {

std::array<std::string, excel::TableColumns - 1>
anchorCells(const grendolt::Main& pier, const grendolt::cAnchor& anchor, bool pulloutFromProduct) {
    std::array<std::string, excel::TableColumns - 1> cells;
    const grendolt::cAnchorCapacity& c = require(anchor.Capacity);
    const AnchorTensionStrengths taken = anchorTensionStrengths(pier, anchor);
    cells[0] = tableNumber(c.TensileSteelStrength);
    cells[1] = tableNumber(taken.breakout);
    cells[2] = pulloutFromProduct && !(c.TensilePullOutStrength > 0) ? std::string("N/A")
                                                                     : tableNumber(taken.pullout);
    cells[SideFaceCell] = c.TensileConcSideFaceBlowoutStrength == 0
                   ? std::string("N/A")
                   : tableNumber(c.TensileConcSideFaceBlowoutStrength);
    cells[4] = tableNumber(c.ShearSteelStrength);
    cells[ShearBreakoutCell] = tableNumber(c.ShearConcBreakOutStrength);
    cells[6] = tableNumber(taken.pryout);
    // An anchor has no strength for a load it does not resist: "N/A", as the HTML report shows.
    for (std::size_t k = 0; k < 7; ++k)
        if (k < 4 ? !anchor.HasTension : !anchor.HasShear)
            cells[k] = "N/A";
    cells[7] = loadRemark(anchor.HasShear, anchor.HasTension);
    return cells;
}

} // namespace

namespace excel {

std::string IndividualRow::anchorsText() const {
    if (first == last)
        return "anchor " + std::to_string(first);
    return "anchors " + std::to_string(first) + " To " + std::to_string(last);
}

std::vector<IndividualRow> individualRows(const grendolt::Main& pier) {
    const bool fromProduct = pulloutFromProduct(pier);
    std::vector<IndividualRow> rows;
    for (const auto& anchor : require(pier.Anchors())) {
        step([&] {
            const grendolt::cAnchor& a = require(anchor);
            const auto cells = anchorCells(pier, a, fromProduct);
            if (!rows.empty() && rows.back().cells == cells && rows.back().last + 1 == a.ID)
                rows.back().last = a.ID;
            else
                rows.push_back({a.ID, a.ID, cells});
        });
    }
    return rows;
}

} // namespace excel

bool clsExcelReport::WriteIndividualCapacities(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    const PulloutKind kind = pulloutKindOf(*Pier);
    const std::string pulloutCaption = kind == PulloutKind::Pullout ? "Pullout"
                                       : kind == PulloutKind::Bond  ? "Bond"
                                                                    : "";
    const Row S = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(S), "INDIVIDUAL ANCHOR CAPACITIES");
    step([&] { CurrentRow = reportRow(S + 2); });
    putValue(Sheet, cellAt("A", S + 2), "Anchor");
    putValue(Sheet, cellAt("C", S + 2), "Tensile Strength");
    putValue(Sheet, cellAt("G", S + 2), "Shear Strength");
    step([&] { CurrentRow = reportRow(S + 3); });
    const std::pair<const char*, std::string> captions[] = {
        {"A", "ID"},           {"B", "Steel"},   {"C", "Breakout"},
        {"D", pulloutCaption}, {"E", "Blowout"}, {"F", "Steel"},
        {"G", "Breakout"},     {"H", "Pryout"},  {"I", "Remarks"}};
    for (const auto& [column, text] : captions)
        putValue(Sheet, cellAt(column, S + 3), CellInput::literalText(text));
    step([&] { CurrentRow = reportRow(S + 4); });
    const std::string force = OutputUnitLabels().Force;
    for (const char* column : {"B", "C", "D", "E", "F", "G", "H"})
        putValue(Sheet, cellAt(column, S + 4), force);
    step([&] {
        platform::CellRange header = Sheet.Range(cellAt("A", S + 2)).Resize(3, 10);
        excel::formatBlock(header, CellAlignment::Center, true);
    });
    step([&] {
        Row columns = excel::TableColumns;
        FormatTableHeader(Sheet, CurrentRow, columns);
    });
    step([&] { CurrentRow = reportRow(CurrentRow + 1); });

    // One row per run of neighbouring anchors whose printed values are all the same ("1 To 4"
    // when every anchor is alike), so that no anchor is shown with another's strengths.
    std::vector<IndividualRow> rows;
    step([&] { rows = individualRows(*Pier); });
    const int count = std::max<int>(1, static_cast<int>(rows.size()));
    platform::CellArray values(count, excel::TableColumns);
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const IndividualRow& r = rows[static_cast<std::size_t>(i)];
        if (r.first == r.last)
            values(i + 1, 1) = r.first;
        else
            values(i + 1, 1) = std::to_string(r.first) + " To " + std::to_string(r.last);
        for (int column = 2; column <= excel::TableColumns; ++column)
            if (!r.cells[static_cast<std::size_t>(column - 2)].empty())
                values(i + 1, column) = r.cells[static_cast<std::size_t>(column - 2)];
    }
    const int d = S + 6;
    step([&] {
        platform::CellRange block = Sheet.Range(cellAt("A", d)).Resize(count, excel::TableColumns);
        excel::formatBlock(block, CellAlignment::Right, false, excel::TableFormat);
        block.setValue(values);
    });
    step([&] {
        platform::CellRange id = Sheet.Range(cellAt("A", d)).Resize(count, 1);
        step([&] { id.setHorizontalAlignment(CellAlignment::Center); });
        step([&] { id.setNumberFormat("0"); });
    });
    // The anchors of a row ("12 To 16") and the remark read whole in their columns.
    WrapTableTexts(Sheet, d, count, {{1, 1}, {excel::TableColumns, 1}});
    step([&] {
        // The rule under the value rows.
        platform::CellRange below =
            Sheet.Range(cellAt("A", d + count)).Resize(1, excel::TableColumns);
        step([&] { below.Font().setBold(true); });
        step([&] {
            below.Borders(platform::BorderEdge::Top)
                .setLineStyle(platform::BorderLineStyle::Continuous);
        });
    });
    AdvanceRowAfterTable(CurrentRow, EndRow, S, count, 0);
    return true;
}

} // namespace vantrel
