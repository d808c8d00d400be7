#include "engine/model/engine_state.h"

#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"

namespace grendolt {

EngineState& engineState() {
    // The run asks for the state tens of thousands of times: the engine is linked into the
    // program, not loaded later, so its small state can sit in the thread's initial block and be
    // reached without a call to the dynamic loader each time.
    thread_local EngineState state __attribute__((tls_model("initial-exec")));
    return state;
}

void clearRunRecords() {
    EngineState& state = engineState();
    state.gCentroidAnchorLoads.reset();
    setShearBreakOutLoadsAside();
    state.gTensionBreakOutLoads.reset();
    state.gTensionBondStrengthLoads.reset();
}

void setShearBreakOutLoadsAside() {
    EngineState& state = engineState();
    if (state.gShearBreakOutLoads)
        state.spareShearBreakOutLoads = std::move(state.gShearBreakOutLoads);
}

} // namespace grendolt
