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

TEST(GridLoads, AnchorsLeftCarryTheCombinationInEquilibrium) {
    // Anchor 2 at (6, -9) takes no tension; Axial -40, MomentZ -10.
    RunModel model(cvShape::Rectangular, 100, 100);
    addFourAnchors(model, false);
    model.combination(1, -40, 0, -10);
    model.compute();

    EXPECT_EQ(model.fields().TensionAnchorCount, 3);
    // Over all four: -10 each and 12 x -10 x 6 / 144 = -5 at X = 6: anchor 2 takes -15, tension
    // it does not resist, and leaves. Anchors 1, 3, 4 at (-6, -9), (-6, 9), (6, 9) carry the
    // loads about their own centroid (-2, 3): arms x' -4, -4, 8 and z' -12, 6, 6; sums xx 96,
    // zz 216, xz 72 (the three stand in an L, so the cross sum counts). Moments about it, the
    // axial load's included: about Z -120 - (-40 x -2) = -200, about X 0 - (-40 x 3) = 120
    // kip-in. [96 72; 72 216] (b, c) = (-200, 120): b = -3.3333, c = 1.6667. Shares -13.3333;
    // moment parts b x': 13.3333, 13.3333, -26.6667; c z': -20, 10, 10.
    EXPECT_TRUE(withinHalfPercent(pureAxial(model, 1, 1), -13.3333));
    EXPECT_EQ(model.loadsOf(2, 1).PureAxialLoad, "0");
    EXPECT_NEAR(model.loadsOf(1, 1).AxialLoadDueToMomentZ, 13.3333, 1e-4);
    EXPECT_NEAR(model.loadsOf(4, 1).AxialLoadDueToMomentZ, -26.6667, 1e-4);
    EXPECT_NEAR(model.loadsOf(1, 1).AxialLoadDueToMomentX, -20, 1e-4);
    EXPECT_NEAR(model.loadsOf(3, 1).AxialLoadDueToMomentX, 10, 1e-4);
    EXPECT_EQ(model.loadsOf(2, 1).AxialLoadDueToMomentX, 0);
    EXPECT_EQ(model.loadsOf(2, 1).AxialLoadDueToMomentZ, 0);

    // Forces -20, 0, +10, -30. Statics: -20 + 10 - 30 = -40; about Z, sum f x = -20 x -6 + 10 x
    // -6 - 30 x 6 = -120 = 12 x -10; about X, sum f z = -20 x -9 + 10 x 9 - 30 x 9 = 0.
    // Anchors 1 and 4 in tension, -50 in all; anchor 3 is pressed.
    EXPECT_TRUE(model.inTension(1, 1));
    EXPECT_FALSE(model.inTension(1, 2));
    EXPECT_FALSE(model.inTension(1, 3));
    EXPECT_TRUE(model.inTension(1, 4));
    const cLoads& resolved = *model.resolved().Item(1);
    EXPECT_NEAR(resolved.Axial, -50, 1e-4);
    // eX: mean X of the tension anchors 0, resultant (-20 x -6 - 30 x 6) / -50 = 1.2; eZ: mean
    // 0, resultant (-20 x -9 - 30 x 9) / -50 = 1.8.
    EXPECT_NEAR(resolved.GroupCapacity->TensionEccentricityX, 1.2, 1e-4);
    EXPECT_NEAR(resolved.GroupCapacity->TensionEccentricityZ, 1.8, 1e-4);
    // Area of anchors 1 and 4, two squares of 12 x 12 apart: 288.
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 288);
    EXPECT_TRUE(model.group().CombinationCarried(1));
    EXPECT_TRUE(model.group().LoadSharingNotes().empty());
}

TEST(GridLoads, AnchorsLeftOnOneLineCannotCarryAMomentAcrossIt) {
    // Anchors (-6, -9) and (6, -9) take no tension; Axial -20, MomentX -10 or +10 (kip-ft);
    // every anchor takes -5 and 12 x M x z / 324, M x z / 27. Either way anchors 1 and 2 are
    // pulled (-5 + 3.3333 and -5 - 3.3333) and leave; anchors 3 and 4, on the line Z = 9,
    // cannot carry the moment about their line, 12 M - (-20 x 9) = 60 or 300 kip-in: the
    // combination is not carried and fails. Its forces are those that pulled anchors 1 and 2.
    const struct {
        float moment, atFront, atBack;
    } cases[] = {{-10, -1.66667f, -8.33333f}, {10, -8.33333f, -1.66667f}};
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
        model.combination(2, -20);
        model.compute();
        for (long anchor = 1; anchor <= 4; ++anchor) {
            const cAxialLoads& loads = model.loadsOf(anchor, 1);
            EXPECT_NEAR(pureAxial(model, anchor, 1) + loads.AxialLoadDueToMomentX,
                        anchor <= 2 ? c.atFront : c.atBack, 1e-4);
            EXPECT_TRUE(model.inTension(1, anchor));
        }
        EXPECT_NEAR(model.resolved().Item(1)->Axial, -20, 1e-4);
        EXPECT_FALSE(model.group().CombinationCarried(1));
        EXPECT_EQ(model.resolved().Item(1)->GroupCapacity->GovernTensileCapacity, 0);
        EXPECT_EQ(model.resolved().Item(1)->GroupCapacity->TensileInteractionRatio(),
                  kFailingRatio);
        // Pure tension at the group's centroid pulls anchors 1 and 2 alike; anchors 3 and 4
        // cannot carry its moment 20 x 9 = 180 kip-in about their line either.
        EXPECT_FALSE(model.group().CombinationCarried(2));
        const std::vector<std::string> notes = model.group().LoadSharingNotes();
        ASSERT_EQ(notes.size(), 2u);
        EXPECT_EQ(notes[0], "Combination 1: the tension of the moment about X falls on anchors 1 "
                            "and 2, which are set not to resist tension, and no other anchor can "
                            "carry it (no tension capacity).");
        EXPECT_EQ(notes[1], "Combination 2: the tension of the axial load falls on anchors 1 and "
                            "2, which are set not to resist tension, and no other anchor can "
                            "carry it (no tension capacity).");
    }
}

TEST(GridLoads, AnchorsOnOneLineTakeNoMomentAcrossIt) {
    // Three anchors at X = 0: no lever arm about Z, so MomentZ loads no anchor; the notes say so.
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
    EXPECT_TRUE(model.group().CombinationCarried(1));
    EXPECT_EQ(model.group().LoadSharingNotes(),
              std::vector<std::string>{"The anchors stand on one line across the moment about Z "
                                       "and take none of it (combination 1)."});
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
