#pragma once
// The Button and Shift arguments of a Qt mouse event. For the windowing layers only (it needs
// Qt's headers).

#include "platform/events/mouse.h"

#include <QMouseEvent>

namespace platform {

inline int mouseButtonArgument(const QMouseEvent& event) {
    const auto buttons = event.buttons();
    return mouseButtonArgument(buttons.testFlag(Qt::LeftButton), buttons.testFlag(Qt::RightButton),
                               buttons.testFlag(Qt::MiddleButton));
}

inline int shiftArgument(const QMouseEvent& event) {
    const auto modifiers = event.modifiers();
    return shiftArgument(modifiers.testFlag(Qt::ShiftModifier),
                         modifiers.testFlag(Qt::ControlModifier),
                         modifiers.testFlag(Qt::AltModifier));
}

} // namespace platform
