#pragma once
// The key filter of the boxes that take a number without a sign.

#include <cstdint>

namespace kelvarin {

// A key typed into a number box: Backspace, the full stop and the digits pass, any other key is
// discarded (set to 0).
inline void numberKeysOnly(std::int16_t& key) {
    constexpr std::int16_t backspace = 8;
    const bool digit = key >= '0' && key <= '9';
    if (!(digit || key == backspace || key == '.'))
        key = 0;
}

} // namespace kelvarin
