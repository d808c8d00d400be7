#pragma once
// How a sketch routine meets a step that fails. Some routines report the error through the
// common reporter under their pane's name and leave; the others pass over the step and go on.
// Neither shows anything: a sketch that cannot be finished stays as far as it was drawn.

#include "app/data/error_reporting.h"
#include "app/results/sketches/sketch_state.h"
#include "app/results/tables/result_reading.h"

#include <utility>

namespace kelvarin::results {

// Reports under the pane's module name; passing over a step is results::skip.
template <typename Step> void reportingErrors(SketchPane pane, const char* procedure, Step&& step) {
    kelvarin::reportingErrors(procedure, paneModuleName(pane), std::forward<Step>(step));
}

} // namespace kelvarin::results
