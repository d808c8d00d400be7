#pragma once
// Window tests: a person typing into a grid cell, moving on to another control and changing
// pages through the explorer, all through the event system (clicks and keys reach whatever has
// the focus, as they do for a person, once the window is the active one).

#include "platform/grid/grid.h"
#include "window_focus.h"

#include <QApplication>
#include <QTest>
#include <QTreeWidget>

#include <stdexcept>

#include <string>

namespace testsupport {

// The middle of the part of the cell the person sees: a cell wider than what is left of a narrow
// grid is clicked where it shows.
inline QPoint cellCentre(platform::Grid& grid, int col, int row) {
    const QRect cell = grid.visualRect(grid.model()->index(row, col));
    const QRect seen = cell.intersected(grid.viewport()->rect());
    return (seen.isEmpty() ? cell : seen).center();
}

// Clicks the cell, then types the text key by key into what has the focus: the cell's editor
// once the first key (or the page's click handler) opened it.
inline void typeIntoCell(platform::Grid& grid, int col, int row, const std::string& text) {
    grid.scrollTo(grid.model()->index(row, col));
    if (!clickForFocus(grid, *grid.viewport(), cellCentre(grid, col, row),
                       "cell " + std::to_string(col) + ", " + std::to_string(row)))
        return;
    // The cell's old text goes as a person removes it: selected whole, then replaced.
    if (QWidget* editor = QApplication::focusWidget(); editor && editor != &grid) {
        QTest::keyClick(editor, Qt::Key_End);
        QTest::keyClick(editor, Qt::Key_Home, Qt::ShiftModifier);
    }
    keysToFocus(QString::fromStdString(text));
}

// A click on another control, as a person moves on.
inline void clickOn(QWidget& control) {
    QTest::mouseClick(&control, Qt::LeftButton, {}, control.rect().center());
}

// A click on the explorer's node with this caption, as a person changes pages.
inline void clickNode(QTreeWidget& tree, const std::string& caption) {
    const auto found =
        tree.findItems(QString::fromStdString(caption), Qt::MatchExactly | Qt::MatchRecursive);
    if (found.isEmpty())
        throw std::runtime_error("no explorer node " + caption);
    tree.scrollToItem(found.front());
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {},
                      tree.visualItemRect(found.front()).center());
}

} // namespace testsupport
