// The stable sort of members by a named property and the grouping of sorted members into strips.

#include "strips/sortcollection.h"

#include "strips/arithmetic.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <variant>
#include <vector>

namespace skelmar {

namespace {

// Positions and the strip counter are 16-bit integers.
constexpr long maxPosition = std::numeric_limits<std::int16_t>::max();

// Numbers compare as numbers; Description, the one text property, compares byte by byte.
using SortValue = std::variant<double, std::string>;

SortValue sortValue(const clsMember& member, MemberProperty property) {
    if (property == MemberProperty::Description)
        return member.Description;
    return member.number(property);
}

std::string idKey(const clsMember& member) {
    return std::to_string(member.OriginalID);
}

// The order and keys that the selection sort below leaves, worked out in n log n for the
// layouts of thousands of anchors: the positions of the source's members in sorted order (a
// stable sort), each with whether it keeps its key. That sort moves a member, and drops its
// key, unless when its turn comes it is the first of the members not yet placed (which stay in
// the source's order). Nothing where a value is NaN, which orders no members, or where two
// members share an OriginalID, whose keys the selection sort refuses.
std::optional<std::vector<std::pair<long, bool>>>
stableOrder(const collMembers& source, std::string_view sortProperty, bool ascending) {
    const MemberProperty sortBy = memberPropertyNamed(sortProperty);
    std::vector<SortValue> values;
    values.reserve(static_cast<std::size_t>(source.Count()));
    std::unordered_set<std::int16_t> ids;
    for (const auto& member : source) {
        if (!ids.insert(member->OriginalID).second)
            return std::nullopt;
        values.push_back(sortValue(*member, sortBy));
        if (const auto* number = std::get_if<double>(&values.back()); number && std::isnan(*number))
            return std::nullopt;
    }
    std::vector<std::size_t> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return ascending ? values[a] < values[b] : values[a] > values[b];
    });
    std::vector<bool> placed(order.size(), false);
    std::size_t firstLeft = 0;
    std::vector<std::pair<long, bool>> plan;
    plan.reserve(order.size());
    for (const std::size_t k : order) {
        while (firstLeft < placed.size() && placed[firstLeft])
            ++firstLeft;
        plan.emplace_back(static_cast<long>(k) + 1, k == firstLeft);
        placed[k] = true;
    }
    return plan;
}

} // namespace

std::shared_ptr<collMembers> SortCollection(const collMembers& source,
                                            std::string_view sortProperty, bool ascending,
                                            std::string_view keyProperty) {
    const long n = source.Count();
    if (n > maxPosition)
        platform::raiseError(platform::ErrorNumber::Overflow, detail::errorSource);

    auto sorted = std::make_shared<collMembers>();
    const auto plan = n >= 2 && keyProperty.empty()
                          ? stableOrder(source, sortProperty, ascending)
                          : std::nullopt;
    if (plan)
        for (const auto& [position, keeps] : *plan) {
            const auto& member = *source.Item(position);
            sorted->Append(copyMember(member), keeps ? idKey(member) : std::string());
        }
    else
        for (const auto& member : source)
            sorted->Append(copyMember(*member), idKey(*member));
    sorted->GroupEccentricityX = source.GroupEccentricityX;
    sorted->GroupEccentricityZ = source.GroupEccentricityZ;
    sorted->DistanceSquareX = source.DistanceSquareX;
    sorted->DistanceSquareZ = source.DistanceSquareZ;

    // Selection sort that moves the chosen member to the front of the unsorted part rather than
    // swapping: with the strict comparisons, members of equal value keep their order.
    if (n >= 2 && !plan) {
        const MemberProperty sortBy = memberPropertyNamed(sortProperty);
        for (long i = 1; i <= n - 1; ++i) {
            SortValue best = sortValue(*sorted->Item(i), sortBy);
            long bestPosition = i;
            for (long j = i + 1; j <= n; ++j) {
                SortValue value = sortValue(*sorted->Item(j), sortBy);
                if (ascending ? value < best : value > best) {
                    best = std::move(value);
                    bestPosition = j;
                }
            }
            if (bestPosition == i)
                continue;
            auto moved = sorted->Item(bestPosition);
            sorted->Remove(bestPosition);
            std::string key;
            if (!keyProperty.empty())
                key = moved->text(memberPropertyNamed(keyProperty));
            sorted->Insert(copyMember(*moved), key, platform::CollectionIndex(i), std::nullopt);
        }
    }

    sorted->MembersAtCentroid = source.MembersAtCentroid;
    return sorted;
}

std::shared_ptr<collStrips> CreateStrips(const collMembers& sorted, std::string_view offsetProperty,
                                         std::string_view alongProperty,
                                         cvStripDirection direction) {
    auto strips = std::make_shared<collStrips>();
    if (sorted.Count() == 0)
        return strips;

    const MemberProperty offsetBy = memberPropertyNamed(offsetProperty);
    auto offsetOf = [offsetBy](const clsMember& member) {
        return detail::toFloat(member.number(offsetBy));
    };

    // The members of each offset in order, found by the offset's bits (0 and -0 as one): a user
    // layout makes a strip of nearly every anchor.
    const auto bitsOf = [](float offset) {
        return std::bit_cast<std::uint32_t>(offset == 0 ? 0.0f : offset);
    };
    std::unordered_map<std::uint32_t, std::vector<collMembers::Pointer>> rows;
    for (const auto& member : sorted)
        if (const float offset = offsetOf(*member); offset == offset)
            rows[bitsOf(offset)].push_back(member);

    long counter = 0;
    for (const auto& member : sorted) {
        const float offset = offsetOf(*member);
        // Strips join members of exactly equal offset only.
        const auto group = offset == offset ? rows.find(bitsOf(offset)) : rows.end();
        if (group != rows.end() && group->second.empty())
            continue; // its strip is made
        if (group == rows.end()) {
            // A NaN offset equals none: its strip, as every strip, is looked for among all.
            bool known = false;
            for (const auto& strip : *strips)
                if (strip->OffsetFromAxis == offset) {
                    known = true;
                    break;
                }
            if (known)
                continue;
        }

        collMembers row;
        if (group != rows.end()) {
            for (const auto& other : group->second)
                row.Append(copyMember(*other));
            group->second.clear();
        } else {
            for (const auto& other : sorted)
                if (offsetOf(*other) == offset)
                    row.Append(copyMember(*other));
        }
        auto ordered = SortCollection(row, alongProperty, true, {});

        if (counter == maxPosition)
            platform::raiseError(platform::ErrorNumber::Overflow, detail::errorSource);
        ++counter;
        strips->Add(static_cast<std::int16_t>(counter), std::to_string(counter), offset, direction,
                    ordered);
    }
    return strips;
}

} // namespace skelmar
