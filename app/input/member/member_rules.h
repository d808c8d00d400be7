#pragma once
// Rules of the member page that work on the project data alone: the concrete's cracking
// strength, the stored lightweight factor and the diameter of an English bar number.

#include "app/data/project_data.h"

#include <cstdint>
#include <string_view>

namespace kelvarin::input {

// Writes project data: Concrete.CrackingStrength := the modulus of rupture fr = 7.5 lambda
// sqrt(f'c) (ACI 318 9.5.2.3, psi), lambda by ConcreteType (1 all-lightweight 0.75, 2
// sand-lightweight 0.85, else 1) and applied only below a unit weight of 115 pcf. A negative
// f'c is reported through RecordError and leaves CrackingStrength as it was.
void ComputeConcreteCrackingStrength(ConcreteMemberRecord& concrete);

// The lightweight concrete modification factor that a typed text stores: its leading number
// when the text is not empty and the number lies in (0, 1], otherwise 1 (normal-weight concrete).
float storedLightweightFactor(std::string_view text);

// The factor a stored value stands for: the value when it lies in (0, 1], otherwise 1 (a new
// project stores 0, which the design reads as normal-weight concrete). The page shows this.
float lightweightFactorInUse(float stored);

// The diameter of an English bar number, which counts eighths of an inch (bar 9: 1.125 in),
// rounded to three decimals.
float englishBarDiameter(float barNumber);

} // namespace kelvarin::input
