// The settings store on SimpleIni. SimpleIni alone trims blanks from values, cuts them at a line
// break, reports success on any text and writes files in place, so this layer encodes values
// that need it, checks a file before trusting it and writes every file through a temporary file.

#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include "platform/errors/errors.h"
#include "platform/folders/folders.h"

#include <SimpleIni.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string_view>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace fs = std::filesystem;

namespace platform {
namespace {

constexpr const char* settingsFileName = "settings.ini";
constexpr const char* machineFileName = "machine.ini";
constexpr const char* setAsideSuffix = ".damaged";
// A save writes "settings.ini" + this, its X's made letters and digits (mkstemp), then renames it.
constexpr std::string_view temporarySuffix = ".XXXXXX";
// The UTF-8 byte-order mark, which some editors write at the start of a file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

SettingsNoticeHandler noticeHandler;

void notify(const std::string& message) {
    if (noticeHandler)
        noticeHandler(message);
    else
        std::cerr << message << '\n';
}

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

bool isControl(char c) {
    auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
}

// ---- Values -------------------------------------------------------------------------------
// A value that SimpleIni would change (blanks at an end, line breaks or other control
// characters) or that starts with a quote is written in double quotes with backslash escapes;
// every other value is written as it stands, so the file stays easy to read and edit.

bool needsQuotes(const std::string& value) {
    if (value.empty())
        return false;
    if (isBlank(value.front()) || isBlank(value.back()) || value.front() == '"')
        return true;
    for (char c : value)
        if (isControl(c))
            return true;
    return false;
}

std::string encodeValue(const std::string& value) {
    if (!needsQuotes(value))
        return value;
    static const char hex[] = "0123456789ABCDEF";
    std::string out = "\"";
    for (char c : value) {
        switch (c) {
        case '\\':
            out += "\\\\";
            break;
        case '"':
            out += "\\\"";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (isControl(c)) {
                auto u = static_cast<unsigned char>(c);
                out += "\\x";
                out += hex[u >> 4];
                out += hex[u & 0x0f];
            } else {
                out += c;
            }
        }
    }
    out += '"';
    return out;
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A value in double quotes (as written above, or typed so by hand) loses its quotes and has its
// escapes read; an escape it does not know stays as it stands.
std::string decodeValue(const std::string& stored) {
    if (stored.size() < 2 || stored.front() != '"' || stored.back() != '"')
        return stored;
    std::string out;
    const std::size_t end = stored.size() - 1;
    for (std::size_t i = 1; i < end; ++i) {
        char c = stored[i];
        if (c != '\\' || i + 1 >= end) {
            out += c;
            continue;
        }
        char next = stored[i + 1];
        switch (next) {
        case '\\':
            out += '\\';
            ++i;
            break;
        case '"':
            out += '"';
            ++i;
            break;
        case 'n':
            out += '\n';
            ++i;
            break;
        case 'r':
            out += '\r';
            ++i;
            break;
        case 't':
            out += '\t';
            ++i;
            break;
        case 'x':
            if (i + 3 < end && hexDigit(stored[i + 2]) >= 0 && hexDigit(stored[i + 3]) >= 0) {
                out += static_cast<char>(hexDigit(stored[i + 2]) * 16 + hexDigit(stored[i + 3]));
                i += 3;
                break;
            }
            out += c;
            break;
        default:
            out += c;
        }
    }
    return out;
}

// ---- Names --------------------------------------------------------------------------------

bool validAppName(const std::string& name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
           name.find('\0') == std::string::npos;
}

bool validName(const std::string& name) {
    if (name.empty() || isBlank(name.front()) || isBlank(name.back()))
        return false;
    for (char c : name)
        if (isControl(c))
            return false;
    return true;
}

bool validSection(const std::string& section) {
    return validName(section) && section.find(']') == std::string::npos;
}

bool validKey(const std::string& key) {
    return validName(key) && key.find('=') == std::string::npos && key.front() != '[' &&
           key.front() != ';' && key.front() != '#';
}

// ---- Reading a file ------------------------------------------------------------------------

// A well-formed settings file is text in which every line is blank, a comment (";" or "#"
// first), a section ("[name]") or a key ("name=value"). Returns the 1-based number of the first
// line that is none of these, or 0. One byte-order mark at the start, which another editor may
// have written, is not part of the first line: SimpleIni drops it too, and only that one.
std::size_t firstBadLine(const std::string& text) {
    std::size_t number = 0;
    std::size_t start = text.starts_with(byteOrderMark) ? byteOrderMark.size() : 0;
    while (start < text.size()) {
        std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string::npos)
            end = text.size();
        ++number;
        std::string line =
            platform::trimmed(std::string_view(text).substr(start, end - start), " \t");
        bool good = true;
        if (line.find('\0') != std::string::npos) {
            good = false;
        } else if (line.empty() || line.front() == ';' || line.front() == '#') {
            good = true;
        } else if (line.front() == '[') {
            std::string name =
                line.size() >= 2 && line.back() == ']'
                    ? platform::trimmed(std::string_view(line).substr(1, line.size() - 2), " \t")
                    : std::string();
            good = !name.empty() && name.find(']') == std::string::npos;
        } else {
            std::size_t equals = line.find('=');
            good = equals != std::string::npos &&
                   !platform::trim(line.substr(0, equals), " \t").empty();
        }
        if (!good)
            return number;
        // One line break is "\r\n", "\n" or "\r", as SimpleIni reads them.
        if (end < text.size() && text[end] == '\r' && end + 1 < text.size() &&
            text[end + 1] == '\n')
            start = end + 2;
        else
            start = end + 1;
    }
    return 0;
}

enum class ReadResult { Missing, Loaded, Unreadable, NotRegular };

ReadResult readText(const fs::path& file, std::string& text) {
    std::error_code error;
    const auto status = fs::status(file, error);
    if (!fs::exists(status))
        return error && error != std::errc::no_such_file_or_directory ? ReadResult::Unreadable
                                                                      : ReadResult::Missing;
    // A named pipe would hang the reader, a device read forever.
    if (!fs::is_regular_file(status))
        return ReadResult::NotRegular;
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return ReadResult::Unreadable;
    std::ostringstream content;
    content << in.rdbuf();
    if (in.bad())
        return ReadResult::Unreadable;
    text = content.str();
    return ReadResult::Loaded;
}

void configure(CSimpleIniA& ini) {
    ini.SetUnicode(false);
    ini.SetMultiKey(false);
    ini.SetMultiLine(false);
    ini.SetQuotes(false);
    ini.SetSpaces(false);
}

fs::path freeSetAsideName(const fs::path& file) {
    fs::path candidate = file;
    candidate += setAsideSuffix;
    for (int n = 2; fs::exists(fs::symlink_status(candidate)); ++n) {
        candidate = file;
        candidate += std::string(setAsideSuffix) + "-" + std::to_string(n);
    }
    return candidate;
}

// The settings file behind a path: a symbolic link is followed, so that a save replaces the
// file it points to and keeps the link.
fs::path resolved(const fs::path& file) {
    std::error_code error;
    if (fs::is_symlink(fs::symlink_status(file, error))) {
        fs::path target = fs::weakly_canonical(file, error);
        if (!error)
            return target;
    }
    return file;
}

// Loads the user's file into ini. Returns false when the file is there but must not be
// replaced: it cannot be read, or it is damaged and could not be set aside.
bool loadUserFile(const fs::path& file, CSimpleIniA& ini) {
    configure(ini);
    std::string text;
    switch (readText(file, text)) {
    case ReadResult::Missing:
        return true;
    case ReadResult::Unreadable:
        return false;
    case ReadResult::NotRegular: {
        // Damaged, but not moved: it may be a device or a pipe that is not the program's.
        static std::set<std::string> told;
        if (told.insert(file.string()).second)
            notify("The settings file \"" + file.string() +
                   "\" is damaged (it is not a regular file), so the default settings are used "
                   "and no setting is saved.");
        return false;
    }
    case ReadResult::Loaded:
        break;
    }
    if (std::size_t bad = firstBadLine(text)) {
        // Never overwrite what the person may still want: keep it under another name and go on
        // with the defaults.
        fs::path aside = freeSetAsideName(file);
        std::error_code error;
        fs::rename(file, aside, error);
        std::string what = "The settings file \"" + file.string() + "\" is damaged (line " +
                           std::to_string(bad) +
                           " is neither a section, a key, a comment nor blank).";
        if (error) {
            static std::set<std::string> told;
            if (told.insert(file.string()).second)
                notify(what + " It could not be set aside (" + error.message() +
                       "), so the default settings are used and no setting is saved.");
            return false;
        }
        notify(what + " It was kept as \"" + aside.string() +
               "\" and the default settings are used.");
        return true;
    }
    ini.LoadData(text);
    return true;
}

bool loadReadOnlyFile(const fs::path& file, CSimpleIniA& ini) {
    configure(ini);
    std::string text;
    if (readText(file, text) != ReadResult::Loaded)
        return false;
    if (std::size_t bad = firstBadLine(text)) {
        static std::set<std::string> told;
        if (told.insert(file.string()).second)
            notify("The settings file \"" + file.string() + "\" is damaged (line " +
                   std::to_string(bad) +
                   " is neither a section, a key, a comment nor blank); its values are ignored.");
        return false;
    }
    ini.LoadData(text);
    return true;
}

// ---- Writing a file ------------------------------------------------------------------------

[[noreturn]] void writeFailed(const fs::path& file, const std::string& why) {
    throw Error(ErrorNumber::PathFileAccessError,
                "Cannot save the settings file \"" + file.string() + "\": " + why, "SaveSetting");
}

void writeReplacing(const fs::path& file, const std::string& text) {
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error)
        writeFailed(file, error.message());
    std::string pattern = file.string() + std::string(temporarySuffix);
    int fd = ::mkstemp(pattern.data());
    if (fd < 0)
        writeFailed(file, std::strerror(errno));
    const fs::path temporary = pattern;
    auto fail = [&](int savedErrno) {
        ::close(fd);
        std::error_code ignored;
        fs::remove(temporary, ignored);
        writeFailed(file, std::strerror(savedErrno));
    };
    std::size_t written = 0;
    while (written < text.size()) {
        ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        written += static_cast<std::size_t>(n);
    }
    struct stat old {};
    mode_t mode = ::stat(file.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        int savedErrno = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        writeFailed(file, std::strerror(savedErrno));
    }
    if (::rename(temporary.c_str(), file.c_str()) != 0) {
        int savedErrno = errno;
        std::error_code ignored;
        fs::remove(temporary, ignored);
        writeFailed(file, std::strerror(savedErrno));
    }
}

// How long taking the folder's lock waits for another holder to let it go: until it is free, a
// while (on the windows' thread), or not at all.
enum class LockWait { UntilFree, Bounded, NotAtAll };

// The thread whose saves wait briefly; none until the program names it.
std::atomic<std::thread::id> briefSavesThread{};

// The longest a save on the windows' thread waits for the folder's lock. Another copy of the
// program holds it for a few milliseconds; a holder that keeps it longer must not freeze the
// window that saves (a document closing at File > Open), whose save then fails and is skipped.
constexpr auto lockWaitBound = std::chrono::milliseconds(1000);
constexpr auto lockRetryPause = std::chrono::milliseconds(10);
// After a save gave up, the saves that follow soon (the other values of the same window) try the
// lock once and do not wait again: a holder that kept it a second keeps it longer as a rule.
constexpr auto giveUpMemory = std::chrono::seconds(10);
std::atomic<std::chrono::steady_clock::rep> lastGaveUp{0};

bool gaveUpLately() {
    const auto when = lastGaveUp.load();
    return when != 0 &&
           std::chrono::steady_clock::now().time_since_epoch().count() - when <
               std::chrono::duration_cast<std::chrono::steady_clock::duration>(giveUpMemory)
                   .count();
}

// An exclusive lock on the application's settings folder, held from reading the settings file
// to renaming its replacement over it, so that two saves at once never lose each other's keys.
class SaveLock {
public:
    SaveLock(const fs::path& folder, const fs::path& file, LockWait wait) {
        std::error_code error;
        fs::create_directories(folder, error);
        if (error)
            writeFailed(file, error.message());
        fd_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd_ < 0)
            writeFailed(file, std::strerror(errno));
        const bool waits = wait == LockWait::Bounded && !gaveUpLately();
        const auto deadline = std::chrono::steady_clock::now() + lockWaitBound;
        // Waiting until free, the lock is taken in turn with the other waiters.
        const int operation = wait == LockWait::UntilFree ? LOCK_EX : LOCK_EX | LOCK_NB;
        while (::flock(fd_, operation) != 0) {
            if (errno == EINTR)
                continue;
            const int savedErrno = errno;
            if (savedErrno == EWOULDBLOCK && waits && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(lockRetryPause);
                continue;
            }
            ::close(fd_);
            if (savedErrno == EWOULDBLOCK && wait == LockWait::Bounded)
                lastGaveUp = std::chrono::steady_clock::now().time_since_epoch().count();
            writeFailed(file, savedErrno == EWOULDBLOCK
                                  ? "another program holds the settings folder locked"
                                  : std::strerror(savedErrno));
        }
        if (wait == LockWait::Bounded)
            lastGaveUp = 0;
    }
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock() { ::close(fd_); }

private:
    int fd_ = -1;
};

fs::path userFile(const std::string& appName) {
    return userConfigFolder(appName) / settingsFileName;
}

// Whether a name is one that a save gives its temporary file beside `file`: the file's name, a
// dot and as many letters or digits as the pattern has X's.
bool isTemporaryName(const std::string& name, const fs::path& file) {
    const std::string stem = file.filename().string() + ".";
    if (name.size() != file.filename().string().size() + temporarySuffix.size() ||
        !name.starts_with(stem))
        return false;
    return std::all_of(
        name.begin() + static_cast<std::ptrdiff_t>(stem.size()), name.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        });
}

} // namespace

void saveSettingsBrieflyOnThisThread() {
    briefSavesThread = std::this_thread::get_id();
}

void removeStaleSettingsTemporaries(const std::string& appName) {
    if (!validAppName(appName))
        return;
    try {
        const fs::path file = resolved(userFile(appName));
        std::error_code error;
        if (!fs::is_directory(file.parent_path(), error))
            return;
        // A save of another process holds this lock from making its temporary file to renaming
        // it: under the lock no temporary is still being written. A lock that is not free at once
        // (a save under way, or another program holding the folder for as long as it likes)
        // leaves the temporaries to a later start rather than keep this one waiting.
        const SaveLock lock(userFile(appName).parent_path(), file, LockWait::NotAtAll);
        std::vector<fs::path> stale;
        for (const auto& entry : fs::directory_iterator(file.parent_path(), error))
            if (isTemporaryName(entry.path().filename().string(), file) &&
                entry.is_regular_file(error) && !entry.is_symlink(error))
                stale.push_back(entry.path());
        for (const auto& path : stale)
            fs::remove(path, error);
    } catch (...) {
        // A temporary that stays does no harm; the start goes on.
    }
}

std::string settingsFilePath(const std::string& appName) {
    return userFile(appName).string();
}

std::string GetSetting(const std::string& appName, const std::string& section,
                       const std::string& key, const std::string& defaultValue) {
    if (!validAppName(appName))
        return defaultValue;
    CSimpleIniA ini;
    loadUserFile(resolved(userFile(appName)), ini);
    const char* stored = ini.GetValue(section.c_str(), key.c_str(), nullptr);
    return stored ? decodeValue(stored) : defaultValue;
}

void SaveSetting(const std::string& appName, const std::string& section, const std::string& key,
                 const std::string& value) {
    if (!validAppName(appName) || !validSection(section) || !validKey(key))
        throw Error(ErrorNumber::InvalidProcedureCall,
                    "A setting cannot be stored under the application \"" + appName +
                        "\", section \"" + section + "\" and key \"" + key + "\".",
                    "SaveSetting");
    const fs::path file = resolved(userFile(appName));
    const SaveLock lock(userFile(appName).parent_path(), file,
                        std::this_thread::get_id() == briefSavesThread.load()
                            ? LockWait::Bounded
                            : LockWait::UntilFree);
    CSimpleIniA ini;
    if (!loadUserFile(file, ini))
        writeFailed(file, "the file there cannot be read and is kept as it is");
    if (ini.SetValue(section.c_str(), key.c_str(), encodeValue(value).c_str()) < 0)
        writeFailed(file, "out of memory");
    std::string text;
    if (ini.Save(text, false) < 0)
        writeFailed(file, "the settings could not be composed");
    // A file may hold a key whose name begins with the mark (after blanks, or after a mark of
    // its own at the start). Written first, that name would begin the file, and the readers
    // would take its mark for an editor's and drop it: a mark in front keeps the name whole.
    if (text.starts_with(byteOrderMark))
        text.insert(0, byteOrderMark);
    writeReplacing(file, text);
}

SettingRows GetAllSettings(const std::string& appName, const std::string& section) {
    SettingRows rows;
    if (!validAppName(appName))
        return rows;
    CSimpleIniA ini;
    loadUserFile(resolved(userFile(appName)), ini);
    CSimpleIniA::TNamesDepend keys;
    if (!ini.GetAllKeys(section.c_str(), keys))
        return rows;
    // SimpleIni lists keys alphabetically; the store promises the order of creation.
    keys.sort(CSimpleIniA::Entry::LoadOrder());
    for (const auto& entry : keys) {
        const char* stored = ini.GetValue(section.c_str(), entry.pItem, "");
        rows.emplace_back(entry.pItem, decodeValue(stored ? stored : ""));
    }
    return rows;
}

std::optional<std::string> machineSetting(const std::string& keyPath,
                                          const std::string& valueName) {
    for (const fs::path& folder : machineConfigFolders()) {
        CSimpleIniA ini;
        if (!loadReadOnlyFile(folder / machineFileName, ini))
            continue;
        if (const char* stored = ini.GetValue(keyPath.c_str(), valueName.c_str(), nullptr))
            return decodeValue(stored);
    }
    return std::nullopt;
}

void setSettingsNoticeHandler(SettingsNoticeHandler handler) {
    noticeHandler = std::move(handler);
}

} // namespace platform
