// Browser window, help, system facts and program start.

#include "platform/shell/shell.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QScrollBar>
#include <QSysInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

std::function<bool(const std::string&)>& Browser::externalOpener() {
    static std::function<bool(const std::string&)> opener = [](const std::string& address) {
        return QDesktopServices::openUrl(QUrl(QString::fromStdString(address)));
    };
    return opener;
}

Browser::Browser(QWidget* parent) : QWidget(parent), view_(new QTextBrowser(this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view_);
    view_->setOpenLinks(false); // every link goes through Navigate
    QObject::connect(view_, &QTextBrowser::anchorClicked, this,
                     [this](const QUrl& url) { Navigate(url.toString().toStdString()); });
}

bool Browser::Navigate(const std::string& address) {
    QString a = QString::fromStdString(address).trimmed();
    // A link within the page ("#name") is relative to the page shown.
    QUrl url =
        a.startsWith('#') ? QUrl(a) : QUrl::fromUserInput(a, QString(), QUrl::AssumeLocalFile);
    if (!view_->source().isEmpty() && url.isRelative())
        url = view_->source().resolved(url);
    QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return externalOpener()(url.toString().toStdString());
    if (scheme != "file" && !scheme.isEmpty())
        return false;
    QFileInfo file(url.toLocalFile());
    QString suffix = file.suffix().toLower();
    if (!file.isFile() || !(suffix == "htm" || suffix == "html" || suffix == "txt"))
        return false;
    busy_ = true;
    const QUrl page = QUrl::fromLocalFile(file.absoluteFilePath());
    const QString fragment = url.fragment(QUrl::FullyDecoded);
    // A link to a name within the page shown scrolls there without loading the page again.
    if (fragment.isEmpty() || view_->source().adjusted(QUrl::RemoveFragment) != page)
        view_->setSource(page);
    if (!fragment.isEmpty()) {
        // "top" with no anchor of that name is the top of the page, as in every web browser.
        if (fragment.compare("top", Qt::CaseInsensitive) == 0)
            view_->verticalScrollBar()->setValue(0);
        else
            view_->scrollToAnchor(fragment);
    }
    finished();
    return true;
}

void Browser::finished() {
    busy_ = false;
    DownloadComplete.raise();
    NavigateComplete.raise(LocationURL());
}

void Browser::GoBack() {
    if (view_->isBackwardAvailable()) {
        view_->backward();
        finished();
    }
}

void Browser::GoForward() {
    if (view_->isForwardAvailable()) {
        view_->forward();
        finished();
    }
}

void Browser::Refresh() {
    if (!view_->source().isEmpty()) {
        view_->reload();
        finished();
    }
}

void Browser::GoHome() {
    if (!HomePage.empty())
        Navigate(HomePage);
}

void Browser::Stop() {
    busy_ = false;
}

std::string Browser::LocationName() const {
    QString title = view_->documentTitle();
    return title.isEmpty() ? LocationURL() : title.toStdString();
}

std::string Browser::LocationURL() const {
    QUrl s = view_->source();
    return s.isLocalFile() ? s.toLocalFile().toStdString() : s.toString().toStdString();
}

Browser* openHelp(const std::string& path, QWidget* parent) {
    QFileInfo info(QString::fromStdString(path));
    QString page = info.isDir() ? info.absoluteFilePath() + "/index.html" : info.absoluteFilePath();
    auto* browser = new Browser(parent);
    if (!browser->Navigate(page.toStdString())) {
        delete browser;
        return nullptr;
    }
    browser->setWindowTitle(QString::fromStdString(browser->LocationName()));
    browser->show();
    return browser;
}

std::vector<std::pair<std::string, std::string>> systemFacts() {
    std::vector<std::pair<std::string, std::string>> facts = {
        {"Operating system", QSysInfo::prettyProductName().toStdString()},
        {"Kernel", (QSysInfo::kernelType() + " " + QSysInfo::kernelVersion()).toStdString()},
        {"Processor", QSysInfo::currentCpuArchitecture().toStdString()},
        {"Host name", QSysInfo::machineHostName().toStdString()},
        {"Qt", qVersion()},
    };
    if (QScreen* s = QGuiApplication::primaryScreen())
        facts.emplace_back("Screen", std::to_string(s->size().width()) + " x " +
                                         std::to_string(s->size().height()));
    return facts;
}

bool startProgram(const std::string& path, const std::vector<std::string>& arguments) {
    QFileInfo info(QString::fromStdString(path));
    if (!info.isAbsolute() || !info.isFile() || !info.isExecutable())
        return false;
    QStringList args;
    for (const auto& a : arguments)
        args << QString::fromStdString(a);
    return QProcess::startDetached(info.absoluteFilePath(), args);
}

} // namespace platform
