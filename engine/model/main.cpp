#include "engine/model/main.h"

#include "engine/model/anchor_group.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"

#include <atomic>

namespace grendolt {

namespace {
// Unique over the process, so that a Main can tell its own model from any other.
std::atomic<std::uint64_t> lastModelId{0};
} // namespace

Main::Main() : modelId_(++lastModelId) {
    EngineState& state = engineState();
    state.gAnchors = std::make_shared<collAnchors>();
    state.gGeometry = std::make_shared<cGeometry>();
    state.gConcrete = std::make_shared<cConcrete>();
    Reinforcement = std::make_shared<cReinforcement>();
    state.gAllowableLoads = std::make_shared<collLoads>();
    state.gUltimateLoads = std::make_shared<collLoads>();
    state.gResolvedAllowableLoads = std::make_shared<collLoads>();
    state.gResolvedUltimateLoads = std::make_shared<collLoads>();
    AppliedLoads = std::make_shared<collLoads>();
    state.gStrengthReductionFactors = std::make_shared<clsStrengthReductionFactors>();
    state.gPostInstalledAnchors = std::make_shared<clsPostInstalledAnchors>();
    state.modelId = modelId_;
}

Main::~Main() {
    EngineState& state = engineState();
    if (state.modelId != modelId_)
        return;
    state.gAllowableLoads.reset();
    state.gAnchors.reset();
    state.gGeometry.reset();
    state.gConcrete.reset();
    state.gUltimateLoads.reset();
    state.gResolvedAllowableLoads.reset();
    state.gResolvedUltimateLoads.reset();
    state.gStrengthReductionFactors.reset();
    state.gPostInstalledAnchors.reset();
    state.modelId = 0;
}

std::shared_ptr<collLoads> Main::ResolvedUltimateLoads() const {
    return engineState().gResolvedUltimateLoads;
}

std::shared_ptr<collLoads> Main::ResolvedAllowableLoads() const {
    return engineState().gResolvedAllowableLoads;
}

std::shared_ptr<clsPostInstalledAnchors> Main::PostInstalledAnchorProperties() const {
    return engineState().gPostInstalledAnchors;
}

void Main::setPostInstalledAnchorProperties(std::shared_ptr<clsPostInstalledAnchors> value) {
    engineState().gPostInstalledAnchors = std::move(value);
}

std::shared_ptr<clsStrengthReductionFactors> Main::StrengthReductionFactors() const {
    return engineState().gStrengthReductionFactors;
}

void Main::setStrengthReductionFactors(std::shared_ptr<clsStrengthReductionFactors> value) {
    engineState().gStrengthReductionFactors = std::move(value);
}

std::shared_ptr<collLoads> Main::AllowableLoads() const {
    return engineState().gAllowableLoads;
}

void Main::setAllowableLoads(std::shared_ptr<collLoads> value) {
    engineState().gAllowableLoads = std::move(value);
}

std::shared_ptr<collAnchors> Main::Anchors() const {
    return engineState().gAnchors;
}

void Main::setAnchors(std::shared_ptr<collAnchors> value) {
    engineState().gAnchors = std::move(value);
}

std::shared_ptr<cConcrete> Main::Concrete() const {
    return engineState().gConcrete;
}

void Main::setConcrete(std::shared_ptr<cConcrete> value) {
    engineState().gConcrete = std::move(value);
}

std::shared_ptr<cGeometry> Main::Geometry() const {
    return engineState().gGeometry;
}

void Main::setGeometry(std::shared_ptr<cGeometry> value) {
    engineState().gGeometry = std::move(value);
}

std::shared_ptr<collLoads> Main::UltimateLoads() const {
    return engineState().gUltimateLoads;
}

void Main::setUltimateLoads(std::shared_ptr<collLoads> value) {
    engineState().gUltimateLoads = std::move(value);
}

} // namespace grendolt
