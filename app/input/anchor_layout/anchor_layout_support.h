#pragma once
// Private helpers of the anchor layout page's sources.

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"

#include <string>
#include <utility>

namespace kelvarin::input::anchorlayout {

inline constexpr const char* moduleName = "frmAnchorInput";

// A procedure that traps its own errors: the error goes to the common reporter and the
// procedure ends. Returns whether the statement ran to its end.
template <class Statement> bool trapped(const char* procedure, Statement&& statement) noexcept {
    return reportingErrors(procedure, moduleName, std::forward<Statement>(statement));
}

} // namespace kelvarin::input::anchorlayout
