/*
 * Identifies the exception being handled by rethrowing it through typed catch clauses, then sends
 * its details to the shell port or returns its text.
 */
#include "app/data/error_reporting.h"

#include "platform/errors/errors.h"

#include <exception>

namespace kelvarin {

void RecordError(const std::string& projectName, const std::string& procedureName,
                 const std::string& moduleName) noexcept {
    try {
        ErrorReport report;
        report.projectName = projectName;
        report.procedureName = procedureName;
        report.moduleName = moduleName;
        // Null outside a catch block; the report then carries just the three names.
        if (auto pending = std::current_exception()) {
            try {
                std::rethrow_exception(pending);
            } catch (const platform::Error& e) {
                report.number = e.number();
                report.description = e.description();
            } catch (const std::exception& e) {
                report.description = e.what();
            } catch (...) {
                report.description = "Unknown error";
            }
        }
        // Without a port the report is dropped silently.
        if (ShellPort* port = shellPort())
            port->reportError(report);
    } catch (...) {
        // The reporter never fails towards its caller.
    }
}

std::string currentErrorDescription() {
    try {
        // Needs an exception in flight: a bare throw with none calls std::terminate, which the
        // catch (...) below cannot intercept.
        throw;
    } catch (const platform::Error& e) {
        return e.description();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "Unknown error";
    }
}

} // namespace kelvarin
