#pragma once
// The main window's toolbar: captioned buttons with keys and tooltips that report the clicked
// button's key, separators, and a place for a custom control (the Run button); and the status
// bar with its panels.

#include "platform/events/events.h"

#include <QStatusBar>
#include <QToolBar>

#include <string>
#include <vector>

class QLabel;

namespace platform {

class Toolbar : public QToolBar {
public:
    explicit Toolbar(QWidget* parent = nullptr);
    void addButton(const std::string& caption, const std::string& key, const std::string& tooltip,
                   const QPixmap& picture = {});
    void addSeparatorButton();
    void addControl(QWidget* control); // hosted as it is, after the buttons so far
    int buttonCount() const { return static_cast<int>(actions().size()); }
    std::vector<std::string> keys() const; // the buttons' keys in order ("" for separators)
    std::string tooltip(const std::string& key) const;
    void setButtonEnabled(const std::string& key, bool on);
    // A button shown pressed in (the choice it stands for is the one in force).
    bool buttonChecked(const std::string& key) const;
    void setButtonChecked(const std::string& key, bool on);
    void click(const std::string& key); // as the person clicking it

    Event<const std::string&> ButtonClick; // the key

private:
    QAction* find(const std::string& key) const;
};

class StatusBar : public QStatusBar {
public:
    explicit StatusBar(QWidget* parent = nullptr);
    int addPanel(const std::string& text = {}, int minimumTwips = 0); // 1-based panel number
    std::string PanelText(int panel) const;
    void setPanelText(int panel, const std::string& text);
    int panelCount() const { return static_cast<int>(panels_.size()); }

private:
    std::vector<QLabel*> panels_;
};

} // namespace platform
