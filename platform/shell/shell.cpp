// Browser window, help, system facts and program start.

#include "platform/shell/shell.h"

#include "platform/prompts/prompts.h"
#include "platform/shell/desktop.h"
#include "platform/shell/page_view.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLabel>
#include <QOpenGLContext>
#include <QPointer>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QUrl>
#include <QVBoxLayout>

#include <dlfcn.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

// Qt's GUI library keeps the one graphics context that the browser engine shares its pictures
// through; the engine makes it itself only when it is loaded before the application object.
QT_BEGIN_NAMESPACE
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);
QT_END_NAMESPACE

namespace platform {

namespace {

enum class Destination { Here, Desktop, Refused };

struct Resolved {
    Destination destination = Destination::Refused;
    QUrl url; // a local page as an absolute file address, with its fragment
};

// Where an address goes: a local page (.htm, .html or .txt file) is shown here, a web address goes
// to the desktop's browser, anything else (programs, scripts, other schemes) nowhere.
Resolved resolve(const QUrl& url) {
    const QString scheme = url.scheme().toLower();
    if (scheme == "http" || scheme == "https")
        return {Destination::Desktop, url};
    if (scheme != "file" && !scheme.isEmpty())
        return {};
    const QFileInfo file(url.toLocalFile());
    const QString suffix = file.suffix().toLower();
    if (!file.isFile() || !(suffix == "htm" || suffix == "html" || suffix == "txt"))
        return {};
    QUrl page = QUrl::fromLocalFile(file.absoluteFilePath());
    if (url.hasFragment())
        page.setFragment(url.fragment(QUrl::FullyDecoded), QUrl::DecodedMode);
    return {Destination::Here, page};
}

// An address as typed or given: a path or a file: address is a local file.
QUrl addressUrl(const std::string& address) {
    const QString a = QString::fromStdString(address).trimmed();
    return a.startsWith('#') ? QUrl(a) : QUrl::fromUserInput(a, QString(), QUrl::AssumeLocalFile);
}

// What a page may load besides itself: files in its own folder or below it, nothing of the file
// system beyond. The paths are compared with their links and ".." resolved.
bool resourceAllowed(const QUrl& resource, const QUrl& page) {
    if (!resource.isLocalFile())
        return true; // other schemes answer to the engine's own settings (no remote content)
    if (!page.isLocalFile())
        return false;
    const auto canonical = [](const QString& path) {
        std::error_code ec;
        const std::filesystem::path p = std::filesystem::weakly_canonical(path.toStdString(), ec);
        return ec ? std::filesystem::path() : p;
    };
    const std::filesystem::path folder = canonical(QFileInfo(page.toLocalFile()).absolutePath());
    const std::filesystem::path file = canonical(resource.toLocalFile());
    if (folder.empty() || file.empty())
        return false;
    const auto [end, at] = std::mismatch(folder.begin(), folder.end(), file.begin(), file.end());
    return end == folder.end() && at != file.end();
}

// The browser engine, loaded once, the first time a page is asked for.
struct BrowserEngine {
    MakePageView make = nullptr;
    std::string failure; // why it could not be loaded
};

// The folder of this library, where the engine's library is built and installed beside it.
std::string ownFolder() {
    Dl_info info{};
    if (dladdr(reinterpret_cast<void*>(&ownFolder), &info) == 0 || !info.dli_fname)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

const BrowserEngine& browserEngine() {
    static const BrowserEngine engine = [] {
        BrowserEngine e;
        // As root the engine runs only without its sandbox: switched off for this process alone.
        if (::geteuid() == 0 && !qEnvironmentVariableIsSet("QTWEBENGINE_DISABLE_SANDBOX"))
            qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
        // The engine shares its pictures with the application through one graphics context; it
        // makes that context only when it is loaded before the application object, which this
        // program no longer does. Made here as the engine would make it (where there is no
        // OpenGL it stays invalid and the engine draws without it).
        if (!QOpenGLContext::globalShareContext()) {
            auto* context = new QOpenGLContext;
            context->create();
            qt_gl_set_global_share_context(context);
            qAddPostRoutine([] {
                QOpenGLContext* shared = QOpenGLContext::globalShareContext();
                qt_gl_set_global_share_context(nullptr);
                delete shared;
            });
        }
        const std::string path =
            (std::filesystem::path(ownFolder()) / browserEngineLibrary).string();
        void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (!library) {
            const char* reason = dlerror();
            e.failure = reason ? reason : path;
            return e;
        }
        e.make = reinterpret_cast<MakePageView>(dlsym(library, makePageViewSymbol));
        if (!e.make)
            e.failure = path + ": no " + makePageViewSymbol;
        return e;
    }();
    return engine;
}

// The engine's views still alive. They go before the engine does at the end of the program,
// whoever owns them: the engine registers its own clean-up as its first view is made, and
// clean-ups registered later run earlier.
std::vector<QPointer<QWidget>>& engineViews() {
    static std::vector<QPointer<QWidget>> views;
    static const bool removedAtExit = (qAddPostRoutine([] {
                                           for (const QPointer<QWidget>& view : views)
                                               delete view.data();
                                           views.clear();
                                       }),
                                       true);
    (void)removedAtExit;
    return views;
}

} // namespace

bool isWebAddress(const std::string& address) {
    return resolve(addressUrl(address)).destination == Destination::Desktop;
}

bool openInDesktopBrowser(const std::string& address) {
    return handToDesktop(QUrl(QString::fromStdString(address)), [address] {
        msgBox("The desktop's web browser could not be started to show " + address + ".",
               MsgButtons::OK, MsgIcon::Exclamation);
    });
}

std::function<bool(const std::string&)>& Browser::externalOpener() {
    static std::function<bool(const std::string&)> opener = openInDesktopBrowser;
    return opener;
}

Browser::Browser(QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
}

Browser::~Browser() {
    // The view goes while the browser still is one: it tells the browser it has gone.
    if (view_)
        delete view_->widget();
}

PageView* Browser::page() {
    if (view_)
        return view_;
    const BrowserEngine& engine = browserEngine();
    if (!engine.make) {
        if (!findChild<QLabel*>("engineFailure")) {
            auto* notice = new QLabel(
                QString::fromStdString("The page cannot be shown: the browser engine could not "
                                       "be loaded (" +
                                       engine.failure + ")."),
                this);
            notice->setObjectName("engineFailure");
            notice->setWordWrap(true);
            layout()->addWidget(notice);
        }
        return nullptr;
    }
    view_ = engine.make(this);
    // Links followed inside a page obey the same rule as an address typed into the window; a
    // link to the web goes to the desktop's browser.
    view_->acceptNavigation = [](const QUrl& url, bool linkClicked, bool mainFrame) {
        const Resolved where = resolve(url);
        if (where.destination == Destination::Desktop && mainFrame && linkClicked)
            Browser::externalOpener()(url.toString().toStdString());
        return where.destination == Destination::Here;
    };
    view_->acceptResource = resourceAllowed;
    view_->loadStarted = [this] { busy_ = true; };
    view_->loadFinished = [this](bool) { finished(); };
    layout()->addWidget(view_->widget());
    QObject::connect(view_->widget(), &QObject::destroyed, this, [this] { view_ = nullptr; });
    std::erase_if(engineViews(), [](const QPointer<QWidget>& view) { return view.isNull(); });
    engineViews().emplace_back(view_->widget());
    return view_;
}

bool Browser::Navigate(const std::string& address) {
    QUrl url = addressUrl(address);
    const QUrl shown = view_ ? view_->url() : QUrl();
    // A link within the page ("#name") is relative to the page shown.
    if (!shown.isEmpty() && url.isRelative())
        url = shown.resolved(url);
    const Resolved where = resolve(url);
    if (where.destination == Destination::Desktop)
        return externalOpener()(url.toString().toStdString());
    if (where.destination == Destination::Refused)
        return false;
    const QString fragment = where.url.fragment(QUrl::FullyDecoded);
    if (!fragment.isEmpty() && !busy_ &&
        shown.adjusted(QUrl::RemoveFragment) == where.url.adjusted(QUrl::RemoveFragment)) {
        scrollToName(fragment);
        finished();
        return true;
    }
    PageView* view = page();
    if (!view)
        return false;
    busy_ = true;
    view->load(where.url);
    return true;
}

void Browser::runScript(const std::string& script, std::function<void(const QVariant&)> done) {
    if (view_)
        view_->runScript(QString::fromStdString(script), std::move(done));
}

QPointF Browser::scrollPosition() const {
    return view_ ? view_->scrollPosition() : QPointF();
}

double Browser::zoomFactor() const {
    return view_ ? view_->zoomFactor() : 1.0;
}

void Browser::scrollToName(const QString& name) {
    // The name goes in as a JSON string literal, so no name can change what the script does.
    // "top" with no anchor of that name is the top of the page, as web browsers take it.
    const QString literal =
        QString::fromUtf8(QJsonDocument(QJsonArray{name}).toJson(QJsonDocument::Compact));
    runScript(
        ("(function (name) {"
         "  var target = document.getElementById(name) || document.getElementsByName(name)[0];"
         "  if (target) target.scrollIntoView();"
         "  else if (name.toLowerCase() === 'top') window.scrollTo(0, 0);"
         "})(" +
         literal + "[0]);")
            .toStdString());
}

void Browser::finished() {
    busy_ = false;
    DownloadComplete.raise();
    NavigateComplete.raise(LocationURL());
}

void Browser::GoBack() {
    if (view_ && view_->canGoBack()) {
        busy_ = true;
        view_->back();
    }
}

void Browser::GoForward() {
    if (view_ && view_->canGoForward()) {
        busy_ = true;
        view_->forward();
    }
}

void Browser::Refresh() {
    if (view_ && !view_->url().isEmpty()) {
        busy_ = true;
        view_->reload();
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
    if (view_)
        view_->stop();
    busy_ = false;
}

std::string Browser::LocationName() const {
    if (!view_)
        return LocationURL();
    // A page without a title is named by the engine after its address: the location stands in.
    const QString title = view_->title();
    const QUrl url = view_->url();
    if (title.isEmpty() || title == url.toString() || title == url.toLocalFile() ||
        url.toString().endsWith(title))
        return LocationURL();
    return title.toStdString();
}

std::string Browser::LocationURL() const {
    const QUrl s = view_ ? view_->url() : QUrl();
    if (s.isEmpty())
        return "";
    return s.isLocalFile() ? s.toLocalFile().toStdString() : s.toString().toStdString();
}

Browser* openHelp(const std::string& path, QWidget* parent) {
    QFileInfo info(QString::fromStdString(path));
    QString page = info.isDir() ? info.absoluteFilePath() + "/index.html" : info.absoluteFilePath();
    auto* browser = new Browser(parent);
    // A window of its own that its parent owns, not a control laid over the parent's corner.
    browser->setWindowFlag(Qt::Window);
    if (!browser->Navigate(page.toStdString())) {
        delete browser;
        return nullptr;
    }
    browser->setWindowTitle(QString::fromStdString(browser->LocationName()));
    // The page's own title once it is in.
    browser->DownloadComplete.connect(
        [browser] { browser->setWindowTitle(QString::fromStdString(browser->LocationName())); });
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
