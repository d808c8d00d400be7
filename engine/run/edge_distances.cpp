#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/member.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/group_geometry.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace grendolt {

namespace {

// How far (in) an anchor may stand from ca,min and still count as at that edge: the rounding of
// the distances, no more.
constexpr double kAtEdgeTolerance = 0.001;

} // namespace

void AnchorGroupRun::ComputeMinimumTensileEdgeDistance() {
    collAnchors& g = group_;
    g.tensileMinEdgeDist_ = g.tensileC1_;
    if (g.tensileC1_ > g.tensileC3_)
        g.tensileMinEdgeDist_ = g.tensileC3_;
    g.tensilePerpendicularEdgeDistance_ = g.tensileC2_;
    if (g.tensileC2_ > g.tensileC4_)
        g.tensilePerpendicularEdgeDistance_ = g.tensileC4_;

    // When ca,min lies on a Z face, the perpendicular distance is taken to the X faces.
    bool onZFace = false;
    if (g.tensileMinEdgeDist_ > g.tensileC2_) {
        g.tensileMinEdgeDist_ = g.tensileC2_;
        onZFace = true;
    }
    if (g.tensileMinEdgeDist_ > g.tensileC4_) {
        g.tensileMinEdgeDist_ = g.tensileC4_;
        onZFace = true;
    }
    if (onZFace) {
        g.tensilePerpendicularEdgeDistance_ = g.tensileC1_;
        if (g.tensileC1_ > g.tensileC3_)
            g.tensilePerpendicularEdgeDistance_ = g.tensileC3_;
    }
}

void AnchorGroupRun::MeasureSideFaceEdge() {
    collAnchors& g = group_;
    if (g.PatternShape != cvShape::Rectangular && g.PatternShape != cvShape::Other)
        return;
    const cGeometry& geometry = require(engineState().gGeometry);
    const double caMin = g.tensileMinEdgeDist_;
    if (const auto outline = roundOutline(geometry.Shape(), geometry.Radius(), geometry.Width())) {
        // No face stands square to a round edge: ca2 is taken square to ca,min, along the
        // outline's tangent at the nearest point of the anchor at ca,min, to the edge either way.
        double ca2 = std::numeric_limits<double>::infinity();
        for (const auto& anchor : g)
            if (std::fabs(outline->leastDistance(anchor->X, anchor->Z) - caMin) <= kAtEdgeTolerance)
                ca2 = std::min(ca2, outline->distanceSquareToLeast(anchor->X, anchor->Z));
        if (std::isfinite(ca2))
            g.tensilePerpendicularEdgeDistance_ = toSingle(ca2);
        return;
    }
    if (geometry.Shape() != cvShape::Rectangular)
        return;
    const double halfWidth = geometry.Width() / 2.0;
    const double halfLength = geometry.Length() / 2.0;

    // The four faces in the order -X, +X, -Z, +Z: the group's distance to each, and an anchor's.
    const std::array<float, 4> faceDistance = {g.tensileC1_, g.tensileC3_, g.tensileC2_,
                                               g.tensileC4_};
    auto distanceTo = [&](int face, const cAnchor& a) {
        switch (face) {
        case 0:
            return halfWidth + a.X;
        case 1:
            return halfWidth - a.X;
        case 2:
            return halfLength + a.Z;
        default:
            return halfLength - a.Z;
        }
    };
    // Every face at ca,min counts; where two are, the smaller ca2 stands (the weaker edge).
    double ca2 = std::numeric_limits<double>::infinity();
    for (int face = 0; face < 4; ++face) {
        if (std::fabs(faceDistance[face] - caMin) > kAtEdgeTolerance)
            continue;
        // The ca2 of an anchor at an X face is to the Z faces, and the other way round.
        const int side = face < 2 ? 2 : 0;
        for (const auto& anchor : g) {
            if (std::fabs(distanceTo(face, *anchor) - caMin) > kAtEdgeTolerance)
                continue;
            ca2 = std::min({ca2, distanceTo(side, *anchor), distanceTo(side + 1, *anchor)});
        }
    }
    if (!std::isfinite(ca2))
        return; // no anchor at a face of ca,min
    g.tensilePerpendicularEdgeDistance_ = toSingle(ca2);
}

} // namespace grendolt
