#pragma once
// The anchor parameters page of a design (explorer node "Anchor Parameters", caption "Input
// Parameters"): the design parameters of the anchor group beside its layout. Tab "Code Required
// Parameters" holds the seismic risk, grout pad, interaction ratio, rigid attachment, the
// per-anchor grid (embedment, resists tension, resists shear) and the plan sketch; tab
// "Additional Parameters" the ductility and reinforcement switches, shear breakout, user group
// areas, bolt bearing area, steel element load factor, critical edge distance cac and the bonded
// anchor parameters.
//
// Most inputs are written into the project as they change; leaving the page writes every
// control back (SaveParameters). Each count and index read from the project is checked against
// the arrays it points into.

#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/data/windows/numeric_field.h"
#include "app/data/windows/page_window.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/combos/combos.h"
#include "platform/grid/grid.h"
#include "platform/picture/picture.h"
#include "platform/widgets/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <utility>

namespace kelvarin::input {

inline constexpr const char* anchorParametersNode = "Anchor Parameters";
inline constexpr const char* anchorParametersCaption = "Input Parameters";

class frmInput : public PageWindow, public SketchHost {
public:
    explicit frmInput(ProjectData& project, QWidget* parent = nullptr);
    ~frmInput() override;

    std::string Caption() const override;
    platform::DrawingSurface& PlanPicture() override { return *Picture1; }

    // Writes every control into the project; with quiet, without the explorer mark.
    void ApplySettings(bool quiet = false);
    void SaveParameters();

    // ---- Controls --------------------------------------------------------------------------
    platform::TabStrip* SSTab1;

    platform::Frame* fraSeismicRisk;
    std::array<platform::OptionButton*, 3> optSeisRisk{};
    platform::CheckBox* chkSeismicFactor;
    platform::Frame* fraGroutPad;
    std::array<platform::OptionButton*, 2> optGroutPad{}; // "No", "Yes"
    platform::Frame* fraInteractionRatio;
    platform::ComboBox* cboInteractionRatio;
    platform::Frame* fraRigidAttachment;
    std::array<platform::OptionButton*, 2> optRigidAttachment{}; // "No", "Yes"
    platform::Grid* vaSpreadAB;
    platform::CheckBox* chkUseDefValues;
    platform::CheckBox* chkDefAllTensionAnchors;
    platform::CheckBox* chkDefAllShearAnchors;
    platform::PictureBox* Picture1;
    platform::Label* lblFollowCursor;

    platform::Frame* fraDuctility;
    std::array<platform::OptionButton*, 2> optDuctileTension{}; // "No", "Yes"
    std::array<platform::OptionButton*, 2> optDuctileShear{};
    platform::Frame* fraReinforcement;
    std::array<platform::OptionButton*, 2> optReinftTension{}; // "No", "Yes"
    std::array<platform::OptionButton*, 2> optReinftShear{};
    platform::Frame* fraShearBreakout;
    std::array<platform::OptionButton*, 2> optConsiderShearBreakout{}; // "Yes", "No"
    platform::Frame* fraGroupArea;
    platform::CheckBox* chkUserGroupArea;
    platform::Label* lblTenGroupArea;
    platform::TextBox* txtTensGroupArea;
    platform::Label* lblShearGroupArea;
    platform::TextBox* txtShearGroupArea;
    platform::Frame* fraBoltBearingArea;
    platform::CheckBox* chkBoltBearingArea;
    platform::Label* lblBoltBearingArea;
    platform::TextBox* txtBoltBearingArea;
    platform::Frame* fraSteelLoadFactor;
    platform::CheckBox* chkSteelElementLoadFactor;
    platform::Label* lblSteelLoadFactor;
    platform::TextBox* txtSteelLoadFactor;
    platform::Frame* fraParallelShearBreakout;
    std::array<platform::OptionButton*, 2> optConsiderParallelShearBreakout{}; // "Yes", "No"
    platform::Frame* fraCritEdgeDistCac;
    platform::CheckBox* chkUseCritEdgeDistCac;
    platform::Label* lblCritEdgeDistCac;
    platform::TextBox* txtCritEdgeDistCac;
    platform::Frame* fraBondedAnchorProp;
    platform::Label* lblBondStrIncrCompStrength;
    platform::ComboBox* cboPercIncrCompStrength;
    platform::Label* lblPercentIncrShortTermLoads;
    platform::ComboBox* cboPercIncrShortTermLoads;
    platform::Label* lblReductionFactorSeismic;
    platform::TextBox* txtSeismicRedFactor;
    platform::Label* lblSeisReductionFactorShear;
    platform::TextBox* txtSeisShearReductionFactor;

    // ---- Handlers, as the person triggers them ---------------------------------------------
    void optSeisRisk_Click(int Index);
    void chkSeismicFactor_Click();
    void chkUserGroupArea_Click();
    void txtGroupArea_Change(platform::TextBox* box);
    void chkBoltBearingArea_Click();
    void chkSteelElementLoadFactor_Click();
    void chkUseCritEdgeDistCac_Click();
    void ApplyBearingArea();
    void ReadSteelLoadFactor();
    void ReadCritEdgeDist();
    void ReadBondParameters();
    void ReadSeismicShearReduction();
    void chkUseDefValues_Click();
    void chkDefAllTensionAnchors_Click();
    void chkDefAllShearAnchors_Click();
    void vaSpreadAB_Click(int Col, int Row);
    void vaSpreadAB_Change(int Col, int Row);
    void vaSpreadAB_ButtonClicked(int Col, int Row, bool ButtonDown);
    void Picture1_MouseMove(int Button, int Shift, double X, double Y);

protected:
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode mode) override;
    void Form_KeyPress(std::int16_t& KeyAscii) override;
    void WriteBackNow() override;

private:
    ProjectData& project_;
    // The number boxes that show, marked, a value the design cannot take.
    UnusableEntries unusableEntries_;
    // The page is being filled from the design: what the boxes show is what it holds.
    bool filling_ = false;
    // What the design held for each number box before the entry now in it began (as the page
    // was filled, or as the box took the focus): a refused entry leaves the design with it, never
    // with a number passed on the way ("15" of "150", "1" of "1e300").
    ValuesBeforeEntry valuesBeforeEntry_;
    // The number boxes whose entries are stored as they are typed, with the value each shows.
    std::array<std::pair<QWidget*, float*>, 9> keptBoxes() const;

    // Stores the box's number into `value` when `usable` takes it; another text stays in sight,
    // marked, named by `caption` with `advice` when the page is left, and the design keeps the
    // value before the entry. An empty box is being retyped.
    template <class Box>
    void readKeptValue(Box& box, float& value, const std::function<bool(float)>& usable,
                       const std::string& caption, const std::string& advice);
    template <class Box>
    void readBondValue(Box& box, float& value, bool percent, const std::string& caption);
    void markInteractionRatio();
    void rememberKeptValues();

    void build();
    void connectAll();
    void resetToDesign();
    void InitializeControls();
    void GetSavedValues();
    void SetUserValueControls(std::int16_t enabled, platform::CheckBox* box, platform::Label* label,
                              platform::TextBox* text, float value);
    void SetCellValue(int row, int col, float value);
    std::string GetCellText(int row, int col);
    std::string embedmentText(int row);
    bool acceptEmbedmentText(int col, int row, const std::string& text);
    void SetDefaultValues();
    void SetDefTensionAnchors();
    void SetDefShearAnchors();
    void saveGroupArea(platform::TextBox* box, float& area);
};

} // namespace kelvarin::input
