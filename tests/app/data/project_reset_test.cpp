// Reset of the project data to a new project (the project the program starts with, but for the
// bar tables and the strength reduction factors), the size of the design list, the shape of the
// extra psi-factor arrays, and the program-wide state.

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_reset.h"
#include "app/data/settings_readers.h"
#include "engine/model/post_installed.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "tests/fixtures/whole_project.h"

#include "platform/errors/errors.h"
#include "platform/settings/settings.h"

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <utility>

namespace kelvarin {
namespace {

class ProjectResetTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    testsupport::FakeShell shell;
};

// A project with every field the reset touches or keeps set to something other than its default.
void fillPreviousProject() {
    auto& m = projectData();
    auto& a = m.AnchorData;
    programState().ProjectChanged = flagTrue;
    programState().ResultsAvailable = flagTrue;
    programState().LongBarTableIndex = 6;
    programState().TieBarTableIndex = 2;
    m.FileHeader.Magic = "CorvlanKelvarinTavmek";
    m.FileHeader.Version = 4.3f;
    m.BarTables.EngBarCount = 1;
    redim(m.BarTables.EngBars, 1);
    redim(m.BarTables.EngToMetBars, 1);
    m.BarTables.EngBars[1].Size = 5;
    m.Designs.Count = 1;
    redim(m.Designs.Items, 1);
    m.Designs.Items[1].Info.ProjectName = "Old";
    a.AnchorTableName = "Headed Bolts";
    a.ConsiderRebarConflict = flagTrue;
    a.Reserved1 = {1, 2};
    a.Reserved2 = {3, 4};
    a.AnchorCoordsEdited = flagTrue;
    a.RebarCoordsEdited = flagTrue;
    a.GroutPadUsed = flagTrue;
    a.ConsiderTensileDuctility = flagTrue;
    a.ConsiderTensileReinf = a.ConsiderShearReinf = flagTrue;
    a.AllAnchorsInTension = a.AllAnchorsInShear = flagTrue;
    a.SeismicRisk = 2;
    a.ConsiderUserGroupArea = flagTrue;
    a.AnchorRecordIndex = 7;
    a.DesignCodeIndex = 1;
    a.CircularAnchorCount = 6;
    a.AnchorsAlongX = 2;
    a.AnchorsAlongZ = 3;
    a.AnchorPattern = 1;
    a.NumAnchors = 2;
    a.UnitSystem = 2;
    a.BoltCircleDiameter = 12;
    a.BoltCircleSpacing = 4;
    a.ConflictDistance = 1.5f;
    a.ConflictMultiplier = 3;
    a.BoltCircleStartAngle = 30;
    a.TensionEdgeC1 = 6;
    a.TensionEdgeC2 = 7;
    a.TensionEdgeC3 = 8;
    a.TensionEdgeC4 = 9;
    a.UserShearEdgeC2 = 10;
    a.DefaultShearEdgeDist[5] = 11;
    a.SpacingX = 5;
    a.SpacingZ = 6;
    a.UserTensionGroupArea = 100;
    a.Reserved6 = "old reserved";
    a.ConflictBasisText = "Anchor Diameter";
    a.Concrete.CompressiveStrength = 4000;
    a.Concrete.Reserved3 = "x";
    a.Concrete.Reserved1 = {9, 9, 9, 9};
    a.Criteria.Reserved1[0] = 5;
    a.Criteria.Reserved2 = "kept";
    a.Criteria.AllowableInteractionRatio = 1.2f;
    redim(a.Anchors, 2);
    redim(a.AnchorProps, 2);
    redim(a.AnchorCoords, 2);
    a.AnchorProps[1].AnchorKind = "Headed Bolt";
    a.Reinforcement.TotalBars = 4;
    a.Reinforcement.YieldStrength = 60;
    redim(a.Reinforcement.BarCoords, 4);
    m.PsiFactorOverrides = {flagTrue, 1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f};
    m.PsiUserFlags = {-1, -1, -1, -1, -1, -1, -1, -1};
    m.AnchorAuxValues = {0, 2, 3};
    m.MemberData.EnableReinfParameters = 0;
    m.MemberData.ReinfParametersSet = flagTrue;
    m.MemberData.MemberType = "Wall";
    m.AnchorsRigidlyConnected = flagTrue;
    m.ConsiderShearBreakOut = 0; // the program starts with both breakout checks: answered No
    m.PsiExtraFactors.Values = {0, 1.2f};
    m.PsiExtraFactors.UserFlags = {0, -1};
    m.DatabaseBearingArea = 2;
    m.GroupCentre = {1, 3, 4};
    m.UseUserBearingArea = flagTrue;
    m.UserBearingArea = 3;
    m.UseSteelElementLoadFactor = flagTrue;
    m.SteelElementLoadFactor = 1.2f;
    m.TieSpacing = 12;
    m.AnchorLocation = 1;
    m.PhiFactors[0] = 0.75f;
    m.PostInstalledCategory = 3;
    m.LightweightConcreteFactor = 0.85f;
    m.SelectConcreteCondition = flagTrue;
    m.ConcreteUncracked = 1;
    m.ConsiderSeismicFactorForDuctility = flagTrue;
    m.ConsiderParallelShearBreakOut = 0;
    m.BondIncreaseCompStrengthPct = 10;
    m.BondSeismicReduction = 0.5f;
    m.BondSeismicShearReduction = 0.6f;
    m.CrackedPsiCV = 1.2f;
    m.PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>();
    m.BondedSeismicValuesToRead = true;
    auto& r = designResults();
    r.LastShearGroupArea = 50;
    r.LastTensileGroupArea = 60;
    r.GroupCapacityResults.PryOutStrength = 9;
    r.GroupCapacityResults.GoverningShearMode = "PRYOUT";
    r.GroupCapacityResults.GoverningTensionMode = "PULLOUT";
    r.GroupCapacityResults.GoverningTensionCombinationID = 2;
    r.GroupCapacityResults.GoverningTensionCombination = "0.9D + 1.0E";
    r.GroupCapacityResults.GoverningShearCombinationID = 3;
    r.GroupCapacityResults.GoverningShearCombination = "1.2D + 1.0E";
    r.UltimateTensionRatios.assign(6, 0.5f);
    r.UltimateShearRatios.assign(6, 0.5f);
    r.UltimateInteractionSums.assign(6, 1.0f);
    redim(r.AnchorCapacityResults, 2);
}

// The project the program starts with: the records as the program holds them before anything is
// read, put through the reset that start-up makes.
ProjectData programsFirstProject() {
    const ProjectData before = std::move(projectData());
    const auto state = programState();
    projectData() = ProjectData{};
    EXPECT_EQ(InitializeStructures(), 0);
    ProjectData first = std::move(projectData());
    projectData() = before;
    programState() = state;
    return first;
}

TEST_F(ProjectResetTest, ResetStartsTheProjectTheProgramStartsWith) {
    platform::SaveSetting("Corvalin Kelvarin", generalOptionsSection, designCodeKey,
                          designCode2005Item);
    ProjectData expected = programsFirstProject();
    fillPreviousProject();
    // What carries over: the bar tables and the strength reduction factors of Tools > Options.
    expected.BarTables = projectData().BarTables;
    expected.PhiFactors = projectData().PhiFactors;
    ASSERT_EQ(InitializeStructures(), 0);
    const auto& m = projectData();
    const auto& a = m.AnchorData;

    // Every value a file holds, byte for byte as a save writes it, and the values the file holds
    // only for a bonded group.
    const auto image = projectfixtures::wholeProject(m);
    const auto first = projectfixtures::wholeProject(expected);
    EXPECT_EQ(projectfixtures::firstDifference(image, first), image.size());
    EXPECT_EQ(image.size(), first.size());
    EXPECT_EQ(m.PostInstalledAnchorData, nullptr);
    EXPECT_FALSE(m.BondedSeismicValuesToRead);

    // The choices of the last project that no page of a new design need show are the program's
    // first ones: no anchor reinforcement, "Consider All Anchors" unticked, both shear breakout
    // checks, no seismic risk, no grout pad, no user group areas, lambda not given (read as 1),
    // the interaction limit not given (the parameters page offers 1.2), no psi override values.
    EXPECT_EQ(a.ConsiderTensileReinf, 0);
    EXPECT_EQ(a.ConsiderShearReinf, 0);
    EXPECT_EQ(a.AllAnchorsInTension, 0);
    EXPECT_EQ(a.AllAnchorsInShear, 0);
    EXPECT_EQ(m.ConsiderShearBreakOut, flagTrue);
    EXPECT_EQ(m.ConsiderParallelShearBreakOut, flagTrue);
    EXPECT_EQ(a.SeismicRisk, 0);
    EXPECT_EQ(a.GroutPadUsed, 0);
    EXPECT_EQ(a.ConsiderUserGroupArea, 0);
    EXPECT_EQ(a.UserTensionGroupArea, 0.0f);
    EXPECT_EQ(m.LightweightConcreteFactor, 0.0f);
    EXPECT_EQ(a.Criteria.AllowableInteractionRatio, 0.0f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiEcN, 0.0f);
    EXPECT_EQ(m.SelectConcreteCondition, 0);
    EXPECT_EQ(m.CrackedPsiCV, 1.0f);
    EXPECT_EQ(a.AnchorRecordIndex, 0);
    EXPECT_EQ(a.AnchorTableName, "English"); // the headed bolts of a new layout
    EXPECT_EQ(m.SteelElementLoadFactor, 1.0f);
    EXPECT_EQ(m.PostInstalledCategory, 1);
    EXPECT_EQ(m.MemberData.EnableReinfParameters, flagTrue);
    EXPECT_EQ(m.PsiExtraFactors.Values, (std::vector<float>{0, 0, 0, 0}));
    // Kept: the bar tables, the strength reduction factors; the code edition is the setting's.
    EXPECT_EQ(m.BarTables.EngBars[1].Size, 5);
    EXPECT_EQ(m.PhiFactors[0], 0.75f);
    EXPECT_EQ(a.DesignCodeIndex, 1);
    EXPECT_EQ(shell.panelWrites.back().second, "Design Code: ACI 318 - 2005");

    // The program's own state.
    EXPECT_EQ(programState().ProjectChanged, 0);
    EXPECT_EQ(programState().ResultsAvailable, 0);
    EXPECT_EQ(programState().LongBarTableIndex, 0) << "no bar of the last project's";
    EXPECT_EQ(programState().TieBarTableIndex, 0);

    // Results of the last run.
    const auto& r = designResults();
    EXPECT_EQ(r.LastShearGroupArea, 0.0f);
    EXPECT_EQ(r.LastTensileGroupArea, 0.0f);
    EXPECT_EQ(r.GroupCapacityResults.PryOutStrength, 0.0f);
    EXPECT_TRUE(r.GroupCapacityResults.GoverningShearMode.empty());
    EXPECT_TRUE(r.GroupCapacityResults.GoverningTensionMode.empty());
    EXPECT_EQ(r.GroupCapacityResults.GoverningTensionCombinationID, 0);
    EXPECT_TRUE(r.GroupCapacityResults.GoverningTensionCombination.empty());
    EXPECT_EQ(r.GroupCapacityResults.GoverningShearCombinationID, 0);
    EXPECT_TRUE(r.GroupCapacityResults.GoverningShearCombination.empty());
    EXPECT_EQ(r.UltimateTensionRatios, (std::vector<float>{0}));
    EXPECT_EQ(r.UltimateShearRatios, (std::vector<float>{0}));
    EXPECT_EQ(r.UltimateInteractionSums, (std::vector<float>{0}));
    EXPECT_EQ(r.AnchorCapacityResults.size(), 3u); // kept until the next run
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(ProjectResetTest, ResetWithoutCodeSettingTakesTheProgramsEdition) {
    // No edition chosen in Tools > Options: a new project is designed to ACI 318-08, as the
    // program's first one, whatever edition the project before held.
    projectData().AnchorData.DesignCodeIndex = 1;
    ASSERT_EQ(InitializeStructures(), 0);
    EXPECT_EQ(projectData().AnchorData.DesignCodeIndex, 0);
}

TEST_F(ProjectResetTest, ResizeDesignRecordsKeepsDesignsAndAddsEmptyOnes) {
    ASSERT_EQ(InitializeStructures(), 0);
    ResizeDesignRecords();
    auto& designs = projectData().Designs;
    EXPECT_EQ(designs.Count, 1);
    ASSERT_EQ(designs.Items.size(), 2u);
    EXPECT_TRUE(designs.Items[1].LoadCases.empty());

    designs.Items[1].Info.ProjectName = "Kept";
    programState().DesignCount = 2;
    ResizeDesignRecords();
    ASSERT_EQ(designs.Items.size(), 3u);
    EXPECT_EQ(designs.Items[1].Info.ProjectName, "Kept");

    // A count beyond 16 bits cannot be held: the list stays as it was.
    programState().DesignCount = 40000;
    ResizeDesignRecords();
    EXPECT_EQ(designs.Count, 2);
    EXPECT_EQ(designs.Items.size(), 3u);
}

TEST_F(ProjectResetTest, UpgradePsiExtraArrays) {
    auto& m = projectData();
    // Arrays 0..1 grow to 0..3 keeping their entries.
    m.PsiExtraFactors.Values = {0, 1.2f};
    m.PsiExtraFactors.UserFlags = {0, -1};
    UpgradePsiExtraArrays();
    EXPECT_EQ(m.PsiExtraFactors.Values, (std::vector<float>{0, 1.2f, 0, 0}));
    EXPECT_EQ(m.PsiExtraFactors.UserFlags, (std::vector<std::int16_t>{0, -1, 0, 0}));

    // Arrays already 0..3 are left alone.
    m.PsiExtraFactors.Values = {0, 1, 0.9f, 24};
    m.PsiExtraFactors.UserFlags = {0, 0, -1, -1};
    UpgradePsiExtraArrays();
    EXPECT_EQ(m.PsiExtraFactors.Values, (std::vector<float>{0, 1, 0.9f, 24}));

    // No values at all: files up to 2.61 get 0..1, later ones 0..3; psi h,V is 1 without a
    // user value.
    struct Case {
        float version;
        std::size_t size;
    };
    for (auto [version, size] : {Case{2.61f, 2}, Case{2.62f, 4}}) {
        m.FileHeader.Version = version;
        m.PsiExtraFactors.Values.clear();
        m.PsiExtraFactors.UserFlags = {0, -1};
        UpgradePsiExtraArrays();
        ASSERT_EQ(m.PsiExtraFactors.Values.size(), size) << version;
        ASSERT_EQ(m.PsiExtraFactors.UserFlags.size(), size) << version;
        EXPECT_EQ(m.PsiExtraFactors.Values[1], 1.0f);
        EXPECT_EQ(m.PsiExtraFactors.UserFlags[1], 0);
    }
}

TEST(ProgramState, VersionAndAllowableCheckFlag) {
    // 4.3.0 reads as 4.3; 4.3 as a 32-bit float is 0x4089999A. The program is 4.3.1, 4.31.
    const float version = formProgramVersion(4, 3, 0);
    std::uint32_t bits;
    std::memcpy(&bits, &version, sizeof bits);
    EXPECT_EQ(bits, 0x4089999Au);
    EXPECT_EQ(programState().ProgramVersion, formProgramVersion(4, 3, 1));
    EXPECT_EQ(programState().ProgramVersion, 4.31f);
    EXPECT_FLOAT_EQ(formProgramVersion(2, 5, 1), 2.51f);

    projectData() = ProjectData{};
    redim(projectData().Designs.Items, 1);
    programState().CurrentDesignIndex = 1;
    projectData().Designs.Items[1].Settings.CodeText = "American";
    SetAllowableCheckFlag();
    EXPECT_EQ(programState().CheckAllowableInteraction, 0);
    projectData().Designs.Items[1].Settings.CodeText = "";
    SetAllowableCheckFlag();
    EXPECT_EQ(programState().CheckAllowableInteraction, -1);
}

TEST(ErrorReporting, RecordErrorPassesTheHandledErrorAndNeverThrows) {
    testsupport::FakeShell shell;
    try {
        platform::raiseError(platform::ErrorNumber::Overflow);
    } catch (...) {
        RecordError("Kelvarin", "GetUltLoadCombValues", "modGeneral");
    }
    ASSERT_EQ(shell.reports.size(), 1u);
    EXPECT_EQ(shell.reports[0].number, 6);
    EXPECT_EQ(shell.reports[0].description, "Overflow");
    EXPECT_TRUE(shell.reportsOnlyFrom("GetUltLoadCombValues", "modGeneral"));

    struct Throwing : testsupport::FakeShell {
        void reportError(const ErrorReport&) override { throw std::runtime_error("broken"); }
    } throwing;
    EXPECT_NO_THROW(RecordError("Kelvarin", "X", "Y"));
}

} // namespace
} // namespace kelvarin
