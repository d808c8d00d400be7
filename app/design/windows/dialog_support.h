#pragma once
// What the design dialogs share: a step whose error is ignored, the settings of the current
// design, and the background of a field that failed an input check.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "platform/colours/colours.h"
#include "platform/errors/errors.h"

#include <cstddef>

namespace kelvarin::design {

// A field that fails an input check shows this background until it is changed.
inline constexpr platform::OleColour refusedField = platform::rgb(0, 255, 0);
inline constexpr platform::OleColour white = platform::rgb(255, 255, 255);

// Runs one step; an error in it is ignored and the next step follows.
template <class Step> void tryStep(Step&& step) noexcept {
    try {
        step();
    } catch (...) {
    }
}

// The settings of the current design; an error when the project has no such design.
inline DesignSettings& currentDesignSettings() {
    return currentDesign().Settings;
}

} // namespace kelvarin::design
