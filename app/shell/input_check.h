#pragma once
// Whether a design's input is complete enough to run: the member, reinforcement, anchor and
// design-factor items that the Run command and the document window's result pages both check.
// The items are numbered from 1; a set item is incomplete input.

#include "app/data/project_data.h"

#include <array>
#include <string>
#include <vector>

namespace kelvarin::shell {

inline constexpr int inputItemCount = 8;
using InputItems = std::array<bool, inputItemCount + 1>; // [0] unused

enum InputItem : int {
    itemMember = 1,
    itemReinforcement = 2,
    itemAnchors = 3,
    itemDesignFactors = 4,
};

struct MemberAndAnchorCheck {
    InputItems items{};
    // The member sizes of its shape that the design holds no size above 0 for, by the captions of
    // their boxes on Member Geometry ("Member Side Length", "Member Width (W) and Member Length
    // (L)"), where they are all the member lacks; "" when it holds them all, or lacks more and is
    // told as the member item.
    std::string missingMemberSizes;
    // Anchor 1 is embedded deeper than the member is high: told on its own, no list.
    bool embedmentTooDeep = false;
    // The user-specified group areas ticked on the Anchor Parameters page that hold no area
    // above 0, by their boxes' captions ("Tension", "Shear" or "Tension and Shear"); "" when none.
    std::string emptyGroupAreas;
    // A bolt circle without its radius yet ("Radius to Anchors" of Anchor Layout): told by that
    // box, not as the anchor properties.
    bool noBoltCircleRadius = false;
    // The boxes of a grid's counts and spacings on Anchor Layout that hold none the design can
    // lay it out with ("Anchor Spacing X-Dir"); "" when none. Told by those boxes, not as the
    // anchor properties.
    std::string missingGridBoxes;
};

// Items 1 to 4 of the project's member and anchors. Every "not above 0" test is made so that a
// value that is no number counts as incomplete too.
MemberAndAnchorCheck checkMemberAndAnchors(const ProjectData& project);

// The list of the set items, each on its own bulleted line, under a heading and over the closing
// request; "" when no item is set. texts[i] is item i's text (each begins with a space).
// `more` adds lines after the items' (each begins with a space).
std::string BuildIncompleteInputMessage(const InputItems& items,
                                        const std::array<const char*, inputItemCount + 1>& texts,
                                        const std::vector<std::string>& more = {});

// Where the boxes that namedBoxLines names are typed, each written after their names (" in
// Anchor Layout dialog"; "" for none).
struct BoxPlaces {
    std::string member, layout, parameters;
};

// The lines that name what the check found missing by the boxes where it is typed: the member's
// sizes (with `where.member` after them), the grid's counts and spacings and the bolt circle's
// radius (with `where.layout`) and the empty user group areas (with `where.parameters`).
std::vector<std::string> namedBoxLines(const MemberAndAnchorCheck& check, const BoxPlaces& where);

// The document window's short list of texts (items 1 to 6).
extern const std::array<const char*, inputItemCount + 1> documentInputTexts;

// The messages the check shows.
inline constexpr const char* inputIncompleteTitle = "Input Incomplete";
inline constexpr const char* allowableRatioMessage =
    "The allowable interaction ratio must be greater than 0.\r"
    "Please choose it on the Anchor Parameters page.";
inline constexpr const char* embedmentTooDeepMessage =
    "Anchor embedment depth greater than concrete member height or thickness.\r"
    "Please change embedment depth or concrete member height or thickness.";

} // namespace kelvarin::shell
