#pragma once
// The tension-shear interaction check of one resolved combination (ACI 318 D.7: the trilinear
// rule with the 1.2 and 0.2 limits). The design run's flags, the result pages and the reports
// judge a combination with this one rule.

namespace grendolt {

class cLoads;

// ACI 318 D.7: with the sum of the ratios at most 1.2 each side may go to 1.0; above 1.2 the
// full strength is allowed on one side only when the other ratio is at most 0.2.
inline constexpr float kInteractionSumLimit = 1.2f;
inline constexpr float kFullRatioLimit = 1.0f;
inline constexpr float kMinorRatioLimit = 0.2f;

// Whether a resolved combination passes on each side: its tension and shear ratios on the group's
// governing design strengths under the interaction rule.
struct InteractionVerdict {
    bool tension = false;
    bool shear = false;
};

// The shear ratio is the X ratio plus the Z ratio; compression puts no tension on the anchors. A
// load on a design strength that is not positive has the failing ratio and fails. Throws when the
// combination has no GroupCapacity.
InteractionVerdict checkCombination(const cLoads& combination);

} // namespace grendolt
