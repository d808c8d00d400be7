#include "app/design/concrete_options.h"

#include <cmath>

namespace kelvarin::design {

namespace {

constexpr double kgPerCuMPerPcf = 16.01846;
constexpr double kNPerCuMToPcf = 6.365879821;
constexpr double psiPerKgPerSqCm = 14.22334391;
constexpr double psiPerMPa = 145.0377439;
constexpr double mPaPerPsi = 0.006894757;
constexpr double psiPerKsi = 1000;
constexpr double modulusCoefficient = 33; // ACI 318 8.5.1, wc in pcf and f'c in psi

double ecPsi(float unitWeightPcf, float strengthPsi) {
    return modulusCoefficient * std::pow(static_cast<double>(unitWeightPcf), 1.5) *
           std::sqrt(static_cast<double>(strengthPsi));
}

// Three decimals, a half to even (the default rounding mode).
double roundToThousandths(double value) {
    return std::nearbyint(value * 1000) / 1000;
}

} // namespace

std::optional<double> defaultElasticModulus(std::int16_t inputUnits, double strength,
                                            double unitWeight) {
    double modulus = 0;
    switch (inputUnits) {
    case 0:
        modulus = modulusCoefficient * std::pow(unitWeight, 1.5) * std::sqrt(strength);
        break;
    case 1:
        modulus = ecPsi(static_cast<float>(unitWeight / kgPerCuMPerPcf),
                        static_cast<float>(strength * psiPerKgPerSqCm)) /
                  psiPerKgPerSqCm;
        break;
    case 2:
        modulus = ecPsi(static_cast<float>(unitWeight * kNPerCuMToPcf),
                        static_cast<float>(strength * psiPerMPa)) *
                  mPaPerPsi;
        break;
    default:
        return std::nullopt;
    }
    return roundToThousandths(modulus);
}

double yieldPsiPerShownUnit(std::int16_t inputUnits) {
    switch (inputUnits) {
    case 0:
        return psiPerKsi;
    case 1:
        return psiPerKgPerSqCm;
    case 2:
        return psiPerMPa;
    default:
        return 1;
    }
}

} // namespace kelvarin::design
