#pragma once
// The common error reporter. Every procedure that traps its own errors reaches it through
// RecordError and the main window's shell port. It composes a short labelled report of the error
// and, when logging is on, appends the report with a profile of the machine to the error log in
// the per-user data folder. Logging is off in this program, so a report is composed and dropped:
// nothing is shown or written. The log never holds secrets: no environment, no settings, no
// project data beyond the error's own description.

#include "app/data/shell_interface.h"
#include "platform/shell/shell.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::shell {

// Whether trapped errors are written to the log: off from start to exit. No command, setting or
// start-up step turns it on.
inline constexpr bool ErrorLogEnabled = false;

inline constexpr const char* errorLogFileName = "cvError.log";

// The error being reported: its number and description.
struct ReportedError {
    long number = 0;
    std::string description;
};

// The report: "Project: ", "Module: ", "Procedure: ", "Line: " (the label alone) and either
// "Error <number>: <description>" or, with no error, "CV Application Error"; five lines joined by
// CR LF with no line break after the last.
std::string composeErrorReport(const std::string& projectName, const std::string& procedureName,
                               const std::string& moduleName,
                               const std::optional<ReportedError>& error);

// The folder with a "/" appended when its last character is not one.
std::string withTrailingSeparator(const std::string& folder);

// The error log's path in a folder, given with or without its trailing separator.
std::string errorLogPath(const std::string& folder);

// The machine profile written before each logged report.
struct SystemProfile {
    std::string userName;
    std::string computerName;
    std::optional<double> secondsSinceStart;
    std::string systemName;    // the distribution's name and release
    std::string kernelVersion; // "linux 6.1.0-18-amd64"
    platform::MemoryFigures memory;
    std::vector<platform::MountedFileSystem> fileSystems;
};

// The profile of this machine now.
SystemProfile currentSystemProfile();

// The profile as text: user and host, uptime, system, memory block, file systems; each part
// followed by an empty line, every line ended by CR LF.
std::string systemProfileText(const SystemProfile& profile);

// "Hours since reboot: HH:MM:SS" for whole seconds (halves to even), each part at least two digits.
std::string uptimeLine(double seconds);

// One file system's lines ("/home drive - Fixed hard drive", its size and free space in MB), or
// an empty text when it has no size (kernel file systems, an empty drive).
std::string fileSystemText(const platform::MountedFileSystem& fileSystem);

class clsError {
public:
    // Returns the report; when LogErrorsToFile, first appends it with the profile to the log in
    // logFolder. Never fails: a failing step is skipped and the next one runs.
    std::string ReportError(const std::string& ProjectName, const std::string& ProcedureName,
                            const std::string& ModuleName,
                            const std::optional<ReportedError>& NewErr, bool LogErrorsToFile);

    std::filesystem::path logFolder; // empty: the per-user data folder
};

// The error-reporter role of the main window's shell port: the main window's
// ShellPort::reportError hands each report to its CommonErrorReporter. Composes the report with
// ErrorLogEnabled and drops it.
class CommonErrorReporter {
public:
    void reportError(const ErrorReport& report) noexcept;

    // The text of the last report composed (for the main window's tests).
    const std::string& lastReport() const { return lastReport_; }

private:
    std::string lastReport_;
};

} // namespace kelvarin::shell
