// Shear breakout of a bolt circle: the group's projected area, the per-combination strength and
// shear case, and the governing combination's values on the group.

#include "engine/model/arithmetic.h"
#include "engine/run/shear_run.h"
#include "held_by_midpoints.h"
#include "run_model.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace grendolt::testing {
namespace {

// Four 3/4 in headed bolts (hef 4 in) on a 12 in circle in a 40 x 40 in member (or a member of
// the size given, with the anchors left to the test).
struct CircleModel : RunModel {
    explicit CircleModel(float size = 40, cvShape member = cvShape::Rectangular)
        : RunModel(member, size, size) {
        group().PatternShape = cvShape::Circular;
        if (size == 40) {
            anchor(1, 6, 0);
            anchor(2, 0, 6);
            anchor(3, -6, 0);
            anchor(4, 0, -6);
        }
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
// 7 (4 / 0.75)^0.2 sqrt(0.75) sqrt(4000)); Psi8 = 1 (thick member). With the person's side
// distances 20 and 25, ca2 = 20 >= 15: Psi6 = 1, and with Avc = 600: Vcb = 600 / 450 x 16.9453
// = 22.5937 for every anchor, the mean as well. Without them the sides are ca1 itself, 10 < 15:
// Psi6 = 0.7 + 0.3 x 10 / 15 = 0.9 and Vcb = 0.9 x 22.5937 = 20.3344.
constexpr double kVb = 16.9453;
constexpr double kVcb = 22.5937;
constexpr double kVcbNearTheSides = 20.3344;

TEST(BoltCircleShear, GroupArea) {
    struct Case {
        const char* edition;
        float memberSize, ca1, depth;
        double expected;
    };
    // Anchors at X = +-3 take shear, those at Z = +-3 do not: across the shear the two in shear
    // lie at Z = 0. Without the person's edge distances the side distances are ca1 itself,
    // measured from the circle's radius 3: the faces at Z = +-(3 + ca1). Avc = E(ha) x width
    // (E(x) = the smaller of 1.5 ca1 and x), at most nV 4.5 ca1^2 (nV = 2) and the member's area.
    const Case cases[] = {
        // ca1 10: 1.5 ca1 = 15 either side of Z = 0, cut at +-13: 26 wide; 15 x 26 = 390.
        {kAci318Edition2008, 40, 10, 100, 390},
        // ca1 2: 3 either side within +-5: 6 wide; 3 x 6 = 18, below 2 x 4.5 x 4 = 36.
        {kAci318Edition2008, 40, 2, 100, 18},
        // The width no more than the member's 10 (26 above): 15 x 10 = 150 > 10 x 10 = 100.
        {kAci318Edition2008, 10, 10, 100, 100},
        // ha 12 and both sides (10) within 1.5 ca1 = 15: ca1 = max(10 / 1.5, 12 / 1.5, 0 / 3) =
        // 8 (D.6.2.4), 12 either side: 24 wide; min(12, 12) x 24 = 288, below 2 x 4.5 x 64.
        {kAci318Edition2008, 40, 10, 12, 288},
        // The 2002 edition builds Avc with ca1 itself (the cap takes the limited 8):
        // min(15, 12) x 26 = 312, below 2 x 4.5 x 8^2 = 576.
        {kAci318Edition2002, 40, 10, 12, 312},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.edition) + " " + std::to_string(c.depth));
        RunModel model(cvShape::Rectangular, c.memberSize, c.memberSize, c.edition);
        model.geometry().Height = c.depth;
        model.group().PatternShape = cvShape::Circular;
        model.anchor(1, 3, 0);
        model.anchor(2, 0, 3, 4, true, false);
        model.anchor(3, -3, 0);
        model.anchor(4, 0, -3, 4, true, false);
        model.fields().ShearEdgeDistMinX = c.ca1;
        model.fields().LimitedShearEdgeDistX = c.ca1;
        float area = -1;
        AnchorGroupShearRun(model.group()).ComputeBoltCircleShearArea(area);
        EXPECT_TRUE(withinHalfPercent(area, c.expected)) << area;
        EXPECT_FLOAT_EQ(model.fields().ShearAnchorFraction, 0.5f);
    }
}

TEST(BoltCircleShear, StrengthAndShearCase) {
    CircleModel model;
    AnchorGroupShearRun shear(model.group());
    cLoads& c1 = model.resolvedCombination(1, 5, 0);
    float area = 600;
    float psi6 = 0;
    shear.ComputeCircularShearBreakout(c1, area, area, psi6);
    AnchorGroupRunFields& f = model.fields();
    EXPECT_TRUE(withinHalfPercent(f.CombShearBreakoutStrength[1], kVcbNearTheSides));
    EXPECT_TRUE(withinHalfPercent(f.CombBasicShearStrength[1], kVb));
    EXPECT_TRUE(withinHalfPercent(f.AnchorShearBreakoutStrengths[3], kVcbNearTheSides));
    EXPECT_TRUE(withinHalfPercent(f.CombSingleShearArea[1], 450));
    EXPECT_FLOAT_EQ(f.CombGroupShearArea[1], 600);
    EXPECT_TRUE(withinHalfPercent(f.CombPsi6[1], 0.9));
    // 5 / 20.3344 = 0.245889 along X.
    EXPECT_TRUE(withinHalfPercent(f.CombShearLoadRatio[1], 0.245889));
    EXPECT_EQ(f.CombShearDirection[1], "X");
    EXPECT_TRUE(c1.GroupCapacity->UseXEccentricity);

    // The same shear along Z takes the Z case; an area above n Avco = 1800 is cut to it.
    model.resolved().Remove(1);
    cLoads& c2 = model.resolvedCombination(1, 0, 5);
    area = 2000;
    shear.ComputeCircularShearBreakout(c2, area, area, psi6);
    EXPECT_FLOAT_EQ(area, 1800);
    EXPECT_EQ(f.CombShearDirection[1], "Z");
    EXPECT_FALSE(c2.GroupCapacity->UseXEccentricity);
    // 1800 / 450 x 0.9 x 16.9453 = 61.0031; 5 / 61.0031 = 0.081963.
    EXPECT_TRUE(withinHalfPercent(f.CombShearLoadRatio[1], 0.081963));

    // A rigidly connected headed bolt uses k = 8: Vb = 16.9453 x 8 / 7 = 19.3661.
    model.group().AnchorsRigidlyConnected = true;
    shear.ComputeCircularShearBreakout(c2, area, area, psi6);
    EXPECT_TRUE(withinHalfPercent(f.CombBasicShearStrength[1], 19.3661));
}

TEST(BoltCircleShear, GoverningCombinationOnTheGroup) {
    CircleModel model;
    model.group().setConsiderUserShearEdgeDistances(true);
    AnchorGroupShearRun shear(model.group());
    float area = 600;
    float psi6 = 0;
    cLoads& c1 = model.resolvedCombination(1, 5, 0);
    shear.ComputeCircularShearBreakout(c1, area, area, psi6);
    cLoads& c2 = *model.resolved().Add(2, 0, 0, 9, 0, 0, "1.2D + 1.6L");
    for (auto* values : {&model.fields().CombShearEdgeDist, &model.fields().CombBasicShearStrength,
                         &model.fields().CombShearBreakoutStrength,
                         &model.fields().CombGroupShearArea, &model.fields().CombSingleShearArea,
                         &model.fields().CombPsi6, &model.fields().CombShearLoadRatio})
        values->resize(3, 0.0f);
    model.fields().CombShearDirection.resize(3);
    shear.ComputeCircularShearBreakout(c2, area, area, psi6);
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

// A circle of three turned by a quarter in plan gives the same strength: shear along X spans the
// anchors' Z positions, shear along Z their X positions (D.6.2.1), each direction with its own
// Avc. Three 3/4 in headed bolts (hef 4) on a 12 in circle in a 60 x 60 x 100 member, ca1 = 10,
// the person's side distances 25 and 25 (the side faces 6 + 25 = 31 from the centre).
// Avco = 4.5 x 10^2 = 450; Vb = 7 (4 / 0.75)^0.2 sqrt(0.75) sqrt(4000) 10^1.5 / 1000 = 16.9457;
// psi_ed,V = 1 (ca2 = 25 >= 1.5 ca1 = 15), psi_h,V = 1 (ha 100 >= 15), psi_ec,V = psi_c,V = 1.
// Anchors at (6, 0), (-3, 5.1962), (-3, -5.1962): across shear along X they lie at Z = -5.1962,
// 0, 5.1962: 15 either side spans 2 (5.1962 + 15) = 40.3923 (within +-31), Avc = 15 x 40.3923 =
// 605.885 and Vcbg = 605.885 / 450 x 16.9457 = 22.8158. Across shear along Z they lie at
// X = -3, -3, 6: from -18 to 21, 39 wide, Avc = 15 x 39 = 585 and Vcbg = 1.3 x 16.9457 =
// 22.0294. Turned (x, z) -> (-z, x) the two swap. Both below 3 Avco = 1350.
TEST(BoltCircleShear, QuarterTurnTakesEachDirectionsOwnSpread) {
    constexpr double kAvcSpreadAlongZ = 605.885, kAvcSpreadAlongX = 585;
    constexpr double kVcbgSpreadAlongZ = 22.8158, kVcbgSpreadAlongX = 22.0294;
    struct Case {
        const char* name;
        bool turned;
        float shearX, shearZ;
        const char* direction;
        double area, strength, ratio;
    };
    const Case cases[] = {
        // 3 / 22.8158 = 0.1315 along X against 3 / 22.0294 = 0.1362 along Z: Z governs.
        {"as drawn, equal shears", false, 3, 3, "Z", kAvcSpreadAlongX, kVcbgSpreadAlongX, 0.136182},
        // Turned, X spans the anchors' Z = -3, -3, 6: 3 / 22.0294 along X governs.
        {"turned, equal shears", true, 3, 3, "X", kAvcSpreadAlongX, kVcbgSpreadAlongX, 0.136182},
        // 5 / 22.8158 = 0.219146, and turned the same shear along Z.
        {"as drawn, shear along X", false, 5, 0, "X", kAvcSpreadAlongZ, kVcbgSpreadAlongZ,
         0.219146},
        {"turned, shear along Z", true, 0, 5, "Z", kAvcSpreadAlongZ, kVcbgSpreadAlongZ, 0.219146},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CircleModel model(60);
        const double h = 6.0 * std::sin(std::numbers::pi / 1.5);
        const double points[3][2] = {{6, 0}, {-3, h}, {-3, -h}};
        for (std::int16_t i = 0; i < 3; ++i) {
            const double x = points[i][0], z = points[i][1];
            model.anchor(toInteger16(i + 1), toSingle(c.turned ? -z : x),
                         toSingle(c.turned ? x : z));
        }
        model.group().setConsiderUserShearEdgeDistances(true);
        model.fields().ShearEdgeDistZ1 = 25;
        model.fields().ShearEdgeDistZ2 = 25;
        AnchorGroupShearRun shear(model.group());
        float areaX = 0, areaZ = 0, psi6 = 0;
        shear.ComputeBoltCircleShearArea(areaX, ShearAxis::X);
        shear.ComputeBoltCircleShearArea(areaZ, ShearAxis::Z);
        EXPECT_TRUE(withinHalfPercent(c.turned ? areaZ : areaX, kAvcSpreadAlongZ)) << areaX;
        EXPECT_TRUE(withinHalfPercent(c.turned ? areaX : areaZ, kAvcSpreadAlongX)) << areaZ;
        cLoads& combination = model.resolvedCombination(1, c.shearX, c.shearZ);
        shear.ComputeCircularShearBreakout(combination, areaX, areaZ, psi6);
        const AnchorGroupRunFields& f = model.fields();
        EXPECT_EQ(f.CombShearDirection[1], c.direction);
        EXPECT_TRUE(withinHalfPercent(f.CombGroupShearArea[1], c.area)) << f.CombGroupShearArea[1];
        EXPECT_TRUE(withinHalfPercent(f.CombShearBreakoutStrength[1], c.strength))
            << f.CombShearBreakoutStrength[1];
        EXPECT_TRUE(withinHalfPercent(f.CombShearLoadRatio[1], c.ratio));
        EXPECT_TRUE(withinHalfPercent(f.CombSingleShearArea[1], 450));
    }
}

// Four 3/4 in headed bolts (hef 4) on an 18 in circle at (9, 0), (0, 9), (-9, 0) and (0, -9) in a
// member 24 in across, 100 deep: ca1 = 12 - 9 = 3 from the circle's front, and the sides as near
// (ca2 = 3). The flat breakout of the circle: 1.5 ca1 = 4.5 either side of the anchors across the
// shear at -9, 0, 0 and 9, within the side faces at +-(9 + 3): b = 24, d = 4.5, b d = 108, under
// nV Avco = 4 x 4.5 x 3^2 = 162 (D.6.2.1). A round or octagonal member's face falls back beside
// the front: the anchors in shear taken on the front line 9 from the centre, each at its own
// offset, the outline holds less.
// Vb = 7 (4 / 0.75)^0.2 sqrt(0.75) sqrt(4000) 3^1.5 / 1000 = 0.535857 x 5.196152 = 2.78439;
// psi ed,V = 0.7 + 0.3 x 3 / 4.5 = 0.9, psi h,V = 1 (ha 100), psi ec,V = psi c,V = 1; Vcbg =
// Avc / 40.5 x 0.9 x 2.78439.
TEST(BoltCircleShear, ARoundOrOctagonalMemberHoldsNoMoreOfTheBreakoutThanItsOutline) {
    struct Case {
        const char* what;
        cvShape member;
        bool personsEdges;
        double area, strength;
    };
    const Case cases[] = {
        // Circle: of the anchors at -9 and 9 the front line stands beyond the outline (9^2 + 9^2
        // > 144) and reaches back into none of it, since 9 - t <= 1.5 (sqrt(144 - t^2) - 9)
        // nowhere. The front anchor reaches t where t = 1.5 (sqrt(144 - t^2) - 9): 3.25 t^2 + 27 t
        // - 141.75 = 0, t = 3.6481; the integral of sqrt(144 - t^2) to it is 3.6481 x 11.4320 /
        // 2 + 72 asin(3.6481 / 12) = 20.853 + 22.240 = 43.093; Avc = 2 x 1.5 x (43.093 - 9 x
        // 3.6481) = 30.78 (for 108); Vcbg = 30.78 / 40.5 x 0.9 x 2.78439 = 1.9046 (for 6.6825).
        {"round", cvShape::Circular, false, 30.78, 1.9046},
        // Octagon: its face square to the shear spans |t| <= 12 (sqrt 2 - 1) = 4.9706, past the
        // 4.5 the front anchor spreads, and on the chamfers f = 16.9706 - |t| - 9. The anchors
        // at -9 and 9, beyond the chamfers on the front line, reach back where 9 - |t| <= 1.5 f:
        // on the flat from 4.5, on the chamfers while 9 - t <= 1.5 (7.9706 - t), t <= 5.9117.
        // Avc = 2 x 4.9706 x 4.5 on the flat + 2 x 1.5 x (3^2 - 2.0589^2) / 2 on the chamfers =
        // 44.735 + 7.141 = 51.876; Vcbg = 51.876 / 40.5 x 0.9 x 2.78439 = 3.2099.
        {"octagonal", cvShape::Octagonal, false, 51.876, 3.2099},
        // The person's edge distances (3 either side) stand for the member's: b d = 108 stands,
        // Vcbg = 108 / 40.5 x 0.9 x 2.78439 = 6.6825.
        {"round, the person's edge distances", cvShape::Circular, true, 108, 6.6825},
    };
    // The areas by the midpoint rule agree with those worked out above.
    EXPECT_NEAR(heldByMidpoints(false, 12, 9, {-9, 0, 0, 9}, 100), 30.78, 0.01);
    EXPECT_NEAR(heldByMidpoints(true, 12, 9, {-9, 0, 0, 9}, 100), 51.876, 0.01);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CircleModel model(24, c.member);
        const float points[4][2] = {{9, 0}, {0, 9}, {-9, 0}, {0, -9}};
        for (std::int16_t i = 0; i < 4; ++i)
            model.anchor(toInteger16(i + 1), points[i][0], points[i][1]);
        AnchorGroupRunFields& f = model.fields();
        f.ShearEdgeDistMinX = f.LimitedShearEdgeDistX = 3;
        f.ShearEdgeDistZ1 = f.ShearEdgeDistZ2 = 3;
        model.group().setConsiderUserShearEdgeDistances(c.personsEdges);
        AnchorGroupShearRun shear(model.group());
        float areaX = 0, areaZ = 0, psi6 = 0;
        shear.ComputeBoltCircleShearArea(areaX, ShearAxis::X);
        shear.ComputeBoltCircleShearArea(areaZ, ShearAxis::Z);
        EXPECT_NEAR(areaX, c.area, 0.01);
        EXPECT_NEAR(areaZ, c.area, 0.01);
        cLoads& combination = model.resolvedCombination(1, 5, 0);
        shear.ComputeCircularShearBreakout(combination, areaX, areaZ, psi6);
        EXPECT_NEAR(f.CombGroupShearArea[1], c.area, 0.01);
        EXPECT_NEAR(f.CombShearBreakoutStrength[1], c.strength, 5e-4);
        // What the reports print it from: the flat b and d, and where the outline bounds Avc the
        // circle's radius and the area it holds.
        const auto kept = model.group().BoltCircleShearAreaOf(true);
        EXPECT_NEAR(kept.width, 24, 1e-4);
        EXPECT_NEAR(kept.depth, 4.5, 1e-4);
        EXPECT_EQ(kept.held.has_value(), !c.personsEdges);
        if (kept.held) {
            EXPECT_NEAR(kept.front, 9, 1e-4);
            EXPECT_NEAR(*kept.held, c.area, 0.01);
        }
    }
}

} // namespace
} // namespace grendolt::testing
