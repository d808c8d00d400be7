// Menus: access-key captions, check marks, hidden items left out of pop-ups, menu arrays that
// report the index, and pop-up menus answered by the test responder.

#include "platform/menus/menus.h"
#include "qt_application.h"
#include "responder.h"

#include <QAction>
#include <algorithm>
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
        (std::vector<std::string>{"Add Ult Load Comb", "Delete Ult Load Comb", "-",
                                  "Copy Load Comb"}));
}

// The pop-up keeps the lines between groups, as the menu on screen draws them: one line where
// shown items stand on both sides, none leading, trailing or doubled; choosing a line does nothing.
TEST(Menus, PopupKeepsTheSeparatorsBetweenShownItems) {
    struct Case {
        std::vector<std::string> captions; // "-" a separator, "~x" an item x that is hidden
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {{"Add", "-", "Cut", "Copy"}, {"Add", "-", "Cut", "Copy"}},
        {{"-", "Add", "-", "-", "Cut", "-"}, {"Add", "-", "Cut"}},
        {{"Add", "-", "~Close", "-", "Cut"}, {"Add", "-", "Cut"}},
        {{"~Close", "-", "Cut", "Copy"}, {"Cut", "Copy"}},
        {{"Add", "-", "~Close"}, {"Add"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.captions));
        testsupport::Responder person;
        Menu popup("Pop-up", nullptr);
        int clicks = 0;
        for (const std::string& caption : c.captions) {
            if (caption == "-") {
                popup.addSeparator();
                continue;
            }
            const bool hidden = caption.front() == '~';
            MenuItem& item = popup.addItem(hidden ? caption.substr(1) : caption);
            item.setVisible(!hidden);
            item.Click.connect([&] { ++clicks; });
        }
        const bool line = std::ranges::find(c.shown, "-") != c.shown.end();
        person.answerPopup(line ? "-" : "");
        EXPECT_FALSE(popup.popup(nullptr));
        EXPECT_EQ(person.last().items, c.shown);
        EXPECT_EQ(clicks, 0);
    }

    // A separator from a menu array ("-" caption) is a line too.
    testsupport::Responder person;
    Menu loads("LoadButtons", nullptr);
    std::vector<int> chosen;
    loads.addArray({"Add Load Case", "-", "Cut Loads"}).connect([&](int i) { chosen.push_back(i); });
    person.answerPopup("Cut Loads");
    EXPECT_TRUE(loads.popup(nullptr));
    EXPECT_EQ(person.last().items, (std::vector<std::string>{"Add Load Case", "-", "Cut Loads"}));
    EXPECT_EQ(chosen, (std::vector<int>{2}));
}
