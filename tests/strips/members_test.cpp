// Strip members and their collection: placement by Before/After, the group values (centroid,
// centroid-relative copies, distance sums, product moment), reads by name, and the load records.

#include "strips/loads.h"
#include "strips/members.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

using platform::Error;
using skelmar::collLoads;
using skelmar::collMembers;
namespace ErrorNumber = platform::ErrorNumber;

namespace {

constexpr long objectDoesNotSupportProperty = ErrorNumber::ObjectDoesNotSupportProperty;

using testsupport::errorOf;

struct Point {
    float x, z;
};

std::shared_ptr<collMembers> membersAt(const std::vector<Point>& points) {
    auto members = std::make_shared<collMembers>();
    std::int16_t id = 0;
    for (const auto& p : points) {
        ++id;
        members->Add(id, "Anchor " + std::to_string(id), p.x, p.z, 0.5f, 0.5f, std::to_string(id));
    }
    return members;
}

std::vector<int> ids(const platform::KeyedCollection<skelmar::clsMember>& members) {
    std::vector<int> out;
    for (const auto& m : members)
        out.push_back(m->OriginalID);
    return out;
}

TEST(MemberGroupParameters, CentroidDistanceSumsAndProductMoment) {
    struct Case {
        const char* name;
        std::vector<Point> points;
        float ex, ez, dsx, dsz, product;
    };
    // Product moment = sum(x' z') - ez * ex * n over centroid-relative copies (x', z').
    const std::vector<Case> cases = {
        // One member: copy at (0, 0); 0 - 5 * 3 * 1 = -15.
        {"single", {{3, 5}}, 3, 5, 0, 0, -15},
        // Copies (-1, -1), (1, 1): sums 2 and 2; 2 - 2 * 2 * 2 = -6.
        {"diagonal", {{1, 1}, {3, 3}}, 2, 2, 2, 2, -6},
        // Copies (-2, 0), (2, 0): 4 + 4 = 8 and 0; 0 - 0 = 0.
        {"line", {{0, 0}, {4, 0}}, 2, 0, 8, 0, 0},
        // (+-3, +-2): 4 * 9 = 36, 4 * 4 = 16; x'z' cancel.
        {"rectangle", {{-3, -2}, {3, -2}, {-3, 2}, {3, 2}}, 0, 0, 36, 16, 0},
        // Irregular: sums 12 and 4 over 4 members, centroid (3, 1); copies (-6, 1), (2, 0),
        // (-2, -7), (6, 6); x'^2 = 36 + 4 + 4 + 36 = 80; z'^2 = 1 + 0 + 49 + 36 = 86;
        // x'z' = -6 + 0 + 14 + 36 = 44; 44 - 1 * 3 * 4 = 32.
        {"irregular", {{-3, 2}, {5, 1}, {1, -6}, {9, 7}}, 3, 1, 80, 86, 32},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto members = membersAt(c.points);
        members->GetMemberGroupParameters();
        EXPECT_FLOAT_EQ(members->GroupEccentricityX, c.ex);
        EXPECT_FLOAT_EQ(members->GroupEccentricityZ, c.ez);
        EXPECT_FLOAT_EQ(members->DistanceSquareX, c.dsx);
        EXPECT_FLOAT_EQ(members->DistanceSquareZ, c.dsz);
        EXPECT_FLOAT_EQ(members->GroupProductMomOfInertia, c.product);
        ASSERT_TRUE(members->MembersAtCentroid);
        ASSERT_EQ(members->MembersAtCentroid->Count(), members->Count());
        for (long i = 1; i <= members->Count(); ++i) {
            EXPECT_FLOAT_EQ(members->MembersAtCentroid->Item(i)->XCoord,
                            members->Item(i)->XCoord - c.ex);
            EXPECT_FLOAT_EQ(members->MembersAtCentroid->Item(i)->ZCoord,
                            members->Item(i)->ZCoord - c.ez);
        }
    }
}

TEST(MemberGroupParameters, CentroidCopiesAreNewMembersWithoutAreas) {
    auto members = membersAt({{1, 1}, {3, 3}});
    members->Item(1)->XLengthArea = 7;
    members->Item(1)->ZLengthArea = 8;
    members->Item(2)->XDimension = 0.75f;
    members->GetMemberGroupParameters();
    const auto& copies = *members->MembersAtCentroid;
    EXPECT_EQ(ids(copies), (std::vector<int>{1, 2}));
    EXPECT_NE(copies.Item(1), members->Item(1));
    EXPECT_EQ(copies.Item(1)->Description, "Anchor 1");
    EXPECT_FLOAT_EQ(copies.Item(2)->XDimension, 0.75f);
    EXPECT_FLOAT_EQ(copies.Item(2)->ZDimension, 0.5f);
    EXPECT_EQ(copies.Item(1)->XLengthArea, 0);
    EXPECT_EQ(copies.Item(1)->ZLengthArea, 0);
    EXPECT_EQ(copies.KeyAt(1), ""); // centroid copies carry no keys
    // The members themselves are untouched.
    EXPECT_FLOAT_EQ(members->Item(1)->XCoord, 1);
    EXPECT_FLOAT_EQ(members->Item(1)->XLengthArea, 7);
}

TEST(MemberGroupParameters, ValuesStandUntilTheNextComputation) {
    auto members = membersAt({{0, 0}, {4, 0}});
    members->GetMemberGroupParameters();
    auto firstCopies = members->MembersAtCentroid;

    members->Add(3, "Anchor 3", 8, 6, 0.5f, 0.5f, "3");
    EXPECT_FLOAT_EQ(members->GroupEccentricityX, 2);
    EXPECT_FLOAT_EQ(members->DistanceSquareX, 8);
    EXPECT_EQ(members->MembersAtCentroid, firstCopies);

    // Centroid (12 / 3, 6 / 3) = (4, 2); x' = -4, 0, 4 gives 32; z' = -2, -2, 4 gives 24.
    members->GetMemberGroupParameters();
    EXPECT_FLOAT_EQ(members->GroupEccentricityX, 4);
    EXPECT_FLOAT_EQ(members->GroupEccentricityZ, 2);
    EXPECT_FLOAT_EQ(members->DistanceSquareX, 32);
    EXPECT_FLOAT_EQ(members->DistanceSquareZ, 24);
    EXPECT_NE(members->MembersAtCentroid, firstCopies);
    EXPECT_EQ(firstCopies->Count(), 2); // a holder of the old copies keeps them
}

TEST(MemberGroupParameters, ArithmeticFaultsChangeNothing) {
    struct Case {
        const char* name;
        std::vector<Point> points;
    };
    const std::vector<Case> cases = {
        {"empty (0/0)", {}},
        // The X sum leaves the float range.
        {"overflowing sum", {{FLT_MAX, 0}, {FLT_MAX, 0}}},
        // The centroid is fine but a squared distance is not.
        {"overflowing square", {{-3e30f, 0}, {3e30f, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto members = membersAt(c.points);
        auto earlier = std::make_shared<skelmar::MemberCollection>();
        members->MembersAtCentroid = earlier;
        members->GroupEccentricityX = 1;
        members->GroupEccentricityZ = 2;
        members->DistanceSquareX = 3;
        members->DistanceSquareZ = 4;
        members->GroupProductMomOfInertia = 5;
        EXPECT_EQ(errorOf([&] { members->GetMemberGroupParameters(); }), ErrorNumber::Overflow);
        EXPECT_EQ(members->MembersAtCentroid, earlier);
        EXPECT_EQ(members->GroupEccentricityX, 1);
        EXPECT_EQ(members->GroupEccentricityZ, 2);
        EXPECT_EQ(members->DistanceSquareX, 3);
        EXPECT_EQ(members->DistanceSquareZ, 4);
        EXPECT_EQ(members->GroupProductMomOfInertia, 5);
    }
}

TEST(CollMembersAdd, SetsEveryFieldAndPlacesByBeforeAndAfter) {
    collMembers members;
    auto first = members.Add(1, "A", 1.5f, -2.5f, 0.625f, 0.75f, "1");
    EXPECT_EQ(first->OriginalID, 1);
    EXPECT_EQ(first->Description, "A");
    EXPECT_EQ(first->XCoord, 1.5f);
    EXPECT_EQ(first->ZCoord, -2.5f);
    EXPECT_EQ(first->XDimension, 0.625f);
    EXPECT_EQ(first->ZDimension, 0.75f);
    EXPECT_EQ(first->XLengthArea, 0);
    EXPECT_EQ(first->ZLengthArea, 0);
    EXPECT_EQ(members.Item("1"), first);

    members.Add(2, "B", 0, 0, 0, 0, "2");
    members.Add(3, "C", 0, 0, 0, 0, "3", platform::CollectionIndex("2"));            // before 2
    members.Add(4, "D", 0, 0, 0, 0, "", std::nullopt, platform::CollectionIndex(1)); // after 1
    // Both given: Before wins.
    members.Add(5, "E", 0, 0, 0, 0, "", platform::CollectionIndex(1),
                platform::CollectionIndex("2"));
    EXPECT_EQ(ids(members), (std::vector<int>{5, 1, 4, 3, 2}));

    // A Before naming no member, or a repeated key, adds nothing.
    EXPECT_EQ(errorOf([&] { members.Add(6, "F", 0, 0, 0, 0, "", platform::CollectionIndex(9)); }),
              ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] {
                  members.Add(6, "F", 0, 0, 0, 0, "", std::nullopt, platform::CollectionIndex("x"));
              }),
              ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { members.Add(6, "F", 0, 0, 0, 0, "3"); }),
              ErrorNumber::KeyAlreadyAssociated);
    EXPECT_EQ(members.Count(), 5);
}

TEST(ByName, MemberPropertiesAndGroupValues) {
    skelmar::clsMember member;
    member.XCoord = 1.5f;
    member.ZCoord = -2;
    member.OriginalID = 7;
    member.Description = "A7";
    EXPECT_EQ(member.numberByName("XCoord"), 1.5);
    EXPECT_EQ(member.numberByName("zcoord"), -2); // late-bound names ignore letter case
    EXPECT_EQ(member.numberByName("OriginalID"), 7);

    member.setNumberByName("XLengthArea", 4.25);
    member.setNumberByName("ZLengthArea", 3);
    EXPECT_EQ(member.XLengthArea, 4.25f);
    EXPECT_EQ(member.ZLengthArea, 3);
    // A 16-bit property takes the nearest integer, a half going to the even one.
    member.setNumberByName("OriginalID", 2.5);
    EXPECT_EQ(member.OriginalID, 2);
    member.setNumberByName("OriginalID", 3.5);
    EXPECT_EQ(member.OriginalID, 4);
    EXPECT_EQ(errorOf([&] { member.setNumberByName("OriginalID", 32767.5); }),
              ErrorNumber::Overflow);
    EXPECT_EQ(errorOf([&] { member.setNumberByName("XCoord", 1e39); }), ErrorNumber::Overflow);
    EXPECT_EQ(member.XCoord, 1.5f);
    EXPECT_EQ(member.OriginalID, 4);

    EXPECT_EQ(errorOf([&] { member.numberByName("Description"); }), ErrorNumber::TypeMismatch);
    EXPECT_EQ(errorOf([&] { member.numberByName("YCoord"); }), objectDoesNotSupportProperty);
    EXPECT_EQ(errorOf([&] { member.setNumberByName("", 1); }), objectDoesNotSupportProperty);

    auto members = membersAt({{0, 0}, {4, 0}});
    members->GetMemberGroupParameters();
    EXPECT_EQ(members->numberByName("DistanceSquareX"), 8);
    EXPECT_EQ(members->numberByName("GroupEccentricityX"), 2);
    members->setNumberByName("DistanceSquareZ", 11);
    EXPECT_EQ(members->DistanceSquareZ, 11);
    EXPECT_EQ(errorOf([&] { members->numberByName("DistanceSquareY"); }),
              objectDoesNotSupportProperty);
}

TEST(StripLoads, AddStoresTheValuesAndTheKeyRule) {
    collLoads loads;
    auto keyed = loads.Add(3, "D + L", -40, 1.5f, -2.5f, 10, -12, "L3");
    EXPECT_EQ(keyed->ID, 3);
    EXPECT_EQ(keyed->Description, "D + L");
    EXPECT_EQ(keyed->Axial, -40);
    EXPECT_EQ(keyed->ShearX, 1.5f);
    EXPECT_EQ(keyed->ShearZ, -2.5f);
    EXPECT_EQ(keyed->MomentX, 10);
    EXPECT_EQ(keyed->MomentZ, -12);
    EXPECT_EQ(loads.Item("l3"), keyed);

    auto unkeyed = loads.Add(4, "W", 0, 0, 0, 0, 0, "");
    EXPECT_EQ(loads.Item(2), unkeyed);
    EXPECT_EQ(loads.KeyAt(2), "");
    EXPECT_EQ(errorOf([&] { loads.Item(""); }), ErrorNumber::InvalidProcedureCall);
}

} // namespace
