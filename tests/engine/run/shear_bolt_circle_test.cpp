// Shear breakout of a bolt circle: the group's projected area, the per-combination strength and
// shear case, and the governing combination's values on the group.

#include "engine/run/shear_run.h"
#include "run_model.h"

namespace grendolt::testing {
namespace {

// Four 3/4 in headed bolts (hef 4 in) on a 12 in circle in a 40 x 40 in member.
struct CircleModel : RunModel {
    CircleModel() : RunModel(cvShape::Rectangular, 40, 40) {
        group().PatternShape = cvShape::Circular;
        anchor(1, 6, 0);
        anchor(2, 0, 6);
        anchor(3, -6, 0);
        anchor(4, 0, -6);
        AnchorGroupRunFields& f = fields();
        f.ShearEdgeDistMinX = 10;
        f.LimitedShearEdgeDistX = 10;
        f.LimitedShearEdgeDistZ = 12;
        f.ShearEdgeDistZ1 = 20;
        f.ShearEdgeDistZ2 = 25;
        f.ShearEdgeDistX1 = 6;
        f.ShearEdgeDistX2 = 9;
    }
    cLoads& resolvedCombination(std::int32_t id, float shearX, float shearZ) {
        auto& c = *resolved().Add(id, 0, shearX, shearZ, 0, 0, "1.2D + 1.6L");
        for (auto* values :
             {&fields().CombShearEdgeDist, &fields().CombBasicShearStrength,
              &fields().CombShearBreakoutStrength, &fields().CombGroupShearArea,
              &fields().CombSingleShearArea, &fields().CombPsi6, &fields().CombShearLoadRatio})
            values->assign(static_cast<std::size_t>(id + 1), 0.0f);
        fields().CombShearDirection.assign(static_cast<std::size_t>(id + 1), std::string());
        return c;
    }
};

// ca1 = 10: Avco = 4.5 x 100 = 450; Vb = 0.535857 x 10^1.5 = 16.9453 (k = 7; 535.857 from
// 7 (4 / 0.75)^0.2 sqrt(0.75) sqrt(4000)); ca2 = 20 >= 15: Psi6 = 1; Psi8 = 1 (thick member).
// With Avc = 600: Vcb = 600 / 450 x 16.9453 = 22.5937 for every anchor, the mean as well.
constexpr double kVb = 16.9453;
constexpr double kVcb = 22.5937;

TEST(BoltCircleShear, GroupArea) {
    struct Case {
        float memberSize, ca1;
        double expected;
    };
    // 1.5 ca1 w, at most 4.5 nV ca1^2 (nV = 2 anchors take shear), at most the member's area.
    const Case cases[] = {{40, 10, 600},  // 1.5 x 10 x 40; the cap 900 does not bite
                          {40, 2, 36},    // 1.5 x 2 x 40 = 120 > 4.5 x 2 x 4 = 36
                          {10, 10, 100}}; // 150 > the member's 10 x 10
    for (const auto& c : cases) {
        RunModel model(cvShape::Rectangular, c.memberSize, c.memberSize);
        model.group().PatternShape = cvShape::Circular;
        model.anchor(1, 3, 0);
        model.anchor(2, 0, 3, 4, true, false);
        model.anchor(3, -3, 0);
        model.anchor(4, 0, -3, 4, true, false);
        model.fields().ShearEdgeDistMinX = c.ca1;
        float area = -1;
        AnchorGroupShearRun(model.group()).ComputeBoltCircleShearArea(area);
        EXPECT_TRUE(withinHalfPercent(area, c.expected)) << c.memberSize << " " << c.ca1;
        EXPECT_FLOAT_EQ(model.fields().ShearAnchorFraction, 0.5f);
    }
}

TEST(BoltCircleShear, StrengthAndShearCase) {
    CircleModel model;
    AnchorGroupShearRun shear(model.group());
    cLoads& c1 = model.resolvedCombination(1, 5, 0);
    float area = 600;
    float psi6 = 0;
    shear.ComputeCircularShearBreakout(c1, area, psi6);
    AnchorGroupRunFields& f = model.fields();
    EXPECT_TRUE(withinHalfPercent(f.CombShearBreakoutStrength[1], kVcb));
    EXPECT_TRUE(withinHalfPercent(f.CombBasicShearStrength[1], kVb));
    EXPECT_TRUE(withinHalfPercent(f.AnchorShearBreakoutStrengths[3], kVcb));
    EXPECT_TRUE(withinHalfPercent(f.CombSingleShearArea[1], 450));
    EXPECT_FLOAT_EQ(f.CombGroupShearArea[1], 600);
    EXPECT_FLOAT_EQ(f.CombPsi6[1], 1);
    // 5 / 22.5937 = 0.221300 along X.
    EXPECT_TRUE(withinHalfPercent(f.CombShearLoadRatio[1], 0.221300));
    EXPECT_EQ(f.CombShearDirection[1], "X");
    EXPECT_TRUE(c1.GroupCapacity->UseXEccentricity);

    // The same shear along Z takes the Z case; an area above n Avco = 1800 is cut to it.
    model.resolved().Remove(1);
    cLoads& c2 = model.resolvedCombination(1, 0, 5);
    area = 2000;
    shear.ComputeCircularShearBreakout(c2, area, psi6);
    EXPECT_FLOAT_EQ(area, 1800);
    EXPECT_EQ(f.CombShearDirection[1], "Z");
    EXPECT_FALSE(c2.GroupCapacity->UseXEccentricity);
    // 1800 / 450 x 16.9453 = 67.7812; 5 / 67.7812 = 0.073767.
    EXPECT_TRUE(withinHalfPercent(f.CombShearLoadRatio[1], 0.073767));

    // A rigidly connected headed bolt uses k = 8: Vb = 16.9453 x 8 / 7 = 19.3661.
    model.group().AnchorsRigidlyConnected = true;
    shear.ComputeCircularShearBreakout(c2, area, psi6);
    EXPECT_TRUE(withinHalfPercent(f.CombBasicShearStrength[1], 19.3661));
}

TEST(BoltCircleShear, GoverningCombinationOnTheGroup) {
    CircleModel model;
    model.group().setConsiderUserShearEdgeDistances(true);
    AnchorGroupShearRun shear(model.group());
    float area = 600;
    float psi6 = 0;
    cLoads& c1 = model.resolvedCombination(1, 5, 0);
    shear.ComputeCircularShearBreakout(c1, area, psi6);
    cLoads& c2 = *model.resolved().Add(2, 0, 0, 9, 0, 0, "1.2D + 1.6L");
    for (auto* values : {&model.fields().CombShearEdgeDist, &model.fields().CombBasicShearStrength,
                         &model.fields().CombShearBreakoutStrength,
                         &model.fields().CombGroupShearArea, &model.fields().CombSingleShearArea,
                         &model.fields().CombPsi6, &model.fields().CombShearLoadRatio})
        values->resize(3, 0.0f);
    model.fields().CombShearDirection.resize(3);
    shear.ComputeCircularShearBreakout(c2, area, psi6);
    shear.SetGoverningShearParameters(2);
    const collAnchors& g = model.group();
    EXPECT_EQ(g.GoverningUltLoadCombShearBreakOut(), 2);
    EXPECT_FLOAT_EQ(g.LimitingShearEdgeDistanceC1X(), 10);
    // User side distances 6 and 9: the Z limit is the smaller, whatever the direction.
    EXPECT_FLOAT_EQ(g.LimitingShearEdgeDistanceC1Z(), 6);
    EXPECT_FLOAT_EQ(model.fields().GroupShearArea, 600);
    EXPECT_TRUE(withinHalfPercent(g.SingleAnchorShearArea(), 450));
    EXPECT_FLOAT_EQ(g.Psi6Value, 1);
    EXPECT_TRUE(withinHalfPercent(model.fields().AnchorShearBreakoutStrengths[4], kVcb));
}

} // namespace
} // namespace grendolt::testing
