// Fuzz target for the project file reader (libFuzzer, clang only, not part of CI). Every input
// must either be refused with the program's error type or read into a project that the writer
// saves (stamped with the current version, as a save does) as a file the reader takes again;
// after the upgrades of that second reading, a further save and open change nothing.

#include "app/data/project_data.h"
#include "app/data/project_file.h"

#include "platform/errors/errors.h"

#include <cstddef>
#include <cstdint>
#include <span>

namespace {
constexpr float readerVersion = 4.3f;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kelvarin;
    ProjectData model;
    try {
        if (parseProjectImage(std::span(data, size), model, readerVersion) != fileOpenOk)
            return 0;
    } catch (const platform::Error&) {
        return 0;
    }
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
