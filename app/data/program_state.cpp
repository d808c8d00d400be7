#include "app/data/program_state.h"

#include "app/data/project_data.h"
#include "platform/text/text.h"

namespace kelvarin {

float formProgramVersion(int major, int minor, int revision) {
    const std::string text =
        std::to_string(major) + "." + std::to_string(minor) + std::to_string(revision);
    return static_cast<float>(platform::val(text));
}

ProgramState& programState() {
    static ProgramState state;
    return state;
}

void SetAllowableCheckFlag() {
    auto& state = programState();
    const auto& designs = projectData().Designs.Items;
    const int index = state.CurrentDesignIndex;
    // Without a current design the code text is not "American": the check stays on.
    const bool american = index >= 0 && static_cast<std::size_t>(index) < designs.size() &&
                          designs[static_cast<std::size_t>(index)].Settings.CodeText == "American";
    state.CheckAllowableInteraction = american ? flagFalse : flagTrue;
}

} // namespace kelvarin
