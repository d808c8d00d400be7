// The nominal group strengths in shear of every combination: steel (D.6.1), concrete breakout
// perpendicular and parallel to the edge in X and Z (D.6.2, collected from the strips or the bolt
// circle) and pryout (D.6.3), and each anchor's own breakout values.

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/breakout.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/run_progress.h"
#include "engine/run/carry_on.h"
#include "engine/run/list_search.h"
#include "engine/run/shear_run.h"
#include "strips/stripinfo.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace grendolt {

namespace {

bool isGrid(cvShape pattern) {
    return pattern == cvShape::Rectangular || pattern == cvShape::Other;
}

// A Psi6 divisor that is not positive counts as 1.
double psi6Divisor(float psi6) {
    return psi6 > 0 ? psi6 : 1.0;
}

const clsStripResult& lastEntry(const std::shared_ptr<collStripResults>& list) {
    const collStripResults& results = require(list);
    return results.At(results.Count());
}

template <class T> T at(const std::vector<T>& values, long index) {
    return values.at(static_cast<std::size_t>(index));
}

// The face across the member from that of a shear direction ("X" and "-X", "Z" and "-Z").
std::string oppositeFace(const std::string& direction) {
    if (!direction.empty() && direction.front() == '-')
        return direction.substr(1);
    return "-" + direction;
}

// The shear breakout records of the run before and their strip result lists, made new for this
// run with the room they had, where nobody else holds them; new ones for the rest.
struct SpareRecords {
    std::shared_ptr<collShearBreakOutLoads> loads;
    std::vector<std::shared_ptr<collStripResults>> lists;
    std::size_t next = 0;

    std::shared_ptr<collStripResults> list() {
        if (next < lists.size())
            return std::move(lists[next++]);
        return std::make_shared<collStripResults>();
    }
};

SpareRecords takeSpareRecords(std::shared_ptr<collShearBreakOutLoads> loads) {
    SpareRecords spare;
    if (!loads || loads.use_count() != 1) {
        spare.loads = std::make_shared<collShearBreakOutLoads>();
        return spare;
    }
    for (const auto& record : *loads)
        for (const auto* list : {&record->StripXResults, &record->StripZResults,
                                 &record->GroupStripXResults, &record->GroupStripZResults,
                                 &record->OppositeStripXResults, &record->OppositeStripZResults})
            if (*list)
                spare.lists.push_back(*list);
    platform::KeyedCollection<clsShearBreakOutLoad>::Renew(*loads);
    // A list that a kept record or anyone else still holds stays theirs, unchanged.
    std::erase_if(spare.lists, [](const auto& list) { return list.use_count() != 1; });
    // The group lists hold the strips' own results: let go first, so that the strip lists find
    // their records held by nobody else and keep their room.
    for (auto list = spare.lists.rbegin(); list != spare.lists.rend(); ++list)
        platform::KeyedCollection<clsStripResult>::Renew(**list);
    spare.loads = std::move(loads);
    return spare;
}

} // namespace

float AnchorGroupShearRun::SelectShearBreakoutValue(bool considerPerpendicular, float perpendicular,
                                                    bool considerParallel, float parallel) {
    if (considerPerpendicular && considerParallel)
        return parallel < perpendicular ? parallel : perpendicular;
    if (considerParallel)
        return parallel;
    return perpendicular;
}

void AnchorGroupShearRun::ComputeShearGroupArea(float& area, float& copy, ShearAxis axis) {
    const auto shape = static_cast<std::int32_t>(group_.PatternShape);
    if (shape > 0 && shape <= 2) {
        ComputeBoltCircleShearArea(area, axis);
        copy = area;
    }
}

// The step's layout and the bolt circle's values, shared by its combinations.
class AnchorGroupShearRun::GroupShearSteps {
public:
    GroupShearSteps(AnchorGroupShearRun& run, collLoads& combinations)
        : run_(run), group_(run.group_), f_(run.run()), state_(engineState()),
          combinations_(combinations), shape_(group_.PatternShape), n_(group_.Count()) {}

    // The projected areas Avc of a bolt circle for shear along X and along Z (D.6.2.1).
    void ComputeBoltCircleArea() {
        float avcCopy = 0;
        carryOn([&] { run_.ComputeShearGroupArea(avc_, avcCopy); });
        carryOn([&] { run_.ComputeShearGroupArea(avcZ_, avcCopy, ShearAxis::Z); });
    }

    // Concrete breakout of a grid (D.6.2): every combination's strip results in X and Z, the
    // group lists built from them, the parallel breakout (D.6.2.1(c)), the governing direction
    // and strip.
    void ComputeStripBreakout() {
        SpareRecords spare = takeSpareRecords(std::move(state_.spareShearBreakOutLoads));
        state_.gShearBreakOutLoads = std::move(spare.loads);
        state_.gShearBreakOutLoads->Reserve(combinations_.Count());
        // Every strip has a result in each list, and the group lists one more.
        const long xStrips = f_.XStrips ? f_.XStrips->Count() : 0;
        const long zStrips = f_.ZStrips ? f_.ZStrips->Count() : 0;
        for (const auto& combination : combinations_) {
            advanceRunProgress();
            auto singleX = spare.list();
            auto singleZ = spare.list();
            auto groupX = spare.list();
            auto groupZ = spare.list();
            auto oppositeX = spare.list();
            auto oppositeZ = spare.list();
            singleX->Reserve(xStrips);
            singleZ->Reserve(zStrips);
            groupX->Reserve(xStrips + 1);
            groupZ->Reserve(zStrips + 1);
            oppositeX->Reserve(xStrips);
            oppositeZ->Reserve(zStrips);
            // The strips toward the other face of each axis, for the strength parallel to the
            // edges of that axis (D.6.2.1(c)). Worked out first: the strips toward the faces of
            // the shear, after them, leave the combination's factors (psi_ec,V, psi_h,V) and the
            // anchors' psi_ed,V as they leave them on their own.
            for (const ShearAxis axis : {ShearAxis::X, ShearAxis::Z})
                carryOn([&] {
                    const bool alongX = axis == ShearAxis::X;
                    run_.ComputeStripShearBreakout(
                        *combination, axis, require(alongX ? f_.XStrips : f_.ZStrips),
                        alongX ? *oppositeX : *oppositeZ,
                        oppositeFace(run_.GetShearDirection(*combination, axis)));
                });
            carryOn([&] {
                run_.ComputeStripShearBreakout(*combination, ShearAxis::X, require(f_.XStrips),
                                               *singleX);
            });
            carryOn([&] {
                run_.ComputeStripShearBreakout(*combination, ShearAxis::Z, require(f_.ZStrips),
                                               *singleZ);
            });
            state_.gShearBreakOutLoads->Add(toInteger16(combination->ID), singleX, singleZ, groupX,
                                            groupZ, 0, 0);
            clsShearBreakOutLoad& record = *state_.gShearBreakOutLoads->Item(combination->ID);
            record.OppositeStripXResults = oppositeX;
            record.OppositeStripZResults = oppositeZ;
            carryOn([&] { run_.BuildGroupStripResults(record, ShearAxis::X); });
            carryOn([&] { run_.BuildGroupStripResults(record, ShearAxis::Z); });
            run_.ComputeParallelShearBreakout(record, ShearAxis::X);
            run_.ComputeParallelShearBreakout(record, ShearAxis::Z);
        }
        run_.FinishStripShearBreakout();
        carryOn([&] { run_.FindMaxStripLoadRatio(ShearAxis::X); });
        carryOn([&] { run_.FindMaxStripLoadRatio(ShearAxis::Z); });
        carryOn([&] { run_.SetShearDirectionForCombination(combinations_); });
        carryOn([&] { run_.FindGoverningStrip(); });
    }

    // Concrete breakout of a bolt circle (D.6.2): every combination's, then the governing one's.
    void ComputeCircleBreakout() {
        for (const auto& combination : combinations_) {
            advanceRunProgress();
            carryOn(
                [&] { run_.ComputeCircularShearBreakout(*combination, avc_, avcZ_, circlePsi6_); });
            require(combination->GroupCapacity).Psi8 = group_.ThicknessModificationFactor;
        }
        carryOn([&] {
            std::int16_t governing = 0;
            FindMaximumValue(f_.CombShearLoadRatio,
                             static_cast<std::int16_t>(combinations_.Count() - 1), 1, 1, governing);
            run_.SetGoverningShearParameters(governing);
        });
    }

    // Steel, breakout and pryout of one combination.
    void ComputeCombination(cLoads& combination) {
        cAnchorCapacity& g = require(combination.GroupCapacity);
        carryOn([&] { run_.IsSeismicCombination(combination); });
        const bool seismic = at(f_.CombIsSeismic, combination.ID);
        g.ShearSteelStrength = 0;
        g.ShearConcBreakOutStrengthX = 0;
        g.ShearConcBreakOutStrengthZ = 0;
        g.ShearConcBreakOutStrength = 0;
        g.ShearConcPryOutStrength = 0;

        Sums sums;
        // An anchor's own pryout strength depends on its tension strengths alone, which the
        // step does not change: it is worked out for the first combination that reaches it.
        pryoutDone_.resize(static_cast<std::size_t>(group_.Count()), 0);
        std::size_t position = 0;
        for (const auto& anchor : group_) {
            cAnchorCapacity& ac = require(anchor->Capacity);
            if (char& done = pryoutDone_[position++]; !done) {
                anchor->ComputePryOutStrength();
                done = 1;
            }
            AddSteel(g, *anchor, ac, seismic, sums);
            AddAnchorBreakout(g, *anchor, ac, sums, position - 1);
            AddPryout(g, *anchor, combination.ID, sums);
        }
        ComputeGroupBreakout(g, combination.ID, sums);
        // The group's pryout: the mean of the sums, the breakouts' with psi ec,N and the bonds'
        // with psi ec,Na already on them.
        double groupPryout = double(g.Psi1) * g.ShearConcPryOutStrength + sums.pryoutBond;
        g.ShearConcPryOutStrength = toSingle(divide(groupPryout, double(n_)));
    }

private:
    // The running sums over the anchors of one combination.
    struct Sums {
        double steel = 0;
        double circle = 0;
        // kcp Ncb of the anchors whose breakout is the lesser, and kcp psi ec,Na Na of those
        // whose bond is.
        double pryout = 0;
        double pryoutBond = 0;
    };

    // The governing combination's last group strip entries of both directions and the
    // controlling direction ('X', 'Z' or none), looked up once for the run's anchors.
    struct GoverningStrips {
        const clsStripResult* x = nullptr;
        const clsStripResult* z = nullptr;
        char direction = 0;
        // Whether the combination has no shear along X (along Z): its strips then face the
        // group's nearer face, and each anchor's own breakout its own nearer face.
        bool noShearX = false, noShearZ = false;
    };

    // An anchor's breakout in the controlling direction from a combination's last group strip
    // entries: perpendicular to the edge, or parallel (twice the other direction's Vb) where
    // that is smaller.
    static float anchorBreakoutOf(const GoverningStrips& s) {
        const float perpendicular =
            s.direction == 'X' ? s.x->BasicStrengthVb : s.z->BasicStrengthVb;
        const float parallel =
            toSingle(2.0 * (s.direction == 'X' ? s.z->BasicStrengthVb : s.x->BasicStrengthVb));
        return parallel < perpendicular ? parallel : perpendicular;
    }

    // The governing combination's strips. Combinations whose ratio in the controlling direction
    // equals the governing one's govern alike; which of them the search names depends on their
    // order, so the anchors take the one that gives them the least breakout strength.
    const GoverningStrips& GoverningStripsOfRun() {
        if (governingStrips_.x)
            return governingStrips_;
        collShearBreakOutLoads& loads = require(state_.gShearBreakOutLoads);
        const std::string& controlling = loads.ControllingShearDirection;
        const char direction = controlling == "X" ? 'X' : controlling == "Z" ? 'Z' : '\0';
        const clsShearBreakOutLoad& governing = *loads.Item(loads.GoverningLoadCombination);
        GoverningStrips best{&lastEntry(governing.GroupStripXResults),
                             &lastEntry(governing.GroupStripZResults), direction};
        loads.AnchorStripsCombination = governing.ID;
        if (direction != 0) {
            const auto ratioOf = [direction](const clsShearBreakOutLoad& record) {
                return direction == 'X' ? record.MaxXShearRatio : record.MaxZShearRatio;
            };
            const float ratio = ratioOf(governing);
            float least = anchorBreakoutOf(best);
            for (const auto& record : loads) {
                if (!record || record.get() == &governing || ratioOf(*record) != ratio)
                    continue;
                const GoverningStrips alike{&lastEntry(record->GroupStripXResults),
                                            &lastEntry(record->GroupStripZResults), direction};
                const float own = anchorBreakoutOf(alike);
                if (own < least) {
                    least = own;
                    best = alike;
                    loads.AnchorStripsCombination = record->ID;
                }
            }
        }
        for (const auto& combination : combinations_)
            if (combination->ID == loads.AnchorStripsCombination) {
                best.noShearX = combination->ShearX == 0;
                best.noShearZ = combination->ShearZ == 0;
            }
        governingStrips_ = best;
        return governingStrips_;
    }

    // Where the strips place each anchor, from the member's corner, by anchor ID; null for an
    // anchor no strip holds.
    struct MemberPosition {
        float x = 0, z = 0;
        bool known = false;
    };
    const MemberPosition* positionOf(long id) {
        if (!positionsKnown_) {
            positionsKnown_ = true;
            if (f_.XStrips)
                for (const auto& strip : *f_.XStrips)
                    for (const auto& member : require(strip->oMembers)) {
                        if (member->OriginalID < 1)
                            continue;
                        const auto at = static_cast<std::size_t>(member->OriginalID);
                        if (positions_.size() <= at)
                            positions_.resize(at + 1);
                        positions_[at] = {member->XCoord, member->ZCoord, true};
                    }
        }
        if (id < 1 || id >= static_cast<long>(positions_.size()))
            return nullptr;
        const MemberPosition& p = positions_[static_cast<std::size_t>(id)];
        return p.known ? &p : nullptr;
    }

    // The anchor's own Vb toward the face of the axis that gives the lesser, and the edge
    // distances it took; of two alike, toward the face the anchor stands nearer.
    float LesserTowardEitherFace(const cAnchor& anchor, const MemberPosition& at, ShearAxis axis,
                                 OwnShearEdge& edge) {
        const std::string positive = axis == ShearAxis::X ? "X" : "Z";
        OwnShearEdge toNegative;
        const float positiveVb = run_.AnchorBasicShearStrength(anchor, at.x, at.z, positive, edge);
        const float negativeVb =
            run_.AnchorBasicShearStrength(anchor, at.x, at.z, "-" + positive, toNegative);
        const bool negative =
            negativeVb < positiveVb ||
            (negativeVb == positiveVb && run_.NearerFace(at.x, at.z, axis, positive) != positive);
        if (!negative)
            return positiveVb;
        edge = toNegative;
        return negativeVb;
    }

    // Steel (D.6.1); a post-installed anchor brings its seismic value in seismic combinations.
    void AddSteel(cAnchorCapacity& g, const cAnchor& anchor, const cAnchorCapacity& ac,
                  bool seismic, Sums& sums) {
        if (!seismic)
            sums.steel += ac.ShearSteelStrength;
        else if (anchor.InstallMethod == cvInstallMethod::CastIn)
            sums.steel += ac.ShearSteelStrength;
        else if (anchor.InstallMethod == cvInstallMethod::PostInstalled)
            sums.steel += ac.SeismicShearSteelStrength;
        g.ShearSteelStrength = toSingle(sums.steel);
    }

    // An anchor's own single-anchor breakout of a grid, from the governing combination's strips:
    // the same for every combination of the step.
    struct OwnBreakout {
        float vbX = 0, vbZ = 0, parallelVbX = 0, parallelVbZ = 0;
        OwnShearEdge edgeX, edgeZ, parallelEdgeX, parallelEdgeZ;
    };
    OwnBreakout WorkOutOwnBreakout(const cAnchor& anchor) {
        const GoverningStrips& known = GoverningStripsOfRun();
        const clsStripResult& lastX = *known.x;
        const clsStripResult& lastZ = *known.z;
        OwnBreakout own;
        own.vbX = lastX.BasicStrengthVb;
        own.vbZ = lastZ.BasicStrengthVb;
        // Parallel to the edge (D.6.2.1(c)), without a position: twice the other direction's.
        own.parallelVbX = own.vbZ;
        own.parallelVbZ = own.vbX;
        // Each anchor's own single-anchor breakout, from its own edge distances toward the
        // faces of the governing combination's shear (D.6.2.2, D.6.2.4); along an axis
        // without shear, toward the face the anchor itself stands nearer, so that an anchor
        // and its mirror image read alike.
        if (const MemberPosition* at = positionOf(anchor.ID)) {
            std::string towardX = lastX.ShearDirection;
            std::string towardZ = lastZ.ShearDirection;
            if (known.noShearX)
                towardX = run_.NearerFace(at->x, at->z, ShearAxis::X, towardX);
            if (known.noShearZ)
                towardZ = run_.NearerFace(at->x, at->z, ShearAxis::Z, towardZ);
            own.vbX = run_.AnchorBasicShearStrength(anchor, at->x, at->z, towardX, own.edgeX);
            own.vbZ = run_.AnchorBasicShearStrength(anchor, at->x, at->z, towardZ, own.edgeZ);
            // A shear along X runs along both Z faces, whichever way a shear along Z points:
            // its breakout parallel to the edge is worked toward the Z face that gives the
            // lesser, and along Z likewise toward an X face.
            own.parallelVbX = LesserTowardEitherFace(anchor, *at, ShearAxis::Z, own.parallelEdgeX);
            own.parallelVbZ = LesserTowardEitherFace(anchor, *at, ShearAxis::X, own.parallelEdgeZ);
        }
        return own;
    }

    // The anchor's own breakout values (D.6.2): of a grid the governing combination's group strip
    // values, of a bolt circle its own. position: the anchor's in the group.
    void AddAnchorBreakout(cAnchorCapacity& g, const cAnchor& anchor, cAnchorCapacity& ac,
                           Sums& sums, std::size_t position) {
        if (isGrid(shape_)) {
            if (ownBreakouts_.size() <= position)
                ownBreakouts_.resize(position + 1);
            if (!ownBreakouts_[position])
                ownBreakouts_[position] = WorkOutOwnBreakout(anchor);
            const OwnBreakout& own = *ownBreakouts_[position];
            ac.ShearEdgeX = own.edgeX;
            ac.ShearEdgeZ = own.edgeZ;
            ac.ParallelEdgeX = own.parallelEdgeX;
            ac.ParallelEdgeZ = own.parallelEdgeZ;
            ac.ShearConcBreakOutStrengthX = own.vbX;
            ac.ShearParallelConcBreakOutStrengthX = toSingle(2.0 * own.parallelVbX);
            ac.ShearConcBreakOutStrengthZ = own.vbZ;
            ac.ShearParallelConcBreakOutStrengthZ = toSingle(2.0 * own.parallelVbZ);
            // Perpendicular to the edge, or parallel to it (twice the other direction's Vb,
            // D.6.2.1(c)) where that is smaller.
            const char direction = GoverningStripsOfRun().direction;
            if (direction == 'X')
                ac.ShearConcBreakOutStrength =
                    std::min(own.vbX, ac.ShearParallelConcBreakOutStrengthX);
            else if (direction == 'Z')
                ac.ShearConcBreakOutStrength =
                    std::min(own.vbZ, ac.ShearParallelConcBreakOutStrengthZ);
        } else if (shape_ == cvShape::Circular) {
            sums.circle += at(f_.AnchorShearBreakoutStrengths, anchor.ID);
            g.ShearConcBreakOutStrengthX = toSingle(sums.circle);
            ac.ShearConcBreakOutStrengthX = at(f_.AnchorBasicShearStrengths, anchor.ID);
            g.ShearConcBreakOutStrengthZ = g.ShearConcBreakOutStrengthX;
            ac.ShearConcBreakOutStrengthZ = ac.ShearConcBreakOutStrengthX;
            g.ShearConcBreakOutStrength = g.ShearConcBreakOutStrengthX;
            ac.ShearConcBreakOutStrength = at(f_.AnchorBasicShearStrengths, anchor.ID);
        }
    }

    // Pryout (D.6.3): kcp Ncp of every anchor, Ncp the smaller of breakout and bond for a bonded
    // anchor, each with its own eccentricity factor (psi ec,N of the breakout, psi ec,Na of the
    // bond, as the group's tension takes them); the sum is scaled by the fraction of anchors
    // that take shear. The group factor psi_g,Na belongs to the bond strength alone: it must not
    // raise a breakout strength that is the smaller. A seismic combination takes the seismic bond
    // strength, as its tension does.
    void AddPryout(cAnchorCapacity& g, const cAnchor& anchor, long combinationId, Sums& sums) {
        const double share = double(f_.ShearAnchorFraction) * anchor.PryoutCoefficientKcp();
        const collAnchors::PryoutTension t = group_.PryoutTensionOf(anchor, combinationId);
        if (t.bondIsLesser(g.Psi1, g.PsiEcNa))
            sums.pryoutBond += share * double(g.PsiEcNa) * t.bond;
        else
            sums.pryout += share * t.breakout;
        g.ShearConcPryOutStrength = toSingle(sums.pryout);
    }

    // The group's breakout Vcbg (D.6.2.1) perpendicular and parallel to the edge in X and Z, and
    // the one of the controlling direction.
    void ComputeGroupBreakout(cAnchorCapacity& g, long combinationId, const Sums& sums) {
        if (isGrid(shape_)) {
            const collShearBreakOutLoads& loads = require(state_.gShearBreakOutLoads);
            const clsShearBreakOutLoad& record = *loads.Item(combinationId);
            const clsStripResult& lastX = lastEntry(record.GroupStripXResults);
            const clsStripResult& lastZ = lastEntry(record.GroupStripZResults);
            // Parallel to an edge: the strip that governs with psi_ed,V = 1.0 (D.6.2.1(c)).
            const clsStripResult& parallelX = run_.ParallelBreakoutStrip(record, ShearAxis::Z);
            const clsStripResult& parallelZ = run_.ParallelBreakoutStrip(record, ShearAxis::X);
            g.ShearConcBreakOutStrengthX = lastX.GroupStrengthVcbg;
            g.ShearParallelConcBreakOutStrengthX =
                toSingle(2.0 * parallelX.GroupStrengthVcbg / psi6Divisor(parallelX.ModFactorPsi6));
            g.ShearConcBreakOutStrengthZ = lastZ.GroupStrengthVcbg;
            g.ShearParallelConcBreakOutStrengthZ =
                toSingle(2.0 * parallelZ.GroupStrengthVcbg / psi6Divisor(parallelZ.ModFactorPsi6));
            if (loads.ControllingShearDirection == "X")
                g.ShearConcBreakOutStrength = SelectShearBreakoutValue(
                    group_.ConsiderShearBreakOut, g.ShearConcBreakOutStrengthX,
                    group_.ConsiderParallelShearBreakOut, g.ShearParallelConcBreakOutStrengthX);
            else if (loads.ControllingShearDirection == "Z")
                g.ShearConcBreakOutStrength = SelectShearBreakoutValue(
                    group_.ConsiderShearBreakOut, g.ShearConcBreakOutStrengthZ,
                    group_.ConsiderParallelShearBreakOut, g.ShearParallelConcBreakOutStrengthZ);
        } else if (shape_ == cvShape::Circular) {
            // The mean of the anchors' breakout strengths, which carry Psi5 already.
            g.ShearConcBreakOutStrengthX = toSingle(divide(sums.circle, double(n_)));
            g.ShearConcBreakOutStrengthZ = g.ShearConcBreakOutStrengthX;
            g.ShearParallelConcBreakOutStrengthX =
                toSingle(2.0 * g.ShearConcBreakOutStrengthX / psi6Divisor(circlePsi6_));
            g.ShearParallelConcBreakOutStrengthZ = g.ShearParallelConcBreakOutStrengthX;
            g.ShearConcBreakOutStrength = g.ShearConcBreakOutStrengthX;
        }
    }

    AnchorGroupShearRun& run_;
    collAnchors& group_;
    AnchorGroupRunFields& f_;
    EngineState& state_;
    collLoads& combinations_;
    const cvShape shape_;
    const long n_;
    float avc_ = 0;
    float avcZ_ = 0;
    float circlePsi6_ = 0;
    // Which anchors (by position) have their own pryout strength worked out in this step.
    std::vector<char> pryoutDone_;
    // Each grid anchor's own breakout (by position), once worked out.
    std::vector<std::optional<OwnBreakout>> ownBreakouts_;
    GoverningStrips governingStrips_;
    std::vector<MemberPosition> positions_;
    bool positionsKnown_ = false;
};

void AnchorGroupShearRun::ComputeGroupShearStrengths(collLoads& combinations) {
    const cvShape shape = group_.PatternShape;
    GroupShearSteps steps(*this, combinations);
    steps.ComputeBoltCircleArea();

    // Concrete breakout by layout. The step's inputs stay as they are until it ends: what it
    // works out once serves every combination, strip and direction.
    memo_.emplace();
    struct Forget {
        std::optional<StepMemo>& memo;
        ~Forget() { memo.reset(); }
    } forget{memo_};
    if (isGrid(shape))
        steps.ComputeStripBreakout();
    else if (shape == cvShape::Circular)
        steps.ComputeCircleBreakout();

    for (const auto& combination : combinations) {
        advanceRunProgress();
        steps.ComputeCombination(*combination);
    }
}

} // namespace grendolt
