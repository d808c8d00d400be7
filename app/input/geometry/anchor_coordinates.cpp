#include "app/input/geometry/anchor_coordinates.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/input/geometry/geometry_support.h"

#include <cmath>

namespace kelvarin::geometry {

using namespace detail;

namespace {

constexpr const char* moduleName = "modAnchorDesign";

enum GridNodes : std::int16_t { perimeterNodes = 0, everyNode = 1 };

// A bolt circle centred on the member; the group offsets do not apply to it.
std::int16_t placeOnBoltCircle(AnchorStruct& a) {
    const std::int16_t n = a.NumAnchors;
    const float diameter = a.BoltCircleDiameter;
    if (diameter <= 0)
        return anchorsNotPlaced;
    // With one anchor this is slightly below 0, which the input check takes as an incomplete
    // circular layout.
    a.BoltCircleSpacing = static_cast<float>(diameter / 2 * std::sin(twoPi / n));
    const auto step = static_cast<float>(twoPi / n);
    auto angle = static_cast<float>(degreesToRadians * a.BoltCircleStartAngle);
    // The angles step in single precision, so that an anchor placed again from the same circle
    // lands a last digit away from where it was placed (or where a file of another build holds
    // it): an anchor already within that of its place keeps it, and showing the page changes no
    // number (a group area read 1,086.552 for the file's 1,086.551).
    const double tolerance = 1e-5 * diameter * 0.5;
    for (long i = 1; i <= n; ++i) {
        const PlanPoint placed = {static_cast<float>(diameter * 0.5 * std::cos(double{angle})),
                                  static_cast<float>(diameter * 0.5 * std::sin(double{angle}))};
        PlanPoint& stored = element(a.AnchorCoords, i);
        if (!(std::fabs(double{stored.X} - placed.X) <= tolerance &&
              std::fabs(double{stored.Z} - placed.Z) <= tolerance))
            stored = placed;
        angle = angle + step;
    }
    return 0;
}

// One column along Z (topmost first) or one row along X (leftmost first) of the stored count.
std::int16_t placeInLine(AnchorStruct& a, const GroupCentreRecord& centre, bool alongZ) {
    std::vector<float> positions;
    const float spacing = alongZ ? a.SpacingZ : a.SpacingX;
    if (ComputeSingleRowAnchorSpacing(a.NumAnchors, spacing, positions) != 0)
        return anchorsNotPlaced;
    for (long i = 1; i <= a.NumAnchors; ++i) {
        const float p = positions[static_cast<std::size_t>(i)];
        element(a.AnchorCoords, i) = alongZ ? PlanPoint{centre.CentreX, centre.CentreZ + p}
                                            : PlanPoint{centre.CentreX - p, centre.CentreZ};
    }
    return 0;
}

// The top-left node of a grid of `count` nodes `spacing` apart centred on `centre`: the centre
// less half the extent of the grid.
double halfGridExtent(std::int16_t count, float spacing) {
    if (count % 2 != 0)
        return (count / 2) * double{spacing};
    return (count / 2.0 - 1) * spacing + spacing * 0.5;
}

// A grid of nz rows of nx nodes: every node (solid pattern) or the perimeter only (edge pattern).
std::int16_t placeOnGrid(AnchorStruct& a, const GroupCentreRecord& centre) {
    const std::int16_t nx = a.AnchorsAlongX;
    const std::int16_t nz = a.AnchorsAlongZ;
    const float sx = a.SpacingX;
    const float sz = a.SpacingZ;
    const std::int16_t nodes = centre.AllGridNodes;
    if (nodes == perimeterNodes)
        a.NumAnchors = int16Result(int16Result(int16Result(2L * nz) + int16Result(2L * nx)) - 4L);
    else if (nodes == everyNode)
        a.NumAnchors = int16Result(long{nz} * nx);
    // Any other value keeps the count, and only the top row is placed.
    redimChecked(a.AnchorCoords, a.NumAnchors);
    auto& p = a.AnchorCoords;
    auto x = [&](long i) -> float& { return element(p, i).X; };
    auto z = [&](long i) -> float& { return element(p, i).Z; };

    x(1) = static_cast<float>(centre.CentreX - halfGridExtent(nx, sx));
    z(1) = static_cast<float>(centre.CentreZ + halfGridExtent(nz, sz));
    const float z1 = z(1);
    for (long i = 2; i <= nx; ++i)
        x(i) = x(i - 1) + sx;
    for (long i = 2; i <= nx; ++i)
        z(i) = z1;

    if (nodes == everyNode) {
        // Each node takes the X of the node above it and lies sz below it.
        for (long row = 2; row <= nz; ++row)
            for (long i = int16Result((row - 1) * nx) + 1L; i <= int16Result(row * nx); ++i) {
                x(i) = x(i - nx);
                z(i) = z(i - nx) - sz;
            }
    } else if (nodes == perimeterNodes) {
        // Middle rows: the left then the right anchor, each sz below the one above it.
        for (long row = 2; row <= nz - 1; ++row) {
            const long left = nx + int16Result(2L * (row - 2)) + 1;
            x(left) = x(1);
            x(left + 1) = x(nx);
            z(left) = row == 2 ? z1 - sz : z(left - 2) - sz;
            z(left + 1) = row == 2 ? z1 - sz : z(left - 1) - sz;
        }
        const long bottomBefore = nz > 2 ? nx + int16Result(2L * (nz - 2)) : nx;
        const float bottomZ = nz > 2 ? z1 - static_cast<float>(nz - 1) * sz : z1 - sz;
        for (long j = 1; j <= nx; ++j) {
            x(bottomBefore + j) = x(j);
            z(bottomBefore + j) = bottomZ;
        }
    }
    return 0;
}

} // namespace

std::int16_t ComputeSingleRowAnchorSpacing(std::int32_t n, float spacing,
                                           std::vector<float>& positions) {
    if (spacing < 0 || n <= 0)
        return -1;
    try {
        const bool even = n % 2 == 0;
        const std::int16_t h = int16Result(even ? n / 2 : (n - 1) / 2);
        const float half = even ? spacing * 0.5f : 0.0f;
        redim(positions, static_cast<std::size_t>(n));
        for (long i = 1; i <= h; ++i) {
            const float v = static_cast<float>(h - i + 1) * spacing - half;
            positions[static_cast<std::size_t>(i)] = v;
            positions[static_cast<std::size_t>(n - i + 1)] = -v;
        }
        return 0;
    } catch (...) {
        RecordError(programName, "ComputeSingleRowAnchorSpacing", moduleName);
        return -1;
    }
}

std::int16_t ComputeAnchorCoordinates(AnchorStruct& anchors, const GroupCentreRecord& centre) {
    if (anchors.NumAnchors <= 0)
        return anchorsNotPlaced;
    try {
        switch (anchors.AnchorPattern) {
        case circularPattern:
            return placeOnBoltCircle(anchors);
        case rectangularPattern:
            if (anchors.AnchorsAlongX < 2)
                return placeInLine(anchors, centre, true);
            if (anchors.AnchorsAlongZ < 2)
                return placeInLine(anchors, centre, false);
            return placeOnGrid(anchors, centre);
        default: // coordinates of the user's own
            return 0;
        }
    } catch (...) {
        RecordError(programName, "ComputeAnchorCoordinates", moduleName);
        return anchorsNotPlaced;
    }
}

} // namespace kelvarin::geometry
