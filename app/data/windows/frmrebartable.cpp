#include "app/data/windows/frmrebartable.h"

#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/data/windows/numeric_field.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QFont>

#include <exception>
#include <string>
#include <utility>
#include <vector>

namespace kelvarin {

namespace {

const char* const moduleName = "frmRebarTable";

constexpr platform::OleColour grey = platform::rgb(192, 192, 192);
constexpr platform::OleColour clickedRow = platform::rgb(0, 225, 225);

frmRebarTable* openTable = nullptr;

// Shows the procedure's message with the error, then reports it.
void fail(const char* procedure, const std::string& message, const std::exception& e) {
    std::string detail;
    if (auto* error = dynamic_cast<const platform::Error*>(&e))
        detail = error->description() + " " + std::to_string(error->number());
    else
        detail = std::string(e.what()) + " 0";
    try {
        platform::msgBox(message + "\rError - " + detail);
    } catch (...) {
    }
    RecordError(programName, procedure, moduleName);
}

void bold(QWidget& w) {
    QFont f = w.font();
    f.setBold(true);
    w.setFont(f);
}

void greyButton(platform::CommandButton& b) {
    bold(b);
    platform::setPaletteColour(b, QPalette::Button, grey);
}

std::string saveText(float value) {
    return platform::floatText(value);
}

void saveSetting(const char* section, const std::string& key, const std::string& value) {
    platform::SaveSetting(platform::applicationTitle, section, key, value);
}

} // namespace

BarTableShownFlags& barTableShown() {
    static BarTableShownFlags flags;
    return flags;
}

void showRebarTables(ProjectData& project) {
    frmRebarTable dialog(project, platform::mainForm());
    dialog.Show(platform::ShowMode::Modal);
    dialog.Unload();
}

bool AddRebarToOpenTable() {
    return openTable && openTable->AddRebar();
}
bool ModifyRebarInOpenTable() {
    return openTable && openTable->ModifyRebar();
}
bool DeleteRebarFromOpenTable() {
    return openTable && openTable->DeleteRebar();
}

frmRebarTable::frmRebarTable(ProjectData& project, QWidget* owner)
    : platform::Form(owner), project_(project) {
    setCaption("Reinforcement Tables");
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));

    fraRebsteel = new platform::Frame("REBAR STEEL PARAMETERS:", this);
    boldCaption(*fraRebsteel, "fraRebsteel");
    platform::placeTwips(*fraRebsteel, 240, 240, 4305, 1335);
    // The captions that follow the units may take two lines.
    lblSteelunitwt = new platform::Label("Unit Weight :", fraRebsteel);
    platform::placeTwips(*lblSteelunitwt, 240, 300, 2595, 480);
    cboSteelwt = new platform::ComboBox(true, fraRebsteel);
    platform::placeTwips(*cboSteelwt, 2895, 330, 1215, 315);
    lblSteelelas = new platform::Label("Modulus of Elasticity :", fraRebsteel);
    platform::placeTwips(*lblSteelelas, 240, 780, 2595, 480);
    for (platform::Label* l : {lblSteelunitwt, lblSteelelas})
        l->setWordWrap(true);
    cboSteelelas = new platform::ComboBox(true, fraRebsteel);
    platform::placeTwips(*cboSteelelas, 2895, 795, 1215, 315);

    vaSpreadRebar = new platform::Grid(this);
    platform::placeTwips(*vaSpreadRebar, 240, 2160, 4665, 4035);
    vaSpreadRebar->setMaxCols(4);
    vaSpreadRebar->setColWidth(0, 0); // no row captions
    for (int c = 1; c <= 4; ++c)
        vaSpreadRebar->setColWidth(c, 1050);

    fraRebarTemplates = new platform::Frame("TEMPLATES", this);
    boldCaption(*fraRebarTemplates, "fraRebarTemplates");
    platform::placeTwips(*fraRebarTemplates, 5280, 2100, 1470, 1365);
    cmdRebarTemplateLoad = new platform::CommandButton("Load", fraRebarTemplates);
    platform::placeTwips(*cmdRebarTemplateLoad, 120, 360, 1215, 345);
    cmdRebarTemplateSave = new platform::CommandButton("Save", fraRebarTemplates);
    platform::placeTwips(*cmdRebarTemplateSave, 120, 840, 1215, 345);
    bold(*cmdRebarTemplateLoad);
    bold(*cmdRebarTemplateSave);
    fraRebarTemplates->setEnabled(false);

    cmdRebartab[0] = new platform::CommandButton("Show English Rebar Table", this);
    platform::placeTwips(*cmdRebartab[0], 5280, 3840, 1455, 660);
    cmdRebartab[1] = new platform::CommandButton("Show Metric Rebar Table", this);
    platform::placeTwips(*cmdRebartab[1], 5280, 4920, 1455, 645);
    for (platform::CommandButton* b : cmdRebartab) {
        greyButton(*b);
        b->setText(b->text().replace(" Rebar", "\nRebar"));
    }
    cmdRebartab[1]->setEnabled(false);

    // Kept below the visible area, as designed.
    fraBarOrientation = new platform::Frame("BAR ORIENTATION", this);
    platform::placeTwips(*fraBarOrientation, 360, 7320, 5640, 2685);
    optBarOrientation[0] = new platform::OptionButton("Bar on X Axis", fraBarOrientation);
    platform::placeTwips(*optBarOrientation[0], 531, 420, 1395, 255);
    optBarOrientation[1] = new platform::OptionButton("Bar Not on X Axis", fraBarOrientation);
    platform::placeTwips(*optBarOrientation[1], 3480, 420, 1695, 255);
    optBarOrientation[0]->setValue(true);
    fraBarOrientation->setVisible(false);

    cmdOK = new platform::CommandButton("&OK", this);
    platform::placeTwips(*cmdOK, 4200, 6480, 1215, 375);
    cmdCancel = new platform::CommandButton("&Cancel", this);
    platform::placeTwips(*cmdCancel, 5580, 6480, 1215, 375);

    // Connect.
    // A steel box is marked while it holds a text that is no number a float holds; OK names it.
    for (platform::ComboBox* box : {cboSteelwt, cboSteelelas}) {
        auto marked = [box] {
            if (!box->Text().empty() && !platform::parseFloat(box->Text()))
                box->setBackColor(refusedField);
            else if (box->BackColor() == refusedField)
                box->setBackColor(white);
        };
        box->Change.connect(marked);
        box->Click.connect(marked);
        numberBox(*box);
    }
    cboSteelwt->LostFocus.connect([this] { cboSteelwt->setSelLength(0); });
    vaSpreadRebar->Click.connect([this](int, int row) { SetRowColorOnClick(row); });
    vaSpreadRebar->RightClick.connect([this](int, int) { vaSpreadRebar_RightClick(); });
    vaSpreadRebar->EditChange.connect([this](int, int) { vaSpreadRebar_EditChange(); });
    vaSpreadRebar->Change.connect([this](int, int) { vaSpreadRebar_EditChange(); });
    vaSpreadRebar->acceptText = [this](int col, int row, const std::string& text) {
        return acceptBarText(col, row, text);
    };
    cmdOK->Click.connect([this] { cmdOK_Click(); });
    cmdCancel->Click.connect([this] { Unload(); });
    openTable = this;
}

frmRebarTable::~frmRebarTable() {
    if (openTable == this)
        openTable = nullptr;
}

void frmRebarTable::Form_Load() {
    openTable = this;
    PopulateControls();
    GetDefaultValuesFromReg();
}

bool frmRebarTable::ClearControlValues() {
    try {
        cboSteelwt->Clear();
        cboSteelelas->Clear();
        return true;
    } catch (const std::exception& e) {
        fail("ClearControlValues", "There was an error clearing the items in the controls", e);
        return false;
    }
}

bool frmRebarTable::PopulateControls() {
    const char* message = "There was an error populating the values in the controls";
    try {
        if (!ClearControlValues())
            platform::raiseError(platform::ErrorNumber::InvalidProcedureCall);
        switch (currentDesign(project_).Settings.InputUnits) {
        case 0:
            lblSteelunitwt->setCaption("Unit Weight: (pcf)");
            addNumbers(*cboSteelwt, {490, 492, 494, 496, 498, 500});
            lblSteelelas->setCaption("Modulus of Elasticity: (ksi)");
            addNumbers(*cboSteelelas, {29000, 30000});
            break;
        case 1:
            lblSteelunitwt->setCaption("Unit Weight: (kg/cu m)");
            addNumbers(*cboSteelwt, 7850, 8010, 16);
            lblSteelelas->setCaption("Modulus of Elasticity: (kg/sq cm)");
            addNumbers(*cboSteelelas, {2030890, 2100920});
            break;
        case 2:
            lblSteelunitwt->setCaption("Unit Weight: (kN/cu m)");
            addNumbers(*cboSteelwt, {77, 78, 79, 80});
            lblSteelelas->setCaption("Modulus of Elasticity: (GPa)");
            addNumbers(*cboSteelelas, {200, 210});
            break;
        default:
            break;
        }
        return true;
    } catch (const std::exception& e) {
        fail("PopulateControls", message, e);
        return false;
    }
}

bool frmRebarTable::GetDefaultValuesFromReg() {
    try {
        cboSteelwt->setText(platform::GetSetting(platform::applicationTitle, rebarOptionsSection,
                                                 "SteelUnitWt", "490"));
        cboSteelelas->setText(platform::GetSetting(platform::applicationTitle, rebarOptionsSection,
                                                   "SteelElasModulus", "29000"));
        if (!SetRebarSizes(EngBarTotal, MetBarTotal))
            return false;
        UpdateRebarSpreadsheet(0);
        return AddRebarsToCollection(project_, EngBarTotal, MetBarTotal);
    } catch (const std::exception& e) {
        fail("GetDefaultValuesFromReg",
             "There was an error obtaining default values from the registry", e);
        return false;
    }
}

void frmRebarTable::UpdateRebarSpreadsheet(int table) {
    // A failing step is reported and the fill goes on with the next.
    auto step = [](auto&& action) {
        reportingErrors("UpdateRebarSpreadsheet", moduleName, action);
    };
    const bool english = table == 0;
    const BarTableState& s = barTableState();
    platform::Grid& grid = *vaSpreadRebar;
    step([&] {
        barTableShown() = {};
        (english ? barTableShown().English : barTableShown().Metric) = true;
    });
    step([&] {
        grid.setMaxCols(4);
        grid.setMaxRows(english ? EngBarTotal : MetBarTotal);
    });
    step([&] {
        const int n = english ? EngBarTotal : MetBarTotal;
        const auto& sizes = english ? s.EngBarSizes : s.MetBarSizes;
        const auto& diameters = english ? s.EngBarDiameters : s.MetBarDiameters;
        const auto& areas = english ? s.EngBarAreas : s.MetBarAreas;
        const auto& weights = english ? s.EngBarWeights : s.MetBarWeights;
        for (int i = 1; i <= n; ++i) {
            const auto row = static_cast<std::size_t>(i);
            grid.setText(1, i, platform::formatNumber(sizes.at(row), "#0"));
            grid.setText(2, i,
                         platform::formatNumber(diameters.at(row), english ? "#0.000" : "#0"));
            grid.setText(3, i, platform::formatNumber(areas.at(row), "#0.000"));
            grid.setText(4, i, platform::formatNumber(weights.at(row), "#0.000"));
        }
    });
    step([&] {
        if (grid.MaxRows() > 0)
            grid.setCellType({1, 1, grid.MaxCols(), grid.MaxRows()}, platform::CellType::Static);
    });
    step([&] {
        if (english)
            GetDefaultEngBarValues(cboSteelwt->Text());
    });
    step([&] {
        grid.setMaxCols(4);
        const char* const captions[2][4] = {
            {"Size\r", "Diameter\r(in)", "Area\r(sq in)", "Weight\r(Lb/ft)"},
            {"Size\r(mm)", "Diameter\r(mm)", "Area\r(sq mm)", "Weight\r(KN/M)"}};
        for (int c = 1; c <= 4; ++c)
            grid.setText(c, 0, captions[english ? 0 : 1][c - 1]);
    });
    step([&] {
        grid.setRowHeight(0, 510); // two lines of the header
        grid.setBold({1, 0, 4, 0}, true);
    });
}

void frmRebarTable::vaSpreadRebar_EditChange() {
    try {
        BarTableShownFlags shown = barTableShown();
        if (!shown.English && !shown.Metric)
            return;
        BarTableState& s = barTableState();
        const int n = vaSpreadRebar->MaxRows();
        const bool english = shown.English;
        // Read whole before anything is written: a cell that cannot be read leaves the table as
        // it was (once it left every bar after it at 0).
        const auto rows = static_cast<std::size_t>(n) + 1;
        std::vector<std::int16_t> ids(rows, 0), sizes(rows, 0);
        std::vector<float> diameters(rows, 0), areas(rows, 0), weights(rows, 0);
        for (std::size_t i = 1; i < rows; ++i)
            ids[i] = static_cast<std::int16_t>(i);
        // A value beyond single precision is refused as a text that is no number is.
        auto cell = [this](int col, int row) {
            std::string text = vaSpreadRebar->Text(col, row);
            if (text.empty())
                return 0.0f;
            auto value = platform::parseFloat(text);
            if (!value)
                platform::raiseError(platform::ErrorNumber::TypeMismatch);
            return *value;
        };
        for (int i = 1; i <= n; ++i)
            sizes[static_cast<std::size_t>(i)] = platform::toInt16(cell(1, i));
        std::vector<float>* columns[] = {&diameters, &areas, &weights};
        for (int c = 2; c <= 4; ++c)
            for (int i = 1; i <= n; ++i)
                (*columns[c - 2])[static_cast<std::size_t>(i)] = cell(c, i);
        (english ? EngBarTotal : MetBarTotal) = static_cast<std::int16_t>(n);
        (english ? s.EngBarIds : s.MetBarIds) = std::move(ids);
        (english ? s.EngBarSizes : s.MetBarSizes) = std::move(sizes);
        (english ? s.EngBarDiameters : s.MetBarDiameters) = std::move(diameters);
        (english ? s.EngBarAreas : s.MetBarAreas) = std::move(areas);
        (english ? s.EngBarWeights : s.MetBarWeights) = std::move(weights);
    } catch (const std::exception& e) {
        fail("vaSpreadRebar_EditChange", "There was an error editing rebar.", e);
    }
}

// A cell left (or pasted into) with a text the table cannot hold: a size that is no whole number,
// a diameter, area or weight that is no number. The message names the text and the bar, and the
// cell keeps what it had; an empty cell is 0, which OK names.
bool frmRebarTable::acceptBarText(int col, int row, const std::string& text) {
    if (col < 1 || col > 4 || platform::trim(text).empty())
        return true;
    const bool size = col == 1;
    if (size ? wholeCount(text).has_value() : platform::parseFloat(text).has_value())
        return true;
    static const char* const names[] = {"size", "diameter", "area", "weight"};
    const std::string kind = size ? "a whole number" : "a number";
    platform::msgBox("\"" + text + "\" is not " + kind + ".\rPlease enter " + kind + " for the " +
                     names[col - 1] + " of " + barName(row) + ".");
    return false;
}

// A bar as the person knows it, by the size its row shows (#5, 16 mm); a row without a size yet
// by its place.
std::string frmRebarTable::barName(int row) const {
    const std::string shown(platform::trim(vaSpreadRebar->Text(1, row)));
    if (shown.empty())
        return "the bar in row " + std::to_string(row);
    return barTableShown().Metric ? "the " + shown + " mm bar" : "the #" + shown + " bar";
}

void frmRebarTable::SetRowColorOnClick(int row) {
    try {
        if (row <= 0)
            return;
        platform::Grid& grid = *vaSpreadRebar;
        grid.setBackColor({1, 1, grid.MaxCols(), grid.MaxRows()}, white);
        grid.setBackColor({1, row, grid.MaxCols(), row}, clickedRow);
    } catch (...) {
    }
}

void frmRebarTable::vaSpreadRebar_RightClick() {
    try {
        const int chosen =
            platform::popupMenu({"Add Rebar", "Modify Rebar", "Delete Rebar"}, vaSpreadRebar);
        if (chosen == 0)
            AddRebarToOpenTable();
        else if (chosen == 1)
            ModifyRebarInOpenTable();
        else if (chosen == 2)
            DeleteRebarFromOpenTable();
    } catch (...) {
    }
}

bool frmRebarTable::AddRebar() {
    try {
        platform::Grid& grid = *vaSpreadRebar;
        const int row = std::max(grid.ActiveRow(), 1);
        grid.setMaxRows(grid.MaxRows() + 1);
        grid.insertRowAt(row);
        grid.setCellType({1, row, grid.MaxCols(), row}, platform::CellType::Edit);
        grid.setActiveCell(1, row);
        return true;
    } catch (const std::exception& e) {
        fail("AddRebar", "There was an error adding rebar to the table.", e);
        return false;
    }
}

bool frmRebarTable::ModifyRebar() {
    try {
        platform::Grid& grid = *vaSpreadRebar;
        const int row = grid.ActiveRow();
        if (row < 1 || row > grid.MaxRows())
            return false;
        grid.setCellType({1, row, grid.MaxCols(), row}, platform::CellType::Edit);
        vaSpreadRebar_EditChange();
        return true;
    } catch (const std::exception& e) {
        fail("ModifyRebar", "There was an error modifying the rebar in the table.", e);
        return false;
    }
}

bool frmRebarTable::DeleteRebar() {
    try {
        platform::Grid& grid = *vaSpreadRebar;
        const int row = grid.ActiveRow();
        if (row < 1 || row > grid.MaxRows())
            return false;
        if (platform::msgBox("Are you sure you want to delete the highlighted rebar?",
                             platform::MsgButtons::YesNo) != platform::MsgResult::Yes)
            return false;
        grid.deleteRowAt(row);
        grid.setMaxRows(grid.MaxRows() - 1);
        vaSpreadRebar_EditChange();
        return true;
    } catch (const std::exception& e) {
        fail("DeleteRebar", "There was an error deleting rebar from the table.", e);
        return false;
    }
}

std::int16_t frmRebarTable::RebarTemplateLoad(const std::string& sFileName, std::int16_t iXML) {
    (void)sFileName;
    (void)iXML;
    return 0;
}

bool frmRebarTable::CheckInput() {
    try {
        auto refuse = [](platform::ComboBox* box, const char* message) {
            box->setFocus();
            box->setBackColor(refusedField);
            platform::msgBox(message);
            return false;
        };
        for (platform::ComboBox* box : {cboSteelwt, cboSteelelas})
            if (box->Text().empty())
                return refuse(box, "Please enter appropriate data in the highlighted field.");
        // A text that is no number a float holds (a value beyond single precision too) is named
        // with the caption of its box.
        const std::pair<platform::ComboBox*, platform::Label*> captions[] = {
            {cboSteelwt, lblSteelunitwt}, {cboSteelelas, lblSteelelas}};
        for (const auto& [box, label] : captions)
            if (!platform::parseFloat(box->Text())) {
                const std::string caption = label->Caption();
                const std::string message = unusableEntryText(caption.substr(0, caption.find(':')),
                                                              box->Text(), "enter a number.");
                return refuse(box, message.c_str());
            }
        for (platform::ComboBox* box : {cboSteelwt, cboSteelelas})
            if (*platform::parseFloat(box->Text()) == 0)
                return refuse(box, "Please enter a non-zero value in the highlighted field.");
        return true;
    } catch (const std::exception& e) {
        fail("CheckInput", "There was an unknown error checking the design parameters input.", e);
        return false;
    }
}

bool frmRebarTable::SaveRegistryValues() {
    try {
        saveSetting(rebarOptionsSection, "SteelUnitWt", cboSteelwt->Text());
        saveSetting(rebarOptionsSection, "SteelElasModulus", cboSteelelas->Text());
        const BarTableState& s = barTableState();
        saveSetting(engRebarSection, engBarCountKey, std::to_string(EngBarTotal));
        for (int i = 1; i <= EngBarTotal; ++i) {
            const auto r = static_cast<std::size_t>(i);
            const std::string n = std::to_string(i);
            saveSetting(engRebarSection, "Bsize" + n, std::to_string(s.EngBarSizes.at(r)));
            saveSetting(engRebarSection, "Bdia" + n, saveText(s.EngBarDiameters.at(r)));
            saveSetting(engRebarSection, "Barea" + n, saveText(s.EngBarAreas.at(r)));
            saveSetting(engRebarSection, "Bwt" + n, saveText(s.EngBarWeights.at(r)));
        }
        saveSetting(metRebarSection, metBarCountKey, std::to_string(MetBarTotal));
        for (int i = 1; i <= MetBarTotal; ++i) {
            const auto r = static_cast<std::size_t>(i);
            const std::string n = std::to_string(i);
            saveSetting(metRebarSection, "MBsize" + n, std::to_string(s.MetBarSizes.at(r)));
            saveSetting(metRebarSection, "MBdia" + n, saveText(s.MetBarDiameters.at(r)));
            saveSetting(metRebarSection, "MBarea" + n, saveText(s.MetBarAreas.at(r)));
            saveSetting(metRebarSection, "MBwt" + n, saveText(s.MetBarWeights.at(r)));
        }
        return true;
    } catch (const std::exception& e) {
        fail("SaveRegistryValues", "There was an error saving registry values.", e);
        return false;
    }
}

bool frmRebarTable::SaveStructure() {
    try {
        DesignSettings& settings = currentDesign(project_).Settings;
        auto numberOf = [](const std::string& text) {
            auto value = platform::parseFloat(text);
            if (!value)
                platform::raiseError(platform::ErrorNumber::TypeMismatch);
            return *value;
        };
        settings.SteelUnitWeight = numberOf(cboSteelwt->Text());
        settings.SteelModulus = numberOf(cboSteelelas->Text());
        UpdateRebarSpreadsheet(0);
        UpdateRebarSpreadsheet(1);
        if (settings.InputUnits == 0)
            UpdateRebarSpreadsheet(0);
        settings.BarOrientation = optBarOrientation[1]->Value() ? 1 : 0;
        return AddRebarsToCollection(project_, EngBarTotal, MetBarTotal);
    } catch (const std::exception& e) {
        fail("SaveStructure", "There was an error saving the structure", e);
        return false;
    }
}

void frmRebarTable::cmdOK_Click() {
    try {
        // A cell still being typed in counts as typed (OK reached by a key keeps the focus).
        vaSpreadRebar->commitPendingEdit();
        if (!CheckInput())
            return;
        // Both tables are checked before anything is written, so that a bad table never
        // reaches the settings (the check shows its own message).
        if (!AddRebarsToCollection(project_, EngBarTotal, MetBarTotal))
            return;
        if (!SaveRegistryValues())
            return;
        if (!SaveStructure())
            return;
        markInputChanged();
        markProjectChanged();
        Unload();
    } catch (...) {
        RecordError(programName, "cmdOK_Click", moduleName);
    }
}

} // namespace kelvarin
