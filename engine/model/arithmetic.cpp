/*
 * Holds the parts of the arithmetic helpers that are not inline: the two conversions to integers
 * and the functions that raise errors for the inline formulas.
 */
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
        // Whatever platform error the conversion raised, the caller sees Overflow under the
        // engine's source: 40000 ends here for 16 bits but converts for 32.
        platform::raiseError(platform::ErrorNumber::Overflow, kSource);
    }
}
} // namespace

std::int16_t toInteger16(double value) {
    return toInteger(value, platform::toInt16);
}

std::int32_t toInteger32(double value) {
    return toInteger(value, platform::toInt32);
}

namespace detail {

void raiseOverflow() {
    platform::raiseError(platform::ErrorNumber::Overflow, kSource);
}

void raiseInvalidProcedureCall() {
    platform::raiseError(platform::ErrorNumber::InvalidProcedureCall, kSource);
}

void raiseDivisionError(double numerator) {
    // A NaN numerator compares unequal to 0, so NaN / 0 reports DivisionByZero, as 5 / 0 does.
    platform::raiseError(numerator == 0 ? platform::ErrorNumber::Overflow
                                        : platform::ErrorNumber::DivisionByZero,
                         kSource);
}

} // namespace detail

} // namespace grendolt
