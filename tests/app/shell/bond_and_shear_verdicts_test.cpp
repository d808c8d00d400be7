// Strengths a person reads after the Run command where a result could follow something other than
// the input: the bond strength of an adhesive product in a seismic combination (cracked and
// uncracked concrete, a product with and without a seismic bond stress of its own), and the
// shear strength of each direction of a grid whose other direction or other combination decides
// the governing mode, and the Failure Mode page naming the mode of the combination that fails;
// the single-anchor rows of anchors typed to two embedments, each of its own hef, and of the
// design's mirror image.
// The product is chosen from the anchor database on the Anchor Layout page,
// the pages are reached through the explorer and the values read where the person reads them.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "app/data/anchor_product.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/design_run.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmbondedanchorprop.h"
#include "app/results/tables/frmshearcapacity.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "controls/plovane/cvplovane.h"
#include "engine/model/capacity.h"
#include "engine/model/governing_modes.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/post_installed.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "qt_application.h"
#include "tests/app/input/anchor_layout/anchor_layout_fixtures.h"
#include "tests/fixtures/result_fixtures.h"
#include "typed_project.h"
#include "window_picture.h"
#include "window_texts.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTreeWidget>

#include <cmath>
#include <map>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::projectData;
namespace anchorcolumn = kelvarin::anchorcolumn;
using kelvarin::results::kHeaderRows;

namespace {

// Positions in the factory tables and the picker's list.
constexpr int mechanicalTable = 2;
constexpr int bondedTable = 3;
constexpr int fiveEighthsInch = 2; // the 5/8 in. product, third in each table

class BondAndShearVerdicts : public shelltest::ActiveMainWindowTest {
protected:
    // The connection as the project on screen (interaction limit 1.2, no reinforcement input;
    // applied: a footing whose member page is complete, as a file needs it), then on Anchor
    // Layout the person picks the 5/8 in. product of the table and, when asked for, the concrete
    // condition; then leaves the page.
    void enter(const resultfixtures::Connection& c, int table, int condition = -1,
               bool applied = false) {
        if (applied) {
            resultfixtures::writeAppliedProject(c);
        } else {
            resultfixtures::writeProject(c);
            projectData().AnchorData.Criteria.AllowableInteractionRatio = 1.2f;
            projectData().MemberData.EnableReinfParameters = 0;
        }
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        ASSERT_TRUE(layout);
        anchorlayouttest::chooseAnchor(*layout, table, fiveEighthsInch);
        if (condition >= 0)
            testsupport::clickOn(*layout->optConcCondition[static_cast<std::size_t>(condition)]);
        testsupport::clickNode(tree(), "Project Information");
    }

    // The nominal group bond strength of a combination on Anchor Tension Capacity, kips.
    double nominalBond(int id) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        return std::stod(page->vaSpreadGroupTension2->Text(2, kHeaderRows + id));
    }

    // What the bond strength window shows, opened from the tension page and closed.
    struct BondWindow {
        std::string cac;    // Critical edge distance cac
        std::string psiPNa; // psi p,Na
        std::string psiG;   // psi g,Na
    };
    BondWindow bondWindow() {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        BondWindow shown;
        shell.prompts.answerModal([&](QWidget& w) {
            auto* window = dynamic_cast<kelvarin::frmBondedAnchorProp*>(&w);
            ASSERT_NE(window, nullptr);
            shown = {window->lblCacValue->Caption(), window->lblYcpN->Caption(),
                     window->lblYgN->Caption()};
            testsupport::clickOn(*window->cmdOK);
        });
        testsupport::clickOn(*page->cmdBondStrengthParameters);
        return shown;
    }
    std::string groupBondFactor() { return bondWindow().psiG; }

    // A value of the tension page's group grids for a combination: 1 steel and breakout, 2
    // pullout or bond and side-face blowout.
    std::string tensionCell(int grid, int column, int id) {
        auto page =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        const auto& shown = grid == 1 ? *page->vaSpreadGroupTension1 : *page->vaSpreadGroupTension2;
        return shown.Text(column, kHeaderRows + id);
    }
    // The interaction ratios of a combination: shear along X (its design strength and ratio)
    // and tension (ratio).
    struct Ratios {
        std::string shearStrengthX, shearRatioX, tension;
    };
    Ratios ratios(int id) {
        auto page = visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
        const platform::Grid& shear = *page->vaSpreadComb[0];
        const platform::Grid& tension = *page->vaSpreadComb[1];
        return {shear.Text(3, id), shear.Text(4, id), tension.Text(tensionRatioColumn, id)};
    }
    static constexpr int tensionRatioColumn = 4;

    // File > New, then File > Open of the file, the messages of the opening kept.
    void openAfterFileNew(const std::filesystem::path& file) {
        if (kelvarin::programState().ProjectChanged != 0)
            shell.prompts.answer(platform::MsgResult::No);
        main->mnuFileNew->click();
        shell.messages.clear();
        shell.prompts.answerFile(file.string());
        main->mnuFileOpen->click();
        ASSERT_EQ(kelvarin::programState().CurrentProjectPath, file.string());
    }
};

// The user's anchor database, the copy of the factory one in the data folder.
std::string usersDatabase() {
    return (durnixa::defaultDatabaseFolder() / durnixa::DefaultDatabaseFileName).string();
}

// The user's database changes a value of a product of the factory tables.
void setAProductsValue(const char* table, const char* product, const char* column,
                       const platform::FieldValue& value) {
    durnixa::Connection connection;
    connection.DataFile = usersDatabase();
    auto rows = connection.GetConnection()->openTable(table);
    rows->setFilter("[Anchor Description] = '" + std::string(product) + "'");
    ASSERT_TRUE(rows->hasCurrentRow());
    rows->setValue(column, value);
    rows->updateBatch();
}

// The user's database changes a value of the factory 5/8 in. adhesive product.
void setTheProductsValue(const char* column, const platform::FieldValue& value) {
    setAProductsValue("Bonded", "5/8 in. Sample Adhesive Anchor", column, value);
}
void setTheProductsValue(const char* column, double value) {
    setTheProductsValue(column, platform::FieldValue(value));
}

// The user's database gives the factory 5/8 in. adhesive product a seismic bond stress of its own.
void giveTheProductASeismicBondStress(double ksi) {
    setTheProductsValue(anchorcolumn::SeismicTensionPullout, ksi);
}

// ---- Adhesive anchors in seismic combinations ----------------------------------------------

// A 48 x 48 x 12 in footing of 4,000 psi concrete with 2 x 2 adhesive anchors 6 in apart, hef
// 4.5 in, seismic risk High; a gravity and a seismic combination of the same 8 kips of tension.
// The factory "5/8 in. Sample Adhesive Anchor": da 0.625 in, tau_cr 0.75 ksi, tau_uncr 1.65 ksi,
// kc 17, cac 2 hef = 9 in, no seismic bond stress of its own.
//   scr,Na = 20 da sqrt(tau_uncr / 1.45) = 12.5 x sqrt(1650 / 1450) = 13.334 in (< 3 hef = 13.5),
//   ccr,Na = 6.667 in; the edges, 21 in away, are out of reach: psi_ed,Na = psi_cp,Na = 1.
//   ANa / ANao = ((6 + 13.334) / 13.334)^2 = 2.1024.
//   Nba = tau pi da hef: 0.75 x 3.14159 x 0.625 x 4.5 = 6.6268 kips (cracked),
//   1.65 x 3.14159 x 0.625 x 4.5 = 14.5790 kips (uncracked).
//   tau_k,max = 17 sqrt(4000 x 4.5) / (pi 0.625) = 1161.6 psi.
//   Cracked: psi_g,Na0 = 2 - (750 / 1161.6)^1.5 = 1.4812; psi_g,Na = 1.4812 + sqrt(6 / 13.334)
//   (1 - 1.4812) = 1.1584; Nag = 2.1024 x 1.1584 x 6.6268 = 16.139 kips.
//   Uncracked: psi_g,Na0 = 2 - (1650 / 1161.6)^1.5 = 0.307, psi_g,Na = 0.772, taken as 1;
//   Nag = 2.1024 x 14.5790 = 30.651 kips.
resultfixtures::Connection adhesiveFooting() {
    resultfixtures::Connection c = resultfixtures::bonded();
    c.width = c.length = 48;
    c.height = 12;
    c.embedment = 4.5f;
    c.seismicRisk = 2;
    c.concreteCondition = 0;
    c.combinations = {{"1.2Dead + 1.6Live", -8}, {"0.9Dead + 1.0Earthquake", -8}};
    return c;
}

TEST_F(BondAndShearVerdicts, SeismicBondOfAProductWithoutASeismicStressIsTheCrackedOne) {
    // Cracked concrete: the seismic combination takes tau_cr (with no reduction given), so both
    // combinations show 16.139 kips and one psi g,N, 1.158.
    enter(adhesiveFooting(), bondedTable);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Adhesive Anchor");
    run();
    EXPECT_NEAR(nominalBond(1), 16.139, 0.002);
    EXPECT_NEAR(nominalBond(2), 16.139, 0.002);
    EXPECT_EQ(groupBondFactor(), "1.158");

    // Uncracked concrete, chosen on Anchor Layout: the gravity combination takes tau_uncr,
    // 30.651 kips; the seismic one still tau_cr: 2.1024 x 1 x 6.6268 = 13.932 kips.
    enter(adhesiveFooting(), bondedTable, 1);
    ASSERT_EQ(projectData().ConcreteUncracked, 1);
    run();
    EXPECT_NEAR(nominalBond(1), 30.651, 0.002);
    EXPECT_NEAR(nominalBond(2), 13.932, 0.002);
    EXPECT_EQ(groupBondFactor(), "1.000");
    visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
    EXPECT_TRUE(
        testsupport::saveWindowPicture(*main, "frmAnchorStrength-bonded-uncracked-seismic.png"));
}

TEST_F(BondAndShearVerdicts, AProductsOwnSeismicBondStressIsKept) {
    // The user's database gives the 5/8 in. product a seismic bond stress of 0.5 ksi: the
    // seismic combination takes it, with psi g,N still worked out from tau_cr:
    // 2.1024 x 1.1584 x 0.5 x 3.14159 x 0.625 x 4.5 = 16.139 x 0.5 / 0.75 = 10.759 kips.
    giveTheProductASeismicBondStress(0.5);
    enter(adhesiveFooting(), bondedTable);
    run();
    EXPECT_NEAR(nominalBond(1), 16.139, 0.002);
    EXPECT_NEAR(nominalBond(2), 10.759, 0.002);
    EXPECT_EQ(groupBondFactor(), "1.158");
}

// The factory 5/8 in. adhesive product without a bond stress in cracked concrete (the user's
// database holds NULL there), chosen for the cracked footing above: the person is told, and the
// bond is checked with the least cracked stress ACI 318-11 Table D.5.5.2 gives an adhesive anchor
// without product data, 200 psi (1.65 x 200 / 650 = 0.508 ksi is larger), never the uncracked
// 1.65 ksi. Once the bond read "N/A" on the tension page and dropped out of the design.
//   Nba = 0.2 x 3.14159 x 0.625 x 4.5 = 1.7671 kips; tau_k,max 1161.6 psi:
//   psi g,Na0 = 2 - (200 / 1161.6)^1.5 = 1.9286, psi g,Na = 1.9286 - sqrt(6 / 13.334) x 0.9286
//   = 1.3057; Nag = 2.1024 x 1.3057 x 1.7671 = 4.851 kips in both combinations (no reduction
//   for seismic loads given).
TEST_F(BondAndShearVerdicts, ACrackedDesignOfAProductWithoutACrackedBondStressTakesTheLeastOne) {
    setTheProductsValue(anchorcolumn::BondCracked, platform::FieldValue::null());
    enter(adhesiveFooting(), bondedTable);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Adhesive Anchor");
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(
        shell.messages.back(),
        std::string{"The anchor \"5/8 in. Sample Adhesive Anchor\" gives no bond stress in cracked "
                    "concrete.\rIn cracked concrete the design takes 0.200 ksi, the least bond "
                    "stress in cracked concrete ACI 318 gives an adhesive anchor without product "
                    "data, for its bond strength; never its 1.650 ksi in uncracked concrete."});
    run();
    EXPECT_NEAR(nominalBond(1), 4.851, 0.002);
    EXPECT_NEAR(nominalBond(2), 4.851, 0.002);
    EXPECT_EQ(groupBondFactor(), "1.306");
}

// ---- A product row holding a value the design cannot use ----------------------------------

// Two factory "3/8 in. Sample Wedge Anchor" (da 0.375 in, Nsa 5.52 kips, Np,uncr 3.3 kips, kc,uncr
// 24, cac 6.5 in), hef 4 in, 6 in apart in the middle of a 48 x 48 x 12 in footing of 4,000 psi
// uncracked concrete, category 1, pulled by 4 kips:
//   Steel (D.5.1): 2 x 5.52 = 11.04 kips, phi 0.75: 8.280 kips.
//   Pullout (D.5.3), psi c,P 1 (the product's uncracked value): 2 x 3.3 = 6.6 kips, phi 0.65:
//   4.290 kips.
//   Breakout (D.5.2): Nb = 24 sqrt(4000) 4^1.5 = 12.143 kips, ANc / ANco = 18 x 12 / 144 = 1.5,
//   the edges beyond cac: 1.5 x 12.143 = 18.215 kips, phi 0.65: 11.840 kips.
//   Pullout governs: 4 / 4.290 = 0.932 (the steel alone: 4 / 8.280 = 0.483).
resultfixtures::Connection wedgePair() {
    resultfixtures::Connection c;
    c.kind = resultfixtures::AnchorKind::Mechanical;
    c.pattern = 2;
    c.anchors = {{-3, 0}, {3, 0}};
    c.width = c.length = 48;
    c.height = 12;
    c.embedment = 4;
    c.concreteCondition = 1;
    c.combinations = {{"1.2D + 1.6L", -4}};
    return c;
}

// The project of two wedge anchors saved with the 5/8 in. one and opened again; the user's
// database then holds the text 'abc' as the 3/8 in. anchor's pullout strength in uncracked
// concrete. Chosen in Anchor Layout's list, the 3/8 in. anchor is refused by name, and the design
// keeps its whole product (Save writes the same bytes): once the text read as "the product gives
// no pullout strength", and Run showed pullout N/A, the steel's 8.280 kips and a ratio of 0.483
// where the row's own 3.3 kips gives 4.290 and 0.932. With the value mended the anchor is taken.
TEST_F(BondAndShearVerdicts, AWedgeAnchorWhosePulloutIsNoNumberIsRefusedByName) {
    constexpr bool applied = true;
    enter(wedgePair(), mechanicalTable, -1, applied);
    const auto file = testsupport::testHome() / "wedges.kvN";
    shell.prompts.answerFile(file.string());
    main->mnuFileSave->click(); // an untitled project: Save asks for the name
    openAfterFileNew(file);
    ASSERT_TRUE(shell.messages.empty()) << shell.messages.front();
    const auto savedBytes = [&] {
        main->mnuFileSave->click();
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    testsupport::clickNode(tree(), "Project Information");
    const std::string saved = savedBytes();
    openAfterFileNew(file);

    setAProductsValue("Mechanical", "3/8 in. Sample Wedge Anchor", anchorcolumn::PulloutUncracked,
                      "abc");
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    auto& picker = *layout->fraAnchorDatabase->cvPlovane1;
    const int described = picker.GetColumnIndex(anchorcolumn::AnchorDescription);
    shell.messages.clear();
    anchorlayouttest::chooseInList(*picker.PVComboBox, 0, described);
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "The anchor \"3/8 in. Sample Wedge Anchor\" of the table \"Mechanical\" in the "
                  "anchor database\r\n" +
                  usersDatabase() +
                  "\r\nholds the text \"abc\" in its column \"Pullout Strength Uncracked "
                  "Concrete\", where the design needs a number above 0, so it cannot be "
                  "chosen.\r\n\r\nThe design keeps its anchor \"5/8 in. Sample Wedge Anchor\". "
                  "Correct the value with Tools > Edit Anchor Database, or choose another "
                  "anchor."});
    EXPECT_EQ(picker.txtDescription->Text(), "5/8 in. Sample Wedge Anchor");
    testsupport::clickNode(tree(), "Project Information");
    EXPECT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Wedge Anchor");
    EXPECT_TRUE(savedBytes() == saved) << "the saved file holds another product";

    setAProductsValue("Mechanical", "3/8 in. Sample Wedge Anchor", anchorcolumn::PulloutUncracked,
                      3.3);
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    anchorlayouttest::chooseInList(*layout->fraAnchorDatabase->cvPlovane1->PVComboBox, 0,
                                   described);
    testsupport::clickNode(tree(), "Project Information");
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "3/8 in. Sample Wedge Anchor");
    run();
    EXPECT_EQ(tensionCell(2, 4, 1), "4.290");
    EXPECT_EQ(ratios(1).tension, "0.932");
}

// ---- The bond strength of the input on screen, whatever came before it ---------------------

// The "5/8 in. Sample Adhesive Anchor" (da 0.625 in, tau_cr 0.75 ksi, tau_uncr 1.65 ksi, kc 17
// cracked, cac multiplier 2) in a 48 x 48 x 12 in footing of 4,000 psi cracked concrete: 2 x 2 at
// 6 in, hef 5 in, at X 14 and 20 in and Z -3 and 3 in: 4 in from the +X face, 21 in from the Z
// faces. One combination of 2.4 kips of tension and 1.6 kips of shear toward the +X face.
//   scr,Na = 12.5 sqrt(1650 / 1450) = 13.334 in (< 3 hef), ccr,Na = 6.667 in;
//   ANa / ANao = (6.667 + 6 + 4) (6.667 + 6 + 6.667) / 13.334^2 = 322.24 / 177.80 = 1.8124;
//   psi ed,Na = 0.7 + 0.3 x 4 / 6.667 = 0.880; in cracked concrete psi p,Na = 1;
//   tau_k,max = 17 sqrt(4000 x 5) / (pi 0.625) = 1224.4 psi: psi g,Na0 = 2 - (750 / 1224.4)^1.5
//   = 1.5206, psi g,Na = 1.5206 - sqrt(6 / 13.334) x 0.5206 = 1.1714;
//   Nba = 0.75 pi 0.625 x 5 = 7.3631 kips: Nag = 1.8124 x 0.880 x 1.1714 x 7.3631 = 13.757 kips.
//   Breakout: Nb = 17 sqrt(4000) 5^1.5 = 12.021 kips, ANc / ANco = 17.5 x 21 / 225 = 1.6333,
//   psi ed,N = 0.7 + 0.3 x 4 / 7.5 = 0.86, psi c,N = psi cp,N = 1 (cracked): Ncbg = 16.886 kips,
//   phi 0.65: 10.976 kips.
//   Read in uncracked concrete the product's cac is 2 hef = 10 in, which in cracked concrete
//   would give psi p,Na = 6.667 / 10 = 0.667 and psi cp,N = 7.5 / 10 = 0.75.
resultfixtures::Connection adhesiveNearAnEdge() {
    resultfixtures::Connection c = adhesiveFooting();
    c.embedment = 5;
    c.seismicRisk = 0;
    c.pattern = 2;
    c.anchors = {{14, -3}, {20, -3}, {14, 3}, {20, 3}};
    c.combinations = {{"1.2D + 1.0L", -2.4f, 1.6f}};
    return c;
}

TEST_F(BondAndShearVerdicts, CrackedConcreteTakesNoCriticalEdgeDistanceWhateverCameBefore) {
    constexpr int nominalBondColumn = 2; // Pullout/Bond Capacity
    constexpr int breakoutColumn = 10;   // Group Concrete Breakout, Group Capacity
    struct Shown {
        double bond, breakout;
        std::string cac, psiPNa;
    };
    const auto shown = [&] {
        run();
        const BondWindow window = bondWindow();
        return Shown{std::stod(tensionCell(2, nominalBondColumn, 1)),
                     std::stod(tensionCell(1, breakoutColumn, 1)), window.cac, window.psiPNa};
    };
    const auto expectFresh = [&](const char* when) {
        SCOPED_TRACE(when);
        const Shown s = shown();
        EXPECT_NEAR(s.bond, 13.757, 0.003);
        EXPECT_NEAR(s.breakout, 10.976, 0.002);
        EXPECT_EQ(s.cac, "0.000");
        EXPECT_EQ(s.psiPNa, "1.000");
    };
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveNearAnEdge(), bondedTable, -1, applied);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Adhesive Anchor");
    expectFresh("picked in cracked concrete");

    // Uncracked, then Cracked again, clicked on Anchor Layout.
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    testsupport::clickOn(*layout->optConcCondition[1]);
    testsupport::clickOn(*layout->optConcCondition[0]);
    testsupport::clickNode(tree(), "Project Information");
    expectFresh("after Uncracked and Cracked");

    // A file saved by a build that kept the uncracked cac multiplier in cracked concrete, opened.
    auto& product = *projectData().PostInstalledAnchorData;
    product.ComputeCritEdgeDistCac = false;
    product.CriticalEdgeDistanceCacMultiplier = 2;
    const auto file = testsupport::testHome() / "stale-cac.kvN";
    shell.prompts.answerFile(file.string());
    main->mnuFileSave->click(); // an untitled project: Save asks for the name
    ASSERT_EQ(kelvarin::programState().CurrentProjectPath, file.string());
    main->mnuFileNew->click();
    shell.prompts.answerFile(file.string());
    main->mnuFileOpen->click();
    ASSERT_EQ(kelvarin::programState().CurrentProjectPath, file.string());
    expectFresh("the file opened");

    // File > New after the uncracked project leaves no product behind.
    enter(adhesiveNearAnEdge(), bondedTable, 1, applied);
    run();
    EXPECT_EQ(bondWindow().cac, "10.000");
    if (kelvarin::programState().ProjectChanged != 0)
        shell.prompts.answer(platform::MsgResult::No);
    main->mnuFileNew->click();
    EXPECT_FALSE(projectData().PostInstalledAnchorData);
}

TEST_F(BondAndShearVerdicts, WithoutASeismicRiskNoCombinationTakesTheSeismicBond) {
    // The footing of the seismic tests, 18 in deep, uncracked, seismic risk None: the combination
    // named with Earthquake takes tau_uncr like the gravity one, 30.651 kips, and the same tension
    // ratio for the same 8 kips (with the seismic bond, 13.932 kips, it would govern instead of
    // the breakout).
    resultfixtures::Connection c = adhesiveFooting();
    c.height = 18;
    c.seismicRisk = 0;
    enter(c, bondedTable, 1);
    ASSERT_EQ(projectData().AnchorData.SeismicRisk, 0);
    run();
    EXPECT_NEAR(nominalBond(1), 30.651, 0.002);
    EXPECT_NEAR(nominalBond(2), 30.651, 0.002);
    EXPECT_EQ(ratios(2).tension, ratios(1).tension);
}

TEST_F(BondAndShearVerdicts, PryoutOfASeismicCombinationTakesTheSeismicBond) {
    // The footing of the seismic tests, 18 in deep, uncracked, seismic risk High, 16 kips of
    // shear along X in an Earthquake combination. Its tension side shows the seismic bond
    // strength Nag = 13.932 kips (above); breakout with every anchor in tension: Nb = 24
    // sqrt(4000) 4.5^1.5 = 14.490 kips (kc uncracked 24), ANc / ANco = 19.5^2 / 182.25 = 2.0864,
    // every psi 1: Ncbg = 30.231 kips. Pryout: kcp 2 x min(30.231, 13.932) = 27.864 kips, phi
    // 0.70, seismic 0.75: 14.629 kips, and 16 / 14.629 = 1.094, No Good.
    resultfixtures::Connection c = adhesiveFooting();
    c.height = 18;
    c.combinations = {{"1.0Earthquake", 0, 16}};
    enter(c, bondedTable, 1);
    run();
    EXPECT_NEAR(nominalBond(1), 13.932, 0.002);
    const Ratios shown = ratios(1);
    EXPECT_EQ(shown.shearStrengthX, "14.629");
    EXPECT_EQ(shown.shearRatioX, "1.094");
}

TEST_F(BondAndShearVerdicts, FailureModeNamesThePryoutOfTheSeismicCombinationThatFails) {
    // The footing of the pryout test with a gravity combination first, 8 kips of shear along X.
    // Combination 1 takes the uncracked bond (30.651 kips), so its pryout, 0.70 x 2 x 30.231 =
    // 42.323 kips, stands above the breakout, which governs it. Combination 2 fails by pryout
    // from the seismic bond, 16 / 14.629 = 1.094: the lower Failure Mode pane names Pryout and
    // the combination, not the first combination's breakout.
    resultfixtures::Connection c = adhesiveFooting();
    c.height = 18;
    c.combinations = {{"1.4Dead", 0, 8}, {"1.0Earthquake", 0, 16}};
    enter(c, bondedTable, 1);
    run();
    ASSERT_EQ(ratios(2).shearRatioX, "1.094");
    const auto& first = *kelvarin::design::DesignEngine()->ResolvedUltimateLoads()->Item(1);
    ASSERT_EQ(first.GroupCapacity->GovernShearConcStrength, grendolt::governing::shearBreakout);

    testsupport::clickNode(tree(), "Failure Mode");
    QCoreApplication::processEvents(); // the panes lay their pages out
    const auto shown = testsupport::windowTexts(*pageOf(PageKind::ShearResult, "AD 1"));
    EXPECT_TRUE(testsupport::anyTextHolds(shown, "Pryout"));
    EXPECT_FALSE(testsupport::anyTextHolds(shown, "Concrete Breakout"));
    EXPECT_TRUE(testsupport::anyTextHolds(shown, "Load Combination 2: 1.0Earthquake"));
}

// The project on screen as the build before 4.31 saved it: the same records, version 4.3,
// naming the anchor table given, with what `change` makes of its product.
template <class Change>
std::filesystem::path saveAsEarlierBuild(const std::string& table, const char* name,
                                         Change change) {
    kelvarin::ProjectData earlier = projectData();
    auto product =
        std::make_shared<grendolt::clsPostInstalledAnchors>(*earlier.PostInstalledAnchorData);
    change(*product);
    earlier.PostInstalledAnchorData = product;
    earlier.AnchorData.AnchorTableName = table;
    earlier.FileHeader.Magic = kelvarin::projectFileMagic;
    earlier.FileHeader.Version = 4.3f;
    const auto image = kelvarin::buildProjectImage(earlier);
    const auto file = testsupport::testHome() / name;
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    return file;
}
std::filesystem::path saveAsEarlierBuild(const std::string& table, const char* name) {
    return saveAsEarlierBuild(table, name, [](grendolt::clsPostInstalledAnchors&) {});
}

// A table name no anchor database holds: the file's product row cannot be read.
const std::string goneTable = "Adhesives of 2008";

TEST_F(BondAndShearVerdicts, AnUncrackedFileOfAnEarlierBuildTakesTheCrackedStressOfItsTable) {
    // The uncracked footing above as a build before 4.31 saved it after a Run: its product holds
    // the seismic bond stress that Run worked out from tau_uncr (1.65 ksi, no reduction given),
    // not the cracked stress. Opened, the product's row gives tau_cr again: the seismic
    // combination shows 13.932 kips as with the product chosen afresh, not the 30.651 of
    // tau_uncr. When the row cannot be read the person is told: the file holds no stress below
    // tau_uncr that could be the cracked one, so the seismic combination takes the least cracked
    // stress of an adhesive anchor without product data, 0.2 ksi, never tau_uncr: 2.1024 x 0.2
    // pi 0.625 x 4.5 = 3.715 kips.
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveFooting(), bondedTable, 1, applied);
    run();
    ASSERT_NEAR(nominalBond(2), 13.932, 0.002);
    const auto runValue = [](grendolt::clsPostInstalledAnchors& product) {
        product.SeismicTensionPullOutStrength = 1.65f;
    };
    const auto found = saveAsEarlierBuild("Bonded", "uncracked-4.3.kvN", runValue);
    const auto gone = saveAsEarlierBuild(goneTable, "uncracked-4.3-old-table.kvN", runValue);

    openAfterFileNew(found);
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    run();
    EXPECT_NEAR(nominalBond(1), 30.651, 0.002);
    EXPECT_NEAR(nominalBond(2), 13.932, 0.002);

    openAfterFileNew(gone);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("\"5/8 in. Sample Adhesive Anchor\""), std::string::npos)
        << shell.messages[0];
    EXPECT_NE(shell.messages[0].find("no table \"Adhesives of 2008\""), std::string::npos)
        << shell.messages[0];
    EXPECT_NE(shell.messages[0].find("Seismic combinations take 1.00 x 0.200 ksi = 0.200 ksi, the "
                                     "least bond stress in cracked concrete ACI 318 gives an "
                                     "adhesive anchor without product data, as the file holds "
                                     "none below its 1.650 ksi in uncracked concrete."),
              std::string::npos)
        << shell.messages[0];
    run();
    EXPECT_NEAR(nominalBond(1), 30.651, 0.002);
    EXPECT_NEAR(nominalBond(2), 3.715, 0.002);
}

// The footing near an edge of the tests above in a seismic design (risk High): a gravity and an
// earthquake combination of the same loads.
//   Cracked, the product's own seismic bond stress 0.5 ksi, no reduction given: Nag = 13.757 x
//   0.5 / 0.75 = 9.171 kips (psi g,Na from tau_cr as above).
//   Uncracked, reduction 0.8, no seismic stress of its own: kc 24, so tau_k,max = 24 sqrt(4000
//   x 5) / (pi 0.625) = 1728.6 psi, psi g,Na0 = 2 - (1650 / 1728.6)^1.5 = 1.0674, psi g,Na =
//   1.0674 - sqrt(6 / 13.334) x 0.0674 = 1.0222 (from the static stress); cac 2 hef = 10 in,
//   psi p,Na = 6.667 / 10 = 0.6667; the seismic stress 0.8 x 0.75 = 0.6 ksi: Nba = 0.6 pi 0.625
//   x 5 = 5.8905 kips, Nag = 1.8124 x 0.880 x 0.6667 x 1.0222 x 5.8905 = 6.403 kips.
resultfixtures::Connection adhesiveNearAnEdgeInAnEarthquake() {
    resultfixtures::Connection c = adhesiveNearAnEdge();
    c.seismicRisk = 2;
    c.combinations = {{"1.2D + 1.0L", -2.4f, 1.6f}, {"0.9D + 1.0Earthquake", -2.4f, 1.6f}};
    return c;
}

TEST_F(BondAndShearVerdicts, ACrackedFileOfAnEarlierBuildKeepsItsProductsOwnSeismicBondStress) {
    // The user's database gives the product a seismic bond stress of 0.5 ksi; the build before
    // 4.31 stored it with its flag, as choosing the product today does. Opened, the row gives it
    // again; with the row gone the file's values can mean 0.5 ksi or the cracked 0.75 ksi
    // reduced by 1: the design takes the lesser, 0.5 ksi, and the person is told.
    giveTheProductASeismicBondStress(0.5);
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveNearAnEdgeInAnEarthquake(), bondedTable, 0, applied);
    run();
    ASSERT_NEAR(nominalBond(1), 13.757, 0.003);
    ASSERT_NEAR(nominalBond(2), 9.171, 0.002);
    const auto found = saveAsEarlierBuild("Bonded", "cracked-own-4.3.kvN");
    const auto gone = saveAsEarlierBuild(goneTable, "cracked-own-4.3-old-table.kvN");

    openAfterFileNew(found);
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    run();
    EXPECT_NEAR(nominalBond(2), 9.171, 0.002);

    openAfterFileNew(gone);
    ASSERT_EQ(shell.messages.size(), 1u);
    const std::string& told = shell.messages[0];
    EXPECT_NE(told.find("no table \"Adhesives of 2008\""), std::string::npos) << told;
    EXPECT_NE(told.find("the seismic bond stress the file holds, 0.500 ksi"), std::string::npos)
        << told;
    EXPECT_NE(told.find("Choosing the anchor again on the Anchor Layout page reads the product"),
              std::string::npos)
        << told;
    run();
    EXPECT_LE(nominalBond(2), 9.171 + 0.0005);
    EXPECT_NEAR(nominalBond(2), 9.171, 0.002);
}

TEST_F(BondAndShearVerdicts, AnUncrackedFileOfAnEarlierBuildNeverTakesTheUncrackedStress) {
    // Uncracked, reduction 0.8, the product without a seismic stress of its own: the build
    // before 4.31 stored its cracked stress, 0.75 ksi. Opened, the row gives it again; with the
    // row gone the stored 0.75 ksi is below tau_uncr and is taken as the cracked stress, reduced:
    // 0.6 ksi, never 0.8 x tau_uncr (14.086 kips). The message names the value and claims
    // nothing of the build that saved the file.
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveNearAnEdgeInAnEarthquake(), bondedTable, 1, applied);
    projectData().BondSeismicReduction = 0.8f;
    run();
    ASSERT_NEAR(nominalBond(2), 6.403, 0.002);
    ASSERT_EQ(projectData().PostInstalledAnchorData->SeismicTensionPullOutStrength, 0.75f);
    const auto found = saveAsEarlierBuild("Bonded", "uncracked-r-4.3.kvN");
    const auto gone = saveAsEarlierBuild(goneTable, "uncracked-r-4.3-old-table.kvN");

    openAfterFileNew(found);
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    run();
    EXPECT_NEAR(nominalBond(2), 6.403, 0.002);

    openAfterFileNew(gone);
    ASSERT_EQ(shell.messages.size(), 1u);
    const std::string& told = shell.messages[0];
    EXPECT_NE(told.find("Seismic combinations take 0.80 x 0.750 ksi = 0.600 ksi, the bond stress "
                        "in cracked concrete the file holds reduced for seismic loads"),
              std::string::npos)
        << told;
    EXPECT_EQ(told.find("as that version did"), std::string::npos) << told;
    run();
    EXPECT_LE(nominalBond(2), 6.403 + 0.0005);
    EXPECT_NEAR(nominalBond(2), 6.403, 0.002);
}

TEST_F(BondAndShearVerdicts, AnUncrackedFileHoldingARunsStressIsReadAgainOnceItsRowIsBack) {
    // Uncracked, reduction 0.8, the product without a seismic stress of its own, as a build
    // before 4.31 saved it after a Run: it holds the Run's 0.8 x 1.65 = 1.32 ksi, the flag
    // clear. While the product's row cannot be read (its diameter changed in the database), the
    // 1.32 ksi, below tau_uncr, is still no cracked stress: the design takes the least cracked
    // stress 0.2 ksi, reduced to 0.16: Nag = 6.403 x 0.16 / 0.6 = 1.707 kips, not 0.8 x 1.32 =
    // 1.056 ksi (11.268 kips); the message says what the 1.32 ksi is. Saved then and opened
    // with the row back, the product's row gives tau_cr again: 6.403 kips.
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveNearAnEdgeInAnEarthquake(), bondedTable, 1, applied);
    projectData().BondSeismicReduction = 0.8f;
    run();
    ASSERT_NEAR(nominalBond(2), 6.403, 0.002);
    const auto file = saveAsEarlierBuild("Bonded", "uncracked-run-4.3.kvN", [](auto& product) {
        product.ConsiderSeismicTensilePullOutStrength = false;
        product.SeismicTensionPullOutStrength = 0.8f * 1.65f;
    });

    setTheProductsValue(anchorcolumn::Diameter, 0.6); // no row is the stored anchor's
    openAfterFileNew(file);
    ASSERT_EQ(shell.messages.size(), 1u);
    {
        const std::string& told = shell.messages[0];
        EXPECT_NE(told.find("no longer holds it"), std::string::npos) << told;
        EXPECT_NE(told.find("Seismic combinations take 0.80 x 0.200 ksi = 0.160 ksi, the least "
                            "bond stress in cracked concrete ACI 318 gives an adhesive anchor "
                            "without product data, as the 1.320 ksi the file holds is the seismic "
                            "bond stress a Run works out from its 1.650 ksi in uncracked concrete "
                            "(0.80 x 1.650 ksi x (1 + 0 / 100)), no bond stress in cracked "
                            "concrete."),
                  std::string::npos)
            << told;
        EXPECT_EQ(told.find("the bond stress in cracked concrete the file holds"),
                  std::string::npos)
            << told;
    }
    run();
    EXPECT_NEAR(nominalBond(2), 1.707, 0.002);

    // Saved while the row cannot be read, opened while it still cannot: the values taken are
    // kept, and named as taken.
    main->mnuFileSave->click();
    ASSERT_EQ(kelvarin::programState().ProjectChanged, 0);
    openAfterFileNew(file);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("were taken in place of its row of the anchor database when "
                                     "the file was saved"),
              std::string::npos)
        << shell.messages[0];
    run();
    EXPECT_NEAR(nominalBond(2), 1.707, 0.002);

    // Saved again, and opened with the row back: the product's tau_cr, 0.8 x 0.75 = 0.6 ksi.
    main->mnuFileSave->click();
    setTheProductsValue(anchorcolumn::Diameter, 0.625);
    openAfterFileNew(file);
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    run();
    EXPECT_NEAR(nominalBond(2), 6.403, 0.002);
}

TEST_F(BondAndShearVerdicts, AProductWithoutACrackedBondStressIsToldAtOpenAsOnAnchorLayout) {
    // The user's database gives the 5/8 in. adhesive no bond stress in cracked concrete (and it
    // gives no seismic one): chosen for the uncracked footing, Anchor Layout tells that seismic
    // combinations take the least cracked bond stress, 0.2 ksi. The project saved and opened
    // again after File > New tells it as it opens, before any page is visited; so does a file
    // of a build before 4.31 whose row is read at Open.
    setTheProductsValue(anchorcolumn::BondCracked, platform::FieldValue::null());
    const std::string told =
        "The anchor \"5/8 in. Sample Adhesive Anchor\" gives no bond stress in cracked concrete "
        "and no seismic bond stress.\rIn uncracked concrete, seismic combinations take 0.200 ksi, "
        "the least bond stress in cracked concrete ACI 318 gives an adhesive anchor without "
        "product data, times the reduction for seismic loads of Anchor Parameters; never its "
        "1.650 ksi in uncracked concrete.";
    shell.messages.clear();
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveFooting(), bondedTable, 1, applied);
    ASSERT_FALSE(shell.messages.empty());
    ASSERT_EQ(shell.messages.back(), told);
    const auto file = testsupport::testHome() / "uncracked-without-cracked-stress.kvN";
    shell.prompts.answerFile(file.string());
    main->mnuFileSaveAs->click();
    ASSERT_TRUE(std::filesystem::exists(file));
    const auto earlier = saveAsEarlierBuild("Bonded", "uncracked-without-cracked-4.3.kvN");

    for (const auto& opened : {file, earlier}) {
        SCOPED_TRACE(opened.filename().string());
        openAfterFileNew(opened);
        EXPECT_EQ(shell.messages, std::vector<std::string>{told});
    }
}

// A file of the build before 4.31 asks, as it opens, for the seismic values of its adhesive
// product from the product's row, which now holds 1E+308 as its seismic bond stress: a float
// holds it as infinity, which the seismic combination took, bounded by the static stress: the
// uncracked 1.65 ksi, 30.651 kips. The row is refused naming the value, and the design takes the
// least the file's values can mean, 2.1024 x 0.2 x 3.14159 x 0.625 x 4.5 = 3.715 kips.
TEST_F(BondAndShearVerdicts, AnEarlierBuildsFileNeverTakesADamagedSeismicStressOfItsRow) {
    constexpr bool applied = true; // the project goes to a file
    enter(adhesiveFooting(), bondedTable, 1, applied);
    run();
    const auto file = saveAsEarlierBuild("Bonded", "uncracked-4.3.kvN",
                                         [](grendolt::clsPostInstalledAnchors& product) {
                                             product.SeismicTensionPullOutStrength = 1.65f;
                                         });
    setTheProductsValue(anchorcolumn::SeismicTensionPullout, 1e308);
    openAfterFileNew(file);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find(
                  "could not be read from the anchor database: its row of the table \"Bonded\" "
                  "cannot be taken: it holds 1E+308 in its column \"Seismic Tension Pullout "
                  "Strength\", where the design needs a number above 0 no larger than "
                  "3.402823E+38."),
              std::string::npos)
        << shell.messages[0];
    run();
    EXPECT_NEAR(nominalBond(1), 30.651, 0.002);
    EXPECT_NEAR(nominalBond(2), 3.715, 0.002);
}

// ---- Shear strength of each direction ------------------------------------------------------

// Two factory "5/8 in. Sample Wedge Anchor" (da 0.625 in, Vsa 7.5 kips, kc 17), hef 4 in, at
// (24, -3) and (24, 3) in a 60 x 60 x 12 in member of 4,000 psi cracked concrete: 6 in from
// the edge at X = 30, far from the others.
//   Steel (D.6.1): 2 x 7.5 = 15 kips, phi 0.65: 9.750 kips.
//   Breakout along X (D.6.2): ca1 = 6 in, le = hef = 4 in, Vb = 7 (4 / 0.625)^0.2 sqrt(0.625)
//   sqrt(4000) 6^1.5 = 7.456 kips; Av = (9 + 6 + 9) x 9 = 216, Avo = 4.5 x 6^2 = 162, every psi
//   1: Vcbg = 216 / 162 x 7.456 = 9.942 kips, phi 0.70: 6.959 kips.
//   Pryout (D.6.3): Nb = 17 sqrt(4000) 4^1.5 = 8.601 kips, ANc / ANco = (6 + 6) (6 + 6 + 6) / 144
//   = 1.5, Vcpg = 2 x 1.5 x 8.601 = 25.804 kips, phi 0.70: 18.063 kips.
//   Along Z the edges are 27 in away: its breakout lies above the steel.
resultfixtures::Connection wedgesNearAnEdge(std::vector<resultfixtures::Combination> loads) {
    resultfixtures::Connection c =
        resultfixtures::pairNearAnEdge(resultfixtures::AnchorKind::Mechanical);
    c.concreteCondition = 0;
    c.combinations = std::move(loads);
    return c;
}

TEST_F(BondAndShearVerdicts, EachShearDirectionIsHeldToItsBreakoutSteelAndPryout) {
    const auto interaction = [&] {
        return visit<kelvarin::frmAnchorGroup>("Interaction Ratios", PageKind::AnchorGroup);
    };

    // 3 kips along X alone: the breakout along X governs (6.959 kips, ratio 3 / 6.959 = 0.431);
    // along Z the strength is the steel's 9.750 kips, not the breakout strip's.
    enter(wedgesNearAnEdge({{"1.2D + 1.6L", 0, 3}}), mechanicalTable);
    ASSERT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription,
              "5/8 in. Sample Wedge Anchor");
    run();
    {
        const platform::Grid& shear = *interaction()->vaSpreadComb[0];
        EXPECT_EQ(shear.Text(3, 1), "6.959");
        EXPECT_EQ(shear.Text(4, 1), "0.431");
        EXPECT_EQ(shear.Text(6, 1), "9.750");
        EXPECT_EQ(shear.Text(7, 1), "0.000");
    }

    // A second combination adds 10 kips along Z: Z now controls the design and steel governs
    // both combinations as a whole, yet X keeps its breakout, 6.959 kips, in each. Along Z:
    // 10 / 9.750 = 1.026, above the strength: 0.431 + 1.026 = 1.457, No Good.
    enter(wedgesNearAnEdge({{"1.2D + 1.6L", 0, 3}, {"1.2D + 1.6L + 0.5S", 0, 3, 10}}),
          mechanicalTable);
    run();
    auto page = interaction();
    const platform::Grid& shear = *page->vaSpreadComb[0];
    for (int id : {1, 2}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(shear.Text(3, id), "6.959");
        EXPECT_EQ(shear.Text(4, id), "0.431");
        EXPECT_EQ(shear.Text(6, id), "9.750");
    }
    EXPECT_EQ(shear.Text(7, 2), "1.026");
    EXPECT_EQ(shear.Text(8, 2), "1.457");
    EXPECT_EQ(shear.Text(10, 2), kelvarin::frmAnchorGroup::kNoGood);
    EXPECT_TRUE(testsupport::saveWindowPicture(*main, "frmAnchorGroup-wedges-near-an-edge.png"));
}

// ---- Anchors of two embedments ---------------------------------------------------------------

// The row of a grid of the anchors' own values that stands for anchor id ("3", or "1 - 2" where
// neighbours read alike): its cells after the caption; empty where no row does.
std::vector<std::string> anchorRowOf(const platform::Grid& grid, long id) {
    for (int row = kHeaderRows + 1; row <= grid.MaxRows(); ++row) {
        const std::string caption = grid.Text(1, row);
        if (caption.empty())
            break;
        const auto dash = caption.find(" - ");
        const long first = std::stol(caption);
        const long last = dash == std::string::npos ? first : std::stol(caption.substr(dash + 3));
        if (first <= id && id <= last) {
            std::vector<std::string> cells;
            for (int column = 2; column <= grid.MaxCols(); ++column)
                cells.push_back(grid.Text(column, row));
            return cells;
        }
    }
    return {};
}

// Four "5/8 in. Sample Adhesive Anchor" typed as a 2 x 2 at 6 in about X = 17 in (X 14 and 20, Z
// -3 and +3) in a 48 x 48 x 12 in footing of 4,000 psi concrete, cracked, seismic risk High, hef 6
// in on Anchor Layout; on Anchor Parameters the two anchors on one side of the X axis typed 4 in
// deep; Live 4 kips of tension and 2 of shear along X. The group's breakout keeps the hef of its
// shallowest anchor (ACI 318 D.5.2), but each anchor's own strengths are of its own hef (da 0.625
// in, kc 17, tau cr 0.75 ksi, f'c 4,000 psi):
//   Nb = kc sqrt(f'c) hef^1.5 (D-7): 17 x 63.2456 x 6^1.5 = 17 x 63.2456 x 14.6969 = 15,802 lb at
//   6 in; 17 x 63.2456 x 4^1.5 = 17 x 63.2456 x 8 = 8,601 lb at 4 in;
//   Nao = tau pi da hef: 0.75 x 3.14159 x 0.625 x 6 = 8.836 kips at 6 in, x 4 = 5.890 kips;
//   Vcp = kcp min(Nb, Nao) (D.6.3.1), kcp 2 (hef 2.5 in or more): 2 x 8.836 = 17.671 kips at 6 in,
//   2 x 5.890 = 11.781 kips at 4 in.
// Before, the anchors at 6 in read the 4 in anchors' Nb, 8.601, and pryout 2 x 8.601 = 17.203.
// The design and its mirror image about the X axis (the deeper anchors on the other side) read
// the same rows for the anchors of each depth.
TEST_F(BondAndShearVerdicts, EachAnchorsOwnStrengthsAreOfItsOwnEmbedment) {
    const double rootFc = std::sqrt(4000.0);
    const auto nb = [&](double hef) { return 17 * rootFc * std::pow(hef, 1.5) / 1000; };
    const auto nao = [](double hef) { return 0.75 * 3.14159265 * 0.625 * hef; };
    const auto vcp = [&](double hef) { return 2 * std::min(nb(hef), nao(hef)); };
    for (const float deeperSide : {-3.0f, 3.0f}) {
        SCOPED_TRACE(deeperSide < 0 ? "the deeper anchors at Z = -3" : "the mirror image");
        if (deeperSide > 0) { // the mirror image, typed anew after File > New
            if (kelvarin::programState().ProjectChanged != 0)
                shell.prompts.answer(platform::MsgResult::No);
            main->mnuFileNew->click();
        }
        ASSERT_TRUE(testsupport::activateWindow(*main));
        shelltest::TypedProject p{.name = "two embedments",
                                  .table = shelltest::bondedTable,
                                  .product = fiveEighthsInch,
                                  .anchorType = 4,
                                  .concreteCondition = 0,
                                  .offsetX = "17",
                                  .embedment = "6",
                                  .seismicRisk = 2,
                                  .loads = {{"Live", {"-4", "2", nullptr, nullptr, nullptr}}}};
        shelltest::typeProject(tree(), p);
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        ASSERT_TRUE(parameters);
        std::map<long, double> hef;
        const auto& a = projectData().AnchorData;
        ASSERT_EQ(a.NumAnchors, 4);
        for (long id = 1; id <= 4; ++id) {
            const auto& at = a.AnchorCoords.at(static_cast<std::size_t>(id));
            hef[id] = std::fabs(at.Z - deeperSide) < 0.01f ? 6.0 : 4.0;
            if (hef[id] == 4)
                shelltest::typeOwnEmbedment(*parameters, static_cast<int>(id), "4");
        }
        testsupport::clickNode(tree(), "Project Information");
        run();
        auto tension =
            visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity", PageKind::AnchorStrength);
        std::map<long, std::vector<std::string>> tensionRows;
        for (long id = 1; id <= 4; ++id)
            tensionRows[id] = anchorRowOf(*tension->vaSpread1, id);
        auto shear =
            visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
        for (long id = 1; id <= 4; ++id) {
            SCOPED_TRACE("anchor " + std::to_string(id) + ", hef " + std::to_string(hef[id]));
            const std::vector<std::string>& t = tensionRows[id];
            const std::vector<std::string> v = anchorRowOf(*shear->vaSpread1, id);
            ASSERT_GE(t.size(), 3u);
            ASSERT_GE(v.size(), 3u);
            EXPECT_NEAR(std::stod(t[1]), nb(hef[id]), 0.0011) << "Nb";
            EXPECT_NEAR(std::stod(t[2]), nao(hef[id]), 0.0011) << "Nao";
            EXPECT_NEAR(std::stod(v[2]), vcp(hef[id]), 0.0011) << "Vcp";
        }
    }
}

} // namespace
