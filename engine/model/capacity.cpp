#include "engine/model/capacity.h"

#include "engine/model/arithmetic.h"

#include <cmath>

namespace grendolt {

void cAnchorCapacity::GetInteractionRatio(float TensileLoad, float /*ShearX*/, float /*ShearZ*/) {
    if (TensileLoad < 0 && GovernTensileCapacity > 0)
        tensileInteractionRatio_ = toSingle(std::fabs(divide(TensileLoad, GovernTensileCapacity)));
    else if (TensileLoad < 0)
        tensileInteractionRatio_ = kFailingRatio; // tension on no strength at all never passes
    else
        tensileInteractionRatio_ = 0;
    shearInteractionRatio_ =
        toSingle(static_cast<double>(ShearInteractionRatioZ) + ShearInteractionRatioX);
}

namespace {
using byname::field;
using byname::NamedProperty;
using byname::readOnly;
using C = cAnchorCapacity;
#define FIELD(name) field<C, &C::name>(#name)

const NamedProperty<C> kProperties[] = {
    readOnly<C, &C::GovernShearValue>("GovernShearValue"),
    readOnly<C, &C::ShearInteractionRatio>("ShearInteractionRatio"),
    readOnly<C, &C::TensileInteractionRatio>("TensileInteractionRatio"),
    FIELD(ShearParallelConcBreakOutStrengthX),
    FIELD(ShearParallelConcBreakOutStrengthZ),
    FIELD(ShearInteractionRatioX),
    FIELD(ShearInteractionRatioZ),
    FIELD(GovernShearCapacity),
    FIELD(GovernShearCapacityX),
    FIELD(ParallelShearCapacityX),
    FIELD(GovernShearCapacityZ),
    FIELD(ParallelShearCapacityZ),
    FIELD(GovernTensileCapacity),
    FIELD(GovernShearConcStrengthValue),
    FIELD(GovernTensileConcStrengthValue),
    FIELD(GovernShearConcStrength),
    FIELD(GovernShearModeX),
    FIELD(GovernShearModeZ),
    FIELD(GovernTensileConcStrength),
    FIELD(Psi1),
    FIELD(Psi4),
    FIELD(Psi5),
    FIELD(Psi7),
    FIELD(Psi8),
    FIELD(ShearConcPryOutStrength),
    FIELD(ShearConcBreakOutStrength),
    FIELD(ShearConcBreakOutStrengthX),
    FIELD(ShearConcBreakOutStrengthZ),
    FIELD(ShearSteelStrength),
    FIELD(ShearEccentricityX),
    FIELD(ShearEccentricityZ),
    FIELD(TensileConcSideFaceBlowoutStrength),
    FIELD(TensilePullOutStrength),
    FIELD(SeismicShearSteelStrength),
    FIELD(SeismicTensilePullOutStrength),
    FIELD(TensileConcBreakOutStrength),
    FIELD(TensileSteelStrength),
    FIELD(TensionEccentricityX),
    FIELD(TensionEccentricityZ),
    FIELD(UseXEccentricity),
    FIELD(PhiTensileSteel),
    FIELD(PhiTensileConcrete),
    FIELD(PhiTensileConcreteBreakout),
    FIELD(PhiTensileConcretePullout),
    FIELD(PhiTensileConcreteSidefaceBlowout),
    FIELD(PhiShearSteel),
    FIELD(PhiShearConcrete),
    FIELD(PhiShearBreakoutConcrete),
    FIELD(PhiShearPryoutConcrete),
    FIELD(SeismicRiskFactor),
    FIELD(SeismicSteelFactor),
    FIELD(GoverningPhiForTension),
    FIELD(GoverningPhiForShear),
    FIELD(GoverningPhiForShearX),
    FIELD(GoverningPhiForShearZ),
    FIELD(GroupTensileSteelStrength),
    FIELD(GroupTensileSteelStrengthForDuctility),
    FIELD(GroupTensileConcBreakoutStrength),
    FIELD(GroupTensilePulloutStrength),
    FIELD(GroupTensileSidefaceBlowoutStrength),
    FIELD(GroupTensileConcStrengthForDuctility),
    FIELD(GroupShearSteelStrength),
    FIELD(GroupShearSteelStrengthForDuctility),
    FIELD(GroupShearConcBreakOutStrength),
    FIELD(GroupShearPryoutStrength),
    FIELD(GroupShearConcStrengthForDuctility),
};
#undef FIELD
} // namespace

PropertyValue cAnchorCapacity::PropertyByName(std::string_view name) const {
    return byname::read<C>(kProperties, *this, name, "cAnchorCapacity");
}

void cAnchorCapacity::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<C>(kProperties, *this, name, value, "cAnchorCapacity");
}

} // namespace grendolt
