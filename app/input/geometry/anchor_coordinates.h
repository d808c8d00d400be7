#pragma once
// The plan coordinates of the anchors from the anchor pattern: one row, one column, a full grid
// or its perimeter (offset by the group centre), or a bolt circle about the member centre.
// Coordinates are measured from the member centre in the input length unit; anchor i is
// AnchorCoords[i] for i = 1 to NumAnchors. Anchor 1 is the top-left anchor of a rectangular
// pattern (numbers run along X, rows downwards; a middle row of the perimeter gives its left and
// then its right anchor) and the anchor at the start angle of a bolt circle (numbers run with
// increasing angle).

#include "app/data/project_data.h"

#include <cstdint>
#include <vector>

namespace kelvarin::geometry {

// The result of ComputeAnchorCoordinates when no anchor could be placed.
inline constexpr std::int16_t anchorsNotPlaced = 207;

// n positions of one row, `spacing` apart and symmetric about 0, from the largest in
// positions[1] down to the smallest in positions[n] (positions is re-dimensioned to 0..n).
// Returns 0, or -1 (positions untouched) when spacing is below 0 or n is 0 or less; an error
// is reported through RecordError and also gives -1.
std::int16_t ComputeSingleRowAnchorSpacing(std::int32_t n, float spacing,
                                           std::vector<float>& positions);

// Writes project data: AnchorCoords from the pattern, and for a grid of at least 2 x 2 also
// NumAnchors (perimeter or every node, by AllGridNodes; the array is re-dimensioned), for a bolt
// circle also BoltCircleSpacing. A user pattern changes nothing. Returns 0, or anchorsNotPlaced
// when nothing could be placed (no anchors, no bolt-circle diameter, a negative spacing) or an
// error stopped it (reported through RecordError; what was written before stays).
std::int16_t ComputeAnchorCoordinates(AnchorStruct& anchors, const GroupCentreRecord& centre);

} // namespace kelvarin::geometry
