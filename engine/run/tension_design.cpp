// Design tensile strengths of every resolved combination: phi times each nominal group strength,
// the seismic strength factor on the concrete modes (ACI 318 D.3.3.3 to D.3.3.6), the governing
// concrete mode and the governing tensile strength. Also the phi look-up, the seismic factor and
// the combination classifiers that the shear side shares.

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/governing_modes.h"
#include "engine/model/loads.h"
#include "engine/model/strength_reduction.h"
#include "engine/run/carry_on.h"
#include "engine/run/combination_kind.h"
#include "engine/run/list_search.h"
#include "engine/run/run_fields.h"
#include "engine/run/tension_arrays.h"
#include "engine/run/tension_run.h"

namespace grendolt {

using tension::elementAt;
using tension::flagAt;
using tension::setFlagAt;

namespace {

// Concrete strengths in seismic combinations: 0.75 (D.3.3.3), and 0.75 x 0.4 where the design
// takes the reduced factor for ductility.
constexpr double kSeismicConcreteFactor = 0.75;
constexpr double kSeismicDuctilityFactor = 0.4;

// Positions of the concrete modes in the search for the governing one; on equal design strengths
// the lower position wins, so pullout wins a tie with side-face blowout and with breakout.
constexpr std::int16_t kPulloutPosition = 1;
constexpr std::int16_t kSideFacePosition = 2;
constexpr std::int16_t kBreakoutPosition = 3;

float orNotGoverning(float designStrength) {
    return designStrength == 0 ? kNotGoverningStrength : designStrength;
}

// Stores into a per-combination array when the combination's ID lies inside it.
void storeFor(std::vector<float>& values, long id, float value) {
    carryOn([&] { elementAt(values, id) = value; });
}

} // namespace

void AnchorGroupTensionRun::SetPhiFactorContext(bool conditionA) {
    collAnchors& g = group_;
    carryOn([&] {
        auto& factors = require(engineState().gStrengthReductionFactors);
        const cAnchor& first = *g.Item(1);
        switch (first.InstallMethod) {
        case cvInstallMethod::CastIn:
            factors.AnchorType = cvInstallMethod::CastIn;
            break;
        case cvInstallMethod::PostInstalled: {
            factors.AnchorType = cvInstallMethod::PostInstalled;
            const std::int16_t category = g.PostInstallCategory();
            if (category >= 1 && category <= 3)
                factors.PostInstalledCategoryType =
                    static_cast<cvPostInstalledCategoryType>(category);
            break;
        }
        default:
            break;
        }
    });
    // The run always takes the ductile-steel factors.
    carryOn([&] { require(engineState().gStrengthReductionFactors).IsSteelDuctile = true; });
    carryOn([&] {
        require(engineState().gStrengthReductionFactors).ConditionType =
            conditionA ? cvConditionType::ConditionA : cvConditionType::ConditionB;
    });
}

float AnchorGroupTensionRun::GetPhiFactor(cvFailureModeType failureMode,
                                          cvTensionShearLoadType loadType) {
    try {
        auto& factors = require(engineState().gStrengthReductionFactors);
        factors.LoadType = loadType;
        factors.FailureMode = failureMode;
        return factors.StrengthReductionFactor();
    } catch (const std::exception&) {
        return 0.0f;
    }
}

float AnchorGroupTensionRun::GetSeismicFactor(const cLoads& combination) {
    const collAnchors& g = group_;
    // A seismic risk other than 1 or 2 (0, or the -1 of no choice) leaves the strengths whole.
    float designFactor = 1.0f;
    if (g.SeismicRiskFactor == 1 || g.SeismicRiskFactor == 2) {
        designFactor = toSingle(kSeismicConcreteFactor);
        if (g.ConsiderSeismicFactorForDuctility)
            designFactor = toSingle(kSeismicConcreteFactor * kSeismicDuctilityFactor);
    }
    // A flag that cannot be read counts as seismic: the reduced strength is the safe side.
    bool seismic = true;
    carryOn([&] { seismic = flagAt(run().CombIsSeismic, combination.ID); });
    return seismic ? designFactor : 1.0f;
}

float AnchorGroupTensionRun::ApplySeismicFactor(cLoads& combination, float strength, float phi) {
    try {
        cAnchorCapacity& gc = require(combination.GroupCapacity);
        gc.SeismicRiskFactor = GetSeismicFactor(combination);
        return toSingle(static_cast<double>(strength) * phi * gc.SeismicRiskFactor);
    } catch (const std::exception&) {
        return 0.0f;
    }
}

void AnchorGroupTensionRun::IsSeismicCombination(const cLoads& combination) {
    setFlagAt(run().CombIsSeismic, combination.ID,
              classifyCombination(combination.Description).isSeismic);
}

void AnchorGroupTensionRun::IsShortTermCombination(const cLoads& combination) {
    setFlagAt(run().CombIsShortTerm, combination.ID,
              classifyCombination(combination.Description).isShortTerm);
}

void AnchorGroupTensionRun::ComputeDesignTensileStrengths(collLoads& combinations) {
    collAnchors& g = group_;
    AnchorGroupRunFields& fields = run();
    const std::size_t size = static_cast<std::size_t>(combinations.Count() + 1);
    fields.CombDesignSteelTension.assign(size, 0.0f);
    fields.CombDesignConcreteTension.assign(size, 0.0f);
    SetPhiFactorContext(g.ConsiderTensileReinf);

    for (const auto& combination : combinations) {
        const long i = combination->ID;
        cLoads& c = *combination;
        auto gc = [&c]() -> cAnchorCapacity& { return require(c.GroupCapacity); };
        // The design strengths of the combination; also kept by ID in the run's arrays.
        float designSteel = 0;
        float designConcrete = 0;

        // Steel (D.5.1); in seismic combinations divided by the steel element's load factor.
        carryOn([&] {
            gc().PhiTensileSteel =
                GetPhiFactor(cvFailureModeType::Steel, cvTensionShearLoadType::Tension);
        });
        carryOn([&] {
            const float steel =
                toSingle(static_cast<double>(gc().PhiTensileSteel) * gc().TensileSteelStrength);
            gc().GroupTensileSteelStrengthForDuctility = steel;
            gc().GroupTensileSteelStrength = steel;
        });
        carryOn([&] {
            bool seismic = true; // an unreadable flag counts as seismic
            carryOn([&] { seismic = flagAt(fields.CombIsSeismic, i); });
            if (g.SteelElementLoadFactor >= 1 && seismic)
                gc().GroupTensileSteelStrength =
                    toSingle(divide(gc().GroupTensileSteelStrength, g.SteelElementLoadFactor));
        });
        carryOn([&] { designSteel = gc().GroupTensileSteelStrength; });
        storeFor(fields.CombDesignSteelTension, i, designSteel);

        // Concrete breakout (D.5.2); with anchor reinforcement taking the tension it never counts.
        carryOn([&] {
            gc().PhiTensileConcreteBreakout =
                GetPhiFactor(cvFailureModeType::ConcreteBreakout, cvTensionShearLoadType::Tension);
        });
        carryOn([&] {
            gc().GroupTensileConcBreakoutStrength = ApplySeismicFactor(
                c, gc().TensileConcBreakOutStrength, gc().PhiTensileConcreteBreakout);
        });
        carryOn([&] {
            designConcrete = g.ConsiderTensileReinf ? kNotGoverningStrength
                                                    : gc().GroupTensileConcBreakoutStrength;
        });
        storeFor(fields.CombDesignConcreteTension, i, designConcrete);
        carryOn([&] { gc().PhiTensileConcrete = gc().PhiTensileConcreteBreakout; });

        // Pullout (D.5.3) or bond; a bonded anchor's phi is the product of its two factors.
        carryOn([&] {
            const cAnchor& first = *g.Item(1);
            const bool postInstalled = first.InstallMethod == cvInstallMethod::PostInstalled;
            if (first.InstallMethod == cvInstallMethod::CastIn ||
                (postInstalled && first.AnchorType == cvAnchorType::PostInstalledMechanical)) {
                gc().PhiTensileConcretePullout =
                    GetPhiFactor(cvFailureModeType::Pullout, cvTensionShearLoadType::Tension);
            } else if (postInstalled && first.AnchorType == cvAnchorType::PostInstalledBonded) {
                auto& factors = require(engineState().gStrengthReductionFactors);
                factors.BondedAnchorConcWaterConditionFactor =
                    cvBondInstallConditionType::PhiFactorForConcreteWaterCondition;
                const float phi1 =
                    GetPhiFactor(cvFailureModeType::Pullout, cvTensionShearLoadType::Tension);
                factors.BondedAnchorConcWaterConditionFactor =
                    cvBondInstallConditionType::KapaFactorForConcreteWaterCondition;
                const float phi2 =
                    GetPhiFactor(cvFailureModeType::Pullout, cvTensionShearLoadType::Tension);
                gc().PhiTensileConcretePullout = toSingle(static_cast<double>(phi1) * phi2);
            }
        });
        carryOn([&] {
            gc().GroupTensilePulloutStrength =
                ApplySeismicFactor(c, gc().TensilePullOutStrength, gc().PhiTensileConcretePullout);
        });
        // A post-installed anchor without a pullout strength has no pullout mode.
        carryOn([&] {
            const cAnchor& first = *g.Item(1);
            const float pullout = gc().GroupTensilePulloutStrength;
            const bool counts =
                first.InstallMethod == cvInstallMethod::CastIn ||
                (first.InstallMethod == cvInstallMethod::PostInstalled && pullout > 0);
            if (counts && pullout < designConcrete) {
                designConcrete = pullout;
                storeFor(fields.CombDesignConcreteTension, i, designConcrete);
                gc().PhiTensileConcrete = gc().PhiTensileConcretePullout;
            }
        });

        // Side-face blowout (D.5.4), of cast-in headed anchors only.
        carryOn([&] {
            const cAnchor& first = *g.Item(1);
            if (first.InstallMethod == cvInstallMethod::CastIn) {
                gc().PhiTensileConcreteSidefaceBlowout = GetPhiFactor(
                    cvFailureModeType::SidefaceBlowout, cvTensionShearLoadType::Tension);
                gc().GroupTensileSidefaceBlowoutStrength =
                    ApplySeismicFactor(c, gc().TensileConcSideFaceBlowoutStrength,
                                       gc().PhiTensileConcreteSidefaceBlowout);
                const float sideFace = gc().GroupTensileSidefaceBlowoutStrength;
                if (sideFace > 0 && sideFace < designConcrete) {
                    designConcrete = sideFace;
                    storeFor(fields.CombDesignConcreteTension, i, designConcrete);
                    gc().PhiTensileConcrete = gc().PhiTensileConcreteSidefaceBlowout;
                }
            } else if (first.InstallMethod == cvInstallMethod::PostInstalled) {
                gc().GroupTensileSidefaceBlowoutStrength = 0;
            }
        });

        // The governing concrete mode, from the design strengths without the seismic factor; a
        // mode of no strength does not govern.
        carryOn([&] {
            cAnchorCapacity& r = gc();
            const float pullout = toSingle(static_cast<double>(r.PhiTensileConcretePullout) *
                                           r.TensilePullOutStrength);
            const float sideFace =
                toSingle(static_cast<double>(r.PhiTensileConcreteSidefaceBlowout) *
                         r.TensileConcSideFaceBlowoutStrength);
            const float breakout = toSingle(static_cast<double>(r.PhiTensileConcreteBreakout) *
                                            r.TensileConcBreakOutStrength);
            // A mode that counts above governs with its strength even at 0; a side-face or
            // post-installed pullout strength of 0 means the mode does not apply.
            const cAnchor& first = *g.Item(1);
            const bool pulloutCounts =
                first.InstallMethod == cvInstallMethod::CastIn || r.GroupTensilePulloutStrength > 0;
            const ValueList values{0.0f, pulloutCounts ? pullout : orNotGoverning(pullout),
                                   orNotGoverning(sideFace), breakout};
            float minimum = 0;
            std::int16_t position = 0;
            FindMinimumValue(kPulloutPosition,
                             g.ConsiderTensileReinf ? kSideFacePosition : kBreakoutPosition, values,
                             minimum, position);
            switch (position) {
            case kPulloutPosition:
                r.GovernTensileConcStrength = governing::pullout;
                r.GroupTensileConcStrengthForDuctility = pullout;
                break;
            case kSideFacePosition:
                r.GovernTensileConcStrength = governing::sideFaceBlowout;
                r.GroupTensileConcStrengthForDuctility = sideFace;
                break;
            case kBreakoutPosition:
                r.GovernTensileConcStrength = governing::tensileBreakout;
                r.GroupTensileConcStrengthForDuctility = breakout;
                break;
            default:
                break;
            }
        });

        // The governing tensile strength: the concrete's, or the steel's when smaller.
        carryOn([&] {
            cAnchorCapacity& r = gc();
            r.GovernTensileCapacity = designConcrete;
            r.GoverningPhiForTension = r.PhiTensileConcrete;
            if (r.GroupTensileSteelStrength < designConcrete) {
                r.GovernTensileCapacity = r.GroupTensileSteelStrength;
                r.GoverningPhiForTension = r.PhiTensileSteel;
                r.GovernTensileConcStrength = governing::tensileSteel;
            }
        });
    }
}

} // namespace grendolt
