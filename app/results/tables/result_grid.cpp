/*
 * Lays out, formats and fills the grids of the result windows and works out the seismic factor
 * they show. layOutGrid sets a grid's columns and header once; FormatTable then prepares it for
 * each fill by clearing old rows, setting the row count and writing the units. Values reach the
 * grid in one of two ways: directly, cell by cell, or through a ResultCells buffer whose
 * destructor gives the grid a function that looks texts up on request. Rows and columns count from
 * 1, and the helpers here take the row first while the grid takes the column first.
 */
#include "app/results/tables/result_grid.h"

#include "app/data/error_reporting.h"
#include "app/design/run_results.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "platform/text/text.h"

#include <QFont>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace kelvarin::results {

namespace {
// A grid is not made shorter than this, so a table with few or no results still has empty rows
// under its header.
constexpr int kMinimumRows = 8;
} // namespace

void setBold(QWidget& widget, bool bold) {
    // Works on a copy of the widget's font and changes only the weight, so family and size stay as
    // they were.
    QFont f = widget.font();
    f.setBold(bold);
    widget.setFont(f);
}

std::string valueText(double value) {
    // Three decimals and at least one digit before the point: 0.75 gives "0.750" and 1 gives
    // "1.000".
    return platform::formatNumber(value, "###0.000");
}

// Merges neighbours only. If anchors 1 to 3 have the same cells, 4 differs and 5 equals 1 again,
// the captions are "1 - 3", "4" and "5". With no anchors the list is empty.
std::vector<AnchorRun>
anchorRuns(int anchors, const std::function<std::vector<std::string>(std::size_t)>& cells) {
    std::vector<AnchorRun> runs;
    int first = 1;
    // Reads first by reference, so first must be moved to the new anchor before the caption of a
    // new run is made.
    auto caption = [&](int last) {
        return first == last ? std::to_string(first)
                             : std::to_string(first) + " - " + std::to_string(last);
    };
    for (int id = 1; id <= anchors; ++id) {
        std::vector<std::string> own = cells(static_cast<std::size_t>(id));
        if (!runs.empty() && runs.back().cells == own) {
            // The run keeps its cells and only its caption grows, from "1" to "1 - 2" to "1 - 3".
            runs.back().anchors = caption(id);
            continue;
        }
        first = id;
        runs.push_back({caption(id), std::move(own)});
    }
    return runs;
}

void WriteAnchorRuns(platform::Grid& grid, const std::vector<AnchorRun>& runs, int columns,
                     int firstRow, const std::string& window) {
    // Has to come before the writing, because it clears the data rows and makes room for the new
    // ones. An empty list is formatted as one row.
    FormatTable(grid, columns, std::max<int>(1, static_cast<int>(runs.size())), window);
    for (std::size_t r = 0; r < runs.size(); ++r) {
        const int row = firstRow + static_cast<int>(r);
        SetCellText(grid, row, 1, runs[r].anchors);
        // Column 1 holds the anchor caption, so the cell at index c goes to column c + 2.
        for (std::size_t c = 0; c < runs[r].cells.size(); ++c)
            if (!runs[r].cells[c].empty())
                SetCellText(grid, row, static_cast<int>(c) + 2, runs[r].cells[c]);
    }
}

// An unknown kind leaves the caption as it was passed in, so the caller's starting text matters.
void GetUnitLabel(const std::string& kind, std::string& caption) {
    if (kind == "Length" || kind == "LengthSmall")
        caption = "in";
    else if (kind == "Force")
        caption = "kip";
    else if (kind == "Area")
        caption = "sq in";
    else if (kind == "Pressure")
        caption = "ksi";
}

void layOutGrid(platform::Grid& grid, const std::vector<int>& widths,
                const std::vector<std::vector<std::string>>& header, int blueTitlesFrom) {
    const int columns = static_cast<int>(widths.size());
    const int rows = static_cast<int>(header.size());
    grid.setMaxCols(columns);
    grid.setMaxRows(std::max(rows, kMinimumRows));
    // Column 0 and row 0 are the grid's own headings. At size zero they don't show, and the
    // table's header starts at row 1.
    grid.setColWidth(0, 0);
    grid.setRowHeight(0, 0);
    for (int c = 1; c <= columns; ++c)
        grid.setColWidth(c, widths[static_cast<std::size_t>(c - 1)]);
    grid.setDataRowHeight(kRowHeight);
    grid.setAllowCellOverflow(true);
    // A block is first column, first row, last column, last row.
    const platform::Block head{1, 1, columns, rows};
    grid.setBackColor(head, kHeaderBack);
    grid.setBold(head, true);
    for (int r = 1; r <= rows; ++r) {
        const auto& texts = header[static_cast<std::size_t>(r - 1)];
        // A header row may have fewer texts than there are columns; the cells after its last text
        // are not written.
        for (int c = 1; c <= static_cast<int>(texts.size()); ++c)
            grid.setText(c, r, texts[static_cast<std::size_t>(c - 1)]);
    }
    // Zero means no coloured titles. Otherwise the colour runs along the first row only, from the
    // given column to the last.
    if (blueTitlesFrom > 0)
        grid.setForeColor({blueTitlesFrom, 1, columns, 1}, kTitleBlue);
}

// Widens a grid up to what its columns need or the page allows, and never below the designed
// width. With a designed width of 873 and room for 980, columns needing 950 give 950, columns
// needing 1200 give 980 and columns needing 800 give 873.
int widenIntoPage(platform::Grid& grid, int designedWidth, int keepRight) {
    grid.fitCaptions();
    const QWidget* page = grid.parentWidget();
    // Leaves the same margin on the right as the grid has on the left, plus keepRight. Without a
    // parent the room is the designed width, which then becomes the result.
    const int room = page ? page->width() - 2 * grid.x() - keepRight : designedWidth;
    const int width = std::max(designedWidth, std::min(grid.widthForColumns(), room));
    grid.resize(width, grid.height());
    return width;
}

void FormatTable(platform::Grid& grid, int columns, int dataRows, const std::string& window) {
    try {
        const int first = kHeaderRows + 1;
        // Clears by the old row count, before it is changed below, so rows of a longer earlier
        // table are emptied too. A grid that has only header rows is skipped, as the block would
        // end above its start.
        if (grid.MaxRows() >= first) {
            const platform::Block old{1, first, columns, grid.MaxRows()};
            grid.clearText(old);
            // Each fill starts from the stored window: no highlight of an earlier fill stays.
            grid.setBold(old, false);
            grid.setForeColor(old, kDesignStrength);
        }
        grid.setMaxRows(std::max(dataRows + kHeaderRows, kMinimumRows));
        grid.setDataRowHeight(kRowHeight);
        grid.setHAlign({1, 1, columns, kHeaderRows}, platform::HAlign::Center);

        std::string force, length, lengthSmall, area;
        GetUnitLabel("Force", force);
        GetUnitLabel("Length", length);
        GetUnitLabel("LengthSmall", lengthSmall);
        GetUnitLabel("Area", area);
        force = "(" + force + ")";
        length = "(" + length + ")";
        lengthSmall = "(" + lengthSmall + ")";
        area = "(" + area + ")";
        // The units take the last header row in normal weight, under titles that layOutGrid made
        // bold.
        auto caption = [&](int column, const std::string& text) {
            grid.setText(column, kHeaderRows, text);
            grid.setBold(platform::Block::cell(column, kHeaderRows), false);
        };
        // The column count alone tells which table this is, so two tables with the same number of
        // columns get the same units. A new table layout needs a count of its own or must fit an
        // existing case.
        switch (columns) {
        case 4: // basic shear strengths
            for (int c : {2, 3, 4})
                caption(c, force);
            break;
        case 5:
            for (int c : {2, 3, 4, 5})
                caption(c, force);
            break;
        case 7:
            for (int c : {2, 4, 5, 7})
                caption(c, force);
            break;
        case 9: // group pullout and blowout, with the most stressed anchor's tension
            for (int c : {2, 4, 5, 7, 9})
                caption(c, force);
            break;
        case 8: // bond strengths: the eccentricities are in inches, not the stored "(ft)"
            caption(3, length);
            caption(4, length);
            caption(6, area);
            caption(8, force);
            break;
        case 10:
            // Uses the row count set above, so the alignment reaches the last new row.
            grid.setHAlign({2, first, 2, grid.MaxRows()}, platform::HAlign::Right);
            for (int c : {2, 4, 10})
                caption(c, force);
            caption(5, length);
            caption(6, length);
            caption(8, area);
            break;
        case 11: // shear breakout by direction
            caption(2, lengthSmall);
            caption(5, lengthSmall);
            caption(3, area);
            caption(4, area);
            for (int c : {8, 10, 11})
                caption(c, force);
            break;
        default:
            break;
        }
        grid.setLock({1, 1, grid.MaxCols(), grid.MaxRows()}, true);
        grid.setProtect(true);
    } catch (...) {
        // The error is recorded and goes no further, so the caller carries on with its fill.
        RecordError("Kelvarin", "FormatTable", window);
    }
}

// Swaps row and column for the grid. A failed write is dropped, so one cell can't stop the rest of
// a table.
void SetCellText(platform::Grid& grid, int row, int column, const std::string& text) {
    try {
        grid.setText(column, row, text);
    } catch (...) {
    }
}

void SetCellHighlight(platform::Grid& grid, int row, int column, platform::OleColour colour) {
    try {
        grid.setBold(platform::Block::cell(column, row), true);
        grid.setForeColor(platform::Block::cell(column, row), colour);
    } catch (...) {
    }
}

// Small, as a table of many rows is read at each load: a text lies in the table's list.
struct ResultCells::Cell {
    enum class Kind : std::uint8_t { Empty, Number, Whole, Text };
    float number = 0;
    std::uint32_t whole = 0; // a whole number, or a text's place in the list
    platform::OleColour mark = 0;
    Kind kind = Kind::Empty;
    bool marked = false;
    bool bold = false;
};

struct ResultCells::Table {
    int firstRow = 0;
    int columns = 0;
    int rows = 0;
    bool marked = false;
    std::vector<Cell> cells; // row by row
    std::vector<std::string> texts;

    // Turns grid coordinates into a place in the flat list, or null outside the table. With
    // firstRow 5 and 11 columns, row 6 and column 3 give 1 * 11 + 2 = 13.
    const Cell* at(int row, int column) const {
        const int r = row - firstRow, c = column - 1;
        if (r < 0 || r >= rows || c < 0 || c >= columns)
            return nullptr;
        return &cells[static_cast<std::size_t>(r) * static_cast<std::size_t>(columns) +
                      static_cast<std::size_t>(c)];
    }
    // The text is made here when the grid asks for it, not when the value is stored. A whole
    // number is cast back to signed, so negative values come out right.
    std::string shown(const Cell& c) const {
        switch (c.kind) {
        case Cell::Kind::Number:
            return valueText(c.number);
        case Cell::Kind::Whole:
            return std::to_string(static_cast<std::int32_t>(c.whole));
        case Cell::Kind::Text:
            return texts[c.whole];
        case Cell::Kind::Empty:
            break;
        }
        return {};
    }
};

// Negative counts are taken as 0. The cells start out empty, and one that is never set shows no
// text.
ResultCells::ResultCells(platform::Grid& grid, int firstRow, int columns, int rows)
    : grid_(grid), table_(std::make_shared<Table>()) {
    table_->firstRow = firstRow;
    table_->columns = std::max(columns, 0);
    table_->rows = std::max(rows, 0);
    table_->cells.resize(static_cast<std::size_t>(table_->columns) *
                         static_cast<std::size_t>(table_->rows));
}

ResultCells::~ResultCells() {
    // An empty table provides nothing; with 0 rows the block below would end above its start.
    if (table_->rows == 0 || table_->columns == 0)
        return;
    try {
        // The functions given to the grid share ownership of the table, so it outlives this object
        // for as long as the grid keeps them. The table is const from here on, and table_ is null
        // after the move.
        std::shared_ptr<const Table> table = std::move(table_);
        // Stays empty when no cell was marked, so the grid isn't given a function that could only
        // answer "no mark".
        platform::Grid::CellMarkProvider mark;
        if (table->marked)
            mark = [table](int col, int row) -> std::optional<platform::Grid::CellMark> {
                const Cell* c = table->at(row, col);
                if (!c || !c->marked)
                    return std::nullopt;
                return platform::Grid::CellMark{c->mark, c->bold};
            };
        // The last row is firstRow + rows - 1: three rows from row 5 end at row 7. The catch is
        // needed because an exception leaving a destructor would end the program.
        grid_.provideCells(
            {1, table->firstRow, table->columns, table->firstRow + table->rows - 1},
            [table](int col, int row) {
                const Cell* c = table->at(row, col);
                return c ? table->shown(*c) : std::string();
            },
            std::move(mark));
    } catch (...) {
    }
}

ResultCells::Cell* ResultCells::cell(int row, int column) {
    // Reuses the bounds check of at(). The cast is legal because the Table was created non-const.
    // Outside the table the result is null, and the setters then do nothing.
    return const_cast<Cell*>(table_->at(row, column));
}

void ResultCells::setNumber(int row, int column, float value) {
    if (Cell* c = cell(row, column)) {
        // Changes only the content; a mark set on the cell earlier stays.
        c->kind = Cell::Kind::Number;
        c->number = value;
    }
}

void ResultCells::setWhole(int row, int column, int value) {
    if (Cell* c = cell(row, column)) {
        c->kind = Cell::Kind::Whole;
        c->whole = static_cast<std::uint32_t>(value);
    }
}

void ResultCells::setText(int row, int column, std::string text) {
    if (Cell* c = cell(row, column)) {
        c->kind = text.empty() ? Cell::Kind::Empty : Cell::Kind::Text;
        // The index has to be taken before the text is appended, as it is the place the text is
        // about to get. Setting a cell twice leaves the earlier text in the list, but no longer
        // shown.
        c->whole = static_cast<std::uint32_t>(table_->texts.size());
        table_->texts.push_back(std::move(text));
    }
}

void ResultCells::highlight(int row, int column, platform::OleColour colour) {
    if (Cell* c = cell(row, column)) {
        c->marked = true;
        c->mark = colour;
        c->bold = true;
        // Tells the destructor that the grid needs the marks as well as the texts.
        table_->marked = true;
    }
}

void ResultCells::colour(int row, int column, platform::OleColour colour) {
    if (Cell* c = cell(row, column)) {
        // Keeps the bold of a cell that highlight() marked before, while an unmarked cell gets the
        // colour alone. Runs before marked is set, since it asks for the earlier state.
        c->bold = c->marked && c->bold;
        c->marked = true;
        c->mark = colour;
        table_->marked = true;
    }
}

void highlightStrength(ResultCells& cells, int row, int column, const std::string& governing,
                       const std::string& keyword) {
    // Both outcomes are bold; only the colour tells whether this mode governs. The texts must
    // match exactly.
    cells.highlight(row, column, governing == keyword ? kGoverning : kDesignStrength);
}

namespace {

// The result of the first of combinations 1..count whose concrete modes took a seismic factor.
// One pass over the run's list, in which the first entry of an ID stands for it: looking each ID
// up in the list would cost the square of the combinations.
const grendolt::cAnchorCapacity* firstSeismicCombination(const design::RunResults& run, int count) {
    const auto* combinations = run.resolvedCombinations();
    if (!combinations || count < 1)
        return nullptr;
    // One place more than count, because IDs run from 1 to count and index 0 stays unused.
    std::vector<bool> seen(static_cast<std::size_t>(count) + 1);
    const grendolt::cAnchorCapacity* first = nullptr;
    long firstId = 0;
    for (const auto& combination : *combinations) {
        // The order of the tests matters: the null check comes before the ID is read, and the
        // range check before the ID is used as an index.
        if (!combination || combination->ID < 1 || combination->ID > count ||
            seen[static_cast<std::size_t>(combination->ID)])
            continue;
        // Set before the factor is looked at, so a later entry with the same ID is ignored even if
        // the first one had no seismic factor.
        seen[static_cast<std::size_t>(combination->ID)] = true;
        const auto* capacity = combination->GroupCapacity.get();
        // Factors of 0 and 1 count as none. "First" means the lowest ID, not the first in the
        // list: with IDs in the order 3, 1, 2 and a factor of 0.75 on 3 and 2, the result is that
        // of 2.
        if (capacity && capacity->SeismicRiskFactor > 0 && capacity->SeismicRiskFactor < 1 &&
            (!first || combination->ID < firstId)) {
            first = capacity;
            firstId = combination->ID;
        }
    }
    return first;
}

} // namespace

float GetSeismicFactor(const design::RunResults& run, int count) {
    // Falls back to 1, which changes nothing as a multiplier, when no combination took a factor or
    // there is no list.
    const auto* capacity = firstSeismicCombination(run, count);
    return capacity ? capacity->SeismicRiskFactor : 1.0f;
}

// Has three outcomes. A steel factor of 1 gives the plain caption; 0.75 for both steel and
// concrete adds ", All Modes"; 0.65 for steel beside 0.75 adds " (Steel 0.650)". Call it with the
// same run and count as GetSeismicFactor, or the caption may describe another combination than the
// value.
std::string seismicFactorCaption(const design::RunResults& run, int count) {
    const auto* capacity = firstSeismicCombination(run, count);
    if (!capacity || !(capacity->SeismicSteelFactor > 0 && capacity->SeismicSteelFactor < 1))
        return kSeismicFactorCaption;
    if (capacity->SeismicSteelFactor == capacity->SeismicRiskFactor)
        return std::string(kSeismicFactorCaption) + ", All Modes";
    return std::string(kSeismicFactorCaption) + " (Steel " +
           valueText(capacity->SeismicSteelFactor) + ")";
}

} // namespace kelvarin::results
