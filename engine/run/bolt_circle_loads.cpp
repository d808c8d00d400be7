// Load resolution by pattern shape, and the resolution of bolt circles: the axial share, the
// tension of each moment handed to the anchors on its tension side of the circle (an anchor set
// not to resist tension that it pulls leaves, and the others share the combination elastically),
// and the eccentricity of the anchors' tension.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/model/run_progress.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"
#include "engine/run/load_distribution.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace grendolt {

namespace {

// The element of a by-ID list, 0 where the list has none.
float valueAt(const std::vector<float>& values, long id) {
    return id >= 0 && id < static_cast<long>(values.size()) ? values[id] : 0.0f;
}

void storeAt(std::vector<float>& values, long id, float value) {
    if (id >= 0 && id < static_cast<long>(values.size()))
        values[id] = value;
}

// How far from a moment's axis (in) an anchor of a bolt circle may lie and still count as on it:
// well above the rounding of coordinates worked out from angles, well below any real offset.
constexpr double kOnAxisTolerance = 0.001;

// The circle's centre: the centroid of its anchors, summed where the sums keep their digits.
std::pair<double, double> circleCentre(const collAnchors& g) {
    double centreX = 0, centreZ = 0;
    for (const auto& anchor : g) {
        centreX += anchor->X;
        centreZ += anchor->Z;
    }
    return {divide(centreX, double(g.Count())), divide(centreZ, double(g.Count()))};
}

} // namespace

void AnchorGroupRun::CopyCombinationFactors(const cLoads& from, cLoads& to) {
    const cAnchorCapacity& source = require(from.GroupCapacity);
    cAnchorCapacity& target = require(to.GroupCapacity);
    target.Psi1 = source.Psi1;
    target.Psi4 = source.Psi4;
    target.Psi5 = source.Psi5;
    target.Psi7 = source.Psi7;
    target.Psi8 = source.Psi8;
    target.TensionEccentricityX = source.TensionEccentricityX;
    target.TensionEccentricityZ = source.TensionEccentricityZ;
}

void AnchorGroupRun::ResolveAnchorLoads(const collLoads& combinations, collLoads& resolved) {
    group_.run_.CombCircleHandOut.clear(); // a bolt circle's resolution gives its own
    switch (group_.PatternShape) {
    case cvShape::Rectangular:
    case cvShape::Other:
        carryOn([&] { ResolveGridPatternLoads(combinations, resolved); });
        break;
    case cvShape::Circular:
        carryOn([&] { ResolveBoltCirclePatternLoads(combinations, resolved); });
        break;
    default: // an octagonal pattern resolves nothing
        break;
    }
}

void AnchorGroupRun::ComputePureAxialPerAnchor(const collLoads& combinations,
                                               std::vector<float>& share,
                                               std::int16_t& tensionCount) {
    const collAnchors& g = group_;
    const long n = g.Count();
    if (n == 0)
        return;
    try {
        long resisting = 0;
        for (const auto& anchor : g)
            if (anchor->HasTension)
                ++resisting;
        // No anchor marked for tension: all of them resist it.
        if (resisting == 0)
            resisting = n;
        tensionCount = toInteger16(double(resisting));
        share.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
        for (const auto& combination : combinations) {
            if (combination->ID < 0 || combination->ID >= static_cast<long>(share.size()))
                return; // ends quietly, as a failing statement does here
            share[combination->ID] = toSingle(double(combination->Axial) / resisting);
        }
    } catch (const std::exception&) {
        // Ends quietly; the caller goes on with the values set so far.
    }
}

void AnchorGroupRun::ComputeBoltCircleMomentTension(const collLoads& combinations,
                                                    std::vector<float>& fromMomentX,
                                                    std::vector<float>& fromMomentZ) {
    const collAnchors& g = group_;
    fromMomentX.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
    fromMomentZ.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
    try {
        const float diameter = require(engineState().gGeometry).BoltCircleDiameter;
        const bool circle = g.PatternShape == cvShape::Circular;
        for (const auto& combination : combinations) {
            const long id = combination->ID;
            if (id < 0 || id >= static_cast<long>(fromMomentZ.size()))
                return;
            // 4 M / (n D): the largest anchor tension of a bolt circle under a moment.
            if (combination->MomentZ != 0 && circle)
                fromMomentZ[id] =
                    boltCircleMomentTension(combination->MomentZ, g.NumAnchorsX, diameter);
            if (combination->MomentX != 0 && circle)
                fromMomentX[id] =
                    boltCircleMomentTension(combination->MomentX, g.NumAnchorsZ, diameter);
        }
    } catch (const std::exception&) {
        // From the failing combination on no moment tension is computed.
    }
}

void AnchorGroupRun::MarkTensionSideAnchors(MomentAxis axis, bool negativeMoment, float value,
                                            std::vector<float>& perAnchor) {
    const collAnchors& g = group_;
    const auto [centreX, centreZ] = circleCentre(g);
    for (const auto& anchor : g) {
        const double across =
            axis == MomentAxis::AboutZ ? anchor->X - centreX : anchor->Z - centreZ;
        // An anchor on the axis, to within the digits its coordinates keep, takes none.
        if (std::fabs(across) <= kOnAxisTolerance)
            continue;
        if (negativeMoment ? across > 0 : across < 0)
            storeAt(perAnchor, anchor->ID, value);
    }
}

std::vector<float> AnchorGroupRun::BoltCircleAnchorLoads(const cLoads& combination, float share,
                                                         float tensionFromMomentX,
                                                         float tensionFromMomentZ, float* tolerance,
                                                         std::vector<signed char>* sides) {
    const collAnchors& g = group_;
    const long n = g.Count();
    std::vector<float> fromMomentZ(static_cast<std::size_t>(n + 1), 0.0f);
    std::vector<float> fromMomentX(static_cast<std::size_t>(n + 1), 0.0f);

    // Each moment's tension goes to the anchors on its tension side, by where they stand on the
    // circle, whatever their numbering or where the numbering starts. Every anchor takes its
    // part here; one that does not resist tension and is pulled leaves afterwards.
    carryOn([&] {
        MarkTensionSideAnchors(MomentAxis::AboutZ, combination.MomentZ < 0, tensionFromMomentZ,
                               fromMomentZ);
    });
    carryOn([&] {
        MarkTensionSideAnchors(MomentAxis::AboutX, combination.MomentX < 0, tensionFromMomentX,
                               fromMomentX);
    });

    std::vector<float> loads(static_cast<std::size_t>(n + 1), 0.0f);
    float largestPart = 0;
    for (const auto& anchor : g) {
        const long id = anchor->ID;
        if (id < 0 || id > n)
            continue;
        // The moment part is a magnitude: it always adds tension.
        const double momentPart = std::sqrt(double(fromMomentZ[id]) * fromMomentZ[id] +
                                            double(fromMomentX[id]) * fromMomentX[id]);
        loads[id] = toSingle(share - momentPart);
        for (const float part : {share, fromMomentZ[id], fromMomentX[id]})
            largestPart = std::max(largestPart, std::fabs(part));
    }
    if (tolerance)
        *tolerance = tensionRoundingTolerance(largestPart);
    if (sides) {
        sides->assign(static_cast<std::size_t>(n + 1), 0);
        for (long id = 1; id <= n; ++id)
            (*sides)[static_cast<std::size_t>(id)] = static_cast<signed char>(
                (fromMomentZ[id] != 0 ? BoltCircleHandOut::kTensionSideOfMomentZ : 0) |
                (fromMomentX[id] != 0 ? BoltCircleHandOut::kTensionSideOfMomentX : 0));
    }
    return loads;
}

void AnchorGroupRun::SettleBoltCircleLoads(const LoadSharing& sharing, const cLoads& combination,
                                           float share, const std::vector<long>& anchorIds,
                                           std::vector<float>& loads, float& tolerance) {
    // The hand-out as a sharing over every anchor, by position: its share and the moments' part.
    const std::size_t n = anchorIds.size();
    CombinationSharing handOut(n);
    for (std::size_t k = 0; k < n; ++k) {
        handOut.pure[k] = share;
        handOut.dueToMomentZ[k] = toSingle(double(valueAt(loads, anchorIds[k])) - share);
    }
    const CombinationSharing settled = sharing.settle(std::move(handOut), combination.Axial,
                                                      combination.MomentX, combination.MomentZ);
    KeepCarriage(combination, settled, anchorIds);
    for (std::size_t k = 0; k < n; ++k)
        storeAt(loads, anchorIds[k], settled.force(k));
    tolerance = settled.tolerance();
}

void AnchorGroupRun::BoltCircleTensionEccentricities(const std::vector<float>& loads,
                                                     float tolerance, cAnchorCapacity& capacity) {
    const collAnchors& g = group_;
    // The anchors' coordinates from the circle's centre.
    const auto [centreX, centreZ] = circleCentre(g);
    TensionResultant alongX, alongZ;
    for (const auto& anchor : g) {
        const long id = anchor->ID;
        const float tension = valueAt(loads, id);
        if (isAnchorTension(tension, tolerance)) {
            alongX.add(toSingle(anchor->X - centreX), tension);
            alongZ.add(toSingle(anchor->Z - centreZ), tension);
        }
    }
    capacity.TensionEccentricityX = alongX.eccentricity();
    capacity.TensionEccentricityZ = alongZ.eccentricity();
}

void AnchorGroupRun::ResolveBoltCirclePatternLoads(const collLoads& combinations,
                                                   collLoads& resolved) {
    collAnchors& g = group_;
    AnchorGroupRunFields& run = g.run_;
    run.CombsWithAnchors = std::make_shared<collCombsWithAnchors>();

    std::vector<float> shareOf, fromMomentX, fromMomentZ;
    std::int16_t tensionCount = 0;
    ComputePureAxialPerAnchor(combinations, shareOf, tensionCount);
    ComputeBoltCircleMomentTension(combinations, fromMomentX, fromMomentZ);

    const std::size_t size = static_cast<std::size_t>(combinations.Count() + 1);
    run.CombResolvedAxialLoad.assign(size, 0.0f);
    run.CombAnchorAxialLoads.assign(size, {});
    run.CombCircleHandOut.assign(size, {});
    run.CombTensionGroupArea.assign(size, 0.0f);
    run.CombBondGroupArea.assign(size, 0.0f);

    // Where an anchor does not resist tension, the hand-out over every anchor stands unless it
    // pulls such an anchor: then the anchors left share the combination elastically.
    std::vector<AnchorSupport> supports;
    std::vector<long> anchorIds;
    for (const auto& anchor : g) {
        supports.push_back({anchor->X, anchor->Z, anchor->HasTension});
        anchorIds.push_back(anchor->ID);
    }
    const LoadSharing sharing(std::move(supports));
    run.CombCarriage.assign(size, {});
    const long n = g.Count();

    for (const auto& combination : combinations) {
        advanceRunProgress();
        const long id = combination->ID;
        float tolerance = 0;
        // Every anchor takes the share of the axial load in the hand-out: where all of them
        // resist tension, the share of those that do.
        const float share = sharing.everyAnchorResists()
                                ? valueAt(shareOf, id)
                                : toSingle(divide(combination->Axial, double(n)));
        BoltCircleHandOut handOut{share, valueAt(fromMomentX, id), valueAt(fromMomentZ, id), {}};
        std::vector<float> loads = BoltCircleAnchorLoads(
            *combination, share, handOut.fromMomentX, handOut.fromMomentZ, &tolerance,
            sharing.everyAnchorResists() ? &handOut.sides : nullptr);
        if (id >= 0 && id < static_cast<long>(size))
            run.CombCircleHandOut[static_cast<std::size_t>(id)] = std::move(handOut);
        if (!sharing.everyAnchorResists())
            carryOn(
                [&] { SettleBoltCircleLoads(sharing, *combination, share, anchorIds, loads, tolerance); });
        float total = 0;
        auto tensionAnchors = std::make_shared<collTensionAnchors>();
        for (const auto& anchor : g) {
            if (anchor->ID < 0 || anchor->ID >= static_cast<long>(loads.size()))
                continue; // an anchor outside the numbering gets no record
            const bool inTension = isAnchorTension(loads[anchor->ID], tolerance);
            if (inTension)
                total = toSingle(double(total) + loads[anchor->ID]);
            tensionAnchors->Add(anchor->ID, inTension);
        }
        storeAt(run.CombResolvedAxialLoad, id, total);
        if (id >= 0 && id < static_cast<long>(size))
            run.CombAnchorAxialLoads[static_cast<std::size_t>(id)] = loads;

        carryOn([&] {
            resolved.Add(combination->ID, total, combination->ShearX, combination->ShearZ,
                         combination->MomentX, combination->MomentZ, combination->Description);
        });
        carryOn([&] {
            run.CombsWithAnchors->Add(toInteger16(id), combination->Description, tensionAnchors);
        });
        // e'N each way from the anchors in tension and their forces (D.5.2.4), as a grid's
        // resolution writes it into the combination: a moment loads the circle's anchors
        // unequally.
        carryOn([&] {
            BoltCircleTensionEccentricities(loads, tolerance, require(combination->GroupCapacity));
        });
        carryOn([&] { CopyCombinationFactors(*combination, *resolved.Item(id)); });
    }
}

} // namespace grendolt
