#pragma once
// The anchor reinforcement the result sketches recommend, sized from the project alone (no
// engine result): the bars that take a concrete-governed tension per anchor (required area,
// bar size and count, recommended embedment, bolt edge distance, offset of the bars beyond the
// anchors), where those bars stand in plan, and the rows and columns of anchors that the shear
// hairpins enclose. Lengths in inches and areas in square inches whatever the unit system: the
// sizing uses the English bar table.

#include "app/data/project_data.h"
#include "app/results/sketches/sketch_state.h"

#include <cstdint>
#include <string>
#include <vector>

namespace kelvarin::results {

// Kept by each pane between drawings.
struct ReinforcementState {
    float rRequiredBarArea = 0;      // Ast per anchor, sq in (also when two bars share it)
    std::int16_t iBarIndex = 0;      // row of the proposed bar in BarTables.EngBars
    std::int16_t iBarsPerAnchor = 0; // 1 or 2; 0 when no bar, nor two, provide Ast
    float rRecEmbedment = 0;         // recommended effective embedment, whole inches
    float rBoltEdgeDistance = 0;     // recommended bolt edge distance, in
    float rBarOffset = 0;            // bars beyond the outer anchors, whole inches
    float rShownEmbedment = 0;       // lower pane: the embedment its elevation dimensions
};

// Sizes the tension reinforcement: Ast = Aan futa / (0.75 fy), one bar of at least Ast per
// anchor or else two of Ast/2; the embedment the larger of (9 (ld + top cover) + 3 db) / 7 and
// 12 d, the edge distance the larger of 4d and 4.5 in, the offset a third of the embedment.
// When no bar size provides the area (or fy is not positive) the state is reset with
// iBarsPerAnchor 0, so nothing of an earlier sizing can be shown. The lower pane also sets the
// shown embedment (the first anchor's default embedment when deeper). A failure (no anchor) is
// reported under the upper pane's name; the lower pane's sizing passes over it. Either way the
// state says no bars.
void GetTensionAreaAndEffEmbedmentDepth(ReinforcementState& state, SketchPane pane,
                                        const ProjectData& project);

// Member types that get the recommended longitudinal bars.
bool takesLongitudinalBars(const ProjectData& project);

// The row of the member's longitudinal bar in BarTables.EngBars (by its bar number); 0 when the
// table has no such bar.
std::int16_t LongBarTableIndex(const ProjectData& project);

// The proposed bars in plan (X, Z from the member centre): the outline of the anchor group
// pushed out by the offset and kept inside the cover lines, bars spread evenly along it. Only a
// rectangular member with a rectangular pattern of a "Pedestal" or "Column" gets bars. A single
// bar per row or per column becomes one on each side of the line of anchors.
std::vector<PlanPoint> proposedTensionBars(const ReinforcementState& state,
                                           const ProjectData& project);
// Whether a proposed bar stands inside the existing cage: strictly nearer the centre than its
// corner bars.
bool insideCage(const PlanPoint& bar, const ProjectData& project);

// The rows (same Z, a line along X) and columns (same X) of a pattern, anchor numbers in
// ascending order; at most AnchorsAlongZ rows and AnchorsAlongX columns, rows only with more
// than one column and columns only with more than one row.
struct AnchorGridRecord {
    std::int16_t RowCount = 0;
    std::int16_t ColumnCount = 0;
    std::int16_t AnchorCount = 0;
    std::vector<std::vector<std::int16_t>> Rows;
    std::vector<std::vector<std::int16_t>> Columns;
};
AnchorGridRecord BuildAnchorGrid(std::int16_t columns, std::int16_t rows, std::int16_t anchorCount,
                                 const std::vector<PlanPoint>& coords);

} // namespace kelvarin::results
