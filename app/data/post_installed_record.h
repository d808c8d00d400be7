#pragma once
// The post-installed product values that the project file keeps, in the file's order. The
// project's product object is the engine's; these helpers move the values to and from it.

#include <cstdint>
#include <memory>

namespace grendolt {
class clsPostInstalledAnchors;
}

namespace kelvarin {

struct PostInstalledFileValues {
    float AxialStiffnessFactor = 0;
    std::int16_t ComputeShearSteelStrength = 0;
    std::int16_t ComputeTensileSteelStrength = 0;
    std::int16_t ConsiderSeismicShearSteelStrength = 0;
    std::int16_t ConsiderSeismicTensilePullOutStrength = 0;
    std::int16_t ConsiderTensilePullOutStrength = 0;
    float CritEdgeDistanceCac = 0;
    float EffectivenessFactorK = 0;
    std::int16_t IsAnchorQualifiedForBothConcreteTypes = 0;
    std::int16_t IsEffectiveFactorKcFromManufacturer = 0;
    float MinEdgeDistance = 0;
    float MinEmbedment = 0;
    float PullOutStrength = 0;
    float SeismicShearSteelStrength = 0;
    float SeismicTensionPullOutStrength = 0;
    float ShearSteelStrength = 0;
    float TensionCrackingModificationFactorPsicN = 0;
    float TensionSteelStrength = 0;
    float UncrackedConcreteTensionCrackingModificationFactorPsicpN = 0;
    std::int16_t ComputeCritEdgeDistCac = 0;
    float CriticalEdgeDistanceCacMultiplier = 0;
    float UncrackedBondStrength = 0;
};

PostInstalledFileValues postInstalledFileValues(const grendolt::clsPostInstalledAnchors& product);

// A new product object holding the values (every other property as a new object has it).
std::shared_ptr<grendolt::clsPostInstalledAnchors>
makePostInstalledAnchors(const PostInstalledFileValues& values);

} // namespace kelvarin
