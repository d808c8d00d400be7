// The common error reporter: the report text, the log's place and record format, and the
// machine profile's lines.

#include "app/data/error_reporting.h"
#include "app/shell/error_reporter.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "tests/support/fake_shell.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

using namespace kelvarin::shell;

namespace {

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}

std::size_t occurrences(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

constexpr std::uint64_t MB = 1024 * 1024;

} // namespace

TEST(ErrorReporter, ReportNamesTheProcedureAndTheError) {
    EXPECT_EQ(composeErrorReport("Kelvarin", "Form_Load", "frmAbout", ReportedError{13, "D"}),
              "Project: Kelvarin\r\nModule: frmAbout\r\nProcedure: Form_Load\r\nLine: \r\n"
              "Error 13: D");
    EXPECT_EQ(composeErrorReport("Kelvarin", "Form_Load", "frmAbout", std::nullopt),
              "Project: Kelvarin\r\nModule: frmAbout\r\nProcedure: Form_Load\r\nLine: \r\n"
              "CV Application Error");
    EXPECT_EQ(composeErrorReport("Kelvarin", "p", "m", ReportedError{-2147217900, "x"}).substr(52),
              "Error -2147217900: x");
}

// A main window whose shell port hands its reports to the common reporter.
class ReportingShell : public testsupport::FakeShell {
public:
    CommonErrorReporter reporter;
    void reportError(const kelvarin::ErrorReport& report) override {
        FakeShell::reportError(report);
        reporter.reportError(report);
    }
};

TEST(ErrorReporter, TrappedErrorsReachTheReporterThroughTheShellPort) {
    ReportingShell shell;
    try {
        platform::raiseError(platform::ErrorNumber::TypeMismatch);
    } catch (...) {
        kelvarin::RecordError("Kelvarin", "Form_Load", "frmAbout");
    }
    EXPECT_EQ(shell.reporter.lastReport(), "Project: Kelvarin\r\nModule: frmAbout\r\n"
                                           "Procedure: Form_Load\r\nLine: \r\n"
                                           "Error 13: Type mismatch");
    // Logging is off: nothing is shown and no log is written anywhere the program writes.
    EXPECT_FALSE(ErrorLogEnabled);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_FALSE(std::filesystem::exists(platform::userDataFolder() / errorLogFileName));

    // Called outside a handler, RecordError passes number 0 and no text: no error of its own.
    kelvarin::RecordError("Kelvarin", "Main", "modGeneral");
    EXPECT_EQ(shell.reports.size(), 2u);
    EXPECT_EQ(shell.reporter.lastReport().substr(shell.reporter.lastReport().rfind('\n') + 1),
              "CV Application Error");
}

TEST(ErrorReporter, LogPathWithOrWithoutTrailingSeparator) {
    EXPECT_EQ(withTrailingSeparator("/opt/kelvarin"), "/opt/kelvarin/");
    EXPECT_EQ(withTrailingSeparator("/opt/kelvarin/"), "/opt/kelvarin/");
    EXPECT_EQ(withTrailingSeparator(""), "/");
    EXPECT_EQ(errorLogPath("/home/e/.local/share/Corvalin Kelvarin"),
              "/home/e/.local/share/Corvalin Kelvarin/cvError.log");
    EXPECT_EQ(errorLogPath("/home/e/.local/share/Corvalin Kelvarin/"),
              errorLogPath("/home/e/.local/share/Corvalin Kelvarin"));
}

TEST(ErrorReporter, LoggedReportsAreAppendedEachAfterASeparatorRow) {
    clsError reporter;
    reporter.logFolder = testsupport::testHome() / "log";
    std::filesystem::create_directories(reporter.logFolder);
    const auto log = reporter.logFolder / "cvError.log";

    std::string first =
        reporter.ReportError("Kelvarin", "Form_Load", "frmMain", ReportedError{13, "D"}, true);
    ASSERT_TRUE(std::filesystem::exists(log));
    std::string once = readFile(log);
    EXPECT_EQ(once.rfind("\r\n" + std::string(50, '.') + "\r\n", 0), 0u);
    EXPECT_EQ(once.substr(once.size() - first.size() - 2), first + "\r\n");
    EXPECT_NE(once.find("User Name: "), std::string::npos);
    EXPECT_NE(once.find("Memory Status:\r\n\tTotal RAM: "), std::string::npos);
    EXPECT_NE(once.find("/ drive - "), std::string::npos);

    reporter.ReportError("Kelvarin", "Form_Unload", "frmMain", std::nullopt, true);
    std::string twice = readFile(log);
    EXPECT_EQ(twice.substr(0, once.size()), once); // appended, never rewritten
    EXPECT_EQ(occurrences(twice, "\r\n\r\n" + std::string(50, '.') + "\r\n"), 1u);
    EXPECT_EQ(occurrences(twice, std::string(50, '.')), 2u);
    EXPECT_EQ(twice.substr(twice.size() - 22), "CV Application Error\r\n");

    // Not asked to log: nothing is written.
    reporter.ReportError("Kelvarin", "x", "y", std::nullopt, false);
    EXPECT_EQ(readFile(log), twice);

    // A folder that cannot take the log: the report still comes back, nothing is thrown.
    reporter.logFolder = testsupport::testHome() / "no such folder";
    EXPECT_EQ(reporter.ReportError("Kelvarin", "x", "y", std::nullopt, true).substr(0, 18),
              "Project: Kelvarin\r");
}

TEST(ErrorReporter, UptimeInHoursMinutesAndSeconds) {
    const std::pair<double, const char*> cases[] = {
        {3661, "01:01:01"},     // 1 h, 1 min, 1 s
        {97445, "27:04:05"},    // 27 x 3600 + 4 x 60 + 5
        {59.5, "00:01:00"},     // 59.5 s rounds to the even 60 s
        {58.5, "00:00:58"},     // and 58.5 s to the even 58 s
        {360000, "100:00:00"}}; // more than two digits of hours stand as they are
    for (const auto& [seconds, shown] : cases)
        EXPECT_EQ(uptimeLine(seconds), std::string("Hours since reboot: ") + shown + "\r\n")
            << seconds;
}

TEST(ErrorReporter, ProfileTextOfASampleMachine) {
    SystemProfile p;
    p.userName = "engineer";
    p.computerName = "drafting-3";
    p.secondsSinceStart = 3661;
    p.systemName = "Debian GNU/Linux 12 (bookworm)";
    p.kernelVersion = "linux 6.1.0-18-amd64";
    // 1.5 MB and 2.5 MB round to the even 2 MB; 0.4 MB to 0.
    p.memory = {16000 * MB, 3 * MB / 2, 5 * MB / 2, 2 * MB / 5, 20000 * MB, 12345 * MB};
    using Fs = platform::MountedFileSystem;
    p.fileSystems = {
        Fs{"/", "/dev/nvme0n1p2", "ext4", 476000 * MB, 120000 * MB, false},
        Fs{"/proc", "proc", "proc", 0, 0, false},
        Fs{"/mnt/projects", "fileserver:/projects", "nfs4", 2000 * MB, 500 * MB, false},
        Fs{"/mnt/dav", "https://engineer:s3cret@dav.example.org/files", "davfs", 1000 * MB, 10 * MB,
           false},
        Fs{"/media/usb", "/dev/sdb1", "vfat", 16 * MB, 8 * MB, true},
        Fs{"/run", "tmpfs", "tmpfs", 100 * MB, 99 * MB, false},
        Fs{"/media/cdrom", "/dev/sr0", "iso9660", 700 * MB, 0, true}};
    EXPECT_EQ(systemProfileText(p), "User Name: engineer\r\n"
                                    "Computer Name: drafting-3\r\n"
                                    "Hours since reboot: 01:01:01\r\n"
                                    "\r\n"
                                    "Debian GNU/Linux 12 (bookworm)\r\n"
                                    "Kernel Version: linux 6.1.0-18-amd64\r\n"
                                    "\r\n"
                                    "Memory Status:\r\n"
                                    "\tTotal RAM: 16000MB\r\n"
                                    "\tAvailable RAM: 2MB\r\n"
                                    "\tTotal PageFile: 2MB\r\n"
                                    "\tAvailable PageFile: 0MB\r\n"
                                    "\tTotal Virtual Memory: 20000MB\r\n"
                                    "\tAvailable Virtual Memory: 12345MB\r\n"
                                    "\r\n"
                                    "/ drive - Fixed hard drive\r\n"
                                    "\tDrive Size: 476000 MB\r\n"
                                    "\tFree Space: 120000 MB\r\n"
                                    "\r\n"
                                    "/mnt/projects drive - Network drive: fileserver:/projects\r\n"
                                    "\tDrive Size: 2000 MB\r\n"
                                    "\tFree Space: 500 MB\r\n"
                                    "\r\n"
                                    "/mnt/dav drive - Network drive: "
                                    "https://dav.example.org/files\r\n" // no password in the log
                                    "\tDrive Size: 1000 MB\r\n"
                                    "\tFree Space: 10 MB\r\n"
                                    "\r\n"
                                    "/media/usb drive - Floppy / removable drive\r\n"
                                    "\tDrive Size: 16 MB\r\n"
                                    "\tFree Space: 8 MB\r\n"
                                    "\r\n"
                                    "/run drive - RAM disk\r\n"
                                    "\tDrive Size: 100 MB\r\n"
                                    "\tFree Space: 99 MB\r\n"
                                    "\r\n"
                                    "/media/cdrom drive - CD-ROM drive\r\n"
                                    "\tDrive Size: 700 MB\r\n"
                                    "\tFree Space: 0 MB\r\n"
                                    "\r\n");
    // A file system smaller than half a megabyte leaves no trace either.
    EXPECT_EQ(fileSystemText(Fs{"/boot/efi", "/dev/sda1", "vfat", MB / 4, MB / 8, false}), "");
}
