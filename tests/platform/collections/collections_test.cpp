// The keyed collection: positions, keys, insertion by Before/After, errors and sharing.

#include "platform/collections/collections.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <vector>

using platform::Error;
using platform::KeyedCollection;
namespace ErrorNumber = platform::ErrorNumber;

namespace {

struct Rec {
    int id = 0;
};

std::shared_ptr<Rec> rec(int id) {
    return std::make_shared<Rec>(Rec{id});
}

std::vector<int> ids(const KeyedCollection<Rec>& c) {
    std::vector<int> out;
    for (const auto& r : c)
        out.push_back(r->id);
    return out;
}

using testsupport::errorOf;

TEST(KeyedCollection, EmptyCollectionHasNothing) {
    KeyedCollection<Rec> c;
    EXPECT_EQ(c.Count(), 0);
    EXPECT_TRUE(ids(c).empty());
    EXPECT_EQ(errorOf([&] { c.Item(1); }), ErrorNumber::SubscriptOutOfRange);
}

TEST(KeyedCollection, PositionsAndKeys) {
    KeyedCollection<Rec> c;
    auto first = c.Append(rec(1), "");
    c.Append(rec(2), "Two");
    c.Append(rec(3));
    c.Append(rec(4), "2");
    EXPECT_EQ(c.Count(), 4);
    EXPECT_EQ(c.Item(1), first); // shared, not copied
    EXPECT_EQ(c.Item("two")->id, 2);
    EXPECT_EQ(c["TWO"]->id, 2);
    // A text index is always a key, even when it holds digits.
    EXPECT_EQ(c.Item("2")->id, 4);
    EXPECT_EQ(c.Item(2)->id, 2);
    // The empty text is never a key.
    EXPECT_EQ(errorOf([&] { c.Item(""); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { c.Item("missing"); }), ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { c.Item(0); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.Item(5); }), ErrorNumber::SubscriptOutOfRange);
}

TEST(KeyedCollection, DuplicateKeyAddsNothing) {
    KeyedCollection<Rec> c;
    c.Append(rec(1), "A");
    EXPECT_EQ(errorOf([&] { c.Append(rec(2), "a"); }), ErrorNumber::KeyAlreadyAssociated);
    EXPECT_EQ(c.Count(), 1);
    c.Append(rec(3), "");
    c.Append(rec(4), "");
    EXPECT_EQ(c.Count(), 3);
}

TEST(KeyedCollection, RemoveMovesLaterRecordsUp) {
    KeyedCollection<Rec> c;
    for (int i = 1; i <= 4; ++i)
        c.Append(rec(i));
    auto held = c.Item(1);
    c.Remove(1);
    EXPECT_EQ(c.Item(3)->id, 4);
    EXPECT_EQ(held->id, 1); // a removed record stays valid for its holder
    EXPECT_EQ(errorOf([&] { c.Remove(4); }), ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(ids(c), (std::vector<int>{2, 3, 4}));
    c.Append(rec(5), "k");
    c.Remove("K");
    EXPECT_EQ(ids(c), (std::vector<int>{2, 3, 4}));
}

TEST(KeyedCollection, InsertBeforeAndAfter) {
    KeyedCollection<Rec> c;
    c.Append(rec(1), "one");
    c.Append(rec(2), "two");
    c.Insert(rec(3), "", std::nullopt, std::nullopt); // appends
    c.Insert(rec(4), "", platform::CollectionIndex("two"),
             platform::CollectionIndex(3)); // Before wins
    c.Insert(rec(5), "five", std::nullopt, platform::CollectionIndex(1));
    EXPECT_EQ(ids(c), (std::vector<int>{1, 5, 4, 2, 3}));
    EXPECT_EQ(c.Item("five")->id, 5);
    EXPECT_EQ(
        errorOf([&] { c.Insert(rec(6), "", platform::CollectionIndex("none"), std::nullopt); }),
        ErrorNumber::InvalidProcedureCall);
    EXPECT_EQ(errorOf([&] { c.Insert(rec(7), "", std::nullopt, platform::CollectionIndex(9)); }),
              ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { c.Insert(rec(8), "ONE", std::nullopt, std::nullopt); }),
              ErrorNumber::KeyAlreadyAssociated);
    EXPECT_EQ(c.Count(), 5);
}

} // namespace
