// The program's page windows. The shell creates every design's pages, so it is the one place that
// names the page libraries; each page kind is one line here.

#include "app/data/windows/frmprojinfo.h"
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

namespace kelvarin::shell {

void registerProgramPages() {
    static const bool registered = [] {
        registerPage<kelvarin::frmProjinfo>(PageKind::Projinfo);
        registerPage<kelvarin::input::frmAppLoads>(PageKind::AppLoads);
        registerPage<kelvarin::input::frmLoadComb>(PageKind::LoadComb);
        registerPage<kelvarin::input::frmUltComb>(PageKind::UltComb);
        registerPage<kelvarin::input::frmPierInput>(PageKind::PierInput);
        registerPage<kelvarin::input::frmSketch>(PageKind::Sketch);
        registerPageKind(PageKind::AnchorStrength, [] {
            auto page = std::make_shared<kelvarin::frmAnchorStrength>();
            page->showBondStrength = kelvarin::showBondStrengthWindow;
            return page;
        });
        registerPage<kelvarin::frmShearCapacity>(PageKind::ShearCapacity);
        registerPage<kelvarin::frmAnchorGroup>(PageKind::AnchorGroup);
        registerPage<kelvarin::results::frmGraphicalResults>(PageKind::GraphicalResults);
        registerPage<kelvarin::results::frmShearResult>(PageKind::ShearResult);
        return true;
    }();
    (void)registered;
}

} // namespace kelvarin::shell
