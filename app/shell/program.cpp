// The program's start.

#include "app/shell/program.h"

#include "app/shell/frmmain.h"
#include "app/shell/frmsplash.h"
#include "app/shell/program_icon.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/workbook/workbook.h"
#include "platform/workbook/workbook_open.h"
#include "report/frame/windows/report_windows.h"

#include <QApplication>
#include <QTimer>

#include <memory>

namespace kelvarin::shell {

ProgramServices::ProgramServices() {
    platform::installDesktopWorkbookOpener();
    vantrel::installReportViewer();
    vantrel::installReportLayoutDialog();
    platform::setSettingsNoticeHandler([](const std::string& message) {
        platform::msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    });
    // A program killed while it saved its settings left a copy of them beside the file, and one
    // killed while it saved a workbook left its part-written file.
    platform::removeStaleSettingsTemporaries(platform::applicationTitle);
    platform::removeStaleWorkbookSaves();
}

ProgramServices::~ProgramServices() {
    platform::setSettingsNoticeHandler(nullptr);
}

int runProgram(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(platform::applicationTitle);
    QApplication::setWindowIcon(programIcon());
    // The main window ends the program once it has unloaded; a cancelled exit keeps it running.
    QApplication::setQuitOnLastWindowClosed(false);
    ProgramServices services;

    auto splash = std::make_unique<frmSplash>();
    std::unique_ptr<frmMain> main;
    splash->Timer1.Tick.connect([&] {
        main = splash->takeMainWindow();
        if (main)
            main->QuitWhenUnloaded = true;
        // The splash has done its work: its picture and window go once its tick is over.
        QTimer::singleShot(0, [&splash] { splash.reset(); });
    });
    splash->Load();
    int code = QApplication::exec();
    // Windows closed on the way out (a browser window deletes itself once unloaded) go now,
    // while the application and the browser engine are still there.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}

} // namespace kelvarin::shell
