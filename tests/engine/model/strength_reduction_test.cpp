// The phi table: every row of the decision table with its default and a user factor, the validity
// range of a user factor, and selectors that match no row.

#include "engine/model/strength_reduction.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace grendolt {
namespace {

using F = cvFailureModeType;
using L = cvTensionShearLoadType;
using M = cvInstallMethod;
using T = cvAnchorType;
using Cat = cvPostInstalledCategoryType;
using W = cvBondInstallConditionType;
using C = cvConditionType;
using Factors = clsStrengthReductionFactors;

struct Row {
    F mode;
    L load;
    bool ductile;
    M method;
    T type;
    Cat category;
    W water;
    C condition;
    float Factors::*userFactor;
    float defaultFactor;
};

Factors selectors(const Row& row) {
    Factors f;
    f.FailureMode = row.mode;
    f.LoadType = row.load;
    f.IsSteelDuctile = row.ductile;
    f.AnchorType = row.method;
    f.SpecificAnchorType = row.type;
    f.PostInstalledCategoryType = row.category;
    f.BondedAnchorConcWaterConditionFactor = row.water;
    f.ConditionType = row.condition;
    return f;
}

// The defaults are those of ACI 318 D.4.4 for ductile and brittle steel, conditions A and B and
// the three categories of post-installed anchors. Selectors a row does not examine are set to
// values that would pick another row if they were examined.
const std::vector<Row> kRows = {
    {F::Steel, L::Tension, true, M::PostInstalled, T::HookedBolt, Cat::Category3, W{},
     C::ConditionB, &Factors::TensileLoadDuctileSteelPhiFactor, 0.75f},
    {F::Steel, L::Shear, true, M::CastIn, T::HeadedBolt, Cat::Category2, W{}, C::ConditionA,
     &Factors::ShearLoadDuctileSteelPhiFactor, 0.65f},
    {F::Steel, L::Tension, false, M::CastIn, T::HeadedBolt, Cat{}, W{}, C::ConditionA,
     &Factors::TensileLoadBrittleSteelPhiFactor, 0.65f},
    {F::Steel, L::Shear, false, M::CastIn, T::HeadedBolt, Cat{}, W{}, C::ConditionA,
     &Factors::ShearLoadBrittleSteelPhiFactor, 0.6f},
    {F::ConcreteBreakout, L::Shear, false, M::CastIn, T::PostInstalledBonded, Cat{}, W{},
     C::ConditionA, &Factors::ShearLoadConcCondAPhiFactor, 0.75f},
    {F::SidefaceBlowout, L::Shear, true, M::PostInstalled, T::HeadedBolt, Cat{}, W{}, C::ConditionA,
     &Factors::ShearLoadConcCondAPhiFactor, 0.75f},
    {F::ConcreteBreakout, L::Shear, false, M::PostInstalled, T::HeadedBolt, Cat{}, W{},
     C::ConditionB, &Factors::ShearLoadConcCondBPhiFactor, 0.7f},
    {F::ConcreteBreakout, L::Tension, false, M::CastIn, T::PostInstalledBonded, Cat::Category3, W{},
     C::ConditionA, &Factors::TensileLoadCastInConcCondAPhiFactor, 0.75f},
    {F::SidefaceBlowout, L::Tension, false, M::CastIn, T::HeadedBolt, Cat{}, W{}, C::ConditionB,
     &Factors::TensileLoadCastInConcCondBPhiFactor, 0.7f},
    {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
     Cat::Category1, W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondACat1PhiFactor,
     0.75f},
    {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
     Cat::Category1, W{}, C::ConditionB, &Factors::TensileLoadPostInstalledConcCondBCat1PhiFactor,
     0.65f},
    {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
     Cat::Category2, W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondACat2PhiFactor,
     0.65f},
    {F::SidefaceBlowout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
     Cat::Category2, W{}, C::ConditionB, &Factors::TensileLoadPostInstalledConcCondBCat2PhiFactor,
     0.55f},
    {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
     Cat::Category3, W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondACat3PhiFactor,
     0.55f},
    {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
     Cat::Category3, W{}, C::ConditionB, &Factors::TensileLoadPostInstalledConcCondBCat3PhiFactor,
     0.45f},
    // Bonded anchors take the category 1 factors whatever their category.
    {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded,
     Cat::Category3, W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondACat1PhiFactor,
     0.75f},
    {F::SidefaceBlowout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded, Cat{}, W{},
     C::ConditionB, &Factors::TensileLoadPostInstalledConcCondBCat1PhiFactor, 0.65f},
    // Pullout takes condition B whatever the condition and load type.
    {F::Pullout, L::Shear, false, M::CastIn, T::PostInstalledBonded, Cat{}, W{}, C::ConditionA,
     &Factors::TensileLoadCastInConcCondBPhiFactor, 0.7f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical, Cat::Category1,
     W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondBCat1PhiFactor, 0.65f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical, Cat::Category2,
     W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondBCat2PhiFactor, 0.55f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical, Cat::Category3,
     W{}, C::ConditionA, &Factors::TensileLoadPostInstalledConcCondBCat3PhiFactor, 0.45f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded, Cat::Category1,
     W::PhiFactorForConcreteWaterCondition, C::ConditionA,
     &Factors::TensileLoadPostInstalledConcCondACat2PhiFactor, 0.65f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded, Cat::Category1,
     W::PhiFactorForConcreteWaterCondition, C::ConditionB,
     &Factors::TensileLoadPostInstalledConcCondBCat2PhiFactor, 0.55f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded, Cat::Category1,
     W::KapaFactorForConcreteWaterCondition, C::ConditionA,
     &Factors::TensileLoadPostInstalledConcCondACat3PhiFactor, 0.55f},
    {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded, Cat::Category1,
     W::KapaFactorForConcreteWaterCondition, C::ConditionB,
     &Factors::TensileLoadPostInstalledConcCondBCat3PhiFactor, 0.45f},
    // Pryout takes the condition B shear factor whatever the other selectors hold.
    {F::Pryout, L::Tension, true, static_cast<M>(9), T::HeadedBolt, Cat{}, W{}, static_cast<C>(5),
     &Factors::ShearLoadConcCondBPhiFactor, 0.7f},
};

TEST(StrengthReductionFactors, EveryRowWithDefaultAndUserFactor) {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        SCOPED_TRACE("row " + std::to_string(i + 1));
        const Row& row = kRows[i];
        Factors f = selectors(row);
        EXPECT_EQ(f.StrengthReductionFactor(), row.defaultFactor);
        f.*row.userFactor = 0.5f;
        EXPECT_EQ(f.StrengthReductionFactor(), 0.5f);
        // Setting every other factor changes nothing: the row reads only its own.
        Factors others = selectors(row);
        for (const Row& other : kRows)
            if (other.userFactor != row.userFactor)
                others.*other.userFactor = 0.3f;
        EXPECT_EQ(others.StrengthReductionFactor(), row.defaultFactor);
    }
}

TEST(StrengthReductionFactors, UserFactorMustLieInZeroToOne) {
    Factors fresh;
    // Steel, tension, brittle: the default 0.65.
    EXPECT_EQ(fresh.StrengthReductionFactor(), 0.65f);

    const std::vector<std::pair<float, float>> userToResult = {
        {1.0f, 1.0f}, {1.01f, 0.75f}, {0.8f, 0.8f},
        {0, 0.75f},   {-0.5f, 0.75f}, {std::numeric_limits<float>::quiet_NaN(), 0.75f}};
    for (const auto& [user, result] : userToResult) {
        Factors f;
        f.IsSteelDuctile = true;
        f.TensileLoadDuctileSteelPhiFactor = user;
        EXPECT_EQ(f.StrengthReductionFactor(), result) << user;
    }
}

TEST(StrengthReductionFactors, SelectorsThatMatchNoRowGiveOne) {
    struct Case {
        std::string what;
        Row selectors;
    };
    const std::vector<Case> cases = {
        {"pullout of a post-installed headed bolt",
         {F::Pullout, L::Tension, false, M::PostInstalled, T::HeadedBolt, Cat::Category1, W{},
          C::ConditionA, nullptr, 0}},
        {"mechanical anchor of category 0",
         {F::ConcreteBreakout, L::Tension, false, M::PostInstalled, T::PostInstalledMechanical,
          Cat{}, W{}, C::ConditionA, nullptr, 0}},
        {"shear breakout in condition 2",
         {F::ConcreteBreakout, L::Shear, false, M::CastIn, T::HeadedBolt, Cat{}, W{},
          static_cast<C>(2), nullptr, 0}},
        {"bonded pullout without a water condition",
         {F::Pullout, L::Tension, false, M::PostInstalled, T::PostInstalledBonded, Cat::Category1,
          W{}, C::ConditionA, nullptr, 0}},
        {"steel under load type 2",
         {F::Steel, static_cast<L>(2), true, M::CastIn, T::HeadedBolt, Cat{}, W{}, C::ConditionA,
          nullptr, 0}},
        {"breakout of install method 2",
         {F::ConcreteBreakout, L::Shear, false, static_cast<M>(2), T::HeadedBolt, Cat{}, W{},
          C::ConditionA, nullptr, 0}},
        {"failure mode 7",
         {static_cast<F>(7), L::Tension, true, M::CastIn, T::HeadedBolt, Cat{}, W{}, C::ConditionA,
          nullptr, 0}},
    };
    for (const auto& c : cases) {
        Factors f = selectors(c.selectors);
        // Valid user factors everywhere do not change a no-match.
        for (const Row& row : kRows)
            f.*row.userFactor = 0.5f;
        EXPECT_EQ(f.StrengthReductionFactor(), 1.0f) << c.what;
    }
}

} // namespace
} // namespace grendolt
