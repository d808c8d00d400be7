// Seismic and short-term combinations told from their descriptions: keywords count where they
// begin a word.

#include "engine/run/combination_kind.h"

#include <gtest/gtest.h>

#include <string>

using grendolt::classifyCombination;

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
        const auto kind = classifyCombination(c.description);
        EXPECT_EQ(kind.isSeismic, c.seismic);
        EXPECT_EQ(kind.isShortTerm, c.shortTerm);
    }
}
