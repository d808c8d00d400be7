// The result fixtures: each ready-made connection runs and reaches the branch it is named after.

#include "app/design/run_results.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "tests/fixtures/result_fixtures.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace resultfixtures;

class ResultFixtures : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    void TearDown() override { testsupport::freshProgram(); }
    bool runs(const Connection& c) {
        const bool done = run(c);
        if (!done && !shell.messages.empty())
            ADD_FAILURE() << shell.messages.front();
        return done;
    }
    testsupport::FakeShell shell;
};

TEST_F(ResultFixtures, SeismicCombinationsTakeTheEnginesFactor) {
    // 0.75 for a seismic combination (ACI 318 D.3.3.3), 0.75 x 0.4 = 0.3 with the ductility
    // reduction of D.3.3.6; the gravity combination keeps its whole strength.
    for (const float factor : {0.75f, 0.3f}) {
        ASSERT_TRUE(runs(seismicGrid(factor)));
        EXPECT_FLOAT_EQ(groupCapacity(1).SeismicRiskFactor, 1.0f);
        EXPECT_FLOAT_EQ(groupCapacity(2).SeismicRiskFactor, factor);
    }
    ASSERT_TRUE(runs(windGrid()));
    EXPECT_FLOAT_EQ(groupCapacity(1).SeismicRiskFactor, 1.0f);
}

TEST_F(ResultFixtures, EditionsPatternsAndKinds) {
    ASSERT_TRUE(runs(edition2005()));
    EXPECT_EQ(engine().Concrete()->AnchorDesignCode, grendolt::kAci318Edition2005);
    ASSERT_TRUE(runs(castInGrid()));
    EXPECT_EQ(engine().Concrete()->AnchorDesignCode, grendolt::kAci318Edition2008);
    EXPECT_EQ(engine().ResolvedUltimateLoads()->Count(), 2);

    ASSERT_TRUE(runs(userPattern()));
    EXPECT_EQ(engine().Anchors()->Count(), 3);
    ASSERT_TRUE(runs(boltCircle()));
    EXPECT_EQ(engine().Anchors()->Count(), 6);
    EXPECT_GT(kelvarin::design::lastRun().tensileGroupArea(), 0.0f);

    // Np of the mechanical product, 5.5 kips, reaches the anchors; the bonded product gives a
    // bond strength instead.
    ASSERT_TRUE(runs(mechanical()));
    EXPECT_FLOAT_EQ(anchorResult(1).PullOutStrength, 5.5f);
    EXPECT_FLOAT_EQ(engine().Anchors()->PostInstalledTensionBreakoutCoeffkc(), 21.0f);
    ASSERT_TRUE(runs(bonded()));
    EXPECT_FLOAT_EQ(engine().Anchors()->PostInstalledTensionBreakoutCoeffkc(), 17.0f);
    EXPECT_GT(groupCapacity(1).GroupTensilePulloutStrength, 0.0f);
}

TEST_F(ResultFixtures, EditsReachTheRunTheViewShows) {
    ASSERT_TRUE(runs(castInGrid()));
    groupCapacity(2).GovernTensileConcStrength = "";
    groupResult().SideFaceBlowoutStrength = 0;
    const auto view = kelvarin::design::lastRun();
    EXPECT_EQ(view.groupCapacityOf(2)->GovernTensileConcStrength, "");
    EXPECT_EQ(view.groupCapacity().SideFaceBlowoutStrength, 0.0f);
    EXPECT_THROW(groupCapacity(3), std::logic_error);

    failCombination(2);
    EXPECT_EQ(view.tensionRatio(2), grendolt::kFailingRatio);
    EXPECT_EQ(view.groupCapacityOf(2)->TensileInteractionRatio(), grendolt::kFailingRatio);
    EXPECT_EQ(view.interactionSum(2), grendolt::kFailingRatio + view.shearRatio(2));
    EXPECT_LT(view.tensionRatio(1), 1.0f);
}

} // namespace
