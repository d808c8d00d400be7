// The File and Examples menus: New, Open, Close (its Cancel keeping the document as it was), Save,
// Save As and a recent file with their captions and prompts, the read-only question, a failed open
// leaving the reset project, the write-back of the shown page before a save, an open while another
// program holds the settings lock, and where the examples are looked for.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/data/windows/frmprojinfo.h"
#include "app/shell/designs.h"
#include "app/shell/file_commands.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/node_marks.h"
#include "fake_shell.h"
#include "foreign_folder_lock.h"
#include "fresh_program.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "qt_application.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTreeWidget>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>

using namespace kelvarin::shell;
using kelvarin::programState;
using kelvarin::projectData;
using platform::MsgResult;
namespace fs = std::filesystem;

namespace {

const char* newProjectPrompt =
    "You have not saved this new project. Do you wish to save this project?";

class FileCommands : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        main = std::make_unique<frmMain>();
        main->ErrorReported.connect(
            [this](const kelvarin::ErrorReport& r) { shell.reports.push_back(r); });
        main->Show();
        shell.reports.clear(); // the string table's designed reports at load
    }
    void TearDown() override {
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        main.reset();
        ReleaseAllCollections();
        NewDocumentForm().reset();
    }

    std::shared_ptr<frmDocument> document() { return DocumentForms().Item("AD 1"); }
    platform::Explorer& explorer() { return *document()->PVExplorer1; }
    platform::ExplorerNode& node(const std::string& caption) {
        return *explorer().findNode(caption);
    }
    std::string selected() {
        auto* n = explorer().SelectedNode();
        return n ? n->Caption() : "";
    }
    float& height() { return projectData().AnchorData.Concrete.Height; }
    fs::path file(const std::string& name) const { return testsupport::testHome() / name; }
    std::string pathOf(const std::string& name) const { return file(name).string(); }
    std::string openCaption(const std::string& name) const {
        return "Kelvarin     " + platform::toUpper(pathOf(name));
    }

    // A member the member page accepts as applied: a 24 in square footing of 4000 psi concrete
    // without reinforcement input.
    static void completeMember() {
        auto& project = projectData();
        auto& concrete = project.AnchorData.Concrete;
        auto& settings = project.Designs.Items.at(1).Settings;
        project.MemberData.MemberType = "Footing";
        project.MemberData.ReinfParametersSet = -1;
        project.MemberData.EnableReinfParameters = 0;
        concrete.MemberShape = 0;
        concrete.Width = concrete.Length = 24;
        concrete.CompressiveStrength = settings.ConcreteStrength = 4000;
        concrete.UnitWeight = settings.ConcreteUnitWeight = 145;
        project.AnchorData.Reinforcement.ClearCover = settings.ClearCover = 3;
        project.AnchorData.Reinforcement.YieldStrength = settings.RebarYieldStrength = 60000;
    }

    // Saves the project as it is now under the name, then marks it unchanged and unnamed.
    void saveProject(const std::string& name, float memberHeight) {
        completeMember();
        height() = memberHeight;
        ASSERT_EQ(kelvarin::SaveFile(pathOf(name), 0), 0);
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        programState().ProjectChanged = 0;
    }
    // Types a project name on the "Project Information" page, left shown.
    void typeProjectName(const std::string& name) {
        node("Project Information").setSelected(true);
        auto page =
            std::static_pointer_cast<kelvarin::frmProjinfo>(pageOf(PageKind::Projinfo, "AD 1"));
        page->txtProjname->setText(name);
        programState().ProjectChanged = -1;
    }
    // The project name stored in the file (the program's own lock on it released first).
    std::string projectNameIn(const std::string& name) {
        const auto kept = projectData();
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        EXPECT_EQ(kelvarin::OpenFile(pathOf(name)), 0);
        std::string read = projectData().Designs.Items.at(1).Info.ProjectName;
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        projectData() = kept;
        return read;
    }

    testsupport::FakeShell shell;
    std::unique_ptr<frmMain> main;
};

} // namespace

// Cancel at File > New's question keeps the project, its window shown (once it stayed closed,
// the workspace grey under the project's title).
TEST_F(FileCommands, NewResetsTheProjectAndCancelKeepsItShown) {
    height() = 30;
    programState().ProjectChanged = -1;
    shell.prompts.answer(MsgResult::Cancel);
    main->mnuFileNew->click();
    EXPECT_EQ(shell.prompts.last().text, newProjectPrompt);
    EXPECT_EQ(height(), 30);
    EXPECT_TRUE(document()->isLoaded());
    EXPECT_EQ(programState().ProjectChanged, -1);

    // The toolbar's New is the same command.
    shell.prompts.answer(MsgResult::No);
    main->tbrToolbar_ButtonClick("New");
    EXPECT_EQ(height(), 0);
    EXPECT_TRUE(document()->isLoaded());
    EXPECT_EQ(explorer().nodeCount(), explorerNodeCount);
    EXPECT_EQ(main->Caption(), "Kelvarin     ");
    EXPECT_EQ(programState().CurrentProjectPath, "");
    EXPECT_EQ(shell.prompts.asked().size(), 2u);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(FileCommands, SaveAsNamesTheProjectAndSaveWritesItAgain) {
    // Save of a new project: the Save dialog, here cancelled, and nothing is written.
    shell.prompts.cancelFile();
    main->mnuFileSave->click();
    ASSERT_EQ(shell.prompts.asked().size(), 1u);
    EXPECT_EQ(shell.prompts.last().file.title, "Save");
    EXPECT_EQ(programState().CurrentProjectPath, "");
    shell.prompts.clear();

    height() = 36;
    shell.prompts.answerFile(pathOf("pedestal"));
    main->mnuFileSaveAs->click();
    ASSERT_EQ(shell.prompts.asked().size(), 1u);
    const auto& dialog = shell.prompts.last();
    EXPECT_EQ(dialog.kind, platform::DialogKind::SaveFile);
    EXPECT_EQ(dialog.file.title, "Save As");
    EXPECT_EQ(dialog.file.filter, "Kelvarin Files (*.kvn)|*.kvn;*.kvN|All Files (*.*)|*.*");
    EXPECT_TRUE(fs::exists(file("pedestal.kvN"))); // no "." in the name: ".kvN" appended
    EXPECT_EQ(programState().CurrentProjectPath, pathOf("pedestal.kvN"));
    EXPECT_EQ(main->Caption(), openCaption("pedestal.kvN"));
    EXPECT_EQ(main->mnuFileMRU[0]->Caption(), pathOf("pedestal.kvN"));
    EXPECT_TRUE(main->mnuFileMRU[0]->Visible());

    // A dot anywhere, a folder's included, keeps the name as chosen.
    fs::create_directories(file("jobs.2024"));
    shell.prompts.answerFile(pathOf("jobs.2024/pier"));
    main->mnuFileSaveAs->click();
    EXPECT_TRUE(fs::exists(file("jobs.2024/pier")));

    // Save writes the named project without a dialog.
    height() = 42;
    shell.prompts.clear();
    main->mnuFileSave->click();
    EXPECT_TRUE(shell.prompts.asked().empty());
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    kelvarin::OpenFile(pathOf("jobs.2024/pier"));
    EXPECT_EQ(height(), 42);
}

TEST_F(FileCommands, SaveOverAReadOnlyFileAsksFirst) {
    saveProject("locked.kvN", 24);
    fs::permissions(file("locked.kvN"), fs::perms::all, fs::perm_options::remove);
    fs::permissions(file("locked.kvN"), fs::perms::owner_read | fs::perms::group_read,
                    fs::perm_options::add);
    programState().CurrentProjectPath = pathOf("locked.kvN");
    height() = 48;

    for (MsgResult declined : {MsgResult::No, MsgResult::Cancel}) {
        shell.prompts.answer(declined);
        std::string path = pathOf("locked.kvN");
        EXPECT_EQ(FileSaveProc(path, "Save"), -1);
        EXPECT_EQ(shell.prompts.last().text, "This file is marked Read Only.  Do you want to turn "
                                             "off the Read Only attribute and continue saving?");
        EXPECT_EQ(shell.prompts.last().buttons, platform::MsgButtons::YesNoCancel);
    }
    EXPECT_TRUE(kelvarin::FileCheckForReadOnlyEx(pathOf("locked.kvN")));

    // Save As to the name without its extension asks about the file it would write, and No
    // writes nothing.
    shell.prompts.answerFile(pathOf("locked")).answer(MsgResult::No);
    std::string unnamed;
    EXPECT_EQ(FileSaveProc(unnamed, "Save As"), -1);
    EXPECT_EQ(shell.prompts.last().kind, platform::DialogKind::Message);
    EXPECT_EQ(unnamed, "");
    EXPECT_TRUE(kelvarin::FileCheckForReadOnlyEx(pathOf("locked.kvN")));

    // The caption of an open read-only file says so.
    programState().CurrentProjectPath.clear();
    EXPECT_EQ(PerformFileAndNodeOperations(pathOf("locked.kvN")), 0);
    EXPECT_EQ(main->Caption(), openCaption("locked.kvN") + " (Read Only)");
    EXPECT_EQ(height(), 24);

    // A change made away from the member page, which the save would otherwise write back.
    node("Project Information").setSelected(true);
    height() = 48;
    shell.prompts.answer(MsgResult::Yes);
    main->mnuFileSave->click();
    EXPECT_FALSE(kelvarin::FileCheckForReadOnlyEx(pathOf("locked.kvN")));
    const auto perms = fs::status(file("locked.kvN")).permissions();
    EXPECT_NE(perms & fs::perms::group_read, fs::perms::none); // the rest of the mode stays
    EXPECT_EQ(main->Caption(), openCaption("locked.kvN"));
    height() = 0;
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    kelvarin::OpenFile(pathOf("locked.kvN"));
    EXPECT_EQ(height(), 48);
}

TEST_F(FileCommands, OpenReadsTheFileAndMarksTheExplorer) {
    saveProject("pier.kvN", 40);
    height() = 10;
    shell.prompts.answerFile(pathOf("pier.kvN"));
    main->mnuFileOpen->click();
    ASSERT_EQ(shell.prompts.asked().size(), 1u); // unchanged: no save prompt
    EXPECT_EQ(shell.prompts.last().file.title, "Open");
    EXPECT_EQ(shell.prompts.last().file.filter, projectFileFilter);
    EXPECT_EQ(height(), 40);
    EXPECT_EQ(programState().CurrentProjectPath, pathOf("pier.kvN"));
    EXPECT_EQ(main->Caption(), openCaption("pier.kvN"));
    EXPECT_EQ(main->mnuFileMRU[0]->Caption(), pathOf("pier.kvN"));
    EXPECT_EQ(selected(), "Member Geometry");
    for (const char* page : {"Project Information", "Member Geometry", "Loads", "Load Cases",
                             "Factored Load Combinations"})
        EXPECT_EQ(node(page).Image(), picturePageChanged) << page;
    for (const char* result : {"Results", "Anchor Tension Capacity", "Failure Mode"})
        EXPECT_EQ(node(result).Image(), pictureResultsOutOfDate) << result;
    EXPECT_EQ(node("Anchor Design").Image(), pictureResultsOutOfDate);
    EXPECT_EQ(node("Input Data").Image(), pictureNone);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(FileCommands, OpenOfAnUnknownEditionNamesTheEditionTaken) {
    // A file whose edition index (7) is none of the two offered opens under ACI 318 - 2008, the
    // edition of a new project without a "Code" setting: the person is told, and the status bar
    // names it as for any project.
    projectData().AnchorData.DesignCodeIndex = 7;
    saveProject("later.kvn", 40);
    projectData().AnchorData.DesignCodeIndex = 1;
    shell.prompts.answerFile(pathOf("later.kvn")).answer(MsgResult::OK);
    main->mnuFileOpen->click();
    ASSERT_EQ(shell.prompts.asked().size(), 2u);
    EXPECT_NE(shell.prompts.last().text.find(pathOf("later.kvn")), std::string::npos);
    EXPECT_NE(shell.prompts.last().text.find("opened under ACI 318 - 2008"), std::string::npos);
    EXPECT_EQ(projectData().AnchorData.DesignCodeIndex, 0);
    EXPECT_EQ(height(), 40);
    EXPECT_EQ(main->sbStatusBar->PanelText(1), "Design Code: ACI 318 - 2008");
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(FileCommands, CancelledOrFailedOpenLeavesTheResetProjectWithoutAFile) {
    height() = 30;
    shell.prompts.cancelFile();
    main->mnuFileOpen->click();
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(programState().CurrentProjectPath, "");
    EXPECT_EQ(main->Caption(), "Kelvarin"); // no trailing spaces

    std::ofstream(file("notes.kvN")) << "not a project file at all, just some notes\n";
    height() = 30;
    shell.prompts.answerFile(pathOf("notes.kvN"));
    main->mnuFileOpen->click();
    EXPECT_EQ(shell.messages,
              (std::vector<std::string>{"The file being opened is not a valid Kelvarin file!"}));
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(programState().CurrentProjectPath, "");
    EXPECT_EQ(main->Caption(), "Kelvarin");
    EXPECT_EQ(selected(), "Member Geometry");
    EXPECT_FALSE(main->mnuFileMRU[0]->Visible());
}

TEST_F(FileCommands, CloseCancelledKeepsTheDocumentAsItWas) {
    typeProjectName("Pump station");
    height() = 30;
    shell.prompts.answer(MsgResult::Cancel);
    main->mnuFileClose->click();
    QApplication::processEvents();
    EXPECT_EQ(shell.prompts.last().text, newProjectPrompt);
    EXPECT_TRUE(document()->isLoaded());
    EXPECT_EQ(projectData().Designs.Items.at(1).Info.ProjectName, "Pump station"); // written back
    EXPECT_EQ(height(), 30);
    // The page shown before shows again beside the tree, with what was typed; a click on another
    // node shows its page, and back.
    auto seen = [&](PageKind kind) {
        auto page = pageOf(kind, "AD 1");
        return page && page->isLoaded() && page->isVisible() && !page->visibleRegion().isEmpty() &&
               explorer().tree()->width() < document()->width() / 2;
    };
    auto projectInfo =
        std::static_pointer_cast<kelvarin::frmProjinfo>(pageOf(PageKind::Projinfo, "AD 1"));
    EXPECT_TRUE(seen(PageKind::Projinfo));
    EXPECT_EQ(projectInfo->txtProjname->text().toStdString(), "Pump station");
    for (auto [caption, kind] : {std::pair{"Load Cases", PageKind::AppLoads},
                                 {"Project Information", PageKind::Projinfo}}) {
        testsupport::clickNode(*explorer().tree(), caption);
        QApplication::processEvents();
        EXPECT_TRUE(seen(kind)) << caption;
    }

    shell.prompts.answer(MsgResult::No);
    main->mnuFileClose->click();
    EXPECT_FALSE(document()->isLoaded());
    EXPECT_EQ(height(), 0);
    EXPECT_EQ(main->Caption(), "Kelvarin     ");

    // View > Current Design brings it back with its tree rebuilt and every input page marked.
    main->mnuViewCurrentDesign->click();
    EXPECT_TRUE(document()->isLoaded());
    EXPECT_EQ(explorer().nodeCount(), explorerNodeCount);
    EXPECT_EQ(node("Load Cases").Image(), picturePageChanged);
    EXPECT_EQ(selected(), "Anchor Design");
    document()->Unload();

    // Save As with no document open does nothing.
    main->mnuFileSaveAs->click();
    EXPECT_EQ(shell.prompts.asked().size(), 2u);
}

TEST_F(FileCommands, SaveKeepsWhatIsTypedOnTheShownPage) {
    saveProject("site.kvN", 24);
    programState().CurrentProjectPath = pathOf("site.kvN");
    typeProjectName("Pump station");
    main->mnuFileSave->click();
    EXPECT_EQ(projectNameIn("site.kvN"), "Pump station");
    EXPECT_TRUE(pageOf(PageKind::Projinfo, "AD 1")->isLoaded()); // still shown
}

TEST_F(FileCommands, RecentFileOpensAnotherProjectAndSavesTheTypedValueFirst) {
    saveProject("first.kvN", 20);
    saveProject("second.kvN", 30);
    shell.prompts.answerFile(pathOf("first.kvN"));
    main->mnuFileOpen->click();
    // The member page shown on opening marks the project changed: not saved.
    shell.prompts.answer(MsgResult::No).answerFile(pathOf("second.kvN"));
    main->mnuFileOpen->click();
    ASSERT_EQ(main->mnuFileMRU[1]->Caption(), pathOf("first.kvN"));

    // The open project's own entry does nothing.
    shell.prompts.clear();
    programState().ProjectChanged = -1;
    main->mnuFileMRU[0]->click();
    EXPECT_TRUE(shell.prompts.asked().empty());

    typeProjectName("Second pier");
    shell.prompts.answer(MsgResult::Yes);
    main->mnuFileMRU[1]->click();
    EXPECT_EQ(shell.prompts.last().text,
              "Do you wish to save the Project: " + pathOf("second.kvN") + "?");
    EXPECT_EQ(height(), 20);
    EXPECT_EQ(programState().CurrentProjectPath, pathOf("first.kvN"));
    EXPECT_EQ(main->Caption(), openCaption("first.kvN"));
    EXPECT_EQ(main->mnuFileMRU[0]->Caption(), pathOf("first.kvN"));
    EXPECT_EQ(projectNameIn("second.kvN"), "Second pier");
    EXPECT_TRUE(shell.reports.empty());
}

// Another program holds the settings folder's lock (here a process of its own, up to 60 s) while
// the person opens another project: the closing document's window state cannot be saved, and
// File > Open answers within seconds with the file asked for (it waited as long as the lock was
// held, the typed path lost meanwhile). The settings save again once the lock is gone.
TEST_F(FileCommands, OpenUnderAnotherProgramsSettingsLockAnswersWithinSeconds) {
    saveProject("first.kvN", 20);
    saveProject("second.kvN", 30);
    shell.prompts.answerFile(pathOf("first.kvN"));
    main->mnuFileOpen->click();
    ASSERT_EQ(programState().CurrentProjectPath, pathOf("first.kvN"));

    const fs::path folder =
        fs::path(platform::settingsFilePath(platform::applicationTitle)).parent_path();
    testsupport::ForeignFolderLock lock(folder);
    ASSERT_TRUE(lock.held()) << "the holder took no lock";

    shell.prompts.answer(MsgResult::No).answerFile(pathOf("second.kvN"));
    const auto start = std::chrono::steady_clock::now();
    main->mnuFileOpen->click();
    const auto waited = std::chrono::steady_clock::now() - start;
    lock.release();
    EXPECT_LT(waited, std::chrono::seconds(10)) << "File > Open waited for the settings lock";
    EXPECT_EQ(programState().CurrentProjectPath, pathOf("second.kvN"));
    EXPECT_EQ(height(), 30);

    platform::SaveSetting(platform::applicationTitle, "Tests", "After", "saved");
    EXPECT_EQ(platform::GetSetting(platform::applicationTitle, "Tests", "After"), "saved");
}

TEST_F(FileCommands, ExamplesAreLookedForWhereTheInstallationSays) {
    const fs::path program = testsupport::testHome() / "program";
    fs::create_directories(program / "Examples");
    platform::setProgramFolder(program);
    saveProject("kept.kvN", 33);
    fs::copy_file(file("kept.kvN"), program / "Examples" / exampleFiles[1]);
    main->mnuExamples->arrayItem(1).click();
    // An untitled copy of the installed file.
    EXPECT_EQ(programState().CurrentProjectPath, "");
    EXPECT_EQ(height(), 33);
    EXPECT_TRUE(shell.messages.empty());
    // The example again: a fresh copy, after the save question of the changed one.
    height() = 5;
    shell.prompts.answer(MsgResult::No);
    main->mnuExamples->arrayItem(1).click();
    EXPECT_EQ(height(), 33);
    shell.messages.clear();

    // A client without the server's name is told so each time; once both values are read the
    // share is looked for where it is mounted.
    programState().InstallType = "cvClient";
    const fs::path machine = testsupport::testHome() / "machine";
    ::setenv("XDG_CONFIG_DIRS", machine.string().c_str(), 1);
    const fs::path ini = machine / platform::applicationTitle / "machine.ini";
    fs::create_directories(ini.parent_path());
    std::ofstream(ini) << "[Software\\Corvalin\\Applications\\Kelvarin\\Setup]\n";
    const std::string noServer =
        "Unable to locate Examples because server machine name is not available.";
    main->mnuExamples->arrayItem(0).click();
    main->mnuExamples->arrayItem(0).click();
    EXPECT_EQ(shell.messages, (std::vector<std::string>{noServer, noServer}));

    const fs::path mount = testsupport::testHome() / "mnt" / "engserver";
    fs::create_directories(mount / "kelvarin" / "Examples");
    fs::copy_file(file("kept.kvN"), mount / "kelvarin" / "Examples" / exampleFiles[0]);
    std::ofstream(ini) << "[Software\\Corvalin\\Applications\\Kelvarin\\Setup]\n"
                       << "Server Machine=" << mount.string() << "\nSharename=kelvarin\n";
    shell.prompts.answer(MsgResult::No); // the member page shown on opening marked it changed
    height() = 5;
    main->mnuExamples->arrayItem(0).click();
    EXPECT_EQ(height(), 33); // read from the share
    EXPECT_EQ(programState().CurrentProjectPath, "");
    EXPECT_EQ(main->sExamplesServer, mount.string());
    EXPECT_EQ(main->sExamplesShare, "kelvarin");
    EXPECT_EQ(shell.messages.size(), 3u); // the two above and the save question
    platform::setProgramFolder({});
}
