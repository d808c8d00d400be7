// Menus over QMenu and QAction.

#include "platform/menus/menus.h"

#include "platform/dialogs/dialogs.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include <stdexcept>

namespace platform {

namespace {
// Turns the triggered signal of a QAction into the Click event of its wrapper, and builds menus,
// submenus and indexed arrays from such wrappers. A Menu owns its wrappers, its submenus and its
// QMenu, while the QMenu owns the actions. A choice travels from the action to the item's Click
// and, for an array item, on to the one shared event with the index. A pop-up hands popupMenu only
// captions, so the position that comes back is matched to an item, which is then clicked.
constexpr const char* separatorCaption = "-";
} // namespace

// The handler holds this, so an item must keep its address while its action can fire; Menu keeps
// its items behind unique_ptr, and growing the list does not move them.
MenuItem::MenuItem(QAction* action, int index) : action_(action), index_(index) {
    QObject::connect(action, &QAction::triggered, action, [this] { Click.raise(); });
}

std::string MenuItem::Caption() const {
    return action_->text().toStdString();
}
void MenuItem::setCaption(const std::string& caption) {
    if (caption == separatorCaption) {
        action_->setText({});
        action_->setSeparator(true);
        return;
    }
    action_->setText(QString::fromStdString(caption));
}
bool MenuItem::Checked() const {
    return action_->isChecked();
}
void MenuItem::setChecked(bool on) {
    // An action shows a mark only when it is checkable. From then on Qt also toggles the mark
    // itself when the action is triggered, before Click is raised.
    action_->setCheckable(true);
    action_->setChecked(on);
}
bool MenuItem::Visible() const {
    return action_->isVisible();
}
void MenuItem::setVisible(bool on) {
    action_->setVisible(on);
}
bool MenuItem::Enabled() const {
    return action_->isEnabled();
}
void MenuItem::setEnabled(bool on) {
    action_->setEnabled(on);
}
void MenuItem::setShortcut(const std::string& keys) {
    action_->setShortcut(QKeySequence(QString::fromStdString(keys)));
}
void MenuItem::click() {
    if (action_->isEnabled())
        action_->trigger();
}

Menu::Menu(const std::string& caption, QMenuBar* bar)
    : menu_(new QMenu(QString::fromStdString(caption))), bar_(bar) {
    // The bar does not take ownership of the menu, so the destructor deletes it in either case.
    if (bar)
        bar->addMenu(menu_);
}

Menu::~Menu() {
    // The wrappers go while their actions still exist; deleting the QMenu then deletes the
    // actions.
    items_.clear();
    submenus_.clear();
    delete menu_;
}

MenuItem& Menu::addItem(const std::string& caption) {
    QAction* a = menu_->addAction(QString::fromStdString(caption));
    items_.push_back(std::make_unique<MenuItem>(a));
    return *items_.back();
}

void Menu::addSeparator() {
    menu_->addSeparator();
}

Menu& Menu::addSubmenu(const std::string& caption) {
    submenus_.push_back(std::make_unique<Menu>(caption, nullptr));
    menu_->addMenu(submenus_.back()->menu());
    return *submenus_.back();
}

Event<int>& Menu::addArray(const std::vector<std::string>& captions) {
    for (const auto& caption : captions) {
        QAction* a = menu_->addAction(QString::fromStdString(caption));
        // A "-" caption is the item that draws the separator line: a line, with no text of its
        // own that a menu would show as an item.
        if (caption == separatorCaption) {
            a->setText({});
            a->setSeparator(true);
        }
        // Numbering goes on over several calls, and a "-" takes a number too: "Open", "-", "Close"
        // get 0, 1, 2, and a second call starts at 3.
        int index = static_cast<int>(array_.size());
        items_.push_back(std::make_unique<MenuItem>(a, index));
        MenuItem* item = items_.back().get();
        item->Click.connect([this, index] { arrayClick_.raise(index); });
        array_.push_back(item);
    }
    return arrayClick_;
}

MenuItem& Menu::arrayItem(int index) {
    if (index < 0 || index >= static_cast<int>(array_.size()))
        throw std::out_of_range("no menu item with this index");
    return *array_[index];
}

std::string Menu::Caption() const {
    return menu_->title().toStdString();
}
void Menu::setCaption(const std::string& caption) {
    menu_->setTitle(QString::fromStdString(caption));
}
bool Menu::Visible() const {
    return menu_->menuAction()->isVisible();
}
void Menu::setVisible(bool on) {
    menu_->menuAction()->setVisible(on);
}

std::vector<MenuItem*> Menu::items() const {
    std::vector<MenuItem*> list;
    for (const auto& i : items_)
        list.push_back(i.get());
    return list;
}

bool Menu::popup(QWidget* owner) {
    // The shown items in menu order, with a "-" line where a separator stands between two of
    // them (none leading, trailing or doubled, as a menu on screen draws them).
    std::vector<MenuItem*> shown;
    // Kept in step with shown, where a separator is a null entry, so that one index serves both
    // lists.
    std::vector<std::string> captions;
    bool separatorPending = false;
    for (QAction* a : menu_->actions()) {
        if (!a->isVisible())
            continue;
        if (a->isSeparator()) {
            // Only a later item writes the pending line: "-", A, "-", "-", B, "-" comes out as A,
            // "-", B.
            separatorPending = !shown.empty();
            continue;
        }
        if (!a->isEnabled())
            continue;
        for (const auto& item : items_)
            if (item->action() == a) {
                if (separatorPending) {
                    shown.push_back(nullptr);
                    captions.push_back(separatorCaption);
                    separatorPending = false;
                }
                shown.push_back(item.get());
                captions.push_back(item->Caption());
            }
    }
    int chosen = popupMenu(captions, owner);
    if (chosen < 0 || !shown[chosen])
        return false;
    shown[chosen]->click();
    return true;
}

} // namespace platform
