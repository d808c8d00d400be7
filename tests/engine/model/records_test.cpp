// The result and load records: the capacity record and its interaction ratios, the load
// collections' Add, the breakout records, and reading and writing properties by name.

#include "engine/model/anchor.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <limits>

namespace grendolt {
namespace {

TEST(CapacityRecord, Defaults) {
    cAnchorCapacity record;
    EXPECT_EQ(record.Psi4, 1);
    EXPECT_EQ(record.Psi5, 1);
    EXPECT_EQ(record.Psi7, 1);
    EXPECT_EQ(record.Psi1, 0);
    EXPECT_EQ(record.Psi8, 0);
    EXPECT_EQ(record.TensileSteelStrength, 0);
    EXPECT_EQ(record.GovernShearValue(), 0);
    EXPECT_TRUE(record.GovernTensileConcStrength.empty());
    EXPECT_FALSE(record.UseXEccentricity);
}

TEST(CapacityRecord, InteractionRatios) {
    struct Case {
        float load, capacity, ratio;
    };
    // |-10 / 20| = 0.5; a tensile load on a capacity of zero or below fails (999); no ratio for a
    // compressive or zero load, whatever the capacity.
    const Case cases[] = {{-10, 20, 0.5f},
                          {-10, -20, kFailingRatio},
                          {-10, 0, kFailingRatio},
                          {0, 20, 0},
                          {10, 20, 0},
                          {0, 0, 0},
                          {10, -20, 0}};
    for (const auto& c : cases) {
        cAnchorCapacity record;
        record.GovernTensileCapacity = c.capacity;
        record.GetInteractionRatio(c.load, 0, 0);
        EXPECT_EQ(record.TensileInteractionRatio(), c.ratio) << c.load << " / " << c.capacity;
    }
    cAnchorCapacity record;
    record.ShearInteractionRatioX = 0.3f;
    record.ShearInteractionRatioZ = 0.4f;
    record.GetInteractionRatio(0, 99, -99);
    EXPECT_FLOAT_EQ(record.ShearInteractionRatio(), 0.7f);
    // A ratio beyond a 32-bit float fails rather than holding an infinity.
    record.GovernTensileCapacity = 1e-30f;
    EXPECT_THROW(record.GetInteractionRatio(-1e30f, 0, 0), platform::Error);
    EXPECT_EQ(record.TensileInteractionRatio(), 0);
}

TEST(LoadRecords, AddSetsEveryField) {
    collLoads loads;
    auto onlyId = loads.Add(1);
    EXPECT_EQ(onlyId->ID, 1);
    EXPECT_EQ(onlyId->Axial, 0);
    EXPECT_EQ(onlyId->MomentZ, 0);
    EXPECT_TRUE(onlyId->Description.empty());
    ASSERT_NE(onlyId->GroupCapacity, nullptr);
    EXPECT_EQ(onlyId->GroupCapacity->Psi4, 1);
    auto full = loads.Add(2, -10, 1, 2, 3, 4, "1.2D + 1.6L", "C2");
    EXPECT_EQ(loads.Item("c2"), full);
    EXPECT_EQ(full->ShearZ, 2);
    EXPECT_EQ(full->MomentX, 3);
    EXPECT_EQ(full->Description, "1.2D + 1.6L");
    EXPECT_NE(full->GroupCapacity, onlyId->GroupCapacity);

    auto ultimate = std::make_shared<collAxialLoads>();
    auto axial = ultimate->Add(2, "C2", "0", 0, 0, "2");
    collAnchorLoads anchorLoads;
    auto anchor = anchorLoads.Add(1, -3, 4, true, false, nullptr, ultimate);
    EXPECT_EQ(anchor->oUltLoadCombs, ultimate); // shared, not copied
    EXPECT_EQ(anchor->oUltLoadCombs->Item("2"), axial);
    EXPECT_EQ(anchor->oAllLoadCombs, nullptr);
    EXPECT_EQ(axial->PureAxialLoad, "0");

    collCombsWithAnchors combs;
    auto tension = std::make_shared<collTensionAnchors>();
    tension->Add(1, true);
    auto comb = combs.Add(2, "C2", tension);
    EXPECT_TRUE(comb->oTensionAnchors->Item(1)->HasTensionFromLoad);
}

TEST(BreakoutRecords, AddAndGoverningValues) {
    collStripResults strips;
    auto strip = strips.Add(3, "-X", 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, "3");
    EXPECT_EQ(strip->ShearDirection, "-X");
    EXPECT_EQ(strip->ModFactorPsi8, 6);
    EXPECT_EQ(strip->MaxPerpEdgeDistanceCa2Max, 13);
    EXPECT_EQ(strip->ParallelGroupShearBreakOutCapacity, 14);
    EXPECT_EQ(strips.MaxShearLoadRatioComb, 0);

    auto group = std::make_shared<collStripResults>();
    collShearBreakOutLoads shear;
    auto load = shear.Add(1, nullptr, nullptr, group, nullptr, 0, 0);
    EXPECT_EQ(load->GroupStripXResults, group);
    EXPECT_TRUE(shear.ControllingShearDirection.empty());

    collTensionBreakOutLoads tension;
    auto record = tension.Add(1, 0.5f, -0.5f, 0.9f, 400, 35);
    EXPECT_EQ(record->PsiEccentricityFactorYecc, 0.9f);
    EXPECT_EQ(record->TensileGroupBreakOutArea, 400);
    EXPECT_EQ(record->TensileGroupBreakoutStrength, 35);
}

TEST(ByName, RecordsAreReachedByTheirPropertyNames) {
    // One routine serves X and Z by the names it is given.
    auto group = std::make_shared<collStripResults>();
    clsShearBreakOutLoad load;
    load.setPropertyByName("GroupStripZResults", group);
    EXPECT_EQ(load.GroupStripZResults, group);
    EXPECT_EQ(
        std::get<std::shared_ptr<collStripResults>>(load.PropertyByName("GroupStripZResults")),
        group);
    load.setPropertyByName("MaxXShearRatio", 0.75f);
    load.setPropertyByName("MaxShearRatioXStrip", std::int32_t{3});
    EXPECT_EQ(load.MaxXShearRatio, 0.75f);
    EXPECT_EQ(load.MaxShearRatioXStrip, 3);

    cAxialLoads axial;
    axial.setPropertyByName("AxialLoadDueToMomentX", -2.5f);
    EXPECT_EQ(axial.AxialLoadDueToMomentX, -2.5f);

    cLoads combination;
    combination.ShearZ = 4;
    EXPECT_EQ(propertyAsSingle(combination.PropertyByName("ShearZ")), 4);
    combination.GroupCapacity->setPropertyByName("ShearEccentricityZ", 1.5f);
    EXPECT_EQ(combination.GroupCapacity->ShearEccentricityZ, 1.5f);

    cAnchor anchor;
    anchor.setPropertyByName("Psi6", 0.9f);
    EXPECT_EQ(anchor.Psi6, 0.9f);
    EXPECT_EQ(std::get<std::int32_t>(anchor.PropertyByName("AnchorType")), 0);
    anchor.setPropertyByName("PostInstalledTensionBreakoutCoeffkc", 0.0f);
    EXPECT_EQ(anchor.PostInstalledTensionBreakoutCoeffkc(), 17); // through its own rule
    // A float into a 16-bit integer rounds half to even: 2.5 -> 2, 3.5 -> 4.
    anchor.setPropertyByName("ID", 2.5f);
    EXPECT_EQ(anchor.ID, 2);
    anchor.setPropertyByName("ID", 3.5f);
    EXPECT_EQ(anchor.ID, 4);

    const auto numberOf = [](auto&& call) { return testsupport::errorOf(call); };
    EXPECT_EQ(numberOf([&] { anchor.setPropertyByName("ID", 40000.0f); }),
              platform::ErrorNumber::Overflow);
    EXPECT_EQ(anchor.ID, 4);
    EXPECT_EQ(numberOf([&] { anchor.setPropertyByName("Psi2", std::string("0.9")); }),
              platform::ErrorNumber::TypeMismatch);
    EXPECT_EQ(numberOf([&] { anchor.setPropertyByName("Psi9", 1.0f); }), kNoSuchPropertyError);
    EXPECT_EQ(numberOf([&] { anchor.PropertyByName("C2CRatio"); }), kNoSuchPropertyError);
    EXPECT_EQ(numberOf([&] { load.setPropertyByName("StripXResults", 1.0f); }),
              platform::ErrorNumber::TypeMismatch);
}

} // namespace
} // namespace grendolt
