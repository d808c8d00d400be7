#include "anchordb/connection/connection.h"

#include "anchordb/connection/errortext.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace fs = std::filesystem;

namespace durnixa {

namespace {

// Writes `source`'s bytes to a new file in the target's folder and renames it over the target.
void replaceFileWithCopy(const fs::path& source, const fs::path& target) {
    std::string pattern =
        (target.parent_path() / ("." + target.filename().string() + ".XXXXXX")).string();
    int descriptor = ::mkstemp(pattern.data());
    if (descriptor < 0)
        throw fs::filesystem_error("cannot write beside the database file", target,
                                   std::error_code(errno, std::generic_category()));
    ::close(descriptor);
    const fs::path temporary = pattern;
    try {
        fs::copy_file(source, temporary, fs::copy_options::overwrite_existing);
        fs::rename(temporary, target);
    } catch (...) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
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
