#include "report/frame/excel_steps.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/text/text.h"

#include <cmath>
#include <limits>

namespace vantrel::excel {

std::int32_t reportRow(long long row) {
    if (row < std::numeric_limits<std::int32_t>::min() ||
        row > std::numeric_limits<std::int32_t>::max())
        platform::raiseError(platform::ErrorNumber::Overflow, "clsExcelReport");
    return static_cast<std::int32_t>(row);
}

std::string tableNumber(double value) {
    return platform::formatNumber(value, TableFormat);
}

std::string cellAt(const std::string& column, long row) {
    return column + std::to_string(row);
}

void putValue(const platform::Worksheet& sheet, const std::string& address,
              const platform::CellInput& value) {
    step([&] { sheet.Range(address).setValue(value); });
}

void putText(const platform::Worksheet& sheet, const std::string& address,
             const std::string& text) {
    putValue(sheet, address, platform::CellInput::literalText(text));
}

void boldCell(const platform::Worksheet& sheet, const std::string& address) {
    step([&] { sheet.Range(address).Font().setBold(true); });
}

void alignCell(const platform::Worksheet& sheet, const std::string& address,
               platform::CellAlignment alignment) {
    step([&] { sheet.Range(address).setHorizontalAlignment(alignment); });
}

void formatBlock(platform::CellRange block, platform::CellAlignment alignment, bool bold,
                 const std::optional<std::string>& numberFormat) {
    step([&] { block.setHorizontalAlignment(alignment); });
    step([&] { block.Font().setSize(FontSize); });
    step([&] { block.Font().setBold(bold); });
    if (numberFormat)
        step([&] { block.setNumberFormat(*numberFormat); });
}

void formatEquationColumn(const platform::Worksheet& sheet, long firstRow, long lastRow) {
    step([&] {
        platform::CellRange references = sheet.Range(cellAt("I", firstRow), cellAt("I", lastRow));
        formatBlock(references, platform::CellAlignment::Right, false);
        step([&] { references.Font().setColor(Blue); });
    });
}

double textRoom(int column, int columns) {
    auto points = [](double characters) { return (std::floor(characters * 6 + 0.5) + 5) * 0.75; };
    double room = -CellMargins;
    for (int c = column; c < column + columns; ++c)
        room += points(c == 1 ? FirstColumnWidth : ColumnWidth);
    return room;
}

int textLines(const std::string& text, int column, int columns) {
    return platform::wrappedLineCount(text, textRoom(column, columns), FontSize);
}

std::string combinationName(const grendolt::cLoads& load) {
    return std::to_string(load.ID) + " - " + load.Description;
}

long long extraNameLines(const grendolt::collLoads& loads, int columns) {
    long long extra = 0;
    for (const auto& load : loads)
        if (load)
            extra += textLines(combinationName(*load), 1, columns) - 1;
    return extra;
}

PulloutKind pulloutKindOf(const grendolt::Main& pier) {
    PulloutKind kind = PulloutKind::None;
    step([&] {
        switch (require(require(pier.Anchors()).Item(1)).AnchorType) {
        case grendolt::cvAnchorType::HeadedBolt:
        case grendolt::cvAnchorType::HeadedStud:
        case grendolt::cvAnchorType::HookedBolt:
        case grendolt::cvAnchorType::PostInstalledMechanical:
            kind = PulloutKind::Pullout;
            break;
        case grendolt::cvAnchorType::PostInstalledBonded:
            kind = PulloutKind::Bond;
            break;
        }
    });
    return kind;
}

} // namespace vantrel::excel
