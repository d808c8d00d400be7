// The reinforcing-bar tables: built-in and stored tables, their checks and messages, the
// equivalent bars, the bar-data component's refill, and the bar lookups.

#include "app/data/bar_tables.h"

#include "fake_shell.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

using namespace kelvarin;

namespace {

// Both the settings that the tests store and the settings file that one test deletes are found by
// this name. Values saved under another name would not reach the loader, and the tests would then
// see only built-in tables.
const std::string app = "Corvalin Kelvarin";

// Values go in as text, so a test can also store words or numbers too large for the loader. Call
// this before the function that reads the setting, because the working arrays keep what was read
// until the next load.
void store(const char* section, const std::string& key, const std::string& value) {
    platform::SaveSetting(app, section, key, value);
}

// Within 0.0001 percent: single precision keeps about 7 significant digits.
::testing::AssertionResult near(double actual, double expected) {
    // The tolerance scales with the expected value: for 0.1104465 it is about 1.1e-7. An expected
    // zero therefore demands an exact zero, and a NaN fails because the comparison is false.
    if (std::fabs(actual - expected) <= 1e-6 * std::fabs(expected))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within 0.0001% of " << expected;
}

// The tests share two global stores. SetRebarSizes fills the working arrays in the bar table state
// from settings and defaults; AddRebarsToCollection then checks those arrays and, if they pass,
// builds the project tables, the equivalent bars and the component collections from them.
class BarTables : public ::testing::Test {
protected:
    testsupport::FakeShell shell;
    // No load gives -99 as a count, so a test that finds 11 and 15 here knows that SetRebarSizes
    // wrote both.
    std::int16_t engCount = -99, metCount = -99;

    // The two stores are global and would carry rows from one test into the next, so both start
    // empty. Stored settings are not cleared here; a test that calls this again inside a loop has
    // to remove the settings file itself.
    void SetUp() override {
        barTableState() = BarTableState{};
        projectData().BarTables = RebarTables{};
    }
    RebarTables& tables() { return projectData().BarTables; }
    BarTableState& state() { return barTableState(); }

    // The order matters: the second call checks and copies what the first one loaded. A failed
    // ASSERT leaves only this helper, not the calling test, so the test's own checks still run
    // after a failed load.
    void loadAndBuild() {
        ASSERT_TRUE(SetRebarSizes(engCount, metCount));
        ASSERT_TRUE(AddRebarsToCollection(engCount, metCount));
    }
};

TEST_F(BarTables, EmptySettingsGiveTheBuiltInTables) {
    loadAndBuild();
    EXPECT_EQ(engCount, 11);
    EXPECT_EQ(metCount, 15);
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(shell.reports.empty());

    // Rows 1 to 6: d = size / 8, A = d^2 * 3.14159 / 4, W = A * 490 / 144
    // (#3: 0.375^2 * 3.14159 / 4 = 0.1104465 sq in, * 490 / 144 = 0.3758250 lb/ft).
    // Rows 7 to 11 are the fixed values of the built-in table.
    struct Row {
        int size;
        double diameter, area, weight;
    };
    const Row english[] = {{3, 0.375, 0.1104465, 0.3758250},
                           {4, 0.5, 0.1963494, 0.6681333},
                           {5, 0.625, 0.3067959, 1.0439583},
                           {6, 0.75, 0.4417861, 1.5032999},
                           {7, 0.875, 0.6013200, 2.0461582},
                           {8, 1.0, 0.7853975, 2.6725332},
                           {9, 1.128, 1.00, 3.4},
                           {10, 1.27, 1.27, 4.303},
                           {11, 1.41, 1.56, 5.313},
                           {14, 1.693, 2.25, 7.65},
                           {18, 2.257, 4.00, 13.6}};
    // Eleven rows plus the unused element 0 make 12, so a row number is also its index. This is an
    // ASSERT because the loop below indexes up to 11 and would read past a shorter vector.
    ASSERT_EQ(tables().EngBars.size(), 12u);
    EXPECT_EQ(tables().EngBarCount, 11);
    for (int i = 1; i <= 11; ++i) {
        SCOPED_TRACE("English row " + std::to_string(i));
        const RebarRecord& bar = tables().EngBars[i];
        EXPECT_EQ(bar.Id, i);
        EXPECT_EQ(bar.Size, english[i - 1].size);
        EXPECT_TRUE(near(bar.Diameter, english[i - 1].diameter));
        EXPECT_TRUE(near(bar.Area, english[i - 1].area));
        EXPECT_TRUE(near(bar.Weight, english[i - 1].weight));
        // Exact equality is right here although the values are single precision: the table entry
        // must be a copy of the working array's entry, not a second calculation that could round
        // differently.
        EXPECT_EQ(bar.Area, state().EngBarAreas[i]) << "BarTables is the working arrays";
    }

    // Metric row i: size 2i + 8 mm = diameter, A = 3.14159 * d^2 / 4
    // (10 mm: 78.53975 sq mm; weight in kN/m of steel at 76.97 kN/m3:
    // 78.53975e-6 m2 * 76.97 = 0.006045 kN/m).
    ASSERT_EQ(tables().MetBars.size(), 16u);
    for (int j = 1; j <= 15; ++j) {
        const RebarRecord& bar = tables().MetBars[j];
        EXPECT_EQ(bar.Id, j);
        EXPECT_EQ(bar.Size, 2 * j + 8);
        // The sizes are whole numbers from 10 to 38, which single precision holds exactly, so no
        // tolerance is needed.
        EXPECT_EQ(bar.Diameter, bar.Size);
        EXPECT_TRUE(near(bar.Area, 3.14159 * bar.Size * bar.Size / 4)) << "row " << j;
    }
    EXPECT_TRUE(near(tables().MetBars[1].Weight, 0.006045205));
    EXPECT_EQ(platform::formatNumber(tables().MetBars[1].Weight, "0.00000"), "0.00605");
    for (const auto* rows :
         {&tables().EngBars, &tables().MetBars, &tables().EngToMetBars, &tables().MetToEngBars})
        EXPECT_EQ((*rows)[0].Id + (*rows)[0].Size + (*rows)[0].Area, 0) << "element 0 stays zero";

    // The component holds the same bars under "EB1" ... and "MB1" ..., without collection keys.
    ASSERT_TRUE(state().EngRebarCollection && state().MetRebarCollection);
    EXPECT_EQ(state().EngRebarCollection->Count(), 11);
    EXPECT_EQ(state().EngRebarCollection->Item(11)->Key, "EB11");
    EXPECT_EQ(state().EngRebarCollection->SavedParameters().at(11).iSize, 18);
    EXPECT_EQ(state().MetRebarCollection->Count(), 15);
    EXPECT_EQ(state().MetRebarCollection->Item(15)->Key, "MB15");
    EXPECT_EQ(state().MetRebarCollection->SavedParameters().at(15).rDiameter, 38.0f);
}

TEST_F(BarTables, EquivalentBarsOfTheBuiltInTables) {
    loadAndBuild();
    // English to metric, c = A * 645.16 sq mm: #3 71.3 -> 10 mm (78.5, row 1); #4 126.7 ->
    // 14 mm (153.9, row 3; 12 mm has 113.1); #9 645.16 -> 30 mm (706.9, row 11; 28 mm 615.8);
    // #14 1451.6 and #18 2580.6 exceed 38 mm (1134.1) -> row 15.
    const std::pair<int, int> engToMet[] = {{1, 1}, {2, 3}, {7, 11}, {10, 15}, {11, 15}};
    // The picked record is the metric bar itself, so its Id is a metric row and not the English
    // row it is filed under. English row 2, for example, holds Id 3, size 14.
    for (auto [english, metric] : engToMet) {
        const RebarRecord& picked = tables().EngToMetBars[english];
        EXPECT_EQ(picked.Id, metric) << "English row " << english;
        EXPECT_EQ(picked.Size, tables().MetBars[metric].Size);
        EXPECT_EQ(picked.Area, tables().MetBars[metric].Area);
        EXPECT_EQ(picked.Weight, tables().MetBars[metric].Weight);
    }
    // Metric to English, c = A / 645.16 sq in: 10 mm 0.1217 -> #4 (0.1963, row 2);
    // 38 mm 1.7579 -> #14 (2.25, row 10; #11 has 1.56).
    EXPECT_EQ(tables().MetToEngBars[1].Id, 2);
    EXPECT_EQ(tables().MetToEngBars[1].Size, 4);
    EXPECT_EQ(tables().MetToEngBars[15].Id, 10);
    EXPECT_EQ(tables().MetToEngBars[15].Size, 14);
}

// The pick takes the first row whose area is not less than the converted one, so equality must
// count. #4 converts to about 126.68 sq mm; the default 12 mm row has 113.1 and is passed over,
// but with its area set to 126.68 it must win.
TEST_F(BarTables, AreaThatConvertsExactlyPicksThatBar) {
    // Metric row 2 gets exactly the converted area of #4, which otherwise maps to row 3.
    ASSERT_TRUE(SetRebarSizes(engCount, metCount));
    // The multiplication is done in double and narrowed once at the end. Another order of rounding
    // could give a neighbouring value, and one just below the converted area would move the pick
    // back to row 3.
    const float c = static_cast<float>(static_cast<double>(state().EngBarAreas[2]) * 645.16);
    // The text must read back as the very same single-precision number, or the equality under test
    // is lost. The check on MetBarAreas after the load confirms that it does.
    store("MetRebOptions", "MBarea2", platform::shortestFloatText(c));
    loadAndBuild();
    EXPECT_EQ(state().MetBarAreas[2], c);
    EXPECT_EQ(tables().EngToMetBars[2].Id, 2);
    EXPECT_EQ(tables().EngToMetBars[1].Id, 1);
}

TEST_F(BarTables, StoredCountsOfZeroOrLessGiveTheDefaults) {
    // A count of zero or less falls back to 11 or 15, while a fraction is rounded: 10.5 gives 10
    // and 11.5 gives 12. The load accepts 12 English rows although only eleven are built in; the
    // empty twelfth row is refused later, by AddRebarsToCollection.
    const std::vector<std::tuple<std::string, std::string, int, int>> cases = {
        {"0", "0", 11, 15}, {"-3", "-1", 11, 15}, {"10.5", "2", 10, 2}, {"11.5", "3", 12, 3}};
    for (const auto& [eng, met, expectedEng, expectedMet] : cases) {
        store("EngRebOptions", "TotalNoofEngBars", eng);
        store("MetRebOptions", "TotalNoofMetBars", met);
        ASSERT_TRUE(SetRebarSizes(engCount, metCount));
        EXPECT_EQ(engCount, expectedEng) << "stored " << eng << " (halves go to even)";
        EXPECT_EQ(metCount, expectedMet) << "stored " << met;
        EXPECT_EQ(state().EngBarSizes.size(), static_cast<std::size_t>(expectedEng) + 1);
        EXPECT_EQ(state().MetBarWeights.size(), static_cast<std::size_t>(expectedMet) + 1);
    }
}

// With 9 rows the arrays end at index 9, so the built-in values for rows 10 and 11 have no place
// to go. Each such failure is reported without a message to the user, the load still succeeds, and
// the shorter table ends at #11 and passes the checks.
TEST_F(BarTables, NineEnglishRowsSkipRowsTenAndElevenQuietly) {
    store("EngRebOptions", "TotalNoofEngBars", "9");
    ASSERT_TRUE(SetRebarSizes(engCount, metCount));
    EXPECT_EQ(engCount, 9);
    EXPECT_EQ(metCount, 15) << "the metric table loads after the failed English steps";
    EXPECT_EQ(state().EngBarSizes, (std::vector<std::int16_t>{0, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_FALSE(shell.reports.empty());
    EXPECT_TRUE(shell.reportsOnlyFrom("GetDefaultEngBarValues", "modGeneral"));
    EXPECT_TRUE(shell.messages.empty());
    EXPECT_TRUE(AddRebarsToCollection(engCount, metCount));
    EXPECT_EQ(tables().EngBarCount, 9);
}

TEST_F(BarTables, StoredDiameterDrivesTheDefaultAreaAndWeight) {
    // Defaults run from size to diameter to area to weight, each using the value before it,
    // whether stored or default. Storing only the diameter changes the last two, while the size
    // stays 5 and no longer equals diameter times 8.
    store("EngRebOptions", "Bdia3", "0.7");
    loadAndBuild();
    // A = 3.14159 * 0.7^2 / 4 = 0.3848448 sq in; W = A * 490 / 144 = 1.3095412 lb/ft.
    EXPECT_TRUE(near(tables().EngBars[3].Diameter, 0.7));
    EXPECT_TRUE(near(tables().EngBars[3].Area, 0.384844775));
    EXPECT_TRUE(near(tables().EngBars[3].Weight, 1.3095412));
    EXPECT_EQ(tables().EngBars[3].Size, 5);
}

TEST_F(BarTables, EveryRowKeyIsReadAndDrivesTheDefaultsAfterIt) {
    // Each stored key tests a different point of the chain: a size alone changes the whole row,
    // and a weight alone changes nothing else. Row 8 has fixed built-in values and row 6
    // calculated ones, and stored values must replace both kinds.
    store("EngRebOptions", "Bsize1", "4");
    store("EngRebOptions", "Bwt2", "0.7");
    for (auto [key, value] :
         {std::pair{"Bsize8", "12"}, {"Bdia8", "1.25"}, {"Barea8", "1.23"}, {"Bwt8", "4.2"}})
        store("EngRebOptions", key, value);
    store("MetRebOptions", "MBsize4", "15");
    for (auto [key, value] : {std::pair{"MBdia6", "20.5"}, {"MBarea6", "330"}, {"MBwt6", "2.59"}})
        store("MetRebOptions", key, value);
    loadAndBuild();
    const auto& s = state();

    // English row 1 as #4: d = 4 / 8 = 0.5 in, A = 0.5^2 * 3.14159 / 4 = 0.1963494 sq in,
    // W = A * 490 / 144 = 0.6681333 lb/ft.
    EXPECT_EQ(s.EngBarSizes[1], 4);
    EXPECT_EQ(s.EngBarDiameters[1], 0.5f);
    EXPECT_TRUE(near(s.EngBarAreas[1], 0.196349375));
    EXPECT_TRUE(near(s.EngBarWeights[1], 0.66813329));
    EXPECT_EQ(s.EngBarWeights[2], 0.7f);
    EXPECT_EQ(s.EngBarSizes[8], 12);
    EXPECT_EQ(s.EngBarDiameters[8], 1.25f);
    EXPECT_EQ(s.EngBarAreas[8], 1.23f);
    EXPECT_EQ(s.EngBarWeights[8], 4.2f);

    // Metric row 4 as 15 mm: d = 15, A = 3.14159 * 15^2 / 4 = 176.7144 sq mm,
    // W = A * 1e-6 * 76.97 = 0.01360171 kN/m.
    EXPECT_EQ(s.MetBarSizes[4], 15);
    EXPECT_EQ(s.MetBarDiameters[4], 15.0f);
    EXPECT_TRUE(near(s.MetBarAreas[4], 176.7144375));
    EXPECT_TRUE(near(s.MetBarWeights[4], 0.01360171));
    EXPECT_EQ(s.MetBarSizes[6], 20) << "the size keeps its default";
    EXPECT_EQ(s.MetBarDiameters[6], 20.5f);
    EXPECT_EQ(s.MetBarAreas[6], 330.0f);
    EXPECT_EQ(s.MetBarWeights[6], 2.59f);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(BarTables, EqualValuesPickTheLowerRow) {
    // A hand-made pair of tables with repeated sizes and areas. English areas 0.2, 0.2, 0.31
    // sq in; metric areas 100, c, c, c31, c31 with c and c31 the converted English areas
    // (0.2 * 645.16 = 129.03 and 0.31 * 645.16 = 200.00 sq mm).
    auto& s = state();
    // Both converted areas use the same double multiplication and single narrowing as the
    // exact-area test above. The ties would vanish if these numbers differed from the conversion
    // in the last digit.
    const float c = static_cast<float>(static_cast<double>(0.2f) * 645.16);
    const float c31 = static_cast<float>(static_cast<double>(0.31f) * 645.16);
    // The arrays are filled by hand, without SetRebarSizes, because the built-in tables have no
    // repeated sizes or areas. Each array needs the unused zero in front, and the counts 3 and 5
    // passed below are the lengths less that element.
    s.EngBarIds = {0, 1, 2, 3};
    s.EngBarSizes = {0, 4, 4, 5};
    s.EngBarDiameters = {0, 0.5f, 0.5f, 0.625f};
    s.EngBarAreas = {0, 0.2f, 0.2f, 0.31f};
    s.EngBarWeights = {0, 0.668f, 0.668f, 1.043f};
    s.MetBarIds = {0, 1, 2, 3, 4, 5};
    s.MetBarSizes = {0, 11, 13, 13, 16, 16};
    s.MetBarDiameters = {0, 11.3f, 12.8f, 12.8f, 16.0f, 16.0f};
    s.MetBarAreas = {0, 100.0f, c, c, c31, c31};
    s.MetBarWeights = {0, 0.785f, 1.01f, 1.01f, 1.57f, 1.57f};
    ASSERT_TRUE(AddRebarsToCollection(3, 5));

    EXPECT_EQ(GetBarID(tables().EngBars, 4), 1);
    EXPECT_EQ(GetBarID(tables().MetBars, 13), 2);
    EXPECT_EQ(GetBarSize(0.2f), 1);  // the first row of area 0.2
    EXPECT_EQ(GetBarSize(0.25f), 3); // the first row holding at least 0.25
    EXPECT_EQ(tables().EngToMetBars[1].Id, 2) << "c inside the range: first equal area";
    EXPECT_EQ(tables().EngToMetBars[2].Id, 2);
    // Rows 4 and 5 both have about 200.00 sq mm and row 5 is the last. A converted area equal to
    // the largest one must still give the first match, 4, and not simply the last row.
    EXPECT_EQ(tables().EngToMetBars[3].Id, 4) << "c equal to the last area: first equal area";
    EXPECT_EQ(tables().MetToEngBars[1].Id, 1) << "100 / 645.16 = 0.155 is below every area";
}

TEST_F(BarTables, BadStoredValuesAreReportedAsTheCheckFindsThem) {
    // Loading and checking can fail separately. A stored weight of 0 is a readable number, so the
    // load succeeds and only the later check refuses it; a metric word makes the load fail, and
    // the check then also refuses the half-filled row.
    struct Case {
        const char* section;
        std::string key, value;
        bool loads;               // what SetRebarSizes gives
        std::string checkMessage; // what AddRebarsToCollection then says
    };
    const std::string bar = "Please enter a non-zero positive value of the bar ";
    const std::vector<Case> cases = {
        // An English value that is no number is reported and stays 0; so do the defaults
        // that follow from it.
        {"EngRebOptions", "Bsize3", "three", true,
         bar + "size\rfor bar no. 3 in the English bar table."},
        {"EngRebOptions", "TotalNoofEngBars", "12", true,
         bar + "size\rfor bar no. 12 in the English bar table."},
        {"EngRebOptions", "Barea4", "-0.2", true,
         bar + "area\rfor bar no. 4 in the English bar table."},
        // A metric value that is no number stops the load; the area is checked first.
        {"MetRebOptions", "MBdia2", "twelve", false,
         bar + "area\rfor bar no. 2 in the Metric bar table."},
        {"MetRebOptions", "MBwt5", "0", true,
         bar + "weight\rfor bar no. 5 in the Metric bar table."},
        {"MetRebOptions", "MBdia6", "1e39", false, // beyond single precision
         bar + "area\rfor bar no. 6 in the Metric bar table."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key + "=" + c.value);
        // Each case must start from a good table, so the globals are emptied and the previous
        // case's bad value is deleted with the settings file. Both have to happen before the load,
        // which would otherwise read that value again.
        SetUp();
        std::filesystem::remove(platform::settingsFilePath(app));
        loadAndBuild(); // a good table in use first
        // This is a copy, since tables() returns a reference to the live data and comparing that
        // with itself would prove nothing.
        const RebarTables before = tables();
        const auto engCollection = state().EngRebarCollection;

        store(c.section, c.key, c.value);
        shell.messages.clear();
        EXPECT_EQ(SetRebarSizes(engCount, metCount), c.loads);
        if (!c.loads) {
            EXPECT_EQ(shell.messages,
                      std::vector<std::string>{"There was an error setting rebar sizes."});
            EXPECT_FALSE(shell.reports.empty());
            EXPECT_EQ(shell.reports.back().procedureName, "SetRebarSizes");
            // The load's own message is removed so that the next comparison sees only what the
            // check says, whichever way the load ended.
            shell.messages.clear();
        }
        EXPECT_FALSE(AddRebarsToCollection(engCount, metCount));
        EXPECT_EQ(shell.messages, std::vector<std::string>{c.checkMessage});
        EXPECT_EQ(shell.titles.back(), "Corvalin Kelvarin");

        // Nothing of the tables in use changes (they would go into the project file).
        EXPECT_EQ(tables().EngBarCount, before.EngBarCount);
        EXPECT_EQ(tables().MetBars.size(), before.MetBars.size());
        // Metric row 5's weight and English row 3's size are entries that two of the cases set to
        // zero in the working arrays. A check that copied rows while still examining them could
        // let such a zero into the tables in use.
        EXPECT_EQ(tables().MetBars[5].Weight, before.MetBars[5].Weight);
        EXPECT_EQ(tables().EngBars[3].Size, before.EngBars[3].Size);
        EXPECT_EQ(state().EngRebarCollection, engCollection);
    }
}

// A metric row is read as number, size, diameter, area and weight, and the first unreadable value
// ends the load. Row 1 is therefore complete, row 2 has only its number and size, and row 3 is
// still zero.
TEST_F(BarTables, FailedMetricLoadKeepsWhatWasReadBeforeIt) {
    store("MetRebOptions", "MBdia2", "twelve");
    EXPECT_FALSE(SetRebarSizes(engCount, metCount));
    EXPECT_EQ(metCount, 15);
    EXPECT_EQ(state().MetBarSizes[2], 12);
    EXPECT_EQ(state().MetBarIds[2], 2);
    EXPECT_EQ(state().MetBarDiameters[2] + state().MetBarAreas[2] + state().MetBarWeights[2], 0);
    EXPECT_EQ(state().MetBarIds[3] + state().MetBarSizes[3], 0);
    EXPECT_EQ(state().MetBarSizes[1], 10);
}

// The count is read before the arrays are resized, so a bad one stops the load at once, unlike a
// bad value within an English row. The stored size of 4 shows this: had row 1 been read, the sizes
// would differ.
TEST_F(BarTables, UnreadableEnglishCountLeavesArraysAndCountsAlone) {
    loadAndBuild();
    const auto sizes = state().EngBarSizes;
    store("EngRebOptions", "TotalNoofEngBars", "eleven");
    store("EngRebOptions", "Bsize1", "4");
    std::int16_t eng = 7, met = 8;
    EXPECT_FALSE(SetRebarSizes(eng, met));
    EXPECT_EQ(eng, 7);
    EXPECT_EQ(met, 8);
    EXPECT_EQ(state().EngBarSizes, sizes);
    EXPECT_EQ(shell.messages, std::vector<std::string>{"There was an error setting rebar sizes."});
}

TEST_F(BarTables, CountsThatDoNotFitAreRefusedWithoutChange) {
    loadAndBuild();
    const auto engCollection = state().EngRebarCollection;
    const std::string general = "There was an error adding rebars to the collection.";
    // A zero count gets its own message and no report, with the English count tested first when
    // both are zero. A negative count, or one beyond the highest index of the working arrays (11
    // and 15), gets the general message and one report.
    const std::vector<std::tuple<int, int, std::string, bool>> cases = {
        {0, 15, "Missing English bars.", false},
        {11, 0, "Missing Metric bars.", false},
        {0, 0, "Missing English bars.", false},
        {-1, 15, general, true},
        {12, 15, general, true}, // longer than the working arrays
        {11, 16, general, true},
    };
    for (const auto& [eng, met, message, reported] : cases) {
        shell.messages.clear();
        shell.reports.clear();
        EXPECT_FALSE(
            AddRebarsToCollection(static_cast<std::int16_t>(eng), static_cast<std::int16_t>(met)));
        EXPECT_EQ(shell.messages, std::vector<std::string>{message}) << eng << ", " << met;
        EXPECT_EQ(shell.reports.size(), reported ? 1u : 0u);
        // This must hold for the unreported cases as well, so an empty list of reports counts as a
        // pass; the size check before it tells the two apart.
        EXPECT_TRUE(shell.reportsOnlyFrom("AddRebarsToCollection", "modGeneral"));
        EXPECT_EQ(tables().EngBarCount, 11);
        EXPECT_EQ(tables().MetBarCount, 15);
        EXPECT_EQ(state().EngRebarCollection, engCollection);
    }
}

TEST_F(BarTables, GetBarIDFindsTheRowOfABarNumber) {
    loadAndBuild();
    // The first number is the bar size and the second the row: #9 is in row 7. A size that is not
    // in the table gives 0 without a report, while an empty array, tested below, gives 0 with one.
    const std::pair<int, int> cases[] = {{9, 7}, {3, 1}, {18, 11}, {12, 0}, {0, 0}};
    for (auto [number, id] : cases)
        EXPECT_EQ(GetBarID(tables().EngBars, static_cast<std::int16_t>(number)), id) << number;
    EXPECT_TRUE(shell.reports.empty());

    EXPECT_EQ(GetBarID({}, 9), 0) << "an array never made";
    EXPECT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.reportsOnlyFrom("GetBarID", "modGeneral"));
    EXPECT_EQ(GetBarID({RebarRecord{}}, 0), 0) << "element 0 is never examined";
}

TEST_F(BarTables, BarRowsOfTheLongitudinalAndTieBars) {
    ProgramState state;
    // Both start at 5 so that the zeros expected below must have been written by the call and are
    // not just initial values.
    state.LongBarTableIndex = state.TieBarTableIndex = 5;
    SetBarTableIndexes(projectData(), state);
    EXPECT_EQ(state.LongBarTableIndex, 0) << "no table built: no row, and nothing to report";
    EXPECT_EQ(state.TieBarTableIndex, 0);
    EXPECT_TRUE(shell.reports.empty());

    loadAndBuild();
    auto& bars = projectData().AnchorData.Reinforcement;
    bars.LongBarSize = 14; // row 10 of the built-in table
    bars.TieBarSize = 12;  // no such bar
    SetBarTableIndexes(projectData(), state);
    EXPECT_EQ(state.LongBarTableIndex, 10);
    EXPECT_EQ(state.TieBarTableIndex, 0);
    // An Id beyond the table's rows is no row either.
    tables().EngBars[2].Id = 40;
    // The lookup finds #4 in row 2 but reads Id 40 there. Used as an index, 40 would be past the
    // end of a table of 11 rows, so the result has to be 0.
    EXPECT_EQ(englishBarRow(tables(), 4), 0);
}

TEST_F(BarTables, GetBarSizePicksTheSmallestSufficientBar) {
    EXPECT_EQ(GetBarSize(0.5f), 0) << "no bars loaded";
    EXPECT_TRUE(shell.reportsOnlyFrom("GetBarSize", "modGeneral"));
    EXPECT_EQ(shell.reports.size(), 1u);

    loadAndBuild();
    // #4 0.196 < 0.2 <= #5 0.307 (row 3); #9 holds exactly 1.00 (row 7); #18 exactly 4.00.
    const std::pair<float, int> cases[] = {
        {0.0f, 0}, {0.05f, 1}, {-1.0f, 1}, {0.2f, 3},
        {1.0f, 7}, {4.0f, 11}, {0.11f, 1}, {4.01f, 0}}; // above the largest bar: none suffices
    for (auto [area, row] : cases)
        EXPECT_EQ(GetBarSize(area), row) << area;
}

TEST_F(BarTables, DialogDefaultsUseTheSteelUnitWeightBox) {
    // The dialog function writes into the working arrays but does not size them, so a load has to
    // come first. Row 1's weight then changes from about 0.3758 to 0.3068.
    ASSERT_TRUE(SetRebarSizes(engCount, metCount));
    EXPECT_TRUE(GetDefaultEngBarValues("400"));
    EXPECT_EQ(state().EngBarTableCustomised, 0);
    // Row 1: W = 400 * 0.1104465 / 144 = 0.3067959 lb/ft; rows 7 to 11 keep the fixed weights.
    EXPECT_TRUE(near(state().EngBarWeights[1], 0.3067959));
    EXPECT_TRUE(near(state().EngBarWeights[7], 3.4));
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(BarTables, DialogDefaultsLeaveACustomisedTableAlone) {
    // Any nonzero number or the word True, in either case, marks the table as customised, and the
    // flag becomes -1. The function then returns false and leaves the rows as they are; False or 0
    // lets the defaults load.
    const std::vector<std::tuple<std::string, std::int16_t, bool>> cases = {{"True", -1, false},
                                                                            {"TRUE", -1, false},
                                                                            {"2", -1, false},
                                                                            {"False", 0, true},
                                                                            {"0", 0, true}};
    for (const auto& [stored, flag, loads] : cases) {
        ASSERT_TRUE(SetRebarSizes(engCount, metCount));
        // No built-in row has size 99, so it shows whether row 1 was overwritten: 3 means the
        // defaults were loaded, 99 that the table was left alone. The reload at the start of each
        // pass removes the previous mark.
        state().EngBarSizes[1] = 99;
        store("EngRebOptions", "EngRebarInfo", stored);
        EXPECT_EQ(GetDefaultEngBarValues("490"), loads) << stored;
        EXPECT_EQ(state().EngBarTableCustomised, flag) << stored;
        EXPECT_EQ(state().EngBarSizes[1], loads ? 3 : 99) << stored;
    }
    // SetRebarSizes pays no attention to the key.
    store("EngRebOptions", "EngRebarInfo", "True");
    ASSERT_TRUE(SetRebarSizes(engCount, metCount));
    EXPECT_EQ(state().EngBarSizes[1], 3);
}

TEST_F(BarTables, DialogDefaultsStopAtTheFirstFailure) {
    ASSERT_TRUE(SetRebarSizes(engCount, metCount));
    // The marks of 99 show how far the function gets before it fails. They start after element 0,
    // which belongs to no row.
    for (auto* column : {&state().EngBarDiameters, &state().EngBarAreas, &state().EngBarWeights})
        std::fill(column->begin() + 1, column->end(), 99.0f);
    state().EngBarSizes[11] = 99;

    // Unlike SetRebarSizes, which reports a bad English step and goes on, the dialog function
    // gives up at the first one and shows a message. The sizes are filled for all rows beforehand,
    // so row 11 has its 18 although row 2's diameter is still 99.
    EXPECT_FALSE(GetDefaultEngBarValues("heavy"));
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{"There was an error getting default English rebar values.\r"
                                       "Error - Type mismatch 13"});
    EXPECT_TRUE(shell.reportsOnlyFrom("GetDefaultEngBarValues", "frmRebarTable"));
    // Sizes, then row 1's diameter and area were read; row 1's weight is the failing step.
    EXPECT_EQ(state().EngBarSizes[11], 18);
    EXPECT_EQ(state().EngBarDiameters[1], 0.375f);
    EXPECT_EQ(state().EngBarWeights[1], 99.0f);
    EXPECT_EQ(state().EngBarDiameters[2], 99.0f);

    // Arrays shorter than the eleven built-in rows.
    store("EngRebOptions", "TotalNoofEngBars", "9");
    // The load itself accepts nine rows and returns true. The dialog function then fails on the
    // same short arrays, because for it a row without a place is an error that ends the work.
    ASSERT_TRUE(SetRebarSizes(engCount, metCount));
    shell.messages.clear();
    EXPECT_FALSE(GetDefaultEngBarValues("490"));
    // The next check reads the first message, so the test must stop here if there is none.
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("Subscript out of range 9"), std::string::npos)
        << shell.messages[0];
}

} // namespace
