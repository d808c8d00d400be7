#pragma once
// Beside the sketch page's plan, what a person needs to find every anchor that the plan cannot
// show by itself. Anchors of the person's own layout stand where no grid or circle puts them, and
// the plan's dimensions reach only the first of them: each anchor's coordinates are listed, as the
// Anchor Layout page gives them. A grid or a bolt circle whose plan has no room for some number
// says how its anchors are numbered, so that a person counts to any of them.

#include "app/data/project_data.h"
#include "platform/picture/picture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace kelvarin::input {

// The anchors the plan carries no number for (none drawn beside or inside its mark).
std::vector<std::int16_t> AnchorsWithoutNumber(const platform::DrawingSurface& plan,
                                               const AnchorStruct& anchors);

// Where the key says the anchors it has no room for are found: on the Anchor Layout page (the key
// as the sketch page shows it), or under the elevation (the report's picture of the page, which
// continues the coordinates there).
enum class KeyRest { AnchorLayoutPage, UnderElevation };

// Clears the key and draws on it, in pixels from its top-left corner: the coordinates of the
// anchors of a user layout ("#", "X", "Z" from the member centre, "###0.00", in as many columns
// as its height needs and its width holds), or, for a grid or a bolt circle whose plan leaves a
// number out, how the anchors are numbered; nothing otherwise. A key too small for every anchor
// of a user layout lists those it holds and, under them, wrapped to its width, says how many
// more there are and where `rest` finds them. Returns how many anchors it lists (0 for a grid or
// a circle).
std::int16_t DrawAnchorKey(platform::DrawingSurface& key, const ProjectData& project,
                           const platform::DrawingSurface& plan,
                           KeyRest rest = KeyRest::AnchorLayoutPage);

// The coordinates of a user layout's anchors from anchor `first` on, as the key lists them,
// under the title "Anchor coordinates from the member centre, continued": a new picture of the
// given width in pixels, in as many columns as it holds and as high as their rows need. None
// where the layout is not the user's own or has no anchor `first`.
std::unique_ptr<platform::DrawingSurface> DrawAnchorKeyContinued(const ProjectData& project,
                                                                 std::int16_t first, int width);

} // namespace kelvarin::input
