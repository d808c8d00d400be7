/*
 * Marks edits and guards the block commands, refusing a selection that touches the captions in
 * column 0 or row 0 before anything is copied.
 */
#include "app/input/loads/grid_page_support.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "platform/grid/grid.h"
#include "platform/prompts/prompts.h"

namespace kelvarin::input {

void markDesignEdited() {
    // Only this mark is guarded: if it fails, the project is still marked as changed.
    ignoringErrors([] { markInputChanged(); });
    markProjectChanged();
}

bool blockClearOfCaptions(const platform::Grid& grid, const std::string& columnMessage,
                          const std::string& rowMessage) {
    // Both ends are tested, so a bound below 1 at either one refuses the block.
    const auto b = grid.SelectedBlock();
    if (b.col1 < 1 || b.col2 < 1) {
        platform::msgBox(columnMessage);
        return false;
    }
    if (b.row1 < 1 || b.row2 < 1) {
        platform::msgBox(rowMessage);
        return false;
    }
    return true;
}

void copySelectedBlock(platform::Grid& grid) {
    if (!grid.isBlockSelected()) {
        platform::msgBox("Please select a block of cells to copy");
        return;
    }
    if (blockClearOfCaptions(grid, unselectColumnHeader, unselectRowHeader))
        grid.copyBlock();
}

} // namespace kelvarin::input
