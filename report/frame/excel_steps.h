#pragma once
// What the workbook report's writers share besides the writer itself: the step that passes over
// a failing statement, the engine reads that fail when an object is missing, the cell writes and
// block formats of the report sheet, and the code editions the sections tell apart.

#include "engine/model/run_progress.h"
#include "platform/errors/errors.h"
#include "platform/errors/require.h"
#include "platform/workbook/workbook.h"

#include <array>
#include <cstdint>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace grendolt {
class Main;
class cLoads;
class collLoads;
} // namespace grendolt

namespace vantrel::excel {

// Runs one statement of a section; a spreadsheet call or engine read that fails is passed over
// so that the rest of the report is still written. The program showing the report's progress
// answers its events between statements (engine/model/run_progress.h).
template <typename Statement> void step(Statement&& statement) noexcept {
    grendolt::answerRunProgress();
    try {
        statement();
    } catch (const std::exception&) {
    }
}

// The object behind an engine reference; a missing one fails the statement that reads it.
using platform::require;

// A row number as the report's 32-bit rows hold it; a row past their range fails the statement.
// Rows beyond the last a worksheet holds are let through: the driver tells the report that needs
// them (clsExcelReport::GenerateReport).
std::int32_t reportRow(long long row);

// "##0.###": at least one integer digit, at most three decimals, a whole number keeping its
// point ("12."), as the report's tables show their values.
std::string tableNumber(double value);

// "B" and 12 give "B12".
std::string cellAt(const std::string& column, long row);

// Single cells, each write a statement of its own.
void putValue(const platform::Worksheet& sheet, const std::string& address,
              const platform::CellInput& value);
// A text that stays the text written, whatever it looks like.
void putText(const platform::Worksheet& sheet, const std::string& address, const std::string& text);
void boldCell(const platform::Worksheet& sheet, const std::string& address);
void alignCell(const platform::Worksheet& sheet, const std::string& address,
               platform::CellAlignment alignment);

// A block's alignment, size 8 and weight, and its number format when one is given; each
// property a statement of its own.
void formatBlock(platform::CellRange block, platform::CellAlignment alignment, bool bold,
                 const std::optional<std::string>& numberFormat = std::nullopt);

// The equation numbers of a basis section, column I from firstRow to lastRow: right, size 8,
// plain, blue.
void formatEquationColumn(const platform::Worksheet& sheet, long firstRow, long lastRow);

// What limits an anchor in tension beside steel and breakout: pullout (ACI 318 D.5.3) for cast-in
// and mechanical anchors, bond for bonded ones; the group's first anchor decides. None when its
// type is none of the five or it cannot be read.
enum class PulloutKind { None, Pullout, Bond };
PulloutKind pulloutKindOf(const grendolt::Main& pier);

inline constexpr double FontSize = 8;
inline constexpr double TitleFontSize = 10;
inline constexpr long TitleColor = 0xFF0000; // &HBBGGRR: RGB(0, 0, 255), blue
inline constexpr long Blue = 0xFF0000;
inline constexpr long Red = 0x0000FF; // RGB(255, 0, 0)
inline constexpr const char* TableFormat = "##0.###";
inline constexpr int TableColumns = 9;

// The rows of the individual capacity table: each a run of neighbouring anchors whose printed
// cells, from the steel strength in tension to the remark, are all alike ("2 To 5"); an anchor
// that cannot be read is left out.
struct IndividualRow {
    long first = 0;
    long last = 0;
    std::array<std::string, TableColumns - 1> cells;
    // "anchor 2" or "anchors 2 To 5".
    std::string anchorsText() const;
};
std::vector<IndividualRow> individualRows(const grendolt::Main& pier);
// The columns of the single-anchor strengths among an individual row's cells.
inline constexpr std::size_t BreakoutCell = 1;
inline constexpr std::size_t PulloutCell = 2;
inline constexpr std::size_t SideFaceCell = 3;
inline constexpr std::size_t ShearBreakoutCell = 5;
inline constexpr std::size_t PryoutCell = 6;

// The widths of the report's columns in characters (FormatPage), and how they print: Arial 8's
// digits are 6 pixels wide, a column is its characters' pixels and 5 more, at 0.75 points a
// pixel; a cell keeps CellMargins of it free of text.
inline constexpr double FirstColumnWidth = 8.38;
inline constexpr double ColumnWidth = 10.85;
inline constexpr double CellMargins = 3.5;
// The points of text a cell holds from column (1 for A) over columns columns.
double textRoom(int column, int columns);
// The lines a text of the report's size takes in that room when its cell wraps it.
int textLines(const std::string& text, int column, int columns);
// The text as a wrapping cell of that room shows it whole: where a word typed without spaces is
// wider than a line ("1.2D+1.6L+0.5S+..."), its lines end after its signs (+, -, /, ...) rather
// than mid-word; a text whose words each fit is returned as it is.
std::string brokenBetweenWords(const std::string& text, int column, int columns);

// "3 - 1.2D + 1.6L": a combination's name in the tables, its ID and description.
std::string combinationName(const grendolt::cLoads& load);
// The lines beyond one that the names of the combinations take in the name column of a table,
// from A over columns columns.
long long extraNameLines(const grendolt::collLoads& loads, int columns);

// The code editions, compared exactly as the program passes them.
inline constexpr const char* Aci2002 = "ACI 318 - 2002";
inline constexpr const char* Aci2005 = "ACI 318 - 2005";
inline constexpr const char* Aci2008 = "ACI 318 - 2008";
inline bool laterEdition(const std::string& code) {
    return code == Aci2005 || code == Aci2008;
}

} // namespace vantrel::excel
