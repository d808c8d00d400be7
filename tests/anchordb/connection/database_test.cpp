// The anchor database's tables, columns and records: loading a table, adding and dropping tables
// and columns with the prompts' rules, hostile names kept as plain names, new keys, the
// incomplete-field check over every changed row, and the one-transaction save.

#include "fixture.h"

#include "platform/odbc/odbc.h"

using namespace anchordbtest;
using platform::MsgIcon;
using platform::MsgResult;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class DatabaseTest : public AnchorDatabaseTest {
protected:
    void SetUp() override {
        AnchorDatabaseTest::SetUp();
        db = openDatabase();
        db->TableChanged = [this](const std::string& t) { changed.push_back(t); };
        db->TableAdded = [this](const std::string& t) { added.push_back(t); };
        db->TableRemoved = [this](const std::string& t) { removed.push_back(t); };
        db->DatabaseUpdated = [this] { ++updates; };
    }

    std::vector<std::string> messageTexts() const { return responder.messages(); }

    // Fills every field of the data set's current row that is still Empty.
    void completeCurrentRow() {
        auto& data = *db->DataSet;
        for (std::size_t i = 0; i < data.fieldCount(); ++i)
            if (data.value(i).isEmpty())
                data.setValue(i, platform::FieldValue(1.0));
    }

    std::unique_ptr<durnixa::Database> db;
    std::vector<std::string> changed, added, removed;
    int updates = 0;
};

TEST_F(DatabaseTest, GetDataLoadsTheTableAsADisconnectedDataSet) {
    EXPECT_EQ(db->DataSet, nullptr);
    EXPECT_EQ(db->PrimaryKey, "Anchor ID");
    db->GetData("English");
    EXPECT_THAT(changed, ElementsAre("English"));
    ASSERT_NE(db->DataSet, nullptr);
    EXPECT_EQ(db->DataSet->activeConnection(), nullptr);
    EXPECT_EQ(db->DataSet->recordCount(), 33);
    // First row: 1/2 in. F1554 Grade 36, Ase = pi/4 (0.5 - 0.9743/13)^2 = 0.1419 sq in.
    db->DataSet->moveFirst();
    EXPECT_EQ(db->DataSet->field("Diameter")->toDouble(), 0.5);
    EXPECT_NEAR(db->DataSet->field("Area")->toDouble(), 0.1419, 0.00005);
    EXPECT_TRUE(db->DataSet->field("Bond Strength Cracked Concrete")->isNull());
    EXPECT_TRUE(db->DataSet->fieldInfo(*db->DataSet->fieldIndex("Anchor ID")).isKey);

    // A table the catalog does not list is reported; nothing is raised as changed.
    db->GetData("English; DROP TABLE Bonded");
    EXPECT_THAT(changed, ElementsAre("English"));
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Namespace: Durnixa\rModule: Database\r"
                                                 "Procedure: GetData\rLine: <Unspecified>\r"
                                                 "Error 3265: "));
    EXPECT_THAT(tables(), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
}

TEST_F(DatabaseTest, AMissingFileGivesTheConnectionsErrorThenTheLoadsOwn) {
    db->setDataSource((folder / "Missing.mdb").string());
    db->GetData("English");
    EXPECT_THAT(errors, ElementsAre(errorText("Connection", "GetConnection",
                                              "53: File not found: '" +
                                                  (folder / "Missing.mdb").string() + "'"),
                                    errorText("Database", "GetData",
                                              "91: Object variable or With block variable not "
                                              "set")));
    EXPECT_EQ(db->UpdateDatabase(), -1);
}

TEST_F(DatabaseTest, AddNewTableAsksUntilTheNameIsUsableAndCopiesTheColumns) {
    db->GetData("Mechanical");
    type({"New Table", "BONDED", "\x01x", "  Samples  "});
    EXPECT_EQ(db->AddNewTable(), 0);
    EXPECT_THAT(messageTexts(),
                ElementsAre("Table name cannot contain spaces.",
                            "The name 'BONDED' already exists.\r\nPlease select a unique table "
                            "name.",
                            "Table name cannot contain control characters."));
    for (const auto& m : messages()) {
        EXPECT_EQ(m.title, "Add Table...");
        EXPECT_EQ(m.icon, MsgIcon::Exclamation);
    }
    EXPECT_THAT(added, ElementsAre("Samples"));
    EXPECT_EQ(db->TableName, "Samples");
    EXPECT_EQ(db->DataSet->tableName(), "Mechanical") << "the data set keeps the old rows";
    EXPECT_THAT(stored("Samples", "Anchor ID"), IsEmpty());
    durnixa::Connection connection;
    connection.DataFile = dataFile;
    auto copied = connection.GetConnection()->columns("Samples");
    auto original = connection.GetConnection()->columns("Mechanical");
    ASSERT_EQ(copied.size(), original.size());
    for (std::size_t i = 0; i < copied.size(); ++i) {
        EXPECT_EQ(copied[i].name, original[i].name);
        EXPECT_FALSE(copied[i].isKey) << "no key is copied";
    }
    EXPECT_THAT(errors, IsEmpty());

    // Cancelling the name adds nothing.
    responder.cancelInput();
    EXPECT_EQ(db->AddNewTable(), -1);
    EXPECT_THAT(added, ElementsAre("Samples"));
}

TEST_F(DatabaseTest, AReadOnlyDatabaseGetsNoNewTable) {
    db->GetData("English");
    db->isReadOnly = [](const std::filesystem::path&) { return true; };
    type({"Extra"});
    EXPECT_EQ(db->AddNewTable(), -1);
    ASSERT_EQ(messages().size(), 1u);
    EXPECT_EQ(messages()[0].text, "The application is unable to modify the current data source.");
    EXPECT_EQ(messages()[0].title, "Data Access Error");
    EXPECT_THAT(tables(), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
}

TEST_F(DatabaseTest, NamesWithQuotesOrSqlAreOnlyNames) {
    db->GetData("English");
    const std::string table = "x\");DROP/**/TABLE/**/\"English\";--";
    const std::string column = "Note'); DELETE FROM \"English\"; --";
    type({table, column});
    ASSERT_EQ(db->AddNewTable(), 0);
    db->GetData(table);
    db->AddNewField();
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(tables(), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded", table));
    EXPECT_EQ(stored("English", "Anchor ID").size(), 33u);
    EXPECT_TRUE(db->DataSet->fieldIndex(column).has_value());

    responder.answer(MsgResult::Yes).answer(MsgResult::Yes);
    db->DeleteField(column);
    db->DeleteTable(table);
    EXPECT_THAT(removed, ElementsAre(table));
    EXPECT_THAT(tables(), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DatabaseTest, DeletionsHappenOnlyAfterYes) {
    db->GetData("Bonded");
    responder.answer(MsgResult::No).answer(MsgResult::No).answer(MsgResult::Yes);
    db->DeleteTable("Bonded");
    db->DeleteField("Min Embedment");
    db->DeleteField("Min Embedment");
    ASSERT_EQ(messages().size(), 3u);
    EXPECT_EQ(messages()[0].text, "Are you sure you want to delete Bonded?");
    EXPECT_EQ(messages()[0].title, "Delete Table");
    EXPECT_EQ(messages()[1].title, "Delete Column");
    EXPECT_THAT(tables(), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_FALSE(db->DataSet->fieldIndex("Min Embedment").has_value());
    EXPECT_THAT(changed, ElementsAre("Bonded", "Bonded"));
    // Deleting the current table leaves TableName on it; loading another table recovers.
    responder.answer(MsgResult::Yes);
    db->DeleteTable("Bonded");
    EXPECT_EQ(db->TableName, "Bonded");
    db->GetData("English");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DatabaseTest, ANewColumnHoldsZeroAndAnExistingNameIsRefusedOnce) {
    db->GetData("HeadedStuds");
    type({"Diameter", " Weight "});
    db->AddNewField(durnixa::ColumnType::Integer);
    EXPECT_THAT(messageTexts(), ElementsAre("Invalid property name!"));
    EXPECT_EQ(messages()[0].icon, MsgIcon::None);
    EXPECT_EQ(messages()[0].title, "Add Column...");
    db->AddNewField(durnixa::ColumnType::Integer);
    EXPECT_THAT(stored("HeadedStuds", "Weight"), ElementsAre("0", "0", "0", "0", "0", "0"));
    // The table was loaded again with the new column, and new rows start at 0 too.
    EXPECT_EQ(db->DataSet->field("Weight")->toInt64(), 0);
    EXPECT_THAT(errors, IsEmpty());
}

// A name with a control character is refused like a name the table holds, and adds nothing.
TEST_F(DatabaseTest, ANewColumnNameWithAControlCharacterIsRefused) {
    db->GetData("HeadedStuds");
    const auto columns = db->DataSet->fieldCount();
    type({"Note\tTwo"});
    db->AddNewField();
    EXPECT_THAT(messageTexts(), ElementsAre("Invalid property name!"));
    EXPECT_EQ(db->DataSet->fieldCount(), columns);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DatabaseTest, ANewRowsKeyIsOneMoreThanTheLargest) {
    // Keys 1, 2 and 7 remain in a table of three rows: the count would give 4, a repeat.
    db->GetData("HeadedStuds");
    auto& data = *db->DataSet;
    data.moveFirst();
    data.moveNext();
    data.moveNext();
    for (int i = 0; i < 3; ++i) {
        data.deleteCurrent();
        data.moveNext();
    }
    data.setValue("Anchor ID", 7);
    ASSERT_EQ(db->UpdateDatabase(), 0);
    ASSERT_THAT(stored("HeadedStuds", "Anchor ID"), ElementsAre("1", "2", "7"));

    db->AddRecord();
    EXPECT_EQ(db->DataSet->field("Anchor ID")->toInt64(), 8);
    EXPECT_NE(db->DataSet->activeConnection(), nullptr) << "stays connected until the save";

    // An empty table starts at 1.
    type({"Empty"});
    ASSERT_EQ(db->AddNewTable(), 0);
    db->GetData("Empty");
    db->AddRecord();
    EXPECT_EQ(db->DataSet->field("Anchor ID")->toInt64(), 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DatabaseTest, EveryChangedRowIsCheckedForIncompleteFields) {
    db->GetData("HeadedStuds");
    db->AddRecord();
    completeCurrentRow();
    db->AddRecord(); // left with every field but the key Empty
    db->DataSet->setValue("Anchor Description", "Half done");
    db->DataSet->moveFirst(); // the current row is complete: the check still finds the other
    EXPECT_EQ(db->UpdateDatabase(), -1);
    ASSERT_EQ(messages().size(), 1u);
    const auto message = messages()[0];
    EXPECT_EQ(message.title, "Add Row...");
    EXPECT_EQ(message.icon, MsgIcon::Exclamation);
    std::string expected = "The following fields are incomplete:\r\n";
    for (const char* name : {"Diameter",
                             "ASTM",
                             "Min Tensile",
                             "Min Yield",
                             "Area",
                             "Threads Per Inch",
                             "Bearing Area",
                             "Tension Steel Strength",
                             "Shear Steel Strength",
                             "Effectiveness Factor Kcr",
                             "Effectiveness Factor Kuncr",
                             "Tension Cracking Modification Factor",
                             "Pullout Strength Cracked Concrete",
                             "Pullout Strength Uncracked Concrete",
                             "Bond Strength Cracked Concrete",
                             "Bond Strength Uncracked Concrete",
                             "Critical Edge Distance Cac",
                             "Critical Edge Distance Cac Multiplier",
                             "Seismic Tension Pullout Strength",
                             "Seismic Shear Steel Strength",
                             "Min Edge Distance",
                             "Min Embedment"})
        expected += std::string("\r\n\t\u2022 ") + name;
    expected += "\r\n\r\nAll fields must be complete to save the changes to the database.";
    EXPECT_EQ(message.text, expected);
    EXPECT_EQ(stored("HeadedStuds", "Anchor ID").size(), 6u);
    EXPECT_EQ(updates, 0);
    EXPECT_TRUE(db->DataSet->hasPendingChanges());
    EXPECT_EQ(db->DataSet->activeConnection(), nullptr);
}

TEST_F(DatabaseTest, RowsAddedDeletedAndChangedAreSaved) {
    db->GetData("HeadedStuds");
    db->AddRecord();
    completeCurrentRow();
    db->DataSet->setValue("Anchor Description", "1 in. Headed Stud");
    db->DataSet->moveFirst();
    responder.answer(MsgResult::Yes);
    db->DeleteRecord();
    EXPECT_EQ(messages().back().text, "Are you sure you want to delete the current row?");
    EXPECT_EQ(db->DataSet->field("Anchor ID")->toInt64(), 2) << "moved to the first row left";
    db->DataSet->setValue("ASTM", "Changed");
    EXPECT_EQ(db->UpdateDatabase(), 0);
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(stored("HeadedStuds", "Anchor ID"), ElementsAre("2", "3", "4", "5", "6", "7"));
    EXPECT_EQ(stored("HeadedStuds", "ASTM")[0], "Changed");
    EXPECT_EQ(stored("HeadedStuds", "Anchor Description")[5], "1 in. Headed Stud");

    // Deleting every row and saving works: no current row is needed to save.
    for (int i = 0; i < 6; ++i) {
        responder.answer(MsgResult::Yes);
        db->DeleteRecord();
    }
    EXPECT_EQ(db->UpdateDatabase(), 0);
    EXPECT_THAT(stored("HeadedStuds", "Anchor ID"), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(DatabaseTest, AFailedSaveLeavesTheTableAndKeepsTheChangesForARetry) {
    db->GetData("Mechanical");
    db->DataSet->moveFirst();
    db->DataSet->setValue("Anchor Description", "Renamed");
    db->AddRecord();
    completeCurrentRow();
    db->DataSet->setValue("Anchor ID", 2); // a key the table already has
    EXPECT_EQ(db->UpdateDatabase(), -1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], ::testing::StartsWith("Namespace: Durnixa\rModule: Database\r"
                                                 "Procedure: UpdateDatabase\rLine: <Unspecified>\r"
                                                 "Error -2147467259: "));
    EXPECT_THAT(stored("Mechanical", "Anchor ID"), ElementsAre("1", "2", "3", "4"));
    EXPECT_EQ(stored("Mechanical", "Anchor Description")[0], "3/8 in. Sample Wedge Anchor");
    EXPECT_EQ(updates, 0);

    db->DataSet->setValue("Anchor ID", 5);
    EXPECT_EQ(db->UpdateDatabase(), 0);
    EXPECT_THAT(stored("Mechanical", "Anchor ID"), ElementsAre("1", "2", "3", "4", "5"));
    EXPECT_EQ(stored("Mechanical", "Anchor Description")[0], "Renamed");
}

TEST_F(DatabaseTest, CancelUpdateDropsThePendingEditOfTheCurrentRow) {
    db->CancelUpdate(); // no data set: nothing to do
    db->GetData("English");
    db->DataSet->moveFirst();
    db->DataSet->setValue("ASTM", "Typed");
    db->CancelUpdate();
    EXPECT_EQ(db->DataSet->field("ASTM")->toText(), "ASTM F1554 Gr. 36");
    EXPECT_FALSE(db->DataSet->hasPendingChanges());
    EXPECT_THAT(errors, IsEmpty());
}

TEST(ColumnValues, StartValues) {
    durnixa::Column column;
    EXPECT_EQ(column.Name, "NewColumn");
    EXPECT_FALSE(column.Hidden);
    EXPECT_FALSE(column.IsPrimaryKey);
}

} // namespace
