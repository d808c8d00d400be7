#pragma once
// How the result tables read the last run: a part of the run that must be there, and the group
// result of a factored combination by its place in the run's list. A statement whose failure is
// skipped (the cell or label it fills stays as it was) goes through ignoringErrors.

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "platform/errors/require.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace kelvarin::results {

// The object, or error 91 (object variable not set) when the run left none.
using platform::require;

// The group result of factored combination i, by its place in the run's list.
inline const grendolt::cAnchorCapacity& capacityAt(const design::RunResults& run, int i) {
    return require(require(require(run.resolvedCombinations()).Item(i)).GroupCapacity);
}

// The group result of factored combination i for the cells of its row: read from the run the
// first time a cell asks for it, and kept for the others (read again while the run has none).
class RowCapacity {
public:
    RowCapacity(const design::RunResults& run, int i) : run_(run), i_(i) {}
    const grendolt::cAnchorCapacity& operator()() {
        if (!capacity_)
            capacity_ = &capacityAt(run_, i_);
        return *capacity_;
    }

private:
    const design::RunResults& run_;
    int i_;
    const grendolt::cAnchorCapacity* capacity_ = nullptr;
};

// Whether anchor id of the last run resists tension (else shear): a load it does not resist has
// no strength of its own, "N/A" as the reports print it. True where the run holds no such anchor.
inline bool anchorResists(const design::RunResults& run, std::size_t id, bool tension) {
    if (const grendolt::collAnchors* anchors = run.anchors())
        for (const auto& anchor : *anchors)
            if (anchor && static_cast<std::size_t>(anchor->ID) == id)
                return tension ? anchor->HasTension : anchor->HasShear;
    return true;
}

// The lightweight concrete factor lambda of the run's concrete, which multiplies its basic
// strengths Nb and Vb (ACI 318-08 D.3.6).
inline float lightweightFactor(const design::RunResults& run) {
    return require(require(run.engine()).Concrete()).LightWeightConcreteModFactor();
}

// What the run says of how the anchors carry its combinations, a numbered sentence a line; none
// where the run holds no anchors.
inline std::vector<std::string> loadSharingNotes(const design::RunResults& run) {
    if (const grendolt::collAnchors* anchors = run.anchors())
        return anchors->NumberedLoadSharingNotes();
    return {};
}

// "Not carried, see note N" of factored combination id where the run's anchors do not carry it;
// empty where they do or the run holds no anchors.
inline std::string notCarriedText(const design::RunResults& run, long id) {
    if (const grendolt::collAnchors* anchors = run.anchors())
        return anchors->NotCarriedText(id);
    return {};
}

// The line that says the run used a lower f'c than the one entered; empty when it did not.
inline std::string concreteStrengthLimitNote(const design::RunResults& run) {
    return require(require(run.engine()).Concrete()).CompressiveStrengthLimitNote();
}

} // namespace kelvarin::results
