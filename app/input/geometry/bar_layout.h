#pragma once
// The plan position of every longitudinal bar of the member (rectangular, circular or
// octagonal), from its dimensions, cover, tie and bar diameters and bar counts. Coordinates are
// measured from the member centre in the input length unit, X along the width, Z along the
// length; bar i is Reinforcement.BarCoords[i] for i = 1 to TotalBars.

#include "app/data/project_data.h"

#include <cstdint>

namespace kelvarin::geometry {

// The index of the member page's count box whose value changed.
namespace BarCountBox {
inline constexpr std::int16_t XFace = 0;    // "No. of Bars in X-Face:" (a bar spacing for walls,
                                            // beams and footings)
inline constexpr std::int16_t ZFace = 1;    // "No. of Bars in Z-Face:"
inline constexpr std::int16_t PerSide = 2;  // "No. of Bars per side:" (octagon)
inline constexpr std::int16_t Circular = 3; // "No. of Longitudinal Bars:" (circle)
} // namespace BarCountBox

// Writes project data: a new bar count from count box `faceIndex`. Sets TotalBars from the count
// and the member shape, re-dimensions BarCoords (typed bar coordinates are replaced, so
// RebarCoordsEdited is cleared) and computes the coordinates. A blank member type becomes
// "Pedestal". A count of 0 or less changes nothing; a rectangular pedestal or column waits for
// both face counts. Returns true when the layout was renewed: the page then redraws the member
// and marks the project changed. A total that does not fit 16 bits or is negative is reported
// through RecordError and renews nothing (a negative total is stored, as the page computed it).
bool ChangeNumberRebars(MemberRecord& member, AnchorStruct& anchors, std::int16_t faceIndex,
                        std::int16_t count);

// Writes project data: the bar coordinates of the member as stored (BarCoords is not
// re-dimensioned; bars the layout does not place keep their values). While RebarCoordsEdited is
// set the stored coordinates are the person's (typed in the grid, or those of an older file) and
// stay. A bar number beyond BarCoords is reported through RecordError and ends the layout there.
void ComputeRebarCoordinates(AnchorStruct& anchors);

// The bars 1 to n of BarCoords that have coordinates: all stored bars while RebarCoordsEdited is
// set, otherwise the bars the layout places for the member as stored; 0 when it places none (a
// wall, beam or footing whose first count is a bar spacing, a circle or octagon too small for
// its cover). Never more than BarCoords holds. The coordinates grid and the conflict check list
// these bars only.
std::int16_t PlacedBarCount(const AnchorStruct& anchors);

} // namespace kelvarin::geometry
