// The three example projects installed with the program: each opens from the Examples menu,
// passes the result pages' input check, and runs to the governing modes worked by hand for its
// fixture, which the engine reaches from the fixture itself as well.

#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_file.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/shell/designs.h"
#include "app/shell/frmdocument.h"
#include "app/shell/frmmain.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/folders/folders.h"
#include "qt_application.h"
#include "tests/fixtures/engine_fixtures.h"

#include <gtest/gtest.h>

#include <functional>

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
            const auto file = platform::programFolder() / "Examples" / exampleFiles[c.item];
            EXPECT_EQ(kelvarin::programState().CurrentProjectPath, file.string());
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
