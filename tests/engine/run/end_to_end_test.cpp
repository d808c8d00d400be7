// The whole design run on the three shared fixtures (a pedestal grid, a bolt circle, a bonded
// grid): governing modes, design strengths, interaction ratios, areas and ductility, checked
// against hand calculations (ACI 318-08 Appendix D; phi of D.4.4, condition B).

#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "run_model.h"
#include "tests/fixtures/engine_fixtures.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace grendolt::testing {
namespace {

struct FixtureRun {
    Main main;
    float shearArea = -1;
    float tensileArea = -1;

    explicit FixtureRun(const std::function<void(Main&)>& fixture) {
        fixture(main);
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    }
    const cAnchorCapacity& result(long combination) {
        return *main.ResolvedUltimateLoads()->Item(combination)->GroupCapacity;
    }
    const collAnchors& group() { return *main.Anchors(); }
    float resolvedAxial(long combination) {
        return main.ResolvedUltimateLoads()->Item(combination)->Axial;
    }
    // The anchor's share of the combination's axial load and its two moment parts (grids).
    float anchorLoad(long anchor, long combination) {
        const cAxialLoads& loads =
            *engineState().gCentroidAnchorLoads->Item(anchor)->oUltLoadCombs->Item(combination);
        return std::strtof(loads.PureAxialLoad.c_str(), nullptr) + loads.AxialLoadDueToMomentX +
               loads.AxialLoadDueToMomentZ;
    }
    bool inTension(long combination, long anchor) {
        return AnchorGroupRun(*main.Anchors())
            .fields()
            .CombsWithAnchors->Item(combination)
            ->oTensionAnchors->Item(anchor)
            ->HasTensionFromLoad;
    }
    // ANc of the anchors in tension in a combination.
    float tensionArea(long combination) {
        return AnchorGroupRun(*main.Anchors())
            .fields()
            .CombTensionGroupArea[static_cast<std::size_t>(combination)];
    }
};

TEST(EndToEnd, FourAnchorPedestal) {
    FixtureRun run(fixtures::fourAnchorPedestal);
    const cAnchorCapacity& r = run.result(1);

    // Tension. Steel: Nsa = 0.334 x 58 = 19.372 per anchor; 4 x 19.372 x 0.75 = 58.116.
    // Breakout: all four edges (6 in) within 1.5 hef, so hef' = max(6 / 1.5, 12 / 3) = 4 in
    // (D.5.2.3). ANco = 9 x 16 = 144, ANc = 24 x 24 = 576; psi_ed = 1 (6 >= 1.5 x 4); Nb = 24 x
    // sqrt(4000) x 4^1.5 = 12.1431; Ncbg = 576 / 144 x 12.1431 = 48.5726; x 0.70 = 34.0008.
    // Pullout: 8 Abrg f'c = 8 x 0.654 x 4000 = 20.928 per anchor; 4 x 20.928 x 0.70 = 58.598.
    EXPECT_TRUE(withinHalfPercent(r.GroupTensileSteelStrength, 58.116));
    EXPECT_TRUE(withinHalfPercent(r.GroupTensileConcBreakoutStrength, 34.0008));
    EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, 58.598));
    EXPECT_EQ(r.GovernTensileConcStrength, "TENSILECONCBREAKOUT");
    EXPECT_TRUE(withinHalfPercent(r.GovernTensileCapacity, 34.0008));
    // 20 / 34.0008 = 0.58822.
    EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 0.58822));

    // What those figures rest on. No moment: every anchor takes 20 / 4 = 5 kips of tension.
    // hef' = 4 and ANco = 9 x 4^2 = 144, ANc 576 (above); psi_ed,N = 1 and Psi1 = 1.
    for (long a = 1; a <= 4; ++a) {
        EXPECT_FLOAT_EQ(run.anchorLoad(a, 1), -5) << a;
        EXPECT_TRUE(run.inTension(1, a)) << a;
    }
    EXPECT_FLOAT_EQ(run.resolvedAxial(1), -20);
    EXPECT_FLOAT_EQ(run.group().TensileMinEdgeDist(), 6);
    EXPECT_FLOAT_EQ(run.group().EffEmbedmentDepthUsed(), 4);
    EXPECT_FLOAT_EQ(run.group().SingleAnchorTensionArea(), 144);
    EXPECT_FLOAT_EQ(run.group().Item(4)->Psi2, 1);
    EXPECT_FLOAT_EQ(r.Psi1, 1);
    // Single anchor: Nsa 19.372; Nb at hef' 12.1431; Np 20.928; no side-face blowout (hef 12 is
    // not above 2.5 ca1 = 15); Vsa 11.6232.
    const cAnchorCapacity& single = *run.group().Item(1)->Capacity;
    EXPECT_TRUE(withinHalfPercent(single.TensileSteelStrength, 19.372));
    EXPECT_TRUE(withinHalfPercent(single.TensileConcBreakOutStrength, 12.1431));
    EXPECT_TRUE(withinHalfPercent(single.TensilePullOutStrength, 20.928));
    EXPECT_EQ(single.TensileConcSideFaceBlowoutStrength, 0);
    EXPECT_TRUE(withinHalfPercent(single.ShearSteelStrength, 11.6232));
    // Nominal group strengths and their phi (cast-in, condition B): Nsa 4 x 19.372 = 77.488 at
    // 0.75; Ncbg 48.5726 at 0.70; Np 4 x 20.928 = 83.712 at 0.70; no side-face strength.
    EXPECT_TRUE(withinHalfPercent(r.TensileSteelStrength, 77.488));
    EXPECT_TRUE(withinHalfPercent(r.TensileConcBreakOutStrength, 48.5726));
    EXPECT_TRUE(withinHalfPercent(r.TensilePullOutStrength, 83.712));
    EXPECT_EQ(r.GroupTensileSidefaceBlowoutStrength, 0);
    EXPECT_FLOAT_EQ(r.PhiTensileSteel, 0.75f);
    EXPECT_FLOAT_EQ(r.PhiTensileConcreteBreakout, 0.70f);
    EXPECT_FLOAT_EQ(r.PhiTensileConcretePullout, 0.70f);
    EXPECT_FLOAT_EQ(r.GoverningPhiForTension, 0.70f);

    // Shear toward +X: strips at X' = 18 (front, ca1 = 6) and X' = 6 (back, ca1 = 18).
    // Vb = 7 (6 / 0.75)^0.2 sqrt(0.75) sqrt(4000) ca1^1.5 = 0.581133 ca1^1.5 (le = 8 da = 6).
    // Back strip: sides 6 < 27 but ha 36 >= 27: ca1 = 18; Avco = 1458; Avc = 27 x (2 x (6 + 6)) =
    // 648; psi_ed = 0.7 + 0.3 x 6 / 27 = 0.766667; Vb = 44.3798; Vcbg = 648 / 1458 x 0.766667 x
    // 44.3798 = 15.1221 for the whole 3 kips. Front strip: Avc = 9 x 24 = 216, Avco = 162,
    // psi_ed = 0.9, Vb = 8.5409, Vcbg = 10.2491 for its 1.5 kips, i.e. 20.498 for 3 kips: the
    // back strip governs. Design breakout 15.1221 x 0.70 = 10.5854.
    // Steel: Vsa = 0.6 x 0.334 x 58 = 11.6232 per anchor; 4 x 11.6232 x 0.65 = 30.2203.
    // Pryout: 2 Ncbg = 97.1452; x 0.70 = 68.0016.
    EXPECT_TRUE(withinHalfPercent(r.ShearConcBreakOutStrength, 15.1221));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearConcBreakOutStrength, 10.5854));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearSteelStrength, 30.2203));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearPryoutStrength, 68.0016));
    // Parallel to the edge: 2 x 15.1221 / 0.766667 x 0.70 = 27.6141.
    EXPECT_TRUE(withinHalfPercent(r.ShearParallelConcBreakOutStrengthX, 27.6141));
    EXPECT_EQ(r.GovernShearConcStrength, "SHEARCONCBREAKOUT");
    EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacity, 10.5854));
    EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacityX, 10.5854));
    // 3 / 10.5854 = 0.28341 along X; nothing along Z.
    EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatioX, 0.28341));
    EXPECT_LT(r.ShearInteractionRatioZ, 1e-4);
    EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatio(), 0.28341));
    // Phi in shear: steel 0.65, breakout and pryout 0.70 (condition B).
    EXPECT_FLOAT_EQ(r.PhiShearSteel, 0.65f);
    EXPECT_FLOAT_EQ(r.PhiShearBreakoutConcrete, 0.70f);
    EXPECT_FLOAT_EQ(r.PhiShearPryoutConcrete, 0.70f);
    EXPECT_FLOAT_EQ(r.GoverningPhiForShear, 0.70f);
    // The two X strips behind the breakout figure: the back one (ca1 18, Avco 1458, Avc 648,
    // psi_ed,V 0.766667, all 3 kips) governs over the front one (ca1 6, Avco 162, Avc 216,
    // psi_ed,V 0.9, 1.5 kips; 20.498 as a strength for the group's 3 kips); the group entry is
    // the back strip's.
    const collStripResults& strips =
        *engineState().gShearBreakOutLoads->Item(1)->GroupStripXResults;
    ASSERT_EQ(strips.Count(), 3);
    for (long entry : {1L, 3L}) {
        const clsStripResult& back = *strips.Item(entry);
        EXPECT_FLOAT_EQ(back.EffEdgeDistanceCa1, 18) << entry;
        EXPECT_FLOAT_EQ(back.SingleAnchorAreaAvo, 1458) << entry;
        EXPECT_FLOAT_EQ(back.GroupAnchorAreaAv, 648) << entry;
        EXPECT_TRUE(withinHalfPercent(back.ModFactorPsi6, 0.766667)) << entry;
        EXPECT_FLOAT_EQ(back.ModFactorPsi8, 1) << entry;
        EXPECT_TRUE(withinHalfPercent(back.BasicStrengthVb, 44.3798)) << entry;
        EXPECT_TRUE(withinHalfPercent(back.GroupStrengthVcbg, 15.1221)) << entry;
        EXPECT_FLOAT_EQ(back.AppliedShearLoad, 3) << entry;
    }
    const clsStripResult& front = *strips.Item(2);
    EXPECT_FLOAT_EQ(front.EffEdgeDistanceCa1, 6);
    EXPECT_FLOAT_EQ(front.SingleAnchorAreaAvo, 162);
    EXPECT_FLOAT_EQ(front.GroupAnchorAreaAv, 216);
    EXPECT_TRUE(withinHalfPercent(front.ModFactorPsi6, 0.9));
    EXPECT_TRUE(withinHalfPercent(front.BasicStrengthVb, 8.5409));
    EXPECT_TRUE(withinHalfPercent(front.GroupStrengthVcbg, 20.498));
    EXPECT_FLOAT_EQ(front.AppliedShearLoad, 1.5);
    EXPECT_EQ(engineState().gShearBreakOutLoads->GoverningStrip, 3);
    // Ductility compares phi x nominal: 58.116 against 34.0008 in tension, 30.2203 against
    // 10.5854 in shear.
    EXPECT_TRUE(withinHalfPercent(r.GroupTensileSteelStrengthForDuctility, 58.116));
    EXPECT_TRUE(withinHalfPercent(r.GroupTensileConcStrengthForDuctility, 34.0008));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearSteelStrengthForDuctility, 30.2203));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearConcStrengthForDuctility, 10.5854));

    // The governing strip's Avc and the tension ANc come back; no mode is ductile.
    EXPECT_FLOAT_EQ(run.shearArea, 648);
    EXPECT_FLOAT_EQ(run.tensileArea, 576);
    EXPECT_EQ(engineState().gShearBreakOutLoads->ControllingShearDirection, "X");
    EXPECT_FALSE(run.group().IsConnectionDuctileInTension());
    EXPECT_FALSE(run.group().IsConnectionDuctileInShear());
    EXPECT_EQ(run.group().GoverningTensileLoadComb(), 1);
    EXPECT_EQ(run.group().GoverningShearLoadComb(), 1);
    // Every anchor carries its own basic strengths: anchor 3, 18 in from the +X face and 6 from
    // the +Z face, Vb = 44.3798 toward +X and, parallel to the Z faces, twice its 8.5409 toward
    // +Z (before, twice the governing X strip's 44.3798 = 88.7596).
    const cAnchorCapacity& anchor = *run.group().Item(3)->Capacity;
    EXPECT_TRUE(withinHalfPercent(anchor.ShearConcBreakOutStrengthX, 44.3798));
    EXPECT_TRUE(withinHalfPercent(anchor.ShearParallelConcBreakOutStrengthX, 17.0818));
}

TEST(EndToEnd, EightAnchorBoltCircle) {
    FixtureRun run(fixtures::eightAnchorBoltCircle);

    // Shear: ca1 = 15 - 9 = 6 in to the X faces; the anchors at Z = +-9 stand 15 - 9 = 6 in
    // from the pier's face across the shear, so ca2 = 6 < 1.5 ca1 = 9 and psi_ed = 0.7 + 0.3 x
    // 6 / 9 = 0.9. Avc = 1.5 x 6 x 30 = 270 (9 either side of the anchors from Z = -9 to 9
    // reaches both faces; 9 < ha 48; below 8 x 4.5 x 36 and the pier's area); Avco = 162.
    // Vb = 7 (6 / 0.75)^0.2 sqrt(0.75) sqrt(5000) 6^1.5 = 9.5490; Vcbg = 270 / 162 x 0.9 x
    // 9.5490 = 14.3235; x 0.70 = 10.0265. Steel 8 x 11.6232 x 0.65 = 60.4406.
    // Tension: edges 6 and 12 within 1.5 x 10: hef' = 12 / 1.5 = 8; ANco = 576. Each anchor's
    // segment: the cones meet (24 > chord 18 sin 22.5 = 6.888), ri = 9 (9 - 12 < 0): 225 x pi / 8
    // - 4.5 x 18 sin 22.5 = 88.3573 - 30.9973 = 57.3600; ANc = 8 x 57.36 = 458.88.
    // psi_ed = 0.7 + 0.3 x 6 / 12 = 0.85; Nb = 24 sqrt(5000) 8^1.5 = 38.4; Ncbg = 458.88 / 576 x
    // 0.85 x 38.4 = 26.0031; x 0.70 = 18.2022. Pryout 2 x 26.0031 x 0.70 = 36.4044.
    for (long c = 1; c <= 2; ++c) {
        const cAnchorCapacity& r = run.result(c);
        EXPECT_TRUE(withinHalfPercent(r.GroupShearConcBreakOutStrength, 10.0265)) << c;
        EXPECT_TRUE(withinHalfPercent(r.GroupShearSteelStrength, 60.4406)) << c;
        EXPECT_TRUE(withinHalfPercent(r.GroupShearPryoutStrength, 36.4044)) << c;
        EXPECT_EQ(r.GovernShearConcStrength, "SHEARCONCBREAKOUT") << c;
        EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacityX, 10.0265)) << c;
        EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacityZ, 10.0265)) << c;
        EXPECT_EQ(r.GovernTensileConcStrength, "TENSILECONCBREAKOUT") << c;
        EXPECT_TRUE(withinHalfPercent(r.GovernTensileCapacity, 18.2022)) << c;
    }
    // 6 / 10.0265 = 0.59841 along X; 8 / 10.0265 = 0.79789 along Z and 16 / 18.2022 = 0.87901.
    EXPECT_TRUE(withinHalfPercent(run.result(1).ShearInteractionRatio(), 0.59841));
    EXPECT_EQ(run.result(1).TensileInteractionRatio(), 0);
    EXPECT_TRUE(withinHalfPercent(run.result(2).ShearInteractionRatioZ, 0.79789));
    EXPECT_TRUE(withinHalfPercent(run.result(2).TensileInteractionRatio(), 0.87901));
    // Behind them: hef' = 8 (the bolt circle has no spacings), psi_ed,N 0.85 and the basic
    // shear strength Vb 9.5490 on every anchor. Combination 1 puts no anchor in tension; the
    // 16 kips of combination 2 give 2 kips to each of the eight.
    EXPECT_FLOAT_EQ(run.group().EffEmbedmentDepthUsed(), 8);
    for (long a = 1; a <= 8; ++a) {
        EXPECT_TRUE(withinHalfPercent(run.group().Item(a)->Psi2, 0.85)) << a;
        EXPECT_TRUE(
            withinHalfPercent(run.group().Item(a)->Capacity->ShearConcBreakOutStrength, 9.5490))
            << a;
        EXPECT_FALSE(run.inTension(1, a)) << a;
        EXPECT_TRUE(run.inTension(2, a)) << a;
    }
    EXPECT_EQ(run.resolvedAxial(1), 0);
    EXPECT_FLOAT_EQ(run.resolvedAxial(2), -16);
    // Steel and pullout: all eight anchors in combination 2, and n times anchor 1's when none is
    // in tension (combination 1). Nsa 8 x 19.372 x 0.75 = 116.232; Np = 8 x 0.654 x 5000 =
    // 26.16 per anchor, 8 x 26.16 x 0.70 = 146.496.
    for (long c = 1; c <= 2; ++c) {
        EXPECT_TRUE(withinHalfPercent(run.result(c).GroupTensileSteelStrength, 116.232)) << c;
        EXPECT_TRUE(withinHalfPercent(run.result(c).GroupTensilePulloutStrength, 146.496)) << c;
    }
    EXPECT_TRUE(run.result(1).UseXEccentricity);
    EXPECT_FALSE(run.result(2).UseXEccentricity);
    EXPECT_EQ(run.group().GoverningShearLoadComb(), 2);
    EXPECT_EQ(run.group().GoverningTensileLoadComb(), 2);
    EXPECT_EQ(run.group().GoverningUltLoadCombShearBreakOut(), 2);
    EXPECT_FLOAT_EQ(run.shearArea, 270);
    EXPECT_TRUE(withinHalfPercent(run.tensileArea, 458.88));
    EXPECT_FLOAT_EQ(run.group().LimitingShearEdgeDistanceC1X(), 6);
    EXPECT_TRUE(withinHalfPercent(run.group().SingleAnchorShearArea(), 162));
    EXPECT_TRUE(withinHalfPercent(run.group().Psi6Value, 0.9));
}

// Eight 3/4 in headed bolts (hef 8 in) on an 18 in circle, one on each axis, in a 96 x 96 in
// footing of the given depth, 4000 psi; 40 kips of shear along X (1.6 x 25) on every anchor.
void boltCircleFooting(Main& main, float depth) {
    fixtures::setMember(main, cvShape::Rectangular, 96, 96, depth, 4000);
    fixtures::addEightBoltsOnACircle(main, 8);
    main.UltimateLoads()->Add(1, 0, 40, 0, 0, 0, "1.2D + 1.6L");
}

TEST(EndToEnd, BoltCircleShearBreakoutIsBoundedByTheFootingsDepth) {
    // ca1 = 48 - 9 = 39 in to the loaded face; the anchors at Z = +-9 stand 39 in from the side
    // faces, so ca2 = 39 on both sides; across the shear the anchors lie at 0, +-6.364 and +-9, the
    // largest gap 6.364.
    // Vb = 7 (le / da)^0.2 sqrt(da) sqrt(f'c) ca1^1.5 = 0.5811345 ca1^1.5 (le = 8 da = 6 in).
    // ha 12 and 36: both sides (39) and ha within 1.5 ca1 = 58.5, so ca1 is limited to
    // max(39 / 1.5, ha / 1.5, 6.364 / 3) = 26 (D.6.2.4). Avco = 4.5 x 26^2 = 3042; 1.5 x 26 = 39:
    // the width is 39 + 18 + 39 = 96, the whole footing; psi_ed,V = 1 (ca2 39 = 1.5 x 26);
    // Vb = 0.5811345 x 26^1.5 = 77.0436.
    //   ha 12: Avc = min(39, 12) x 96 = 1152; psi_h,V = sqrt(39 / 12) = 1.802776;
    //          Vcbg = 1152 / 3042 x 1.802776 x 77.0436 = 52.5983; x 0.70 = 36.8188, below steel
    //          8 x 0.6 x 0.334 x 58 x 0.65 = 60.4406: 40 / 36.8188 = 1.08640.
    //   ha 36: Avc = min(39, 36) x 96 = 3456; psi_h,V = sqrt(39 / 36) = 1.040833;
    //          Vcbg = 3456 / 3042 x 1.040833 x 77.0436 = 91.1029; x 0.70 = 63.7720: steel governs,
    //          40 / 60.4406 = 0.66181.
    // ha 96 (not below 58.5): ca1 = 39; Avco = 4.5 x 39^2 = 6844.5; Avc = 58.5 x 96 = 5616;
    //          psi_ed,V = 0.7 + 0.3 x 39 / 58.5 = 0.9; psi_h,V = 1; Vb = 0.5811345 x 39^1.5 =
    //          141.5382; Vcbg = 5616 / 6844.5 x 0.9 x 141.5382 = 104.5205; x 0.70 = 73.1643.
    struct Case {
        float depth;
        double ca1, avc, avco, psiEd, psiH, vb, vcbg, design, ratio;
        const char* mode;
    };
    const Case cases[] = {
        {12, 26, 1152, 3042, 1, 1.802776, 77.0436, 52.5983, 36.8188, 1.08640, "SHEARCONCBREAKOUT"},
        {36, 26, 3456, 3042, 1, 1.040833, 77.0436, 91.1029, 63.7720, 0.66181, "SHEARSTEEL"},
        {96, 39, 5616, 6844.5, 0.9, 1, 141.5382, 104.5205, 73.1643, 0.66181, "SHEARSTEEL"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.depth);
        FixtureRun run([&](Main& main) { boltCircleFooting(main, c.depth); });
        const cAnchorCapacity& r = run.result(1);
        const collAnchors& g = run.group();
        EXPECT_TRUE(withinHalfPercent(g.LimitingShearEdgeDistanceC1X(), c.ca1));
        EXPECT_TRUE(withinHalfPercent(run.shearArea, c.avc)) << run.shearArea;
        EXPECT_TRUE(withinHalfPercent(g.SingleAnchorShearArea(), c.avco));
        EXPECT_TRUE(withinHalfPercent(g.Psi6Value, c.psiEd));
        EXPECT_TRUE(withinHalfPercent(r.Psi8, c.psiH)) << r.Psi8;
        EXPECT_TRUE(withinHalfPercent(g.Item(1)->Capacity->ShearConcBreakOutStrength, c.vb));
        EXPECT_TRUE(withinHalfPercent(r.ShearConcBreakOutStrength, c.vcbg))
            << r.ShearConcBreakOutStrength;
        EXPECT_TRUE(withinHalfPercent(r.GroupShearConcBreakOutStrength, c.design));
        EXPECT_TRUE(withinHalfPercent(r.GroupShearSteelStrength, 60.4406));
        EXPECT_EQ(r.GovernShearConcStrength, c.mode);
        EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatio(), c.ratio));
    }
}

// Four 5/8 in headed bolts (F1554 grade 36: Ase 0.226 in^2, futa 58 ksi, Abrg 0.671 in^2, hef
// 8 in) at 6 in, their centre 40 in along Z from the middle of a footing of the given plan and
// depth, 4000 psi: anchor 1 at (-3, 37), 2 at (3, 37), 3 at (-3, 43), 4 at (3, 43). Combination 1
// is 1.6 times 4 kips of tension, 1 kip-ft about each axis and 1 kip of shear along Z;
// combination 2 the tension alone.
void gridUnderMoments(Main& main, float width, float length, float depth) {
    fixtures::setMember(main, cvShape::Rectangular, width, length, depth, 4000);
    collAnchors& group = *main.Anchors();
    fixtures::setTwoByTwoGrid(group, 6, 6);
    std::int16_t id = 1;
    for (float z : {37.0f, 43.0f})
        for (float x : {-3.0f, 3.0f})
            group.Add(id++, x, z, 58, 36, 1, 11, "F1554 Gr. 36", 0.226f, cvInstallMethod::CastIn, 0,
                      true, true, 8, 0.625f, 0.671f, cvAnchorType::HeadedBolt);
    main.UltimateLoads()->Add(1, -6.4f, 0, 1.6f, 1.6f, 1.6f, "1.2D + 1.6L");
    main.UltimateLoads()->Add(2, -6.4f, 0, 0, 0, 0, "1.2D + 1.6L");
}

TEST(EndToEnd, SteelAndPulloutInTensionOnTheMostHighlyStressedAnchor) {
    // ACI 318-05 D.4.1, 318-08 Table D.4.1.1: steel and pullout on the most highly stressed
    // anchor, its load against its own strength; the group's strength of each becomes the
    // group's tension at which that anchor reaches its own, so that the group's ratio is its.
    // Grid: 6.4 / 4 = 1.6 kips of tension each, and each moment 19.2 kip-in x 3 / (4 x 3^2) =
    // 1.6 kips on an anchor: anchor 1 takes 1.6 + 1.6 + 1.6 = 4.8, anchors 2 and 3 take 1.6,
    // anchor 4 is in compression; 8.0 kips in all. Nsa = 0.226 x 58 = 13.108, phi 0.75: 9.831;
    // 4.8 / 9.831 = 0.48825. Group: 13.108 x 8.0 / 4.8 = 21.8467, x 0.75 = 16.3850 (today's sum
    // of three, 39.324 and 29.493, gave 8 / 29.493 = 0.271). Np = 8 x 0.671 x 4000 = 21.472,
    // psi c,P 1 (cracked), phi 0.70: 15.0304; 4.8 / 15.0304 = 0.31935; group 21.472 x 8.0 / 4.8
    // = 35.7867, x 0.70 = 25.0507. With the tension alone (1.6 each) the sums stand: 4 x 13.108 =
    // 52.432 (39.324) and 4 x 21.472 = 85.888 (60.1216), no anchor named, and the 1.6 kips
    // each anchor takes kept as the tension shown beside them.
    // The bolt circle of the 30 in round pier (Np = 8 x 0.654 x 5000 = 26.16, Nsa 19.372) under
    // 16 kips and 5 kip-ft about Z: 2 kips each and 4 x 60 / (8 x 18) = 1.6667 on the anchors on
    // the -X side, 4 to 6 (3 and 7 lie on the axis): anchor 4, the first of the three, takes
    // 3.6667 of 21.0. Steel 19.372 x 21.0 / 3.6667 = 110.949, x 0.75 = 83.2115; pullout 26.16 x
    // 21.0 / 3.6667 = 149.826, x 0.70 = 104.878.
    struct Case {
        const char* what;
        std::function<void(Main&)> build;
        long combination;
        int anchor;
        double load, steel, designSteel, pullout, designPullout;
        const char* mode;
        double ratio;
    };
    const Case cases[] = {
        {"footing 18 x 96 x 12, moments", [](Main& m) { gridUnderMoments(m, 18, 96, 12); }, 1, 1,
         -4.8, 21.8467, 16.3850, 35.7867, 25.0507, "TENSILECONCBREAKOUT", 0},
        {"footing 18 x 96 x 12, tension alone", [](Main& m) { gridUnderMoments(m, 18, 96, 12); }, 2,
         0, -1.6, 52.432, 39.324, 85.888, 60.1216, "TENSILECONCBREAKOUT", 0},
        // A deep footing whose breakout is far above: the steel governs with the anchor's ratio.
        {"footing 96 x 120 x 36, moments", [](Main& m) { gridUnderMoments(m, 96, 120, 36); }, 1, 1,
         -4.8, 21.8467, 16.3850, 35.7867, 25.0507, "TENSILESTEEL", 0.48825},
        {"bolt circle, moment",
         [](Main& m) {
             fixtures::eightAnchorBoltCircle(m);
             m.UltimateLoads()->Add(3, -16, 0, 0, 0, 5, "1.2D + 1.6L");
         },
         3, 4, -3.6667, 110.949, 83.2115, 149.826, 104.878, "TENSILECONCBREAKOUT", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureRun run(c.build);
        const cAnchorCapacity& r = run.result(c.combination);
        EXPECT_EQ(r.TensileSteelAnchor, c.anchor);
        EXPECT_EQ(r.TensilePulloutAnchor, c.anchor);
        EXPECT_NEAR(r.TensileSteelAnchorLoad, c.load, 1e-4);
        EXPECT_NEAR(r.TensilePulloutAnchorLoad, c.load, 1e-4);
        EXPECT_TRUE(withinHalfPercent(r.TensileSteelStrength, c.steel)) << r.TensileSteelStrength;
        EXPECT_TRUE(withinHalfPercent(r.GroupTensileSteelStrength, c.designSteel));
        EXPECT_TRUE(withinHalfPercent(r.TensilePullOutStrength, c.pullout));
        EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, c.designPullout));
        EXPECT_EQ(r.GovernTensileConcStrength, c.mode);
        if (c.ratio > 0) {
            EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), c.ratio))
                << r.TensileInteractionRatio();
        }
    }
}

TEST(EndToEnd, AnchorsSharingTensionAlikeKeepTheSumOfTheirStrengths) {
    // Four 3/4 in headed bolts in a diamond of radius r about (cx, cz), under 1 kip of tension
    // and 5 kip-ft about each axis: the anchors at -X and -Z take alike P/4 + M r / (2 r^2), with
    // r = 6.1 in 0.25 + 60 / 12.2 = 5.168 kips, with r = 4.7 in 0.25 + 60 / 9.4 = 6.633 kips;
    // the other two are pressed. Worked out through float coordinates about the centroid, their
    // shares differ in the last bits only. No anchor is the most highly stressed (ACI 318
    // D.4.1): the steel and pullout strengths are the plain sums of the two anchors', 2 x 19.372
    // = 38.744 (Nsa = 0.334 x 58) and 2 x 20.928 = 41.856 kips (Np = 8 x 0.654 x 4000).
    struct Case {
        float cx, cz, r, share;
    } cases[] = {{1.7f, -3.3f, 6.1f, 5.168f}, {10.3f, 20.9f, 4.7f, 6.633f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r);
        FixtureRun run([&](Main& m) {
            fixtures::setMember(m, cvShape::Rectangular, 96, 96, 36, 4000);
            collAnchors& group = *m.Anchors();
            group.PatternShape = cvShape::Other;
            fixtures::addHeadedBolt(group, 1, c.cx + c.r, c.cz, 8);
            fixtures::addHeadedBolt(group, 2, c.cx, c.cz + c.r, 8);
            fixtures::addHeadedBolt(group, 3, c.cx - c.r, c.cz, 8);
            fixtures::addHeadedBolt(group, 4, c.cx, c.cz - c.r, 8);
            m.UltimateLoads()->Add(1, -1, 0, 0, 5, 5, "1.2D + 1.6L");
        });
        const auto& loads = AnchorGroupRun(*run.main.Anchors()).fields().CombAnchorAxialLoads.at(1);
        EXPECT_NEAR(loads.at(3), -c.share, 5e-4);
        EXPECT_NEAR(loads.at(4), -c.share, 5e-4);
        EXPECT_NE(loads.at(3), loads.at(4)) << "the shares differ in their last bits";
        EXPECT_GT(loads.at(1), 0);
        EXPECT_GT(loads.at(2), 0);
        const cAnchorCapacity& r = run.result(1);
        EXPECT_EQ(r.TensileSteelAnchor, 0);
        EXPECT_EQ(r.TensilePulloutAnchor, 0);
        const cAnchorCapacity& one = *run.group().Item(3)->Capacity;
        EXPECT_NEAR(one.TensileSteelStrength, 19.372, 5e-4);
        EXPECT_NEAR(one.TensilePullOutStrength, 20.928, 5e-4);
        EXPECT_EQ(r.TensileSteelStrength, one.TensileSteelStrength + one.TensileSteelStrength);
        EXPECT_EQ(r.TensilePullOutStrength,
                  one.TensilePullOutStrength + one.TensilePullOutStrength);
    }
}

TEST(EndToEnd, MostStressedAnchorsThatTieNameTheLowerAndCheckTheLargerTension) {
    // The diamond above with r = 6 in under 20 kips of tension, 2 kip-ft about Z and 2.0002
    // kip-ft about X: every anchor takes 20 / 4 = 5 kips, anchor 3 (-X) 24 x 6 / 72 = 2 more
    // from Mz, anchor 4 (-Z) 24.0024 x 6 / 72 = 2.0002 more from Mx, anchors 1 and 2 as much
    // less: 7.0 and 7.0002 kips, alike to 3e-5. Anchor 3, the lower number, is named; the check
    // takes the larger tension, 7.0002 (ACI 318 D.4.1): steel 19.372 x 20 / 7.0002 = 55.3470
    // (7.0 would give 55.3486), pullout 20.928 x 20 / 7.0002 = 59.7926.
    FixtureRun run([](Main& m) {
        fixtures::setMember(m, cvShape::Rectangular, 96, 96, 36, 4000);
        collAnchors& group = *m.Anchors();
        group.PatternShape = cvShape::Other;
        fixtures::addHeadedBolt(group, 1, 6, 0, 8);
        fixtures::addHeadedBolt(group, 2, 0, 6, 8);
        fixtures::addHeadedBolt(group, 3, -6, 0, 8);
        fixtures::addHeadedBolt(group, 4, 0, -6, 8);
        m.UltimateLoads()->Add(1, -20, 0, 0, 2.0002f, 2, "1.2D + 1.6L");
    });
    const auto& loads = AnchorGroupRun(*run.main.Anchors()).fields().CombAnchorAxialLoads.at(1);
    ASSERT_NEAR(loads.at(3), -7.0, 1e-4);
    ASSERT_NEAR(loads.at(4), -7.0002, 1e-4);
    ASSERT_LT(loads.at(4), loads.at(3)) << "anchor 4 carries the larger tension";
    const cAnchorCapacity& r = run.result(1);
    EXPECT_EQ(r.TensileSteelAnchor, 3);
    EXPECT_EQ(r.TensilePulloutAnchor, 3);
    EXPECT_EQ(r.TensileSteelAnchorLoad, loads.at(4));
    EXPECT_EQ(r.TensilePulloutAnchorLoad, loads.at(4));
    EXPECT_NEAR(r.TensileSteelStrength, 55.3470, 3e-4);
    EXPECT_NEAR(r.TensilePullOutStrength, 59.7926, 3e-4);
}

TEST(EndToEnd, BondedGrid) {
    FixtureRun run(fixtures::bondedGrid);
    const cAnchorCapacity& r = run.result(1);

    // Bond: scr,Na = 20 x 0.625 x sqrt(2000 / 1450) = 14.6805, ccr,Na = 7.34026, ANao = 215.517;
    // ANa = (2 x 7.34026 + 10)^2 = 609.131; Na = 1.0 x pi x 0.625 x 6 = 11.7810 per anchor, x
    // ANa / ANao = 33.2971. tau_k,max = 17 sqrt(4000 x 6) / (pi 0.625) = 1341.33 psi; psi_g,Na0 =
    // 2 - (1000 / 1341.33)^1.5 = 1.356263; psi_g,Na = 1.356263 - sqrt(10 / 14.6805) x 0.356263 =
    // 1.062227; Nag = 33.2971 x 1.062227 = 35.3691; phi 0.55 x 0.45 = 0.2475: 8.75385.
    // Breakout: Nb = 17 sqrt(4000) 6^1.5 = 15.8018; ANc = 28^2 = 784, ANco = 324; Ncbg =
    // 38.2364; x 0.65 = 24.8536. Steel: 4 x 0.226 x 75 x 0.75 = 50.85.
    EXPECT_TRUE(withinHalfPercent(r.TensilePullOutStrength, 35.3691));
    EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, 8.75385));
    EXPECT_TRUE(withinHalfPercent(r.GroupTensileConcBreakoutStrength, 24.8536));
    EXPECT_TRUE(withinHalfPercent(r.GroupTensileSteelStrength, 50.85));
    EXPECT_EQ(r.GovernTensileConcStrength, "PULLOUT");
    EXPECT_TRUE(withinHalfPercent(r.GovernTensileCapacity, 8.75385));
    // 6 / 8.75385 = 0.68541.
    EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 0.68541));
    // The bond parameters written back to the product: scr,Na, ccr,Na, ANao, tau_k,max; no cac
    // in the cracked concrete of the fixture (uncracked it would be 2.5 hef = 15, ha 24 being
    // below hef + 5 ca,min^0.75 = 61.9); ANa and psi_g,Na as above.
    const clsPostInstalledAnchors& product = *run.main.PostInstalledAnchorProperties();
    EXPECT_TRUE(withinHalfPercent(product.CriticalBondedAnchorSpacing, 14.6805));
    EXPECT_TRUE(withinHalfPercent(product.CriticalBondedAnchorEdgeDistance, 7.34026));
    EXPECT_TRUE(withinHalfPercent(product.TensionSingleAnchorBondStrengthArea, 215.517));
    EXPECT_TRUE(withinHalfPercent(product.TensionMaxBondStress, 1341.30));
    EXPECT_FLOAT_EQ(product.CritEdgeDistanceCac, 0);
    EXPECT_TRUE(withinHalfPercent(product.TensionGroupBondStrengthArea, 609.131));
    EXPECT_TRUE(withinHalfPercent(run.group().BondStrengthGroupModificationFactorPsiG, 1.062227));
    EXPECT_TRUE(withinHalfPercent(r.PhiTensileConcretePullout, 0.2475));
    EXPECT_FLOAT_EQ(r.PhiTensileConcreteBreakout, 0.65f);

    // Shear along +Z, 25 in from every face in a 24 in deep footing: both sides (25) and ha are
    // below 1.5 ca1, so ca1 = max(25 / 1.5, 24 / 1.5, 10 / 3) = 16.6667 for both strips
    // (D.6.2.4). Avco = 1250; Avc = 24 x 2 x (25 + 5) = 1440; psi_ed = 1 (25 = 1.5 ca1);
    // psi_h = sqrt(1.5 x 16.6667 / 24) = 1.020621; Vb = 7 (5 / 0.625)^0.2 sqrt(0.625) sqrt(4000)
    // 16.6667^1.5 = 36.0959; Vcbg = 1440 / 1250 x 1.020621 x 36.0959 = 42.4401 (the back strip
    // carries all 4 kips); x 0.70 = 29.7081.
    // Pryout: 2 x min(38.2364, 33.2971) x psi_g,Na 1.062227 = 70.7382; x 0.70 = 49.5167.
    // Steel: Vsa = 0.6 x 0.226 x 75 = 10.17; 4 x 10.17 x 0.65 = 26.442 governs.
    EXPECT_TRUE(withinHalfPercent(r.ShearConcBreakOutStrength, 42.4401));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearConcBreakOutStrength, 29.7081));
    EXPECT_TRUE(withinHalfPercent(r.ShearConcPryOutStrength, 70.7382));
    EXPECT_TRUE(withinHalfPercent(r.GroupShearPryoutStrength, 49.5167));
    EXPECT_EQ(r.GovernShearConcStrength, "SHEARSTEEL");
    EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacity, 26.442));
    // 4 / 26.442 = 0.15127.
    EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatioZ, 0.15127));
    EXPECT_EQ(r.ShearInteractionRatioX, 0);
    EXPECT_EQ(engineState().gShearBreakOutLoads->ControllingShearDirection, "Z");
    // The governing Z strip: ca1 limited to 16.6667, Avco 1250, Avc 1440, psi_h,V 1.020621, Vb
    // 36.0959.
    const clsStripResult& governing =
        *engineState().gShearBreakOutLoads->Item(1)->GroupStripZResults->Item(3);
    EXPECT_TRUE(withinHalfPercent(governing.EffEdgeDistanceCa1, 16.6667));
    EXPECT_TRUE(withinHalfPercent(governing.SingleAnchorAreaAvo, 1250));
    EXPECT_FLOAT_EQ(governing.GroupAnchorAreaAv, 1440);
    EXPECT_TRUE(withinHalfPercent(governing.ModFactorPsi8, 1.020621));
    EXPECT_TRUE(withinHalfPercent(governing.BasicStrengthVb, 36.0959));
    EXPECT_FLOAT_EQ(run.shearArea, 1440);
    EXPECT_FLOAT_EQ(run.tensileArea, 784);
}

// A pedestal 48 in wide (X), 12 in long (Z) and 24 in deep, 4000 psi, uncracked, with 1 in
// adhesive anchors at hef 6 on X = 0 at the Z given (a user layout): the factory's sample
// adhesive, Ase 0.6057 in^2, futa 125 ksi, tau_uncr 1.65 ksi (the bond stress of uncracked
// concrete), cac = 2 hef, installation category 1. The program writes the number of anchors
// into the product before each run. One combination of 1.6 x 2 kips of tension.
void adhesivePedestal(Main& main, const std::vector<float>& zs) {
    fixtures::setMember(main, cvShape::Rectangular, 48, 12, 24, 4000);
    clsPostInstalledAnchors& product = fixtures::setSampleAdhesive(main);
    collAnchors& group = *main.Anchors();
    group.PatternShape = cvShape::Other;
    group.IsConcreteUncracked = true;
    std::int16_t id = 0;
    for (float z : zs)
        fixtures::addSampleAdhesiveAnchor(group, ++id, 0, z, 6);
    group.NumAnchorsX = 1;
    group.NumAnchorsZ = id;
    product.TotalNumberOfAnchors = id;
    main.UltimateLoads()->Add(1, -3.2f, 0, 0, 0, 0, "1.2D + 1.6L");
}

TEST(EndToEnd, ASingleBondedAnchorTakesTheSplittingFactorOfAGroup) {
    // psi cp,Na = max(ca,min, ccr,Na) / cac for ca,min < cac in uncracked concrete (ACI 318-11
    // D.5.5.5), one anchor or many. scr,Na = 20 x 1 x sqrt(1650 / 1450) = 21.33, limited to
    // 3 hef = 18: ccr,Na 9, ANao 324; cac = 2 x 6 = 12.
    // The single anchor at Z -3 and the pair at Z -3 and 3 stand 3 in from the Z faces: ca,min 3,
    // psi ed,Na = 0.7 + 0.3 x 3 / 9 = 0.8, psi cp,Na = max(3, 9) / 12 = 0.75. ANa: 18 along X,
    // along Z from the face at -6 to the face at 6, 12: 216 for either (the pair's squares
    // overlap and reach both faces). Nba = 1.65 x pi x 1 x 6 = 31.1018. Na = 216 / 324 x 0.8 x
    // 0.75 x 31.1018 = 12.4407 (the single anchor took 1: 16.5876). The pair has psi g,Na 1
    // (tau_k,max = 24 sqrt(4000 x 6) / pi = 1183.5 psi is below tau_uncr, so psi g,Na0 < 1) and
    // psi ec,N 1: Nag = 12.4407 as well. phi = 0.55 x 0.45 = 0.2475: 3.07908; 3.2 / 3.07908 =
    // 1.03927, No Good (it read 3.2 / (0.2475 x 16.5876) = 0.77943, OK).
    const std::vector<float> layouts[] = {{-3}, {3, -3}};
    for (const std::vector<float>& zs : layouts) {
        SCOPED_TRACE(zs.size() == 1 ? "single anchor" : "pair");
        FixtureRun run([&zs](Main& main) { adhesivePedestal(main, zs); });
        const clsPostInstalledAnchors& product = *run.main.PostInstalledAnchorProperties();
        const cAnchorCapacity& r = run.result(1);
        EXPECT_FLOAT_EQ(product.CritEdgeDistanceCac, 12);
        EXPECT_FLOAT_EQ(product.CriticalBondedAnchorEdgeDistance, 9);
        EXPECT_FLOAT_EQ(product.BondStrengthCrackingModificationFactorPsipNa(), 0.75f);
        EXPECT_FLOAT_EQ(run.main.Anchors()->BondStrengthGroupModificationFactorPsiG, 1);
        EXPECT_TRUE(withinHalfPercent(r.TensilePullOutStrength, 12.4407))
            << r.TensilePullOutStrength;
        EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, 3.07908));
        EXPECT_EQ(r.GovernTensileConcStrength, "PULLOUT");
        EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 1.03927))
            << r.TensileInteractionRatio();
    }
}

// A footing 48 x 48 x 24 in, 4000 psi, cracked, with nine 3/4 in headed bolts (addHeadedBolt) in
// a 3 x 3 grid at 6 in, hef 8, numbered row by row from Z = -6 and, along each row, from X = -6
// times the mirror given. One combination 1.6 x (6 kips of tension, 2 kips of shear along X,
// 6 kip-ft about Z, 4 kip-ft about X), X, the shear and the moment about Z times the mirror and
// every load times the scale.
void threeByThreeFooting(Main& main, float mirror, float scale) {
    fixtures::setMember(main, cvShape::Rectangular, 48, 48, 24, 4000);
    collAnchors& group = *main.Anchors();
    group.PatternShape = cvShape::Rectangular;
    group.NumAnchorsX = 3;
    group.NumAnchorsZ = 3;
    group.SpacingX = 6;
    group.SpacingZ = 6;
    std::int16_t id = 1;
    for (float z : {-6.0f, 0.0f, 6.0f})
        for (float x : {-6.0f, 0.0f, 6.0f})
            fixtures::addHeadedBolt(group, id++, mirror * x, z, 8);
    main.UltimateLoads()->Add(1, -9.6f * scale, 3.2f * mirror * scale, 0, 6.4f * scale,
                              9.6f * mirror * scale, "1.2D + 1.6L");
}

TEST(EndToEnd, AnAnchorTheLoadsLeaveUnloadedIsNotInTension) {
    // Shares -9.6 / 9 = -1.0667; about Z 12 x 9.6 x 6 / (6 x 36) = 3.2, pressing X = 6; about X
    // 12 x 6.4 x 6 / 216 = 2.1333, pressing Z = 6. Anchor 3 at (6, -6): -1.0667 + 3.2 - 2.1333 =
    // 0, not in tension. In tension (kips): anchor 1 (-6, -6) 6.4, 2 (0, -6) 3.2, 4 (-6, 0)
    // 4.2667, 5 (0, 0) 1.0667, 7 (-6, 6) 2.1333: 17.0667.
    // e'N (D.5.2.4): X, mean of the five -3.6, resultant -6 x 12.8 / 17.0667 = -4.5: 0.9; Z, mean
    // -1.2, resultant (-6 x 9.6 + 6 x 2.1333) / 17.0667 = -2.625: 1.425 (counting anchor 3: 2.5
    // and 0.625). psi ec,N = 1 / (1 + 1.8 / 24) x 1 / (1 + 2.85 / 24) = 0.831493.
    // ANc, squares of side 24 (every edge 18 in away, beyond 1.5 hef = 12): the column X = -6
    // spans X -18 to 6 and Z -18 to 18, 24 x 36 = 864; anchors 2 and 5 add X 6 to 12 over Z -18
    // to 12, 6 x 30 = 180: 1044 (anchor 3 added 6 x 24 = 144: 1188).
    // Nb = 24 sqrt(4000) 8^1.5 = 34.3460; Ncbg = 1044 / 576 x 0.831493 x 34.3460 = 51.7622, phi
    // 0.70: 36.2335; 17.0667 / 36.2335 = 0.47102, breakout governs (it read 39.0060 and 0.43754).
    // Steel on anchor 1: 6.4 / (0.75 x 19.372) = 0.44050; group 0.75 x 19.372 x 17.0667 / 6.4 =
    // 38.7440. The same mirrored across X = 0 (anchor 1 then at (6, -6), anchor 3 at (-6, -6)),
    // and with its loads scaled (the ratios with them).
    struct Case {
        const char* what;
        float mirror, scale;
    };
    const Case cases[] = {
        {"as given", 1, 1},
        {"mirrored", -1, 1},
        {"loads x 1000", 1, 1000},
        {"mirrored, loads x 0.001", -1, 0.001f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureRun run([&c](Main& main) { threeByThreeFooting(main, c.mirror, c.scale); });
        const cAnchorCapacity& r = run.result(1);
        EXPECT_NEAR(run.anchorLoad(3, 1), 0, 1e-5 * c.scale);
        for (long anchor = 1; anchor <= 9; ++anchor)
            EXPECT_EQ(run.inTension(1, anchor),
                      anchor == 1 || anchor == 2 || anchor == 4 || anchor == 5 || anchor == 7)
                << anchor;
        EXPECT_TRUE(withinHalfPercent(run.resolvedAxial(1), -17.0667 * c.scale));
        EXPECT_NEAR(r.TensionEccentricityX, 0.9, 1e-4);
        EXPECT_NEAR(r.TensionEccentricityZ, 1.425, 1e-4);
        EXPECT_NEAR(r.Psi1, 0.831493, 1e-5);
        EXPECT_FLOAT_EQ(run.tensionArea(1), 1044);
        EXPECT_TRUE(withinHalfPercent(r.TensileConcBreakOutStrength, 51.7622));
        EXPECT_TRUE(withinHalfPercent(r.GroupTensileConcBreakoutStrength, 36.2335));
        EXPECT_EQ(r.TensileSteelAnchor, 1);
        EXPECT_TRUE(withinHalfPercent(r.TensileSteelAnchorLoad, -6.4 * c.scale));
        EXPECT_TRUE(withinHalfPercent(r.GroupTensileSteelStrength, 38.7440));
        EXPECT_EQ(r.GovernTensileConcStrength, "TENSILECONCBREAKOUT");
        EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 0.47102 * c.scale))
            << r.TensileInteractionRatio();
    }
}

// Three 5/8 in headed bolts (F1554 grade 36: Ase 0.226 in^2, futa 58 ksi, Abrg 0.671 in^2, hef
// 8) on one line at the X given in a 96 x 96 x 24 in footing, 4000 psi, cracked, numbered in
// that order; the one at X = -6 resists no tension. One combination 1.6 x (6 kips of tension,
// 1 kip-ft about Z).
void lineWithAnAnchorOutOfTension(Main& main, const std::vector<float>& xs) {
    fixtures::setMember(main, cvShape::Rectangular, 96, 96, 24, 4000);
    collAnchors& group = *main.Anchors();
    group.PatternShape = cvShape::Other;
    group.NumAnchorsX = 3;
    group.NumAnchorsZ = 1;
    std::int16_t id = 0;
    for (float x : xs)
        group.Add(++id, x, 0, 58, 36, 1, 11, "F1554 Gr. 36", 0.226f, cvInstallMethod::CastIn, 0,
                  x != -6, true, 8, 0.625f, 0.671f, cvAnchorType::HeadedBolt);
    main.UltimateLoads()->Add(1, -9.6f, 0, 0, 0, 1.6f, "1.2D + 1.6L");
}

TEST(EndToEnd, AnchorsResistingTensionCarryTheCombinationsTensionInEquilibrium) {
    // The loads act at the group's centroid X = 1: 9.6 kips of tension and 19.2 kip-in. Over
    // all three anchors (arms -7, -1, 8; sum of squares 114) the one at X = -6 takes -3.2 - 19.2
    // x 7 / 114 = -4.3789: tension it does not resist, so it leaves. The anchors at X = 0 and 9
    // carry the loads about their own centroid X = 4.5 (arms -4.5 and 4.5, sum of squares
    // 40.5), the axial load's moment about it included: 19.2 + 9.6 x 3.5 = 52.8 kip-in. Shares
    // -4.8; 52.8 x 4.5 / 40.5 = 5.8667: X = 0 takes -10.6667, X = 9 is pressed by 1.0667.
    // Statics: -10.6667 + 1.0667 = -9.6; about X = 1: -10.6667 x -1 + 1.0667 x 8 = 19.2.
    // (Dropping the axial load's moment gave X = 0 only 6.9333 and the steel ratio 0.705.)
    // One anchor in tension: e'N 0; ANc its square of side 24, 576 = ANco; Ncb = Nb = 24 x
    // sqrt(4000) x 8^1.5 = 34.346, x 0.70 = 24.042. Steel 0.226 x 58 = 13.108, x 0.75 = 9.831;
    // pullout 8 x 0.671 x 4000 = 21.472, x 0.70 = 15.030. Steel governs: 10.6667 / 9.831 =
    // 1.0850, "No Good". The same numbered from the other end.
    const std::vector<float> orders[] = {{-6, 0, 9}, {9, 0, -6}};
    for (const std::vector<float>& xs : orders) {
        SCOPED_TRACE(xs.front());
        FixtureRun run([&xs](Main& main) { lineWithAnAnchorOutOfTension(main, xs); });
        const cAnchorCapacity& r = run.result(1);
        for (long anchor = 1; anchor <= 3; ++anchor) {
            const float x = xs[static_cast<std::size_t>(anchor - 1)];
            const double expected = x == -6 ? 0 : x == 0 ? -10.66667 : 1.06667;
            EXPECT_NEAR(run.anchorLoad(anchor, 1), expected, 1e-4) << x;
            EXPECT_EQ(run.inTension(1, anchor), x == 0) << x;
        }
        EXPECT_NEAR(run.resolvedAxial(1), -10.66667, 1e-4);
        EXPECT_EQ(r.TensionEccentricityX, 0);
        EXPECT_FLOAT_EQ(run.tensionArea(1), 576);
        EXPECT_TRUE(withinHalfPercent(r.GroupTensileConcBreakoutStrength, 24.042));
        EXPECT_TRUE(withinHalfPercent(r.GroupTensileSteelStrength, 9.831));
        EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, 15.030));
        EXPECT_EQ(r.GovernTensileConcStrength, "TENSILESTEEL");
        EXPECT_TRUE(withinHalfPercent(r.TensileInteractionRatio(), 1.0850))
            << r.TensileInteractionRatio();
        EXPECT_TRUE(run.group().CombinationCarried(1));
    }
}

// The pedestal of fourAnchorPedestal (24 x 24 x 36 in, 4000 psi, 20 kips of tension and 3 kips of
// shear toward +X) with four 3/4 in headed bolts at X = +-6 and the given Z of the two rows, of
// the given steel and bearing areas.
void pedestalWithRows(Main& main, float backZ, float frontZ, float area = 0.334f,
                      float bearingArea = 0.654f) {
    fixtures::setMember(main, cvShape::Rectangular, 24, 24, 36, 4000);
    collAnchors& group = *main.Anchors();
    fixtures::setTwoByTwoGrid(group, 12, frontZ - backZ);
    group.ConsiderParallelShearBreakOut = true;
    const float at[4][2] = {{-6, backZ}, {6, backZ}, {-6, frontZ}, {6, frontZ}};
    for (std::int16_t id = 1; id <= 4; ++id)
        group.Add(id, at[id - 1][0], at[id - 1][1], 58, 36, 1, 10, "F1554 Gr. 36", area,
                  cvInstallMethod::CastIn, 0, true, true, 12, 0.75f, bearingArea,
                  cvAnchorType::HeadedBolt);
    main.UltimateLoads()->Add(1, -20, 3, 0, 0, 0, "1.2D + 1.6L");
}

TEST(EndToEnd, AStripOfNoStrengthInADirectionWithoutShearDoesNotFail) {
    // The +Z row stands on the +Z face.
    FixtureRun run([](Main& main) { pedestalWithRows(main, 0, 12); });
    const cAnchorCapacity& r = run.result(1);
    // Along Z there is no shear: the strips on the +Z face (ca1 = 0) have no strength, and no
    // failing ratio. Along X the back strip (ca1 = 18) governs: Avc = 27 x (12 + 12 + 0) = 648,
    // Avco = 1458, psi_ed,V = 0.7 (one anchor row on the face), Vb = 44.3798; Vcbg = 648 / 1458
    // x 0.7 x 44.3798 = 13.8071; x 0.70 = 9.66497; 3 / 9.66497 = 0.31040.
    EXPECT_EQ(r.ShearInteractionRatioZ, 0);
    EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatioX, 0.31040));
    EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatio(), 0.31040));
}

// The governing-mode keywords name the mode whose strength governs, also when that strength is 0.
TEST(EndToEnd, KeywordsNameTheGoverningModeAlsoAtZeroStrength) {
    struct Case {
        const char* what;
        float area, bearingArea;
    };
    const Case cases[] = {{"no steel area", 0, 0.654f}, {"no bearing area", 0.334f, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Main main;
        pedestalWithRows(main, -6, 6, c.area, c.bearingArea);
        float shearArea = -1, tensileArea = -1;
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
        const cAnchorCapacity& r = *main.ResolvedUltimateLoads()->Item(1)->GroupCapacity;
        const std::map<std::string, float> tension = {
            {"TENSILESTEEL", r.GroupTensileSteelStrength},
            {"PULLOUT", r.GroupTensilePulloutStrength},
            {"SIDEFACEBLOWOUT", r.GroupTensileSidefaceBlowoutStrength},
            {"TENSILECONCBREAKOUT", r.GroupTensileConcBreakoutStrength}};
        const std::map<std::string, float> shear = {
            {"SHEARSTEEL", r.GroupShearSteelStrength},
            {"SHEARCONCBREAKOUT", r.GroupShearConcBreakOutStrength},
            {"PRYOUT", r.GroupShearPryoutStrength}};
        EXPECT_EQ(r.GovernTensileCapacity, 0);
        ASSERT_EQ(tension.count(r.GovernTensileConcStrength), 1u) << r.GovernTensileConcStrength;
        EXPECT_EQ(tension.at(r.GovernTensileConcStrength), r.GovernTensileCapacity)
            << r.GovernTensileConcStrength;
        ASSERT_EQ(shear.count(r.GovernShearConcStrength), 1u) << r.GovernShearConcStrength;
        EXPECT_EQ(shear.at(r.GovernShearConcStrength), r.GovernShearCapacity)
            << r.GovernShearConcStrength;
    }
}

// Six 5/8 in headed studs, hef 5 in, in two rows of three at 5 in along the -Z face of a member
// 10 in deep (4000 psi, cracked), the rows 3 in and 7 in from that face and the first column the
// given distance from the -X face; 2 kips of shear along X, parallel to the -Z face.
void twoRowsNearAnEdge(RunModel& model, float firstColumn) {
    model.geometry().Height = 10;
    model.group().ConsiderShearBreakOut = true;
    model.group().ConsiderParallelShearBreakOut = true;
    std::int16_t id = 1;
    for (float fromEdge : {3.0f, 7.0f})
        for (int column = 0; column < 3; ++column)
            model.group().Add(id++, firstColumn + 5.0f * column - model.geometry().Width() / 2,
                              fromEdge - model.geometry().Length() / 2, 65, 51, 1, 11, "A108",
                              0.307f, cvInstallMethod::CastIn, 0, true, true, 5, 0.625f, 0.4f,
                              cvAnchorType::HeadedStud);
    model.combinations().Add(1, 0, 2, 0, 0, 0, "1.2D + 1.6L");
    model.compute();
}

TEST(EndToEnd, ParallelShearTakesTheStripThatGovernsWithoutEdgeFactors) {
    // Shear parallel to the -Z face is twice the breakout toward that face with psi_ed,V = 1.0
    // (D.6.2.1(c)). Vb = 7 (le / da)^0.2 sqrt(da) sqrt(f'c) ca1^1.5 with le = 8 da = 5:
    // 7 x 8^0.2 x sqrt(0.625) x sqrt(4000) = 530.5278 x ca1^1.5 / 1000.
    // Front row (ca1 3): Avco = 4.5 x 9 = 40.5; Avc = 1.5 x 3 x (4.5 + 2.5 + 5 + 2.5 + 4.5) =
    // 85.5; psi_ed,V = 1 (ca2 6 >= 4.5); psi_h,V = 1; Vb = 2.756563; Vcbg = 85.5 / 40.5 x
    // 2.756563 = 5.819411 for the row's half of the shear: 11.638822 as a strength for the whole.
    // Back row (ca1 7): Avco = 220.5; Avc = 10 x (6 + 2.5 + 5 + 2.5 + 10.5) = 265; psi_ed,V =
    // 0.7 + 0.3 x 6 / 10.5 = 0.871429; psi_h,V = sqrt(10.5 / 10) = 1.024695; Vb = 9.825012;
    // Vcbg = 265 / 220.5 x 0.871429 x 1.024695 x 9.825012 = 10.543792 for the whole shear.
    // Toward the edge the back row governs (10.5438 < 11.6388); with psi_ed,V = 1.0 it would be
    // 10.543792 / 0.871429 = 12.099433 and the front row governs: 2 x 11.638822 = 23.277643
    // kips, not 2 x 12.099433 = 24.198867.
    RunModel model(cvShape::Rectangular, 40, 30);
    twoRowsNearAnEdge(model, 6);
    const clsShearBreakOutLoad& record = *engineState().gShearBreakOutLoads->Item(1);
    const clsStripResult& towardEdge = *record.GroupStripZResults->Item(3);
    EXPECT_EQ(towardEdge.ShearDirection, "-Z");
    EXPECT_NEAR(towardEdge.GroupStrengthVcbg, 10.543792, 1e-4);
    EXPECT_NEAR(towardEdge.ModFactorPsi6, 0.871429, 1e-6);
    const clsStripResult& alongEdge =
        *record.GroupStripXResults->Item(record.GroupStripXResults->Count());
    EXPECT_NEAR(alongEdge.ParallelGroupShearBreakOutCapacity, 23.277643, 23.28 * 1e-6);
    // Its design value, with phi 0.70: 16.29435.
    const cAnchorCapacity& r = *model.resolved().Item(1)->GroupCapacity;
    EXPECT_NEAR(r.ShearParallelConcBreakOutStrengthX, 23.277643 * 0.7, 23.28 * 1e-6);

    // A 60 in wide member with the columns 20 in from the side faces: psi_ed,V = 1.0 on both
    // rows, the same row governs both ways and the parallel strength is the old one, 2 x Vcbg /
    // psi_ed,V of the group entry.
    RunModel wide(cvShape::Rectangular, 60, 30);
    twoRowsNearAnEdge(wide, 20);
    const clsShearBreakOutLoad& wideRecord = *engineState().gShearBreakOutLoads->Item(1);
    EXPECT_EQ(wideRecord.StripZResults->Item(1)->ModFactorPsi6, 1);
    EXPECT_EQ(wideRecord.StripZResults->Item(2)->ModFactorPsi6, 1);
    const clsStripResult& entry = *wideRecord.GroupStripZResults->Item(3);
    const auto& wideAlongEdge = *wideRecord.GroupStripXResults;
    EXPECT_EQ(wideAlongEdge.Item(wideAlongEdge.Count())->ParallelGroupShearBreakOutCapacity,
              toSingle(2.0 * entry.GroupStrengthVcbg / entry.ModFactorPsi6));
}

} // namespace
} // namespace grendolt::testing
