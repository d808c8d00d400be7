#include "app/input/sketch/anchor_numbers.h"

#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"

#include <algorithm>
#include <cmath>

namespace kelvarin::input {

using Box = AnchorNumberPlaces::Box;

namespace {

// A number stands two pixels clear of its mark.
constexpr double numberGapPixels = 2;
// The grid: cells of two text heights, no more than this many along a side.
constexpr double mostCellsAlong = 256;
// An item spanning more cells than this is filed only in the cells it passes through.
constexpr std::size_t cellsFiledWhole = 4;

bool contains(const Box& b, double x, double z) {
    return x > b.left && x < b.right && z > b.bottom && z < b.top;
}

// Whether the segment from (x1, z1) to (x2, z2) passes through the box: its part within the
// box's x span, clipped, reaches the box's z span.
bool crosses(const Box& b, double x1, double z1, double x2, double z2) {
    if (contains(b, x1, z1) || contains(b, x2, z2))
        return true;
    double from = 0, to = 1;
    const auto clip = [&](double start, double delta, double low, double high) {
        if (delta == 0)
            return start > low && start < high;
        double t1 = (low - start) / delta, t2 = (high - start) / delta;
        if (t1 > t2)
            std::swap(t1, t2);
        from = std::max(from, t1);
        to = std::min(to, t2);
        return from < to;
    };
    return clip(x1, x2 - x1, b.left, b.right) && clip(z1, z2 - z1, b.bottom, b.top);
}

// Whether the outline of a circle passes through the box.
bool crossesCircle(const Box& b, double x, double z, double r) {
    const double nearX = std::clamp(x, b.left, b.right) - x;
    const double nearZ = std::clamp(z, b.bottom, b.top) - z;
    const double farX = std::max(std::fabs(b.left - x), std::fabs(b.right - x));
    const double farZ = std::max(std::fabs(b.bottom - z), std::fabs(b.top - z));
    return std::hypot(nearX, nearZ) < r && r < std::hypot(farX, farZ);
}

bool isNumber(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// The cells from `from` to `to` along one side of the grid, kept within its `count` cells; a
// place that is no number (an anchor a file holds at one) in the first.
std::pair<std::size_t, std::size_t> cellSpan(double from, double to, double origin, double cell,
                                             std::size_t count) {
    const auto at = [&](double v) {
        const double found = std::floor((v - origin) / cell);
        const double k = std::isnan(found) ? 0 : found;
        return static_cast<std::size_t>(std::clamp(k, 0.0, static_cast<double>(count - 1)));
    };
    return {at(from), at(to)};
}

} // namespace

AnchorNumberPlaces::AnchorNumberPlaces(platform::DrawingSurface& s, const AnchorStruct& anchors)
    : s_(s), anchors_(anchors) {
    const double x1 = s.ScaleLeft(), x2 = s.ScaleLeft() + s.ScaleWidth();
    const double z1 = s.ScaleTop(), z2 = s.ScaleTop() + s.ScaleHeight();
    picture_ = {std::min(x1, x2), std::min(z1, z2), std::max(x1, x2), std::max(z1, z2)};
    const double width = picture_.right - picture_.left;
    const double height = picture_.top - picture_.bottom;
    gap_ = numberGapPixels * pixelWidth(s);
    const double textHeight = measure("0", sketchFont(true)).second;
    cell_ = std::max(2 * textHeight, std::max(width, height) / mostCellsAlong);
    if (!std::isfinite(cell_) || cell_ <= 0 || !std::isfinite(width) || !std::isfinite(height))
        cell_ = std::max(1.0, std::max(width, height));
    const auto along = [&](double size) {
        const double n = std::ceil(size / cell_);
        return static_cast<std::size_t>(std::clamp(std::isfinite(n) ? n : 1, 1.0, mostCellsAlong));
    };
    columns_ = along(width);
    rows_ = along(height);
    for (std::int16_t k = 1; k <= anchors.NumAnchors; ++k)
        largestRadius_ = std::max(
            largestRadius_, double{geometry::detail::element(anchors.AnchorProps, k).Diameter / 2});
}

std::pair<double, double> AnchorNumberPlaces::measure(const std::string& text,
                                                      const platform::SurfaceFont& font) {
    const std::string key =
        font.Name + '\n' + std::to_string(font.Size) + (font.Bold ? "b" : "") + '\n' + text;
    if (const auto found = measured_.find(key); found != measured_.end())
        return found->second;
    const platform::SurfaceFont kept = s_.Font;
    s_.Font = font;
    const std::pair size{std::fabs(s_.TextWidth(text)), std::fabs(s_.TextHeight(text))};
    s_.Font = kept;
    measured_.emplace(key, size);
    return size;
}

Box AnchorNumberPlaces::cellBox(std::size_t column, std::size_t row) const {
    // A hair larger than the cell, so that an item along a cell's edge is filed on both sides.
    const double margin = cell_ / 100;
    const double left = picture_.left + static_cast<double>(column) * cell_;
    const double bottom = picture_.bottom + static_cast<double>(row) * cell_;
    return {left - margin, bottom - margin, left + cell_ + margin, bottom + cell_ + margin};
}

void AnchorNumberPlaces::file(const Entry& e, Box extent) {
    if (extent.right < picture_.left || extent.left > picture_.right ||
        extent.top < picture_.bottom || extent.bottom > picture_.top)
        return;
    const auto [c0, c1] = cellSpan(extent.left, extent.right, picture_.left, cell_, columns_);
    const auto [r0, r1] = cellSpan(extent.bottom, extent.top, picture_.bottom, cell_, rows_);
    const bool whole = (c1 - c0 + 1) * (r1 - r0 + 1) <= cellsFiledWhole;
    const std::size_t at = entries_.size();
    entries_.push_back(e);
    for (std::size_t c = c0; c <= c1; ++c)
        for (std::size_t r = r0; r <= r1; ++r) {
            const Box cell = cellBox(c, r);
            const bool passes = whole || e.kind == Kind::Text || e.kind == Kind::Mark ||
                                (e.kind == Kind::Circle ? crossesCircle(cell, e.a, e.b, e.c)
                                                        : crosses(cell, e.a, e.b, e.c, e.d));
            if (passes)
                cells_[r * columns_ + c].push_back(at);
        }
}

void AnchorNumberPlaces::fileText(const platform::DrawnItem& item) {
    const bool number = isNumber(item.text);
    if (number && item.color == numberBesideColour)
        drawnNumbers_.try_emplace(
            item.text, PlanPoint{static_cast<float>(item.x1), static_cast<float>(item.y1)});
    // A number of more than five figures is no anchor's.
    if (number && item.text.size() > 5)
        return;
    // A number is measured as the conflict colours print it, bold, wherever it stands now.
    const auto [w, h] = measure(item.text, number ? sketchFont(true) : item.font);
    // Upright text hangs below its corner; text turned a quarter runs up from it.
    const Box box = item.rotation == 0 ? Box{item.x1, item.y1 - h, item.x1 + w, item.y1}
                                       : Box{item.x1, item.y1, item.x1 + h, item.y1 + w};
    file({Kind::Text, box.left, box.bottom, box.right, box.top, number ? std::stol(item.text) : -1},
         box);
}

void AnchorNumberPlaces::fileItem(const platform::DrawnItem& item) {
    const auto segment = [&](Kind kind, double x1, double z1, double x2, double z2) {
        file({kind, x1, z1, x2, z2, -1},
             {std::min(x1, x2), std::min(z1, z2), std::max(x1, x2), std::max(z1, z2)});
    };
    switch (item.kind) {
    case platform::DrawnKind::Line:
        // The centre lines are drawn dash-dot-dot.
        segment(item.style == platform::DrawStyle::DashDotDot ? Kind::CentreLine : Kind::Segment,
                item.x1, item.y1, item.x2, item.y2);
        break;
    case platform::DrawnKind::Box:
    case platform::DrawnKind::FilledBox:
        segment(Kind::Segment, item.x1, item.y1, item.x2, item.y1);
        segment(Kind::Segment, item.x2, item.y1, item.x2, item.y2);
        segment(Kind::Segment, item.x2, item.y2, item.x1, item.y2);
        segment(Kind::Segment, item.x1, item.y2, item.x1, item.y1);
        break;
    case platform::DrawnKind::Circle:
        // The anchors' marks are the anchors' own; a larger circle is the member's.
        if (item.radius > 2 * largestRadius_)
            file({Kind::Circle, item.x1, item.y1, item.radius, 0, -1},
                 {item.x1 - item.radius, item.y1 - item.radius, item.x1 + item.radius,
                  item.y1 + item.radius});
        break;
    case platform::DrawnKind::Text:
        fileText(item);
        break;
    default:
        break;
    }
}

void AnchorNumberPlaces::fileNewItems() {
    const auto& items = s_.displayList();
    if (cells_.empty() || items.size() < filed_) {
        // First use, or the picture was cleared: filed anew, the marks first.
        entries_.clear();
        drawnNumbers_.clear();
        cells_.assign(columns_ * rows_, {});
        filed_ = 0;
        for (std::int16_t k = 1; k <= anchors_.NumAnchors; ++k) {
            const PlanPoint at = geometry::detail::element(anchors_.AnchorCoords, k);
            const double r = geometry::detail::element(anchors_.AnchorProps, k).Diameter / 2;
            const Box mark{at.X - r, at.Z - r, at.X + r, at.Z + r};
            file({Kind::Mark, mark.left, mark.bottom, mark.right, mark.top, k}, mark);
        }
    }
    for (; filed_ < items.size(); ++filed_)
        fileItem(items[filed_]);
}

bool AnchorNumberPlaces::blocks(const Entry& e, std::int16_t i, const Box& box, Keep keep,
                                bool spaced) const {
    const double pad = spaced && e.kind == Kind::Text ? gap_ : 0;
    const Box entryBox{e.a - pad, e.b - pad, e.c + pad, e.d + pad};
    switch (e.kind) {
    case Kind::Mark:
        return e.owner != i && box.overlaps(entryBox);
    case Kind::Text:
        // The numbers of the anchors after this one are those of an earlier drawing.
        if (e.owner >= 0 ? e.owner >= i : keep == Keep::MarksAndNumbers)
            return false;
        return box.overlaps(entryBox);
    case Kind::CentreLine:
        if (keep != Keep::Everything)
            return false;
        return crosses(box, e.a, e.b, e.c, e.d);
    case Kind::Segment:
        return keep != Keep::MarksAndNumbers && crosses(box, e.a, e.b, e.c, e.d);
    case Kind::Circle:
        return keep != Keep::MarksAndNumbers && crossesCircle(box, e.a, e.b, e.c);
    }
    return false;
}

bool AnchorNumberPlaces::fits(std::int16_t i, const Box& box, Keep keep, bool spaced) const {
    if (box.left < picture_.left || box.right > picture_.right || box.bottom < picture_.bottom ||
        box.top > picture_.top)
        return false;
    // The cells within a gap of the box: a text there may stand too near.
    const auto [c0, c1] =
        cellSpan(box.left - gap_, box.right + gap_, picture_.left, cell_, columns_);
    const auto [r0, r1] =
        cellSpan(box.bottom - gap_, box.top + gap_, picture_.bottom, cell_, rows_);
    for (std::size_t c = c0; c <= c1; ++c)
        for (std::size_t r = r0; r <= r1; ++r)
            for (const std::size_t at : cells_[r * columns_ + c])
                if (blocks(entries_[at], i, box, keep, spaced))
                    return false;
    return true;
}

PlanPoint AnchorNumberPlaces::beside(std::int16_t i, const PlanPoint& at, float r,
                                     const std::string& number) {
    fileNewItems();
    // The plan drawn over again (the conflict colours over the member's own drawing) keeps each
    // number where it stands, so that it is never shown twice.
    if (const auto kept = drawnNumbers_.find(number); kept != drawnNumbers_.end())
        return kept->second;
    const double gap = r + gap_;
    const auto [w, h] = measure(number, sketchFont(true));
    struct Try {
        double away;
        Keep keep;
        bool spaced; // two pixels clear of the texts, which it would touch else
    };
    const Try tries[] = {{0, Keep::Everything, true},
                         {0, Keep::Everything, false},
                         {0, Keep::AllButCentreLines, true},
                         {0, Keep::AllButCentreLines, false},
                         {h / 2, Keep::Everything, true},
                         {h / 2, Keep::Everything, false},
                         {h / 2, Keep::AllButCentreLines, true},
                         {h / 2, Keep::AllButCentreLines, false},
                         {0, Keep::MarksAndNumbers, true},
                         {h / 2, Keep::MarksAndNumbers, true},
                         {h, Keep::MarksAndNumbers, true},
                         {1.5 * h, Keep::MarksAndNumbers, true},
                         {2 * h, Keep::MarksAndNumbers, true}};
    for (const auto& [away, keep, spaced] : tries) {
        for (const auto& [right, up] : {std::pair{true, true}, std::pair{true, false},
                                        std::pair{false, true}, std::pair{false, false}}) {
            const double left = right ? at.X + gap + away : at.X - gap - away - w;
            const double bottom = up ? at.Z + gap + away : at.Z - gap - away - h;
            if (fits(i, {left, bottom, left + w, bottom + h}, keep, spaced))
                return {static_cast<float>(left), static_cast<float>(bottom + h)};
        }
    }
    return {static_cast<float>(at.X + gap), static_cast<float>(at.Z + gap + h)};
}

} // namespace kelvarin::input
