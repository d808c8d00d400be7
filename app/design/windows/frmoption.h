#pragma once
// The dialog "Design Options" of the concrete and reinforcement defaults: the concrete's
// strength, unit weight, cover and modulus of elasticity, the bar yield strength, spacing,
// reinforcement ratio and bar count, and the largest and smallest longitudinal and tie bar sizes
// of the member. The defaults live in the settings ("ConcOptions", "RebarOptions",
// "EngRebOptions", "MetRebOptions"); the bar-size limits and the three reinforcement values are
// kept in the current design's settings too. No command of the program opens it.
//
// It has no OK, Apply or Cancel: closing it applies what was changed, after the input checks; a
// refused check stores nothing and the window closes all the same. Picking a bar size from a
// list stores it in the design at once.

#include "app/data/project_data.h"
#include "platform/combos/combos.h"
#include "platform/forms/forms.h"
#include "platform/widgets/widgets.h"

#include <cstdint>
#include <string>

class QWidget;

namespace kelvarin::design {

class frmOption : public platform::Form {
public:
    // Shows and edits the current design of the given project. Every apply that stored the
    // settings marks the input changed (markInputChanged): the results out of date.
    explicit frmOption(ProjectData& project, QWidget* owner = nullptr);

    // Designed size of the window, in twips.
    static constexpr int designWidth = 10230;
    static constexpr int designHeight = 8580;

    platform::Resizer PVResizer1;

    platform::Frame* fraRebar;
    platform::Label* lblRebarmax;
    platform::ComboBox* cboRebarmax;
    platform::Label* lblRebarmin;
    platform::ComboBox* cboRebarmin;
    platform::Label* lblTieBarMax;
    platform::ComboBox* cboTieBarMax;
    platform::Label* lblTieBarMin;
    platform::ComboBox* cboTieBarMin;

    platform::Frame* fraRebsteel; // fraRebsteel(1)
    platform::Label* lblSteelStr;
    platform::ComboBox* cboSteelStr;
    platform::Label* lblRebspac;
    platform::ComboBox* cboRebsp;
    platform::Label* lblMinReinf;
    platform::ComboBox* cboMinReinf;
    platform::Label* lblMaxbars;
    platform::ComboBox* cboMaxbars;

    platform::Frame* fraConcrete; // fraConcrete(0)
    platform::Label* lblConcStr;
    platform::ComboBox* cboConcStr;
    platform::Label* lblConcunitwt;
    platform::ComboBox* cboConcwt;
    platform::Label* lblElastModulus;
    platform::ComboBox* cboElasModulus;
    platform::Label* lblConCover;
    platform::ComboBox* cboClearCover;

    // Whether an apply has stored the settings; the next opening then shows the design's values.
    bool SettingsApplied() const { return settingsApplied_; }
    // Whether a box changed since the opening (closing then applies).
    bool Changed() const { return changed_; }

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;

private:
    void ApplySettings();
    bool PopulateControls();
    bool ClearControlValues();
    bool GetDefaultValuesFromReg();
    bool GetSavedValues();
    bool PopulateMaxMinBarSizes();
    bool CheckInput();
    bool CheckFieldNotEmpty(platform::ComboBox* box);
    bool CheckFieldReadable(platform::ComboBox* box);
    bool CheckFieldNonZero(platform::ComboBox* box);
    // Whether the box's text reads as the number the design keeps from it (an empty text does).
    bool readable(platform::ComboBox* box) const;
    bool wholeNumberBox(const platform::ComboBox* box) const;
    bool SaveRegistryValues();
    bool SaveStructure();
    void ComputeDefaultElasticModulus();

    // A pick from a bar-size list: the size into the design's field chosen for the box.
    void storeBarSize(platform::ComboBox* box, const char* procedure);
    void edited(platform::ComboBox* box);
    void refuse(platform::ComboBox* box, const char* message);

    DesignSettings& designSettings() const;

    ProjectData& project_;
    bool changed_ = false;
    bool settingsApplied_ = false;
    std::int16_t engBarCount_ = 0;
    std::int16_t metBarCount_ = 0;
};

} // namespace kelvarin::design
