#pragma once
// The kind of a load combination, told from its description and the design's seismic risk:
// seismic combinations take the seismic strength factors and seismic pullout values, short-term
// ones the product's bond strength increase. The design run, the result pages and the reports all
// classify with this one function.

#include <string_view>

namespace grendolt {

struct CombinationKind {
    bool isSeismic = false;
    bool isShortTerm = false;
};

// Whether a design of this seismic risk (collAnchors::SeismicRiskFactor: 0 none, 1 moderate or
// intermediate, 2 high) takes the seismic provisions (ACI 318 D.3.3) at all.
bool hasSeismicRisk(float seismicRiskFactor);

// Seismic: "Earthquake", "EQ", "Seismic", "Seis"; short-term: "Wind", "WL", "Test", "Other".
// A keyword counts where it begins a word: in any letter case, with no letter directly before it
// ("1.2D+1.0EQ" and "EQx" are seismic, "Frequent live" is not). A design without a seismic risk
// has no seismic combination, whatever its names: none takes a product's seismic values or a
// seismic factor.
CombinationKind classifyCombination(std::string_view description, float seismicRiskFactor);

} // namespace grendolt
