// Opening saved workbooks through the desktop.

#include "platform/workbook/workbook_open.h"

#include "platform/workbook/workbook.h"

#include <QDesktopServices>
#include <QGuiApplication>
#include <QString>
#include <QUrl>

namespace platform {

bool openWorkbookOnDesktop(const std::filesystem::path& file) {
    if (!QGuiApplication::instance())
        return false;
    const QString platformName = QGuiApplication::platformName();
    if (platformName == QLatin1String("offscreen") || platformName == QLatin1String("minimal"))
        return false;
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(file.string())));
}

void installDesktopWorkbookOpener() {
    WorkbookServices services = workbookServices();
    services.open = [](const std::filesystem::path& file) { openWorkbookOnDesktop(file); };
    setWorkbookServices(std::move(services));
}

} // namespace platform
