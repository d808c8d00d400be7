#pragma once
// Window tests: a mouse move sent straight to a widget, with the buttons held and the keys down
// that the handler should see.

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

namespace testsupport {

inline void moveMouse(QWidget& target, QPoint at, Qt::MouseButtons buttons = Qt::NoButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QMouseEvent move(QEvent::MouseMove, QPointF(at), target.mapToGlobal(QPointF(at)), Qt::NoButton,
                     buttons, modifiers);
    QApplication::sendEvent(&target, &move);
}

} // namespace testsupport
