// The anchor group collAnchors: defaults, validated options, Add, the user factors and edge
// distances, and recomputing an anchor by position.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"

#include <gtest/gtest.h>

namespace grendolt {
namespace {

class AnchorGroup : public ::testing::Test {
protected:
    AnchorGroup() { main.Concrete()->CompressiveStrength = 4000; }

    std::shared_ptr<cAnchor> addBolt(std::int16_t id, const std::string& key = {}) {
        return group().Add(id, 0, 0, 58, 36, 1, 10, "A307", 0.334f, cvInstallMethod::CastIn, 0,
                           true, true, 8, 0.75f, 0.654f, cvAnchorType::HeadedBolt, "bolt", key);
    }
    std::shared_ptr<cAnchor> addMechanical(std::int16_t id) {
        return group().Add(id, 0, 0, 125, 105, 1, 0, "", 0.142f, cvInstallMethod::PostInstalled, 0,
                           true, true, 3.25f, 0.5f, 0, cvAnchorType::PostInstalledMechanical);
    }
    collAnchors& group() { return *main.Anchors(); }

    Main main;
};

TEST_F(AnchorGroup, Defaults) {
    collAnchors fresh;
    EXPECT_TRUE(fresh.UseComputedPsiValues);
    EXPECT_FALSE(fresh.UseComputedPsi1);
    EXPECT_EQ(fresh.PostInstallCategory(), 0);
    EXPECT_EQ(fresh.PostInstalledModificationFactorPsicpN(), 0);
    EXPECT_EQ(fresh.PostInstalledTensionBreakoutCoeffkc(), 0);
    EXPECT_EQ(fresh.PatternShape, cvShape::Rectangular);
    EXPECT_EQ(fresh.TensileMinEdgeDist(), 0);
    EXPECT_EQ(fresh.oCentroidAnchorLoads(), nullptr);
    EXPECT_TRUE(fresh.TopBoltsArray().empty());
    EXPECT_FALSE(fresh.IsConnectionDuctileInTension());
    EXPECT_EQ(fresh.Count(), 0);
}

TEST_F(AnchorGroup, ValidatedOptionsReplaceValuesNotAboveZero) {
    collAnchors g;
    g.setPostInstallCategory(0);
    EXPECT_EQ(g.PostInstallCategory(), 1);
    g.setPostInstallCategory(-3);
    EXPECT_EQ(g.PostInstallCategory(), 1);
    g.setPostInstallCategory(3);
    EXPECT_EQ(g.PostInstallCategory(), 3);
    g.setPostInstalledModificationFactorPsicpN(-0.5f);
    EXPECT_EQ(g.PostInstalledModificationFactorPsicpN(), 1.0f);
    g.setPostInstalledModificationFactorPsicpN(0.8f);
    EXPECT_EQ(g.PostInstalledModificationFactorPsicpN(), 0.8f);
    g.setPostInstalledTensionBreakoutCoeffkc(0);
    EXPECT_EQ(g.PostInstalledTensionBreakoutCoeffkc(), 17.0f);
    g.setPostInstalledTensionBreakoutCoeffkc(24);
    EXPECT_EQ(g.PostInstalledTensionBreakoutCoeffkc(), 24.0f);
}

TEST_F(AnchorGroup, AddStoresTheAnchorUnderItsKey) {
    auto first = addBolt(1, "A1");
    auto second = addBolt(2);
    EXPECT_EQ(group().Count(), 2);
    EXPECT_EQ(group().Item("a1"), first);
    EXPECT_EQ(group().Item(2), second);
    EXPECT_EQ(first->Description, "bolt");
    EXPECT_EQ(first->SteelType, "A307");
    EXPECT_EQ(first->BearingArea, 0.654f);
    EXPECT_EQ(first->InstallMethod, cvInstallMethod::CastIn);
    // Strengths are computed on Add: 58 x 0.334 = 19.372.
    EXPECT_NEAR(first->Capacity->TensileSteelStrength, 19.372, 1e-4);

    try {
        addBolt(3, "A1");
        FAIL() << "a key in use must fail";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::ErrorNumber::KeyAlreadyAssociated);
    }
    EXPECT_EQ(group().Count(), 2);
    group().Remove("A1");
    EXPECT_EQ(group().Item(1), second);
}

TEST_F(AnchorGroup, TensileEdgeDistanceWritesUpdateTheMinimum) {
    group().setTensileC1(8);
    group().setTensileC2(6);
    group().setTensileC3(8);
    group().setTensileC4(6);
    EXPECT_EQ(group().TensileMinEdgeDist(), 6);
    EXPECT_EQ(group().TensilePerpendicularEdgeDistance(), 8);
    group().SetUserTensileEdgeDistances(2, 3, 4, 5);
    EXPECT_EQ(group().TensileC1(), 2);
    EXPECT_EQ(group().TensileC4(), 5);
    EXPECT_EQ(group().TensileMinEdgeDist(), 6); // not recomputed
}

TEST_F(AnchorGroup, SetPsiFactorsWritesUserValuesAndFlagsTheRest) {
    auto a1 = addBolt(1);
    auto a2 = addBolt(2);
    a1->Psi2 = 0.7f;
    a2->Psi2 = 0.7f;
    auto combination = main.UltimateLoads()->Add(1, -10);
    group().ThicknessModificationFactor = 1.2f;

    group().SetPsiFactors(0.85f, 0, 0.9f, 0.95f, -1, 0.8f, 1.4f);
    EXPECT_FALSE(group().UseComputedPsiValues);
    // rPsi2 = 0: computed, the anchors keep theirs.
    EXPECT_TRUE(group().UseComputedPsi2);
    EXPECT_EQ(a1->Psi2, 0.7f);
    EXPECT_EQ(a2->Psi3, 0.9f);
    EXPECT_EQ(a2->Psi6, 0.8f);
    EXPECT_FALSE(group().UseComputedPsi3);
    const auto& record = *combination->GroupCapacity;
    EXPECT_EQ(record.Psi1, 0.85f);
    EXPECT_EQ(record.Psi4, 0.95f);
    EXPECT_EQ(record.Psi5, 1.0f); // rPsi5 = -1: computed, the default stays
    EXPECT_TRUE(group().UseComputedPsi5);
    EXPECT_EQ(record.Psi7, 1.4f);
    EXPECT_EQ(record.Psi8, 1.2f);
    EXPECT_FALSE(group().UseComputedPsi8);

    // A thickness factor of 0 is copied as it is and flags Psi8 as computed.
    group().ThicknessModificationFactor = 0;
    group().SetPsiFactors(0.85f, 0.9f, 0.9f, 0.95f, 1, 0.8f, 1);
    EXPECT_EQ(record.Psi8, 0);
    EXPECT_TRUE(group().UseComputedPsi8);
    EXPECT_EQ(a1->Psi2, 0.9f);
    // A flag once set is never cleared here.
    EXPECT_TRUE(group().UseComputedPsi2);
}

TEST_F(AnchorGroup, SetPsiFactorsWithoutAnchorsOrCombinationsOnlyClearsTheComputeOption) {
    // Every value asks for a computed factor, yet with nothing to apply them to no flag is set.
    group().SetPsiFactors(0, 0, 0, 0, 0, 0, 0);
    EXPECT_FALSE(group().UseComputedPsiValues);
    for (bool flag : {group().UseComputedPsi1, group().UseComputedPsi2, group().UseComputedPsi3,
                      group().UseComputedPsi4, group().UseComputedPsi5, group().UseComputedPsi6,
                      group().UseComputedPsi7, group().UseComputedPsi8})
        EXPECT_FALSE(flag);
    // The same without an ultimate-load collection at all.
    main.setUltimateLoads(nullptr);
    EXPECT_NO_THROW(group().SetPsiFactors(0, 0, 0, 0, 0, 0, 0));
    EXPECT_FALSE(group().UseComputedPsi1);
}

TEST_F(AnchorGroup, RecomputesTheAnchorAtAPosition) {
    // Product data given after the anchors were added: Np 5.5 kips.
    auto a5 = addMechanical(5);
    auto a6 = addMechanical(6);
    auto a7 = addMechanical(7);
    main.PostInstalledAnchorProperties()->PullOutStrength = 5.5f;
    group().AddPostInstalledAnchorProperties(2);
    EXPECT_EQ(a6->Capacity->TensilePullOutStrength, 5.5f);
    EXPECT_EQ(a5->Capacity->TensilePullOutStrength, 0);
    EXPECT_EQ(a7->Capacity->TensilePullOutStrength, 0);
    // A position without an anchor changes nothing.
    group().AddPostInstalledAnchorProperties(9);
    group().AddPostInstallPullOutStrength(9, 3);

    group().AddPostInstallPullOutStrength(3, 4.25f);
    EXPECT_EQ(a7->PullOutStrength, 4.25f);
    EXPECT_EQ(a7->Capacity->TensilePullOutStrength, 5.5f); // the product value, not the stored one

    // A recompute that fails part-way carries on and keeps what was written.
    main.setPostInstalledAnchorProperties(nullptr);
    EXPECT_NO_THROW(group().AddPostInstalledAnchorProperties(1));
}

TEST_F(AnchorGroup, AddWithoutConcreteOrProductReportsTheMissingObject) {
    main.setConcrete(nullptr);
    try {
        addBolt(1);
        FAIL() << "a headed bolt needs f'c";
    } catch (const platform::Error& e) {
        EXPECT_EQ(e.number(), platform::ErrorNumber::ObjectVariableNotSet);
    }
    EXPECT_EQ(group().Count(), 0);
}

} // namespace
} // namespace grendolt
