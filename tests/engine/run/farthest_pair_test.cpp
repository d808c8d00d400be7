// The two points of a plan farthest apart: the quick search picks the very pair that measuring
// every pair picks, the first in order of those at the greatest distance, on sets full of ties,
// points at the same place and points in a line, in any order.

#include "engine/run/farthest_pair.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

using namespace grendolt;

namespace {

std::vector<PlanPoint> regularPolygon(int sides, double radius, double startDegrees) {
    std::vector<PlanPoint> points;
    for (int k = 0; k < sides; ++k) {
        const double angle = (startDegrees + k * 360.0 / sides) * 3.14159265358979 / 180;
        points.push_back({static_cast<float>(radius * std::cos(angle)),
                          static_cast<float>(radius * std::sin(angle))});
    }
    return points;
}

void expectSamePair(const std::vector<PlanPoint>& points, const std::string& name) {
    const FarthestPair quick = FarthestPairOf(points);
    const FarthestPair every = FarthestPairOfEveryPair(points);
    EXPECT_EQ(quick.first, every.first) << name;
    EXPECT_EQ(quick.last, every.last) << name;
    EXPECT_EQ(quick.distance, every.distance) << name;
}

// The set as given, reversed, and turned round by a third of it: ties fall to other pairs.
void expectSamePairInAnyOrder(std::vector<PlanPoint> points, const std::string& name) {
    expectSamePair(points, name);
    std::reverse(points.begin(), points.end());
    expectSamePair(points, name + " reversed");
    std::rotate(points.begin(), points.begin() + static_cast<long>(points.size() / 3),
                points.end());
    expectSamePair(points, name + " turned");
}

} // namespace

TEST(FarthestPair, FirstOfTiedPairsInOrder) {
    // A 6 in square: both diagonals sqrt(6^2 + 6^2) = sqrt(72); (1, 3) comes first in order
    // before (2, 4), so anchors 1 and 3 (positions 0 and 2).
    const std::vector<PlanPoint> square{{-3, -3}, {3, -3}, {3, 3}, {-3, 3}};
    const FarthestPair pair = FarthestPairOf(square);
    EXPECT_EQ(pair.first, 0u);
    EXPECT_EQ(pair.last, 2u);
    EXPECT_EQ(pair.distance, std::sqrt(72.0));

    // A point and the same point again, and every point in one place: no two stand apart, the
    // first and the last are taken, 0 apart.
    const FarthestPair samePlace = FarthestPairOf({{2, 5}, {2, 5}, {2, 5}});
    EXPECT_EQ(samePlace.first, 0u);
    EXPECT_EQ(samePlace.last, 2u);
    EXPECT_EQ(samePlace.distance, 0);
    const FarthestPair single = FarthestPairOf({{2, 5}});
    EXPECT_EQ(single.first, 0u);
    EXPECT_EQ(single.last, 0u);
}

TEST(FarthestPair, SameAsMeasuringEveryPair) {
    std::vector<std::pair<std::string, std::vector<PlanPoint>>> sets;
    // Regular polygons, odd and even, their positions rounded as a bolt circle's are: every
    // diameter ties with the others or misses them by a rounding.
    for (const int sides : {3, 4, 8, 12, 13, 64, 360, 1001})
        for (const double start : {0.0, 7.5, 45.0})
            sets.push_back({std::to_string(sides) + "-gon from " + std::to_string(start),
                            regularPolygon(sides, 9.0 + sides / 10.0, start)});
    // Ties in exact numbers: a cross and a square's corners and mid-sides.
    sets.push_back({"cross", {{0, 5}, {5, 0}, {0, -5}, {-5, 0}, {0, 0}}});
    sets.push_back(
        {"square", {{-4, -4}, {0, -4}, {4, -4}, {4, 0}, {4, 4}, {0, 4}, {-4, 4}, {-4, 0}}});
    // Points at the same places, at the ends of the diameter and inside.
    sets.push_back(
        {"twice over", {{0, 5}, {5, 0}, {0, 5}, {0, -5}, {-5, 0}, {5, 0}, {0, -5}, {-5, 0}}});
    sets.push_back({"two places", {{1, 1}, {7, 3}, {1, 1}, {7, 3}, {7, 3}, {1, 1}}});
    sets.push_back({"one far", {{0, 0}, {0, 0}, {0, 0}, {12, 0}, {0, 0}}});
    // Points in a line, along an axis and slanting, with repeats at the ends.
    sets.push_back({"row", {{0, 0}, {6, 0}, {12, 0}, {18, 0}, {24, 0}, {24, 0}, {0, 0}}});
    sets.push_back({"slant", {{1, 2}, {4, 8}, {2.5f, 5}, {-2, -4}, {4, 8}, {0.5f, 1}, {-2, -4}}});
    // Pairs a hair longer than the diameter (1e-30 in. off the axis): in double their distance
    // rounds to the diameter's, so the first in order wins. And a point amid two a hair either
    // side of it (inside the hull, on its side): it ties with them, and comes first.
    sets.push_back({"a hair off", {{-10, 0}, {10, 0}, {10, 1e-30f}, {-10, -1e-30f}}});
    sets.push_back({"amid", {{-10, 0}, {10, 0}, {10, 1e-20f}, {10, -1e-20f}}});
    // A ring of anchors each moved a little off its place, round and across.
    std::vector<PlanPoint> ring = regularPolygon(500, 480, 0);
    std::uint32_t state = 777;
    for (PlanPoint& p : ring) {
        state = state * 1664525u + 1013904223u;
        p.x += static_cast<float>(state % 1000) / 1000.0f - 0.5f;
        state = state * 1664525u + 1013904223u;
        p.z += static_cast<float>(state % 1000) / 1000.0f - 0.5f;
    }
    sets.push_back({"moved ring", ring});

    for (const auto& [name, points] : sets)
        expectSamePairInAnyOrder(points, name);
}
