// Load resolution of grid patterns through a design run: anchor shares of the axial load and the
// moments, carried by the anchors that take tension, tension eccentricities, the
// resolved combinations with their tension anchors and projected areas, and a repeated run.

#include "run_model.h"

#include "engine/model/breakout.h"

#include <cstdlib>

using namespace grendolt;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

namespace {

// Member 100 x 100 (area 10000), anchors at (X, Z) = (-6, -9), (6, -9), (-6, 9), (6, 9), hef 4
// (1.5 hef = 6), numbered row by row. The second anchor may be kept out of tension.
void addFourAnchors(RunModel& model, bool secondTakesTension = true) {
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, -6, -9);
    model.anchor(2, 6, -9, 4, secondTakesTension);
    model.anchor(3, -6, 9);
    model.anchor(4, 6, 9);
}

float pureAxial(RunModel& model, long anchor, long combination) {
    return std::strtof(model.loadsOf(anchor, combination).PureAxialLoad.c_str(), nullptr);
}

} // namespace

TEST(GridLoads, EccentricLoadOnTwoByTwoGrid) {
    RunModel model(cvShape::Rectangular, 100, 100);
    addFourAnchors(model);
    // Axial -40 (tension) with MomentZ 10 kip-ft; then Axial +40 (compression) alone.
    model.combination(1, -40, 0, 10);
    model.combination(2, 40);
    const auto [shearArea, tensileArea] = model.compute();

    EXPECT_EQ(model.fields().TensionAnchorCount, 4);
    ASSERT_EQ(engineState().gCentroidAnchorLoads->Count(), 4);
    EXPECT_EQ(model.group().oCentroidAnchorLoads(), engineState().gCentroidAnchorLoads);
    // Each anchor's share: -40 / 4 = -10. DistanceSquareX = 4 x 6^2 = 144; MomentZ part
    // 12 x 10 x (+-6) / 144 = +-5: +5 at X = 6 (anchors 2, 4), -5 at X = -6 (anchors 1, 3).
    // Both anchors of each X-strip take tension, so nothing is redistributed.
    for (long anchor = 1; anchor <= 4; ++anchor) {
        EXPECT_FLOAT_EQ(pureAxial(model, anchor, 1), -10);
        EXPECT_FLOAT_EQ(model.loadsOf(anchor, 1).AxialLoadDueToMomentX, 0);
        EXPECT_TRUE(model.inTension(1, anchor));
    }
    EXPECT_FLOAT_EQ(model.loadsOf(1, 1).AxialLoadDueToMomentZ, -5);
    EXPECT_FLOAT_EQ(model.loadsOf(2, 1).AxialLoadDueToMomentZ, 5);
    EXPECT_FLOAT_EQ(model.loadsOf(4, 1).AxialLoadDueToMomentZ, 5);
    EXPECT_EQ(model.loadsOf(1, 1).Description, "1.2D + 1.6L");

    ASSERT_EQ(model.resolved().Count(), 2);
    const cLoads& first = *model.resolved().Item(1);
    // Tension -5 at X = 6 (twice), -15 at X = -6 (twice): total -40; mean X 0, resultant at
    // (2 x 6 x -5 + 2 x -6 x -15) / -40 = -3, so eX = 3; along Z all four carry -10, eZ = 0.
    EXPECT_FLOAT_EQ(first.Axial, -40);
    EXPECT_FLOAT_EQ(first.MomentZ, 10);
    EXPECT_FLOAT_EQ(first.GroupCapacity->TensionEccentricityX, 3);
    EXPECT_FLOAT_EQ(first.GroupCapacity->TensionEccentricityZ, 0);
    // Areas: along X the neighbours are 12 = 2 x 6 apart, 6 + 6 each; along Z 18 apart, 6 + 6:
    // four squares of 12 x 12 = 576.
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 576);

    // Compression: no anchor in tension, Axial 0, both eccentricities 0, area of all anchors.
    const cLoads& second = *model.resolved().Item(2);
    EXPECT_EQ(second.Axial, 0);
    EXPECT_EQ(second.GroupCapacity->TensionEccentricityX, 0);
    for (long anchor = 1; anchor <= 4; ++anchor)
        EXPECT_FALSE(model.inTension(2, anchor));
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[2], 576);
    EXPECT_EQ(model.fields().CombBondGroupArea[1], 0);

    // The smallest combination area (four anchors in tension: at most 4 x ANco = 4 x 144, so
    // 576 stands).
    EXPECT_FLOAT_EQ(tensileArea, 576);
    // Shear area: no combination carries shear, so each direction points to the nearer face
    // (equal distances: +X, +Z), a token shear is shared by both strips, and the weakest strip
    // governs. Along X (strips at X = -6 and 6, ca1 = 56 and 44; sides 41 beyond the anchors at
    // Z = -9 and 9, 18 apart; ha = 100 limits nothing):
    //   back strip Av = 1.5 x 56 x (41 + 18 + 41) = 84 x 100 = 8400, Avco = 4.5 x 56^2 = 14112,
    //     psi_ed,V = 0.7 + 0.3 x 41/84 = 0.8464: Vcbg = 0.5952 x 0.8464 Vb(56) = 0.5038 Vb(56);
    //   front strip, carrying half the shear: 2 x 6600/8712 x 0.8864 Vb(44) = 1.343 Vb(44),
    //     Vb(44) = (44/56)^1.5 Vb(56) = 0.6965 Vb(56): 0.935 Vb(56). The back strip governs.
    // Along Z the back strip (ca1 = 59, sides 44): 88.5 x 100 = 8850, Avco = 15664.5,
    //   psi_ed,V = 0.8492, Vb(59) = (59/56)^1.5 Vb(56) = 1.0814 Vb(56): 0.5188 Vb(56), stronger
    //   than X, so X controls and the area is that of the X back strip.
    EXPECT_FLOAT_EQ(shearArea, 8400);
}

TEST(GridLoads, AnchorsThatTakeTensionCarryTheMomentsAboutTheirOwnCentroid) {
    // Anchor (6, -9) takes no tension; Axial -40, MomentZ -10.
    RunModel model(cvShape::Rectangular, 100, 100);
    addFourAnchors(model, false);
    model.combination(1, -40, 0, -10);
    model.compute();

    EXPECT_EQ(model.fields().TensionAnchorCount, 3);
    // Share -40/3 = -13.333 for the three tension anchors, "0" for the other.
    EXPECT_TRUE(withinHalfPercent(pureAxial(model, 1, 1), -13.3333));
    EXPECT_EQ(model.loadsOf(2, 1).PureAxialLoad, "0");
    // The moment is carried by anchors 1, 3 and 4 about their own centroid, X = (-6 - 6 + 6) / 3
    // = -2: arms -4, -4 and 8, sum of squares 96; 12 x -10 x arm / 96 = +5 on anchors 1 and 3,
    // -10 on anchor 4; anchor 2 takes none. (Moments about the whole group's centroid handed the
    // strip at X = 6 on to anchor 4, -10, and pressed its mirror (-6, 9) by 10, anchor 1 by
    // nothing.)
    EXPECT_FLOAT_EQ(model.loadsOf(4, 1).AxialLoadDueToMomentZ, -10);
    EXPECT_FLOAT_EQ(model.loadsOf(3, 1).AxialLoadDueToMomentZ, 5);
    EXPECT_EQ(model.loadsOf(2, 1).AxialLoadDueToMomentZ, 0);
    EXPECT_FLOAT_EQ(model.loadsOf(1, 1).AxialLoadDueToMomentZ, 5);

    // Anchor loads: -8.333, 0, -8.333, -23.333; three in tension, total -40.
    EXPECT_TRUE(model.inTension(1, 1));
    EXPECT_FALSE(model.inTension(1, 2));
    EXPECT_TRUE(model.inTension(1, 3));
    EXPECT_TRUE(model.inTension(1, 4));
    const cLoads& resolved = *model.resolved().Item(1);
    EXPECT_TRUE(withinHalfPercent(resolved.Axial, -40));
    // eX: mean X of the tension anchors (-6 - 6 + 6)/3 = -2; resultant
    // (-8.333 x -6 + -8.333 x -6 + -23.333 x 6) / -40 = 1; e = 3. eZ: mean Z (-9 + 9 + 9)/3 = 3,
    // resultant (-8.333 x -9 + -8.333 x 9 + -23.333 x 9) / -40 = 5.25, e = 2.25 (0 while anchor
    // 1 carried -13.333 and anchor 3 -3.333).
    EXPECT_TRUE(withinHalfPercent(resolved.GroupCapacity->TensionEccentricityX, 3));
    EXPECT_TRUE(withinHalfPercent(resolved.GroupCapacity->TensionEccentricityZ, 2.25));
    // Area of anchors 1, 3, 4: each a 12 x 12 square (their neighbours 12 and 18 apart), 432.
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 432);
}

TEST(GridLoads, AnchorsThatTakeTensionOnOneLineTakeTheMomentsTensionAlone) {
    // Anchors (-6, -9) and (6, -9) take no tension: anchors 3 and 4 on the line Z = 9 cannot
    // turn about their own centroid under a moment about X. They take its tension at their
    // distance from the group's centroid, 12 x M x 9 / (4 x 81), and no relief from its
    // compression; anchors 1 and 2 take none. Axial -20: -10 each on anchors 3 and 4.
    //   MomentX -10 presses Z = -9: anchors 3 and 4 take -10 - 3.3333 = -13.3333, 26.667 in all.
    //   MomentX +10 presses Z = 9: anchors 3 and 4 keep -10, 20 in all (anchors 1 and 2 took
    //   -3.3333 each, in tension without resisting it, and 3 and 4 only -6.6667).
    const struct {
        float moment, part, total;
    } cases[] = {{-10, -3.33333f, -26.6667f}, {10, 0, -20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.moment);
        RunModel model(cvShape::Rectangular, 100, 100);
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 2;
        model.anchor(1, -6, -9, 4, false);
        model.anchor(2, 6, -9, 4, false);
        model.anchor(3, -6, 9);
        model.anchor(4, 6, 9);
        model.combination(1, -20, c.moment);
        model.compute();
        for (long anchor : {1, 2}) {
            EXPECT_EQ(model.loadsOf(anchor, 1).AxialLoadDueToMomentX, 0);
            EXPECT_FALSE(model.inTension(1, anchor));
        }
        for (long anchor : {3, 4}) {
            EXPECT_NEAR(model.loadsOf(anchor, 1).AxialLoadDueToMomentX, c.part, 1e-5);
            EXPECT_TRUE(model.inTension(1, anchor));
        }
        EXPECT_NEAR(model.resolved().Item(1)->Axial, c.total, 1e-4);
    }
}

TEST(GridLoads, AnchorsOnOneLineTakeNoMomentAcrossIt) {
    // Three anchors at X = 0: DistanceSquareX = 0, so MomentZ loads no anchor.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.group().NumAnchorsX = 1;
    model.group().NumAnchorsZ = 3;
    model.anchor(1, 0, -6);
    model.anchor(2, 0, 0);
    model.anchor(3, 0, 6);
    model.combination(1, -30, 0, 25);
    model.compute();
    for (long anchor = 1; anchor <= 3; ++anchor) {
        EXPECT_EQ(model.loadsOf(anchor, 1).AxialLoadDueToMomentZ, 0);
        EXPECT_FLOAT_EQ(pureAxial(model, anchor, 1), -10);
    }
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -30);
}

TEST(GridLoads, UserTensionAreaIsCappedByTheMember) {
    // Member 20 x 20 (area 400) and a user area of 500: the load resolution gives every
    // combination the area 400.
    RunModel model(cvShape::Rectangular, 20, 20);
    model.anchor(1, 0, 0);
    model.group().UserTensileGroupArea = 500;
    model.combination(1, -10);
    model.combination(2, 10);
    AnchorGroupRun run = model.run();
    run.ComputeEdgeDistances();
    run.BuildStripInfoAndAnchorLoads();
    run.ResolveAnchorLoads(model.combinations(), model.resolved());
    EXPECT_EQ(model.fields().CombTensionGroupArea[1], 400);
    EXPECT_EQ(model.fields().CombTensionGroupArea[2], 400);

    // The whole run then limits each combination's area to its anchors in tension times ANco
    // (with none in tension, to all anchors): one anchor, every edge 10 away, beyond
    // 1.5 hef = 6, so hef stays 4 and ANco = 9 x 4^2 = 144 for both combinations.
    const auto [shearArea, tensileArea] = model.compute();
    EXPECT_EQ(model.fields().CombTensionGroupArea[1], 144);
    EXPECT_EQ(model.fields().CombTensionGroupArea[2], 144);
    EXPECT_EQ(tensileArea, 144);
}

TEST(GridLoads, SecondRunStartsClean) {
    RunModel model(cvShape::Rectangular, 100, 100);
    addFourAnchors(model, false);
    model.combination(1, -40, 0, -10);
    model.combination(2, -20, 5, 0);
    const auto firstAreas = model.compute(3, 4);
    const float firstAxial = model.resolved().Item(1)->Axial;
    const float firstEccentricity = model.resolved().Item(2)->GroupCapacity->TensionEccentricityZ;
    const float firstHef = model.group().EffEmbedmentDepthUsed();

    const auto secondAreas = model.compute(3, 4);
    ASSERT_EQ(model.resolved().Count(), 2);
    EXPECT_EQ(secondAreas, firstAreas);
    EXPECT_EQ(model.resolved().Item(1)->Axial, firstAxial);
    EXPECT_EQ(model.resolved().Item(2)->GroupCapacity->TensionEccentricityZ, firstEccentricity);
    EXPECT_EQ(model.group().EffEmbedmentDepthUsed(), firstHef);
    EXPECT_EQ(model.fields().CombsWithAnchors->Count(), 2);
}

TEST(GridLoads, IncompleteModelRunsWithoutError) {
    // An earlier design run in the same program, whose shear results must not come back.
    {
        RunModel earlier(cvShape::Rectangular, 100, 100);
        earlier.anchor(1, 0, 0);
        earlier.combination(1, -10);
        earlier.compute();
        ASSERT_EQ(earlier.group().oShearBreakOutObject()->Count(), 1);
    }
    // No anchors and no combinations: nothing resolved; the tension area is 0 and the shear
    // area keeps the caller's value.
    RunModel model(cvShape::Rectangular, 100, 100);
    const auto [shearArea, tensileArea] = model.compute(7, 9);
    EXPECT_EQ(model.resolved().Count(), 0);
    EXPECT_EQ(tensileArea, 0);
    EXPECT_EQ(shearArea, 7);
    EXPECT_EQ(model.group().oShearBreakOutObject()->Count(), 0);
    // Without a member either.
    model.main.setGeometry(nullptr);
    model.anchor(1, 0, 0);
    model.combination(1, -10);
    EXPECT_NO_THROW(model.compute());
}
