#include "app/shell/run_guard.h"

#include "app/shell/frmmain.h"
#include "controls/nappelo/cvnappelo.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QWidgetAction>

namespace kelvarin::shell {

namespace {

int runsHolding = 0;

// Mouse, wheel, key and touch input: what a person does to a control. The query whether a
// control takes a key before the shortcuts do is left alone: dropped, it would keep the menus'
// Alt keys from the menu bar while the focus is in a document.
bool isInput(QEvent::Type type) {
    switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
        return true;
    default:
        return false;
    }
}

} // namespace

RunGuard::RunGuard(frmMain& main) : main_(&main) {
    ++runsHolding;
    // Only the items that show or hide a part of the main window's frame stay in reach; every
    // other command (one added later included) waits for the run.
    for (QAction* item : main.menuBar()->actions())
        if (item->menu())
            takeMenu(item->menu());
    for (QAction* button : main.tbrToolbar->actions())
        if (!qobject_cast<QWidgetAction*>(button)) // the Run button, held below
            takeAction(button);
    // The Run button greyed. Input to it and to the document windows (explorer and page) is
    // dropped: the button's parts watch their own clicks, and the documents keep their look and
    // the focus for after the run.
    runButton_ = {main.cmdRun, main.cmdRun->testAttribute(Qt::WA_ForceDisabled)};
    main.cmdRun->setEnabled(false);
    outOfReach_ = {main.mdiArea(), main.cmdRun};
    qApp->installEventFilter(this);
}

RunGuard::~RunGuard() {
    qApp->removeEventFilter(this);
    for (const auto& [action, enabled] : actions_)
        if (action)
            action->setEnabled(enabled);
    if (runButton_.widget)
        runButton_.widget->setEnabled(!runButton_.disabledBefore);
    --runsHolding;
    // The close asked for during the run, now through the ordinary close (the question about
    // saving the project), once the Run command has finished.
    if (closeAsked_ && main_)
        QMetaObject::invokeMethod(
            main_.data(),
            [main = main_] {
                if (main)
                    main->close();
            },
            Qt::QueuedConnection);
}

bool RunGuard::active() {
    return runsHolding > 0;
}

void RunGuard::takeAction(QAction* action) {
    if (action->isSeparator() || action->menu())
        return;
    if (main_ &&
        (action == main_->mnuViewToolbar->action() || action == main_->mnuViewStatusBar->action()))
        return;
    for (const auto& held : actions_)
        if (held.action == action)
            return;
    actions_.push_back({action, action->isEnabled()});
    action->setEnabled(false);
}

void RunGuard::takeMenu(QMenu* menu) {
    for (QAction* item : menu->actions()) {
        if (item->menu())
            takeMenu(item->menu());
        else
            takeAction(item);
    }
    // Entries a menu makes as it opens (the Window menu's list of documents) are held too.
    QObject::connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        for (QAction* item : menu->actions())
            if (!item->menu())
                takeAction(item);
    });
}

bool RunGuard::outOfReach(QObject* watched) const {
    for (QObject* o = watched; o; o = o->parent())
        for (const auto& widget : outOfReach_)
            if (o == widget)
                return true;
    return false;
}

bool RunGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close && watched == main_) {
        closeAsked_ = true;
        event->ignore();
        return true;
    }
    return isInput(event->type()) && outOfReach(watched);
}

} // namespace kelvarin::shell
