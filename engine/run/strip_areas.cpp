#include "engine/run/strip_areas.h"

#include "engine/model/arithmetic.h"

#include <cmath>

namespace grendolt {

namespace {

constexpr double kConeReach = 1.5;

float coordinate(const skelmar::clsMember& member, StripAxis axis) {
    return axis == StripAxis::X ? member.XCoord : member.ZCoord;
}

float& extent(skelmar::clsMember& member, StripAxis axis) {
    return axis == StripAxis::X ? member.XLengthArea : member.ZLengthArea;
}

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
    float sum = 0;
    for (const auto& stripA : withXExtents) {
        if (!stripA->oMembers)
            continue;
        for (const auto& a : *stripA->oMembers)
            for (const auto& stripB : withZExtents) {
                if (!stripB->oMembers)
                    continue;
                for (const auto& b : *stripB->oMembers)
                    if (b->OriginalID == a->OriginalID)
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

} // namespace grendolt
