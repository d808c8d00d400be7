#pragma once
// The one place where the program reaches the anchor database: makes sure the user's data
// source exists, opens connections to a given database file through it, and restores the file
// from the factory copy that lies beside it. It shows nothing: failures are raised as
// ErrorOccured with the anchor database's error text (errortext.h).

#include "platform/odbc/odbc.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace durnixa {

inline constexpr char ComponentName[] = "Durnixa";
// The user data source every connection goes through.
inline constexpr char DataSourceName[] = "CV Access DSN";
// The ODBC driver the data source is created with (the SQLite 3 driver's registered name).
inline constexpr char DataSourceDriver[] = "SQLite3";
// The data source's description starts with this; the name without its first three
// characters follows.
inline constexpr char DataSourceDescriptionStart[] = "Corvalin ";
// The factory copy of the database, in the data file's folder.
inline constexpr char FactoryDatabaseFileName[] = "Default Anchor Database.mdb";
// The key column of every anchor table.
inline constexpr char AnchorKeyColumn[] = "Anchor ID";
// The file holds no anchor table: it is empty (a copy cut short) or holds other tables only.
inline constexpr long NoAnchorTables = 3078;
// The file may only be read (by its mode bits, or as the driver found it): nothing is written to
// it.
inline constexpr long ReadOnlyDatabase = platform::OdbcError::DatabaseReadOnly;

class Connection {
public:
    using ErrorHandler = std::function<void(const std::string& ErrorMessage)>;

    // Searches the user's data sources for DataSourceName and creates it when it is missing.
    // An error on the way is raised through `onError` (the object is made all the same).
    explicit Connection(ErrorHandler onError = {});

    // True after the last GetConnection succeeded, false after it failed.
    bool Connected() const { return connected_; }
    // The error number of the last GetConnection that failed, 0 after one that succeeded.
    long LastError() const { return lastError_; }

    // Full path of the database file; a plain value, checked when a connection is opened.
    std::string DataFile;

    // A new connection of its own to DataFile, or null: an empty DataFile opens nothing and
    // raises nothing; any other failure raises ErrorOccured (a file in use or damaged with the
    // person's words, unusableDatabaseMessage). The caller holds the connection.
    std::shared_ptr<platform::OdbcConnection> GetConnection();

    // Copies the factory copy over DataFile (by a new file, synced to the disk and renamed over
    // it, so a connection still open on the old file never sees a half-written one, nor a crash
    // a file half on the disk). The factory copy is left read-only, the data file writable. The
    // copies a reset cut off (the program killed) left beside the file go first.
    void ResetDefaultValues();

    // Raised with the error text of every trapped failure.
    ErrorHandler ErrorOccured;

private:
    bool connected_ = false;
    long lastError_ = 0;

    bool SearchForExistingDSN(const std::string& name);
    bool CreateDSN(const std::string& name);
    void ReportError(const std::string& procedure, const std::string& module) noexcept;
};

// The anchor tables of the database, those with the key column AnchorKeyColumn, in the catalog's
// order; a table of anything else is no table of anchors and is never offered. Throws
// platform::Error NoAnchorTables when there is none.
std::vector<std::string> anchorTables(platform::OdbcConnection& connection);

} // namespace durnixa
