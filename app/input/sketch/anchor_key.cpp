#include "app/input/sketch/anchor_key.h"

#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>

namespace kelvarin::input {

using platform::DrawingSurface;

namespace {

constexpr const char* coordinateFormat = "###0.00";

void printAt(DrawingSurface& s, double x, double y, const std::string& text) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.Print(text);
}

double widthOf(const DrawingSurface& s, const std::string& text) {
    return std::fabs(s.TextWidth(text));
}

// The words of a text in lines no wider than the given width, one printed under the other from
// (0, y); returns the y under the last.
double printWrapped(DrawingSurface& s, double y, const std::string& text, double width) {
    const double h = std::fabs(s.TextHeight("0"));
    std::istringstream words(text);
    std::string word, line;
    while (words >> word) {
        const std::string longer = line.empty() ? word : line + " " + word;
        if (!line.empty() && widthOf(s, longer) > width) {
            printAt(s, 0, y, line);
            y += h;
            line = word;
        } else {
            line = longer;
        }
    }
    if (!line.empty()) {
        printAt(s, 0, y, line);
        y += h;
    }
    return y;
}

// The coordinates of every anchor: a title, then columns of "#", "X" and "Z", each right-aligned
// under its heading.
void drawCoordinates(DrawingSurface& s, const AnchorStruct& a) {
    const double width = s.clientSize().width();
    const double height = s.clientSize().height();
    const double h = std::fabs(s.TextHeight("0"));
    const double gap = widthOf(s, "00");
    s.Font.Bold = true;
    double top = printWrapped(s, 0, "Anchor coordinates from the member centre", width);
    s.Font.Bold = false;
    const std::int16_t n = a.NumAnchors;
    double numberWidth = widthOf(s, "#"), coordinateWidth = widthOf(s, "X");
    std::vector<std::array<std::string, 3>> rows;
    for (std::int16_t k = 1; k <= n; ++k) {
        const PlanPoint at = geometry::detail::element(a.AnchorCoords, k);
        rows.push_back({std::to_string(k), platform::formatNumber(at.X, coordinateFormat),
                        platform::formatNumber(at.Z, coordinateFormat)});
        numberWidth = std::max(numberWidth, widthOf(s, rows.back()[0]));
        coordinateWidth =
            std::max({coordinateWidth, widthOf(s, rows.back()[1]), widthOf(s, rows.back()[2])});
    }
    const double columnWidth = numberWidth + 2 * (gap + coordinateWidth);
    const auto columns = static_cast<std::size_t>(
        std::max(1.0, std::floor((width + 2 * gap) / (columnWidth + 2 * gap))));
    const auto perColumn =
        static_cast<std::size_t>(std::max(1.0, std::floor((height - top) / h) - 1));
    std::size_t shown = rows.size();
    if (shown > columns * perColumn)
        shown = columns * perColumn - 1; // the last line says how many more there are
    const auto rightAligned = [&](double right, double y, const std::string& text) {
        printAt(s, right - widthOf(s, text), y, text);
    };
    for (std::size_t column = 0; column * perColumn < std::max<std::size_t>(shown, 1); ++column) {
        const double left = static_cast<double>(column) * (columnWidth + 2 * gap);
        const double ends[] = {left + numberWidth, left + numberWidth + gap + coordinateWidth,
                               left + columnWidth};
        s.Font.Bold = true;
        for (std::size_t c = 0; c < 3; ++c)
            rightAligned(ends[c], top, c == 0 ? "#" : c == 1 ? "X" : "Z");
        s.Font.Bold = false;
        for (std::size_t r = 0; r < perColumn && column * perColumn + r < shown; ++r)
            for (std::size_t c = 0; c < 3; ++c)
                rightAligned(ends[c], top + h * static_cast<double>(r + 1),
                             rows[column * perColumn + r][c]);
    }
    if (shown < rows.size())
        printAt(s, 0, top + h * static_cast<double>(perColumn),
                "and " + std::to_string(rows.size() - shown) + " more on the Anchor Layout page");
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

void DrawAnchorKey(DrawingSurface& key, const ProjectData& project, const DrawingSurface& plan) {
    key.Cls();
    key.setScaleMode(platform::ScaleMode::Pixels);
    key.Font = sketchFont(false);
    key.ForeColor = inkBlack;
    const AnchorStruct& a = project.AnchorData;
    if (a.NumAnchors < 1)
        return;
    if (a.AnchorPattern == geometry::detail::userPattern)
        drawCoordinates(key, a);
    else if (!AnchorsWithoutNumber(plan, a).empty())
        drawNumbering(key, a);
}

} // namespace kelvarin::input
