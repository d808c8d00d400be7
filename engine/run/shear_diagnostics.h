#pragma once
// The receiver of the engine's two diagnostic tables (the axial load parts of every anchor in
// every factored combination, and the shear breakout values of every strip in every combination).
// A run hands them over only when kShearDiagnosticSheets is switched on in the source and a
// receiver is installed; the engine itself writes no worksheet.

#include <string>

namespace grendolt {

class collAnchorLoads;
class collShearBreakOutLoads;

class ShearDiagnostics {
public:
    virtual ~ShearDiagnostics() = default;
    virtual void anchorTensileLoads(const collAnchorLoads& loads) = 0;
    // listName: "StripXResults", "StripZResults", "GroupStripXResults" or "GroupStripZResults".
    virtual void shearBreakout(const collShearBreakOutLoads& loads, const std::string& direction,
                               const std::string& listName) = 0;
};

// The installed receiver; none by default. Like the engine's model it belongs to the calling
// thread.
ShearDiagnostics*& shearDiagnostics();

} // namespace grendolt
