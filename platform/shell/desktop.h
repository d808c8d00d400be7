#pragma once
// Handing an address to the desktop: a web page to its browser, a saved file to the program the
// desktop keeps for its kind. Qt's desktop services count a hand-over as done once the desktop's
// opener (xdg-open) has started, whatever becomes of it, so a desktop without a program for the
// file, or whose browser fails to start, would leave the person with nothing shown and nothing
// said. Here the opener is run and watched, and its failure reaches the caller.

#include <QUrl>

#include <functional>
#include <string>

namespace platform {

// Hands the address (a web address, or a local file's) to the desktop's opener, started by its
// path with the address as its one argument, never through a command shell. False when nothing
// could be handed over. `failed` runs later, from the event loop, when the opener fails to start
// or ends with a failure: the desktop has no program for the address, or the one it has did not
// start. Where the opener is not installed, Qt's desktop services take the address, and only
// their answer counts.
bool handToDesktop(const QUrl& address, std::function<void()> failed);

// The desktop's opener, looked up on the PATH unless it is a path: "xdg-open". Tests name
// another program.
std::string& desktopOpener();

} // namespace platform
