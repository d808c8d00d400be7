#pragma once
// Colours as the program writes them: one 32-bit value &H00BBGGRR (red in the low byte), the form
// every window, grid and picture takes.

#include <cstdint>

namespace platform {

using OleColour = std::uint32_t;

// The RGB function of the program; a component above 255 counts as 255, below 0 as 0.
constexpr OleColour rgb(int red, int green, int blue) {
    auto clamp = [](int v) { return static_cast<OleColour>(v < 0 ? 0 : v > 255 ? 255 : v); };
    return clamp(red) | clamp(green) << 8 | clamp(blue) << 16;
}
constexpr int redOf(OleColour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int greenOf(OleColour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int blueOf(OleColour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

} // namespace platform
