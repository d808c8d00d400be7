// Group tensile strengths of every resolved combination: steel, concrete breakout Ncbg with the
// eccentricity factor psi_ec,N, pullout (or bond Nag for bonded anchors) and side-face blowout
// Nsbg (ACI 318 D.5.1 to D.5.4), and the breakout and bond records the result pages read.

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/post_installed.h"
#include "engine/model/run_progress.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/carry_on.h"
#include "engine/run/run_fields.h"
#include "engine/run/side_face_blowout.h"
#include "engine/run/tension_arrays.h"
#include "engine/run/tension_run.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>

namespace grendolt {

using tension::elementAt;
using tension::flagAt;

namespace {

// A running sum is held as a 32-bit float after every addition.
void addTo(float& sum, float value) {
    sum = toSingle(static_cast<double>(sum) + value);
}

bool isBonded(const cAnchor& anchor) {
    return anchor.AnchorType == cvAnchorType::PostInstalledBonded;
}

// The pullout strength an anchor adds to the group: its own; in a seismic combination a
// post-installed anchor's seismic one; none for a bonded anchor (its bond strength counts instead)
// and none for an anchor of any other install method in a seismic combination.
const float* pulloutStrength(const cAnchor& anchor, const cAnchorCapacity& capacity, bool seismic) {
    if (!seismic)
        return isBonded(anchor) ? nullptr : &capacity.TensilePullOutStrength;
    if (anchor.InstallMethod == cvInstallMethod::CastIn)
        return &capacity.TensilePullOutStrength;
    if (anchor.InstallMethod == cvInstallMethod::PostInstalled && !isBonded(anchor))
        return &capacity.SeismicTensilePullOutStrength;
    return nullptr;
}

// psi_ec,N of one axis: 1 / (1 + 2 e / (3 hef)) (D.5.2.4).
double eccentricityFactor(double e, double hef) {
    return 1.0 / (1.0 + divide(2.0 * e, 3.0 * hef));
}

// Which anchors of the group (by position, 1..n at 0..n-1) take tension in one combination: the
// first record of the anchor in the combination's list decides.
std::vector<bool> anchorsInTension(const collAnchors& group, const cCombWithAnchors& combination) {
    const collTensionAnchors& records = require(combination.oTensionAnchors);
    // The records by anchor ID, the first of an ID first: each anchor's found through the sorted
    // list rather than by walking the records for every anchor (a circle's combinations have a
    // list each).
    std::vector<std::pair<long, bool>> byId;
    byId.reserve(static_cast<std::size_t>(records.Count()));
    for (const auto& record : records)
        byId.emplace_back(record->AnchorID, record->HasTensionFromLoad);
    std::stable_sort(byId.begin(), byId.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<bool> inTension;
    inTension.reserve(static_cast<std::size_t>(group.Count()));
    for (const auto& anchor : group) {
        const auto at = std::lower_bound(
            byId.begin(), byId.end(), anchor->ID,
            [](const std::pair<long, bool>& entry, long id) { return entry.first < id; });
        inTension.push_back(at != byId.end() && at->first == anchor->ID && at->second);
    }
    return inTension;
}

// The most highly stressed of the anchors in tension (D.4.1), by the share of its own strength
// that its tension takes (Nua,i / Ni). The shares come from coordinates that the same layout may
// hold a little apart: a bolt circle placed by the Anchor Layout page steps round with 2 pi as
// 6.28318 in single precision, which leaves an anchor up to some 1e-5 of the circle's size off
// its mirror place, where a file may hold it exactly. A share is a force over the layout's
// lengths, so the part by which it moves follows the part of the layout's size by which an
// anchor moves: shares that differ by no more than kEqualShare of the larger are alike. Of
// anchors alike to the largest share the lower number is named, so that a mirrored or renumbered
// layout names the same anchor, while the check takes the largest share and its tension, never a
// smaller one of the tie.
struct MostStressed {
    static constexpr double kEqualShare = 1e-4;
    static bool alike(double a, double b) {
        return std::fabs(a - b) <= kEqualShare * std::max(std::fabs(a), std::fabs(b));
    }

    void take(std::int16_t id, float tension, float strength) {
        shares_.push_back({id, tension, -static_cast<double>(tension) / strength});
    }
    // The anchor named and the largest share with its tension, once every anchor is taken.
    void settle() {
        if (shares_.empty())
            return;
        const Share* largest = &shares_.front();
        lowest = largest->share;
        for (const Share& s : shares_) {
            lowest = std::min(lowest, s.share);
            largestTension = std::min(largestTension, s.tension);
            if (s.share > largest->share)
                largest = &s;
        }
        highest = largest->share;
        load = largest->tension;
        anchor = largest->id;
        for (const Share& s : shares_)
            if (s.id < anchor && alike(s.share, highest))
                anchor = s.id;
    }
    // Whether the anchors carry unequal shares of their strengths.
    bool unequal() const { return shares_.size() > 1 && !alike(lowest, highest); }
    // Whether the check names one anchor: one alone in tension, or one carrying more.
    bool named() const {
        return anchor != 0 && highest > 0 && (shares_.size() == 1 || unequal());
    }

    std::int16_t anchor = 0;
    float load = 0;
    double highest = 0;
    double lowest = 0;
    // The largest tension of any of the anchors (negative).
    float largestTension = 0;

private:
    struct Share {
        std::int16_t id;
        float tension;
        double share;
    };
    std::vector<Share> shares_;
};

// The eccentricity factor of both directions, the product of each one's psi(e) where the tension
// is eccentric both ways; a negative eccentricity counts as none.
template <class Factor> double ofBothDirections(double ex, double ez, Factor psi) {
    if (ex > 0 && ez > 0)
        return psi(ex) * psi(ez);
    if (ex > 0 && ez == 0)
        return psi(ex);
    if (ex == 0 && ez > 0)
        return psi(ez);
    return psi(0);
}

// A factor that is not between 0 and 1 counts as 1.
float asFactor(float factor) {
    return factor > 1 || !(factor > 0) ? 1.0f : factor;
}

} // namespace

// The step's working state: what is worked out once per run, and the anchors in tension of the
// combination at hand.
class AnchorGroupTensionRun::GroupTensileSteps {
public:
    GroupTensileSteps(AnchorGroupTensionRun& run, collLoads& combinations)
        : run_(run), g_(run.group_), fields_(run.run()), state_(engineState()),
          combinations_(combinations), first_(g_.Item(1)), bonded_(isBonded(*first_)),
          n_(g_.Count()), steps_(g_) {}

    // ANc and Ncb of every anchor for the whole group (D.5.2.1, D.5.2.2), Nsb (D.5.4.1) and, for
    // bonded anchors, ANa and Na (D.5.5.1).
    void ComputeOncePerRun() {
        fields_.CombTensionAnchorCount.assign(static_cast<std::size_t>(combinations_.Count() + 1),
                                              0);
        fields_.CombNoneInTension.assign(static_cast<std::size_t>(combinations_.Count() + 1),
                                         false);
        if (bonded_) {
            fields_.CombBondGroup.assign(static_cast<std::size_t>(combinations_.Count() + 1), {});
            fields_.PryoutBondGroup = {};
            run_.ComputeBondedAnchorParameters();
        }
        OffsetList offsetsX, offsetsZ;
        steps_.ComputeTensionGroupArea(fields_.TensionGroupArea, offsetsX, offsetsZ,
                                       g_.effEmbedmentDepthUsed_,
                                       fields_.TensionGroupAreaAllAnchors);
        run_.ComputeAnchorTensionBreakout(fields_.TensionGroupAreaAllAnchors,
                                          fields_.AnchorBreakoutStrengths, n_);
        run_.ComputeSideFaceBlowoutStrengths();
        if (bonded_) {
            // The bond area ANa: the same projection with 1.5 hef replaced by ccr,Na.
            auto& product = require(state_.gPostInstalledAnchors);
            bondReach_ = toSingle(product.CriticalBondedAnchorEdgeDistance / 1.5);
            float allAnchorsBondArea = 0;
            steps_.ComputeTensionGroupArea(bondArea_, offsetsX, offsetsZ, bondReach_,
                                           allAnchorsBondArea);
            product.TensionGroupBondStrengthArea = bondArea_;
            // The bond area of the anchors in tension, limited as the strengths limit it.
            std::vector<float> tensionBondStrengths;
            run_.ComputeAnchorBondStrength(bondArea_, tensionBondStrengths, false, false, n_);
            // Pryout takes the concrete of every anchor whatever its tension flag (D.6.3), as
            // its breakout does: the bond area, psi g,Na and bond strength of every anchor; the
            // share of the anchors resisting shear scales it.
            float pryoutArea = allAnchorsBondArea;
            run_.ComputeAnchorBondStrength(pryoutArea, fields_.AnchorBondStrengths, false, false,
                                           n_, true);
            float seismicPryoutArea = allAnchorsBondArea;
            run_.ComputeAnchorBondStrength(seismicPryoutArea, fields_.AnchorSeismicBondStrengths,
                                           true, false, n_, true);
            fields_.PryoutBondArea = seismicPryoutArea;
            carryOn([&] {
                std::vector<bool> everyAnchor(static_cast<std::size_t>(n_ + 1), false);
                for (const auto& anchor : g_)
                    if (anchor->ID >= 0 && anchor->ID <= n_)
                        everyAnchor[static_cast<std::size_t>(anchor->ID)] = true;
                fields_.PryoutBondGroup = GroupFactorOf(everyAnchor);
            });
        }
        ResistingAnchors();
        CapacitiesAsResisting();
    }

    // The nominal group strengths of one combination.
    void ComputeCombination(cLoads& combination) {
        const long id = combination.ID;
        cAnchorCapacity& gc = require(combination.GroupCapacity);
        carryOn([&] { run_.IsSeismicCombination(combination); });
        carryOn([&] { run_.IsShortTermCombination(combination); });
        const bool seismic = flagAt(fields_.CombIsSeismic, id);
        const bool shortTerm = flagAt(fields_.CombIsShortTerm, id);

        if (g_.PatternShape == cvShape::Circular) {
            elementAt(fields_.CombTensionGroupArea, id) = fields_.TensionGroupArea;
            elementAt(fields_.CombBondGroupArea, id) = bondArea_;
        }
        gc.TensileSteelStrength = 0;
        gc.TensileConcBreakOutStrength = 0;
        gc.TensilePullOutStrength = 0;
        gc.TensileConcSideFaceBlowoutStrength = 0;

        FindAnchorsInTension(id);
        // Nor has the tension of a combination not carried an eccentricity on the anchors
        // resisting it (D.5.2.4): they stand for it alike.
        if (!g_.CombinationCarried(id))
            gc.TensionEccentricityX = gc.TensionEccentricityZ = 0;
        LimitToSquaresInTension(id);
        // ANc (and ANa) never exceed the single-anchor areas of the anchors in tension; with none
        // in tension the combination stands for the anchors resisting tension.
        const long areaAnchorCount = counted_;
        elementAt(fields_.CombTensionAnchorCount, id) = static_cast<std::int16_t>(areaAnchorCount);
        if (id >= 0 && id < static_cast<long>(fields_.CombNoneInTension.size()))
            fields_.CombNoneInTension[static_cast<std::size_t>(id)] = t_ == 0;
        run_.ComputeAnchorTensionBreakout(elementAt(fields_.CombTensionGroupArea, id),
                                          fields_.CombAnchorBreakoutStrengths, areaAnchorCount);
        // The group's bond strength is the mean of every anchor's, as its breakout is: an anchor
        // that does not resist tension takes none of the combination's but leaves the bond of
        // those that do as it is.
        std::vector<float> bondStrengths;
        if (bonded_)
            run_.ComputeAnchorBondStrength(elementAt(fields_.CombBondGroupArea, id), bondStrengths,
                                           seismic, shortTerm, areaAnchorCount, true);

        const float breakoutSum = SumAnchorStrengths(gc, seismic, bondStrengths);
        if (t_ > 0)
            CheckMostStressedAnchor(gc, combination, seismic);
        const bool computedPsi1 = g_.UseComputedPsiValues || g_.UseComputedPsi1;
        if (computedPsi1)
            run_.ComputeTensionEccentricityFactor(combination);
        // The bond's own eccentricity factor, also where the person gave psi ec,N: theirs is the
        // breakout's.
        gc.PsiEcNa = 1;
        if (bonded_)
            run_.ComputeBondEccentricityFactor(combination, !computedPsi1);
        ComputeBreakout(gc, breakoutSum);
        ComputePulloutOrBond(gc, id);
        ComputeSideFaceBlowout(gc, combination);
    }

    // The records the result pages read: breakout, and bond for bonded anchors.
    void FillRecords() {
        auto breakoutRecords = std::make_shared<collTensionBreakOutLoads>();
        state_.gTensionBreakOutLoads = breakoutRecords;
        run_.FillTensionBreakOutLoads(combinations_, *breakoutRecords, fields_.CombTensionGroupArea,
                                      "TensileConcBreakOutStrength");
        if (bonded_) {
            auto bondRecords = std::make_shared<collTensionBreakOutLoads>();
            state_.gTensionBondStrengthLoads = bondRecords;
            run_.FillTensionBreakOutLoads(combinations_, *bondRecords, fields_.CombBondGroupArea,
                                          "TensilePullOutStrength", &cAnchorCapacity::PsiEcNa);
        }
    }

private:
    // The areas of the combination are no larger than the union of the squares of its anchors
    // in tension, or of every anchor when none is (D.5.2.1, D.5.5.1): a bolt circle's sectors
    // reach the member's edge, and a grid's strip rectangles count twice where anchors of no
    // common row or column meet, as those of a group that moments leave in tension in an L. An
    // area the person gave for a grid stands as given.
    void LimitToSquaresInTension(long id) {
        const SquaresAreas& squares = SquaresOfAnchorsInTension();
        const bool userArea = g_.PatternShape != cvShape::Circular && g_.UserTensileGroupArea > 0;
        if (squares.breakout && !userArea)
            carryOn([&] {
                float& area = elementAt(fields_.CombTensionGroupArea, id);
                area = std::min(area, *squares.breakout);
            });
        if (squares.bond)
            carryOn([&] {
                float& area = elementAt(fields_.CombBondGroupArea, id);
                area = std::min(area, *squares.bond);
            });
    }

    // The unions of the breakout and bond squares of the combination's anchors in tension (of
    // those resisting tension when none is), worked out once for each set of anchors: nothing
    // else they depend on changes from one combination to the next. One that cannot be worked
    // out is none.
    struct SquaresAreas {
        std::optional<float> breakout;
        std::optional<float> bond;
    };
    const SquaresAreas& SquaresOfAnchorsInTension() {
        const std::vector<bool>& flags = tensionById_;
        auto [known, added] = squaresByAnchors_.try_emplace(flags);
        SquaresAreas& squares = known->second;
        if (added) {
            carryOn([&] {
                squares.breakout = steps_.AnchorSquaresArea(g_.effEmbedmentDepthUsed_, flags);
            });
            if (bonded_)
                carryOn([&] { squares.bond = steps_.AnchorSquaresArea(bondReach_, flags); });
        }
        return squares;
    }

    // The spacing s of psi g,Na of the anchors flagged by ID, worked out once for each set of
    // anchors: many combinations leave the same anchors in tension.
    float BondSpacingOf(const std::vector<bool>& byId) {
        auto known = bondSpacings_.find(byId);
        if (known == bondSpacings_.end())
            known = bondSpacings_.emplace(byId, run_.BondGroupSpacing(byId)).first;
        return known->second;
    }

    // The anchors resisting tension, by position and by ID, and their count: every anchor where
    // none is marked to.
    void ResistingAnchors() {
        resistingById_.assign(static_cast<std::size_t>(n_ + 1), false);
        resistingByPosition_.clear();
        resistingCount_ = 0;
        bool any = false;
        for (const auto& anchor : g_)
            any = any || anchor->HasTension;
        noneSetToResist_ = !any;
        noneByPosition_.assign(static_cast<std::size_t>(n_), false);
        for (const auto& anchor : g_) {
            const bool resists = anchor->HasTension || !any;
            resistingByPosition_.push_back(resists);
            if (!resists)
                continue;
            ++resistingCount_;
            if (anchor->ID >= 0 && anchor->ID <= n_)
                resistingById_[static_cast<std::size_t>(anchor->ID)] = true;
        }
    }

    // A bolt circle whose hand-out stands reads as with every anchor ticked: an anchor set not to
    // resist tension that the plate presses may still take its share of the axial load, and it
    // counts with the steel, pullout and side-face blowout strengths it has when it resists
    // tension.
    void CapacitiesAsResisting() {
        asResisting_.clear();
        if (g_.PatternShape != cvShape::Circular)
            return;
        for (const auto& anchor : g_) {
            if (anchor->HasTension || !anchor->Capacity)
                continue;
            const cAnchorCapacity kept = *anchor->Capacity;
            anchor->HasTension = true;
            carryOn([&] {
                anchor->ComputeTensileSteelStrength();
                anchor->ComputePullOutStrength();
                anchor->ComputeSideFaceBlowoutStrength();
            });
            asResisting_.insert_or_assign(anchor.get(), *anchor->Capacity);
            *anchor->Capacity = kept;
            anchor->HasTension = false;
        }
    }

    // The capacity an anchor in tension counts with.
    const cAnchorCapacity& inTensionCapacity(const cAnchor& anchor) const {
        const auto found = asResisting_.find(&anchor);
        return found != asResisting_.end() ? found->second : require(anchor.Capacity);
    }

    // The anchors in tension of the combination by position and by ID, and their count t; the
    // anchors the combination's strengths stand for and their count: those in tension, or
    // where none is or the combination is not carried, those resisting tension (as the design
    // of any other combination counts them).
    void FindAnchorsInTension(long id) {
        // Combinations may share one list of tension anchors: each list is read once.
        const cCombWithAnchors& withAnchors = *require(fields_.CombsWithAnchors).Item(id);
        const collTensionAnchors* list = withAnchors.oTensionAnchors.get();
        auto known = flagsByList_.find(list);
        if (known == flagsByList_.end() || !list)
            known = flagsByList_.insert_or_assign(list, anchorsInTension(g_, withAnchors)).first;
        inTension_ = &known->second;
        t_ = 0;
        tensionById_.assign(static_cast<std::size_t>(n_ + 1), false);
        long position = 0;
        for (const auto& anchor : g_) {
            if ((*inTension_)[static_cast<std::size_t>(position++)]) {
                if (t_ == std::numeric_limits<std::int16_t>::max())
                    platform::raiseError(platform::ErrorNumber::Overflow, "grendolt");
                ++t_;
                if (anchor->ID >= 0 && anchor->ID <= n_)
                    tensionById_[static_cast<std::size_t>(anchor->ID)] = true;
            }
        }
        counted_ = t_;
        // A combination no set of anchors carries has no anchors in tension of its own: the
        // sharing that pulled anchors set not to resist tension was refused. Its strengths, the
        // breakout and bond its pryout reads among them, stand for the anchors resisting tension.
        if (!g_.CombinationCarried(id))
            t_ = 0;
        if (t_ == 0) {
            inTension_ = &resistingByPosition_;
            tensionById_ = resistingById_;
            counted_ = resistingCount_;
        }
        // Every anchor stands for the anchors resisting tension where none is set to, as long
        // as the combination asks no tension of them; one whose tension is not carried because
        // no anchor is set to resist it has no anchor and no tension strength at all.
        if (noneSetToResist_ && !g_.CombinationCarried(id)) {
            inTension_ = &noneByPosition_;
            tensionById_.assign(static_cast<std::size_t>(n_ + 1), false);
            counted_ = 0;
        }
    }

    // Steel Nsa (D.5.1) and pullout Npn (D.5.3) of the anchors in tension, bond Na (D.5.5) of
    // every bonded anchor; returns the sum of every anchor's Ncb.
    float SumAnchorStrengths(cAnchorCapacity& gc, bool seismic,
                             const std::vector<float>& bondStrengths) {
        float breakoutSum = 0;
        long position = 0;
        for (const auto& anchor : g_) {
            const cAnchorCapacity& capacity = inTensionCapacity(*anchor);
            if ((*inTension_)[static_cast<std::size_t>(position++)]) {
                addTo(gc.TensileSteelStrength, capacity.TensileSteelStrength);
                if (const float* pullout = pulloutStrength(*anchor, capacity, seismic))
                    addTo(gc.TensilePullOutStrength, *pullout);
            }
            addTo(breakoutSum, elementAt(fields_.CombAnchorBreakoutStrengths, anchor->ID));
            if (isBonded(*anchor))
                addTo(gc.TensilePullOutStrength, elementAt(bondStrengths, anchor->ID));
        }
        return breakoutSum;
    }

    // Steel (D.5.1) and pullout (D.5.3) are checked on the most highly stressed anchor (D.4.1):
    // where the anchors in tension carry unequal parts of their strengths, the group's strength
    // of the mode becomes the group's tension at which that anchor reaches its own, sum Nua /
    // max(Nua,i / Ni). Anchors sharing alike keep the sum of their strengths. An anchor alone in
    // tension is the one checked, named as well. Bond is a mode of the group (D.5.5) and keeps it.
    void CheckMostStressedAnchor(cAnchorCapacity& gc, const cLoads& combination, bool seismic) {
        gc.TensileSteelAnchor = 0;
        gc.TensileSteelAnchorLoad = 0;
        gc.TensilePulloutAnchor = 0;
        gc.TensilePulloutAnchorLoad = 0;
        const long id = combination.ID;
        const auto& all = fields_.CombAnchorAxialLoads;
        if (id < 0 || id >= static_cast<long>(all.size()))
            return;
        const std::vector<float>& loads = all[static_cast<std::size_t>(id)];
        const double total = std::fabs(static_cast<double>(combination.Axial));
        // One mode: the strength of each anchor in tension, or none where the mode has none.
        auto check = [&](auto strengthOf, float& groupStrength, std::int16_t& anchorId,
                         float& anchorLoad) {
            MostStressed most;
            long position = 0;
            for (const auto& anchor : g_) {
                if (!(*inTension_)[static_cast<std::size_t>(position++)])
                    continue;
                const float* strength = strengthOf(*anchor);
                if (!strength || !(*strength > 0) || anchor->ID < 0 ||
                    anchor->ID >= static_cast<long>(loads.size()))
                    return; // the sum stands
                most.take(static_cast<std::int16_t>(anchor->ID),
                          loads[static_cast<std::size_t>(anchor->ID)], *strength);
            }
            most.settle();
            if (!most.named()) {
                // Anchors sharing alike name none, and show the tension each of them takes.
                if (most.highest > 0)
                    anchorLoad = most.largestTension;
                return;
            }
            anchorId = most.anchor;
            anchorLoad = most.load;
            // An anchor alone keeps its own strength where it carries the group's tension.
            if (most.unequal() || !MostStressed::alike(-static_cast<double>(most.load), total))
                groupStrength = toSingle(total / most.highest);
        };
        check([this](const cAnchor& anchor) { return &inTensionCapacity(anchor).TensileSteelStrength; },
              gc.TensileSteelStrength, gc.TensileSteelAnchor, gc.TensileSteelAnchorLoad);
        if (!bonded_)
            check(
                [this, seismic](const cAnchor& anchor) {
                    return pulloutStrength(anchor, inTensionCapacity(anchor), seismic);
                },
                gc.TensilePullOutStrength, gc.TensilePulloutAnchor, gc.TensilePulloutAnchorLoad);
    }

    // Ncbg = psi_ec,N x (ANc / ANco) psi_ed,N psi_c,N psi_cp,N Nb (D.5.2.1): the mean of the
    // anchors' Ncb, each computed with the combination's ANc.
    void ComputeBreakout(cAnchorCapacity& gc, float breakoutSum) {
        gc.TensileConcBreakOutStrength =
            toSingle(divide(static_cast<double>(gc.Psi1) * breakoutSum, static_cast<double>(n_)));
    }

    // psi_g,Na (D.5.5.1) of the anchors flagged by ID, and what it is worked out from.
    BondGroupFactor GroupFactorOf(const std::vector<bool>& byId) {
        BondGroupFactor f;
        f.anchors = static_cast<std::int16_t>(std::count(byId.begin(), byId.end(), true));
        auto& product = require(state_.gPostInstalledAnchors);
        product.setNumberOfTensionAnchors(f.anchors);
        f.spacing = BondSpacingOf(byId);
        f.factor = run_.ComputeBondGroupFactor(f.spacing);
        f.base = product.BondStrengthModificationFactorPsiG();
        return f;
    }

    // Pullout psi_c,P Npn (D.5.3.1), or the group's bond strength Nag with psi ec,Na and psi_g,Na
    // (D.5.5.1) of the combination's anchors in tension (with none in tension, of those resisting
    // tension, whose bond area the combination takes).
    void ComputePulloutOrBond(cAnchorCapacity& gc, long id) {
        if (!bonded_) {
            gc.TensilePullOutStrength =
                toSingle(static_cast<double>(gc.Psi4) * gc.TensilePullOutStrength);
            return;
        }
        const BondGroupFactor f = GroupFactorOf(tensionById_);
        elementAt(fields_.CombBondGroup, id) = f;
        gc.TensilePullOutStrength =
            toSingle(divide(static_cast<double>(gc.TensilePullOutStrength) * f.factor * gc.PsiEcNa,
                            static_cast<double>(n_)));
    }

    // Side-face blowout (D.5.4): the group of anchors close to an edge whose tension is the
    // largest part of its strength, set against the combination's tension by the part its anchors
    // carry (only the anchors close to an edge blow out, each group against its own tension). With
    // no anchor in tension, the anchors resisting tension stand for the group, alike.
    void ComputeSideFaceBlowout(cAnchorCapacity& gc, const cLoads& combination) {
        const long id = combination.ID;
        const auto& all = fields_.CombAnchorAxialLoads;
        const std::vector<float>* loads = t_ > 0 && id >= 0 && id < static_cast<long>(all.size())
                                              ? &all[static_cast<std::size_t>(id)]
                                              : nullptr;
        std::vector<SideFaceAnchor> anchors;
        double carried = 0;
        long position = 0;
        for (const auto& anchor : g_) {
            const bool takes =
                t_ > 0 ? (*inTension_)[static_cast<std::size_t>(position)] : anchor->HasTension;
            ++position;
            if (!takes)
                continue;
            double tension = 1;
            if (loads) {
                const bool known = anchor->ID >= 0 && anchor->ID < static_cast<long>(loads->size());
                tension = known ? std::max(0.0, -static_cast<double>(
                                                    (*loads)[static_cast<std::size_t>(anchor->ID)]))
                                : 0.0;
            }
            anchors.push_back({anchor.get(), tension,
                               inTensionCapacity(*anchor).TensileConcSideFaceBlowoutStrength});
            carried += tension;
        }
        // Tensions the run did not share out count alike.
        if (!(carried > 0)) {
            loads = nullptr;
            carried = 0;
            for (SideFaceAnchor& a : anchors) {
                a.tension = 1;
                carried += 1;
            }
        }
        SideFaceBlowoutCheck check =
            GoverningSideFaceBlowout(g_, require(state_.gGeometry), anchors);
        // The group's tension as its ratio takes it, the combination's.
        const double total = std::fabs(static_cast<double>(combination.Axial));
        check.GroupLoad = toSingle(loads && total > 0 ? total : carried);
        check.PartOfTheTension =
            check.Edge != SideFaceEdge::None && check.Anchors < static_cast<long>(anchors.size());
        gc.SideFace = check;
        if (check.Edge == SideFaceEdge::None)
            gc.TensileConcSideFaceBlowoutStrength = 0;
        else if (check.PartOfTheTension)
            gc.TensileConcSideFaceBlowoutStrength =
                toSingle(divide(static_cast<double>(check.Strength) * check.GroupLoad, check.Load));
        else
            gc.TensileConcSideFaceBlowoutStrength = check.Strength;
    }

    AnchorGroupTensionRun& run_;
    collAnchors& g_;
    AnchorGroupRunFields& fields_;
    EngineState& state_;
    collLoads& combinations_;
    const std::shared_ptr<cAnchor> first_;
    const bool bonded_;
    const long n_;
    AnchorGroupRun steps_;
    float bondArea_ = 0;
    // hef of the bond area's squares: ccr,Na / 1.5.
    float bondReach_ = 0;
    std::map<const collTensionAnchors*, std::vector<bool>> flagsByList_;
    std::map<std::vector<bool>, SquaresAreas> squaresByAnchors_;
    std::map<std::vector<bool>, float> bondSpacings_;
    const std::vector<bool>* inTension_ = nullptr;
    std::vector<bool> tensionById_;
    // The anchors resisting tension, by ID and by position, and their count.
    std::vector<bool> resistingById_;
    std::vector<bool> resistingByPosition_;
    long resistingCount_ = 0;
    // Whether no anchor is set to resist tension, and a flag for each anchor that none is.
    bool noneSetToResist_ = false;
    std::vector<bool> noneByPosition_;
    // The capacities of a bolt circle's anchors set not to resist tension as they are where
    // they resist it.
    std::map<const cAnchor*, cAnchorCapacity> asResisting_;
    std::int16_t t_ = 0;
    // The count of the anchors the combination's strengths stand for.
    long counted_ = 0;
};

void AnchorGroupTensionRun::ComputeGroupTensileStrengths(collLoads& combinations) {
    GroupTensileSteps steps(*this, combinations);
    steps.ComputeOncePerRun();
    for (const auto& combination : combinations) {
        advanceRunProgress();
        steps.ComputeCombination(*combination);
    }
    steps.FillRecords();
}

void AnchorGroupTensionRun::ComputeTensionEccentricityFactor(cLoads& combination) {
    cAnchorCapacity& gc = require(combination.GroupCapacity);
    carryOn([&] {
        const double ex = gc.TensionEccentricityX;
        const double ez = gc.TensionEccentricityZ;
        const double hef = run().EmbedmentDepthInUse;
        gc.Psi1 = toSingle(
            ofBothDirections(ex, ez, [hef](double e) { return eccentricityFactor(e, hef); }));
    });
    gc.Psi1 = asFactor(gc.Psi1);
}

void AnchorGroupTensionRun::ComputeBondEccentricityFactor(cLoads& combination, bool givenPsiEcN) {
    cAnchorCapacity& gc = require(combination.GroupCapacity);
    // Without a critical edge distance of the bond the breakout's factor stands.
    gc.PsiEcNa = gc.Psi1;
    carryOn([&] {
        const double ccr = require(engineState().gPostInstalledAnchors)
                               .CriticalBondedAnchorEdgeDistance;
        if (!(ccr > 0))
            return;
        // psi ec,Na = 1 / (1 + e'N / ccr,Na), ccr,Na = scr,Na / 2 (the bond's own critical edge
        // distance, no more than the breakout's 1.5 hef).
        const auto bondFactor = [ccr](double e) { return 1.0 / (1.0 + divide(e, ccr)); };
        double factor =
            ofBothDirections(gc.TensionEccentricityX, gc.TensionEccentricityZ, bondFactor);
        // A psi ec,N the person gave stands for e'N = 1.5 hef (1 / psi ec,N - 1) (D-9 solved
        // for e'N); the bond takes the lesser of its factors at that e'N and at the run's, so
        // that the given value never raises the bond above its own factor.
        const double given = gc.Psi1;
        if (givenPsiEcN && given > 0 && given < 1) {
            const double hef = run().EmbedmentDepthInUse;
            factor = std::min(factor, bondFactor(1.5 * hef * (1.0 / given - 1.0)));
        }
        gc.PsiEcNa = toSingle(factor);
    });
    gc.PsiEcNa = asFactor(gc.PsiEcNa);
}

void AnchorGroupTensionRun::FillTensionBreakOutLoads(const collLoads& combinations,
                                                     collTensionBreakOutLoads& records,
                                                     const std::vector<float>& areas,
                                                     std::string_view strengthName,
                                                     float cAnchorCapacity::*factor) {
    if (combinations.Count() == 0)
        return;
    // A strength that cannot be read leaves the one read for the combination before.
    float strength = 0;
    for (const auto& combination : combinations) {
        carryOn([&] {
            strength =
                propertyAsSingle(require(combination->GroupCapacity).PropertyByName(strengthName));
        });
        carryOn([&] {
            const cAnchorCapacity& gc = require(combination->GroupCapacity);
            const long id = combination->ID;
            records.Add(toInteger16(id), gc.TensionEccentricityX, gc.TensionEccentricityZ,
                        gc.*factor, elementAt(areas, id), strength);
        });
    }
}

} // namespace grendolt
