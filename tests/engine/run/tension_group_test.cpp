// Group tensile strengths through a design run: single headed bolts far from edges, near an edge
// and at a corner, headed studs with and without eccentricity and without tension, a bolt circle,
// a hooked bolt and a bonded group; the eccentricity factor and the breakout and bond records.

#include "tension_test_model.h"

#include "engine/model/breakout.h"

#include <cmath>
#include <string>
#include <vector>

using namespace grendolt;
using grendolt::testing::bondedProduct;
using grendolt::testing::castInAnchor;
using grendolt::testing::groupCapacity;
using grendolt::testing::postInstalledAnchor;
using grendolt::testing::RunModel;
using grendolt::testing::runTension;
using testsupport::withinHalfPercent;

// Hand values used below (f'c 4000 psi, sqrt(f'c) = 63.246, lambda 1):
//   Nb (hef 4, cast-in)  = 24 x 63.246 x 4^1.5 = 12143 lb  = 12.143 kips, ANco = 144
//   Nb (hef 3, cast-in)  = 24 x 63.246 x 3^1.5 = 7887 lb   = 7.887 kips,  ANco = 81
//   Nb (hef 12, headed)  = 16 x 63.246 x 12^(5/3) = 63648 lb = 63.648 kips, ANco = 1296
//   Nsa (3/4 in)         = 58 x 0.334 = 19.372 kips
//   Np (headed, Abrg 0.5) = 8 x 0.5 x 4000 = 16 kips

TEST(GroupTension, SingleHeadedBoltFarFromEdges) {
    RunModel model(cvShape::Rectangular, 100, 100);
    model.anchor(1, 0, 0);
    model.combination(1, -10);
    runTension(model);

    const cAnchorCapacity& gc = groupCapacity(model, 1);
    EXPECT_TRUE(withinHalfPercent(gc.TensileSteelStrength, 19.372));
    // ANc = ANco = 144, every psi 1.
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, 12.143));
    EXPECT_TRUE(withinHalfPercent(gc.TensilePullOutStrength, 16));
    // ca1 = 50 is not below 0.4 hef: no side-face blowout.
    EXPECT_EQ(gc.TensileConcSideFaceBlowoutStrength, 0);
    EXPECT_EQ(gc.Psi1, 1);

    // Design: steel 0.75 x 19.372 = 14.529, breakout 0.70 x 12.143 = 8.500, pullout 0.70 x 16 =
    // 11.2 (condition B): breakout governs.
    EXPECT_TRUE(withinHalfPercent(gc.GroupTensileSteelStrength, 14.529));
    EXPECT_TRUE(withinHalfPercent(gc.GroupTensileConcBreakoutStrength, 8.500));
    EXPECT_TRUE(withinHalfPercent(gc.GroupTensilePulloutStrength, 11.2));
    EXPECT_EQ(gc.GovernTensileConcStrength, "TENSILECONCBREAKOUT");
    EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 8.500));
    EXPECT_FLOAT_EQ(gc.GoverningPhiForTension, 0.7f);

    // The breakout record of the combination.
    const auto& records = *engineState().gTensionBreakOutLoads;
    ASSERT_EQ(records.Count(), 1);
    EXPECT_EQ(records.Item(1)->LoadCombID, 1);
    EXPECT_FLOAT_EQ(records.Item(1)->TensileGroupBreakOutArea, 144);
    EXPECT_FLOAT_EQ(records.Item(1)->TensileGroupBreakoutStrength, gc.TensileConcBreakOutStrength);
    EXPECT_FLOAT_EQ(records.Item(1)->PsiEccentricityFactorYecc, 1);
}

TEST(GroupTension, HeadedBoltNearAnEdge) {
    // 3 in from the -X face: ANc = (3 + 6) x 12 = 108, psi_ed,N = 0.7 + 0.3 x 3 / 6 = 0.85.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.anchor(1, -47, 0);
    model.combination(1, -10);
    runTension(model);

    const cAnchorCapacity& gc = groupCapacity(model, 1);
    // Ncb = 108 / 144 x 0.85 x 12.143 = 7.741.
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, 7.741));
    EXPECT_FLOAT_EQ(model.group().Item(1)->Psi2, 0.85f);
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 108);
}

TEST(GroupTension, DeepHeadedBoltAtACorner) {
    // hef 12 at 4 in from the -X face and 8 in from the -Z face: ca1 = 4, ca2 = 8.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.anchor(1, -46, -42, 12);
    model.combination(1, -10);
    runTension(model);

    const cAnchorCapacity& gc = groupCapacity(model, 1);
    // e = 18: ANc = (4 + 18) x (8 + 18) = 572; psi_ed,N = 0.7 + 0.3 x 4 / 18 = 0.7667;
    // Ncb = 572 / 1296 x 0.7667 x 63.648 = 21.537.
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, 21.537));
    // Nsb = 160 x 4 x sqrt(0.5) x 63.246 = 28622 lb, with the corner factor (1 + 8/4)/4 = 0.75:
    // 21.466 kips. One anchor keeps its corner factor.
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcSideFaceBlowoutStrength, 21.466));

    // Design: pullout 11.2, side-face 0.7 x 21.466 = 15.026, breakout 0.7 x 21.537 = 15.076.
    EXPECT_TRUE(withinHalfPercent(gc.GroupTensileSidefaceBlowoutStrength, 15.026));
    EXPECT_EQ(gc.GovernTensileConcStrength, "PULLOUT");
    EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 11.2));
}

TEST(GroupTension, SideFaceBlowoutOfAnchorsAlongAnEdge) {
    // Deep anchors 4 in from the -X face near the -Z corner (ca2 = 8), 4 apart.
    // Two along the edge in one column: s = 4, the distance between the outer anchors along the
    // edge (D.5.4.2), < 6 ca1 = 24, so Nsbg = (1 + 4/24) x 28.622 = 33.392 without the corner
    // factor. (A rule that took s from the spread of the group's columns read 0 here and kept
    // the single anchor's 21.466.)
    {
        RunModel model(cvShape::Rectangular, 100, 100);
        model.group().NumAnchorsX = 1;
        model.group().NumAnchorsZ = 2;
        model.anchor(1, -46, -42, 12);
        model.anchor(2, -46, -38, 12);
        model.combination(1, -20);
        runTension(model);
        EXPECT_TRUE(
            withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength, 33.392));
    }
    // A 2 x 2 grid: anchors 1 and 3 at the -X face blow out together as above, Nsbg = 33.392
    // against their own 20 of the 40 kips (ACI 318 RD.5.4.2); anchors 2 and 4, 8 in from the -X
    // face and 8 and 12 from the -Z face, are not close to an edge (0.4 hef = 4.8). The group's
    // strength is its tension at which the two reach theirs: 40 x 33.392 / 20 = 66.784. (Before,
    // the whole 40 kips stood against the two anchors' 33.392.)
    {
        RunModel model(cvShape::Rectangular, 100, 100);
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 2;
        model.anchor(1, -46, -42, 12);
        model.anchor(2, -42, -42, 12);
        model.anchor(3, -46, -38, 12);
        model.anchor(4, -42, -38, 12);
        model.combination(1, -40);
        runTension(model);
        EXPECT_TRUE(
            withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength, 66.784))
            << groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength;
    }
}

namespace {

// Headed studs as a user layout, numbered in the order given: futa 65 ksi, Ase pi da^2 / 4 (0.196
// in^2 of 1/2 in, 0.601 of 7/8 in), cast in, resisting tension and shear.
void studsAt(RunModel& model, const std::vector<std::pair<float, float>>& at, float hef,
             float diameter, float bearingArea) {
    model.group().PatternShape = cvShape::Other;
    model.group().NumAnchorsX = static_cast<std::int16_t>(at.size());
    model.group().NumAnchorsZ = 1;
    std::int16_t id = 0;
    for (const auto& [x, z] : at)
        model.group().Add(++id, x, z, 65, 51, 1, 9, "Stud",
                          static_cast<float>(0.785398 * diameter * diameter),
                          cvInstallMethod::CastIn, 0, true, true, hef, diameter, bearingArea,
                          cvAnchorType::HeadedStud);
}

} // namespace

TEST(GroupTension, SideFaceBlowoutTakesCa2AndSpacingFromTheAnchorsAtThatEdge) {
    // Five 7/8 in headed studs (Abrg 0.884 in^2), hef 12, f'c 8000, in a member 30 along X by 14
    // along Z: four at X = +-4, Z = +-4.492, 14 / 2 - 4.492 = 2.508 in from the Z faces and
    // 15 - 4 = 11 in from the X faces; the fifth at X = 9.25, Z = 0, 15 - 9.25 = 5.75 in from the
    // +X face and 7 from the Z faces. ca1 = 2.508 (a Z face), below 0.4 hef = 4.8.
    // The anchors at that edge stand 11 in from the X faces, not below 3 ca1 = 7.524: no corner
    // factor. Nsb = 160 x 2.508 x sqrt(0.884) x 1 x sqrt(8000) = 160 x 2.508 x 0.940213 x
    // 89.4427 = 33746 lb = 33.746 kips each (D.5.4.1). The fifth anchor's 5.75 to the +X face
    // is no ca2 of theirs: it would give (1 + 5.75 / 2.508) / 4 = 0.82317 and 27.779.
    // The group (D.5.4.2): the edge anchors are s = 4 - (-4) = 8 apart along each Z face,
    // < 6 ca1 = 15.048: Nsbg = (1 + 8 / 15.048) x 33.746 = 1.531632 x 33.746 = 51.686 of each
    // pair, against the pair's own 2 x 6 = 12 of the 30 kips (ACI 318 RD.5.4.2): the group's
    // strength is 30 x 51.686 / 12 = 129.215. Both Z faces look alike; the fifth anchor, 5.75 in
    // from the +X face, is not close to an edge (0.4 hef = 4.8).
    const std::vector<std::pair<float, float>> at = {
        {-4, -4.492f}, {4, -4.492f}, {-4, 4.492f}, {4, 4.492f}, {9.25f, 0}};
    auto sevenEighths = [](RunModel& model, const std::vector<std::pair<float, float>>& at) {
        model.geometry().Height = 30;
        model.main.Concrete()->CompressiveStrength = 8000;
        studsAt(model, at, 12, 0.875f, 0.884f);
    };
    RunModel model(cvShape::Rectangular, 30, 14);
    sevenEighths(model, at);
    model.combination(1, -30);
    runTension(model);

    EXPECT_NEAR(model.group().TensileMinEdgeDist(), 2.508, 1e-4);
    EXPECT_NEAR(model.group().TensilePerpendicularEdgeDistance(), 11, 1e-4);
    // Each anchor's own Nsb at its own distances: the four at the Z faces 33.746 each; the fifth,
    // 5.75 in from its nearest face, has none (D.5.4.1).
    for (long a = 1; a <= 4; ++a) {
        EXPECT_TRUE(withinHalfPercent(
            model.group().Item(a)->Capacity->TensileConcSideFaceBlowoutStrength, 33.746))
            << a << " " << model.group().Item(a)->Capacity->TensileConcSideFaceBlowoutStrength;
        EXPECT_EQ(model.group().Item(a)->C2CRatioForSideFaceBlowout(), 1) << a;
    }
    EXPECT_EQ(model.group().Item(5)->Capacity->TensileConcSideFaceBlowoutStrength, 0);
    EXPECT_TRUE(
        withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength, 129.215))
        << groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength;

    // Mirrored across X (the fifth anchor 5.75 from the -X face) and numbered the other way
    // round: the same strengths.
    std::vector<std::pair<float, float>> mirroredAt;
    for (auto k = at.rbegin(); k != at.rend(); ++k)
        mirroredAt.emplace_back(-k->first, k->second);
    RunModel mirrored(cvShape::Rectangular, 30, 14);
    sevenEighths(mirrored, mirroredAt);
    mirrored.combination(1, -30);
    runTension(mirrored);
    // The fifth anchor, now anchor 1, has none; the four at the Z faces their 33.746.
    EXPECT_EQ(mirrored.group().Item(1)->Capacity->TensileConcSideFaceBlowoutStrength, 0);
    for (long a = 2; a <= 5; ++a)
        EXPECT_TRUE(withinHalfPercent(
            mirrored.group().Item(a)->Capacity->TensileConcSideFaceBlowoutStrength, 33.746))
            << a;
    EXPECT_FLOAT_EQ(groupCapacity(mirrored, 1).TensileConcSideFaceBlowoutStrength,
                    groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength);

    // Without the fifth anchor the pairs keep their Nsbg = 51.686: the fifth anchor takes a part
    // of the tension but no side-face blowout of its own (an Nsb at its 5.75 in, 160 x 5.75 x
    // 0.940213 x 89.4427 = 77.368 kips, would count nowhere). The four carry 6 kips each of 24:
    // 24 x 51.686 / 12 = 103.372.
    RunModel edgeOnly(cvShape::Rectangular, 30, 14);
    sevenEighths(edgeOnly, {at.begin(), at.begin() + 4});
    edgeOnly.combination(1, -24);
    runTension(edgeOnly);
    EXPECT_TRUE(
        withinHalfPercent(groupCapacity(edgeOnly, 1).TensileConcSideFaceBlowoutStrength, 103.372))
        << groupCapacity(edgeOnly, 1).TensileConcSideFaceBlowoutStrength;
}

TEST(GroupTension, SideFaceBlowoutOfARowTakesTheSpreadOfItsOuterAnchors) {
    // A row of studs along X, 6 ca1 apart or less at their neighbours (D.5.4.2): Nsbg = (1 + s /
    // 6 ca1) Nsb with s the distance between the outer anchors, whether or not s itself reaches
    // 6 ca1, Nsb without the corner factor. Before, s was set against 6 ca1, and where it reached
    // it the whole row stood against one anchor's Nsb.
    struct Case {
        const char* what;
        float width, length, fc, hef, diameter, bearing, edge; // edge: c to the -Z face
        std::vector<float> xs;
        float expected;
    };
    const Case cases[] = {
        // Footing 96 x 48, f'c 4000; three 1/2 in studs (Abrg 0.59) 5.25 apart, hef 9.5, 1.75 in
        // from the -Z face, 42.75 from the X faces (no corner factor, not below 3 x 1.75).
        // Nsb = 160 x 1.75 x sqrt(0.59) x sqrt(4000) = 280 x 0.768115 x 63.2456 = 13602 lb;
        // spacing 5.25 < 6 x 1.75 = 10.5, s = 10.5: Nsbg = (1 + 10.5 / 10.5) x 13.602 = 27.205
        // (before: 13.602, one stud's).
        {"three studs at 1.75",
         96,
         48,
         4000,
         9.5f,
         0.5f,
         0.59f,
         1.75f,
         {-5.25f, 0, 5.25f},
         27.205f},
        // The same 1.76 in from the face: Nsb = 160 x 1.76 x 0.768115 x 63.2456 = 13680 lb,
        // Nsbg = (1 + 10.5 / 10.56) x 13.680 = 27.282, as before.
        {"three studs at 1.76",
         96,
         48,
         4000,
         9.5f,
         0.5f,
         0.59f,
         1.76f,
         {-5.25f, 0, 5.25f},
         27.282f},
        // Member 60 x 30, f'c 8000; four 7/8 in studs (Abrg 0.884) 6 apart, hef 12, 3 in from the
        // -Z face, the first 7.125 in from the -X face. Nsb = 160 x 3 x sqrt(0.884) x sqrt(8000) =
        // 480 x 0.940213 x 89.4427 = 40366 lb; one stud's corner factor (1 + 7.125 / 3) / 4 =
        // 0.84375 gives 34.059. s = 18 = 6 x 3: Nsbg = (1 + 18 / 18) x 40.366 = 80.732, below the
        // four alone, 4 x 34.059 (before: 34.059).
        {"four studs at 3",
         60,
         30,
         8000,
         12,
         0.875f,
         0.884f,
         3,
         {-22.875f, -16.875f, -10.875f, -4.875f},
         80.732f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RunModel model(cvShape::Rectangular, k.width, k.length);
        model.geometry().Height = 24;
        model.main.Concrete()->CompressiveStrength = k.fc;
        std::vector<std::pair<float, float>> at;
        for (const float x : k.xs)
            at.emplace_back(x, -k.length / 2 + k.edge);
        studsAt(model, at, k.hef, k.diameter, k.bearing);
        model.combination(1, -16);
        runTension(model);
        const cAnchorCapacity& gc = groupCapacity(model, 1);
        EXPECT_TRUE(withinHalfPercent(gc.TensileConcSideFaceBlowoutStrength, k.expected))
            << gc.TensileConcSideFaceBlowoutStrength;
    }

    // The three studs at 1.75 in under 16 kips: phi 0.70 (condition B), side-face blowout
    // 0.70 x 27.205 = 19.044; the breakout, ANc = (10.5 + 2 x 14.25) x (1.75 + 14.25) = 624, ANco
    // = 9 x 9.5^2 = 812.25, psi ed,N = 0.7 + 0.3 x 1.75 / 14.25 = 0.73684, Nb = 24 x 63.2456 x
    // 9.5^1.5 = 44.445 kips: Ncbg = 624 / 812.25 x 0.73684 x 44.445 = 25.159, 0.70 x 25.159 =
    // 17.611, governs (before, side-face blowout did, 0.70 x 13.602 = 9.521: 16 / 9.521 = 1.68).
    RunModel model(cvShape::Rectangular, 96, 48);
    model.geometry().Height = 24;
    studsAt(model, {{-5.25f, -22.25f}, {0, -22.25f}, {5.25f, -22.25f}}, 9.5f, 0.5f, 0.59f);
    model.combination(1, -16);
    runTension(model);
    const cAnchorCapacity& gc = groupCapacity(model, 1);
    // What the report prints of it: the three at the -Z face, anchors 1 and 3 the outer ones.
    EXPECT_EQ(gc.SideFace.Edge, SideFaceEdge::MinusZ);
    EXPECT_EQ(gc.SideFace.Anchors, 3);
    EXPECT_EQ(gc.SideFace.FirstAnchor, 1);
    EXPECT_EQ(gc.SideFace.LastAnchor, 3);
    EXPECT_NEAR(gc.SideFace.EdgeDistance, 1.75, 1e-4);
    EXPECT_NEAR(gc.SideFace.Spacing, 10.5, 1e-4);
    EXPECT_NEAR(gc.SideFace.PerpendicularEdgeDistance, 42.75, 1e-4);
    EXPECT_EQ(gc.SideFace.CornerFactor, 1);
    EXPECT_TRUE(withinHalfPercent(gc.SideFace.BasicStrength, 13.602));
    EXPECT_FALSE(gc.SideFace.PartOfTheTension);
    EXPECT_TRUE(withinHalfPercent(gc.GroupTensileSidefaceBlowoutStrength, 19.044));
    EXPECT_EQ(gc.GovernTensileConcStrength, "TENSILECONCBREAKOUT");
    EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 17.611)) << gc.GovernTensileCapacity;
}

TEST(GroupTension, SideFaceBlowoutOfAnchorsSixCa1ApartStandsAnchorByAnchor) {
    // Five 7/8 in studs (Abrg 0.884), hef 12, f'c 8000, in a member 40 along X by 14 along Z: four
    // at X = +-8, Z = +-4.492, 2.508 in from the Z faces and 12 from the X faces, the fifth at
    // (14.25, 0), 5.75 in from the +X face, not close to an edge (0.4 hef = 4.8). Nsb = 160 x
    // 2.508 x 0.940213 x 89.4427 = 33.746 kips each, no corner factor (12 not below 3 x 2.508).
    // Along each Z face the two are 16 apart, not below 6 x 2.508 = 15.048: each stands alone
    // (D.5.4.1) with its 30 / 5 = 6 kips, 6 / (0.70 x 33.746) = 0.254; the group's strength is
    // its tension at which they reach theirs, 30 x 33.746 / 6 = 168.73 (before, 33.746 against
    // the whole 30 kips: 1.270).
    RunModel model(cvShape::Rectangular, 40, 14);
    model.geometry().Height = 30;
    model.main.Concrete()->CompressiveStrength = 8000;
    studsAt(model, {{-8, -4.492f}, {8, -4.492f}, {-8, 4.492f}, {8, 4.492f}, {14.25f, 0}}, 12,
            0.875f, 0.884f);
    model.combination(1, -30);
    runTension(model);
    const cAnchorCapacity& gc = groupCapacity(model, 1);
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcSideFaceBlowoutStrength, 168.73))
        << gc.TensileConcSideFaceBlowoutStrength;
    EXPECT_TRUE(withinHalfPercent(gc.GroupTensileSidefaceBlowoutStrength, 0.70 * 168.73));
    // The first at the -Z face stands for them: its 6 kips of the 30.
    EXPECT_EQ(gc.SideFace.Edge, SideFaceEdge::MinusZ);
    EXPECT_EQ(gc.SideFace.Anchors, 1);
    EXPECT_EQ(gc.SideFace.FirstAnchor, 1);
    EXPECT_EQ(gc.SideFace.Spacing, 0);
    EXPECT_TRUE(gc.SideFace.PartOfTheTension);
    EXPECT_NEAR(gc.SideFace.Load, 6, 1e-4);
    EXPECT_NEAR(gc.SideFace.GroupLoad, 30, 1e-4);
}

TEST(GroupTension, SideFaceBlowoutInAnOctagonalColumnNeverPassesTheAnchorsAlone) {
    // An octagonal column 18.25 across flats, f'c 5000, uncracked; 7/8 in headed bolts (Abrg
    // 1.188), hef 9.75, on a ring of radius 7.375: each 9.125 - 7.375 = 1.75 in from the edge,
    // below 0.4 hef = 3.9. Nsb = 160 x 1.75 x sqrt(1.188) x sqrt(5000) = 280 x 1.089954 x
    // 70.7107 = 21.580 kips without the corner factor. Square to c, along the tangent of the
    // circle the flats touch, the edge stands ca2 = sqrt(1.75 x (18.25 - 1.75)) = 5.374 away
    // either way, not under 3c = 5.25: no corner factor, 21.580 of each anchor standing alone
    // (it took ca2 = 1.75, the corner factor (1 + 1) / 4 = 0.5 and 10.790). 6 ca1 = 10.5.
    struct Case {
        const char* what;
        std::vector<double> degrees;
        float expected;
    };
    const Case cases[] = {
        // 120 degrees apart, 2 x 7.375 x sin 60 = 12.774 in: each alone, 3 x 21.580 = 64.740
        // (before: one anchor's).
        {"three alone", {45, 165, 285}, 64.740f},
        // Two of them: 2 x 21.580 = 43.160 (before: the group formula with the spread along Z,
        // (1 + 3.306 / 10.5) x 21.580 = 28.375).
        {"two alone", {45, 165}, 43.160f},
        // 30 degrees apart, 2 x 7.375 x sin 15 = 3.8175 in: together, (1 + 3.8175 / 10.5) x
        // 21.580 = 29.426, under the two alone, 43.160 (before: 25.503 with the spread along
        // Z, 1.909).
        {"two together", {45, 75}, 29.426f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        RunModel model(cvShape::Octagonal, 18.25f, 18.25f);
        model.main.Concrete()->CompressiveStrength = 5000;
        model.group().IsConcreteUncracked = true;
        model.group().PatternShape = cvShape::Other;
        model.group().NumAnchorsX = static_cast<std::int16_t>(k.degrees.size());
        model.group().NumAnchorsZ = 1;
        std::int16_t id = 0;
        for (const double degrees : k.degrees) {
            const double angle = degrees * 3.14159265358979 / 180;
            model.group().Add(++id, static_cast<float>(7.375 * std::cos(angle)),
                              static_cast<float>(7.375 * std::sin(angle)), 75, 55, 1, 9,
                              "F1554 Gr. 55", 0.462f, cvInstallMethod::CastIn, 0, true, true, 9.75f,
                              0.875f, 1.188f, cvAnchorType::HeadedBolt);
        }
        model.combination(1, -20);
        runTension(model);
        EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength,
                                      k.expected))
            << groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength;
    }
}

TEST(GroupTension, SideFaceBlowoutOfARoundMemberTakesCa2SquareToC) {
    // 3/4 in headed bolts (Abrg 0.5), hef 6, at (-8, 6) and (8, 6) in a round pedestal 24 across,
    // and in an octagonal one 24 across flats (the circle its faces touch the same): c = 12 -
    // sqrt(8^2 + 6^2) = 2, below 0.4 hef = 2.4. Square to c, along the circle's tangent, the
    // edge stands sqrt(12^2 - 10^2) = sqrt(2 x (24 - 2)) = 6.633 away either way, not under 3c =
    // 6: no corner factor (it took ca2 = 2.00, none of the member's distances, and halved Nsb).
    // Nsb = 160 x 2 x sqrt(0.5) x sqrt(4000) / 1000 = 14.311 kips each; 16 apart, not under 6c =
    // 12, each stands alone, its 0.8 kips of the 1.6: the group's 14.311 x 1.6 / 0.8 = 28.622.
    for (const cvShape member : {cvShape::Circular, cvShape::Octagonal}) {
        SCOPED_TRACE(member == cvShape::Circular ? "round" : "octagonal");
        RunModel model(member, 24, 24);
        model.group().PatternShape = cvShape::Other;
        model.group().NumAnchorsX = 2;
        model.anchor(1, -8, 6, 6);
        model.anchor(2, 8, 6, 6);
        model.combination(1, -1.6f);
        runTension(model);
        for (std::int16_t id : {1, 2}) {
            const cAnchor& a = *model.group().Item(id);
            EXPECT_TRUE(withinHalfPercent(a.SideFaceEdgeDistance(), 2)) << id;
            EXPECT_TRUE(withinHalfPercent(a.SideFacePerpendicularEdgeDistance(), 6.633)) << id;
            EXPECT_EQ(a.C2CRatioForSideFaceBlowout(), 1) << id;
            EXPECT_TRUE(withinHalfPercent(a.Capacity->TensileConcSideFaceBlowoutStrength, 14.311))
                << id;
        }
        const SideFaceBlowoutCheck& check = groupCapacity(model, 1).SideFace;
        EXPECT_EQ(check.Edge, SideFaceEdge::Round);
        EXPECT_TRUE(withinHalfPercent(check.EdgeDistance, 2));
        EXPECT_TRUE(withinHalfPercent(check.PerpendicularEdgeDistance, 6.633));
        EXPECT_EQ(check.CornerFactor, 1);
        EXPECT_TRUE(withinHalfPercent(check.Strength, 14.311));
        EXPECT_TRUE(
            withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength, 28.622));
    }
    // Four of them on a 20 in circle in the octagon: c = 12 - 10 = 2 to the circle its flats
    // touch, as each anchor's own lines take it (the group's read 12.36 - 10 = 2.36, to the
    // circle of the octagon's area, which passes the flats), ca2 = 6.633 as above: 14.311 each,
    // 2 x 10 x sin 45 = 14.142 apart, not under 12: alone, the group's 4 x 14.311 = 57.244.
    RunModel model(cvShape::Octagonal, 24, 24);
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = model.group().NumAnchorsZ = 4;
    model.geometry().BoltCircleDiameter = 20;
    model.anchor(1, 10, 0, 6);
    model.anchor(2, 0, 10, 6);
    model.anchor(3, -10, 0, 6);
    model.anchor(4, 0, -10, 6);
    model.combination(1, -1.6f);
    runTension(model);
    const SideFaceBlowoutCheck& check = groupCapacity(model, 1).SideFace;
    EXPECT_TRUE(withinHalfPercent(check.EdgeDistance, 2));
    EXPECT_TRUE(withinHalfPercent(check.PerpendicularEdgeDistance, 6.633));
    EXPECT_TRUE(withinHalfPercent(check.Strength, 14.311));
    EXPECT_TRUE(
        withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength, 57.244));
}

TEST(GroupTension, SideFaceBlowoutOfARingOfBoltsCloseTogether) {
    // Twelve 1 in headed bolts (Abrg 1.5) on a 24 in circle in a round pier of 32 in, hef 18,
    // f'c 4000: ca1 = 16 - 12 = 4 in, 0.4 hef = 7.2. Neighbours 2 x 12 x sin 15 = 6.212 in apart,
    // below 6 x 4 = 24, all round: the ring blows out as one group, s the distance between the
    // two farthest apart, 24 in (no more than along the edge). Nsb = 160 x 4 x sqrt(1.5) x
    // 63.2456 = 49.574 kips without the corner factor: Nsbg = (1 + 24 / 24) x 49.574 = 99.149,
    // below the twelve alone with the corner factor of ca2 = sqrt(16^2 - 12^2) = 10.583, 12 x
    // (1 + 10.583 / 4) / 4 x 49.574 = 12 x 45.184. (Before: 45.184, one bolt's, against the
    // whole group's tension.)
    RunModel model(cvShape::Circular, 32, 32);
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = 12;
    model.group().NumAnchorsZ = 12;
    model.geometry().BoltCircleDiameter = 24;
    for (std::int16_t id = 1; id <= 12; ++id) {
        const double angle = (id - 1) * 3.14159265358979 / 6;
        model.group().Add(id, static_cast<float>(12 * std::cos(angle)),
                          static_cast<float>(12 * std::sin(angle)), 58, 36, 1, 8, "F1554", 0.606f,
                          cvInstallMethod::CastIn, 0, true, true, 18, 1, 1.5f,
                          cvAnchorType::HeadedBolt);
    }
    model.combination(1, -120);
    runTension(model);
    EXPECT_TRUE(withinHalfPercent(
        model.group().Item(1)->Capacity->TensileConcSideFaceBlowoutStrength, 45.184));
    EXPECT_TRUE(
        withinHalfPercent(groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength, 99.149))
        << groupCapacity(model, 1).TensileConcSideFaceBlowoutStrength;
}

TEST(GroupTension, FourHeadedStuds) {
    // Studs at (+-3, +-3), hef 4, far from edges.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    castInAnchor(model, 1, -3, -3, 4, cvAnchorType::HeadedStud);
    castInAnchor(model, 2, 3, -3, 4, cvAnchorType::HeadedStud);
    castInAnchor(model, 3, -3, 3, 4, cvAnchorType::HeadedStud);
    castInAnchor(model, 4, 3, 3, 4, cvAnchorType::HeadedStud);
    model.combination(1, -40);
    // MomentZ 5 kip-ft: 12 x 5 x 3 / (4 x 9) = 5 kips, -15 at X = -3 and -5 at X = 3; the
    // resultant sits at (2 x -3 x -15 + 2 x 3 x -5) / -40 = -1.5: ex = 1.5.
    model.combination(2, -40, 0, 5);
    model.combination(3, 40); // compression: no anchor in tension
    runTension(model);

    // ANc = (6 + 6 + 6)^2 = 324 = 2.25 ANco: Ncbg = 2.25 x 12.143 = 27.322.
    const cAnchorCapacity& centred = groupCapacity(model, 1);
    EXPECT_TRUE(withinHalfPercent(centred.TensileSteelStrength, 4 * 19.372));
    EXPECT_TRUE(withinHalfPercent(centred.TensilePullOutStrength, 4 * 16));
    EXPECT_TRUE(withinHalfPercent(centred.TensileConcBreakOutStrength, 27.322));
    EXPECT_EQ(centred.Psi1, 1);

    // psi_ec,N = 1 / (1 + 2 x 1.5 / (3 x 4)) = 0.8: Ncbg = 0.8 x 27.322 = 21.858.
    const cAnchorCapacity& eccentric = groupCapacity(model, 2);
    EXPECT_FLOAT_EQ(eccentric.TensionEccentricityX, 1.5f);
    EXPECT_FLOAT_EQ(eccentric.Psi1, 0.8f);
    EXPECT_TRUE(withinHalfPercent(eccentric.TensileConcBreakOutStrength, 21.858));
    EXPECT_FLOAT_EQ(engineState().gTensionBreakOutLoads->Item(2)->PsiEccentricityFactorYecc, 0.8f);

    // No anchor in tension: the anchors resisting tension (all four), and their breakout.
    const cAnchorCapacity& none = groupCapacity(model, 3);
    EXPECT_TRUE(withinHalfPercent(none.TensileSteelStrength, 4 * 19.372));
    EXPECT_TRUE(withinHalfPercent(none.TensilePullOutStrength, 4 * 16));
    EXPECT_TRUE(withinHalfPercent(none.TensileConcBreakOutStrength, 27.322));
    EXPECT_EQ(none.TensileConcSideFaceBlowoutStrength, 0);
}

TEST(GroupTension, BoltCircleAreaCountsOnlyTheAnchorsInTension) {
    // Four anchors on a circle of radius 6 in a circular member of diameter 24, hef 3; anchors 2
    // and 4 take no tension. The segments of all four anchors give 4 x 111.506 = 446.03, capped
    // by the union of their squares of side 9, 288 (neighbours share 9); the squares of the two
    // anchors in tension about (6, 0) and (-6, 0) do not meet, so the combination's ANc is 2 x
    // 81 = 162, and Ncbg = 162 / 81 x 7.887 = 15.774.
    RunModel model(cvShape::Circular, 24, 24);
    model.group().PatternShape = cvShape::Circular;
    model.group().NumAnchorsX = 4;
    model.group().NumAnchorsZ = 4;
    model.geometry().BoltCircleDiameter = 12;
    model.anchor(1, 6, 0, 3);
    model.anchor(2, 0, 6, 3, false);
    model.anchor(3, -6, 0, 3);
    model.anchor(4, 0, -6, 3, false);
    model.combination(1, -20);
    runTension(model);

    EXPECT_TRUE(withinHalfPercent(model.fields().TensionGroupArea, 288));
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 162);
    const cAnchorCapacity& gc = groupCapacity(model, 1);
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, 15.774));
    EXPECT_TRUE(withinHalfPercent(gc.TensilePullOutStrength, 2 * 16));
    EXPECT_TRUE(withinHalfPercent(gc.TensileSteelStrength, 2 * 19.372));
}

TEST(GroupTension, BondedBoltCircleAreasNeverExceedTheAnchorsSquares) {
    // Four bonded anchors on a circle of radius 9 at (9, 0), (0, 9), (-9, 0), (0, -9), hef 6, in
    // square footings of 24, 48 and 96 in. Bond: ccr,Na = 5 (bondedProduct), squares of side 10
    // (ANao 100); neighbouring ones share [4, 5]^2 = 1. Combination 1 (axial -20) puts all four
    // in tension; combination 2 (moments of 10 kip-ft about X and Z) anchors 3 and 4, the ones
    // on the far side of each moment.
    // 48 and 96: hef stays 6 (every edge 15 in or more away, >= 1.5 hef = 9), breakout squares of
    // side 18 (ANco 324), neighbours sharing [0, 9]^2 = 81, none cut. Sectors: chord
    // 2 x 9 x sin 45 = 12.728 <= 3 hef, ri = 9 - 9 = 0, (D/2)^2 pi / 4 = 452.39 or 1809.56 per
    // anchor, capped at 4 ANco = 1296; the squares give 4 x 324 - 4 x 81 = 972, anchors 3 and 4
    // 2 x 324 - 81 = 567 (was 2 ANco = 648). Bond sectors: 10 < chord, ri = 9 - 5 = 4,
    // 10 x (D/2 - 4) = 200 or 440 per anchor, capped at 4 ANao = 400; the squares give
    // 4 x 100 - 4 = 396, two 2 x 100 - 1 = 199 (was 200).
    // 24: the edges 12 - 9 = 3 and sqrt(12^2 - 9^2) = 7.937 in away are all below 1.5 hef, so
    // hef' = 7.937 / 1.5 = 5.2915 (D.5.2.3), squares of half side 7.937: each cut at the face to
    // 10.937 x 15.875 = 173.62, neighbours sharing 6.874^2 = 47.26, all four 694.49 - 189.03 =
    // 505.45. The sectors, ri = 9 - 7.937 = 1.063: 113.097 - (1.063 / 2)(2 x 1.063 x sin 45) =
    // 112.299 per anchor, 449.19 in all, are smaller and stand; anchors 3 and 4: 2 x 173.62 -
    // 47.26 = 299.98 (was 449.19). Bond squares cut to 8 x 10 = 80: 4 x 80 - 4 = 316 (sectors
    // 4 x 10 x (12 - 4) = 320), two 2 x 80 - 1 = 159 (was 2 ANao = 200).
    // Each union is also the sum, over x steps of 0.0003 in, of the covered chord lengths.
    struct Case {
        float size;
        float breakoutAll, bondAll; // combination 1, and the areas of pryout
        float breakoutTwo, bondTwo; // combination 2
    };
    const Case cases[] = {
        {24, 449.19f, 316, 299.98f, 159},
        {48, 972, 396, 567, 199},
        {96, 972, 396, 567, 199},
    };
    for (const Case& c : cases) {
        RunModel model(cvShape::Rectangular, c.size, c.size);
        bondedProduct(model);
        model.group().PatternShape = cvShape::Circular;
        model.group().NumAnchorsX = 4;
        model.group().NumAnchorsZ = 4;
        model.geometry().BoltCircleDiameter = 18;
        model.group().setPostInstallCategory(1);
        model.main.StrengthReductionFactors()->SpecificAnchorType =
            cvAnchorType::PostInstalledBonded;
        postInstalledAnchor(model, 1, 9, 0, 6, cvAnchorType::PostInstalledBonded);
        postInstalledAnchor(model, 2, 0, 9, 6, cvAnchorType::PostInstalledBonded);
        postInstalledAnchor(model, 3, -9, 0, 6, cvAnchorType::PostInstalledBonded);
        postInstalledAnchor(model, 4, 0, -9, 6, cvAnchorType::PostInstalledBonded);
        model.combination(1, -20);
        model.combination(2, 0, 10, 10);
        runTension(model);

        const AnchorGroupRunFields& f = model.fields();
        SCOPED_TRACE(c.size);
        EXPECT_TRUE(withinHalfPercent(f.TensionGroupAreaAllAnchors, c.breakoutAll));
        EXPECT_TRUE(withinHalfPercent(f.PryoutBondArea, c.bondAll));
        EXPECT_TRUE(withinHalfPercent(f.CombTensionGroupArea[1], c.breakoutAll));
        EXPECT_TRUE(withinHalfPercent(f.CombBondGroupArea[1], c.bondAll));
        EXPECT_TRUE(!model.inTension(2, 1) && !model.inTension(2, 2) && model.inTension(2, 3) &&
                    model.inTension(2, 4));
        EXPECT_TRUE(withinHalfPercent(f.CombTensionGroupArea[2], c.breakoutTwo));
        EXPECT_TRUE(withinHalfPercent(f.CombBondGroupArea[2], c.bondTwo));
    }
}

TEST(GroupTension, HookedBolt) {
    // eh = 3 in (within 3 da and 4.5 da): Np = 0.9 x 4000 x 3 x 0.75 = 8100 lb = 8.1 kips.
    RunModel model(cvShape::Rectangular, 100, 100);
    castInAnchor(model, 1, 0, 0, 4, cvAnchorType::HookedBolt, true, 3);
    model.combination(1, -5);
    runTension(model);

    const cAnchorCapacity& gc = groupCapacity(model, 1);
    EXPECT_TRUE(withinHalfPercent(gc.TensilePullOutStrength, 8.1));
    EXPECT_EQ(gc.TensileConcSideFaceBlowoutStrength, 0);
    // Design pullout 0.7 x 8.1 = 5.67 below breakout 8.500 and steel 14.529.
    EXPECT_EQ(gc.GovernTensileConcStrength, "PULLOUT");
    EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 5.67));
    EXPECT_FLOAT_EQ(gc.GoverningPhiForTension, 0.7f);
}

TEST(GroupTension, BondedGroup) {
    // Two adhesive anchors of 1/2 in, hef 6, 4 apart along X, far from edges (2008).
    RunModel model(cvShape::Rectangular, 100, 100);
    bondedProduct(model);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 1;
    model.group().setPostInstallCategory(1);
    model.main.StrengthReductionFactors()->SpecificAnchorType = cvAnchorType::PostInstalledBonded;
    postInstalledAnchor(model, 1, -2, 0, 6, cvAnchorType::PostInstalledBonded);
    postInstalledAnchor(model, 2, 2, 0, 6, cvAnchorType::PostInstalledBonded);
    model.combination(1, -10);
    model.combination(2, 0);
    runTension(model);

    const cAnchorCapacity& gc = groupCapacity(model, 1);
    // ccr,Na = 5: ANa = 2 x (5 + 2) x 10 = 140, ANao = 100; Nba = 0.8 x pi x 0.5 x 6 = 7.540.
    // tau_k,max = 17 sqrt(4000 x 6) / (pi 0.5) = 1676.6 psi: psi_g,Na0 = sqrt(2) - (sqrt(2) - 1)
    // (800 / 1676.6)^1.5 = 1.27769, psi_g,Na = 1.27769 + sqrt(4 / 10)(1 - 1.27769) = 1.10206
    // (s = 4 between the two columns). Nag = 140 / 100 x 1.10206 x 7.540 = 11.633.
    EXPECT_FLOAT_EQ(model.fields().CombBondGroupArea[1], 140);
    EXPECT_TRUE(withinHalfPercent(model.fields().CombBondGroup[1].factor, 1.10206));
    EXPECT_TRUE(withinHalfPercent(gc.TensilePullOutStrength, 11.633));
    // The pryout's bond, and a combination without tension, take the psi_g,Na of the two anchors
    // resisting tension: the same 1.10206 from n = 2 and s = 4, never the 1 of no anchor.
    const BondGroupFactor pryout = model.group().PryoutBondGroupFactor();
    EXPECT_EQ(pryout.anchors, 2);
    EXPECT_TRUE(withinHalfPercent(pryout.base, 1.27769));
    EXPECT_FLOAT_EQ(pryout.spacing, 4);
    EXPECT_TRUE(withinHalfPercent(pryout.factor, 1.10206));
    const BondGroupFactor second = model.group().BondGroupOfCombination(2);
    EXPECT_EQ(second.anchors, 2);
    EXPECT_TRUE(withinHalfPercent(second.factor, 1.10206));
    EXPECT_TRUE(withinHalfPercent(second.base, 1.27769));
    EXPECT_FLOAT_EQ(second.spacing, 4);
    // Breakout with kc 17: Nb = 17 x 63.246 x 6^1.5 = 15.802 kips; ANc = 2 x (9 + 2) x 18 = 396,
    // ANco = 324: Ncbg = 1.2222 x 15.802 = 19.313.
    EXPECT_TRUE(withinHalfPercent(gc.TensileConcBreakOutStrength, 19.313));
    EXPECT_EQ(gc.TensileConcSideFaceBlowoutStrength, 0);
    // Steel 2 x 58 x 0.142 = 16.472.
    EXPECT_TRUE(withinHalfPercent(gc.TensileSteelStrength, 16.472));

    // Design: bond phi 0.55 x 0.45 = 0.2475 gives 2.879; breakout 0.65 x 19.313 = 12.553.
    EXPECT_TRUE(withinHalfPercent(gc.PhiTensileConcretePullout, 0.2475));
    EXPECT_EQ(gc.GovernTensileConcStrength, "PULLOUT");
    EXPECT_TRUE(withinHalfPercent(gc.GovernTensileCapacity, 2.879));

    // The bond record, and the product's group bond area.
    const auto& bond = *engineState().gTensionBondStrengthLoads;
    ASSERT_EQ(bond.Count(), 2);
    EXPECT_FLOAT_EQ(bond.Item(1)->TensileGroupBreakOutArea, 140);
    EXPECT_FLOAT_EQ(bond.Item(1)->TensileGroupBreakoutStrength, gc.TensilePullOutStrength);
    EXPECT_FLOAT_EQ(model.main.PostInstalledAnchorProperties()->TensionGroupBondStrengthArea, 140);
}

namespace {

// 1/2 in adhesive anchors of a sample product (tau cr 0.75 ksi, tau uncr 1.65 ksi, kc 17, cac 2
// hef) at the points given with their embedments, in a 48 x 48 x 24 in footing of f'c 5000,
// cracked, category 1; runSampleAdhesive runs them under one combination of 1.6 x 3 = 4.8 kips
// of tension.
struct BondedAnchor {
    float x, z, hef;
};
void sampleAdhesive(RunModel& model, const std::vector<BondedAnchor>& anchors) {
    model.geometry().setWidth(48);
    model.geometry().setLength(48);
    model.geometry().Height = 24;
    model.main.Concrete()->CompressiveStrength = 5000;
    auto& product = bondedProduct(model);
    product.PullOutStrength = 0.75f;
    product.UncrackedBondStrength = 1.65f;
    model.group().PatternShape = cvShape::Other;
    model.group().NumAnchorsX = static_cast<std::int16_t>(anchors.size());
    model.group().NumAnchorsZ = 1;
    model.group().setPostInstallCategory(1);
    model.main.StrengthReductionFactors()->SpecificAnchorType = cvAnchorType::PostInstalledBonded;
    std::int16_t id = 0;
    for (const BondedAnchor& a : anchors)
        postInstalledAnchor(model, ++id, a.x, a.z, a.hef, cvAnchorType::PostInstalledBonded);
}
void runSampleAdhesive(RunModel& model, const std::vector<BondedAnchor>& anchors) {
    sampleAdhesive(model, anchors);
    model.combination(1, -4.8f);
    runTension(model);
}

} // namespace

TEST(GroupTension, BondedSpacingIsTheAnchorsOwnAndMovesWithThem) {
    // Three anchors at (-4, 2), (4, 2) and (0, -5), hef 6, and the same with anchor 1 at Z
    // 2.005 (D.5.5.1 with psi g,Na):
    //   scr,Na = 20 x 0.5 x sqrt(1650 / 1450) = 10.667, ccr,Na = 5.334, ANao = 113.79;
    //   ANa: the squares of anchors 1 and 2 (8 + 10.667) x 10.667 = 199.12, anchor 3's 113.79,
    //   less its overlap with them 10.667 x (0.334 + 3.334) = 39.11: 273.80 (273.84 moved);
    //   Nao = 0.75 x 3.14159 x 0.5 x 6 = 7.0686;
    //   tau k,max = 17 sqrt(5000 x 6) / (pi 0.5) = 1874.5 psi, psi g,Na0 = sqrt 3 - (sqrt 3 - 1)
    //   (750 / 1874.5)^1.5 = 1.5468;
    //   s: 1 to 2 is 8.000 apart, 1 and 2 to 3 sqrt(4^2 + 7^2) = 8.062; the longest step of the
    //   chain joining them, 8.062, whichever way anchor 1 moves (8.062 and 8.067 from it moved);
    //   psi g,Na = 1.5468 + sqrt(8.062 / 10.667)(1 - 1.5468) = 1.0714;
    //   Nag = 273.80 / 113.79 x 1.0714 x 7.0686 = 18.223 (18.225 moved); phi 0.55 x 0.45 =
    //   0.2475: 4.510, ratio 4.8 / 4.510 = 1.064, No Good either way.
    // Before, s was the larger of the rows' least spacings: 7 (the Z rows 2 and -5), then 4 (the
    // X strips at -4 and 0) once anchor 1 left its row: Nag 18.774, ratio 1.033, and 20.616,
    // ratio 0.941, OK.
    for (const float z1 : {2.0f, 2.005f}) {
        SCOPED_TRACE(z1 == 2 ? "as typed" : "anchor 1 at Z 2.005");
        RunModel model(cvShape::Rectangular, 48, 48);
        runSampleAdhesive(model, {{-4, z1, 6}, {4, 2, 6}, {0, -5, 6}});
        const BondGroupFactor f = model.fields().CombBondGroup[1];
        EXPECT_EQ(f.anchors, 3);
        EXPECT_NEAR(f.spacing, 8.062, 0.0005);
        EXPECT_NEAR(f.factor, 1.0714, 0.0001);
        const cAnchorCapacity& gc = groupCapacity(model, 1);
        EXPECT_NEAR(gc.TensilePullOutStrength, z1 == 2 ? 18.223 : 18.225, 0.002);
        EXPECT_EQ(gc.GovernTensileConcStrength, "PULLOUT");
        EXPECT_NEAR(4.8 / gc.GovernTensileCapacity, 1.064, 0.001);
    }
}

TEST(GroupTension, BondedSpacingIsThatOfEachCombinationsAnchors) {
    // Three anchors in a row at X -6, 0 and 4, hef 6: 4.8 kips of tension puts all three in
    // tension, 1 kip with 30 kip-ft about Z anchor 1 alone, with -30 kip-ft anchors 2 and 3, and
    // 6 kips all three again. s of each: steps 6 and 4, s = 6; one anchor, 0; 2 to 3, 4; 6.
    RunModel model(cvShape::Rectangular, 48, 48);
    sampleAdhesive(model, {{-6, 0, 6}, {0, 0, 6}, {4, 0, 6}});
    model.combination(1, -4.8f);
    model.combination(2, -1, 0, 30);
    model.combination(3, -1, 0, -30);
    model.combination(4, -6);
    runTension(model);
    const struct {
        bool inTension[3];
        std::int16_t anchors;
        float spacing;
    } expected[] = {
        {{true, true, true}, 3, 6},
        {{true, false, false}, 1, 0},
        {{false, true, true}, 2, 4},
        {{true, true, true}, 3, 6},
    };
    for (long c = 1; c <= 4; ++c) {
        SCOPED_TRACE("combination " + std::to_string(c));
        const auto& e = expected[c - 1];
        for (long a = 1; a <= 3; ++a)
            ASSERT_EQ(model.inTension(c, a), e.inTension[a - 1]) << "anchor " << a;
        const BondGroupFactor f = model.fields().CombBondGroup[static_cast<std::size_t>(c)];
        EXPECT_EQ(f.anchors, e.anchors);
        EXPECT_FLOAT_EQ(f.spacing, e.spacing);
    }
}

TEST(GroupTension, BondedGroupTakesItsShallowestAnchorsEmbedmentWhicheverIsTypedFirst) {
    // Two anchors 6 apart along X, hef 8 and 4, in either order: the bond's tau k,max is of the
    // group's hef, its shallowest anchor's 4 (as its breakout's), each anchor's Nao of its own.
    //   scr,Na = 10.667 (below 3 hef = 12), ANa = (6 + 10.667) x 10.667 = 177.80, ANao =
    //   113.79;
    //   Nao = 0.75 x 3.14159 x 0.5 x 8 = 9.4248 and x 4 = 4.7124, their mean 7.0686;
    //   tau k,max = 17 sqrt(5000 x 4) / (pi 0.5) = 1530.5 psi: psi g,Na0 = sqrt 2 - (sqrt 2 - 1)
    //   (750 / 1530.5)^1.5 = 1.27213, psi g,Na = 1.27213 + sqrt(6 / 10.667)(1 - 1.27213) =
    //   1.06804;
    //   Nag = 177.80 / 113.79 x 1.06804 x 7.0686 = 11.796.
    // Before, anchor 1's hef: 11.955 with the 8 in anchor first (tau k,max 2164.5 psi).
    for (const bool deepFirst : {true, false}) {
        SCOPED_TRACE(deepFirst ? "the 8 in anchor first" : "the 4 in anchor first");
        RunModel model(cvShape::Rectangular, 48, 48);
        runSampleAdhesive(model,
                          {{-3, 0, deepFirst ? 8.0f : 4.0f}, {3, 0, deepFirst ? 4.0f : 8.0f}});
        EXPECT_NEAR(model.main.PostInstalledAnchorProperties()->TensionMaxBondStress, 1530.5, 0.2);
        EXPECT_NEAR(model.fields().CombBondGroup[1].factor, 1.06804, 0.00005);
        EXPECT_NEAR(groupCapacity(model, 1).TensilePullOutStrength, 11.796, 0.002);
    }
}

TEST(GroupTension, MixedEmbedmentsTakeTheGroupsSplittingFactor) {
    // A 2 x 2 of 1/2 in wedge anchors 8 apart, 6 in from the -X and +Z faces of a 48 x 48 in
    // footing (X -18 and -10, Z 10 and 18), ACI 318-05, uncracked, the product's cac 10 in;
    // anchor 4 (or, typed in the other order, anchor 1) embedded 6 in, the others 4; 10 kips of
    // tension, every anchor in tension, no eccentricity.
    //   The group's hef is its shallowest anchors' 4 (no D.5.2.3: no edge within 1.5 hef = 6);
    //   ANc = (6 + 8 + 6)^2 = 400, ANco = 9 x 4^2 = 144; ca,min 6: psi ed,N = 0.7 + 0.3 x 6 / 6
    //   = 1; psi c,N 1; psi cp,N of the group's hef = max(6, 1.5 x 4) / 10 = 0.600 (D.5.2.7);
    //   Nb = 17 x sqrt(4000) x 4^1.5 = 8.601 kips (D.5.2.2);
    //   Ncbg = 400 / 144 x 0.600 x 8.601 = 14.336 kips.
    // Each anchor keeps its own factor: max(6, 9) / 10 = 0.900 at 6 in. Before, the group took
    // the mean of the anchors' own, (3 x 0.600 + 0.900) / 4 = 0.675, and Ncbg 16.128.
    for (const bool deepFirst : {false, true}) {
        SCOPED_TRACE(deepFirst ? "the deep anchor first" : "the deep anchor last");
        RunModel model(cvShape::Rectangular, 48, 48, kAci318Edition2005);
        model.main.PostInstalledAnchorProperties()->CritEdgeDistanceCac = 10;
        model.group().IsConcreteUncracked = true;
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 2;
        const float at[][2] = {{-18, 10}, {-10, 10}, {-18, 18}, {-10, 18}};
        for (std::int16_t id = 1; id <= 4; ++id) {
            const bool deep = id == (deepFirst ? 1 : 4);
            postInstalledAnchor(model, id, at[id - 1][0], at[id - 1][1], deep ? 6.0f : 4.0f,
                                cvAnchorType::PostInstalledMechanical);
        }
        model.combination(1, -10);
        runTension(model);
        EXPECT_FLOAT_EQ(model.group().EffEmbedmentDepthUsed(), 4);
        EXPECT_NEAR(model.group().GroupPsiCp(), 0.600, 0.0005);
        EXPECT_NEAR(groupCapacity(model, 1).TensileConcBreakOutStrength, 14.336, 0.003);
        for (std::int16_t id = 1; id <= 4; ++id)
            EXPECT_NEAR(model.group().Item(id)->PsiCp, id == (deepFirst ? 1 : 4) ? 0.900 : 0.600,
                        0.0005)
                << "anchor " << id;
    }
}

TEST(GroupTension, SeismicBondStressOfTheProductOrItsCrackedOneReduced) {
    // The bonded pair of BondedGroup: tau_cr 0.8 ksi gives Nag = 11.633 kips with psi_g,Na =
    // 1.10206. A gravity and a seismic combination of the same tension; the seismic one takes
    // tau_seis, so its Nag is 11.633 x tau_seis / 0.8, with the same psi_g,Na (worked out from
    // tau_cr), and never more than the gravity one.
    struct Case {
        const char* what;
        bool uncracked; // the design's concrete: the product's PullOutStrength is tau_uncr then
        bool own;       // ConsiderSeismicTensilePullOutStrength
        float given;    // SeismicTensionPullOutStrength
        float reduced;  // ReductionFactorBondStrengthSeismicLoads
        double tau;     // tau_seis, ksi
    };
    const Case cases[] = {
        // No seismic bond stress, nor a cracked one held: tau_cr reduced, 0.8 x 0.8 = 0.64.
        {"none given", false, false, 0, 0.8f, 0.64},
        // Cracked concrete: the design's own stress is tau_cr, whatever stress an earlier build
        // left reduced in the product (0.64): 0.8 x 0.8 = 0.64, not reduced twice.
        {"cracked, a reduced stress left", false, false, 0.64f, 0.8f, 0.64},
        // Uncracked concrete (the same 0.8 ksi standing for tau_uncr): the cracked stress the
        // product holds apart, reduced: 0.6 x 0.5 = 0.3.
        {"uncracked, cracked held", true, false, 0.6f, 0.5f, 0.3},
        // Uncracked concrete without a cracked stress held: the least cracked stress of an
        // adhesive anchor without product data, 0.2 ksi (ACI 318-11 Table D.5.5.2; 0.8 x 200 /
        // 650 = 0.246 is larger), reduced: 0.8 x 0.2 = 0.16, never 0.8 x tau_uncr = 0.64.
        {"uncracked, none held", true, false, 0, 0.8f, 0.16},
        // The product's own seismic stress holds its reduction already: 0.5.
        {"own", false, true, 0.5f, 0.5f, 0.5},
        // An own stress above tau_cr is taken as tau_cr: 0.8.
        {"own above the cracked", false, true, 1.0f, 1, 0.8},
        // A reduction not given (0) reduces nothing: 0.6.
        {"reduction not given", true, false, 0.6f, 0, 0.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 100, 100);
        auto& product = bondedProduct(model);
        product.ConsiderSeismicTensilePullOutStrength = c.own;
        product.SeismicTensionPullOutStrength = c.given;
        product.ReductionFactorBondStrengthSeismicLoads = c.reduced;
        model.group().IsConcreteUncracked = c.uncracked;
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 1;
        model.group().SeismicRiskFactor = 1;
        model.group().setPostInstallCategory(1);
        model.main.StrengthReductionFactors()->SpecificAnchorType =
            cvAnchorType::PostInstalledBonded;
        postInstalledAnchor(model, 1, -2, 0, 6, cvAnchorType::PostInstalledBonded);
        postInstalledAnchor(model, 2, 2, 0, 6, cvAnchorType::PostInstalledBonded);
        model.combination(1, -10, 0, 0, "1.2D + 1.6L");
        model.combination(2, -10, 0, 0, "0.9D + 1.0EQ");
        runTension(model);

        ASSERT_TRUE(model.fields().CombIsSeismic[2]);
        EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 1).TensilePullOutStrength, 11.633));
        EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 2).TensilePullOutStrength,
                                      11.633 * c.tau / 0.8));
        EXPECT_FLOAT_EQ(model.fields().CombBondGroup[2].factor,
                        model.fields().CombBondGroup[1].factor);
    }
}

TEST(GroupTension, EccentricityFactor) {
    RunModel model(cvShape::Rectangular, 100, 100);
    model.fields().EmbedmentDepthInUse = 6;
    AnchorGroupTensionRun tension(model.group());
    // psi(e) = 1 / (1 + 2e / 18) with hef 6.
    const struct {
        float ex, ez, expected;
    } cases[] = {{2, 0, 0.818f}, {0, 2, 0.818f}, {2, 2, 0.669f}, {-2, 0, 1}, {0, 0, 1}};
    for (const auto& c : cases) {
        cLoads combination;
        combination.GroupCapacity->TensionEccentricityX = c.ex;
        combination.GroupCapacity->TensionEccentricityZ = c.ez;
        tension.ComputeTensionEccentricityFactor(combination);
        EXPECT_TRUE(withinHalfPercent(combination.GroupCapacity->Psi1, c.expected))
            << c.ex << ", " << c.ez;
    }
    // No depth: the factor cannot be formed and the one held stays.
    model.fields().EmbedmentDepthInUse = 0;
    cLoads combination;
    combination.GroupCapacity->Psi1 = 0.9f;
    combination.GroupCapacity->TensionEccentricityX = 2;
    tension.ComputeTensionEccentricityFactor(combination);
    EXPECT_FLOAT_EQ(combination.GroupCapacity->Psi1, 0.9f);
}

TEST(GroupTension, BondEccentricityFactorTakesTheBondsCriticalEdgeDistance) {
    // psi ec,Na = 1 / (1 + e'N / ccr,Na) each way, ccr,Na = scr,Na / 2; the breakout's psi ec,N
    // stays 1 / (1 + 2 e'N / (3 hef)). With ccr,Na 6.667 and hef 6 (1.5 hef = 9):
    //   e 5.571:       1 / (1 + 5.571 / 6.667) = 0.54478     (breakout 1 / (1 + 11.142 / 18)
    //                  = 0.61767)
    //   e 2.4 and 2.4: (1 / (1 + 2.4 / 6.667))^2 = 0.54067   (breakout (1 / (1 + 4.8 / 18))^2
    //                  = 0.62327)
    //   e 0 each way:  1
    //   ccr,Na 9 = 1.5 hef: the two alike, 1 / (1 + 3 / 9) = 0.75
    RunModel model(cvShape::Rectangular, 100, 100);
    auto& product = bondedProduct(model);
    model.fields().EmbedmentDepthInUse = 6;
    AnchorGroupTensionRun tension(model.group());
    const struct {
        float ccr, ex, ez;
        double bond, breakout;
    } cases[] = {{6.667f, 5.571f, 0, 0.54478, 0.61767},
                 {6.667f, 2.4f, 2.4f, 0.54067, 0.62327},
                 {6.667f, 0, 0, 1, 1},
                 {9, 3, 0, 0.75, 0.75}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.ccr << ": " << c.ex << ", " << c.ez);
        product.CriticalBondedAnchorEdgeDistance = c.ccr;
        cLoads combination;
        combination.GroupCapacity->TensionEccentricityX = c.ex;
        combination.GroupCapacity->TensionEccentricityZ = c.ez;
        tension.ComputeTensionEccentricityFactor(combination);
        tension.ComputeBondEccentricityFactor(combination, false);
        EXPECT_NEAR(combination.GroupCapacity->PsiEcNa, c.bond, 1e-5);
        EXPECT_NEAR(combination.GroupCapacity->Psi1, c.breakout, 1e-5);
    }
}

TEST(GroupTension, AGivenPsiEcNIsTheBreakoutsAndTheBondKeepsItsOwnFactor) {
    // The person's psi ec,N stands for e'N = 1.5 hef (1 / psi ec,N - 1) (D-9 solved for e'N);
    // the bond takes the lesser of 1 / (1 + e'N / ccr,Na) at that e'N and at the run's. ccr,Na
    // 6.667, hef 6 (1.5 hef = 9):
    //   given 0.75, run's e'N 3: 9 (1 / 0.75 - 1) = 3, both 1 / (1 + 3 / 6.667) = 0.68966 (it
    //                 took the given 0.75);
    //   given 0.5, run's e'N 3:  9 (1 / 0.5 - 1) = 9, 1 / (1 + 9 / 6.667) = 0.42554 < 0.68966;
    //   given 1, run's e'N 3:    e'N 0 gives 1, the run's 0.68966 stands;
    //   given 0.9, no e'N:       9 (1 / 0.9 - 1) = 1, 1 / (1 + 1 / 6.667) = 0.86958.
    // The breakout's psi ec,N stays the given one.
    RunModel model(cvShape::Rectangular, 100, 100);
    auto& product = bondedProduct(model);
    product.CriticalBondedAnchorEdgeDistance = 6.667f;
    model.fields().EmbedmentDepthInUse = 6;
    AnchorGroupTensionRun tension(model.group());
    const struct {
        float given, ex;
        double bond;
    } cases[] = {{0.75f, 3, 0.68966}, {0.5f, 3, 0.42554}, {1, 3, 0.68966}, {0.9f, 0, 0.86958}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.given << ", e'N " << c.ex);
        cLoads combination;
        combination.GroupCapacity->Psi1 = c.given;
        combination.GroupCapacity->TensionEccentricityX = c.ex;
        tension.ComputeBondEccentricityFactor(combination, true);
        EXPECT_NEAR(combination.GroupCapacity->PsiEcNa, c.bond, 2e-5);
        EXPECT_FLOAT_EQ(combination.GroupCapacity->Psi1, c.given);
    }
}

TEST(GroupTension, SeismicCombinationThroughTheRun) {
    // The run classifies each combination and reduces the concrete strengths of the seismic one:
    // seismic risk 1, 0.75 x 0.7 x 12.143 = 6.375; the other keeps 8.500.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.anchor(1, 0, 0);
    model.group().SeismicRiskFactor = 1;
    model.combination(1, -10, 0, 0, "1.2D + 1.6L");
    model.combination(2, -10, 0, 0, "0.9D + 1.0EQ");
    const auto [shearArea, tensileArea] = model.compute();

    EXPECT_FALSE(model.fields().CombIsSeismic[1]);
    EXPECT_TRUE(model.fields().CombIsSeismic[2]);
    EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 1).GovernTensileCapacity, 8.500));
    EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 2).GovernTensileCapacity, 6.375));
    EXPECT_FLOAT_EQ(groupCapacity(model, 2).SeismicRiskFactor, 0.75f);
    EXPECT_TRUE(withinHalfPercent(model.fields().CombDesignConcreteTension[2], 6.375));
    EXPECT_FLOAT_EQ(tensileArea, 144);
}

TEST(GroupTension, NarrowPedestalTakesOneEffectiveEmbedmentWhicheverWayItRuns) {
    // Two 2 in headed bolts 12 in apart, hef 12, along the 16 in side of a 16 x 8 in pedestal 48
    // in deep (f'c 4000, cracked), 10 kips of tension; and the same turned a quarter, the bolts
    // along Z in an 8 x 16 pedestal, numbered from either end or as a user layout.
    // Edges 2, 4, 2, 4 (or 4, 2, 4, 2), all within 1.5 x 12 = 18: D.5.2.3 gives hef' =
    // max(ca,max / 1.5, s / 3) = max(4 / 1.5 = 2.667, 12 / 3 = 4) = 4, with s the group's largest
    // spacing whichever way it runs. ANco = 9 x 4^2 = 144; ANc = 16 x (4 + 4) = 128 (1.5 hef' = 6
    // reaches past the 2 in and 4 in edges: the whole 16 in along the bolts, 4 + 4 across);
    // psi ed,N = 0.7 + 0.3 x 2 / 6 = 0.8; psi c,N 1 (cracked); Nb = 24 x sqrt(4000) x 4^1.5 =
    // 12.143 kips; Ncbg = 128 / 144 x 0.8 x 12.143 = 8.635 kips.
    // (The run took ANc = 2 x 6 x 8 = 96 with the cones of hef 2.667 for the pedestal along X,
    // Ncbg 6.476, and hef' 2.667 throughout for the one along Z, Ncbg 8.428.)
    struct Case {
        const char* what;
        float width, length;
        cvShape pattern;
        std::int16_t alongX, alongZ;
        std::pair<float, float> first, second;
    };
    const Case cases[] = {
        {"along X", 16, 8, cvShape::Rectangular, 2, 1, {-6, 0}, {6, 0}},
        {"along Z", 8, 16, cvShape::Rectangular, 1, 2, {0, -6}, {0, 6}},
        {"along Z from +Z", 8, 16, cvShape::Rectangular, 1, 2, {0, 6}, {0, -6}},
        {"along Z, user layout", 8, 16, cvShape::Other, 2, 1, {0, 6}, {0, -6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, c.width, c.length);
        model.geometry().Height = 48;
        model.group().PatternShape = c.pattern;
        model.group().NumAnchorsX = c.alongX;
        model.group().NumAnchorsZ = c.alongZ;
        for (std::int16_t id : {1, 2}) {
            const auto [x, z] = id == 1 ? c.first : c.second;
            model.group().Add(id, x, z, 58, 36, 4.5f, 4.5f, "F1554", 2.5f, cvInstallMethod::CastIn,
                              0, true, true, 12, 2, 4.5f, cvAnchorType::HeadedBolt);
        }
        model.combination(1, -10);
        runTension(model);

        EXPECT_FLOAT_EQ(model.group().EffEmbedmentDepthUsed(), 4);
        EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 128);
        EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 1).TensileConcBreakOutStrength, 8.635));
    }
}

TEST(GroupTension, OctagonalColumnTakesItsEdgesFromWhereTheAnchorsStand) {
    // Six 3/4 in hooked bolts (hook 3 in), hef 8, in a user layout in an octagonal column 27.5 in
    // across the flats and 9.25 in deep (f'c 4000, cracked), 20 kips of tension: four at (+-4,
    // +-6) and two at (+-7, 0), entered in two orders. The faces are 27.5 / 2 = 13.75 from the
    // centre. Toward the X faces stand the two at (+-7, 0), outermost and on the axis: 13.75 - 7
    // = 6.75; toward the Z faces the four at (+-4, +-6), sqrt(16 + 36) = 7.2111 from the centre:
    // 13.75 - 7.2111 = 6.5389, ca,min. All four within 1.5 x 8 = 12.
    // D.5.2.3: hef' = max(ca,max / 1.5 = 6.75 / 1.5 = 4.5, s / 3) with s the group's largest
    // spacing, 8 along X (-7, -4, 4, 7) and 6 along Z: 8 / 3 = 2.667, so hef' = 4.5 and 1.5 hef'
    // = 6.75.
    // ANc, the squares' union cut by the octagon: the four at (+-4, +-6) cover X -10.75 to 10.75
    // and Z -12.75 to 12.75, 21.5 x 25.5 = 548.25; the two at (+-7, 0) add X 10.75 to 13.75 over
    // Z -6.75 to 6.75 on each side, 2 x 3 x 13.5 = 81; 629.25 in all. The octagon's slanted faces
    // (|X| + |Z| <= 13.75 sqrt(2) = 19.4454) cut four corners of 10.75 + 12.75 - 19.4454 =
    // 4.0546 on a side, 4 x 4.0546^2 / 2 = 32.879, and four of 13.75 + 6.75 - 19.4454 = 1.0546,
    // 4 x 1.0546^2 / 2 = 2.224: ANc = 594.147.
    // ANco = 9 x 4.5^2 = 182.25; psi ed,N = 0.7 + 0.3 x 6.5389 / 6.75 = 0.99062; psi c,N 1
    // (cracked); Nb = 24 sqrt(4000) 4.5^1.5 = 14.490 kips; Ncbg = 594.147 / 182.25 x 0.99062 x
    // 14.490 = 46.794 kips.
    // (Taken from the anchors listed first, NX-th and last, with the spacing of the first row,
    // the first order gave every distance 6.5389 and hef' 4.3593, Ncbg 46.840; the second 6.75
    // to three faces and hef' = 14 / 3 = 4.667, Ncbg 46.232.)
    const std::vector<std::pair<float, float>> orders[] = {
        {{-4, -6}, {-7, 0}, {4, -6}, {7, 0}, {-4, 6}, {4, 6}},
        {{-7, 0}, {-4, -6}, {7, 0}, {4, -6}, {-4, 6}, {4, 6}},
    };
    for (const auto& anchors : orders) {
        SCOPED_TRACE(anchors.front().first);
        RunModel model(cvShape::Octagonal, 27.5f, 27.5f);
        model.geometry().Height = 9.25f;
        model.group().PatternShape = cvShape::Other;
        model.group().NumAnchorsX = 3;
        model.group().NumAnchorsZ = 2;
        std::int16_t id = 0;
        for (const auto& [x, z] : anchors)
            castInAnchor(model, ++id, x, z, 8, cvAnchorType::HookedBolt, true, 3);
        model.combination(1, -20);
        runTension(model);

        EXPECT_FLOAT_EQ(model.group().TensileC1(), 6.75f);
        EXPECT_FLOAT_EQ(model.group().TensileC3(), 6.75f);
        EXPECT_TRUE(withinHalfPercent(model.group().TensileC2(), 6.5389));
        EXPECT_TRUE(withinHalfPercent(model.group().TensileC4(), 6.5389));
        EXPECT_TRUE(withinHalfPercent(model.group().TensileMinEdgeDist(), 6.5389));
        EXPECT_FLOAT_EQ(model.group().EffEmbedmentDepthUsed(), 4.5f);
        EXPECT_TRUE(withinHalfPercent(model.fields().CombTensionGroupArea[1], 594.147));
        EXPECT_TRUE(withinHalfPercent(groupCapacity(model, 1).TensileConcBreakOutStrength, 46.794));
    }
}
