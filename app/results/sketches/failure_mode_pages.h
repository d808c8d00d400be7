#pragma once
// The "Failure Mode" pages of the two result sketch panes: one bolt in elevation under the
// governing mode of its side (tension in the upper pane, shear in the lower), with the failure
// surface, the force arrow and the block of texts naming the mode and its code equation. When
// every combination passes on that side the page shows the bolt whole, its arrow and "Anchors OK
// in " with the side instead. Positions follow the sketch state, so a page scales with its pane.

#include "app/results/sketches/bolt_elevation.h"
#include "app/results/sketches/sketch_state.h"
#include "platform/picture/picture.h"

#include <string>

namespace kelvarin::results {

// The pages; each sizes the sketch state from the target first. sFailureMode holds the keyword
// the pane's redraw put in. Errors are reported under the procedure's and the pane's names.
void SetTensionFailureMode(platform::DrawingSurface& target, SketchState& state,
                           const ElevationContext& context);
void SetShearFailureMode(platform::DrawingSurface& target, SketchState& state,
                         const ElevationContext& context);

// The OK page of a "Failure Mode" pane: when ok, the bolt drawn whole, the pane's own arrow
// ("Nu" above, "Vu" below) and "Anchors OK in " + kind at (x0 + 5.5d, half the height) in the
// arrow's Arial 10; true. When not ok nothing is drawn and the result is false.
bool ShowAnchorsOK(platform::DrawingSurface& target, SketchState& state,
                   const ElevationContext& context, bool ok, const std::string& kind);

// The upward "Nu" arrow on the bolt axis x, its foot 0.05L above the shaft top and 0.2L long.
// The upper pane takes the shaft top that DrawBoltInElev left (rShaftTop), the lower pane
// y - rNutThick/4 from the nut top y. Leaves DrawWidth 2 and Arial 10.
void DrawTensileForce(platform::DrawingSurface& target, const SketchState& state, SketchPane pane,
                      float x, float y);
// The "Vu" arrow pointing right beside the bolt: from (x + 1.1d, y + 0.4L), 0.2L long.
void DrawShearForce(platform::DrawingSurface& target, const SketchState& state, SketchPane pane,
                    float x, float y);

// The arrow that goes with a governing-mode keyword: tension keywords the "Nu" arrow, shear
// keywords the "Vu" arrow; nothing for any other keyword.
void DrawForceOfMode(platform::DrawingSurface& target, const SketchState& state, SketchPane pane,
                     const std::string& mode, float x, float y);

} // namespace kelvarin::results
