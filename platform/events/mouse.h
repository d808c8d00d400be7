#pragma once
// The Button and Shift arguments that the mouse events of forms and pictures hand to their
// handlers: Button 1 left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl, 4 Alt. The windowing layers
// read them from a Qt event through platform/events/qt_mouse.h.

namespace platform {

inline int mouseButtonArgument(bool left, bool right, bool middle) {
    return (left ? 1 : 0) | (right ? 2 : 0) | (middle ? 4 : 0);
}

inline int shiftArgument(bool shift, bool control, bool alt) {
    return (shift ? 1 : 0) | (control ? 2 : 0) | (alt ? 4 : 0);
}

} // namespace platform
