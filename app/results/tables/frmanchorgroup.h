#pragma once
// The "Interaction Ratios" page of a design: for every factored combination the group's design
// capacity against the load and the interaction ratios of the last run, tension on top, shear
// and the combined tension-shear interaction below, with "No Good" in red where a load exceeds
// its capacity or the combined ratio exceeds the allowable one. Rebuilt from the last run and
// the project every time it loads; it changes nothing.

#include "app/data/windows/page_window.h"

#include <array>
#include <vector>

class QScrollArea;

namespace platform {
class Grid;
class Label;
} // namespace platform

namespace kelvarin {

struct ProjectData;

class frmAnchorGroup : public PageWindow {
public:
    // The page reads the project it is given and the last run; it writes neither.
    explicit frmAnchorGroup(ProjectData& project, QWidget* parent = nullptr);

    // Element 1: tension, element 0: shear and interaction.
    std::array<platform::Label*, 2> lblLoadComb{}; // element 1 only
    platform::Label* lblInteractionRatio;
    std::array<platform::Grid*, 2> vaSpreadComb{};
    // What the run says of how the anchors carry the combinations (a combination no anchor
    // left can carry, a moment the anchors on one line take none of), numbered, under the
    // tension grid, which gives it room; hidden when there is nothing to say. The notes take
    // whole lines of at most a third of the grid's room and scroll within it, so that the grid
    // keeps rows in view; a taller page gives them lines of its spare room.
    platform::Label* lblLoadSharing;
    QScrollArea* scrLoadSharing;

    static constexpr const char* kNoGood = "No Good";
    // The combined ratio of a combination not carried, which has none.
    static constexpr const char* kNotCarried = "Not carried";

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    ProjectData& project_;
    // The widest combination name of the last fill, in pixels at the grids' font.
    int widestName_ = 0;
    // Of each grid (by its element), the widest text of each column from the second to the one
    // before the remarks, in pixels.
    std::array<std::vector<int>, 2> widestCells_;
    // The notes' height on a page of the designed height: whole lines, all of them or as many
    // as a third of the tension grid's room holds.
    int notesHeight_ = 0;

    void PopulateTables();
    void PositionTensionGrid();
    void ShowLoadSharingNotes();
    void resetGrids();
    void placeGrids();
    void placeGridsDown();
    // The height of a line of the notes, in pixels.
    int noteLineHeight() const;
};

} // namespace kelvarin
