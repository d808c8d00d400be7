// From strip results to the group's answer in shear: per combination and direction the group
// entry (the governing strip), the breakout strength for shear parallel to an edge (D.6.2.1(c)),
// and after all combinations the governing combination, strip and direction.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/carry_on.h"
#include "engine/run/list_search.h"
#include "engine/run/shear_run.h"
#include "engine/run/tension_run.h"

#include <cmath>

namespace grendolt {

namespace {

// The strips' own list ratios are taken against a fixed phi of 0.7 to pick the governing
// combination; the design ratios use the combination's own phi.
constexpr double kStripRatioPhi = 0.7;

// The shear the strip shares of a direction without shear are built from (kips).
constexpr double kNoShearStandIn = 0.0001;

std::shared_ptr<collStripResults>& singleList(clsShearBreakOutLoad& record, ShearAxis axis) {
    return axis == ShearAxis::X ? record.StripXResults : record.StripZResults;
}

std::shared_ptr<collStripResults>& groupList(clsShearBreakOutLoad& record, ShearAxis axis) {
    return axis == ShearAxis::X ? record.GroupStripXResults : record.GroupStripZResults;
}

ShearAxis otherAxis(ShearAxis axis) {
    return axis == ShearAxis::X ? ShearAxis::Z : ShearAxis::X;
}

clsStripResult& lastEntry(const collStripResults& list) {
    return list.At(list.Count());
}

// The record (or resolved combination) of a combination ID: at position ID as the program numbers
// them, else the first with that ID.
template <class Collection> auto withId(const Collection& collection, long id) {
    if (id >= 1 && id <= collection.Count()) {
        auto atPosition = collection.Item(id);
        if (atPosition->ID == id)
            return atPosition;
    }
    for (const auto& item : collection)
        if (item->ID == id)
            return item;
    return decltype(collection.Item(1))();
}

float psi6OrOne(float psi6) {
    return psi6 > 0 ? psi6 : 1.0f;
}

} // namespace

void AnchorGroupShearRun::BuildGroupStripResults(clsShearBreakOutLoad& record, ShearAxis axis) {
    const collStripResults& single = require(singleList(record, axis));
    std::shared_ptr<collStripResults> groupPointer = groupList(record, axis);
    collStripResults& group = require(groupPointer);
    const long n = single.Count();

    ValueList capacity(static_cast<std::size_t>(n + 1), 0.0f);
    // The group list's strip entries are the strips' own results, which nothing changes once the
    // list is built: held, not copied, where every strip's number is its place (and so its key).
    bool numberedByPlace = group.Count() == 0 && single.KeyedByPosition();
    long place = 0;
    for (const auto& strip : single) {
        ++place;
        capacity[static_cast<std::size_t>(place)] =
            strip->AppliedShearLoad != 0 ? strip->GroupStrengthVcbg : kNotGoverningStrength;
        numberedByPlace = numberedByPlace && strip->ID == place;
    }
    if (numberedByPlace)
        group.HoldRecordsOf(single);
    for (long i = 1; i <= n && !numberedByPlace; ++i) {
        carryOn([&] {
            const clsStripResult& s = single.At(i);
            const auto copy =
                group.Add(static_cast<std::int16_t>(i), s.ShearDirection, s.BasicStrengthVb,
                          s.GroupStrengthVcbg, s.ModFactorPsi5, s.ModFactorPsi6, s.ModFactorPsi7,
                          s.ModFactorPsi8, s.SingleAnchorAreaAvo, s.GroupAnchorAreaAv,
                          s.AppliedShearLoad, s.AppliedToGroupLoadRatio, s.EffEdgeDistanceCa1,
                          s.MinPerpEdgeDistanceCa2Min, s.MaxPerpEdgeDistanceCa2Max, 0,
                          platform::decimalKey(i));
            copy->BasicStrengthAnchorID = s.BasicStrengthAnchorID;
            copy->EdgeAnchorID = s.EdgeAnchorID;
            copy->BasicStrengthBlend = s.BasicStrengthBlend;
        });
    }
    const std::string direction = n > 0 ? std::string(single.At(1).ShearDirection) : std::string();
    carryOn([&] {
        group.Add(static_cast<std::int16_t>(n + 1), direction, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                  0, 0, platform::decimalKey(n + 1));
    });

    // The loaded strip of smallest strength; strip 1 when none carries shear.
    std::int16_t weakest = 0;
    carryOn([&] { FindSmallestValue(capacity, static_cast<std::int16_t>(n - 1), 1, 1, weakest); });
    const long governing = GoverningStripPosition(single, direction, weakest);
    if (governing > 0) {
        const auto position = static_cast<std::int16_t>(governing);
        carryOn([&] {
            CopyStripResult(position, static_cast<std::int16_t>(n + 1), position, single, group);
        });
        // The strip strengths are expressed as the total shear of the direction at which each
        // strip reaches its own; the group entry compares that strength with the total shear,
        // not with the governing strip's share, which would understate its utilisation by the
        // share's fraction of the total.
        carryOn([&] {
            const auto combination =
                withId(require(engineState().gResolvedUltimateLoads), record.ID);
            const float shear =
                axis == ShearAxis::X ? require(combination).ShearX : require(combination).ShearZ;
            clsStripResult& entry = lastEntry(group);
            if (entry.AppliedShearLoad == 0 || shear == 0)
                return;
            entry.AppliedShearLoad = shear;
            if (entry.GroupStrengthVcbg > 0)
                entry.AppliedToGroupLoadRatio =
                    toSingle(std::fabs(divide(shear, entry.GroupStrengthVcbg)));
        });
    }
    groupList(record, axis) = groupPointer;
}

void AnchorGroupShearRun::CopyStripResult(std::int16_t source, std::int16_t target,
                                          std::int16_t loadSource, const collStripResults& single,
                                          collStripResults& group) {
    clsStripResult& to = group.At(target);
    const clsStripResult& from = single.At(source);
    carryOn([&] { to.GroupStrengthVcbg = from.GroupStrengthVcbg; });
    carryOn([&] { to.AppliedShearLoad = single.At(loadSource).AppliedShearLoad; });
    carryOn([&] {
        if (to.GroupStrengthVcbg > 0)
            to.AppliedToGroupLoadRatio =
                toSingle(std::fabs(divide(to.AppliedShearLoad, to.GroupStrengthVcbg)));
    });
    to.BasicStrengthVb = from.BasicStrengthVb;
    to.BasicStrengthAnchorID = from.BasicStrengthAnchorID;
    to.EdgeAnchorID = from.EdgeAnchorID;
    to.BasicStrengthBlend = from.BasicStrengthBlend;
    to.EffEdgeDistanceCa1 = from.EffEdgeDistanceCa1;
    to.GroupAnchorAreaAv = from.GroupAnchorAreaAv;
    to.MaxPerpEdgeDistanceCa2Max = from.MaxPerpEdgeDistanceCa2Max;
    to.MinPerpEdgeDistanceCa2Min = from.MinPerpEdgeDistanceCa2Min;
    to.SingleAnchorAreaAvo = from.SingleAnchorAreaAvo;
    to.ModFactorPsi5 = from.ModFactorPsi5;
    to.ModFactorPsi6 = from.ModFactorPsi6;
    to.ModFactorPsi7 = from.ModFactorPsi7;
    to.ModFactorPsi8 = from.ModFactorPsi8;
}

long AnchorGroupShearRun::GoverningStripPosition(const collStripResults& single,
                                                 const std::string& direction, long weakest) {
    const long n = single.Count();
    // Rigidly connected anchors fail together from the back: the loaded strip farthest from the
    // loaded edge governs (D.6.2.1). Otherwise the weakest loaded strip governs.
    long governing = 0;
    auto loaded = [&](long i) { return single.At(i).AppliedShearLoad != 0; };
    if (direction == "X" || direction == "Z") {
        governing = weakest;
        if (group_.AnchorsRigidlyConnected) {
            governing = 1;
            for (long i = 1; i <= n; ++i)
                if (loaded(i)) {
                    governing = i;
                    break;
                }
        }
    } else if (direction == "-X" || direction == "-Z") {
        governing = weakest;
        if (group_.AnchorsRigidlyConnected) {
            governing = n;
            for (long i = n; i >= 1; --i)
                if (loaded(i)) {
                    governing = i;
                    break;
                }
        }
    }
    return governing;
}

const clsStripResult& AnchorGroupShearRun::ParallelBreakoutStrip(const clsShearBreakOutLoad& record,
                                                                 ShearAxis axis) {
    StepMemo::ParallelStrips* memo = nullptr;
    if (memo_ && record.ID >= 0) {
        auto& known = memo_->parallelStrips;
        const auto at = static_cast<std::size_t>(record.ID);
        if (known.size() <= at)
            known.resize(at + 1);
        if (known[at].record != &record)
            known[at] = {&record, {nullptr, nullptr}};
        memo = &known[at];
        if (const clsStripResult* chosen = memo->strip[axis == ShearAxis::X ? 0 : 1])
            return *chosen;
    }
    const clsStripResult& chosen = ChooseParallelBreakoutStrip(record, axis);
    if (memo)
        memo->strip[axis == ShearAxis::X ? 0 : 1] = &chosen;
    return chosen;
}

long AnchorGroupShearRun::ParallelStripPosition(const collStripResults& single) {
    // The same choice as the group entry's, with every strength taken with psi_ed,V = 1.0: the
    // loaded strip of smallest Vcbg / psi_ed,V, the first of equals; strip 1 when none is loaded.
    // Both sides are products of two floats, exact in a double, so the comparison is exact and
    // equal factors choose as the group entry does.
    long weakest = 0;
    const clsStripResult* w = nullptr;
    long i = 0;
    for (const auto& strip : single) {
        ++i;
        const clsStripResult& s = *strip;
        if (s.AppliedShearLoad == 0)
            continue;
        if (!w || double(s.GroupStrengthVcbg) * psi6OrOne(w->ModFactorPsi6) <
                      double(w->GroupStrengthVcbg) * psi6OrOne(s.ModFactorPsi6)) {
            weakest = i;
            w = &s;
        }
    }
    if (weakest == 0)
        weakest = 1;
    return GoverningStripPosition(single, single.At(1).ShearDirection, weakest);
}

const clsStripResult&
AnchorGroupShearRun::ChooseParallelBreakoutStrip(const clsShearBreakOutLoad& record,
                                                 ShearAxis axis) {
    const auto& groupPointer =
        axis == ShearAxis::X ? record.GroupStripXResults : record.GroupStripZResults;
    const clsStripResult& entry = lastEntry(require(groupPointer));
    const clsStripResult* chosen = &entry;
    const auto& singlePointer = axis == ShearAxis::X ? record.StripXResults : record.StripZResults;
    if (singlePointer && singlePointer->Count() > 0) {
        const collStripResults& single = *singlePointer;
        const long n = single.Count();
        const long parallel = ParallelStripPosition(single);
        // The group entry stands for the strip it was copied from: the loaded strip of smallest
        // strength, the first of equals, as BuildGroupStripResults finds it.
        auto capacityOf = [&](long i) {
            const clsStripResult& s = single.At(i);
            return s.AppliedShearLoad != 0 ? s.GroupStrengthVcbg : kNotGoverningStrength;
        };
        long perpendicularWeakest = 1;
        float smallest = capacityOf(1);
        for (long i = 2; i <= n; ++i)
            if (const float capacity = capacityOf(i); capacity < smallest) {
                smallest = capacity;
                perpendicularWeakest = i;
            }
        const long perpendicular =
            GoverningStripPosition(single, single.At(1).ShearDirection, perpendicularWeakest);
        if (parallel > 0 && parallel != perpendicular)
            chosen = &single.At(parallel);
    }
    // A shear parallel to the edges of this axis runs along both of its faces, whichever way a
    // shear along the axis itself points (D.6.2.1(c)): the other face's strips stand as well, the
    // lesser governs, the face of the shear on a tie.
    const auto& opposite =
        axis == ShearAxis::X ? record.OppositeStripXResults : record.OppositeStripZResults;
    if (opposite && opposite->Count() > 0) {
        if (const long position = ParallelStripPosition(*opposite); position > 0) {
            const clsStripResult& other = opposite->At(position);
            if (double(other.GroupStrengthVcbg) * psi6OrOne(chosen->ModFactorPsi6) <
                double(chosen->GroupStrengthVcbg) * psi6OrOne(other.ModFactorPsi6))
                chosen = &other;
        }
    }
    return *chosen;
}

void AnchorGroupShearRun::ComputeParallelShearBreakout(clsShearBreakOutLoad& record,
                                                       ShearAxis own) {
    // Shear parallel to an edge: twice the perpendicular strength of the other direction with
    // psi_ed,V = 1.0 (D.6.2.1(c)), of the strip that governs once every strip's psi_ed,V is 1.0.
    const clsStripResult& other = ParallelBreakoutStrip(record, otherAxis(own));
    const float parallel =
        toSingle(divide(2.0 * other.GroupStrengthVcbg, psi6OrOne(other.ModFactorPsi6)));
    clsStripResult& entry = lastEntry(require(groupList(record, own)));
    entry.ParallelGroupShearBreakOutCapacity = parallel;
    auto parallelRatio = [&] {
        entry.AppliedToGroupLoadRatio = toSingle(
            std::fabs(divide(entry.AppliedShearLoad, entry.ParallelGroupShearBreakOutCapacity)));
    };
    if (group_.ConsiderShearBreakOut && group_.ConsiderParallelShearBreakOut) {
        if (parallel > 0 && parallel < entry.GroupStrengthVcbg)
            parallelRatio();
    } else if (group_.ConsiderParallelShearBreakOut) {
        if (parallel > 0)
            parallelRatio();
    }
}

void AnchorGroupShearRun::FinishStripShearBreakout() {
    if constexpr (kShearDiagnosticSheets) {
        if (group_.PatternShape == cvShape::Rectangular || group_.PatternShape == cvShape::Other) {
            const auto& loads = engineState().gShearBreakOutLoads;
            DumpShearBreakoutParametersToExcel(loads, "X", "StripXResults");
            DumpShearBreakoutParametersToExcel(loads, "Z", "StripZResults");
            DumpShearBreakoutParametersToExcel(loads, "X", "GroupStripXResults");
            DumpShearBreakoutParametersToExcel(loads, "Z", "GroupStripZResults");
        }
    }
}

void AnchorGroupShearRun::FindMaxStripLoadRatio(ShearAxis axis) {
    const auto& loadsPointer = engineState().gShearBreakOutLoads;
    if (!loadsPointer || loadsPointer->Count() == 0)
        return;
    collShearBreakOutLoads& loads = *loadsPointer;
    const long n = loads.Count();
    ValueList ratio(static_cast<std::size_t>(n + 1), 0.0f);
    long lastCount = 0;
    for (const auto& record : loads) {
        carryOn([&] {
            float factor = 1;
            carryOn([&] {
                const auto combination =
                    withId(require(engineState().gResolvedUltimateLoads), record->ID);
                factor = GetSeismicFactor(require(combination));
            });
            const collStripResults& group = require(groupList(*record, axis));
            const float applied = lastEntry(group).AppliedToGroupLoadRatio;
            float value = 0;
            if (factor > 0)
                value = toSingle(applied / (kStripRatioPhi * factor));
            else if (applied != 0)
                value = kFailingRatio; // no strength left at all
            ratio.at(static_cast<std::size_t>(record->ID)) = value;
            (axis == ShearAxis::X ? record->MaxXShearRatio : record->MaxZShearRatio) = value;
            (axis == ShearAxis::X ? record->MaxShearRatioXStrip : record->MaxShearRatioZStrip) =
                static_cast<std::int16_t>(group.Count());
            lastCount = group.Count();
        });
    }
    std::int16_t best = 0;
    float largest = 0;
    carryOn(
        [&] { largest = FindMaximumValue(ratio, static_cast<std::int16_t>(n - 1), 1, 1, best); });
    const long strip = largest > 0 ? lastCount : 1;
    carryOn([&] {
        collStripResults& first = require(groupList(*loads.Item(1), axis));
        first.MaxShearLoadRatioComb = largest;
        first.CombWithMaxShearLoadRatio = best;
        first.MaxShearLoadRatioStrip = largest;
        first.StripWithMaxShearLoadRatio = static_cast<std::int16_t>(strip);
    });
}

void AnchorGroupShearRun::SetShearDirectionForCombination(collLoads& combinations) {
    const auto& loads = engineState().gShearBreakOutLoads;
    if (!loads)
        return;
    for (const auto& record : *loads)
        carryOn([&] {
            const auto combination = withId(combinations, record->ID);
            require(require(combination).GroupCapacity).UseXEccentricity =
                record->MaxXShearRatio >= record->MaxZShearRatio;
        });
}

std::string AnchorGroupShearRun::FindGoverningStrip() {
    const auto& loadsPointer = engineState().gShearBreakOutLoads;
    if (!loadsPointer || loadsPointer->Count() == 0)
        return "";
    collShearBreakOutLoads& loads = *loadsPointer;
    carryOn([&] {
        const clsShearBreakOutLoad& first = *loads.Item(1);
        auto take = [&](const collStripResults& list, const char* direction) {
            loads.ControllingShearDirection = direction;
            loads.MaxShearLoadRatio = list.MaxShearLoadRatioComb;
            loads.GoverningLoadCombination = list.CombWithMaxShearLoadRatio;
            loads.GoverningStrip = list.StripWithMaxShearLoadRatio;
        };
        const collStripResults& alongX = require(first.GroupStripXResults);
        take(alongX, "X");
        const collStripResults& alongZ = require(first.GroupStripZResults);
        if (alongZ.MaxShearLoadRatioComb > alongX.MaxShearLoadRatioComb)
            take(alongZ, "Z");
    });
    return loads.ControllingShearDirection;
}

bool AnchorGroupShearRun::ComputeStripInteractionRatios(std::int32_t id, ShearAxis own, float& load,
                                                        float& capacity, float& phi, float& ratio,
                                                        float& parallel) {
    if (group_.PatternShape != cvShape::Rectangular && group_.PatternShape != cvShape::Other)
        return false;
    std::shared_ptr<clsShearBreakOutLoad> record;
    carryOn([&] { record = withId(require(engineState().gShearBreakOutLoads), id); });
    if (!record)
        return false;
    std::shared_ptr<cAnchorCapacity> gcPointer;
    carryOn(
        [&] { gcPointer = require(engineState().gResolvedUltimateLoads).Item(id)->GroupCapacity; });
    if (!gcPointer)
        return false;
    const cAnchorCapacity& gc = *gcPointer;
    carryOn([&] {
        const clsStripResult& entry = lastEntry(require(groupList(*record, own)));
        // The breakout's own phi, whatever mode governs the combination as a whole.
        phi = gc.PhiShearBreakoutConcrete;
        capacity = toSingle(double(entry.GroupStrengthVcbg) * phi * gc.SeismicRiskFactor);
        load = entry.AppliedShearLoad;
        // Without shear of its own in this direction the strip carries only its share of the
        // stand-in for zero: a strip of no strength then does not fail.
        const cLoads& combination = *require(engineState().gResolvedUltimateLoads).Item(id);
        const float ownShear = own == ShearAxis::X ? combination.ShearX : combination.ShearZ;
        const bool standIn = ownShear == 0 && std::fabs(load) <= kNoShearStandIn;
        ratio = capacity > 0 || !standIn ? GetLoadRatio(capacity, load) : 0.0f;
    });
    carryOn([&] {
        const clsStripResult& other = ParallelBreakoutStrip(*record, otherAxis(own));
        parallel = toSingle(divide(2.0 * other.GroupStrengthVcbg * phi * gc.SeismicRiskFactor,
                                   psi6OrOne(other.ModFactorPsi6)));
    });
    // The same tests as the parallel breakout of the strips.
    if (group_.ConsiderShearBreakOut && group_.ConsiderParallelShearBreakOut) {
        if (parallel > 0 && parallel < capacity) {
            capacity = parallel;
            ratio = GetLoadRatio(parallel, load);
        }
    } else if (group_.ConsiderParallelShearBreakOut) {
        if (parallel > 0) {
            capacity = parallel;
            ratio = GetLoadRatio(parallel, load);
        }
    }
    return true;
}

} // namespace grendolt
