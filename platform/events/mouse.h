#pragma once
// The Button and Shift arguments that the mouse events of forms and pictures hand to their
// handlers, read from a Qt mouse event: Button 1 left, 2 right, 4 middle; Shift 1 Shift, 2 Ctrl,
// 4 Alt. For the windowing layers only (it needs Qt's headers).

#include <QMouseEvent>

namespace platform {

inline int mouseButtonArgument(const QMouseEvent& event) {
    int button = 0;
    if (event.buttons() & Qt::LeftButton)
        button |= 1;
    if (event.buttons() & Qt::RightButton)
        button |= 2;
    if (event.buttons() & Qt::MiddleButton)
        button |= 4;
    return button;
}

inline int shiftArgument(const QMouseEvent& event) {
    int shift = 0;
    if (event.modifiers() & Qt::ShiftModifier)
        shift |= 1;
    if (event.modifiers() & Qt::ControlModifier)
        shift |= 2;
    if (event.modifiers() & Qt::AltModifier)
        shift |= 4;
    return shift;
}

} // namespace platform
