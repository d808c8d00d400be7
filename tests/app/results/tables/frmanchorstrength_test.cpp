// The anchor tension capacity page over runs of the result fixtures: rows, texts, the governing
// mark, "N/A" cells, each row's side-face blowout its own combination's, psi cp,N of anchors of
// different embedments, kc, the seismic factor, the lightweight concrete factor, the ductility
// messages and the unit captions, a bolt circle's e'N under a moment and each combination's own
// group area, every anchor's own side-face blowout and pryout, and no values at all without
// results; and the anchor forces export read back from its saved workbook.

#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmshearcapacity.h"

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "app/input/geometry/anchor_coordinates.h"
#include "app/results/tables/anchor_forces.h"
#include "app/results/tables/result_grid.h"
#include "controls/ferloque/cvferloque.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/grid/grid.h"
#include "platform/widgets/widgets.h"
#include "platform/workbook/workbook.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "testsupport.h"
#include "window_picture.h"

#include <gtest/gtest.h>

#include <cmath>

#include <QLabel>
#include <QPalette>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace kelvarin {
namespace {

namespace fs = std::filesystem;
using namespace resultfixtures;
using platform::Grid;

constexpr int kFirst = results::kHeaderRows + 1;

class TensionPage : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    void TearDown() override { testsupport::freshProgram(); }

    void runOrFail(const Connection& c) {
        ASSERT_TRUE(run(c)) << (shell.messages.empty() ? "" : shell.messages.front());
    }
    // A new page loaded from the last run, as the shell loads it after a run.
    std::unique_ptr<frmAnchorStrength> loadedPage() {
        auto page = std::make_unique<frmAnchorStrength>(projectData());
        page->Load();
        return page;
    }

    testsupport::FakeShell shell;
};

// The magenta cells of grid row, as (grid 1 or 2, column).
std::vector<std::pair<int, int>> governingCells(const frmAnchorStrength& page, int row) {
    std::vector<std::pair<int, int>> cells;
    for (int g = 1; g <= 2; ++g) {
        const Grid& grid = g == 1 ? *page.vaSpreadGroupTension1 : *page.vaSpreadGroupTension2;
        for (int c = 1; c <= grid.MaxCols(); ++c)
            if (grid.ForeColor(c, row) == results::kGoverning) {
                EXPECT_TRUE(grid.Bold(c, row));
                cells.emplace_back(g, c);
            }
    }
    return cells;
}

// Where the page marks a governing mode.
std::vector<std::pair<int, int>> expectedMark(const std::string& mode) {
    if (mode == "TENSILESTEEL")
        return {{1, 4}};
    if (mode == "TENSILECONCBREAKOUT")
        return {{1, 10}};
    if (mode == "PULLOUT")
        return {{2, 4}};
    if (mode == "SIDEFACEBLOWOUT")
        return {{2, 7}};
    return {};
}

std::string textColour(const QWidget& w) {
    return w.palette().color(QPalette::WindowText).name().toStdString();
}

TEST_F(TensionPage, RowsTextsAndTheGoverningMarkForEachFixture) {
    struct Case {
        const char* name;
        Connection connection;
        const char* anchors; // the basic row's label
        const char* kc;
        const char* seismic;
        bool printShown;
        bool bondShown;
    };
    const std::vector<Case> cases = {
        {"cast-in grid", castInGrid(), "1 - 4", "24", "1.000", true, false},
        {"seismic 0.75", seismicGrid(0.75f), "1 - 4", "24", "0.750", true, false},
        {"seismic 0.3", seismicGrid(0.3f), "1 - 4", "24", "0.300", true, false},
        {"wind", windGrid(), "1 - 4", "24", "1.000", true, false},
        {"2005 edition", edition2005(), "1 - 4", "24", "1.000", true, false},
        // Only anchor 3, 3 in from the +Z face (below 0.4 hef = 3.2), has a side-face blowout
        // strength of its own: anchors 1 and 2, 8 in from every face, stand apart from it.
        {"user pattern", userPattern(), "1 - 2", "24", "1.000", true, false},
        {"bolt circle", boltCircle(), "1 - 6", "24", "1.000", false, false},
        {"one anchor", ductileAnchor(), "1", "24", "1.000", true, false},
        // kc of the product as its shortest text: 21, not 21.000.
        {"mechanical", mechanical(), "1 - 4", "21", "1.000", true, false},
        {"bonded", bonded(), "1 - 4", "17", "1.000", true, true},
    };
    bool pulloutSeen = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runOrFail(c.connection);
        const auto page = loadedPage();
        const auto run = design::lastRun();
        const int m = static_cast<int>(c.connection.combinations.size());

        EXPECT_EQ(page->vaSpread1->MaxRows(), 8);
        EXPECT_EQ(page->vaSpread1->Text(1, kFirst), c.anchors);
        EXPECT_EQ(page->vaSpread2->MaxRows(), m + 1);
        EXPECT_EQ(page->vaSpreadGroupTension1->MaxRows(), 8);
        EXPECT_EQ(page->vaSpreadGroupTension2->MaxRows(), 8);
        EXPECT_EQ(page->lblKcValue->Caption(), c.kc);
        EXPECT_EQ(page->lblSeismicFactorValue->Caption(), c.seismic);
        EXPECT_EQ(page->cmdPrintAnchorForces->isVisibleTo(page.get()), c.printShown);
        EXPECT_EQ(page->cmdBondStrengthParameters->isVisibleTo(page.get()), c.bondShown);

        for (int i = 1; i <= m; ++i) {
            const int row = results::kHeaderRows + i;
            const auto& cap = *run.groupCapacityOf(i);
            EXPECT_EQ(page->vaSpread2->Text(1, i + 1), std::to_string(i));
            EXPECT_EQ(page->vaSpread2->Text(2, i + 1),
                      c.connection.combinations[static_cast<std::size_t>(i - 1)].name);
            EXPECT_EQ(page->vaSpreadGroupTension1->Text(1, row), std::to_string(i));
            EXPECT_EQ(page->vaSpreadGroupTension1->Text(10, row),
                      results::valueText(cap.GroupTensileConcBreakoutStrength));
            EXPECT_EQ(governingCells(*page, row), expectedMark(cap.GovernTensileConcStrength))
                << "combination " << i << " governed by " << cap.GovernTensileConcStrength;
            // Every design strength shown is bold.
            EXPECT_TRUE(page->vaSpreadGroupTension1->Bold(4, row));
            EXPECT_TRUE(page->vaSpreadGroupTension1->Bold(10, row));
            pulloutSeen |= cap.GovernTensileConcStrength == "PULLOUT";
            // The bolt circle shows the run's one group area in every row.
            if (c.connection.pattern == 1) {
                EXPECT_EQ(page->vaSpreadGroupTension1->Text(8, row),
                          results::valueText(run.tensileGroupArea()));
            }
        }
        // The rows beyond the combinations stay empty.
        EXPECT_EQ(page->vaSpreadGroupTension1->Text(1, results::kHeaderRows + m + 1), "");
    }
    EXPECT_TRUE(pulloutSeen) << "no fixture is governed by pullout or bond";
}

TEST_F(TensionPage, CastInGridByHand) {
    runOrFail(castInGrid());
    const auto page = loadedPage();
    const Grid& basic = *page->vaSpread1;
    const Grid& g1 = *page->vaSpreadGroupTension1;
    // Nsa = 0.334 x 58 = 19.372 kips per anchor, 77.488 for four; phi 0.75 (ductile steel,
    // D.4.4): 0.75 x 77.488 = 58.116. Np = 8 x 0.654 x 4000 / 1000 = 20.928 kips.
    EXPECT_EQ(basic.Text(2, kFirst), "19.372");
    EXPECT_EQ(basic.Text(4, kFirst), "20.928");
    EXPECT_EQ(g1.Text(2, kFirst), "77.488");
    EXPECT_EQ(g1.Text(3, kFirst), "0.750");
    EXPECT_EQ(g1.Text(4, kFirst), "58.116");
    // Anchors 9 in from every face, under 1.5 hef: hef' = 9 / 1.5 = 6 in (D.5.2.3);
    // ANco = 9 x 6^2 = 324 sq in; ANc = 24 x 24 = 576 sq in; psi ed,N = 1 at ca,min = 1.5 hef'.
    EXPECT_EQ(page->lblhef->Caption(), "6.000");
    EXPECT_EQ(page->lblAno->Caption(), "324.000");
    EXPECT_EQ(g1.Text(8, kFirst), "576.000");
    EXPECT_EQ(page->lblY2->Caption(), "1.000");
    // No side-face blowout for hef well under 2.5 ca1: "N/A" in the basic row and both columns.
    EXPECT_EQ(basic.Text(5, kFirst), "N/A");
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(5, kFirst), "N/A");
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(7, kFirst), "N/A");
    EXPECT_EQ(page->lblUnitLabel->Caption(), "(All units in inches except as noted)");
    EXPECT_EQ(page->cvTensionModFactors[1]->Subscript(), "ed,N");
    EXPECT_EQ(page->cvTensionModFactors[4]->Subscript(), "cp,N");
    // The Greek letters of the stored header as Unicode.
    EXPECT_EQ(g1.Text(3, 4), "\xCF\x86");
    EXPECT_EQ(g1.Text(7, 4), "\xCE\xA8"
                             "1");
    // Read-only once filled.
    EXPECT_FALSE(g1.isEditable(4, kFirst));
    EXPECT_FALSE(page->vaSpread2->isEditable(2, 2));
}

TEST_F(TensionPage, SteelAndPulloutOnTheMostStressedAnchor) {
    // The 2 x 2 grid at 6 in with 6.4 kips of tension and 1.6 kip-ft about each axis: 1.6 kips
    // each from the tension and 19.2 x 3 / 36 = 1.6 from each moment, so anchor 1 takes 4.8,
    // anchors 2 and 3 take 1.6 and anchor 4 none; 8.0 kips in all. Steel and pullout are checked
    // on anchor 1 (ACI 318 D.4.1): Nsa 19.372 x 8.0 / 4.8 = 32.287, x 0.75 = 24.215 (4.8 /
    // 14.529 = 8.0 / 24.215 = 0.330); Np 20.928 x 8.0 / 4.8 = 34.880, x 0.70 = 24.416. The
    // tension alone loads the anchors alike: the sums stand, 77.488 and 83.712, and "All" with
    // the 1.6 kips each anchor takes (it read nothing).
    Connection c = castInGrid();
    c.combinations = {{"1.2D + 1.6L", -6.4f, 0, 1.6f, 1.6f, 1.6f}, {"1.2D + 1.6L + 0.5S", -6.4f}};
    runOrFail(c);
    const auto page = loadedPage();
    const Grid& g1 = *page->vaSpreadGroupTension1;
    const Grid& g2 = *page->vaSpreadGroupTension2;
    EXPECT_EQ(g1.Text(2, kFirst), "32.287");
    EXPECT_EQ(g1.Text(4, kFirst), "24.215");
    EXPECT_EQ(g2.Text(2, kFirst), "34.880");
    EXPECT_EQ(g2.Text(4, kFirst), "24.416");
    EXPECT_EQ(g2.Text(8, 2), "Anchor");
    EXPECT_EQ(g2.Text(9, 3), "Nua");
    EXPECT_EQ(g2.Text(9, 4), "(kip)");
    EXPECT_EQ(g2.Text(8, kFirst), "1");
    EXPECT_EQ(g2.Text(9, kFirst), "4.800");
    EXPECT_EQ(g1.Text(2, kFirst + 1), "77.488");
    EXPECT_EQ(g2.Text(2, kFirst + 1), "83.712");
    EXPECT_EQ(g2.Text(8, kFirst + 1), "All");
    EXPECT_EQ(g2.Text(9, kFirst + 1), "1.600");
}

TEST_F(TensionPage, ARowNotCarriedNamesNoAnchorAndCountsOnlyTheAnchorsResisting) {
    // The sharing refused for a combination not carried pulls anchors set not to resist tension.
    // Its row names no anchor most stressed and reads the steel and pullout of the anchors
    // resisting tension alone, Nsa = 0.334 x 58 = 19.372 and Np = 8 x 0.654 x 4000 = 20.928
    // kips an anchor, as the not-carried remark of the Interaction Ratios page stands for them.
    // The 2 x 2 grid's anchors 1 and 2 resist (it read 0.000, the strengths of anchors 3 and 4);
    // the bolt circle's anchor 1 alone (it read all four's, and named one of them); of two
    // anchors neither set to resist tension, none (it read both anchors' area, (6.5 + 24) x 24).
    struct Case {
        const char* name;
        Connection c;
        const char* steel;
        const char* pullout;
        const char* area; // ANc: the union of the resisting anchors' squares of 1.5 hef = 12 in
    };
    const Case cases[] = {{"grid", notCarriedGrid(), "38.744", "41.856", "720.000"},
                          {"circle", notCarriedCircle(), "19.372", "20.928", "575.919"},
                          {"none resisting", notCarriedNoneResisting(), "0.000", "0.000", "0.000"}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        runOrFail(k.c);
        const auto page = loadedPage();
        const Grid& g1 = *page->vaSpreadGroupTension1;
        const Grid& g2 = *page->vaSpreadGroupTension2;
        EXPECT_EQ(g1.Text(2, kFirst), k.steel);
        EXPECT_EQ(g2.Text(2, kFirst), k.pullout);
        EXPECT_EQ(g1.Text(8, kFirst), k.area);
        EXPECT_EQ(g2.Text(8, kFirst), "");
        EXPECT_EQ(g2.Text(9, kFirst), "");
    }
}

TEST_F(TensionPage, TheAnchorAloneInTensionIsNamedWithItsTension) {
    // Three headed bolts on a line at X = -6, 0 and 9 in the middle of a 96 x 96 x 24 in footing,
    // anchor 1 set not to resist tension, under 9.6 kips of tension and 1.6 kip-ft about Z at the
    // group's centroid (X = 1), the moment pulling the -X side. Anchor 1 leaves; anchors 2 and 3
    // (centroid X = 4.5) take 9.6 kips and 19.2 + 9.6 x 3.5 = 52.8 kip-in: anchor 2 is pulled by
    // 4.8 + 52.8 / 9 = 10.667, anchor 3 pressed by 1.067. Steel and pullout are checked on anchor
    // 2 alone (ACI 318 D.4.1), and the page names it and its tension, where it read "All" and
    // nothing. Without the moment anchors 2 and 3 take 4.8 + 33.6 / 9 = 8.533 and 1.067: anchor 2
    // carries more than anchor 3, as before.
    Connection c;
    c.pattern = 2;
    c.anchors = {{-6, 0}, {0, 0}, {9, 0}};
    c.width = c.length = 96;
    c.height = 24;
    c.notResistingTension = {1};
    c.combinations = {{"1.2D + 1.6L", -9.6f, 0, 0, 0, 1.6f}, {"1.2D + 1.6L + 0.5S", -9.6f}};
    runOrFail(c);
    const auto page = loadedPage();
    const Grid& g2 = *page->vaSpreadGroupTension2;
    EXPECT_EQ(g2.Text(8, kFirst), "2");
    EXPECT_EQ(g2.Text(9, kFirst), "10.667");
    EXPECT_EQ(g2.Text(8, kFirst + 1), "2");
    EXPECT_EQ(g2.Text(9, kFirst + 1), "8.533");
}

TEST_F(TensionPage, OfAnchorsTiedTheLowerNumberIsTheMostStressedWhereverTheyStand) {
    // Eight bolts on an 18 in circle (anchor 1 on +X, numbers counterclockwise) in the middle of
    // a 96 x 96 x 24 in footing, anchor 5 (on -X) set not to resist tension, under 4 kips of
    // tension and 10 kip-ft about Z. Anchors 4 and 6 stand mirrored about the X axis and carry
    // the same tension, the most: anchor 4 is named. The coordinates a file holds (the circle's
    // exact points) and those an earlier build placed (stepping round with 2 pi as 6.28318 in
    // single precision) differ in their last digits; the page names anchor 4 with the same
    // tension, and the same breakout, from either.
    Connection c;
    c.pattern = 1;
    c.alongX = c.alongZ = 8;
    c.width = c.length = 96;
    c.height = 24;
    c.notResistingTension = {5};
    c.combinations = {{"1.2D + 1.6L", -6.4f, 0, 0, 0, 16}};
    runOrFail(c);
    struct Shown {
        std::string anchor, tension, breakout;
    };
    const auto shown = [&] {
        const auto page = loadedPage();
        return Shown{page->vaSpreadGroupTension2->Text(8, kFirst),
                     page->vaSpreadGroupTension2->Text(9, kFirst),
                     page->vaSpreadGroupTension1->Text(10, kFirst)};
    };
    const Shown fromFile = shown();
    EXPECT_EQ(fromFile.anchor, "4");
    EXPECT_EQ(fromFile.tension, "7.533");

    // The page keeps a circle's anchors where they stand; a layout placed by an earlier build
    // holds anchor 6 a few units off in its last digits.
    auto& a = projectData().AnchorData;
    a.AnchorCoords[6].Z = std::nextafter(std::nextafter(a.AnchorCoords[6].Z, 0.0f), 0.0f);
    ASSERT_TRUE(design::RunDesign());
    const Shown placed = shown();
    EXPECT_EQ(placed.anchor, fromFile.anchor);
    EXPECT_EQ(placed.tension, fromFile.tension);
    EXPECT_EQ(placed.breakout, fromFile.breakout);
}

TEST_F(TensionPage, ABoltCircleUnderAMomentShowsTheEccentricityOfItsTension) {
    // Eight headed bolts on an 18 in circle (hef 8) in the middle of a 96 x 96 x 36 in footing,
    // cracked. 16 kips of tension give 2 kips to each anchor and 6 kip-ft about Z 4 x 6 / (8 x
    // 1.5) = 2 kips more to the anchors on its tension side, 4 to 6 (anchor 1 on +X; 3 and 7 on
    // the axis take none): the resultant of the 22 kips stands (9 + 2 x 6.364) x 2 / 22 = 1.975
    // in along X and 0 along Z from the centre (D.5.2.4); psi ec,N = 1 / (1 + 2 x 1.975 / 24) =
    // 0.859, Ncbg = 1602 / 576 x 0.85866 x 34.346 = 82.023, x 0.70 = 57.416. The tension alone
    // loads the anchors alike: 0, 0, 1 and 0.70 x 95.525 = 66.867, as before.
    Connection c;
    c.pattern = 1;
    c.alongX = c.alongZ = 8;
    c.width = c.length = 96;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -16, 0, 0, 0, 6}, {"1.2D + 1.6L + 0.5S", -16}};
    writeProject(c);
    projectData().AnchorData.Concrete.MemberShape = 0; // a square footing
    ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());
    const auto page = loadedPage();
    // e'N X, e'N Z, psi ec,N and phi Ncbg of each combination.
    const int columns[] = {5, 6, 7, 10};
    const char* const rows[2][4] = {{"1.975", "0.000", "0.859", "57.416"},
                                    {"0.000", "0.000", "1.000", "66.867"}};
    for (int i = 0; i < 2; ++i)
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(page->vaSpreadGroupTension1->Text(columns[k], kFirst + i), rows[i][k])
                << "combination " << i + 1 << ", column " << columns[k];
}

// Five 1 in. headed bolts (F1554 Gr. 36, Abrg 1.5 sq in), hef 9, placed by the person in a
// 31.75 x 50 x 21.75 in footing of f'c 9000 psi, uncracked: two pairs at (-12.75, +-6) and (-6,
// +-6), one alone at (12.5, 0); the pair at -12.75 stands 3.125 in from the -X face, ca,min.
// hef = 9 > 2.5 ca1 = 7.8: side-face blowout applies (ACI 318 D.5.4.1), of one anchor at ca1
// Nsb = 160 ca1 sqrt(Abrg) lambda sqrt(f'c) = 160 x 3.125 x 1.22474 x 94.8683 / 1000 = 58.095
// kips (ca2 = 19 in >= 3 ca1: no corner factor). The uplift pulls all five: the pair at the edge,
// s = 12 < 6 ca1 = 18.75, gives Nsbg = (1 + 12 / 18.75) x 58.0947 = 95.275 (D.5.4.2). The moment
// about Z (the anchors' centroid at X = -5) pulls the lone anchor only, whose Nsb, at the group's
// ca1, is the combination's: 58.095.
Connection fiveBoltsNearTwoFaces(bool upliftFirst) {
    Connection c;
    c.pattern = 2;
    c.anchors = {{-12.75f, -6}, {-12.75f, 6}, {-6, -6}, {-6, 6}, {12.5f, 0}};
    c.width = 31.75f;
    c.length = 50;
    c.height = 21.75f;
    c.embedment = 9;
    c.fc = 9000;
    c.concreteCondition = 1;
    const Combination uplift{"1.2D + 1.6L", -20, 2};
    const Combination moments{"0.9D + 1.0W", 0, 1, 0, 0, -30};
    c.combinations = upliftFirst ? std::vector<Combination>{uplift, moments}
                                 : std::vector<Combination>{moments, uplift};
    return c;
}

TEST_F(TensionPage, EachRowShowsTheSideFaceBlowoutOfItsOwnCombination) {
    // Nsbg, phi and phi Nsbg of the uplift and of the moments, as the page shows them with the
    // uplift listed first and with it listed second.
    std::vector<std::vector<std::string>> uplift, moments;
    for (const bool upliftFirst : {true, false}) {
        SCOPED_TRACE(upliftFirst ? "uplift first" : "moments first");
        writeProject(fiveBoltsNearTwoFaces(upliftFirst));
        for (std::size_t i = 1; i <= 5; ++i) {
            auto& p = projectData().AnchorData.AnchorProps[i];
            p.Diameter = 1;
            p.Area = 0.606f;
            p.BearingArea = 1.5f;
        }
        projectData().DatabaseBearingArea = 1.5f;
        ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());
        const auto page = loadedPage();
        const Grid& g2 = *page->vaSpreadGroupTension2;
        const auto run = design::lastRun();
        for (int i = 1; i <= 2; ++i) {
            const int row = results::kHeaderRows + i;
            const auto& cap = *run.groupCapacityOf(i);
            // The row's Nsbg is its combination's, and phi Nsbg beside it is phi times it.
            EXPECT_EQ(g2.Text(5, row), results::valueText(cap.TensileConcSideFaceBlowoutStrength))
                << "combination " << i;
            EXPECT_NEAR(std::stod(g2.Text(7, row)),
                        std::stod(g2.Text(6, row)) * std::stod(g2.Text(5, row)), 0.0015)
                << "phi Nsbg = phi x Nsbg, combination " << i;
            const bool isUplift = (i == 1) == upliftFirst;
            (isUplift ? uplift : moments)
                .push_back({g2.Text(5, row), g2.Text(6, row), g2.Text(7, row)});
        }
        // Every anchor's own Nsb in the basic rows, whichever combination comes first: the pair
        // at the -X face at its ca1 of 3.125 (ca2 = 19 >= 3 ca1: no corner factor), none for the
        // pair 9.875 in from it (not below 0.4 hef = 3.6), and anchor 5 at its own 3.375 from the
        // +X face, 18.590 x 3.375 = 62.742.
        const std::pair<const char*, const char*> rows[] = {
            {"1 - 2", "58.095"}, {"3 - 4", "N/A"}, {"5", "62.742"}};
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(page->vaSpread1->Text(1, kFirst + k), rows[k].first);
            EXPECT_EQ(page->vaSpread1->Text(5, kFirst + k), rows[k].second) << rows[k].first;
        }
    }
    ASSERT_EQ(uplift.size(), 2u);
    ASSERT_EQ(moments.size(), 2u);
    // A combination shows the same values whichever place it has in the list.
    EXPECT_EQ(uplift[0], uplift[1]);
    EXPECT_EQ(moments[0], moments[1]);
    // 1 in bolts (Abrg 1.5), hef 9 (0.4 hef = 3.6), f'c 9000: 160 c sqrt(1.5) sqrt(9000) =
    // 18.590 c kips. The moments leave anchor 5 alone in tension, 3.375 in from the +X face:
    // 18.590 x 3.375 = 62.742, of its own c, as its basic row. The uplift shares 4 kips to each
    // anchor: anchors 1 and 2, 3.125 in from the -X face and 12 apart (below 6 x 3.125), blow out
    // together, (1 + 12 / 18.75) x 58.095 = 95.275 against their 8 kips; the group's 20 x 95.275 /
    // 8 = 238.188 (ACI 318 RD.5.4.2; anchor 5 alone, 4 kips of 62.742, takes a smaller part of its
    // strength).
    EXPECT_EQ(moments[0][0], "62.742");
    EXPECT_EQ(uplift[0][0], "238.188");

    // The last run lists the moments first. A first combination without side-face blowout (as
    // one pulling no anchor near an edge leaves it) takes nothing from the basic row while
    // another combination, the uplift, has it.
    groupCapacity(1).TensileConcSideFaceBlowoutStrength = 0;
    groupResult().SideFaceBlowoutStrength = 0;
    const auto page = loadedPage();
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(5, kFirst), "N/A");
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(5, kFirst + 1), uplift[0][0]);
    EXPECT_EQ(page->vaSpread1->Text(5, kFirst), "58.095");
}

TEST_F(TensionPage, BasicRowsSplitWhereTheCornerFactorDiffers) {
    // Five 3/4 in headed bolts (Abrg 0.654 sq in), hef 9.5, f'c 4000, in a row 1.75 in from the
    // -Z face of a 96 x 48 x 24 in footing, anchor 1 4 in from the -X face: 160 x 1.75 x
    // sqrt(0.654) x sqrt(4000) / 1000 = 14.321 kips each (D.5.4.1), anchor 1's times its corner
    // factor (1 + 4/1.75)/4 = 0.8214: 11.764. The others stand beyond 3 x 1.75 from the X faces.
    // The shear page's breakout of each, parallel to the -Z edge, 2 x 1.3454 = 2.691 (D.6.2.1(c)).
    Connection c = studRowNearAnEdge();
    runOrFail(c);
    const auto page = loadedPage();
    const Grid& basic = *page->vaSpread1;
    EXPECT_EQ(basic.Text(1, kFirst), "1");
    EXPECT_EQ(basic.Text(5, kFirst), "11.764");
    EXPECT_EQ(basic.Text(1, kFirst + 1), "2 - 5");
    EXPECT_EQ(basic.Text(5, kFirst + 1), "14.321");
    EXPECT_EQ(basic.Text(1, kFirst + 2), "");
    frmShearCapacity shear(projectData());
    shear.Load();
    EXPECT_EQ(shear.vaSpread1->Text(1, kFirst), "1 - 5");
    EXPECT_EQ(shear.vaSpread1->Text(3, kFirst), "2.691");
}

TEST_F(TensionPage, EachRowShowsTheGroupAreaOfItsOwnCombination) {
    // Eight headed bolts on an 18 in circle (hef 8: 1.5 hef = 12 in) in the middle of a 96 x 96 x
    // 36 in footing, only anchors 1 and 5, at (9, 0) and (-9, 0), set to resist tension. Pulled
    // alone both take tension: their squares of 24 in overlap 6 in, ANc = 2 x 576 - 6 x 24 = 1008
    // (D.5.2.1). The moment about Z leaves one of them in tension: no more than its own 576.
    Connection c;
    c.pattern = 1;
    c.alongX = c.alongZ = 8;
    c.width = c.length = 96;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -8}, {"0.9D + 1.0W", -2, 0, 0, 0, 6}};
    writeProject(c);
    projectData().AnchorData.Concrete.MemberShape = 0; // a square footing
    for (std::size_t i = 1; i <= 8; ++i)
        projectData().AnchorData.Anchors[i].ResistsTension = i == 1 || i == 5 ? flagTrue : 0;
    ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());
    const auto page = loadedPage();
    const Grid& g1 = *page->vaSpreadGroupTension1;
    EXPECT_EQ(g1.Text(8, kFirst), "1008.000");
    const double second = std::stod(g1.Text(8, kFirst + 1));
    EXPECT_GT(second, 0);
    EXPECT_LE(second, 576.0005);
    // Each row's area is the one its combination's breakout took.
    const auto& areas = *design::DesignEngine()->Anchors()->oTensionBreakOutObject();
    for (int i = 1; i <= 2; ++i)
        EXPECT_EQ(g1.Text(8, kFirst + i - 1),
                  results::valueText(areas.Item(i)->TensileGroupBreakOutArea))
            << "combination " << i;
}

TEST_F(TensionPage, PsiCpNOfAnchorsOfFourEmbedmentsIsTheGroupsOwn) {
    // Wedge anchors, a 2 x 2 at 6 in embedded 4, 3.25, 4 and 3.5 in, 5 in from the edge at Z =
    // 30 of a 60 x 60 x 24 in member, uncracked, the product's cac 10 in and kc 21, f'c 4000; 4
    // kips of tension, every anchor in tension, none eccentric. The group takes the hef of its
    // shallowest anchor, 3.25 in, for Nb, ANco and psi cp,N alike (ACI 318-08 D.5.2.1, D.5.2.7):
    //   psi cp,N = max(ca,min, 1.5 hef)/cac = max(5, 4.875)/10 = 0.500 (the anchors' own are
    //   0.60, 0.50, 0.60 and 0.525, whose mean 0.556 it took before);
    //   ANc = (6 + 2 x 4.875)^2 = 15.75^2 = 248.06 (the edge 5 in away, beyond 1.5 hef),
    //   ANco = 9 x 3.25^2 = 95.06; psi ed,N = 1 (5 >= 4.875); psi ec,N = psi c,N = 1;
    //   Nb = 21 sqrt(4000) 3.25^1.5 = 21 x 63.246 x 5.8590 = 7,781.7 lb;
    //   Ncbg = 248.06 / 95.06 x 0.500 x 7.7817 = 10.153 kips, phi 0.65: 6.600 (7.342 with the mean
    //   0.55625).
    Connection c = mechanical();
    c.pattern = 2;
    c.anchors = {{-3, 19}, {3, 19}, {-3, 25}, {3, 25}};
    c.width = c.length = 60;
    c.height = 24;
    c.embedment = 4;
    c.concreteCondition = 1;
    c.combinations = {{"1.2D + 1.6L", -4, 2}};
    writeProject(c);
    projectData().PostInstalledAnchorData->CritEdgeDistanceCac = 10;
    const float embedments[] = {4, 3.25f, 4, 3.5f};
    for (std::size_t i = 1; i <= 4; ++i)
        projectData().AnchorData.Anchors[i].Embedment = embedments[i - 1];
    ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());
    const auto page = loadedPage();
    EXPECT_EQ(page->lblYcpN->Caption(), "0.500");
    EXPECT_EQ(page->lblhef->Caption(), "3.250");
    EXPECT_NEAR(std::stod(page->vaSpreadGroupTension1->Text(10, kFirst)), 0.65 * 10.153, 0.002);
}

TEST_F(TensionPage, BranchesNoRunReaches) {
    runOrFail(castInGrid());
    // A governing mode the page does not know leaves the row without a mark; side-face blowout
    // of the group governs combination 2.
    groupCapacity(1).GovernTensileConcStrength = "";
    groupResult().SideFaceBlowoutStrength = 12.5f;
    anchorResult(4).SideFaceBlowoutStrength = 3.25f;
    groupCapacity(2).TensileConcSideFaceBlowoutStrength = 12.5f;
    groupCapacity(2).GovernTensileConcStrength = "SIDEFACEBLOWOUT";
    groupCapacity(2).GroupTensileSidefaceBlowoutStrength = 9.375f;
    // Anchors whose strengths differ have rows of their own: anchor 3 with a steel strength of
    // 20 kips, anchor 4 without one (no value shown) and with its own blowout strength.
    const std::string steel = results::valueText(anchorResult(1).TensileSteelStrength);
    anchorResult(3).TensileSteelStrength = 20;
    anchorResult(4).TensileSteelStrength = 0;
    auto page = loadedPage();
    EXPECT_TRUE(governingCells(*page, kFirst).empty());
    EXPECT_EQ(governingCells(*page, kFirst + 1), (std::vector<std::pair<int, int>>{{2, 7}}));
    const Grid& basic = *page->vaSpread1;
    EXPECT_EQ(basic.Text(1, kFirst), "1 - 2");
    EXPECT_EQ(basic.Text(2, kFirst), steel);
    EXPECT_EQ(basic.Text(1, kFirst + 1), "3");
    EXPECT_EQ(basic.Text(2, kFirst + 1), "20.000");
    EXPECT_EQ(basic.Text(1, kFirst + 2), "4");
    EXPECT_EQ(basic.Text(2, kFirst + 2), "");
    EXPECT_EQ(basic.Text(5, kFirst + 2), "3.250");
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(5, kFirst + 1), "12.500");
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(7, kFirst + 1), "9.375");

    // Without a side-face blowout strength of its combination the governing blowout shows "N/A"
    // and no mark.
    groupCapacity(2).TensileConcSideFaceBlowoutStrength = 0;
    page->Unload();
    page->Load();
    EXPECT_TRUE(governingCells(*page, kFirst + 1).empty());
    EXPECT_EQ(page->vaSpreadGroupTension2->Text(7, kFirst + 1), "N/A");
    EXPECT_FALSE(page->vaSpreadGroupTension2->Bold(7, kFirst + 1));

    // A post-installed anchor without pullout strength: "N/A", still marked when pullout governs.
    runOrFail(mechanical());
    anchorResult(4).PullOutStrength = 0;
    groupCapacity(1).TensilePullOutStrength = 0;
    groupCapacity(1).GroupTensilePulloutStrength = 0;
    groupCapacity(1).GovernTensileConcStrength = "PULLOUT";
    page = loadedPage();
    const Grid& g2 = *page->vaSpreadGroupTension2;
    // Anchor 4's row of its own, after anchors 1 to 3 with theirs.
    EXPECT_EQ(page->vaSpread1->Text(1, kFirst + 1), "4");
    EXPECT_EQ(page->vaSpread1->Text(4, kFirst + 1), "N/A");
    EXPECT_NE(page->vaSpread1->Text(4, kFirst), "N/A");
    EXPECT_EQ(g2.Text(2, kFirst), "N/A");
    EXPECT_EQ(g2.Text(4, kFirst), "N/A");
    // Side-face blowout does not apply to post-installed anchors: no phi either.
    EXPECT_EQ(g2.Text(5, kFirst), "N/A");
    EXPECT_EQ(g2.Text(6, kFirst), "N/A");
    EXPECT_EQ(governingCells(*page, kFirst), (std::vector<std::pair<int, int>>{{2, 4}}));
}

TEST_F(TensionPage, BasicStrengthRowsShowNoAnchorAnotherAnchorsValues) {
    // Six bonded anchors, 3 x 2 at 6 in, anchors 4 to 6 embedded 8 in and the others 5 in: their
    // breakout, bond and pryout strengths differ with the embedment and the position. Each row of
    // the basic strengths of both pages names the anchors whose own values it shows, every anchor
    // in one row, in order. Anchor 2 resists no tension and anchor 5 no shear: they have no
    // strength of that load, N/A as in the reports.
    Connection c = bonded();
    c.alongX = 3;
    c.embedment = 5;
    c.combinations = {{"1.2D + 1.6L", -12, 2}};
    writeProject(c);
    for (std::size_t i = 4; i <= 6; ++i)
        projectData().AnchorData.Anchors[i].Embedment = 8;
    projectData().AnchorData.Anchors[2].ResistsTension = 0;
    projectData().AnchorData.Anchors[5].ResistsShear = 0;
    ASSERT_TRUE(design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages.front());
    ASSERT_NE(anchorResult(1).PullOutStrength, anchorResult(4).PullOutStrength);
    // Anchor 2's pryout takes its own concrete, out of tension or not (D.6.3.1): that of anchor 1,
    // of the same embedment.
    EXPECT_GT(anchorResult(2).PryOutStrength, 0);
    EXPECT_EQ(anchorResult(2).PryOutStrength, anchorResult(1).PryOutStrength);

    using results::valueText;
    const auto own = [](long id) {
        const AnchorRecord& a = anchorResult(id);
        const std::vector<std::string> none(3, "N/A");
        return std::vector<std::vector<std::string>>{
            id == 2 ? none
                    : std::vector<std::string>{valueText(a.TensileSteelStrength),
                                               valueText(a.TensileBreakoutStrength),
                                               valueText(a.PullOutStrength)},
            id == 5 ? none
                    : std::vector<std::string>{valueText(a.ShearSteelStrength),
                                               valueText(a.ShearBreakoutStrength),
                                               valueText(a.PryOutStrength)}};
    };
    auto tension = loadedPage();
    frmShearCapacity shear(projectData());
    shear.Load();
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page == 0 ? "tension" : "shear");
        const Grid& grid = page == 0 ? *tension->vaSpread1 : *shear.vaSpread1;
        long next = 1;
        for (int row = kFirst; next <= 6; ++row) {
            ASSERT_LE(row, grid.MaxRows());
            // "4", or "1 - 3": the anchors the row stands for.
            const std::string ids = grid.Text(1, row);
            ASSERT_FALSE(ids.empty()) << "row " << row;
            const auto dash = ids.find(" - ");
            EXPECT_EQ(std::stol(ids), next) << ids;
            const long last = dash == std::string::npos ? next : std::stol(ids.substr(dash + 3));
            for (long id = next; id <= last; ++id)
                for (int column = 2; column <= 4; ++column)
                    EXPECT_EQ(grid.Text(column, row), own(id)[static_cast<std::size_t>(page)]
                                                             [static_cast<std::size_t>(column - 2)])
                        << "anchor " << id << ", column " << column;
            next = last + 1;
        }
    }
}

TEST_F(TensionPage, CombinationCountsSizeTheGrids) {
    runOrFail(castInGrid());
    auto& design = projectData().Designs.Items.at(1);
    // The page shows the project's combinations; the run's results fill those it had.
    design.UltimateCombCount = 30;
    redim(design.UltimateCombs, 30);
    auto page = loadedPage();
    EXPECT_EQ(page->vaSpreadGroupTension1->MaxRows(), 34);
    EXPECT_EQ(page->vaSpreadGroupTension2->MaxRows(), 34);
    EXPECT_EQ(page->vaSpread2->MaxRows(), 31);
    EXPECT_EQ(page->vaSpreadGroupTension1->Text(1, 34), "30");
    EXPECT_EQ(page->vaSpreadGroupTension1->Text(10, 34), "");

    design.UltimateCombCount = 0;
    page = loadedPage();
    EXPECT_EQ(page->vaSpreadGroupTension1->MaxRows(), 8);
    EXPECT_EQ(page->vaSpread2->MaxRows(), 1);
    EXPECT_EQ(page->vaSpreadGroupTension1->Text(1, kFirst), "");
    EXPECT_EQ(page->lblSeismicFactorValue->Caption(), "1.000");
}

TEST_F(TensionPage, BeforeAnyRunTheCellsStayEmpty) {
    writeProject(castInGrid());
    const auto page = loadedPage();
    EXPECT_EQ(page->vaSpread1->Text(2, kFirst), "");
    EXPECT_EQ(page->vaSpreadGroupTension1->Text(1, kFirst), "1");
    EXPECT_EQ(page->vaSpreadGroupTension1->Text(10, kFirst), "");
    EXPECT_EQ(page->lblhef->Caption(), "");
    // Without the engine's group the ductility verdict cannot be read: reported, not shown.
    EXPECT_TRUE(shell.reportsOnlyFrom("GetACIResults", "frmAnchorStrength"));
    EXPECT_EQ(shell.reports.size(), 1u);
    EXPECT_TRUE(shell.messages.empty());
}

TEST_F(TensionPage, WithoutResultsTheParametersShowNoValues) {
    // The page as a person finds it without results: before the first run, after a run that
    // failed, and after another project was opened over a run. The ductility check is off, so
    // that the page goes on to its parameter frame.
    auto withoutDuctility = [](Connection c) {
        c.tensileDuctility = false;
        return c;
    };
    const std::pair<const char*, std::function<void()>> states[] = {
        {"never-run", [&] { writeProject(withoutDuctility(castInGrid())); }},
        {"failed-run",
         [&] {
             runOrFail(withoutDuctility(castInGrid()));
             redim(projectData().AnchorData.AnchorProps, 0);
             EXPECT_FALSE(design::RunDesign());
         }},
        {"other-project",
         [&] {
             runOrFail(castInGrid());
             writeProject(withoutDuctility(bonded()));
         }},
    };
    for (const auto& [name, reach] : states) {
        SCOPED_TRACE(name);
        testsupport::freshProgram();
        reach();
        const auto page = loadedPage();
        page->Show();
        for (const platform::Label* value :
             {page->lblhef, page->lblAno, page->lblSeismicFactorValue, page->lblKcValue,
              page->lblLightweightFactorValue, page->lblY2, page->lblY3, page->lblY4,
              page->lblYcpN})
            EXPECT_EQ(value->Caption(), "") << value->objectName().toStdString();
        for (const QLabel* label : page->findChildren<QLabel*>())
            EXPECT_FALSE(label->text().startsWith("Label")) << label->text().toStdString();
        // Nor does a grid hold a value, N/A included; the combinations keep their numbers.
        for (const Grid* grid :
             {page->vaSpread1, page->vaSpreadGroupTension1, page->vaSpreadGroupTension2})
            for (int row = kFirst; row <= grid->MaxRows(); ++row)
                for (int column = 2; column <= grid->MaxCols(); ++column)
                    EXPECT_EQ(grid->Text(column, row), "") << column << ", " << row;
        // The factors keep their symbols: psi ed,N, c,N, c,P, cp,N.
        EXPECT_EQ(page->cvTensionModFactors[1]->Caption(), "Y");
        EXPECT_EQ(page->cvTensionModFactors[4]->Subscript(), "cp,N");
        EXPECT_TRUE(testsupport::saveWindowPicture(*page, std::string("frmAnchorStrength-") + name +
                                                              ".png"));
        page->Hide();
    }
}

TEST_F(TensionPage, DuctilityMessages) {
    runOrFail(ductileAnchor());
    auto page = loadedPage();
    EXPECT_EQ(page->lblDuctility[0]->Caption(), "Connection ductile for tension");
    EXPECT_EQ(textColour(*page->lblDuctility[0]), "#0000ff");
    EXPECT_TRUE(page->lblDuctility[0]->font().bold());

    runOrFail(castInGrid());
    page = loadedPage();
    EXPECT_EQ(page->lblDuctility[0]->Caption(),
              "Connection not ductile for tension. Use Steel reinforcement and/or revise anchor "
              "size/dimensions.");
    EXPECT_EQ(textColour(*page->lblDuctility[0]), "#ff0000");

    auto off = castInGrid();
    off.tensileDuctility = false;
    runOrFail(off);
    page->Unload();
    page->Load();
    EXPECT_EQ(page->lblDuctility[0]->Caption(), "");
}

TEST_F(TensionPage, CaptionsNameTheEnginesUnitsInEveryUnitSystem) {
    for (const std::int16_t system : {0, 1, 2, 3}) {
        SCOPED_TRACE(system);
        auto c = castInGrid();
        c.unitSystem = system;
        runOrFail(c);
        const auto page = loadedPage();
        EXPECT_EQ(page->vaSpread1->Text(2, 4), "(kip)");
        EXPECT_EQ(page->vaSpreadGroupTension1->Text(5, 4), "(in)");
        EXPECT_EQ(page->vaSpreadGroupTension1->Text(8, 4), "(sq in)");
        EXPECT_EQ(page->vaSpreadGroupTension2->Text(7, 4), "(kip)");
        // The values stay in kips.
        EXPECT_EQ(page->vaSpread1->Text(2, kFirst), "19.372");
    }
}

TEST_F(TensionPage, TheLightweightFactorStandsWithTheOtherFactors) {
    // All-lightweight concrete: Nb = kc lambda sqrt(f'c) hef^1.5 (ACI 318 D-7, D.3.6) =
    // 24 x 0.75 x sqrt(4000) x 6^1.5 = 16,731 lb, with hef' 6 in of the grid's 24 in pedestal;
    // normal-weight concrete: 22,308 lb, lambda 1.
    const std::pair<float, const char*> cases[] = {{0.75f, "16.731"}, {1.0f, "22.308"}};
    for (const auto& [lambda, nb] : cases) {
        SCOPED_TRACE(lambda);
        writeProject(castInGrid());
        projectData().LightweightConcreteFactor = lambda;
        ASSERT_TRUE(design::RunDesign());
        const auto page = loadedPage();
        EXPECT_EQ(page->lblLightweightFactor->Caption(), "Lightweight Concrete Factor \xCE\xBB");
        EXPECT_EQ(page->lblLightweightFactorValue->Caption(), results::valueText(lambda));
        EXPECT_EQ(page->vaSpread1->Text(3, kFirst), nb);
    }
}

TEST_F(TensionPage, PictureOfThePage) {
    runOrFail(seismicGrid(0.75f));
    const auto page = loadedPage();
    page->Show();
    const auto path = testsupport::testOutputDir() / "frmAnchorStrength-seismic.png";
    ASSERT_TRUE(page->grab().save(QString::fromStdString(path.string()), "PNG"));
    page->Hide();
}

TEST_F(TensionPage, PulloutCrackingFactorAndTheConcreteStrengthLine) {
    struct Case {
        const char* name;
        Connection connection;
        const char* psiCP;
        const char* pullout; // phi Np of the group, combination 1
        std::string fcLine;
    };
    Connection castInUncracked = ductileAnchor();
    castInUncracked.concreteCondition = 1;
    Connection castIn12000 = castInGrid();
    castIn12000.fc = 12000;
    Connection mechanical9000 = mechanical();
    mechanical9000.fc = 9000;
    Connection mechanical8000 = mechanical();
    mechanical8000.fc = 8000;
    const std::vector<Case> cases = {
        // 0.65 x 1.0 x 5.255; the product's uncracked pullout strength is used as it is.
        {"published expansion anchor", uncrackedExpansionAnchor(), "1.000", "3.416", ""},
        // 0.7 x 1.4 x 8 x 0.654 x 4.0
        {"cast-in, uncracked", castInUncracked, "1.400", "20.509", ""},
        {"cast-in at 12,000 psi", castIn12000, "1.000", nullptr,
         "f'c limited to 10000 psi by ACI 318 D.3.5 (12000 psi entered)"},
        {"post-installed at 9,000 psi", mechanical9000, "1.000", nullptr,
         "f'c limited to 8000 psi by ACI 318 D.3.5 (9000 psi entered)"},
        {"post-installed at 8,000 psi", mechanical8000, "1.000", nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        runOrFail(c.connection);
        const auto page = loadedPage();
        EXPECT_EQ(page->lblY4->Caption(), c.psiCP);
        if (c.pullout) {
            EXPECT_EQ(page->vaSpreadGroupTension2->Text(4, kFirst), c.pullout);
        }
        EXPECT_EQ(page->lblConcreteStrengthLimit->Caption(), c.fcLine);
        if (!c.fcLine.empty() && c.connection.kind == AnchorKind::HeadedBolt) {
            page->Show();
            EXPECT_TRUE(testsupport::saveWindowPicture(*page, "frmAnchorStrength-fc-limited.png"));
            page->Hide();
        }
    }
}

// The export, read back from the workbook it saves.
class AnchorForcesExport : public TensionPage {
protected:
    void SetUp() override {
        TensionPage::SetUp();
        platform::WorkbookServices services;
        services.folder = testsupport::testHome() / "workbooks";
        services.open = [this](const fs::path& file) { opened.push_back(file); };
        platform::setWorkbookServices(services);
    }
    void TearDown() override {
        platform::setWorkbookServices({});
        TensionPage::TearDown();
    }
    std::vector<fs::path> opened;
};

TEST_F(AnchorForcesExport, FourAnchorsTwoCombinations) {
    runOrFail(castInGrid());
    // The anchor numbers decide the rows, whatever the order of the engine's list.
    const auto& loads = *engine().Anchors()->oCentroidAnchorLoads();
    ASSERT_EQ(loads.Count(), 4);
    auto page = loadedPage();
    page->cmdPrintAnchorForces->Click.raise();
    EXPECT_TRUE(shell.messages.empty());
    ASSERT_EQ(opened.size(), 1u);
    fs::copy_file(opened.front(), testsupport::testOutputDir() / "frmAnchorStrength-forces.xlsx",
                  fs::copy_options::overwrite_existing);
    const xlsxtest::SavedSheet saved(opened.front());
    auto text = [&](const std::string& cell) { return saved.sharedString(cell); };
    auto has = [](const std::string& xml, const std::string& part) {
        return xml.find(part) != std::string::npos;
    };

    EXPECT_TRUE(has(text("B1"), "ANCHOR TENSILE LOADS"));
    EXPECT_TRUE(has(saved.font("B1"), "<b/>"));
    EXPECT_TRUE(has(saved.font("B1"), "<sz val=\"8\"/>"));
    EXPECT_TRUE(has(saved.font("B1"), "FF0000FF")) << saved.font("B1");
    // Combination 1: title row 3, headings 5 and 6, anchors 7 to 10; combination 2: 13, 15 and
    // 16, 17 to 20.
    EXPECT_TRUE(has(text("B3"), "<t>Load Combination - 1:      1.2D + 1.6L</t>")) << text("B3");
    EXPECT_TRUE(has(text("B13"), "Load Combination - 2:      1.2D + 1.6L + 0.5S")) << text("B13");
    for (const char* row : {"5", "15"}) {
        EXPECT_TRUE(has(text(std::string("A") + row), "Anchor"));
        EXPECT_TRUE(has(text(std::string("E") + row), "Total Tensile"));
        EXPECT_TRUE(has(saved.font(std::string("C") + row), "<b/>"));
    }
    EXPECT_TRUE(has(text("B16"), "Load"));
    EXPECT_TRUE(saved.cell("A16").empty() || saved.cellRawValue("A16").empty());
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(saved.cellRawValue("A" + std::to_string(6 + k)), std::to_string(k));
        EXPECT_EQ(saved.cellRawValue("A" + std::to_string(16 + k)), std::to_string(k));
    }
    EXPECT_EQ(saved.numberFormat("A7"), "#0");
    EXPECT_EQ(saved.numberFormat("B7"), "##0.000");
    EXPECT_EQ(saved.numberFormat("E20"), "##0.000");
    EXPECT_TRUE(saved.cell("A11").empty() || saved.cellRawValue("A11").empty());
    EXPECT_TRUE(saved.cell("B21").empty());

    // Each anchor's row: its share of combination 1 and the total of the three parts.
    for (const auto& a : loads) {
        const auto& x = *a->oUltLoadCombs->Item(1);
        const std::string row = std::to_string(6 + a->AnchorID);
        const double pure = std::stod(x.PureAxialLoad);
        EXPECT_NEAR(std::stod(saved.cellRawValue("B" + row)), pure, 0.0005);
        EXPECT_NEAR(std::stod(saved.cellRawValue("E" + row)),
                    pure + x.AxialLoadDueToMomentX + x.AxialLoadDueToMomentZ, 0.0005);
    }
    // 10 kips shared by four anchors: 2.5 each (the engine's sign for tension).
    EXPECT_NEAR(std::fabs(std::stod(saved.cellRawValue("B7"))), 2.5, 0.0005);
}

TEST_F(AnchorForcesExport, NoSpreadsheetGivesTheMessageOnly) {
    runOrFail(castInGrid());
    platform::WorkbookServices services = platform::workbookServices();
    services.unavailable = true;
    platform::setWorkbookServices(services);
    auto page = loadedPage();
    page->cmdPrintAnchorForces->Click.raise();
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages.front().rfind("There was an error writing anchor loads.\nError - 429 "
                                           "Description - ",
                                           0),
              0u)
        << shell.messages.front();
    EXPECT_TRUE(opened.empty());
    EXPECT_FALSE(fs::exists(testsupport::testHome() / "workbooks") &&
                 !fs::is_empty(testsupport::testHome() / "workbooks"));
}

} // namespace
} // namespace kelvarin
