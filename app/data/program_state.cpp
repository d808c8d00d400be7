#include "app/data/program_state.h"

#include "app/data/project_data.h"
#include "app/data/shell_interface.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

namespace kelvarin {

float formProgramVersion(int major, int minor, int revision) {
    const std::string text =
        std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
    return platform::parseFloat(text).value_or(0.0f);
}

ProgramState& programState() {
    static ProgramState state;
    return state;
}

void markProjectChanged() {
    programState().ProjectChanged = flagTrue;
}

void markInputChanged() {
    programState().ResultsCurrent = flagFalse;
    if (ShellPort* port = shellPort())
        port->markResultsOutOfDate();
}

void markPageLeft(const std::string& caption, bool changed) {
    programState().ResultsCurrent = flagFalse;
    if (ShellPort* port = shellPort())
        port->markPageLeft(caption, changed);
}

namespace {

DesignRecord* findCurrentDesignOf(ProjectData& project) {
    auto& designs = project.Designs.Items;
    const int index = programState().CurrentDesignIndex;
    if (index < 0 || static_cast<std::size_t>(index) >= designs.size())
        return nullptr;
    return &designs[static_cast<std::size_t>(index)];
}

} // namespace

DesignRecord* findCurrentDesign() {
    return findCurrentDesignOf(projectData());
}

DesignRecord& currentDesign() {
    return currentDesign(projectData());
}

DesignRecord& currentDesign(ProjectData& project) {
    DesignRecord* design = findCurrentDesignOf(project);
    if (!design)
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange);
    return *design;
}

void SetAllowableCheckFlag() {
    // Without a current design the code text is not "American": the check stays on.
    const DesignRecord* design = findCurrentDesign();
    const bool american = design && design->Settings.CodeText == "American";
    programState().CheckAllowableInteraction = american ? flagFalse : flagTrue;
}

} // namespace kelvarin
