// Group tensile strengths of every resolved combination: steel, concrete breakout Ncbg with the
// eccentricity factor psi_ec,N, pullout (or bond Nag for bonded anchors) and side-face blowout
// Nsbg (ACI 318 D.5.1 to D.5.4), and the breakout and bond records the result pages read.

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/post_installed.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"
#include "engine/run/run_fields.h"
#include "engine/run/tension_arrays.h"
#include "engine/run/tension_run.h"

#include <limits>
#include <map>

namespace grendolt {

using tension::elementAt;
using tension::flagAt;

namespace {

// A running sum is held as a 32-bit float after every addition.
void addTo(float& sum, float value) {
    sum = toSingle(static_cast<double>(sum) + value);
}

bool isBonded(const cAnchor& anchor) {
    return anchor.AnchorType == cvAnchorType::PostInstalledBonded;
}

// psi_ec,N of one axis: 1 / (1 + 2 e / (3 hef)) (D.5.2.4).
// The pullout strength an anchor adds to the group: its own; in a seismic combination a
// post-installed anchor's seismic one; none for a bonded anchor (its bond strength counts instead)
// and none for an anchor of any other install method in a seismic combination.
const float* pulloutStrength(const cAnchor& anchor, const cAnchorCapacity& capacity, bool seismic) {
    if (!seismic)
        return isBonded(anchor) ? nullptr : &capacity.TensilePullOutStrength;
    if (anchor.InstallMethod == cvInstallMethod::CastIn)
        return &capacity.TensilePullOutStrength;
    if (anchor.InstallMethod == cvInstallMethod::PostInstalled && !isBonded(anchor))
        return &capacity.SeismicTensilePullOutStrength;
    return nullptr;
}

double eccentricityFactor(double e, double hef) {
    return 1.0 / (1.0 + divide(2.0 * e, 3.0 * hef));
}

// Which anchors of the group (by position, 1..n at 0..n-1) take tension in one combination: the
// first record of the anchor in the combination's list decides.
std::vector<bool> anchorsInTension(const collAnchors& group, const cCombWithAnchors& combination) {
    std::vector<bool> inTension;
    inTension.reserve(static_cast<std::size_t>(group.Count()));
    const collTensionAnchors& records = require(combination.oTensionAnchors);
    for (const auto& anchor : group) {
        bool found = false;
        for (const auto& record : records)
            if (record->AnchorID == anchor->ID) {
                found = record->HasTensionFromLoad;
                break;
            }
        inTension.push_back(found);
    }
    return inTension;
}

} // namespace

void AnchorGroupTensionRun::ComputeGroupTensileStrengths(collLoads& combinations) {
    collAnchors& g = group_;
    AnchorGroupRunFields& fields = run();
    EngineState& state = engineState();
    const std::shared_ptr<cAnchor> first = g.Item(1);
    const bool bonded = isBonded(*first);
    const long n = g.Count();

    // Once per run: the group-wide areas and per-anchor strengths.
    if (bonded) {
        fields.CombBondGroupFactor.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
        ComputeBondedAnchorParameters();
    }
    AnchorGroupRun steps(g);
    OffsetList offsetsX, offsetsZ;
    steps.ComputeTensionGroupArea(fields.TensionGroupArea, offsetsX, offsetsZ,
                                  g.effEmbedmentDepthUsed_, fields.TensionGroupAreaAllAnchors);
    ComputeAnchorTensionBreakout(fields.TensionGroupAreaAllAnchors, fields.AnchorBreakoutStrengths,
                                 n);
    ComputeSideFaceBlowoutStrengths();
    float bondArea = 0;
    if (bonded) {
        // The bond area ANa: the same projection with 1.5 hef replaced by ccr,Na.
        auto& product = require(state.gPostInstalledAnchors);
        const float reach = toSingle(product.CriticalBondedAnchorEdgeDistance / 1.5);
        float allAnchorsBondArea = 0;
        steps.ComputeTensionGroupArea(bondArea, offsetsX, offsetsZ, reach, allAnchorsBondArea);
        product.TensionGroupBondStrengthArea = bondArea;
        ComputeAnchorBondStrength(bondArea, fields.AnchorBondStrengths, false, false, n);
    }

    const float caMin = g.TensileMinEdgeDist();
    const float deepBeyondMinEdge = toSingle(2.5 * caMin);
    const float deepBeyondPerpendicularEdge = toSingle(2.5 * g.TensilePerpendicularEdgeDistance());

    std::map<const collTensionAnchors*, std::vector<bool>> flagsByList;
    for (const auto& combination : combinations) {
        const long id = combination->ID;
        cAnchorCapacity& gc = require(combination->GroupCapacity);
        carryOn([&] { IsSeismicCombination(*combination); });
        carryOn([&] { IsShortTermCombination(*combination); });
        const bool seismic = flagAt(fields.CombIsSeismic, id);
        const bool shortTerm = flagAt(fields.CombIsShortTerm, id);

        if (g.PatternShape == cvShape::Circular) {
            elementAt(fields.CombTensionGroupArea, id) = fields.TensionGroupArea;
            elementAt(fields.CombBondGroupArea, id) = bondArea;
        }
        gc.TensileSteelStrength = 0;
        gc.TensileConcBreakOutStrength = 0;
        gc.TensilePullOutStrength = 0;
        gc.TensileConcSideFaceBlowoutStrength = 0;

        // Combinations may share one list of tension anchors: each list is read once.
        const cCombWithAnchors& withAnchors = *require(fields.CombsWithAnchors).Item(id);
        const collTensionAnchors* list = withAnchors.oTensionAnchors.get();
        auto known = flagsByList.find(list);
        if (known == flagsByList.end() || !list)
            known = flagsByList.insert_or_assign(list, anchorsInTension(g, withAnchors)).first;
        const std::vector<bool>& inTension = known->second;
        std::int16_t t = 0;
        std::vector<bool> tensionById(static_cast<std::size_t>(n + 1), false);
        {
            long position = 0;
            for (const auto& anchor : g) {
                if (inTension[static_cast<std::size_t>(position++)]) {
                    if (t == std::numeric_limits<std::int16_t>::max())
                        platform::raiseError(platform::ErrorNumber::Overflow, "grendolt");
                    ++t;
                    if (anchor->ID >= 0 && anchor->ID <= n)
                        tensionById[static_cast<std::size_t>(anchor->ID)] = true;
                }
            }
        }
        // ANc (and ANa) never exceed the single-anchor areas of the anchors in tension; with none
        // in tension the combination stands for the whole group.
        const long areaAnchorCount = t > 0 ? t : n;

        ComputeAnchorTensionBreakout(elementAt(fields.CombTensionGroupArea, id),
                                     fields.CombAnchorBreakoutStrengths, areaAnchorCount);
        std::vector<float> bondStrengths;
        if (bonded)
            ComputeAnchorBondStrength(elementAt(fields.CombBondGroupArea, id), bondStrengths,
                                      seismic, shortTerm, areaAnchorCount);

        float breakoutSum = 0;
        long position = 0;
        for (const auto& anchor : g) {
            const cAnchorCapacity& capacity = require(anchor->Capacity);
            if (inTension[static_cast<std::size_t>(position++)]) {
                addTo(gc.TensileSteelStrength, capacity.TensileSteelStrength);
                if (const float* pullout = pulloutStrength(*anchor, capacity, seismic))
                    addTo(gc.TensilePullOutStrength, *pullout);
                // Side-face blowout concerns deep anchors close to an edge (D.5.4.1).
                if (anchor->EmbedmentDepth > deepBeyondMinEdge ||
                    anchor->EmbedmentDepth > deepBeyondPerpendicularEdge)
                    addTo(gc.TensileConcSideFaceBlowoutStrength,
                          capacity.TensileConcSideFaceBlowoutStrength);
            }
            addTo(breakoutSum, elementAt(fields.CombAnchorBreakoutStrengths, anchor->ID));
            if (isBonded(*anchor))
                addTo(gc.TensilePullOutStrength, elementAt(bondStrengths, anchor->ID));
        }

        // No anchor in tension: the group's strengths are n times those of the first anchor.
        if (t == 0) {
            const cAnchorCapacity& capacity = require(first->Capacity);
            const double count = static_cast<double>(n);
            gc.TensileSteelStrength = toSingle(count * capacity.TensileSteelStrength);
            if (const float* pullout = pulloutStrength(*first, capacity, seismic))
                gc.TensilePullOutStrength = toSingle(count * *pullout);
            gc.TensileConcSideFaceBlowoutStrength =
                toSingle(count * capacity.TensileConcSideFaceBlowoutStrength);
        }

        if (g.UseComputedPsiValues || g.UseComputedPsi1)
            ComputeTensionEccentricityFactor(*combination);

        // Ncbg = psi_ec,N x (ANc / ANco) psi_ed,N psi_c,N psi_cp,N Nb: the mean of the anchors'
        // Ncb, each computed with the combination's ANc.
        gc.TensileConcBreakOutStrength =
            toSingle(divide(static_cast<double>(gc.Psi1) * breakoutSum, static_cast<double>(n)));

        if (!bonded) {
            gc.TensilePullOutStrength =
                toSingle(static_cast<double>(gc.Psi4) * gc.TensilePullOutStrength);
        } else {
            auto& product = require(state.gPostInstalledAnchors);
            product.setNumberOfTensionAnchors(t);
            const float psiG = ComputeBondGroupFactor(BondGroupSpacing(tensionById));
            elementAt(fields.CombBondGroupFactor, id) = psiG;
            gc.TensilePullOutStrength =
                toSingle(divide(static_cast<double>(gc.TensilePullOutStrength) * psiG * gc.Psi1,
                                static_cast<double>(n)));
        }

        // Side-face blowout. The spacing of the group formula: of a grid the smaller spread of
        // its strips, of a bolt circle the smaller of the spacings.
        float spacing = 0;
        switch (g.PatternShape) {
        case cvShape::Rectangular:
        case cvShape::Other:
            spacing = std::min(steps.GetStripSpread(require(fields.XStrips)),
                               steps.GetStripSpread(require(fields.ZStrips)));
            break;
        case cvShape::Circular:
            spacing = std::min(g.SpacingX, g.SpacingZ);
            break;
        default:
            break;
        }
        if (fields.SideFaceCornerFactor <= 0)
            fields.SideFaceCornerFactor = 1;
        const long sideFaceCount = t > 0 ? t : n;
        const double sideFaceSum = gc.TensileConcSideFaceBlowoutStrength;
        // Nsbg = (1 + s / 6 ca1) Nsb for several anchors closer together than 6 ca1 (D.5.4.2),
        // with Nsb taken without the corner factor. A single anchor, or anchors at no spacing,
        // keep Nsb with its corner factor.
        const bool groupFormula =
            caMin != 0 && toSingle(6.0 * caMin) > spacing && spacing > 0 && sideFaceCount > 1;
        if (groupFormula) {
            const float nsb = toSingle(divide(divide(sideFaceSum, fields.SideFaceCornerFactor),
                                              static_cast<double>(sideFaceCount)));
            gc.TensileConcSideFaceBlowoutStrength =
                toSingle((1.0 + divide(spacing, 6.0 * caMin)) * nsb);
        } else {
            gc.TensileConcSideFaceBlowoutStrength =
                toSingle(divide(sideFaceSum, static_cast<double>(sideFaceCount)));
        }
    }

    auto breakoutRecords = std::make_shared<collTensionBreakOutLoads>();
    state.gTensionBreakOutLoads = breakoutRecords;
    FillTensionBreakOutLoads(combinations, *breakoutRecords, fields.CombTensionGroupArea,
                             "TensileConcBreakOutStrength");
    if (bonded) {
        auto bondRecords = std::make_shared<collTensionBreakOutLoads>();
        state.gTensionBondStrengthLoads = bondRecords;
        FillTensionBreakOutLoads(combinations, *bondRecords, fields.CombBondGroupArea,
                                 "TensilePullOutStrength");
    }
}

void AnchorGroupTensionRun::ComputeTensionEccentricityFactor(cLoads& combination) {
    cAnchorCapacity& gc = require(combination.GroupCapacity);
    carryOn([&] {
        const double ex = gc.TensionEccentricityX;
        const double ez = gc.TensionEccentricityZ;
        const double hef = run().EmbedmentDepthInUse;
        double factor = 0;
        if (ex > 0 && ez > 0)
            factor = eccentricityFactor(ex, hef) * eccentricityFactor(ez, hef);
        else if (ex > 0 && ez == 0)
            factor = eccentricityFactor(ex, hef);
        else if (ex == 0 && ez > 0)
            factor = eccentricityFactor(ez, hef);
        else
            factor = eccentricityFactor(0, hef);
        gc.Psi1 = toSingle(factor);
    });
    if (gc.Psi1 > 1)
        gc.Psi1 = 1;
    if (!(gc.Psi1 > 0))
        gc.Psi1 = 1;
}

void AnchorGroupTensionRun::FillTensionBreakOutLoads(const collLoads& combinations,
                                                     collTensionBreakOutLoads& records,
                                                     const std::vector<float>& areas,
                                                     std::string_view strengthName) {
    if (combinations.Count() == 0)
        return;
    // A strength that cannot be read leaves the one read for the combination before.
    float strength = 0;
    for (const auto& combination : combinations) {
        carryOn([&] {
            strength =
                propertyAsSingle(require(combination->GroupCapacity).PropertyByName(strengthName));
        });
        carryOn([&] {
            const cAnchorCapacity& gc = require(combination->GroupCapacity);
            const long id = combination->ID;
            records.Add(toInteger16(id), gc.TensionEccentricityX, gc.TensionEccentricityZ, gc.Psi1,
                        elementAt(areas, id), strength);
        });
    }
}

} // namespace grendolt
