#pragma once
// The document window of a design: a child window of the main window captioned "Anchor Design "
// and the design number, holding the explorer: a tree of the design's pages beside a pane that
// shows the selected node's page window. It decides for each selection which page goes into the
// pane, unloads (so writes back) the page the selection leaves, refuses result pages while the
// input is incomplete, and stores its place when it unloads. LoadNewDoc gives it its number and
// key before it loads; LoadAppropriateAnchorDesign builds its tree.

#include "app/data/windows/page_window.h"
#include "app/shell/input_check.h"
#include "platform/explorer/explorer.h"
#include "platform/forms/forms.h"
#include "platform/widgets/widgets.h"

#include <cstdint>
#include <memory>
#include <string>

namespace kelvarin::shell {

// What the Run command asks of the active document window: show fresh results.
class IFormUpdate {
public:
    virtual ~IFormUpdate() = default;
    virtual void Update() = 0;
};

class frmDocument : public platform::Form, public IFormUpdate {
public:
    frmDocument();

    std::int16_t iFormID = 0; // the design number
    std::string sKey;         // the design key

    platform::Explorer* PVExplorer1 = nullptr;
    // The tree's pictures, keyed "Light Blue", "Aqua", "Green", "Blue", "Orange", "Red", "lt".
    platform::ImageList imglst;

    // The selected node's pane shown again (after a run), when the input is complete.
    void Update() override { IFormUpdate_Update(); }

    // The result pages' input check: true when complete; else the list (or the embedment
    // message) has been shown.
    bool InputValid();

    // The page of the selected node unloads, as leaving the node does (an input page writes its
    // controls back); the node stays selected and shows the page anew when displayed again.
    // False when the page refuses (it has said why).
    bool UnloadShownPage();
    // After UnloadShownPage: the selected node's input page is shown again from what it wrote,
    // so that it stays in sight while incomplete input is told about; a result page, which needs
    // complete input, is not. The page shown again, or nullptr.
    std::shared_ptr<PageWindow> ShowInputPageAgain();

    // The handlers the explorer raises.
    void PVExplorer1_BeforeNodeSelectionChange(platform::ExplorerNode* previous,
                                               platform::ExplorerNode* next, bool& cancel);
    void PVExplorer1_BeforeDisplayResultsPane(platform::ExplorerNode* node);

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_GotFocus() override;
    void Form_Unload(std::int16_t& Cancel) override;

private:
    void IFormUpdate_Update();
};

// The explorer's tree of a design, in order of addition (positions from 0).
inline constexpr int explorerNodeCount = 19;

// Prepares the document's explorer and builds its tree anew; the root is selected after.
void LoadAppropriateAnchorDesign(frmDocument& document);
// Gives a node the group style.
void StyleGroupNode(platform::ExplorerNode& node);

// Size a document window in the normal window state to the main window: its width to the main
// window's less the design tree's (when shown) or 250 twips, its height to the main window's less
// the toolbar, the status bar and 775 twips. Errors are ignored.
void FitDocumentWidth(frmDocument& document);
void FitDocumentHeight(frmDocument& document);

} // namespace kelvarin::shell
