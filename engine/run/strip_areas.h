#pragma once
// Projected tension areas built from strips (ACI 318 D.5.2.1): each anchor claims 1.5 hef on every
// side, cut halfway to its neighbours in the same row or column and at the member edges; the group
// area is the sum of the anchors' rectangles. Also the circle-segment area of a bolt circle and
// the spacing and spread of strips. Lengths in inches, areas in square inches.

#include "engine/model/member.h"
#include "engine/run/group_geometry.h"
#include "strips/stripinfo.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace grendolt {

enum class StripAxis { X, Z };

// Writes XLengthArea (axis X: members ordered by XCoord, hostSize the member Width) or ZLengthArea
// (axis Z: ZCoord, the member Length) of every member of every strip.
void setStripExtents(skelmar::collStrips& strips, float hef, float hostSize, StripAxis axis);

// Sum of ZLengthArea x XLengthArea over the anchors, matching the members of the two strip sets by
// OriginalID (the X extents from the first set, the Z extents from the second).
float sumStripMemberAreas(const skelmar::collStrips& withXExtents,
                          const skelmar::collStrips& withZExtents);

// New strips holding copies of the members whose anchor is flagged (flags indexed by anchor ID;
// an ID the flags do not cover counts as flagged); strips left empty are dropped.
std::shared_ptr<skelmar::collStrips> buildTensionStrips(const skelmar::collStrips& strips,
                                                        const std::vector<bool>& flags);

// Smallest distance between neighbouring strips, and distance between the first and last strip;
// both 0 with fewer than two strips.
float stripSpacing(const skelmar::collStrips& strips);
float stripSpread(const skelmar::collStrips& strips);

// Projected area of one anchor of n on a bolt circle of radius R in a member of size D: a
// rectangle 3 hef wide from the inner radius to the edge when the cones of neighbours do not meet,
// else the sector of the member between neighbours less the triangle inside the inner radius.
float boltCircleSegmentArea(float circleRadius, float hef, long anchorCount, float memberSize);

// The area of `count` anchors' segments, capped at the member's plan area.
float cappedArea(float segmentArea, long count, float memberArea);

// The projected area of ACI 318 D.5.2.1 as the code draws it: the union of the squares of half
// side `reach` (1.5 hef, or cNa for bond) about the points, cut by the member, a rectangle, a
// circle or an octagon with its flats across X and Z, centred on the origin. Squares that overlap
// count once. A member of another shape does not cut the squares.
float squaresUnionArea(const std::vector<PlanPoint>& centres, double reach,
                       const cGeometry& member);

} // namespace grendolt
