/*
 * Derives the distances from the outermost anchors to the four edges of the member face that
 * carries them. GetInitialEdgeDistances chooses by member shape and anchor pattern whether
 * distances are computed, and its result tells the caller which case applied. For a rectangular
 * pattern on a rectangular member, the face size and the extremes of AnchorCoords give the tension
 * distances, from which the shear defaults are then taken. AnchorCoords must therefore be current
 * before the call.
 */
#include "app/input/geometry/edge_distances.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/input/geometry/geometry_support.h"

#include <algorithm>

namespace kelvarin::geometry {

using namespace detail;

namespace {

constexpr const char* moduleName = "frmAnchorInput";

constexpr std::int32_t topFace = 0;
constexpr std::int32_t sideFace = 1;

} // namespace

// The first value of each pair is the face size along the anchors' X, the second along their Z. An
// unknown location or member kind gives no size, and ComputeTensionEdgeDistances then leaves its
// outputs as they were.
std::optional<FacePlanSize> AnchorFacePlanSize(const MemberRecord& member,
                                               const ConcreteMemberRecord& c,
                                               std::int32_t anchorLocation) {
    if (anchorLocation != topFace && anchorLocation != sideFace)
        return std::nullopt;
    const bool top = anchorLocation == topFace;
    switch (memberKindOf(member)) {
    case MemberKind::PedestalOrColumn:
        return top ? FacePlanSize{c.Width, c.Length} : FacePlanSize{c.Width, c.Height};
    case MemberKind::Wall:
        return top ? FacePlanSize{c.Height, c.Width} : FacePlanSize{c.Width, c.Length};
    case MemberKind::Beam:
    case MemberKind::Footing:
        return top ? FacePlanSize{c.Width, c.Length} : FacePlanSize{c.Length, c.Height};
    case MemberKind::Other:
        break;
    }
    return std::nullopt;
}

// Extents are measured from the face centre, so half the face size is added to a minimum and a
// maximum is subtracted from it. With width 24 and X from -6 to 8, c1 = 12 - 6 = 6 and c3 = 12 - 8
// = 4. An anchor beyond an edge gives a negative distance. Note the parameter order c1, c3, c2,
// c4.
std::int16_t SetEdgeDistancesFromExtents(float width, float length, float& c1, float& c3, float& c2,
                                         float& c4, float minX, float maxX, float minZ,
                                         float maxZ) {
    c1 = width * 0.5f + minX;
    c3 = width * 0.5f - maxX;
    c2 = length * 0.5f + minZ;
    c4 = length * 0.5f - maxZ;
    return 0;
}

void ComputeTensionEdgeDistances(const AnchorStruct& anchors, const MemberRecord& member,
                                 std::int32_t anchorLocation, float& c1, float& c3, float& c2,
                                 float& c4) {
    const auto& coords = anchors.AnchorCoords;
    // Element 0 carries no anchor, so an empty array gives -1 here and the function returns
    // without writing.
    const long held = std::min<long>(anchors.NumAnchors, static_cast<long>(coords.size()) - 1);
    if (held < 1)
        return;
    const auto face = AnchorFacePlanSize(member, anchors.Concrete, anchorLocation);
    if (!face)
        return;
    // Starting from anchor 1 instead of 0 keeps the extents right for a group lying wholly on one
    // side of the centre.
    float minX = coords[1].X;
    float maxX = minX;
    float minZ = coords[1].Z;
    float maxZ = minZ;
    for (long i = 2; i <= held; ++i) {
        const PlanPoint& p = coords[static_cast<std::size_t>(i)];
        minX = std::min(minX, p.X);
        maxX = std::max(maxX, p.X);
        minZ = std::min(minZ, p.Z);
        maxZ = std::max(maxZ, p.Z);
    }
    SetEdgeDistancesFromExtents(face->width, face->length, c1, c3, c2, c4, minX, maxX, minZ, maxZ);
}

// Each direction stores the smaller distance first, then both: C1 = 6 and C3 = 4 give 4, 6, 4.
void SetDefaultShearEdgeDistances(AnchorStruct& a) {
    a.DefaultShearEdgeDist = {
        std::min(a.TensionEdgeC1, a.TensionEdgeC3), a.TensionEdgeC1, a.TensionEdgeC3,
        std::min(a.TensionEdgeC2, a.TensionEdgeC4), a.TensionEdgeC2, a.TensionEdgeC4};
}

EdgeDistanceBoxes GetInitialEdgeDistances(AnchorStruct& anchors, const MemberRecord& member,
                                          std::int32_t anchorLocation) {
    try {
        if (anchors.NumAnchors <= 0)
            return EdgeDistanceBoxes::Unchanged;
        switch (anchors.Concrete.MemberShape) {
        case rectangular:
            if (anchors.AnchorPattern == rectangularPattern) {
                ComputeTensionEdgeDistances(anchors, member, anchorLocation, anchors.TensionEdgeC1,
                                            anchors.TensionEdgeC3, anchors.TensionEdgeC2,
                                            anchors.TensionEdgeC4);
                // Must follow the tension distances, which it copies.
                if (anchors.UseDefaultShearEdgeDist != 0)
                    SetDefaultShearEdgeDistances(anchors);
                return EdgeDistanceBoxes::Values;
            }
            if (anchors.AnchorPattern == circularPattern)
                return EdgeDistanceBoxes::Blank;
            return EdgeDistanceBoxes::Unchanged;
        case circular:
        case octagonal:
            return EdgeDistanceBoxes::Blank;
        default:
            return EdgeDistanceBoxes::Unchanged;
        }
    } catch (...) {
        RecordError(programName, "GetInitialEdgeDistances", moduleName);
        return EdgeDistanceBoxes::Unchanged;
    }
}

} // namespace kelvarin::geometry
