#pragma once
// The page "Member Geometry" of a design: member type and shape, dimensions, concrete, cover,
// bar yield strength, longitudinal bars and ties, the lightweight concrete modification factor
// and the face that carries the anchors. Each field writes its value into the project data as it
// changes (and the four concrete and steel fields their settings keys), lays the bars out again
// and redraws the member sketches; a text that is no number a float holds stays in sight, marked,
// and leaves the design with its value from before the entry. Leaving the page checks every
// field, paints the bad ones green, and writes the whole page back into the project and the
// settings; a page that cannot be applied says so and is left all the same.
//
// A design whose f'c was never entered starts from the settings ("ConcOptions", "RebarOptions"),
// any other from its own data.

#include "app/data/windows/dialog_fields.h"
#include "app/data/windows/numeric_field.h"
#include "app/data/windows/page_window.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/colours/colours.h"
#include "platform/combos/combos.h"
#include "platform/picture/picture.h"
#include "platform/widgets/widgets.h"

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kelvarin {
struct DesignSettings;
struct ProjectData;
} // namespace kelvarin

namespace kelvarin::input {

inline constexpr const char* memberPageCaption = "Member Geometry";
inline constexpr const char* concOptionsSection = "ConcOptions";
inline constexpr const char* rebarOptionsSection = "RebarOptions";

// An invalid field shows the program's refused colour; it returns to white when it changes again.
inline constexpr platform::OleColour invalidFieldColour = refusedField;
inline constexpr platform::OleColour validFieldColour = white;

class frmPierInput : public PageWindow, public SketchHost {
public:
    // The page translates the given project (the shell gives the program's).
    explicit frmPierInput(ProjectData& project, QWidget* parent = nullptr);
    ~frmPierInput() override;

    // Designed inner size, in twips.
    static constexpr int designWidth = 10815;
    static constexpr int designHeight = 9600;

    // Page state: an entry changed since the load; the load is running.
    bool bDirty = false;
    bool bLoading = false;

    // ---- Controls ----------------------------------------------------------------------------
    platform::Frame* fraPierParameters;
    platform::ListBox* lstMemberType;
    platform::ComboBox* cbopiershape;
    platform::ComboBox* cboConcreteCompressiveStrength;
    platform::ComboBox* cboClearCover;
    platform::ComboBox* cboConcreteUnitWeight;
    platform::ComboBox* cboRebarYieldStrength;
    platform::ComboBox* cboPierHeight;
    std::array<platform::Frame*, 3> fraPierDimensions{}; // by shape
    platform::ComboBox* cboPierDimX;
    platform::ComboBox* cboPierDimZ;
    platform::ComboBox* cboPierDiameter;
    platform::ComboBox* cboPierOctSideLength;
    platform::CheckBox* chkEnableReinfParam;
    platform::Frame* fraRebarParameters;
    std::array<platform::ComboBox*, 2> cboRebarSize{}; // 0 longitudinal, 1 tie bar
    std::array<platform::Frame*, 3> fraRebarLayout{};  // by shape
    // 0 X face (a bar spacing for walls, beams, footings), 1 Z face, 2 per octagon side,
    // 3 around a circle.
    std::array<platform::ComboBox*, 4> cboNumberRebars{};
    platform::ComboBox* cboRebarOffsetAngle;
    platform::Frame* fraTieBar;
    platform::ComboBox* cboTieSpacing;
    platform::ComboBox* cboDevelopmentLength;
    platform::ComboBox* cboTopClearCover;
    platform::Label* lblFlexureBarSize;
    platform::Label* lblTieBarSize;
    std::array<platform::Label*, 3> Label12{};
    std::array<platform::Label*, 1> Label13{};
    std::array<platform::Label*, 2> Label14{}; // only element 1 exists
    platform::Label* lblTieSpacing;
    platform::Label* lblDevLen;
    platform::Label* lblConCover;
    // Beside the diameter, cover, height, length, width and side-length boxes.
    std::array<platform::Label*, 6> lblLengthUnit{};
    std::array<platform::Label*, 2> lblPressureUnit{}; // beside f'c and fy
    platform::Label* lblUnitWeight;
    platform::Frame* fraAnchorLocation;
    std::array<platform::OptionButton*, 2> optAnchLocation{}; // "Top", "Side"
    platform::Frame* fraLightWtConcFactor;
    platform::TextBox* txtLightWtConcFactor;
    platform::PictureBox* Picture1;
    platform::PictureBox* picElev;
    std::array<platform::Label*, 2> lblPicture{}; // "PLAN", "ELEVATION"

    // ---- The sketches see the page through these. -------------------------------------------
    std::string Caption() const override;
    platform::DrawingSurface& PlanPicture() override { return *Picture1; }
    platform::DrawingSurface* ElevationPicture() override { return picElev; }
    std::array<QLabel*, 2> ViewCaptions() override { return {lblPicture[0], lblPicture[1]}; }

    // Place of a control in twips of its container, as the page last set it.
    struct Place {
        double left = 0, top = 0, width = 0, height = 0;
    };
    Place placeOf(const QWidget* control) const;

    // ---- Routines of the page ---------------------------------------------------------------
    // Writes project data: shows the dimension and bar panels of shape s (0 rectangular,
    // 1 circular, 2 octagonal, -1 none) and stacks the page under them; a circle or octagon
    // carries its anchors in the top face.
    void ChangePierShape(std::int16_t s);
    // Writes project data: the member type's captions, label places, shape list and panels.
    void SetMemberTypeCaptions();
    // The first bar list by member type: counts 2 to 10, or spacings 6 to 42; keeps its text.
    void FillFirstRebarList();
    // The shape list: all three shapes with none selected, or "Rectangular" selected.
    void FillShapeList(bool all);
    void EnableReinforcementControls(bool enabled);
    // Writes project data: a bar size's diameter (not while loading), then the bar layout.
    void ChangeRebarSize(std::int16_t index, float barNumber);

    // Every visible field checked; the bad ones painted green. True when all pass.
    bool CheckInput();
    // 0 when the page was checked and written back, -1 when it was not.
    std::int16_t ApplySettings();

protected:
    void Form_Load() override;
    // A drawing left for the page's next showing is made as it is shown.
    void showEvent(QShowEvent* event) override;
    void Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode mode) override;
    void Form_KeyPress(std::int16_t& KeyAscii) override;
    void WriteBackNow() override;

private:
    using ApplyStep = void (frmPierInput::*)();

    void createControls();
    void createMemberPanel();
    void createReinforcementPanel();
    void createSideControls();
    void bindFields();
    void connectControls();
    void restoreDesignedLayout();
    void restoreDesignedCaptions();
    void refitControls();
    void placeFirstBarRow(bool singleRow);
    void place(QWidget* control, double left, double top, double width, double height);
    void setTop(QWidget* control, double top);
    void setLeft(QWidget* control, double left);
    void setHeight(QWidget* control, double height);

    // The field of a number box with its list; its Change, Click and number keys store the value
    // and run `step`.
    NumericField& bind(platform::ComboBox* box, NumericField::Value value, ApplyStep step,
                       NumericField::NumberList list, bool dirtyOnChange = false);
    NumericField& field(const platform::ComboBox* box);
    std::vector<float*> keptWith(const NumericField& entered);
    void holdShownValues();

    // Load.
    void PopulateControls();
    void InitializeComboBox(platform::ComboBox* box, float step, float start, std::int16_t count);
    void FillRebarSizeLists();
    void ChangeUnitsLabels();
    bool GetDefaultValuesFromReg();
    bool GetSavedValues();
    void ShowSavedMember();
    void ShowSavedReinforcement();
    void SetTabOrder();

    // Apply.
    // Whether leaving the page checks the box: the member panel and the dimensions of the shape
    // shown, the reinforcement boxes shown while it is on.
    bool checkedWhenLeft(const platform::ComboBox* box, bool reinforcement) const;
    bool CheckField(platform::ComboBox* box, bool reinforcement);
    bool checkCount(const NumericField& checked);
    bool refuseNamed(const NumericField& checked, const char* advice);
    // Whether a box that leaving the page checks holds a number at or below 0, where the design
    // needs a size or a strength above 0 (every such number box but the bar offset angle).
    bool belowAnySize(const NumericField& entered) const;
    bool checkAboveZero(const NumericField& checked);
    bool checkLightweightFactor();
    bool CheckBarSizeInTable(std::int16_t index);
    bool SaveRegistryValues();
    bool SaveStructure();
    void SaveMember();
    void SaveReinforcement();
    void SaveConcCompStrength();
    void SaveConcUnitWt();
    void SaveConcCover();
    void SaveYieldStrength();

    // Field handlers: each runs after its field stored the box's number.
    void ChangeClearCover();
    void ChangeConcreteStrength();
    void ChangeConcreteUnitWeight();
    void ChangeRebarYieldStrength();
    void ChangePierHeight();
    void ChangePierWidth();
    void ChangePierLength();
    void ChangePierDiameter();
    void ChangePierOctSideLength();
    void ChangeRebarOffsetAngle();
    void ChangeDevelopmentLength();
    void ChangeTopClearCover();
    void cboNumberRebars_Change(std::int16_t index);
    void cboRebarSize_Change(std::int16_t index);
    void cboTieSpacing_Change();
    void lstMemberType_Click();
    void chkEnableReinfParam_Click();
    void optAnchLocation_Click(std::int16_t index);

    void ChangeNumberRebars(std::int16_t index);
    void ComputeRebarCoordinates();
    // Draws the sketches now when the page is in sight, else as it is next shown.
    void redraw();
    void reset(platform::ComboBox* box);
    void redrawUnlessLoading();
    void showHeldSizes(std::int16_t s);
    DesignSettings& settings() const;
    std::int16_t selectedShape() const;

    ProjectData& project_;
    // The sketches wait for the page to be shown (a redraw while it was out of sight).
    bool drawWhenShown_ = false;
    std::deque<NumericField> fields_;
    // What the design's values that each number box sets held before the entry now in it began
    // (as the page was filled, or as the box took the focus).
    ValuesBeforeEntry valuesBeforeEntry_;
    std::vector<QWidget*> tabOrder_;              // the page's controls in tab order
    std::vector<platform::ComboBox*> fieldOrder_; // its boxes in that order, for the checks
    std::map<QWidget*, Place, std::less<>> places_;
    // The caption and unit label of each number box that has them.
    std::map<const QWidget*, std::pair<platform::Label*, platform::Label*>> labelsOf_;
    bool building_ = false; // the page restores its designed state: no handler runs
    bool quiet_ = false;    // the write-back: nothing painted, nothing said
    // What the last check found in the boxes it refused for their numbers, one line for each.
    std::vector<std::string> unusableCounts_;
};

} // namespace kelvarin::input
