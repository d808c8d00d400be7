// Concrete breakout in shear strip by strip (ACI 318 D.6.2): every row of anchors across the shear
// direction is checked as its own group, with its own edge distance to the loaded edge, its own
// projected area Avc and its own share of the shear.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/run/carry_on.h"
#include "engine/run/group_geometry.h"
#include "engine/run/shear_run.h"
#include "platform/text/text.h"
#include "strips/stripinfo.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <memory>
#include <optional>
#include <set>

namespace grendolt {

namespace {

// A shear of exactly 0 is taken as this (kips), so that shares, ratios and the rescaled strength
// stay defined.
constexpr double kNoShear = 0.0001;

float shearOf(const cLoads& combination, ShearAxis axis) {
    return axis == ShearAxis::X ? combination.ShearX : combination.ShearZ;
}

// Strips of XStrips are laid along Z, those of ZStrips along X.
float coordinateAlong(const skelmar::clsMember& member, ShearAxis axis) {
    return axis == ShearAxis::X ? member.ZCoord : member.XCoord;
}

// The coordinate the members of a strip of XStrips (ZStrips) share: X (Z).
float offsetCoordinate(const skelmar::clsMember& member, ShearAxis axis) {
    return axis == ShearAxis::X ? member.XCoord : member.ZCoord;
}

float centroidCoordinate(const cAnchorLoads& record, ShearAxis axis) {
    return axis == ShearAxis::X ? record.ZCoord : record.XCoord;
}

enum class ShearFlag : signed char { NoRecord, NoShear, Shear };

// HasShear of the first anchor-load record of every anchor ID, in one pass over the records.
void fillShearFlags(std::vector<signed char>& flags) {
    flags.clear();
    const auto& records = engineState().gCentroidAnchorLoads;
    if (!records)
        return;
    for (const auto& record : *records) {
        if (record->AnchorID < 0)
            continue;
        const auto id = static_cast<std::size_t>(record->AnchorID);
        if (id >= flags.size())
            flags.resize(id + 1, static_cast<signed char>(ShearFlag::NoRecord));
        if (flags[id] == static_cast<signed char>(ShearFlag::NoRecord))
            flags[id] =
                static_cast<signed char>(record->HasShear ? ShearFlag::Shear : ShearFlag::NoShear);
    }
}

ShearFlag flagOf(const std::vector<signed char>& flags, long id) {
    if (id < 0 || id >= static_cast<long>(flags.size()))
        return ShearFlag::NoRecord;
    return static_cast<ShearFlag>(flags[static_cast<std::size_t>(id)]);
}

bool isAcrossPositive(const std::string& direction) {
    return direction == "X" || direction == "-Z";
}

// A point of the plan (x, z from the member's corner) about the centre of the member, in the
// frame of a shear direction: along the travel toward the face, counted positive that way, and
// across it. False for any other direction.
bool travelFrame(const cGeometry& geometry, float x, float z, const std::string& direction,
                 double& along, double& across) {
    const double cx = double(x) - geometry.Width() / 2.0;
    const double cz = double(z) - geometry.Length() / 2.0;
    if (direction == "X" || direction == "-X") {
        along = direction == "X" ? cx : -cx;
        across = cz;
        return true;
    }
    if (direction == "Z" || direction == "-Z") {
        along = direction == "Z" ? cz : -cz;
        across = cx;
        return true;
    }
    return false;
}

} // namespace

const std::vector<signed char>& AnchorGroupShearRun::shearFlags(std::vector<signed char>& scratch) {
    if (!memo_) {
        fillShearFlags(scratch);
        return scratch;
    }
    if (!memo_->shearFlagsKnown) {
        fillShearFlags(memo_->shearFlags);
        memo_->shearFlagsKnown = true;
    }
    return memo_->shearFlags;
}

std::vector<AnchorGroupShearRun::NearAnchor>
AnchorGroupShearRun::NearAnchorsOf(const skelmar::collStrips& strips, long position,
                                   ShearAxis axis) {
    std::vector<NearAnchor> near;
    const auto diameterOf = [&](long id) {
        float diameter = 0;
        carryOn([&] { diameter = anchorWithId(id).Diameter; });
        return double(diameter);
    };
    std::optional<double> scratch;
    std::optional<double>& largest = memo_ ? memo_->largestDiameter : scratch;
    if (!largest) {
        double most = 0;
        for (const auto& anchor : group_)
            most = std::max(most, double(anchor->Diameter));
        largest = most;
    }
    const skelmar::clsStrip& strip = strips.At(position);
    double own = 0;
    for (const auto& member : require(strip.oMembers))
        own = std::max(own, diameterOf(member->OriginalID));
    // The strips stand in ascending order of their lines: those within reach of any anchor are
    // the neighbours on either side up to the first beyond it.
    const double farthest = (own + *largest) / 2;
    const auto take = [&](const skelmar::clsStrip& other) {
        if (!(std::fabs(double(other.OffsetFromAxis) - strip.OffsetFromAxis) < farthest))
            return false;
        if (other.oMembers)
            for (const auto& member : *other.oMembers) {
                const double apart =
                    std::fabs(double(offsetCoordinate(*member, axis)) - strip.OffsetFromAxis);
                const double reach = (own + diameterOf(member->OriginalID)) / 2;
                if (apart < reach)
                    near.push_back({member, 1 - apart / reach, apart, reach});
            }
        return true;
    };
    for (long i = position - 1; i >= 1 && take(strips.At(i)); --i) {
    }
    for (long i = position + 1; i <= strips.Count() && take(strips.At(i)); ++i) {
    }
    std::stable_sort(near.begin(), near.end(), [](const NearAnchor& a, const NearAnchor& b) {
        return a.weight > b.weight ||
               (a.weight == b.weight && a.member->OriginalID < b.member->OriginalID);
    });
    return near;
}

AnchorGroupShearRun::RowGrowth
AnchorGroupShearRun::WorkOutRowGrowth(const skelmar::collStrips& strips, long position,
                                      ShearAxis axis) {
    RowGrowth growth;
    carryOn([&] { growth.near = NearAnchorsOf(strips, position, axis); });
    if (growth.near.empty())
        return growth;
    std::vector<signed char> scratch;
    const std::vector<signed char>& flags = shearFlags(scratch);
    // The row in order along the strip, ties in the order taken in (as a stable sort leaves
    // them), and its gaps between neighbours.
    struct Entry {
        float along;
        std::size_t order;
        const skelmar::clsMember* member;
        bool inShear;
        bool operator<(const Entry& other) const {
            return along < other.along || (along == other.along && order < other.order);
        }
    };
    std::set<Entry> row;
    std::multiset<float> gaps;
    const auto pair = [](const Entry& a, const Entry& b, int sign) {
        return RowGrowth::Neighbours{std::fabs(double(a.along) - b.along) / 2,
                                     int(a.inShear) + int(b.inShear), sign};
    };
    const auto gap = [](const Entry& a, const Entry& b) {
        return toSingle(std::fabs(double(a.along) - b.along));
    };
    // Takes a member in; where changes is given, the neighbours it joins and parts.
    const auto add = [&](const skelmar::clsMember& member, RowGrowth::Row* changes) {
        const auto at = row.insert({coordinateAlong(member, axis), row.size(), &member,
                                    flagOf(flags, member.OriginalID) == ShearFlag::Shear})
                            .first;
        const auto note = [&](const RowGrowth::Neighbours& n) {
            if (changes)
                changes->changes[static_cast<std::size_t>(changes->changeCount++)] = n;
            else
                growth.own.push_back(n);
        };
        const bool hasBefore = at != row.begin();
        const auto after = std::next(at);
        if (hasBefore && after != row.end()) {
            gaps.erase(gaps.find(gap(*std::prev(at), *after)));
            note(pair(*std::prev(at), *after, -1));
        }
        if (hasBefore) {
            gaps.insert(gap(*std::prev(at), *at));
            note(pair(*std::prev(at), *at, 1));
        }
        if (after != row.end()) {
            gaps.insert(gap(*at, *after));
            note(pair(*at, *after, 1));
        }
    };
    carryOn([&] {
        for (const auto& member : require(strips.At(position).oMembers))
            add(*member, nullptr);
        for (const NearAnchor& near : growth.near) {
            RowGrowth::Row taken;
            add(*near.member, &taken);
            taken.first = row.begin()->member;
            taken.last = row.rbegin()->member;
            taken.firstInShear = row.begin()->inShear;
            taken.lastInShear = row.rbegin()->inShear;
            taken.count = row.size();
            taken.largestGap = gaps.empty() ? 0.0f : *gaps.rbegin();
            growth.rows.push_back(taken);
        }
    });
    // Without the rows, none is taken in.
    if (growth.rows.size() != growth.near.size())
        growth = RowGrowth{};
    return growth;
}

const AnchorGroupShearRun::RowGrowth&
AnchorGroupShearRun::RowGrowthOf(const skelmar::collStrips& strips, long position, ShearAxis axis,
                                 RowGrowth& scratch) {
    // The same toward either face of the axis: worked out once within the step.
    if (!memo_) {
        scratch = WorkOutRowGrowth(strips, position, axis);
        return scratch;
    }
    auto entry = std::find_if(memo_->rowGrowth.begin(), memo_->rowGrowth.end(),
                              [&](const auto& e) { return e.strips == &strips; });
    if (entry == memo_->rowGrowth.end())
        entry = memo_->rowGrowth.insert(memo_->rowGrowth.end(), {&strips, {}});
    auto& growth = entry->growth;
    const auto at = static_cast<std::size_t>(position);
    if (growth.size() <= at)
        growth.resize(static_cast<std::size_t>(strips.Count()) + 1);
    if (!growth[at])
        growth[at] = WorkOutRowGrowth(strips, position, axis);
    return *growth[at];
}

AnchorGroupShearRun::StripGeometry
AnchorGroupShearRun::WorkOutStripGeometry(const skelmar::collStrips& strips, long position,
                                          const std::string& direction, ShearAxis axis,
                                          long anchorCount) {
    // Anchors stand in one row across the shear where their lines along it coincide; anchors of
    // other rows whose shafts reach across the strip's line (nearer to it than their mean
    // diameter) stand partly in it. Each such anchor is taken into the strip's geometry in
    // proportion to how nearly it stands on the line, nearest first: a value of the strip is that
    // of its own anchors, plus, for each near anchor in turn, its weight times what adding it to
    // the anchors before it changes. The geometry thus runs on, as an anchor comes onto the line,
    // from the strip's own (the front row with its share of the shear, the back row with all of
    // it, D.6.2.1) to the row of them all, with no step where a row splits in two; the rows of a
    // grid are at least a diameter apart, and take their own anchors alone.
    const skelmar::clsStrip& strip = strips.At(position);
    RowGrowth scratch;
    const RowGrowth& growth = RowGrowthOf(strips, position, axis, scratch);
    const std::vector<NearAnchor>& near = growth.near;
    const auto blended = [&](const std::vector<float>& values) {
        double value = values.front();
        for (std::size_t k = 1; k < values.size(); ++k)
            value += near[k - 1].weight * (double(values[k]) - values[k - 1]);
        return values.size() == 1 ? values.front() : toSingle(value);
    };

    // The strip's own distances, then those of each row a near anchor more.
    std::vector<float> ca1(1), ca2a(1), ca2b(1), spacing(1);
    carryOn([&] { ca1[0] = GetStripEdgeDistance(strip, direction); });
    carryOn([&] { ca2a[0] = GetStripSideDistance1(strip, direction); });
    carryOn([&] { ca2b[0] = GetStripSideDistance2(strip, direction); });
    carryOn([&] { spacing[0] = GetMaximumMemberSpacing(strip, axis); });
    if (!near.empty()) {
        carryOn([&] {
            const cGeometry& geometry = require(engineState().gGeometry);
            const bool outlined = geometry.Shape() == cvShape::Circular ||
                                  geometry.Shape() == cvShape::Octagonal;
            for (std::size_t k = 1; k <= near.size(); ++k) {
                const RowGrowth::Row& row = growth.rows[k - 1];
                // To a curved or chamfered face the row's nearest anchor's (GetStripEdgeDistance).
                const skelmar::clsMember& added = *near[k - 1].member;
                ca1.push_back(outlined ? std::min(ca1.back(), EdgeDistanceToward(added.XCoord,
                                                                                 added.ZCoord,
                                                                                 direction))
                                       : ca1.back());
                ca2a.push_back(StripSideDistance(*row.first, *row.last, direction, true));
                ca2b.push_back(StripSideDistance(*row.first, *row.last, direction, false));
                spacing.push_back(row.largestGap);
            }
        });
    }

    StripGeometry g;
    g.known = true;
    g.nearAnchors = ca1.size() > 1;
    g.ca1 = blended(ca1);
    g.ca2a = blended(ca2a);
    g.ca2b = blended(ca2b);
    g.ca2max = LargerOf(g.ca2a, g.ca2b);
    carryOn([&] {
        g.ca1e = GetEffectiveStripEdgeDistance(g.ca1, g.ca2a, g.ca2b, g.ca2max, blended(spacing));
    });
    const float ca1Area = AreaEdgeDistance(g.ca1, g.ca1e);
    g.avco = ComputeSingleAnchorShearArea(g.ca1e);
    carryOn([&] {
        // Avc and the breakout the outline holds, of the strip's own anchors and of each row.
        std::vector<float> avc(1), held(1);
        avc[0] = ComputeStripShearArea(strip, direction, axis, ca1Area, ca2a[0], ca2b[0]);
        // The strip's own anchors, each near anchor added as its row is taken.
        std::vector<const skelmar::clsMember*> members;
        for (const auto& member : require(strip.oMembers))
            members.push_back(member.get());
        const std::optional<float> ownHeld = OutlineHeldShearArea(members, direction);
        held[0] = ownHeld.value_or(0.0f);
        if (!near.empty()) {
            // The width of each row as ComputeStripShearArea takes it: a lone anchor's sides,
            // else each anchor in shear with half the gap to each neighbour, the first and the
            // last with their side beyond.
            const auto reach = [&](double x) {
                return double(CapAtOneAndHalf(ca1Area, static_cast<float>(x)));
            };
            const auto halves = [&](const RowGrowth::Neighbours& n) {
                return n.sign * n.inShear * reach(n.halfGap);
            };
            double between = 0;
            for (const RowGrowth::Neighbours& n : growth.own)
                between += halves(n);
            const bool acrossPositive = isAcrossPositive(direction);
            for (std::size_t k = 1; k <= near.size(); ++k) {
                const RowGrowth::Row& row = growth.rows[k - 1];
                for (int i = 0; i < row.changeCount; ++i)
                    between += halves(row.changes[static_cast<std::size_t>(i)]);
                const float firstSide = acrossPositive ? ca2b[k] : ca2a[k];
                const float lastSide = acrossPositive ? ca2a[k] : ca2b[k];
                const double width =
                    row.count == 1 ? reach(ca2a[k]) + reach(ca2b[k])
                                   : between + (row.firstInShear ? reach(firstSide) : 0) +
                                         (row.lastInShear ? reach(lastSide) : 0);
                avc.push_back(GetThicknessLimitedWidth(ca1Area, toSingle(width)));
                // Avc within the outline takes the anchors in any order.
                if (ownHeld) {
                    members.push_back(near[k - 1].member.get());
                    held.push_back(OutlineHeldShearArea(members, direction).value_or(0.0f));
                }
            }
        }
        g.avc = blended(avc);
        // A curved or chamfered face falls back beside the anchors: Avc is never more than the
        // breakout the member's outline holds.
        if (ownHeld) {
            if (const float limit = blended(held); limit < g.avc)
                g.avc = limit;
        }
        // Avc never exceeds n Avco (D.6.2.1), n the anchors of the whole group.
        const float limit = toSingle(double(anchorCount) * g.avco);
        if (limit < g.avc)
            g.avc = limit;
    });
    g.ca2min = SmallerOf(g.ca2a, g.ca2b);
    g.factors = WorkOutStripFactors(g.ca1e, g.ca2min, g.avc, g.avco);
    carryOn([&] {
        float least = 0;
        for (const auto& member : require(strip.oMembers)) {
            const float own = EdgeDistanceToward(member->XCoord, member->ZCoord, direction);
            if (g.edgeAnchor == 0 || own < least) {
                least = own;
                g.edgeAnchor = member->OriginalID;
            }
        }
    });
    if (g.nearAnchors) {
        // Vb of the least of the strip's own anchors, each near anchor taken in as above; the
        // anchor named is the strip's own.
        carryOn([&] {
            std::vector<float> basic(1);
            basic[0] = StripMembersBasicShearStrength(strip, g.ca1e, g.basicAnchor);
            auto blend = std::make_shared<StripBasicBlend>();
            blend->own = basic[0];
            for (const NearAnchor& n : near) {
                const float own = MemberBasicShearStrength(n.member->OriginalID, g.ca1e);
                basic.push_back(std::min(basic.back(), own));
                blend->near.push_back({n.member->OriginalID, toSingle(n.apart), toSingle(n.reach),
                                       toSingle(n.weight), own, basic.back()});
            }
            g.basic = blended(basic);
            g.basicKnown = true;
            g.basicBlend = std::move(blend);
        });
    }
    return g;
}

std::vector<AnchorGroupShearRun::StripGeometry>*
AnchorGroupShearRun::KeptStripGeometry(const skelmar::collStrips& strips,
                                       const std::string& direction) {
    // The geometry of a strip depends on the strip and the direction alone: within the shear
    // step it is worked out once and kept.
    if (!memo_)
        return nullptr;
    for (auto& entry : memo_->stripGeometry)
        if (entry.strips == &strips && entry.direction == direction)
            return &entry.geometry;
    memo_->stripGeometry.push_back({&strips, direction, {}});
    return &memo_->stripGeometry.back().geometry;
}

AnchorGroupShearRun::StripGeometry&
AnchorGroupShearRun::StripGeometryAt(const skelmar::collStrips& strips, std::size_t index,
                                     const std::string& direction, ShearAxis axis,
                                     std::vector<StripGeometry>* kept, StripGeometry& scratch) {
    if (kept && index < kept->size() && (*kept)[index].known)
        return (*kept)[index];
    scratch = WorkOutStripGeometry(strips, static_cast<long>(index), direction, axis,
                                   group_.Count());
    if (!kept)
        return scratch;
    if (kept->size() <= index)
        kept->resize(index + 1);
    (*kept)[index] = scratch;
    return (*kept)[index];
}

float AnchorGroupShearRun::StripBasicStrength(const skelmar::clsStrip& strip,
                                              StripGeometry& geometry, bool keep,
                                              AnchorValues& basics, std::int16_t& basicAnchor) {
    float basic = 0;
    basicAnchor = 0;
    // Worked out with the geometry where anchors near the strip's line take part in it.
    if ((keep || geometry.nearAnchors) && geometry.basicKnown) {
        basicAnchor = geometry.basicAnchor;
        return geometry.basic;
    }
    if (keep) {
        carryOn([&] {
            basic = StripMembersBasicShearStrength(strip, geometry.ca1e, basicAnchor);
            geometry.basicKnown = true;
            geometry.basic = basic;
            geometry.basicAnchor = basicAnchor;
        });
        return basic;
    }
    carryOn([&] {
        ComputeStripBasicShearStrength(geometry.ca1e, basics);
        basic = StripBasicShearStrength(strip, basics, basicAnchor);
    });
    return basic;
}

void AnchorGroupShearRun::AddStripResult(cLoads& combination, const skelmar::clsStrip& strip,
                                         const std::string& direction, const StripResultValues& v,
                                         collStripResults& results) {
    carryOn([&] {
        const cAnchorCapacity& gc = require(combination.GroupCapacity);
        const auto added = results.Add(strip.ID, direction, v.basic, v.strength, gc.Psi5, v.psi6,
                                       gc.Psi7, v.psi8, v.geometry.avco, v.geometry.avc, v.share,
                                       v.ratio, v.geometry.ca1e, v.geometry.ca2min,
                                       v.geometry.ca2max, 0, platform::decimalKey(strip.ID));
        added->BasicStrengthAnchorID = v.basicAnchor;
        added->EdgeAnchorID = v.geometry.edgeAnchor;
        added->BasicStrengthBlend = v.geometry.basicBlend;
    });
}

void AnchorGroupShearRun::ComputeStripShearBreakout(cLoads& combination, ShearAxis axis,
                                                    const skelmar::collStrips& strips,
                                                    collStripResults& results,
                                                    const std::string& toward) {
    const std::string direction = toward.empty() ? GetShearDirection(combination, axis) : toward;
    std::vector<float> shares;
    carryOn([&] { ComputeStripShareOfShear(combination, axis, strips, shares, direction); });
    double shear = shearOf(combination, axis);
    if (shear == 0)
        shear = kNoShear;
    float psi6 = 0;
    float psi8 = 0;
    // Work arrays of the strips, each filled whole before it is read.
    AnchorValues basics;
    AnchorValues breakouts;
    std::vector<StripGeometry>* kept = KeptStripGeometry(strips, direction);
    // Each strip's psi_ec,V goes to the combination's own capacity as the strip is worked out;
    // the resolved combination, which no strip reads, takes the last once they are done.
    cAnchorCapacity* const gcOfCombination = combination.GroupCapacity.get();
    long position = 0;
    for (const auto& strip : strips) {
        ++position;
        StripGeometry scratch;
        StripGeometry& geometry = StripGeometryAt(strips, static_cast<std::size_t>(position),
                                                  direction, axis, kept, scratch);
        if (gcOfCombination)
            SetShearEccentricityFactor(*gcOfCombination, axis, geometry.ca1e);
        StripResultValues v{geometry};
        v.basic = StripBasicStrength(*strip, geometry, kept != nullptr, basics, v.basicAnchor);
        carryOn([&] {
            v.strength = ComputeStripGroupShearStrength(combination, geometry.ca1e, geometry.ca2min,
                                                        psi6, psi8, geometry.avc, geometry.avco,
                                                        v.basic, breakouts, &geometry.factors);
        });
        carryOn([&] { v.share = shares.at(static_cast<std::size_t>(strip->ID)); });
        carryOn(
            [&] { v.ratio = GetStripLoadRatio(v.strength, v.share, static_cast<float>(shear)); });
        v.psi6 = psi6;
        v.psi8 = psi8;
        AddStripResult(combination, *strip, direction, v, results);
    }
    if (position > 0 && gcOfCombination)
        CopyShearEccentricityFactor(combination);
    if (everyAnchorPsi6_) {
        for (const auto& anchor : group_)
            anchor->Psi6 = *everyAnchorPsi6_;
        everyAnchorPsi6_.reset();
    }
}

std::string AnchorGroupShearRun::GetShearDirection(const cLoads& combination, ShearAxis axis) {
    const float shear = shearOf(combination, axis);
    const std::string letter = axis == ShearAxis::X ? "X" : "Z";
    if (shear > 0)
        return letter;
    if (shear < 0)
        return "-" + letter;
    // No shear: toward the nearer face, the positive one when both are as near.
    if (axis == ShearAxis::X)
        return group_.TensileC1() >= group_.TensileC3() ? "X" : "-X";
    return group_.TensileC2() >= group_.TensileC4() ? "Z" : "-Z";
}

float AnchorGroupShearRun::EdgeDistanceToward(float x, float z, const std::string& direction) {
    const cGeometry& geometry = require(engineState().gGeometry);
    const auto outline = roundOutline(geometry.Shape(), geometry.Radius(), geometry.Width());
    if (outline) {
        double along = 0, across = 0;
        if (!travelFrame(geometry, x, z, direction, along, across))
            return 0;
        return toSingle(outline->distanceAlong(along, across));
    }
    if (direction == "X")
        return toSingle(double(geometry.Width()) - x);
    if (direction == "-X")
        return x;
    if (direction == "Z")
        return toSingle(double(geometry.Length()) - z);
    if (direction == "-Z")
        return z;
    return 0;
}

std::string AnchorGroupShearRun::NearerFace(float x, float z, ShearAxis axis,
                                            const std::string& otherwise) {
    const std::string positive = axis == ShearAxis::X ? "X" : "Z";
    const std::string negative = "-" + positive;
    const float toPositive = EdgeDistanceToward(x, z, positive);
    const float toNegative = EdgeDistanceToward(x, z, negative);
    if (toPositive < toNegative)
        return positive;
    if (toNegative < toPositive)
        return negative;
    return otherwise;
}

float AnchorGroupShearRun::GetStripEdgeDistance(const skelmar::clsStrip& strip,
                                                const std::string& direction) {
    const cGeometry& geometry = require(engineState().gGeometry);
    if (geometry.Shape() == cvShape::Circular || geometry.Shape() == cvShape::Octagonal) {
        // The strip's anchors stand at different distances from a curved or chamfered edge:
        // the strip takes the nearest (D.6.2.1).
        float least = 0;
        bool first = true;
        for (const auto& member : require(strip.oMembers)) {
            const float own = EdgeDistanceToward(member->XCoord, member->ZCoord, direction);
            if (first || own < least)
                least = own;
            first = false;
        }
        return least;
    }
    if (direction == "X")
        return toSingle(double(geometry.Width()) - strip.OffsetFromAxis);
    if (direction == "Z")
        return toSingle(double(geometry.Length()) - strip.OffsetFromAxis);
    if (direction == "-X" || direction == "-Z")
        return strip.OffsetFromAxis;
    return 0;
}

float AnchorGroupShearRun::GetStripSideDistance1(const skelmar::clsStrip& strip,
                                                 const std::string& direction) {
    if (group_.considerUserShearEdgeDistances_)
        return run().ShearEdgeDistX1;
    const skelmar::collMembers& members = require(strip.oMembers);
    return StripSideDistance(*members.Item(1), *members.Item(members.Count()), direction, true);
}

float AnchorGroupShearRun::GetStripSideDistance2(const skelmar::clsStrip& strip,
                                                 const std::string& direction) {
    if (group_.considerUserShearEdgeDistances_)
        return run().ShearEdgeDistX2;
    const skelmar::collMembers& members = require(strip.oMembers);
    return StripSideDistance(*members.Item(1), *members.Item(members.Count()), direction, false);
}

float AnchorGroupShearRun::StripSideDistance(const skelmar::clsMember& first,
                                             const skelmar::clsMember& last,
                                             const std::string& direction, bool side1) {
    if (group_.considerUserShearEdgeDistances_)
        return side1 ? run().ShearEdgeDistX1 : run().ShearEdgeDistX2;
    const auto toward = [&](const skelmar::clsMember& member, const char* face) {
        return EdgeDistanceToward(member.XCoord, member.ZCoord, face);
    };
    // Side 1 is on the left of the shear, facing the loaded face, from the strip's member on
    // that side (members in ascending order); side 2 on the right.
    if (direction == "X")
        return side1 ? toward(last, "Z") : toward(first, "-Z");
    if (direction == "-X")
        return side1 ? toward(first, "-Z") : toward(last, "Z");
    if (direction == "Z")
        return side1 ? toward(first, "-X") : toward(last, "X");
    if (direction == "-Z")
        return side1 ? toward(last, "X") : toward(first, "-X");
    return 0;
}

float AnchorGroupShearRun::LargerOf(float a, float b) {
    return b > a ? b : a;
}

float AnchorGroupShearRun::SmallerOf(float a, float b) {
    return b < a ? b : a;
}

float AnchorGroupShearRun::GetMaximumMemberSpacing(const skelmar::clsStrip& strip, ShearAxis axis) {
    const skelmar::collMembers& members = require(strip.oMembers);
    const long k = members.Count();
    if (k <= 1)
        return 0;
    float largest = 0;
    for (long i = 1; i < k; ++i) {
        const float gap = toSingle(std::fabs(double(coordinateAlong(*members.Item(i), axis)) -
                                             coordinateAlong(*members.Item(i + 1), axis)));
        if (i == 1 || gap > largest)
            largest = gap;
    }
    return largest;
}

float AnchorGroupShearRun::GetEffectiveStripEdgeDistance(float ca1, float ca2a, float ca2b,
                                                         float ca2max, float s) {
    // An edge distance the user gives is used as given.
    if (group_.considerUserShearEdgeDistances_)
        return run().ShearEdgeDistMinX;
    const float reach = toSingle(1.5 * ca1);
    bool thin = true; // a thickness that cannot be read counts as thin
    float ha = 0;
    carryOn([&] {
        ha = require(engineState().gGeometry).Height;
        thin = ha < reach;
    });
    if (!(ca2a < reach && ca2b < reach && thin))
        return ca1;
    // Narrow, thin member (D.6.2.4): ca1 is limited to the largest of ca2,max / 1.5, ha / 1.5
    // and, from the 2005 edition on, s / 3.
    const std::string& code = require(engineState().gConcrete).AnchorDesignCode;
    float limited = ca1;
    if (code == kAci318Edition2002) {
        limited = toSingle(ha / 1.5);
    } else if (code == kAci318Edition2005 || code == kAci318Edition2008) {
        limited = toSingle(ca2max / 1.5);
        const float byThickness = toSingle(ha / 1.5);
        if (byThickness > limited)
            limited = byThickness;
        const float bySpacing = toSingle(s / 3.0);
        if (bySpacing > limited)
            limited = bySpacing;
    }
    // The limit only ever lowers ca1: a wide spacing must not move the edge away.
    return limited < ca1 ? limited : ca1;
}

float AnchorGroupShearRun::ComputeStripShearArea(const skelmar::clsStrip& strip,
                                                 const std::string& direction, ShearAxis axis,
                                                 float ca1, float ca2a, float ca2b) {
    const skelmar::collMembers& members = require(strip.oMembers);
    const long k = members.Count();
    if (k == 0)
        return 0;
    auto reach = [&](double x) { return double(CapAtOneAndHalf(ca1, static_cast<float>(x))); };
    double width = 0;
    if (k == 1) {
        width = reach(ca2a) + reach(ca2b);
    } else {
        std::vector<signed char> scratch;
        const std::vector<signed char>& flags = shearFlags(scratch);
        auto gap = [&](long i, long j) {
            return std::fabs(double(coordinateAlong(*members.Item(i), axis)) -
                             coordinateAlong(*members.Item(j), axis));
        };
        // The side beyond the first and the last member of the strip.
        const float firstSide = isAcrossPositive(direction) ? ca2b : ca2a;
        const float lastSide = isAcrossPositive(direction) ? ca2a : ca2b;
        for (long i = 1; i <= k; ++i) {
            if (flagOf(flags, members.Item(i)->OriginalID) != ShearFlag::Shear)
                continue; // adds no width, but still bounds its neighbours' halves
            if (i == 1)
                width += reach(firstSide) + reach(gap(1, 2) / 2);
            else if (i == k)
                width += reach(lastSide) + reach(gap(k - 1, k) / 2);
            else
                width += reach(gap(i - 1, i) / 2) + reach(gap(i, i + 1) / 2);
        }
    }
    return GetThicknessLimitedWidth(ca1, toSingle(width));
}

std::optional<RoundOutline> AnchorGroupShearRun::ShearBreakoutOutline() {
    // The person's edge distances stand for the member's.
    if (group_.considerUserShearEdgeDistances_)
        return std::nullopt;
    const cGeometry& geometry = require(engineState().gGeometry);
    return roundOutline(geometry.Shape(), geometry.Radius(), geometry.Width());
}

std::optional<float>
AnchorGroupShearRun::OutlineHeldShearArea(const std::vector<const skelmar::clsMember*>& row,
                                          const std::string& direction) {
    const auto outline = ShearBreakoutOutline();
    if (!outline)
        return std::nullopt;
    const cGeometry& geometry = require(engineState().gGeometry);
    std::vector<signed char> scratch;
    const std::vector<signed char>& flags = shearFlags(scratch);
    // The anchors whose breakout the strip's Avc spans, as ComputeStripShearArea takes them: a
    // lone anchor, else those that take shear. A strip's anchors share their place along the
    // shear; were they not, the one nearest the face would stand for all.
    std::vector<double> across;
    double nearest = 0;
    for (const skelmar::clsMember* each : row) {
        const skelmar::clsMember& member = *each;
        if (row.size() > 1 && flagOf(flags, member.OriginalID) != ShearFlag::Shear)
            continue;
        double along = 0, offset = 0;
        if (!travelFrame(geometry, member.XCoord, member.ZCoord, direction, along, offset))
            return std::nullopt;
        nearest = across.empty() ? along : std::max(nearest, along);
        across.push_back(offset);
    }
    return toSingle(outline->heldShearArea(nearest, across, geometry.Height));
}

float AnchorGroupShearRun::AreaEdgeDistance(float ca1, float ca1e) {
    // The 2002 edition builds Avc with the edge distance itself, later editions with the
    // limited one (D.6.2.4). Without an edition to read there is none.
    float edgeDistance = 0;
    carryOn([&] {
        const std::string& code = require(engineState().gConcrete).AnchorDesignCode;
        edgeDistance = code == kAci318Edition2002 ? ca1 : ca1e;
    });
    return edgeDistance;
}

float AnchorGroupShearRun::CapAtOneAndHalf(float x, float limit) {
    const float reach = toSingle(1.5 * x);
    return reach < limit ? reach : limit;
}

float AnchorGroupShearRun::GetThicknessLimitedWidth(float ca1, float width) {
    const float ha = require(engineState().gGeometry).Height;
    return toSingle(double(CapAtOneAndHalf(ca1, ha)) * width);
}

float AnchorGroupShearRun::ComputeSingleAnchorShearArea(float ca1) {
    // Avco = 4.5 ca1^2 (D.6.2.1)
    return toSingle(4.5 * ca1 * ca1);
}

namespace {

// Vb = k (le / da)^0.2 sqrt(da) lambda sqrt(f'c) ca1^1.5 (D.6.2.2), in kips; k = 8 for rigidly
// connected cast-in anchors, else 7; le at most 8 da.
double basicShearStrength(const cAnchor& anchor, bool rigid, double ca1) {
    const cConcrete& concrete = require(engineState().gConcrete);
    double le = anchor.EmbedmentDepth;
    if (toSingle(8.0 * anchor.Diameter) < anchor.EmbedmentDepth)
        le = 8.0 * anchor.Diameter;
    const bool castIn = anchor.AnchorType == cvAnchorType::HeadedBolt ||
                        anchor.AnchorType == cvAnchorType::HeadedStud ||
                        anchor.AnchorType == cvAnchorType::HookedBolt;
    const double k = rigid && castIn ? 8.0 : 7.0;
    return k * power(divide(le, anchor.Diameter), 0.2) * squareRoot(anchor.Diameter) *
           concrete.LightWeightConcreteModFactor() * squareRoot(concrete.CompressiveStrength) *
           power(ca1, 1.5) / 1000.0;
}

} // namespace

float AnchorGroupShearRun::ComputeStripBasicShearStrength(float ca1, AnchorValues& basic) {
    if (memo_)
        for (const auto& [edgeDistance, values] : memo_->basicByEdgeDistance)
            if (std::bit_cast<std::uint32_t>(edgeDistance) == std::bit_cast<std::uint32_t>(ca1)) {
                basic.assign(values.begin(), values.end());
                return basic.at(1);
            }
    basic.assign(static_cast<std::size_t>(group_.Count() + 1), 0.0f);
    for (const auto& anchor : group_)
        carryOn([&] {
            basic.at(static_cast<std::size_t>(anchor->ID)) =
                toSingle(basicShearStrength(*anchor, group_.AnchorsRigidlyConnected, ca1));
        });
    if (memo_)
        memo_->basicByEdgeDistance.emplace_back(ca1, basic);
    return basic.at(1);
}

float AnchorGroupShearRun::AnchorBasicShearStrength(const cAnchor& anchor, float x, float z,
                                                    const std::string& direction,
                                                    OwnShearEdge& edge) {
    edge = OwnShearEdge{};
    edge.Direction = direction;
    const bool alongX = direction == "X" || direction == "-X";
    edge.Ca1 = EdgeDistanceToward(x, z, direction);
    // The side distances square to the shear, toward the - face and the + face.
    float side1 = EdgeDistanceToward(x, z, alongX ? "-Z" : "-X");
    float side2 = EdgeDistanceToward(x, z, alongX ? "Z" : "X");
    if (group_.considerUserShearEdgeDistances_) {
        // The person's edge distances stand for every anchor, as for every strip.
        side1 = run().ShearEdgeDistX1;
        side2 = run().ShearEdgeDistX2;
        edge.Ca1 = run().ShearEdgeDistMinX;
    }
    edge.Ca2Max = LargerOf(side1, side2);
    edge.Ca2Min = SmallerOf(side1, side2);
    // One anchor has no spacing for the limit to take.
    edge.Ca1Used = GetEffectiveStripEdgeDistance(edge.Ca1, side1, side2, edge.Ca2Max, 0);
    return toSingle(basicShearStrength(anchor, group_.AnchorsRigidlyConnected, edge.Ca1Used));
}

float AnchorGroupShearRun::StripBasicShearStrength(const skelmar::clsStrip& strip,
                                                   const AnchorValues& basic,
                                                   std::int16_t& anchorId) {
    float least = 0;
    anchorId = 0;
    for (const auto& member : require(strip.oMembers)) {
        const auto id = static_cast<std::size_t>(member->OriginalID);
        if (member->OriginalID < 1 || id >= basic.size())
            continue;
        if (anchorId == 0 || basic[id] < least) {
            least = basic[id];
            anchorId = member->OriginalID;
        }
    }
    if (anchorId == 0 && basic.size() > 1) { // no member known: anchor 1's, as ever
        anchorId = 1;
        least = basic[1];
    }
    return least;
}

float AnchorGroupShearRun::StripMembersBasicShearStrength(const skelmar::clsStrip& strip, float ca1,
                                                          std::int16_t& anchorId) const {
    const long n = group_.Count();
    if (n < 1)
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "grendolt");
    const auto basicOf = [&](long id) { return MemberBasicShearStrength(id, ca1); };
    float least = 0;
    anchorId = 0;
    for (const auto& member : require(strip.oMembers)) {
        if (member->OriginalID < 1 || member->OriginalID > n)
            continue;
        const float value = basicOf(member->OriginalID);
        if (anchorId == 0 || value < least) {
            least = value;
            anchorId = member->OriginalID;
        }
    }
    if (anchorId == 0) { // no member known: anchor 1's, as ever
        anchorId = 1;
        least = basicOf(1);
    }
    return least;
}

float AnchorGroupShearRun::MemberBasicShearStrength(long id, float ca1) const {
    // An anchor whose Vb cannot be worked out counts 0, as in the table of every anchor's.
    float value = 0;
    carryOn([&] {
        value = toSingle(basicShearStrength(anchorWithId(id), group_.AnchorsRigidlyConnected, ca1));
    });
    return value;
}

AnchorGroupShearRun::StripFactors AnchorGroupShearRun::WorkOutStripFactors(float ca1, float ca2,
                                                                           float avc, float avco) {
    StripFactors f;
    if (computesPsi8())
        f.psi8 = ComputeShearThicknessFactor(ca1);
    const float area = considersUserGroupArea() ? group_.UserShearGroupArea : avc;
    // psi_ed,V (D.6.2.6) depends on ca1 and ca2 alone: the same for every anchor of the strip.
    if (computesPsi6())
        carryOn([&] {
            if (toSingle(1.5 * ca1) > ca2)
                carryOn([&] { f.edgeFactor = toSingle(0.7 + 0.3 * divide(ca2, 1.5 * ca1)); });
            f.edgeFactorKnown = true;
        });
    carryOn([&] {
        f.areaRatio = divide(area, avco);
        f.areaRatioKnown = true;
    });
    return f;
}

float AnchorGroupShearRun::ComputeStripGroupShearStrength(cLoads& combination, float ca1, float ca2,
                                                          float& psi6, float& psi8, float avc,
                                                          float avco, float basic,
                                                          AnchorValues& breakout,
                                                          const StripFactors* known) {
    // Only anchor 1's strength is ever written: a table already of the group's size keeps 0
    // everywhere else.
    const auto size = static_cast<std::size_t>(group_.Count() + 1);
    if (breakout.size() != size)
        breakout.assign(size, 0.0f);
    else if (size > 1)
        breakout[1] = 0;
    cAnchorCapacity& gc = require(combination.GroupCapacity);
    const float psi7 = gc.Psi7;
    const float psi5 = gc.Psi5;
    const StripFactors f = known ? *known : WorkOutStripFactors(ca1, ca2, avc, avco);
    psi8 = computesPsi8() ? f.psi8 : gc.Psi8;
    group_.ThicknessModificationFactor = psi8;
    gc.Psi8 = group_.ThicknessModificationFactor;
    const bool computed = computesPsi6();
    const float edgeFactor = f.edgeFactor;
    const double areaRatio = f.areaRatio;
    const double sharedFactors = areaRatio * psi5 * edgeFactor * psi7 * psi8;
    // The strip's psi_ed,V goes to every anchor (once the direction's strips are done); the one
    // handed back is that of the last anchor.
    if (computed)
        everyAnchorPsi6_ = edgeFactor;
    const cAnchor* last = group_.Count() > 0 ? &group_.At(group_.Count()) : nullptr;
    // Vcbg = Avc / Avco psi_ec,V psi_ed,V psi_c,V psi_h,V Vb (D.6.2.1), the factors taken in this
    // order; with one psi_ed,V for the strip, all but Vb are the same for every anchor. Avco = 0
    // gives no strength. Only the strength of anchor 1 is handed back; the others' would be
    // thrown away.
    if (f.areaRatioKnown)
        carryOn([&] {
            const cAnchor& first = anchorWithId(1);
            const double factors =
                computed ? sharedFactors : areaRatio * psi5 * first.Psi6 * psi7 * psi8;
            breakout.at(1) = toSingle(factors * basic);
        });
    if (last) {
        if (!computed)
            psi6 = last->Psi6;
        else if (f.edgeFactorKnown)
            psi6 = edgeFactor;
    }
    return breakout.at(1);
}

void AnchorGroupShearRun::ComputeStripShearLoads(cLoads& combination, ShearAxis axis,
                                                 const skelmar::collStrips& strips,
                                                 std::vector<float>& loads) {
    double shear = shearOf(combination, axis);
    const bool noShear = shear == 0;
    if (noShear)
        shear = kNoShear;
    // The members that take shear, per strip and in all: the same for every combination of the
    // step, so counted once while the step keeps them.
    StepMemo::ShearMembersOfStrips counted;
    const StepMemo::ShearMembersOfStrips* members = nullptr;
    if (memo_)
        for (const auto& entry : memo_->shearMembers)
            if (entry.strips == &strips &&
                static_cast<long>(entry.perStrip.size()) == strips.Count())
                members = &entry;
    if (!members) {
        std::vector<signed char> scratch;
        const std::vector<signed char>& flags = shearFlags(scratch);
        counted.strips = &strips;
        for (const auto& strip : strips) {
            long count = 0;
            // A member without a readable record is taken to carry shear.
            for (const auto& member : require(strip->oMembers))
                if (flagOf(flags, member->OriginalID) != ShearFlag::NoShear)
                    ++count;
            counted.perStrip.push_back(count);
            counted.total += count;
        }
        if (memo_) {
            memo_->shearMembers.push_back(std::move(counted));
            members = &memo_->shearMembers.back();
        } else {
            members = &counted;
        }
    }
    const long k = members->total;
    loads.assign(static_cast<std::size_t>(strips.Count() + 1), 0.0f);
    if (k == 0)
        return;

    // The shear is shared equally by the anchors that take it.
    const double v = shear / double(k);
    std::size_t position = 0;
    for (const auto& strip : strips) {
        double sum = 0;
        for (long i = members->perStrip[position]; i > 0; --i)
            sum += v;
        ++position;
        carryOn([&] { loads.at(static_cast<std::size_t>(strip->ID)) = toSingle(sum); });
    }

    // Eccentricity of the shear: its resultant against the centroid of the shear anchors.
    double e = 0;
    carryOn([&] {
        double sumC = 0, sumV = 0, sumVC = 0;
        for (const auto& record : require(engineState().gCentroidAnchorLoads)) {
            if (!record->HasShear)
                continue;
            const double c = centroidCoordinate(*record, axis);
            sumC += c;
            sumV += v;
            sumVC += v * c;
        }
        if (sumV == 0 || noShear)
            e = 0;
        else
            e = std::fabs(sumC / double(k) - sumVC / sumV);
    });
    cAnchorCapacity& gc = require(combination.GroupCapacity);
    const float eccentricity = toSingle(e);
    (axis == ShearAxis::X ? gc.ShearEccentricityX : gc.ShearEccentricityZ) = eccentricity;
    carryOn([&] {
        const auto& resolved = engineState().gResolvedUltimateLoads;
        if (resolved && resolved->Count() > 0) {
            cAnchorCapacity& target = require(resolved->At(combination.ID).GroupCapacity);
            (axis == ShearAxis::X ? target.ShearEccentricityX : target.ShearEccentricityZ) =
                eccentricity;
        }
    });
}

void AnchorGroupShearRun::ComputeStripShareOfShear(cLoads& combination, ShearAxis axis,
                                                   const skelmar::collStrips& strips,
                                                   std::vector<float>& shares,
                                                   const std::string& toward) {
    const std::string direction = toward.empty() ? GetShearDirection(combination, axis) : toward;
    const long count = strips.Count();
    shares.assign(static_cast<std::size_t>(count + 1), 0.0f);
    std::vector<float> loads;
    carryOn([&] {
        const bool alongX = direction == "X" || direction == "-X";
        const bool alongZ = direction == "Z" || direction == "-Z";
        if (alongX)
            ComputeStripShearLoads(combination, axis, require(run().XStrips), loads);
        else if (alongZ)
            ComputeStripShearLoads(combination, axis, require(run().ZStrips), loads);
    });
    if (count == 0)
        return;
    // The running sum starts at the strip nearest the loaded edge: a strip carries its own shear
    // and that of every loaded strip between it and the edge.
    const bool positive = direction == "X" || direction == "Z";
    const bool negative = direction == "-X" || direction == "-Z";
    if (!positive && !negative)
        return;
    double sum = 0;
    for (long step = 0; step < count; ++step) {
        const long i = positive ? count - step : step + 1;
        carryOn([&] {
            const float load = loads.at(static_cast<std::size_t>(i));
            if (step == 0) {
                sum = load;
                shares.at(static_cast<std::size_t>(i)) = load;
            } else if (load != 0) {
                sum += load;
                shares.at(static_cast<std::size_t>(i)) = toSingle(sum);
            }
        });
    }
}

float AnchorGroupShearRun::GetStripLoadRatio(float& strength, float share, float shear) {
    if (strength == 0)
        return 0;
    const float ratio = toSingle(std::fabs(divide(share, strength)));
    // The strip's strength expressed as the total shear at which the strip reaches it.
    if (share != 0)
        strength = toSingle(divide(strength, divide(share, shear)));
    return ratio;
}

} // namespace grendolt
