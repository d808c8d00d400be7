#pragma once
// The load-case page of a design: one grid row per load case with its name and five load values,
// and below it the member with the loads of the selected case. While the page is shown its grid
// is the master copy of the design's load cases: every edit reads the whole grid back into the
// design. Its pop-up (a right click on the grid) adds, renames and deletes cases, and cuts,
// copies and pastes load values.

#include "app/data/project_data.h"
#include "app/data/windows/page_window.h"
#include "platform/menus/menus.h"

#include <cstdint>
#include <string>

namespace platform {
class Grid;
class PictureBox;
} // namespace platform

namespace kelvarin::input {

class frmAppLoads : public PageWindow {
public:
    // Shows and edits the load cases of the given project's current design.
    explicit frmAppLoads(ProjectData& project, QWidget* parent = nullptr);
    ~frmAppLoads() override;

    // 0 adds a case at the active row, 1 renames the active row's case, 2 deletes it.
    void DetermineLCAction(std::int16_t& Index);
    void CutLoadCase();
    void CopyLoadCase();
    void PasteLoadCase();

    platform::Grid* vaSpread1 = nullptr;
    platform::PictureBox* picLoadCase = nullptr;
    // The grid's pop-up, kept off any menu bar.
    platform::Menu mnuLoadButtons{"LoadButtons", nullptr};
    platform::MenuItem* mnuLCCut = nullptr;
    platform::MenuItem* mnuLCCopy = nullptr;
    platform::MenuItem* mnuLCPaste = nullptr;

    // Handlers of the grid and of the pop-up, as the person triggers them.
    void vaSpread1_Click(int col, int row);
    void vaSpread1_EditChange(int col, int row);
    void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void vaSpread1_RightClick(int col, int row);
    void mnuLC_Click(int index);
    void mnuLCCut_Click();
    void mnuLCCopy_Click();
    void mnuLCPaste_Click();

protected:
    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode mode) override;
    void Form_Resize() override;
    void Form_GotFocus() override;
    void Form_LostFocus() override;
    void WriteBackNow() override;

private:
    DesignRecord& design() const;
    void ResizeRowsCols();
    void SetLoadCaseDefaults();
    // Reads the whole grid into the design's load cases; with the text being typed when
    // withEdit. False, and nothing stored, when a value cell does not hold a number.
    bool PopulateLoadCaseStructure(bool withEdit = false);
    void SetRowColorOnClick(int row);
    void DrawLoadCaseSketch(int row);
    void ApplyGridChanges(int row);
    bool DoesLoadCaseExist(const std::string& name);
    bool acceptLoadText(int col, int row, const std::string& text);

    void addLoadCase();
    void renameLoadCase();
    void deleteLoadCase();

    ProjectData& project_;
    int rowCount_ = 0;
    std::int16_t visibleRows_ = 6;
    // While set, a text that is no number is refused without a message, and refused_ is set.
    bool quiet_ = false;
    bool commandRunning_ = false;
    bool refused_ = false;
};

} // namespace kelvarin::input
