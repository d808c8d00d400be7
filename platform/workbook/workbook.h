#pragma once
// The spreadsheet that the anchor-forces export and the Excel report write into: an application
// with workbooks, worksheets and ranges kept in memory, answering the automation calls the
// writers make (values, fonts and character runs, alignment, number formats, borders, heights,
// widths, page set-up, page breaks, pictures) and reading back what a cell shows. When the last
// reference to the application is dropped, each workbook is saved as an .xlsx file in the
// per-user data folder and, if the application was visible, handed to the opener that the
// program installs (see workbook_open.h). Plain C++: the report writers and the engine's
// diagnostic sheets use it without Qt.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

// Error numbers the spreadsheet raises (platform::Error), as its automation interface reports
// them: the application cannot be started; a call that the sheet refuses.
inline constexpr long SpreadsheetCannotStart = 429;
inline constexpr long SpreadsheetCallFailed = 1004;

// The rows of a worksheet, as the .xlsx format has them; a cell below the last is refused.
inline constexpr int sheetRowLimit = 1048576;

// The spreadsheet's own constants, with their automation values.
enum class CellAlignment { General = 1, Left = -4131, Center = -4108, Right = -4152 };
enum class CellVerticalAlignment { Top = -4160, Center = -4108, Bottom = -4107 };
enum class BorderEdge {
    DiagonalDown = 5,
    DiagonalUp = 6,
    Left = 7,
    Top = 8,
    Bottom = 9,
    Right = 10,
    InsideVertical = 11,
    InsideHorizontal = 12
};
enum class BorderLineStyle {
    None = -4142,
    Continuous = 1,
    Dash = -4115,
    Dot = -4118,
    DashDot = 4,
    DashDotDot = 5,
    SlantDashDot = 13,
    Double = -4119
};
enum class BorderWeight { Hairline = 1, Thin = 2, Medium = -4138, Thick = 4 };
inline constexpr int ColorIndexAutomatic = -4105;
enum class PageOrientation { Portrait = 1, Landscape = 2 };

// A date, a time of day or both, as the spreadsheet's serial day number (days since
// 30 December 1899, the fraction the time of day). Shown in the default formats "m/d/yyyy",
// "h:mm:ss AM/PM" and "m/d/yyyy h:mm".
struct CellDateTime {
    enum class Kind { Date, Time, DateTime };
    double serial = 0;
    Kind kind = Kind::Date;

    static CellDateTime date(int year, int month, int day);
    static CellDateTime time(int hour, int minute, int second);
    static CellDateTime dateTime(int year, int month, int day, int hour, int minute, int second);
    static CellDateTime today();
    static CellDateTime timeOfDay();
};

// What a cell holds: nothing, text, a number, a boolean or a date/time.
using CellValue = std::variant<std::monostate, std::string, double, bool, CellDateTime>;

// A value handed to a cell. A text that is a plain decimal numeral ("12.", "-0.5", "1.25") is
// taken as that number, as if typed into the cell; any other text stays text. A 32-bit float is
// taken as its shortest decimal (5.3f gives 5.3). literalText() keeps a text as text always.
class CellInput {
public:
    CellInput() = default;
    CellInput(const char* text);
    CellInput(std::string text);
    CellInput(std::string_view text);
    CellInput(double number);
    CellInput(float number);
    template <typename T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) CellInput(T number)
        : value_(static_cast<double>(number)) {}
    CellInput(bool flag);
    CellInput(CellDateTime when);

    static CellInput literalText(std::string text);
    const CellValue& value() const { return value_; }

private:
    CellValue value_;
};

// A block of values written to a range in one call; rows and columns count from 1. An element
// left empty leaves its cell empty.
class CellArray {
public:
    CellArray(int rows, int columns);
    int rows() const { return rows_; }
    int columns() const { return columns_; }
    CellInput& operator()(int row, int column);
    const CellInput& operator()(int row, int column) const;

private:
    int rows_;
    int columns_;
    std::vector<CellInput> items_;
};

class SpreadsheetApp;
class Worksheet;
class CellRange;
struct WorkbookSheetData;
struct WorkbookBookData;

// A rectangle of cells, 1-based and inclusive.
struct CellArea {
    int firstRow = 1;
    int firstColumn = 1;
    int lastRow = 1;
    int lastColumn = 1;
    bool operator==(const CellArea&) const = default;
};

// How the sheet prints a text in Arial (or Liberation Sans, of the same widths) of the size
// given, regular weight: its width in points, and the lines a cell that wraps it takes at a
// width (in points, inside the cell's margins). Lines break after a space; a word longer than a
// line breaks where it runs over. A character outside the printable ASCII set counts as wide as
// a digit.
double textWidthPoints(std::string_view text, double fontSize);
int wrappedLineCount(std::string_view text, double width, double fontSize);

// The font of a range (every cell, every character run in it) or of a run of characters inside
// one cell. Reading gives the font of the first cell or character.
class CellFont {
public:
    std::string Name() const;
    void setName(const std::string& name);
    double Size() const;
    void setSize(double points);
    bool Bold() const;
    void setBold(bool bold);
    bool Italic() const;
    void setItalic(bool italic);
    // Colour as &HBBGGRR: red in the low byte.
    long Color() const;
    void setColor(long color);
    // "Regular", "Bold", "Italic" or "Bold Italic".
    std::string FontStyle() const;
    void setFontStyle(const std::string& style);
    bool Subscript() const;
    void setSubscript(bool on);
    bool Superscript() const;
    void setSuperscript(bool on);

private:
    friend class CellRange;
    friend class CharacterRun;
    CellFont(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet,
             CellArea area, int start, int length);
    template <typename Change> void apply(Change change) const;
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
    CellArea area_;
    int start_;  // 0: the whole range; else the first character of the run (1-based)
    int length_; // characters of the run
};

// Characters start .. start + length - 1 of one cell, counted in characters (not bytes).
class CharacterRun {
public:
    CellFont Font() const;

private:
    friend class CellRange;
    CharacterRun(CellFont font) : font_(std::move(font)) {}
    CellFont font_;
};

// One edge of the borders of a range.
class CellBorder {
public:
    BorderLineStyle LineStyle() const;
    void setLineStyle(BorderLineStyle style);
    BorderWeight Weight() const;
    void setWeight(BorderWeight weight);
    int ColorIndex() const;
    void setColorIndex(int index); // ColorIndexAutomatic or 1 to 56

private:
    friend class CellRange;
    CellBorder(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet,
               CellArea area, BorderEdge edge);
    template <typename Change> void apply(Change change) const;
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
    CellArea area_;
    BorderEdge edge_;
};

class CellRange {
public:
    const CellArea& Area() const { return area_; }
    int Row() const { return area_.firstRow; }
    int Column() const { return area_.firstColumn; }
    std::string Address() const; // "$A$1" or "$A$1:$I$5"
    Worksheet Parent() const;

    // The value of the first cell; setting a single value fills every cell of the range and
    // drops any character runs. An array fills the range from its top-left corner; cells beyond
    // the array show "#N/A", as the spreadsheet does.
    CellValue Value() const;
    void setValue(const CellInput& value);
    void setValue(const CellArray& values);
    // What the first cell shows under its number format.
    std::string Text() const;

    // rows by columns from the first cell; fewer than one row or column is refused.
    CellRange Resize(int rows, int columns) const;

    CellFont Font() const;
    CharacterRun Characters(int start, int length) const;
    CellAlignment HorizontalAlignment() const;
    void setHorizontalAlignment(CellAlignment alignment);
    // Where a row taller than its text holds it: at the bottom unless set.
    CellVerticalAlignment VerticalAlignment() const;
    void setVerticalAlignment(CellVerticalAlignment alignment);
    // Whether the cell breaks its text into lines within its width (that of its merged area)
    // instead of running on over its neighbours; the first cell's setting.
    bool WrapText() const;
    void setWrapText(bool wrap);
    // Whether the first cell belongs to a merged area. True merges the range into one cell: the
    // top-left cell keeps its value, the others are emptied, and merged areas the range overlaps
    // are undone first. False undoes every merged area the range overlaps.
    bool MergeCells() const;
    void setMergeCells(bool merge);
    // The merged area of the first cell, or the first cell alone.
    CellRange MergeArea() const;
    std::string NumberFormat() const;
    void setNumberFormat(const std::string& format);
    CellBorder Borders(BorderEdge edge) const;

    // Row height in points of the first row; setting changes every row of the range.
    double RowHeight() const;
    void setRowHeight(double points);
    // Column width in characters of the first column; setting changes every column.
    double ColumnWidth() const;
    void setColumnWidth(double characters);

    // Left and top edge in points from the sheet's top-left corner.
    double Left() const;
    double Top() const;

    void Select() const;
    void Show() const;

private:
    friend class Worksheet;
    friend class SpreadsheetApp;
    friend class HorizontalPageBreaks;
    friend class SheetPictures;
    CellRange(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet,
              CellArea area);
    template <typename Change> void eachCell(Change change) const;
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
    CellArea area_;
};

// The printed page of a sheet. Margins in points.
struct SheetPageSetup {
    bool PrintGridlines = false;
    double LeftMargin = 54;
    double RightMargin = 54;
    double TopMargin = 72;
    double BottomMargin = 72;
    double HeaderMargin = 36;
    double FooterMargin = 36;
    PageOrientation Orientation = PageOrientation::Portrait;
    bool Draft = false;

    // Rows repeated at the top of every page ("$1:$5"), "" for none.
    const std::string& PrintTitleRows() const { return printTitleRows_; }
    void setPrintTitleRows(const std::string& rows);
    const std::string& PrintTitleColumns() const { return printTitleColumns_; }
    void setPrintTitleColumns(const std::string& columns);
    // At most 255 characters, with the spreadsheet's codes ("&P", "&N", "&\"Arial,Bold\"").
    const std::string& CenterFooter() const { return centerFooter_; }
    void setCenterFooter(const std::string& text);
    // A fixed print scale of 10 to 400 percent, or none: then the fit-to-pages values rule.
    std::optional<int> Zoom() const { return zoom_; }
    void setZoom(std::optional<int> percent);
    // Pages wide and tall to fit to; none leaves that direction free.
    std::optional<int> FitToPagesWide() const { return fitWide_; }
    void setFitToPagesWide(std::optional<int> pages);
    std::optional<int> FitToPagesTall() const { return fitTall_; }
    void setFitToPagesTall(std::optional<int> pages);

    // The parsed title rows or columns (first, last), when set.
    std::optional<std::pair<int, int>> titleRows() const { return titleRows_; }
    std::optional<std::pair<int, int>> titleColumns() const { return titleColumns_; }

private:
    std::string printTitleRows_;
    std::string printTitleColumns_;
    std::optional<std::pair<int, int>> titleRows_;
    std::optional<std::pair<int, int>> titleColumns_;
    std::string centerFooter_;
    std::optional<int> zoom_ = 100;
    std::optional<int> fitWide_ = 1;
    std::optional<int> fitTall_ = 1;
};

// Manual page breaks above rows; at most 1023 on a sheet.
class HorizontalPageBreaks {
public:
    // A break above the first row of the cell (not above row 1).
    void Add(const CellRange& before);
    int Count() const;
    // Row above which break i (1-based, in row order) stands.
    int Item(int index) const;

private:
    friend class Worksheet;
    HorizontalPageBreaks(std::shared_ptr<SpreadsheetApp> app,
                         std::shared_ptr<WorkbookSheetData> sheet)
        : app_(std::move(app)), sheet_(std::move(sheet)) {}
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
};

// A picture on a sheet; position and size in points.
class SheetPicture {
public:
    double Left() const;
    void setLeft(double points);
    double Top() const;
    void setTop(double points);
    double Width() const;
    double Height() const;

private:
    friend class SheetPictures;
    SheetPicture(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet,
                 std::size_t index)
        : app_(std::move(app)), sheet_(std::move(sheet)), index_(index) {}
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
    std::size_t index_;
};

class SheetPictures {
public:
    // Reads a 24-bit BMP or a PNG file now and places it at the top-left corner of the selection
    // (when this sheet is active), else at A1.
    SheetPicture Insert(const std::filesystem::path& file);
    int Count() const;
    SheetPicture Item(int index) const;

private:
    friend class Worksheet;
    SheetPictures(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet)
        : app_(std::move(app)), sheet_(std::move(sheet)) {}
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
};

class Worksheet {
public:
    std::string Name() const;
    // At most 31 characters, none of []:*?/\, not empty, unique in its workbook.
    void setName(const std::string& name);

    // "B1", "$A$1", "A1:I500", "A:A", "B:I".
    CellRange Range(const std::string& address) const;
    CellRange Range(const CellRange& corner1, const CellRange& corner2) const;
    CellRange Range(const std::string& corner1, const std::string& corner2) const;
    CellRange Cells(int row, int column) const;
    // Whole columns: "A:A", "B:I", "C".
    CellRange Columns(const std::string& columns) const;

    SheetPageSetup& PageSetup() const;
    HorizontalPageBreaks HPageBreaks() const;
    SheetPictures Pictures() const;

    void Activate() const;
    // Refused for the last sheet of a workbook.
    void Delete() const;

    // Height in points of a row whose height was never set: that of the workbook's standard
    // font (12.75 for Arial 10, 11.25 for Arial 8). Writers multiply it.
    double StandardHeight() const;
    // Width in characters of a column whose width was never set.
    double StandardWidth() const;

private:
    friend class CellRange;
    friend class Workbook;
    friend class SpreadsheetApp;
    friend class SpreadsheetWindow;
    Worksheet(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookSheetData> sheet);
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookSheetData> sheet_;
};

class Workbook {
public:
    std::string Name() const;
    // By name (letter case ignored) or 1-based position; an unknown one is error 9.
    Worksheet Sheets(const std::string& name) const;
    Worksheet Sheets(int index) const;
    int SheetCount() const;
    Worksheet ActiveSheet() const;

    // The font of every cell not given a font name or size of its own (Arial 10 in a new
    // workbook), saved as the file's default font; the rows' standard height follows its size.
    std::string StandardFont() const;
    void setStandardFont(const std::string& name);
    double StandardFontSize() const;
    void setStandardFontSize(double points);

    // Closes the workbook without saving it: it is neither saved nor handed to the person, and
    // its sheets refuse every later call.
    void Close();

private:
    friend class SpreadsheetApp;
    friend class WorkbookCollection;
    Workbook(std::shared_ptr<SpreadsheetApp> app, std::shared_ptr<WorkbookBookData> book)
        : app_(std::move(app)), book_(std::move(book)) {}
    std::shared_ptr<SpreadsheetApp> app_;
    std::shared_ptr<WorkbookBookData> book_;
};

class WorkbookCollection {
public:
    // A new workbook with "Sheet1", "Sheet2" and "Sheet3", the first active; it becomes the
    // active workbook.
    Workbook Add();
    int Count() const;
    Workbook Item(int index) const;

private:
    friend class SpreadsheetApp;
    explicit WorkbookCollection(std::shared_ptr<SpreadsheetApp> app) : app_(std::move(app)) {}
    std::shared_ptr<SpreadsheetApp> app_;
};

// The window of the active workbook; its gridline switch belongs to the active sheet.
class SpreadsheetWindow {
public:
    bool DisplayGridlines() const;
    void setDisplayGridlines(bool show);

private:
    friend class SpreadsheetApp;
    explicit SpreadsheetWindow(std::shared_ptr<SpreadsheetApp> app) : app_(std::move(app)) {}
    std::shared_ptr<SpreadsheetApp> app_;
};

// A workbook that could not be saved: the file it was to be saved as, and why, in the system's
// words where it gave them ("No space left on device").
struct WorkbookSaveFailure {
    std::filesystem::path file;
    std::string cause;
};

class SpreadsheetApp : public std::enable_shared_from_this<SpreadsheetApp> {
public:
    // Starts the spreadsheet; throws platform::Error SpreadsheetCannotStart when it cannot (no
    // folder to save into, or made unavailable through setWorkbookServices).
    static std::shared_ptr<SpreadsheetApp> create();
    // Saves every workbook not saved yet and hands each to the opener when the application is
    // visible; a workbook that cannot be saved is told to the services' reportSaveFailure.
    ~SpreadsheetApp();

    // Saves every workbook now, each on a thread of its own while the calling thread calls
    // `waiting` every few hundredths of a second with the share of the saving done (0 to 1), so
    // that a program showing the save answers its events meanwhile; nothing may touch this
    // application from `waiting`. Then, on the calling thread, hands each workbook saved to the
    // opener when the application is visible and tells the services the parts left out. The
    // workbooks are closed after. Returns those that could not be saved.
    std::vector<WorkbookSaveFailure> Save(const std::function<void(double done)>& waiting = {});
    SpreadsheetApp(const SpreadsheetApp&) = delete;
    SpreadsheetApp& operator=(const SpreadsheetApp&) = delete;

    bool Visible = false;
    bool DisplayAlerts = true;

    WorkbookCollection Workbooks();
    Workbook ActiveWorkbook();
    Worksheet ActiveSheet();
    SpreadsheetWindow ActiveWindow();
    CellRange Selection();
    // The active workbook's sheet by name.
    Worksheet Sheets(const std::string& name);
    double InchesToPoints(double inches) const { return inches * 72.0; }

    // For the owner of the application's state only.
    std::vector<std::shared_ptr<WorkbookBookData>>& books() { return books_; }
    std::shared_ptr<WorkbookBookData> activeBook() const;
    void activateBook(const WorkbookBookData* book);

private:
    SpreadsheetApp() = default;
    std::vector<std::shared_ptr<WorkbookBookData>> books_;
    std::shared_ptr<WorkbookBookData> active_;
    int booksMade_ = 0;
    friend class WorkbookCollection;
    friend class Workbook;
};

// What the program (or a test) supplies around the spreadsheet.
struct WorkbookServices {
    // Opens a saved workbook for the person; none: the file is only saved.
    std::function<void(const std::filesystem::path&)> open;
    // Told when a workbook cannot be saved; none: the message goes to standard error.
    std::function<void(const std::string&)> reportSaveFailure;
    // Where workbooks are saved; empty: the program's per-user data folder.
    std::filesystem::path folder;
    // Makes SpreadsheetApp::create fail, as when no spreadsheet can be started.
    bool unavailable = false;
};
void setWorkbookServices(WorkbookServices services);
WorkbookServices workbookServices();

// The folder workbooks are saved to, as the services above choose it.
std::filesystem::path workbookFolder();

// Removes from the workbook folder what saves cut off (the program killed while it saved) left:
// their temporary files, and the empty file that an earlier version of the program made under a
// workbook's name before it wrote it. A save under way in another process holds its temporary
// file locked and keeps it. The program calls it as it starts.
void removeStaleWorkbookSaves();

} // namespace platform
