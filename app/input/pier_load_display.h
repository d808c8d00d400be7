#pragma once
// The load display: a small planometric view of the concrete member with the five load
// components of one load case or factored combination (axial load, shears in X and Z, moments
// about X and Z) as light-magenta arrows with their values, and the X, Y, Z sign-convention
// picture. Everything is drawn in inches on the surface, x to the right and y downwards; arc
// angles run anticlockwise on the screen from the positive x direction.
//
// A caller makes one instance per drawing, sets the member outline and the data selection, calls
// DrawPierLoads once and drops the instance. The surface is not cleared first. The class only
// reads the design records it is given.

#include "app/data/project_data.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

namespace platform {
class DrawingSurface;
}

namespace kelvarin::input {

// The five load components, named as the record fields they show.
enum class LoadComponent { Axial, ShearX, ShearZ, MomentX, MomentZ };

class clsPierLoadDisplay {
public:
    // Member plan dimension drawn along the edges that rise to the right (east-west) and along
    // those that fall to the right (north-south), and the dimension drawn vertically.
    float cvOuterEWDim = 0;
    float cvOuterNSDim = 0;
    float cvOuterOctSideDim = 0; // kept for the callers; the octagon follows the plan width
    // Outline: 0, 1, 4, 5 rectangular box; 2 octagonal prism; 3 circular cylinder.
    std::int16_t cvOuterDwgPattern = 0;
    std::int16_t Codeindex = 0; // kept for the callers
    float cvMemberThickness = 0;
    std::string ConcMemType; // kept for the callers
    // 0 anchors in the top face, 1 in a side face (any other value draws as the top face).
    std::int32_t AnchorLocation = 0;

    // Which values are printed: design PierIndex of the list given to DrawPierLoads, its load
    // case ("Loads") or factored combination ("UltLoadCombs") LoadNumber. Any other page name
    // (compared exactly) prints no values.
    void setPierIndex(std::int16_t index) { pierIndex_ = index; }
    void setLoadNumber(std::int16_t number) { loadNumber_ = number; }
    void setFormName(std::string name) { formName_ = std::move(name); }

    // Draws the member with its larger plan dimension MaxDim inches long and the load symbols,
    // each scaled on MaxDim, with the selected values of Designs. A member whose plan cannot be
    // scaled (a north-south dimension of 0) draws nothing, and a value that cannot be read ends
    // the drawing of the octagonal and circular views there; in the rectangular view only that
    // value is missing. Leaves the surface in inches with the pen of the last symbol.
    void DrawPierLoads(float MaxDim, platform::DrawingSurface& Someobj, const DesignList& Designs);

    // The X, Y, Z axes in black against which the loads are signed: Z up-left, X up-right, Y
    // down. Leaves the surface in inches, pen width 2, solid, font bold.
    void DrawSignConvention(platform::DrawingSurface& Someobj);

private:
    struct Point2 {
        float x = 0;
        float y = 0;
    };
    struct Ellipse {
        float cx = 0, cy = 0, a = 0, b = 0, tilt = 0;
    };

    struct Symbol;

    void drawPierLoads(float L, platform::DrawingSurface& Someobj);
    // A regular octagonal prism of width W across flats, placed from the surface size (plus the
    // offsets); gives the side length.
    float DrawOctagonOutline(platform::DrawingSurface& Someobj, float W, float SW, float SH,
                             float dx, float dy);
    // A dotted ellipse tilted by 22.5 degrees, centred at (0.4 x SW, Y); keeps it in ellipse_.
    void DrawEllipseOutline(platform::DrawingSurface& Someobj, float Y);
    // The box with its top face turned by the angle; keeps its corners in boxCorners_.
    void DrawBoxOutline(platform::DrawingSurface& Someobj, float X, float Y, float Angle, float W,
                        float D, float T);
    // One component of the rectangular view: symbol, value and axis letter.
    void DrawLoadComponent(platform::DrawingSurface& Someobj, LoadComponent Name, float L, float X,
                           float Y, float Angle);
    void PrintAt(platform::DrawingSurface& Someobj, float X, float Y, const std::string& Text);
    // A symbol of the octagonal or circular view drawn from the load point P, then its value.
    void drawSymbol(platform::DrawingSurface& Someobj, Point2 P, float L, const Symbol& symbol);

    // The selected value of a component: none when the page name selects no record; throws
    // platform::Error when the design or record does not exist.
    std::optional<float> componentValue(LoadComponent component) const;
    // Moves to (x, y) and prints the value there, when there is one.
    void printValue(platform::DrawingSurface& s, LoadComponent component, float x, float y) const;

    std::int16_t pierIndex_ = 0;
    std::int16_t loadNumber_ = 0;
    std::string formName_;
    const DesignList* designs_ = nullptr; // during DrawPierLoads only

    std::array<Point2, 8> boxCorners_{}; // 1 to 7: the box corners (0 unused)
    Ellipse ellipse_;
};

// The largest drawing dimension of a load sketch in a picture: 0.4 of the smaller of the
// picture's inner width and height, in inches, the unit the display draws in.
float sketchLargestDimension(const platform::DrawingSurface& picture);

} // namespace kelvarin::input
