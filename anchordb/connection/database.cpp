#include "anchordb/connection/database.h"

#include "anchordb/connection/errortext.h"
#include "platform/errors/errors.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cctype>
#include <limits>
#include <sys/stat.h>

namespace durnixa {

namespace {

const char* const moduleName = "Database";

bool hasControlCharacter(const std::string& text) {
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 32 || c == 127; });
}

// The declared type a column of the catalog's type code is created with.
std::string declaredTypeFor(long dataType) {
    switch (dataType) {
    case ColumnType::SmallInt:
        return "SMALLINT";
    case ColumnType::Integer:
        return "INTEGER";
    case ColumnType::Single:
        return "REAL";
    case ColumnType::Double:
        return "DOUBLE";
    case ColumnType::Currency:
        return "DECIMAL(19, 4)";
    case ColumnType::Date:
        return "DATETIME";
    case ColumnType::Boolean:
        return "BIT";
    case ColumnType::UnsignedTinyInt:
        return "TINYINT";
    case ColumnType::BigInt:
        return "BIGINT";
    case ColumnType::WChar:
    case ColumnType::VarWChar:
        return "VARCHAR(255)";
    case ColumnType::Numeric:
        return "NUMERIC";
    case ColumnType::LongVarWChar:
        return "TEXT";
    default:
        throw platform::Error(platform::OdbcError::BadArguments,
                              "The column type " + std::to_string(dataType) +
                                  " is not one a column can be made with.");
    }
}

// Holds a flag set for the life of a scope.
class ScopedFlag {
public:
    explicit ScopedFlag(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~ScopedFlag() { flag_ = before_; }
    ScopedFlag(const ScopedFlag&) = delete;
    ScopedFlag& operator=(const ScopedFlag&) = delete;

private:
    bool& flag_;
    bool before_;
};

[[noreturn]] void objectNotSet() {
    platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
}

bool confirmed(const std::string& text, const std::string& title) {
    return platform::msgBox(text, platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                            title) == platform::MsgResult::Yes;
}

} // namespace

bool hasNoWriteBits(const std::filesystem::path& file) {
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0)
        return false;
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

Database::Database(ErrorHandler onError)
    : ErrorOccured(std::move(onError)), isReadOnly(hasNoWriteBits) {
    try {
        // The inner connection's errors are this object's errors.
        connection_ = std::make_unique<Connection>([this](const std::string& message) {
            if (savingQuietly_)
                heldBack_ = message;
            else if (ErrorOccured)
                ErrorOccured(message);
        });
    } catch (...) {
        ReportError("Class_Initialize", moduleName);
    }
}

Database::~Database() {
    try {
        if (DataSet && DataSet->isOpen())
            DataSet->close();
        DataSet.reset();
        connection_.reset();
    } catch (...) {
        ReportError("Class_Terminate", moduleName);
    }
}

void Database::setDataSource(const std::string& New_DataSource) {
    dataSource_ = New_DataSource;
    if (connection_)
        connection_->DataFile = New_DataSource;
}

std::shared_ptr<platform::OdbcConnection> Database::openConnection() {
    if (!connection_)
        objectNotSet();
    return connection_->GetConnection();
}

std::string Database::GetTableName() {
    try {
        auto catalog = openConnection();
        if (!catalog)
            objectNotSet();
        const std::string title = "Add Table...";
        for (;;) {
            std::string name = platform::trimmed(
                platform::inputBox("Enter table name:", title).value_or(std::string()));
            if (name.empty())
                return {};
            if (name.find(' ') != std::string::npos) {
                platform::msgBox("Table name cannot contain spaces.", platform::MsgButtons::OK,
                                 platform::MsgIcon::Exclamation, title);
                continue;
            }
            if (hasControlCharacter(name)) {
                platform::msgBox("Table name cannot contain control characters.",
                                 platform::MsgButtons::OK, platform::MsgIcon::Exclamation, title);
                continue;
            }
            auto existing = catalog->allTableNames();
            bool taken = std::any_of(existing.begin(), existing.end(), [&](const auto& table) {
                return platform::equalsNoCase(table, name);
            });
            if (taken) {
                platform::msgBox("The name '" + name + "' already exists.\r\n" +
                                     "Please select a unique table name.",
                                 platform::MsgButtons::OK, platform::MsgIcon::Exclamation, title);
                continue;
            }
            return name;
        }
    } catch (...) {
        ReportError("GetTableName", moduleName);
        return {};
    }
}

int16_t Database::AddNewTable() {
    try {
        const std::string name = GetTableName();
        if (name.empty())
            return -1;
        auto catalog = openConnection();
        if (!catalog)
            objectNotSet();
        if (isReadOnly && isReadOnly(catalog->databaseFile())) {
            platform::msgBox("The application is unable to modify the current data source.",
                             platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             "Data Access Error");
            return -1;
        }
        std::vector<platform::ColumnInfo> columns;
        if (!TableName.empty())
            columns = catalog->columns(TableName);
        for (auto& column : columns)
            column.isKey = false;
        // A table needs a column: without a current table the new one gets the key column.
        if (columns.empty())
            columns.push_back({PrimaryKey, "INTEGER", false});
        catalog->createTable(name, columns);
        catalog.reset();
        TableName = name;
        if (TableAdded)
            TableAdded(name);
        return 0;
    } catch (...) {
        ReportError("AddNewTable", moduleName);
        return -1;
    }
}

void Database::DeleteTable(const std::string& sTableName) {
    try {
        if (!confirmed("Are you sure you want to delete " + sTableName + "?", "Delete Table"))
            return;
        auto catalog = openConnection();
        if (!catalog)
            objectNotSet();
        catalog->dropTable(sTableName);
        catalog.reset();
        if (TableRemoved)
            TableRemoved(sTableName);
    } catch (...) {
        ReportError("DeleteTable", moduleName);
    }
}

std::string askNewColumnName(const platform::Recordset* columns) {
    const std::string title = "Add Column...";
    std::string name = platform::trimmed(
        platform::inputBox("Enter new column name:", title).value_or(std::string()));
    if (name.empty())
        return {};
    bool invalid = hasControlCharacter(name);
    if (columns && columns->isOpen())
        for (std::size_t i = 0; i < columns->fieldCount(); ++i)
            if (columns->fieldInfo(i).name == name) // exact, letter case included
                invalid = true;
    if (invalid) {
        platform::msgBox("Invalid property name!", platform::MsgButtons::OK,
                         platform::MsgIcon::None, title);
        return {};
    }
    return name;
}

std::string Database::GetFieldName() {
    try {
        return askNewColumnName(DataSet.get());
    } catch (...) {
        ReportError("GetFieldName", moduleName);
        return {};
    }
}

void Database::AddNewField(long DataType) {
    try {
        const std::string name = GetFieldName();
        if (name.empty())
            return;
        {
            auto catalog = openConnection();
            if (!catalog)
                objectNotSet();
            catalog->addColumn(TableName, {name, declaredTypeFor(DataType), false},
                               platform::FieldValue(0));
        }
        SetFieldValue(name, platform::FieldValue(0));
        GetData(TableName);
    } catch (...) {
        ReportError("AddNewField", moduleName);
    }
}

void Database::SetFieldValue(const std::string& field, const platform::FieldValue& value) {
    try {
        auto connection = openConnection();
        if (!connection_->Connected())
            return;
        if (!DataSet || !DataSet->isOpen()) {
            DataSet = connection->openTable(TableName);
        } else {
            DataSet->setActiveConnection(connection);
            DataSet->requery();
        }
        if (DataSet->recordCount() > 0) {
            for (DataSet->moveFirst(); !DataSet->isEof(); DataSet->moveNext())
                DataSet->setValue(field, value);
        }
        DataSet->updateBatch();
        DataSet->disconnect();
        DataSet->close();
    } catch (...) {
        if (DataSet)
            DataSet->disconnect();
        ReportError("SetFieldValue", moduleName);
    }
}

void Database::DeleteField(const std::string& sFieldName) {
    try {
        if (!confirmed("Are you sure you want to delete " + sFieldName + "?", "Delete Column"))
            return;
        {
            auto catalog = openConnection();
            if (!catalog)
                objectNotSet();
            catalog->dropColumn(TableName, sFieldName);
        }
        GetData(TableName);
    } catch (...) {
        ReportError("DeleteField", moduleName);
    }
}

void Database::GetData(const std::string& DataTable) {
    try {
        TableName = DataTable;
        auto connection = openConnection();
        if (!connection)
            objectNotSet();
        auto data = connection->openTable(TableName);
        data->disconnect();
        DataSet = data;
        if (TableChanged)
            TableChanged(DataTable);
    } catch (...) {
        ReportError("GetData", moduleName);
    }
}

void Database::AddRecord() {
    try {
        if (!DataSet)
            objectNotSet();
        DataSet->setActiveConnection(openConnection());
        auto key = DataSet->fieldIndex(PrimaryKey);
        // The largest key before the new row exists: the next one is one more, never the
        // count of rows (rows deleted earlier would let that repeat a key).
        std::optional<std::int64_t> largest;
        if (key)
            largest = DataSet->largestValue(*key);
        DataSet->addNew();
        if (!key)
            throw platform::Error(platform::OdbcError::ItemNotFound,
                                  "Item cannot be found in the collection corresponding to the "
                                  "requested name or ordinal: '" +
                                      PrimaryKey + "'");
        if (!DataSet->value(*key).hasValue()) {
            std::int64_t next = largest ? *largest + 1 : 1;
            if (next > std::numeric_limits<std::int32_t>::max() ||
                next < std::numeric_limits<std::int32_t>::min())
                platform::raiseError(platform::ErrorNumber::Overflow);
            DataSet->setValue(*key, platform::FieldValue(next));
        }
    } catch (...) {
        ReportError("AddRecord", moduleName);
    }
}

void Database::DeleteRecord() {
    try {
        if (!confirmed("Are you sure you want to delete the current row?", "Delete Row"))
            return;
        if (!DataSet)
            objectNotSet();
        DataSet->deleteCurrent();
        if (DataSet->recordCount() > 0)
            DataSet->moveFirst();
    } catch (...) {
        ReportError("DeleteRecord", moduleName);
    }
}

void Database::CancelUpdate() {
    try {
        if (DataSet && DataSet->isOpen() && DataSet->hasCurrentRow() && DataSet->editPending())
            DataSet->cancelUpdate();
    } catch (...) {
        ReportError("CancelUpdate", moduleName);
    }
}

int16_t Database::UpdateDatabase() {
    int16_t result = -1;
    try {
        if (!DataSet)
            objectNotSet();
        std::shared_ptr<platform::OdbcConnection> connection;
        heldBack_.clear();
        {
            // A file another program holds, or one that cannot be used, is told below as a change
            // not saved; any other failure to connect as the connection reports it.
            const ScopedFlag quiet(savingQuietly_);
            connection = openConnection();
        }
        DataSet->setActiveConnection(connection);
        if (!connection_->Connected()) {
            if (!tellUnsaved(connection_->LastError()) && !heldBack_.empty() && ErrorOccured)
                ErrorOccured(heldBack_);
        } else {
            // Every added or changed row is checked, not only the current one.
            auto empty = DataSet->emptyFieldsOfChangedRows();
            if (!empty.empty()) {
                std::string message = "The following fields are incomplete:\r\n";
                for (const auto& name : empty)
                    message += "\r\n\t\u2022 " + name;
                message += "\r\n\r\nAll fields must be complete to save the changes to the "
                           "database.";
                platform::msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                                 "Add Row...");
            } else if (isReadOnly && isReadOnly(connection->databaseFile())) {
                // Its mode bits, not a write: a privileged user could write it all the same.
                tellUnsaved(ReadOnlyDatabase);
            } else if (saveBatch()) {
                if (DatabaseUpdated)
                    DatabaseUpdated();
                result = 0;
            }
        }
    } catch (...) {
        ReportError("UpdateDatabase", moduleName);
        result = -1;
    }
    if (DataSet)
        DataSet->disconnect();
    return result;
}

// The data set's changes written in one transaction; a refusal leaves them pending (the file as
// it was) and is told, as a change not saved where the file refused it.
bool Database::saveBatch() {
    try {
        DataSet->updateBatch();
        return true;
    } catch (...) {
        if (!tellUnsaved(describeException(std::current_exception()).number))
            ReportError("UpdateDatabase", moduleName);
        return false;
    }
}

bool Database::tellUnsaved(long number) noexcept {
    try {
        const auto told = unsavedChangeMessage(number, dataSource_);
        if (told && ErrorOccured)
            ErrorOccured(*told);
        return told.has_value();
    } catch (...) {
        return false; // reporting never fails the caller
    }
}

void Database::ReportError(const std::string& procedure, const std::string& module) noexcept {
    raiseErrorOccured(ErrorOccured, ComponentName, module, procedure, dataSource_);
}

} // namespace durnixa
