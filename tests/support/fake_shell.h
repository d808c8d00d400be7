#pragma once
// The fake main window of the data side's and the windows' tests: installed as the shell port
// while it lives, it records the captions, status-bar panels, recent-file entries, error reports
// and the explorer marks the windows ask for, and answers
// message boxes with a lone OK button (recording their texts and titles); any other question
// nobody scripted fails the test.

#include "app/data/recent_files.h"
#include "app/data/shell_interface.h"
#include "responder.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

class FakeShell : public kelvarin::ShellPort {
public:
    std::vector<std::string> captions;                    // main-window captions, in order
    std::vector<std::pair<int, std::string>> panelWrites; // status-bar panel and text
    std::array<std::string, kelvarin::recentFileMenuEntries> menuCaptions;
    std::array<bool, kelvarin::recentFileMenuEntries> menuVisible{};
    std::vector<kelvarin::ErrorReport> reports;
    std::vector<std::string> messages; // message-box texts, in order
    std::vector<std::string> titles;   // their titles
    // The explorer marks: how often the results were marked out of date, each page left with
    // its caption and changed state, and in order the node pictures ("Load Cases 3") and the
    // nodes whose ticks follow their children ("check Loads").
    int resultsOutOfDate = 0;
    std::vector<std::pair<std::string, bool>> pagesLeft;
    std::vector<std::string> nodeMarks;

    FakeShell() : scope_(this) { prompts.acknowledgeMessages = true; }

    void setMainCaption(const std::string& caption) override { captions.push_back(caption); }
    void setPanelText(int panel, const std::string& text) override {
        panelWrites.emplace_back(panel, text);
    }
    std::string recentFileCaption(int index) const override { return menuCaptions.at(index); }
    void setRecentFileCaption(int index, const std::string& caption) override {
        menuCaptions.at(index) = caption;
    }
    void setRecentFileVisible(int index, bool visible) override { menuVisible.at(index) = visible; }
    void reportError(const kelvarin::ErrorReport& report) override { reports.push_back(report); }
    void markResultsOutOfDate() override { ++resultsOutOfDate; }
    void markPageLeft(const std::string& caption, bool changed) override {
        pagesLeft.emplace_back(caption, changed);
    }
    void setNodeImage(const std::string& caption, int picture) override {
        nodeMarks.push_back(caption + " " + std::to_string(picture));
    }
    void checkWhenChildrenChecked(const std::string& caption) override {
        nodeMarks.push_back("check " + caption);
    }

    // Every report came from the given procedure and module of the program.
    bool reportsOnlyFrom(const std::string& procedure, const std::string& module) const {
        for (const auto& r : reports)
            if (r.projectName != "Kelvarin" || r.procedureName != procedure ||
                r.moduleName != module)
                return false;
        return true;
    }

private:
    class Prompts : public Responder {
    public:
        explicit Prompts(FakeShell& shell) : shell_(shell) {}
        platform::DialogAnswer respond(const platform::DialogRequest& request) override {
            if (request.kind == platform::DialogKind::Message) {
                shell_.messages.push_back(request.text);
                shell_.titles.push_back(request.title);
            }
            return Responder::respond(request);
        }

    private:
        FakeShell& shell_;
    };
    kelvarin::ShellPortScope scope_;

public:
    // Answers the questions; script Yes/No answers, inputs and files here.
    Prompts prompts{*this};
};

} // namespace testsupport
