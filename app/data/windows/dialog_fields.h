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
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace kelvarin {

inline constexpr platform::OleColour captionBlue = platform::rgb(0, 0, 192);
// A field that fails an input check shows this background until it is changed.
inline constexpr platform::OleColour refusedField = platform::rgb(0, 255, 0);
inline constexpr platform::OleColour white = platform::rgb(255, 255, 255);

// Names the frame and makes its caption alone bold and coloured: its controls keep the window's
// font and colour.
void boldCaption(platform::Frame& frame, const char* name,
                 platform::OleColour colour = captionBlue);

// A combo for a number: every character reaches it (a letter dropped would join the digits around
// it), its window marking and naming a text that is no number; taking the focus selects from the
// caret to the end of its text.
void numberBox(platform::ComboBox& box);

// The line that names a box whose text the design cannot take: "<caption> is <text>, which the
// design cannot use: <advice>", the caption without its closing colon. Its highlight alone would
// not say what is wrong with a number.
std::string unusableEntryText(std::string caption, const std::string& text,
                              const std::string& advice);
// That line when `unusable`, else nothing.
std::optional<std::string> unusableEntry(bool unusable, const std::string& caption,
                                         const std::string& text, const std::string& advice);

// Tells that a page was left with highlighted entries it refused, naming each one with its line.
void tellRefusedEntries(const std::vector<std::string>& lines);

// The boxes of a page that show an entry the design cannot use: each stays as typed, marked in
// the refused colour, while the design keeps what it had, and is named with its line when the
// page is left. Rounded or replaced by another value, the box would show a value the design does
// not keep.
class UnusableEntries {
public:
    // After an entry into `box`: with a line (the entry cannot be used) the box is marked and
    // its line kept, else its mark and line go. Returns whether the entry can be used.
    template <class Box> bool enter(Box& box, std::optional<std::string> line) {
        forget(box);
        if (line) {
            lines_.emplace_back(&box, std::move(*line));
            box.setBackColor(refusedField);
            return false;
        }
        if (box.BackColor() == refusedField)
            box.setBackColor(white);
        return true;
    }
    // The box shows what the design holds again (taken back, or filled from the design).
    void forget(const QWidget& box) {
        std::erase_if(lines_, [&](const auto& entry) { return entry.first == &box; });
    }
    void clear() { lines_.clear(); }
    bool empty() const { return lines_.empty(); }
    // Tells the lines of the boxes still marked, in the order they were typed (the page is
    // left); nothing when there are none.
    void tell() const;

private:
    std::vector<std::pair<const QWidget*, std::string>> lines_;
};

// Adds the numbers to the combo's list: the given ones, or from..to by step.
void addNumbers(platform::ComboBox& box, std::initializer_list<int> values);
void addNumbers(platform::ComboBox& box, int from, int to, int step);

} // namespace kelvarin
