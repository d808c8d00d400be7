#pragma once
// Window tests: the editable list boxes of a window, and a person typing the start of a listed
// entry into one and leaving it with Tab, as the completion of a typed number would show.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QString>
#include <QTest>
#include <QWidget>

#include "window_focus.h"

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
// control); false, the test failed, where it does not.
inline bool clickInto(QWidget& box, QLineEdit& editor, const QString& name) {
    return clickForFocus(box, editor, editor.rect().center(), name.toStdString());
}
inline bool clickInto(QComboBox& box) {
    return clickInto(box, *box.lineEdit(), box.itemText(0));
}
inline bool clickInto(QLineEdit& box) {
    return clickInto(box, box, box.text());
}

// A click in the box (a list box or a text box), Ctrl+A, then the text key by key (replacing the
// selected text), each to what has the focus; no key where the click left the focus elsewhere.
template <class Box> bool typeInto(Box& box, const QString& text) {
    if (!clickInto(box))
        return false;
    keyToFocus(Qt::Key_A, Qt::ControlModifier);
    keysToFocus(text);
    return true;
}

template <class Box> void typeThenTab(Box& box, const QString& text) {
    if (typeInto(box, text))
        keyToFocus(Qt::Key_Tab);
}

// The part of the box's text before what a completion would offer selected after the caret.
inline QString typedPart(const QComboBox& box) {
    const QLineEdit& edit = *box.lineEdit();
    return edit.hasSelectedText() ? edit.text().left(edit.selectionStart()) : edit.text();
}

// The first entry of the list, reached with the arrow keys, then Tab.
inline void pickFirstEntry(QComboBox& box) {
    if (!clickInto(box))
        return;
    // One step down reaches an entry even from none; as many up reach the first.
    keyToFocus(Qt::Key_Down);
    for (int i = 0; i < box.count(); ++i)
        keyToFocus(Qt::Key_Up);
    keyToFocus(Qt::Key_Tab);
}

} // namespace testsupport
