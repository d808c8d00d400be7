#include "app/input/sketch/reinforcement_sketch.h"

#include "app/data/program_state.h"
#include "app/input/geometry/bar_layout.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvarin::input {

using platform::DrawingSurface;

namespace {

constexpr float dotRadius = 0.5f; // every bar dot of a section, and the wall dots' offset

// Column face: ties end 0.8 c inside the faces; the second and later ties start 1.5 TC down.
constexpr float columnTieInset = 0.8f;
constexpr float columnTieStart = 1.5f;
// Faces and sections: lines start 0.9 c or 0.9 TC inside the faces.
constexpr float lineInset = 0.9f;
// Beam and footing sections: the first bar 1.1 c inside the left face, the top layer 1.2 TC
// below the top.
constexpr float firstBarInset = 1.1f;
constexpr float topLayerInset = 1.2f;

// The values every view reads.
struct Bars {
    float W, L, H;
    float c;  // the current design's clear cover
    float TC; // top clear cover
    float sl; // spacing of the longitudinal bars (walls, beams, footings)
    float st; // spacing of the ties or transverse bars
    bool longBars, ties;
};

// The current design's clear cover; a missing design raises Subscript out of range.
float designClearCover(const ProjectData& project) {
    const auto index = programState().CurrentDesignIndex;
    return geometry::detail::element(project.Designs.Items, index).Settings.ClearCover;
}

Bars barsOf(const ProjectData& project) {
    const auto& concrete = project.AnchorData.Concrete;
    const auto& r = project.AnchorData.Reinforcement;
    return Bars{concrete.Width,     concrete.Length,
                concrete.Height,    designClearCover(project),
                r.TopClearCover,    static_cast<float>(r.BarsXFace),
                project.TieSpacing, r.LongBarSize > 0,
                r.TieBarSize > 0};
}

// Solid lines of pen width 2 in the reinforcement grey: the start of every face and section.
void startView(DrawingSurface& s) {
    s.DrawStyle = platform::DrawStyle::Solid;
    s.setDrawWidth(2);
    s.ForeColor = reinforcementColour;
}

// Int(quotient) + 1: the number of bars that fit, a whole number of any size (a member may be
// typed far larger than any integer); a size that is not a number raises Overflow.
double fittingCount(float quotient) {
    const double whole = std::floor(double{quotient});
    if (!std::isfinite(whole))
        platform::raiseError(platform::ErrorNumber::Overflow);
    return whole + 1;
}

// The bars of a series from a to e at spacing s; none without a spacing.
double seriesCount(float a, float e, float s) {
    return s > 0 ? fittingCount((e - a) / s) : 0;
}

// Marks closer than this on the screen merge into one.
constexpr double minimumPitchPixels = 1;

enum class Axis { X, Y };

// The marks of a series that a picture shows: indices first to last, or one band over them.
struct ShownMarks {
    double first = 0;
    double last = -1;
    bool band = false;
};

// Of the marks at start + i * step, i = first .. last, those the picture can show one by one:
// a pixel or more apart, and no further than a picture's size beyond it (farther marks cannot
// be seen). Closer marks are one band. Either way no more than three marks a pixel of the picture
// are left, whatever the sizes (a member typed 10^12 in wide still has bars at 12 in).
ShownMarks shownMarks(const DrawingSurface& s, Axis axis, double start, double step, double first,
                      double last) {
    ShownMarks shown{first, last, false};
    if (!(last > first))
        return shown;
    const auto mode = s.ScaleMode();
    const auto pixels = platform::ScaleMode::Pixels;
    const double pitch =
        axis == Axis::X ? s.ScaleX(step, mode, pixels) : s.ScaleY(step, mode, pixels);
    const double origin = axis == Axis::X ? s.toPixelX(start) : s.toPixelY(start);
    // A place that is not a number is left to the surface to refuse.
    if (!(std::fabs(pitch) >= minimumPitchPixels) || !std::isfinite(pitch) ||
        !std::isfinite(origin)) {
        shown.band = true;
        return shown;
    }
    const QSize client = s.clientSize();
    const double size = axis == Axis::X ? client.width() : client.height();
    double low = (-size - origin) / pitch;
    double high = (2 * size - origin) / pitch;
    if (low > high)
        std::swap(low, high);
    shown.first = std::max(first, std::ceil(low));
    // Far from the picture the indices lose their last digits: count no more than it can hold.
    shown.last = std::min({last, std::floor(high), shown.first + 3 * size / std::fabs(pitch)});
    return shown;
}

// Draws the marks at start + i * step, i = first .. last, as the picture shows them: each with
// mark(position), or where they merge band(first position, last position).
template <class Mark, class Band>
void drawSeries(DrawingSurface& s, Axis axis, double start, double step, double first, double last,
                Mark mark, Band band) {
    const ShownMarks shown = shownMarks(s, axis, start, step, first, last);
    if (shown.band) {
        band(start + first * step, start + last * step);
        return;
    }
    // Indices that are not numbers mark nothing.
    const double count = shown.last - shown.first + 1;
    if (!(count >= 1))
        return;
    for (long k = 0; k < static_cast<long>(count); ++k)
        mark(start + (shown.first + static_cast<double>(k)) * step);
}

// A column of dots downwards from y as DrawBarDotColumn draws it, spread across x1 to x2 when a
// row of such columns stands closer than a pixel: each dot a bar from x1 to x2, and dots that merge
// one box, outlined in the fore colour and filled with the fill as the dots are.
void drawDotColumn(DrawingSurface& s, double x1, double x2, float y, float r, float a, float e,
                   float sp) {
    s.FillStyle = platform::FillStyle::Solid;
    const auto box = [&](double top, double bottom) {
        s.Line({x1 - r, top + r}, {x2 + r, bottom - r}, std::nullopt, platform::BoxStyle::Box);
    };
    const auto dot = [&](double at) {
        if (x1 == x2)
            s.Circle({x1, at}, r);
        else
            box(at, at);
    };
    ignoringErrors([&] {
        if (-e / 2 < y && y < e / 2)
            dot(y);
    });
    // The dots below the first go down to the last one at or above -e/2.
    const double n = seriesCount(a, e, sp);
    if (n < 2)
        return;
    const double lowest = std::floor((double{y} + double{e} / 2) / sp);
    drawSeries(s, Axis::Y, y, -double{sp}, 1, std::min(n - 1, lowest), dot, box);
}

// Lines drawn as bars in a series merge into a band filled in the fore colour.
void fillBand(DrawingSurface& s, double x1, double y1, double x2, double y2) {
    s.Line({x1, y1}, {x2, y2}, std::nullopt, platform::BoxStyle::BoxFilled);
}

} // namespace

void DrawPierReinforcement(SketchPicture& picture, const ProjectData& project) {
    if (picture.onSketchPage())
        return;
    ignoringErrors([&] {
        if (project.AnchorLocation == topFace)
            DrawRebarInPlan(picture.surface, project);
        else if (project.AnchorLocation == sideFace)
            DrawColumnRebarElevation(picture.surface, project);
    });
}

void DrawWallRebarPlan(SketchPicture& picture, const ProjectData& project) {
    if (picture.onSketchPage())
        return;
    if (project.AnchorLocation == topFace)
        DrawWallRebarSection(picture.surface, project, 1);
    else if (project.AnchorLocation == sideFace)
        DrawWallRebarFace(picture.surface, project);
}

void DrawBeamRebarPlan(SketchPicture& picture, const ProjectData& project) {
    if (picture.onSketchPage())
        return;
    ignoringErrors([&] {
        if (project.AnchorLocation == topFace || project.AnchorLocation == sideFace)
            DrawBeamRebarFace(picture.surface, project, project.AnchorLocation);
    });
}

void DrawRebarInPlan(DrawingSurface& s, const ProjectData& project) {
    const auto& anchors = project.AnchorData;
    const auto& r = anchors.Reinforcement;
    const auto& concrete = anchors.Concrete;
    // The bars the layout placed; bars without coordinates are not drawn.
    std::int16_t barCount = 0;
    ignoringErrors([&] { barCount = geometry::PlacedBarCount(anchors); });
    if (barCount <= 0)
        return;
    const float db = r.LongBarDiameter;
    const float dt = r.TieBarDiameter;
    const float cr = r.ClearCover;
    s.FillStyle = platform::FillStyle::Solid;
    s.FillColor = reinforcementColour;
    if (r.LongBarSize > 0) {
        for (std::int16_t i = 1; i <= barCount; ++i)
            ignoringErrors([&] {
                const PlanPoint& bar = geometry::detail::element(r.BarCoords, i);
                s.Circle({bar.X, bar.Z}, db / 2);
            });
    }
    s.FillStyle = platform::FillStyle::Transparent;
    ignoringErrors([&] { s.setDrawWidth(2); });
    if (r.TieBarSize <= 0)
        return;
    ignoringErrors([&] {
        switch (concrete.MemberShape) {
        case geometry::detail::circular:
            s.Circle({0, 0}, (concrete.Diameter - 2 * cr - dt) * 0.5f);
            break;
        case geometry::detail::octagonal: {
            // The octagon whose flats lie cover plus half a tie inside the member's flats.
            const double tan = std::tan(geometry::detail::pi / 8);
            const auto side =
                static_cast<float>((concrete.OctSideLength / tan - (cr + dt * 0.5) * 2) * tan);
            DrawOctagonOutline(s, side);
            break;
        }
        case geometry::detail::rectangular: {
            // Round the bars, from the outside of the top-left bar (bar 1).
            const PlanPoint& first = geometry::detail::element(r.BarCoords, 1);
            const float x0 = first.X - (db * 0.5f + dt);
            const float z0 = first.Z + (db * 0.5f + dt);
            s.Line({x0, z0}, {x0 + concrete.Width - 2 * cr, z0 - (concrete.Length - 2 * cr)},
                   reinforcementColour, platform::BoxStyle::Box);
            break;
        }
        default:
            break;
        }
    });
}

void DrawColumnRebarElevation(DrawingSurface& s, const ProjectData& project) {
    ignoringErrors([&] {
        const Bars b = barsOf(project);
        startView(s);
        if (b.longBars) {
            s.Line({b.c - b.W / 2, b.H / 2 - b.TC}, {b.c - b.W / 2, -b.H / 2 + b.TC});
            s.Line({b.W / 2 - b.c, b.H / 2 - b.TC}, {b.W / 2 - b.c, -b.H / 2 + b.TC});
        }
        if (b.ties) {
            const float left = columnTieInset * b.c - b.W / 2;
            const float right = b.W / 2 - columnTieInset * b.c;
            s.Line({left, b.H / 2 - b.TC}, {right, b.H / 2 - b.TC});
            const double n = seriesCount(0, b.H - 2 * b.TC, b.st);
            drawSeries(
                s, Axis::Y, b.H / 2 - columnTieStart * b.TC, -double{b.st}, 1, n - 1,
                [&](double y) {
                    s.Line({left, y}, {right, y});
                },
                [&](double top, double bottom) { fillBand(s, left, top, right, bottom); });
        }
    });
}

void DrawWallRebarSection(DrawingSurface& s, const ProjectData& project, int view) {
    ignoringErrors([&] {
        if (view != 0 && view != 1)
            return;
        const Bars b = barsOf(project);
        const float T = b.H;
        const float S = view == 0 ? b.L : b.W;
        const float spacing = view == 0 ? b.st : b.sl;
        const float offset = view == 0 ? dotRadius : -dotRadius;
        startView(s);
        if (b.longBars) {
            s.Line({b.c - T / 2, -S / 2 + b.TC}, {b.c - T / 2, S / 2 - b.TC});
            s.Line({T / 2 - b.c, -S / 2 + b.TC}, {T / 2 - b.c, S / 2 - b.TC});
        }
        if (b.ties) {
            const float top = S / 2 - 2 * b.TC;
            DrawBarDotColumn(s, -T / 2 + b.c + offset, top, dotRadius, 2 * b.TC, S, spacing);
            DrawBarDotColumn(s, T / 2 - b.c - offset, top, dotRadius, 2 * b.TC, S, spacing);
        }
    });
}

void DrawWallRebarFace(DrawingSurface& s, const ProjectData& project) {
    ignoringErrors([&] {
        const Bars b = barsOf(project);
        startView(s);
        const float x = b.c - b.W / 2;
        const float y = b.L / 2 - lineInset * b.TC;
        if (b.longBars)
            DrawVerticalBarLines(s, x, y, b.L - 2 * lineInset * b.TC, b.sl, 2 * lineInset * b.TC,
                                 b.W);
        if (b.ties)
            DrawHorizontalBarLines(s, x, y, b.W - 2 * b.c, b.st, 2 * lineInset * b.TC, b.L);
    });
}

void DrawBeamRebarFace(DrawingSurface& s, const ProjectData& project, int view) {
    ignoringErrors([&] {
        if (view != 0 && view != 1)
            return;
        const Bars b = barsOf(project);
        startView(s);
        // The top face carries the longitudinal bars across and the ties along; the side face
        // the ties across and the top and bottom longitudinal bars along.
        const float E = view == 0 ? b.W : b.L;
        const float V = view == 0 ? b.L : b.H;
        const bool verticalShown = view == 0 ? b.longBars : b.ties;
        const float verticalSpacing = view == 0 ? b.sl : b.st;
        const bool horizontalShown = view == 0 ? b.ties : b.longBars;
        const float horizontalSpacing = view == 0 ? b.st : b.H - 2 * b.TC;
        const float y = V / 2 - lineInset * b.TC;
        if (verticalShown)
            DrawVerticalBarLines(s, b.c - E / 2, y, V - 2 * b.TC, verticalSpacing, 2 * b.TC, E);
        if (horizontalShown)
            DrawHorizontalBarLines(s, lineInset * b.c - E / 2, y, E - 2 * lineInset * b.c,
                                   horizontalSpacing, 2 * b.c, V);
    });
}

void DrawFootingRebarPlan(DrawingSurface& s, const ProjectData& project) {
    ignoringErrors([&] {
        const Bars b = barsOf(project);
        startView(s);
        const float y = b.L / 2 - lineInset * b.TC;
        if (b.ties)
            DrawVerticalBarLines(s, b.c - b.W / 2, y, b.L - 2 * b.TC, b.st, 2 * b.TC, b.W);
        if (b.longBars)
            DrawHorizontalBarLines(s, lineInset * b.c - b.W / 2, y, b.W - 2 * lineInset * b.c, b.sl,
                                   2 * b.c, b.L);
    });
}

void DrawBeamRebarSection(DrawingSurface& s, const ProjectData& project) {
    ignoringErrors([&] {
        const Bars b = barsOf(project);
        startView(s);
        if (b.ties) {
            const float x0 = lineInset * b.c - b.W / 2;
            const float y0 = b.H / 2 - lineInset * b.TC;
            const float x1 = x0 + b.W - 2 * lineInset * b.c;
            switch (memberKindOf(project.MemberData)) {
            case MemberKind::Beam: // the stirrup
                s.Line({x0, y0}, {x1, y0 - (b.H - 2 * lineInset * b.TC)}, reinforcementColour,
                       platform::BoxStyle::Box);
                break;
            case MemberKind::Footing: { // the top and bottom mats' transverse bars
                const float bottom = lineInset * b.TC - b.H / 2;
                s.Line({x0, y0}, {x1, y0}, reinforcementColour);
                s.Line({x0, bottom}, {x1, bottom}, reinforcementColour);
                break;
            }
            default:
                break;
            }
        }
        if (!b.longBars)
            return;
        // One column of dots per bar: normally one in the top and one in the bottom layer.
        if (b.sl == 0)
            platform::raiseError(platform::ErrorNumber::DivisionByZero);
        const double n = fittingCount((b.W - 2 * b.c) / b.sl);
        const float top = b.H / 2 - topLayerInset * b.TC;
        const float layers = b.H - 2 * topLayerInset * b.TC;
        drawSeries(
            s, Axis::X, firstBarInset * b.c - b.W / 2, b.sl, 0, n - 1,
            [&](double x) {
                DrawBarDotColumn(s, static_cast<float>(x), top, dotRadius, b.TC, b.H, layers);
            },
            [&](double left, double right) {
                ignoringErrors(
                    [&] { drawDotColumn(s, left, right, top, dotRadius, b.TC, b.H, layers); });
            });
    });
}

void DrawBarDotColumn(DrawingSurface& s, float x, float y, float r, float a, float e, float sp) {
    ignoringErrors([&] { drawDotColumn(s, x, x, y, r, a, e, sp); });
}

void DrawVerticalBarLines(DrawingSurface& s, float x, float y, float length, float sp, float a,
                          float e) {
    ignoringErrors([&] {
        s.Line({x, y}, {x, y - length});
        drawSeries(
            s, Axis::X, x, sp, 1, seriesCount(a, e, sp) - 1,
            [&](double at) {
                s.Line({at, y}, {at, y - length});
            },
            [&](double left, double right) { fillBand(s, left, y, right, y - length); });
    });
}

void DrawHorizontalBarLines(DrawingSurface& s, float x, float y, float length, float sp, float a,
                            float e) {
    ignoringErrors([&] {
        s.Line({x, y}, {x + length, y});
        drawSeries(
            s, Axis::Y, y, -double{sp}, 1, seriesCount(a, e, sp) - 1,
            [&](double at) {
                s.Line({x, at}, {x + length, at});
            },
            [&](double top, double bottom) { fillBand(s, x, top, x + length, bottom); });
    });
}

} // namespace kelvarin::input
