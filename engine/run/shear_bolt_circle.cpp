// Concrete breakout in shear of anchors on a bolt circle (ACI 318 D.6.2): the whole group at once,
// with one edge distance, a strength for shear along X and one for shear along Z (each with the
// spread of the anchors across its own shear), and per combination the direction whose shear uses
// more of its strength.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"
#include "engine/run/group_geometry.h"
#include "engine/run/shear_run.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

namespace grendolt {

namespace {

bool isBoltCircle(cvShape pattern) {
    return pattern == cvShape::Circular || pattern == cvShape::Octagonal;
}

template <class T> T& at(std::vector<T>& values, long index) {
    return values.at(static_cast<std::size_t>(index));
}

} // namespace

AnchorGroupShearRun::BoltCircleGeometry
AnchorGroupShearRun::WorkOutBoltCircleGeometry(ShearAxis axis) {
    AnchorGroupRunFields& f = run();
    BoltCircleGeometry g;
    g.ca1 = f.LimitedShearEdgeDistX;
    // The circle is taken to reach its radius R from the member's centre every way, as ca1 takes
    // it: without the person's edge distances its anchors come as near the side faces across the
    // shear as the front one comes to the loaded face.
    if (group_.considerUserShearEdgeDistances_) {
        g.ca2a = f.ShearEdgeDistZ1;
        g.ca2b = f.ShearEdgeDistZ2;
    } else {
        g.ca2a = g.ca2b = f.ShearEdgeDistMinX;
    }
    float radius = 0;
    float memberSize = 0;
    std::int32_t tensionCount = 0;
    carryOn([&] {
        memberSize = AnchorGroupRun(group_).GetBoltCircleRadius(radius, tensionCount, g.shearCount);
    });
    // Where the anchors in shear lie across the shear (along Z for shear along X, along X for
    // shear along Z: D.6.2.1), and the largest gap between neighbours.
    std::vector<double> across;
    for (const auto& anchor : group_)
        if (anchor->HasShear)
            across.push_back(axis == ShearAxis::X ? anchor->Z : anchor->X);
    std::sort(across.begin(), across.end());
    double spacing = 0;
    for (std::size_t i = 1; i < across.size(); ++i)
        spacing = std::max(spacing, across[i] - across[i - 1]);
    carryOn([&] {
        g.ca1e = GetEffectiveStripEdgeDistance(g.ca1, g.ca2a, g.ca2b, LargerOf(g.ca2a, g.ca2b),
                                               toSingle(spacing));
    });
    g.ca1Area = AreaEdgeDistance(g.ca1, g.ca1e);
    // The width of Avc: 1.5 ca1 either side of each anchor in shear, merged where they overlap
    // (as the strips' half widths are), and cut by the side faces the side distances give.
    const double reach = 1.5 * double(g.ca1Area);
    const double low = -(double(radius) + g.ca2b);
    const double high = double(radius) + g.ca2a;
    double width = 0;
    double covered = low;
    for (const double z : across) {
        const double from = std::max(z - reach, covered);
        const double to = std::min(z + reach, high);
        if (to > from) {
            width += to - from;
            covered = to;
        }
    }
    g.width = toSingle(std::min(width, double(memberSize)));
    // A round or octagonal member's face falls back beside the front of the circle, where ca1 is
    // measured from: of the breakout of the anchors in shear standing there, each at its own
    // offset across the shear, the outline holds no more than it reaches (D.6.2.1).
    carryOn([&] {
        if (const std::optional<RoundOutline> outline = ShearBreakoutOutline()) {
            g.front = radius;
            g.held = toSingle(
                outline->heldShearArea(radius, across, require(engineState().gGeometry).Height));
        }
    });
    return g;
}

void AnchorGroupShearRun::KeepBoltCircleShearArea(const BoltCircleGeometry& g, ShearAxis axis) {
    collAnchors::BoltCircleShearArea& kept =
        axis == ShearAxis::X ? group_.boltCircleShearAreaX_ : group_.boltCircleShearAreaZ_;
    kept = {g.ca1, g.ca1e, g.width, 0, g.front, g.held};
    // The depth of Avc: 1.5 ca1, at most the member's thickness (D.6.2.1).
    carryOn(
        [&] { kept.depth = CapAtOneAndHalf(g.ca1Area, require(engineState().gGeometry).Height); });
}

void AnchorGroupShearRun::ComputeBoltCircleShearArea(float& area, ShearAxis axis) {
    AnchorGroupRunFields& f = run();
    BoltCircleGeometry g;
    carryOn([&] { g = WorkOutBoltCircleGeometry(axis); });
    // Avc = E(ha) x width: no deeper than the member (D.6.2.1).
    carryOn([&] { area = GetThicknessLimitedWidth(g.ca1Area, g.width); });
    // Never more than a round or octagonal member's outline holds.
    if (g.held && *g.held < area)
        area = *g.held;
    carryOn([&] {
        const float limit = toSingle(double(g.shearCount) * ComputeSingleAnchorShearArea(g.ca1e));
        if (limit < area)
            area = limit;
    });
    carryOn([&] { f.ShearAnchorFraction = toSingle(divide(g.shearCount, group_.Count())); });
    carryOn([&] {
        const float memberArea = require(engineState().gGeometry).Area();
        if (area > memberArea)
            area = memberArea;
    });
}

void AnchorGroupShearRun::ComputeCircularShearBreakout(cLoads& combination, float& areaX,
                                                       float& areaZ, float& psi6) {
    if (!isBoltCircle(group_.PatternShape))
        return;
    AnchorGroupRunFields& f = run();
    // Each direction's strength at ca1 as limited in a narrow, thin member for that direction:
    // Avco, Vb, psi_ed,V and psi_h,V all take it (D.6.2.4), with the direction's own Avc.
    // psi_h,V applies with Avc cut at ha, as D.6.2.8 takes them together.
    struct Direction {
        float* area = nullptr;
        float ca1 = 0;
        float avco = 0;
        float strength = 0;
        float psi6 = 0;
        float psi8 = 0;
        AnchorValues breakout;
        AnchorValues basic;
    };
    Direction x, z;
    x.area = &areaX;
    z.area = &areaZ;
    // Plain variables, not a structured binding: the lambdas below capture them, which clang
    // before 16 refuses for a binding.
    for (const auto& each : {std::pair{ShearAxis::X, &x}, std::pair{ShearAxis::Z, &z}}) {
        const ShearAxis axis = each.first;
        Direction* const d = each.second;
        BoltCircleGeometry geometry;
        carryOn([&] { geometry = WorkOutBoltCircleGeometry(axis); });
        d->ca1 = geometry.ca1e;
        d->psi6 = psi6;
        KeepBoltCircleShearArea(geometry, axis);
        const float ca2 = SmallerOf(geometry.ca2a, geometry.ca2b);
        // The side distances come from the member and the circle, not the loads or the
        // direction: the same for every combination, so the governing one's too.
        group_.boltCircleShearSideDistance_ = ca2;
        carryOn([&] {
            ComputeShearBasicStrength(combination, d->avco, *d->area, d->ca1, ca2, d->breakout,
                                      d->basic, d->strength, d->psi6);
        });
        d->psi8 = group_.ThicknessModificationFactor;
    }
    if (x.strength == 0 || z.strength == 0)
        return;
    const float ratioX = toSingle(std::fabs(divide(combination.ShearX, x.strength)));
    const float ratioZ = toSingle(std::fabs(divide(combination.ShearZ, z.strength)));
    // Where both shears use alike (no shear at all among them), the weaker direction stands.
    const bool caseZ = ratioZ > ratioX || (ratioZ == ratioX && z.strength < x.strength);
    Direction& d = caseZ ? z : x;
    psi6 = d.psi6;
    group_.ThicknessModificationFactor = d.psi8;
    float basic = 0;
    carryOn([&] {
        if (caseZ)
            UseShearCaseZ(combination, d.breakout, *d.area, d.basic, d.avco, d.psi6);
        else
            UseShearCaseX(combination, d.breakout, *d.area, d.basic, d.avco, d.psi6);
    });
    carryOn([&] { basic = at(f.AnchorBasicShearStrengths, 1); });
    carryOn([&] {
        at(f.CombShearLoadRatio, combination.ID) =
            StoreCircularShearResults(combination, d.ca1, basic, d.strength, *d.area,
                                      caseZ ? combination.ShearZ : combination.ShearX);
        at(f.CombShearDirection, combination.ID) = caseZ ? "Z" : "X";
    });
}

void AnchorGroupShearRun::ComputeShearBasicStrength(cLoads& combination, float& avco, float& avc,
                                                    float ca1, float ca2, AnchorValues& breakout,
                                                    AnchorValues& basic, float& strength,
                                                    float& psi6) {
    const long n = group_.Count();
    // Avco = 4.5 ca1^2 and Avc at most n Avco (D.6.2.1).
    avco = ComputeSingleAnchorShearArea(ca1);
    const float limit = toSingle(double(n) * avco);
    if (limit < avc)
        avc = limit;
    breakout.assign(static_cast<std::size_t>(n + 1), 0.0f);
    basic.assign(static_cast<std::size_t>(n + 1), 0.0f);
    const cAnchorCapacity& gc = require(combination.GroupCapacity);
    const float psi5 = gc.Psi5;
    const float psi7 = gc.Psi7;
    float psi8 = gc.Psi8;
    carryOn([&] {
        if (computesPsi8())
            psi8 = ComputeShearThicknessFactor(ca1);
    });
    group_.ThicknessModificationFactor = psi8;

    double sum = 0;
    for (const auto& anchor : group_) {
        carryOn([&] {
            if (computesPsi6())
                ComputeShearEdgeFactor(*anchor, ca1, ca2, psi6);
        });
        carryOn([&] {
            const cConcrete& concrete = require(engineState().gConcrete);
            // Vb = k (le / da)^0.2 sqrt(da) lambda sqrt(f'c) ca1^1.5 (D.6.2.2), le <= 8 da
            const double le = std::min(double(anchor->EmbedmentDepth), 8.0 * anchor->Diameter);
            const bool castIn = anchor->AnchorType == cvAnchorType::HeadedBolt ||
                                anchor->AnchorType == cvAnchorType::HeadedStud ||
                                anchor->AnchorType == cvAnchorType::HookedBolt;
            const double k = group_.AnchorsRigidlyConnected && castIn ? 8.0 : 7.0;
            const float vb =
                toSingle(k * power(divide(le, anchor->Diameter), 0.2) *
                         squareRoot(anchor->Diameter) * concrete.LightWeightConcreteModFactor() *
                         squareRoot(concrete.CompressiveStrength) * power(ca1, 1.5) / 1000.0);
            at(basic, anchor->ID) = vb;
            const float vcb = toSingle(divide(avc, avco) * psi5 * anchor->Psi6 * psi7 * psi8 * vb);
            at(breakout, anchor->ID) = vcb;
            sum += vcb;
        });
    }
    carryOn([&] { strength = toSingle(divide(sum, double(n))); });
}

float AnchorGroupShearRun::StoreCircularShearResults(const cLoads& combination, float ca1,
                                                     float basic, float strength, float avc,
                                                     float shear) {
    AnchorGroupRunFields& f = run();
    const long id = combination.ID;
    at(f.CombShearEdgeDist, id) = ca1;
    at(f.CombBasicShearStrength, id) = basic;
    at(f.CombShearBreakoutStrength, id) = strength;
    at(f.CombGroupShearArea, id) = avc;
    at(f.CombSingleShearArea, id) = group_.singleAnchorShearArea_;
    at(f.CombPsi6, id) = group_.Psi6Value;
    return toSingle(std::fabs(divide(shear, strength)));
}

void AnchorGroupShearRun::SetGoverningShearParameters(std::int16_t governing) {
    AnchorGroupRunFields& f = run();
    carryOn([&] {
        for (const auto& anchor : group_) {
            at(f.AnchorBasicShearStrengths, anchor->ID) = at(f.CombBasicShearStrength, governing);
            at(f.AnchorShearBreakoutStrengths, anchor->ID) =
                at(f.CombShearBreakoutStrength, governing);
        }
    });
    carryOn([&] { group_.limitingShearEdgeDistanceC1X_ = at(f.CombShearEdgeDist, governing); });
    carryOn([&] {
        group_.limitingShearEdgeDistanceC1Z_ = at(f.CombShearDirection, governing) == "X"
                                                   ? f.LimitedShearEdgeDistZ
                                                   : at(f.CombShearEdgeDist, governing);
    });
    if (group_.considerUserShearEdgeDistances_)
        group_.limitingShearEdgeDistanceC1Z_ = SmallerOf(f.ShearEdgeDistX1, f.ShearEdgeDistX2);
    carryOn([&] { f.GroupShearArea = at(f.CombGroupShearArea, governing); });
    carryOn([&] { group_.singleAnchorShearArea_ = at(f.CombSingleShearArea, governing); });
    carryOn([&] { group_.Psi6Value = at(f.CombPsi6, governing); });
    group_.governingUltLoadCombShearBreakOut_ = governing;
}

void AnchorGroupShearRun::UseShearCaseX(cLoads& combination, const AnchorValues& breakout,
                                        float avc, const AnchorValues& basic, float avco,
                                        float psi6) {
    UseShearCase(combination, breakout, avc, basic, avco, psi6, true);
}

void AnchorGroupShearRun::UseShearCaseZ(cLoads& combination, const AnchorValues& breakout,
                                        float avc, const AnchorValues& basic, float avco,
                                        float psi6) {
    UseShearCase(combination, breakout, avc, basic, avco, psi6, false);
}

void AnchorGroupShearRun::UseShearCase(cLoads& combination, const AnchorValues& breakout, float avc,
                                       const AnchorValues& basic, float avco, float psi6,
                                       bool caseX) {
    AnchorGroupRunFields& f = run();
    f.AnchorShearBreakoutStrengths = breakout;
    f.GroupShearArea = avc;
    if (&f.AnchorBasicShearStrengths != &basic)
        f.AnchorBasicShearStrengths = basic;
    group_.singleAnchorShearArea_ = avco;
    require(combination.GroupCapacity).UseXEccentricity = caseX;
    for (const auto& anchor : group_) {
        if (computesPsi6())
            anchor->Psi6 = psi6;
        group_.Psi6Value = anchor->Psi6;
    }
}

} // namespace grendolt
