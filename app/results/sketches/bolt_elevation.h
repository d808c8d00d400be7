#pragma once
// The bolt elevation of the result sketches: one anchor bolt standing in a block of concrete,
// with its nut on a washer above the concrete and a head or hook at its lower end. The drawing
// is schematic: its proportions follow the picture's size (SizeBoltParts), not the anchor's
// real dimensions; only the anchor kind and the governing mode change its shape. Positions are
// in the picture's twips, y growing downward.

#include "app/data/project_data.h"
#include "app/results/sketches/sketch_state.h"
#include "platform/picture/picture.h"

#include <string>

namespace kelvarin::results {

// What an elevation needs besides its sketch state: the pane it is drawn in, the group's anchor
// properties (element 1; null when the project has no anchors), whether every combination
// passed in tension and in shear, and the code edition of the design (DesignCodeIndex).
struct ElevationContext {
    SketchPane pane = SketchPane::Top;
    const AnchorPropertyRecord* anchor = nullptr;
    bool anchorsOkInTension = false;
    bool anchorsOkInShear = false;
    std::int16_t designCodeIndex = 0;
    // Set by the "Anchors OK" pages: a bolt shown as passing is never drawn sheared, whatever
    // mode governs the other side.
    bool boltPasses = false;
    // The combination whose mode the pane names ("Load Combination 2: 1.0Earthquake"); empty
    // when no run has named one.
    std::string governingCombination;
    // Of the upper pane, where no anchor can carry the combination that governs tension:
    // "Not carried, see note N" (the note of the Interaction Ratios page); empty otherwise.
    std::string notCarried;
};

// The context of the project and the last run.
ElevationContext currentElevationContext(SketchPane pane, const ProjectData& project);

// Sizes the sketch from the target's inner size (twips): d = 0.05 SW, bolt axis at 0.4 SW, nut
// top at 0.25 SH (top pane) or 0.225 SH (bottom pane), and the part sizes in multiples of d.
void SizeBoltParts(SketchState& state, SketchPane pane, double scaleWidth, double scaleHeight);
void SizeBoltParts(SketchState& state, SketchPane pane, const platform::DrawingSurface& target);

// The whole bolt and its concrete block. Writes rShaftBottom (and, in the top pane, rShaftTop);
// leaves the picture with DrawWidth 1 and a transparent fill.
void DrawBoltInElev(platform::DrawingSurface& picture, SketchState& state,
                    const ElevationContext& context, const std::string& mode, float x0, float y0,
                    float d, float washerWidth, float nutWidth, float washerThick, float nutThick,
                    float shaftLength, float headWidth, float headThick);
// The same, in the state's governing mode and with the state's own proportions.
void DrawBoltInElev(platform::DrawingSurface& picture, SketchState& state,
                    const ElevationContext& context);

void DrawNut(platform::DrawingSurface& picture, float left, float right, float top,
             float thickness);
void DrawWasher(platform::DrawingSurface& picture, float left, float right, float top,
                float thickness);
void DrawBoltHead(platform::DrawingSurface& picture, float left, float right, float top,
                  float thickness);
// The shaft with its thread lines above the nut and between the washer and the concrete; under
// "SHEARSTEEL" broken at the concrete surface with the upper piece shifted right by d/4, unless
// the bolt passes (an "Anchors OK" page, or the lower pane with both sides passing).
void DrawBoltShaft(platform::DrawingSurface& picture, const SketchState& state,
                   const ElevationContext& context, const std::string& mode, float left,
                   float right, float top, float length, float washerBottom, float nutTop);
// left and right: the rod's edges; top: the concrete's surface; bottom: the rod's end.
void DrawAdhesive(platform::DrawingSurface& picture, float left, float right, float top,
                  float bottom, float d);
// left: the shaft's left edge; top: the shaft's bottom.
void DrawBoltHook(platform::DrawingSurface& picture, float left, float top, float d);
// The block outlined in black, filled grey, with a break mark at its bottom and speckles placed
// by the program's random generator (which each drawing continues).
void DrawConcrete(platform::DrawingSurface& picture, SketchPane pane, float left, float right,
                  float top, float height);

} // namespace kelvarin::results
