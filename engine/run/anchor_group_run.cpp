#include "engine/run/anchor_group_run.h"

#include "engine/model/anchor_group.h"

namespace grendolt {

void AnchorGroupRun::ComputeGroupCapacity(float& /*ShearGroupArea*/, float& /*TensileGroupArea*/) {
    // The run's steps are wired in here, in the order of the design run, as they are built.
}

} // namespace grendolt
