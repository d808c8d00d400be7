// Strip info of the run and the load resolution of grid patterns: every factored combination
// shared out to the anchors that take a force (axial load, moments about their centroid), the
// eccentricity of the anchors' tension, and the resolved combinations with their tension anchors
// and areas.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/run_progress.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"
#include "engine/run/load_distribution.h"
#include "platform/text/text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

namespace grendolt {

namespace {

// What one direction of the tension eccentricities reads and writes.
struct DirectionNames {
    float cAnchorLoads::*coordinate;
    float cAnchorCapacity::*eccentricity;
};

DirectionNames namesOf(MomentAxis direction) {
    if (direction == MomentAxis::AboutZ)
        return {&cAnchorLoads::XCoord, &cAnchorCapacity::TensionEccentricityX};
    return {&cAnchorLoads::ZCoord, &cAnchorCapacity::TensionEccentricityZ};
}

// The record with an ID: the one at the position equal to the ID, as the program numbers its
// anchors and combinations, so that a run's cost grows linearly with them. Only a collection
// numbered otherwise is searched for its first record with that ID. The records of one
// collection carry distinct IDs (their keys, or the keyed strip members they come from), so
// both ways find the same record.
// The record is handed back by address: the collection holds it, and the loops that look records
// up need no pointer copies.
template <class Collection, class Field>
auto recordWithId(const Collection& records, Field idField, long id, long* position = nullptr) {
    using Record = std::remove_reference_t<decltype(records.At(1))>;
    if (id >= 1 && id <= records.Count()) {
        Record& atPosition = records.At(id);
        if (atPosition.*idField == id) {
            if (position)
                *position = id;
            return &atPosition;
        }
    }
    long at = 0;
    for (const auto& record : records) {
        ++at;
        if ((*record).*idField == id) {
            if (position)
                *position = at;
            return record.get();
        }
    }
    return static_cast<Record*>(nullptr);
}

// The axial record of a combination, found by its ID, and its position.
cAxialLoads* recordOfLoad(const collAxialLoads& records, long loadId, long* position = nullptr) {
    return recordWithId(records, &cAxialLoads::LoadID, loadId, position);
}

float pureAxialOf(const cAxialLoads& record) {
    return toSingle(platform::val(record.PureAxialLoad));
}

std::string keyOf(long id) {
    return platform::decimalKey(id);
}

// The keys of a combination list's records, the combinations' IDs as texts, made once for all
// the anchors.
std::vector<std::string> combinationKeys(const std::shared_ptr<collLoads>& combinations) {
    std::vector<std::string> keys;
    if (combinations)
        for (const auto& combination : *combinations)
            keys.push_back(keyOf(combination->ID));
    return keys;
}

// One anchor's axial records: one per combination, keyed by the combination's ID, with no share
// of the axial load yet.
std::shared_ptr<collAxialLoads> axialRecordsFor(const std::shared_ptr<collLoads>& combinations,
                                                const std::vector<std::string>& keys) {
    auto records = std::make_shared<collAxialLoads>();
    if (combinations) {
        records->Reserve(combinations->Count());
        const std::string noAxialLoad = "0";
        std::size_t position = 0;
        for (const auto& combination : *combinations)
            carryOn([&] {
                const std::string& key = keys[position++];
                records->Add(toInteger16(combination->ID), combination->Description, noAxialLoad, 0,
                             0, key);
            });
    }
    return records;
}

} // namespace

// The first anchor of each ID, found through a sorted list rather than by walking the anchors
// for every member.
class AnchorGroupRun::AnchorsById {
public:
    explicit AnchorsById(const collAnchors& g) {
        byId_.reserve(static_cast<std::size_t>(g.Count()));
        for (const auto& anchor : g)
            byId_.emplace_back(anchor->ID, anchor.get());
        std::stable_sort(byId_.begin(), byId_.end(),
                         [](const auto& a, const auto& b) { return a.first < b.first; });
    }

    const cAnchor* first(long id) const {
        const auto at =
            std::lower_bound(byId_.begin(), byId_.end(), id,
                             [](const auto& entry, long key) { return entry.first < key; });
        return at != byId_.end() && at->first == id ? at->second : nullptr;
    }

private:
    std::vector<std::pair<long, const cAnchor*>> byId_;
};

void AnchorGroupRun::BuildStripInfoAndAnchorLoads() {
    BuildStripInfo();
    const AnchorsById anchors(group_);
    const auto& members = group_.run_.StripMembers;
    const auto atCentroid = members ? members->MembersAtCentroid : nullptr;
    BuildCentroidAnchorLoads(atCentroid.get(), anchors);
    CountTensionAnchors(atCentroid.get(), anchors);
}

void AnchorGroupRun::BuildStripInfo() {
    collAnchors& g = group_;
    AnchorGroupRunFields& run = g.run_;
    // The strips component's view of the anchors: members at the anchors' positions, measured
    // by the strips from the member's corner.
    run.StripInfo = std::make_shared<skelmar::clsStripInfo>();
    carryOn([&] {
        const cGeometry& geometry = require(engineState().gGeometry);
        run.StripInfo->HostMemberXDim = geometry.Width();
        run.StripInfo->HostMemberZDim = geometry.Length();
    });
    auto members = std::make_shared<skelmar::collMembers>();
    for (const auto& anchor : g)
        carryOn([&] {
            answerRunProgress();
            members->Add(anchor->ID, anchor->Description, anchor->X, anchor->Z, anchor->Diameter,
                         anchor->Diameter, keyOf(anchor->ID));
        });
    carryOn([&] { run.StripInfo->setoMembersInfo(members); });
    g.OStripInfo = run.StripInfo;

    run.XStrips = run.StripInfo->oXStripsInfo();
    run.ZStrips = run.StripInfo->oZStripsInfo();
    run.StripMembers = run.StripInfo->oMembersInfo();
}

void AnchorGroupRun::BuildCentroidAnchorLoads(const skelmar::MemberCollection* atCentroid,
                                              const AnchorsById& anchors) {
    EngineState& state = engineState();
    state.gCentroidAnchorLoads = std::make_shared<collAnchorLoads>();
    if (!atCentroid)
        return;
    auto& anchorLoads = *state.gCentroidAnchorLoads;
    // Every anchor gets one record per combination, keyed by the combination's ID.
    const std::vector<std::string> ultimateKeys = combinationKeys(state.gUltimateLoads);
    const std::vector<std::string> allowableKeys = combinationKeys(state.gAllowableLoads);
    for (const auto& member : *atCentroid) {
        answerRunProgress();
        auto allowable = axialRecordsFor(state.gAllowableLoads, allowableKeys);
        auto ultimate = axialRecordsFor(state.gUltimateLoads, ultimateKeys);
        if (const cAnchor* anchor = anchors.first(member->OriginalID))
            anchorLoads.Add(member->OriginalID, member->XCoord, member->ZCoord, anchor->HasTension,
                            anchor->HasShear, allowable, ultimate);
    }
}

void AnchorGroupRun::CountTensionAnchors(const skelmar::MemberCollection* atCentroid,
                                         const AnchorsById& anchors) {
    std::int16_t count = 0;
    if (atCentroid)
        for (const auto& member : *atCentroid)
            if (const cAnchor* anchor = anchors.first(member->OriginalID);
                anchor && anchor->HasTension)
                ++count;
    group_.run_.TensionAnchorCount = count;
}

float AnchorGroupRun::pureAxialShare(long anchorPosition, long recordPosition,
                                     const cAxialLoads& record) {
    if (pureAxial_)
        if (const float* kept = pureAxial_->at(anchorPosition, recordPosition)) {
            if (std::isnan(*kept)) // a text that did not read as a float
                platform::raiseError(platform::ErrorNumber::Overflow, "grendolt");
            return *kept;
        }
    return pureAxialOf(record);
}

void AnchorGroupRun::ResolveGridPatternLoads(const collLoads& combinations, collLoads& resolved) {
    // Each combination is shared out to the anchors that carry it (which anchors do depends on
    // the combination), then the shares are written anchor by anchor, each anchor's records
    // written while they are at hand: the shares' texts made once for each value, and the
    // floats kept beside them for the steps that follow.
    struct Forget {
        std::optional<PureAxialShares>& shares;
        ~Forget() { shares.reset(); }
    } forget{pureAxial_};
    if (const collAnchorLoads* anchorLoads = engineState().gCentroidAnchorLoads.get()) {
        carryOn([&] {
            PureAxialShares shares;
            for (const auto& anchor : *anchorLoads)
                if (anchor->oUltLoadCombs)
                    shares.stride = std::max(shares.stride, anchor->oUltLoadCombs->Count() + 1);
            const auto size = static_cast<std::size_t>(anchorLoads->Count() * shares.stride);
            shares.values.assign(size, 0.0f);
            shares.dueToMomentX.assign(size, 0.0f);
            shares.dueToMomentZ.assign(size, 0.0f);
            shares.anchorKept.assign(static_cast<std::size_t>(anchorLoads->Count()), 0);
            pureAxial_ = std::move(shares);
        });
        const std::vector<std::optional<CombinationSharing>> sharings =
            GridSharings(*anchorLoads, combinations);
        std::vector<SharedText> texts(sharings.size());
        // Each anchor's records are its own, so the order of the anchors changes nothing: the
        // last made go first, while they are likeliest still in the cache.
        for (long anchorPosition = anchorLoads->Count(); anchorPosition >= 1; --anchorPosition) {
            answerRunProgress();
            const cAnchorLoads& anchor = anchorLoads->At(anchorPosition);
            carryOn([&] { KeepPureAxialTexts(anchorPosition, anchor); });
            WriteSharings(anchorPosition, anchor, combinations, sharings, texts);
        }
    }

    carryOn([&] {
        TensionEccentricitiesAbout(combinations, {MomentAxis::AboutZ, MomentAxis::AboutX});
    });
    carryOn([&] { BuildResolvedCombinations(combinations, resolved); });
    group_.centroidAnchorLoads_ = engineState().gCentroidAnchorLoads;
}

std::vector<std::optional<CombinationSharing>>
AnchorGroupRun::GridSharings(const collAnchorLoads& anchorLoads, const collLoads& combinations) {
    // The anchors as the sharing sees them, in the order of their records: where each stands
    // and whether it resists tension.
    std::vector<AnchorSupport> supports;
    std::vector<long> anchorIds;
    supports.reserve(static_cast<std::size_t>(anchorLoads.Count()));
    for (const auto& record : anchorLoads) {
        AnchorSupport support{record->XCoord, record->ZCoord, record->HasTension};
        if (const cAnchor* anchor = recordWithId(group_, &cAnchor::ID, record->AnchorID)) {
            support.x = anchor->X;
            support.z = anchor->Z;
        }
        supports.push_back(support);
        anchorIds.push_back(record->AnchorID);
    }
    const LoadSharing sharing(std::move(supports));
    std::vector<std::optional<CombinationSharing>> sharings(
        static_cast<std::size_t>(combinations.Count()));
    AnchorGroupRunFields& run = group_.run_;
    run.CombCarriage.assign(static_cast<std::size_t>(combinations.Count() + 1), {});
    std::size_t i = 0;
    for (const auto& combination : combinations) {
        advanceRunProgress();
        std::optional<CombinationSharing>& shared = sharings[i++];
        carryOn([&] {
            shared = sharing.share(combination->Axial, combination->MomentX, combination->MomentZ);
            KeepCarriage(*combination, *shared, anchorIds);
        });
    }
    return sharings;
}

void AnchorGroupRun::KeepCarriage(const cLoads& combination, const CombinationSharing& sharing,
                                  const std::vector<long>& anchorIds) {
    std::vector<CombinationCarriage>& all = group_.run_.CombCarriage;
    const long id = combination.ID;
    if (id < 0 || id >= static_cast<long>(all.size()))
        return;
    CombinationCarriage& c = all[static_cast<std::size_t>(id)];
    c.momentX = combination.MomentX != 0;
    c.momentZ = combination.MomentZ != 0;
    c.carried = sharing.carried;
    c.notCarriedAboutX = sharing.notCarriedAboutX;
    c.notCarriedAboutZ = sharing.notCarriedAboutZ;
    c.unheldAboutX = sharing.unheldAboutX;
    c.unheldAboutZ = sharing.unheldAboutZ;
    c.noAnchorResists = sharing.noAnchorResists;
    c.slantedLine = sharing.slantedLine;
    c.lineDegrees = sharing.lineDegrees;
    c.pulledAnchors.clear();
    if (!sharing.carried)
        for (std::size_t k = 0; k < sharing.leftOut.size() && k < anchorIds.size(); ++k)
            if (sharing.leftOut[k])
                c.pulledAnchors.push_back(anchorIds[k]);
}

void AnchorGroupRun::WriteSharings(long anchorPosition, const cAnchorLoads& anchor,
                                   const collLoads& combinations,
                                   const std::vector<std::optional<CombinationSharing>>& sharings,
                                   std::vector<SharedText>& texts) {
    if (!anchor.oUltLoadCombs)
        return;
    const auto at = static_cast<std::size_t>(anchorPosition - 1);
    std::size_t i = 0;
    for (const auto& combination : combinations) {
        SharedText& text = texts[i];
        const std::optional<CombinationSharing>& sharing = sharings[i++];
        if (!sharing || at >= sharing->pure.size())
            continue;
        carryOn([&] {
            long position = 0;
            auto record = recordOfLoad(*anchor.oUltLoadCombs, combination->ID, &position);
            if (!record)
                return;
            // An anchor that takes no share keeps the text it has ("0").
            const float pure = sharing->pure[at];
            if (pure != 0) {
                if (!text.known || text.value != pure) {
                    text.text = platform::shortestFloatText(pure);
                    text.value = pure;
                    text.known = true;
                }
                record->PureAxialLoad = text.text;
            } else if (record->PureAxialLoad != "0") {
                record->PureAxialLoad = "0";
            }
            record->AxialLoadDueToMomentX = sharing->dueToMomentX[at];
            record->AxialLoadDueToMomentZ = sharing->dueToMomentZ[at];
            if (pureAxial_) {
                if (float* kept = pureAxial_->at(anchorPosition, position))
                    *kept = pure;
                if (float* kept = pureAxial_->moment(MomentAxis::AboutX, anchorPosition, position))
                    *kept = sharing->dueToMomentX[at];
                if (float* kept = pureAxial_->moment(MomentAxis::AboutZ, anchorPosition, position))
                    *kept = sharing->dueToMomentZ[at];
            }
        });
    }
}

void AnchorGroupRun::KeepPureAxialTexts(long anchorPosition, const cAnchorLoads& anchor) {
    if (!pureAxial_ || !anchor.oUltLoadCombs)
        return;
    PureAxialShares& kept = *pureAxial_;
    long position = 0;
    for (const auto& record : *anchor.oUltLoadCombs) {
        if (++position >= kept.stride)
            return; // not all records copied: the anchor's floats are not kept
        const auto i = static_cast<std::size_t>((anchorPosition - 1) * kept.stride + position);
        kept.dueToMomentX[i] = record->AxialLoadDueToMomentX;
        kept.dueToMomentZ[i] = record->AxialLoadDueToMomentZ;
        if (record->PureAxialLoad == "0")
            continue;
        try {
            kept.values[i] = pureAxialOf(*record);
        } catch (const std::exception&) {
            kept.values[i] = std::numeric_limits<float>::quiet_NaN();
        }
    }
    kept.anchorKept[static_cast<std::size_t>(anchorPosition - 1)] = 1;
}

float AnchorGroupRun::AxialParts::total() const {
    return toSingle(double(pure) + dueToMomentX + dueToMomentZ);
}

AnchorGroupRun::AxialParts
AnchorGroupRun::axialParts(long anchorPosition, const cAnchorLoads& anchor, long recordPosition) {
    const auto& records = require(anchor.oUltLoadCombs);
    if (pureAxial_ && recordPosition >= 1 && recordPosition <= records.Count()) {
        const long i = pureAxial_->indexOf(anchorPosition, recordPosition);
        if (i >= 0) {
            const auto at = static_cast<std::size_t>(i);
            const float pure = pureAxial_->values[at];
            if (std::isnan(pure)) // a text that did not read as a float
                platform::raiseError(platform::ErrorNumber::Overflow, "grendolt");
            return {pure, pureAxial_->dueToMomentX[at], pureAxial_->dueToMomentZ[at]};
        }
    }
    const cAxialLoads& record = records.At(recordPosition);
    return {pureAxialShare(anchorPosition, recordPosition, record), record.AxialLoadDueToMomentX,
            record.AxialLoadDueToMomentZ};
}

float AnchorGroupRun::TensionTolerance(long recordPosition) {
    float largest = 0;
    long anchorPosition = 0;
    for (const auto& anchor : require(engineState().gCentroidAnchorLoads)) {
        ++anchorPosition;
        carryOn([&] {
            const AxialParts parts = axialParts(anchorPosition, *anchor, recordPosition);
            for (const float part : {parts.pure, parts.dueToMomentX, parts.dueToMomentZ})
                largest = std::max(largest, std::fabs(part));
        });
    }
    return tensionRoundingTolerance(largest);
}

void AnchorGroupRun::ComputeTensionEccentricities(const collLoads& combinations,
                                                  MomentAxis direction) {
    TensionEccentricitiesAbout(combinations, {direction});
}

void AnchorGroupRun::TensionEccentricitiesAbout(const collLoads& combinations,
                                                std::initializer_list<MomentAxis> directions) {
    const auto& anchorLoads = require(engineState().gCentroidAnchorLoads);
    if (anchorLoads.Count() == 0)
        return;
    const auto& firstRecords = require(anchorLoads.Item(1)->oUltLoadCombs);
    const long combinationCount = firstRecords.Count();
    // The axes in one pass over the records; each keeps its own resultant and its own failures.
    std::vector<DirectionNames> axes;
    for (const MomentAxis direction : directions)
        axes.push_back(namesOf(direction));
    std::vector<TensionResultant> resultants(axes.size());
    for (long i = 1; i <= combinationCount; ++i) {
        std::fill(resultants.begin(), resultants.end(), TensionResultant());
        const float tolerance = TensionTolerance(i);
        long anchorPosition = 0;
        for (const auto& anchor : anchorLoads) {
            ++anchorPosition;
            // The anchors in tension and their forces under the whole combination, both moments
            // with the axial load (D.5.2.4): the anchors the areas and strengths count. One
            // moment's part alone can leave the anchors that count on one line, e'N 0, where
            // the other moment presses some of them.
            carryOn([&] {
                const float tension = axialParts(anchorPosition, *anchor, i).total();
                if (isAnchorTension(tension, tolerance))
                    for (std::size_t axis = 0; axis < axes.size(); ++axis)
                        resultants[axis].add((*anchor).*axes[axis].coordinate, tension);
            });
        }
        for (std::size_t axis = 0; axis < axes.size(); ++axis)
            carryOn([&] {
                const auto& combination = *combinations.Item(i);
                (*combination.GroupCapacity).*axes[axis].eccentricity =
                    resultants[axis].eccentricity();
            });
    }
}

// The resolution's last step, with what its combinations share: the tension anchors' lists and
// the areas of each pattern of anchors in tension.
class AnchorGroupRun::ResolvedCombinationSteps {
public:
    // Flags as bytes: they key the maps below, and bytes compare a whole word at a time.
    using AnchorFlags = std::vector<std::uint8_t>;

    ResolvedCombinationSteps(AnchorGroupRun& run, const collLoads& combinations,
                             collLoads& resolved)
        : run_(run), g_(run.group_), fields_(run.group_.run_), state_(engineState()),
          anchorLoads_(require(state_.gCentroidAnchorLoads)), resolved_(resolved) {
        anchorTensionFlags_.assign(static_cast<std::size_t>(anchorLoads_.Count() + 1), 0);
        fields_.CombTensionGroupArea.assign(static_cast<std::size_t>(combinations.Count() + 1),
                                            0.0f);
        fields_.CombBondGroupArea.assign(static_cast<std::size_t>(combinations.Count() + 1), 0.0f);
        fields_.CombAnchorAxialLoads.assign(
            static_cast<std::size_t>(combinations.Count() + 1),
            std::vector<float>(static_cast<std::size_t>(g_.Count() + 1), 0.0f));
        fields_.CombsWithAnchors = std::make_shared<collCombsWithAnchors>();
        fields_.CombsWithAnchors->Reserve(combinations.Count());
        resolved.Reserve(resolved.Count() + combinations.Count());
        inTensionByPosition_.reserve(static_cast<std::size_t>(anchorLoads_.Count()));
        // By ID; every anchor where none is marked to resist tension.
        resistingFlags_.assign(anchorTensionFlags_.size(), 0);
        bool any = false;
        for (const auto& anchor : anchorLoads_)
            any = any || anchor->HasTension;
        for (const auto& anchor : anchorLoads_)
            if (anchor->AnchorID >= 0 &&
                anchor->AnchorID < static_cast<long>(resistingFlags_.size()))
                resistingFlags_[static_cast<std::size_t>(anchor->AnchorID)] =
                    anchor->HasTension || !any;
    }

    void ResolveCombination(const cLoads& combination) {
        const long id = combination.ID;
        const float totalTension = FlagAnchorsInTension(id);
        const std::shared_ptr<collTensionAnchors>& tensionAnchors = TensionAnchorList();
        carryOn([&] {
            resolved_.Add(combination.ID, totalTension, combination.ShearX, combination.ShearZ,
                          combination.MomentX, combination.MomentZ, combination.Description);
        });
        carryOn([&] {
            fields_.CombsWithAnchors->Add(toInteger16(id), combination.Description, tensionAnchors);
        });
        // No anchor in tension: the areas are those of the anchors resisting tension.
        if (totalTension == 0)
            anchorTensionFlags_ = resistingFlags_;
        if (!UseKnownAreas(id))
            carryOn([&] { ComputeAreas(id); });
        carryOn([&] { CopyCombinationFactors(combination, *resolved_.Item(id)); });
    }

private:
    // The anchors whose axial load in the combination is tension beyond the rounding tolerance,
    // flagged by ID and by position; returns the sum of their tension (negative).
    float FlagAnchorsInTension(long id) {
        float totalTension = 0;
        inTensionByPosition_.clear();
        const float tolerance = run_.TensionTolerance(id);
        long anchorPosition = 0;
        for (const auto& anchor : anchorLoads_) {
            ++anchorPosition;
            bool inTension = false;
            carryOn([&] {
                const float load = run_.axialParts(anchorPosition, *anchor, id).total();
                if (isAnchorTension(load, tolerance)) {
                    inTension = true;
                    totalTension = toSingle(double(totalTension) + load);
                }
                storeLoad(id, anchor->AnchorID, load);
            });
            const long anchorId = anchor->AnchorID;
            if (anchorId >= 0 && anchorId < static_cast<long>(anchorTensionFlags_.size()))
                anchorTensionFlags_[static_cast<std::size_t>(anchorId)] = inTension;
            inTensionByPosition_.push_back(inTension);
        }
        return totalTension;
    }

    // Combinations that put the same anchors in tension share one list of tension anchors.
    const std::shared_ptr<collTensionAnchors>& TensionAnchorList() {
        std::shared_ptr<collTensionAnchors>& tensionAnchors = listsByPattern_[inTensionByPosition_];
        if (!tensionAnchors) {
            auto list = std::make_shared<collTensionAnchors>();
            std::size_t position = 0;
            for (const auto& anchor : anchorLoads_)
                list->Add(anchor->AnchorID, inTensionByPosition_[position++] != 0);
            tensionAnchors = std::move(list);
        }
        return tensionAnchors;
    }

    // The areas depend only on which anchors are flagged (all else stays as it is through the
    // loop): each pattern's areas are worked out once. A pattern whose areas failed is not kept,
    // and fails again as it did.
    bool UseKnownAreas(long id) {
        const auto known = areasByPattern_.find(anchorTensionFlags_);
        if (known == areasByPattern_.end())
            return false;
        storeArea(fields_.CombTensionGroupArea, id, known->second.area);
        if (known->second.bonded)
            storeArea(fields_.CombBondGroupArea, id, known->second.bondArea);
        return true;
    }

    // ANc of the anchors in tension (D.5.2.1) from the strips they make, or the user's area;
    // for bonded anchors also ANa (D.5.5.1) with extents ccr,Na (1.5 times the distance given),
    // to which no user area applies. Neither exceeds the member's face.
    void ComputeAreas(long id) {
        PatternAreas areas;
        const cGeometry& geometry = require(state_.gGeometry);
        const std::vector<bool> flags(anchorTensionFlags_.begin(), anchorTensionFlags_.end());
        auto zStrips = buildTensionStrips(require(fields_.ZStrips), flags);
        auto xStrips = buildTensionStrips(require(fields_.XStrips), flags);
        const float hef = g_.effEmbedmentDepthUsed_;
        setStripExtents(*zStrips, hef, geometry.Width(), StripAxis::X);
        setStripExtents(*xStrips, hef, geometry.Length(), StripAxis::Z);
        float area = g_.UserTensileGroupArea > 0 ? g_.UserTensileGroupArea
                                                 : sumStripMemberAreas(*zStrips, *xStrips);
        if (area > geometry.Area())
            area = geometry.Area();
        storeArea(fields_.CombTensionGroupArea, id, area);
        areas.area = area;

        if (g_.Count() > 0 && g_.Item(1)->AnchorType == cvAnchorType::PostInstalledBonded) {
            const float reach = toSingle(
                require(state_.gPostInstalledAnchors).CriticalBondedAnchorEdgeDistance / 1.5);
            setStripExtents(*zStrips, reach, geometry.Width(), StripAxis::X);
            setStripExtents(*xStrips, reach, geometry.Length(), StripAxis::Z);
            float bondArea = sumStripMemberAreas(*zStrips, *xStrips);
            if (bondArea > geometry.Area())
                bondArea = geometry.Area();
            storeArea(fields_.CombBondGroupArea, id, bondArea);
            areas.bonded = true;
            areas.bondArea = bondArea;
        }
        areasByPattern_.emplace(anchorTensionFlags_, areas);
    }

    void storeLoad(long id, long anchorId, float load) {
        auto& loads = fields_.CombAnchorAxialLoads;
        if (id >= 0 && id < static_cast<long>(loads.size()) && anchorId >= 0 &&
            anchorId < static_cast<long>(loads[static_cast<std::size_t>(id)].size()))
            loads[static_cast<std::size_t>(id)][static_cast<std::size_t>(anchorId)] = load;
    }

    static void storeArea(std::vector<float>& areas, long id, float value) {
        if (id >= 0 && id < static_cast<long>(areas.size()))
            areas[static_cast<std::size_t>(id)] = value;
    }

    struct PatternAreas {
        float area = 0;
        bool bonded = false;
        float bondArea = 0;
    };

    AnchorGroupRun& run_;
    collAnchors& g_;
    AnchorGroupRunFields& fields_;
    EngineState& state_;
    const collAnchorLoads& anchorLoads_;
    collLoads& resolved_;
    // The anchors in tension of the combination at hand: by anchor ID, and by position.
    AnchorFlags anchorTensionFlags_;
    AnchorFlags inTensionByPosition_;
    AnchorFlags resistingFlags_;
    std::map<AnchorFlags, PatternAreas> areasByPattern_;
    std::map<AnchorFlags, std::shared_ptr<collTensionAnchors>> listsByPattern_;
};

void AnchorGroupRun::BuildResolvedCombinations(const collLoads& combinations, collLoads& resolved) {
    ResolvedCombinationSteps steps(*this, combinations, resolved);
    for (const auto& combination : combinations) {
        answerRunProgress();
        steps.ResolveCombination(*combination);
    }
}

} // namespace grendolt
