#pragma once
// Menus of the windows: captions with access keys ("&File"), shortcuts, check marks, hidden
// items, menu arrays whose items share one Click handler that receives the index, and pop-up
// menus shown at the pointer (through the dialog responder, so tests choose the item).

#include "platform/events/events.h"

#include <QAction>
#include <QMenuBar>
#include <QPointer>

#include <memory>
#include <string>
#include <vector>

class QMenu;
class QWidget;

namespace platform {

class MenuItem {
public:
    explicit MenuItem(QAction* action, int index = -1);
    std::string Caption() const;
    void setCaption(const std::string& caption);
    bool Checked() const;
    void setChecked(bool on);
    bool Visible() const;
    void setVisible(bool on);
    bool Enabled() const;
    void setEnabled(bool on);
    void setShortcut(const std::string& keys); // "Ctrl+N", "F1"
    int Index() const { return index_; }       // position in its menu array, -1 otherwise
    QAction* action() const { return action_; }
    void click(); // as the person choosing it

    Event<> Click;

private:
    QPointer<QAction> action_;
    int index_;
};

class Menu {
public:
    // A menu on a menu bar, or a menu kept off the bar for pop-ups (bar nullptr).
    Menu(const std::string& caption, QMenuBar* bar);
    ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    MenuItem& addItem(const std::string& caption);
    void addSeparator();
    Menu& addSubmenu(const std::string& caption);
    // An array of items with one handler that receives the index (0-based as given).
    Event<int>& addArray(const std::vector<std::string>& captions);
    MenuItem& arrayItem(int index);

    std::string Caption() const;
    void setCaption(const std::string& caption);
    bool Visible() const;
    void setVisible(bool on);
    QMenu* menu() const { return menu_; }
    std::vector<MenuItem*> items() const;

    // Shows the menu at the pointer and runs the chosen item's Click; false when none chosen.
    bool popup(QWidget* owner);

private:
    QMenu* menu_;
    QPointer<QMenuBar> bar_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    std::vector<std::unique_ptr<Menu>> submenus_;
    std::vector<MenuItem*> array_;
    Event<int> arrayClick_;
};

} // namespace platform
