#pragma once
// What the design dialogs share: a step whose error is ignored and the settings of the current
// design; with the fields of the data windows (captions, refused fields, number keys).

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/dialog_fields.h"
#include "platform/errors/errors.h"

#include <cstddef>

namespace kelvarin::design {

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
