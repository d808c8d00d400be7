// Group tension strengths as a person reads them after typing a design from File > New: the
// side-face blowout of a bolt circle in a round pedestal, with every anchor ticked and with a
// pressed anchor unticked; the bond strength of an adhesive group under eccentric tension, with
// the bond's own eccentricity factor; and the Bonded Anchor window's factors of each combination.
// Values are read on Anchor Tension Capacity, Interaction Ratios and the bond window.

#include "app/design/run_results.h"
#include "engine/model/anchor_group.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmbondedanchorprop.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "qt_application.h"
#include "typed_project.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::results::kHeaderRows;

namespace {

// Rows of the factory tables' lists.
constexpr int threeQuarterInchBolt = 2;    // "3/4 in. F1554 Gr. 36 Bolt", Abrg 0.911 sq in
constexpr int oneInchBolt = 4;             // "1 in. F1554 Gr. 36 Bolt", Abrg 1.501 sq in
constexpr int halfInchAdhesive = 1;        // "1/2 in. Sample Adhesive Anchor"

// The program's factored combination of the Live case: 1.2D + 1.6L, the second it proposes.
constexpr int factored = 2;

// The columns of the pages read.
constexpr int bondCapacityColumn = 4;     // tension page, group bond design strength
constexpr int blowoutCapacityColumn = 5;  // tension page, nominal side-face blowout Nsbg
constexpr int bondEccentricityColumn = 5; // bond window, psi ec,Na
constexpr int bondAreaColumn = 6;         // bond window, ANa
constexpr int bondPhiColumn = 7;          // bond window, phi
constexpr int bondGroupFactorColumn = 9;  // bond window, psi g,Na

class GroupTensionVerdicts : public shelltest::ActiveMainWindowTest {
protected:
    // The design typed from File > New: its project, the start angle of a circle, or a grid's
    // spacing along Z and offset along Z where they differ from the project's; the anchors whose
    // "Resists Tension?" box is cleared; then run.
    void typeAndRun(const shelltest::TypedProject& p, const char* startAngle,
                    const std::vector<int>& unticked, const char* spacingZ = nullptr,
                    const char* offsetZ = nullptr) {
        main->mnuFileNew->click();
        ASSERT_NO_FATAL_FAILURE(shelltest::typeMember(tree(), p));
        ASSERT_NO_FATAL_FAILURE(shelltest::typeLayout(tree(), p));
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        if (startAngle)
            testsupport::typeThenTab(*layout->cboOffAngle, startAngle);
        if (spacingZ)
            testsupport::typeThenTab(*layout->cboSpacing[1], spacingZ);
        if (offsetZ)
            testsupport::typeThenTab(*layout->txtOffset[1], offsetZ);
        ASSERT_NO_FATAL_FAILURE(shelltest::typeParameters(tree(), p));
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        for (const int anchor : unticked)
            shelltest::toggleResistsTension(*parameters, anchor);
        for (const int anchor : unticked)
            ASSERT_EQ(kelvarin::projectData()
                          .AnchorData.Anchors.at(static_cast<std::size_t>(anchor))
                          .ResistsTension,
                      0)
                << anchor;
        ASSERT_NO_FATAL_FAILURE(shelltest::typeLoads(tree(), p));
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
    }

    // A cell of the tension page's lower grid (pullout or bond, side-face blowout) for a
    // combination.
    std::string tensionCell(int column, int combination) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        return page->vaSpreadGroupTension2->Text(column, kHeaderRows + combination);
    }

    // The tension ratio and remark of a combination on Interaction Ratios.
    std::pair<std::string, std::string> tensionRatio(int combination) {
        auto page = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& tension = *page->vaSpreadComb[1];
        return {tension.Text(4, combination), tension.Text(5, combination)};
    }

    // What the bond window shows, opened from the tension page's button and closed with OK: a
    // row of its table per combination and the parameters below it.
    struct BondWindow {
        std::vector<std::vector<std::string>> rows; // by combination, columns 1 to 9
        std::string ana, y2, ycp, ygCaption, yg;
    };
    BondWindow bondWindow(int combinations) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        BondWindow shown;
        shell.prompts.answerModal([&](QWidget& w) {
            auto* window = dynamic_cast<kelvarin::frmBondedAnchorProp*>(&w);
            ASSERT_NE(window, nullptr);
            for (int i = 1; i <= combinations; ++i) {
                std::vector<std::string> row(10);
                for (int c = 1; c <= 9; ++c)
                    row[static_cast<std::size_t>(c)] =
                        window->vaSpreadGroupTension1->Text(c, kHeaderRows + i);
                shown.rows.push_back(row);
            }
            shown.ana = window->lblBondAnaValue->Caption();
            shown.y2 = window->lblY2->Caption();
            shown.ycp = window->lblYcpN->Caption();
            shown.ygCaption = window->lblBondStrengthFactorPsiG->Caption();
            shown.yg = window->lblYgN->Caption();
            testsupport::clickOn(*window->cmdOK);
        });
        testsupport::clickOn(*page->cmdBondStrengthParameters);
        return shown;
    }
};

// ---- Side-face blowout of a bolt circle whose pressed anchor is unticked ---------------------

// Headed bolts on a circle in a round pedestal, f'c 4,000 psi, cracked; Live N and Mz.
shelltest::TypedProject roundPedestal(const char* name, int product, const char* anchors,
                                      const char* radius, const char* diameter, const char* hef,
                                      const char* axial, const char* momentZ) {
    return {.name = name,
            .memberType = "Pedestal",
            .circular = true,
            .height = "24",
            .width = diameter,
            .product = product,
            .concreteCondition = 0,
            .circleAnchors = anchors,
            .radius = radius,
            .embedment = hef,
            .loads = {{"Live", {axial, nullptr, momentZ, nullptr, nullptr}}}};
}

struct SideFaceCase {
    shelltest::TypedProject project;
    const char* startAngle;
    std::vector<int> unticked;
    double nsbg; // worked by hand below
};

void PrintTo(const SideFaceCase& c, std::ostream* out) {
    *out << c.project.name;
}

class SideFaceOfACircle : public GroupTensionVerdicts,
                          public ::testing::WithParamInterface<SideFaceCase> {};

// Nsb = 160 c sqrt(Abrg) lambda sqrt(f'c) (ACI 318-08 D-17), lb; anchors closer than 6 c along
// the edge blow out together, Nsbg = (1 + s / 6c) Nsb (D.5.4.2), s the distance of the two
// farthest apart. Every anchor of both circles takes tension in combination 2 (N / n and the
// moment's 4 M / (n D) on its tension side), and stands c from the pedestal's edge, below 0.4
// hef; neighbours stand closer than 6 c, so the circle blows out as one ring.
// 1. Six 1 in. bolts on a 19.5 in circle from 0 degrees, pedestal 24 in across, hef 8; 1.6 x (N
//    -5, Mz 3.75): -1.333 kips each, anchors 3 to 5 2.462 more, 15.385 in all. Over every anchor
//    the plate presses anchor 1 (+X): -1.333 + 72 x 9.75 / 285.19 = +1.128, so unticked it
//    reads as ticked. c = 12 - 9.75 = 2.25 < 0.4 x 8; Nsb = 160 x 2.25 x sqrt(1.501) x
//    sqrt(4000) = 27.895 kips; s = 19.5: Nsbg = (1 + 19.5 / 13.5) x 27.895 = 68.187 (it read
//    74.658 with anchor 1 unticked: five anchors set against the six's tension).
// 2. Six 3/4 in. bolts on an 18 in circle from 30 degrees, pedestal 22 in across, hef 12; 1.6 x
//    (N -4, Mz 10): over every anchor the plate presses anchor 1 (30 degrees): -1.067 + 192 x
//    7.794 / 243 = +5.092. c = 11 - 9 = 2 < 0.4 x 12; Nsb = 160 x 2 x sqrt(0.911) x sqrt(4000)
//    = 19.317 kips; s = 18 (anchors 1 and 4): Nsbg = (1 + 18 / 12) x 19.317 = 48.292 (it read
//    50.927 with anchor 1 unticked).
double nsbg(double c, double abrg, double s) {
    const double nsb = 160 * c * std::sqrt(abrg) * std::sqrt(4000.0) / 1000;
    return (1 + s / (6 * c)) * nsb;
}

TEST_P(SideFaceOfACircle, CountsEveryAnchorItsTensionCounts) {
    const SideFaceCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeAndRun(c.project, c.startAngle, c.unticked));
    EXPECT_NEAR(std::stod(tensionCell(blowoutCapacityColumn, factored)), c.nsbg, 0.0015);
}

const SideFaceCase sideFaceCases[] = {
    {roundPedestal("OneInchEveryAnchorTicked", oneInchBolt, "6", "9.75", "24", "8", "-5", "3.75"),
     "0",
     {},
     nsbg(2.25, 1.501, 19.5)},
    {roundPedestal("OneInchTheFirstUnticked", oneInchBolt, "6", "9.75", "24", "8", "-5", "3.75"),
     "0",
     {1},
     nsbg(2.25, 1.501, 19.5)},
    {roundPedestal("ThreeQuarterInchEveryAnchorTicked", threeQuarterInchBolt, "6", "9", "22",
                   "12", "-4", "10"),
     "30",
     {},
     nsbg(2, 0.911, 18)},
    {roundPedestal("ThreeQuarterInchTheFirstUnticked", threeQuarterInchBolt, "6", "9", "22", "12",
                   "-4", "10"),
     "30",
     {1},
     nsbg(2, 0.911, 18)},
};

INSTANTIATE_TEST_SUITE_P(Designs, SideFaceOfACircle, ::testing::ValuesIn(sideFaceCases),
                         [](const auto& info) { return std::string(info.param.project.name); });

// ---- The bond's own eccentricity factor --------------------------------------------------------

// The "5/8 in. Sample Adhesive Anchor" (da 0.625, tau cr 0.75 ksi, tau uncr 1.65 ksi, kc 17):
// scr,Na = 20 da sqrt(tau uncr / 1450 psi) = 12.5 sqrt(1650 / 1450) = 13.334 in (< 3 hef = 18),
// ccr,Na = scr,Na / 2 = 6.667 in; the "1/2 in." one: scr,Na = 10 x 1.06674 = 10.667 in, ccr,Na
// 5.334 in. The bond's eccentricity factor psi ec,Na = 1 / (1 + e'N / ccr,Na), where the
// breakout's psi ec,N = 1 / (1 + e'N / 1.5 hef).
constexpr double kCcrFiveEighths = 20 * 0.625 * 1.0667433 / 2; // sqrt(1650 / 1450) = 1.0667433
constexpr double kCcrHalf = 20 * 0.5 * 1.0667433 / 2;

double bondEccentricityFactor(double e, double ccr) {
    return 1 / (1 + e / ccr);
}

// Eight 5/8 in. adhesive anchors on a 20 in circle from 0 degrees, hef 6, in a 60 x 60 x 24
// footing, cracked, seismic risk None, every anchor resisting tension; Live N -1.548, Vx 1, Mz
// -3.87. 1.6 x: N -2.4768 kips, Mz -74.304 kip-in: -0.3096 kips each and the moment's 4 x 74.304
// / (8 x 20) = 1.8576 on anchors 1, 2 and 8 (X > 0): -2.1672 each; 8.050 in all, e'N = 1.8576 x
// (10 + 2 x 7.0711) / 8.050 = 5.571 in. Bond (the program's bond method, as its Interaction Ratios
// test works it): ANa / ANao = 901.05 / 177.80 = 5.0677, Nba = 0.75 x 3.14159 x 0.625 x 6 =
// 8.8357, psi g,Na = 1.2579 (n 8, s 7.654), psi ed,Na = psi p,Na = 1 (edges 20 in away, cracked);
// phi 0.55 x 0.45 = 0.2475. psi ec,Na = 1 / (1 + 5.571 / 6.667) = 0.54478 (the breakout's 1 / (1
// + 2 x 5.571 / 18) = 0.61767 gave 8.610 and 0.935 "OK"): phi Nag = 0.2475 x 5.0677 x 8.8357 x
// 1.2579 x 0.54478 = 7.594 kips; ratio 8.050 / 7.594 = 1.060, "No Good".
TEST_F(GroupTensionVerdicts, ABondedCirclesBondTakesTheBondsOwnEccentricityFactor) {
    const shelltest::TypedProject circle = shelltest::adhesiveCircle(
        "EightAdhesive", {{"Live", {"-1.548", "1", "-3.87", nullptr, nullptr}}});
    ASSERT_NO_FATAL_FAILURE(typeAndRun(circle, "0", {}));
    const double eN = 1.8576 * (10 + 2 * 7.0711) / 8.0496;
    const double psiEcNa = bondEccentricityFactor(eN, kCcrFiveEighths);
    EXPECT_NEAR(psiEcNa, 0.54478, 1e-4);
    const double nag = 0.2475 * 5.0677 * 8.8357 * 1.2579 * psiEcNa;
    EXPECT_NEAR(std::stod(tensionCell(bondCapacityColumn, factored)), nag, 0.002);
    EXPECT_EQ(tensionRatio(factored), std::make_pair(std::string("1.060"), std::string("No Good")));
    // The bond window shows the factor the bond took.
    const BondWindow window = bondWindow(factored);
    EXPECT_NEAR(std::stod(window.rows.at(factored - 1).at(bondEccentricityColumn)), psiEcNa,
                0.0005);
}

// A 2 x 3 of 1/2 in. adhesive anchors, 8 in apart along X and 5 in along Z, hef 4.5, 5 in from
// the +X face and 6 in from the +Z face of a 60 x 60 x 18 footing (offsets 21 and 19), uncracked;
// Live N -2.5, Vz 0.8, Mx 0.5: 1.6 x gives N -4 kips, Mx 9.6 kip-in, every anchor in tension
// (0.667 +- 9.6 x 5 / 100 = 0.187 to 1.147 kips), e'N = 9.6 / 4 = 2.4 in along Z, none along X.
// psi ec,Na = 1 / (1 + 2.4 / 5.334) = 0.6897 (the breakout's 1 / (1 + 2 x 2.4 / 13.5) = 0.7377).
// Nag recomputed from what the bond window shows of the combination (ANa, phi) and of the
// product (ANao, psi ed,Na, psi p,Na, psi g,Na), Nba = 1.65 x 3.14159 x 0.5 x 4.5 = 11.6627 kips
// (uncracked) with the hand-worked psi ec,Na.
TEST_F(GroupTensionVerdicts, ABondedGridsBondTakesTheBondsOwnEccentricityFactor) {
    const shelltest::TypedProject grid{.name = "TwoByThreeAdhesive",
                                       .height = "18",
                                       .width = "60",
                                       .length = "60",
                                       .table = shelltest::bondedTable,
                                       .product = halfInchAdhesive,
                                       .anchorType = 4,
                                       .concreteCondition = 1,
                                       .alongX = "2",
                                       .alongZ = "3",
                                       .spacing = "8",
                                       .offsetX = "21",
                                       .embedment = "4.5",
                                       .loads = {{"Live", {"-2.5", nullptr, nullptr, "0.8", "0.5"}}}};
    ASSERT_NO_FATAL_FAILURE(typeAndRun(grid, nullptr, {}, "5", "19"));
    const double psiEcNa = bondEccentricityFactor(2.4, kCcrHalf);
    EXPECT_NEAR(psiEcNa, 0.6897, 1e-4);
    const BondWindow window = bondWindow(factored);
    const auto& row = window.rows.at(factored - 1);
    EXPECT_NEAR(std::stod(row.at(bondEccentricityColumn)), psiEcNa, 0.0005);
    const double anao = 10.667 * 10.667;
    const double nag = std::stod(row.at(bondPhiColumn)) * std::stod(row.at(bondAreaColumn)) / anao *
                       std::stod(window.y2) * std::stod(window.ycp) *
                       std::stod(row.at(bondGroupFactorColumn)) * psiEcNa * 11.6627;
    EXPECT_NEAR(std::stod(tensionCell(bondCapacityColumn, factored)), nag, 0.003 * nag);
}

// ---- The bond window's factors of each combination ---------------------------------------------

// The adhesive circle above with seismic risk High, anchor 1 not resisting tension; Live N
// -1.72, Vx 1, Mz -4.3 and Earthquake N -2, Vx 1.5, Mz 3. Combination 2 (1.2D + 1.6L) has
// four anchors in tension, combination 5 six. psi g,Na = psi g,Na0 + (s / scr,Na)^0.5 (1 - psi
// g,Na0), psi g,Na0 = sqrt n - (sqrt n - 1)(tau k / tau k,max)^1.5, tau k,max = 17 sqrt(4000 x
// 6) / (pi 0.625) = 1341.3 psi, (750 / 1341.3)^1.5 = 0.41813; s = 2 x 10 sin 22.5 = 7.654,
// (7.654 / 13.334)^0.5 = 0.75764:
//   n 4: psi g,Na0 = 2 - 0.41813 = 1.58187, psi g,Na = 1.58187 - 0.75764 x 0.58187 = 1.141;
//   n 6: psi g,Na0 = 2.44949 - 1.44949 x 0.41813 = 1.84341, psi g,Na = 1.84341 - 0.75764 x
//        0.84341 = 1.204.
// The window showed 1.141 for every combination.
TEST_F(GroupTensionVerdicts, TheBondWindowShowsEachCombinationsOwnGroupFactor) {
    const auto psiG = [](double n) {
        const double base = std::sqrt(n) - (std::sqrt(n) - 1) * std::pow(750 / 1341.3, 1.5);
        return base + std::sqrt(7.654 / 13.334) * (1 - base);
    };
    const shelltest::TypedProject circle = shelltest::adhesiveCircle(
        "EightAdhesiveSeismic",
        {{"Live", {"-1.72", "1", "-4.3", nullptr, nullptr}},
         {"Earthquake", {"-2", "1.5", "3", nullptr, nullptr}}},
        2);
    ASSERT_NO_FATAL_FAILURE(typeAndRun(circle, "0", {1}));
    constexpr int seismic = 5;
    const BondWindow window = bondWindow(seismic);
    EXPECT_NEAR(std::stod(window.rows.at(factored - 1).at(bondGroupFactorColumn)), psiG(4),
                0.0005);
    EXPECT_NEAR(std::stod(window.rows.at(seismic - 1).at(bondGroupFactorColumn)), psiG(6),
                0.0005);
    // The factor below the table names the combination it is of.
    const long governing = kelvarin::design::lastRun().anchors()->GoverningTensileLoadComb();
    EXPECT_EQ(window.ygCaption, "Bond Strength Group Factor, Comb " + std::to_string(governing));
    EXPECT_EQ(window.yg, window.rows.at(static_cast<std::size_t>(governing - 1))
                             .at(bondGroupFactorColumn));
}

} // namespace
