// What a design run tells the one who shows its progress: from 0 to 1 without going back, told
// between the counted combination steps as well (per anchor, where the run sets up and shares the
// loads), so that a window can answer throughout; a new watch starts again from 0; and work of two
// parts shows on one bar.

#include "engine/model/anchor_group.h"
#include "engine/model/main.h"
#include "engine/model/run_progress.h"
#include "grid_model.h"

#include <gtest/gtest.h>

#include <vector>

namespace grendolt::testing {
namespace {

std::vector<double> toldDuringARun(Main& main) {
    std::vector<double> told;
    const RunProgressWatch watch([&](double done) { told.push_back(done); });
    float shearArea = 0, tensileArea = 0;
    main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    return told;
}

TEST(RunProgress, ARunTellsHowFarItHasGoneBetweenItsStepsAndStartsAgainFromNothing) {
    constexpr int side = 6, combinations = 20;
    Main main;
    buildGridModel(main, side, combinations);
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const std::vector<double> told = toldDuringARun(main);
        ASSERT_FALSE(told.empty());
        EXPECT_EQ(told.front(), 0.0); // told while setting up, before any step is counted
        EXPECT_DOUBLE_EQ(told.back(), 1.0);
        for (std::size_t i = 1; i < told.size(); ++i)
            ASSERT_GE(told[i], told[i - 1]) << "at " << i;
        // Six counted steps a combination, and more in between: at least one per anchor as the
        // run sets up and as it writes the anchors' shares.
        EXPECT_GE(told.size(), std::size_t{6 * combinations + 2 * side * side});
    }
}

// A report written, then opened: each part's own steps fill its share of the one bar, and the
// count of the work around them goes on where it stood.
TEST(RunProgress, APartFillsItsShareOfTheBarAndLeavesTheCountAroundIt) {
    std::vector<double> told;
    const RunProgressWatch watch([&](double done) { told.push_back(done); });
    startRunProgress(4);
    advanceRunProgress(); // 1 of 4
    {
        const RunProgressPart writing(0.25, 0.75);
        startRunProgress(2);
        advanceRunProgress(); // 0.25 + 0.5 x 1/2
        advanceRunProgress(); // 0.25 + 0.5 x 2/2
    }
    advanceRunProgress(); // 2 of 4
    EXPECT_EQ(told, (std::vector<double>{0.25, 0.5, 0.75, 0.5}));

    // With nobody told, a part tells nobody either.
    const RunProgressWatch nobody(nullptr);
    const RunProgressPart part(0, 0.5);
    startRunProgress(1);
    advanceRunProgress();
    EXPECT_EQ(told.size(), 4u);
}

} // namespace
} // namespace grendolt::testing
