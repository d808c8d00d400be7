#pragma once
// The dimensions of the last design run on the sketch page's plan: the tension edge distances C1
// to C4 that the run used, and the anchor spacings, taken from the rows and columns into which the
// run grouped the anchors. Above the member the distances along X (C1, the spacings, C3), left of
// it those along Z (C4, the spacings, C2), in "###0.00" without a unit (the page notes that all
// dimensions are in inches). A grid gives its first spacing each way. A layout of the person's own
// gives every spacing from column to column and from row to row, each figure over its own segment;
// where its figures find no room there, the chain reaches only from the first column (row) to the
// last, and the coordinates beside the plan locate each anchor. A bolt circle is drawn through the
// anchors' centres and its diameter given above the member ("20.00 DIA.").
//
// The dimensions show the last completed run while the outline and anchors show the current
// input: after an input change without a new run the two may disagree. Before the first run, and
// after a run that failed, there are no dimensions.

#include "app/data/project_data.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/picture/picture.h"

#include <string>

namespace kelvarin::input {

// On the sketch page only (any other page is left alone, captions included): captions the two
// pictures ("PLAN" over "ELEVATION", swapped with the anchors in a side face), draws the run's
// dimensions in black on the plan for a rectangular or user-defined anchor pattern (a member that
// is not rectangular gets the spacings only) or a bolt circle, and sets the member-size caption. A
// step that fails leaves out only its own line or text.
void DrawPlanDimensions(SketchHost& host, const ProjectData& project);

// The text with its top-left corner at (x, y), in the picture's font and colour; nothing on an
// error.
void PrintTextAt(platform::DrawingSurface& picture, float x, float y, const std::string& text);

// A 45-degree tick through (x, y), its half size a hundredth of the member width whatever the
// view; nothing on an error.
void DrawDimensionTick(platform::DrawingSurface& picture, const ProjectData& project, float x,
                       float y);

} // namespace kelvarin::input
