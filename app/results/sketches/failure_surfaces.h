#pragma once
// The marks of the failure-mode sketches, drawn over the bolt elevation in the failure colour:
// steel failure in tension and in shear as boxes across the shaft, and the concrete surfaces
// (breakout in tension and in shear, pullout, side-face blowout, pryout) as staircases of small
// filled boxes. Every mark takes the picture and the reference point x0 = rBoltX, y0 = rNutTop
// of the sketch state; the concrete surface lies at y0 + L/2 and the block spans x0 +- 5d down
// to y0 + 1.4L.

#include "app/results/sketches/sketch_state.h"
#include "platform/picture/picture.h"

#include <string>

namespace kelvarin::results {

// Which way a staircase grows: columns that deepen one step each, or rows that reach one step
// further each.
enum class StepDirection { Columns, Rows };

// A staircase from the start corner (xs, ys) rightward (Left) or leftward (Right) until a box
// reaches the limits xe or ye. The step height starts at L/200 and falls to L/250, L/300 and
// L/400 as the steps come within 3.75d, 2.5d and 1.25d of the reference line xr.
void DrawFailureStepsLeft(platform::DrawingSurface& picture, const SketchState& state,
                          StepDirection direction, float xr, float xs, float ys, float xe,
                          float ye);
void DrawFailureStepsRight(platform::DrawingSurface& picture, const SketchState& state,
                           StepDirection direction, float xr, float xs, float ys, float xe,
                           float ye);

void DrawTensileSteelFailure(platform::DrawingSurface& picture, const SketchState& state,
                             SketchPane pane, float x0, float y0);
void DrawTensileConcBreakOut(platform::DrawingSurface& picture, const SketchState& state,
                             SketchPane pane, float x0, float y0);
void DrawTensilePullOut(platform::DrawingSurface& picture, const SketchState& state, float x0,
                        float y0);
void DrawSideFaceBlowout(platform::DrawingSurface& picture, const SketchState& state, float x0,
                         float y0);
void DrawShearSteelFailure(platform::DrawingSurface& picture, const SketchState& state, float x0,
                           float y0);
void DrawShearConcBreakOut(platform::DrawingSurface& picture, const SketchState& state,
                           SketchPane pane, float x0, float y0);
void DrawShearPryOut(platform::DrawingSurface& picture, const SketchState& state, SketchPane pane,
                     float x0, float y0);

// Whether a governing-mode keyword has a mark.
bool hasFailureMark(const std::string& mode);

// The mark of a governing-mode keyword at (x0, y0); false, with nothing drawn, for a keyword
// that has none (the empty one included).
bool DrawFailureMark(platform::DrawingSurface& picture, const SketchState& state, SketchPane pane,
                     const std::string& mode, float x0, float y0);

} // namespace kelvarin::results
