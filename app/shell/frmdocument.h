#pragma once
// The document window of a design: a child window of the main window captioned "Anchor Design "
// and the design number. LoadNewDoc gives it its number and key before it loads.

#include "platform/forms/forms.h"

#include <cstdint>
#include <string>

namespace kelvarin::shell {

class frmDocument : public platform::Form {
public:
    frmDocument();

    std::int16_t iFormID = 0; // the design number
    std::string sKey;         // the design key

protected:
    void Form_Load() override;
    void Form_Activate() override;
    void Form_GotFocus() override;
};

// Size a document window in the normal window state to the main window: its width to the main
// window's less the design tree's (when shown) or 250 twips, its height to the main window's less
// the toolbar, the status bar and 775 twips. Errors are ignored.
void FitDocumentWidth(frmDocument& document);
void FitDocumentHeight(frmDocument& document);

} // namespace kelvarin::shell
