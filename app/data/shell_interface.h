#pragma once
// The one port from the data side and the windows to the main window: its caption, the status
// bar's panels, the File menu's recent-file entries, the common error reporter and the marks of
// the current design's explorer. The main window implements it
// and installs it with a ShellPortScope; without one installed nothing is shown and reports are
// dropped (as when running headless). Questions to the person go through platform/prompts.

#include <string>

namespace kelvarin {

// One error trapped by a procedure, as RecordError hands it to the reporter.
struct ErrorReport {
    long number = 0;
    std::string description;
    std::string projectName;
    std::string procedureName;
    std::string moduleName;
};

class ShellPort {
public:
    virtual ~ShellPort() = default;

    // The main window's caption.
    virtual void setMainCaption(const std::string& caption) = 0;

    // The status bar's panels; panel 1 carries the design code.
    virtual void setPanelText(int panel, const std::string& text) = 0;

    // The File menu's recent-file entries mnuFileMRU(0) to (3) (recentFileMenuEntries), hidden
    // and with empty captions until filled.
    virtual std::string recentFileCaption(int index) const = 0;
    virtual void setRecentFileCaption(int index, const std::string& caption) = 0;
    virtual void setRecentFileVisible(int index, bool visible) = 0;

    // The common error reporter.
    virtual void reportError(const ErrorReport& report) = 0;

    // The current design's explorer. Results out of date: the result and sketch nodes and
    // "Results" get the out-of-date picture and lose their ticks (markInputChanged calls it).
    virtual void markResultsOutOfDate() = 0;
    // An input page was left: results out of date, and the page's node (by caption) marked as
    // changed or not.
    virtual void markPageLeft(const std::string& caption, bool changed) = 0;
    // The node with the caption gets the picture.
    virtual void setNodeImage(const std::string& caption, int picture) = 0;
    // The node with the caption loses its tick, and regains it with the changed picture when
    // every node under it is ticked.
    virtual void checkWhenChildrenChecked(const std::string& caption) = 0;
};

// The installed port, or nullptr.
ShellPort* shellPort();

// The main window's caption through the installed port; nothing without one.
void showMainCaption(const std::string& caption);

// The explorer's node marks through the installed port; nothing without one. (Marking the
// results out of date is markInputChanged, beside the program state.)
void setExplorerNodeImage(const std::string& caption, int picture);
void checkExplorerNodeWhenChildrenChecked(const std::string& caption);

// Installs a port (nullptr: none) for as long as it lives, then puts back the one before.
class ShellPortScope {
public:
    explicit ShellPortScope(ShellPort* port);
    ~ShellPortScope();
    ShellPortScope(const ShellPortScope&) = delete;
    ShellPortScope& operator=(const ShellPortScope&) = delete;

private:
    ShellPort* previous_;
};

} // namespace kelvarin
