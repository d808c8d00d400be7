#pragma once
// The anchor forces export: the tensile force of every anchor under every factored combination
// of the last run, written into a new spreadsheet workbook that is left open for the person
// (saved by the workbook layer when the export lets it go). No Qt.

#include <string>

namespace grendolt {
class collAnchors;
}

namespace kelvarin::results {

// Writes the forces of the group's anchors (kips, tension positive as the engine resolves it).
// A group without anchors writes nothing. Errors reach the caller: platform::Error 429 when no
// spreadsheet can be started, 91 for a missing engine record, 9 for an anchor without the
// combination; whatever was written before stays in the workbook.
void writeAnchorForces(const grendolt::collAnchors& group);

// The message the page shows when the export fails.
std::string anchorForcesFailure(long number, const std::string& description);

} // namespace kelvarin::results
