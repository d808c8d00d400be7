#pragma once
// How a sketch routine meets a step that fails. Some routines report the error through the
// common reporter under their pane's name and leave; the others pass over the step and go on.
// Neither shows anything: a sketch that cannot be finished stays as far as it was drawn.

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/results/sketches/sketch_state.h"

namespace kelvarin::results {

template <typename Step> void reportingErrors(SketchPane pane, const char* procedure, Step&& step) {
    try {
        step();
    } catch (...) {
        RecordError(programName, procedure, paneModuleName(pane));
    }
}

template <typename Step> void skippingErrors(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}

} // namespace kelvarin::results
