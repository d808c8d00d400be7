// The nominal group strengths in shear of every combination: steel (D.6.1), concrete breakout
// perpendicular and parallel to the edge in X and Z (D.6.2, collected from the strips or the bolt
// circle) and pryout (D.6.3), and each anchor's own breakout values.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/carry_on.h"
#include "engine/run/list_search.h"
#include "engine/run/shear_run.h"
#include "strips/stripinfo.h"

#include <cmath>

namespace grendolt {

namespace {

bool isGrid(cvShape pattern) {
    return pattern == cvShape::Rectangular || pattern == cvShape::Other;
}

// A Psi6 divisor that is not positive counts as 1.
double psi6Divisor(float psi6) {
    return psi6 > 0 ? psi6 : 1.0;
}

const clsStripResult& lastEntry(const std::shared_ptr<collStripResults>& list) {
    const collStripResults& results = require(list);
    return results.At(results.Count());
}

template <class T> T at(const std::vector<T>& values, long index) {
    return values.at(static_cast<std::size_t>(index));
}

} // namespace

float AnchorGroupShearRun::SelectShearBreakoutValue(bool considerPerpendicular, float perpendicular,
                                                    bool considerParallel, float parallel) {
    if (considerPerpendicular && considerParallel)
        return parallel < perpendicular ? parallel : perpendicular;
    if (considerParallel)
        return parallel;
    return perpendicular;
}

void AnchorGroupShearRun::ComputeShearGroupArea(float& area, float& copy) {
    const auto shape = static_cast<std::int32_t>(group_.PatternShape);
    if (shape > 0 && shape <= 2) {
        ComputeBoltCircleShearArea(area);
        copy = area;
    }
}

void AnchorGroupShearRun::ComputeGroupShearStrengths(collLoads& combinations) {
    EngineState& state = engineState();
    AnchorGroupRunFields& f = run();
    const cvShape shape = group_.PatternShape;
    const long n = group_.Count();

    // 1. The projected area of a bolt circle.
    float avc = 0;
    float avcCopy = 0;
    carryOn([&] { ComputeShearGroupArea(avc, avcCopy); });

    // 2. Concrete breakout by layout. The step's inputs stay as they are until it ends: what it
    // works out once serves every combination, strip and direction.
    float circlePsi6 = 0;
    memo_.emplace();
    struct Forget {
        std::optional<StepMemo>& memo;
        ~Forget() { memo.reset(); }
    } forget{memo_};
    if (isGrid(shape)) {
        state.gShearBreakOutLoads = std::make_shared<collShearBreakOutLoads>();
        state.gShearBreakOutLoads->Reserve(combinations.Count());
        // Every strip has a result in each list, and the group lists one more.
        const long xStrips = f.XStrips ? f.XStrips->Count() : 0;
        const long zStrips = f.ZStrips ? f.ZStrips->Count() : 0;
        for (const auto& combination : combinations) {
            auto singleX = std::make_shared<collStripResults>();
            auto singleZ = std::make_shared<collStripResults>();
            auto groupX = std::make_shared<collStripResults>();
            auto groupZ = std::make_shared<collStripResults>();
            singleX->Reserve(xStrips);
            singleZ->Reserve(zStrips);
            groupX->Reserve(xStrips + 1);
            groupZ->Reserve(zStrips + 1);
            carryOn([&] {
                ComputeStripShearBreakout(*combination, ShearAxis::X, require(f.XStrips), *singleX);
            });
            carryOn([&] {
                ComputeStripShearBreakout(*combination, ShearAxis::Z, require(f.ZStrips), *singleZ);
            });
            state.gShearBreakOutLoads->Add(toInteger16(combination->ID), singleX, singleZ, groupX,
                                           groupZ, 0, 0);
            clsShearBreakOutLoad& record = *state.gShearBreakOutLoads->Item(combination->ID);
            carryOn([&] { BuildGroupStripResults(record, ShearAxis::X); });
            carryOn([&] { BuildGroupStripResults(record, ShearAxis::Z); });
            ComputeParallelShearBreakout(record, ShearAxis::X);
            ComputeParallelShearBreakout(record, ShearAxis::Z);
        }
        FinishStripShearBreakout();
        carryOn([&] { FindMaxStripLoadRatio(ShearAxis::X); });
        carryOn([&] { FindMaxStripLoadRatio(ShearAxis::Z); });
        carryOn([&] { SetShearDirectionForCombination(combinations); });
        carryOn([&] { FindGoverningStrip(); });
    } else if (shape == cvShape::Circular) {
        for (const auto& combination : combinations) {
            carryOn([&] { ComputeCircularShearBreakout(*combination, avc, circlePsi6); });
            require(combination->GroupCapacity).Psi8 = group_.ThicknessModificationFactor;
        }
        carryOn([&] {
            std::int16_t governing = 0;
            FindMaximumValue(f.CombShearLoadRatio,
                             static_cast<std::int16_t>(combinations.Count() - 1), 1, 1, governing);
            SetGoverningShearParameters(governing);
        });
    }

    // 3. Steel, breakout and pryout of every combination.
    for (const auto& combination : combinations) {
        cAnchorCapacity& g = require(combination->GroupCapacity);
        carryOn([&] { IsSeismicCombination(*combination); });
        const bool seismic = at(f.CombIsSeismic, combination->ID);
        g.ShearSteelStrength = 0;
        g.ShearConcBreakOutStrengthX = 0;
        g.ShearConcBreakOutStrengthZ = 0;
        g.ShearConcBreakOutStrength = 0;
        g.ShearConcPryOutStrength = 0;

        double steel = 0;
        double circleSum = 0;
        double pryout = 0;
        for (const auto& anchor : group_) {
            cAnchorCapacity& ac = require(anchor->Capacity);
            anchor->ComputePryOutStrength();

            // Steel (D.6.1); a post-installed anchor brings its seismic value in seismic
            // combinations.
            if (!seismic)
                steel += ac.ShearSteelStrength;
            else if (anchor->InstallMethod == cvInstallMethod::CastIn)
                steel += ac.ShearSteelStrength;
            else if (anchor->InstallMethod == cvInstallMethod::PostInstalled)
                steel += ac.SeismicShearSteelStrength;
            g.ShearSteelStrength = toSingle(steel);

            if (isGrid(shape)) {
                // Every anchor takes the governing combination's group strip values.
                const collShearBreakOutLoads& loads = require(state.gShearBreakOutLoads);
                const clsShearBreakOutLoad& governing = *loads.Item(loads.GoverningLoadCombination);
                const clsStripResult& lastX = lastEntry(governing.GroupStripXResults);
                const clsStripResult& lastZ = lastEntry(governing.GroupStripZResults);
                ac.ShearConcBreakOutStrengthX = lastX.BasicStrengthVb;
                ac.ShearParallelConcBreakOutStrengthX = toSingle(2.0 * lastZ.BasicStrengthVb);
                ac.ShearConcBreakOutStrengthZ = lastZ.BasicStrengthVb;
                ac.ShearParallelConcBreakOutStrengthZ = toSingle(2.0 * lastX.BasicStrengthVb);
                if (loads.ControllingShearDirection == "X")
                    ac.ShearConcBreakOutStrength =
                        ac.ShearParallelConcBreakOutStrengthX < ac.ShearConcBreakOutStrengthX
                            ? ac.ShearParallelConcBreakOutStrengthX
                            : ac.ShearConcBreakOutStrengthX;
                else if (loads.ControllingShearDirection == "Z")
                    ac.ShearConcBreakOutStrength =
                        ac.ShearParallelConcBreakOutStrengthZ < ac.ShearConcBreakOutStrengthZ
                            ? ac.ShearParallelConcBreakOutStrengthZ
                            : ac.ShearConcBreakOutStrengthZ;
            } else if (shape == cvShape::Circular) {
                circleSum += at(f.AnchorShearBreakoutStrengths, anchor->ID);
                g.ShearConcBreakOutStrengthX = toSingle(circleSum);
                ac.ShearConcBreakOutStrengthX = at(f.AnchorBasicShearStrengths, anchor->ID);
                g.ShearConcBreakOutStrengthZ = g.ShearConcBreakOutStrengthX;
                ac.ShearConcBreakOutStrengthZ = ac.ShearConcBreakOutStrengthX;
                g.ShearConcBreakOutStrength = g.ShearConcBreakOutStrengthX;
                ac.ShearConcBreakOutStrength = at(f.AnchorBasicShearStrengths, anchor->ID);
            }

            // Pryout (D.6.3): kcp Ncp of every anchor, Ncp the smaller of breakout and bond for a
            // bonded anchor; the sum is scaled by the fraction of anchors that take shear. The
            // group factor psi_g,Na belongs to the bond strength alone: it must not raise a
            // breakout strength that is the smaller.
            const double kcp = anchor->EmbedmentDepth < 2.5f ? 1.0 : 2.0;
            double ncp = at(f.AnchorBreakoutStrengths, anchor->ID);
            if (anchor->AnchorType == cvAnchorType::PostInstalledBonded) {
                const double bond = double(at(f.AnchorBondStrengths, anchor->ID)) *
                                    at(f.CombBondGroupFactor, combination->ID);
                if (bond < ncp)
                    ncp = bond;
            }
            pryout += double(f.ShearAnchorFraction) * kcp * ncp;
            g.ShearConcPryOutStrength = toSingle(pryout);
        }

        // 4. The group's breakout.
        if (isGrid(shape)) {
            const collShearBreakOutLoads& loads = require(state.gShearBreakOutLoads);
            const clsShearBreakOutLoad& record = *loads.Item(combination->ID);
            const clsStripResult& lastX = lastEntry(record.GroupStripXResults);
            const clsStripResult& lastZ = lastEntry(record.GroupStripZResults);
            // Parallel to an edge: the strip that governs with psi_ed,V = 1.0 (D.6.2.1(c)).
            const clsStripResult& parallelX = ParallelBreakoutStrip(record, ShearAxis::Z);
            const clsStripResult& parallelZ = ParallelBreakoutStrip(record, ShearAxis::X);
            g.ShearConcBreakOutStrengthX = lastX.GroupStrengthVcbg;
            g.ShearParallelConcBreakOutStrengthX =
                toSingle(2.0 * parallelX.GroupStrengthVcbg / psi6Divisor(parallelX.ModFactorPsi6));
            g.ShearConcBreakOutStrengthZ = lastZ.GroupStrengthVcbg;
            g.ShearParallelConcBreakOutStrengthZ =
                toSingle(2.0 * parallelZ.GroupStrengthVcbg / psi6Divisor(parallelZ.ModFactorPsi6));
            if (loads.ControllingShearDirection == "X")
                g.ShearConcBreakOutStrength = SelectShearBreakoutValue(
                    group_.ConsiderShearBreakOut, g.ShearConcBreakOutStrengthX,
                    group_.ConsiderParallelShearBreakOut, g.ShearParallelConcBreakOutStrengthX);
            else if (loads.ControllingShearDirection == "Z")
                g.ShearConcBreakOutStrength = SelectShearBreakoutValue(
                    group_.ConsiderShearBreakOut, g.ShearConcBreakOutStrengthZ,
                    group_.ConsiderParallelShearBreakOut, g.ShearParallelConcBreakOutStrengthZ);
        } else if (shape == cvShape::Circular) {
            // The mean of the anchors' breakout strengths, which carry Psi5 already.
            g.ShearConcBreakOutStrengthX = toSingle(divide(circleSum, double(n)));
            g.ShearConcBreakOutStrengthZ = g.ShearConcBreakOutStrengthX;
            g.ShearParallelConcBreakOutStrengthX =
                toSingle(2.0 * g.ShearConcBreakOutStrengthX / psi6Divisor(circlePsi6));
            g.ShearParallelConcBreakOutStrengthZ = g.ShearParallelConcBreakOutStrengthX;
            g.ShearConcBreakOutStrength = g.ShearConcBreakOutStrengthX;
        }

        // 5. The group's pryout: Psi1 on the mean of the sum.
        double groupPryout = double(g.Psi1) * g.ShearConcPryOutStrength;
        g.ShearConcPryOutStrength = toSingle(divide(groupPryout, double(n)));
    }
}

} // namespace grendolt
