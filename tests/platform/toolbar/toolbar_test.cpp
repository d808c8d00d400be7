// The toolbar reports the clicked button's key (a person's click included), separators report
// nothing, a hosted control hides with the bar, a button can be shown pressed in; status bar
// panels hold their texts.

#include "platform/toolbar/toolbar.h"
#include "qt_application.h"

#include <QPushButton>
#include <QTest>

using namespace platform;

TEST(Toolbar, ReportsTheClickedKey) {
    Toolbar tbrToolbar;
    tbrToolbar.addButton("New", "New", "File New");
    tbrToolbar.addButton("Open", "Open", "Open an existing project");
    tbrToolbar.addSeparatorButton();
    tbrToolbar.addButton("Curr Des", "Current Design", "Show Current Design");
    QPushButton cmdRun("Run");
    tbrToolbar.addControl(&cmdRun);
    std::vector<std::string> keys;
    tbrToolbar.ButtonClick.connect([&](const std::string& k) { keys.push_back(k); });

    tbrToolbar.click("Current Design");
    tbrToolbar.click("Nothing");
    tbrToolbar.show();
    QWidget* open = tbrToolbar.widgetForAction(tbrToolbar.actions()[1]);
    ASSERT_NE(open, nullptr);
    QTest::mouseClick(open, Qt::LeftButton);
    tbrToolbar.setButtonEnabled("New", false);
    tbrToolbar.click("New");
    EXPECT_EQ(keys, (std::vector<std::string>{"Current Design", "Open"}));
    EXPECT_EQ(tbrToolbar.tooltip("Open"), "Open an existing project");
    EXPECT_EQ(tbrToolbar.keys(),
              (std::vector<std::string>{"New", "Open", "", "Current Design", ""}));

    EXPECT_TRUE(cmdRun.isVisible());
    tbrToolbar.hide(); // hiding the toolbar hides the Run button with it
    EXPECT_FALSE(cmdRun.isVisible());
}

TEST(Toolbar, AButtonShownPressedInStaysSoUntilToldOtherwise) {
    Toolbar tbrReport;
    tbrReport.addButton("", "1", "Generate report in Microsoft Excel");
    tbrReport.addButton("", "2", "Generate HTML report");
    EXPECT_FALSE(tbrReport.buttonChecked("1"));
    tbrReport.setButtonChecked("1", true);
    EXPECT_TRUE(tbrReport.buttonChecked("1"));
    EXPECT_FALSE(tbrReport.buttonChecked("2"));
    EXPECT_FALSE(tbrReport.buttonChecked("none"));
    std::vector<std::string> keys;
    tbrReport.ButtonClick.connect([&](const std::string& k) { keys.push_back(k); });
    tbrReport.click("1"); // a pressed-in button still reports its click
    EXPECT_EQ(keys, (std::vector<std::string>{"1"}));
    tbrReport.setButtonChecked("1", false);
    EXPECT_FALSE(tbrReport.buttonChecked("1"));
}

TEST(Toolbar, StatusBarPanels) {
    StatusBar sbStatusBar;
    EXPECT_EQ(sbStatusBar.addPanel("Ready"), 1);
    EXPECT_EQ(sbStatusBar.addPanel("", 2400), 2);
    sbStatusBar.setPanelText(2, "ACI 318 - 2008");
    EXPECT_EQ(sbStatusBar.PanelText(2), "ACI 318 - 2008");
    EXPECT_EQ(sbStatusBar.PanelText(3), "");
}
