// The run's tension projected areas on a model: grids by strips (all anchors and tension anchors),
// the user's area, bolt circles by segments or their anchors' squares, bonded anchors' bond area,
// the fraction of anchors taking shear, and the two areas the run hands back.

#include "run_model.h"

#include "engine/model/breakout.h"
#include "engine/model/post_installed.h"

using namespace grendolt;
using grendolt::testing::RunModel;
using testsupport::withinHalfPercent;

namespace {

// Member 100 x 100; anchors at X = -2, 2 and Z = -2, 2 (hef 4), the last one optionally out of
// tension and shear.
void addSquare(RunModel& model, bool lastTakesLoad = true) {
    model.group().NumAnchorsX = 2;
    model.group().NumAnchorsZ = 2;
    model.anchor(1, -2, -2);
    model.anchor(2, 2, -2);
    model.anchor(3, -2, 2);
    model.anchor(4, 2, 2, 4, lastTakesLoad, lastTakesLoad);
}

} // namespace

TEST(TensionAreaSteps, GridByStripsAllAnchorsAndTensionAnchors) {
    RunModel model(cvShape::Rectangular, 100, 100);
    addSquare(model, false);
    AnchorGroupRun run = model.run();
    run.ComputeEdgeDistances();
    run.BuildStripInfoAndAnchorLoads();
    OffsetList x, z;
    float area = -1, allArea = -1;
    const float hef = 4;
    run.ComputeTensionGroupArea(area, x, z, hef, allArea);
    // All four: one block (6 + 4 + 6)^2 = 256. Anchors 1, 2, 3 in tension: their strips give
    // anchor 1 cut by both neighbours (8 x 8), anchor 2 only along X (8 x 12), anchor 3 only
    // along Z (12 x 8), 64 + 96 + 96 = 256, the rectangles of 2 and 3 reaching into the corner
    // that only anchor 4's square covers (X and Z from 4 to 8). The union of the three squares,
    // the block less that 4 x 4 corner, 256 - 16 = 240, is the area (D.5.2.1).
    EXPECT_FLOAT_EQ(allArea, 256);
    EXPECT_FLOAT_EQ(area, 240);
    // Three of four anchors take shear.
    EXPECT_FALSE(run.AllAnchorsTakeShear());
    EXPECT_FLOAT_EQ(model.fields().ShearAnchorFraction, 0.75f);
    // The grid geometry was prepared on the way.
    EXPECT_EQ(model.fields().MaxSpacingX, 4);
    EXPECT_EQ(x, (OffsetList{0, -2, 2, -2, 2}));
}

TEST(TensionAreaSteps, UserAreaAndNoAnchorInTension) {
    // Member 20 x 20 (area 400): a user area of 500 gives 400, while the all-anchors area stays
    // 500; it counts even without the user-area option, which only the shear area reads.
    RunModel model(cvShape::Rectangular, 20, 20);
    model.anchor(1, 0, 0, 4, false);
    model.group().UserTensileGroupArea = 500;
    model.group().ConsiderUserGroupArea = false;
    AnchorGroupRun run = model.run();
    run.BuildStripInfoAndAnchorLoads();
    OffsetList x, z;
    float area = -1, allArea = -1;
    run.ComputeTensionGroupArea(area, x, z, 4, allArea);
    EXPECT_EQ(area, 400);
    EXPECT_EQ(allArea, 500);
    // Without the user area: the lone anchor takes no tension, area 0; all anchors 12 x 12 = 144.
    model.group().UserTensileGroupArea = 0;
    EXPECT_EQ(run.GetTensionGroupArea(4, allArea), 0);
    EXPECT_EQ(allArea, 144);
    // The one anchor takes shear: fraction 1.
    EXPECT_TRUE(run.AllAnchorsTakeShear());
    EXPECT_EQ(model.fields().ShearAnchorFraction, 1);
}

TEST(TensionAreaSteps, AreaFollowsTheEmbedmentSettledByTheGridGeometry) {
    // Member 30 x 10, row at X = -12, 0, 12, hef 8, 2008: the run starts at hef 3.333; once the
    // spacing is known hef = 4 (1.5 hef = 6). Passing EffEmbedmentDepthUsed itself gives the
    // area for 4: along X 3 + 6, 6 + 6, 6 + 3 (edges at 3, gaps 12 = 2 x 6), along Z 5 + 5
    // (edges at 5): 30 x 10 = 300. With the first depth (1.5 hef = 5) it would be 26 x 10.
    RunModel model(cvShape::Rectangular, 30, 10, kAci318Edition2008);
    model.group().NumAnchorsX = 3;
    model.group().NumAnchorsZ = 1;
    model.anchor(1, -12, 0, 8);
    model.anchor(2, 0, 0, 8);
    model.anchor(3, 12, 0, 8);
    AnchorGroupRun run = model.run();
    run.ComputeEdgeDistances();
    run.BuildStripInfoAndAnchorLoads();
    OffsetList x, z;
    float area = 0, allArea = 0;
    run.ComputeTensionGroupArea(area, x, z, run.effectiveEmbedmentField(), allArea);
    EXPECT_FLOAT_EQ(model.group().EffEmbedmentDepthUsed(), 4);
    EXPECT_FLOAT_EQ(allArea, 300);
    EXPECT_FLOAT_EQ(area, 300);
}

TEST(TensionAreaSteps, BoltCircleSegmentsOrTheSquaresTheyExceed) {
    // Four anchors on R = 6 in a circular member 24 across, anchors 3 and 4 set not to resist
    // tension: the circle's area counts every anchor all the same (a combination's own anchors
    // in tension cap it later). hef 3: ri = 1.5, 3 hef = 9 >= chord 8.485: A = 113.097 - 1.591
    // = 111.506; all 446.03. The squares of side 9 about (+-6, 0), (0, +-6) lie inside the
    // member (corner (10.5, 4.5) is 11.42 from the centre) and neighbours share [1.5, 4.5]^2 = 9:
    // 4 x 81 - 4 x 9 = 288, the smaller.
    RunModel model(cvShape::Circular, 24, 24);
    model.group().PatternShape = cvShape::Circular;
    model.anchor(1, 6, 0);
    model.anchor(2, 0, 6);
    model.anchor(3, -6, 0, 4, false);
    model.anchor(4, 0, -6, 4, false);
    OffsetList x, z;
    float area = 0, allArea = 0;
    model.run().ComputeTensionGroupArea(area, x, z, 3, allArea);
    EXPECT_TRUE(withinHalfPercent(allArea, 288));
    EXPECT_TRUE(withinHalfPercent(area, 288));
    // hef 2: ri = 3, chord 8.485 > 6: A = 6 x (12 - 3) = 54, all 216; the squares of side 6 only
    // touch: 4 x 36 = 144.
    model.run().ComputeTensionGroupArea(area, x, z, 2, allArea);
    EXPECT_TRUE(withinHalfPercent(allArea, 144));
    EXPECT_TRUE(withinHalfPercent(area, 144));
}

TEST(TensionAreaSteps, BondedFirstAnchorGetsTheBondArea) {
    // One bonded anchor at the centre of a 100 x 100 member, ccr,Na = 9: bond extents 9 each
    // side, ANa = 18 x 18 = 324; ANc with hef 4: 12 x 12 = 144.
    RunModel model(cvShape::Rectangular, 100, 100);
    model.main.PostInstalledAnchorProperties()->CriticalBondedAnchorEdgeDistance = 9;
    model.group().Add(1, 0, 0, 58, 36, 1, 10, "", 0.334f, cvInstallMethod::PostInstalled, 0, true,
                      true, 4, 0.75f, 0, cvAnchorType::PostInstalledBonded);
    model.combination(1, -10);
    // The load resolution alone: the run would first work ccr,Na out from the product.
    AnchorGroupRun run = model.run();
    run.ComputeEdgeDistances();
    run.BuildStripInfoAndAnchorLoads();
    run.ResolveAnchorLoads(model.combinations(), model.resolved());
    EXPECT_FLOAT_EQ(model.fields().CombTensionGroupArea[1], 144);
    EXPECT_FLOAT_EQ(model.fields().CombBondGroupArea[1], 324);
}

TEST(RunAreas, SmallestTensionAreaOfTheCombinations) {
    RunModel model(cvShape::Rectangular, 100, 100);
    for (int id = 1; id <= 3; ++id)
        model.resolved().Add(id);
    model.fields().CombTensionGroupArea = {0, 50, 40, 40};
    float area = -1;
    model.run().TensileGroupAreaOfRun(area);
    EXPECT_EQ(area, 40);
    model.fields().CombTensionGroupArea = {0, 50, 60, 70};
    model.run().TensileGroupAreaOfRun(area);
    EXPECT_EQ(area, 50);
}

TEST(RunAreas, ShearAreaOfGridsFromTheGoverningStripOrTheUser) {
    RunModel model(cvShape::Rectangular, 100, 100);
    // Combination 1 governs, strip 2 of its group results; X strips 55 in^2, Z strips 66 in^2.
    auto breakout = std::make_shared<collShearBreakOutLoads>();
    auto xResults = std::make_shared<collStripResults>();
    auto zResults = std::make_shared<collStripResults>();
    for (int strip = 1; strip <= 2; ++strip) {
        xResults->Add(strip, "X", 0, 0, 0, 0, 0, 0, 0, strip == 2 ? 55.0f : 1.0f, 0, 0, 0, 0, 0, 0);
        zResults->Add(strip, "Z", 0, 0, 0, 0, 0, 0, 0, strip == 2 ? 66.0f : 1.0f, 0, 0, 0, 0, 0, 0);
    }
    breakout->Add(1, nullptr, nullptr, xResults, zResults, 0, 0);
    breakout->GoverningLoadCombination = 1;
    breakout->GoverningStrip = 2;
    engineState().gShearBreakOutLoads = breakout;

    struct Case {
        const char* direction;
        float userArea;
        bool considerUser;
        float expected;
    };
    for (const Case& c : {Case{"X", 30, true, 30}, Case{"X", 30, false, 55}, Case{"X", 0, true, 55},
                          Case{"Z", 30, true, 30}, Case{"Z", 0, false, 66}, Case{"x", 30, true, -1},
                          Case{"", 30, true, -1}}) {
        breakout->ControllingShearDirection = c.direction;
        model.group().UserShearGroupArea = c.userArea;
        model.group().ConsiderUserGroupArea = c.considerUser;
        float area = -1;
        model.run().ShearGroupAreaOfRun(area);
        EXPECT_EQ(area, c.expected) << c.direction << " " << c.userArea;
    }

    // A bolt circle gives its own shear area; an octagonal pattern leaves the caller's value.
    model.group().PatternShape = cvShape::Circular;
    model.fields().GroupShearArea = 80;
    float area = -1;
    model.run().ShearGroupAreaOfRun(area);
    EXPECT_EQ(area, 80);
    model.group().PatternShape = cvShape::Octagonal;
    area = -1;
    model.run().ShearGroupAreaOfRun(area);
    EXPECT_EQ(area, -1);
    engineState().gShearBreakOutLoads = nullptr;
}
