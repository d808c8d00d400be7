// Reinforcing-bar records: bars, the two bar-table collections (the same behaviour on both) and
// the copy array.

#include "bardata/rebars.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <type_traits>

using hovattel::cRebars;
using hovattel::RebarData;

namespace {

static_assert(!std::is_same_v<hovattel::collEngRebars, hovattel::collMetRebars>);

using testsupport::errorOf;

bool sameRecord(const RebarData& a, const RebarData& b) {
    return a.iId == b.iId && a.iSize == b.iSize && a.rDiameter == b.rDiameter &&
           a.rArea == b.rArea && a.rWeight == b.rWeight;
}

TEST(Rebars, BarStoresExactlyWhatItIsGiven) {
    cRebars bar;
    RebarData record{7, 7, 7.0f, 7.0f, 7.0f};
    bar.GetRebarParameters(record);
    EXPECT_TRUE(sameRecord(record, RebarData{})) << "a fresh bar gives zeros";
    EXPECT_EQ(bar.Key, "");

    bar.Key = "EB3";
    bar.Id = -3;
    bar.Size = 32767;
    bar.Diameter = 0.375f;
    bar.Area = -1.0e-30f; // no checks, no rounding
    bar.Weight = 3.4e38f;
    bar.GetRebarParameters(record);
    EXPECT_TRUE(sameRecord(record, RebarData{-3, 32767, 0.375f, -1.0e-30f, 3.4e38f}));
}

template <class Collection> class RebarCollections : public ::testing::Test {};
using CollectionTypes = ::testing::Types<hovattel::collEngRebars, hovattel::collMetRebars>;
TYPED_TEST_SUITE(RebarCollections, CollectionTypes);

TYPED_TEST(RebarCollections, BarKeyIsNotACollectionKey) {
    TypeParam bars;
    auto bar = bars.Add("EB1", "");
    EXPECT_EQ(bars.Count(), 1);
    EXPECT_EQ(bars.Item(1), bar);
    EXPECT_EQ(bars.Item(1)->Key, "EB1");
    EXPECT_EQ(errorOf([&] { bars.Item("EB1"); }), platform::ErrorNumber::InvalidProcedureCall);

    bars.Add("MB2"); // sKey omitted
    auto keyed = bars.Add("any", "K3");
    EXPECT_EQ(bars.Item("k3"), keyed);
    EXPECT_EQ(bars.Count(), 3);
}

TYPED_TEST(RebarCollections, DuplicateCollectionKeyReturnsABarOutsideTheList) {
    TypeParam bars;
    auto first = bars.Add("one", "A");
    std::shared_ptr<cRebars> second;
    EXPECT_NO_THROW(second = bars.Add("two", "A"));
    ASSERT_TRUE(second);
    EXPECT_EQ(second->Key, "two");
    EXPECT_EQ(bars.Count(), 1);
    EXPECT_EQ(bars.Item("A"), first);
}

TYPED_TEST(RebarCollections, ItemRemoveAndEnumerationFollowPositions) {
    TypeParam bars;
    for (const char* key : {"EB1", "EB2", "EB3"})
        bars.Add(key);
    EXPECT_EQ(errorOf([&] { bars.Item(0); }), platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { bars.Remove(4); }), platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { bars.Remove("EB1"); }), platform::ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(bars.Count(), 3);

    auto held = bars.Item(2);
    bars.Remove(2);
    EXPECT_EQ(held->Key, "EB2") << "a bar lives while a caller holds it";
    std::vector<std::string> keys;
    for (const auto& bar : bars)
        keys.push_back(bar->Key);
    EXPECT_EQ(keys, (std::vector<std::string>{"EB1", "EB3"}));
}

TYPED_TEST(RebarCollections, SaveRebarParametersCopiesBarsFromIndexOne) {
    TypeParam bars;
    bars.SaveRebarParameters();
    EXPECT_TRUE(bars.SavedParameters().empty()) << "an empty collection copies nothing";

    // The program's own sequence: Add, take the bar back by position, set its members.
    const std::vector<RebarData> rows = {
        {1, 3, 0.375f, 0.11f, 0.375f}, {2, 4, 0.5f, 0.2f, 0.668f}, {3, 5, 0.625f, 0.31f, 1.04f}};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string key = "EB" + std::to_string(i + 1);
        bars.Add(key, "");
        auto bar = bars.Item(static_cast<long>(i + 1));
        bar->Key = key;
        bar->Id = rows[i].iId;
        bar->Size = rows[i].iSize;
        bar->Area = rows[i].rArea;
        bar->Diameter = rows[i].rDiameter;
        bar->Weight = rows[i].rWeight;
    }
    bars.SaveRebarParameters();
    const auto& copy = bars.SavedParameters();
    ASSERT_EQ(copy.size(), 4u);
    EXPECT_TRUE(sameRecord(copy[0], RebarData{}));
    for (std::size_t i = 0; i < rows.size(); ++i)
        EXPECT_TRUE(sameRecord(copy[i + 1], rows[i])) << "row " << i + 1;

    // Emptied again, the collection keeps its last copy.
    while (bars.Count() > 0)
        bars.Remove(1);
    bars.SaveRebarParameters();
    EXPECT_EQ(bars.SavedParameters().size(), 4u);
}

} // namespace
