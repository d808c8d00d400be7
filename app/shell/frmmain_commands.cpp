// The main window's Tools, View, Window and Help commands and its toolbar.

#include "anchordb/connection/databasefiles.h"
#include "anchordb/editor/editdatabase.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/settings_readers.h"
#include "app/data/windows/frmrebartable.h"
#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_layout/stored_product.h"
#include "app/shell/designs.h"
#include "app/shell/frmabout.h"
#include "app/shell/frmbrowser.h"
#include "app/shell/frmmain.h"
#include "app/shell/installation_folder.h"
#include "app/shell/reports_command.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/shell/shell.h"

#include <filesystem>

namespace kelvarin::shell {

namespace {

constexpr const char* helpFolderName = "Help";

} // namespace

// ---- toolbar ----

void frmMain::tbrToolbar_ButtonClick(const std::string& Key) {
    ignoringErrors([&] {
        // The fixed keys are tested first, so an entry in toolbarFileCommands under "Print" or
        // "Help" would never run. The map is searched with find, which adds no entry for an
        // unknown key, and an entry holding an empty function is skipped because calling one would
        // throw.
        if (Key == "Print")
            mnuReport_Click(0);
        else if (Key == "Current Design")
            mnuViewCurrentDesign_Click();
        else if (Key == "Help")
            mnuHelpContents_Click();
        else if (Key == "Web")
            mnuViewWebBrowser_Click();
        else if (auto command = toolbarFileCommands.find(Key);
                 command != toolbarFileCommands.end() && command->second)
            command->second();
    });
}

// ---- View ----

// The menu item's check mark has flipped as the person chose it; the bar follows the mark.
void frmMain::mnuViewToolbar_Click() {
    // The handler only reads the mark and never flips it, so calling it again without a change of
    // mark leaves the bar as it is.
    ignoringErrors([&] { tbrToolbar->setVisible(mnuViewToolbar->Checked()); });
}

void frmMain::mnuViewStatusBar_Click() {
    ignoringErrors([&] { sbStatusBar->setVisible(mnuViewStatusBar->Checked()); });
}

void frmMain::mnuViewWebBrowser_Click() {
    ignoringErrors([&] { showWebBrowser(makerWebPage()); });
}

// ---- Window ----

void frmMain::mnuWindowArrange_Click(platform::ArrangeMode mode) {
    ignoringErrors([&] { Arrange(mode); });
}

// ---- Help ----

void frmMain::mnuHelpContents_Click() {
    reportingErrors("mnuHelpContents_Click", "frmMain", [&] {
        // A client reads the help from the server's shared folder.
        const std::optional<std::string> folder =
            installationFolder(helpFolderName, {sHelpServer, sHelpServerPath, sHelpShare},
                               "Unable to display Help Contents");
        // The return leaves only the lambda, and HelpFile keeps the folder of the previous call.
        if (!folder)
            return;
        // The help set is a folder of pages opened at its contents page.
        HelpFile = *folder;
        // HelpFile is set before the attempt, so it names the folder tried even when opening
        // fails. An empty folder is worded as "the program's folder", which keeps the sentence
        // readable.
        if (!platform::openHelp(HelpFile, this))
            platform::msgBox("Unable to display Help Contents because no help was found at " +
                             (HelpFile.empty() ? std::string("the program's folder") : HelpFile) +
                             ".");
    });
}

void frmMain::mnuHelpAbout_Click() {
    ignoringErrors([] { showAboutBox(); });
}

// ---- Tools ----

void frmMain::mnuShowOption_Click(int Index) {
    ignoringErrors([&] {
        // Index 2 has no case and falls to the default, as does any other number, so such an item
        // does nothing.
        switch (Index) {
        case 0:
            showRebarTables(projectData());
            break;
        case 1:
            ShowAnchorDatabaseEditor();
            break;
        case 3:
            design::showDesignOptions(projectData());
            break;
        default:
            break;
        }
    });
}

// Builds a fresh editor on each call, attaches its handlers, settles the folder and file name in
// the program state, and only then opens the table. The handlers capture this, which holds because
// the window owns the editor through EditDB.
void frmMain::ShowAnchorDatabaseEditor() {
    auto& state = programState();
    // Destroys the previous editor before the next is constructed; assignment alone would let both
    // exist for a moment. EditDB is therefore null while the constructor runs.
    EditDB.reset();
    // The handler is given at creation: it hears the creation's own failures too.
    EditDB = std::make_unique<tessikor::EditDatabase>(
        [this](const std::string& text) { EditDB_ErrorOccured(text); });
    // Connected before the file is set and the table shown, so an update raised by either step is
    // heard.
    EditDB->DatabaseUpdated.connect([this] { EditDB_DatabaseUpdated(); });
    // A value no design can use is refused at OK and Apply, as choosing its row is.
    EditDB->CheckRow = [](const tessikor::RowToSave& row) -> std::optional<std::string> {
        // The returned text is the refusal, and nullopt lets the row through. The changed fields
        // go into the test together with the whole product.
        const ProductRow product = productRowOf(row.row);
        if (const auto unusable = unusableEditedValue(product, row.changedFields))
            return editedValueMessage(row.file, row.table, product, *unusable);
        return std::nullopt;
    };
    // A folder already in the program state wins; the stored setting is read only when it is
    // empty, with the default database folder as fallback. Folder and name are guarded separately,
    // so a failure with one still lets the other be read.
    ignoringErrors([&] {
        if (state.AnchorDatabaseFolder.empty())
            state.AnchorDatabaseFolder = platform::GetSetting(
                platform::applicationTitle, anchorOptionsSection, anchorDataBasePathKey,
                withTrailingSeparator(durnixa::defaultDatabaseFolder().string()));
    });
    ignoringErrors([&] {
        if (state.AnchorDatabaseFileName.empty())
            state.AnchorDatabaseFileName =
                platform::GetSetting(platform::applicationTitle, anchorOptionsSection,
                                     anchorDataBaseNameKey, durnixa::DefaultDatabaseFileName);
    });
    // The path is formed by plain joining, so the folder must end in a separator: "Data" and
    // "a.db" would otherwise give "Dataa.db". The completed form is kept in the program state.
    state.AnchorDatabaseFolder = withTrailingSeparator(state.AnchorDatabaseFolder);
    ignoringErrors([&] {
        EditDB->setDataFileName(state.AnchorDatabaseFolder + state.AnchorDatabaseFileName);
    });
    // Guarded apart from the step before, so the table is still asked for when setting the file
    // name fails.
    ignoringErrors([&] { EditDB->ShowEditTable(); });
}

// An open anchor layout page lists the edited database at once.
void frmMain::EditDB_DatabaseUpdated() {
    ignoringErrors([] {
        // Only the current design's page is looked up. The cast gives null when no such page is
        // loaded or it is of another type, and nothing is refreshed then.
        auto page = loadedPageOf(PageKind::AnchorInput, programState().CurrentDesignKey);
        if (auto* layout = dynamic_cast<input::frmAnchorInput*>(page.get()))
            layout->fraAnchorDatabase->UpdateDataControls();
    });
}

// Can run while the editor is still being constructed, when EditDB is null, so it must work from
// the text alone.
void frmMain::EditDB_ErrorOccured(const std::string& text) {
    ignoringErrors([&] { platform::msgBox(text, platform::MsgButtons::OK); });
}

} // namespace kelvarin::shell
