// The main window: its load step (caption, document "Anchor Design 1" with key "AD 1", menus
// from the string table, toolbar, design code on the status bar), its picture, the splash that
// starts it, and the shut-down with the save prompt answered Yes, No and Cancel.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmsplash.h"
#include "app/shell/program.h"
#include "controls/nappelo/cvnappelo.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "qt_application.h"
#include "settings_reader.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>

#include <filesystem>
#include <fstream>

using namespace kelvarin::shell;
using kelvarin::programState;
using platform::MsgResult;
namespace fs = std::filesystem;

namespace {

const char* savePrompt =
    "You have made changes that have not been saved. Do you wish to save this project?";

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        main = std::make_unique<frmMain>();
        main->ErrorReported.connect(
            [this](const kelvarin::ErrorReport& r) { shell.reports.push_back(r); });
        main->Show();
    }
    void TearDown() override {
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
    }

    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }

    std::vector<std::string> shownMenuTitles() const {
        std::vector<std::string> titles;
        for (QAction* a : main->menuBar()->actions())
            if (a->isVisible())
                titles.push_back(a->text().toStdString());
        return titles;
    }

    std::string setting(const std::string& key) const {
        return testsupport::setting("Settings", key);
    }

    // Unloads the main window as File > Exit does: true when it unloaded.
    bool exitProgram() {
        main->mnuFileExit->click();
        return !main->isLoaded();
    }

    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
};

} // namespace

TEST_F(MainWindow, LoadStepLeavesDesignOneShownInAWorkingProgram) {
    EXPECT_EQ(main->Caption(), "Kelvarin");
    EXPECT_EQ(main->WindowState(), platform::FormState::Maximized);
    EXPECT_FLOAT_EQ(programState().ProgramVersion, 4.31f);
    EXPECT_EQ(programState().CurrentProjectPath, "");

    ASSERT_EQ(DocumentForms().Count(), 1);
    EXPECT_EQ(DocumentForms().KeyAt(1), "AD 1");
    auto doc = document();
    EXPECT_TRUE(doc->isLoaded());
    EXPECT_EQ(doc->Caption(), "Anchor Design 1");
    EXPECT_EQ(doc->iFormID, 1);
    EXPECT_EQ(doc->sKey, "AD 1");
    EXPECT_EQ(doc->WindowState(), platform::FormState::Maximized);
    EXPECT_EQ(main->ActiveForm(), doc.get());
    EXPECT_EQ(main->windowList(), (std::vector<std::string>{"Anchor Design 1"}));

    EXPECT_EQ(programState().DesignCount, 1);
    EXPECT_EQ(programState().CurrentDesignIndex, 1);
    EXPECT_EQ(programState().CurrentDesignKey, "AD 1");
    EXPECT_EQ(kelvarin::projectData().Designs.Count, 1);
    EXPECT_EQ(kelvarin::projectData().Designs.Items.size(), 2u);

    // The hidden design tree: the root and design 1, marked current.
    EXPECT_FALSE(main->SSTree1->isVisible());
    EXPECT_EQ(main->treeNodes(), (std::vector<std::string>{"AD", "AD 1"}));
    EXPECT_EQ(main->designTree().text("AD"), "Anchor Design");
    EXPECT_EQ(main->designTree().text("AD 1"), "Anchor Design 1");
    EXPECT_EQ(main->nodeLook("AD 1").imageKey, "LightOn");
    EXPECT_TRUE(main->nodeLook("AD 1").bold);

    // A fresh profile: the 2008 code on the status bar.
    EXPECT_EQ(main->sbStatusBar->PanelText(1), "Design Code: ACI 318 - 2008");
    EXPECT_EQ(main->sbStatusBar->panelCount(), 2);

    // Nothing was asked of the person; the only reports are the designed failures of the string
    // table (separators, the missing font entries), composed by the common reporter and dropped.
    EXPECT_TRUE(shell.prompts.asked().empty());
    EXPECT_FALSE(shell.reports.empty());
    EXPECT_TRUE(shell.reportsOnlyFrom("LoadResStrings", "modGeneral"));
    EXPECT_NE(main->errorReporter.lastReport().find("Procedure: LoadResStrings"),
              std::string::npos);
}

// Opened maximised, the main window fills the screen's available area also where no window manager
// maximises it (a kiosk, a remote X session show a window at its own geometry): that geometry is
// the area, not the window's designed 1050 x 482.
TEST_F(MainWindow, OpensFillingTheScreenWhereNoWindowManagerMaximisesIt) {
    ASSERT_EQ(main->WindowState(), platform::FormState::Maximized);
    EXPECT_EQ(main->normalGeometry(), main->screen()->availableGeometry());
}

TEST_F(MainWindow, MenusShowTheStringTableTexts) {
    EXPECT_EQ(shownMenuTitles(), (std::vector<std::string>{"&File", "&View", "&Reports", "&Tools",
                                                           "E&xamples", "&Window", "&Help"}));
    auto shownItems = [](const platform::Menu& menu) {
        std::vector<std::string> texts;
        for (QAction* a : menu.menu()->actions())
            if (a->isVisible())
                // A separator is a line alone: a text on it would show as a stray item.
                texts.push_back(a->isSeparator() ? (a->text().isEmpty() ? "-" : "- with text")
                                                 : a->text().toStdString());
        return texts;
    };
    EXPECT_EQ(shownItems(*main->mnuFile),
              (std::vector<std::string>{"&New", "&Open...", "&Close", "-", "&Save", "Save &As...",
                                        "-", "-", "E&xit"}));
    EXPECT_EQ(main->mnuFileNew->action()->shortcut().toString().toStdString(), "Ctrl+N");
    EXPECT_EQ(shownItems(*main->mnuView),
              (std::vector<std::string>{"&Toolbar", "Status &Bar", "-", "Current Design", "-",
                                        "&Web Browser"}));
    EXPECT_TRUE(main->mnuViewToolbar->Checked());
    EXPECT_EQ(shownItems(*main->mnuReports),
              (std::vector<std::string>{"E&xcel Report", "&HTML Report", "-", "&Custom Report",
                                        "&Summary Report"}));
    EXPECT_EQ(shownItems(*main->mnuOptions),
              (std::vector<std::string>{"Edit &Reinforcement Tables", "Edit &Anchor Database", "-",
                                        "&Options..."}));
    EXPECT_EQ(
        shownItems(*main->mnuExamples),
        (std::vector<std::string>{"Single Headed Bolt In Tension", "Four Headed Studs In Tension",
                                  "L-Bolts In Tension and Shear"}));
    EXPECT_EQ(shownItems(*main->mnuWindow),
              (std::vector<std::string>{"&New Window", "-", "&Cascade", "Tile &Horizontal",
                                        "Tile &Vertical", "&Arrange Icons", "-"}));
    EXPECT_EQ(shownItems(*main->mnuHelp),
              (std::vector<std::string>{"&Contents", "&Search For Help On...", "-", "&About "}));
    // The hidden menus have their texts too: the Design menu and the grid pop-ups.
    EXPECT_EQ(main->mnuProject->Caption(), "Design");
    EXPECT_EQ(main->mnuAdd->Caption(), "Add");
    EXPECT_EQ(main->mnuUltLoadCombs->Caption(), "Ult Load Comb Buttons");
    EXPECT_EQ(shownItems(*main->mnuLoadButtons),
              (std::vector<std::string>{"Add Load Case", "Modify Load Case", "Delete Load Case",
                                        "-", "Cut Loads", "Copy Loads", "Paste Loads"}));

    // The eleven buttons, then the Run button, which has no key.
    EXPECT_EQ(main->tbrToolbar->keys(),
              (std::vector<std::string>{"New", "Open", "Save", "", "Print", "", "Current Design",
                                        "", "Help", "Web", "", ""}));
    EXPECT_EQ(main->cmdRun->Caption(), "&Run");
    EXPECT_TRUE(main->cmdRun->FontBold());
    EXPECT_EQ(main->tbrToolbar->tooltip("Current Design"), "Show Current Design");
}

TEST_F(MainWindow, PictureOfTheMainWindowWithDesignOne) {
    main->setWindowState(platform::FormState::Normal);
    main->resize(1100, 700);
    document()->setWindowState(platform::FormState::Maximized);
    QImage picture = main->grab().toImage();
    fs::path file = testsupport::testOutputDir() / "frmMain.png";
    ASSERT_TRUE(picture.save(QString::fromStdString(file.string())));
    EXPECT_GT(fs::file_size(file), 0u);
}

TEST_F(MainWindow, ExitWithoutChangesAsksNothingAndWritesNoPlaceWhenMaximised) {
    EXPECT_TRUE(exitProgram());
    EXPECT_TRUE(shell.prompts.asked().empty());
    EXPECT_EQ(DocumentForms().Count(), 0); // released; the next use makes it anew, empty
    EXPECT_EQ(setting("MainLeft"), testsupport::notWritten);
}

TEST_F(MainWindow, ExitInTheNormalStateWritesThePlaceOfTheWindow) {
    main->setWindowState(platform::FormState::Normal);
    main->Move(600, 450, 12000, 8000);
    const int left = main->Left(), top = main->Top(), width = main->Width(),
              height = main->Height();
    EXPECT_TRUE(exitProgram());
    EXPECT_EQ(setting("MainLeft"), std::to_string(left));
    EXPECT_EQ(setting("MainTop"), std::to_string(top));
    EXPECT_EQ(setting("MainWidth"), std::to_string(width));
    EXPECT_EQ(setting("MainHeight"), std::to_string(height));
}

TEST_F(MainWindow, ExitWithChangesAnsweredCancelKeepsTheProgramAndTheProject) {
    programState().ProjectChanged = -1;
    shell.prompts.answer(MsgResult::Cancel);
    EXPECT_FALSE(exitProgram());
    ASSERT_EQ(shell.prompts.asked().size(), 1u);
    EXPECT_EQ(shell.prompts.last().text, savePrompt);
    EXPECT_EQ(shell.prompts.last().title, "Corvalin Kelvarin");
    EXPECT_EQ(shell.prompts.last().buttons, platform::MsgButtons::YesNoCancel);
    EXPECT_TRUE(main->isLoaded());
    EXPECT_EQ(programState().ProjectChanged, -1);
    EXPECT_EQ(DocumentForms().Count(), 1);
    EXPECT_TRUE(document()->isLoaded()); // shown again
    EXPECT_EQ(document()->Caption(), "Anchor Design 1");
}

TEST_F(MainWindow, ExitWithChangesAnsweredNoSavesNothingAndEnds) {
    programState().ProjectChanged = -1;
    shell.prompts.answer(MsgResult::No);
    EXPECT_TRUE(exitProgram());
    EXPECT_EQ(programState().ProjectChanged, 0);
    EXPECT_EQ(shell.prompts.asked().size(), 1u);
}

TEST_F(MainWindow, ExitWithChangesAnsweredYesSavesToTheOpenFile) {
    fs::path file = testsupport::testHome() / "bolts.kvn";
    programState().CurrentProjectPath = file.string();
    programState().ProjectChanged = -1;
    shell.prompts.answer(MsgResult::Yes);
    EXPECT_TRUE(exitProgram());
    EXPECT_TRUE(fs::exists(file));
    EXPECT_GT(fs::file_size(file), 0u);
    // The save names the file in the caption through the shell port.
    EXPECT_EQ(main->Caption(), "Kelvarin     " + platform::toUpper(file.string()));
}

TEST_F(MainWindow, ExitWithChangesAnsweredYesAsksANameForANewProject) {
    fs::path chosen = testsupport::testHome() / "pedestal";
    programState().ProjectChanged = -1;
    shell.prompts.answer(MsgResult::Yes).answerFile(chosen.string());
    EXPECT_TRUE(exitProgram());
    ASSERT_EQ(shell.prompts.asked().size(), 2u);
    EXPECT_EQ(shell.prompts.last().kind, platform::DialogKind::SaveFile);
    EXPECT_EQ(shell.prompts.last().file.title, "Save");
    EXPECT_TRUE(fs::exists(chosen.string() + ".kvN")); // a name without "." gets ".kvN"
}

TEST_F(MainWindow, ExitAfterASaveThatIsCancelledOrFailsKeepsTheProgramRunning) {
    // The Save dialog cancelled: nothing is written and the changes stay.
    programState().ProjectChanged = -1;
    shell.prompts.answer(MsgResult::Yes).cancelFile();
    EXPECT_FALSE(exitProgram());
    EXPECT_TRUE(main->isLoaded());
    EXPECT_EQ(programState().ProjectChanged, -1);
    EXPECT_TRUE(document()->isLoaded());

    // A save that fails (its folder is gone): told, and the program keeps running.
    fs::path lost = testsupport::testHome() / "no such folder" / "bolts.kvn";
    programState().CurrentProjectPath = lost.string();
    shell.prompts.clear();
    shell.messages.clear();
    shell.prompts.answer(MsgResult::Yes);
    EXPECT_FALSE(exitProgram());
    EXPECT_TRUE(main->isLoaded());
    EXPECT_EQ(programState().ProjectChanged, -1);
    EXPECT_EQ(programState().CurrentProjectPath, lost.string());
    EXPECT_EQ(shell.messages.size(), 2u); // the prompt and the save's own message
    EXPECT_FALSE(fs::exists(lost));

    // Then No ends it.
    shell.prompts.answer(MsgResult::No);
    EXPECT_TRUE(exitProgram());
}

TEST(Splash, ShowsTheVersionThenLoadsTheMainWindow) {
    testsupport::freshProgram();
    testsupport::FakeShell shell;
    {
        frmSplash splash;
        splash.Load();
        EXPECT_TRUE(splash.isVisible());
        EXPECT_EQ(splash.lblVersion->Caption(), "Version 4.3.1");
        EXPECT_EQ(splash.lblVersion->ForeColor(), 0x800000u);
        EXPECT_EQ(splash.lblVersion->font().pointSize(), 16);
        EXPECT_TRUE(splash.lblVersion->font().bold());
        EXPECT_EQ(splash.Timer1.Interval(), 2000);
        EXPECT_TRUE(splash.Timer1.Enabled());
        splash.grab().save(
            QString::fromStdString((testsupport::testOutputDir() / "frmSplash.png").string()));

        splash.Timer1_Timer();
        EXPECT_FALSE(splash.isLoaded());
        ASSERT_NE(splash.mainWindow(), nullptr);
        EXPECT_TRUE(splash.mainWindow()->isLoaded());
        EXPECT_EQ(splash.mainWindow()->Caption(), "Kelvarin");
        auto main = splash.takeMainWindow();
    }
    ReleaseAllCollections();
    NewDocumentForm().reset();
}

TEST(Program, DamagedSettingsFileIsToldInAMessageBox) {
    ProgramServices services;
    testsupport::FakeShell shell; // answers in place of the Qt dialogs
    fs::path file = platform::settingsFilePath(platform::applicationTitle);
    fs::create_directories(file.parent_path());
    std::ofstream(file) << "[Settings]\nthis line is no setting\n";
    EXPECT_EQ(platform::GetSetting(platform::applicationTitle, "Settings", "MainLeft", "none"),
              "none");
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("damaged"), std::string::npos) << shell.messages[0];
}

// The program was killed while it saved its settings, and once while it saved a workbook: the next
// start removes the whole copy of the settings that the save left beside the file, and the
// workbook's temporary, and the settings stay as they were saved.
TEST(Program, AStartRemovesWhatInterruptedSavesLeft) {
    platform::SaveSetting(platform::applicationTitle, "GeneralOptions", "Code", "kept");
    const fs::path file = platform::settingsFilePath(platform::applicationTitle);
    const fs::path left = file.string() + ".k3Q9xZ";
    std::ofstream(left) << "[GeneralOptions]\nCode=kept\nOther=being saved\n";
    fs::create_directories(platform::workbookFolder());
    const fs::path workbook =
        platform::workbookFolder() / ".Kelvarin Report 2024-05-02 10.00.00.xlsx.part";
    std::ofstream(workbook) << "PK cut off";
    {
        ProgramServices services;
        testsupport::FakeShell shell;
        EXPECT_FALSE(fs::exists(left));
        EXPECT_FALSE(fs::exists(workbook));
        EXPECT_TRUE(shell.messages.empty());
    }
    EXPECT_EQ(platform::GetSetting(platform::applicationTitle, "GeneralOptions", "Code"), "kept");
    EXPECT_EQ(platform::GetSetting(platform::applicationTitle, "GeneralOptions", "Other", "none"),
              "none");
}
