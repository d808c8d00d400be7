// The project file reader's fuzz target on its seeds, in every build: the example projects as
// written, which it must read, then cut short by a byte and followed by a stray byte, which it must
// refuse, and each naming a code edition the program does not know, which File > Open replaces. A
// seed that breaks one of the target's promises stops the program.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);
std::int16_t projectFileFuzzLastStatus();

namespace {

namespace fs = std::filesystem;

// The target's verdict on one input: 0 when it read a project.
std::int16_t targetReads(const std::vector<std::uint8_t>& input) {
    EXPECT_EQ(LLVMFuzzerTestOneInput(input.data(), input.size()), 0);
    return projectFileFuzzLastStatus();
}

TEST(ProjectFileFuzzSeeds, EverySeedIsReadAndKeepsTheReadersPromises) {
    std::vector<fs::path> seeds;
    for (const auto& entry : fs::directory_iterator(KELVARIN_FUZZ_SEEDS))
        if (entry.is_regular_file())
            seeds.push_back(entry.path());
    ASSERT_FALSE(seeds.empty()) << "no seeds in " << KELVARIN_FUZZ_SEEDS;
    for (const auto& seed : seeds) {
        SCOPED_TRACE(seed.string());
        std::ifstream in(seed, std::ios::binary);
        std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in),
                                        std::istreambuf_iterator<char>()};
        ASSERT_FALSE(bytes.empty());
        EXPECT_EQ(targetReads(bytes), kelvarin::fileOpenOk) << "the seed was refused";

        auto shorter = bytes;
        shorter.pop_back();
        EXPECT_NE(targetReads(shorter), kelvarin::fileOpenOk) << "a file cut short was read";
        auto longer = bytes;
        longer.push_back(0);
        EXPECT_NE(targetReads(longer), kelvarin::fileOpenOk) << "a stray byte was read";

        // The same project naming an edition after the two offered (0 2008, 1 2005).
        kelvarin::ProjectData model;
        ASSERT_EQ(
            kelvarin::parseProjectImage(bytes, model, kelvarin::ProgramState{}.ProgramVersion),
            kelvarin::fileOpenOk);
        model.AnchorData.DesignCodeIndex = 7;
        EXPECT_EQ(targetReads(kelvarin::buildProjectImage(model)), kelvarin::fileOpenOk);
    }
}

} // namespace
