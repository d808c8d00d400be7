#pragma once
// The contents of the engine's two diagnostic worksheets, written into a given worksheet so that
// they can be checked; the run writes them into a new, visible workbook only when
// kShearDiagnosticSheets is on.

#include <string>

namespace platform {
class Worksheet;
}

namespace grendolt {

class collAnchorLoads;
class collShearBreakOutLoads;

// Writes text into the cell at column and row ("B", "3") as a title: bold, size 8, blue.
void FormatExcelCell(const platform::Worksheet& sheet, const std::string& column,
                     const std::string& row, const std::string& text);

// "ANCHOR TENSILE LOADS": per factored combination, the pure, moment X, moment Z and total axial
// load of every anchor.
void writeAnchorTensileLoadsSheet(const platform::Worksheet& sheet, const collAnchorLoads& loads);

// "SHEAR BREAKOUT PARAMETERS": per combination, the strip results of the list named listName
// ("StripXResults", "StripZResults", "GroupStripXResults" or "GroupStripZResults").
void writeShearBreakoutSheet(const platform::Worksheet& sheet, const collShearBreakOutLoads& loads,
                             const std::string& direction, const std::string& listName);

} // namespace grendolt
