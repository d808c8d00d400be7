// Load resolution of bolt circles: the moment tension handed to the anchors on its tension side
// of the circle by where they stand, the axial share of the anchors that resist tension, the
// resolved combinations and their tension anchors, and the pattern dispatch; a mirrored, rotated
// or renumbered circle designs alike.

#include "run_model.h"
#include "tests/fixtures/engine_fixtures.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using namespace grendolt;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

namespace {

constexpr double kDegree = 3.14159265358979 / 180;

// n anchors evenly on a circle of the given diameter, anchor 1 on +X, numbered around it, in a
// circular member 24 across. Anchors listed in noTension take no tension.
void addCircle(RunModel& model, int n, float diameter, std::vector<int> noTension = {}) {
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = static_cast<std::int16_t>(n);
    model.group().NumAnchorsZ = static_cast<std::int16_t>(n);
    model.geometry().BoltCircleDiameter = diameter;
    for (int k = 1; k <= n; ++k) {
        const double angle = (k - 1) * 360.0 / n * kDegree;
        const bool tension = std::find(noTension.begin(), noTension.end(), k) == noTension.end();
        model.anchor(static_cast<std::int16_t>(k), float(diameter / 2 * std::cos(angle)),
                     float(diameter / 2 * std::sin(angle)), 4, tension);
    }
}

} // namespace

TEST(BoltCircleLoads, EightAnchorsUnderMomentsAndAxialLoad) {
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    // 1: MomentZ 10; 2: MomentZ 10 and MomentX 10; 3: Axial -16; 4: Axial +16; 5: MomentZ -10.
    model.combination(1, 0, 0, 10);
    model.combination(2, 0, 10, 10);
    model.combination(3, -16);
    model.combination(4, 16);
    model.combination(5, 0, 0, -10);
    const auto [shearArea, tensileArea] = model.compute(7, 9);

    ASSERT_EQ(model.resolved().Count(), 5);
    // 4 x 10 / (8 x 12/12) = 5 kips to the anchors on the -X side (MomentZ > 0), 4, 5 and 6 at
    // 135, 180 and 225 degrees; 3 and 7 lie on the axis and take none: total -15.
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -15);
    for (long anchor = 1; anchor <= 8; ++anchor)
        EXPECT_EQ(model.inTension(1, anchor), anchor >= 4 && anchor <= 6) << anchor;
    // MomentX > 0 adds 5 kips to the -Z side, anchors 6, 7 and 8; anchor 6 carries sqrt(50) =
    // 7.071: total 4 x -5 - 7.071 = -27.071.
    EXPECT_TRUE(withinHalfPercent(model.resolved().Item(2)->Axial, -27.071));
    EXPECT_FALSE(model.inTension(2, 1));
    EXPECT_FALSE(model.inTension(2, 3));
    EXPECT_TRUE(model.inTension(2, 8));
    // -16 / 8 = -2 on every anchor.
    EXPECT_FLOAT_EQ(model.resolved().Item(3)->Axial, -16);
    for (long anchor = 1; anchor <= 8; ++anchor) {
        EXPECT_TRUE(model.inTension(3, anchor));
        EXPECT_FALSE(model.inTension(4, anchor));
    }
    EXPECT_EQ(model.resolved().Item(4)->Axial, 0);
    // MomentZ < 0: the +X side, anchors 1, 2 and 8.
    for (long anchor = 1; anchor <= 8; ++anchor)
        EXPECT_EQ(model.inTension(5, anchor), anchor <= 2 || anchor == 8) << anchor;
    EXPECT_FLOAT_EQ(model.fields().CombResolvedAxialLoad[5], -15);
    // Moments and descriptions come through.
    EXPECT_EQ(model.resolved().Item(2)->MomentX, 10);
    EXPECT_EQ(model.fields().CombsWithAnchors->Item(5)->CombID, 5);

    // The bolt-circle run sets no centroid loads of its own.
    EXPECT_EQ(model.group().oCentroidAnchorLoads(), nullptr);
    // Areas: member radius 12, anchors at R = 6, so TensileC1 = C3 = 6 and C2 = C4 =
    // sqrt(144 - 36) = 10.39; none below 1.5 hef = 6, so hef stays 4. Tension: ri = 6 - 6 = 0,
    // chord 2 x 6 x sin(22.5 deg) = 4.59 <= 3 hef = 12, so each anchor's segment is the sector
    // 12^2 x pi / 8 = 56.549 and the eight anchors in tension hold the whole member,
    // 8 x 56.549 = 452.389 (= pi x 12^2), capped at 4 ANco = 4 x 9 x 4^2 = 576 for no
    // combination. The three anchors in tension of combinations 1 and 5 hold no more than their
    // squares of side 12 cut by the member: for combination 1, anchors 4 to 6 at (-4.243,
    // 4.243), (-6, 0), (-4.243, -4.243), the union is z in [-6, 6] for x in [-12, -10.243] and
    // z in [-10.243, 10.243] for x in [-10.243, 1.757], each cut by the circle of radius 12:
    // 247.28 (the sum, over x steps of 0.00012 in, of the covered chord lengths), the smallest
    // of the combinations.
    // Shear: a flat face would hold 1.5 x ca1 x D = 1.5 x 6 x 24 = 216, below 4.5 x 8 x 6^2 =
    // 1296 and the member; the round member's face falls back beside the circle's front, 6 from
    // the centre, where the anchors in shear are taken at their offsets 0, +-4.243 and +-6
    // (D.6.2.1). The front one reaches |t| = 6.3103 (3.25 t^2 + 18 t - 243 = 0), which holds the
    // others; those at +-6 reach out to t - 6 = 1.5 (sqrt(144 - t^2) - 6): 3.25 t^2 + 6 t - 315
    // = 0, t = (-6 + 64.2729) / 6.5 = 8.9651. Over |t| <= 8.9651 the integral of sqrt(144 - t^2)
    // is 2 x (35.7558 + 60.7443) = 193.000: Avc = 1.5 x (193.000 - 6 x 17.9301) = 128.13.
    EXPECT_TRUE(withinHalfPercent(tensileArea, 247.28)) << tensileArea;
    EXPECT_TRUE(withinHalfPercent(shearArea, 128.13)) << shearArea;
}

TEST(BoltCircleLoads, PerAnchorLoads) {
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    AnchorGroupRun run = model.run();
    cLoads both;
    both.MomentX = 10;
    both.MomentZ = 10;
    // Tx = Tz = -5 kips, share 0: MomentZ > 0 pulls the -X side, anchors 4, 5, 6; MomentX > 0
    // the -Z side, anchors 6, 7, 8; anchor 6 both: -sqrt(25 + 25) = -7.071. Anchors 1, 3 (on
    // the axes) and 2 take none.
    const std::vector<float> loads = run.BoltCircleAnchorLoads(both, 0, -5, -5);
    ASSERT_EQ(loads.size(), 9u);
    EXPECT_EQ(loads[1], 0);
    EXPECT_EQ(loads[2], 0);
    EXPECT_EQ(loads[3], 0);
    EXPECT_FLOAT_EQ(loads[4], -5);
    EXPECT_FLOAT_EQ(loads[5], -5);
    EXPECT_TRUE(withinHalfPercent(loads[6], -7.0711));
    EXPECT_FLOAT_EQ(loads[7], -5);
    EXPECT_FLOAT_EQ(loads[8], -5);
    // With an axial share of +3 kips (compression) anchor 1 carries +3 and anchor 6 3 - 7.071.
    const std::vector<float> withShare = run.BoltCircleAnchorLoads(both, 3, -5, -5);
    EXPECT_FLOAT_EQ(withShare[1], 3);
    EXPECT_TRUE(withinHalfPercent(withShare[6], 3 - 7.0711));
}

TEST(BoltCircleLoads, SixAnchorsShareAmongThoseResistingTension) {
    // Anchors 2 and 5 take no tension: the share -12 / 4 = -3 goes to the other four.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 6, 12, {2, 5});
    model.combination(1, -12);
    model.compute();
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -12);
    for (long anchor = 1; anchor <= 6; ++anchor)
        EXPECT_EQ(model.inTension(1, anchor), anchor != 2 && anchor != 5) << anchor;

    // Anchors at 0, 60, ..., 300 degrees. A moment about Z pulls the -X side (3, 4, 5) when
    // positive, the +X side (1, 2, 6) when negative; one about X the -Z side (5, 6) when
    // positive, anchors 1 and 4 lying on its axis. The hand-out goes to every anchor on the
    // side, whether it resists tension or not (one that does not leaves afterwards).
    AnchorGroupRun run = model.run();
    auto marked = [&](MomentAxis axis, bool negative) {
        std::vector<float> perAnchor(7, 0.0f);
        run.MarkTensionSideAnchors(axis, negative, -5, perAnchor);
        return perAnchor;
    };
    EXPECT_EQ(marked(MomentAxis::AboutZ, false), (std::vector<float>{0, 0, 0, -5, -5, -5, 0}));
    EXPECT_EQ(marked(MomentAxis::AboutZ, true), (std::vector<float>{0, -5, -5, 0, 0, 0, -5}));
    EXPECT_EQ(marked(MomentAxis::AboutX, false), (std::vector<float>{0, 0, 0, 0, 0, -5, -5}));
}

TEST(BoltCircleLoads, FourAnchorsCarryTheTensionOfAnAnchorNotResistingIt) {
    // Four anchors at 0, 90, 180 and 270 degrees on a 12 in circle, anchor 1 (at +X) set not to
    // resist tension. The hand-out gives 4 M / (n D) = 4 x 10 / (4 x 12/12) = 10 kips to each
    // anchor on a moment's tension side; where it pulls anchor 1, anchors 2, 3, 4 at (0, 6),
    // (-6, 0), (0, -6) carry the combination about their centroid (-2, 0): arms x' 2, -4, 2,
    // z' 6, 0, -6; sums xx 24, zz 72, xz 0.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 4, 12, {1});
    // 1: MomentZ -10 pulls the +X side, anchor 1: it leaves. About Z -120 kip-in, about X 120:
    // b = -5, c = 1.6667; anchor 2 -10 + 10 = 0, anchor 3 +20, anchor 4 -10 - 10 = -20. Statics:
    // sum f x = 20 x -6 = -120, sum f z = -20 x -6 = 120. (Dropping anchor 1's part read -10.)
    model.combination(1, 0, 10, -10);
    // 2: the opposite signs, anchors 3 (-X) and 2 (+Z), both resisting: the hand-out, -20.
    model.combination(2, 0, -10, 10);
    // 3: Axial -12 and MomentZ -10: anchor 1 takes -3 - 10 and leaves. About the centroid of
    // the three, -120 - (-12 x -2) = -144 kip-in: b = -6; shares -4: anchors 2 and 4 -4 - 12 =
    // -16, anchor 3 -4 + 24 = +20; -32 in tension (-12 read with the moment dropped).
    model.combination(3, -12, 0, -10);
    model.compute();
    const float expected[3][5] = {{0, 0, 0, 20, -20}, {0, 0, -10, -10, 0}, {0, 0, -16, 20, -16}};
    const float totals[3] = {-20, -20, -32};
    for (long c = 1; c <= 3; ++c) {
        SCOPED_TRACE(c);
        for (long anchor = 1; anchor <= 4; ++anchor) {
            EXPECT_NEAR(model.fields().CombAnchorAxialLoads[c][anchor], expected[c - 1][anchor],
                        1e-4)
                << anchor;
            EXPECT_EQ(model.inTension(c, anchor), expected[c - 1][anchor] < 0) << anchor;
        }
        EXPECT_NEAR(model.resolved().Item(c)->Axial, totals[c - 1], 1e-4);
        EXPECT_TRUE(model.group().CombinationCarried(c));
    }
}

TEST(BoltCircleLoads, AnAnchorLeftUnloadedByRoundingIsNotInTension) {
    // Eight anchors on a 12 in circle; MomentX = MomentZ = 10 hand -5 kips each to the -X and
    // -Z sides, anchor 6 (225 degrees) both: sqrt(25 + 25) = 7.0710678. An axial compression of
    // 8 x 7.0710678 (as a 32-bit float) gives every anchor +7.0710678: anchor 6 is left unloaded
    // by hand, but the 32-bit share falls 1.8e-9 short of the moment part, a few units in the
    // last place of parts of 7. That is no tension (the rounding tolerance is 1e-5 of the largest
    // part, 7.07e-5), as for a grid: no anchor is in tension and the resolved axial load is 0.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    const float share = static_cast<float>(std::sqrt(50.0));
    cLoads moments;
    moments.MomentX = 10;
    moments.MomentZ = 10;
    const std::vector<float> loads = model.run().BoltCircleAnchorLoads(moments, share, -5, -5);
    ASSERT_LT(loads[6], 0);
    ASSERT_GT(loads[6], -1e-6);
    model.combination(1, 8 * share, 10, 10);
    model.compute();
    for (long anchor = 1; anchor <= 8; ++anchor)
        EXPECT_FALSE(model.inTension(1, anchor)) << anchor;
    EXPECT_EQ(model.resolved().Item(1)->Axial, 0);
    EXPECT_EQ(model.resolved().Item(1)->GroupCapacity->TensionEccentricityX, 0);
    EXPECT_EQ(model.resolved().Item(1)->GroupCapacity->TensionEccentricityZ, 0);
}

TEST(BoltCircleLoads, OctagonalPatternResolvesNothing) {
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 4, 12);
    model.group().PatternShape = cvShape::Octagonal;
    model.combination(1, -10);
    const auto [shearArea, tensileArea] = model.compute(7, 9);
    EXPECT_EQ(model.resolved().Count(), 0);
    EXPECT_EQ(shearArea, 7);
    EXPECT_EQ(tensileArea, 0);
}

TEST(BoltCircleLoads, MissingCircleDiameterStopsTheMomentTension) {
    // MomentZ with BoltCircleDiameter 0 divides by zero: no moment tension from that
    // combination on; the axial shares still resolve.
    RunModel model(cvShape::Circular, 24, 24);
    addCircle(model, 8, 12);
    model.geometry().BoltCircleDiameter = 0;
    model.combination(1, -16, 0, 10);
    model.compute();
    EXPECT_FLOAT_EQ(model.resolved().Item(1)->Axial, -16);
}

namespace {

// What a person reads of a bolt circle's one combination after the whole design run, kept as
// numbers: the engine's results belong to the model that ran last.
struct CircleOutcome {
    float tension, eccentricityX, eccentricityZ, capacity, ratio;
    std::string mode;
};

// Bolts on an 18 in circle (fixtures) about the centre of a footing 24 deep, 4000 psi, under one
// combination of axial load and moments.
CircleOutcome runCircle(float width, float length, int count, double startDegrees,
                        const fixtures::HeadedBoltSize& bolt, float hef, float axial, float momentX,
                        float momentZ) {
    Main main;
    fixtures::setMember(main, cvShape::Rectangular, width, length, 24, 4000);
    fixtures::addBoltsOnACircle(main, count, 18, startDegrees, hef, bolt);
    main.UltimateLoads()->Add(1, axial, 0, 0, momentX, momentZ, "1.6L");
    float shearArea = -1, tensileArea = -1;
    main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    const cLoads& resolved = *main.ResolvedUltimateLoads()->Item(1);
    const cAnchorCapacity& r = *resolved.GroupCapacity;
    return {-resolved.Axial,         r.TensionEccentricityX,      r.TensionEccentricityZ,
            r.GovernTensileCapacity, r.TensileInteractionRatio(), r.GovernTensileConcStrength};
}

} // namespace

TEST(BoltCircleLoads, MomentTensionGoesByPositionWhateverTheNumbering) {
    // Seven 2 in F1554 Gr. 36 headed bolts (Ase 2.50, Abrg 5.316) on an 18 in circle centred in
    // a 96 x 96 x 24 footing, hef 6, cracked, 4000 psi; 1.6 x (N -4, Mx 10): -6.4 kips and 16
    // kip-ft. Anchor 1 at 0 degrees, the others every 360 / 7 = 51.43 degrees.
    // Share -6.4 / 7 = -0.914286 on every anchor; 4 M / (n D) = 4 x 16 / (7 x 18 / 12) =
    // 6.095238 on each anchor on the tension side: Mx > 0 pulls the -Z side (205.71, 257.14,
    // 308.57 degrees), Mx < 0 the +Z side (51.43, 102.86, 154.29); anchor 1 lies on the axis and
    // takes none, either way. Group tension 6.4 + 3 x 6.095238 = 24.686 both ways (numbering
    // from 1 gave the +Z side anchors 1 to 4: 6.4 + 4 x 6.095238 = 30.781).
    // e'N along Z: the shares balance about the centre; 6.095238 x 9 x (sin 51.43 + sin 102.86 +
    // sin 154.29) = 6.095238 x 9 x 2.190643 = 120.172, / 24.686 = 4.868. Along X: 6.095238 x 9 x
    // |cos 51.43 + cos 102.86 + cos 154.29| = 6.095238 x 9 x 0.5 = 27.429, / 24.686 = 1.111.
    const fixtures::HeadedBoltSize& bolt = fixtures::kTwoInchBolt;
    const double pitch = 360.0 / 7;
    const CircleOutcome base = runCircle(96, 96, 7, 0, bolt, 6, -6.4f, 16, 0);
    EXPECT_TRUE(withinHalfPercent(base.tension, 24.686)) << base.tension;
    EXPECT_TRUE(withinHalfPercent(base.eccentricityZ, 4.868)) << base.eccentricityZ;
    EXPECT_TRUE(withinHalfPercent(base.eccentricityX, 1.111)) << base.eccentricityX;
    // Breakout governs: Nb = 24 x sqrt(4000) x 6^1.5 = 22.308, ANco = 9 x 6^2 = 324, ANc = the
    // union of the seven 18 in squares about the bolts, 1102.67 (their covered lengths along Z
    // summed over the X intervals between the squares' sides), psi_ed,N 1 (39 in to the faces),
    // psi_ec,N = 1 / (1 + 2 x 4.868 / 18) x 1 / (1 + 2 x 1.111 / 18) = 0.64898 x 0.89011 =
    // 0.57767; Ncbg = 1102.67 / 324 x 0.57767 x 22.308 = 43.858, x 0.70 = 30.700; ratio
    // 24.686 / 30.700 = 0.8041 (the +Z side numbered from 1 read 0.913).
    EXPECT_EQ(base.mode, "TENSILECONCBREAKOUT");
    EXPECT_TRUE(withinHalfPercent(base.capacity, 30.700)) << base.capacity;
    EXPECT_TRUE(withinHalfPercent(base.ratio, 0.8041)) << base.ratio;

    // The same circle mirrored (Mx -> -Mx; seven bolts from 0 degrees lie alike about X),
    // renumbered (anchor 1 one pitch on) and rotated by 90 degrees (the -Z side turned to -X:
    // Mx becomes Mz, anchor 1 at -90 degrees, e'N along X and Z swapped) designs alike.
    struct Variant {
        const char* what;
        double start;
        float momentX, momentZ;
        bool swapped;
    };
    const Variant variants[] = {
        {"mirrored", 0, -16, 0, false},
        {"renumbered", pitch, 16, 0, false},
        {"renumbered, mirrored", pitch, -16, 0, false},
        {"rotated", -90, 0, 16, true},
        {"rotated, mirrored", -90, 0, -16, true},
    };
    for (const Variant& v : variants) {
        SCOPED_TRACE(v.what);
        const CircleOutcome r = runCircle(96, 96, 7, v.start, bolt, 6, -6.4f, v.momentX, v.momentZ);
        EXPECT_NEAR(r.tension, base.tension, 1e-4);
        EXPECT_NEAR(v.swapped ? r.eccentricityZ : r.eccentricityX, base.eccentricityX, 1e-3);
        EXPECT_NEAR(v.swapped ? r.eccentricityX : r.eccentricityZ, base.eccentricityZ, 1e-3);
        EXPECT_NEAR(r.capacity, base.capacity, 1e-3);
        EXPECT_NEAR(r.ratio, base.ratio, 1e-4);
        EXPECT_EQ(r.mode, base.mode);
    }
}

TEST(BoltCircleLoads, EccentricityOfAnEightBoltCircleWhereverItsNumberingStarts) {
    // Eight 3/4 in headed bolts on an 18 in circle in a 30 x 60 x 24 footing, hef 6; 1.6 x (N -4,
    // Mz 10): -6.4 kips and 16 kip-ft. Share -0.8; 4 x 16 / (8 x 1.5) = 5.3333 on the -X side,
    // the bolts at 135, 180 and 225 degrees (those at 90 and 270 lie on the axis). Group
    // tension 6.4 + 3 x 5.3333 = 22.4. e'N along X: 5.3333 x 9 x (0.707107 + 1 + 0.707107) =
    // 115.882, / 22.4 = 5.173; along Z the three balance: 0. Numbering from 0 degrees once put
    // the bolts at 90 to 225 degrees in tension (e'N X 4.178, Z 1.731), from 90 degrees those at
    // 180 to 315 (X 1.731, Z 4.178). Numbered from 0, 45 or 90 degrees, or mirrored (Mz -> -Mz),
    // the circle gives the same.
    struct Variant {
        double start;
        float momentZ;
    };
    const CircleOutcome base =
        runCircle(30, 60, 8, 0, fixtures::kThreeQuarterInchBolt, 6, -6.4f, 0, 16);
    EXPECT_TRUE(withinHalfPercent(base.tension, 22.4)) << base.tension;
    EXPECT_TRUE(withinHalfPercent(base.eccentricityX, 5.173)) << base.eccentricityX;
    EXPECT_NEAR(base.eccentricityZ, 0, 1e-3);
    for (const Variant& v : {Variant{45, 16}, Variant{90, 16}, Variant{0, -16}, Variant{90, -16}}) {
        SCOPED_TRACE(v.start);
        SCOPED_TRACE(v.momentZ);
        const CircleOutcome r =
            runCircle(30, 60, 8, v.start, fixtures::kThreeQuarterInchBolt, 6, -6.4f, 0, v.momentZ);
        EXPECT_NEAR(r.tension, base.tension, 1e-4);
        EXPECT_NEAR(r.eccentricityX, base.eccentricityX, 1e-3);
        EXPECT_NEAR(r.eccentricityZ, base.eccentricityZ, 1e-3);
        EXPECT_NEAR(r.ratio, base.ratio, 1e-4);
        EXPECT_EQ(r.mode, base.mode);
    }
}

TEST(BoltCircleLoads, PartsCancellingByHandLeaveNoTensionAndASmallRealTensionCounts) {
    // Four anchors on a 12 in circle from 45 degrees, placed from angles in 32-bit coordinates:
    // 1 (4.243, 4.243), 2 (-4.243, 4.243), 3 (-4.243, -4.243), 4 (4.243, -4.243); N +66 kips,
    // Mz -33 kip-ft. Hand-out: 66 / 4 = +16.5 each; Mz's 4 x 33 / (4 x 1) = 33 to anchors 1 and 4
    // (X > 0); Mx's 4 Mx / 4 = Mx to anchors 3 and 4 (Z < 0). With Mx 16.5, anchor 3 takes
    // 16.5 - 16.5 = 0 by hand: no tension. With Mx 16.5008 (10.313 x 1.6) it takes -0.0008, a
    // real tension that counts. Anchor 4 16.5 - sqrt(33^2 + Mx^2), anchor 1 -16.5. Statics over
    // every anchor press anchor 1 (16.5 - 5.5 x 4.243 + Mx / 6 x 4.243 = +4.833), so unticking it
    // changes nothing.
    struct Case {
        float momentX;
        bool anchor1Ticked;
        float anchor3, anchor4, total;
    };
    const double anchor4 = 16.5 - std::hypot(33.0, 16.5);
    const double anchor4Near = 16.5 - std::hypot(33.0, 16.5008);
    const Case cases[] = {
        {16.5f, true, 0, float(anchor4), float(16.5 - anchor4)},
        {16.5f, false, 0, float(anchor4), float(16.5 - anchor4)},
        {16.5008f, true, -0.0008f, float(anchor4Near), float(16.5 + 0.0008 - anchor4Near)},
        {16.5008f, false, -0.0008f, float(anchor4Near), float(16.5 + 0.0008 - anchor4Near)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "Mx " << c.momentX << " anchor 1 ticked "
                                          << c.anchor1Ticked);
        RunModel model(cvShape::Circular, 96, 96);
        model.group().PatternShape = cvShape::Circular;
        model.group().NumAnchorsX = 4;
        model.group().NumAnchorsZ = 4;
        model.geometry().BoltCircleDiameter = 12;
        for (int k = 1; k <= 4; ++k) {
            const double angle = (45 + (k - 1) * 90.0) * kDegree;
            model.anchor(static_cast<std::int16_t>(k), float(6 * std::cos(angle)),
                         float(6 * std::sin(angle)), 8, k != 1 || c.anchor1Ticked);
        }
        model.combination(1, 66, c.momentX, -33);
        model.compute();
        const auto& loads = model.fields().CombAnchorAxialLoads[1];
        EXPECT_NEAR(loads[1], -16.5, 1e-4);
        EXPECT_NEAR(loads[2], 16.5, 1e-4);
        EXPECT_NEAR(loads[3], c.anchor3, 1e-4);
        EXPECT_NEAR(loads[4], c.anchor4, 1e-4);
        EXPECT_TRUE(model.inTension(1, 1));
        EXPECT_FALSE(model.inTension(1, 2));
        EXPECT_EQ(model.inTension(1, 3), c.anchor3 < 0);
        EXPECT_TRUE(model.inTension(1, 4));
        EXPECT_NEAR(model.resolved().Item(1)->Axial, -c.total, 1e-3);
    }
}
