/*
 * Passes the anchor loads and shear breakout records to the receiver installed on the calling
 * thread, skipping a table that is null or empty.
 */
#include "engine/run/shear_diagnostics.h"

#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/run/carry_on.h"
#include "engine/run/shear_run.h"

namespace grendolt {

// Returns the slot by reference, so assigning to the result installs or removes a receiver; the
// raw pointer owns nothing, so the receiver must outlive its installation.
ShearDiagnostics*& shearDiagnostics() {
    thread_local ShearDiagnostics* receiver = nullptr;
    return receiver;
}

void AnchorGroupShearRun::DumpAnchorTensileLoadsToExcel() {
    const auto& loads = engineState().gCentroidAnchorLoads;
    if (!loads || loads->Count() == 0)
        return;
    if (auto* receiver = shearDiagnostics())
        receiver->anchorTensileLoads(*loads);
}

void AnchorGroupShearRun::DumpShearBreakoutParametersToExcel(
    const std::shared_ptr<collShearBreakOutLoads>& loads, const std::string& direction,
    const std::string& listName) {
    if (!loads || loads->Count() == 0)
        return;
    if (auto* receiver = shearDiagnostics())
        carryOn([&] { receiver->shearBreakout(*loads, direction, listName); });
}

} // namespace grendolt
