#include "app/shell/window_utilities.h"

#include "platform/forms/forms.h"

#include <QApplication>
#include <QEvent>
#include <QToolBar>

#include <algorithm>

namespace kelvarin::shell {

namespace {
constexpr int ownClassMode = 1;
constexpr int innerToolbarMode = 2;
} // namespace

bool IsFormOpen(const std::string& caption) {
    try {
        for (platform::Form* form : platform::loadedForms())
            if (form->Caption() == caption)
                return true;
    } catch (...) {
        // A window that cannot be asked counts as not open.
    }
    return false;
}

void SetToolbarBackground(QWidget& tbrToolbar) {
    static const QBrush brush(QColor(toolbarRed, toolbarGreen, toolbarBlue), Qt::SolidPattern);
    ApplyToolbarBrush(tbrToolbar, brush);
}

void ApplyToolbarBrush(QWidget& tbrToolbar, const QBrush& brush) {
    SetWindowClassBrush(tbrToolbar, brush, ownClassMode);
    tbrToolbar.update();
}

void SetWindowClassBrush(QWidget& control, const QBrush& brush, int mode) {
    QWidget* target = nullptr;
    if (mode == ownClassMode)
        target = &control;
    else if (mode == innerToolbarMode)
        target = control.findChild<QToolBar*>();
    if (!target)
        return;
    // The class palette reaches every widget of the class, as a window class's brush does.
    const char* className = target->metaObject()->className();
    QPalette palette = QApplication::palette(target);
    palette.setBrush(QPalette::Window, brush);
    palette.setBrush(QPalette::Button, brush);
    QApplication::setPalette(palette, className);
    target->setAutoFillBackground(true);
}

BusyPointer::BusyPointer() {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    qApp->installEventFilter(this);
}

BusyPointer::~BusyPointer() {
    qApp->removeEventFilter(this);
    for (std::size_t i = 0; i < asking_.size(); ++i)
        QApplication::restoreOverrideCursor();
    QApplication::restoreOverrideCursor();
}

bool BusyPointer::eventFilter(QObject* watched, QEvent* event) {
    const auto shown = std::find(asking_.begin(), asking_.end(), watched);
    if (event->type() == QEvent::Show && shown == asking_.end() && watched->isWidgetType()) {
        const auto* window = static_cast<QWidget*>(watched);
        if (window->isWindow() && (window->isModal() || window->testAttribute(Qt::WA_ShowModal))) {
            QApplication::setOverrideCursor(Qt::ArrowCursor);
            asking_.push_back(watched);
        }
    } else if ((event->type() == QEvent::Hide || event->type() == QEvent::Destroy) &&
               shown != asking_.end()) {
        QApplication::restoreOverrideCursor();
        asking_.erase(shown);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace kelvarin::shell
