// The three example projects installed with the program: each opens from the Examples menu as an
// untitled copy, passes the result pages' input check, and runs to the governing modes worked by
// hand for its fixture, which the engine reaches from the fixture itself as well; a visit to the
// anchor layout page changes neither its product nor its run; another program holding the
// installed file stops nothing, a file that cannot be read leaves the project on screen, and the
// input of a project let go for an example is not judged.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/frmanchorinput.h"
#include "app/input/member/frmpierinput.h"
#include "app/shell/designs.h"
#include "app/shell/file_commands.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "person_input.h"
#include "platform/folders/folders.h"
#include "qt_application.h"
#include "tests/fixtures/engine_fixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

using namespace kelvarin::shell;
namespace fixtures = grendolt::fixtures;

namespace {

struct ExampleCase {
    int item; // of the Examples menu
    std::string projectName;
    std::function<void(grendolt::Main&)> fixture;
    std::string tensionMode;
    std::string shearMode;
};

// The governing modes the engine reaches from the fixture itself.
std::pair<std::string, std::string> engineModes(const std::function<void(grendolt::Main&)>& fill) {
    grendolt::Main main;
    main.setAnchors(std::make_shared<grendolt::collAnchors>());
    fill(main);
    float shearArea = 0;
    float tensileArea = 0;
    main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    const auto& capacity = *main.ResolvedUltimateLoads()->Item(1)->GroupCapacity;
    return {capacity.GovernTensileConcStrength, capacity.GovernShearConcStrength};
}

} // namespace

TEST(Examples, EachOpensAndRunsToTheGoverningModesOfItsFixture) {
    const std::vector<ExampleCase> cases = {
        {0, "Single Headed Bolt In Tension", fixtures::singleHeadedBoltInTension,
         fixtures::singleHeadedBoltTensionMode, fixtures::singleHeadedBoltShearMode},
        {1, "Four Headed Studs In Tension", fixtures::fourHeadedStudsInTension,
         fixtures::fourHeadedStudsTensionMode, fixtures::fourHeadedStudsShearMode},
        {2, "L-Bolt In Tension and Shear", fixtures::lBoltInTensionAndShear,
         fixtures::lBoltTensionMode, fixtures::lBoltShearMode},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(engineModes(c.fixture), std::make_pair(c.tensionMode, c.shearMode))
            << c.projectName;

        testsupport::FakeShell shell;
        testsupport::freshProgram();
        {
            frmMain main;
            main.Show();
            main.mnuExamples->arrayItem(c.item).click();
            // An untitled copy: Save asks for a name.
            EXPECT_EQ(kelvarin::programState().CurrentProjectPath, "");
            EXPECT_EQ(kelvarin::projectData().Designs.Items.at(1).Info.ProjectName, c.projectName);

            // Complete input: the result page is shown without a message.
            auto document = DocumentForms().Item("AD 1");
            document->PVExplorer1->findNode("Anchor Tension Capacity")->setSelected(true);
            EXPECT_TRUE(shell.messages.empty()) << c.projectName;

            ASSERT_TRUE(kelvarin::design::RunDesign()) << c.projectName;
            const auto& group = kelvarin::designResults().GroupCapacityResults;
            EXPECT_EQ(group.GoverningTensionMode, c.tensionMode) << c.projectName;
            EXPECT_EQ(group.GoverningShearMode, c.shearMode) << c.projectName;
            kelvarin::LockFileAccess({}, kelvarin::lockRelease);
        }
        ReleaseAllCollections();
        NewDocumentForm().reset();
        kelvarin::design::DesignEngine().reset();
    }
}

namespace {

std::string contentsOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Whether some program holds a lock on the file (a write lock could not be had).
bool lockedByAnyone(const std::filesystem::path& path) {
    const int probe = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    struct flock ask {};
    ask.l_type = F_WRLCK;
    ask.l_whence = SEEK_SET;
    const bool locked =
        probe >= 0 && ::fcntl(probe, F_OFD_GETLK, &ask) == 0 && ask.l_type != F_UNLCK;
    if (probe >= 0)
        ::close(probe);
    return locked;
}

void releaseProgram() {
    ReleaseAllCollections();
    NewDocumentForm().reset();
    kelvarin::design::DesignEngine().reset();
}

} // namespace

TEST(Examples, AVisitToAnchorLayoutChangesNeitherTheProductNorTheRun) {
    struct Case {
        int item;
        const char* description; // the factory table's row
        float steelStrength;     // Nsa of the group, n Ase futa (ACI 318 D.5.1.2)
    } cases[] = {
        {0, "3/4 in. F1554 Gr. 36 Bolt", 0.3345f * 58}, // 19.401 kips
        {1, "3/4 in. Headed Stud", 4 * 0.4418f * 65},   // 4 x 28.717 = 114.868 kips
        {2, "3/4 in. F1554 Gr. 36 Bolt", 0.3345f * 58}, // 19.401 kips
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(exampleFiles[c.item]);
        testsupport::FakeShell shell;
        testsupport::freshProgram();
        {
            frmMain main;
            main.Show();
            main.mnuExamples->arrayItem(c.item).click();
            ASSERT_TRUE(testsupport::activateWindow(main));
            auto& anchors = kelvarin::projectData().AnchorData;
            // A complete project: the factory bar tables, an embedment the page shows.
            EXPECT_GT(kelvarin::projectData().BarTables.EngBarCount, 0);
            EXPECT_FLOAT_EQ(anchors.Anchors.at(1).DefaultEmbedment, 4);
            EXPECT_EQ(anchors.AnchorProps.at(1).AnchorDescription, c.description);

            ASSERT_TRUE(kelvarin::design::RunDesign());
            const float before =
                kelvarin::designResults().GroupCapacityResults.TensileSteelStrength;
            const auto product = anchors.AnchorProps.at(1);

            QTreeWidget& tree = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
            testsupport::clickNode(tree, "Anchor Layout");
            auto page = std::dynamic_pointer_cast<kelvarin::input::frmAnchorInput>(
                pageOf(PageKind::AnchorInput, "AD 1"));
            ASSERT_TRUE(page && page->isLoaded());
            EXPECT_EQ(page->cboEmbedmentDepth->Text(), "4");
            EXPECT_EQ(page->fraAnchorDatabase->cvPlovane1->txtDescription->Text(), c.description);
            testsupport::clickNode(tree, "Anchor Parameters");
            EXPECT_FALSE(page->isLoaded());

            ASSERT_TRUE(kelvarin::design::RunDesign());
            const auto& after = anchors.AnchorProps.at(1);
            EXPECT_EQ(after.ASTM, product.ASTM);
            EXPECT_EQ(after.AnchorDescription, product.AnchorDescription);
            EXPECT_FLOAT_EQ(after.Diameter, product.Diameter);
            EXPECT_FLOAT_EQ(after.Area, product.Area);
            EXPECT_FLOAT_EQ(after.BearingArea, product.BearingArea);
            EXPECT_FLOAT_EQ(kelvarin::designResults().GroupCapacityResults.TensileSteelStrength,
                            before);
            EXPECT_TRUE(testsupport::withinHalfPercent(before, c.steelStrength)) << before;
            EXPECT_TRUE(shell.messages.empty()) << shell.messages.front();
        }
        releaseProgram();
    }
}

// An example chosen over a new project half typed on the member page: the person answers "No" to
// saving it, and the example opens without a word about the input let go.
TEST(Examples, AnExampleOverAnUnsavedProjectJudgesNothingLetGo) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    {
        frmMain main;
        main.Show();
        ASSERT_TRUE(testsupport::activateWindow(main));
        QTreeWidget& tree = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
        testsupport::clickNode(tree, "Member Geometry");
        auto page = std::dynamic_pointer_cast<kelvarin::input::frmPierInput>(
            pageOf(PageKind::PierInput, "AD 1"));
        ASSERT_TRUE(page && page->isLoaded());
        testsupport::clickOn(*page->cboPierHeight);
        testsupport::keysToFocus("36"); // no width or length yet
        ASSERT_NE(kelvarin::programState().ProjectChanged, 0);

        shell.prompts.answer(platform::MsgResult::No);
        main.mnuExamples->arrayItem(0).click();
        // The save question is all the person is asked or told.
        EXPECT_EQ(shell.messages, std::vector<std::string>{"You have not saved this new project. "
                                                           "Do you wish to save this project?"});
        EXPECT_EQ(kelvarin::projectData().Designs.Items.at(1).Info.ProjectName,
                  "Single Headed Bolt In Tension");
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    }
    releaseProgram();
}

TEST(Examples, AnotherProgramHoldingTheInstalledFileStopsNothing) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    const auto installed = platform::programFolder() / "Examples" / exampleFiles[0];
    const std::string asInstalled = contentsOf(installed);
    // The other program: an open file of its own with a read lock over the whole file, as a
    // program that opened the example in place holds it.
    const int other = ::open(installed.c_str(), O_RDONLY | O_CLOEXEC);
    ASSERT_GE(other, 0);
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    ASSERT_EQ(::fcntl(other, F_OFD_SETLK, &lock), 0);
    {
        frmMain main;
        main.Show();
        main.mnuExamples->arrayItem(0).click();
        EXPECT_TRUE(shell.messages.empty());
        EXPECT_EQ(kelvarin::projectData().Designs.Items.at(1).Info.ProjectName,
                  "Single Headed Bolt In Tension");
        EXPECT_EQ(kelvarin::programState().CurrentProjectPath, "");
        ::close(other);
        EXPECT_FALSE(lockedByAnyone(installed));

        // Save asks for a name; the copy is written there.
        const auto copy = testsupport::testHome() / "single bolt.kvN";
        shell.prompts.answerFile(copy.string());
        main.mnuFileSave->click();
        EXPECT_EQ(kelvarin::programState().CurrentProjectPath, copy.string());
        EXPECT_TRUE(std::filesystem::exists(copy));
        kelvarin::LockFileAccess({}, kelvarin::lockRelease);
    }
    EXPECT_EQ(contentsOf(installed), asInstalled);
    releaseProgram();
}

TEST(Examples, AFileThatCannotBeReadLeavesTheProjectOnScreen) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    const auto broken = testsupport::testHome() / "broken.kvN";
    std::ofstream(broken) << "not a project";
    {
        frmMain main;
        main.Show();
        main.mnuExamples->arrayItem(1).click();
        const std::string mine = "Four studs, as typed";
        kelvarin::projectData().Designs.Items.at(1).Info.ProjectName = mine;
        const auto open = kelvarin::projectData();
        shell.prompts.answer(platform::MsgResult::No); // the save question, as for any open
        EXPECT_NE(OpenExampleProject(broken.string()), kelvarin::fileOpenOk);
        // The save question, then what is wrong with the file.
        EXPECT_EQ(shell.messages.size(), 2u);
        EXPECT_EQ(kelvarin::projectData().Designs.Items.at(1).Info.ProjectName, mine);
        EXPECT_EQ(kelvarin::projectData().AnchorData.NumAnchors, open.AnchorData.NumAnchors);
        EXPECT_TRUE(pageOf(PageKind::PierInput, "AD 1")->isLoaded()); // still shown
    }
    releaseProgram();
}

// After a project of headed studs from the "HeadedStuds" table, File New starts a project whose
// anchor type and anchor table agree, so that the first anchor chosen is designed by the rules
// of its own kind.
TEST(Examples, FileNewAfterAnExampleStartsWithATypeAndTableThatAgree) {
    testsupport::FakeShell shell;
    testsupport::freshProgram();
    {
        frmMain main;
        main.Show();
        ASSERT_TRUE(testsupport::activateWindow(main));
        main.mnuExamples->arrayItem(1).click();
        QTreeWidget& tree = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
        testsupport::clickNode(tree, "Anchor Layout");
        testsupport::clickNode(tree, "Anchor Parameters");
        shell.prompts.answer(platform::MsgResult::No); // the visited example is not saved
        main.mnuFileNew->click();

        QTreeWidget& fresh = *DocumentForms().Item("AD 1")->PVExplorer1->tree();
        testsupport::clickNode(fresh, "Anchor Layout");
        auto page = std::dynamic_pointer_cast<kelvarin::input::frmAnchorInput>(
            pageOf(PageKind::AnchorInput, "AD 1"));
        ASSERT_TRUE(page && page->isLoaded());
        int type = -1;
        for (std::size_t i = 0; i < page->optType.size(); ++i)
            if (page->optType[i]->Value())
                type = static_cast<int>(i);
        const std::string table = page->fraAnchorDatabase->cvPlovane1->CurrentTableName();
        // The person gives the layout two anchors along X and leaves the page.
        page->cboNumAnchors[0]->setListIndex(1);
        testsupport::clickNode(fresh, "Anchor Parameters");
        const auto& first = kelvarin::projectData().AnchorData.AnchorProps.at(1);
        EXPECT_EQ(type, 0); // "Headed Bolt"
        EXPECT_EQ(table, "English");
        const bool studs = first.AnchorKind == "Headed Stud";
        EXPECT_EQ(studs, first.ASTM == "AWS D1.1 Type B")
            << first.AnchorKind << " / " << first.ASTM;
        EXPECT_EQ(studs, kelvarin::projectData().AnchorData.AnchorTableName == "HeadedStuds");
    }
    releaseProgram();
}
