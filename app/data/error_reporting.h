#pragma once
// The common error reporter. Procedures that trap their own errors call RecordError from inside
// their catch block with the program name, their own name and their module's name. It hands the
// report to the reporter the shell installs (none by default) and never fails towards its caller.

#include <string>

namespace kelvarin {

struct ErrorReport {
    long number = 0;
    std::string description;
    std::string projectName;
    std::string procedureName;
    std::string moduleName;
};

class ErrorReporter {
public:
    virtual ~ErrorReporter() = default;
    virtual void reportError(const ErrorReport& report) = 0;
};

// Installs the reporter (nullptr: reports are dropped); returns the previous one.
ErrorReporter* setErrorReporter(ErrorReporter* reporter);

// Reports the exception being handled (platform::Error keeps its number; any other exception is
// reported with its text). Called outside a handler it reports number 0.
void RecordError(const std::string& projectName, const std::string& procedureName,
                 const std::string& moduleName) noexcept;

} // namespace kelvarin
