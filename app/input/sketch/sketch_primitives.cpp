#include "app/input/sketch/sketch_primitives.h"

#include "app/input/geometry/edge_distances.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/fonts/fonts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <cmath>
#include <utility>

namespace kelvarin::input {

using platform::DrawingSurface;
using platform::Step;

namespace {

constexpr float sketchTextPoints = 7;
constexpr const char* sketchFontFamily = "Small Fonts";
constexpr const char* verticalFontFamily = "Arial";
constexpr int verticalTextTwips = 140; // seven points
constexpr double upright = 90;         // degrees, anticlockwise

// Half the extent of the picture across the member, as a fraction of the member size.
constexpr double halfSpan = 0.7;

// Proportions of the dimensioned rectangle, as fractions of the member sizes.
constexpr float tickFraction = 0.025f;       // half-length of a tick, of the larger size
constexpr float horizontalLineBelow = 0.59f; // horizontal dimension line, of q below the centre
constexpr float verticalLineRight = 0.635f;  // vertical dimension line, of p right of the centre
constexpr float markTop = 0.57f, markBottom = 0.62f;   // marks at the ends of the horizontal line
constexpr float markLeft = 0.615f, markRight = 0.655f; // marks at the ends of the vertical line
constexpr float horizontalLabelBelow = 0.6f;           // top of the horizontal label, of q
constexpr float verticalLabelRight = 0.64f;            // left of the upward label, of p
// The upward label stands at least this many pixels right of its line: nearer, the line reads as
// striking the letters through.
constexpr double verticalLabelGapPixels = 3;

// The axes run 1.1 times the member size; the letters stand beyond their ends.
constexpr float axisOvershoot = 1.1f;
constexpr float zLetterAbove = 1.35f;
constexpr float xLetterBeyond = 1.15f;

constexpr const char* planCaption = "PLAN";
constexpr const char* elevationCaption = "ELEVATION";

// The labels of the two sizes of a rectangular view, in the order of AnchorFacePlanSize (along
// X, along Z): "T" is the thickness of a wall, beam or footing.
std::optional<std::pair<const char*, const char*>> planLabelPrefixes(MemberKind kind,
                                                                     std::int32_t location) {
    if (location != topFace && location != sideFace)
        return std::nullopt;
    const bool top = location == topFace;
    switch (kind) {
    case MemberKind::PedestalOrColumn:
        return top ? std::pair{"W= ", "L= "} : std::pair{"W= ", "H= "};
    case MemberKind::Wall:
        return top ? std::pair{"T= ", "W= "} : std::pair{"W= ", "L= "};
    case MemberKind::Beam:
    case MemberKind::Footing:
        return top ? std::pair{"W= ", "L= "} : std::pair{"L= ", "T= "};
    case MemberKind::Other:
        break;
    }
    return std::nullopt;
}

std::string unitText(std::int16_t unitSystem) {
    switch (unitSystem) {
    case 0:
        return "in.";
    case 1:
    case 2:
        return "mm";
    default:
        return {};
    }
}

// The left of the upward label: a fraction of p right of the centre, and clear of its line.
double verticalLabelLeft(const DrawingSurface& s, float p) {
    return std::max(double{verticalLabelRight * p},
                    double{verticalLineRight * p} + verticalLabelGapPixels * pixelWidth(s));
}

} // namespace

std::string captionNumber(float value) {
    return platform::floatText(static_cast<float>(std::nearbyint(double{value} * 1000) / 1000));
}

double pixelWidth(const DrawingSurface& picture) {
    return std::fabs(picture.ScaleX(1, platform::ScaleMode::Pixels, picture.ScaleMode()));
}

platform::SurfaceFont sketchFont(bool bold) {
    return platform::SurfaceFont{platform::mappedFamily(sketchFontFamily), sketchTextPoints, bold};
}

void ScalePierPicture(DrawingSurface& picture, float s) {
    ignoringErrors([&] {
        picture.Cls();
        const QSize client = picture.clientSize();
        const double w = client.width();
        const double h = client.height();
        const double half = halfSpan * s;
        picture.Scale(-half, half, half, -half * (h - w / 2) / (w / 2));
    });
}

void ScalePierPlan(DrawingSurface& picture, std::int32_t anchorLocation, float a, float b,
                   float c) {
    ignoringErrors([&] {
        if (anchorLocation == topFace)
            ScalePierPicture(picture, std::max(a, b));
        else if (anchorLocation == sideFace)
            ScalePierPicture(picture, std::max(b, c));
    });
}

void DrawPierOutline(SketchPicture& picture, const ProjectData& project) {
    DrawingSurface& s = picture.surface;
    s.FillStyle = platform::FillStyle::Solid;
    s.FillColor = memberFill;
    s.setDrawWidth(2);
    const auto& concrete = project.AnchorData.Concrete;
    ignoringErrors([&] {
        switch (concrete.MemberShape) {
        case geometry::detail::rectangular:
            DrawRectangularPierPlan(picture, project);
            break;
        case geometry::detail::circular:
            s.Circle({0, 0}, concrete.Diameter * 0.5f, inkBlack);
            break;
        case geometry::detail::octagonal:
            DrawOctagonOutline(s, concrete.OctSideLength);
            break;
        default:
            break;
        }
    });
    s.FillStyle = platform::FillStyle::Transparent;
    s.setDrawWidth(1);
}

void DrawOctagonOutline(DrawingSurface& picture, float s) {
    const auto k = static_cast<float>(s * std::sin(geometry::detail::pi / 4));
    // Round the outline clockwise from the left end of the top flat.
    const std::pair<float, float> steps[] = {{k, -k}, {0, -s}, {-k, -k}, {-s, 0},
                                             {-k, k}, {0, s},  {k, k}};
    ignoringErrors([&] { picture.Line({-s / 2, s / 2 + k}, Step(s, 0)); });
    for (const auto& [dx, dy] : steps)
        ignoringErrors([&] { picture.Line(Step(dx, dy)); });
    // Fill the inside from the centre of the picture, through the colour found just beside it.
    ignoringErrors([&] {
        const QSize client = picture.clientSize();
        const double w = client.width();
        const double h = client.height();
        const auto inside =
            picture.pixel(platform::toInt32(w / 2 + 1), platform::toInt32(h / 2 + 1));
        if (inside)
            picture.FloodFill(platform::toInt32(w / 2), platform::toInt32(h / 2), *inside);
    });
}

void DrawRectangularPierPlan(SketchPicture& picture, const ProjectData& project) {
    ignoringErrors([&] {
        const auto face = geometry::AnchorFacePlanSize(
            project.MemberData, project.AnchorData.Concrete, project.AnchorLocation);
        const auto prefixes =
            planLabelPrefixes(memberKindOf(project.MemberData), project.AnchorLocation);
        if (!face || !prefixes)
            return;
        // The labels carry the unit of the English input whatever the unit system.
        const auto label = [](const char* prefix, float size) {
            return prefix + platform::floatText(size) + " in";
        };
        DrawDimensionedRectangle(picture, face->width, face->length,
                                 label(prefixes->first, face->width),
                                 label(prefixes->second, face->length));
    });
}

void DrawDimensionedRectangle(SketchPicture& picture, float p, float q,
                              const std::string& horizontalLabel,
                              const std::string& verticalLabel) {
    DrawingSurface& s = picture.surface;
    ignoringErrors([&] {
        s.Line({-p / 2, -q / 2}, {p / 2, q / 2}, inkBlack, platform::BoxStyle::Box);
        // The upward label is one vertical text height deep, in scale units.
        const auto labelDepth =
            static_cast<float>(-verticalTextFontHeight(platform::twipsPerPixel) * pixelWidth(s));
        DrawPlanAxes(picture, p, q,
                     std::pair{verticalLineRight * p,
                               static_cast<float>(verticalLabelLeft(s, p)) + labelDepth});
        PrintDimensionLabels(s, p, q, horizontalLabel, verticalLabel);
        DrawDimensionLines(s, p, q);
    });
}

void PrintDimensionLabels(DrawingSurface& s, float p, float q, const std::string& horizontalLabel,
                          const std::string& verticalLabel) {
    // Both labels are measured in the font the picture has before the sketch font is set.
    const double horizontalWidth = s.TextWidth(horizontalLabel);
    PrintSketchText(s, static_cast<float>(-horizontalWidth / 2), -horizontalLabelBelow * q,
                    horizontalLabel);
    const double verticalWidth = s.TextWidth(verticalLabel);
    PrintVerticalText(s, static_cast<float>(verticalLabelLeft(s, p)),
                      static_cast<float>(-verticalWidth / 2), verticalLabel);
}

void DrawDimensionLines(DrawingSurface& s, float p, float q) {
    const float t = tickFraction * std::max(p, q);
    const float below = -horizontalLineBelow * q;
    const float right = verticalLineRight * p;
    s.Line({-p / 2, below}, {p / 2, below}, inkBlack);
    s.Line({right, q / 2}, {right, -q / 2}, inkBlack);
    // A slash rising to the right through each end of the two lines.
    const auto d = static_cast<float>(t * std::cos(geometry::detail::pi / 4));
    const std::pair<float, float> ends[] = {
        {-p / 2, below}, {p / 2, below}, {right, -q / 2}, {right, q / 2}};
    for (const auto& [x, y] : ends)
        s.Line({x + d, y + d}, {x - d, y - d}, inkBlack);
    for (const float x : {-p / 2, p / 2})
        s.Line({x, -markTop * q}, {x, -markBottom * q}, inkBlack);
    for (const float y : {-q / 2, q / 2})
        s.Line({markLeft * p, y}, {markRight * p, y}, inkBlack);
}

void DrawPlanAxes(SketchPicture& picture, float a, float b,
                  std::optional<std::pair<float, float>> rightDimension) {
    DrawingSurface& s = picture.surface;
    s.DrawStyle = platform::DrawStyle::DashDotDot;
    s.setDrawWidth(1);
    ignoringErrors([&] {
        s.Line({-axisOvershoot * a / 2, 0}, {axisOvershoot * a / 2, 0}, axisColour);
    });
    ignoringErrors([&] {
        s.Line({0, -axisOvershoot * b / 2}, {0, axisOvershoot * b / 2}, axisColour);
    });
    s.DrawStyle = platform::DrawStyle::Solid;
    s.ForeColor = inkBlack;
    if (!picture.onSketchPage()) {
        s.Font.Bold = true;
        ignoringErrors([&] {
            s.CurrentX = -s.TextWidth("Z") / 2;
            s.CurrentY = zLetterAbove * b / 2;
            s.Print("Z");
        });
        ignoringErrors([&] {
            double x = xLetterBeyond * a / 2;
            // Short of the dimension line, or else beyond its label: never across them.
            const double width = std::fabs(s.TextWidth("X"));
            if (rightDimension && x + width > rightDimension->first)
                x = rightDimension->second + width / 2;
            s.CurrentX = x;
            s.CurrentY = -s.TextHeight("X") / 2;
            s.Print("X");
        });
    }
    s.Font.Bold = false;
}

void PrintSketchText(DrawingSurface& picture, float x, float y, const std::string& text) {
    ignoringErrors([&] {
        picture.ForeColor = inkBlack;
        picture.CurrentX = x;
        picture.CurrentY = y;
        const bool bold = picture.Font.Bold;
        picture.Font = sketchFont(bold);
        picture.Print(text);
    });
}

int verticalTextFontHeight(int twipsPerPixelY) {
    return -platform::toInt32(static_cast<double>(verticalTextTwips) / twipsPerPixelY);
}

void PrintVerticalText(DrawingSurface& surface, float x, float y, const std::string& text) {
    ignoringErrors([&] {
        // The size in points that gives the pixel height on our 96-dot screen.
        const int pixels = -verticalTextFontHeight(platform::twipsPerPixel);
        const platform::SurfaceFont font{platform::mappedFamily(verticalFontFamily),
                                         static_cast<float>(pixels * 72.0 / 96.0), false};
        surface.CurrentX = x;
        surface.CurrentY = y;
        surface.PrintRotated(text, font, upright);
    });
}

std::string PierDimensionCaption(const ProjectData& project) {
    const auto& concrete = project.AnchorData.Concrete;
    const std::string unit = unitText(project.AnchorData.UnitSystem);
    const auto size = [&](float value) { return captionNumber(value) + " " + unit; };
    switch (concrete.MemberShape) {
    case geometry::detail::rectangular: {
        const auto face =
            geometry::AnchorFacePlanSize(project.MemberData, concrete, project.AnchorLocation);
        if (!face)
            return {};
        return size(face->width) + " x " + size(face->length) + " Member";
    }
    case geometry::detail::circular:
        return size(concrete.Diameter) + " Diameter Member";
    case geometry::detail::octagonal:
        return size(concrete.OctSideLength) + " Side-Length Member";
    default:
        return {};
    }
}

void SetPierDimensionCaption(QLabel* label, const ProjectData& project) {
    if (label)
        label->setText(QString::fromStdString(PierDimensionCaption(project)));
}

void SetSketchCaptions(SketchHost& host, std::int32_t anchorLocation) {
    if (anchorLocation != topFace && anchorLocation != sideFace)
        return;
    const auto labels = host.ViewCaptions();
    const bool top = anchorLocation == topFace;
    const char* texts[] = {top ? planCaption : elevationCaption,
                           top ? elevationCaption : planCaption};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QLabel* label = labels[i];
        if (!label)
            continue;
        label->setText(texts[i]);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
}

} // namespace kelvarin::input
