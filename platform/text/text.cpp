#include "text.h"

#include "platform/errors/errors.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <system_error>

namespace platform {
namespace {

// The longest fixed text of a double the patterns ask for: 309 whole digits, the point and the
// decimals of a pattern (a pattern has a handful; more are not written).
constexpr int maxPatternDecimals = 30;
constexpr std::size_t maxFixedDigits = 309 + 1 + maxPatternDecimals + 2;

// Whether a non-negative double lies exactly halfway between two numbers of that many decimals:
// value x 10^decimals x 2 is an odd whole number. With value = m x 2^e (m odd), that is
// m x 5^decimals x 2^(e + 1 + decimals), odd and whole exactly when e + 1 + decimals is 0.
bool isExactHalf(double value, int decimals) {
    if (value == 0)
        return false;
    int exponent = 0;
    const double fraction = std::frexp(value, &exponent); // value = fraction x 2^exponent
    auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    int e = exponent - 53;
    const int zeros = std::countr_zero(mantissa);
    e += zeros;
    return e + 1 + decimals == 0;
}

struct Pattern {
    int minIntegerDigits = 0;
    int requiredDecimals = 0;
    int optionalDecimals = 0;
    bool hasPoint = false;
};

Pattern parsePattern(std::string_view pattern) {
    Pattern p;
    bool afterPoint = false;
    for (char c : pattern) {
        if (c == '.') {
            afterPoint = true;
            p.hasPoint = true;
        } else if (!afterPoint && c == '0') {
            ++p.minIntegerDigits;
        } else if (afterPoint && c == '0') {
            // A '0' after a '#' still counts as required, as the formatting has always done.
            p.requiredDecimals += 1 + p.optionalDecimals;
            p.optionalDecimals = 0;
        } else if (afterPoint && c == '#') {
            ++p.optionalDecimals;
        }
    }
    return p;
}

std::string generalText(double value, int significantDigits) {
    if (value == 0.0 || std::isnan(value))
        return "0";
    std::array<char, 64> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.*G", significantDigits, value);
    return buffer.data();
}

template <class Int> Int toIntegerHalfEven(double value) {
    if (std::isnan(value))
        raiseError(ErrorNumber::Overflow, "toInteger");
    double rounded = std::nearbyint(value); // the default rounding mode sends a half to even
    if (rounded < static_cast<double>(std::numeric_limits<Int>::min()) ||
        rounded > static_cast<double>(std::numeric_limits<Int>::max()))
        raiseError(ErrorNumber::Overflow, "toInteger");
    return static_cast<Int>(rounded);
}

} // namespace

std::string formatNumber(double value, std::string_view pattern) {
    const Pattern p = parsePattern(pattern);
    if (std::isnan(value) || std::isinf(value))
        return generalText(value, 15);
    const bool negative = std::signbit(value);
    const double magnitude = std::fabs(value);
    const int decimals = std::min(p.requiredDecimals + p.optionalDecimals, maxPatternDecimals);

    // The stored value rounded to the decimals, correctly: a fixed text of the exact value rounds
    // to nearest, which is half away from zero except at an exact half, where it may go to even.
    // An exact half is written with one decimal more (exactly: its last digit a 5) and rounded
    // up by hand. The first place of the buffer takes a carry into a new leading digit.
    const bool half = isExactHalf(magnitude, decimals);
    std::array<char, maxFixedDigits + 1> buffer{};
    char* const first = buffer.data() + 1;
    char* last = std::to_chars(first, buffer.data() + buffer.size(), magnitude,
                               std::chars_format::fixed, decimals + (half ? 1 : 0))
                     .ptr;
    char* intBegin = first;
    if (half) {
        --last; // the 5
        bool carry = true;
        for (char* d = last; carry && d > first;) {
            --d;
            if (*d == '.')
                continue;
            carry = *d == '9';
            *d = carry ? '0' : static_cast<char>(*d + 1);
        }
        if (carry)
            *--intBegin = '1';
    }
    const char* const point = std::find(first, last, '.');
    const char* intEnd = point;
    const char* fracBegin = point == last ? last : point + 1;
    const char* fracEnd = last;
    while (fracEnd - fracBegin > p.requiredDecimals && fracEnd[-1] == '0')
        --fracEnd;
    while (intBegin < intEnd && *intBegin == '0')
        ++intBegin;
    const char* const wholeBegin = intBegin;

    const auto nonZero = [](char c) { return c != '0'; };
    // A value that rounds to zero shows no minus sign.
    const bool minus = negative && (std::any_of(wholeBegin, intEnd, nonZero) ||
                                    std::any_of(fracBegin, fracEnd, nonZero));
    const auto wholeDigits = static_cast<int>(intEnd - wholeBegin);
    std::string text;
    if (minus)
        text += '-';
    text.append(static_cast<std::size_t>(std::max(p.minIntegerDigits - wholeDigits, 0)), '0');
    text.append(wholeBegin, intEnd);
    if (p.hasPoint) {
        text += '.';
        text.append(fracBegin, fracEnd);
    }
    return text;
}

std::string floatText(float value) {
    return generalText(static_cast<double>(value), 7);
}

std::string doubleText(double value) {
    return generalText(value, 15);
}

std::string shortestFloatText(float value) {
    std::array<char, 64> buffer{};
    auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
    return std::string(buffer.data(), result.ptr);
}

double val(std::string_view text) {
    // Blanks, tabs and line feeds are skipped wherever they stand.
    std::string s;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n')
            s += c;
    std::size_t i = 0;
    if (s.size() >= 2 && s[0] == '&' &&
        (s[1] == 'H' || s[1] == 'h' || s[1] == 'O' || s[1] == 'o')) {
        int base = (s[1] == 'H' || s[1] == 'h') ? 16 : 8;
        long long n = 0;
        std::from_chars(s.data() + 2, s.data() + s.size(), n, base);
        return static_cast<double>(n);
    }
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-'))
        negative = s[i++] == '-';
    std::string number;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        number += s[i++];
    if (i < s.size() && s[i] == '.') {
        number += s[i++];
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            number += s[i++];
    }
    if (number.empty() || number == ".")
        return 0.0;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < s.size() && (s[j] == '+' || s[j] == '-'))
            exponent += s[j++];
        std::size_t digitsStart = j;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            exponent += s[j++];
        if (j > digitsStart)
            number += exponent;
    }
    double parsed = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), parsed);
    if (result.ec == std::errc::result_out_of_range)
        raiseError(ErrorNumber::Overflow, "val");
    return negative ? -parsed : parsed;
}

std::optional<double> parseNumber(std::string_view text) {
    text = trim(text, blanks);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    // Only digits and a point may start the number: no "inf", "nan" or hexadecimal.
    if (text.empty() ||
        !(std::isdigit(static_cast<unsigned char>(text.front())) || text.front() == '.'))
        return std::nullopt;
    double parsed = 0.0;
    auto result =
        std::from_chars(text.data(), text.data() + text.size(), parsed, std::chars_format::general);
    if (result.ec != std::errc() || result.ptr != text.data() + text.size())
        return std::nullopt;
    return negative ? -parsed : parsed;
}

std::optional<float> parseFloat(std::string_view text) {
    const auto value = parseNumber(text);
    if (!value || std::fabs(*value) > double{std::numeric_limits<float>::max()})
        return std::nullopt;
    return static_cast<float>(*value);
}

std::optional<std::int16_t> parseInt16(std::string_view text) {
    const auto value = parseNumber(text);
    // The rounding range of toInt16: a half rounds to the even end.
    if (!value || !(*value >= -32768.5 && *value < 32767.5))
        return std::nullopt;
    return toInt16(*value);
}

std::int16_t toInt16(double value) {
    return toIntegerHalfEven<std::int16_t>(value);
}

std::int32_t toInt32(double value) {
    return toIntegerHalfEven<std::int32_t>(value);
}

std::string toUpper(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

std::string toLower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

std::size_t findNoCase(std::string_view haystack, std::string_view needle, std::size_t start) {
    if (start < 1 || start > haystack.size() + 1)
        return 0;
    std::string h = toLower(haystack);
    std::string n = toLower(needle);
    auto at = h.find(n, start - 1);
    return at == std::string::npos ? 0 : at + 1;
}

bool containsNoCase(std::string_view haystack, std::string_view needle) {
    return findNoCase(haystack, needle) != 0;
}

bool equalsNoCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string_view trim(std::string_view text, std::string_view characters) {
    const auto first = text.find_first_not_of(characters);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(characters) - first + 1);
}

std::string trimmed(std::string_view text, std::string_view characters) {
    return std::string(trim(text, characters));
}

namespace {
// Length of the UTF-8 sequence starting at text[i], 0 when it is not well formed.
std::size_t sequenceLength(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t code = 0;
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1F;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07;
    } else {
        return 0;
    }
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    if (overlong || surrogate || code > 0x10FFFF)
        return 0;
    return length;
}
} // namespace

bool isValidUtf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceLength(text, i);
        if (length == 0)
            return false;
        i += length;
    }
    return true;
}

std::vector<std::string> splitCharacters(const std::string& text) {
    std::vector<std::string> characters;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t length = sequenceLength(text, i);
        if (length == 0)
            length = 1;
        characters.push_back(text.substr(i, length));
        i += length;
    }
    return characters;
}

std::size_t characterCount(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++count)
        i += std::max<std::size_t>(sequenceLength(text, i), 1);
    return count;
}

} // namespace platform
