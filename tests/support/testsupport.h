#pragma once
// Test support: every test case runs with its own HOME, XDG folders and ODBCINI, so no test
// reads or writes the real user's settings, data or data sources.

#include "platform/errors/errors.h"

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

} // namespace testsupport
