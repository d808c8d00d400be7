#include "engine/model/anchor_group.h"
#include "engine/run/anchor_group_run.h"

namespace grendolt {

void AnchorGroupRun::ComputeMinimumTensileEdgeDistance() {
    collAnchors& g = group_;
    g.tensileMinEdgeDist_ = g.tensileC1_;
    if (g.tensileC1_ > g.tensileC3_)
        g.tensileMinEdgeDist_ = g.tensileC3_;
    g.tensilePerpendicularEdgeDistance_ = g.tensileC2_;
    if (g.tensileC2_ > g.tensileC4_)
        g.tensilePerpendicularEdgeDistance_ = g.tensileC4_;

    // When ca,min lies on a Z face, the perpendicular distance is taken to the X faces.
    bool onZFace = false;
    if (g.tensileMinEdgeDist_ > g.tensileC2_) {
        g.tensileMinEdgeDist_ = g.tensileC2_;
        onZFace = true;
    }
    if (g.tensileMinEdgeDist_ > g.tensileC4_) {
        g.tensileMinEdgeDist_ = g.tensileC4_;
        onZFace = true;
    }
    if (onZFace) {
        g.tensilePerpendicularEdgeDistance_ = g.tensileC1_;
        if (g.tensileC1_ > g.tensileC3_)
            g.tensilePerpendicularEdgeDistance_ = g.tensileC3_;
    }
}

} // namespace grendolt
