#pragma once
// The anchor picker: a drop-down list of the rows of one table of the anchor database, with a
// read-only description box over the list's edit area that shows the chosen anchor. The list
// shows the anchor's description, ASTM designation and minimum yield and tensile strengths; the
// host reads the chosen row's other fields through ItemData.
//
// The host sets every property at run time: DataFileName lists the database's tables,
// CurrentTableName loads one, CurrentRecordIndex (or the person's choice) selects a row and
// raises DataChanged. Failures are raised as ErrorOccured with the picker's error text; only a
// database file whose tables cannot be listed is also told to the person, once: the picker then
// leaves the file alone until the host sets DataFileName again.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/database.h"
#include "platform/collections/collections.h"
#include "platform/combos/combos.h"
#include "platform/events/events.h"
#include "platform/odbc/odbc.h"
#include "platform/properties/properties.h"
#include "platform/widgets/widgets.h"

#include <QWidget>

#include <cstdint>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace plovane {

inline constexpr char ComponentName[] = "Plovane";
inline constexpr char ModuleName[] = "cvPlovane";

// The columns the drop-down list shows besides DisplayField, in the order they are made visible.
inline constexpr const char* ListedColumns[] = {"ASTM", "Min Yield", "Min Tensile"};

// Stand-in for the data control between the rows and the list: it holds the recordset the list
// is bound to and turns it into the list's table of texts.
class RecordsetSource {
public:
    std::shared_ptr<platform::Recordset> Recordset;
    // Every row of the recordset, read through a clone so that its current row stays. Throws
    // when there is no open recordset.
    platform::DataSet rows() const;
};

// Whether the current row is the anchor of this ASTM designation, diameter and minimum yield and
// tensile strengths: the numbers compared as the 32-bit values the design holds, so that an
// anchor chosen once is found again. A field that is missing, null or no number fails the test.
bool isAnchorRow(const platform::Recordset& rows, const std::string& ASTM, float Diameter,
                 float YieldStrength, float TensileStrength);

class cvPlovane : public QWidget {
public:
    using ColumnList = platform::KeyedCollection<durnixa::Column>;

    explicit cvPlovane(QWidget* parent = nullptr);
    ~cvPlovane() override;
    cvPlovane(const cvPlovane&) = delete;
    cvPlovane& operator=(const cvPlovane&) = delete;

    // The rows of the current table (null before a table was set); the host reads the chosen
    // row's fields from it and does not move it.
    std::shared_ptr<platform::Recordset> ItemData() const { return itemData_; }
    // The table names of the last listing that succeeded; nothing before.
    const std::optional<std::vector<std::string>>& Tables() const { return tables_; }

    // The first field of the current row as a whole number; 0 without a row or a value.
    std::int32_t CurrentRecordIndex() const;
    // Selects the row whose first field is this value (nothing happens when none is).
    void setCurrentRecordIndex(std::int32_t value);

    // The current table; "" before one was set.
    std::string CurrentTableName() const;
    // Loads the table, or the first table of the database when it has none of that name
    // (letter case counts). An empty name changes nothing.
    void setCurrentTableName(const std::string& value);

    // The database file; setting it lists its tables (a later table is loaded only when they
    // could be listed) and loads nothing.
    std::string DataFileName() const;
    void setDataFileName(const std::string& value);

    std::string DisplayField; // the column the description box shows
    std::string MenuTitle;    // kept for the host
    std::string PrimaryKey;   // the column whose value GetAnchorID returns

    // The list's column index of a column name; 0 when the list has no such column.
    std::int32_t GetColumnIndex(const std::string& sColumnName) const;
    // Lists the tables and loads the current table again, when the database was reached.
    void Refresh();
    // Width in twips of one column of the list; a negative column or a width of zero or less
    // changes nothing.
    void SetColumnWidth(std::int32_t iColumn, std::int32_t iWidth);
    // The PrimaryKey value of the first row with this ASTM designation, diameter and minimum
    // yield and tensile strengths, 0 when none. The numbers are compared as the 32-bit values
    // the design holds, so an anchor chosen once is found again. The current row stays.
    std::int32_t GetAnchorID(const std::string& ASTM, float Diameter, float YieldStrength,
                             float TensileStrength) const;

    // Whether the last attempt to reach the database file succeeded.
    bool Connected() const;

    // Stored properties: the picker keeps none, its host sets everything at run time.
    void UserControl_InitProperties();
    void UserControl_ReadProperties(const platform::PropertyBag& PropBag);
    void UserControl_WriteProperties(platform::PropertyBag& PropBag) const;

    // The focus left the picker: an open list closes.
    void UserControl_ExitFocus();

    // The list keeps its height; the picker is always exactly as high as the list.
    QSize sizeHint() const override;

    platform::Event<> Click;
    // A row was selected; the recordset stands on it.
    platform::Event<const std::shared_ptr<platform::Recordset>&> DataChanged;
    platform::Event<const std::string&> ErrorOccured;

    // Constituent controls, as laid out.
    platform::MultiColumnCombo* PVComboBox;
    platform::TextBox* txtDescription;
    RecordsetSource Adodc1;

    // The column list of the current table (null before a table was loaded), for the host's
    // inspection.
    const std::shared_ptr<ColumnList>& Columns() const { return columns_; }

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    std::unique_ptr<durnixa::Connection> conn;
    std::shared_ptr<platform::Recordset> itemData_;
    std::string listedFilter_; // the bound rows' filter when the list was last filled
    // The last listing of the file's tables failed.
    bool listingFailed_ = false;
    std::string itemTableName_; // travels with itemData_: a new recordset for each table name
    std::optional<std::vector<std::string>> tables_;
    std::shared_ptr<ColumnList> columns_;
    QMetaObject::Connection focusWatch_;
    std::set<int> sizedByHost_; // list columns the host gave a width

    void UserControl_Initialize();
    void UserControl_Resize();
    void UserControl_Terminate() noexcept;

    // Data steps.
    void UpdateTableCollection();
    void ShowDataTable();
    bool ChangeRecordset();
    void CheckRecordSet();
    void InitializeColumns();
    void CheckExistingColumns();
    void UpdatePVComboBox();
    void UpdateColumnDisplay();
    void SelectRecord(const std::string& key);
    // Sizes the open list to the columns it shows.
    void fitListToShownColumns();

    // Event handlers of the list.
    void PVComboBox_DropDown();
    void PVComboBox_Activated();

    // Raises ErrorOccured with the text of the exception being handled.
    void ReportError(const std::string& procedure) noexcept;
    // Raises ErrorOccured with a number and description of its own.
    void ReportError(const std::string& procedure, long number,
                     const std::string& description) noexcept;
};

} // namespace plovane
