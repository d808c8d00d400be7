#pragma once
// The member types a project stores in MemberRecord::MemberType, and the kinds of member the
// program tells apart by them (a pedestal and a column are laid out, drawn and designed alike).

#include "app/data/project_data.h"
#include "platform/text/text.h"

#include <array>
#include <string_view>

namespace kelvarin {

namespace memberTypes {
inline constexpr const char* pedestal = "Pedestal";
inline constexpr const char* column = "Column";
inline constexpr const char* wall = "Wall";
inline constexpr const char* beam = "Beam";
inline constexpr const char* footing = "Footing";
} // namespace memberTypes

// The member types in the order the member page lists them.
inline constexpr std::array<const char*, 5> memberTypeNames{
    memberTypes::pedestal, memberTypes::column, memberTypes::wall, memberTypes::beam,
    memberTypes::footing};

enum class MemberKind { PedestalOrColumn, Wall, Beam, Footing, Other };

// A member type as stored, without its blank padding; compared exactly (letter case counts).
inline MemberKind memberKindOf(std::string_view type) {
    type = platform::trim(type);
    if (type == memberTypes::pedestal || type == memberTypes::column)
        return MemberKind::PedestalOrColumn;
    if (type == memberTypes::wall)
        return MemberKind::Wall;
    if (type == memberTypes::beam)
        return MemberKind::Beam;
    if (type == memberTypes::footing)
        return MemberKind::Footing;
    return MemberKind::Other;
}

// The stored member type without its blank padding.
inline std::string_view trimmedMemberType(const MemberRecord& member) {
    return platform::trim(member.MemberType.str());
}

inline MemberKind memberKindOf(const MemberRecord& member) {
    return memberKindOf(trimmedMemberType(member));
}

} // namespace kelvarin
