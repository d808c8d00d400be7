#pragma once
// Rules of the anchor layout page that need no window: reading the counts and values its boxes
// hold, the number of anchors of a rectangular grid, and re-sizing the per-anchor records when
// the number of anchors changes.

#include "app/data/project_data.h"

#include <cstdint>
#include <optional>
#include <string>

namespace kelvarin::input {

// A number typed into a box; nothing for an empty text or one that is not a number.
std::optional<float> numberInBox(const std::string& text);

// Whether the design takes a shear edge distance the person gives: 0 or more (a negative one puts
// the edge behind the anchor, and the breakout of a negative ca1 is 0).
bool usableShearEdge(float distance);

// A count typed into a box: the number rounded to a whole one (a half to the even one); nothing
// for an empty text. Throws platform::Error (Type mismatch) for a text that is not a number and
// (Overflow) for a count beyond the 16-bit range.
std::optional<std::int16_t> countInBox(const std::string& text);

// Whether a box's text is a number too large for what the box holds: beyond a 32-bit float for a
// length, beyond 16 bits for a count. A text that is no number (yet), such as "-" or ".", is not.
bool beyondFloat(const std::string& text);
bool beyondCount(const std::string& text);

// The rectangular grid of nx by nz anchors: the number of anchors, with a count of at most one
// stored as 1. Edge pattern (allGridNodes 0) the perimeter 2 (nx + nz - 2), solid pattern (1)
// every node nx nz; any other allGridNodes keeps `current`. Nothing when both counts are 0 or
// less. Throws platform::Error (Overflow) when the number exceeds the 16-bit range.
struct GridCount {
    std::int16_t alongX = 0;
    std::int16_t alongZ = 0;
    std::int16_t anchors = 0;
};
std::optional<GridCount> gridAnchorCount(std::int16_t nx, std::int16_t nz,
                                         std::int16_t allGridNodes, std::int16_t current);

// Writes project data: the per-anchor arrays for `count` anchors (0 to count). The coordinates
// start at 0, 0; the records kept from before stay, and every anchor then takes anchor 1's
// property and embedment records. Clears AnchorCoordsEdited and EdgeDistancesRevised. Throws
// platform::Error (Subscript out of range) for a count below 1, changing nothing.
void resizeAnchorRecords(ProjectData& project, std::int16_t count);

// The modification factors follow the concrete condition only within 1.0 to 1.4 for psi c,V of
// cracked concrete (ACI 318-08 D.6.2.7); a stored value outside becomes 1.0.
float crackedPsiCVInRange(float stored);

} // namespace kelvarin::input
