#include "anchordb/connection/errortext.h"

#include "platform/errors/errors.h"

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

void raiseErrorOccured(const std::function<void(const std::string&)>& event,
                       const std::string& component, const std::string& module,
                       const std::string& procedure) noexcept {
    try {
        ErrorDetails details = describeException(std::current_exception());
        if (event)
            event(composeErrorText(component, module, procedure, details.number,
                                   details.description));
    } catch (...) {
        // Reporting never fails the caller.
    }
}

} // namespace durnixa
