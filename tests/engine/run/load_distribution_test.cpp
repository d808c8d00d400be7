// Sharing a combination out to the anchors: the eccentricity of the anchors' tension, and the
// largest bolt-circle anchor tension of a moment.

#include "engine/run/load_distribution.h"

#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace grendolt;

TEST(LoadDistribution, EccentricityOfTheTension) {
    // Tension -5 at X = 6 (twice) and -15 at X = -6 (twice): mean 0, resultant at
    // (2 x -30 + 2 x 90) / -40 = -3, e = 3.
    TensionResultant resultant;
    resultant.add(6, -5);
    resultant.add(6, -5);
    resultant.add(-6, -15);
    resultant.add(-6, -15);
    EXPECT_FLOAT_EQ(resultant.eccentricity(), 3);
    EXPECT_EQ(TensionResultant{}.eccentricity(), 0);
    // Anchors of equal tension have their resultant at their centroid: 0 exactly, where the
    // rounded sums of these coordinates leave some 5e-8 (and psi ec,N 0.99999994).
    TensionResultant equal;
    for (const float x : {9.1f, 6.3f, -2.2f, -13.2f})
        equal.add(x, -2.7f);
    EXPECT_EQ(equal.eccentricity(), 0);
}

TEST(LoadDistribution, BoltCircleMomentTension) {
    // 10 kip-ft on eight anchors on a 12 in circle: -4 x 10 / (8 x 1) = -5; the sign of the
    // moment does not matter.
    EXPECT_FLOAT_EQ(boltCircleMomentTension(10, 8, 12), -5);
    EXPECT_FLOAT_EQ(boltCircleMomentTension(-10, 8, 12), -5);
    EXPECT_THROW(boltCircleMomentTension(10, 8, 0), platform::Error);
}
