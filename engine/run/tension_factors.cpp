// Single-anchor tension factors, breakout and bond strengths: psi_ed,N, psi_c,N and psi_cp,N of
// each anchor, its share Ncb of the concrete breakout for a projected area ANc, its side-face
// blowout strength, the bonded product's parameters, each anchor's bond strength Na for a bond
// area ANa and the bond group factor psi_g,Na (ACI 318 D.5.2, D.5.4; bond per ACI 355.4).

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/run/carry_on.h"
#include "engine/run/group_geometry.h"
#include "engine/run/run_fields.h"
#include "engine/run/tension_arrays.h"
#include "engine/run/tension_run.h"

#include <algorithm>
#include <cmath>

namespace grendolt {

using tension::elementAt;

namespace {

// The projected area of one anchor far from edges and neighbours: (2 x 1.5 hef)^2 (D.5.2.1).
constexpr double kSingleAreaFactor = 9.0;
// scr,Na = 20 da sqrt(tau_uncr / 1450), tau in psi, at most 3 hef.
constexpr double kBondSpacingFactor = 20.0;
constexpr double kBondReferenceStress = 1450.0;
constexpr double kPsiPerKsi = 1000.0;

// Anchors whose breakout uses the group's hef; any other kind keeps the depth of the anchor
// before it.
bool usesGroupEmbedment(const cAnchor& anchor) {
    if (anchor.InstallMethod == cvInstallMethod::CastIn)
        return true;
    return anchor.InstallMethod == cvInstallMethod::PostInstalled &&
           (anchor.AnchorType == cvAnchorType::PostInstalledMechanical ||
            anchor.AnchorType == cvAnchorType::PostInstalledBonded);
}

bool isMechanicalOrBonded(cvAnchorType type) {
    return type == cvAnchorType::PostInstalledMechanical ||
           type == cvAnchorType::PostInstalledBonded;
}

// An area never counts more than the given number of single-anchor areas.
void limitArea(float& area, long anchorCount, float singleArea) {
    const float limit = toSingle(static_cast<double>(anchorCount) * singleArea);
    if (limit < area)
        area = limit;
}

} // namespace

AnchorGroupRunFields& AnchorGroupTensionRun::run() {
    return group_.run_;
}

void AnchorGroupTensionRun::ComputeAnchorTensionBreakout(float& ANc, std::vector<float>& results,
                                                         long areaAnchorCount) {
    collAnchors& g = group_;
    results.assign(static_cast<std::size_t>(g.Count() + 1), 0.0f);
    try {
        float h = 0;
        const float groupHef = g.ShallowestEmbedment();
        double psiCpSum = 0;
        long counted = 0;
        basicBreakoutDone_.resize(static_cast<std::size_t>(g.Count()));
        groupBasicBreakout_.resize(static_cast<std::size_t>(g.Count()));
        std::size_t position = 0;
        const cConcrete* concrete = engineState().gConcrete.get();
        const float fc = concrete ? concrete->CompressiveStrength : 0.0f;
        const float lambda = concrete ? concrete->LightWeightConcreteModFactor() : 0.0f;
        for (const auto& anchor : g) {
            const float hefInUse = run().EmbedmentDepthInUse;
            if (!(hefInUse > 0))
                return;
            // A kc not above 0 is stored as 17: the computed kc of post-installed anchors.
            const bool computedKc =
                g.UseComputedPsiValues || g.UseComputedkcForPostinstalledTensConcBreakout;
            const float kcSetting = computedKc ? 0.0f : g.PostInstalledTensionBreakoutCoeffkc();
            const BasicBreakoutInputs inputs{
                hefInUse, OwnEmbedmentInUse(*anchor), kcSetting,          fc,
                lambda,   anchor->InstallMethod,      anchor->AnchorType, anchor->Capacity.get()};
            const float nb = GroupBasicBreakout(*anchor, position++, inputs, concrete != nullptr);
            if (usesGroupEmbedment(*anchor))
                h = hefInUse;
            if (g.UseComputedPsiValues || g.UseComputedPsi2)
                ComputeTensionEdgeFactor(*anchor, h);
            if (g.UseComputedPsiValues || g.UseComputedPsi3)
                SetTensionCrackingFactor(*anchor);
            // Each anchor keeps psi cp,N of its own embedment; its share of the group's breakout
            // takes the group's, of the group's hef as its Nb and ANco take it (D.5.2.7), so that
            // a deeper anchor never raises the group's factor above its shallowest anchor's.
            SetSplittingFactor(*anchor);
            const float psiCp = SplittingFactorAt(*anchor, groupHef);
            psiCpSum += psiCp;
            ++counted;

            const float singleArea = toSingle(kSingleAreaFactor * h * h);
            g.singleAnchorTensionArea_ = singleArea;
            limitArea(ANc, areaAnchorCount, singleArea);
            const double factors = static_cast<double>(anchor->Psi2) * anchor->Psi3 * psiCp;
            elementAt(results, anchor->ID) = toSingle(divide(ANc, singleArea) * factors * nb);
        }
        g.groupPsiCp_ = counted > 0 ? psiCpSum / static_cast<double>(counted) : 0.0;
    } catch (const std::exception&) {
        // The procedure ends; entries not yet written stay 0.
    }
}

float AnchorGroupTensionRun::OwnEmbedmentInUse(const cAnchor& anchor) {
    const std::vector<float>& own = run().AnchorEmbedmentsInUse;
    const float hef = anchor.ID >= 0 && anchor.ID < static_cast<long>(own.size())
                          ? own[static_cast<std::size_t>(anchor.ID)]
                          : 0.0f;
    return hef > 0 ? hef : run().EmbedmentDepthInUse;
}

float AnchorGroupTensionRun::GroupBasicBreakout(cAnchor& anchor, std::size_t position,
                                                const BasicBreakoutInputs& inputs,
                                                bool concreteKnown) {
    BasicBreakoutInputs& done = basicBreakoutDone_[position];
    float& groupNb = groupBasicBreakout_[position];
    if (!(done == inputs) || !concreteKnown || !inputs.capacity) {
        done = {};
        anchor.setPostInstalledTensionBreakoutCoeffkc(inputs.kcSetting);
        // The group's Nb first, then the anchor's own, which its record keeps: its
        // single-anchor breakout and pryout take it.
        anchor.ComputeBasicBreakoutStrength(inputs.hef);
        groupNb = require(anchor.Capacity).TensileConcBreakOutStrength;
        if (position == 0)
            run().GroupBasicBreakout = groupNb;
        anchor.ComputeBasicBreakoutStrength(inputs.ownHef);
        done = inputs;
    }
    return groupNb;
}

void AnchorGroupTensionRun::ComputeTensionEdgeFactor(cAnchor& anchor, float hef) {
    carryOn([&] {
        const float caMin = group_.TensileMinEdgeDist();
        if (toSingle(1.5 * hef) <= caMin)
            anchor.Psi2 = 1.0f;
        else
            anchor.Psi2 = toSingle(0.7 + divide(0.3 * caMin, 1.5 * hef));
    });
}

void AnchorGroupTensionRun::SetTensionCrackingFactor(cAnchor& anchor) {
    // The uncracked-concrete values reach the anchors only through SetPsiFactors.
    if (anchor.InstallMethod == cvInstallMethod::CastIn)
        anchor.Psi3 = 1.0f;
    else if (anchor.InstallMethod == cvInstallMethod::PostInstalled &&
             isMechanicalOrBonded(anchor.AnchorType))
        anchor.Psi3 = 1.0f;
}

void AnchorGroupTensionRun::SetSplittingFactor(cAnchor& anchor) {
    anchor.PsiCp = SplittingFactorAt(anchor, anchor.EmbedmentDepth);
}

float AnchorGroupTensionRun::SplittingFactorAt(const cAnchor& anchor, float hef) {
    collAnchors& g = group_;
    g.splittingCac_ = 0;
    g.splittingCacBasis_ = cvCacBasis::None;
    carryOn([&] {
        switch (anchor.InstallMethod) {
        case cvInstallMethod::CastIn:
            g.psiCpValue_ = 1.0f;
            break;
        case cvInstallMethod::PostInstalled: {
            const std::string& code = require(engineState().gConcrete).AnchorDesignCode;
            if (code == kAci318Edition2002) {
                g.psiCpValue_ = 1.0f;
            } else if (code == kAci318Edition2005 || code == kAci318Edition2008) {
                if (isMechanicalOrBonded(anchor.AnchorType)) {
                    // cac, the product's critical edge distance for splitting, counts in
                    // uncracked concrete only (D.5.2.7): in cracked concrete the computed
                    // psi cp,N is 1, never taken from a cac that the product or the project may
                    // still hold, nor from the 4 hef of a product that gives none.
                    const bool uncracked = g.IsConcreteUncracked;
                    const float cac =
                        uncracked ? require(engineState().gPostInstalledAnchors).CritEdgeDistanceCac
                                  : 0.0f;
                    const bool computed =
                        g.UseComputedPsiValues || g.UseComputedPsiForPostInstalledCracking;
                    if (cac > 0) {
                        g.psiCpValue_ = ComputeSplittingFactor(cac, hef);
                        g.splittingCac_ = cac;
                        g.splittingCacBasis_ =
                            require(engineState().gPostInstalledAnchors).CritEdgeDistanceCacBasis();
                    } else if (computed && uncracked) {
                        g.splittingCac_ = toSingle(4.0 * hef);
                        g.splittingCacBasis_ = cvCacBasis::FourHef;
                        g.psiCpValue_ = ComputeSplittingFactor(g.splittingCac_, hef);
                    } else if (computed)
                        g.psiCpValue_ = 1.0f;
                    else
                        // The given psi cp,N; a group that was never given one takes 1, never
                        // a breakout of 0.
                        g.psiCpValue_ = g.PostInstalledModificationFactorPsicpN() > 0
                                            ? g.PostInstalledModificationFactorPsicpN()
                                            : 1.0f;
                } else if (anchor.AnchorType == cvAnchorType::HeadedBolt ||
                           anchor.AnchorType == cvAnchorType::HeadedStud ||
                           anchor.AnchorType == cvAnchorType::HookedBolt) {
                    g.psiCpValue_ = 1.0f;
                }
            }
            break;
        }
        default:
            break;
        }
    });
    return g.psiCpValue_;
}

float AnchorGroupTensionRun::ComputeSplittingFactor(float cac, float hef) {
    const float caMin = group_.TensileMinEdgeDist();
    if (caMin >= cac)
        return 1.0f;
    // psi_cp,N = max(ca,min, 1.5 hef) / cac (D.5.2.7).
    float r1 = 0;
    float r2 = 0;
    carryOn([&] { r1 = toSingle(divide(caMin, cac)); });
    carryOn([&] { r2 = toSingle(divide(1.5 * hef, cac)); });
    if (r2 > r1) {
        float factor = group_.ConsiderTensileReinf ? 1.0f : r2;
        return factor > 1.0f ? 1.0f : factor;
    }
    return r1;
}

void AnchorGroupTensionRun::ComputeSideFaceBlowoutStrengths() {
    for (const auto& anchor : group_) {
        carryOn([&] { anchor->ComputeSideFaceBlowoutStrength(); });
        run().SideFaceCornerFactor = anchor->C2CRatioForSideFaceBlowout();
    }
}

void AnchorGroupTensionRun::ComputeBondedAnchorParameters() {
    EngineState& state = engineState();
    const cAnchor& first = *group_.Item(1);
    auto& product = require(state.gPostInstalledAnchors);
    const double d = first.Diameter;
    // The group's own embedment, its shallowest anchor's as its breakout takes it, whatever
    // order the anchors come in: the cap 3 hef on scr,Na, tau k,max (and so psi g,Na0) and cac.
    const float groupHef = group_.ShallowestEmbedment();
    const double hef = groupHef;

    // Characteristic bond stress in uncracked concrete, raised for the concrete strength (ksi).
    const double tau = (1.0 + product.PercentIncreaseBondStrengthCompStrength / 100.0) *
                       product.UncrackedBondStrength;
    const float threeHef = toSingle(3.0 * hef);
    float scr = threeHef;
    if (tau > 0)
        scr = toSingle(kBondSpacingFactor * d *
                       squareRoot(divide(kPsiPerKsi * tau, kBondReferenceStress)));
    if (scr > threeHef)
        scr = threeHef;
    product.CriticalBondedAnchorSpacing = scr;
    product.CriticalBondedAnchorEdgeDistance = toSingle(0.5 * scr);
    product.TensionSingleAnchorBondStrengthArea = toSingle(static_cast<double>(scr) * scr);

    // tau_k,max = kc sqrt(f'c hef) / (pi da), psi.
    const double fc = require(state.gConcrete).CompressiveStrength;
    product.TensionMaxBondStress =
        toSingle(divide(product.EffectivenessFactorK * squareRoot(fc * hef), kPi * d));

    float cac = product.CritEdgeDistanceCac;
    cvCacBasis basis = cvCacBasis::User;
    if (!product.UserSpecifiedCritEdgeDistCac) {
        if (product.ComputeCritEdgeDistCac) {
            cac = toSingle(2.5 * hef);
            basis = cvCacBasis::ThinMember;
            const double caMin = group_.TensileMinEdgeDist();
            const double thickness = require(state.gGeometry).Height;
            // A member thick enough for the bond to develop: ha >= hef + 5 ca,min^0.75.
            if (thickness >= hef + 5.0 * power(caMin, 0.75)) {
                if (groupHef <= toSingle(8.0 * d)) {
                    cac = toSingle(1.5 * hef);
                    basis = cvCacBasis::ShallowEmbedment;
                } else {
                    cac = toSingle(divide(hef * hef, 48.0 * d) + 1.33 * hef);
                    basis = cvCacBasis::DeepEmbedment;
                }
            }
        } else {
            cac = toSingle(static_cast<double>(product.CriticalEdgeDistanceCacMultiplier) * hef);
            basis = cvCacBasis::Multiplier;
        }
    }
    product.setCritEdgeDistanceCacBasis(basis);
    // Splitting concerns uncracked concrete only: in cracked concrete there is no cac, and
    // psi p,Na (like psi cp,N) is 1 whatever cac the product or the project holds.
    product.CritEdgeDistanceCac = group_.IsConcreteUncracked ? cac : 0.0f;
}

void AnchorGroupTensionRun::ComputeAnchorBondStrength(float& ANa, std::vector<float>& results,
                                                      bool IsSeismic, bool IsShortTerm,
                                                      long areaAnchorCount,
                                                      bool whateverTheirFlag) {
    collAnchors& g = group_;
    results.assign(static_cast<std::size_t>(g.Count() + 1), 0.0f);
    try {
        for (const auto& anchor : g) {
            auto& product = require(engineState().gPostInstalledAnchors);
            if (!(product.CriticalBondedAnchorEdgeDistance > 0))
                return;
            anchor->ComputePullOutStrength();
            product.MinimumTensionEdgeDistance = g.TensileMinEdgeDist();

            float psiEd = 1.0f;
            if (g.UseComputedPsiValues || g.UseComputedPsi2) {
                psiEd = product.BondStrengthEdgeModificationFactorPsiedN();
                if (!(psiEd > 0))
                    psiEd = 1.0f;
            }
            float psiCp = product.BondStrengthCrackingModificationFactorPsipNa();
            if (!(psiCp > 0))
                psiCp = 1.0f;

            const float singleArea = product.TensionSingleAnchorBondStrengthArea;
            limitArea(ANa, areaAnchorCount, singleArea);

            // The seismic bond strength already holds the product's seismic reduction and the
            // short-term increase (cAnchor::ComputePullOutStrength).
            const cAnchorCapacity& capacity = require(anchor->Capacity);
            float nominal = capacity.TensilePullOutStrength;
            float seismic = capacity.SeismicTensilePullOutStrength;
            if (whateverTheirFlag)
                anchor->ComputeNominalPullOutStrengths(nominal, seismic);
            float basic = nominal;
            if (IsSeismic)
                basic = seismic;
            else if (IsShortTerm)
                basic = toSingle(static_cast<double>(nominal) *
                                 (1.0 + product.PercentIncreaseBondStrengthShortTermLoads / 100.0));

            elementAt(results, anchor->ID) =
                toSingle(divide(ANa, singleArea) * psiEd * psiCp * static_cast<double>(basic));
        }
    } catch (const std::exception&) {
        // The procedure ends; entries not yet written stay 0.
    }
}

float AnchorGroupTensionRun::ComputeBondGroupFactor(float spacing) {
    auto& product = require(engineState().gPostInstalledAnchors);
    const float psiG0 = product.BondStrengthModificationFactorPsiG();
    // psi_g,Na = psi_g,Na0 + (s / scr,Na)^0.5 (1 - psi_g,Na0), with s / scr,Na at most 1 and the
    // factor at least 1; a single anchor has no spacing and the factor 1.
    float psiG = 1.0f;
    if (spacing > 0) {
        double ratio = divide(spacing, product.CriticalBondedAnchorSpacing);
        if (ratio > 1.0)
            ratio = 1.0;
        psiG = toSingle(psiG0 + squareRoot(ratio) * (1.0 - psiG0));
    }
    if (psiG < 1.0f)
        psiG = 1.0f;
    group_.BondStrengthGroupModificationFactorPsiG = psiG;
    return psiG;
}

float AnchorGroupTensionRun::BondGroupSpacing(const std::vector<bool>& inTension) {
    const collAnchors& g = group_;
    if (g.PatternShape == cvShape::Circular || g.PatternShape == cvShape::Octagonal) {
        // A bolt circle: the chord between neighbouring anchors, 2 r sin(pi / n).
        const long n = g.Count();
        if (n < 2)
            return 0.0f;
        double radius = 0;
        for (const auto& anchor : g)
            radius = std::max(radius, std::hypot(double(anchor->X), double(anchor->Z)));
        return toSingle(2.0 * radius * std::sin(kPi / static_cast<double>(n)));
    }
    // A grid or a layout of the person's: the longest step of the shortest chain joining the
    // anchors flagged, measured between the anchors themselves (linkingSpacing). It moves as
    // they move, where the spacings of their rows would jump as one anchor leaves a row; it is
    // a grid's spacing for a grid of one spacing and the larger of a grid's two, and where
    // spacings differ the larger (psi g,Na falls as s grows).
    std::vector<PlanPoint> points;
    for (const auto& anchor : g)
        if (anchor->ID >= 0 && anchor->ID < static_cast<long>(inTension.size()) &&
            inTension[static_cast<std::size_t>(anchor->ID)])
            points.push_back({anchor->X, anchor->Z});
    return linkingSpacing(points);
}

} // namespace grendolt
