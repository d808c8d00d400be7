#pragma once
// What the load-case and combination pages share around their grids: marking an edit, and the
// block checks and copy of their pop-up commands.

#include <string>

namespace platform {
class Grid;
}

namespace kelvarin::input {

// The design was changed: the results are marked out of date (markInputChanged) and the project
// as unsaved; a failure of the marking is ignored.
void markDesignEdited();

// True when the selected block reaches no caption; otherwise shows the message for the first it
// reaches, the columns tested first (a block of whole rows reaches the caption column).
bool blockClearOfCaptions(const platform::Grid& grid, const std::string& columnMessage,
                          const std::string& rowMessage);

// The messages of cut and copy for a block that reaches a caption.
inline constexpr const char* unselectColumnHeader =
    "Please unselect the column header from the selection";
inline constexpr const char* unselectRowHeader =
    "Please unselect the row header from the selection";

// Copies the selected block to the clipboard as the pop-ups' Copy does: a lone cell asks for a
// block, a block reaching a caption is refused with its message.
void copySelectedBlock(platform::Grid& grid);

} // namespace kelvarin::input
