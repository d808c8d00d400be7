#include "app/input/sketch/plan_sketch.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/input/geometry/edge_distances.h"
#include "app/input/sketch/anchor_numbers.h"
#include "app/input/sketch/elevation_sketch.h"
#include "app/input/sketch/plan_dimensions.h"
#include "app/input/sketch/reinforcement_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"

#include <QLabel>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

namespace kelvarin::input {

using platform::DrawingSurface;

namespace {

constexpr const char* moduleName = "modAnchorDesign";

constexpr platform::Color tieRingColour{130, 130, 130};
// The shear edges the person gave for a bolt circle: dark red.
constexpr platform::Color shearEdgeColour{176, 0, 0};

// An anchor drawn larger than the picture's width over 55 carries its number inside; a smaller
// one has it beside.
constexpr double numberInsideRatio = 55;
// The least radius of an anchor's mark on the picture, in pixels: a dot five pixels across.
constexpr double leastMarkPixels = 2.5;

SketchPicture planOf(SketchHost& host) {
    return SketchPicture{host.PlanPicture(), host.Caption()};
}

// The plan picture's reinforcement of a rectangular member by member type. The footing's section
// with the anchors in a side face is drawn whatever the switch, also on the sketch page.
void drawRectangularReinforcement(SketchPicture& picture, const ProjectData& project) {
    const bool enabled = project.MemberData.EnableReinfParameters != 0;
    switch (memberKindOf(project.MemberData)) {
    case MemberKind::PedestalOrColumn:
        if (enabled)
            DrawPierReinforcement(picture, project);
        break;
    case MemberKind::Wall:
        if (enabled)
            DrawWallRebarPlan(picture, project);
        break;
    case MemberKind::Beam:
        if (enabled)
            DrawBeamRebarPlan(picture, project);
        break;
    case MemberKind::Footing:
        if (project.AnchorLocation == sideFace)
            DrawBeamRebarSection(picture.surface, project);
        else if (project.AnchorLocation == topFace && enabled)
            DrawBeamRebarPlan(picture, project);
        break;
    case MemberKind::Other:
        break;
    }
}

// The outline routines trap their own errors: reported, and the number returned.
template <class Steps> std::int16_t drawnOrReported(const char* procedure, Steps&& steps) noexcept {
    try {
        return steps();
    } catch (...) {
        const long number = geometry::detail::numberOfCurrentError();
        RecordError(programName, procedure, moduleName);
        return static_cast<std::int16_t>(number);
    }
}

// Restores the plan picture's font and colour as they were when it was made, and leaves it with
// bold off and fill none, however the anchors' drawing ended.
class KeptPlanState {
public:
    explicit KeptPlanState(DrawingSurface& s)
        : s_(s), name_(s.Font.Name), size_(s.Font.Size), colour_(s.ForeColor) {}
    ~KeptPlanState() {
        s_.Font.Name = name_;
        s_.Font.Size = size_;
        s_.ForeColor = colour_;
        s_.Font.Bold = false;
        s_.FillStyle = platform::FillStyle::Transparent;
    }
    KeptPlanState(const KeptPlanState&) = delete;
    KeptPlanState& operator=(const KeptPlanState&) = delete;
    platform::Color colour() const { return colour_; }

private:
    DrawingSurface& s_;
    std::string name_;
    float size_;
    platform::Color colour_;
};

// The shear edge distances the person gave for a bolt circle, as the design takes them for the
// shear breakout (the circle itself stays centred for tension): C1 in front of the circle's
// front anchor along the shear, C2 and C4 beside the circle's outermost anchors across it. They
// are drawn for shear along X, C1 on the side of the face at -X, C2 toward -Z and C4 toward +Z
// as the tension edge distances are named; the design takes the same C1, C2 and C4 for shear
// along Z. Each is a dash-dot line with its value beside it ("C1 = 5"), so that an edge the
// member's own faces do not show is seen where the breakout takes it. Nothing for another
// pattern, the design's own edge distances or anchors in a side face; a distance that is not a
// number or below 0 is left out.
void drawUserShearEdges(DrawingSurface& s, const ProjectData& project) {
    const auto& a = project.AnchorData;
    if (a.AnchorPattern != 1 || a.UseDefaultShearEdgeDist != 0 ||
        project.AnchorLocation != topFace || a.NumAnchors < 1)
        return;
    float left = 0, right = 0, low = 0, high = 0;
    for (std::int16_t i = 1; i <= a.NumAnchors; ++i) {
        const PlanPoint at = geometry::detail::element(a.AnchorCoords, i);
        left = i == 1 ? at.X : std::min(left, at.X);
        right = i == 1 ? at.X : std::max(right, at.X);
        low = i == 1 ? at.Z : std::min(low, at.Z);
        high = i == 1 ? at.Z : std::max(high, at.Z);
    }
    const auto given = [](float c) { return std::isfinite(c) && c >= 0; };
    const float c1 = a.UserShearEdgeC1;
    const float c2 = a.UserShearEdgeC2;
    const float c4 = a.UserShearEdgeC4;
    // The lines meet where they are given; a side line reaches the far anchors' X.
    const float front = given(c1) ? left - c1 : left;
    const float bottom = given(c2) ? low - c2 : low;
    const float top = given(c4) ? high + c4 : high;
    const platform::DrawStyle style = s.DrawStyle;
    const platform::Color colour = s.ForeColor;
    const platform::SurfaceFont font = s.Font;
    s.setDrawWidth(1);
    s.DrawStyle = platform::DrawStyle::DashDot;
    s.Font = sketchFont(false);
    const double h = std::fabs(s.TextHeight("C"));
    const auto label = [&](const std::string& name, float value, double x, double y) {
        ignoringErrors([&] {
            s.ForeColor = shearEdgeColour;
            s.CurrentX = x;
            s.CurrentY = y;
            s.Print(name + " = " + captionNumber(value));
        });
    };
    if (given(c1)) {
        ignoringErrors([&] { s.Line({front, bottom}, {front, top}, shearEdgeColour); });
        const std::string text = "C1 = " + captionNumber(c1);
        // Left of the line, clear above the centre axis.
        label("C1", c1, front - std::fabs(s.TextWidth(text)) - h / 2, (low + high) / 2 + h * 1.5);
    }
    if (given(c2)) {
        ignoringErrors([&] { s.Line({front, bottom}, {right, bottom}, shearEdgeColour); });
        label("C2", c2, (left + right) / 2, bottom - h / 4);
    }
    if (given(c4)) {
        ignoringErrors([&] { s.Line({front, top}, {right, top}, shearEdgeColour); });
        label("C4", c4, (left + right) / 2, top + h * 1.25);
    }
    s.DrawStyle = style;
    s.ForeColor = colour;
    s.Font = font;
}

// What of an anchor is drawn: its mark and its number, or either alone (the sketch page numbers
// the anchors once everything else is on the plan, so that the numbers keep clear of it).
enum class AnchorParts { MarkAndNumber, Mark, Number };

// Where anchor i's number stands on the picture: none where the anchor is not drawn (at least half
// the picture's width from the member centre), inside an anchor drawn large enough to hold it,
// else beside it.
enum class NumberAt { None, Inside, Beside };

NumberAt numberAt(const DrawingSurface& s, const AnchorStruct& anchors, std::int16_t i) {
    const PlanPoint at = geometry::detail::element(anchors.AnchorCoords, i);
    const float r = geometry::detail::element(anchors.AnchorProps, i).Diameter / 2;
    const double W = s.ScaleWidth();
    if (std::sqrt(double{at.X} * at.X + double{at.Z} * at.Z) >= std::fabs(W / 2))
        return NumberAt::None;
    return r > W / numberInsideRatio ? NumberAt::Inside : NumberAt::Beside;
}

// The number places of one drawing of the project's anchors on its plan picture.
AnchorNumberPlaces numberPlaces(DrawingSurface& s, const ProjectData& project) {
    const AnchorStruct& anchors = project.AnchorData;
    return AnchorNumberPlaces(s, anchors, [&s, &anchors](std::int16_t i) {
        try {
            return numberAt(s, anchors, i) == NumberAt::Beside;
        } catch (...) {
            return false;
        }
    });
}

// DrawAnchor, its number placed through the places of the drawing it belongs to; a number that
// no place keeps clearly its own is left out.
void drawAnchor(SketchHost& host, const ProjectData& project, std::int16_t i,
                platform::Color colour, AnchorNumberPlaces& places,
                AnchorParts parts = AnchorParts::MarkAndNumber) {
    ignoringErrors([&] {
        const auto& anchors = project.AnchorData;
        const PlanPoint at = geometry::detail::element(anchors.AnchorCoords, i);
        const float r = geometry::detail::element(anchors.AnchorProps, i).Diameter / 2;
        DrawingSurface& s = host.PlanPicture();
        const NumberAt number = numberAt(s, anchors, i);
        if (number == NumberAt::None)
            return;
        if (parts != AnchorParts::Number)
            ignoringErrors([&] { s.Circle({at.X, at.Z}, anchorMarkRadius(s, 2 * r)); });
        if (parts == AnchorParts::Mark)
            return;
        ignoringErrors([&] {
            const std::string text = std::to_string(i);
            if (number == NumberAt::Inside) {
                s.ForeColor = numberInsideColour;
                s.CurrentX = at.X - s.TextWidth(text) / 2;
                s.CurrentY = at.Z - s.TextHeight(text) / 2;
                s.Print(text);
            } else if (const auto corner = places.beside(i)) {
                s.ForeColor = numberBesideColour;
                s.CurrentX = corner->X;
                s.CurrentY = corner->Z;
                s.Print(text);
            }
        });
        s.ForeColor = colour;
    });
}

// DrawRectangularPier, with the anchors or without them.
std::int16_t drawRectangularPier(SketchHost& host, const ProjectData& project, bool anchors) {
    return drawnOrReported("DrawRectangularPier", [&]() -> std::int16_t {
        const auto& concrete = project.AnchorData.Concrete;
        if (concrete.Width == 0 || concrete.Length == 0 || concrete.Height == 0)
            return 0;
        SketchPicture picture = planOf(host);
        // Scaled on the larger size of the face that carries the anchors. A member type the
        // sketches do not know gets no scale, outline or reinforcement.
        if (const auto face = geometry::AnchorFacePlanSize(project.MemberData, concrete,
                                                           project.AnchorLocation)) {
            ScalePierPicture(picture.surface, std::max(face->width, face->length));
            DrawPierOutline(picture, project);
            drawRectangularReinforcement(picture, project);
        }
        SetSketchCaptions(host, project.AnchorLocation);
        if (anchors) {
            AnchorNumberPlaces places = numberPlaces(picture.surface, project);
            for (std::int16_t i = 1; i <= project.AnchorData.NumAnchors; ++i)
                drawAnchor(host, project, i, rectangularAnchorColour, places);
        } else if (project.AnchorData.NumAnchors > 0) {
            // Left in the anchors' colour, which outlines the anchors drawn over it.
            picture.surface.ForeColor = rectangularAnchorColour;
        }
        planSketch().MemberSketchDrawn = flagTrue;
        return 0;
    });
}

// DrawPier, a rectangular member with its anchors or without them.
void drawPier(SketchHost& host, const ProjectData& project, bool anchors) {
    // The captions belong to the member drawn now, never to an earlier drawing or project: the
    // round and octagonal plans set the member-size caption, a rectangular plan has none.
    ignoringErrors([&] {
        if (QLabel* caption = host.MemberCaption())
            caption->clear();
        SetSketchCaptions(host, project.AnchorLocation);
    });
    switch (project.AnchorData.Concrete.MemberShape) {
    case geometry::detail::rectangular:
        drawRectangularPier(host, project, anchors);
        break;
    case geometry::detail::circular:
        DrawCircularPier(host, project);
        break;
    case geometry::detail::octagonal:
        DrawOctagonalPier(host, project);
        break;
    default:
        ignoringErrors([&] { host.PlanPicture().Cls(); });
        break;
    }
    DrawPierElevation(host, project);
}

} // namespace

double anchorMarkRadius(const DrawingSurface& s, float diameter) {
    const double least = leastMarkPixels * pixelWidth(s);
    const double own = double{diameter} / 2;
    return std::isfinite(least) && least > own ? least : own;
}

PlanSketchRecord& planSketch() {
    static PlanSketchRecord record;
    return record;
}

platform::Color anchorFill(std::int16_t state, std::int16_t conflictDistanceSet) {
    if (conflictDistanceSet == 0)
        return validAnchorColour;
    switch (state) {
    case geometry::ConflictState::ConflictsWithBar:
        return barConflictColour;
    case geometry::ConflictState::OutsideCage:
    case geometry::ConflictState::BeyondFace:
        return outsideCageColour;
    default:
        return validAnchorColour;
    }
}

void DrawPier(SketchHost& host, const ProjectData& project) {
    drawPier(host, project, true);
}

std::int16_t DrawRectangularPier(SketchHost& host, const ProjectData& project) {
    return drawRectangularPier(host, project, true);
}

std::int16_t DrawCircularPier(SketchHost& host, const ProjectData& project) {
    return drawnOrReported("DrawCircularPier", [&]() -> std::int16_t {
        const auto& concrete = project.AnchorData.Concrete;
        const auto& r = project.AnchorData.Reinforcement;
        const float D = concrete.Diameter;
        SketchPicture picture = planOf(host);
        DrawingSurface& s = picture.surface;
        ScalePierPicture(s, D);
        DrawPierOutline(picture, project);
        // A dark grey ring as wide as the tie, at the cover.
        s.setDrawWidth(1);
        s.FillStyle = platform::FillStyle::Solid;
        s.FillColor = tieRingColour;
        s.Circle({0, 0}, D / 2 - r.ClearCover, tieRingColour);
        s.FillColor = memberFill;
        s.Circle({0, 0}, D / 2 - (r.TieBarDiameter + r.ClearCover), tieRingColour);
        s.FillColor = inkBlack;
        s.FillStyle = platform::FillStyle::Transparent;
        DrawPlanAxes(picture, D, D);
        DrawPierReinforcement(picture, project);
        SetPierDimensionCaption(host.MemberCaption(), project);
        planSketch().MemberSketchDrawn = flagTrue;
        return 0;
    });
}

std::int16_t DrawOctagonalPier(SketchHost& host, const ProjectData& project) {
    return drawnOrReported("DrawOctagonalPier", [&]() -> std::int16_t {
        const float side = project.AnchorData.Concrete.OctSideLength;
        // The width across flats.
        const auto flats = static_cast<float>((2 * std::sin(geometry::detail::pi / 4) + 1) * side);
        SketchPicture picture = planOf(host);
        ScalePierPicture(picture.surface, flats);
        DrawPierOutline(picture, project);
        DrawPlanAxes(picture, flats, flats);
        DrawPierReinforcement(picture, project);
        SetPierDimensionCaption(host.MemberCaption(), project);
        planSketch().MemberSketchDrawn = flagTrue;
        return 0;
    });
}

std::int16_t DrawAnchorRebarSketch(SketchHost& host, const ProjectData& project,
                                   const geometry::AnchorConflictRecord& conflicts) {
    drawnOrReported("DrawAnchorRebarSketch", [&]() -> std::int16_t {
        drawPier(host, project, false);
        DrawingSurface& s = host.PlanPicture();
        s.FillStyle = platform::FillStyle::Solid;
        s.FillColor = platform::qbColor(10); // light green
        const KeptPlanState kept(s);
        s.Font = sketchFont(true);
        AnchorNumberPlaces places = numberPlaces(s, project);
        const std::int16_t n = project.AnchorData.NumAnchors;
        for (std::int16_t i = 1; i <= n; ++i) {
            if (conflicts.ConflictDistanceSet != 0)
                s.FillColor =
                    anchorFill(geometry::detail::element(conflicts.AnchorConflictStatus, i),
                               conflicts.ConflictDistanceSet);
            drawAnchor(host, project, i, kept.colour(), places, AnchorParts::Mark);
        }
        ignoringErrors([&] { drawUserShearEdges(s, project); });
        // The sketch page's dimensions of the last run; then the numbers, clear of all of it.
        DrawPlanDimensions(host, project);
        s.Font = sketchFont(true);
        for (std::int16_t i = 1; i <= n; ++i)
            drawAnchor(host, project, i, kept.colour(), places, AnchorParts::Number);
        // The elevation again.
        DrawPierElevation(host, project);
        return 0;
    });
    ignoringErrors([&] {
        if (QWidget* legend = host.Legend())
            legend->setVisible(project.AnchorData.ConsiderRebarConflict != 0);
    });
    return 0;
}

void DrawAnchor(SketchHost& host, const ProjectData& project, std::int16_t i,
                platform::Color colour) {
    ignoringErrors([&] {
        AnchorNumberPlaces places = numberPlaces(host.PlanPicture(), project);
        drawAnchor(host, project, i, colour, places);
    });
}

std::int16_t CheckAnchorRebarConflict(SketchHost& host, ProjectData& project,
                                      geometry::AnchorConflictRecord& conflicts) {
    const auto checked = geometry::CheckAnchorRebarConflict(project.AnchorData, project.GroupCentre,
                                                            conflicts.AnchorConflictStatus);
    if (checked != 0)
        return checked;
    return DrawAnchorRebarSketch(host, project, conflicts);
}

} // namespace kelvarin::input
