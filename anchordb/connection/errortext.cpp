#include "anchordb/connection/errortext.h"

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "platform/errors/errors.h"
#include "platform/odbc/odbc.h"

#include <filesystem>
#include <system_error>

namespace durnixa {

namespace {
// The runtime's number for a failure it has no other number for.
constexpr long InternalError = 51;
} // namespace

std::string composeErrorText(const std::string& component, const std::string& module,
                             const std::string& procedure, long number,
                             const std::string& description) {
    return "Namespace: " + component + "\r" + "Module: " + module + "\r" +
           "Procedure: " + procedure + "\r" + "Line: <Unspecified>\r" + "Error " +
           std::to_string(number) + ": " + description + "\r" + "\r";
}

ErrorDetails describeException(std::exception_ptr error) noexcept {
    try {
        try {
            if (error)
                std::rethrow_exception(error);
            return {InternalError, "Internal error"};
        } catch (const platform::Error& e) {
            return {e.number(), e.description()};
        } catch (const std::filesystem::filesystem_error& e) {
            long number = platform::ErrorNumber::PathFileAccessError;
            if (e.code() == std::errc::no_such_file_or_directory)
                number = platform::ErrorNumber::FileNotFound;
            else if (e.code() == std::errc::permission_denied ||
                     e.code() == std::errc::operation_not_permitted ||
                     e.code() == std::errc::read_only_file_system)
                number = platform::ErrorNumber::PermissionDenied;
            std::string description = platform::standardErrorDescription(number);
            if (!e.path1().empty())
                description += ": '" + e.path1().string() + "'";
            return {number, description};
        } catch (const std::exception& e) {
            return {InternalError, e.what()};
        } catch (...) {
            return {InternalError, "Internal error"};
        }
    } catch (...) {
        return {InternalError, "Internal error"};
    }
}

namespace {
// Where the person finds a sound database to put in place of one that cannot be used.
std::string factoryCopyAdvice(const std::string& copyWhere) {
    return "The factory database lies beside the program, in\r\n" +
           shippedDatabaseFolder().string() +
           "\r\n(a new data folder gets a copy of it). Copy its \"" + DefaultDatabaseFileName +
           "\" " + copyWhere +
           ", or use Tools > Edit Anchor Database, File > Reset Database Default Values.";
}
} // namespace

std::optional<std::string> unusableDatabaseMessage(long number, const std::string& dataFile) {
    const std::string named = "The anchor database\r\n" + dataFile + "\r\n";
    if (number == platform::OdbcError::DatabaseInUse)
        return named + "is in use: another program holds it locked, so its products cannot be read "
                       "now.\r\n\r\nClose that program, or wait until it is done, and try again.";
    if (number == platform::OdbcError::DatabaseDamaged)
        return named + "is damaged, so its products cannot be read.\r\n\r\n" +
               factoryCopyAdvice("over the damaged file");
    if (number == NoAnchorTables)
        return named +
               "holds no table of anchors (it is empty, or its tables hold something else), so "
               "it is no anchor database and no products can be read from it.\r\n\r\n" +
               factoryCopyAdvice("over this file");
    return std::nullopt;
}

std::string missingDatabaseMessage(const std::string& dataFile) {
    return "The anchor database\r\n" + dataFile +
           "\r\nis missing, so its products cannot be read.\r\n\r\n" +
           factoryCopyAdvice("to that place");
}

std::optional<std::string> unsavedChangeMessage(long number, const std::string& dataFile) {
    const std::string named = "The anchor database\r\n" + dataFile + "\r\n";
    const std::string kept = "\r\n\r\nThe change stays in the table. ";
    if (number == platform::OdbcError::DatabaseInUse)
        return named + "is in use: another program holds it locked, so the change was not saved." +
               kept + "Close that program, or wait until it is done, and press Apply again.";
    if (number == ReadOnlyDatabase)
        return named + "is read-only (its file may not be written), so the change was not saved." +
               kept + "Allow the file to be written, and press Apply again.";
    if (auto unusable = unusableDatabaseMessage(number, dataFile))
        return *unusable + "\r\n\r\nThe change was not saved.";
    return std::nullopt;
}

std::string errorTextOf(std::exception_ptr error, const std::string& component,
                        const std::string& module, const std::string& procedure,
                        const std::string& dataFile) noexcept {
    try {
        const ErrorDetails details = describeException(error);
        if (!dataFile.empty())
            if (auto told = unusableDatabaseMessage(details.number, dataFile))
                return *told;
        return composeErrorText(component, module, procedure, details.number, details.description);
    } catch (...) {
        return {};
    }
}

void raiseErrorOccured(const std::function<void(const std::string&)>& event,
                       const std::string& component, const std::string& module,
                       const std::string& procedure, const std::string& dataFile) noexcept {
    try {
        const std::string text =
            errorTextOf(std::current_exception(), component, module, procedure, dataFile);
        if (event)
            event(text);
    } catch (...) {
        // Reporting never fails the caller.
    }
}

} // namespace durnixa
