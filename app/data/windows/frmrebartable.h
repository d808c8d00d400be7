#pragma once
// The dialog "Reinforcement Tables" (Tools > Edit Reinforcement Tables): the steel unit weight
// and modulus, and the English bar table in a grid. Opening it reloads both bar tables from the
// settings; OK checks both tables, then writes the steel values and the tables to the settings
// and the steel values to the current design. A new dialog is shown modally for every opening.
//
// The grid's right click pops up the rebar menu: "Add Rebar", "Modify Rebar" and "Delete Rebar"
// act on the dialog that is open (AddRebarToOpenTable and the two beside it).

#include "app/data/project_data.h"
#include "platform/combos/combos.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"
#include "platform/widgets/widgets.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace kelvarin {

inline constexpr const char* rebarOptionsSection = "RebarOptions";

// Which table the dialog's grid shows last: English, metric, or neither before the first fill.
struct BarTableShownFlags {
    bool English = false;
    bool Metric = false;
};
BarTableShownFlags& barTableShown();

// Shows a new reinforcement tables dialog over the project modally and returns when it closes.
// A successful OK marks the input changed (markInputChanged): the results out of date.
void showRebarTables(ProjectData& project);

// The rebar pop-up's commands, acting on the open dialog; false when none is open or the
// command changed nothing.
bool AddRebarToOpenTable();
bool ModifyRebarInOpenTable();
bool DeleteRebarFromOpenTable();

class frmRebarTable : public platform::Form {
public:
    // The steel values go to the given project's current design, the checked tables to its
    // BarTables.
    explicit frmRebarTable(ProjectData& project, QWidget* owner = nullptr);
    ~frmRebarTable() override;

    static constexpr int designWidth = 7080;
    static constexpr int designHeight = 7095;

    std::int16_t EngBarTotal = 0;
    std::int16_t MetBarTotal = 0;

    bool AddRebar();
    bool ModifyRebar();
    bool DeleteRebar();
    std::int16_t RebarTemplateLoad(const std::string& sFileName, std::int16_t iXML);

    platform::Frame* fraRebsteel;
    platform::Label* lblSteelunitwt;
    platform::ComboBox* cboSteelwt;
    platform::Label* lblSteelelas;
    platform::ComboBox* cboSteelelas;
    platform::Grid* vaSpreadRebar;
    platform::Frame* fraRebarTemplates;
    platform::CommandButton* cmdRebarTemplateLoad;
    platform::CommandButton* cmdRebarTemplateSave;
    std::array<platform::CommandButton*, 2> cmdRebartab{};
    platform::Frame* fraBarOrientation;
    std::array<platform::OptionButton*, 2> optBarOrientation{};
    platform::CommandButton* cmdOK;
    platform::CommandButton* cmdCancel;

    // The grid filled from the English (0) or metric (1) table.
    void UpdateRebarSpreadsheet(int table);

protected:
    void Form_Load() override;

private:
    bool PopulateControls();
    bool ClearControlValues();
    bool GetDefaultValuesFromReg();
    bool CheckInput();
    bool SaveRegistryValues();
    bool SaveStructure();
    void cmdOK_Click();
    void vaSpreadRebar_EditChange();
    bool acceptBarText(int col, int row, const std::string& text);
    std::string barName(int row) const;
    void SetRowColorOnClick(int row);
    void vaSpreadRebar_RightClick();

    ProjectData& project_;
};

} // namespace kelvarin
