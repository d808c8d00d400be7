// The explorer's node marks, and the grid block check.

#include "app/shell/node_marks.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "platform/explorer/explorer.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"
#include "platform/prompts/prompts.h"

#include <array>
#include <vector>

namespace kelvarin::shell {

namespace {

constexpr const char* moduleName = "modGeneral";

// The nodes that show results or the sketch; matched by exact text. "Tensile Capacity", "Shear
// Capacity" and "Sketch" are not among them.
constexpr std::array<const char*, 7> resultNodeCaptions = {
    "Results",           "Anchor Tension Capacity", "Anchor Shear Capacity",
    "Failure Mode",      "Interaction Ratios",      "Recommendations",
    "Plan & Elev Sketch"};

// The whole caption must match, case included, so a reworded node drops out of the result marks
// unless the list above follows.
bool isResultNode(const std::string& caption) {
    for (const char* result : resultNodeCaptions)
        if (caption == result)
            return true;
    return false;
}

// Walks the explorer's flat node list and compares parents by address, which gives the direct
// children only, in the explorer's order.
std::vector<platform::ExplorerNode*> childrenOf(platform::Explorer& explorer,
                                                const platform::ExplorerNode& parent) {
    std::vector<platform::ExplorerNode*> children;
    for (int i = 0; i < explorer.nodeCount(); ++i)
        if (explorer.node(i).Parent() == &parent)
            children.push_back(&explorer.node(i));
    return children;
}

// The node GetNodeIndex finds, or nullptr without an explorer.
platform::ExplorerNode* nodeByCaption(const std::string& caption) {
    platform::Explorer* explorer = currentExplorer();
    // GetNodeIndex answers 0 when nothing matches, so the explorer must hold at least one node
    // before that index is used. A caption that is not found thus leads to the first node.
    if (!explorer || explorer->nodeCount() == 0)
        return nullptr;
    return &explorer->node(GetNodeIndex(caption));
}

} // namespace

// The explorer of the current design's document, or nullptr when there is none. Failures end as
// nullptr too, so callers have a single case to test.
platform::Explorer* currentExplorer() {
    try {
        DocumentCollection& documents = DocumentForms();
        const long position = programState().CurrentDesignIndex;
        // Designs are counted from 1: with three documents, positions 1 to 3 are valid, and 0
        // means no current design here.
        if (position < 1 || position > documents.Count())
            return nullptr;
        auto document = documents.Item(position);
        return document ? document->PVExplorer1 : nullptr;
    } catch (...) {
        return nullptr;
    }
}

// One try surrounds the whole loop, so a node that fails ends the marking quietly and the nodes
// after it keep their image. ChangeNodeCheckedValue differs: it traps and records each node's
// failure and goes on to the next.
void SetResultNodesImage(std::int32_t image) {
    try {
        platform::Explorer* explorer = currentExplorer();
        if (!explorer)
            return;
        for (int i = 0; i < explorer->nodeCount(); ++i)
            if (isResultNode(explorer->node(i).Caption()))
                explorer->node(i).setImage(image);
    } catch (...) {
    }
}

void ChangeNodeCheckedValue(bool checked) {
    platform::Explorer* explorer = currentExplorer();
    if (!explorer)
        return;
    for (int i = 0; i < explorer->nodeCount(); ++i) {
        try {
            if (isResultNode(explorer->node(i).Caption()))
                explorer->node(i).setChecked(checked);
        } catch (...) {
            RecordError("Kelvarin", "ChangeNodeCheckedValue", moduleName);
        }
    }
}

void SetPageNodeStatus(const std::string& caption, bool changed) {
    try {
        SetResultNodesImage(pictureResultsOutOfDate);
        ChangeNodeCheckedValue(changed);
        // Done after the result nodes, so that if the caption is itself one of them, the page's
        // image is the one that stays.
        if (platform::ExplorerNode* node = nodeByCaption(caption))
            node->setImage(changed ? picturePageChanged : pictureNone);
    } catch (...) {
    }
}

// Marks everything below the node, depth first, but not the node itself. A branch ends at a node
// without children.
void SetChildNodeImageAndStatus(platform::ExplorerNode& node, std::int32_t image) {
    platform::Explorer* explorer = currentExplorer();
    if (!explorer)
        return;
    std::vector<platform::ExplorerNode*> children;
    try {
        // If the children cannot be gathered, the list stays empty and nothing below this node is
        // marked.
        children = childrenOf(*explorer, node);
    } catch (...) {
        RecordError("Kelvarin", "SetChildNodeImageAndStatus", moduleName);
    }
    for (platform::ExplorerNode* child : children) {
        try {
            child->setImage(image);
        } catch (...) {
            RecordError("Kelvarin", "SetChildNodeImageAndStatus", moduleName);
        }
        // Outside the try, so the nodes below a child are still marked when the child itself could
        // not be.
        SetChildNodeImageAndStatus(*child, image);
    }
}

// Gives the first node with this caption, counted from 0. The answer 0 also stands for no match
// and for no explorer, so it does not prove that the caption was found.
std::int16_t GetNodeIndex(const std::string& caption) {
    platform::Explorer* explorer = currentExplorer();
    if (!explorer)
        return 0;
    for (int i = 0; i < explorer->nodeCount(); ++i) {
        try {
            if (explorer->node(i).Caption() == caption)
                return static_cast<std::int16_t>(i);
        } catch (...) {
            // A node whose text cannot be read is taken as the match.
            RecordError("Kelvarin", "GetNodeIndex", moduleName);
            return static_cast<std::int16_t>(i);
        }
    }
    return 0;
}

// Both trap their own failures; "Results" is one of the result nodes.
void MarkResultsOutOfDate() {
    // The image goes first and the check marks second; a failure in the first step does not keep
    // the second from running.
    SetResultNodesImage(pictureResultsOutOfDate);
    ChangeNodeCheckedValue(false);
}

void SetNodeImage(const std::string& caption, std::int32_t image) {
    try {
        if (platform::ExplorerNode* node = nodeByCaption(caption))
            node->setImage(image);
    } catch (...) {
    }
}

// Checks a node when all its direct children are checked; deeper nodes do not count. A node
// without children gets checked as well, since nothing speaks against it.
void CheckWhenChildrenChecked(const std::string& caption) {
    try {
        platform::ExplorerNode* node = nodeByCaption(caption);
        if (!node)
            return;
        // Cleared first, so that an unchecked child or a failure further on leaves the node
        // unchecked. Its image is changed only when it ends up checked.
        node->setChecked(false);
        bool allChecked = true;
        for (platform::ExplorerNode* child : childrenOf(*currentExplorer(), *node))
            if (!child->Checked()) {
                allChecked = false;
                break;
            }
        if (allChecked) {
            node->setChecked(true);
            node->setImage(picturePageChanged);
        }
    } catch (...) {
    }
}

void CheckGridSelection(platform::Grid& grid) {
    try {
        if (!grid.isBlockSelected())
            return;
        // Column 0 holds the row captions and row 0 the column captions; -1 is a whole line,
        // which takes the captions in too.
        const platform::Block block = grid.SelectedBlock();
        // Testing for 0 or less catches both the caption column and the -1 of a whole line.
        // Columns 2 to 4 with rows 1 to 3 pass both tests; the same columns with row1 at -1 are
        // refused by the second.
        if (block.col1 <= 0 || block.col2 <= 0) {
            platform::msgBox("Please unselect the column header from the selection");
            return;
        }
        if (block.row1 <= 0 || block.row2 <= 0) {
            platform::msgBox("Please unselect the row header from the selection");
            return;
        }
        // Reached only when all four bounds are 1 or more, so the captions are not part of what is
        // cut.
        grid.selectBlock(block);
        grid.cutBlock();
    } catch (...) {
    }
}

// A failed move is ignored, as the position is no reason to stop the caller.
void PlaceFormAtOrigin(platform::Form& form) {
    try {
        form.Move(0, 0);
    } catch (...) {
    }
}

} // namespace kelvarin::shell
