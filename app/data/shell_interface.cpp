/*
 * Keeps the installed port as a plain pointer it does not own and forwards main-window calls
 * through it, doing nothing while it is null.
 */
#include "app/data/shell_interface.h"

namespace kelvarin {

namespace {
ShellPort* installedPort = nullptr;
}

ShellPort* shellPort() {
    return installedPort;
}

void showMainCaption(const std::string& caption) {
    if (ShellPort* port = shellPort())
        port->setMainCaption(caption);
}

void setExplorerNodeImage(const std::string& caption, int picture) {
    if (ShellPort* port = shellPort())
        port->setNodeImage(caption, picture);
}

void checkExplorerNodeWhenChildrenChecked(const std::string& caption) {
    if (ShellPort* port = shellPort())
        port->checkWhenChildrenChecked(caption);
}

ShellPortScope::ShellPortScope(ShellPort* port) : previous_(installedPort) {
    installedPort = port;
}

// Nested scopes must end in reverse order, since each puts back the port it found.
ShellPortScope::~ShellPortScope() {
    installedPort = previous_;
}

} // namespace kelvarin
