#pragma once
// A small engine model for the run's tests: a member, its concrete edition, anchors and factored
// combinations, built through the engine's own facade.

#include "engine/model/anchor_group.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/run_fields.h"
#include "testsupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

namespace grendolt::testing {

using testsupport::withinHalfPercent;

struct RunModel {
    Main main;

    collAnchors& group() { return *main.Anchors(); }
    cGeometry& geometry() { return *main.Geometry(); }
    collLoads& combinations() { return *main.UltimateLoads(); }
    collLoads& resolved() { return *main.ResolvedUltimateLoads(); }
    AnchorGroupRun run() { return AnchorGroupRun(group()); }
    AnchorGroupRunFields& fields() { return run().fields(); }

    RunModel(cvShape memberShape, float width, float length,
             const std::string& code = kAci318Edition2008) {
        geometry().setShape(memberShape);
        geometry().setWidth(width);
        geometry().setLength(length);
        geometry().Height = 100;
        main.Concrete()->AnchorDesignCode = code;
        main.Concrete()->CompressiveStrength = 4000;
    }

    // A cast-in headed bolt of 3/4 in at (x, z) from the member centre.
    cAnchor& anchor(std::int16_t id, float x, float z, float hef = 4, bool tension = true,
                    bool shear = true) {
        return *group().Add(id, x, z, 58, 36, 1, 10, "F1554", 0.334f, cvInstallMethod::CastIn, 0,
                            tension, shear, hef, 0.75f, 0.5f, cvAnchorType::HeadedBolt);
    }

    cLoads& combination(std::int32_t id, float axial, float momentX = 0, float momentZ = 0,
                        const std::string& description = "1.2D + 1.6L") {
        return *combinations().Add(id, axial, 0, 0, momentX, momentZ, description);
    }

    // Runs the design and returns the two areas it hands back, starting from the given values.
    std::pair<float, float> compute(float shearArea = -1, float tensileArea = -1) {
        group().ComputeGroupCapacity(shearArea, tensileArea);
        return {shearArea, tensileArea};
    }

    cAxialLoads& loadsOf(long anchorPosition, long combinationPosition) {
        return *engineState()
                    .gCentroidAnchorLoads->Item(anchorPosition)
                    ->oUltLoadCombs->Item(combinationPosition);
    }

    bool inTension(long combinationPosition, long anchorPosition) {
        return fields()
            .CombsWithAnchors->Item(combinationPosition)
            ->oTensionAnchors->Item(anchorPosition)
            ->HasTensionFromLoad;
    }
};

} // namespace grendolt::testing
