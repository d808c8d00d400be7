#include "app/input/sketch/plan_dimensions.h"

#include "app/design/run_results.h"
#include "app/input/geometry/edge_distances.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"
#include "engine/model/anchor_group.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"
#include "strips/stripinfo.h"

#include <QLabel>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvarin::input {

using platform::DrawingSurface;

namespace {

constexpr const char* dimensionFormat = "###0.00";

// The offsets of the dimension lines from the member, as fractions of the larger half extent:
// the gap before an extension line starts, and the extension beyond it.
constexpr float gapFraction = 0.05f;
constexpr float extensionFraction = 0.15f;
// A tick's half size, as a fraction of the member width.
constexpr float tickFraction = 0.01f;
// Texts stand just clear of their line: above by a little more than their height, left by a
// little more than the width of the C4 text.
constexpr float textAbove = 1.005f;
constexpr float textLeft = 1.01f;
// A text between two marks starts this far into the room its width leaves.
constexpr float spacingTextStart = 0.45f;
// A C1 text too wide for its room starts just inside the left face (and moves where a line
// crosses it there, as every text does).
constexpr float wideTextStart = 0.975f;
// How many lines, ticks and texts a moved text steps past before it gives that way up.
constexpr int placeTries = 8;
// The most levels out from a dimension line that the texts of a chain stack in.
constexpr int mostLevels = 16;

constexpr const char* planCaption = "PLAN";
constexpr const char* elevationCaption = "ELEVATION";

std::string dimensionText(float value) {
    return platform::formatNumber(value, dimensionFormat);
}

const skelmar::clsMember& memberOf(const skelmar::clsStrip& strip, long position) {
    if (!strip.oMembers)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
    return *strip.oMembers->Item(position);
}

long memberCount(const skelmar::clsStrip& strip) {
    if (!strip.oMembers)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
    return strip.oMembers->Count();
}

const skelmar::collStrips& stripsOf(const std::shared_ptr<skelmar::collStrips>& strips) {
    if (!strips)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
    return *strips;
}

// A rectangle in plan units, y upwards; the extent of a line has no width or no height.
struct Extent {
    double left = 0, right = 0, low = 0, high = 0;

    // Whether the insides meet.
    bool meets(const Extent& o) const {
        return left < o.right && o.left < right && low < o.high && o.low < high;
    }
    bool within(const Extent& o) const {
        return left >= o.left && right <= o.right && low >= o.low && high <= o.high;
    }
};

// A line of the dimensions, drawn from its first end to its second.
struct DimensionLine {
    float x1, y1, x2, y2;

    Extent extent() const {
        return {std::min(x1, x2), std::max(x1, x2), std::min(y1, y2), std::max(y1, y2)};
    }
};

// A dimension text: where it is printed (its top-left corner), its size, and the span between
// the two lines of its dimension.
struct DimensionText {
    std::string text;
    double x = 0, y = 0;
    double width = 0, height = 0;
    double from = 0, to = 0;

    Extent extent() const { return {x, x + width, y - height, y}; }
};

// Half the size of a tick across an end of a dimension line: a hundredth of the member width
// whatever the view.
float tickHalfSize(const ProjectData& project) {
    return project.AnchorData.Concrete.Width * tickFraction;
}

// The run's dimensions on one plan. The working values start at 0 and each is read on its own,
// so a value the run does not have leaves only the lines and texts that use it wrong or out.
//
// A text stands between the two lines of its dimension where the dimension puts it. One that a
// line or tick crosses there (a short edge distance or spacing on a large member: "3.00" read as
// "8.00") goes where it is clear of every line and text: centred in its span, else outside it.
// Above the member it rises over the ends of the extension lines (or stands beyond the face);
// left of the member it moves beyond an end of its span, up (C2 down) past the lines and texts.
class PlanDimensions {
public:
    PlanDimensions(DrawingSurface& s, const ProjectData& project, float hX, float hZ)
        : s_(s), project_(project), hX_(hX), hZ_(hZ),
          rectangular_(project.AnchorData.Concrete.MemberShape == geometry::detail::rectangular),
          user_(project.AnchorData.AnchorPattern == geometry::detail::userPattern) {
        const float m = std::max(hX, hZ);
        o1_ = gapFraction * m;
        o2_ = extensionFraction * m;
        yDim_ = hZ + o1_ + o2_ / 2;
        xDim_ = -hX - o1_ - o2_ / 2;
    }

    void read(const grendolt::collAnchors& group, const skelmar::clsStripInfo& strips) {
        step([&] { c1_ = group.TensileC1(); });
        step([&] { c2_ = group.TensileC2(); });
        step([&] { c3_ = group.TensileC3(); });
        step([&] { c4_ = group.TensileC4(); });
        step([&] { yText_ = yDim_ + textAbove * std::fabs(textHeight(dimensionText(c1_))); });
        step([&] { xText_ = xDim_ - textLeft * std::fabs(textWidth(dimensionText(c4_))); });

        // Columns by increasing X, their members by increasing Z; rows by increasing Z, their
        // members by increasing X. The strips measure from the member's -X, -Z corner.
        const auto columns = [&]() -> const skelmar::collStrips& {
            return stripsOf(strips.oXStripsInfo());
        };
        const auto rows = [&]() -> const skelmar::collStrips& {
            return stripsOf(strips.oZStripsInfo());
        };
        step([&] {
            const auto& first = memberOf(*columns().Item(1), 1);
            x1_ = first.XCoord - hX_;
            xs1_ = first.XCoord;
        });
        step([&] {
            const auto& top = *rows().Item(rows().Count());
            z1_ = memberOf(top, 1).ZCoord - hZ_;
            nTop_ = memberCount(top);
        });
        step([&] {
            if (nTop_ >= 2)
                x2_ = memberOf(*rows().Item(rows().Count()), 2).XCoord - hX_;
        });
        step([&] {
            const auto& last = *columns().Item(columns().Count());
            x3_ = memberOf(last, memberCount(last)).XCoord - hX_;
        });
        step([&] { nLeft_ = memberCount(*columns().Item(1)); });
        step([&] {
            if (nLeft_ >= 2) {
                const auto& second = memberOf(*rows().Item(rows().Count() - 1), 1);
                z2_ = second.ZCoord - hZ_;
                x4_ = second.XCoord - hX_;
            }
        });
        step([&] {
            const auto& bottom = memberOf(*rows().Item(1), 1);
            z3_ = bottom.ZCoord - hZ_;
            x5_ = bottom.XCoord - hX_;
        });
        if (user_) {
            step([&] {
                const auto& all = columns();
                for (long k = 1; k <= all.Count(); ++k)
                    columns_.push_back(columnAt(*all.Item(k)));
            });
            step([&] {
                const auto& all = rows();
                for (long k = all.Count(); k >= 1; --k)
                    rows_.push_back(rowAt(*all.Item(k)));
            });
            step([&] {
                startPlacing();
                userChain(true);
                topTexts_ = texts_.size();
                userChain(false);
                keepWithinPicture();
            });
            return;
        }
        planTop();
        planLeft();
        step([&] { placeTexts(); });
    }

    // A bolt circle: the circle through the anchors' centres as the run placed them (about the
    // member centre, anchor 1's distance from it), and above the member its diameter,
    // "20.00 DIA.", between extension lines from the circle's left and right ends.
    void readBoltCircle(const grendolt::collAnchors& group) {
        step([&] {
            const auto first = group.Item(1);
            if (!first)
                platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
            boltCircle_ = std::hypot(first->X, first->Z);
        });
        if (!(boltCircle_ > 0) || !std::isfinite(boltCircle_)) {
            boltCircle_ = 0;
            return;
        }
        const float r = boltCircle_;
        const float faceLinesEnd = hZ_ + o1_ + o2_;
        startPlacing();
        // Each extension line rises from the circle's end, or, where it would pass an anchor's
        // mark on its way up (a circle turned so that no anchor stands at its end), from over the
        // member as the face lines do, so that the anchor keeps room for its number.
        for (const float x : {-r, r}) {
            bool passes = false;
            for (const auto& anchor : group)
                step([&] {
                    const double reach = anchorMarkRadius(s_, anchor->Diameter) + 2 * pixelWidth_;
                    passes = passes || (anchor->Z > reach && std::fabs(anchor->X - x) < reach);
                });
            line(x, passes ? hZ_ + o1_ : o1_, x, faceLinesEnd);
        }
        line(-r, yDim_, r, yDim_);
        tick(-r, yDim_);
        tick(r, yDim_);
        step([&] {
            const std::string after = " DIA.";
            yText_ = yDim_ + textAbove * std::fabs(textHeight(after));
            const double w = std::fabs(textWidth(dimensionText(2 * r) + after));
            text(2 * r, -w / 2, yText_, -r, r, after);
        });
        topTexts_ = texts_.size();
        step([&] {
            placeChain(0, true, true, false);
            keepWithinPicture();
        });
    }

    // The lines with the ticks at their ends, then the texts. A line is left out where a text
    // stands on it (a text wider than the room beside its dimension line, on a small picture),
    // so that no digit is read through a line.
    void draw() {
        if (boltCircle_ > 0)
            step([&] {
                // Through the anchors' centres, drawn as the centre lines are.
                const platform::DrawStyle style = s_.DrawStyle;
                const platform::FillStyle fill = s_.FillStyle;
                s_.DrawStyle = platform::DrawStyle::DashDotDot;
                s_.FillStyle = platform::FillStyle::Transparent;
                s_.Circle({0, 0}, boltCircle_, axisColour);
                s_.DrawStyle = style;
                s_.FillStyle = fill;
            });
        for (const DimensionLine& l : lines_)
            for (const DimensionLine& piece : clearOfTexts(l))
                step([&] { s_.Line({piece.x1, piece.y1}, {piece.x2, piece.y2}, inkBlack); });
        for (const auto& [x, y] : ticks_)
            DrawDimensionTick(s_, project_, x, y);
        for (const DimensionText& t : texts_)
            PrintTextAt(s_, static_cast<float>(t.x), static_cast<float>(t.y), t.text);
    }

private:
    template <class Step> static void step(Step&& s) { ignoringErrors(std::forward<Step>(s)); }

    float textWidth(const std::string& text) const {
        return static_cast<float>(s_.TextWidth(text));
    }
    float textHeight(const std::string& text) const {
        return static_cast<float>(s_.TextHeight(text));
    }
    void line(float x1, float y1, float x2, float y2) { lines_.push_back({x1, y1, x2, y2}); }
    void tick(float x, float y) { ticks_.emplace_back(x, y); }

    // A text of the value with its top-left corner at (x, y), for the span from `from` to `to`.
    void text(float value, double x, double y, double from, double to,
              const std::string& after = "") {
        step([&] {
            DimensionText t;
            t.text = dimensionText(value) + after;
            t.width = std::fabs(textWidth(t.text));
            t.height = std::fabs(textHeight(t.text));
            t.x = x;
            t.y = y;
            t.from = std::min(from, to);
            t.to = std::max(from, to);
            texts_.push_back(t);
        });
    }
    // A text of the value in the room from `from` to `to`, starting 0.45 of its spare width in.
    void textIn(float value, double from, double to, double y) {
        const double room = std::fabs(to - from);
        const double w = std::fabs(textWidth(dimensionText(value)));
        text(value, from + spacingTextStart * (room - w), y, from, to);
    }

    // Along the line above the member: C1, the first spacing of the top row, C3.
    void planTop() {
        const float faceLinesEnd = hZ_ + o1_ + o2_;
        if (rectangular_) {
            line(-hX_, hZ_ + o1_, -hX_, faceLinesEnd);
            line(hX_, hZ_ + o1_, hX_, faceLinesEnd);
            line(-hX_, yDim_, x1_, yDim_);
            step([&] {
                // Centred in its room; a text wider than the room starts just inside the face.
                const double w = std::fabs(textWidth(dimensionText(c1_)));
                double x = -hX_ + (std::fabs(x1_ + hX_) - w) / 2;
                if (x < -hX_)
                    x = -wideTextStart * hX_;
                text(c1_, x, yText_, -hX_, x1_);
            });
            tick(-hX_, yDim_);
        }
        line(x1_, z1_ + o1_, x1_, faceLinesEnd);
        float xEnd = x1_;
        if (nTop_ >= 2) {
            line(x2_, z1_ + o1_, x2_, faceLinesEnd);
            line(x1_, yDim_, x2_, yDim_);
            tick(x1_, yDim_);
            tick(x2_, yDim_);
            step([&] { textIn(std::fabs(x2_ - x1_), x1_, x2_, yText_); });
            xEnd = nTop_ == 2 ? x2_ : x1_;
        }
        if (rectangular_ && nTop_ > 2) {
            line(x3_, z1_ + o1_, x3_, faceLinesEnd);
            xEnd = x3_;
        }
        if (rectangular_) {
            line(xEnd, yDim_, hX_, yDim_);
            tick(xEnd, yDim_);
            tick(hX_, yDim_);
            step([&] { textIn(c3_, xEnd, hX_, yText_); });
        }
        topTexts_ = texts_.size();
    }

    // Along the line left of the member: C4, the first spacing of the left column, C2.
    void planLeft() {
        const float rowLineLength = xs1_ + o2_;
        if (rectangular_) {
            line(-hX_ - o1_, hZ_, -hX_ - o1_ - o2_, hZ_);
            line(-hX_ - o1_, -hZ_, -hX_ - o1_ - o2_, -hZ_);
            line(xDim_, hZ_, xDim_, z1_);
            tick(xDim_, hZ_);
            text(c4_, xText_, hZ_ - (hZ_ - z1_) * 0.5f, z1_, hZ_);
        }
        line(x1_ - o1_, z1_, x1_ - o1_ - rowLineLength, z1_);
        tick(xDim_, z1_);
        float zEnd = z1_;
        if (nLeft_ >= 2) {
            line(x4_ - o1_, z2_, x4_ - o1_ - rowLineLength, z2_);
            if (nLeft_ == 2)
                zEnd = z2_;
            line(xDim_, z1_, xDim_, z2_);
            tick(xDim_, z2_);
            const float gap = std::fabs(z1_ - z2_);
            text(gap, xText_, z1_ - gap * 0.5f, z2_, z1_);
        }
        if (rectangular_ && nLeft_ > 2) {
            zEnd = z3_;
            line(x5_ - o1_, z3_, x5_ - o1_ - rowLineLength, z3_);
        }
        if (rectangular_) {
            line(xDim_, zEnd, xDim_, -hZ_);
            tick(xDim_, zEnd);
            tick(xDim_, -hZ_);
            text(c2_, xText_, zEnd - (hZ_ - std::fabs(zEnd)) * 0.5f, -hZ_, zEnd);
        }
    }

    // What stands in the way of a text there: the lines across its dimension (the texts stand
    // beside the lines along it: the dimension line under those above the member, the one right
    // of those left of it, which they end clear of as far as the picture allows), the ticks and
    // the texts already placed, each grown by the gap it keeps. With gaps a text keeps a pixel
    // from the lines and ticks along its dimension and a digit's width beside, a pixel above and
    // below, other texts.
    // Each thing once or more, found among those standing near the box along the dimension.
    std::vector<Extent> inWay(const Extent& box, bool alongX, bool withGaps) const {
        std::vector<Extent> found;
        eachInWay(box, alongX, withGaps, [&](const Extent& e) {
            found.push_back(e);
            return true;
        });
        return found;
    }

    // Whether anything stands in the way of a text there (as inWay finds them).
    bool anyInWay(const Extent& box, bool alongX, bool withGaps) const {
        bool any = false;
        eachInWay(box, alongX, withGaps, [&](const Extent&) {
            any = true;
            return false;
        });
        return any;
    }

    // `take` is given each thing inWay finds, grown, until it answers false.
    template <class Take>
    void eachInWay(const Extent& box, bool alongX, bool withGaps, Take take) const {
        const double lineX = withGaps && alongX ? pixelWidth_ : 0;
        const double lineY = withGaps && !alongX ? pixelHeight_ : 0;
        const double textX = withGaps ? digitWidth_ : 0;
        const double textY = withGaps ? pixelHeight_ : 0;
        const auto grown = [](Extent e, double x, double y) {
            return Extent{e.left - x, e.right + x, e.low - y, e.high + y};
        };
        const auto meets = [&](const Extent& e) { return !box.meets(e) || take(e); };
        // No thing grows by more than the largest of the gaps.
        const double gap = std::max({pixelWidth_, pixelHeight_, digitWidth_});
        thingsNear(alongX).visit(alongX ? box.left - gap : box.low - gap,
                                 alongX ? box.right + gap : box.high + gap, [&](Near::Item item) {
                                     const std::size_t i = item.index;
                                     if (item.kind == Near::Line)
                                         return meets(grown(lines_[i].extent(), lineX, lineY));
                                     if (item.kind == Near::Tick)
                                         return meets(grown(tickExtent(ticks_[i]), lineX, lineY));
                                     return meets(grown(placed_[i], textX, textY));
                                 });
    }

    Extent tickExtent(const std::pair<float, float>& at) const {
        const double b = tickHalfSize(project_);
        return {at.first - b, at.first + b, at.second - b, at.second + b};
    }

    // The lines across a dimension, the ticks and the texts placed, by where they stand along
    // it: a chain through the columns of thousands of anchors asks at each of its texts what
    // stands in its way. In cells along the dimension, a thing in each cell it reaches (one far
    // longer than a text, or of no finite place, in every cell).
    class Near {
    public:
        enum Kind : std::uint8_t { Line, Tick, Placed };
        struct Item {
            Kind kind;
            std::uint32_t index;
        };
        // Begins anew: cells of the size given, nothing in them, nothing counted.
        void reset(bool alongX, double cell, std::uint64_t edits) {
            alongX_ = alongX;
            cell_ = cell;
            edits_ = edits;
            cells_.clear();
            everywhere_.clear();
            lines = ticks = placed = 0;
        }
        bool alongX() const { return alongX_; }
        double cell() const { return cell_; }
        std::uint64_t edits() const { return edits_; }
        void add(Kind kind, std::size_t index, double from, double to) {
            const Item item{kind, static_cast<std::uint32_t>(index)};
            const double first = std::floor(from / cell_), last = std::floor(to / cell_);
            if (!countable(first, last)) {
                everywhere_.push_back(item);
                return;
            }
            for (auto k = static_cast<long long>(first); k <= static_cast<long long>(last); ++k)
                cells_[k].push_back(item);
        }
        // Each thing that may stand from `from` to `to` along the dimension, to `visit`, until
        // it answers false.
        template <class Visit> void visit(double from, double to, Visit visit) const {
            for (const Item& item : everywhere_)
                if (!visit(item))
                    return;
            const double first = std::floor(from / cell_), last = std::floor(to / cell_);
            if (!countable(first, last)) {
                for (const auto& [k, items] : cells_)
                    for (const Item& item : items)
                        if (!visit(item))
                            return;
                return;
            }
            for (auto k = static_cast<long long>(first); k <= static_cast<long long>(last); ++k)
                if (const auto at = cells_.find(k); at != cells_.end())
                    for (const Item& item : at->second)
                        if (!visit(item))
                            return;
        }
        // How many of the lines, ticks and texts placed are in the cells.
        std::size_t lines = 0, ticks = 0, placed = 0;

    private:
        static constexpr double widestCells = 64;
        // Whether the cells first to last are few, and numbered within reach.
        static bool countable(double first, double last) {
            constexpr double farthest = 1e15;
            return std::fabs(first) < farthest && std::fabs(last) < farthest &&
                   last - first <= widestCells;
        }
        bool alongX_ = true;
        double cell_ = 0;
        std::uint64_t edits_ = 0;
        std::unordered_map<long long, std::vector<Item>> cells_;
        std::vector<Item> everywhere_;
    };

    // The things near for the dimension, brought up to date with the lines, ticks and texts
    // added since it was last asked; made anew where any of them was cut back or replaced.
    const Near& thingsNear(bool alongX) const {
        // A sixty-fourth of the picture's width or height a cell: a text spans a few.
        const double across = alongX ? picture_.right - picture_.left : picture_.high - picture_.low;
        const double cell = across > 0 && std::isfinite(across) ? across / 64 : 1;
        if (near_.alongX() != alongX || near_.cell() != cell || near_.edits() != edits_ ||
            near_.lines > lines_.size() || near_.ticks > ticks_.size() ||
            near_.placed > placed_.size())
            near_.reset(alongX, cell, edits_);
        const auto along = [&](const Extent& e) {
            return alongX ? std::pair{e.left, e.right} : std::pair{e.low, e.high};
        };
        for (; near_.lines < lines_.size(); ++near_.lines) {
            const DimensionLine& l = lines_[near_.lines];
            if (alongX ? l.x1 == l.x2 : l.y1 == l.y2) {
                const auto [from, to] = along(l.extent());
                near_.add(Near::Line, near_.lines, from, to);
            }
        }
        for (; near_.ticks < ticks_.size(); ++near_.ticks) {
            const auto [from, to] = along(tickExtent(ticks_[near_.ticks]));
            near_.add(Near::Tick, near_.ticks, from, to);
        }
        for (; near_.placed < placed_.size(); ++near_.placed) {
            const auto [from, to] = along(placed_[near_.placed]);
            near_.add(Near::Placed, near_.placed, from, to);
        }
        return near_;
    }

    bool clear(const Extent& box, bool alongX) const {
        return box.within(picture_) && !anyInWay(box, alongX, true);
    }

    // The first clear place from `at` on, moving along (dx, dy) (one of them 1 or -1) past
    // whatever is in the way, no further than `reach`.
    std::optional<Extent> slide(Extent at, bool alongX, int dx, int dy, double reach) const {
        double moved = 0;
        for (int n = 0; n < placeTries && at.within(picture_) && moved <= reach; ++n) {
            const auto in = inWay(at, alongX, true);
            if (in.empty())
                return at;
            double shift = 0;
            for (const Extent& o : in)
                shift = std::max(shift, dx > 0   ? o.right - at.left
                                        : dx < 0 ? at.right - o.left
                                        : dy > 0 ? o.high - at.low
                                                 : at.high - o.low);
            at.left += dx * shift;
            at.right += dx * shift;
            at.low += dy * shift;
            at.high += dy * shift;
            moved += shift;
        }
        return std::nullopt;
    }

    // The pieces of a line (across or along X) outside every text, each text grown by a pixel.
    std::vector<DimensionLine> clearOfTexts(const DimensionLine& l) const {
        const bool alongX = l.y1 == l.y2;
        const Extent e = l.extent();
        double from = alongX ? e.left : e.low;
        const double to = alongX ? e.right : e.high;
        std::vector<std::pair<double, double>> gaps;
        for (const DimensionText& t : texts_) {
            const Extent box = t.extent();
            const double across = alongX ? l.y1 : l.x1;
            if (alongX ? across <= box.low || across >= box.high
                       : across <= box.left || across >= box.right)
                continue;
            if (alongX)
                gaps.emplace_back(box.left - pixelWidth_, box.right + pixelWidth_);
            else
                gaps.emplace_back(box.low - pixelHeight_, box.high + pixelHeight_);
        }
        if (gaps.empty())
            return {l};
        std::sort(gaps.begin(), gaps.end());
        std::vector<DimensionLine> pieces;
        const auto piece = [&](double a, double b) {
            if (b <= a)
                return;
            const auto fa = static_cast<float>(a), fb = static_cast<float>(b);
            pieces.push_back(alongX ? DimensionLine{fa, l.y1, fb, l.y1}
                                    : DimensionLine{l.x1, fa, l.x1, fb});
        };
        for (const auto& [low, high] : gaps) {
            piece(from, std::min(low, to));
            from = std::max(from, high);
        }
        piece(from, to);
        return pieces;
    }

    // The picture, its pixel and a digit's width, which the texts are placed by.
    void startPlacing() {
        pixelWidth_ = std::fabs(s_.ScaleX(1, platform::ScaleMode::Pixels, s_.ScaleMode()));
        pixelHeight_ = std::fabs(s_.ScaleY(1, platform::ScaleMode::Pixels, s_.ScaleMode()));
        digitWidth_ = std::fabs(textWidth("0"));
        picture_ = {std::min(s_.ScaleLeft(), s_.ScaleLeft() + s_.ScaleWidth()),
                    std::max(s_.ScaleLeft(), s_.ScaleLeft() + s_.ScaleWidth()),
                    std::min(s_.ScaleTop(), s_.ScaleTop() + s_.ScaleHeight()),
                    std::max(s_.ScaleTop(), s_.ScaleTop() + s_.ScaleHeight())};
    }

    // The texts left of the member from `from` on start where C4's ends, just clear of the
    // dimension line; a wider one would run into that line, so it ends clear of it instead, as far
    // as the picture allows. On a small picture (the report's) C4's text may be wider than the
    // room left of the line: the texts then start at the picture's edge.
    void startLeftTexts(std::size_t from) {
        for (std::size_t i = from; i < texts_.size(); ++i) {
            DimensionText& t = texts_[i];
            if (t.x + t.width >= xDim_)
                t.x = xDim_ - pixelWidth_ - t.width;
            t.x = std::max(t.x, picture_.left);
        }
    }

    // Whether a line or tick across its dimension, or a text placed, stands where text i is now.
    bool crossed(std::size_t i, bool above) const {
        return anyInWay(texts_[i].extent(), above, false);
    }

    // Text i, crossed where its dimension put it, at the first clear place of those its row
    // offers; `first` and `last` say whether it is the edge distance at an end of its row (C1 or
    // C3 above, C4 or C2 left).
    void placeCrossed(std::size_t i, bool above, bool first, bool last) {
        const double raised = raisedLow();
        const double beyondTick = tickHalfSize(project_) + pixelWidth_;
        DimensionText& t = texts_[i];
        const double w = t.width, h = t.height;
        std::vector<std::optional<Extent>> places;
        if (above) {
            const double centred = (t.from + t.to - w) / 2;
            places.push_back(Extent{centred, centred + w, t.y - h, t.y});
            places.push_back(slide({centred, centred + w, raised, raised + h}, true, 1, 0,
                                   std::numeric_limits<double>::infinity()));
            if (first)
                places.push_back(Extent{-hX_ - beyondTick - w, -hX_ - beyondTick, t.y - h, t.y});
            if (last)
                places.push_back(Extent{hX_ + beyondTick, hX_ + beyondTick + w, t.y - h, t.y});
        } else {
            const double centred = (t.from + t.to + h) / 2;
            const double x = std::max(t.x, picture_.left);
            places.push_back(Extent{x, x + w, centred - h, centred});
            const Extent below{x, x + w, t.from - h, t.from};
            const Extent over{x, x + w, t.to, t.to + h};
            // The bottom edge distance goes down out of the member's side, the others up; next
            // to the span first (past its tick and a text), then further.
            const double near = 2 * h + tickHalfSize(project_) + 2 * pixelHeight_;
            for (const double reach : {near, std::numeric_limits<double>::infinity()}) {
                places.push_back(last ? slide(below, false, 0, -1, reach)
                                      : slide(over, false, 0, 1, reach));
                places.push_back(last ? slide(over, false, 0, 1, reach)
                                      : slide(below, false, 0, -1, reach));
            }
        }
        for (const auto& place : places)
            if (place && clear(*place, above)) {
                t.x = place->left;
                t.y = place->high;
                break;
            }
        placed_.push_back(t.extent());
    }

    // The low edge of a text raised over the ends of the extension lines above the member.
    double raisedLow() const { return std::max<double>(yText_, hZ_ + o1_ + o2_) + pixelHeight_; }

    // A text is never cut by the picture's edge: a digit cut in half reads as another.
    void keepWithinPicture() {
        for (DimensionText& t : texts_) {
            t.x = std::max(picture_.left, std::min(t.x, picture_.right - t.width));
            t.y = std::min(picture_.high, std::max(t.y, picture_.low + t.height));
        }
    }

    // Texts where their dimensions put them stay where nothing crosses them; the others take the
    // first clear place of those their row offers.
    void placeTexts() {
        startPlacing();
        startLeftTexts(topTexts_);
        std::vector<std::size_t> crossedTexts;
        for (std::size_t i = 0; i < texts_.size(); ++i)
            if (crossed(i, i < topTexts_))
                crossedTexts.push_back(i);
            else
                placed_.push_back(texts_[i].extent());
        for (const std::size_t i : crossedTexts) {
            const bool above = i < topTexts_;
            placeCrossed(i, above, rectangular_ && above && i == 0,
                         rectangular_ && (above ? i + 1 == topTexts_ : i + 1 == texts_.size()));
        }
        keepWithinPicture();
    }

    // ---- The chains of a layout of the person's own -----------------------------------------

    // A column of the anchors (a row): its X and the Z of its top anchor (its Z and the X of its
    // left anchor), from the member centre.
    struct ChainPoint {
        float at, from;
    };

    // The chain point of a column of the strips (its members by increasing Z) and of a row (its
    // members by increasing X).
    ChainPoint columnAt(const skelmar::clsStrip& column) const {
        return {memberOf(column, 1).XCoord - hX_,
                memberOf(column, memberCount(column)).ZCoord - hZ_};
    }
    ChainPoint rowAt(const skelmar::clsStrip& row) const {
        return {memberOf(row, 1).ZCoord - hZ_, memberOf(row, 1).XCoord - hX_};
    }

    // Above the member (or left of it) a chain through every column (row) of the anchors, each
    // figure over its own segment: C1, each spacing from column to column, C3 (C4, each spacing
    // from row to row, C2), the edge distances on a rectangular member only. Where some figure
    // finds no place over its own segment (anchors closer than a figure is wide), the chain
    // reaches only the first and the last column (row): C1, the group's whole width, C3; the
    // coordinates beside the plan locate every anchor.
    void userChain(bool above) {
        const std::vector<ChainPoint>& points = above ? columns_ : rows_;
        if (points.empty())
            return;
        const std::size_t lines = lines_.size(), ticks = ticks_.size(), texts = texts_.size(),
                          placed = placed_.size();
        const bool whole = points.size() <= 2;
        chain(above, points);
        if (placeChain(texts, above, whole, rectangular_))
            return;
        lines_.resize(lines);
        ticks_.resize(ticks);
        texts_.resize(texts);
        placed_.resize(placed);
        ++edits_;
        chain(above, {points.front(), points.back()});
        placeChain(texts, above, true, rectangular_);
    }

    // The lines, ticks and texts of a chain through the points: above the member from left to
    // right, left of it from the top down.
    void chain(bool above, const std::vector<ChainPoint>& points) {
        const float faceLinesEnd = above ? hZ_ + o1_ + o2_ : -hX_ - o1_ - o2_;
        std::vector<float> at;
        if (rectangular_) {
            if (above) {
                line(-hX_, hZ_ + o1_, -hX_, faceLinesEnd);
                line(hX_, hZ_ + o1_, hX_, faceLinesEnd);
            } else {
                line(-hX_ - o1_, hZ_, faceLinesEnd, hZ_);
                line(-hX_ - o1_, -hZ_, faceLinesEnd, -hZ_);
            }
            at.push_back(above ? -hX_ : hZ_);
        }
        for (const ChainPoint& p : points) {
            if (above)
                line(p.at, p.from + o1_, p.at, faceLinesEnd);
            else
                line(p.from - o1_, p.at, faceLinesEnd, p.at);
            at.push_back(p.at);
        }
        if (rectangular_)
            at.push_back(above ? hX_ : -hZ_);
        for (std::size_t k = 0; k < at.size(); ++k) {
            if (above)
                tick(at[k], yDim_);
            else
                tick(xDim_, at[k]);
            if (k == 0)
                continue;
            const float a = at[k - 1], b = at[k];
            const bool first = rectangular_ && k == 1;
            const bool last = rectangular_ && k + 1 == at.size();
            if (above) {
                line(a, yDim_, b, yDim_);
                const float value = first ? c1_ : last ? c3_ : std::fabs(b - a);
                if (first)
                    step([&] {
                        // Centred in its room; a text wider than the room starts just inside
                        // the face.
                        const double w = std::fabs(textWidth(dimensionText(value)));
                        double x = a + (std::fabs(b - a) - w) / 2;
                        if (x < a)
                            x = -wideTextStart * hX_;
                        text(value, x, yText_, a, b);
                    });
                else
                    step([&] { textIn(value, a, b, yText_); });
            } else {
                line(xDim_, a, xDim_, b);
                const float value = first ? c4_ : last ? c2_ : std::fabs(a - b);
                text(value, xText_, a - (a - b) * 0.5f, b, a);
            }
        }
    }

    // Which way a text tries the places over its segment: from the segment's middle out to
    // either side, or from the side of the text before it (left above the member, the top left
    // of it) on, which leaves the most room to the next.
    enum class Slide { FromMiddle, TowardPrevious };

    // Places the texts of a chain from `from` on, each over its own segment: where its dimension
    // put it where nothing crosses it there, else at the first clear place over the middle half
    // of its segment, beside the dimension line or out past the extension lines' ends; the
    // places from the middle out unless those from the side of the text before stack the
    // texts in fewer levels. Returns false where some text finds no such place (nothing of the
    // chain placed), or, as the last resort, places that one as any crossed text is placed
    // (`edges`: the chain's first and last texts are edge distances, which may stand beyond the
    // member's faces).
    bool placeChain(std::size_t from, bool above, bool lastResort, bool edges) {
        if (!above)
            startLeftTexts(from);
        const auto centred = [&](const DimensionText& t) {
            const double middle = above ? t.x + t.width / 2 : t.y - t.height / 2;
            return middle > t.from && middle < t.to;
        };
        std::vector<std::size_t> crossedTexts;
        for (std::size_t i = from; i < texts_.size(); ++i)
            if (crossed(i, above) || !centred(texts_[i]))
                crossedTexts.push_back(i);
            else
                placed_.push_back(texts_[i].extent());
        const std::vector<DimensionText> texts = texts_;
        const std::size_t placed = placed_.size();
        const auto restore = [&] {
            texts_ = texts;
            placed_.resize(placed);
            ++edits_;
        };
        const auto place = [&](Slide slide) {
            return placeOverOwnSpans(crossedTexts, above, slide,
                                     lastResort ? std::optional{Ends{from, edges}} : std::nullopt);
        };
        int levels = place(Slide::FromMiddle);
        if (levels < 0 || levels > 1) {
            const std::vector<DimensionText> fromMiddle = texts_;
            const std::vector<Extent> placedFromMiddle = placed_;
            restore();
            const int packed = place(Slide::TowardPrevious);
            if (packed < 0 || (levels >= 0 && packed >= levels)) {
                texts_ = fromMiddle;
                placed_ = placedFromMiddle;
                ++edits_;
            } else {
                levels = packed;
            }
        }
        if (levels < 0)
            restore();
        return levels >= 0;
    }

    // The chain a text that finds no place over its own segment is placed in as any crossed text
    // is: the first of its texts, and whether its ends are edge distances.
    struct Ends {
        std::size_t first;
        bool edges;
    };

    // Places each of the texts over its own segment; returns the highest level any took (0 for
    // beside the dimension line), or -1 at the first that found no place, unless the chain's
    // `lastResort` places it as any crossed text is.
    int placeOverOwnSpans(const std::vector<std::size_t>& texts, bool above, Slide slide,
                          const std::optional<Ends>& lastResort) {
        int highest = 0;
        for (const std::size_t i : texts) {
            DimensionText& t = texts_[i];
            if (const auto place = overOwnSpan(t, above, slide)) {
                t.x = place->first.left;
                t.y = place->first.high;
                placed_.push_back(t.extent());
                highest = std::max(highest, place->second);
            } else if (lastResort) {
                placeCrossed(i, above, lastResort->edges && i == lastResort->first,
                             lastResort->edges && i + 1 == texts_.size());
            } else {
                return -1;
            }
        }
        return highest;
    }

    // The first clear place, and its level, for a text whose middle lies in the middle half of
    // its segment: out from the dimension line in levels (first beside it, then past the
    // extension lines' ends, a text's height or width further each), at each along the segment
    // a pixel at a time as `slide` says.
    std::optional<std::pair<Extent, int>> overOwnSpan(const DimensionText& t, bool above,
                                                      Slide slide) const {
        const double w = t.width, h = t.height;
        const double middle = (t.from + t.to) / 2;
        const double pixel = above ? pixelWidth_ : pixelHeight_;
        const double reach = (t.to - t.from) / 4;
        const int steps =
            pixel > 0 && std::isfinite(reach) ? static_cast<int>(std::min(64.0, reach / pixel)) : 0;
        // The k-th place along: from the middle out, or from the previous text's side: the left
        // above the member, the top beside it.
        const auto along = [&](int k) {
            if (slide == Slide::FromMiddle)
                return middle + (k % 2 == 1 ? 1 : -1) * ((k + 1) / 2) * pixel;
            return above ? middle + (k - steps) * pixel : middle + (steps - k) * pixel;
        };
        const double beyondRows = -hX_ - o1_ - o2_ - pixelWidth_;
        for (int level = 0; level < mostLevels; ++level) {
            Extent band{};
            if (above) {
                band.low = level == 0 ? t.y - h : raisedLow() + (level - 1) * (h + pixelHeight_);
                band.high = band.low + h;
                if (band.high > picture_.high)
                    return std::nullopt;
            } else {
                band.left = level == 0 ? t.x : beyondRows - w - (level - 1) * (w + digitWidth_);
                band.right = band.left + w;
                if (band.left < picture_.left)
                    return std::nullopt;
            }
            for (int k = 0; k <= 2 * steps; ++k) {
                const double c = along(k);
                Extent box = band;
                if (above) {
                    box.left = c - w / 2;
                    box.right = c + w / 2;
                } else {
                    box.low = c - h / 2;
                    box.high = c + h / 2;
                }
                if (clear(box, above))
                    return std::pair{box, level};
            }
        }
        return std::nullopt;
    }

    DrawingSurface& s_;
    const ProjectData& project_;
    float hX_, hZ_;
    bool rectangular_;
    bool user_;
    float boltCircle_ = 0; // the radius of a bolt circle drawn
    float o1_ = 0, o2_ = 0, yDim_ = 0, xDim_ = 0, yText_ = 0, xText_ = 0;
    float c1_ = 0, c2_ = 0, c3_ = 0, c4_ = 0;
    float x1_ = 0, xs1_ = 0, z1_ = 0, x2_ = 0, x3_ = 0, z2_ = 0, x4_ = 0, z3_ = 0, x5_ = 0;
    long nTop_ = 0, nLeft_ = 0;
    std::vector<DimensionLine> lines_;
    std::vector<std::pair<float, float>> ticks_;
    // The texts above the member (the first topTexts_), then those left of it.
    std::vector<DimensionText> texts_;
    std::size_t topTexts_ = 0;
    // Placing the texts: the picture, its pixel, a digit's width, and the texts placed.
    Extent picture_;
    double pixelWidth_ = 0, pixelHeight_ = 0, digitWidth_ = 0;
    std::vector<Extent> placed_;
    // Counts each change to lines_, ticks_ or placed_ other than an addition at the end, which
    // makes the things near (near_) anew.
    std::uint64_t edits_ = 0;
    mutable Near near_;
    // A user layout's columns by increasing X, its rows from the top down.
    std::vector<ChainPoint> columns_, rows_;
};

void setCaption(QLabel* label, const char* text) {
    if (label)
        label->setText(text);
}

} // namespace

void DrawPlanDimensions(SketchHost& host, const ProjectData& project) {
    if (host.Caption() != sketchPageCaption)
        return;
    ignoringErrors([&] {
        DrawingSurface& s = host.PlanPicture();
        s.Font.Bold = false;
        s.ForeColor = inkBlack;

        // The half extents of the view, and the captions: with the anchors in a side face the
        // upper picture is the elevation.
        float hX = 0, hZ = 0;
        const auto face = geometry::AnchorFacePlanSize(
            project.MemberData, project.AnchorData.Concrete, project.AnchorLocation);
        if (face) {
            hX = face->width / 2;
            hZ = face->length / 2;
            const bool top = project.AnchorLocation == topFace;
            const auto labels = host.SketchCaptions();
            setCaption(labels[0], top ? planCaption : elevationCaption);
            setCaption(labels[1], top ? elevationCaption : planCaption);
        }

        // Only a completed run has edge distances and strips that belong to its anchors.
        const auto pattern = project.AnchorData.AnchorPattern;
        const auto run = design::lastRun();
        const auto* group = run.anchors();
        const auto* strips = run.strips();
        if ((pattern == geometry::detail::rectangularPattern ||
             pattern == geometry::detail::userPattern) &&
            run.lastRunCompleted() && group && strips) {
            PlanDimensions dimensions(s, project, hX, hZ);
            dimensions.read(*group, *strips);
            dimensions.draw();
        } else if (pattern == geometry::detail::circularPattern && run.lastRunCompleted() &&
                   group) {
            PlanDimensions dimensions(s, project, hX, hZ);
            dimensions.readBoltCircle(*group);
            dimensions.draw();
        }
    });
    ignoringErrors([&] { SetPierDimensionCaption(host.MemberDimensionCaption(), project); });
}

void PrintTextAt(DrawingSurface& s, float x, float y, const std::string& text) {
    ignoringErrors([&] {
        s.CurrentX = x;
        s.CurrentY = y;
        s.Print(text);
    });
}

void DrawDimensionTick(DrawingSurface& s, const ProjectData& project, float x, float y) {
    ignoringErrors([&] {
        const float b = tickHalfSize(project);
        s.Line({x - b, y - b}, {x + b, y + b});
    });
}

} // namespace kelvarin::input
