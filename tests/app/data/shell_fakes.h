#pragma once
// Fakes of the main window's parts that the data side talks to: message boxes, the common error
// reporter, the recent-file menu entries and the status bar. Each installs itself while alive.

#include "app/data/error_reporting.h"
#include "app/data/recent_files.h"
#include "app/data/settings_readers.h"
#include "app/data/shell_interface.h"

#include <array>
#include <string>
#include <vector>

namespace fakes {

struct Shell : kelvarin::ProjectShell, kelvarin::ErrorReporter {
    std::vector<std::string> messages;
    std::vector<std::string> titles;
    std::vector<kelvarin::ErrorReport> reports;
    kelvarin::ProjectShell* previousShell;
    kelvarin::ErrorReporter* previousReporter;

    Shell()
        : previousShell(kelvarin::setProjectShell(this)),
          previousReporter(kelvarin::setErrorReporter(this)) {}
    ~Shell() override {
        kelvarin::setProjectShell(previousShell);
        kelvarin::setErrorReporter(previousReporter);
    }
    void setMainCaption(const std::string&) override {}
    void showMessage(const std::string& text, kelvarin::MessageIcon,
                     const std::string& title) override {
        messages.push_back(text);
        titles.push_back(title);
    }
    void reportError(const kelvarin::ErrorReport& report) override { reports.push_back(report); }

    // Every report came from the given procedure and module.
    bool reportsOnlyFrom(const std::string& procedure, const std::string& module) const {
        for (const auto& r : reports)
            if (r.projectName != "Kelvarin" || r.procedureName != procedure ||
                r.moduleName != module)
                return false;
        return true;
    }
};

struct Menu : kelvarin::RecentFileMenu {
    std::array<std::string, 4> captions;
    std::array<bool, 4> visible{};
    kelvarin::RecentFileMenu* previous;

    Menu() : previous(kelvarin::setRecentFileMenu(this)) {}
    ~Menu() override { kelvarin::setRecentFileMenu(previous); }
    std::string caption(int index) const override { return captions.at(index); }
    void setCaption(int index, const std::string& caption) override {
        captions.at(index) = caption;
    }
    void setVisible(int index, bool v) override { visible.at(index) = v; }
};

struct StatusBar : kelvarin::StatusBar {
    std::vector<std::pair<int, std::string>> writes;
    kelvarin::StatusBar* previous;

    StatusBar() : previous(kelvarin::setStatusBar(this)) {}
    ~StatusBar() override { kelvarin::setStatusBar(previous); }
    void setPanelText(int panel, const std::string& text) override {
        writes.emplace_back(panel, text);
    }
};

} // namespace fakes
