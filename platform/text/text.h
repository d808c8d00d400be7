#pragma once
// Number text without locale: display patterns, the program's own text of a number, parsing of
// typed and stored numbers, and conversion to integers. The decimal point is always ".". Also the
// program's plain text rules: case, trimming and UTF-8 characters.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Formats a number with a display pattern of '#' and '0' digit places and an optional '.'
// ("###0.000", "###0.00", "##0.###", "##0.00", "#0", "#0.000", "0"). Rounds half away from zero
// on the double value given, so a 32-bit float shows as its exact stored value rounds. A pattern
// whose decimal places are all '#' keeps the point for a whole number ("12." under "##0.###").
std::string formatNumber(double value, std::string_view pattern);

// The program's own text of a 32-bit float: at most 7 significant digits, no trailing zeros,
// "0.5" below one, exponent form ("1.5E+07", "1E-05") for very large or small values.
std::string floatText(float value);

// The same for a double, with at most 15 significant digits.
std::string doubleText(double value);

// The shortest decimal text that reads back to the same 32-bit float; for values that only
// travel as text and must come back unchanged.
std::string shortestFloatText(float value);

// Reads the number at the start of a text as the program's Val does: blanks are skipped, then an
// optional sign, digits, a point, digits and an exponent (E or D); reading stops at the first
// character that does not fit; a text with no number gives 0.
double val(std::string_view text);

// Strict parsing: the whole text (blanks around it aside) must be one number; nothing otherwise.
std::optional<double> parseNumber(std::string_view text);

// Parse or refuse for a 32-bit float field: the whole text one number (as parseNumber) that a
// float can hold; nothing for a text that is no number or whose size lies beyond the float
// range (about 3.4E+38), which would otherwise be stored as infinity.
std::optional<float> parseFloat(std::string_view text);

// The same for a 16-bit whole-number field (a count, a bar size): the number rounded to the
// nearest, a half to the even one (as toInt16); nothing for a text that is no number or whose
// value lies beyond the 16-bit range.
std::optional<std::int16_t> parseInt16(std::string_view text);

// Converts to a 16-bit (32-bit) integer, rounding to the nearest and a half to the even integer.
// A value outside the range (or not a number) throws platform::Error Overflow.
std::int16_t toInt16(double value);
std::int32_t toInt32(double value);

// Case-insensitive search: the 1-based position of needle in haystack from start, or 0.
std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t start = 1);
bool containsNoCase(std::string_view haystack, std::string_view needle);

// Whether two texts are equal apart from the case of ASCII letters.
bool equalsNoCase(std::string_view a, std::string_view b);

// The text without the given characters at either end: spaces only by default, as the program
// trims what a person typed; blanks adds tabs and line ends.
inline constexpr std::string_view spaces = " ";
inline constexpr std::string_view blanks = " \t\r\n";
std::string_view trim(std::string_view text, std::string_view characters = spaces);
// The same as a text of its own, for a caller that keeps it.
std::string trimmed(std::string_view text, std::string_view characters = spaces);

// Letter case of ASCII text.
std::string toUpper(std::string_view text);
std::string toLower(std::string_view text);

// Whether the bytes are UTF-8 as files and databases store it: shortest forms, no surrogates,
// nothing above U+10FFFF.
bool isValidUtf8(std::string_view text);
// Characters of UTF-8 text (code points); a byte that starts no valid sequence is one character.
std::vector<std::string> splitCharacters(const std::string& text);
// How many characters splitCharacters gives, without making them.
std::size_t characterCount(std::string_view text);

} // namespace platform
