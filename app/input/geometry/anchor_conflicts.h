#pragma once
// The anchor-to-reinforcement conflict check: the conflict distance from the page's criterion,
// and a state per anchor from its clear distance to every longitudinal bar and its place
// relative to the cover zone of the member.

#include "app/data/project_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvarin::geometry {

// The state of one anchor.
namespace ConflictState {
inline constexpr std::int16_t Valid = 0;
inline constexpr std::int16_t ConflictsWithBar = 1; // a bar within the conflict distance
inline constexpr std::int16_t OutsideCage = 2;      // in the cover zone, outside the cage
inline constexpr std::int16_t BeyondFace = 3; // circular member: in the cover zone and reaching
                                              // beyond the member's face
} // namespace ConflictState

// Program-wide, not saved: rebuilt by every conflict check and read by the plan sketch.
struct AnchorConflictRecord {
    // Element i is the state of anchor i (0 to NumAnchors; element 0 carries no anchor).
    std::vector<std::int16_t> AnchorConflictStatus;
    // -1 when the anchor page last obtained a conflict distance: only then the plan colours the
    // anchors by their state.
    std::int16_t ConflictDistanceSet = 0;
};

AnchorConflictRecord& anchorConflicts();

// The conflict criterion as the anchor page's controls hold it.
struct ConflictCriterionInput {
    bool considerConflict = false; // "Consider Anchor - Rebar conflict?" is on
    bool typedDistance = false;    // "Distance:" is chosen rather than the multiplier criterion
    std::string distanceText;      // the typed distance
    std::string multiplierText;    // the multiplier, "1" to "10" or typed
    int basisIndex = -1;           // 0 "Anchor Diameters", 1 "Rebar Diameters", -1 none chosen
};

inline constexpr const char* anchorDiametersBasis = "Anchor Diameters";
inline constexpr const char* rebarDiametersBasis = "Rebar Diameters";

// Writes project data: the conflict distance from the criterion. With the multiplier m on the
// anchor diameter dA (AnchorProps[1]) or the bar diameter dB, the distance is m dA or m dB plus
// (dA + dB) / 2; a typed distance is taken as typed. Either is compared with the clear distance
// between anchor and bar. Sets ConflictBasis, ConflictMultiplier and ConflictBasisText as it goes.
// ConflictDistanceSet becomes -1 when a distance was obtained, else 0 (check off, empty box).
// A text that is not a number is reported through RecordError and changes nothing. Returns 0.
std::int16_t GetConflictDistance(AnchorStruct& anchors, const ConflictCriterionInput& input,
                                 std::int16_t& ConflictDistanceSet);

// The state of anchors 1 to NumAnchors against the bars that have coordinates (PlacedBarCount):
// 1 when the clear distance to a bar is at most ConflictDistance, else (when the member has such
// bars) 2 or 3 when the anchor lies in the cover zone of a rectangular or circular member, else
// 0. An anchor beyond the stored arrays is reported through RecordError and ends the check; the
// anchors after it stay 0. Returns 0.
std::int16_t AnchorRebarConflict(const AnchorStruct& anchors,
                                 std::vector<std::int16_t>& AnchorConflictStatus);

// Writes project data: the computing steps of the page's conflict check. Brings the anchor
// coordinates up to date from the pattern (unless they were typed, AnchorCoordsEdited, or kept
// by revised edge distances), clears AnchorConflictStatus to 0..NumAnchors and, when
// ConsiderRebarConflict is set, runs AnchorRebarConflict. Returns 0 when the caller should go on
// to draw the plan; else the coordinates' result (anchorsNotPlaced), with the states untouched,
// or the number of an error that stopped it (reported through RecordError).
std::int16_t CheckAnchorRebarConflict(AnchorStruct& anchors, const GroupCentreRecord& centre,
                                      std::vector<std::int16_t>& AnchorConflictStatus);

} // namespace kelvarin::geometry
