#include "engine/run/side_face_blowout.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/member.h"
#include "engine/run/group_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace grendolt {

namespace {

// Side-face blowout concerns an anchor closer to an edge than 0.4 hef (D.5.4.1); anchors less
// than 6 ca1 apart along it blow out together (D.5.4.2).
constexpr double kCloseToEdge = 0.4;
constexpr double kGroupSpacing = 6.0;

// An anchor close to one edge: its distance c to it, ca2 to the faces square to it, and where it
// stands along it (a straight face: the coordinate along the face; a round edge: the angle about
// the member's centre).
struct AtEdge {
    const cAnchor* anchor = nullptr;
    double tension = 0;
    float distance = 0;
    float perpendicular = 0;
    double along = 0;
};

double straightDistance(const cAnchor& a, const cAnchor& b) {
    const double dx = static_cast<double>(a.X) - b.X;
    const double dz = static_cast<double>(a.Z) - b.Z;
    return std::sqrt(dx * dx + dz * dz);
}

// The anchors close to one edge, in order along it.
std::vector<AtEdge> anchorsAt(SideFaceEdge edge, const collAnchors& group,
                              const cGeometry& geometry,
                              const std::vector<SideFaceAnchor>& anchors) {
    const double halfWidth = geometry.Width() / 2.0;
    const double halfLength = geometry.Length() / 2.0;
    // The member's circle as the run takes it for the tension edge distances: a round member's
    // own, an octagon's of half its width across flats.
    const auto outline = roundOutline(geometry.Shape(), geometry.Radius(), geometry.Width());
    std::vector<AtEdge> at;
    for (const SideFaceAnchor& a : anchors) {
        const cAnchor& anchor = *a.anchor;
        if (!(a.strength > 0))
            continue; // no headed anchor near an edge
        const double x = anchor.X;
        const double z = anchor.Z;
        AtEdge e{&anchor, a.tension};
        switch (edge) {
        case SideFaceEdge::MinusX:
        case SideFaceEdge::PlusX:
            e.distance = toSingle(edge == SideFaceEdge::MinusX ? halfWidth + x : halfWidth - x);
            e.perpendicular = toSingle(std::min(halfLength + z, halfLength - z));
            e.along = z;
            break;
        case SideFaceEdge::MinusZ:
        case SideFaceEdge::PlusZ:
            e.distance = toSingle(edge == SideFaceEdge::MinusZ ? halfLength + z : halfLength - z);
            e.perpendicular = toSingle(std::min(halfWidth + x, halfWidth - x));
            e.along = x;
            break;
        default:
            if (outline) {
                // No face stands square to a round edge: ca2 is taken square to c, along the
                // circle's tangent at the anchor's nearest point, to the edge either way.
                e.distance = toSingle(outline->leastDistance(x, z));
                e.perpendicular = toSingle(outline->distanceSquareToLeast(x, z));
            } else {
                // A member of another shape has no known edge: every anchor counts at the
                // group's least edge distance and its ca2.
                e.distance = group.TensileMinEdgeDist();
                e.perpendicular = group.TensilePerpendicularEdgeDistance();
            }
            e.along = std::atan2(z, x);
            break;
        }
        // An anchor on or past the edge has no side face to blow out: the data check's to tell.
        if (e.distance > 0 && toSingle(kCloseToEdge * anchor.EmbedmentDepth) > e.distance)
            at.push_back(e);
    }
    std::stable_sort(at.begin(), at.end(),
                     [](const AtEdge& a, const AtEdge& b) { return a.along < b.along; });
    return at;
}

// Whether two neighbours along an edge blow out together: closer than 6 c of the nearer one.
bool together(const AtEdge& a, const AtEdge& b, double apart) {
    return apart < toSingle(kGroupSpacing * std::min(a.distance, b.distance));
}

double apartAlong(const AtEdge& a, const AtEdge& b, bool round) {
    return round ? straightDistance(*a.anchor, *b.anchor) : std::fabs(b.along - a.along);
}

// The groups of anchors along one edge, each a run of neighbours that blow out together. Along a
// round edge the last anchor neighbours the first: where every neighbour is close enough, the
// anchors ring the member as one group.
std::vector<std::vector<AtEdge>> groupsAlong(const std::vector<AtEdge>& at, bool round) {
    std::vector<std::vector<AtEdge>> groups;
    const std::size_t n = at.size();
    if (n == 0)
        return groups;
    std::size_t start = 0;
    if (round && n > 2) {
        // Start after a gap where the ring breaks, if there is one.
        bool closed = true;
        for (std::size_t i = 0; i < n && closed; ++i) {
            const AtEdge& a = at[(i + n - 1) % n];
            if (!together(a, at[i], apartAlong(a, at[i], true))) {
                start = i;
                closed = false;
            }
        }
        if (closed)
            return {at};
    }
    for (std::size_t k = 0; k < n; ++k) {
        const AtEdge& e = at[(start + k) % n];
        if (k > 0) {
            const AtEdge& before = groups.back().back();
            if (together(before, e, apartAlong(before, e, round))) {
                groups.back().push_back(e);
                continue;
            }
        }
        groups.push_back({e});
    }
    return groups;
}

// The strength of one group along an edge and the tension of its anchors.
SideFaceBlowoutCheck strengthOf(SideFaceEdge edge, const std::vector<AtEdge>& anchors, bool round) {
    SideFaceBlowoutCheck check;
    check.Edge = edge;
    check.Anchors = static_cast<std::int16_t>(anchors.size());
    float c = anchors.front().distance;
    float ca2 = anchors.front().perpendicular;
    double load = 0;
    for (const AtEdge& a : anchors) {
        c = std::min(c, a.distance);
        ca2 = std::min(ca2, a.perpendicular);
        load += a.tension;
    }
    // The outer two: along a face the first and the last; along a round edge the two farthest
    // apart.
    const cAnchor* first = anchors.front().anchor;
    const cAnchor* last = anchors.back().anchor;
    double spacing = round ? 0 : std::fabs(anchors.back().along - anchors.front().along);
    if (round)
        for (std::size_t i = 0; i < anchors.size(); ++i)
            for (std::size_t j = i + 1; j < anchors.size(); ++j) {
                const double apart = straightDistance(*anchors[i].anchor, *anchors[j].anchor);
                if (apart > spacing) {
                    spacing = apart;
                    first = anchors[i].anchor;
                    last = anchors[j].anchor;
                }
            }
    float basic = anchors.front().anchor->BasicSideFaceBlowoutStrength(c);
    for (const AtEdge& a : anchors)
        basic = std::min(basic, a.anchor->BasicSideFaceBlowoutStrength(c));
    // ca2 below c: an anchor stands nearer a face square to this edge, where its own check counts;
    // here it takes the least corner factor, that of ca2 = c.
    ca2 = std::max(ca2, c);
    const float factor = sideFaceCornerFactor(c, ca2);
    check.FirstAnchor = std::min(first->ID, last->ID);
    check.LastAnchor = std::max(first->ID, last->ID);
    check.EdgeDistance = c;
    check.PerpendicularEdgeDistance = ca2;
    check.CornerFactor = factor;
    check.BasicStrength = basic;
    check.Load = toSingle(load);
    const float withCorner = toSingle(static_cast<double>(factor) * basic);
    if (anchors.size() == 1) {
        check.Strength = withCorner;
        return check;
    }
    check.Spacing = toSingle(spacing);
    const float grouped =
        toSingle((1.0 + divide(check.Spacing, kGroupSpacing * c)) * static_cast<double>(basic));
    // Never more than the anchors would take standing alone.
    const float alone = toSingle(static_cast<double>(check.Anchors) * withCorner);
    check.Strength = std::min(grouped, alone);
    return check;
}

} // namespace

SideFaceBlowoutCheck GoverningSideFaceBlowout(const collAnchors& group, const cGeometry& geometry,
                                              const std::vector<SideFaceAnchor>& anchors) {
    const bool rectangular = geometry.Shape() == cvShape::Rectangular;
    const std::vector<SideFaceEdge> edges =
        rectangular ? std::vector<SideFaceEdge>{SideFaceEdge::MinusX, SideFaceEdge::PlusX,
                                                SideFaceEdge::MinusZ, SideFaceEdge::PlusZ}
                    : std::vector<SideFaceEdge>{SideFaceEdge::Round};
    SideFaceBlowoutCheck governing;
    double highest = -1;
    for (const SideFaceEdge edge : edges) {
        const bool round = edge == SideFaceEdge::Round;
        for (const auto& anchorsOfGroup :
             groupsAlong(anchorsAt(edge, group, geometry, anchors), round)) {
            const SideFaceBlowoutCheck check = strengthOf(edge, anchorsOfGroup, round);
            if (!(check.Strength > 0) || !(check.Load > 0))
                continue;
            const double part = check.Load / check.Strength;
            if (part > highest) {
                highest = part;
                governing = check;
            }
        }
    }
    return governing;
}

} // namespace grendolt
