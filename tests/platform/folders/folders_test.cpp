// The program's folders: the executable's folder, and the per-user and machine-wide folders
// found through the XDG variables with their fallbacks.

#include "platform/folders/folders.h"

#include "platform/errors/errors.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace {

TEST(Folders, ProgramFolderIsTheExecutablesUnlessSet) {
    // The test program itself is the running executable.
    fs::path folder = platform::programFolder();
    EXPECT_TRUE(fs::exists(folder / "platform_folders_tests"));

    platform::setProgramFolder("/opt/somewhere");
    EXPECT_EQ(platform::programFolder(), fs::path("/opt/somewhere"));
    platform::setProgramFolder({});
    EXPECT_EQ(platform::programFolder(), folder);
}

TEST(Folders, UserFoldersFollowXdgVariablesAndFallBackUnderHome) {
    const fs::path home = testsupport::testHome();
    EXPECT_EQ(platform::userConfigFolder(), home / ".config" / "Corvalin Kelvarin");

    fs::path data = platform::userDataFolder();
    EXPECT_EQ(data, home / ".local/share" / "Corvalin Kelvarin");
    EXPECT_TRUE(fs::is_directory(data)) << "made when missing";

    ::setenv("XDG_DATA_HOME", (home / "elsewhere").c_str(), 1);
    ::setenv("XDG_CONFIG_HOME", (home / "conf").c_str(), 1);
    EXPECT_EQ(platform::userDataFolder(), home / "elsewhere" / "Corvalin Kelvarin");
    EXPECT_EQ(platform::userConfigFolder("Other"), home / "conf" / "Other");

    // Unset, empty or relative values count as missing.
    for (const char* value : {"", "relative/path"}) {
        ::setenv("XDG_DATA_HOME", value, 1);
        ::setenv("XDG_CONFIG_HOME", value, 1);
        EXPECT_EQ(platform::userDataFolder(), home / ".local/share" / "Corvalin Kelvarin");
        EXPECT_EQ(platform::userConfigFolder(), home / ".config" / "Corvalin Kelvarin");
    }
    ::unsetenv("XDG_CONFIG_HOME");
    EXPECT_EQ(platform::userConfigFolder(), home / ".config" / "Corvalin Kelvarin");
}

TEST(Folders, DataFolderThatCannotBeMadeIsAnError) {
    const fs::path home = testsupport::testHome();
    std::ofstream(home / "blocker") << "a file where a folder should be";
    ::setenv("XDG_DATA_HOME", (home / "blocker").c_str(), 1);
    try {
        platform::userDataFolder();
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::ErrorNumber::PathFileAccessError);
    }
}

TEST(Folders, MachineFoldersListEveryAbsoluteEntryInOrder) {
    ::setenv("XDG_CONFIG_DIRS", "/first:relative::/second/", 1);
    std::vector<fs::path> expected = {fs::path("/first/Corvalin Kelvarin"),
                                      fs::path("/second/") / "Corvalin Kelvarin"};
    EXPECT_EQ(platform::machineConfigFolders(), expected);

    for (const char* value : {"", "relative"}) {
        ::setenv("XDG_CONFIG_DIRS", value, 1);
        EXPECT_EQ(platform::machineConfigFolders(),
                  std::vector<fs::path>{fs::path("/etc/xdg/Corvalin Kelvarin")});
    }
    ::unsetenv("XDG_CONFIG_DIRS");
    EXPECT_EQ(platform::machineConfigFolders(),
              std::vector<fs::path>{fs::path("/etc/xdg/Corvalin Kelvarin")});
}

} // namespace
