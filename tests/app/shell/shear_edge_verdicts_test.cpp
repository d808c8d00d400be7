// The edge distances of shear breakout as a person reads them on the Anchor Shear Capacity page:
// each anchor's "Basic Shear Strength Vb" row and the group breakout's "Eff Edge Dist Ca1",
// "Group Shear Area" and breakout capacity, of designs typed from File > New through the pages
// and run. Anchors in a round and in an octagonal member measure to the member's own outline (a
// curved face, a chamfered one), a stud facing a round face takes the breakout area that face
// holds, two anchors that are mirror images of each other read one row, whichever way the
// shear acts, and a shear along X beside the edge it runs along reads the ratio of its breakout
// parallel to that edge, whichever way a shear along Z points.
//
// ACI 318-08 D.6.2, f'c 4,000 psi, lambda 1.0, cracked concrete without edge reinforcement (psi
// c,V 1.0), every shear centred on its anchors (psi ec,V 1.0), members 24 in deep (psi h,V 1.0):
//   Vb = k (le / da)^0.2 sqrt(da) lambda sqrt(f'c) ca1^1.5 (D-24), lb; le = min(hef, 8 da);
//     k = 7, or 8 for cast-in anchors rigidly attached (D-25);
//   ca1 is taken from the anchor to the edge in the direction of the shear (D.1), ca2 square to
//     it; a narrow, thin member (both ca2 and ha under 1.5 ca1) limits ca1 (D.6.2.4);
//   Avco = 4.5 ca1^2 (D-23); Avc = the width of 1.5 ca1 either side of each anchor, bounded by the
//     side edges and the anchors' half spacing, times min(1.5 ca1, ha) (D.6.2.1);
//   psi ed,V = 0.7 + 0.3 ca2,min / (1.5 ca1) where ca2,min < 1.5 ca1 (D-28);
//   Vcbg = Avc / Avco psi ec,V psi ed,V psi c,V psi h,V Vb (D-22).
// An anchor's own row is the lesser of its Vb toward the edge the shear faces and twice its Vb
// toward the edge it stands nearest across (shear parallel to an edge, D.6.2.1(c)).
// Combination 2 is the program's 1.2D + 1.6L.

#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmshearcapacity.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "typed_project.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::results::kHeaderRows;

namespace {

constexpr int studTable = 1;            // "HeadedStuds", after "English"
constexpr int halfInchStud = 2;         // "1/2 in. Headed Stud"
constexpr int threeQuarterInchBolt = 2; // "3/4 in. F1554 Gr. 36 Bolt"
constexpr int factored = 2;             // 1.2D + 1.6L

// A row of "Basic Shear Strength Vb": the anchors it stands for and their breakout capacity.
using AnchorRow = std::pair<std::string, std::string>;

// The group breakout of one direction in one combination: Eff Edge Dist Ca1, Vcbg.
struct GroupBreakout {
    std::string ca1, vcbg;
    bool operator==(const GroupBreakout&) const = default;
};

std::ostream& operator<<(std::ostream& out, const GroupBreakout& g) {
    return out << "{Ca1 " << g.ca1 << ", Vcbg " << g.vcbg << "}";
}

class ShearEdgeVerdicts : public shelltest::ActiveMainWindowTest {
protected:
    // File > New; the member, the anchors typed where given, the parameters and the loads; Run.
    void typeAndRun(const shelltest::TypedProject& p,
                    const std::vector<shelltest::TypedPoint>& anchors = {}) {
        main->mnuFileNew->click();
        shelltest::typeMember(tree(), p);
        shelltest::typeLayout(tree(), p);
        if (!anchors.empty())
            shelltest::typeCoordinates(tree(), anchors);
        shelltest::typeParameters(tree(), p);
        shelltest::typeLoads(tree(), p);
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
    }

    std::shared_ptr<kelvarin::frmShearCapacity> shearPage() {
        return visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    }

    std::vector<AnchorRow> anchorRows() {
        const platform::Grid& grid = *shearPage()->vaSpread1;
        constexpr int breakout = 3;
        std::vector<AnchorRow> rows;
        for (int row = kHeaderRows + 1; row <= grid.MaxRows() && !grid.Text(1, row).empty(); ++row)
            rows.emplace_back(grid.Text(1, row), grid.Text(breakout, row));
        return rows;
    }

    // "Group Shear Area" Avc of one direction in one combination.
    std::string groupArea(int direction, int combination) {
        const platform::Grid& grid =
            *shearPage()->vaSpreadGroupShearDir[static_cast<std::size_t>(direction)];
        constexpr int area = 4;
        return grid.Text(area, kHeaderRows + combination);
    }

    // "Group Capacity" of the breakout parallel to the edge, of one direction in one combination.
    std::string parallelCapacity(int direction, int combination) {
        const platform::Grid& grid =
            *shearPage()->vaSpreadGroupShearDir[static_cast<std::size_t>(direction)];
        constexpr int parallel = 11;
        return grid.Text(parallel, kHeaderRows + combination);
    }

    // Interaction Ratios of one combination: Shear X Ratio, Shear Z Ratio, the combined ratio and
    // the remark.
    struct Ratios {
        std::string x, z, combined, remark;
        bool operator==(const Ratios&) const = default;
        friend std::ostream& operator<<(std::ostream& out, const Ratios& r) {
            return out << "{X " << r.x << ", Z " << r.z << ", combined " << r.combined << ", "
                       << r.remark << "}";
        }
    };
    Ratios shearRatios(int combination) {
        auto page = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& grid = *page->vaSpreadComb[0];
        return {grid.Text(4, combination), grid.Text(7, combination),
                grid.Text(8, combination), grid.Text(10, combination)};
    }

    // Tools > Options, Strength Reduction Factors: phi of steel in shear and of concrete in
    // shear, Condition B, typed key by key, then OK.
    void typeShearPhiFactors(const char* steel, const char* concrete) {
        shell.prompts.answerModal([&](QWidget& window) {
            auto* options = dynamic_cast<kelvarin::design::frmDesignOptions*>(&window);
            ASSERT_TRUE(options && testsupport::activateWindow(window));
            options->sstabOptions->setTab(kelvarin::design::frmDesignOptions::phiFactorsTab);
            testsupport::typeThenTab(*options->cboDuctileSteelShearLoad, steel);
            testsupport::typeThenTab(*options->cboConcShearPhiFactorCondB, concrete);
            testsupport::clickOn(*options->cmdAction[0]);
        });
        main->mnuOptions->arrayItem(3).click();
    }

    // Direction 0 is shear along X, 1 along Z.
    GroupBreakout groupBreakout(int direction, int combination) {
        const platform::Grid& grid =
            *shearPage()->vaSpreadGroupShearDir[static_cast<std::size_t>(direction)];
        constexpr int ca1 = 2, vcbg = 8;
        const int row = kHeaderRows + combination;
        return {grid.Text(ca1, row), grid.Text(vcbg, row)};
    }
};

// 1/2 in. headed studs (da 0.5, hef 6: le = 8 da = 4 in), not rigidly attached: k = 7, so
// Vb = 7 x 8^0.2 x sqrt(0.5) x sqrt(4000) x ca1^1.5 / 1000 = 0.47449 ca1^1.5 kips.
shelltest::TypedProject studs(const char* name, shelltest::TypedLoadCase live) {
    return {.name = name,
            .memberType = "Pedestal",
            .height = "24",
            .table = studTable,
            .product = halfInchStud,
            .concreteCondition = 0,
            .alongX = "1",
            .alongZ = "1",
            .embedment = "6",
            .rigidAttachment = 0,
            .loads = {std::move(live)}};
}

// Two 3/4 in. F1554 Gr. 36 headed bolts, alongX x alongZ at spacing, hef 8, rigidly attached, in
// a width x 21.5 x 24 in. pedestal of cracked concrete.
shelltest::TypedProject twoBolts(const char* width, const char* alongX, const char* alongZ,
                                 const char* spacing) {
    return {.name = "Bolts",
            .memberType = "Pedestal",
            .height = "24",
            .width = width,
            .length = "21.5",
            .product = threeQuarterInchBolt,
            .concreteCondition = 0,
            .alongX = alongX,
            .alongZ = alongZ,
            .spacing = spacing,
            .embedment = "8",
            .rigidAttachment = 1,
            .loads = {}};
}

} // namespace

// A round pedestal 24 in across (radius 12), studs typed at (-8, 6) and (8, 6), Live N -1, Vz 2.
// Toward +Z each stud meets the round face sqrt(12^2 - 8^2) - 6 = 2.944 in away (the square
// about the pedestal, 6.000 in away, is no edge of it); across, toward the nearer side, sqrt(12^2
// - 6^2) - 8 = 2.392 in. Vb = 0.47449 x 2.944^1.5 = 2.397 kips; twice that of shear parallel to
// the nearer side, 2 x 0.47449 x 2.392^1.5 = 3.511, is the larger: each row reads 2.397 (it read
// 6.974, at 6.000 in). Not narrow: ha 24 > 1.5 ca1 = 4.416. The pair as one group: Avco = 4.5 x
// 2.944^2 = 39.009; Avc = 4.416 x 2 x (min(4.416, 2.392) + min(4.416, 16 / 2)) = 4.416 x 13.617
// = 60.140 (below 2 Avco); psi ed,V = 0.7 + 0.3 x 2.392 / 4.416 = 0.8625; Vcbg = 60.140 / 39.009
// x 0.8625 x 2.397 = 3.188 kips (it read 7.748).
TEST_F(ShearEdgeVerdicts, StudsInARoundPedestalMeasureToItsRoundFace) {
    shelltest::TypedProject p = studs("Round", {"Live", {"-1", nullptr, nullptr, "2", nullptr}});
    p.circular = true;
    p.width = "24";
    typeAndRun(p, {{"-8", "6"}, {"8", "6"}});
    const std::vector<AnchorRow> rows = anchorRows();
    ASSERT_FALSE(rows.empty());
    for (const AnchorRow& row : rows)
        EXPECT_EQ(row.second, "2.397") << "anchors " << row.first;
    EXPECT_EQ(groupBreakout(1, factored), (GroupBreakout{"2.944", "3.188"}));
}

// One stud typed at (0, 9) in the round pedestal 24 in across, Live N -1, Vz 2: it faces the
// curve head on, ca1 = 12 - 9 = 3 (not narrow: the sides sqrt(144 - 81) = 7.937 and ha 24 pass
// 1.5 ca1 = 4.5; psi ed,V 1.0). Avco = 4.5 x 3^2 = 40.500. The face falls back on both sides: at
// an offset t across the shear the breakout meets it sqrt(144 - t^2) - 9 ahead and spreads 1.5
// times that either side and deep (D.6.2.1), so it reaches t where t = 1.5 (sqrt(144 - t^2) -
// 9), (1 + 1/2.25) t^2 + 12 t - 63 = 0, t = 3.6481; the integral of sqrt(144 - t^2) to it,
// 3.6481 x 11.4320 / 2 + 72 asin(3.6481 / 12) = 43.093, gives Avc = 2 x 1.5 x (43.093 - 9 x
// 3.6481) = 30.781 (the page read a flat face's 40.500). Vb = 0.47449 x 3^1.5 = 2.4655; Vcbg =
// 30.781 / 40.500 x 2.4655 = 1.874 kips (it read 2.466).
TEST_F(ShearEdgeVerdicts, AStudFacingARoundFaceTakesTheAreaTheFaceHolds) {
    shelltest::TypedProject p = studs("Round", {"Live", {"-1", nullptr, nullptr, "2", nullptr}});
    p.circular = true;
    p.width = "24";
    typeAndRun(p, {{"0", "9"}});
    EXPECT_EQ(groupArea(1, factored), "30.781");
    EXPECT_EQ(groupBreakout(1, factored), (GroupBreakout{"3.000", "1.874"}));
}

// An octagonal pedestal of 10 in sides: 10 / tan(22.5 deg) = 24.142 in across flats, each face
// a = 12.071 in from the centre, the chamfered faces x + z = a sqrt(2) = 17.071. Studs typed at
// (3, -8) and (3, 8), Live N -1, Vx 2. Toward +X each stud meets the chamfered face 17.071 - 8 -
// 3 = 6.071 in away, before the flat face at 12.071 - 3 = 9.071; across, toward +Z, the stud at
// z = 8 meets the flat face 12.071 - 8 = 4.071 in away (the chamfer is 6.071). Vb = 0.47449 x
// 6.071^1.5 = 7.098 kips; twice that parallel to the nearer Z face, 2 x 0.47449 x 4.071^1.5 =
// 7.795, is larger: each row reads 7.098 (they read 12.963 at 9.071 in, and the stud at z = 8
// 7.795, its parallel breakout taken toward the one +Z face for both). Not narrow: ha 24 > 1.5
// ca1 = 9.107. The pair: Avco = 4.5 x 6.071^2 = 165.860; Avc = 9.107 x 2 x (min(9.107, 4.071) +
// min(9.107, 16 / 2)) = 9.107 x 24.142 = 219.853; psi ed,V = 0.7 + 0.3 x 4.071 / 9.107 = 0.83411;
// Vcbg = 219.853 / 165.860 x 0.83411 x 7.098 = 7.848 kips.
TEST_F(ShearEdgeVerdicts, StudsNearTheChamferOfAnOctagonMeasureToTheChamfer) {
    shelltest::TypedProject p = studs("Octagon", {"Live", {"-1", "2", nullptr, nullptr, nullptr}});
    p.octagonSide = "10";
    typeAndRun(p, {{"3", "-8"}, {"3", "8"}});
    const std::vector<AnchorRow> rows = anchorRows();
    ASSERT_FALSE(rows.empty());
    for (const AnchorRow& row : rows)
        EXPECT_EQ(row.second, "7.098") << "anchors " << row.first;
    EXPECT_EQ(groupBreakout(0, factored), (GroupBreakout{"6.071", "7.848"}));
}

// Two 3/4 in. F1554 Gr. 36 headed bolts as a 1 x 2 grid along Z, 10.5 in apart (z = -5.25 and
// +5.25), hef 8 (le = 8 da = 6 in), rigidly attached (k = 8), in a 21.5 x 21.5 x 24 pedestal:
// Vb = 8 x 8^0.2 x sqrt(0.75) x sqrt(4000) x ca1^1.5 / 1000 = 0.66415 ca1^1.5 kips. Live Vx -5,
// its mirror image about Z, Vx +5, and Vx -5 with Vz -5. Along X each bolt is 10.75 in from the
// face the shear faces: Vb = 0.66415 x 10.75^1.5 = 23.409 (not narrow: the far side 16.0 < 1.5
// ca1 = 16.125 but ha 24 is not). Each bolt stands 5.5 in from its nearer Z face, one from +Z
// and the other from -Z: parallel to it 2 x 0.66415 x 5.5^1.5 = 17.133, the lesser. The bolts
// are mirror images about X: both read 17.133 (one of them read 23.409, its parallel breakout
// toward the far Z face, 16.0 in away, with Vz -5 the face the shear along Z points to). With
// Vz -5 the shear along X still controls (ratios at one phi): along X Avc = (5.5 + 10.5 + 5.5) x
// 16.125 = 346.69, Avco = 4.5 x 10.75^2 = 520.03, psi ed,V = 0.7 + 0.3 x 5.5 / 16.125 = 0.8023,
// Vcbg = 346.69 / 520.03 x 0.8023 x 23.409 = 12.52 kips for Vx 8 (8 / 12.52 = 0.64); along -Z
// the rigidly connected bolts fail from the back row, 16.0 in from the face (not thin: ha =
// 1.5 ca1 = 24): Avc = 2 x 10.75 x 24 = 516, Avco = 4.5 x 16^2 = 1152, psi ed,V = 0.7 + 0.3 x
// 10.75 / 24 = 0.834, Vcbg = 516 / 1152 x 0.834 x 0.66415 x 16^1.5 = 15.88 kips for Vz 8 (0.50).
TEST_F(ShearEdgeVerdicts, MirroredBoltsReadOneRowEitherWayTheShearActs) {
    shelltest::TypedProject p = twoBolts("21.5", "1", "2", "10.5");
    p.loads = {{"Live", {nullptr, "-5"}}};
    typeAndRun(p);
    const std::pair<const char*, const char*> shears[] = {{"-5", "0"}, {"5", "0"}, {"-5", "-5"}};
    for (const auto& [vx, vz] : shears) {
        SCOPED_TRACE(std::string("Vx ") + vx + ", Vz " + vz);
        if (vx[0] != '-' || vz[0] == '-') { // the same design with other shears
            p.loads = {{"Live", {nullptr, vx, nullptr, vz}}};
            shelltest::typeLoads(tree(), p);
            visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
            run();
        }
        const std::vector<AnchorRow> rows = anchorRows();
        ASSERT_FALSE(rows.empty());
        for (const AnchorRow& row : rows)
            EXPECT_EQ(row.second, "17.133") << "anchors " << row.first;
    }
}

// Two 3/4 in. F1554 Gr. 36 headed bolts as a 2 x 1 grid, 6 in apart (x = -3 and +3), their row 2
// in from the +Z face (offset z 8.75) of a 60 x 21.5 x 24 pedestal, hef 8, f'c 4,000, cracked;
// anchors rigidly connected (k = 8) and, in Tools > Options, phi 0.75 for steel in shear and for
// concrete in shear (Condition B). Live Vx -3.75 with Vz -1.25, 0 and +1.25: combination 2 (1.6L)
// Vx -6, Vz -2, 0, +2.
//   Vb at 2 in = 8 x (6 / 0.75)^0.2 x sqrt(0.75) x sqrt(4000) x 2^1.5 / 1000
//              = 8 x 1.51572 x 0.86603 x 63.2456 x 2.82843 / 1000 = 1.8785 kips (D-24)
// Shear along X runs along the +Z face 2 in away, whichever way the shear along Z points
// (D.6.2.1(c)): the perpendicular breakout toward +Z with psi ed,V = 1.0:
//   Avc = (3 + 6 + 3) x 3 = 36, Avco = 4.5 x 2^2 = 18, Vcbg = 36 / 18 x 1.8785 = 3.757;
//   parallel 2 x 3.757 = 7.514, phi 0.75: 5.636 kips; X ratio 6 / 5.636 = 1.065, No Good
//   (toward -X the back bolt, 33 in from the face, ca1 limited to 24 / 1.5 = 16 in the narrow,
//   thin member: Avc = (2 + 19.5) x 24 = 516, Avco = 4.5 x 16^2 = 1152, psi ed,V = 0.7 + 0.3 x
//   2 / 24 = 0.725, Vcbg = 516 / 1152 x 0.725 x 0.66415 x 16^1.5 = 13.80, phi 0.75: 10.35).
// Along -Z (Vz -2) the steel governs: Vsa = 2 x 0.6 x 0.3345 x 58 = 23.281, phi 0.75: 17.461 (the
// breakout toward -Z, ca1 19.5 limited to 27 / 1.5 = 18 in the narrow, thin member, and pryout,
// 2 x 420 / 576 x 0.75 x 24 sqrt(4000) 8^1.5 / 1000 = 37.566 x 0.75 = 28.17, are larger): Z ratio
// 2 / 17.461 = 0.115; combined 1.065 + 0.115 = 1.179.
// Along +Z (Vz +2) the breakout toward +Z itself, psi ed,V 1.0 (ca2 27 > 1.5 ca1): 3.757 x 0.75 =
// 2.818; Z ratio 2 / 2.818 = 0.710; combined 1.065 + 0.710 = 1.774 (from 1.0647 + 0.7098).
// A shear along Z added either way leaves the X ratio and never lowers the combined one (it read
// 0.694 "OK" with Vz -2: the X breakout parallel to the far -Z face, 19.5 in away).
TEST_F(ShearEdgeVerdicts, AShearAlongXReadsItsParallelBreakoutWhicheverWayTheShearAlongZPoints) {
    shelltest::TypedProject p = twoBolts("60", "2", "1", "6");
    main->mnuFileNew->click();
    typeShearPhiFactors("0.75", "0.75");
    shelltest::typeMember(tree(), p);
    shelltest::typeLayout(tree(), p);
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    ASSERT_TRUE(layout);
    testsupport::typeThenTab(*layout->txtOffset[1], "8.75");
    shelltest::typeParameters(tree(), p);
    const struct {
        const char* vz;
        Ratios expected;
    } cases[] = {{"-1.25", {"1.065", "0.115", "1.179", "No Good"}},
                 {"0", {"1.065", "0.000", "1.065", "No Good"}},
                 {"1.25", {"1.065", "0.710", "1.774", "No Good"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("Live Vz ") + c.vz);
        p.loads = {{"Live", {nullptr, "-3.75", nullptr, c.vz}}};
        shelltest::typeLoads(tree(), p);
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        run();
        EXPECT_EQ(parallelCapacity(0, factored), "5.636");
        EXPECT_EQ(shearRatios(factored), c.expected);
    }
}
