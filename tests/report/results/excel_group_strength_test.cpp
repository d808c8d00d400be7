// The group strength tables and the notes: layout and rows of the four tables, the combined
// table kept with the Z table on a new page, the strict checks behind "No Good" (equal demand
// passes, tension only for tension, shear whatever its sign, the failing ratio 999 included) in
// red, the governing combinations' lines with the seismic factor of the governing mode, the
// messages when the combinations cannot be read, and the notes by reinforcement option.

#include "app/data/project_data.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "platform/text/text.h"
#include "report/frame/excel_report.h"
#include "tests/report/frame/excel_run_support.h"
#include "tests/support/responder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace vantrel {
namespace {

using Row = clsExcelReport::Row;

std::string number(float value) {
    return platform::formatNumber(value, "##0.###");
}

class GroupStrength : public reporttest::ExcelRunSheet {
protected:
    void designOnAPage(const resultfixtures::Connection& c) {
        runDesign(c);
        w.LastPageBreakRow = 100;
        w.AllowableInteractionRatio = 1;
    }
    bool write(Row& current, Row& end) {
        return w.WriteGroupStrength(resultfixtures::engine().ResolvedUltimateLoads().get(),
                                    "ULTIMATE", *sheet, current, end);
    }
    bool red(const std::string& cell) { return sheet->Range(cell).Font().Color() == 255; }
};

TEST_F(GroupStrength, FourTablesInOrderWithTheirRows) {
    designOnAPage(resultfixtures::castInGrid());
    grendolt::Main& main = resultfixtures::engine();
    const long tension = main.Anchors()->GoverningTensileLoadComb();
    const long shear = main.Anchors()->GoverningShearLoadComb();
    const grendolt::cAnchorCapacity& c1 = resultfixtures::groupCapacity(1);
    Row current = 100;
    Row end = 100;
    testsupport::Responder nobodyAsked;
    EXPECT_TRUE(write(current, end));
    EXPECT_TRUE(nobodyAsked.asked().empty());
    EXPECT_EQ(current, 149);
    EXPECT_EQ(end, 149);
    expectCells({
        {"A100", "GROUP ANCHOR STRENGTH - ULTIMATE LOAD COMBINATIONS"},
        // Tension from 101.
        {"B102", "TENSILE STRENGTH"},
        {"A104", "Seismic Risk Factor"},
        {"D104", "1"},
        {"F104", "for governing load combination " + std::to_string(tension)},
        {"A106", "Load Combination"},
        {"I106", "Controlling Strength"},
        {"E107", "Ratio"},
        {"D108", "Capacity"},
        {"C109", "(kip)"},
        {"D109", "(kip)"},
        {"A111", "1 - 1.2D + 1.6L"},
        {"C111", "-10."},
        {"D111", number(c1.GovernTensileCapacity)},
        {"E111", number(c1.TensileInteractionRatio())},
        {"F111", ""},
        {"G111", c1.GovernTensileConcStrength},
        {"A112", "2 - 1.2D + 1.6L + 0.5S"},
        {"A113", ""},
        // Shear from 113: the heading, then X from 118 and Z from 128.
        {"B114", "SHEAR STRENGTH"},
        {"A116", "Seismic Risk Factor"},
        {"F116", "for governing load combination " + std::to_string(shear)},
        {"B119", "SHEAR STRENGTH - X DIRECTION"},
        {"C121", "Shear"},
        {"C124", "(kip)"},
        {"A126", "1 - 1.2D + 1.6L"},
        {"C126", "2."},
        {"D126", number(c1.GovernShearCapacityX)},
        {"G126", c1.GovernShearConcStrength},
        {"B129", "SHEAR STRENGTH - Z DIRECTION"},
        {"C137", "1."}, // combination 2's shear along Z
        // Combined from 138.
        {"B139", "COMBINED TENSION AND SHEAR STRENGTH"},
        {"C141", "Interaction"},
        {"D143", "Ratio"},
        {"C144", ""},
        {"D146", "1."},
        {"G146", ""},
    });
    EXPECT_EQ(sheet->Range("A106").HorizontalAlignment(), platform::CellAlignment::Left);
    EXPECT_EQ(sheet->Range("C106").HorizontalAlignment(), platform::CellAlignment::Right);
    EXPECT_EQ(sheet->Range("A111").HorizontalAlignment(), platform::CellAlignment::Left);
    EXPECT_EQ(sheet->Range("F111").HorizontalAlignment(), platform::CellAlignment::Right);
    EXPECT_EQ(sheet->Range("A113").HorizontalAlignment(), platform::CellAlignment::Right);
    EXPECT_EQ(sheet->Range("C111").NumberFormat(), "##0.###");
    EXPECT_EQ(line("I144", platform::BorderEdge::Bottom), platform::BorderLineStyle::Double);
}

TEST_F(GroupStrength, CombinedTableGoesToANewPageWithTheZTableRatherThanAlone) {
    // The tables of FourTablesInOrderWithTheirRows on a page begun at 90: the Z table (128 to
    // 137) fits, the combined table after it (138 + 11 + 3 - 90 = 62) does not; a page holding
    // only it is avoided by a break above the Z table.
    designOnAPage(resultfixtures::castInGrid());
    w.LastPageBreakRow = 90;
    Row current = 100;
    Row end = 100;
    EXPECT_TRUE(write(current, end));
    ASSERT_EQ(sheet->HPageBreaks().Count(), 1);
    EXPECT_EQ(sheet->HPageBreaks().Item(1), 128);
    expectCells({{"B119", "SHEAR STRENGTH - X DIRECTION"},
                 {"B131", "SHEAR STRENGTH - Z DIRECTION"},
                 {"B141", "COMBINED TENSION AND SHEAR STRENGTH"}});
    EXPECT_EQ(current, 151);
}

TEST_F(GroupStrength, GoverningLineGivesTheSeismicFactorOfTheGoverningMode) {
    // ACI 318-08 with the 0.4 alternative (D.3.3.6): 0.3 on the concrete modes, 0.4 on steel.
    // The seismic combination, the weaker, governs both ways.
    designOnAPage(resultfixtures::seismicGrid(0.3f));
    grendolt::Main& main = resultfixtures::engine();
    ASSERT_EQ(main.Anchors()->GoverningTensileLoadComb(), 2);
    ASSERT_EQ(main.Anchors()->GoverningShearLoadComb(), 2);
    grendolt::cAnchorCapacity& g = resultfixtures::groupCapacity(2);
    ASSERT_FLOAT_EQ(g.SeismicRiskFactor, 0.3f);
    ASSERT_FLOAT_EQ(g.SeismicSteelFactor, 0.4f);
    const auto factorOf = [](const std::string& mode) {
        return mode == "TENSILESTEEL" || mode == "SHEARSTEEL" ? "0.4" : "0.3";
    };
    Row current = 100;
    Row end = 100;
    ASSERT_TRUE(write(current, end));
    expectCells({{"A104", "Seismic Risk Factor"},
                 {"D104", factorOf(g.GovernTensileConcStrength)},
                 {"A116", "Seismic Risk Factor"},
                 {"D116", factorOf(g.ShearInteractionRatioX >= g.ShearInteractionRatioZ
                                       ? g.GovernShearModeX
                                       : g.GovernShearModeZ)}});
    // Where steel governs, the line reads the steel's factor; in shear, where steel gives the
    // strength of the controlling direction, whatever governs the combination as a whole.
    g.GovernTensileConcStrength = "TENSILESTEEL";
    g.GovernShearModeX = g.GovernShearModeZ = "SHEARSTEEL";
    current = end = 100;
    ASSERT_TRUE(write(current, end));
    expectCells({{"D104", "0.4"}, {"D116", "0.4"}});
}

TEST_F(GroupStrength, EachDirectionNamesTheModeOfItsOwnStrength) {
    // Two 3/4 in headed bolts of Ase 0.2 sq in, hef 4, 6 in from the edge at X = 30 of a 60 x 60
    // x 12 in member, 3 kips of shear along X. Along X the breakout governs: Vb = 7 (4 /
    // 0.75)^0.2 sqrt(0.75) sqrt(4000) 6^1.5 = 7.876 kips, Vcbg = 216 / 162 x 7.876 = 10.501, phi
    // 0.70: 7.351. Along Z, far from the edges, the group's steel is the weaker: 2 x 0.6 x 0.2 x
    // 58 x 0.65 = 9.048.
    resultfixtures::writeProject(
        resultfixtures::pairNearAnEdge(resultfixtures::AnchorKind::HeadedBolt));
    for (auto& props : kelvarin::projectData().AnchorData.AnchorProps)
        props.Area = 0.2f;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    w.Pier = kelvarin::design::DesignEngine();
    w.LastPageBreakRow = 100;
    w.AllowableInteractionRatio = 1;
    Row current = 100;
    Row end = 100;
    ASSERT_TRUE(write(current, end));
    // The row of the combination under each direction's title.
    const auto rowUnder = [&](const std::string& title) {
        int row = 100;
        while (row < current && shown("B" + std::to_string(row)) != title)
            ++row;
        while (row < current && shown("A" + std::to_string(row)) != "1 - 1.2D + 1.6L")
            ++row;
        return std::to_string(row);
    };
    const std::string x = rowUnder("SHEAR STRENGTH - X DIRECTION");
    const std::string z = rowUnder("SHEAR STRENGTH - Z DIRECTION");
    expectCells({{"D" + x, "7.351"},
                 {"G" + x, "SHEARCONCBREAKOUT"},
                 {"D" + z, "9.048"},
                 {"G" + z, "SHEARSTEEL"}});
}

TEST_F(GroupStrength, NoGoodWhereTheStrictChecksFail) {
    designOnAPage(resultfixtures::castInGrid());
    grendolt::Main& main = resultfixtures::engine();
    // Combination 1: tension equal to the capacity, shear -5 along X against 4.
    grendolt::cAnchorCapacity& c1 = resultfixtures::groupCapacity(1);
    c1.GovernTensileCapacity = 10;
    c1.GovernShearCapacityX = 4;
    main.ResolvedUltimateLoads()->Item(1)->ShearX = -5;
    // Combination 2: no strength in tension at all, its ratio the failing 999.
    resultfixtures::failCombination(2);
    // The allowable interaction equals combination 1's sum: it passes.
    w.AllowableInteractionRatio = c1.TensileInteractionRatio() + c1.ShearInteractionRatio();
    Row current = 100;
    Row end = 100;
    write(current, end);
    expectCells({{"F111", ""},
                 {"F112", "No Good"},
                 {"F126", "No Good"},
                 {"C126", "-5."},
                 {"F127", ""},
                 {"F146", ""},
                 {"F147", "No Good"}});
    EXPECT_NE(shown("C147").find("999"), std::string::npos) << shown("C147");
    for (const char* cell : {"F112", "F126", "F147"})
        EXPECT_TRUE(red(cell)) << cell;
    for (const char* cell : {"F111", "F127", "F146", "C147", "A112"})
        EXPECT_FALSE(red(cell)) << cell;

    // A compressive axial load never fails in tension, even with no tensile strength.
    freshSheet();
    designOnAPage(resultfixtures::castInGrid());
    resultfixtures::engine().ResolvedUltimateLoads()->Item(1)->Axial = 5;
    resultfixtures::groupCapacity(1).GovernTensileCapacity = 0;
    current = 100;
    end = 100;
    write(current, end);
    EXPECT_EQ(shown("C111"), "5.");
    EXPECT_EQ(shown("F111"), "");
}

TEST_F(GroupStrength, CombinationsThatCannotBeReadAreTold) {
    designOnAPage(resultfixtures::castInGrid());
    grendolt::Main& main = resultfixtures::engine();
    // The tables list a copy; the engine's own list, which names the governing combinations,
    // is emptied: the shear heading cannot find its combination.
    auto listed = std::make_shared<grendolt::collLoads>();
    for (const auto& load : *main.ResolvedUltimateLoads())
        listed->Insert(load, "", std::nullopt, std::nullopt);
    while (main.ResolvedUltimateLoads()->Count() > 0)
        main.ResolvedUltimateLoads()->Remove(1);
    {
        testsupport::Responder person;
        person.answer(platform::MsgResult::OK);
        Row current = 100;
        Row end = 100;
        EXPECT_TRUE(w.WriteGroupStrength(listed.get(), "ULTIMATE", *sheet, current, end));
        EXPECT_EQ(
            person.messages(),
            std::vector<std::string>{"There was an error retrieving group shear anchor strength."});
        expectCells({{"D104", ""}, // the tension line's factor, not found
                     {"A111", "1 - 1.2D + 1.6L"},
                     {"B114", "SHEAR STRENGTH"},
                     {"A116", "Seismic Risk Factor"},
                     {"B119", ""},
                     // The combined table starts at the heading's third row.
                     {"B117", "COMBINED TENSION AND SHEAR STRENGTH"}});
    }
    const std::shared_ptr<grendolt::Main> pier = kelvarin::design::DesignEngine();
    freshSheet(); // a new writer, and a fresh program: the design is kept here
    {
        w.Pier = pier;
        w.LastPageBreakRow = 100; // the new writer's page, as designOnAPage gives the first
        pier->setUltimateLoads(nullptr);
        testsupport::Responder person;
        person.answer(platform::MsgResult::OK);
        Row current = 100;
        Row end = 100;
        EXPECT_FALSE(w.WriteGroupStrength(listed.get(), "ULTIMATE", *sheet, current, end));
        EXPECT_EQ(person.messages(),
                  std::vector<std::string>{"There was an error retrieving group anchor strength."});
        EXPECT_EQ(shown("B102"), "TENSILE STRENGTH");
        EXPECT_EQ(shown("B114"), "");
    }
}

TEST_F(GroupStrength, NotesSayWhyACombinationNoAnchorLeftCanCarryFails) {
    // The 2 x 2 grid with anchors 1 and 2 (the row at Z = -3) set not to resist tension: the
    // tension at the group's centroid falls on them and anchors 3 and 4, on one line, cannot
    // carry its moment; each combination's note follows the reinforcement sentences, in lines
    // no longer than theirs.
    resultfixtures::writeProject(resultfixtures::castInGrid());
    for (std::size_t id : {1u, 2u})
        kelvarin::projectData().AnchorData.Anchors[id].ResistsTension = 0;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    w.Pier = kelvarin::design::DesignEngine();
    w.SetNotation();
    Row current = 120;
    Row end = 120;
    EXPECT_TRUE(w.WriteStrengthNotes(*sheet, current, end));
    const std::string tail = "which are set not to resist";
    expectCells({{"B122", "Note 1. Combination 1: the tension of the axial load falls on anchors 1 "
                          "and 2, " +
                              tail},
                 {"B123", "tension, and no other anchor can carry it (no tension capacity)."},
                 {"B124", "Note 2. Combination 2: the tension of the axial load falls on anchors 1 "
                          "and 2, " +
                              tail},
                 {"B125", "tension, and no other anchor can carry it (no tension capacity)."},
                 {"A126", "***"}});
    EXPECT_EQ(current, 127);
}

TEST_F(GroupStrength, NotesByReinforcementOption) {
    struct Case {
        bool tension, shear;
        std::vector<std::string> lines; // B from R + 2 to the line before the legend
    } cases[] = {
        {false, false, {}},
        {true,
         false,
         {"Reinforcement is assumed to resist tension and therefore it must be designed "
          "appropriately to resist tensile forces",
          "resulting from the governing mode of failure."}},
        {true,
         true,
         {"Reinforcement is assumed to resist tension and therefore it must be designed "
          "appropriately to resist tensile forces",
          "resulting from the governing mode of failure.",
          "Reinforcement is assumed to resist shear and therefore it must be designed "
          "appropriately to resist shear forces",
          "resulting from the governing mode of failure."}},
    };
    for (const Case& c : cases) {
        freshSheet();
        grendolt::Main& main = design();
        main.Anchors()->ConsiderTensileReinf = c.tension;
        main.Anchors()->ConsiderShearReinf = c.shear;
        w.SetNotation();
        Row current = 120;
        Row end = 120;
        EXPECT_TRUE(w.WriteStrengthNotes(*sheet, current, end));
        EXPECT_EQ(shown("A121"), "Note: ");
        EXPECT_EQ(shown("B121"), "Group capacities include seismic risk factor where required.");
        for (std::size_t i = 0; i < c.lines.size(); ++i)
            EXPECT_EQ(shown("B" + std::to_string(122 + i)), c.lines[i]);
        const std::string legend = std::to_string(122 + c.lines.size());
        EXPECT_EQ(shown("A" + legend), "***");
        EXPECT_TRUE(red("A" + legend));
        EXPECT_TRUE(sheet->Range("A" + legend).Font().Bold());
        EXPECT_EQ(shown("B" + legend), " indicates user specified value or a value based on user "
                                       "selection of uncracked/cracked concrete section.");
        EXPECT_EQ(current, 123 + static_cast<int>(c.lines.size()));
        EXPECT_EQ(end, current);
    }
}

} // namespace
} // namespace vantrel
