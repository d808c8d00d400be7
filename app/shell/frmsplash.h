#pragma once
// The splash window that starts the program: the program's picture with its version, shown
// centred until its timer loads the main window two seconds later.

#include "platform/forms/forms.h"
#include "platform/widgets/widgets.h"

#include <memory>

namespace kelvarin::shell {

class frmMain;

class frmSplash : public platform::Form {
public:
    frmSplash();
    ~frmSplash() override;

    platform::Label* Image1 = nullptr;
    platform::Label* lblVersion = nullptr;
    platform::Timer Timer1;

    // The main window the timer made, once it ticked.
    frmMain* mainWindow() const { return main_.get(); }
    // Hands the main window over to the caller (the program keeps it until it ends).
    std::unique_ptr<frmMain> takeMainWindow();

    void Timer1_Timer();

protected:
    void Form_Load() override;

private:
    std::unique_ptr<frmMain> main_;
};

// "Version " and the program's major, minor and revision numbers ("Version 4.3.0").
std::string versionCaption();

} // namespace kelvarin::shell
