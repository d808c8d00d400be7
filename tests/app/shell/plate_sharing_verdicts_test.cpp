// The anchors that carry a combination as a rigid plate answers: designs typed from File > New
// through the pages, key by key, and run; the forces read from the anchor-force workbook the
// tension page prints, the governing strength from its grids and the ratio, remark and notes from
// the Interaction Ratios page. Grids with anchors set not to resist tension that the plate must
// leave out one at a time or bring back, headed studs typed on a slanted line or a hair off a
// straight one, and two studs of which neither resists tension.
//
// The statics: the loads act at the centroid of the anchors as laid out (moments in kip-ft, 12
// kip-in each); the anchors the plate keeps share them elastically about their own centroid,
// f = N / n + b x' + c z' with (b, c) solving [xx xz; xz zz] (b, c) = (Mz', Mx'), the moments
// carried over to that centroid (tension negative, as the program prints it). An anchor set not
// to resist tension stays only where the plate presses it and is left out only where the plate
// would pull it.
//
// The strengths, ACI 318-08 Appendix D, f'c 4,000 psi, cracked, no seismic risk, 9.2 load
// combinations: phi 0.75 for ductile steel in tension (D.4.4), 0.70 for cast-in anchors in
// breakout and pullout (condition B); Nb = 24 sqrt(f'c) hef^1.5 (D.5.2.2);
// Np = 8 Abrg f'c (D.5.3.4), psi c,P 1.0 for cracked concrete.

#include "app/data/project_data.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/workbook/workbook.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "typed_project.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QTest>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::projectData;
using kelvarin::results::kHeaderRows;

namespace {

namespace fs = std::filesystem;

// Rows of the factory tables and of their picker's list.
constexpr int studTable = 1;            // "HeadedStuds", after "English"
constexpr int threeQuarterInchBolt = 2; // "3/4 in. F1554 Gr. 36 Bolt"
constexpr int halfInchStud = 2;         // "1/2 in. Headed Stud"
constexpr int sevenEighthsInchStud = 5; // "7/8 in. Headed Stud"
constexpr int factored = 2;             // the default 1.2D + 1.6L

using Typed = shelltest::TypedPoint;

// What the tension page shows of a combination: the most stressed anchor and its force Nua (none
// where several share alike, "All"), the group's design steel, breakout and pullout strengths.
// The group's steel and pullout strengths are those of the most stressed anchor times the group's
// tension over that anchor's, so that the group's ratio is the anchor's.
struct Tension {
    std::string anchor, nua, steel, breakout, pullout;
    bool operator==(const Tension&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Tension& t) {
    return out << "{anchor " << t.anchor << ", Nua " << t.nua << ", steel " << t.steel
               << ", breakout " << t.breakout << ", pullout " << t.pullout << "}";
}

// What the Interaction Ratios page shows of a combination: the anchors' tension, the tensile
// ratio and the remark; and the notes under its grid.
struct Verdict {
    std::string load, ratio, remark, notes;
    bool operator==(const Verdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Verdict& v) {
    return out << "{" << v.load << ", " << v.ratio << ", \"" << v.remark << "\", \"" << v.notes
               << "\"}";
}

class PlateSharingVerdicts : public shelltest::ActiveMainWindowTest {
protected:
    void SetUp() override {
        ActiveMainWindowTest::SetUp();
        platform::WorkbookServices services;
        services.folder = testsupport::testHome() / "workbooks";
        services.open = [this](const fs::path& file) { workbooks.push_back(file); };
        platform::setWorkbookServices(services);
    }
    void TearDown() override {
        platform::setWorkbookServices({});
        ActiveMainWindowTest::TearDown();
    }

    // File > New, then the member, the anchors and the loads typed as the project gives them.
    void typeDesign(const shelltest::TypedProject& p) {
        main->mnuFileNew->click();
        shelltest::typeMember(tree(), p);
        shelltest::typeLayout(tree(), p);
        shelltest::typeParameters(tree(), p);
        shelltest::typeLoads(tree(), p);
    }

    void typeCoordinates(const std::vector<Typed>& anchors) {
        shelltest::typeCoordinates(tree(), anchors);
    }

    // Anchor Parameters: the anchors' "Resists Tension?" boxes cleared.
    void untick(const std::vector<int>& anchors) {
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        ASSERT_TRUE(parameters);
        for (const int anchor : anchors)
            shelltest::toggleResistsTension(*parameters, anchor);
    }

    // Factored Load Combinations: the combination's factors of the load cases typed.
    void typeFactors(int combination, const std::vector<const char*>& factors) {
        auto page =
            visit<kelvarin::input::frmUltComb>("Factored Load Combinations", PageKind::UltComb);
        ASSERT_TRUE(page);
        QCoreApplication::processEvents();
        for (std::size_t k = 0; k < factors.size(); ++k) {
            testsupport::typeIntoCell(*page->vaSpread1, static_cast<int>(k) + 1, combination,
                                      factors[k]);
            testsupport::keyToFocus(Qt::Key_Tab);
        }
    }

    // Run from Project Information, as a person leaves the input.
    void runTyped() {
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
    }

    // "Print Anchor Forces" on the tension page: each anchor's total tensile load of the
    // combination as the workbook shows it (##0.000).
    std::vector<std::string> forces(int combination) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        workbooks.clear();
        testsupport::clickOn(*page->cmdPrintAnchorForces);
        if (workbooks.size() != 1u)
            return {"no workbook"};
        const xlsxtest::SavedSheet saved(workbooks.front());
        const int n = projectData().AnchorData.NumAnchors;
        // Each combination: its title, two blank rows and two heading rows, then its anchors.
        const int first = 3 + (combination - 1) * (n + 6) + 4;
        std::vector<std::string> shown;
        for (int k = 0; k < n; ++k) {
            const double value = std::stod(saved.cellRawValue("E" + std::to_string(first + k)));
            char text[32];
            std::snprintf(text, sizeof text, "%.3f", std::fabs(value) < 5e-4 ? 0.0 : value);
            shown.emplace_back(text);
        }
        return shown;
    }

    Tension tension(int combination) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        const platform::Grid& group = *page->vaSpreadGroupTension1;
        const platform::Grid& other = *page->vaSpreadGroupTension2;
        const int row = kHeaderRows + combination;
        return {other.Text(8, row), other.Text(9, row), group.Text(4, row), group.Text(10, row),
                other.Text(4, row)};
    }

    Verdict verdict(int combination) {
        auto page = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& grid = *page->vaSpreadComb[1];
        return {grid.Text(2, combination), grid.Text(4, combination), grid.Text(5, combination),
                page->lblLoadSharing->text().toStdString()};
    }

    std::vector<fs::path> workbooks;
};

} // namespace

// ---- Grids with anchors set not to resist tension -------------------------------------------

// A grid of 3/4 in. F1554 Gr. 36 headed bolts at 6 in, hef 8, in a 48 x 48 x 24 footing, typed;
// the anchors listed set not to resist tension on Anchor Parameters; what combination 2 (1.2D +
// 1.6L) shows.
struct UntickedGrid {
    const char* name;
    shelltest::TypedProject project;
    std::vector<int> unticked;
    std::vector<std::string> forces;
    Tension tension;
    Verdict verdict;
};

void PrintTo(const UntickedGrid& g, std::ostream* out) {
    *out << g.name;
}

shelltest::TypedProject boltGrid(const char* alongZ, shelltest::TypedLoadCase live) {
    return {.name = "BoltGrid",
            .height = "24",
            .product = threeQuarterInchBolt,
            .concreteCondition = 0,
            .alongZ = alongZ,
            .embedment = "8",
            .loads = {std::move(live)}};
}

// Steel of one bolt: Nsa = Ase futa = 0.3345 x 58 = 19.401 kips, phi Nsa = 0.75 x 19.401 =
// 14.551. Pullout of one bolt: Np = 8 x 0.911 x 4 = 29.152 kips, phi 0.70: 20.406. Nb = 24
// sqrt(4000) 8^1.5 = 34.346 kips; every bolt stands 18 in or more from the faces, beyond 1.5 hef
// = 12 in, so psi ed,N = 1.
const UntickedGrid untickedGrids[] = {
    // 2 x 2, numbered as the page lays it out: 1 (-3, 3), 2 (3, 3), 3 (-3, -3), 4 (3, -3);
    // anchors 2 and 3 (a diagonal) not resisting. Live N -3.125, Mx -1, Mz 1.75; combination 2:
    // N -5, Mx -19.2 and Mz 33.6 kip-in. Over all four f = -1.25 + 33.6 x / 36 + (-19.2) z / 36:
    // -5.65, -0.05, -2.45, +3.15, both 2 and 3 pulled. Anchor 3, the most pulled, left out:
    // the others' centroid is (1, 1), they stand at (-4, 2), (2, 2), (2, -4) about it: xx = zz =
    // 24, xz = -12; Mz' = 33.6 + 5 x 1 = 38.6, Mx' = -19.2 + 5 = -14.2; 24 b - 12 c = 38.6,
    // -12 b + 24 c = -14.2: b = 1.75, c = 0.28333; f = -5/3 + 1.75 x' + 0.28333 z': -8.100,
    // +2.400 (anchor 2 pressed, which it may take), +0.700; anchor 3 at (-4, -4) would take
    // -1.667 - 7 - 1.133 = -9.8, pulled, so it stays out. Anchor 1 alone in tension: steel
    // 8.100 / 14.551 = 0.557 governs; breakout of one anchor: ANc = ANco = 24 x 24, phi Ncb =
    // 0.70 x 34.346 = 24.042 (0.337); pullout 8.100 / 20.406 = 0.397.
    {"DiagonalOfFour",
     boltGrid("2", {"Live", {"-3.125", nullptr, "1.75", nullptr, "-1"}}),
     {2, 3},
     {"-8.100", "2.400", "0.000", "0.700"},
     {"1", "8.100", "14.551", "24.042", "20.406"},
     {"-8.100", "0.557", "", ""}},
    // 2 x 3: 1 (-3, 6), 2 (3, 6), 3 (-3, 0), 4 (3, 0), 5 (-3, -6), 6 (3, -6); only 4 and 5
    // resist tension. Live N -5; combination 2: N -8 at the centroid (0, 0), -1.333 on each of
    // the six, all pulled. Anchors 4 and 5 alone cannot carry it (it acts off the line through
    // them). Anchors 4, 5 and 6: centroid (1, -4), at (2, 4), (-4, -2), (2, -2) about it: xx =
    // zz = 24, xz = 12; Mz' = 0 + 8 x 1 = 8, Mx' = 0 + 8 x (-4) = -32; 24 b + 12 c = 8, 12 b +
    // 24 c = -32: b = 4/3, c = -2; f = -8/3 + 4/3 x' - 2 z': -8, -4 and +4 (anchor 6 pressed,
    // which it may take). Anchors 1, 2, 3 at (-4, 10), (2, 10), (-4, 4) would take -28, -20,
    // -16: pulled, left out. The sum -8 + -4 + 4 = -8 = N; sum f x = -24 + 12 + 12 = 0 and sum
    // f z = 0 + 24 - 24 = 0: the loads act at the centroid. Anchor 4 the most stressed: steel
    // 8 / 14.551 = 0.550 governs (the group's 14.551 x 12 / 8 = 21.826, its pullout 20.406 x
    // 12 / 8 = 30.610); breakout of 4 and 5: their squares of 24 in overlap 18 x 18,
    // ANc = 2 x 576 - 324 = 828; the 12 kips stand at (1, -2), 1 in from the pair's centroid
    // (0, -3) each way: psi ec,N = (1 / (1 + 2 x 1 / 24))^2 = 0.85207; phi Ncbg = 0.70 x 828 /
    // 576 x 0.85207 x 34.346 = 29.448 (0.408); pullout 8 / 20.406 = 0.392.
    {"TwoOfSixResisting",
     boltGrid("3", {"Live", {"-5", nullptr, nullptr, nullptr, nullptr}}),
     {1, 2, 3, 6},
     {"0.000", "0.000", "0.000", "-8.000", "-4.000", "4.000"},
     {"4", "8.000", "21.826", "29.448", "30.610"},
     {"-12.000", "0.550", "", ""}},
    // 4 x 4 in a 96 x 96 x 24 footing: rows Z 9, 3, -3, -9, each X -9, -3, 3, 9 (anchor 4 at
    // (9, 9), 5 at (-9, 3)); only anchors 4 and 5 resist tension, 14 do not. Live N -5;
    // combination 2: N -8 at (0, 0). Anchors 1, 2, 4, 5 (the plate presses 1 and 2): centroid
    // (-3, 7.5), at (-6, 1.5), (0, 1.5), (12, 1.5), (-6, -4.5) about it: xx = 216, zz = 27, xz =
    // 36; Mz' = 0 - (-8)(-3) = -24, Mx' = 0 - (-8)(7.5) = 60; determinant 216 x 27 - 36^2 = 4536:
    // b = (-24 x 27 - 36 x 60) / 4536 = -0.619048, c = (216 x 60 + 36 x 24) / 4536 = 3.047619;
    // f = -2 + b x' + c z': +6.286, +2.571, -4.857, -12.000. Anchor 3 at (6, 1.5) would take
    // -2 - 3.714 + 4.571 = -1.143, the rest lower still: pulled, left out (it read not carried,
    // every anchor -0.500). Anchor 5 the most stressed: steel 12 / 14.551 = 0.825 governs (the
    // group's 14.551 x 16.857 / 12 = 20.440; pullout 20.406 x 16.857 / 12 = 28.666); breakout of
    // 4 and 5: their squares of 24 in overlap 6 x 18, ANc = 1152 - 108 = 1044; the 16.857 kips
    // stand at (-3.814, 4.729), e'N 3.814 and 1.271 from the pair's centroid (0, 6): psi ec,N =
    // 1 / (1 + 2 x 3.814 / 24) x 1 / (1 + 2 x 1.271 / 24) = 0.68616; phi Ncbg = 0.70 x 1044 /
    // 576 x 0.68616 x 34.346 = 29.9006, 29.900 as the run works it in single precision (0.564).
    // The tension page and the ratios show the plate's answer; the forces workbook is not read
    // here.
    {"FourteenOfSixteenUnticked",
     {.name = "BoltGrid",
      .height = "24",
      .width = "96",
      .length = "96",
      .product = threeQuarterInchBolt,
      .concreteCondition = 0,
      .alongX = "4",
      .alongZ = "4",
      .embedment = "8",
      .loads = {{"Live", {"-5", nullptr, nullptr, nullptr, nullptr}}}},
     {1, 2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16},
     {},
     {"5", "12.000", "20.440", "29.900", "28.666"},
     {"-16.857", "0.825", "", ""}},
};

class UntickedGridVerdicts : public PlateSharingVerdicts,
                             public ::testing::WithParamInterface<UntickedGrid> {};

// The anchors set not to resist tension that the plate would pull are left out one at a time,
// and one it presses stays: the combination is carried (it read "not carried", 999 "No Good").
TEST_P(UntickedGridVerdicts, AnAnchorThePlatePressesStaysAndTheCombinationIsCarried) {
    const UntickedGrid& g = GetParam();
    typeDesign(g.project);
    untick(g.unticked);
    runTyped();
    if (!g.forces.empty())
        EXPECT_EQ(forces(factored), g.forces);
    EXPECT_EQ(tension(factored), g.tension);
    EXPECT_EQ(verdict(factored), g.verdict);
}

INSTANTIATE_TEST_SUITE_P(Grids, UntickedGridVerdicts, ::testing::ValuesIn(untickedGrids),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Studs on one line ----------------------------------------------------------------------

// Three 7/8 in. headed studs (AWS D1.1 Type B: Ase 0.6013, futa 65 ksi, Abrg 0.884), hef 7.25,
// every one resisting tension, typed as a user layout in a 42.75 x 52.75 x 24.5 pedestal
// (X -21.375 to 21.375, Z -26.375 to 26.375) of cracked 4,000 psi concrete. Dead N -7.348, Live
// Mz 5.274 kip-ft (63.288 kip-in); combination 1 typed as 1.0 D + 1.0 L.
//   Typed to 0.01 in on a line at 120 degrees: (0.53, 0), (-2.54, 5.33), (-5.62, 10.65);
//   centroid (-2.54333, 5.32667). Their spread across their principal line is 0.002 in against
//   5 in along it: one line, at 120.0 degrees, u = (-0.5, 0.866). Along it they stand at
//   -6.14970, -0.00122, 6.14848 (sum of squares 75.6225). The moment's part along the line,
//   63.288 x (-0.5) / 75.6225 = -0.41845 kips an inch, with -7.348 / 3 = -2.44933 each:
//   +0.124, -2.450, -5.023. The part across the line, 0.866 of Mz, is held by no anchor.
//   Breakout of studs 2 and 3 (15.7 in or more from the faces, beyond 1.5 hef = 10.875): two
//   squares of 21.75 in, 3.08 and 5.32 in apart, ANc = 2 x 473.06 - 18.67 x 16.43 = 639.38;
//   the 7.472 kips stand 1.058 in along the line from the pair's centroid: e'N 0.530 along X and
//   0.916 along Z, psi ec,N = 1 / (1 + 2 x 0.530 / 21.75) x 1 / (1 + 2 x 0.916 / 21.75) = 0.87945;
//   Nb = 24 sqrt(4000) 7.25^1.5 = 29.631; phi Ncbg = 0.70 x 639.38 / 473.06 x 0.87945 x 29.631
//   = 24.654; 7.472 / 24.654 = 0.303 governs (pullout 5.023 / (0.70 x 8 x 0.884 x 4) = 5.023 /
//   19.802 = 0.254; steel 5.023 / (0.75 x 0.6013 x 65) = 5.023 / 29.313 = 0.171; for the group
//   of 7.472 kips 29.313 x 7.472 / 5.023 = 43.612 and 19.802 x 7.472 / 5.023 = 29.460).
//   Exactly on a line, (0.5, 0), (-2.5, 5), (-5.5, 10): along (-3, 5) / sqrt 34, at 120.96
//   degrees, u = (-0.51450, 0.85749); -5.83095, 0, 5.83095 (sum 68); 63.288 x (-0.51450) / 68 =
//   -0.47885 an inch: +0.343, -2.449, -5.241. ANc = 2 x 473.06 - 18.75 x 16.75 = 632.06; the
//   7.691 kips stand 1.058 in from the pair's centroid along the line: e'N 0.545 and 0.908, psi
//   ec,N 0.87896; phi Ncbg = 0.70 x 632.06 / 473.06 x 0.87896 x 29.631 = 24.359; 7.691 / 24.359
//   = 0.316 (the group's steel 29.313 x 7.691 / 5.241 = 43.012, pullout 29.055). The moments
//   across the line, 0.514 of Mx and 0.857 of Mz, are held by no anchor.
//   The moment acts in combinations 1, 2, 3 and 5 (the cases with L), which the notes name.
TEST_F(PlateSharingVerdicts, StudsTypedOnASlantedLineCarryThePartOfTheMomentAlongIt) {
    const shelltest::TypedProject pedestal = {
        .name = "Pedestal",
        .memberType = "Pedestal",
        .height = "24.5",
        .width = "42.75",
        .length = "52.75",
        .table = studTable,
        .product = sevenEighthsInchStud,
        .concreteCondition = 0,
        .embedment = "7.25",
        .loads = {{"Dead", {"-7.348"}}, {"Live", {nullptr, nullptr, "5.274"}}}};
    typeDesign(pedestal);
    typeFactors(1, {"1", "1"});
    struct Line {
        std::vector<Typed> studs;
        std::vector<std::string> forces;
        Tension tension;
        Verdict verdict;
    };
    const Line lines[] = {
        {{{"0.53", "0"}, {"-2.54", "5.33"}, {"-5.62", "10.65"}},
         {"0.124", "-2.450", "-5.023"},
         {"3", "5.023", "43.612", "24.654", "29.460"},
         {"-7.472", "0.303", "",
          "Note 1. The anchors stand on one line at 120.0 degrees to X and take none of the "
          "moments about that line: 0.500 of the moment about X and 0.866 of the moment about Z "
          "(combinations 1, 2, 3 and 5)."}},
        {{{"0.5", "0"}, {"-2.5", "5"}, {"-5.5", "10"}},
         {"0.343", "-2.449", "-5.241"},
         {"3", "5.241", "43.012", "24.359", "29.055"},
         {"-7.691", "0.316", "",
          "Note 1. The anchors stand on one line at 121.0 degrees to X and take none of the "
          "moments about that line: 0.514 of the moment about X and 0.857 of the moment about Z "
          "(combinations 1, 2, 3 and 5)."}},
    };
    for (const Line& line : lines) {
        SCOPED_TRACE(line.studs.front().x);
        typeCoordinates(line.studs);
        runTyped();
        EXPECT_EQ(forces(1), line.forces);
        EXPECT_EQ(tension(1), line.tension);
        EXPECT_EQ(verdict(1), line.verdict);
    }
}

// 1/2 in. headed studs, hef 8, in a 96 x 96 x 24 footing of cracked 4,000 psi concrete, with
// the Live load given.
shelltest::TypedProject halfInchStuds(shelltest::TypedLoadCase live) {
    return {.name = "HalfInchStuds",
            .height = "24",
            .width = "96",
            .length = "96",
            .table = studTable,
            .product = halfInchStud,
            .concreteCondition = 0,
            .embedment = "8",
            .loads = {std::move(live)}};
}

// Three 1/2 in. headed studs (Ase 0.1963, futa 65 ksi, Abrg 0.589) typed at X 7.875, Z -6, 0, 6
// in a 96 x 96 x 24 footing of cracked 4,000 psi concrete, hef 8; Live N -20, Mz 0.5.
// Combination 2: N -32, Mz 9.6 kip-in about a line the studs stand on: -32 / 3 = -10.667 each,
// the moment held by no anchor. Steel 10.667 / (0.75 x 0.1963 x 65) = 10.667 / 9.570 = 1.115
// "No Good"; breakout: ANc = 24 x (24 + 12) = 864, phi Ncbg = 0.70 x 864 / 576 x 34.346 = 36.063
// (0.887); pullout 10.667 / (0.70 x 8 x 0.589 x 4) = 10.667 / 13.194 = 0.808. The three share
// alike, "All" with the 10.667 each takes (it read no tension): the group's steel 3 x 9.570 =
// 28.709, pullout 3 x 13.194 = 39.581. The note names the
// combinations with L, 2, 3 and 5.
// Stud 2 typed at X 7.88: 0.005 in off the line of the others, their spread across it 0.002 in
// against 4.9 along it: the same line (the studs are symmetric about Z = 0, so it runs along Z),
// the same forces and verdict (it read -970.6, +1,909.3, -970.6 kips, 95.09). Its square reaches
// 0.005 in beyond the others' at X 19.88 over its 24 in: ANc 864.12, phi Ncbg 36.068.
TEST_F(PlateSharingVerdicts, StudsAHairOffALineAreOnItAndTakeNoThousandsOfKips) {
    typeDesign(halfInchStuds({"Live", {"-20", nullptr, "0.5"}}));
    for (const auto& [x, breakout] : {std::pair{"7.875", "36.063"}, std::pair{"7.88", "36.068"}}) {
        SCOPED_TRACE(x);
        typeCoordinates({{"7.875", "-6"}, {x, "0"}, {"7.875", "6"}});
        runTyped();
        EXPECT_EQ(forces(factored), (std::vector<std::string>{"-10.667", "-10.667", "-10.667"}));
        EXPECT_EQ(tension(factored), (Tension{"All", "10.667", "28.709", breakout, "39.581"}));
        EXPECT_EQ(verdict(factored),
                  (Verdict{"-32.000", "1.115", kelvarin::frmAnchorGroup::kNoGood,
                           "Note 1. The anchors stand on one line across the moment about Z and "
                           "take none of it (combinations 2, 3 and 5)."}));
    }
}

// ---- No anchor set to resist tension --------------------------------------------------------

// Two 1/2 in. headed studs 6.5 in apart along X (at -3.25 and 3.25), hef 8, in a 96 x 96 x 24
// footing, neither set to resist tension; Live N +16, Mz -8. No load case pulls the group, so Run
// starts. Combination 2: N +25.6 and Mz -153.6 kip-in: the compression's resultant stands 153.6
// / 25.6 = 6 in off the centroid, beyond stud 2, which the plate pulls: 12.8 - 153.6 x 3.25 /
// 21.125 = -10.831. No stud may take it and none is left to resist the moment: not carried
// (it read 10.831 kips on stud 2 with a ratio of 999 and no note). So for combinations 3 and 5
// (1.0 L: N 16, Mz -96, the resultant again 6 in off): 8 - 96 x 3.25 / 21.125 = -6.769. The
// axial load each row shows is the combination's own, 25.6 and 16 (it read -10.831 and -6.769,
// the tension of the sharing refused).
TEST_F(PlateSharingVerdicts, NoAnchorSetToResistTensionCarriesNoMomentThatPullsOne) {
    shelltest::TypedProject pair = halfInchStuds({"Live", {"16", nullptr, "-8"}});
    pair.alongZ = "1";
    pair.spacing = "6.5";
    typeDesign(pair);
    untick({1, 2});
    runTyped();
    const std::string reason = ": the tension of the moment about Z falls on anchor 2, which is "
                               "set not to resist tension, and no anchor is set to resist it (no "
                               "tension capacity).";
    const std::string notes = "Note 1. Combination 2" + reason + "\nNote 2. Combination 3" +
                              reason + "\nNote 3. Combination 5" + reason;
    EXPECT_EQ(verdict(factored), (Verdict{"25.600", "999.000", "Not carried, see note 1", notes}));
    EXPECT_EQ(verdict(3), (Verdict{"16.000", "999.000", "Not carried, see note 2", notes}));
    EXPECT_EQ(verdict(5), (Verdict{"16.000", "999.000", "Not carried, see note 3", notes}));
}
