// The smallest tension edge distance ca,min and the perpendicular edge distance of the group.

#include "engine/model/anchor_group.h"

#include <gtest/gtest.h>

#include <vector>

namespace grendolt {
namespace {

TEST(MinimumTensileEdgeDistance, SmallestEdgeAndItsPerpendicular) {
    struct Case {
        float c1, c2, c3, c4; // -X, -Z, +X, +Z
        float caMin, perpendicular;
    };
    const std::vector<Case> cases = {
        // 24 by 18 member, 2 by 2 grid at X = -4, 4 and Z = -3, 3: ca,min 6 on a Z face, the
        // perpendicular taken to the X faces, 8.
        {8, 6, 8, 6, 6, 8},
        // Minimum on an X face: the perpendicular is the smaller Z distance.
        {3, 10, 5, 7, 3, 7},
        {9, 10, 2, 12, 2, 10},
        // Minimum on the +Z face; perpendicular min(C1, C3) = 4.
        {4, 6, 5, 1, 1, 4},
        // All equal: the X faces keep the tie.
        {5, 5, 5, 5, 5, 5},
        // A tie between an X and a Z face keeps the X face: perpendicular min(C2, C4) = 4.
        {4, 4, 9, 7, 4, 4},
    };
    for (const auto& c : cases) {
        collAnchors group;
        group.SetUserTensileEdgeDistances(c.c1, c.c2, c.c3, c.c4);
        group.setTensileC1(c.c1); // the write runs the computation
        EXPECT_EQ(group.TensileMinEdgeDist(), c.caMin)
            << c.c1 << " " << c.c2 << " " << c.c3 << " " << c.c4;
        EXPECT_EQ(group.TensilePerpendicularEdgeDistance(), c.perpendicular)
            << c.c1 << " " << c.c2 << " " << c.c3 << " " << c.c4;
    }
}

TEST(MinimumTensileEdgeDistance, EveryEdgeWriteRecomputes) {
    collAnchors group;
    group.setTensileC1(10);
    group.setTensileC2(10);
    group.setTensileC3(10);
    group.setTensileC4(10);
    EXPECT_EQ(group.TensileMinEdgeDist(), 10);
    group.setTensileC4(2);
    EXPECT_EQ(group.TensileMinEdgeDist(), 2);
    EXPECT_EQ(group.TensilePerpendicularEdgeDistance(), 10);
    group.setTensileC3(1);
    EXPECT_EQ(group.TensileMinEdgeDist(), 1);
    EXPECT_EQ(group.TensilePerpendicularEdgeDistance(), 2);
}

} // namespace
} // namespace grendolt
