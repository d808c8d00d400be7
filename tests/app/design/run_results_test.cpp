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
#include "project_builder.h"
#include "strips/stripinfo.h"

#include <gtest/gtest.h>

#include <cmath>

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
