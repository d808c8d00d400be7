#pragma once
// The two ways the shell's commands treat a failing statement: skip it silently, or record it
// with the common error reporter; in both cases the next statement runs.

#include "app/data/error_reporting.h"

namespace kelvarin::shell {

template <class Statement> void ignoringErrors(Statement&& statement) {
    try {
        statement();
    } catch (...) {
        // A failing step is skipped; the next one runs.
    }
}

// Records the failure as the program's procedure in a module of the shell.
template <class Statement>
void recordingErrors(const char* procedure, const char* module, Statement&& statement) {
    try {
        statement();
    } catch (...) {
        RecordError("Kelvarin", procedure, module);
    }
}

} // namespace kelvarin::shell
