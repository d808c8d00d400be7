// The project file reader's fuzz target on its seeds, in every build: the example projects as
// written, cut short by a byte and followed by a stray byte. A seed that breaks one of the
// target's promises stops the program.

#include "testsupport.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace {

namespace fs = std::filesystem;

TEST(ProjectFileFuzzSeeds, EverySeedKeepsTheReadersPromises) {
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
        auto shorter = bytes;
        shorter.pop_back();
        auto longer = bytes;
        longer.push_back(0);
        for (const auto* input : {&bytes, &shorter, &longer})
            EXPECT_EQ(LLVMFuzzerTestOneInput(input->data(), input->size()), 0);
    }
}

} // namespace
