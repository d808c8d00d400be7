#pragma once
// The error text that every class of the anchor database raises as its ErrorOccured event.

#include <exception>
#include <functional>
#include <optional>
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

// What the person is told about a database file that cannot be used as it is: another program
// holds it (platform::OdbcError::DatabaseInUse), it is damaged (DatabaseDamaged) or it holds no
// anchor table (NoAnchorTables, an empty file or one of other tables). Nothing for any other
// error number.
std::optional<std::string> unusableDatabaseMessage(long number, const std::string& dataFile);

// What the person is told about a database file that is not there: `dataFile` named, and where
// the factory copy lies.
std::string missingDatabaseMessage(const std::string& dataFile);

// What the person is told when the file refused a change: `dataFile` named, that the change was
// not saved and stays in the table, and why: another program's lock, a read-only file
// (ReadOnlyDatabase) or a file that cannot be used (unusableDatabaseMessage). Nothing for any
// other error number (a row the table refuses, say), whose report is told as it is.
std::optional<std::string> unsavedChangeMessage(long number, const std::string& dataFile);

// The text of an ErrorOccured event for an exception: composeErrorText of its number and
// description; for a database file in use or damaged, the person's words about `dataFile`
// (when one is given) instead of the driver's report.
std::string errorTextOf(std::exception_ptr error, const std::string& component,
                        const std::string& module, const std::string& procedure,
                        const std::string& dataFile = {}) noexcept;

// Raises an ErrorOccured event with the text of the exception being handled (errorTextOf).
// Reporting never fails the caller: a handler that throws is ignored.
void raiseErrorOccured(const std::function<void(const std::string&)>& event,
                       const std::string& component, const std::string& module,
                       const std::string& procedure, const std::string& dataFile = {}) noexcept;

} // namespace durnixa
