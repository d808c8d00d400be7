#pragma once
// The texts of the result sketches: the block that names the governing failure mode and its code
// equation beside a "Failure Mode" sketch, and the messages and notes of the reinforcement pages
// ("Anchors OK in ", "Anchors fail in ", what the anchor reinforcement chosen must carry or that
// reinforcement may be used, numbered notes). Every routine leaves the target in regular weight
// and black; the font size stays at its last value.

#include "app/results/sketches/bolt_elevation.h"
#include "app/results/sketches/sketch_state.h"
#include "platform/picture/picture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::results {

// Highlighted texts: the reinforcement messages and "Increase bolt size".
inline constexpr platform::Color highlightColour{0, 0, 255};

inline constexpr const char* tensileModeHeader = "Governing Tensile Failure Mode:";
// Below "Not carried, see note N" where the tension that governs falls where no anchor can carry
// it.
inline constexpr const char* notCarriedReason = "No anchor resists this tension";
inline constexpr const char* shearModeHeader = "Governing Shear Failure Mode:";

// The name a pane gives a governing-mode keyword: the upper pane names the tension modes, the
// lower the shear modes; none for any other keyword. A bonded anchor fails in "Bond", not in
// "Pullout".
std::optional<std::string> governingModeName(SketchPane pane, const std::string& mode, bool bonded);

// The equation line of a governing-mode keyword in an edition (DesignCodeIndex: 0 ACI 318-08,
// 1 ACI 318-05, 2 the edition before); empty where no equation governs (a bonded anchor's bond,
// or an edition the table does not know).
std::string GetGoverningEquation(const std::string& mode, std::int16_t designCodeIndex,
                                 bool bonded);

// The text block at (x, y): the pane's header, then the mode's name in the failure colour, bold,
// its equation and the combination it comes from in black, each line's top 2.25 text heights
// below the one before; "None" in black when the pane does not name the keyword.
void PlaceText(platform::DrawingSurface& target, const SketchState& state,
               const ElevationContext& context, float x, float y);

// One text, size 8, bold, blue, at (x, y); the lower pane places it one bolt diameter left of and
// above the point.
void PrintHighlightedText(platform::DrawingSurface& target, const SketchState& state,
                          SketchPane pane, float x, float y, const std::string& text);
// One text at (x, y) in the given colour, weight and size.
void PrintFormattedText(platform::DrawingSurface& target, float x, float y, const std::string& text,
                        platform::Color colour, bool bold, float size);

// One numbered note under "Notes:" (or under the note before): notes[0] is the numbered line,
// the rest continuation lines indented under its text, 1.2 text heights apart; empty ones are
// left out. y receives the top of the last continuation line printed.
void PlaceReinfText(platform::DrawingSurface& target, SketchPane pane, float x, float& y,
                    const std::vector<std::string>& notes);

// The upper pane's plan pages print on the pane itself, around the plan picture.
struct PlanTarget {
    platform::DrawingSurface& window;
    const platform::TwipsPlacement& picture;
};

// Upper pane: when ok, "Anchors OK in " + kind at (x0 + 7d, half the window's height) in the
// window's font, then the reinforcement note; true. Otherwise nothing, false.
bool ShowAnchorsOKInPlan(PlanTarget target, const SketchState& state, bool ok,
                         const std::vector<std::string>& reinforcementNote,
                         const std::string& kind);
// Lower pane: when ok, the bolt drawn whole, the arrow of the kind ("tension" or "shear"; no
// arrow for another kind) and "Anchors OK in " + kind in size 8 at (x0 + 5.5d, half the height);
// true. Otherwise nothing, false.
bool ShowAnchorsOKInPlan(platform::DrawingSurface& picture, SketchState& state,
                         const ElevationContext& context, bool ok, const std::string& kind);
// "Anchors fail in " + kind right of the plan picture, and, when reinforcement is not chosen,
// "Reinforcement may" / "be used" / "to resist " + kind two text heights lower.
void ShowAnchorsFail(PlanTarget target, const SketchState& state, const std::string& kind,
                     bool reinforced);
// The note of the anchor reinforcement chosen for the kind (none when the note is empty), one
// highlighted line after another, left of the plan picture near the top.
void ShowReinforcementNote(PlanTarget target, const SketchState& state,
                           const std::vector<std::string>& note);

} // namespace kelvarin::results
