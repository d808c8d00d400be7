// The capacity and strength tables of the workbook report.

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_steps.h"
#include "report/frame/report_definitions.h"

#include <optional>

namespace vantrel {

using namespace excel;
using platform::CellAlignment;
using platform::CellInput;

namespace {

// The remark on the loads an anchor does not take.
std::string loadRemark(bool hasShear, bool hasTension) {
    if (!hasShear && !hasTension)
        return "No Shr./Tens.";
    if (!hasShear)
        return "No Shear";
    if (!hasTension)
        return "No Tension";
    return {};
}

} // namespace

bool clsExcelReport::WriteIndividualCapacities(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    const PulloutKind kind = pulloutKindOf(*Pier);
    const std::string pulloutCaption = kind == PulloutKind::Pullout ? "Pullout"
                                       : kind == PulloutKind::Bond  ? "Bond"
                                                                    : "";
    const Row S = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(S), "INDIVIDUAL ANCHOR CAPACITIES");
    step([&] { CurrentRow = row16(S + 2); });
    putValue(Sheet, cellAt("A", S + 2), "Anchor");
    putValue(Sheet, cellAt("C", S + 2), "Tensile Strength");
    putValue(Sheet, cellAt("G", S + 2), "Shear Strength");
    step([&] { CurrentRow = row16(S + 3); });
    const std::pair<const char*, std::string> captions[] = {
        {"A", "ID"},           {"B", "Steel"},   {"C", "Breakout"},
        {"D", pulloutCaption}, {"E", "Blowout"}, {"F", "Steel"},
        {"G", "Breakout"},     {"H", "Pryout"},  {"I", "Remarks"}};
    for (const auto& [column, text] : captions)
        putValue(Sheet, cellAt(column, S + 3), CellInput::literalText(text));
    step([&] { CurrentRow = row16(S + 4); });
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
    step([&] { CurrentRow = row16(CurrentRow + 1); });

    // One row for every anchor of the group: the strengths of the first.
    platform::CellArray values(1, excel::TableColumns);
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        const grendolt::cAnchor& first = require(group.Item(1));
        const int row = first.ID;
        if (group.Count() == 1)
            step([&] { values(row, 1) = first.ID; });
        else
            step([&] { values(row, 1) = "1 To " + std::to_string(group.Count()); });
        const grendolt::cAnchorCapacity& c = require(first.Capacity);
        step([&] { values(row, 2) = tableNumber(c.TensileSteelStrength); });
        step([&] { values(row, 3) = tableNumber(c.TensileConcBreakOutStrength); });
        step([&] { values(row, 4) = tableNumber(c.TensilePullOutStrength); });
        step([&] {
            values(row, 5) = c.TensileConcSideFaceBlowoutStrength == 0
                                 ? std::string("N/A")
                                 : tableNumber(c.TensileConcSideFaceBlowoutStrength);
        });
        step([&] { values(row, 6) = tableNumber(c.ShearSteelStrength); });
        step([&] { values(row, 7) = tableNumber(c.ShearConcBreakOutStrength); });
        step([&] { values(row, 8) = tableNumber(c.ShearConcPryOutStrength); });
        step([&] {
            const std::string remark = loadRemark(first.HasShear, first.HasTension);
            if (!remark.empty())
                values(row, 9) = remark;
        });
    });
    const int d = S + 6;
    step([&] {
        platform::CellRange block = Sheet.Range(cellAt("A", d)).Resize(1, excel::TableColumns);
        excel::formatBlock(block, CellAlignment::Right, false, excel::TableFormat);
        block.setValue(values);
    });
    step([&] {
        platform::CellRange id = Sheet.Range(cellAt("A", d));
        step([&] { id.setHorizontalAlignment(CellAlignment::Center); });
        step([&] { id.setNumberFormat("0"); });
    });
    step([&] {
        // The rule under the value row.
        platform::CellRange below = Sheet.Range(cellAt("A", d + 1)).Resize(1, excel::TableColumns);
        step([&] { below.Font().setBold(true); });
        step([&] {
            below.Borders(platform::BorderEdge::Top)
                .setLineStyle(platform::BorderLineStyle::Continuous);
        });
    });
    AdvanceRowAfterTable(CurrentRow, EndRow, S, 1, 0);
    return true;
}

} // namespace vantrel
