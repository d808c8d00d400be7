// Results that follow only from the input a person sees: the 0.4 seismic factor under ACI 318-05
// with and without a visit to Anchor Parameters and through changes of the edition in Tools >
// Options; a file older than psi c,V and the bond values, opened after a project that held other
// ones; the shear page of a project let go; a layout whose anchors leave the member or overlap,
// refused by Run; the anchors "Consider All Anchors" ticks for tension and shear, opened or typed
// anew; a new project after one whose every choice was changed, typed and saved as in the program
// started anew; projects of each anchor kind typed and run along several paths, the same numbers
// on every one. Done as a person does it: File > Open, New and Save As, the Examples menu, the
// explorer, keys typed one by one, lists opened and rows clicked, Tools dialogs and Run; the
// values are read from the pages.

#include "anchordb/connection/connection.h"
#include "anchordb/connection/databasefiles.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/data/windows/frmrebartable.h"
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
#include "foreign_database_lock.h"
#include "list_box_typing.h"
#include "main_window_fixture.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/result_page_texts.h"
#include "tests/fixtures/whole_project.h"
#include "testsupport.h"
#include "typed_project.h"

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
#include <functional>
#include <initializer_list>
#include <iterator>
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

// Two 3/4 in wedge anchors of the result fixtures, hef 4 in, 6 in from an edge in uncracked
// concrete, the product's cac 10 in: psi cp,N = max(ca,min, 1.5 hef) / cac = 6 / 10 = 0.6 (ACI
// 318 D.5.2.7), which a user's cac changes (30 in: 0.2). The project opened before the others
// and changed in every choice.
const kelvarin::ProjectData& wedgePairNearAnEdge() {
    auto c = resultfixtures::pairNearAnEdge(resultfixtures::AnchorKind::Mechanical);
    c.concreteCondition = 1;
    c.combinations = {{"1.2D + 1.6L", -3, 3}};
    resultfixtures::writeAppliedProject(c);
    projectData().PostInstalledAnchorData->CritEdgeDistanceCac = 10;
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

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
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

        otherFile = testsupport::testHome() / "other.kvN";
        writeFile(wedgePairNearAnEdge(), otherFile);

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

    // The other project opened and its options and boxes changed as a person changes them: every
    // choice of Anchor Parameters, the program-wide user cac among them, the concrete condition
    // and shear edge distances of Anchor Layout and lambda of Member Geometry; then run.
    void openOtherAndChangeEverything() {
        open(otherFile);
        auto member =
            visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
        testsupport::typeThenTab(*member->txtLightWtConcFactor, "0.75");
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        testsupport::clickOn(*layout->optConcCondition[0]);
        testsupport::clickOn(*layout->chkDefShearEdgeDist);
        testsupport::typeThenTab(*layout->txtShearC1, "3");
        testsupport::typeThenTab(*layout->cboPostInstalledCategory, "2");
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        parameters->SSTab1->setTab(0);
        for (QWidget* option : std::initializer_list<QWidget*>{
                 parameters->optSeisRisk[2], parameters->chkSeismicFactor,
                 parameters->optGroutPad[1], parameters->optRigidAttachment[1],
                 parameters->chkUseDefValues, parameters->chkDefAllTensionAnchors,
                 parameters->chkDefAllShearAnchors})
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

    // File > Save As under the path.
    void saveAs(const fs::path& path) {
        shell.prompts.answerFile(path.string());
        main->mnuFileSaveAs->click();
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        ASSERT_EQ(programState().CurrentProjectPath, path.string());
    }

    // File > New, the project before let go.
    void fileNew() {
        letGoUnsaved();
        main->mnuFileNew->click();
    }

    void restartProgram() { shelltest::restartProgram(main); }

    // The Examples menu's four headed studs in tension (a 2 x 2 at 6 in), as a file of its own.
    fs::path studsExample() {
        const fs::path example = testsupport::testHome() / "studs.kvN";
        fs::copy_file(platform::programFolder() / "Examples" / exampleFiles[1], example,
                      fs::copy_options::overwrite_existing);
        return example;
    }

    // Anchor Layout's count box `index` (the grid's along X and Z, the bolt circle's, the typed
    // layout's) emptied as a person does (a click into it, Ctrl+A, Delete), then left with Tab or
    // by a click on another page: the box is marked, leaving the page names it, and the design
    // keeps its count, Run every text it gave before (once the page wrote a count of 1 as it was
    // left, without a re-count).
    void expectEmptyCountRefused(std::size_t index, const std::string& caption, bool tab) {
        const PageTexts before = runAndRead();
        const auto counts = [] {
            const auto& a = projectData().AnchorData;
            return std::array<std::int16_t, 4>{a.NumAnchors, a.AnchorsAlongX, a.AnchorsAlongZ,
                                               a.CircularAnchorCount};
        };
        const auto held = counts();
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        const auto empty = [&](auto& box) {
            testsupport::typeInto(box, "");
            testsupport::keyToFocus(Qt::Key_Delete);
            if (tab)
                testsupport::keyToFocus(Qt::Key_Tab);
            EXPECT_EQ(box.Text(), "");
            if (tab)
                EXPECT_EQ(box.BackColor(), kelvarin::refusedField);
        };
        if (index == 3)
            empty(*layout->txtUserNumAnchors);
        else
            empty(*layout->cboNumAnchors[index]);
        EXPECT_EQ(counts(), held);
        shell.messages.clear();
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_NE(shell.messages[0].find(caption + " is empty, which the design cannot use: enter "
                                                   "a whole number from 1 to 32767."),
                  std::string::npos)
            << shell.messages[0];
        EXPECT_EQ(counts(), held);
        EXPECT_EQ(firstDifference(before, runAndRead()), "");
    }

    // The post-installed project typed and saved as `file`, whose file then holds a seismic bond
    // stress of 0.55 ksi for its product (as another office's database gave it), opened in the
    // program started again.
    void openWithStoredSeismicBond(const shelltest::TypedProject& project, const fs::path& file) {
        shelltest::typeProject(tree(), project);
        saveAs(file);
        {
            kelvarin::ProjectData stored;
            ASSERT_EQ(kelvarin::ReadProjectCopy(file.string(), stored), kelvarin::fileOpenOk);
            ASSERT_TRUE(stored.PostInstalledAnchorData);
            stored.PostInstalledAnchorData->SeismicTensionPullOutStrength = 0.55f;
            stored.PostInstalledAnchorData->ConsiderSeismicTensilePullOutStrength = true;
            writeFile(stored, file);
        }
        restartProgram();
        open(file);
    }

    fs::path seismicFile, exampleFile40, bondedFile40, bondedFile, tickedFile, otherFile;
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

TEST_F(SameInputVerdicts, ANewProjectTypedAfterATickedOneIsToldAsInTheProgramAsItStarts) {
    // A 12 in deep 48 x 48 in footing on Member Geometry, 2 x 2 anchors at 6 in, hef 6, on
    // Anchor Layout, a dead load of -2 kips and the program's combinations, typed key by key, Run
    // without a visit of Anchor Parameters: after File > New from a project with "Consider All
    // Anchors" ticked, and in the program started anew. The new project's ticks are the
    // program's first ones (unticked) and its anchors' own flags 0 either way: Run tells the same
    // (once the ticks of the project before stood for the new anchors, out of sight).
    const auto typeAndRun = [&] {
        auto member = visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
        ASSERT_TRUE(member && member->isLoaded());
        shelltest::clickListRow(*member->lstMemberType, "Footing");
        QCheckBox& bars = *member->chkEnableReinfParam; // no reinforcement input
        if (bars.isChecked())
            QTest::mouseClick(&bars, Qt::LeftButton, {}, QPoint(8, bars.height() / 2));
        for (auto [box, size] : {std::pair{member->cboPierHeight, "12"},
                                 {member->cboPierDimX, "48"},
                                 {member->cboPierDimZ, "48"}})
            testsupport::typeThenTab(*box, size);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        for (auto* count : {layout->cboNumAnchors[0], layout->cboNumAnchors[1]})
            testsupport::typeThenTab(*count, "2");
        for (auto* spacing : layout->cboSpacing)
            testsupport::typeThenTab(*spacing, "6");
        testsupport::typeThenTab(*layout->cboEmbedmentDepth, "6");
        auto loads = visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        QCoreApplication::processEvents(); // the page lays out its grid before the click
        testsupport::typeIntoCell(*loads->vaSpread1, 1, 1, "-2");
        testsupport::keyToFocus(Qt::Key_Tab);
        visit<kelvarin::input::frmUltComb>("Factored Load Combinations", PageKind::UltComb);
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
        shell.messages.clear();
        pressRun();
    };
    open(tickedFile);
    fileNew();
    EXPECT_EQ(projectData().AnchorData.AllAnchorsInTension, 0);
    typeAndRun();
    const std::vector<std::string> told = shell.messages;
    const auto results = programState().ResultsAvailable;
    EXPECT_EQ(projectData().AnchorData.Anchors.at(1).ResistsTension, 0);

    restartProgram();
    typeAndRun();
    EXPECT_EQ(told, shell.messages);
    EXPECT_EQ(results, programState().ResultsAvailable);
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

// ---- A new project is the program's first -------------------------------------------------

// A small new design: a 2 x 2 of 5/8 in headed bolts at 6 in, hef 6 in, in an 18 x 96 x 12 in
// footing of 4,000 psi concrete, pulled and bent both ways by the live load: N -4 kips, Mz 1
// kip-ft, Vz 1 kip, Mx 1 kip-ft.
const shelltest::TypedProject smallFooting = {
    .name = "SmallFooting",
    .width = "18",
    .length = "96",
    .product = 1,
    .loads = {{"Live", {"-4", nullptr, "1", "1", "1"}}},
};

// File > New after a project whose every choice was changed (anchor reinforcement on both sides,
// seismic risk High with the 0.4 factor, a grout pad, a rigid attachment, ratio 1.5, ductility,
// neither shear breakout, user group areas, bearing area, steel load factor, cac, "Consider All
// Anchors", default embedment, lambda 0.75, cracked concrete, a user shear edge, category 2)
// starts the project the program starts: the same small design typed after it runs to the
// numbers it gives in the program started anew (once: Condition A without breakout in tension
// or shear, group areas of 30 sq in, a limit of 1.5), and Save As writes the same file.
TEST_F(SameInputVerdicts, ANewProjectIsTheProjectTheProgramStarts) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    openOtherAndChangeEverything();
    fileNew();
    const fs::path afterOther = testsupport::testHome() / "after-other.kvN";
    saveAs(afterOther);
    shelltest::typeProject(tree(), smallFooting);
    const PageTexts typedAfterOther = runAndRead();

    restartProgram();
    fileNew();
    const fs::path fresh = testsupport::testHome() / "fresh.kvN";
    saveAs(fresh);
    const std::string written = contentsOf(afterOther);
    const std::string freshWritten = contentsOf(fresh);
    EXPECT_EQ(written.size(), freshWritten.size());
    EXPECT_EQ(std::mismatch(written.begin(), written.end(), freshWritten.begin(),
                            freshWritten.end())
                      .first -
                  written.begin(),
              static_cast<std::ptrdiff_t>(written.size()))
        << "the first byte that differs";
    shelltest::typeProject(tree(), smallFooting);
    PageTexts typedFresh = runAndRead();
    ASSERT_FALSE(typedFresh.empty());
    // The sketch page after the other project is a few pixels narrower than in the program
    // started anew, and the plan's anchor numbers are placed only where they read as their own
    // at the picture's size: the numbers are left out of this comparison, the rest of the
    // sketch's texts kept. The key left of the plan that says how the anchors are numbered,
    // shown where the plan leaves a number out, follows the numbers and is left out with them
    // (it is the page's last picture).
    PageTexts readAfterOther = typedAfterOther;
    for (PageTexts* texts : {&typedFresh, &readAfterOther}) {
        auto& sketch = (*texts)["Plan & Elev Sketch"];
        std::erase_if(sketch, [](const std::string& text) {
            return text.size() > 7 && text.rfind("drawn: ", 0) == 0 &&
                   text.find_first_not_of("0123456789", 7) == std::string::npos;
        });
        sketch.erase(std::find(sketch.begin(), sketch.end(), "drawn: Anchor numbers"),
                     sketch.end());
    }
    EXPECT_EQ(firstDifference(typedFresh, readAfterOther), "");
}

// ---- One project, the same numbers along every path -----------------------------------------

// The projects a person types, one of each anchor kind, from the factory anchor database.
// A 2 x 2 grid of 3/4 in headed bolts at 6 in, hef 8 in, in a 24 x 24 x 36 in footing.
const shelltest::TypedProject headedBoltGrid = {
    .name = "HeadedBoltGrid",
    .height = "36",
    .width = "24",
    .length = "24",
    .product = 2,
    .embedment = "8",
    .loads = {{"Dead", {"-5", "1", nullptr, nullptr, nullptr}},
              {"Live", {"-2.5", "0.5", nullptr, nullptr, nullptr}}},
};
// Two 5/8 in wedge anchors (the product's cac 10 in), hef 4 in, 6 in apart along Z at X = 24 in
// in a 60 x 60 x 12 in footing of uncracked concrete, 6 in from its edge: psi cp,N = 6 / 10.
const shelltest::TypedProject wedgePair = {
    .name = "WedgePairNearAnEdge",
    .width = "60",
    .length = "60",
    .table = shelltest::mechanicalTable,
    .product = 2,
    .anchorType = 3,
    .concreteCondition = 1,
    .alongX = "1",
    .offsetX = "24",
    .embedment = "4",
    .loads = {{"Live", {"-1.875", "1.875", nullptr, nullptr, nullptr}}},
};
// 2 x 2 5/8 in adhesive anchors at 6 in, hef 6 in, in a 60 x 60 x 36 in footing.
const shelltest::TypedProject bondedGrid = {
    .name = "BondedGrid",
    .height = "36",
    .width = "60",
    .length = "60",
    .table = shelltest::bondedTable,
    .product = 2,
    .anchorType = 4,
    .loads = {{"Dead", {"-6", "1", nullptr, nullptr, nullptr}},
              {"Live", {"-3", nullptr, nullptr, nullptr, nullptr}}},
};
// Six of them on a bolt circle of radius 9 in, in a round pedestal 30 in across, 36 in deep.
const shelltest::TypedProject bondedBoltCircle = [] {
    shelltest::TypedProject p = bondedGrid;
    p.name = "BondedBoltCircle";
    p.memberType = "Pedestal";
    p.circular = true;
    p.width = "30";
    p.circleAnchors = "6";
    p.radius = "9";
    p.loads = {{"Dead", {"-6", "1.5", nullptr, nullptr, nullptr}}};
    return p;
}();
// The bonded grid in cracked concrete, seismic risk High, with an earthquake load.
const shelltest::TypedProject seismicBondedGroup = [] {
    shelltest::TypedProject p = bondedGrid;
    p.name = "SeismicBondedGroup";
    p.concreteCondition = 0;
    p.seismicRisk = 2;
    p.loads = {{"Dead", {"-6", "1", nullptr, nullptr, nullptr}},
               {"Earthquake", {"-5", "2", nullptr, nullptr, nullptr}}};
    return p;
}();

const shelltest::TypedProject pathProjects[] = {headedBoltGrid, wedgePair, bondedGrid,
                                                bondedBoltCircle, seismicBondedGroup};

class SamePathsSameNumbers : public SameInputVerdicts,
                             public ::testing::WithParamInterface<shelltest::TypedProject> {
protected:
    void SetUp() override {
        SameInputVerdicts::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
        projectFile = testsupport::testHome() / "project.kvN";
    }

    // The project typed in the program as it starts and run: the numbers every other path must
    // show. Saved.
    PageTexts typedInTheProgramAsItStarts() {
        shelltest::typeProject(tree(), GetParam());
        PageTexts fresh = runAndRead();
        EXPECT_FALSE(fresh.empty());
        saveAs(projectFile);
        return fresh;
    }

    // A dialog of the Tools menu opened and closed with OK: Options, and the reinforcement tables.
    void toolsDialogsClosedWithOK() {
        shell.prompts.answerModal([&](QWidget& window) {
            testsupport::clickOn(
                *dynamic_cast<kelvarin::design::frmDesignOptions&>(window).cmdAction[0]);
        });
        main->mnuOptions->arrayItem(3).click();
        shell.prompts.answerModal([&](QWidget& window) {
            testsupport::clickOn(*dynamic_cast<kelvarin::frmRebarTable&>(window).cmdOK);
        });
        main->mnuOptions->arrayItem(0).click();
        // The main window is the active one again, as the dialogs leave it for a person.
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    // The project's anchor chosen again in the list of Anchor Layout.
    void productChosenInTheList() {
        const shelltest::TypedProject& p = GetParam();
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        auto& picker = *layout->fraAnchorDatabase->cvPlovane1;
        shelltest::chooseRow(*picker.PVComboBox, p.product,
                             picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
        visit<kelvarin::PageWindow>("Project Information", PageKind::Projinfo);
    }

    fs::path projectFile;
};

// A project of each anchor kind, typed in the program as it starts and saved, run along the paths
// a person takes to it: each input page looked at before Run; Tools > Options and the
// reinforcement tables opened and closed with OK; saved after a run and opened again; Anchor
// Layout visited before Run; its anchor chosen again in the list; opened after another project
// whose options and boxes were all changed and run (the user's cac of 30 in among them, which the
// program keeps outside the file). Once the cac of the project before stayed ticked with its
// value and gave the same file another verdict (psi cp,N 0.2 for 0.6).
TEST_P(SamePathsSameNumbers, TheSavedProjectGivesTheSameNumbersOnEveryPath) {
    const PageTexts fresh = typedInTheProgramAsItStarts();

    visitInputPages();
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "each input page visited";

    toolsDialogsClosedWithOK();
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "Tools dialogs closed with OK";

    main->mnuFileSave->click();
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    open(projectFile);
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "saved after a run, opened again";

    visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "Anchor Layout visited before Run";

    productChosenInTheList();
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "the anchor chosen in the list";

    openOtherAndChangeEverything();
    open(projectFile);
    auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
    // The page shows what the design takes: no cac of the user's.
    EXPECT_EQ(parameters->chkUseCritEdgeDistCac->Value(), 0);
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "opened after the other project";
}

// The same project typed again after File > New from another project whose options and boxes
// were all changed: the numbers of the program as it starts. Once File > New kept the other
// project's Anchor Parameters and gave the same typing another verdict.
TEST_P(SamePathsSameNumbers, TheSameTypingAfterFileNewGivesTheSameNumbers) {
    const PageTexts fresh = typedInTheProgramAsItStarts();
    openOtherAndChangeEverything();
    fileNew();
    shelltest::typeProject(tree(), GetParam());
    EXPECT_EQ(firstDifference(fresh, runAndRead()), "") << "typed after File > New";
}

INSTANTIATE_TEST_SUITE_P(Projects, SamePathsSameNumbers, ::testing::ValuesIn(pathProjects),
                         [](const auto& info) { return std::string(info.param.name); });


// ---- The product a saved project holds ------------------------------------------------------

// The seismic bonded group typed with the factory "5/8 in. Sample Adhesive Anchor" (tau_cr 0.75
// ksi, tau_uncr 1.65 ksi, no seismic bond stress of its own), saved, whose file then holds a
// seismic bond stress of 0.55 ksi for it, as another office's database gave it. Group bond,
// every combination concentric, hef 6 in, edges 27 in away, cracked concrete:
//   scr,Na = 20 da sqrt(tau_uncr / 1.45) = 12.5 x sqrt(1650 / 1450) = 13.334 in (< 3 hef);
//   ANa / ANao = (6 + 13.334)^2 / 13.334^2 = 2.1024; psi ed,Na = psi cp,Na = 1;
//   tau_k,max = 17 sqrt(4000 x 6) / (pi 0.625) = 1341.3 psi, psi g,Na0 = 2 - (750 / 1341.3)^1.5
//   = 1.5819, psi g,Na = 1.5819 + sqrt(6 / 13.334) (1 - 1.5819) = 1.1916;
//   Nag = 2.1024 x 1.1916 x 0.75 pi 0.625 x 6 = 2.1024 x 1.1916 x 8.8357 = 22.135 kips;
//   a seismic combination with the stored 0.55 ksi: 22.135 x 0.55 / 0.75 = 16.232 kips (psi g,Na
//   from tau_cr as before), with the row's tau_cr: 22.135.
// Opened, run; Anchor Layout shown and left with nothing touched, run: the same numbers, and Save
// writes the stored 0.55 ksi. Once the visit read the database's row into the design: 22.135
// kips, and the 0.55 gone from the file. The person's choice of the anchor in the list takes the
// row.
TEST_F(SameInputVerdicts, AVisitOfAnchorLayoutKeepsTheStoredProduct) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));

    constexpr int gravity = 1, seismic = 5; // 1.4Dead; 1.2Dead + Live + Earthquake
    constexpr int nominalBond = 2;          // Pullout/Bond Capacity
    const auto bond = [&](int id) {
        return std::stod(visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity",
                                                            PageKind::AnchorStrength)
                             ->vaSpreadGroupTension2->Text(nominalBond, kHeaderRows + id));
    };
    const PageTexts opened = runAndRead();
    EXPECT_NEAR(bond(gravity), 22.135, 0.003);
    EXPECT_NEAR(bond(seismic), 16.232, 0.003);

    visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(opened, runAndRead()), "") << "Anchor Layout visited";
    EXPECT_TRUE(shell.messages.empty());

    main->mnuFileSave->click();
    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    kelvarin::ProjectData saved;
    ASSERT_EQ(kelvarin::ReadProjectCopy(file.string(), saved), kelvarin::fileOpenOk);
    ASSERT_TRUE(saved.PostInstalledAnchorData);
    EXPECT_FLOAT_EQ(saved.PostInstalledAnchorData->SeismicTensionPullOutStrength, 0.55f);
    EXPECT_TRUE(saved.PostInstalledAnchorData->ConsiderSeismicTensilePullOutStrength);

    // The anchor chosen in the list: the row's values, tau_cr for seismic loads too.
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    auto& picker = *layout->fraAnchorDatabase->cvPlovane1;
    shelltest::chooseRow(*picker.PVComboBox, seismicBondedGroup.product,
                         picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    runAndRead();
    EXPECT_NEAR(bond(seismic), 22.135, 0.003);
}

// ---- A concrete condition or anchor type clicked and clicked back ---------------------------

// The option of Anchor Layout captioned so, among the option groups given.
template <class... Groups> QWidget& captionedOption(const char* caption, const Groups&... groups) {
    QWidget* found = nullptr;
    const auto look = [&](const auto& group) {
        for (auto* choice : group)
            if (!found && choice->text() == caption)
                found = choice;
    };
    (look(groups), ...);
    if (!found)
        throw std::runtime_error(caption);
    return *found;
}

// The user's anchor database, the copy of the factory one in the data folder.
std::string usersDatabase() {
    return (durnixa::defaultDatabaseFolder() / durnixa::DefaultDatabaseFileName).string();
}

// The rows of a table of the user's database whose description is `product`, each given to
// `change`, and the changes saved.
void changeRow(const char* table, const char* product,
               const std::function<void(platform::Recordset&)>& change) {
    durnixa::Connection connection;
    connection.DataFile = usersDatabase();
    auto rows = connection.GetConnection()->openTable(table);
    rows->setFilter("[Anchor Description] = '" + std::string(product) + "'");
    ASSERT_TRUE(rows->hasCurrentRow());
    change(*rows);
    rows->updateBatch();
}

// The seismic bonded group typed, saved, its file then holding a seismic bond stress of 0.55 ksi
// for its "5/8 in. Sample Adhesive Anchor" (as AVisitOfAnchorLayoutKeepsTheStoredProduct), opened
// and run: the seismic combination's bond 22.135 x 0.55 / 0.75 = 16.232 kips. On Anchor Layout
// the person clicks "Uncracked" and then "Cracked", or "Post-installed Mechanical Anchor" and then
// "Post-installed Bonded Anchor"; Load Cases, Run: every text of the result pages is the one the
// opened project gave, also with a Run between the clicks. Once the click back read the row into
// the design for good (the row's 0.75 ksi for seismic loads: 22.135 kips). The first click takes
// the row's values, and the person is told once which of them differ from the ones the design
// holds. The same with the row edited to a cracked bond stress of 0.60 ksi and a seismic one of
// 0.40 ksi.
TEST_F(SameInputVerdicts, AConditionOrTypeClickedAndClickedBackLeavesTheDesignAsItWas) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));
    const PageTexts opened = runAndRead();
    const std::string database = usersDatabase();

    struct Clicks {
        const char* away;
        const char* back;
    };
    const Clicks clicks[] = {{"Uncracked", "Cracked"},
                             {"Post-installed Mechanical Anchor", "Post-installed Bonded Anchor"}};
    for (bool edited : {false, true}) {
        if (edited)
            changeRow("Bonded", "5/8 in. Sample Adhesive Anchor", [](platform::Recordset& row) {
                row.setValue(kelvarin::anchorcolumn::BondCracked, platform::FieldValue(0.6));
                row.setValue(kelvarin::anchorcolumn::SeismicTensionPullout,
                             platform::FieldValue(0.4));
            });
        const std::string differences =
            edited ? "\"Bond Strength Cracked Concrete\" 0.75 (the row: 0.6); \"Seismic Tension "
                     "Pullout Strength\" 0.55 (the row: 0.4)"
                   : "\"Seismic Tension Pullout Strength\" 0.55 (the row: none)";
        for (const Clicks& c : clicks) {
            SCOPED_TRACE(std::string(edited ? "edited row, " : "") + c.away + ", " + c.back);
            auto layout =
                visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
            const auto option = [&](const char* caption) -> QWidget& {
                return captionedOption(caption, layout->optConcCondition, layout->optType);
            };
            shell.messages.clear();
            shelltest::clickChoice(option(c.away));
            EXPECT_EQ(shell.messages,
                      std::vector<std::string>{
                          "\"" + std::string(c.away) +
                          "\" takes the values of the anchor \"5/8 in. Sample Adhesive Anchor\" "
                          "from its row of the table \"Bonded\" in the anchor database\r\n" +
                          database + "\r\nwhich gives other values than the design holds for \"" +
                          c.back + "\": " + differences +
                          ".\r\n\r\nThe design takes the row's values. Choosing \"" + c.back +
                          "\" again on this page gives it back the values it holds while this "
                          "project stays open; a file saved in between keeps the row's values."});
            // A Run between the clicks, and the page shown again, change nothing of it.
            shell.messages.clear();
            pressRun();
            layout =
                visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
            shelltest::clickChoice(option(c.back));
            EXPECT_EQ(shell.messages, std::vector<std::string>{});
            visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
            EXPECT_EQ(firstDifference(opened, runAndRead()), "");
        }
    }
}

// The stored-product file of the test above opened; on Anchor Layout "Uncracked" clicked (the
// row's values: no seismic bond stress of its own), the project saved under another name and that
// file opened with File > Open. "Cracked" clicked there takes the row's values, as in the program
// started afresh on that file: the seismic combination's bond is the row's 22.135 kips. Once the
// page gave back the product that the project let go held for cracked concrete, 0.55 ksi for
// seismic loads: 22.135 x 0.55 / 0.75 = 16.232 kips.
TEST_F(SameInputVerdicts, AProductHeldForTheProjectLetGoIsNotGivenToTheProjectOpened) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));

    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optConcCondition[1]);
    ASSERT_EQ(projectData().ConcreteUncracked, 1);
    const fs::path other = testsupport::testHome() / "uncracked.kvN";
    saveAs(other);
    open(other);

    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    shelltest::clickChoice(*layout->optConcCondition[0]);
    ASSERT_EQ(projectData().ConcreteUncracked, 0);
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    runAndRead();
    constexpr int seismic = 5, nominalBond = 2;
    EXPECT_NEAR(std::stod(visit<kelvarin::frmAnchorStrength>("Anchor Tension Capacity",
                                                            PageKind::AnchorStrength)
                              ->vaSpreadGroupTension2->Text(nominalBond, kHeaderRows + seismic)),
                22.135, 0.003);
}

// Two 5/8 in. wedge anchors in uncracked concrete (WedgePairNearAnEdge), typed and run. The data
// folder's database then holds the anchor's row with "Min Embedment" empty, or no such row, or
// its table renamed; Member Geometry, Anchor Layout, a click on "Cracked". The switch is refused
// by name, the page shows "Uncracked" again and Run gives every number it gave: the values of
// uncracked concrete run in uncracked concrete. Once the click was taken with the product's
// uncracked values kept (pullout 8.000 kips and kc 24 in cracked concrete, ratio 0.385 for the
// row's 0.615), and with the row or table gone nothing was said. With the row gone the anchor
// box shows the design's anchor, the design keeps its index 3 (Save As wrote 0) and the visit
// after Save As tells the anchor missing again. With the database whole again the click is taken.
TEST_F(SameInputVerdicts, ASwitchTheRowCannotGiveIsRefusedAndThePageKeepsTheCondition) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    shelltest::typeProject(tree(), wedgePair);
    ASSERT_EQ(projectData().ConcreteUncracked, 1);
    ASSERT_EQ(projectData().AnchorData.AnchorRecordIndex, 3);
    const PageTexts typed = runAndRead();
    const std::string database = usersDatabase();
    const std::string sound = contentsOf(database);
    const char* wedge = "5/8 in. Sample Wedge Anchor";

    struct Damage {
        const char* name;
        std::function<void()> make;
        const char* why;
    };
    const Damage damages[] = {
        {"MinEmbedmentEmpty",
         [&] {
             changeRow("Mechanical", wedge, [](platform::Recordset& row) {
                 row.setValue(kelvarin::anchorcolumn::MinEmbedment, platform::FieldValue::null());
             });
         },
         "the anchor's row of its table \"Mechanical\" cannot be read: its column \"Min "
         "Embedment\" holds no value."},
        {"RowDeleted",
         [&] {
             changeRow("Mechanical", wedge, [](platform::Recordset& row) { row.deleteCurrent(); });
         },
         "its table \"Mechanical\" no longer holds the anchor."},
        {"TableRenamed",
         [&] {
             durnixa::Connection connection;
             connection.DataFile = database;
             const auto db = connection.GetConnection();
             ASSERT_NE(db, nullptr);
             const auto rows = db->openTable("Mechanical");
             rows->disconnect();
             const auto columns = db->columns("Mechanical");
             db->createTable("Mechanical 2008", columns);
             auto renamed = db->openTable("Mechanical 2008");
             for (rows->moveFirst(); !rows->isEof(); rows->moveNext()) {
                 renamed->addNew();
                 for (std::size_t i = 0; i < columns.size(); ++i)
                     renamed->setValue(i, rows->value(i));
             }
             renamed->updateBatch();
             db->dropTable("Mechanical");
         },
         "it has no table \"Mechanical\"."},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        d.make();
        visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        const bool rowGone = std::string(d.name) == "RowDeleted";
        if (rowGone) {
            EXPECT_EQ(layout->fraAnchorDatabase->cvPlovane1->txtDescription->Text(), wedge);
        }
        shell.messages.clear();
        shelltest::clickChoice(*layout->optConcCondition[0]);
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      "\"Cracked\" cannot be chosen: the design takes the values of its anchor \"" +
                      std::string(wedge) + "\" for it from the anchor database\r\n" + database +
                      "\r\nbut " + d.why +
                      "\r\n\r\nThe design keeps \"Uncracked\" and its anchor. Choose an anchor in "
                      "the list, or mend the anchor database with Tools > Edit Anchor Database."});
        EXPECT_TRUE(layout->optConcCondition[1]->Value());
        EXPECT_FALSE(layout->optConcCondition[0]->Value());
        EXPECT_EQ(projectData().ConcreteUncracked, 1);
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        EXPECT_EQ(firstDifference(typed, runAndRead()), "");
        if (rowGone) {
            const fs::path savedAs = testsupport::testHome() / "wedge-pair.kvN";
            saveAs(savedAs);
            kelvarin::ProjectData saved;
            ASSERT_EQ(kelvarin::ReadProjectCopy(savedAs.string(), saved), kelvarin::fileOpenOk);
            EXPECT_EQ(saved.AnchorData.AnchorRecordIndex, 3);
            EXPECT_EQ(saved.AnchorData.AnchorProps.at(1).AnchorDescription, wedge);
            // The next visit, the file saved under another name, tells the anchor missing again
            // (it said nothing).
            visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
            shell.messages.clear();
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
            EXPECT_EQ(shell.messages,
                      std::vector<std::string>{
                          "The anchor of this design (5/8 in. Sample Wedge Anchor, Sample carbon "
                          "steel, diameter 0.625) is not in the anchor table \"Mechanical\".\rThe "
                          "design keeps it. Choose an anchor in the list to replace it."});
        }
        std::ofstream(database, std::ios::binary | std::ios::trunc) << sound;
    }

    // The database whole again: the click is taken, the run in cracked concrete differs.
    visit<kelvarin::input::frmPierInput>("Member Geometry", PageKind::PierInput);
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    shelltest::clickChoice(*layout->optConcCondition[0]);
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(projectData().ConcreteUncracked, 0);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_NE(firstDifference(typed, runAndRead()), "");
}

// The wedge pair typed and saved; the database then lacks its anchor's row ("5/8 in. Sample Wedge
// Anchor" deleted from "Mechanical") and the file is opened. Each visit of Anchor Layout tells
// the anchor missing; Run, which shows the page it is on again, does not, from Anchor Layout or
// from Load Cases. Once it was told at the first visit of each project file only: coming back
// to the page, or opening the file again, said nothing. An anchor picked from the list, or the
// row back in the table, is told no more.
TEST_F(SameInputVerdicts, AStoredAnchorTheTableLacksIsToldAtEachVisitAndNotByRun) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "wedge-row-gone.kvN";
    shelltest::typeProject(tree(), wedgePair);
    saveAs(file);
    const std::string database = usersDatabase();
    const std::string sound = contentsOf(database);
    const char* wedge = "5/8 in. Sample Wedge Anchor";
    changeRow("Mechanical", wedge, [](platform::Recordset& row) { row.deleteCurrent(); });
    open(file);
    const std::vector<std::string> missing = {
        "The anchor of this design (5/8 in. Sample Wedge Anchor, Sample carbon steel, diameter "
        "0.625) is not in the anchor table \"Mechanical\".\rThe design keeps it. Choose an "
        "anchor in the list to replace it."};
    const std::vector<std::string> nothing;

    shell.messages.clear();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    EXPECT_EQ(shell.messages, missing) << "the first visit";
    EXPECT_EQ(layout->fraAnchorDatabase->cvPlovane1->txtDescription->Text(), wedge);
    shell.messages.clear();
    pressRun();
    EXPECT_EQ(shell.messages, nothing) << "Run on Anchor Layout";
    ASSERT_TRUE(kelvarin::design::lastRun().current());

    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    pressRun();
    EXPECT_EQ(shell.messages, nothing) << "Run on Load Cases";
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    EXPECT_EQ(shell.messages, missing) << "the visit after Run";
    EXPECT_EQ(layout->fraAnchorDatabase->cvPlovane1->txtDescription->Text(), wedge);
    EXPECT_EQ(projectData().AnchorData.AnchorRecordIndex, 3);

    // The same file opened again: its page's next visit tells it again.
    open(file);
    shell.messages.clear();
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    EXPECT_EQ(shell.messages, missing) << "the visit after File > Open";

    // The person picks another anchor from the list: nothing is told when the page is left and
    // visited again.
    auto& picker = *layout->fraAnchorDatabase->cvPlovane1;
    shelltest::chooseRow(*picker.PVComboBox, 1,
                         picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
    ASSERT_NE(projectData().AnchorData.AnchorProps.at(1).AnchorDescription, wedge);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    shell.messages.clear();
    visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    EXPECT_EQ(shell.messages, nothing) << "the visit after an anchor was picked";

    // The row back in the table: the file's anchor is found again and nothing is told.
    std::ofstream(database, std::ios::binary | std::ios::trunc) << sound;
    open(file);
    shell.messages.clear();
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    EXPECT_EQ(shell.messages, nothing) << "the visit with the row back";
    EXPECT_EQ(layout->fraAnchorDatabase->cvPlovane1->txtDescription->Text(), wedge);
}

// ---- A pattern clicked and clicked back -----------------------------------------------------

// Anchor Parameters as a person gives anchors values of their own: an embedment typed
// (shelltest::typeOwnEmbedment); its "Resists Tension?" box (shelltest::toggleResistsTension).
using shelltest::typeOwnEmbedment;

// The embedment of each anchor, and whether it resists tension, as the design holds them.
std::vector<std::string> ownValues(const kelvarin::ProjectData& project) {
    std::vector<std::string> values;
    const auto& a = project.AnchorData;
    for (long i = 1; i <= a.NumAnchors; ++i)
        values.push_back(
            platform::floatText(a.Anchors.at(static_cast<std::size_t>(i)).Embedment) +
            (a.Anchors.at(static_cast<std::size_t>(i)).ResistsTension != 0 ? " T" : " -"));
    return values;
}

// The lines that name the anchors' own values as a file saved now does not keep them.
std::string savedLines(std::string lines) {
    for (const auto& [from, to] :
         {std::pair<std::string, std::string>{"\r\n", "; "}, {"(now ", "(saved "}})
        for (auto at = lines.find(from); at != std::string::npos; at = lines.find(from, at))
            lines.replace(at, from.size(), to);
    return lines;
}

// The projects a person gives values anchor by anchor on Anchor Parameters.
struct OwnValuesCase {
    const char* name;
    shelltest::TypedProject project;
    std::function<void(kelvarin::input::frmInput&)> give;
    std::vector<std::string> values; // ownValues once given
    const char* replaced;            // the lines naming them as a re-count replaces them
};

void PrintTo(const OwnValuesCase& c, std::ostream* out) {
    *out << c.name;
}

const OwnValuesCase ownValuesCases[] = {
    // The bonded 2 x 2 of 5/8 in. adhesive anchors at 8 in, cracked, pulled by 3 kips and sheared
    // by 1 along X; anchors 3 and 4 set at hef 4 (1 and 2 keep the 6 of Anchor Layout).
    {"BondedAtTwoDepths",
     [] {
         shelltest::TypedProject p = bondedGrid;
         p.name = "BondedAtTwoDepths";
         p.spacing = "8";
         p.concreteCondition = 0;
         p.loads = {{"Live", {"-3", "1", nullptr, nullptr, nullptr}}};
         return p;
     }(),
     [](kelvarin::input::frmInput& page) {
         typeOwnEmbedment(page, 3, "4");
         typeOwnEmbedment(page, 4, "4");
     },
     {"6 T", "6 T", "4 T", "4 T"},
     "\"Embedment Depth\" of anchors 3 and 4: 4 (now 6)"},
    // The 2 x 2 of 3/4 in. headed bolts at hef 8 in, anchors 3 and 4 at hef 12, only anchor 4
    // resisting tension ("Consider All Anchors in Resisting Tension" cleared by the clicks).
    {"HeadedBoltsOneResistingTension",
     headedBoltGrid,
     [](kelvarin::input::frmInput& page) {
         typeOwnEmbedment(page, 3, "12");
         typeOwnEmbedment(page, 4, "12");
         for (int anchor = 1; anchor <= 3; ++anchor)
             shelltest::toggleResistsTension(page, anchor);
     },
     {"8 -", "8 -", "12 -", "12 T"},
     "\"Embedment Depth\" of anchors 3 and 4: 12 (now 8)\r\n\"Resists Tension?\" of anchor 4: "
     "Yes (now No)"},
};

class PatternClicks : public SameInputVerdicts,
                      public ::testing::WithParamInterface<OwnValuesCase> {
protected:
    void SetUp() override {
        SameInputVerdicts::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    // The project typed, its anchors given their own values on Anchor Parameters.
    void typeWithOwnValues() {
        const OwnValuesCase& c = GetParam();
        shelltest::typeProject(tree(), c.project);
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        c.give(*parameters);
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        ASSERT_EQ(ownValues(projectData()), c.values);
    }
};

// On Anchor Layout the person clicks a pattern option and then the one the design has:
// "Circular" and "Rectangular", "Modify" and "Rectangular", "Solid Pattern" and "Edge Pattern";
// with a Run between the clicks; then Load Cases and Run: every text of the result pages is the
// one before the clicks, and every anchor keeps its values. Once the clicks gave every anchor
// anchor 1's embedment and flags without a word (the bonded group designed at hef 6, the bolts
// refused by Run: no anchor resisting tension). The first click of a pattern that places the
// anchors anew names the values it replaces and the choice that gives them back; a 2 x 2 grid
// stands the same as an edge or a solid pattern, so that choice replaces nothing.
TEST_P(PatternClicks, APatternClickedAndClickedBackLeavesTheAnchorsAsTheyWere) {
    const OwnValuesCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeWithOwnValues());
    const PageTexts typed = runAndRead();

    struct Clicks {
        const char* away;
        const char* back;
        bool replaces;
    };
    const Clicks clicks[] = {{"Circular", "Rectangular", true},
                             {"Modify", "Rectangular", true},
                             {"Solid Pattern", "Edge Pattern", false}};
    for (const Clicks& click : clicks) {
        SCOPED_TRACE(std::string(click.away) + ", " + click.back);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        const auto option = [&](const char* caption) -> QWidget& {
            return captionedOption(caption, layout->optAnchorPattern, layout->optRectPattern);
        };
        shell.messages.clear();
        shelltest::clickChoice(option(click.away));
        if (click.replaces)
            EXPECT_EQ(shell.messages,
                      std::vector<std::string>{
                          "\"" + std::string(click.away) +
                          "\" places the anchors anew, every anchor with the values of anchor 1, "
                          "in place of those given to anchors on their own on the Anchor "
                          "Parameters page:\r\n" +
                          c.replaced +
                          "\r\n\r\nChoosing \"Rectangular\" again on this page gives the anchors "
                          "back their own values while this project stays open; a file saved in "
                          "between keeps anchor 1's values for every anchor."});
        else
            EXPECT_EQ(shell.messages, std::vector<std::string>{});
        // A Run between the clicks (which refuses the anchors of "Modify", all at the centre).
        pressRun();
        layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        shell.messages.clear();
        shelltest::clickChoice(option(click.back));
        EXPECT_EQ(shell.messages, std::vector<std::string>{});
        EXPECT_EQ(ownValues(projectData()), c.values);
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        EXPECT_EQ(firstDifference(typed, runAndRead()), "");
    }
}

INSTANTIATE_TEST_SUITE_P(Projects, PatternClicks, ::testing::ValuesIn(ownValuesCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Save As between a pattern clicked away and clicked back: the person is told that the file
// keeps every anchor at anchor 1's values, naming the values it does not keep, which the click
// back still gives while the project stays open; a Save after it tells nothing and the file holds
// the anchors' own values. File > New's question names the values as going with the project. Once
// Save said nothing and wrote anchor 1's values for every anchor.
TEST_P(PatternClicks, ASaveBetweenThePatternClicksNamesTheValuesTheFileDoesNotKeep) {
    const OwnValuesCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeWithOwnValues());
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[1]);
    const fs::path between = testsupport::testHome() / "between.kvN";
    shell.messages.clear();
    saveAs(between);
    const std::string lines = savedLines(c.replaced);
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "The project is saved in the file\r\n" + between.string() +
                  "\r\nas the design stands now, without these values it held before a choice on "
                  "the Anchor Layout page (in brackets what the file, or the anchor's row of the "
                  "anchor database, gives in their place):\r\n\"Rectangular\": " +
                  lines +
                  "\r\n\r\nChoosing them again on that page gives the design back these values "
                  "while this project stays open; save it again then to keep them in the file."});
    kelvarin::ProjectData saved;
    ASSERT_EQ(kelvarin::ReadProjectCopy(between.string(), saved), kelvarin::fileOpenOk);
    EXPECT_NE(ownValues(saved), c.values);

    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[0]);
    const fs::path after = testsupport::testHome() / "after.kvN";
    shell.messages.clear();
    saveAs(after);
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    ASSERT_EQ(kelvarin::ReadProjectCopy(after.string(), saved), kelvarin::fileOpenOk);
    EXPECT_EQ(ownValues(saved), c.values);

    // Saved as the project is let go (File > New, Yes to its question): the question names the
    // values, which go with the project; nothing is told after the file is written.
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[1]);
    shell.messages.clear();
    shell.prompts.answer(platform::MsgResult::Yes);
    main->mnuFileNew->click();
    ASSERT_EQ(shell.messages.size(), 1u);
    const std::string closing = "\r\n\r\nThey go as the project is closed, whichever the answer.";
    EXPECT_EQ(shell.messages[0].rfind("Do you wish to save the Project: " + after.string() +
                                          "?\r\n\r\nYes saves the design as it stands now",
                                      0),
              0u);
    EXPECT_EQ(shell.messages[0].substr(shell.messages[0].size() - closing.size()), closing);
}

// A count typed on Anchor Layout lays the anchors out as a pattern click does. The grid's count
// along X typed 3, Return: once, before the anchors are counted anew, the person is told which of
// their own values go (the design still holds them as the message shows) and that typing 2 again
// gives them back; 2 typed, Run gives every text of the design as typed. The bolt circle's count
// typed 6 between "Circular" and the click back: "Rectangular" gives the anchors back their own
// values, and Run the design as typed. Once both ran with anchor 1's embedment for every anchor,
// unseen (the bonded group 20 % stronger than the anchors given).
TEST_P(PatternClicks, ACountTypedKeepsTheAnchorsOwnValuesAsAClickDoes) {
    const OwnValuesCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(typeWithOwnValues());
    const PageTexts typed = runAndRead();

    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    std::vector<std::vector<std::string>> heldAsTold;
    shell.prompts.acknowledgeMessages = false;
    // The message box takes the focus from the count box as it shows (once a second copy of the
    // message stood under the first).
    shell.prompts.onUnanswered = [&](const platform::DialogRequest& request) {
        if (request.kind != platform::DialogKind::Message)
            return;
        heldAsTold.push_back(ownValues(projectData()));
        layout->txtOffset[0]->setFocus();
    };
    shell.messages.clear();
    // Typed and ended with Return, as the box is left.
    testsupport::typeInto(*layout->cboNumAnchors[0], "3");
    testsupport::keyToFocus(Qt::Key_Return);
    shell.prompts.acknowledgeMessages = true;
    shell.prompts.onUnanswered = nullptr;
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "3 in \"No. of Anchors X-Dir\" places the anchors anew, every anchor with the "
                  "values of anchor 1, in place of those given to anchors on their own on the "
                  "Anchor Parameters page:\r\n" +
                  std::string(c.replaced) +
                  "\r\n\r\nChoosing 2 in \"No. of Anchors X-Dir\" again on this page gives the "
                  "anchors back their own values while this project stays open; a file saved in "
                  "between keeps anchor 1's values for every anchor."});
    EXPECT_EQ(heldAsTold, std::vector<std::vector<std::string>>{c.values});
    EXPECT_EQ(projectData().AnchorData.NumAnchors, 6);
    shell.messages.clear();
    testsupport::typeThenTab(*layout->cboNumAnchors[0], "2");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(ownValues(projectData()), c.values);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(typed, runAndRead()), "");

    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[1]);
    shell.messages.clear();
    testsupport::typeThenTab(*layout->cboNumAnchors[2], "6");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(projectData().AnchorData.NumAnchors, 6);
    shelltest::clickChoice(*layout->optAnchorPattern[0]);
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(ownValues(projectData()), c.values);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(typed, runAndRead()), "");
}

// The project saved, "Circular" clicked on Anchor Layout: the question of File > New, File >
// Open, a recent file and closing the program names, before anything is written, the values the
// file will not keep. Yes to File > New's writes the file without them and tells nothing after.
// Once the question named none, and a box named them only after the file was written.
TEST_P(PatternClicks, TheSaveQuestionNamesTheValuesTheFileWillNotKeep) {
    const OwnValuesCase& c = GetParam();
    open(otherFile);
    fileNew();
    ASSERT_NO_FATAL_FAILURE(typeWithOwnValues());
    const fs::path file = testsupport::testHome() / "own-values.kvN";
    saveAs(file);
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[1]);
    ASSERT_EQ(main->mnuFileMRU[1]->Caption(), otherFile.string());

    const std::string named =
        "\r\n\r\nYes saves the design as it stands now, without these values it held before a "
        "choice on the Anchor Layout page (in brackets what the file, or the anchor's row of the "
        "anchor database, gives in their place):\r\n\"Rectangular\": " +
        savedLines(c.replaced) + "\r\n\r\nThey go as the project is closed, whichever the answer.";
    const std::string question = "Do you wish to save the Project: " + file.string() + "?";
    const std::string closing =
        "You have made changes that have not been saved. Do you wish to save this project?";
    struct Path {
        const char* name;
        platform::MenuItem* command;
        const std::string& asked;
    };
    const Path paths[] = {{"File > New", main->mnuFileNew, question},
                          {"File > Open", main->mnuFileOpen, question},
                          {"recent file", main->mnuFileMRU[1], question},
                          {"closing", main->mnuFileExit, closing}};
    for (const Path& path : paths) {
        SCOPED_TRACE(path.name);
        shell.prompts.answer(platform::MsgResult::Cancel);
        shell.messages.clear();
        path.command->click();
        EXPECT_EQ(shell.messages, std::vector<std::string>{path.asked + named});
        EXPECT_EQ(programState().CurrentProjectPath, file.string());
    }

    shell.prompts.answer(platform::MsgResult::Yes);
    shell.messages.clear();
    main->mnuFileNew->click();
    EXPECT_EQ(shell.messages, std::vector<std::string>{question + named});
    kelvarin::ProjectData saved;
    ASSERT_EQ(kelvarin::ReadProjectCopy(file.string(), saved), kelvarin::fileOpenOk);
    EXPECT_EQ(saved.AnchorData.AnchorPattern, 1);
    EXPECT_NE(ownValues(saved), c.values);
}

// A solid grid: "Circular" clicked, Load Cases shown, Anchor Layout shown again and "Rectangular"
// clicked. The page shows "Solid Pattern", the choice the design holds again; it showed "Edge
// Pattern".
TEST_F(SameInputVerdicts, ASolidGridClickedAwayAndBackAfterAVisitShowsSolidPattern) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    shelltest::TypedProject p = bondedGrid;
    p.alongX = "3";
    p.alongZ = "3";
    shelltest::typeProject(tree(), p);
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optRectPattern[1]);
    ASSERT_EQ(projectData().AnchorData.NumAnchors, 9);
    shelltest::clickChoice(*layout->optAnchorPattern[1]);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[0]);
    EXPECT_EQ(projectData().GroupCentre.AllGridNodes, 1);
    EXPECT_EQ(projectData().AnchorData.NumAnchors, 9);
    EXPECT_TRUE(layout->optRectPattern[1]->Value());
    EXPECT_FALSE(layout->optRectPattern[0]->Value());
}

// ---- The count boxes of Anchor Layout ------------------------------------------------------

// The anchors' plan coordinates as the design holds them.
std::vector<std::pair<float, float>> placed(const kelvarin::ProjectData& project) {
    std::vector<std::pair<float, float>> points;
    const auto& a = project.AnchorData;
    for (long i = 1; i <= a.NumAnchors; ++i)
        points.emplace_back(a.AnchorCoords.at(static_cast<std::size_t>(i)).X,
                            a.AnchorCoords.at(static_cast<std::size_t>(i)).Z);
    return points;
}

// Three 3/4 in headed bolts typed as a layout of their own at X = -6, 0 and 9 in (Z 0) in the
// 24 x 24 x 36 in pedestal, hef 8 in from Anchor Layout and 6 in for anchor 3 on Anchor
// Parameters, anchor 1 not resisting tension; Live N -6 kips and Mz -1. Opened from the file the
// program saved (its coordinates marked as typed), or from that file with the mark clear as
// earlier builds wrote such layouts.
struct TypedLayoutCase {
    const char* name;
    bool markCleared;
};

void PrintTo(const TypedLayoutCase& c, std::ostream* out) {
    *out << c.name;
}

class TypedLayouts : public SameInputVerdicts,
                     public ::testing::WithParamInterface<TypedLayoutCase> {
protected:
    void SetUp() override {
        SameInputVerdicts::SetUp();
        ASSERT_TRUE(testsupport::activateWindow(*main));
    }

    void openTypedLayout() {
        shelltest::TypedProject p = headedBoltGrid;
        p.loads = {{"Live", {"-6", nullptr, "-1", nullptr, nullptr}}};
        shelltest::typeProject(tree(), p);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        shelltest::clickChoice(*layout->optAnchorPattern[2]);
        testsupport::typeThenTab(*layout->txtUserNumAnchors, "3");
        QCoreApplication::processEvents();
        constexpr int columnX = 6, firstRow = 4;
        const char* xs[] = {"-6", "0", "9"};
        for (int i = 0; i < 3; ++i) {
            testsupport::typeIntoCell(*layout->vaSpread1, columnX, firstRow + i, xs[i]);
            testsupport::keyToFocus(Qt::Key_Tab);
        }
        auto parameters = visit<kelvarin::input::frmInput>("Anchor Parameters", PageKind::Input);
        typeOwnEmbedment(*parameters, 3, "6");
        shelltest::toggleResistsTension(*parameters, 1);
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        ASSERT_EQ(ownValues(projectData()), (std::vector<std::string>{"8 -", "8 T", "6 T"}));
        const fs::path typed = testsupport::testHome() / "typed.kvN";
        saveAs(typed);
        ASSERT_NE(projectData().AnchorData.AnchorCoordsEdited, 0);
        fs::path file = typed;
        if (GetParam().markCleared) {
            kelvarin::ProjectData saved;
            ASSERT_EQ(kelvarin::ReadProjectCopy(typed.string(), saved), kelvarin::fileOpenOk);
            saved.AnchorData.AnchorCoordsEdited = 0;
            file = testsupport::testHome() / "mark-clear.kvN";
            writeFile(saved, file);
        }
        fileNew();
        open(file);
        ASSERT_EQ(placed(projectData()),
                  (std::vector<std::pair<float, float>>{{-6, 0}, {0, 0}, {9, 0}}));
    }
};

// "Number of Anchors" typed 2, Tab: the message names anchor 3's coordinates and values as going,
// before they go, and that 3 gives them back; anchors 1 and 2 stay where they were typed, with
// their own values (once both stood at 0, 0, and on a layout the program saved the count was
// not taken while the box read it). A Save As then names what the file does not keep and writes
// two anchors. 3 typed: Run gives every text as typed (once anchor 3 came back at hef 8, unseen).
TEST_P(TypedLayouts, ACountTypedLowerAndBackGivesBackWhatItsMessageNames) {
    ASSERT_NO_FATAL_FAILURE(openTypedLayout());
    const PageTexts typed = runAndRead();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    testsupport::typeThenTab(*layout->txtUserNumAnchors, "2");
    const std::string lines = "The typed coordinates of anchor 3: 9, 0 (no longer placed)\r\n"
                              "\"Embedment Depth\" of anchor 3: 6 (no longer placed)\r\n"
                              "\"Resists Tension?\" of anchor 3: Yes (no longer placed)";
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "2 in \"Number of Anchors\" keeps the typed anchors it still places as they "
                  "are and no longer places the others, with these values of their own:\r\n" +
                  lines +
                  "\r\n\r\nChoosing 3 in \"Number of Anchors\" again on this page gives those "
                  "anchors back while this project stays open; a file saved in between does not "
                  "keep them."});
    EXPECT_EQ(placed(projectData()), (std::vector<std::pair<float, float>>{{-6, 0}, {0, 0}}));
    EXPECT_EQ(ownValues(projectData()), (std::vector<std::string>{"8 -", "8 T"}));
    EXPECT_EQ(layout->txtUserNumAnchors->Text(), "2");

    const fs::path between = testsupport::testHome() / "between.kvN";
    shell.messages.clear();
    saveAs(between);
    ASSERT_EQ(shell.messages.size(), 1u);
    std::string savedLines = lines;
    for (auto at = savedLines.find("\r\n"); at != std::string::npos; at = savedLines.find("\r\n"))
        savedLines.replace(at, 2, "; ");
    EXPECT_NE(shell.messages[0].find("\r\n3 in \"Number of Anchors\": " + savedLines),
              std::string::npos)
        << shell.messages[0];
    kelvarin::ProjectData saved;
    ASSERT_EQ(kelvarin::ReadProjectCopy(between.string(), saved), kelvarin::fileOpenOk);
    EXPECT_EQ(placed(saved), (std::vector<std::pair<float, float>>{{-6, 0}, {0, 0}}));

    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    testsupport::typeThenTab(*layout->txtUserNumAnchors, "3");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    EXPECT_EQ(ownValues(projectData()), (std::vector<std::string>{"8 -", "8 T", "6 T"}));
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(typed, runAndRead()), "");
}

// "Rectangular" asks before it lets the typed coordinates go, whatever their mark (once a file
// with the mark clear was re-counted without a word); "Modify" then gives them back and Run every
// text as typed (it refused two anchors 0 in apart).
TEST_P(TypedLayouts, APatternClickAndBackAsksAndGivesTheCoordinatesBack) {
    ASSERT_NO_FATAL_FAILURE(openTypedLayout());
    const PageTexts typed = runAndRead();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    shell.prompts.answer(platform::MsgResult::Yes);
    shelltest::clickChoice(*layout->optAnchorPattern[0]);
    ASSERT_FALSE(shell.messages.empty());
    EXPECT_EQ(shell.messages[0].rfind("If you change to another anchor layout pattern", 0), 0u);
    EXPECT_EQ(projectData().AnchorData.AnchorPattern, 0);
    shelltest::clickChoice(*layout->optAnchorPattern[2]);
    EXPECT_EQ(placed(projectData()),
              (std::vector<std::pair<float, float>>{{-6, 0}, {0, 0}, {9, 0}}));
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(typed, runAndRead()), "");
}

// "Number of Anchors" emptied and left by a click on another page.
TEST_P(TypedLayouts, AnEmptyCountIsNamedAndTheDesignKeepsItsCount) {
    ASSERT_NO_FATAL_FAILURE(openTypedLayout());
    expectEmptyCountRefused(3, "Number of Anchors", false);
}

// The count typed again as it stands, Tab, and the page left: nothing changes, anchor 3 keeps
// its own 6 in embedment (once the page wrote the embedment box's 8 into every anchor).
TEST_P(TypedLayouts, TheSameCountTypedAgainChangesNothing) {
    ASSERT_NO_FATAL_FAILURE(openTypedLayout());
    const PageTexts typed = runAndRead();
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    testsupport::typeThenTab(*layout->txtUserNumAnchors, "3");
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(ownValues(projectData()), (std::vector<std::string>{"8 -", "8 T", "6 T"}));
    EXPECT_EQ(firstDifference(typed, runAndRead()), "");
}

INSTANTIATE_TEST_SUITE_P(Files, TypedLayouts,
                         ::testing::Values(TypedLayoutCase{"SavedByTheProgram", false},
                                           TypedLayoutCase{"MarkCleared", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The Examples menu's four headed studs in tension (a 2 x 2 at 6 in). "12" typed key by key into
// "No. of Anchors X-Dir", Tab: 24 anchors on 12 columns 6 in apart (once the "1" set the spacing
// to 0 and the 24 stood on two points). "1": the spacing box shows 0, the design keeps 6 in; "2"
// gives it back and Run every text as opened.
TEST_F(SameInputVerdicts, AGridCountActsOnTheValueLeftInTheBox) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path example = testsupport::testHome() / "studs.kvN";
    fs::copy_file(platform::programFolder() / "Examples" / exampleFiles[1], example);
    open(example);
    const PageTexts opened = runAndRead();
    const auto& a = projectData().AnchorData;
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    testsupport::typeThenTab(*layout->cboNumAnchors[0], "12");
    EXPECT_EQ(a.NumAnchors, 24);
    EXPECT_EQ(a.SpacingX, 6);
    std::vector<float> columns;
    for (const auto& point : placed(projectData()))
        columns.push_back(point.first);
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    EXPECT_EQ(columns.size(), 12u);
    EXPECT_EQ(columns.back() - columns.front(), 66);

    testsupport::typeThenTab(*layout->cboNumAnchors[0], "1");
    EXPECT_EQ(layout->cboSpacing[0]->Text(), "0");
    EXPECT_EQ(a.SpacingX, 6);
    testsupport::typeThenTab(*layout->cboNumAnchors[0], "2");
    EXPECT_EQ(layout->cboSpacing[0]->Text(), "6");
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(opened, runAndRead()), "");
}

// A count the design cannot use, typed and left (Tab): 0 (a grid of one line was taken, and Run
// then refused the anchor properties), 32768 and 1E+30 (beyond a count: "3276" and "1" were
// taken of their keys). The box keeps it in sight, marked; the design keeps its 2 x 2, and
// leaving the page names it.
TEST_F(SameInputVerdicts, ACountTheDesignCannotUseIsNamedAndTheDesignKeepsItsCount) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path example = testsupport::testHome() / "studs.kvN";
    fs::copy_file(platform::programFolder() / "Examples" / exampleFiles[1], example);
    open(example);
    const auto& a = projectData().AnchorData;
    struct Entry {
        int box;
        const char* text;
        const char* caption;
    };
    const Entry entries[] = {{0, "0", "No. of Anchors X-Dir"},
                             {1, "0", "No. of Anchors Z-Dir"},
                             {0, "32768", "No. of Anchors X-Dir"},
                             {1, "1E+30", "No. of Anchors Z-Dir"}};
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.text);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        auto& box = *layout->cboNumAnchors[static_cast<std::size_t>(entry.box)];
        testsupport::typeThenTab(box, entry.text);
        EXPECT_EQ(box.Text(), entry.text);
        EXPECT_EQ(box.BackColor(), kelvarin::refusedField);
        EXPECT_EQ(a.NumAnchors, 4);
        EXPECT_EQ(a.AnchorsAlongX, 2);
        EXPECT_EQ(a.AnchorsAlongZ, 2);
        shell.messages.clear();
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_NE(shell.messages[0].find(std::string(entry.caption) + " is " + entry.text +
                                         ", which the design cannot use: enter a whole number "
                                         "from 1 to 32767."),
                  std::string::npos)
            << shell.messages[0];
        EXPECT_EQ(a.NumAnchors, 4);
    }
}

// A count box of Anchor Layout on a project opened from its file: the grid's along X (0) or Z (1),
// the bolt circle's (2).
struct CountBoxOf {
    const fs::path& file;
    std::size_t box;
    const char* caption;
};

// The grid's and the bolt circle's count boxes emptied, left with Tab or by a click on another
// page.
TEST_F(SameInputVerdicts, AnEmptyCountIsNamedAndTheDesignKeepsItsCount) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path example = studsExample();
    const std::pair<CountBoxOf, bool> entries[] = {{{example, 0, "No. of Anchors X-Dir"}, true},
                                                   {{example, 1, "No. of Anchors Z-Dir"}, false},
                                                   {{tickedFile, 2, "Number of Anchors"}, true},
                                                   {{tickedFile, 2, "Number of Anchors"}, false}};
    for (const auto& [count, tab] : entries) {
        SCOPED_TRACE(std::string(count.caption) + (tab ? ", Tab" : ", another page"));
        open(count.file);
        expectEmptyCountRefused(count.box, count.caption, tab);
    }
}

// A grid and a bolt circle whose anchor 1 was moved 1 in in the coordinates grid, saved and
// opened (the coordinates marked as typed). A count typed, Tab: the message names the typed
// coordinates before the anchors are placed anew on the pattern, and the design holds the count
// the box shows (once the box read it while the design kept its anchors, and the file and Run
// with them). A Save As names the typed coordinates it does not keep; the count typed back gives
// them back, and Run every text as typed.
TEST_F(SameInputVerdicts, ACountTypedOverTypedCoordinatesIsTakenAndGivenBack) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path example = studsExample();
    struct Entry {
        CountBoxOf at;
        const char* count;
        std::int16_t anchors;
        const char* back; // the design's count where none
    };
    const Entry entries[] = {{{example, 0, "No. of Anchors X-Dir"}, "3", 6, "2"},
                             {{tickedFile, 2, "Number of Anchors"}, "5", 5, nullptr}};
    for (const Entry& entry : entries) {
        SCOPED_TRACE(entry.at.caption);
        open(entry.at.file);
        // The design of the project open.
        const auto a = [] { return projectData().AnchorData; };
        const std::string back = entry.back ? entry.back : std::to_string(a().CircularAnchorCount);
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        constexpr int columnX = 6, firstRow = 4;
        testsupport::typeIntoCell(*layout->vaSpread1, columnX, firstRow,
                                  QString::number(a().AnchorCoords.at(1).X - 1).toStdString());
        testsupport::keyToFocus(Qt::Key_Tab);
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        const fs::path typedFile = testsupport::testHome() / "typed-coordinates.kvN";
        saveAs(typedFile);
        fileNew();
        open(typedFile);
        ASSERT_NE(a().AnchorCoordsEdited, 0);
        const auto typedPoints = placed(projectData());
        const PageTexts typed = runAndRead();

        layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        auto& box = *layout->cboNumAnchors[entry.at.box];
        shell.messages.clear();
        testsupport::typeThenTab(box, entry.count);
        const std::string door = std::string(entry.count) + " in \"" + entry.at.caption + "\"";
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      door +
                      " places the anchors anew on the pattern, every anchor with the values of "
                      "anchor 1, in place of these of their own:\r\nThe anchors' typed "
                      "coordinates (placed anew)\r\n\r\nChoosing " +
                      back + " in \"" + entry.at.caption +
                      "\" again on this page gives those anchors back while this project stays "
                      "open; a file saved in between does not keep them."});
        EXPECT_EQ(box.Text(), entry.count);
        EXPECT_EQ(a().NumAnchors, entry.anchors);
        EXPECT_EQ(a().AnchorCoordsEdited, 0);

        const fs::path between = testsupport::testHome() / "between.kvN";
        shell.messages.clear();
        saveAs(between);
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_NE(shell.messages[0].find("the anchors' typed coordinates"), std::string::npos)
            << shell.messages[0];
        kelvarin::ProjectData saved;
        ASSERT_EQ(kelvarin::ReadProjectCopy(between.string(), saved), kelvarin::fileOpenOk);
        EXPECT_EQ(saved.AnchorData.NumAnchors, entry.anchors);

        layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        shell.messages.clear();
        testsupport::typeThenTab(*layout->cboNumAnchors[entry.at.box], back.c_str());
        EXPECT_EQ(shell.messages, std::vector<std::string>{});
        EXPECT_EQ(placed(projectData()), typedPoints);
        EXPECT_NE(a().AnchorCoordsEdited, 0);
        visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
        EXPECT_EQ(firstDifference(typed, runAndRead()), "");
    }
}

// File > New after "Circular" on Anchor Layout, Cancel at the save question: the project's
// window shows again on Anchor Layout, the design as it was (once the workspace stayed grey).
TEST_F(SameInputVerdicts, CancelAtFileNewsQuestionLeavesTheProjectShown) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path example = testsupport::testHome() / "studs.kvN";
    fs::copy_file(platform::programFolder() / "Examples" / exampleFiles[1], example);
    open(example);
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optAnchorPattern[1]);
    const auto circle = placed(projectData());
    shell.prompts.answer(platform::MsgResult::Cancel);
    main->mnuFileNew->click();
    auto document = DocumentForms().Item("AD 1");
    EXPECT_TRUE(document->isVisible());
    ASSERT_NE(explorer().SelectedNode(), nullptr);
    EXPECT_EQ(explorer().SelectedNode()->Caption(), "Anchor Layout");
    EXPECT_EQ(programState().CurrentProjectPath, example.string());
    EXPECT_EQ(projectData().AnchorData.AnchorPattern, 1);
    EXPECT_EQ(placed(projectData()), circle);
}

// A bolt circle whose file holds its anchors a last digit from where the program would place
// them (as another build wrote it): Anchor Layout shown and left, Run gives every text it gave
// before, and the design keeps the file's coordinates (the page placed them anew: a group area
// of 1,086.552 for 1,086.551).
TEST_F(SameInputVerdicts, ShowingABoltCirclesPageChangesNoNumber) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    kelvarin::ProjectData circle;
    ASSERT_EQ(kelvarin::ReadProjectCopy(tickedFile.string(), circle), kelvarin::fileOpenOk);
    ASSERT_EQ(circle.AnchorData.AnchorPattern, 1);
    for (auto& point : circle.AnchorData.AnchorCoords)
        point.X = std::nextafter(std::nextafter(point.X, 100.0f), 100.0f);
    const fs::path file = testsupport::testHome() / "circle-other-build.kvN";
    writeFile(circle, file);
    open(file);
    const auto stored = placed(projectData());
    const PageTexts opened = runAndRead();
    visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(placed(projectData()), stored);
    EXPECT_EQ(firstDifference(opened, runAndRead()), "");
}

// ---- A switch reads the database at the click -----------------------------------------------

// What the person is told as "Uncracked" takes the row's values of the stored-product file's
// anchor, whose row then holds a cracked bond stress of 0.60 ksi and a seismic one of 0.40.
std::string uncrackedTakesTheEditedRow() {
    return "\"Uncracked\" takes the values of the anchor \"5/8 in. Sample Adhesive Anchor\" from "
           "its row of the table \"Bonded\" in the anchor database\r\n" +
           usersDatabase() +
           "\r\nwhich gives other values than the design holds for \"Cracked\": \"Bond Strength "
           "Cracked Concrete\" 0.75 (the row: 0.6); \"Seismic Tension Pullout Strength\" 0.55 "
           "(the row: 0.4).\r\n\r\nThe design takes the row's values. Choosing \"Cracked\" again "
           "on this page gives it back the values it holds while this project stays open; a file "
           "saved in between keeps the row's values.";
}

// The stored-product file opened and run, Anchor Layout shown. With the page on screen another
// program changes the anchor's row: a cracked bond stress of 0.60 ksi and a seismic one of 0.40.
// "Uncracked" clicked there names those values, and Run gives every number the same click gives
// in the program started anew on the same file and database. Once the click took the row as the
// page had read it ("(the row: none)") and ran to other numbers than the same click after the
// file was opened again. With the page shown, the row deleted or its bond stress in uncracked
// concrete set to 1E-308: the click is refused by name and the page keeps "Cracked", where the
// click was taken.
TEST_F(SameInputVerdicts, ASwitchReadsTheAnchorsRowAsTheDatabaseHoldsItAtTheClick) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));
    const std::string database = usersDatabase();
    const std::string sound = contentsOf(database);
    const char* adhesive = "5/8 in. Sample Adhesive Anchor";
    const auto editRow = [&] {
        changeRow("Bonded", adhesive, [](platform::Recordset& row) {
            row.setValue(kelvarin::anchorcolumn::BondCracked, platform::FieldValue(0.6));
            row.setValue(kelvarin::anchorcolumn::SeismicTensionPullout, platform::FieldValue(0.4));
        });
    };

    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    editRow();
    shell.messages.clear();
    shelltest::clickChoice(*layout->optConcCondition[1]);
    EXPECT_EQ(shell.messages, std::vector<std::string>{uncrackedTakesTheEditedRow()});
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    const PageTexts clickedWithThePageShown = runAndRead();

    kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    restartProgram();
    open(file);
    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    shelltest::clickChoice(*layout->optConcCondition[1]);
    EXPECT_EQ(shell.messages, std::vector<std::string>{uncrackedTakesTheEditedRow()});
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(runAndRead(), clickedWithThePageShown), "");

    struct Damage {
        const char* name;
        std::function<void(platform::Recordset&)> make;
        const char* why;
    };
    const Damage damages[] = {
        {"RowDeleted", [](platform::Recordset& row) { row.deleteCurrent(); },
         "its table \"Bonded\" no longer holds the anchor."},
        {"BondStressOf1E-308",
         [](platform::Recordset& row) {
             row.setValue(kelvarin::anchorcolumn::BondUncracked, platform::FieldValue(1e-308));
         },
         "the anchor's row of its table \"Bonded\" cannot be read: it holds 1E-308 in its column "
         "\"Bond Strength Uncracked Concrete\", too small for the design to use: it needs a "
         "number from 0.05 to 10 ksi, the bond stresses adhesives have."},
    };
    for (const Damage& d : damages) {
        SCOPED_TRACE(d.name);
        std::ofstream(database, std::ios::binary | std::ios::trunc) << sound;
        open(file);
        layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        changeRow("Bonded", adhesive, d.make);
        shell.messages.clear();
        shelltest::clickChoice(*layout->optConcCondition[1]);
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      "\"Uncracked\" cannot be chosen: the design takes the values of its anchor "
                      "\"5/8 in. Sample Adhesive Anchor\" for it from the anchor database\r\n" +
                      database + "\r\nbut " + d.why +
                      "\r\n\r\nThe design keeps \"Cracked\" and its anchor. Choose an anchor in "
                      "the list, or mend the anchor database with Tools > Edit Anchor "
                      "Database."});
        EXPECT_TRUE(layout->optConcCondition[0]->Value());
        EXPECT_EQ(projectData().ConcreteUncracked, 0);
    }
}

// The stored-product file opened; on Anchor Layout "Post-installed Mechanical Anchor" clicked,
// which takes the row's values and promises "Post-installed Bonded Anchor" gives back the ones the
// design holds; File > Save As. The person is told that the file does not keep the seismic bond
// stress of 0.55 ksi, which the click back gives while the project stays open: clicked, Run gives
// every number of the file as opened, and a Save tells nothing. The file saved between holds the
// mechanical type and no 0.55 ksi, as told. Once Save said nothing, and File > New, the file
// opened and "Post-installed Bonded Anchor" clicked ran on the row's values unseen.
TEST_F(SameInputVerdicts, ASaveBetweenASwitchAndItsClickBackNamesTheValuesTheFileDoesNotKeep) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));
    const PageTexts opened = runAndRead();

    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    shelltest::clickChoice(*layout->optType[3]);
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("\"Post-installed Bonded Anchor\" again on this page gives it "
                                     "back the values it holds while this project stays open; a "
                                     "file saved in between keeps the row's values."),
              std::string::npos)
        << shell.messages[0];
    const fs::path between = testsupport::testHome() / "between.kvN";
    shell.messages.clear();
    saveAs(between);
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "The project is saved in the file\r\n" + between.string() +
                  "\r\nas the design stands now, without these values it held before a choice on "
                  "the Anchor Layout page (in brackets what the file, or the anchor's row of the "
                  "anchor database, gives in their place):\r\n\"Post-installed Bonded Anchor\": "
                  "\"Seismic Tension Pullout Strength\" 0.55 (the row: none)\r\n\r\nChoosing them "
                  "again on that page gives the design back these values while this project stays "
                  "open; save it again then to keep them in the file."});
    kelvarin::ProjectData saved;
    ASSERT_EQ(kelvarin::ReadProjectCopy(between.string(), saved), kelvarin::fileOpenOk);
    EXPECT_EQ(saved.AnchorData.AnchorProps.at(1).AnchorKind, kelvarin::anchorKindMechanical);
    ASSERT_TRUE(saved.PostInstalledAnchorData);
    EXPECT_NE(saved.PostInstalledAnchorData->SeismicTensionPullOutStrength, 0.55f);

    layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shelltest::clickChoice(*layout->optType[4]);
    const fs::path back = testsupport::testHome() / "back.kvN";
    shell.messages.clear();
    saveAs(back);
    EXPECT_EQ(shell.messages, std::vector<std::string>{});
    visit<kelvarin::input::frmAppLoads>("Load Cases", PageKind::AppLoads);
    EXPECT_EQ(firstDifference(opened, runAndRead()), "");
    ASSERT_EQ(kelvarin::ReadProjectCopy(back.string(), saved), kelvarin::fileOpenOk);
    EXPECT_FLOAT_EQ(saved.PostInstalledAnchorData->SeismicTensionPullOutStrength, 0.55f);
}

// ---- Switches the anchor database refuses ---------------------------------------------------

// A bonded design (the stored-product file) and the mechanical wedge pair: "Headed Bolt" and
// "Post-installed Bonded Anchor" clicked on Anchor Layout are refused naming the type the
// anchor's table does not serve, the row being sound for the design's own type; once the person
// was told the row "cannot be read" and advised to mend the database.
TEST_F(SameInputVerdicts, AnAnchorTypeTheTableDoesNotServeIsRefusedByName) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const std::string database = usersDatabase();
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    struct Refused {
        std::size_t chosen, kept; // the type options
        const char* anchor;
        const char* table;
        const char* why;
        std::function<void()> open;
    };
    const Refused cases[] = {
        {0, 4, "5/8 in. Sample Adhesive Anchor", "Bonded",
         "the anchor's row holds 0 in its column \"Bearing Area\", where the design needs a "
         "number above 0.",
         [&] { ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file)); }},
        {4, 3, "5/8 in. Sample Wedge Anchor", "Mechanical",
         "the anchor's row holds no value in its column \"Bond Strength Uncracked Concrete\".",
         [&] {
             fileNew();
             shelltest::typeProject(tree(), wedgePair);
         }},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.table);
        c.open();
        auto layout =
            visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
        const std::string chosen = layout->optType[c.chosen]->text().toStdString();
        shell.messages.clear();
        shelltest::clickChoice(*layout->optType[c.chosen]);
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      "\"" + chosen +
                      "\" cannot be chosen: the design takes the values of its anchor \"" +
                      c.anchor + "\" for it from the anchor database\r\n" + database +
                      "\r\nbut its table \"" + c.table + "\" serves no \"" + chosen +
                      "\": " + c.why + "\r\n\r\nThe design keeps \"" +
                      layout->optType[c.kept]->text().toStdString() +
                      "\" and its anchor. For an anchor of another type, choose its table first, "
                      "then the type and the anchor."});
        EXPECT_TRUE(layout->optType[c.kept]->Value());
    }
}

// File > New; on Anchor Layout the table "Mechanical" chosen, and its "1/2 in. Sample Wedge
// Anchor" with the anchor type still "Headed Bolt": the anchor is refused naming the type, which
// the table does not serve, and the type to choose first. Once the refusal named only the 0 the
// row holds in "Bearing Area", as if the row were damaged.
TEST_F(SameInputVerdicts, AnAnchorOfATableOfAnotherTypeIsRefusedByTheType) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    auto& database = *layout->fraAnchorDatabase;
    auto& picker = *database.cvPlovane1;
    ASSERT_TRUE(layout->optType[0]->Value());
    shelltest::chooseRow(*database.cboAnchorTables, shelltest::mechanicalTable);
    const std::string kept = picker.txtDescription->Text();
    shell.messages.clear();
    shelltest::chooseRow(*picker.PVComboBox, 1,
                         picker.GetColumnIndex(kelvarin::anchorcolumn::AnchorDescription));
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "The anchor \"1/2 in. Sample Wedge Anchor\" of the table \"Mechanical\" in the "
                  "anchor database\r\n" +
                  usersDatabase() +
                  "\r\ncannot be chosen for the anchor type \"Headed Bolt\": the table serves no "
                  "\"Headed Bolt\" but \"Post-installed Mechanical Anchor\" (for a \"Headed "
                  "Bolt\", the anchor's row holds 0 in its column \"Bearing Area\", where the "
                  "design needs a number above 0).\r\n\r\nThe design is left as it was. Choose "
                  "the anchor type \"Post-installed Mechanical Anchor\" first, then the anchor."});
    EXPECT_TRUE(layout->optType[0]->Value());
}

// The stored-product file opened, Anchor Layout shown; another program renames the anchor's row
// "5/8 in. Renamed Adhesive Anchor". "Uncracked" takes the row's values, its description among
// them: the Anchor box shows the new name the design holds. It kept the old one.
TEST_F(SameInputVerdicts, ASwitchTakingARenamedRowShowsTheNewNameInTheAnchorBox) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    const std::string renamed = "5/8 in. Renamed Adhesive Anchor";
    changeRow("Bonded", "5/8 in. Sample Adhesive Anchor", [&](platform::Recordset& row) {
        row.setValue(kelvarin::anchorcolumn::AnchorDescription, platform::FieldValue(renamed));
    });
    shelltest::clickChoice(*layout->optConcCondition[1]);
    ASSERT_EQ(projectData().ConcreteUncracked, 1);
    EXPECT_EQ(projectData().AnchorData.AnchorProps.at(1).AnchorDescription, renamed);
    EXPECT_EQ(layout->fraAnchorDatabase->cvPlovane1->txtDescription->Text(), renamed);
}

// Another program holds the anchor database locked as the stored-product file's Anchor Layout is
// shown: "Uncracked" clicked is refused naming the lock and what to do, where the person was told
// the file "cannot be read" and advised to mend it. The lock released, the same click is taken.
TEST_F(SameInputVerdicts, ASwitchWhileAnotherProgramHoldsTheDatabaseNamesTheLock) {
    ASSERT_TRUE(testsupport::activateWindow(*main));
    const fs::path file = testsupport::testHome() / "stored-product.kvN";
    ASSERT_NO_FATAL_FAILURE(openWithStoredSeismicBond(seismicBondedGroup, file));
    const std::string database = usersDatabase();
    testsupport::ForeignDatabaseLock lock(database);
    ASSERT_TRUE(lock.held());
    auto layout = visit<kelvarin::input::frmAnchorInput>("Anchor Layout", PageKind::AnchorInput);
    shell.messages.clear();
    shelltest::clickChoice(*layout->optConcCondition[1]);
    EXPECT_EQ(shell.messages,
              std::vector<std::string>{
                  "\"Uncracked\" cannot be chosen: the design takes the values of its anchor \"5/8 "
                  "in. Sample Adhesive Anchor\" for it from the anchor database\r\n" +
                  database +
                  "\r\nbut another program holds the file locked, so its products cannot be read "
                  "now.\r\n\r\nThe design keeps \"Cracked\" and its anchor. Close that program, or "
                  "wait until it is done, and choose \"Uncracked\" again."});
    EXPECT_TRUE(layout->optConcCondition[0]->Value());

    lock.release();
    shell.messages.clear();
    shelltest::clickChoice(*layout->optConcCondition[1]);
    EXPECT_EQ(projectData().ConcreteUncracked, 1);
    EXPECT_TRUE(layout->optConcCondition[1]->Value());
}
} // namespace
