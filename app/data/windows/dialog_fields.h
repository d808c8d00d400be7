#pragma once
// What the pages and dialogs of the data and design windows share: the bold, coloured captions of
// their frames, the background of a field that an input check refused, and the number boxes that
// take digits and the point only.

#include "platform/colours/colours.h"
#include "platform/widgets/widgets.h"

#include <cstdint>

namespace kelvarin {

inline constexpr platform::OleColour captionBlue = platform::rgb(0, 0, 192);
// A field that fails an input check shows this background until it is changed.
inline constexpr platform::OleColour refusedField = platform::rgb(0, 255, 0);
inline constexpr platform::OleColour white = platform::rgb(255, 255, 255);

// Names the frame and makes its caption alone bold and coloured: its controls keep the window's
// font and colour.
void boldCaption(platform::Frame& frame, const char* name,
                 platform::OleColour colour = captionBlue);

// A key typed into a number box: Backspace, the full stop and the digits pass, any other key is
// discarded (set to 0).
void numberKeysOnly(std::int16_t& key);

} // namespace kelvarin
