#pragma once
// Arithmetic of the engine's formulas. Intermediate values are doubles; a value is stored as a
// 32-bit float. A step that would leave an infinity or a NaN raises the error the program has
// always raised for it, so that no result ever holds one.

#include <cstdint>

namespace grendolt {

// pi as the engine has always held it: the 32-bit float nearest 3.14159.
inline constexpr float kPi = 3.14159f;

// Rounds to a 32-bit float; a value beyond its range (or not a number) raises Overflow.
float toSingle(double value);

// Rounds to a 16-bit integer, a half going to the even integer; out of range raises Overflow.
std::int16_t toInteger16(double value);
std::int32_t toInteger32(double value);

// Square root; a negative argument raises "Invalid procedure call or argument".
double squareRoot(double value);

// a / b; b = 0 raises "Division by zero" (0 / 0 raises Overflow).
double divide(double a, double b);

// base ^ exponent; a negative base with a fractional exponent raises "Invalid procedure call".
double power(double base, double exponent);

} // namespace grendolt
