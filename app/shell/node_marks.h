#pragma once
// The marks of the current design's explorer: a picture beside a node and its check flag, set by
// the input pages after an edit, by the Run command after a run and by the file commands after an
// open; finding a node by its caption; and two small window helpers of the same module.
//
// Pictures index the document's image list: 0 none, 2 results current, 3 page changed (every input
// page after an open), 5 results out of date. The current explorer is the one of the document at
// position CurrentDesignIndex; with none, every procedure does nothing (GetNodeIndex gives 0).

#include <cstdint>
#include <string>

namespace platform {
class ExplorerNode;
class Explorer;
class Form;
class Grid;
} // namespace platform

namespace kelvarin::shell {

inline constexpr int pictureNone = 0;
inline constexpr int pictureResultsCurrent = 2;
inline constexpr int picturePageChanged = 3;
inline constexpr int pictureResultsOutOfDate = 5;

// The explorer of the current design's document window, or nullptr.
platform::Explorer* currentExplorer();

// The seven result and sketch nodes ("Results" and the pages that show results) get the picture.
// Errors are ignored.
void SetResultNodesImage(std::int32_t image);
// The same seven nodes get the check flag; a failing step is reported and the next runs.
void ChangeNodeCheckedValue(bool checked);
// What the project, member, anchor layout and anchor parameter pages call when they are left:
// results out of date, the result nodes' check flags := changed, the page's own node picture 3
// when changed, else none. Errors are ignored.
void SetPageNodeStatus(const std::string& caption, bool changed);
// Every node below the node, at any depth, gets the picture; the node itself keeps its own.
void SetChildNodeImageAndStatus(platform::ExplorerNode& node, std::int32_t image);
// Index (from 0) of the first node whose caption equals the text exactly; 0 when none does, which
// is also the root's index.
std::int16_t GetNodeIndex(const std::string& caption);

// The grid pages' marking after an edit: the result and sketch nodes out of date and unchecked.
void MarkResultsOutOfDate();
// The node with the caption gets the picture (GetNodeIndex's node). Errors are ignored.
void SetNodeImage(const std::string& caption, std::int32_t image);
// The node with the caption loses its check flag, and regains it with picture 3 when every child
// under it is checked. Errors are ignored.
void CheckWhenChildrenChecked(const std::string& caption);

// Cuts the grid's selected block to the clipboard, after refusing a block that reaches into the
// column or row captions. Errors are ignored.
void CheckGridSelection(platform::Grid& grid);
// Moves the window to the top left corner. Errors are ignored.
void PlaceFormAtOrigin(platform::Form& form);

} // namespace kelvarin::shell
