// The flags of the tension-shear interaction check over every combination of a run (the rule for
// one combination is tested with the engine).

#include "app/design/design_results.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"

#include <gtest/gtest.h>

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
