#pragma once
// The engine's current model. Every class of the engine reads its inputs from here and the run
// writes its result collections here. A new Main replaces the model for every holder of engine
// objects; each thread that uses the engine has its own.

#include "platform/errors/require.h"

#include <cstdint>
#include <memory>

namespace grendolt {

class collAnchors;
class cConcrete;
class cGeometry;
class collLoads;
class collAnchorLoads;
class collShearBreakOutLoads;
class collTensionBreakOutLoads;
class clsStrengthReductionFactors;
class clsPostInstalledAnchors;

struct EngineState {
    std::shared_ptr<collAnchors> gAnchors;
    std::shared_ptr<cConcrete> gConcrete;
    std::shared_ptr<cGeometry> gGeometry;
    std::shared_ptr<collLoads> gUltimateLoads;
    std::shared_ptr<collLoads> gAllowableLoads;
    std::shared_ptr<collLoads> gResolvedUltimateLoads;
    std::shared_ptr<collLoads> gResolvedAllowableLoads;
    // Made by the run; a new Main leaves them to the next run.
    std::shared_ptr<collAnchorLoads> gCentroidAnchorLoads;
    std::shared_ptr<collShearBreakOutLoads> gShearBreakOutLoads;
    std::shared_ptr<collTensionBreakOutLoads> gTensionBreakOutLoads;
    std::shared_ptr<collTensionBreakOutLoads> gTensionBondStrengthLoads;
    // The shear breakout records of the run before, which no result holds any more once a run
    // has replaced them: the next grid run fills them again rather than making them anew.
    std::shared_ptr<collShearBreakOutLoads> spareShearBreakOutLoads;
    std::shared_ptr<clsStrengthReductionFactors> gStrengthReductionFactors;
    std::shared_ptr<clsPostInstalledAnchors> gPostInstalledAnchors;
    // Which Main made the model in place (0: none), so that only that Main empties it.
    std::uint64_t modelId = 0;
};

// The calling thread's engine state.
EngineState& engineState();

// Empties the records a run makes (anchor loads, breakout and bond records), so that a run that
// stops early shows none of an earlier run's. The program calls it as each run starts. The shear
// breakout records are set aside for the run to fill again.
void clearRunRecords();

// Sets the shear breakout records aside for the next run to fill again (none leaves the spare
// as it is).
void setShearBreakOutLoadsAside();

// The object a reference holds; an empty reference raises "Object variable not set" with the
// engine as its source, as using a missing object always has. An object rather than a function,
// so that a call names this one and never also the platform's through the argument's type.
struct RequireObject {
    template <class T> T& operator()(const std::shared_ptr<T>& object) const {
        return platform::require(object, "grendolt");
    }
};
inline constexpr RequireObject require{};

} // namespace grendolt
