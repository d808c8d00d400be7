#pragma once
// Where the folders shipped with the program (its help, its examples) are found for this
// installation.

#include <optional>
#include <string>

namespace kelvarin::shell {

// The names by which a client reaches the server's shared folder, read once and kept.
struct ServerShareNames {
    std::string& server;
    std::string& serverPath;
    std::string& share;
};

// The folder named folderName, ending in a separator: beside the program for a server
// installation or one that names no kind; in the server's shared folder, mounted here, for a
// client ("Server Machine" names where the server is mounted, "Sharename" the shared folder
// within it); "" for any other kind. A client's names are read when not yet known; when one
// cannot be read, or the shared folder is not there, the person is told what cannot be done
// (unable, such as "Unable to locate Examples") and why, and nothing is returned.
std::optional<std::string> installationFolder(const std::string& folderName, ServerShareNames names,
                                              const std::string& unable);

} // namespace kelvarin::shell
