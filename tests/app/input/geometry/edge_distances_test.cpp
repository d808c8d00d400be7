// Tension edge distances by member type and anchor location, the default shear edge distances,
// and which members and patterns compute them.

#include "app/input/geometry/edge_distances.h"
#include "geometry_fixtures.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace kelvarin::geometry {
namespace {

using namespace geometry_fixtures;

// A rectangular member W 24, L 36, H 48 with a rectangular group whose anchors reach from X -8
// to 4 and Z -9 to 9 (C1 = width / 2 - 8, C3 = width / 2 - 4, C2 = C4 = length / 2 - 9).
AnchorStruct groupOnMember() {
    AnchorStruct a = rectangularMember(24, 36);
    a.Concrete.Height = 48;
    a.AnchorPattern = 0;
    a.NumAnchors = 4;
    redim(a.AnchorCoords, 4);
    a.AnchorCoords[1] = {-8, 9};
    a.AnchorCoords[2] = {4, 9};
    a.AnchorCoords[3] = {-8, -9};
    a.AnchorCoords[4] = {4, -9};
    a.TensionEdgeC1 = a.TensionEdgeC2 = a.TensionEdgeC3 = a.TensionEdgeC4 = -1;
    a.DefaultShearEdgeDist.fill(-1);
    a.UseDefaultShearEdgeDist = flagTrue;
    return a;
}

std::array<float, 4> stored(const AnchorStruct& a) {
    return {a.TensionEdgeC1, a.TensionEdgeC3, a.TensionEdgeC2, a.TensionEdgeC4};
}

TEST(EdgeDistances, ByMemberTypeAndAnchorLocation) {
    struct Case {
        std::string memberType;
        std::int32_t location;
        std::array<float, 4> c1c3c2c4;
    };
    const std::vector<Case> cases = {
        {"Pedestal", 0, {4, 8, 9, 9}},   // width W 24, length L 36
        {"Pedestal", 1, {4, 8, 15, 15}}, // width W 24, length H 48
        {"Column", 0, {4, 8, 9, 9}},
        {"Column", 1, {4, 8, 15, 15}},
        {"Wall", 0, {16, 20, 3, 3}}, // width H 48, length W 24
        {"Wall", 1, {4, 8, 9, 9}},   // width W 24, length L 36
        {"Beam", 0, {4, 8, 9, 9}},
        {"Beam", 1, {10, 14, 15, 15}}, // width L 36, length H 48
        {"Footing", 0, {4, 8, 9, 9}},
        {"Footing", 1, {10, 14, 15, 15}},
        {"  Wall", 0, {16, 20, 3, 3}}, // compared trimmed
        // Unknown types and locations compute nothing.
        {"", 0, {-1, -1, -1, -1}},
        {"Slab", 0, {-1, -1, -1, -1}},
        {"wall", 0, {-1, -1, -1, -1}},
        {"Pedestal", 2, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("\"" + c.memberType + "\", location " + std::to_string(c.location));
        AnchorStruct a = groupOnMember();
        const MemberRecord member = memberOfType(c.memberType);
        EXPECT_EQ(GetInitialEdgeDistances(a, member, c.location), EdgeDistanceBoxes::Values);
        EXPECT_EQ(stored(a), c.c1c3c2c4);
    }
}

TEST(EdgeDistances, DefaultShearEdgeDistancesInTheirOrder) {
    const MemberRecord pedestal = memberOfType("Pedestal");
    // C1 4, C3 8, C2 9, C4 9: min(C1, C3), C1, C3, min(C2, C4), C2, C4.
    AnchorStruct a = groupOnMember();
    GetInitialEdgeDistances(a, pedestal, 0);
    EXPECT_EQ(a.DefaultShearEdgeDist, (std::array<float, 6>{4, 4, 8, 9, 9, 9}));
    // The group moved to X -4 .. 8 and Z -5 .. 9: C1 8, C3 4, C2 13, C4 9.
    for (auto& p : a.AnchorCoords)
        p.X += 4;
    a.AnchorCoords[3].Z = a.AnchorCoords[4].Z = -5;
    GetInitialEdgeDistances(a, pedestal, 0);
    EXPECT_EQ(stored(a), (std::array<float, 4>{8, 4, 13, 9}));
    EXPECT_EQ(a.DefaultShearEdgeDist, (std::array<float, 6>{4, 8, 4, 9, 13, 9}));
    // With the user's shear edge distances the defaults stay.
    a.UseDefaultShearEdgeDist = flagFalse;
    a.AnchorCoords[1].X = -10;
    GetInitialEdgeDistances(a, pedestal, 0);
    EXPECT_EQ(a.TensionEdgeC1, 2);
    EXPECT_EQ(a.DefaultShearEdgeDist[1], 8);
}

// An anchor outside the member gives a negative distance: nothing clamps it.
TEST(EdgeDistances, AnchorsOutsideTheMemberGiveNegativeDistances) {
    AnchorStruct a = groupOnMember();
    a.AnchorCoords[2].X = 14;
    GetInitialEdgeDistances(a, memberOfType("Pedestal"), 0);
    EXPECT_EQ(a.TensionEdgeC3, -2);
}

// Only a rectangular group on a rectangular member computes; the boxes of circular and
// octagonal members and of bolt circles are emptied, and the stored values stay.
TEST(EdgeDistances, OtherMembersAndPatternsKeepTheStoredValues) {
    struct Case {
        std::string name;
        std::int16_t shape, pattern, numAnchors;
        EdgeDistanceBoxes boxes;
    };
    const std::vector<Case> cases = {
        {"circular member", 1, 0, 4, EdgeDistanceBoxes::Blank},
        {"octagonal member", 2, 0, 4, EdgeDistanceBoxes::Blank},
        {"bolt circle", 0, 1, 4, EdgeDistanceBoxes::Blank},
        {"user pattern", 0, 2, 4, EdgeDistanceBoxes::Unchanged},
        {"unknown shape", 5, 0, 4, EdgeDistanceBoxes::Unchanged},
        {"no anchors", 0, 0, 0, EdgeDistanceBoxes::Unchanged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        AnchorStruct a = groupOnMember();
        a.Concrete.MemberShape = c.shape;
        a.AnchorPattern = c.pattern;
        a.NumAnchors = c.numAnchors;
        EXPECT_EQ(GetInitialEdgeDistances(a, memberOfType("Pedestal"), 0), c.boxes);
        EXPECT_EQ(stored(a), (std::array<float, 4>{-1, -1, -1, -1}));
        EXPECT_EQ(a.DefaultShearEdgeDist[0], -1);
    }
}

// A count beyond the coordinate array: the extents come from the anchors it holds.
TEST(EdgeDistances, ExtentsOfTheAnchorsTheArrayHolds) {
    AnchorStruct a = groupOnMember();
    a.NumAnchors = 9;
    GetInitialEdgeDistances(a, memberOfType("Pedestal"), 0);
    EXPECT_EQ(stored(a), (std::array<float, 4>{4, 8, 9, 9}));
    a.AnchorCoords.clear();
    a.TensionEdgeC1 = -1;
    GetInitialEdgeDistances(a, memberOfType("Pedestal"), 0);
    EXPECT_EQ(a.TensionEdgeC1, -1);
}

} // namespace
} // namespace kelvarin::geometry
