// The keyed collection: positions, keys, insertion by Before/After, errors and sharing.

#include "platform/collections/collections.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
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

// Keys stay found, in any letter case, at their records' positions through a long mix of
// appends, insertions and removals (checked against a plain list after every step).
// Appends, inserts and removals at random, each record with the key that keyFor gives it (from the
// list's count and a random number): after every step each record is found by its position and by
// its key, and a key that another record carries is refused.
template <class KeyFor> void checkKeysFollowTheirRecords(KeyFor keyFor) {
    KeyedCollection<Rec> c;
    std::vector<std::pair<int, std::string>> expected; // id and key, in list order
    std::mt19937 random(20);
    int nextId = 0;
    for (int step = 0; step < 3000; ++step) {
        const int what = static_cast<int>(random() % 6);
        const int count = static_cast<int>(expected.size());
        const std::string key = keyFor(count, static_cast<int>(random() % 400));
        const bool taken =
            !key.empty() && std::any_of(expected.begin(), expected.end(), [&](const auto& e) {
                return platform::equalsNoCase(e.second, key);
            });
        if (what <= 2 || count == 0) {
            const int id = ++nextId;
            if (taken) {
                EXPECT_EQ(errorOf([&] { c.Append(rec(id), key); }),
                          ErrorNumber::KeyAlreadyAssociated);
                continue;
            }
            if (what == 2 && count > 0) {
                const int before = static_cast<int>(random() % count);
                c.Insert(rec(id), key, platform::CollectionIndex(before + 1), std::nullopt);
                expected.insert(expected.begin() + before, {id, key});
            } else {
                c.Append(rec(id), key);
                expected.push_back({id, key});
            }
        } else {
            const int at = static_cast<int>(random() % count);
            if (!expected[at].second.empty() && what == 3)
                c.Remove(platform::toUpper(expected[at].second));
            else
                c.Remove(at + 1);
            expected.erase(expected.begin() + at);
        }
        ASSERT_EQ(c.Count(), static_cast<long>(expected.size()));
        for (std::size_t i = 0; i < expected.size(); ++i) {
            ASSERT_EQ(c.Item(static_cast<long>(i + 1))->id, expected[i].first);
            ASSERT_EQ(c.KeyAt(static_cast<long>(i + 1)), expected[i].second);
            if (!expected[i].second.empty()) {
                ASSERT_EQ(c.Item(platform::toUpper(expected[i].second))->id, expected[i].first);
            }
        }
    }
    EXPECT_EQ(errorOf([&] { c.Item("k401"); }), ErrorNumber::InvalidProcedureCall);
    // A copy keeps every key, short or long.
    const KeyedCollection<Rec> copy = c;
    for (std::size_t i = 0; i < expected.size(); ++i)
        if (!expected[i].second.empty()) {
            EXPECT_EQ(copy.Item(expected[i].second)->id, expected[i].first);
        }
}

TEST(KeyedCollection, KeysFollowTheirRecordsThroughEveryChange) {
    // Short keys and keys too long to be held in place, a quarter of the records without one.
    std::mt19937 random(7);
    checkKeysFollowTheirRecords([&](int, int n) -> std::string {
        if (random() % 4 == 0)
            return "";
        return (n % 3 ? "k" : "K") + std::to_string(n) + (n % 2 ? "" : "-Long-Key");
    });
}

// Lists whose keys are mostly their positions ("1", "2", ...) keep no key index until a change
// makes a key differ from its position: every record is found all the same before and after.
TEST(KeyedCollection, KeysThatArePositionsFollowTheirRecords) {
    std::mt19937 random(11);
    checkKeysFollowTheirRecords([&](int count, int n) -> std::string {
        switch (random() % 8) {
        case 0:
            return "";
        case 1:
            return std::to_string(n); // often another record's position
        case 2:
            return "0" + std::to_string(count + 1); // the next position, written otherwise
        default:
            return std::to_string(count + 1);
        }
    });

    KeyedCollection<Rec> c;
    for (int i = 1; i <= 3; ++i)
        c.Append(rec(i), std::to_string(i));
    EXPECT_EQ(c.Item("2")->id, 2);
    for (const char* none : {"0", "02", "4", "+1", " 1", "1 ", "1e0", ""}) {
        SCOPED_TRACE(none);
        EXPECT_EQ(errorOf([&] { c.Item(std::string(none)); }),
                  ErrorNumber::InvalidProcedureCall);
    }
    EXPECT_EQ(errorOf([&] { c.Append(rec(9), "3"); }), ErrorNumber::KeyAlreadyAssociated);
    EXPECT_EQ(c.Count(), 3);
    c.Remove(1); // "2" and "3" now stand at positions 1 and 2, keyed as before
    EXPECT_EQ(c.Item("3")->id, 3);
    EXPECT_EQ(errorOf([&] { c.Item("1"); }), ErrorNumber::InvalidProcedureCall);
    c.Append(rec(4), "1");
    EXPECT_EQ(c.Item("1")->id, 4);
    EXPECT_EQ(c.Item(3)->id, 4);
}

// Records made by the collection are the caller's like any other: each its own, valid after
// removal and after the collection is gone, and never handed out twice by a copy.
TEST(KeyedCollection, MadeRecordsAreOwnedByTheirHolders) {
    std::shared_ptr<Rec> kept;
    std::vector<Rec*> made;
    {
        KeyedCollection<Rec> c;
        c.Reserve(3);
        for (int i = 1; i <= 10; ++i) {
            auto r = c.NewRecord();
            r->id = i;
            made.push_back(c.Append(r, std::to_string(i)).get());
        }
        kept = c.Item(2);
        c.Remove(2);
        KeyedCollection<Rec> copy = c;
        auto fromCopy = copy.NewRecord();
        auto fromOriginal = c.NewRecord();
        EXPECT_NE(fromCopy.get(), fromOriginal.get());
        for (Rec* r : made) {
            EXPECT_NE(r, fromCopy.get());
            EXPECT_NE(r, fromOriginal.get());
        }
        EXPECT_EQ(copy.Item("10")->id, 10);
        EXPECT_EQ(ids(copy), (std::vector<int>{1, 3, 4, 5, 6, 7, 8, 9, 10}));
    }
    EXPECT_EQ(kept->id, 2);
}

// A collection of its own kind, with a field of its own, as the engine's are.
struct Counted : KeyedCollection<Rec> {
    int governing = 0;
};

TEST(KeyedCollection, RenewedCollectionStartsAnewAndLeavesHeldRecordsAlone) {
    Counted c;
    c.Reserve(4);
    auto fill = [&c](int from) {
        for (int i = from; i < from + 4; ++i) {
            auto r = c.NewRecord();
            r->id = i;
            c.Append(r, std::to_string(i));
        }
    };
    fill(1);
    c.governing = 7;

    // Nobody holds a record: the block is filled again, each record handed out as a new one.
    Rec* first = &c.At(1);
    KeyedCollection<Rec>::Renew(c);
    EXPECT_EQ(c.Count(), 0);
    EXPECT_EQ(c.governing, 0);
    EXPECT_THROW(c.Item("1"), Error);
    auto again = c.NewRecord();
    EXPECT_EQ(again.get(), first);
    EXPECT_EQ(again->id, 0);
    c.Append(again, "1");
    EXPECT_EQ(c.Item("1")->id, 0);

    // A record someone holds keeps its value and is never handed out again.
    KeyedCollection<Rec>::Renew(c);
    fill(11);
    const std::shared_ptr<Rec> held = c.Item(2);
    KeyedCollection<Rec>::Renew(c);
    fill(21);
    EXPECT_EQ(held->id, 12);
    for (const auto& r : c)
        EXPECT_NE(r.get(), held.get());
    EXPECT_EQ(ids(c), (std::vector<int>{21, 22, 23, 24}));
    EXPECT_EQ(c.Item("23")->id, 23);
}

} // namespace
