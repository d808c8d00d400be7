// The recent-files list: the settings keys and the File menu's four entries through saves,
// re-opens, letter case and a section edited by hand.

#include "app/data/recent_files.h"

#include "fake_shell.h"
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

using namespace kelvarin;
using Captions = std::array<std::string, 4>;
using platform::SettingRows;

namespace {

const std::string app = "Corvalin Kelvarin";

// Each test gets a new fixture, so the captions and visible flags start afresh in a new menu,
// while the rows behind RecentFileSettings() outlive a test and have to be emptied in SetUp.
class RecentFiles : public ::testing::Test {
protected:
    testsupport::FakeShell menu;
    void SetUp() override { RecentFileSettings().clear(); }

    // What the file commands do after a save or an open.
    void saved(const std::string& path) {
        // The update enters a path that is not yet listed, and the move then brings a listed one
        // to entry 1. With e, d, c, b listed, saving c relies on the move alone.
        UpdateRecentFiles(path);
        MoveRecentFileToTop(path);
    }
    SettingRows stored() { return platform::GetAllSettings(app, recentFilesSection); }
};

TEST_F(RecentFiles, FirstSaveFillsTheFirstEntry) {
    LoadRecentFileMenu();
    EXPECT_EQ(menu.menuCaptions, Captions{});
    EXPECT_EQ(menu.menuVisible, (std::array<bool, 4>{}));

    saved("/home/eng/Pier A.kvn");
    EXPECT_EQ(stored(), (SettingRows{{"RecentFile1", "/home/eng/Pier A.kvn"}}));
    EXPECT_EQ(menu.menuCaptions, (Captions{"/home/eng/Pier A.kvn", "", "", ""}));
    EXPECT_EQ(menu.menuVisible, (std::array<bool, 4>{true, false, false, false}));
}

// After four saves the menu reads d, c, b, a. The fifth shifts each entry down one place, and
// a.kvn, having no fifth place to go to, drops out of both the menu and the settings.
TEST_F(RecentFiles, AFifthFilePushesTheFirstOff) {
    for (const char* path : {"a.kvn", "b.kvn", "c.kvn", "d.kvn", "e.kvn"})
        saved(path);
    EXPECT_EQ(menu.menuCaptions, (Captions{"e.kvn", "d.kvn", "c.kvn", "b.kvn"}));
    EXPECT_EQ(stored(), (SettingRows{{"RecentFile1", "e.kvn"},
                                     {"RecentFile2", "d.kvn"},
                                     {"RecentFile3", "c.kvn"},
                                     {"RecentFile4", "b.kvn"}}));
    EXPECT_EQ(menu.menuVisible, (std::array<bool, 4>{true, true, true, true}));
}

TEST_F(RecentFiles, ReopeningAListedFileMovesItToTheTop) {
    for (const char* path : {"b.kvn", "c.kvn", "d.kvn", "e.kvn"})
        saved(path);
    // Counted from 0 in e, d, c, b. Only the entries above it shift down, so e and d move one
    // place and b stays where it was.
    saved("c.kvn"); // entry 2
    EXPECT_EQ(menu.menuCaptions, (Captions{"c.kvn", "e.kvn", "d.kvn", "b.kvn"}));
    EXPECT_EQ(stored(), (SettingRows{{"RecentFile1", "c.kvn"},
                                     {"RecentFile2", "e.kvn"},
                                     {"RecentFile3", "d.kvn"},
                                     {"RecentFile4", "b.kvn"}}));

    saved("c.kvn"); // already first: nothing changes
    EXPECT_EQ(menu.menuCaptions, (Captions{"c.kvn", "e.kvn", "d.kvn", "b.kvn"}));
    EXPECT_EQ(stored()[0], (std::pair<std::string, std::string>{"RecentFile1", "c.kvn"}));

    saved("C.kvn"); // another letter case is another file
    EXPECT_EQ(menu.menuCaptions, (Captions{"C.kvn", "c.kvn", "e.kvn", "d.kvn"}));
}

TEST_F(RecentFiles, FirstKeyDeletedByHandShowsTheStoresOrder) {
    const auto file = std::filesystem::path(platform::settingsFilePath(app));
    std::filesystem::create_directories(file.parent_path());
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // menu is loaded.
    std::ofstream(file) << "[Recent Files]\nRecentFile2=b.kvn\n";

    LoadRecentFileMenu(); // start-up: no "RecentFile1", no entries
    EXPECT_EQ(menu.menuCaptions, Captions{});

    // The shift copies b.kvn from key 2 to key 3. Without a key 1 there is nothing to overwrite
    // key 2, so b.kvn is then held twice.
    UpdateRecentFiles("x.kvn");
    // "RecentFile3" and "RecentFile1" were created after "RecentFile2" and list after it.
    EXPECT_EQ(stored(),
              (SettingRows{
                  {"RecentFile2", "b.kvn"}, {"RecentFile3", "b.kvn"}, {"RecentFile1", "x.kvn"}}));
    EXPECT_EQ(menu.menuCaptions, (Captions{"b.kvn", "b.kvn", "x.kvn", ""}));

    // x.kvn is the third row in store order, so both b.kvn rows move down one place and the keys
    // again agree with the menu.
    MoveRecentFileToTop("x.kvn");
    EXPECT_EQ(menu.menuCaptions, (Captions{"x.kvn", "b.kvn", "b.kvn", ""}));
    EXPECT_EQ(platform::GetSetting(app, recentFilesSection, "RecentFile1"), "x.kvn");
    EXPECT_EQ(platform::GetSetting(app, recentFilesSection, "RecentFile2"), "b.kvn");
}

TEST_F(RecentFiles, MoreThanFourStoredValuesFillFourEntriesAndBlockTheMove) {
    for (int i = 1; i <= 5; ++i)
        platform::SaveSetting(app, recentFilesSection, "RecentFile" + std::to_string(i),
                              "f" + std::to_string(i) + ".kvn");
    LoadRecentFileMenu();
    EXPECT_EQ(menu.menuCaptions, (Captions{"f1.kvn", "f2.kvn", "f3.kvn", "f4.kvn"}));
    EXPECT_EQ(RecentFileSettings().size(), 5u);

    // f3.kvn is itself a menu entry, so it is the number of rows, not an unknown path, that stops
    // the move.
    MoveRecentFileToTop("f3.kvn"); // the fifth row has no entry: nothing changes
    EXPECT_EQ(menu.menuCaptions, (Captions{"f1.kvn", "f2.kvn", "f3.kvn", "f4.kvn"}));
    EXPECT_EQ(platform::GetSetting(app, recentFilesSection, "RecentFile1"), "f1.kvn");
}

TEST_F(RecentFiles, PathsAreComparedExactlyAndStoredAsTheyAre) {
    // The outer blanks and the line break must survive being written to the settings and read
    // back.
    const std::string odd = "  /home/eng/odd\nname.kvn ";
    saved(odd);
    EXPECT_TRUE(IsRecentFile(odd));
    EXPECT_FALSE(IsRecentFile("/home/eng/odd\nname.kvn"));
    EXPECT_TRUE(IsRecentFile("")) << "an empty path matches an entry not yet filled";
    RecentFileSettings().clear();
    // With the rows and captions both emptied, the path can only come back from the stored
    // settings.
    menu.menuCaptions = {};
    LoadRecentFileMenu();
    EXPECT_EQ(menu.menuCaptions[0], odd);
}

// No FakeShell is created here, so the settings must be written with no menu to show them.
TEST(RecentFilesWithoutMenu, SettingsAreStillKept) {
    RecentFileSettings().clear();
    UpdateRecentFiles("a.kvn");
    MoveRecentFileToTop("a.kvn");
    EXPECT_EQ(platform::GetSetting(app, recentFilesSection, "RecentFile1"), "a.kvn");
    // The path is stored, yet it is not found, because the lookup goes by the menu's entries and
    // not by the settings.
    EXPECT_FALSE(IsRecentFile("a.kvn"));
}

} // namespace
