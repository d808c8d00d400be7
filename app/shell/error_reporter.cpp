#include "app/shell/error_reporter.h"

#include "app/data/error_reporting.h"

#include "platform/folders/folders.h"
#include "platform/text/text.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <set>
#include <sstream>

namespace kelvarin::shell {

namespace {

constexpr const char* crlf = "\r\n";
constexpr double bytesPerMegabyte = 1024.0 * 1024.0;
constexpr int secondsPerHour = 3600;
constexpr int secondsPerMinute = 60;
constexpr std::size_t logSeparatorLength = 50;

std::string megabytes(std::uint64_t bytes) {
    return std::to_string(platform::toInt32(static_cast<double>(bytes) / bytesPerMegabyte));
}

std::string timeOfDay() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[64] = {};
    std::strftime(text, sizeof text, "%X", &local);
    return text;
}

std::string factOf(const std::vector<std::pair<std::string, std::string>>& facts,
                   const std::string& label) {
    for (const auto& [name, value] : facts)
        if (name == label)
            return value;
    return {};
}

// A remote name as "scheme://user:password@host/path" keeps only "scheme://host/path": the log
// holds no secrets.
std::string withoutCredentials(const std::string& remoteName) {
    const std::size_t scheme = remoteName.find("://");
    if (scheme == std::string::npos)
        return remoteName;
    const std::size_t hostStart = scheme + 3;
    const std::size_t pathStart = remoteName.find('/', hostStart);
    const std::size_t at =
        remoteName.rfind('@', pathStart == std::string::npos ? std::string::npos : pathStart);
    if (at == std::string::npos || at < hostStart)
        return remoteName;
    return remoteName.substr(0, hostStart) + remoteName.substr(at + 1);
}

// The kind of a file system, in the words of the report.
std::string fileSystemKind(const platform::MountedFileSystem& fs) {
    static const std::set<std::string> network = {"nfs",   "nfs4",       "cifs", "smb3",
                                                  "smbfs", "fuse.sshfs", "9p",   "afs",
                                                  "ceph",  "glusterfs",  "davfs"};
    static const std::set<std::string> memory = {"tmpfs", "ramfs"};
    static const std::set<std::string> optical = {"iso9660", "udf"};
    if (network.count(fs.type))
        return "Network drive: " + withoutCredentials(fs.device);
    if (memory.count(fs.type))
        return "RAM disk";
    if (optical.count(fs.type))
        return "CD-ROM drive";
    if (fs.removable)
        return "Floppy / removable drive";
    if (fs.device.rfind("/dev/", 0) == 0 || fs.type == "overlay")
        return "Fixed hard drive";
    return "Drive type unknown";
}

// Appends to a file by writing the old content and the new to a temporary file renamed over it,
// so a failed write leaves the log as it was.
void appendToFile(const std::filesystem::path& path, const std::string& text) {
    std::string old;
    if (std::ifstream in{path, std::ios::binary}) {
        std::ostringstream content;
        content << in.rdbuf();
        old = content.str();
    }
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << old << text;
        out.flush();
        if (!out)
            throw std::runtime_error("cannot write " + temporary.string());
    }
    std::filesystem::rename(temporary, path);
}

} // namespace

std::string composeErrorReport(const std::string& projectName, const std::string& procedureName,
                               const std::string& moduleName,
                               const std::optional<ReportedError>& error) {
    std::string last = error ? "Error " + std::to_string(error->number) + ": " + error->description
                             : std::string("CV Application Error");
    return "Project: " + projectName + crlf + "Module: " + moduleName + crlf +
           "Procedure: " + procedureName + crlf + "Line: " + crlf + last;
}

std::string withTrailingSeparator(const std::string& folder) {
    if (!folder.empty() && folder.back() == '/')
        return folder;
    return folder + "/";
}

std::string errorLogPath(const std::string& folder) {
    return withTrailingSeparator(folder) + errorLogFileName;
}

SystemProfile currentSystemProfile() {
    SystemProfile p;
    ignoringErrors([&] { p.userName = platform::userName(); });
    ignoringErrors([&] {
        auto facts = platform::systemFacts();
        p.computerName = factOf(facts, "Host name");
        p.systemName = factOf(facts, "Operating system");
        p.kernelVersion = factOf(facts, "Kernel");
    });
    ignoringErrors([&] { p.secondsSinceStart = platform::secondsSinceStart(); });
    ignoringErrors([&] { p.memory = platform::memoryFigures(); });
    ignoringErrors([&] { p.fileSystems = platform::mountedFileSystems(); });
    return p;
}

std::string uptimeLine(double seconds) {
    const std::int32_t whole = platform::toInt32(seconds);
    const std::int32_t hours = whole / secondsPerHour;
    const std::int32_t minutes = (whole - hours * secondsPerHour) / secondsPerMinute;
    const std::int32_t rest = whole - hours * secondsPerHour - minutes * secondsPerMinute;
    return "Hours since reboot: " + platform::formatNumber(hours, "00") + ":" +
           platform::formatNumber(minutes, "00") + ":" + platform::formatNumber(rest, "00") + crlf;
}

std::string fileSystemText(const platform::MountedFileSystem& fs) {
    std::string size = megabytes(fs.sizeBytes);
    if (fs.sizeBytes == 0 || size == "0")
        return {};
    return fs.mountPoint + " drive - " + fileSystemKind(fs) + crlf + "\tDrive Size: " + size +
           " MB" + crlf + "\tFree Space: " + megabytes(fs.freeBytes) + " MB" + crlf + crlf;
}

std::string systemProfileText(const SystemProfile& p) {
    std::string text;
    ignoringErrors([&] { text += "User Name: " + p.userName + crlf; });
    ignoringErrors([&] { text += "Computer Name: " + p.computerName + crlf; });
    ignoringErrors([&] {
        if (p.secondsSinceStart)
            text += uptimeLine(*p.secondsSinceStart);
    });
    text += crlf;
    ignoringErrors([&] {
        text += p.systemName + crlf;
        text += "Kernel Version: " + p.kernelVersion + crlf;
    });
    text += crlf;
    ignoringErrors([&] {
        const platform::MemoryFigures& m = p.memory;
        const std::pair<const char*, std::uint64_t> lines[] = {
            {"Total RAM: ", m.totalRam},
            {"Available RAM: ", m.availableRam},
            {"Total PageFile: ", m.totalSwap},
            {"Available PageFile: ", m.availableSwap},
            {"Total Virtual Memory: ", m.totalAddressSpace},
            {"Available Virtual Memory: ", m.availableAddressSpace}};
        std::string block = std::string("Memory Status:") + crlf;
        for (const auto& [label, bytes] : lines)
            block += std::string("\t") + label + megabytes(bytes) + "MB" + crlf;
        text += block;
    });
    text += crlf;
    for (const auto& fs : p.fileSystems)
        ignoringErrors([&] { text += fileSystemText(fs); });
    return text;
}

std::string clsError::ReportError(const std::string& ProjectName, const std::string& ProcedureName,
                                  const std::string& ModuleName,
                                  const std::optional<ReportedError>& NewErr,
                                  bool LogErrorsToFile) {
    std::string report;
    ignoringErrors(
        [&] { report = composeErrorReport(ProjectName, ProcedureName, ModuleName, NewErr); });
    if (!LogErrorsToFile)
        return report;
    ignoringErrors([&] {
        std::string folder =
            logFolder.empty() ? platform::userDataFolder().string() : logFolder.string();
        std::string record;
        record += crlf;
        record += std::string(logSeparatorLength, '.') + crlf;
        record += timeOfDay() + crlf;
        record += systemProfileText(currentSystemProfile()) + crlf;
        record += crlf;
        record += report + crlf;
        appendToFile(errorLogPath(folder), record);
    });
    return report;
}

void CommonErrorReporter::reportError(const ErrorReport& report) noexcept {
    try {
        // A report with neither number nor description carries no error of its own.
        std::optional<ReportedError> error;
        if (report.number != 0 || !report.description.empty())
            error = ReportedError{report.number, report.description};
        clsError reporter;
        lastReport_ = reporter.ReportError(report.projectName, report.procedureName,
                                           report.moduleName, error, ErrorLogEnabled);
    } catch (...) {
        // The reporter never fails towards its caller.
    }
}

} // namespace kelvarin::shell
