#include "app/input/member/member_rules.h"

#include "app/data/error_reporting.h"
#include "app/data/member_kind.h"
#include "app/data/program_state.h"
#include "app/input/geometry/geometry_support.h"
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
constexpr long octagonSides = 8;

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

std::optional<ReinforcementCaptions> reinforcementCaptions(std::string_view memberType) {
    static constexpr ReinforcementCaptions aroundTies{
        "Longitudinal Rebar Size:", "Tiebar Size:", "No. of Bars in X-Face:",
        "No. of Bars in Z-Face:", "Tie Spacing:"};
    switch (memberKindOf(memberType)) {
    case MemberKind::PedestalOrColumn:
        return aroundTies;
    case MemberKind::Wall:
        return ReinforcementCaptions{"Vertical Rebar Size:", "Horizontal Rebar Size:",
                                     "Vertical Rebar Spacing:", "", "Horizontal Rebar Spacing:"};
    case MemberKind::Beam:
        return ReinforcementCaptions{"Flexure Rebar Size:", "Shear Rebar Size:",
                                     "Flexure Rebar Spacing:", "", "Shear Rebar Spacing:"};
    case MemberKind::Footing:
        return ReinforcementCaptions{
            "Transverse Rebar Size:", "Longitudinal Rebar Size:", "Transverse Rebar Spacing:", "",
            "Longitudinal Rebar Spacing:"};
    case MemberKind::Other:
        break;
    }
    return std::nullopt;
}

UnitCaptions unitCaptions(std::int16_t inputUnits) {
    switch (inputUnits) {
    case 0:
        return {"(in.)", "(psi)", "(pcf)"};
    case 1:
        return {"(mm)", "(kg/sq. cm)", "(kg/cu. m)"};
    case 2:
        return {"(mm)", "(MPa)", "(kN/cu. m)"};
    default:
        return {};
    }
}

std::int16_t octagonTotalBars(std::int16_t perSide) {
    return geometry::detail::int16Result(octagonSides * perSide - octagonSides);
}

float octagonBarsPerSide(std::int16_t totalBars) {
    return static_cast<float>(totalBars) / octagonSides + 1;
}

float octagonWidth(float sideLength) {
    static const double tanEighthPi = std::tan(geometry::detail::pi / 8);
    return static_cast<float>(sideLength / tanEighthPi);
}

void takeOwnSizeAsExtent(ConcreteMemberRecord& concrete) {
    float extent = 0;
    if (concrete.MemberShape == geometry::detail::circular)
        extent = concrete.Diameter;
    else if (concrete.MemberShape == geometry::detail::octagonal && concrete.OctSideLength > 0)
        extent = octagonWidth(concrete.OctSideLength);
    if (!(extent > 0))
        return;
    concrete.Width = extent;
    concrete.Length = extent;
}

bool isAcceptedDefault(std::string_view text) {
    const auto value = platform::parseFloat(text);
    return value && *value > 0;
}

std::string acceptedDefault(const std::string& stored, const char* factory) {
    return isAcceptedDefault(stored) ? stored : factory;
}

} // namespace kelvarin::input
