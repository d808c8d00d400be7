/*
 * Holds the rules, captions and strength figures that the reports have in common. The strengths
 * are read from results the engine already holds: anchorTensionStrengths joins an anchor's own
 * capacity with a factor of the first group result, which firstGroupResult finds. The caption
 * pairs and the clock are static objects handed out by reference, so a change made through one
 * reference is seen by every later reader in the process.
 */
#include "report/frame/report_definitions.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"

#include <ctime>

namespace vantrel {

bool withoutServiceLoadSections(const std::string& DesignCode) {
    return DesignCode == "ACI 318 - 2002" || DesignCode == "ACI 318 - 2005";
}

bool pulloutFromProduct(const grendolt::Main& pier) {
    const auto anchors = pier.Anchors();
    // Items are numbered from 1. A missing or empty collection gives null, and the answer is then
    // false.
    const auto first = anchors && anchors->Count() > 0 ? anchors->Item(1) : nullptr;
    return first && (first->AnchorType == grendolt::cvAnchorType::PostInstalledMechanical ||
                     first->AnchorType == grendolt::cvAnchorType::PostInstalledBonded);
}

// The result stays owned by its load, so the pointer must not be kept beyond the design's results.
// Combinations without a group result are passed over.
const grendolt::cAnchorCapacity* firstGroupResult(const grendolt::Main* pier) {
    if (const auto resolved = pier ? pier->ResolvedUltimateLoads() : nullptr)
        for (const auto& load : *resolved)
            if (load && load->GroupCapacity)
                return load->GroupCapacity.get();
    return nullptr;
}

AnchorTensionStrengths anchorTensionStrengths(const grendolt::Main& pier,
                                              const grendolt::cAnchor& anchor) {
    AnchorTensionStrengths s;
    // Without a capacity the defaults stand: strengths of 0 and factors of 1.
    if (!anchor.Capacity)
        return s;
    const grendolt::cAnchorCapacity& c = *anchor.Capacity;
    // psi c,P is the combinations' (the run gives each the same one).
    const grendolt::cAnchorCapacity* first = firstGroupResult(&pier);
    const float psiCP = first ? first->Psi4 : 1.0f;
    // A factor of 0 or less counts as not set and becomes 1; multiplying by it would wipe out the
    // strength.
    const auto factor = [](float psi) { return psi > 0 ? psi : 1.0f; };
    const bool bonded = anchor.AnchorType == grendolt::cvAnchorType::PostInstalledBonded;
    s.psiCN = factor(anchor.Psi3);
    s.psiCP = bonded ? 1.0f : factor(psiCP);
    // With psi c,N of 1.25 and a basic strength of 10, breakout is 12.5. The pryout below compares
    // against this factored value, so it must be worked out first.
    s.breakout = static_cast<float>(static_cast<double>(s.psiCN) * c.TensileConcBreakOutStrength);
    s.pullout = static_cast<float>(static_cast<double>(s.psiCP) * c.TensilePullOutStrength);
    if (anchor.HasShear) {
        // The anchor's own bond strength, which its pryout takes whether it resists tension or
        // not.
        const float bond = anchor.PryoutBondStrength();
        // With a breakout of 12.5, a bond of 10 governs and a kcp of 2 gives a pryout of 20. On a
        // tie the breakout is taken and the flag stays false.
        s.pryoutOfBond = bonded && bond < s.breakout;
        const float taken = s.pryoutOfBond ? bond : s.breakout;
        s.pryout = static_cast<float>(anchor.PryoutCoefficientKcp() * taken);
    }
    return s;
}

std::string loadRemark(bool hasShear, bool hasTension) {
    // Tested first, since either single test below would also match an anchor that takes neither
    // load.
    if (!hasShear && !hasTension)
        return "No Shear or Tension";
    if (!hasShear)
        return "No Shear";
    if (!hasTension)
        return "No Tension";
    return {};
}

UnitLabels& InputUnitLabels() {
    static UnitLabels labels;
    return labels;
}

UnitLabels& OutputUnitLabels() {
    static UnitLabels labels;
    return labels;
}

// The captions are given by position, in the order of the UnitLabels members: force, moment,
// length, area, unit weight, stress. Reordering that struct would silently swap them.
void SetUnitLabels(cvUnitSystem UnitSystem, UnitLabels& Labels) {
    switch (UnitSystem) {
    case cvUnitSystem::English:
        Labels = {"(kip)", "(kip-ft)", "(in.)", "(sq. in.)", "(pcf)", "(psi)"};
        break;
    case cvUnitSystem::Metric:
        // Metric force in kilograms (force); strengths in kg per square centimetre as metric
        // practice writes them.
        Labels = {"(kg)", "(kg-m)", "(m)", "(sq. m)", "(kg/cu. m)", "(kg/sq. cm)"};
        break;
    case cvUnitSystem::SI:
        Labels = {"(kN)", "(kN-m)", "(m)", "(sq. m)", "(kN/cu. m)", "(MPa)"};
        break;
    }
}

std::string unitSystemName(cvUnitSystem system) {
    switch (system) {
    case cvUnitSystem::English:
        return "English";
    case cvUnitSystem::Metric:
        return "Metric";
    case cvUnitSystem::SI:
        return "SI";
    }
    return {};
}

std::function<ReportDate()>& reportClock() {
    static std::function<ReportDate()> clock = [] {
        std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        // std::tm counts years from 1900 and months from 0, so 126 and 6 become 2026 and 7.
        return ReportDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
                          local.tm_hour,        local.tm_min,     local.tm_sec};
    };
    return clock;
}

std::string usShortDate(const ReportDate& date) {
    return std::to_string(date.month) + "/" + std::to_string(date.day) + "/" +
           std::to_string(date.year);
}

} // namespace vantrel
