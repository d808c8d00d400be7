// The run's list searches: which position wins on ties, the ranges they visit, and positions
// outside the list.

#include "engine/run/list_search.h"
#include "testsupport.h"

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

using namespace grendolt;

namespace {

using testsupport::errorOf;

} // namespace

TEST(ListSearch, MinimumTakesTheFirstOfEqualSmallest) {
    float minimum = -1;
    std::int16_t position = -1;
    FindMinimumValue(1, 2, {0, 5, 5}, minimum, position);
    EXPECT_EQ(position, 1);
    EXPECT_EQ(minimum, 5);

    FindMinimumValue(1, 3, {0, 1e9f, 4, 4}, minimum, position);
    EXPECT_EQ(position, 2);
    EXPECT_EQ(minimum, 4);
}

TEST(ListSearch, MinimumWithLastZeroLeavesOutputs) {
    float minimum = 7;
    std::int16_t position = 3;
    FindMinimumValue(1, 0, {0, 1, 2}, minimum, position);
    EXPECT_EQ(minimum, 7);
    EXPECT_EQ(position, 3);
}

TEST(ListSearch, SmallestTakesTheFirstAndMaximumTheLastOfEqualValues) {
    std::int16_t position = 0;
    // {3, 2, 2}: the first 2 wins.
    EXPECT_EQ(FindSmallestValue({0, 3, 2, 2}, 2, 1, 1, position), 2);
    EXPECT_EQ(position, 2);
    // {3, 2, 3}: the last 3 wins.
    EXPECT_EQ(FindMaximumValue({0, 3, 2, 3}, 2, 1, 1, position), 3);
    EXPECT_EQ(position, 3);
    // One value: lastStart = 0 visits position 1 only.
    EXPECT_EQ(FindSmallestValue({0, 50}, 0, 1, 1, position), 50);
    EXPECT_EQ(position, 1);
}

TEST(ListSearch, SteppedSearchVisitsEveryStepUpToLastStartPlusStep) {
    std::int16_t position = 0;
    // Positions 1, 3, 5 are visited; 9 at position 4 is not.
    EXPECT_EQ(FindMaximumValue({0, 1, 0, 6, 9, 2}, 3, 1, 2, position), 6);
    EXPECT_EQ(position, 3);
}

TEST(ListSearch, PositionOutsideTheListRaisesAndChangesNothing) {
    float minimum = 7;
    std::int16_t position = 3;
    EXPECT_EQ(errorOf([&] {
                  FindMinimumValue(1, 3, {0, 1, 2}, minimum, position);
              }),
              platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(minimum, 7);
    EXPECT_EQ(position, 3);
    // No combinations: n - 1 = -1 and position 1 does not exist.
    EXPECT_EQ(errorOf([&] { FindSmallestValue({0}, -1, 1, 1, position); }),
              platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(position, 3);
    EXPECT_EQ(errorOf([&] {
                  FindMaximumValue({0, 1, 2}, 1, 1, 0, position);
              }),
              platform::ErrorNumber::InvalidProcedureCall);
}
