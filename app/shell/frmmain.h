#pragma once
// The main window: the frame of the program with its menus, toolbar, status bar and the hidden
// design tree. It is the shell port of the data side and the windows (caption, status-bar panel,
// recent-file entries, error reports, the current explorer's marks) while it lives. Its load step
// brings the program into its working state with design 1 shown; its unload step is the shut-down.

#include "app/data/shell_interface.h"
#include "app/shell/error_reporter.h"
#include "app/shell/input_check.h"
#include "platform/events/events.h"
#include "platform/explorer/explorer.h"
#include "platform/forms/forms.h"
#include "platform/menus/menus.h"
#include "platform/toolbar/toolbar.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace nappelo {
class cvNappelo;
}
namespace tessikor {
class EditDatabase;
}

namespace kelvarin::shell {

class frmDocument;

// The example projects of the Examples menu, by item; the items after them have no file.
inline constexpr const char* exampleFiles[] = {
    "SingleHeadedBoltInTension.kvN", "FourHeadedStudsInTension.kvN", "LBoltInTensionAndShear.kvN"};

// The hidden design tree: the root "AD" ("Anchor Design") and one node per design, numbered
// from 1 in order of addition; each node with its image key and its highlight.
struct DesignNodeLook {
    std::string imageKey;
    bool bold = false;
    bool highlighted = false; // yellow text on black
};

class frmMain : public platform::MdiForm, public ShellPort {
public:
    frmMain();
    ~frmMain() override;

    // ---- the shell port ----
    void setMainCaption(const std::string& caption) override;
    void setPanelText(int panel, const std::string& text) override;
    std::string recentFileCaption(int index) const override;
    void setRecentFileCaption(int index, const std::string& caption) override;
    void setRecentFileVisible(int index, bool visible) override;
    void reportError(const ErrorReport& report) override;
    void markResultsOutOfDate() override;
    void markPageLeft(const std::string& caption, bool changed) override;
    void setNodeImage(const std::string& caption, int picture) override;
    void checkWhenChildrenChecked(const std::string& caption) override;

    // Ends the program's event loop once the window has unloaded (set by the start-up).
    bool QuitWhenUnloaded = false;

    // The common error reporter, which reportError hands each report to; ErrorReported then tells
    // whoever watches (tests).
    CommonErrorReporter errorReporter;
    platform::Event<const ErrorReport&> ErrorReported;

    // ---- designs ----
    // The key for a new design; raises DesignCount.
    std::string AddNewPierToCollection();
    // Creates the design's windows and tree node and shows its document window.
    void LoadNewDoc(const std::string& key);
    // Asks the prompt and removes the design (Yes).
    void RemoveParameters(std::string& key, const std::string& prompt);

    platform::KeyedTree& designTree() { return *SSTree1; }
    // Adds or removes a node of the design tree, keeping its numbering.
    void addTreeNode(const std::string& parentKey, const std::string& key, const std::string& text);
    void removeTreeNode(const std::string& key);
    // The keys of the tree's nodes in order of addition (node 1 first).
    const std::vector<std::string>& treeNodes() const { return nodeOrder_; }
    DesignNodeLook& nodeLook(const std::string& key) { return looks_[key]; }
    // The node's number, counted from 1 in order of addition; 0 when absent.
    int nodeNumber(const std::string& key) const;

    // ---- commands the shut-down and the designs use ----
    // Shows the current design's document window again (View > Current Design).
    void mnuViewCurrentDesign_Click();

    // ---- the File and Examples menus ----
    void mnuFileNew_Click();
    void mnuFileOpen_Click();
    void mnuFileClose_Click();
    void mnuFileSave_Click();
    void mnuFileSaveAs_Click();
    void mnuFileMRU_Click(int index);
    void mnuExample_Click(int index);

    // The current design's document window (position CurrentDesignIndex), or nullptr.
    std::shared_ptr<frmDocument> currentDocument() const;
    // Whether a window captioned "Anchor Design " and the current design's number is loaded.
    bool isDocumentOpen() const;
    // Shows the current design's document window again with its explorer rebuilt; sized to the
    // main window in the normal state (and moved to the corner when asked), and with every input
    // page marked green when asked.
    void reshowDocument(bool moveToOrigin, bool markInputPages);

    // Where the examples live on a client installation, read once while the reads succeed.
    std::string sExamplesServer, sExamplesServerPath, sExamplesShare;

    // ---- the Run command ----
    // The check, the run and the marks; then the active document shows its node again.
    void cmdRun_Click();
    // Returns false when the input check refused the design (and has said why, once).
    bool RunAnalysis();
    // The current design's input is complete (after the check has written the design's code
    // texts); else the person has been told what is missing.
    bool InputValid();
    // Items 5 to 8: anchors to resist the load cases' shear and tension, a factored combination
    // at all, none with zero factors only.
    void CheckLoadInput(InputItems& items);
    // True when a factored combination has only zero factors, after naming it.
    bool CheckCombinationFactors();

    // ---- menu and toolbar commands ----
    // Runs the command of the clicked toolbar button's key; any other key does nothing.
    void tbrToolbar_ButtonClick(const std::string& Key);
    void mnuViewToolbar_Click();
    void mnuViewStatusBar_Click();
    void mnuViewWebBrowser_Click();
    void mnuWindowArrange_Click(platform::ArrangeMode mode);
    void mnuHelpContents_Click();
    void mnuHelpAbout_Click();
    // Tools: 0 the reinforcement tables, 1 the anchor-database editor, 3 the design options.
    void mnuShowOption_Click(int Index);
    void EditDB_DatabaseUpdated();
    void EditDB_ErrorOccured(const std::string& text);

    // The File commands the toolbar's "New", "Open" and "Save" keys run.
    std::map<std::string, std::function<void()>> toolbarFileCommands;

    // The anchor-database editor, from Tools > Edit Anchor Database until the window unloads.
    std::unique_ptr<tessikor::EditDatabase> EditDB;
    // The help set last opened, and the server folder and share a client reads it from (read
    // once, kept while the window lives).
    std::string HelpFile;
    std::string sHelpServer, sHelpServerPath, sHelpShare;

    // Every menu of the window, as LoadResStrings walks them.
    std::vector<platform::Menu*> menus() const;

    // Controls.
    platform::Toolbar* tbrToolbar = nullptr;
    nappelo::cvNappelo* cmdRun = nullptr;
    platform::StatusBar* sbStatusBar = nullptr;
    platform::KeyedTree* SSTree1 = nullptr;

    // Menus and their items (named as in the window's design).
    std::unique_ptr<platform::Menu> mnuFile, mnuView, mnuProject, mnuReports, mnuOptions,
        mnuExamples, mnuWindow, mnuHelp, mnuRebar, mnuLoadButtons, mnuAllCombButtons,
        mnuUltLoadCombs;
    platform::MenuItem *mnuFileNew = nullptr, *mnuFileOpen = nullptr, *mnuFileClose = nullptr,
                       *mnuFileSave = nullptr, *mnuFileSaveAs = nullptr, *mnuFileExit = nullptr;
    platform::MenuItem *mnuFilePageSetup = nullptr, *mnuFilePrint = nullptr; // hidden
    std::vector<platform::MenuItem*> mnuFileMRU;
    platform::MenuItem *mnuViewToolbar = nullptr, *mnuViewStatusBar = nullptr,
                       *mnuViewCurrentDesign = nullptr, *mnuViewWebBrowser = nullptr;
    platform::MenuItem *mnuAdd = nullptr, *mnuDelete = nullptr;
    platform::MenuItem *mnuWindowNewWindow = nullptr, *mnuWindowCascade = nullptr,
                       *mnuWindowTileHorizontal = nullptr, *mnuWindowTileVertical = nullptr,
                       *mnuWindowArrangeIcons = nullptr;
    platform::MenuItem *mnuHelpContents = nullptr, *mnuHelpSearchForHelpOn = nullptr,
                       *mnuHelpAbout = nullptr;

protected:
    void Form_Load() override;
    void Form_Unload(std::int16_t& Cancel) override;

private:
    void buildMenus();
    void buildToolbar();
    void buildStatusBar();
    void mnuAdd_Click();
    void mnuDelete_Click();
    void ShowAnchorDatabaseEditor();

    std::map<std::string, DesignNodeLook> looks_;
    std::vector<std::string> nodeOrder_;
    platform::Timer clock_;
    std::unique_ptr<ShellPortScope> portScope_;
};

// The main window while it lives, else nullptr.
frmMain* mainWindow();

} // namespace kelvarin::shell
