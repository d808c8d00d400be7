// Design shear strengths (phi of D.4.4 and the seismic factors of D.3.3 on the nominal
// strengths), the governing shear mode, the tension and shear interaction ratios of every
// combination with the governing combinations, and the ductility of the connection (D.3.3.4).
// The engine applies no interaction limit: the program judges the ratios.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/governing_modes.h"
#include "engine/model/loads.h"
#include "engine/model/run_progress.h"
#include "engine/run/carry_on.h"
#include "engine/run/list_search.h"
#include "engine/run/shear_run.h"
#include "engine/run/tension_arrays.h"
#include "engine/run/tension_run.h"

#include <cmath>

namespace grendolt {

namespace {

enum class ShearMode { Breakout = 1, Pryout = 2 };

template <class T> T& at(std::vector<T>& values, long index) {
    return values.at(static_cast<std::size_t>(index));
}

} // namespace

float AnchorGroupShearRun::GetLoadRatio(float capacity, float load) {
    if (capacity > 0)
        return toSingle(std::fabs(divide(load, capacity)));
    // A load on no strength at all fails its check.
    return load != 0 ? kFailingRatio : 0.0f;
}

// The design steps of one combination after another.
class AnchorGroupShearRun::DesignShearSteps {
public:
    explicit DesignShearSteps(AnchorGroupShearRun& run)
        : run_(run), group_(run.group_), f_(run.run()),
          considerBreakout_(group_.ConsiderShearBreakOut || group_.ConsiderParallelShearBreakOut) {}

    void ComputeCombination(cLoads& combination, cAnchorCapacity& gc) {
        c_ = &combination;
        gc_ = &gc;
        id_ = combination.ID;
        DesignSteel();
        DesignBreakout();
        DesignPryout();
        FindGoverningConcreteMode();
        FindGoverningShearStrength();
    }

private:
    // Steel (D.6.1) with its phi (D.4.4); the value divided by the steel element's load factor
    // and multiplied by the edition's seismic factor on steel (D.3.3) is for seismic combinations
    // only, never for ductility.
    void DesignSteel() {
        cAnchorCapacity& gc = *gc_;
        gc.PhiShearSteel =
            run_.GetPhiFactor(cvFailureModeType::Steel, cvTensionShearLoadType::Shear);
        carryOn([&] {
            gc.GroupShearSteelStrength = toSingle(double(gc.ShearSteelStrength) * gc.PhiShearSteel);
            gc.GroupShearSteelStrengthForDuctility = gc.GroupShearSteelStrength;
        });
        carryOn([&] {
            if (group_.SteelElementLoadFactor >= 1 && tension::flagAt(f_.CombIsSeismic, id_))
                gc.GroupShearSteelStrength =
                    toSingle(divide(gc.GroupShearSteelStrength, group_.SteelElementLoadFactor));
        });
        carryOn([&] {
            gc.GroupShearSteelStrength =
                run_.ApplySeismicSteelFactor(*c_, gc.GroupShearSteelStrength);
        });
        carryOn([&] { at(f_.CombDesignSteelShear, id_) = gc.GroupShearSteelStrength; });
    }

    // Concrete breakout (D.6.2) with the seismic factor (D.3.3.3): the group value and the four
    // directional values become design values. With anchor reinforcement taking the shear
    // (D.6.2.9) breakout never counts.
    void DesignBreakout() {
        cAnchorCapacity& gc = *gc_;
        gc.PhiShearBreakoutConcrete =
            run_.GetPhiFactor(cvFailureModeType::ConcreteBreakout, cvTensionShearLoadType::Shear);
        gc.GroupShearConcBreakOutStrength =
            run_.ApplySeismicFactor(*c_, gc.ShearConcBreakOutStrength, gc.PhiShearBreakoutConcrete);
        carryOn([&] {
            const double factor = double(gc.PhiShearBreakoutConcrete) * gc.SeismicRiskFactor;
            gc.ShearConcBreakOutStrengthX = toSingle(gc.ShearConcBreakOutStrengthX * factor);
            gc.ShearConcBreakOutStrengthZ = toSingle(gc.ShearConcBreakOutStrengthZ * factor);
            gc.ShearParallelConcBreakOutStrengthX =
                toSingle(gc.ShearParallelConcBreakOutStrengthX * factor);
            gc.ShearParallelConcBreakOutStrengthZ =
                toSingle(gc.ShearParallelConcBreakOutStrengthZ * factor);
        });
        concrete_ = kNotGoverningStrength;
        if (considerBreakout_ && !group_.ConsiderShearReinf)
            concrete_ = gc.GroupShearConcBreakOutStrength;
        gc.PhiShearConcrete = gc.PhiShearBreakoutConcrete;
    }

    // Pryout (D.6.3): only where it is strictly weaker when breakout is considered, else always.
    void DesignPryout() {
        cAnchorCapacity& gc = *gc_;
        gc.PhiShearPryoutConcrete =
            run_.GetPhiFactor(cvFailureModeType::Pryout, cvTensionShearLoadType::Shear);
        gc.GroupShearPryoutStrength =
            run_.ApplySeismicFactor(*c_, gc.ShearConcPryOutStrength, gc.PhiShearPryoutConcrete);
        if (!considerBreakout_ || gc.GroupShearPryoutStrength < concrete_) {
            concrete_ = gc.GroupShearPryoutStrength;
            gc.PhiShearConcrete = gc.PhiShearPryoutConcrete;
        }
        carryOn([&] { at(f_.CombDesignConcreteShear, id_) = concrete_; });
    }

    // The governing concrete keyword (D.4.1), from the values without the seismic factor;
    // breakout wins a tie. A mode that counts above governs with its strength even at 0.
    void FindGoverningConcreteMode() {
        cAnchorCapacity& gc = *gc_;
        ValueList modes(3, 0.0f);
        carryOn([&] {
            modes[1] =
                !considerBreakout_ || group_.ConsiderShearReinf
                    ? kNotGoverningStrength
                    : toSingle(double(gc.PhiShearBreakoutConcrete) * gc.ShearConcBreakOutStrength);
            modes[2] = toSingle(double(gc.PhiShearPryoutConcrete) * gc.ShearConcPryOutStrength);
        });
        auto mode = ShearMode::Pryout;
        if (!group_.ConsiderShearReinf) {
            float smallest = 0;
            std::int16_t position = 0;
            FindMinimumValue(1, 2, modes, smallest, position);
            mode = static_cast<ShearMode>(position);
        }
        carryOn([&] {
            if (mode == ShearMode::Breakout) {
                gc.GovernShearConcStrength = governing::shearBreakout;
                gc.GroupShearConcStrengthForDuctility =
                    toSingle(double(gc.PhiShearBreakoutConcrete) * gc.ShearConcBreakOutStrength);
            } else {
                gc.GovernShearConcStrength = governing::pryout;
                gc.GroupShearConcStrengthForDuctility =
                    toSingle(double(gc.PhiShearPryoutConcrete) * gc.ShearConcPryOutStrength);
            }
        });
    }

    // The governing shear strength (D.4.1.1): steel only when strictly weaker than concrete.
    void FindGoverningShearStrength() {
        cAnchorCapacity& gc = *gc_;
        gc.GovernShearCapacity = concrete_;
        gc.GoverningPhiForShear = gc.PhiShearConcrete;
        if (gc.GroupShearSteelStrength < concrete_) {
            gc.GovernShearCapacity = gc.GroupShearSteelStrength;
            gc.GoverningPhiForShear = gc.PhiShearSteel;
            gc.GovernShearConcStrength = governing::shearSteel;
        }
    }

    AnchorGroupShearRun& run_;
    collAnchors& group_;
    AnchorGroupRunFields& f_;
    const bool considerBreakout_;
    cLoads* c_ = nullptr;
    cAnchorCapacity* gc_ = nullptr;
    long id_ = 0;
    // The design concrete strength of the combination.
    float concrete_ = kNotGoverningStrength;
};

void AnchorGroupShearRun::ComputeDesignShearStrengths(collLoads& combinations) {
    AnchorGroupRunFields& f = run();
    const auto size = static_cast<std::size_t>(combinations.Count() + 1);
    f.CombDesignSteelShear.assign(size, 0.0f);
    f.CombDesignConcreteShear.assign(size, 0.0f);
    carryOn([&] { SetPhiFactorContext(group_.ConsiderShearReinf); });
    DesignShearSteps steps(*this);
    for (const auto& combination : combinations) {
        advanceRunProgress();
        // A combination without a capacity record is passed over.
        const std::shared_ptr<cAnchorCapacity> record = combination->GroupCapacity;
        if (record)
            steps.ComputeCombination(*combination, *record);
    }
}

void AnchorGroupShearRun::ComputeInteractionRatios(collLoads& combinations) {
    const long n = combinations.Count();
    ValueList tension(static_cast<std::size_t>(n + 1), 0.0f);
    ValueList shear(static_cast<std::size_t>(n + 1), 0.0f);
    const bool grid =
        group_.PatternShape == cvShape::Rectangular || group_.PatternShape == cvShape::Other;
    // The breakout of a grid counts in each direction on that direction's own strips, whichever
    // mode governs the combination: the group's breakout is taken in the controlling direction
    // only, and another direction may be weaker.
    const bool stripBreakout =
        grid && (group_.ConsiderShearBreakOut || group_.ConsiderParallelShearBreakOut) &&
        !group_.ConsiderShearReinf;

    for (const auto& combination : combinations) {
        carryOn([&] {
            cAnchorCapacity& gc = require(combination->GroupCapacity);
            const std::string& mode = gc.GovernShearConcStrength;
            const bool whole =
                mode == governing::shearSteel || mode == governing::pryout ||
                (mode == governing::shearBreakout && group_.PatternShape == cvShape::Circular);
            gc.GovernShearModeX = mode;
            gc.GovernShearModeZ = mode;
            if (whole) {
                gc.GovernShearCapacityX = gc.GovernShearCapacity;
                gc.GovernShearCapacityZ = gc.GovernShearCapacity;
                gc.GoverningPhiForShearX = gc.GoverningPhiForShear;
                gc.GoverningPhiForShearZ = gc.GoverningPhiForShear;
                gc.ShearInteractionRatioX =
                    GetLoadRatio(gc.GovernShearCapacity, combination->ShearX);
                gc.ShearInteractionRatioZ =
                    GetLoadRatio(gc.GovernShearCapacity, combination->ShearZ);
            }
            if (stripBreakout) {
                DesignDirection(*combination, gc, ShearAxis::X);
                DesignDirection(*combination, gc, ShearAxis::Z);
            }
        });
        carryOn([&] {
            cAnchorCapacity& gc = require(combination->GroupCapacity);
            gc.GetInteractionRatio(combination->Axial, combination->ShearX, combination->ShearZ);
            tension.at(static_cast<std::size_t>(combination->ID)) = gc.TensileInteractionRatio();
            shear.at(static_cast<std::size_t>(combination->ID)) = gc.ShearInteractionRatio();
        });
    }
    // The largest ratio governs; of equal ones the last.
    carryOn([&] {
        std::int16_t position = 0;
        FindMaximumValue(tension, static_cast<std::int16_t>(n - 1), 1, 1, position);
        group_.governingTensileLoadComb_ = position;
    });
    carryOn([&] {
        std::int16_t position = 0;
        FindMaximumValue(shear, static_cast<std::int16_t>(n - 1), 1, 1, position);
        group_.governingShearLoadComb_ = position;
    });
}

void AnchorGroupShearRun::DesignDirection(const cLoads& combination, cAnchorCapacity& gc,
                                          ShearAxis axis) {
    float load = 0, capacity = 0, phi = 0, ratio = 0, parallel = 0;
    if (!ComputeStripInteractionRatios(combination.ID, axis, load, capacity, phi, ratio, parallel))
        return;
    // D.4.1.1: the design strength in this direction is the least of its own breakout and the
    // group's pryout and steel design strengths, each with its seismic factor; steel only where
    // it is strictly weaker, as for the combination as a whole.
    std::string mode = governing::shearBreakout;
    if (gc.GroupShearPryoutStrength < capacity) {
        capacity = gc.GroupShearPryoutStrength;
        phi = gc.PhiShearPryoutConcrete;
        mode = governing::pryout;
    }
    if (gc.GroupShearSteelStrength < capacity) {
        capacity = gc.GroupShearSteelStrength;
        phi = gc.PhiShearSteel;
        mode = governing::shearSteel;
    }
    const bool alongX = axis == ShearAxis::X;
    // The group strengths take the group's whole shear in this direction.
    if (mode != governing::shearBreakout)
        ratio = GetLoadRatio(capacity, alongX ? combination.ShearX : combination.ShearZ);
    (alongX ? gc.GovernShearCapacityX : gc.GovernShearCapacityZ) = capacity;
    (alongX ? gc.GoverningPhiForShearX : gc.GoverningPhiForShearZ) = phi;
    (alongX ? gc.ShearInteractionRatioX : gc.ShearInteractionRatioZ) = ratio;
    (alongX ? gc.GovernShearModeX : gc.GovernShearModeZ) = mode;
}

std::int16_t AnchorGroupShearRun::CheckConnectionDuctility(const collLoads& combinations) {
    // The connection is ductile in a direction only when every combination is: steel strictly
    // weaker than the governing concrete mode, or reinforcement taking the concrete failure.
    // Without a combination nothing shows ductility.
    bool tension = combinations.Count() > 0;
    bool shear = combinations.Count() > 0;
    for (const auto& combination : combinations) {
        const std::shared_ptr<cAnchorCapacity>& gc = combination->GroupCapacity;
        if (!gc) {
            tension = shear = false;
            break;
        }
        if (!group_.ConsiderTensileReinf &&
            !(gc->GroupTensileSteelStrengthForDuctility < gc->GroupTensileConcStrengthForDuctility))
            tension = false;
        if (!group_.ConsiderShearReinf &&
            !(gc->GroupShearSteelStrengthForDuctility < gc->GroupShearConcStrengthForDuctility))
            shear = false;
    }
    if (group_.ConsiderTensileDuctility)
        group_.isConnectionDuctileInTension_ = tension;
    if (group_.ConsiderShearDuctility)
        group_.isConnectionDuctileInShear_ = shear;
    return 0;
}

} // namespace grendolt
