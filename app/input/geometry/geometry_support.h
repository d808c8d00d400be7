#pragma once
// Helpers of the plan geometry, shared with the sketches that draw it: checked 16-bit arithmetic
// and checked array access, so that counts read from a project file or changed by a page apart
// from their arrays raise a clean error instead of reaching past an array.

#include "app/data/element.h"
#include "app/data/member_kind.h"
#include "app/data/project_data.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace kelvarin::geometry::detail {

// The layout constants of pi and 2 pi, to five decimals as the program has always used them:
// stored coordinates of saved projects were computed with these values.
inline constexpr double pi = 3.14159;
inline constexpr double twoPi = 6.28318;
inline constexpr double degreesToRadians = pi / 180.0;

// Concrete.MemberShape and AnchorPattern values.
enum MemberShape : std::int16_t { rectangular = 0, circular = 1, octagonal = 2 };
enum AnchorPatternKind : std::int16_t {
    rectangularPattern = 0,
    circularPattern = 1,
    userPattern = 2
};

// A result of 16-bit integer arithmetic; a value outside the range raises Overflow.
inline std::int16_t int16Result(long value) {
    if (value < std::numeric_limits<std::int16_t>::min() ||
        value > std::numeric_limits<std::int16_t>::max())
        platform::raiseError(platform::ErrorNumber::Overflow);
    return static_cast<std::int16_t>(value);
}

// Element `index` of a 0-based project array; a missing one raises Subscript out of range.
using kelvarin::element;

// The number of the error being handled, for a routine that traps its errors and returns it:
// called only from inside a catch block.
inline long numberOfCurrentError() {
    try {
        throw;
    } catch (const platform::Error& e) {
        return e.number();
    } catch (...) {
        return platform::ErrorNumber::InvalidProcedureCall;
    }
}

// Re-dimensions a project array to 0..upperBound with every element cleared; a negative bound
// raises Subscript out of range and leaves the array as it was.
template <class T> void redimChecked(std::vector<T>& array, long upperBound) {
    if (upperBound < 0)
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange);
    redim(array, static_cast<std::size_t>(upperBound));
}

// The inset of the longitudinal bar centres from a face: cover, tie, half a bar.
inline float barCentreInset(const ReinforcementRecord& r) {
    return r.ClearCover + r.TieBarDiameter + r.LongBarDiameter / 2;
}

} // namespace kelvarin::geometry::detail
