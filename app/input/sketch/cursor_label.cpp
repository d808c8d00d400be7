#include "app/input/sketch/cursor_label.h"

#include "app/input/sketch/plan_sketch.h"
#include "platform/picture/picture.h"
#include "platform/text/text.h"
#include "platform/widgets/widgets.h"

#include <string>

namespace kelvarin::input {

namespace {

constexpr platform::OleColour cursorLabelColour = 0x000080; // dark red
// Fractions of the picture's scale width: the bottom band, the right quarter, the gap between
// pointer and label.
constexpr double bottomBand = -0.4;
constexpr double rightPart = 0.25;
constexpr double gap = 0.05;

} // namespace

void FollowCursor(platform::PictureBox& picture, platform::Label& label, double x, double y) {
    if (planSketch().MemberSketchDrawn == 0)
        return;
    const double w = picture.ScaleWidth();
    if (y < bottomBand * w) {
        label.setCaption(" ");
        return;
    }
    const std::string caption = "(" + std::to_string(platform::toInt32(x)) + ", " +
                                std::to_string(platform::toInt32(y)) + ")";
    label.setForeColor(cursorLabelColour);
    label.setCaption(caption);
    label.adjustSize();
    const double left =
        x > rightPart * w ? x - (gap * w + picture.TextWidth(caption)) : x + gap * w;
    picture.placeChild(&label, left, y - gap * w);
}

} // namespace kelvarin::input
