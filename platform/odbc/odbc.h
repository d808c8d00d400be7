#pragma once
// ODBC data access: the user's own data sources (found and created in the user's ODBC file only),
// connections that name their SQLite database file, a catalog of tables and columns, and a
// disconnected data set whose changes are sent back in one batch.
//
// The header is free of Qt so that any component can hold a data set; the connections run on Qt
// SQL's ODBC driver, which needs the application object to exist.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace platform {

// Error numbers of the data-access layer. They keep the numbers of the data-access runtime the
// program was first written against, since error texts show them.
namespace OdbcError {
// The driver or the database refused an operation; the description is the driver's text.
inline constexpr long DataAccess = -2147467259;
// A table, column or field of that name does not exist.
inline constexpr long ItemNotFound = 3265;
// The data set stands before its first or after its last row, or the row was deleted.
inline constexpr long NoCurrentRecord = 3021;
// The data set is closed, or is connected to no database.
inline constexpr long ObjectClosed = 3704;
// A malformed filter or a value the operation cannot take.
inline constexpr long BadArguments = 3001;
// Another program holds the database file locked ("file already in use").
inline constexpr long DatabaseInUse = 3045;
// The file is no database, or its pages are damaged ("the file may be corrupt").
inline constexpr long DatabaseDamaged = 3049;
// The file may not be written: the driver opened it for reading only (a read-only file system,
// a file it may not open for writing).
inline constexpr long DatabaseReadOnly = 3027;
} // namespace OdbcError

// The error number of a driver's refusal from its native error codes (SQLite's, several joined by
// ";"): DatabaseInUse, DatabaseDamaged, DatabaseReadOnly, else DataAccess.
long errorNumberOfNativeCodes(const std::string& codes);

// ---------------------------------------------------------------------------------------------
// User data sources. Every call works in user mode only and restores the installer's mode after.

// Names of the data sources in the user's ODBC file, exactly as written there.
std::vector<std::string> odbcUserDataSources();

// True when a user data source of exactly this name (letter case included) exists.
bool odbcUserDataSourceExists(const std::string& name);

// Writes the user data source with its driver and attributes. The installer's own rules apply:
// a section whose name differs only in letter case is replaced whole. False when refused.
bool createOdbcUserDataSource(const std::string& name, const std::string& driver,
                              const std::vector<std::pair<std::string, std::string>>& attributes);

// One attribute of a user data source, empty when it or the data source is missing.
std::string odbcUserDataSourceAttribute(const std::string& name, const std::string& key);

// ---------------------------------------------------------------------------------------------
// Values

// One field value of a data set: Empty (a new row's field that was never given a value), Null
// (the database's null), or an integer, real or text value.
class FieldValue {
public:
    enum class Kind { Empty, Null, Integer, Real, Text };

    FieldValue() = default; // Empty
    static FieldValue null();
    FieldValue(std::int64_t value);
    FieldValue(int value) : FieldValue(static_cast<std::int64_t>(value)) {}
    FieldValue(double value);
    FieldValue(std::string value);
    FieldValue(const char* value) : FieldValue(std::string(value)) {}

    Kind kind() const noexcept { return kind_; }
    bool isEmpty() const noexcept { return kind_ == Kind::Empty; }
    bool isNull() const noexcept { return kind_ == Kind::Null; }
    bool isNumber() const noexcept { return kind_ == Kind::Integer || kind_ == Kind::Real; }
    // Holds a value: neither Empty nor Null.
    bool hasValue() const noexcept { return kind_ != Kind::Empty && kind_ != Kind::Null; }

    // The value as a number: numbers as they are, text that is nothing but a decimal number read
    // with "." as the decimal point. Empty, Null or other text throw TypeMismatch (13).
    double toDouble() const;
    // The value as a whole number (a real rounded half to even); throws TypeMismatch (13) as
    // toDouble does and Overflow (6) out of range.
    std::int64_t toInt64() const;
    // The value as text: text as it is, numbers in their shortest exact form, "" for Empty and
    // Null.
    std::string toText() const;

    // Same kind and same value.
    bool operator==(const FieldValue& other) const = default;

private:
    Kind kind_ = Kind::Empty;
    std::int64_t integer_ = 0;
    double real_ = 0.0;
    std::string text_;
};

// ---------------------------------------------------------------------------------------------
// Catalog

struct ColumnInfo {
    std::string name;
    std::string declaredType; // as the table was created ("INTEGER", "VARCHAR(255)", ...)
    bool isKey = false;       // part of the table's primary key
};

class Recordset;

// How long a statement waits for another program's lock on the file before it is refused: long
// enough for another program's short write, short enough that a person is told at once.
inline constexpr int busyTimeoutMilliseconds = 1000;

// A connection to one SQLite database file through a user data source. It closes when the last
// holder lets it go. All names given to it are quoted as identifiers; values are bound.
//
// A file that another program holds locked is waited for, busyTimeoutMilliseconds by each step
// that reads it (opening the connection takes two), and then refused with DatabaseInUse; a file
// that is no database or whose pages are damaged is refused with DatabaseDamaged, a write to a
// file the driver could open for reading only with DatabaseReadOnly. Every other
// refusal of the driver is DataAccess with the driver's text.
class OdbcConnection : public std::enable_shared_from_this<OdbcConnection> {
public:
    // Opens the file through the data source (the file is named in the connection, so the data
    // source's own database setting is never used) and reads it whole. A missing file is refused,
    // never created; a path with characters the connection string cannot carry is refused; a
    // damaged file or one another program holds is refused as above. Throws Error.
    static std::shared_ptr<OdbcConnection> open(const std::string& dataSourceName,
                                                const std::string& databaseFile);
    ~OdbcConnection();
    OdbcConnection(const OdbcConnection&) = delete;
    OdbcConnection& operator=(const OdbcConnection&) = delete;

    const std::string& databaseFile() const noexcept;

    // Tables of the database in the catalog's order; the database's own tables (sqlite_*) and
    // views are left out.
    std::vector<std::string> tables();
    // Every name a new table would clash with: tables and views of any kind.
    std::vector<std::string> allTableNames();
    // The catalog's spelling of a table or view, matched without regard to letter case as the
    // database itself matches names; nothing when there is none.
    std::optional<std::string> findTable(const std::string& name);
    // Columns of a table in their order; throws ItemNotFound for an unknown table.
    std::vector<ColumnInfo> columns(const std::string& table);

    // A new table with these columns (name and declared type; no key, no defaults).
    void createTable(const std::string& name, const std::vector<ColumnInfo>& columns);
    void dropTable(const std::string& name);
    // A new column; its default fills the existing rows. `defaultValue` Empty gives none.
    void addColumn(const std::string& table, const ColumnInfo& column,
                   const FieldValue& defaultValue);
    void dropColumn(const std::string& table, const std::string& column);

    // Every row of a table, in the table's order, as a data set connected to this connection.
    std::shared_ptr<Recordset> openTable(const std::string& table);

    // Sends every pending change of the data set in one transaction. On any failure nothing is
    // changed in the database, the changes stay pending in the data set and Error is thrown.
    void updateBatch(Recordset& data);

    struct Impl;

private:
    explicit OdbcConnection(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
    friend class Recordset;
};

// Checks that a database path can be named in a connection; the reason it cannot, or nothing.
std::optional<std::string> unusableDatabasePath(const std::string& path);

// ---------------------------------------------------------------------------------------------
// Data set

// The rows of one table held in memory. Edits stay in memory until `updateBatch`. Clones share
// the rows (an edit through one is seen by all) and each has its own current row and filter.
class Recordset {
public:
    Recordset(); // closed, no fields
    ~Recordset();

    bool isOpen() const;
    const std::string& tableName() const;
    // Closes this data set: its fields and rows are gone for it (clones keep them).
    void close();

    // Connection used by updateBatch and requery; a data set may live without one.
    void setActiveConnection(std::shared_ptr<OdbcConnection> connection);
    void disconnect() { setActiveConnection(nullptr); }
    const std::shared_ptr<OdbcConnection>& activeConnection() const;
    // Reloads the table's rows through the active connection; pending changes are dropped.
    void requery();
    // Sends the pending changes through the active connection (see OdbcConnection::updateBatch).
    void updateBatch();

    // Fields.
    std::size_t fieldCount() const;
    const ColumnInfo& fieldInfo(std::size_t index) const;
    // Position of a field, names matched without regard to letter case; nothing when absent.
    std::optional<std::size_t> fieldIndex(const std::string& name) const;

    // A new data set over the same rows, on its first row, without a filter.
    std::shared_ptr<Recordset> clone() const;

    // Rows visible through this data set: not deleted and passing the filter.
    long recordCount() const;
    bool isBof() const;
    bool isEof() const;
    // On a row that is not deleted.
    bool hasCurrentRow() const;
    void moveFirst();
    void moveLast();
    void moveNext();
    void movePrevious();

    // Values of the current row. A field that does not exist reads as nothing; reading or
    // writing without a current row throws NoCurrentRecord.
    std::optional<FieldValue> field(const std::string& name) const;
    const FieldValue& value(std::size_t index) const;
    void setValue(const std::string& name, const FieldValue& value); // ItemNotFound if absent
    void setValue(std::size_t index, const FieldValue& value);

    // Appends a row with every field Empty and makes it current.
    void addNew();
    // Marks the current row deleted; the data set then has no current row until it moves.
    void deleteCurrent();
    // True while the current row has an edit begun since the cursor last moved to it.
    bool editPending() const;
    // Takes back the pending edit of the current row (a row added by it is removed).
    void cancelUpdate();

    // Filter of the form  Field = 'text'  (or a number; [Field] for names with blanks). The
    // text is compared with numbers as a number and with text without regard to letter case.
    // An empty filter shows every row. The data set moves to its first row.
    void setFilter(const std::string& filter);
    const std::string& filter() const;

    bool hasPendingChanges() const;
    // Names of the fields, in field order, that are Empty in any added row, or that lost their
    // value (now Empty or Null, held before) in any changed row.
    std::vector<std::string> emptyFieldsOfChangedRows() const;
    // The rows added or changed since the data set was read (deleted ones left out), in row
    // order: each a data set of its own standing on the row, with the names of the fields whose
    // value the row changed (every field of an added row).
    struct ChangedRow {
        std::shared_ptr<Recordset> row;
        std::vector<std::string> fields;
    };
    std::vector<ChangedRow> changedRows() const;
    // The largest value of a field over every row held (deleted and filtered ones included) as
    // a whole number; nothing when no row holds a value there.
    std::optional<std::int64_t> largestValue(std::size_t index) const;

    struct Store;
    struct Row;

private:
    enum class Position { Bof, OnRow, Eof };
    struct EditSnapshot;

    std::shared_ptr<Store> store_;
    std::shared_ptr<OdbcConnection> connection_;
    Position position_ = Position::Bof;
    std::shared_ptr<Row> current_;
    std::string filter_;
    std::size_t filterField_ = 0;
    FieldValue filterValue_;
    std::shared_ptr<EditSnapshot> edit_;

    std::vector<std::shared_ptr<Row>> visibleRows() const;
    bool isVisible(const Row& row) const;
    void moveTo(const std::shared_ptr<Row>& row, Position ifNone);
    Row& currentRow() const;
    void requireOpen() const;
    void beginEdit();
    friend std::shared_ptr<Recordset> makeRecordset(std::shared_ptr<Store> store,
                                                    std::shared_ptr<OdbcConnection> connection);
    friend class OdbcConnection;
};

} // namespace platform
