#include "anchordb/connection/databasefiles.h"

#include "anchordb/connection/connection.h"

#include <cstdlib>

namespace fs = std::filesystem;

namespace durnixa {

namespace {
const char* const applicationTitle = "Corvalin Kelvarin";
}

fs::path shippedDatabaseFolder() {
    std::error_code error;
    fs::path program = fs::read_symlink("/proc/self/exe", error);
    return (error ? fs::current_path() : program.parent_path()) / DatabaseFolderName;
}

fs::path userDatabaseFolder() {
    fs::path data;
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        data = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        data = fs::path(home) / ".local/share";
    else
        data = fs::temp_directory_path();
    return data / applicationTitle / DatabaseFolderName;
}

fs::path prepareDatabaseFolder(const fs::path& shippedFolder, const fs::path& userFolder) {
    fs::create_directories(userFolder);
    for (const char* name : {DefaultDatabaseFileName, FactoryDatabaseFileName}) {
        const fs::path target = userFolder / name;
        if (fs::exists(target) || !fs::exists(shippedFolder / name))
            continue;
        // Copied under another name and renamed, so a half-made copy is never taken for one.
        const fs::path partial = userFolder / (std::string(".") + name + ".partial");
        fs::copy_file(shippedFolder / name, partial, fs::copy_options::overwrite_existing);
        fs::permissions(partial,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        fs::perm_options::replace);
        fs::rename(partial, target);
    }
    return userFolder;
}

fs::path defaultDatabaseFolder() {
    return prepareDatabaseFolder(shippedDatabaseFolder(), userDatabaseFolder());
}

} // namespace durnixa
