// Files of every version that wrote projects: each example project cut back to what an older
// version held opens, keeps what it held when saved again, and saves the same bytes from the
// second opening on. The records that each version added follow one another at the file's end.

#include "app/data/program_state.h"
#include "app/data/project_file.h"
#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace kelvarin;
using Image = std::vector<std::uint8_t>;

// The versions that wrote project files before this one, oldest first.
const std::vector<float> olderVersions = {2.0f, 2.4f, 2.5f, 2.51f, 2.6f, 3.0f, 4.0f, 4.1f};

Image readImage(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first bytes of an image, stamped with another version.
Image cutBack(const Image& image, std::size_t length, float version) {
    Image cut(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(length));
    std::memcpy(cut.data() + magicLength, &version, sizeof version);
    return cut;
}

bool opens(const Image& image, ProjectData& model) {
    try {
        return parseProjectImage(image, model, programState().ProgramVersion) == fileOpenOk;
    } catch (const platform::Error&) {
        return false;
    }
}

// As a save writes it: stamped with the program's version.
Image saved(ProjectData model) {
    model.FileHeader.Version = programState().ProgramVersion;
    return buildProjectImage(model);
}

// How much of the image a version held: the reader names the bytes it finds after the last record
// of the version it is told.
std::size_t heldLength(const Image& image, float version) {
    const std::string after = " bytes after its last record.";
    try {
        ProjectData model;
        parseProjectImage(cutBack(image, image.size(), version), model,
                          programState().ProgramVersion);
        return image.size();
    } catch (const platform::Error& e) {
        const auto& text = e.description();
        if (!text.ends_with(after))
            ADD_FAILURE() << text;
        const std::size_t count = text.find_last_of(' ', text.size() - after.size() - 1) + 1;
        return image.size() - std::stoul(text.substr(count, text.size() - after.size() - count));
    }
}

Image savedAfterOpening(const Image& image) {
    ProjectData model;
    EXPECT_TRUE(opens(image, model));
    return saved(model);
}

TEST(ProjectFileVersions, EveryOlderVersionOpensKeepsWhatItHeldAndSavesAlike) {
    std::vector<fs::path> examples;
    for (const auto& entry : fs::directory_iterator(KELVARIN_EXAMPLES))
        examples.push_back(entry.path());
    ASSERT_FALSE(examples.empty()) << "no example projects in " << KELVARIN_EXAMPLES;
    for (const auto& example : examples) {
        // As saved after opening, with every value in the range the reader keeps.
        const Image current = savedAfterOpening(readImage(example));
        std::size_t previous = 0;
        for (float version : olderVersions) {
            SCOPED_TRACE(example.filename().string() + " stamped " + std::to_string(version));
            const std::size_t length = heldLength(current, version);
            EXPECT_GT(length, previous) << "each version adds records at the end";
            previous = length;

            const Image older = cutBack(current, length, version);
            const Image once = savedAfterOpening(older);
            ASSERT_GE(once.size(), older.size());
            EXPECT_TRUE(std::equal(older.begin() + projectHeaderBytes, older.end(),
                                   once.begin() + projectHeaderBytes))
                << "what the older file held is saved as it was";
            // The upgrades are done after the second opening at the latest.
            const Image twice = savedAfterOpening(once);
            EXPECT_EQ(savedAfterOpening(twice), twice);
        }
    }
}

} // namespace
