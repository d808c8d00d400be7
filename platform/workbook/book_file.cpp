// A workbook's file in the workbook folder: its name reserved, the workbook written under a
// temporary name beside it and renamed once whole, and what saves cut off left behind removed.

#include "platform/workbook/model.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

void SaveProgress::cellsWritten(long long written, long long cells) {
    long long none = 0;
    cellsStarted_.compare_exchange_strong(none, ticksNow());
    cells_ = cells > 0 ? std::clamp(double(written) / double(cells), 0.0, 1.0) : 1.0;
}

void SaveProgress::assembling() {
    long long none = 0;
    cellsStarted_.compare_exchange_strong(none, ticksNow());
    cells_ = 1.0;
    assemblyStarted_ = ticksNow();
}

double SaveProgress::done() const {
    // The cells the first half, the assembly the second.
    const long long assembly = assemblyStarted_;
    if (assembly == 0)
        return cells_ / 2;
    const double cellsTook = double(assembly - cellsStarted_);
    const double assemblyTook = double(ticksNow() - assembly);
    // Never the end before the call returns: the bar stands at most a little short of it.
    constexpr double assemblyReckoned = 0.95;
    const double assemblyShare =
        cellsTook > 0 ? std::min(assemblyReckoned, assemblyTook / cellsTook) : assemblyReckoned;
    return 0.5 + assemblyShare / 2;
}

namespace {

constexpr std::string_view partSuffix = ".part";
constexpr std::string_view workbookExtension = ".xlsx";

std::string systemWords(int error) {
    return std::strerror(error);
}

[[noreturn]] void notSaved(const fs::path& file, const std::string& cause) {
    throw BookNotSaved({file, cause});
}

// The temporary name a workbook is written under beside its file.
fs::path partOf(const fs::path& file) {
    return file.parent_path() / ("." + file.filename().string() + std::string(partSuffix));
}

// The workbook's name in the folder: its active sheet's name and the time.
std::string baseName(const WorkbookBookData& book) {
    std::string base = book.active ? book.active->name : book.name;
    for (char& c : base)
        if (static_cast<unsigned char>(c) < 0x20)
            c = '_';
    if (!base.empty() && base.front() == '.')
        base.front() = '_';
    const std::tm now = localNow();
    char stamp[32];
    std::strftime(stamp, sizeof stamp, " %Y-%m-%d %H.%M.%S", &now);
    return base + stamp;
}

// The names tried in turn: the base, then "base (2)", "base (3)", ...
constexpr int namesTried = 999;
fs::path candidate(const fs::path& folder, const std::string& base, int attempt) {
    std::string name = base;
    if (attempt > 1)
        name += " (" + std::to_string(attempt) + ")";
    return folder / (name + std::string(workbookExtension));
}

bool standsAt(const fs::path& path) {
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0;
}

// Whether the descriptor is still the file at the path (not one removed and made again there).
bool sameFile(int descriptor, const fs::path& path) {
    struct stat held {};
    struct stat named {};
    return ::fstat(descriptor, &held) == 0 && ::lstat(path.c_str(), &named) == 0 &&
           held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

// A workbook's file while it is written: a free name reserved by its temporary file, made and
// held locked here; the temporary renamed to the name once the workbook is complete, or removed.
class BookFile {
public:
    BookFile(const fs::path& folder, std::string base) : folder_(folder), base_(std::move(base)) {
        for (; attempt_ <= namesTried; ++attempt_) {
            file_ = candidate(folder_, base_, attempt_);
            if (standsAt(file_))
                continue;
            const int descriptor =
                ::open(partOf(file_).c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
            if (descriptor < 0) {
                if (errno == EEXIST)
                    continue;
                notSaved(file_, systemWords(errno));
            }
            // Held from here to the rename: a later start of the program leaves it be.
            if (::flock(descriptor, LOCK_EX) != 0) {
                const int error = errno;
                ::unlink(partOf(file_).c_str());
                ::close(descriptor);
                notSaved(file_, systemWords(error));
            }
            if (sameFile(descriptor, partOf(file_))) {
                part_ = descriptor;
                partPath_ = partOf(file_);
                return;
            }
            // Taken for a temporary left behind by a start of the program meanwhile.
            ::close(descriptor);
        }
        notSaved(candidate(folder_, base_, 1), "no free file name in " + folder_.string());
    }
    ~BookFile() {
        if (part_ < 0)
            return;
        if (!complete_)
            ::unlink(partPath_.c_str());
        ::close(part_);
    }
    BookFile(const BookFile&) = delete;
    BookFile& operator=(const BookFile&) = delete;

    const fs::path& file() const { return file_; }
    const fs::path& part() const { return partPath_; }

    // The temporary, written whole, on the disk under the workbook's name: never over another
    // file (a name taken meanwhile gives way to the next free one).
    void complete() {
        if (::fsync(part_) != 0)
            notSaved(file_, systemWords(errno));
        for (;;) {
            if (::renameat2(AT_FDCWD, partPath_.c_str(), AT_FDCWD, file_.c_str(),
                            RENAME_NOREPLACE) == 0)
                break;
            int error = errno;
            if (error == EINVAL || error == ENOSYS) {
                // A file system that cannot rename without replacing: the name was free a moment
                // ago.
                if (!standsAt(file_)) {
                    if (::rename(partPath_.c_str(), file_.c_str()) == 0)
                        break;
                    notSaved(file_, systemWords(errno));
                }
                error = EEXIST;
            }
            if (error != EEXIST)
                notSaved(file_, systemWords(error));
            if (++attempt_ > namesTried)
                notSaved(file_, "no free file name in " + folder_.string());
            file_ = candidate(folder_, base_, attempt_);
        }
        complete_ = true;
        const int folder = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (folder >= 0) {
            ::fsync(folder);
            ::close(folder);
        }
    }

private:
    fs::path folder_;
    std::string base_;
    int attempt_ = 1;
    fs::path file_;
    fs::path partPath_;
    int part_ = -1;
    bool complete_ = false;
};

} // namespace

SavedBook saveBook(const WorkbookBookData& book, const fs::path& folder, SaveProgress* progress) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error)
        notSaved(candidate(folder, baseName(book), 1), error.message());
    BookFile file(folder, baseName(book));
    SavedBook saved;
    try {
        saved.problems = saveXlsx(book, file.part(), progress);
    } catch (const std::exception& e) {
        notSaved(file.file(), e.what());
    }
    file.complete();
    saved.file = file.file();
    return saved;
}

void removeStaleWorkbookSaves() {
    try {
        const fs::path folder = workbookFolder();
        std::error_code error;
        std::vector<fs::path> parts;
        for (fs::directory_iterator it(folder, error), end; !error && it != end;
             it.increment(error)) {
            const std::string name = it->path().filename().string();
            const std::string tail = std::string(workbookExtension) + std::string(partSuffix);
            if (name.size() > 1 + tail.size() && name.front() == '.' &&
                name.compare(name.size() - tail.size(), tail.size(), tail) == 0 &&
                it->is_regular_file(error) && !it->is_symlink(error))
                parts.push_back(it->path());
        }
        for (const fs::path& part : parts) {
            const int descriptor = ::open(part.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
            if (descriptor < 0)
                continue;
            // A save under way holds its temporary locked.
            if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0 && sameFile(descriptor, part)) {
                ::unlink(part.c_str());
                const std::string name = part.filename().string();
                const fs::path reserved =
                    folder / name.substr(1, name.size() - 1 - partSuffix.size());
                struct stat info {};
                if (::lstat(reserved.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
                    info.st_size == 0)
                    ::unlink(reserved.c_str());
            }
            ::close(descriptor);
        }
    } catch (...) {
        // What stays does no harm; the start goes on.
    }
}

} // namespace platform
