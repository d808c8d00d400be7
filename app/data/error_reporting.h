#pragma once
// The common error reporter. Procedures that trap their own errors call RecordError from inside
// their catch block with the program name, their own name and their module's name. It hands the
// report to the shell port's reporter (none by default) and never fails towards its caller.

#include "app/data/program_state.h"
#include "app/data/shell_interface.h"

#include <string>

namespace kelvarin {

// Reports the exception being handled (platform::Error keeps its number; any other exception is
// reported with its text). Called outside a handler it reports number 0.
void RecordError(const std::string& projectName, const std::string& procedureName,
                 const std::string& moduleName) noexcept;

// A statement of a procedure of this program that traps its own errors: an error is reported
// with the procedure's and the module's names and ends the statement. Returns whether the
// statement ran to its end.
template <class Statement>
bool reportingErrors(const char* procedure, const char* module, Statement&& statement) noexcept {
    try {
        statement();
        return true;
    } catch (...) {
        RecordError(programName, procedure, module);
        return false;
    }
}

// A statement whose failure is of no consequence: an error ends the statement silently and the
// next one runs.
template <class Statement> void ignoringErrors(Statement&& statement) noexcept {
    try {
        statement();
    } catch (...) {
    }
}

// The description of the exception being handled (called inside a handler): a platform::Error's
// description, another exception's text, else "Unknown error".
std::string currentErrorDescription();

} // namespace kelvarin
