// The recent-files list. Every failure is ignored and the next statement runs: a list that
// cannot be kept must never stop a file from being opened or saved.

#include "app/data/recent_files.h"

#include "app/data/shell_interface.h"
#include "platform/folders/folders.h"

namespace kelvarin {
namespace {

std::string recentFileKey(int position) {
    return "RecentFile" + std::to_string(position);
}

std::string readRecentFile(int position) {
    return platform::GetSetting(platform::applicationTitle, recentFilesSection,
                                recentFileKey(position), "");
}

void storeRecentFile(int position, const std::string& path) {
    try {
        platform::SaveSetting(platform::applicationTitle, recentFilesSection,
                              recentFileKey(position), path);
    } catch (...) {
    }
}

// Guards the shell calls below: a row past the fourth, or a run without a port, stops here instead
// of reaching the shell.
bool entryExists(int index) {
    return shellPort() && index >= 0 && index < recentFileMenuEntries;
}

// The caption of an entry; an entry that does not exist reads as empty.
std::string captionOf(int index) {
    if (!entryExists(index))
        return {};
    try {
        return shellPort()->recentFileCaption(index);
    } catch (...) {
        return {};
    }
}

void setCaption(int index, const std::string& caption) {
    if (!entryExists(index))
        return;
    try {
        shellPort()->setRecentFileCaption(index, caption);
    } catch (...) {
    }
}

void showEntry(int index) {
    if (!entryExists(index))
        return;
    try {
        shellPort()->setRecentFileVisible(index, true);
    } catch (...) {
    }
}

} // namespace

platform::SettingRows& RecentFileSettings() {
    static platform::SettingRows rows;
    return rows;
}

void UpdateRecentFiles(const std::string& FilePath) {
    if (!IsRecentFile(FilePath))
        PushRecentFileSetting(FilePath);
    LoadRecentFileMenu();
}

// An entry not yet filled reads as empty, so while the menu has one an empty path counts as found
// and UpdateRecentFiles pushes nothing.
bool IsRecentFile(const std::string& FilePath) {
    // Hidden entries count: their caption is empty.
    for (int i = 0; i < recentFileMenuEntries; ++i)
        if (entryExists(i) && captionOf(i) == FilePath)
            return true;
    return false;
}

void PushRecentFileSetting(const std::string& FilePath) {
    // Runs from the last place up so that each path is copied before its key is overwritten. With
    // A, B, C, D stored and E pushed, C goes to 4, B to 3, A to 2 and E to 1; D drops out.
    for (int i = recentFileMenuEntries - 1; i >= 1; --i) {
        std::string path = readRecentFile(i);
        if (!path.empty())
            storeRecentFile(i + 1, path);
    }
    storeRecentFile(1, FilePath);
}

void LoadRecentFileMenu() {
    if (readRecentFile(1).empty())
        return;
    RecentFileSettings() = platform::GetAllSettings(platform::applicationTitle, recentFilesSection);
    const auto& rows = RecentFileSettings();
    // Row i fills entry i whatever key it came from, so the menu follows the store's listing
    // order.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        setCaption(static_cast<int>(i), rows[i].second);
        showEntry(static_cast<int>(i));
    }
}

void MoveRecentFileToTop(const std::string& FilePath) {
    // The count comes from the rows LoadRecentFileMenu last read; before any were read, last is -1
    // and nothing changes.
    const int last = static_cast<int>(RecentFileSettings().size()) - 1;
    for (int i = 0; i <= last; ++i) {
        std::string caption = captionOf(i);
        // One unfilled caption leaves menu and settings untouched, which also covers running
        // without a port.
        if (caption.empty() || caption.compare(0, 10, "RecentFile") == 0)
            return;
    }
    int position = -1;
    for (int i = 0; i <= last; ++i) {
        if (captionOf(i) == FilePath) {
            position = i;
            break;
        }
    }
    if (position == -1)
        return;
    // Runs downward so that each caption is read before it is replaced. For C in A, B, C, entry 2
    // takes B, entry 1 takes A, then entry 0 gets C.
    for (int i = position; i >= 1; --i)
        setCaption(i, captionOf(i - 1));
    setCaption(0, FilePath);
    for (int i = 0; i <= last; ++i) {
        std::string caption = captionOf(i);
        if (!caption.empty())
            storeRecentFile(i + 1, caption);
    }
}

} // namespace kelvarin
