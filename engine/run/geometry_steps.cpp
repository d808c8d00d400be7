// The run's geometry steps: tension and shear edge distances, the narrow-member limit, the grid
// rows and columns with their spacings, the effective embedment and the bolt-circle radius.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/member.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace grendolt {

namespace {

bool isGrid(cvShape pattern) {
    return pattern == cvShape::Rectangular || pattern == cvShape::Other;
}

bool isBoltCircle(cvShape pattern) {
    return pattern == cvShape::Circular || pattern == cvShape::Octagonal;
}

double distanceFromCentre(const cAnchor& anchor) {
    return std::sqrt(double(anchor.X) * anchor.X + double(anchor.Z) * anchor.Z);
}

// The four edge distances of a grid or user layout in a round or octagonal member, each the
// distance radius - d to the member's edge of an anchor standing toward that face, from where the
// anchors stand whatever their numbering. The anchors standing toward a face are those outermost
// toward it and those whose direction from the centre lies within 45 degrees of it; where several
// stand so, the one nearest the edge. Every anchor lies within 45 degrees of some face, so the
// smallest of the four is the distance of the anchor nearest the edge, ca,min.
// Returns C1 (-X), C2 (-Z), C3 (+X), C4 (+Z).
std::array<float, 4> roundMemberEdgeDistances(const collAnchors& g, const RoundOutline& outline) {
    struct Face {
        float cAnchor::*along; // the coordinate square to the face
        float cAnchor::*across;
        double sign; // -1 toward the - face, +1 toward the + face
    };
    const Face faces[] = {{&cAnchor::X, &cAnchor::Z, -1},
                          {&cAnchor::Z, &cAnchor::X, -1},
                          {&cAnchor::X, &cAnchor::Z, 1},
                          {&cAnchor::Z, &cAnchor::X, 1}};
    std::array<float, 4> distances{};
    for (std::size_t i = 0; i < distances.size(); ++i) {
        const Face& face = faces[i];
        double outermost = -std::numeric_limits<double>::infinity();
        for (const auto& anchor : g)
            outermost = std::max(outermost, face.sign * (*anchor).*face.along);
        double nearest = outline.radius;
        for (const auto& anchor : g) {
            const double toward = face.sign * (*anchor).*face.along;
            if (toward == outermost || toward >= std::fabs((*anchor).*face.across))
                nearest = std::min(nearest, outline.leastDistance(anchor->X, anchor->Z));
        }
        distances[i] = toSingle(nearest);
    }
    return distances;
}

} // namespace

AnchorGroupRunFields& AnchorGroupRun::fields() {
    return group_.run_;
}

const float& AnchorGroupRun::effectiveEmbedmentField() const {
    return group_.effEmbedmentDepthUsed_;
}

void AnchorGroupRun::ComputeEdgeDistances() {
    collAnchors& g = group_;
    const EngineState& state = engineState();

    if (isGrid(g.PatternShape)) {
        carryOn([&] {
            const cGeometry& geometry = require(state.gGeometry);
            if (geometry.Shape() == cvShape::Rectangular) {
                ComputeRectangularEdgeDistances(g.tensileC1_, g.tensileC3_, g.tensileC2_,
                                                g.tensileC4_);
                return;
            }
            const auto outline =
                roundOutline(geometry.Shape(), geometry.Radius(), geometry.Width());
            if (!outline)
                return; // any other member shape keeps the four values
            if (g.Count() == 0)
                return; // no anchor: the four keep their values
            const std::array<float, 4> c = roundMemberEdgeDistances(g, *outline);
            g.tensileC1_ = c[0];
            g.tensileC2_ = c[1];
            g.tensileC3_ = c[2];
            g.tensileC4_ = c[3];
        });
    } else if (isBoltCircle(g.PatternShape)) {
        carryOn([&] {
            const cGeometry& geometry = require(state.gGeometry);
            float memberRadius = 0;
            if (geometry.Shape() == cvShape::Rectangular)
                memberRadius = toSingle(0.5 * std::min(geometry.Width(), geometry.Length()));
            else if (geometry.Shape() == cvShape::Circular)
                memberRadius = geometry.Radius();
            else if (geometry.Shape() == cvShape::Octagonal)
                // Its flats, not the circle of the same area (which passes them): an anchor of
                // the circle comes no nearer the octagon's outline than the flats' circle.
                memberRadius = toSingle(geometry.Width() / 2.0);
            const float circleRadius = toSingle(distanceFromCentre(*g.Item(1)));
            g.tensileC1_ = boltCircleEdgeToXFace(memberRadius, circleRadius);
            g.tensileC3_ = g.tensileC1_;
            // A circle outside the member has no such distance: C2 keeps its value.
            carryOn([&] { g.tensileC2_ = boltCircleEdgeToZFace(memberRadius, circleRadius); });
            g.tensileC4_ = g.tensileC2_;
        });
    }

    AnchorGroupRunFields& run = g.run_;
    if (!g.considerUserShearEdgeDistances_) {
        run.ShearEdgeDistMinX = std::min(g.tensileC1_, g.tensileC3_);
        run.ShearEdgeDistX1 = g.tensileC1_;
        run.ShearEdgeDistX2 = g.tensileC3_;
        run.ShearEdgeDistMinZ = std::min(g.tensileC2_, g.tensileC4_);
        run.ShearEdgeDistZ1 = g.tensileC2_;
        run.ShearEdgeDistZ2 = g.tensileC4_;
    }

    ComputeMinimumTensileEdgeDistance();
    carryOn([&] { MeasureSideFaceEdge(); });

    // The group's spacings are known before hef' is first worked out, so that the load
    // resolution's areas and the strengths take one hef' (D.5.2.3).
    if (isGrid(g.PatternShape))
        ComputeGroupSpacings();

    run.LimitedShearEdgeDistX = GetLimitingShearEdgeDistance(
        run.ShearEdgeDistMinX, run.ShearEdgeDistZ1, run.ShearEdgeDistZ2);
    run.LimitedShearEdgeDistZ = GetLimitingShearEdgeDistance(
        run.ShearEdgeDistMinZ, run.ShearEdgeDistX1, run.ShearEdgeDistX2);
    g.limitingShearEdgeDistanceC1X_ = run.LimitedShearEdgeDistX;
    g.limitingShearEdgeDistanceC1Z_ = run.LimitedShearEdgeDistZ;

    ComputeEffectiveEmbedment();
}

void AnchorGroupRun::ComputeRectangularEdgeDistances(float& c1, float& c3, float& c2, float& c4) {
    collAnchors& g = group_;
    // The extremes of the whole group. Every anchor is scanned, so the running values start from
    // anchor 1; without anchors they are 0, the member centre.
    float smallestX = 0, largestX = 0, smallestZ = 0, largestZ = 0;
    if (g.Count() > 0) {
        const cAnchor& first = *g.Item(1);
        smallestX = largestX = first.X;
        smallestZ = largestZ = first.Z;
    }
    for (const auto& anchor : g) {
        smallestX = std::min(smallestX, anchor->X);
        largestX = std::max(largestX, anchor->X);
        smallestZ = std::min(smallestZ, anchor->Z);
        largestZ = std::max(largestZ, anchor->Z);
    }
    carryOn([&] {
        const cGeometry& geometry = require(engineState().gGeometry);
        const double halfWidth = geometry.Width() / 2.0;
        const double halfLength = geometry.Length() / 2.0;
        c1 = toSingle(halfWidth + smallestX);
        c3 = toSingle(halfWidth - largestX);
        c2 = toSingle(halfLength + smallestZ);
        c4 = toSingle(halfLength - largestZ);
    });
}

void AnchorGroupRun::ComputeEffectiveEmbedment() {
    collAnchors& g = group_;
    AnchorGroupRunFields& run = g.run_;
    // The shallowest anchor sets the starting hef.
    if (g.Count() > 0)
        run.EmbedmentDepthInUse = g.ShallowestEmbedment();
    const std::array<float, 4> edges{g.tensileC1_, g.tensileC2_, g.tensileC3_, g.tensileC4_};
    // Each anchor's own hef, that of its single-anchor breakout Nb, by the same rule (D.5.2.3):
    // the group's hef is the shallowest anchor's, never the hef of a deeper one's own strength.
    run.AnchorEmbedmentsInUse.assign(static_cast<std::size_t>(g.Count() + 1), 0.0f);
    carryOn([&] {
        const std::string code = require(engineState().gConcrete).AnchorDesignCode;
        run.EmbedmentDepthInUse = effectiveEmbedment(run.EmbedmentDepthInUse, edges, code,
                                                     run.MaxSpacingX, run.MaxSpacingZ);
        for (const auto& anchor : g)
            if (anchor->ID >= 0 && anchor->ID <= g.Count())
                run.AnchorEmbedmentsInUse[static_cast<std::size_t>(anchor->ID)] =
                    effectiveEmbedment(anchor->EmbedmentDepth, edges, code, run.MaxSpacingX,
                                       run.MaxSpacingZ);
    });
    g.effEmbedmentDepthUsed_ = run.EmbedmentDepthInUse;
}

void AnchorGroupRun::PrepareGridGeometry(OffsetList& AnchorOffsetsX, OffsetList& AnchorOffsetsZ) {
    if (!isGrid(group_.PatternShape))
        return;
    carryOn([&] { GetAnchorEdgeCoordinates(AnchorOffsetsX, AnchorOffsetsZ); });
    carryOn([&] { IndexGridRowsAndColumns(AnchorOffsetsX, AnchorOffsetsZ); });
}

void AnchorGroupRun::ComputeGroupSpacings() {
    std::vector<float> xs, zs;
    for (const auto& anchor : group_) {
        xs.push_back(anchor->X);
        zs.push_back(anchor->Z);
    }
    group_.run_.MaxSpacingX = largestSpacing(std::move(xs));
    group_.run_.MaxSpacingZ = largestSpacing(std::move(zs));
}

void AnchorGroupRun::GetAnchorEdgeCoordinates(OffsetList& AnchorOffsetsX,
                                              OffsetList& AnchorOffsetsZ) {
    const collAnchors& g = group_;
    const long n = g.Count();
    AnchorOffsetsX.assign(static_cast<std::size_t>(n + 1), 0.0f);
    AnchorOffsetsZ.assign(static_cast<std::size_t>(n + 1), 0.0f);
    if (n == 0)
        return; // no centroid: every offset stays 0
    float sumX = 0, sumZ = 0;
    for (const auto& anchor : g) {
        sumX = toSingle(double(sumX) + anchor->X);
        sumZ = toSingle(double(sumZ) + anchor->Z);
    }
    const float meanX = toSingle(double(sumX) / n);
    const float meanZ = toSingle(double(sumZ) / n);
    for (const auto& anchor : g)
        if (anchor->ID >= 0 && anchor->ID <= n) { // an ID outside the numbering is not stored
            AnchorOffsetsX[anchor->ID] = toSingle(double(anchor->X) - meanX);
            AnchorOffsetsZ[anchor->ID] = toSingle(double(anchor->Z) - meanZ);
        }
}

void AnchorGroupRun::IndexGridRowsAndColumns(const OffsetList& AnchorOffsetsX,
                                             const OffsetList& AnchorOffsetsZ) {
    collAnchors& g = group_;
    AnchorGroupRunFields& run = g.run_;
    GridLines lines = indexGridRowsAndColumns(AnchorOffsetsX, AnchorOffsetsZ, g.Count(),
                                              g.NumAnchorsX, g.NumAnchorsZ);
    run.TopBoltIDs = lines.top;
    run.BottomBoltIDs = lines.bottom;
    run.LeftBoltIDs = lines.left;
    run.RightBoltIDs = lines.right;
    // A single row (or column) is not searched, and the published lists keep their values.
    if (lines.rowsIndexed) {
        g.topBolts_ = lines.top;
        g.bottomBolts_ = lines.bottom;
    }
    if (lines.columnsIndexed) {
        g.leftBolts_ = lines.left;
        g.rightBolts_ = lines.right;
    }
}

float AnchorGroupRun::GetLimitingShearEdgeDistance(float ca1, float c2a, float c2b, float s) {
    float result = ca1;
    carryOn([&] {
        const EngineState& state = engineState();
        const float ha = require(state.gGeometry).Height;
        const std::string code = require(state.gConcrete).AnchorDesignCode;
        result = limitingShearEdgeDistance(ca1, c2a, c2b, s, ha, isGrid(group_.PatternShape), code);
    });
    return result;
}

float AnchorGroupRun::GetBoltCircleRadius(float& radius, std::int32_t& tensionCount,
                                          std::int32_t& shearCount) {
    for (const auto& anchor : group_) {
        if (anchor->HasTension)
            ++tensionCount;
        if (anchor->HasShear)
            ++shearCount;
        const float distance = toSingle(distanceFromCentre(*anchor));
        if (distance > radius)
            radius = distance;
    }
    const cGeometry& geometry = require(engineState().gGeometry);
    switch (geometry.Shape()) {
    case cvShape::Rectangular:
        return geometry.Width() < geometry.Length() ? geometry.Width() : geometry.Length();
    case cvShape::Circular:
        return toSingle(2.0 * geometry.Radius());
    case cvShape::Octagonal:
        return geometry.Width();
    default:
        return 0;
    }
}

} // namespace grendolt
