// The About box, the web browser window (with the desktop's browser replaced by a fake) and the
// main window's window utilities, offscreen.

#include "app/shell/frmabout.h"
#include "app/shell/frmbrowser.h"
#include "app/shell/window_utilities.h"
#include "platform/settings/settings.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"
#include "web_page.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QToolBar>

#include <fstream>

using namespace kelvarin::shell;

namespace {

// The stream is a temporary, so the file is flushed and closed at the end of the statement, before
// its path is handed to a browser. The title is written unescaped; the browser tests read it back
// as the window's caption.
std::string page(const std::string& name, const std::string& title) {
    auto path = testsupport::testHome() / name;
    std::ofstream(path) << "<html><head><title>" << title << "</title></head><body></body></html>";
    return path.string();
}

// The event goes straight to the target and is handled before sendEvent returns, so callers can
// check the result at once. Only the press is sent, without a release; a key the target ignores is
// passed on to its parent widgets, as Qt does for key events.
void pressKey(QWidget* target, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(target, &press);
}

// Replaces the desktop's browser for one test and records what it was asked to open.
class FakeOpener {
public:
    // externalOpener() gives access to one shared function, so the present one is copied before it
    // is replaced. The replacement captures this: the fake must outlive each browser that may call
    // it, which the tests ensure by declaring it before the browser.
    FakeOpener() : kept_(platform::Browser::externalOpener()) {
        platform::Browser::externalOpener() = [this](const std::string& address) {
            opened.push_back(address);
            return true;
        };
    }
    ~FakeOpener() { platform::Browser::externalOpener() = kept_; }
    std::vector<std::string> opened;

private:
    std::function<bool(const std::string&)> kept_;
};

std::string text(QLabel* label) {
    return label->text().toStdString();
}

} // namespace

// The same object is loaded twice, with OK unloading it in between, so a text or icon lost on
// closing would fail the second pass.
TEST(AboutBox, ShowsTitleVersionAndDescriptionEachTimeItOpens) {
    frmAbout box;
    for (int opening = 0; opening < 2; ++opening) {
        box.Load();
        EXPECT_EQ(box.Caption(), "About Corvalin Kelvarin");
        EXPECT_EQ(text(box.lblVersion), "Version 4.3.1");
        EXPECT_EQ(text(box.lblTitle), "Corvalin Kelvarin");
        EXPECT_EQ(text(box.lblDescription),
                  "Kelvarin is an anchor design solution that completes individual and group "
                  "anchor capacity calculations in seconds. It recommends safe anchorage solution "
                  "for anchoring structures or equipment to concrete foundations.");
        // rfind with position 0 can match only at the start, so this checks the prefix and leaves
        // the rest of the text free.
        EXPECT_EQ(text(box.lblDisclaimer).rfind("Warning: ", 0), 0u);
        EXPECT_EQ(box.cmdOK->text().toStdString(), "OK");
        EXPECT_EQ(box.cmdSysInfo->text().toStdString(), "&System Info...");
        EXPECT_FALSE(box.picIcon->pixmap().isNull()); // the program's icon
        if (opening == 0)
            box.grab().save(
                QString::fromStdString((testsupport::testOutputDir() / "frmAbout.png").string()));
        box.cmdOK_Click();
        EXPECT_FALSE(box.isLoaded());
    }
}

TEST(AboutBox, EnterAndEscapeClose) {
    const std::pair<int, QString> keys[] = {{Qt::Key_Return, "\r"}, {Qt::Key_Escape, "\x1b"}};
    // Each key gets a box of its own, because the press before it has unloaded the last one.
    for (const auto& [key, character] : keys) {
        frmAbout box;
        box.Show();
        box.cmdOK->setFocus();
        pressKey(box.cmdOK, key, character);
        EXPECT_FALSE(box.isLoaded()) << key;
    }
}

TEST(AboutBox, HelpAboutShowsItModally) {
    testsupport::Responder person;
    std::string shownVersion;
    // The answer is queued before showAboutBox(), which holds the test until the modal box closes.
    // The version is copied into a string inside the handler, while the box is sure to exist.
    person.answerModal([&](QWidget& window) {
        auto& box = dynamic_cast<frmAbout&>(window);
        shownVersion = text(box.lblVersion);
        box.cmdOK->click();
    });
    showAboutBox();
    EXPECT_EQ(person.last().kind, platform::DialogKind::ModalWindow);
    EXPECT_EQ(person.last().text, "About Corvalin Kelvarin");
    EXPECT_EQ(shownVersion, "Version 4.3.1");
}

TEST(AboutBox, SystemInfoShowsTheMachinesFactsOrSaysTheyAreUnavailable) {
    frmAbout box;
    box.Show();
    box.cmdSysInfo->click();
    ASSERT_NE(box.systemInfoWindow(), nullptr);
    auto* table = box.systemInfoWindow()->findChild<QTableWidget*>("facts");
    ASSERT_NE(table, nullptr);
    std::vector<std::string> items;
    for (int row = 0; row < table->rowCount(); ++row)
        items.push_back(table->item(row, 0)->text().toStdString());
    // Only the names in column 0 are looked for, in whatever order; the values differ from machine
    // to machine and are not checked.
    for (const char* item : {"Operating system", "Kernel", "Host name", "User name",
                             "Time since start-up", "Total RAM", "Available swap", "/"})
        EXPECT_NE(std::find(items.begin(), items.end(), item), items.end()) << item;
    EXPECT_TRUE(box.isLoaded());

    // auto makes a copy here, not a reference; a reference would follow the replacements below and
    // leave nothing to put back.
    auto keep = frmAbout::systemInfoSource();
    // The two ways of having no facts, an empty result and an exception, must end in the same
    // message.
    const std::function<SystemFacts()> unavailable[] = {
        [] { return SystemFacts{}; },
        []() -> SystemFacts { throw std::runtime_error("no /proc"); }};
    for (const auto& source : unavailable) {
        frmAbout::systemInfoSource() = source;
        // A new responder for each pass makes last() speak of this pass alone. Its OK is queued
        // before the click that brings up the message.
        testsupport::Responder person;
        person.answer(platform::MsgResult::OK);
        box.cmdSysInfo->click();
        EXPECT_EQ(person.last().text, "System Information Is Unavailable At This Time");
        EXPECT_EQ(person.last().title, "Corvalin Kelvarin");
        EXPECT_TRUE(box.isLoaded()); // the box stays open
    }
    // The loop above uses EXPECT only. A failing ASSERT there would return early and leave the
    // replaced source in place for later tests.
    frmAbout::systemInfoSource() = keep;
}

// One browser goes through the whole sequence, each step starting from the list and history the
// step before left, so steps cannot be reordered or removed alone. The waits are ASSERTs because
// what follows means nothing without the page.
TEST(Browser, AddressListKeepsEachAddressOnceMostRecentFirst) {
    FakeOpener desktop;
    std::string a = page("a.html", "Page A");
    std::string b = page("b.html", "Page B");
    frmBrowser browser;
    browser.StartingAddress = a;
    browser.Load();
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    EXPECT_EQ(browser.Caption(), "Page A");
    EXPECT_EQ(browser.addressList(), (std::vector<std::string>{a}));
    browser.grab().save(
        QString::fromStdString((testsupport::testOutputDir() / "frmBrowser-web.png").string()));

    // Typing an address and pressing Enter goes there.
    browser.cboAddress->setEditText(QString::fromStdString(b));
    pressKey(browser.cboAddress->lineEdit(), Qt::Key_Return, "\r");
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    EXPECT_EQ(browser.Caption(), "Page B");
    EXPECT_EQ(browser.addressList(), (std::vector<std::string>{b, a}));

    // Going to an address already listed moves it to the top.
    browser.cboAddress->setEditText(QString::fromStdString(a));
    pressKey(browser.cboAddress->lineEdit(), Qt::Key_Return, "\r");
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    EXPECT_EQ(browser.addressList(), (std::vector<std::string>{a, b}));
    // Back follows the history, not the address list: the visits were a, b, a, so it returns to b,
    // and that visit moves b to the top like a typed one.
    browser.tbToolBar->click("Back");
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    EXPECT_EQ(browser.Caption(), "Page B");
    EXPECT_EQ(browser.addressList(), (std::vector<std::string>{b, a}));
    browser.tbToolBar->click("Forward");
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    EXPECT_EQ(browser.brwWebBrowser->LocationURL(), a);

    // Choosing an entry of the list goes there.
    browser.cboAddress->setCurrentIndex(1);
    // Setting the index in code does not emit QComboBox's activated signal, so the handler is
    // called directly. Forward has put a on top again, which makes entry 1 b.
    browser.cboAddress_Click();
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    EXPECT_EQ(browser.brwWebBrowser->LocationURL(), b);

    // A web address goes to the desktop's browser; the window keeps its page.
    browser.cboAddress->setEditText("https://www.example.com/anchors");
    pressKey(browser.cboAddress->lineEdit(), Qt::Key_Return, "\r");
    // No page loads in the window here, so there is nothing to wait for: the address has reached
    // the fake by the time the key press returns.
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{"https://www.example.com/anchors"}));
    EXPECT_EQ(browser.addressList(), (std::vector<std::string>{b, a}));

    // Something that is neither a page nor a web address is not run or shown.
    browser.cboAddress->setEditText("/bin/sh");
    pressKey(browser.cboAddress->lineEdit(), Qt::Key_Return, "\r");
    EXPECT_EQ(browser.brwWebBrowser->LocationURL(), b);
    // The count is still 1 from the web address above, so the path was not handed to the desktop
    // either.
    EXPECT_EQ(desktop.opened.size(), 1u);
}

// The first browser expects the default address, so the test needs the "Web Page" setting to be
// absent when it starts.
TEST(Browser, HomeAndSearchGoToTheMakersPageAsTheSettingGivesIt) {
    FakeOpener desktop;
    {
        frmBrowser browser;
        browser.Load();
        EXPECT_TRUE(browser.addressList().empty());
        browser.tbToolBar->click("Home");
        browser.tbToolBar->click("Search");
    }
    platform::SaveSetting("Corvalin Kelvarin", "Settings", "Web Page",
                          "https://anchors.example.org/");
    // This browser is made after the setting is saved, so the test passes whether the address is
    // read on loading or at the click.
    frmBrowser browser;
    browser.Load();
    browser.tbToolBar->click("Home");
    // The order is that of the clicks: Home and Search of the first browser both give the default,
    // then Home of the second gives the saved address.
    EXPECT_EQ(desktop.opened, (std::vector<std::string>{defaultMakerWebPage, defaultMakerWebPage,
                                                        "https://anchors.example.org/"}));
    EXPECT_EQ(makerWebPage(), "https://anchors.example.org/");
}

TEST(Browser, BusyIndicatorAndStop) {
    FakeOpener desktop;
    std::string a = page("a.html", "Page A");
    frmBrowser browser;
    EXPECT_EQ(browser.tbToolBar->keys(),
              (std::vector<std::string>{"Back", "Forward", "Stop", "Refresh", "Home", "Search"}));
    browser.StartingAddress = a;
    browser.Load();
    EXPECT_TRUE(browser.timTimer.Enabled()); // started with the navigation
    // The timer's handler is called directly, here and below, so the test does not depend on the
    // timer's interval.
    browser.timTimer_Timer();                // the page is not in yet
    EXPECT_EQ(browser.Caption(), "Working...");
    ASSERT_TRUE(testsupport::waitForPage(*browser.brwWebBrowser));
    // With the caption emptied, "Page A" below can only come from the timer's handler, not from
    // the navigation before it.
    browser.setCaption("");
    browser.timTimer_Timer(); // the page is in: the indicator stops and shows the title
    EXPECT_FALSE(browser.timTimer.Enabled());
    EXPECT_EQ(browser.Caption(), "Page A");

    browser.tbToolBar->click("Refresh");
    EXPECT_TRUE(browser.timTimer.Enabled());
    EXPECT_TRUE(browser.brwWebBrowser->Busy());
    // Set by hand so that Stop has a busy caption to replace; the title would otherwise prove
    // nothing if it had never changed.
    browser.setCaption("Working...");
    browser.tbToolBar->click("Stop");
    EXPECT_FALSE(browser.timTimer.Enabled());
    EXPECT_EQ(browser.Caption(), "Page A");
}

TEST(WindowUtilities, IsFormOpenMatchesTheCaptionExactly) {
    frmAbout box;
    EXPECT_FALSE(IsFormOpen("About Corvalin Kelvarin")); // not loaded yet
    // Load without Show is enough for the form to count as open.
    box.Load();
    EXPECT_TRUE(IsFormOpen("About Corvalin Kelvarin"));
    EXPECT_FALSE(IsFormOpen("about corvalin kelvarin"));
    EXPECT_FALSE(IsFormOpen("About"));
    box.Unload();
    EXPECT_FALSE(IsFormOpen("About Corvalin Kelvarin"));
}

TEST(WindowUtilities, ToolbarBackgroundIsTheToolbarClasssBrush) {
    QToolBar main;
    QToolBar other;
    SetToolbarBackground(main);
    // Delivers events still queued for the toolbars, as no event loop runs here, before their
    // colours are read.
    QCoreApplication::sendPostedEvents();
    const QColor grey(212, 208, 200);
    EXPECT_EQ(main.palette().color(QPalette::Window), grey);
    // Only main was passed in, yet the other toolbar, made before the call, must change too.
    EXPECT_EQ(other.palette().color(QPalette::Window), grey); // every window of the class

    QWidget host;
    QLabel label(&host);
    const QColor before = label.palette().color(QPalette::Window);
    SetWindowClassBrush(label, QBrush(Qt::red), 3); // other modes do nothing
    EXPECT_EQ(label.palette().color(QPalette::Window), before);
}
