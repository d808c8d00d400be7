// Saving and opening the project file, its lock and the read-only test.
//
// The lock: Linux has no share modes, so the open project's file is held with an open file
// description lock (a read lock, which a read-only file allows). Before the program writes or
// reads a file it asks whether a write lock could be had: that conflicts with every holder, in
// another process or on another descriptor of this one, so a file that is in use is refused.

#include "app/data/project_file.h"

#include "app/data/anchor_product.h"
#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/settings_readers.h"
#include "app/data/shell_interface.h"

#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace kelvarin {

namespace fs = std::filesystem;

namespace {

int keptLockDescriptor = -1;
std::string keptLockPath;

// An error with the standard description of its number and, for the message, the cause in more
// words: the system's own ("Read-only file system" where the number says "Permission denied").
class FileError : public platform::Error {
public:
    FileError(long number, std::string cause)
        : platform::Error(number, platform::standardErrorDescription(number), "Filemod"),
          cause_(std::move(cause)) {}
    FileError(long number, int error) : FileError(number, std::string(std::strerror(error))) {}
    const std::string& cause() const noexcept { return cause_; }

private:
    std::string cause_;
};

[[noreturn]] void raiseFromErrno(int error) {
    switch (error) {
    case EACCES:
    case EPERM:
    case EROFS:
    case ETXTBSY:
        throw FileError(platform::ErrorNumber::PermissionDenied, error);
    case ENOENT:
    case ENOTDIR:
        throw FileError(platform::ErrorNumber::PathNotFound, error);
    case ENOSPC:
    case EDQUOT:
    case EFBIG:
        throw FileError(platform::ErrorNumber::DiskFull, error);
    default:
        throw FileError(platform::ErrorNumber::PathFileAccessError, error);
    }
}

// The line a message adds to say which file and why (called inside a handler); for an error that
// did not come from the file (a project that cannot be written), none when onlyFileErrors is set.
std::string fileAndCause(const std::string& path, bool onlyFileErrors = false) {
    std::string cause;
    try {
        throw;
    } catch (const FileError& e) {
        cause = e.cause();
    } catch (...) {
        if (onlyFileErrors)
            return {};
        cause = currentErrorDescription();
    }
    return path + ": " + cause;
}

void showMessage(const std::string& text, platform::MsgIcon icon = platform::MsgIcon::None) {
    platform::msgBox(text, platform::MsgButtons::OK, icon, platform::applicationTitle);
}

// Whether another open file description holds a lock on the file.
bool heldByAnother(int descriptor) {
    struct flock probe {};
    probe.l_type = F_WRLCK;
    probe.l_whence = SEEK_SET;
    probe.l_start = 0;
    probe.l_len = 0;
    if (fcntl(descriptor, F_OFD_GETLK, &probe) != 0)
        return false;
    return probe.l_type != F_UNLCK;
}

bool takeReadLock(int descriptor) {
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0;
    lock.l_len = 0;
    return fcntl(descriptor, F_OFD_SETLK, &lock) == 0;
}

class Descriptor {
public:
    explicit Descriptor(int fd = -1) : fd_(fd) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() { reset(); }
    int get() const { return fd_; }
    int release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    void reset() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

bool hasNoWriteBit(const struct stat& info) {
    return (info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

// The file a save replaces: through symbolic links to their target, so that the link stays.
fs::path saveTarget(const std::string& path) {
    fs::path target = path;
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(target, error))) {
        auto resolved = fs::weakly_canonical(target, error);
        if (!error)
            target = resolved;
    }
    return target;
}

void writeAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseFromErrno(errno);
        }
        written += static_cast<std::size_t>(n);
    }
}

// Writes the bytes to a temporary file beside the target and renames it over the target, so that
// the old file stays whole until the new one is complete.
void replaceFile(const fs::path& target, const std::vector<std::uint8_t>& bytes) {
    struct stat old {};
    const bool exists = ::stat(target.c_str(), &old) == 0;
    if (exists) {
        if (hasNoWriteBit(old))
            throw FileError(platform::ErrorNumber::PermissionDenied, "the file is read-only");
        Descriptor current(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
        if (current.get() >= 0 && heldByAnother(current.get()))
            throw FileError(platform::ErrorNumber::PermissionDenied,
                            "the file is in use by another program");
    }
    static std::atomic<unsigned> serial{0};
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const fs::path temporary =
        folder / ("." + target.filename().string() + ".saving-" + std::to_string(::getpid()) + "-" +
                  std::to_string(serial++));
    Descriptor out(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (out.get() < 0)
        raiseFromErrno(errno);
    try {
        if (exists) {
            // Keep the old file's owner (where allowed) and permissions.
            [[maybe_unused]] int ignored = ::fchown(out.get(), old.st_uid, old.st_gid);
            if (::fchmod(out.get(), old.st_mode & 07777) != 0)
                raiseFromErrno(errno);
        }
        writeAll(out.get(), bytes);
        if (::fsync(out.get()) != 0)
            raiseFromErrno(errno);
        if (::close(out.release()) != 0)
            raiseFromErrno(errno);
        if (::rename(temporary.c_str(), target.c_str()) != 0)
            raiseFromErrno(errno);
    } catch (...) {
        ::unlink(temporary.c_str());
        throw;
    }
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0)
        ::fsync(dir.get());
}

// Removes the temporary files that saves of the target left when they were cut off: those whose
// process no longer runs.
void removeStaleTemporaries(const fs::path& target) {
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = "." + target.filename().string() + ".saving-";
    const auto isNumber = [](std::string_view text) {
        return !text.empty() && text.size() <= 9 &&
               std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
    };
    std::error_code error;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (name.size() <= prefix.size() || name.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::string_view rest = std::string_view(name).substr(prefix.size());
        const auto dash = rest.find('-');
        if (dash == std::string_view::npos || !isNumber(rest.substr(0, dash)) ||
            !isNumber(rest.substr(dash + 1)))
            continue;
        const auto pid = static_cast<pid_t>(std::stol(std::string(rest.substr(0, dash))));
        if (pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH)
            continue;
        ::unlink(it->path().c_str());
    }
}

// Why a path that opened is no file to read a project from.
std::string notAFile(const struct stat& info) {
    if (S_ISDIR(info.st_mode))
        return "The path is a folder, not a file.";
    if (S_ISFIFO(info.st_mode))
        return "The path is a named pipe, not a file.";
    return "The path is not a regular file.";
}

// Appends to the bytes from the file until they hold limit bytes or the file ends.
void readUpTo(int fd, std::vector<std::uint8_t>& bytes, std::uint64_t limit) {
    std::uint8_t buffer[65536];
    while (bytes.size() < limit) {
        const auto wanted = std::min<std::uint64_t>(sizeof buffer, limit - bytes.size());
        const ssize_t n = ::read(fd, buffer, static_cast<std::size_t>(wanted));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            raiseFromErrno(errno);
        }
        if (n == 0)
            return;
        bytes.insert(bytes.end(), buffer, buffer + n);
    }
}

} // namespace

std::string projectCaption(const std::string& path) {
    std::string caption = std::string(programName) + "     " + platform::toUpper(path);
    if (FileCheckForReadOnlyEx(path))
        caption += " (Read Only)";
    return caption;
}

void LockFileAccess(const std::string& path, std::int16_t mode) {
    if (mode != lockTake && mode != lockRelease)
        return;
    // A new lock replaces the kept one; the old descriptor is closed, not left holding its file.
    if (keptLockDescriptor >= 0) {
        ::close(keptLockDescriptor);
        keptLockDescriptor = -1;
    }
    keptLockPath.clear();
    if (mode == lockRelease)
        return;
    // A lock that cannot be taken is shown and reported; the kept handle is then invalid.
    try {
        Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
        if (fd.get() < 0)
            raiseFromErrno(errno);
        if (!takeReadLock(fd.get()))
            raiseFromErrno(errno == EAGAIN ? EACCES : errno);
        keptLockDescriptor = fd.release();
        keptLockPath = path;
    } catch (...) {
        showMessage("There was an unknown error.  " + currentErrorDescription());
        RecordError(programName, "LockFileAccess", "Filemod");
    }
}

bool FileCheckForReadOnlyEx(const std::string& path) {
    if (path.empty())
        return false;
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return false; // a file that does not exist is not read-only
        try {
            raiseFromErrno(errno);
        } catch (...) {
            RecordError(programName, "FileCheckForReadOnlyEx", "Filemod");
        }
        return false;
    }
    // Tests run as root, for whom access() always allows writing: look at the mode bits.
    return hasNoWriteBit(info);
}

bool GetFileOpenErrorStatus(std::int16_t status, const std::string& fileLine) {
    const std::string more = fileLine.empty() ? "" : "\r\n" + fileLine;
    switch (status) {
    case fileNotValid:
        showMessage("The file being opened is not a valid Kelvarin file!" + more);
        return true;
    case fileNewerVersion:
        showMessage("The file being opened is created with a higher version.\rPlease install the "
                    "newer version of Kelvarin." +
                    more);
        return true;
    case fileReadError:
        showMessage("There was an unknown error opening file!\rPlease check your input." + more);
        return false;
    default:
        return false;
    }
}

std::int16_t SaveFile(const std::string& path, std::int16_t captionFlag) {
    auto& model = projectData();
    auto& state = programState();
    model.FileHeader.Magic = projectFileMagic;
    model.FileHeader.Version = state.ProgramVersion;
    // The lock is released so that the file can be replaced; a save that fails takes it again,
    // so that the project stays held while it is open here.
    const std::string lockedPath = keptLockPath;
    LockFileAccess(path, lockRelease);
    try {
        if (path.empty())
            platform::raiseError(platform::ErrorNumber::PathNotFound);
        // The whole image is made first: a text the file cannot hold refuses the save before
        // anything is written.
        const auto image = buildProjectImage(model);
        const auto target = saveTarget(path);
        removeStaleTemporaries(target);
        replaceFile(target, image);
    } catch (...) {
        const std::string fileLine = fileAndCause(path, true);
        showMessage(currentErrorDescription() + (fileLine.empty() ? "" : "\r\n" + fileLine),
                    platform::MsgIcon::Exclamation);
        state.ProjectChanged = flagTrue;
        RecordError(programName, "SaveFile", "Filemod");
        if (!lockedPath.empty())
            LockFileAccess(lockedPath, lockTake);
        return -1;
    }
    if (captionFlag != 0)
        showMainCaption(projectCaption(path));
    state.ProjectChanged = 0;
    LockFileAccess(path, lockTake);
    return 0;
}

namespace {

// A project whose code edition index is none of the editions offered (a file of a later or a
// damaged program) would run without a code: the design and the reports would name none. It takes
// the edition of a new project, and the person is told; nothing else of the file changes.
void takeKnownDesignCode(ProjectData& model, const std::string& path) {
    std::int16_t& index = model.AnchorData.DesignCodeIndex;
    if (!designCodeText(index).empty())
        return;
    const std::int16_t unknown = index;
    index = defaultDesignCodeIndex();
    // The other edition offered, which the person may want instead.
    const std::string other = designCodeText(index == 0 ? 1 : 0);
    showMessage(path + "\r\nnames a design code this program does not know (edition " +
                    std::to_string(unknown) + ").\r\nThe project is opened under " +
                    designCodeText(index) +
                    ", the design code of a new project: the code last chosen under Tools > "
                    "Options, Design Factors, whose OK keeps it for every project.\r\nTo design "
                    "this project under " +
                    other + ", choose " + other +
                    " there as its Design Code and press OK; then save the project.",
                platform::MsgIcon::Information);
}

// Reads the whole opened file into the model; the failure is told to the person (and reported)
// and the status returned: 0, -1 or -99.
std::int16_t readOpenedProject(int file, const std::string& path, bool regular,
                               const struct stat& info, ProjectData& model, const char* procedure) {
    std::int16_t status = fileOpenOk;
    try {
        if (!regular)
            throw platform::Error(platform::ErrorNumber::BadFileMode, notAFile(info), procedure);
        if (info.st_size == 0)
            throw platform::Error(platform::ErrorNumber::InputPastEndOfFile, "The file is empty.",
                                  procedure);
        const int flags = ::fcntl(file, F_GETFL);
        if (flags >= 0)
            ::fcntl(file, F_SETFL, flags & ~O_NONBLOCK);
        std::vector<std::uint8_t> image;
        readUpTo(file, image, projectHeaderBytes);
        status = checkProjectHeader(image, model.FileHeader, programState().ProgramVersion);
        if (status == fileOpenOk) {
            if (static_cast<std::uint64_t>(info.st_size) > maxProjectFileBytes)
                throw platform::Error(platform::ErrorNumber::InputPastEndOfFile,
                                      "The file is larger than any project.", procedure);
            image.reserve(static_cast<std::size_t>(info.st_size));
            // One byte more than the limit shows a file that grew while it was read.
            readUpTo(file, image, maxProjectFileBytes + 1);
            if (image.size() > maxProjectFileBytes)
                throw platform::Error(platform::ErrorNumber::InputPastEndOfFile,
                                      "The file is larger than any project.", procedure);
            status = parseProjectImage(image, model, programState().ProgramVersion);
        }
    } catch (...) {
        RecordError(programName, procedure, "Filemod");
        GetFileOpenErrorStatus(fileReadError, fileAndCause(path));
        return fileReadError;
    }
    if (status != fileOpenOk) {
        GetFileOpenErrorStatus(status);
        return fileNotValid;
    }
    // A stored product holding a value no design can use (an earlier build took it from a row)
    // is told, and opens as stored with the rest of the project: nothing saved is lost, and a
    // Save writes it back unchanged. The run refuses it until the person chooses the anchor again.
    if (const auto unusable = unusableStoredProductValue(model))
        showMessage(unusableStoredProductMessage(path, model, *unusable),
                    platform::MsgIcon::Exclamation);
    takeKnownDesignCode(model, path);
    return fileOpenOk;
}

} // namespace

std::int16_t ReadProjectCopy(const std::string& path, ProjectData& model) {
    // Only read: no lock is taken or asked for, so that any number of programs may copy the
    // same file (an installed example) at once.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        showMessage("Can't open file: " + path);
        return fileCannotOpen;
    }
    struct stat info {};
    const bool regular = ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode);
    ProjectData scratch;
    const std::int16_t status =
        readOpenedProject(file.get(), path, regular, info, scratch, "ReadProjectCopy");
    if (status == fileOpenOk)
        model = std::move(scratch);
    return status;
}

std::int16_t OpenFile(const std::string& path) {
    // Not blocking: a named pipe must not wait for a writer. A file that is not a regular file is
    // refused below, before anything is read.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    bool denied = file.get() < 0 && (errno == EACCES || errno == EPERM);
    struct stat info {};
    const bool regular =
        file.get() >= 0 && ::fstat(file.get(), &info) == 0 && S_ISREG(info.st_mode);
    // Exclusive access: no other holder of the file, this program's own lock included.
    if (regular && (heldByAnother(file.get()) || !takeReadLock(file.get()))) {
        file.reset();
        denied = true;
    }
    if (file.get() < 0) {
        std::string message = "Can't open file: " + path;
        if (denied)
            message += "\r\nThe file is either in use by another program or has had it's "
                       "permissions changed.";
        showMessage(message);
        return fileCannotOpen;
    }

    // Taken only when the whole file was read.
    ProjectData scratch;
    const std::int16_t status = readOpenedProject(file.get(), path, regular, info, scratch, "OpenFile");
    if (status != fileOpenOk)
        return status;
    projectData() = std::move(scratch);
    // The bar rows belong to the program, not the file: work them out for the bars just read.
    SetBarTableIndexes(projectData(), programState());
    file.reset();
    removeStaleTemporaries(saveTarget(path));
    LockFileAccess(path, lockTake);
    return fileOpenOk;
}

} // namespace kelvarin
