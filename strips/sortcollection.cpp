// The stable sort of members by a named property and the grouping of sorted members into strips.

#include "strips/sortcollection.h"

#include "strips/arithmetic.h"

#include <cstdint>
#include <limits>
#include <string>
#include <variant>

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

} // namespace

std::shared_ptr<collMembers> SortCollection(const collMembers& source,
                                            std::string_view sortProperty, bool ascending,
                                            std::string_view keyProperty) {
    const long n = source.Count();
    if (n > maxPosition)
        platform::raiseError(platform::ErrorNumber::Overflow, detail::errorSource);

    auto sorted = std::make_shared<collMembers>();
    for (const auto& member : source)
        sorted->Append(copyMember(*member), idKey(*member));
    sorted->GroupEccentricityX = source.GroupEccentricityX;
    sorted->GroupEccentricityZ = source.GroupEccentricityZ;
    sorted->DistanceSquareX = source.DistanceSquareX;
    sorted->DistanceSquareZ = source.DistanceSquareZ;

    // Selection sort that moves the chosen member to the front of the unsorted part rather than
    // swapping: with the strict comparisons, members of equal value keep their order.
    if (n >= 2) {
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

    long counter = 0;
    for (const auto& member : sorted) {
        const float offset = offsetOf(*member);
        // Strips join members of exactly equal offset only.
        bool known = false;
        for (const auto& strip : *strips)
            if (strip->OffsetFromAxis == offset) {
                known = true;
                break;
            }
        if (known)
            continue;

        collMembers row;
        for (const auto& other : sorted)
            if (offsetOf(*other) == offset)
                row.Append(copyMember(*other));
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
