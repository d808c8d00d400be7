// Design tensile strengths of every resolved combination: phi times each nominal group strength,
// the seismic strength factors on the concrete and steel modes (ACI 318 D.3.3.3 to D.3.3.6), the
// governing concrete mode and the governing tensile strength. Also the phi look-up, the seismic
// factor and the combination classifiers that the shear side shares.

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/governing_modes.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/model/run_progress.h"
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

// Design strengths in seismic combinations: 0.75 (D.3.3.3) on the modes the edition reduces, and
// 0.4 times that where the design takes the alternative to ductility (2005 D.3.3.5, 2008
// D.3.3.6).
constexpr double kSeismicConcreteFactor = 0.75;
constexpr double kSeismicDuctilityFactor = 0.4;

// The seismic factor of a mode of the group, for a seismic combination: reducedByD333 when the
// edition's D.3.3.3 takes the mode's design strength as 0.75 phi times its nominal strength. A
// seismic risk other than 1 or 2 (0, or the -1 of no choice) leaves the strengths whole.
float seismicModeFactor(const collAnchors& g, bool reducedByD333) {
    if (!hasSeismicRisk(g.SeismicRiskFactor))
        return 1.0f;
    double factor = reducedByD333 ? kSeismicConcreteFactor : 1.0;
    if (g.ConsiderSeismicFactorForDuctility)
        factor *= kSeismicDuctilityFactor;
    return toSingle(factor);
}

// The 2002 and 2005 editions take the design strength of every mode, steel included, as
// 0.75 phi Nn and 0.75 phi Vn (D.3.3.3); 2008 reduces the concrete modes only.
bool steelReducedByD333() {
    const std::string& code = require(engineState().gConcrete).AnchorDesignCode;
    return code == kAci318Edition2002 || code == kAci318Edition2005;
}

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

bool AnchorGroupTensionRun::isSeismic(const cLoads& combination) {
    // A flag that cannot be read counts as seismic: the reduced strength is the safe side.
    bool seismic = true;
    carryOn([&] { seismic = flagAt(run().CombIsSeismic, combination.ID); });
    return seismic;
}

float AnchorGroupTensionRun::GetSeismicFactor(const cLoads& combination) {
    return isSeismic(combination) ? seismicModeFactor(group_, true) : 1.0f;
}

float AnchorGroupTensionRun::GetSeismicSteelFactor(const cLoads& combination) {
    if (!isSeismic(combination))
        return 1.0f;
    // An edition that cannot be read reduces the steel as the earlier editions do: the safe side.
    bool reduced = true;
    carryOn([&] { reduced = steelReducedByD333(); });
    return seismicModeFactor(group_, reduced);
}

float AnchorGroupTensionRun::ApplySeismicSteelFactor(cLoads& combination, float designStrength) {
    try {
        cAnchorCapacity& gc = require(combination.GroupCapacity);
        gc.SeismicSteelFactor = GetSeismicSteelFactor(combination);
        return toSingle(static_cast<double>(designStrength) * gc.SeismicSteelFactor);
    } catch (const std::exception&) {
        return designStrength;
    }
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
              classifyCombination(combination.Description, group_.SeismicRiskFactor).isSeismic);
}

void AnchorGroupTensionRun::IsShortTermCombination(const cLoads& combination) {
    setFlagAt(run().CombIsShortTerm, combination.ID,
              classifyCombination(combination.Description, group_.SeismicRiskFactor).isShortTerm);
}

// The design steps of one combination after another; each step of a combination carries on past
// a failure of the one before.
class AnchorGroupTensionRun::DesignTensileSteps {
public:
    explicit DesignTensileSteps(AnchorGroupTensionRun& run)
        : run_(run), g_(run.group_), fields_(run.run()) {}

    void ComputeCombination(cLoads& combination) {
        c_ = &combination;
        i_ = combination.ID;
        designConcrete_ = 0;
        DesignSteel();
        DesignBreakout();
        DesignPulloutOrBond();
        DesignSideFaceBlowout();
        FindGoverningConcreteMode();
        FindGoverningTensileStrength();
    }

private:
    cAnchorCapacity& gc() const { return require(c_->GroupCapacity); }
    const cAnchor& first() const { return *g_.Item(1); }

    // Steel (D.5.1) with its phi (D.4.4); in seismic combinations divided by the steel element's
    // load factor and multiplied by the edition's seismic factor on steel (D.3.3). The design
    // strength is also kept by ID in the run's arrays.
    void DesignSteel() {
        float designSteel = 0;
        carryOn([&] {
            gc().PhiTensileSteel =
                run_.GetPhiFactor(cvFailureModeType::Steel, cvTensionShearLoadType::Tension);
        });
        carryOn([&] {
            const float steel =
                toSingle(static_cast<double>(gc().PhiTensileSteel) * gc().TensileSteelStrength);
            gc().GroupTensileSteelStrengthForDuctility = steel;
            gc().GroupTensileSteelStrength = steel;
        });
        carryOn([&] {
            bool seismic = true; // an unreadable flag counts as seismic
            carryOn([&] { seismic = flagAt(fields_.CombIsSeismic, i_); });
            if (g_.SteelElementLoadFactor >= 1 && seismic)
                gc().GroupTensileSteelStrength =
                    toSingle(divide(gc().GroupTensileSteelStrength, g_.SteelElementLoadFactor));
        });
        carryOn([&] {
            gc().GroupTensileSteelStrength =
                run_.ApplySeismicSteelFactor(*c_, gc().GroupTensileSteelStrength);
        });
        carryOn([&] { designSteel = gc().GroupTensileSteelStrength; });
        storeFor(fields_.CombDesignSteelTension, i_, designSteel);
    }

    // Concrete breakout (D.5.2) with the seismic factor (D.3.3.3); with anchor reinforcement
    // taking the tension (D.5.2.9) it never counts.
    void DesignBreakout() {
        carryOn([&] {
            gc().PhiTensileConcreteBreakout = run_.GetPhiFactor(cvFailureModeType::ConcreteBreakout,
                                                                cvTensionShearLoadType::Tension);
        });
        carryOn([&] {
            gc().GroupTensileConcBreakoutStrength = run_.ApplySeismicFactor(
                *c_, gc().TensileConcBreakOutStrength, gc().PhiTensileConcreteBreakout);
        });
        carryOn([&] {
            designConcrete_ = g_.ConsiderTensileReinf ? kNotGoverningStrength
                                                      : gc().GroupTensileConcBreakoutStrength;
        });
        storeFor(fields_.CombDesignConcreteTension, i_, designConcrete_);
        carryOn([&] { gc().PhiTensileConcrete = gc().PhiTensileConcreteBreakout; });
    }

    // Pullout (D.5.3) or bond; a bonded anchor's phi is the product of its two factors. A
    // post-installed anchor without a pullout strength has no pullout mode.
    void DesignPulloutOrBond() {
        carryOn([&] {
            const cAnchor& anchor = first();
            const bool postInstalled = anchor.InstallMethod == cvInstallMethod::PostInstalled;
            if (anchor.InstallMethod == cvInstallMethod::CastIn ||
                (postInstalled && anchor.AnchorType == cvAnchorType::PostInstalledMechanical)) {
                gc().PhiTensileConcretePullout =
                    run_.GetPhiFactor(cvFailureModeType::Pullout, cvTensionShearLoadType::Tension);
            } else if (postInstalled && anchor.AnchorType == cvAnchorType::PostInstalledBonded) {
                auto& factors = require(engineState().gStrengthReductionFactors);
                factors.BondedAnchorConcWaterConditionFactor =
                    cvBondInstallConditionType::PhiFactorForConcreteWaterCondition;
                const float phi1 =
                    run_.GetPhiFactor(cvFailureModeType::Pullout, cvTensionShearLoadType::Tension);
                factors.BondedAnchorConcWaterConditionFactor =
                    cvBondInstallConditionType::KapaFactorForConcreteWaterCondition;
                const float phi2 =
                    run_.GetPhiFactor(cvFailureModeType::Pullout, cvTensionShearLoadType::Tension);
                gc().PhiTensileConcretePullout = toSingle(static_cast<double>(phi1) * phi2);
            }
        });
        carryOn([&] {
            gc().GroupTensilePulloutStrength = run_.ApplySeismicFactor(
                *c_, gc().TensilePullOutStrength, gc().PhiTensileConcretePullout);
        });
        carryOn([&] {
            const cAnchor& anchor = first();
            const float pullout = gc().GroupTensilePulloutStrength;
            const bool counts =
                anchor.InstallMethod == cvInstallMethod::CastIn ||
                (anchor.InstallMethod == cvInstallMethod::PostInstalled && pullout > 0);
            if (counts && pullout < designConcrete_) {
                designConcrete_ = pullout;
                storeFor(fields_.CombDesignConcreteTension, i_, designConcrete_);
                gc().PhiTensileConcrete = gc().PhiTensileConcretePullout;
            }
        });
    }

    // Side-face blowout (D.5.4), of cast-in headed anchors only.
    void DesignSideFaceBlowout() {
        carryOn([&] {
            const cAnchor& anchor = first();
            if (anchor.InstallMethod == cvInstallMethod::CastIn) {
                gc().PhiTensileConcreteSidefaceBlowout = run_.GetPhiFactor(
                    cvFailureModeType::SidefaceBlowout, cvTensionShearLoadType::Tension);
                gc().GroupTensileSidefaceBlowoutStrength =
                    run_.ApplySeismicFactor(*c_, gc().TensileConcSideFaceBlowoutStrength,
                                            gc().PhiTensileConcreteSidefaceBlowout);
                const float sideFace = gc().GroupTensileSidefaceBlowoutStrength;
                if (sideFace > 0 && sideFace < designConcrete_) {
                    designConcrete_ = sideFace;
                    storeFor(fields_.CombDesignConcreteTension, i_, designConcrete_);
                    gc().PhiTensileConcrete = gc().PhiTensileConcreteSidefaceBlowout;
                }
            } else if (anchor.InstallMethod == cvInstallMethod::PostInstalled) {
                gc().GroupTensileSidefaceBlowoutStrength = 0;
            }
        });
    }

    // The governing concrete mode (D.4.1), from the design strengths without the seismic
    // factor; a mode of no strength does not govern.
    void FindGoverningConcreteMode() {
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
            const bool pulloutCounts = first().InstallMethod == cvInstallMethod::CastIn ||
                                       r.GroupTensilePulloutStrength > 0;
            const ValueList values{0.0f, pulloutCounts ? pullout : orNotGoverning(pullout),
                                   orNotGoverning(sideFace), breakout};
            float minimum = 0;
            std::int16_t position = 0;
            FindMinimumValue(kPulloutPosition,
                             g_.ConsiderTensileReinf ? kSideFacePosition : kBreakoutPosition,
                             values, minimum, position);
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
    }

    // The governing tensile strength (D.4.1.1): the concrete's, or the steel's when smaller.
    void FindGoverningTensileStrength() {
        carryOn([&] {
            cAnchorCapacity& r = gc();
            r.GovernTensileCapacity = designConcrete_;
            r.GoverningPhiForTension = r.PhiTensileConcrete;
            if (r.GroupTensileSteelStrength < designConcrete_) {
                r.GovernTensileCapacity = r.GroupTensileSteelStrength;
                r.GoverningPhiForTension = r.PhiTensileSteel;
                r.GovernTensileConcStrength = governing::tensileSteel;
            }
            // Tension that falls where no anchor can carry it fails whatever the strengths: the
            // connection has none for it, and no mode of failure governs it.
            if (!g_.CombinationCarried(c_->ID)) {
                r.GovernTensileCapacity = 0;
                r.GovernTensileConcStrength.clear();
            }
        });
    }

    AnchorGroupTensionRun& run_;
    collAnchors& g_;
    AnchorGroupRunFields& fields_;
    cLoads* c_ = nullptr;
    long i_ = 0;
    // The design concrete strength of the combination; also kept by ID in the run's arrays.
    float designConcrete_ = 0;
};

void AnchorGroupTensionRun::ComputeDesignTensileStrengths(collLoads& combinations) {
    AnchorGroupRunFields& fields = run();
    const std::size_t size = static_cast<std::size_t>(combinations.Count() + 1);
    fields.CombDesignSteelTension.assign(size, 0.0f);
    fields.CombDesignConcreteTension.assign(size, 0.0f);
    SetPhiFactorContext(group_.ConsiderTensileReinf);
    DesignTensileSteps steps(*this);
    for (const auto& combination : combinations) {
        advanceRunProgress();
        steps.ComputeCombination(*combination);
    }
}

} // namespace grendolt
