#include "app/shell/window_utilities.h"

#include "platform/forms/forms.h"

#include <QApplication>
#include <QToolBar>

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

} // namespace kelvarin::shell
