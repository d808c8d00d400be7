#pragma once
// The recent-files list: up to four project paths, newest first, kept in the per-user settings
// (section "Recent Files", keys "RecentFile1" to "RecentFile4") and shown in the File menu.

#include "platform/settings/settings.h"

#include <string>

namespace kelvarin {

inline constexpr const char* recentFilesSection = "Recent Files";
inline constexpr int recentFileMenuEntries = 4;

// The File menu's entries are the shell port's (shell_interface.h); without a port there are
// none.

// The last full read of the section: rows of key and path in the store's listing order.
platform::SettingRows& RecentFileSettings();

// After a project file was saved or opened: pushes a path the menu does not show yet onto the
// settings, then reloads the menu.
void UpdateRecentFiles(const std::string& FilePath);

// True when the path is exactly (letter case included) the caption of one of the entries.
bool IsRecentFile(const std::string& FilePath);

// Shifts the stored paths one place down and stores the path as "RecentFile1".
void PushRecentFileSetting(const std::string& FilePath);

// Reads the section into RecentFileSettings and the menu, unless "RecentFile1" is missing or
// empty.
void LoadRecentFileMenu();

// Moves the path's entry to the top of the menu and rewrites the keys from the menu.
void MoveRecentFileToTop(const std::string& FilePath);

} // namespace kelvarin
