// Group shear strengths: the breakout value chosen between perpendicular and parallel shear,
// steel in seismic and other combinations, pryout with its kcp, shear fraction and bond, the
// per-anchor breakout values of a grid, and the breakout parallel to an edge toward the faces the
// shear runs along, of the group and of each anchor, whichever way the other shear points.

#include "engine/model/breakout.h"
#include "engine/run/shear_run.h"
#include "run_model.h"

namespace grendolt::testing {
namespace {

TEST(GroupShear, BreakoutValueChoice) {
    struct Case {
        bool perpendicular, parallel;
        float perpendicularValue, parallelValue, expected;
    };
    const Case cases[] = {{true, true, 10, 8, 8},   {true, true, 8, 10, 8},
                          {true, true, 9, 9, 9},    {false, true, 8, 10, 10},
                          {true, false, 10, 8, 10}, {false, false, 10, 8, 10}};
    for (const auto& c : cases)
        EXPECT_EQ(AnchorGroupShearRun::SelectShearBreakoutValue(
                      c.perpendicular, c.perpendicularValue, c.parallel, c.parallelValue),
                  c.expected);
}

// An octagonal layout gets no breakout, which leaves steel and pryout alone to check.
struct PryoutModel : RunModel {
    PryoutModel() : RunModel(cvShape::Rectangular, 40, 40) {
        group().PatternShape = cvShape::Octagonal;
        fields().ShearEdgeDistMinX = 10;
    }
    // One resolved combination with the arrays the earlier steps size and fill.
    cLoads& prepare(const std::string& description, float psi1, std::vector<float> breakout,
                    std::vector<float> bond = {}) {
        auto& c = *resolved().Add(1, 0, 5, 0, 0, 0, description);
        c.GroupCapacity->Psi1 = psi1;
        fields().CombIsSeismic.assign(2, false);
        fields().PryoutBondGroup.factor = 0.9f;
        breakout.insert(breakout.begin(), 0);
        fields().AnchorBreakoutStrengths = breakout;
        if (bond.empty())
            bond = std::vector<float>(breakout.size() - 1, 0);
        bond.insert(bond.begin(), 0);
        fields().AnchorBondStrengths = bond;
        return c;
    }
};

TEST(GroupShear, PryoutKcpAndShearFraction) {
    PryoutModel model;
    model.anchor(1, 6, 0, 4);
    model.anchor(2, 0, 6, 4);
    model.anchor(3, -6, 0, 2.5f);
    model.anchor(4, 0, -6, 2.49f, true, false);
    cLoads& c = model.prepare("1.2D + 1.6L", 0.8f, {10, 10, 10, 10});
    AnchorGroupShearRun(model.group()).ComputeGroupShearStrengths(model.resolved());
    // kcp = 2, 2, 2 (2.5 in exactly) and 1 (2.49 in); the anchor without shear still counts and
    // 3 of 4 anchors take shear: 0.75 x (20 + 20 + 20 + 10) = 52.5; Psi1 x 52.5 / 4 = 10.5.
    EXPECT_TRUE(withinHalfPercent(c.GroupCapacity->ShearConcPryOutStrength, 10.5));
    EXPECT_FLOAT_EQ(model.fields().ShearAnchorFraction, 0.75f);
    // No breakout for an octagonal layout.
    EXPECT_EQ(c.GroupCapacity->ShearConcBreakOutStrength, 0);
    EXPECT_EQ(c.GroupCapacity->ShearConcBreakOutStrengthX, 0);
}

TEST(GroupShear, BondedPryoutTakesTheSmallerOfBreakoutAndGroupBond) {
    // psi_g,Na of the anchors resisting tension scales the bond strength only, never a breakout
    // strength that is the smaller; each strength takes its own eccentricity factor, psi ec,N the
    // breakout (D.5.2.4) and psi ec,Na the bond (D.5.5), before the lesser is taken (D.6.3.1).
    struct Case {
        float groupFactor;
        std::vector<float> bond;
        float psiEcN, psiEcNa;
        double expected;
    };
    const Case cases[] = {
        // Bond x 0.9 = 7.2, 10.8, 7.2, 10.8 against breakout 10: 2 x (7.2 + 10 + 7.2 + 10) = 68.8;
        // / 4 = 17.2.
        {0.9f, {8, 12, 8, 12}, 1, 1, 17.2},
        // Bond x 1.25 = 15 everywhere: breakout 10 governs each anchor, 2 x 40 / 4 = 20 (not
        // 25, which the group factor applied to breakout would give).
        {1.25f, {12, 12, 12, 12}, 1, 1, 20.0},
        // Breakout 0.8 x 10 = 8; bond 0.6 x 0.9 x (8, 12, 8, 12) = 4.32, 6.48, 4.32, 6.48, the
        // lesser each: 2 x 21.6 / 4 = 10.8 (psi ec,N on the lesser of the two gave 0.8 x 17.2 =
        // 13.76).
        {0.9f, {8, 12, 8, 12}, 0.8f, 0.6f, 10.8},
        // Breakout 8; bond 0.7 x 1.25 x (8, 12, 8, 12) = 7, 10.5, 7, 10.5: lesser 7, 8, 7, 8,
        // 2 x 30 / 4 = 15 (0.8 x 2 x 40 / 4 = 16 before).
        {1.25f, {8, 12, 8, 12}, 0.8f, 0.7f, 15.0},
    };
    for (const auto& test : cases) {
        PryoutModel model;
        for (std::int16_t id = 1; id <= 4; ++id)
            model.anchor(id, id % 2 ? 6.0f : -6.0f, id <= 2 ? 6.0f : -6.0f).AnchorType =
                cvAnchorType::PostInstalledBonded;
        cLoads& c = model.prepare("1.2D + 1.6L", test.psiEcN, {10, 10, 10, 10}, test.bond);
        c.GroupCapacity->PsiEcNa = test.psiEcNa;
        model.fields().PryoutBondGroup.factor = test.groupFactor;
        AnchorGroupShearRun(model.group()).ComputeGroupShearStrengths(model.resolved());
        EXPECT_TRUE(withinHalfPercent(c.GroupCapacity->ShearConcPryOutStrength, test.expected))
            << test.groupFactor << ": " << c.GroupCapacity->ShearConcPryOutStrength;
    }
}

TEST(GroupShear, SteelBySeismicCombination) {
    struct Case {
        const char* description;
        float risk;
        double expected;
    };
    // Two cast-in anchors (Vsa 10) and two post-installed ones (Vsa 10, seismic 6); without a
    // seismic risk no combination takes the seismic values.
    const Case cases[] = {{"1.2D + 1.6L", 2, 40}, {"0.9D + 1.0EQ", 2, 32}, {"0.9D + 1.0EQ", 0, 40}};
    for (const auto& c : cases) {
        PryoutModel model;
        model.group().SeismicRiskFactor = c.risk;
        for (std::int16_t id = 1; id <= 4; ++id) {
            cAnchor& a = model.anchor(id, id % 2 ? 6.0f : -6.0f, id <= 2 ? 6.0f : -6.0f);
            if (id > 2)
                a.InstallMethod = cvInstallMethod::PostInstalled;
            a.Capacity->ShearSteelStrength = 10;
            a.Capacity->SeismicShearSteelStrength = 6;
        }
        cLoads& combination = model.prepare(c.description, 1, {10, 10, 10, 10});
        AnchorGroupShearRun(model.group()).ComputeGroupShearStrengths(model.resolved());
        EXPECT_TRUE(withinHalfPercent(combination.GroupCapacity->ShearSteelStrength, c.expected))
            << c.description;
    }
}

TEST(GroupShear, GridAnchorsTakeTheirOwnEdgeDistancesInTheGoverningDirections) {
    // 2 x 2 anchors 6 in apart in a 30 x 40 in member at X' = 18, 24 and Z' = 17, 23.
    // Combination 1: 2 kips along X; combination 2: 10 kips along Z, which governs.
    RunModel model(cvShape::Rectangular, 30, 40);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, 3, -3);
    model.anchor(2, 9, -3);
    model.anchor(3, 3, 3);
    model.anchor(4, 9, 3);
    model.combinations().Add(1, 0, 2, 0, 0, 0, "1.2D + 1.6L");
    model.combinations().Add(2, 0, 0, 10, 0, 0, "1.2D + 1.6L");
    model.compute();
    // Vb = 0.535857 ca1^1.5 (3/4 in headed bolt, hef 4 in, 4000 psi; see the strip tests).
    // Along Z the back strip (Z' = 17, ca1 = 23) governs for 10 kips: Avco = 2380.5, Avc = 34.5 x
    // ((18 + 3) + (6 + 3)) = 1035, psi_ed = 0.7 + 0.3 x 6 / 34.5 = 0.752174, Vb = 59.1072,
    // Vcbg = 19.3298 (the front strip, ca1 = 17, gives 17.0255 for 5 kips, 34.051 for 10): ratio
    // 10 / 19.3298 / 0.7 = 0.739. Along X the front strip (ca1 = 6, Vb = 7.87545) governs with
    // 0.0952 / 0.7 = 0.136 at most: combination 2 and Z control.
    const auto& loads = *engineState().gShearBreakOutLoads;
    EXPECT_EQ(loads.ControllingShearDirection, "Z");
    EXPECT_EQ(loads.GoverningLoadCombination, 2);
    // Each anchor takes its own edge distances toward the faces of combination 2's directions:
    // +X (no shear along X, the nearer face) at 12 in (anchors 1, 3) or 6 in (2, 4), +Z at 23 in
    // (1, 2) or 17 in (3, 4): Vb 22.2754, 7.87545, 59.1072 and 0.535857 x 70.0928 = 37.5598. The
    // controlling Z takes the smaller of Vb along Z and twice Vb along X (parallel to the X
    // faces). Before, every anchor took the governing strips' 7.87545 and 59.1072.
    // A shear along X runs along both Z faces (D.6.2.1(c)): every anchor's parallel X is twice
    // its Vb toward the nearer Z face, 17 in, 2 x 37.5598 = 75.1196, anchors 1 and 2 as well
    // (before, 2 x 59.1072 = 118.214 toward their far face, the one the Z shear points to).
    const struct {
        double x, z, parallelX, taken;
    } expected[] = {{22.2754, 59.1072, 75.1196, 44.5508},
                    {7.87545, 59.1072, 75.1196, 15.7509},
                    {22.2754, 37.5598, 75.1196, 37.5598},
                    {7.87545, 37.5598, 75.1196, 15.7509}};
    for (long position = 1; position <= 4; ++position) {
        const cAnchorCapacity& a = *model.group().Item(position)->Capacity;
        const auto& e = expected[position - 1];
        EXPECT_TRUE(withinHalfPercent(a.ShearConcBreakOutStrengthX, e.x)) << position;
        EXPECT_TRUE(withinHalfPercent(a.ShearParallelConcBreakOutStrengthX, e.parallelX))
            << position;
        EXPECT_TRUE(withinHalfPercent(a.ShearConcBreakOutStrengthZ, e.z)) << position;
        EXPECT_TRUE(withinHalfPercent(a.ShearConcBreakOutStrength, e.taken)) << position;
    }
    // Combination 1 is judged in the run's controlling direction Z too: its own Z strips (no
    // shear along Z) give the back strip's nominal 19.3298; neither Consider flag: the
    // perpendicular value.
    const cAnchorCapacity& first = *model.resolved().Item(1)->GroupCapacity;
    EXPECT_TRUE(withinHalfPercent(first.ShearConcBreakOutStrength, 19.3298));
}

// A member width x length x height (in) of 4,000 psi concrete, cracked, checking breakout
// perpendicular and parallel to the edge.
struct BreakoutModel : RunModel {
    BreakoutModel(float width, float length, float height)
        : RunModel(cvShape::Rectangular, width, length) {
        geometry().Height = height;
        group().ConsiderShearBreakOut = true;
        group().ConsiderParallelShearBreakOut = true;
    }
    const cAnchorCapacity& result(long id) { return *resolved().Item(id)->GroupCapacity; }
};

TEST(GroupShear, ParallelBreakoutRunsAlongTheNearEdgeWhicheverWayTheOtherShearPoints) {
    // Two 3/4 in headed bolts, hef 8, at X = -3 and +3, 2 in from the +Z face of a 60 x 21.5 x
    // 24 in pedestal (Z = 8.75); 3.75 kips of shear toward -X, with 0 or 1.25 kips along Z
    // either way. Vb = 7 (le/da)^0.2 sqrt(da) sqrt(f'c) ca1^1.5 (D-24), le = min(8, 8 da) = 6:
    // 7 x 8^0.2 x 0.866025 x 63.245553 = 581.1345 ca1^1.5 lb.
    // The shear along X runs along the +Z edge 2 in away, whichever way the Z shear points
    // (D.6.2.1(c)): Avc = (3 + 6 + 3) x 1.5 x 2 = 36, Avco = 4.5 x 2^2 = 18, Vb = 581.1345 x
    // 2^1.5 = 1.64370, psi_ed,V = 1.0, psi_h,V = 1 (sqrt(3 / 24) < 1): Vcbg = 36 / 18 x 1.64370 =
    // 3.28740; parallel 2 x 3.28740 = 6.57480, design x 0.70 = 4.60235. Toward the -Z face, 19.5
    // in, far stronger (ca1 limited by D.6.2.4 to max(27 / 1.5, 24 / 1.5, 6 / 3) = 18: Avc = (27
    // + 6 + 27) x 24 = 1440, Avco = 1458, Vb = 44.3798, psi_h,V = sqrt(27 / 24) = 1.06066, 2 Vcbg
    // = 92.982). Perpendicular toward -X (ca1 27 limited to 24 / 1.5 = 16; the back anchor takes
    // the whole shear): Avc = (2 + 19.5) x 24 = 516, Avco = 1152, psi_ed,V = 0.7 + 0.3 x 2 / 24 =
    // 0.725, Vb = 37.1926, Vcbg = 12.0779, design 8.45454: the parallel strength governs X, ratio
    // 3.75 / 4.60235 = 0.81480, whatever the Z shear. Before, 1.25 kips toward -Z turned the
    // parallel check toward the -Z face: 2 x 46.491 x 0.70 = 65.087 and an X ratio of 0.4435.
    // With Z shear the total ratio only grows by the Z ratio: toward -Z steel governs Z, 2 x 0.6
    // x 0.334 x 58 x 0.65 = 15.1102, 1.25 / 15.1102 = 0.08273.
    for (const float shearZ : {0.0f, -1.25f, 1.25f}) {
        SCOPED_TRACE(shearZ);
        BreakoutModel model(60, 21.5f, 24);
        model.group().NumAnchorsX = 2;
        model.anchor(1, -3, 8.75f, 8);
        model.anchor(2, 3, 8.75f, 8);
        model.combinations().Add(1, 0, -3.75f, shearZ, 0, 0, "1.2D + 1.6L");
        model.compute();
        const cAnchorCapacity& r = model.result(1);
        EXPECT_TRUE(withinHalfPercent(r.ShearParallelConcBreakOutStrengthX, 4.60235));
        EXPECT_TRUE(withinHalfPercent(r.GovernShearCapacityX, 4.60235));
        EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatioX, 0.81480));
        if (shearZ < 0) {
            EXPECT_TRUE(withinHalfPercent(r.ShearInteractionRatio(), 0.81480 + 0.08273));
        }
    }
}

TEST(GroupShear, EachAnchorsParallelBreakoutFacesItsOwnNearEdge) {
    // Two 3/4 in headed bolts, hef 8, at Z = -5.25 and +5.25 in a 21.5 x 21.5 x 24 in pedestal:
    // each 5.5 in from its near Z face and 16 in from the far one; 5 kips toward -X with 5
    // kips along Z either way. Each anchor's breakout parallel to the edge for the X shear is
    // twice its Vb toward its own near Z face (D.6.2.1(c)), whichever way the Z shear points:
    // ca1 5.5 (not limited: 1.5 x 5.5 = 8.25 < ca2 10.75), Vb = 581.1345 x 5.5^1.5 = 7.49585,
    // 2 Vb = 14.9917. Toward -X (ca1 10.75, 1.5 x 10.75 = 16.125 under ha 24: not limited) Vb =
    // 581.1345 x 10.75^1.5 = 20.4828, and X controls: each anchor takes the lesser, 14.9917.
    // Before, the anchor on the far side from the Z shear's face read 2 x 581.1345 x 16^1.5 =
    // 74.3852 and took 20.4828.
    for (const float shearZ : {-5.0f, 5.0f}) {
        SCOPED_TRACE(shearZ);
        BreakoutModel model(21.5f, 21.5f, 24);
        model.group().NumAnchorsZ = 2;
        model.anchor(1, 0, -5.25f, 8);
        model.anchor(2, 0, 5.25f, 8);
        model.combinations().Add(1, 0, -5, shearZ, 0, 0, "1.2D + 1.6L");
        model.compute();
        ASSERT_EQ(engineState().gShearBreakOutLoads->ControllingShearDirection, "X");
        for (long id = 1; id <= 2; ++id) {
            const cAnchorCapacity& a = *model.group().Item(id)->Capacity;
            EXPECT_TRUE(withinHalfPercent(a.ShearParallelConcBreakOutStrengthX, 14.9917)) << id;
            EXPECT_TRUE(withinHalfPercent(a.ShearConcBreakOutStrength, 14.9917)) << id;
            EXPECT_EQ(a.ParallelEdgeX.Direction, id == 1 ? "-Z" : "Z");
            EXPECT_FLOAT_EQ(a.ParallelEdgeX.Ca1, 5.5f);
        }
    }
}

TEST(GroupShear, ParallelStripsTakeTheirShareAsThePerpendicularOnesDo) {
    // Three 1/2 in headed studs as a user layout in a 96 x 48 x 18 in footing, not rigidly
    // connected: (-44, -8) hef 4, (-36, 4) hef 6, (-26, 14) hef 8, every le = min(hef, 8 da) = 4;
    // live load 2 kips toward -X and 1.5 toward +Z, wind 1.5 toward +X and 1 toward -Z.
    // Vb = 7 x (4 / 0.5)^0.2 x sqrt(0.5) x 63.245553 ca1^1.5 = 474.4943 ca1^1.5 lb. Each anchor
    // is a strip of its own; a strip carries its own third of the shear and that of the strips
    // between it and the edge (D.6.2.1(b), the front anchors with their share, the back ones with
    // the shear of those in front), and takes psi_ed,V = 1.0 parallel to an edge (D.6.2.1(c)).
    // Strengths over the share (Vcbg / share):
    //  X shear along the Z faces. Toward +Z: anchor 3 at 10 in, Avc = Avco = 450, Vb 15.005, 1/3:
    //  45.014; anchor 2 at 20, Avc = (12 + 30) x 18 = 756, Avco 1800, Vb 42.440, psi_h,V =
    //  sqrt(30 / 18) = 1.290994, 23.012, 2/3: 34.518; anchor 1 at 32, Avc = (4 + 48) x 18 = 936,
    //  Avco 4608, Vb 85.893, psi_h,V = sqrt(48 / 18) = 1.632993, the whole shear: 28.491.
    //  Toward -Z: anchor 1 at 16, (4 + 24) x 18 = 504 / 1152 x 30.368 x 1.154701 = 15.341, 1/3:
    //  46.024; anchor 2 at 28, 972 / 3528 x 70.302 x 1.527525 = 29.587, 2/3: 44.380; anchor 3 at
    //  38, 1422 / 6498 x 111.149 x 1.779513 = 43.284. The least, anchor 1's strip toward +Z with
    //  the whole shear: 2 x 28.491 x 0.70 = 39.887 in both combinations (before, the wind's
    //  toward -Z: 2 x 43.284 x 0.70 = 60.598).
    //  Z shear along the X faces. Toward -X: anchor 1 at 4 in, Avc = Avco = 72, Vb 3.796, 1/3:
    //  11.388; anchor 2 at 12, Avc = Avco = 648, Vb 19.724, 2/3: 29.587; anchor 3 at 22, (10 +
    //  33) x 18 = 774 / 2178 x 48.963 x 1.354006 = 23.560 for the whole shear. Toward +X every anchor stands 70 in.
    //  or more away, far stronger. The least, anchor 1's front strip with its third: 2 x 11.388 x
    //  0.70 = 15.943 in both (before, the wind's toward +X: 36.819).
    BreakoutModel model(96, 48, 18);
    model.group().PatternShape = cvShape::Other;
    const struct {
        float x, z, hef;
    } studs[] = {{-44, -8, 4}, {-36, 4, 6}, {-26, 14, 8}};
    std::int16_t id = 0;
    for (const auto& s : studs)
        model.group().Add(++id, s.x, s.z, 65, 51, 1, 13, "AWS D1.1", 0.196f,
                          cvInstallMethod::CastIn, 0, true, true, s.hef, 0.5f, 0.307f,
                          cvAnchorType::HeadedStud);
    model.combinations().Add(1, -6, -2, 1.5f, 0, 0, "1.2D + 1.6L");
    model.combinations().Add(2, 0, 1.5f, -1, 0, 0, "0.9D + 1.6W");
    model.compute();
    AnchorGroupShearRun shear(model.group());
    for (long k = 1; k <= 2; ++k) {
        SCOPED_TRACE(k);
        const cAnchorCapacity& r = model.result(k);
        EXPECT_TRUE(withinHalfPercent(r.ShearParallelConcBreakOutStrengthX, 39.887));
        EXPECT_TRUE(withinHalfPercent(r.ShearParallelConcBreakOutStrengthZ, 15.943));
        const clsShearBreakOutLoad& record = *engineState().gShearBreakOutLoads->Item(k);
        const clsStripResult& alongZFaces = shear.ParallelBreakoutStrip(record, ShearAxis::Z);
        EXPECT_EQ(alongZFaces.EdgeAnchorID, 1);
        EXPECT_EQ(alongZFaces.ShearDirection, "Z");
        EXPECT_FLOAT_EQ(alongZFaces.EffEdgeDistanceCa1, 32);
        const clsStripResult& alongXFaces = shear.ParallelBreakoutStrip(record, ShearAxis::X);
        EXPECT_EQ(alongXFaces.EdgeAnchorID, 1);
        EXPECT_EQ(alongXFaces.ShearDirection, "-X");
        EXPECT_FLOAT_EQ(alongXFaces.EffEdgeDistanceCa1, 4);
    }
    // The wind's Z ratio takes the parallel strength, now the lesser: 1 / 15.943 = 0.0627.
    EXPECT_TRUE(withinHalfPercent(model.result(2).ShearInteractionRatioZ, 1 / 15.943));
}

} // namespace
} // namespace grendolt::testing
