#pragma once
// The design run of an anchor group: the private procedures of collAnchors, kept apart from its
// published interface. They read and write the group's results and its run fields.

#include <cstdint>

namespace grendolt {

class collAnchors;

class AnchorGroupRun {
public:
    explicit AnchorGroupRun(collAnchors& group) : group_(group) {}

    // The run: every step carries on past a failure and the call always returns normally.
    void ComputeGroupCapacity(float& ShearGroupArea, float& TensileGroupArea);

    // TensileMinEdgeDist (ca,min) = the smallest of TensileC1 to TensileC4, ties keeping the X
    // faces; TensilePerpendicularEdgeDistance = the smaller distance to the two faces square to
    // the face of ca,min.
    void ComputeMinimumTensileEdgeDistance();

private:
    collAnchors& group_;
};

} // namespace grendolt
