#pragma once
// A number box of a page with what belongs to it: its caption and unit label, the keys it takes
// (every character, Backspace, and the keys that move the focus or edit the text as in any text
// box: a letter dropped would join the digits around it), the reading of its text (a number a
// 32-bit float holds, or for a count a whole number within 16 bits, else refused, with the refused
// colour), and the value of the record it shows and writes. A point typed into a count reaches its
// text, where it is refused in sight: dropped, it would join the digits around it into a number ten
// times larger.
//
// The box stays the page's own control with its own event handler: the field reports each entry
// to that handler, which stores the value and does the page's follow-up work.

#include "app/data/windows/dialog_fields.h"
#include "platform/combos/combos.h"
#include "platform/widgets/widgets.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace kelvarin {

// How an entry reached a field: its text changed, an item was picked from its list, or a key
// that the field takes was typed (reported before the key reaches the text).
enum class FieldEntry { Change, Click, Key };

// Whether a field holds any number or a whole one (a count, or a value stored whole).
enum class FieldKind { Number, Count };

// A count box's text as a whole number within 16 bits: nothing for a text that is no number,
// holds a point or a fraction, or lies beyond 16 bits (never rounded: "2.5" is no count).
std::optional<std::int16_t> wholeCount(const std::string& text);

// What the design's values held as the entry now in their number box began (as the page was
// filled, or as the box took the focus), each known by its place. An entry the design cannot
// take leaves the design with them, never with a number passed on the way as it was typed
// ("1e30" of "1e300", the 39 digits of 42).
class ValuesBeforeEntry {
public:
    void hold(const float& value) { held_[&value] = value; }
    void clear() { held_.clear(); }
    // Puts back what `value` held as the entry began; nothing when none was held.
    void restore(float& value) const;
    // The value after an entry: the number read when the design takes the entry (an empty box,
    // being retyped, changes nothing), else the value held as the entry began.
    void keep(float& value, std::optional<float> read, bool takes) const;

private:
    std::map<const float*, float> held_;
};

class NumericField {
public:
    // The record's value the field shows and writes: a reference into the record the page is
    // given, looked up at each use so that a page may be given its record after it was made.
    using Value = std::function<float&()>;

    NumericField(platform::ComboBox* box, Value value, FieldKind kind = FieldKind::Number);

    platform::ComboBox* box() const { return box_; }
    FieldKind kind() const { return kind_; }
    platform::Label* caption = nullptr;
    platform::Label* unit = nullptr;
    // The numbers its list offers: count + 1 numbers from start on by step.
    struct NumberList {
        float step = 0;
        float start = 0;
        std::int16_t count = -1;
    };
    std::optional<NumberList> list;

    // Filters the keys typed into the box and reports every entry to `entered`.
    void connect(std::function<void(FieldEntry)> entered);

    // The text as a number a float holds; nothing for an empty text or one that is no number.
    std::optional<float> number() const;
    // The text as a whole number within 16 bits; nothing for a text that is no number, holds a
    // point or a fraction, or lies beyond 16 bits.
    std::optional<std::int16_t> count() const;
    bool empty() const;
    // Whether the text is empty or one the field holds: a number a float holds, for a count a
    // whole number within 16 bits.
    bool takes() const;

    bool bound() const { return static_cast<bool>(value_); }
    float& value() const { return value_(); }
    // Writes project data: the box's number into the value; the value stays as it was, and false
    // is given, for a text that is no number.
    bool store() const;
    // The box's number, or the error (Type mismatch) that stops a write-back; a count beyond 16
    // bits raises Overflow, one that is no whole number Type mismatch.
    float required() const;
    std::int16_t requiredCount() const;
    // The value as the box's text.
    void show() const;
    void show(float shown) const;

    // A refused field shows the refused colour until its next entry.
    void refuse() const;
    void accept() const;
    bool refused() const;
    // A field that must hold a number other than 0: an empty text, a text that is no number and
    // 0 are refused (painted only when `paint`).
    bool checkNonZero(bool paint) const;

private:
    platform::ComboBox* box_;
    Value value_;
    FieldKind kind_;
};

} // namespace kelvarin
