#include "app/input/sketch/elevation_sketch.h"

#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/reinforcement_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <functional>
#include <map>
#include <optional>

namespace kelvarin::input {

using platform::Coord;
using platform::DrawingSurface;

namespace {

// A head plate is two anchor diameters wide and a quarter diameter deep.
constexpr float headWidthRatio = 2;
constexpr float headDepthRatio = 0.25f;
// The hook: a leg 2.5 d long from the shank's outer edge, 0.9 d high.
constexpr float hookReach = 2.5f;
constexpr float hookHeight = 0.9f;
// The face lines of a head plate, as fractions of its width.
constexpr float headLineNear = 0.2f;
constexpr float headLineFar = 0.8f;

// Marks a position that no anchor has taken while the rows are sorted out.
constexpr float noAnchor = 1e9f;

enum Orientation { hanging = 0, reachingLeft = 1 };

// One elevation: the sizes across (p) and up (q) with their label prefixes, and the
// reinforcement routine of the view.
struct ElevationView {
    float p;
    const char* horizontalPrefix;
    float q;
    const char* verticalPrefix;
    std::function<void(DrawingSurface&, const ProjectData&)> reinforcement;
};

std::optional<ElevationView> elevationView(const ProjectData& project) {
    const auto& c = project.AnchorData.Concrete;
    const float W = c.Width, L = c.Length, H = c.Height;
    const std::int32_t location = project.AnchorLocation;
    if (location != topFace && location != sideFace)
        return std::nullopt;
    const bool top = location == topFace;
    switch (memberKindOf(project.MemberData)) {
    case MemberKind::PedestalOrColumn:
        if (top)
            return ElevationView{W, "W= ", H, "H= ", DrawColumnRebarElevation};
        return ElevationView{W, "W= ", L, "L= ", DrawRebarInPlan};
    case MemberKind::Wall: {
        const int view = top ? 0 : 1;
        auto section = [view](DrawingSurface& s, const ProjectData& p) {
            DrawWallRebarSection(s, p, view);
        };
        return ElevationView{H, "T= ", top ? L : W, top ? "L= " : "W= ", section};
    }
    case MemberKind::Beam:
        if (top)
            return ElevationView{W, "W= ", H, "T= ", DrawBeamRebarSection};
        return ElevationView{W, "W= ", L, "L= ", [](DrawingSurface& s, const ProjectData& p) {
                                 DrawBeamRebarFace(s, p, 0);
                             }};
    case MemberKind::Footing:
        if (top)
            return ElevationView{W, "W= ", H, "T= ", DrawBeamRebarSection};
        return ElevationView{W, "W= ", L, "L= ", DrawFootingRebarPlan};
    case MemberKind::Other:
        break;
    }
    return std::nullopt;
}

// "W= 24 in": the labels carry the unit of the English input whatever the unit system, the size
// printed as the member caption prints it (an octagon's width across flats is no round number).
std::string sizeLabel(const char* prefix, float size) {
    return prefix + captionNumber(size) + " in";
}

// The hook of a shank, drawn from its reference corner: for a hanging shank the left edge at its
// foot, the leg pointing right; for a shank reaching left the top edge at its inner end, the leg
// turned a quarter clockwise so that it points down.
void drawHook(DrawingSurface& s, float x, float y, float d, Orientation orientation) {
    const auto at = [&](float along, float up) {
        return orientation == hanging ? Coord{x + along, y + up} : Coord{x + up, y - along};
    };
    const float reach = hookReach * d;
    const float height = hookHeight * d;
    ignoringErrors([&] { s.Line(at(0, 0), at(d, 0), hookFootColour); });
    ignoringErrors([&] { s.Line(at(0, 0), at(0, height)); });
    ignoringErrors([&] { s.Line(at(0, height), at(reach, height)); });
    ignoringErrors([&] { s.Line(at(d, 0), at(reach, 0)); });
    ignoringErrors([&] { s.Line(at(reach, 0), at(reach, height)); });
}

// The user's own coordinates seen from the side: each X that an anchor takes once, from left to
// right, with the Z of the first anchor there; anchors that share an X stand behind one another.
template <class Anchor> ElevationPositions eachColumnOnce(long n, Anchor&& anchor) {
    std::map<float, float> columns;
    for (long i = 1; i <= n; ++i) {
        const PlanPoint at = anchor(i);
        if (!std::isfinite(at.X))
            return {};
        columns.try_emplace(at.X, at.Z);
    }
    ElevationPositions positions;
    for (const auto& [x, z] : columns) {
        positions.X.push_back(x);
        positions.Z.push_back(z);
    }
    return positions;
}

bool isHookedBolt(const ProjectData& project) {
    return geometry::detail::element(project.AnchorData.AnchorProps, 1).AnchorKind ==
           hookedBoltKind;
}

} // namespace

void DrawPierElevation(SketchHost& host, const ProjectData& project) {
    ignoringErrors([&] {
        DrawingSurface* picture = host.ElevationPicture();
        if (!picture)
            return;
        const auto& c = project.AnchorData.Concrete;
        if (c.Width == 0 || c.Length == 0 || c.Height == 0)
            return;
        DrawingSurface& s = *picture;
        s.FillStyle = platform::FillStyle::Solid;
        s.FillColor = memberFill;
        s.setDrawWidth(2);
        s.DrawStyle = platform::DrawStyle::Solid;
        const auto view = elevationView(project);
        if (!view)
            return;
        DrawDimensionedElevation(s, project, view->p, view->q,
                                 sizeLabel(view->horizontalPrefix, view->p),
                                 sizeLabel(view->verticalPrefix, view->q));
        if (project.MemberData.EnableReinfParameters != 0)
            view->reinforcement(s, project);
    });
}

void DrawDimensionedElevation(DrawingSurface& s, const ProjectData& project, float p, float q,
                              const std::string& horizontalLabel,
                              const std::string& verticalLabel) {
    ignoringErrors([&] {
        ScalePierPicture(s, std::max(p, q));
        s.Line({-p / 2, -q / 2}, {p / 2, q / 2}, inkBlack, platform::BoxStyle::Box);
        PrintDimensionLabels(s, p, q, horizontalLabel, verticalLabel);
        DrawAnchorsInElevation(s, project, p, q, GetElevationAnchorPositions(project.AnchorData));
        // The elevation has no axes, unlike the plan.
        DrawDimensionLines(s, p, q);
    });
}

ElevationPositions GetElevationAnchorPositions(const AnchorStruct& a) {
    ElevationPositions positions;
    ignoringErrors([&] {
        using geometry::detail::element;
        const long n = a.NumAnchors;
        if (n <= 0)
            return;
        if (a.AnchorPattern == geometry::detail::circularPattern) {
            const float r = a.BoltCircleDiameter / 2;
            positions = {{-r, r}, {0, 0}};
            return;
        }
        const auto anchor = [&](long i) { return element(a.AnchorCoords, i); };
        if (a.AnchorPattern == geometry::detail::userPattern) {
            positions = eachColumnOnce(n, anchor);
            return;
        }
        if (a.AnchorPattern != geometry::detail::rectangularPattern)
            return;
        if (n == 1) {
            positions = {{anchor(1).X}, {anchor(1).Z}};
            return;
        }
        // Positions 1 to n; position 0 unused.
        std::vector<PlanPoint> entry(static_cast<std::size_t>(n) + 1,
                                     PlanPoint{noAnchor, noAnchor});
        const auto at = [&](long i) -> PlanPoint& { return entry[static_cast<std::size_t>(i)]; };
        // Each anchor that starts a lower row.
        for (long j = 1; j <= n - 1; ++j)
            if (anchor(j + 1).Z < anchor(j).Z)
                at(j + 1) = anchor(j + 1);
        // Position 1: the last anchor that starts a lower row (the first of the bottom row with
        // the pattern's numbering), or anchor 1 when all stand in one row.
        bool lowerRow = false;
        for (long k = 1; k <= n - 1; ++k)
            if (at(k + 1).Z < at(k).Z) {
                at(1) = at(k + 1);
                lowerRow = true;
            }
        if (!lowerRow)
            at(1) = anchor(1);
        // Then every anchor that follows another in its row.
        long m = 1;
        for (long l = 1; l <= n - 1; ++l)
            if (anchor(l + 1).Z == anchor(l).Z)
                at(++m) = anchor(l + 1);
        ElevationPositions found;
        for (long i = 1; i <= m; ++i) {
            found.X.push_back(at(i).X);
            found.Z.push_back(at(i).Z);
        }
        positions = std::move(found);
    });
    return positions;
}

void DrawAnchorsInElevation(DrawingSurface& s, const ProjectData& project, float p, float q,
                            const ElevationPositions& positions) {
    ignoringErrors([&] {
        using geometry::detail::element;
        if (positions.Z.empty())
            return;
        const float d = element(project.AnchorData.AnchorProps, 1).Diameter;
        const float H = project.AnchorData.Concrete.Height;
        // No anchor reaches beyond the far face in the sketch.
        float embedment = element(project.AnchorData.Anchors, 1).Embedment;
        if (embedment > H)
            embedment = H;
        const float headWidth = headWidthRatio * d;
        const float headDepth = headDepthRatio * d;
        const std::int32_t location = project.AnchorLocation;
        const auto kind = memberKindOf(project.MemberData);
        for (std::size_t i = 0; i < positions.Z.size(); ++i) {
            const float X = positions.X.at(i);
            switch (kind) {
            case MemberKind::PedestalOrColumn: {
                const float length = location == topFace ? embedment : embedment * q / H;
                DrawAnchorElevation(s, project, hanging, X, q / 2, d, length, headWidth, headDepth);
                break;
            }
            case MemberKind::Wall:
            case MemberKind::Beam:
            case MemberKind::Footing:
                if (location == topFace)
                    DrawAnchorElevation(s, project, hanging, X, q / 2, d, embedment, headWidth,
                                        headDepth);
                else
                    DrawAnchorElevation(s, project, static_cast<int>(location), p / 2, X, d,
                                        embedment, headWidth, headDepth);
                break;
            case MemberKind::Other:
                break;
            }
        }
    });
}

void DrawAnchorElevation(DrawingSurface& s, const ProjectData& project, int orientation, float x,
                         float y, float d, float length, float headWidth, float headDepth) {
    // Anchors side by side a pixel apart or less (a layout of the person's own, seen from the
    // side) paint the same pixels: each place is painted once.
    struct Shape {
        DrawingSurface& s;
        explicit Shape(DrawingSurface& surface) : s(surface) { s.beginShape(); }
        ~Shape() { s.endShape(); }
    } shape(s);
    ignoringErrors([&] { s.setDrawWidth(2); });
    if (orientation == hanging) {
        ignoringErrors([&] { DrawAnchorShank(s, x - d / 2, x + d / 2, y, y - length); });
        ignoringErrors([&] {
            if (isHookedBolt(project)) {
                DrawAnchorHook(s, x - d / 2, y - length, d);
            } else {
                const float x1 = x - headWidth / 2;
                DrawAnchorHead(s, x1, x1 + headWidth, y - length, headDepth);
            }
        });
    } else if (orientation == reachingLeft) {
        ignoringErrors([&] { DrawAnchorShank(s, x, x - length, y - d / 2, y + d / 2); });
        ignoringErrors([&] {
            if (isHookedBolt(project))
                drawHook(s, x - length, y + d / 2, d, reachingLeft);
            else
                DrawAnchorHead(s, x - length, x - length - headDepth, y + headWidth / 2, headWidth);
        });
    }
    ignoringErrors([&] { s.setDrawWidth(1); });
}

void DrawAnchorShank(DrawingSurface& s, float x1, float x2, float y1, float y2) {
    s.Line({x1, y1}, {x2, y2}, std::nullopt, platform::BoxStyle::Box);
}

void DrawAnchorHead(DrawingSurface& s, float x1, float x2, float y, float depth) {
    ignoringErrors([&] {
        s.Line({x1, y}, {x2, y - depth}, std::nullopt, platform::BoxStyle::Box);
    });
    for (const float fraction : {headLineNear, headLineFar}) {
        const float x = x1 + fraction * (x2 - x1);
        ignoringErrors([&] { s.Line({x, y}, {x, y - depth}); });
    }
}

void DrawAnchorHook(DrawingSurface& s, float x, float y, float d) {
    drawHook(s, x, y, d, hanging);
}

} // namespace kelvarin::input
