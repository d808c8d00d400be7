// Results that follow only from the input a person sees: the 0.4 seismic factor under ACI 318-05
// with and without a visit to Anchor Parameters and through changes of the edition in Tools >
// Options; a file older than psi c,V and the bond values, opened after a project that held other
// ones; the shear page of a project let go; a layout whose anchors leave the member, refused by
// Run; the anchors "Consider All Anchors" ticks for tension and shear, opened or typed anew. Done
// as a person does it: File > Open and New, the Examples menu, the explorer, keys typed one by one,
// Tools > Options and Run; the values are read from the pages.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/run_results.h"
#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/loads/frmapploads.h"
#include "app/input/member/frmpierinput.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmshearcapacity.h"
#include "app/results/tables/result_grid.h"
#include "app/shell/designs.h"
#include "app/shell/frmmain.h"
#include "engine/model/post_installed.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/whole_project.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QTest>
#include <QTreeWidget>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

using namespace kelvarin::shell;
using kelvarin::programState;
using kelvarin::projectData;
using kelvarin::results::kHeaderRows;

namespace {

namespace fs = std::filesystem;
using Image = std::vector<std::uint8_t>;

// The bytes at the end of a file of this program that version 4.0 did not write: psi c,V (4
// bytes) and, for a bonded group, the four bond values before it (16 bytes).
constexpr std::size_t crackedPsiCVBytes = 4;
constexpr std::size_t bondValueBytes = 16;

// The project as a file of the version given: what a save writes, cut back by the bytes that
// version did not hold.
void writeFile(kelvarin::ProjectData model, const fs::path& path, float version = 0,
               std::size_t newerBytes = 0) {
    model.FileHeader.Magic = kelvarin::projectFileMagic;
    model.FileHeader.Version = version > 0 ? version : programState().ProgramVersion;
    const Image image = kelvarin::buildProjectImage(model);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(image.data()),
              static_cast<std::streamsize>(image.size() - newerBytes));
}

// The connection of the result fixtures as the project on screen, complete for the Run command.
const kelvarin::ProjectData& connection(const resultfixtures::Connection& c) {
    resultfixtures::writeAppliedProject(c);
    return projectData();
}

class SameInputVerdicts : public shelltest::MainWindowTest {
protected:
    // The files the tests open, made before the program starts.
    void SetUp() override {
        testsupport::freshProgram();
        seismicFile = testsupport::testHome() / "seismic.kvN";
        writeFile(connection(resultfixtures::seismicGrid(0.3f)), seismicFile);

        // The first example with the concrete condition chosen (cracked, psi c,V 1.0), as 4.0
        // saved it.
        kelvarin::ProjectData example;
        ASSERT_EQ(kelvarin::ReadProjectCopy(
                      (platform::programFolder() / "Examples" / exampleFiles[0]).string(), example),
                  kelvarin::fileOpenOk);
        example.SelectConcreteCondition = kelvarin::flagTrue;
        example.ConcreteUncracked = 0;
        example.CrackedPsiCV = 1.0f;
        exampleFile40 = testsupport::testHome() / "example-4.0.kvN";
        writeFile(example, exampleFile40, 4.0f, crackedPsiCVBytes);

        // The bonded grid of the result fixtures as 4.0 saved it, and as this version saves it
        // with 20 % more bond strength for the compressive strength and for short-term loads.
        kelvarin::ProjectData bonded = connection(resultfixtures::bonded());
        bondedFile40 = testsupport::testHome() / "bonded-4.0.kvN";
        writeFile(bonded, bondedFile40, 4.0f, bondValueBytes + crackedPsiCVBytes);
        bonded.BondIncreaseCompStrengthPct = 20;
        bonded.BondIncreaseShortTermPct = 20;
        bondedFile = testsupport::testHome() / "bonded.kvN";
        writeFile(bonded, bondedFile);

        // The bonded grid in a seismic design (risk High, bond strength reduced to 0.75 for
        // seismic loads, tau_cr 1.0 ksi) as builds before 4.31 saved it. Cracked: the "consider
        // seismic pullout" flag that a mechanical product chosen before it left set, and the
        // static bond stress beside it. Uncracked (tau_uncr 2.0 ksi): saved after a Run, which
        // wrote its seismic bond stress 0.75 x 2.0 = 1.5 ksi there.
        resultfixtures::Connection seismicBond = resultfixtures::bonded();
        seismicBond.seismicRisk = 2;
        seismicBond.combinations = {{"1.2D + 1.6L", -12}, {"0.9D + 1.0EQ", -12}};
        for (int condition : {0, 1}) {
            seismicBond.concreteCondition = condition;
            kelvarin::ProjectData earlier = connection(seismicBond);
            earlier.BondSeismicReduction = 0.75f;
            auto product = std::make_shared<grendolt::clsPostInstalledAnchors>(
                *earlier.PostInstalledAnchorData);
            if (condition == 0) {
                product->ConsiderSeismicTensilePullOutStrength = true;
                product->SeismicTensionPullOutStrength = product->PullOutStrength;
            } else {
                product->PullOutStrength = 2.0f;
                product->SeismicTensionPullOutStrength = 1.5f;
            }
            earlier.PostInstalledAnchorData = product;
            earlierBondedFiles[static_cast<std::size_t>(condition)] =
                testsupport::testHome() / ("bonded-4.3-" + std::to_string(condition) + ".kvN");
            writeFile(earlier, earlierBondedFiles[static_cast<std::size_t>(condition)], 4.3f);
        }

        // The bonded bolt circle as the build before saved it once Anchor Parameters had been
        // shown: "Consider All Anchors in Resisting Tension/Shear" ticked, every anchor's own
        // flags 0.
        resultfixtures::Connection circle = resultfixtures::boltCircle();
        circle.kind = resultfixtures::AnchorKind::Bonded;
        circle.embedment = 6;
        kelvarin::ProjectData ticked = connection(circle);
        ticked.AnchorData.AllAnchorsInTension = ticked.AnchorData.AllAnchorsInShear =
            kelvarin::flagTrue;
        ticked.AnchorData.BoltCircleSpacing = 9; // the chord between neighbours
        for (auto& anchor : ticked.AnchorData.Anchors)
            anchor.ResistsTension = anchor.ResistsShear = 0;
        tickedFile = testsupport::testHome() / "ticked.kvN";
        writeFile(ticked, tickedFile);

        MainWindowTest::SetUp();
    }

    QTreeWidget& tree() { return *explorer().tree(); }

    // A click on the node: the page it shows.
    template <class Page> std::shared_ptr<Page> visit(const std::string& caption, PageKind kind) {
        testsupport::clickNode(tree(), caption);
        QCoreApplication::processEvents();
        return std::static_pointer_cast<Page>(pageOf(kind, "AD 1"));
    }

    // The answer to the save question of a project with changes: let it go.
    void letGoUnsaved() {
        if (programState().ProjectChanged != 0)
            shell.prompts.answer(platform::MsgResult::No);
    }
    // File > Open of the path.
    void open(const fs::path& path) {
        letGoUnsaved();
        shell.prompts.answerFile(path.string());
        main->mnuFileOpen->click();
        ASSERT_EQ(programState().CurrentProjectPath, path.string());
    }

    // Tools > Options: the code edition chosen with the arrow keys in its list, then OK.
    void chooseEdition(int index) {
        shell.prompts.answerModal([&](QWidget& window) {
            auto& options = dynamic_cast<kelvarin::design::frmDesignOptions&>(window);
            platform::ComboBox& code = *options.pvcboDesignCode;
            code.setFocus();
            while (code.ListIndex() != index)
                QTest::keyClick(&code, code.ListIndex() < index ? Qt::Key_Down : Qt::Key_Up);
            testsupport::clickOn(*options.cmdAction[0]);
        });
        main->mnuOptions->arrayItem(3).click();
    }

    // Run, with nothing told, then the tension page.
    std::shared_ptr<kelvarin::frmAnchorStrength> runAndShowTension() {
        shell.messages.clear();
        pressRun();
        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
        return visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity",
                                                  PageKind::AnchorStrength);
    }

    // The group's steel, breakout and bond of the first combination, as the tension page shows.
    static std::string groupTension(kelvarin::frmAnchorStrength& page) {
        return page.vaSpreadGroupTension1->Text(4, kHeaderRows + 1) + " " +
               page.vaSpreadGroupTension1->Text(10, kHeaderRows + 1) + " " +
               page.vaSpreadGroupTension2->Text(4, kHeaderRows + 1);
    }

    fs::path seismicFile, exampleFile40, bondedFile40, bondedFile, tickedFile;
    std::array<fs::path, 2> earlierBondedFiles; // cracked, uncracked
};

// ---- The 0.4 seismic factor under either edition -------------------------------------------

// The seismic grid of the result fixtures: four 3/4 in headed bolts, Ase 0.334 sq in, futa
// 58 ksi, risk High and "Consider 0.4 seismic factor in lieu of ductility" ticked, saved under
// 318-08; combination 2 is seismic.
struct SeismicVerdict {
    std::string factor; // "Seismic Factor" of the tension page
    std::string steel;  // the seismic combination's design steel strength of the group
    bool operator==(const SeismicVerdict&) const = default;
};

std::ostream& operator<<(std::ostream& out, const SeismicVerdict& v) {
    return out << "{" << v.factor << ", " << v.steel << "}";
}

TEST_F(SameInputVerdicts, SeismicFactorUnder2005IsTheSameWithAndWithoutAVisitToAnchorParameters) {
    open(seismicFile);
    chooseEdition(1);        // ACI 318 - 2005
    constexpr int steel = 4; // Group Steel Strength, Group Capacity
    const auto read = [&] {
        auto tension = runAndShowTension();
        return SeismicVerdict{tension->lblSeismicFactorValue->Caption(),
                              tension->vaSpreadGroupTension1->Text(steel, kHeaderRows + 2)};
    };
    // ACI 318-05 D.3.3.3 takes 0.75 phi Nn for every mode, steel included; D.3.3.5 allows 0.4
    // times that in lieu of ductility: 0.75 x 0.4 = 0.3. Nsa = 4 x 0.334 x 58 = 77.488 kips,
    // phi = 0.75 (D.4.4): 0.3 x 0.75 x 77.488 = 17.435 kips.
    const SeismicVerdict expected{"0.300", "17.435"};
    EXPECT_EQ(read(), expected);

    // Anchor Parameters shows the choice as stored, offered; a visit and Run again change nothing.
    auto page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    EXPECT_TRUE(page->chkSeismicFactor->isEnabled());
    EXPECT_EQ(page->chkSeismicFactor->Value(), 1);
    EXPECT_EQ(read(), expected);
    EXPECT_EQ(projectData().ConsiderSeismicFactorForDuctility, kelvarin::flagTrue);
}

TEST_F(SameInputVerdicts, EditionChangedInToolsOptionsLeavesTheSeismicFactorAsStored) {
    open(seismicFile);
    auto page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    const auto offeredAndTicked = [&](const char* when) {
        SCOPED_TRACE(when);
        EXPECT_TRUE(page->chkSeismicFactor->isEnabled());
        EXPECT_EQ(page->chkSeismicFactor->Value(), 1);
    };
    offeredAndTicked("318-08");
    chooseEdition(1);
    offeredAndTicked("318-05, the page still shown");
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    EXPECT_EQ(projectData().ConsiderSeismicFactorForDuctility, kelvarin::flagTrue)
        << "left under 318-05";
    page = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    offeredAndTicked("318-05, shown again");
    chooseEdition(0);
    offeredAndTicked("318-08 again, the page still shown");
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    EXPECT_EQ(projectData().ConsiderSeismicFactorForDuctility, kelvarin::flagTrue);
}

// ---- A file older than the values of the project before it ---------------------------------

// The group's breakout strength for shear along X perpendicular to the edge, of the first
// combination, as the shear page shows it ("Breakout Capacity (kip)").
std::string shearBreakout(kelvarin::frmShearCapacity& page) {
    constexpr int breakout = 8;
    return page.vaSpreadGroupShearDir[0]->Text(breakout, kHeaderRows + 1);
}

TEST_F(SameInputVerdicts, ExampleOlderThanPsiCVOpensAsInAFreshProgram) {
    // Opened in the program as it starts.
    open(exampleFile40);
    const Image fresh = projectfixtures::wholeProject(projectData());
    runAndShowTension();
    auto shear =
        visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    const std::string freshBreakout = shearBreakout(*shear);

    // The first example with psi c,V 1.4 chosen on Anchor Layout (cracked concrete with edge
    // reinforcement, ACI 318 D.6.2.7), then the old file.
    letGoUnsaved();
    main->mnuExamples->arrayItem(0).click();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    testsupport::clickOn(*layout->chkConcCondition);
    testsupport::clickOn(*layout->optConcCondition[0]);
    layout->lstYcv->setFocus();
    while (layout->lstYcv->List(layout->lstYcv->ListIndex()) != "1.4")
        QTest::keyClick(layout->lstYcv, Qt::Key_Down);
    runAndShowTension();
    shear = visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    // Vcb is proportional to psi c,V (D.6.2.1): 1.4 times the strength with 1.0.
    EXPECT_NEAR(std::stod(shearBreakout(*shear)), 1.4 * std::stod(freshBreakout), 0.0015);
    open(exampleFile40);
    const Image after = projectfixtures::wholeProject(projectData());
    EXPECT_EQ(projectfixtures::firstDifference(fresh, after), fresh.size());
    EXPECT_EQ(after.size(), fresh.size());
    runAndShowTension();
    shear = visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    EXPECT_EQ(shearBreakout(*shear), freshBreakout);
}

TEST_F(SameInputVerdicts, BondedFileOlderThanTheBondValuesOpensAsInAFreshProgram) {
    constexpr int bond = 4; // Group Pullout / Bond Strength, Group Capacity
    const auto bondStrength = [&] {
        return runAndShowTension()->vaSpreadGroupTension2->Text(bond, kHeaderRows + 1);
    };
    open(bondedFile40);
    const Image fresh = projectfixtures::wholeProject(projectData());
    const std::string freshBond = bondStrength();

    // The same group with 20 % more bond strength gives more; the old file after it, as fresh.
    open(bondedFile);
    EXPECT_NE(bondStrength(), freshBond);
    open(bondedFile40);
    const Image after = projectfixtures::wholeProject(projectData());
    EXPECT_EQ(projectfixtures::firstDifference(fresh, after), fresh.size());
    EXPECT_EQ(after.size(), fresh.size());
    EXPECT_EQ(bondStrength(), freshBond);
}

TEST_F(SameInputVerdicts, BondedFilesOfEarlierBuildsReadAsTheirProductChosenAfresh) {
    // This product is no row of the anchor database: the person is told, and the design takes
    // the least seismic bond stress the file's values can mean. Cracked: the stored 1.0 ksi with
    // its stale flag, or 0.75 x the design's own 1.0 ksi: 0.75 ksi. Uncracked: the stored 1.5
    // ksi, though below tau_uncr 2.0, is what the file's own Run wrote (0.75 x 2.0 x (1 + 0 /
    // 100)), no cracked stress: the least cracked stress of a product without data, 0.2 ksi,
    // reduced: 0.75 x 0.2 = 0.15 ksi, never 0.75 x tau_uncr nor 0.75 x 1.5. The seismic
    // combination's bond strength is then 0.75 of the gravity one's (cracked) or 0.15 / 2.0 =
    // 0.075 of it (uncracked): the same areas, and psi g,Na from the static stress.
    constexpr int bond = 2; // Pullout/Bond Capacity
    for (int condition : {0, 1}) {
        SCOPED_TRACE(condition == 0 ? "cracked" : "uncracked");
        shell.messages.clear();
        open(earlierBondedFiles[static_cast<std::size_t>(condition)]);
        const auto told = std::count_if(
            shell.messages.begin(), shell.messages.end(), [](const std::string& message) {
                return message.rfind("This file was saved by an earlier version", 0) == 0;
            });
        EXPECT_EQ(told, 1) << ::testing::PrintToString(shell.messages);
        auto tension = runAndShowTension();
        const double gravity =
            std::stod(tension->vaSpreadGroupTension2->Text(bond, kHeaderRows + 1));
        const double seismic =
            std::stod(tension->vaSpreadGroupTension2->Text(bond, kHeaderRows + 2));
        EXPECT_NEAR(seismic, (condition == 0 ? 0.75 : 0.075) * gravity, 0.002);
    }
}

TEST_F(SameInputVerdicts, ShearPageShownAtFileNewShowsTheRunOfTheNextProject) {
    // The 2 x 2 grid in its 24 in square member, run, its shear page on screen at File > New; then
    // the same grid in a 30 in one, run.
    resultfixtures::writeAppliedProject(resultfixtures::castInGrid());
    runAndShowTension();
    auto shear =
        visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    const std::string first = shearBreakout(*shear);
    letGoUnsaved();
    main->mnuFileNew->click();
    auto wider = resultfixtures::castInGrid();
    wider.width = wider.length = 30;
    resultfixtures::writeAppliedProject(wider);
    runAndShowTension();
    shear = visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    const std::string shown = shearBreakout(*shear);
    // The page filled anew, on a visit from another page.
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    shear = visit<kelvarin::frmShearCapacity>("Anchor Shear Capacity", PageKind::ShearCapacity);
    EXPECT_EQ(shown, shearBreakout(*shear));
    EXPECT_NE(shown, first);
}

// ---- The anchors that resist, whatever page was shown ---------------------------------------

TEST_F(SameInputVerdicts, TheConsiderAllAnchorsTicksHoldForEveryAnchorWithoutAVisit) {
    // Opened and run at once: every anchor resists, as Anchor Parameters shows; the results are
    // those of a run after a visit of that page with nothing changed.
    open(tickedFile);
    const std::string once = groupTension(*runAndShowTension());
    visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    const std::string visited = groupTension(*runAndShowTension());
    EXPECT_EQ(once, visited);
    EXPECT_FALSE(once.empty());
}

TEST_F(SameInputVerdicts, ANewProjectTypedAfterATickedOneRunsWithoutAVisitOfAnchorParameters) {
    // File > New after the ticked project keeps the ticks; then a 12 in deep 48 x 48 in footing
    // on Member Geometry, 2 x 2 anchors at 6 in, hef 6, on Anchor Layout, a Live load case of
    // -2 kips and a combination 1.6L, typed key by key. The new anchors' own flags stay 0; Run
    // without a visit of Anchor Parameters takes every anchor, as that page shows them.
    open(tickedFile);
    letGoUnsaved();
    main->mnuFileNew->click();
    auto member = visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
    ASSERT_TRUE(member && member->isLoaded());
    QListWidget& types = *member->lstMemberType;
    const auto footing = types.findItems("Footing", Qt::MatchExactly);
    ASSERT_EQ(footing.size(), 1);
    QTest::mouseClick(types.viewport(), Qt::LeftButton, {},
                      types.visualItemRect(footing.front()).center());
    QCheckBox& bars = *member->chkEnableReinfParam; // no reinforcement input
    QTest::mouseClick(&bars, Qt::LeftButton, {}, QPoint(8, bars.height() / 2));
    for (auto [box, size] : {std::pair{member->cboPierHeight, "12"},
                             {member->cboPierDimX, "48"},
                             {member->cboPierDimZ, "48"}})
        testsupport::typeThenTab(*box, size);
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    for (auto* count : {layout->cboNumAnchors[0], layout->cboNumAnchors[1]})
        testsupport::typeThenTab(*count, "2");
    for (auto* spacing : layout->cboSpacing)
        testsupport::typeThenTab(*spacing, "6");
    testsupport::typeThenTab(*layout->cboEmbedmentDepth, "6");
    auto loads = visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    shell.prompts.answerPopup("Add Load Case");
    shell.prompts.answerInput("Live");
    loads->vaSpread1_RightClick(1, loads->vaSpread1->ActiveRow());
    QCoreApplication::processEvents(); // the page lays out its grid before the click
    testsupport::typeIntoCell(*loads->vaSpread1, 1, 1, "-2");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto combinations =
        visit<kelvarin::input::frmUltComb>("Factored Load Combinations", PageKind::UltComb);
    shell.prompts.answerPopup("Add Ult Load Comb");
    shell.prompts.answerInput("1.6L");
    combinations->vaSpread1_RightClick(1, combinations->vaSpread1->ActiveRow());
    QCoreApplication::processEvents();
    testsupport::typeIntoCell(*combinations->vaSpread1, 1, 1, "1.6");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    ASSERT_EQ(projectData().AnchorData.Anchors.at(1).ResistsTension, 0);
    shell.messages.clear();
    pressRun();
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    EXPECT_EQ(programState().ResultsAvailable, kelvarin::flagTrue);
}

// ---- Anchors outside the member ------------------------------------------------------------

TEST_F(SameInputVerdicts, AnchorsTypedOutsideTheMemberAreRefusedByRun) {
    // Four 3/4 in headed studs on a 6 in square in a 100 x 100 in mat (X and Z from -50 to 50);
    // at 10,000 in along X anchors 1 and 3 stand at X = -5,000 in, 4,950 in beyond the -X face,
    // anchors 2 and 4 as far beyond the +X face.
    main->mnuExamples->arrayItem(1).click();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    testsupport::typeThenTab(*layout->cboSpacing[0], "10000");
    shell.messages.clear();
    pressRun();
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0],
              "The design was not run.\r\n\r\nAnchor 1 lies outside the member, 4950 in beyond "
              "its -X face, as do 3 other anchors. Place the anchors inside the member on the "
              "Anchor Layout page, or enlarge the member on the Member Geometry page.");
    EXPECT_EQ(projectData().AnchorData.AnchorCoords[1].X, -5000.0f);
    EXPECT_FALSE(kelvarin::design::lastRun().available());
    EXPECT_EQ(programState().ResultsAvailable, 0);
    EXPECT_FALSE(explorer().findNode("Anchor Tension Capacity")->Selected());
}

} // namespace
