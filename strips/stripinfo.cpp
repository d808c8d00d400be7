// Strips of an anchor group: the members moved to the host member's corner, their group values,
// and the X- and Z-strips.

#include "strips/stripinfo.h"

#include "strips/arithmetic.h"
#include "strips/sortcollection.h"

#include <string>
#include <utility>

namespace skelmar {

collStrips::Pointer collStrips::Add(std::int16_t ID, const std::string& Description,
                                    float OffsetFromAxis, cvStripDirection ParallelDirection,
                                    std::shared_ptr<collMembers> oMembers,
                                    const std::string& sKey) {
    auto strip = std::make_shared<clsStrip>();
    strip->ID = ID;
    strip->Description = Description;
    strip->OffsetFromAxis = OffsetFromAxis;
    strip->ParallelDirection = ParallelDirection;
    strip->oMembers = std::move(oMembers);
    return Append(strip, sKey);
}

void clsStripInfo::setoMembersInfo(std::shared_ptr<collMembers> members) {
    members_ = std::move(members);
    BuildStrips();
}

std::shared_ptr<collStrips> clsStripInfo::stripsByName(std::string_view name) const {
    if (detail::sameName(name, "oXStripsInfo"))
        return xStrips_;
    if (detail::sameName(name, "oZStripsInfo"))
        return zStrips_;
    detail::raiseUnknownProperty(name);
}

void clsStripInfo::BuildStrips() {
    ShiftMembersToCorner();
    // An X-strip holds the members of one X and runs along Z; a Z-strip the reverse.
    xStrips_ = CreateStrips(*SortCollection(*ShiftedMembers, "XCoord", true, {}), "XCoord",
                            "ZCoord", cvStripDirection::enZDirection);
    zStrips_ = CreateStrips(*SortCollection(*ShiftedMembers, "ZCoord", true, {}), "ZCoord",
                            "XCoord", cvStripDirection::enXDirection);
}

void clsStripInfo::ShiftMembersToCorner() {
    ShiftedMembers = std::make_shared<collMembers>();
    if (!members_)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet, detail::errorSource);
    // The members come measured from the centre of the host member; the strips measure from
    // its corner at the smallest X and Z.
    for (const auto& member : *members_) {
        auto copy = ShiftedMembers->Append(copyMember(*member), std::to_string(member->OriginalID));
        copy->XCoord = detail::toFloat(double(HostMemberXDim) * 0.5 + copy->XCoord);
        copy->ZCoord = detail::toFloat(double(HostMemberZDim) * 0.5 + copy->ZCoord);
    }
    UpdateMemberGroupParameters();
    ShiftedMembers->GroupEccentricityX = members_->GroupEccentricityX;
    ShiftedMembers->GroupEccentricityZ = members_->GroupEccentricityZ;
    ShiftedMembers->DistanceSquareX = members_->DistanceSquareX;
    ShiftedMembers->DistanceSquareZ = members_->DistanceSquareZ;
    ShiftedMembers->MembersAtCentroid = members_->MembersAtCentroid;
}

void clsStripInfo::UpdateMemberGroupParameters() {
    // The group values are those of the members as handed in, with their own coordinates.
    members_->GetMemberGroupParameters();
}

} // namespace skelmar
