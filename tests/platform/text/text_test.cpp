// Number text: display patterns and their rounding, the program's own text of a number,
// Val-style and strict parsing, 16-bit conversion, case-insensitive search and UTF-8 characters.

#include "platform/text/text.h"

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace platform;

namespace {

struct FormatCase {
    double value;
    const char* pattern;
    const char* expected;
};

TEST(NumberText, PatternsRoundHalfAwayFromZeroOnTheStoredValue) {
    const FormatCase cases[] = {
        // 0.0005 stored as a 32-bit float is 0.00050000002: above the half, so it rounds up.
        {static_cast<double>(0.0005f), "#0.000", "0.001"},
        // 2.675 stored as a 32-bit float is 2.67499995: below the half, so it rounds down.
        {static_cast<double>(2.675f), "#0.00", "2.67"},
        // Exact halves go away from zero.
        {0.5, "#0", "1"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.125, "##0.00", "0.13"},
        {-0.125, "###0.00", "-0.13"},
        {1234.5678, "###0.000", "1234.568"},
        {0.0, "###0.000", "0.000"},
        {9.9996, "###0.000", "10.000"},
        {12345678.0, "#0", "12345678"},
        // Optional decimals drop trailing zeros and keep the point for a whole number.
        {12.0, "##0.###", "12."},
        {12.5, "##0.###", "12.5"},
        {0.0004, "##0.###", "0."},
        {static_cast<double>(1.1f), "##0.###", "1.1"},
        // A value that rounds to zero shows no minus sign.
        {-0.0004, "#0.000", "0.000"},
        {-3.25, "#0.000", "-3.250"},
        // Exact halves at any place go away from zero (0.0625 = 1/16, 0.3125 = 5/16); the
        // double nearest 2.0005 lies above the half (2.00050000000000016...), the one nearest
        // 1.0005 below it (1.00049999999999994...).
        {0.0625, "##0.000", "0.063"},
        {-0.0625, "##0.000", "-0.063"},
        {0.375, "#0.00", "0.38"},
        {1.5, "#0", "2"},
        {std::ldexp(5.0, -4), "#0.000", "0.313"},
        {2.0005, "#0.000", "2.001"},
        {1.0005, "#0.000", "1.000"},
        {static_cast<double>(0.1f), "###0.000", "0.100"},
        {static_cast<double>(58.116f), "###0.000", "58.116"},
        // Whole numbers beyond 2^53 and the tiniest doubles are written from their exact value.
        {1e20, "#0", "100000000000000000000"},
        {9007199254740993.0, "#0.0", "9007199254740992.0"},
        {std::numeric_limits<double>::denorm_min(), "#0.000", "0.000"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(formatNumber(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(NumberText, ProgramTextOfANumber) {
    EXPECT_EQ(floatText(0.1f), "0.1");
    EXPECT_EQ(floatText(2.675f), "2.675");
    EXPECT_EQ(floatText(-12.5f), "-12.5");
    EXPECT_EQ(floatText(1234567.8f), "1234568");
    EXPECT_EQ(floatText(12345678.0f), "1.234568E+07");
    EXPECT_EQ(floatText(0.0001f), "0.0001");
    EXPECT_EQ(floatText(0.00001f), "1E-05");
    EXPECT_EQ(floatText(0.0f), "0");
    EXPECT_EQ(doubleText(0.1 + 0.2), "0.3");
    EXPECT_EQ(doubleText(1e20), "1E+20");
}

TEST(NumberText, ShortestTextReadsBackToTheSameFloat) {
    for (float f : {0.1f, 2.675f, -1.0f / 3.0f, 1e-8f, 3.4e38f, 16777217.0f, 0.0f}) {
        std::string text = shortestFloatText(f);
        EXPECT_EQ(static_cast<float>(val(text)), f) << text;
        EXPECT_EQ(static_cast<float>(*parseNumber(text)), f) << text;
    }
    EXPECT_EQ(shortestFloatText(0.1f), "0.1");
}

TEST(NumberText, ValReadsTheLeadingNumber) {
    const std::pair<const char*, double> cases[] = {
        {"12.5 kips", 12.5}, {"  -3", -3.0},   {"1 2 3", 123.0}, {"abc", 0.0},
        {"", 0.0},           {".5", 0.5},      {"1e3", 1000.0},  {"2D2", 200.0},
        {"1e", 1.0},         {"+7.25x", 7.25}, {"&H1F", 31.0},   {"3,5", 3.0},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_DOUBLE_EQ(val(text), expected) << text;
}

TEST(NumberText, StrictParsingReportsFailure) {
    EXPECT_EQ(parseNumber(" 4.5 "), 4.5);
    EXPECT_EQ(parseNumber("-1e-3"), -0.001);
    for (const char* bad : {"", " ", "4.5x", "x4", "1,5", "inf", "nan", "--1", "0x10", "1 2"})
        EXPECT_FALSE(parseNumber(bad).has_value()) << bad;
}

TEST(NumberText, FloatFieldsRefuseWhatAFloatCannotHold) {
    const std::pair<const char*, float> taken[] = {
        {"4000", 4000.0f}, {" 0.75 ", 0.75f}, {"-2.5", -2.5f}, {"3.4E+38", 3.4e38f}, {"0", 0.0f}};
    for (const auto& [text, expected] : taken)
        EXPECT_EQ(parseFloat(text), expected) << text;
    // 1e44 and a 42-digit number overflow a float to infinity; 1e400 overflows even a double.
    for (const char* refused : {"1e44", "-1e44", "123456789012345678901234567890123456789012",
                                "1e400", "", "abc", "4 000", "inf"})
        EXPECT_FALSE(parseFloat(refused).has_value()) << refused;
}

TEST(NumberText, WholeNumberFieldsRoundAndRefuseBeyondSixteenBits) {
    const std::pair<const char*, int> taken[] = {
        {" 12 ", 12}, {"2.5", 2}, {"3.5", 4}, {"-2", -2}, {"32767.4", 32767}, {"-32768.5", -32768}};
    for (const auto& [text, expected] : taken)
        EXPECT_EQ(parseInt16(text), expected) << text;
    for (const char* refused : {"32767.5", "40000", "-32768.6", "1e44", "", "12a", "-", "1.2.3"})
        EXPECT_FALSE(parseInt16(refused).has_value()) << refused;
}

TEST(NumberText, SixteenBitConversionRoundsHalfToEven) {
    const std::pair<double, int> cases[] = {
        {0.5, 0},       {1.5, 2},         {2.5, 2},         {-2.5, -2},         {-0.5, 0},
        {2.5000001, 3}, {32767.0, 32767}, {32767.4, 32767}, {-32768.0, -32768}, {-32768.5, -32768},
    };
    for (const auto& [value, expected] : cases)
        EXPECT_EQ(toInt16(value), expected) << value;
    for (double overflow : {32767.5, 32768.0, -32768.6, -40000.0, std::nan("")}) {
        try {
            toInt16(overflow);
            ADD_FAILURE() << overflow << " did not overflow";
        } catch (const Error& e) {
            EXPECT_EQ(e.number(), ErrorNumber::Overflow);
        }
    }
    EXPECT_EQ(toInt32(2147483647.0), 2147483647);
    EXPECT_THROW(toInt32(2147483647.5), Error);
}

TEST(NumberText, CaseInsensitiveSearch) {
    EXPECT_EQ(findNoCase("Headed Stud", "STUD"), 8u);
    EXPECT_EQ(findNoCase("abcabc", "ABC", 2), 4u);
    EXPECT_EQ(findNoCase("abc", "x"), 0u);
    EXPECT_EQ(findNoCase("abc", "", 2), 2u);
    EXPECT_TRUE(containsNoCase("Adhesive Anchor", "adhesive"));
    EXPECT_FALSE(containsNoCase("Expansion", "adhesive"));
    EXPECT_EQ(toUpper("aCi 318"), "ACI 318");
}

TEST(PlainText, Utf8CharactersAndTheirValidity) {
    const std::pair<const char*, bool> cases[] = {
        {"", true},
        {"psi \xCF\x88, kappa \xCE\xBA", true},
        {"\xF0\x9F\x94\xA9", true},  // U+1F529, four bytes
        {"\xC0\xAF", false},         // "/" in an overlong form
        {"\xE0\x80\xAF", false},     // the same, three bytes
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // above U+10FFFF
        {"\xCF", false},             // cut short
        {"a\x80", false},            // a continuation byte alone
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(isValidUtf8(text), valid) << text;
        EXPECT_EQ(characterCount(text), splitCharacters(text).size()) << text;
    }
    const std::vector<std::string> expected = {"\xCF\x88", "a", "\x80", "b"};
    EXPECT_EQ(splitCharacters("\xCF\x88"
                              "a\x80"
                              "b"),
              expected);
    EXPECT_EQ(characterCount("\xCF\x88"
                             "a\x80"
                             "b"),
              4u);
}

} // namespace
