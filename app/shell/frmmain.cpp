// The main window: its controls, its load step and its unload step.

#include "app/shell/frmmain.h"

#include "anchordb/editor/editdatabase.h"
#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_reset.h"
#include "app/data/recent_files.h"
#include "app/data/settings_readers.h"
#include "app/design/design_run.h"
#include "app/shell/designs.h"
#include "app/shell/exit_application.h"
#include "app/shell/file_commands.h"
#include "app/shell/frmdocument.h"
#include "app/shell/installation_folder.h"
#include "app/shell/node_marks.h"
#include "app/shell/reports_command.h"
#include "app/shell/string_table.h"
#include "app/shell/window_utilities.h"
#include "controls/nappelo/cvnappelo.h"
#include "platform/colours/colours.h"
#include "platform/dialogs/dialogs.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/properties/properties.h"
#include "platform/settings/settings.h"
#include "platform/units/twips.h"
#include "platform/widgets/widgets.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QTime>

#include <filesystem>

namespace kelvarin::shell {

namespace {

frmMain* theMainWindow = nullptr;

// Designed size, in twips, and colours.
constexpr int designedWidth = 15750;
constexpr int designedHeight = 7230;
constexpr platform::OleColour designedBackColour = 0xC0C0C0;
constexpr int toolbarHeight = 840;
constexpr int statusBarHeight = 405;
constexpr int designTreeWidth = 2250;
// What the window's frame and the document's borders take from the main window's height.
constexpr int documentHeightAllowance = 775;

constexpr const char* settingsSection = "Settings";

// Runs one statement of a step; a failure is reported for the procedure and the next runs.
template <class Statement> void guarded(const char* procedure, Statement&& statement) {
    reportingErrors(procedure, "frmMain", std::forward<Statement>(statement));
}

// The bar tables of the settings, as the program starts with them: a project opened before
// brought its own, which a new project must not keep.
void loadBarTablesFromSettings() {
    std::int16_t englishBars = 0;
    std::int16_t metricBars = 0;
    SetRebarSizes(englishBars, metricBars);
    AddRebarsToCollection(englishBars, metricBars);
}

} // namespace

frmMain* mainWindow() {
    return theMainWindow;
}

frmMain::frmMain() {
    theMainWindow = this;
    // A settings save of a window (a document's place as it closes) never waits long for another
    // program that holds the settings.
    platform::saveSettingsBrieflyOnThisThread();
    setCaption("Anchor Design");
    resize(platform::twipsToPixels(designedWidth), platform::twipsToPixels(designedHeight));
    mdiArea()->setBackground(QBrush(platform::toQColor(designedBackColour)));
    buildMenus();
    buildToolbar();
    SSTree1 = new platform::KeyedTree(this);
    SSTree1->setFixedWidth(platform::twipsToPixels(designTreeWidth));
    SSTree1->hide();
    buildStatusBar();
    portScope_ = std::make_unique<ShellPortScope>(this);
    // The toolbar's file buttons run the File commands.
    toolbarFileCommands = {{"New", [this] { mnuFileNew_Click(); }},
                           {"Open", [this] { mnuFileOpen_Click(); }},
                           {"Save", [this] { mnuFileSave_Click(); }}};
}

frmMain::~frmMain() {
    portScope_.reset();
    if (theMainWindow == this)
        theMainWindow = nullptr;
}

void frmMain::buildMenus() {
    QMenuBar* bar = menuBar();
    auto hiddenItem = [](platform::Menu& menu, const std::string& caption) {
        platform::MenuItem& item = menu.addItem(caption);
        item.setVisible(false);
        return &item;
    };
    auto arraySeparator = [](platform::Menu& menu, int index) {
        menu.arrayItem(index).action()->setSeparator(true);
    };

    mnuFile = std::make_unique<platform::Menu>("1000", bar);
    mnuFileNew = &mnuFile->addItem("1001");
    mnuFileNew->setShortcut("Ctrl+N");
    mnuFileNew->Click.connect([this] { mnuFileNew_Click(); });
    mnuFileOpen = &mnuFile->addItem("1002");
    mnuFileOpen->setShortcut("Ctrl+O");
    mnuFileOpen->Click.connect([this] { mnuFileOpen_Click(); });
    mnuFileClose = &mnuFile->addItem("1003");
    mnuFileClose->Click.connect([this] { mnuFileClose_Click(); });
    mnuFile->addSeparator();
    mnuFileSave = &mnuFile->addItem("1004");
    mnuFileSave->Click.connect([this] { mnuFileSave_Click(); });
    mnuFileSaveAs = &mnuFile->addItem("1005");
    mnuFileSaveAs->Click.connect([this] { mnuFileSaveAs_Click(); });
    hiddenItem(*mnuFile, "1006"); // Save All
    mnuFile->addSeparator();
    hiddenItem(*mnuFile, "1007"); // Properties
    mnuFilePageSetup = hiddenItem(*mnuFile, "1008");
    mnuFilePageSetup->Click.connect([] {
        // The choice is not used; a cancel is ignored.
        ignoringErrors([] { platform::showPrinterSetup("Page Setup"); });
    });
    hiddenItem(*mnuFile, "1009"); // Print Preview
    mnuFilePrint = hiddenItem(*mnuFile, "1010");
    mnuFilePrint->Click.connect([] { mnuReport_Click(0); }); // the spreadsheet report
    hiddenItem(*mnuFile, "1011");                            // Send
    mnuFile->addArray(std::vector<std::string>(recentFileMenuEntries)).connect([this](int index) {
        mnuFileMRU_Click(index);
    });
    for (int i = 0; i < recentFileMenuEntries; ++i) {
        mnuFileMRU.push_back(&mnuFile->arrayItem(i));
        mnuFileMRU.back()->setVisible(false);
    }
    mnuFile->addSeparator();
    mnuFileExit = &mnuFile->addItem("1012");
    mnuFileExit->Click.connect([this] { Unload(platform::UnloadMode::Code); });

    mnuView = std::make_unique<platform::Menu>("1013", bar);
    mnuViewToolbar = &mnuView->addItem("1014");
    mnuViewToolbar->setChecked(true);
    mnuViewToolbar->Click.connect([this] { mnuViewToolbar_Click(); });
    mnuViewStatusBar = &mnuView->addItem("1015");
    mnuViewStatusBar->setChecked(true);
    mnuViewStatusBar->Click.connect([this] { mnuViewStatusBar_Click(); });
    hiddenItem(*mnuView, "1111"); // Outlook Bar
    mnuView->addSeparator();
    hiddenItem(*mnuView, "1016"); // Refresh
    hiddenItem(*mnuView, "1017"); // Options
    mnuViewCurrentDesign = &mnuView->addItem("1093");
    mnuViewCurrentDesign->Click.connect([this] { mnuViewCurrentDesign_Click(); });
    hiddenItem(*mnuView, "1067"); // All Designs
    mnuView->addSeparator();
    mnuViewWebBrowser = &mnuView->addItem("1018");
    mnuViewWebBrowser->Click.connect([this] { mnuViewWebBrowser_Click(); });

    // The commands for several designs: never shown.
    mnuProject = std::make_unique<platform::Menu>("1064", bar);
    mnuAdd = &mnuProject->addItem("1065");
    mnuAdd->Click.connect([this] { mnuAdd_Click(); });
    mnuProject->addSeparator();
    mnuDelete = &mnuProject->addItem("1066");
    mnuDelete->Click.connect([this] { mnuDelete_Click(); });
    mnuProject->setVisible(false);

    mnuReports = std::make_unique<platform::Menu>("1094", bar);
    mnuReports->addArray({"1112", "1113", "-", "1114", "1119"}).connect([](int index) {
        mnuReport_Click(index);
    });
    arraySeparator(*mnuReports, 2);

    mnuOptions = std::make_unique<platform::Menu>("1108", bar);
    mnuOptions->addArray({"1115", "1116", "-", "1117"}).connect([this](int index) {
        mnuShowOption_Click(index);
    });
    arraySeparator(*mnuOptions, 2);

    mnuExamples = std::make_unique<platform::Menu>("1099", bar);
    mnuExamples->addArray({"1100", "1101", "1102", "1103", "1104", "1105", "1106", "1107"})
        .connect([this](int index) { mnuExample_Click(index); });
    for (int i = 3; i <= 7; ++i)
        mnuExamples->arrayItem(i).setVisible(false);

    mnuWindow = std::make_unique<platform::Menu>("1019", bar);
    mnuWindowNewWindow = &mnuWindow->addItem("1020"); // does nothing
    mnuWindow->addSeparator();
    mnuWindowCascade = &mnuWindow->addItem("1021");
    mnuWindowTileHorizontal = &mnuWindow->addItem("1022");
    mnuWindowTileVertical = &mnuWindow->addItem("1023");
    mnuWindowArrangeIcons = &mnuWindow->addItem("1024");
    using platform::ArrangeMode;
    for (auto [item, mode] : {std::pair{mnuWindowCascade, ArrangeMode::Cascade},
                              std::pair{mnuWindowTileHorizontal, ArrangeMode::TileHorizontal},
                              std::pair{mnuWindowTileVertical, ArrangeMode::TileVertical},
                              std::pair{mnuWindowArrangeIcons, ArrangeMode::ArrangeIcons}})
        item->Click.connect([this, mode] { mnuWindowArrange_Click(mode); });
    mnuWindow->addSeparator();
    hiddenItem(*mnuWindow, "1069"); // Close All Windows
    attachWindowList(mnuWindow->menu());

    mnuHelp = std::make_unique<platform::Menu>("1025", bar);
    mnuHelpContents = &mnuHelp->addItem("1026");
    mnuHelpContents->Click.connect([this] { mnuHelpContents_Click(); });
    mnuHelpSearchForHelpOn = &mnuHelp->addItem("1027");
    mnuHelpSearchForHelpOn->Click.connect([this] { mnuHelpContents_Click(); });
    mnuHelp->addSeparator();
    mnuHelpAbout = &mnuHelp->addItem("1028");
    mnuHelpAbout->Click.connect([this] { mnuHelpAbout_Click(); });

    // The grid pages' pop-up menus, kept off the menu bar's view.
    mnuRebar = std::make_unique<platform::Menu>("1073", bar);
    mnuRebar->addItem("1070");
    mnuRebar->addItem("1071");
    mnuRebar->addItem("1072");
    mnuLoadButtons = std::make_unique<platform::Menu>("1074", bar);
    mnuLoadButtons->addArray({"1075", "1076", "1077"});
    mnuLoadButtons->addSeparator();
    mnuLoadButtons->addItem("1078");
    mnuLoadButtons->addItem("1079");
    mnuLoadButtons->addItem("1080");
    mnuAllCombButtons = std::make_unique<platform::Menu>("1081", bar);
    mnuAllCombButtons->addArray({"1082", "1083"});
    mnuAllCombButtons->addSeparator();
    mnuAllCombButtons->addItem("1084");
    mnuAllCombButtons->addItem("1085");
    mnuAllCombButtons->addItem("1086");
    mnuUltLoadCombs = std::make_unique<platform::Menu>("1087", bar);
    mnuUltLoadCombs->addArray({"1088", "1089"});
    mnuUltLoadCombs->addSeparator();
    mnuUltLoadCombs->addItem("1090");
    mnuUltLoadCombs->addItem("1091");
    mnuUltLoadCombs->addItem("1092");
    for (auto* popup :
         {mnuRebar.get(), mnuLoadButtons.get(), mnuAllCombButtons.get(), mnuUltLoadCombs.get()})
        popup->setVisible(false);
}

void frmMain::buildToolbar() {
    tbrToolbar = new platform::Toolbar(this);
    tbrToolbar->setFixedHeight(platform::twipsToPixels(toolbarHeight));
    tbrToolbar->addButton("New", "New", "File New");
    tbrToolbar->addButton("Open", "Open", "Open an existing project");
    tbrToolbar->addButton("Save", "Save", "Save current project");
    tbrToolbar->addSeparatorButton();
    tbrToolbar->addButton("Print", "Print", "Print");
    tbrToolbar->addSeparatorButton();
    tbrToolbar->addButton("Curr Des", "Current Design", "Show Current Design");
    tbrToolbar->addSeparatorButton();
    tbrToolbar->addButton("Help", "Help", "Help");
    tbrToolbar->addButton("Web", "Web", "Open web browser");
    tbrToolbar->addSeparatorButton();
    // The Run button, from the window's stored form data, after the last button.
    cmdRun = new nappelo::cvNappelo(tbrToolbar);
    cmdRun->setObjectName("cmdRun");
    platform::PropertyBag form;
    form.WriteProperty("Caption", "&Run");
    cmdRun->ReadProperties(form);
    cmdRun->Click.connect([this] { cmdRun_Click(); });
    tbrToolbar->addControl(cmdRun);
    tbrToolbar->ButtonClick.connect(
        [this](const std::string& key) { tbrToolbar_ButtonClick(key); });
    addTopBand(tbrToolbar);
}

void frmMain::buildStatusBar() {
    sbStatusBar = new platform::StatusBar(this);
    sbStatusBar->setFixedHeight(platform::twipsToPixels(statusBarHeight));
    sbStatusBar->addPanel("Status");
    sbStatusBar->addPanel(QTime::currentTime().toString("h:mm AP").toStdString(), 1200);
    clock_.setInterval(1000);
    clock_.Tick.connect([this] {
        sbStatusBar->setPanelText(2, QTime::currentTime().toString("h:mm AP").toStdString());
    });
    clock_.setEnabled(true);
    setStatusBar(sbStatusBar);
}

std::vector<platform::Menu*> frmMain::menus() const {
    return {mnuFile.get(),    mnuView.get(),        mnuProject.get(),        mnuReports.get(),
            mnuOptions.get(), mnuExamples.get(),    mnuWindow.get(),         mnuHelp.get(),
            mnuRebar.get(),   mnuLoadButtons.get(), mnuAllCombButtons.get(), mnuUltLoadCombs.get()};
}

// ---- the shell port ----

void frmMain::setMainCaption(const std::string& caption) {
    setCaption(caption);
}

void frmMain::setPanelText(int panel, const std::string& text) {
    sbStatusBar->setPanelText(panel, text);
}

std::string frmMain::recentFileCaption(int index) const {
    return mnuFileMRU.at(static_cast<std::size_t>(index))->Caption();
}

void frmMain::setRecentFileCaption(int index, const std::string& caption) {
    mnuFileMRU.at(static_cast<std::size_t>(index))->setCaption(caption);
}

void frmMain::setRecentFileVisible(int index, bool visible) {
    mnuFileMRU.at(static_cast<std::size_t>(index))->setVisible(visible);
}

void frmMain::markResultsOutOfDate() {
    MarkResultsOutOfDate();
}

void frmMain::markPageLeft(const std::string& caption, bool changed) {
    SetPageNodeStatus(caption, changed);
}

void frmMain::setNodeImage(const std::string& caption, int picture) {
    SetNodeImage(caption, picture);
}

void frmMain::checkWhenChildrenChecked(const std::string& caption) {
    CheckWhenChildrenChecked(caption);
}

void frmMain::reportError(const ErrorReport& report) {
    errorReporter.reportError(report);
    ErrorReported.raise(report);
}

// ---- the design tree ----

void frmMain::addTreeNode(const std::string& parentKey, const std::string& key,
                          const std::string& text) {
    SSTree1->add(parentKey, key, text);
    nodeOrder_.push_back(key);
}

void frmMain::removeTreeNode(const std::string& key) {
    SSTree1->remove(key);
    std::erase(nodeOrder_, key);
    looks_.erase(key);
}

int frmMain::nodeNumber(const std::string& key) const {
    for (std::size_t i = 0; i < nodeOrder_.size(); ++i)
        if (nodeOrder_[i] == key)
            return static_cast<int>(i) + 1;
    return 0;
}

// ---- designs ----

std::string frmMain::AddNewPierToCollection() {
    try {
        programState().DesignCount += 1;
        return designKey(firstFreeDesignNumber(nodeOrder_));
    } catch (...) {
        platform::msgBox("There was an error adding new shaft design to the collection.");
        RecordError("Kelvarin", "AddNewPierToCollection", "frmMain");
        return {};
    }
}

void frmMain::LoadNewDoc(const std::string& key) {
    const char* procedure = "LoadNewDoc";
    guarded(procedure, [&] { SetFormsCollection(key); });
    std::int16_t number = 0;
    guarded(procedure, [&] { number = GetNumberFromKey(key, "D"); });
    guarded(procedure, [&] {
        addTreeNode("AD", key, "Anchor Design " + std::to_string(number));
        nodeLook(key).imageKey = "LightOff";
    });
    guarded(procedure, [&] {
        auto& made = NewDocumentForm();
        if (!made)
            platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet, procedure);
        made->iFormID = number;
        made->sKey = key;
    });
    guarded(procedure, [&] { DocumentForms().Item(key)->Show(); });
    guarded(procedure, [&] { LoadAppropriateAnchorDesign(*DocumentForms().Item(key)); });
}

void frmMain::RemoveParameters(std::string& key, const std::string& prompt) {
    try {
        if (platform::msgBox(prompt, platform::MsgButtons::YesNo, platform::MsgIcon::Question) ==
            platform::MsgResult::No)
            return;
        RemoveFormsFromCollection(key);
        if (std::string selected = SSTree1->selectedKey(); !selected.empty())
            removeTreeNode(selected);
        SSTree1->select({});
        programState().DesignCount -= 1;
        GetAnchorID();
        key = programState().CurrentDesignKey;
        if (SSTree1->contains(key))
            SSTree1->select(key);
    } catch (...) {
        platform::msgBox("There was error removing parameters.");
        RecordError("Kelvarin", "RemoveParameters", "frmMain");
    }
}

void frmMain::mnuAdd_Click() {
    try {
        std::string key = AddNewPierToCollection();
        LoadNewDoc(key);
        ResizeDesignRecords();
    } catch (...) {
        // The hidden Add command goes on quietly.
    }
}

void frmMain::mnuDelete_Click() {
    try {
        if (programState().DesignCount <= 1) {
            platform::msgBox("There is only one Anchor design in this project.");
            return;
        }
        platform::Form* active = ActiveForm();
        auto* document = dynamic_cast<frmDocument*>(active);
        if (!document)
            return;
        SSTree1->select(document->sKey);
        std::string key = document->sKey;
        RemoveParameters(key,
                         "Are you sure you want to remove \"" + document->Caption() + "\" design?");
    } catch (...) {
        platform::msgBox("There was an unknown error removing the specified shaft design.");
        RecordError("Kelvarin", "mnuDelete_Click", "frmMain");
    }
}

void frmMain::mnuViewCurrentDesign_Click() {
    // An open document window is left as it is; a closed one comes back with its tree rebuilt and
    // every input page marked.
    guarded("mnuViewCurrentDesign_Click", [&] {
        if (!isDocumentOpen())
            reshowDocument(false, true);
    });
}

// ---- the File and Examples menus ----

std::shared_ptr<frmDocument> frmMain::currentDocument() const {
    DocumentCollection& documents = DocumentForms();
    const long position = programState().CurrentDesignIndex;
    if (position < 1 || position > documents.Count())
        return nullptr;
    return documents.Item(position);
}

bool frmMain::isDocumentOpen() const {
    const std::string caption =
        "Anchor Design " + std::to_string(programState().CurrentDesignIndex);
    auto forms = platform::loadedForms();
    for (auto it = forms.rbegin(); it != forms.rend(); ++it)
        if (*it != this && (*it)->Caption() == caption)
            return true;
    return false;
}

void frmMain::reshowDocument(bool moveToOrigin, bool markInputPages) {
    auto document = currentDocument();
    if (!document)
        return;
    NewDocumentForm() = document; // the instance that loads takes its caption from there
    document->Show();
    LoadAppropriateAnchorDesign(*document);
    if (document->WindowState() == platform::FormState::Normal) {
        document->setHeight(Height() - platform::pixelsToTwips(tbrToolbar->height()) -
                            platform::pixelsToTwips(sbStatusBar->height()) -
                            documentHeightAllowance);
        FitDocumentWidth(*document);
        FitDocumentHeight(*document);
        if (moveToOrigin)
            PlaceFormAtOrigin(*document);
    }
    if (markInputPages && document->PVExplorer1->nodeCount() > 0)
        SetChildNodeImageAndStatus(document->PVExplorer1->node(GetNodeIndex("Input Data")),
                                   picturePageChanged);
}

void frmMain::mnuFileNew_Click() {
    const char* procedure = "mnuFileNew_Click";
    auto& state = programState();
    auto document = currentDocument();
    // The open page writes its data back as the document closes, before the save prompt.
    std::string shownPage;
    guarded(procedure, [&] {
        if (!document)
            return;
        if (const auto* node = document->PVExplorer1->SelectedNode())
            shownPage = node->Caption();
        document->Unload();
    });
    std::int16_t stop = 0;
    guarded(procedure, [&] { stop = AskToSaveProject(); });
    if (stop != 0) {
        // The project stays open: its window shows again, on the page it showed. Once the
        // workspace stayed grey under the project's title.
        guarded(procedure, [&] {
            if (!document)
                return;
            reshowDocument(false, programState().ProjectChanged != 0);
            if (auto* node = document->PVExplorer1->findNode(shownPage))
                node->setSelected(true);
        });
        return;
    }
    guarded(procedure, [] { closePagesOfTheProjectLetGo(); });
    guarded(procedure, [&] { InitializeStructures(); });
    guarded(procedure, [] { loadBarTablesFromSettings(); });
    guarded(procedure, [] { design::ClearLastRun(); });
    guarded(procedure, [&] {
        if (document)
            document->Show();
    });
    guarded(procedure, [&] { ResizeDesignRecords(); });
    guarded(procedure, [&] {
        if (document)
            LoadAppropriateAnchorDesign(*document);
    });
    state.MemberSketchDrawn = 0;
    state.CurrentProjectPath.clear();
    guarded(procedure, [&] { setCaption(std::string(programName) + "     "); });
}

void frmMain::mnuFileOpen_Click() {
    const char* procedure = "mnuFileOpen_Click";
    guarded(procedure, [&] {
        if (auto document = currentDocument())
            document->Unload();
    });
    guarded(procedure, [&] { reshowDocument(true, !programState().CurrentProjectPath.empty()); });
    guarded(procedure, [&] { FileOpenProc(); });
}

void frmMain::mnuFileClose_Click() {
    auto& state = programState();
    try {
        UnloadAllListViewForms();
    } catch (...) {
    }
    try {
        if (AskToSaveProject() != 0) {
            // The project stays open: its document shows again the page it showed, loaded from
            // what that page wrote back as it closed.
            if (auto document = currentDocument(); document && document->isLoaded())
                document->PVExplorer1->redisplaySelected();
            return;
        }
    } catch (...) {
    }
    try {
        closePagesOfTheProjectLetGo();
        InitializeStructures();
        design::ClearLastRun();
    } catch (...) {
    }
    try {
        if (auto document = currentDocument())
            document->Unload();
    } catch (...) {
    }
    state.CurrentProjectPath.clear();
    setCaption(std::string(programName) + "     ");
}

void frmMain::mnuFileSave_Click() {
    try {
        // What is typed on the shown page goes into the file too.
        writeBackLoadedPages(programState().CurrentDesignKey);
        FileSaveProc(programState().CurrentProjectPath, "Save");
    } catch (...) {
    }
}

void frmMain::mnuFileSaveAs_Click() {
    try {
        if (!ActiveForm())
            return;
        writeBackLoadedPages(programState().CurrentDesignKey);
        std::string path;
        FileSaveProc(path, "Save As");
    } catch (...) {
    }
}

void frmMain::mnuFileMRU_Click(int index) {
    const char* procedure = "mnuFileMRU_Click";
    std::string path;
    guarded(procedure, [&] { path = mnuFileMRU.at(static_cast<std::size_t>(index))->Caption(); });
    if (path.empty() || path == programState().CurrentProjectPath)
        return;
    guarded(procedure, [&] {
        if (!isDocumentOpen())
            reshowDocument(true, !programState().CurrentProjectPath.empty());
    });
    // The shown page writes back first, so that a save asked for below keeps what was typed.
    guarded(procedure, [&] { writeBackLoadedPages(programState().CurrentDesignKey); });
    std::int16_t stop = 0;
    guarded(procedure, [&] { stop = AskToSaveProject(); });
    if (stop != 0)
        return;
    guarded(procedure, [&] { closePagesOfTheProjectLetGo(); });
    guarded(procedure, [&] { InitializeStructures(); });
    guarded(procedure, [&] { ResizeDesignRecords(); });
    guarded(procedure, [&] { PerformFileAndNodeOperations(path); });
}

void frmMain::mnuExample_Click(int index) {
    try {
        const std::optional<std::string> folder =
            installationFolder("Examples", {sExamplesServer, sExamplesServerPath, sExamplesShare},
                               "Unable to locate Examples");
        if (!folder)
            return;
        std::string path = *folder;
        if (index >= 0 && index < static_cast<int>(std::size(exampleFiles)))
            path += exampleFiles[index];
        if (!isDocumentOpen())
            reshowDocument(true, !programState().CurrentProjectPath.empty());
        // An untitled copy of the installed file, which stays out of the recent files: opened
        // from there it would be the installed file itself.
        OpenExampleProject(path);
    } catch (...) {
        RecordError("Kelvarin", "mnuExample_Click", "frmMain");
    }
}

// ---- load and unload ----

void frmMain::Form_Load() {
    const char* procedure = "MDIForm_Load";
    auto& state = programState();
    guarded(procedure, [&] { LoadResStrings(*this, menus()); });
    guarded(procedure, [&] { setCaption(programName); });
    guarded(procedure, [&] { setWindowState(platform::FormState::Maximized); });
    guarded(procedure, [&] {
        state.ProgramVersion =
            formProgramVersion(programMajorVersion, programMinorVersion, programRevision);
    });
    guarded(procedure, [&] {
        std::string installType;
        if (GetRemoteKeyValue(LocalMachineRoot, installationKey, "Install Type", installType,
                              readAccessMask))
            state.InstallType = installType;
    });
    guarded(procedure, [&] {
        ReleaseDocumentForms();
        DocumentForms();
    });
    guarded(procedure, [&] {
        addTreeNode("", "AD", "Anchor Design");
        nodeLook("AD").imageKey = "Misc";
    });
    guarded(procedure, [&] { SetToolbarBackground(*tbrToolbar); });
    std::string key;
    guarded(procedure, [&] {
        startDesignBookkeeping();
        key = AddNewPierToCollection();
    });
    guarded(procedure, [&] { InitializeStructures(); });
    guarded(procedure, [&] { LoadNewDoc(key); });
    guarded(procedure, [&] { ResizeDesignRecords(); });
    guarded(procedure, [&] {
        auto document = DocumentForms().Item(key);
        if (document->WindowState() != platform::FormState::Normal)
            return;
        document->setHeight(Height() - platform::pixelsToTwips(tbrToolbar->height()) -
                            platform::pixelsToTwips(sbStatusBar->height()) -
                            documentHeightAllowance);
        FitDocumentWidth(*document);
        FitDocumentHeight(*document);
    });
    guarded(procedure, [&] { LoadRecentFileMenu(); });
    guarded(procedure, [&] { state.MemberSketchDrawn = 0; });
    guarded(procedure, [] { loadBarTablesFromSettings(); });
    guarded(procedure, [&] { LoadDesignCodeSetting(); });
}

void frmMain::Form_Unload(std::int16_t& Cancel) {
    const char* procedure = "MDIForm_Unload";
    std::int16_t result = 0;
    guarded(procedure, [&] { result = ExitApplication(); });
    if (result == exitCancelled) {
        mnuViewCurrentDesign_Click();
        Cancel = -1;
        return;
    }
    guarded(procedure, [&] { EditDB.reset(); });
    if (WindowState() == platform::FormState::Normal) {
        const std::pair<const char*, int> places[] = {{"MainLeft", Left()},
                                                      {"MainTop", Top()},
                                                      {"MainWidth", Width()},
                                                      {"MainHeight", Height()}};
        for (const auto& [name, twips] : places)
            guarded(procedure, [&] {
                platform::SaveSetting(platform::applicationTitle, settingsSection, name,
                                      std::to_string(twips));
            });
    }
    if (QuitWhenUnloaded)
        QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                  Qt::QueuedConnection);
}

} // namespace kelvarin::shell
