/*
 * Takes a copy of a design's anchor layout, puts it back into the project later, and words the
 * values a change of layout would lose. A PatternKey names a layout by its pattern and counts; a
 * HeldLayout joins that key to copies of the anchors, products, coordinates and edge distances.
 * The copy has to be taken before the project is changed, because the functions that restore or
 * report compare it with the project as it stands afterwards. Nothing is remembered here between
 * calls: the project and the held copy carry all the state. Anchor arrays are read from index 1,
 * so n anchors need n + 1 entries.
 */
#include "app/input/anchor_layout/held_layout.h"

#include "app/input/anchor_layout/anchor_layout_rules.h"
#include "app/input/geometry/anchor_coordinates.h"
#include "platform/text/text.h"

#include <algorithm>
#include <functional>
#include <optional>

namespace kelvarin::input {

namespace {

constexpr std::int16_t rectangularPattern = 0;
constexpr std::int16_t circularPattern = 1;
constexpr std::int16_t customPattern = 2;

// Gathered into one array so that giveBackLayout can tell by a single exact comparison whether an
// input has changed since the layout was held. An input missing here would let old coordinates
// return over a changed value.
std::array<float, 6> geometryOf(const ProjectData& project) {
    const auto& a = project.AnchorData;
    return {a.SpacingX,
            a.SpacingZ,
            project.GroupCentre.CentreX,
            project.GroupCentre.CentreZ,
            a.BoltCircleDiameter,
            a.BoltCircleStartAngle};
}

// The product and dimensions of an anchor; the bearing area aside, which each Run writes.
bool sameProperties(const AnchorPropertyRecord& a, const AnchorPropertyRecord& b) {
    // A field left out of this comparison counts as equal: a difference in it alone would neither
    // mark an anchor as having a product of its own nor stop the held products from being put
    // back.
    return a.Area == b.Area && a.Diameter == b.Diameter && a.GroutThickness == b.GroutThickness &&
           a.HookLength == b.HookLength && a.ProjectionHeight == b.ProjectionHeight &&
           a.MinTensile == b.MinTensile && a.ThreadsPerInch == b.ThreadsPerInch &&
           a.Weight == b.Weight && a.MinYield == b.MinYield && a.AnchorKind == b.AnchorKind &&
           a.AnchorDescription == b.AnchorDescription && a.AnchorClass == b.AnchorClass &&
           a.ASTM == b.ASTM;
}

// An index past the end gives a default record instead of reading out of bounds, so callers may
// ask for anchor 1 of an empty array. The result is a copy and stays valid when the array is
// replaced.
template <class T> T at(const std::vector<T>& array, std::size_t index) {
    return index < array.size() ? array[index] : T{};
}

// A value the Anchor Parameters grid gives each anchor, by its column.
struct OwnValue {
    const char* column;
    // Flags and depths both come out as double, so one loop in replacedOwnValues can compare and
    // group either kind.
    std::function<double(const AnchorRecord&)> value;
    std::function<std::string(double)> text;
};

// Expects the numbers in ascending order, as a run is found by each number being one more than the
// last. For 2, 3, 5, 6, 7 the first run has only two members and is listed singly, the second
// becomes "5 to 7", and the result is "anchors 2, 3 and 5 to 7".
std::string anchorsText(const std::vector<std::size_t>& anchors) {
    // Runs of three or more read "3 to 5".
    std::vector<std::string> parts;
    for (std::size_t i = 0; i < anchors.size();) {
        std::size_t j = i;
        while (j + 1 < anchors.size() && anchors[j + 1] == anchors[j] + 1)
            ++j;
        if (j >= i + 2) {
            parts.push_back(std::to_string(anchors[i]) + " to " + std::to_string(anchors[j]));
        } else {
            for (std::size_t k = i; k <= j; ++k)
                parts.push_back(std::to_string(anchors[k]));
        }
        i = j + 1;
    }
    // The singular depends on the number of anchors, not of parts: "5 to 7" is a single part but
    // still needs the plural.
    std::string text = anchors.size() == 1 ? "anchor " : "anchors ";
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (i > 0)
            text += i + 1 == parts.size() ? " and " : ", ";
        text += parts[i];
    }
    return text;
}

} // namespace

// Only the counts belonging to the stored pattern are filled in; the others keep their defaults,
// so counts left over from another pattern do not enter the key.
PatternKey patternKeyOf(const ProjectData& project) {
    const auto& a = project.AnchorData;
    PatternKey key;
    key.pattern = a.AnchorPattern;
    key.anchors = a.NumAnchors;
    if (a.AnchorPattern == rectangularPattern) {
        const std::int16_t nodes = project.GroupCentre.AllGridNodes;
        key.allGridNodes = nodes;
        key.alongX = a.AnchorsAlongX;
        key.alongZ = a.AnchorsAlongZ;
        // A count of at most one is stored as 1 by a re-count, as 0 by the page's write-back.
        try {
            // The counts this returns replace the stored ones, so the two ways of storing a small
            // count do not make different keys. If it gives no grid or throws, the key keeps the
            // counts as stored.
            if (const auto grid =
                    gridAnchorCount(a.AnchorsAlongX, a.AnchorsAlongZ, nodes, a.NumAnchors)) {
                key.alongX = grid->alongX;
                key.alongZ = grid->alongZ;
            }
        } catch (...) {
        }
    } else if (a.AnchorPattern == circularPattern) {
        key.circleCount = a.CircularAnchorCount;
    }
    return key;
}

HeldLayout holdLayout(const ProjectData& project) {
    const auto& a = project.AnchorData;
    HeldLayout held;
    held.key = patternKeyOf(project);
    held.geometry = geometryOf(project);
    held.anchors = a.Anchors;
    held.props = a.AnchorProps;
    held.coords = a.AnchorCoords;
    held.auxValues = project.AnchorAuxValues;
    held.coordsEdited = a.AnchorCoordsEdited;
    held.edgesRevised = a.EdgeDistancesRevised;
    held.tensionEdges = {a.TensionEdgeC1, a.TensionEdgeC2, a.TensionEdgeC3, a.TensionEdgeC4};
    held.defaultShearEdges = a.DefaultShearEdgeDist;
    held.boltCircleSpacing = a.BoltCircleSpacing;
    return held;
}

// The edited flag decides for any pattern. Without it, only the custom pattern can hold typed
// coordinates, and one whose placed anchors all stand at 0, 0 counts as holding none.
bool holdsTypedCoordinates(const HeldLayout& held) {
    if (held.coordsEdited != 0)
        return true;
    if (held.key.pattern != customPattern)
        return false;
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(held.key.anchors, 0));
    for (std::size_t i = 1; i <= count && i < held.coords.size(); ++i)
        if (held.coords[i].X != 0 || held.coords[i].Z != 0)
            return true;
    return false;
}

// Anchor 1 stands for the group, so an anchor has a value of its own when it differs from anchor
// 1. With four anchors embedded 8, 8, 10, 8, anchor 3 makes this true. A layout of one anchor can
// only qualify through typed coordinates or revised edge distances.
bool holdsValuesOfItsOwn(const HeldLayout& held) {
    if (holdsTypedCoordinates(held) || held.edgesRevised != 0)
        return true;
    const auto count = static_cast<std::size_t>(std::max<std::int16_t>(held.key.anchors, 0));
    const AnchorRecord group = at(held.anchors, 1);
    const AnchorPropertyRecord groupProps = at(held.props, 1);
    for (std::size_t i = 2; i <= count; ++i) {
        const AnchorRecord anchor = at(held.anchors, i);
        if (anchor.Embedment != group.Embedment ||
            anchor.DefaultEmbedment != group.DefaultEmbedment ||
            anchor.ResistsTension != group.ResistsTension ||
            anchor.ResistsShear != group.ResistsShear ||
            !sameProperties(at(held.props, i), groupProps))
            return true;
    }
    return false;
}

// Counts of the other patterns stay as they are, and the pattern itself is not written: the caller
// sets AnchorPattern. For the custom pattern only the total is stored.
void storePatternCounts(ProjectData& project, const PatternKey& key) {
    auto& a = project.AnchorData;
    if (key.pattern == rectangularPattern) {
        a.AnchorsAlongX = key.alongX;
        a.AnchorsAlongZ = key.alongZ;
    } else if (key.pattern == circularPattern) {
        a.CircularAnchorCount = key.circleCount;
    }
    a.NumAnchors = key.anchors;
}

// True means the held coordinates are back in place. False means either that the held count was
// below one and the project is untouched, or that the layout was restored without its coordinates,
// which then still have to be computed.
bool giveBackLayout(ProjectData& project, const HeldLayout& held) {
    auto& a = project.AnchorData;
    const std::int16_t count = held.key.anchors;
    if (count < 1)
        return false;
    const auto n = static_cast<std::size_t>(count);
    // Anchor 1 as the group's template now, and as it was held.
    const AnchorRecord group = at(a.Anchors, 1);
    // The current anchor 1 must be read before a.Anchors is replaced below; comparing it with the
    // held one shows which group values were changed in the meantime.
    const AnchorRecord heldGroup = at(held.anchors, 1);
    std::vector<AnchorRecord> anchors(n + 1);
    for (std::size_t i = 0; i <= n; ++i) {
        AnchorRecord anchor = i < held.anchors.size() ? held.anchors[i] : heldGroup;
        if (i > 0) {
            // Each field is judged separately, and a change made to the group since then wins over
            // values held per anchor. Say anchor 1 was held at depth 8 and anchor 3 at 10: if
            // anchor 1 is still at 8, anchor 3 gets its 10 back; if anchor 1 is now at 12, every
            // anchor gets 12.
            if (group.DefaultEmbedment != heldGroup.DefaultEmbedment)
                anchor.DefaultEmbedment = group.DefaultEmbedment;
            if (group.Embedment != heldGroup.Embedment)
                anchor.Embedment = group.Embedment;
            if (group.ResistsTension != heldGroup.ResistsTension)
                anchor.ResistsTension = group.ResistsTension;
            if (group.ResistsShear != heldGroup.ResistsShear)
                anchor.ResistsShear = group.ResistsShear;
        }
        anchors[i] = anchor;
    }
    const AnchorPropertyRecord groupProps = at(a.AnchorProps, 1);
    // Unlike the fields above, the product is all or nothing: if any compared property of anchor 1
    // has changed, all anchors take the current product and the held ones are not used.
    const bool sameProduct = sameProperties(groupProps, at(held.props, 1));
    std::vector<AnchorPropertyRecord> props(n + 1, groupProps);
    props[0] = at(a.AnchorProps, 0);
    for (std::size_t i = 1; i <= n && sameProduct; ++i)
        props[i] = i < held.props.size() ? held.props[i] : groupProps;

    a.AnchorPattern = held.key.pattern;
    if (held.key.pattern == rectangularPattern)
        project.GroupCentre.AllGridNodes = held.key.allGridNodes;
    storePatternCounts(project, held.key);
    a.Anchors = std::move(anchors);
    a.AnchorProps = std::move(props);
    // Typed coordinates do not follow the pattern's inputs; revised ones do.
    const bool sameInputs =
        held.key.pattern == customPattern || geometryOf(project) == held.geometry;
    // The size check keeps coordinates and anchors in step: four anchors need five entries. The
    // inputs are compared exactly, so the smallest change of a spacing, centre or bolt circle
    // value means the coordinates are not reused.
    const bool placed = sameInputs && held.coords.size() == n + 1;
    if (placed) {
        // The edge distances and both flags return only together with the coordinates they were
        // held with; restoring them over newly computed positions would describe a different
        // layout.
        a.AnchorCoords = held.coords;
        a.AnchorCoordsEdited = held.coordsEdited;
        a.EdgeDistancesRevised = held.edgesRevised;
        a.TensionEdgeC1 = held.tensionEdges[0];
        a.TensionEdgeC2 = held.tensionEdges[1];
        a.TensionEdgeC3 = held.tensionEdges[2];
        a.TensionEdgeC4 = held.tensionEdges[3];
        a.DefaultShearEdgeDist = held.defaultShearEdges;
        a.BoltCircleSpacing = held.boltCircleSpacing;
    } else {
        // Both flags are cleared because coordinates edited by hand and revised edge distances no
        // longer apply. The tension edge distances keep the project's current values.
        redim(a.AnchorCoords, n);
        a.AnchorCoordsEdited = flagFalse;
        a.EdgeDistancesRevised = flagFalse;
    }
    if (held.auxValues.size() == n + 1)
        project.AnchorAuxValues = held.auxValues;
    else
        redimPreserve(project.AnchorAuxValues, n);
    return placed;
}

// Meant to run after a re-count, and only when the pattern was custom before and still is. Going
// from 4 to 6 typed anchors, anchors 1 to 4 get their records and coordinates back while 5 and 6
// keep what the re-count gave them.
void keepTypedAnchors(ProjectData& project, const HeldLayout& before) {
    auto& a = project.AnchorData;
    if (before.key.pattern != customPattern || a.AnchorPattern != customPattern)
        return;
    // The smallest of both counts and both held arrays, less their entry 0. The tests for empty
    // arrays matter because subtracting 1 from an unsigned size of zero would wrap to a huge
    // number.
    const std::size_t kept =
        std::min({static_cast<std::size_t>(std::max<std::int16_t>(a.NumAnchors, 0)),
                  static_cast<std::size_t>(std::max<std::int16_t>(before.key.anchors, 0)),
                  before.anchors.empty() ? 0 : before.anchors.size() - 1,
                  before.coords.empty() ? 0 : before.coords.size() - 1});
    for (std::size_t i = 1; i <= kept && i < a.Anchors.size() && i < a.AnchorCoords.size(); ++i) {
        a.Anchors[i] = before.anchors[i];
        a.AnchorCoords[i] = before.coords[i];
    }
    a.AnchorCoordsEdited = before.coordsEdited;
}

// Reports only while the design is still custom. Going from 6 anchors to 4 gives "The typed
// coordinates of anchors 5 and 6 (no longer placed)"; the coordinates themselves are added only
// when a single anchor is dropped.
std::vector<std::string> droppedTypedCoordinates(const HeldLayout& before,
                                                 const ProjectData& design) {
    const auto& a = design.AnchorData;
    if (!holdsTypedCoordinates(before) || a.AnchorPattern != customPattern)
        return {};
    const auto placed = static_cast<std::size_t>(std::max<std::int16_t>(a.NumAnchors, 0));
    const std::size_t held =
        std::min<std::size_t>(std::max<std::int16_t>(before.key.anchors, 0),
                              before.coords.empty() ? 0 : before.coords.size() - 1);
    std::vector<std::size_t> dropped;
    for (std::size_t i = placed + 1; i <= held; ++i)
        dropped.push_back(i);
    if (dropped.empty())
        return {};
    std::string line = "The typed coordinates of " + anchorsText(dropped);
    if (dropped.size() == 1) {
        const PlanPoint& at = before.coords[dropped.front()];
        line += ": " + platform::floatText(at.X) + ", " + platform::floatText(at.Z);
    }
    return {line + " (no longer placed)"};
}

// Tells whether switching to the key would leave each anchor, by number, exactly where it is.
// Typed or revised positions are ruled out first, since they do not come from the pattern's
// inputs.
bool placesAnchorsAsTheyStand(const ProjectData& project, const PatternKey& key) {
    const auto& a = project.AnchorData;
    if (key.anchors != a.NumAnchors || key.anchors < 1 || key.pattern == customPattern ||
        a.AnchorCoordsEdited != 0 || a.EdgeDistancesRevised != 0)
        return false;
    const auto n = static_cast<std::size_t>(key.anchors);
    if (a.AnchorCoords.size() != n + 1)
        return false;
    // The trial runs on copies, so the project keeps its own pattern, counts and coordinates
    // whatever the computation writes.
    AnchorStruct placed = a;
    GroupCentreRecord centre = project.GroupCentre;
    placed.AnchorPattern = key.pattern;
    if (key.pattern == rectangularPattern) {
        centre.AllGridNodes = key.allGridNodes;
        placed.AnchorsAlongX = key.alongX;
        placed.AnchorsAlongZ = key.alongZ;
    } else {
        placed.CircularAnchorCount = key.circleCount;
    }
    redim(placed.AnchorCoords, n);
    // A failed computation, or one that ends with another number of anchors, counts as a different
    // placement.
    if (geometry::ComputeAnchorCoordinates(placed, centre) != 0 ||
        placed.NumAnchors != key.anchors || placed.AnchorCoords.size() != n + 1)
        return false;
    for (std::size_t i = 1; i <= n; ++i)
        if (placed.AnchorCoords[i].X != a.AnchorCoords[i].X ||
            placed.AnchorCoords[i].Z != a.AnchorCoords[i].Z)
            return false;
    return true;
}

// Expects the design as it stands after the change. Only values that differed from anchor 1 in the
// held layout and are now different or gone are reported; the text in now introduces the current
// value.
std::vector<std::string> replacedOwnValues(const HeldLayout& before, const ProjectData& design,
                                           const std::string& now) {
    const auto& a = design.AnchorData;
    const auto yesNo = [](double flag) { return std::string(flag != 0 ? "Yes" : "No"); };
    std::vector<OwnValue> values = {
        {"Embedment Depth", [](const AnchorRecord& r) { return double{r.Embedment}; },
         [](double depth) { return platform::floatText(static_cast<float>(depth)); }}};
    // While all anchors are set to resist tension, the flag per anchor is left out of the report;
    // shear is treated the same way below.
    if (a.AllAnchorsInTension == 0)
        values.push_back({"Resists Tension?",
                          [](const AnchorRecord& r) { return r.ResistsTension != 0 ? 1.0 : 0.0; },
                          yesNo});
    if (a.AllAnchorsInShear == 0)
        values.push_back({"Resists Shear?",
                          [](const AnchorRecord& r) { return r.ResistsShear != 0 ? 1.0 : 0.0; },
                          yesNo});

    const std::size_t held =
        std::min<std::size_t>(std::max<std::int16_t>(before.key.anchors, 0),
                              before.anchors.empty() ? 0 : before.anchors.size() - 1);
    const auto placed = static_cast<std::size_t>(std::max<std::int16_t>(a.NumAnchors, 0));
    std::vector<std::string> lines;
    for (const OwnValue& own : values) {
        // The anchors that lose a value of their own, grouped by the value and what they hold now
        // (nothing: the layout no longer places the anchor).
        struct Loss {
            double held;
            std::optional<double> now;
            std::vector<std::size_t> anchors;
        };
        std::vector<Loss> losses;
        const double group = held > 0 ? own.value(before.anchors[1]) : 0;
        for (std::size_t i = 2; i <= held; ++i) {
            const double value = own.value(before.anchors[i]);
            if (value == group)
                continue;
            // Stays empty for an anchor that is no longer placed. An empty optional never equals a
            // value, so such an anchor is always reported as a loss.
            std::optional<double> shown;
            if (i <= placed && i < a.Anchors.size())
                shown = own.value(a.Anchors[i]);
            if (shown == value)
                continue;
            // Anchors share a line only if both the old and the current value match. If anchors 3
            // and 4 went from depth 10 to 8 and now is "now", the line reads "Embedment Depth" of
            // anchors 3 and 4: 10 (now 8). Going through the anchors in ascending order also gives
            // anchorsText the order it needs.
            const auto same = std::find_if(losses.begin(), losses.end(), [&](const Loss& loss) {
                return loss.held == value && loss.now == shown;
            });
            if (same != losses.end())
                same->anchors.push_back(i);
            else
                losses.push_back({value, shown, {i}});
        }
        for (const Loss& loss : losses)
            lines.push_back(
                "\"" + std::string(own.column) + "\" of " + anchorsText(loss.anchors) + ": " +
                own.text(loss.held) + " (" +
                (loss.now ? now + " " + own.text(*loss.now) : std::string("no longer placed")) +
                ")");
    }
    return lines;
}

} // namespace kelvarin::input
