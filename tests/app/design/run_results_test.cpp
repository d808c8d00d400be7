// The view of the last run: empty before a run, the run's own model and ratios after one, nothing
// after a run that failed or once the last run is forgotten, and not current after an edit.

#include "app/data/program_state.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/anchor_group_run.h"
#include "project_builder.h"
#include "strips/stripinfo.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace kelvarin::design {
namespace {

const std::vector<designtest::AnchorSpec> fourAnchors = {{-3, -3}, {3, -3}, {-3, 3}, {3, 3}};

// The design's load cases, each the one load of a combination of the same name (factor 1).
void combinationPerCase(const std::vector<LoadCaseRecord>& cases) {
    auto& d = projectData().Designs.Items.at(1);
    const auto n = static_cast<std::int16_t>(cases.size());
    d.LoadCaseCount = n;
    redim(d.LoadCases, n);
    d.UltimateCombCount = n;
    redim(d.UltimateCombs, n);
    for (std::size_t i = 1; i <= cases.size(); ++i) {
        d.LoadCases[i] = cases[i - 1];
        d.UltimateCombs[i].Name = cases[i - 1].Name;
        d.UltimateCombs[i].Factors = {0, 0, 0, 0};
        d.UltimateCombs[i].Factors[i] = 1;
    }
}

class RunResultsTest : public ::testing::Test {
protected:
    void SetUp() override {
        DesignEngine().reset();
        designtest::newCastInProject(fourAnchors);
        designtest::addLoads(-10, 2);
    }
    void TearDown() override { DesignEngine().reset(); }

    designtest::Shell shell;
};

TEST_F(RunResultsTest, BeforeAnyRunNothingIsAvailable) {
    const RunResults run = lastRun();
    EXPECT_FALSE(run.available());
    EXPECT_EQ(run.engine(), nullptr);
    EXPECT_EQ(run.anchors(), nullptr);
    EXPECT_EQ(run.anchor(1), nullptr);
    EXPECT_EQ(run.resolvedCombinations(), nullptr);
    EXPECT_EQ(run.groupCapacityOf(1), nullptr);
    EXPECT_EQ(run.strips(), nullptr);
    EXPECT_EQ(run.tensionRatio(1), 0.0f);
    EXPECT_EQ(run.interactionSum(-1), 0.0f);
}

TEST_F(RunResultsTest, ShowsTheModelAndTheRatiosOfTheLastRun) {
    ASSERT_TRUE(RunDesign());
    const RunResults run = lastRun();
    EXPECT_TRUE(run.available());
    EXPECT_TRUE(run.lastRunCompleted());
    EXPECT_EQ(run.anchorsOkInTension(), loadInteractionFlags().AnchorsOkInTension != 0);
    EXPECT_EQ(run.anchorsOkInShear(), loadInteractionFlags().AnchorsOkInShear != 0);

    // The engine's own model, not a copy.
    ASSERT_NE(run.engine(), nullptr);
    EXPECT_EQ(run.engine(), DesignEngine().get());
    ASSERT_NE(run.anchors(), nullptr);
    EXPECT_EQ(run.anchors()->Count(), 4);
    for (long id = 1; id <= 4; ++id) {
        const auto* anchor = run.anchor(id);
        ASSERT_NE(anchor, nullptr) << id;
        EXPECT_EQ(anchor->ID, id);
        EXPECT_EQ(anchor->Capacity->TensilePullOutStrength,
                  run.anchorCapacities()[static_cast<std::size_t>(id)].PullOutStrength);
    }
    EXPECT_EQ(run.anchor(5), nullptr);
    ASSERT_NE(run.strips(), nullptr);
    EXPECT_EQ(run.strips(), run.anchors()->OStripInfo.get());

    // Every resolved combination with its group capacity and the ratios the program computed.
    const auto* resolved = run.resolvedCombinations();
    ASSERT_NE(resolved, nullptr);
    ASSERT_GT(resolved->Count(), 0);
    EXPECT_EQ(run.tensionRatios().size(), static_cast<std::size_t>(resolved->Count()) + 1);
    for (const auto& combination : *resolved) {
        const long id = combination->ID;
        const auto* capacity = run.groupCapacityOf(id);
        ASSERT_EQ(capacity, combination->GroupCapacity.get()) << id;
        EXPECT_EQ(run.tensionRatio(id), std::fabs(capacity->TensileInteractionRatio()));
        EXPECT_EQ(run.shearRatio(id), std::fabs(capacity->ShearInteractionRatio()));
        EXPECT_EQ(run.interactionSum(id), run.tensionRatio(id) + run.shearRatio(id));
    }
    const auto* first = run.groupCapacityOf(1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(run.groupCapacity().TensileBreakoutStrength, first->TensileConcBreakOutStrength);
    EXPECT_EQ(run.groupCapacity().GoverningShearMode, first->GovernShearConcStrength);
    EXPECT_EQ(run.tensileGroupArea(), designResults().LastTensileGroupArea);
    EXPECT_GT(run.tensileGroupArea(), 0.0f);
}

TEST_F(RunResultsTest, AFailedRunLeavesNothingCurrent) {
    ASSERT_TRUE(RunDesign());
    redim(projectData().AnchorData.AnchorProps, 0);
    EXPECT_FALSE(RunDesign());
    const RunResults run = lastRun();
    EXPECT_FALSE(run.available());
    EXPECT_FALSE(run.lastRunCompleted());
    EXPECT_FALSE(run.anchorsOkInTension());
    EXPECT_FALSE(run.anchorsOkInShear());
    EXPECT_EQ(run.tensionRatio(1), 0.0f);
    // Nothing of the good run before: no model, no strengths, none of the engine's run records.
    EXPECT_EQ(run.engine(), nullptr);
    EXPECT_EQ(run.anchors(), nullptr);
    EXPECT_TRUE(run.anchorCapacities().empty());
    EXPECT_EQ(run.groupCapacity().TensileBreakoutStrength, 0.0f);
    EXPECT_EQ(run.tensileGroupArea(), 0.0f);
    const auto& records = grendolt::engineState();
    EXPECT_EQ(records.gCentroidAnchorLoads, nullptr);
    EXPECT_EQ(records.gShearBreakOutLoads, nullptr);
    EXPECT_EQ(records.gTensionBreakOutLoads, nullptr);
    EXPECT_EQ(records.gTensionBondStrengthLoads, nullptr);
}

TEST_F(RunResultsTest, ForgettingTheLastRunAsAnotherProjectComesLeavesNothing) {
    ASSERT_TRUE(RunDesign());
    ASSERT_TRUE(lastRun().current());
    ClearLastRun();
    const RunResults run = lastRun();
    EXPECT_FALSE(run.available());
    EXPECT_FALSE(run.current());
    EXPECT_EQ(DesignEngine(), nullptr);
    EXPECT_EQ(grendolt::engineState().gCentroidAnchorLoads, nullptr);
    EXPECT_TRUE(designResults().UltimateTensionRatios.size() <= 1);
    EXPECT_EQ(loadInteractionFlags().AnchorsOkInTension, 0);
}

TEST_F(RunResultsTest, AnInputChangeLeavesTheResultsAvailableButNotCurrent) {
    ASSERT_TRUE(RunDesign());
    markInputChanged();
    EXPECT_TRUE(lastRun().available()); // the pages and the reports still show the last run
    EXPECT_FALSE(lastRun().current());
    EXPECT_EQ(shell.resultsOutOfDate, 1);
    ASSERT_TRUE(RunDesign());
    EXPECT_TRUE(lastRun().current());
}

// The loads that anchor reinforcement must carry in place of the breakout (ACI 318-08 D.5.2.9,
// D.6.2.9), the four 3/4 in bolts at (+-3, +-3) in under three combinations, each one load case
// at 1.0:
//   1: N = -4 kips, Mz = 5 kip-ft = 60 kip-in. Each anchor takes -4 / 4 = -1 kips of the axial
//      load and Mz x / sum(x^2) = 60 x 3 / (4 x 3^2) = 5 kips of the moment: -6, -6, +4, +4;
//      the anchors in tension carry 12 kips, three times the axial load.
//   2: N = -10 kips, Vx = 1, Vz = 3 kips: -2.5 kips on each anchor, 10 kips.
//   3: Vx = 2 kips.
// Tension 12 kips of combination 1; shear along X 2 kips of combination 3, along Z 3 of 2.
TEST_F(RunResultsTest, AnchorReinforcementCarriesTheLargestFactoredLoads) {
    EXPECT_EQ(lastRun().reinforcementTension().combination, 0) << "no run, no load";
    combinationPerCase({{"Bent", -4, 0, 0, 0, 5},
                        {"Pulled", -10, 1, 3, 0, 0},
                        {"Sheared", 0, 2, 0, 0, 0}});
    ASSERT_TRUE(RunDesign());
    const RunResults run = lastRun();
    const auto tension = run.reinforcementTension();
    EXPECT_EQ(tension.combination, 1);
    EXPECT_NEAR(tension.kips, 12.0, 1e-4);
    const auto alongX = run.reinforcementShear(true);
    EXPECT_EQ(alongX.combination, 3);
    EXPECT_NEAR(alongX.kips, 2.0, 1e-6);
    const auto alongZ = run.reinforcementShear(false);
    EXPECT_EQ(alongZ.combination, 2);
    EXPECT_NEAR(alongZ.kips, 3.0, 1e-6);
}

TEST_F(RunResultsTest, AnchorReinforcementOfABoltCircleCarriesItsAnchorsTension) {
    // Eight bolts on a circle of radius 9 in (anchor 1 on +X) in a 96 x 96 in footing; 16 kips of
    // tension share 2 kips to each, and 6 kip-ft about Z hands 4 M / (n D) = 4 x 72 / (8 x 18) =
    // 2 kips more to each anchor on its tension side, those at 135, 180 and 225 degrees (the two
    // on its axis take none): 5 x 2 + 3 x 4 = 22 kips. The tension alone: 16.
    std::vector<designtest::AnchorSpec> circle;
    for (int k = 0; k < 8; ++k)
        circle.push_back({float(9 * std::cos(k * M_PI / 4)), float(9 * std::sin(k * M_PI / 4))});
    designtest::newCastInProject(circle);
    auto& a = projectData().AnchorData;
    a.AnchorPattern = 1;
    a.BoltCircleDiameter = 18;
    a.CircularAnchorCount = 8;
    a.Concrete.Width = a.Concrete.Length = 96;
    combinationPerCase({{"Pulled", -16, 0, 0, 0, 0}, {"Bent", -16, 0, 0, 0, 6}});
    ASSERT_TRUE(RunDesign());
    const auto tension = lastRun().reinforcementTension();
    EXPECT_EQ(tension.combination, 2);
    EXPECT_NEAR(tension.kips, 22.0, 1e-4);
}

// The anchors' forces of combination 1 of the last run, by anchor ID.
std::vector<float> forcesOfTheLastRun() {
    const auto* anchors = lastRun().anchors();
    if (!anchors)
        return {};
    return grendolt::AnchorGroupRun(const_cast<grendolt::collAnchors&>(*anchors))
        .fields()
        .CombAnchorAxialLoads.at(1);
}

// A project of 3/4 in headed bolts at the points given in a footing of the plan given, 24 in
// deep, hef 8, the anchors listed set not to resist tension ("Consider All Anchors in Resisting
// Tension" off), one combination of the loads given with factor 1.
void untickedProject(const std::vector<designtest::AnchorSpec>& at, float plan,
                     const std::vector<int>& unticked, const LoadCaseRecord& loads) {
    designtest::newCastInProject(at);
    auto& a = projectData().AnchorData;
    a.Concrete.Width = a.Concrete.Length = plan;
    a.Concrete.Height = 24;
    a.AllAnchorsInTension = 0;
    for (std::size_t i = 1; i <= at.size(); ++i)
        a.Anchors[i].Embedment = 8;
    for (const int id : unticked)
        a.Anchors[static_cast<std::size_t>(id)].ResistsTension = 0;
    combinationPerCase({loads});
}

TEST_F(RunResultsTest, AnAnchorLeftOutComesBackWhereTheOthersWouldPressIt) {
    // A 2 x 2 grid of 3/4 in bolts at 6 in as typed coordinates in a 48 x 48 footing, anchors 2
    // (3, 3) and 3 (-3, -3) not resisting tension; N -5, Mx -1.6, Mz 2.8. Over all four: -1.25
    // + 33.6 x / 36 - 19.2 z / 36 = -5.65, -0.05, -2.45, +3.15, both 2 and 3 pulled. Anchor 3
    // alone left out, the others about (1, 1) at (-4, 2), (2, 2), (2, -4): xx = zz = 24, xz =
    // -12, rz 38.6, rx -14.2: b = 1.75, c = 0.283333, shares -5/3: -8.1, +2.4, 0, +0.7, and
    // anchor 3 would take -9.8. Carried (it read "not carried", 999): only anchor 1 in tension.
    untickedProject({{-3, 3}, {3, 3}, {-3, -3}, {3, -3}}, 48, {2, 3}, {"Bent", -5, 0, 0, -1.6f, 2.8f});
    ASSERT_TRUE(RunDesign());
    const RunResults run = lastRun();
    const std::vector<float> forces = forcesOfTheLastRun();
    const double expected[5] = {0, -8.1, 2.4, 0, 0.7};
    for (std::size_t id = 1; id <= 4; ++id)
        EXPECT_NEAR(forces.at(id), expected[id], 1e-4) << id;
    EXPECT_TRUE(run.anchors()->CombinationCarried(1));
    EXPECT_NEAR(run.resolvedCombination(1)->Axial, -8.1, 1e-4);
    // Steel of anchor 1 alone governs: 0.334 x 58 = 19.372, phi 0.75 of a ductile steel
    // element: 8.1 / 14.529 = 0.5575.
    EXPECT_NEAR(run.tensionRatio(1), 0.5575, 0.003);
}

TEST_F(RunResultsTest, NoAnchorResistingTensionCarriesNoTension) {
    // Two 3/4 in bolts at X -3.25 and +3.25 in a 96 x 96 footing, neither resisting tension; N
    // +25.6, Mz -12.8: the resultant of the compression stands 153.6 / 25.6 = 6 in off the
    // centroid, beyond either anchor, so anchor 2 is pulled (25.6 / 2 - 153.6 x 3.25 / 21.125 =
    // -10.831) and no set of the anchors carries it: not carried, 999, with the reason (it read
    // 10.831 kips of tension on anchor 2, ratio 999 and no note).
    untickedProject({{-3.25f, 0}, {3.25f, 0}}, 96, {1, 2}, {"Pressed", 25.6f, 0, 0, 0, -12.8f});
    ASSERT_TRUE(RunDesign());
    const RunResults run = lastRun();
    EXPECT_FALSE(run.anchors()->CombinationCarried(1));
    EXPECT_GE(run.tensionRatio(1), 999);
    EXPECT_EQ(run.anchors()->LoadSharingNotes(),
              std::vector<std::string>{
                  "Combination 1: the tension of the moment about Z falls on anchor 2, which is "
                  "set not to resist tension, and no anchor is set to resist it (no tension "
                  "capacity)."});
}

TEST_F(RunResultsTest, AnchorsTypedOnASlantedLineStandOnIt) {
    // Three anchors typed to 0.01 in on a line at 120 degrees, (0.53, 0), (-2.54, 5.33),
    // (-5.62, 10.65), all resisting tension; N -7.348, Mz 5.274. About their centroid they
    // stand along (-0.5, 0.866) at -6.1497, 0.0012, 6.1485 (sum of squares 75.6225); the
    // moment's part along the line, 63.288 x -0.5, gives -0.418446 per inch: +0.124, -2.450,
    // -5.023 (it read -4,010 / +8,022 / -4,018 kips, ratio 221). The part of the moment about
    // the line, 0.866 of it, is held by no anchor, and the notes say so.
    untickedProject({{0.53f, 0}, {-2.54f, 5.33f}, {-5.62f, 10.65f}}, 96, {},
                    {"Bent", -7.348f, 0, 0, 0, 5.274f});
    ASSERT_TRUE(RunDesign());
    const RunResults run = lastRun();
    const std::vector<float> forces = forcesOfTheLastRun();
    const double expected[4] = {0, 0.124, -2.450, -5.023};
    for (std::size_t id = 1; id <= 3; ++id)
        EXPECT_NEAR(forces.at(id), expected[id], 2e-3) << id;
    EXPECT_TRUE(run.anchors()->CombinationCarried(1));
    EXPECT_LT(run.tensionRatio(1), 1);
    EXPECT_EQ(run.anchors()->LoadSharingNotes(),
              std::vector<std::string>{
                  "The anchors stand on one line at 120.0 degrees to X and take none of the "
                  "moments about that line: 0.500 of the moment about X and 0.866 of the moment "
                  "about Z (combination 1)."});
}

TEST_F(RunResultsTest, ACircleAnchorThePlatePressesLeavesTheCircleAsWhenItResists) {
    // Six 3/4 in bolts on an 18 in circle from 30 degrees in a 96 x 96 footing, N -6.4, Mz 16:
    // the plate over every anchor presses anchor 1 (30 degrees: -1.066667 + 192 x 7.794 / 243 =
    // +5.09), so with it unticked the circle reads as with every anchor ticked: the hand-out
    // 4 x 16 / (6 x 1.5) = 7.111 to anchors 3 and 4 (150 and 210 degrees), -8.177778 each, and
    // the same ratio (it read 7.225 on them, and a lower ratio).
    std::vector<designtest::AnchorSpec> circle;
    for (int k = 0; k < 6; ++k)
        circle.push_back({float(9 * std::cos((30 + 60 * k) * M_PI / 180)),
                          float(9 * std::sin((30 + 60 * k) * M_PI / 180))});
    float tickedRatio = 0;
    for (const bool unticked : {false, true}) {
        SCOPED_TRACE(unticked);
        untickedProject(circle, 96, unticked ? std::vector<int>{1} : std::vector<int>{},
                        {"Bent", -6.4f, 0, 0, 0, 16});
        auto& a = projectData().AnchorData;
        a.AnchorPattern = 1;
        a.BoltCircleDiameter = 18;
        a.CircularAnchorCount = 6;
        a.BoltCircleStartAngle = 30;
        ASSERT_TRUE(RunDesign());
        const std::vector<float> forces = forcesOfTheLastRun();
        const double expected[7] = {0, -1.066667, -1.066667, -8.177778, -8.177778, -1.066667,
                                    -1.066667};
        for (std::size_t id = 1; id <= 6; ++id)
            EXPECT_NEAR(forces.at(id), expected[id], 1e-4) << id;
        if (!unticked)
            tickedRatio = lastRun().tensionRatio(1);
        else
            EXPECT_EQ(lastRun().tensionRatio(1), tickedRatio);
    }
}

TEST(ShearBreakoutCellTest, TheSmallerStrengthTheDesignConsidersGoverns) {
    using Cell = ShearBreakoutCell;
    struct Case {
        const char* name;
        float perpendicular; // kips
        float parallel;
        bool considerPerpendicular;
        bool considerParallel;
        Cell expected;
    };
    const Case cases[] = {
        {"parallel smaller, both considered", 20, 12, true, true, Cell::Parallel},
        {"perpendicular smaller, both considered", 12, 20, true, true, Cell::Perpendicular},
        {"parallel smaller but left out", 20, 12, true, false, Cell::Perpendicular},
        {"perpendicular smaller but left out", 12, 20, false, true, Cell::Parallel},
        // the larger one left out changes nothing
        {"parallel smaller, perpendicular left out", 20, 12, false, true, Cell::Parallel},
        {"perpendicular smaller, parallel left out", 12, 20, true, false, Cell::Perpendicular},
        // equal strengths: the perpendicular one, unless it is left out
        {"equal, both considered", 15, 15, true, true, Cell::Perpendicular},
        {"equal, perpendicular left out", 15, 15, false, true, Cell::Parallel},
        // neither considered: the smaller is left out, so the other
        {"neither, parallel smaller", 20, 12, false, false, Cell::Perpendicular},
        {"neither, perpendicular smaller", 12, 20, false, false, Cell::Parallel},
    };
    for (const auto& c : cases)
        EXPECT_EQ(governingShearBreakoutCell(c.perpendicular, c.parallel, c.considerPerpendicular,
                                             c.considerParallel),
                  c.expected)
            << c.name;
}

} // namespace
} // namespace kelvarin::design
