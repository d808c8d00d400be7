// Rules of the anchor layout page without its window: counts read from a box, the anchors of a
// rectangular grid, the per-anchor records re-sized for a new count, the key filters and the
// range of psi c,V for cracked concrete.

#include "app/data/key_filters.h"
#include "app/input/anchor_layout/anchor_layout_rules.h"

#include "platform/errors/errors.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

using namespace kelvarin;
using namespace kelvarin::input;
using testsupport::errorOf;

TEST(AnchorLayoutRules, CountsReadFromABox) {
    EXPECT_EQ(countInBox(""), std::nullopt);
    EXPECT_EQ(countInBox("3"), 3);
    // Halves go to the even count.
    EXPECT_EQ(countInBox("2.5"), 2);
    EXPECT_EQ(countInBox("3.5"), 4);
    EXPECT_EQ(countInBox("0.5"), 0);
    EXPECT_EQ(countInBox("-2"), -2);
    EXPECT_EQ(errorOf([] { countInBox("-"); }), platform::ErrorNumber::TypeMismatch);
    EXPECT_EQ(errorOf([] { countInBox("1.2.3"); }), platform::ErrorNumber::TypeMismatch);
    EXPECT_EQ(errorOf([] { countInBox("40000"); }), platform::ErrorNumber::Overflow);
    EXPECT_EQ(numberInBox("1.25"), 1.25f);
    EXPECT_EQ(numberInBox("-"), std::nullopt);
    EXPECT_EQ(numberInBox(""), std::nullopt);
}

TEST(AnchorLayoutRules, AnchorsOfARectangularGrid) {
    struct Case {
        std::int16_t nx, nz, nodes;
        std::int16_t anchors, alongX, alongZ;
    };
    const Case cases[] = {
        {3, 4, 0, 10, 3, 4}, // edge: 2 (3 + 4 - 2)
        {3, 4, 1, 12, 3, 4}, // solid: 3 x 4
        {1, 5, 0, 5, 1, 5},  {7, 1, 0, 7, 7, 1}, {7, 0, 1, 7, 7, 1}, {1, 1, 0, 1, 1, 1},
        {1, 0, 0, 1, 1, 1},  {0, 1, 0, 1, 1, 1}, {0, 3, 0, 3, 1, 3}, // a count of 0 is stored as 1
        {3, 3, 5, 9, 3, 3}, // neither edge nor solid: the number of anchors stays (9 given)
    };
    for (const auto& c : cases) {
        const auto g = gridAnchorCount(c.nx, c.nz, c.nodes, 9);
        ASSERT_TRUE(g) << c.nx << " x " << c.nz;
        EXPECT_EQ(g->anchors, c.anchors) << c.nx << " x " << c.nz;
        EXPECT_EQ(g->alongX, c.alongX) << c.nx << " x " << c.nz;
        EXPECT_EQ(g->alongZ, c.alongZ) << c.nx << " x " << c.nz;
    }
    EXPECT_FALSE(gridAnchorCount(0, 0, 0, 4));
    EXPECT_FALSE(gridAnchorCount(-1, 0, 1, 4));
    // 200 x 200 = 40000 anchors does not fit the project's 16-bit count.
    EXPECT_EQ(errorOf([] { gridAnchorCount(200, 200, 1, 4); }), platform::ErrorNumber::Overflow);
}

TEST(AnchorLayoutRules, NewCountCopiesAnchorOneAndStartsTheCoordinatesAtTheCentre) {
    ProjectData p;
    auto& a = p.AnchorData;
    redim(a.AnchorProps, 2);
    redim(a.Anchors, 2);
    redim(a.AnchorCoords, 2);
    a.AnchorProps[1].AnchorKind = "Hooked Bolt";
    a.AnchorProps[1].HookLength = 3;
    a.AnchorProps[2].AnchorKind = "Headed Bolt";
    a.Anchors[1].Embedment = 9;
    a.Anchors[2].Embedment = 15;
    a.AnchorCoords[2] = {4, 5};
    a.AnchorCoordsEdited = flagTrue;
    a.EdgeDistancesRevised = flagTrue;

    resizeAnchorRecords(p, 3);
    ASSERT_EQ(a.AnchorProps.size(), 4u);
    ASSERT_EQ(a.Anchors.size(), 4u);
    ASSERT_EQ(p.AnchorAuxValues.size(), 4u);
    for (std::size_t i = 1; i <= 3; ++i) {
        EXPECT_EQ(a.AnchorProps[i].AnchorKind, "Hooked Bolt");
        EXPECT_EQ(a.AnchorProps[i].HookLength, 3);
        EXPECT_EQ(a.Anchors[i].Embedment, 9);
        EXPECT_EQ(a.AnchorCoords[i].X, 0);
        EXPECT_EQ(a.AnchorCoords[i].Z, 0);
    }
    EXPECT_EQ(a.AnchorCoordsEdited, 0);
    EXPECT_EQ(a.EdgeDistancesRevised, 0);

    // No anchors is refused and changes nothing.
    EXPECT_EQ(errorOf([&] { resizeAnchorRecords(p, 0); }),
              platform::ErrorNumber::SubscriptOutOfRange);
    EXPECT_EQ(a.Anchors.size(), 4u);
}

TEST(AnchorLayoutRules, KeyFiltersAndCrackedPsiCV) {
    for (int key = 0; key < 128; ++key) {
        // The page's filter lets every character through (a letter dropped from "1x3" would
        // leave 13); a box of digits alone takes a number's keys.
        auto page = static_cast<std::int16_t>(key);
        auto radius = page;
        numberTextKeys(page);
        numberKeysOnly(radius);
        const bool digit = key >= '0' && key <= '9';
        // Tab and Ctrl with a letter move the focus and edit the text as in any text box;
        // Enter (13) and Escape (27) stay out.
        const bool navigation = key > 0 && key < 32 && key != 13 && key != 27;
        const bool common = digit || key == 8 || key == '.' || navigation;
        EXPECT_EQ(page != 0, key >= 32 || key == 8 || navigation) << key;
        EXPECT_EQ(radius != 0, common) << key;
    }
    EXPECT_EQ(crackedPsiCVInRange(0.9f), 1.0f);
    EXPECT_EQ(crackedPsiCVInRange(1.5f), 1.0f);
    EXPECT_EQ(crackedPsiCVInRange(1.1f), 1.1f);
    EXPECT_EQ(crackedPsiCVInRange(1.4f), 1.4f);
}
