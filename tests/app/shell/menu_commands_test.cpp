// The main window's toolbar, View, Window, Help and Tools commands, with every window and message
// answered by the test responder; the web window as the Web button and the View menu open it, and
// the message when the desktop's browser does not start.

#include "anchordb/connection/databasefiles.h"
#include "anchordb/editor/editdatabase.h"
#include "app/data/program_state.h"
#include "app/shell/designs.h"
#include "app/shell/frmbrowser.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/shell/desktop.h"
#include "platform/shell/shell.h"
#include "qt_application.h"
#include "responder.h"
#include "testsupport.h"
#include "web_page.h"
#include "window_closing.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include <filesystem>
#include <fstream>

using namespace kelvarin::shell;
using kelvarin::programState;
namespace fs = std::filesystem;

namespace {

class MenuCommands : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        platform::Browser::externalOpener() = [](const std::string&) { return true; };
        main = std::make_unique<frmMain>();
        main->Show();
    }
    void TearDown() override {
        main.reset();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (dynamic_cast<frmBrowser*>(w))
                w->deleteLater();
        ReleaseAllCollections();
        NewDocumentForm().reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }

    static int browsersOpen() {
        int count = 0;
        for (QWidget* w : QApplication::allWidgets())
            if (dynamic_cast<frmBrowser*>(w) && w->isVisible())
                ++count;
        return count;
    }

    static void writeMachineSettings(const std::string& lines) {
        const auto folder = testsupport::testHome() / "etc-xdg" / platform::applicationTitle;
        fs::create_directories(folder);
        std::ofstream(folder / "machine.ini")
            << "[Software\\Corvalin\\Applications\\Kelvarin\\Setup]\n"
            << lines;
    }

    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(MenuCommands, ToolbarKeysRunTheirCommands) {
    std::vector<std::string> fileCommands;
    for (const char* key : {"New", "Open", "Save"})
        main->toolbarFileCommands[key] = [&fileCommands, key] { fileCommands.push_back(key); };
    testsupport::Responder person;
    person.acknowledgeMessages = true;

    for (const char* key : {"New", "Open", "Save", "", "new", "Separator"})
        main->tbrToolbar_ButtonClick(key);
    EXPECT_EQ(fileCommands, (std::vector<std::string>{"New", "Open", "Save"}));
    EXPECT_TRUE(person.asked().empty()); // keys that match nothing do nothing

    // Print is the spreadsheet report, which wants a run first.
    main->tbrToolbar_ButtonClick("Print");
    EXPECT_EQ(person.messages(),
              std::vector<std::string>{"Please run the project to generate a report."});

    // Current Design brings back the closed document window.
    document()->Unload();
    main->tbrToolbar_ButtonClick("Current Design");
    EXPECT_TRUE(document()->isLoaded());

    // Web hands the maker's page to the desktop's browser, which took it: nothing opens here.
    main->tbrToolbar_ButtonClick("Web");
    main->tbrToolbar_ButtonClick("Web");
    EXPECT_EQ(browsersOpen(), 0);

    // Help looks for the help set beside the program and says where it looked.
    person.clear();
    main->tbrToolbar_ButtonClick("Help");
    ASSERT_EQ(person.messages().size(), 1u);
    EXPECT_NE(person.messages()[0].find((platform::programFolder() / "Help").string()),
              std::string::npos);
}

// The Web button and View > Web Browser hand the maker's page to the desktop's browser. When it
// takes it nothing opens here, not even the browser engine; when there is none to take it one web
// window shows the address, and the next click brings that same window back.
TEST_F(MenuCommands, WebShowsNoWindowWhenTheDesktopTookTheAddressAndOneWhenItCouldNot) {
    const bool engineBefore = testsupport::browserEngineInMemory();
    std::vector<std::string> handed;
    bool desktopBrowser = true;
    platform::Browser::externalOpener() = [&](const std::string& address) {
        handed.push_back(address);
        return desktopBrowser;
    };
    main->tbrToolbar->click("Web");
    main->mnuViewWebBrowser->click();
    EXPECT_EQ(handed, std::vector<std::string>(2, defaultMakerWebPage));
    EXPECT_EQ(browsersOpen(), 0);
    if (!engineBefore) {
        EXPECT_FALSE(testsupport::browserEngineInMemory());
    }

    desktopBrowser = false;
    main->tbrToolbar->click("Web");
    ASSERT_EQ(browsersOpen(), 1);
    main->mnuViewWebBrowser->click();
    main->tbrToolbar->click("Web");
    EXPECT_EQ(browsersOpen(), 1);
    EXPECT_EQ(handed.size(), 5u);
    EXPECT_EQ(main->windowList(),
              (std::vector<std::string>{"Anchor Design 1", defaultMakerWebPage}));
}

// The desktop's browser is registered but does not start: its opener takes the address and ends
// with a failure ("false" stands for xdg-open, which then ends with status 3 or 4). The person is
// told so, once, with the address; no web window opens.
TEST_F(MenuCommands, WebSaysSoWhenTheDesktopsBrowserDoesNotStart) {
    platform::Browser::externalOpener() = platform::openInDesktopBrowser;
    platform::desktopOpener() = "false";
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    main->tbrToolbar->click("Web");
    const bool told = QTest::qWaitFor([&] { return !person.messages().empty(); }, 20000);
    QTest::qWait(50); // and no second message
    platform::desktopOpener() = "xdg-open";
    ASSERT_TRUE(told);
    EXPECT_EQ(person.messages(),
              std::vector<std::string>{"The desktop's web browser could not be started to show " +
                                       std::string(defaultMakerWebPage) + "."});
    EXPECT_EQ(browsersOpen(), 0);
}

// The web window is named after its address, in its title bar and in the Window menu as the
// person opens it; closing it leaves the document window maximised as it was.
TEST_F(MenuCommands, WebWindowIsNamedInTheWindowMenuAndLeavesTheDocumentMaximised) {
    platform::Browser::externalOpener() = [](const std::string&) { return false; };
    ASSERT_EQ(document()->WindowState(), platform::FormState::Maximized);
    main->mnuViewWebBrowser->click();
    frmBrowser* browser = nullptr;
    for (QWidget* w : QApplication::allWidgets())
        if (auto* b = dynamic_cast<frmBrowser*>(w); b && b->isVisible())
            browser = b;
    ASSERT_NE(browser, nullptr);
    QTest::qWait(50); // the busy indicator has ticked
    EXPECT_EQ(browser->Caption(), defaultMakerWebPage);
    EXPECT_EQ(browser->frame()->windowTitle().toStdString(), defaultMakerWebPage);

    // The Window menu, opened from the menu bar.
    QMenu* windowMenu = main->mnuWindow->menu();
    QTest::mouseClick(main->menuBar(), Qt::LeftButton, {},
                      main->menuBar()->actionGeometry(windowMenu->menuAction()).center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return windowMenu->isVisible(); }, 2000));
    std::vector<std::string> listed;
    for (QAction* a : windowMenu->actions())
        if (a->property("windowList").toBool() && !a->isSeparator())
            listed.push_back(a->text().toStdString());
    windowMenu->close();
    EXPECT_EQ(listed, (std::vector<std::string>{"&1 Anchor Design 1",
                                                std::string("&2 ") + defaultMakerWebPage}));

    testsupport::clickCloseButton(*browser);
    QApplication::processEvents();
    EXPECT_EQ(browsersOpen(), 0);
    EXPECT_EQ(main->ActiveForm(), document().get());
    EXPECT_EQ(document()->WindowState(), platform::FormState::Maximized);
    EXPECT_EQ(document()->frame()->geometry(), main->mdiArea()->viewport()->rect());
}

TEST_F(MenuCommands, ViewTogglesTheToolbarAndStatusBar) {
    for (int round = 0; round < 2; ++round) {
        main->mnuViewToolbar->click();
        main->mnuViewStatusBar->click();
        const bool shown = round == 1;
        EXPECT_EQ(main->mnuViewToolbar->Checked(), shown);
        EXPECT_EQ(main->tbrToolbar->isVisible(), shown);
        EXPECT_EQ(main->mnuViewStatusBar->Checked(), shown);
        EXPECT_EQ(main->sbStatusBar->isVisible(), shown);
    }
}

TEST_F(MenuCommands, WindowCommandsArrangeTheDocumentWindows) {
    auto* sub = static_cast<QMdiSubWindow*>(document()->frame());
    const QRect area = main->mdiArea()->viewport()->rect();

    main->mnuWindowTileHorizontal->click();
    EXPECT_EQ(sub->geometry().size(), area.size()); // one window fills the area
    main->mnuWindowCascade->click();
    EXPECT_EQ(sub->geometry().topLeft(), QPoint(0, 0));
    EXPECT_LT(sub->geometry().width(), area.width());
    main->mnuWindowTileVertical->click();
    EXPECT_EQ(sub->geometry().size(), area.size());

    sub->showMinimized();
    main->mnuWindowArrangeIcons->click();
    EXPECT_TRUE(sub->isMinimized());
    EXPECT_EQ(sub->geometry().bottom(), area.bottom()); // lined up along the bottom
    main->mnuWindowNewWindow->click();                  // does nothing
    EXPECT_TRUE(sub->isMinimized());
}

TEST_F(MenuCommands, HelpFolderFollowsTheInstallation) {
    testsupport::Responder person;
    person.acknowledgeMessages = true;

    // A client whose server names are missing is told so, and asked again next time.
    programState().InstallType = "cvClient";
    writeMachineSettings("Install Type=cvClient\n");
    main->mnuHelpContents->click();
    writeMachineSettings("Install Type=cvClient\nServer Machine=" +
                         (testsupport::testHome() / "server").string() + "\n");
    main->mnuHelpSearchForHelpOn->click();
    EXPECT_EQ(person.messages(),
              (std::vector<std::string>{
                  "Unable to display Help Contents because server machine name is not available.",
                  "Unable to display Help Contents because share name is not available."}));

    // Once both are there the help comes from the share's Help folder.
    const fs::path help = testsupport::testHome() / "server" / "corvalin" / "Help";
    fs::create_directories(help);
    std::ofstream(help / "index.html") << "<html><title>Kelvarin Help</title></html>";
    writeMachineSettings("Install Type=cvClient\nServer Machine=" +
                         (testsupport::testHome() / "server").string() + "\nSharename=corvalin\n");
    person.clear();
    main->mnuHelpContents->click();
    EXPECT_TRUE(person.messages().empty());
    EXPECT_EQ(main->HelpFile, help.string() + "/");

    // Any other kind names no folder.
    programState().InstallType = "cvOther";
    main->mnuHelpContents->click();
    EXPECT_EQ(main->HelpFile, "");
    ASSERT_EQ(person.messages().size(), 1u);
}

TEST_F(MenuCommands, ToolsOpenEachDialogModally) {
    testsupport::Responder person;
    std::vector<std::string> shown;
    auto note = [&](QWidget& window) { shown.push_back(window.windowTitle().toStdString()); };
    person.answerModal(note).answerModal(note).answerModal(note);
    main->mnuOptions->arrayItem(0).click();
    main->mnuOptions->arrayItem(1).click();
    main->mnuOptions->arrayItem(3).click();
    EXPECT_EQ(shown,
              (std::vector<std::string>{"Reinforcement Tables", "Edit Anchors", "Design Options"}));
    // Without stored values the editor opens the user's copy of the factory database.
    const std::string folder = durnixa::defaultDatabaseFolder().string() + "/";
    EXPECT_EQ(programState().AnchorDatabaseFolder, folder);
    EXPECT_EQ(main->EditDB->DataFileName(), folder + "Anchors.mdb");
}

TEST_F(MenuCommands, EditAnchorDatabaseKeepsAStoredFolderAndTellsAFileItCannotOpen) {
    testsupport::Responder person;
    person.acknowledgeMessages = true;
    programState().AnchorDatabaseFolder = (testsupport::testHome() / "nowhere").string() + "/";
    programState().AnchorDatabaseFileName = "Missing.mdb";

    main->mnuOptions->arrayItem(1).click();
    EXPECT_EQ(main->EditDB->DataFileName(),
              (testsupport::testHome() / "nowhere" / "Missing.mdb").string());
    EXPECT_EQ(person.messages().size(), 1u); // the editor's reason, shown once
}
