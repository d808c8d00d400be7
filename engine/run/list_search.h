#pragma once
// The three searches every step of the design run uses to pick a governing value from a list of
// per-combination (or per-strip) values. Lists are indexed as the run indexes them: 1 to n, with
// element 0 unused. A position outside the list raises "Subscript out of range" before any output
// is changed.

#include <cstdint>
#include <vector>

namespace grendolt {

using ValueList = std::vector<float>;

// Smallest of values(first..last); on a tie the first wins. last = 0 leaves both outputs as they
// were.
void FindMinimumValue(std::int16_t first, std::int16_t last, const ValueList& values,
                      float& minimum, std::int16_t& position);

// Largest of values(first), values(first + step), ..., values(lastStart + step); on a tie the last
// wins. Every caller passes lastStart = n - 1, first = 1, step = 1, which covers 1..n.
float FindMaximumValue(const ValueList& values, std::int16_t lastStart, std::int16_t first,
                       std::int16_t step, std::int16_t& position);

// The same positions as FindMaximumValue; the smallest value, the first of equal ones winning.
float FindSmallestValue(const ValueList& values, std::int16_t lastStart, std::int16_t first,
                        std::int16_t step, std::int16_t& position);

} // namespace grendolt
