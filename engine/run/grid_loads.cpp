// Strip info of the run and the load resolution of grid patterns: every factored combination
// shared out to the anchors (axial load, moments, strip redistribution), the eccentricity of the
// anchors' tension, and the resolved combinations with their tension anchors and areas.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"
#include "engine/run/load_distribution.h"
#include "platform/text/text.h"

#include <algorithm>
#include <string>

namespace grendolt {

namespace {

// What one direction of the grid resolution reads and writes.
struct DirectionNames {
    float cLoads::*moment;
    float cAnchorLoads::*coordinate;
    float cAnchorLoads::*otherCoordinate;
    float skelmar::collMembers::*distanceSquareSum;
    float cAxialLoads::*result;
    float cAnchorCapacity::*eccentricity;
    bool alongXStrips; // the strips whose members share this direction's coordinate
};

DirectionNames namesOf(MomentAxis direction) {
    if (direction == MomentAxis::AboutZ)
        return {&cLoads::MomentZ,
                &cAnchorLoads::XCoord,
                &cAnchorLoads::ZCoord,
                &skelmar::collMembers::DistanceSquareX,
                &cAxialLoads::AxialLoadDueToMomentZ,
                &cAnchorCapacity::TensionEccentricityX,
                true};
    return {&cLoads::MomentX,
            &cAnchorLoads::ZCoord,
            &cAnchorLoads::XCoord,
            &skelmar::collMembers::DistanceSquareZ,
            &cAxialLoads::AxialLoadDueToMomentX,
            &cAnchorCapacity::TensionEccentricityZ,
            false};
}

// The record with an ID: the one at the position equal to the ID, as the program numbers its
// anchors and combinations, so that a run's cost grows linearly with them. Only a collection
// numbered otherwise is searched for its first record with that ID. The records of one
// collection carry distinct IDs (their keys, or the keyed strip members they come from), so
// both ways find the same record.
template <class Collection, class Field>
auto recordWithId(const Collection& records, Field idField, long id) {
    using Pointer = decltype(records.Item(1));
    if (id >= 1 && id <= records.Count()) {
        Pointer atPosition = records.Item(id);
        if (atPosition && (*atPosition).*idField == id)
            return atPosition;
    }
    for (const auto& record : records)
        if ((*record).*idField == id)
            return Pointer(record);
    return Pointer();
}

// The axial record of a combination, found by its ID.
std::shared_ptr<cAxialLoads> recordOfLoad(const collAxialLoads& records, long loadId) {
    return recordWithId(records, &cAxialLoads::LoadID, loadId);
}

// The anchor-load record of an anchor, found by its ID.
std::shared_ptr<cAnchorLoads> recordOfAnchor(const collAnchorLoads& records, long anchorId) {
    return recordWithId(records, &cAnchorLoads::AnchorID, anchorId);
}

float pureAxialOf(const cAxialLoads& record) {
    return toSingle(platform::val(record.PureAxialLoad));
}

std::string keyOf(long id) {
    return std::to_string(id);
}

} // namespace

void AnchorGroupRun::BuildStripInfoAndAnchorLoads() {
    collAnchors& g = group_;
    AnchorGroupRunFields& run = g.run_;
    EngineState& state = engineState();

    // The strips component's view of the anchors: members at the anchors' positions, measured
    // by the strips from the member's corner.
    run.StripInfo = std::make_shared<skelmar::clsStripInfo>();
    carryOn([&] {
        const cGeometry& geometry = require(state.gGeometry);
        run.StripInfo->HostMemberXDim = geometry.Width();
        run.StripInfo->HostMemberZDim = geometry.Length();
    });
    auto members = std::make_shared<skelmar::collMembers>();
    for (const auto& anchor : g)
        carryOn([&] {
            members->Add(anchor->ID, anchor->Description, anchor->X, anchor->Z, anchor->Diameter,
                         anchor->Diameter, keyOf(anchor->ID));
        });
    carryOn([&] { run.StripInfo->setoMembersInfo(members); });
    g.OStripInfo = run.StripInfo;

    run.XStrips = run.StripInfo->oXStripsInfo();
    run.ZStrips = run.StripInfo->oZStripsInfo();
    run.StripMembers = run.StripInfo->oMembersInfo();

    state.gCentroidAnchorLoads = std::make_shared<collAnchorLoads>();
    auto& anchorLoads = *state.gCentroidAnchorLoads;
    const auto atCentroid = run.StripMembers ? run.StripMembers->MembersAtCentroid : nullptr;
    if (atCentroid) {
        auto recordsFor = [](const std::shared_ptr<collLoads>& combinations) {
            auto records = std::make_shared<collAxialLoads>();
            if (combinations)
                for (const auto& combination : *combinations)
                    carryOn([&] {
                        records->Add(toInteger16(combination->ID), combination->Description, "0", 0,
                                     0, keyOf(combination->ID));
                    });
            return records;
        };
        for (const auto& member : *atCentroid) {
            auto allowable = recordsFor(state.gAllowableLoads);
            auto ultimate = recordsFor(state.gUltimateLoads);
            for (const auto& anchor : g)
                if (anchor->ID == member->OriginalID) {
                    anchorLoads.Add(member->OriginalID, member->XCoord, member->ZCoord,
                                    anchor->HasTension, anchor->HasShear, allowable, ultimate);
                    break;
                }
        }
    }

    // The anchors that take tension.
    std::int16_t count = 0;
    if (atCentroid)
        for (const auto& member : *atCentroid)
            for (const auto& anchor : g)
                if (anchor->ID == member->OriginalID) {
                    if (anchor->HasTension)
                        ++count;
                    break;
                }
    run.TensionAnchorCount = count;
}

void AnchorGroupRun::ResolveGridPatternLoads(const collLoads& combinations, collLoads& resolved) {
    carryOn([&] { ComputePureAxialLoads(combinations); });
    carryOn([&] { ComputeAxialLoadsDueToMoment(combinations, MomentAxis::AboutZ); });
    carryOn([&] { ComputeAxialLoadsDueToMoment(combinations, MomentAxis::AboutX); });
    carryOn([&] { RedistributeStripTension(MomentAxis::AboutZ); });
    carryOn([&] { RedistributeStripTension(MomentAxis::AboutX); });
    carryOn([&] { ComputeTensionEccentricities(combinations, MomentAxis::AboutZ); });
    carryOn([&] { ComputeTensionEccentricities(combinations, MomentAxis::AboutX); });
    carryOn([&] { BuildResolvedCombinations(combinations, resolved); });
    group_.centroidAnchorLoads_ = engineState().gCentroidAnchorLoads;
}

void AnchorGroupRun::ComputePureAxialLoads(const collLoads& combinations) {
    const auto& anchorLoads = require(engineState().gCentroidAnchorLoads);
    const std::int16_t tensionAnchors = group_.run_.TensionAnchorCount;
    for (const auto& anchor : anchorLoads) {
        if (!anchor->HasTension || !anchor->oUltLoadCombs)
            continue;
        for (const auto& combination : combinations)
            carryOn([&] {
                // The axial load is shared equally by the anchors that take tension, whatever
                // its sign; with none, nothing is shared.
                const float share = toSingle(divide(combination->Axial, tensionAnchors));
                if (auto record = recordOfLoad(*anchor->oUltLoadCombs, combination->ID))
                    record->PureAxialLoad = platform::shortestFloatText(share);
            });
    }
}

void AnchorGroupRun::ComputeAxialLoadsDueToMoment(const collLoads& combinations,
                                                  MomentAxis direction) {
    const DirectionNames names = namesOf(direction);
    const auto& members = require(group_.run_.StripMembers);
    const float distanceSum = members.*names.distanceSquareSum;
    // All anchors on one line across this axis: the moment loads no anchor.
    if (!(distanceSum > 0))
        return;
    for (const auto& anchor : require(engineState().gCentroidAnchorLoads)) {
        if (!anchor->oUltLoadCombs)
            continue;
        const float coordinate = (*anchor).*names.coordinate;
        for (const auto& combination : combinations)
            carryOn([&] {
                const float load =
                    momentAxialLoad(coordinate, distanceSum, (*combination).*names.moment);
                if (auto record = recordOfLoad(*anchor->oUltLoadCombs, combination->ID))
                    (*record).*names.result = load;
            });
    }
}

void AnchorGroupRun::RedistributeStripTension(MomentAxis direction) {
    const DirectionNames names = namesOf(direction);
    const AnchorGroupRunFields& run = group_.run_;
    const auto& anchorLoads = require(engineState().gCentroidAnchorLoads);
    const auto strips = names.alongXStrips ? run.XStrips : run.ZStrips;
    if (!strips)
        return;

    for (const auto& strip : *strips) {
        if (!strip->oMembers)
            continue;
        const long n = strip->oMembers->Count();
        long tensionAnchors = 0;
        for (const auto& member : *strip->oMembers) {
            auto record = recordOfAnchor(anchorLoads, member->OriginalID);
            if (record && record->HasTension)
                ++tensionAnchors;
        }
        // Only a strip in which some but not all anchors take tension hands its moment tension
        // on: the strip's tension v n is carried by its nT tension anchors.
        if (tensionAnchors < 1 || tensionAnchors >= n)
            continue;

        for (const auto& member : *strip->oMembers) {
            auto anchor = recordOfAnchor(anchorLoads, member->OriginalID);
            if (!anchor || !anchor->oUltLoadCombs)
                continue;
            const float c1 = (*anchor).*names.coordinate;
            const float c2 = (*anchor).*names.otherCoordinate;
            // The matching anchor on the other side of the centroid, in the mirrored strip.
            std::shared_ptr<cAnchorLoads> mirror;
            for (const auto& other : anchorLoads)
                if ((*other).*names.coordinate == -c1 && (*other).*names.otherCoordinate == c2) {
                    mirror = other;
                    break;
                }
            for (const auto& record : *anchor->oUltLoadCombs)
                carryOn([&] {
                    const float v = (*record).*names.result;
                    if (!(v < 0))
                        return;
                    const float carried = toSingle(double(v) * n / tensionAnchors);
                    const float own = anchor->HasTension ? carried : 0.0f;
                    (*record).*names.result = own;
                    if (mirror && mirror->oUltLoadCombs)
                        (*mirror->oUltLoadCombs->Item(record->LoadID)).*names.result =
                            own == 0 ? 0.0f : -own;
                });
        }
    }
}

void AnchorGroupRun::ComputeTensionEccentricities(const collLoads& combinations,
                                                  MomentAxis direction) {
    const DirectionNames names = namesOf(direction);
    const auto& anchorLoads = require(engineState().gCentroidAnchorLoads);
    if (anchorLoads.Count() == 0)
        return;
    const auto& firstRecords = require(anchorLoads.Item(1)->oUltLoadCombs);
    const long combinationCount = firstRecords.Count();
    for (long i = 1; i <= combinationCount; ++i)
        carryOn([&] {
            TensionResultant resultant;
            for (const auto& anchor : anchorLoads) {
                if (!anchor->HasTension)
                    continue;
                carryOn([&] {
                    const auto& record = *require(anchor->oUltLoadCombs).Item(i);
                    // This axis's moment part only.
                    const float tension =
                        toSingle(double(pureAxialOf(record)) + (record.*names.result));
                    if (tension < 0)
                        resultant.add((*anchor).*names.coordinate, tension);
                });
            }
            const auto& combination = *combinations.Item(i);
            (*combination.GroupCapacity).*names.eccentricity = resultant.eccentricity();
        });
}

void AnchorGroupRun::BuildResolvedCombinations(const collLoads& combinations, collLoads& resolved) {
    collAnchors& g = group_;
    AnchorGroupRunFields& run = g.run_;
    EngineState& state = engineState();
    const auto& anchorLoads = require(state.gCentroidAnchorLoads);

    std::vector<bool> anchorTensionFlags(static_cast<std::size_t>(anchorLoads.Count() + 1), false);
    run.CombTensionGroupArea.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
    run.CombBondGroupArea.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
    run.CombsWithAnchors = std::make_shared<collCombsWithAnchors>();

    auto setFlag = [&anchorTensionFlags](long id, bool value) {
        if (id >= 0 && id < static_cast<long>(anchorTensionFlags.size()))
            anchorTensionFlags[id] = value;
    };
    auto storeArea = [](std::vector<float>& areas, long id, float value) {
        if (id >= 0 && id < static_cast<long>(areas.size()))
            areas[id] = value;
    };

    for (const auto& combination : combinations) {
        const long id = combination->ID;
        float totalTension = 0;
        auto tensionAnchors = std::make_shared<collTensionAnchors>();
        for (const auto& anchor : anchorLoads) {
            bool inTension = false;
            carryOn([&] {
                const auto& record = *require(anchor->oUltLoadCombs).Item(id);
                const float load =
                    toSingle(double(pureAxialOf(record)) + record.AxialLoadDueToMomentX +
                             record.AxialLoadDueToMomentZ);
                if (load < 0) {
                    inTension = true;
                    totalTension = toSingle(double(totalTension) + load);
                }
            });
            setFlag(anchor->AnchorID, inTension);
            tensionAnchors->Add(anchor->AnchorID, inTension);
        }

        carryOn([&] {
            resolved.Add(combination->ID, totalTension, combination->ShearX, combination->ShearZ,
                         combination->MomentX, combination->MomentZ, combination->Description);
        });
        carryOn([&] {
            run.CombsWithAnchors->Add(toInteger16(id), combination->Description, tensionAnchors);
        });

        // No anchor in tension: the areas are those of the whole group.
        if (totalTension == 0)
            std::fill(anchorTensionFlags.begin(), anchorTensionFlags.end(), true);

        carryOn([&] {
            const cGeometry& geometry = require(state.gGeometry);
            auto zStrips = buildTensionStrips(require(run.ZStrips), anchorTensionFlags);
            auto xStrips = buildTensionStrips(require(run.XStrips), anchorTensionFlags);
            const float hef = g.effEmbedmentDepthUsed_;
            setStripExtents(*zStrips, hef, geometry.Width(), StripAxis::X);
            setStripExtents(*xStrips, hef, geometry.Length(), StripAxis::Z);
            float area = g.UserTensileGroupArea > 0 ? g.UserTensileGroupArea
                                                    : sumStripMemberAreas(*zStrips, *xStrips);
            if (area > geometry.Area())
                area = geometry.Area();
            storeArea(run.CombTensionGroupArea, id, area);

            // Bonded anchors: the bond area ANa with extents ccr,Na (1.5 times the distance
            // given); no user area applies to it.
            if (g.Count() > 0 && g.Item(1)->AnchorType == cvAnchorType::PostInstalledBonded) {
                const float reach = toSingle(
                    require(state.gPostInstalledAnchors).CriticalBondedAnchorEdgeDistance / 1.5);
                setStripExtents(*zStrips, reach, geometry.Width(), StripAxis::X);
                setStripExtents(*xStrips, reach, geometry.Length(), StripAxis::Z);
                float bondArea = sumStripMemberAreas(*zStrips, *xStrips);
                if (bondArea > geometry.Area())
                    bondArea = geometry.Area();
                storeArea(run.CombBondGroupArea, id, bondArea);
            }
        });

        carryOn([&] { CopyCombinationFactors(*combination, *resolved.Item(id)); });
    }
}

} // namespace grendolt
