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
// A number is its own anchor's where every other mark stands farther from it by half as much again
// as its own, and by two pixels at least.
constexpr double clearlyNearer = 1.5;
// How many of the marks nearest an anchor's are tried first against each place for its number.
constexpr std::size_t nearestMarksFirst = 8;
// The margin a number keeps from a line, in gaps of two pixels: just under a pixel.
constexpr double lineClearance = 0.45;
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

// The box with a margin on its left and its right.
Box widened(const Box& b, double margin) {
    return {b.left - margin, b.bottom, b.right + margin, b.top};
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

// The distance from a point to a box, 0 within it.
double distanceTo(const Box& b, double x, double z) {
    const double dx = std::max({b.left - x, 0.0, x - b.right});
    const double dz = std::max({b.bottom - z, 0.0, z - b.top});
    return std::hypot(dx, dz);
}

// The mean of the points that are numbers: the centre a bolt circle's numbers stand away from.
PlanPoint centroidOf(const std::vector<PlanPoint>& points) {
    double x = 0, z = 0;
    std::size_t count = 0;
    for (const auto& p : points)
        if (std::isfinite(p.X) && std::isfinite(p.Z)) {
            x += p.X;
            z += p.Z;
            ++count;
        }
    if (count == 0)
        return {};
    return {static_cast<float>(x / static_cast<double>(count)),
            static_cast<float>(z / static_cast<double>(count))};
}

// Where each point stands in the group's outline (its convex hull): 0 at a corner, 1 on a side
// within `tolerance`, 2 within (and a point that is no number).
std::vector<int> outlineRanks(const std::vector<PlanPoint>& points, double tolerance) {
    std::vector<int> rank(points.size(), 2);
    std::vector<std::size_t> order;
    for (std::size_t k = 0; k < points.size(); ++k)
        if (std::isfinite(points[k].X) && std::isfinite(points[k].Z))
            order.push_back(k);
    const auto x = [&](std::size_t k) { return double{points[k].X}; };
    const auto z = [&](std::size_t k) { return double{points[k].Z}; };
    std::sort(order.begin(), order.end(), [&](std::size_t p, std::size_t q) {
        return x(p) < x(q) || (x(p) == x(q) && z(p) < z(q));
    });
    order.erase(
        std::unique(order.begin(), order.end(),
                    [&](std::size_t p, std::size_t q) { return x(p) == x(q) && z(p) == z(q); }),
        order.end());
    if (order.size() <= 2) {
        for (const std::size_t k : order)
            rank[k] = 0;
    } else {
        // Andrew's monotone chain: the lower hull, then the upper, turning left at every corner.
        const auto turn = [&](std::size_t o, std::size_t a, std::size_t b) {
            return (x(a) - x(o)) * (z(b) - z(o)) - (z(a) - z(o)) * (x(b) - x(o));
        };
        std::vector<std::size_t> hull;
        for (int pass = 0; pass < 2; ++pass) {
            const std::size_t start = hull.size();
            for (std::size_t j = 0; j < order.size(); ++j) {
                const std::size_t k = pass == 0 ? order[j] : order[order.size() - 1 - j];
                while (hull.size() >= start + 2 && turn(hull[hull.size() - 2], hull.back(), k) <= 0)
                    hull.pop_back();
                hull.push_back(k);
            }
            hull.pop_back(); // the last point starts the other half
        }
        for (const std::size_t k : hull)
            rank[k] = 0;
        for (const std::size_t k : order) {
            if (rank[k] == 0)
                continue;
            for (std::size_t j = 0; j < hull.size(); ++j) {
                const std::size_t a = hull[j], b = hull[(j + 1) % hull.size()];
                const double length = std::hypot(x(b) - x(a), z(b) - z(a));
                const double along =
                    ((x(k) - x(a)) * (x(b) - x(a)) + (z(k) - z(a)) * (z(b) - z(a))) / length;
                if (length > 0 && along >= 0 && along <= length &&
                    std::fabs(turn(a, b, k)) / length <= tolerance) {
                    rank[k] = 1;
                    break;
                }
            }
        }
    }
    return rank;
}

} // namespace

AnchorNumberPlaces::AnchorNumberPlaces(platform::DrawingSurface& s, const AnchorStruct& anchors,
                                       std::function<bool(std::int16_t)> numberedBeside)
    : s_(s), anchors_(anchors), numberedBeside_(std::move(numberedBeside)) {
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
        largestRadius_ = std::max(largestRadius_, markRadius(k));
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

double AnchorNumberPlaces::markRadius(std::int16_t i) const {
    return anchorMarkRadius(s_, geometry::detail::element(anchors_.AnchorProps, i).Diameter);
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
    // A line drawn wider than a pixel (the member's outline) reaches as far beyond it.
    const double thick = item.width > 1 ? item.width * pixelWidth(s_) : 0;
    const auto segment = [&](Kind kind, double x1, double z1, double x2, double z2) {
        file({kind, x1, z1, x2, z2, -1, thick},
             {std::min(x1, x2) - thick, std::min(z1, z2) - thick, std::max(x1, x2) + thick,
              std::max(z1, z2) + thick});
    };
    switch (item.kind) {
    case platform::DrawnKind::Line:
        segment(Kind::Segment, item.x1, item.y1, item.x2, item.y2);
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
            file({Kind::Circle, item.x1, item.y1, item.radius, 0, -1, thick},
                 {item.x1 - item.radius - thick, item.y1 - item.radius - thick,
                  item.x1 + item.radius + thick, item.y1 + item.radius + thick});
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
            try {
                const PlanPoint at = geometry::detail::element(anchors_.AnchorCoords, k);
                const double r = markRadius(k);
                const Box mark{at.X - r, at.Z - r, at.X + r, at.Z + r};
                file({Kind::Mark, mark.left, mark.bottom, mark.right, mark.top, k}, mark);
            } catch (...) {
                // An anchor without its record has no mark.
            }
        }
    }
    for (; filed_ < items.size(); ++filed_)
        fileItem(items[filed_]);
}

bool AnchorNumberPlaces::blocks(const Entry& e, std::int16_t i, const Box& box) const {
    switch (e.kind) {
    case Kind::Mark:
        return e.owner != i && box.overlaps({e.a, e.b, e.c, e.d});
    case Kind::Text:
        return e.owner != i && box.overlaps({e.a - gap_, e.b - gap_, e.c + gap_, e.d + gap_});
    // A line keeps a pixel clear of a number's figures, one that touches them reading as
    // crossed: a place a pixel off a line stands (the places just off a mark's centre lines
    // are). A text's box holds the font's blank above and below its figures, not beside them.
    // A line drawn wider keeps its width further from them: the figure beside it, rounded to
    // its pixel, would touch it at its half width.
    case Kind::Segment:
        return crosses(widened(box, lineClearance * gap_ + e.thick), e.a, e.b, e.c, e.d);
    case Kind::Circle:
        return crossesCircle(widened(box, lineClearance * gap_ + e.thick), e.a, e.b, e.c);
    }
    return false;
}

template <class Visit>
void AnchorNumberPlaces::eachEntryNear(const Box& box, double reach, Visit&& visit) const {
    const auto [c0, c1] =
        cellSpan(box.left - reach, box.right + reach, picture_.left, cell_, columns_);
    const auto [r0, r1] =
        cellSpan(box.bottom - reach, box.top + reach, picture_.bottom, cell_, rows_);
    for (std::size_t c = c0; c <= c1; ++c)
        for (std::size_t r = r0; r <= r1; ++r)
            for (const std::size_t at : cells_[r * columns_ + c])
                if (visit(entries_[at]))
                    return;
}

bool AnchorNumberPlaces::clear(std::int16_t i, const Box& box) const {
    if (!std::isfinite(box.left) || !std::isfinite(box.right) || !std::isfinite(box.bottom) ||
        !std::isfinite(box.top))
        return false;
    if (box.left < picture_.left || box.right > picture_.right || box.bottom < picture_.bottom ||
        box.top > picture_.top)
        return false;
    bool blocked = false;
    // The cells within a gap of the box: a text there may stand too near.
    eachEntryNear(box, gap_, [&](const Entry& e) { return blocked = blocks(e, i, box); });
    return !blocked;
}

bool AnchorNumberPlaces::clearlyItsOwn(std::int16_t i, const Box& box) const {
    const PlanPoint at = geometry::detail::element(anchors_.AnchorCoords, i);
    const double r = markRadius(i);
    const double own = distanceTo(box, at.X, at.Z) - r;
    const double enough = std::max(own + gap_, clearlyNearer * own);
    bool taken = false;
    eachEntryNear(box, enough + largestRadius_, [&](const Entry& e) {
        if (e.kind != Kind::Mark || e.owner == i)
            return false;
        const double radius = (e.c - e.a) / 2;
        return taken = distanceTo(box, (e.a + e.c) / 2, (e.b + e.d) / 2) - radius < enough;
    });
    return !taken;
}

std::optional<Box> AnchorNumberPlaces::firstPlace(std::int16_t i, const PlanPoint& centre) {
    const PlanPoint at = geometry::detail::element(anchors_.AnchorCoords, i);
    const double r = markRadius(i);
    const double clearOfMark = r + gap_;
    // A number stands a gap from its mark at the nearest, so a mark whose centre is nearer this
    // one's than a gap (and its own radius less this one's) stands no farther from any place
    // beside this mark than this mark does.
    bool crowded = false;
    eachEntryNear({at.X, at.Z, at.X, at.Z}, gap_ + largestRadius_, [&](const Entry& e) {
        const double radius = (e.c - e.a) / 2;
        return crowded =
                   e.kind == Kind::Mark && e.owner != i &&
                   std::hypot((e.a + e.c) / 2 - at.X, (e.b + e.d) / 2 - at.Z) < gap_ + radius - r;
    });
    if (crowded)
        return std::nullopt;
    // Every number is one text height high and at least one figure wide.
    const auto [figure, h] = measure("0", sketchFont(true));
    // The other marks about this one, nearest first: most places beside a mark among others
    // are refused for the nearest few, before the whole picture about the place is searched.
    struct NearMark {
        double distance, x, z, radius;
    };
    std::vector<NearMark> near;
    eachEntryNear({at.X, at.Z, at.X, at.Z}, clearOfMark + h, [&](const Entry& e) {
        if (e.kind == Kind::Mark && e.owner != i) {
            const double x = (e.a + e.c) / 2, z = (e.b + e.d) / 2;
            near.push_back({std::hypot(x - at.X, z - at.Z), x, z, (e.c - e.a) / 2});
        }
        return false;
    });
    const auto nearest =
        near.begin() + static_cast<std::ptrdiff_t>(std::min(near.size(), nearestMarksFirst));
    std::partial_sort(near.begin(), nearest, near.end(),
                      [](const auto& p, const auto& q) { return p.distance < q.distance; });
    near.erase(nearest, near.end());
    const auto refusedNear = [&](const Box& box) {
        const double own = distanceTo(box, at.X, at.Z) - r;
        const double enough = std::max(own + gap_, clearlyNearer * own);
        return std::any_of(near.begin(), near.end(), [&](const NearMark& m) {
            return distanceTo(box, m.x, m.z) - m.radius < enough;
        });
    };
    // Beside the mark, one way along each axis: 1 clear past the mark, 0 centred on it, and a half
    // just past its centre line (a number that keeps off a centre line through the mark); the
    // negatives on the other side.
    const auto along = [&](double way, double middle, double size, double away) {
        if (way == 1)
            return middle + clearOfMark + away;
        if (way == -1)
            return middle - clearOfMark - away - size;
        if (way == 0)
            return middle - size / 2;
        return way > 0 ? middle + gap_ / 2 : middle - gap_ / 2 - size;
    };
    const auto around = [&](const std::pair<double, double>& way, double away, double width) {
        const double left = along(way.first, at.X, width, away);
        const double bottom = along(way.second, at.Z, h, away);
        return Box{left, bottom, left + width, bottom + h};
    };
    // The four quarters (up and right first), the four sides, then the sides just off the
    // mark's centre lines.
    std::vector<std::pair<double, double>> ways = {
        {1, 1},   {1, -1},  {-1, 1},   {-1, -1},  {0, 1},    {1, 0},    {0, -1},    {-1, 0},
        {0.5, 1}, {1, 0.5}, {0.5, -1}, {1, -0.5}, {-0.5, 1}, {-1, 0.5}, {-0.5, -1}, {-1, -0.5}};
    // Out in quarters of a text height: a place that would touch a line has one a step out.
    const double aways[] = {0, h / 4, h / 2, 3 * h / 4, h};
    // Away from the middle of the group first, where a number is least taken for a neighbour's:
    // on a bolt circle the ray from its centre through the mark, outside the circle, then the
    // places nearest that ray; elsewhere the quarters, then the sides, then the sides off the
    // centre lines, each kind from the farthest out.
    const double outX = at.X - centre.X, outZ = at.Z - centre.Z;
    const double out = std::hypot(outX, outZ);
    const bool outward = std::isfinite(out) && out > gap_;
    const bool ray = outward && anchors_.AnchorPattern == geometry::detail::circularPattern;
    const double ux = outward ? outX / out : 0, uz = outward ? outZ / out : 0;
    // A place beside the mark holds the place of a narrower number of the same way and as far
    // out, and stands as near its mark: where a mark refuses every place of one figure, it
    // refuses this number's too, which is then not measured (a text measured is slow).
    if (!ray && std::none_of(ways.begin(), ways.end(), [&](const auto& way) {
            return std::any_of(std::begin(aways), std::end(aways), [&](double away) {
                return !refusedNear(around(way, away, figure));
            });
        }))
        return std::nullopt;
    const double w = measure(std::to_string(i), sketchFont(true)).first;
    const auto outwardOf = [&](const std::pair<double, double>& way) {
        const Box box = around(way, 0, w);
        const double x = (box.left + box.right) / 2 - at.X;
        const double z = (box.bottom + box.top) / 2 - at.Z;
        return (x * ux + z * uz) / std::hypot(x, z);
    };
    const auto kindOf = [&](const std::pair<double, double>& way) {
        if (ray)
            return 0;
        const double a = std::fabs(way.first), b = std::fabs(way.second);
        return a == 1 && b == 1 ? 0 : a == 0 || b == 0 ? 1 : 2;
    };
    if (outward)
        std::stable_sort(ways.begin(), ways.end(), [&](const auto& p, const auto& q) {
            if (kindOf(p) != kindOf(q))
                return kindOf(p) < kindOf(q);
            return outwardOf(p) > outwardOf(q);
        });
    const auto fits = [&](const Box& box) {
        return !refusedNear(box) && clear(i, box) && clearlyItsOwn(i, box);
    };
    for (const double away : aways) {
        if (ray) {
            // The box's centre on the ray, the box just clear of the mark.
            const double reach = clearOfMark + away + w / 2 * std::fabs(ux) + h / 2 * std::fabs(uz);
            const double x = at.X + ux * reach, z = at.Z + uz * reach;
            const Box onRay{x - w / 2, z - h / 2, x + w / 2, z + h / 2};
            if (fits(onRay))
                return onRay;
        }
        for (const auto& way : ways) {
            const Box box = around(way, away, w);
            if (fits(box))
                return box;
        }
    }
    return std::nullopt;
}

void AnchorNumberPlaces::placeAll() {
    placed_ = true;
    fileNewItems();
    const std::int16_t n = std::max<std::int16_t>(anchors_.NumAnchors, 0);
    places_.assign(static_cast<std::size_t>(n) + 1, std::nullopt);
    std::vector<PlanPoint> points;
    std::vector<std::int16_t> numbered;
    for (std::int16_t k = 1; k <= n; ++k) {
        // An anchor without its record stands nowhere and gets no number.
        const auto at = [&]() -> PlanPoint {
            try {
                return geometry::detail::element(anchors_.AnchorCoords, k);
            } catch (...) {
                return {std::nanf(""), std::nanf("")};
            }
        }();
        points.push_back(at);
        if (!std::isfinite(at.X) || !std::isfinite(at.Z) || !numberedBeside_(k))
            continue;
        // The plan drawn over again keeps each number where it stands, so that it is never
        // shown twice.
        if (const auto kept = drawnNumbers_.find(std::to_string(k)); kept != drawnNumbers_.end())
            places_[static_cast<std::size_t>(k)] = kept->second;
        else
            numbered.push_back(k);
    }
    const std::vector<int> rank = outlineRanks(points, gap_ / 8);
    std::stable_sort(numbered.begin(), numbered.end(), [&](std::int16_t p, std::int16_t q) {
        return rank[static_cast<std::size_t>(p - 1)] < rank[static_cast<std::size_t>(q - 1)];
    });
    const PlanPoint centre = centroidOf(points);
    for (const std::int16_t k : numbered) {
        const auto box = [&]() -> std::optional<Box> {
            try {
                return firstPlace(k, centre);
            } catch (...) {
                return std::nullopt;
            }
        }();
        if (!box)
            continue;
        places_[static_cast<std::size_t>(k)] =
            PlanPoint{static_cast<float>(box->left), static_cast<float>(box->top)};
        file({Kind::Text, box->left, box->bottom, box->right, box->top, k}, *box);
    }
}

std::optional<PlanPoint> AnchorNumberPlaces::beside(std::int16_t i) {
    if (!placed_)
        placeAll();
    if (i < 1 || static_cast<std::size_t>(i) >= places_.size())
        return std::nullopt;
    return places_[static_cast<std::size_t>(i)];
}

} // namespace kelvarin::input
