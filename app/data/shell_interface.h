#pragma once
// What the project data and the project file need of the main window. The shell implements it;
// without one installed nothing is shown (as when running headless).

#include <string>

namespace kelvarin {

enum class MessageIcon { None, Exclamation };

class ProjectShell {
public:
    virtual ~ProjectShell() = default;
    virtual void setMainCaption(const std::string& caption) = 0;
    // A message box with an OK button.
    virtual void showMessage(const std::string& text, MessageIcon icon,
                             const std::string& title) = 0;
};

// Installs the shell's side (nullptr: none); returns the previous one.
ProjectShell* setProjectShell(ProjectShell* shell);
ProjectShell* projectShell();

} // namespace kelvarin
