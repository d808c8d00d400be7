// The spreadsheet's object model: application, workbooks, sheets, ranges and their formats.

#include "platform/text/text.h"
#include "platform/workbook/model.h"

#include "platform/errors/errors.h"
#include "platform/folders/folders.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>

namespace platform {

namespace {

constexpr const char* errorSource = "Workbook";
constexpr int maxTextCharacters = 32767;
constexpr int maxSheetNameCharacters = 31;
constexpr int maxFooterCharacters = 255;
constexpr int maxPageBreaks = 1023;
constexpr double maxRowHeight = 409;
constexpr double maxColumnWidth = 255;
constexpr double maxFontSize = 409;
// Cells a single formatting or value call may touch: whole-column ranges serve for widths and
// selection only.
constexpr long long maxCellsPerCall = 1LL << 20;
// Row heights have a cap of their own because setRowHeight stores one entry for each row and takes
// whole-row ranges, which requireCellCall would refuse.
constexpr int maxRowsPerHeightCall = 65536;

// Raises the error that callers see for a refused spreadsheet call. Being noreturn, it lets checks
// such as a missing address be followed directly by code that uses the checked value.
[[noreturn]] void fail(const std::string& description) {
    throw Error(SpreadsheetCallFailed, description, errorSource);
}

// Handles share ownership of their sheet's data, so the data can outlive the sheet's place in its
// workbook. Worksheet::Delete and Workbook::Close set the deleted flag, and this check turns later
// use of such a handle into an error instead of a change nobody would see.
void requireLive(const std::shared_ptr<WorkbookSheetData>& sheet) {
    if (!sheet || sheet->deleted)
        fail("The sheet has been deleted.");
}

// The row count is widened before the multiplication, so the product of a large area is computed
// in 64 bits. For B2:D5 the result is 4 * 3 = 12.
long long cellCount(const CellArea& a) {
    return static_cast<long long>(a.lastRow - a.firstRow + 1) * (a.lastColumn - a.firstColumn + 1);
}

// Guards the calls that visit cells one by one, because at() creates each cell it visits. A single
// whole column or row is refused whatever its size. Other areas pass up to 1,048,576 cells, so
// 1024 rows by 1024 columns is the last square that fits.
void requireCellCall(const CellArea& a) {
    const bool wholeColumns = a.firstRow == 1 && a.lastRow == sheetRowLimit;
    const bool wholeRows = a.firstColumn == 1 && a.lastColumn == sheetColumnLimit;
    if (wholeColumns || wholeRows || cellCount(a) > maxCellsPerCall)
        fail("The range is too large for this call: whole rows and columns take widths, "
             "heights and selection only.");
}

std::string lower(std::string_view text) {
    return platform::toLower(text);
}

// Accepts one optional sign, digits and at most one point, with at least one digit somewhere. So
// "-12.5", ".5" and "5." pass, while "1e3", "1,000", " 7", "-" and "." do not and remain text.
bool isPlainNumeral(std::string_view text) {
    std::size_t i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (c >= '0' && c <= '9')
            digits = true;
        else if (c == '.' && !point)
            point = true;
        else
            return false;
    }
    return digits;
}

// Decides how typed text is stored. Unless literal is set, a plain numeral becomes a number, so
// "007" is stored as 7 and loses its zeros; callers that need to keep them use
// CellInput::literalText. The validity and length checks come first and apply to numerals too.
CellValue textInput(std::string text, bool literal) {
    if (!isValidUtf8(text))
        fail("The text is not valid UTF-8.");
    if (characterCount(text) > static_cast<std::size_t>(maxTextCharacters))
        fail("A cell holds at most 32767 characters.");
    if (!literal && isPlainNumeral(text)) {
        // std::from_chars accepts a leading minus but not a plus, so the plus is dropped before
        // parsing; otherwise "+5" would stay text.
        std::string_view digits = text;
        if (digits.front() == '+')
            digits.remove_prefix(1);
        double number = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
        // A numeral that does not parse completely or is out of range for a double, such as a
        // digit string of 400 places, falls through and is kept as text.
        if (ec == std::errc() && end == digits.data() + digits.size() && std::isfinite(number))
            return number;
    }
    return text;
}

double finiteNumber(double number) {
    if (!std::isfinite(number))
        fail("A cell cannot hold an infinite or undefined number.");
    return number;
}

// Days from 1970-01-01 of a civil date (proleptic Gregorian).
long daysFromCivil(int y, int m, int d) {
    // Years are counted from March, so January and February belong to the year before and the leap
    // day comes last. For 2000-01-01, y becomes 1999, the era is 4, yoe 399, doy 306 and doe
    // 146037, giving 4 * 146097 + 146037 - 719468 = 10957 days.
    y -= m <= 2;
    // Integer division rounds toward zero, so negative years are shifted by 399 first to make the
    // era round down.
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// Checks the date and turns it into the day count that a cell stores. The table allows 29 days in
// February, and the leap-year test below refuses the 29th in other years: 1900-02-29 fails,
// 2000-02-29 passes. For 2000-01-01 the result is 10957 + 25569 = 36526.
double dateSerial(int year, int month, int day) {
    static constexpr int monthDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 ||
        day > monthDays[month - 1])
        raiseError(ErrorNumber::InvalidProcedureCall, errorSource);
    const long days = daysFromCivil(year, month, day);
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap)
        raiseError(ErrorNumber::InvalidProcedureCall, errorSource);
    // Serial 25569 is 1970-01-01 in the spreadsheet's day count from 1899-12-30.
    return static_cast<double>(days + 25569);
}

// A time is the fraction of a day gone by, so 18:00:00 is 64800 / 86400 = 0.75. The upper bounds
// keep the result below 1, which lets dateTime add it to a date serial without moving to the next
// day.
double timeFraction(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        raiseError(ErrorNumber::InvalidProcedureCall, errorSource);
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

const std::string& defaultFormatOf(CellDateTime::Kind kind) {
    static const std::string date = "m/d/yyyy";
    static const std::string time = "h:mm:ss AM/PM";
    static const std::string both = "m/d/yyyy h:mm";
    switch (kind) {
    case CellDateTime::Kind::Date:
        return date;
    case CellDateTime::Kind::Time:
        return time;
    default:
        return both;
    }
}

// Replaces the value and drops the character runs, which describe the old text and hold one entry
// for each of its characters. A date or time put into a cell still formatted "General" also gets a
// default date or time format, since it would otherwise show as a bare serial number; a format
// chosen earlier is kept.
void setCellValue(WorkbookSheetData& sheet, CellData& cell, const CellValue& value) {
    cell.value = value;
    cell.runs.clear();
    if (const auto* when = std::get_if<CellDateTime>(&value);
        when && sheet.formatOf(cell).numberFormat == "General")
        sheet.changeFormat(cell, [&](CellFormat& f) { f.numberFormat = defaultFormatOf(when->kind); });
}

// Characters a run can format: those of a text value.
std::size_t textLength(const CellData& cell) {
    if (const auto* text = std::get_if<std::string>(&cell.value))
        return characterCount(*text);
    return 0;
}

// When all characters of a cell have come to share one font, that font becomes the cell's own and
// the runs are emptied. Empty runs therefore mean that the cell's format alone decides the font,
// which is what ownFont relies on.
void collapseRuns(WorkbookSheetData& sheet, CellData& cell) {
    if (cell.runs.empty())
        return;
    if (std::all_of(cell.runs.begin(), cell.runs.end(),
                    [&](std::uint32_t f) { return f == cell.runs.front(); })) {
        // The font is copied out of the table before changeFormat runs, so the change does not
        // depend on a reference into the sheet's tables.
        const RunFont font = sheet.fonts[cell.runs.front()];
        sheet.changeFormat(cell, [&](CellFormat& f) { f.font = font; });
        cell.runs.clear();
    }
}

// A change of format made to many cells alike: the cells of one format take one format, found
// once for a row of them.
template <class Change> auto formatChanger(WorkbookSheetData& sheet, Change change) {
    // The returned callable remembers the last format id it met and the id that resulted. A
    // thousand neighbouring cells with the same format cost one table lookup; a row alternating
    // between two formats costs one for each cell. It keeps a reference to the sheet and must not
    // outlive it.
    return [&sheet, change, from = std::optional<std::uint32_t>(),
            to = std::uint32_t{0}](CellData& cell) mutable {
        // An empty optional differs from every id, so the first cell always goes through the
        // change.
        if (cell.format != from) {
            from = cell.format;
            // The change works on a copy because other cells may share the table entry. The
            // changed copy is then looked up or registered under its own id, and only the cells
            // passed in move to it.
            CellFormat format = sheet.formats[cell.format];
            change(format);
            to = sheet.formats.id(format);
        }
        cell.format = to;
    };
}

// One shared cell with default content stands for every cell that has not been created, so that
// readers need no special case for a missing one.
const CellData& emptyCell() {
    static const CellData cell;
    return cell;
}

// Readers use this instead of at(), which would add a cell to the sheet just because somebody
// asked for its value or format.
const CellData& cellOrEmpty(const WorkbookSheetData& sheet, int row, int column) {
    const CellData* cell = sheet.find(row, column);
    return cell ? *cell : emptyCell();
}

std::mutex servicesMutex;
// The settings are reached only through setWorkbookServices and workbookServices, which hold
// servicesMutex around each access.
WorkbookServices& services() {
    static WorkbookServices value;
    return value;
}

void reportSaveProblem(const std::string& message) {
    // Works on a copy of the services, so the callback runs after servicesMutex has been released
    // and may itself call workbookServices without a deadlock.
    WorkbookServices current = workbookServices();
    if (current.reportSaveFailure)
        current.reportSaveFailure(message);
    else
        std::cerr << message << '\n';
}

std::string notSavedMessage(const WorkbookSaveFailure& failure) {
    return "The workbook " + failure.file.string() + " could not be saved: " + failure.cause;
}

// A saved workbook's parts left out told, and the workbook handed to the opener when shown.
void handOver(const SavedBook& saved, bool visible) {
    for (const std::string& problem : saved.problems)
        reportSaveProblem("The workbook " + saved.file.string() + " was saved without " + problem);
    WorkbookServices current = workbookServices();
    if (visible && current.open)
        current.open(saved.file);
}

} // namespace

std::tm localNow() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    // localtime_r fills the caller's own structure, unlike localtime, whose shared result another
    // thread could overwrite.
    localtime_r(&now, &parts);
    return parts;
}

// ---------------------------------------------------------------- values

CellDateTime CellDateTime::date(int year, int month, int day) {
    return {dateSerial(year, month, day), Kind::Date};
}

CellDateTime CellDateTime::time(int hour, int minute, int second) {
    return {timeFraction(hour, minute, second), Kind::Time};
}

CellDateTime CellDateTime::dateTime(int year, int month, int day, int hour, int minute,
                                    int second) {
    return {dateSerial(year, month, day) + timeFraction(hour, minute, second), Kind::DateTime};
}

CellDateTime CellDateTime::today() {
    std::tm now = localNow();
    // std::tm counts years from 1900 and months from 0, hence the two corrections before the date
    // is checked.
    return date(now.tm_year + 1900, now.tm_mon + 1, now.tm_mday);
}

CellDateTime CellDateTime::timeOfDay() {
    std::tm now = localNow();
    // A clock may report second 60 during a leap second, which timeFraction would refuse; it is
    // taken as 59.
    return time(now.tm_hour, now.tm_min, std::min(now.tm_sec, 59));
}

// A null pointer is taken as empty text. Like the two constructors below, this one lets a plain
// numeral turn into a number.
CellInput::CellInput(const char* text) : value_(textInput(text ? text : "", false)) {}
CellInput::CellInput(std::string text) : value_(textInput(std::move(text), false)) {}
CellInput::CellInput(std::string_view text) : value_(textInput(std::string(text), false)) {}
CellInput::CellInput(double number) : value_(finiteNumber(number)) {}
CellInput::CellInput(bool flag) : value_(flag) {}
CellInput::CellInput(CellDateTime when) : value_(when) {}

CellInput::CellInput(float number) {
    // The float's shortest decimal, so that 5.3f is stored as 5.3 and not 5.300000190734863.
    finiteNumber(number);
    // Goes through the decimal text of the float: to_chars writes the shortest digits that
    // identify the float, and from_chars reads those digits as a double. The directly widened
    // number remains as the fallback if the conversion to text fails.
    char buffer[64];
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, number);
    double value = number;
    if (ec == std::errc())
        std::from_chars(buffer, end, value);
    value_ = value;
}

// Stores digits as text, for entries such as "007" that must keep their form. The UTF-8 and length
// checks still apply.
CellInput CellInput::literalText(std::string text) {
    CellInput input;
    input.value_ = textInput(std::move(text), true);
    return input;
}

// Sizes of zero are allowed and give an array without items, for which every index is out of
// range. The factors are widened before they are multiplied, so the product is not computed in
// int.
CellArray::CellArray(int rows, int columns) : rows_(rows), columns_(columns) {
    if (rows < 0 || columns < 0)
        raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
    items_.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns));
}

CellInput& CellArray::operator()(int row, int column) {
    if (row < 1 || row > rows_ || column < 1 || column > columns_)
        raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
    // Items lie row by row and indexes start at 1, so (2, 3) in an array of 4 columns is item 1 *
    // 4 + 2 = 6.
    return items_[static_cast<std::size_t>(row - 1) * columns_ + (column - 1)];
}

const CellInput& CellArray::operator()(int row, int column) const {
    // The cast only shares the bounds check and index arithmetic; the other overload changes
    // nothing in the array, and the result is const again.
    return const_cast<CellArray&>(*this)(row, column);
}

// ---------------------------------------------------------------- sheet state

namespace {
bool columnBefore(const std::pair<int, CellData>& cell, int column) {
    return cell.first < column;
}
} // namespace

// Looks the cell up without creating it. Rows are indexed directly from 1, and the cells in a row
// are kept sorted by column for the binary search. Null means the cell was never created, which
// callers treat as empty and unformatted.
const CellData* WorkbookSheetData::find(int row, int column) const {
    if (row < 1 || static_cast<std::size_t>(row) > rows.size())
        return nullptr;
    const auto& cells = rows[static_cast<std::size_t>(row - 1)];
    const auto at = std::lower_bound(cells.begin(), cells.end(), column, columnBefore);
    return at != cells.end() && at->first == column ? &at->second : nullptr;
}

// Finds the cell or creates it, extending the rows up to the one asked for. The row must be at
// least 1, because row - 1 is the index. A new cell is inserted at the place the search found,
// which keeps the columns sorted as find() requires. Use the returned reference before the next
// call, since an insertion may move the cells of a row.
CellData& WorkbookSheetData::at(int row, int column) {
    if (static_cast<std::size_t>(row) > rows.size())
        rows.resize(static_cast<std::size_t>(row));
    auto& cells = rows[static_cast<std::size_t>(row - 1)];
    auto at = std::lower_bound(cells.begin(), cells.end(), column, columnBefore);
    if (at == cells.end() || at->first != column)
        at = cells.emplace(at, column, CellData{});
    return at->second;
}

double standardRowHeightFor(double fontSize) {
    // The heights the sheet gives Arial rows, a whole number of pixels (0.75 pt) each; other
    // sizes in proportion.
    static const std::map<double, double> heights = {{8, 11.25},  {9, 12},     {10, 12.75},
                                                     {11, 14.25}, {12, 15.75}, {14, 18}};
    if (auto it = heights.find(fontSize); it != heights.end())
        return it->second;
    // Rounds up to whole pixels of 0.75 points so that text is not cut off. For size 16, 16 *
    // 1.275 = 20.4 points is 27.2 pixels, which becomes 28 pixels, or 21 points.
    return std::ceil(fontSize * 1.275 / 0.75) * 0.75;
}

// An empty name and a size of 0 mean that the cell follows the workbook's standard font. They are
// filled in at reading time, so a later setStandardFont or setStandardFontSize also reaches cells
// already written. The setters of CellFont refuse both values, so an explicit choice cannot be
// mistaken for the default.
RunFont WorkbookBookData::resolved(RunFont font) const {
    if (font.name.empty())
        font.name = standardFontName;
    if (font.size == 0)
        font.size = standardFontSize;
    return font;
}

double WorkbookSheetData::standardHeight() const {
    // A sheet without a workbook falls back on the height for the default font size.
    return book ? book->standardHeight() : standardRowHeightFor(defaultFontSize);
}

// Only rows given a height have an entry. Other rows follow the standard height and so change
// along with it.
double WorkbookSheetData::rowHeight(int row) const {
    auto it = rowHeights.find(row);
    return it == rowHeights.end() ? standardHeight() : it->second;
}

double WorkbookSheetData::columnWidth(int column) const {
    auto it = columnWidths.find(column);
    return it == columnWidths.end() ? standardColumnWidth : it->second;
}

double columnWidthPoints(double characters) {
    // Pixels as the sheet lays out a column of the default font (7-pixel digits, 5 pixels of
    // padding), at 0.75 points a pixel.
    const double pixels =
        characters < 1 ? std::floor(characters * 12 + 0.5) : std::floor(characters * 7 + 0.5) + 5;
    return pixels * 0.75;
}

// ---------------------------------------------------------------- fonts

CellFont::CellFont(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet,
                   CellArea area, int start, int length)
    : app_(std::move(app)), sheet_(std::move(sheet)), area_(area), start_(start), length_(length) {}

// Carries every font setter. A start of 0, as set by CellRange::Font, means whole cells of the
// whole area. Any other start comes from Characters and addresses characters of the area's first
// cell only. In both cases runs are collapsed afterwards, so a cell whose characters have become
// alike returns to a single font.
template <typename Change> void CellFont::apply(Change change) const {
    requireLive(sheet_);
    WorkbookSheetData& sheet = *sheet_;
    auto cellFont = formatChanger(sheet, [&](CellFormat& f) { change(f.font); });
    // The fonts of character runs as changed, each found once.
    std::map<std::uint32_t, std::uint32_t> changedRuns;
    auto runFont = [&](std::uint32_t& run) {
        // try_emplace tells whether this font id is new to the call, so a text of many characters
        // in two fonts needs two changes. The map belongs to one call because each call makes a
        // different change.
        auto [at, added] = changedRuns.try_emplace(run, 0);
        if (added) {
            RunFont font = sheet.fonts[run];
            change(font);
            at->second = sheet.fonts.id(font);
        }
        run = at->second;
    };
    if (start_ == 0) {
        requireCellCall(area_);
        for (int r = area_.firstRow; r <= area_.lastRow; ++r)
            for (int c = area_.firstColumn; c <= area_.lastColumn; ++c) {
                CellData& cell = sheet.at(r, c);
                cellFont(cell);
                // Characters with fonts of their own are changed as well; otherwise making a cell
                // bold would leave its separately formatted characters as they were. Their other
                // properties, such as colour, stay.
                for (std::uint32_t& run : cell.runs)
                    runFont(run);
                collapseRuns(sheet, cell);
            }
        return;
    }
    CellData& cell = sheet.at(area_.firstRow, area_.firstColumn);
    const std::size_t length = textLength(cell);
    if (length == 0) {
        // Formatting characters of a cell without text sets the cell's own font.
        if (std::holds_alternative<std::monostate>(cell.value) ||
            !std::holds_alternative<std::string>(cell.value))
            cellFont(cell);
        return;
    }
    // Starting past the end or asking for no characters is accepted and changes nothing. This is
    // tested before the runs are created.
    if (static_cast<std::size_t>(start_) > length || length_ == 0)
        return;
    // Runs hold one font id for each character. They are filled with the cell's present font on
    // first need, so the characters outside the chosen stretch keep their look.
    if (cell.runs.empty())
        cell.runs.assign(length, sheet.fonts.id(sheet.formatOf(cell).font));
    // The last position is included and cut off at the end of the text. With 5 characters, start 3
    // and length 4, it is min(5, 6) = 5, so characters 3, 4 and 5 change. Positions start at 1,
    // hence the i - 1 below.
    const std::size_t last =
        std::min(length, static_cast<std::size_t>(start_) + static_cast<std::size_t>(length_) - 1);
    for (std::size_t i = static_cast<std::size_t>(start_); i <= last; ++i)
        runFont(cell.runs[i - 1]);
    collapseRuns(sheet, cell);
}

namespace {
// Reads the font of the first cell of the area, whatever the other cells have. With runs, a start
// of 0 reads the first character; a start past the end falls back on the cell's own font. Standard
// name and size are not filled in here; readFont does that.
RunFont ownFont(const WorkbookSheetData& sheet, const CellArea& area, int start) {
    const CellData& cell = cellOrEmpty(sheet, area.firstRow, area.firstColumn);
    if (cell.runs.empty())
        return sheet.formatOf(cell).font;
    const std::size_t index = start > 0 ? static_cast<std::size_t>(start - 1) : 0;
    return index < cell.runs.size() ? sheet.fonts[cell.runs[index]] : sheet.formatOf(cell).font;
}

RunFont readFont(const WorkbookSheetData& sheet, const CellArea& area, int start) {
    const RunFont font = ownFont(sheet, area, start);
    return sheet.book ? sheet.book->resolved(font) : font;
}
} // namespace

std::string CellFont::Name() const {
    requireLive(sheet_);
    return readFont(*sheet_, area_, start_).name;
}

void CellFont::setName(const std::string& name) {
    // The name is measured in bytes, so a name with accented letters reaches the limit of 31
    // sooner. Empty is refused because it stands for the workbook's standard font.
    if (name.empty() || name.size() > 31 || !isValidUtf8(name))
        fail("Unable to set the Name property of the Font class.");
    apply([&](RunFont& f) { f.name = name; });
}

double CellFont::Size() const {
    requireLive(sheet_);
    return readFont(*sheet_, area_, start_).size;
}

void CellFont::setSize(double points) {
    // Written as a negated range so that an undefined number, for which every comparison is false,
    // is refused too.
    if (!(points >= 1 && points <= maxFontSize))
        fail("Unable to set the Size property of the Font class.");
    apply([&](RunFont& f) { f.size = points; });
}

bool CellFont::Bold() const {
    requireLive(sheet_);
    return readFont(*sheet_, area_, start_).bold;
}

void CellFont::setBold(bool bold) {
    apply([&](RunFont& f) { f.bold = bold; });
}

bool CellFont::Italic() const {
    requireLive(sheet_);
    return readFont(*sheet_, area_, start_).italic;
}

void CellFont::setItalic(bool italic) {
    apply([&](RunFont& f) { f.italic = italic; });
}

long CellFont::Color() const {
    requireLive(sheet_);
    // A font without a colour of its own reads as 0.
    return readFont(*sheet_, area_, start_).color.value_or(0);
}

void CellFont::setColor(long color) {
    if (color < 0 || color > 0xFFFFFF)
        fail("Unable to set the Color property of the Font class.");
    apply([&](RunFont& f) { f.color = color; });
}

std::string CellFont::FontStyle() const {
    requireLive(sheet_);
    const RunFont f = readFont(*sheet_, area_, start_);
    if (f.bold && f.italic)
        return "Bold Italic";
    if (f.bold)
        return "Bold";
    return f.italic ? "Italic" : "Regular";
}

// Sets both properties at once, regardless of letter case, so "Bold" also removes italics. The
// text is checked before apply, and an unknown style changes no cell.
void CellFont::setFontStyle(const std::string& style) {
    const std::string key = lower(style);
    bool bold = false;
    bool italic = false;
    if (key == "regular") {
    } else if (key == "bold") {
        bold = true;
    } else if (key == "italic") {
        italic = true;
    } else if (key == "bold italic") {
        bold = italic = true;
    } else {
        fail("Unable to set the FontStyle property of the Font class.");
    }
    apply([&](RunFont& f) {
        f.bold = bold;
        f.italic = italic;
    });
}

bool CellFont::Subscript() const {
    requireLive(sheet_);
    return readFont(*sheet_, area_, start_).subscript;
}

void CellFont::setSubscript(bool on) {
    // Subscript and superscript exclude each other. Switching one on clears the other, while
    // switching one off leaves the other alone.
    apply([&](RunFont& f) {
        f.subscript = on;
        if (on)
            f.superscript = false;
    });
}

bool CellFont::Superscript() const {
    requireLive(sheet_);
    return readFont(*sheet_, area_, start_).superscript;
}

void CellFont::setSuperscript(bool on) {
    apply([&](RunFont& f) {
        f.superscript = on;
        if (on)
            f.subscript = false;
    });
}

CellFont CharacterRun::Font() const {
    return font_;
}

// ---------------------------------------------------------------- borders

CellBorder::CellBorder(std::shared_ptr<SpreadsheetApp> app,
                       std::shared_ptr<WorkbookSheetData> sheet, CellArea area, BorderEdge edge)
    : app_(std::move(app)), sheet_(std::move(sheet)), area_(area), edge_(edge) {}

// Turns an edge of the range into edges of single cells. Outer edges touch only the cells along
// that side, diagonals every cell. The range is checked first because each visited cell is created
// if it is missing.
template <typename Change> void CellBorder::apply(Change change) const {
    requireLive(sheet_);
    requireCellCall(area_);
    const CellArea& a = area_;
    auto each = [&](int r1, int c1, int r2, int c2, EdgeSlot slot) {
        // Each call gets a new changer, because a remembered result holds for one slot only;
        // reusing it for another slot would write the line to the wrong side of the cell.
        auto edge = formatChanger(*sheet_, [&](CellFormat& f) { change(f.edges[slot]); });
        for (int r = r1; r <= r2; ++r)
            for (int c = c1; c <= c2; ++c)
                edge(sheet_->at(r, c));
    };
    switch (edge_) {
    case BorderEdge::DiagonalDown:
        each(a.firstRow, a.firstColumn, a.lastRow, a.lastColumn, slotDiagonalDown);
        break;
    case BorderEdge::DiagonalUp:
        each(a.firstRow, a.firstColumn, a.lastRow, a.lastColumn, slotDiagonalUp);
        break;
    case BorderEdge::Left:
        each(a.firstRow, a.firstColumn, a.lastRow, a.firstColumn, slotLeft);
        break;
    case BorderEdge::Top:
        each(a.firstRow, a.firstColumn, a.firstRow, a.lastColumn, slotTop);
        break;
    case BorderEdge::Bottom:
        each(a.lastRow, a.firstColumn, a.lastRow, a.lastColumn, slotBottom);
        break;
    case BorderEdge::Right:
        each(a.firstRow, a.lastColumn, a.lastRow, a.lastColumn, slotRight);
        break;
    case BorderEdge::InsideVertical:
        // An inner line is stored on both cells that share it. For B2:D4 the right edges of
        // columns B and C and the left edges of C and D are set, so either neighbour gives the
        // same answer. A range one column wide has no inner line and is left unchanged.
        if (a.lastColumn > a.firstColumn) {
            each(a.firstRow, a.firstColumn, a.lastRow, a.lastColumn - 1, slotRight);
            each(a.firstRow, a.firstColumn + 1, a.lastRow, a.lastColumn, slotLeft);
        }
        break;
    case BorderEdge::InsideHorizontal:
        if (a.lastRow > a.firstRow) {
            each(a.firstRow, a.firstColumn, a.lastRow - 1, a.lastColumn, slotBottom);
            each(a.firstRow + 1, a.firstColumn, a.lastRow, a.lastColumn, slotTop);
        }
        break;
    default:
        fail("Unable to get the Borders property of the Range class.");
    }
}

namespace {
// Reads one cell for the whole edge: the top-left cell, except that a bottom edge is read in the
// last row and a right edge in the last column. Inner edges are read from the right or bottom side
// of the top-left cell, one of the two places where apply stores them.
EdgeLine readEdge(const WorkbookSheetData& sheet, const CellArea& a, BorderEdge edge) {
    int row = a.firstRow;
    int column = a.firstColumn;
    EdgeSlot slot = slotLeft;
    switch (edge) {
    case BorderEdge::DiagonalDown:
        slot = slotDiagonalDown;
        break;
    case BorderEdge::DiagonalUp:
        slot = slotDiagonalUp;
        break;
    case BorderEdge::Left:
        slot = slotLeft;
        break;
    case BorderEdge::Top:
        slot = slotTop;
        break;
    case BorderEdge::Bottom:
        row = a.lastRow;
        slot = slotBottom;
        break;
    case BorderEdge::Right:
        column = a.lastColumn;
        slot = slotRight;
        break;
    case BorderEdge::InsideVertical:
        slot = slotRight;
        break;
    case BorderEdge::InsideHorizontal:
        slot = slotBottom;
        break;
    }
    return sheet.formatOf(cellOrEmpty(sheet, row, column)).edges[slot];
}

// An enum variable can hold a number cast from elsewhere that matches no listed style; such values
// end in false and the setter refuses them.
bool knownLineStyle(BorderLineStyle style) {
    switch (style) {
    case BorderLineStyle::None:
    case BorderLineStyle::Continuous:
    case BorderLineStyle::Dash:
    case BorderLineStyle::Dot:
    case BorderLineStyle::DashDot:
    case BorderLineStyle::DashDotDot:
    case BorderLineStyle::SlantDashDot:
    case BorderLineStyle::Double:
        return true;
    }
    return false;
}

bool knownWeight(BorderWeight weight) {
    switch (weight) {
    case BorderWeight::Hairline:
    case BorderWeight::Thin:
    case BorderWeight::Medium:
    case BorderWeight::Thick:
        return true;
    }
    return false;
}
} // namespace

BorderLineStyle CellBorder::LineStyle() const {
    requireLive(sheet_);
    return readEdge(*sheet_, area_, edge_).style;
}

void CellBorder::setLineStyle(BorderLineStyle style) {
    if (!knownLineStyle(style))
        fail("Unable to set the LineStyle property of the Border class.");
    apply([&](EdgeLine& e) {
        e.style = style;
        // Removing the line resets the whole edge, so an earlier weight or colour does not return
        // when a line is drawn again.
        if (style == BorderLineStyle::None)
            e = EdgeLine{};
    });
}

BorderWeight CellBorder::Weight() const {
    requireLive(sheet_);
    return readEdge(*sheet_, area_, edge_).weight;
}

void CellBorder::setWeight(BorderWeight weight) {
    if (!knownWeight(weight))
        fail("Unable to set the Weight property of the Border class.");
    apply([&](EdgeLine& e) {
        // A weight on an edge without a line draws a continuous one, as the sheet does.
        if (e.style == BorderLineStyle::None)
            e.style = BorderLineStyle::Continuous;
        e.weight = weight;
    });
}

int CellBorder::ColorIndex() const {
    requireLive(sheet_);
    return readEdge(*sheet_, area_, edge_).colorIndex;
}

void CellBorder::setColorIndex(int index) {
    // Accepts the automatic colour or a palette index from 1 to 56. As with a weight, giving a
    // colour to an edge without a line draws a continuous one.
    if (index != ColorIndexAutomatic && (index < 1 || index > 56))
        fail("Unable to set the ColorIndex property of the Border class.");
    apply([&](EdgeLine& e) {
        if (e.style == BorderLineStyle::None)
            e.style = BorderLineStyle::Continuous;
        e.colorIndex = index;
    });
}

// ---------------------------------------------------------------- ranges

CellRange::CellRange(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet,
                     CellArea area)
    : app_(std::move(app)), sheet_(std::move(sheet)), area_(area) {}

// Visits the area row by row, creating missing cells, and passes the position inside the range
// counted from 1: for a range starting at C5, cell D5 arrives as (1, 2). All checks come before
// the first change, so a refused range stays as it was.
template <typename Change> void CellRange::eachCell(Change change) const {
    requireLive(sheet_);
    requireCellCall(area_);
    for (int r = area_.firstRow; r <= area_.lastRow; ++r)
        for (int c = area_.firstColumn; c <= area_.lastColumn; ++c)
            change(sheet_->at(r, c), r - area_.firstRow + 1, c - area_.firstColumn + 1);
}

std::string CellRange::Address() const {
    // Builds absolute addresses: a single cell gives "$B$2", a larger area "$B$2:$D$4".
    auto cell = [](int r, int c) { return "$" + columnLetters(c) + "$" + std::to_string(r); };
    std::string first = cell(area_.firstRow, area_.firstColumn);
    if (area_.firstRow == area_.lastRow && area_.firstColumn == area_.lastColumn)
        return first;
    return first + ":" + cell(area_.lastRow, area_.lastColumn);
}

Worksheet CellRange::Parent() const {
    requireLive(sheet_);
    return Worksheet(app_, sheet_);
}

CellValue CellRange::Value() const {
    requireLive(sheet_);
    return cellOrEmpty(*sheet_, area_.firstRow, area_.firstColumn).value;
}

// Writes the same value to every cell of the range, while Value reads only the first.
void CellRange::setValue(const CellInput& value) {
    eachCell([&](CellData& cell, int, int) { setCellValue(*sheet_, cell, value.value()); });
}

// Item (r, c) of the array goes to the same place in the range. Cells beyond the array get the
// text "#N/A", and surplus items are ignored. A 2 by 2 array written to 3 rows and 2 columns fills
// the third row with "#N/A".
void CellRange::setValue(const CellArray& values) {
    static const CellValue notAvailable = std::string("#N/A");
    eachCell([&](CellData& cell, int r, int c) {
        if (r <= values.rows() && c <= values.columns())
            setCellValue(*sheet_, cell, values(r, c).value());
        else
            setCellValue(*sheet_, cell, notAvailable);
    });
}

std::string CellRange::Text() const {
    requireLive(sheet_);
    const CellData& cell = cellOrEmpty(*sheet_, area_.firstRow, area_.firstColumn);
    return displayText(cell.value, sheet_->formatOf(cell).numberFormat);
}

// Keeps the top-left cell and counts the new size from it, whatever the old size was: resizing
// B2:F9 to 2 rows and 3 columns gives B2:D3. The sheet itself does not change.
CellRange CellRange::Resize(int rows, int columns) const {
    requireLive(sheet_);
    if (rows < 1 || columns < 1)
        fail("A range needs at least one row and one column.");
    CellArea area{area_.firstRow, area_.firstColumn, area_.firstRow + rows - 1,
                  area_.firstColumn + columns - 1};
    if (area.lastRow > sheetRowLimit || area.lastColumn > sheetColumnLimit)
        fail("The range reaches past the end of the sheet.");
    return CellRange(app_, sheet_, area);
}

CellFont CellRange::Font() const {
    requireLive(sheet_);
    // Start 0 tells CellFont to work on whole cells; Characters always passes 1 or more.
    return CellFont(app_, sheet_, area_, 0, 0);
}

CharacterRun CellRange::Characters(int start, int length) const {
    requireLive(sheet_);
    if (start < 1 || length < 0)
        fail("Unable to get the Characters property of the Range class.");
    return CharacterRun(CellFont(app_, sheet_, area_, start, length));
}

CellAlignment CellRange::HorizontalAlignment() const {
    requireLive(sheet_);
    return sheet_->formatOf(cellOrEmpty(*sheet_, area_.firstRow, area_.firstColumn)).alignment;
}

void CellRange::setHorizontalAlignment(CellAlignment alignment) {
    // Refuses numbers cast to the enum that name no listed alignment, before any cell is touched.
    switch (alignment) {
    case CellAlignment::General:
    case CellAlignment::Left:
    case CellAlignment::Center:
    case CellAlignment::Right:
        break;
    default:
        fail("Unable to set the HorizontalAlignment property of the Range class.");
    }
    auto align = formatChanger(*sheet_, [&](CellFormat& f) { f.alignment = alignment; });
    eachCell([&](CellData& cell, int, int) { align(cell); });
}

CellVerticalAlignment CellRange::VerticalAlignment() const {
    requireLive(sheet_);
    return sheet_->formatOf(cellOrEmpty(*sheet_, area_.firstRow, area_.firstColumn))
        .verticalAlignment;
}

void CellRange::setVerticalAlignment(CellVerticalAlignment alignment) {
    switch (alignment) {
    case CellVerticalAlignment::Top:
    case CellVerticalAlignment::Center:
    case CellVerticalAlignment::Bottom:
        break;
    default:
        fail("Unable to set the VerticalAlignment property of the Range class.");
    }
    auto align = formatChanger(*sheet_, [&](CellFormat& f) { f.verticalAlignment = alignment; });
    eachCell([&](CellData& cell, int, int) { align(cell); });
}

bool CellRange::WrapText() const {
    requireLive(sheet_);
    return sheet_->formatOf(cellOrEmpty(*sheet_, area_.firstRow, area_.firstColumn)).wrapText;
}

void CellRange::setWrapText(bool wrap) {
    auto wrapped = formatChanger(*sheet_, [&](CellFormat& f) { f.wrapText = wrap; });
    eachCell([&](CellData& cell, int, int) { wrapped(cell); });
}

namespace {
// Two areas overlap when each begins no later than the other ends, in rows and in columns alike.
// Ends are inclusive, so sharing a single cell counts.
bool overlap(const CellArea& a, const CellArea& b) {
    return a.firstRow <= b.lastRow && b.firstRow <= a.lastRow && a.firstColumn <= b.lastColumn &&
           b.firstColumn <= a.lastColumn;
}

std::optional<CellArea> mergedAreaAt(const WorkbookSheetData& sheet, int row, int column) {
    const auto areas = sheet.mergesOverlapping(CellArea{row, column, row, column});
    if (areas.empty())
        return std::nullopt;
    // One area is enough, since setMergeCells removes every overlapping merge before it adds a new
    // one.
    return areas.front();
}
} // namespace

std::vector<CellArea> WorkbookSheetData::mergesOverlapping(const CellArea& area) const {
    std::vector<CellArea> found;
    // Merges are ordered by their top-left cell, so only a band of start rows needs looking at. No
    // merge is taller than tallestMerge, so one reaching row 10 with a tallest of 3 starts at row
    // 8 or later, and one starting below the area cannot touch it. Columns are left to overlap().
    const auto first = merges.lower_bound({area.firstRow - tallestMerge + 1, 0});
    const auto last = merges.upper_bound({area.lastRow, sheetColumnLimit});
    for (auto at = first; at != last; ++at)
        if (overlap(at->second, area))
            found.push_back(at->second);
    return found;
}

bool CellRange::MergeCells() const {
    requireLive(sheet_);
    return mergedAreaAt(*sheet_, area_.firstRow, area_.firstColumn).has_value();
}

void CellRange::setMergeCells(bool merge) {
    requireLive(sheet_);
    requireCellCall(area_);
    auto& merges = sheet_->merges;
    // Merges touching the range are dissolved whether merging or unmerging, even if they reach
    // outside it. This keeps merges from overlapping. The loop runs over a returned copy, so
    // erasing from the map does not disturb it.
    for (const CellArea& area : sheet_->mergesOverlapping(area_))
        merges.erase({area.firstRow, area.firstColumn});
    const bool single = area_.firstRow == area_.lastRow && area_.firstColumn == area_.lastColumn;
    if (!merge || single)
        return;
    // Only the top-left cell keeps its value and runs. The others are emptied but retain their
    // formats, so borders along the merged area survive.
    eachCell([&](CellData& cell, int r, int c) {
        if (r > 1 || c > 1) {
            cell.value = std::monostate{};
            cell.runs.clear();
        }
    });
    merges.emplace(std::make_pair(area_.firstRow, area_.firstColumn), area_);
    // The height only grows here and does not shrink when a merge is removed. Too large a value
    // merely widens the search in mergesOverlapping; too small a value would make it miss merges.
    sheet_->tallestMerge = std::max(sheet_->tallestMerge, area_.lastRow - area_.firstRow + 1);
}

CellRange CellRange::MergeArea() const {
    requireLive(sheet_);
    const std::optional<CellArea> area = mergedAreaAt(*sheet_, area_.firstRow, area_.firstColumn);
    // Outside a merge the answer is the first cell alone, even when this range has more cells.
    return CellRange(
        app_, sheet_,
        area ? *area
             : CellArea{area_.firstRow, area_.firstColumn, area_.firstRow, area_.firstColumn});
}

std::string CellRange::NumberFormat() const {
    requireLive(sheet_);
    return sheet_->formatOf(cellOrEmpty(*sheet_, area_.firstRow, area_.firstColumn))
        .numberFormat;
}

void CellRange::setNumberFormat(const std::string& format) {
    if (format.empty() || format.size() > 255 || !isValidUtf8(format))
        fail("Unable to set the NumberFormat property of the Range class.");
    // Any spelling of "general" is stored as "General", because setCellValue compares with exactly
    // that text when it decides whether a date needs a format.
    const std::string stored = lower(format) == "general" ? "General" : format;
    auto formatted = formatChanger(*sheet_, [&](CellFormat& f) { f.numberFormat = stored; });
    eachCell([&](CellData& cell, int, int) { formatted(cell); });
}

CellBorder CellRange::Borders(BorderEdge edge) const {
    requireLive(sheet_);
    return CellBorder(app_, sheet_, area_, edge);
}

double CellRange::RowHeight() const {
    requireLive(sheet_);
    return sheet_->rowHeight(area_.firstRow);
}

void CellRange::setRowHeight(double points) {
    requireLive(sheet_);
    if (!(points >= 0 && points <= maxRowHeight))
        fail("Unable to set the RowHeight property of the Range class.");
    // Whole rows are welcome here, since the cost is one entry for each row and no cells are
    // created; only the number of rows is limited.
    if (area_.lastRow - area_.firstRow + 1 > maxRowsPerHeightCall)
        fail("The range is too large for this call.");
    for (int r = area_.firstRow; r <= area_.lastRow; ++r)
        sheet_->rowHeights[r] = points;
}

double CellRange::ColumnWidth() const {
    requireLive(sheet_);
    return sheet_->columnWidth(area_.firstColumn);
}

void CellRange::setColumnWidth(double characters) {
    requireLive(sheet_);
    if (!(characters >= 0 && characters <= maxColumnWidth))
        fail("Unable to set the ColumnWidth property of the Range class.");
    for (int c = area_.firstColumn; c <= area_.lastColumn; ++c)
        sheet_->columnWidths[c] = characters;
}

double CellRange::Left() const {
    requireLive(sheet_);
    double left = 0;
    // Adds the width in points of every column to the left, so a range in column A starts at 0.
    for (int c = 1; c < area_.firstColumn; ++c)
        left += columnWidthPoints(sheet_->columnWidth(c));
    return left;
}

double CellRange::Top() const {
    requireLive(sheet_);
    const double standard = sheet_->standardHeight();
    // Starts as if all rows above had the standard height, then adds the difference for those with
    // their own. With a standard of 12.75 and row 2 set to 20, row 5 begins at 4 * 12.75 + 7.25 =
    // 58.25. The loop may stop early because rowHeights is ordered by row.
    double top = (area_.firstRow - 1) * standard;
    for (const auto& [row, height] : sheet_->rowHeights) {
        if (row >= area_.firstRow)
            break;
        top += height - standard;
    }
    return top;
}

void CellRange::Select() const {
    requireLive(sheet_);
    // Each sheet remembers its own selection, but it can be changed only while the sheet is active
    // in its workbook, so Activate has to come first.
    if (!sheet_->book || sheet_->book->active != sheet_)
        fail("Select method of Range class failed: the sheet is not active.");
    sheet_->selection = area_;
}

void CellRange::Show() const {
    requireLive(sheet_);
    if (!sheet_->book || sheet_->book->active != sheet_)
        fail("Show method of Range class failed: the sheet is not active.");
    // The saved file opens at the top of the sheet; nothing else to keep.
}

// ---------------------------------------------------------------- page set-up

namespace {
std::string withoutDollars(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != '$')
            out += c;
    return out;
}

std::optional<int> parseNumberText(std::string_view text) {
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}
} // namespace

void SheetPageSetup::setPrintTitleRows(const std::string& rows) {
    if (rows.empty()) {
        printTitleRows_.clear();
        titleRows_.reset();
        return;
    }
    // Takes "$1:$3", "1:3" or a single "2", which stands for 2:2. If the parts are not plain
    // numbers, the text is tried as an address, and "A1:B3" then gives rows 1 to 3. Whatever the
    // form, the stored text is normalised, here to "$1:$3".
    const std::string plain = withoutDollars(rows);
    const auto colon = plain.find(':');
    std::optional<int> first = parseNumberText(plain.substr(0, colon));
    std::optional<int> last =
        colon == std::string::npos ? first : parseNumberText(plain.substr(colon + 1));
    if (!first || !last) {
        if (auto area = parseAddress(rows)) {
            first = area->firstRow;
            last = area->lastRow;
        }
    }
    if (!first || !last || *first < 1 || *last < *first || *last > sheetRowLimit)
        fail("Unable to set the PrintTitleRows property of the PageSetup class.");
    titleRows_ = std::make_pair(*first, *last);
    printTitleRows_ = "$" + std::to_string(*first) + ":$" + std::to_string(*last);
}

void SheetPageSetup::setPrintTitleColumns(const std::string& columns) {
    if (columns.empty()) {
        printTitleColumns_.clear();
        titleColumns_.reset();
        return;
    }
    // A single column is doubled, so "$B" becomes "B:B", the form of a whole-column address. An
    // address that does not cover all rows, such as "A1:B3", is refused, unlike in
    // setPrintTitleRows. The pair and the text are set together so that they agree.
    std::string plain = withoutDollars(columns);
    if (plain.find(':') == std::string::npos)
        plain += ":" + plain;
    const auto area = parseAddress(plain);
    if (!area || area->firstRow != 1 || area->lastRow != sheetRowLimit)
        fail("Unable to set the PrintTitleColumns property of the PageSetup class.");
    titleColumns_ = std::make_pair(area->firstColumn, area->lastColumn);
    printTitleColumns_ =
        "$" + columnLetters(area->firstColumn) + ":$" + columnLetters(area->lastColumn);
}

void SheetPageSetup::setCenterFooter(const std::string& text) {
    // The file keeps the whole footer, its centre code "&C" included, in 255 characters.
    if (!isValidUtf8(text) || splitCharacters(text).size() + 2 > maxFooterCharacters)
        fail("A footer holds at most 255 characters, its centre code included.");
    centerFooter_ = text;
}

void SheetPageSetup::setZoom(std::optional<int> percent) {
    // No value is accepted and stored as such; only a given percentage has to lie between 10 and
    // 400.
    if (percent && (*percent < 10 || *percent > 400))
        fail("Unable to set the Zoom property of the PageSetup class.");
    zoom_ = percent;
}

void SheetPageSetup::setFitToPagesWide(std::optional<int> pages) {
    if (pages && (*pages < 1 || *pages > 32767))
        fail("Unable to set the FitToPagesWide property of the PageSetup class.");
    fitWide_ = pages;
}

void SheetPageSetup::setFitToPagesTall(std::optional<int> pages) {
    if (pages && (*pages < 1 || *pages > 32767))
        fail("Unable to set the FitToPagesTall property of the PageSetup class.");
    fitTall_ = pages;
}

// ---------------------------------------------------------------- page breaks, pictures

void HorizontalPageBreaks::Add(const CellRange& before) {
    requireLive(sheet_);
    if (before.sheet_ != sheet_)
        fail("The page break cell is on another sheet.");
    const int row = before.Row();
    if (row < 2)
        fail("Unable to add a page break above the first row.");
    // A break already present is accepted silently. The test comes before the limit, so repeating
    // a break on a full sheet does not fail.
    if (sheet_->rowBreaks.count(row))
        return;
    if (static_cast<int>(sheet_->rowBreaks.size()) >= maxPageBreaks)
        fail("A sheet holds at most 1023 manual page breaks.");
    sheet_->rowBreaks.insert(row);
}

int HorizontalPageBreaks::Count() const {
    requireLive(sheet_);
    return static_cast<int>(sheet_->rowBreaks.size());
}

int HorizontalPageBreaks::Item(int index) const {
    requireLive(sheet_);
    if (index < 1 || index > Count())
        raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
    // The breaks are kept in row order, so the index follows the position on the sheet and not the
    // order of adding. Reaching an item walks from the beginning.
    return *std::next(sheet_->rowBreaks.begin(), index - 1);
}

namespace {
// Reads from the highest byte down, since the least significant byte comes first: the bytes 0x36
// 0x01 give 0x0136 = 310. The caller must make sure that at + bytes stays inside the data.
std::uint32_t readLittle(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t value = 0;
    for (int i = bytes - 1; i >= 0; --i)
        value = (value << 8) | b[at + i];
    return value;
}

std::uint32_t readBig(const std::vector<unsigned char>& b, std::size_t at) {
    return (std::uint32_t(b[at]) << 24) | (std::uint32_t(b[at + 1]) << 16) |
           (std::uint32_t(b[at + 2]) << 8) | b[at + 3];
}

// Pixel size of a PNG or of an uncompressed 24-bit BMP; nothing for anything else.
std::optional<std::pair<int, int>> pictureSize(const std::vector<unsigned char>& b) {
    static const unsigned char png[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes cover the signature, the name of the first chunk and the two sizes at 16 and
    // 20, which are big-endian. The size check has to come first, because the comparisons and
    // readBig do no checking of their own.
    if (b.size() >= 24 && std::equal(std::begin(png), std::end(png), b.begin()) &&
        std::equal(b.begin() + 12, b.begin() + 16, "IHDR")) {
        const std::uint32_t w = readBig(b, 16);
        const std::uint32_t h = readBig(b, 20);
        if (w > 0 && h > 0 && w < 1u << 20 && h < 1u << 20)
            return std::make_pair(static_cast<int>(w), static_cast<int>(h));
        return std::nullopt;
    }
    // The 54 bytes are the file header of 14 and an information header of 40. Its fields are
    // little-endian: width at 18, height at 22, bits for each pixel at 28 and compression at 30.
    // An information header shorter than 40 bytes has another layout and is refused.
    if (b.size() >= 54 && b[0] == 'B' && b[1] == 'M' && readLittle(b, 14, 4) >= 40) {
        const auto w = static_cast<std::int32_t>(readLittle(b, 18, 4));
        const auto h = static_cast<std::int32_t>(readLittle(b, 22, 4));
        const auto bits = readLittle(b, 28, 2);
        const auto compression = readLittle(b, 30, 4);
        // A BMP height is negative when its rows run from top to bottom, so the size is the
        // absolute value. It is widened first, because the smallest 32-bit number has no positive
        // counterpart in 32 bits.
        const long long height = h < 0 ? -static_cast<long long>(h) : h;
        if (bits == 24 && compression == 0 && w > 0 && height > 0 && w < (1 << 20) &&
            height < (1 << 20))
            return std::make_pair(static_cast<int>(w), static_cast<int>(height));
    }
    return std::nullopt;
}
} // namespace

SheetPicture SheetPictures::Insert(const std::filesystem::path& file) {
    requireLive(sheet_);
    std::ifstream in(file, std::ios::binary);
    if (!in)
        fail("Unable to insert the picture: cannot read " + file.string() + ".");
    // In one read where the file tells its length: the plan of a layout of many anchors is a
    // picture of tens of megabytes.
    std::vector<unsigned char> bytes;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.seekg(0, std::ios::beg);
    if (length > 0 && in) {
        bytes.resize(static_cast<std::size_t>(length));
        in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(length));
        // Cut to what was actually read, in case the file turned out shorter than its announced
        // length.
        bytes.resize(static_cast<std::size_t>(in.gcount()));
    } else {
        // A source that cannot tell its length leaves the stream in a failed state, which has to
        // be cleared before it can be read to the end. An empty file also comes here and is then
        // refused, as it has no picture size.
        in.clear();
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    const auto size = pictureSize(bytes);
    if (!size)
        fail("Unable to insert the picture: " + file.string() +
             " is not a 24-bit BMP or PNG picture.");
    PictureData picture;
    picture.bytes = std::move(bytes);
    picture.fileName = file.filename().string();
    picture.pixelWidth = size->first;
    picture.pixelHeight = size->second;
    // On the active sheet the picture is placed at the top-left corner of the selection's first
    // cell, computed from the present column widths and row heights. Later changes of these do not
    // move it. On another sheet the position keeps its initial value.
    if (sheet_->book && sheet_->book->active == sheet_) {
        CellRange corner(app_, sheet_,
                         CellArea{sheet_->selection.firstRow, sheet_->selection.firstColumn,
                                  sheet_->selection.firstRow, sheet_->selection.firstColumn});
        picture.left = corner.Left();
        picture.top = corner.Top();
    }
    sheet_->pictures.push_back(std::move(picture));
    // The returned handle refers to the picture by its position in the list, which is the last one
    // after the insertion.
    return SheetPicture(app_, sheet_, sheet_->pictures.size() - 1);
}

int SheetPictures::Count() const {
    requireLive(sheet_);
    return static_cast<int>(sheet_->pictures.size());
}

SheetPicture SheetPictures::Item(int index) const {
    requireLive(sheet_);
    if (index < 1 || index > Count())
        raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
    return SheetPicture(app_, sheet_, static_cast<std::size_t>(index - 1));
}

double SheetPicture::Left() const {
    requireLive(sheet_);
    return sheet_->pictures.at(index_).left;
}

void SheetPicture::setLeft(double points) {
    requireLive(sheet_);
    if (!(points >= 0 && points < 1e7))
        fail("Unable to set the Left property of the Picture class.");
    sheet_->pictures.at(index_).left = points;
}

double SheetPicture::Top() const {
    requireLive(sheet_);
    return sheet_->pictures.at(index_).top;
}

void SheetPicture::setTop(double points) {
    requireLive(sheet_);
    if (!(points >= 0 && points < 1e8))
        fail("Unable to set the Top property of the Picture class.");
    sheet_->pictures.at(index_).top = points;
}

double SheetPicture::Width() const {
    requireLive(sheet_);
    // A pixel counts as 0.75 points, so a picture 100 pixels wide measures 75 points.
    return sheet_->pictures.at(index_).pixelWidth * 0.75;
}

double SheetPicture::Height() const {
    requireLive(sheet_);
    return sheet_->pictures.at(index_).pixelHeight * 0.75;
}

// ---------------------------------------------------------------- worksheets

Worksheet::Worksheet(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet)
    : app_(std::move(app)), sheet_(std::move(sheet)) {}

std::string Worksheet::Name() const {
    requireLive(sheet_);
    return sheet_->name;
}

void Worksheet::setName(const std::string& name) {
    requireLive(sheet_);
    const bool badCharacter = name.find_first_of("[]:*?/\\") != std::string::npos;
    // The UTF-8 test stands first so that splitCharacters sees valid text only. The limit of 31
    // counts characters, not bytes.
    const bool badLength =
        !isValidUtf8(name) || name.empty() || splitCharacters(name).size() > maxSheetNameCharacters;
    const bool badQuote = !name.empty() && (name.front() == '\'' || name.back() == '\'');
    if (badCharacter || badLength || badQuote)
        fail("A sheet name has 1 to 31 characters, none of []:*?/\\, and no apostrophe at "
             "either end.");
    // Names must differ by more than letter case, because Workbook::Sheets finds them without
    // regard to it. The sheet itself is skipped, so "data" can be renamed to "Data".
    for (const auto& other : sheet_->book->sheets)
        if (other != sheet_ && lower(other->name) == lower(name))
            fail("Another sheet of the workbook is named \"" + name + "\".");
    sheet_->name = name;
}

CellRange Worksheet::Range(const std::string& address) const {
    requireLive(sheet_);
    const auto area = parseAddress(address);
    if (!area)
        fail("Method 'Range' of object '_Worksheet' failed: \"" + address +
             "\" is not a cell address.");
    return CellRange(app_, sheet_, *area);
}

// Gives the smallest area that holds both ranges, in whichever order they come: D5 and B2 give
// B2:D5. Both must belong to this very sheet, as an area carries no sheet of its own.
CellRange Worksheet::Range(const CellRange& corner1, const CellRange& corner2) const {
    requireLive(sheet_);
    if (corner1.sheet_ != sheet_ || corner2.sheet_ != sheet_)
        fail("Method 'Range' of object '_Worksheet' failed: a corner is on another sheet.");
    const CellArea& a = corner1.area_;
    const CellArea& b = corner2.area_;
    return CellRange(
        app_, sheet_,
        CellArea{std::min(a.firstRow, b.firstRow), std::min(a.firstColumn, b.firstColumn),
                 std::max(a.lastRow, b.lastRow), std::max(a.lastColumn, b.lastColumn)});
}

CellRange Worksheet::Range(const std::string& corner1, const std::string& corner2) const {
    return Range(Range(corner1), Range(corner2));
}

CellRange Worksheet::Cells(int row, int column) const {
    requireLive(sheet_);
    if (row < 1 || row > sheetRowLimit || column < 1 || column > sheetColumnLimit)
        fail("Cells(" + std::to_string(row) + ", " + std::to_string(column) +
             ") lies outside the sheet.");
    return CellRange(app_, sheet_, CellArea{row, column, row, column});
}

CellRange Worksheet::Columns(const std::string& columns) const {
    requireLive(sheet_);
    std::string address = columns;
    // "C" becomes "C:C", so a single letter names a whole column; an address limited to some rows
    // is refused afterwards.
    if (address.find(':') == std::string::npos)
        address += ":" + address;
    const auto area = parseAddress(address);
    if (!area || area->firstRow != 1 || area->lastRow != sheetRowLimit)
        fail("\"" + columns + "\" does not name whole columns.");
    return CellRange(app_, sheet_, *area);
}

SheetPageSetup& Worksheet::PageSetup() const {
    requireLive(sheet_);
    return sheet_->pageSetup;
}

HorizontalPageBreaks Worksheet::HPageBreaks() const {
    requireLive(sheet_);
    return HorizontalPageBreaks(app_, sheet_);
}

SheetPictures Worksheet::Pictures() const {
    requireLive(sheet_);
    return SheetPictures(app_, sheet_);
}

void Worksheet::Activate() const {
    requireLive(sheet_);
    // The sheet becomes active in its own workbook first, and then that workbook becomes the
    // application's, so ActiveSheet leads back to this sheet.
    sheet_->book->active = sheet_;
    // Activating a sheet brings its workbook to the front as well.
    app_->activateBook(sheet_->book);
}

void Worksheet::Delete() const {
    requireLive(sheet_);
    auto& sheets = sheet_->book->sheets;
    if (sheets.size() < 2)
        fail("A workbook must keep at least one sheet.");
    auto it = std::find(sheets.begin(), sheets.end(), sheet_);
    const auto index = static_cast<std::size_t>(it - sheets.begin());
    sheets.erase(it);
    // If the active sheet goes, the one that moved into its place takes over, or the last one when
    // there is none. Deleting the third of three sheets activates index min(2, 1) = 1, the second
    // sheet. At least one sheet remains, so the index exists.
    if (sheet_->book->active == sheet_)
        sheet_->book->active = sheets[std::min(index, sheets.size() - 1)];
    // Set last, so that the checks above still see a live sheet. From here on every handle to it
    // that calls requireLive fails.
    sheet_->deleted = true;
}

double Worksheet::StandardHeight() const {
    requireLive(sheet_);
    return sheet_->standardHeight();
}
double Worksheet::StandardWidth() const {
    return standardColumnWidth;
}

// ---------------------------------------------------------------- workbooks

std::string Workbook::Name() const {
    return book_->name;
}

Worksheet Workbook::Sheets(const std::string& name) const {
    for (const auto& sheet : book_->sheets)
        if (lower(sheet->name) == lower(name))
            return Worksheet(app_, sheet);
    raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
}

Worksheet Workbook::Sheets(int index) const {
    if (index < 1 || index > SheetCount())
        raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
    return Worksheet(app_, book_->sheets[static_cast<std::size_t>(index - 1)]);
}

int Workbook::SheetCount() const {
    return static_cast<int>(book_->sheets.size());
}

Worksheet Workbook::ActiveSheet() const {
    return Worksheet(app_, book_->active);
}

// Takes the workbook off the application's list, so neither Save nor the application's destructor
// writes it. Its sheets are marked deleted, which makes handles to them fail. If it was active,
// the workbook last in the list takes over, or none.
void Workbook::Close() {
    std::erase(app_->books_, book_);
    for (const auto& sheet : book_->sheets)
        sheet->deleted = true;
    if (app_->active_ == book_)
        app_->active_ = app_->books_.empty() ? nullptr : app_->books_.back();
}

std::string Workbook::StandardFont() const {
    return book_->standardFontName;
}

// Reaches all cells whose font has no name of its own, including those written earlier, because
// names are resolved when read.
void Workbook::setStandardFont(const std::string& name) {
    if (name.empty() || name.size() > 31 || !isValidUtf8(name))
        fail("Unable to set the StandardFont property of the Workbook class.");
    book_->standardFontName = name;
}

double Workbook::StandardFontSize() const {
    return book_->standardFontSize;
}

void Workbook::setStandardFontSize(double points) {
    if (!(points >= 1 && points <= maxFontSize))
        fail("Unable to set the StandardFontSize property of the Workbook class.");
    book_->standardFontSize = points;
}

Workbook WorkbookCollection::Add() {
    auto book = std::make_shared<WorkbookBookData>();
    // The counter only goes up, so a number is not used again after its workbook closes: with
    // Book1 closed, the next one is Book2.
    book->name = "Book" + std::to_string(++app_->booksMade_);
    for (int i = 1; i <= 3; ++i) {
        auto sheet = std::make_shared<WorkbookSheetData>();
        sheet->name = "Sheet" + std::to_string(i);
        // The way back to the workbook is a plain pointer. The workbook owns its sheets, and a
        // shared pointer in both directions would keep the two alive forever.
        sheet->book = book.get();
        book->sheets.push_back(sheet);
    }
    book->active = book->sheets.front();
    app_->books_.push_back(book);
    app_->active_ = book;
    return Workbook(app_, book);
}

int WorkbookCollection::Count() const {
    return static_cast<int>(app_->books_.size());
}

Workbook WorkbookCollection::Item(int index) const {
    if (index < 1 || index > Count())
        raiseError(ErrorNumber::SubscriptOutOfRange, errorSource);
    return Workbook(app_, app_->books_[static_cast<std::size_t>(index - 1)]);
}

bool SpreadsheetWindow::DisplayGridlines() const {
    // Gridlines are kept by the sheet, so the setting follows whichever sheet is active at the
    // time of the call.
    return app_->ActiveSheet().sheet_->displayGridlines;
}

void SpreadsheetWindow::setDisplayGridlines(bool show) {
    app_->ActiveSheet().sheet_->displayGridlines = show;
}

// ---------------------------------------------------------------- application

std::shared_ptr<SpreadsheetApp> SpreadsheetApp::create() {
    // Everything that would make saving impossible from the outset is checked here, so a user
    // learns of it before filling a workbook and not when it is saved. The folder is created if it
    // does not exist.
    if (workbookServices().unavailable)
        throw Error(SpreadsheetCannotStart, "The spreadsheet cannot be started.", errorSource);
    std::filesystem::path folder;
    std::error_code error;
    try {
        folder = workbookFolder();
        std::filesystem::create_directories(folder, error);
    } catch (const Error& e) {
        throw Error(SpreadsheetCannotStart, e.description(), errorSource);
    }
    if (error || !std::filesystem::is_directory(folder))
        throw Error(SpreadsheetCannotStart,
                    "The spreadsheet cannot be started: no folder to save into at " +
                        folder.string() + ".",
                    errorSource);
    // The application has to be owned by a shared_ptr from the beginning, because Workbooks,
    // ActiveWorkbook and ActiveWindow call shared_from_this.
    return std::shared_ptr<SpreadsheetApp>(new SpreadsheetApp);
}

// Saves the workbooks that are still open; those taken by Save or closed are no longer in the
// list. Exceptions are handled for each workbook separately, so one failure does not keep the rest
// from being saved.
SpreadsheetApp::~SpreadsheetApp() {
    for (const auto& book : books_) {
        try {
            handOver(saveBook(*book, workbookFolder()), Visible);
        } catch (const BookNotSaved& e) {
            reportSaveProblem(notSavedMessage(e.failure));
        } catch (const std::exception& e) {
            reportSaveProblem("The workbook " + book->name + " could not be saved: " + e.what());
        }
    }
}

std::vector<WorkbookSaveFailure> SpreadsheetApp::Save(const std::function<void(double)>& waiting) {
    // The list is emptied at once, so the destructor does not save the same workbooks again; the
    // local copy keeps them alive meanwhile. This holds for failures too: a workbook that could
    // not be saved is reported to the caller and is no longer open.
    const std::vector<std::shared_ptr<WorkbookBookData>> books = std::exchange(books_, {});
    active_.reset();
    std::vector<WorkbookSaveFailure> failures;
    std::filesystem::path folder;
    try {
        folder = workbookFolder();
    } catch (const std::exception& e) {
        // Without a folder nothing can be written, so every workbook gets a failure with an empty
        // file path and the same cause.
        failures.assign(books.size(), WorkbookSaveFailure{{}, e.what()});
        return failures;
    }
    const auto tell = [&](double done) {
        if (!waiting)
            return;
        try {
            waiting(done);
        } catch (...) {
            // Whoever shows the save may fail; the save goes on.
        }
    };
    for (std::size_t i = 0; i < books.size(); ++i) {
        SaveProgress progress;
        std::optional<SavedBook> saved;
        std::optional<WorkbookSaveFailure> failed;
        std::mutex mutex;
        std::condition_variable ended;
        bool over = false;
        // The workbook is the saving thread's alone until it ends: this thread only waits.
        std::thread saving([&, book = books[i]] {
            try {
                saved = saveBook(*book, folder, &progress);
            } catch (const BookNotSaved& e) {
                failed = e.failure;
            } catch (const std::exception& e) {
                failed = WorkbookSaveFailure{{}, e.what()};
            }
            const std::lock_guard lock(mutex);
            over = true;
            ended.notify_one();
        });
        constexpr std::chrono::milliseconds answerEvery{25};
        for (;;) {
            {
                std::unique_lock lock(mutex);
                // The predicate covers a thread that finishes before the wait begins, and wake-ups
                // without cause. After 25 milliseconds without an end, progress is reported with
                // the mutex released.
                if (ended.wait_for(lock, answerEvery, [&] { return over; }))
                    break;
            }
            // Each workbook counts as an equal share, whatever its size. With the second of four
            // half done, the value is (1 + 0.5) / 4 = 0.375.
            tell((double(i) + progress.done()) / double(books.size()));
        }
        // After the join the results can be read without the mutex. Reports and the opener thus
        // run on the calling thread, in the order of the workbooks.
        saving.join();
        tell(double(i + 1) / double(books.size()));
        if (failed)
            failures.push_back(*failed);
        else
            handOver(*saved, Visible);
    }
    return failures;
}

WorkbookCollection SpreadsheetApp::Workbooks() {
    return WorkbookCollection(shared_from_this());
}

std::shared_ptr<WorkbookBookData> SpreadsheetApp::activeBook() const {
    return active_;
}

// Turns the plain pointer held by a sheet into the shared one from the list. A workbook not in the
// list leaves the active one unchanged.
void SpreadsheetApp::activateBook(const WorkbookBookData* book) {
    for (const auto& b : books_)
        if (b.get() == book)
            active_ = b;
}

Workbook SpreadsheetApp::ActiveWorkbook() {
    if (!active_)
        raiseError(ErrorNumber::ObjectVariableNotSet, errorSource);
    return Workbook(shared_from_this(), active_);
}

Worksheet SpreadsheetApp::ActiveSheet() {
    return ActiveWorkbook().ActiveSheet();
}

SpreadsheetWindow SpreadsheetApp::ActiveWindow() {
    // Called only for its error: without an active workbook there is no window to return.
    ActiveWorkbook();
    return SpreadsheetWindow(shared_from_this());
}

CellRange SpreadsheetApp::Selection() {
    Worksheet sheet = ActiveSheet();
    return CellRange(sheet.app_, sheet.sheet_, sheet.sheet_->selection);
}

Worksheet SpreadsheetApp::Sheets(const std::string& name) {
    return ActiveWorkbook().Sheets(name);
}

// ---------------------------------------------------------------- services

void setWorkbookServices(WorkbookServices value) {
    std::lock_guard lock(servicesMutex);
    services() = std::move(value);
}

// Returns a copy made under the lock, so a caller can use the callbacks at leisure while another
// thread replaces the services.
WorkbookServices workbookServices() {
    std::lock_guard lock(servicesMutex);
    return services();
}

// A folder set in the services takes precedence over the user's data folder. It is asked for
// afresh at each save, so a change after create() still takes effect.
std::filesystem::path workbookFolder() {
    WorkbookServices current = workbookServices();
    if (!current.folder.empty())
        return current.folder;
    return userDataFolder();
}

} // namespace platform
