#include "engine/run/interaction.h"

#include "engine/model/capacity.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"

#include <cmath>

namespace grendolt {

namespace {

// |load / strength| as a 32-bit float; a load on a strength that is not positive fails.
float loadRatio(float load, float strength) {
    if (!(strength > 0))
        return kFailingRatio;
    return static_cast<float>(std::fabs(static_cast<double>(load) / strength));
}

} // namespace

InteractionVerdict checkCombination(const cLoads& combination) {
    const auto& capacity = require(combination.GroupCapacity);
    float rT = 0;
    float rVx = 0;
    float rVz = 0;
    // Resolved loads carry tension as negative; compression puts no tension on the anchors.
    if (combination.Axial < 0)
        rT = loadRatio(combination.Axial, capacity.GovernTensileCapacity);
    if (combination.ShearX != 0)
        rVx = loadRatio(combination.ShearX, capacity.GovernShearCapacityX);
    if (combination.ShearZ != 0)
        rVz = loadRatio(combination.ShearZ, capacity.GovernShearCapacityZ);
    const float rV = rVx + rVz;
    const float sum = rT + rV;
    InteractionVerdict v;
    if (sum <= kInteractionSumLimit) {
        v.tension = rT <= kFullRatioLimit;
        v.shear = rV <= kFullRatioLimit;
    } else if (!(rT > kMinorRatioLimit && rV > kMinorRatioLimit)) {
        v.tension = rT <= kMinorRatioLimit;
        v.shear = rV <= kMinorRatioLimit;
    }
    return v;
}

} // namespace grendolt
