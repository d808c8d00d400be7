// The post-installed product data: the three bond modification factors and access by name.

#include "engine/model/post_installed.h"

#include <gtest/gtest.h>

namespace grendolt {
namespace {

TEST(BondFactors, NewProductGivesOne) {
    clsPostInstalledAnchors product;
    EXPECT_EQ(product.BondStrengthEdgeModificationFactorPsiedN(), 1);
    EXPECT_EQ(product.BondStrengthCrackingModificationFactorPsipNa(), 1);
    EXPECT_EQ(product.BondStrengthModificationFactorPsiG(), 1);
}

TEST(BondFactors, EdgeFactor) {
    clsPostInstalledAnchors product;
    product.CriticalBondedAnchorEdgeDistance = 8;
    product.MinimumTensionEdgeDistance = 4;
    EXPECT_FLOAT_EQ(product.BondStrengthEdgeModificationFactorPsiedN(), 0.85f); // 0.7 + 0.3 x 4/8
    product.MinimumTensionEdgeDistance = 8;
    EXPECT_EQ(product.BondStrengthEdgeModificationFactorPsiedN(), 1);
    // A negative ca,min with ccr,Na = 0 cannot be divided: the read fails.
    product.CriticalBondedAnchorEdgeDistance = 0;
    product.MinimumTensionEdgeDistance = -1;
    EXPECT_THROW(product.BondStrengthEdgeModificationFactorPsiedN(), platform::Error);
}

TEST(BondFactors, SplittingFactor) {
    clsPostInstalledAnchors product;
    product.MinimumTensionEdgeDistance = 4;
    product.CriticalBondedAnchorEdgeDistance = 6;
    product.CritEdgeDistanceCac = 12;
    // One anchor or four, max(ca,min, ccr,Na) / cac = max(4, 6) / 12 (ACI 318-11 D.5.5.5).
    product.TotalNumberOfAnchors = 1;
    EXPECT_FLOAT_EQ(product.BondStrengthCrackingModificationFactorPsipNa(), 0.5f);
    product.TotalNumberOfAnchors = 4;
    EXPECT_FLOAT_EQ(product.BondStrengthCrackingModificationFactorPsipNa(), 0.5f);
    product.CritEdgeDistanceCac = 5;
    EXPECT_EQ(product.BondStrengthCrackingModificationFactorPsipNa(), 1); // 6/5 above 1
    product.CritEdgeDistanceCac = 0;
    EXPECT_EQ(product.BondStrengthCrackingModificationFactorPsipNa(), 1);
}

TEST(BondFactors, GroupFactor) {
    clsPostInstalledAnchors product;
    product.PullOutStrength = 0.5f;      // tau_cr, ksi
    product.TensionMaxBondStress = 1000; // tau_k,max, psi
    product.setNumberOfTensionAnchors(4);
    // sqrt(4) - (sqrt(4) - 1) x (500/1000)^1.5 = 2 - 0.353553 = 1.646447.
    EXPECT_NEAR(product.BondStrengthModificationFactorPsiG(), 1.646447, 1e-6);
    product.setNumberOfTensionAnchors(0);
    EXPECT_EQ(product.BondStrengthModificationFactorPsiG(), 1);
    // 2 - 2^1.5 is below 0: the factor is 1.
    product.setNumberOfTensionAnchors(4);
    product.PullOutStrength = 2;
    EXPECT_EQ(product.BondStrengthModificationFactorPsiG(), 1);
    // tau_cr = 1.2 ksi: 2 - 1.2^1.5 = 2 - 1.314534 = 0.685466, below 1: the equation's floor,
    // psi g,Na0 >= 1.0, makes it 1. Just above 1 it stands: tau_cr = 0.99 ksi gives
    // 2 - 0.99^1.5 = 2 - 0.985037 = 1.014963.
    product.PullOutStrength = 1.2f;
    EXPECT_EQ(product.BondStrengthModificationFactorPsiG(), 1);
    product.PullOutStrength = 0.99f;
    EXPECT_NEAR(product.BondStrengthModificationFactorPsiG(), 1.014963, 1e-6);
    // A negative bond stress has no power 1.5: the read fails.
    product.PullOutStrength = -0.5f;
    EXPECT_THROW(product.BondStrengthModificationFactorPsiG(), platform::Error);
}

TEST(PostInstalledProduct, MembersByName) {
    clsPostInstalledAnchors product;
    product.setPropertyByName("TensionSteelStrength", 12.5f);
    product.setPropertyByName("ComputeShearSteelStrength", true);
    product.setPropertyByName("TotalNumberOfAnchors", 4.0f);
    product.setPropertyByName("NumberOfTensionAnchors", std::int16_t{4});
    EXPECT_EQ(product.TensionSteelStrength, 12.5f);
    EXPECT_TRUE(product.ComputeShearSteelStrength);
    EXPECT_EQ(product.TotalNumberOfAnchors, 4);
    EXPECT_EQ(std::get<float>(product.PropertyByName("tensionsteelstrength")), 12.5f);
    EXPECT_EQ(std::get<float>(product.PropertyByName("BondStrengthModificationFactorPsiG")), 1);
    // Write only, read only and unknown names fail.
    EXPECT_THROW(product.PropertyByName("NumberOfTensionAnchors"), platform::Error);
    EXPECT_THROW(product.setPropertyByName("BondStrengthModificationFactorPsiG", 2.0f),
                 platform::Error);
    try {
        product.setPropertyByName("NoSuchMember", 1.0f);
        FAIL();
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), kNoSuchPropertyError);
    }
}

} // namespace
} // namespace grendolt
