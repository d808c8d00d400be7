// The settings store: defaults, values of any text, creation order, well-formed and damaged
// files, safe saving, and the machine-wide values.

#include "platform/settings/settings.h"

#include "foreign_folder_lock.h"
#include "platform/errors/errors.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <sstream>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;
using namespace std::string_literals;
using platform::GetAllSettings;
using platform::GetSetting;
using platform::SaveSetting;
using platform::SettingRows;

namespace {

// The tests work on real files below the test home: they save through the platform calls or write
// a file by hand, then check both the values read back and the bytes on disk. This name is passed
// as the program and is also the name of its folder, so the space in it has to survive in paths.
const std::string app = "Corvalin Kelvarin";

// Builds the expected path by hand instead of asking the platform, so that the first test can
// compare the two.
fs::path settingsFile() {
    return testsupport::testHome() / ".config" / app / "settings.ini";
}

// Binary mode keeps carriage returns, zero bytes and a byte-order mark as they are on disk. A file
// that cannot be opened reads as empty text.
std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Creates missing parent folders and replaces earlier contents. The stream is a temporary, so the
// file is flushed and closed before the caller's next statement runs.
void writeFile(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class Settings : public ::testing::Test {
protected:
    // Messages the settings store reported during the test. Tests with several cases clear it
    // between them so that counts stay per case.
    std::vector<std::string> notices;
    void SetUp() override {
        // The handler captures this fixture, so TearDown has to remove it before the fixture is
        // destroyed.
        platform::setSettingsNoticeHandler([this](const std::string& m) { notices.push_back(m); });
    }
    void TearDown() override { platform::setSettingsNoticeHandler(nullptr); }
};

TEST_F(Settings, MissingValuesGiveTheirDefaults) {
    EXPECT_EQ(platform::settingsFilePath(app), settingsFile().string());
    EXPECT_EQ(GetSetting(app, "EngRebOptions", "Bsize1", "3"), "3"); // no file at all
    EXPECT_TRUE(GetAllSettings(app, "Recent Files").empty());

    // From here on the file and one section exist, so each lookup below fails at a different
    // level: key, section, then program. Bsize2 is stored as empty text, which must not be
    // mistaken for missing.
    SaveSetting(app, "EngRebOptions", "Bsize2", "");
    EXPECT_EQ(GetSetting(app, "EngRebOptions", "Bsize1", "3"), "3"); // no key
    EXPECT_EQ(GetSetting(app, "Other", "Bsize2", "4"), "4");         // no section
    EXPECT_EQ(GetSetting(app, "EngRebOptions", "Bsize2", "4"), "");  // stored empty text
    EXPECT_EQ(GetSetting("Another Program", "EngRebOptions", "Bsize2", "x"), "x");
    EXPECT_TRUE(notices.empty());
}

TEST_F(Settings, AnyTextRoundTripsAndPlainTextIsWrittenPlainly) {
    // Values picked to collide with the file's own syntax: line breaks, blanks at the edges,
    // quotes, backslashes, comment signs, brackets and an equals sign.
    const std::vector<std::string> values = {
        "12 Main Street\r\nSuite 400\r\nSpringfield", // a multi-line company address
        "Line one\nLine two\n",                       // ends with a line break
        "  padded on both sides  ",
        "\ttabbed\t",
        "\"in quotes\"",
        "\"",
        "C:\\Projects\\pier \"A\".kvn",
        "a=b; c # d [e]",
        "<<<END_OF_TEXT",
        "Z\xC3\xBCrich",
        std::string("bell\x07") + "end",
        " ",
        "",
    };
    for (std::size_t i = 0; i < values.size(); ++i)
        SaveSetting(app, "ProjInfoData", "Value" + std::to_string(i), values[i]);
    // Reads only after all the values are saved, so a value that spoils the lines of its
    // neighbours is caught too.
    for (std::size_t i = 0; i < values.size(); ++i)
        EXPECT_EQ(GetSetting(app, "ProjInfoData", "Value" + std::to_string(i), "missing"),
                  values[i])
            << "value " << i;

    SaveSetting(app, "Recent Files", "RecentFile1", "/home/eng/Pier 3.kvn");
    const std::string text = readFile(settingsFile());
    // The line breaks around the searched text pin the whole line: a plain value gets no quotes
    // and no escapes.
    EXPECT_NE(text.find("\nRecentFile1=/home/eng/Pier 3.kvn\n"), std::string::npos) << text;
    // With position 0, rfind looks at the very start of the file only.
    EXPECT_EQ(text.rfind("\xEF\xBB\xBF", 0), std::string::npos) << "no byte-order mark";
    EXPECT_EQ(text.find('\r'), std::string::npos) << "line breaks of values are escaped";
}

TEST_F(Settings, SectionsListKeysInTheOrderTheyWereCreated) {
    SaveSetting(app, "Recent Files", "RecentFile2", "b.kvn");
    SaveSetting(app, "Recent Files", "RecentFile3", "c.kvn");
    SaveSetting(app, "Other", "Zed", "z");
    SaveSetting(app, "Recent Files", "RecentFile1", "a.kvn");  // sorts first, created last
    // Matches the existing section and key despite the different case, so it replaces the value
    // b.kvn and adds no row.
    SaveSetting(app, "recent files", "RECENTFILE2", "b2.kvn"); // names ignore letter case

    // RecentFile2 keeps its first place and its original spelling although it was written last,
    // and RecentFile1 comes at the end because it was created after the other two.
    SettingRows expected = {
        {"RecentFile2", "b2.kvn"}, {"RecentFile3", "c.kvn"}, {"RecentFile1", "a.kvn"}};
    EXPECT_EQ(GetAllSettings(app, "Recent Files"), expected);
    EXPECT_EQ(GetSetting(app, "RECENT FILES", "recentfile1"), "a.kvn");
}

TEST_F(Settings, HandWrittenFilesAreRead) {
    // Mixes all three line endings, a byte-order mark, indentation and blanks around the equals
    // sign. Address is quoted, so its backslash and n become a line break. Path is not quoted, so
    // its backslashes and quotes stay literal.
    writeFile(settingsFile(), "\xEF\xBB\xBF; written by hand\r\n"
                              "[GeneralOptions]\r\n"
                              "  Code = ACI 318 - 2005|1|ACI 318 - 2005  \r\n"
                              "# a comment\r\n"
                              "\r\n"
                              "[ProjInfoData]\r"
                              "Address=\"1 Road\\nTown\"\r"
                              "Path=C:\\data\\\"x\"\n"
                              "Empty=\n");
    EXPECT_EQ(GetSetting(app, "GeneralOptions", "Code"), "ACI 318 - 2005|1|ACI 318 - 2005");
    EXPECT_EQ(GetSetting(app, "ProjInfoData", "Address"), "1 Road\nTown");
    EXPECT_EQ(GetSetting(app, "ProjInfoData", "Path"), "C:\\data\\\"x\"");
    EXPECT_EQ(GetSetting(app, "ProjInfoData", "Empty", "default"), "");
    EXPECT_TRUE(notices.empty());

    // Saving keeps what was there.
    SaveSetting(app, "GeneralOptions", "Code", "ACI 318 - 2008|0|ACI 318 - 2008");
    // The save went to another section, yet the escaped address must still decode to the same text
    // from the rewritten file.
    EXPECT_EQ(GetSetting(app, "ProjInfoData", "Address"), "1 Road\nTown");
    EXPECT_EQ(GetSetting(app, "GeneralOptions", "Code"), "ACI 318 - 2008|0|ACI 318 - 2008");
}

// Hand-written first lines whose key begins with a byte-order mark: what the file held and what
// is saved into it both read back, save after save, and the file is never taken for damaged.
TEST_F(Settings, KeysThatBeginWithAByteOrderMarkSurviveSaves) {
    const std::string mark = "\xEF\xBB\xBF";
    // A mark counts as the file's signature only at the very first byte. With two marks the first
    // is the signature and the second is the key; after a tab the mark already belongs to the key.
    // Should a save move such a key to the first byte, the next read would strip its mark, and a
    // bare "=old" has an empty key, which counts as damage.
    const struct {
        const char* what;
        std::string firstLine;
        std::string key; // as the reader names it
    } cases[] = {
        {"tab, mark, no name", "\t" + mark + "=old", mark},
        {"mark and a named key after a tab", "\t" + mark + "Key=old", mark + "Key"},
        {"two marks", mark + mark + "=old", mark},
        {"signature, blank, mark", mark + " " + mark + "=old", mark},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        notices.clear();
        // Removes the whole folder, so neither settings nor a file set aside carries over from the
        // previous case.
        fs::remove_all(settingsFile().parent_path());
        writeFile(settingsFile(), c.firstLine + "\n[Recent Files]\nRecentFile1=a.kvn\n");
        const SettingRows hand = {{c.key, "old"}};
        // Lines ahead of the first header belong to the section with the empty name. It can be
        // listed this way, though SaveSetting refuses that name.
        ASSERT_EQ(GetAllSettings(app, ""), hand);

        SaveSetting(app, "Recent Files", "RecentFile2", "b.kvn");
        EXPECT_EQ(GetSetting(app, "Recent Files", "RecentFile2", "none"), "b.kvn");
        // The second save matters: it has to read back what the first one wrote, which is where a
        // misplaced mark would show.
        SaveSetting(app, "Recent Files", "RecentFile3", "c.kvn");
        EXPECT_EQ(GetAllSettings(app, "Recent Files"),
                  (SettingRows{{"RecentFile1", "a.kvn"},
                               {"RecentFile2", "b.kvn"},
                               {"RecentFile3", "c.kvn"}}));
        EXPECT_EQ(GetAllSettings(app, ""), hand);
        EXPECT_TRUE(notices.empty()) << notices.front();
        EXPECT_FALSE(fs::exists(settingsFile().string() + ".damaged"));
    }
}

TEST_F(Settings, DamagedFileIsSetAsideAndDefaultsAreUsed) {
    // In order: a line without an equals sign, an unclosed header, an empty key, an empty section
    // name, a bracket inside a section name, a zero byte, and binary data. The s suffix keeps the
    // text after a zero byte, where a plain literal would be cut short.
    const std::vector<std::string> damaged = {
        "[Recent Files]\nRecentFile1=a.kvn\nthis line is no setting\n",
        "[Recent Files\nRecentFile1=a.kvn\n",
        "[Recent Files]\n=a.kvn\n",
        "[]\n",
        "[a]b]\n",
        "[Recent Files]\nRecentFile1=a\0b\n"s,
        "\x89PNG\r\n\x1a\n\x00\x00\x00\rIHDR"s,
    };
    for (std::size_t i = 0; i < damaged.size(); ++i) {
        SCOPED_TRACE("file " + std::to_string(i));
        notices.clear();
        fs::remove_all(settingsFile().parent_path());
        writeFile(settingsFile(), damaged[i]);

        // The read itself sets the file aside. Several of these files hold a readable
        // RecentFile1=a.kvn, but nothing is salvaged from a damaged file, so the default comes
        // back.
        EXPECT_EQ(GetSetting(app, "Recent Files", "RecentFile1", "none"), "none");
        const fs::path aside = settingsFile().string() + ".damaged";
        EXPECT_FALSE(fs::exists(settingsFile()));
        EXPECT_EQ(readFile(aside), damaged[i]) << "kept unchanged";
        // One notice per damaged file, and it must name the place where the file was put.
        ASSERT_EQ(notices.size(), 1u);
        EXPECT_NE(notices[0].find(aside.string()), std::string::npos) << notices[0];

        // Saving after the damage starts a fresh file and leaves the one set aside untouched.
        SaveSetting(app, "Recent Files", "RecentFile1", "new.kvn");
        EXPECT_EQ(GetSetting(app, "Recent Files", "RecentFile1"), "new.kvn");
        EXPECT_EQ(readFile(aside), damaged[i]);
    }

    // A second damaged file does not replace the first one kept aside.
    writeFile(settingsFile(), "junk\n");
    // The last pass of the loop left its ".damaged" file in place, so this one needs the next free
    // name. Here a save, not a read, is the first to meet the damage.
    SaveSetting(app, "Recent Files", "RecentFile1", "after.kvn");
    EXPECT_EQ(readFile(settingsFile().string() + ".damaged-2"), "junk\n");
    // Only the new key is there, because the junk had already replaced the file that held new.kvn.
    EXPECT_EQ(GetAllSettings(app, "Recent Files"), (SettingRows{{"RecentFile1", "after.kvn"}}));
}

TEST_F(Settings, BadNamesAreRefusedAndChangeNothing) {
    SaveSetting(app, "Recent Files", "RecentFile1", "a.kvn");
    const std::string before = readFile(settingsFile());
    // Each name could not be read back as written: an equals sign would end the key early, a
    // leading blank would be trimmed, a leading bracket or semicolon would turn the line into a
    // header or a comment, and a line break would split it.
    const std::vector<std::pair<std::string, std::string>> bad = {
        {"", "Key"},         {"Sec]tion", "Key"},  {"Section", ""},
        {"Section", "a=b"},  {"Section", " Key"},  {"Section", "[Key"},
        {"Section", ";Key"}, {"Sec\ntion", "Key"}, {"Section", "K\ney"}};
    for (const auto& [section, key] : bad) {
        try {
            SaveSetting(app, section, key, "value");
            // ADD_FAILURE does not leave the test, so the remaining names are still tried.
            ADD_FAILURE() << "accepted [" << section << "] " << key;
        } catch (const platform::Error& e) {
            EXPECT_EQ(e.number(), platform::ErrorNumber::InvalidProcedureCall);
        }
    }
    // The program name becomes a folder name, so an empty name, a parent step or a slash would
    // lead to some other folder.
    for (const char* name : {"", "..", "a/b"})
        EXPECT_THROW(SaveSetting(name, "Section", "Key", "v"), platform::Error);
    // Compares bytes, so even a rewrite with equal values in another form would fail.
    EXPECT_EQ(readFile(settingsFile()), before);
}

TEST_F(Settings, SaveThatCannotWriteFailsAndLeavesNoTemporaryFile) {
    const fs::path home = testsupport::testHome();
    // With the configuration root set to the test home, the folder for the program "blocked" would
    // be this regular file. No settings file can be created below it, whatever rights the user
    // running the tests has.
    writeFile(home / "blocked", "a file where the settings folder should be");
    ::setenv("XDG_CONFIG_HOME", home.c_str(), 1);
    try {
        SaveSetting("blocked", "Section", "Key", "v");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::ErrorNumber::PathFileAccessError);
    }
    EXPECT_EQ(readFile(home / "blocked"), "a file where the settings folder should be");
    // Reading from the same impossible place raises no error and falls back to the default.
    EXPECT_EQ(GetSetting("blocked", "Section", "Key", "default"), "default");
}

TEST_F(Settings, SaveReplacesTheFileKeepingItsModeAndLink) {
    // The settings kept elsewhere and linked, as dotfile managers do.
    const fs::path real = testsupport::testHome() / "dotfiles" / "kelvarin.ini";
    // Written without a trailing section or blank line, so the exact text expected after the save
    // shows that the new key is appended to its section and nothing else changes.
    writeFile(real, "[GeneralOptions]\nCode=x\n");
    ::chmod(real.c_str(), 0640);
    fs::create_directories(settingsFile().parent_path());
    fs::create_symlink(real, settingsFile());

    SaveSetting(app, "GeneralOptions", "Other", "y");
    // symlink_status looks at the link itself. A save that renamed its new file over the link
    // would leave a regular file here and the linked one out of date.
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(settingsFile())));
    EXPECT_EQ(readFile(real), "[GeneralOptions]\nCode=x\nOther=y\n");
    struct stat info {};
    ASSERT_EQ(::stat(real.c_str(), &info), 0);
    // st_mode also holds the file type, so the mask keeps the permission bits alone.
    EXPECT_EQ(info.st_mode & 0777, 0640u);
    // Looks in the folder of the link's target, where nothing but the settings file may remain
    // after the save.
    for (const auto& entry : fs::directory_iterator(real.parent_path()))
        EXPECT_EQ(entry.path().filename(), "kelvarin.ini") << "left behind: " << entry.path();
}

TEST_F(Settings, MachineValuesComeFromTheConfigFoldersInOrder) {
    const fs::path home = testsupport::testHome();
    // The backslashes are part of the section name and are not escapes in the file.
    const std::string setup = "Software\\Corvalin\\Applications\\Kelvarin\\Setup";
    ::setenv("XDG_CONFIG_DIRS",
             ((home / "site").string() + ":" + (home / "vendor").string()).c_str(), 1);
    writeFile(home / "site" / app / "machine.ini", "[" + setup + "]\nInstall Type=cvServer\n");
    writeFile(home / "vendor" / app / "machine.ini",
              "[" + setup + "]\nInstall Type=cvStandalone\nServer Machine=ENG-SRV\n");

    // Both files have this key, and the folder listed first wins.
    EXPECT_EQ(platform::machineSetting(setup, "Install Type"), "cvServer");
    // The first file has the section but not this key, so the search goes on to the second. The
    // fallback works key by key, not file by file, and ignores letter case.
    EXPECT_EQ(platform::machineSetting(setup, "server machine"), "ENG-SRV");
    EXPECT_EQ(platform::machineSetting(setup, "Sharename"), std::nullopt);
    EXPECT_EQ(platform::machineSetting("Software\\Other", "Install Type"), std::nullopt);

    // A damaged machine file is ignored, told once and never moved.
    writeFile(home / "site" / app / "machine.ini", "not a settings file\n");
    // With the first file unreadable the answer changes from cvServer to the second file's
    // cvStandalone. The lookup is repeated to show that the notice is not.
    EXPECT_EQ(platform::machineSetting(setup, "Install Type"), "cvStandalone");
    EXPECT_EQ(platform::machineSetting(setup, "Install Type"), "cvStandalone");
    EXPECT_EQ(notices.size(), 1u);
    EXPECT_TRUE(fs::exists(home / "site" / app / "machine.ini"));
}

TEST_F(Settings, SavesOfTwoProcessesAtOnceKeepEveryKey) {
    constexpr int keys = 200;
    pid_t children[2];
    for (int p = 0; p < 2; ++p) {
        children[p] = ::fork();
        ASSERT_GE(children[p], 0);
        if (children[p] == 0) {
            // The child counts failures and reports them through its exit status, since a failed
            // expectation in it would not reach the parent. Catching everything and leaving by
            // _exit keeps it from returning into the test runner it was copied with.
            int failures = 0;
            for (int k = 0; k < keys; ++k) {
                try {
                    // The key names of the two processes never overlap, running from p0k0 to
                    // p0k199 and from p1k0 to p1k199. A save that worked from a copy read before
                    // the other's write would drop keys.
                    SaveSetting(app, "Keys", "p" + std::to_string(p) + "k" + std::to_string(k),
                                std::to_string(k));
                } catch (...) {
                    ++failures;
                }
            }
            ::_exit(failures == 0 ? 0 : 1);
        }
    }
    // Both children must have ended before the keys are counted.
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    // Two processes with 200 keys each make 400 rows; any smaller number means an update was lost.
    EXPECT_EQ(GetAllSettings(app, "Keys").size(), 2u * keys);
}

// A program killed while it saved left its temporary beside the file: "settings.ini." and the
// six letters or digits the save's pattern gets. Those go at the next start; every other file
// beside it stays, whatever it holds, and so does what the settings hold.
TEST_F(Settings, StaleTemporariesOfASaveAreRemovedAndNothingElse) {
    SaveSetting(app, "GeneralOptions", "Code", "kept");
    const fs::path folder = settingsFile().parent_path();
    // The decoys get the same valid contents as the real file, so only their names and file types
    // can tell them apart.
    const std::string whole = readFile(settingsFile());
    const std::vector<std::string> stale = {"settings.ini.a1B2c3", "settings.ini.ZZZZZZ",
                                            "settings.ini.000000"};
    // Near misses of the pattern: seven characters, five characters, a hyphen among the six,
    // another file's name in front, and a missing dot.
    const std::vector<std::string> others = {
        // Damaged files set aside for the person, and names a save never gives.
        "settings.ini.damaged", "settings.ini.damaged-2", "settings.ini.bak",
        "settings.ini.a1B2c3d", "settings.ini.a1B2-3",    "settings.ini.a1B2c",
        "other.ini.a1B2c3",     "settings.inia1B2c3",     "machine.ini"};
    for (const auto& name : stale)
        writeFile(folder / name, whole);
    for (const auto& name : others)
        writeFile(folder / name, whole);
    // Both dir123 and lnk123 fit the six-character pattern, so only their being no regular files
    // protects them. The link points to an existing file, so following it would make it look like
    // one.
    fs::create_directory(folder / "settings.ini.dir123"); // a folder of the person's
    fs::create_symlink(folder / "machine.ini", folder / "settings.ini.lnk123");

    platform::removeStaleSettingsTemporaries(app);
    for (const auto& name : stale)
        EXPECT_FALSE(fs::exists(folder / name)) << name;
    for (const auto& name : others)
        EXPECT_EQ(readFile(folder / name), whole) << name;
    EXPECT_TRUE(fs::is_directory(folder / "settings.ini.dir123"));
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder / "settings.ini.lnk123")));
    EXPECT_EQ(readFile(settingsFile()), whole);
    EXPECT_EQ(GetSetting(app, "GeneralOptions", "Code"), "kept");
}

// Another process saving while the program starts: its temporary, still being written, is never
// taken from it, and every save arrives.
TEST_F(Settings, RemovingTemporariesNeverBreaksASaveOfAnotherProcess) {
    constexpr int keys = 200;
    // Creates the folder and the file before the fork, so the clean-up has a folder to search from
    // its first round.
    SaveSetting(app, "Keys", "first", "0");
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int failures = 0;
        for (int k = 0; k < keys; ++k) {
            try {
                SaveSetting(app, "Keys", "k" + std::to_string(k), std::to_string(k));
            } catch (...) {
                ++failures;
            }
        }
        ::_exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    // WNOHANG returns 0 while the child still runs, so clean-ups repeat for as long as the saves
    // go on. The call that ends the loop also fills in status.
    while (::waitpid(child, &status, WNOHANG) == 0)
        platform::removeStaleSettingsTemporaries(app);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The key saved before the fork plus the child's 200 make 201.
    EXPECT_EQ(GetAllSettings(app, "Keys").size(), 1u + keys);
}

// Another program holding the settings folder's lock for as long as it likes (here a process of
// its own, up to 30 s): the start's clean-up does not wait for it. It leaves the temporaries to
// a later start, which removes them once the lock is free.
TEST_F(Settings, ACleanUpUnderAnotherProcesssLockSkipsAtOnce) {
    SaveSetting(app, "GeneralOptions", "Code", "kept");
    const fs::path folder = settingsFile().parent_path();
    const fs::path stale = folder / "settings.ini.a1B2c3";
    writeFile(stale, readFile(settingsFile()));

    // The lock is held by a separate process, as it would be by another program, and the test goes
    // on only once it is really taken.
    testsupport::ForeignFolderLock lock(folder, std::chrono::seconds(30));
    ASSERT_TRUE(lock.held()) << "the holder took no lock";

    // The steady clock is not affected by changes to the system time.
    const auto start = std::chrono::steady_clock::now();
    platform::removeStaleSettingsTemporaries(app);
    const auto waited = std::chrono::steady_clock::now() - start;
    // Five seconds leaves room for a slow machine but stays far below the 30 seconds the lock may
    // be held, so a clean-up that waited for the lock would be noticed.
    EXPECT_LT(waited, std::chrono::seconds(5)) << "the clean-up waited for the lock";
    // The temporary must still be there, because the clean-up gave up without removing anything.
    EXPECT_TRUE(fs::exists(stale));

    EXPECT_TRUE(lock.release());

    // The same call now finds the lock free, which shows that the temporary was only postponed and
    // not overlooked.
    platform::removeStaleSettingsTemporaries(app);
    EXPECT_FALSE(fs::exists(stale));
    EXPECT_EQ(GetSetting(app, "GeneralOptions", "Code"), "kept");
}

TEST_F(Settings, ASettingsFileThatIsNoRegularFileIsDamagedAndNeverRead) {
    fs::create_directories(settingsFile().parent_path());
    // Opening a pipe for reading normally blocks until a writer appears, so code that simply
    // opened the settings file would hang here instead of failing.
    ASSERT_EQ(::mkfifo(settingsFile().c_str(), 0600), 0);
    EXPECT_EQ(GetSetting(app, "GeneralOptions", "Code", "default"), "default");
    try {
        // The save must fail as well: replacing the pipe with a new file would destroy something
        // the settings store did not create.
        SaveSetting(app, "GeneralOptions", "Code", "x");
        FAIL() << "no error";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::ErrorNumber::PathFileAccessError);
    }
    // The read and the failed save together give a single notice.
    ASSERT_EQ(notices.size(), 1u);
    EXPECT_NE(notices[0].find("damaged"), std::string::npos) << notices[0];
    // Unlike a damaged regular file, the pipe is left where it is and not renamed.
    EXPECT_TRUE(fs::is_fifo(settingsFile()));
}

} // namespace
