#pragma once
// The drawing primitives of the member sketches: the scale of a sketch picture, the member
// outline with its grey fill, the octagon, the dimensioned rectangle, the centre axes, the small
// sketch text, text turned upwards, and the member-size and view captions.
//
// After ScalePierPicture a picture is in the member's length unit with the origin at the member
// centre, x to the right and y upwards, equal units in x and y. The routines report nothing: a
// drawing statement that fails (a size that is not a number) is skipped or ends the routine, as
// each says. What they leave on the surface (fill, pen, colour, font) is part of their contract,
// since the next routine draws with it.

#include "app/data/project_data.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/picture/picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

class QLabel;

namespace kelvarin::input {

// Colours of the sketches.
inline constexpr platform::Color memberFill{207, 207, 207};
inline constexpr platform::Color axisColour{130, 130, 130};
inline constexpr platform::Color inkBlack{0, 0, 0};

// The font of sketch texts ("Small Fonts" 7 through the font table).
platform::SurfaceFont sketchFont(bool bold = false);

// The width of one pixel of the picture in its scale units.
double pixelWidth(const platform::DrawingSurface& picture);

// Clears the picture and scales it for a member of size s: x from -0.7 s to 0.7 s, y from 0.7 s
// at the top downwards with the unit of x, so the member keeps a margin of 0.2 s on a square
// picture. Ends at the first error (a picture without pixels keeps its old scale).
void ScalePierPicture(platform::DrawingSurface& picture, float s);

// ScalePierPicture for the larger of a and b with the anchors in the top face (location 0), of
// b and c with the anchors in a side face (1); nothing for any other location.
void ScalePierPlan(platform::DrawingSurface& picture, std::int32_t anchorLocation, float a, float b,
                   float c);

// The member outline by shape, filled light grey at pen width 2: the dimensioned rectangle of
// the view, the disc or the octagon. Leaves fill none and pen width 1.
void DrawPierOutline(SketchPicture& picture, const ProjectData& project);

// A regular octagon of side s about the origin, flats horizontal and vertical at s/2 + s sin 45
// from the centre, then a flood fill with the picture's fill from the centre of the picture
// (nothing while the fill is none).
void DrawOctagonOutline(platform::DrawingSurface& picture, float s);

// The rectangle of the view of a rectangular member with its two sizes as labels ("W= 24 in"):
// the face that carries the anchors by member type and anchor location. Nothing for a member type
// or location the sketches do not know.
void DrawRectangularPierPlan(SketchPicture& picture, const ProjectData& project);

// A p wide, q high box about the origin in black with the current fill, the centre axes, the
// horizontal label under it and the vertical label reading upwards at its right, and the
// dimension lines.
void DrawDimensionedRectangle(SketchPicture& picture, float p, float q,
                              const std::string& horizontalLabel, const std::string& verticalLabel);

// The labels of a p by q rectangle centred on the origin: the horizontal label centred under it
// (its top at -0.6 q), the vertical label reading upwards at its right (at 0.64 p, and three
// pixels or more clear of the dimension line at 0.635 p), centred on y = 0. Both are measured in
// the picture's font as it is; the first error ends the labels.
void PrintDimensionLabels(platform::DrawingSurface& picture, float p, float q,
                          const std::string& horizontalLabel, const std::string& verticalLabel);

// The dimension lines of a p by q rectangle, in black: under it and at its right, each with a
// 45-degree tick at both ends and short extension marks at the faces.
void DrawDimensionLines(platform::DrawingSurface& picture, float p, float q);

// The two centre axes, 1.1 a and 1.1 b long, grey dash-dot-dot, and (except on the sketch page)
// the bold letters "X" and "Z" at their ends. Where a rectangle's vertical dimension stands at
// the right, its line at rightLine and its upward label reaching rightLabelEnd, an "X" that would
// reach the line stands beyond the label instead. Leaves solid lines, pen width 1, black, bold
// off.
void DrawPlanAxes(SketchPicture& picture, float a, float b,
                  std::optional<std::pair<float, float>> rightDimension = {});

// Black sketch text with its top-left corner at (x, y). Leaves black and the sketch font (bold
// as it was).
void PrintSketchText(platform::DrawingSurface& picture, float x, float y, const std::string& text);

// The character height of the upward text in pixels, negative as a logical font gives it: seven
// points (140 twips) at the screen's twips per pixel, halves to even.
int verticalTextFontHeight(int twipsPerPixelY);

// Text turned 90 degrees anticlockwise, reading upwards from (x, y), the tops of its letters on
// x. In "Arial" seven points high; the surface's own font is not changed.
void PrintVerticalText(platform::DrawingSurface& surface, float x, float y,
                       const std::string& text);

// A size as the sketches print it: rounded to three decimals, halves to even, in the general
// format ("48.284" of an octagon's 48.28427 in across flats).
std::string captionNumber(float value);

// The member-size caption: "24 in. x 36 in. Member" (the two sizes of the view of a rectangular
// member), "30 in. Diameter Member", "10 in. Side-Length Member"; "mm" for metric and SI input.
// Empty for a member type, location or shape the sketches do not know.
std::string PierDimensionCaption(const ProjectData& project);
void SetPierDimensionCaption(QLabel* label, const ProjectData& project);

// "PLAN" under the plan and "ELEVATION" under the elevation picture, swapped when the anchors
// are in a side face, in black bold; nothing for another location or missing labels.
void SetSketchCaptions(SketchHost& host, std::int32_t anchorLocation);

} // namespace kelvarin::input
