#pragma once
// What the pages and dialogs of the data and design windows share: the bold, coloured captions of
// their frames, the background of a field that an input check refused, and the number boxes that
// take digits and the point only, with their lists of numbers.

#include "app/data/key_filters.h"
#include "platform/colours/colours.h"
#include "platform/combos/combos.h"
#include "platform/widgets/widgets.h"

#include <cstdint>
#include <initializer_list>

namespace kelvarin {

inline constexpr platform::OleColour captionBlue = platform::rgb(0, 0, 192);
// A field that fails an input check shows this background until it is changed.
inline constexpr platform::OleColour refusedField = platform::rgb(0, 255, 0);
inline constexpr platform::OleColour white = platform::rgb(255, 255, 255);

// Names the frame and makes its caption alone bold and coloured: its controls keep the window's
// font and colour.
void boldCaption(platform::Frame& frame, const char* name,
                 platform::OleColour colour = captionBlue);

// A combo for a number: only the number keys reach it, and taking the focus selects from the
// caret to the end of its text.
void numberBox(platform::ComboBox& box);

// Adds the numbers to the combo's list: the given ones, or from..to by step.
void addNumbers(platform::ComboBox& box, std::initializer_list<int> values);
void addNumbers(platform::ComboBox& box, int from, int to, int step);

} // namespace kelvarin
