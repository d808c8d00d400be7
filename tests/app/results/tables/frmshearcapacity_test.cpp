// The anchor shear capacity page over runs of the result fixtures: the basic row, the combination
// list, the group and breakout rows (each engine value given its own number so that a crossed
// column shows), the governing mark with the rule for equal breakout strengths, the bolt circle
// with the engine's own design breakout strength and the side distance its psi ed,V takes, the
// lightweight concrete factor, the unit captions and the ductility message.

#include "app/results/tables/frmshearcapacity.h"

#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/result_grid.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "platform/grid/grid.h"
#include "platform/widgets/widgets.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/result_page_test.h"
#include "testsupport.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QFont>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kelvarin {
namespace {

using namespace resultfixtures;
using platform::Grid;
using results::valueText;

constexpr int kFirst = results::kHeaderRows + 1;

class ShearPage : public ResultPageTest {};

// The magenta cells of a grid row, as (grid, column): 0 the group grid, 1 and 2 the breakout
// grids along X and Z.
std::vector<std::pair<int, int>> governingCells(const frmShearCapacity& page, int row) {
    std::vector<std::pair<int, int>> cells;
    const Grid* grids[] = {page.vaSpreadGroupShear, page.vaSpreadGroupShearDir[0],
                           page.vaSpreadGroupShearDir[1]};
    for (int g = 0; g < 3; ++g)
        for (int c = 1; c <= grids[g]->MaxCols(); ++c)
            if (grids[g]->ForeColor(c, row) == results::kGoverning) {
                EXPECT_TRUE(grids[g]->Bold(c, row));
                cells.emplace_back(g, c);
            }
    return cells;
}

// The group entry the engine appends after the strips of combination id along X or Z.
grendolt::clsStripResult& groupEntry(long id, bool alongX) {
    auto& loads = *engine().Anchors()->oShearBreakOutObject();
    auto& load = *loads.Item(id);
    auto& strips = alongX ? *load.GroupStripXResults : *load.GroupStripZResults;
    return *strips.Item(strips.Count());
}

TEST_F(ShearPage, RowsShowEachEngineValueInItsOwnColumn) {
    runOrFail(castInGrid());
    // Distinct values, so that a value in the wrong column shows.
    auto& r = groupCapacity(2);
    r.ShearSteelStrength = 1.1f;
    r.PhiShearSteel = 0.61f;
    r.GroupShearSteelStrength = 2.2f;
    r.ShearConcPryOutStrength = 3.3f;
    r.PhiShearPryoutConcrete = 0.62f;
    r.GroupShearPryoutStrength = 4.4f;
    r.ShearEccentricityX = 0.5f;
    r.ShearEccentricityZ = 0.25f;
    r.PhiShearBreakoutConcrete = 0.63f;
    r.ShearConcBreakOutStrengthX = 5.5f;
    r.ShearParallelConcBreakOutStrengthX = 6.6f;
    r.ShearConcBreakOutStrengthZ = 7.7f;
    r.ShearParallelConcBreakOutStrengthZ = 8.8f;
    r.GovernShearConcStrength = "PRYOUT";
    auto& g = groupEntry(2, true);
    g.EffEdgeDistanceCa1 = 9.5f;
    g.SingleAnchorAreaAvo = 10.5f;
    g.GroupAnchorAreaAv = 11.5f;
    g.ModFactorPsi5 = 0.91f;
    g.ModFactorPsi6 = 0.92f;
    g.GroupStrengthVcbg = 12.5f;
    groupEntry(2, false).EffEdgeDistanceCa1 = 13.5f;
    groupEntry(2, true).MinPerpEdgeDistanceCa2Min = 14.5f;
    groupEntry(2, false).MinPerpEdgeDistanceCa2Min = 15.5f;
    // The same strengths for every anchor, so that one row stands for all four.
    for (long id = 1; id <= 4; ++id) {
        anchorResult(id).ShearSteelStrength = 16.5f;
        anchorResult(id).ShearBreakoutStrength = 17.5f;
        anchorResult(id).PryOutStrength = 18.5f;
    }

    auto page = loadedPage<frmShearCapacity>();
    EXPECT_EQ(rowTexts(*page->vaSpread1, kFirst),
              (std::vector<std::string>{"1 - 4", "16.500", "17.500", "18.500"}));
    EXPECT_EQ(page->vaSpread2->MaxRows(), 3);
    EXPECT_EQ(page->vaSpread2->Text(1, 3), "2");
    EXPECT_EQ(page->vaSpread2->Text(2, 3), "1.2D + 1.6L + 0.5S");

    const int row = kFirst + 1;
    EXPECT_EQ(
        rowTexts(*page->vaSpreadGroupShear, row),
        (std::vector<std::string>{"2", "1.100", "0.610", "2.200", "3.300", "0.620", "4.400"}));
    EXPECT_EQ(rowTexts(*page->vaSpreadGroupShearDir[0], row),
              (std::vector<std::string>{"2", "9.500", "10.500", "11.500", "0.500", "0.910", "0.920",
                                        "12.500", "0.630", "5.500", "6.600"}));
    const auto z = rowTexts(*page->vaSpreadGroupShearDir[1], row);
    EXPECT_EQ(z[1], "13.500");
    EXPECT_EQ(z[4], "0.250");
    EXPECT_EQ(z[9], "7.700");
    EXPECT_EQ(z[10], "8.800");
    // The last combination's group entry gives the edge distances.
    EXPECT_EQ(page->lblPerpEdgeDistValue[0]->Caption(), "14.500");
    EXPECT_EQ(page->lblPerpEdgeDistValue[1]->Caption(), "15.500");
    EXPECT_EQ(page->lblSeismicFactorValue->Caption(), "1.000");

    // Design strengths bold black, the governing one magenta.
    EXPECT_EQ(governingCells(*page, row), (std::vector<std::pair<int, int>>{{0, 7}}));
    for (int c : {4, 7})
        EXPECT_TRUE(page->vaSpreadGroupShear->Bold(c, row));
    for (int c : {10, 11})
        EXPECT_TRUE(page->vaSpreadGroupShearDir[1]->Bold(c, row));
    EXPECT_FALSE(page->vaSpreadGroupShearDir[1]->Bold(9, row));

    // Two combinations: eight rows, the last two empty.
    EXPECT_EQ(page->vaSpreadGroupShear->MaxRows(), 8);
    EXPECT_EQ(page->vaSpreadGroupShearDir[0]->Text(1, 7), "");

    // A positive user group area stands in every row.
    projectData().AnchorData.ConsiderUserGroupArea = flagTrue;
    projectData().AnchorData.UserShearGroupArea = 100;
    page->Unload();
    page->Load();
    EXPECT_EQ(page->vaSpreadGroupShearDir[0]->Text(4, row),
              valueText(design::lastRun().shearGroupArea()));
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmShearCapacity.png"));
}

TEST_F(ShearPage, BasicRowAndACombinationAddedAfterTheRun) {
    runOrFail(ductileAnchor());
    anchorResult(1).ShearSteelStrength = 0; // no anchor with a steel strength: the cell stays empty
    auto& design = projectData().Designs.Items[1];
    design.UltimateCombCount = 2;
    design.UltimateCombs.resize(3);
    design.UltimateCombs[2].Name = "Added later";
    auto page = loadedPage<frmShearCapacity>();
    EXPECT_EQ(page->vaSpread1->Text(1, kFirst), "1");
    EXPECT_EQ(page->vaSpread1->Text(2, kFirst), "");
    EXPECT_EQ(page->vaSpread1->Text(3, kFirst), valueText(anchorResult(1).ShearBreakoutStrength));
    EXPECT_EQ(page->vaSpread2->Text(2, 3), "Added later");
    // The run had one combination: the added one shows its number alone.
    for (const Grid* grid : {page->vaSpreadGroupShear, page->vaSpreadGroupShearDir[0],
                             page->vaSpreadGroupShearDir[1]}) {
        EXPECT_EQ(grid->Text(1, kFirst + 1), "2");
        EXPECT_EQ(grid->Text(2, kFirst + 1), "");
        EXPECT_NE(grid->Text(2, kFirst), "");
    }
}

TEST_F(ShearPage, BreakoutMarkFollowsTheRuleForEqualAndUnequalStrengths) {
    runOrFail(castInGrid());
    struct Case {
        const char* name;
        float perpendicular, parallel;
        bool considerBreakout, considerParallel;
        int marked; // column of the X breakout grid
    } cases[] = {
        // Both show "5.000": the tie goes to perpendicular when breakout is considered.
        {"tie, breakout considered", 5.00001f, 5.00004f, true, false, 10},
        {"tie, breakout not considered", 5.00001f, 5.00004f, false, false, 11},
        {"perpendicular larger, parallel not considered", 6, 5, true, false, 10},
        {"perpendicular larger, parallel considered", 6, 5, true, true, 11},
        {"parallel larger", 4, 5, true, true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& r = groupCapacity(1);
        r.GovernShearConcStrength = "SHEARCONCBREAKOUT";
        r.ShearConcBreakOutStrengthX = c.perpendicular;
        r.ShearParallelConcBreakOutStrengthX = c.parallel;
        projectData().ConsiderShearBreakOut = c.considerBreakout ? flagTrue : 0;
        projectData().ConsiderParallelShearBreakOut = c.considerParallel ? flagTrue : 0;
        auto page = loadedPage<frmShearCapacity>();
        const auto marked = governingCells(*page, kFirst);
        ASSERT_FALSE(marked.empty());
        EXPECT_EQ(marked.front(), std::make_pair(1, c.marked));
        // Never in the group grid while breakout governs.
        for (const auto& cell : marked)
            EXPECT_NE(cell.first, 0);
    }
}

TEST_F(ShearPage, ABoltCirclesSideDistanceIsTheOneItsPsiEdVTakes) {
    // Four 5/8 in bonded anchors on an 18 in circle (hef 6) in the middle of a 48 x 48 x 18 in
    // footing, cracked, 4 kips of shear along X: ca1 = 24 - 9 = 15 in, limited to ha / 1.5 = 12
    // in by the footing's depth (D.6.2.4); the faces either side across the shear stand 24 - 9 =
    // 15 in from the circle: ca2 = 15 < 1.5 ca1 = 18, psi ed,V = 0.7 + 0.3 x 15 / 18 = 0.950
    // (D.6.2.6). The page shows that ca2, not the 22.249 of the circle's tangential edge distance.
    Connection c = bonded();
    c.pattern = 1;
    c.alongX = c.alongZ = 4;
    c.boltCircle = 18;
    c.width = c.length = 48;
    c.height = 18;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -4, 4}};
    writeProject(c);
    projectData().AnchorData.Concrete.MemberShape = 0; // a square footing
    for (std::size_t i = 1; i <= 4; ++i)
        projectData().AnchorData.AnchorProps[i].Diameter = 0.625f;
    ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());
    auto page = loadedPage<frmShearCapacity>();
    for (int d = 0; d < 2; ++d)
        EXPECT_EQ(page->lblPerpEdgeDistValue[d]->Caption(), "15.000") << "direction " << d;
    const auto x = rowTexts(*page->vaSpreadGroupShearDir[0], kFirst);
    EXPECT_EQ(x[1], "12.000");
    EXPECT_EQ(x[6], "0.950");
}

TEST_F(ShearPage, SeismicBoltCircleShowsTheEnginesDesignBreakoutStrength) {
    Connection c = boltCircle();
    c.seismicRisk = 2;
    c.combinations = {{"1.2D + 1.6L", -10, 2}, {"1.2D + 1.0EQ", -8, 6, 3}};
    runOrFail(c);
    auto page = loadedPage<frmShearCapacity>();
    EXPECT_EQ(page->vaSpread1->Text(1, kFirst), "1 - 6");
    EXPECT_EQ(page->lblSeismicFactorValue->Caption(), "0.750");
    EXPECT_EQ(page->lblPerpEdgeDistValue[0]->Caption(), page->lblPerpEdgeDistValue[1]->Caption());
    EXPECT_NE(page->lblPerpEdgeDistValue[0]->Caption(), "");
    const auto& group = *engine().Anchors();
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(i);
        const int row = results::kHeaderRows + i;
        const auto& r = groupCapacity(i);
        const auto x = rowTexts(*page->vaSpreadGroupShearDir[0], row);
        EXPECT_EQ(x, rowTexts(*page->vaSpreadGroupShearDir[1], row));
        EXPECT_EQ(x[1], valueText(group.LimitingShearEdgeDistanceC1X()));
        EXPECT_EQ(x[2], valueText(group.SingleAnchorShearArea()));
        EXPECT_EQ(x[3], valueText(design::lastRun().shearGroupArea()));
        EXPECT_EQ(x[4], "0.000");
        EXPECT_EQ(x[6], valueText(group.Psi6Value));
        EXPECT_EQ(x[7], valueText(r.ShearConcBreakOutStrength));
        EXPECT_EQ(x[9], valueText(r.ShearConcBreakOutStrengthX));
        EXPECT_EQ(x[10], valueText(r.ShearParallelConcBreakOutStrengthX));
        EXPECT_TRUE(page->vaSpreadGroupShearDir[0]->Bold(10, row));
        for (const auto& cell : governingCells(*page, row))
            EXPECT_TRUE(cell == std::make_pair(0, 4) || cell == std::make_pair(0, 7) ||
                        cell.second == 10);
    }
    // The seismic combination's design strength carries 0.75 as well as phi: forming phi x Vcbg
    // again on the page would show more than the engine designs with.
    const auto& seismic = groupCapacity(2);
    EXPECT_FLOAT_EQ(seismic.SeismicRiskFactor, 0.75f);
    EXPECT_NEAR(seismic.ShearConcBreakOutStrengthX,
                0.75 * seismic.PhiShearBreakoutConcrete * seismic.ShearConcBreakOutStrength, 1e-3);
    EXPECT_NE(page->vaSpreadGroupShearDir[0]->Text(10, kFirst + 1),
              valueText(seismic.PhiShearBreakoutConcrete * seismic.ShearConcBreakOutStrength));
    EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmShearCapacity-boltcircle.png"));
}

TEST_F(ShearPage, TheLineThatSaysFcWasLimited) {
    // ACI 318 D.3.5: a cast-in group at 12,000 psi breaks out as at 10,000 psi, and says so.
    const std::vector<std::pair<float, std::string>> cases = {
        {12000.0f, "f'c limited to 10000 psi by ACI 318 D.3.5 (12000 psi entered)"},
        {10000.0f, ""},
        {4000.0f, ""},
    };
    std::string breakoutAtLimit;
    for (const auto& [fc, line] : cases) {
        SCOPED_TRACE(fc);
        Connection c = castInGrid();
        c.fc = fc;
        runOrFail(c);
        auto page = loadedPage<frmShearCapacity>();
        EXPECT_EQ(page->lblConcreteStrengthLimit->Caption(), line);
        const std::string breakout = page->vaSpreadGroupShearDir[0]->Text(11, kFirst);
        if (fc == 12000.0f)
            breakoutAtLimit = breakout;
        else if (fc == 10000.0f)
            EXPECT_EQ(breakout, breakoutAtLimit);
        else
            EXPECT_NE(breakout, breakoutAtLimit);
        if (!line.empty()) {
            page->Show();
            EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmShearCapacity-fc-limited.png"));
            page->Hide();
        }
    }
}

TEST_F(ShearPage, TheLightweightFactorStandsWithTheOtherFactors) {
    // Vb takes lambda (ACI 318 D-24, D.3.6): all-lightweight concrete gives 0.75 of the
    // normal-weight basic breakout strength; without results the value is empty.
    writeProject(castInGrid());
    auto unrun = loadedPage<frmShearCapacity>();
    EXPECT_EQ(unrun->lblLightweightFactorValue->Caption(), "");
    double normalVb = 0;
    for (const float lambda : {1.0f, 0.75f}) {
        SCOPED_TRACE(lambda);
        writeProject(castInGrid());
        projectData().LightweightConcreteFactor = lambda;
        ASSERT_TRUE(design::RunDesign());
        auto page = loadedPage<frmShearCapacity>();
        EXPECT_EQ(page->lblLightweightFactor->Caption(), "Lightweight Concrete Factor \xCE\xBB");
        EXPECT_EQ(page->lblLightweightFactorValue->Caption(), valueText(lambda));
        const double vb = std::stod(page->vaSpread1->Text(3, kFirst));
        if (lambda == 1.0f)
            normalVb = vb;
        else
            EXPECT_NEAR(vb, 0.75 * normalVb, 0.001);
    }
}

TEST_F(ShearPage, CaptionsNameTheEnginesUnitsAndDuctilityIsTold) {
    Connection c = castInGrid();
    c.unitSystem = 2;
    runOrFail(c);
    projectData().AnchorData.ConsiderShearDuctility = 0;
    auto page = loadedPage<frmShearCapacity>();
    const int head = results::kHeaderRows;
    EXPECT_EQ(page->vaSpread1->Text(2, head), "(kip)");
    EXPECT_EQ(page->vaSpreadGroupShear->Text(5, head), "(kip)");
    EXPECT_EQ(page->vaSpreadGroupShear->Text(3, head), "\xCF\x86");
    for (Grid* grid : page->vaSpreadGroupShearDir) {
        EXPECT_EQ(grid->Text(2, head), "(in)");
        EXPECT_EQ(grid->Text(4, head), "(sq in)");
        EXPECT_EQ(grid->Text(11, head), "(kip)");
    }
    EXPECT_EQ(page->lblUnitLabel->Caption(), "(All units in inches except as noted)");
    EXPECT_EQ(page->lblDuctility->Caption(), "");
    EXPECT_FALSE(page->lblDuctility->font().bold());

    projectData().AnchorData.ConsiderShearDuctility = flagTrue;
    page->Unload();
    page->Load();
    const bool ductile = engine().Anchors()->IsConnectionDuctileInShear();
    EXPECT_EQ(page->lblDuctility->Caption(),
              ductile ? "Connection ductile for shear"
                      : "Connection not ductile for shear. Use Steel reinforcement and/or revise "
                        "anchor size/dimensions.");
    EXPECT_EQ(page->lblDuctility->ForeColor(),
              ductile ? platform::rgb(0, 0, 255) : platform::rgb(255, 0, 0));
    EXPECT_TRUE(page->lblDuctility->font().bold());

    // An unknown anchor pattern: the breakout grids keep their headers and empty rows.
    projectData().AnchorData.AnchorPattern = 3;
    page->Unload();
    page->Load();
    EXPECT_EQ(page->vaSpreadGroupShearDir[0]->Text(1, kFirst), "");
    EXPECT_EQ(page->vaSpreadGroupShearDir[0]->Text(2, 2), "Eff Edge");
    EXPECT_EQ(page->lblPerpEdgeDistValue[0]->Caption(), "");
    EXPECT_EQ(page->vaSpreadGroupShear->Text(1, kFirst), "1");
}

} // namespace
} // namespace kelvarin
