#pragma once
// Private helpers of the sketch routines. A sketch statement whose failure (a size that is not a
// number, a record that is missing) only leaves its own part out of the drawing: the sketches
// report nothing of their own and run such statements through ignoringErrors.

#include "app/data/error_reporting.h"
#include "app/data/member_kind.h"
#include "app/data/project_data.h"
#include "app/input/geometry/geometry_support.h"

#include <cstdint>

namespace kelvarin::input {

// AnchorLocation: the anchors in the member's top face or in a side face.
inline constexpr std::int32_t topFace = 0;
inline constexpr std::int32_t sideFace = 1;

} // namespace kelvarin::input
