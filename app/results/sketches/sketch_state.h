#pragma once
// The state the result sketches share within one pane: the proportions of the bolt elevation,
// computed from the size of the picture drawn in, the governing-mode keyword of the page shown
// and the colour of failure surfaces. It lives as long as its pane and keeps its values across
// unloading and loading.

#include "engine/model/governing_modes.h"
#include "platform/picture/picture.h"

#include <cstdint>
#include <string>

namespace kelvarin::results {

// The upper pane draws the tension side, the lower pane the shear side; the two differ in a few
// proportions and in the name their errors are reported under.
enum class SketchPane { Top, Bottom };

const char* paneModuleName(SketchPane pane);

// Failure surfaces, steel failure marks and the governing mode's name.
inline constexpr platform::Color failureColour{225, 0, 0};
// The inside of the concrete block and the seam of a hook.
inline constexpr platform::Color concreteColour{200, 200, 200};
inline constexpr platform::Color black{0, 0, 0};

// Governing-mode keywords of the design run.
namespace modes = grendolt::governing;

// Lengths in twips of the picture last sized; d (rBoltDia) is the unit of the sketch.
struct SketchState {
    float rBoltX = 0;  // x of the bolt axis
    float rNutTop = 0; // top of the nut: the reference level of the elevation
    float rBoltDia = 0;
    float rWasherWidth = 0;
    float rNutWidth = 0;
    float rWasherThick = 0;
    float rNutThick = 0;
    float rShaftLength = 0;
    float rHeadWidth = 0;
    float rHeadThick = 0;
    std::int16_t iBlockHalfWidth = 0; // half-width of the concrete block in bolt diameters
    float rShaftTop = 0;              // set by the top pane's elevation only
    float rShaftBottom = 0;
    std::string sFailureMode;
    platform::Color lFailureColor = failureColour;
};

} // namespace kelvarin::results
