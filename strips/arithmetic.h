#pragma once
// Helpers private to the strips component: the arithmetic faults and name lookups that every
// one of its files raises the same way.

#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>
#include <string>
#include <string_view>

namespace skelmar::detail {

inline constexpr const char* errorSource = "skelmar";

[[noreturn]] inline void raiseUnknownProperty(std::string_view name) {
    throw platform::Error(platform::ErrorNumber::ObjectDoesNotSupportProperty,
                          "Object doesn't support this property or method: " + std::string(name),
                          errorSource);
}

// A result rounded to a 32-bit float. A value the float cannot hold (or 0/0) is an overflow,
// so that no stored result is ever an infinity or a NaN.
inline float toFloat(double value) {
    float result = static_cast<float>(value);
    if (!std::isfinite(result))
        platform::raiseError(platform::ErrorNumber::Overflow, errorSource);
    return result;
}

inline bool sameName(std::string_view a, std::string_view b) {
    return platform::equalsNoCase(a, b);
}

} // namespace skelmar::detail
