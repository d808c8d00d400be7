#pragma once
// clsPostInstalledAnchors: the data of the post-installed product that every post-installed anchor
// of the design uses, the switches that say which values the engine computes itself, the bond
// parameters the run computes, and three bond modification factors computed on every read.
// Lengths in inches, strengths in kips, bond stresses in ksi (TensionMaxBondStress in psi).

#include "engine/model/enums.h"
#include "engine/model/named_properties.h"

#include <cstdint>

namespace grendolt {

class clsPostInstalledAnchors {
public:
    float UncrackedBondStrength = 0;
    std::int16_t TotalNumberOfAnchors = 0;
    float PercentIncreaseBondStrengthCompStrength = 0;
    float PercentIncreaseBondStrengthShortTermLoads = 0;
    float ReductionFactorBondStrengthSeismicLoads = 0;
    float ReductionFactorBondStrengthSeismicShearLoads = 0;
    bool UserSpecifiedCritEdgeDistCac = false;

    // psi_ed,Na: 1 when ca,min >= ccr,Na, else 0.7 + 0.3 ca,min / ccr,Na.
    float BondStrengthEdgeModificationFactorPsiedN() const;
    // psi_cp,Na: 1 without cac, else max(ca,min, ccr,Na) / cac, at most 1, for a single anchor as
    // for a group.
    float BondStrengthCrackingModificationFactorPsipNa() const;
    // psi_g,Na0 = sqrt(n) - (sqrt(n) - 1) (tau_cr / tau_k,max)^1.5, at least 1 as the equation
    // takes it; 1 when n or tau_k,max is not above 0.
    float BondStrengthModificationFactorPsiG() const;
    // The bond stress of the seismic combinations (ksi), before the short-term increase: the
    // product's own seismic bond stress where it gives one, else its bond stress in cracked
    // concrete (PullOutStrength itself when the design's concrete is cracked; in uncracked
    // concrete the one held apart, or leastCrackedBondStress of PullOutStrength where it holds
    // none) times ReductionFactorBondStrengthSeismicLoads; never above PullOutStrength.
    float SeismicBondStress(bool uncrackedConcrete) const;

    float CriticalEdgeDistanceCacMultiplier = 0;
    float MinimumTensionEdgeDistance = 0;
    // Written by the run per combination; only the group factor reads it.
    void setNumberOfTensionAnchors(std::int16_t value) { numberOfTensionAnchors_ = value; }
    float TensionMaxBondStress = 0;
    float TensionGroupBondStrengthArea = 0;
    float TensionSingleAnchorBondStrengthArea = 0;
    float CriticalBondedAnchorEdgeDistance = 0;
    float CriticalBondedAnchorSpacing = 0;
    float UncrackedConcreteTensionCrackingModificationFactorPsicpN = 0;
    float TensionCrackingModificationFactorPsicN = 0;
    bool IsEffectiveFactorKcFromManufacturer = false;
    bool IsEffectiveFactorKcBasedOnUncrackedConc = false;
    bool IsAnchorQualifiedForBothConcreteTypes = false;
    bool ConsiderSeismicShearSteelStrength = false;
    bool ConsiderSeismicTensilePullOutStrength = false;
    bool ConsiderTensilePullOutStrength = false;
    bool ComputeCritEdgeDistCac = false;
    bool ComputeTensileBondStrength = false;
    // Switches: compute the steel strengths from Ase futa instead of taking the product's values.
    bool ComputeShearSteelStrength = false;
    bool ComputeTensileSteelStrength = false;
    float MinEmbedment = 0;
    float MinEdgeDistance = 0;
    float CritEdgeDistanceCac = 0;
    // The product's own cac while a person's cac stands in CritEdgeDistanceCac for the runs
    // (UserSpecifiedCritEdgeDistCac set): the one the product keeps once the person's is let go.
    float ProductCritEdgeDistanceCac = 0;
    // Where the cac held in CritEdgeDistanceCac comes from: the person's where they gave it, else
    // what the last run took (the product's value until a run of bonded anchors works one out).
    cvCacBasis CritEdgeDistanceCacBasis() const {
        return UserSpecifiedCritEdgeDistCac ? cvCacBasis::User : cacBasis_;
    }
    void setCritEdgeDistanceCacBasis(cvCacBasis value) { cacBasis_ = value; }
    float AxialStiffnessFactor = 0;
    float EffectivenessFactorK = 0;
    // Pullout strength Np of a mechanical product (kips); bond stress tau_cr of a bonded one (ksi).
    float PullOutStrength = 0;
    float ShearSteelStrength = 0;
    float TensionSteelStrength = 0;
    // Seismic pullout strength (kips) of a mechanical product. Of a bonded one (ksi): its own
    // seismic bond stress when ConsiderSeismicTensilePullOutStrength is set, else its bond stress
    // in cracked concrete (0 when it gives none), from which SeismicBondStress is taken.
    float SeismicTensionPullOutStrength = 0;
    float SeismicShearSteelStrength = 0;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);

private:
    std::int16_t numberOfTensionAnchors_ = 0;
    cvCacBasis cacBasis_ = cvCacBasis::Product;
};

// The bond stress in cracked concrete (ksi) taken for an adhesive product that gives none: the
// least ACI 318 gives an adhesive anchor without product data (outdoor use, 2011 edition Table
// D.5.5.2: 200 psi cracked, 650 psi uncracked), scaled down with a lower uncracked stress; 0
// without an uncracked stress.
float leastCrackedBondStress(float uncrackedStress);

} // namespace grendolt
