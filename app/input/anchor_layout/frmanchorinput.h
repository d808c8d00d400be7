#pragma once
// The anchor layout page of a design (explorer node "Anchor Layout"): the anchor database and
// product, the anchor type and the dimensions given for the whole group, the concrete condition,
// the anchor pattern with its counts, spacings and offsets, the edge distances, the anchor-rebar
// conflict criteria, the plan sketch and the grid of bar and anchor coordinates.
//
// Every input is written into the project at the moment it changes and the page refreshes
// through UpdateInput (coordinates, conflict states, plan, conflict distance, grid, project
// changed). Leaving the page writes it back once more (ApplySettings). Loading fills the
// controls from the project; while it does (bLoading) the handlers that recompute, re-count or
// copy a value into every anchor stay inert, so opening the page keeps the counts, the typed
// coordinates and the values given per anchor as they were saved.

#include "app/data/anchor_product.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "app/data/windows/page_window.h"
#include "app/input/anchor_layout/held_layout.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/combos/combos.h"
#include "platform/grid/grid.h"
#include "platform/picture/picture.h"
#include "platform/widgets/widgets.h"

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvarin {
struct ProjectData;
class AnchorDatabaseFrame;
} // namespace kelvarin

namespace kelvarin::input {

class AnchorConflictLegend;

inline constexpr const char* anchorLayoutCaption = "Anchor Layout";

class frmAnchorInput : public PageWindow, public SketchHost {
public:
    // Works on the project it is given (the shell gives the program's).
    explicit frmAnchorInput(ProjectData& project, QWidget* parent = nullptr);
    ~frmAnchorInput() override;

    static constexpr int designWidth = 11970;
    static constexpr int designHeight = 9315;

    // The sketches see the page through these.
    std::string Caption() const override;
    platform::DrawingSurface& PlanPicture() override { return *Picture1; }
    QWidget* Legend() override;
    QLabel* MemberCaption() override;

    // Binds the anchor picker again (the main window calls it when the anchor database was
    // edited); the folder part of a file name.
    void UpdateDataControls();
    static std::string GetDirNameFromFilePath(const std::string& sFilePath);

    // Page state.
    bool bLoading = false;
    std::string sLengthUnit;
    AnchorTypeIndex SelectedAnchorType = AnchorTypeIndex::HeadedBolt;

    // The refresh after any input change; the input check of the chosen pattern.
    void UpdateInput();
    bool CheckInput();
    // Writes the page back into the project and the settings (on unload; quietly from
    // WriteBackNow, without the explorer mark).
    void ApplySettings(bool quiet = false);

    // The values the design held before a pattern, anchor type or concrete condition was chosen
    // away from them on this page, which choosing it again gives back while the project stays
    // open, but which the design, and so a file saved now, does not hold: one line for each
    // choice that gives them back, naming it and the values.
    std::vector<std::string> ValuesTheFileWillNotKeep();
    // The project is let go: what the page held of it for a click back is forgotten.
    void ForgetHeldValues();

    // ---- Controls --------------------------------------------------------------------------
    AnchorDatabaseFrame* fraAnchorDatabase;

    platform::Frame* fraAnchorType;
    std::array<platform::OptionButton*, 5> optType{};
    platform::Label* lblCategory;
    platform::ComboBox* cboPostInstalledCategory;
    platform::Label* lblHook;
    platform::ComboBox* cboHook;
    platform::Label* lblProjectionHeight;
    platform::ComboBox* cboProjectionHeight;
    platform::Label* lblGroutThickness;
    platform::ComboBox* cboGroutThickness;

    platform::Frame* fraConcCondition;
    platform::CheckBox* chkConcCondition;
    std::array<platform::OptionButton*, 2> optConcCondition{};
    platform::Label* lblY;
    platform::Label* lblcV;
    platform::ListBox* lstYcv;

    platform::Frame* fraAnchorPattern;
    std::array<platform::OptionButton*, 3> optAnchorPattern{};
    platform::Frame* frameRectangularPattern;
    platform::Frame* frameCircularPattern;
    platform::Frame* frameUserPattern;
    std::array<platform::OptionButton*, 2> optRectPattern{};
    std::array<platform::ComboBox*, 3> cboNumAnchors{};
    std::array<platform::ComboBox*, 2> cboSpacing{};
    std::array<platform::TextBox*, 2> txtOffset{};
    platform::Label* lblAnchorDiameter;
    platform::TextBox* txtRadiusToAnchors;
    platform::ComboBox* cboOffAngle;
    platform::Label* lblUserNumAnchors;
    platform::TextBox* txtUserNumAnchors;
    std::array<platform::Label*, 2> lblProperties{}; // 1: "Anchor Embedment Depth"
    platform::ComboBox* cboEmbedmentDepth;
    std::array<platform::Label*, 7> lblLength{};

    platform::Frame* fraEdgeDist;
    platform::TextBox* txtC1;
    platform::TextBox* txtC2;
    platform::TextBox* txtC3;
    platform::TextBox* txtC4;
    platform::Frame* fraShearEdgeDist;
    platform::CheckBox* chkDefShearEdgeDist;
    platform::Label* lblShearC1;
    platform::Label* lblShearC2;
    platform::Label* lblShearC4;
    platform::TextBox* txtShearC1;
    platform::TextBox* txtShearC2;
    platform::TextBox* txtShearC4;

    platform::Frame* fraAnchorRebarConflict;
    platform::CheckBox* chkConsiderConflict;
    platform::Label* lblConflict;
    std::array<platform::OptionButton*, 2> optConflict{};
    std::array<platform::ComboBox*, 2> cboConflict{};
    platform::TextBox* txtConflictDistance;

    platform::Grid* vaSpread1;
    platform::PictureBox* Picture1;
    platform::Label* lblFollowCursor;
    platform::Label* lblPierDimensions;
    AnchorConflictLegend* picLegend;

    // ---- Handlers, as the person triggers them ---------------------------------------------
    // Concrete condition.
    void chkConcCondition_Click();
    void optConcCondition_Click(int Index);
    void lstYcv_Click();
    // Anchor type and the dimensions of the group.
    void optType_Click(int Index);
    void ChangeEmbedmentDepth();
    void ChangeHookLength();
    void ChangeGroutThickness();
    void ChangeProjectionHeight();
    void cboPostInstalledCategory_Change();
    // Pattern and counts.
    void optAnchorPattern_Click(int Index);
    void optRectPattern_Click(int Index);
    void ChangeNumberAnchors(int Index, bool userEdit);
    void ChangeAnchorSpacing(int Index);
    void txtOffset_Change(int Index);
    void txtRadiusToAnchors_Change();
    void cboOffAngle_Change();
    std::int16_t GetNumberOfAnchors();
    // Edge distances.
    void GetInitialEdgeDistances();
    void chkDefShearEdgeDist_Click();
    void txtShear_Change(platform::TextBox* box);
    void txtShear_KeyPress(platform::TextBox* box);
    void CheckShearDefEdgeDist(platform::TextBox* box);
    // Conflict criteria.
    std::int16_t PopulateConflictControls();
    std::int16_t GetConflictDistance();
    void ChangeConflictDistance();
    void chkConsiderConflict_Click();
    void optConflict_Click(int Index);
    void txtConflictDistance_Change();
    void txtConflictDistance_Validate(bool& Cancel);
    // Coordinates grid and the cursor label.
    std::int16_t UpdateSpreadSheet();
    void vaSpread1_Click(int Col, int Row);
    void vaSpread1_LeaveCell(int Col, int Row, int NewCol, int NewRow, bool& Cancel);
    std::int16_t ModifyAnchorCoords(int Index, int Column);
    std::int16_t ModifyRebarCoords(int Index, int Column);
    void Picture1_MouseMove(int Button, int Shift, double X, double Y);

protected:
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode mode) override;
    void Form_KeyPress(std::int16_t& KeyAscii) override;
    void Form_MouseMove(int Button, int Shift, double X, double Y) override;
    void WriteBackNow() override;

private:
    ProjectData& project_;
    // The text each count and spacing box held when the design last took its entry.
    std::map<const QWidget*, std::string> heldTexts_;
    // The text each of those boxes held as the entry now in it began (the page filled, or the
    // box took the focus): what the design holds again while the entry is refused.
    std::map<const QWidget*, std::string> entryTexts_;
    // The boxes that show, marked, an entry the design cannot use.
    UnusableEntries unusableEntries_;
    // A box of one number the design takes as it is typed (an offset, a distance, an angle, a
    // length or depth of the anchors): its caption, which numbers the design can use and what to
    // enter instead, what remembers the design's value as an entry begins (giving what puts it
    // back), and the page's own handler of an entry taken.
    struct NumberEntry {
        std::string caption;
        std::function<bool(float)> usable;
        std::string advice;
        std::function<std::function<void()>()> remember;
        std::function<void()> take;
    };
    // For each such box with an entry begun: what puts back the value the design held then, and
    // whether an entry taken since changed it.
    struct HeldValue {
        std::function<void()> restore;
        bool changed = false;
        // The text the box showed as it took the focus.
        std::string text;
    };
    std::map<const QWidget*, HeldValue> heldValues_;
    std::vector<QWidget*> numberBoxes_;
    template <class Box> void connectNumber(Box& box, NumberEntry entry);
    void connectNumbers();

    void build();
    void buildAnchorType();
    void buildConcreteCondition();
    void buildAnchorPattern();
    void buildEdgeDistances();
    void buildConflictCriteria();
    void buildGrid();
    void connectAll();
    void resetToDesign();

    void PopulateControls();
    void InitializeComboBox(platform::ComboBox* combo, float step, float start, int count);
    void ChangeUnitsLabels();
    bool GetSavedValues();
    void restorePattern(bool& complete);
    void restoreConflictCriteria();
    void EnableConcreteConditionOptions(bool enabled);
    std::string conditionCaption(std::int16_t select, std::int16_t uncracked) const;
    void showConcreteCondition();
    void GetSelectedAnchorType();
    void SetGridCellText(int row, int column, const std::string& value);
    void showPatternFrame(int Index);
    void EnableSpacingCombos(int Index);
    // The count box shows the count the design holds, taken as the box's own.
    void showHeldCount(platform::ComboBox& box, std::int16_t count);
    // Whether the counts the boxes give are the ones the design holds, its records sized for
    // them: a re-count would change nothing.
    bool countsHeld() const;
    template <class Box>
    bool takesEntry(Box& box, bool refused, std::optional<std::string> unusable = std::nullopt,
                    const std::function<void()>& take = {});
    void beginEntry(const QWidget& box);
    // The count boxes: the grid's along X and Z, the bolt circle's, the typed coordinates'.
    std::array<QWidget*, 4> countBoxes() const;
    // The one door of a count: the text left in the box, taken (the anchors laid out, told and
    // given back as a pattern click lays them out) or, where the design cannot use it, kept in
    // sight, marked and named as the page is left. A door opened while the count it takes is at
    // work (its message shown) does nothing: the message is told once.
    void takeCountEntry(std::size_t index);
    // Return typed into a count box ends its entry as leaving the box does.
    void takeCountEntryAtReturn();
    // Each count box's text as it is left: before the page is written back.
    void takeCountEntries();
    bool takingCount_ = false;
    // The count, spacing and category boxes of the pattern, whose entries takesEntry takes.
    std::vector<QWidget*> patternBoxes() const;
    void holdShownTexts();
    std::pair<std::int16_t, std::int16_t> gridCounts() const;
    bool gridTooLarge(std::optional<std::int16_t> allGridNodes = std::nullopt) const;
    // The texts of the count boxes: the grid's along X and Z, the bolt circle's, the typed
    // coordinates' number.
    struct CountTexts {
        std::string alongX, alongZ, circle, typed;
    };
    CountTexts shownCounts() const;
    // The layout a re-count would give the pattern and edge or solid choice from the count boxes
    // (GetNumberOfAnchors), or from `counts`; throws platform::Error where the re-count fails.
    PatternKey countedPattern(std::int16_t pattern, std::int16_t allGridNodes) const;
    PatternKey countedPattern(std::int16_t pattern, std::int16_t allGridNodes,
                              const CountTexts& counts) const;
    // The anchors as the design holds them at a pattern, for a click (or a count typed) back to
    // it, and the layout a click or a count typed took the design away to. Held afresh as a
    // pattern is clicked, a count typed or the page loads, unless the design still stands at the
    // layout it was taken to and the held anchors have values of their own: what the person
    // changed in the layout otherwise is what a click back gives.
    std::optional<HeldLayout> heldLayout_;
    std::optional<PatternKey> awayFromHeld_;
    // The texts the edge distance boxes showed beside the held anchors.
    std::array<std::string, 4> heldEdgeTexts_;
    void holdLayoutAtItsPattern();
    // Every change of the layout's pattern or counts comes here: the pattern and edge or solid
    // choice the design now has (set by a click) and the counts of the boxes lay the anchors out
    // (`door` names the click or the count typed: "\"Circular\"", "3 in \"No. of Anchors
    // X-Dir\""). Back at the held layout it gives that back, else the anchors are re-counted;
    // the values given to anchors on their own that a re-count replaces are told before it
    // replaces them, with the steps that give them back.
    enum class LaidOut { Recounted, GivenBack, Kept, Failed };
    LaidOut layOutChosenPattern(const std::string& door, const HeldLayout& before);
    void tellLayoutChange(const std::string& door, bool back, const HeldLayout& before,
                          const ProjectData& laidOut);
    // The steps, as the person takes them (an option clicked, captioned in quotes; a count typed,
    // "2 in \"No. of Anchors X-Dir\""), that give the held layout back from the layout `at`;
    // none when none do. choicesGivingBackLayout: from the layout the design stands at, when a
    // change took it away from the held one.
    std::vector<std::string> stepsBackToHeldLayout(const PatternKey& at) const;
    std::vector<std::string> choicesGivingBackLayout() const;
    void showGridNodesChoice();
    bool GetAnchorProperties();
    void enableConflictControls(bool enabled);
    std::int16_t modifyCoordinate(std::vector<PlanPoint>& points, std::int16_t& editedFlag,
                                  int Index, int Column, int xColumn, const char* procedure);
    // The line that refuses a coordinate cell's new text (empty, no number, or one beyond a
    // float), naming the text and what the cell keeps; nothing for a text the cell takes or a
    // cell that holds no coordinate.
    std::optional<std::string> refusedCoordinate(int col, int row, const std::string& text) const;
    // The grid's check of a cell's new text, as it is left or pasted into: a refused text is
    // told and the cell keeps what it had.
    bool acceptCoordinateText(int col, int row, const std::string& text);
};

} // namespace kelvarin::input
