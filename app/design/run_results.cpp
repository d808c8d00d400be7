#include "app/design/run_results.h"

#include "app/data/program_state.h"
#include "app/design/design_results.h"
#include "app/design/design_run.h"
#include "app/design/run_messages.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"

#include <cmath>

namespace kelvarin::design {

namespace {

float at(const std::vector<float>& values, long id) {
    if (id < 0 || static_cast<std::size_t>(id) >= values.size())
        return 0;
    return values[static_cast<std::size_t>(id)];
}

template <class Collection> auto* withId(const Collection* items, long id) {
    using Item = typename std::remove_reference_t<decltype(*items->begin())>::element_type;
    const Item* found = nullptr;
    if (!items)
        return found;
    for (const auto& item : *items)
        if (item && item->ID == id)
            return static_cast<const Item*>(item.get());
    return found;
}

// Without results of the project on screen every reading is empty, as before the first run.
const std::vector<float> noRatios;
const std::vector<AnchorRecord> noAnchorRecords;
const GroupCapacityRecord noGroupCapacity;

} // namespace

bool RunResults::available() const {
    return programState().ResultsAvailable != 0;
}

bool RunResults::current() const {
    return available() && programState().ResultsCurrent != 0;
}

bool RunResults::lastRunCompleted() const {
    return available() && detail::lastRunComplete();
}

bool RunResults::anchorsOkInTension() const {
    return available() && loadInteractionFlags().AnchorsOkInTension != 0;
}

bool RunResults::anchorsOkInShear() const {
    return available() && loadInteractionFlags().AnchorsOkInShear != 0;
}

const std::vector<float>& RunResults::tensionRatios() const {
    return available() ? designResults().UltimateTensionRatios : noRatios;
}

const std::vector<float>& RunResults::shearRatios() const {
    return available() ? designResults().UltimateShearRatios : noRatios;
}

const std::vector<float>& RunResults::interactionSums() const {
    return available() ? designResults().UltimateInteractionSums : noRatios;
}

float RunResults::tensionRatio(long id) const {
    return at(tensionRatios(), id);
}

float RunResults::shearRatio(long id) const {
    return at(shearRatios(), id);
}

float RunResults::interactionSum(long id) const {
    return at(interactionSums(), id);
}

const std::vector<AnchorRecord>& RunResults::anchorCapacities() const {
    return available() ? designResults().AnchorCapacityResults : noAnchorRecords;
}

const GroupCapacityRecord& RunResults::groupCapacity() const {
    return available() ? designResults().GroupCapacityResults : noGroupCapacity;
}

float RunResults::tensileGroupArea() const {
    return available() ? designResults().LastTensileGroupArea : 0;
}

float RunResults::shearGroupArea() const {
    return available() ? designResults().LastShearGroupArea : 0;
}

const grendolt::Main* RunResults::engine() const {
    return available() ? DesignEngine().get() : nullptr;
}

const grendolt::collAnchors* RunResults::anchors() const {
    const auto* main = engine();
    return main ? main->Anchors().get() : nullptr;
}

const grendolt::cAnchor* RunResults::anchor(long id) const {
    return withId(anchors(), id);
}

const grendolt::collLoads* RunResults::resolvedCombinations() const {
    const auto* main = engine();
    return main ? main->ResolvedUltimateLoads().get() : nullptr;
}

const grendolt::collLoads* RunResults::resolvedAllowableCombinations() const {
    const auto* main = engine();
    return main ? main->ResolvedAllowableLoads().get() : nullptr;
}

const grendolt::cLoads* RunResults::resolvedCombination(long id) const {
    return withId(resolvedCombinations(), id);
}

const grendolt::cAnchorCapacity* RunResults::groupCapacityOf(long id) const {
    const auto* combination = resolvedCombination(id);
    return combination ? combination->GroupCapacity.get() : nullptr;
}

const skelmar::clsStripInfo* RunResults::strips() const {
    const auto* group = anchors();
    return group ? group->OStripInfo.get() : nullptr;
}

namespace {

// The larger of two loads keeps its combination; the first of equal ones stays.
void keepLarger(RunResults::ReinforcementLoad& kept, long combination, double kips) {
    if (kips > kept.kips)
        kept = {combination, static_cast<float>(kips)};
}

} // namespace

RunResults::ReinforcementLoad RunResults::reinforcementTension() const {
    // A resolved combination's axial load is the tension of its anchors in tension (negative),
    // each anchor's share of the axial load and of both moments, as a grid and a bolt circle
    // resolve it.
    ReinforcementLoad largest;
    if (const auto* combinations = resolvedCombinations())
        for (const auto& combination : *combinations)
            if (combination && combination->Axial < 0)
                keepLarger(largest, combination->ID, -double(combination->Axial));
    return largest;
}

RunResults::ReinforcementLoad RunResults::reinforcementShear(bool alongX) const {
    ReinforcementLoad largest;
    if (const auto* combinations = resolvedCombinations())
        for (const auto& combination : *combinations)
            if (combination)
                keepLarger(largest, combination->ID,
                           std::fabs(alongX ? combination->ShearX : combination->ShearZ));
    return largest;
}

RunResults lastRun() {
    return {};
}

ShearBreakoutCell governingShearBreakoutCell(float perpendicular, float parallel,
                                             bool considerPerpendicular, bool considerParallel) {
    if (perpendicular > parallel)
        return considerParallel ? ShearBreakoutCell::Parallel : ShearBreakoutCell::Perpendicular;
    return considerPerpendicular ? ShearBreakoutCell::Perpendicular : ShearBreakoutCell::Parallel;
}

} // namespace kelvarin::design
