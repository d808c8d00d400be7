#pragma once
// Side-face blowout of headed anchors in tension near an edge of the member (ACI 318-08 D.5.4,
// the same in 318-05 and D.5.4 of 318-02): which anchors stand close to which edge, how they fall
// into groups along it, and the group whose tension is the largest part of its strength.
// Internal to the engine. Lengths in inches, strengths and loads in kips.

#include "engine/model/capacity.h"

#include <vector>

namespace grendolt {

class cAnchor;
class cGeometry;
class collAnchors;

// An anchor that takes tension in a combination, with its part of the combination's tension
// (positive) and its own Nsb as it counts in tension (0 where side-face blowout does not concern
// it).
struct SideFaceAnchor {
    const cAnchor* anchor = nullptr;
    double tension = 0;
    float strength = 0;
};

// The side-face blowout of the anchors given, each with its own single-anchor strength Nsb. An
// anchor is close to an edge where its distance c to it is below 0.4 of its hef (D.5.4.1). Along
// each edge, anchors closer together than 6 c make one group whose strength is Nsbg = (1 + s/6c)
// Nsb, s the distance between its outer anchors and Nsb without the corner factor (D.5.4.2), never
// more than n times the Nsb of one with the least corner factor; an anchor 6 c or more from the
// next stands alone with its own Nsb and corner factor. Of a round or octagonal member the edge is
// the member's circle (an octagon's of half its width across flats): ca2 there is taken square to
// c, along the circle's tangent, sqrt(c (D - c)); s the straight distance between the two anchors
// of a group farthest apart, no more than the distance along the edge. Returns the group whose
// tension is the largest part of its strength (Edge None where no anchor stands close to an edge);
// GroupLoad is left to the caller.
SideFaceBlowoutCheck GoverningSideFaceBlowout(const collAnchors& group, const cGeometry& geometry,
                                              const std::vector<SideFaceAnchor>& anchors);

} // namespace grendolt
