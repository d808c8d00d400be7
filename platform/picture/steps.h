#pragma once
// Marks set a step apart along a length (hatching, thread lines, the columns of a staircase, the
// dots of a curve): how many a drawing sets, so that its loop is counted and always ends. The
// sizes come from the picture, and a picture drawn before it has a size, or from values that are
// not numbers, gives steps of 0 or lengths of nothing.

#include <cmath>

namespace platform {

// More marks than any picture has pixels along a length: a step that would set more is far too
// small for the length, and nothing is drawn.
inline constexpr long mostMarksAlong = 10000;

// The marks at 0, step, 2 step, ... that lie within [0, length]: floor(length / step) + 1. None
// where the length is negative or not a number, where the step is 0, negative or not a number,
// or where there would be more than `most` of them.
inline long marksAlong(double length, double step, long most = mostMarksAlong) {
    if (!(length >= 0) || !(step > 0) || !std::isfinite(length) || !std::isfinite(step))
        return 0;
    const double steps = std::floor(length / step);
    if (!(steps < static_cast<double>(most)))
        return 0;
    return static_cast<long>(steps) + 1;
}

} // namespace platform
