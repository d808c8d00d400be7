/*
 * Gives the workbook report its guarded cell writes, block formats, text measurements and
 * anchor-type lookup. Spreadsheet calls run inside step, so a failing one is dropped and the code
 * after it continues. Text layout goes from column widths to points in textRoom, which both the
 * line breaking and the line counting use, so the two agree on what fits. Nothing here keeps state
 * between calls.
 */
#include "report/frame/excel_steps.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string_view>
#include <vector>

namespace vantrel::excel {

std::int32_t reportRow(long long row) {
    // Both bounds are themselves accepted: 2147483647 passes and 2147483648 raises Overflow. The
    // test has to come before the cast, which would otherwise change the number silently.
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
    // The range is looked up inside the step too, so an address that fails is passed over like a
    // failing write.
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
    // Without a format the block keeps the number format it already has.
    if (numberFormat)
        step([&] { block.setNumberFormat(*numberFormat); });
}

void formatEquationColumn(const platform::Worksheet& sheet, long firstRow, long lastRow) {
    // The outer step covers the range lookup: if that fails, no formatting is tried. The steps
    // nested in it fail one by one, so a lost alignment does not cost the colour.
    step([&] {
        platform::CellRange references = sheet.Range(cellAt("I", firstRow), cellAt("I", lastRow));
        formatBlock(references, platform::CellAlignment::Right, false);
        step([&] { references.Font().setColor(Blue); });
    });
}

double textRoom(int column, int columns) {
    auto points = [](double characters) { return (std::floor(characters * 6 + 0.5) + 5) * 0.75; };
    // The margins come off once for the whole span, not once per column. Column A alone gives (50
    // + 5) * 0.75 - 3.5 = 37.75 points; A and B together give 41.25 + 52.5 - 3.5 = 90.25.
    double room = -CellMargins;
    for (int c = column; c < column + columns; ++c)
        room += points(c == 1 ? FirstColumnWidth : ColumnWidth);
    return room;
}

int textLines(const std::string& text, int column, int columns) {
    return platform::wrappedLineCount(text, textRoom(column, columns), FontSize);
}

namespace {

// The signs after which a word typed without spaces ("1.2D+1.6L+0.5S") may break.
bool breaksAfter(char c) {
    // The decimal point is not among the signs, so "1.2D+1.6L" splits into "1.2D+" and "1.6L",
    // never inside 1.2.
    return std::string_view("+-/,;:)_*&=").find(c) != std::string_view::npos;
}

// The words of a text, each with the space after it.
std::vector<std::string> wordsOf(const std::string& text) {
    std::vector<std::string> words;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = text.find(' ', at);
        // Stepping past the space keeps it with its word, so the words joined again give the text
        // exactly. In a run of spaces, each further one becomes a word of its own.
        end = end == std::string::npos ? text.size() : end + 1;
        words.push_back(text.substr(at, end - at));
        at = end;
    }
    return words;
}

// The pieces of a word wider than a line that a line may end after: each ends with a sign.
void addPiecesOf(const std::string& word, std::vector<std::string>& pieces) {
    std::string piece;
    for (const char c : word) {
        piece += c;
        if (breaksAfter(c)) {
            pieces.push_back(piece);
            piece.clear();
        }
    }
    if (!piece.empty())
        pieces.push_back(piece);
}

// The width of a line without the spaces it ends with.
double lineWidth(std::string line) {
    // Spaces at a line's end do not count, so a word that just fits is not judged too wide for the
    // space after it.
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    return platform::textWidthPoints(line, FontSize);
}

} // namespace

std::string brokenBetweenWords(const std::string& text, int column, int columns) {
    const double room = textRoom(column, columns);
    // A text that already has line ends is kept, so passing a broken text through again changes
    // nothing.
    if (text.find('\n') != std::string::npos)
        return text;
    // Every word fits a line: the cell's own wrapping breaks the text after its spaces.
    const std::vector<std::string> words = wordsOf(text);
    if (std::none_of(words.begin(), words.end(),
                     [&](const std::string& w) { return lineWidth(w) > room; }))
        return text;
    std::vector<std::string> pieces;
    for (const std::string& word : words) {
        if (lineWidth(word) > room)
            addPiecesOf(word, pieces);
        else
            pieces.push_back(word);
    }
    std::string broken;
    std::string line;
    for (const std::string& piece : pieces) {
        // The check for an empty line keeps a piece wider than the room from putting a blank line
        // before itself. Such a piece has no sign to break after and stays whole on its line.
        if (!line.empty() && lineWidth(line + piece) > room) {
            while (!line.empty() && line.back() == ' ')
                line.pop_back();
            broken += line + "\n";
            line.clear();
        }
        line += piece;
    }
    return broken + line;
}

std::string combinationName(const grendolt::cLoads& load) {
    return std::to_string(load.ID) + " - " + load.Description;
}

long long extraNameLines(const grendolt::collLoads& loads, int columns) {
    long long extra = 0;
    for (const auto& load : loads)
        if (load)
            extra +=
                textLines(brokenBetweenWords(combinationName(*load), 1, columns), 1, columns) - 1;
    return extra;
}

PulloutKind pulloutKindOf(const grendolt::Main& pier) {
    // This value stands when the step fails on a missing group or anchor, or when no case matches.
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
