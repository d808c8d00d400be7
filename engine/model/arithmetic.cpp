#include "engine/model/arithmetic.h"

#include "platform/errors/errors.h"

#include <cmath>
#include <limits>

namespace grendolt {

namespace {
const char* const kSource = "grendolt";

double roundHalfEven(double value) {
    double lower = std::floor(value);
    double fraction = value - lower;
    if (fraction > 0.5)
        return lower + 1;
    if (fraction < 0.5)
        return lower;
    return std::fmod(lower, 2.0) == 0 ? lower : lower + 1;
}

template <class Int> Int toInteger(double value) {
    if (!std::isfinite(value))
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    double rounded = roundHalfEven(value);
    if (rounded < std::numeric_limits<Int>::min() || rounded > std::numeric_limits<Int>::max())
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    return static_cast<Int>(rounded);
}
} // namespace

std::int16_t toInteger16(double value) {
    return toInteger<std::int16_t>(value);
}

std::int32_t toInteger32(double value) {
    return toInteger<std::int32_t>(value);
}

namespace detail {

void raiseOverflow() {
    platform::raiseError(platform::ErrorNumber::Overflow, kSource);
}

void raiseInvalidProcedureCall() {
    platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, kSource);
}

void raiseDivisionError(double numerator) {
    platform::raiseError(numerator == 0 ? platform::ErrorNumber::Overflow
                                        : platform::ErrorNumber::DivisionByZero,
                         kSource);
}

} // namespace detail

} // namespace grendolt
