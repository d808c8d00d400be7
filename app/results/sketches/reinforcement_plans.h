#pragma once
// The upper pane's recommendation pages ("Tensile Capacity", "Shear Capacity"): the member in
// plan with its anchors and bars, and, when a concrete mode governs, the proposed reinforcement
// in red (longitudinal bars around the group in tension, hairpins around each row and column of
// anchors in shear) with the legend and numbered notes beside the plan. A passing side shows
// "Anchors OK in "; a steel mode "Increase bolt size"; a member without reinforcement data, or a
// requirement no bar can meet, the "Anchors fail in " texts. Where anchor reinforcement takes
// the place of the breakout, the page says what it must carry.

#include "app/data/project_data.h"
#include "app/results/sketches/reinforcement_sizing.h"
#include "platform/picture/picture.h"

#include <string>
#include <vector>

namespace kelvarin::results {

class frmGraphicalResults;

// The pages; each reports its errors under its own name and "frmGraphicalResults".
void DrawTensionReinfPlan(frmGraphicalResults& frm, ProjectData& project);
void DrawShearReinfPlan(frmGraphicalResults& frm, ProjectData& project);

// The proposed bars on the plan picture (plan coordinates), red filled circles of the bar's
// diameter, each only inside the existing cage. Sizes the sketch state from the pane.
void GetProposedRebarLayoutInTension(frmGraphicalResults& frm, const ProjectData& project);
// The hairpins on the plan picture in red: one open hairpin around a single anchor, else a loop
// around each row and each column of the grid. Only a rectangular member gets them.
void GetProposedRebarLayoutInShear(frmGraphicalResults& frm, const ProjectData& project,
                                   const AnchorGridRecord& grid);
// The loops of one direction ("X" rows, "Z" columns) in the picture's colour and width.
void DrawHairpinsInDirection(const std::string& direction, platform::DrawingSurface& picture,
                             const AnchorGridRecord& grid, const std::vector<PlanPoint>& coords,
                             const std::vector<AnchorPropertyRecord>& props);

// "Notes:" at (x, y) of the pane and the numbered notes below.
void FillTensionTextStrings(platform::DrawingSurface& window, float x, float y);
void FillShearTextStrings(platform::DrawingSurface& window, float x, float y);

// The note of the plan page of the kind ("tension" or "shear") when anchor reinforcement is
// chosen for it on Anchor Parameters: the factored load of the last run that the reinforcement
// must carry in place of the concrete breakout (the largest total tension of the anchors in
// tension; the largest shear along X and along Z), the combination that gives it, and that it
// is developed on both sides of the breakout surface. Lines as they are printed.
std::vector<std::string> anchorReinforcementNote(const std::string& kind);

// The note blocks, line 0 numbered.
std::vector<std::vector<std::string>> tensionPlanNotes();
std::vector<std::vector<std::string>> shearPlanNotes();

} // namespace kelvarin::results
