#pragma once
// The designs of a project and their windows: the design keys ("AD 1"), the fifteen page
// collections keyed by design key, the current design, and the hidden design tree's procedures.
//
// A page kind joins the program with one line in registerProgramPages (program_pages.cpp), the
// shell being the one that knows every page library:
//     registerPage<frmPierInput>(PageKind::PierInput);
// From then on every design gets an instance of it in its collection (SetFormsCollection).
// Kinds not registered have no instances: their collections stay empty.

#include "app/data/windows/page_window.h"
#include "platform/collections/collections.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kelvarin::shell {

using kelvarin::PageWindow;
class frmDocument;

// The page kinds, in the order SetFormsCollection creates them (RebarTable is never filled).
enum class PageKind {
    PierInput,
    AnchorInput,
    AnchorStrength,
    ShearCapacity,
    AppLoads,
    LoadComb,
    UltComb,
    Projinfo,
    Input,
    AnchorGroup,
    GraphicalResults,
    ShearResult,
    Sketch,
    RebarTable
};

using PageCollection = platform::KeyedCollection<PageWindow>;
using DocumentCollection = platform::KeyedCollection<frmDocument>;
using PageFactory = std::function<std::shared_ptr<PageWindow>()>;

// Makes new pages of the kind from now on; a later registration of the same kind replaces it.
bool registerPageKind(PageKind kind, PageFactory make);
template <class Page> bool registerPage(PageKind kind) {
    return registerPageKind(kind, [] { return std::make_shared<Page>(); });
}
bool isPageKindRegistered(PageKind kind);
// Registers the program's page windows, once; SetFormsCollection calls it first.
void registerProgramPages();

// The collections; each comes into being, empty, when first used. A page collection makes the
// pages its designs were given (SetFormsCollection) when it is first asked for after that.
DocumentCollection& DocumentForms();
PageCollection& pageForms(PageKind kind);
inline PageCollection& PierInputForms() {
    return pageForms(PageKind::PierInput);
}
inline PageCollection& AnchorInputForms() {
    return pageForms(PageKind::AnchorInput);
}
inline PageCollection& AnchorStrengthForms() {
    return pageForms(PageKind::AnchorStrength);
}
inline PageCollection& ShearCapacityForms() {
    return pageForms(PageKind::ShearCapacity);
}
inline PageCollection& AppLoadsForms() {
    return pageForms(PageKind::AppLoads);
}
inline PageCollection& LoadCombForms() {
    return pageForms(PageKind::LoadComb);
}
inline PageCollection& UltCombForms() {
    return pageForms(PageKind::UltComb);
}
inline PageCollection& ProjinfoForms() {
    return pageForms(PageKind::Projinfo);
}
inline PageCollection& InputForms() {
    return pageForms(PageKind::Input);
}
inline PageCollection& AnchorGroupForms() {
    return pageForms(PageKind::AnchorGroup);
}
inline PageCollection& GraphicalResultsForms() {
    return pageForms(PageKind::GraphicalResults);
}
inline PageCollection& ShearResultForms() {
    return pageForms(PageKind::ShearResult);
}
inline PageCollection& SketchForms() {
    return pageForms(PageKind::Sketch);
}
inline PageCollection& RebarTableForms() {
    return pageForms(PageKind::RebarTable);
}

// The page of the kind for a design (made now if it was not yet), or nullptr when the collection
// has none under the key.
std::shared_ptr<PageWindow> pageOf(PageKind kind, const std::string& designKey);
// The page of the kind for a design while it is loaded; nullptr otherwise (nothing is made).
std::shared_ptr<PageWindow> loadedPageOf(PageKind kind, const std::string& designKey);

// Writes back now every loaded page of the design (the file commands call it before a save).
void writeBackLoadedPages(const std::string& designKey);

// Unloads the current design's pages but the two capacity tables (and not its document window);
// each input page writes its data back as it unloads. A failing unload is reported and the next
// one runs.
void UnloadAllListViewForms();

// Closes the same pages and the two capacity tables without their checks, messages and
// write-back: the project they show is being let go (saved or not, as the person answered), and
// what was typed on it is not judged; no page keeps what it showed of it.
void closePagesOfTheProjectLetGo();

// Gives a page just made for the design the three things it asks of the shell outside the shell
// port (the selected node, the bond-strength window, the current design's combination page);
// one place for every page library, beside registerProgramPages.
void connectPage(PageWindow& page, const std::string& designKey);
// The person comes to the design's page of the kind (its node selected): what a page tells once
// a visit it tells again as it loads. Run and a refresh, which show the page again, are no visit.
void beginPageVisit(PageKind kind, const std::string& designKey);
// The project is let go (File > New, File > Open): a page forgets what it held of it beside the
// project's own data, so that the next project reads as in the program started afresh.
void forgetProjectLetGo(PageWindow& page);
// What a page holds for a click back that the design, and so a file saved now, does not: one line
// for each choice on the page that gives values back (empty when none).
std::vector<std::string> valuesHeldForAClickBack(PageWindow& page);
// The same of every page made for the design (none is made for it).
std::vector<std::string> valuesTheFileWillNotKeep(const std::string& designKey);

// Releases a collection (the next use makes a new, empty one); errors are ignored.
void ReleaseCollection(PageKind kind);
void ReleaseDocumentForms();
// Releases the fifteen, in the shut-down's order.
void ReleaseAllCollections();

// The document window made last by SetFormsCollection.
std::shared_ptr<frmDocument>& NewDocumentForm();

// Design bookkeeping back to the start: no design, no current design.
void startDesignBookkeeping();

// The key of design n: "AD " and the number.
std::string designKey(int number);
// The number a key carries: the text after its first "D" (any case), trimmed, read for its
// leading number; 0 when there is none (the root key "AD").
int designNumberOfKey(const std::string& key);
// The first number 1..999 that none of the keys carries; 0 when all are taken.
int firstFreeDesignNumber(const std::vector<std::string>& keys);

// Creates the document window for the key and gives the design one page of every registered
// kind, each made when its collection is first asked for.
void SetFormsCollection(const std::string& key);

// The number after the marker in the text; shows "There was an error extracting the number from
// the key" and returns 0 (or the number) when there is none above 0.
std::int16_t GetNumberFromKey(const std::string& text, const std::string& marker);

// Makes the design of the active document window current (CurrentDesignIndex, CurrentDesignKey).
void GetAnchorID();

// Marks the current design in the design tree, and cascades the child windows.
void ChangeMainTreeNodeImage();

// Drops a design's windows from every collection.
void RemoveFormsFromCollection(const std::string& key);

} // namespace kelvarin::shell
