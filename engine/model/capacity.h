#pragma once
// cAnchorCapacity: the one result record of the engine. As an anchor's Capacity it holds that
// anchor's nominal strengths (kips); as a combination's GroupCapacity it holds the combination's
// factors, eccentricities (in), group strengths, design strengths, governing modes and ratios.

#include "engine/model/named_properties.h"

#include <cstdint>
#include <string>

namespace grendolt {

// The ratio of a load on a capacity that is zero or below: it fails every check. The design run,
// the result pages and the reports read it alike (it prints as 999.000 beside "No Good").
inline constexpr float kFailingRatio = 999.0f;

class cAnchorCapacity {
public:
    // Always 0: nothing sets it.
    float GovernShearValue() const { return 0.0f; }
    float ShearInteractionRatio() const { return shearInteractionRatio_; }
    float TensileInteractionRatio() const { return tensileInteractionRatio_; }

    float ShearParallelConcBreakOutStrengthX = 0;
    float ShearParallelConcBreakOutStrengthZ = 0;
    float ShearInteractionRatioX = 0;
    float ShearInteractionRatioZ = 0;
    float GovernShearCapacity = 0;
    float GovernShearCapacityX = 0;
    float ParallelShearCapacityX = 0;
    float GovernShearCapacityZ = 0;
    float ParallelShearCapacityZ = 0;
    float GovernTensileCapacity = 0;
    float GovernShearConcStrengthValue = 0;
    float GovernTensileConcStrengthValue = 0;
    std::string GovernShearConcStrength;
    // The mode whose design strength is GovernShearCapacityX (Z): a direction of a grid can be
    // limited by its own breakout while another mode governs the combination.
    std::string GovernShearModeX;
    std::string GovernShearModeZ;
    std::string GovernTensileConcStrength;
    float Psi1 = 0;
    float Psi4 = 1;
    float Psi5 = 1;
    float Psi7 = 1;
    float Psi8 = 0;
    float ShearConcPryOutStrength = 0;
    float ShearConcBreakOutStrength = 0;
    float ShearConcBreakOutStrengthX = 0;
    float ShearConcBreakOutStrengthZ = 0;
    float ShearSteelStrength = 0;
    float ShearEccentricityX = 0;
    float ShearEccentricityZ = 0;
    float TensileConcSideFaceBlowoutStrength = 0;
    float TensilePullOutStrength = 0;
    float SeismicShearSteelStrength = 0;
    float SeismicTensilePullOutStrength = 0;
    float TensileConcBreakOutStrength = 0;
    float TensileSteelStrength = 0;
    float TensionEccentricityX = 0;
    float TensionEccentricityZ = 0;
    bool UseXEccentricity = false;

    // Steel and pullout in tension are checked on the most highly stressed anchor (ACI 318
    // D.4.1): of the anchors in tension, the one whose load is the largest part of its own
    // strength of the mode, and that load (kips, tension negative as loads are). Set where that
    // anchor carries more than the others: the group's strength of the mode is then the group's
    // tension at which that anchor reaches its own, so that the group's ratio is the anchor's.
    // 0 where the anchors in tension share alike, where none takes tension, and for bond, a
    // mode of the group.
    std::int16_t TensileSteelAnchor = 0;
    float TensileSteelAnchorLoad = 0;
    std::int16_t TensilePulloutAnchor = 0;
    float TensilePulloutAnchorLoad = 0;

    // Sets TensileInteractionRatio = |TensileLoad / GovernTensileCapacity| for a tensile (negative)
    // load on a positive capacity, kFailingRatio for a tensile load on a capacity of zero or
    // below, else 0; and ShearInteractionRatio = the stored X and Z shear ratios added as they
    // are. ShearX and ShearZ are accepted and not used.
    void GetInteractionRatio(float TensileLoad, float ShearX, float ShearZ);

    float PhiTensileSteel = 0;
    float PhiTensileConcrete = 0;
    float PhiTensileConcreteBreakout = 0;
    float PhiTensileConcretePullout = 0;
    float PhiTensileConcreteSidefaceBlowout = 0;
    float PhiShearSteel = 0;
    float PhiShearConcrete = 0;
    float PhiShearBreakoutConcrete = 0;
    float PhiShearPryoutConcrete = 0;
    // The seismic strength factor of the combination on its concrete modes (ACI 318 D.3.3): 1 for
    // a combination that is not seismic.
    float SeismicRiskFactor = 0;
    // The seismic strength factor on its steel modes: 1 where the edition reduces only the
    // concrete modes and the 0.4 alternative is not taken, and for a combination that is not
    // seismic.
    float SeismicSteelFactor = 1;
    float GoverningPhiForTension = 0;
    float GoverningPhiForShear = 0;
    float GoverningPhiForShearX = 0;
    float GoverningPhiForShearZ = 0;
    float GroupTensileSteelStrength = 0;
    float GroupTensileSteelStrengthForDuctility = 0;
    float GroupTensileConcBreakoutStrength = 0;
    float GroupTensilePulloutStrength = 0;
    float GroupTensileSidefaceBlowoutStrength = 0;
    float GroupTensileConcStrengthForDuctility = 0;
    float GroupShearSteelStrength = 0;
    float GroupShearSteelStrengthForDuctility = 0;
    float GroupShearConcBreakOutStrength = 0;
    float GroupShearPryoutStrength = 0;
    float GroupShearConcStrengthForDuctility = 0;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);

private:
    float shearInteractionRatio_ = 0;
    float tensileInteractionRatio_ = 0;
};

} // namespace grendolt
