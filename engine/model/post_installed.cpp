#include "engine/model/post_installed.h"

#include "engine/model/arithmetic.h"

#include <algorithm>
#include <cmath>

namespace grendolt {

float clsPostInstalledAnchors::BondStrengthEdgeModificationFactorPsiedN() const {
    const float caMin = MinimumTensionEdgeDistance;
    const float ccrNa = CriticalBondedAnchorEdgeDistance;
    if (caMin >= ccrNa)
        return 1.0f;
    return toSingle(0.7 + divide(0.3 * caMin, ccrNa));
}

// A single anchor splits the concrete as a group does (ACI 318-11 D.5.5.5): the number of
// anchors plays no part.
float clsPostInstalledAnchors::BondStrengthCrackingModificationFactorPsipNa() const {
    const float larger = std::max(MinimumTensionEdgeDistance, CriticalBondedAnchorEdgeDistance);
    if (!(CritEdgeDistanceCac > 0))
        return 1.0f;
    const float factor = toSingle(divide(larger, CritEdgeDistanceCac));
    return factor > 1.0f ? 1.0f : factor;
}

float clsPostInstalledAnchors::BondStrengthModificationFactorPsiG() const {
    const std::int16_t n = numberOfTensionAnchors_;
    if (!(n > 0) || !(TensionMaxBondStress > 0))
        return 1.0f;
    const double rootN = std::sqrt(static_cast<double>(n));
    // tau_cr is in ksi, tau_k,max in psi.
    const double stressRatio = divide(1000.0 * PullOutStrength, TensionMaxBondStress);
    const float factor = toSingle(rootN - (rootN - 1) * power(stressRatio, 1.5));
    // psi g,Na0 = sqrt(n) - (sqrt(n) - 1)(tau k,cr / tau k,max)^1.5 >= 1.0: below 1 the equation
    // takes 1.
    return factor >= 1.0f ? factor : 1.0f;
}

float leastCrackedBondStress(float uncrackedStress) {
    constexpr float cracked = 0.2f;    // ksi
    constexpr float uncracked = 0.65f; // ksi, its pair
    if (!(uncrackedStress > 0))
        return 0.0f;
    return std::min(cracked, uncrackedStress * (cracked / uncracked));
}

float clsPostInstalledAnchors::SeismicBondStress(bool uncrackedConcrete) const {
    const float stress = PullOutStrength;
    double seismic = 0;
    if (ConsiderSeismicTensilePullOutStrength && SeismicTensionPullOutStrength > 0) {
        seismic = SeismicTensionPullOutStrength;
    } else {
        // As AC308 takes tau_k,seis = alpha_N,seis tau_k,cr, a value of cracked concrete. In
        // cracked concrete the design's own stress is the cracked one; the product holds it apart
        // only for uncracked concrete, and where it holds none the least cracked stress stands
        // for it, never the uncracked stress. A reduction that is not given (0) is none.
        const float held = SeismicTensionPullOutStrength;
        const float cracked = !uncrackedConcrete ? stress
                              : held > 0         ? held
                                                 : leastCrackedBondStress(stress);
        const float reduction = ReductionFactorBondStrengthSeismicLoads;
        seismic = double(reduction > 0 && reduction <= 1 ? reduction : 1.0f) * cracked;
    }
    // A seismic combination is never credited with more bond than a static one.
    return toSingle(seismic < stress ? seismic : stress);
}

namespace {
using byname::field;
using byname::NamedProperty;
using byname::readOnly;
using P = clsPostInstalledAnchors;
#define FIELD(name) field<P, &P::name>(#name)

const NamedProperty<P> kProperties[] = {
    FIELD(UncrackedBondStrength),
    FIELD(TotalNumberOfAnchors),
    FIELD(PercentIncreaseBondStrengthCompStrength),
    FIELD(PercentIncreaseBondStrengthShortTermLoads),
    FIELD(ReductionFactorBondStrengthSeismicLoads),
    FIELD(ReductionFactorBondStrengthSeismicShearLoads),
    FIELD(UserSpecifiedCritEdgeDistCac),
    readOnly<P, &P::BondStrengthEdgeModificationFactorPsiedN>(
        "BondStrengthEdgeModificationFactorPsiedN"),
    readOnly<P, &P::BondStrengthCrackingModificationFactorPsipNa>(
        "BondStrengthCrackingModificationFactorPsipNa"),
    readOnly<P, &P::BondStrengthModificationFactorPsiG>("BondStrengthModificationFactorPsiG"),
    FIELD(CriticalEdgeDistanceCacMultiplier),
    FIELD(MinimumTensionEdgeDistance),
    byname::writeOnly<std::int16_t, P, &P::setNumberOfTensionAnchors>("NumberOfTensionAnchors"),
    FIELD(TensionMaxBondStress),
    FIELD(TensionGroupBondStrengthArea),
    FIELD(TensionSingleAnchorBondStrengthArea),
    FIELD(CriticalBondedAnchorEdgeDistance),
    FIELD(CriticalBondedAnchorSpacing),
    FIELD(UncrackedConcreteTensionCrackingModificationFactorPsicpN),
    FIELD(TensionCrackingModificationFactorPsicN),
    FIELD(IsEffectiveFactorKcFromManufacturer),
    FIELD(IsEffectiveFactorKcBasedOnUncrackedConc),
    FIELD(IsAnchorQualifiedForBothConcreteTypes),
    FIELD(ConsiderSeismicShearSteelStrength),
    FIELD(ConsiderSeismicTensilePullOutStrength),
    FIELD(ConsiderTensilePullOutStrength),
    FIELD(ComputeCritEdgeDistCac),
    FIELD(ComputeTensileBondStrength),
    FIELD(ComputeShearSteelStrength),
    FIELD(ComputeTensileSteelStrength),
    FIELD(MinEmbedment),
    FIELD(MinEdgeDistance),
    FIELD(CritEdgeDistanceCac),
    FIELD(AxialStiffnessFactor),
    FIELD(EffectivenessFactorK),
    FIELD(PullOutStrength),
    FIELD(ShearSteelStrength),
    FIELD(TensionSteelStrength),
    FIELD(SeismicTensionPullOutStrength),
    FIELD(SeismicShearSteelStrength),
};
#undef FIELD
} // namespace

PropertyValue clsPostInstalledAnchors::PropertyByName(std::string_view name) const {
    return byname::read<P>(kProperties, *this, name, "clsPostInstalledAnchors");
}

void clsPostInstalledAnchors::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<P>(kProperties, *this, name, value, "clsPostInstalledAnchors");
}

} // namespace grendolt
