#pragma once
// The anchor-table editor's entry point: given the anchor database file, it tells whether the
// file could be opened, shows the editor window modally, and afterwards tells its host that the
// database may have changed. It shows no message of its own: failures are raised as
// ErrorOccured with the anchor database's error text, a file in use or damaged in the person's
// words (durnixa::unusableDatabaseMessage) and only once, however often the window meets it.

#include "anchordb/connection/connection.h"
#include "platform/events/events.h"
#include "platform/odbc/odbc.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tessikor {

inline constexpr char ComponentName[] = "Tessikor";

class frmAnchorTable;

// A row that OK or Apply would save: the database file, the table, a data set standing on the
// row, and the fields the person changed in it (every field of a new row).
struct RowToSave {
    std::string file;
    std::string table;
    std::shared_ptr<platform::Recordset> row;
    std::vector<std::string> changedFields;
};
// The host's check of such a row: the message that refuses the save, or nothing. The editor
// knows no more of the anchor tables than their key; its host knows what it takes from a row.
using RowCheck = std::function<std::optional<std::string>(const RowToSave& row)>;

class EditDatabase {
public:
    // `onError` also receives the errors of the creation itself (the data-source search).
    explicit EditDatabase(std::function<void(const std::string&)> onError = {});
    ~EditDatabase();
    EditDatabase(const EditDatabase&) = delete;
    EditDatabase& operator=(const EditDatabase&) = delete;

    // The database file; setting it opens the file to list its tables.
    std::string DataFileName() const;
    void setDataFileName(const std::string& New_DataFileName);

    // Shows the editor window modally when the file could be opened, and an empty one when it is
    // damaged (so that its factory copy can be restored there); then raises DatabaseUpdated,
    // unless the file was found in use or damaged and the window never read it since.
    void ShowEditTable();

    // Whether the file could be opened at the last attempt.
    bool Connected() const;

    // The database's tables as last listed, kept current while the window adds and drops
    // tables.
    const std::vector<std::string>& TableNames() const { return tableNames_; }

    // Checks every row OK and Apply would save; a refused row is told, and the window stays
    // open with nothing saved. Given before ShowEditTable; none checks nothing.
    RowCheck CheckRow;

    platform::Event<> DatabaseUpdated;
    platform::Event<const std::string&> ErrorOccured;

private:
    std::unique_ptr<durnixa::Connection> conn;
    frmAnchorTable* frmEditDatabase = nullptr; // only while ShowEditTable shows it
    std::vector<std::string> tableNames_;
    long unusable_ = 0;        // DatabaseInUse or DatabaseDamaged when the last listing met it
    std::string toldUnusable_; // what the person was told of it, never raised twice

    int16_t GetTableIndex(const std::string& name);
    void UpdateTableCollection();
    void frmEditDatabase_TableAdded(const std::string& NewTableName);
    void frmEditDatabase_TableDeleted(const std::string& TableName);
    void noteUnusable(long errorNumber);
    void raise(const std::string& text);
    void ReportError(const std::string& procedure, const std::string& module) noexcept;
};

// The error text of the editor's classes for the exception being handled; a database file in use
// or damaged is told in the person's words about `dataFile` (durnixa::errorTextOf).
std::string currentErrorText(const std::string& module, const std::string& procedure,
                             const std::string& dataFile = {}) noexcept;

} // namespace tessikor
