#include "anchordb/editor/editdatabase.h"

#include "anchordb/connection/errortext.h"
#include "anchordb/editor/frmanchortable.h"
#include "platform/errors/errors.h"

namespace tessikor {

namespace {
const char* const moduleName = "EditDatabase";
} // namespace

std::string currentErrorText(const std::string& module, const std::string& procedure) noexcept {
    try {
        const durnixa::ErrorDetails details = durnixa::describeException(std::current_exception());
        return durnixa::composeErrorText(ComponentName, module, procedure, details.number,
                                         details.description);
    } catch (...) {
        return {};
    }
}

EditDatabase::EditDatabase(std::function<void(const std::string&)> onError) {
    if (onError)
        ErrorOccured.connect(std::move(onError));
    try {
        conn = std::make_unique<durnixa::Connection>(
            [this](const std::string& message) { ErrorOccured.raise(message); });
    } catch (...) {
        ReportError("Class_Initialize", moduleName);
    }
}

EditDatabase::~EditDatabase() = default;

std::string EditDatabase::DataFileName() const {
    return conn ? conn->DataFile : std::string();
}

void EditDatabase::setDataFileName(const std::string& New_DataFileName) {
    if (!conn)
        return;
    conn->DataFile = New_DataFileName;
    try {
        UpdateTableCollection();
    } catch (...) {
        // Setting the file never fails its caller.
    }
}

bool EditDatabase::Connected() const {
    return conn && conn->Connected();
}

void EditDatabase::UpdateTableCollection() {
    tableNames_.clear();
    try {
        // This connection decides Connected for the new path.
        auto catalog = conn->GetConnection();
        if (catalog)
            tableNames_ = catalog->tables(); // user tables only, in the catalog's order
    } catch (...) {
        ReportError("UpdateTableCollection", moduleName);
    }
}

void EditDatabase::ShowEditTable() {
    try {
        if (conn && conn->Connected()) {
            auto window = std::make_unique<frmAnchorTable>();
            frmEditDatabase = window.get();
            window->ErrorOccured.connect(
                [this](const std::string& message) { ErrorOccured.raise(message); });
            window->TableAdded.connect(
                [this](const std::string& name) { frmEditDatabase_TableAdded(name); });
            window->TableDeleted.connect(
                [this](const std::string& name) { frmEditDatabase_TableDeleted(name); });
            window->setDataSource(conn->DataFile);
            window->Show(platform::ShowMode::Modal);
            // A window only hidden is unloaded now, as closing it would.
            window->Unload(platform::UnloadMode::Code);
            frmEditDatabase = nullptr;
        }
    } catch (...) {
        frmEditDatabase = nullptr;
        ReportError("ShowEditTable", moduleName);
    }
    DatabaseUpdated.raise();
}

void EditDatabase::frmEditDatabase_TableAdded(const std::string& NewTableName) {
    try {
        tableNames_.push_back(NewTableName);
    } catch (...) {
        ReportError("frmEditDatabase_TableAdded", moduleName);
    }
}

void EditDatabase::frmEditDatabase_TableDeleted(const std::string& TableName) {
    try {
        const int16_t position = GetTableIndex(TableName);
        if (position < 1)
            platform::raiseError(platform::ErrorNumber::InvalidProcedureCall);
        tableNames_.erase(tableNames_.begin() + (position - 1));
    } catch (...) {
        ReportError("frmEditDatabase_TableDeleted", moduleName);
    }
}

int16_t EditDatabase::GetTableIndex(const std::string& name) {
    try {
        for (std::size_t i = 0; i < tableNames_.size(); ++i)
            if (tableNames_[i] == name) // exact, letter case included
                return static_cast<int16_t>(i + 1);
    } catch (...) {
        ReportError("GetTableIndex", moduleName);
    }
    return -1;
}

void EditDatabase::ReportError(const std::string& procedure, const std::string& module) noexcept {
    try {
        ErrorOccured.raise(currentErrorText(module, procedure));
    } catch (...) {
        // Reporting never fails the caller.
    }
}

} // namespace tessikor
