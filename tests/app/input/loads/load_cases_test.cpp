/*
 * Checks the load case functions on plain records, with no window or grid. Inserting and removing
 * must move the cases and the factors of both combination lists together, or a factor would end up
 * with the wrong case. Reading takes its cells through a callback and gives either the full list
 * or nothing. The sketch outline is worked out from the member's type, shape and anchor face.
 */
#include "app/input/loads/load_cases.h"

#include <gtest/gtest.h>

#include <map>

using namespace kelvarin;
using namespace kelvarin::input;

namespace {

// Four cases and two combinations in each list, factor i of combination j being 10 j + i.
DesignRecord fourCases() {
    DesignRecord d;
    setLoadCaseDefaults(d);
    for (int i = 1; i <= 4; ++i)
        d.LoadCases[i].Axial = static_cast<float>(i);
    auto combs = [](std::int16_t& count, std::vector<LoadCombinationRecord>& list, int base) {
        count = 2;
        list.resize(3);
        for (int j = 1; j <= 2; ++j)
            for (int i = 0; i <= 4; ++i)
                list[j].Factors.push_back(static_cast<float>(base + 10 * j + i));
    };
    combs(d.UnfactoredCombCount, d.UnfactoredCombs, 0);
    // The offset of 100 tells the lists apart: case 3 of combination 2 is 23 in the first and 123
    // here.
    combs(d.UltimateCombCount, d.UltimateCombs, 100);
    return d;
}

// Leaves out the unused slot 0; the vector must hold at least count + 1 entries.
std::vector<float> factorsOf(const LoadCombinationRecord& c, int count) {
    return {c.Factors.begin() + 1, c.Factors.begin() + count + 1};
}

} // namespace

TEST(LoadCases, CaptionsFollowTheInputUnits) {
    EXPECT_EQ(loadCaseCaptions(0)[1], "Axial \rKips");
    EXPECT_EQ(loadCaseCaptions(0)[5], "Mom about X axis \rKip Ft");
    EXPECT_EQ(loadCaseCaptions(1)[2], "Shear in X Dir \rkg");
    EXPECT_EQ(loadCaseCaptions(2)[1], "Axial \rkN");
    EXPECT_EQ(loadCaseCaptions(2)[3], "Mom about Z axis \rkN-m");
    // A unit number without a known unit still gives the caption and its line break, with nothing
    // after it.
    EXPECT_EQ(loadCaseCaptions(5)[4], "Shear in Z Dir \r");
}

TEST(LoadCases, InsertingACaseShiftsTheFactorsOfBothLists) {
    auto d = fourCases();
    insertLoadCase(d, 2);
    EXPECT_EQ(d.LoadCaseCount, 5);
    EXPECT_EQ(d.LoadCases[1].Name, "Dead");
    // The inserted case has no name yet; naming it is left to the caller.
    EXPECT_EQ(d.LoadCases[2].Name, "");
    EXPECT_EQ(d.LoadCases[3].Name, "Live");
    EXPECT_EQ(d.LoadCases[5].Axial, 4.0f);
    EXPECT_EQ(factorsOf(d.UnfactoredCombs[1], 5), (std::vector<float>{11, 0, 12, 13, 14}));
    EXPECT_EQ(factorsOf(d.UltimateCombs[2], 5), (std::vector<float>{121, 0, 122, 123, 124}));
    insertLoadCase(d, 1); // first place
    // The second insertion works on the result of the first: 21, 0, 22, 23, 24 gets another 0 in
    // front.
    EXPECT_EQ(factorsOf(d.UnfactoredCombs[2], 6), (std::vector<float>{0, 21, 0, 22, 23, 24}));
}

TEST(LoadCases, RemovingACaseShiftsTheFactorsOfBothLists) {
    auto d = fourCases();
    ASSERT_TRUE(removeLoadCase(d, 2));
    EXPECT_EQ(d.LoadCaseCount, 3);
    EXPECT_EQ(d.LoadCases[2].Name, "Wind");
    EXPECT_EQ(d.LoadCases[3].Axial, 4.0f);
    EXPECT_EQ(d.LoadCases[4].Name, ""); // past the count: the last case's values, no name
    EXPECT_EQ(factorsOf(d.UnfactoredCombs[1], 3), (std::vector<float>{11, 13, 14}));
    EXPECT_EQ(factorsOf(d.UltimateCombs[1], 3), (std::vector<float>{111, 113, 114}));

    DesignRecord one;
    setLoadCaseDefaults(one);
    // The four default entries are still in the list; the count alone decides that this is the
    // last case.
    one.LoadCaseCount = 1;
    EXPECT_FALSE(removeLoadCase(one, 1)); // the last case stays
    EXPECT_EQ(one.LoadCaseCount, 1);
}

TEST(LoadCases, AShortCombinationListChangesNothing) {
    auto d = fourCases();
    d.UltimateCombCount = 3; // one more than the list holds
    auto before = d.LoadCases;
    // Combination 3 does not exist, so the call throws. The unfactored list, though long enough,
    // must still have its five factors, which means both lists are checked before either is
    // shifted.
    EXPECT_ANY_THROW(insertLoadCase(d, 2));
    EXPECT_EQ(d.LoadCaseCount, 4);
    EXPECT_EQ(d.UnfactoredCombs[1].Factors.size(), 5u);
    EXPECT_EQ(d.LoadCases.size(), before.size());
}

TEST(LoadCases, ReadingTheGridTakesNumbersOrNothing) {
    std::map<std::pair<int, int>, std::string> cells{
        {{0, 1}, "Dead "}, {{1, 1}, "-12.5"}, {{3, 1}, "2"}, {{4, 1}, " 7 "}, {{0, 2}, "Live"}};
    // The map gives an empty text for a cell it does not hold, such as column 2 of row 1.
    auto text = [&](int c, int r) { return cells[{c, r}]; };
    auto read = readLoadCases(2, text);
    ASSERT_TRUE(read);
    EXPECT_EQ((*read)[1].Name, "Dead "); // as it stands
    EXPECT_EQ((*read)[1].Axial, -12.5f);
    EXPECT_EQ((*read)[1].MomentZ, 2.0f); // column 3
    // Blanks around a number are accepted, so " 7 " reads as 7.
    EXPECT_EQ((*read)[1].ShearZ, 7.0f);  // column 4
    EXPECT_EQ((*read)[2].MomentX, 0.0f); // empty reads 0
    for (const char* bad : {"-", ".", "1-2", "-."}) {
        // One bad cell, in the last column of the last row, is enough to void the whole reading.
        cells[{5, 2}] = bad;
        EXPECT_FALSE(readLoadCases(2, text)) << bad;
    }
}

TEST(LoadCases, TheSketchOutlineFollowsTheMember) {
    struct Case {
        std::int16_t shape;
        const char* type;
        std::int32_t face;
        std::int16_t pattern;
        // Which dimension becomes the thickness depends on type and face. A pedestal on face 0
        // shows 24 by 30 and is 10 thick; a wall on face 0 shows 10 by 24 and is 30 thick, on face
        // 1 24 by 10.
        float ew, ns, thickness;
    } cases[] = {
        // Concrete: height 10, width 24, length 30, diameter 16, octagon side 7.
        {0, "Pedestal", 0, 0, 24, 30, 10},
        {0, "Footing  ", 1, 0, 30, 24, 10}, // side face: the larger plan dimension east-west
        {0, "Wall", 0, 0, 10, 24, 30},
        {0, "Wall", 1, 0, 24, 10, 30},
        {0, "Wall", 2, 0, 0, 0, 0}, // another face sets no dimensions
        {0, "Slab", 0, 0, 0, 0, 0}, // nor another member type
        {1, "Column", 0, 3, 16, 16, 0},
        {2, "Column", 0, 2, 7, 7, 0},
    };
    for (const auto& c : cases) {
        ProjectData project;
        auto& concrete = project.AnchorData.Concrete;
        concrete.Height = 10, concrete.Width = 24, concrete.Length = 30;
        concrete.Diameter = 16, concrete.OctSideLength = 7;
        concrete.MemberShape = c.shape;
        project.MemberData.MemberType = c.type;
        project.AnchorLocation = c.face;
        // New for each case, so the zeros expected for an unhandled face or type are its initial
        // values.
        clsPierLoadDisplay display;
        setSketchOutline(display, project);
        EXPECT_EQ(display.cvOuterDwgPattern, c.pattern) << c.type << c.face;
        EXPECT_EQ(display.cvOuterEWDim, c.ew) << c.type << c.face;
        EXPECT_EQ(display.cvOuterNSDim, c.ns) << c.type << c.face;
        EXPECT_EQ(display.cvMemberThickness, c.thickness) << c.type << c.face;
    }
}
