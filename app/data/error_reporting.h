#pragma once
// The common error reporter. Procedures that trap their own errors call RecordError from inside
// their catch block with the program name, their own name and their module's name. It hands the
// report to the shell port's reporter (none by default) and never fails towards its caller.

#include "app/data/shell_interface.h"

#include <string>

namespace kelvarin {

// Reports the exception being handled (platform::Error keeps its number; any other exception is
// reported with its text). Called outside a handler it reports number 0.
void RecordError(const std::string& projectName, const std::string& procedureName,
                 const std::string& moduleName) noexcept;

} // namespace kelvarin
