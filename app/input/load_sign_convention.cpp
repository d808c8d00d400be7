#include "app/input/load_sign_convention.h"

#include "app/input/pier_load_display.h"
#include "platform/picture/picture.h"

#include <exception>

namespace kelvarin::input {

void DrawLoadSignConvention(platform::DrawingSurface& Someobj) {
    // Each step goes on when the one before fails: the axes drawn over an old picture are
    // better than none.
    try {
        Someobj.Cls();
    } catch (const std::exception&) {
    }
    try {
        clsPierLoadDisplay display;
        display.DrawSignConvention(Someobj);
    } catch (const std::exception&) {
    }
}

} // namespace kelvarin::input
