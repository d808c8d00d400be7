#pragma once
// Window tests: the focus a person's clicks and keys need. A window is made the active one before
// a click that must give one of its controls the focus, and keys go to the control that holds it.
// On a loaded machine a window shown and closed meanwhile (a long run's progress window, a list's
// pop-up) can leave no window active for a while: a click then gives no control the focus, and a
// key sent to no control stops the whole test program inside QTest. Here the test fails, saying
// so, and goes on.

#include <QApplication>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace testsupport {

// Shows the window and makes it the active one, so that clicks and keys move the focus.
inline bool activateWindow(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    return QTest::qWaitForWindowActive(&window);
}

// The window the control stands in made the active one where it is not, waiting for it.
inline bool activateWindowOf(QWidget& control) {
    QWidget& window = *control.window();
    return QApplication::activeWindow() == &window || activateWindow(window);
}

// Whether the control or one of its children holds the focus.
inline bool holdsFocus(const QWidget& control) {
    const QWidget* focused = QApplication::focusWidget();
    return focused && (focused == &control || control.isAncestorOf(focused));
}

// A click at `at` in `target` (the control or a part of it, such as a list box's editor) that must
// give `control` the focus: its window made active first, and the click made once more where the
// window's activation came after it. False, with the test failed naming `name`, where the focus
// went elsewhere.
inline bool clickForFocus(QWidget& control, QWidget& target, QPoint at, const std::string& name) {
    const auto click = [&] {
        activateWindowOf(control);
        QTest::mouseClick(&target, Qt::LeftButton, {}, at);
    };
    click();
    if (!holdsFocus(control))
        click();
    if (holdsFocus(control))
        return true;
    const QWidget* focused = QApplication::focusWidget();
    ADD_FAILURE() << "a click into the box " << name << " .. left the focus in "
                  << (focused ? focused->metaObject()->className() : "no control")
                  << (QApplication::activeWindow() ? "" : " (no window active)");
    return false;
}

// A key to the control that holds the focus, as a person's key goes. With none the test fails and
// the key goes nowhere.
inline void keyToFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClick(focused, key, modifiers);
    else
        ADD_FAILURE() << "a key (" << key << ") typed while no control held the focus";
}
inline void keyToFocus(char key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    if (QWidget* focused = QApplication::focusWidget())
        QTest::keyClick(focused, key, modifiers);
    else
        ADD_FAILURE() << "a key ('" << key << "') typed while no control held the focus";
}

// The text key by key, each key to the control that holds the focus as it comes (a grid's cell
// editor opens at the first).
inline void keysToFocus(const QString& text) {
    for (const QChar c : text)
        keyToFocus(c.toLatin1());
}

} // namespace testsupport
