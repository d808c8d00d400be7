// Writes a workbook of the model as an .xlsx file through libxlsxwriter.

#include "platform/text/text.h"
#include "platform/workbook/model.h"

#include "platform/errors/errors.h"

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <map>

namespace platform {

namespace {

constexpr const char* errorSource = "Workbook";
// Letter-size paper, the width the fit-to-one-page-wide scale is computed for, in points.
constexpr double pageWidthPortrait = 612;
constexpr double pageWidthLandscape = 792;
// The font the Greek letters of the "Symbol" font are written in: it has them all.
constexpr const char* greekFontName = "Arial";

[[noreturn]] void saveFailed(const std::string& why) {
    throw Error(SpreadsheetCallFailed, why, errorSource);
}

std::string lower(std::string_view text) {
    return platform::toLower(text);
}

std::string utf8(char32_t code) {
    std::string out;
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return out;
}

// The Greek letter that the "Symbol" font draws for a Latin letter ("f" phi, "Y" Psi, "T" Tau).
std::string symbolLetter(const std::string& character) {
    static const char32_t lowerCase[26] = {U'α', U'β', U'χ', U'δ', U'ε', U'φ', U'γ', U'η', U'ι',
                                           U'ϕ', U'κ', U'λ', U'μ', U'ν', U'ο', U'π', U'θ', U'ρ',
                                           U'σ', U'τ', U'υ', U'ϖ', U'ω', U'ξ', U'ψ', U'ζ'};
    static const char32_t upperCase[26] = {U'Α', U'Β', U'Χ', U'Δ', U'Ε', U'Φ', U'Γ', U'Η', U'Ι',
                                           U'ϑ', U'Κ', U'Λ', U'Μ', U'Ν', U'Ο', U'Π', U'Θ', U'Ρ',
                                           U'Σ', U'Τ', U'Υ', U'ς', U'Ω', U'Ξ', U'Ψ', U'Ζ'};
    if (character.size() == 1) {
        const char c = character.front();
        if (c >= 'a' && c <= 'z')
            return utf8(lowerCase[c - 'a']);
        if (c >= 'A' && c <= 'Z')
            return utf8(upperCase[c - 'A']);
    }
    return character;
}

bool isSymbolFont(const RunFont& font) {
    return lower(font.name) == "symbol";
}

// Excel's standard 56-colour palette, for border colour indexes, as 0xRRGGBB.
lxw_color_t paletteColor(int index) {
    static const lxw_color_t palette[56] = {
        0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF,
        0x800000, 0x008000, 0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080,
        0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF, 0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF,
        0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000, 0x008080, 0x0000FF,
        0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
        0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696,
        0x003366, 0x339966, 0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};
    return palette[index - 1];
}

// &HBBGGRR to 0xRRGGBB.
lxw_color_t rgbOf(long bgr) {
    const auto red = static_cast<lxw_color_t>(bgr & 0xFF);
    const auto green = static_cast<lxw_color_t>((bgr >> 8) & 0xFF);
    const auto blue = static_cast<lxw_color_t>((bgr >> 16) & 0xFF);
    return (red << 16) | (green << 8) | blue;
}

uint8_t borderStyle(const EdgeLine& edge) {
    const bool medium = edge.weight == BorderWeight::Medium;
    const bool thick = edge.weight == BorderWeight::Thick;
    switch (edge.style) {
    case BorderLineStyle::None:
        return LXW_BORDER_NONE;
    case BorderLineStyle::Continuous:
        if (edge.weight == BorderWeight::Hairline)
            return LXW_BORDER_HAIR;
        return thick ? LXW_BORDER_THICK : medium ? LXW_BORDER_MEDIUM : LXW_BORDER_THIN;
    case BorderLineStyle::Double:
        return LXW_BORDER_DOUBLE;
    case BorderLineStyle::Dash:
        return medium || thick ? LXW_BORDER_MEDIUM_DASHED : LXW_BORDER_DASHED;
    case BorderLineStyle::Dot:
        return LXW_BORDER_DOTTED;
    case BorderLineStyle::DashDot:
        return medium || thick ? LXW_BORDER_MEDIUM_DASH_DOT : LXW_BORDER_DASH_DOT;
    case BorderLineStyle::DashDotDot:
        return medium || thick ? LXW_BORDER_MEDIUM_DASH_DOT_DOT : LXW_BORDER_DASH_DOT_DOT;
    case BorderLineStyle::SlantDashDot:
        return LXW_BORDER_SLANT_DASH_DOT;
    }
    return LXW_BORDER_THIN;
}

void applyFont(lxw_format* format, const RunFont& font) {
    format_set_font_name(format, font.name.c_str());
    format_set_font_size(format, font.size);
    if (font.bold)
        format_set_bold(format);
    if (font.italic)
        format_set_italic(format);
    if (font.color)
        format_set_font_color(format, rgbOf(*font.color));
    if (font.subscript)
        format_set_font_script(format, LXW_FONT_SUBSCRIPT);
    else if (font.superscript)
        format_set_font_script(format, LXW_FONT_SUPERSCRIPT);
}

// Formats are immutable once made: equal ones are shared.
class FormatCache {
public:
    FormatCache(lxw_workbook* workbook, const WorkbookBookData& book)
        : workbook_(workbook), book_(book) {}

    lxw_format* cell(const CellFormat& f) {
        auto it = cells_.find(f);
        if (it != cells_.end())
            return it->second;
        lxw_format* format = make();
        applyFont(format, book_.resolved(f.font));
        if (f.numberFormat != "General")
            format_set_num_format(format, f.numberFormat.c_str());
        if (f.wrapText)
            format_set_text_wrap(format);
        switch (f.alignment) {
        case CellAlignment::Left:
            format_set_align(format, LXW_ALIGN_LEFT);
            break;
        case CellAlignment::Center:
            format_set_align(format, LXW_ALIGN_CENTER);
            break;
        case CellAlignment::Right:
            format_set_align(format, LXW_ALIGN_RIGHT);
            break;
        default:
            break;
        }
        if (f.verticalAlignment == CellVerticalAlignment::Top)
            format_set_align(format, LXW_ALIGN_VERTICAL_TOP);
        else if (f.verticalAlignment == CellVerticalAlignment::Center)
            format_set_align(format, LXW_ALIGN_VERTICAL_CENTER);
        setEdge(format, f.edges[slotLeft], format_set_left, format_set_left_color);
        setEdge(format, f.edges[slotTop], format_set_top, format_set_top_color);
        setEdge(format, f.edges[slotBottom], format_set_bottom, format_set_bottom_color);
        setEdge(format, f.edges[slotRight], format_set_right, format_set_right_color);
        const EdgeLine& down = f.edges[slotDiagonalDown];
        const EdgeLine& up = f.edges[slotDiagonalUp];
        const bool hasDown = down.style != BorderLineStyle::None;
        const bool hasUp = up.style != BorderLineStyle::None;
        if (hasDown || hasUp) {
            // The file keeps one line for both diagonals.
            const EdgeLine& line = hasDown ? down : up;
            format_set_diag_type(format, hasDown && hasUp ? LXW_DIAGONAL_BORDER_UP_DOWN
                                         : hasDown        ? LXW_DIAGONAL_BORDER_DOWN
                                                          : LXW_DIAGONAL_BORDER_UP);
            format_set_diag_border(format, borderStyle(line));
            if (line.colorIndex != ColorIndexAutomatic)
                format_set_diag_color(format, paletteColor(line.colorIndex));
        }
        cells_.emplace(f, format);
        return format;
    }

    lxw_format* font(const RunFont& f) {
        auto it = fonts_.find(f);
        if (it != fonts_.end())
            return it->second;
        lxw_format* format = make();
        applyFont(format, book_.resolved(f));
        fonts_.emplace(f, format);
        return format;
    }

private:
    lxw_format* make() {
        lxw_format* format = workbook_add_format(workbook_);
        if (!format)
            saveFailed("out of memory for cell formats");
        return format;
    }

    static void setEdge(lxw_format* format, const EdgeLine& edge,
                        void (*setStyle)(lxw_format*, uint8_t),
                        void (*setColor)(lxw_format*, lxw_color_t)) {
        if (edge.style == BorderLineStyle::None)
            return;
        setStyle(format, borderStyle(edge));
        if (edge.colorIndex != ColorIndexAutomatic)
            setColor(format, paletteColor(edge.colorIndex));
    }

    lxw_workbook* workbook_;
    const WorkbookBookData& book_;
    std::map<CellFormat, lxw_format*> cells_;
    std::map<RunFont, lxw_format*> fonts_;
};

// What could not be written is left out and listed; the rest of the workbook is still saved.
using Problems = std::vector<std::string>;

void check(Problems& problems, lxw_error error, const std::string& what) {
    if (error != LXW_NO_ERROR)
        problems.push_back(what + ": " + lxw_strerror(error));
}

// A cell's write, named by its address ("B12") where it fails.
void check(Problems& problems, lxw_error error, int row, int column) {
    if (error != LXW_NO_ERROR)
        check(problems, error, columnLetters(column) + std::to_string(row));
}

struct Fragment {
    std::string text;
    RunFont font;
};

// The text of a cell split where its font changes, the Symbol font's letters made Greek.
std::vector<Fragment> fragmentsOf(const std::string& text, const WorkbookSheetData& sheet,
                                  const CellData& cell) {
    const RunFont& own = sheet.formatOf(cell).font;
    // A cell in one font, not the Symbol font, is one fragment as it stands.
    if (cell.runs.empty() && !isSymbolFont(own))
        return {{text, own}};
    std::vector<Fragment> fragments;
    const auto characters = splitCharacters(text);
    for (std::size_t i = 0; i < characters.size(); ++i) {
        RunFont font = i < cell.runs.size() ? sheet.fonts[cell.runs[i]] : own;
        std::string character = characters[i];
        if (isSymbolFont(font)) {
            character = symbolLetter(character);
            font.name = greekFontName;
        }
        if (fragments.empty() || !(fragments.back().font == font))
            fragments.push_back({std::string(), font});
        fragments.back().text += character;
    }
    return fragments;
}

void writeCell(lxw_worksheet* ws, FormatCache& formats, const WorkbookSheetData& sheet, int row,
               int column, const CellData& cell, Problems& problems) {
    const auto r = static_cast<lxw_row_t>(row - 1);
    const auto c = static_cast<lxw_col_t>(column - 1);
    CellFormat format = sheet.formatOf(cell);
    if (isSymbolFont(format.font))
        format.font.name = greekFontName;
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
        if (text->empty()) {
            check(problems, worksheet_write_blank(ws, r, c, formats.cell(format)), row, column);
            return;
        }
        const auto fragments = fragmentsOf(*text, sheet, cell);
        format.font = fragments.front().font;
        if (fragments.size() == 1) {
            // A rich text needs two fragments or more; one run is a plain text in its font.
            check(problems,
                  worksheet_write_string(ws, r, c, fragments.front().text.c_str(),
                                         formats.cell(format)),
                  row, column);
            return;
        }
        std::vector<lxw_rich_string_tuple> tuples(fragments.size());
        std::vector<lxw_rich_string_tuple*> list;
        for (std::size_t i = 0; i < fragments.size(); ++i) {
            tuples[i].format = formats.font(fragments[i].font);
            tuples[i].string = const_cast<char*>(fragments[i].text.c_str());
            list.push_back(&tuples[i]);
        }
        list.push_back(nullptr);
        check(problems, worksheet_write_rich_string(ws, r, c, list.data(), formats.cell(format)),
              row, column);
    } else if (const auto* number = std::get_if<double>(&cell.value)) {
        check(problems, worksheet_write_number(ws, r, c, *number, formats.cell(format)), row, column);
    } else if (const auto* flag = std::get_if<bool>(&cell.value)) {
        // A number format is for numbers: some spreadsheet programs apply it to a Boolean and
        // show TRUE as 1.00, so the cell keeps its font, alignment and borders but not that.
        format.numberFormat = CellFormat{}.numberFormat;
        check(problems, worksheet_write_boolean(ws, r, c, *flag ? 1 : 0, formats.cell(format)),
              row, column);
    } else if (const auto* when = std::get_if<CellDateTime>(&cell.value)) {
        check(problems, worksheet_write_number(ws, r, c, when->serial, formats.cell(format)),
              row, column);
    } else if (!(sheet.formatOf(cell) == CellFormat{})) {
        check(problems, worksheet_write_blank(ws, r, c, formats.cell(format)), row, column);
    }
}

// Pixel layout as the file's readers place pictures: columns as columnWidthPoints, rows at
// 4/3 pixels a point.
int columnPixels(const WorkbookSheetData& sheet, int column) {
    return static_cast<int>(std::lround(columnWidthPoints(sheet.columnWidth(column)) / 0.75));
}

int rowPixels(const WorkbookSheetData& sheet, int row) {
    return static_cast<int>(sheet.rowHeight(row) * 4.0 / 3.0);
}

void insertPicture(lxw_worksheet* ws, const WorkbookSheetData& sheet, const PictureData& picture,
                   Problems& problems) {
    long left = std::lround(picture.left / 0.75);
    long top = std::lround(picture.top / 0.75);
    int column = 1;
    while (column < sheetColumnLimit && left >= columnPixels(sheet, column)) {
        left -= columnPixels(sheet, column);
        ++column;
    }
    int row = 1;
    while (row < sheetRowLimit && top >= rowPixels(sheet, row)) {
        top -= rowPixels(sheet, row);
        ++row;
    }
    lxw_image_options options{};
    options.x_offset = static_cast<int32_t>(left);
    options.y_offset = static_cast<int32_t>(top);
    options.x_scale = 1;
    options.y_scale = 1;
    options.description = const_cast<char*>(picture.fileName.c_str());
    check(problems,
          worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(row - 1),
                                            static_cast<lxw_col_t>(column - 1),
                                            picture.bytes.data(), picture.bytes.size(), &options),
          "picture " + picture.fileName);
}

// The print scale that fits the used columns on one page width, when manual page breaks rule
// out the fit-to-pages setting (it would override them).
uint16_t scaleForOnePageWide(const WorkbookSheetData& sheet) {
    int lastColumn = 1;
    sheet.forEachCell([&](int, int column, const CellData& cell) {
        const bool shows = !std::holds_alternative<std::monostate>(cell.value) ||
                           sheet.formatOf(cell).edges != CellFormat{}.edges;
        if (shows)
            lastColumn = std::max(lastColumn, column);
    });
    double used = 0;
    for (int c = 1; c <= lastColumn; ++c)
        used += columnWidthPoints(sheet.columnWidth(c));
    const SheetPageSetup& page = sheet.pageSetup;
    const double paper =
        page.Orientation == PageOrientation::Landscape ? pageWidthLandscape : pageWidthPortrait;
    const double printable = paper - page.LeftMargin - page.RightMargin;
    if (used <= 0 || printable <= 0)
        return 100;
    const double scale = std::floor(100.0 * printable / used);
    return static_cast<uint16_t>(std::clamp(scale, 10.0, 100.0));
}

void writePageSetup(lxw_worksheet* ws, const WorkbookSheetData& sheet, Problems& problems) {
    const SheetPageSetup& page = sheet.pageSetup;
    if (auto rows = page.titleRows())
        check(problems,
              worksheet_repeat_rows(ws, static_cast<lxw_row_t>(rows->first - 1),
                                    static_cast<lxw_row_t>(rows->second - 1)),
              "title rows");
    if (auto columns = page.titleColumns())
        check(problems,
              worksheet_repeat_columns(ws, static_cast<lxw_col_t>(columns->first - 1),
                                       static_cast<lxw_col_t>(columns->second - 1)),
              "title columns");
    lxw_header_footer_options header{};
    header.margin = page.HeaderMargin / 72.0;
    check(problems, worksheet_set_header_opt(ws, "", &header), "header");
    lxw_header_footer_options footer{};
    footer.margin = page.FooterMargin / 72.0;
    const std::string footerText = page.CenterFooter().empty() ? "" : "&C" + page.CenterFooter();
    check(problems, worksheet_set_footer_opt(ws, footerText.c_str(), &footer), "footer");
    worksheet_set_margins(ws, page.LeftMargin / 72.0, page.RightMargin / 72.0,
                          page.TopMargin / 72.0, page.BottomMargin / 72.0);
    if (page.Orientation == PageOrientation::Landscape)
        worksheet_set_landscape(ws);
    else
        worksheet_set_portrait(ws);
    uint8_t gridlines = LXW_HIDE_ALL_GRIDLINES;
    if (sheet.displayGridlines && page.PrintGridlines)
        gridlines = LXW_SHOW_ALL_GRIDLINES;
    else if (sheet.displayGridlines)
        gridlines = LXW_SHOW_SCREEN_GRIDLINES;
    else if (page.PrintGridlines)
        gridlines = LXW_SHOW_PRINT_GRIDLINES;
    worksheet_gridlines(ws, gridlines);

    if (!sheet.rowBreaks.empty()) {
        std::vector<lxw_row_t> breaks;
        for (int row : sheet.rowBreaks)
            breaks.push_back(static_cast<lxw_row_t>(row - 1)); // the break follows this row
        breaks.push_back(0);
        check(problems, worksheet_set_h_pagebreaks(ws, breaks.data()), "page breaks");
    }
    if (page.Zoom()) {
        worksheet_set_print_scale(ws, static_cast<uint16_t>(*page.Zoom()));
    } else if (!sheet.rowBreaks.empty()) {
        // Manual breaks win over fitting to pages.
        worksheet_set_print_scale(ws, page.FitToPagesWide() ? scaleForOnePageWide(sheet) : 100);
    } else {
        worksheet_fit_to_pages(ws, static_cast<uint16_t>(page.FitToPagesWide().value_or(0)),
                               static_cast<uint16_t>(page.FitToPagesTall().value_or(0)));
    }
}

// The cells written so far of the workbook's, told to the save's progress now and then.
class CellCount {
public:
    CellCount(const WorkbookBookData& book, SaveProgress* progress) : progress_(progress) {
        for (const auto& sheet : book.sheets)
            cells_ += sheet->cellCount();
    }
    void operator++() {
        constexpr long long toldEvery = 4096;
        if (progress_ && ++written_ % toldEvery == 0)
            progress_->cellsWritten(written_, cells_);
    }

private:
    SaveProgress* progress_;
    long long cells_ = 0;
    long long written_ = 0;
};

void writeSheet(lxw_workbook* wb, FormatCache& formats, const WorkbookSheetData& sheet, bool active,
                Problems& problems, CellCount& written) {
    lxw_worksheet* ws = workbook_add_worksheet(wb, sheet.name.c_str());
    if (!ws)
        saveFailed("the sheet \"" + sheet.name + "\" cannot be written");
    worksheet_set_default_row(ws, sheet.standardHeight(), LXW_FALSE);
    for (const auto& [column, width] : sheet.columnWidths)
        check(problems,
              worksheet_set_column(ws, static_cast<lxw_col_t>(column - 1),
                                   static_cast<lxw_col_t>(column - 1), width, nullptr),
              "column width");
    for (const auto& [row, height] : sheet.rowHeights)
        check(problems, worksheet_set_row(ws, static_cast<lxw_row_t>(row - 1), height, nullptr),
              "row height");
    // A merged area first: the file marks it and leaves its cells blank, which the cells'
    // own writes then fill.
    for (const auto& [corner, area] : sheet.merges) {
        const CellData* first = sheet.find(area.firstRow, area.firstColumn);
        check(problems,
              worksheet_merge_range(ws, static_cast<lxw_row_t>(area.firstRow - 1),
                                    static_cast<lxw_col_t>(area.firstColumn - 1),
                                    static_cast<lxw_row_t>(area.lastRow - 1),
                                    static_cast<lxw_col_t>(area.lastColumn - 1), "",
                                    formats.cell(first ? sheet.formatOf(*first) : CellFormat{})),
              "merged cells");
    }
    sheet.forEachCell([&](int row, int column, const CellData& cell) {
        writeCell(ws, formats, sheet, row, column, cell, problems);
        ++written;
    });
    writePageSetup(ws, sheet, problems);
    for (const PictureData& picture : sheet.pictures)
        insertPicture(ws, sheet, picture, problems);
    const CellArea& s = sheet.selection;
    worksheet_set_selection(ws, static_cast<lxw_row_t>(s.firstRow - 1),
                            static_cast<lxw_col_t>(s.firstColumn - 1),
                            static_cast<lxw_row_t>(std::min(s.lastRow, sheetRowLimit) - 1),
                            static_cast<lxw_col_t>(std::min(s.lastColumn, sheetColumnLimit) - 1));
    if (active)
        worksheet_activate(ws);
}

} // namespace

std::vector<std::string> saveXlsx(const WorkbookBookData& book, const std::filesystem::path& path,
                                  SaveProgress* progress) {
    lxw_workbook* wb = workbook_new(path.c_str());
    if (!wb)
        saveFailed("out of memory for the workbook");
    Problems problems;
    CellCount written(book, progress);
    if (progress)
        progress->cellsWritten(0, 1);
    try {
        // The first format of a new file is its default: the font of every cell without one.
        if (wb->formats && STAILQ_FIRST(wb->formats)) {
            lxw_format* normal = STAILQ_FIRST(wb->formats);
            format_set_font_name(normal, book.standardFontName.c_str());
            format_set_font_size(normal, book.standardFontSize);
        }
        FormatCache formats(wb, book);
        for (const auto& sheet : book.sheets)
            writeSheet(wb, formats, *sheet, sheet == book.active, problems, written);
    } catch (...) {
        workbook_close(wb);
        throw;
    }
    if (progress)
        progress->assembling();
    // The file is written here; the system's words for a write it refused (a full disk) are
    // worth more to the person than the library's own.
    errno = 0;
    const lxw_error closed = workbook_close(wb);
    const int systemError = errno;
    if (closed != LXW_NO_ERROR)
        saveFailed(systemError != 0 ? std::strerror(systemError) : lxw_strerror(closed));
    return problems;
}

} // namespace platform
