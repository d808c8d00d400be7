#include "app/data/post_installed_record.h"

#include "app/data/project_data.h"
#include "engine/model/post_installed.h"

namespace kelvarin {

namespace {

// The file's 16-bit flags against the product's switches: -1 written for true, nonzero read as
// true.
template <class From, class To, class Flag> void copyValues(const From& from, To& to, Flag flag) {
    to.AxialStiffnessFactor = from.AxialStiffnessFactor;
    to.ComputeShearSteelStrength = flag(from.ComputeShearSteelStrength);
    to.ComputeTensileSteelStrength = flag(from.ComputeTensileSteelStrength);
    to.ConsiderSeismicShearSteelStrength = flag(from.ConsiderSeismicShearSteelStrength);
    to.ConsiderSeismicTensilePullOutStrength = flag(from.ConsiderSeismicTensilePullOutStrength);
    to.ConsiderTensilePullOutStrength = flag(from.ConsiderTensilePullOutStrength);
    to.CritEdgeDistanceCac = from.CritEdgeDistanceCac;
    to.EffectivenessFactorK = from.EffectivenessFactorK;
    to.IsAnchorQualifiedForBothConcreteTypes = flag(from.IsAnchorQualifiedForBothConcreteTypes);
    to.IsEffectiveFactorKcFromManufacturer = flag(from.IsEffectiveFactorKcFromManufacturer);
    to.MinEdgeDistance = from.MinEdgeDistance;
    to.MinEmbedment = from.MinEmbedment;
    to.PullOutStrength = from.PullOutStrength;
    to.SeismicShearSteelStrength = from.SeismicShearSteelStrength;
    to.SeismicTensionPullOutStrength = from.SeismicTensionPullOutStrength;
    to.ShearSteelStrength = from.ShearSteelStrength;
    to.TensionCrackingModificationFactorPsicN = from.TensionCrackingModificationFactorPsicN;
    to.TensionSteelStrength = from.TensionSteelStrength;
    to.UncrackedConcreteTensionCrackingModificationFactorPsicpN =
        from.UncrackedConcreteTensionCrackingModificationFactorPsicpN;
    to.ComputeCritEdgeDistCac = flag(from.ComputeCritEdgeDistCac);
    to.CriticalEdgeDistanceCacMultiplier = from.CriticalEdgeDistanceCacMultiplier;
    to.UncrackedBondStrength = from.UncrackedBondStrength;
}

} // namespace

PostInstalledFileValues postInstalledFileValues(const grendolt::clsPostInstalledAnchors& product) {
    PostInstalledFileValues values;
    copyValues(product, values, [](bool on) { return toFlag(on); });
    // The file keeps the product's own cac, never a person's that stands in it for the runs.
    if (product.UserSpecifiedCritEdgeDistCac)
        values.CritEdgeDistanceCac = product.ProductCritEdgeDistanceCac;
    return values;
}

std::shared_ptr<grendolt::clsPostInstalledAnchors>
makePostInstalledAnchors(const PostInstalledFileValues& values) {
    auto product = std::make_shared<grendolt::clsPostInstalledAnchors>();
    copyValues(values, *product, [](std::int16_t flag) { return flag != 0; });
    return product;
}

} // namespace kelvarin
