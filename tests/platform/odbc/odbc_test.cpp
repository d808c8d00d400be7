// ODBC data access: user data sources, connections to SQLite files, catalog changes with hostile
// names, the disconnected data set (cursor, clones, filter, edits) and its batch update.

#include "platform/odbc/odbc.h"

#include "damaged_file.h"
#include "foreign_database_lock.h"
#include "platform/errors/errors.h"
#include "testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/support/qt_core_application.h"

#include <chrono>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using platform::ColumnInfo;
using platform::FieldValue;
using platform::OdbcConnection;
using platform::Recordset;
using ::testing::ElementsAre;

namespace {

const char* const dsn = "Kelvarin Test DSN";

class OdbcTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(platform::createOdbcUserDataSource(dsn, "SQLite3", {}));
        file = testsupport::testHome() / "anchors test.db";
        std::ofstream(file).close(); // an empty file is an empty SQLite database
        connection = OdbcConnection::open(dsn, file.string());
        connection->createTable("Bolts", {{"Anchor ID", "INTEGER NOT NULL PRIMARY KEY", false},
                                          {"Diameter", "DOUBLE", false},
                                          {"Anchor Description", "VARCHAR(255)", false}});
        auto data = connection->openTable("Bolts");
        const std::vector<std::tuple<int, FieldValue, std::string>> rows = {
            {1, 0.5, "Half"},
            {2, FieldValue::null(), "No diameter"},
            {3, 0.75, "Three quarter"},
            {4, 0.5, "Second half"}};
        for (const auto& [id, diameter, description] : rows) {
            data->addNew();
            data->setValue("Anchor ID", id);
            data->setValue("Diameter", diameter);
            data->setValue("Anchor Description", description);
        }
        data->updateBatch();
    }

    std::vector<std::string> column(Recordset& data, const std::string& name) {
        std::vector<std::string> texts;
        if (data.recordCount() == 0)
            return texts;
        for (data.moveFirst(); !data.isEof(); data.moveNext())
            texts.push_back(data.field(name)->toText());
        return texts;
    }

    // The table as the database holds it, read through a fresh connection.
    std::vector<std::string> stored(const std::string& table, const std::string& name) {
        auto fresh = OdbcConnection::open(dsn, file.string());
        return column(*fresh->openTable(table), name);
    }

    fs::path file;
    std::shared_ptr<OdbcConnection> connection;
};

TEST(OdbcDataSources, CreatedInTheUsersFileAndFoundByExactName) {
    EXPECT_TRUE(platform::odbcUserDataSources().empty());
    ASSERT_TRUE(platform::createOdbcUserDataSource("CV Access DSN", "SQLite3",
                                                   {{"Description", "Corvalin Access DSN"}}));
    EXPECT_THAT(platform::odbcUserDataSources(), ElementsAre("CV Access DSN"));
    EXPECT_TRUE(platform::odbcUserDataSourceExists("CV Access DSN"));
    EXPECT_FALSE(platform::odbcUserDataSourceExists("cv access dsn"));
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Description"),
              "Corvalin Access DSN");
    EXPECT_EQ(platform::odbcUserDataSourceAttribute("CV Access DSN", "Driver"), "SQLite3");
    // The user's file is the one ODBCINI names, never a machine-wide one.
    std::ifstream in(testsupport::testHome() / ".odbc.ini");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_THAT(text, ::testing::HasSubstr("[CV Access DSN]"));
}

TEST(OdbcDataSources, TextThatWouldChangeTheFilesStructureIsRefused) {
    EXPECT_FALSE(platform::createOdbcUserDataSource("Bad]\n[Other", "SQLite3", {}));
    EXPECT_FALSE(platform::createOdbcUserDataSource("Name", "SQLite3", {{"Key", "a\nDriver=x"}}));
    EXPECT_TRUE(platform::odbcUserDataSources().empty());
}

TEST(OdbcPaths, CharactersTheConnectionCannotCarryAreRefused) {
    for (const char* path : {"/data/a;Driver=other.db", "/data/{a}.db", "/data/a\n.db",
                             "/data/SERVER=x/a.db", "/data/list.DSN/a.db", ""})
        EXPECT_TRUE(platform::unusableDatabasePath(path)) << path;
    EXPECT_FALSE(platform::unusableDatabasePath("/data/Data Sources/Anchors.mdb"));
}

TEST_F(OdbcTest, AMissingOrUnusableFileIsRefusedAndNeverCreated) {
    const fs::path missing = testsupport::testHome() / "missing.mdb";
    EXPECT_EQ(testsupport::errorOf([&] { OdbcConnection::open(dsn, missing.string()); }),
              platform::ErrorNumber::FileNotFound);
    EXPECT_FALSE(fs::exists(missing));
    const fs::path bad = testsupport::testHome() / "a;NoCreat=0.mdb";
    EXPECT_EQ(testsupport::errorOf([&] { OdbcConnection::open(dsn, bad.string()); }),
              platform::OdbcError::BadArguments);
    EXPECT_FALSE(fs::exists(bad));
    EXPECT_EQ(testsupport::errorOf([&] { OdbcConnection::open("No Such DSN", file.string()); }),
              platform::OdbcError::DataAccess);
}

TEST_F(OdbcTest, CatalogChangesTreatHostileNamesAsPlainNames) {
    const std::string table = "x\"; DROP TABLE \"Bolts\"; --";
    const std::string columnName = "a\"b'; DELETE FROM Bolts; --";
    connection->createTable(table, {{"Anchor ID", "INTEGER", false}});
    connection->addColumn(table, {columnName, "VARCHAR(255)", false}, FieldValue("it's"));
    EXPECT_THAT(connection->tables(), ElementsAre("Bolts", table));
    auto columns = connection->columns(table);
    ASSERT_EQ(columns.size(), 2u);
    EXPECT_EQ(columns[1].name, columnName);
    EXPECT_EQ(stored("Bolts", "Anchor ID").size(), 4u);

    // Names are matched as the database matches them; unknown names are refused.
    EXPECT_EQ(connection->findTable("BOLTS"), std::optional<std::string>("Bolts"));
    EXPECT_EQ(testsupport::errorOf([&] { connection->dropTable("Bolts; DROP TABLE x"); }),
              platform::OdbcError::ItemNotFound);
    EXPECT_EQ(testsupport::errorOf([&] { connection->dropColumn("Bolts", "Nope"); }),
              platform::OdbcError::ItemNotFound);

    // A declared type from a file that is not a plain type name never reaches the SQL text.
    connection->createTable("Copy", {{"c", "INTEGER); DROP TABLE \"Bolts\"; --", false}});
    EXPECT_EQ(connection->columns("Copy")[0].declaredType, "TEXT");

    connection->dropColumn(table, columnName);
    connection->dropTable(table);
    EXPECT_THAT(connection->tables(), ElementsAre("Bolts", "Copy"));
}

TEST_F(OdbcTest, ANewColumnsDefaultFillsTheRowsAndTheKeyIsFlagged) {
    connection->addColumn("Bolts", {"Grade", "INTEGER", false}, FieldValue(0));
    EXPECT_THAT(stored("Bolts", "Grade"), ElementsAre("0", "0", "0", "0"));
    auto data = connection->openTable("Bolts");
    EXPECT_TRUE(data->fieldInfo(0).isKey);
    EXPECT_FALSE(data->fieldInfo(1).isKey);
    // The database's own tables are not the program's.
    connection->createTable("Counter", {{"n", "INTEGER PRIMARY KEY AUTOINCREMENT", false}});
    EXPECT_THAT(connection->tables(), ElementsAre("Bolts", "Counter"));
}

TEST_F(OdbcTest, FieldsReadAsAbsentNullOrAValue) {
    auto data = connection->openTable("Bolts");
    EXPECT_EQ(data->recordCount(), 4);
    data->moveFirst();
    EXPECT_FALSE(data->field("Weight").has_value());
    EXPECT_EQ(data->field("diameter")->toDouble(), 0.5);
    data->moveNext();
    EXPECT_TRUE(data->field("Diameter")->isNull());
    EXPECT_FALSE(data->field("Diameter")->isEmpty());
    data->addNew();
    EXPECT_TRUE(data->field("Diameter")->isEmpty());
    data->moveLast();
    data->moveNext();
    EXPECT_TRUE(data->isEof());
    EXPECT_EQ(testsupport::errorOf([&] { data->field("Diameter"); }),
              platform::OdbcError::NoCurrentRecord);
}

// A number column holding a text (the database keeps any value in any column): the text is read
// as it stands, where the driver read it by the column's type, "abc" as null and "NaN" as a
// number, which its reader took for no value, or for a number.
TEST_F(OdbcTest, ATextInANumberColumnReadsAsThatText) {
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Diameter", "abc");
    data->moveNext();
    data->setValue("Diameter", "NaN");
    data->updateBatch();
    auto read = connection->openTable("Bolts");
    read->moveFirst();
    EXPECT_EQ(read->field("Diameter")->kind(), FieldValue::Kind::Text);
    EXPECT_EQ(read->field("Diameter")->toText(), "abc");
    read->moveNext();
    EXPECT_EQ(read->field("Diameter")->kind(), FieldValue::Kind::Text);
    EXPECT_EQ(read->field("Diameter")->toText(), "NaN");
    read->moveNext();
    EXPECT_EQ(read->field("Diameter")->kind(), FieldValue::Kind::Real);
    EXPECT_EQ(read->field("Anchor Description")->toText(), "Three quarter");
}

// The rows changed since the data set was read, each with the fields it changed; an added row
// with all its fields, a row changed back to what it held with none, deleted rows left out.
TEST_F(OdbcTest, ChangedRowsNameTheirChangedFields) {
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Diameter", 0.625);
    data->moveNext();
    data->setValue("Anchor Description", "Changed back");
    data->setValue("Anchor Description", "No diameter");
    data->moveNext();
    data->setValue("Diameter", 1.0);
    data->deleteCurrent();
    data->addNew();
    data->setValue("Anchor ID", 9);
    const auto changed = data->changedRows();
    ASSERT_EQ(changed.size(), 3u);
    EXPECT_THAT(changed[0].fields, ElementsAre("Diameter"));
    EXPECT_EQ(changed[0].row->field("Anchor Description")->toText(), "Half");
    EXPECT_THAT(changed[1].fields, ElementsAre());
    EXPECT_THAT(changed[2].fields, ElementsAre("Anchor ID", "Diameter", "Anchor Description"));
    EXPECT_EQ(changed[2].row->field("Anchor ID")->toInt64(), 9);
}

TEST_F(OdbcTest, EditsAreSavedInOneBatch) {
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Anchor Description", "Ø 12 – ½ in. \"heavy\"");
    data->moveNext();
    data->deleteCurrent();
    data->addNew();
    data->setValue("Anchor ID", 9);
    data->setValue("Anchor Description", "New");
    EXPECT_THAT(data->emptyFieldsOfChangedRows(), ElementsAre("Diameter"));
    EXPECT_TRUE(data->hasPendingChanges());
    data->updateBatch();
    EXPECT_FALSE(data->hasPendingChanges());
    EXPECT_THAT(stored("Bolts", "Anchor Description"),
                ElementsAre("Ø 12 – ½ in. \"heavy\"", "Three quarter", "Second half", "New"));
    // The field left Empty took the column's default (none: Null), as the database reads back.
    data->moveLast();
    EXPECT_TRUE(data->field("Diameter")->isNull());
}

TEST_F(OdbcTest, AColumnNamedLikeTheRowIdentifierNeverPicksTheRowsToChange) {
    // A person may name a column "_rowid_" or "rowid": rows are still told apart by the
    // database's own row number, never by that column's values (all 0 here).
    connection->createTable("Plain", {{"Name", "VARCHAR(255)", false}});
    connection->addColumn("Plain", {"_rowid_", "INTEGER", false}, FieldValue(0));
    connection->addColumn("Plain", {"RowId", "INTEGER", false}, FieldValue(0));
    auto data = connection->openTable("Plain");
    for (const char* name : {"a", "b", "c"}) {
        data->addNew();
        data->setValue("Name", name);
    }
    data->updateBatch();
    EXPECT_THAT(stored("Plain", "_rowid_"), ElementsAre("0", "0", "0"));

    data->moveFirst();
    data->moveNext();
    data->setValue("Name", "B");
    data->moveNext();
    data->deleteCurrent();
    data->updateBatch();
    EXPECT_THAT(stored("Plain", "Name"), ElementsAre("a", "B"));
    EXPECT_THAT(stored("Plain", "RowId"), ElementsAre("0", "0"));
}

TEST_F(OdbcTest, AFailedBatchChangesNothingAndKeepsEveryChangePending) {
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Anchor Description", "Changed");
    data->addNew();
    data->setValue("Anchor ID", 3); // the key of an existing row
    EXPECT_EQ(testsupport::errorOf([&] { data->updateBatch(); }), platform::OdbcError::DataAccess);
    EXPECT_THAT(stored("Bolts", "Anchor Description"),
                ElementsAre("Half", "No diameter", "Three quarter", "Second half"));
    EXPECT_TRUE(data->hasPendingChanges());
    // Mended, the retry sends both changes.
    data->setValue("Anchor ID", 5);
    data->updateBatch();
    EXPECT_THAT(stored("Bolts", "Anchor ID"), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(stored("Bolts", "Anchor Description")[0], "Changed");
}

// Another program holds the file in an exclusive transaction. The driver alone would wait 100 s
// for it at each statement, and the program with it; the connection waits busyTimeoutMilliseconds
// at each of its two steps (1 s + 1 s) and refuses the file as in use. 20 s leaves a loaded
// machine its margin and still tells the two apart. A batch sent meanwhile changes nothing and
// keeps its changes; once the lock goes, the file opens and the retry saves them.
TEST_F(OdbcTest, AFileAnotherProgramHoldsIsRefusedAsInUseWithinSeconds) {
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Anchor Description", "Changed");
    testsupport::ForeignDatabaseLock lock(file);
    ASSERT_TRUE(lock.held());

    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(testsupport::errorOf([&] { OdbcConnection::open(dsn, file.string()); }),
              platform::OdbcError::DatabaseInUse);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(20));
    EXPECT_EQ(testsupport::errorOf([&] { connection->tables(); }),
              platform::OdbcError::DatabaseInUse);
    EXPECT_EQ(testsupport::errorOf([&] { data->updateBatch(); }),
              platform::OdbcError::DatabaseInUse);
    EXPECT_TRUE(data->hasPendingChanges());
    EXPECT_TRUE(lock.held());

    lock.release();
    EXPECT_THAT(stored("Bolts", "Anchor Description"),
                ElementsAre("Half", "No diameter", "Three quarter", "Second half"));
    data->updateBatch();
    EXPECT_EQ(stored("Bolts", "Anchor Description")[0], "Changed");
}

// A file that is no database, or whose pages a stray write damaged, is refused as damaged when
// the connection opens, before any caller reads half of it.
TEST_F(OdbcTest, ADamagedFileIsRefusedAsItOpens) {
    // Enough rows of 200 characters for some twenty pages of 4 KB, so that the middle of the
    // file is rows, away from the catalog at the start.
    auto data = connection->openTable("Bolts");
    for (int id = 10; id < 410; ++id) {
        data->addNew();
        data->setValue("Anchor ID", id);
        data->setValue("Anchor Description", std::string(200, static_cast<char>('a' + id % 26)));
    }
    data->updateBatch();
    connection.reset();
    ASSERT_GT(fs::file_size(file), 20u * 4096u);

    const fs::path words = testsupport::testHome() / "words.mdb";
    std::ofstream(words) << "not a database, only some words";
    const fs::path middle = testsupport::testHome() / "middle.mdb";
    fs::copy_file(file, middle);
    testsupport::overwriteMiddle(middle, 8192);
    const fs::path header = testsupport::testHome() / "header.mdb";
    fs::copy_file(file, header);
    std::fstream(header, std::ios::in | std::ios::out | std::ios::binary) << "SQLite format 2";

    for (const auto& damaged : {words, middle, header}) {
        SCOPED_TRACE(damaged.string());
        EXPECT_EQ(testsupport::errorOf([&] { OdbcConnection::open(dsn, damaged.string()); }),
                  platform::OdbcError::DatabaseDamaged);
    }
    EXPECT_NO_THROW(OdbcConnection::open(dsn, file.string()));
}

// The driver's answers as it hands them over (SQLite's codes, extended ones carrying the primary
// code in their low byte, several records joined by ";"): a write to a file opened for reading
// only (8; 264 = SQLITE_READONLY_RECOVERY, 1032 = SQLITE_READONLY_DBMOVED) is told as read-only,
// as a lock (5, 6) and damage (11, 26) are; anything else stays the driver's refusal.
TEST(OdbcErrors, TheDriversCodesTellWhatBecameOfTheFile) {
    const struct {
        const char* codes;
        long number;
    } cases[] = {
        {"8", platform::OdbcError::DatabaseReadOnly},
        {"264", platform::OdbcError::DatabaseReadOnly},
        {"0;1032", platform::OdbcError::DatabaseReadOnly},
        {"5", platform::OdbcError::DatabaseInUse},
        {"6", platform::OdbcError::DatabaseInUse},
        {"11", platform::OdbcError::DatabaseDamaged},
        {"26", platform::OdbcError::DatabaseDamaged},
        {"19", platform::OdbcError::DataAccess}, // a constraint
        {"", platform::OdbcError::DataAccess},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::errorNumberOfNativeCodes(c.codes), c.number) << c.codes;
}

TEST_F(OdbcTest, ARowWhoseKeyChangedCanBeChangedAgain) {
    // The key is the row's place in the table: after it changes, the next save must find the
    // row at its new place.
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Anchor ID", 10);
    data->updateBatch();
    data->moveFirst();
    data->setValue("Anchor Description", "Moved");
    data->updateBatch();
    EXPECT_THAT(stored("Bolts", "Anchor ID"), ElementsAre("2", "3", "4", "10"));
    EXPECT_EQ(stored("Bolts", "Anchor Description")[3], "Moved");
}

TEST_F(OdbcTest, ClonesShareRowsButNotCursorOrFilter) {
    auto data = connection->openTable("Bolts");
    auto copy = data->clone();
    data->setFilter("Diameter = '0.5'");
    EXPECT_EQ(data->recordCount(), 2);
    EXPECT_EQ(data->field("Anchor ID")->toInt64(), 1);
    EXPECT_EQ(copy->recordCount(), 4);
    copy->moveLast();
    copy->movePrevious();
    copy->setValue("Diameter", 0.5);
    EXPECT_EQ(data->recordCount(), 3) << "the clone's edit is seen through the filter";
    EXPECT_THAT(column(*data, "Anchor Description"),
                ElementsAre("Half", "Three quarter", "Second half"));
    EXPECT_EQ(copy->field("Anchor ID")->toInt64(), 3) << "the clone kept its own current row";
    struct Case {
        const char* filter;
        long count;
    };
    for (const auto& c :
         {Case{"[Anchor Description] = 'half'", 1}, Case{"Anchor Description='SECOND HALF'", 1},
          Case{"Diameter = 0.5", 3}, Case{"Diameter = 'x'", 0}, Case{"", 4}}) {
        data->setFilter(c.filter);
        EXPECT_EQ(data->recordCount(), c.count) << c.filter;
    }
    EXPECT_EQ(testsupport::errorOf([&] { data->setFilter("Weight = '1'"); }),
              platform::OdbcError::ItemNotFound);
    EXPECT_EQ(testsupport::errorOf([&] { data->setFilter("Diameter 0.5"); }),
              platform::OdbcError::BadArguments);
}

TEST_F(OdbcTest, CancelUpdateTakesBackThePendingEditOfTheCurrentRow) {
    auto data = connection->openTable("Bolts");
    data->moveFirst();
    data->setValue("Anchor Description", "Typed");
    EXPECT_TRUE(data->editPending());
    data->cancelUpdate();
    EXPECT_EQ(data->field("Anchor Description")->toText(), "Half");
    data->addNew();
    data->cancelUpdate();
    EXPECT_EQ(data->recordCount(), 4);
    EXPECT_FALSE(data->hasPendingChanges());
    // Once the cursor has left the row, its edit belongs to the batch.
    data->moveFirst();
    data->setValue("Anchor Description", "Kept");
    data->moveNext();
    data->moveFirst();
    data->cancelUpdate();
    EXPECT_EQ(data->field("Anchor Description")->toText(), "Kept");
}

TEST(OdbcFieldValue, ConversionsOfNumbersAndText) {
    EXPECT_EQ(FieldValue(" 0.625").toDouble(), 0.625);
    EXPECT_EQ(FieldValue(2.5).toInt64(), 2); // half to even
    EXPECT_EQ(FieldValue(3.5).toInt64(), 4);
    EXPECT_EQ(FieldValue(0.1).toText(), "0.1");
    EXPECT_EQ(testsupport::errorOf([] { FieldValue("abc").toDouble(); }),
              platform::ErrorNumber::TypeMismatch);
    EXPECT_EQ(testsupport::errorOf([] { FieldValue::null().toDouble(); }),
              platform::ErrorNumber::TypeMismatch);
    EXPECT_EQ(testsupport::errorOf([] { FieldValue(1e30).toInt64(); }),
              platform::ErrorNumber::Overflow);
}

TEST_F(OdbcTest, TextTheDatabaseCannotStoreAsItStandsIsRefusedAndChangesNothing) {
    const std::string notUtf8 = "Bolt \xE9"; // a Latin-1 byte
    const std::string withNul = std::string("Bolt\0x", 6);
    const std::string surrogate = "Bolt \xED\xA0\x80"; // U+D800
    for (const auto& text : {notUtf8, withNul, surrogate}) {
        SCOPED_TRACE(::testing::PrintToString(text));
        auto data = connection->openTable("Bolts");
        data->moveFirst();
        data->setValue("Anchor Description", text);
        data->moveNext();
        data->deleteCurrent();
        EXPECT_EQ(testsupport::errorOf([&] { data->updateBatch(); }),
                  platform::OdbcError::BadArguments);
        EXPECT_TRUE(data->hasPendingChanges());
        EXPECT_THAT(stored("Bolts", "Anchor Description"),
                    ElementsAre("Half", "No diameter", "Three quarter", "Second half"));

        EXPECT_EQ(testsupport::errorOf([&] {
                      connection->createTable(text, {{"c", "TEXT", false}});
                  }),
                  platform::OdbcError::BadArguments);
        EXPECT_EQ(testsupport::errorOf([&] {
                      connection->addColumn("Bolts", {text, "TEXT", false}, FieldValue());
                  }),
                  platform::OdbcError::BadArguments);
        EXPECT_EQ(testsupport::errorOf([&] {
                      connection->addColumn("Bolts", {"Grade", "TEXT", false}, FieldValue(text));
                  }),
                  platform::OdbcError::BadArguments);
        EXPECT_THAT(connection->tables(), ElementsAre("Bolts"));
        EXPECT_EQ(connection->columns("Bolts").size(), 3u);
    }
}

} // namespace
