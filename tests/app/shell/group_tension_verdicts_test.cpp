// Group tension strengths as a person reads them after typing a design from File > New: the
// side-face blowout of a bolt circle in a round pedestal, with every anchor ticked and with a
// pressed anchor unticked; the bond strength of an adhesive group under eccentric tension, with
// the bond's own eccentricity factor, also where the person gave psi ec,N in Tools > Options; the
// pryout of an adhesive group with the bond's factor; and the Bonded Anchor window's factors of
// each combination, each row recomputed from its cells. Values are read on Anchor Tension
// Capacity, Anchor Shear Capacity, Interaction Ratios and the bond window.

#include "app/data/program_state.h"
#include "app/design/run_results.h"
#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmbondedanchorprop.h"
#include "app/results/tables/frmshearcapacity.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "engine/model/anchor_group.h"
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
constexpr int threeQuarterInchBolt = 2; // "3/4 in. F1554 Gr. 36 Bolt", Abrg 0.911 sq in
constexpr int oneInchBolt = 4;          // "1 in. F1554 Gr. 36 Bolt", Abrg 1.501 sq in
constexpr int halfInchAdhesive = 1;     // "1/2 in. Sample Adhesive Anchor"
constexpr int fiveEighthsAdhesive = 2;  // "5/8 in. Sample Adhesive Anchor"

// The program's factored combination of the Live case: 1.2D + 1.6L, the second it proposes.
constexpr int factored = 2;

// The columns of the pages read.
constexpr int bondCapacityColumn = 4;       // tension page, group bond design strength
constexpr int blowoutCapacityColumn = 5;    // tension page, nominal side-face blowout Nsbg
constexpr int bondEccentricityColumn = 5;   // bond window, psi ec,Na
constexpr int bondAreaColumn = 6;           // bond window, ANa
constexpr int bondPhiColumn = 7;            // bond window, phi
constexpr int bondCapacityWindowColumn = 8; // bond window, group bond design strength
constexpr int bondGroupFactorColumn = 9;    // bond window, psi g,Na
constexpr int bondStrengthColumn = 10;      // bond window, the basic bond strength Nao of the row
constexpr int pryoutCapacityColumn = 7;     // shear page, group pryout design strength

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

    // Tools > Options: the override of the program's modification factors ticked, psi ec,N
    // ticked and typed, then OK.
    void giveBreakoutEccentricityFactor(const char* value) {
        shell.prompts.answerModal([&](QWidget& window) {
            auto& options = dynamic_cast<kelvarin::design::frmDesignOptions&>(window);
            options.sstabOptions->setTab(kelvarin::design::frmDesignOptions::designFactorsTab);
            QCoreApplication::processEvents();
            if (options.chkPsiFactors->Value() == 0)
                shelltest::clickChoice(*options.chkPsiFactors);
            if (options.chkPsiValues[1]->Value() == 0)
                shelltest::clickChoice(*options.chkPsiValues[1]);
            testsupport::typeThenTab(*options.txtPsiFactors[1], value);
            testsupport::clickOn(*options.cmdAction[0]);
        });
        main->mnuOptions->arrayItem(3).click();
        const auto& overrides = kelvarin::projectData().PsiFactorOverrides;
        ASSERT_NE(overrides.Override, 0);
        ASSERT_FLOAT_EQ(overrides.PsiEcN, std::stof(value));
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
        std::vector<std::vector<std::string>> rows; // by combination, columns 1 to 10
        std::string ana, y2, ycp, ygCaption, yg, note;
    };
    BondWindow bondWindow(int combinations) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        BondWindow shown;
        shell.prompts.answerModal([&](QWidget& w) {
            auto* window = dynamic_cast<kelvarin::frmBondedAnchorProp*>(&w);
            ASSERT_NE(window, nullptr);
            for (int i = 1; i <= combinations; ++i) {
                std::vector<std::string> row(11);
                for (int c = 1; c <= 10; ++c)
                    row[static_cast<std::size_t>(c)] =
                        window->vaSpreadGroupTension1->Text(c, kHeaderRows + i);
                shown.rows.push_back(row);
            }
            shown.ana = window->lblBondAnaValue->Caption();
            shown.y2 = window->lblY2->Caption();
            shown.ycp = window->lblYcpN->Caption();
            shown.ygCaption = window->lblBondStrengthFactorPsiG->Caption();
            shown.yg = window->lblYgN->Caption();
            shown.note = window->lblTableNote->isVisible() ? window->lblTableNote->Caption() : "";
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

// A 2 x 2 of 5/8 in. adhesive anchors 8 in apart, centred in a 48 x 48 x 18 footing, hef 6, in
// the concrete condition given; the load cases given.
shelltest::TypedProject adhesiveSquare(const char* name, int concreteCondition,
                                       std::vector<shelltest::TypedLoadCase> loads,
                                       int seismicRisk = 0) {
    return {.name = name,
            .height = "18",
            .width = "48",
            .length = "48",
            .table = shelltest::bondedTable,
            .product = fiveEighthsAdhesive,
            .anchorType = 4,
            .concreteCondition = concreteCondition,
            .spacing = "8",
            .embedment = "6",
            .seismicRisk = seismicRisk,
            .loads = std::move(loads)};
}

// psi g,Na = psi g,Na0 + (s / scr,Na)^0.5 (1 - psi g,Na0), psi g,Na0 = sqrt n - (sqrt n - 1)(tau
// k,cr / tau k,max)^1.5 (at least 1), of n 5/8 in. adhesive anchors s apart, hef 6, f'c 4000:
// tau k,max = kc sqrt(f'c hef) / (pi da) = 17 sqrt(4000 x 6) / (pi 0.625) = 1341.3 psi.
double bondGroupFactor(double n, double s) {
    const double base = std::sqrt(n) - (std::sqrt(n) - 1) * std::pow(750 / 1341.3, 1.5);
    return base + std::sqrt(s / (2 * kCcrFiveEighths)) * (1 - base);
}

// A psi ec,N the person gives in Tools > Options is the breakout's (D.5.2.4); the bond keeps its
// own psi ec,Na. The 2 x 2 above, cracked; Live N -4, Vx 0.5, Mz 1 (kip-ft); psi ec,N given 0.75
// (the breakout's own 1 / (1 + 2 x 3 / 18) at the run's e'N). 1.6 x: N -6.4 kips, Mz 19.2 kip-in:
// each anchor 1.6 +- 19.2 x 4 / 64 = 2.8 or 0.4 kips, all in tension, e'N = 19.2 / 6.4 = 3.0 in.
// The bond, Nag = (ANa / ANao) psi ec,Na psi ed,Na psi p,Na psi g,Na Nba (D.5.5.1):
//   ANao = scr,Na^2 = 13.334^2 = 177.80 sq in; ANa = (8 + 13.334)^2 = 455.14 sq in; the edges
//   24 - 4 = 20 in away, beyond ccr,Na: psi ed,Na 1; cracked: psi p,Na 1;
//   psi g,Na0 = 2 - 0.41813 = 1.58187, s 8: psi g,Na = 1.58187 + sqrt(8 / 13.334)(1 - 1.58187)
//   = 1.13117;
//   psi ec,Na = 1 / (1 + e'N / ccr,Na) = 1 / (1 + 3 / 6.667) = 0.68966 (the given 0.75 stands for
//   e'N = 1.5 hef (1 / 0.75 - 1) = 3.0 in, the same);
//   Nba = tau cr pi da hef = 0.75 x 3.14159 x 0.625 x 6 = 8.8357 kips;
//   phi Nag = 0.2475 x (455.14 / 177.80) x 1.13117 x 0.68966 x 8.8357 = 4.367 kips (it took the
//   given 0.75: 4.749); ratio 6.4 / 4.367 = 1.465, "No Good" (it read 1.348, "No Good").
// The bond window marks psi ec,Na, which rests on the person's value, as the report does.
TEST_F(GroupTensionVerdicts, AGivenPsiEcNIsTheBreakoutsAndTheBondKeepsItsOwn) {
    ASSERT_NO_FATAL_FAILURE(typeAndRun(
        adhesiveSquare("GivenPsiEcN", 0, {{"Live", {"-4", "0.5", "1", nullptr, nullptr}}}), nullptr,
        {}));
    ASSERT_NO_FATAL_FAILURE(giveBreakoutEccentricityFactor("0.75"));
    run();
    const double scr = 2 * kCcrFiveEighths;
    const double psiEcNa = bondEccentricityFactor(1.5 * 6 * (1 / 0.75 - 1), kCcrFiveEighths);
    EXPECT_NEAR(psiEcNa, 0.68966, 1e-4);
    const double psiG = bondGroupFactor(4, 8);
    EXPECT_NEAR(psiG, 1.13117, 1e-4);
    const double nag =
        0.2475 * (8 + scr) * (8 + scr) / (scr * scr) * psiG * psiEcNa * 0.75 * 3.14159 * 0.625 * 6;
    EXPECT_NEAR(nag, 4.367, 0.0005);
    EXPECT_NEAR(std::stod(tensionCell(bondCapacityColumn, factored)), nag, 0.002);
    const auto [ratio, remark] = tensionRatio(factored);
    EXPECT_NEAR(std::stod(ratio), 6.4 / nag, 0.0011);
    EXPECT_EQ(remark, "No Good");
    const BondWindow window = bondWindow(factored);
    const std::string& shown = window.rows.at(factored - 1).at(bondEccentricityColumn);
    EXPECT_NEAR(std::stod(shown), psiEcNa, 0.0005);
    EXPECT_EQ(shown.substr(shown.size() - 4), " ***");
    EXPECT_EQ(window.note.rfind("*** ", 0), 0u) << window.note;
}

// Pryout (D.6.3.1) of the eight adhesive anchors on a 20 in circle above, Live N -1.72, Vx 1, Mz
// -4.3: the loads of the first circle scaled alike, every anchor in tension, e'N = 5.571 in.
// Vcpg = kcp Ncpg, kcp 2 (hef 6 >= 2.5 in), Ncpg the lesser of Ncbg with the breakout's psi
// ec,N and Nag with the bond's psi ec,Na, of every anchor: Nag = (901.05 / 177.80) x 1.2579 x
// 8.8357 x 0.54478 = 30.685 kips, the lesser; phi 0.70 (condition B): phi Vcpg = 0.70 x 2 x
// 30.685 = 42.96 kips (with the breakout's 0.61767 on the bond it read 48.704).
TEST_F(GroupTensionVerdicts, ABondedCirclesPryoutTakesTheBondsOwnEccentricityFactor) {
    const shelltest::TypedProject circle = shelltest::adhesiveCircle(
        "EightAdhesivePryout", {{"Live", {"-1.72", "1", "-4.3", nullptr, nullptr}}});
    ASSERT_NO_FATAL_FAILURE(typeAndRun(circle, "0", {}));
    const double eN = 1.8576 * (10 + 2 * 7.0711) / 8.0496;
    const double nag = 5.0677 * 1.2579 * 8.8357 * bondEccentricityFactor(eN, kCcrFiveEighths);
    EXPECT_NEAR(nag, 30.685, 0.002);
    auto page = visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    const platform::Grid& pryout = *page->vaSpreadGroupShear;
    EXPECT_NEAR(std::stod(pryout.Text(5, kHeaderRows + factored)), 2 * nag, 0.01);
    EXPECT_NEAR(std::stod(pryout.Text(pryoutCapacityColumn, kHeaderRows + factored)),
                0.70 * 2 * nag, 0.007);
}

// Each row of the bond window recomputes from its own cells and the parameters below the table:
// phi Nag = phi (ANa / ANao) psi ec,Na psi ed,Na psi p,Na psi g,Na Nao, a seismic row with the
// phi and Nao it takes. The 2 x 2 above, uncracked, seismic risk High, seismic reduction 0.8; Live
// N -4, Vx 0.5, Mz 1 and Earthquake N -3, Vx 0.5. Nao of a row that is not seismic (no short-term
// increase) = tau uncr pi da hef = 1.65 x 3.14159 x 0.625 x 6 = 19.439 kips; of a seismic row the
// product's cracked stress reduced, 0.8 x 0.75 = 0.6 ksi: 0.6 x 3.14159 x 0.625 x 6 = 7.069 kips,
// and phi times the seismic factor 0.75 (D.3.3.3). The window showed 19.439 and phi alone for every
// row (a seismic row read 1.188 where its cells gave 3.269).
TEST_F(GroupTensionVerdicts, EachRowOfTheBondWindowRecomputesFromItsCells) {
    const shelltest::TypedProject square =
        adhesiveSquare("AdhesiveSeismicRows", 1,
                       {{"Live", {"-4", "0.5", "1", nullptr, nullptr}},
                        {"Earthquake", {"-3", "0.5", nullptr, nullptr, nullptr}}},
                       2);
    main->mnuFileNew->click();
    ASSERT_NO_FATAL_FAILURE(shelltest::typeMember(tree(), square));
    ASSERT_NO_FATAL_FAILURE(shelltest::typeLayout(tree(), square));
    ASSERT_NO_FATAL_FAILURE(shelltest::typeParameters(tree(), square));
    auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    parameters->SSTab1->setTab(1);
    QCoreApplication::processEvents();
    testsupport::typeThenTab(*parameters->txtSeismicRedFactor, "0.8");
    ASSERT_FLOAT_EQ(kelvarin::projectData().BondSeismicReduction, 0.8f);
    ASSERT_NO_FATAL_FAILURE(shelltest::typeLoads(tree(), square));
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    run();

    const int m = kelvarin::projectData().Designs.Items.at(1).UltimateCombCount;
    const BondWindow window = bondWindow(m);
    const auto shown = [](const std::string& text) { return std::stod(text); };
    const double sustained = 1.65 * 3.14159 * 0.625 * 6;
    const double seismic = 0.8 * 0.75 * 3.14159 * 0.625 * 6;
    double staticPhi = 0;
    int seismicRows = 0;
    for (int i = 1; i <= m; ++i) {
        const auto& row = window.rows.at(static_cast<std::size_t>(i - 1));
        SCOPED_TRACE(row.at(2));
        const double nao = shown(row.at(bondStrengthColumn));
        const bool isSeismic = row.at(2).find('E') != std::string::npos;
        EXPECT_NEAR(nao, isSeismic ? seismic : sustained, 0.0015);
        if (isSeismic) {
            ++seismicRows;
        } else if (staticPhi == 0) {
            staticPhi = shown(row.at(bondPhiColumn));
        }
        const double nag = shown(row.at(bondPhiColumn)) * shown(row.at(bondAreaColumn)) /
                           shown(window.ana) * shown(row.at(bondEccentricityColumn)) *
                           shown(window.y2) * shown(window.ycp) *
                           shown(row.at(bondGroupFactorColumn)) * nao;
        EXPECT_NEAR(shown(row.at(bondCapacityWindowColumn)), nag, 0.004 * nag);
    }
    ASSERT_GT(seismicRows, 0);
    for (int i = 1; i <= m; ++i) {
        const auto& row = window.rows.at(static_cast<std::size_t>(i - 1));
        if (row.at(2).find('E') != std::string::npos) {
            EXPECT_NEAR(shown(row.at(bondPhiColumn)), 0.75 * staticPhi, 0.0006) << row.at(2);
        }
    }
    EXPECT_NE(window.note.find("Seismic"), std::string::npos) << window.note;
}

// ---- A bonded group's own spacing and embedment ------------------------------------------------

// 1/2 in. adhesive anchors (da 0.5, tau cr 0.75 ksi, tau uncr 1.65 ksi, kc 17) typed at the
// coordinates given, hef as typed on Anchor Layout, in a 48 x 48 x 24 footing of 5,000 psi
// concrete, cracked; on Anchor Parameters the anchors' own embedments given; Live N as given.
// scr,Na = 10 x 1.06674 = 10.667 in (below 3 hef of either group below), ANao = 113.79 sq in;
// the edges stand 19 in away or more, beyond ccr,Na 5.334: psi ed,Na 1; cracked: psi p,Na 1;
// phi 0.55 x 0.45 = 0.2475; the tension of 1.2D + 1.6L, 1.6 x N.
class BondedGroupOfItsOwn : public GroupTensionVerdicts {
protected:
    void typeAndRun(const std::vector<shelltest::TypedPoint>& at, const char* hef,
                    const std::vector<std::pair<int, const char*>>& own, const char* axial) {
        const shelltest::TypedProject p{
            .name = "SampleAdhesive",
            .height = "24",
            .width = "48",
            .length = "48",
            .fc = "5000",
            .table = shelltest::bondedTable,
            .product = halfInchAdhesive,
            .anchorType = 4,
            .concreteCondition = 0,
            .embedment = hef,
            .loads = {{"Live", {axial, nullptr, nullptr, nullptr, nullptr}}}};
        main->mnuFileNew->click();
        ASSERT_NO_FATAL_FAILURE(shelltest::typeMember(tree(), p));
        ASSERT_NO_FATAL_FAILURE(shelltest::typeLayout(tree(), p));
        ASSERT_NO_FATAL_FAILURE(shelltest::typeCoordinates(tree(), at));
        ASSERT_NO_FATAL_FAILURE(shelltest::typeParameters(tree(), p));
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        for (const auto& [anchor, depth] : own)
            shelltest::typeOwnEmbedment(*parameters, anchor, depth);
        for (const auto& [anchor, depth] : own)
            ASSERT_EQ(kelvarin::projectData()
                          .AnchorData.Anchors.at(static_cast<std::size_t>(anchor))
                          .Embedment,
                      std::stof(depth))
                << anchor;
        ASSERT_NO_FATAL_FAILURE(shelltest::typeLoads(tree(), p));
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
    }
    // The anchors' own embedments typed again on Anchor Parameters, then run.
    void retypeEmbedmentsAndRun(const std::vector<std::pair<int, const char*>>& own) {
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        for (const auto& [anchor, depth] : own)
            shelltest::typeOwnEmbedment(*parameters, anchor, depth);
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
    }
};

// Three anchors at (-4, 2), (4, 2) and (0, -5), hef 6; Live N -3: 4.8 kips of tension. psi g,Na
// (D.5.5.1 with ACI 355.4) takes s, the longest gap of neighbours among the anchors in tension:
// 1 to 2 is 8.000 apart, 1 and 2 to 3 sqrt(4^2 + 7^2) = 8.062, so the chain joining them steps
// 8.000 and 8.062: s = 8.062. Typed with anchor 1 at Z 2.005 (0.005 in. out of the row): 1 to 2
// sqrt(8^2 + 0.005^2) = 8.000, 2 to 3 still 8.062, s the same.
//   tau k,max = 17 sqrt(5000 x 6) / (pi 0.5) = 1874.5 psi; psi g,Na0 = sqrt 3 - (sqrt 3 - 1)
//   (750 / 1874.5)^1.5 = 1.5468; psi g,Na = 1.5468 + sqrt(8.062 / 10.667)(1 - 1.5468) = 1.071;
//   ANa: anchors 1 and 2's squares (8 + 10.667) x 10.667 = 199.12, anchor 3's 113.79 less its
//   overlap 10.667 x 3.667 = 39.11: 273.80; Nao = 0.75 x 3.14159 x 0.5 x 6 = 7.0686;
//   phi Nag = 0.2475 x 273.80 / 113.79 x 1.0714 x 7.0686 = 4.510; 4.8 / 4.510 = 1.064, "No Good"
//   either way.
// It read s 7 and 1.033 "No Good" as typed, then s 4 and 0.941 "OK" with anchor 1 moved.
TEST_F(BondedGroupOfItsOwn, ItsSpacingMovesWithItsAnchors) {
    ASSERT_NO_FATAL_FAILURE(typeAndRun({{"-4", "2"}, {"4", "2"}, {"0", "-5"}}, "6", {}, "-3"));
    for (const char* z1 : {"2", "2.005"}) {
        SCOPED_TRACE(std::string("anchor 1 at Z ") + z1);
        if (std::string(z1) != "2") { // anchor 1 typed again on Anchor Layout, then run
            ASSERT_NO_FATAL_FAILURE(
                shelltest::typeCoordinates(tree(), {{"-4", z1}, {"4", "2"}, {"0", "-5"}}));
            visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
            run();
        }
        EXPECT_NEAR(std::stod(tensionCell(bondCapacityColumn, factored)), 4.510, 0.0015);
        EXPECT_EQ(tensionRatio(factored),
                  std::make_pair(std::string("1.064"), std::string("No Good")));
    }
    // The bond window, last (the pages take no keys once it has closed), shows the factor.
    EXPECT_EQ(bondWindow(factored).rows.at(factored - 1).at(bondGroupFactorColumn), "1.071");
}

// Two anchors at (-3, 0) and (3, 0), one embedded 8 in, the other 4, typed in either order; Live
// N -6: 9.6 kips of tension. The bond's tau k,max is of the group's hef, its shallowest anchor's
// 4 in as its breakout's, each anchor's Nao of its own:
//   tau k,max = 17 sqrt(5000 x 4) / (pi 0.5) = 1530.5 psi; psi g,Na0 = sqrt 2 - (sqrt 2 - 1)
//   (750 / 1530.5)^1.5 = 1.27213; s 6: psi g,Na = 1.27213 + sqrt(6 / 10.667)(1 - 1.27213) =
//   1.068;
//   ANa = (6 + 10.667) x 10.667 = 177.80; Nao 0.75 x 3.14159 x 0.5 x 8 = 9.4248 and x 4 =
//   4.7124, their mean 7.0686;
//   phi Nag = 0.2475 x 177.80 / 113.79 x 1.06804 x 7.0686 = 2.919; 9.6 / 2.919 = 3.288.
// With the 8 in anchor first it read 1.082 and 3.245 (tau k,max of 8 in, 2164.5 psi).
TEST_F(BondedGroupOfItsOwn, ItsBondTakesItsShallowestAnchorsEmbedmentWhicheverComesFirst) {
    ASSERT_NO_FATAL_FAILURE(typeAndRun({{"-3", "0"}, {"3", "0"}}, "8", {{2, "4"}}, "-6"));
    for (const bool deepFirst : {true, false}) {
        SCOPED_TRACE(deepFirst ? "the 8 in anchor first" : "the 4 in anchor first");
        if (!deepFirst) {
            ASSERT_NO_FATAL_FAILURE(retypeEmbedmentsAndRun({{1, "4"}, {2, "8"}}));
        }
        EXPECT_NEAR(std::stod(tensionCell(bondCapacityColumn, factored)), 2.919, 0.0015);
        EXPECT_EQ(tensionRatio(factored).first, "3.288");
    }
    EXPECT_EQ(bondWindow(factored).rows.at(factored - 1).at(bondGroupFactorColumn), "1.068");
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
