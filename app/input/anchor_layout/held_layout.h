#pragma once
// The anchors of a design as they stand at one pattern, held by the anchor layout page so that a
// pattern clicked away and clicked back gives them back: their number, each anchor's records with
// the values given to it on its own (its embedment, whether it resists tension and shear), the
// coordinates where they were typed or revised, and the edge distances beside them. Also the
// values given to anchors on their own that a layout no longer gives them, as the person is told.

#include "app/data/project_data.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace kelvarin::input {

// What a pattern choice decides of the layout: the pattern (0 rectangular, 1 circular, 2 typed
// coordinates); for a rectangular grid edge or solid and its counts, as a re-count stores them;
// for a bolt circle its count; and the number of anchors.
struct PatternKey {
    std::int16_t pattern = 0;
    std::int16_t allGridNodes = 0;
    std::int16_t alongX = 0;
    std::int16_t alongZ = 0;
    std::int16_t circleCount = 0;
    std::int16_t anchors = 0;
    bool operator==(const PatternKey&) const = default;
};

// The pattern key of the design as it stands.
PatternKey patternKeyOf(const ProjectData& project);

struct HeldLayout {
    PatternKey key;
    // The inputs the computed coordinates follow: the spacings, the offsets, the circle's
    // diameter and start angle.
    std::array<float, 6> geometry{};
    std::vector<AnchorRecord> anchors;
    std::vector<AnchorPropertyRecord> props;
    std::vector<PlanPoint> coords;
    std::vector<float> auxValues;
    std::int16_t coordsEdited = 0;
    std::int16_t edgesRevised = 0;
    std::array<float, 4> tensionEdges{};
    std::array<float, 6> defaultShearEdges{};
    float boltCircleSpacing = 0;
};

HeldLayout holdLayout(const ProjectData& project);

// Whether the held layout's coordinates are the person's own: marked as typed, or a layout of
// typed coordinates that places an anchor off the origin (a file of an earlier build may hold
// such coordinates with the mark clear; no pattern placed them).
bool holdsTypedCoordinates(const HeldLayout& held);

// Whether the held layout has anything a re-count would not give again: typed or revised
// coordinates, or an anchor other than anchor 1 with values or a product of its own.
bool holdsValuesOfItsOwn(const HeldLayout& held);

// Writes project data: after a count typed on a layout of typed coordinates, the anchors the
// design still places are those of `before` as they were (their coordinates and the values given
// to them on their own); new anchors stand at the origin with anchor 1's values.
void keepTypedAnchors(ProjectData& project, const HeldLayout& before);

// The typed coordinates of `before`'s anchors that a layout of typed coordinates no longer places,
// one line: "The typed coordinates of anchor 3: 9, 0 (no longer placed)"; none otherwise.
std::vector<std::string> droppedTypedCoordinates(const HeldLayout& before,
                                                 const ProjectData& design);

// Writes project data: the counts of the key, where its pattern stores them (a grid's counts
// along X and Z, a bolt circle's count), and the number of anchors. The records are not sized.
void storePatternCounts(ProjectData& project, const PatternKey& key);

// Writes project data: the layout `held` is the design's again, for its pattern key. A value
// given to the anchors on their own comes back unless anchor 1, the group's template, now holds
// another one than it held (the group was given a new value since): every anchor then keeps
// anchor 1's, as a re-count gives it; the same for the property records. Typed or revised
// coordinates, and the edge distances beside them, come back while the inputs they follow are
// as held; otherwise the coordinates are placed anew by the page's refresh. Returns whether the
// coordinates and edge distances came back.
bool giveBackLayout(ProjectData& project, const HeldLayout& held);

// Whether the layout of `key` places the design's anchors where they stand now, in their order
// (a grid of two rows as an edge or a solid pattern): choosing it leaves every anchor as it is.
// Typed or revised coordinates are no pattern's.
bool placesAnchorsAsTheyStand(const ProjectData& project, const PatternKey& key);

// The values `before`'s anchors were given on their own (other than anchor 1's) that the design
// no longer gives them, one line for each value and what it is now, by the column of the Anchor
// Parameters grid: "\"Embedment Depth\" of anchors 3 and 4: 4 (now 6)". `now` names the design's
// values ("now", "saved"). A flag the group's "Consider All Anchors" tick overrides is no value
// of the anchor's own.
std::vector<std::string> replacedOwnValues(const HeldLayout& before, const ProjectData& design,
                                           const std::string& now);

} // namespace kelvarin::input
