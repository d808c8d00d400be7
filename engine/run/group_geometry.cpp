#include "engine/run/group_geometry.h"

#include "engine/model/arithmetic.h"
#include "engine/model/member.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace grendolt {

namespace {

// The breakout cone reaches 1.5 hef from the anchor (D.5.2.1); the narrow-member limit divides the
// governing distance by 1.5 and the spacing by 3 (D.5.2.3, D.6.2.4).
constexpr double kConeReach = 1.5;
constexpr double kSpacingDivisor = 3.0;

bool isEdition2002(const std::string& code) {
    return code == kAci318Edition2002;
}
bool isEdition2005Or2008(const std::string& code) {
    return code == kAci318Edition2005 || code == kAci318Edition2008;
}

bool within(const OffsetList& list, long index) {
    return index >= 0 && index < static_cast<long>(list.size());
}

void store(IdList& ids, long index, long id) {
    if (index >= 0 && index < static_cast<long>(ids.size()))
        ids[index] = static_cast<std::int16_t>(id);
}

IdList sizedList(long count) {
    return IdList(static_cast<std::size_t>(std::max(count, 0L) + 1), 0);
}

// Anchors of one line: those after `from` whose offset across the line equals that of anchor
// `reference` and whose offset along it is strictly larger, numbered from element 2 on.
void collectLine(IdList& ids, const OffsetList& across, const OffsetList& along, long reference,
                 long from, long to) {
    long i = 1;
    for (long k = from; k <= to; ++k) {
        // An anchor position outside the offsets belongs to no line.
        if (!within(across, k) || !within(across, reference) || !within(along, k) ||
            !within(along, reference))
            continue;
        if (across[k] == across[reference] && along[k] > along[reference]) {
            ++i;
            store(ids, i, k);
        }
    }
}

} // namespace

float effectiveEmbedment(float anchorsHef, const std::array<float, 4>& edges,
                         const std::string& designCode, float maxSpacingX, float maxSpacingZ) {
    const float reach = toSingle(kConeReach * anchorsHef);
    int nearEdges = 0;
    float cmax = 0;
    for (float edge : edges)
        if (reach > edge) { // an edge exactly at 1.5 hef does not count
            ++nearEdges;
            if (nearEdges == 1 || cmax == 0 || cmax < edge)
                cmax = edge;
        }
    // D.5.2.3 applies only where three or more edges are within 1.5 hef.
    if (nearEdges < 3)
        return anchorsHef;

    float hef = anchorsHef;
    if (isEdition2002(designCode)) {
        hef = toSingle(cmax / kConeReach);
    } else if (isEdition2005Or2008(designCode)) {
        hef = toSingle(cmax / kConeReach);
        hef = std::max(hef, toSingle(maxSpacingX / kSpacingDivisor));
        hef = std::max(hef, toSingle(maxSpacingZ / kSpacingDivisor));
    }
    // The reduced depth stands in for the anchors' own; it can never be deeper than they are.
    return std::min(hef, anchorsHef);
}

float limitingShearEdgeDistance(float ca1, float c2a, float c2b, float spacing, float ha,
                                bool gridPattern, const std::string& designCode) {
    if (!gridPattern)
        return ca1;
    const double reach = kConeReach * ca1;
    const int narrow = (reach >= c2a) + (reach >= c2b) + (reach >= ha);
    if (narrow != 3)
        return ca1;
    if (isEdition2002(designCode))
        return toSingle(ha / kConeReach);
    if (isEdition2005Or2008(designCode)) {
        float result = toSingle(std::max(c2a, c2b) / kConeReach);
        result = std::max(result, toSingle(ha / kConeReach));
        result = std::max(result, toSingle(spacing / kSpacingDivisor));
        return result;
    }
    return ca1;
}

GridLines indexGridRowsAndColumns(const OffsetList& offsetsX, const OffsetList& offsetsZ,
                                  long anchorCount, std::int16_t numAnchorsX,
                                  std::int16_t numAnchorsZ) {
    const long n = anchorCount;
    const long nx = numAnchorsX;
    const long nz = numAnchorsZ;
    GridLines lines;

    lines.top = sizedList(nx);
    store(lines.top, 1, 1);
    lines.bottom = sizedList(nx);
    store(lines.bottom, 1, n - nx + 1);
    if (nx > 1) {
        collectLine(lines.top, offsetsZ, offsetsX, 1, 2, nx);
        if (nz > 1)
            collectLine(lines.bottom, offsetsZ, offsetsX, n - nx + 1, n - nx + 1, n);
        else
            lines.bottom = lines.top;
        lines.rowsIndexed = true;
    }

    lines.left = sizedList(nz);
    store(lines.left, 1, 1);
    lines.right = sizedList(nz);
    store(lines.right, 1, nx);
    if (nz <= 1)
        return lines;
    collectLine(lines.left, offsetsX, offsetsZ, 1, 2, n);
    if (nx > 1)
        collectLine(lines.right, offsetsX, offsetsZ, nx, nx + 1, n);
    else
        lines.right = lines.left;
    lines.columnsIndexed = true;
    return lines;
}

float largestSpacing(std::vector<float> coordinates) {
    std::sort(coordinates.begin(), coordinates.end());
    float largest = 0;
    for (std::size_t i = 1; i < coordinates.size(); ++i)
        largest = std::max(largest, toSingle(double(coordinates[i]) - coordinates[i - 1]));
    return largest;
}

float linkingSpacing(const std::vector<PlanPoint>& points) {
    // Prim's tree: each step joins the nearest anchor not yet joined; the longest such step is
    // the longest edge of the minimum spanning tree.
    const std::size_t n = points.size();
    if (n < 2)
        return 0;
    std::vector<double> reach(n, std::numeric_limits<double>::infinity());
    std::vector<bool> joined(n, false);
    std::size_t next = 0;
    double longest = 0;
    for (std::size_t step = 0; step < n; ++step) {
        joined[next] = true;
        if (step > 0)
            longest = std::max(longest, reach[next]);
        const PlanPoint& at = points[next];
        std::size_t nearest = next;
        for (std::size_t k = 0; k < n; ++k) {
            if (joined[k])
                continue;
            reach[k] = std::min(reach[k], std::hypot(points[k].x - at.x, points[k].z - at.z));
            if (nearest == next || reach[k] < reach[nearest])
                nearest = k;
        }
        next = nearest;
    }
    return toSingle(longest);
}

float boltCircleEdgeToXFace(float memberRadius, float circleRadius) {
    return toSingle(double(memberRadius) - circleRadius);
}

float boltCircleEdgeToZFace(float memberRadius, float circleRadius) {
    return toSingle(
        squareRoot(double(memberRadius) * memberRadius - double(circleRadius) * circleRadius));
}

double RoundOutline::leastDistance(double x, double z) const {
    return radius - std::sqrt(x * x + z * z);
}

double RoundOutline::distanceAlong(double along, double across) const {
    double reach = 0;
    if (std::fabs(across) >= radius) // beyond the outline across the travel, or on its side
        reach = 0;
    else if (octagon) // the face square to the travel, and the diagonal face on the point's side
        reach = std::min(radius - along, radius * std::sqrt(2.0) - std::fabs(across) - along);
    else
        reach = std::sqrt(radius * radius - across * across) - along;
    return std::max(reach, 0.0);
}

double RoundOutline::distanceSquareToLeast(double x, double z) const {
    // The tangent at the point's nearest point of the circle leastDistance measures to runs
    // square to the radius through the point: a travel across it at the point's distance d.
    return RoundOutline{false, radius}.distanceAlong(0, std::sqrt(x * x + z * z));
}

namespace {

// The shear breakout spreads 1.5 ca1 to either side of an anchor and 1.5 ca1 deep (D.6.2.1).
constexpr double kBreakoutSpread = 1.5;
// Halvings of a span of the member's width that leave nothing a float keeps.
constexpr int kHalvings = 100;

} // namespace

double RoundOutline::heldShearArea(double along, const std::vector<double>& across,
                                   double ha) const {
    if (!(ha > 0) || !(radius > 0))
        return 0;
    // f(t), the distance from the anchors' line to the outline at the offset t.
    const auto f = [&](double t) { return distanceAlong(along, t); };
    // The offsets an anchor at t0 reaches, |t - t0| <= 1.5 f(t): an interval about t0, since
    // 1.5 f(t) - |t - t0| is concave where f is positive. Its ends are found by halving toward
    // the outline, each kept on the inner side of its step.
    std::vector<std::pair<double, double>> spans;
    for (const double t0 : across) {
        if (!(f(t0) > 0))
            continue; // on or beyond the outline: no breakout within it
        double ends[2] = {t0, t0};
        for (const int side : {0, 1}) {
            const double sign = side == 0 ? -1.0 : 1.0;
            double inner = t0;
            double outer = sign * radius;
            for (int i = 0; i < kHalvings; ++i) {
                const double middle = (inner + outer) / 2;
                if (middle == inner || middle == outer)
                    break;
                if (kBreakoutSpread * f(middle) >= sign * (middle - t0))
                    inner = middle;
                else
                    outer = middle;
            }
            ends[side] = inner;
        }
        spans.emplace_back(ends[0], ends[1]);
    }
    std::sort(spans.begin(), spans.end());
    // The outline's own reach F(t) from the centre's line and its integral: of a circle
    // (t sqrt(r^2 - t^2) + r^2 asin(t/r)) / 2; of an octagon F is straight between the corners
    // of the face square to the travel, where the pieces below break.
    const auto outlineReach = [&](double t) { return distanceAlong(0, t); };
    const auto circleIntegral = [&](double t) {
        const double u = std::clamp(t / radius, -1.0, 1.0);
        return (t * std::sqrt(std::max(radius * radius - t * t, 0.0)) +
                radius * radius * std::asin(u)) /
               2;
    };
    // Where 1.5 f(t) reaches ha: F(t) = along + ha / 1.5.
    const double capped = along + ha / kBreakoutSpread;
    std::vector<double> breaks;
    if (octagon) {
        const double corner = radius * (std::sqrt(2.0) - 1);
        breaks = {-corner, corner};
        if (capped < radius)
            breaks.insert(breaks.end(),
                          {-(radius * std::sqrt(2.0) - capped), radius * std::sqrt(2.0) - capped});
    } else if (std::fabs(capped) < radius) {
        const double t = std::sqrt(radius * radius - capped * capped);
        breaks = {-t, t};
    }
    std::sort(breaks.begin(), breaks.end());
    // Each piece of the union of the spans: ha deep where capped, else 1.5 (F(t) - along).
    const auto piece = [&](double from, double to) {
        if (!(to > from))
            return 0.0;
        const double middle = (from + to) / 2;
        if (kBreakoutSpread * f(middle) >= ha)
            return ha * (to - from);
        const double integral = octagon ? (outlineReach(from) + outlineReach(to)) / 2 * (to - from)
                                        : circleIntegral(to) - circleIntegral(from);
        return std::max(kBreakoutSpread * (integral - along * (to - from)), 0.0);
    };
    double area = 0;
    double covered = -std::numeric_limits<double>::infinity();
    for (const auto& [low, high] : spans) {
        const double from = std::max(low, covered);
        if (!(high > from))
            continue;
        double at = from;
        for (const double b : breaks)
            if (b > at && b < high) {
                area += piece(at, b);
                at = b;
            }
        area += piece(at, high);
        covered = high;
    }
    return area;
}

std::optional<RoundOutline> roundOutline(cvShape shape, float radius, float width) {
    if (shape == cvShape::Circular)
        return RoundOutline{false, radius};
    if (shape == cvShape::Octagonal)
        return RoundOutline{true, width / 2.0};
    return std::nullopt;
}

} // namespace grendolt
