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

// The longest edge of the minimum spanning tree of points, by Boruvka's rounds: each round every
// part (a set of points already joined) takes its shortest step to a point of another part,
// and the parts those steps join become one. Each step a part takes is no longer than the
// longest edge of any tree joining every point (some edge of that tree leaves the part), and
// the last round leaves one tree of such steps: its longest step is that of the minimum
// spanning tree, ties or not. Every step is std::hypot of the coordinates' differences, the
// same either way round. A k-d tree finds each point's nearest point of another part: a node
// whose points all lie in the searching point's part is passed over, as is one whose box is no
// nearer than the shortest step the part holds. About n log n per round, log n rounds.
class PartsTree {
public:
    explicit PartsTree(const std::vector<PlanPoint>& points) {
        const std::size_t n = points.size();
        std::vector<std::uint32_t> order(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = static_cast<std::uint32_t>(i);
        nodes_.reserve(2 * (n / kLeafSize + 1));
        build(points, order, 0, static_cast<std::uint32_t>(n));
        // The points in the tree's order, so that a leaf's points lie side by side.
        x_.reserve(n);
        z_.reserve(n);
        for (std::uint32_t i : order) {
            x_.push_back(points[i].x);
            z_.push_back(points[i].z);
        }
    }

    double longestLink() {
        const std::uint32_t n = static_cast<std::uint32_t>(x_.size());
        up_.resize(n);
        for (std::uint32_t i = 0; i < n; ++i)
            up_[i] = i;
        size_.assign(n, 1);
        part_.resize(n);
        // No step from a point to another part is shorter than its atLeast: the parts only grow.
        std::vector<double> atLeast(n, 0.0);
        std::vector<Link> shortest(n);
        std::uint32_t parts = n;
        double longest = 0;
        while (parts > 1) {
            for (std::uint32_t i = 0; i < n; ++i)
                part_[i] = find(i);
            labelNodes();
            for (std::uint32_t i = 0; i < n; ++i)
                shortest[i] = Link{kNone, i, i};
            for (std::uint32_t i = 0; i < n; ++i) {
                Link& link = shortest[part_[i]];
                if (atLeast[i] >= link.length)
                    continue;
                const double bound = link.length;
                const std::uint32_t to = nearestOutside(i, link.length);
                if (to != i) {
                    link.from = i;
                    link.to = to;
                    atLeast[i] = link.length;
                } else {
                    atLeast[i] = bound;
                }
            }
            bool joined = false;
            for (std::uint32_t i = 0; i < n; ++i) {
                const Link& link = shortest[i];
                if (part_[i] != i || link.to == link.from)
                    continue;
                if (unite(link.from, link.to)) {
                    longest = std::max(longest, link.length);
                    --parts;
                    joined = true;
                }
            }
            // Steps too long for a double: every one left is infinite.
            if (!joined)
                return std::numeric_limits<double>::infinity();
        }
        return longest;
    }

private:
    static constexpr std::uint32_t kLeafSize = 8;
    static constexpr std::uint32_t kMixed = std::numeric_limits<std::uint32_t>::max();
    static constexpr double kNone = std::numeric_limits<double>::infinity();
    // A box's gap and a step to a point in it are each rounded (by no more than a unit in the
    // last place): the gap must be clearly no shorter than the best step to pass the box over.
    static constexpr double kGapSlack = 1 - 1e-12;

    struct Node {
        double minX, maxX, minZ, maxZ;
        std::uint32_t begin, end;
        std::uint32_t right = 0; // the left child follows its parent
        std::uint32_t part = kMixed;
        bool leaf() const { return end - begin <= kLeafSize; }
    };
    struct Link {
        double length;
        std::uint32_t from, to;
    };

    // Nodes in preorder, the points [begin, end) of the order split at the median of the
    // box's longer side, whatever the points' values (equal coordinates split as well).
    std::uint32_t build(const std::vector<PlanPoint>& points, std::vector<std::uint32_t>& order,
                        std::uint32_t begin, std::uint32_t end) {
        Node node{kNone, -kNone, kNone, -kNone, begin, end};
        for (std::uint32_t k = begin; k < end; ++k) {
            const PlanPoint& p = points[order[k]];
            node.minX = std::min(node.minX, p.x);
            node.maxX = std::max(node.maxX, p.x);
            node.minZ = std::min(node.minZ, p.z);
            node.maxZ = std::max(node.maxZ, p.z);
        }
        const auto at = static_cast<std::uint32_t>(nodes_.size());
        nodes_.push_back(node);
        if (node.leaf())
            return at;
        const bool alongX = node.maxX - node.minX >= node.maxZ - node.minZ;
        const std::uint32_t middle = begin + (end - begin) / 2;
        std::nth_element(order.begin() + begin, order.begin() + middle, order.begin() + end,
                         [&](std::uint32_t a, std::uint32_t b) {
                             return alongX ? points[a].x < points[b].x : points[a].z < points[b].z;
                         });
        build(points, order, begin, middle);
        const std::uint32_t right = build(points, order, middle, end);
        nodes_[at].right = right;
        return at;
    }

    // Which part each node's points all lie in, kMixed where they lie in more than one.
    void labelNodes() {
        for (std::size_t k = nodes_.size(); k-- > 0;) {
            Node& node = nodes_[k];
            if (node.leaf()) {
                node.part = part_[node.begin];
                for (std::uint32_t i = node.begin + 1; i < node.end && node.part != kMixed; ++i)
                    if (part_[i] != node.part)
                        node.part = kMixed;
            } else {
                const std::uint32_t left = nodes_[k + 1].part;
                node.part = left == nodes_[node.right].part ? left : kMixed;
            }
        }
    }

    double step(std::uint32_t a, std::uint32_t b) const {
        return std::hypot(x_[a] - x_[b], z_[a] - z_[b]);
    }

    double gap(const Node& node, std::uint32_t from) const {
        const double x = x_[from];
        const double z = z_[from];
        const double dx = x < node.minX ? node.minX - x : (x > node.maxX ? x - node.maxX : 0.0);
        const double dz = z < node.minZ ? node.minZ - z : (z > node.maxZ ? z - node.maxZ : 0.0);
        return std::hypot(dx, dz);
    }

    // The nearest point of another part than from's, where it is nearer than best (which
    // becomes its step); from itself where none is.
    std::uint32_t nearestOutside(std::uint32_t from, double& best) {
        const std::uint32_t own = part_[from];
        std::uint32_t nearest = from;
        stack_.clear();
        stack_.push_back(0);
        while (!stack_.empty()) {
            const Node& node = nodes_[stack_.back()];
            const std::uint32_t at = stack_.back();
            stack_.pop_back();
            if (node.part == own || gap(node, from) * kGapSlack >= best)
                continue;
            if (node.leaf()) {
                for (std::uint32_t k = node.begin; k < node.end; ++k) {
                    if (part_[k] == own)
                        continue;
                    const double length = step(from, k);
                    if (length < best) {
                        best = length;
                        nearest = k;
                    }
                }
                continue;
            }
            // The nearer child is searched first, its step cutting off the farther's.
            std::uint32_t nearer = at + 1;
            std::uint32_t farther = node.right;
            if (gap(nodes_[farther], from) < gap(nodes_[nearer], from))
                std::swap(nearer, farther);
            stack_.push_back(farther);
            stack_.push_back(nearer);
        }
        return nearest;
    }

    std::uint32_t find(std::uint32_t i) {
        while (up_[i] != i) {
            up_[i] = up_[up_[i]];
            i = up_[i];
        }
        return i;
    }

    bool unite(std::uint32_t a, std::uint32_t b) {
        a = find(a);
        b = find(b);
        if (a == b)
            return false;
        if (size_[a] < size_[b])
            std::swap(a, b);
        up_[b] = a;
        size_[a] += size_[b];
        return true;
    }

    std::vector<Node> nodes_;
    std::vector<double> x_, z_;
    std::vector<std::uint32_t> part_, up_, size_, stack_;
};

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
    const std::size_t n = points.size();
    if (n < 2)
        return 0;
    // A coordinate that is no finite number measures no step to its anchor: s overflows.
    for (const PlanPoint& p : points)
        if (!std::isfinite(p.x) || !std::isfinite(p.z))
            return toSingle(std::numeric_limits<double>::infinity());
    return toSingle(PartsTree(points).longestLink());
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
