// The Run command: the input completeness check, the design run, and the explorer's marks of its
// results.

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "app/shell/frmrunprogress.h"
#include "app/shell/input_check.h"
#include "app/shell/node_marks.h"
#include "app/shell/run_guard.h"
#include "app/shell/window_utilities.h"
#include "platform/prompts/prompts.h"

namespace kelvarin::shell {

namespace {

// Each line says where the input is given: the page and, where it is not plain, the boxes.
const std::array<const char*, inputItemCount + 1> runInputTexts = {
    "", " Member Geometry", " Reinforcement Input", " Anchor Properties in Anchor Layout dialog",
    " Properties in Anchor Parameters dialog",
    " No anchors selected to resist shear: tick \"Consider All Anchors in Resisting Shear\" or "
    "an anchor's \"Resists Shear?\" in Anchor Parameters dialog",
    " No anchors selected to resist tension: tick \"Consider All Anchors in Resisting Tension\" "
    "or an anchor's \"Resists Tension?\" in Anchor Parameters dialog",
    " No factored load combinations specified: right-click the grid of Factored Load "
    "Combinations dialog and choose \"Add Ult Load Comb\"",
    // The combination has been named in a message of its own just before.
    " Load combination factors"};

constexpr int itemResistShear = 5;
constexpr int itemResistTension = 6;
constexpr int itemNoCombinations = 7;
constexpr int itemZeroFactors = 8;

// The explorer position of "Anchor Tension Capacity", the page a run opens.
constexpr int tensionCapacityNode = 10;

template <class Vector> auto* element(Vector& items, long index) {
    return index >= 0 && static_cast<std::size_t>(index) < items.size()
               ? &items[static_cast<std::size_t>(index)]
               : nullptr;
}

void writeCodeTexts() {
    DesignRecord* design = findCurrentDesign();
    if (!design)
        return;
    design->Settings.CodeText = "American";
    const auto index = projectData().AnchorData.DesignCodeIndex;
    if (index == 0)
        design->Settings.CodeEdition = "ACI318-2008";
    else if (index == 1)
        design->Settings.CodeEdition = "ACI318-2005";
    SetAllowableCheckFlag();
}

} // namespace

bool frmMain::CheckCombinationFactors() {
    try {
        const DesignRecord* design = findCurrentDesign();
        if (!design || design->LoadCaseCount <= 0)
            return false;
        for (long a = 1; a <= design->UltimateCombCount; ++a) {
            const LoadCombinationRecord* combination = element(design->UltimateCombs, a);
            long zeros = 0;
            for (long i = 1; i <= design->LoadCaseCount; ++i) {
                const float* factor = combination ? element(combination->Factors, i) : nullptr;
                if (!factor || *factor == 0)
                    ++zeros;
            }
            if (zeros >= design->LoadCaseCount) {
                platform::msgBox(
                    "Enter at least one non-zero load combination factor for load combination " +
                    std::to_string(a));
                return true;
            }
        }
    } catch (...) {
    }
    return false;
}

void frmMain::CheckLoadInput(InputItems& items) {
    try {
        const DesignRecord* design = findCurrentDesign();
        const AnchorStruct& anchors = projectData().AnchorData;
        bool shear = false;
        bool tension = false;
        for (long i = 1; design && i <= design->LoadCaseCount; ++i)
            if (const LoadCaseRecord* load = element(design->LoadCases, i)) {
                shear = shear || load->ShearX != 0 || load->ShearZ != 0;
                tension = tension || load->Axial < 0; // tension is negative
            }
        if (shear || tension) {
            items[itemResistShear] = shear;
            items[itemResistTension] = tension;
            for (long i = 1; i <= anchors.NumAnchors; ++i)
                if (const AnchorRecord* anchor = element(anchors.Anchors, i)) {
                    if (anchorResistsShear(anchors, *anchor))
                        items[itemResistShear] = false;
                    if (anchorResistsTension(anchors, *anchor))
                        items[itemResistTension] = false;
                }
        }
        items[itemNoCombinations] = !design || design->UltimateCombCount == 0;
        items[itemZeroFactors] = CheckCombinationFactors();
    } catch (...) {
    }
}

bool frmMain::InputValid() {
    try {
        writeCodeTexts();
        const ProjectData& project = projectData();
        MemberAndAnchorCheck check = checkMemberAndAnchors(project);
        if (check.embedmentTooDeep) {
            platform::msgBox(embedmentTooDeepMessage);
            return false;
        }
        CheckLoadInput(check.items);
        const std::string text = BuildIncompleteInputMessage(
            check.items, runInputTexts,
            namedBoxLines(check, {" in Member Geometry", " in Anchor Layout dialog",
                                  " in Anchor Parameters dialog"}));
        if (!text.empty()) {
            platform::msgBox(text, platform::MsgButtons::OK, platform::MsgIcon::Exclamation,
                             inputIncompleteTitle);
            return false;
        }
        // A limit of 0 or below would pass every design (a project file can hold one).
        if (!(project.AnchorData.Criteria.AllowableInteractionRatio > 0)) {
            platform::msgBox(allowableRatioMessage, platform::MsgButtons::OK,
                             platform::MsgIcon::Exclamation, inputIncompleteTitle);
            return false;
        }
        return true;
    } catch (...) {
        RecordError("Kelvarin", "InputValid", "frmMain");
        return false;
    }
}

bool frmMain::RunAnalysis() {
    std::shared_ptr<frmDocument> document;
    ignoringErrors([&] { document = DocumentForms().Item(programState().CurrentDesignIndex); });
    // The page on screen unloads first: an input page writes back, so that the run computes what
    // the person typed and the page's marks (results out of date) come before the run's, not
    // after them; a result page shows the new results, or none after a failed run, when the
    // Run command shows it again. An input page is shown again at once, from what it wrote: it
    // stays in sight while incomplete input is told about, and after a run that was refused.
    bool written = true;
    std::shared_ptr<PageWindow> shownAgain;
    ignoringErrors([&] {
        if (document && document->PVExplorer1) {
            written = document->UnloadShownPage();
            shownAgain = document->ShowInputPageAgain();
        }
    });
    if (!written)
        return true;
    if (!InputValid())
        return false;
    // Written back above, the page shown again is closed before the run without its checks:
    // what a page writes as it closes must come before the run's marks, never after them (a
    // run that fails shows the page again, as Update shows the selected node). A run that will
    // refuse the input computes nothing that the page could later mark out of date: the page
    // stays in sight while the refusal is told.
    ignoringErrors([&] {
        if (shownAgain && !design::RunRefusesInput())
            shownAgain->finishUnload();
    });
    // The run tells the person itself what failed and what to do. A long run shows its progress
    // and keeps the main window answering; the Run command's guard keeps the design out of reach
    // until it ends.
    ignoringErrors([&] {
        const RunProgressShown progress(this);
        design::RunDesign();
    });
    // The marks follow the results view: current only after a run that produced results.
    const auto run = design::lastRun();
    if (!run.current()) {
        ignoringErrors([] { SetResultNodesImage(pictureResultsOutOfDate); });
        return true;
    }
    ignoringErrors([] { SetResultNodesImage(pictureResultsCurrent); });
    if (!document || !document->PVExplorer1)
        return true;
    platform::Explorer& explorer = *document->PVExplorer1;
    platform::ExplorerNode* node = nullptr;
    // The tension page is filled once, with the new results: unloaded if an earlier display left
    // it loaded, then shown by selecting its node (or showing it again when already selected).
    ignoringErrors([&] {
        if (auto page = loadedPageOf(PageKind::AnchorStrength, programState().CurrentDesignKey))
            page->Unload();
        node = &explorer.node(tensionCapacityNode);
        if (node->Selected())
            explorer.redisplaySelected();
        else
            node->setSelected(true);
    });
    ignoringErrors([&] { FitDocumentWidth(*document); });
    ignoringErrors([&] {
        if (node)
            node->setChecked(true);
    });
    ignoringErrors([] { SetNodeImage("Results", pictureResultsCurrent); });
    return true;
}

void frmMain::cmdRun_Click() {
    // The main window answers during a run: Run pressed again meanwhile is not taken.
    if (RunGuard::active())
        return;
    const RunGuard outOfReach(*this);
    const BusyPointer busy;
    // Input the check refused has been told about once: the document's own check would tell it
    // again (the input page refused stays in sight).
    if (!RunAnalysis())
        return;
    // The active document shows its selected node again, whether or not the run took place.
    ignoringErrors([&] {
        if (auto* document = dynamic_cast<IFormUpdate*>(ActiveForm()))
            document->Update();
    });
}

} // namespace kelvarin::shell
