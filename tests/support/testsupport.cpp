// Gives each test case a fresh private home before it starts and removes it afterwards.

#include "testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

namespace testsupport {
namespace {

fs::path currentHome;

void setEnv(const char* name, const fs::path& value) {
    ::setenv(name, value.c_str(), 1);
}

fs::path makeHome() {
    std::string pattern = (fs::temp_directory_path() / "kelvarin-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a private test home");
    return pattern;
}

// unixODBC finds the user's ODBC file through the password file's home, not HOME, so ODBCINI
// is what keeps tests away from the real user's data sources.
void enterHome(const fs::path& home) {
    fs::create_directories(home / ".config");
    fs::create_directories(home / ".local/share");
    fs::create_directories(home / ".cache");
    fs::create_directories(home / "etc-xdg");
    setEnv("HOME", home);
    setEnv("XDG_CONFIG_HOME", home / ".config");
    setEnv("XDG_DATA_HOME", home / ".local/share");
    setEnv("XDG_CACHE_HOME", home / ".cache");
    setEnv("XDG_CONFIG_DIRS", home / "etc-xdg");
    setEnv("ODBCINI", home / ".odbc.ini");
    setEnv("TMPDIR", home);
}

class PrivateHomeListener : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        currentHome = makeHome();
        enterHome(currentHome);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::error_code ignored;
        ::setenv("TMPDIR", "/tmp", 1);
        fs::remove_all(currentHome, ignored);
        currentHome.clear();
    }
};

} // namespace

fs::path testHome() {
    return currentHome;
}

fs::path testOutputDir() {
    const char* dir = std::getenv("KELVARIN_TEST_OUTPUT");
    fs::path path = dir && *dir ? fs::path(dir) : fs::path(KELVARIN_TEST_OUTPUT_DIR);
    fs::create_directories(path);
    return path;
}

} // namespace testsupport

// Sanitizer options of every test program. Leaks that libraries outside the program keep for the
// life of the process are listed, each with its reason, in tests/lsan.supp.
extern "C" const char* __lsan_default_options() {
    return "suppressions=" KELVARIN_LSAN_SUPPRESSIONS ":print_suppressions=0";
}
extern "C" const char* __ubsan_default_options() {
    return "print_stacktrace=1:halt_on_error=1";
}

int main(int argc, char** argv) {
    ::testing::InitGoogleMock(&argc, argv);
    if (!std::getenv("QT_QPA_PLATFORM"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::UnitTest::GetInstance()->listeners().Append(new testsupport::PrivateHomeListener);
    return RUN_ALL_TESTS();
}
