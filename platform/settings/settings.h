#pragma once
// Per-user settings: text values by application, section and key, kept in one INI file per
// application under the user's settings folder; and read-only machine-wide values.

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// The value stored under the key, or defaultValue when there is none. Never fails: a settings
// file that cannot be read gives the default.
std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue = {});

// Stores the value, any text (line breaks and blanks at either end included). A key new to its
// section is listed after the keys already there. The file is written to a temporary file and
// renamed over the old one; saves of several processes at once are made one after the other. On
// the thread named by saveSettingsBrieflyOnThisThread a save waits a second at most for another
// process that holds the settings folder's lock, so that the window saving never freezes; after
// one gave up, the saves of the next seconds there do not wait. Throws platform::Error:
// InvalidProcedureCall for a name the file cannot hold (nothing changes), PathFileAccessError when
// the file cannot be written or the lock was not had in time (the old file stays as it was).
void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value);

// Names the calling thread (the windows' thread) as the one whose saves wait briefly for the
// settings folder's lock; saves on other threads wait until it is free.
void saveSettingsBrieflyOnThisThread();

// Removes the temporary files that saves of the user's settings file left beside it when the
// program was killed while writing them ("settings.ini." and six letters or digits, as a save
// names them); no other file. Does nothing while another process holds the settings folder's
// lock (a save of another copy of the program, whose temporary may still be written), and never
// waits for it. Called at the program's start; never fails.
void removeStaleSettingsTemporaries(const std::string& appName);

// All values of a section as rows of key and value, in the order in which the keys were first
// created; no rows when the section does not exist.
using SettingRows = std::vector<std::pair<std::string, std::string>>;
SettingRows GetAllSettings(const std::string& appName, const std::string& section);

// The user's settings file of an application: "settings.ini" in its settings folder.
std::string settingsFilePath(const std::string& appName);

// A machine-wide value: keyPath names the section ("Software\Vendor\Product\Setup") and
// valueName the key of the file "machine.ini" in the application title's folder of the
// machine-wide settings folders ($XDG_CONFIG_DIRS, else /etc/xdg), the first folder that holds
// the value winning. Nothing when no folder holds it. Never written by the program.
std::optional<std::string> machineSetting(const std::string& keyPath, const std::string& valueName);

// Receives what the person must be told about a settings file (one that was damaged and set
// aside); the program shows it in a message box. Without a handler it goes to standard error.
using SettingsNoticeHandler = std::function<void(const std::string& message)>;
void setSettingsNoticeHandler(SettingsNoticeHandler handler);

} // namespace platform
