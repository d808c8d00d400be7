// Results that follow only from the input a person sees: the 0.4 seismic factor under ACI 318-05
// with and without a visit to Anchor Parameters and through changes of the edition in Tools >
// Options; a file older than psi c,V and the bond values, opened after a project that held other
// ones; the shear page of a project let go; a layout whose anchors leave the member or overlap,
// refused by Run; the anchors "Consider All Anchors" ticks for tension and shear, opened or typed
// anew; saved projects of each anchor kind along several paths, the same numbers on every one.
// Done as a person does it: File > Open and New, the Examples menu, the explorer, keys typed one
// by one, Tools > Options and Run; the values are read from the pages.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/run_results.h"
#include "app/design/windows/frmdesignoptions.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/anchor_params/frminput.h"
#include "app/input/combinations/combination_pages.h"
#include "app/input/geometry/anchor_coordinates.h"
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
#include "tests/fixtures/result_page_texts.h"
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
#include <initializer_list>
#include <map>
#include <string>
#include <utility>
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

// A bolt circle of the result fixtures as the pages leave it: in a round pedestal, whose diameter
// the member page sets, the anchors placed by Anchor Layout with the spacing the Run's input
// check asks for.
void roundPedestalAsThePagesLeaveIt() {
    auto& m = projectData();
    auto& a = m.AnchorData;
    if (a.AnchorPattern != 1)
        return;
    m.MemberData.MemberType = "Pedestal";
    a.Concrete.Diameter = a.Concrete.Width;
    kelvarin::geometry::ComputeAnchorCoordinates(a, m.GroupCentre);
}

TEST_F(SameInputVerdicts, OverlappingAnchorsAreRefusedByRun) {
    // The bolt circle of the result fixtures (3/4 in headed bolts in a 30 in round pier) with 12
    // anchors typed on a radius of 0.6 in: neighbours stand 2 x 0.6 x sin 15 deg = 0.311 in apart
    // centre to centre, less than their 0.75 in diameter; the anchors two apart 0.6 in (2 x 0.6 x
    // sin 30 deg); three apart 0.849 in, clear. 12 + 12 = 24 pairs overlap. Such a group once ran
    // to "OK", counting its concrete and steel more than once.
    resultfixtures::writeAppliedProject(resultfixtures::boltCircle());
    roundPedestalAsThePagesLeaveIt();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    testsupport::typeThenTab(*layout->cboNumAnchors[2], "12");
    testsupport::typeThenTab(*layout->txtRadiusToAnchors, "0.6");
    ASSERT_EQ(projectData().AnchorData.NumAnchors, 12);
    shell.messages.clear();
    pressRun();
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_EQ(shell.messages[0],
              "The design was not run.\r\n\r\nAnchors 1 and 2 overlap: their centres are 0.311 in "
              "apart, less than their diameter of 0.75 in, as do 23 other pairs of anchors. Space "
              "the anchors at least their diameter apart on the Anchor Layout page.");
    EXPECT_FALSE(kelvarin::design::lastRun().available());

    // On a radius of 1.5 in the neighbours stand 2 x 1.5 x sin 15 deg = 0.776 in apart: run.
    testsupport::typeThenTab(*layout->txtRadiusToAnchors, "1.5");
    shell.messages.clear();
    pressRun();
    EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
    EXPECT_TRUE(kelvarin::design::lastRun().available());
}

// ---- One project, the same numbers along every path -----------------------------------------

// Two 3/4 in wedge anchors of the result fixtures, hef 4 in, 6 in from an edge in uncracked
// concrete, the product's cac 10 in: psi cp,N = max(ca,min, 1.5 hef) / cac = 6 / 10 = 0.6 (ACI
// 318 D.5.2.7), which a user's cac changes (30 in: 0.2).
resultfixtures::Connection wedgePairNearAnEdge() {
    auto c = resultfixtures::pairNearAnEdge(resultfixtures::AnchorKind::Mechanical);
    c.concreteCondition = 1;
    c.combinations = {{"1.2D + 1.6L", -3, 3}};
    return c;
}
constexpr float wedgeProductCac = 10;

resultfixtures::Connection bondedBoltCircle() {
    auto c = resultfixtures::boltCircle();
    c.kind = resultfixtures::AnchorKind::Bonded;
    c.embedment = 6;
    return c;
}

resultfixtures::Connection seismicBondedGroup() {
    auto c = resultfixtures::bonded();
    c.seismicRisk = 2;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -12, 2}, {"0.9D + 1.0EQ", -10, 3}};
    return c;
}

struct PathProject {
    const char* name;
    resultfixtures::Connection connection;
    float productCac = 0; // the product's cac, when it gives one
};

void PrintTo(const PathProject& p, std::ostream* out) {
    *out << p.name;
}

const PathProject pathProjects[] = {
    {"HeadedBoltGrid", resultfixtures::castInGrid()},
    {"WedgePairNearAnEdge", wedgePairNearAnEdge(), wedgeProductCac},
    {"BondedGrid", resultfixtures::bonded()},
    {"BondedBoltCircle", bondedBoltCircle()},
    {"SeismicBondedGroup", seismicBondedGroup()},
};

// The project as the pages leave it after it was entered.
const kelvarin::ProjectData& entered(const PathProject& p) {
    resultfixtures::writeAppliedProject(p.connection);
    roundPedestalAsThePagesLeaveIt();
    if (p.productCac > 0)
        projectData().PostInstalledAnchorData->CritEdgeDistanceCac = p.productCac;
    return projectData();
}

using PageTexts = std::map<std::string, std::vector<std::string>>;

// The first text of the result pages that differs, for a failure's message.
std::string firstDifference(const PageTexts& expected, const PageTexts& shown) {
    for (const auto& [caption, texts] : expected) {
        const auto other = shown.find(caption);
        if (other == shown.end())
            return caption + ": not shown";
        const auto& them = other->second;
        for (std::size_t i = 0; i < std::max(texts.size(), them.size()); ++i) {
            const std::string a = i < texts.size() ? texts[i] : "(none)";
            const std::string b = i < them.size() ? them[i] : "(none)";
            if (a != b)
                return caption + ", text " + std::to_string(i) + ": " + a + " / " + b;
        }
    }
    return "";
}

class SamePathsSameNumbers : public SameInputVerdicts,
                             public ::testing::WithParamInterface<PathProject> {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        projectFile = testsupport::testHome() / "project.kvN";
        writeFile(entered(GetParam()), projectFile);
        otherFile = testsupport::testHome() / "other.kvN";
        writeFile(entered({"Other", wedgePairNearAnEdge(), wedgeProductCac}), otherFile);
        SameInputVerdicts::SetUp();
    }

    // Run, with nothing told, then every text of the result pages.
    PageTexts runAndRead() {
        shell.messages.clear();
        pressRun();
        EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
        EXPECT_TRUE(kelvarin::design::lastRun().available());
        return resultfixtures::resultPageTexts(explorer());
    }

    // Every input page shown in turn, as a person looks the project over.
    void visitInputPages() {
        for (const char* caption :
             {"Project Information", "Member Geometry", "Anchor Layout", "Anchor Parameters",
              "Load Cases", "Factored Load Combinations"}) {
            testsupport::clickNode(tree(), caption);
            QCoreApplication::processEvents();
        }
    }

    // The other project opened and its options and boxes changed as a person changes them, the
    // program-wide user cac among them, then run.
    void openOtherAndChangeEverything() {
        open(otherFile);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        testsupport::clickOn(*layout->optConcCondition[0]);
        testsupport::clickOn(*layout->chkDefShearEdgeDist);
        testsupport::typeThenTab(*layout->txtShearC1, "3");
        testsupport::typeThenTab(*layout->cboPostInstalledCategory, "2");
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        parameters->SSTab1->setTab(0);
        for (QWidget* option :
             std::initializer_list<QWidget*>{parameters->optSeisRisk[2], parameters->optGroutPad[1],
                                             parameters->optRigidAttachment[1]})
            testsupport::clickOn(*option);
        testsupport::typeThenTab(*parameters->cboInteractionRatio, "1.5");
        parameters->SSTab1->setTab(1);
        for (QWidget* option : std::initializer_list<QWidget*>{
                 parameters->optDuctileTension[0], parameters->optDuctileShear[0],
                 parameters->optReinftTension[1], parameters->optReinftShear[1],
                 parameters->optConsiderShearBreakout[1],
                 parameters->optConsiderParallelShearBreakout[1]})
            testsupport::clickOn(*option);
        const std::pair<platform::CheckBox*, std::vector<platform::TextBox*>> ticked[] = {
            {parameters->chkUseCritEdgeDistCac, {parameters->txtCritEdgeDistCac}},
            {parameters->chkSteelElementLoadFactor, {parameters->txtSteelLoadFactor}},
            {parameters->chkUserGroupArea,
             {parameters->txtTensGroupArea, parameters->txtShearGroupArea}},
            {parameters->chkBoltBearingArea, {parameters->txtBoltBearingArea}}};
        for (const auto& [tick, boxes] : ticked) {
            testsupport::clickOn(*tick);
            for (platform::TextBox* box : boxes)
                testsupport::typeThenTab(*box,
                                         box == parameters->txtSteelLoadFactor ? "1.3" : "30");
        }
        ASSERT_EQ(programState().UseUserCritEdgeDist, kelvarin::flagTrue);
        shell.messages.clear();
        pressRun();
    }

    fs::path projectFile, otherFile;
};

// A saved project of each anchor kind, a bonded bolt circle among them, run along the paths a
// person takes to it: opened in the program as it starts (the numbers every other path must show);
// each input page looked at before Run; opened after another project whose options and boxes were
// all changed and run (the user's cac of 30 in among them, which the program keeps outside the
// file); entered again after File > New from that project. Once the cac of the project before
// stayed ticked with its value and gave the same file another verdict (psi cp,N 0.2 for 0.6).
TEST_P(SamePathsSameNumbers, TheSameInputGivesTheSameNumbersOnEveryPath) {
    const PathProject& p = GetParam();
    open(projectFile);
    const PageTexts fresh = runAndRead();
    ASSERT_FALSE(fresh.empty());

    visitInputPages();
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "each input page visited";

    openOtherAndChangeEverything();
    open(projectFile);
    auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    // The page shows what the design takes: no cac of the user's.
    EXPECT_EQ(parameters->chkUseCritEdgeDistCac->Value(), 0);
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "opened after the other project";

    openOtherAndChangeEverything();
    letGoUnsaved();
    main->mnuFileNew->click();
    entered(p);
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "entered after File > New";
}

INSTANTIATE_TEST_SUITE_P(Projects, SamePathsSameNumbers, ::testing::ValuesIn(pathProjects),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
