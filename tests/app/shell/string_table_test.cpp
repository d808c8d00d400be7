// Window texts from the string table: strict numbers on labels and menus, lenient ones on other
// controls, failures reported and left as designed, and the controls sharing the window's font.

#include "app/shell/string_table.h"
#include "fake_shell.h"
#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "platform/widgets/widgets.h"
#include "qt_application.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

using namespace kelvarin::shell;

TEST(StringTable, HoldsTheWindowTextsAndNotTheFontEntries) {
    EXPECT_EQ(LoadResString(1000), "&File");
    EXPECT_EQ(LoadResString(1028), "&About "); // with its trailing blank
    EXPECT_EQ(LoadResString(1052), "OK");
    EXPECT_EQ(LoadResString(1063), "&Address:");
    EXPECT_EQ(LoadResString(1119), "&Summary Report");
    EXPECT_FALSE(LoadResString(20));
    EXPECT_FALSE(LoadResString(21));
}

TEST(StringTable, ControlsTakeTheirTextsAndFailuresAreReportedAndLeftAlone) {
    testsupport::FakeShell shell;
    platform::Form window;
    window.Tag = "1050";
    window.setFont(QFont("DejaVu Sans", 9));
    platform::Label numbered("designed", &window);
    setControlTag(numbered, "1054");
    platform::Label untagged("keeps its caption", &window);
    platform::Label wordTag("word", &window);
    setControlTag(wordTag, "abc");
    platform::CommandButton ok("cmd", &window);
    setControlTag(ok, "1052");
    platform::CommandButton wordButton("stays", &window);
    setControlTag(wordButton, "abc");
    platform::CommandButton withTip("tip", &window);
    setControlToolTipNumber(withTip, "1057");
    numbered.setFont(QFont("DejaVu Sans", 20, QFont::Bold));

    QMenuBar bar;
    platform::Menu file("1000", &bar);
    file.addItem("1012");
    file.addSeparator();
    platform::MenuItem& unknown = file.addItem("9999");

    auto reportsBefore = shell.reports.size();
    LoadResStrings(window, {&file});

    EXPECT_EQ(window.Caption(), "About Project1");
    EXPECT_EQ(numbered.Caption(), "Version");
    EXPECT_EQ(untagged.Caption(), "keeps its caption");
    EXPECT_EQ(wordTag.Caption(), "word");
    EXPECT_EQ(ok.text().toStdString(), "OK");            // the lenient branch
    EXPECT_EQ(wordButton.text().toStdString(), "stays"); // no number, no report
    EXPECT_EQ(withTip.toolTip().toStdString(), "Back");
    EXPECT_EQ(file.Caption(), "&File");
    EXPECT_EQ(file.items()[0]->Caption(), "E&xit");
    EXPECT_EQ(unknown.Caption(), "9999"); // a number the table lacks stays as designed

    // Reported: the font name and size (20, 21), the two labels without a number, the
    // separator and the unknown number.
    std::size_t reported = shell.reports.size() - reportsBefore;
    EXPECT_EQ(reported, 6u);
    EXPECT_TRUE(shell.reportsOnlyFrom("LoadResStrings", "modGeneral"));

    // The window keeps its designed font; its controls follow a later change of it.
    EXPECT_EQ(window.font().family().toStdString(), "DejaVu Sans");
    EXPECT_EQ(window.font().pointSize(), 9);
    window.setFont(QFont("DejaVu Sans", 16, QFont::Bold));
    EXPECT_EQ(numbered.font().pointSize(), 16);
    EXPECT_TRUE(numbered.font().bold());
}
