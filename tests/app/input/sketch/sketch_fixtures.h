#pragma once
// Shared fixtures of the sketch tests: a page that hosts the sketches, members of each kind with
// their bars laid out by the bar layout, anchor grids, and readers of the display list.

#include "app/data/project_data.h"
#include "app/input/geometry/bar_layout.h"
#include "app/input/sketch/conflict_legend.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/picture/picture.h"
#include "tests/support/testsupport.h"
#include "tests/support/window_picture.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QLineF>
#include <QRectF>
#include <QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace sketch_fixtures {

using platform::DrawingSurface;
using platform::DrawnItem;
using platform::DrawnKind;

// The pages' sketch pictures are 3975 twips square.
inline constexpr int picturePixels = 265;

// A page with a plan picture and, as asked, a legend, a member caption and view captions.
class TestHost : public kelvarin::input::SketchHost {
public:
    explicit TestHost(std::string caption = "Anchor Layout",
                      QSize plan = {picturePixels, picturePixels})
        : caption_(std::move(caption)), plan_(plan) {}

    std::string Caption() const override { return caption_; }
    DrawingSurface& PlanPicture() override { return plan_; }
    QWidget* Legend() override { return legend_.get(); }
    QLabel* MemberCaption() override { return memberCaption_.get(); }
    std::array<QLabel*, 2> ViewCaptions() override { return {views_[0].get(), views_[1].get()}; }
    DrawingSurface* ElevationPicture() override { return elevation_.get(); }
    std::array<QLabel*, 2> SketchCaptions() override {
        return {sketchCaptions_[0].get(), sketchCaptions_[1].get()};
    }
    QLabel* MemberDimensionCaption() override { return memberDimension_.get(); }

    TestHost& withLegend() {
        legend_ = std::make_unique<kelvarin::input::AnchorConflictLegend>();
        return *this;
    }
    TestHost& withMemberCaption() {
        memberCaption_ = std::make_unique<QLabel>();
        return *this;
    }
    TestHost& withViewCaptions() {
        views_[0] = std::make_unique<QLabel>();
        views_[1] = std::make_unique<QLabel>();
        return *this;
    }

    TestHost& withElevation() {
        elevation_ = std::make_unique<DrawingSurface>(QSize{picturePixels, picturePixels});
        return *this;
    }
    // The sketch page's own labels: the captions under its pictures and its member caption.
    TestHost& withSketchPageLabels() {
        sketchCaptions_[0] = std::make_unique<QLabel>();
        sketchCaptions_[1] = std::make_unique<QLabel>();
        memberDimension_ = std::make_unique<QLabel>();
        return *this;
    }

    DrawingSurface& plan() { return plan_; }
    DrawingSurface& elevation() { return *elevation_; }
    QLabel* sketchCaption(int i) { return sketchCaptions_[static_cast<std::size_t>(i)].get(); }
    QLabel* memberDimension() { return memberDimension_.get(); }
    kelvarin::input::AnchorConflictLegend* legend() { return legend_.get(); }
    QLabel* memberCaption() { return memberCaption_.get(); }
    QLabel* view(int i) { return views_[static_cast<std::size_t>(i)].get(); }

private:
    std::string caption_;
    DrawingSurface plan_;
    std::unique_ptr<kelvarin::input::AnchorConflictLegend> legend_;
    std::unique_ptr<QLabel> memberCaption_;
    std::array<std::unique_ptr<QLabel>, 2> views_;
    std::unique_ptr<DrawingSurface> elevation_;
    std::array<std::unique_ptr<QLabel>, 2> sketchCaptions_;
    std::unique_ptr<QLabel> memberDimension_;
};

// A project with design 1 (its clear cover c) and a member of the given type and shape; the
// member's own cover 1.5, tie 0.5 and bar 1.0 put the bar centres 2.5 in from every face.
inline kelvarin::ProjectData projectWith(const std::string& type, std::int16_t shape,
                                         float designCover = 2) {
    kelvarin::ProjectData p;
    p.Designs.Count = 1;
    p.Designs.Items.resize(2);
    p.Designs.Items[1].Settings.ClearCover = designCover;
    p.MemberData.MemberType = type;
    p.MemberData.EnableReinfParameters = kelvarin::flagTrue;
    auto& a = p.AnchorData;
    a.Concrete.MemberShape = shape;
    auto& r = a.Reinforcement;
    r.ClearCover = 1.5f;
    r.TieBarDiameter = 0.5f;
    r.LongBarDiameter = 1.0f;
    r.TopClearCover = 3;
    r.LongBarSize = 8;
    r.TieBarSize = 4;
    return p;
}

inline kelvarin::ProjectData rectangularMember(const std::string& type, float width, float length,
                                               float height) {
    auto p = projectWith(type, 0);
    p.AnchorData.Concrete.Width = width;
    p.AnchorData.Concrete.Length = length;
    p.AnchorData.Concrete.Height = height;
    return p;
}

// Bars of a pedestal or column laid out by the bar layout: nx in each X face, nz in each Z face.
inline void layOutFaceBars(kelvarin::ProjectData& p, std::int16_t nx, std::int16_t nz) {
    using kelvarin::geometry::BarCountBox::XFace;
    using kelvarin::geometry::BarCountBox::ZFace;
    kelvarin::geometry::ChangeNumberRebars(p.MemberData, p.AnchorData, XFace, nx);
    kelvarin::geometry::ChangeNumberRebars(p.MemberData, p.AnchorData, ZFace, nz);
}

// Anchors of the given diameter at the given plan points (a pattern of the user's own).
inline void placeAnchors(kelvarin::ProjectData& p, const std::vector<kelvarin::PlanPoint>& points,
                         float diameter = 1.0f) {
    auto& a = p.AnchorData;
    a.AnchorPattern = 2;
    a.NumAnchors = static_cast<std::int16_t>(points.size());
    kelvarin::redim(a.AnchorCoords, points.size());
    kelvarin::redim(a.AnchorProps, points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        a.AnchorCoords[i + 1] = points[i];
        a.AnchorProps[i + 1].Diameter = diameter;
    }
}

// A solid grid of nx by nz anchors at the given spacings about the member centre, laid out by
// the anchor coordinates when the plan is checked.
inline void anchorGrid(kelvarin::ProjectData& p, std::int16_t nx, std::int16_t nz, float sx,
                       float sz, float diameter = 1.0f) {
    auto& a = p.AnchorData;
    a.AnchorPattern = 0;
    a.AnchorsAlongX = nx;
    a.AnchorsAlongZ = nz;
    a.SpacingX = sx;
    a.SpacingZ = sz;
    a.NumAnchors = static_cast<std::int16_t>(nx * nz);
    p.GroupCentre.AllGridNodes = 1;
    kelvarin::redim(a.AnchorProps, static_cast<std::size_t>(a.NumAnchors));
    kelvarin::redim(a.AnchorCoords, static_cast<std::size_t>(a.NumAnchors));
    for (auto& props : a.AnchorProps)
        props.Diameter = diameter;
}

// n anchors on a bolt circle about the member centre, anchor 1 at the start angle.
inline void boltCircle(kelvarin::ProjectData& p, std::int16_t n, float circleDiameter,
                       float startAngle = 0, float diameter = 1.0f) {
    auto& a = p.AnchorData;
    a.AnchorPattern = 1;
    a.NumAnchors = n;
    a.BoltCircleDiameter = circleDiameter;
    a.BoltCircleStartAngle = startAngle;
    kelvarin::redim(a.AnchorCoords, static_cast<std::size_t>(n));
    kelvarin::redim(a.AnchorProps, static_cast<std::size_t>(n));
    for (auto& props : a.AnchorProps)
        props.Diameter = diameter;
}

inline std::vector<DrawnItem> itemsOf(const DrawingSurface& s, DrawnKind kind) {
    std::vector<DrawnItem> found;
    for (const auto& item : s.displayList())
        if (item.kind == kind)
            found.push_back(item);
    return found;
}

// The drawn text items with this text.
inline std::vector<DrawnItem> textItems(const DrawingSurface& s, const std::string& text) {
    std::vector<DrawnItem> found;
    for (const auto& item : itemsOf(s, DrawnKind::Text))
        if (item.text == text)
            found.push_back(item);
    return found;
}

inline std::vector<std::string> textsOf(const DrawingSurface& s) {
    std::vector<std::string> texts;
    for (const auto& item : itemsOf(s, DrawnKind::Text))
        texts.push_back(item.text);
    return texts;
}

// The lines drawn in a colour.
inline std::vector<DrawnItem> linesIn(const DrawingSurface& s, platform::Color colour) {
    std::vector<DrawnItem> found;
    for (const auto& item : itemsOf(s, DrawnKind::Line))
        if (item.color == colour)
            found.push_back(item);
    return found;
}

// Whether a line with these ends, either way round, was drawn in the colour.
inline bool hasLineBetween(const DrawingSurface& s, double x1, double y1, double x2, double y2,
                           platform::Color colour = {0, 0, 0}, double tolerance = 1e-4) {
    auto near = [&](double a, double b) { return std::fabs(a - b) < tolerance; };
    for (const auto& l : linesIn(s, colour))
        if ((near(l.x1, x1) && near(l.y1, y1) && near(l.x2, x2) && near(l.y2, y2)) ||
            (near(l.x1, x2) && near(l.y1, y2) && near(l.x2, x1) && near(l.y2, y1)))
            return true;
    return false;
}

// The texts of the run's dimensions: numbers with a point ("###0.00"), not captions "W= 20 in".
inline std::vector<DrawnItem> dimensionTexts(const DrawingSurface& s) {
    std::vector<DrawnItem> found;
    for (const auto& t : itemsOf(s, DrawnKind::Text))
        if (t.text.find('.') != std::string::npos && t.text.find('=') == std::string::npos)
            found.push_back(t);
    return found;
}

// A text's box in plan units (y upwards): from its top-left corner across its width and down its
// height, in the font it was drawn with.
inline QRectF textBox(DrawingSurface& s, const DrawnItem& text) {
    s.Font = text.font;
    const double w = std::fabs(s.TextWidth(text.text));
    const double h = std::fabs(s.TextHeight(text.text));
    return QRectF(text.x1, text.y1 - h, w, h);
}

// Every line drawn, the four sides of every box included.
inline std::vector<QLineF> drawnLines(const DrawingSurface& s) {
    std::vector<QLineF> lines;
    for (const auto& item : s.displayList()) {
        if (item.kind == DrawnKind::Line)
            lines.emplace_back(item.x1, item.y1, item.x2, item.y2);
        if (item.kind == DrawnKind::Box || item.kind == DrawnKind::FilledBox) {
            lines.emplace_back(item.x1, item.y1, item.x2, item.y1);
            lines.emplace_back(item.x2, item.y1, item.x2, item.y2);
            lines.emplace_back(item.x2, item.y2, item.x1, item.y2);
            lines.emplace_back(item.x1, item.y2, item.x1, item.y1);
        }
    }
    return lines;
}

// Every line drawn as above, with the width it was drawn in, in pixels.
inline std::vector<std::pair<QLineF, int>> drawnStrokes(const DrawingSurface& s) {
    std::vector<std::pair<QLineF, int>> strokes;
    for (const auto& item : s.displayList()) {
        const auto add = [&](double x1, double y1, double x2, double y2) {
            strokes.emplace_back(QLineF(x1, y1, x2, y2), item.width);
        };
        if (item.kind == DrawnKind::Line)
            add(item.x1, item.y1, item.x2, item.y2);
        if (item.kind == DrawnKind::Box || item.kind == DrawnKind::FilledBox) {
            add(item.x1, item.y1, item.x2, item.y1);
            add(item.x2, item.y1, item.x2, item.y2);
            add(item.x2, item.y2, item.x1, item.y2);
            add(item.x1, item.y2, item.x1, item.y1);
        }
    }
    return strokes;
}

// Whether the line passes through the inside of the box (clipped to it, something is left).
inline bool crosses(const QLineF& line, const QRectF& box) {
    double t0 = 0, t1 = 1;
    const double dx = line.dx(), dy = line.dy();
    const double p[] = {-dx, dx, -dy, dy};
    const double q[] = {line.x1() - box.left(), box.right() - line.x1(), line.y1() - box.top(),
                        box.bottom() - line.y1()};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0)
                return false; // parallel to that side and not inside it
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
    }
    return t0 < t1;
}

// Each dimension text a person cannot read whole, with why: cut by the picture's edge, crossed
// by a drawn line (a line through the first digit of "3.00" reads "8.00"), or on another text.
inline std::vector<std::string> unreadableDimensionTexts(DrawingSurface& s) {
    // The picture, less a rounding error of the single-precision plan units.
    constexpr double rounding = 1e-4;
    const QRectF picture =
        QRectF(QPointF(s.ScaleLeft(), s.ScaleTop()), QSizeF(s.ScaleWidth(), s.ScaleHeight()))
            .normalized()
            .adjusted(-rounding, -rounding, rounding, rounding);
    const auto at = [](const QPointF& p) {
        return "(" + std::to_string(p.x()) + ", " + std::to_string(p.y()) + ")";
    };
    std::vector<std::string> found;
    std::vector<QRectF> boxes;
    for (const auto& t : dimensionTexts(s)) {
        const QRectF box = textBox(s, t);
        const std::string name = "\"" + t.text + "\" at " + at(box.topLeft());
        if (!picture.contains(box))
            found.push_back(name + " is cut by the picture's edge");
        for (const auto& line : drawnLines(s))
            if (crosses(line, box))
                found.push_back(name + " is crossed by the line from " + at(line.p1()) + " to " +
                                at(line.p2()));
        for (const auto& other : boxes)
            if (other.intersects(box))
                found.push_back(name + " lies on another text");
        boxes.push_back(box);
    }
    return found;
}

// A text's box in plan units as a person sees it: upright text hangs below its corner, text
// turned a quarter runs up from it.
inline QRectF seenTextBox(DrawingSurface& s, const DrawnItem& text) {
    const QRectF upright = textBox(s, text);
    if (text.rotation == 0)
        return upright;
    return QRectF(text.x1, text.y1, upright.height(), upright.width());
}

// The distance from a plan point to a box, 0 within it.
inline double distanceToBox(const QRectF& box, double x, double y) {
    const double dx = std::max({box.left() - x, 0.0, x - box.right()});
    const double dy = std::max({box.top() - y, 0.0, y - box.bottom()});
    return std::hypot(dx, dy);
}

// The radius of anchor k's mark as drawn (the last circle about its point), else its own.
inline double markRadius(const DrawingSurface& s, const kelvarin::AnchorStruct& anchors,
                         std::int16_t k) {
    const auto at = anchors.AnchorCoords[static_cast<std::size_t>(k)];
    double r = anchors.AnchorProps[static_cast<std::size_t>(k)].Diameter / 2;
    for (const auto& c : s.displayList())
        if (c.kind == DrawnKind::Circle && std::fabs(c.x1 - at.X) < 1e-4 &&
            std::fabs(c.y1 - at.Z) < 1e-4)
            r = c.radius;
    return r;
}

// Each anchor number a person cannot read whole, cannot tell apart or could take for another
// anchor's, with why: cut by the picture's edge, crossed by a line or beside one nearer than a
// pixel (a "4" against the C1 line reads as "4|", a "1" against the member's outline as "1|"; a
// text's box holds the font's blank above and below its figures), on another anchor's mark, on
// another text, nearer another number than a pixel, or not a pixel nearer its own anchor's mark
// than every other mark (the gap from the number's box to a mark's circle). Each anchor's number
// is the last drawn with its text; where `everyAnchor` is set, an anchor without one is told too.
inline std::vector<std::string> misplacedAnchorNumbers(DrawingSurface& s,
                                                       const kelvarin::AnchorStruct& anchors,
                                                       bool everyAnchor = true) {
    const QRectF picture =
        QRectF(QPointF(s.ScaleLeft(), s.ScaleTop()), QSizeF(s.ScaleWidth(), s.ScaleHeight()))
            .normalized();
    const double pixel = std::fabs(s.ScaleWidth()) / s.clientSize().width();
    const auto markGap = [&](const QRectF& box, std::int16_t k) {
        const auto at = anchors.AnchorCoords[static_cast<std::size_t>(k)];
        return distanceToBox(box, at.X, at.Z) - markRadius(s, anchors, k);
    };
    std::vector<std::pair<std::int16_t, QRectF>> numbers;
    std::vector<std::string> found;
    for (std::int16_t k = 1; k <= anchors.NumAnchors; ++k) {
        const auto drawn = textItems(s, std::to_string(k));
        if (!drawn.empty())
            numbers.emplace_back(k, seenTextBox(s, drawn.back()));
        else if (everyAnchor)
            found.push_back(std::to_string(k) + " is not drawn");
    }
    for (const auto& [k, box] : numbers) {
        const std::string name = "\"" + std::to_string(k) + "\"";
        if (!picture.contains(box))
            found.push_back(name + " is cut by the picture's edge");
        // A line drawn wider than a pixel (the member's outline) reaches its half width further,
        // and the figures' pixels round either way by half a pixel.
        for (const auto& [line, width] : drawnStrokes(s))
            if (crosses(line, box))
                found.push_back(name + " is crossed by a line");
            else if (const double near = (width > 1 ? 0.9 + width / 2.0 + 0.5 : 0.9) * pixel;
                     crosses(line, box.adjusted(-near, 0, near, 0)))
                found.push_back(name + " touches a line");
        const double own = markGap(box, k);
        for (std::int16_t other = 1; other <= anchors.NumAnchors; ++other) {
            if (other == k)
                continue;
            const auto at = anchors.AnchorCoords[static_cast<std::size_t>(other)];
            const double r = markRadius(s, anchors, other);
            if (box.intersects(QRectF(at.X - r, at.Z - r, 2 * r, 2 * r)))
                found.push_back(name + " is on the mark of anchor " + std::to_string(other));
            if (markGap(box, other) < own + pixel)
                found.push_back(name + " stands as near the mark of anchor " +
                                std::to_string(other) + " as its own");
        }
        for (const auto& [other, otherBox] : numbers)
            if (other != k && box.adjusted(-pixel, -pixel, pixel, pixel).intersects(otherBox))
                found.push_back(name + " touches \"" + std::to_string(other) + "\"");
        for (const auto& t : itemsOf(s, DrawnKind::Text))
            if (t.text.find_first_not_of("0123456789") != std::string::npos &&
                box.intersects(seenTextBox(s, t)))
                found.push_back(name + " is on \"" + t.text + "\"");
    }
    return found;
}

} // namespace sketch_fixtures
