#pragma once
// The conventions the result tables share: four header rows stored with the window (light grey,
// bold, Greek symbols as Unicode letters), one data row per item from grid row 5, values as
// "###0.000" in the engine's units, design strengths bold black and the governing one bold
// magenta, unit captions in row 4, and grids that are read-only once prepared.

#include "platform/colours/colours.h"
#include "platform/grid/grid.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QWidget;

namespace kelvarin::design {
class RunResults;
}

namespace kelvarin::results {

inline constexpr int kHeaderRows = 4;
inline constexpr int kRowHeight = 300; // twips
inline constexpr platform::OleColour kDesignStrength = 0x000000;
inline constexpr platform::OleColour kGoverning = 0xFF00FF; // magenta
inline constexpr platform::OleColour kHeaderBack = 0xE5E5E5;
inline constexpr platform::OleColour kTitleBlue = 0xFF0000; // &HBBGGRR
inline constexpr const char* kPhi = "\xCF\x86";             // φ
inline constexpr const char* kPsi = "\xCE\xA8";             // Ψ

// The weight of a label's, frame's or button's font (the windows' bold captions and messages).
void setBold(QWidget& widget, bool bold);

// A number as the result tables show it: "###0.000".
std::string valueText(double value);

// The unit of a kind ("Force", "Length" or "LengthSmall", "Area", "Pressure") as the engine
// delivers its values: kips, inches, square inches, ksi. The values are never converted, so the
// caption names the engine's units whatever the project's unit system. Another kind leaves the
// caption unchanged.
void GetUnitLabel(const std::string& kind, std::string& caption);

// The stored layout of a grid: column widths in twips (column 1 first), the texts of the header
// rows (row 1 first, a row may be shorter than the grid), row-1 titles blue from column
// blueTitlesFrom on (0: none). Hides the grid's own caption row and column.
void layOutGrid(platform::Grid& grid, const std::vector<int>& widths,
                const std::vector<std::vector<std::string>>& header, int blueTitlesFrom);

// A grid whose columns need more than its designed width (in pixels) takes the room its page
// has: its captions fitted, it widens up to the page's right edge less the margin it keeps at its
// left and less keepRight (the room of the controls to its right), and scrolls sideways only
// beyond that; it is never made narrower than designed. Returns the width given.
int widenIntoPage(platform::Grid& grid, int designedWidth, int keepRight = 0);

// Prepares a grid for a new fill: clears the data rows back to black regular text, sizes it to
// dataRows + 4 rows but at least 8, centres the header, writes the unit captions into row 4 by
// the number of columns (4, 5, 7, 8, 9, 10 or 11) and makes the whole grid read-only. An error is
// reported for the window named and leaves the grid partly prepared.
void FormatTable(platform::Grid& grid, int columns, int dataRows, const std::string& window);

// The rows of a table of the anchors' own values: one per run of neighbouring anchors whose cells
// read alike, captioned with the anchors it stands for ("1 - 6" where all agree, "3" for one), so
// that no row shows an anchor with another's values. cells(id) gives the texts of anchor id's
// cells after the first column.
struct AnchorRun {
    std::string anchors;
    std::vector<std::string> cells;
};
std::vector<AnchorRun>
anchorRuns(int anchors, const std::function<std::vector<std::string>(std::size_t)>& cells);

// Lays the grid out for the runs (at least one row) with `columns` columns and writes each run's
// caption and cells from `firstRow`; a cell left empty is not written.
void WriteAnchorRuns(platform::Grid& grid, const std::vector<AnchorRun>& runs, int columns,
                     int firstRow, const std::string& window);

// Cell writers; a failure is skipped.
void SetCellText(platform::Grid& grid, int row, int column, const std::string& text);
void SetCellHighlight(platform::Grid& grid, int row, int column, platform::OleColour colour);

// The data cells of a result grid as the page reads them from the last run when it loads:
// numbers kept as numbers and written as valueText only when a cell is painted or read, texts as
// given, and the marks of the design and governing strengths. The grid asks for a cell as it
// shows it, so a table of many combinations makes no text for the rows off screen, and shows
// what the run held when the page loaded. The cells go to the grid when the filling ends, however
// it ends (a fill cut short by an error shows the cells read before it), taking the place of the
// grid's data texts from the first row given.
class ResultCells {
public:
    ResultCells(platform::Grid& grid, int firstRow, int columns, int rows);
    ~ResultCells();
    ResultCells(const ResultCells&) = delete;
    ResultCells& operator=(const ResultCells&) = delete;

    // Rows and columns as the grid numbers them.
    // valueText(value), of a value as the engine holds it (single precision).
    void setNumber(int row, int column, float value);
    void setNumber(int row, int column, double value) = delete; // would be shown rounded to float
    void setWhole(int row, int column, int value);              // the number without decimals
    void setText(int row, int column, std::string text);
    // Bold in the colour, as SetCellHighlight.
    void highlight(int row, int column, platform::OleColour colour);
    // In the colour, its weight as the grid's settings give it.
    void colour(int row, int column, platform::OleColour colour);

private:
    struct Cell;
    struct Table;
    Cell* cell(int row, int column);

    platform::Grid& grid_;
    std::shared_ptr<Table> table_;
};

// A design strength of a combination row: bold black, and bold magenta when the combination's
// governing mode is the keyword.
void highlightStrength(ResultCells& cells, int row, int column, const std::string& governing,
                       const std::string& keyword);

// The seismic factor the run applied: that of the first of combinations 1..count whose
// SeismicRiskFactor is strictly between 0 and 1 (0.75, or 0.3 with the ductility reduction of
// ACI 318 D.3.3.6), else 1.
float GetSeismicFactor(const design::RunResults& run, int count);

// The caption of that factor, which multiplies the concrete modes: "Seismic Factor" where the
// steel modes take none (ACI 318-08 without the 0.4 alternative); "Seismic Factor, All Modes"
// where they take the same (the 2002 and 2005 editions); else the steel's own factor beside it,
// "Seismic Factor (Steel 0.400)" (ACI 318-08 D.3.3.6).
std::string seismicFactorCaption(const design::RunResults& run, int count);
inline constexpr const char* kSeismicFactorCaption = "Seismic Factor";
// The caption of the lightweight concrete factor lambda that the basic strengths Nb and Vb take.
inline constexpr const char* kLightweightFactorCaption = "Lightweight Concrete Factor \xCE\xBB";

} // namespace kelvarin::results
