// The project file procedures of the File commands.

#include "app/shell/file_commands.h"

#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_file.h"
#include "app/data/project_reset.h"
#include "app/data/recent_files.h"
#include "app/data/settings_readers.h"
#include "app/data/shell_interface.h"
#include "app/design/design_run.h"
#include "app/input/anchor_layout/stored_product.h"
#include "app/shell/designs.h"
#include "app/shell/node_marks.h"
#include "app/shell/window_utilities.h"
#include "platform/errors/errors.h"
#include "platform/explorer/explorer.h"
#include "platform/prompts/prompts.h"

#include <filesystem>

namespace kelvarin::shell {

namespace {

constexpr const char* moduleName = "Filemod";

void releaseLock() {
    const std::string& path = programState().CurrentProjectPath;
    if (!path.empty())
        LockFileAccess(path, lockRelease);
}

// The values Anchor Layout holds for a click back that a file written now does not keep, as
// the person is told them: "without these values ...:" and one line each; empty where there are
// none.
std::string valuesNotKept() {
    std::string text;
    try {
        const auto lines = valuesTheFileWillNotKeep(programState().CurrentDesignKey);
        if (lines.empty())
            return text;
        text = "without these values it held before a choice on the Anchor Layout page (in "
               "brackets what the file, or the anchor's row of the anchor database, gives in their "
               "place):";
        for (const std::string& line : lines)
            text += "\r\n" + line;
    } catch (...) {
        RecordError("Kelvarin", "valuesNotKept", moduleName);
    }
    return text;
}

// Writes the project into the file. A file written keeps the design as it stands: the values
// Anchor Layout holds for a click back are named, since the file does not keep them, and what
// still gives them back. A project `lettingGo` had them named in the save question, before the
// file was written.
std::int16_t saveTelling(const std::string& path, bool lettingGo) {
    const std::int16_t written = SaveFile(path);
    const std::string notKept = lettingGo || written != 0 ? std::string() : valuesNotKept();
    if (notKept.empty())
        return written;
    platform::msgBox("The project is saved in the file\r\n" + path + "\r\nas the design stands now, " +
                     notKept +
                     "\r\n\r\nChoosing them again on that page gives the design back these values "
                     "while this project stays open; save it again then to keep them in the file.");
    return written;
}

} // namespace

std::string SaveQuestion(const std::string& question) {
    const std::string notKept = valuesNotKept();
    if (notKept.empty())
        return question;
    return question + "\r\n\r\nYes saves the design as it stands now, " + notKept +
           "\r\n\r\nThey go as the project is closed, whichever the answer.";
}

std::int16_t FileCheckForReadOnly(const std::string& path) {
    if (path.empty())
        return -1;
    try {
        if (!FileCheckForReadOnlyEx(path))
            return 0;
        auto answer = platform::msgBox("This file is marked Read Only.  Do you want to turn off "
                                       "the Read Only attribute and continue saving?",
                                       platform::MsgButtons::YesNoCancel);
        if (answer == platform::MsgResult::No)
            return readOnlyKept;
        if (answer == platform::MsgResult::Cancel)
            return readOnlyCancelled;
        // The owner may write the file again; the rest of its mode stays.
        std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                                     std::filesystem::perm_options::add);
        return 0;
    } catch (...) {
        platform::msgBox("There was an error in function FileCheckForReadOnly.  The error was " +
                         currentErrorDescription());
        RecordError("Kelvarin", "FileCheckForReadOnly", moduleName);
        return -1;
    }
}

std::int16_t AskToSaveProject(std::int16_t& cancelled, std::int16_t& saved) {
    cancelled = 0;
    saved = 0;
    auto& state = programState();
    try {
        if (!state.ProjectChanged) {
            releaseLock();
            return 0;
        }
        const bool named = !state.CurrentProjectPath.empty();
        const std::string question = SaveQuestion(
            named ? "Do you wish to save the Project: " + state.CurrentProjectPath + "?"
                  : "You have not saved this new project. Do you wish to save this project?");
        switch (platform::msgBox(question, platform::MsgButtons::YesNoCancel)) {
        case platform::MsgResult::Yes: {
            saved = -1;
            if (named) {
                const std::int16_t written = saveTelling(state.CurrentProjectPath, true);
                releaseLock();
                if (written != 0)
                    return -1;
                UpdateRecentFiles(state.CurrentProjectPath);
                return 0;
            }
            std::string path;
            if (FileSaveProc(path, "Save", true) != 0)
                return -1;
            releaseLock(); // the save took the lock on the new file
            return 0;
        }
        case platform::MsgResult::No:
            state.ProjectChanged = 0;
            releaseLock();
            return 0;
        default:
            cancelled = -1;
            return -1;
        }
    } catch (...) {
        RecordError("Kelvarin", "AskToSaveProject", moduleName);
        return -1;
    }
}

std::int16_t AskToSaveProject() {
    std::int16_t cancelled = 0;
    std::int16_t saved = 0;
    return AskToSaveProject(cancelled, saved);
}

void AddDefaultExtension(std::string& path) {
    if (path.find('.') == std::string::npos)
        path += defaultProjectExtension;
}

std::int16_t FileSaveProc(std::string& path, const std::string& title, bool lettingGo) {
    try {
        if (!path.empty()) {
            const std::int16_t readOnly = FileCheckForReadOnly(path);
            if (readOnly == readOnlyKept || readOnly == readOnlyCancelled)
                return -1;
            return saveTelling(path, lettingGo) == 0 ? 0 : -1;
        }
        platform::FileDialogOptions options;
        options.title = title;
        options.filter = projectFileFilter;
        options.overwritePrompt = true;
        options.pathMustExist = true;
        options.noReadOnlyReturn = true;
        options.helpButton = true;
        const auto chosen = platform::showSave(options);
        if (!chosen || chosen->empty())
            return -1;
        // The name is completed first, so that the read-only question is about the file that
        // will be written. A file kept read-only is not written: the caller takes 0 as written.
        std::string name = *chosen;
        AddDefaultExtension(name);
        const std::int16_t readOnly = FileCheckForReadOnly(name);
        if (readOnly == readOnlyKept || readOnly == readOnlyCancelled)
            return -1;
        if (saveTelling(name, lettingGo) != 0)
            return -1;
        path = name;
        programState().CurrentProjectPath = name;
        UpdateRecentFiles(name);
        MoveRecentFileToTop(name);
        return 0;
    } catch (...) {
        platform::msgBox("There was an error saving the file.");
        RecordError("Kelvarin", "FileSaveProc", moduleName);
        return -1;
    }
}

std::int16_t FileOpenProc() {
    auto& state = programState();
    try {
        if (AskToSaveProject() != 0)
            return -1;
        closePagesOfTheProjectLetGo();
        InitializeStructures();
        // No page may show the results of the project that was open before.
        design::ClearLastRun();
        ResizeDesignRecords();
        platform::FileDialogOptions options;
        options.title = "Open";
        options.filter = projectFileFilter;
        options.createPrompt = true;
        options.pathMustExist = true;
        options.helpButton = true;
        const auto chosen = platform::showOpen(options);
        if (!chosen) {
            state.CurrentProjectPath.clear();
            showMainCaption(programName);
            return -1;
        }
        if (chosen->empty())
            return -1;
        return PerformFileAndNodeOperations(*chosen) == fileOpenOk ? 0 : -1;
    } catch (...) {
        RecordError("Kelvarin", "FileOpenProc", moduleName);
        return -1;
    }
}

std::int16_t PerformFileAndNodeOperations(const std::string& path) {
    const BusyPointer busy;
    auto& state = programState();
    auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
            RecordError("Kelvarin", "PerformFileAndNodeOperations", moduleName);
        }
    };
    std::int16_t status = fileReadError;
    step([&] { status = OpenFile(path); });
    if (status != fileOpenOk) {
        state.CurrentProjectPath.clear();
        step([] { showMainCaption(programName); });
        ReselectMemberGeometryNode();
        return status;
    }
    state.CurrentProjectPath = path;
    // A bonded product of an earlier build's file takes its seismic values from its table; a
    // product without a cracked or seismic bond stress is told as choosing it tells it.
    step([] {
        if (const auto told = readStoredBondedSeismicValues(projectData()))
            platform::msgBox(*told);
        else if (const auto least = leastCrackedBondStressOfProject(projectData()))
            platform::msgBox(*least);
    });
    ShowOpenedProject(projectCaption(path));
    step([&] { UpdateRecentFiles(path); });
    step([&] { MoveRecentFileToTop(path); });
    return fileOpenOk;
}

std::int16_t OpenExampleProject(const std::string& path) {
    auto& state = programState();
    const char* procedure = "OpenExampleProject";
    const auto step = [procedure](auto&& action) {
        try {
            action();
        } catch (...) {
            RecordError("Kelvarin", procedure, moduleName);
        }
    };
    // What is typed on the shown page counts for the save question.
    step([&] { writeBackLoadedPages(state.CurrentDesignKey); });
    std::int16_t stop = -1;
    step([&] { stop = AskToSaveProject(); });
    if (stop != 0)
        return -1;
    // Read beside the open project: the project on screen stays as it is when the example
    // cannot be read.
    const BusyPointer busy;
    ProjectData example;
    std::int16_t status = fileReadError;
    step([&] { status = ReadProjectCopy(path, example); });
    if (status != fileOpenOk) {
        // The save question let the open file go; it is held again.
        step([&] {
            if (!state.CurrentProjectPath.empty())
                LockFileAccess(state.CurrentProjectPath, lockTake);
        });
        return status;
    }
    step([] { closePagesOfTheProjectLetGo(); });
    step([] { InitializeStructures(); });
    projectData() = std::move(example);
    step([&] { SetBarTableIndexes(projectData(), state); });
    // An untitled project: Save asks for a name, and the installed file is never written.
    state.CurrentProjectPath.clear();
    state.ProjectChanged = 0;
    ShowOpenedProject(std::string(programName) + "     ");
    return fileOpenOk;
}

void ShowOpenedProject(const std::string& caption) {
    auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
            RecordError("Kelvarin", "ShowOpenedProject", moduleName);
        }
    };
    step([] { ShowDesignCodeInStatusBar(); });
    step([&] { showMainCaption(caption); });
    step([] {
        platform::Explorer* explorer = currentExplorer();
        if (!explorer || explorer->nodeCount() == 0)
            return;
        SetChildNodeImageAndStatus(explorer->node(GetNodeIndex("Input Data")), picturePageChanged);
        SetResultNodesImage(pictureResultsOutOfDate);
        ChangeNodeCheckedValue(false);
        platform::ExplorerNode& root = explorer->node(GetNodeIndex("Anchor Design"));
        root.setImage(pictureResultsOutOfDate);
        root.setSelected(true);
    });
    ReselectMemberGeometryNode();
}

void ReselectMemberGeometryNode() {
    platform::Explorer* explorer = currentExplorer();
    if (!explorer)
        return;
    auto select = [explorer](const char* caption) {
        try {
            if (platform::ExplorerNode* node = explorer->findNode(caption))
                node->setSelected(true);
        } catch (...) {
        }
    };
    const platform::ExplorerNode* selected = explorer->SelectedNode();
    if (selected && selected->Caption() == "Member Geometry")
        select("Project Information");
    select("Member Geometry");
}

} // namespace kelvarin::shell
