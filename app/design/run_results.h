#pragma once
// One read-only view of the last design run for the result pages, the sketches and the reports:
// whether results are available, whether the run completed, the interaction flags and ratios the
// program computed, and const access to the engine's model of that run (its anchors, their
// capacities, the resolved combinations with their group capacities, and the strips). Nothing is
// copied: the view reads the run's stores each time, so it always shows the last run.
//
// It is the one place that decides whether there are results: while none are available (before
// the first run, after File New, Open or Close, after a run that failed) every reading is empty
// (no engine, no ratios, zero strengths, no OK verdict), so no page can show another project's
// or an earlier run's numbers.
//
// Like the engine's model, the view belongs to the user-interface thread. The model it hands out
// lives until the next run starts; do not keep its pointers across a run.

#include "app/data/project_data.h"

#include <cstddef>
#include <vector>

namespace grendolt {
class Main;
class collAnchors;
class cAnchor;
class cAnchorCapacity;
class collLoads;
class cLoads;
} // namespace grendolt

namespace skelmar {
class clsStripInfo;
}

namespace kelvarin::design {

class RunResults {
public:
    // The Run command has produced results (the run and the copy-back both succeeded) for the
    // project on screen.
    bool available() const;
    // Available, and the input has not changed since the run (the explorer's marks show this).
    bool current() const;
    // The last run computed the design; false before the first run and while a run is filled.
    bool lastRunCompleted() const;

    // Every resolved factored combination passes the tension-shear interaction (ACI 318 D.7) on
    // that side. False when no run has set them.
    bool anchorsOkInTension() const;
    bool anchorsOkInShear() const;

    // Per resolved factored combination, indexed by its ID (index 0 is unused): |tension ratio|,
    // |shear ratio| and their sum, as the last run left them; empty before a completed run.
    const std::vector<float>& tensionRatios() const;
    const std::vector<float>& shearRatios() const;
    const std::vector<float>& interactionSums() const;
    // The ratio of combination id, or 0 when the run left none for it.
    float tensionRatio(long id) const;
    float shearRatio(long id) const;
    float interactionSum(long id) const;

    // The strengths as the program copied them back: per anchor by ID, and of the group under the
    // first resolved combination, with the governing modes.
    const std::vector<AnchorRecord>& anchorCapacities() const;
    const GroupCapacityRecord& groupCapacity() const;
    // The projected areas of the group computed by the run (sq in).
    float tensileGroupArea() const;
    float shearGroupArea() const;

    // The engine's model of the last run; null before the first run (and the parts it did not
    // reach after a run that failed early).
    const grendolt::Main* engine() const;
    const grendolt::collAnchors* anchors() const;
    // The anchor whose ID is id, or null.
    const grendolt::cAnchor* anchor(long id) const;
    // The factored combinations as the run resolved them onto the group; each carries its
    // GroupCapacity (design strengths and interaction ratios).
    const grendolt::collLoads* resolvedCombinations() const;
    const grendolt::collLoads* resolvedAllowableCombinations() const;
    // The resolved combination whose ID is id, or null; and its group capacity, or null.
    const grendolt::cLoads* resolvedCombination(long id) const;
    const grendolt::cAnchorCapacity* groupCapacityOf(long id) const;
    // The X- and Z-strips of the group and the host member's size they were measured in.
    const skelmar::clsStripInfo* strips() const;

    // The factored load that anchor reinforcement must carry where the design leaves the
    // concrete breakout to it (ACI 318-08 D.5.2.9 in tension, D.6.2.9 in shear), in kips, and
    // the resolved combination that gives the largest one (the first of equal ones); combination
    // 0 and no load when no combination loads the anchors so.
    struct ReinforcementLoad {
        long combination = 0;
        float kips = 0;
    };
    // Tension: the sum of the tensions of the anchors in tension, their share of the axial load
    // and of both moments together (a moment pulls some anchors harder than the axial load).
    ReinforcementLoad reinforcementTension() const;
    // Shear along X (alongX) or along Z: the combination's shear on the group.
    ReinforcementLoad reinforcementShear(bool alongX) const;
};

// The view of the last run.
RunResults lastRun();

// The two design concrete breakout strengths in shear that the shear page shows for each
// direction of a grid: the load perpendicular to the edge and the load parallel to it
// (ACI 318 D.6.2.1(c)).
enum class ShearBreakoutCell { Perpendicular, Parallel };

// Which of the two the page marks as governing where concrete breakout governs the group: the
// smaller one, unless the design leaves it out (the project's ConsiderShearBreakOut and
// ConsiderParallelShearBreakOut), then the other; equal strengths go to the perpendicular one.
ShearBreakoutCell governingShearBreakoutCell(float perpendicular, float parallel,
                                             bool considerPerpendicular, bool considerParallel);

} // namespace kelvarin::design
