#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/stored_product.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "engine/model/post_installed.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <QGridLayout>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <filesystem>
#include <utility>

namespace kelvarin {

struct AnchorDatabaseFrame::HeldProduct {
    ProductKey key;
    std::vector<AnchorPropertyRecord> props;
    float databaseBearingArea = 0;
    std::optional<grendolt::clsPostInstalledAnchors> product;
    float psiCN = 0;
    std::vector<float> extraValues;
    std::array<std::int16_t, 8> userFlags{};
    bool seismicValuesTaken = false;
};

namespace {

constexpr char moduleName[] = "frmAnchorInput";
constexpr char pathSeparator = '/';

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

std::string setting(const char* key, const std::string& fallback) {
    return platform::GetSetting(platform::applicationTitle, anchorOptionsSection, key, fallback);
}

bool postInstalledType(AnchorTypeIndex type) {
    return type == AnchorTypeIndex::PostInstalledMechanical ||
           type == AnchorTypeIndex::PostInstalledBonded;
}

// The causes told: a stored anchor the table lacks (once for each visit of the person), and a
// row that gives other values than the design's product (once for each binding of the page).
constexpr char notInTableCause[] = "stored anchor not in the table\n";
constexpr char rowDiffersCause[] = "row differs\n";

std::string inQuotes(const std::string& text) {
    return "\"" + text + "\"";
}

} // namespace

AnchorDatabaseFrame::AnchorDatabaseFrame(ProjectData& project, QWidget* parent)
    : platform::Frame("ANCHOR DATABASE", parent), project_(project) {
    build();
}

void AnchorDatabaseFrame::build() {
    // Create.
    lblDatabase = new platform::Label("Database", this);
    txtDatabasePathAndName = new platform::TextBox(this);
    cmdDatabasePath = new platform::CommandButton("...", this);
    lblTable = new platform::Label("Table:", this);
    cboAnchorTables = new platform::ComboBox(true, this);
    lblDiameter = new platform::Label("Diameter:", this);
    cboDiameter = new platform::ComboBox(false, this);
    lblAnchor = new platform::Label("Anchor:", this);
    cvPlovane1 = new plovane::cvPlovane(this);
    lblYieldStrength = new platform::Label("", this);
    lblDesignation = new platform::Label("", this);
    // A row's texts are shown as they are: markup in a designation is no picture or link.
    lblYieldStrength->setTextFormat(Qt::PlainText);
    lblDesignation->setTextFormat(Qt::PlainText);

    // Place: the diameter on a row of its own, so that the frame is no wider than a table name
    // and the page keeps its three columns beside the explorer.
    auto* grid = new QGridLayout(this);
    grid->addWidget(lblDatabase, 0, 0);
    grid->addWidget(txtDatabasePathAndName, 0, 1);
    grid->addWidget(cmdDatabasePath, 0, 2);
    grid->addWidget(lblTable, 1, 0);
    grid->addWidget(cboAnchorTables, 1, 1, 1, 2);
    grid->addWidget(lblDiameter, 2, 0);
    grid->addWidget(cboDiameter, 2, 1, Qt::AlignLeft);
    grid->addWidget(lblAnchor, 3, 0);
    grid->addWidget(cvPlovane1, 3, 1, 1, 2);
    grid->addWidget(lblYieldStrength, 4, 0, 1, 3);
    grid->addWidget(lblDesignation, 5, 0, 1, 3);
    grid->setColumnStretch(1, 1);
    cmdDatabasePath->setFixedWidth(cmdDatabasePath->sizeHint().height());
    cboAnchorTables->setToolTip("Select Anchor Table");
    cboDiameter->setMinimumContentsLength(6);
    // The file the program reads, chosen with "..." only: typed into, the box would name a file
    // the program does not use. Its name can still be selected and copied.
    txtDatabasePathAndName->setReadOnly(true);

    // Connect.
    cmdDatabasePath->Click.connect([this] { cmdDatabasePath_Click(); });
    cboAnchorTables->Change.connect([this] { ChangeAnchorTable(); });
    cboAnchorTables->Click.connect([this] { ChangeAnchorTable(); });
    cboDiameter->Click.connect([this] { cboDiameter_Click(); });
    cvPlovane1->DataChanged.connect(
        [this](const std::shared_ptr<platform::Recordset>&) { cvPlovane1_DataChanged(); });
    // The picker's own failures (an unreachable file) are told by the picker.
    cvPlovane1->ErrorOccured.connect([](const std::string&) {});
}

std::string AnchorDatabaseFrame::defaultDatabaseFolder() {
    try {
        return durnixa::defaultDatabaseFolder().string();
    } catch (...) {
        return durnixa::userDatabaseFolder().string();
    }
}

void AnchorDatabaseFrame::ShowDatabasePathAndName() {
    showDatabaseFile(anchorDatabaseFile());
}

// The box may be narrower than a long name: its tooltip shows the name whole.
void AnchorDatabaseFrame::showDatabaseFile(const std::string& name) {
    txtDatabasePathAndName->setText(name);
    txtDatabasePathAndName->setToolTip(QString::fromStdString(name));
}

void AnchorDatabaseFrame::UpdateDataControls() {
    auto& state = programState();
    auto& anchors = project_.AnchorData;
    // A design that holds a product keeps it as stored: the row found for it below may hold
    // other values (an edited database, another build's), which only the person's choice takes.
    storedProductStands_ = holdsAnchorProduct(anchors);
    // The product held stays held while the design is as this frame left it (the page shown
    // again by Run, say): a click back still gives it back. Anything else changed it since (another
    // page, another project), the product as the design holds it now is held.
    ignoringErrors([&] {
        if (held_ && valuesFor_ && storedProductStands_ && stateText(capture()) == leftState_)
            return;
        held_.reset();
        valuesFor_.reset();
        if (storedProductStands_)
            holdProduct();
    });
    // A row that differs from the design's product is told again at a switch after this binding.
    std::erase_if(told_, [](const std::string& cause) {
        return cause.find(std::string("\n") + rowDiffersCause) != std::string::npos;
    });
    // Each step goes on when the one before failed.
    const auto step = [](auto&& action) { ignoringErrors(action); };
    step([&] {
        cvPlovane1->DisplayField = anchorcolumn::AnchorDescription;
        cvPlovane1->MenuTitle = "Anchor Options";
    });
    step([&] {
        const std::string fallback = defaultDatabaseFolder();
        state.AnchorDatabaseFolder = setting(anchorDataBasePathKey, fallback);
        if (state.AnchorDatabaseFolder.empty()) {
            platform::msgBox(
                "There was an error locating anchor database.\rLocal database will be used.");
            state.AnchorDatabaseFolder = fallback;
        }
    });
    step([&] {
        state.AnchorDatabaseFileName =
            setting(anchorDataBaseNameKey, durnixa::DefaultDatabaseFileName);
    });
    step([&] {
        cvPlovane1->setDataFileName(state.AnchorDatabaseFolder + pathSeparator +
                                    state.AnchorDatabaseFileName);
    });
    step([&] { cvPlovane1->setCurrentTableName(anchors.AnchorTableName); });
    // The design's table, when the picker could not load it (the file has no such table, or the
    // table lacks its key column): the picker shows another table, but the design keeps its own.
    bool designTableUnread = false;
    step([&] {
        if (cvPlovane1->CurrentTableName().empty())
            cvPlovane1->setCurrentTableName(setting(anchorTableNameKey, defaultAnchorTableName));
        designTableUnread = tableRead() && !anchors.AnchorTableName.empty() &&
                            cvPlovane1->CurrentTableName() != anchors.AnchorTableName;
        if (!designTableUnread) {
            cboAnchorTables->setText(cvPlovane1->CurrentTableName());
            return;
        }
        const QSignalBlocker quiet(cboAnchorTables);
        cboAnchorTables->setText(anchors.AnchorTableName);
        tellUnusableTable(anchors.AnchorTableName, designTableKeyMissing());
    });
    // A table that lacks a column the program reads cannot name the stored anchor either.
    bool columnMissing = false;
    step([&] {
        if (!tableRead() || designTableUnread)
            return;
        if (const auto missing = missingColumn()) {
            columnMissing = true;
            tellUnusableTable(cvPlovane1->CurrentTableName(), missing);
        }
    });
    step([&] {
        if (tableRead() && !designTableUnread)
            forgetMendedCauses();
    });
    bool anchorNotInTable = false;
    step([&] {
        // A table that could not be read says nothing of the stored anchor: the design keeps its
        // anchor and its index, and nobody is told the anchor is missing.
        if (!tableRead() || designTableUnread || columnMissing)
            return;
        // The stored anchor is found again by its material and size; a key the project file
        // cannot hold keeps the stored index.
        std::int32_t key = 0;
        const auto* first = firstAnchorProps(anchors);
        if (first)
            key = cvPlovane1->GetAnchorID(first->ASTM, first->Diameter, first->MinYield,
                                          first->MinTensile);
        // No row is chosen then, and the design keeps its anchor and its index (which a Save
        // writes as it was read) until the person picks one.
        if (key == 0 && holdsAnchorProduct(anchors)) {
            anchorNotInTable = true;
            // Told once for each visit: not again as Run or a refresh shows the page again.
            tell({{storedAnchorNotInTableMessage(*first, cvPlovane1->CurrentTableName()),
                   notInTableCause + first->AnchorDescription + '\n' + first->ASTM + '\n' +
                       platform::floatText(first->Diameter)}});
            return;
        }
        if (anchors.AnchorRecordIndex != key)
            anchors.AnchorRecordIndex = anchorRecordIndexOf(key);
    });
    step([&] {
        acceptedKey_ = 0;
        const ScopedFlag binding(binding_);
        // Where the stored index cannot be checked against the table, the picker stands on no
        // row and shows the design's anchor, which Run and Save use.
        if (!tableRead() || designTableUnread || columnMissing || anchorNotInTable) {
            cvPlovane1->setCurrentRecordIndex(0);
            showDesignAnchor();
        } else {
            cvPlovane1->setCurrentRecordIndex(anchors.AnchorRecordIndex);
        }
    });
    step([&] {
        int position = 0;
        bool found = false;
        {
            const QSignalBlocker quiet(cboAnchorTables);
            cboAnchorTables->Clear();
            if (const auto& tables = cvPlovane1->Tables()) {
                for (std::size_t i = 0; i < tables->size(); ++i) {
                    cboAnchorTables->AddItem((*tables)[i]);
                    if (!found && (*tables)[i] == anchors.AnchorTableName) {
                        position = static_cast<int>(i);
                        found = true;
                    }
                }
            }
            cboAnchorTables->setListIndex(-1);
        }
        if (!designTableUnread)
            cboAnchorTables->setListIndex(position);
        // The box shows the design's table, also when no table could be listed.
        if (cboAnchorTables->ListCount() == 0 || designTableUnread) {
            const QSignalBlocker quiet(cboAnchorTables);
            cboAnchorTables->setText(designTableUnread ? anchors.AnchorTableName
                                                       : cvPlovane1->CurrentTableName());
        }
        cboAnchorTables->setBackColor(white);
    });
}

std::string AnchorDatabaseFrame::GetDirNameFromFilePath(const std::string& sFilePath) {
    const auto last = sFilePath.find_last_of(pathSeparator);
    return last == std::string::npos ? std::string() : sFilePath.substr(0, last + 1);
}

bool AnchorDatabaseFrame::GetDatabaseFileName(std::string& sFileName) {
    platform::FileDialogOptions options;
    options.filter = "All files(*.*)|*.*";
    options.createPrompt = true;
    options.fileName = "";
    const auto chosen = platform::showOpen(options);
    sFileName = chosen.value_or("");
    return chosen.has_value();
}

void AnchorDatabaseFrame::SaveDatabaseSettings() {
    const auto& state = programState();
    if (!state.AnchorDatabaseFolder.empty())
        platform::SaveSetting(platform::applicationTitle, anchorOptionsSection,
                              anchorDataBasePathKey, state.AnchorDatabaseFolder);
    if (!state.AnchorDatabaseFileName.empty())
        platform::SaveSetting(platform::applicationTitle, anchorOptionsSection,
                              anchorDataBaseNameKey, state.AnchorDatabaseFileName);
}

void AnchorDatabaseFrame::cmdDatabasePath_Click() {
    try {
        std::string name;
        GetDatabaseFileName(name);
        if (name.empty())
            return;
        showDatabaseFile(name);
        auto& state = programState();
        state.AnchorDatabaseFolder = GetDirNameFromFilePath(name);
        state.AnchorDatabaseFileName = name.substr(state.AnchorDatabaseFolder.size());
        SaveDatabaseSettings();
        UpdateDataControls();
    } catch (const platform::Error& e) {
        platform::msgBox("Error " + std::to_string(e.number()) + " (" + e.description() +
                         ") in obtaining anchor database path.");
    } catch (const std::exception& e) {
        platform::msgBox(std::string("Error 0 (") + e.what() +
                         ") in obtaining anchor database path.");
    }
}

// Only a table's full name (letter case counts) switches the table. Any other text (a name
// being typed, a table the database lacks) leaves the design's table, its product and the picker
// as they are, and the box is marked while it holds it: copied into the project, such a text
// named a table the picker did not show, and the picker lost its row at every key.
void AnchorDatabaseFrame::ChangeAnchorTable() {
    reportingErrors("ChangeAnchorTable", moduleName, [&] {
        auto& anchors = project_.AnchorData;
        const std::string text = cboAnchorTables->Text();
        const bool shown = !text.empty() && text == cvPlovane1->CurrentTableName();
        if (!shown && !namesTable(text)) {
            cboAnchorTables->setBackColor(refusedField);
            return;
        }
        cboAnchorTables->setBackColor(white);
        anchors.AnchorTableName = text;
        if (!shown) {
            programState().DiameterFilterSet = 0;
            cvPlovane1->setCurrentTableName(text);
            platform::SaveSetting(platform::applicationTitle, anchorOptionsSection,
                                  anchorTableNameKey, text);
            anchors.AnchorTableName = cvPlovane1->CurrentTableName();
            // The old table's product data go; the next copy makes new ones.
            project_.PostInstalledAnchorData.reset();
            storedProductStands_ = false;
            held_.reset();
            valuesFor_.reset();
            acceptedKey_ = 0;
            cvPlovane1->setCurrentRecordIndex(0);
        }
        FindUniqueAnchorDiameters();
        markProjectChanged();
    });
}

bool AnchorDatabaseFrame::namesTable(const std::string& text) const {
    const auto& tables = cvPlovane1->Tables();
    return !text.empty() && tables &&
           std::find(tables->begin(), tables->end(), text) != tables->end();
}

std::optional<std::string> AnchorDatabaseFrame::UnknownTableEntry() const {
    if (cboAnchorTables->BackColor() != refusedField)
        return std::nullopt;
    const std::string text = cboAnchorTables->Text();
    return unusableEntryText("Table", text.empty() ? "empty" : text,
                             "it names no table of the anchor database. Choose a table from the "
                             "list; the design keeps " +
                                 cvPlovane1->CurrentTableName() + ".");
}

void AnchorDatabaseFrame::FindUniqueAnchorDiameters() {
    reportingErrors("FindUniqueAnchorDiameters", moduleName, [&] {
        const auto rows = cvPlovane1->ItemData();
        if (!rows)
            return;
        auto reader = rows->clone();
        std::vector<std::optional<float>> diameters;
        const ProductRow row = productRowOf(reader);
        for (reader->moveFirst(); !reader->isEof(); reader->moveNext()) {
            const auto value = row(anchorcolumn::Diameter);
            diameters.push_back(value ? value->single() : std::nullopt);
        }
        // Filled quietly: only the person's choice narrows the picker.
        const QSignalBlocker quiet(cboDiameter);
        cboDiameter->Clear();
        for (const auto& text : diameterListTexts(diameters))
            cboDiameter->AddItem(text);
        cboDiameter->setListIndex(-1);
    });
}

void AnchorDatabaseFrame::cboDiameter_Click() {
    ignoringErrors([&] {
        const std::string text = cboDiameter->Text();
        if (text.empty())
            return;
        // The list holds the diameters of the table; a text that is no diameter filters nothing.
        const auto diameter = platform::parseFloat(text);
        if (!diameter)
            return;
        programState().DiameterFilterSet = flagTrue;
        FilterByDiameter(*diameter);
    });
}

void AnchorDatabaseFrame::ShowDiameterFilter(float diameter) {
    {
        // The list writes its diameters with three decimals; the filter is applied once, below.
        const QSignalBlocker quiet(cboDiameter);
        cboDiameter->setText(diameterListTexts({diameter}).front());
    }
    FilterByDiameter(diameter);
}

void AnchorDatabaseFrame::FilterByDiameter(float diameter) {
    const auto rows = cvPlovane1->ItemData();
    if (!rows)
        return;
    std::optional<platform::FieldValue> key;
    ignoringErrors([&] { key = rows->field(anchorcolumn::AnchorId); });
    ignoringErrors([&] { rows->setFilter(diameterFilter(diameter)); });
    ignoringErrors([&] {
        // Back to the chosen anchor when it has this diameter, else past the last row.
        for (rows->moveFirst(); !rows->isEof(); rows->moveNext())
            if (key && rows->field(anchorcolumn::AnchorId) == key)
                break;
    });
    markProjectChanged();
}

bool AnchorDatabaseFrame::tableRead() const {
    const auto rows = cvPlovane1->ItemData();
    return rows && rows->isOpen();
}

// The row the picker stands on. With none chosen (the stored anchor not in the table, a new
// table, a diameter without the chosen anchor, a refused pick) a design that holds an anchor
// keeps it: nothing is copied, rather than the table's first row unasked. A design without
// anchors yet keeps the row last taken from this table, found among all its rows since a
// diameter may hide it; only a design for which nothing was ever taken starts from the first
// row.
std::shared_ptr<platform::Recordset> AnchorDatabaseFrame::GetCurrentAnchorRecord() {
    try {
        auto rows = cvPlovane1->ItemData();
        if (!rows)
            return nullptr;
        if (rows->isBof() || rows->isEof()) {
            if (holdsAnchorProduct(project_.AnchorData))
                return nullptr;
            if (acceptedKey_ != 0)
                return rowWithKey(*rows, acceptedKey_);
            rows->moveFirst();
        }
        return rows->hasCurrentRow() ? rows : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// A reader of every row of the table (a clone knows no filter), standing on the row with this
// key; nothing when no row has it.
std::shared_ptr<platform::Recordset>
AnchorDatabaseFrame::rowWithKey(const platform::Recordset& rows, std::int16_t key) {
    auto reader = rows.clone();
    for (reader->moveFirst(); !reader->isEof(); reader->moveNext()) {
        const auto id = reader->field(anchorcolumn::AnchorId);
        if (id && id->hasValue() && id->toInt64() == key)
            return reader;
    }
    return nullptr;
}

bool AnchorDatabaseFrame::GetAnchorProperties() {
    AnchorTypeIndex type = AnchorTypeIndex::HeadedBolt;
    ignoringErrors([&] { type = GetSelectedAnchorType(); });
    const auto rows = GetCurrentAnchorRecord();
    if (!rows) {
        RecordError(programName, "GetAnchorProperties", moduleName);
        return true;
    }
    if (storedProductStands_)
        return false;
    const ProductRow row = productRowOf(rows);
    // A row that lacks a value the design takes is not copied at all: half of it would leave
    // the design with another product's value beside this product's name.
    if (const auto refusal = productRefusal(row, type)) {
        tell({*refusal});
        return true;
    }
    ignoringErrors([&] { tell(copyAnchorProduct(row, type, project_)); });
    // The product and the table it came from go together.
    ignoringErrors([&] { takeShownTable(); });
    // The design holds the row's product now, for the type and condition it was read for.
    ignoringErrors([&] {
        if (holdsAnchorProduct(project_.AnchorData))
            holdProduct();
    });
    ignoringErrors([&] { lblYieldStrength->setCaption(yieldLabelText(row)); });
    ignoringErrors([&] { lblDesignation->setCaption(designationLabelText(row)); });
    ignoringErrors([&] { UpdateInput(); });
    return false;
}

AnchorDatabaseFrame::ProductKey AnchorDatabaseFrame::productKey() const {
    AnchorTypeIndex type = AnchorTypeIndex::HeadedBolt;
    ignoringErrors([&] { type = GetSelectedAnchorType(); });
    if (!postInstalledType(type))
        return {};
    return {type, toFlag(project_.SelectConcreteCondition != 0), project_.ConcreteUncracked,
            toFlag(project_.PsiFactorOverrides.Override != 0)};
}

AnchorDatabaseFrame::HeldProduct AnchorDatabaseFrame::capture() const {
    HeldProduct held;
    held.key = productKey();
    held.props = project_.AnchorData.AnchorProps;
    held.databaseBearingArea = project_.DatabaseBearingArea;
    if (project_.PostInstalledAnchorData)
        held.product = *project_.PostInstalledAnchorData;
    held.psiCN = project_.PsiFactorOverrides.PsiCN;
    held.extraValues = project_.PsiExtraFactors.Values;
    held.userFlags = project_.PsiUserFlags;
    held.seismicValuesTaken = project_.BondedSeismicValuesTaken;
    return held;
}

// The values a copy writes, as they were held; anchors added since take anchor 1's, as a
// re-count gives them.
void AnchorDatabaseFrame::restore(const HeldProduct& held) {
    auto& anchors = project_.AnchorData;
    auto& props = anchors.AnchorProps;
    const std::size_t count =
        anchors.NumAnchors > 0 && !props.empty()
            ? std::min<std::size_t>(static_cast<std::size_t>(anchors.NumAnchors), props.size() - 1)
            : 0;
    for (std::size_t i = 1; i <= count && held.props.size() > 1; ++i) {
        const AnchorPropertyRecord& from = held.props[i < held.props.size() ? i : 1];
        AnchorPropertyRecord& to = props[i];
        to.Diameter = from.Diameter;
        to.AnchorDescription = from.AnchorDescription;
        to.ASTM = from.ASTM;
        to.MinTensile = from.MinTensile;
        to.MinYield = from.MinYield;
        to.Area = from.Area;
        to.ThreadsPerInch = from.ThreadsPerInch;
        to.BearingArea = from.BearingArea;
    }
    project_.DatabaseBearingArea = held.databaseBearingArea;
    auto& product = project_.PostInstalledAnchorData;
    if (!held.product)
        product.reset();
    else if (product)
        *product = *held.product;
    else
        product = std::make_shared<grendolt::clsPostInstalledAnchors>(*held.product);
    project_.PsiFactorOverrides.PsiCN = held.psiCN;
    project_.PsiExtraFactors.Values = held.extraValues;
    project_.PsiUserFlags = held.userFlags;
    project_.BondedSeismicValuesTaken = held.seismicValuesTaken;
}

void AnchorDatabaseFrame::holdProduct() {
    auto held = std::make_shared<HeldProduct>(capture());
    valuesFor_ = held->key;
    held_ = std::move(held);
    leftState_ = stateText(*held_);
    heldDifferences_.clear();
}

AnchorDatabaseFrame::RowNow AnchorDatabaseFrame::designRowNow() const {
    static constexpr char lockedFile[] =
        "another program holds the file locked, so its products cannot be read now.";
    RowNow now;
    const std::string& name = project_.AnchorData.AnchorTableName;
    const AnchorPropertyRecord* first = firstAnchorProps(project_.AnchorData);
    now.why = "the file cannot be read.";
    try {
        durnixa::Connection database([](const std::string&) {});
        database.DataFile = cvPlovane1->DataFileName();
        const auto connection = database.GetConnection();
        if (!connection) {
            std::error_code ignored;
            const long failure = database.LastError();
            now.locked = failure == platform::OdbcError::DatabaseInUse;
            if (now.locked)
                now.why = lockedFile;
            else if (failure == platform::OdbcError::DatabaseDamaged)
                now.why = "the file is damaged.";
            else if (failure == platform::ErrorNumber::FileNotFound ||
                     !std::filesystem::exists(database.DataFile, ignored))
                now.why = "the file is missing.";
            return now;
        }
        // The table by its exact name, as the picker loads it, with its key column.
        if (connection->findTable(name) != name) {
            now.why = "it has no table " + inQuotes(name) + ".";
            return now;
        }
        auto rows = connection->openTable(name);
        rows->disconnect();
        if (!rows->fieldIndex(anchorcolumn::AnchorId)) {
            now.why = "its table " + inQuotes(name) + " has no column " +
                      inQuotes(anchorcolumn::AnchorId) + ".";
            return now;
        }
        for (rows->moveFirst(); first && !rows->isEof(); rows->moveNext()) {
            if (plovane::isAnchorRow(*rows, first->ASTM, first->Diameter, first->MinYield,
                                     first->MinTensile)) {
                now.rows = rows;
                return now;
            }
        }
        now.why = "its table " + inQuotes(name) + " no longer holds the anchor.";
    } catch (const platform::Error& e) {
        if (e.number() == platform::OdbcError::DatabaseInUse) {
            now.locked = true;
            now.why = lockedFile;
        }
    } catch (...) {
    }
    return now;
}

namespace {

// The values of a held product that a copy of its row writes, each by the column that gives it
// and as a message shows it; for a post-installed product the values of the type and condition
// it is held for.
template <class Held>
std::vector<std::pair<std::string, std::string>> heldValueTexts(const Held& held) {
    namespace col = anchorcolumn;
    const auto number = [](float value) { return platform::floatText(value); };
    std::vector<std::pair<std::string, std::string>> values;
    if (held.props.size() > 1) {
        const AnchorPropertyRecord& p = held.props[1];
        values = {{col::AnchorDescription, inQuotes(p.AnchorDescription)},
                  {col::Diameter, number(p.Diameter)},
                  {col::ASTM, inQuotes(p.ASTM)},
                  {col::MinTensile, number(p.MinTensile)},
                  {col::MinYield, number(p.MinYield)},
                  {col::Area, number(p.Area)},
                  {col::ThreadsPerInch, number(p.ThreadsPerInch)},
                  {col::BearingArea, number(p.BearingArea)}};
    }
    if (!held.product || !postInstalledType(held.key.type))
        return values;
    const auto& product = *held.product;
    const bool bonded = held.key.type == AnchorTypeIndex::PostInstalledBonded;
    const bool uncracked = held.key.selectCondition != 0 && held.key.uncracked == 1;
    const auto given = [&](bool considered, float value) {
        return considered ? number(value) : std::string("none");
    };
    const char* pullout = bonded ? (uncracked ? col::BondUncracked : col::BondCracked)
                                 : (uncracked ? col::PulloutUncracked : col::PulloutCracked);
    values.insert(
        values.end(),
        {{col::TensionSteelStrength,
          given(!product.ComputeTensileSteelStrength, product.TensionSteelStrength)},
         {col::ShearSteelStrength,
          given(!product.ComputeShearSteelStrength, product.ShearSteelStrength)},
         {uncracked ? col::KcUncracked : col::KcCracked, number(product.EffectivenessFactorK)},
         {col::TensionCrackingFactor, number(product.TensionCrackingModificationFactorPsicN)},
         {pullout, given(product.ConsiderTensilePullOutStrength, product.PullOutStrength)}});
    if (bonded && !uncracked)
        values.push_back({col::BondUncracked, number(product.UncrackedBondStrength)});
    values.push_back(
        {col::SeismicTensionPullout, given(product.ConsiderSeismicTensilePullOutStrength,
                                           product.SeismicTensionPullOutStrength)});
    if (!bonded) {
        values.push_back(
            {col::SeismicShearSteelStrength,
             given(product.ConsiderSeismicShearSteelStrength, product.SeismicShearSteelStrength)});
        values.push_back({col::CritEdgeDistanceCac, number(product.UserSpecifiedCritEdgeDistCac
                                                               ? product.ProductCritEdgeDistanceCac
                                                               : product.CritEdgeDistanceCac)});
    } else {
        values.push_back(
            {col::CritEdgeDistanceCacMultiplier,
             given(!product.ComputeCritEdgeDistCac, product.CriticalEdgeDistanceCacMultiplier)});
    }
    values.push_back({col::MinEdgeDistance, number(product.MinEdgeDistance)});
    values.push_back({col::MinEmbedment, number(product.MinEmbedment)});
    return values;
}

} // namespace

std::string AnchorDatabaseFrame::stateText(const HeldProduct& held) const {
    std::string text = std::to_string(static_cast<int>(held.key.type)) + ' ' +
                       std::to_string(held.key.selectCondition) + ' ' +
                       std::to_string(held.key.uncracked) + ' ' +
                       std::to_string(held.key.userFactors) + '\n' +
                       std::to_string(project_.AnchorData.NumAnchors) + ' ' +
                       std::to_string(project_.AnchorData.AnchorRecordIndex) + ' ' +
                       project_.AnchorData.AnchorTableName + '\n';
    for (const auto& [column, value] : heldValueTexts(held))
        text += column + ' ' + value + '\n';
    text += platform::floatText(held.databaseBearingArea) + ' ' + platform::floatText(held.psiCN);
    for (float value : held.extraValues)
        text += ' ' + platform::floatText(value);
    for (std::int16_t flag : held.userFlags)
        text += ' ' + std::to_string(flag);
    return text + (held.seismicValuesTaken ? " taken" : "");
}

std::string AnchorDatabaseFrame::rowDifferences(const ProductRow& row) {
    if (!held_)
        return {};
    // The row copied for the held product's own type and condition, then the design as it was.
    const HeldProduct before = capture();
    const auto select = project_.SelectConcreteCondition;
    const auto uncracked = project_.ConcreteUncracked;
    const auto userFactors = project_.PsiFactorOverrides.Override;
    HeldProduct fromRow;
    try {
        if (postInstalledType(held_->key.type)) {
            project_.SelectConcreteCondition = held_->key.selectCondition;
            project_.ConcreteUncracked = held_->key.uncracked;
            project_.PsiFactorOverrides.Override = held_->key.userFactors;
        }
        restore(*held_);
        copyAnchorProduct(row, held_->key.type, project_);
        fromRow = capture();
    } catch (...) {
    }
    project_.SelectConcreteCondition = select;
    project_.ConcreteUncracked = uncracked;
    project_.PsiFactorOverrides.Override = userFactors;
    restore(before);
    fromRow.key = held_->key;

    const auto heldTexts = heldValueTexts(*held_);
    const auto rowTexts = heldValueTexts(fromRow);
    std::string differences;
    for (std::size_t i = 0; i < heldTexts.size() && i < rowTexts.size(); ++i) {
        if (heldTexts[i].second == rowTexts[i].second)
            continue;
        if (!differences.empty())
            differences += "; ";
        differences += inQuotes(heldTexts[i].first) + " " + heldTexts[i].second +
                       " (the row: " + rowTexts[i].second + ")";
    }
    return differences;
}

bool AnchorDatabaseFrame::SwitchProductValues(const std::string& chosen, const std::string& kept,
                                              bool copyNow) {
    const ProductKey key = productKey();
    // A design without a product of its own takes the row chosen, as it always has: at once, or
    // with the next copy.
    if (!held_ || !valuesFor_) {
        storedProductStands_ = false;
        if (copyNow)
            GetAnchorProperties();
        return true;
    }
    if (key == *valuesFor_)
        return true;
    if (key == held_->key) {
        restore(*held_);
        valuesFor_ = key;
        storedProductStands_ = true;
        leftState_ = stateText(capture());
        heldDifferences_.clear();
        ignoringErrors([&] { UpdateInput(); });
        return true;
    }
    const std::string anchor = designAnchorName();
    const std::string file = cvPlovane1->DataFileName();
    const std::string table = inQuotes(project_.AnchorData.AnchorTableName);
    // The row as the database holds it at the click: another program may have changed it since
    // the page was bound, and the same click on the same database gives the same design.
    RowNow now = designRowNow();
    std::optional<ProductRow> row;
    std::string advice = "Choose an anchor in the list, or mend the anchor database with Tools > "
                         "Edit Anchor Database.";
    if (now.rows) {
        row = productRowOf(now.rows);
        if (const auto lacking = lackingProductValue(*row, valuesFor_->type)) {
            now.why = "the anchor's row of its table " + table +
                      " cannot be read: " + lackingValueReason(*lacking);
            row.reset();
        } else if (const auto other = lackingProductValue(*row, key.type)) {
            // A sound row of another type of anchor: the table holds no anchor of this one.
            now.why = "its table " + table + " serves no " + inQuotes(chosen) + ": " +
                      rowLackingReason(*other);
            advice.clear();
            row.reset();
        }
    } else if (now.locked) {
        advice = "Close that program, or wait until it is done, and choose " + inQuotes(chosen) +
                 " again.";
    }
    if (!row) {
        // An anchor of another type comes from a table of its own, chosen before the type.
        const std::string otherType =
            key.type != valuesFor_->type
                ? "For an anchor of another type, choose its table first, then the type and the "
                  "anchor."
                : "";
        if (!advice.empty() && !otherType.empty())
            advice += ' ';
        platform::msgBox(inQuotes(chosen) +
                             " cannot be chosen: the design takes the values of its "
                             "anchor " +
                             inQuotes(anchor) + " for it from the anchor database\r\n" + file +
                             "\r\nbut " + now.why + "\r\n\r\nThe design keeps " + inQuotes(kept) +
                             " and its anchor. " + advice + otherType,
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
        return false;
    }
    std::string differences;
    ignoringErrors([&] { differences = rowDifferences(*row); });
    // From the held product, so that the same choice always gives the same values.
    restore(*held_);
    ignoringErrors([&] { tell(copyAnchorProduct(*row, key.type, project_)); });
    // The row may have been renamed since the page was bound: the box names what the design took.
    ignoringErrors([&] { showDesignAnchor(); });
    ignoringErrors([&] { lblYieldStrength->setCaption(yieldLabelText(*row)); });
    ignoringErrors([&] { lblDesignation->setCaption(designationLabelText(*row)); });
    valuesFor_ = key;
    storedProductStands_ = true;
    leftState_ = stateText(capture());
    heldDifferences_ = differences;
    if (!differences.empty())
        tell({{inQuotes(chosen) + " takes the values of the anchor " + inQuotes(anchor) +
                   " from its row of the table " + inQuotes(project_.AnchorData.AnchorTableName) +
                   " in the anchor database\r\n" + file +
                   "\r\nwhich gives other values than the design holds for " + inQuotes(kept) +
                   ": " + differences + ".\r\n\r\nThe design takes the row's values. Choosing " +
                   inQuotes(kept) +
                   " again on this page gives it back the values it holds while this project "
                   "stays open; a file saved in between keeps the row's values.",
               rowDiffersCause + differences}});
    ignoringErrors([&] { UpdateInput(); });
    return true;
}

void AnchorDatabaseFrame::DisplayMaterialPropertyValues() {
    reportingErrors("DisplayMaterialPropertyValues", moduleName, [&] {
        lblYieldStrength->setCaption("");
        lblDesignation->setCaption("");
        const auto rows = GetCurrentAnchorRecord();
        if (!rows)
            return;
        const ProductRow row = productRowOf(rows);
        lblYieldStrength->setCaption(yieldLabelText(row));
        lblDesignation->setCaption(designationLabelText(row));
    });
}

void AnchorDatabaseFrame::cvPlovane1_DataChanged() {
    if (restoring_)
        return;
    ignoringErrors([&] {
        const std::int32_t key = cvPlovane1->CurrentRecordIndex();
        std::int16_t index = 0;
        try {
            index = anchorRecordIndexOf(key);
        } catch (const platform::Error& e) {
            if (e.number() != platform::ErrorNumber::Overflow)
                throw;
            refusePick(keyTooLargeMessage(key));
            return;
        }
        // The person's choice is refused when its row lacks a value; the stored anchor found
        // again as the page is bound is told once by the copy, which leaves the design as it is.
        if (!binding_) {
            // A key that other rows share names no one row: the picker took the first of them.
            if (const auto shared = rowsSharingKey(key); shared.size() > 1) {
                refusePick(sharedKeyMessage(cvPlovane1->DataFileName(),
                                            cvPlovane1->CurrentTableName(), key, shared,
                                            designAnchorName()));
                return;
            }
            AnchorTypeIndex type = AnchorTypeIndex::HeadedBolt;
            ignoringErrors([&] { type = GetSelectedAnchorType(); });
            if (const auto rows = cvPlovane1->ItemData()) {
                if (const auto refusal = productRefusal(productRowOf(rows), type)) {
                    refusePick(refusal->text);
                    return;
                }
            }
            takeShownTable();
            storedProductStands_ = false;
        }
        project_.AnchorData.AnchorRecordIndex = index;
        acceptedKey_ = index;
        GetAnchorProperties();
    });
}

// A row whose key the project file cannot hold, or that lacks a value the design takes, is not
// taken: the person is told, and the
// picker goes back to the row taken before, or to none when that row is not among the rows
// shown (a diameter filter) or there is none; the design keeps its anchor either way, and a
// design without anchors yet the row taken before (GetCurrentAnchorRecord).
void AnchorDatabaseFrame::refusePick(const std::string& message) {
    platform::msgBox(message, platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
    const ScopedFlag restoring(restoring_);
    if (acceptedKey_ != 0) {
        cvPlovane1->setCurrentRecordIndex(acceptedKey_);
        const auto rows = cvPlovane1->ItemData();
        if (rows && !rows->isBof() && !rows->isEof() &&
            cvPlovane1->CurrentRecordIndex() == acceptedKey_)
            return;
    }
    if (const auto rows = cvPlovane1->ItemData()) {
        ignoringErrors([&] {
            rows->moveLast();
            rows->moveNext();
        });
    }
    cvPlovane1->PVComboBox->setListIndex(-1);
    // The box shows the anchor the design keeps (none: empty), which Run and Save use.
    cvPlovane1->txtDescription->setText(designAnchorName());
}

void AnchorDatabaseFrame::BeginVisit() {
    std::erase_if(told_, [](const std::string& cause) {
        return cause.find(std::string("\n") + notInTableCause) != std::string::npos;
    });
}

void AnchorDatabaseFrame::ForgetHeldProduct() {
    held_.reset();
    valuesFor_.reset();
    leftState_.clear();
    heldDifferences_.clear();
}

std::optional<std::string> AnchorDatabaseFrame::ValuesTheFileWillNotKeep() const {
    if (!held_ || !valuesFor_ || *valuesFor_ == held_->key || heldDifferences_.empty())
        return std::nullopt;
    // Changed otherwise since, the design gives the held product back no more (UpdateDataControls).
    if (stateText(capture()) != leftState_)
        return std::nullopt;
    std::vector<std::string> choices;
    const ProductKey& held = held_->key;
    if (valuesFor_->type != held.type && held_->props.size() > 1)
        choices.push_back(inQuotes(held_->props[1].AnchorKind));
    if (postInstalledType(valuesFor_->type) && postInstalledType(held.type) &&
        (valuesFor_->selectCondition != held.selectCondition ||
         valuesFor_->uncracked != held.uncracked))
        ignoringErrors([&] {
            choices.push_back(inQuotes(ConditionCaption(held.selectCondition, held.uncracked)));
        });
    if (choices.empty())
        return std::nullopt;
    std::string line;
    for (std::size_t i = 0; i < choices.size(); ++i)
        line += (i > 0 ? " and " : "") + choices[i];
    return line + ": " + heldDifferences_;
}

void AnchorDatabaseFrame::tell(const std::vector<ProductNotice>& notices) {
    for (const auto& notice : notices) {
        const std::string cause = cvPlovane1->DataFileName() + '\n' +
                                  cvPlovane1->CurrentTableName() + '\n' + notice.cause;
        if (told_.insert(cause).second)
            platform::msgBox(notice.text);
    }
}

std::string AnchorDatabaseFrame::designAnchorName() const {
    const AnchorPropertyRecord* first = firstAnchorProps(project_.AnchorData);
    return first && holdsAnchorProduct(project_.AnchorData) ? first->AnchorDescription
                                                            : std::string();
}

void AnchorDatabaseFrame::showDesignAnchor() {
    if (holdsAnchorProduct(project_.AnchorData))
        cvPlovane1->txtDescription->setText(designAnchorName());
}

namespace {

// The row's key as a cause names it.
std::string keyText(const ProductRow& row) {
    const auto key = row(anchorcolumn::AnchorId);
    return key ? key->display() : std::string();
}

} // namespace

std::optional<ProductNotice> AnchorDatabaseFrame::productRefusal(const ProductRow& row,
                                                                 AnchorTypeIndex type) const {
    const auto lacking = lackingProductValue(row, type);
    if (!lacking)
        return std::nullopt;
    const std::string table = cvPlovane1->CurrentTableName();
    // A sound row of another type of anchor: its table serves no anchor of the design's type.
    if (const auto served = typeTheRowServes(row, type))
        return ProductNotice{productOfAnotherTypeMessage(cvPlovane1->DataFileName(), table, row,
                                                         type, *served, *lacking,
                                                         designAnchorName()),
                             "another type\n" + table + '\n' + keyText(row) + '\n' +
                                 std::to_string(static_cast<int>(type))};
    std::string cause = "no column\n" + lacking->column;
    if (!lacking->columnMissing) {
        // Each value the cell comes to hold is a damage of its own, told anew.
        cause = "no value\n" + keyText(row) + '\n' + lacking->column +
                '\n' + (lacking->unusable ? lacking->unusable->display() : std::string());
    }
    return ProductNotice{productLacksValueMessage(cvPlovane1->DataFileName(), table, row, *lacking,
                                                  designAnchorName()),
                         cause};
}

std::optional<std::string> AnchorDatabaseFrame::missingColumn() const {
    const auto rows = cvPlovane1->ItemData();
    if (!rows)
        return std::nullopt;
    AnchorTypeIndex type = AnchorTypeIndex::HeadedBolt;
    ignoringErrors([&] { type = GetSelectedAnchorType(); });
    return missingProductColumn(
        [&](const std::string& column) { return rows->fieldIndex(column).has_value(); }, type);
}

std::optional<std::string> AnchorDatabaseFrame::designTableKeyMissing() const {
    // A table the file holds but the picker does not offer lacks the key column.
    std::optional<std::string> missing;
    ignoringErrors([&] {
        durnixa::Connection database;
        database.DataFile = cvPlovane1->DataFileName();
        const auto connection = database.GetConnection();
        const std::string& table = project_.AnchorData.AnchorTableName;
        if (connection && connection->findTable(table) == table)
            missing = durnixa::AnchorKeyColumn;
    });
    return missing;
}

void AnchorDatabaseFrame::tellUnusableTable(const std::string& table,
                                            const std::optional<std::string>& missingColumn) {
    // Told under the cause a copy from the same table would tell, so that one visit says it once.
    tell({{unusableAnchorTableMessage(cvPlovane1->DataFileName(), table, missingColumn,
                                      designAnchorName()),
           missingColumn ? "no column\n" + *missingColumn : "no table"}});
}

std::vector<std::string> AnchorDatabaseFrame::rowsSharingKey(std::int32_t key) const {
    std::vector<std::string> names;
    ignoringErrors([&] {
        const auto rows = cvPlovane1->ItemData();
        if (!rows)
            return;
        auto reader = rows->clone(); // every row, whatever the diameter shown
        const ProductRow row = productRowOf(reader);
        for (reader->moveFirst(); !reader->isEof(); reader->moveNext()) {
            const auto id = reader->value(0); // the picker's key: its first column
            if (id.hasValue() && id.toText() == std::to_string(key))
                names.push_back(productName(row));
        }
    });
    return names;
}

// A damage once mended is told again when it comes back: the causes told of this file and
// table that the table no longer shows are forgotten (a column it holds again, the design's
// table read).
void AnchorDatabaseFrame::forgetMendedCauses() {
    const auto rows = cvPlovane1->ItemData();
    const std::string file = cvPlovane1->DataFileName() + '\n';
    const std::string table = file + cvPlovane1->CurrentTableName() + '\n';
    const auto columnOf = [](const std::string& cause) -> std::optional<std::string> {
        for (const char* kind : {"no column\n", "column ", "columns "})
            if (cause.rfind(kind, 0) == 0)
                return cause.substr(std::string(kind).size());
        return std::nullopt;
    };
    std::erase_if(told_, [&](const std::string& told) {
        if (told.rfind(file, 0) == 0 && told.substr(told.rfind('\n') + 1) == "no table")
            return true;
        if (told.rfind(table, 0) != 0)
            return false;
        const auto column = columnOf(told.substr(table.size()));
        return column && rows && rows->fieldIndex(*column).has_value();
    });
}

void AnchorDatabaseFrame::takeShownTable() {
    auto& anchors = project_.AnchorData;
    const std::string shown = cvPlovane1->CurrentTableName();
    if (shown.empty() || anchors.AnchorTableName == shown)
        return;
    anchors.AnchorTableName = shown;
    const QSignalBlocker quiet(cboAnchorTables);
    cboAnchorTables->setText(shown);
    cboAnchorTables->setBackColor(white);
}

} // namespace kelvarin
