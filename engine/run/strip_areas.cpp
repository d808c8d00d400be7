#include "engine/run/strip_areas.h"

#include "engine/model/arithmetic.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>
#include <vector>

namespace grendolt {

namespace {

constexpr double kConeReach = 1.5;

float coordinate(const skelmar::clsMember& member, StripAxis axis) {
    return axis == StripAxis::X ? member.XCoord : member.ZCoord;
}

float& extent(skelmar::clsMember& member, StripAxis axis) {
    return axis == StripAxis::X ? member.XLengthArea : member.ZLengthArea;
}

// The area of the member within [0, x] x [0, z], negative when x and z lie on opposite sides of
// the centre. Every member shape is symmetric about both axes through its centre, so this one
// quadrant's primitive gives the area of any box by inclusion and exclusion.
double memberQuadrantArea(const cGeometry& member, double x, double z) {
    const double sign = (x < 0) != (z < 0) ? -1.0 : 1.0;
    x = std::fabs(x);
    z = std::fabs(z);
    switch (member.Shape()) {
    case cvShape::Rectangular:
        return sign * std::min(x, member.Width() / 2.0) * std::min(z, member.Length() / 2.0);
    case cvShape::Circular: {
        const double r = member.Radius();
        if (!(r > 0))
            return 0;
        x = std::min(x, r);
        z = std::min(z, r);
        // The box's top edge z meets the circle at u0; beyond it the arc bounds the area.
        const double u0 = std::sqrt(std::max(0.0, r * r - z * z));
        auto underArc = [r](double u) {
            return 0.5 * (u * std::sqrt(std::max(0.0, r * r - u * u)) + r * r * std::asin(u / r));
        };
        const double flat = z * std::min(x, u0);
        return sign * (x > u0 ? flat + underArc(x) - underArc(u0) : flat);
    }
    case cvShape::Octagonal: {
        // Flats at Width / 2 across X and Z; the diagonal flats cut |x| + |z| <= Width / sqrt 2,
        // a corner triangle of the box as long as x and z stay within Width / 2.
        const double half = member.Width() / 2.0;
        x = std::min(x, half);
        z = std::min(z, half);
        const double corner = std::max(0.0, x + z - member.Width() / std::sqrt(2.0));
        return sign * (x * z - corner * corner / 2.0);
    }
    default:
        return sign * x * z;
    }
}

// The member's area within the box [x1, x2] x [z1, z2].
double memberBoxArea(const cGeometry& member, double x1, double x2, double z1, double z2) {
    return memberQuadrantArea(member, x2, z2) - memberQuadrantArea(member, x1, z2) -
           memberQuadrantArea(member, x2, z1) + memberQuadrantArea(member, x1, z1);
}

// The Z spans of the squares that cross one slab, as counts over the pieces between neighbouring
// span ends: the union's runs come out bottom to top, each from the lowest start to the highest
// end of spans that overlap or touch, visiting only the nodes where covered and uncovered pieces
// meet rather than every span (a slab of a large group crosses many squares in one run).
class CoveredSpans {
public:
    explicit CoveredSpans(std::vector<double> ends) : ends_(std::move(ends)) {
        std::sort(ends_.begin(), ends_.end());
        ends_.erase(std::unique(ends_.begin(), ends_.end()), ends_.end());
        pieces_ = ends_.size() > 1 ? ends_.size() - 1 : 0;
        cover_.assign(4 * std::max<std::size_t>(pieces_, 1), 0);
        full_.assign(cover_.size(), false);
        any_.assign(cover_.size(), false);
    }

    // Adds (by 1) or takes away (by -1) the span [z1, z2], both among the ends.
    void add(double z1, double z2, int by) {
        const auto first = static_cast<std::size_t>(
            std::lower_bound(ends_.begin(), ends_.end(), z1) - ends_.begin());
        const auto last = static_cast<std::size_t>(
            std::lower_bound(ends_.begin(), ends_.end(), z2) - ends_.begin());
        if (first < last)
            update(1, 0, pieces_ - 1, first, last - 1, by);
    }

    template <class Run> void forEachRun(Run run) const {
        if (pieces_ == 0 || !any_[1])
            return;
        bool open = false;
        std::size_t from = 0, to = 0; // the pieces of the open run
        auto covered = [&](std::size_t lo, std::size_t hi) {
            if (open && to + 1 == lo) {
                to = hi;
                return;
            }
            if (open)
                run(ends_[from], ends_[to + 1]);
            open = true;
            from = lo;
            to = hi;
        };
        visit(1, 0, pieces_ - 1, covered);
        if (open)
            run(ends_[from], ends_[to + 1]);
    }

private:
    void update(std::size_t node, std::size_t lo, std::size_t hi, std::size_t first,
                std::size_t last, int by) {
        if (last < lo || hi < first)
            return;
        if (first <= lo && hi <= last) {
            cover_[node] += by;
        } else {
            const std::size_t middle = lo + (hi - lo) / 2;
            update(2 * node, lo, middle, first, last, by);
            update(2 * node + 1, middle + 1, hi, first, last, by);
        }
        const bool leaf = lo == hi;
        full_[node] = cover_[node] > 0 || (!leaf && full_[2 * node] && full_[2 * node + 1]);
        any_[node] = cover_[node] > 0 || (!leaf && (any_[2 * node] || any_[2 * node + 1]));
    }

    // The covered pieces in order, as ranges [lo, hi] of whole nodes.
    template <class Covered>
    void visit(std::size_t node, std::size_t lo, std::size_t hi, Covered& covered) const {
        if (full_[node]) {
            covered(lo, hi);
            return;
        }
        if (!any_[node])
            return;
        const std::size_t middle = lo + (hi - lo) / 2;
        visit(2 * node, lo, middle, covered);
        visit(2 * node + 1, middle + 1, hi, covered);
    }

    std::vector<double> ends_;
    std::size_t pieces_ = 0;
    std::vector<int> cover_;
    std::vector<bool> full_, any_;
};

} // namespace

void setStripExtents(skelmar::collStrips& strips, float hef, float hostSize, StripAxis axis) {
    const float reach = toSingle(kConeReach * hef);
    const float twoReach = toSingle(2.0 * reach);
    for (const auto& strip : strips) {
        if (!strip->oMembers)
            continue;
        const auto& members = *strip->oMembers;
        const long n = members.Count();
        for (long i = 1; i <= n; ++i) {
            auto& member = *members.Item(i);
            extent(member, axis) = 0;
            const float x = coordinate(member, axis);

            float before = 0;
            if (i == 1) {
                before = x >= reach ? reach : x;
            } else {
                const float gap = toSingle(double(x) - coordinate(*members.Item(i - 1), axis));
                before = twoReach < gap ? reach : toSingle(gap / 2.0);
            }

            float after = 0;
            if (i == n) {
                const float toEdge = toSingle(double(hostSize) - x);
                after = toEdge >= reach ? reach : toEdge;
            } else {
                const float gap = toSingle(double(coordinate(*members.Item(i + 1), axis)) - x);
                after = twoReach < gap ? reach : toSingle(gap / 2.0);
            }
            extent(member, axis) = toSingle(double(before) + after);
        }
    }
}

float sumStripMemberAreas(const skelmar::collStrips& withXExtents,
                          const skelmar::collStrips& withZExtents) {
    // The second set's members by anchor, in the order of its strips, so that each anchor of
    // the first meets its own at once and the sum adds in the same order as a walk of both.
    std::unordered_map<std::int16_t, std::vector<const skelmar::clsMember*>> byAnchor;
    for (const auto& stripB : withZExtents)
        if (stripB->oMembers)
            for (const auto& b : *stripB->oMembers)
                byAnchor[b->OriginalID].push_back(b.get());
    float sum = 0;
    for (const auto& stripA : withXExtents) {
        if (!stripA->oMembers)
            continue;
        for (const auto& a : *stripA->oMembers) {
            const auto same = byAnchor.find(a->OriginalID);
            if (same == byAnchor.end())
                continue;
            for (const skelmar::clsMember* b : same->second)
                sum = toSingle(sum + double(b->ZLengthArea) * a->XLengthArea);
        }
    }
    return sum;
}

std::shared_ptr<skelmar::collStrips> buildTensionStrips(const skelmar::collStrips& strips,
                                                        const std::vector<bool>& flags) {
    auto flagged = [&flags](std::int16_t id) {
        // A flag that cannot be read does not exclude the anchor: a failing test of an If runs
        // the statements it guards.
        return id < 0 || static_cast<std::size_t>(id) >= flags.size() || flags[id];
    };
    auto result = std::make_shared<skelmar::collStrips>();
    for (const auto& strip : strips) {
        auto members = std::make_shared<skelmar::collMembers>();
        if (strip->oMembers)
            for (const auto& member : *strip->oMembers)
                if (flagged(member->OriginalID))
                    members->Add(member->OriginalID, member->Description, member->XCoord,
                                 member->ZCoord, member->XDimension, member->ZDimension);
        if (members->Count() >= 1)
            result->Add(strip->ID, strip->Description, strip->OffsetFromAxis,
                        strip->ParallelDirection, members);
    }
    return result;
}

float stripSpacing(const skelmar::collStrips& strips) {
    const long n = strips.Count();
    if (n < 2)
        return 0;
    auto gap = [&strips](long i) {
        return toSingle(
            std::fabs(double(strips.Item(i)->OffsetFromAxis) - strips.Item(i + 1)->OffsetFromAxis));
    };
    float smallest = gap(1);
    for (long i = 2; i <= n - 1; ++i)
        if (gap(i) < smallest)
            smallest = gap(i);
    return smallest;
}

float stripSpread(const skelmar::collStrips& strips) {
    const long n = strips.Count();
    if (n < 2)
        return 0;
    return toSingle(
        std::fabs(double(strips.Item(1)->OffsetFromAxis) - strips.Item(n)->OffsetFromAxis));
}

float boltCircleSegmentArea(float circleRadius, float hef, long anchorCount, float memberSize) {
    float inner = toSingle(circleRadius - kConeReach * hef);
    if (inner < 0)
        inner = circleRadius;
    // No anchors: no angle between neighbours, and no area.
    const float theta = anchorCount > 0 ? toSingle(divide(2.0 * kPi, double(anchorCount))) : 0.0f;
    const float chord = toSingle(2.0 * circleRadius * std::sin(theta / 2.0));
    const float coneWidth = toSingle(3.0 * hef);
    const double halfSize = memberSize / 2.0;
    if (coneWidth < chord)
        return toSingle(double(coneWidth) * (halfSize - inner));
    const double sector = halfSize * halfSize * kPi * theta / (2.0 * kPi);
    const double triangle = (inner / 2.0) * (2.0 * inner * std::sin(theta / 2.0));
    return toSingle(sector - triangle);
}

float cappedArea(float segmentArea, long count, float memberArea) {
    const float area = toSingle(double(segmentArea) * count);
    return area > memberArea ? memberArea : area;
}

float squaresUnionArea(const std::vector<PlanPoint>& centres, double reach,
                       const cGeometry& member) {
    if (!(reach > 0))
        return 0;
    // Between two neighbouring vertical edges of the squares the union is a fixed set of Z
    // spans: each slab is a few boxes that do not overlap, each cut by the member exactly.
    std::vector<double> edges;
    std::vector<double> ends;
    for (const PlanPoint& c : centres) {
        edges.push_back(c.x - reach);
        edges.push_back(c.x + reach);
        ends.push_back(c.z - reach);
        ends.push_back(c.z + reach);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // A square spans the slab [x1, x2] between neighbouring edges when its left edge is at or
    // before x1 and its right edge at or beyond x2: swept from the left, the squares come in at
    // their left edges and leave once their right edges are passed.
    std::vector<std::size_t> byLeft(centres.size());
    std::vector<std::size_t> byRight(centres.size());
    for (std::size_t k = 0; k < centres.size(); ++k)
        byLeft[k] = byRight[k] = k;
    std::sort(byLeft.begin(), byLeft.end(), [&](std::size_t a, std::size_t b) {
        return centres[a].x - reach < centres[b].x - reach;
    });
    std::sort(byRight.begin(), byRight.end(), [&](std::size_t a, std::size_t b) {
        return centres[a].x + reach < centres[b].x + reach;
    });
    CoveredSpans active(std::move(ends));
    std::vector<bool> in(centres.size(), false);
    std::size_t entering = 0;
    std::size_t leaving = 0;
    double area = 0;
    for (std::size_t i = 0; i + 1 < edges.size(); ++i) {
        const double x1 = edges[i];
        const double x2 = edges[i + 1];
        for (; entering < byLeft.size() && centres[byLeft[entering]].x - reach <= x1; ++entering) {
            const PlanPoint& c = centres[byLeft[entering]];
            active.add(c.z - reach, c.z + reach, 1);
            in[byLeft[entering]] = true;
        }
        for (; leaving < byRight.size() && centres[byRight[leaving]].x + reach < x2; ++leaving)
            if (in[byRight[leaving]]) {
                const PlanPoint& c = centres[byRight[leaving]];
                active.add(c.z - reach, c.z + reach, -1);
                in[byRight[leaving]] = false;
            }
        active.forEachRun(
            [&](double z1, double z2) { area += memberBoxArea(member, x1, x2, z1, z2); });
    }
    return toSingle(area);
}

} // namespace grendolt
