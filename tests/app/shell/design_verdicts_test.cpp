// Verdicts a person reads after the Run command, for designs where a default, a short hook or a
// code edition could let a failing connection read OK: bonded anchors in seismic combinations with
// and without a visit to Anchor Parameters and after File > New, the shear breakout checks of the
// first project after the start and of every new one, a hooked bolt whose hook is shorter than 3
// da, and the seismic factor on the steel of headed studs under the editions of 2005 and 2008 with
// and without the 0.4 alternative. Everything is done as a person does it: the explorer, the File
// menu and the Run button; the values are read from the result pages.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/input/anchor_params/frminput.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmshearcapacity.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "main_window_fixture.h"
#include "platform/text/text.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "text_fit_check.h"
#include "typed_project.h"
#include "window_picture.h"
#include "window_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::flagTrue;
using kelvarin::programState;
using kelvarin::projectData;
using kelvarin::results::kHeaderRows;

namespace {

// What the person reads of one combination after a run: on the tension page a design strength of
// the group (its column of the steel-and-breakout or pullout-and-blowout grid), on the
// Interaction Ratios page the combined ratio and the remark.
struct Verdict {
    std::string strength;
    std::string combined;
    std::string remark;
    bool operator==(const Verdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Verdict& v) {
    return out << "{" << v.strength << ", " << v.combined << ", \"" << v.remark << "\"}";
}

class DesignVerdicts : public shelltest::MainWindowTest {
protected:
    // The options of the Anchor Parameters page that a person who enters a design on the other
    // pages leaves as the project had them.
    struct KeptOptions {
        std::int16_t shearBreakout, parallelBreakout;
        float bondSeismic, bondSeismicShear;
    };
    static KeptOptions keptOptions() {
        const auto& m = projectData();
        return {m.ConsiderShearBreakOut, m.ConsiderParallelShearBreakOut, m.BondSeismicReduction,
                m.BondSeismicShearReduction};
    }

    // The connection as the project on screen, complete for the Run command (interaction limit
    // 1.2, no reinforcement input), with the kept options of Anchor Parameters.
    static void enter(const resultfixtures::Connection& c, const KeptOptions& kept) {
        resultfixtures::writeProject(c);
        auto& m = projectData();
        m.AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
        m.MemberData.EnableReinfParameters = 0;
        m.ConsiderShearBreakOut = kept.shearBreakout;
        m.ConsiderParallelShearBreakOut = kept.parallelBreakout;
        m.BondSeismicReduction = kept.bondSeismic;
        m.BondSeismicShearReduction = kept.bondSeismicShear;
    }

    // A click on the node: the page it shows.
    void select(const std::string& caption) {
        node(caption).setSelected(true);
        QCoreApplication::processEvents();
    }
    template <class Page> std::shared_ptr<Page> visit(const std::string& caption, PageKind kind) {
        select(caption);
        return std::static_pointer_cast<Page>(pageOf(kind, "AD 1"));
    }

    // Run, then the verdict of combination id: the strength in column `column` of the tension
    // page's grid (pullout grid when `pullout`), the combined ratio and remark of the Interaction
    // Ratios page.
    Verdict runAndRead(int id, int column, bool pullout) {
        shell.messages.clear();
        pressRun();
        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
        Verdict v;
        auto tension =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        const platform::Grid& grid =
            pullout ? *tension->vaSpreadGroupTension2 : *tension->vaSpreadGroupTension1;
        v.strength = grid.Text(column, kHeaderRows + id);
        auto ratios = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& shear = *ratios->vaSpreadComb[0];
        v.combined = shear.Text(8, id);
        v.remark = shear.Text(10, id);
        return v;
    }
};

// ---- Bonded anchors in seismic combinations -------------------------------------------------

// The bonded 2 x 2 grid of the result fixtures (tau 1 ksi, hef 6 in) under seismic risk High: a
// gravity combination and a seismic one of the same tension.
resultfixtures::Connection bondedSeismic() {
    resultfixtures::Connection c = resultfixtures::bonded();
    c.seismicRisk = 2;
    c.combinations = {{"1.2D + 1.6L", -30, 2}, {"1.2D + 1.0EQ", -30, 2}};
    return c;
}

TEST_F(DesignVerdicts, BondedSeismicCombinationKeepsItsBondWithoutAVisitToAnchorParameters) {
    // A project whose bond reductions were never given (0): the run reads them as 1.0.
    enter(bondedSeismic(), {flagTrue, flagTrue, 0.0f, 0.0f});
    constexpr int bond = 4; // Group Pullout / Bond Strength, Group Capacity
    const Verdict gravity = runAndRead(1, bond, true);
    const Verdict seismic = runAndRead(2, bond, true);
    ASSERT_NE(seismic.strength, "N/A");
    // Both combinations pull all four anchors alike: the seismic bond strength is the gravity one
    // times 0.75 (ACI 318 D.3.3.3), the reduction of 1.0 taking nothing off and the seismic
    // combination getting no short-term increase.
    EXPECT_NEAR(std::stod(seismic.strength), 0.75 * std::stod(gravity.strength), 0.0015);
    EXPECT_EQ(seismic.remark, kelvarin::frmAnchorGroup::kNoGood) << seismic;

    // A visit to Anchor Parameters and back changes nothing.
    select("Anchor Parameters");
    select("Project Information");
    EXPECT_EQ(runAndRead(2, bond, true), seismic);

    // File > New after a project with a factor of 0.5 starts the next one without a reduction.
    projectData().BondSeismicReduction = 0.5f;
    projectData().BondSeismicShearReduction = 0.5f;
    programState().ProjectChanged = 0;
    main->mnuFileNew->click();
    enter(bondedSeismic(), keptOptions());
    EXPECT_EQ(runAndRead(2, bond, true), seismic);
}

// ---- Shear breakout of a new project -------------------------------------------------------

TEST_F(DesignVerdicts, EveryNewProjectChecksBothShearBreakouts) {
    // Anchor Parameters shows "Yes" for both questions of the program's first project.
    auto page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    EXPECT_TRUE(page->optConsiderShearBreakout[0]->Value());
    EXPECT_TRUE(page->optConsiderParallelShearBreakout[0]->Value());
    select("Project Information");

    // A design entered without opening that page runs with both checks.
    enter(resultfixtures::castInGrid(), keptOptions());
    pressRun();
    const grendolt::collAnchors* group = kelvarin::design::lastRun().anchors();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->ConsiderShearBreakOut);
    EXPECT_TRUE(group->ConsiderParallelShearBreakOut);

    // The person answers No to both; File > New starts the next project as the program starts
    // its first one, with both checks (a choice kept out of sight would leave them out).
    projectData().ConsiderShearBreakOut = 0;
    projectData().ConsiderParallelShearBreakOut = 0;
    programState().ProjectChanged = 0;
    main->mnuFileNew->click();
    enter(resultfixtures::castInGrid(), keptOptions());
    pressRun();
    group = kelvarin::design::lastRun().anchors();
    ASSERT_TRUE(group);
    EXPECT_TRUE(group->ConsiderShearBreakOut);
    EXPECT_TRUE(group->ConsiderParallelShearBreakOut);
}

// ---- Hooked bolts ---------------------------------------------------------------------------

TEST_F(DesignVerdicts, HookShorterThanThreeDiametersIsRefusedBeforeTheRun) {
    // The 2 x 2 grid of 3/4 in bolts as hooked bolts: 3 da = 2.25 in (ACI 318 D.5.3.5).
    const auto hooked = [&](float hook) {
        enter(resultfixtures::castInGrid(), keptOptions());
        for (auto& p : projectData().AnchorData.AnchorProps) {
            p.AnchorKind = "Hooked Bolt";
            p.HookLength = hook;
        }
    };
    hooked(2);
    shell.messages.clear();
    pressRun();
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages.front(),
              "The design was not run.\r\n\r\nThe hook length of anchors 1 to 4 is 2 in, shorter "
              "than the 2.25 in (3 da) that a hooked bolt of 0.75 in diameter needs (ACI 318 "
              "D.5.3.5). Enter a hook length of at least 3 anchor diameters on the Anchor Layout "
              "page.");
    EXPECT_EQ(programState().ResultsAvailable, 0);

    // One anchor short of the others is named alone.
    hooked(2.25f);
    projectData().AnchorData.AnchorProps[3].HookLength = 1.5f;
    shell.messages.clear();
    pressRun();
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_NE(shell.messages.front().find("The hook length of anchor 3 is 1.5 in, shorter"),
              std::string::npos)
        << shell.messages.front();

    // 2.25 in runs: Np = 0.9 f'c eh da = 0.9 x 4,000 psi x 2.25 in x 0.75 in = 6,075 lb, the
    // basic pullout strength of one anchor.
    hooked(2.25f);
    shell.messages.clear();
    pressRun();
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    EXPECT_EQ(programState().ResultsAvailable, -1);
    auto tension =
        visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
    EXPECT_EQ(tension->vaSpread1->Text(4, kHeaderRows + 1), "6.075");
}

// ---- The seismic factor on steel by edition ------------------------------------------------

// Four 1/4 in headed studs at 6 in, hef 4 in, in the 24 x 24 x 36 in pedestal of 4,000 psi
// concrete, seismic risk High, steel governing in tension: Ase = 0.049 sq in, futa = 65 ksi
// (below 1.9 fya = 96.9 ksi), Abrg = 0.147 sq in. A gravity and a seismic combination, each of
// 6 kips of tension and 2.35 kips of shear along X.
struct StudCase {
    const char* name;
    int edition;
    bool alternative;     // "Consider 0.4 seismic factor in lieu of ductility"
    const char* steel;    // the seismic combination's design steel strength in tension
    float steelFactor;    // the factor that multiplies it
    const char* shear;    // its design shear strength (breakout governs)
    const char* combined; // tension ratio + shear ratio
    const char* remark;
    const char* caption; // of the result pages' seismic factor
};

resultfixtures::Connection studs(const StudCase& k) {
    resultfixtures::Connection c = resultfixtures::castInGrid();
    c.edition = k.edition;
    c.embedment = 4;
    c.seismicRisk = 2;
    c.seismicDuctility = k.alternative;
    c.combinations = {{"1.2D + 1.6L", -6, 2.35f}, {"1.2D + 1.0EQ", -6, 2.35f}};
    return c;
}

void makeStuds() {
    auto& m = projectData();
    for (auto& p : m.AnchorData.AnchorProps) {
        p.AnchorKind = "Headed Stud";
        p.Diameter = 0.25f;
        p.Area = 0.049f;
        p.BearingArea = 0.147f;
        p.MinTensile = 65;
        p.MinYield = 51;
        p.AnchorDescription = "1/4 in headed stud";
    }
    m.DatabaseBearingArea = 0.147f;
}

// Steel in tension: Nsa = n Ase futa = 4 x 0.049 x 65 = 12.74 kips, phi = 0.75 (D.4.4),
// phi Nsa = 9.555 kips. The gravity combination (row 1) keeps it under every edition; in the
// seismic one (row 2):
//   2008:           9.555 (D.3.3.3 reduces the concrete modes only)
//   2005:           0.75 x 9.555 = 7.166 (D.3.3.3: 0.75 phi Nn for every mode)
//   2008 with 0.4:  0.4 x 9.555 = 3.822 (D.3.3.6: 0.4 x the strength of D.3.3.3)
//   2005 with 0.4:  0.4 x 0.75 x 9.555 = 2.867 (D.3.3.5 on the strength of D.3.3.3)
// Shear: concrete breakout governs, 4.475 kips with its 0.75 under both editions (1.790 with
// 0.3); the steel, 0.65 x 12.74 = 8.281 kips, and the pryout lie above it.
// Combined, against the allowable 1.2 (D.7.3):
//   2008:           6 / 9.555 + 2.35 / 4.475 = 0.628 + 0.525 = 1.153  OK
//   2005:           6 / 7.166 + 2.35 / 4.475 = 0.837 + 0.525 = 1.362  No Good
//   2008 with 0.4:  6 / 3.822 + 2.35 / 1.790 = 1.570 + 1.313 = 2.883  No Good
//   2005 with 0.4:  6 / 2.867 + 2.35 / 1.790 = 2.093 + 1.313 = 3.406  No Good
// One program session an edition.
const StudCase studCases[] = {
    {"2008", 2008, false, "9.555", 1.0f, "4.475", "1.153", "", "Seismic Factor"},
    {"2005", 2005, false, "7.166", 0.75f, "4.475", "1.362", "No Good", "Seismic Factor, All Modes"},
    {"2008 with 0.4", 2008, true, "3.822", 0.4f, "1.790", "2.883", "No Good",
     "Seismic Factor (Steel 0.400)"},
    {"2005 with 0.4", 2005, true, "2.867", 0.3f, "1.790", "3.406", "No Good",
     "Seismic Factor, All Modes"},
};

void PrintTo(const StudCase& k, std::ostream* out) {
    *out << k.name;
}

class StudsByEdition : public DesignVerdicts, public ::testing::WithParamInterface<StudCase> {};

TEST_P(StudsByEdition, SeismicFactorOnTheSteelOfStuds) {
    const StudCase& k = GetParam();
    enter(studs(k), keptOptions());
    makeStuds();
    constexpr int steel = 4; // Group Steel Strength, Group Capacity
    const Verdict gravity = runAndRead(1, steel, false);
    EXPECT_EQ(gravity.strength, "9.555");
    const Verdict seismic = runAndRead(2, steel, false);
    EXPECT_EQ(seismic, (Verdict{k.steel, k.combined, k.remark}));
    const grendolt::cAnchorCapacity* c = kelvarin::design::lastRun().groupCapacityOf(2);
    ASSERT_TRUE(c);
    EXPECT_FLOAT_EQ(c->SeismicSteelFactor, k.steelFactor);
    EXPECT_EQ(c->GovernTensileConcStrength, "TENSILESTEEL");
    auto ratios = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
    EXPECT_EQ(ratios->vaSpreadComb[0]->Text(3, 2), k.shear);

    // Both result pages name the modes their seismic factor multiplies, readable whole.
    auto tension =
        visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
    EXPECT_EQ(tension->lblSeismicFactor->Caption(), k.caption);
    EXPECT_TRUE(testsupport::cutTexts(*tension).empty());
    auto shear =
        visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    EXPECT_EQ(shear->lblSeismicFactor->Caption(), k.caption);
    EXPECT_TRUE(testsupport::cutTexts(*shear).empty());

    // Pictures of both pages whole, at their designed size.
    const std::string name = std::string("-studs-") + k.name + ".png";
    kelvarin::frmAnchorStrength tensionPage(projectData());
    tensionPage.Load();
    EXPECT_TRUE(testsupport::saveWindowPicture(tensionPage, "frmAnchorStrength" + name));
    kelvarin::frmShearCapacity shearPage(projectData());
    shearPage.Load();
    EXPECT_TRUE(testsupport::saveWindowPicture(shearPage, "frmShearCapacity" + name));
}

// "2005 with 0.4" is named "ACI318_2005_with_0_4".
INSTANTIATE_TEST_SUITE_P(DesignVerdicts, StudsByEdition, ::testing::ValuesIn(studCases),
                         [](const auto& info) {
                             std::string id = "ACI318_";
                             for (const char ch : std::string(info.param.name))
                                 id += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
                             return id;
                         });

// ---- Anchor reinforcement in place of the breakout ------------------------------------------

// The texts drawn on a Recommendations page's upper pane, beside its plan.
std::vector<std::string> recommendationTexts() {
    auto page = std::dynamic_pointer_cast<kelvarin::results::frmGraphicalResults>(
        pageOf(PageKind::GraphicalResults, "AD 1"));
    std::vector<std::string> texts;
    if (!page)
        return texts;
    for (const platform::DrawnItem& item : page->Surface().displayList())
        if (!item.text.empty())
            texts.push_back(item.text);
    return texts;
}

// A 2 x 2 of 5/8 in headed bolts at 6 in, hef 6 in, in an 18 x 96 x 12 in footing, typed after
// File > New with "Reinf Contributes in Resisting Tension" and "... Shear" Yes (Anchor
// Parameters, Additional Parameters), the live load pulling and bending it both ways: N -4
// kips, Mz 1 kip-ft, Vz 1 kip, Mx 1 kip-ft. The program's combinations of the four load cases
// take 1.6 of the live load in combination 2 (1.2D + 1.6L), the most of any:
//   N = -6.4 kips, -1.6 on each anchor; Mz = Mx = 1.6 kip-ft = 19.2 kip-in, on each anchor
//   19.2 x 3 / (4 x 3^2) = 1.6 kips of each moment: -1.6 - 1.6 - 1.6 = -4.8, -1.6 (twice) and
//   +1.6 kips; the anchors in tension carry 4.8 + 1.6 + 1.6 = 8.0 kips. Vz = 1.6 kips; no shear
//   along X.
// The breakout is left to the reinforcement, as the option means; the Recommendations pages say
// what that reinforcement must carry and that it is developed on both sides of the breakout
// surface (ACI 318-08 D.5.2.9, D.6.2.9), where they said only "Reinforcement will be designed".
TEST_F(DesignVerdicts, AnchorReinforcementPagesSayWhatItMustCarry) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    main->showNormal();
    main->resize(1280, 800);
    ASSERT_TRUE(testsupport::activateWindow(*main));
    QTreeWidget& tree = *explorer().tree();
    const shelltest::TypedProject footing = {
        .name = "ReinforcedFooting",
        .width = "18",
        .length = "96",
        .product = 1,
        .loads = {{"Live", {"-4", nullptr, "1", "1", "1"}}},
    };
    shelltest::typeProject(tree, footing);
    auto parameters =
        shelltest::showPage<kelvarin::input::frmInput>(tree, "Anchor Parameters", PageKind::Input);
    parameters->SSTab1->setTab(1);
    for (QWidget* yes : {parameters->optReinftTension[1], parameters->optReinftShear[1]})
        shelltest::clickChoice(*yes);
    select("Project Information");
    ASSERT_EQ(projectData().AnchorData.ConsiderTensileReinf, flagTrue);
    ASSERT_EQ(projectData().AnchorData.ConsiderShearReinf, flagTrue);
    shell.messages.clear();
    pressRun();
    ASSERT_TRUE(shell.messages.empty()) << shell.messages.front();

    const auto containsInOrder = [](const std::vector<std::string>& texts,
                                    const std::vector<std::string>& lines) {
        auto at = texts.begin();
        for (const auto& line : lines) {
            at = std::find(at, texts.end(), line);
            if (at == texts.end())
                return ::testing::AssertionFailure()
                       << "\"" << line << "\" missing from " << ::testing::PrintToString(texts);
        }
        return ::testing::AssertionSuccess();
    };
    testsupport::clickNode(tree, "Tensile Capacity");
    QCoreApplication::processEvents();
    EXPECT_TRUE(containsInOrder(recommendationTexts(),
                                {"Anchor reinforcement", "must carry", "Nua = 8.000 kips",
                                 "(Load Combination 2),", "developed on both",
                                 "sides of the breakout", "surface"}));
    EXPECT_TRUE(testsupport::saveWindowPicture(
        *main, "frmGraphicalResults-anchor-reinforcement-tension.png"));
    testsupport::clickNode(tree, "Shear Capacity");
    QCoreApplication::processEvents();
    const auto shear = recommendationTexts();
    EXPECT_TRUE(containsInOrder(shear, {"Anchor reinforcement", "must carry", "Vua,z = 1.600 kips",
                                        "(Load Combination 2),", "developed on both",
                                        "sides of the breakout", "surface"}));
    EXPECT_FALSE(testsupport::anyTextHolds(shear, "Vua,x")) << "no shear along X";
    EXPECT_TRUE(testsupport::saveWindowPicture(
        *main, "frmGraphicalResults-anchor-reinforcement-shear.png"));
}

} // namespace
