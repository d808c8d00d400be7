// Strip shear breakout: edge and side distances, projected areas, basic and breakout strengths,
// shares of the shear and ratios of grids near one edge and near a corner, the narrow-member
// limit on ca1, the area a round or octagonal member's outline holds, and anchors that stand
// less than a diameter off a strip's line, taken in part into its breakout.

#include "engine/model/breakout.h"
#include "engine/run/shear_run.h"
#include "run_model.h"
#include "strips/stripinfo.h"

#include <utility>
#include <vector>

namespace grendolt::testing {
namespace {

// The basic strength of a 3/4 in cast-in headed bolt with hef = 4 in in 4000 psi concrete, k = 7:
// 7 (4 / 0.75)^0.2 sqrt(0.75) sqrt(4000) = 7 x 1.39763 x 0.866025 x 63.2456 = 535.857 (lb per
// in^1.5), so Vb = 0.535857 ca1^1.5 kips.
constexpr double kBasicPerCa1 = 0.535857;

const clsStripResult& stripX(long combination, long strip) {
    return *engineState().gShearBreakOutLoads->Item(combination)->StripXResults->Item(strip);
}

const clsStripResult& groupX(long combination) {
    const auto& list = *engineState().gShearBreakOutLoads->Item(combination)->GroupStripXResults;
    return *list.Item(list.Count());
}

// 2 x 2 anchors 6 in apart, 6 in from the +X face of a 30 x 40 in member, 17 in from both Z
// faces; 10 kips of shear toward +X. Corner coordinates: X' = 18, 24; Z' = 17, 23.
struct TwoByTwoNearEdge : RunModel {
    TwoByTwoNearEdge() : RunModel(cvShape::Rectangular, 30, 40) {
        group().NumAnchorsX = 2;
        group().NumAnchorsZ = 2;
        anchor(1, 3, -3);
        anchor(2, 9, -3);
        anchor(3, 3, 3);
        anchor(4, 9, 3);
        combinations().Add(1, 0, 10, 0, 0, 0, "1.2D + 1.6L");
        compute();
    }
};

TEST(StripShear, TwoByTwoNearOneEdge) {
    TwoByTwoNearEdge model;
    // Front strip (X' = 24): ca1 = 30 - 24 = 6; sides 17 and 17 >= 1.5 ca1 = 9, so ca1 stays 6.
    // Avco = 4.5 x 36 = 162. Width: each anchor min(9, 17) + 6 / 2 = 12, twice: 24; Avc = 9 x 24
    // = 216. Psi6 = 1 (17 >= 9), Psi5 = 1 (no eccentricity), Psi8 = 1 (thick member).
    // Vb = 0.535857 x 6^1.5 = 7.87545; Vcbg = 216 / 162 x 7.87545 = 10.5006.
    // Its anchors carry 2 x 2.5 = 5 kips: ratio 5 / 10.5006 = 0.47616, and the strength as total
    // shear: 10.5006 x 10 / 5 = 21.0012.
    const clsStripResult& front = stripX(1, 2);
    EXPECT_EQ(front.ShearDirection, "X");
    EXPECT_TRUE(withinHalfPercent(front.EffEdgeDistanceCa1, 6));
    EXPECT_TRUE(withinHalfPercent(front.MinPerpEdgeDistanceCa2Min, 17));
    EXPECT_TRUE(withinHalfPercent(front.SingleAnchorAreaAvo, 162));
    EXPECT_TRUE(withinHalfPercent(front.GroupAnchorAreaAv, 216));
    EXPECT_TRUE(withinHalfPercent(front.BasicStrengthVb, 7.87545));
    EXPECT_TRUE(withinHalfPercent(front.ModFactorPsi6, 1));
    EXPECT_TRUE(withinHalfPercent(front.AppliedShearLoad, 5));
    EXPECT_TRUE(withinHalfPercent(front.AppliedToGroupLoadRatio, 0.47616));
    EXPECT_TRUE(withinHalfPercent(front.GroupStrengthVcbg, 21.0012));

    // Back strip (X' = 18): ca1 = 12, 1.5 ca1 = 18 > 17 on both sides but ha = 100 is not, so
    // ca1 = 12. Avco = 648; width 2 x (17 + 3) = 40, Avc = 18 x 40 = 720. Psi6 = 0.7 + 0.3 x 17
    // / 18 = 0.983333. Vb = 0.535857 x 12^1.5 = 22.2751; Vcbg = 720 / 648 x 0.983333 x 22.2751 =
    // 24.3376. Its share is the whole 10 kips: ratio 0.41089, strength unchanged.
    const clsStripResult& back = stripX(1, 1);
    EXPECT_TRUE(withinHalfPercent(back.GroupAnchorAreaAv, 720));
    EXPECT_TRUE(withinHalfPercent(back.ModFactorPsi6, 0.983333));
    EXPECT_TRUE(withinHalfPercent(back.BasicStrengthVb, 22.2751));
    EXPECT_TRUE(withinHalfPercent(back.AppliedShearLoad, 10));
    EXPECT_TRUE(withinHalfPercent(back.GroupStrengthVcbg, 24.3376));
    EXPECT_TRUE(withinHalfPercent(back.AppliedToGroupLoadRatio, 0.41089));

    // The front strip governs (21.0 < 24.3 as total shear). Its strength is expressed for the
    // whole 10 kips, so the group entry compares it with those 10 kips: 10 / 21.0012 = 0.47616,
    // the front strip's own utilisation (comparing only its 5 kips would halve it).
    const clsStripResult& group = groupX(1);
    EXPECT_TRUE(withinHalfPercent(group.GroupStrengthVcbg, 21.0012));
    EXPECT_TRUE(withinHalfPercent(group.GroupAnchorAreaAv, 216));
    EXPECT_TRUE(withinHalfPercent(group.AppliedShearLoad, 10));
    EXPECT_TRUE(withinHalfPercent(group.AppliedToGroupLoadRatio, 0.47616));
    EXPECT_EQ(engineState().gShearBreakOutLoads->ControllingShearDirection, "X");
}

TEST(StripShear, ThreeByTwoNearACorner) {
    // 3 x 2 anchors 4 in apart along X and 6 in along Z in a 30 x 30 in member, 7 in from the +X
    // face and 5 in from the +Z face: X' = 15, 19, 23; Z' = 19, 25. 12 kips toward +X.
    RunModel model(cvShape::Rectangular, 30, 30);
    model.group().NumAnchorsX = 3;
    model.group().NumAnchorsZ = 2;
    std::int16_t id = 1;
    for (float z : {4.0f, 10.0f})
        for (float x : {0.0f, 4.0f, 8.0f})
            model.anchor(id++, x, z);
    model.combinations().Add(1, 0, 12, 0, 0, 0, "1.2D + 1.6L");
    model.compute();

    // Each anchor carries 2 kips: strip loads 4, 4, 4, shares 12, 8, 4 from the back.
    // Strip 3: ca1 = 7, sides 5 and 19, 1.5 ca1 = 10.5; Avco = 220.5; width (10.5 + 3) + (5 + 3)
    // = 21.5, Avc = 10.5 x 21.5 = 225.75; Psi6 = 0.7 + 0.3 x 5 / 10.5 = 0.842857; Vb = 0.535857 x
    // 7^1.5 = 9.92424; Vcbg = 225.75 / 220.5 x 0.842857 x 9.92424 = 8.56388; ratio 4 / 8.56388 =
    // 0.467078; as total shear 8.56388 x 12 / 4 = 25.6916.
    // Strip 2: ca1 = 11; Avco = 544.5; width (16.5 + 3) + 8 = 27.5, Avc = 16.5 x 27.5 = 453.75;
    // Psi6 = 0.790909; Vb = 19.5496; Vcbg = 0.833333 x 0.790909 x 19.5496 = 12.8850; ratio
    // 8 / 12.8850 = 0.620877; as total shear 19.3275.
    // Strip 1: ca1 = 15; Avco = 1012.5; width (19 + 3) + 8 = 30, Avc = 22.5 x 30 = 675; Psi6 =
    // 0.766667; Vb = 31.1303; Vcbg = 0.666667 x 0.766667 x 31.1303 = 15.9110; ratio 0.754195.
    struct Expected {
        long strip;
        double avc, psi6, vb, share, ratio, strength;
    };
    const Expected expected[] = {{3, 225.75, 0.842857, 9.92424, 4, 0.467078, 25.6916},
                                 {2, 453.75, 0.790909, 19.5496, 8, 0.620877, 19.3275},
                                 {1, 675, 0.766667, 31.1303, 12, 0.754195, 15.9110}};
    for (const auto& e : expected) {
        const clsStripResult& s = stripX(1, e.strip);
        EXPECT_TRUE(withinHalfPercent(s.GroupAnchorAreaAv, e.avc)) << e.strip;
        EXPECT_TRUE(withinHalfPercent(s.ModFactorPsi6, e.psi6)) << e.strip;
        EXPECT_TRUE(withinHalfPercent(s.BasicStrengthVb, e.vb)) << e.strip;
        EXPECT_TRUE(withinHalfPercent(s.AppliedShearLoad, e.share)) << e.strip;
        EXPECT_TRUE(withinHalfPercent(s.AppliedToGroupLoadRatio, e.ratio)) << e.strip;
        EXPECT_TRUE(withinHalfPercent(s.GroupStrengthVcbg, e.strength)) << e.strip;
    }
    // The back strip is the weakest for the whole shear.
    EXPECT_TRUE(withinHalfPercent(groupX(1).GroupStrengthVcbg, 15.9110));
    EXPECT_TRUE(withinHalfPercent(groupX(1).AppliedToGroupLoadRatio, 0.754195));
}

TEST(StripShear, SharesRunFromTheLoadedEdge) {
    // Three strips of two shear anchors each, 6 kips toward +X: loads 2, 2, 2, shares 6, 4, 2;
    // toward -X the shares run the other way.
    RunModel model(cvShape::Rectangular, 40, 40);
    model.group().NumAnchorsX = 3;
    model.group().NumAnchorsZ = 2;
    std::int16_t id = 1;
    for (float z : {-3.0f, 3.0f})
        for (float x : {-6.0f, 0.0f, 6.0f})
            model.anchor(id++, x, z);
    model.combinations().Add(1, 0, 6, 0, 0, 0, "1.2D + 1.6L");
    model.compute();
    AnchorGroupShearRun shear(model.group());
    cLoads& combination = *model.resolved().Item(1);
    std::vector<float> shares;
    shear.ComputeStripShareOfShear(combination, ShearAxis::X, *model.fields().XStrips, shares);
    EXPECT_FLOAT_EQ(shares[1], 6);
    EXPECT_FLOAT_EQ(shares[2], 4);
    EXPECT_FLOAT_EQ(shares[3], 2);
    combination.ShearX = -6;
    shear.ComputeStripShareOfShear(combination, ShearAxis::X, *model.fields().XStrips, shares);
    EXPECT_FLOAT_EQ(shares[1], -2);
    EXPECT_FLOAT_EQ(shares[3], -6);
    // Equal shear on every anchor: no eccentricity.
    EXPECT_FLOAT_EQ(combination.GroupCapacity->ShearEccentricityX, 0);

    // A strip of strength 8 with a share of 4 of 6 kips: ratio 0.5, strength as total shear 12.
    float strength = 8;
    EXPECT_FLOAT_EQ(AnchorGroupShearRun::GetStripLoadRatio(strength, 4, 6), 0.5f);
    EXPECT_FLOAT_EQ(strength, 12);
    strength = 0;
    EXPECT_EQ(AnchorGroupShearRun::GetStripLoadRatio(strength, 4, 6), 0);
}

TEST(StripShear, ShearDirectionWithoutShearPointsToTheNearerFace) {
    RunModel model(cvShape::Rectangular, 30, 30);
    AnchorGroupShearRun shear(model.group());
    cLoads combination;
    model.group().setTensileC1(10);
    model.group().setTensileC3(10);
    EXPECT_EQ(shear.GetShearDirection(combination, ShearAxis::X), "X");
    model.group().setTensileC3(12);
    EXPECT_EQ(shear.GetShearDirection(combination, ShearAxis::X), "-X");
    combination.ShearZ = -1;
    EXPECT_EQ(shear.GetShearDirection(combination, ShearAxis::Z), "-Z");
}

TEST(StripShear, NarrowMemberLimitNeverRaisesCa1) {
    // ca1 = 10 with both sides 6 and ha = 9, all below 1.5 ca1 = 15 (D.6.2.4).
    struct Case {
        const char* code;
        float spacing;
        float expected;
    };
    const Case cases[] = {
        // 2008: the largest of 6 / 1.5 = 4, 9 / 1.5 = 6 and s / 3.
        {kAci318Edition2008, 0, 6},
        {kAci318Edition2008, 24, 8},
        // s / 3 = 12 would move the edge beyond the anchors' own 10 in: ca1 stays 10.
        {kAci318Edition2008, 36, 10},
        {kAci318Edition2005, 36, 10},
        // 2002: ha / 1.5 only.
        {kAci318Edition2002, 36, 6},
    };
    for (const auto& c : cases) {
        RunModel model(cvShape::Rectangular, 30, 30, c.code);
        model.geometry().Height = 9;
        AnchorGroupShearRun shear(model.group());
        EXPECT_FLOAT_EQ(shear.GetEffectiveStripEdgeDistance(10, 6, 6, 6, c.spacing), c.expected)
            << c.code << " s = " << c.spacing;
    }
    // A side exactly at 1.5 ca1 does not count as narrow.
    RunModel model(cvShape::Rectangular, 30, 30);
    model.geometry().Height = 9;
    AnchorGroupShearRun shear(model.group());
    EXPECT_FLOAT_EQ(shear.GetEffectiveStripEdgeDistance(10, 15, 6, 15, 0), 10);
    // The user's ca1 is used as given, even beyond the computed one.
    model.group().SetUserShearEdgeDistances(20, 5, 5);
    model.group().setConsiderUserShearEdgeDistances(true);
    EXPECT_FLOAT_EQ(shear.GetEffectiveStripEdgeDistance(10, 6, 6, 6, 0), 20);
}

TEST(StripShear, EachAnchorsOwnBreakoutTakesItsOwnEdgeDistances) {
    // Vb = 0.535857 ca1^1.5 kips of each anchor (above), from its own distance to the loaded face.
    // Of the 2 x 2 near the +X face: anchors 2 and 4 at 6 in, 7.87545; anchors 1 and 3 at 12 in
    // (sides 17 and 23, not both under 18): 0.535857 x 41.5692 = 22.2754. Parallel to the Z
    // faces, 2 Vb at 17 or 23 in is larger: the perpendicular values stand.
    {
        TwoByTwoNearEdge model;
        const double expected[] = {22.2754, 7.87545, 22.2754, 7.87545};
        for (long id = 1; id <= 4; ++id) {
            const cAnchorCapacity& c = *model.group().Item(id)->Capacity;
            EXPECT_EQ(c.ShearEdgeX.Direction, "X") << id;
            EXPECT_TRUE(withinHalfPercent(c.ShearConcBreakOutStrengthX, expected[id - 1])) << id;
            EXPECT_TRUE(withinHalfPercent(c.ShearConcBreakOutStrength, expected[id - 1])) << id;
        }
    }
    // Two anchors 10 in from both Z faces of a 30 x 20 x 9 in member, 6 and 24 in from the +X
    // face the shear goes to. Anchor 2 at 6 in: 1.5 ca1 = 9 is below the sides, Vb = 7.87545.
    // Anchor 1 at 24 in: sides 10, 10 and ha 9 all under 36, so ca1 is limited (D.6.2.4) to
    // max(10 / 1.5, 9 / 1.5) = 6.667 (2008, 2005): 0.535857 x 17.213 = 9.2237; to ha / 1.5 = 6
    // under 2002: 7.87545.
    struct Case {
        const char* code;
        float ca1;
        double vb;
    };
    for (const Case& c :
         {Case{kAci318Edition2008, 6.6667f, 9.2237}, Case{kAci318Edition2005, 6.6667f, 9.2237},
          Case{kAci318Edition2002, 6.0f, 7.87545}}) {
        RunModel model(cvShape::Rectangular, 30, 20, c.code);
        model.geometry().Height = 9;
        model.group().NumAnchorsX = 2;
        model.group().NumAnchorsZ = 1;
        model.anchor(1, -9, 0);
        model.anchor(2, 9, 0);
        model.combinations().Add(1, 0, 10, 0, 0, 0, "1.2D + 1.6L");
        model.compute();
        const cAnchorCapacity& far = *model.group().Item(1)->Capacity;
        const cAnchorCapacity& near = *model.group().Item(2)->Capacity;
        EXPECT_TRUE(withinHalfPercent(far.ShearEdgeX.Ca1, 24)) << c.code;
        EXPECT_TRUE(withinHalfPercent(far.ShearEdgeX.Ca1Used, c.ca1)) << c.code;
        EXPECT_TRUE(withinHalfPercent(far.ShearConcBreakOutStrengthX, c.vb)) << c.code;
        EXPECT_FALSE(near.ShearEdgeX.Limited()) << c.code;
        EXPECT_TRUE(withinHalfPercent(near.ShearConcBreakOutStrengthX, 7.87545)) << c.code;
    }
}

TEST(StripShear, BasicStrengthCoefficientAndBearingLength) {
    // le = hef at most 8 da: hef 10 in with da 1 in gives le = 8; (8 / 1)^0.2 = 1.515717.
    // Vb = k 1.515717 x 1 x 63.2456 x 10^1.5 / 1000 = k x 3.03143: 7 -> 21.2200, 8 -> 24.2514
    // for a rigidly connected headed bolt; a rigidly connected post-installed anchor keeps 7.
    RunModel model(cvShape::Rectangular, 60, 60);
    model.group().Add(1, 0, 0, 58, 36, 1, 10, "F1554", 0.606f, cvInstallMethod::CastIn, 0, true,
                      true, 10, 1, 1, cvAnchorType::HeadedBolt);
    model.group().Add(2, 6, 0, 58, 36, 1, 10, "F1554", 0.606f, cvInstallMethod::PostInstalled, 0,
                      true, true, 8, 1, 1, cvAnchorType::PostInstalledMechanical);
    AnchorGroupShearRun shear(model.group());
    AnchorValues basic;
    EXPECT_TRUE(withinHalfPercent(shear.ComputeStripBasicShearStrength(10, basic), 21.2200));
    model.group().AnchorsRigidlyConnected = true;
    EXPECT_TRUE(withinHalfPercent(shear.ComputeStripBasicShearStrength(10, basic), 24.2514));
    EXPECT_TRUE(withinHalfPercent(basic[2], 21.2200));
}

TEST(StripShear, AStripTakesTheBasicStrengthOfItsShallowestAnchor) {
    // A row of three 3/4 in headed bolts along X at X' = 34, 44 and 54 in a 60 x 60 in member,
    // hef 4, 4 and 3.25 in; 3 kips toward +X. The breakout of a strip is its anchors': le = hef
    // (D.6.2.2), the least where several stand in the strip.
    //   le 3.25: 7 (3.25 / 0.75)^0.2 sqrt(0.75) sqrt(4000) = 7 x 1.340825 x 0.866025 x 63.2456 =
    //   514.080 lb per in^1.5; le 4: 535.857 (kBasicPerCa1).
    //   The edge strip holds anchor 3 alone, ca1 = 6: Vb = 0.514080 x 6^1.5 = 7.5554 kips (not
    //   the 7.87545 of anchor 1's le); the middle one anchor 2, ca1 = 16: 0.535857 x 64 = 34.295.
    //   The one strip along Z holds all three: 0.514080 ca1^1.5, of anchor 3.
    RunModel model(cvShape::Rectangular, 60, 60);
    model.group().NumAnchorsX = 3;
    model.group().NumAnchorsZ = 1;
    model.anchor(1, 4, 0);
    model.anchor(2, 14, 0);
    model.anchor(3, 24, 0, 3.25f);
    model.combinations().Add(1, 0, 3, 0, 0, 0, "1.2D + 1.6L");
    model.compute();
    const clsStripResult& edge = stripX(1, 3);
    ASSERT_TRUE(withinHalfPercent(edge.EffEdgeDistanceCa1, 6));
    EXPECT_TRUE(withinHalfPercent(edge.BasicStrengthVb, 7.5554));
    EXPECT_EQ(edge.BasicStrengthAnchorID, 3);
    const clsStripResult& middle = stripX(1, 2);
    ASSERT_TRUE(withinHalfPercent(middle.EffEdgeDistanceCa1, 16));
    EXPECT_TRUE(withinHalfPercent(middle.BasicStrengthVb, 34.295));
    EXPECT_EQ(middle.BasicStrengthAnchorID, 2);
    // The group entry is the governing strip's, and names its anchor.
    EXPECT_TRUE(withinHalfPercent(groupX(1).BasicStrengthVb, 7.5554));
    EXPECT_EQ(groupX(1).BasicStrengthAnchorID, 3);
    const clsStripResult& row = *engineState().gShearBreakOutLoads->Item(1)->StripZResults->Item(1);
    EXPECT_EQ(row.BasicStrengthAnchorID, 3);
    EXPECT_TRUE(
        withinHalfPercent(row.BasicStrengthVb, 0.514080 * std::pow(row.EffEdgeDistanceCa1, 1.5)));
}

TEST(StripShear, UserGroupAreaSetsTheStrengthNotTheRecordedArea) {
    // The 2 x 2 front strip with a user area of 324 = 2 Avco: Vcbg = 2 x 7.87545 = 15.7509,
    // as total shear 31.5018; the recorded Avc stays 216.
    RunModel model(cvShape::Rectangular, 30, 40);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, 3, -3);
    model.anchor(2, 9, -3);
    model.anchor(3, 3, 3);
    model.anchor(4, 9, 3);
    model.group().UserShearGroupArea = 324;
    model.group().ConsiderUserGroupArea = true;
    model.combinations().Add(1, 0, 10, 0, 0, 0, "1.2D + 1.6L");
    model.compute();
    EXPECT_TRUE(withinHalfPercent(stripX(1, 2).GroupStrengthVcbg, 31.5018));
    EXPECT_TRUE(withinHalfPercent(stripX(1, 2).GroupAnchorAreaAv, 216));
}

TEST(StripShear, AnchorWithoutShearAddsNoWidth) {
    // The 2 x 2 front strip with anchor 4 (X' = 24, Z' = 23) not taking shear: only anchor 2
    // adds 9 + 3 = 12 of width: Avc = 9 x 12 = 108. A strip of one anchor keeps both sides.
    RunModel model(cvShape::Rectangular, 30, 40);
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, 3, -3);
    model.anchor(2, 9, -3);
    model.anchor(3, 3, 3);
    model.anchor(4, 9, 3, 4, true, false);
    model.combinations().Add(1, 0, 10, 0, 0, 0, "1.2D + 1.6L");
    model.compute();
    EXPECT_TRUE(withinHalfPercent(stripX(1, 2).GroupAnchorAreaAv, 108));
    // Three shear anchors share 10 kips: the front strip carries 3.33333, the back 10.
    EXPECT_TRUE(withinHalfPercent(stripX(1, 2).AppliedShearLoad, 3.33333));
    EXPECT_TRUE(withinHalfPercent(stripX(1, 1).AppliedShearLoad, 10));
}

TEST(StripShear, ARoundOrOctagonalMembersAvcIsNoMoreThanItsOutlineHolds) {
    // 3/4 in. bolts (Vb = 0.535857 ca1^1.5) in members of radius, or half-width across flats, 12
    // in. (ha 100), 10 kips of shear toward the face named. Each face across the shear stands
    // 1.5 ca1 or more from the anchors (psi ed,V 1) and nothing is eccentric, so Vcbg = Avc /
    // Avco Vb with Avco = 4.5 ca1^2 of the ca1 taken as ever. The areas the outline holds are
    // worked in the group geometry's tests from the breakout of D.6.2.1:
    // - a circle, an anchor at 9 from the centre facing the curve: ca1 3, Avco 40.5, Avc 30.78
    //   (it was 40.5): Vcbg = 30.78 / 40.5 x 0.535857 x 5.19615 = 2.1162;
    // - a circle, at 6: ca1 6, Avco 162, Avc 102.63 (162): 102.63 / 162 x 7.87545 = 4.9893;
    // - an octagon, at 6 from the flat's centre line: 114.58 (162): 5.5703;
    // - an octagon, at 9: the flat face holds the whole 4.5 either side, Avc 40.5: 2.7844;
    // - a circle, two bolts at X -2 and +2, Z 9, toward +Z: ca1 = sqrt(144 - 4) - 9 = 2.8322, 1.5
    //   ca1 = 4.2482 under the sides sqrt(144 - 81) - 2 = 5.9373; the flat strip's (2 x 4.2482 +
    //   4) x 4.2482 = 53.09 (under 2 Avco = 2 x 4.5 x 2.8322^2 = 72.19). Their breakouts meet at
    //   t = 0 (2 <= 1.5 x 3) and reach |t| where (t + 11.5)^2 / 2.25 + t^2 = 144: t = 4.9185;
    //   the integral of sqrt(144 - t^2) over +-4.9185 is 2 x (4.9185 x 10.9457 / 2 + 72 x
    //   0.42232) = 114.651; Avc = 1.5 x (114.651 - 9 x 9.8371) = 39.18; Avco 36.095; Vb =
    //   0.535857 x 2.8322^1.5 = 2.5540; Vcbg = 39.18 / 36.095 x 2.5540 = 2.7722.
    struct Case {
        const char* what;
        cvShape member;
        std::vector<std::pair<float, float>> anchors;
        float shearX, shearZ;
        double ca1, avco, avc, vcbg;
    };
    const Case cases[] = {
        {"circle, toward +Z", cvShape::Circular, {{0, 9}}, 0, 10, 3, 40.5, 30.78, 2.1162},
        {"circle, toward -X", cvShape::Circular, {{-6, 0}}, -10, 0, 6, 162, 102.63, 4.9893},
        {"octagon, toward -Z", cvShape::Octagonal, {{0, -6}}, 0, -10, 6, 162, 114.58, 5.5703},
        {"octagon, toward +X", cvShape::Octagonal, {{9, 0}}, 10, 0, 3, 40.5, 40.5, 2.7844},
        {"circle, two", cvShape::Circular, {{-2, 9}, {2, 9}}, 0, 10, 2.8322, 36.095, 39.18, 2.7722},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(c.member, 24, 24);
        model.group().NumAnchorsX = static_cast<std::int16_t>(c.anchors.size());
        std::int16_t id = 1;
        for (const auto& [x, z] : c.anchors)
            model.anchor(id++, x, z);
        model.combinations().Add(1, 0, c.shearX, c.shearZ, 0, 0, "1.2D + 1.6L");
        model.compute();
        const auto& record = *engineState().gShearBreakOutLoads->Item(1);
        const clsStripResult& strip =
            *(c.shearX != 0 ? record.StripXResults : record.StripZResults)->Item(1);
        EXPECT_TRUE(withinHalfPercent(strip.EffEdgeDistanceCa1, c.ca1));
        EXPECT_TRUE(withinHalfPercent(strip.SingleAnchorAreaAvo, c.avco));
        EXPECT_NEAR(strip.GroupAnchorAreaAv, c.avc, 0.01);
        EXPECT_TRUE(withinHalfPercent(strip.ModFactorPsi6, 1));
        EXPECT_TRUE(withinHalfPercent(strip.GroupStrengthVcbg, c.vcbg));
    }
}

TEST(StripShear, AnAnchorLessThanADiameterOffTheLineStandsPartlyInTheRow) {
    // Two 3/4 in. bolts of a user layout 12 in apart across the shear (z = -6 and +6) in a 60 x 60
    // in member, 10 kips toward +X. Bolt 2 stands 6 in from the +X face; bolt 1 on its line, or
    // ahead of it by half its diameter or by the whole of it. The back strip carries all 10 kips
    // (D.6.2.1); ca1 = 6, 1.5 ca1 = 9 within the Z faces, 24 and 36 in away (psi ed,V 1): Avco =
    // 4.5 x 6^2 = 162; Vb = 0.535857 x 6^1.5 = 7.87545 (hef 4).
    // - On the line, one strip of both: width 9 + 6 + 6 + 9 = 30 (half the 12 in between each),
    //   Avc = 9 x 30 = 270; Vcbg = 270 / 162 x 7.87545 = 13.1258; ratio 10 / 13.1258 = 0.76186.
    // - Ahead by its diameter, 0.75 in: rows apart, the back one of bolt 2 alone: Avc = 9 x 18 =
    //   162; Vcbg = 7.87545; ratio 1.26977 (the front strip, ca1 5.25, Vb 0.535857 x 5.25^1.5 =
    //   6.4460 for its 5 kips, 12.892 as total shear, is stronger).
    // - Ahead by half its diameter: bolt 1 stands in the back row by 1 - 0.375 / 0.75 = 0.5, Avc
    //   = 162 + 0.5 x (270 - 162) = 216; Vcbg = 216 / 162 x 7.87545 = 10.5006; ratio 0.95233 (the
    //   front strip, ca1 5.625, takes bolt 2 alike: Avc = 8.4375 x 16.875 + 0.5 x 8.4375 x 12 =
    //   193.0 over Avco = 4.5 x 5.625^2 = 142.38, Vb 7.1488: 9.6908 for 5 kips, 19.38 as total).
    // - The same with bolt 1 at hef 3.25: its Vb at the back row's ca1, 7 (3.25 / 0.75)^0.2
    //   sqrt(0.75) sqrt(4000) x 6^1.5 / 1000 = 0.514071 x 14.6969 = 7.55529, is the row's where it
    //   stands on the line; half taken, Vb = 7.87545 + 0.5 x (7.55529 - 7.87545) = 7.71537;
    //   Vcbg = 216 / 162 x 7.71537 = 10.2872; ratio 0.97208.
    // - The same with bolt 1 taking no shear: in the row it adds no width but bounds bolt 2's
    //   half toward it, 6 + 9 = 15, Avc = 9 x 15 = 135; half taken, Avc = 162 + 0.5 x (135 - 162)
    //   = 148.5; Vcbg = 148.5 / 162 x 7.87545 = 7.21916 for all 10 kips; ratio 1.38520.
    // It read 1.26977 ahead by half a diameter or by 0.005 in, 0.76186 on the line.
    struct Case {
        const char* what;
        float x1, hef1;
        double avc, vb, ratio;
        bool shear1 = true;
    };
    const Case cases[] = {
        {"on the line", 24, 4, 270, 7.87545, 0.76186},
        {"a diameter ahead", 24.75f, 4, 162, 7.87545, 1.26977},
        {"half a diameter ahead", 24.375f, 4, 216, 7.87545, 0.95233},
        {"half a diameter ahead, hef 3.25", 24.375f, 3.25f, 216, 7.71537, 0.97208},
        {"half a diameter ahead, without shear", 24.375f, 4, 148.5, 7.87545, 1.38520, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RunModel model(cvShape::Rectangular, 60, 60);
        model.group().PatternShape = cvShape::Other;
        model.anchor(1, c.x1, -6, c.hef1, true, c.shear1);
        model.anchor(2, 24, 6);
        model.combinations().Add(1, 0, 10, 0, 0, 0, "1.2D + 1.6L");
        model.compute();
        const clsStripResult& group = groupX(1);
        EXPECT_TRUE(withinHalfPercent(group.EffEdgeDistanceCa1, 6));
        EXPECT_TRUE(withinHalfPercent(group.GroupAnchorAreaAv, c.avc));
        EXPECT_TRUE(withinHalfPercent(group.BasicStrengthVb, c.vb));
        EXPECT_NEAR(group.AppliedToGroupLoadRatio, c.ratio, 1e-4);
    }
}

} // namespace
} // namespace grendolt::testing
