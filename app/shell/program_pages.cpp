// The program's page windows. The shell creates every design's pages, so it is the one place that
// names the page libraries; each page kind is one line here.

#include "app/data/windows/frmprojinfo.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/loads/frmapploads.h"
#include "app/input/sketch/frmsketch.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/shell/designs.h"

namespace kelvarin::shell {

void registerProgramPages() {
    static const bool registered = [] {
        registerPage<kelvarin::frmProjinfo>(PageKind::Projinfo);
        registerPage<kelvarin::input::frmAnchorInput>(PageKind::AnchorInput);
        registerPage<kelvarin::input::frmInput>(PageKind::Input);
        registerPage<kelvarin::input::frmAppLoads>(PageKind::AppLoads);
        registerPage<kelvarin::input::frmSketch>(PageKind::Sketch);
        registerPage<kelvarin::frmAnchorStrength>(PageKind::AnchorStrength);
        registerPage<kelvarin::results::frmGraphicalResults>(PageKind::GraphicalResults);
        registerPage<kelvarin::results::frmShearResult>(PageKind::ShearResult);
        return true;
    }();
    (void)registered;
}

} // namespace kelvarin::shell
