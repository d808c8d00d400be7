// The program's folders, after the XDG base-directory rules: a variable that is unset, empty or
// not an absolute path counts as missing.

#include "platform/folders/folders.h"

#include "platform/errors/errors.h"

#include <cstdlib>
#include <pwd.h>
#include <system_error>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

fs::path programFolderOverride;

fs::path absoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value)
        return {};
    fs::path path(value);
    return path.is_absolute() ? path : fs::path();
}

fs::path homeFolder() {
    fs::path home = absoluteFromEnv("HOME");
    if (!home.empty())
        return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir)
        return entry->pw_dir;
    return fs::path("/");
}

fs::path baseFolder(const char* variable, const fs::path& fallbackUnderHome) {
    fs::path base = absoluteFromEnv(variable);
    return base.empty() ? homeFolder() / fallbackUnderHome : base;
}

} // namespace

fs::path programFolder() {
    if (!programFolderOverride.empty())
        return programFolderOverride;
    std::error_code error;
    fs::path executable = fs::read_symlink("/proc/self/exe", error);
    if (error)
        return fs::current_path();
    return executable.parent_path();
}

void setProgramFolder(const fs::path& folder) {
    programFolderOverride = folder;
}

fs::path userDataFolder() {
    fs::path folder = baseFolder("XDG_DATA_HOME", ".local/share") / applicationTitle;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error || !fs::is_directory(folder))
        throw Error(ErrorNumber::PathFileAccessError,
                    "Cannot make the data folder " + folder.string() + ": " + error.message(),
                    "userDataFolder");
    return folder;
}

fs::path userConfigFolder(const std::string& name) {
    return baseFolder("XDG_CONFIG_HOME", ".config") / name;
}

std::vector<fs::path> machineConfigFolders(const std::string& name) {
    std::vector<fs::path> folders;
    const char* value = std::getenv("XDG_CONFIG_DIRS");
    std::string list = value ? value : "";
    std::size_t start = 0;
    while (start <= list.size()) {
        std::size_t end = list.find(':', start);
        if (end == std::string::npos)
            end = list.size();
        fs::path entry(list.substr(start, end - start));
        if (entry.is_absolute())
            folders.push_back(entry / name);
        start = end + 1;
    }
    if (folders.empty())
        folders.push_back(fs::path("/etc/xdg") / name);
    return folders;
}

} // namespace platform
