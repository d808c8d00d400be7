// The shear modification factors psi_ec,V (Psi5), psi_ed,V (Psi6) and psi_h,V (Psi8) of
// ACI 318 D.6.2, and what every shear step shares: the run fields, the factor switches and the
// look-up of an anchor by its ID.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/member.h"
#include "engine/run/carry_on.h"
#include "engine/run/shear_run.h"

#include <cmath>

namespace grendolt {

AnchorGroupShearRun::AnchorGroupShearRun(collAnchors& group) : group_(group) {}

AnchorGroupRunFields& AnchorGroupShearRun::run() {
    return group_.run_;
}

bool AnchorGroupShearRun::computesPsi5() const {
    return group_.UseComputedPsiValues || group_.UseComputedPsi5;
}

bool AnchorGroupShearRun::computesPsi6() const {
    return group_.UseComputedPsiValues || group_.UseComputedPsi6;
}

bool AnchorGroupShearRun::computesPsi8() const {
    return group_.UseComputedPsiValues || group_.UseComputedPsi8;
}

bool AnchorGroupShearRun::considersUserGroupArea() const {
    return group_.UserShearGroupArea > 0 && group_.ConsiderUserGroupArea;
}

cAnchor& AnchorGroupShearRun::anchorWithId(long id) const {
    if (id >= 1 && id <= group_.Count()) {
        cAnchor& atPosition = group_.At(id);
        if (atPosition.ID == id)
            return atPosition;
    }
    for (const auto& anchor : group_)
        if (anchor->ID == id)
            return *anchor;
    platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "grendolt");
}

void AnchorGroupShearRun::ComputeShearEccentricityFactor(cLoads& combination, ShearAxis axis,
                                                         float ca1) {
    cAnchorCapacity& gc = require(combination.GroupCapacity);
    SetShearEccentricityFactor(gc, axis, ca1);
    CopyShearEccentricityFactor(combination);
}

void AnchorGroupShearRun::SetShearEccentricityFactor(cAnchorCapacity& gc, ShearAxis axis,
                                                     float ca1) {
    const float e = axis == ShearAxis::X ? gc.ShearEccentricityX : gc.ShearEccentricityZ;
    // psi_ec,V = 1 / (1 + 2 e'v / (3 ca1)) (D.6.2.5)
    if (computesPsi5() && ca1 > 0)
        carryOn([&] { gc.Psi5 = toSingle(divide(1.0, 1.0 + divide(2.0 * e, 3.0 * ca1))); });
    // The factor never raises a strength, the user's own included.
    if (gc.Psi5 > 1)
        gc.Psi5 = 1;
}

void AnchorGroupShearRun::CopyShearEccentricityFactor(const cLoads& combination) {
    carryOn([&] {
        const float psi5 = require(combination.GroupCapacity).Psi5;
        const auto& resolved = engineState().gResolvedUltimateLoads;
        if (resolved && resolved->Count() > 0)
            require(resolved->At(combination.ID).GroupCapacity).Psi5 = psi5;
    });
}

void AnchorGroupShearRun::ComputeShearEdgeFactor(cAnchor& anchor, float ca1, float ca2,
                                                 float& psi6) {
    anchor.Psi6 = 1;
    // psi_ed,V = 0.7 + 0.3 ca2 / (1.5 ca1) when ca2 < 1.5 ca1 (D.6.2.6)
    if (toSingle(1.5 * ca1) > ca2)
        carryOn([&] { anchor.Psi6 = toSingle(0.7 + 0.3 * divide(ca2, 1.5 * ca1)); });
    psi6 = anchor.Psi6;
}

float AnchorGroupShearRun::ComputeShearThicknessFactor(float ca1) {
    bool edition2008 = false;
    if (memo_ && memo_->edition2008) {
        edition2008 = *memo_->edition2008;
    } else {
        carryOn([&] {
            edition2008 = require(engineState().gConcrete).AnchorDesignCode == kAci318Edition2008;
            if (memo_)
                memo_->edition2008 = edition2008;
        });
    }
    if (!edition2008)
        return 1; // no thickness factor before the 2008 edition (nor for an unknown text)
    // psi_h,V = sqrt(1.5 ca1 / ha), not less than 1 (D.6.2.8)
    float psi8 = 0;
    carryOn([&] {
        const float ha = require(engineState().gGeometry).Height;
        psi8 = toSingle(squareRoot(divide(1.5 * ca1, ha)));
    });
    if (psi8 < 1)
        psi8 = 1;
    return psi8;
}

} // namespace grendolt
