#include "engine/run/farthest_pair.h"

#include <algorithm>
#include <cmath>
#include <numbers>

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
            (distance == pair_.distance && (i < pair_.first || (i == pair_.first && j < pair_.last))))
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
        while (k >= lower && turn(places[hull[k - 2]].at, places[hull[k - 1]].at, places[i].at) <= 0)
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
    considerAntipodalPairs(hullOf(places), places, best);
    const double diameter = best.pair().distance;

    // Rounding can tie the diameter with another pair, or put one a hair beyond it, that comes
    // first in order: every pair that can come within a hair of the diameter is measured too.
    // About the middle m of the diameter, places p and q stand |pq|^2 = rp^2 + rq^2 - 2 rp rq
    // cos(angle pmq) apart, so p's partners stand within an angle of the direction opposite p
    // that the farthest place from m bounds.
    const PlanPoint& a = points[best.pair().first];
    const PlanPoint& b = points[best.pair().last];
    const double cx = (a.x + b.x) / 2;
    const double cz = (a.z + b.z) / 2;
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
    std::vector<std::size_t> byAngle(count);
    for (std::size_t k = 0; k < count; ++k)
        byAngle[k] = k;
    std::sort(byAngle.begin(), byAngle.end(),
              [&](std::size_t p, std::size_t q) { return angle[p] < angle[q]; });
    std::vector<double> sortedAngles(count);
    for (std::size_t k = 0; k < count; ++k)
        sortedAngles[k] = angle[byAngle[k]];
    const auto considerBetween = [&](std::size_t p, double from, double to) {
        const auto begin = std::lower_bound(sortedAngles.begin(), sortedAngles.end(), from);
        const auto end = std::upper_bound(begin, sortedAngles.end(), to);
        for (auto it = begin; it != end; ++it) {
            const std::size_t q = byAngle[static_cast<std::size_t>(it - sortedAngles.begin())];
            if (q != p)
                best.consider(p, q);
        }
    };
    constexpr double pi = std::numbers::pi;
    // Margins far wider than the rounding of the distances (a few parts in 10^16).
    const double reach = diameter * (1 - 1e-9);
    for (std::size_t p = 0; p < count; ++p) {
        // cos(angle pmq) at most (rp^2 + rq^2 - reach^2) / (2 rp rq), which grows with rq up to
        // the farthest place's where rp is short of the reach (always where the diameter is
        // found: every place stands within sqrt(3)/2 of it from m); otherwise any angle may do.
        const double rp = radius[p];
        const double widest =
            rp > 0 && rp < reach
                ? (rp * rp + farthest * farthest - reach * reach) / (2 * rp * farthest) + 1e-7
                : 2.0;
        if (widest < -1)
            continue; // no place stands far enough from p
        const double half = pi - std::acos(std::min(widest, 1.0)) + 1e-9;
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
