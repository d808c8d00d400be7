// Data sources through unixODBC's installer calls; connections, catalog and batch updates
// through Qt SQL's ODBC driver and the SQLite ODBC driver.

#include "platform/odbc/odbc.h"
#include "platform/odbc/recordset_store.h"
#include "platform/text/text.h"

#include "platform/errors/errors.h"

#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QTime>
#include <QVariant>

#include <odbcinst.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <regex>

namespace platform {

namespace {

// Manages the user's ODBC data sources through the installer's profile calls, and opens SQLite
// files through Qt's ODBC driver for catalog queries, table changes and record sets. Opening
// checks the path and the source name before they enter the connection string, and the file itself
// before the connection is handed out. Statements run through two helpers that turn driver errors
// into Error. A table is read into a store whose rows remember their row number and original
// values; the batch update compares against these, writes all changes in one transaction and
// alters the rows in memory only after the commit.
const char* const odbcIni = "odbc.ini";

// Runs installer calls against the user's ODBC file only, and puts the mode back after.
class UserModeScope {
public:
    UserModeScope() {
        // Where the current mode cannot be read, the scope ends with user and system sources both
        // in view.
        if (!SQLGetConfigMode(&previous_))
            previous_ = ODBC_BOTH_DSN;
        SQLSetConfigMode(ODBC_USER_DSN);
    }
    ~UserModeScope() { SQLSetConfigMode(previous_); }
    // A copy would put the mode back a second time, possibly in the middle of another scope.
    UserModeScope(const UserModeScope&) = delete;
    UserModeScope& operator=(const UserModeScope&) = delete;

private:
    UWORD previous_ = ODBC_BOTH_DSN;
};

// The installer's profile read, with a buffer grown until the answer fits.
std::string readProfile(const char* section, const char* key) {
    std::vector<char> buffer(4096);
    for (;;) {
        int length = SQLGetPrivateProfileString(section, key, "", buffer.data(),
                                                static_cast<int>(buffer.size()), odbcIni);
        if (length < 0)
            return {};
        // A cut answer shows only by a length close to the buffer's size, so such a length counts
        // as cut: with 4096 bytes, 4093 is accepted and 4094 leads to another round.
        if (static_cast<std::size_t>(length) + 2 < buffer.size())
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        // The size grows by four from 2^12. At 2^24 it is not yet over the limit, so one last
        // round runs with 2^26 bytes; an answer that fills even that reads as empty.
        if (buffer.size() > (1u << 24))
            return {};
        buffer.resize(buffer.size() * 4);
    }
}

bool hasControlCharacter(const std::string& text) {
    // Without the cast, a signed char would make the bytes of every non-ASCII letter negative, and
    // so less than 32.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// Refuses a text the database would not store as it stands: cut at a NUL, or with replacement
// characters for bytes that are not UTF-8.
void requireStorableText(const std::string& text, const std::string& what) {
    // NUL is valid UTF-8, so it needs a test of its own.
    if (text.find('\0') != std::string::npos)
        throw Error(OdbcError::BadArguments,
                    what + " holds a NUL character, which the database cannot store.");
    if (!isValidUtf8(text))
        throw Error(OdbcError::BadArguments,
                    what + " holds bytes that are not UTF-8 text, which the database cannot "
                           "store as they are.");
}

// Blanks, quotes and SQL keywords are allowed in a name, because names go into the SQL through
// quoteIdentifier.
bool isUsableName(const std::string& name) {
    return !name.empty() && !hasControlCharacter(name) && isValidUtf8(name);
}

// Doubles each quote inside the name, so that it cannot end the identifier early: a"b becomes
// "a""b".
std::string quoteIdentifier(const std::string& name) {
    std::string quoted = "\"";
    for (char c : name) {
        quoted += c;
        if (c == '"')
            quoted += '"';
    }
    return quoted + "\"";
}

// A declared type read from the file goes into the SQL text of a new table, so only the plain
// forms ("VARCHAR(255)", "DOUBLE", "DECIMAL(19, 4)") pass; anything else becomes TEXT.
std::string safeDeclaredType(const std::string& type) {
    // The outer group is optional, so an empty type passes as it is and the callers then write no
    // type at all. "VARCHAR(255) DEFAULT 1" has text after the bracket and becomes TEXT.
    static const std::regex plain(
        R"(^([A-Za-z][A-Za-z0-9_ ]*(\(\s*[0-9]+\s*(,\s*[0-9]+\s*)?\))?)?$)");
    return std::regex_match(type, plain) ? type : std::string("TEXT");
}

// Spells a value as SQL text for a DEFAULT clause, which takes no bound parameter. Numbers go in
// as their text, a text is put in single quotes with inner ones doubled (it's becomes 'it''s'),
// and any other kind becomes NULL.
std::string literal(const FieldValue& value) {
    switch (value.kind()) {
    case FieldValue::Kind::Integer:
    case FieldValue::Kind::Real:
        return value.toText();
    case FieldValue::Kind::Text: {
        const std::string text = value.toText();
        if (text.find('\0') != std::string::npos)
            throw Error(OdbcError::BadArguments, "A default value cannot hold a NUL character.");
        requireStorableText(text, "The default value");
        std::string quoted = "'";
        for (char c : text) {
            quoted += c;
            if (c == '\'')
                quoted += '\'';
        }
        return quoted + "'";
    }
    default:
        return "NULL";
    }
}

QString qs(const std::string& text) {
    return QString::fromStdString(text);
}

// SQLite's answers (the driver's native error codes; an extended code carries its primary code
// in its low byte) that say what became of the file rather than of the statement.
constexpr int sqliteBusy = 5;     // another connection holds a lock the statement needs
constexpr int sqliteLocked = 6;   // a table is locked
constexpr int sqliteReadOnly = 8; // "attempt to write a readonly database"
constexpr int sqliteCorrupt = 11; // "database disk image is malformed"
constexpr int sqliteNotADb = 26;  // "file is not a database"

long errorNumberOf(const QSqlError& error) {
    return errorNumberOfNativeCodes(error.nativeErrorCode().toStdString());
}

// The driver's own message is preferred; the caller's text stands in only when that message is
// blank.
[[noreturn]] void throwDriverError(const QSqlError& error, const std::string& what) {
    std::string text = error.text().trimmed().toStdString();
    throw Error(errorNumberOf(error), text.empty() ? what : text);
}

[[noreturn]] void itemNotFound(const std::string& name) {
    throw Error(OdbcError::ItemNotFound,
                "Item cannot be found in the collection corresponding to the requested name or "
                "ordinal: '" +
                    name + "'");
}

// Brings the driver's many types down to null, integer, real and text. Dates and times become ISO
// text, and types without a case of their own go through QVariant's conversion to a string.
FieldValue fromVariant(const QVariant& value) {
    if (value.isNull())
        return FieldValue::null();
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return FieldValue(static_cast<std::int64_t>(value.toBool() ? 1 : 0));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::LongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        return FieldValue(static_cast<std::int64_t>(value.toLongLong()));
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        qulonglong u = value.toULongLong();
        // An unsigned value above 2^63 - 1 would turn negative as a signed integer, so it becomes
        // a real number, at the cost of its last digits.
        if (u > static_cast<qulonglong>(std::numeric_limits<std::int64_t>::max()))
            return FieldValue(static_cast<double>(u));
        return FieldValue(static_cast<std::int64_t>(u));
    }
    case QMetaType::Double:
    case QMetaType::Float:
        return FieldValue(value.toDouble());
    case QMetaType::QByteArray:
        return FieldValue(value.toByteArray().toStdString());
    case QMetaType::QDate:
        return FieldValue(value.toDate().toString(Qt::ISODate).toStdString());
    case QMetaType::QTime:
        return FieldValue(value.toTime().toString(Qt::ISODate).toStdString());
    case QMetaType::QDateTime:
        return FieldValue(value.toDateTime().toString(Qt::ISODate).toStdString());
    default:
        return FieldValue(value.toString().toStdString());
    }
}

QVariant toVariant(const FieldValue& value) {
    switch (value.kind()) {
    case FieldValue::Kind::Integer:
        return QVariant(static_cast<qlonglong>(value.toInt64()));
    case FieldValue::Kind::Real:
        return QVariant(value.toDouble());
    case FieldValue::Kind::Text:
        return QVariant(qs(value.toText()));
    default:
        // A variant built from a type alone is null but still typed, so the driver is given a null
        // text rather than a variant with no type.
        return QVariant(QMetaType::fromType<QString>());
    }
}

// Gives every connection a name of its own, since Qt replaces a registered connection when its
// name is used again. Atomic, so that two threads opening at once get different numbers.
std::atomic<unsigned long> connectionCounter{0};

} // namespace

// The first code that has a meaning here decides; others are passed over. With "0;261", 0 matches
// nothing and 261 & 0xff is 5, so the answer is DatabaseInUse. An empty or unreadable text ends as
// DataAccess.
long errorNumberOfNativeCodes(const std::string& codes) {
    // The driver manager may hand over several records, their codes joined by ";".
    for (const QString& code : QString::fromStdString(codes).split(QLatin1Char(';'))) {
        bool isNumber = false;
        const int primary = code.trimmed().toInt(&isNumber) & 0xff;
        if (!isNumber)
            continue;
        if (primary == sqliteBusy || primary == sqliteLocked)
            return OdbcError::DatabaseInUse;
        if (primary == sqliteCorrupt || primary == sqliteNotADb)
            return OdbcError::DatabaseDamaged;
        if (primary == sqliteReadOnly)
            return OdbcError::DatabaseReadOnly;
    }
    return OdbcError::DataAccess;
}

// ---------------------------------------------------------------------------------------------
// User data sources

std::vector<std::string> odbcUserDataSources() {
    UserModeScope userMode;
    // With neither section nor key the installer lists the section names, parted by NULs. The
    // string is built from a length, so it keeps those NULs.
    std::string list = readProfile(nullptr, nullptr);
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < list.size()) {
        std::size_t end = list.find('\0', start);
        // The last name may come without a closing NUL and then runs to the end of the list. Empty
        // pieces between two NULs are skipped.
        if (end == std::string::npos)
            end = list.size();
        if (end > start)
            names.push_back(list.substr(start, end - start));
        start = end + 1;
    }
    return names;
}

bool odbcUserDataSourceExists(const std::string& name) {
    auto names = odbcUserDataSources();
    // The comparison is exact, so a name in other letter case counts as missing.
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool createOdbcUserDataSource(const std::string& name, const std::string& driver,
                              const std::vector<std::pair<std::string, std::string>>& attributes) {
    // Section and key text that the ODBC file cannot carry would change its structure.
    auto unsafe = [](const std::string& text) {
        return text.empty() || hasControlCharacter(text) ||
               text.find_first_of("[]=") != std::string::npos;
    };
    if (unsafe(name) || unsafe(driver))
        return false;
    // A value may be empty or hold "=" and brackets; only control characters are refused, since a
    // line break would start a new line in the file. Everything is checked before the first write,
    // so refused input leaves the file as it was.
    for (const auto& [key, value] : attributes)
        if (unsafe(key) || hasControlCharacter(value))
            return false;
    UserModeScope userMode;
    // This writes the section anew with its driver, so the attributes have to follow it; written
    // earlier, they would be lost when the source already exists.
    if (!SQLWriteDSNToIni(name.c_str(), driver.c_str()))
        return false;
    for (const auto& [key, value] : attributes)
        if (!SQLWritePrivateProfileString(name.c_str(), key.c_str(), value.c_str(), odbcIni))
            return false;
    return true;
}

std::string odbcUserDataSourceAttribute(const std::string& name, const std::string& key) {
    UserModeScope userMode;
    // A missing source, a missing key and an empty value all read as "".
    return readProfile(name.c_str(), key.c_str());
}

// ---------------------------------------------------------------------------------------------
// Connection

std::optional<std::string> unusableDatabasePath(const std::string& path) {
    // Each answer is a phrase that open() puts behind "cannot be used: "; nullopt means that the
    // path may go into the connection string.
    if (path.empty())
        return "the path is empty";
    if (hasControlCharacter(path))
        return "it holds a control character";
    // In a connection string ";" ends an attribute and braces quote a value, so a path with one of
    // them could add or change settings.
    if (path.find_first_of(";{}") != std::string::npos)
        return "it holds one of the characters ; { }";
    // Qt's driver reads a name with ".dsn" as a file data source, and one with "DRIVER=" or
    // "SERVER=" as a full connection string: neither may come from a path.
    if (path.find('=') != std::string::npos)
        return "it holds the character =";
    // The test ignores letter case and looks at the whole path, so a folder such as "old.DSN"
    // rules out every file below it.
    if (platform::toLower(path).find(".dsn") != std::string::npos)
        return "it holds \".dsn\"";
    return std::nullopt;
}

// Keeps the connection's registered name rather than a QSqlDatabase, because a handle held here
// would still be in use when the destructor removes the connection.
struct OdbcConnection::Impl {
    QString name;
    std::string file;

    // The false keeps the lookup from opening a closed connection by itself.
    QSqlDatabase database() const { return QSqlDatabase::database(name, false); }

    // Runs one statement with bound values; throws the driver's error.
    void execute(const std::string& sql, const std::vector<QVariant>& values = {},
                 int* rowsAffected = nullptr) const {
        QSqlQuery query(database());
        if (!query.prepare(qs(sql)))
            throwDriverError(query.lastError(), "The statement could not be prepared.");
        // Values are bound by position, so their order must be that of the question marks in the
        // statement.
        for (const auto& value : values)
            query.addBindValue(value);
        if (!query.exec())
            throwDriverError(query.lastError(), "The statement failed.");
        // Qt gives -1 where the driver cannot tell the number; updateBatch insists on exactly 1
        // and so refuses that as well.
        if (rowsAffected)
            *rowsAffected = query.numRowsAffected();
    }

    // Reads the whole answer before it returns, so no open cursor is left behind when the caller
    // goes on to change or drop the table it asked about.
    std::vector<std::vector<QVariant>> select(const std::string& sql,
                                              const std::vector<QVariant>& values = {}) const {
        QSqlQuery query(database());
        // Rows are read once from first to last, so Qt need not cache them for moving back.
        query.setForwardOnly(true);
        if (!query.prepare(qs(sql)))
            throwDriverError(query.lastError(), "The query could not be prepared.");
        for (const auto& value : values)
            query.addBindValue(value);
        if (!query.exec())
            throwDriverError(query.lastError(), "The query failed.");
        std::vector<std::vector<QVariant>> rows;
        const int columns = query.record().count();
        while (query.next()) {
            std::vector<QVariant> row;
            row.reserve(static_cast<std::size_t>(columns));
            for (int i = 0; i < columns; ++i)
                row.push_back(query.value(i));
            rows.push_back(std::move(row));
        }
        // next() returns false at the end and on a failure alike; only the error tells a complete
        // answer from one that broke off.
        if (query.lastError().isValid())
            throwDriverError(query.lastError(), "The query failed.");
        return rows;
    }

    // The driver reaches the file only when a statement needs it. Reading every page now refuses
    // a damaged file, or one that another program holds, as the connection opens rather than
    // halfway through a caller's work.
    void requireIntactFile() const {
        // The 1 stops the check at the first problem found. A sound file answers with the single
        // row "ok"; no answer at all counts as damage. A locked file already throws inside select,
        // with the number for a database in use.
        const auto answer = select("PRAGMA quick_check(1)");
        const std::string first = answer.empty() || answer[0].empty()
                                      ? std::string()
                                      : answer[0][0].toString().toStdString();
        if (first != "ok")
            throw Error(OdbcError::DatabaseDamaged,
                        "The database file '" + file + "' is damaged: " + first);
    }
};

OdbcConnection::OdbcConnection(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

OdbcConnection::~OdbcConnection() {
    {
        // The handle lives in a block of its own, because removeDatabase must not run while a
        // QSqlDatabase for that name still exists.
        QSqlDatabase db = impl_->database();
        if (db.isOpen())
            db.close();
    }
    QSqlDatabase::removeDatabase(impl_->name);
}

std::shared_ptr<OdbcConnection> OdbcConnection::open(const std::string& dataSourceName,
                                                     const std::string& databaseFile) {
    if (auto reason = unusableDatabasePath(databaseFile))
        throw Error(OdbcError::BadArguments,
                    "The database path '" + databaseFile + "' cannot be used: " + *reason + ".");
    if (dataSourceName.empty() || hasControlCharacter(dataSourceName) ||
        dataSourceName.find_first_of(";{}=") != std::string::npos)
        throw Error(OdbcError::BadArguments,
                    "The data source name '" + dataSourceName + "' cannot be used.");
    std::error_code ignored;
    // With an error code the call does not throw: a path that cannot be looked at, like a folder,
    // is reported as file not found.
    if (!std::filesystem::is_regular_file(databaseFile, ignored))
        throw Error(ErrorNumber::FileNotFound, "File not found: '" + databaseFile + "'");
    if (!QCoreApplication::instance())
        throw Error(OdbcError::DataAccess, "The database driver needs the application object.");

    auto impl = std::make_unique<Impl>();
    impl->name = QStringLiteral("platform-odbc-%1").arg(++connectionCounter);
    impl->file = databaseFile;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QODBC"), impl->name);
        // The file is named here, so the data source's own database setting is never used;
        // NoCreat keeps the driver from making an empty file where none is. Without a timeout of
        // its own the driver waits 100 s for another program's lock, and the program with it.
        db.setDatabaseName(qs(dataSourceName + ";Database=" + databaseFile +
                              ";NoCreat=1;Timeout=" + std::to_string(busyTimeoutMilliseconds)));
        if (!db.isValid() || !db.open()) {
            // The error is copied first, since the next line gives up the handle it comes from;
            // the handle in turn must be gone before the name is removed.
            QSqlError error = db.lastError();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(impl->name);
            throwDriverError(error, "The database could not be opened.");
        }
    }
    std::shared_ptr<OdbcConnection> connection(new OdbcConnection(std::move(impl)));
    // Runs only once the connection object exists: if the check throws, the destructor closes the
    // database and removes its name.
    connection->impl_->requireIntactFile();
    return connection;
}

const std::string& OdbcConnection::databaseFile() const noexcept {
    return impl_->file;
}

// The tables without SQLite's own and without views. The underscore is escaped because LIKE takes
// a bare one for any character: "sqlite_stat1" is left out, while "sqliteData" stays.
std::vector<std::string> OdbcConnection::tables() {
    std::vector<std::string> names;
    for (const auto& row : impl_->select("SELECT name FROM sqlite_master WHERE type = 'table' "
                                         "AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                                         "ORDER BY rowid"))
        names.push_back(row[0].toString().toStdString());
    return names;
}

// Views and SQLite's internal tables are included here, as they share one set of names with the
// other tables; findTable searches this wider list.
std::vector<std::string> OdbcConnection::allTableNames() {
    std::vector<std::string> names;
    for (const auto& row : impl_->select("SELECT name FROM sqlite_master "
                                         "WHERE type IN ('table', 'view') ORDER BY rowid"))
        names.push_back(row[0].toString().toStdString());
    return names;
}

// Returns the name as the database spells it, and the callers build their SQL from that spelling
// rather than from the one they were given.
std::optional<std::string> OdbcConnection::findTable(const std::string& name) {
    for (const auto& existing : allTableNames())
        if (sameNameIgnoringCase(existing, name))
            return existing;
    return std::nullopt;
}

std::vector<ColumnInfo> OdbcConnection::columns(const std::string& table) {
    auto found = findTable(table);
    if (!found)
        itemNotFound(table);
    std::vector<ColumnInfo> result;
    for (const auto& row : impl_->select(
             "SELECT name, type, pk FROM pragma_table_info(?) ORDER BY cid", {qs(*found)}))
        result.push_back({row[0].toString().toStdString(), row[1].toString().toStdString(),
                          row[2].toLongLong() > 0});
    return result;
}

// Names and types cannot be bound, so both are checked before they join the statement. Columns a
// with DOUBLE and b with no type give ("a" DOUBLE, "b"). A table that already exists comes back as
// the driver's error.
void OdbcConnection::createTable(const std::string& name, const std::vector<ColumnInfo>& columns) {
    if (!isUsableName(name))
        throw Error(OdbcError::BadArguments, "The table name '" + name + "' cannot be used.");
    if (columns.empty())
        throw Error(OdbcError::BadArguments, "A table needs at least one column.");
    std::string sql = "CREATE TABLE " + quoteIdentifier(name) + " (";
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (!isUsableName(columns[i].name))
            throw Error(OdbcError::BadArguments,
                        "The column name '" + columns[i].name + "' cannot be used.");
        if (i > 0)
            sql += ", ";
        sql += quoteIdentifier(columns[i].name);
        std::string type = safeDeclaredType(columns[i].declaredType);
        if (!type.empty())
            sql += " " + type;
    }
    impl_->execute(sql + ")");
}

void OdbcConnection::dropTable(const std::string& name) {
    // Looked up first, so that a missing table is reported as ItemNotFound rather than with the
    // driver's general error.
    auto found = findTable(name);
    if (!found)
        itemNotFound(name);
    impl_->execute("DROP TABLE " + quoteIdentifier(*found));
}

void OdbcConnection::addColumn(const std::string& table, const ColumnInfo& column,
                               const FieldValue& defaultValue) {
    auto found = findTable(table);
    if (!found)
        itemNotFound(table);
    if (!isUsableName(column.name))
        throw Error(OdbcError::BadArguments,
                    "The column name '" + column.name + "' cannot be used.");
    std::string sql =
        "ALTER TABLE " + quoteIdentifier(*found) + " ADD COLUMN " + quoteIdentifier(column.name);
    std::string type = safeDeclaredType(column.declaredType);
    if (!type.empty())
        sql += " " + type;
    // With a default, the rows already in the table read that value in the new column; without one
    // they read null.
    if (!defaultValue.isEmpty())
        sql += " DEFAULT " + literal(defaultValue);
    impl_->execute(sql);
}

void OdbcConnection::dropColumn(const std::string& table, const std::string& column) {
    auto found = findTable(table);
    if (!found)
        itemNotFound(table);
    std::optional<std::string> existing;
    // The search needs no early end: SQLite allows no two columns whose names differ only in case,
    // so at most one matches.
    for (const auto& info : columns(*found))
        if (sameNameIgnoringCase(info.name, column))
            existing = info.name;
    if (!existing)
        itemNotFound(column);
    impl_->execute("ALTER TABLE " + quoteIdentifier(*found) + " DROP COLUMN " +
                   quoteIdentifier(*existing));
}

namespace {

// The name the table's own row number answers to: a column a person named "_rowid_", "rowid"
// or "oid" hides that name, and its values must never pick the rows to change.
std::string rowidName(const std::vector<ColumnInfo>& fields) {
    // The first free name wins: with a column "_ROWID_" the answer is "rowid". The result depends
    // only on the fields, so openTable and updateBatch reach the same name from the same store.
    for (const char* alias : {"_rowid_", "rowid", "oid"})
        if (std::none_of(fields.begin(), fields.end(),
                         [&](const ColumnInfo& f) { return sameNameIgnoringCase(f.name, alias); }))
            return alias;
    throw Error(OdbcError::DataAccess, "The table's rows cannot be told apart: its columns take "
                                       "every name of the row number (_rowid_, rowid, oid).");
}

// valuesOf relies on this layout. A field a gives _rowid_, "a", CASE WHEN typeof("a") = 'text'
// THEN "a" END, so field i (from 0) stands at position 1 + 2i and its text at 2 + 2i.
std::string selectList(const std::vector<ColumnInfo>& fields) {
    // The row number comes first; the table's columns follow in their order, each with the text
    // it holds where it holds one: the driver reads a column by its declared type, and a text in
    // a number column ("abc") would read as null, or "NaN" as a number.
    std::string list = rowidName(fields);
    for (const auto& field : fields) {
        const std::string name = quoteIdentifier(field.name);
        list += ", " + name + ", CASE WHEN typeof(" + name + ") = 'text' THEN " + name + " END";
    }
    return list;
}

std::vector<FieldValue> valuesOf(const std::vector<QVariant>& row) {
    std::vector<FieldValue> values;
    // Skips the row number and takes the cells in pairs: a row of 5 cells gives two values, from
    // cells 1 and 2 and from 3 and 4. A null second cell means that the value is no text, and the
    // driver's reading of the first is used.
    for (std::size_t i = 1; i + 1 < row.size(); i += 2) {
        const QVariant& text = row[i + 1];
        values.push_back(text.isNull() ? fromVariant(row[i])
                                       : FieldValue(text.toString().toStdString()));
    }
    return values;
}

// Only the full word counts, in any letter case. A key declared "INT" is an ordinary column to
// SQLite and not the row number.
bool isIntegerType(const std::string& type) {
    return sameNameIgnoringCase(type, "INTEGER");
}

} // namespace

std::shared_ptr<Recordset> OdbcConnection::openTable(const std::string& table) {
    auto found = findTable(table);
    if (!found)
        itemNotFound(table);
    auto store = std::make_shared<Recordset::Store>();
    store->table = *found;
    store->fields = columns(*found);
    // An INTEGER PRIMARY KEY of one column is the rowid itself.
    if (std::count_if(store->fields.begin(), store->fields.end(),
                      [](const auto& f) { return f.isKey; }) == 1) {
        // Remembers which field doubles as the row number, because updateBatch must follow the row
        // when that field is changed. In a compound key no column has this role.
        for (std::size_t i = 0; i < store->fields.size(); ++i)
            if (store->fields[i].isKey && isIntegerType(store->fields[i].declaredType))
                store->rowidField = i;
    }
    for (const auto& row :
         impl_->select("SELECT " + selectList(store->fields) + " FROM " + quoteIdentifier(*found) +
                       " ORDER BY " + rowidName(store->fields))) {
        auto record = std::make_shared<Recordset::Row>();
        record->rowid = row[0].toLongLong();
        record->values = valuesOf(row);
        // The copy is what updateBatch compares with to find the changed fields.
        record->original = record->values;
        store->rows.push_back(std::move(record));
    }
    // shared_from_this needs the connection to be held by a shared_ptr already, as open() returns
    // it.
    return makeRecordset(std::move(store), shared_from_this());
}

namespace {

// A value to bind for a field; text the database cannot store as it stands is refused.
QVariant boundValue(const FieldValue& value, const std::string& field) {
    // Checked at binding time, so an unfit text throws inside updateBatch's transaction and the
    // changes before it are rolled back too.
    if (value.kind() == FieldValue::Kind::Text)
        requireStorableText(value.toText(), "The value of the field '" + field + "'");
    return toVariant(value);
}

} // namespace

// Writes the deleted, modified and added rows of a record set, in that order, as one transaction.
// The record set must be open. If anything throws, the database is rolled back and the rows keep
// their values and states, so the caller can correct them and call again.
void OdbcConnection::updateBatch(Recordset& data) {
    using Status = Recordset::Row::Status;
    data.requireOpen();
    Recordset::Store& store = *data.store_;
    // The table may have been dropped since the record set was read; this is found out before a
    // transaction begins.
    if (!findTable(store.table))
        itemNotFound(store.table);
    const std::string table = quoteIdentifier(store.table);
    const std::string rowNumber = rowidName(store.fields);
    const std::string rowMissing = "Row cannot be located for updating. Some values may have been "
                                   "changed since it was last read.";

    // What each row becomes once the transaction has committed.
    struct Outcome {
        std::shared_ptr<Recordset::Row> row;
        std::int64_t rowid = 0;
        std::vector<FieldValue> values;
    };
    std::vector<Outcome> outcomes;

    QSqlDatabase db = impl_->database();
    if (!db.transaction())
        throwDriverError(db.lastError(), "The transaction could not be started.");
    try {
        // Deletions first, so that a new row may take the key of a deleted one.
        for (const auto& row : store.rows) {
            // A row added and deleted again before it was ever stored has no row number, so there
            // is nothing to delete in the database; it only leaves the store at the end.
            if (row->status != Status::Deleted || !row->rowid)
                continue;
            int affected = 0;
            impl_->execute("DELETE FROM " + table + " WHERE " + rowNumber + " = ?",
                           {QVariant(static_cast<qlonglong>(*row->rowid))}, &affected);
            // A count of 0 means that the row is no longer there, for instance because another
            // program deleted it; the whole batch is then given up.
            if (affected != 1)
                throw Error(OdbcError::DataAccess, rowMissing);
        }
        for (const auto& row : store.rows) {
            if (row->status != Status::Modified)
                continue;
            std::string assignments;
            std::vector<QVariant> values;
            for (std::size_t i = 0; i < store.fields.size(); ++i) {
                // Only changed fields are written, so a value another program has meanwhile stored
                // in a different column of the row is kept.
                if (row->values[i] == row->original[i])
                    continue;
                assignments += (assignments.empty() ? "" : ", ") +
                               quoteIdentifier(store.fields[i].name) + " = ?";
                values.push_back(boundValue(row->values[i], store.fields[i].name));
            }
            std::int64_t rowid = *row->rowid;
            // A row whose fields are all back at their original values needs no statement, but
            // still gets an outcome and so becomes Unchanged.
            if (!assignments.empty()) {
                // The row number comes last because its question mark stands in the WHERE part,
                // behind those of the assignments. It is the old number, even when the statement
                // changes it.
                values.push_back(QVariant(static_cast<qlonglong>(rowid)));
                int affected = 0;
                impl_->execute("UPDATE " + table + " SET " + assignments + " WHERE " + rowNumber +
                                   " = ?",
                               values, &affected);
                if (affected != 1)
                    throw Error(OdbcError::DataAccess, rowMissing);
                // Changing an INTEGER PRIMARY KEY moves the row: with the key set from 4 to 9, the
                // statement looks for 4, but the row must be known as 9 for the next update.
                if (store.rowidField &&
                    row->values[*store.rowidField].kind() == FieldValue::Kind::Integer)
                    rowid = row->values[*store.rowidField].toInt64();
            }
            outcomes.push_back({row, rowid, row->values});
        }
        for (const auto& row : store.rows) {
            if (row->status != Status::Added)
                continue;
            std::string names, marks;
            std::vector<QVariant> values;
            for (std::size_t i = 0; i < store.fields.size(); ++i) {
                // A field never given a value takes the column's default.
                if (row->values[i].isEmpty())
                    continue;
                names += (names.empty() ? "" : ", ") + quoteIdentifier(store.fields[i].name);
                marks += marks.empty() ? "?" : ", ?";
                values.push_back(boundValue(row->values[i], store.fields[i].name));
            }
            // SQL has no form with empty brackets for names and values, so a row without any value
            // is inserted by DEFAULT VALUES. With only Load given, the statement is INSERT INTO
            // "T" ("Load") VALUES (?).
            impl_->execute(names.empty()
                               ? "INSERT INTO " + table + " DEFAULT VALUES"
                               : "INSERT INTO " + table + " (" + names + ") VALUES (" + marks + ")",
                           values);
            // Reads the new row back to learn the key and the defaults the database filled in. It
            // has to come before the next insert, which would change last_insert_rowid().
            auto inserted = impl_->select("SELECT " + selectList(store.fields) + " FROM " + table +
                                          " WHERE " + rowNumber + " = last_insert_rowid()");
            if (inserted.size() != 1)
                throw Error(OdbcError::DataAccess, rowMissing);
            outcomes.push_back({row, inserted[0][0].toLongLong(), valuesOf(inserted[0])});
        }
        // A failed commit throws inside the try block, so it is rolled back like a failed
        // statement.
        if (!db.commit())
            throwDriverError(db.lastError(), "The changes could not be committed.");
    } catch (...) {
        db.rollback();
        throw;
    }

    // From here on the database holds the changes, and the rows follow: the written values become
    // the originals for the next comparison.
    for (auto& outcome : outcomes) {
        outcome.row->rowid = outcome.rowid;
        outcome.row->values = outcome.values;
        outcome.row->original = outcome.values;
        outcome.row->status = Status::Unchanged;
    }
    // Deleted rows have no outcome; they leave the store only now, so that a failed batch still
    // has them.
    std::erase_if(store.rows, [](const auto& row) { return row->status == Status::Deleted; });
    data.edit_.reset();
}

} // namespace platform
