#pragma once
// The windows' side of asking the person: the responder that shows Qt dialogs (the program
// installs it when it starts), the colour and printer dialogs, pop-up menus and modal windows.
// Message boxes, the input box and the file dialogs are in platform/prompts, with the request
// and answer types and the test responder.

#include "platform/prompts/prompts.h"

#include <string>
#include <vector>

class QWidget;

namespace platform {

// The responder that shows Qt dialogs and waits for the person.
Responder& qtResponder();

// Installs the Qt responder for as long as it lives, then puts back the one before.
class QtDialogs {
public:
    QtDialogs();
    ~QtDialogs();
    QtDialogs(const QtDialogs&) = delete;
    QtDialogs& operator=(const QtDialogs&) = delete;

private:
    Responder* previous_;
};

// Colour picker: the chosen colour, or nothing when cancelled.
std::optional<OleColour> showColour(OleColour initial, const std::string& title = {});

// Printer set-up: true when the person confirmed.
bool showPrinterSetup(const std::string& title = {});

// Pop-up menu of the given captions at the pointer: the chosen index, or -1.
int popupMenu(const std::vector<std::string>& captions, QWidget* owner);

// Runs a window modally until it is hidden or closed; returns the window's result code (the
// dialog result for a QDialog, else 0). The window must already be laid out and loaded.
int runModal(QWidget& window, const std::string& caption = {});

} // namespace platform
