#pragma once
// The two points of a plan farthest apart, as a side-face blowout group along a round edge takes
// its outer anchors. Internal to the engine.

#include "engine/run/group_geometry.h"

#include <cstddef>
#include <vector>

namespace grendolt {

// Two points by their positions in the list (first < last, or both 0 for a single point) and the
// straight distance between them, sqrt(dx^2 + dz^2) taken in double.
struct FarthestPair {
    std::size_t first = 0;
    std::size_t last = 0;
    double distance = 0;
};

// The pair of the points given farthest apart: of every pair (i, j), i < j, in order, the first
// whose distance is the greatest; where no two points stand apart, the first and the last point.
// Works in time n log n for points about a ring or spread over a plan (the hull's antipodal pairs
// give the diameter; only the pairs that can come near it are measured).
FarthestPair FarthestPairOf(const std::vector<PlanPoint>& points);

// The same by measuring every pair (time n^2): where a coordinate is not a finite number, and to
// check the other against.
FarthestPair FarthestPairOfEveryPair(const std::vector<PlanPoint>& points);

} // namespace grendolt
