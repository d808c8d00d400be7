// Handing an address to the desktop through its opener, watched to its end.

#include "platform/shell/desktop.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMetaObject>
#include <QProcess>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace platform {

std::string& desktopOpener() {
    static std::string opener = "xdg-open";
    return opener;
}

bool handToDesktop(const QUrl& address, std::function<void()> failed) {
    QCoreApplication* application = QCoreApplication::instance();
    if (!application)
        return false;
    const QString program = QStandardPaths::findExecutable(QString::fromStdString(desktopOpener()));
    if (program.isEmpty())
        return QDesktopServices::openUrl(address);

    auto* opener = new QProcess(application);
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    // Said once, from the event loop, whether the opener could not start or ended badly.
    const auto fail = [told = std::make_shared<bool>(false), failed = std::move(failed),
                       application] {
        if (*told)
            return;
        *told = true;
        if (failed)
            QMetaObject::invokeMethod(application, failed, Qt::QueuedConnection);
    };
    QObject::connect(opener, &QProcess::errorOccurred, opener,
                     [opener, fail](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         fail();
                         opener->deleteLater();
                     });
    QObject::connect(opener, &QProcess::finished, opener,
                     [opener, fail](int code, QProcess::ExitStatus status) {
                         if (status != QProcess::NormalExit || code != 0)
                             fail();
                         opener->deleteLater();
                     });
    // A local file goes as its path, which every opener takes.
    opener->start(program, {address.isLocalFile() ? address.toLocalFile()
                                                  : address.toString(QUrl::FullyEncoded)});
    return true;
}

} // namespace platform
