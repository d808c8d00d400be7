// Opening saved workbooks through the desktop.

#include "platform/workbook/workbook_open.h"

#include "platform/prompts/prompts.h"
#include "platform/shell/desktop.h"
#include "platform/workbook/workbook.h"

#include <QGuiApplication>
#include <QString>
#include <QUrl>

#include <utility>

namespace platform {

// Hands saved workbooks to the desktop and, when no program takes one, shows where it lies. The
// installed opener passes the path and a message callback to the desktop function, so a refusal is
// told at once and a later failure through the callback.
DesktopOpening openOnDesktop(const std::filesystem::path& file, std::function<void()> notOpened) {
    if (!QGuiApplication::instance())
        return DesktopOpening::Headless;
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return DesktopOpening::Headless;
    return handToDesktop(QUrl::fromLocalFile(QString::fromStdString(file.string())),
                         std::move(notOpened))
               ? DesktopOpening::Opened
               : DesktopOpening::NoProgram;
}

bool openWorkbookOnDesktop(const std::filesystem::path& file) {
    // With an empty callback, a failure after the hand-over goes unreported and the result stays
    // true.
    return openOnDesktop(file, {}) == DesktopOpening::Opened;
}

std::string notOpenedMessage(const std::filesystem::path& file) {
    return "No spreadsheet program could be started to open the workbook. It was saved as:\n" +
           file.string();
}

void installDesktopWorkbookOpener(
    std::function<DesktopOpening(const std::filesystem::path&, std::function<void()>)> desktop) {
    // Starting from the current services keeps the folder and failure reporter already set.
    WorkbookServices services = workbookServices();
    services.open = [desktop = std::move(desktop)](const std::filesystem::path& file) {
        // Captures the path by value because the callback may run after this opener has returned.
        const auto tell = [file] {
            msgBox(notOpenedMessage(file), MsgButtons::OK, MsgIcon::Information);
        };
        // Headless stays silent, as nobody could answer the box.
        if (desktop(file, tell) == DesktopOpening::NoProgram)
            tell();
    };
    setWorkbookServices(std::move(services));
}

} // namespace platform
