#pragma once
// The dialog "Design Options" (Tools > Options...): the code edition in force, the modification
// factor overrides and the strength reduction factors. A new dialog is shown modally for every
// opening; what it does goes straight into the project, the status bar and the "GeneralOptions"
// settings. A new code edition takes effect when it is picked, even if the dialog is cancelled;
// the rest takes effect with OK or Apply.

#include "app/data/project_data.h"
#include "app/design/design_factors.h"
#include "controls/ferloque/cvferloque.h"
#include "platform/combos/combos.h"
#include "platform/forms/forms.h"
#include "platform/widgets/widgets.h"

#include <array>
#include <cstdint>
#include <string>

class QWidget;

namespace kelvarin::design {

// Shows a new design options dialog over the project modally and returns when it closes. Every
// Apply that stored the settings (OK too) marks the input changed (markInputChanged): the
// results out of date.
void showDesignOptions(ProjectData& project);

class frmDesignOptions : public platform::Form {
public:
    // Shows and edits the given project and its current design. Owned by the main window when
    // one is given, so that it stays off the task bar.
    explicit frmDesignOptions(ProjectData& project, QWidget* owner = nullptr);

    // Designed size of the window, in twips (the width its outer one, borders included).
    static constexpr int designWidth = 8310;
    static constexpr int designHeight = 9015;

    platform::TabStrip* sstabOptions;
    std::array<platform::CommandButton*, 3> cmdAction{}; // OK, Apply, Cancel

    // "General" (hidden): units, codes and display attributes.
    std::array<platform::OptionButton*, 3> optInpunits{};
    std::array<platform::OptionButton*, 3> optOutunits{};
    std::array<platform::OptionButton*, 3> optCode{};
    platform::ListBox* lstAmerCode;
    platform::ListBox* lstBritCode;
    platform::ListBox* lstCanCode;
    platform::Frame* fraCodes;
    platform::Frame* fraDisplay;
    platform::ComboBox* cboDecimalDisplay;
    std::array<platform::TextBox*, 3> txtColor{};
    std::array<platform::CommandButton*, 3> cmdColor{};

    // "Design Factors".
    platform::Label* Label11;
    platform::ComboBox* pvcboDesignCode;
    std::array<platform::Frame*, 3> fra{}; // MODIFICATION FACTORS, Tension, Shear
    platform::CheckBox* chkPsiFactors;
    std::array<platform::Label*, 13> lblDef{};      // 0-3, 7-12 (4-6 unused)
    std::array<ferloque::cvFerloque*, 10> lblPsi{}; // 1-9
    platform::Label* lblkcvalue;
    std::array<platform::TextBox*, 11> txtPsiFactors{}; // 1-10
    std::array<platform::CheckBox*, 11> chkPsiValues{}; // 1-10

    // "Strength Reduction Factors".
    platform::CheckBox* chkUseDefaults;
    platform::Frame* fraSteelPhiFactors;
    platform::Frame* fraConcretePhiFactors;
    platform::ComboBox* cboDuctileSteelTensionLoad;
    platform::ComboBox* cboDuctileSteelShearLoad;
    platform::ComboBox* cboConcShearPhiFactorCondA;
    platform::ComboBox* cboConcShearPhiFactorCondB;
    platform::ComboBox* cboCastInConcTensionPhiFactorCondA;
    platform::ComboBox* cboCastInConcTensionPhiFactorCondB;
    std::array<platform::ComboBox*, 3> cboPostInstalledConcTensionPhiFactorCondACat{};
    std::array<platform::ComboBox*, 3> cboPostInstalledConcTensionPhiFactorCondBCat{};
    platform::Label* lblCategory1;
    platform::Label* lblCategory2;
    platform::Label* lblCategory3;
    std::array<platform::Label*, 3> lblPhiSymbol{};

    // The twelve phi boxes in the order of their PhiFactors entries (0, 1, 4 to 13).
    std::array<platform::ComboBox*, phiBoxCount> phiBoxList() const;

    bool SettingsApplied() const { return settingsApplied_; }
    bool IsBondedAnchor() const { return isBondedAnchor_; }

    // Tab indexes.
    static constexpr int generalTab = 0;
    static constexpr int concreteTab = 1;
    static constexpr int designFactorsTab = 2;
    static constexpr int phiFactorsTab = 3;

protected:
    void Form_Load() override;
    void Form_KeyPress(std::int16_t& KeyAscii) override;

private:
    void buildGeneralTab(QWidget* page);
    void buildConcreteTab(QWidget* page);
    void buildDesignFactorsTab(QWidget* page);
    void buildPhiFactorsTab(QWidget* page);

    void cmdAction_Click(int Index);
    void pvcboDesignCode_Click();
    void chkPsiFactors_Click();
    void chkUseDefaults_Click();
    void optInpunits_Click(int Index);
    void optOutunits_Click(int Index);
    void cmdColor_Click(int Index);

    void ApplySettings();
    bool SaveRegistryValues();
    bool SaveStructure();
    void LoadStructure();
    bool GetDefaultValuesFromReg();
    void SetPsiFactorLabels();
    void SetConcreteConditionFactors();
    void SetPhiCategoryLabels();
    void SetDefaultPhiFactors();

    // The tabs' texts and ticks, and back.
    FactorFields readFactorFields() const;
    void showFactorFields(const FactorFields& fields);
    // Before anything is written: a field Apply would read that holds no number is refused (the
    // person is told which, and the focus goes there); true when one was.
    bool refuseUnreadableField();
    void refuseField(const UnreadableField& field);
    void refusePhiBox(int index);
    std::string phiBoxName(int box) const;

    int selectedUnit(const std::array<platform::OptionButton*, 3>& options) const;
    DesignSettings& designSettings() const;

    ProjectData& project_;
    bool settingsApplied_ = false;
    bool isBondedAnchor_ = false;
    bool loading_ = false;    // the opening fills the code combo
    bool unitsQuiet_ = false; // the dialog itself selects a unit option
};

} // namespace kelvarin::design
