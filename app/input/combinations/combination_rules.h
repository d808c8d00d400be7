#pragma once
// The load combinations of a design as the two combination pages edit them: the unfactored
// (allowable) list and the factored (ultimate) list. Combination j is element j of the list and
// row j of the page's grid; its factor i multiplies load case i (grid column i). Element 0 of the
// list and of every factor array stays unused.

#include "app/data/project_data.h"
#include "platform/errors/errors.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::input {

enum class CombinationKind { Unfactored, Factored };

// The page's count and list in a design.
std::int16_t& combinationCount(DesignRecord& design, CombinationKind kind);
std::vector<LoadCombinationRecord>& combinationList(DesignRecord& design, CombinationKind kind);

// The most load cases for which combinations are proposed.
inline constexpr int maxDefaultCases = 99;

// The combinations proposed for a design without any of that kind, from its case names (case 1
// first): one row of factors per combination, each of caseNames.size() + 1 elements with element
// 0 unused. The standard cases "Dead", "Live", "Wind" and "Earthquake" are found by their exact
// names; a factor of a case that does not exist is left out (it goes into every case of that
// name). Without cases, or with more than maxDefaultCases, none.
std::vector<std::vector<float>> defaultCombinations(CombinationKind kind,
                                                    const std::vector<std::string>& caseNames);

// The name of a combination: its non-zero factors, each followed by its case name as stored,
// joined by "  +  "; a factor of exactly 1 is left out. The factor text has up to seven
// significant digits ("1.2Dead  +  1.6Live", "Dead  +  -1Wind"); all zero gives "".
std::string combinationName(const std::vector<float>& factors, const DesignRecord& design);

// The factor a cell text stands for: the number at its start, "." the decimal point, rounded to
// 32 bits; an empty text, or one that does not begin with a number, is 0.
float factorOfText(const std::string& text);

// The factor a cell of the page's grid holds: an empty cell is 0; a text that is not a whole
// number ("1x3", "-", one beyond a 32-bit float) holds none.
std::optional<float> factorInCell(const std::string& text);

// Writes project data: reads the factors of combinations 1 to the page's count from the grid's
// texts (text(column, row)) and gives each its name. When a text holds no factor (factorInCell)
// nothing is written and the result is false. Throws platform::Error, before anything is
// written, when the list is shorter than its count or a combination has fewer factors than there
// are load cases.
bool readCombinations(DesignRecord& design, CombinationKind kind,
                      const std::function<std::string(int column, int row)>& text);

// Writes the project's data: the five combined values of the page's combinations of design
// designIndex (GetAllowLoadCombValues or GetUltLoadCombValues, which report their own failure).
std::optional<platform::Error> computeCombinedValues(ProjectData& project, CombinationKind kind,
                                                     std::int16_t designIndex);

// Writes project data: room for a new combination at position p (1 to count + 1): the factors of
// the combinations from p on move down one and combination p gets all factors 0. Names and
// values stay where they are (the next read from the grid makes them). The list grows to the new
// count keeping what it held; the new last element keeps its factors when it was left over from
// an earlier delete.
void insertCombination(DesignRecord& design, CombinationKind kind, int p);

// Writes project data: removes combination p (1 to count): the factors of the combinations below
// it move up one and the count drops by one. The list keeps its length, so the element past the
// new count keeps its contents (the project file stores the whole list).
void removeCombination(DesignRecord& design, CombinationKind kind, int p);

// The first combination, from the top, whose factor texts (texts[row - 1][column - 1]) are all 0
// or empty; 0 when every row has a non-zero factor (a row without columns has none to check).
int firstAllZeroRow(const std::vector<std::vector<std::string>>& texts);

// The message of an all-zero combination on leaving its page; rowHeader is the row's number as
// the grid shows it. The line break is a lone carriage return.
std::string allZeroMessage(CombinationKind kind, const std::string& rowHeader);

} // namespace kelvarin::input
