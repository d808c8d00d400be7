#pragma once
// Private to the workbook facility: the in-memory state behind the handles of workbook.h, the
// display of a cell under its number format, and the .xlsx save.

#include "platform/workbook/workbook.h"

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <ctime>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace platform {

inline constexpr int sheetColumnLimit = 16384;
// The standard font of a new workbook.
inline constexpr const char* defaultFontName = "Arial";
inline constexpr double defaultFontSize = 10;
inline constexpr double standardColumnWidth = 8.43;

// Row height in points that the sheet gives a row of the standard font size.
double standardRowHeightFor(double fontSize);

// A font with no name or no size takes that of the workbook's standard font, so that changing
// the standard font changes every cell that was not given its own.
struct RunFont {
    std::string name; // empty: the standard font's
    double size = 0;  // 0: the standard font's
    bool bold = false;
    bool italic = false;
    std::optional<long> color; // &HBBGGRR; none: automatic
    bool subscript = false;
    bool superscript = false;
    bool operator==(const RunFont&) const = default;
    auto operator<=>(const RunFont&) const = default;
};

struct EdgeLine {
    BorderLineStyle style = BorderLineStyle::None;
    BorderWeight weight = BorderWeight::Thin;
    int colorIndex = ColorIndexAutomatic;
    bool operator==(const EdgeLine&) const = default;
    auto operator<=>(const EdgeLine&) const = default;
};

// The six lines a cell carries, by slot.
enum EdgeSlot { slotDiagonalDown, slotDiagonalUp, slotLeft, slotTop, slotBottom, slotRight };

struct CellFormat {
    RunFont font;
    CellAlignment alignment = CellAlignment::General;
    CellVerticalAlignment verticalAlignment = CellVerticalAlignment::Bottom;
    bool wrapText = false;
    std::string numberFormat = "General";
    std::array<EdgeLine, 6> edges{};
    bool operator==(const CellFormat&) const = default;
    auto operator<=>(const CellFormat&) const = default;
};

// The fonts and the cell formats a sheet's cells take: few kinds among many cells, each kept once
// and taken by number; number 0 is the default one.
template <class Value> class Interned {
public:
    Interned() { id(Value{}); }
    std::uint32_t id(const Value& value) {
        const auto [at, added] = ids_.try_emplace(value, static_cast<std::uint32_t>(values_.size()));
        if (added)
            values_.push_back(value);
        return at->second;
    }
    const Value& operator[](std::uint32_t id) const { return values_[id]; }

private:
    std::deque<Value> values_;
    std::map<Value, std::uint32_t> ids_;
};

struct CellData {
    CellValue value;
    // The sheet's format of the cell.
    std::uint32_t format = 0;
    // The sheet's font of each character of a text value; empty when the whole cell shows the
    // font of its format.
    std::vector<std::uint32_t> runs;
};

struct PictureData {
    std::vector<unsigned char> bytes;
    std::string fileName;
    int pixelWidth = 0;
    int pixelHeight = 0;
    double left = 0;
    double top = 0;
};

struct WorkbookSheetData {
    std::string name;
    WorkbookBookData* book = nullptr;
    bool deleted = false;
    // The cells written or formatted, by row and, in a row, by column.
    std::vector<std::vector<std::pair<int, CellData>>> rows;
    Interned<CellFormat> formats;
    Interned<RunFont> fonts;
    std::map<int, double> rowHeights;
    std::map<int, double> columnWidths;
    // Merged areas, none overlapping another, by their first row and column; and the rows of the
    // tallest ever merged, so that the areas a range overlaps are found among those that begin
    // at most that many rows above it (a long report merges a cell or two on each of its rows).
    std::map<std::pair<int, int>, CellArea> merges;
    int tallestMerge = 1;
    // The merged areas that overlap the area, in order.
    std::vector<CellArea> mergesOverlapping(const CellArea& area) const;
    SheetPageSetup pageSetup;
    std::set<int> rowBreaks;
    std::vector<PictureData> pictures;
    CellArea selection;
    bool displayGridlines = true;

    const CellData* find(int row, int column) const;
    CellData& at(int row, int column);
    // Every cell, row by row, each row from the left: f(row, column, cell).
    template <class Visit> void forEachCell(Visit visit) const {
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (const auto& [column, cell] : rows[r])
                visit(static_cast<int>(r) + 1, column, cell);
    }
    long long cellCount() const {
        long long count = 0;
        for (const auto& cells : rows)
            count += static_cast<long long>(cells.size());
        return count;
    }
    const CellFormat& formatOf(const CellData& cell) const { return formats[cell.format]; }
    // Gives the cell the format as changed.
    template <class Change> void changeFormat(CellData& cell, Change change) {
        CellFormat format = formats[cell.format];
        change(format);
        cell.format = formats.id(format);
    }
    // Height of a row whose height was never set: that of the book's standard font.
    double standardHeight() const;
    double rowHeight(int row) const;
    double columnWidth(int column) const;
};

struct WorkbookBookData {
    std::string name;
    std::vector<std::shared_ptr<WorkbookSheetData>> sheets;
    std::shared_ptr<WorkbookSheetData> active;
    std::string standardFontName = defaultFontName;
    double standardFontSize = defaultFontSize;

    // The font with the standard font's name and size where it has none of its own.
    RunFont resolved(RunFont font) const;
    double standardHeight() const { return standardRowHeightFor(standardFontSize); }
};

// Column letters of a 1-based column ("A", "AA").
std::string columnLetters(int column);
// Parses "A1", "$B$7", "A1:C4", "A:A", "B:I"; nothing when it is not an address.
std::optional<CellArea> parseAddress(std::string_view address);

// Width of a column of the given characters in points, as the sheet lays it out.
double columnWidthPoints(double characters);

// The text a value shows under a number format.
std::string displayText(const CellValue& value, const std::string& numberFormat);

// The local time now.
std::tm localNow();

// How far the save of one workbook has gone, told by the thread that saves it and read by any
// other. Writing the cells into the file's model is counted cell by cell; libxlsxwriter then
// assembles and writes the file in one call that tells nothing while it works, which takes about
// as long as the cells did: its share is reckoned from the time it has taken against theirs,
// and stops short of the end until the call returns.
class SaveProgress {
public:
    // Cells written of the workbook's cells; the first call starts the clock of the cells.
    void cellsWritten(long long written, long long cells);
    // The cells are written: the file's assembly begins.
    void assembling();
    // The share of the save done, from 0 to 1.
    double done() const;

private:
    using Clock = std::chrono::steady_clock;
    static long long ticksNow() { return Clock::now().time_since_epoch().count(); }
    std::atomic<double> cells_{0};
    std::atomic<long long> cellsStarted_{0};
    std::atomic<long long> assemblyStarted_{0};
};

// Writes the workbook as .xlsx at the path; throws platform::Error when no file can be written,
// its description the file and the system's words for why. Parts that cannot be written (a
// damaged picture) are left out and listed in the result. progress, when given, is told as the
// save goes.
std::vector<std::string> saveXlsx(const WorkbookBookData& book, const std::filesystem::path& path,
                                  SaveProgress* progress = nullptr);

// A workbook saved as a file, and the parts left out of it.
struct SavedBook {
    std::filesystem::path file;
    std::vector<std::string> problems;
};
// A workbook that could not be saved, as saveBook throws it.
struct BookNotSaved : std::runtime_error {
    explicit BookNotSaved(WorkbookSaveFailure why)
        : std::runtime_error(why.file.string() + ": " + why.cause), failure(std::move(why)) {}
    WorkbookSaveFailure failure;
};
// Saves the workbook as a new file of the folder (the workbook folder), named after its active
// sheet and the time; throws BookNotSaved. No file of that name stands until the workbook is
// whole: it is written under a temporary name beside (".<name>.xlsx.part", held locked while it
// is written), which is renamed once complete and removed when the save fails. Touches nothing
// but the workbook (read only) and the folder: it may run on a thread of its own.
SavedBook saveBook(const WorkbookBookData& book, const std::filesystem::path& folder,
                   SaveProgress* progress = nullptr);

} // namespace platform
