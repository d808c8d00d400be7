#include "app/input/member/member_rules.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>

namespace kelvarin::input {

namespace {

// ACI 318 9.5.2.3: fr = 7.5 lambda sqrt(f'c), psi.
constexpr float ruptureCoefficient = 7.5f;
// ACI 318 8.6.1: lambda for all-lightweight and sand-lightweight concrete.
constexpr float allLightweightFactor = 0.75f;
constexpr float sandLightweightFactor = 0.85f;
constexpr std::int16_t allLightweight = 1;
constexpr std::int16_t sandLightweight = 2;
// Concrete of at least this unit weight (pcf) is normal-weight.
constexpr float normalWeightFrom = 115.0f;
constexpr double eighthsPerInch = 8.0;

} // namespace

void ComputeConcreteCrackingStrength(ConcreteMemberRecord& concrete) {
    reportingErrors("ComputeConcreteCrackingStrength", "modAnchorDesign", [&] {
        float lambda = 1.0f;
        if (concrete.ConcreteType == allLightweight)
            lambda = allLightweightFactor;
        else if (concrete.ConcreteType == sandLightweight)
            lambda = sandLightweightFactor;
        if (!(concrete.CompressiveStrength >= 0))
            platform::raiseError(platform::ErrorNumber::InvalidProcedureCall);
        concrete.CrackingStrength =
            ruptureCoefficient *
            static_cast<float>(std::sqrt(double{concrete.CompressiveStrength}));
        if (!(concrete.UnitWeight >= normalWeightFrom))
            concrete.CrackingStrength = concrete.CrackingStrength * lambda;
    });
}

float storedLightweightFactor(std::string_view text) {
    if (text.empty())
        return 1.0f;
    return lightweightFactorInUse(static_cast<float>(platform::val(text)));
}

float lightweightFactorInUse(float stored) {
    return stored > 0 && stored <= 1 ? stored : 1.0f;
}

float englishBarDiameter(float barNumber) {
    const double inches = barNumber / eighthsPerInch;
    return static_cast<float>(std::round(inches * 1000.0) / 1000.0);
}

} // namespace kelvarin::input
