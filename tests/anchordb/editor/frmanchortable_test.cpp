// The window "Edit Anchors", shown by the editor component or on its own: the table list and
// the grid, rows added, edited and deleted with OK, Apply and Cancel, tables and columns added
// and removed through the menus and pop-ups, the reset to the factory database, the resize
// rules, the events, a cell still being typed when Apply is chosen, and a picture of the window.

#include "fixture.h"
#include "foreign_database_lock.h"
#include "person_input.h"

#include "anchordb/connection/errortext.h"
#include "anchordb/editor/editdatabase.h"
#include "anchordb/editor/frmanchortable.h"

#include <QApplication>
#include <QHeaderView>
#include <QPixmap>
#include <QTableView>
#include <QTest>

#include <sys/mount.h>

#include <cstdlib>
#include <iostream>

using namespace editortest;
using platform::MsgResult;
using tessikor::frmAnchorTable;
using tessikor::GridAppearance;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::IsEmpty;

namespace {

constexpr platform::OleColour white = platform::rgb(255, 255, 255);
constexpr platform::OleColour darkBlue = platform::rgb(0, 0, 125);

// The data folder made read-only beneath the file's mode bits, where the test can: bound read-only
// over itself (a read-only mount), else the file made immutable, which root may not write either;
// the driver then opens the file for reading only and refuses the write itself. Returns the way
// back; nothing where neither can be made.
std::function<void()> readOnlyBeneathTheModeBits(const std::filesystem::path& file) {
    const std::string folder = file.parent_path().string();
    if (::mount(folder.c_str(), folder.c_str(), nullptr, MS_BIND, nullptr) == 0) {
        if (::mount(nullptr, folder.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) ==
            0)
            return [folder] { ::umount2(folder.c_str(), MNT_DETACH); };
        ::umount2(folder.c_str(), MNT_DETACH);
    }
    const auto setImmutable = [file](bool on) {
        const std::string command =
            std::string("chattr ") + (on ? "+i" : "-i") + " '" + file.string() + "' 2>/dev/null";
        return std::system(command.c_str()) == 0;
    };
    if (setImmutable(true))
        return [setImmutable] { setImmutable(false); };
    return {};
}

class WindowTest : public EditorTest {
protected:
    void TearDown() override {
        window.reset();
        editor.reset();
        EditorTest::TearDown();
    }

    // The window on its own, shown without waiting.
    frmAnchorTable& openWindow() {
        window = std::make_unique<frmAnchorTable>();
        watch(*window);
        window->setDataSource(dataFile);
        window->Show();
        return *window;
    }

    void watch(frmAnchorTable& w) {
        w.ErrorOccured.connect([this](const std::string& message) { errors.push_back(message); });
        w.DatabaseUpdated.connect([this] { ++windowUpdates; });
        w.TableAdded.connect([this](const std::string& name) { added.push_back(name); });
        w.TableDeleted.connect([this](const std::string& name) { deleted.push_back(name); });
    }

    // The editor component showing the window modally; `person` works in it.
    void showEditor(const std::function<void(frmAnchorTable&)>& person) {
        if (!editor) {
            editor = std::make_unique<tessikor::EditDatabase>(
                [this](const std::string& message) { errors.push_back(message); });
            editor->DatabaseUpdated.connect([this] { ++editorUpdates; });
            editor->setDataFileName(dataFile);
        }
        responder.answerModal([&](QWidget& shown) {
            auto* w = dynamic_cast<frmAnchorTable*>(&shown);
            ASSERT_NE(w, nullptr);
            EXPECT_TRUE(w->isVisible());
            person(*w);
        });
        editor->ShowEditTable();
    }

    static void choose(platform::Menu& menu, int index) { menu.arrayItem(index).click(); }

    // Gives every visible field of a row a value, as a person completing it would.
    static void complete(frmAnchorTable& w, int row) {
        for (const auto& name : w.SSUltraGrid1->columnNames()) {
            if (!w.SSUltraGrid1->ColumnHidden(name)) {
                ASSERT_TRUE(w.SSUltraGrid1->editCell(row, name, "1")) << name;
            }
        }
    }

    static std::vector<std::string> listed(frmAnchorTable& w) {
        std::vector<std::string> names;
        for (int i = 0; i < w.lstTables->ListCount(); ++i)
            names.push_back(w.lstTables->List(i));
        return names;
    }

    std::unique_ptr<frmAnchorTable> window;
    std::unique_ptr<tessikor::EditDatabase> editor;
    int windowUpdates = 0;
    int editorUpdates = 0;
    std::vector<std::string> added, deleted;
};

TEST_F(WindowTest, OpensOnTheFirstTableWithTheKeyHiddenAndTheHeadingsStyled) {
    frmAnchorTable& w = openWindow();
    EXPECT_EQ(w.Caption(), "Edit Anchors");
    EXPECT_EQ(w.Label1->Caption(), "Available Data Tables:");
    EXPECT_THAT(listed(w), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_EQ(w.lstTables->ListIndex(), 0);
    EXPECT_EQ(w.cmdForm[0]->text().toStdString(), "&OK");
    EXPECT_EQ(w.cmdForm[1]->text().toStdString(), "A&pply");
    EXPECT_EQ(w.cmdForm[2]->text().toStdString(), "&Cancel");

    tessikor::RecordGrid& grid = *w.SSUltraGrid1;
    EXPECT_EQ(grid.Caption(), "English Table");
    EXPECT_EQ(grid.CaptionAppearance(), (GridAppearance{true, 10, white, darkBlue}));
    EXPECT_TRUE(grid.ColumnHidden("Anchor ID"));
    EXPECT_FALSE(grid.ColumnHidden("Diameter"));
    EXPECT_EQ(grid.HeaderAppearance("Diameter"), (GridAppearance{true, 0, white, darkBlue}));
    EXPECT_EQ(grid.HeaderAppearance("Anchor ID"), GridAppearance{});
    EXPECT_EQ(grid.rowCount(), 33);
    EXPECT_EQ(grid.cellText(0, "Anchor Description"), "1/2 in. F1554 Gr. 36 Bolt");
    EXPECT_EQ(grid.cellText(0, "Diameter"), "0.5");
    EXPECT_EQ(windowUpdates, 1); // the first table's load

    w.lstTables->setListIndex(2);
    EXPECT_EQ(grid.Caption(), "Mechanical Table");
    EXPECT_EQ(grid.rowCount(), 4);
    EXPECT_TRUE(grid.ColumnHidden("anchor id"));
    EXPECT_EQ(windowUpdates, 2);

    w.lstTables->setListIndex(0);
    EXPECT_TRUE(QPixmap(w.grab()).save(
        QString::fromStdString((testsupport::testOutputDir() / "frmAnchorTable.png").string())));
    EXPECT_THAT(errors, IsEmpty());
    EXPECT_THAT(responder.asked(), IsEmpty());
}

TEST_F(WindowTest, AFileThatCannotBeOpenedLeavesTheListAndTheGridEmpty) {
    dataFile = (folder / "Missing.mdb").string();
    frmAnchorTable& w = openWindow();
    EXPECT_EQ(w.lstTables->ListCount(), 0);
    EXPECT_FALSE(w.SSUltraGrid1->hasBand());
    EXPECT_THAT(errors, ElementsAre("Namespace: Durnixa\rModule: Connection\rProcedure: "
                                    "GetConnection\rLine: <Unspecified>\rError 53: File not "
                                    "found: '" +
                                    dataFile + "'\r\r"));
    EXPECT_EQ(windowUpdates, 0);
    w.cmdForm[0]->click(); // nothing to save: OK closes
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(errors.size(), 1u);
}

// A table without the key column "Anchor ID" holds no anchors: it is not offered for editing,
// and a file of such tables alone (or of none, as an empty file) is told once as no anchor
// database, with the window opened empty so that the factory copy can be restored there.
TEST_F(WindowTest, OnlyAnchorTablesAreListedAndAFileWithoutAnyIsToldOnce) {
    open()->createTable("Invoices", {{"Invoice", "INTEGER", false}});
    showEditor([&](frmAnchorTable& w) {
        EXPECT_THAT(listed(w), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
        w.cmdForm[2]->click();
    });
    EXPECT_THAT(errors, IsEmpty());

    for (const char* table : {"English", "HeadedStuds", "Mechanical", "Bonded"})
        open()->dropTable(table);
    editor->setDataFileName(dataFile);
    EXPECT_THAT(editor->TableNames(), IsEmpty());
    const std::string told = *durnixa::unusableDatabaseMessage(durnixa::NoAnchorTables, dataFile);
    EXPECT_THAT(told, ::testing::HasSubstr("is no anchor database"));
    EXPECT_THAT(errors, ElementsAre(told));

    editorUpdates = 0;
    int shown = -1;
    showEditor([&](frmAnchorTable& w) {
        shown = w.lstTables->ListCount();
        w.cmdForm[2]->click();
    });
    EXPECT_EQ(shown, 0);
    EXPECT_THAT(errors, ElementsAre(told));
    EXPECT_EQ(editorUpdates, 0); // nothing read, nothing for the host to read again
}

TEST_F(WindowTest, ANewRowAndAnEditReachTheFileWithApplyAndShowOnReopening) {
    showEditor([&](frmAnchorTable& w) {
        watch(w);
        tessikor::RecordGrid& grid = *w.SSUltraGrid1;
        choose(*w.mnuAnchors, 0); // Add New Row
        ASSERT_EQ(grid.rowCount(), 34);
        EXPECT_EQ(grid.ActiveRow(), 33);
        EXPECT_EQ(grid.cellText(33, "Anchor ID"), "34"); // the largest key, 33, plus one
        complete(w, 33);
        ASSERT_TRUE(grid.editCell(0, "Diameter", "0.55"));

        w.cmdForm[1]->click(); // Apply saves and stays
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(windowUpdates, 1); // the save
        EXPECT_EQ(stored("English", "Diameter")[0], "0.55");
        EXPECT_EQ(stored("English", "Anchor ID").back(), "34");
        w.cmdForm[2]->click();
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(editorUpdates, 1);

    showEditor([&](frmAnchorTable& w) {
        EXPECT_EQ(w.SSUltraGrid1->rowCount(), 34);
        EXPECT_EQ(w.SSUltraGrid1->cellText(0, "Diameter"), "0.55");
        EXPECT_EQ(w.SSUltraGrid1->cellText(33, "ASTM"), "1");
        w.cmdForm[0]->click(); // OK with nothing changed closes
        EXPECT_FALSE(w.isVisible());
    });
    EXPECT_EQ(editorUpdates, 2);
    EXPECT_THAT(errors, IsEmpty());
}

// A value still being typed when Apply is reached by a key (the focus stays in the cell) is
// saved as typed.
TEST_F(WindowTest, ApplyTakesTheCellBeingTyped) {
    frmAnchorTable& w = openWindow();
    ASSERT_TRUE(testsupport::activateWindow(w));
    QTableView& view = *w.SSUltraGrid1->view();
    w.SSUltraGrid1->setActiveCell(0, "Diameter");
    const QModelIndex cell = view.currentIndex();
    view.scrollTo(cell);
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, view.visualRect(cell).center());
    for (char c : std::string("0.66"))
        testsupport::keyToFocus(c);
    ASSERT_NE(view.indexWidget(cell), nullptr); // the cell's editor is open
    w.cmdForm[1]->click(); // Apply, without the focus moving
    EXPECT_EQ(w.SSUltraGrid1->cellText(0, "Diameter"), "0.66");
    EXPECT_EQ(stored("English", "Diameter")[0], "0.66");
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, CancelExitAndTheTitleBarDiscardRowEdits) {
    const std::vector<std::string> diameters = stored("English", "Diameter");
    const std::vector<std::function<void(frmAnchorTable&)>> waysOut = {
        [](frmAnchorTable& w) { w.cmdForm[2]->click(); },
        [](frmAnchorTable& w) { w.mnuFiles->items().back()->click(); }, // E&xit
        [](frmAnchorTable& w) { w.close(); },
    };
    for (std::size_t way = 0; way < waysOut.size(); ++way) {
        showEditor([&](frmAnchorTable& w) {
            ASSERT_TRUE(w.SSUltraGrid1->editCell(0, "Diameter", "9"));
            choose(*w.mnuAnchors, 0);
            complete(w, 33);
            waysOut[way](w);
            EXPECT_FALSE(w.isVisible()) << "way out " << way;
        });
        EXPECT_EQ(stored("English", "Diameter"), diameters) << "way out " << way;
    }
    EXPECT_EQ(editorUpdates, 3);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, OkWithAnIncompleteRowKeepsTheWindowOpenAndSavesNothing) {
    frmAnchorTable& w = openWindow();
    choose(*w.mnuAnchors, 0);
    // Every field but the key is still empty; two are filled.
    ASSERT_TRUE(w.SSUltraGrid1->editCell(33, "Anchor Description", "Test bolt"));
    ASSERT_TRUE(w.SSUltraGrid1->editCell(33, "Diameter", "1.25"));
    responder.answer(MsgResult::OK);
    w.cmdForm[0]->click();

    ASSERT_EQ(responder.asked().size(), 1u);
    const platform::DialogRequest& message = responder.last();
    EXPECT_EQ(message.title, "Add Row...");
    EXPECT_EQ(message.icon, platform::MsgIcon::Exclamation);
    EXPECT_THAT(message.text,
                ::testing::StartsWith("The following fields are incomplete:\r\n\r\n\t\u2022 ASTM"
                                      "\r\n\t\u2022 Min Tensile\r\n"));
    EXPECT_THAT(message.text, ::testing::EndsWith("\r\n\t\u2022 Min Embedment\r\n\r\nAll fields "
                                                  "must be complete to save the changes to the "
                                                  "database."));
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(w.isLoaded());
    EXPECT_EQ(stored("English", "Anchor ID").size(), 33u);
    EXPECT_THAT(errors, IsEmpty());
}

// A cell of a row the file holds, emptied as a person empties it (a double click, Ctrl+A,
// BackSpace, Return): Apply and OK refuse it as they refuse an incomplete new row, the window
// staying open and the file keeping the value (it took the empty cell without a word, and the
// program then went on with another product's area). A cell the file holds empty may stay so.
TEST_F(WindowTest, AnEmptiedCellOfAStoredRowIsRefusedAsAnIncompleteRow) {
    frmAnchorTable& w = openWindow();
    ASSERT_TRUE(testsupport::activateWindow(w));
    w.lstTables->setListIndex(1);
    ASSERT_EQ(w.SSUltraGrid1->cellText(2, "Anchor Description"), "1/2 in. Headed Stud");
    QTableView& view = *w.SSUltraGrid1->view();
    w.SSUltraGrid1->setActiveCell(2, "Area");
    const QModelIndex cell = view.currentIndex();
    view.scrollTo(cell);
    const QPoint at = view.visualRect(cell).center();
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, at);
    QWidget* editor = view.indexWidget(cell);
    ASSERT_NE(editor, nullptr) << "the cell's editor did not open";
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Return);
    QApplication::processEvents(); // the cell's editor closes once the key is handled
    ASSERT_EQ(w.SSUltraGrid1->cellText(2, "Area"), "");
    const int updates = windowUpdates;

    for (int button : {1, 0}) { // Apply, then OK
        SCOPED_TRACE(button == 1 ? "Apply" : "OK");
        responder.answer(MsgResult::OK);
        w.cmdForm[button]->click();
        EXPECT_EQ(responder.last().title, "Add Row...");
        EXPECT_EQ(responder.last().text,
                  "The following fields are incomplete:\r\n\r\n\t\u2022 Area\r\n\r\nAll fields "
                  "must be complete to save the changes to the database.");
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(stored("HeadedStuds", "Area")[2], "0.1963");
    }
    EXPECT_EQ(windowUpdates, updates);

    // The value given again, and another cell changed beside one the file holds empty.
    ASSERT_TRUE(w.SSUltraGrid1->editCell(2, "Area", "0.1963"));
    ASSERT_TRUE(w.SSUltraGrid1->editCell(2, "Min Tensile", "66"));
    w.cmdForm[1]->click();
    EXPECT_EQ(windowUpdates, updates + 1);
    EXPECT_EQ(stored("HeadedStuds", "Min Tensile")[2], "66");
    EXPECT_EQ(stored("HeadedStuds", "Tension Steel Strength")[2], "");
    EXPECT_THAT(errors, IsEmpty());
    w.cmdForm[2]->click();
}

TEST_F(WindowTest, ANewKeyIsTheLargestPlusOneAndCannotPass32767) {
    // Keys 1, 2, 3 and 7: the next is 8, not the count of rows plus one.
    store("Mechanical", 4, "Anchor ID", 7);
    frmAnchorTable& w = openWindow();
    w.lstTables->setListIndex(2);
    choose(*w.mnuAnchors, 0);
    EXPECT_EQ(w.SSUltraGrid1->cellText(4, "Anchor ID"), "8");
    EXPECT_THAT(errors, IsEmpty());

    // The largest key a 16-bit number holds: the next cannot be formed, the row keeps no key.
    w.cmdForm[2]->click();
    store("Mechanical", 7, "Anchor ID", 32767);
    frmAnchorTable& again = openWindow();
    again.lstTables->setListIndex(2);
    choose(*again.mnuAnchors, 0);
    EXPECT_THAT(errors, ElementsAre(errorText("frmAnchorTable", "AddRecord", "6: Overflow")));
    ASSERT_EQ(again.SSUltraGrid1->rowCount(), 5);
    EXPECT_EQ(again.SSUltraGrid1->cellText(4, "Anchor ID"), "");
}

TEST_F(WindowTest, TablesAreAddedAndRemovedThroughTheMenus) {
    showEditor([&](frmAnchorTable& w) {
        watch(w);
        responder.clear(); // the window itself was the first request
        // A name with a blank inside, then one taken but for letter case, then a usable one.
        responder.answerInput("Wedge Anchors").answer(MsgResult::OK);
        responder.answerInput("english").answer(MsgResult::OK);
        responder.answerInput("  Wedge ");
        choose(*w.mnuTables, 0);
        ASSERT_EQ(responder.asked().size(), 5u);
        EXPECT_EQ(responder.asked()[0].text, "Enter table name:");
        EXPECT_EQ(responder.asked()[0].title, "Add Table...");
        EXPECT_EQ(responder.asked()[1].text, "Table name cannot contain spaces.");
        EXPECT_EQ(responder.asked()[3].text,
                  "The name 'english' already exists.\r\nPlease select a unique table name.");

        EXPECT_THAT(added, ElementsAre("Wedge"));
        EXPECT_THAT(editor->TableNames(),
                    ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded", "Wedge"));
        EXPECT_THAT(listed(w),
                    ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded", "Wedge"));
        EXPECT_EQ(w.lstTables->ListIndex(), 4);
        EXPECT_EQ(w.SSUltraGrid1->Caption(), "Wedge Table");
        ASSERT_EQ(w.SSUltraGrid1->rowCount(), 1);
        EXPECT_EQ(w.SSUltraGrid1->cellText(0, "Anchor ID"), "1"); // an empty table starts at 1
        EXPECT_EQ(columns("Wedge"), columns("English"));
        EXPECT_THAT(stored("Wedge", "Anchor ID"), IsEmpty()); // the row waits for OK or Apply

        // A middle entry: the one after it takes its place. No first, then Yes.
        responder.clear();
        w.lstTables->setListIndex(1);
        responder.answer(MsgResult::No);
        choose(*w.mnuTables, 1);
        EXPECT_EQ(responder.last().text, "Are you sure you want to delete HeadedStuds?");
        EXPECT_EQ(responder.last().title, "Delete Table");
        EXPECT_EQ(responder.last().buttons, platform::MsgButtons::YesNo);
        EXPECT_EQ(listed(w).size(), 5u);
        responder.answer(MsgResult::Yes);
        choose(*w.mnuTables, 1);
        EXPECT_THAT(deleted, ElementsAre("HeadedStuds"));
        EXPECT_EQ(w.lstTables->List(w.lstTables->ListIndex()), "Mechanical");
        EXPECT_EQ(w.SSUltraGrid1->Caption(), "Mechanical Table");

        // The last entry: the one before it is chosen.
        w.lstTables->setListIndex(3);
        responder.answer(MsgResult::Yes);
        choose(*w.mnuTables, 1);
        EXPECT_THAT(listed(w), ElementsAre("English", "Mechanical", "Bonded"));
        EXPECT_EQ(w.lstTables->ListIndex(), 2);
        EXPECT_EQ(w.SSUltraGrid1->Caption(), "Bonded Table");
        w.cmdForm[2]->click();
    });
    EXPECT_THAT(tables(), ElementsAre("English", "Mechanical", "Bonded"));
    EXPECT_THAT(editor->TableNames(), ElementsAre("English", "Mechanical", "Bonded"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, RemovingEveryTableLeavesAnEmptyListAndANewTableStartsFromTheKey) {
    frmAnchorTable& w = openWindow();
    for (int i = 0; i < 4; ++i) {
        responder.answer(MsgResult::Yes);
        choose(*w.mnuTables, 1);
    }
    EXPECT_THAT(deleted, ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_EQ(w.lstTables->ListCount(), 0);
    EXPECT_FALSE(w.SSUltraGrid1->hasBand());
    EXPECT_THAT(tables(), IsEmpty());

    responder.answerInput("Fresh");
    choose(*w.mnuTables, 0);
    EXPECT_THAT(columns("Fresh"), ElementsAre("Anchor ID"));
    EXPECT_THAT(listed(w), ElementsAre("Fresh"));
    EXPECT_EQ(w.SSUltraGrid1->cellText(0, "Anchor ID"), "1");
    w.cmdForm[0]->click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_THAT(stored("Fresh", "Anchor ID"), ElementsAre("1"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, ColumnsAreAddedAndRemovedThroughTheMenus) {
    frmAnchorTable& w = openWindow();
    tessikor::RecordGrid& grid = *w.SSUltraGrid1;
    w.lstTables->setListIndex(2); // Mechanical
    // An unsaved edit goes with the reload that shows the new column.
    ASSERT_TRUE(grid.editCell(0, "Diameter", "9"));
    responder.answerInput("Torque");
    choose(*w.mnuProperties, 0);
    EXPECT_EQ(grid.columnNames().back(), "Torque");
    EXPECT_EQ(grid.HeaderAppearance("Torque"), (GridAppearance{true, 0, white, darkBlue}));
    for (int row = 0; row < grid.rowCount(); ++row)
        EXPECT_EQ(grid.cellText(row, "Torque"), "0");
    EXPECT_THAT(stored("Mechanical", "Torque"), ElementsAre("0", "0", "0", "0"));
    EXPECT_NE(grid.cellText(0, "Diameter"), "9");
    EXPECT_NE(stored("Mechanical", "Diameter")[0], "9");

    // An existing name, exactly as spelt, is refused once.
    responder.answerInput("Torque").answer(MsgResult::OK);
    choose(*w.mnuProperties, 0);
    EXPECT_EQ(responder.last().text, "Invalid property name!");

    // Without an active cell nothing is asked; with one, its column goes after a Yes.
    responder.clear();
    choose(*w.mnuProperties, 1);
    EXPECT_THAT(responder.asked(), IsEmpty());
    grid.setActiveCell(1, "Torque");
    responder.answer(MsgResult::Yes);
    choose(*w.mnuProperties, 1);
    EXPECT_EQ(responder.last().text, "Are you sure you want to delete Torque?");
    EXPECT_EQ(responder.last().title, "Delete Column");
    EXPECT_EQ(columns("Mechanical"), columns("English"));
    EXPECT_FALSE(::testing::Matches(::testing::Contains("Torque"))(grid.columnNames()));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, ARowIsDeletedAfterYesAndGoneWithApply) {
    frmAnchorTable& w = openWindow();
    tessikor::RecordGrid& grid = *w.SSUltraGrid1;
    w.lstTables->setListIndex(1); // HeadedStuds, keys 1 to 6
    grid.setActiveCell(1, "Anchor Description");
    responder.answer(MsgResult::No);
    choose(*w.mnuAnchors, 1);
    EXPECT_EQ(responder.last().text, "Are you sure you want to delete the current row?");
    EXPECT_EQ(responder.last().title, "Delete Row");
    EXPECT_EQ(responder.last().icon, platform::MsgIcon::Exclamation);
    EXPECT_TRUE(grid.rowSelected(1));
    EXPECT_EQ(grid.rowCount(), 6);

    responder.answer(MsgResult::Yes);
    choose(*w.mnuAnchors, 1);
    EXPECT_EQ(grid.rowCount(), 5);
    EXPECT_EQ(stored("HeadedStuds", "Anchor ID").size(), 6u); // not before Apply
    w.cmdForm[1]->click();
    EXPECT_THAT(stored("HeadedStuds", "Anchor ID"), ElementsAre("1", "3", "4", "5", "6"));
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, ATypedValueMustFitItsColumn) {
    frmAnchorTable& w = openWindow();
    tessikor::RecordGrid& grid = *w.SSUltraGrid1;
    responder.answer(MsgResult::OK);
    EXPECT_FALSE(grid.editCell(0, "Diameter", "half"));
    EXPECT_EQ(responder.last().text, "The column 'Diameter' takes numbers only.");
    EXPECT_EQ(grid.cellText(0, "Diameter"), "0.5");
    EXPECT_TRUE(grid.editCell(0, "Diameter", " 0.625 "));
    // A cleared cell is taken by the grid as no value; Apply refuses it (AnEmptiedCell...).
    EXPECT_TRUE(grid.editCell(0, "Area", "1e-1")); // 0.1
    w.cmdForm[1]->click();
    EXPECT_EQ(stored("English", "Diameter")[0], "0.625");
    EXPECT_EQ(stored("English", "Area")[0], "0.1");
    EXPECT_THAT(errors, IsEmpty());
}

// A change the file refuses at Apply: another program writing the database (the sqlite3 program
// in a process of its own, inside BEGIN IMMEDIATE: the file may be read, not written) or holding
// it whole (BEGIN EXCLUSIVE: not even read), or a file no one may write by its mode bits (the
// window goes by them, so a privileged user is refused as well). Each time the person is told once,
// naming the file, that the change was not saved; the grid keeps it, the file is as it was, and
// Apply once the file may be written saves it.
TEST_F(WindowTest, AChangeTheFileRefusesIsToldNotSavedAndAppliedAgainLater) {
    namespace fs = std::filesystem;
    struct Refusal {
        std::string what;
        std::string typed;                            // the diameter of the first row
        std::function<std::function<void()>()> begin; // returns its end
        std::string message;
    };
    const std::string named = "The anchor database\r\n" + dataFile + "\r\n";
    const std::vector<Refusal> refusals = {
        {"another program writing the file", "0.77",
         [&]() -> std::function<void()> {
             auto lock = std::make_shared<testsupport::ForeignDatabaseLock>(
                 dataFile, testsupport::LockKind::Write);
             EXPECT_TRUE(lock->held());
             return [lock] { lock->release(); };
         },
         named + "is in use: another program holds it locked, so the change was not saved."
                 "\r\n\r\nThe change stays in the table. Close that program, or wait until it "
                 "is done, and press Apply again."},
        {"another program holding the file whole", "0.66",
         [&]() -> std::function<void()> {
             auto lock = std::make_shared<testsupport::ForeignDatabaseLock>(dataFile);
             EXPECT_TRUE(lock->held());
             return [lock] { lock->release(); };
         },
         named + "is in use: another program holds it locked, so the change was not saved."
                 "\r\n\r\nThe change stays in the table. Close that program, or wait until it "
                 "is done, and press Apply again."},
        {"a read-only file", "0.88",
         [&]() -> std::function<void()> {
             const fs::perms writable = fs::status(dataFile).permissions();
             fs::permissions(dataFile,
                             fs::perms::owner_write | fs::perms::group_write |
                                 fs::perms::others_write,
                             fs::perm_options::remove);
             return [this, writable] { fs::permissions(dataFile, writable); };
         },
         named + "is read-only (its file may not be written), so the change was not saved."
                 "\r\n\r\nThe change stays in the table. Allow the file to be written, and press "
                 "Apply again."},
        // Its mode bits allow writing: the driver's own refusal ("attempt to write a readonly
        // database") was told as its raw report, naming no file.
        {"a read-only file system", "0.99",
         [&]() -> std::function<void()> { return readOnlyBeneathTheModeBits(dataFile); },
         named + "is read-only (its file may not be written), so the change was not saved."
                 "\r\n\r\nThe change stays in the table. Allow the file to be written, and press "
                 "Apply again."},
    };
    const std::string before = stored("English", "Diameter")[0];
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        const std::string& typed = refusal.typed;
        frmAnchorTable& w = openWindow();
        ASSERT_TRUE(w.SSUltraGrid1->editCell(0, "Diameter", typed));
        errors.clear();
        windowUpdates = 0;
        const auto end = refusal.begin();
        if (!end) {
            // The driver's read-only answer is mapped where it is read (the data-access tests).
            std::cout << "No read-only file system can be made here: " << refusal.what
                      << " is not tried.\n";
            w.cmdForm[2]->click();
            continue;
        }
        w.cmdForm[1]->click(); // Apply
        EXPECT_THAT(errors, ElementsAre(refusal.message));
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(w.SSUltraGrid1->cellText(0, "Diameter"), typed);
        EXPECT_EQ(windowUpdates, 0);

        end();
        EXPECT_EQ(stored("English", "Diameter")[0], before);
        errors.clear();
        w.cmdForm[1]->click();
        EXPECT_THAT(errors, IsEmpty());
        EXPECT_EQ(stored("English", "Diameter")[0], typed);
        EXPECT_EQ(windowUpdates, 1);
        store("English", 1, "Diameter", platform::FieldValue(std::stod(before)));
        w.cmdForm[2]->click();
    }
}

TEST_F(WindowTest, TheResetAsksFirstAndRestoresTheFactoryDatabase) {
    store("English", 1, "Diameter", 9.0);
    open()->dropTable("Bonded");
    frmAnchorTable& w = openWindow();
    EXPECT_EQ(w.lstTables->ListCount(), 3);
    ASSERT_TRUE(w.SSUltraGrid1->editCell(1, "Diameter", "7")); // unsaved: never written
    const std::string question =
        "Restoring the default database will delete the current database.\r\nOnce the current "
        "database has been deleted, you will no longer\r\nbe able to access the data.\r\n\r\nDo "
        "you want to continue?";

    responder.answer(MsgResult::No);
    choose(*w.mnuFiles, 0);
    EXPECT_EQ(responder.last().text, question);
    EXPECT_EQ(responder.last().title, "Restore Default Database");
    EXPECT_EQ(responder.last().icon, platform::MsgIcon::Exclamation);
    EXPECT_EQ(stored("English", "Diameter")[0], "9");

    windowUpdates = 0;
    responder.answer(MsgResult::Yes);
    choose(*w.mnuFiles, 0);
    EXPECT_THAT(listed(w), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_EQ(w.lstTables->ListIndex(), 0);
    EXPECT_EQ(w.SSUltraGrid1->cellText(0, "Diameter"), "0.5");
    EXPECT_EQ(stored("English", "Diameter")[0], "0.5");
    EXPECT_EQ(stored("English", "Diameter")[1], "0.625");
    EXPECT_EQ(windowUpdates, 2); // the first table's load, then the save that tells the host
    EXPECT_THAT(errors, IsEmpty());
}

// Whether this process holds the file open (through any connection to it).
bool fileIsOpen(const std::filesystem::path& file) {
    std::error_code error;
    const auto wanted = std::filesystem::canonical(file, error);
    for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", error)) {
        std::error_code ignored;
        if (std::filesystem::read_symlink(entry.path(), ignored) == wanted)
            return true;
    }
    return false;
}

TEST_F(WindowTest, AFailedResetReportsAndReloadsTheUnchangedFileWithNothingLeftOpen) {
    std::filesystem::remove(folder / "Default Anchor Database.mdb");
    frmAnchorTable& w = openWindow();
    w.lstTables->setListIndex(1);
    ASSERT_TRUE(w.SSUltraGrid1->editCell(0, "Diameter", "7")); // unsaved: never written
    ASSERT_TRUE(fileIsOpen(dataFile)) << "the working copy holds a connection";
    bool openDuringReset = true;
    w.ErrorOccured.connect([&](const std::string&) { openDuringReset = fileIsOpen(dataFile); });

    responder.answer(MsgResult::Yes);
    choose(*w.mnuFiles, 0);
    // The file is replaced only after every connection to it has been closed.
    EXPECT_FALSE(openDuringReset);
    EXPECT_THAT(errors, ElementsAre("Namespace: Durnixa\rModule: Connection\rProcedure: "
                                    "ResetDefaultValues\rLine: <Unspecified>\rError 53: File not "
                                    "found: '" +
                                    (folder / "Default Anchor Database.mdb").string() + "'\r\r"));
    EXPECT_THAT(listed(w), ElementsAre("English", "HeadedStuds", "Mechanical", "Bonded"));
    EXPECT_EQ(w.SSUltraGrid1->Caption(), "English Table");
    EXPECT_NE(stored("HeadedStuds", "Diameter")[0], "7");
}

TEST_F(WindowTest, TheGridAndButtonsFollowTheWindowWhichKeepsItsLeastHeight) {
    frmAnchorTable& w = openWindow();
    w.Move(0, 0, frmAnchorTable::designWidth, frmAnchorTable::designHeight);
    // Grid: 12720 - 4 x 120 = 12240 wide, 8145 - (1440 + 4 x 315) = 5445 high.
    EXPECT_EQ(w.SSUltraGrid1->geometry(), QRect(8, 96, 12240 / 15, 5445 / 15));
    // Buttons at 1440 + 5445 + 157.5 = 7042.5, to the even 7042 twips (469 px); steps of
    // 315 + 1035 = 1350 from the right: Cancel 11370, Apply 10020, OK 8670 twips.
    EXPECT_EQ(w.cmdForm[2]->pos(), QPoint(758, 469));
    EXPECT_EQ(w.cmdForm[1]->pos(), QPoint(668, 469));
    EXPECT_EQ(w.cmdForm[0]->pos(), QPoint(578, 469));

    // Lower than three times the grid's top (3 x 1440): back to 4320 twips.
    w.setHeight(3000);
    EXPECT_EQ(w.Height(), 4320);
    w.setHeight(6000);
    EXPECT_EQ(w.Height(), 6000);
    EXPECT_EQ(w.SSUltraGrid1->height(), (6000 - 2700) / 15);
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(WindowTest, TheRowsAndTablesMenusPopUpOverTheGridAndTheList) {
    frmAnchorTable& w = openWindow();
    QWidget* rows = w.SSUltraGrid1->view()->viewport();
    responder.answerPopup("Add New Row");
    QTest::mousePress(rows, Qt::RightButton, {}, QPoint(40, 10));
    QTest::mouseRelease(rows, Qt::RightButton, {}, QPoint(40, 10));
    EXPECT_THAT(responder.asked()[0].items, ElementsAre("Add New Row", "Delete Row"));
    EXPECT_EQ(w.SSUltraGrid1->rowCount(), 34);

    QWidget* list = w.lstTables->viewport();
    responder.answerPopup("Remove Table").answer(MsgResult::No);
    QTest::mousePress(list, Qt::RightButton, {}, QPoint(10, 5));
    QTest::mouseRelease(list, Qt::RightButton, {}, QPoint(10, 5));
    EXPECT_THAT(responder.asked()[1].items, ElementsAre("Add Table ", "Remove Table"));
    EXPECT_EQ(responder.last().text, "Are you sure you want to delete English?");

    // Other buttons pop up nothing.
    QTest::mouseClick(list, Qt::LeftButton, {}, QPoint(10, 5));
    EXPECT_EQ(responder.asked().size(), 3u);
    EXPECT_THAT(errors, IsEmpty());
}

} // namespace
