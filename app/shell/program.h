#pragma once
// Starting the program: the Qt application, the responder that asks the person through Qt
// dialogs, the desktop opener of saved workbooks, the notice of a damaged settings file, then
// the splash window, which loads the main window.

#include "platform/dialogs/dialogs.h"

namespace kelvarin::shell {

// What the program installs before its first window, for as long as it lives: questions to the
// person in Qt dialogs, saved workbooks opened on the desktop, and a damaged settings file that
// was set aside told in a message box. It also removes what interrupted saves of the settings
// and of workbooks left behind.
class ProgramServices {
public:
    ProgramServices();
    ~ProgramServices();
    ProgramServices(const ProgramServices&) = delete;
    ProgramServices& operator=(const ProgramServices&) = delete;

private:
    platform::QtDialogs dialogs_;
};

// Runs the program until its main window has unloaded; returns the process's exit code.
int runProgram(int argc, char** argv);

} // namespace kelvarin::shell
