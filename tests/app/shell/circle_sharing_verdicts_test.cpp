// How a rigid plate shares the loads among the anchors of a bolt circle, some set not to resist
// tension, as a person reads it: each design typed from File > New through the pages, key by key,
// its anchors' "Resists Tension?" boxes clicked on Anchor Parameters, and run; the projected area
// ANc, the most stressed anchor and its tension read from the Anchor Tension Capacity page, the
// tensile load, governing capacity, ratio, remark and notes from Interaction Ratios.

#include "app/data/project_data.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/member/frmpierinput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "qt_application.h"
#include "typed_project.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QScrollArea>

#include <cmath>
#include <ostream>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::results::kHeaderRows;

namespace {

// Rows of the factory tables' lists.
constexpr int threeQuarterInchBolt = 2;    // "3/4 in. F1554 Gr. 36 Bolt"
constexpr int oneInchBolt = 4;             // "1 in. F1554 Gr. 36 Bolt"
constexpr int twoInchBolt = 10;            // "2 in. F1554 Gr. 36 Bolt"

// The program's factored combination of the Live case read here: 1.2D + 1.6L, the second it
// proposes.
constexpr int factored = 2;

// A bolt circle typed as a person types it: the project of the typed-project helpers, the
// circle's start angle and, for an octagonal pedestal, its side; the anchors whose "Resists
// Tension?" box is cleared.
struct CircleDesign {
    shelltest::TypedProject project;
    const char* startAngle;
    const char* octagonSide; // nullptr: the rectangular member of the project
    std::vector<int> unticked;
};

// What a person reads of a combination: on Anchor Tension Capacity the group's ANc, the most
// stressed anchor and its tension ("All" and the tension each takes where the anchors in tension
// share alike);
// on Interaction Ratios the tensile load, the group's governing tensile capacity, the ratio and the
// remark. The page works ANc in single precision: it stands within 0.005 of the hand working.
struct Reading {
    double area;
    std::string anchor, nua, load, capacity, ratio, remark;
    bool operator==(const Reading& o) const {
        return std::fabs(area - o.area) < 0.005 && anchor == o.anchor && nua == o.nua &&
               load == o.load && capacity == o.capacity && ratio == o.ratio && remark == o.remark;
    }
};

std::ostream& operator<<(std::ostream& out, const Reading& r) {
    return out << "{ANc " << r.area << ", anchor " << r.anchor << " Nua " << r.nua << "; " << r.load
               << " / " << r.capacity << " = " << r.ratio << " \"" << r.remark << "\"}";
}

class CircleSharingVerdicts : public shelltest::ActiveMainWindowTest {
protected:
    // An octagonal pedestal on Member Geometry: its shape chosen in the list, its side typed (the
    // rectangle's sides typed before it stay unused).
    void typeOctagon(const CircleDesign& d) {
        auto member = visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
        ASSERT_TRUE(member && member->isLoaded());
        constexpr int octagonal = 2;
        shelltest::chooseRow(*member->cbopiershape, octagonal);
        testsupport::typeThenTab(*member->cboPierOctSideLength, d.octagonSide);
    }

    // The design typed from File > New and run.
    void typeAndRun(const CircleDesign& d) {
        main->mnuFileNew->click();
        ASSERT_NO_FATAL_FAILURE(shelltest::typeMember(tree(), d.project));
        if (d.octagonSide) {
            ASSERT_NO_FATAL_FAILURE(typeOctagon(d));
        }
        ASSERT_NO_FATAL_FAILURE(shelltest::typeLayout(tree(), d.project));
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        testsupport::typeThenTab(*layout->cboOffAngle, d.startAngle);
        ASSERT_NO_FATAL_FAILURE(shelltest::typeParameters(tree(), d.project));
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        for (const int anchor : d.unticked)
            shelltest::toggleResistsTension(*parameters, anchor);
        const auto& anchors = kelvarin::projectData().AnchorData;
        for (const int anchor : d.unticked)
            ASSERT_EQ(anchors.Anchors.at(static_cast<std::size_t>(anchor)).ResistsTension, 0)
                << anchor;
        ASSERT_NO_FATAL_FAILURE(shelltest::typeLoads(tree(), d.project));
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
    }

    Reading read(int combination) {
        Reading r;
        auto strength =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        const int row = kHeaderRows + combination;
        r.area = std::stod(strength->vaSpreadGroupTension1->Text(8, row));
        r.anchor = strength->vaSpreadGroupTension2->Text(8, row);
        r.nua = strength->vaSpreadGroupTension2->Text(9, row);
        auto ratios = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& tension = *ratios->vaSpreadComb[1];
        r.load = tension.Text(2, combination);
        r.capacity = tension.Text(3, combination);
        r.ratio = tension.Text(4, combination);
        r.remark = tension.Text(5, combination);
        return r;
    }

    // The notes under the tension grid; none where the run has nothing to say.
    std::string notes() {
        auto ratios = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        return ratios->scrLoadSharing->isHidden() ? "" : ratios->lblLoadSharing->Caption();
    }
};

// A 96 x 96 x 24 in footing, f'c 4,000 psi typed, the concrete condition left as a new project
// has it (not chosen: cracked); headed bolts of the English table on a circle.
shelltest::TypedProject circleInAFooting(const char* name, int product, const char* anchors,
                                         const char* radius, const char* hef, const char* axial,
                                         const char* momentZ) {
    return {.name = name,
            .height = "24",
            .width = "96",
            .length = "96",
            .product = product,
            .circleAnchors = anchors,
            .radius = radius,
            .embedment = hef,
            .loads = {{"Live", {axial, nullptr, momentZ, nullptr, nullptr}}}};
}

// Eight "5/8 in. Sample Adhesive Anchor" on a 20 in circle from 0 degrees, hef 6 in, in a 60 x
// 60 x 24 in footing, cracked, no seismic risk; Live N -1.72 kips, Mz -4.3 kip-ft.
shelltest::TypedProject adhesiveCircle(const char* name) {
    return shelltest::adhesiveCircle(name, {{"Live", {"-1.72", nullptr, "-4.3", nullptr, nullptr}}});
}

// Four 3/4 in. bolts on an 8.25 in circle, hef 11.75 in, in a 24 in deep pedestal of 2,500 psi
// concrete, cracked; Live N +2 kips (compression), Mz 1.5 kip-ft.
shelltest::TypedProject octagonalPedestal(const char* name) {
    return {.name = name,
            .memberType = "Pedestal",
            .height = "24",
            .fc = "2500",
            .product = threeQuarterInchBolt,
            .concreteCondition = 0,
            .circleAnchors = "4",
            .radius = "4.125",
            .embedment = "11.75",
            .loads = {{"Live", {"2", nullptr, "1.5", nullptr, nullptr}}}};
}

// Four 1 in. bolts on a 12 in circle from 45 degrees, hef 8, in a 96 x 96 x 24 footing, cracked;
// Live N +41.25 kips (compression), Mx as given and Mz -20.625 kip-ft.
shelltest::TypedProject pressedOnTheMomentsSide(const char* name, const char* momentX = "10") {
    return {.name = name,
            .height = "24",
            .width = "96",
            .length = "96",
            .product = oneInchBolt,
            .circleAnchors = "4",
            .radius = "6",
            .embedment = "8",
            .loads = {{"Live", {"41.25", nullptr, "-20.625", nullptr, momentX}}}};
}

// A design, what a person reads of its combination 2 and the notes under the ratios.
struct Case {
    CircleDesign design;
    Reading expected;
    std::string notes;
};

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.design.project.name;
}

class CircleSharing : public CircleSharingVerdicts, public ::testing::WithParamInterface<Case> {};

TEST_P(CircleSharing, TheWindowsShowTheRigidPlatesAnswer) {
    const Case& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeAndRun(c.design));
    EXPECT_EQ(read(factored), c.expected);
    EXPECT_EQ(notes(), c.notes);
}

// Statics of a rigid plate on a bolt circle of n anchors, radius r, about its centre: sum x^2 =
// n r^2 / 2, an anchor at x takes N / n + M x / (n r^2 / 2) (tension negative, +Mz pressing +X).
// Where that presses every anchor set not to resist tension, the circle reads as with every
// anchor ticked: N / n to each, and the moment's 4 M / (n D) to each anchor on its tension side.
// The new project's defaults relied on: f'c typed 4,000 psi; the concrete condition not chosen,
// taken as cracked (psi c,N = psi c,P = 1); combination 2 is 1.2D + 1.6L (ACI 318 9.2), so phi
// is 0.75 for ductile steel and 0.70 for a cast-in anchor's concrete (condition B, D.4.4).
const Case cases[] = {
    // Three 3/4 in. bolts (Ase 0.3345, futa 58 ksi, Abrg 0.911) on a 14.5 in circle from 15
    // degrees, hef 8, in a 96 x 96 x 24 footing; 1.6 x (N -0.5, Mz 2) = -0.8 kips, 38.4 kip-in.
    // Statics: anchor 1 (7.003, 1.876) takes -0.266667 + 38.4 x 7.003 / 78.844 = +3.144,
    // pressed: unticked, the circle reads as ticked. Hand-out 4 x 38.4 / (3 x 14.5) = 3.531034
    // to anchors 2 (135 degrees) and 3 (255), both at X < 0: -3.797701 each; anchor 1 -0.266667;
    // 7.862 in all.
    // Steel on the most stressed anchor (D.4.1, D.5.1): phi Nsa = 0.75 x 0.3345 x 58 = 14.551,
    // ratio 3.797701 / 14.551 = 0.261; the group at that point 14.551 x 7.862 / 3.7977 = 30.123.
    // Pullout 0.70 x 8 x 0.911 x 4 = 20.406 and breakout (ANc below, e'N (-3.145, -0.843) in,
    // psi ec,N 0.792 x 0.934, phi Ncbg 35.46) reach higher. ANc: the union of the three squares
    // of side 24 in: 3 x 576 - 11.8705 x 20.7499 x 2 - 15.1206^2 + 11.8705^2 = 1147.652 (the
    // circle's segments, 3 x 2367.2, and the footing are larger).
    {{circleInAFooting("ThreeBoltsEveryAnchorTicked", threeQuarterInchBolt, "3", "7.25", "8",
                       "-0.5", "2"),
      "15",
      nullptr,
      {}},
     {1147.652, "2", "3.798", "-7.862", "-30.123", "0.261", ""},
     ""},
    {{circleInAFooting("ThreeBoltsTheFirstUnticked", threeQuarterInchBolt, "3", "7.25", "8", "-0.5",
                       "2"),
      "15",
      nullptr,
      {1}},
     {1147.652, "2", "3.798", "-7.862", "-30.123", "0.261", ""},
     ""},
    // Four 2 in. bolts (Ase 2.4982, Abrg 5.316) on an 18 in circle from 0 degrees, hef 6,
    // anchors 1 (+X) and 2 (+Z) unticked; 1.6 x (N -2.5, Mz 2.5) = -4 kips, 48 kip-in. Over all
    // four: -1 + 48 x / 162: anchor 1 +1.667, anchor 2 -1 (pulled: left out). Anchors 1, 3, 4
    // about their centroid (0, -3) at (9, 3), (-9, 3), (0, -6): sum x^2 162, z^2 54, xz 0; the
    // moments 48 about Z and -4 x 3 = -12 about X: -1.333333 + 0.296296 x - 0.222222 z gives
    // anchor 1 +0.667 (bears), anchor 3 -4.667, anchor 4 0; anchor 2 at z 12 would take -4,
    // pulled, so it stays out (it read not carried). Anchor 3 alone in tension: ANc = 18^2 = 324,
    // no edge within 1.5 hef; Ncb = 24 sqrt(4000) 6^1.5 = 22.308, phi Ncb 15.616, ratio 0.299
    // (steel 0.75 x 2.4982 x 58 = 108.67, pullout 0.70 x 8 x 5.316 x 4 = 119.08).
    {{circleInAFooting("FourBoltsTwoUnticked", twoInchBolt, "4", "9", "6", "-2.5", "2.5"),
      "0",
      nullptr,
      {1, 2}},
     {324.0, "3", "4.667", "-4.667", "-15.616", "0.299", ""},
     ""},
    // Six 2 in. bolts on an 18 in circle from 30 degrees, hef 6; 1.6 x (N -4, Mz 10) = -6.4
    // kips, 192 kip-in. Statics press anchor 1 (30 degrees): -1.066667 + 192 x 7.794 / 243 =
    // +5.092. Hand-out 4 x 192 / (6 x 18) = 7.111111 to anchors 3 and 4 (150, 210 degrees):
    // -8.177778; the others -1.066667; 20.622 in all (it read 7.225 and 0.530 with anchor 1
    // unticked). Breakout governs: ANc the union of the six squares of side 18, 1068.888;
    // e'N = sum F x / sum F = (2 x 1.066667 - 2 x 8.177778) x 7.7942 / 20.622 = -5.375 in,
    // psi ec,N = 1 / (1 + 2 x 5.375 / 18) = 0.62607; phi Ncbg = 0.70 x 1068.888 / 324 x
    // 0.62607 x 22.308 = 32.254; ratio 0.639.
    {{circleInAFooting("SixBoltsEveryAnchorTicked", twoInchBolt, "6", "9", "6", "-4", "10"),
      "30",
      nullptr,
      {}},
     {1068.888, "3", "8.178", "-20.622", "-32.254", "0.639", ""},
     ""},
    {{circleInAFooting("SixBoltsTheFirstUnticked", twoInchBolt, "6", "9", "6", "-4", "10"),
      "30",
      nullptr,
      {1}},
     {1068.888, "3", "8.178", "-20.622", "-32.254", "0.639", ""},
     ""},
    // Eight 5/8 in. adhesive anchors (da 0.625, tau cr 0.75 ksi, tau uncr 1.65 ksi) on a 20 in
    // circle from 0 degrees; 1.6 x (N -1.72, Mz -4.3) = -2.752 kips, -82.56 kip-in. Statics
    // press anchor 5 (180 degrees): -0.344 + 82.56 x 10 / 400 = +1.72. Hand-out 4 x 82.56 /
    // (8 x 20) = 2.064 to anchors 1, 2 and 8 (X > 0): -2.408, the others -0.344; 8.944 in all;
    // e'N = 2.064 x 24.142 / 8.944 = 5.571 in.
    // Bond governs, with the program's bond method: scr,Na = 20 x 0.625 sqrt(1650 / 1450) =
    // 13.334 (< 3 hef), ANa the union of the eight squares of side 13.334, 901.05 (the circle's
    // segments 8 x 349.2 are larger), ANao 177.80: 5.0677; Nba = 0.75 pi 0.625 x 6 = 8.8357;
    // tau k,max = 17 sqrt(4000 x 6) / (pi 0.625) = 1341.3 psi, psi g,Na0 = sqrt 8 - (sqrt 8 - 1)
    // (750 / 1341.3)^1.5 = 2.0639, s = 2 x 10 sin 22.5 = 7.654, psi g,Na = 2.0639 + (7.654 /
    // 13.334)^0.5 (1 - 2.0639) = 1.2579; the bond's psi ec,Na = 1 / (1 + 5.571 / ccr,Na 6.667) =
    // 0.54477 (the breakout's 1 / (1 + 2 x 5.571 / 18) = 0.61765 gave 8.610 and 1.039); Nag =
    // 5.0677 x 8.8357 x 1.2579 x 0.54477 = 30.684; phi 0.55 x 0.45 (condition B and the water
    // condition's kappa) = 0.2475: 7.594; ratio 8.944 / 7.594 = 1.178, "No Good". Anchor 5
    // unticked reads the same.
    {{adhesiveCircle("EightAdhesiveEveryAnchorTicked"), "0", nullptr, {}},
     {1244.0, "1", "2.408", "-8.944", "-7.594", "1.178", "No Good"},
     ""},
    {{adhesiveCircle("EightAdhesiveTheFifthUnticked"), "0", nullptr, {5}},
     {1244.0, "1", "2.408", "-8.944", "-7.594", "1.178", "No Good"},
     ""},
    // Four 1 in. bolts (Ase 0.6057, Abrg 1.501) on a 12 in circle from 45 degrees, hef 8:
    // anchors 1 (4.243, 4.243), 2 (-4.243, 4.243), 3 (-4.243, -4.243), 4 (4.243, -4.243);
    // 1.6 x (N 41.25, Mx 10, Mz -20.625) = +66 kips, 192 and -396 kip-in. Statics over every
    // anchor (sum x^2 = sum z^2 = 72): 16.5 - 5.5 x + 2.6667 z, anchor 1 +4.479: pressed,
    // though it stands on the tension side of Mz. Unticked, the circle reads as ticked (it read
    // the statics: anchor 4 alone in tension, -18.148). Hand-out: N / n = +16.5 each; Mz's
    // 4 x 33 / (4 x 1) = 33 to anchors 1 and 4 (X > 0), Mx's 4 x 16 / 4 = 16 to anchors 3 and 4
    // (Z < 0), anchor 4 both, sqrt(33^2 + 16^2) = 36.674: anchors 1 -16.500, 4 -20.174, 3 +0.5,
    // 2 +16.5; 36.674 in all.
    // Breakout governs: ANc the squares of side 24 of anchors 1 and 4, 8.485 apart: 24 x
    // 32.485 = 779.647; e'N along Z (16.5 - 20.174) x 4.243 / 36.674 = 0.425 in, psi ec,N = 1 /
    // (1 + 2 x 0.425 / 24) = 0.96579; Nb = 24 sqrt(4000) 8^1.5 = 34.346, faces 43.8 in away:
    // Ncbg = 779.647 / 576 x 0.96579 x 34.346 = 44.899, phi 0.70: 31.429; ratio 36.674 / 31.429
    // = 1.167, "No Good" (steel 20.174 / (0.75 x 0.6057 x 58 = 26.348) = 0.766, pullout 20.174 /
    // (0.70 x 8 x 1.501 x 4 = 33.622) = 0.600). Unticking the pressed anchor lowers no ratio.
    {{pressedOnTheMomentsSide("OneInchBoltsEveryAnchorTicked"), "45", nullptr, {}},
     {779.647, "4", "20.174", "-36.674", "-31.429", "1.167", "No Good"},
     ""},
    {{pressedOnTheMomentsSide("OneInchBoltsTheFirstUnticked"), "45", nullptr, {1}},
     {779.647, "4", "20.174", "-36.674", "-31.429", "1.167", "No Good"},
     ""},
    // The same with Mx typed 10.3125, which the Load Cases page keeps to its three decimals:
    // 10.313, 1.6 x 10.313 = 16.5008 kip-ft, Mx's 4 x 16.5008 / 4 = 16.5008 to anchors 3 and
    // 4. Anchor 3 takes 16.5 - 16.5008 = -0.0008: a real tension of the loads as kept, however
    // small, so its square counts (a tolerance wide enough to drop it would read 779.647).
    // Anchor 4 16.5 - sqrt(33^2 + 16.5008^2) = -20.395, anchor 1 -16.5: 36.896 in all. Statics
    // over every anchor press anchor 1 (+4.833): unticked, it reads as ticked. ANc the squares
    // of anchors 1 and 4, 24 x 32.485, and anchor 3's strip beyond them, 8.485 x 24: 983.294.
    // The anchors in tension centre at (1.414, -1.414); the resultant of 16.5, 0.0008 and
    // 20.395 at (4.243, -0.448): e'N 2.828 and 0.966 in, psi ec,N = 1 / (1 + 2 x 2.828 / 24)
    // x 1 / (1 + 2 x 0.966 / 24) = 0.74896; Ncbg = 983.294 / 576 x 0.74896 x 34.346 = 43.913,
    // phi 0.70: 30.739; ratio 36.896 / 30.739 = 1.200, "No Good".
    {{pressedOnTheMomentsSide("PartsNearlyCancellingEveryAnchorTicked", "10.3125"), "45", nullptr,
      {}},
     {983.294, "4", "20.395", "-36.896", "-30.739", "1.200", "No Good"},
     ""},
    {{pressedOnTheMomentsSide("PartsNearlyCancellingTheFirstUnticked", "10.3125"), "45", nullptr,
      {1}},
     {983.294, "4", "20.395", "-36.896", "-30.739", "1.200", "No Good"},
     ""},
    // Four 3/4 in. bolts on an 8.25 in circle from 0 degrees in an octagonal pedestal of side
    // 16.6721 (40.250 across flats); 1.6 x (N +2, Mz 1.5) = +3.2 kips, 28.8 kip-in. Over all
    // four anchor 3 (-4.125, 0) takes 0.8 - 28.8 x 4.125 / 34.031 = -2.691: pulled, left out.
    // Anchors 1, 2, 4 about their centroid (1.375, 0): sum x^2 11.344, moment 28.8 - 3.2 x
    // 1.375 = 24.4: 1.066667 + 2.15096 x: anchor 1 +6.982 (pressed, ticked or not), anchors 2
    // and 4 -1.890909 each, 3.782 in all. Pullout governs: 0.70 x 8 x 0.911 x 2.5 = 12.754 for
    // each of the two alike, 25.508; ratio 0.148. ANc, every anchor of the circle counted
    // whatever its flag: r 4.125 < 1.5 hef, so the segment's inner radius is r; theta pi / 2,
    // chord 5.834 < 3 hef: 4 x (20.125^2 pi / 4 - 4.125^2 sin 45) = 1224.267, under ACI's
    // 1246.24 for anchors 2 and 4 (their squares of side 35.25, X +-17.625 and Z +-21.75, cut
    // by the octagon) and the same with anchor 1 unticked too (it read 918.2, then 612.1).
    // Anchors 2 and 4 share alike: "All", 1.891 each (it read no tension).
    {{octagonalPedestal("OctagonTheThirdUnticked"), "0", "16.6721", {3}},
     {1224.267, "All", "1.891", "-3.782", "-25.508", "0.148", ""},
     ""},
    {{octagonalPedestal("OctagonTheFirstAndThirdUnticked"), "0", "16.6721", {3, 1}},
     {1224.267, "All", "1.891", "-3.782", "-25.508", "0.148", ""},
     ""},
};

INSTANTIATE_TEST_SUITE_P(Designs, CircleSharing, ::testing::ValuesIn(cases), [](const auto& info) {
    return std::string(info.param.design.project.name);
});

} // namespace
