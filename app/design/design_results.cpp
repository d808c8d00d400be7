/*
 * Carries the strengths and ratios of the last run from the engine model into designResults(), and
 * decides for tension and for shear whether every resolved factored combination passes.
 * GetGroupCapacity drives it: anchor strengths first, then the group's record and the ratios of
 * each combination, and last CheckLoadInteraction, which marks passing combinations by ID and lets
 * AllLoadsFlagged reduce the marks to one flag a side. It reads the engine that
 * SaveParametersInClass filled, so it has to follow that call, as in RunDesign.
 */
#include "app/design/design_results.h"

#include "app/data/element.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/design_run.h"
#include "app/design/run_messages.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/run/interaction.h"
#include "platform/errors/errors.h"

#include <cmath>

namespace kelvarin::design {

using grendolt::require;

namespace {

constexpr const char* moduleName = "modAnchorDesign";

void mark(std::vector<bool>& marks, std::int32_t id) {
    // An ID without a slot is dropped instead of raising an error; its mark stays unset, so
    // AllLoadsFlagged counts that combination as failing.
    if (id >= 0 && static_cast<std::size_t>(id) < marks.size())
        marks[static_cast<std::size_t>(id)] = true;
}

// The seven strengths, into an anchor's record or the group's.
template <class Record> void copyCapacities(const grendolt::cAnchorCapacity& from, Record& to) {
    to.TensileSteelStrength = from.TensileSteelStrength;
    to.TensileBreakoutStrength = from.TensileConcBreakOutStrength;
    to.PullOutStrength = from.TensilePullOutStrength;
    to.SideFaceBlowoutStrength = from.TensileConcSideFaceBlowoutStrength;
    to.ShearSteelStrength = from.ShearSteelStrength;
    to.ShearBreakoutStrength = from.ShearConcBreakOutStrength;
    to.PryOutStrength = from.ShearConcPryOutStrength;
}

// The group's strengths are those of the first combination; each side's governing mode is that
// of the combination that governs the side, the one with the largest ratio, since the remedy a
// person chooses (reinforcement, a deeper anchor) answers the mode that fails. Of equal ratios
// the last governs, as in the run (and so in the reports' basis): combinations not carried all
// read 999.
void copyGroupCapacities(const grendolt::collLoads& resolved, GroupCapacityRecord& to) {
    // Needs at least one combination, which the caller's count test ensures: Item(1) is read here,
    // and both pointers are dereferenced after the loop untested.
    copyCapacities(require(require(resolved.Item(1)).GroupCapacity), to);
    const grendolt::cLoads* tension = nullptr;
    const grendolt::cLoads* shear = nullptr;
    float tensionRatio = 0;
    float shearRatio = 0;
    for (const auto& combination : resolved) {
        const auto& capacity = require(require(combination).GroupCapacity);
        const float t = std::fabs(capacity.TensileInteractionRatio());
        const float v = std::fabs(capacity.ShearInteractionRatio());
        // Ratios of 0.8, 0.95 and 0.95 leave the third combination here, since an equal ratio
        // replaces the earlier one. The null test takes the first combination even when its ratio
        // is not a number.
        if (!tension || t >= tensionRatio) {
            tension = combination.get();
            tensionRatio = t;
        }
        if (!shear || v >= shearRatio) {
            shear = combination.get();
            shearRatio = v;
        }
    }
    to.GoverningTensionMode = require(tension->GroupCapacity).GovernTensileConcStrength;
    to.GoverningTensionCombinationID = tension->ID;
    to.GoverningTensionCombination = tension->Description;
    to.GoverningShearMode = require(shear->GroupCapacity).GovernShearConcStrength;
    to.GoverningShearCombinationID = shear->ID;
    to.GoverningShearCombination = shear->Description;
}

} // namespace

LoadInteractionFlags& loadInteractionFlags() {
    static LoadInteractionFlags flags;
    return flags;
}

bool GetGroupCapacity() {
    // SaveParametersInClass sets this once it ends without failures; a run that stopped there has
    // already told the person, so no second message is given.
    if (!detail::lastRunComplete())
        return false;
    DesignResults& results = designResults();
    try {
        auto& engine = require(DesignEngine());
        const auto& anchors = require(engine.Anchors());
        redim(results.AnchorCapacityResults, static_cast<std::size_t>(anchors.Count()));
        for (const auto& anchor : anchors)
            copyCapacities(require(require(anchor).Capacity),
                           element(results.AnchorCapacityResults, require(anchor).ID, moduleName));

        const auto& resolved = require(engine.ResolvedUltimateLoads());
        const long count = resolved.Count();
        // Without combinations the flags keep the 0 that the run's clearing left. Checking an
        // empty collection would set both to -1, as AllLoadsFlagged would find nothing failing.
        if (count > 0) {
            copyGroupCapacities(resolved, results.GroupCapacityResults);
            const auto size = static_cast<std::size_t>(count);
            redim(results.UltimateTensionRatios, size);
            redim(results.UltimateShearRatios, size);
            redim(results.UltimateInteractionSums, size);
            for (const auto& combination : resolved) {
                const auto& capacity = require(require(combination).GroupCapacity);
                const long id = combination->ID;
                const float tension = std::fabs(capacity.TensileInteractionRatio());
                const float shear = std::fabs(capacity.ShearInteractionRatio());
                element(results.UltimateTensionRatios, id, moduleName) = tension;
                element(results.UltimateShearRatios, id, moduleName) = shear;
                // Both ratios are taken without sign, so 0.7 in tension and -0.4 in shear add up
                // to 1.1, not 0.3. The sum is only recorded here; the verdict comes from
                // checkCombination.
                element(results.UltimateInteractionSums, id, moduleName) = shear + tension;
            }
            CheckLoadInteraction(resolved);
        }
        return true;
    } catch (...) {
        // What was copied before the error stays in designResults(); the false returned makes
        // RunDesign mark the results as neither available nor current.
        RecordError(programName, "GetGroupCapacity", moduleName);
        detail::tellPerson(
            "The results of the design could not be read.",
            {{detail::currentErrorDescription(), "Check the input and run the design again."}});
        return false;
    }
}

void CheckLoadInteraction(const grendolt::collLoads& Loads) {
    auto& flags = loadInteractionFlags();
    flags.AnchorsOkInTension = flagFalse;
    flags.AnchorsOkInShear = flagFalse;
    // One more than the count, so that an ID equal to the count has a slot: 3 combinations give
    // indexes 0 to 3. Marks are kept by ID, so the IDs must be distinct.
    const auto size = static_cast<std::size_t>(std::max(Loads.Count(), 0L)) + 1;
    std::vector<bool> tensionOk(size, false);
    std::vector<bool> shearOk(size, false);
    for (const auto& combination : Loads) {
        try {
            const grendolt::InteractionVerdict verdict =
                grendolt::checkCombination(require(combination));
            if (verdict.tension)
                mark(tensionOk, combination->ID);
            if (verdict.shear)
                mark(shearOk, combination->ID);
        } catch (...) {
            // A combination that cannot be read gets no marks, so it counts as failing.
        }
    }
    AllLoadsFlagged(flags.AnchorsOkInTension, tensionOk, Loads);
    AllLoadsFlagged(flags.AnchorsOkInShear, shearOk, Loads);
}

void AllLoadsFlagged(std::int16_t& Flag, const std::vector<bool>& Marks,
                     const grendolt::collLoads& Loads) {
    Flag = flagTrue;
    for (const auto& combination : Loads) {
        // A null combination takes the ID -1, which fails the range test before Marks is indexed
        // and so clears the flag.
        const std::int32_t id = combination ? combination->ID : -1;
        if (id < 0 || static_cast<std::size_t>(id) >= Marks.size() ||
            !Marks[static_cast<std::size_t>(id)]) {
            Flag = flagFalse;
            return;
        }
    }
}

} // namespace kelvarin::design
