#pragma once
// A file damaged as a stray write or a failing disk damages one: some bytes in its middle
// overwritten, its size and everything else kept.

#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <fstream>
#include <string>

namespace testsupport {

inline void overwriteMiddle(const std::filesystem::path& file, std::size_t count) {
    const auto size = std::filesystem::file_size(file);
    ASSERT_GT(size, count) << file;
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp(static_cast<std::streamoff>((size - count) / 2));
    out << std::string(count, '\xA5');
    ASSERT_TRUE(out.good()) << file;
}

} // namespace testsupport
