#pragma once
// Geometry rules of an anchor group that need nothing but numbers: the effective embedment of
// anchors near three or more edges (ACI 318 D.5.2.3), the narrow-member limit on ca1 for shear
// (D.6.2.4), the rows and columns of a grid, the group's largest spacing, and the tension edge
// distances of a bolt circle. Lengths in inches.

#include "engine/model/enums.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace grendolt {

using IdList = std::vector<std::int16_t>;
using OffsetList = std::vector<float>;

// hef for the group formulas. anchorsHef is the smallest embedment of the anchors; edges holds
// TensileC1, TensileC2, TensileC3, TensileC4. With three or more edges closer than 1.5 hef the
// depth becomes cmax/1.5 (the largest of those edges), under the 2005 and 2008 editions at least a
// third of the largest spacing, and never more than anchorsHef. Otherwise, or under an edition
// text that is none of the three, anchorsHef stands.
float effectiveEmbedment(float anchorsHef, const std::array<float, 4>& edges,
                         const std::string& designCode, float maxSpacingX, float maxSpacingZ);

// ca1 limited for a narrow, thin member: applies to grid patterns only, when c2a, c2b and the
// thickness ha are all within 1.5 ca1.
float limitingShearEdgeDistance(float ca1, float c2a, float c2b, float spacing, float ha,
                                bool gridPattern, const std::string& designCode);

// The first and last row (along X) and column (along Z) of a grid numbered row by row, found from
// the anchors' offsets (indexed by anchor ID, 0..n). Each list has the bounds 0..count with the IDs
// from element 1 on; unfilled elements are 0. rowsIndexed and columnsIndexed say whether the rows
// (NX > 1) and the columns (NZ > 1) were searched.
struct GridLines {
    IdList top, bottom, left, right;
    bool rowsIndexed = false;
    bool columnsIndexed = false;
};
GridLines indexGridRowsAndColumns(const OffsetList& offsetsX, const OffsetList& offsetsZ,
                                  long anchorCount, std::int16_t numAnchorsX,
                                  std::int16_t numAnchorsZ);

// Largest spacing s of a group along one axis for D.5.2.3: the largest gap between neighbouring
// anchors' coordinates on that axis, by where the anchors stand whatever their numbering. 0 for
// fewer than two distinct coordinates.
float largestSpacing(std::vector<float> coordinates);

// A point of the plan measured from the member centre, X along Width and Z along Length (in).
struct PlanPoint {
    double x = 0;
    double z = 0;
};

// The spacing s of the bond group factor psi g,Na (D.5.5.1) of anchors at the points (X, Z): the
// longest step of the shortest chain of steps that joins every anchor to all the others (the
// longest edge of their minimum spanning tree). Anchors of one spacing, in a row or a grid, give
// that spacing; a grid of two spacings gives the larger, as does any group the larger of the gaps
// between its parts; psi g,Na falls as s grows, so that where spacings differ the group takes
// the conservative one. It follows the anchors as they move: one anchor moved a little out of
// its row moves s as little. 0 for fewer than two points.
float linkingSpacing(const std::vector<PlanPoint>& points);

// Tension edge distances of a bolt circle of radius d in a member of radius r: to the X faces
// r - d; to the Z faces sqrt(r^2 - d^2). A circle outside the member (d > r) raises on the root.
float boltCircleEdgeToXFace(float memberRadius, float circleRadius);
float boltCircleEdgeToZFace(float memberRadius, float circleRadius);

// The plan outline of a round or octagonal member, about the member's centre: a circle of radius
// `radius` (cGeometry's Radius), or a regular octagon whose faces, square to X, to Z and on the
// diagonals, stand `radius` from the centre (half its Width across flats).
struct RoundOutline {
    bool octagon = false;
    double radius = 0;

    // The least distance from the point (x, z) to the outline as the tension side takes it,
    // radius - d: exact for a circle, for an octagon the distance to the circle its faces touch,
    // never more than to the faces. Negative for a point outside.
    double leastDistance(double x, double z) const;
    // The distance from a point to the outline going straight along one axis: `along` is the
    // point's coordinate on that axis counted positive in the direction of travel, `across` its
    // coordinate on the other axis. 0 for a point on or beyond the outline.
    double distanceAlong(double along, double across) const;
    // The distance from the point (x, z) to the outline square to the way leastDistance is
    // measured, either way alike: along the tangent to the circle of `radius` about the centre,
    // sqrt(radius^2 - d^2); of an octagon to the circle its faces touch, as leastDistance takes
    // it, never more than to the faces.
    double distanceSquareToLeast(double x, double z) const;
    // The projected area Avc of the shear breakout (D.6.2.1) that the outline holds, of anchors
    // standing at `along` (as distanceAlong counts it) and at the offsets `across`, in a member
    // ha thick. At an offset t across the shear an anchor's breakout meets the outline f(t) =
    // distanceAlong(along, t) ahead of it, and spreads 1.5 f(t) to either side and 1.5 f(t)
    // deep: the outline holds the offsets within 1.5 f(t) of an anchor, each min(1.5 f(t), ha)
    // deep. Exact for a row of anchors across the shear; of anchors standing at several
    // positions along it, the one nearest the face given, no more than they hold.
    double heldShearArea(double along, const std::vector<double>& across, double ha) const;
};

// The outline of a member of that shape, Radius and Width: none for a rectangular member or any
// other shape.
std::optional<RoundOutline> roundOutline(cvShape shape, float radius, float width);

} // namespace grendolt
