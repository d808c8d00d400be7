// The anchor database connection: the user data source found or created, connections to the
// database file with the error text of their failures, the first-use copies of the shipped
// database, and the reset to the factory copy.

#include "fixture.h"

#include "platform/odbc/odbc.h"

#include "tests/support/qt_core_application.h"

#include <algorithm>
#include <fstream>

#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace anchordbtest;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

std::vector<std::string> filesIn(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using ConnectionTest = AnchorDatabaseTest;

TEST_F(ConnectionTest, TheDataSourceIsCreatedWhenMissingWithoutADatabasePath) {
    ASSERT_THAT(platform::odbcUserDataSources(), IsEmpty());
    durnixa::Connection connection([this](const std::string& m) { errors.push_back(m); });
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_FALSE(connection.Connected());
    EXPECT_THAT(platform::odbcUserDataSources(), ElementsAre("CV Access DSN"));
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Description"),
              "Corvalin Access DSN");
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Driver"), "SQLite3");
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Database"), "");
}

TEST_F(ConnectionTest, AnExistingDataSourceIsLeftAsThePersonSetItUp) {
    // Found wherever it stands in the file, also after many others.
    for (int i = 0; i < 60; ++i)
        ASSERT_TRUE(
            platform::createOdbcUserDataSource("Other " + std::to_string(i), "SQLite3", {}));
    ASSERT_TRUE(platform::createOdbcUserDataSource("CV Access DSN", "SQLite3",
                                                   {{"Description", "Mine"}, {"Timeout", "900"}}));
    durnixa::Connection connection;
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Description"), "Mine");
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Timeout"), "900");
}

TEST_F(ConnectionTest, ANameThatDiffersInLetterCaseIsNotTheDataSource) {
    ASSERT_TRUE(
        platform::createOdbcUserDataSource("cv access dsn", "SQLite3", {{"Description", "Other"}}));
    durnixa::Connection connection;
    // The installer was asked to add it: the data source now answers to its own name.
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Description"),
              "Corvalin Access DSN");
    connection.DataFile = dataFile;
    EXPECT_NE(connection.GetConnection(), nullptr);
}

TEST_F(ConnectionTest, ConnectionsAndTheirFailures) {
    durnixa::Connection connection([this](const std::string& m) { errors.push_back(m); });

    // No file named: nothing opened, nothing raised.
    EXPECT_EQ(connection.GetConnection(), nullptr);
    EXPECT_FALSE(connection.Connected());
    EXPECT_THAT(errors, IsEmpty());

    connection.DataFile = dataFile;
    auto first = connection.GetConnection();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(connection.Connected());

    // A missing file: the error text, Connected false, and the file is not created; the
    // connection handed out before stays usable by its holder.
    const fs::path missing = folder / "Missing.mdb";
    connection.DataFile = missing.string();
    EXPECT_EQ(connection.GetConnection(), nullptr);
    EXPECT_FALSE(connection.Connected());
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_THAT(errors, ElementsAre(errorText("Connection", "GetConnection",
                                              "53: File not found: '" + missing.string() + "'")));
    EXPECT_EQ(first->tables().front(), "English");

    // A path that would change the connection is refused with a message, and nothing is made.
    errors.clear();
    const fs::path bad = folder / "x.mdb;Database=other.db";
    connection.DataFile = bad.string();
    EXPECT_EQ(connection.GetConnection(), nullptr);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::HasSubstr("Procedure: GetConnection\rLine: <Unspecified>\r"
                                                "Error 3001: The database path '"));
    EXPECT_THAT(errors[0], ::testing::HasSubstr("cannot be used: it holds one of the characters"));
    EXPECT_THAT(filesIn(folder), ElementsAre("Anchors.mdb", "Default Anchor Database.mdb"));
}

TEST_F(ConnectionTest, FirstUseCopiesTheShippedFilesAndNeverReplacesTheUsers) {
    EXPECT_EQ(readFile(folder / "Anchors.mdb"),
              readFile(durnixa::shippedDatabaseFolder() / "Anchors.mdb"));
    EXPECT_EQ(readFile(folder / "Default Anchor Database.mdb"),
              readFile(durnixa::shippedDatabaseFolder() / "Default Anchor Database.mdb"));
    std::ofstream(folder / "Anchors.mdb", std::ios::app) << "edited";
    const std::string edited = readFile(folder / "Anchors.mdb");
    EXPECT_EQ(durnixa::defaultDatabaseFolder(), folder);
    EXPECT_EQ(readFile(folder / "Anchors.mdb"), edited);
}

TEST_F(ConnectionTest, ResetCopiesTheFactoryCopyOverTheDatabase) {
    {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        connection.GetConnection()->dropTable("English");
    }
    ASSERT_THAT(tables(), ElementsAre("HeadedStuds", "Mechanical", "Bonded"));
    // A reset cut off by a killed program left its hidden, read-only copy (named after a process
    // that no longer runs); a file of the person's with a like name stays.
    const pid_t ended = ::fork();
    ASSERT_GE(ended, 0);
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    const fs::path cutOff =
        folder / (".Anchors.mdb.resetting-" + std::to_string(ended) + "-a1B2c3");
    fs::copy_file(folder / "Default Anchor Database.mdb", cutOff);
    fs::permissions(cutOff, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const fs::path persons = folder / ".Anchors.mdb.resetting-notes";
    std::ofstream(persons) << "the person's";

    durnixa::Connection connection([this](const std::string& m) { errors.push_back(m); });
    connection.DataFile = dataFile;
    auto held = connection.GetConnection(); // a connection still open on the old file
    connection.ResetDefaultValues();
    connection.ResetDefaultValues(); // a second reset succeeds on the read-only factory copy
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(tables(), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_EQ(readFile(dataFile), readFile(folder / "Default Anchor Database.mdb"));
    EXPECT_TRUE(durnixa::hasNoWriteBits(folder / "Default Anchor Database.mdb"));
    EXPECT_FALSE(durnixa::hasNoWriteBits(dataFile));
    EXPECT_THAT(held->tables(), ElementsAre("HeadedStuds", "Mechanical", "Bonded"));
    // No copy is left beside the database, the cut-off one gone too.
    EXPECT_THAT(filesIn(folder), ElementsAre(".Anchors.mdb.resetting-notes", "Anchors.mdb",
                                             "Default Anchor Database.mdb"));
}

TEST_F(ConnectionTest, AResetWithoutAFactoryCopyReportsAndLeavesTheDatabase) {
    fs::remove(folder / "Default Anchor Database.mdb");
    const std::string before = readFile(dataFile);
    durnixa::Connection connection([this](const std::string& m) { errors.push_back(m); });
    connection.DataFile = dataFile;
    connection.ResetDefaultValues();
    EXPECT_THAT(errors, ElementsAre(errorText(
                            "Connection", "ResetDefaultValues",
                            "53: File not found: '" +
                                (folder / "Default Anchor Database.mdb").string() + "'")));
    EXPECT_EQ(readFile(dataFile), before);
}

} // namespace
