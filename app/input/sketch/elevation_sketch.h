#pragma once
// The member elevation: the view at right angles to the face that carries the anchors, drawn on
// a page's elevation picture. The member rectangle with its two sizes, the anchors seen from the
// side (shank, then head or hook), the dimension lines, and the reinforcement of that view when
// the reinforcement parameters are enabled. Coordinates are the member's length unit with the
// origin at the centre of the view, x to the right and y upwards.
//
// The elevation reads the project only and reports nothing: a failing statement ends its routine
// or is skipped, as each says.

#include "app/data/project_data.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/picture/picture.h"

#include <string>
#include <vector>

namespace kelvarin::input {

// The anchor kind drawn with a hook instead of a head.
inline constexpr const char* hookedBoltKind = "Hooked Bolt";
// The light line over the foot of a hooked shank.
inline constexpr platform::Color hookFootColour{200, 200, 200};

// The whole elevation on the host's elevation picture, by member type and anchor location:
//   Pedestal, Column  top face  W x H  "W= " "H= "   side face  W x L  "W= " "L= "
//   Wall              top face  H x L  "T= " "L= "   side face  H x W  "T= " "W= "
//   Beam, Footing     top face  W x H  "W= " "T= "   side face  W x L  "W= " "L= "
// A host without an elevation picture, a member with a zero width, length or height, or a
// member type or location the sketches do not know leaves the previous picture as it was.
void DrawPierElevation(SketchHost& host, const ProjectData& project);

// Clears and scales the picture for the larger of p and q, then the p by q member box in black
// with the current fill, the two labels, the anchors and the dimension lines.
void DrawDimensionedElevation(platform::DrawingSurface& picture, const ProjectData& project,
                              float p, float q, const std::string& horizontalLabel,
                              const std::string& verticalLabel);

// The horizontal places of the anchors seen in the elevation, with the plan Z of each. A
// rectangular pattern gives the first anchor of the bottom row (of anchor 1 for a single row)
// and every anchor after the first of each row, so each column is seen at least once; a bolt
// circle gives its two ends, -D/2 and D/2; a pattern of the user's own gives each X its anchors
// take once, from left to right (a coordinate that is no number ends the list empty).
struct ElevationPositions {
    std::vector<float> X;
    std::vector<float> Z;
};
ElevationPositions GetElevationAnchorPositions(const AnchorStruct& anchors);

// One anchor per position, each of anchor 1's diameter, kind and embedment (its own, the one the
// run takes, not the layout page's default), the embedment held to the member height: hanging from
// the top of the view, or for walls, beams and footings with the anchors in a side face, reaching
// left from the right face at the position's height.
void DrawAnchorsInElevation(platform::DrawingSurface& picture, const ProjectData& project, float p,
                            float q, const ElevationPositions& positions);

// One anchor at pen width 2 (left at 1): orientation 0 hangs from the face at y, 1 reaches left
// from the face at x. A hooked bolt ends in its hook, every other kind in a head plate.
void DrawAnchorElevation(platform::DrawingSurface& picture, const ProjectData& project,
                         int orientation, float x, float y, float d, float length, float headWidth,
                         float headDepth);

// The shank: a box with these corners in the fore colour, filled with the current fill.
void DrawAnchorShank(platform::DrawingSurface& picture, float x1, float x2, float y1, float y2);

// A head plate from (x1, y) to (x2, y - depth) in the fore colour, with two face lines at a fifth
// and four fifths of its width.
void DrawAnchorHead(platform::DrawingSurface& picture, float x1, float x2, float y, float depth);

// The hook at the foot of a hanging shank whose left edge is x and whose foot is at y: the leg
// points right, 1.5 d beyond the shank and 0.9 d high.
void DrawAnchorHook(platform::DrawingSurface& picture, float x, float y, float d);

} // namespace kelvarin::input
