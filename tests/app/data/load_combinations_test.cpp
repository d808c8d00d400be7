// The combined values of the unfactored and factored load combinations: single-precision running
// sums, the cases with nothing to combine, the mark array, and overflow reported to the caller.

#include "app/data/load_combinations.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "fake_shell.h"
#include "fresh_program.h"

#include <gtest/gtest.h>

#include <limits>

namespace kelvarin {
namespace {

class LoadCombinationTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        redim(projectData().Designs.Items, 1);
        projectData().Designs.Count = 1;
    }
    DesignRecord& design() { return projectData().Designs.Items[1]; }

    void setCases(std::vector<LoadCaseRecord> cases) {
        design().LoadCaseCount = static_cast<std::int16_t>(cases.size());
        cases.insert(cases.begin(), LoadCaseRecord{});
        design().LoadCases = std::move(cases);
    }
    static std::vector<LoadCombinationRecord> combs(std::vector<std::vector<float>> factors) {
        std::vector<LoadCombinationRecord> list(1);
        for (auto& f : factors) {
            f.insert(f.begin(), 0.0f);
            list.push_back({"", 99, 99, 99, 99, 99, f});
        }
        return list;
    }
    void setUltimate(std::vector<std::vector<float>> factors) {
        design().UltimateCombCount = static_cast<std::int16_t>(factors.size());
        design().UltimateCombs = combs(std::move(factors));
    }
    void setUnfactored(std::vector<std::vector<float>> factors) {
        design().UnfactoredCombCount = static_cast<std::int16_t>(factors.size());
        design().UnfactoredCombs = combs(std::move(factors));
    }

    testsupport::FakeShell shell;
};

TEST_F(LoadCombinationTest, SumsAreRoundedToSinglePrecisionAfterEachCase) {
    // One case, axial 10 and shear X 2, factor 1.4: the floats nearest 14 and 2.8.
    setCases({{"D", 10, 2, 0, 0, 0}});
    setUltimate({{1.4f}});
    EXPECT_FALSE(GetUltLoadCombValues(1));
    const auto& u = design().UltimateCombs[1];
    EXPECT_EQ(u.Axial, static_cast<float>(double(1.4f) * 10.0));
    EXPECT_EQ(u.ShearX, static_cast<float>(double(1.4f) * double(2.0f)));
    EXPECT_EQ(u.ShearZ, 0.0f);
    EXPECT_EQ(u.MomentX, 0.0f);
    EXPECT_EQ(u.MomentZ, 0.0f);

    // Two cases, factors 1.2 and 1.6, axial 10 and 5: single(single(1.2 x 10) + 1.6 x 5).
    setCases({{"D", 10, 0, 0, 0, 1}, {"L", 5, 0, 0, 0, 3}});
    setUltimate({{1.2f, 1.6f}, {0, 1}});
    EXPECT_FALSE(GetUltLoadCombValues(1));
    const float first = static_cast<float>(double(1.2f) * 10.0);
    EXPECT_EQ(design().UltimateCombs[1].Axial, static_cast<float>(double(1.6f) * 5.0 + first));
    EXPECT_EQ(design().UltimateCombs[1].MomentZ,
              static_cast<float>(double(1.6f) * 3.0 + double(1.2f)));
    EXPECT_EQ(design().UltimateCombs[2].Axial, 5.0f); // a factor of 0 adds nothing

    // A second call gives the same values (the sums restart from 0); element 0 is never touched.
    design().UltimateCombs[0].Axial = 42;
    const float before = design().UltimateCombs[1].Axial;
    EXPECT_FALSE(GetUltLoadCombValues(1));
    EXPECT_EQ(design().UltimateCombs[1].Axial, before);
    EXPECT_EQ(design().UltimateCombs[0].Axial, 42.0f);

    // Factors of load cases beyond the count are ignored.
    design().UltimateCombs[2].Factors = {0, 0, 1, 1000};
    EXPECT_FALSE(GetUltLoadCombValues(1));
    EXPECT_EQ(design().UltimateCombs[2].Axial, 5.0f);
}

TEST_F(LoadCombinationTest, NothingToCombineChangesNothing) {
    // Combinations but no load cases: the values stay, not even set to 0.
    setUnfactored({{1.0f}});
    setUltimate({{1.0f}});
    design().LoadCaseCount = 0;
    EXPECT_FALSE(GetAllowLoadCombValues(1));
    EXPECT_FALSE(GetUltLoadCombValues(1));
    EXPECT_EQ(design().UnfactoredCombs[1].Axial, 99.0f);
    EXPECT_EQ(design().UltimateCombs[1].Axial, 99.0f);

    // Load cases but no unfactored combinations: the mark array keeps its size.
    programState().UnfactoredComboMarks.assign(5, 0);
    setCases({{"D", 1, 0, 0, 0, 0}});
    setUnfactored({});
    EXPECT_FALSE(GetAllowLoadCombValues(1));
    EXPECT_EQ(programState().UnfactoredComboMarks.size(), 5u);
}

TEST_F(LoadCombinationTest, MarkArrayFollowsTheCombinationsUntilThePageHasClosed) {
    setCases({{"D", 1, 0, 0, 0, 0}});
    setUnfactored({{1}, {2}});
    EXPECT_FALSE(GetAllowLoadCombValues(1));
    EXPECT_EQ(programState().UnfactoredComboMarks, (std::vector<std::int16_t>{0, 0, 0}));
    EXPECT_EQ(design().UnfactoredCombs[2].Axial, 2.0f);

    programState().UnfactoredCombosChecked = flagTrue;
    setUnfactored({{1}, {2}, {3}, {4}});
    EXPECT_FALSE(GetAllowLoadCombValues(1));
    EXPECT_EQ(programState().UnfactoredComboMarks.size(), 3u);
    EXPECT_EQ(design().UnfactoredCombs[4].Axial, 4.0f);
}

TEST_F(LoadCombinationTest, OverflowIsReportedToTheCaller) {
    const float big = std::numeric_limits<float>::max();
    setCases({{"D", big, 0, 0, 0, 0}, {"L", big, 0, 0, 0, 0}});
    setUltimate({{1, 0}, {1, 1}, {0, 1}});
    const auto failure = GetUltLoadCombValues(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), platform::ErrorNumber::Overflow);
    EXPECT_NE(failure->description().find("factored load combination 2"), std::string::npos);
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("GetUltLoadCombValues", "modGeneral"));
    // Combination 1 is complete, 2 holds the partial sum, 3 keeps its old value.
    EXPECT_EQ(design().UltimateCombs[1].Axial, big);
    EXPECT_EQ(design().UltimateCombs[2].Axial, big);
    EXPECT_EQ(design().UltimateCombs[3].Axial, 99.0f);

    // The unfactored list clears every combination first.
    setUnfactored({{1, 1}, {0, 1}});
    const auto allow = GetAllowLoadCombValues(1);
    ASSERT_TRUE(allow);
    EXPECT_TRUE(shell.reports.back().procedureName == "GetAllowLoadCombValues");
    EXPECT_EQ(design().UnfactoredCombs[1].Axial, big);
    EXPECT_EQ(design().UnfactoredCombs[2].Axial, 0.0f);

    // An invalid operation (infinity times zero) fails the same way.
    setCases({{"D", std::numeric_limits<float>::infinity(), 0, 0, 0, 0}});
    setUltimate({{0}});
    EXPECT_TRUE(GetUltLoadCombValues(1));
}

TEST_F(LoadCombinationTest, MissingDesignOrFactorsAreReported) {
    EXPECT_TRUE(GetUltLoadCombValues(5));
    setCases({{"D", 1, 0, 0, 0, 0}, {"L", 1, 0, 0, 0, 0}});
    setUltimate({{1}}); // one factor for two load cases
    const auto failure = GetUltLoadCombValues(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->number(), platform::ErrorNumber::SubscriptOutOfRange);
}

} // namespace
} // namespace kelvarin
