// Fuzz target for the project file reader (libFuzzer with clang; every build also runs it on its
// seeds, project_file_fuzz_seeds_test.cpp). Every input must either be refused with the program's
// error type or read into a project that the writer saves (stamped with the current version, as a
// save does) as a file the reader takes again; after the upgrades of that second reading, a
// further save and open change nothing. The input is also written to a file and opened as the
// File commands open it: OpenFile must come to the same verdict, and to the same project when it
// reads one, but for a code edition the program does not know, which it replaces with a new
// project's (and says so). The reader is this program's: files saved now carry its version.
// Run with -max_len=8388608 so that files with counts of 32767 are reached.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/data/settings_readers.h"

#include "platform/errors/errors.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <unistd.h>

namespace {
// The version a save stamps now: an input of it is read, not refused as newer.
const float readerVersion = kelvarin::ProgramState{}.ProgramVersion;
constexpr std::size_t maxInputBytes = 8u << 20;
std::int16_t lastStatus = kelvarin::fileReadError;

const std::string& scratchPath() {
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/project_file_fuzz-" +
               std::to_string(::getpid()) + ".kvn";
    }();
    return path;
}

// OpenFile on the input written to a file; the project it leaves in the model.
std::int16_t openThroughFile(const std::uint8_t* data, std::size_t size) {
    using namespace kelvarin;
    const auto& path = scratchPath();
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        __builtin_trap();
    if (size > 0 && std::fwrite(data, 1, size, out) != size)
        __builtin_trap();
    std::fclose(out);
    projectData() = ProjectData{};
    const auto status = OpenFile(path);
    LockFileAccess(path, lockRelease);
    return status;
}

// The project OpenFile leaves for a parsed model: a code edition that is none of those offered
// becomes a new project's, nothing else.
void asOpenFileTakesIt(kelvarin::ProjectData& model) {
    auto& edition = model.AnchorData.DesignCodeIndex;
    if (kelvarin::designCodeText(edition).empty())
        edition = kelvarin::defaultDesignCodeIndex();
}
} // namespace

// What the reader made of the last input given to the target: 0 when it read a project.
std::int16_t projectFileFuzzLastStatus() {
    return lastStatus;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvarin;
    lastStatus = fileReadError;
    if (size > maxInputBytes)
        return 0;
    programState().ProgramVersion = readerVersion;
    const auto opened = openThroughFile(data, size);

    ProjectData model;
    std::int16_t parsed = fileReadError;
    try {
        parsed = parseProjectImage(std::span(data, size), model, readerVersion);
    } catch (const platform::Error&) {
    }
    lastStatus = parsed;
    // -1 and -2 both come back from OpenFile as -1.
    if (opened != (parsed == fileNewerVersion ? fileNotValid : parsed))
        __builtin_trap();
    if (parsed != fileOpenOk)
        return 0;
    asOpenFileTakesIt(model);
    if (buildProjectImage(projectData()) != buildProjectImage(model))
        __builtin_trap();

    const auto saveAndOpen = [](ProjectData& project) {
        project.FileHeader.Magic = projectFileMagic;
        project.FileHeader.Version = readerVersion;
        const auto image = buildProjectImage(project);
        ProjectData reopened;
        if (parseProjectImage(image, reopened, readerVersion) != fileOpenOk)
            __builtin_trap();
        project = std::move(reopened);
        return image;
    };
    saveAndOpen(model);
    const auto second = saveAndOpen(model);
    if (saveAndOpen(model) != second)
        __builtin_trap();
    return 0;
}
