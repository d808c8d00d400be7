#pragma once
// Where the anchor database lives. The program ships the database and its factory copy in the
// "Data Sources" folder beside the executable (read-only once installed); each user works on
// copies in the per-user data folder, made on first use.

#include <filesystem>

namespace durnixa {

inline constexpr char DatabaseFolderName[] = "Data Sources";
inline constexpr char DefaultDatabaseFileName[] = "Anchors.mdb";

// The "Data Sources" folder beside the running program.
std::filesystem::path shippedDatabaseFolder();

// The "Data Sources" folder of the per-user data folder ($XDG_DATA_HOME, else ~/.local/share,
// then the application title).
std::filesystem::path userDatabaseFolder();

// Makes `userFolder` and copies each shipped file into it that it does not have yet; a file the
// user already has is never replaced. Returns `userFolder`. Throws filesystem_error.
std::filesystem::path prepareDatabaseFolder(const std::filesystem::path& shippedFolder,
                                            const std::filesystem::path& userFolder);

// The user's database folder, prepared from the shipped one: the default folder of the
// anchor database setting.
std::filesystem::path defaultDatabaseFolder();

} // namespace durnixa
