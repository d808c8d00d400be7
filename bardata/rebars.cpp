// Reinforcing-bar records.

#include "bardata/rebars.h"

#include <exception>

namespace hovattel {

void cRebars::GetRebarParameters(RebarData& udtRebarResults) const {
    udtRebarResults.iId = Id;
    udtRebarResults.iSize = Size;
    udtRebarResults.rDiameter = Diameter;
    udtRebarResults.rArea = Area;
    udtRebarResults.rWeight = Weight;
}

std::shared_ptr<cRebars> RebarCollection::Add(const std::string& Key, const std::string& sKey) {
    auto bar = std::make_shared<cRebars>();
    bar->Key = Key;
    try {
        Append(bar, sKey);
    } catch (const std::exception&) {
        // The caller gets the bar all the same; it is simply not in the list.
    }
    return bar;
}

void RebarCollection::SaveRebarParameters() {
    const long n = Count();
    if (n == 0)
        return;
    std::vector<RebarData> copy(static_cast<std::size_t>(n) + 1);
    long i = 0;
    for (const auto& bar : *this)
        bar->GetRebarParameters(copy[static_cast<std::size_t>(++i)]);
    copy_ = std::move(copy);
}

} // namespace hovattel
