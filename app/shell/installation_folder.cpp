/*
 * Turns a shipped folder's name into a path according to the kind of installation. A server, or an
 * installation that names no kind, needs only the program's own folder, while a client goes
 * through the server and share names, read from the machine's settings when still empty. Callers
 * must tell an empty string, for an unknown kind, from no value, which comes after a message to
 * the person.
 */
#include "app/shell/installation_folder.h"

#include "app/data/program_state.h"
#include "app/data/settings_readers.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"

#include <filesystem>

namespace kelvarin::shell {

namespace {

// A machine-wide value of the installation; an empty one counts as missing.
bool readInstallationValue(const char* name, std::string& value) {
    if (GetRemoteKeyValue(LocalMachineRoot, installationKey, name, value, readAccessMask) &&
        !value.empty())
        return true;
    // Left empty after a failure, so that the next call tries to read the value again.
    value.clear();
    return false;
}

} // namespace

// names is passed by value but holds references, so the names read here stay with the caller for
// later calls.
std::optional<std::string> installationFolder(const std::string& folderName, ServerShareNames names,
                                              const std::string& unable) {
    namespace fs = std::filesystem;
    const std::string& installType = programState().InstallType;
    if (installType.empty() || installType == "cvServer")
        return (platform::programFolder() / folderName).string() + "/";
    if (installType != "cvClient")
        return std::string();
    if (names.server.empty() && !readInstallationValue("Server Machine", names.server)) {
        platform::msgBox(unable + " because server machine name is not available.");
        return std::nullopt;
    }
    names.serverPath = names.server;
    const std::string shareMissing = unable + " because share name is not available.";
    if (names.share.empty() && !readInstallationValue("Sharename", names.share)) {
        platform::msgBox(shareMissing);
        return std::nullopt;
    }
    const fs::path share = fs::path(names.serverPath) / names.share;
    // With an error code the test does not throw; a share that cannot be reached counts as
    // missing.
    std::error_code error;
    if (!fs::is_directory(share, error)) {
        platform::msgBox(shareMissing);
        return std::nullopt;
    }
    return (share / folderName).string() + "/";
}

} // namespace kelvarin::shell
