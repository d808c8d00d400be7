#pragma once
// The tension edge distances C1 to C4 of the anchor group (C1 to the -X face, C2 to the -Z face,
// C3 to the +X face, C4 to the +Z face) and the six default shear edge distances.

#include "app/data/project_data.h"

#include <cstdint>
#include <optional>

namespace kelvarin::geometry {

// The plan of the face that carries the anchors: its extent along X and along Z.
struct FacePlanSize {
    float width = 0;
    float length = 0;
};

// The face size by member type ("Pedestal", "Column", "Wall", "Beam", "Footing"; trimmed, exact)
// and AnchorLocation (0 top face, 1 side face); nothing for any other type or location.
std::optional<FacePlanSize> AnchorFacePlanSize(const MemberRecord& member,
                                               const ConcreteMemberRecord& concrete,
                                               std::int32_t anchorLocation);

// C1 = width / 2 + minX, C3 = width / 2 - maxX, C2 = length / 2 + minZ, C4 = length / 2 - maxZ:
// the clear distances from the outermost anchors to the faces, negative for an anchor outside
// the member. Returns 0.
std::int16_t SetEdgeDistancesFromExtents(float width, float length, float& c1, float& c3, float& c2,
                                         float& c4, float minX, float maxX, float minZ, float maxZ);

// The four distances from the extents of anchors 1 to NumAnchors (those the coordinate array
// holds) and the face size; the outputs keep their values when the member type or the anchor
// location is not known or there is no anchor.
void ComputeTensionEdgeDistances(const AnchorStruct& anchors, const MemberRecord& member,
                                 std::int32_t anchorLocation, float& c1, float& c3, float& c2,
                                 float& c4);

// Writes project data: DefaultShearEdgeDist from the stored tension edge distances, in the
// order min(C1, C3), C1, C3, min(C2, C4), C2, C4.
void SetDefaultShearEdgeDistances(AnchorStruct& anchors);

// What the page's four tension edge-distance boxes show after GetInitialEdgeDistances.
enum class EdgeDistanceBoxes {
    Unchanged, // nothing was computed; the boxes keep their text
    Values,    // the stored TensionEdgeC1 to C4
    Blank      // circular or octagonal member, or bolt circle: the boxes are emptied
};

// Writes project data: for a rectangular pattern on a rectangular member, TensionEdgeC1 to C4
// and, while UseDefaultShearEdgeDist is set, the default shear edge distances. Other members and
// patterns keep the stored values. An error is reported through RecordError and ends it.
EdgeDistanceBoxes GetInitialEdgeDistances(AnchorStruct& anchors, const MemberRecord& member,
                                          std::int32_t anchorLocation);

} // namespace kelvarin::geometry
