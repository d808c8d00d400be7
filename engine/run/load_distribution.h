#pragma once
// The rules by which a factored combination is shared out to the anchors: the axial load of a
// moment by the anchor's distance from the centroid, the eccentricity of the anchors' tension, and
// the largest anchor tension of a bolt circle under a moment. Kips, kip-ft, inches.

#include <cstdint>
#include <utility>
#include <vector>

namespace grendolt {

// Axial load on an anchor at centroid-relative coordinate c from moment M (kip-ft), with D the sum
// of the squared coordinates: 12 M c / D, the 12 turning kip-ft into kip-in.
float momentAxialLoad(float coordinate, float distanceSquareSum, float moment);

// An anchor's axial force (negative in tension) is a tension only beyond the rounding of the
// 32-bit parts it is summed from: parts that cancel by hand (an anchor that the axial load and the
// moments leave unloaded) leave a few units in their last place, of either sign. The tolerance is
// this fraction of the largest part of any anchor's force in the combination, so that it follows
// the loads when they are scaled. The anchors in tension that e'N, the projected areas, steel and
// pullout count are all decided by it.
inline constexpr double kTensionRoundingFraction = 1e-5;
float tensionRoundingTolerance(float largestPart);
bool isAnchorTension(float force, float tolerance);

// Running sums over the anchors in tension of one combination (tension t < 0 at coordinate c).
struct TensionResultant {
    long count = 0;
    float sumCoordinate = 0;
    float sumTension = 0;
    float sumMoment = 0;
    float firstTension = 0;
    bool equalTensions = true;

    void add(float coordinate, float tension);
    // |mean coordinate - coordinate of the resultant|, 0 without anchors in tension. Anchors of
    // equal tension have their resultant at their centroid: 0, whatever the sums' rounding.
    float eccentricity() const;
};

// The two directions that one routine serves: a moment about Z loads the anchors by their X, a
// moment about X by their Z.
enum class MomentAxis { AboutZ, AboutX };

// The largest anchor tension of a bolt circle of n anchors on diameter D (in) under moment M
// (kip-ft): -|4 M / (n D / 12)|.
float boltCircleMomentTension(float moment, long anchorCount, float circleDiameter);

} // namespace grendolt
