// The member page's rules on the project data: the cracking strength with the lightweight
// factors, the stored lightweight factor, the diameter of an English bar number, the octagon's
// bar counts and width, the width and length a round or octagonal member takes from its own size,
// and the stored defaults the page takes.

#include "app/input/member/member_rules.h"
#include "platform/errors/errors.h"

#include "fake_shell.h"
#include "testsupport.h"

#include <gtest/gtest.h>

using kelvarin::ConcreteMemberRecord;
using namespace kelvarin::input;

TEST(CrackingStrength, SevenAndAHalfRootFcWithTheLightweightFactorBelow115Pcf) {
    // 7.5 sqrt(4000) = 7.5 x 63.2456 = 474.342 psi; x 0.75 = 355.756; x 0.85 = 403.190.
    struct Case {
        float unitWeight;
        std::int16_t concreteType;
        double expected;
    };
    const Case cases[] = {
        {150, 0, 474.342}, {150, 1, 474.342}, {110, 0, 474.342}, {110, 1, 355.756},
        {110, 2, 403.190}, {115, 1, 474.342}, {115, 2, 474.342}, {110, 3, 474.342},
    };
    for (const auto& c : cases) {
        ConcreteMemberRecord concrete;
        concrete.CompressiveStrength = 4000;
        concrete.UnitWeight = c.unitWeight;
        concrete.ConcreteType = c.concreteType;
        ComputeConcreteCrackingStrength(concrete);
        EXPECT_TRUE(testsupport::withinHalfPercent(concrete.CrackingStrength, c.expected))
            << c.unitWeight << " pcf, type " << c.concreteType;
    }
}

TEST(CrackingStrength, NegativeFcIsReportedAndKeepsTheLastValue) {
    testsupport::FakeShell shell;
    ConcreteMemberRecord concrete;
    concrete.CompressiveStrength = -4000;
    concrete.UnitWeight = 150;
    concrete.CrackingStrength = 474.342f;
    ComputeConcreteCrackingStrength(concrete);
    EXPECT_EQ(concrete.CrackingStrength, 474.342f);
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("ComputeConcreteCrackingStrength", "modAnchorDesign"));
}

TEST(LightweightFactor, OnlyAFactorAboveZeroUpToOneIsStored) {
    const std::pair<const char*, float> cases[] = {
        {"", 1},         {"0", 1}, {"-0.5", 1}, {"1.2", 1},
        {"0.75", 0.75f}, {"1", 1}, {"abc", 1},  {"0.85x", 0.85f}, // the leading number counts
    };
    for (auto [text, stored] : cases)
        EXPECT_EQ(storedLightweightFactor(text), stored) << '"' << text << '"';
}

TEST(EnglishBars, TheBarNumberCountsEighthsOfAnInch) {
    EXPECT_EQ(englishBarDiameter(9), 1.125f);
    EXPECT_EQ(englishBarDiameter(3), 0.375f);
    EXPECT_EQ(englishBarDiameter(11), 1.375f);
    EXPECT_FLOAT_EQ(englishBarDiameter(1.0f / 3), 0.042f); // three decimals
}

TEST(Octagon, BarsPerSideShareTheCornersAndTheWidthIsAcrossFlats) {
    // n bars on each of 8 sides, each corner bar on two sides: 8 (n - 1) in all.
    EXPECT_EQ(octagonTotalBars(3), 16);
    EXPECT_EQ(octagonBarsPerSide(16), 3.0f);
    EXPECT_EQ(octagonTotalBars(1), 0);
    // 8 x 4097 - 8 = 32768 lies beyond 16 bits: refused, not wrapped to a negative count.
    EXPECT_THROW(octagonTotalBars(4097), platform::Error);
    // Side 10 in: across flats 10 / tan(22.5 deg) = 10 / 0.414214 = 24.1421 in (pi to 5
    // decimals as the layout uses it).
    EXPECT_NEAR(octagonWidth(10), 24.1421f, 1e-3);
}

// The width and length the design takes follow the member's own size: a circle's diameter, an
// octagon's side across flats; a shape without its size keeps what it had, as a rectangle keeps its
// own.
TEST(OwnSize, ARoundOrOctagonalMemberTakesItsWidthFromItsOwnSize) {
    struct Case {
        std::int16_t shape;
        float diameter, side;
        float width; // expected width and length
    };
    const Case cases[] = {
        {1, 30, 10, 30},      // the diameter, not the side an octagon left
        {2, 30, 10, 24.142f}, // 10 / tan(22.5 deg) = 10 / 0.414214 = 24.142
        {1, 0, 10, 48},       // no diameter yet: kept
        {2, 30, 0, 48},       // no side yet: kept, not 0
        {0, 30, 10, 48},      // a rectangle's own
    };
    for (const Case& c : cases) {
        ConcreteMemberRecord concrete;
        concrete.MemberShape = c.shape;
        concrete.Diameter = c.diameter;
        concrete.OctSideLength = c.side;
        concrete.Width = concrete.Length = 48;
        takeOwnSizeAsExtent(concrete);
        EXPECT_NEAR(concrete.Width, c.width, 1e-3) << c.shape << " " << c.diameter << " " << c.side;
        EXPECT_EQ(concrete.Length, concrete.Width);
    }
}

TEST(StoredDefaults, OnlyANumberAboveZeroThatAFloatHoldsIsTaken) {
    for (const char* accepted : {"4000", "0.5", " 145 "})
        EXPECT_EQ(acceptedDefault(accepted, "3000"), accepted);
    for (const char* refused : {"", "0", "letters", "-5", "1e44"})
        EXPECT_EQ(acceptedDefault(refused, "3000"), "3000") << refused;
}
