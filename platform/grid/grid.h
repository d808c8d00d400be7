#pragma once
// The spreadsheet grid of the load, coordinate, bar and result tables. Row 0 holds the column
// captions and column 0 the row captions; data cells are 1..MaxCols by 1..MaxRows. Cells are
// addressed (column, row). A block gives first and last column and row; -1 for the columns
// means whole rows, -1 for the rows whole columns. Formats set on whole columns also apply to
// rows added or inserted later.
//
// Code that writes a cell raises no event; the person's edits raise EditChange on every
// keystroke and Change when the cell is left with a new text. LeaveCell can refuse a move.
// An edited cell is also left when the person moves to another control: the grid then raises
// LeaveCell with NewCol and NewRow -1 (a refusal cannot hold the focus there), so that what was
// typed is stored like a move to another cell would store it.

#include "platform/dialogs/dialogs.h"
#include "platform/events/events.h"

#include <QFont>
#include <QTableView>

#include <climits>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class CellType { Edit, Static, Float, CheckBox };
enum class HAlign { Default, Left, Right, Center };

struct Block {
    int col1 = 1, row1 = 1, col2 = 1, row2 = 1;
    static Block cell(int col, int row) { return {col, row, col, row}; }
    bool operator==(const Block&) const = default;
};

class GridDelegate;
class GridModel;

// The cells live in the grid's own table model, which keeps only what was written: the texts
// given, the formats of blocks as they were set (one entry a block, whatever its size) and those
// of single cells. A cell's text and look are put together when a view paints it or code reads
// it, so the cost of a table follows the cells on screen and the blocks formatted, not its rows.
class Grid : public QTableView {
    Q_OBJECT // found as a grid among a window's children, its caption views aside

        public : explicit Grid(QWidget* parent = nullptr);
    ~Grid() override;

    // Rows and columns of the model, the caption row and column included.
    int rowCount() const;
    int columnCount() const;

    int MaxRows() const { return rowCount() - 1; }
    void setMaxRows(int rows); // adds or drops rows at the end
    int MaxCols() const { return columnCount() - 1; }
    void setMaxCols(int cols);

    // Cell text as shown: a float cell shows its decimals, an empty one reads ""; a check-box
    // cell reads "1" or "0".
    std::string Text(int col, int row) const;
    void setText(int col, int row, const std::string& text);
    bool Checked(int col, int row) const { return Text(col, row) == "1"; }
    void setChecked(int col, int row, bool checked) { setText(col, row, checked ? "1" : "0"); }

    // Cells whose texts the grid asks for when they are painted or read, so that a table of many
    // rows makes no text for the rows off screen. A provider is called with the cell's column and
    // the row the cell had when it was provided (rows inserted or removed since move the cells,
    // as they move written texts); whole columns (rows -1) are asked by each row's own number,
    // those added later included. The texts read as the provider gives them. A mark, where the
    // mark provider gives one, gives the cell its colour, and bold where it says so; it takes its
    // place among the block and cell settings by when the cells were provided, and stays when the
    // text is cleared, as formats do. A text written into a provided cell, or a clearing, replaces
    // the provided one; cells provided again take the new provider.
    struct CellMark {
        OleColour fore = 0;
        bool bold = false; // false: the weight the settings give
    };
    using CellTextProvider = std::function<std::string(int col, int row)>;
    using CellMarkProvider = std::function<std::optional<CellMark>(int col, int row)>;
    void provideCells(const Block& b, CellTextProvider text, CellMarkProvider mark = {});

    void setCellType(const Block& b, CellType type, int decimals = 2);
    CellType cellType(int col, int row) const;
    int decimals(int col, int row) const;
    void setLock(const Block& b, bool locked);
    bool Lock(int col, int row) const;
    bool Protect() const { return protect_; }
    void setProtect(bool on);
    bool isEditable(int col, int row) const;
    void setBold(const Block& b, bool bold);
    bool Bold(int col, int row) const;
    void setForeColor(const Block& b, OleColour colour);
    OleColour ForeColor(int col, int row) const;
    void setBackColor(const Block& b, OleColour colour);
    OleColour BackColor(int col, int row) const;
    // The font a cell's text is drawn with.
    QFont cellFont(int col, int row) const;
    void setHAlign(const Block& b, HAlign align);
    HAlign hAlign(int col, int row) const;
    // Text longer than its cell runs on into the empty cells to its right (titles).
    bool AllowCellOverflow() const { return overflow_; }
    void setAllowCellOverflow(bool on);
    // Captions of the caption row wrap at their blanks into the lines the row's height holds
    // (headings of several words over narrow columns): a column is widened only as far as its
    // wrapped caption needs. Off, a caption keeps to one line (its own line breaks aside).
    bool CaptionWrap() const { return captionWrap_; }
    void setCaptionWrap(bool on);
    // Widens the columns to their captions (and the caption row to a caption's own lines) at the
    // font in use. The program's text fitting calls it as a window loads, shows and resizes; a
    // page that places its grids by their columns calls it first.
    void fitCaptions();
    // The width at which the grid shows every shown column without scrolling sideways: the
    // columns, the frame and, where the rows need more than the grid's height, the vertical
    // scroll bar.
    int widthForColumns() const;

    // Sizes in the grid's own units, as grid layouts give them: a width unit is one character
    // of the grid's standard font, a height unit one point (gridWidthUnitTwips and
    // gridHeightUnitTwips below).
    void setColWidthInUnits(int col, double units);
    double ColWidthInUnits(int col) const;
    void setRowHeightInUnits(int row, double units);
    double RowHeightInUnits(int row) const;

    // Sizes in twips; a size of 0 hides the column or row (the header column and row too).
    void setColWidth(int col, int twips);
    int ColWidth(int col) const;
    void setRowHeight(int row, int twips);
    int RowHeight(int row) const;
    // Gives every data row one height, those added later too, in one setting rather than row by
    // row; the caption row keeps its own and hidden rows stay hidden.
    void setDataRowHeight(int twips);
    int VisibleRows() const { return visibleRows_; }
    void setVisibleRows(int rows);
    int VisibleCols() const { return visibleCols_; }
    void setVisibleCols(int cols);

    int ActiveCol() const;
    int ActiveRow() const;
    void setActiveCell(int col, int row); // by code: no LeaveCell

    void selectBlock(const Block& b);
    // The selected block (the active cell when none is selected).
    Block SelectedBlock() const;
    bool isBlockSelected() const;

    void insertRowAt(int row); // the rows below move down; MaxRows stays, the last row drops
    void deleteRowAt(int row); // the rows below move up; MaxRows stays, an empty row comes last
    void clearText(const Block& b); // formats stay
    // Clipboard as tab-separated text. Copy and cut take the selected block; paste starts at its
    // first cell. Locked cells (while protected) and static cells are left as they are. A paste
    // that the text check refuses for any cell changes nothing and returns false.
    bool copyBlock();
    bool cutBlock();
    bool paste();

    // Edit mode of the active cell, switched by code.
    bool EditMode() const;
    void setEditMode(bool on);
    // The text being typed into the active cell while it is edited (what Text gives otherwise).
    std::string EditText() const;
    // Ends an edit in progress (its text passes the text check) and, when a cell was edited
    // since it was last left, raises LeaveCell for it with NewCol and NewRow -1. The pages call
    // it before they write the grid back (unload, save, run).
    void commitPendingEdit();

    bool ChangeMade = false; // set when the person changes a cell; the page clears it

    // Checks a cell's new text when the person leaves the cell or pastes into it; false refuses
    // the text and the cell keeps its old one. With a check, a number cell's editor takes every
    // character (else only a number's), so that a letter never joins the digits around it.
    std::function<bool(int col, int row, const std::string& text)> acceptText;

    Event<int, int> Click;                      // col, row
    Event<int, int> DblClick;                   // col, row
    Event<int, int> RightClick;                 // col, row
    Event<int, int> EditChange;                 // col, row: every keystroke of an edit
    Event<int, int> Change;                     // col, row: an edit left with a new text
    Event<int, int, int, int, bool&> LeaveCell; // col, row, new col, new row (-1: left), cancel
    Event<int, int, bool> ButtonClicked;        // col, row, checked now

    // For the delegate.
    void editorTextChanged(int col, int row);
    bool commitEdit(int col, int row, const std::string& text);

    // The caption row and column stay in place while the data scroll (as frozen panes). Made
    // when the grid is first shown with its caption row or column; null until then.
    QTableView* frozenRow() const { return frozenTop_; }
    QTableView* frozenColumn() const { return frozenLeft_; }
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

protected:
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void mousePressEvent(QMouseEvent* event) override;
    QSize sizeHint() const override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void updateGeometries() override;

private:
    friend class GridModel;
    struct Format {
        CellType type = CellType::Edit;
        int decimals = 2;
        bool locked = false;
        bool bold = false;
        OleColour fore = 0;
        OleColour back = 0xFFFFFF;
        HAlign align = HAlign::Default;
        bool operator==(const Format&) const = default;
    };
    // The parts of a format that one setting changes (the Part bits), with their new values.
    struct FormatChange {
        enum Part : unsigned {
            Type = 1,
            Decimals = 2,
            Locked = 4,
            Bold = 8,
            Fore = 16,
            Back = 32,
            Align = 64
        };
        unsigned parts = 0;
        Format values;
        std::uint64_t made = 0; // when the setting was made: later settings go over earlier ones
        void applyTo(Format& f) const;
    };
    // A block's format setting; whole columns reach every row, those added later included.
    struct FormatLayer {
        int col1, row1, col2, row2; // row2 allRows for whole columns
        FormatChange change;
        bool contains(int col, int row) const {
            return col >= col1 && col <= col2 && row >= row1 && row <= row2;
        }
        bool covers(const FormatLayer& other) const {
            return other.col1 >= col1 && other.col2 <= col2 && other.row1 >= row1 &&
                   other.row2 <= row2;
        }
    };
    static constexpr int allRows = INT_MAX;
    // Provided cells: a block (row2 allRows for whole columns) and its providers; shift turns a
    // cell's row into the row the providers know it by. Cells whose text was cleared keep only
    // their mark, and only the parts of it no later block setting has taken over.
    struct Providers {
        CellTextProvider text;
        CellMarkProvider mark;
    };
    struct Provision {
        int col1 = 0, row1 = 0, col2 = 0, row2 = 0;
        int shift = 0;
        bool texts = true;
        unsigned markParts = 0;
        std::uint64_t made = 0;
        std::shared_ptr<const Providers> providers;
        bool contains(int col, int row) const {
            return col >= col1 && col <= col2 && row >= row1 && row <= row2;
        }
    };
    using CellKey = std::pair<int, int>; // row, column: a row's cells lie together

    Format formatOf(int col, int row) const;
    void applyMark(const Provision& p, int col, int row, Format& f) const;
    // The text written into a cell, else the one its provider gives; null for neither.
    QString cellText(int col, int row) const;
    const Provision* textProvisionAt(int col, int row) const;
    void dropProvidedTexts(int col1, int row1, int col2, int row2);
    void setFormat(const Block& b, const FormatChange& change);
    std::string displayText(int col, int row, const std::string& text) const;
    void writeText(int col, int row, const std::string& text);
    void storeText(int row, int col, QString text);
    void cellsChanged(int row1, int col1, int row2, int col2);
    Block normalise(const Block& b) const;
    void resizeModel(int rows, int cols);
    void insertModelRow(int row);
    void removeModelRow(int row);
    QVariant cellData(int row, int col, int role) const;
    Qt::ItemFlags cellFlags(int row, int col) const;
    bool personChecked(int row, int col, bool checked);
    int currentRow() const;
    int currentColumn() const;
    QTableView* makeFrozen();
    void makeFrozenViews();
    void syncFrozenColumns(int first, int last);
    void syncFrozenRows(int first, int last);
    void placeFrozen();
    bool captionPress(const QModelIndex& index, Qt::MouseButton button);
    void focusLeft(QWidget* old, QWidget* now);
    void leaveEditedCell();

    GridDelegate* delegate_;
    GridModel* model_;
    std::map<CellKey, QString> texts_;
    std::map<CellKey, FormatChange> cellFormats_;
    std::vector<FormatLayer> layers_;
    std::vector<Provision> provisions_; // in the order they were made, as layers_
    std::uint64_t settingsMade_ = 0;
    bool protect_ = true;
    bool overflow_ = false;
    bool captionWrap_ = false;
    bool moving_ = false;
    // The cell whose edit was committed since the person last left a cell (none: -1).
    int editedCol_ = -1;
    int editedRow_ = -1;
    QMetaObject::Connection focusConnection_;
    bool shown_ = false;
    int visibleRows_ = 0;
    int visibleCols_ = 0;
    QTableView* frozenTop_ = nullptr;
    QTableView* frozenLeft_ = nullptr;
    QTableView* frozenCorner_ = nullptr;
};

// The grid's own size units in twips: a character of its standard 8-point font is 8 pixels wide
// (120 twips); a height unit is one point (20 twips).
inline constexpr double gridWidthUnitTwips = 120;
inline constexpr double gridHeightUnitTwips = 20;
int gridWidthUnitsToTwips(double units);
int gridHeightUnitsToTwips(double units);

// Rounds a number text to fixed decimals, half away from zero, on its exact decimal value; ""
// for a text that is not a number.
std::string fixedDecimals(const std::string& text, int decimals);

} // namespace platform
