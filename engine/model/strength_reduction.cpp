#include "engine/model/strength_reduction.h"

namespace grendolt {

namespace {
// A look-up whose selectors match no row.
constexpr float kNoMatch = 1.0f;
} // namespace

float clsStrengthReductionFactors::ValidFactorOrDefault(float userFactor, float defaultFactor) {
    return (userFactor > 0.0f && userFactor <= 1.0f) ? userFactor : defaultFactor;
}

float clsStrengthReductionFactors::StrengthReductionFactor() const {
    const bool tension = LoadType == cvTensionShearLoadType::Tension;
    const bool shear = LoadType == cvTensionShearLoadType::Shear;
    const bool conditionA = ConditionType == cvConditionType::ConditionA;
    const bool conditionB = ConditionType == cvConditionType::ConditionB;

    switch (FailureMode) {
    case cvFailureModeType::Steel:
        if (tension)
            return IsSteelDuctile ? ValidFactorOrDefault(TensileLoadDuctileSteelPhiFactor, 0.75f)
                                  : ValidFactorOrDefault(TensileLoadBrittleSteelPhiFactor, 0.65f);
        if (shear)
            return IsSteelDuctile ? ValidFactorOrDefault(ShearLoadDuctileSteelPhiFactor, 0.65f)
                                  : ValidFactorOrDefault(ShearLoadBrittleSteelPhiFactor, 0.6f);
        return kNoMatch;
    case cvFailureModeType::ConcreteBreakout:
    case cvFailureModeType::SidefaceBlowout:
        if (shear) {
            if (AnchorType != cvInstallMethod::CastIn &&
                AnchorType != cvInstallMethod::PostInstalled)
                return kNoMatch;
            if (conditionA)
                return ValidFactorOrDefault(ShearLoadConcCondAPhiFactor, 0.75f);
            if (conditionB)
                return ValidFactorOrDefault(ShearLoadConcCondBPhiFactor, 0.7f);
            return kNoMatch;
        }
        if (tension)
            return concreteTension();
        return kNoMatch;
    case cvFailureModeType::Pullout:
        return pullout();
    case cvFailureModeType::Pryout:
        return ValidFactorOrDefault(ShearLoadConcCondBPhiFactor, 0.7f);
    default:
        return kNoMatch;
    }
}

// Concrete breakout and side-face blowout in tension.
float clsStrengthReductionFactors::concreteTension() const {
    const bool conditionA = ConditionType == cvConditionType::ConditionA;
    const bool conditionB = ConditionType == cvConditionType::ConditionB;
    if (!conditionA && !conditionB)
        return kNoMatch;
    if (AnchorType == cvInstallMethod::CastIn)
        return conditionA ? ValidFactorOrDefault(TensileLoadCastInConcCondAPhiFactor, 0.75f)
                          : ValidFactorOrDefault(TensileLoadCastInConcCondBPhiFactor, 0.7f);
    if (AnchorType != cvInstallMethod::PostInstalled)
        return kNoMatch;
    // A bonded anchor takes the category 1 factors whatever its category.
    if (SpecificAnchorType == cvAnchorType::PostInstalledBonded)
        return conditionA
                   ? ValidFactorOrDefault(TensileLoadPostInstalledConcCondACat1PhiFactor, 0.75f)
                   : ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat1PhiFactor, 0.65f);
    if (SpecificAnchorType != cvAnchorType::PostInstalledMechanical)
        return kNoMatch;
    switch (PostInstalledCategoryType) {
    case cvPostInstalledCategoryType::Category1:
        return conditionA
                   ? ValidFactorOrDefault(TensileLoadPostInstalledConcCondACat1PhiFactor, 0.75f)
                   : ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat1PhiFactor, 0.65f);
    case cvPostInstalledCategoryType::Category2:
        return conditionA
                   ? ValidFactorOrDefault(TensileLoadPostInstalledConcCondACat2PhiFactor, 0.65f)
                   : ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat2PhiFactor, 0.55f);
    case cvPostInstalledCategoryType::Category3:
        return conditionA
                   ? ValidFactorOrDefault(TensileLoadPostInstalledConcCondACat3PhiFactor, 0.55f)
                   : ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat3PhiFactor, 0.45f);
    default:
        return kNoMatch;
    }
}

// Pullout takes the condition B factors, except a bonded anchor, whose two water-condition
// selectors read the category 2 and category 3 fields; the run multiplies the two.
float clsStrengthReductionFactors::pullout() const {
    if (AnchorType == cvInstallMethod::CastIn)
        return ValidFactorOrDefault(TensileLoadCastInConcCondBPhiFactor, 0.7f);
    if (AnchorType != cvInstallMethod::PostInstalled)
        return kNoMatch;
    if (SpecificAnchorType == cvAnchorType::PostInstalledMechanical) {
        switch (PostInstalledCategoryType) {
        case cvPostInstalledCategoryType::Category1:
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat1PhiFactor, 0.65f);
        case cvPostInstalledCategoryType::Category2:
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat2PhiFactor, 0.55f);
        case cvPostInstalledCategoryType::Category3:
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat3PhiFactor, 0.45f);
        default:
            return kNoMatch;
        }
    }
    if (SpecificAnchorType != cvAnchorType::PostInstalledBonded)
        return kNoMatch;
    const bool conditionA = ConditionType == cvConditionType::ConditionA;
    const bool conditionB = ConditionType == cvConditionType::ConditionB;
    switch (BondedAnchorConcWaterConditionFactor) {
    case cvBondInstallConditionType::PhiFactorForConcreteWaterCondition:
        if (conditionA)
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondACat2PhiFactor, 0.65f);
        if (conditionB)
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat2PhiFactor, 0.55f);
        return kNoMatch;
    case cvBondInstallConditionType::KapaFactorForConcreteWaterCondition:
        if (conditionA)
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondACat3PhiFactor, 0.55f);
        if (conditionB)
            return ValidFactorOrDefault(TensileLoadPostInstalledConcCondBCat3PhiFactor, 0.45f);
        return kNoMatch;
    default:
        return kNoMatch;
    }
}

} // namespace grendolt
