// The spreadsheet grid: float cells with fixed decimals, block copy and paste between grids
// through the clipboard, a refused paste, insert and delete of rows keeping the column formats,
// check-box cells, LeaveCell refusing a move, the text check on leaving an edited cell, locks,
// whole-row selection from the captions, sizes in twips, an edited cell left for another control
// (stored, told to the page, without a word from Qt about the editor), the frozen caption views
// kept in step with the grid, cells whose texts and marks a page supplies when they are shown, and
// one height for every row.

#include "person_input.h"
#include "platform/grid/grid.h"
#include "qt_application.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTest>
#include <QVBoxLayout>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A load-case grid as the load pages lay it out: captions, names, five float columns.
void layOut(Grid& g, int rows) {
    g.setMaxCols(5);
    g.setMaxRows(rows);
    g.setText(0, 0, "Load Case");
    g.setCellType({1, -1, 5, -1}, CellType::Float, 3);
    for (int r = 1; r <= rows; ++r)
        g.setText(0, r, "LC" + std::to_string(r));
}

QPoint centreOf(Grid& g, int col, int row) {
    return g.visualRect(g.model()->index(row, col)).center();
}

} // namespace

TEST(Grid, FixedDecimalsRoundHalfAwayFromZero) {
    struct Case {
        const char* text;
        int decimals;
        const char* shown;
    } cases[] = {
        {"12.5", 3, "12.500"},
        {"0.125", 2, "0.13"},
        {"-0.125", 2, "-0.13"},
        {"2.0005", 3, "2.001"},
        {"9.9996", 3, "10.000"},
        {"-0.0004", 3, "0.000"},
        {"", 3, ""},
        {"abc", 3, ""},
        {" 7 ", 0, "7"},
        {"1e3", 1, "1000.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(fixedDecimals(c.text, c.decimals), c.shown) << c.text;
}

TEST(Grid, FloatCellsShowTheirDecimalsAndEmptyReadsEmpty) {
    Grid g;
    layOut(g, 3);
    g.setText(1, 1, "10");
    g.setText(2, 1, "-2.25");
    EXPECT_EQ(g.Text(1, 1), "10.000");
    EXPECT_EQ(g.Text(2, 1), "-2.250");
    EXPECT_EQ(g.Text(3, 1), "");
    g.setText(0, 1, "Dead"); // the name column is text
    EXPECT_EQ(g.Text(0, 1), "Dead");
    EXPECT_EQ(g.Text(0, 0), "Load Case");
}

TEST(Grid, BlockCopyAndPasteBetweenTwoGridsThroughTheClipboard) {
    Grid source, target;
    layOut(source, 4);
    layOut(target, 4);
    source.setText(1, 2, "1.5");
    source.setText(2, 2, "2");
    source.setText(1, 3, "-3");
    source.setText(2, 3, "4.25");
    source.selectBlock({1, 2, 2, 3});
    EXPECT_TRUE(source.isBlockSelected());
    ASSERT_TRUE(source.copyBlock());
    EXPECT_EQ(QApplication::clipboard()->text(), "1.500\t2.000\r\n-3.000\t4.250\r\n");

    target.setActiveCell(3, 1);
    target.clearSelection();
    ASSERT_TRUE(target.paste());
    EXPECT_EQ(target.Text(3, 1), "1.500");
    EXPECT_EQ(target.Text(4, 1), "2.000");
    EXPECT_EQ(target.Text(3, 2), "-3.000");
    EXPECT_EQ(target.Text(4, 2), "4.250");
    EXPECT_EQ(target.Text(5, 1), "");
    EXPECT_TRUE(target.ChangeMade);

    // Cut empties the source block and keeps its format.
    ASSERT_TRUE(source.cutBlock());
    EXPECT_EQ(source.Text(1, 2), "");
    EXPECT_EQ(source.cellType(1, 2), CellType::Float);
    source.setText(1, 2, "5");
    EXPECT_EQ(source.Text(1, 2), "5.000");
}

TEST(Grid, PasteRunsOffTheEdgesAndSkipsLockedCells) {
    Grid g;
    layOut(g, 2);
    g.setLock(Block::cell(2, 2), true);
    g.setProtect(true);
    QApplication::clipboard()->setText("1\t2\t3\n4\t5\t6\n7\t8\t9\n");
    g.setActiveCell(1, 1);
    ASSERT_TRUE(g.paste());
    EXPECT_EQ(g.Text(3, 1), "3.000");
    EXPECT_EQ(g.Text(1, 2), "4.000");
    EXPECT_EQ(g.Text(2, 2), ""); // locked and protected
    EXPECT_EQ(g.MaxRows(), 2);   // the third line had no row
}

TEST(Grid, RefusedPasteChangesNothing) {
    Grid g;
    layOut(g, 2);
    g.setText(1, 1, "9");
    g.acceptText = [](int, int, const std::string& t) { return t.find('x') == std::string::npos; };
    QApplication::clipboard()->setText("1\t2x\n");
    g.setActiveCell(1, 1);
    EXPECT_FALSE(g.paste());
    EXPECT_EQ(g.Text(1, 1), "9.000");
    EXPECT_EQ(g.Text(2, 1), "");
    EXPECT_FALSE(g.ChangeMade);
}

TEST(Grid, InsertAndDeleteRowsKeepMaxRowsAndColumnFormats) {
    Grid g;
    layOut(g, 3);
    for (int r = 1; r <= 3; ++r)
        g.setText(1, r, std::to_string(r));
    g.setMaxRows(4);                              // as the pages do: one more row, then insert
    EXPECT_EQ(g.cellType(1, 4), CellType::Float); // rows added at the end take the column format
    g.insertRowAt(2);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.Text(1, 1), "1.000");
    EXPECT_EQ(g.Text(1, 2), "");
    EXPECT_EQ(g.Text(0, 2), "");
    EXPECT_EQ(g.Text(1, 3), "2.000");
    EXPECT_EQ(g.Text(1, 4), "3.000");
    EXPECT_EQ(g.cellType(1, 2), CellType::Float);
    g.setText(1, 2, "7");
    EXPECT_EQ(g.Text(1, 2), "7.000");

    g.deleteRowAt(1);
    EXPECT_EQ(g.MaxRows(), 4);
    EXPECT_EQ(g.Text(1, 1), "7.000");
    EXPECT_EQ(g.Text(1, 3), "3.000");
    EXPECT_EQ(g.Text(1, 4), "");
    g.setMaxRows(3);
    EXPECT_EQ(g.MaxRows(), 3);
    EXPECT_EQ(g.Text(1, 3), "3.000");
}

TEST(Grid, CheckBoxCellRaisesButtonClickedWhenThePersonClicks) {
    Grid g;
    g.setMaxCols(2);
    g.setMaxRows(2);
    g.setCellType(Block::cell(2, 1), CellType::CheckBox);
    std::vector<std::tuple<int, int, bool>> clicks;
    g.ButtonClicked.connect([&](int c, int r, bool on) { clicks.emplace_back(c, r, on); });
    g.setChecked(2, 1, true); // code: no event
    EXPECT_TRUE(g.Checked(2, 1));
    EXPECT_EQ(g.Text(2, 1), "1");
    EXPECT_TRUE(clicks.empty());

    g.resize(400, 200);
    g.show();
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 2, 1));
    // The check box sits at the left of the cell; clicking there toggles it.
    QRect r = g.visualRect(g.model()->index(1, 2));
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.back(), std::make_tuple(2, 1, false));
    EXPECT_EQ(g.Text(2, 1), "0");
    EXPECT_TRUE(g.ChangeMade);
}

TEST(Grid, LeaveCellCanRefuseAMoveAndCodeMovesRaiseNone) {
    Grid g;
    layOut(g, 3);
    g.resize(500, 300);
    g.show();
    g.setActiveCell(1, 1);
    bool refuse = true;
    std::vector<std::array<int, 4>> leaves;
    g.LeaveCell.connect([&](int c, int r, int nc, int nr, bool& cancel) {
        leaves.push_back({c, r, nc, nr});
        cancel = refuse;
    });
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 3, 2));
    ASSERT_EQ(leaves.size(), 1u);
    EXPECT_EQ(leaves[0], (std::array<int, 4>{1, 1, 3, 2}));
    EXPECT_EQ(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), 1);

    refuse = false;
    g.setFocus();
    QTest::keyClick(g.viewport(), Qt::Key_Down);
    EXPECT_EQ(g.ActiveRow(), 2);
    EXPECT_EQ(leaves.size(), 2u);
    g.setActiveCell(4, 3);
    EXPECT_EQ(leaves.size(), 2u);
}

TEST(Grid, EditByThePersonRaisesEditChangeAndTheTextCheckCanRefuse) {
    Grid g;
    layOut(g, 2);
    g.resize(500, 300);
    g.show();
    int keystrokes = 0;
    std::vector<std::pair<int, int>> changes;
    g.EditChange.connect([&](int, int) { ++keystrokes; });
    g.Change.connect([&](int c, int r) { changes.emplace_back(c, r); });

    g.setActiveCell(2, 1);
    g.setEditMode(true);
    ASSERT_TRUE(g.EditMode());
    auto* editor = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "1a2."); // without a text check a float cell takes no letter
    EXPECT_EQ(editor->text(), "12.");
    EXPECT_EQ(keystrokes, 3);
    g.setEditMode(false);
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.Text(2, 1), "12.000");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{2, 1}}));
    EXPECT_TRUE(g.ChangeMade);

    // With a text check the cell takes every character, so that a letter never joins the
    // digits around it, and the check judges the text: "1e3" is a number, "13" is refused here.
    g.acceptText = [](int, int, const std::string& t) { return t != "13"; };
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the closed editor
    g.setEditMode(true);
    editor = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, "1e3");
    EXPECT_EQ(editor->text(), "1e3");
    g.setEditMode(false);
    EXPECT_EQ(g.Text(2, 1), "1000.000");
    EXPECT_EQ(changes.size(), 2u);

    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    g.setEditMode(true);
    editor = g.viewport()->findChild<QLineEdit*>();
    ASSERT_NE(editor, nullptr);
    editor->setText("13");
    g.setEditMode(false);
    EXPECT_EQ(g.Text(2, 1), "1000.000"); // refused: the old text stays
    EXPECT_EQ(changes.size(), 2u);
}

namespace {
std::vector<std::string>& qtWarnings() {
    static std::vector<std::string> warnings;
    return warnings;
}
void recordQtMessage(QtMsgType, const QMessageLogContext&, const QString& text) {
    qtWarnings().push_back(text.toStdString());
}
} // namespace

TEST(Grid, AnEditedCellIsLeftWhenThePersonClicksAnotherControl) {
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* g = new Grid;
    layOut(*g, 3);
    auto* other = new QLineEdit;
    layout->addWidget(g);
    layout->addWidget(other);
    window.resize(500, 300);
    ASSERT_TRUE(testsupport::activateWindow(window));
    // The cells left for another control (moves between cells are tested above).
    std::vector<std::array<int, 4>> leaves;
    g->LeaveCell.connect([&](int c, int r, int nc, int nr, bool& cancel) {
        if (nc != -1)
            return;
        leaves.push_back({c, r, nc, nr});
        cancel = true; // refused or not, the focus has gone
    });
    qtWarnings().clear();
    const auto before = qInstallMessageHandler(recordQtMessage);

    testsupport::typeIntoCell(*g, 2, 1, "5");
    ASSERT_TRUE(g->EditMode());
    testsupport::clickOn(*other);
    EXPECT_FALSE(g->EditMode());
    EXPECT_EQ(g->Text(2, 1), "5.000");
    EXPECT_EQ(leaves, (std::vector<std::array<int, 4>>{{2, 1, -1, -1}}));
    EXPECT_EQ(QApplication::focusWidget(), other);

    // Into the grid and out again without typing: no cell was edited, none is left.
    testsupport::clickOn(*g->viewport());
    testsupport::clickOn(*other);
    EXPECT_EQ(leaves.size(), 1u);

    // An edit still open when the page writes the grid back (unload, save, run).
    testsupport::typeIntoCell(*g, 3, 2, "7");
    ASSERT_TRUE(g->EditMode());
    g->commitPendingEdit();
    EXPECT_FALSE(g->EditMode());
    EXPECT_EQ(g->Text(3, 2), "7.000");
    ASSERT_FALSE(leaves.empty());
    EXPECT_EQ(leaves.back(), (std::array<int, 4>{3, 2, -1, -1}));
    const auto count = leaves.size();
    g->commitPendingEdit(); // nothing edited since
    EXPECT_EQ(leaves.size(), count);

    // Ended by code, as the pages end an edit.
    g->setActiveCell(1, 3);
    g->setEditMode(true);
    g->setEditMode(false);
    qInstallMessageHandler(before);
    for (const auto& warning : qtWarnings())
        EXPECT_EQ(warning.find("closeEditor"), std::string::npos) << warning;
}

TEST(Grid, LocksWithProtectionStopEditing) {
    Grid g;
    layOut(g, 2);
    g.setProtect(false);
    g.setLock({-1, -1, -1, -1}, true);
    g.setLock(Block::cell(1, 1), false);
    EXPECT_TRUE(g.isEditable(2, 2)); // protection off: locks do not bite yet
    g.setProtect(true);
    EXPECT_FALSE(g.isEditable(2, 2));
    EXPECT_TRUE(g.isEditable(1, 1));
    EXPECT_FALSE(g.isEditable(0, 1)); // captions never
    g.setCellType(Block::cell(1, 1), CellType::Static);
    EXPECT_FALSE(g.isEditable(1, 1));
}

TEST(Grid, CaptionClickSelectsWholeRowsAndRightClickReportsTheCell) {
    Grid g;
    layOut(g, 3);
    g.resize(600, 300);
    g.show();
    std::pair<int, int> right{-9, -9};
    g.RightClick.connect([&](int c, int r) { right = {c, r}; });
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 0, 2));
    EXPECT_EQ(g.SelectedBlock(), (Block{-1, 2, -1, 2}));
    EXPECT_TRUE(g.isBlockSelected());
    QTest::mouseClick(g.viewport(), Qt::LeftButton, {}, centreOf(g, 3, 0));
    EXPECT_EQ(g.SelectedBlock(), (Block{3, -1, 3, -1}));
    QTest::mouseClick(g.viewport(), Qt::RightButton, {}, centreOf(g, 4, 3));
    EXPECT_EQ(right, std::make_pair(4, 3));
}

TEST(Grid, FormatsAndSizesInTwips) {
    Grid g;
    layOut(g, 2);
    g.setColWidth(0, 1500);
    g.setRowHeight(0, 1000);
    EXPECT_EQ(g.columnWidth(0), 100);
    EXPECT_EQ(g.ColWidth(0), 1500);
    EXPECT_EQ(g.RowHeight(0), 1005); // 1000 twips = 66.7 pixels, shown as 67 = 1005 twips
    g.setColWidth(0, 0);
    EXPECT_TRUE(g.isColumnHidden(0));
    g.setBold(Block::cell(0, 1), true);
    g.setBackColor({1, 1, 5, 1}, rgb(0, 225, 225));
    g.setForeColor(Block::cell(3, 2), rgb(255, 0, 255));
    g.setHAlign({1, 1, 5, 2}, HAlign::Center);
    EXPECT_TRUE(g.Bold(0, 1));
    EXPECT_FALSE(g.Bold(1, 1));
    EXPECT_EQ(g.BackColor(5, 1), rgb(0, 225, 225));
    EXPECT_EQ(g.BackColor(5, 2), rgb(255, 255, 255));
    EXPECT_EQ(g.ForeColor(3, 2), rgb(255, 0, 255));
    EXPECT_EQ(g.hAlign(4, 2), HAlign::Center);
    g.setText(1, 1, "3");
    g.clearText({-1, -1, -1, -1});
    EXPECT_EQ(g.Text(1, 1), "");
    EXPECT_EQ(g.Text(0, 0), "Load Case"); // captions are not data
    EXPECT_EQ(g.BackColor(5, 1), rgb(0, 225, 225));
}

TEST(Grid, SizesInTheGridsOwnUnits) {
    Grid g;
    layOut(g, 2);
    // A width unit is 120 twips (8 pixels), a height unit 20 twips: 5.12 units are 614 twips,
    // shown as 41 pixels (615 twips); a row of 12.6 units is 252 twips, shown as 17 pixels.
    EXPECT_EQ(gridWidthUnitsToTwips(5.12), 614);
    EXPECT_EQ(gridHeightUnitsToTwips(12.6), 252);
    g.setColWidthInUnits(1, 5.12);
    g.setRowHeightInUnits(1, 12.6);
    EXPECT_EQ(g.columnWidth(1), 41);
    EXPECT_EQ(g.rowHeight(1), 17);
    EXPECT_DOUBLE_EQ(g.ColWidthInUnits(1), 5.125);
    EXPECT_DOUBLE_EQ(g.RowHeightInUnits(1), 12.75);
    // A narrow separator column keeps its width: 1.37 units are 164 twips, 11 pixels.
    g.setColWidthInUnits(2, 1.37);
    EXPECT_EQ(g.columnWidth(2), 11);
    g.setColWidthInUnits(2, 0);
    EXPECT_TRUE(g.isColumnHidden(2));
}

TEST(Grid, CaptionsStayInPlaceWhileTheDataScroll) {
    Grid g;
    layOut(g, 40);
    g.resize(400, 200);
    g.show();
    QTest::qWait(10);
    g.verticalScrollBar()->setValue(20);
    ASSERT_TRUE(g.frozenRow()->isVisible());
    // The frozen caption row shows row 0 at the top; the frozen column shows the names of the
    // rows that are scrolled into view.
    EXPECT_EQ(g.frozenRow()->indexAt(QPoint(5, 5)).row(), 0);
    QModelIndex name = g.frozenColumn()->indexAt(QPoint(5, g.rowHeight(0) + 5));
    EXPECT_EQ(name.column(), 0);
    EXPECT_GT(name.row(), 1);
    // Scrolling back to a cell brings it out from under the captions.
    g.setActiveCell(1, 1);
    g.scrollTo(g.model()->index(1, 1));
    EXPECT_GE(g.visualRect(g.model()->index(1, 1)).top(), g.rowHeight(0));
}

// The frozen views show the caption row (top), the caption column (left) and the corner with
// the grid's own sizes, whatever the grid went through before or after they were made.
namespace {
void expectFrozenViewsFollowTheGrid(const Grid& g) {
    const QTableView* top = g.frozenRow();
    const QTableView* left = g.frozenColumn();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(left, nullptr);
    for (int r = 0; r <= g.MaxRows(); ++r) {
        SCOPED_TRACE("row " + std::to_string(r));
        EXPECT_EQ(left->isRowHidden(r), g.isRowHidden(r));
        EXPECT_EQ(top->isRowHidden(r), g.isRowHidden(r) || r > 0);
        if (!g.isRowHidden(r)) {
            EXPECT_EQ(left->rowHeight(r), g.rowHeight(r));
        }
    }
    for (int c = 0; c <= g.MaxCols(); ++c) {
        SCOPED_TRACE("column " + std::to_string(c));
        EXPECT_EQ(top->isColumnHidden(c), g.isColumnHidden(c));
        EXPECT_EQ(left->isColumnHidden(c), g.isColumnHidden(c) || c > 0);
        if (!g.isColumnHidden(c)) {
            EXPECT_EQ(top->columnWidth(c), g.columnWidth(c));
        }
    }
}
} // namespace

TEST(Grid, FrozenCaptionsFollowEverySizeRowAndColumnChange) {
    struct Case {
        const char* what;
        std::function<void(Grid&)> change;
    };
    const std::vector<Case> cases = {
        {"one row taller", [](Grid& g) { g.setRowHeight(3, 600); }},
        {"the caption row taller", [](Grid& g) { g.setRowHeight(0, 500); }},
        {"a row hidden and another shown again",
         [](Grid& g) {
             g.setRowHeight(2, 0);
             g.setRowHeight(4, 0);
             g.setRowHeight(4, 300);
         }},
        {"a column wider and one hidden",
         [](Grid& g) {
             g.setColWidth(1, 2000);
             g.setColWidth(3, 0);
         }},
        {"rows and columns added", [](Grid& g) {
             g.setMaxRows(12);
             g.setMaxCols(7);
             g.setRowHeight(11, 450);
         }},
        {"rows inserted and deleted",
         [](Grid& g) {
             g.setRowHeight(2, 500);
             g.insertRowAt(2);
             g.deleteRowAt(5);
         }},
        {"rows dropped and added again",
         [](Grid& g) {
             g.setMaxRows(2);
             g.setMaxRows(9);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed before the grid is first shown, and again once it shows.
        Grid g;
        layOut(g, 6);
        c.change(g);
        g.resize(400, 200);
        g.show();
        QApplication::processEvents();
        expectFrozenViewsFollowTheGrid(g);
        g.setRowHeight(1, 360);
        c.change(g);
        QApplication::processEvents();
        expectFrozenViewsFollowTheGrid(g);
    }
}

TEST(Grid, AGridWithoutCaptionsMakesNoFrozenViewsUntilItShowsThem) {
    Grid g;
    layOut(g, 4);
    g.setColWidth(0, 0);
    g.setRowHeight(0, 0);
    g.resize(300, 150);
    g.show();
    QApplication::processEvents();
    EXPECT_EQ(g.frozenRow(), nullptr);
    g.setRowHeight(0, 300); // the caption row shown again
    QApplication::processEvents();
    ASSERT_NE(g.frozenRow(), nullptr);
    EXPECT_TRUE(g.frozenRow()->isVisible());
    EXPECT_FALSE(g.frozenColumn()->isVisible());
    expectFrozenViewsFollowTheGrid(g);
}

TEST(Grid, TitleTextRunsOnIntoEmptyCellsToItsRight) {
    Grid g;
    g.setMaxCols(4);
    g.setMaxRows(2);
    g.setColWidth(0, 0);
    for (int c = 1; c <= 4; ++c)
        g.setColWidth(c, 600); // 40 pixels each
    g.setAllowCellOverflow(true);
    g.setText(1, 1, "Ultimate Group Strength in Tension");
    g.setForeColor(Block::cell(1, 1), rgb(0, 0, 255));
    g.resize(300, 150);
    g.show();
    QImage shot = g.viewport()->grab().toImage();
    // Blue text is drawn inside the second and third columns of row 1.
    QRect cell = g.visualRect(g.model()->index(1, 2)).united(g.visualRect(g.model()->index(1, 3)));
    bool blue = false;
    for (int x = cell.left(); x <= cell.right() && !blue; ++x)
        for (int y = cell.top(); y <= cell.bottom() && !blue; ++y) {
            QColor p = shot.pixelColor(x, y);
            blue = p.blue() > 150 && p.red() < 100 && p.green() < 100;
        }
    EXPECT_TRUE(blue);
}

TEST(Grid, ACarriageReturnBreaksACaptionIntoLines) {
    Grid g;
    auto* delegate = static_cast<QStyledItemDelegate*>(g.itemDelegate());
    const QString shown = delegate->displayText(QString("Axial \rKips"), QLocale::c());
    EXPECT_EQ(shown, QString("Axial ") + QChar(QChar::LineSeparator) + "Kips");
}

// Rows added after the columns were formatted are made as copies of a formatted cell: each must
// come out as its column says, editable or not as a person finds it.
TEST(Grid, RowsAddedLaterTakeTheirColumnsFormatsLocksAndCheckBoxes) {
    QWidget window;
    Grid g(&window);
    g.setMaxCols(3);
    g.setMaxRows(2);
    g.setCellType({1, -1, 1, -1}, CellType::Float, 3);
    g.setLock({1, -1, 1, -1}, true);
    g.setCellType({2, -1, 2, -1}, CellType::CheckBox);
    g.setBackColor({3, -1, 3, -1}, rgb(0, 225, 225));
    g.setProtect(true);
    int clicks = 0;
    g.ButtonClicked.connect([&](int, int, bool) { ++clicks; });
    g.setMaxRows(5);

    EXPECT_EQ(g.cellType(1, 5), CellType::Float);
    EXPECT_FALSE(g.isEditable(1, 5));
    EXPECT_EQ(g.cellType(2, 5), CellType::CheckBox);
    EXPECT_EQ(g.Text(2, 5), "0");
    EXPECT_EQ(g.BackColor(3, 5), rgb(0, 225, 225));
    EXPECT_EQ(g.BackColor(0, 5), rgb(212, 208, 200)); // a new row's caption
    EXPECT_FALSE(g.isEditable(0, 5));
    EXPECT_EQ(clicks, 0); // made by code: no event

    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(&g);
    window.resize(500, 300);
    ASSERT_TRUE(testsupport::activateWindow(window));
    testsupport::typeIntoCell(g, 3, 5, "7");
    EXPECT_TRUE(g.EditMode());
    g.commitPendingEdit();
    EXPECT_EQ(g.Text(3, 5), "7");
    testsupport::typeIntoCell(g, 1, 4, "9"); // locked: the keys change nothing
    EXPECT_FALSE(g.EditMode());
    EXPECT_EQ(g.Text(1, 4), "");
    g.setProtect(false); // the lock no longer bites: the new row's float cell takes typing
    testsupport::typeIntoCell(g, 1, 5, "2.5");
    g.commitPendingEdit();
    EXPECT_EQ(g.Text(1, 5), "2.500");
}

// Formats set on a block of a shown grid reach the screen: the data cells and the frozen caption
// views that paint the same cells.
TEST(Grid, BlockFormatsReachTheScreenAndTheFrozenCaptions) {
    Grid g;
    layOut(g, 6);
    g.setText(0, 1, "");
    g.resize(500, 300);
    g.show();
    QApplication::processEvents();
    ASSERT_NE(g.frozenColumn(), nullptr);
    // As the screen shows it (what the window last painted), not painted anew for the test.
    const auto pixelIn = [&g](QAbstractItemView& view, const QModelIndex& index) {
        const QImage shot = g.screen()->grabWindow(g.winId()).toImage();
        const QRect r = view.visualRect(index);
        const QPoint at = view.viewport()->mapTo(&g, QPoint(r.left() + r.width() / 2, r.top() + 3));
        return shot.pixelColor(at);
    };
    g.setBackColor({3, 2, 5, 4}, rgb(0, 200, 0));
    g.setBackColor({0, 1, 0, 3}, rgb(200, 0, 0)); // caption cells, painted by the frozen column
    g.setBold({1, 1, 5, 6}, true);
    QApplication::processEvents();
    EXPECT_EQ(pixelIn(g, g.model()->index(3, 4)), QColor(0, 200, 0));
    EXPECT_EQ(pixelIn(g, g.model()->index(5, 4)), QColor(255, 255, 255));
    EXPECT_EQ(pixelIn(*g.frozenColumn(), g.model()->index(2, 0)), QColor(200, 0, 0));
    EXPECT_EQ(pixelIn(*g.frozenColumn(), g.model()->index(4, 0)), QColor(212, 208, 200));
}

namespace {

// Whether a pixel of the grid's viewport inside a cell, as the grid paints it now, is of a kind.
bool paintedIn(Grid& g, int col, int row, const std::function<bool(const QColor&)>& kind) {
    const QImage shot = g.viewport()->grab().toImage();
    const QRect cell = g.visualRect(g.model()->index(row, col)).adjusted(1, 1, -1, -1);
    for (int x = cell.left(); x <= cell.right(); ++x)
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            if (kind(shot.pixelColor(x, y)))
                return true;
    return false;
}

bool red(const QColor& p) {
    return p.red() > 150 && p.green() < 100 && p.blue() < 100;
}

bool dark(const QColor& p) {
    return p.red() < 100 && p.green() < 100 && p.blue() < 100;
}

// A page's result table: three columns, a block of rows supplied by the page, red marks.
struct ProvidedTable {
    Grid g;
    std::vector<std::pair<int, int>> asked;
    ProvidedTable() {
        g.setMaxCols(3);
        g.setMaxRows(6);
        g.setColWidth(0, 0);
        g.setRowHeight(0, 0);
        g.provideCells(
            {1, 2, 2, 5},
            [this](int col, int row) {
                asked.emplace_back(col, row);
                return std::to_string(col) + "/" + std::to_string(row);
            },
            [](int col, int row) -> std::optional<Grid::CellMark> {
                if (col == 2 && row == 3)
                    return Grid::CellMark{rgb(255, 0, 0), true};
                return std::nullopt;
            });
    }
};

} // namespace

// The texts of provided cells are asked for when they are read or painted, never before; they
// read and show as written ones, with the marks the page gives, under later settings.
TEST(Grid, ProvidedCellsAreReadAndPaintedWithTheirMarks) {
    ProvidedTable t;
    Grid& g = t.g;
    EXPECT_TRUE(t.asked.empty());
    EXPECT_EQ(g.Text(1, 2), "1/2");
    EXPECT_EQ(g.Text(2, 5), "2/5");
    EXPECT_EQ(g.Text(3, 2), ""); // outside the block
    EXPECT_EQ(g.Text(1, 6), "");
    EXPECT_TRUE(g.Bold(2, 3));
    EXPECT_EQ(g.ForeColor(2, 3), rgb(255, 0, 0));
    EXPECT_FALSE(g.Bold(1, 3));
    EXPECT_EQ(g.ForeColor(1, 3), OleColour{0});

    g.resize(300, 200);
    g.show();
    QApplication::processEvents();
    EXPECT_TRUE(paintedIn(g, 1, 2, dark));
    EXPECT_TRUE(paintedIn(g, 2, 3, red));
    EXPECT_FALSE(paintedIn(g, 1, 3, red));

    // A setting made later goes over the mark; a cell's own setting over both.
    g.setForeColor({1, 1, 3, 6}, rgb(0, 0, 255));
    EXPECT_EQ(g.ForeColor(2, 3), rgb(0, 0, 255));
    EXPECT_TRUE(g.Bold(2, 3));
    g.setBold(Block::cell(2, 3), false);
    EXPECT_FALSE(g.Bold(2, 3));

    // Written and cleared cells give up their provided texts; the rest stay.
    g.setText(1, 2, "written");
    g.setText(1, 3, "");
    EXPECT_EQ(g.Text(1, 2), "written");
    EXPECT_EQ(g.Text(1, 3), "");
    EXPECT_EQ(g.Text(1, 4), "1/4");
    g.clearText({2, 3, 3, 4});
    EXPECT_EQ(g.Text(2, 3), "");
    EXPECT_EQ(g.Text(2, 4), "");
    EXPECT_EQ(g.Text(2, 2), "2/2");
    EXPECT_EQ(g.Text(2, 5), "2/5");
    EXPECT_FALSE(paintedIn(g, 2, 3, dark));
    g.setText(1, 2, "");
    EXPECT_EQ(g.Text(1, 2), "");
}

// Rows inserted or removed move provided cells as they move written texts; the page is still asked
// by the rows it provided them at. Whole columns are asked by each row's own number.
TEST(Grid, ProvidedCellsMoveWithInsertedAndRemovedRows) {
    ProvidedTable t;
    Grid& g = t.g;
    const auto column = [&g](int col) {
        std::vector<std::string> texts;
        for (int r = 1; r <= g.MaxRows(); ++r)
            texts.push_back(g.Text(col, r));
        return texts;
    };
    g.insertRowAt(3);
    EXPECT_EQ(column(1), (std::vector<std::string>{"", "1/2", "", "1/3", "1/4", "1/5"}));
    EXPECT_TRUE(g.Bold(2, 4));
    EXPECT_FALSE(g.Bold(2, 3));
    g.deleteRowAt(2);
    EXPECT_EQ(column(1), (std::vector<std::string>{"", "", "1/3", "1/4", "1/5", ""}));
    EXPECT_EQ(g.ForeColor(2, 3), rgb(255, 0, 0));
    g.deleteRowAt(5);
    g.deleteRowAt(1);
    EXPECT_EQ(column(2), (std::vector<std::string>{"", "2/3", "2/4", "", "", ""}));

    g.provideCells({3, -1, 3, -1}, [](int, int row) { return "row " + std::to_string(row); });
    g.setMaxRows(8);
    EXPECT_EQ(g.Text(3, 1), "row 1");
    EXPECT_EQ(g.Text(3, 8), "row 8");
    g.insertRowAt(1);
    EXPECT_EQ(g.Text(3, 1), "row 1");
    EXPECT_EQ(g.Text(2, 3), "2/3");
}

// One height for every data row reaches the rows added later; the caption row and hidden rows
// keep theirs.
TEST(Grid, ADataRowHeightReachesEveryRowAndRowsAddedLater) {
    Grid g;
    layOut(g, 4);
    g.setRowHeight(0, 450);
    g.setRowHeight(3, 0);
    g.setDataRowHeight(300);
    g.setMaxRows(9);
    for (int r : {1, 2, 4, 9})
        EXPECT_EQ(g.RowHeight(r), 300) << r;
    EXPECT_EQ(g.RowHeight(0), 450);
    EXPECT_EQ(g.RowHeight(3), 0);
}
