#pragma once
// The combined values of the load combinations: for each combination and each of the five load
// values, the sum over the load cases of factor times case value.

#include "platform/errors/errors.h"

#include <cstdint>
#include <optional>

namespace kelvarin {

struct ProjectData;

// Recomputes the combined values of the unfactored combinations of design designIndex and keeps
// the mark array of the unfactored-combination page. Nothing happens without combinations or
// load cases. A failure (a sum beyond the range of 32-bit floats, an array shorter than its count)
// is passed to RecordError and returned, so that the design run can stop with a message; the
// combinations before the failing one are complete.
std::optional<platform::Error> GetAllowLoadCombValues(std::int16_t designIndex);
std::optional<platform::Error> GetAllowLoadCombValues(ProjectData& project,
                                                      std::int16_t designIndex);

// The same for the factored combinations (no mark array).
std::optional<platform::Error> GetUltLoadCombValues(std::int16_t designIndex);
std::optional<platform::Error> GetUltLoadCombValues(ProjectData& project, std::int16_t designIndex);

} // namespace kelvarin
