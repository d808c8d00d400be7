#include "app/data/shell_interface.h"

namespace kelvarin {

namespace {
ShellPort* installedPort = nullptr;
}

ShellPort* shellPort() {
    return installedPort;
}

ShellPortScope::ShellPortScope(ShellPort* port) : previous_(installedPort) {
    installedPort = port;
}

ShellPortScope::~ShellPortScope() {
    installedPort = previous_;
}

} // namespace kelvarin
