#pragma once
// The key filters of the boxes that take a number.

#include <cstdint>

namespace kelvarin {

namespace keys {
inline constexpr std::int16_t backspace = 8;
inline constexpr std::int16_t enter = 13;
inline constexpr std::int16_t escape = 27;
inline constexpr std::int16_t firstPrintable = 32;
} // namespace keys

// Keys that move the focus or work on the text as in any text box: Tab, and Ctrl with a letter
// (select all, copy, cut, paste, undo). Enter and Escape are not among them. The arrows, Home,
// End and Delete deliver no key code at all and never reach a filter.
inline bool isNavigationOrEditingKey(std::int16_t key) {
    return key > 0 && key < keys::firstPrintable && key != keys::backspace &&
           key != keys::enter && key != keys::escape;
}

// A key typed into a number box: Backspace, the full stop, the digits and the navigation and
// editing keys pass, any other key is discarded (set to 0). A pasted text is checked where the
// box's value is read, as a typed one is.
inline void numberKeysOnly(std::int16_t& key) {
    const bool digit = key >= '0' && key <= '9';
    if (!(digit || key == keys::backspace || key == '.' || isNavigationOrEditingKey(key)))
        key = 0;
}

// A key typed into a number box that reads its whole text and marks one that is no number: every
// character reaches the text, as do Backspace and the navigation and editing keys; Enter and
// Escape are discarded. A letter or a sign dropped there would join the digits around it into
// another number ("1e300" into 1300, "1x3" into 13).
inline void numberTextKeys(std::int16_t& key) {
    if (!(key >= keys::firstPrintable || key == keys::backspace || isNavigationOrEditingKey(key)))
        key = 0;
}

} // namespace kelvarin
