// The combination rules: default combinations by case count and names, the combination name,
// factors read from cell texts, names and combined values read back, adding and removing a
// combination, and the all-zero check on leaving a page.

#include "app/input/combinations/combination_rules.h"

#include "app/data/program_state.h"
#include "fake_shell.h"
#include "fresh_program.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace kelvarin;
using kelvarin::input::CombinationKind;

namespace {

using Rows = std::vector<std::vector<float>>;

// Rows written without the unused element 0.
Rows rows(std::initializer_list<std::vector<float>> list) {
    Rows r;
    // Each row is taken by value because the elements of an initializer list are const; the copy
    // can then grow at its front.
    for (auto row : list) {
        row.insert(row.begin(), 0.0f);
        r.push_back(row);
    }
    return r;
}

// Builds a design whose load cases carry only their names; axial, shear and moment values keep
// their defaults, so a test that needs them has to fill them in afterwards.
DesignRecord designWith(const std::vector<std::string>& names) {
    DesignRecord d;
    d.LoadCaseCount = static_cast<std::int16_t>(names.size());
    // Load cases count from 1, so three names give a list of four with the names at 1 to 3 and
    // element 0 left blank.
    d.LoadCases.resize(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i)
        d.LoadCases[i + 1].Name = names[i];
    return d;
}

} // namespace

// Each column stands for the load case at that place in the names. The third factored row of the
// case that starts with Wind, {1.6, 1.2, 1.0, 0}, therefore reads 1.6 Wind + 1.2 Dead + 1.0 Live.
// Whole lists are compared, so the number of rows, their order and the zero in element 0 all
// count.
TEST(DefaultCombinations, ByCaseCountAndStandardNames) {
    struct Case {
        std::vector<std::string> names;
        Rows unfactored, factored;
    };
    const std::vector<Case> cases{
        // D, L, W, E: service D; D+L; D+L+W; D+W; D+L+E; D+E and the six strength rows.
        {{"Dead", "Live", "Wind", "Earthquake"},
         rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 1}, {1, 0, 0, 1}}),
         rows({{1.4f, 0, 0, 0},
               {1.2f, 1.6f, 0, 0},
               {1.2f, 1.0f, 1.6f, 0},
               {0.9f, 0, 1.6f, 0},
               {1.2f, 1.0f, 0, 1.0f},
               {0.9f, 0, 0, 1.0f}})},
        // Earthquake only: five rows, the fifth repeating the second.
        {{"Dead", "Live", "Earthquake", "Snow"},
         rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 0, 1, 0}, {1, 1, 0, 0}}),
         rows({{1.4f, 0, 0, 0},
               {1.2f, 1.6f, 0, 0},
               {1.2f, 1.0f, 1.0f, 0},
               {0.9f, 0, 1.0f, 0},
               {1.2f, 1.6f, 0, 0}})},
        // Wind only, the wind case first: the factors follow the names, not the places.
        {{"Wind", "Dead", "Live", "Snow"},
         rows({{0, 1, 0, 0}, {0, 1, 1, 0}, {1, 1, 1, 0}, {1, 1, 0, 0}, {0, 1, 1, 0}}),
         rows({{0, 1.4f, 0, 0},
               {0, 1.2f, 1.6f, 0},
               {1.6f, 1.2f, 1.0f, 0},
               {1.6f, 0.9f, 0, 0},
               {0, 1.2f, 1.6f, 0}})},
        // Neither: row r adds the first r cases, factor 1 on both pages.
        {{"Dead", "Live", "Snow", "Roof"},
         rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}}),
         rows({{1, 0, 0, 0}, {1, 1, 0, 0}, {1, 1, 1, 0}, {1, 1, 1, 1}})},
        {{"Dead", "Live", "Wind"},
         rows({{1, 0, 0}, {1, 1, 0}, {1, 1, 1}, {1, 0, 1}}),
         rows({{1.4f, 0, 0}, {1.2f, 1.6f, 0}, {1.2f, 1.0f, 1.6f}, {0.9f, 0, 1.6f}})},
        {{"Dead", "Live", "Snow"},
         rows({{1, 0, 0}, {1, 1, 0}, {1, 1, 0}}),
         rows({{1.4f, 0, 0}, {1.2f, 1.6f, 0}, {1.2f, 1.0f, 0}})},
        // Names in the wrong case match nothing: three empty rows.
        {{"dead", "live", "wind"},
         rows({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}}),
         rows({{0, 0, 0}, {0, 0, 0}, {0, 0, 0}})},
        {{"Dead", "Live"}, rows({{1, 0}, {1, 1}}), rows({{1.4f, 0}, {1.2f, 1.6f}})},
        // Two cases with wind: the unfactored rows go by place, the factored by name.
        {{"Dead", "Wind"}, rows({{1, 0}, {1, 1}}), rows({{1.4f, 0}, {1.2f, 0.8f}, {0.9f, 1.6f}})},
        {{"Snow"}, rows({{1}}), rows({{1.4f}})},
        {{}, {}, {}},
    };
    for (const auto& c : cases) {
        // One loop serves the whole table, so the names are put into the failure text to tell
        // which entry failed.
        SCOPED_TRACE(testing::PrintToString(c.names));
        EXPECT_EQ(input::defaultCombinations(CombinationKind::Unfactored, c.names), c.unfactored);
        EXPECT_EQ(input::defaultCombinations(CombinationKind::Factored, c.names), c.factored);
    }
}

TEST(DefaultCombinations, NinetyNineCasesAtMost) {
    // Ninety-nine cases called "Case" match no standard name, so the rule for neither wind nor
    // earthquake applies and row r holds the first r cases.
    std::vector<std::string> names(99, "Case");
    const auto made = input::defaultCombinations(CombinationKind::Factored, names);
    ASSERT_EQ(made.size(), 99u);
    std::vector<float> allCases(100, 1.0f);
    allCases[0] = 0;
    // The list of combinations counts from 0 while the factors inside a row count from 1: made[98]
    // is the 99th row, with ones at 1 to 99 and the unused zero in front.
    EXPECT_EQ(made[98], allCases);
    // One case more, 100 in all, gives an empty list on both pages rather than a list cut off at
    // 99 or an error.
    names.push_back("Case");
    EXPECT_TRUE(input::defaultCombinations(CombinationKind::Unfactored, names).empty());
    EXPECT_TRUE(input::defaultCombinations(CombinationKind::Factored, names).empty());
}

// A zero factor drops its case, a factor of 1 is left unwritten, and -1 is written out. Factor and
// case name meet without a blank. In the last check "Dead " keeps its blank before the two of the
// separator, which makes three ahead of the plus, while the blank ending " Snow " is trimmed.
TEST(CombinationName, FactorsAndNamesJoinedByPlus) {
    const auto design = designWith({"Dead", "Live", "Wind", "Earthquake"});
    const std::vector<std::pair<std::vector<float>, std::string>> cases{
        {{0, 1.2f, 1.6f, 0, 0}, "1.2Dead  +  1.6Live"},
        {{0, 1, 1, 0, 0}, "Dead  +  Live"},
        {{0, 0.9f, 0, 1.6f, 1}, "0.9Dead  +  1.6Wind  +  Earthquake"},
        {{0, 1, 0, -1, 0}, "Dead  +  -1Wind"},
        {{0, 1.5f, 0, 0, 0}, "1.5Dead"},
        {{0, 0, 0, 0, 0}, ""},
        // Seven significant digits, no trailing zeros.
        {{0, 1.234567f, 0, 0, 0.3333333f}, "1.234567Dead  +  0.3333333Earthquake"},
        {{0, 0, 0.25f, 0, 0}, "0.25Live"},
    };
    for (const auto& [factors, name] : cases)
        EXPECT_EQ(input::combinationName(factors, design), name);
    // Blanks inside a case name stay; only the ends of the whole name are trimmed.
    EXPECT_EQ(input::combinationName({0, 1, 2}, designWith({"Dead ", " Snow "})),
              "Dead   +  2 Snow");
}

// This reading stops at the first character that no longer fits a number and keeps what came
// before: "1.2.3" gives 1.2 and " 2.25x" gives 2.25. A text with no number at its start gives 0,
// so the result alone cannot tell "abc" from an empty cell.
TEST(CombinationFactors, TheNumberAtTheStartOfTheText) {
    const std::vector<std::pair<std::string, float>> cases{
        {"", 0},      {"abc", 0}, {"1.5000", 1.5f}, {" 2.25x", 2.25f}, {"-1", -1},
        {".5", 0.5f}, {"-", 0},   {"1.2.3", 1.2f},  {"1.4", 1.4f} // rounded to 32 bits: the stored
                                                                  // factor equals 1.4f exactly
    };
    for (const auto& [text, factor] : cases)
        EXPECT_EQ(input::factorOfText(text), factor) << text;
}

// A cell's text is a factor only as a whole: a letter that once dropped out of a typed text
// joined the digits around it ("1x3" became 13).
TEST(CombinationFactors, ACellHoldsAFactorOnlyAsAWholeNumber) {
    // An empty or blank cell is a valid factor of 0, whereas nullopt marks a text that cannot be
    // used. "1e300" is a well-formed number but lies beyond single precision, so it is refused
    // too.
    const std::vector<std::pair<std::string, std::optional<float>>> cases{
        {"", 0.0f},    {"  ", 0.0f},        {"1.5000", 1.5f},      {"-1", -1.0f},
        {".5", 0.5f},  {"1e1", 10.0f},      {"1x3", std::nullopt}, {"-", std::nullopt},
        {"1.2.3", std::nullopt}, {"1e300", std::nullopt}, {"abc", std::nullopt}};
    for (const auto& [text, factor] : cases)
        EXPECT_EQ(input::factorInCell(text), factor) << text;
}

// Gives each test one design at index 1 with three load cases of known values. A test calls
// combinations() first to size the list of the kind it works on, then runs the rules and reads the
// result through factorsOf().
class CombinationRecords : public ::testing::Test {
protected:
    void SetUp() override {
        // The design lives in project data reached through a global function, so the program state
        // is prepared anew before the design is put in.
        testsupport::freshProgram();
        auto& designs = projectData().Designs;
        designs.Count = 1;
        designs.Items.resize(2);
        // This assignment replaces the whole record, so it has to come before the case values are
        // filled in below.
        rec() = designWith({"Dead", "Live", "Wind"});
        // Axial, shear X, shear Z, moment X, moment Z of each case.
        const float values[3][5] = {{10, 1, 2, 3, 4}, {20, 0.5f, 0, -1, 2}, {0, 4, 8, 12, 16}};
        for (int i = 1; i <= 3; ++i) {
            auto& c = rec().LoadCases[i];
            const auto* v = values[i - 1];
            c.Axial = v[0], c.ShearX = v[1], c.ShearZ = v[2], c.MomentX = v[3], c.MomentZ = v[4];
        }
    }
    // Returns a reference into the project data, so a change made here is seen by
    // computeCombinedValues, which is given the project and the design index 1 instead of the
    // record.
    DesignRecord& rec() { return projectData().Designs.Items[1]; }
    // The count and the list length are set separately so that a test can make them disagree. With
    // listSize left at -1 the list gets count + 1 elements, the extra one being the unused element
    // 0.
    void combinations(CombinationKind kind, int count, int listSize = -1) {
        input::combinationCount(rec(), kind) = static_cast<std::int16_t>(count);
        auto& list = input::combinationList(rec(), kind);
        list.assign(listSize < 0 ? count + 1 : listSize, {});
        // Four factors are the unused element 0 and one for each of the three load cases.
        for (auto& c : list)
            c.Factors.assign(4, 0.0f);
    }
    // Leaves out element 0 and returns the factors of the three cases; combination j must exist
    // and hold at least four factors.
    std::vector<float> factorsOf(CombinationKind kind, int j) {
        const auto& f = input::combinationList(rec(), kind)[j].Factors;
        return {f.begin() + 1, f.begin() + 4};
    }
    // As a member it is constructed before SetUp runs, so it is already in place when the program
    // state is prepared.
    testsupport::FakeShell shell;
};

TEST_F(CombinationRecords, GridTextsGiveFactorsNamesAndValues) {
    // The key is (column, row): the column is the load case and the row the combination, so {2, 1}
    // is the factor of Live in combination 1.
    const std::map<std::pair<int, int>, std::string> grid{
        {{1, 1}, "1.2000"}, {{2, 1}, "1.6000"}, {{1, 2}, "0.9000"}, {{3, 2}, "-1.0000"}};
    auto text = [&](int col, int row) {
        auto it = grid.find({col, row});
        // A cell missing from the map gives an empty text, which is read as factor 0.
        return it == grid.end() ? std::string() : it->second;
    };
    for (auto kind : {CombinationKind::Unfactored, CombinationKind::Factored}) {
        combinations(kind, 2);
        input::readCombinations(rec(), kind, text);
        // The combined values are computed from the factors just stored, so the reading comes
        // first. An empty result means no error.
        EXPECT_FALSE(input::computeCombinedValues(projectData(), kind, 1));
        const auto& list = input::combinationList(rec(), kind);
        EXPECT_EQ(factorsOf(kind, 1), (std::vector<float>{1.2f, 1.6f, 0}));
        EXPECT_EQ(list[1].Name, "1.2Dead  +  1.6Live");
        EXPECT_EQ(list[2].Name, "0.9Dead  +  -1Wind");
        // 1.2 x 10 + 1.6 x 20 = 44; 1.2 x 1 + 1.6 x 0.5 = 2; 1.2 x 2 = 2.4; 1.2 x 3 - 1.6 = 2;
        // 1.2 x 4 + 1.6 x 2 = 8.
        EXPECT_FLOAT_EQ(list[1].Axial, 44);
        // Combined values are sums of rounded products, so they are compared with the small
        // tolerance of EXPECT_FLOAT_EQ, while the factors above must match exactly.
        EXPECT_FLOAT_EQ(list[1].ShearX, 2);
        EXPECT_FLOAT_EQ(list[1].ShearZ, 2.4f);
        EXPECT_FLOAT_EQ(list[1].MomentX, 2);
        EXPECT_FLOAT_EQ(list[1].MomentZ, 8);
        // 0.9 x 10 - 0 = 9; 0.9 - 4 = -3.1; 1.8 - 8 = -6.2; 2.7 - 12 = -9.3; 3.6 - 16 = -12.4.
        EXPECT_FLOAT_EQ(list[2].Axial, 9);
        EXPECT_FLOAT_EQ(list[2].ShearX, -3.1f);
        EXPECT_FLOAT_EQ(list[2].ShearZ, -6.2f);
        EXPECT_FLOAT_EQ(list[2].MomentX, -9.3f);
        EXPECT_FLOAT_EQ(list[2].MomentZ, -12.4f);
    }
}

TEST_F(CombinationRecords, ATextThatIsNoFactorLeavesEveryFactorAsItWas) {
    const auto kind = CombinationKind::Factored;
    combinations(kind, 2);
    // A first, valid reading puts 1.5 on the diagonal, giving the second reading something to
    // overwrite.
    ASSERT_TRUE(input::readCombinations(rec(), kind, [](int col, int row) {
        return col == row ? std::string("1.5") : std::string();
    }));
    // Only the cell of case 3 in combination 2, the last of the grid, is unusable. Every other
    // cell says "2", so a factor stored before the whole grid was checked would show up as 2
    // below.
    EXPECT_FALSE(input::readCombinations(rec(), kind, [](int col, int row) {
        return row == 2 && col == 3 ? std::string("1x3") : std::string("2");
    }));
    EXPECT_EQ(factorsOf(kind, 1), (std::vector<float>{1.5f, 0, 0}));
    EXPECT_EQ(factorsOf(kind, 2), (std::vector<float>{0, 1.5f, 0}));
    EXPECT_EQ(input::combinationList(rec(), kind)[1].Name, "1.5Dead");
}

TEST_F(CombinationRecords, BrokenListsAreRefusedAfterTheCombinationsBefore) {
    auto ones = [](int, int) { return std::string("1"); };
    combinations(CombinationKind::Factored, 2);
    // Three elements have room for two cases only, while the design has three.
    input::combinationList(rec(), CombinationKind::Factored)[2].Factors.resize(3);
    EXPECT_THROW(input::readCombinations(rec(), CombinationKind::Factored, ones), platform::Error);
    combinations(CombinationKind::Unfactored, 3, 3); // a list shorter than its count
    EXPECT_THROW(input::readCombinations(rec(), CombinationKind::Unfactored, ones),
                 platform::Error);
    // Every text is "1", so the zeros show that combination 1 was not written before the missing
    // combination 3 was met.
    EXPECT_EQ(factorsOf(CombinationKind::Unfactored, 1), (std::vector<float>{0, 0, 0}));
}

TEST_F(CombinationRecords, AValueBeyondSinglePrecisionIsReportedAndReturned) {
    combinations(CombinationKind::Factored, 1);
    // The value itself fits a float, whose largest is about 3.4e38, but ten times it, 3e39, does
    // not.
    rec().LoadCases[1].Axial = 3e38f;
    input::readCombinations(rec(), CombinationKind::Factored,
                            [](int col, int) { return col == 1 ? "10" : ""; });
    auto error = input::computeCombinedValues(projectData(), CombinationKind::Factored, 1);
    ASSERT_TRUE(error);
    // The overflow comes back as a value instead of being thrown, and it is also reported to the
    // shell exactly once.
    EXPECT_EQ(error->number(), platform::ErrorNumber::Overflow);
    EXPECT_EQ(shell.reports.size(), 1u);
}

TEST_F(CombinationRecords, AddingAndRemovingMoveTheFactors) {
    const auto kind = CombinationKind::Unfactored;
    combinations(kind, 3);
    // Factors j and 10j mark each combination with its original number, so the checks below show
    // where each one moved.
    for (int j = 1; j <= 3; ++j)
        input::combinationList(rec(), kind)[j].Factors = {0, float(j), float(10 * j), 0};
    // Combinations 2 and 3 move up to 3 and 4, and an all-zero one takes place 2.
    input::insertCombination(rec(), kind, 2);
    EXPECT_EQ(rec().UnfactoredCombCount, 4);
    ASSERT_EQ(rec().UnfactoredCombs.size(), 5u);
    EXPECT_EQ(factorsOf(kind, 1), (std::vector<float>{1, 10, 0}));
    EXPECT_EQ(factorsOf(kind, 2), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(factorsOf(kind, 3), (std::vector<float>{2, 20, 0}));
    EXPECT_EQ(factorsOf(kind, 4), (std::vector<float>{3, 30, 0}));

    input::removeCombination(rec(), kind, 1);
    EXPECT_EQ(rec().UnfactoredCombCount, 3);
    EXPECT_EQ(rec().UnfactoredCombs.size(), 5u); // the list keeps its length
    // The blank combination inserted above has moved down from place 2 to place 1.
    EXPECT_EQ(factorsOf(kind, 1), (std::vector<float>{0, 0, 0}));
    EXPECT_EQ(factorsOf(kind, 3), (std::vector<float>{3, 30, 0}));
    EXPECT_EQ(factorsOf(kind, 4), (std::vector<float>{3, 30, 0})); // left over past the count

    // Adding at the end of the count makes room before nothing: the list is the count long.
    input::insertCombination(rec(), kind, 4);
    EXPECT_EQ(rec().UnfactoredCombs.size(), 5u);
    // The factors left over at place 4 are cleared, so the added combination does not take up the
    // old {3, 30, 0}.
    EXPECT_EQ(factorsOf(kind, 4), (std::vector<float>{0, 0, 0}));
    // With the count at 4, place 5 would be the next free one, so 6 is out of range; place 0 is
    // the unused element. Both calls throw and leave the count unchanged.
    EXPECT_THROW(input::insertCombination(rec(), kind, 6), platform::Error);
    EXPECT_THROW(input::removeCombination(rec(), kind, 0), platform::Error);
    EXPECT_EQ(rec().UnfactoredCombCount, 4);
}

// The result is the row number counted from 1, and 0 means that no row is all zero.
TEST(LeavingCheck, FirstCombinationWithoutANonZeroFactor) {
    using Texts = std::vector<std::vector<std::string>>;
    EXPECT_EQ(input::firstAllZeroRow({}), 0);
    EXPECT_EQ(input::firstAllZeroRow(Texts{{"1.0000", ""}, {"", "-1.0000"}}), 0);
    // Rows 2, 3 and 4 all lack a non-zero factor, and the first of them is returned; "0.0000", "0"
    // and an empty text count alike.
    EXPECT_EQ(input::firstAllZeroRow(Texts{{"1.0000", ""}, {"", "0.0000"}, {"0", ""}, {"", ""}}),
              2);
    EXPECT_EQ(input::firstAllZeroRow(Texts{{"", ""}}), 1);
    // A row without any cells is not taken as all zero, unlike the row of two empty cells above.
    EXPECT_EQ(input::firstAllZeroRow(Texts{{}}), 0);

    // The kind changes both the wording of the combination and the name of the dialog; the number
    // is passed in as text, and a carriage return separates the two parts.
    EXPECT_EQ(input::allZeroMessage(CombinationKind::Unfactored, "3"),
              "Enter at least one non-zero load combination factor for unfactored or allowable "
              "load combination 3\rin the Unfactored Load Combinations dialog.");
    EXPECT_EQ(input::allZeroMessage(CombinationKind::Factored, "12"),
              "Enter at least one non-zero load combination factor for factored or ultimate load "
              "combination 12\rin the Factored Load Combinations dialog.");
}
