// The run's tension projected areas: of a grid from its strips (all anchors, and the anchors in
// tension), of a bolt circle from circle segments, or the user's; each capped at the member's
// plan area and the computed ones at the union of the anchors' squares. Also the fraction of
// anchors that take shear.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/member.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"

#include <algorithm>

namespace grendolt {

namespace {

float cappedAtMember(float area, float memberArea) {
    return area > memberArea ? memberArea : area;
}

} // namespace

void AnchorGroupRun::ComputeTensionGroupArea(float& area, OffsetList& AnchorOffsetsX,
                                             OffsetList& AnchorOffsetsZ, const float& hef,
                                             float& allArea) {
    switch (group_.PatternShape) {
    case cvShape::Circular:
    case cvShape::Octagonal:
        carryOn([&] { ComputeBoltCircleTensionArea(area, hef, allArea); });
        break;
    case cvShape::Rectangular:
    case cvShape::Other:
        carryOn([&] { PrepareGridGeometry(AnchorOffsetsX, AnchorOffsetsZ); });
        carryOn([&] { area = GetTensionGroupArea(hef, allArea); });
        break;
    default:
        break;
    }
}

float AnchorGroupRun::GetTensionGroupArea(const float& hef, float& allArea) {
    carryOn([&] { AllAnchorsTakeShear(); });
    const float user = group_.UserTensileGroupArea;
    if (user > 0) {
        // The program writes a user area only when its user-area option is on.
        allArea = user;
        return cappedAtMember(user, require(engineState().gGeometry).Area());
    }
    float area = ComputeTensionAreaByStrips(hef, allArea);
    // The rectangles of anchors that share no row or column overlap and count twice, and the
    // strips stop at no curved or slanted face: the squares' union is then the smaller area.
    LimitToAnchorSquares(area, hef, allArea);
    return area;
}

float AnchorGroupRun::ComputeTensionAreaByStrips(const float& hef, float& allArea) {
    AnchorGroupRunFields& run = group_.run_;
    const cGeometry& geometry = require(engineState().gGeometry);
    auto& zStrips = require(run.ZStrips);
    auto& xStrips = require(run.XStrips);

    setStripExtents(zStrips, hef, geometry.Width(), StripAxis::X);
    setStripExtents(xStrips, hef, geometry.Length(), StripAxis::Z);
    allArea = cappedAtMember(sumStripMemberAreas(zStrips, xStrips), geometry.Area());

    // The tension anchors' extents are cut only by neighbouring tension anchors.
    auto tensionZ = BuildTensionAnchorMembers(zStrips);
    auto tensionX = BuildTensionAnchorMembers(xStrips);
    setStripExtents(*tensionZ, hef, geometry.Width(), StripAxis::X);
    setStripExtents(*tensionX, hef, geometry.Length(), StripAxis::Z);
    return cappedAtMember(sumStripMemberAreas(*tensionZ, *tensionX), geometry.Area());
}

std::shared_ptr<skelmar::collStrips>
AnchorGroupRun::BuildTensionAnchorMembers(const skelmar::collStrips& strips) {
    return buildTensionStrips(strips, IsAnchorInTension());
}

std::vector<bool> AnchorGroupRun::IsAnchorInTension() {
    const collAnchors& g = group_;
    std::vector<bool> flags(static_cast<std::size_t>(g.Count() + 1), false);
    for (const auto& anchor : g)
        if (anchor->ID >= 0 && anchor->ID <= g.Count())
            flags[anchor->ID] = anchor->HasTension;
    return flags;
}

void AnchorGroupRun::ComputeBoltCircleTensionArea(float& area, const float& hef, float& allArea) {
    float radius = 0;
    std::int32_t tensionCount = 0, shearCount = 0;
    const float memberSize = GetBoltCircleRadius(radius, tensionCount, shearCount);
    const long n = group_.Count();
    const float segment = boltCircleSegmentArea(radius, hef, n, memberSize);
    const float memberArea = require(engineState().gGeometry).Area();
    // Every anchor of the circle counts, as when all of them resist tension: an anchor the loads
    // only press changes nothing whatever its flag. The union of the squares of a combination's
    // anchors in tension caps the area it takes.
    allArea = cappedArea(segment, n, memberArea);
    // The segments reach the member's edge and ignore where the anchors' squares overlap: beyond
    // a pedestal barely larger than the circle, the squares' union is the smaller area.
    LimitToEveryAnchorsSquares(hef, allArea);
    area = allArea;
}

void AnchorGroupRun::LimitToAnchorSquares(float& area, float hef, float& allArea) {
    LimitToEveryAnchorsSquares(hef, allArea);
    carryOn([&] { area = std::min(area, AnchorSquaresArea(hef, IsAnchorInTension())); });
}

void AnchorGroupRun::LimitToEveryAnchorsSquares(float hef, float& allArea) {
    carryOn([&] {
        allArea =
            std::min(allArea, AnchorSquaresArea(hef, std::vector<bool>(group_.Count() + 1, true)));
    });
}

float AnchorGroupRun::AnchorSquaresArea(float hef, const std::vector<bool>& flagsById) {
    std::vector<PlanPoint> centres;
    for (const auto& anchor : group_)
        if (anchor->ID >= 0 && static_cast<std::size_t>(anchor->ID) < flagsById.size() &&
            flagsById[static_cast<std::size_t>(anchor->ID)])
            centres.push_back({anchor->X, anchor->Z});
    return squaresUnionArea(centres, toSingle(1.5 * hef), require(engineState().gGeometry));
}

bool AnchorGroupRun::AllAnchorsTakeShear() {
    collAnchors& g = group_;
    bool all = true;
    long takingShear = g.Count();
    for (const auto& anchor : g)
        if (!anchor->HasShear) {
            all = false;
            --takingShear;
        }
    if (g.Count() > 0)
        g.run_.ShearAnchorFraction = toSingle(double(takingShear) / g.Count());
    return all;
}

float AnchorGroupRun::GetStripSpacing(const skelmar::collStrips& strips) {
    return stripSpacing(strips);
}

float AnchorGroupRun::GetStripSpread(const skelmar::collStrips& strips) {
    return stripSpread(strips);
}

} // namespace grendolt
