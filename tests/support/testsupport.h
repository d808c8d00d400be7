#pragma once
// Test support: every test case runs with its own HOME, XDG folders and ODBCINI, so no test
// reads or writes the real user's settings, data or data sources.

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <cmath>

#include <filesystem>

namespace testsupport {

// The private home folder of the running test case (made before it starts, removed after).
std::filesystem::path testHome();

// The one folder where tests leave pictures and files for a person to look at.
std::filesystem::path testOutputDir();

// The number of the platform::Error that a call throws, or 0 when it throws none.
template <class Call> long errorOf(Call&& call) {
    try {
        call();
    } catch (const platform::Error& e) {
        return e.number();
    }
    return 0;
}

// Whether a computed value is within 0.5 % of the expected one. A relative band around zero is
// no band at all, so an expected zero allows an absolute 1e-6 (rounding noise of a computed zero).
inline ::testing::AssertionResult withinHalfPercent(double actual, double expected) {
    const double tolerance = expected == 0 ? 1e-6 : 0.005 * std::fabs(expected);
    if (std::fabs(actual - expected) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within 0.5% of " << expected;
}

} // namespace testsupport
