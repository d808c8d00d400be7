#pragma once
// The two load combination pages of a design: frmLoadComb holds the unfactored (allowable)
// combinations, frmUltComb the factored (ultimate) ones that the design run uses. Each shows one
// grid, a row per combination and a column per load case with the factor of that case in that
// combination, and below it the member with the loads of the selected combination. While a page
// is shown its grid is the master copy: every change reads the whole grid back into the design
// (factors, names and combined values); a cell takes every character, and a text that is no
// number is refused when the cell is left, the design keeping its factors from before. A design without combinations of the page's kind is
// offered the default set when the page loads. Its pop-up (a right click on the grid) adds and
// deletes combinations and cuts, copies and pastes factors. Leaving the page names the first
// combination that has no non-zero factor.

#include "app/data/windows/page_window.h"
#include "app/input/combinations/combination_rules.h"
#include "platform/menus/menus.h"

#include <cstdint>
#include <functional>
#include <string>

namespace platform {
class Grid;
class PictureBox;
} // namespace platform

namespace kelvarin::input {

class CombinationPage;

class CombinationPage : public PageWindow {
public:
    ~CombinationPage() override;

    CombinationKind kind() const { return kind_; }

    // The page a pop-up entry acts on: the current design's page of that kind. The shell gives
    // it when it makes the page (a nullptr when the design has none); while it is empty the page
    // whose grid was clicked acts.
    std::function<CombinationPage*(CombinationKind)> currentPageOfKind;

    void CutLoadComb();
    void CopyLoadComb();
    void PasteLoadComb();

    platform::Grid* vaSpread1 = nullptr;
    platform::PictureBox* picLoadComb = nullptr;
    platform::PictureBox* picDirection = nullptr; // the sign convention; unfactored page only

    // Handlers of the grid, as the person triggers them.
    void vaSpread1_Click(int col, int row);
    void vaSpread1_EditChange(int col, int row);
    void vaSpread1_LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
    void vaSpread1_RightClick(int col, int row);

protected:
    // The page shows and edits the combinations of the given project's current design.
    CombinationPage(CombinationKind kind, ProjectData& project, QWidget* parent);

    // 0 adds a combination at the active row, 1 deletes the active one after confirmation; then
    // (any code) the rows are numbered again and the grid is read back.
    void determineAction(std::int16_t& code);
    // The page of the current design of this kind.
    CombinationPage& popupTarget();
    virtual platform::Menu& popupMenu() = 0;

    void Form_Load() override;
    void Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode mode) override;
    void Form_Resize() override;
    void Form_GotFocus() override;
    void Form_LostFocus() override;
    void WriteBackNow() override;

private:
    struct Layout;
    const Layout& layout() const;
    DesignRecord& design() const;
    int caseCount() const;
    int combinationRows() const;

    void ResizeRowsCols();
    void SelectDefaultCombs();
    // Reads the whole grid into the design's combinations (the text being typed when withEdit).
    void AddLoadCombToListBox(bool withEdit = false);
    void SetRowColorOnClick(int row);
    void DrawLoadSketch(int row);
    void drawSignConvention();
    void ApplyGridChanges(int row);
    // The grid's check of a cell's new text: a factor, or an empty cell (0). Another text is
    // refused with a message naming it (the page closing too).
    bool acceptFactorText(int col, int row, const std::string& text);
    void renumberRows();
    void addCombination();
    void deleteCombination();

    ProjectData& project_;
    CombinationKind kind_;
    std::int16_t iVisibleCols = 8;
    double rGridWidth = 0;
    double rGridHeight = 0;
    bool commandRunning_ = false;
};

// The unfactored (allowable) combinations.
class frmLoadComb : public CombinationPage {
public:
    explicit frmLoadComb(ProjectData& project, QWidget* parent = nullptr);

    void DetermineAllowableLCombAction(std::int16_t& Index);

    // The grid's pop-up, kept off any menu bar.
    platform::Menu mnuAllCombButtons{"Load Comb Buttons", nullptr};
    void mnuAllComb_Click(int index);
    void mnuAllCombCut_Click();
    void mnuAllCombCopy_Click();
    void mnuAllCombPaste_Click();

protected:
    platform::Menu& popupMenu() override { return mnuAllCombButtons; }
};

// The factored (ultimate) combinations; the explorer's node "Factored Load Combinations".
class frmUltComb : public CombinationPage {
public:
    explicit frmUltComb(ProjectData& project, QWidget* parent = nullptr);

    void DetermineLCombAction(std::int16_t& Index);

    platform::Menu mnuUltLoadCombs{"Ult Load Comb Buttons", nullptr};
    void mnuUltComb_Click(int index);
    void mnuUltCombCut_Click();
    void mnuUltCombCopy_Click();
    void mnuUltCombPaste_Click();

protected:
    platform::Menu& popupMenu() override { return mnuUltLoadCombs; }
};

} // namespace kelvarin::input
