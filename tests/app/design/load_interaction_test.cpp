// The per-combination tension-shear interaction check (the 1.2, 0.2 and 1.0 rule), its flags, and
// loads on design strengths that are not positive.

#include "app/design/design_results.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kelvarin::design {
namespace {

using grendolt::collLoads;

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

void add(collLoads& loads, const Combination& c) {
    auto load =
        loads.Add(static_cast<std::int32_t>(loads.Count() + 1), c.axial, c.shearX, c.shearZ);
    load->GroupCapacity->GovernTensileCapacity = c.tensionStrength;
    load->GroupCapacity->GovernShearCapacityX = c.shearXStrength;
    load->GroupCapacity->GovernShearCapacityZ = c.shearZStrength;
}

LoadInteractionFlags check(const std::vector<Combination>& combinations) {
    collLoads loads;
    for (const auto& c : combinations)
        add(loads, c);
    loadInteractionFlags() = {7, 7}; // neither a true nor a false flag
    CheckLoadInteraction(loads);
    return loadInteractionFlags();
}

struct Case {
    std::string name;
    Combination combination;
    bool tensionOk;
    bool shearOk;
};

TEST(LoadInteractionTest, OneCombinationByTheTrilinearRule) {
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
        const auto flags = check({c.combination});
        EXPECT_EQ(flags.AnchorsOkInTension, c.tensionOk ? -1 : 0) << c.name;
        EXPECT_EQ(flags.AnchorsOkInShear, c.shearOk ? -1 : 0) << c.name;
    }
}

TEST(LoadInteractionTest, OneUnacceptableCombinationClearsThatSideOnly) {
    const Combination good{-50, 30, 0};
    const Combination shearTooHigh{-15, 110, 0}; // tension acceptable, shear not
    auto flags = check({good, shearTooHigh, good});
    EXPECT_EQ(flags.AnchorsOkInTension, -1);
    EXPECT_EQ(flags.AnchorsOkInShear, 0);

    flags = check({good, good});
    EXPECT_EQ(flags.AnchorsOkInTension, -1);
    EXPECT_EQ(flags.AnchorsOkInShear, -1);

    // a failing combination leaves both marks unset
    flags = check({good, {-30, 95, 0}});
    EXPECT_EQ(flags.AnchorsOkInTension, 0);
    EXPECT_EQ(flags.AnchorsOkInShear, 0);
}

TEST(LoadInteractionTest, RatiosStartAgainForEveryCombination) {
    // The first combination has a large X shear ratio; the second has no X strength and no X
    // shear, so its shear ratio is its Z ratio alone (0.9 <= 1.0).
    const auto flags = check({{0, 80, 0}, {0, 0, 90, strength, 0, strength}});
    EXPECT_EQ(flags.AnchorsOkInShear, -1);
}

TEST(LoadInteractionTest, AMarkMissingForAnIdClearsTheFlag) {
    collLoads loads;
    add(loads, {-10, 10, 0});
    add(loads, {-10, 10, 0});
    std::int16_t flag = 0;
    AllLoadsFlagged(flag, {false, true, true}, loads);
    EXPECT_EQ(flag, -1);
    AllLoadsFlagged(flag, {false, true, false}, loads);
    EXPECT_EQ(flag, 0);
    // marks sized for fewer combinations than there are: the missing mark counts as not set
    AllLoadsFlagged(flag, {false, true}, loads);
    EXPECT_EQ(flag, 0);
}

} // namespace
} // namespace kelvarin::design
