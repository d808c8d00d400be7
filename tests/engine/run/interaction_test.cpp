// The tension-shear interaction check of one combination (ACI 318 D.7: the 1.2, 0.2 and 1.0
// rule), with loads on design strengths that are not positive.

#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/run/interaction.h"
#include "platform/errors/errors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace grendolt {
namespace {

// Design strengths of 100 kips each way, so a load of 30 gives the ratio 0.3 exactly as stored.
constexpr float strength = 100.0f;

struct Combination {
    float axial;  // tension negative
    float shearX; // kips
    float shearZ;
    float tensionStrength = strength;
    float shearXStrength = strength;
    float shearZStrength = strength;
};

InteractionVerdict check(const Combination& c) {
    cLoads load;
    load.Axial = c.axial;
    load.ShearX = c.shearX;
    load.ShearZ = c.shearZ;
    load.GroupCapacity->GovernTensileCapacity = c.tensionStrength;
    load.GroupCapacity->GovernShearCapacityX = c.shearXStrength;
    load.GroupCapacity->GovernShearCapacityZ = c.shearZStrength;
    return checkCombination(load);
}

TEST(InteractionTest, OneCombinationByTheTrilinearRule) {
    struct Case {
        std::string name;
        Combination combination;
        bool tensionOk;
        bool shearOk;
    };
    const std::vector<Case> cases = {
        // sum 1.25 > 1.2 with both ratios above 0.2: fails on both sides
        {"0.3 and 0.95", {-30, 95, 0}, false, false},
        // sum 1.25 > 1.2, tension 0.15 <= 0.2: tension alone is acceptable
        {"0.15 and 1.1", {-15, 110, 0}, true, false},
        // sum 1.25 > 1.2, shear 0.15 <= 0.2: shear alone is acceptable
        {"1.1 and 0.15", {-110, 15, 0}, false, true},
        {"0.5 and 0.7", {-50, 70, 0}, true, true},
        // sum 1.05 <= 1.2 but tension 1.05 > 1.0
        {"1.05 alone", {-105, 0, 0}, false, true},
        {"shear 1.05 alone", {0, 105, 0}, true, false},
        // the limits themselves pass: 1.0 + 0.2 = 1.2 as 32-bit floats
        {"1.0 and 0.2", {-100, 20, 0}, true, true},
        {"0.2 and 1.0", {-20, 100, 0}, true, true},
        // the shear ratio is the X ratio plus the Z ratio: 0.6 + 0.6 = 1.2 with no tension
        {"shear 0.6 + 0.6", {0, 60, -60}, true, false},
        // compression puts no tension on the anchors, however large
        {"compression", {500, 50, 0}, true, true},
        // tension on a zero design strength fails (never a ratio of 0)
        {"tension on no strength", {-1, 0, 0, 0}, false, true},
        {"tension on a negative strength", {-1, 0, 0, -20}, false, true},
        // shear on a zero design strength fails the same way
        {"shear X on no strength", {-10, 5, 0, strength, 0}, true, false},
        {"shear Z on no strength", {0, 0, 5, strength, strength, 0}, true, false},
        // no load on a zero strength is no ratio at all
        {"no load, no strength", {0, 0, 0, 0, 0, 0}, true, true},
    };
    for (const auto& c : cases) {
        const auto verdict = check(c.combination);
        EXPECT_EQ(verdict.tension, c.tensionOk) << c.name;
        EXPECT_EQ(verdict.shear, c.shearOk) << c.name;
    }
}

TEST(InteractionTest, ACombinationWithoutResultsIsRefused) {
    cLoads load;
    load.GroupCapacity.reset();
    EXPECT_THROW(checkCombination(load), platform::Error);
}

} // namespace
} // namespace grendolt
