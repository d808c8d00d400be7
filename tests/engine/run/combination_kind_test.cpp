// Seismic and short-term combinations told from their descriptions and the design's seismic risk:
// keywords count where they begin a word; without a seismic risk no combination is seismic.

#include "engine/run/combination_kind.h"

#include <gtest/gtest.h>

#include <string>

using grendolt::classifyCombination;

namespace {
constexpr float kHighRisk = 2;
}

TEST(CombinationKind, KeywordsCountWhereTheyBeginAWord) {
    struct Case {
        std::string description;
        bool seismic;
        bool shortTerm;
    };
    const Case cases[] = {
        {"Dead + 0.7 EQ", true, false},
        {"1.2D+1.0EQ", true, false}, // a digit before the keyword is no letter
        {"EQx", true, false},        // what follows the keyword does not matter
        {"0.9D - 1.0 earthquake", true, false},
        {"Seismic X", true, false},
        {"(seis)", true, false},
        {"Frequent live", false, false}, // "eq" inside a word
        {"Wind 1", false, true},
        {"WindL", false, true},
        {"1.2D + WL", false, true},
        {"Load test", false, true},
        {"Other", false, true},
        {"Another case", false, false}, // "other" inside a word
        {"Dead + Wind + EQ", true, true},
        {"1.2D + 1.6L", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.description);
        const auto kind = classifyCombination(c.description, kHighRisk);
        EXPECT_EQ(kind.isSeismic, c.seismic);
        EXPECT_EQ(kind.isShortTerm, c.shortTerm);
    }
}

TEST(CombinationKind, OnlyADesignWithASeismicRiskHasSeismicCombinations) {
    // Seismic risk 0 (none) and -1 (none chosen): the name says nothing; 1 and 2 are classed by
    // name. A short-term keyword counts whatever the risk.
    struct Case {
        float risk;
        bool seismic;
    };
    for (const Case c : {Case{-1, false}, Case{0, false}, Case{1, true}, Case{2, true}}) {
        SCOPED_TRACE(c.risk);
        const auto kind = classifyCombination("1.2D + L + E + 1.0Earthquake + Wind", c.risk);
        EXPECT_EQ(kind.isSeismic, c.seismic);
        EXPECT_TRUE(kind.isShortTerm);
        EXPECT_EQ(grendolt::hasSeismicRisk(c.risk), c.seismic);
    }
}
