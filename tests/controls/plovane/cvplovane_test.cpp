// The anchor picker on the user's copy of the shipped anchor database: the table list and the
// fallback to the first table, the shown and hidden columns of the list, selecting a row by its
// key and by the person's choice, the anchor search, the "Data Access Error" box and the error
// texts, stored properties, the layout over the host's size, and a picture of the open list.

#include "controls/plovane/cvplovane.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "platform/prompts/prompts.h"
#include "platform/forms/forms.h"
#include "platform/odbc/odbc.h"
#include "platform/units/twips.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <QImage>
#include <QPainter>
#include <QTableView>
#include <QTest>
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

using plovane::cvPlovane;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

namespace {

const std::vector<std::string> factoryTables = {"English", "HeadedStuds", "Mechanical", "Bonded"};

class PickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = durnixa::prepareDatabaseFolder(durnixa::shippedDatabaseFolder(),
                                                durnixa::userDatabaseFolder());
        dataFile = (folder / durnixa::DefaultDatabaseFileName).string();
        picker = std::make_unique<cvPlovane>();
        picker->ErrorOccured.connect([this](const std::string& text) { errors.push_back(text); });
        picker->DataChanged.connect(
            [this](const std::shared_ptr<platform::Recordset>& rows) { changed.push_back(rows); });
    }
    void TearDown() override {
        picker.reset();
        EXPECT_EQ(responder.pending(), 0u) << "answers scripted but never asked for";
    }

    // The picker as the anchor layout page sets it up.
    void load(const std::string& table) {
        picker->DisplayField = "Anchor Description";
        picker->MenuTitle = "Anchor Options";
        picker->setDataFileName(dataFile);
        picker->setCurrentTableName(table);
    }

    std::shared_ptr<platform::OdbcConnection> open() {
        durnixa::Connection connection;
        connection.DataFile = dataFile;
        return connection.GetConnection();
    }

    // A table of the copy made for one test, with its rows (texts and numbers as given).
    void addTable(const std::string& name, const std::vector<std::string>& columns,
                  const std::vector<std::vector<platform::FieldValue>>& rows) {
        auto connection = open();
        std::vector<platform::ColumnInfo> infos;
        for (const auto& column : columns)
            infos.push_back({column, column == "Anchor ID" ? "INTEGER" : "VARCHAR(255)", false});
        connection->createTable(name, infos);
        appendRows(name, rows);
    }

    void appendRows(const std::string& table,
                    const std::vector<std::vector<platform::FieldValue>>& rows) {
        auto connection = open();
        auto data = connection->openTable(table);
        for (const auto& row : rows) {
            data->addNew();
            for (std::size_t i = 0; i < row.size(); ++i)
                data->setValue(i, row[i]);
        }
        data->updateBatch();
    }

    // "Procedure Number" of each error text the picker raised, in order.
    std::vector<std::string> reported() const {
        std::vector<std::string> result;
        for (const auto& text : errors) {
            auto field = [&](const std::string& start) {
                auto from = text.find(start);
                if (from == std::string::npos)
                    return std::string("?");
                from += start.size();
                return text.substr(from, text.find_first_of(":\r", from) - from);
            };
            result.push_back(field("Procedure: ") + " " + field("\rError "));
        }
        return result;
    }

    // Names of the list's columns the person sees when the list is open.
    std::vector<std::string> shownColumns() {
        picker->PVComboBox->setListOpen(true);
        auto* view = static_cast<QTableView*>(picker->PVComboBox->view());
        std::vector<std::string> shown;
        const auto& columns = picker->PVComboBox->ListSource().columns;
        for (std::size_t i = 0; i < columns.size(); ++i)
            if (!view->isColumnHidden(static_cast<int>(i)))
                shown.push_back(columns[i]);
        picker->PVComboBox->setListOpen(false);
        return shown;
    }

    std::string currentField(const std::string& name) const {
        auto rows = picker->ItemData();
        return rows && rows->hasCurrentRow() && rows->field(name) ? rows->field(name)->toText()
                                                                  : "<none>";
    }

    testsupport::Responder responder;
    std::filesystem::path folder;
    std::string dataFile;
    QWidget page; // the host window of the tests that need one; outlives the picker
    std::unique_ptr<cvPlovane> picker;
    std::vector<std::string> errors;
    std::vector<std::shared_ptr<platform::Recordset>> changed;
};

TEST_F(PickerTest, ListsTheTablesAndLoadsNothingUntilATableIsSet) {
    // Before a file: nothing to refresh, nothing connected.
    EXPECT_FALSE(picker->Connected());
    EXPECT_FALSE(picker->Tables().has_value());
    EXPECT_EQ(picker->CurrentRecordIndex(), 0);
    EXPECT_EQ(picker->PrimaryKey, "Anchor ID");
    picker->Refresh();
    EXPECT_EQ(picker->ItemData(), nullptr);

    picker->setDataFileName(dataFile);
    EXPECT_TRUE(picker->Connected());
    EXPECT_EQ(picker->DataFileName(), dataFile);
    ASSERT_TRUE(picker->Tables().has_value());
    EXPECT_EQ(*picker->Tables(), factoryTables);
    EXPECT_EQ(picker->ItemData(), nullptr);
    EXPECT_EQ(picker->CurrentTableName(), "");
    EXPECT_THAT(responder.asked(), IsEmpty());
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PickerTest, LoadsTheNamedTableOrElseTheFirstTable) {
    struct Case {
        std::string asked, loaded, firstDescription;
    };
    const Case cases[] = {
        {"Mechanical", "Mechanical", ""},
        {"NoSuchTable", "English", "1/2 in. F1554 Gr. 36 Bolt"},
        // Letter case counts: the catalog's "English" is not "english".
        {"english", "English", "1/2 in. F1554 Gr. 36 Bolt"},
        // A name that would change the statement is only a name no table has.
        {"English\" WHERE 1=0 --", "English", "1/2 in. F1554 Gr. 36 Bolt"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        auto fresh = std::make_unique<cvPlovane>();
        picker.swap(fresh);
        picker->ErrorOccured.connect([this](const std::string& text) { errors.push_back(text); });
        load(c.asked);
        EXPECT_EQ(picker->CurrentTableName(), c.loaded);
        ASSERT_TRUE(picker->ItemData() && picker->ItemData()->isOpen());
        EXPECT_EQ(picker->ItemData()->tableName(), c.loaded);
        EXPECT_EQ(picker->ItemData()->recordCount(), open()->openTable(c.loaded)->recordCount());
        EXPECT_EQ(picker->ItemData()->activeConnection(), nullptr); // held apart from the file
        EXPECT_EQ(picker->PVComboBox->ListSource().rows.size(),
                  static_cast<std::size_t>(picker->ItemData()->recordCount()));
        if (!c.firstDescription.empty()) {
            EXPECT_EQ(picker->PVComboBox->value(0, "Anchor Description"), c.firstDescription);
        }
        EXPECT_EQ(picker->txtDescription->Text(), "");
    }
    EXPECT_THAT(errors, IsEmpty());

    // An empty name changes nothing; a new name gives the host a new recordset.
    auto held = picker->ItemData();
    picker->setCurrentTableName("");
    EXPECT_EQ(picker->CurrentTableName(), "English");
    EXPECT_EQ(picker->ItemData(), held);
    picker->setCurrentTableName("Bonded");
    EXPECT_NE(picker->ItemData(), held);
    EXPECT_EQ(held->tableName(), "English");

    // Refresh reads the file again into the recordset the host holds.
    held = picker->ItemData();
    const long before = held->recordCount();
    appendRows("Bonded", {{99, "Test rod", 0.5, "ASTM A193 B7", 125, 105}});
    picker->Refresh();
    EXPECT_EQ(picker->ItemData(), held);
    EXPECT_EQ(held->recordCount(), before + 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PickerTest, ListShowsDescriptionAstmAndStrengthsAndKeepsFlagsAcrossLoads) {
    load("English");
    EXPECT_THAT(shownColumns(),
                ElementsAre("Anchor Description", "ASTM", "Min Tensile", "Min Yield"));
    const auto& columns = *picker->Columns();
    EXPECT_EQ(columns.Count(), 24);
    EXPECT_TRUE(columns.Item("anchor id")->IsPrimaryKey); // keys found regardless of case
    EXPECT_TRUE(columns.Item("Anchor ID")->Hidden);
    EXPECT_TRUE(columns.Item("Diameter")->Hidden);
    EXPECT_FALSE(columns.Item("Diameter")->IsPrimaryKey);
    EXPECT_EQ(picker->GetColumnIndex("ASTM"), 3);
    EXPECT_EQ(picker->GetColumnIndex("No Such Column"), 0);

    // A later load of a table with the same columns keeps the flags, whatever DisplayField is.
    picker->DisplayField = "Diameter";
    picker->setCurrentTableName("HeadedStuds");
    EXPECT_THAT(shownColumns(),
                ElementsAre("Anchor Description", "ASTM", "Min Tensile", "Min Yield"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PickerTest, TableWithoutAstmShowsOnlyTheDescription) {
    addTable("Plain", {"Anchor ID", "Anchor Description", "Min Yield", "Min Tensile"},
             {{1, "Sample anchor", "36", "58"}});
    load("Plain");
    // ASTM is the first listed column missing: the ones after it stay hidden as well.
    EXPECT_THAT(reported(), ElementsAre("InitializeColumns 5"));
    EXPECT_EQ(errors[0], "Namespace: Plovane\rModule: cvPlovane\rProcedure: InitializeColumns\r"
                         "Line: <Unspecified>\rError 5: Invalid procedure call or argument\r\r");
    EXPECT_THAT(shownColumns(), ElementsAre("Anchor Description"));
}

TEST_F(PickerTest, SelectsARowByItsKeyAndByThePersonsChoice) {
    load("English");
    picker->setCurrentRecordIndex(13);
    ASSERT_EQ(changed.size(), 1u);
    EXPECT_EQ(changed[0], picker->ItemData()); // standing on the chosen row
    EXPECT_EQ(currentField("Anchor Description"), "5/8 in. F1554 Gr. 55 Bolt");
    EXPECT_EQ(picker->txtDescription->Text(), "5/8 in. F1554 Gr. 55 Bolt");
    EXPECT_EQ(picker->PVComboBox->BoundText(), "13");
    EXPECT_EQ(picker->CurrentRecordIndex(), 13);

    // A key no row has: nothing raised, the box keeps its text, no current row.
    picker->setCurrentRecordIndex(999);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_EQ(picker->txtDescription->Text(), "5/8 in. F1554 Gr. 55 Bolt");
    EXPECT_EQ(picker->CurrentRecordIndex(), 0);

    // The person opens the list and chooses the row below the 1-1/2 in. bolt of grade 36.
    int clicks = 0;
    picker->Click.connect([&] { ++clicks; });
    picker->resize(300, 21);
    picker->show();
    picker->PVComboBox->setBoundText("9");
    picker->PVComboBox->setListOpen(true);
    auto* view = picker->PVComboBox->view();
    const QModelIndex below = view->model()->index(9, picker->GetColumnIndex("ASTM"));
    view->scrollTo(below);
    const QPoint at = view->visualRect(below).center();
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, at);
    EXPECT_FALSE(picker->PVComboBox->ListOpen());
    ASSERT_EQ(changed.size(), 2u);
    EXPECT_EQ(picker->CurrentRecordIndex(), 10);
    EXPECT_EQ(picker->txtDescription->Text(), "1-3/4 in. F1554 Gr. 36 Bolt");
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PickerTest, OpenListShowsOnlyTheRowsTheHostsFilterLeaves) {
    load("English");
    picker->setCurrentRecordIndex(13); // the 5/8 in. Gr. 55 bolt
    const std::size_t all = picker->PVComboBox->ListSource().rows.size();
    auto rows = picker->ItemData();
    const std::string diameter = rows->field("Diameter")->toText();
    // The rows of that diameter, counted on a clone of the bound rows.
    auto counter = rows->clone();
    counter->setFilter("Diameter = '" + diameter + "'");
    std::size_t sameDiameter = 0;
    for (counter->moveFirst(); !counter->isEof(); counter->moveNext())
        ++sameDiameter;
    ASSERT_GT(sameDiameter, 0u);
    ASSERT_LT(sameDiameter, all);

    rows->setFilter("Diameter = '" + diameter + "'");
    picker->PVComboBox->setListOpen(true);
    EXPECT_EQ(picker->PVComboBox->ListSource().rows.size(), sameDiameter);
    EXPECT_EQ(picker->PVComboBox->BoundText(), "13"); // the chosen anchor is among them
    picker->PVComboBox->setListOpen(false);

    rows->setFilter("");
    picker->PVComboBox->setListOpen(true);
    EXPECT_EQ(picker->PVComboBox->ListSource().rows.size(), all);
    picker->PVComboBox->setListOpen(false);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PickerTest, EmptyTableSelectsNothingAndFindsNoAnchor) {
    addTable("Empty",
             {"Anchor ID", "Anchor Description", "Diameter", "ASTM", "Min Tensile", "Min Yield"},
             {});
    load("Empty");
    picker->setCurrentRecordIndex(1);
    EXPECT_THAT(changed, IsEmpty());
    EXPECT_EQ(picker->CurrentRecordIndex(), 0);
    EXPECT_EQ(picker->GetAnchorID("ASTM F1554 Gr. 36", 0.5f, 36, 58), 0);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(PickerTest, FindsAnAnchorByItsPropertiesWithoutMovingTheCurrentRow) {
    EXPECT_EQ(picker->GetAnchorID("ASTM F1554 Gr. 36", 0.5f, 36, 58), 0); // no table yet
    // A 12 mm rod: 0.4724 in. has no exact binary value, as most diameters have none.
    appendRows("English", {{34, "M12 A193 B7 Rod", 0.4724, "ASTM A193 B7", 125, 105}});
    load("English");
    picker->setCurrentRecordIndex(13);

    struct Case {
        const char* astm;
        float diameter, yield, tensile;
        std::int32_t id;
    };
    const Case cases[] = {
        {"ASTM F1554 Gr. 55", 0.625f, 55, 75, 13}, {"ASTM F1554 Gr. 36", 1.0f, 36, 58, 5},
        {"ASTM A193 B7", 0.4724f, 105, 125, 34},   // the 32-bit diameter of the design
        {"ASTM F1554 Gr. 55", 0.6251f, 55, 75, 0}, // off in the fourth decimal place
        {"ASTM F1554 Gr. 55", 0.625f, 36, 75, 0},  {"ASTM F1554 Gr. 55", 0.625f, 55, 58, 0},
        {"astm f1554 gr. 55", 0.625f, 55, 75, 0}, // the designation is compared exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.astm) + " " + std::to_string(c.diameter));
        EXPECT_EQ(picker->GetAnchorID(c.astm, c.diameter, c.yield, c.tensile), c.id);
    }
    EXPECT_EQ(picker->CurrentRecordIndex(), 13);

    // The key comes from the PrimaryKey column, not from the first one.
    picker->PrimaryKey = "Threads Per Inch";
    EXPECT_EQ(picker->GetAnchorID("ASTM F1554 Gr. 55", 0.625f, 55, 75), 11);
    EXPECT_EQ(changed.size(), 1u);
    EXPECT_THAT(errors, IsEmpty());
}

// A file that cannot be reached is told once when it is given; loading a table then leaves it
// alone (a file another program holds would keep the person waiting again). Given again, as the
// next visit of the page gives it, it is tried and told again.
TEST_F(PickerTest, AnUnreachableFileIsToldOnceAndTriedAgainWhenGivenAgain) {
    picker->setDataFileName(dataFile);
    const std::string missing = (folder / "Missing.mdb").string();

    responder.answer(platform::MsgResult::OK);
    picker->setDataFileName(missing);
    picker->setCurrentTableName("English");

    ASSERT_EQ(responder.asked().size(), 1u);
    const auto& asked = responder.asked()[0];
    EXPECT_EQ(asked.kind, platform::DialogKind::Message);
    EXPECT_EQ(asked.title, "Data Access Error");
    EXPECT_EQ(asked.text, "Unable to connect to data file:\r\n" + missing +
                              "\r\n\r\nPlease verify the data file path and name.");
    EXPECT_EQ(asked.buttons, platform::MsgButtons::OK);
    EXPECT_EQ(asked.icon, platform::MsgIcon::Exclamation);
    // The database layer's own text reaches the host unchanged for the one attempt to connect,
    // then the picker's for the load that found no database.
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[0],
                StartsWith("Namespace: Durnixa\rModule: Connection\rProcedure: GetConnection\r"));
    EXPECT_EQ(errors[1], "Namespace: Plovane\rModule: cvPlovane\rProcedure: ShowDataTable\r"
                         "Line: <Unspecified>\rError 0: \r\r");
    EXPECT_FALSE(picker->Connected());
    EXPECT_EQ(*picker->Tables(), factoryTables); // from the last listing that succeeded
    ASSERT_NE(picker->ItemData(), nullptr);
    EXPECT_FALSE(picker->ItemData()->isOpen());

    // Not connected: Refresh does nothing at all.
    picker->Refresh();
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(responder.asked().size(), 1u);

    responder.answer(platform::MsgResult::OK);
    picker->setDataFileName(missing);
    EXPECT_EQ(responder.asked().size(), 2u);
    EXPECT_EQ(errors.size(), 3u);
}

// An empty file (a copy cut short) is a database without tables, and a database of other tables
// holds no anchors either: the person is told once that the file is no anchor database, naming
// it, and the picker reads nothing of it until it is given the file anew. Of a database that
// holds anchor tables and others, only the anchor tables are offered.
TEST_F(PickerTest, AFileWithoutAnchorTablesIsToldOnceAndOnlyAnchorTablesAreOffered) {
    const auto empty = folder / "Empty.mdb";
    std::ofstream(empty).close();
    const auto invoices = folder / "Invoices.mdb";
    std::ofstream(invoices).close();
    {
        durnixa::Connection connection;
        connection.DataFile = invoices.string();
        connection.GetConnection()->createTable("Invoices", {{"Invoice", "INTEGER", false}});
    }
    for (const auto& file : {empty, invoices}) {
        SCOPED_TRACE(file.string());
        picker = std::make_unique<plovane::cvPlovane>();
        responder.answer(platform::MsgResult::OK);
        picker->setDataFileName(file.string());
        picker->setCurrentTableName("English");
        ASSERT_EQ(responder.asked().size(), 1u);
        EXPECT_EQ(responder.asked()[0].text,
                  "The anchor database\r\n" + file.string() +
                      "\r\nholds no table of anchors (it is empty, or its tables hold something "
                      "else), so it is no anchor database and no products can be read from it."
                      "\r\n\r\nThe factory database lies beside the program, in\r\n" +
                      durnixa::shippedDatabaseFolder().string() +
                      "\r\n(a new data folder gets a copy of it). Copy its \"Anchors.mdb\" over "
                      "this file, or use Tools > Edit Anchor Database, File > Reset Database "
                      "Default Values.");
        EXPECT_EQ(responder.asked()[0].title, "Data Access Error");
        EXPECT_FALSE(picker->Tables().has_value());
        EXPECT_EQ(picker->CurrentTableName(), "English");
        EXPECT_FALSE(picker->ItemData()->isOpen());
        responder.clear();
    }

    durnixa::Connection connection;
    connection.DataFile = dataFile;
    connection.GetConnection()->createTable("Invoices", {{"Invoice", "INTEGER", false}});
    picker->setDataFileName(dataFile);
    ASSERT_TRUE(picker->Tables().has_value());
    EXPECT_EQ(*picker->Tables(), factoryTables);
    picker->setCurrentTableName("Invoices");
    EXPECT_EQ(picker->CurrentTableName(), "English");
    EXPECT_THAT(responder.asked(), IsEmpty());
}

TEST_F(PickerTest, StoresNoPropertiesTheHostSetsThemAtRunTime) {
    load("English");
    picker->PrimaryKey = "Anchor Description";
    platform::PropertyBag bag;
    picker->UserControl_WriteProperties(bag);
    EXPECT_THAT(bag.entries(), IsEmpty());

    // A form stored with values under the property names does not set them either.
    bag.WriteProperty("DisplayField", "ASTM");
    bag.WriteProperty("PrimaryKey", "Diameter");
    bag.WriteProperty("MenuTitle", "Other");
    cvPlovane reloaded;
    reloaded.UserControl_ReadProperties(bag);
    EXPECT_EQ(reloaded.DisplayField, "");
    EXPECT_EQ(reloaded.MenuTitle, "");
    EXPECT_EQ(reloaded.PrimaryKey, "Anchor ID");
    EXPECT_EQ(reloaded.DataFileName(), "");
    reloaded.UserControl_WriteProperties(bag);
    EXPECT_EQ(bag.entries().size(), 3u); // what was there stays untouched
}

TEST_F(PickerTest, IsAsHighAsTheListAndLeavesTheDropDownButtonUncovered) {
    picker->setParent(&page);
    platform::placeTwips(*picker, 120, 240, 3795, 315);
    page.resize(400, 100);
    page.show();
    const int listHeight = picker->PVComboBox->height();
    EXPECT_EQ(picker->height(), listHeight);
    EXPECT_EQ(picker->width(), platform::twipsToPixels(3795));
    EXPECT_EQ(picker->PVComboBox->geometry(), QRect(0, 0, picker->width(), listHeight));
    // The box covers the edit area from the left edge and stops one list height short of the
    // right edge, where the drop-down button is.
    EXPECT_EQ(picker->txtDescription->geometry(),
              QRect(0, 0, picker->width() - listHeight, listHeight));

    platform::placeTwips(*picker, 120, 240, 4500, 600); // the host asks for more height
    EXPECT_EQ(picker->height(), listHeight);
    EXPECT_EQ(picker->width(), platform::twipsToPixels(4500));
    EXPECT_EQ(picker->txtDescription->width(), platform::twipsToPixels(4500) - listHeight);

    // Column widths: nothing for a negative column or a width of zero; a column the list does
    // not have is reported.
    picker->SetColumnWidth(-1, 1500);
    picker->SetColumnWidth(1, 0);
    EXPECT_THAT(errors, IsEmpty());
    picker->SetColumnWidth(30, 1500);
    EXPECT_THAT(reported(), ElementsAre("SetColumnWidth 9"));
}

TEST_F(PickerTest, OpenListClosesWhenTheFocusLeaves) {
    picker->setParent(&page);
    platform::TextBox other(&page);
    other.move(0, 40);
    page.resize(300, 80);
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    load("English");
    picker->PVComboBox->setFocus();
    picker->PVComboBox->setListOpen(true);
    ASSERT_TRUE(picker->PVComboBox->ListOpen());
    other.setFocus();
    EXPECT_FALSE(picker->PVComboBox->ListOpen());
}

TEST_F(PickerTest, PictureOfTheOpenList) {
    picker->setParent(&page);
    platform::placeTwips(*picker, 0, 0, 3795, 315);
    page.resize(picker->width(), picker->height());
    page.show();
    load("English");
    picker->SetColumnWidth(picker->GetColumnIndex("Anchor Description"), 2800);
    picker->setCurrentRecordIndex(13);
    picker->PVComboBox->setListOpen(true);

    // The picker with its open list drawn below it, as the person sees them.
    QWidget* list = picker->PVComboBox->view()->window();
    const QImage top = picker->grab().toImage();
    const QImage below = list->grab().toImage();
    QImage picture(std::max(top.width(), below.width()), top.height() + below.height(),
                   QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.drawImage(0, 0, top);
    painter.drawImage(0, top.height(), below);
    painter.end();
    const auto path = testsupport::testOutputDir() / "cvPlovane.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(path.string())));
    EXPECT_GT(below.width(), top.width()); // wide enough for its four columns
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
