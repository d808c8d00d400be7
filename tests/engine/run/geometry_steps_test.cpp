// The run's geometry steps on a model: tension and shear edge distances of grids in rectangular,
// circular and octagonal members and of bolt circles, the user's shear edge distances, the grid
// rows, columns and spacings, the effective embedment with the group's spacings,
// and the bolt-circle radius.

#include "run_model.h"

#include <cmath>

using namespace grendolt;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

TEST(EdgeDistances, GridInRectangularMember) {
    // 24 x 18 member, 2 x 2 grid at X = -4, 4 and Z = -3, 3 (hef 10, edition 2002):
    // C1 = 12 - 4 = 8, C3 = 12 - 4 = 8, C2 = 9 - 3 = 6, C4 = 9 - 3 = 6.
    RunModel model(cvShape::Rectangular, 24, 18, kAci318Edition2002);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, -4, -3, 10);
    model.anchor(2, 4, -3, 10);
    model.anchor(3, -4, 3, 10);
    model.anchor(4, 4, 3, 10);
    model.run().ComputeEdgeDistances();

    collAnchors& g = model.group();
    EXPECT_EQ(g.TensileC1(), 8);
    EXPECT_EQ(g.TensileC3(), 8);
    EXPECT_EQ(g.TensileC2(), 6);
    EXPECT_EQ(g.TensileC4(), 6);
    // ca,min on a Z face (6); the perpendicular distance is then to the X faces (8).
    EXPECT_EQ(g.TensileMinEdgeDist(), 6);
    EXPECT_EQ(g.TensilePerpendicularEdgeDistance(), 8);
    EXPECT_EQ(model.fields().ShearEdgeDistMinX, 8);
    EXPECT_EQ(model.fields().ShearEdgeDistMinZ, 6);
    EXPECT_EQ(model.fields().ShearEdgeDistZ1, 6);
    EXPECT_EQ(model.fields().ShearEdgeDistX2, 8);
    // Thick member (ha 100): no narrow-member limit.
    EXPECT_EQ(g.LimitingShearEdgeDistanceC1X(), 8);
    EXPECT_EQ(g.LimitingShearEdgeDistanceC1Z(), 6);
    // 1.5 hef = 15 exceeds all four edges, cmax = 8: hef = 8/1.5 = 5.333.
    EXPECT_TRUE(withinHalfPercent(g.EffEmbedmentDepthUsed(), 5.3333));
}

TEST(EdgeDistances, GridInCircularAndOctagonalMembers) {
    // 2 x 2 grid at X = -3, 3, Z = -4, 4: every anchor 5 from the centre. Circular member of
    // radius 10: 10 - 5 = 5 to every face; octagonal member 20 across flats: 20/2 - 5 = 5.
    for (cvShape shape : {cvShape::Circular, cvShape::Octagonal}) {
        RunModel model(shape, 20, 20);
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 2;
        model.anchor(1, -3, -4);
        model.anchor(2, 3, -4);
        model.anchor(3, -3, 4);
        model.anchor(4, 3, 4);
        model.run().ComputeEdgeDistances();
        collAnchors& g = model.group();
        EXPECT_FLOAT_EQ(g.TensileC1(), 5);
        EXPECT_FLOAT_EQ(g.TensileC2(), 5);
        EXPECT_FLOAT_EQ(g.TensileC3(), 5);
        EXPECT_FLOAT_EQ(g.TensileC4(), 5);
    }
}

TEST(EdgeDistances, UserLayoutInARoundMemberByWhereTheAnchorsStand) {
    // Round member 28 across (radius 14), anchors at (-10, 0), (0, -10) and (-9, -9), in either
    // order. Toward -X stand (-10, 0), outermost, and (-9, -9), 45 degrees off the axis: the
    // nearer the edge is (-9, -9), sqrt(81 + 81) = 12.728 from the centre, so C1 = 14 - 12.728 =
    // 1.272; toward -Z likewise C2 = 1.272. Toward +X the outermost are at X = 0, (0, -10): C3 =
    // 14 - 10 = 4; toward +Z, (-10, 0): C4 = 4. ca,min = 1.272, the anchor nearest the edge.
    // (Taken from the anchors listed first, NX-th and last, the first order read 4, 1.272, 4, 4
    // and the second 1.272, 4, 4, 1.272.)
    const std::vector<std::pair<float, float>> orders[] = {{{-10, 0}, {0, -10}, {-9, -9}},
                                                           {{-9, -9}, {-10, 0}, {0, -10}}};
    for (const auto& anchors : orders) {
        RunModel model(cvShape::Circular, 28, 28);
        model.group().PatternShape = cvShape::Other;
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 2;
        std::int16_t id = 0;
        for (const auto& [x, z] : anchors)
            model.anchor(++id, x, z);
        model.run().ComputeEdgeDistances();
        collAnchors& g = model.group();
        EXPECT_TRUE(withinHalfPercent(g.TensileC1(), 1.272));
        EXPECT_TRUE(withinHalfPercent(g.TensileC2(), 1.272));
        EXPECT_FLOAT_EQ(g.TensileC3(), 4);
        EXPECT_FLOAT_EQ(g.TensileC4(), 4);
        EXPECT_TRUE(withinHalfPercent(g.TensileMinEdgeDist(), 1.272));
    }
}

TEST(EdgeDistances, BoltCircles) {
    // Rectangular member 20 x 16 (r = 8), anchor 1 at X = 6, Z = 0: 8 - 6 = 2 to the X faces,
    // sqrt(64 - 36) = 5.292 to the Z faces.
    {
        RunModel model(cvShape::Rectangular, 20, 16);
        model.group().PatternShape = cvShape::Circular;
        model.anchor(1, 6, 0);
        model.anchor(2, -6, 0);
        model.run().ComputeEdgeDistances();
        EXPECT_FLOAT_EQ(model.group().TensileC1(), 2);
        EXPECT_FLOAT_EQ(model.group().TensileC3(), 2);
        EXPECT_TRUE(withinHalfPercent(model.group().TensileC2(), std::sqrt(28.0)));
        EXPECT_TRUE(withinHalfPercent(model.group().TensileC4(), std::sqrt(28.0)));
    }
    // Octagonal member 20 across flats: its flats stand 10 from the centre, so an anchor 6 out
    // faces a flat 10 - 6 = 4 away (not the 10.3 - 6 = 4.3 of the circle of the same area, which
    // passes the flats), and sqrt(10^2 - 36) = 8 across; along X from (0, 6) the octagon's
    // outline is min(10, 10 sqrt 2 - 6) = 8.142 away, no nearer than 8.
    {
        RunModel model(cvShape::Octagonal, 20, 20);
        model.group().PatternShape = cvShape::Circular;
        model.anchor(1, 0, 6);
        model.run().ComputeEdgeDistances();
        EXPECT_TRUE(withinHalfPercent(model.group().TensileC1(), 4));
        EXPECT_TRUE(withinHalfPercent(model.group().TensileC2(), 8));
    }
    // A circle outside the member (d = 9 > r = 8): C1 = C3 = -1; C2 has no value and keeps the
    // one it had, which C4 takes too.
    {
        RunModel model(cvShape::Rectangular, 20, 16);
        model.group().PatternShape = cvShape::Circular;
        model.group().setTensileC2(3);
        model.anchor(1, 9, 0);
        model.run().ComputeEdgeDistances();
        EXPECT_FLOAT_EQ(model.group().TensileC1(), -1);
        EXPECT_FLOAT_EQ(model.group().TensileC2(), 3);
        EXPECT_FLOAT_EQ(model.group().TensileC4(), 3);
    }
}

TEST(EdgeDistances, RectangularMemberUsesTheTrueExtremesOfTheGroup) {
    // Two anchors at X = -8 and -4 in a 24 wide member, NumAnchorsX larger than the group: the
    // +X distance is 12 + 4 = 16, not the 12 of a scan started from the member centre.
    RunModel model(cvShape::Rectangular, 24, 18);
    model.group().NumAnchorsX = 5;
    model.anchor(1, -8, 0);
    model.anchor(2, -4, 0);
    model.run().ComputeEdgeDistances();
    EXPECT_EQ(model.group().TensileC1(), 4);
    EXPECT_EQ(model.group().TensileC3(), 16);
}

TEST(EdgeDistances, UserShearEdgeDistancesAndNarrowMemberLimit) {
    // User c1 = 10, c2 = 6, c4 = 8 on a member 6 thick: 1.5 x 10 covers 6, 8 and ha = 6, so
    // 2002 limits ca1 to 6/1.5 = 4 in both directions; the user's values stay.
    RunModel model(cvShape::Rectangular, 24, 18, kAci318Edition2002);
    model.geometry().Height = 6;
    model.group().NumAnchorsX = 1;
    model.group().NumAnchorsZ = 1;
    model.anchor(1, 0, 0);
    model.group().SetUserShearEdgeDistances(10, 6, 8);
    model.group().setConsiderUserShearEdgeDistances(true);
    model.run().ComputeEdgeDistances();
    EXPECT_EQ(model.fields().ShearEdgeDistMinX, 10);
    EXPECT_EQ(model.fields().ShearEdgeDistZ2, 8);
    EXPECT_FLOAT_EQ(model.group().LimitingShearEdgeDistanceC1X(), 4);
    EXPECT_FLOAT_EQ(model.group().LimitingShearEdgeDistanceC1Z(), 4);
}

TEST(GridGeometry, EmbedmentTakesTheSpacingFromTheStart) {
    // Member 30 x 10, one row at X = -12, 0, 12, hef 8, edition 2008: edges 3, 5, 3, 5 all within
    // 12, cmax = 5: hef' = max(5/1.5 = 3.333, 12/3 = 4) = 4 (D.5.2.3), already when the edge
    // distances are worked out, so that the load resolution's areas take the same hef' as the
    // strengths (it was 3.333 until the grid's rows were indexed).
    RunModel model(cvShape::Rectangular, 30, 10, kAci318Edition2008);
    model.group().NumAnchorsX = 3;
    model.group().NumAnchorsZ = 1;
    model.anchor(1, -12, 0, 8);
    model.anchor(2, 0, 0, 8);
    model.anchor(3, 12, 0, 8);
    AnchorGroupRun run = model.run();
    run.ComputeEdgeDistances();
    EXPECT_FLOAT_EQ(model.group().EffEmbedmentDepthUsed(), 4);

    OffsetList offsetsX, offsetsZ;
    run.PrepareGridGeometry(offsetsX, offsetsZ);
    EXPECT_EQ(offsetsX, (OffsetList{0, -12, 0, 12}));
    EXPECT_EQ(model.fields().MaxSpacingX, 12);
    EXPECT_EQ(model.fields().MaxSpacingZ, 0);
    EXPECT_FLOAT_EQ(model.group().EffEmbedmentDepthUsed(), 4);
    EXPECT_EQ(model.group().TopBoltsArray(), (std::vector<std::int16_t>{0, 1, 2, 3}));
    // One row: the columns are neither searched nor published.
    EXPECT_TRUE(model.group().LeftBoltsArray().empty());
}

TEST(GridGeometry, SpacingNeverRaisesTheEmbedment) {
    // Member 60 x 10, anchors at X = -15 and 15 (spacing 30), hef 8: edges 15, 5, 15, 5, only
    // the two Z faces within 12. No reduction, and 30/3 = 10 must not replace 8.
    {
        RunModel model(cvShape::Rectangular, 60, 10, kAci318Edition2008);
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 1;
        model.anchor(1, -15, 0, 8);
        model.anchor(2, 15, 0, 8);
        OffsetList x, z;
        model.run().ComputeEdgeDistances();
        model.run().PrepareGridGeometry(x, z);
        EXPECT_EQ(model.fields().MaxSpacingX, 30);
        EXPECT_EQ(model.group().EffEmbedmentDepthUsed(), 8);
    }
    // Member 36 x 10: edges 3, 5, 3, 5 are all near; max(5/1.5, 30/3) = 10 exceeds hef 8, which
    // stands.
    {
        RunModel model(cvShape::Rectangular, 36, 10, kAci318Edition2005);
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 1;
        model.anchor(1, -15, 0, 8);
        model.anchor(2, 15, 0, 8);
        OffsetList x, z;
        model.run().ComputeEdgeDistances();
        model.run().PrepareGridGeometry(x, z);
        EXPECT_EQ(model.group().EffEmbedmentDepthUsed(), 8);
    }
}

TEST(GridGeometry, ShallowestAnchorSetsTheDepth) {
    // Anchor 1 at hef 10, anchor 2 at hef 6, far from every edge: hef 6.
    RunModel model(cvShape::Rectangular, 200, 200);
    model.anchor(1, -3, 0, 10);
    model.anchor(2, 3, 0, 6);
    model.run().ComputeEdgeDistances();
    EXPECT_EQ(model.group().EffEmbedmentDepthUsed(), 6);
}

TEST(GridGeometry, BoltCircleRadiusAndMemberSize) {
    // Member 20 x 16, four anchors 6 from the centre, three taking tension: D = 16, R = 6.
    RunModel model(cvShape::Rectangular, 20, 16);
    model.anchor(1, 6, 0);
    model.anchor(2, 0, 6, 4, false);
    model.anchor(3, -6, 0);
    model.anchor(4, 0, -6);
    float radius = 0;
    std::int32_t tension = 0, shear = 0;
    EXPECT_EQ(model.run().GetBoltCircleRadius(radius, tension, shear), 16);
    EXPECT_EQ(radius, 6);
    EXPECT_EQ(tension, 3);
    EXPECT_EQ(shear, 4);
    // Circular member 24 across: D = 2 x 12.
    model.geometry().setShape(cvShape::Circular);
    model.geometry().setWidth(24);
    EXPECT_EQ(model.run().GetBoltCircleRadius(radius, tension, shear), 24);
}
