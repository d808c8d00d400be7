#pragma once
// Window tests: the editable list boxes of a window, and a person typing the start of a listed
// entry into one and leaving it with Tab, as the completion of a typed number would show.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace testsupport {

// The longest start of a listed entry that is no entry itself (nor ends in a point or a space,
// which a person does not leave behind): what a list that completes typed text would complete.
// None when the list offers no such start.
inline std::optional<QString> unlistedStart(const QComboBox& box) {
    std::optional<QString> longest;
    for (int i = 0; i < box.count(); ++i) {
        const QString entry = box.itemText(i);
        for (qsizetype length = entry.size() - 1; length > 0; --length) {
            const QString start = entry.left(length);
            if (start.endsWith('.') || start.endsWith(' ') ||
                box.findText(start, Qt::MatchFixedString | Qt::MatchCaseSensitive) >= 0)
                continue;
            if (!longest || start.size() > longest->size())
                longest = start;
            break;
        }
    }
    return longest;
}

// Every editable combo box of the window, shown or not, whose list offers an unlisted start.
inline std::vector<QComboBox*> editableListBoxes(QWidget& window) {
    std::vector<QComboBox*> boxes;
    for (QComboBox* box : window.findChildren<QComboBox*>())
        if (box->isEditable() && unlistedStart(*box))
            boxes.push_back(box);
    return boxes;
}

// A click in the box's editor, which takes the focus (keys sent elsewhere would act on another
// control).
inline void clickInto(QWidget& box, QLineEdit& editor, const QString& name) {
    QTest::mouseClick(&editor, Qt::LeftButton, {}, editor.rect().center());
    QWidget* focused = QApplication::focusWidget();
    if (!focused || (focused != &box && !box.isAncestorOf(focused)))
        ADD_FAILURE() << "a click into the box " << name.toStdString() << " .. left the focus in "
                      << (focused ? focused->metaObject()->className() : "no control");
}
inline void clickInto(QComboBox& box) {
    clickInto(box, *box.lineEdit(), box.itemText(0));
}
inline void clickInto(QLineEdit& box) {
    clickInto(box, box, box.text());
}

// A click in the box (a list box or a text box), Ctrl+A, then the text key by key (replacing the
// selected text), each to what has the focus.
template <class Box> void typeInto(Box& box, const QString& text) {
    clickInto(box);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), text);
}

template <class Box> void typeThenTab(Box& box, const QString& text) {
    typeInto(box, text);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

// The part of the box's text before what a completion would offer selected after the caret.
inline QString typedPart(const QComboBox& box) {
    const QLineEdit& edit = *box.lineEdit();
    return edit.hasSelectedText() ? edit.text().left(edit.selectionStart()) : edit.text();
}

// The first entry of the list, reached with the arrow keys, then Tab.
inline void pickFirstEntry(QComboBox& box) {
    clickInto(box);
    // One step down reaches an entry even from none; as many up reach the first.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    for (int i = 0; i < box.count(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
}

} // namespace testsupport
