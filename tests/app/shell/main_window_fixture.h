#pragma once
// The fixture of the shell's window tests that drive the main window as a person does: a fresh
// program with its main window shown, the first design's explorer and the Run button; and the
// same with the window active, its pages reached by clicks on the explorer's nodes.

#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmrunprogress.h"
#include "controls/nappelo/cvnappelo.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

#include <memory>
#include <string>
#include <vector>

namespace shelltest {

// The progress windows of a long command shown now.
inline std::vector<kelvarin::shell::frmRunProgress*> progressWindows() {
    std::vector<kelvarin::shell::frmRunProgress*> shown;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* progress = dynamic_cast<kelvarin::shell::frmRunProgress*>(window);
            progress && progress->isVisible())
            shown.push_back(progress);
    return shown;
}

// The program closed and started again, as a person starts it: its settings and database stay,
// nothing else of the program before; the new main window shown and active.
inline void restartProgram(std::unique_ptr<kelvarin::shell::frmMain>& main) {
    main.reset();
    kelvarin::shell::ReleaseAllCollections();
    kelvarin::shell::NewDocumentForm().reset();
    testsupport::freshProgram();
    main = std::make_unique<kelvarin::shell::frmMain>();
    main->Show();
    ASSERT_TRUE(testsupport::activateWindow(*main));
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        main = std::make_unique<kelvarin::shell::frmMain>();
        main->Show();
    }
    void TearDown() override {
        main.reset();
        kelvarin::shell::ReleaseAllCollections();
        kelvarin::shell::NewDocumentForm().reset();
    }

    platform::Explorer& explorer() {
        return *kelvarin::shell::DocumentForms().Item("AD 1")->PVExplorer1;
    }
    platform::ExplorerNode& node(const std::string& caption) {
        return *explorer().findNode(caption);
    }

    // The Run button as a person presses and releases it.
    void pressRun() {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main.get()));
        const QPoint at = main->cmdRun->mapTo(main->window(), QPoint(100, 3));
        QTest::mousePress(main->window()->windowHandle(), Qt::LeftButton, {}, at);
        QTest::mouseRelease(main->window()->windowHandle(), Qt::LeftButton, {}, at);
    }

    testsupport::FakeShell shell;
    std::unique_ptr<kelvarin::shell::frmMain> main;
};

// The main window made the active one, so that clicks and keys move the focus as they do for a
// person.
class ActiveMainWindowTest : public MainWindowTest {
protected:
    void SetUp() override {
        MainWindowTest::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    QTreeWidget& tree() { return *explorer().tree(); }
    // A click on the explorer's node: the page it shows.
    template <class Page>
    std::shared_ptr<Page> visit(const std::string& caption, kelvarin::shell::PageKind kind) {
        testsupport::clickNode(tree(), caption);
        QCoreApplication::processEvents(); // the pane lays the page out
        return std::dynamic_pointer_cast<Page>(kelvarin::shell::pageOf(kind, "AD 1"));
    }

    // Run, which tells the person nothing: the input is complete.
    void run() {
        shell.messages.clear();
        pressRun();
        ASSERT_TRUE(shell.messages.empty()) << shell.messages.front();
    }
};

} // namespace shelltest
