#pragma once
// The names of the governing failure modes that the design run stores in a combination's
// cAnchorCapacity (GovernTensileConcStrength, GovernShearConcStrength) and that the result pages,
// the sketches and the reports compare against. The project file and the reports carry these
// texts as they stand.

namespace grendolt::governing {

// Tension (ACI 318 D.5): steel, concrete breakout, pullout, side-face blowout.
inline constexpr const char* tensileSteel = "TENSILESTEEL";
inline constexpr const char* tensileBreakout = "TENSILECONCBREAKOUT";
inline constexpr const char* pullout = "PULLOUT";
inline constexpr const char* sideFaceBlowout = "SIDEFACEBLOWOUT";

// Shear (ACI 318 D.6): steel, concrete breakout, pryout.
inline constexpr const char* shearSteel = "SHEARSTEEL";
inline constexpr const char* shearBreakout = "SHEARCONCBREAKOUT";
inline constexpr const char* pryout = "PRYOUT";

} // namespace grendolt::governing
