#include "engine/model/arithmetic.h"

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>
#include <limits>

namespace grendolt {

namespace {
const char* const kSource = "grendolt";

// The platform's conversion (to the nearest, a half to even), with the engine's own error source.
template <class Convert> auto toInteger(double value, Convert convert) {
    try {
        return convert(value);
    } catch (const platform::Error&) {
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    }
}
} // namespace

float toSingle(double value) {
    float single = static_cast<float>(value);
    if (!std::isfinite(single))
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    return single;
}

std::int16_t toInteger16(double value) {
    return toInteger(value, platform::toInt16);
}

std::int32_t toInteger32(double value) {
    return toInteger(value, platform::toInt32);
}

double squareRoot(double value) {
    if (std::isnan(value) || value < 0)
        platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, kSource);
    return std::sqrt(value);
}

double divide(double a, double b) {
    if (b == 0)
        platform::raiseError(a == 0 ? platform::ErrorNumber::Overflow
                                    : platform::ErrorNumber::DivisionByZero,
                             kSource);
    double result = a / b;
    if (!std::isfinite(result))
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    return result;
}

double power(double base, double exponent) {
    if (base < 0 && exponent != std::floor(exponent))
        platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, kSource);
    double result = std::pow(base, exponent);
    if (!std::isfinite(result))
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    return result;
}

} // namespace grendolt
