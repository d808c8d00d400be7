// Strip members and the group values of a member collection.

#include "strips/members.h"

#include "strips/arithmetic.h"

#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace skelmar {

using detail::toFloat;

namespace {

constexpr std::array<std::pair<std::string_view, MemberProperty>, 8> memberProperties{{
    {"ZDimension", MemberProperty::ZDimension},
    {"XDimension", MemberProperty::XDimension},
    {"ZCoord", MemberProperty::ZCoord},
    {"XCoord", MemberProperty::XCoord},
    {"Description", MemberProperty::Description},
    {"OriginalID", MemberProperty::OriginalID},
    {"ZLengthArea", MemberProperty::ZLengthArea},
    {"XLengthArea", MemberProperty::XLengthArea},
}};

float clsMember::*floatProperty(MemberProperty property) {
    switch (property) {
    case MemberProperty::ZDimension:
        return &clsMember::ZDimension;
    case MemberProperty::XDimension:
        return &clsMember::XDimension;
    case MemberProperty::ZCoord:
        return &clsMember::ZCoord;
    case MemberProperty::XCoord:
        return &clsMember::XCoord;
    case MemberProperty::ZLengthArea:
        return &clsMember::ZLengthArea;
    case MemberProperty::XLengthArea:
        return &clsMember::XLengthArea;
    case MemberProperty::Description:
    case MemberProperty::OriginalID:
        break;
    }
    return nullptr;
}

// Half to even, as every conversion of a floating value to a 16-bit integer in the program.
std::int16_t toInt16HalfEven(double value) {
    try {
        return platform::toInt16(value);
    } catch (const platform::Error&) {
        platform::raiseError(platform::ErrorNumber::Overflow, detail::errorSource);
    }
}

} // namespace

MemberProperty memberPropertyNamed(std::string_view name) {
    for (const auto& [propertyName, property] : memberProperties)
        if (detail::sameName(propertyName, name))
            return property;
    detail::raiseUnknownProperty(name);
}

double clsMember::number(MemberProperty property) const {
    if (property == MemberProperty::OriginalID)
        return OriginalID;
    if (auto field = floatProperty(property))
        return this->*field;
    platform::raiseError(platform::ErrorNumber::TypeMismatch, detail::errorSource);
}

std::string clsMember::text(MemberProperty property) const {
    if (property == MemberProperty::Description)
        return Description;
    if (property == MemberProperty::OriginalID)
        return std::to_string(OriginalID);
    // The shortest text that reads back to the same float.
    std::array<char, 32> buffer{};
    auto result =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), this->*floatProperty(property));
    return std::string(buffer.data(), result.ptr);
}

double clsMember::numberByName(std::string_view name) const {
    return number(memberPropertyNamed(name));
}

void clsMember::setNumberByName(std::string_view name, double value) {
    MemberProperty property = memberPropertyNamed(name);
    if (property == MemberProperty::OriginalID)
        OriginalID = toInt16HalfEven(value);
    else if (auto field = floatProperty(property))
        this->*field = toFloat(value);
    else
        platform::raiseError(platform::ErrorNumber::TypeMismatch, detail::errorSource);
}

std::shared_ptr<clsMember> copyMember(const clsMember& member) {
    auto copy = std::make_shared<clsMember>();
    copy->OriginalID = member.OriginalID;
    copy->Description = member.Description;
    copy->XCoord = member.XCoord;
    copy->ZCoord = member.ZCoord;
    copy->XDimension = member.XDimension;
    copy->ZDimension = member.ZDimension;
    return copy;
}

collMembers::Pointer collMembers::Add(std::int16_t OriginalID, const std::string& Description,
                                      float XCoord, float ZCoord, float XDimension,
                                      float ZDimension, const std::string& sKey,
                                      const std::optional<platform::CollectionIndex>& Before,
                                      const std::optional<platform::CollectionIndex>& After) {
    auto member = std::make_shared<clsMember>();
    member->OriginalID = OriginalID;
    member->Description = Description;
    member->XCoord = XCoord;
    member->ZCoord = ZCoord;
    member->XDimension = XDimension;
    member->ZDimension = ZDimension;
    return Insert(member, sKey, Before, After);
}

void collMembers::GetMemberGroupParameters() {
    // Every value is worked out first and stored at the end, so that a failure changes nothing.
    // Running sums are rounded to a 32-bit float after every addition; a product of two floats
    // is exact in double and rounded only with the sum it joins.
    const long n = Count();

    float sumX = 0, sumZ = 0;
    for (const auto& member : *this) {
        sumX = toFloat(double(sumX) + member->XCoord);
        sumZ = toFloat(double(sumZ) + member->ZCoord);
    }
    if (n == 0) // 0/0: no centroid for no members
        platform::raiseError(platform::ErrorNumber::Overflow, detail::errorSource);
    const float eccentricityX = toFloat(double(sumX) / double(n));
    const float eccentricityZ = toFloat(double(sumZ) / double(n));

    auto atCentroid = std::make_shared<MemberCollection>();
    for (const auto& member : *this) {
        auto copy = copyMember(*member);
        copy->XCoord = toFloat(double(member->XCoord) - eccentricityX);
        copy->ZCoord = toFloat(double(member->ZCoord) - eccentricityZ);
        atCentroid->Append(copy);
    }

    float squareX = 0, squareZ = 0, product = 0;
    for (const auto& copy : *atCentroid) {
        squareX = toFloat(double(squareX) + double(copy->XCoord) * copy->XCoord);
        squareZ = toFloat(double(squareZ) + double(copy->ZCoord) * copy->ZCoord);
        product = toFloat(double(product) + double(copy->XCoord) * copy->ZCoord);
    }
    const float productMoment =
        toFloat(double(product) - double(eccentricityZ) * eccentricityX * double(n));

    GroupEccentricityX = eccentricityX;
    GroupEccentricityZ = eccentricityZ;
    MembersAtCentroid = std::move(atCentroid);
    DistanceSquareX = squareX;
    DistanceSquareZ = squareZ;
    GroupProductMomOfInertia = productMoment;
}

float collMembers::*collMembers::groupValueNamed(std::string_view name) {
    static constexpr std::array<std::pair<std::string_view, float collMembers::*>, 5> values{{
        {"GroupProductMomOfInertia", &collMembers::GroupProductMomOfInertia},
        {"DistanceSquareZ", &collMembers::DistanceSquareZ},
        {"DistanceSquareX", &collMembers::DistanceSquareX},
        {"GroupEccentricityZ", &collMembers::GroupEccentricityZ},
        {"GroupEccentricityX", &collMembers::GroupEccentricityX},
    }};
    for (const auto& [valueName, field] : values)
        if (detail::sameName(valueName, name))
            return field;
    detail::raiseUnknownProperty(name);
}

float collMembers::numberByName(std::string_view name) const {
    return this->*groupValueNamed(name);
}

void collMembers::setNumberByName(std::string_view name, float value) {
    this->*groupValueNamed(name) = value;
}

} // namespace skelmar
