#include "app/input/sketch/reinforcement_sketch.h"

#include "app/data/program_state.h"
#include "app/input/geometry/bar_layout.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"

#include <cmath>
#include <limits>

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

// Int(quotient) + 1: the number of bars that fit; a quotient beyond the integers (a size that is
// not a number) raises Overflow.
long fittingCount(float quotient) {
    const double whole = std::floor(double{quotient});
    if (!std::isfinite(whole) || whole >= std::numeric_limits<std::int32_t>::max() ||
        whole < std::numeric_limits<std::int32_t>::min())
        platform::raiseError(platform::ErrorNumber::Overflow);
    return static_cast<long>(whole) + 1;
}

// The bars of a series from a to e at spacing s; none without a spacing.
long seriesCount(float a, float e, float s) {
    return s > 0 ? fittingCount((e - a) / s) : 0;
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
            const long n = seriesCount(0, b.H - 2 * b.TC, b.st);
            for (long i = 1; i <= n - 1; ++i) {
                const float y = b.H / 2 - columnTieStart * b.TC - static_cast<float>(i) * b.st;
                s.Line({left, y}, {right, y});
            }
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
        const long n = fittingCount((b.W - 2 * b.c) / b.sl);
        float x = firstBarInset * b.c - b.W / 2;
        for (long i = 1; i <= n; ++i) {
            DrawBarDotColumn(s, x, b.H / 2 - topLayerInset * b.TC, dotRadius, b.TC, b.H,
                             b.H - 2 * topLayerInset * b.TC);
            x += b.sl;
        }
    });
}

void DrawBarDotColumn(DrawingSurface& s, float x, float y, float r, float a, float e, float sp) {
    ignoringErrors([&] {
        s.FillStyle = platform::FillStyle::Solid;
        ignoringErrors([&] {
            if (-e / 2 < y && y < e / 2)
                s.Circle({x, y}, r);
        });
        const long n = seriesCount(a, e, sp);
        for (long i = 1; i <= n - 1; ++i) {
            y -= sp;
            if (y < -e / 2)
                break;
            s.Circle({x, y}, r);
        }
    });
}

void DrawVerticalBarLines(DrawingSurface& s, float x, float y, float length, float sp, float a,
                          float e) {
    ignoringErrors([&] {
        s.Line({x, y}, {x, y - length});
        const long n = seriesCount(a, e, sp);
        for (long i = 1; i <= n - 1; ++i) {
            x += sp;
            s.Line({x, y}, {x, y - length});
        }
    });
}

void DrawHorizontalBarLines(DrawingSurface& s, float x, float y, float length, float sp, float a,
                            float e) {
    ignoringErrors([&] {
        s.Line({x, y}, {x + length, y});
        const long n = seriesCount(a, e, sp);
        for (long i = 1; i <= n - 1; ++i) {
            y -= sp;
            s.Line({x, y}, {x + length, y});
        }
    });
}

} // namespace kelvarin::input
