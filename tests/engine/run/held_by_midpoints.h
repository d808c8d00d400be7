#pragma once
// The shear breakout area a round or octagonal outline holds, worked apart from the engine.

#include <algorithm>
#include <cmath>
#include <vector>

namespace grendolt::testing {

// The breakout area a round (or octagonal) outline of half-width r holds, worked apart by the
// midpoint rule from D.6.2.1's breakout: at each offset t across the shear the face stands f(t)
// = F(t) - along ahead of the anchors (F of a circle sqrt(r^2 - t^2), of an octagon min(r, r
// sqrt(2) - |t|)); the offset lies in an anchor's breakout where |t - t0| <= 1.5 f(t), min(1.5
// f(t), ha) deep. An anchor standing ahead of the outline reaches back into it by the same rule.
inline double heldByMidpoints(bool octagon, double r, double along,
                              const std::vector<double>& across, double ha) {
    constexpr int steps = 100000;
    const double h = 2 * r / steps;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const double t = -r + (i + 0.5) * h;
        const double face =
            octagon ? std::min(r, r * std::sqrt(2.0) - std::fabs(t)) : std::sqrt(r * r - t * t);
        const double f = std::max(face - along, 0.0);
        if (std::any_of(across.begin(), across.end(),
                        [&](double t0) { return std::fabs(t - t0) <= 1.5 * f; }))
            area += std::min(1.5 * f, ha) * h;
    }
    return area;
}

} // namespace grendolt::testing
