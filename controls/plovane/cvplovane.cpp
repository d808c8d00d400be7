#include "controls/plovane/cvplovane.h"

#include "anchordb/connection/errortext.h"
#include "controls/plovane/messages.h"
#include "platform/errors/errors.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTableView>

#include <algorithm>
#include <limits>

namespace plovane {

namespace {

// The database's tables are read whole with "SELECT * FROM" the table, never with a name the
// catalog does not list.
[[noreturn]] void tableNotListed(const std::string& name) {
    throw platform::Error(platform::OdbcError::ItemNotFound,
                          "Item cannot be found in the collection corresponding to the requested "
                          "name or ordinal: '" +
                              name + "'");
}

// A whole number as the host's 32-bit integers hold it; nothing when the value has none.
std::optional<std::int32_t> toLong(const platform::FieldValue& value) {
    if (!value.hasValue())
        return std::nullopt;
    const std::int64_t number = value.toInt64();
    if (number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(number);
}

// One test of the anchor search: a field that is missing, null or not a number fails it.
bool sameSingle(const platform::Recordset& rows, const std::string& field, float wanted) {
    try {
        const auto value = rows.field(field);
        // The design keeps its strengths and diameter in 32 bits: compare at that width.
        return value && value->hasValue() && static_cast<float>(value->toDouble()) == wanted;
    } catch (...) {
        return false;
    }
}

bool sameText(const platform::Recordset& rows, const std::string& field,
              const std::string& wanted) {
    try {
        const auto value = rows.field(field);
        return value && value->hasValue() && value->toText() == wanted;
    } catch (...) {
        return false;
    }
}

// Keeps the list as high as a list of its font wants, whatever height the host asks for.
int listHeight(const platform::MultiColumnCombo& combo) {
    return combo.sizeHint().height();
}

} // namespace

// ---------------------------------------------------------------------------------------------
// The data control

platform::DataSet RecordsetSource::rows() const {
    if (!Recordset)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet, "RecordsetSource");
    auto reader = Recordset->clone(); // throws when the recordset is closed
    // A bound list shows the rows the recordset shows: its filter too.
    reader->setFilter(Recordset->filter());
    platform::DataSet data;
    for (std::size_t i = 0; i < reader->fieldCount(); ++i)
        data.columns.push_back(reader->fieldInfo(i).name);
    for (reader->moveFirst(); !reader->isEof(); reader->moveNext()) {
        std::vector<std::string> row;
        for (std::size_t i = 0; i < reader->fieldCount(); ++i)
            row.push_back(reader->value(i).toText());
        data.rows.push_back(std::move(row));
    }
    return data;
}

// ---------------------------------------------------------------------------------------------
// Life

cvPlovane::cvPlovane(QWidget* parent)
    : QWidget(parent), PVComboBox(new platform::MultiColumnCombo(this)),
      txtDescription(new platform::TextBox(this)) {
    // The description box lies over the list's edit area and only shows the chosen anchor.
    txtDescription->setFrame(false);
    txtDescription->setLocked(true);
    txtDescription->raise();
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    UserControl_Initialize();

    PVComboBox->DropDown.connect([this] { PVComboBox_DropDown(); });
    QObject::connect(PVComboBox, &QComboBox::activated, this, [this] { PVComboBox_Activated(); });
    focusWatch_ = QObject::connect(
        qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
            auto inside = [this](QWidget* w) {
                return w && (w == this || isAncestorOf(w) ||
                             w->window() == PVComboBox->view()->window());
            };
            if (inside(old) && !inside(now))
                UserControl_ExitFocus();
        });
}

cvPlovane::~cvPlovane() {
    // The focus moves while the constituent controls go: this object no longer hears of it.
    QObject::disconnect(focusWatch_);
    UserControl_Terminate();
}

void cvPlovane::UserControl_Initialize() {
    try {
        PrimaryKey = "Anchor ID";
        // Creating the connection makes sure the user's data source exists; its own failures
        // reach the host unchanged.
        conn = std::make_unique<durnixa::Connection>(
            [this](const std::string& ErrorMessage) { ErrorOccured.raise(ErrorMessage); });
        txtDescription->setText("");
    } catch (...) {
        ReportError("UserControl_Initialize");
    }
}

void cvPlovane::UserControl_Terminate() noexcept {
    // Each step runs even when the one before failed.
    try {
        if (itemData_) {
            if (itemData_->isOpen())
                itemData_->close();
            itemData_.reset();
        }
    } catch (...) {
        ReportError("UserControl_Terminate");
    }
    try {
        conn.reset();
    } catch (...) {
        ReportError("UserControl_Terminate");
    }
    tables_.reset();
    columns_.reset();
}

void cvPlovane::UserControl_InitProperties() {
    PVComboBox->move(0, 0);
}

void cvPlovane::UserControl_ReadProperties(const platform::PropertyBag& PropBag) {
    // Nothing is stored: every property comes from the host at run time.
    (void)PropBag;
}

void cvPlovane::UserControl_WriteProperties(platform::PropertyBag& PropBag) const {
    (void)PropBag;
}

// ---------------------------------------------------------------------------------------------
// Layout and focus

QSize cvPlovane::sizeHint() const {
    return {PVComboBox->sizeHint().width(), listHeight(*PVComboBox)};
}

void cvPlovane::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    UserControl_Resize();
}

void cvPlovane::UserControl_Resize() {
    try {
        PVComboBox->move(0, 0);
        const int height = listHeight(*PVComboBox);
        if (this->height() != height)
            resize(width(), height); // runs this step again at the list's height
        PVComboBox->resize(width(), height);

        // The edit area: the list's child window at its centre, else the list itself.
        QWidget* editArea = PVComboBox->childAt(PVComboBox->width() / 2, PVComboBox->height() / 2);
        if (!editArea)
            editArea = PVComboBox;
        const QPoint topLeft = mapFromGlobal(editArea->mapToGlobal(QPoint(0, 0)));
        const QPoint bottomRight = mapFromGlobal(
            PVComboBox->mapToGlobal(QPoint(PVComboBox->width(), PVComboBox->height())));
        // The box stops one list height short of the right edge, so that the drop-down button
        // stays uncovered and clickable.
        txtDescription->setGeometry(topLeft.x(), topLeft.y(), bottomRight.x() - bottomRight.y(),
                                    bottomRight.y() - topLeft.y());
        txtDescription->raise();
    } catch (...) {
        ReportError("UserControl_Resize");
    }
}

void cvPlovane::UserControl_ExitFocus() {
    try {
        if (PVComboBox->ListOpen())
            PVComboBox->setListOpen(false);
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------
// Properties and methods

std::int32_t cvPlovane::CurrentRecordIndex() const {
    try {
        if (!itemData_)
            return 0;
        // The first field, whatever PrimaryKey names.
        return toLong(itemData_->value(0)).value_or(0);
    } catch (...) {
        return 0;
    }
}

void cvPlovane::setCurrentRecordIndex(std::int32_t value) {
    try {
        if (!itemData_)
            return;
        SelectRecord(std::to_string(value));
    } catch (...) {
    }
}

std::string cvPlovane::CurrentTableName() const {
    return itemData_ ? itemTableName_ : std::string();
}

void cvPlovane::setCurrentTableName(const std::string& value) {
    try {
        if (value.empty())
            return;
        // A new recordset for the new name: a host holding the previous one keeps it.
        itemData_ = std::make_shared<platform::Recordset>();
        itemTableName_ = value;
        ShowDataTable();
    } catch (...) {
    }
}

std::string cvPlovane::DataFileName() const {
    return conn ? conn->DataFile : std::string();
}

void cvPlovane::setDataFileName(const std::string& value) {
    try {
        if (!conn)
            return;
        conn->DataFile = value;
        UpdateTableCollection();
    } catch (...) {
    }
}

std::int32_t cvPlovane::GetColumnIndex(const std::string& sColumnName) const {
    try {
        return std::max(0, PVComboBox->ListSource().columnIndex(sColumnName));
    } catch (...) {
        return 0;
    }
}

void cvPlovane::Refresh() {
    try {
        if (conn && conn->Connected())
            ShowDataTable();
    } catch (...) {
        ReportError("Refresh");
    }
}

void cvPlovane::SetColumnWidth(std::int32_t iColumn, std::int32_t iWidth) {
    if (iColumn < 0 || iWidth <= 0)
        return;
    try {
        if (iColumn >= static_cast<std::int32_t>(PVComboBox->ListSource().columns.size()))
            platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "SetColumnWidth");
        PVComboBox->setColumnWidth(iColumn, iWidth);
        sizedByHost_.insert(iColumn);
    } catch (...) {
        ReportError("SetColumnWidth");
    }
}

bool cvPlovane::Connected() const {
    return conn && conn->Connected();
}

bool isAnchorRow(const platform::Recordset& rows, const std::string& ASTM, float Diameter,
                 float YieldStrength, float TensileStrength) {
    return sameText(rows, "ASTM", ASTM) && sameSingle(rows, "Diameter", Diameter) &&
           sameSingle(rows, "Min Yield", YieldStrength) &&
           sameSingle(rows, "Min Tensile", TensileStrength);
}

std::int32_t cvPlovane::GetAnchorID(const std::string& ASTM, float Diameter, float YieldStrength,
                                    float TensileStrength) const {
    try {
        if (!itemData_)
            return 0;
        // A clone of its own, so that the recordset's current row does not move.
        auto rows = itemData_->clone();
        for (rows->moveFirst(); !rows->isEof(); rows->moveNext()) {
            if (isAnchorRow(*rows, ASTM, Diameter, YieldStrength, TensileStrength)) {
                const auto key = rows->field(PrimaryKey);
                return key ? toLong(*key).value_or(0) : 0;
            }
        }
        return 0;
    } catch (...) {
        return 0;
    }
}

// ---------------------------------------------------------------------------------------------
// Data steps

void cvPlovane::UpdateTableCollection() {
    bool listed = false;
    long failure = 0;
    try {
        auto cn = conn->GetConnection();
        failure = conn->LastError();
        if (conn->Connected() && cn) {
            // The listing is read whole before it replaces the last one, so a failure keeps
            // the tables the host was given.
            tables_ = durnixa::anchorTables(*cn); // a file without any is told as none
            listed = true;
        }
    } catch (...) {
        failure = durnixa::describeException(std::current_exception()).number;
        ReportError("UpdateTableCollection");
    }
    listingFailed_ = !listed;
    if (!listed)
        showDataAccessError(conn ? conn->DataFile : std::string(), failure);
}

void cvPlovane::ShowDataTable() {
    try {
        // A file whose tables could not be listed was told once; it is not reached again (a
        // file in use would keep the person waiting once more) until the host gives it anew.
        if (!listingFailed_)
            UpdateTableCollection();
        if (!listingFailed_ && !ChangeRecordset()) {
            txtDescription->setText("");
            UpdatePVComboBox();
            return;
        }
        // The database was not reachable: nothing was loaded and no error is pending.
        ReportError("ShowDataTable", 0, "");
    } catch (...) {
        ReportError("ShowDataTable");
    }
}

bool cvPlovane::ChangeRecordset() {
    std::shared_ptr<platform::OdbcConnection> cn;
    try {
        cn = conn->GetConnection();
        if (!conn->Connected() || !cn)
            return true;
        if (!itemData_)
            platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet, "ChangeRecordset");
        if (itemData_->isOpen())
            itemData_->close();
        CheckRecordSet();
        // Only a table the catalog lists is read; its name is quoted by the connection.
        const auto listed = cn->tables();
        if (std::find(listed.begin(), listed.end(), itemTableName_) == listed.end())
            tableNotListed(itemTableName_);
        auto opened = cn->openTable(itemTableName_);
        opened->disconnect();
        // The host may hold the recordset: it is filled in place (clones share the rows).
        *itemData_ = *opened;
        if (!columns_)
            InitializeColumns();
        else
            CheckExistingColumns();
        return false;
    } catch (...) {
        ReportError("ChangeRecordset");
        return false;
    }
}

void cvPlovane::CheckRecordSet() {
    try {
        if (!tables_)
            return;
        // Letter case counts: a name the catalog spells otherwise is not the table.
        if (std::find(tables_->begin(), tables_->end(), itemTableName_) != tables_->end())
            return;
        if (tables_->empty())
            platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, "CheckRecordSet");
        itemTableName_ = tables_->front();
    } catch (...) {
        ReportError("CheckRecordSet");
    }
}

void cvPlovane::InitializeColumns() {
    try {
        columns_ = std::make_shared<ColumnList>();
        for (std::size_t i = 0; i < itemData_->fieldCount(); ++i) {
            const auto& info = itemData_->fieldInfo(i);
            auto column = std::make_shared<durnixa::Column>();
            column->Name = info.name;
            column->Hidden = true;
            column->IsPrimaryKey = info.isKey;
            columns_->Append(column, info.name);
        }
        // A missing column ends the step: the ones after it stay hidden.
        if (!DisplayField.empty())
            columns_->Item(DisplayField)->Hidden = false;
        for (const char* name : ListedColumns)
            columns_->Item(std::string(name))->Hidden = false;
    } catch (...) {
        ReportError("InitializeColumns");
    }
}

void cvPlovane::CheckExistingColumns() {
    try {
        const auto previous = columns_;
        InitializeColumns();
        // A column the last table had keeps the flag it had there.
        for (const auto& old : *previous)
            for (const auto& column : *columns_)
                if (column->Name == old->Name) {
                    column->Hidden = old->Hidden;
                    break;
                }
    } catch (...) {
        ReportError("CheckExistingColumns");
    }
}

void cvPlovane::UpdatePVComboBox() {
    try {
        // Ten rows show at a time, in a list that drops below the picker whatever the style.
        PVComboBox->setStyleSheet("QComboBox { combobox-popup: 0; }");
        PVComboBox->setMaxVisibleItems(10);
        Adodc1.Recordset = itemData_;
        PVComboBox->setListSource(Adodc1.rows());
        listedFilter_ = itemData_ ? itemData_->filter() : std::string();
    } catch (...) {
        ReportError("UpdatePVComboBox");
    }
}

void cvPlovane::UpdateColumnDisplay() {
    try {
        const auto& shown = PVComboBox->ListSource().columns;
        for (std::size_t i = 0; i < shown.size(); ++i) {
            if (!columns_)
                platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet,
                                     "UpdateColumnDisplay");
            const auto column = columns_->Item(shown[i]);
            PVComboBox->setColumnHidden(static_cast<int>(i), column->Hidden);
        }
    } catch (...) {
        ReportError("UpdateColumnDisplay");
    }
    fitListToShownColumns();
}

void cvPlovane::fitListToShownColumns() {
    auto* table = qobject_cast<QTableView*>(PVComboBox->view());
    if (!table)
        return;
    const auto& names = PVComboBox->ListSource().columns;
    // Each row on one line; a column the host gave no width is as wide as its texts.
    table->setWordWrap(false);
    int width = 0;
    int firstShown = -1;
    for (int c = 0; c < static_cast<int>(names.size()); ++c) {
        if (table->isColumnHidden(c))
            continue;
        if (firstShown < 0)
            firstShown = c;
        if (!sizedByHost_.count(c))
            table->resizeColumnToContents(c);
        width += table->columnWidth(c);
    }
    // The list measures and scrolls its rows by the column it shows in the box, which must be
    // one the person sees.
    if (firstShown >= 0)
        PVComboBox->setListField(names[static_cast<std::size_t>(firstShown)]);
    // The list is as wide as its shown columns, and never narrower than the picker.
    width += 2 * table->frameWidth();
    if (PVComboBox->count() > PVComboBox->maxVisibleItems())
        width += table->verticalScrollBar()->sizeHint().width();
    table->setMinimumWidth(std::max(PVComboBox->width(), width));
}

void cvPlovane::SelectRecord(const std::string& key) {
    try {
        if (!itemData_)
            return;
        for (itemData_->moveFirst(); !itemData_->isEof(); itemData_->moveNext()) {
            const platform::FieldValue& first = itemData_->value(0);
            // A row without a value in its first field is never the one sought.
            if (!first.hasValue() || first.toText() != key)
                continue;
            PVComboBox->setBoundText(key);
            try {
                const auto description = itemData_->field(DisplayField);
                if (description && description->hasValue())
                    txtDescription->setText(description->toText());
            } catch (...) {
            }
            DataChanged.raise(itemData_);
            return;
        }
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------
// Events of the list

void cvPlovane::PVComboBox_DropDown() {
    try {
        // The host narrowed the rows (a diameter chosen on its page) since the list was filled:
        // the list follows them, keeping the chosen anchor when it is still among them.
        if (itemData_ && itemData_->filter() != listedFilter_) {
            const std::string chosen = PVComboBox->BoundText();
            UpdatePVComboBox();
            if (!chosen.empty())
                PVComboBox->setBoundText(chosen);
        }
    } catch (...) {
        ReportError("PVComboBox_DropDown");
    }
    UpdateColumnDisplay();
}

void cvPlovane::PVComboBox_Activated() {
    try {
        // The person chose a row: select it by its first column's value.
        if (PVComboBox->ListIndex() >= 0)
            SelectRecord(PVComboBox->BoundText());
        Click.raise();
    } catch (...) {
    }
}

// ---------------------------------------------------------------------------------------------
// Errors

void cvPlovane::ReportError(const std::string& procedure) noexcept {
    durnixa::raiseErrorOccured([this](const std::string& text) { ErrorOccured.raise(text); },
                               ComponentName, ModuleName, procedure);
}

void cvPlovane::ReportError(const std::string& procedure, long number,
                            const std::string& description) noexcept {
    try {
        ErrorOccured.raise(
            durnixa::composeErrorText(ComponentName, ModuleName, procedure, number, description));
    } catch (...) {
    }
}

} // namespace plovane
