#include "anchordb/editor/editdatabase.h"

#include "anchordb/connection/errortext.h"
#include "anchordb/editor/frmanchortable.h"
#include "platform/errors/errors.h"
#include "platform/odbc/odbc.h"

namespace tessikor {

namespace {
const char* const moduleName = "EditDatabase";
} // namespace

std::string currentErrorText(const std::string& module, const std::string& procedure,
                             const std::string& dataFile) noexcept {
    return durnixa::errorTextOf(std::current_exception(), ComponentName, module, procedure,
                                dataFile);
}

EditDatabase::EditDatabase(std::function<void(const std::string&)> onError) {
    if (onError)
        ErrorOccured.connect(std::move(onError));
    try {
        conn = std::make_unique<durnixa::Connection>(
            [this](const std::string& message) { raise(message); });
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
    unusable_ = 0;
    toldUnusable_.clear();
    try {
        // This connection decides Connected for the new path.
        auto catalog = conn->GetConnection();
        if (catalog)
            tableNames_ = durnixa::anchorTables(*catalog); // refuses a file without any
        else
            noteUnusable(conn->LastError());
    } catch (...) {
        ReportError("UpdateTableCollection", moduleName);
        noteUnusable(durnixa::describeException(std::current_exception()).number);
    }
}

// Called once the person was told: the window meeting the same file again tells nothing more.
void EditDatabase::noteUnusable(long errorNumber) {
    if (auto told = durnixa::unusableDatabaseMessage(errorNumber, conn->DataFile)) {
        unusable_ = errorNumber;
        toldUnusable_ = *told;
    }
}

void EditDatabase::raise(const std::string& text) {
    if (!toldUnusable_.empty() && text == toldUnusable_)
        return;
    ErrorOccured.raise(text);
}

void EditDatabase::ShowEditTable() {
    // A file found in use or damaged changes only when the window reads it (its factory copy
    // restored): the host need not read it again, and tell the person again, otherwise.
    bool mayHaveChanged = unusable_ == 0;
    try {
        const bool damaged = unusable_ == platform::OdbcError::DatabaseDamaged;
        if (conn && (conn->Connected() || damaged)) {
            auto window = std::make_unique<frmAnchorTable>();
            frmEditDatabase = window.get();
            window->ErrorOccured.connect([this](const std::string& message) { raise(message); });
            window->DatabaseUpdated.connect([&mayHaveChanged] { mayHaveChanged = true; });
            window->TableAdded.connect(
                [this](const std::string& name) { frmEditDatabase_TableAdded(name); });
            window->TableDeleted.connect(
                [this](const std::string& name) { frmEditDatabase_TableDeleted(name); });
            window->CheckRow = CheckRow;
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
    if (mayHaveChanged)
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
        raise(currentErrorText(module, procedure, DataFileName()));
    } catch (...) {
        // Reporting never fails the caller.
    }
}

} // namespace tessikor
