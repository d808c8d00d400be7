// The whole design run on the three shared fixtures (a pedestal grid, a bolt circle, a bonded
// grid): governing modes, design strengths, interaction ratios, areas and ductility, checked
// against hand calculations (ACI 318-08 Appendix D; phi of D.4.4, condition B).

#include "engine/model/breakout.h"
#include "run_model.h"
#include "tests/fixtures/engine_fixtures.h"

namespace grendolt::testing {
namespace {

struct FixtureRun {
    Main main;
    float shearArea = -1;
    float tensileArea = -1;

    explicit FixtureRun(void (*fixture)(Main&)) {
        fixture(main);
        main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    }
    const cAnchorCapacity& result(long combination) {
        return *main.ResolvedUltimateLoads()->Item(combination)->GroupCapacity;
    }
    const collAnchors& group() { return *main.Anchors(); }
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

    // The governing strip's Avc and the tension ANc come back; no mode is ductile.
    EXPECT_FLOAT_EQ(run.shearArea, 648);
    EXPECT_FLOAT_EQ(run.tensileArea, 576);
    EXPECT_EQ(engineState().gShearBreakOutLoads->ControllingShearDirection, "X");
    EXPECT_FALSE(run.group().IsConnectionDuctileInTension());
    EXPECT_FALSE(run.group().IsConnectionDuctileInShear());
    EXPECT_EQ(run.group().GoverningTensileLoadComb(), 1);
    EXPECT_EQ(run.group().GoverningShearLoadComb(), 1);
    // Every anchor carries the governing group strip's basic strengths.
    const cAnchorCapacity& anchor = *run.group().Item(3)->Capacity;
    EXPECT_TRUE(withinHalfPercent(anchor.ShearConcBreakOutStrengthX, 44.3798));
    EXPECT_TRUE(withinHalfPercent(anchor.ShearParallelConcBreakOutStrengthX, 88.7596));
}

TEST(EndToEnd, EightAnchorBoltCircle) {
    FixtureRun run(fixtures::eightAnchorBoltCircle);

    // Shear: ca1 = 15 - 9 = 6 in to the X faces, ca2 = sqrt(15^2 - 9^2) = 12 >= 1.5 ca1, so
    // psi_ed = 1. Avc = 1.5 x 6 x 30 = 270 (below 8 x 4.5 x 36 and the pier's area); Avco = 162.
    // Vb = 7 (6 / 0.75)^0.2 sqrt(0.75) sqrt(5000) 6^1.5 = 9.5490; Vcbg = 270 / 162 x 9.5490 =
    // 15.9150; x 0.70 = 11.1405. Steel 8 x 11.6232 x 0.65 = 60.4406.
    // Tension: edges 6 and 12 within 1.5 x 10: hef' = 12 / 1.5 = 8; ANco = 576. Each anchor's
    // segment: the cones meet (24 > chord 18 sin 22.5 = 6.888), ri = 9 (9 - 12 < 0): 225 x pi / 8
    // - 4.5 x 18 sin 22.5 = 88.3573 - 30.9973 = 57.3600; ANc = 8 x 57.36 = 458.88.
    // psi_ed = 0.7 + 0.3 x 6 / 12 = 0.85; Nb = 24 sqrt(5000) 8^1.5 = 38.4; Ncbg = 458.88 / 576 x
    // 0.85 x 38.4 = 26.0031; x 0.70 = 18.2022. Pryout 2 x 26.0031 x 0.70 = 36.4044.
    for (long c = 1; c <= 2; ++c) {
        const cAnchorCapacity& r = run.result(c);
        EXPECT_TRUE(withinHalfPercent(r.GroupShearConcBreakOutStrength, 11.1405)) << c;
        EXPECT_TRUE(withinHalfPercent(r.GroupShearSteelStrength, 60.4406)) << c;
        EXPECT_TRUE(withinHalfPercent(r.GroupShearPryoutStrength, 36.4044)) << c;
        EXPECT_EQ(r.GovernShearConcStrength, "SHEARCONCBREAKOUT") << c;
        EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacityX, 11.1405)) << c;
        EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacityZ, 11.1405)) << c;
        EXPECT_EQ(r.GovernTensileConcStrength, "TENSILECONCBREAKOUT") << c;
        EXPECT_TRUE(withinHalfPercent(r.GovernTensileCapacity, 18.2022)) << c;
    }
    // 6 / 11.1405 = 0.53857 along X; 8 / 11.1405 = 0.71810 along Z and 16 / 18.2022 = 0.87901.
    EXPECT_TRUE(withinHalfPercent(run.result(1).ShearInteractionRatio(), 0.53857));
    EXPECT_EQ(run.result(1).TensileInteractionRatio(), 0);
    EXPECT_TRUE(withinHalfPercent(run.result(2).ShearInteractionRatioZ, 0.71810));
    EXPECT_TRUE(withinHalfPercent(run.result(2).TensileInteractionRatio(), 0.87901));
    EXPECT_TRUE(run.result(1).UseXEccentricity);
    EXPECT_FALSE(run.result(2).UseXEccentricity);
    EXPECT_EQ(run.group().GoverningShearLoadComb(), 2);
    EXPECT_EQ(run.group().GoverningTensileLoadComb(), 2);
    EXPECT_EQ(run.group().GoverningUltLoadCombShearBreakOut(), 2);
    EXPECT_FLOAT_EQ(run.shearArea, 270);
    EXPECT_TRUE(withinHalfPercent(run.tensileArea, 458.88));
    EXPECT_FLOAT_EQ(run.group().LimitingShearEdgeDistanceC1X(), 6);
    EXPECT_TRUE(withinHalfPercent(run.group().SingleAnchorShearArea(), 162));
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
    EXPECT_FLOAT_EQ(run.shearArea, 1440);
    EXPECT_FLOAT_EQ(run.tensileArea, 784);
}

} // namespace
} // namespace grendolt::testing
