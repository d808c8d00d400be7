#pragma once
// The desktop around the program: a browser window that shows local HTML pages in a browser
// engine (Qt WebEngine, so a page's style sheet and layout show as in any web browser) and hands
// http(s) addresses to the desktop's browser (nothing is ever run), the local help set, the
// system facts of the About box, and starting a program by its path with an argument list, never
// through a command shell.
//
// The engine is loaded when the first page is asked for, not at start-up: it weighs tens of
// megabytes and makes graphics contexts of its own. Pages are documents to read: their scripts
// never run, and a local page loads pictures and style sheets from its own folder only.

#include "platform/events/events.h"

#include <QPointF>
#include <QVariant>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class PageView;

// Whether the address is a web address (http or https), which goes to the desktop's browser.
bool isWebAddress(const std::string& address);

// Pages load in the background: Navigate starts a load and returns; Busy() holds until the page
// is in, and then DownloadComplete and NavigateComplete are raised.
class Browser : public QWidget {
public:
    explicit Browser(QWidget* parent = nullptr);
    ~Browser() override;

    // A local page (path or file: address of an .htm, .html or .txt file) is shown here; an http
    // or https address goes to the desktop's browser; anything else is refused. False when
    // nothing was started or handed on. A link to a name within the page shown ("#name") scrolls
    // there without loading the page again.
    bool Navigate(const std::string& address);
    void GoBack();
    void GoForward();
    void Refresh();
    void GoHome();
    void GoSearch();
    void Stop();
    bool Busy() const { return busy_; }
    std::string LocationName() const; // the page's title, else its address
    std::string LocationURL() const;
    std::string HomePage;
    std::string SearchPage;

    // Runs a script of the program's own beside the page (the page's own scripts never run);
    // done gets its value. Nothing runs before a page was asked for.
    void runScript(const std::string& script, std::function<void(const QVariant&)> done = {});
    // The page's scroll position in CSS pixels, and its zoom.
    QPointF scrollPosition() const;
    double zoomFactor() const;

    Event<const std::string&> NavigateComplete; // the address
    Event<> DownloadComplete;

    // Opens an outside address; openInDesktopBrowser by default (tests replace it).
    static std::function<bool(const std::string&)>& externalOpener();

private:
    // The engine's view, made when the first page is asked for; nullptr before, and when the
    // engine could not be loaded (the browser then says so in place of the page).
    PageView* page();
    void finished();
    void scrollToName(const QString& name);
    PageView* view_ = nullptr;
    bool busy_ = false;
};

// Hands a web address to the desktop's browser: false when it could not be handed over; when the
// browser fails to start the person is told so, with the address (platform/prompts).
bool openInDesktopBrowser(const std::string& address);

// Opens a local help set (an HTML file, or a folder with "index.html") in a browser window owned
// by the caller's parent; nullptr when there is no such help.
Browser* openHelp(const std::string& path, QWidget* parent = nullptr);

// Labelled facts about the system for the About box.
std::vector<std::pair<std::string, std::string>> systemFacts();

// The machine profile of an error log, as Linux reports it.

// The name of the user running the program (the password entry, else $USER).
std::string userName();

// Seconds since the system started; nothing when it cannot be read.
std::optional<double> secondsSinceStart();

// Memory figures in bytes. Swap stands where other systems have a page file; the address space
// is what the system will commit (its commit limit) and what of it is not yet committed.
struct MemoryFigures {
    std::uint64_t totalRam = 0;
    std::uint64_t availableRam = 0;
    std::uint64_t totalSwap = 0;
    std::uint64_t availableSwap = 0;
    std::uint64_t totalAddressSpace = 0;
    std::uint64_t availableAddressSpace = 0;
};
MemoryFigures memoryFigures();

// One mounted file system with its size and free space in bytes (both 0 when they cannot be
// read, as for most kernel file systems).
struct MountedFileSystem {
    std::string mountPoint;
    std::string device; // the block device, or the remote name of a network file system
    std::string type;   // "ext4", "nfs4", "tmpfs", ...
    std::uint64_t sizeBytes = 0;
    std::uint64_t freeBytes = 0;
    bool removable = false; // on a block device the kernel marks removable
};
// In the order the system lists them.
std::vector<MountedFileSystem> mountedFileSystems();

// Starts an executable file given by its absolute path, with its arguments passed as they are;
// false when the path is not an executable file or it could not be started.
bool startProgram(const std::string& path, const std::vector<std::string>& arguments);

} // namespace platform
