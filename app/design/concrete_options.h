#pragma once
// Rules of the concrete and reinforcement options: the default modulus of elasticity of the
// concrete from its strength and unit weight, and the unit in which the stored bar yield
// strength is shown. No Qt.

#include <cstdint>
#include <optional>

namespace kelvarin::design {

// Ec = 33 wc^1.5 sqrt(f'c) psi (ACI 318 8.5.1), worked in the design's input units: English
// (f'c psi, wc pcf, Ec psi), Metric (kg/sq cm, kg/cu m, Ec kg/sq cm) or SI (MPa, kN/cu m, Ec MPa).
// The metric and SI strength and unit weight are converted to psi and pcf and held in single
// precision before the power and the root, as they always have been; Ec is rounded to three
// decimals, a half to even. Nothing for another unit code.
std::optional<double> defaultElasticModulus(std::int16_t inputUnits, double strength,
                                            double unitWeight);

// The stored bar yield strength ("RebarOptions" "YieldStrength", and the design's) is in psi;
// the options dialog shows it in ksi (English), kg/sq cm (Metric) or MPa (SI). The psi in one
// unit shown; 1 for another unit code, which shows psi.
double yieldPsiPerShownUnit(std::int16_t inputUnits);

} // namespace kelvarin::design
