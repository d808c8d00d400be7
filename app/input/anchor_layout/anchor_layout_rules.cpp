/*
 * Reads the numbers typed into the page's boxes, counts the anchors of a grid and re-sizes the
 * per-anchor arrays. The functions keep no state of their own. A re-count works out its number
 * first, then stores the counts, and resizes the records last, so a count that throws leaves the
 * project as it was.
 */
#include "app/input/anchor_layout/anchor_layout_rules.h"

#include "app/input/geometry/geometry_support.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

namespace kelvarin::input {

using geometry::detail::element;
using geometry::detail::int16Result;

namespace {

constexpr float lowestCrackedPsiCV = 1.0f;
constexpr float highestCrackedPsiCV = 1.4f;

} // namespace

std::optional<float> numberInBox(const std::string& text) {
    return platform::parseFloat(text);
}

bool usableShearEdge(float distance) {
    return distance >= 0;
}

std::optional<std::int16_t> countInBox(const std::string& text) {
    if (text.empty())
        return std::nullopt;
    if (const auto count = platform::parseInt16(text))
        return count;
    // Both failures reach this point; the wider parse tells them apart, so 40000 raises Overflow
    // and "abc" Type mismatch.
    platform::raiseError(platform::parseNumber(text) ? platform::ErrorNumber::Overflow
                                                     : platform::ErrorNumber::TypeMismatch);
}

bool beyondFloat(const std::string& text) {
    return platform::parseNumber(text) && !platform::parseFloat(text);
}

bool beyondCount(const std::string& text) {
    return platform::parseNumber(text) && !platform::parseInt16(text);
}

std::optional<GridCount> gridAnchorCount(std::int16_t nx, std::int16_t nz,
                                         std::int16_t allGridNodes, std::int16_t current) {
    constexpr std::int16_t edgePattern = 0;
    constexpr std::int16_t solidPattern = 1;
    GridCount g{nx, nz, current};
    if (nx >= 2 && nz >= 2) {
        // The corners count once: 4 by 3 gives 2 (4 + 3 - 2) = 10 on the edge and 12 solid. The
        // sum and product are worked in long, so int16Result can still see that 200 by 200 is
        // 40000.
        if (allGridNodes == edgePattern)
            g.anchors = int16Result(2L * (long{nx} + nz - 2));
        else if (allGridNodes == solidPattern)
            g.anchors = int16Result(long{nx} * nz);
    } else if (nx >= 2) {
        // A single row skips the edge formula, which would give 8 for 5 by 1.
        g.anchors = nx;
        g.alongZ = 1;
    } else if (nz >= 2) {
        g.anchors = nz;
        g.alongX = 1;
    } else if (nx == 1 || nz == 1) {
        g.anchors = 1;
        g.alongX = 1;
        g.alongZ = 1;
    } else {
        return std::nullopt;
    }
    return g;
}

void resizeAnchorRecords(ProjectData& project, std::int16_t count) {
    if (count < 1)
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange);
    auto& a = project.AnchorData;
    const auto n = static_cast<std::size_t>(count);
    redim(a.AnchorCoords, n);
    redimPreserve(a.AnchorProps, n);
    redimPreserve(a.Anchors, n);
    // Unlike the records copied below, these values are not replaced by anchor 1's.
    redimPreserve(project.AnchorAuxValues, n);
    a.AnchorCoordsEdited = flagFalse;
    a.EdgeDistancesRevised = flagFalse;
    // Anchor 1 is the template of the group.
    const AnchorPropertyRecord props = element(a.AnchorProps, 1);
    const AnchorRecord anchor = element(a.Anchors, 1);
    for (std::size_t i = 2; i <= n; ++i) {
        a.AnchorProps[i] = props;
        a.Anchors[i] = anchor;
    }
}

float crackedPsiCVInRange(float stored) {
    // Not clamped to the nearer limit: 1.5 becomes 1.0, not 1.4.
    return stored < lowestCrackedPsiCV || stored > highestCrackedPsiCV ? lowestCrackedPsiCV
                                                                       : stored;
}

} // namespace kelvarin::input
