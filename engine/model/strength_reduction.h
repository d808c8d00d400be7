#pragma once
// clsStrengthReductionFactors: the phi table of the design. It holds the user's factors and the
// selectors of one look-up; StrengthReductionFactor returns the factor the selectors pick, the
// user's when it lies in (0, 1], else the default of ACI 318 D.4.4 / D.4.5.

#include "engine/model/enums.h"

namespace grendolt {

class clsStrengthReductionFactors {
public:
    cvBondInstallConditionType BondedAnchorConcWaterConditionFactor{};
    cvAnchorType SpecificAnchorType{};
    // The factor the selectors pick; 1.0 when they match no row of the table.
    float StrengthReductionFactor() const;
    float TensileLoadDuctileSteelPhiFactor = 0;
    float TensileLoadBrittleSteelPhiFactor = 0;
    float ShearLoadDuctileSteelPhiFactor = 0;
    float ShearLoadBrittleSteelPhiFactor = 0;
    float ShearLoadConcCondAPhiFactor = 0;
    float ShearLoadConcCondBPhiFactor = 0;
    float TensileLoadCastInConcCondAPhiFactor = 0;
    float TensileLoadCastInConcCondBPhiFactor = 0;
    float TensileLoadPostInstalledConcCondACat1PhiFactor = 0;
    float TensileLoadPostInstalledConcCondACat2PhiFactor = 0;
    float TensileLoadPostInstalledConcCondACat3PhiFactor = 0;
    float TensileLoadPostInstalledConcCondBCat1PhiFactor = 0;
    float TensileLoadPostInstalledConcCondBCat2PhiFactor = 0;
    float TensileLoadPostInstalledConcCondBCat3PhiFactor = 0;
    cvPostInstalledCategoryType PostInstalledCategoryType{};
    cvInstallMethod AnchorType{};
    cvConditionType ConditionType{};
    cvFailureModeType FailureMode{};
    cvTensionShearLoadType LoadType{};
    bool IsSteelDuctile = false;

private:
    static float ValidFactorOrDefault(float userFactor, float defaultFactor);
    float concreteTension() const;
    float pullout() const;
};

} // namespace grendolt
