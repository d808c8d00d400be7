#include "app/input/sketch/anchor_key.h"

#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>

namespace kelvarin::input {

using platform::DrawingSurface;

namespace {

constexpr const char* coordinateFormat = "###0.00";
constexpr const char* coordinatesTitle = "Anchor coordinates from the member centre";
constexpr const char* continuedTitle = "Anchor coordinates from the member centre, continued";

void printAt(DrawingSurface& s, double x, double y, const std::string& text) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(text);
}

double widthOf(const DrawingSurface& s, const std::string& text) {
    return std::fabs(s.TextWidth(text));
}

// The words of a text in lines no wider than the given width (a word wider than it on a line
// of its own).
std::vector<std::string> wrapped(const DrawingSurface& s, const std::string& text, double width) {
    std::istringstream words(text);
    std::string word, line;
    std::vector<std::string> lines;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && widthOf(s, longer) > width) {
            lines.push_back(line);
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty())
        lines.push_back(line);
    return lines;
}

// The text wrapped to the width, its lines printed one under the other from (0, y); returns the
// y under the last.
double printWrapped(DrawingSurface& s, double y, const std::string& text, double width) {
    const double h = std::fabs(s.TextHeight("0"));
    for (const std::string& line : wrapped(s, text, width)) {
        printAt(s, 0, y, line);
        y += h;
    }
    return y;
}

// The coordinates of a user layout's anchors as a key prints them: "#", X and Z of each anchor
// from anchor 1 on, each right-aligned under its heading, and the widths that hold them.
struct CoordinateTable {
    std::vector<std::array<std::string, 3>> rows;
    double numberWidth = 0, coordinateWidth = 0;
    double gap = 0; // between the columns of a table and, twice, between tables side by side
    double h = 0;   // a line

    CoordinateTable(const DrawingSurface& s, const AnchorStruct& a)
        : numberWidth(widthOf(s, "#")), coordinateWidth(widthOf(s, "X")), gap(widthOf(s, "00")),
          h(std::fabs(s.TextHeight("0"))) {
        for (std::int16_t k = 1; k <= a.NumAnchors; ++k) {
            const PlanPoint at = geometry::detail::element(a.AnchorCoords, k);
            rows.push_back({std::to_string(k), platform::formatNumber(at.X, coordinateFormat),
                            platform::formatNumber(at.Z, coordinateFormat)});
            numberWidth = std::max(numberWidth, widthOf(s, rows.back()[0]));
            coordinateWidth =
                std::max({coordinateWidth, widthOf(s, rows.back()[1]), widthOf(s, rows.back()[2])});
        }
    }

    double columnWidth() const { return numberWidth + 2 * (gap + coordinateWidth); }

    // How many tables stand side by side in the width (one at least).
    std::size_t columnsIn(double width) const {
        return static_cast<std::size_t>(
            std::max(1.0, std::floor((width + 2 * gap) / (columnWidth() + 2 * gap))));
    }

    // Rows `from` to `to` (0-based, `to` not included) from the top down, `perColumn` in each
    // table, the tables side by side from the left, each with its headings first.
    void print(DrawingSurface& s, std::size_t from, std::size_t to, std::size_t perColumn,
               double top) const {
        const auto rightAligned = [&](double right, double y, const std::string& text) {
            printAt(s, right - widthOf(s, text), y, text);
        };
        for (std::size_t column = 0; from + column * perColumn < to; ++column) {
            const double left = static_cast<double>(column) * (columnWidth() + 2 * gap);
            const double ends[] = {left + numberWidth, left + numberWidth + gap + coordinateWidth,
                                   left + columnWidth()};
            s.Font.Bold = true;
            for (std::size_t c = 0; c < 3; ++c)
                rightAligned(ends[c], top, c == 0 ? "#" : c == 1 ? "X" : "Z");
            s.Font.Bold = false;
            for (std::size_t r = 0; r < perColumn && from + column * perColumn + r < to; ++r)
                for (std::size_t c = 0; c < 3; ++c)
                    rightAligned(ends[c], top + h * static_cast<double>(r + 1),
                                 rows[from + column * perColumn + r][c]);
        }
    }
};

// A picture of the key drawn in pixels from its top-left corner, in the sketch's font and ink.
void readyForKey(DrawingSurface& s) {
    s.setScaleMode(platform::ScaleMode::Pixels);
    s.Font = sketchFont(false);
    s.ForeColor = inkBlack;
}

// What the key says of the anchors it has no room for.
std::string restNote(std::size_t count, KeyRest rest) {
    return "and " + std::to_string(count) +
           (rest == KeyRest::UnderElevation ? " more under the elevation"
                                            : " more on the Anchor Layout page");
}

// The coordinates of every anchor that the key holds: a title, then tables of "#", "X" and "Z";
// where it has no room for them all, those that fit and, under them, a note of where the rest
// are. Returns how many anchors it lists.
std::int16_t drawCoordinates(DrawingSurface& s, const AnchorStruct& a, KeyRest rest) {
    const double width = s.clientSize().width();
    const double height = s.clientSize().height();
    s.Font.Bold = true;
    const double top = printWrapped(s, 0, coordinatesTitle, width);
    s.Font.Bold = false;
    const CoordinateTable table(s, a);
    const double h = table.h;
    const std::size_t n = table.rows.size();
    const std::size_t columns = table.columnsIn(width);
    // The lines under the title; each table takes one for its headings.
    const auto lines = static_cast<std::size_t>(std::max(2.0, std::floor((height - top) / h)));
    std::size_t perColumn = lines - 1;
    std::size_t shown = std::min(n, columns * perColumn);
    std::size_t noteLines = 0;
    // The note takes the last lines, as many as it wraps to; a count of other figures may wrap
    // it otherwise, so it is measured again with the count it gives.
    for (int pass = 0; pass < 2 && shown < n; ++pass) {
        noteLines = wrapped(s, restNote(n - shown, rest), width).size();
        perColumn = lines > noteLines + 1 ? lines - 1 - noteLines : 1;
        shown = std::min(n, columns * perColumn);
    }
    table.print(s, 0, shown, perColumn, top);
    if (shown < n)
        printWrapped(s, top + h * static_cast<double>(perColumn + 1), restNote(n - shown, rest),
                     width);
    return static_cast<std::int16_t>(shown);
}

// How the anchors of a grid or a bolt circle are numbered, as the layout places them.
void drawNumbering(DrawingSurface& s, const AnchorStruct& a) {
    const double width = s.clientSize().width();
    s.Font.Bold = true;
    const double top = printWrapped(s, 0, "Anchor numbers", width);
    s.Font.Bold = false;
    const std::string rule =
        a.AnchorPattern == geometry::detail::circularPattern
            ? "Anchor 1 at " + captionNumber(a.BoltCircleStartAngle) +
                  " degrees from the X axis toward Z, the others anticlockwise in turn."
            : "Anchor 1 at the top left, the others left to right along each row, the rows "
              "from the top down.";
    printWrapped(s, top, rule + " The plan has no room for every number.", width);
}

} // namespace

std::vector<std::int16_t> AnchorsWithoutNumber(const DrawingSurface& plan,
                                               const AnchorStruct& anchors) {
    const std::int16_t n = std::max<std::int16_t>(anchors.NumAnchors, 0);
    std::vector<bool> numbered(static_cast<std::size_t>(n) + 1, false);
    for (const auto& item : plan.displayList()) {
        const bool number = item.kind == platform::DrawnKind::Text && !item.text.empty() &&
                            item.text.size() <= 5 &&
                            item.text.find_first_not_of("0123456789") == std::string::npos &&
                            (item.color == numberBesideColour || item.color == numberInsideColour);
        if (!number)
            continue;
        const long k = std::stol(item.text);
        if (k >= 1 && k <= n)
            numbered[static_cast<std::size_t>(k)] = true;
    }
    std::vector<std::int16_t> missing;
    for (std::int16_t i = 1; i <= n; ++i)
        if (!numbered[static_cast<std::size_t>(i)])
            missing.push_back(i);
    return missing;
}

std::int16_t DrawAnchorKey(DrawingSurface& key, const ProjectData& project,
                           const DrawingSurface& plan, KeyRest rest) {
    key.Cls();
    readyForKey(key);
    const AnchorStruct& a = project.AnchorData;
    if (a.NumAnchors < 1)
        return 0;
    if (a.AnchorPattern == geometry::detail::userPattern)
        return drawCoordinates(key, a, rest);
    if (!AnchorsWithoutNumber(plan, a).empty())
        drawNumbering(key, a);
    return 0;
}

std::unique_ptr<DrawingSurface> DrawAnchorKeyContinued(const ProjectData& project,
                                                       std::int16_t first, int width) {
    const AnchorStruct& a = project.AnchorData;
    if (a.AnchorPattern != geometry::detail::userPattern || first < 1 || first > a.NumAnchors ||
        width < 1)
        return nullptr;
    // Measured on a picture of the width, then drawn on one as high as the rows need.
    DrawingSurface measure(QSize(width, 1));
    readyForKey(measure);
    const CoordinateTable table(measure, a);
    measure.Font.Bold = true;
    const std::size_t titleLines = wrapped(measure, continuedTitle, width).size();
    const auto from = static_cast<std::size_t>(first - 1);
    const std::size_t left = table.rows.size() - from;
    const std::size_t columns = std::min(left, table.columnsIn(width));
    const std::size_t perColumn = (left + columns - 1) / columns;
    // Half a line above the title and below the last row.
    const double h = table.h;
    const double height = h * static_cast<double>(titleLines + perColumn + 2);
    auto more = std::make_unique<DrawingSurface>(QSize(width, static_cast<int>(std::ceil(height))));
    readyForKey(*more);
    more->Font.Bold = true;
    const double top = printWrapped(*more, h / 2, continuedTitle, width);
    more->Font.Bold = false;
    table.print(*more, from, table.rows.size(), perColumn, top);
    return more;
}

} // namespace kelvarin::input
