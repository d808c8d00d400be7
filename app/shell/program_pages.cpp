// The program's page windows. The shell creates every design's pages, so it is the one place that
// names the page libraries; each page kind is one line here, and what a page asks of the shell
// outside the shell port (the selected node, the bond-strength window, the current combination
// page) is given to it in connectPage.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/frmprojinfo.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/loads/frmapploads.h"
#include "app/input/member/frmpierinput.h"
#include "app/input/sketch/frmsketch.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmbondedanchorprop.h"
#include "app/results/tables/frmshearcapacity.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/node_marks.h"

namespace kelvarin::shell {

void registerProgramPages() {
    static const bool registered = [] {
        // The pages are given the record they translate.
        registerPageKind(PageKind::Projinfo,
                         [] { return std::make_shared<kelvarin::frmProjinfo>(projectData()); });
        registerPageKind(PageKind::AnchorInput, [] {
            return std::make_shared<kelvarin::input::frmAnchorInput>(projectData());
        });
        registerPageKind(PageKind::Input,
                         [] { return std::make_shared<kelvarin::input::frmInput>(projectData()); });
        registerPageKind(PageKind::AppLoads, [] {
            return std::make_shared<kelvarin::input::frmAppLoads>(projectData());
        });
        registerPageKind(PageKind::LoadComb, [] {
            return std::make_shared<kelvarin::input::frmLoadComb>(projectData());
        });
        registerPageKind(PageKind::UltComb, [] {
            return std::make_shared<kelvarin::input::frmUltComb>(projectData());
        });
        registerPageKind(PageKind::PierInput, [] {
            return std::make_shared<kelvarin::input::frmPierInput>(projectData());
        });
        registerPageKind(PageKind::Sketch, [] {
            return std::make_shared<kelvarin::input::frmSketch>(projectData());
        });
        // The result pages are given the project whose last run they show.
        registerPageKind(PageKind::AnchorStrength, [] {
            return std::make_shared<kelvarin::frmAnchorStrength>(projectData());
        });
        registerPageKind(PageKind::ShearCapacity, [] {
            return std::make_shared<kelvarin::frmShearCapacity>(projectData());
        });
        registerPageKind(PageKind::AnchorGroup,
                         [] { return std::make_shared<kelvarin::frmAnchorGroup>(projectData()); });
        registerPageKind(PageKind::GraphicalResults, [] {
            return std::make_shared<kelvarin::results::frmGraphicalResults>(projectData());
        });
        registerPageKind(PageKind::ShearResult, [] {
            return std::make_shared<kelvarin::results::frmShearResult>(projectData());
        });
        return true;
    }();
    (void)registered;
}

void connectPage(PageWindow& page, const std::string& designKey) {
    // Everything else a page asks of the shell goes through the shell port.
    if (auto* strength = dynamic_cast<kelvarin::frmAnchorStrength*>(&page))
        strength->showBondStrength = [] { kelvarin::showBondStrengthWindow(projectData()); };
    if (auto* combinations = dynamic_cast<input::CombinationPage*>(&page)) {
        combinations->currentPageOfKind = [](input::CombinationKind kind) {
            const PageKind pageKind =
                kind == input::CombinationKind::Unfactored ? PageKind::LoadComb : PageKind::UltComb;
            return dynamic_cast<input::CombinationPage*>(
                pageOf(pageKind, programState().CurrentDesignKey).get());
        };
    }
    if (auto* sketch = dynamic_cast<kelvarin::results::ResultSketchPane*>(&page)) {
        // The design's own explorer, looked up on each redraw: the document may be made anew.
        sketch->SelectedNodeCaption = [designKey]() -> std::string {
            auto& documents = DocumentForms();
            for (long i = 1; i <= documents.Count(); ++i) {
                if (documents.KeyAt(i) != designKey)
                    continue;
                platform::ExplorerNode* node = documents.Item(i)->PVExplorer1->SelectedNode();
                return node ? node->Caption() : std::string();
            }
            return {};
        };
    }
}

void forgetProjectLetGo(PageWindow& page) {
    // Anchor Layout holds the product and the anchors as the design held them, for a click back
    // to their type, condition and pattern.
    if (auto* layout = dynamic_cast<input::frmAnchorInput*>(&page))
        layout->ForgetHeldValues();
}

std::vector<std::string> valuesHeldForAClickBack(PageWindow& page) {
    if (auto* layout = dynamic_cast<input::frmAnchorInput*>(&page))
        return layout->ValuesTheFileWillNotKeep();
    return {};
}

void beginPageVisit(PageKind kind, const std::string& designKey) {
    // Anchor Layout tells at each visit a stored anchor its table lacks.
    if (kind != PageKind::AnchorInput)
        return;
    if (auto* layout = dynamic_cast<input::frmAnchorInput*>(pageOf(kind, designKey).get()))
        layout->fraAnchorDatabase->BeginVisit();
}

} // namespace kelvarin::shell
