// Strip building: members moved to the host member's corner, X- and Z-strips for grid, staggered
// and irregular layouts, exact offsets, the stable sort by a named property, rebuilds and
// failures.

#include "strips/sortcollection.h"
#include "strips/stripinfo.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using platform::Error;
using skelmar::clsStripInfo;
using skelmar::collMembers;
using skelmar::collStrips;
using skelmar::cvStripDirection;
namespace ErrorNumber = platform::ErrorNumber;

namespace {

constexpr long objectDoesNotSupportProperty = ErrorNumber::ObjectDoesNotSupportProperty;

using testsupport::errorOf;

struct Anchor {
    std::int16_t id;
    float x, z;
};

// The members as the engine hands them in: keyed by ID, measured from the member centre.
std::shared_ptr<collMembers> membersOf(const std::vector<Anchor>& anchors) {
    auto members = std::make_shared<collMembers>();
    for (const auto& a : anchors)
        members->Add(a.id, "Anchor " + std::to_string(a.id), a.x, a.z, 0.625f, 0.625f,
                     std::to_string(a.id));
    return members;
}

std::vector<int> ids(const collMembers& members) {
    std::vector<int> out;
    for (const auto& m : members)
        out.push_back(m->OriginalID);
    return out;
}

struct ExpectedStrip {
    float offset;
    std::vector<int> ids; // in order along the strip
};

// Checks numbering, direction, offsets, members and their order along each strip.
void expectStrips(const std::shared_ptr<collStrips>& strips,
                  const std::vector<ExpectedStrip>& expected, cvStripDirection direction) {
    ASSERT_TRUE(strips);
    ASSERT_EQ(strips->Count(), static_cast<long>(expected.size()));
    const bool xStrip = direction == cvStripDirection::enZDirection;
    for (long i = 1; i <= strips->Count(); ++i) {
        SCOPED_TRACE("strip " + std::to_string(i));
        const auto& strip = *strips->Item(i);
        const auto& want = expected[static_cast<std::size_t>(i - 1)];
        EXPECT_EQ(strip.ID, i);
        EXPECT_EQ(strip.Description, std::to_string(i));
        EXPECT_EQ(strip.ParallelDirection, direction);
        EXPECT_EQ(strip.OffsetFromAxis, want.offset);
        ASSERT_TRUE(strip.oMembers);
        EXPECT_EQ(ids(*strip.oMembers), want.ids);
        float previous = -INFINITY;
        for (const auto& m : *strip.oMembers) {
            EXPECT_EQ(xStrip ? m->XCoord : m->ZCoord, want.offset);
            const float along = xStrip ? m->ZCoord : m->XCoord;
            EXPECT_GE(along, previous);
            previous = along;
        }
    }
}

TEST(StripBuilding, Layouts) {
    struct Case {
        const char* name;
        float hostX, hostZ;
        std::vector<Anchor> anchors;
        std::vector<ExpectedStrip> xStrips, zStrips;
    };
    // 6 and the float just above it once moved: 12 + 6 = 18 against 18 + 1 ulp.
    const float justAbove6 = std::nextafter(18.0f, 19.0f) - 12.0f;
    const std::vector<Case> cases = {
        // 24 x 30 host, (+-6, +-9): copies at X 12 -+ 6 = 6, 18 and Z 15 -+ 9 = 6, 24.
        {"four anchors",
         24,
         30,
         {{1, -6, -9}, {2, 6, -9}, {3, -6, 9}, {4, 6, 9}},
         {{6, {1, 3}}, {18, {2, 4}}},
         {{6, {1, 2}}, {24, {3, 4}}}},
        // 2 x 3 grid numbered row by row, X = +-4, Z = -8, 0, 8 in a 20 x 30 host:
        // X 10 -+ 4 = 6, 14; Z 15 + (-8, 0, 8) = 7, 15, 23.
        {"2x3 grid",
         20,
         30,
         {{1, -4, -8}, {2, 4, -8}, {3, -4, 0}, {4, 4, 0}, {5, -4, 8}, {6, 4, 8}},
         {{6, {1, 3, 5}}, {14, {2, 4, 6}}},
         {{7, {1, 2}}, {15, {3, 4}}, {23, {5, 6}}}},
        // Staggered rows in a 30 x 20 host: row Z = -5 at X = -6, 2, 10 and row Z = 5 at
        // X = -2, 6. X 15 + x = 9, 17, 25 and 13, 21 interleave into five one-anchor strips.
        {"staggered",
         30,
         20,
         {{1, -6, -5}, {2, 2, -5}, {3, 10, -5}, {4, -2, 5}, {5, 6, 5}},
         {{9, {1}}, {13, {4}}, {17, {2}}, {21, {5}}, {25, {3}}},
         {{5, {1, 2, 3}}, {15, {4, 5}}}},
        {"single anchor", 10, 10, {{1, 1, -2}}, {{6, {1}}}, {{3, {1}}}},
        // Handed in out of order: strips are numbered by ascending offset.
        {"out of order",
         20,
         20,
         {{1, 5, 0}, {2, -5, 0}, {3, 0, 0}},
         {{5, {2}}, {10, {3}}, {15, {1}}},
         {{10, {2, 3, 1}}}},
        // Strips join exactly equal offsets only.
        {"6 and 6.001",
         24,
         24,
         {{1, 6, 0}, {2, 6.001f, 0}},
         {{18, {1}}, {12 + 6.001f, {2}}},
         {{12, {1, 2}}}},
        {"last digit",
         24,
         24,
         {{1, 6, 0}, {2, justAbove6, 0}},
         {{18, {1}}, {std::nextafter(18.0f, 19.0f), {2}}},
         {{12, {1, 2}}}},
        // Coincident anchors keep the order they were handed in, in both strips.
        {"coincident",
         10,
         10,
         {{2, 0, 0}, {1, 0, 0}, {3, 0, -1}},
         {{5, {3, 2, 1}}},
         {{4, {3}}, {5, {2, 1}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsStripInfo info;
        info.HostMemberXDim = c.hostX;
        info.HostMemberZDim = c.hostZ;
        auto members = membersOf(c.anchors);
        info.setoMembersInfo(members);
        EXPECT_EQ(info.oMembersInfo(), members);
        {
            SCOPED_TRACE("X-strips");
            expectStrips(info.oXStripsInfo(), c.xStrips, cvStripDirection::enZDirection);
        }
        {
            SCOPED_TRACE("Z-strips");
            expectStrips(info.oZStripsInfo(), c.zStrips, cvStripDirection::enXDirection);
        }
        EXPECT_EQ(info.stripsByName("oXStripsInfo"), info.oXStripsInfo());
        EXPECT_EQ(info.stripsByName("oZStripsInfo"), info.oZStripsInfo());
    }
}

TEST(StripBuilding, MembersInfoKeepsItsOwnCoordinatesAndGetsTheGroupValues) {
    clsStripInfo info;
    info.HostMemberXDim = 24;
    info.HostMemberZDim = 30;
    auto members = membersOf({{1, -6, -9}, {2, 6, -9}, {3, -6, 9}, {4, 6, 9}});
    members->Item(1)->XLengthArea = 5;
    info.setoMembersInfo(members);

    EXPECT_EQ(members->Item(1)->XCoord, -6);
    EXPECT_EQ(members->Item(1)->ZCoord, -9);
    EXPECT_EQ(members->GroupEccentricityX, 0);
    EXPECT_EQ(members->GroupEccentricityZ, 0);
    EXPECT_FLOAT_EQ(members->DistanceSquareX, 144); // 4 * 6^2
    EXPECT_FLOAT_EQ(members->DistanceSquareZ, 324); // 4 * 9^2
    ASSERT_TRUE(members->MembersAtCentroid);
    EXPECT_EQ(members->MembersAtCentroid->Item(4)->XCoord, 6);

    // Strip members are copies without areas: changing one leaves the members handed in alone.
    auto first = info.oXStripsInfo()->Item(1)->oMembers->Item(1);
    EXPECT_EQ(first->OriginalID, 1);
    EXPECT_NE(first, members->Item(1));
    EXPECT_EQ(first->XLengthArea, 0);
    EXPECT_EQ(first->Description, "Anchor 1");
    EXPECT_EQ(first->XDimension, 0.625f);
    first->XCoord = 99;
    first->ZLengthArea = 3;
    EXPECT_EQ(members->Item(1)->XCoord, -6);
    EXPECT_EQ(members->Item(1)->ZLengthArea, 0);

    // A strip's member collection carries no group values of its own.
    const auto& stripMembers = *info.oZStripsInfo()->Item(2)->oMembers;
    EXPECT_EQ(stripMembers.DistanceSquareX, 0);
    EXPECT_FALSE(stripMembers.MembersAtCentroid);
}

TEST(StripBuilding, RebuildReplacesStripsAndEarlierHoldersKeepTheirs) {
    clsStripInfo info;
    EXPECT_FALSE(info.oXStripsInfo());
    EXPECT_FALSE(info.oZStripsInfo());
    info.HostMemberXDim = 24;
    info.HostMemberZDim = 30;
    auto members = membersOf({{1, -6, -9}, {2, 6, -9}});
    info.setoMembersInfo(members);
    auto firstX = info.oXStripsInfo();
    auto firstZ = info.oZStripsInfo();

    // Later changes count only from the next write.
    info.HostMemberXDim = 40;
    members->Item(2)->ZCoord = 9;
    EXPECT_EQ(info.oXStripsInfo()->Item(1)->OffsetFromAxis, 6);

    info.setoMembersInfo(members);
    EXPECT_NE(info.oXStripsInfo(), firstX);
    EXPECT_NE(info.oZStripsInfo(), firstZ);
    EXPECT_EQ(info.oXStripsInfo()->Item(1)->OffsetFromAxis, 14); // 20 - 6
    EXPECT_EQ(info.oZStripsInfo()->Count(), 2);
    EXPECT_EQ(firstX->Item(1)->OffsetFromAxis, 6);
    EXPECT_EQ(firstZ->Count(), 1);
}

TEST(StripBuilding, FailedWritesKeepTheStripsTheyHad) {
    struct Case {
        const char* name;
        std::shared_ptr<collMembers> members;
        long error;
    };
    auto duplicate = membersOf({{1, 0, 0}});
    duplicate->Add(1, "again", 3, 3, 0.5f, 0.5f, "other key");
    const std::vector<Case> cases = {
        {"empty (0/0 in the centroid)", std::make_shared<collMembers>(), ErrorNumber::Overflow},
        {"repeated ID", duplicate, ErrorNumber::KeyAlreadyAssociated},
        {"no collection", nullptr, ErrorNumber::ObjectVariableNotSet},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clsStripInfo fresh;
        EXPECT_EQ(errorOf([&] { fresh.setoMembersInfo(c.members); }), c.error);
        EXPECT_EQ(fresh.oMembersInfo(), c.members); // stored before the build
        EXPECT_FALSE(fresh.oXStripsInfo());
        EXPECT_FALSE(fresh.oZStripsInfo());

        clsStripInfo built;
        built.HostMemberXDim = built.HostMemberZDim = 10;
        built.setoMembersInfo(membersOf({{1, 0, 0}, {2, 1, 0}}));
        auto xStrips = built.oXStripsInfo();
        auto zStrips = built.oZStripsInfo();
        EXPECT_EQ(errorOf([&] { built.setoMembersInfo(c.members); }), c.error);
        EXPECT_EQ(built.oXStripsInfo(), xStrips);
        EXPECT_EQ(built.oZStripsInfo(), zStrips);
        EXPECT_EQ(xStrips->Count(), 2);
    }
    // A repeated ID fails before the group values of the members handed in are touched.
    EXPECT_EQ(duplicate->DistanceSquareX, 0);
    EXPECT_FALSE(duplicate->MembersAtCentroid);

    clsStripInfo info;
    EXPECT_EQ(errorOf([&] { info.stripsByName("oYStripsInfo"); }), objectDoesNotSupportProperty);
}

TEST(SortCollection, StableWithTiesInBothDirections) {
    // IDs 1..5 with XCoord 3, 1, 3, 1, 2.
    auto source = membersOf({{1, 3, 0}, {2, 1, 0}, {3, 3, 0}, {4, 1, 0}, {5, 2, 0}});
    source->GetMemberGroupParameters();
    source->GroupProductMomOfInertia = 9;

    auto ascending = skelmar::SortCollection(*source, "XCoord", true, "");
    EXPECT_EQ(ids(*ascending), (std::vector<int>{2, 4, 5, 1, 3}));
    auto descending = skelmar::SortCollection(*source, "XCoord", false, "");
    EXPECT_EQ(ids(*descending), (std::vector<int>{1, 3, 5, 2, 4}));
    EXPECT_EQ(ids(*source), (std::vector<int>{1, 2, 3, 4, 5}));

    // Members that never moved keep their ID key; those moved to the front (2, 4, 5 when
    // ascending) have none.
    EXPECT_EQ(ascending->Item("1")->OriginalID, 1);
    EXPECT_EQ(ascending->Item("3")->OriginalID, 3);
    EXPECT_EQ(errorOf([&] { ascending->Item("2"); }), ErrorNumber::InvalidProcedureCall);
    // With a key property, a moved member is keyed by that property's text.
    auto keyed = skelmar::SortCollection(*source, "XCoord", true, "Description");
    EXPECT_EQ(keyed->Item("Anchor 4")->OriginalID, 4);
    EXPECT_EQ(keyed->Item("1")->OriginalID, 1);

    // Copies, with the source's centroid and sums; the centroid copies are shared.
    EXPECT_NE(ascending->Item(4), source->Item(1));
    EXPECT_EQ(ascending->GroupEccentricityX, source->GroupEccentricityX);
    EXPECT_EQ(ascending->DistanceSquareX, source->DistanceSquareX);
    EXPECT_EQ(ascending->GroupProductMomOfInertia, 0);
    EXPECT_EQ(ascending->MembersAtCentroid, source->MembersAtCentroid);

    EXPECT_EQ(skelmar::SortCollection(collMembers{}, "XCoord", true, "")->Count(), 0);
}

TEST(SortCollection, UnknownNamesAndTooManyMembersFail) {
    auto two = membersOf({{1, 1, 0}, {2, 0, 0}});
    EXPECT_EQ(errorOf([&] { skelmar::SortCollection(*two, "YCoord", true, ""); }),
              objectDoesNotSupportProperty);
    EXPECT_EQ(errorOf([&] { skelmar::SortCollection(*two, "XCoord", true, "Colour"); }),
              objectDoesNotSupportProperty);
    EXPECT_EQ(errorOf([&] {
                  skelmar::CreateStrips(*two, "YCoord", "XCoord", cvStripDirection::enXDirection);
              }),
              objectDoesNotSupportProperty);

    // Positions are 16-bit: 32,768 members cannot be sorted.
    collMembers many;
    for (int i = 0; i < 32768; ++i)
        many.Add(1, "", 0, 0, 0, 0);
    EXPECT_EQ(errorOf([&] { skelmar::SortCollection(many, "XCoord", true, ""); }),
              ErrorNumber::Overflow);
}

} // namespace
