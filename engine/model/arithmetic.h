#pragma once
// Arithmetic of the engine's formulas. Intermediate values are doubles; a value is stored as a
// 32-bit float. A step that would leave an infinity or a NaN raises the error the program has
// always raised for it, so that no result ever holds one.

#include <cmath>
#include <cstdint>

namespace grendolt {

// pi as the engine has always held it: the 32-bit float nearest 3.14159.
inline constexpr float kPi = 3.14159f;

namespace detail {
// The errors of the helpers below, raised out of line so that the helpers themselves stay small
// enough to inline into the formulas.
[[noreturn]] void raiseOverflow();
[[noreturn]] void raiseInvalidProcedureCall();
[[noreturn]] void raiseDivisionError(double numerator);
} // namespace detail

// Rounds to a 32-bit float; a value beyond its range (or not a number) raises Overflow.
inline float toSingle(double value) {
    const float single = static_cast<float>(value);
    if (!std::isfinite(single))
        detail::raiseOverflow();
    return single;
}

// Rounds to a 16-bit integer, a half going to the even integer; out of range raises Overflow.
std::int16_t toInteger16(double value);
std::int32_t toInteger32(double value);

// Square root; a negative argument raises "Invalid procedure call or argument".
inline double squareRoot(double value) {
    if (std::isnan(value) || value < 0)
        detail::raiseInvalidProcedureCall();
    return std::sqrt(value);
}

// a / b; b = 0 raises "Division by zero" (0 / 0 raises Overflow).
inline double divide(double a, double b) {
    if (b == 0)
        detail::raiseDivisionError(a);
    const double result = a / b;
    if (!std::isfinite(result))
        detail::raiseOverflow();
    return result;
}

// base ^ exponent; a negative base with a fractional exponent raises "Invalid procedure call".
inline double power(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent))
        detail::raiseInvalidProcedureCall();
    const double result = std::pow(base, exponent);
    if (!std::isfinite(result))
        detail::raiseOverflow();
    return result;
}

} // namespace grendolt
