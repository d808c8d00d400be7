#include "anchordb/editor/frmanchortable.h"

#include "anchordb/editor/editdatabase.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QGuiApplication>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScopedValueRollback>
#include <QScreen>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace tessikor {

namespace {

const char* const moduleName = "frmAnchorTable";

// Rounds to the nearest whole number, a half to the even number.
int roundHalfEven(double value) {
    return static_cast<int>(std::nearbyint(value));
}

int twipsOf(int pixels) {
    return static_cast<int>(platform::pixelsToTwips(pixels));
}

// The heading colour of the caption and the column headers: white on dark blue.
constexpr platform::OleColour headingText = platform::rgb(255, 255, 255);
constexpr platform::OleColour headingBack = platform::rgb(0, 0, 125);
constexpr int captionFontSize = 10;

[[noreturn]] void objectNotSet() {
    platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
}

} // namespace

frmAnchorTable::frmAnchorTable()
    : Label1(nullptr), lstTables(nullptr), SSUltraGrid1(nullptr), cmdForm{},
      menuBar_(new QMenuBar(this)), client_(new QWidget(this)) {
    setCaption("Edit Anchors");
    // A sizable tool window without minimise or maximise buttons, kept off the task bar.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar_);
    layout->addWidget(client_, 1);

    Label1 = new platform::Label("Available Data Tables:", client_);
    platform::placeTwips(*Label1, 240, 240, 2295, 195);
    lstTables = new platform::ListBox(client_);
    platform::placeTwips(*lstTables, 180, 480, 2475, 840);
    SSUltraGrid1 = new RecordGrid(client_);
    platform::placeTwips(*SSUltraGrid1, 120, 1440, 9015, 5715);
    const char* captions[] = {"&OK", "A&pply", "&Cancel"};
    for (int i = 0; i < 3; ++i) {
        cmdForm[i] = new platform::CommandButton(captions[i], client_);
        platform::placeTwips(*cmdForm[i], 5700 + 1140 * i, 7320, 1035, 315);
    }

    mnuFiles = std::make_unique<platform::Menu>("&File", menuBar_);
    mnuFiles->addArray({"Reset Database Default Values"}).connect([this](int index) {
        mnuFile_Click(index);
    });
    mnuFiles->addSeparator();
    mnuFiles->addItem("E&xit").Click.connect([this] { mnuFile_Click(2); });
    mnuAnchors = std::make_unique<platform::Menu>("Rows", menuBar_);
    mnuAnchors->addArray({"Add New Row", "Delete Row"}).connect([this](int index) {
        mnuAnchor_Click(index);
    });
    mnuProperties = std::make_unique<platform::Menu>("Columns", menuBar_);
    mnuProperties->addArray({"Add Column", "Remove Column"}).connect([this](int index) {
        mnuProperty_Click(index);
    });
    mnuTables = std::make_unique<platform::Menu>("Tables", menuBar_);
    mnuTables->addArray({"Add Table ", "Remove Table"}).connect([this](int index) {
        mnuTable_Click(index);
    });

    for (int i = 0; i < 3; ++i)
        cmdForm[i]->Click.connect([this, i] { cmdForm_Click(i); });
    lstTables->Click.connect([this] { lstTables_Click(); });
    lstTables->viewport()->installEventFilter(this);
    SSUltraGrid1->MouseDown.connect([this](MouseButton button) { SSUltraGrid1_MouseDown(button); });

    resize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

frmAnchorTable::~frmAnchorTable() {
    // The rows and the database layer go before the widgets that show them.
    rs.reset();
    db.reset();
    conn.reset();
}

void frmAnchorTable::trapped(const char* procedure, const std::function<void()>& body) noexcept {
    try {
        body();
    } catch (...) {
        ReportError(procedure, moduleName);
    }
}

void frmAnchorTable::ReportError(const std::string& procedure, const std::string& module) noexcept {
    try {
        ErrorOccured.raise(currentErrorText(module, procedure, dataSource_));
    } catch (...) {
        // Reporting never fails the caller.
    }
}

void frmAnchorTable::quietly(const std::function<void()>& change) {
    QScopedValueRollback<bool> quiet(listQuiet_, true);
    change();
}

void frmAnchorTable::setDataSource(const std::string& New_DataSource) {
    trapped("DataSource", [&] {
        dataSource_ = New_DataSource;
        if (conn)
            conn->DataFile = New_DataSource;
    });
}

void frmAnchorTable::Form_Load() {
    trapped("Form_Load", [&] {
        PrimaryKey = "Anchor ID";
        auto raise = [this](const std::string& message) { ErrorOccured.raise(message); };
        conn = std::make_unique<durnixa::Connection>(raise);
        conn->DataFile = dataSource_;
        db = std::make_unique<durnixa::Database>(raise);
        db->setDataSource(dataSource_);
        db->TableAdded = [this](const std::string& name) { db_TableAdded(name); };
        db->TableRemoved = [this](const std::string& name) { db_TableRemoved(name); };
        db->TableChanged = [this](const std::string& name) { db_TableChanged(name); };
        db->DatabaseUpdated = [this] { DatabaseUpdated.raise(); };
        InitializeListBox();
    });
}

void frmAnchorTable::Form_Unload(std::int16_t&) {}

void frmAnchorTable::Form_Resize() {
    ResizeControls();
}

void frmAnchorTable::InitializeListBox() {
    trapped("InitializeListBox", [&] {
        quietly([&] { lstTables->Clear(); });
        if (!conn)
            objectNotSet();
        auto catalog = conn->GetConnection();
        if (conn->Connected() && catalog)
            for (const auto& name : durnixa::anchorTables(*catalog)) // in the catalog's order
                lstTables->AddItem(name);
        catalog.reset();
        // Choosing the first entry loads its table.
        if (lstTables->ListCount() > 0)
            lstTables->setListIndex(0);
    });
}

void frmAnchorTable::lstTables_Click() {
    if (listQuiet_)
        return;
    trapped("lstTables_Click", [&] {
        const int index = lstTables->ListIndex();
        if (index < 0)
            return;
        if (!db)
            objectNotSet();
        db->GetData(lstTables->List(index));
    });
}

void frmAnchorTable::db_TableChanged(const std::string& TableName) {
    trapped("db_TableChanged", [&] {
        if (!db || !db->DataSet || !conn)
            objectNotSet();
        auto copy = db->DataSet->clone();
        copy->setActiveConnection(conn->GetConnection());
        if (!conn->Connected())
            return; // the grid keeps what it showed
        rs = copy;
        UpdateUltraGrid(TableName);
        const int16_t index = GetTableIndex(TableName);
        if (index >= 0)
            quietly([&] { lstTables->setListIndex(index); }); // the table is loaded already
        DatabaseUpdated.raise();
    });
}

void frmAnchorTable::UpdateUltraGrid(const std::string& tableName) {
    trapped("UpdateUltraGrid", [&] {
        SSUltraGrid1->setCaption(tableName + " Table");
        SSUltraGrid1->setCaptionAppearance({true, captionFontSize, headingText, headingBack});
        SSUltraGrid1->setDataSource(rs);
        FormatColumns();
    });
}

void frmAnchorTable::FormatColumns() {
    trapped("FormatColumns", [&] {
        if (!SSUltraGrid1->hasBand())
            return;
        SSUltraGrid1->setColumnHidden(PrimaryKey, true);
        for (const auto& name : SSUltraGrid1->columnNames())
            if (!SSUltraGrid1->ColumnHidden(name))
                SSUltraGrid1->setHeaderAppearance(name, {true, 0, headingText, headingBack});
    });
}

void frmAnchorTable::cmdForm_Click(int Index) {
    FormButtonBehavior(Index);
}

void frmAnchorTable::FormButtonBehavior(int index) {
    trapped("FormButtonBehavior", [&] {
        if (!db)
            objectNotSet();
        if (index == 0 || index == 1) {
            SSUltraGrid1->commitPendingEdit();
            // With no table shown there is nothing to save.
            if (rs) {
                // A refused row leaves the window open and the file as it was.
                if (refusesChangedRow())
                    return;
                db->DataSet = rs->clone(); // on its first row
                if (db->UpdateDatabase() != 0)
                    return; // incomplete fields or no connection: the window stays open
            }
        } else if (index == 2) {
            db->CancelUpdate(); // unsaved edits go with the working copy
        }
        if (index != 1)
            Unload(platform::UnloadMode::Code);
    });
}

bool frmAnchorTable::refusesChangedRow() {
    if (!CheckRow)
        return false;
    for (auto& changed : rs->changedRows()) {
        const auto refused = CheckRow({dataSource_, db ? db->TableName : std::string(),
                                       std::move(changed.row), std::move(changed.fields)});
        if (refused) {
            platform::msgBox(*refused, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             Caption());
            return true;
        }
    }
    return false;
}

void frmAnchorTable::mnuAnchor_Click(int Index) {
    trapped("mnuAnchor_Click", [&] {
        if (Index == 0) {
            AddRecord();
        } else if (Index == 1) {
            SSUltraGrid1->selectActiveRow();
            DeleteRecord();
        }
    });
}

void frmAnchorTable::AddRecord() {
    try {
        if (!rs)
            objectNotSet();
        rs->addNew();
        auto key = rs->fieldIndex(PrimaryKey);
        if (!key)
            throw platform::Error(platform::OdbcError::ItemNotFound,
                                  "Item cannot be found in the collection corresponding to the "
                                  "requested name or ordinal: '" +
                                      PrimaryKey + "'");
        // The next key is one more than the largest held; keys are 16-bit numbers.
        int16_t largest = 0;
        auto reader = rs->clone();
        for (reader->moveFirst(); !reader->isEof(); reader->moveNext()) {
            const platform::FieldValue& value = reader->value(*key);
            if (!value.hasValue())
                continue;
            const int16_t number = platform::toInt16(value.toDouble());
            if (number > largest)
                largest = number;
        }
        rs->moveLast();
        rs->setValue(*key, platform::FieldValue(static_cast<std::int64_t>(
                               platform::toInt16(static_cast<double>(largest) + 1))));
    } catch (...) {
        ReportError("AddRecord", moduleName);
    }
    // The new row, with or without its key, shows as the active row.
    if (rs && rs->isOpen())
        SSUltraGrid1->refresh(static_cast<int>(rs->recordCount()) - 1);
}

void frmAnchorTable::DeleteRecord() {
    try {
        if (platform::msgBox("Are you sure you want to delete the current row?",
                             platform::MsgButtons::YesNo, platform::MsgIcon::Exclamation,
                             "Delete Row") != platform::MsgResult::Yes)
            return;
        if (!rs)
            objectNotSet();
        // The working copy stands on the grid's active row, as a bound grid keeps it.
        SSUltraGrid1->moveDataSourceTo(SSUltraGrid1->ActiveRow());
        rs->deleteCurrent();
        if (rs->recordCount() > 0)
            rs->moveFirst();
        SSUltraGrid1->refresh(0);
    } catch (...) {
        ReportError("DeleteRecord", moduleName);
    }
}

void frmAnchorTable::mnuProperty_Click(int Index) {
    trapped("mnuProperty_Click", [&] {
        if (!db)
            objectNotSet();
        if (Index == 0) {
            db->AddNewField(durnixa::ColumnType::Integer);
        } else if (Index == 1) {
            const auto field = SSUltraGrid1->ActiveCellField();
            if (field && !field->empty())
                db->DeleteField(*field);
        }
    });
}

void frmAnchorTable::mnuTable_Click(int Index) {
    trapped("mnuTable_Click", [&] {
        if (!db)
            objectNotSet();
        if (Index == 0) {
            // A new table shows with its first row, saved only with OK or Apply.
            if (db->AddNewTable() == 0)
                AddRecord();
        } else if (Index == 1) {
            const int index = lstTables->ListIndex();
            if (index >= 0)
                db->DeleteTable(lstTables->List(index));
        }
    });
}

void frmAnchorTable::mnuFile_Click(int Index) {
    trapped("mnuFile_Click", [&] {
        if (Index == 0) {
            const std::string question =
                "Restoring the default database will delete the current database.\r\n"
                "Once the current database has been deleted, you will no longer\r\n"
                "be able to access the data.\r\n\r\n"
                "Do you want to continue?";
            if (platform::msgBox(question, platform::MsgButtons::YesNo,
                                 platform::MsgIcon::Exclamation,
                                 "Restore Default Database") != platform::MsgResult::Yes)
                return;
            if (!conn || !db)
                objectNotSet();
            // Rows read from the file before the reset must never be written into the
            // restored one, and the working copy's connection is closed before the file is
            // replaced.
            db->DataSet.reset();
            rs.reset();
            SSUltraGrid1->setDataSource(nullptr);
            conn->ResetDefaultValues();
            InitializeListBox();
            if (db->DataSet)
                db->UpdateDatabase(); // tells the host; the fresh rows hold no change
        } else if (Index == 2) {
            FormButtonBehavior(2);
        }
    });
}

void frmAnchorTable::db_TableAdded(const std::string& NewTableName) {
    trapped("db_TableAdded", [&] {
        lstTables->AddItem(NewTableName);
        lstTables->setListIndex(lstTables->ListCount() - 1); // loads the new table
        TableAdded.raise(NewTableName);
    });
}

void frmAnchorTable::db_TableRemoved(const std::string& DeletedTableName) {
    trapped("db_TableRemoved", [&] {
        int index = GetTableIndex(DeletedTableName);
        if (index >= 0)
            quietly([&] {
                lstTables->RemoveItem(index);
                lstTables->setListIndex(-1);
            });
        TableDeleted.raise(DeletedTableName);
        if (index == lstTables->ListCount())
            index -= 1; // the removed entry was the last: the one before it
        if (index >= 0) {
            lstTables->setListIndex(index); // loads that table
        } else if (lstTables->ListCount() == 0) {
            // No table left: the grid shows none, and a new table starts from the key column.
            rs.reset();
            SSUltraGrid1->setCaption("");
            SSUltraGrid1->setDataSource(nullptr);
            if (db)
                db->TableName.clear();
        }
    });
}

int16_t frmAnchorTable::GetTableIndex(const std::string& name) {
    try {
        for (int i = 0; i < lstTables->ListCount(); ++i)
            if (lstTables->List(i) == name) // exact, letter case included
                return static_cast<int16_t>(i);
    } catch (...) {
        ReportError("GetTableIndex", moduleName);
    }
    return -1;
}

std::string frmAnchorTable::GetFieldName() {
    try {
        return durnixa::askNewColumnName(rs.get());
    } catch (...) {
        ReportError("GetFieldName", moduleName);
        return {};
    }
}

void frmAnchorTable::lstTables_MouseUp(MouseButton Button) {
    trapped("lstTables_MouseUp", [&] {
        if (Button == MouseButton::Right)
            mnuTables->popup(lstTables);
    });
}

void frmAnchorTable::SSUltraGrid1_MouseDown(MouseButton Button) {
    trapped("SSUltraGrid1_MouseDown", [&] {
        if (Button == MouseButton::Right)
            mnuAnchors->popup(SSUltraGrid1);
    });
}

void frmAnchorTable::ResizeControls() {
    trapped("ResizeControls", [&] {
        if (WindowState() == platform::FormState::Minimized)
            return;
        const QRect grid = SSUltraGrid1->geometry();
        const int gridLeft = twipsOf(grid.x());
        const int gridTop = twipsOf(grid.y());
        if (3 * gridTop > Height())
            setHeight(3 * gridTop); // the lowest the window may be
        const int okHeight = twipsOf(cmdForm[0]->height());
        const int gridWidth = std::max(0, Width() - 4 * gridLeft);
        const int gridHeight = std::max(0, Height() - (gridTop + 4 * okHeight));
        platform::placeTwips(*SSUltraGrid1, gridLeft, gridTop, gridWidth, gridHeight);
        const int buttonTop = roundHalfEven(gridTop + gridHeight + 0.5 * okHeight);
        const int step =
            roundHalfEven(twipsOf(cmdForm[2]->height()) + twipsOf(cmdForm[2]->width()));
        int left = Width() - step;
        for (int i = 2; i >= 0; --i) {
            cmdForm[i]->move(platform::twipsToPixels(left), platform::twipsToPixels(buttonTop));
            left -= step;
        }
    });
}

bool frmAnchorTable::eventFilter(QObject* watched, QEvent* event) {
    if (watched == lstTables->viewport() && event->type() == QEvent::MouseButtonRelease) {
        const auto button = static_cast<QMouseEvent*>(event)->button();
        if (button == Qt::RightButton)
            lstTables_MouseUp(MouseButton::Right);
        else if (button == Qt::LeftButton)
            lstTables_MouseUp(MouseButton::Left);
    }
    return Form::eventFilter(watched, event);
}

} // namespace tessikor
