#pragma once
// Strips: rows of anchors that share one X (an X-strip) or one Z (a Z-strip), built from the
// members of an anchor group and measured from the host member's corner at the -X and -Z faces.

#include "platform/collections/collections.h"
#include "strips/members.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace skelmar {

// The direction in which a strip runs.
enum class cvStripDirection { enXDirection = 0, enZDirection = 1 };

class clsStrip {
public:
    std::shared_ptr<collMembers> oMembers; // in ascending order along the strip
    cvStripDirection ParallelDirection = cvStripDirection::enXDirection;
    float OffsetFromAxis = 0; // the coordinate the members share, from the host member's corner
    std::string Description;  // the strip number as text
    std::int16_t ID = 0;      // 1, 2, ... in ascending OffsetFromAxis
};

class collStrips : public platform::KeyedCollection<clsStrip> {
public:
    // oMembers is kept as the very collection passed.
    Pointer Add(std::int16_t ID, const std::string& Description, float OffsetFromAxis,
                cvStripDirection ParallelDirection, std::shared_ptr<collMembers> oMembers,
                const std::string& sKey = {});
};

class clsStripInfo {
public:
    float HostMemberZDim = 0; // length of the host member
    float HostMemberXDim = 0; // width of the host member

    // Nothing until the first build; each build replaces both, and a holder of earlier strips
    // keeps them unchanged.
    std::shared_ptr<collStrips> oXStripsInfo() const { return xStrips_; }
    std::shared_ptr<collStrips> oZStripsInfo() const { return zStrips_; }
    std::shared_ptr<collMembers> oMembersInfo() const { return members_; }

    // Keeps the members (the collection itself, not a copy), computes their group values and
    // builds the strips from the host sizes as they are now. The host sizes must be written
    // first. The members are kept even when the build fails; the strips then stay as they were.
    void setoMembersInfo(std::shared_ptr<collMembers> members);

    // The strips read by name: "oXStripsInfo" or "oZStripsInfo".
    std::shared_ptr<collStrips> stripsByName(std::string_view name) const;

private:
    std::shared_ptr<collMembers> members_;
    std::shared_ptr<collMembers> ShiftedMembers;
    std::shared_ptr<collStrips> xStrips_;
    std::shared_ptr<collStrips> zStrips_;

    void BuildStrips();
    void ShiftMembersToCorner();
    void UpdateMemberGroupParameters();
};

} // namespace skelmar
