// The document window.

#include "app/shell/frmdocument.h"

#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "platform/units/twips.h"

namespace kelvarin::shell {

namespace {
// Designed size and place, in twips.
constexpr int designedLeft = 60;
constexpr int designedTop = 345;
constexpr int designedWidth = 12015;
constexpr int designedHeight = 7890;
} // namespace

frmDocument::frmDocument() {
    MdiChild = true;
    setCaption("frmDocument");
    setAutoFillBackground(true);
    Move(designedLeft, designedTop, designedWidth, designedHeight);
}

void frmDocument::Form_Load() {
    // A child of the main window from its first load, so that it opens maximised inside it.
    if (platform::MdiForm* main = platform::mainForm())
        main->addChild(*this);
    // The instance loading is the one made last; its number was given before the load.
    const auto& made = NewDocumentForm();
    setCaption("Anchor Design " + std::to_string(made ? made->iFormID : iFormID));
    setWindowState(platform::FormState::Maximized);
}

void frmDocument::Form_Activate() {
    GetAnchorID();
    ChangeMainTreeNodeImage();
}

void frmDocument::Form_GotFocus() {
    GetAnchorID();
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
