// The design run: its steps in order, and the two areas it hands back.

#include "engine/run/anchor_group_run.h"

#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/run_progress.h"
#include "engine/run/carry_on.h"
#include "engine/run/list_search.h"
#include "engine/run/shear_run.h"
#include "engine/run/tension_run.h"

namespace grendolt {

void AnchorGroupRun::ComputeGroupCapacity(float& ShearGroupArea, float& TensileGroupArea) {
    carryOn([&] { StartCleanRun(); });
    EngineState& state = engineState();

    carryOn([&] { ComputeEdgeDistances(); });
    carryOn([&] { BuildStripInfoAndAnchorLoads(); });
    // The bonded-anchor parameters, when the anchor at position 1 is a post-installed bonded
    // anchor: load resolution needs ccr,Na for the bond areas.
    carryOn([&] {
        if (group_.Item(1)->AnchorType == cvAnchorType::PostInstalledBonded)
            AnchorGroupTensionRun(group_).ComputeBondedAnchorParameters();
    });
    // Load sharing, the group tensile strengths, the shear breakout and the other group shear
    // strengths, and the design tensile and shear strengths each count their combinations.
    carryOn([&] { startRunProgress(6 * require(state.gUltimateLoads).Count()); });
    carryOn([&] {
        ResolveAnchorLoads(require(state.gUltimateLoads), require(state.gResolvedUltimateLoads));
    });
    FinishLoadResolution();
    carryOn([&] { ComputeCombinationCapacities(require(state.gResolvedUltimateLoads)); });
    carryOn([&] { ComputeDesignStrengths(require(state.gResolvedUltimateLoads)); });
    carryOn([&] {
        AnchorGroupShearRun(group_).ComputeInteractionRatios(require(state.gResolvedUltimateLoads));
    });
    carryOn([&] {
        AnchorGroupShearRun(group_).CheckConnectionDuctility(require(state.gResolvedUltimateLoads));
    });

    carryOn([&] { ShearGroupAreaOfRun(ShearGroupArea); });
    carryOn([&] { TensileGroupAreaOfRun(TensileGroupArea); });
}

void AnchorGroupRun::StartCleanRun() {
    AnchorGroupRunFields& run = group_.run_;
    // The user's shear edge distances are options, not results of a run.
    AnchorGroupRunFields fresh;
    fresh.ShearEdgeDistMinX = run.ShearEdgeDistMinX;
    fresh.ShearEdgeDistX1 = run.ShearEdgeDistX1;
    fresh.ShearEdgeDistX2 = run.ShearEdgeDistX2;
    fresh.ShearEdgeDistMinZ = run.ShearEdgeDistMinZ;
    fresh.ShearEdgeDistZ1 = run.ShearEdgeDistZ1;
    fresh.ShearEdgeDistZ2 = run.ShearEdgeDistZ2;
    run = std::move(fresh);

    // A grid run makes its own shear breakout results, empty until the shear step fills them:
    // a run without combinations must not hand back an earlier design's shear area.
    if (group_.PatternShape == cvShape::Rectangular || group_.PatternShape == cvShape::Other) {
        setShearBreakOutLoadsAside();
        engineState().gShearBreakOutLoads = std::make_shared<collShearBreakOutLoads>();
    }

    // The resolved combinations of an earlier run on this model would otherwise stand before
    // this run's, and every per-combination position would be off.
    if (auto resolved = engineState().gResolvedUltimateLoads)
        while (resolved->Count() > 0)
            resolved->Remove(resolved->Count());
}

void AnchorGroupRun::ShearGroupAreaOfRun(float& ShearGroupArea) {
    const collAnchors& g = group_;
    switch (g.PatternShape) {
    case cvShape::Rectangular:
    case cvShape::Other: {
        const auto& breakout = require(engineState().gShearBreakOutLoads);
        const std::string& direction = breakout.ControllingShearDirection;
        if (direction != "X" && direction != "Z")
            return;
        // The user's area, when given and chosen, stands for the strips' area.
        if (g.UserShearGroupArea > 0 && g.ConsiderUserGroupArea) {
            ShearGroupArea = g.UserShearGroupArea;
            return;
        }
        const auto& governing = *breakout.Item(breakout.GoverningLoadCombination);
        const auto& strips =
            require(direction == "X" ? governing.GroupStripXResults : governing.GroupStripZResults);
        ShearGroupArea = strips.Item(breakout.GoverningStrip)->GroupAnchorAreaAv;
        break;
    }
    case cvShape::Circular:
        ShearGroupArea = g.run_.GroupShearArea;
        break;
    default: // an octagonal pattern leaves the caller's value
        break;
    }
}

void AnchorGroupRun::TensileGroupAreaOfRun(float& TensileGroupArea) {
    const AnchorGroupRunFields& run = group_.run_;
    const long n = require(engineState().gResolvedUltimateLoads).Count();
    // No combination area at all: the area is 0.
    if (n < 1 || static_cast<long>(run.CombTensionGroupArea.size()) <= n) {
        TensileGroupArea = 0;
        return;
    }
    std::int16_t position = 0;
    TensileGroupArea = FindSmallestValue(run.CombTensionGroupArea, static_cast<std::int16_t>(n - 1),
                                         1, 1, position);
}

void AnchorGroupRun::ComputeCombinationCapacities(collLoads& combinations) {
    if (combinations.Count() == 0)
        return;
    AnchorGroupRunFields& run = group_.run_;
    const std::size_t size = static_cast<std::size_t>(combinations.Count() + 1);
    run.CombShearEdgeDist.assign(size, 0.0f);
    run.CombBasicShearStrength.assign(size, 0.0f);
    run.CombShearBreakoutStrength.assign(size, 0.0f);
    run.CombGroupShearArea.assign(size, 0.0f);
    run.CombShearLoadRatio.assign(size, 0.0f);
    run.CombShearDirection.assign(size, std::string());
    run.CombSingleShearArea.assign(size, 0.0f);
    run.CombPsi6.assign(size, 0.0f);
    run.CombIsSeismic.assign(size, false);
    run.CombIsShortTerm.assign(size, false);
    // The group tensile strengths before the shear strengths; an error in either ends this step.
    AnchorGroupTensionRun(group_).ComputeGroupTensileStrengths(combinations);
    AnchorGroupShearRun(group_).ComputeGroupShearStrengths(combinations);
}

void AnchorGroupRun::ComputeDesignStrengths(collLoads& combinations) {
    // Tension before shear, each under its own trap so that a failure in the first does not
    // prevent the second.
    carryOn([&] { AnchorGroupTensionRun(group_).ComputeDesignTensileStrengths(combinations); });
    carryOn([&] { AnchorGroupShearRun(group_).ComputeDesignShearStrengths(combinations); });
}

void AnchorGroupRun::FinishLoadResolution() {
    // Nothing in a run: its one other task, the diagnostic worksheet of the anchor loads, stays
    // off.
    if constexpr (kShearDiagnosticSheets) {
        if (group_.PatternShape == cvShape::Rectangular || group_.PatternShape == cvShape::Other)
            AnchorGroupShearRun(group_).DumpAnchorTensileLoadsToExcel();
    }
}

} // namespace grendolt
