// The document window and its explorer.

#include "app/shell/frmdocument.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/units/twips.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>

#include <array>
#include <optional>

namespace kelvarin::shell {

namespace {

// Designed size and place, in twips.
constexpr int designedLeft = 60;
constexpr int designedTop = 345;
constexpr int designedWidth = 12015;
constexpr int designedHeight = 7890;

constexpr const char* moduleName = "frmDocument";
constexpr const char* settingsSection = "Settings";

enum class NodeKind { Group, Page, TwoWindows };

struct TreeEntry {
    const char* caption;
    int parent; // position of the parent, -1 for the root
    NodeKind kind;
};

// The tree, in order of addition; other procedures find nodes by these positions or captions.
constexpr std::array<TreeEntry, explorerNodeCount> tree = {{
    {"Anchor Design", -1, NodeKind::Group},
    {"Input Data", 0, NodeKind::Group},
    {"Project Information", 1, NodeKind::Page},
    {"Member Geometry", 1, NodeKind::Page},
    {"Anchor Layout", 1, NodeKind::Page},
    {"Anchor Parameters", 1, NodeKind::Page},
    {"Loads", 1, NodeKind::Group},
    {"Load Cases", 6, NodeKind::Page},
    {"Factored Load Combinations", 6, NodeKind::Page},
    {"Results", 0, NodeKind::Group},
    {"Anchor Tension Capacity", 9, NodeKind::Page},
    {"Anchor Shear Capacity", 9, NodeKind::Page},
    {"Interaction Ratios", 9, NodeKind::Page},
    {"Failure Mode", 9, NodeKind::TwoWindows},
    {"Recommendations", 0, NodeKind::Group},
    {"Tensile Capacity", 14, NodeKind::TwoWindows},
    {"Shear Capacity", 14, NodeKind::TwoWindows},
    {"Sketch", 0, NodeKind::Group},
    {"Plan & Elev Sketch", 17, NodeKind::Page},
}};

// The groups that cannot be selected ("Sketch" can).
bool refusesSelection(const std::string& caption) {
    for (const char* group : {"Anchor Design", "Input Data", "Loads", "Results", "Recommendations"})
        if (caption == group)
            return true;
    return false;
}

bool isGroup(const std::string& caption) {
    return refusesSelection(caption) || caption == "Sketch";
}

// The page a node shows and what must hold before it is shown.
enum class Gate { None, LoadCases, Input };
struct PageNode {
    const char* caption;
    PageKind kind;
    Gate gate;
};
constexpr std::array<PageNode, 11> pageNodes = {{
    {"Project Information", PageKind::Projinfo, Gate::None},
    {"Load Cases", PageKind::AppLoads, Gate::None},
    {"Anchor Layout", PageKind::AnchorInput, Gate::None},
    {"Member Geometry", PageKind::PierInput, Gate::None},
    {"Anchor Parameters", PageKind::Input, Gate::None},
    {"Unfactored Load Combinations", PageKind::LoadComb, Gate::LoadCases},
    {"Factored Load Combinations", PageKind::UltComb, Gate::LoadCases},
    {"Anchor Tension Capacity", PageKind::AnchorStrength, Gate::Input},
    {"Anchor Shear Capacity", PageKind::ShearCapacity, Gate::Input},
    {"Interaction Ratios", PageKind::AnchorGroup, Gate::Input},
    {"Plan & Elev Sketch", PageKind::Sketch, Gate::Input},
}};

std::optional<PageNode> pageNode(const std::string& caption) {
    for (const auto& p : pageNodes)
        if (caption == p.caption)
            return p;
    return std::nullopt;
}

// The page node selected in the explorer, if a page node is.
std::optional<PageNode> selectedPageNode(const platform::Explorer& explorer) {
    const platform::ExplorerNode* selected = explorer.SelectedNode();
    return selected ? pageNode(selected->Caption()) : std::nullopt;
}

bool showsTwoWindows(const std::string& caption) {
    return caption == "Failure Mode" || caption == "Tensile Capacity" ||
           caption == "Shear Capacity";
}

QPixmap disc(const QColor& colour) {
    constexpr int side = 16;
    QPixmap picture(side, side);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour.darker(150));
    painter.setBrush(colour);
    painter.drawEllipse(2, 2, side - 5, side - 5);
    return picture;
}

} // namespace

frmDocument::frmDocument() {
    MdiChild = true;
    setCaption("frmDocument");
    setAutoFillBackground(true);
    Move(designedLeft, designedTop, designedWidth, designedHeight);

    imglst.add("Light Blue", disc(QColor(173, 216, 230)));
    imglst.add("Aqua", disc(QColor(0, 255, 255)));
    imglst.add("Green", disc(QColor(0, 160, 0)));
    imglst.add("Blue", disc(QColor(0, 0, 255)));
    imglst.add("Orange", disc(QColor(255, 165, 0)));
    imglst.add("Red", disc(QColor(255, 0, 0)));
    imglst.add("lt", disc(QColor(255, 255, 160)));

    // The explorer fills the window as its resize step placed it.
    PVExplorer1 = new platform::Explorer(this);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PVExplorer1);

    PVExplorer1->BeforeNodeSelectionChange.connect(
        [this](platform::ExplorerNode* previous, platform::ExplorerNode* next, bool& cancel) {
            PVExplorer1_BeforeNodeSelectionChange(previous, next, cancel);
        });
    PVExplorer1->BeforeDisplayResultsPane.connect(
        [this](platform::ExplorerNode* node) { PVExplorer1_BeforeDisplayResultsPane(node); });
}

void frmDocument::Form_Load() {
    // A child of the main window from its first load, so that it opens maximised inside it.
    if (platform::MdiForm* main = platform::mainForm())
        main->addChild(*this);
    // The instance loading is the one made last; its number was given before the load.
    const auto& made = NewDocumentForm();
    setCaption("Anchor Design " + std::to_string(made ? made->iFormID : iFormID));
    setWindowState(platform::FormState::Maximized);
    PVExplorer1->setImageList(&imglst);
}

void frmDocument::Form_Activate() {
    GetAnchorID();
    ChangeMainTreeNodeImage();
}

void frmDocument::Form_GotFocus() {
    GetAnchorID();
}

void frmDocument::Form_Unload(std::int16_t& Cancel) {
    (void)Cancel; // the window unloads in any case
    try {
        GetAnchorID();
        UnloadAllListViewForms();
        auto save = [](const char* key, const std::string& value) {
            platform::SaveSetting(platform::applicationTitle, settingsSection, key, value);
        };
        if (WindowState() != platform::FormState::Normal) {
            save("ChildWindowState", "2");
        } else {
            save("ChildWindowState", "0");
            save("ChildLeft", std::to_string(Left()));
            save("ChildTop", std::to_string(Top()));
            save("ChildWidth", std::to_string(Width()));
            save("ChildHeight", std::to_string(Height()));
        }
    } catch (...) {
        RecordError("Kelvarin", "Form_Unload", moduleName);
    }
}

void frmDocument::PVExplorer1_BeforeNodeSelectionChange(platform::ExplorerNode* previous,
                                                        platform::ExplorerNode* next,
                                                        bool& cancel) {
    try {
        GetAnchorID();
        if (!previous || !next)
            return;
        if (refusesSelection(next->Caption())) {
            cancel = true;
            return;
        }
        // The page the selection leaves unloads, and so writes its controls back, before the next
        // one loads; the two-window and sketch nodes unload theirs when they are displayed.
        auto left = pageNode(previous->Caption());
        if (left && left->kind != PageKind::Sketch)
            if (auto page = loadedPageOf(left->kind, programState().CurrentDesignKey))
                page->Unload();
        // A selection is the person's visit of the page; Run and a refresh only show it again.
        if (auto entered = pageNode(next->Caption()))
            beginPageVisit(entered->kind, programState().CurrentDesignKey);
    } catch (...) {
        RecordError("Kelvarin", "PVExplorer1_BeforeNodeSelectionChange", moduleName);
    }
}

bool frmDocument::UnloadShownPage() {
    // The two-window nodes and the sketch draw anew on every display already.
    const auto shown = selectedPageNode(*PVExplorer1);
    if (!shown || shown->kind == PageKind::Sketch)
        return true;
    auto page = loadedPageOf(shown->kind, programState().CurrentDesignKey);
    return !page || page->Unload();
}

std::shared_ptr<PageWindow> frmDocument::ShowInputPageAgain() {
    const auto shown = selectedPageNode(*PVExplorer1);
    if (!shown || shown->gate == Gate::Input)
        return nullptr;
    PVExplorer1->redisplaySelected();
    return loadedPageOf(shown->kind, programState().CurrentDesignKey);
}

void frmDocument::PVExplorer1_BeforeDisplayResultsPane(platform::ExplorerNode* node) {
    if (!node)
        return;
    std::string caption;
    try {
        caption = node->Caption();
        const std::string& key = programState().CurrentDesignKey;
        if (isGroup(caption))
            return;
        // A node shows only what this display gives it: a refused display shows no page.
        node->WindowObject = nullptr;
        node->LowerWindow = nullptr;
        if (auto page = pageNode(caption)) {
            if (page->gate == Gate::LoadCases) {
                const DesignRecord* design = findCurrentDesign();
                if (!design || design->LoadCaseCount == 0) {
                    platform::msgBox("Please enter load cases prior to load combinations");
                    return;
                }
            }
            if (page->gate == Gate::Input && !InputValid())
                return;
            auto window = pageOf(page->kind, key);
            // The sketch page draws anew on every display.
            if (window && page->kind == PageKind::Sketch)
                window->Unload();
            node->WindowObject = window ? window->hWnd() : nullptr;
        } else if (showsTwoWindows(caption)) {
            if (!InputValid())
                return;
            auto upper = pageOf(PageKind::GraphicalResults, key);
            auto lower = pageOf(PageKind::ShearResult, key);
            // Both draw anew for the node now selected.
            for (const auto& window : {upper, lower})
                if (window)
                    window->Unload();
            node->WindowObject = upper ? upper->hWnd() : nullptr;
            node->LowerWindow = lower ? lower->hWnd() : nullptr;
            PVExplorer1->setSplit(PVExplorer1->height() / 2);
        } else {
            return;
        }
        FitDocumentHeight(*this);
        node->setChecked(true);
    } catch (...) {
        platform::msgBox("There was an error displaying the " + caption + " dialog");
        RecordError("Kelvarin", "PVExplorer1_BeforeDisplayResultsPane", moduleName);
    }
}

void frmDocument::IFormUpdate_Update() {
    try {
        if (InputValid())
            PVExplorer1->redisplaySelected();
    } catch (...) {
    }
}

bool frmDocument::InputValid() {
    try {
        const MemberAndAnchorCheck check = checkMemberAndAnchors(projectData());
        if (check.embedmentTooDeep) {
            platform::msgBox(embedmentTooDeepMessage);
            return false;
        }
        const std::string text =
            BuildIncompleteInputMessage(check.items, documentInputTexts, namedBoxLines(check, {}));
        if (text.empty())
            return true;
        platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                         inputIncompleteTitle);
        return false;
    } catch (...) {
        RecordError("Kelvarin", "InputValid", "frmMain");
        return false;
    }
}

void StyleGroupNode(platform::ExplorerNode& node) {
    try {
        node.setGroupStyle(true);
    } catch (...) {
    }
}

void LoadAppropriateAnchorDesign(frmDocument& document) {
    try {
        platform::Explorer& explorer = *document.PVExplorer1;
        explorer.setImageList(&document.imglst);
        explorer.clearNodes();
        for (const TreeEntry& entry : tree)
            explorer.addNode(entry.caption,
                             entry.parent < 0 ? nullptr : &explorer.node(entry.parent));
        for (const TreeEntry& entry : tree)
            if (entry.kind == NodeKind::Group && std::string(entry.caption) != "Loads")
                StyleGroupNode(*explorer.findNode(entry.caption));
        // The root is shown first: a page is shown only once the person picks its node.
        explorer.node(0).setSelected(true);
    } catch (...) {
        platform::msgBox("There was an error adding new shaft design to the collection.");
        RecordError("Kelvarin", "LoadAppropriateAnchorDesign", "frmMain");
    }
}

void FitDocumentWidth(frmDocument& document) {
    constexpr int margin = 250;
    try {
        frmMain* main = mainWindow();
        if (!main || document.WindowState() == platform::FormState::Maximized)
            return;
        int width = main->Width() - margin;
        if (main->SSTree1->isVisible())
            width =
                main->Width() - static_cast<int>(platform::pixelsToTwips(main->SSTree1->width()));
        document.setWidth(width);
    } catch (...) {
    }
}

void FitDocumentHeight(frmDocument& document) {
    constexpr int allowance = 775;
    try {
        frmMain* main = mainWindow();
        if (!main || document.WindowState() != platform::FormState::Normal)
            return;
        document.setHeight(
            main->Height() - static_cast<int>(platform::pixelsToTwips(main->tbrToolbar->height())) -
            static_cast<int>(platform::pixelsToTwips(main->sbStatusBar->height())) - allowance);
    } catch (...) {
    }
}

} // namespace kelvarin::shell
