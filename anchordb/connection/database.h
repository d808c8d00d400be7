#pragma once
// One table of the anchor database at a time as a data set held in memory, and the upkeep of
// the database around it: tables and columns added and dropped, rows added and deleted, and
// every change of the data set saved in one batch. It asks for names and confirmations through
// platform/prompts and raises failures as ErrorOccured.
//
// Table and column names are always quoted as identifiers and an existing name is used only
// when the catalog lists it; values are always bound.

#include "anchordb/connection/connection.h"

#include "platform/odbc/odbc.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

namespace durnixa {

// Column type codes of the data-access catalog that AddNewField takes.
namespace ColumnType {
inline constexpr long SmallInt = 2;
inline constexpr long Integer = 3;
inline constexpr long Single = 4;
inline constexpr long Double = 5;
inline constexpr long Currency = 6;
inline constexpr long Date = 7;
inline constexpr long Boolean = 11;
inline constexpr long UnsignedTinyInt = 17;
inline constexpr long BigInt = 20;
inline constexpr long WChar = 130;
inline constexpr long Numeric = 131;
inline constexpr long VarWChar = 202;     // variable-length text, the default
inline constexpr long LongVarWChar = 203; // long text
} // namespace ColumnType

class Database {
public:
    using ErrorHandler = std::function<void(const std::string& ErrorMessage)>;
    using TableHandler = std::function<void(const std::string& TableName)>;

    // `onError` receives also the errors of the creation itself (the data-source search).
    explicit Database(ErrorHandler onError = {});
    ~Database();
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;

    // The rows of the current table, loaded by GetData (null before). The editor hands back its
    // working copy by assigning it.
    std::shared_ptr<platform::Recordset> DataSet;

    // Path of the database file; setting it also sets the inner connection's DataFile.
    const std::string& DataSource() const { return dataSource_; }
    void setDataSource(const std::string& New_DataSource);

    std::string PrimaryKey = "Anchor ID";
    // The current table; setting it loads nothing.
    std::string TableName;

    // Asks for a name and adds a table with the current table's columns (names and types only;
    // no key, defaults or rows). 0 when a table was added, -1 when not.
    int16_t AddNewTable();
    // Drops the table after the person confirms.
    void DeleteTable(const std::string& sTableName);
    // Asks for a name and adds a column of that type to the current table; every row gets 0.
    void AddNewField(long DataType = ColumnType::VarWChar);
    // Drops a column of the current table after the person confirms.
    void DeleteField(const std::string& sFieldName);
    // Makes the table current and loads it.
    void GetData(const std::string& DataTable);
    // Appends a row whose key is one more than the largest key held.
    void AddRecord();
    // Deletes the data set's current row after the person confirms.
    void DeleteRecord();
    // Takes back the pending edit of the current row.
    void CancelUpdate();
    // Saves every change of the data set in one transaction. 0 when saved, -1 when not (an
    // incomplete row, no connection, a read-only file (isReadOnly), or a failure; the changes
    // then stay pending). A change the file refused (another program's lock, a read-only or
    // unusable file) is told naming the file and saying it was not saved (unsavedChangeMessage).
    int16_t UpdateDatabase();

    // Events.
    std::function<void()> DatabaseUpdated;
    TableHandler TableAdded;
    TableHandler TableRemoved;
    TableHandler TableChanged;
    ErrorHandler ErrorOccured;

    // Whether the database file may not be changed. Decided by the file's mode bits (never by
    // trying to write, since a privileged user can write any file); tests replace it.
    std::function<bool(const std::filesystem::path&)> isReadOnly;

private:
    std::string dataSource_;
    std::unique_ptr<Connection> connection_;
    bool savingQuietly_ = false; // a save opens the connection: its report waits in heldBack_
    std::string heldBack_;

    std::shared_ptr<platform::OdbcConnection> openConnection();
    bool saveBatch();
    // Tells the person that the change was not saved, where the error number says why (true).
    bool tellUnsaved(long number) noexcept;
    std::string GetTableName();
    std::string GetFieldName();
    void SetFieldValue(const std::string& field, const platform::FieldValue& value);
    void ReportError(const std::string& procedure, const std::string& module) noexcept;
};

// Asks the person for the name of a new column: empty when none is given, or when the name holds a
// control character or is already a column of columns (letter case included), which is refused
// with "Invalid property name!".
std::string askNewColumnName(const platform::Recordset* columns);

// One column of a list of columns, as the anchor picker keeps them.
class Column {
public:
    bool Hidden = false;
    bool IsPrimaryKey = false;
    std::string Name = "NewColumn";
};

// True when no one may write the file by its mode bits.
bool hasNoWriteBits(const std::filesystem::path& file);

} // namespace durnixa
