#pragma once
// The contents of the engine's two diagnostic worksheets, written into a given worksheet so that
// they can be checked, and the receiver that writes them into a new, visible workbook during a
// run (only when kShearDiagnosticSheets is on in the engine's source).

#include "engine/run/shear_diagnostics.h"

#include <string>

namespace platform {
class Worksheet;
}

namespace grendolt {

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

// Install with shearDiagnostics() = &receiver to have a run write both worksheets.
class WorkbookShearDiagnostics : public ShearDiagnostics {
public:
    void anchorTensileLoads(const collAnchorLoads& loads) override;
    void shearBreakout(const collShearBreakOutLoads& loads, const std::string& direction,
                       const std::string& listName) override;
};

} // namespace grendolt
