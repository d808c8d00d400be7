#pragma once
// Strip members (one per anchor) and their collection, which also computes the group values of
// its members: centroid, centroid-relative copies, squared-distance sums and product moment.

#include "platform/collections/collections.h"
#include "strips/loads.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace skelmar {

// A member's properties that can be named as text. The strips are built by naming "XCoord" and
// "ZCoord"; the engine's routines that serve both directions name the coordinates too.
enum class MemberProperty {
    ZDimension,
    XDimension,
    ZCoord,
    XCoord,
    Description,
    OriginalID,
    ZLengthArea,
    XLengthArea
};

// The property of that name (letter case ignored, as late-bound names are); a name that members
// do not have fails with error 438.
MemberProperty memberPropertyNamed(std::string_view name);

class clsMember {
public:
    float ZDimension = 0;
    float XDimension = 0;
    float ZCoord = 0;
    float XCoord = 0;
    std::string Description;
    std::int16_t OriginalID = 0;
    float ZLengthArea = 0;
    float XLengthArea = 0;

    // Read and write by name. Numbers only: naming Description fails with a type mismatch.
    // A number written to OriginalID is rounded half to even; outside 16 bits it overflows.
    double numberByName(std::string_view name) const;
    void setNumberByName(std::string_view name, double value);
    double number(MemberProperty property) const;
    // The value as the text a key is made of.
    std::string text(MemberProperty property) const;
};

// A copy of a member as the strips make one: ID, description, coordinates and sizes; the
// projected-area extents start again at 0.
std::shared_ptr<clsMember> copyMember(const clsMember& member);

// The plain ordered list of members behind MembersAtCentroid (records without keys).
using MemberCollection = platform::KeyedCollection<clsMember>;

class collMembers : public platform::KeyedCollection<clsMember> {
public:
    // Group values: plain stored values, computed only by GetMemberGroupParameters.
    std::shared_ptr<MemberCollection> MembersAtCentroid;
    std::shared_ptr<collLoads> UltLoadCombinations;
    std::shared_ptr<collLoads> AllLoadCombinations;
    float GroupProductMomOfInertia = 0;
    float DistanceSquareZ = 0;
    float DistanceSquareX = 0;
    float GroupEccentricityZ = 0;
    float GroupEccentricityX = 0;

    // Before wins over After; with neither the member goes to the end.
    Pointer Add(std::int16_t OriginalID, const std::string& Description, float XCoord, float ZCoord,
                float XDimension, float ZDimension, const std::string& sKey = {},
                const std::optional<platform::CollectionIndex>& Before = std::nullopt,
                const std::optional<platform::CollectionIndex>& After = std::nullopt);

    // Computes the six group values from the members as they stand. An empty collection fails
    // with an arithmetic error (0/0), as does any value that leaves the float range; either
    // way nothing is changed.
    void GetMemberGroupParameters();

    // The five numeric group values read and written by name ("DistanceSquareX", ...).
    float numberByName(std::string_view name) const;
    void setNumberByName(std::string_view name, float value);

private:
    static float collMembers::*groupValueNamed(std::string_view name);
};

} // namespace skelmar
