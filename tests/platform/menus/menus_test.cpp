// Menus: access-key captions, check marks, hidden items left out of pop-ups, menu arrays that
// report the index, and pop-up menus answered by the test responder.

#include "platform/menus/menus.h"
#include "qt_application.h"
#include "responder.h"

#include <QAction>
#include <QMenuBar>

using namespace platform;

TEST(Menus, ItemsCheckMarksAndArrays) {
    QMenuBar bar;
    Menu view("&View", &bar);
    MenuItem& toolbar = view.addItem("&Toolbar");
    toolbar.setChecked(true);
    toolbar.setShortcut("Ctrl+T");
    int toggles = 0;
    toolbar.Click.connect([&] {
        ++toggles;
        EXPECT_FALSE(toolbar.Checked()); // the check mark flips as the person chooses it
    });
    toolbar.click();
    EXPECT_EQ(toggles, 1);
    EXPECT_EQ(toolbar.action()->shortcut().toString(), "Ctrl+T");
    EXPECT_EQ(view.Caption(), "&View");
    EXPECT_EQ(bar.actions().size(), 1);

    Menu popup("LoadButtons", nullptr);
    std::vector<int> chosen;
    popup.addArray({"Add Load Case", "Modify Load Case", "Delete Load Case"})
        .connect([&](int index) { chosen.push_back(index); });
    popup.arrayItem(2).click();
    popup.arrayItem(0).click();
    EXPECT_EQ(chosen, (std::vector<int>{2, 0}));
    EXPECT_THROW(popup.arrayItem(3), std::out_of_range);
}

TEST(Menus, PopupShowsOnlyShownItemsAndRunsTheChosenOne) {
    testsupport::Responder person;
    Menu popup("Ult Load Comb Buttons", nullptr);
    std::vector<int> chosen;
    popup.addArray({"Add Ult Load Comb", "Delete Ult Load Comb"}).connect([&](int i) {
        chosen.push_back(i);
    });
    popup.addSeparator();
    int copies = 0;
    MenuItem& hidden = popup.addItem("Close All Windows");
    hidden.setVisible(false);
    popup.addItem("Copy Load Comb").Click.connect([&] { ++copies; });

    person.answerPopup("Copy Load Comb").answerPopup("Delete Ult Load Comb").answerPopup("");
    EXPECT_TRUE(popup.popup(nullptr));
    EXPECT_TRUE(popup.popup(nullptr));
    EXPECT_FALSE(popup.popup(nullptr)); // dismissed
    EXPECT_EQ(copies, 1);
    EXPECT_EQ(chosen, (std::vector<int>{1}));
    EXPECT_EQ(
        person.last().items,
        (std::vector<std::string>{"Add Ult Load Comb", "Delete Ult Load Comb", "Copy Load Comb"}));
}
