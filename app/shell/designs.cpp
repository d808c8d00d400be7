// Designs, their page collections and the design tree's procedures.

#include "app/shell/designs.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"

#include <QApplication>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <span>
#include <utility>

namespace kelvarin::shell {

namespace {

constexpr int maxDesigns = 999;
constexpr std::size_t kindCount = static_cast<std::size_t>(PageKind::RebarTable) + 1;

std::array<PageFactory, kindCount>& factories() {
    static std::array<PageFactory, kindCount> made;
    return made;
}

std::array<std::unique_ptr<PageCollection>, kindCount>& collections() {
    static std::array<std::unique_ptr<PageCollection>, kindCount> held;
    return held;
}

// A page a design has been given but that is not made yet: the page windows are many and slow to
// build, so each is made when its collection is first asked for (its node first shown, mostly).
struct PendingPage {
    std::string key;
    PageFactory make; // the kind's maker when the design was given the page
};

std::array<std::vector<PendingPage>, kindCount>& pendingPages() {
    static std::array<std::vector<PendingPage>, kindCount> pending;
    return pending;
}

// The collection as it stands, without making the pages still due.
PageCollection& madePages(PageKind kind) {
    auto& held = collections()[static_cast<std::size_t>(kind)];
    if (!held)
        held = std::make_unique<PageCollection>();
    return *held;
}

// Design keys are told apart without regard to case, as the collections take them.
bool sameKey(const std::string& a, const std::string& b) {
    return platform::toLower(a) == platform::toLower(b);
}

bool isPending(PageKind kind, const std::string& key) {
    const auto& pending = pendingPages()[static_cast<std::size_t>(kind)];
    return std::any_of(pending.begin(), pending.end(),
                       [&](const PendingPage& p) { return sameKey(p.key, key); });
}

// The page of the kind for the design if it has been made.
std::shared_ptr<PageWindow> madePageOf(PageKind kind, const std::string& designKey) {
    PageCollection& pages = madePages(kind);
    for (long i = 1; i <= pages.Count(); ++i)
        if (sameKey(pages.KeyAt(i), designKey))
            return pages.Item(i);
    return nullptr;
}

std::unique_ptr<DocumentCollection>& documents() {
    static std::unique_ptr<DocumentCollection> held;
    return held;
}

std::size_t slot(PageKind kind) {
    return static_cast<std::size_t>(kind);
}

// The text after the first marker (any case), or the whole text without one.
std::string afterMarker(const std::string& text, const std::string& marker) {
    std::size_t at = platform::findNoCase(text, marker);
    return at == 0 ? text : text.substr(at - 1 + marker.size());
}

// The caption of the window active on the screen: a modal dialog, else the active child window
// of the main window, else the active top-level window.
std::optional<std::string> activeWindowCaption() {
    if (QWidget* modal = QApplication::activeModalWidget())
        return modal->windowTitle().toStdString();
    if (platform::MdiForm* main = platform::mainForm())
        if (platform::Form* child = main->ActiveForm())
            return child->Caption();
    if (QWidget* active = QApplication::activeWindow())
        return active->windowTitle().toStdString();
    return std::nullopt;
}

} // namespace

bool registerPageKind(PageKind kind, PageFactory make) {
    factories()[slot(kind)] = std::move(make);
    return true;
}

bool isPageKindRegistered(PageKind kind) {
    return static_cast<bool>(factories()[slot(kind)]);
}

DocumentCollection& DocumentForms() {
    if (!documents())
        documents() = std::make_unique<DocumentCollection>();
    return *documents();
}

PageCollection& pageForms(PageKind kind) {
    PageCollection& pages = madePages(kind);
    // Made in the order the designs were given them; one that fails is told and left out.
    for (PendingPage& due : std::exchange(pendingPages()[slot(kind)], {})) {
        try {
            auto page = due.make();
            pages.Append(page, due.key);
            connectPage(*page, due.key);
        } catch (...) {
            RecordError("Kelvarin", "SetFormsCollection", "modGeneral");
        }
    }
    return pages;
}

std::shared_ptr<PageWindow> pageOf(PageKind kind, const std::string& designKey) {
    pageForms(kind);
    return madePageOf(kind, designKey);
}

std::shared_ptr<PageWindow> loadedPageOf(PageKind kind, const std::string& designKey) {
    auto page = madePageOf(kind, designKey);
    return page && page->isLoaded() ? page : nullptr;
}

std::vector<std::string> valuesTheFileWillNotKeep(const std::string& designKey) {
    std::vector<std::string> lines;
    for (std::size_t k = 0; k < kindCount; ++k)
        if (auto page = madePageOf(static_cast<PageKind>(k), designKey))
            for (std::string& line : valuesHeldForAClickBack(*page))
                lines.push_back(std::move(line));
    return lines;
}

void writeBackLoadedPages(const std::string& designKey) {
    for (std::size_t k = 0; k < kindCount; ++k)
        if (auto page = loadedPageOf(static_cast<PageKind>(k), designKey))
            page->writeBackNow();
}

namespace {

// The current design's pages of the kinds given, each closed by `close`.
void closePages(const char* procedure, std::span<const PageKind> kinds,
                void (*close)(PageWindow&)) {
    const std::string key = programState().CurrentDesignKey;
    for (PageKind kind : kinds) {
        try {
            if (auto page = loadedPageOf(kind, key))
                close(*page);
        } catch (...) {
            RecordError("Kelvarin", procedure, "Filemod");
        }
    }
}

constexpr std::array listViewPages = {
    PageKind::PierInput,        PageKind::AnchorInput, PageKind::AppLoads, PageKind::LoadComb,
    PageKind::UltComb,          PageKind::Projinfo,    PageKind::Input,    PageKind::AnchorGroup,
    PageKind::GraphicalResults, PageKind::ShearResult, PageKind::Sketch};

} // namespace

void UnloadAllListViewForms() {
    closePages("UnloadAllListViewForms", listViewPages, [](PageWindow& page) { page.Unload(); });
}

void closePagesOfTheProjectLetGo() {
    // The query step is where a page checks its fields and says what is wrong: skipped.
    const auto close = [](PageWindow& page) { page.finishUnload(); };
    closePages("closePagesOfTheProjectLetGo", listViewPages, close);
    // The capacity tables too: left loaded, they would show the run of the project let go when
    // their node is shown again, since a loaded page is not filled anew.
    constexpr std::array capacityTables = {PageKind::AnchorStrength, PageKind::ShearCapacity};
    closePages("closePagesOfTheProjectLetGo", capacityTables, close);
    // Loaded or not, a page of any design may hold something of the project let go.
    for (std::size_t k = 0; k < kindCount; ++k) {
        PageCollection& pages = madePages(static_cast<PageKind>(k));
        for (long i = 1; i <= pages.Count(); ++i) {
            try {
                forgetProjectLetGo(*pages.Item(i));
            } catch (...) {
                RecordError("Kelvarin", "closePagesOfTheProjectLetGo", "Filemod");
            }
        }
    }
}

void ReleaseCollection(PageKind kind) {
    collections()[slot(kind)].reset();
    pendingPages()[slot(kind)].clear();
}

void ReleaseDocumentForms() {
    documents().reset();
}

void ReleaseAllCollections() {
    ReleaseDocumentForms();
    for (PageKind kind :
         {PageKind::RebarTable, PageKind::AnchorInput, PageKind::PierInput, PageKind::AppLoads,
          PageKind::LoadComb, PageKind::UltComb, PageKind::Projinfo, PageKind::Input,
          PageKind::AnchorGroup, PageKind::GraphicalResults, PageKind::ShearResult,
          PageKind::AnchorStrength, PageKind::ShearCapacity, PageKind::Sketch})
        ReleaseCollection(kind);
}

std::shared_ptr<frmDocument>& NewDocumentForm() {
    static std::shared_ptr<frmDocument> form;
    return form;
}

void startDesignBookkeeping() {
    auto& state = programState();
    state.DesignCount = 0;
    state.CurrentDesignIndex = 0;
    state.CurrentDesignKey.clear();
}

std::string designKey(int number) {
    return "AD " + std::to_string(number);
}

int designNumberOfKey(const std::string& key) {
    std::size_t at = platform::findNoCase(key, "D");
    if (at == 0)
        return 0;
    return platform::parseInt16(platform::trimmed(key.substr(at))).value_or(0);
}

int firstFreeDesignNumber(const std::vector<std::string>& keys) {
    std::vector<bool> taken(maxDesigns + 1, false);
    for (const auto& key : keys)
        if (int n = designNumberOfKey(key); n >= 1 && n <= maxDesigns)
            taken[static_cast<std::size_t>(n)] = true;
    for (int n = 1; n <= maxDesigns; ++n)
        if (!taken[static_cast<std::size_t>(n)])
            return n;
    return 0;
}

void SetFormsCollection(const std::string& key) {
    registerProgramPages();
    try {
        auto document = std::make_shared<frmDocument>();
        DocumentForms().Append(document, key);
        NewDocumentForm() = document;
    } catch (...) {
        RecordError("Kelvarin", "SetFormsCollection", "modGeneral");
    }
    // The pages are given to the design now and made when first asked for (pageForms).
    for (std::size_t k = 0; k < kindCount; ++k) {
        auto kind = static_cast<PageKind>(k);
        if (kind == PageKind::RebarTable || !isPageKindRegistered(kind))
            continue;
        try {
            if (isPending(kind, key) || madePageOf(kind, key))
                platform::raiseError(platform::ErrorNumber::KeyAlreadyAssociated,
                                     "SetFormsCollection");
            pendingPages()[k].push_back({key, factories()[k]});
        } catch (...) {
            RecordError("Kelvarin", "SetFormsCollection", "modGeneral");
        }
    }
}

std::int16_t GetNumberFromKey(const std::string& text, const std::string& marker) {
    const char* message = "There was an error extracting the number from the key";
    std::int16_t number = 0;
    try {
        if (!text.empty()) {
            // Nothing after the marker (the root key "AD") is no number: 0, told below.
            const std::string rest = platform::trimmed(afterMarker(text, marker));
            auto read = rest.empty() ? std::optional<double>(0) : platform::parseNumber(rest);
            if (!read)
                platform::raiseError(platform::ErrorNumber::TypeMismatch, "GetNumberFromKey");
            number = platform::toInt16(*read);
            if (number > 0)
                return number;
        }
    } catch (...) {
        RecordError("Kelvarin", "GetNumberFromKey", "modGeneral");
        number = 0;
    }
    platform::msgBox(message);
    return number;
}

void GetAnchorID() {
    try {
        frmMain* main = mainWindow();
        if (!main)
            return;
        for (platform::Form* form : platform::loadedForms()) {
            if (!dynamic_cast<frmDocument*>(form))
                continue;
            auto caption = activeWindowCaption();
            const auto& nodes = main->treeNodes();
            for (std::size_t i = 1; caption && i < nodes.size(); ++i) {
                if (main->designTree().text(nodes[i]) != *caption)
                    continue;
                auto& state = programState();
                state.CurrentDesignIndex = static_cast<std::int16_t>(i); // node number - 1
                state.CurrentDesignKey = nodes[i];
                if (main->designTree().isVisible())
                    main->designTree().select(nodes[i]);
                break;
            }
            break; // only the first document window is looked at
        }
    } catch (...) {
        RecordError("Kelvarin", "GetAnchorID", "modGeneral");
    }
}

void ChangeMainTreeNodeImage() {
    frmMain* main = mainWindow();
    if (!main)
        return;
    const std::string key = programState().CurrentDesignKey;
    std::int16_t number = 0;
    try {
        number = GetNumberFromKey(key, "D");
    } catch (...) {
        RecordError("Kelvarin", "ChangeMainTreeNodeImage", "modGeneral");
    }
    for (const auto& node : main->treeNodes())
        main->nodeLook(node) = DesignNodeLook{"LightOff", false, false};
    try {
        const std::string caption = "Anchor Design " + std::to_string(number);
        for (platform::Form* form : platform::loadedForms()) {
            if (!dynamic_cast<frmDocument*>(form) || form->Caption() != caption)
                continue;
            main->designTree().select(key);
            main->nodeLook(key) = DesignNodeLook{"LightOn", true, true};
        }
    } catch (...) {
        RecordError("Kelvarin", "ChangeMainTreeNodeImage", "modGeneral");
    }
    try {
        // The child windows are cascaded; a lone document the person keeps maximised stays so.
        if (platform::loadedForms().size() > 1) {
            auto children = main->childForms();
            bool loneMaximised = children.size() == 1 &&
                                 children.front()->WindowState() == platform::FormState::Maximized;
            if (!loneMaximised)
                main->Arrange(platform::ArrangeMode::Cascade);
        }
    } catch (...) {
        RecordError("Kelvarin", "ChangeMainTreeNodeImage", "modGeneral");
    }
}

void RemoveFormsFromCollection(const std::string& key) {
    auto step = [](auto&& action) {
        try {
            action();
        } catch (...) {
            RecordError("Kelvarin", "RemoveFormsFromCollection", "frmMain");
        }
    };
    step([&] { DocumentForms().Item(key)->Unload(); });
    for (PageKind kind :
         {PageKind::AppLoads, PageKind::LoadComb, PageKind::UltComb, PageKind::PierInput,
          PageKind::AnchorInput, PageKind::Projinfo, PageKind::AnchorStrength,
          PageKind::ShearCapacity, PageKind::Input, PageKind::AnchorGroup,
          PageKind::GraphicalResults, PageKind::ShearResult, PageKind::Sketch}) {
        // Kinds that have no pages yet hold nothing to remove.
        if (!isPageKindRegistered(kind))
            continue;
        step([&] {
            // A page never made is dropped before it is made.
            auto& pending = pendingPages()[slot(kind)];
            const auto before = pending.size();
            std::erase_if(pending, [&](const PendingPage& p) { return sameKey(p.key, key); });
            if (pending.size() == before)
                madePages(kind).Remove(key);
        });
    }
    step([&] { DocumentForms().Remove(key); });
}

} // namespace kelvarin::shell
