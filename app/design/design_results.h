#pragma once
// The results copy-back after a design run and the flags of the tension-shear interaction check
// over every combination (ACI 318 D.7; the rule itself is grendolt::checkCombination).

#include <cstdint>
#include <vector>

namespace grendolt {
class cLoads;
class collLoads;
} // namespace grendolt

namespace kelvarin::design {

// Left by each run, never saved: -1 when every resolved factored combination is acceptable on
// that side, else 0.
struct LoadInteractionFlags {
    std::int16_t AnchorsOkInTension = 0;
    std::int16_t AnchorsOkInShear = 0;
};

LoadInteractionFlags& loadInteractionFlags();

// Copies the anchor and group strengths and the per-combination ratios of the last run into
// designResults(), then checks every combination. Does nothing after a run that did not complete.
// An error is passed to RecordError, ends the copy, tells the person and gives false.
bool GetGroupCapacity();

// Applies the interaction rule (grendolt::checkCombination) to every combination and sets both
// flags. A load on a design strength that is not positive has the failing ratio and fails.
void CheckLoadInteraction(const grendolt::collLoads& Loads);

// Flag := -1, then 0 at the first combination of Loads (in collection order) whose mark at its ID
// is not set or cannot be read.
void AllLoadsFlagged(std::int16_t& Flag, const std::vector<bool>& Marks,
                     const grendolt::collLoads& Loads);

} // namespace kelvarin::design
