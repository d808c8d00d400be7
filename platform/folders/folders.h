#pragma once
// The program's folders: where the executable and its shipped data live, and where the program
// keeps the settings and files it writes for the person running it.

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

// The application title: names the per-user folders, the settings store and message boxes.
inline constexpr const char* applicationTitle = "Corvalin Kelvarin";

// The folder of the running executable, with the data shipped beside it. Read-only once the
// program is installed: nothing is ever written here.
std::filesystem::path programFolder();

// Points programFolder() elsewhere (tests, or a run from the build tree); an empty path goes
// back to the executable's folder.
void setProgramFolder(const std::filesystem::path& folder);

// The per-user data folder: $XDG_DATA_HOME (else ~/.local/share), then the application title.
// Everything the program writes goes here. Made when missing; throws platform::Error
// PathFileAccessError when it cannot be made.
std::filesystem::path userDataFolder();

// The per-user settings folder: $XDG_CONFIG_HOME (else ~/.config), then the given name.
// Not made here: the settings store makes it on its first save.
std::filesystem::path userConfigFolder(const std::string& name = applicationTitle);

// The machine-wide settings folders, most important first: each absolute entry of
// $XDG_CONFIG_DIRS (else /etc/xdg), then the given name. Whether they exist is not checked.
std::vector<std::filesystem::path> machineConfigFolders(const std::string& name = applicationTitle);

} // namespace platform
