// Toolbar and status bar over QToolBar and QStatusBar.

#include "platform/toolbar/toolbar.h"

#include "platform/units/twips.h"

#include <QAction>
#include <QLabel>

namespace platform {

namespace {
constexpr int keyRole = Qt::UserRole + 20;
} // namespace

Toolbar::Toolbar(QWidget* parent) : QToolBar(parent) {
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setMovable(false);
}

void Toolbar::addButton(const std::string& caption, const std::string& key,
                        const std::string& tooltip, const QPixmap& picture) {
    QAction* a = addAction(QString::fromStdString(caption));
    if (!picture.isNull())
        a->setIcon(QIcon(picture));
    a->setToolTip(QString::fromStdString(tooltip));
    a->setData(QString::fromStdString(key));
    QObject::connect(a, &QAction::triggered, this, [this, key] { ButtonClick.raise(key); });
}

void Toolbar::addSeparatorButton() {
    addSeparator();
}

void Toolbar::addControl(QWidget* control) {
    addWidget(control);
}

std::vector<std::string> Toolbar::keys() const {
    std::vector<std::string> list;
    for (QAction* a : actions())
        list.push_back(a->data().toString().toStdString());
    return list;
}

QAction* Toolbar::find(const std::string& key) const {
    for (QAction* a : actions())
        if (!a->isSeparator() && a->data().toString().toStdString() == key)
            return a;
    return nullptr;
}

std::string Toolbar::tooltip(const std::string& key) const {
    QAction* a = find(key);
    return a ? a->toolTip().toStdString() : std::string();
}

void Toolbar::setButtonEnabled(const std::string& key, bool on) {
    if (QAction* a = find(key))
        a->setEnabled(on);
}

bool Toolbar::buttonChecked(const std::string& key) const {
    QAction* a = find(key);
    return a && a->isChecked();
}

void Toolbar::setButtonChecked(const std::string& key, bool on) {
    if (QAction* a = find(key)) {
        a->setCheckable(true);
        a->setChecked(on);
    }
}

void Toolbar::click(const std::string& key) {
    if (QAction* a = find(key); a && a->isEnabled())
        a->trigger();
}

StatusBar::StatusBar(QWidget* parent) : QStatusBar(parent) {
    setSizeGripEnabled(false);
}

int StatusBar::addPanel(const std::string& text, int minimumTwips) {
    auto* label = new QLabel(QString::fromStdString(text), this);
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    if (minimumTwips > 0)
        label->setMinimumWidth(twipsToPixels(minimumTwips));
    addPermanentWidget(label, panels_.empty() ? 1 : 0);
    panels_.push_back(label);
    return panelCount();
}

std::string StatusBar::PanelText(int panel) const {
    if (panel < 1 || panel > panelCount())
        return {};
    return panels_[panel - 1]->text().toStdString();
}

void StatusBar::setPanelText(int panel, const std::string& text) {
    if (panel >= 1 && panel <= panelCount())
        panels_[panel - 1]->setText(QString::fromStdString(text));
}

} // namespace platform
