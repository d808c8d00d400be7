#pragma once
// The kind of a load combination, told from its description: seismic combinations take the
// seismic strength factors and seismic pullout values, short-term ones the product's bond strength
// increase. The design run, the result pages and the reports all classify with this one function.

#include <string_view>

namespace grendolt {

struct CombinationKind {
    bool isSeismic = false;
    bool isShortTerm = false;
};

// Seismic: "Earthquake", "EQ", "Seismic", "Seis"; short-term: "Wind", "WL", "Test", "Other".
// A keyword counts where it begins a word: in any letter case, with no letter directly before it
// ("1.2D+1.0EQ" and "EQx" are seismic, "Frequent live" is not).
CombinationKind classifyCombination(std::string_view description);

} // namespace grendolt
