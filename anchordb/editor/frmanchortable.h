#pragma once
// The window "Edit Anchors": the database's tables in a list, the rows of the chosen table in a
// data grid, the Rows, Columns, Tables and File menus (the Rows and Tables menus also pop up
// over the grid and the list), and OK, Apply and Cancel. Row edits go into a working copy of
// the table's rows and reach the file only with OK or Apply; adding or dropping a table or a
// column and the reset to the factory database write at once.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/database.h"
#include "anchordb/editor/editdatabase.h"
#include "anchordb/editor/recordgrid.h"
#include "platform/events/events.h"
#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "platform/widgets/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

class QMenuBar;

namespace tessikor {

class frmAnchorTable : public platform::Form {
public:
    frmAnchorTable();
    ~frmAnchorTable() override;

    // Path of the database file, given before the window is shown.
    const std::string& DataSource() const { return dataSource_; }
    void setDataSource(const std::string& New_DataSource);

    // The key column, hidden in the grid and numbered by Add New Row.
    std::string PrimaryKey = "Anchor ID";

    // Asks for a new column name; empty when cancelled or when the name is taken.
    std::string GetFieldName();

    // Controls, as laid out.
    platform::Label* Label1;
    platform::ListBox* lstTables;
    RecordGrid* SSUltraGrid1;
    std::array<platform::CommandButton*, 3> cmdForm; // OK, Apply, Cancel

    // Menus: File (Reset Database Default Values, Exit), Rows (Add New Row, Delete Row),
    // Columns (Add Column, Remove Column), Tables (Add Table, Remove Table).
    std::unique_ptr<platform::Menu> mnuFiles;
    std::unique_ptr<platform::Menu> mnuAnchors;
    std::unique_ptr<platform::Menu> mnuProperties;
    std::unique_ptr<platform::Menu> mnuTables;

    // Checks each row OK and Apply would save (editdatabase.h); none checks nothing.
    RowCheck CheckRow;

    // The working copy of the shown table's rows (null while no table is shown).
    const std::shared_ptr<platform::Recordset>& WorkingRows() const { return rs; }

    platform::Event<> DatabaseUpdated;
    platform::Event<const std::string&> TableAdded;
    platform::Event<const std::string&> TableDeleted;
    platform::Event<const std::string&> ErrorOccured;

    // Positions in twips of the designed layout; the grid and the buttons move with the window.
    static constexpr int designWidth = 12720;
    static constexpr int designHeight = 8145;

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;
    void Form_Resize() override;

private:
    std::string dataSource_;
    std::unique_ptr<durnixa::Connection> conn;
    std::unique_ptr<durnixa::Database> db;
    std::shared_ptr<platform::Recordset> rs;
    QMenuBar* menuBar_;
    QWidget* client_;
    bool listQuiet_ = false; // the list is being changed by the window itself

    void cmdForm_Click(int Index);
    void lstTables_Click();
    void lstTables_MouseUp(MouseButton Button);
    void SSUltraGrid1_MouseDown(MouseButton Button);
    void mnuFile_Click(int Index);
    void mnuAnchor_Click(int Index);
    void mnuProperty_Click(int Index);
    void mnuTable_Click(int Index);
    void db_TableAdded(const std::string& NewTableName);
    void db_TableChanged(const std::string& TableName);
    void db_TableRemoved(const std::string& DeletedTableName);

    void FormButtonBehavior(int index);
    int16_t GetTableIndex(const std::string& name);
    void InitializeListBox();
    void ResizeControls();
    void UpdateUltraGrid(const std::string& tableName);
    void FormatColumns();
    void AddRecord();
    void DeleteRecord();
    // Whether CheckRow refuses a row of the working copy (the person is told).
    bool refusesChangedRow();
    void ReportError(const std::string& procedure, const std::string& module) noexcept;
    // Runs a handler, reporting what it throws under the handler's name.
    void trapped(const char* procedure, const std::function<void()>& body) noexcept;
    // Changes the list without loading a table.
    void quietly(const std::function<void()>& change);

    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace tessikor
