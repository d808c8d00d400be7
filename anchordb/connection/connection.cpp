#include "anchordb/connection/connection.h"

#include "anchordb/connection/errortext.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace durnixa {

namespace {

// The name part that marks a copy being made beside `target` by this process: a copy whose
// process no longer runs was cut off (the program killed) and is removed by the next copy.
std::string copyPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".resetting-";
}

// Removes the copies beside the target that a process no longer running left.
void removeStaleCopies(const fs::path& target) {
    const std::string prefix = copyPrefix(target);
    std::error_code error;
    for (fs::directory_iterator it(target.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string rest = name.substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos || dash > 9 ||
            !std::all_of(rest.begin(), rest.begin() + static_cast<std::ptrdiff_t>(dash),
                         [](char c) { return c >= '0' && c <= '9'; }))
            continue;
        const auto pid = static_cast<pid_t>(std::stol(rest.substr(0, dash)));
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        std::error_code ignored;
        fs::remove(it->path(), ignored);
    }
}

// Writes `source`'s bytes to a new file in the target's folder, syncs it to the disk and renames
// it over the target, so that the target is the old file or the whole new one, even after a
// crash.
void replaceFileWithCopy(const fs::path& source, const fs::path& target) {
    removeStaleCopies(target);
    std::string pattern =
        (target.parent_path() / (copyPrefix(target) + std::to_string(::getpid()) + "-XXXXXX"))
            .string();
    int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw fs::filesystem_error("cannot write beside the database file", target,
                                   std::error_code(errno, std::generic_category()));
    ::close(descriptor);
    const fs::path temporary = pattern;
    try {
        fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
        const int copy = ::open(temporary.c_str(), O_RDONLY | O_CLOEXEC);
        if (copy < 0 || ::fsync(copy) != 0) {
            const int failure = errno;
            if (copy >= 0)
                ::close(copy);
            throw fs::filesystem_error("cannot write beside the database file", target,
                                       std::error_code(failure, std::generic_category()));
        }
        ::close(copy);
        fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
    const int folder = ::open(target.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder >= 0) {
        ::fsync(folder);
        ::close(folder);
    }
}

} // namespace

std::vector<std::string> anchorTables(platform::OdbcConnection& connection) {
    std::vector<std::string> tables;
    for (const auto& table : connection.tables()) {
        for (const auto& column : connection.columns(table)) {
            if (platform::equalsNoCase(column.name, AnchorKeyColumn)) {
                tables.push_back(table);
                break;
            }
        }
    }
    if (tables.empty())
        throw platform::Error(NoAnchorTables, "The database file '" + connection.databaseFile() +
                                                  "' holds no anchor table.");
    return tables;
}

Connection::Connection(ErrorHandler onError) : ErrorOccured(std::move(onError)) {
    try {
        if (!SearchForExistingDSN(DataSourceName))
            CreateDSN(DataSourceName);
    } catch (...) {
        ReportError("Class_Initialize", "Connection");
    }
}

bool Connection::SearchForExistingDSN(const std::string& name) {
    // The names are compared exactly, letter case included.
    return platform::odbcUserDataSourceExists(name);
}

bool Connection::CreateDSN(const std::string& name) {
    try {
        // No database path: every connection names its own file.
        const std::string description = DataSourceDescriptionStart + name.substr(3);
        if (!platform::createOdbcUserDataSource(name, DataSourceDriver,
                                                {{"Description", description}}))
            return false;
        connected_ = false;
        return true;
    } catch (...) {
        ReportError("CreateDSN", "Connection");
        return false;
    }
}

std::shared_ptr<platform::OdbcConnection> Connection::GetConnection() {
    if (DataFile.empty()) {
        connected_ = false;
        lastError_ = 0;
        return nullptr;
    }
    try {
        auto connection = platform::OdbcConnection::open(DataSourceName, DataFile);
        connected_ = true;
        lastError_ = 0;
        return connection;
    } catch (...) {
        lastError_ = describeException(std::current_exception()).number;
        ReportError("GetConnection", "Connection");
        connected_ = false;
        return nullptr;
    }
}

void Connection::ResetDefaultValues() {
    try {
        const fs::path dataFile = DataFile;
        const fs::path factory = dataFile.parent_path() / FactoryDatabaseFileName;
        if (!fs::is_regular_file(factory))
            throw platform::Error(platform::ErrorNumber::FileNotFound,
                                  "File not found: '" + factory.string() + "'");
        // The factory copy is read-only, the data file writable, as a person would expect.
        fs::permissions(factory,
                        fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                        fs::perm_options::remove);
        replaceFileWithCopy(factory, dataFile);
        fs::permissions(dataFile,
                        fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                            fs::perms::others_read,
                        fs::perm_options::replace);
    } catch (...) {
        ReportError("ResetDefaultValues", "Connection");
    }
}

void Connection::ReportError(const std::string& procedure, const std::string& module) noexcept {
    raiseErrorOccured(ErrorOccured, ComponentName, module, procedure, DataFile);
}

} // namespace durnixa
