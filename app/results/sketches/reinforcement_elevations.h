#pragma once
// The lower pane's recommendation pages: the anchor in elevation with its force arrow and, when a
// concrete mode governs and the member's reinforcement is entered, the proposed reinforcement
// beside it: in tension two vertical bars and two ties with the embedment, bar offset and bolt
// edge distance dimensioned and the provided and required areas; in shear a horizontal hairpin
// with its development length and the formula for its area. Numbered notes beside the drawing.

#include "app/data/project_data.h"
#include "app/results/sketches/bolt_elevation.h"
#include "app/results/sketches/reinforcement_sizing.h"
#include "app/results/sketches/sketch_state.h"
#include "platform/picture/picture.h"

#include <string>
#include <vector>

namespace kelvarin::results {

// The pages; each sizes the sketch state from the picture and reports its errors under its own
// name and "frmShearResult".
void SetTensionReinfLayout(platform::DrawingSurface& pic, SketchState& state,
                           ReinforcementState& reinforcement, const ElevationContext& context,
                           const ProjectData& project);
void SetShearReinfLayout(platform::DrawingSurface& pic, SketchState& state,
                         const ElevationContext& context, const ProjectData& project);

void DrawPierTensionReinforcement(platform::DrawingSurface& pic, const SketchState& state,
                                  const ReinforcementState& reinforcement,
                                  const ProjectData& project, float x0, float y0);
void DrawPierShearReinforcement(platform::DrawingSurface& pic, const SketchState& state, float x0,
                                float y0);

// The notes at (x, y): "Notes:" and the numbered notes below.
void FillTensionTextStrings(platform::DrawingSurface& pic, const ReinforcementState& reinforcement,
                            float x, float y);
void FillTextStrings(platform::DrawingSurface& pic, std::int16_t anchorCount, float x, float y);

std::vector<std::vector<std::string>>
tensionElevationNotes(const ReinforcementState& reinforcement);
std::vector<std::vector<std::string>> shearElevationNotes(std::int16_t anchorCount);

} // namespace kelvarin::results
