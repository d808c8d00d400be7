// The engine facade Main: a fresh model per Main, shared writes, and who empties the model.

#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"

#include <gtest/gtest.h>

#include <memory>
#include <thread>

namespace grendolt {
namespace {

void expectEmptyModel(const Main& main) {
    EXPECT_EQ(main.Anchors(), nullptr);
    EXPECT_EQ(main.Geometry(), nullptr);
    EXPECT_EQ(main.Concrete(), nullptr);
    EXPECT_EQ(main.UltimateLoads(), nullptr);
    EXPECT_EQ(main.AllowableLoads(), nullptr);
    EXPECT_EQ(main.ResolvedUltimateLoads(), nullptr);
    EXPECT_EQ(main.ResolvedAllowableLoads(), nullptr);
    EXPECT_EQ(main.StrengthReductionFactors(), nullptr);
    EXPECT_EQ(main.PostInstalledAnchorProperties(), nullptr);
}

TEST(Main, FreshMainGivesObjectsAndEmptyCollections) {
    Main main;
    ASSERT_NE(main.Anchors(), nullptr);
    ASSERT_NE(main.Geometry(), nullptr);
    ASSERT_NE(main.Concrete(), nullptr);
    ASSERT_NE(main.Reinforcement, nullptr);
    ASSERT_NE(main.StrengthReductionFactors(), nullptr);
    ASSERT_NE(main.PostInstalledAnchorProperties(), nullptr);
    for (const auto& loads : {main.ResolvedUltimateLoads(), main.ResolvedAllowableLoads(),
                              main.UltimateLoads(), main.AllowableLoads(), main.AppliedLoads}) {
        ASSERT_NE(loads, nullptr);
        EXPECT_EQ(loads->Count(), 0);
    }
    // The anchor group comes with its defaults.
    EXPECT_TRUE(main.Anchors()->UseComputedPsiValues);
}

TEST(Main, NewMainReplacesTheModelForEveryHolder) {
    auto a = std::make_unique<Main>();
    auto anchorsOfA = a->Anchors();
    auto reinforcementOfA = a->Reinforcement;
    auto b = std::make_unique<Main>();
    EXPECT_NE(b->Anchors(), anchorsOfA);
    EXPECT_EQ(a->Anchors(), b->Anchors());
    EXPECT_EQ(a->Concrete(), b->Concrete());
    // Reinforcement and the load cases belong to each Main.
    EXPECT_EQ(a->Reinforcement, reinforcementOfA);
    EXPECT_NE(a->Reinforcement, b->Reinforcement);
    EXPECT_NE(a->AppliedLoads, b->AppliedLoads);
}

TEST(Main, ReleasingAnOlderMainLeavesTheNewerModel) {
    auto a = std::make_unique<Main>();
    auto b = std::make_unique<Main>();
    auto anchorsOfB = b->Anchors();
    a.reset();
    // Mended: the model B made stays in place for B.
    EXPECT_EQ(b->Anchors(), anchorsOfB);
    EXPECT_NE(b->Geometry(), nullptr);
    EXPECT_NE(b->ResolvedAllowableLoads(), nullptr);
    EXPECT_NE(b->PostInstalledAnchorProperties(), nullptr);
    b.reset();
    EXPECT_EQ(engineState().gAnchors, nullptr);
    EXPECT_EQ(engineState().gPostInstalledAnchors, nullptr);
}

TEST(Main, ReleasingTheCurrentMainEmptiesTheModelForOlderHolders) {
    auto a = std::make_unique<Main>();
    auto b = std::make_unique<Main>();
    auto keptReinforcement = a->Reinforcement;
    b.reset();
    expectEmptyModel(*a);
    // A's own fields are untouched.
    EXPECT_EQ(a->Reinforcement, keptReinforcement);
    EXPECT_NE(a->AppliedLoads, nullptr);
}

TEST(Main, WritesAreSharedAndAcceptNothing) {
    Main a;
    Main b;
    auto group = std::make_shared<collAnchors>();
    a.setAnchors(group);
    EXPECT_EQ(b.Anchors(), group);
    a.setGeometry(nullptr);
    EXPECT_EQ(b.Geometry(), nullptr);
    auto product = std::make_shared<clsPostInstalledAnchors>();
    b.setPostInstalledAnchorProperties(product);
    EXPECT_EQ(a.PostInstalledAnchorProperties(), product);
    // The caller and the engine hold the same object.
    product->PullOutStrength = 3.5f;
    EXPECT_EQ(a.PostInstalledAnchorProperties()->PullOutStrength, 3.5f);
}

TEST(Main, RunMadeCollectionsSurviveANewMain) {
    auto previousRun = std::make_shared<collShearBreakOutLoads>();
    engineState().gShearBreakOutLoads = previousRun;
    {
        Main main;
        EXPECT_EQ(main.Anchors()->oShearBreakOutObject(), previousRun);
        EXPECT_EQ(main.Anchors()->oTensionBreakOutObject(), nullptr);
        EXPECT_EQ(main.Anchors()->oTensionBondStrengthObject(), nullptr);
    }
    EXPECT_EQ(engineState().gShearBreakOutLoads, previousRun);
    engineState().gShearBreakOutLoads.reset();
}

TEST(Main, EachThreadHasItsOwnModel) {
    Main main;
    auto anchorsHere = main.Anchors();
    std::shared_ptr<collAnchors> seenThere = anchorsHere;
    std::thread([&] { seenThere = engineState().gAnchors; }).join();
    EXPECT_EQ(seenThere, nullptr);
    EXPECT_EQ(main.Anchors(), anchorsHere);
}

} // namespace
} // namespace grendolt
