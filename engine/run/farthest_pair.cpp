#include "engine/run/farthest_pair.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <utility>

namespace grendolt {

namespace {

double apart(const PlanPoint& a, const PlanPoint& b) {
    const double dx = a.x - b.x;
    const double dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

// One place on the plan: a point and every other at the same coordinates, known by the first of
// them in the list.
struct Place {
    PlanPoint at;
    std::size_t first = 0;
};

// The best pair so far: the greatest distance, and of the pairs at it the first in order.
class Best {
public:
    explicit Best(const std::vector<Place>& places) : places_(places) {}

    // Of two places, the first pair of their points in order is that of their first points.
    void consider(std::size_t a, std::size_t b) {
        const double distance = apart(places_[a].at, places_[b].at);
        const std::size_t i = std::min(places_[a].first, places_[b].first);
        const std::size_t j = std::max(places_[a].first, places_[b].first);
        if (distance > pair_.distance ||
            (distance == pair_.distance &&
             (i < pair_.first || (i == pair_.first && j < pair_.last))))
            pair_ = {i, j, distance};
    }

    const FarthestPair& pair() const { return pair_; }

private:
    const std::vector<Place>& places_;
    FarthestPair pair_;
};

// Twice the signed area of a, b, c (positive counter-clockwise).
double turn(const PlanPoint& a, const PlanPoint& b, const PlanPoint& c) {
    return (b.x - a.x) * (c.z - a.z) - (b.z - a.z) * (c.x - a.x);
}

// The places on the convex hull, counter-clockwise, of places sorted by x then z.
std::vector<std::size_t> hullOf(const std::vector<Place>& places) {
    const std::size_t n = places.size();
    std::vector<std::size_t> hull(2 * n);
    std::size_t k = 0;
    for (std::size_t i = 0; i < n; ++i) {
        while (k >= 2 && turn(places[hull[k - 2]].at, places[hull[k - 1]].at, places[i].at) <= 0)
            --k;
        hull[k++] = i;
    }
    for (std::size_t i = n - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower &&
               turn(places[hull[k - 2]].at, places[hull[k - 1]].at, places[i].at) <= 0)
            --k;
        hull[k++] = i;
    }
    hull.resize(k > 1 ? k - 1 : k);
    return hull;
}

// The hull's antipodal pairs (rotating calipers), among them its diameter.
void considerAntipodalPairs(const std::vector<std::size_t>& hull, const std::vector<Place>& places,
                            Best& best) {
    const std::size_t h = hull.size();
    if (h == 2)
        best.consider(hull[0], hull[1]);
    if (h < 3)
        return;
    const auto at = [&](std::size_t k) { return places[hull[k % h]].at; };
    std::size_t j = 1;
    std::size_t steps = 0; // the calipers go round once; a bound in case rounding would not stop
    for (std::size_t i = 0; i < h; ++i) {
        while (steps < 3 * h && std::fabs(turn(at(i), at(i + 1), at(j + 1))) >
                                    std::fabs(turn(at(i), at(i + 1), at(j)))) {
            ++j;
            ++steps;
        }
        best.consider(hull[i], hull[j % h]);
        best.consider(hull[(i + 1) % h], hull[j % h]);
    }
}

// The centre of the least circle about the places given (Welzl's, the places taken in a fixed
// shuffled order): the centre from which the farthest place stands nearest.
PlanPoint leastCircleCentre(std::vector<PlanPoint> at) {
    std::uint32_t state = 2463534242u;
    for (std::size_t i = at.size(); i > 1; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        std::swap(at[i - 1], at[state % i]);
    }
    struct Circle {
        PlanPoint centre;
        double radius = -1;
    };
    const auto across = [](const PlanPoint& a, const PlanPoint& b) {
        return Circle{{(a.x + b.x) / 2, (a.z + b.z) / 2}, apart(a, b) / 2};
    };
    const auto through = [&](const PlanPoint& a, const PlanPoint& b, const PlanPoint& c) {
        const double bx = b.x - a.x;
        const double bz = b.z - a.z;
        const double cx = c.x - a.x;
        const double cz = c.z - a.z;
        const double d = 2 * (bx * cz - bz * cx);
        if (d == 0) { // in a line: the circle across the two ends
            const Circle ab = across(a, b);
            const Circle ac = across(a, c);
            const Circle bc = across(b, c);
            return ab.radius >= ac.radius && ab.radius >= bc.radius ? ab
                   : ac.radius >= bc.radius                         ? ac
                                                                    : bc;
        }
        const double b2 = bx * bx + bz * bz;
        const double c2 = cx * cx + cz * cz;
        const PlanPoint centre{a.x + (cz * b2 - bz * c2) / d, a.z + (bx * c2 - cx * b2) / d};
        return Circle{centre, apart(centre, a)};
    };
    const auto outside = [](const Circle& circle, const PlanPoint& p) {
        return apart(circle.centre, p) > circle.radius * (1 + 1e-12);
    };
    Circle circle{at.front(), 0};
    for (std::size_t i = 1; i < at.size(); ++i) {
        if (!outside(circle, at[i]))
            continue;
        circle = {at[i], 0};
        for (std::size_t j = 0; j < i; ++j) {
            if (!outside(circle, at[j]))
                continue;
            circle = across(at[i], at[j]);
            for (std::size_t k = 0; k < j; ++k)
                if (outside(circle, at[k]))
                    circle = through(at[i], at[j], at[k]);
        }
    }
    return circle.centre;
}

} // namespace

FarthestPair FarthestPairOfEveryPair(const std::vector<PlanPoint>& points) {
    FarthestPair pair{0, points.empty() ? 0 : points.size() - 1, 0};
    for (std::size_t i = 0; i < points.size(); ++i)
        for (std::size_t j = i + 1; j < points.size(); ++j) {
            const double distance = apart(points[i], points[j]);
            if (distance > pair.distance)
                pair = {i, j, distance};
        }
    return pair;
}

FarthestPair FarthestPairOf(const std::vector<PlanPoint>& points) {
    const std::size_t n = points.size();
    for (const PlanPoint& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.z))
            return FarthestPairOfEveryPair(points);
    if (n < 2)
        return {};

    // The places, each once, in order of x then z.
    std::vector<std::size_t> order(n);
    for (std::size_t i = 0; i < n; ++i)
        order[i] = i;
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const PlanPoint& p = points[a];
        const PlanPoint& q = points[b];
        return p.x != q.x ? p.x < q.x : p.z != q.z ? p.z < q.z : a < b;
    });
    std::vector<Place> places;
    for (const std::size_t i : order)
        if (places.empty() || places.back().at.x != points[i].x ||
            places.back().at.z != points[i].z)
            places.push_back({points[i], i});
    if (places.size() < 2)
        return {0, n - 1, 0};

    // The diameter as the hull's antipodal pairs give it.
    Best best(places);
    const std::vector<std::size_t> hull = hullOf(places);
    considerAntipodalPairs(hull, places, best);
    const double diameter = best.pair().distance;

    // Rounding can tie the diameter with another pair, or put one a hair beyond it, that comes
    // first in order: every pair that can come within a hair of the diameter is measured too.
    // About the centre m of the least circle round them all, places p and q stand
    // |pq|^2 = rp^2 + rq^2 - 2 rp rq cos(angle pmq) apart, so p's partners stand within an angle
    // of the direction opposite p that the circle's radius bounds.
    std::vector<PlanPoint> corners;
    corners.reserve(hull.size());
    for (const std::size_t k : hull)
        corners.push_back(places[k].at);
    const PlanPoint centre = leastCircleCentre(corners);
    const double cx = centre.x;
    const double cz = centre.z;
    const std::size_t count = places.size();
    std::vector<double> radius(count);
    std::vector<double> angle(count);
    double farthest = 0;
    for (std::size_t k = 0; k < count; ++k) {
        const double dx = places[k].at.x - cx;
        const double dz = places[k].at.z - cz;
        radius[k] = std::sqrt(dx * dx + dz * dz);
        angle[k] = std::atan2(dz, dx);
        farthest = std::max(farthest, radius[k]);
    }
    constexpr double pi = std::numbers::pi;
    // Margins far wider than the rounding of the distances (a few parts in 10^16).
    const double reach = diameter * (1 - 1e-9);
    // cos(angle pmq) is at most (rp^2 + rq^2 - reach^2) / (2 rp rq), which grows with rq up to
    // the farthest place's where rp is short of the reach (always where the diameter is found:
    // the least circle's radius is at most the diameter over sqrt 3); otherwise any angle may
    // do. Below -1,
    // p stands too near m to reach any place: only the places beyond it are searched.
    std::vector<double> widest(count);
    std::vector<std::size_t> byAngle;
    for (std::size_t k = 0; k < count; ++k) {
        const double r = radius[k];
        widest[k] = r > 0 && r < reach
                        ? (r * r + farthest * farthest - reach * reach) / (2 * r * farthest) + 1e-7
                        : 2.0;
        if (widest[k] >= -1)
            byAngle.push_back(k);
    }
    std::sort(byAngle.begin(), byAngle.end(),
              [&](std::size_t p, std::size_t q) { return angle[p] < angle[q]; });
    std::vector<double> sortedAngles;
    sortedAngles.reserve(byAngle.size());
    for (const std::size_t k : byAngle)
        sortedAngles.push_back(angle[k]);
    const auto considerBetween = [&](std::size_t p, double from, double to) {
        const auto begin = std::lower_bound(sortedAngles.begin(), sortedAngles.end(), from);
        const auto end = std::upper_bound(begin, sortedAngles.end(), to);
        for (auto it = begin; it != end; ++it) {
            const std::size_t q = byAngle[static_cast<std::size_t>(it - sortedAngles.begin())];
            if (q != p)
                best.consider(p, q);
        }
    };
    for (const std::size_t p : byAngle) {
        const double half = pi - std::acos(std::min(widest[p], 1.0)) + 1e-9;
        if (half >= pi) {
            considerBetween(p, -pi - 1, pi + 1);
            continue;
        }
        double from = angle[p] + pi - half;
        double to = angle[p] + pi + half;
        if (from > pi) {
            from -= 2 * pi;
            to -= 2 * pi;
        }
        considerBetween(p, from, std::min(to, pi));
        if (to > pi)
            considerBetween(p, -pi, to - 2 * pi);
    }
    return best.pair();
}

} // namespace grendolt
