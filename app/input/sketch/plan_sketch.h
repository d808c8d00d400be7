#pragma once
// The plan sketch of a page: the member as seen on the face that carries the anchors, its
// reinforcement, and the anchors numbered and coloured by their conflict state. Coordinates are
// the plan coordinates of the bars and anchors (X, Z from the member centre), drawn unchanged.
//
// Every page that shows the plan reaches these routines through its SketchHost: the member page
// calls DrawPier from its field handlers; the anchor layout page, the anchor parameters page, the
// sketch page and the result pages call CheckAnchorRebarConflict.

#include "app/data/project_data.h"
#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/picture/picture.h"

#include <cstdint>

namespace kelvarin::input {

// Anchor fills by conflict state, and the outline colour the rectangular plan leaves.
inline constexpr platform::Color validAnchorColour = platform::fromBgr(0x0000FF00);       // green
inline constexpr platform::Color barConflictColour = platform::fromBgr(0x000000FF);       // red
inline constexpr platform::Color outsideCageColour = platform::fromBgr(0x0000FFFF);       // yellow
inline constexpr platform::Color rectangularAnchorColour = platform::fromBgr(0x00FF0000); // blue
// Anchor numbers inside the anchor and beside it.
inline constexpr platform::Color numberInsideColour{0, 13, 210};
inline constexpr platform::Color numberBesideColour{1, 13, 233};

// Program-wide: whether a member outline has been drawn since start-up or File New (the shell
// clears it); the plan pictures show the cursor's plan coordinates only once it is set.
struct PlanSketchRecord {
    std::int16_t MemberSketchDrawn = 0;
};
PlanSketchRecord& planSketch();

// The fill of an anchor in the plan: green, red for a bar conflict, yellow outside the cage;
// green for every anchor while no conflict distance is set.
platform::Color anchorFill(std::int16_t state, std::int16_t conflictDistanceSet);

// The member by shape on the host's plan picture (any other shape only clears it), then the
// elevation on its elevation picture. Failures inside are reported by the outline routines and
// go no further.
void DrawPier(SketchHost& host, const ProjectData& project);

// The outlines by shape. Each clears and scales the plan picture, draws the member with its
// reinforcement and sets MemberSketchDrawn; returns 0, or the number of an error it reported
// through RecordError (what was drawn before stays). The rectangular plan also numbers the
// anchors and captions the views; it leaves a member with a zero size untouched. The circular
// and octagonal plans caption the member size.
std::int16_t DrawRectangularPier(SketchHost& host, const ProjectData& project);
std::int16_t DrawCircularPier(SketchHost& host, const ProjectData& project);
std::int16_t DrawOctagonalPier(SketchHost& host, const ProjectData& project);

// The member, then every anchor's mark filled by its conflict state, a bolt circle's shear edges
// the person gave, on the sketch page the dimensions of the last run, then the anchors' numbers
// (placed clear of all of that), the elevation again, then the legend shown while the conflict
// check is on. The plan picture's font and drawing colour are kept; it is left with bold off and
// fill none. Errors are reported through RecordError; returns 0.
std::int16_t DrawAnchorRebarSketch(SketchHost& host, const ProjectData& project,
                                   const geometry::AnchorConflictRecord& conflicts);

// The radius an anchor of the given diameter is drawn at on the picture as it is scaled now: its
// own, but never less than a few pixels, so that a small anchor on a large member (a 1/2 in. stud
// in a 96 in. footing, under a pixel across on the report's plan) still shows its mark. The
// numbers beside the marks keep clear of the marks as drawn.
double anchorMarkRadius(const platform::DrawingSurface& s, float diameter);

// Anchor i as a circle of its diameter (at least a few pixels across) in the current colour and
// fill, with its number inside when the anchor is large enough on the picture, else beside it where
// the number reads as its own (none where no such place is clear); then the drawing colour becomes
// `colour`. An anchor at least half the picture's width from the member centre is not drawn, and
// the colour is not touched.
void DrawAnchor(SketchHost& host, const ProjectData& project, std::int16_t i,
                platform::Color colour);

// Writes project data: the page's conflict check. Brings the anchor coordinates up to date and
// the conflict states (the plan geometry's check), then draws the plan on the host. Returns 0, or
// the check's result when it could place no anchor or failed (nothing is drawn then).
std::int16_t
CheckAnchorRebarConflict(SketchHost& host, ProjectData& project,
                         geometry::AnchorConflictRecord& conflicts = geometry::anchorConflicts());

} // namespace kelvarin::input
