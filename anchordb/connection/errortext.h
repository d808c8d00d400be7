#pragma once
// The error text that every class of the anchor database raises as its ErrorOccured event.

#include <exception>
#include <functional>
#include <string>

namespace durnixa {

// Five lines, each ended by a carriage return alone, and one more carriage return:
// "Namespace: <component>", "Module: <module>", "Procedure: <procedure>", "Line: <Unspecified>",
// "Error <number>: <description>".
std::string composeErrorText(const std::string& component, const std::string& module,
                             const std::string& procedure, long number,
                             const std::string& description);

// The number and description of a caught exception: platform::Error as it is, file-system
// errors as the runtime's file errors, anything else as an internal error.
struct ErrorDetails {
    long number;
    std::string description;
};
ErrorDetails describeException(std::exception_ptr error) noexcept;

// Raises an ErrorOccured event with the text of the exception being handled. Reporting never
// fails the caller: a handler that throws is ignored.
void raiseErrorOccured(const std::function<void(const std::string&)>& event,
                       const std::string& component, const std::string& module,
                       const std::string& procedure) noexcept;

} // namespace durnixa
