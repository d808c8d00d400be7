// The bond strength window over a bonded fixture with gravity, seismic and wind combinations: its
// rows, the governing mark, the captions in the engine's units, the bond parameters with Nao (the
// anchors' own hef and Nao, the breakout's reduced hef' beside them, the mean Nam where the
// anchors' Nao differ), the bond's own labels and
// rows (no psi c,N, cac only in uncracked concrete), the bolt circle's group area and group
// factor, no combinations, and the window shown modally from the tension page.

#include "app/results/tables/frmbondedanchorprop.h"

#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "controls/ferloque/cvferloque.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "platform/grid/grid.h"
#include "platform/units/twips.h"
#include "platform/widgets/widgets.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/result_page_test.h"
#include "testsupport.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>

#include <string>

namespace kelvarin {
namespace {

using namespace resultfixtures;
using platform::Grid;
using results::valueText;

constexpr int kFirst = results::kHeaderRows + 1;
// The column of each combination's basic bond strength, "Bond Strength" over "Nao".
constexpr int kBondColumn = 10;

class BondWindow : public ResultPageTest {};

// The bonded grid under gravity, seismic (0.75) and wind combinations.
Connection bondedUnderThreeCombinations() {
    Connection c = bonded();
    c.seismicRisk = 2;
    c.combinations = {{"1.2D + 1.6L", -10, 2}, {"1.2D + 1.0EQ", -8, 4}, {"1.2D + 1.6W", -12, 3}};
    return c;
}

TEST_F(BondWindow, RowsAndParametersOfABondedGroup) {
    runOrFail(bondedUnderThreeCombinations());
    frmBondedAnchorProp window(projectData());
    window.Load();
    const Grid& grid = *window.vaSpreadGroupTension1;
    EXPECT_EQ(window.Caption(), "Bonded Anchor Properties");
    EXPECT_EQ(grid.MaxRows(), 8);
    // The eccentricities are in inches; the stored "(ft)" is replaced.
    const int head = results::kHeaderRows;
    EXPECT_EQ(grid.Text(3, head), "(in)");
    EXPECT_EQ(grid.Text(4, head), "(in)");
    EXPECT_EQ(grid.Text(6, head), "(sq in)");
    EXPECT_EQ(grid.Text(8, head), "(kip)");
    EXPECT_EQ(grid.Text(10, head), "(kip)");
    // The bond's own eccentricity factor and each combination's group factor.
    EXPECT_EQ(grid.Text(5, head), "\xCE\xA8"
                                  "ec,Na");
    EXPECT_EQ(grid.Text(9, head), "\xCE\xA8"
                                  "g,Na");
    EXPECT_EQ(grid.ForeColor(1, 2), results::kTitleBlue);

    const auto& bond = *engine().Anchors()->oTensionBondStrengthObject();
    bool pulloutSeen = false;
    for (int i = 1; i <= 3; ++i) {
        SCOPED_TRACE(i);
        const int row = results::kHeaderRows + i;
        const auto& r = groupCapacity(i);
        EXPECT_EQ(grid.Text(1, row), std::to_string(i));
        EXPECT_EQ(grid.Text(2, row),
                  projectData().Designs.Items[1].UltimateCombs[static_cast<std::size_t>(i)].Name);
        EXPECT_EQ(grid.Text(3, row), valueText(r.TensionEccentricityX));
        EXPECT_EQ(grid.Text(5, row), valueText(r.PsiEcNa));
        EXPECT_EQ(grid.Text(9, row),
                  valueText(engine().Anchors()->BondGroupOfCombination(i).factor));
        EXPECT_EQ(grid.Text(6, row), valueText(bond.Item(i)->TensileGroupBreakOutArea));
        // phi as the row takes it: with the seismic factor 0.75 (D.3.3.3) in the seismic
        // combination 2.
        EXPECT_EQ(grid.Text(7, row),
                  valueText(r.PhiTensileConcretePullout * (i == 2 ? 0.75 : 1.0)));
        EXPECT_EQ(grid.Text(8, row), valueText(r.GroupTensilePulloutStrength));
        EXPECT_TRUE(grid.Bold(8, row));
        const bool governs = r.GovernTensileConcStrength == "PULLOUT";
        pulloutSeen = pulloutSeen || governs;
        EXPECT_EQ(grid.ForeColor(8, row), governs ? results::kGoverning : 0);
    }
    EXPECT_TRUE(pulloutSeen) << "the bond governs none of the combinations";
    // The seismic combination's bond strength carries the 0.75 of ACI 318 D.3.3.3.
    EXPECT_FLOAT_EQ(groupCapacity(2).SeismicRiskFactor, 0.75f);
    EXPECT_EQ(grid.Text(1, kFirst + 3), "");

    // Nao = 1.0 ksi x 3.14159 x 0.75 in x 6 in = 14.1372 kips.
    EXPECT_EQ(window.lblNaoValue->Caption(), "14.137");
    EXPECT_EQ(window.lblBondHefvalue->Caption(), "6.000");
    const auto& product = *projectData().PostInstalledAnchorData;
    EXPECT_EQ(window.lblScrValue->Caption(), valueText(product.CriticalBondedAnchorSpacing));
    EXPECT_EQ(window.lblCacValue->Caption(), valueText(product.CritEdgeDistanceCac));
    EXPECT_EQ(window.lblY2->Caption(),
              valueText(product.BondStrengthEdgeModificationFactorPsiedN()));
    EXPECT_EQ(window.cvTensionModFactors[2]->Subscript(), "p,Na");
    EXPECT_TRUE(window.lblNaoValue->alignment() & Qt::AlignRight);
    EXPECT_TRUE(testsupport::saveWindowPicture(window, "frmBondedAnchorProp.png"));
}

// Four 5/8 in adhesive anchors (tau_cr 0.75 ksi, tau_uncr 1.65 ksi, kc 17) on a bolt circle of the
// diameter given in a round pedestal of the width given, cracked, hef as given; 10 kips of
// tension. True when the run gives results.
bool runAdhesiveCircle(float boltCircle, float width, float embedment) {
    Connection c = bonded();
    c.pattern = 1;
    c.alongX = c.alongZ = 4;
    c.boltCircle = boltCircle;
    c.width = width;
    c.embedment = embedment;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -10}};
    writeProject(c);
    auto& product = *projectData().PostInstalledAnchorData;
    product.PullOutStrength = 0.75f;
    product.UncrackedBondStrength = 1.65f;
    for (std::size_t i = 1; i <= 4; ++i)
        projectData().AnchorData.AnchorProps.at(i).Diameter = 0.625f;
    return design::RunDesign();
}

// A 24 in round pedestal, cracked, with four 5/8 in adhesive anchors (tau_cr 0.75 ksi, tau_uncr
// 1.65 ksi, kc 17) on a 14 in bolt circle, hef 6, all in tension.
//   scr,Na = 20 x 0.625 sqrt(1650 / 1450) = 13.334 in, ccr,Na = 6.667 in, ANao = 177.80 sq in.
//   Each anchor's segment of the member (radius 12) between neighbours 90 degrees apart, from
//   7 - ccr,Na = 0.333 in off the centre: 144 pi / 4 - 0.333^2 sin 45 = 113.018 sq in, 452.07 sq
//   in for the four, is more than their squares of side 13.334 give (the breakout's, from
//   7 - 1.5 hef < 0: 4 x (113.097 - 3.5 x 9.8995) = 313.796, is less and stands). The square
//   about (7, 0) spans x from 0.333 to the member's edge, full height 13.334 to x = 9.978
//   (where the circle's half chord is 6.667), then the circle: 13.334 x 9.645 + 2 x (113.097 -
//   103.947) = 146.90; neighbours share [0.333, 6.667]^2 = 40.12, inside the member. ANa =
//   4 x 146.90 - 4 x 40.12 = 427.14 sq in.
//   s = the chord between neighbours, 2 x 7 x sin 45 = 9.8995 in; tau_k,max = 17 sqrt(4000 x 6) /
//   (pi 0.625) = 1341.3 psi, psi g,Na0 = 2 - (750 / 1341.3)^1.5 = 1.5819, psi g,Na = 1.5819 +
//   sqrt(9.8995 / 13.334)(1 - 1.5819) = 1.0805.
//   ca,min = 12 - 7 = 5 in: psi ed,Na = 0.7 + 0.3 x 5 / 6.667 = 0.925; Nba = 0.75 pi 0.625 x 6
//   = 8.8357 kips; Nag = (427.14 / 177.80) 0.925 x 1.0805 x 8.8357 = 21.215 kips.
TEST_F(BondWindow, ABoltCirclesBondTakesTheChordBetweenNeighboursAndShowsItsOwnArea) {
    ASSERT_TRUE(runAdhesiveCircle(14, 24, 6))
        << (shell.messages.empty() ? "" : shell.messages.front());

    frmBondedAnchorProp window(projectData());
    window.Load();
    EXPECT_EQ(window.lblYgN->Caption(), "1.081");
    EXPECT_NEAR(std::stod(window.vaSpreadGroupTension1->Text(6, kFirst)), 427.14, 0.01);
    EXPECT_NEAR(groupCapacity(1).TensilePullOutStrength, 21.215, 0.01);
    EXPECT_TRUE(testsupport::saveWindowPicture(window, "frmBondedAnchorProp-bolt-circle.png"));
}

// The four adhesive anchors, hef 5 in, on a 12 in bolt circle in an 18 in round pedestal: 3 in
// from the edge, the group is near three or more edges, and the breakout takes a reduced hef'
// (D.5.2.3): the largest spacing 2 sqrt(9^2 - 6^2) = 13.416 in over 3, 4.472 in. The bond takes the
// anchors' own embedment: hef 5 in, Nao = 0.75 x 3.14159 x 0.625 x 5 = 7.3631 kips (not the 6.586
// of hef'). The window's values then give the nominal bond strength the run took: (Ana / ANao)
// psi ec,N psi ed,Na psi p,Na psi g,Na Nao.
TEST_F(BondWindow, HefAndNaoAreTheBondsOwnWithTheBreakoutsHefBeside) {
    ASSERT_TRUE(runAdhesiveCircle(12, 18, 5))
        << (shell.messages.empty() ? "" : shell.messages.front());
    const float breakout = engine().Anchors()->EffEmbedmentDepthUsed();
    ASSERT_EQ(valueText(breakout), "4.472");

    frmBondedAnchorProp window(projectData());
    window.Load();
    window.show();
    EXPECT_EQ(window.lblBondHefvalue->Caption(), "5.000");
    EXPECT_EQ(window.lblNaoValue->Caption(), "7.363");
    EXPECT_TRUE(window.lblBreakoutHef->isVisible());
    EXPECT_EQ(window.lblBreakoutHef->Caption(), "Breakout Embedment Depth hef'");
    EXPECT_EQ(window.lblBreakoutHefValue->Caption(), "4.472");
    const Grid& grid = *window.vaSpreadGroupTension1;
    const auto shown = [](const std::string& text) { return std::stod(text); };
    const double nominal = shown(grid.Text(6, kFirst)) / shown(window.lblBondAnaValue->Caption()) *
                           shown(grid.Text(5, kFirst)) * shown(window.lblY2->Caption()) *
                           shown(window.lblYcpN->Caption()) * shown(window.lblYgN->Caption()) *
                           shown(window.lblNaoValue->Caption());
    EXPECT_NEAR(nominal, groupCapacity(1).TensilePullOutStrength,
                0.002 * groupCapacity(1).TensilePullOutStrength);
    EXPECT_TRUE(testsupport::saveWindowPicture(window, "frmBondedAnchorProp-reduced-hef.png"));
    window.Unload();

    // Where the breakout takes the anchors' own hef, no second one is shown.
    testsupport::freshProgram();
    runOrFail(bondedUnderThreeCombinations());
    frmBondedAnchorProp far(projectData());
    far.Load();
    far.show();
    EXPECT_FALSE(far.lblBreakoutHef->isVisible());
    EXPECT_FALSE(far.lblBreakoutHefValue->isVisible());
}

// The bond strength of the group is the mean over all n anchors of each one's (ACI 318-08 D.5.5.1):
// where the anchors' Nao differ, the window shows that mean Nam and the mean embedment, and its
// values give the nominal bond strength the run took. An anchor resisting no tension keeps its
// place in the mean: it takes none of the load but leaves the bond of the others as it is. The
// bonded 2 x 2 (tau 1.0 ksi, da 0.75 in), one combination pulling every anchor; Nao = 1.0 x
// 3.14159 x 0.75 x hef:
//   anchors 1 and 2 at hef 6, 3 and 4 at hef 4: (2 x 14.1372 + 2 x 9.4248) / 4 = 11.781, hef 5;
//   all at hef 6, anchor 4 resisting no tension: one anchor's Nao 14.137 (it read 3 x 14.1372 /
//   4 = 10.603, as though anchor 4 brought no bond);
//   all at hef 6: one anchor's Nao 14.137 under its own caption.
TEST_F(BondWindow, AnchorsWhoseNaoDifferShowTheMeanTheBondTakes) {
    struct Case {
        const char* name;
        float embedments[4];
        int outOfTension; // an anchor resisting no tension, 0 for none
        const char* hef;
        const char* nao;
        bool mean;
    };
    const Case cases[] = {
        {"two embedments", {6, 6, 4, 4}, 0, "5.000", "11.781", true},
        {"one anchor resisting no tension", {6, 6, 6, 6}, 4, "6.000", "14.137", false},
        {"alike", {6, 6, 6, 6}, 0, "6.000", "14.137", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Connection c = bonded();
        c.combinations = {{"1.2D + 1.6L", -12, 2}};
        writeProject(c);
        for (std::size_t i = 1; i <= 4; ++i)
            projectData().AnchorData.Anchors[i].Embedment = k.embedments[i - 1];
        if (k.outOfTension > 0)
            projectData()
                .AnchorData.Anchors[static_cast<std::size_t>(k.outOfTension)]
                .ResistsTension = 0;
        ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());

        frmBondedAnchorProp window(projectData());
        window.Load();
        EXPECT_EQ(window.lblBondHefvalue->Caption(), k.hef);
        EXPECT_EQ(window.lblNaoValue->Caption(), k.nao);
        EXPECT_EQ(window.lblBondEffEmbedDepth->Caption(),
                  k.mean ? "Mean Embedment Depth hef" : "Effective Embedment Depth hef");
        EXPECT_EQ(window.lblNao->Caption(), k.mean
                                                ? "Mean basic tension strength of anchors   Nam"
                                                : "Basic tension strength of bonded anchor    Nao");
        const Grid& grid = *window.vaSpreadGroupTension1;
        const auto shown = [](const std::string& text) { return std::stod(text); };
        const double nominal = shown(grid.Text(6, kFirst)) /
                               shown(window.lblBondAnaValue->Caption()) *
                               shown(grid.Text(5, kFirst)) * shown(window.lblY2->Caption()) *
                               shown(window.lblYcpN->Caption()) * shown(window.lblYgN->Caption()) *
                               shown(window.lblNaoValue->Caption());
        EXPECT_NEAR(nominal, groupCapacity(1).TensilePullOutStrength,
                    0.002 * groupCapacity(1).TensilePullOutStrength);
        if (k.mean && k.outOfTension == 0) {
            EXPECT_TRUE(testsupport::saveWindowPicture(window, "frmBondedAnchorProp-mean-nao.png"));
        }
        window.Unload();
        testsupport::freshProgram();
    }
}

// psi g,Na is that of the combination governing in tension, not of the last one worked out: a
// first combination pulls on all four anchors, a later one mainly bends the group so that only
// one row is in tension, with psi g,Na of its own.
TEST_F(BondWindow, GroupFactorOfTheGoverningCombination) {
    Connection c = bonded();
    c.combinations = {{"1.2D + 1.6L", -20}, {"0.9D + 1.6W", -1, 0, 0, 4}};
    runOrFail(c);
    const auto& anchors = *engine().Anchors();
    const long governing = anchors.GoverningTensileLoadComb();
    ASSERT_EQ(governing, 1);
    const float factor = anchors.BondGroupOfCombination(governing).factor;
    ASSERT_NE(valueText(factor), valueText(anchors.BondGroupOfCombination(2).factor));
    frmBondedAnchorProp window(projectData());
    window.Load();
    EXPECT_EQ(window.lblYgN->Caption(), valueText(factor));
}

TEST_F(BondWindow, LabelsAndRowsAreTheBondsOwn) {
    // The table stands under the bond's heading; ANao is the single anchor's area; the bond takes
    // psi ed,Na, psi p,Na and psi g,Na and no psi c,N (ACI 318-08 D.5.5), whose row is out of
    // sight with the rows below it moved up; cac shows only in uncracked concrete.
    for (const int condition : {0, 1}) {
        SCOPED_TRACE(condition == 0 ? "cracked" : "uncracked");
        Connection c = bondedUnderThreeCombinations();
        c.concreteCondition = condition;
        runOrFail(c);
        frmBondedAnchorProp window(projectData());
        window.Load();
        window.show();
        EXPECT_EQ(window.vaSpreadGroupTension1->Text(5, 1), "Group Bond Strength Capacity");
        EXPECT_EQ(window.lblBondSingleAnchAreaAna->Caption(), "Single Anchor Bond Area  Anao");
        EXPECT_EQ(window.cvTensionModFactors[0]->Subscript(), "ed,Na");
        EXPECT_EQ(window.cvTensionModFactors[2]->Subscript(), "p,Na");
        EXPECT_EQ(window.cvTensionModFactors[3]->Subscript(), "g,Na");
        EXPECT_FALSE(window.cvTensionModFactors[1]->isVisible());
        EXPECT_FALSE(window.lblInstallationFactorPsi3->isVisible());
        EXPECT_FALSE(window.lblY3->isVisible());
        // psi p,Na on the row psi c,N left, psi g,Na below it: one row (360 twips) apart.
        EXPECT_EQ(window.lblYcpN->y(), window.lblY2->y() + platform::twipsToPixels(360));
        EXPECT_EQ(window.lblYgN->y(), window.lblYcpN->y() + platform::twipsToPixels(360));
        EXPECT_EQ(window.lblCacValue->isVisible(), condition == 1);
        EXPECT_EQ(window.lblCac->isVisible(), condition == 1);
        if (condition == 1) {
            EXPECT_TRUE(
                testsupport::saveWindowPicture(window, "frmBondedAnchorProp-uncracked.png"));
        }
        window.Unload();
        testsupport::freshProgram();
    }
}

TEST_F(BondWindow, NaoWithTheProgramsConstant) {
    // 1.5 x 3.14159 x 0.5 x 6 = 14.137155; with the full pi 14.137167.
    EXPECT_DOUBLE_EQ(frmBondedAnchorProp::basicBondStrength(1.5, 0.5, 6), 1.5 * 3.14159 * 0.5 * 6);
    EXPECT_EQ(valueText(frmBondedAnchorProp::basicBondStrength(1.5, 0.5, 6)), "14.137");
}

TEST_F(BondWindow, WithoutCombinationsOrProductTheLabelsKeepTheirDesign) {
    runOrFail(bondedUnderThreeCombinations());
    projectData().Designs.Items[1].UltimateCombCount = 0;
    projectData().PostInstalledAnchorData.reset();
    frmBondedAnchorProp window(projectData());
    window.Load();
    EXPECT_EQ(window.vaSpreadGroupTension1->MaxRows(), 8);
    for (int r = kFirst; r <= 8; ++r)
        EXPECT_EQ(window.vaSpreadGroupTension1->Text(1, r), "");
    EXPECT_EQ(window.lblScrValue->Caption(), "Label1");
    EXPECT_EQ(window.lblY2->Caption(), "Label2");
    EXPECT_EQ(window.lblNaoValue->Caption(), "14.137"); // the run's own product
}

// The bonded grid in a seismic design under nine combinations, the seismic ones last, and under
// sixty. On a 1400 x 1000 screen (its window's inner room, the title bar aside, 1400 x 960) the
// window opens on every row of the nine, the seismic rows among them, and on as many of the sixty
// as the room holds, scrolling the rest; every column shows whole beside the scroll bar and its
// caption ("Bond Strength" over "Nao"). It opened on rows 1 to 4, its last column cut to "Bond
// Streng" behind the scroll bar.
TEST_F(BondWindow, OpensOnItsRowsWithEveryColumnWhole) {
    const QSize room(1400, 1000 - 40);
    for (int combinations : {9, 60}) {
        SCOPED_TRACE(combinations);
        Connection c = bonded();
        c.seismicRisk = 2;
        c.combinations.clear();
        for (int k = 1; k <= combinations; ++k)
            c.combinations.push_back({k > combinations - 2 ? "0.9D + 1.0EQ " + std::to_string(k)
                                                           : "1.2D + 1.6L " + std::to_string(k),
                                      -0.2f * static_cast<float>(k), 1});
        runOrFail(c);
        frmBondedAnchorProp window(projectData());
        window.Load();
        window.fitWithin(room);
        window.show();
        QApplication::processEvents();
        const Grid& grid = *window.vaSpreadGroupTension1;
        EXPECT_LE(window.width(), room.width());
        EXPECT_LE(window.height(), room.height());
        // Every column whole in the table's view, the scroll bar of rows that scroll beside it.
        EXPECT_GE(grid.viewport()->width(), grid.horizontalHeader()->length());
        QFont captions = grid.font();
        captions.setBold(true);
        EXPECT_LE(QFontMetrics(captions).horizontalAdvance("Bond Strength"),
                  grid.columnWidth(kBondColumn));
        const int rows = grid.verticalHeader()->length();
        if (combinations == 9)
            EXPECT_GE(grid.viewport()->height(), rows) << "every row in view";
        else
            EXPECT_GE(grid.viewport()->height(), room.height() - platform::twipsToPixels(3500))
                << "as many rows as the screen holds";
        // The OK button and the parameters stand below the table.
        EXPECT_LT(grid.geometry().bottom(), window.fraBondedAnchor->geometry().top());
        EXPECT_LE(window.cmdOK->geometry().bottom(), window.height());
        EXPECT_TRUE(testsupport::saveWindowPicture(
            window, "frmBondedAnchorProp-" + std::to_string(combinations) + "-combinations.png"));
    }
}

TEST_F(BondWindow, TensionPageButtonShowsItModallyAndOkClosesIt) {
    runOrFail(bondedUnderThreeCombinations());
    frmAnchorStrength page(projectData());
    page.showBondStrength = [] { showBondStrengthWindow(projectData()); };
    page.Load();
    ASSERT_FALSE(page.cmdBondStrengthParameters->isHidden());
    bool shown = false;
    std::string firstName;
    shell.prompts.answerModal([&](QWidget& w) {
        auto* window = dynamic_cast<frmBondedAnchorProp*>(&w);
        ASSERT_NE(window, nullptr);
        shown = window->isVisible();
        firstName = window->vaSpreadGroupTension1->Text(2, kFirst);
        window->cmdOK->click();
        EXPECT_FALSE(window->isVisible());
    });
    page.cmdBondStrengthParameters->click();
    EXPECT_TRUE(shown);
    EXPECT_EQ(firstName, "1.2D + 1.6L");
}

} // namespace
} // namespace kelvarin
