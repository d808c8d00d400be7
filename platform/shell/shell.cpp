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

#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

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
        // "top" with no anchor of that name is the top of the page, as web browsers take it.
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

void Browser::GoSearch() {
    if (!SearchPage.empty())
        Navigate(SearchPage);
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

std::string userName() {
    if (const passwd* entry = getpwuid(geteuid()); entry && entry->pw_name)
        return entry->pw_name;
    const char* user = std::getenv("USER");
    return user ? user : "";
}

std::optional<double> secondsSinceStart() {
    std::ifstream in("/proc/uptime");
    double seconds = 0;
    if (in >> seconds)
        return seconds;
    return std::nullopt;
}

MemoryFigures memoryFigures() {
    // /proc/meminfo lines read "MemTotal:       16314424 kB".
    std::map<std::string, std::uint64_t> kib;
    std::ifstream in("/proc/meminfo");
    std::string name;
    std::uint64_t value = 0;
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        if (fields >> name >> value) {
            if (!name.empty() && name.back() == ':')
                name.pop_back();
            kib[name] = value;
        }
    }
    auto bytes = [&](const char* key) { return kib.count(key) ? kib[key] * 1024 : 0; };
    MemoryFigures m;
    m.totalRam = bytes("MemTotal");
    m.availableRam = bytes("MemAvailable");
    m.totalSwap = bytes("SwapTotal");
    m.availableSwap = bytes("SwapFree");
    m.totalAddressSpace = bytes("CommitLimit");
    std::uint64_t committed = bytes("Committed_AS");
    m.availableAddressSpace = committed < m.totalAddressSpace ? m.totalAddressSpace - committed : 0;
    return m;
}

namespace {

// The mounts file writes blanks, tabs, line breaks and backslashes in names as octal escapes.
std::string unescapeMountField(const std::string& field) {
    std::string out;
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            const std::string digits = field.substr(i + 1, 3);
            if (digits.find_first_not_of("01234567") == std::string::npos) {
                out += static_cast<char>(std::stoi(digits, nullptr, 8));
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The kernel marks a removable disk in /sys; a partition takes its disk's mark.
bool onRemovableDisk(const std::string& device) {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (device.rfind("/dev/", 0) != 0)
        return false;
    fs::path dev = fs::canonical(device, ec);
    if (ec)
        return false;
    fs::path block = fs::canonical(fs::path("/sys/class/block") / dev.filename(), ec);
    if (ec)
        return false;
    for (const fs::path& dir : {block, block.parent_path()}) {
        std::ifstream flag(dir / "removable");
        int removable = 0;
        if (flag >> removable)
            return removable != 0;
    }
    return false;
}

} // namespace

std::vector<MountedFileSystem> mountedFileSystems() {
    std::vector<MountedFileSystem> list;
    std::ifstream in("/proc/self/mounts");
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type))
            continue;
        MountedFileSystem fs;
        fs.device = unescapeMountField(device);
        fs.mountPoint = unescapeMountField(mountPoint);
        fs.type = type;
        struct statvfs st {};
        if (statvfs(fs.mountPoint.c_str(), &st) == 0) {
            fs.sizeBytes = static_cast<std::uint64_t>(st.f_blocks) * st.f_frsize;
            fs.freeBytes = static_cast<std::uint64_t>(st.f_bavail) * st.f_frsize;
        }
        fs.removable = onRemovableDisk(fs.device);
        list.push_back(std::move(fs));
    }
    return list;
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
