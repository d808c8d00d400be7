// End to end: the three shared engine fixtures written as projects, run by the Run command, and
// the copied-back results compared with the engine's own run of the same fixture.

#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/post_installed.h"
#include "project_builder.h"
#include "tests/fixtures/engine_fixtures.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace kelvarin::design {
namespace {

using testsupport::withinHalfPercent;

// What the engine leaves for the copy-back, read straight from its model.
struct EngineResults {
    std::vector<AnchorRecord> anchors; // by ID
    GroupCapacityRecord first;
    std::vector<float> tension; // by combination ID
    std::vector<float> shear;
    float shearArea = 0;
    float tensileArea = 0;
};

EngineResults resultsOf(grendolt::Main& main, float shearArea, float tensileArea) {
    EngineResults r;
    const auto& group = *main.Anchors();
    r.anchors.resize(static_cast<std::size_t>(group.Count()) + 1);
    for (const auto& a : group) {
        const auto& c = *a->Capacity;
        auto& to = r.anchors.at(static_cast<std::size_t>(a->ID));
        to.TensileSteelStrength = c.TensileSteelStrength;
        to.TensileBreakoutStrength = c.TensileConcBreakOutStrength;
        to.PullOutStrength = c.TensilePullOutStrength;
        to.SideFaceBlowoutStrength = c.TensileConcSideFaceBlowoutStrength;
        to.ShearSteelStrength = c.ShearSteelStrength;
        to.ShearBreakoutStrength = c.ShearConcBreakOutStrength;
        to.PryOutStrength = c.ShearConcPryOutStrength;
    }
    const auto& resolved = *main.ResolvedUltimateLoads();
    if (resolved.Count() > 0) {
        const auto& c = *resolved.Item(1)->GroupCapacity;
        r.first = {c.TensileSteelStrength,
                   c.TensileConcBreakOutStrength,
                   c.TensilePullOutStrength,
                   c.TensileConcSideFaceBlowoutStrength,
                   c.ShearSteelStrength,
                   c.ShearConcBreakOutStrength,
                   c.ShearConcPryOutStrength,
                   c.GovernTensileConcStrength,
                   c.GovernShearConcStrength,
                   0,
                   {},
                   0,
                   {}};
    }
    r.tension.assign(static_cast<std::size_t>(resolved.Count()) + 1, 0.0f);
    r.shear = r.tension;
    for (const auto& l : resolved) {
        r.tension.at(static_cast<std::size_t>(l->ID)) =
            std::fabs(l->GroupCapacity->TensileInteractionRatio());
        r.shear.at(static_cast<std::size_t>(l->ID)) =
            std::fabs(l->GroupCapacity->ShearInteractionRatio());
    }
    r.shearArea = shearArea;
    r.tensileArea = tensileArea;
    return r;
}

EngineResults runFixture(const std::function<void(grendolt::Main&)>& fill) {
    grendolt::Main main;
    main.setAnchors(std::make_shared<grendolt::collAnchors>());
    fill(main);
    float shearArea = 0;
    float tensileArea = 0;
    main.Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    return resultsOf(main, shearArea, tensileArea);
}

const char* kindText(grendolt::cvAnchorType type) {
    switch (type) {
    case grendolt::cvAnchorType::HeadedStud:
        return "Headed Stud";
    case grendolt::cvAnchorType::HookedBolt:
        return "Hooked Bolt";
    case grendolt::cvAnchorType::PostInstalledMechanical:
        return "Post-installed Mechanical Anchor";
    case grendolt::cvAnchorType::PostInstalledBonded:
        return "Post-installed Bonded Anchor";
    default:
        return "Headed Bolt";
    }
}

// Writes the connection a fixture puts into an engine as the project the input pages would leave:
// a pedestal with the anchors in its top face, so Width, Length and Height reach the engine as
// they are. The product record is copied before any run touches it.
void projectFromFixture(const std::function<void(grendolt::Main&)>& fill) {
    using grendolt::cvShape;
    grendolt::Main main;
    main.setAnchors(std::make_shared<grendolt::collAnchors>());
    fill(main);
    const auto& geometry = *main.Geometry();
    const auto& group = *main.Anchors();

    std::vector<designtest::AnchorSpec> positions;
    for (const auto& anchor : group)
        positions.push_back({anchor->X, anchor->Z});
    designtest::newCastInProject(positions);
    auto& m = projectData();
    auto& a = m.AnchorData;
    m.MemberData.MemberType = "Pedestal";
    m.AnchorLocation = 0;
    a.Concrete.MemberShape = static_cast<std::int16_t>(geometry.Shape());
    a.Concrete.Width = geometry.Width();
    a.Concrete.Length = geometry.Length();
    a.Concrete.Height = geometry.Height;
    a.BoltCircleDiameter = geometry.BoltCircleDiameter;
    a.Concrete.CompressiveStrength = main.Concrete()->CompressiveStrength;
    a.DesignCodeIndex = main.Concrete()->AnchorDesignCode == "ACI 318 - 2005" ? 1 : 0;

    a.AnchorPattern = group.PatternShape == cvShape::Circular ? 1
                      : group.PatternShape == cvShape::Other  ? 2
                                                              : 0;
    a.AnchorsAlongX = group.NumAnchorsX;
    a.AnchorsAlongZ = group.NumAnchorsZ;
    a.CircularAnchorCount = group.NumAnchorsX;
    a.SpacingX = group.SpacingX;
    a.SpacingZ = group.SpacingZ;
    a.GroutPadUsed = toFlag(group.BuiltUpGroutPadUsed);
    a.ConsiderTensileDuctility = toFlag(group.ConsiderTensileDuctility);
    a.ConsiderShearDuctility = toFlag(group.ConsiderShearDuctility);
    a.ConsiderTensileReinf = toFlag(group.ConsiderTensileReinf);
    a.ConsiderShearReinf = toFlag(group.ConsiderShearReinf);
    a.SeismicRisk = static_cast<std::int16_t>(group.SeismicRiskFactor);
    m.ConsiderShearBreakOut = toFlag(group.ConsiderShearBreakOut);
    m.ConsiderParallelShearBreakOut = toFlag(group.ConsiderParallelShearBreakOut);
    m.AnchorsRigidlyConnected = toFlag(group.AnchorsRigidlyConnected);
    m.PostInstalledCategory = group.PostInstallCategory();

    for (const auto& anchor : group) {
        const auto i = static_cast<std::size_t>(anchor->ID);
        auto& p = a.AnchorProps.at(i);
        p.MinTensile = anchor->TensileStrength;
        p.MinYield = anchor->YieldStrength;
        p.Weight = anchor->Weight;
        p.ThreadsPerInch = anchor->Threads;
        p.ASTM = anchor->SteelType;
        p.Area = anchor->RootArea;
        p.HookLength = anchor->HookLength;
        p.Diameter = anchor->Diameter;
        p.BearingArea = anchor->BearingArea;
        p.AnchorKind = kindText(anchor->AnchorType);
        p.AnchorClass = anchor->InstallMethod == grendolt::cvInstallMethod::PostInstalled
                            ? "Post-Installed"
                            : "Cast-In";
        p.AnchorDescription = anchor->Description;
        a.Anchors.at(i).ResistsTension = toFlag(anchor->HasTension);
        a.Anchors.at(i).ResistsShear = toFlag(anchor->HasShear);
        a.Anchors.at(i).Embedment = anchor->EmbedmentDepth;
    }
    m.DatabaseBearingArea = a.AnchorProps.at(1).BearingArea;
    if (isPostInstalledGroup(a))
        m.PostInstalledAnchorData = std::make_shared<grendolt::clsPostInstalledAnchors>(
            *main.PostInstalledAnchorProperties());

    // One load case per factored combination, each combination taking its own case once.
    const auto& combinations = *main.UltimateLoads();
    auto& d = m.Designs.Items.at(1);
    const auto n = static_cast<std::int16_t>(combinations.Count());
    d.LoadCaseCount = n;
    d.UltimateCombCount = n;
    redim(d.LoadCases, n);
    redim(d.UltimateCombs, n);
    for (std::int16_t i = 1; i <= n; ++i) {
        const auto& c = *combinations.Item(i);
        d.LoadCases[i] = {c.Description, c.Axial, c.ShearX, c.ShearZ, c.MomentX, c.MomentZ};
        d.UltimateCombs[i].Name = c.Description;
        d.UltimateCombs[i].Factors.assign(static_cast<std::size_t>(n) + 1, 0.0f);
        d.UltimateCombs[i].Factors[i] = 1.0f;
    }
}

void expectCopiedBack(const EngineResults& e) {
    const auto& r = designResults();
    ASSERT_EQ(r.AnchorCapacityResults.size(), e.anchors.size());
    for (std::size_t i = 1; i < e.anchors.size(); ++i) {
        const auto& got = r.AnchorCapacityResults[i];
        const auto& want = e.anchors[i];
        EXPECT_EQ(got.TensileSteelStrength, want.TensileSteelStrength) << "anchor " << i;
        EXPECT_EQ(got.TensileBreakoutStrength, want.TensileBreakoutStrength) << "anchor " << i;
        EXPECT_EQ(got.PullOutStrength, want.PullOutStrength) << "anchor " << i;
        EXPECT_EQ(got.SideFaceBlowoutStrength, want.SideFaceBlowoutStrength) << "anchor " << i;
        EXPECT_EQ(got.ShearSteelStrength, want.ShearSteelStrength) << "anchor " << i;
        EXPECT_EQ(got.ShearBreakoutStrength, want.ShearBreakoutStrength) << "anchor " << i;
        EXPECT_EQ(got.PryOutStrength, want.PryOutStrength) << "anchor " << i;
    }
    const auto& g = r.GroupCapacityResults;
    EXPECT_EQ(g.TensileSteelStrength, e.first.TensileSteelStrength);
    EXPECT_EQ(g.TensileBreakoutStrength, e.first.TensileBreakoutStrength);
    EXPECT_EQ(g.PullOutStrength, e.first.PullOutStrength);
    EXPECT_EQ(g.SideFaceBlowoutStrength, e.first.SideFaceBlowoutStrength);
    EXPECT_EQ(g.ShearSteelStrength, e.first.ShearSteelStrength);
    EXPECT_EQ(g.ShearBreakoutStrength, e.first.ShearBreakoutStrength);
    EXPECT_EQ(g.PryOutStrength, e.first.PryOutStrength);
    EXPECT_EQ(g.GoverningTensionMode, e.first.GoverningTensionMode);
    EXPECT_EQ(g.GoverningShearMode, e.first.GoverningShearMode);
    EXPECT_EQ(r.UltimateTensionRatios, e.tension);
    EXPECT_EQ(r.UltimateShearRatios, e.shear);
    for (std::size_t i = 1; i < e.tension.size(); ++i)
        EXPECT_EQ(r.UltimateInteractionSums[i], e.shear[i] + e.tension[i]);
    EXPECT_EQ(r.LastShearGroupArea, e.shearArea);
    EXPECT_EQ(r.LastTensileGroupArea, e.tensileArea);
}

class DesignRunFixturesTest : public ::testing::Test {
protected:
    void TearDown() override { DesignEngine().reset(); }
    designtest::Shell shell;
};

TEST_F(DesignRunFixturesTest, FourAnchorPedestal) {
    const auto expected = runFixture(grendolt::fixtures::fourAnchorPedestal);
    projectFromFixture(grendolt::fixtures::fourAnchorPedestal);
    ASSERT_TRUE(RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    EXPECT_EQ(programState().ResultsAvailable, flagTrue);
    expectCopiedBack(expected);

    // By hand, per anchor: Nsa = 0.334 x 58 = 19.372 kips; Np = 8 x 0.654 x 4000 = 20.928 kips.
    const auto& r = designResults();
    EXPECT_TRUE(withinHalfPercent(r.AnchorCapacityResults[3].TensileSteelStrength, 19.372));
    EXPECT_TRUE(withinHalfPercent(r.AnchorCapacityResults[3].PullOutStrength, 20.928));
}

TEST_F(DesignRunFixturesTest, EightAnchorBoltCircle) {
    const auto expected = runFixture(grendolt::fixtures::eightAnchorBoltCircle);
    projectFromFixture(grendolt::fixtures::eightAnchorBoltCircle);
    ASSERT_TRUE(RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    expectCopiedBack(expected);
    // The shear-only combination puts no tension on the anchors.
    EXPECT_EQ(designResults().UltimateTensionRatios[1], 0.0f);
}

TEST_F(DesignRunFixturesTest, BondedGrid) {
    // The run also tells the product how many anchors it serves (psi g,Na counts them).
    const auto expected = runFixture([](grendolt::Main& main) {
        grendolt::fixtures::bondedGrid(main);
        main.PostInstalledAnchorProperties()->TotalNumberOfAnchors = 4;
    });
    projectFromFixture(grendolt::fixtures::bondedGrid);
    ASSERT_TRUE(RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    expectCopiedBack(expected);
    // By hand: Nsa = 0.226 x 75 = 16.95 kips per anchor.
    EXPECT_TRUE(
        withinHalfPercent(designResults().AnchorCapacityResults[2].TensileSteelStrength, 16.95));
}

} // namespace
} // namespace kelvarin::design
