// The design run: what reaches the engine from the project and in which order (seen from the
// engine's model), the psi factors sent with and without the person's overrides, the program's
// psi factors for the concrete condition, failing steps, and the results copy-back.

#include "app/data/anchor_product.h"
#include "app/data/post_installed_record.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/design/run_messages.h"
#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"
#include "fresh_program.h"
#include "project_builder.h"
#include "tests/fixtures/result_fixtures.h"
#include "testsupport.h"

#include "platform/text/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>

namespace kelvarin::design {
namespace {

using testsupport::withinHalfPercent;

using designtest::addLoads;
using designtest::makePostInstalled;
using designtest::newCastInProject;
using grendolt::cvAnchorType;
using grendolt::cvInstallMethod;
using grendolt::cvShape;

const std::vector<designtest::AnchorSpec> fourAnchors = {{-3, -3}, {3, -3}, {-3, 3}, {3, 3}};

class DesignRunTest : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
    }
    void TearDown() override { DesignEngine().reset(); }

    grendolt::Main& engine() { return *DesignEngine(); }
    grendolt::collAnchors& group() { return *engine().Anchors(); }
    ProjectData& model() { return projectData(); }

    designtest::Shell shell;
};

TEST_F(DesignRunTest, MemberDimensionsByMemberTypeAndAnchorFace) {
    struct Case {
        std::string type;
        int location;
        float width, length, height; // Width 24, Length 30, Height 48 in the project
    };
    const std::vector<Case> cases = {
        {"Pedestal", 0, 24, 30, 48},
        {"Pedestal", 1, 24, 48, 30},
        {"Column", 1, 24, 48, 30},
        {"Wall", 0, 48, 24, 30},
        {"Wall", 1, 24, 30, 48},
        {"Beam", 0, 24, 30, 48},
        {"Beam", 1, 30, 48, 24},
        {"Footing", 1, 30, 48, 24},
        // a blank type (member page never applied) is a pedestal
        {"", 0, 24, 30, 48},
        {"", 1, 24, 48, 30},
        // unknown texts (case matters) and faces set nothing
        {"pedestal", 0, 0, 0, 0},
        {"Pedestal", 2, 0, 0, 0},
    };
    for (const auto& c : cases) {
        model().MemberData.MemberType = c.type;
        model().AnchorLocation = c.location;
        SaveParametersInClass();
        const auto& g = *engine().Geometry();
        EXPECT_EQ(g.Width(), c.width) << c.type << " " << c.location;
        EXPECT_EQ(g.Length(), c.length) << c.type << " " << c.location;
        EXPECT_EQ(g.Height, c.height) << c.type << " " << c.location;
    }
}

TEST_F(DesignRunTest, AnchorsAreKeyedInOrderAndTakeTheirStrengthsFromTheConcreteSetBefore) {
    model().AnchorData.AnchorCoords[3] = {-4.5f, 6.25f};
    ASSERT_TRUE(SaveParametersInClass());
    ASSERT_EQ(group().Count(), 4);
    EXPECT_EQ(group().Item(1)->ID, 1);
    EXPECT_EQ(group().Item("AB3")->ID, 3);
    EXPECT_EQ(group().Item("AB3")->X, -4.5f);
    EXPECT_EQ(group().Item("AB3")->Z, 6.25f);
    EXPECT_EQ(group().Item("AB4")->EmbedmentDepth, 12.0f);
    EXPECT_EQ(engine().Concrete()->AnchorDesignCode, "ACI 318 - 2008");
    // Np = 8 Abrg f'c = 8 x 0.654 x 4000 / 1000 = 20.928 kips: the anchor was computed with the
    // project's concrete, which was in the engine before Add.
    EXPECT_TRUE(withinHalfPercent(group().Item(2)->Capacity->TensilePullOutStrength, 20.928));
    // Nsa = Ase futa = 0.334 x 58 = 19.372 kips
    EXPECT_TRUE(withinHalfPercent(group().Item(2)->Capacity->TensileSteelStrength, 19.372));

    model().AnchorData.DesignCodeIndex = 1;
    SaveParametersInClass();
    EXPECT_EQ(engine().Concrete()->AnchorDesignCode, "ACI 318 - 2005");
}

TEST_F(DesignRunTest, GroupOptionsByPattern) {
    auto& a = model().AnchorData;
    a.AnchorsAlongX = 2;
    a.AnchorsAlongZ = 2;
    a.SpacingX = 6;
    a.SpacingZ = 6;
    a.CircularAnchorCount = 4;

    a.AnchorPattern = 2; // user coordinates: no counts or spacings
    SaveParametersInClass();
    EXPECT_EQ(group().PatternShape, cvShape::Other);
    EXPECT_EQ(group().NumAnchorsX, 0);
    EXPECT_EQ(group().SpacingX, 0);

    a.AnchorPattern = 1; // circular: the circle's count both ways
    SaveParametersInClass();
    EXPECT_EQ(group().PatternShape, cvShape::Circular);
    EXPECT_EQ(group().NumAnchorsX, 4);
    EXPECT_EQ(group().NumAnchorsZ, 4);
    EXPECT_EQ(group().SpacingX, 0);

    a.AnchorPattern = 0;
    SaveParametersInClass();
    EXPECT_EQ(group().PatternShape, cvShape::Rectangular);
    EXPECT_EQ(group().NumAnchorsX, 2);
    EXPECT_EQ(group().SpacingZ, 6);
}

TEST_F(DesignRunTest, SeismicFactorForDuctilityGoesWithASeismicRiskUnderEitherEdition) {
    // The 0.4 factor in lieu of ductility: ACI 318-05 D.3.3.5 and 318-08 D.3.3.6 alike. Without
    // a seismic risk it does not apply, as the Anchor Parameters page shows it greyed.
    struct Case {
        std::int16_t risk, code; // code 0 ACI 318-08, 1 ACI 318-05
        bool taken;
    };
    for (const Case c : {Case{2, 0, true}, Case{2, 1, true}, Case{1, 1, true}, Case{0, 0, false},
                         Case{-1, 1, false}}) {
        model().AnchorData.SeismicRisk = c.risk;
        model().AnchorData.DesignCodeIndex = c.code;
        model().ConsiderSeismicFactorForDuctility = flagTrue;
        ASSERT_TRUE(SaveParametersInClass());
        EXPECT_EQ(group().ConsiderSeismicFactorForDuctility, c.taken) << c.risk << " " << c.code;
    }
}

TEST_F(DesignRunTest, EveryProjectValueReachesItsOwnEngineMember) {
    // Each value is distinct, so a swapped pair of fields shows.
    auto& m = model();
    auto& a = m.AnchorData;
    a.Concrete.MemberShape = 1; // circular
    a.Concrete.UnitWeight = 115;
    a.BoltCircleDiameter = 17.5f;
    m.LightweightConcreteFactor = 0.85f;
    m.ConcreteUncracked = 1;
    m.MemberData.EnableReinfParameters = flagTrue;
    a.Reinforcement.ClearCover = 1.5f;
    a.Reinforcement.TopClearCover = 2.5f;
    a.Reinforcement.LongBarSize = 8;
    a.Reinforcement.TieBarSize = 4;
    a.Reinforcement.YieldStrength = 60;
    a.GroutPadUsed = flagTrue;
    a.ConsiderTensileDuctility = 0;
    a.ConsiderShearDuctility = flagTrue;
    a.ConsiderTensileReinf = 0;
    a.ConsiderShearReinf = flagTrue;
    a.ConsiderUserGroupArea = 0;
    a.UserTensionGroupArea = 300;
    a.UserShearGroupArea = 120;
    m.ConsiderShearBreakOut = flagTrue;
    m.ConsiderParallelShearBreakOut = 0;
    m.AnchorsRigidlyConnected = flagTrue;
    a.SeismicRisk = 2;
    m.ConsiderSeismicFactorForDuctility = flagTrue;
    auto& p = a.AnchorProps[2];
    p.Weight = 2.25f;
    p.ThreadsPerInch = 9;
    p.ASTM = "A307";
    p.Area = 0.462f;
    p.HookLength = 3.5f;
    p.Diameter = 0.875f;
    p.AnchorDescription = "7/8 in bolt";
    a.Anchors[2].ResistsTension = 0;
    a.Anchors[2].ResistsShear = flagTrue;
    a.Anchors[3].ResistsTension = flagTrue;
    a.Anchors[3].ResistsShear = 0;
    ASSERT_TRUE(SaveParametersInClass());

    const auto& geometry = *engine().Geometry();
    EXPECT_EQ(geometry.Shape(), cvShape::Circular);
    EXPECT_EQ(geometry.BoltCircleDiameter, 17.5f);
    const auto& concrete = *engine().Concrete();
    EXPECT_EQ(concrete.CompressiveStrength, 4000.0f);
    EXPECT_EQ(concrete.UnitWeight, 115.0f);
    EXPECT_EQ(concrete.LightWeightConcreteModFactor(), 0.85f);
    const auto& reinforcement = *engine().Reinforcement;
    EXPECT_TRUE(reinforcement.EnableReinfParameters);
    EXPECT_EQ(reinforcement.ClearCoverSideFace, 1.5f);
    EXPECT_EQ(reinforcement.ClearCoverTop, 2.5f);
    EXPECT_EQ(reinforcement.LogitudinalBarSize, 8);
    EXPECT_EQ(reinforcement.TieBarSize, 4);
    EXPECT_EQ(reinforcement.YieldStrength, 60.0f);
    auto& g = group();
    EXPECT_TRUE(g.IsConcreteUncracked);
    EXPECT_TRUE(g.BuiltUpGroutPadUsed);
    EXPECT_FALSE(g.ConsiderTensileDuctility);
    EXPECT_TRUE(g.ConsiderShearDuctility);
    EXPECT_FALSE(g.ConsiderTensileReinf);
    EXPECT_TRUE(g.ConsiderShearReinf);
    EXPECT_FALSE(g.ConsiderUserGroupArea);
    EXPECT_TRUE(g.ConsiderShearBreakOut);
    EXPECT_FALSE(g.ConsiderParallelShearBreakOut);
    EXPECT_TRUE(g.AnchorsRigidlyConnected);
    EXPECT_EQ(g.SeismicRiskFactor, 2.0f);
    EXPECT_TRUE(g.ConsiderSeismicFactorForDuctility);
    // the person's group areas go only with their switch
    EXPECT_EQ(g.UserTensileGroupArea, 0.0f);
    EXPECT_EQ(g.UserShearGroupArea, 0.0f);
    const auto& second = *g.Item("AB2");
    EXPECT_EQ(second.Weight, 2.25f);
    EXPECT_EQ(second.Threads, 9.0f);
    EXPECT_EQ(second.SteelType, "A307");
    EXPECT_EQ(second.RootArea, 0.462f);
    EXPECT_EQ(second.HookLength, 3.5f);
    EXPECT_EQ(second.Diameter, 0.875f);
    EXPECT_EQ(second.Description, "7/8 in bolt");
    EXPECT_EQ(second.TensileStrength, 58.0f);
    EXPECT_EQ(second.YieldStrength, 36.0f);
    EXPECT_FALSE(second.HasTension);
    EXPECT_TRUE(second.HasShear);
    EXPECT_TRUE(g.Item("AB3")->HasTension);
    EXPECT_FALSE(g.Item("AB3")->HasShear);

    a.ConsiderUserGroupArea = flagTrue;
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_TRUE(group().ConsiderUserGroupArea);
    EXPECT_EQ(group().UserTensileGroupArea, 300.0f);
    EXPECT_EQ(group().UserShearGroupArea, 120.0f);
}

TEST_F(DesignRunTest, ProductsSplittingFactorAndPerAnchorValuesWithoutOverrides) {
    // Without the person's factors a post-installed group takes psi cp,N = 1.0 only where the
    // product gives no reason for another: a mechanical anchor without a cac, a bonded anchor
    // whose product psi cp,N is exactly 1.0. Otherwise the group keeps its initial value (0).
    struct Case {
        std::string kind;
        float cac;
        float productPsicpN;
        float sent;
    };
    const std::vector<Case> cases = {
        {"Post-installed Mechanical Anchor", 0, 1.4f, 1.0f},
        {"Post-installed Mechanical Anchor", 9.5f, 1.0f, 0.0f},
        {"Post-installed Bonded Anchor", 0, 1.0f, 1.0f},
        {"Post-installed Bonded Anchor", 0, 1.4f, 0.0f},
    };
    for (const auto& c : cases) {
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
        auto product = makePostInstalled(c.kind);
        product->PullOutStrength = 5;
        product->CritEdgeDistanceCac = c.cac;
        product->UncrackedConcreteTensionCrackingModificationFactorPsicpN = c.productPsicpN;
        ASSERT_TRUE(SaveParametersInClass()) << c.kind;
        EXPECT_EQ(group().PostInstalledModificationFactorPsicpN(), c.sent)
            << c.kind << " cac " << c.cac << " psi cp,N " << c.productPsicpN;
    }

    // The per-anchor values kept with the project: a post-installed design keeps what it holds,
    // a cast-in one clears them.
    auto& aux = model().AnchorAuxValues;
    aux = {0, 1, 2, 3, 4};
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(aux, (std::vector<float>{0, 1, 2, 3, 4}));
    aux.clear(); // never dimensioned: dimensioned for the four anchors
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(aux, std::vector<float>(5, 0.0f));
    newCastInProject(fourAnchors);
    addLoads(-10, 2);
    model().AnchorAuxValues = {0, 1, 2, 3, 4};
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(model().AnchorAuxValues, std::vector<float>(5, 0.0f));
}

TEST_F(DesignRunTest, SteelElementLoadFactorIsSentOnlyWhenOnAndAtLeastOne) {
    struct Case {
        std::int16_t use;
        float factor;
        float sent;
    };
    for (const auto& c : std::vector<Case>{{-1, 0.9f, 0}, {-1, 1.0f, 1.0f}, {0, 2.0f, 0}}) {
        model().UseSteelElementLoadFactor = c.use;
        model().SteelElementLoadFactor = c.factor;
        SaveParametersInClass();
        EXPECT_EQ(group().SteelElementLoadFactor, c.sent) << c.use << " " << c.factor;
    }
}

TEST_F(DesignRunTest, BearingAreaOfEveryAnchor) {
    auto& m = model();
    m.DatabaseBearingArea = 0; // takes anchor 1's
    m.AnchorData.AnchorProps[1].BearingArea = 0.8f;
    m.AnchorData.AnchorProps[2].BearingArea = 0.5f;
    m.UseUserBearingArea = flagTrue;
    m.UserBearingArea = 0; // switched on with nothing in it: the database area
    SaveParametersInClass();
    EXPECT_EQ(m.DatabaseBearingArea, 0.8f);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(m.AnchorData.AnchorProps[i].BearingArea, 0.8f);
        EXPECT_EQ(group().Item(i)->BearingArea, 0.8f);
    }
    m.UserBearingArea = 1.2f;
    SaveParametersInClass();
    EXPECT_EQ(m.DatabaseBearingArea, 0.8f);
    EXPECT_EQ(group().Item(4)->BearingArea, 1.2f);
}

TEST_F(DesignRunTest, PostInstalledAnchorsAreRecomputedWithTheProjectsProduct) {
    auto product = makePostInstalled("Post-installed Mechanical Anchor");
    product->PullOutStrength = 5.5f;
    product->TensionSteelStrength = 21.0f;
    product->ShearSteelStrength = 11.0f;
    product->TensionCrackingModificationFactorPsicN = 1.15f;
    product->EffectivenessFactorK = 21;
    programState().UseUserCritEdgeDist = flagTrue;
    programState().UserCritEdgeDist = 9.5f;
    model().PostInstalledCategory = 2;
    ASSERT_TRUE(SaveParametersInClass()) << (shell.messages.empty() ? "" : shell.messages[0]);

    // Added while the engine still held an empty product, each anchor got its strengths again
    // from the product once it was attached.
    EXPECT_EQ(engine().PostInstalledAnchorProperties(), product);
    for (int i = 1; i <= 4; ++i) {
        EXPECT_EQ(group().Item(i)->InstallMethod, cvInstallMethod::PostInstalled);
        EXPECT_EQ(group().Item(i)->AnchorType, cvAnchorType::PostInstalledMechanical);
        EXPECT_EQ(group().Item(i)->Capacity->TensilePullOutStrength, 5.5f);
        EXPECT_EQ(group().Item(i)->Capacity->TensileSteelStrength, 21.0f);
    }
    EXPECT_EQ(product->TotalNumberOfAnchors, 4);
    EXPECT_TRUE(product->UserSpecifiedCritEdgeDistCac);
    EXPECT_EQ(product->CritEdgeDistanceCac, 9.5f);
    EXPECT_EQ(group().PostInstallCategory(), 2);
    // Without the person's factors the product's psi c,N becomes the project's and is sent.
    EXPECT_EQ(model().PsiFactorOverrides.PsiCN, 1.15f);
    EXPECT_FALSE(group().UseComputedPsi3);
    EXPECT_EQ(group().PostInstalledTensionBreakoutCoeffkc(), 21.0f);

    // The person's 9.5 stands in for the runs only: the file keeps the product's own cac (none
    // here), and a run after the tick is cleared takes the product's again.
    EXPECT_EQ(postInstalledFileValues(*product).CritEdgeDistanceCac, 0.0f);
    programState().UseUserCritEdgeDist = 0;
    SaveParametersInClass();
    EXPECT_FALSE(product->UserSpecifiedCritEdgeDistCac);
    EXPECT_EQ(product->CritEdgeDistanceCac, 0.0f);
    EXPECT_EQ(postInstalledFileValues(*product).CritEdgeDistanceCac, 0.0f);
}

TEST_F(DesignRunTest, APersonsCacOfARunNeverBecomesTheProductsOwn) {
    // A wedge anchor with the product's cac of 10 in; the person's 30 in ticked for one run.
    auto product = makePostInstalled("Post-installed Mechanical Anchor");
    product->CritEdgeDistanceCac = 10.0f;
    programState().UseUserCritEdgeDist = flagTrue;
    programState().UserCritEdgeDist = 30.0f;
    ASSERT_TRUE(SaveParametersInClass()) << (shell.messages.empty() ? "" : shell.messages[0]);
    EXPECT_EQ(product->CritEdgeDistanceCac, 30.0f);
    // A second run with the tick still on keeps the product's 10 apart, not the 30 of the first.
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(postInstalledFileValues(*product).CritEdgeDistanceCac, 10.0f);

    programState().UseUserCritEdgeDist = 0;
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_FALSE(product->UserSpecifiedCritEdgeDistCac);
    EXPECT_EQ(product->CritEdgeDistanceCac, 10.0f);
}

TEST_F(DesignRunTest, BondedProductGetsTheBondValuesAndItsSeismicBondStress) {
    auto product = makePostInstalled("Post-installed Bonded Anchor");
    product->PullOutStrength = 1.0f;
    auto& m = model();
    m.BondIncreaseCompStrengthPct = 10;
    m.BondIncreaseShortTermPct = 25;
    m.BondSeismicReduction = 0.8f;
    m.BondSeismicShearReduction = 0.7f;
    // The bond stress of the seismic combinations with their short-term increase.
    const auto seismicStress = [&] {
        return product->SeismicBondStress(false) *
               (1 + product->PercentIncreaseBondStrengthShortTermLoads / 100);
    };
    SaveParametersInClass();
    // 0.8 x 1.0 x (25 / 100 + 1) = 1.0, and as much after a second run: the product's own
    // values are not reduced again.
    EXPECT_FLOAT_EQ(seismicStress(), 1.0f);
    SaveParametersInClass();
    EXPECT_FLOAT_EQ(seismicStress(), 1.0f);
    EXPECT_EQ(product->PercentIncreaseBondStrengthCompStrength, 10.0f);
    EXPECT_EQ(product->PercentIncreaseBondStrengthShortTermLoads, 25.0f);
    EXPECT_EQ(product->ReductionFactorBondStrengthSeismicLoads, 0.8f);
    EXPECT_EQ(product->ReductionFactorBondStrengthSeismicShearLoads, 0.7f);
    EXPECT_TRUE(group().UseComputedPsi3);

    // Factors never given (0) are no reduction, as on Anchor Parameters and in the file; the
    // project keeps what it holds.
    m.BondSeismicReduction = 0;
    m.BondSeismicShearReduction = 0;
    SaveParametersInClass();
    // 1.0 x 1.0 x (25 / 100 + 1) = 1.25
    EXPECT_FLOAT_EQ(seismicStress(), 1.25f);
    EXPECT_EQ(product->ReductionFactorBondStrengthSeismicLoads, 1.0f);
    EXPECT_EQ(product->ReductionFactorBondStrengthSeismicShearLoads, 1.0f);
    EXPECT_EQ(m.BondSeismicReduction, 0.0f);
}

// An adhesive product row as the anchor database holds it: tau_uncr 1.65 ksi, and the cracked
// bond stress (0.75 ksi) and the product's own seismic bond stress (0.5 ksi) where given, the
// database's null where not.
ProductRow adhesiveRow(bool cracked, bool ownSeismic) {
    namespace col = anchorcolumn;
    const auto number = [](bool given, double value) {
        return given ? ProductValue::of(value) : ProductValue::null();
    };
    const std::map<std::string, ProductValue> row = {
        {col::AnchorDescription, ProductValue::of(std::string("3/4 in adhesive"))},
        {col::TensionSteelStrength, ProductValue::null()},
        {col::ShearSteelStrength, ProductValue::null()},
        {col::KcCracked, ProductValue::of(17.0)},
        {col::KcUncracked, ProductValue::of(24.0)},
        {col::BondCracked, number(cracked, 0.75)},
        {col::BondUncracked, ProductValue::of(1.65)},
        {col::CritEdgeDistanceCacMultiplier, ProductValue::of(2.0)},
        {col::SeismicTensionPullout, number(ownSeismic, 0.5)},
        {col::SeismicShearSteelStrength, ProductValue::null()},
        {col::MinEdgeDistance, ProductValue::of(1.75)},
        {col::MinEmbedment, ProductValue::of(2.375)},
    };
    return [row](const std::string& column) -> std::optional<ProductValue> {
        const auto found = row.find(column);
        return found == row.end() ? std::nullopt : std::optional(found->second);
    };
}

TEST_F(DesignRunTest, SeismicBondStressIsNeverAboveWhatTheProductsRowAllows) {
    // The bonded grid of the result fixtures (2 x 2 at 6 in, hef 6 in, far from the edges) with
    // a gravity and an earthquake combination of the same 10 kips of tension, the product chosen
    // from its row, reduction 0.8 for seismic loads. Both combinations share every factor but
    // the bond stress (psi g,Na is worked out from the static stress), so the seismic stress is
    // the static one x Nag(EQ) / Nag(gravity). With a seismic risk it is the product's own 0.5
    // ksi where the row gives one, else 0.8 x tau_cr = 0.6, else 0.8 x the least cracked stress
    // of a product without data, 0.2 ksi (ACI 318-11 Table D.5.5.2; 1.65 x 200 / 650 = 0.508
    // is larger) = 0.16, never above the static stress; never 0.8 x tau_uncr = 1.32. Without a
    // risk the earthquake combination takes the static stress. In cracked concrete a row
    // without tau_cr takes that least cracked stress, 0.2 ksi, as its static stress (it once
    // gave no bond at all, the check dropping out), and the person is told.
    for (const bool cracked : {true, false})
        for (const bool own : {true, false})
            for (const std::int16_t condition : {0, 1})
                for (const std::int16_t risk : {0, 2}) {
                    SCOPED_TRACE(testing::Message()
                                 << (cracked ? "tau_cr" : "no tau_cr") << ", "
                                 << (own ? "own seismic" : "no own seismic") << ", "
                                 << (condition ? "uncracked" : "cracked") << ", risk " << risk);
                    resultfixtures::Connection c = resultfixtures::bonded();
                    c.concreteCondition = condition;
                    c.seismicRisk = risk;
                    c.combinations = {{"1.2D + 1.6L", -10}, {"0.9D + 1.0EQ", -10}};
                    resultfixtures::writeProject(c);
                    projectData().BondSeismicReduction = 0.8f;
                    const auto notices =
                        copyAnchorProduct(adhesiveRow(cracked, own),
                                          AnchorTypeIndex::PostInstalledBonded, projectData());
                    // The person is told which stress stands in where the row gives none: for
                    // seismic combinations in uncracked concrete, for the design in cracked.
                    const auto told = [&](const char* text) {
                        return std::any_of(notices.begin(), notices.end(),
                                           [&](const ProductNotice& n) {
                                               return n.text.find(text) != std::string::npos;
                                           });
                    };
                    EXPECT_EQ(told("take 0.200 ksi"), condition == 1 && !cracked && !own);
                    EXPECT_EQ(told("takes 0.200 ksi"), condition == 0 && !cracked);
                    ASSERT_TRUE(RunDesign());

                    const double staticStress = condition == 1 ? 1.65 : cracked ? 0.75 : 0.2;
                    const double seismicStress = risk == 0 ? staticStress
                                                 : own     ? std::min(0.5, staticStress)
                                                 : cracked ? 0.8 * 0.75
                                                           : 0.8 * 0.2;
                    const double gravity = resultfixtures::groupCapacity(1).TensilePullOutStrength;
                    const double quake = resultfixtures::groupCapacity(2).TensilePullOutStrength;
                    ASSERT_GT(gravity, 0);
                    EXPECT_NEAR(staticStress * quake / gravity, seismicStress, 0.001);
                }
}

void setStoredOverrides(PsiOverrideRecord& o) {
    o.PsiEcN = 0.9f;
    o.PsiEdN = 0.8f;
    o.PsiCN = 1.25f;
    o.PsiCP = 1.3f;
    o.PsiEcV = 0.95f;
    o.PsiEdV = 0.85f;
    o.PsiCV = 1.2f;
}

TEST_F(DesignRunTest, PersonsPsiFactorsReachTheAnchorsAndTheFactoredCombinations) {
    auto& m = model();
    m.PsiFactorOverrides.Override = flagTrue;
    setStoredOverrides(m.PsiFactorOverrides);
    m.PsiUserFlags = {0, -1, 0, -1, -1, -1, -1, -1}; // psi ed,N left to the engine
    m.PsiExtraFactors.Values = {0, 1.1f, 0.9f, 24};
    m.PsiExtraFactors.UserFlags = {0, -1, 0, -1};
    // a second factored combination
    auto& d = m.Designs.Items[1];
    d.UltimateCombCount = 2;
    d.UltimateCombs.push_back(d.UltimateCombs[1]);
    ASSERT_TRUE(SaveParametersInClass());

    auto& g = group();
    EXPECT_FALSE(g.UseComputedPsiValues);
    EXPECT_TRUE(g.UseComputedPsi2);
    for (bool flag : {g.UseComputedPsi1, g.UseComputedPsi3, g.UseComputedPsi4, g.UseComputedPsi5,
                      g.UseComputedPsi6, g.UseComputedPsi7, g.UseComputedPsi8,
                      g.UseComputedkcForPostinstalledTensConcBreakout})
        EXPECT_FALSE(flag);
    EXPECT_TRUE(g.UseComputedPsiForPostInstalledCracking);
    EXPECT_EQ(g.PostInstalledModificationFactorPsicpN(), 0.9f);
    EXPECT_EQ(g.PostInstalledTensionBreakoutCoeffkc(), 24.0f);
    EXPECT_EQ(g.Item(1)->Psi3, 1.25f);
    EXPECT_EQ(g.Item(4)->Psi6, 0.85f);
    // SetPsiFactors came after the factored combinations: each one carries the factors.
    ASSERT_EQ(engine().UltimateLoads()->Count(), 2);
    for (const auto& combination : *engine().UltimateLoads()) {
        const auto& r = *combination->GroupCapacity;
        EXPECT_EQ(r.Psi1, 0.9f);
        EXPECT_EQ(r.Psi4, 1.3f);
        EXPECT_EQ(r.Psi5, 0.95f);
        EXPECT_EQ(r.Psi7, 1.2f);
        EXPECT_EQ(r.Psi8, 1.1f);
    }
}

TEST_F(DesignRunTest, WithoutOverridesTheEngineComputesTheFactorsAndTheStoredOnesStay) {
    auto& m = model();
    m.PsiFactorOverrides.Override = 0;
    setStoredOverrides(m.PsiFactorOverrides);
    m.SelectConcreteCondition = 0;
    ASSERT_TRUE(SaveParametersInClass());
    auto& g = group();
    for (bool flag : {g.UseComputedPsi1, g.UseComputedPsi2, g.UseComputedPsi3, g.UseComputedPsi4,
                      g.UseComputedPsi5, g.UseComputedPsi6, g.UseComputedPsi7})
        EXPECT_TRUE(flag);
    // kept for the options dialog to show again
    EXPECT_EQ(m.PsiFactorOverrides.PsiEcN, 0.9f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiEdN, 0.8f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiCN, 1.25f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiCV, 1.2f);

    // With the concrete condition chosen (cracked), the program's own three factors are sent.
    m.SelectConcreteCondition = flagTrue;
    m.ConcreteUncracked = 0;
    m.CrackedPsiCV = 1.2f;
    ASSERT_TRUE(SaveParametersInClass());
    auto& h = group(); // the new run's group
    EXPECT_TRUE(h.UseComputedPsi1 && h.UseComputedPsi2 && h.UseComputedPsi5 && h.UseComputedPsi6);
    EXPECT_FALSE(h.UseComputedPsi3 || h.UseComputedPsi4 || h.UseComputedPsi7);
    EXPECT_EQ(h.Item(1)->Psi3, 1.0f);
    EXPECT_EQ(engine().UltimateLoads()->Item(1)->GroupCapacity->Psi7, 1.2f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiCN, 1.0f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiCP, 1.0f);
    EXPECT_EQ(m.PsiFactorOverrides.PsiEcN, 0.9f);
}

TEST_F(DesignRunTest, ProgramsPsiFactorsForTheConcreteCondition) {
    struct Case {
        std::string name;
        std::int16_t select;
        std::int16_t uncracked;
        std::string anchorClass;
        float crackedPsiCV;
        float cN, cP, cV; // expected; 7, 8, 9 are the values before
    };
    const std::vector<Case> cases = {
        {"cracked, 1.2", -1, 0, "Cast-In", 1.2f, 1.0f, 1.0f, 1.2f},
        {"cracked, 1.4", -1, 0, "Post-Installed", 1.4f, 1.0f, 1.0f, 1.4f},
        {"cracked, 1.5", -1, 0, "Cast-In", 1.5f, 1.0f, 1.0f, 1.0f},
        {"cracked, 0.9", -1, 0, "Cast-In", 0.9f, 1.0f, 1.0f, 1.0f},
        {"uncracked cast-in", -1, 1, "Cast-In", 0, 1.25f, 1.4f, 1.4f},
        // The product's pullout strength in uncracked concrete already holds the benefit of
        // uncracked concrete: psi c,P 1.0 (ACI 318 D.5.3.6 gives 1.4 over a cracked value only).
        {"uncracked post-installed", -1, 1, "Post-Installed", 0, 7, 1.0f, 1.4f},
        {"uncracked, other class", -1, 1, "Other", 0, 7, 8, 9},
        {"other condition", -1, 2, "Cast-In", 0, 7, 8, 9},
        {"condition not chosen", 0, 0, "Cast-In", 1.2f, 7, 8, 9},
    };
    for (const auto& c : cases) {
        auto& m = model();
        m.SelectConcreteCondition = c.select;
        m.ConcreteUncracked = c.uncracked;
        m.CrackedPsiCV = c.crackedPsiCV;
        m.AnchorData.AnchorProps[1].AnchorClass = c.anchorClass;
        m.PsiFactorOverrides.PsiCN = 7;
        m.PsiFactorOverrides.PsiCP = 8;
        m.PsiFactorOverrides.PsiCV = 9;
        SetDefaultPsiFactors();
        EXPECT_EQ(m.PsiFactorOverrides.PsiCN, c.cN) << c.name;
        EXPECT_EQ(m.PsiFactorOverrides.PsiCP, c.cP) << c.name;
        EXPECT_EQ(m.PsiFactorOverrides.PsiCV, c.cV) << c.name;
    }
    // Uncracked needs the class of anchor property record 1.
    redim(model().AnchorData.AnchorProps, 0);
    model().SelectConcreteCondition = flagTrue;
    model().ConcreteUncracked = 1;
    EXPECT_THROW(SetDefaultPsiFactors(), platform::Error);
}

TEST(DesignRunIndexTest, AnchorKindAndClassTexts) {
    const std::vector<std::pair<std::string, cvAnchorType>> kinds = {
        {"Headed Bolt", cvAnchorType::HeadedBolt},
        {"  Headed Stud ", cvAnchorType::HeadedStud},
        {"Hooked Bolt", cvAnchorType::HookedBolt},
        {"Post-installed Mechanical Anchor", cvAnchorType::PostInstalledMechanical},
        {" Post-installed Bonded Anchor", cvAnchorType::PostInstalledBonded},
        {"hooked bolt", cvAnchorType::HeadedBolt},
        {"", cvAnchorType::HeadedBolt},
    };
    for (const auto& [text, type] : kinds)
        EXPECT_EQ(GetAnchorTypeIndex(text), type) << text;
    EXPECT_EQ(GetInstallMethodIndex(" Post-Installed "), cvInstallMethod::PostInstalled);
    EXPECT_EQ(GetInstallMethodIndex("Cast-In"), cvInstallMethod::CastIn);
    EXPECT_EQ(GetInstallMethodIndex("post-installed"), cvInstallMethod::CastIn);
}

TEST_F(DesignRunTest, TheFirstAnchorsSplittingFactorIsKeptToThreeDecimals) {
    auto& m = model();
    m.PsiExtraFactors.Values = {0, 1, 0.5f, 0};
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(m.PsiExtraFactors.Values[2], 1.0f); // cast-in: psi cp,N = 1 (D.5.2.7)

    // A mechanical anchor in uncracked concrete with the person's cac of 13.5 in and hef 4 in,
    // its nearest edge 9 in away (24 in wide, anchors 3 in off the centre): psi cp,N = max(9,
    // 1.5 x 4) / 13.5 = 0.6667. In cracked concrete no cac counts: 1 (D.5.2.7).
    auto product = makePostInstalled("Post-installed Mechanical Anchor");
    product->PullOutStrength = 5;
    for (int i = 1; i <= 4; ++i)
        m.AnchorData.Anchors[i].Embedment = 4;
    programState().UseUserCritEdgeDist = flagTrue;
    programState().UserCritEdgeDist = 13.5f;
    m.SelectConcreteCondition = flagTrue;
    m.ConcreteUncracked = 1;
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(m.PsiExtraFactors.Values[2], 0.667f);
    m.ConcreteUncracked = 0;
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(m.PsiExtraFactors.Values[2], 1.0f);
}

TEST_F(DesignRunTest, StrengthReductionFactorsFromTheProject) {
    auto& f = model().PhiFactors;
    for (std::size_t i = 0; i < f.size(); ++i)
        f[i] = 0.5f + 0.01f * static_cast<float>(i);
    makePostInstalled("Post-installed Bonded Anchor");
    SaveParametersInClass();
    const auto& phi = *engine().StrengthReductionFactors();
    EXPECT_EQ(phi.SpecificAnchorType, cvAnchorType::PostInstalledBonded);
    EXPECT_EQ(phi.TensileLoadDuctileSteelPhiFactor, f[0]);
    EXPECT_EQ(phi.ShearLoadDuctileSteelPhiFactor, f[1]);
    EXPECT_EQ(phi.TensileLoadBrittleSteelPhiFactor, 0.0f); // 2 and 3 are not handed on
    EXPECT_EQ(phi.ShearLoadBrittleSteelPhiFactor, 0.0f);
    EXPECT_EQ(phi.ShearLoadConcCondAPhiFactor, f[4]);
    EXPECT_EQ(phi.ShearLoadConcCondBPhiFactor, f[5]);
    EXPECT_EQ(phi.TensileLoadCastInConcCondAPhiFactor, f[6]);
    EXPECT_EQ(phi.TensileLoadCastInConcCondBPhiFactor, f[7]);
    EXPECT_EQ(phi.TensileLoadPostInstalledConcCondACat1PhiFactor, f[8]);
    EXPECT_EQ(phi.TensileLoadPostInstalledConcCondACat3PhiFactor, f[10]);
    EXPECT_EQ(phi.TensileLoadPostInstalledConcCondBCat1PhiFactor, f[11]);
    EXPECT_EQ(phi.TensileLoadPostInstalledConcCondBCat3PhiFactor, f[13]);

    newCastInProject(fourAnchors); // a cast-in kind leaves the selector alone
    SaveParametersInClass();
    EXPECT_EQ(engine().StrengthReductionFactors()->SpecificAnchorType, cvAnchorType{});
}

TEST_F(DesignRunTest, LoadsReachTheEngineWithTheirCombinedValues) {
    auto& d = model().Designs.Items[1];
    d.UnfactoredCombCount = 1;
    redim(d.UnfactoredCombs, 1);
    d.UnfactoredCombs[1].Name = "L";
    d.UnfactoredCombs[1].Factors = {0, 1.0f};
    ASSERT_TRUE(SaveParametersInClass());
    ASSERT_EQ(engine().AppliedLoads->Count(), 1);
    EXPECT_EQ(engine().AppliedLoads->Item(1)->Description, "Live");
    ASSERT_EQ(engine().AllowableLoads()->Count(), 1);
    EXPECT_EQ(engine().AllowableLoads()->Item(1)->Axial, -10.0f);
    ASSERT_EQ(engine().UltimateLoads()->Count(), 1);
    const auto& factored = *engine().UltimateLoads()->Item(1);
    EXPECT_EQ(factored.ID, 1);
    EXPECT_EQ(factored.Description, "1.6L");
    EXPECT_FLOAT_EQ(factored.Axial, -16.0f); // 1.6 x -10
    EXPECT_FLOAT_EQ(factored.ShearX, 3.2f);  // 1.6 x 2

    d.UltimateCombCount = 0;
    d.UnfactoredCombCount = 0;
    ASSERT_TRUE(SaveParametersInClass());
    EXPECT_EQ(engine().UltimateLoads()->Count(), 0);
    EXPECT_EQ(engine().AllowableLoads()->Count(), 0);
}

// Fills every result record with values no run of the test project gives.
void fillStaleResults() {
    auto& r = designResults();
    redim(r.AnchorCapacityResults, 4);
    r.AnchorCapacityResults[1].PullOutStrength = 77;
    r.GroupCapacityResults.GoverningTensionMode = "PULLOUT";
    r.GroupCapacityResults.TensileSteelStrength = 77;
    r.UltimateTensionRatios = {0, 0.5f, 0.7f};
    r.UltimateShearRatios = {0, 0.5f, 0.7f};
    r.UltimateInteractionSums = {0, 1.0f, 1.4f};
    loadInteractionFlags() = {flagTrue, flagTrue};
    programState().ResultsAvailable = flagTrue;
}

TEST_F(DesignRunTest, ARunWithoutFactoredCombinationsShowsNoEarlierResults) {
    fillStaleResults();
    model().Designs.Items[1].UltimateCombCount = 0;
    ASSERT_TRUE(RunDesign());
    const auto& r = designResults();
    EXPECT_EQ(r.GroupCapacityResults.GoverningTensionMode, "");
    EXPECT_EQ(r.GroupCapacityResults.TensileSteelStrength, 0.0f);
    EXPECT_EQ(r.UltimateTensionRatios, std::vector<float>{0});
    EXPECT_EQ(r.UltimateInteractionSums, std::vector<float>{0});
    EXPECT_EQ(loadInteractionFlags().AnchorsOkInTension, 0);
    EXPECT_EQ(loadInteractionFlags().AnchorsOkInShear, 0);
    // the anchors' own strengths are this run's
    ASSERT_EQ(r.AnchorCapacityResults.size(), 5u);
    EXPECT_TRUE(withinHalfPercent(r.AnchorCapacityResults[1].PullOutStrength, 20.928));
}

TEST_F(DesignRunTest, PostInstalledDesignWithoutProductIsNotRunAndTellsWhatToDo) {
    fillStaleResults();
    makePostInstalled("Post-installed Mechanical Anchor");
    model().PostInstalledAnchorData.reset();
    EXPECT_FALSE(RunDesign());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_TRUE(platform::containsNoCase(shell.messages[0],
                                         "select the anchor product on the Anchor Layout page"))
        << shell.messages[0];
    EXPECT_EQ(programState().ResultsAvailable, 0);
    ASSERT_FALSE(shell.reports.empty());
    EXPECT_EQ(shell.reports[0].procedureName, "SaveParametersInClass");
    EXPECT_EQ(shell.reports[0].moduleName, "modAnchorDesign");
    // nothing of the earlier run is left to look current, and nothing is copied from this one
    const auto& r = designResults();
    EXPECT_EQ(r.AnchorCapacityResults.size(), 1u);
    EXPECT_EQ(r.UltimateTensionRatios, std::vector<float>{0});
    EXPECT_EQ(loadInteractionFlags().AnchorsOkInTension, 0);
    EXPECT_FALSE(GetGroupCapacity());
    EXPECT_EQ(r.AnchorCapacityResults.size(), 1u);
}

// A bonded product holding no bond stress (a file saved when a product without a cracked bond
// stress gave none in cracked concrete, or no bond column read under the person's factors): the
// run is refused naming the anchor and what to do, where the bond dropped out of the design and
// its tables read N/A.
TEST_F(DesignRunTest, ABondedProductWithoutABondStressIsNotRun) {
    resultfixtures::Connection c = resultfixtures::bonded();
    c.concreteCondition = 0;
    resultfixtures::writeProject(c);
    projectData().PostInstalledAnchorData->PullOutStrength = 0;
    EXPECT_FALSE(RunDesign());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("The anchor \"3/4 in anchor\" holds no bond stress for the "
                                     "design's concrete, so its bond strength cannot be worked "
                                     "out"),
              std::string::npos)
        << shell.messages[0];
    EXPECT_NE(shell.messages[0].find("Choose the concrete condition and the anchor again on the "
                                     "Anchor Layout page."),
              std::string::npos)
        << shell.messages[0];
    EXPECT_EQ(programState().ResultsAvailable, 0);
}

// A stored product holding a value no design can use (a file an earlier build saved after the
// product's row held it) is refused by name: the anchor, its table, the column, the value and
// what to do, in one paragraph. The run never takes it to the engine, whose steps failed on an
// area of infinity as "Overflow" without naming it, and a bond stress of 0 that the product
// gives is not told again as missing.
TEST_F(DesignRunTest, AStoredProductValueNoDesignCanUseIsNotRun) {
    struct Case {
        const char* name;
        void (*damage)(ProjectData&);
        const char* named;
    };
    const Case cases[] = {
        {"bond stress 0, given",
         [](ProjectData& m) {
             m.PostInstalledAnchorData->ConsiderTensilePullOutStrength = true;
             m.PostInstalledAnchorData->PullOutStrength = 0;
         },
         "holds 0 as its \"Bond Strength Cracked Concrete\", where the design needs a number "
         "above 0"},
        {"area infinity",
         [](ProjectData& m) {
             for (auto& p : m.AnchorData.AnchorProps)
                 p.Area = std::numeric_limits<float>::infinity();
         },
         "holds Infinity as its \"Area\", where the design needs a number above 0 no larger than "
         "3.402823E+38"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resultfixtures::Connection bonded = resultfixtures::bonded();
        bonded.concreteCondition = 0; // cracked
        resultfixtures::writeProject(bonded);
        model().AnchorData.AnchorTableName = "Bonded";
        c.damage(model());
        shell.messages.clear();
        EXPECT_FALSE(RunDesign());
        EXPECT_EQ(shell.messages,
                  std::vector<std::string>{
                      "The design was not run.\r\n\r\nThe anchor \"3/4 in anchor\" of the table "
                      "\"Bonded\" " +
                      std::string(c.named) +
                      ", so no design can be run with it. Choose the anchor again in the list of "
                      "the Anchor Layout page."});
        EXPECT_EQ(programState().ResultsAvailable, 0);
    }
}

TEST_F(DesignRunTest, FailingStepsStopTheRunWithAMessage) {
    // Combined values beyond the range of 32-bit floats.
    model().Designs.Items[1].LoadCases[1].Axial = -3e38f;
    EXPECT_FALSE(RunDesign());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_TRUE(platform::containsNoCase(shell.messages[0], "load combination"))
        << shell.messages[0];
    EXPECT_EQ(programState().ResultsAvailable, 0);

    // A project without anchor property records.
    shell.messages.clear();
    newCastInProject(fourAnchors);
    addLoads(-10, 2);
    redim(model().AnchorData.AnchorProps, 0);
    EXPECT_FALSE(RunDesign());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_TRUE(platform::containsNoCase(shell.messages[0], "Anchor Layout page"))
        << shell.messages[0];
}

TEST_F(DesignRunTest, ResultsAreCopiedByAnchorIdAndByCombinationId) {
    // A model as a run leaves it, written by hand: three anchors, two resolved combinations.
    DesignEngine() = std::make_shared<grendolt::Main>();
    engine().setAnchors(std::make_shared<grendolt::collAnchors>());
    for (std::int16_t id = 1; id <= 3; ++id) {
        auto anchor = group().Add(id, id, 0, 58, 36, 1, 10, "A36", 0.334f, cvInstallMethod::CastIn,
                                  0, true, true, 12, 0.75f, 0.654f, cvAnchorType::HeadedBolt);
        auto& c = *anchor->Capacity;
        c.TensileSteelStrength = 10.0f * id;
        c.TensileConcBreakOutStrength = 11.0f * id;
        c.TensilePullOutStrength = 12.0f * id;
        c.TensileConcSideFaceBlowoutStrength = 13.0f * id;
        c.ShearSteelStrength = 14.0f * id;
        c.ShearConcBreakOutStrength = 15.0f * id;
        c.ShearConcPryOutStrength = 16.0f * id;
    }
    auto& resolved = *engine().ResolvedUltimateLoads();
    auto first = resolved.Add(1, -60, 50, 0);
    auto& r1 = *first->GroupCapacity;
    r1.GovernTensileCapacity = 100;
    r1.GovernShearCapacityX = 100;
    r1.GovernShearCapacityZ = 100;
    r1.ShearInteractionRatioX = 0.5f;
    r1.GetInteractionRatio(-60, 50, 0); // tension 0.6
    r1.TensileConcBreakOutStrength = 42;
    r1.GovernTensileConcStrength = "TENSILECONCBREAKOUT";
    r1.GovernShearConcStrength = "PRYOUT";
    auto second = resolved.Add(2, -90, 0, -70, 0, 0, "0.9D + 1.0E");
    auto& r2 = *second->GroupCapacity;
    r2.GovernTensileCapacity = 100;
    r2.GovernShearCapacityX = 100;
    r2.GovernShearCapacityZ = 100;
    r2.ShearInteractionRatioZ = -0.7f; // stored as its absolute value
    r2.GetInteractionRatio(-90, 0, -70);
    r2.GovernTensileConcStrength = "PULLOUT";
    r2.GovernShearConcStrength = "SHEARCONCBREAKOUT";

    detail::lastRunComplete() = true;
    ASSERT_TRUE(GetGroupCapacity());
    const auto& r = designResults();
    ASSERT_EQ(r.AnchorCapacityResults.size(), 4u);
    EXPECT_EQ(r.AnchorCapacityResults[0].TensileSteelStrength, 0.0f);
    EXPECT_EQ(r.AnchorCapacityResults[2].TensileSteelStrength, 20.0f);
    EXPECT_EQ(r.AnchorCapacityResults[2].TensileBreakoutStrength, 22.0f);
    EXPECT_EQ(r.AnchorCapacityResults[2].PullOutStrength, 24.0f);
    EXPECT_EQ(r.AnchorCapacityResults[2].SideFaceBlowoutStrength, 26.0f);
    EXPECT_EQ(r.AnchorCapacityResults[3].ShearSteelStrength, 42.0f);
    EXPECT_EQ(r.AnchorCapacityResults[3].ShearBreakoutStrength, 45.0f);
    EXPECT_EQ(r.AnchorCapacityResults[3].PryOutStrength, 48.0f);
    // combination 1's strengths; the modes of combination 2, which governs both sides (tension
    // 0.9 above 0.6, shear 0.7 above 0.5), named with it
    EXPECT_EQ(r.GroupCapacityResults.TensileBreakoutStrength, 42.0f);
    EXPECT_EQ(r.GroupCapacityResults.GoverningTensionMode, "PULLOUT");
    EXPECT_EQ(r.GroupCapacityResults.GoverningShearMode, "SHEARCONCBREAKOUT");
    EXPECT_EQ(r.GroupCapacityResults.GoverningTensionCombinationID, 2);
    EXPECT_EQ(r.GroupCapacityResults.GoverningShearCombinationID, 2);
    EXPECT_EQ(r.GroupCapacityResults.GoverningTensionCombination, "0.9D + 1.0E");
    EXPECT_EQ(r.GroupCapacityResults.GoverningShearCombination, "0.9D + 1.0E");
    ASSERT_EQ(r.UltimateTensionRatios.size(), 3u);
    EXPECT_EQ(r.UltimateTensionRatios[0], 0.0f);
    EXPECT_FLOAT_EQ(r.UltimateTensionRatios[1], 0.6f);
    EXPECT_FLOAT_EQ(r.UltimateInteractionSums[1], 1.1f); // 0.6 + 0.5
    EXPECT_FLOAT_EQ(r.UltimateShearRatios[2], 0.7f);
    EXPECT_FLOAT_EQ(r.UltimateInteractionSums[2], 1.6f); // 0.9 + 0.7
    // combination 2: sum 1.6 > 1.2 with both above 0.2 fails both sides
    EXPECT_EQ(loadInteractionFlags().AnchorsOkInTension, 0);
    EXPECT_EQ(loadInteractionFlags().AnchorsOkInShear, 0);
}

TEST_F(DesignRunTest, InputsTheDesignCannotUseStopTheRunNamingTheField) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* field;
        std::function<void(ProjectData&)> set;
    };
    const std::vector<Case> cases = {
        {"member width", [&](ProjectData& m) { m.AnchorData.Concrete.Width = nan; }},
        {"member width", [&](ProjectData& m) { m.AnchorData.Concrete.Width = inf; }},
        {"member width", [&](ProjectData& m) { m.AnchorData.Concrete.Width = 1e30f; }},
        {"member height", [&](ProjectData& m) { m.AnchorData.Concrete.Height = -48; }},
        {"anchor 2 has an X coordinate of not a number",
         [&](ProjectData& m) { m.AnchorData.AnchorCoords[2].X = nan; }},
        {"anchor 3 has a Z coordinate of 1e+30",
         [&](ProjectData& m) { m.AnchorData.AnchorCoords[3].Z = 1e30f; }},
        {"anchor 1 has an embedment of 0",
         [&](ProjectData& m) { m.AnchorData.Anchors[1].Embedment = 0; }},
        // The product's values, held in every anchor's record to the rules of their columns:
        // named by the column, with what to do (the anchor chosen again).
        {"holds -0.75 as its \"Diameter\", where the design needs a number above 0",
         [&](ProjectData& m) { m.AnchorData.AnchorProps[4].Diameter = -0.75f; }},
        {"shear group area",
         [&](ProjectData& m) {
             m.AnchorData.ConsiderUserGroupArea = flagTrue;
             m.AnchorData.UserShearGroupArea = inf;
         }},
        {"holds 0 as its \"Area\"", [&](ProjectData& m) { m.AnchorData.AnchorProps[3].Area = 0; }},
        {"holds -0.334 as its \"Area\"",
         [&](ProjectData& m) { m.AnchorData.AnchorProps[2].Area = -0.334f; }},
        {"holds 0 as its \"Min Tensile\"",
         [&](ProjectData& m) { m.AnchorData.AnchorProps[2].MinTensile = 0; }},
        {"holds 0 as its \"Min Yield\", where the design needs a number above 0, so no design "
         "can be run with it. Choose the anchor again in the list of the Anchor Layout page.",
         [&](ProjectData& m) { m.AnchorData.AnchorProps[4].MinYield = 0; }},
        // No bearing area at all: neither the person's, the database's nor anchor 1's.
        {"holds 0 as its \"Bearing Area\"",
         [&](ProjectData& m) {
             m.DatabaseBearingArea = 0;
             m.UseUserBearingArea = flagTrue;
             m.UserBearingArea = 0;
             for (auto& p : m.AnchorData.AnchorProps)
                 p.BearingArea = 0;
         }},
        // Far outside any concrete: 1,000 to 20,000 psi.
        {"concrete strength",
         [&](ProjectData& m) { m.AnchorData.Concrete.CompressiveStrength = nan; }},
        {"concrete strength",
         [&](ProjectData& m) { m.AnchorData.Concrete.CompressiveStrength = 999; }},
        {"concrete strength",
         [&](ProjectData& m) { m.AnchorData.Concrete.CompressiveStrength = 20001; }},
        {"concrete strength",
         [&](ProjectData& m) { m.AnchorData.Concrete.CompressiveStrength = 45e6f; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field);
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
        shell.messages.clear();
        shell.titles.clear();
        c.set(model());
        EXPECT_FALSE(RunDesign());
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_TRUE(platform::containsNoCase(shell.messages[0], c.field)) << shell.messages[0];
        EXPECT_EQ(programState().ResultsAvailable, 0);
        EXPECT_FALSE(detail::lastRunComplete());
        // Nothing was computed.
        EXPECT_EQ(designResults().GroupCapacityResults.GoverningTensionMode, "");
        EXPECT_EQ(designResults().AnchorCapacityResults.size(), 1u);
    }

    // The ends of the range are concrete the design takes.
    for (float fc : {1000.0f, 20000.0f}) {
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
        shell.messages.clear();
        model().AnchorData.Concrete.CompressiveStrength = fc;
        EXPECT_TRUE(RunDesign()) << fc << (shell.messages.empty() ? "" : shell.messages[0]);
    }

    // Group areas and edge distances of 0 are "not given": the engine computes them.
    newCastInProject(fourAnchors);
    addLoads(-10, 2);
    shell.messages.clear();
    auto& a = model().AnchorData;
    a.ConsiderUserGroupArea = flagTrue;
    a.UserTensionGroupArea = 0;
    a.UserShearGroupArea = 0;
    // Anchors 2 to 4 without a bearing area of their own take the project's.
    for (int i = 2; i <= 4; ++i)
        a.AnchorProps[i].BearingArea = 0;
    EXPECT_TRUE(RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    EXPECT_EQ(group().Item(4)->BearingArea, 0.654f);
}

// An input that every anchor has is refused once, whatever the number of anchors: by the first
// anchor whose value the design cannot use and a count of the others (an X offset of 1e+38 moves
// every anchor there). Each such input is its own paragraph.
TEST_F(DesignRunTest, AnInputOfManyAnchorsIsRefusedOnceNamingTheFirstAndCountingTheOthers) {
    const std::string advice = " Check the anchors on the Anchor Layout page.";
    struct Case {
        const char* name;
        std::size_t anchors;
        std::function<void(ProjectData&)> set;
        std::vector<std::string> told; // the paragraphs after "The design was not run."
    };
    const auto everyX = [](ProjectData& m) {
        for (auto& at : m.AnchorData.AnchorCoords)
            at.X = 1e38f;
    };
    const std::vector<Case> cases = {
        {"every anchor",
         4,
         everyX,
         {"Anchor 1 has an X coordinate of 1e+38, which the design cannot use, as do 3 other "
          "anchors."}},
        {"a group of 400",
         400,
         everyX,
         {"Anchor 1 has an X coordinate of 1e+38, which the design cannot use, as do 399 other "
          "anchors."}},
        {"two",
         4,
         [](ProjectData& m) {
             m.AnchorData.Anchors[2].Embedment = 0;
             m.AnchorData.Anchors[3].Embedment = 0;
         },
         {"Anchor 2 has an embedment of 0, which the design cannot use, as does 1 other anchor."}},
        {"two inputs",
         4,
         [](ProjectData& m) {
             m.AnchorData.Anchors[3].Embedment = -1;
             m.AnchorData.AnchorCoords[4].Z = 1e38f;
             m.AnchorData.AnchorCoords[2].Z = 1e38f;
         },
         {"Anchor 2 has a Z coordinate of 1e+38, which the design cannot use, as does 1 other "
          "anchor.",
          "Anchor 3 has an embedment of -1, which the design cannot use."}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The anchors 6 in apart along Z, clear of each other (3/4 in bolts): four from Z = -9
        // to 9 in the 30 in pedestal.
        std::vector<designtest::AnchorSpec> anchors;
        for (std::size_t i = 0; i < c.anchors; ++i)
            anchors.push_back({0, 6.0f * static_cast<float>(i) - 9});
        newCastInProject(anchors);
        addLoads(-10, 2);
        shell.messages.clear();
        c.set(model());
        EXPECT_FALSE(RunDesign());
        std::string expected = "The design was not run.";
        for (const auto& paragraph : c.told)
            expected += "\r\n\r\n" + paragraph + advice;
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], expected);
    }
}

// A round member is entered by its diameter and an octagonal one by its side; the member page
// works out the width and length from them and shows neither. A size the design cannot use is
// told by the one the page asks for, with the largest of it the design takes; a rectangle by its
// width as typed. Octagon: width across flats = side / tan(22.5 deg) = 2.41421 side, so the
// largest side is 10^6 x tan(22.5 deg) = 414,213.6; a side of 500,000 is 1,207,107 across the
// flats.
TEST_F(DesignRunTest, ARoundOrOctagonalMemberIsToldByTheSizeItsPageAsksFor) {
    struct Case {
        std::int16_t shape;
        float size; // the diameter or the side
        float width;
        const char* told;
        const char* advice;
    };
    const char* largestSize = "The largest member size the design takes is 1e+06: enter a size "
                              "of at most that on the Member Geometry page.";
    const char* largestSide = "The largest octagon side the design takes is 414,213 (a member "
                              "1e+06 across its flats): enter a side of at most that on the "
                              "Member Geometry page.";
    const Case cases[] = {
        {1, 1e12f, 1e12f, "The member diameter is 1e+12, which the design cannot use", largestSize},
        {2, 1e12f, 2.41421e12f, "The member side length is 1e+12, which the design cannot use",
         largestSide},
        {2, 5e5f, 1207107, "The member side length is 500000, which the design cannot use",
         largestSide},
        // A rectangle one inch wider than the largest size is told as typed, not as the 1e+06
        // of six digits that the limit also reads.
        {0, 1000001, 1000001, "The member width is 1000001, which the design cannot use",
         largestSize}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.told);
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
        shell.messages.clear();
        auto& concrete = model().AnchorData.Concrete;
        concrete.MemberShape = c.shape;
        concrete.Diameter = c.size;
        concrete.OctSideLength = c.size;
        concrete.Width = c.width;
        concrete.Length = c.width;
        EXPECT_FALSE(RunDesign());
        ASSERT_EQ(shell.messages.size(), 1u);
        const std::string& text = shell.messages[0];
        EXPECT_NE(text.find(c.told), std::string::npos) << text;
        EXPECT_NE(text.find(c.advice), std::string::npos) << text;
        if (c.shape != 0) {
            EXPECT_EQ(text.find("member width"), std::string::npos) << text;
            EXPECT_EQ(text.find("member length"), std::string::npos) << text;
        }
    }
}

TEST_F(DesignRunTest, AnchorsOutsideTheMemberStopTheRunNamingTheAnchorAndTheFace) {
    // The 24 x 30 in pedestal (X from -12 to 12, Z from -15 to 15) with anchors 1 to 4 at
    // (-3, -3), (3, -3), (-3, 3), (3, 3); a circular member of 24 in diameter (radius 12) and an
    // octagonal one 24 in across flats (each face 12 in from the centre).
    struct Case {
        const char* name;
        std::function<void(ProjectData&)> set;
        const char* told; // "" when the design runs
    };
    const auto circular = [](ProjectData& m) {
        m.AnchorData.Concrete.MemberShape = 1;
        m.AnchorData.Concrete.Width = m.AnchorData.Concrete.Length = 24;
    };
    const auto octagonal = [](ProjectData& m) {
        m.AnchorData.Concrete.MemberShape = 2;
        m.AnchorData.Concrete.Width = m.AnchorData.Concrete.Length = 24;
    };
    const std::vector<Case> cases = {
        // 15 - 12 = 3 in beyond the +X face; 16 - 15 = 1 in beyond the +Z face.
        {"+X", [](ProjectData& m) { m.AnchorData.AnchorCoords[2].X = 15; },
         "Anchor 2 lies outside the member, 3 in beyond its +X face."},
        {"+Z of the farthest",
         [](ProjectData& m) {
             m.AnchorData.AnchorCoords[4] = {12.5f, 16};
         },
         "Anchor 4 lies outside the member, 1 in beyond its +Z face."},
        // Anchors 2 and 4 at X = 15: 15 - 12 = 3 in beyond the +X face, the first named.
        {"two",
         [](ProjectData& m) {
             m.AnchorData.AnchorCoords[2].X = 15;
             m.AnchorData.AnchorCoords[4].X = 15;
         },
         "Anchor 2 lies outside the member, 3 in beyond its +X face, as does 1 other anchor."},
        // All four 5,000 in from the centre along X: 5,000 - 12 = 4,988 in beyond.
        {"all four",
         [](ProjectData& m) {
             for (int i = 1; i <= 4; ++i)
                 m.AnchorData.AnchorCoords[i].X = i % 2 == 1 ? -5000.0f : 5000.0f;
         },
         "Anchor 1 lies outside the member, 4988 in beyond its -X face, as do 3 other anchors."},
        // The side face of the pedestal: 24 in along X, 48 in along Z.
        {"side face",
         [](ProjectData& m) {
             m.AnchorLocation = 1;
             m.AnchorData.AnchorCoords[1].Z = -25;
             m.AnchorData.AnchorCoords[3].Z = 20;
         },
         "Anchor 1 lies outside the member, 1 in beyond its -Z face."},
        // sqrt(9^2 + 12^2) = 15 in from the centre of the circle, 3 in beyond its face.
        {"circle",
         [&](ProjectData& m) {
             circular(m);
             m.AnchorData.AnchorCoords[3] = {-9, 12};
         },
         "Anchor 3 lies outside the member, 3 in beyond its circular face."},
        // (9, 9): 9 sqrt(2) = 12.73 in from the centre, inside the octagon's corner but beyond
        // its +X+Z face: (9 + 9) / sqrt(2) - 12 = 0.728 in.
        {"octagon",
         [&](ProjectData& m) {
             octagonal(m);
             m.AnchorData.AnchorCoords[4] = {9, 9};
         },
         "Anchor 4 lies outside the member, 0.728 in beyond its +X+Z face."},
        // (12, 3): on the octagon's +X face, but sqrt(12^2 + 3^2) = 12.369 in from the centre,
        // 0.369 in beyond the circle of 24 / 2 = 12 in radius the design measures a grid to.
        {"octagon's inscribed circle",
         [&](ProjectData& m) {
             octagonal(m);
             m.AnchorData.AnchorCoords[2] = {12, 3};
         },
         "Anchor 2 lies 0.369 in beyond the circle of 12 in radius that the design takes for the "
         "faces of the octagonal member."},
        // Four anchors on a circle of 14 in radius at 45 degrees, (+-9.9, +-9.9), all inside the
        // 24 x 30 in plan; the design takes the circle against the faces 24 / 2 = 12 in from the
        // centre: 14 - 12 = 2 in beyond.
        {"bolt circle",
         [](ProjectData& m) {
             auto& a = m.AnchorData;
             a.AnchorPattern = 1;
             a.CircularAnchorCount = 4;
             a.BoltCircleDiameter = 28;
             const float d = 14 * std::sqrt(0.5f);
             a.AnchorCoords = {{}, {d, d}, {-d, d}, {-d, -d}, {d, -d}};
         },
         "The bolt circle of anchor 1 reaches 2 in beyond the member's -X and +X faces."},
        // On a face, the edge distance is 0: the anchor lies in the member.
        {"on the +X face", [](ProjectData& m) { m.AnchorData.AnchorCoords[2].X = 12; }, ""},
        // sqrt(9^2 + 12^2) = 15 in: on the face of a circle of 30 in diameter.
        {"on the circle",
         [&](ProjectData& m) {
             circular(m);
             m.AnchorData.Concrete.Width = m.AnchorData.Concrete.Length = 30;
             m.AnchorData.AnchorCoords[3] = {-9, 12};
         },
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
        shell.messages.clear();
        c.set(model());
        const bool ran = RunDesign();
        EXPECT_EQ(ran, std::string(c.told).empty());
        if (ran)
            continue;
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], std::string("The design was not run.\r\n\r\n") + c.told +
                                         " Place the anchors inside the member on the Anchor "
                                         "Layout page, or enlarge the member on the Member "
                                         "Geometry page.");
        EXPECT_EQ(programState().ResultsAvailable, 0);
        EXPECT_EQ(designResults().GroupCapacityResults.GoverningTensionMode, "");
    }
}

TEST_F(DesignRunTest, AnchorsThatOverlapAreToldToTheDigitThatShowsIt) {
    // Anchors 1 and 2 of the four, 1/2 in across, anchor 2 moved next to anchor 1 at (-3, -3).
    // Closer than 0.5 in they overlap, the message giving as many places as show the shortfall;
    // exactly a diameter apart they touch, on a slant line as along an axis, whatever the 32-bit
    // floats of the coordinates round to (0.5 / sqrt(2) = 0.353553 in along X and Z).
    const float slant = 0.5f / std::sqrt(2.0f);
    struct Case {
        const char* name;
        PlanPoint second;
        const char* told; // "" when the design runs
    };
    const std::vector<Case> cases = {
        {"0.4995 in along X",
         {-3 + 0.4995f, -3},
         "Anchors 1 and 2 overlap: their centres are 0.4995 in apart, less than their diameter of "
         "0.5 in."},
        {"0.45 in along Z",
         {-3, -3 + 0.45f},
         "Anchors 1 and 2 overlap: their centres are 0.45 in apart, less than their diameter of "
         "0.5 in."},
        {"a diameter along X", {-3 + 0.5f, -3}, ""},
        {"a diameter on a slant line", {-3 + slant, -3 + slant}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        newCastInProject(fourAnchors);
        addLoads(-10, 2);
        for (std::size_t i = 1; i <= 4; ++i)
            model().AnchorData.AnchorProps[i].Diameter = 0.5f;
        model().AnchorData.AnchorCoords[2] = c.second;
        shell.messages.clear();
        const bool ran = RunDesign();
        EXPECT_EQ(ran, std::string(c.told).empty()) << (ran ? "" : shell.messages.front());
        if (ran)
            continue;
        ASSERT_EQ(shell.messages.size(), 1u);
        EXPECT_EQ(shell.messages[0], std::string("The design was not run.\r\n\r\n") + c.told +
                                         " Space the anchors at least their diameter apart on "
                                         "the Anchor Layout page.");
    }
}

TEST_F(DesignRunTest, TheFailureBoxHasTheProgramsTitleAndLineBreaks) {
    model().AnchorData.Concrete.Width = -24;
    model().AnchorData.Anchors[2].Embedment = 0;
    EXPECT_FALSE(RunDesign());
    ASSERT_EQ(shell.messages.size(), 1u);
    const std::string& text = shell.messages[0];
    EXPECT_EQ(shell.titles[0], "Corvalin Kelvarin");
    EXPECT_EQ(text.rfind("The design was not run.\r\n\r\nThe member width is -24", 0), 0u) << text;
    EXPECT_NE(text.find(".\r\n\r\nAnchor 2 has an embedment of 0"), std::string::npos) << text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n') {
            EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << "a bare line feed at " << i;
        }
    }
}

TEST(DesignRunRulesTest, UncrackedPulloutCrackingFactorByAnchorClass) {
    // ACI 318 D.5.3.6: 1.4 raises a pullout strength for cracked concrete (a cast-in anchor's Np of
    // D.5.3.4); a post-installed product's uncracked value is used as it is.
    const std::vector<std::pair<std::string, float>> cases = {
        {"Cast-In", 1.4f}, {" Cast-In ", 1.4f}, {"Post-Installed", 1.0f}, {"Other", 1.0f}};
    for (const auto& [anchorClass, psi] : cases)
        EXPECT_EQ(UncrackedPulloutCrackingFactor(anchorClass), psi) << anchorClass;
}

TEST(DesignRunRulesTest, ConcreteStrengthUsedIsLimitedByTheAnchorType) {
    // ACI 318 D.3.5: 10,000 psi cast in, 8,000 psi post-installed.
    struct Case {
        cvInstallMethod method;
        float entered;
        float used;
    };
    const std::vector<Case> cases = {
        {cvInstallMethod::CastIn, 4000, 4000},         {cvInstallMethod::CastIn, 10000, 10000},
        {cvInstallMethod::CastIn, 12000, 10000},       {cvInstallMethod::PostInstalled, 4000, 4000},
        {cvInstallMethod::PostInstalled, 8000, 8000},  {cvInstallMethod::PostInstalled, 9000, 8000},
        {cvInstallMethod::PostInstalled, 20000, 8000},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DesignConcreteStrength(c.entered, c.method), c.used)
            << static_cast<int>(c.method) << " " << c.entered;
}

class DesignLimitsRunTest : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    void TearDown() override { DesignEngine().reset(); }

    void runOrFail(const resultfixtures::Connection& c) {
        ASSERT_TRUE(resultfixtures::run(c)) << (shell.messages.empty() ? "" : shell.messages[0]);
    }

    designtest::Shell shell;
};

TEST_F(DesignLimitsRunTest, PublishedExpansionAnchorInUncrackedConcrete) {
    // phi Np = 0.65 x 1.0 x 5.255 = 3.416 kips; pullout governs.
    runOrFail(resultfixtures::uncrackedExpansionAnchor());
    const auto& r = resultfixtures::groupCapacity(1);
    EXPECT_EQ(r.Psi4, 1.0f);
    EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, 3.416));
    EXPECT_EQ(resultfixtures::groupResult().GoverningTensionMode, "PULLOUT");
    EXPECT_EQ(projectData().PsiFactorOverrides.PsiCP, 1.0f);

    // The person's own psi c,P in the design options still wins.
    auto c = resultfixtures::uncrackedExpansionAnchor();
    c.concreteCondition = -1;
    resultfixtures::writeProject(c);
    auto& m = projectData();
    m.PsiFactorOverrides.Override = flagTrue;
    m.PsiFactorOverrides.PsiCP = 1.4f;
    m.PsiUserFlags = {0, 0, 0, 0, -1, 0, 0, 0};
    ASSERT_TRUE(RunDesign());
    EXPECT_EQ(resultfixtures::groupCapacity(1).Psi4, 1.4f);
    // 0.65 x 1.4 x 5.255 = 4.782
    EXPECT_TRUE(
        withinHalfPercent(resultfixtures::groupCapacity(1).GroupTensilePulloutStrength, 4.782));
}

TEST_F(DesignLimitsRunTest, CastInHeadedBoltInUncrackedConcreteKeepsPsiCP14) {
    // Np = 8 Abrg f'c = 8 x 0.654 x 4.0 = 20.928 kips (D-15); phi psi c,P Np = 0.7 x 1.4 x 20.928
    // = 20.509 kips.
    auto c = resultfixtures::ductileAnchor();
    c.concreteCondition = 1;
    runOrFail(c);
    const auto& r = resultfixtures::groupCapacity(1);
    EXPECT_EQ(r.Psi4, 1.4f);
    EXPECT_TRUE(withinHalfPercent(r.GroupTensilePulloutStrength, 20.509))
        << r.GroupTensilePulloutStrength;
}

TEST_F(DesignLimitsRunTest, ConcreteStrengthAboveTheLimitDesignsAsTheLimit) {
    struct Case {
        const char* name;
        resultfixtures::Connection connection;
        float limit;
        float above;
    };
    const std::vector<Case> cases = {
        {"cast-in", resultfixtures::castInGrid(), 10000, 12000},
        {"post-installed", resultfixtures::mechanical(), 8000, 9000},
    };
    struct Strengths {
        float tensionBreakout, shearBreakout, pullout;
        std::string note;
    };
    const auto runAt = [&](resultfixtures::Connection c, float fc) {
        c.fc = fc;
        runOrFail(c);
        const auto& r = resultfixtures::groupCapacity(1);
        const auto& concrete = *DesignEngine()->Concrete();
        EXPECT_EQ(projectData().AnchorData.Concrete.CompressiveStrength, fc); // kept as entered
        EXPECT_EQ(concrete.EnteredCompressiveStrength, fc);
        return Strengths{r.GroupTensileConcBreakoutStrength, r.GroupShearConcBreakOutStrength,
                         r.GroupTensilePulloutStrength, concrete.CompressiveStrengthLimitNote()};
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Strengths atLimit = runAt(c.connection, c.limit);
        const Strengths above = runAt(c.connection, c.above);
        EXPECT_EQ(DesignEngine()->Concrete()->CompressiveStrength, c.limit);
        EXPECT_GT(atLimit.tensionBreakout, 0.0f);
        EXPECT_EQ(above.tensionBreakout, atLimit.tensionBreakout);
        EXPECT_EQ(above.shearBreakout, atLimit.shearBreakout);
        EXPECT_EQ(above.pullout, atLimit.pullout);
        EXPECT_EQ(atLimit.note, "");
        EXPECT_EQ(above.note, "f'c limited to " + platform::floatText(c.limit) +
                                  " psi by ACI 318 D.3.5 (" + platform::floatText(c.above) +
                                  " psi entered)");
        // Below the limit the strength entered is the one used.
        const Strengths at4000 = runAt(c.connection, 4000);
        EXPECT_EQ(DesignEngine()->Concrete()->CompressiveStrength, 4000.0f);
        EXPECT_EQ(at4000.note, "");
        EXPECT_LT(at4000.tensionBreakout, atLimit.tensionBreakout);
    }
}

} // namespace
} // namespace kelvarin::design
