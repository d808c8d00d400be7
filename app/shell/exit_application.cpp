// The shut-down's save prompt and releases.

#include "app/shell/exit_application.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_file.h"
#include "app/design/design_run.h"
#include "app/shell/designs.h"
#include "app/shell/file_commands.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/forms/forms.h"
#include "platform/prompts/prompts.h"

#include <QCoreApplication>

namespace kelvarin::shell {

namespace {

void processPendingMessages() {
    try {
        QCoreApplication::processEvents();
    } catch (...) {
    }
}

} // namespace

std::int16_t ExitApplication() {
    auto& state = programState();
    try {
        if (state.ProjectChanged) {
            auto answer = platform::msgBox(
                SaveQuestion("You have made changes that have not been saved. Do you wish to save "
                             "this project?"),
                platform::MsgButtons::YesNoCancel, platform::MsgIcon::None,
                platform::applicationTitle);
            // A save that fails or that the person cancels keeps the program running: closing
            // would lose the changes the person just asked to keep.
            if (answer == platform::MsgResult::Cancel ||
                (answer == platform::MsgResult::Yes &&
                 FileSaveProc(state.CurrentProjectPath, "Save", true) != 0)) {
                processPendingMessages();
                return exitCancelled;
            }
            state.ProjectChanged = 0;
        }
        // Every loaded window but the main window, which is unloading already.
        auto forms = platform::loadedForms();
        for (auto it = forms.rbegin(); it != forms.rend(); ++it)
            if (*it != platform::mainForm())
                (*it)->Unload();
        ReleaseAllCollections();
        NewDocumentForm().reset();
        design::DesignEngine().reset();
        if (!state.CurrentProjectPath.empty())
            LockFileAccess(state.CurrentProjectPath, lockRelease);
        processPendingMessages();
        return 0;
    } catch (...) {
        RecordError("Kelvarin", "ExitApplication", "modGeneral");
        long number = platform::ErrorNumber::InvalidProcedureCall;
        try {
            throw;
        } catch (const platform::Error& e) {
            number = e.number();
        } catch (...) {
        }
        try {
            if (!state.CurrentProjectPath.empty())
                LockFileAccess(state.CurrentProjectPath, lockRelease);
        } catch (...) {
        }
        processPendingMessages();
        return static_cast<std::int16_t>(number == exitCancelled ? 0 : number);
    }
}

} // namespace kelvarin::shell
