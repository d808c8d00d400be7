#pragma once
// The tension side of the design run: the single-anchor tension factors, breakout and bond
// strengths of each anchor, the nominal group tensile strengths of each resolved combination, and
// their design strengths with phi, the seismic factor and the governing mode (ACI 318 D.5). Also
// the phi look-up, the seismic factor and the combination classifiers the shear side shares.
// Private procedures of collAnchors, internal to the engine; tests reach them through this header.
// Lengths in inches, areas in square inches, strengths in kips.

#include "engine/model/capacity.h"
#include "engine/model/enums.h"

#include <cstdint>
#include <string_view>
#include <vector>

namespace grendolt {

class cAnchor;
class cLoads;
class collAnchors;
class collLoads;
class collTensionBreakOutLoads;
struct AnchorGroupRunFields;

// A design strength that marks a mode which must not govern.
inline constexpr float kNotGoverningStrength = 1e9f;

class AnchorGroupTensionRun {
public:
    explicit AnchorGroupTensionRun(collAnchors& group) : group_(group) {}

    // --- Single-anchor factors, breakout and bond ---

    // Ncb of every anchor (results by anchor ID, 0..n) for the projected area ANc, with psi_ed,N,
    // psi_c,N and psi_cp,N. ANc comes back limited to areaAnchorCount x ANco: every anchor of the
    // group for the group-wide area, the anchors in tension for a combination's area. An error
    // ends the procedure; entries not yet written stay 0.
    void ComputeAnchorTensionBreakout(float& ANc, std::vector<float>& results,
                                      long areaAnchorCount);
    // psi_ed,N (D.5.2.5) into the anchor's Psi2.
    void ComputeTensionEdgeFactor(cAnchor& anchor, float hef);
    // psi_c,N: 1.0 for cast-in anchors and post-installed mechanical or bonded anchors.
    void SetTensionCrackingFactor(cAnchor& anchor);
    // psi_cp,N (D.5.2.7) of the anchor's own embedment into PsiCpValue and the anchor's PsiCp.
    void SetSplittingFactor(cAnchor& anchor);
    // psi_cp,N of an anchor of that kind at the embedment hef into PsiCpValue, with the cac it
    // took and where that comes from; returned.
    float SplittingFactorAt(const cAnchor& anchor, float hef);
    float ComputeSplittingFactor(float cac, float hef);
    // Nsb of every anchor and the corner factor of the last one.
    void ComputeSideFaceBlowoutStrengths();
    // scr,Na, ccr,Na, ANao, tau_k,max and cac of the bonded product. Raises on a failing step.
    void ComputeBondedAnchorParameters();
    // Na of every anchor (by ID) for the bond area ANa, limited as ANc is above; with
    // whateverTheirFlag, that of an anchor resisting no tension too (the pryout's), else 0 for it.
    void ComputeAnchorBondStrength(float& ANa, std::vector<float>& results, bool IsSeismic,
                                   bool IsShortTerm, long areaAnchorCount,
                                   bool whateverTheirFlag = false);
    // psi_g,Na for the spacing s of the bonded anchors in tension (0: a single anchor, factor 1).
    // Raises on a failing step.
    float ComputeBondGroupFactor(float spacing);
    // The spacing s of the bond group factor: of a bolt circle the chord between neighbouring
    // anchors; of a grid or a layout of the person's, that of the anchors flagged (by ID) by
    // linkingSpacing, the longest step of the shortest chain joining them; 0 for one anchor.
    float BondGroupSpacing(const std::vector<bool>& inTension);

    // --- Group tensile strengths ---

    // The nominal group strengths of every resolved combination. Sets no trap: an error ends the
    // step and reaches the caller.
    void ComputeGroupTensileStrengths(collLoads& combinations);
    // psi_ec,N (D.5.2.4) of one combination into its GroupCapacity.Psi1.
    void ComputeTensionEccentricityFactor(cLoads& combination);
    // psi ec,Na of a bonded group's bond strength (1 / (1 + e'N / ccr,Na) each way) of one
    // combination into its GroupCapacity.PsiEcNa; where the person gave psi ec,N (the
    // combination's Psi1), the lesser of that and the factor at the e'N their value stands for.
    void ComputeBondEccentricityFactor(cLoads& combination, bool givenPsiEcN);
    // One record per combination with its area (by combination ID), the GroupCapacity strength
    // of the given name and its eccentricity factor (the breakout's psi ec,N, or the bond's psi
    // ec,Na in the bond records).
    void FillTensionBreakOutLoads(const collLoads& combinations, collTensionBreakOutLoads& records,
                                  const std::vector<float>& areas, std::string_view strengthName,
                                  float cAnchorCapacity::*factor = &cAnchorCapacity::Psi1);

    // --- Design tensile strengths, phi and the seismic factor ---

    void ComputeDesignTensileStrengths(collLoads& combinations);
    // The selectors of the phi table that hold for one design step (tension: ConsiderTensileReinf
    // as condition A; shear: ConsiderShearReinf).
    void SetPhiFactorContext(bool conditionA);
    // phi of one failure mode; 0 when the look-up fails.
    float GetPhiFactor(cvFailureModeType failureMode, cvTensionShearLoadType loadType);
    // strength x phi x the combination's seismic factor, which is also written into its
    // GroupCapacity.SeismicRiskFactor; 0 on a failure.
    float ApplySeismicFactor(cLoads& combination, float strength, float phi);
    // 0.75 (0.3 with ConsiderSeismicFactorForDuctility) for a seismic combination under seismic
    // risk 1 or 2; 1.0 otherwise.
    float GetSeismicFactor(const cLoads& combination);
    // The factor on the steel modes of the combination, the same for a seismic combination under
    // seismic risk 1 or 2: 0.75 under the 2002 and 2005 editions, whose D.3.3.3 reduces every
    // mode, and 1.0 under 2008, whose D.3.3.3 reduces the concrete modes only; either times 0.4
    // with ConsiderSeismicFactorForDuctility (2005 D.3.3.5, 2008 D.3.3.6). 1.0 otherwise.
    float GetSeismicSteelFactor(const cLoads& combination);
    // The design steel strength of the combination times its steel factor, which is also written
    // into its GroupCapacity.SeismicSteelFactor; the strength unchanged on a failure.
    float ApplySeismicSteelFactor(cLoads& combination, float designStrength);
    // Write CombIsSeismic / CombIsShortTerm of the combination from its description and the
    // design's seismic risk (none: no combination is seismic).
    void IsSeismicCombination(const cLoads& combination);
    void IsShortTermCombination(const cLoads& combination);

private:
    // The steps of ComputeGroupTensileStrengths and ComputeDesignTensileStrengths, with what
    // they share from one combination to the next (tension_group.cpp, tension_design.cpp).
    class GroupTensileSteps;
    class DesignTensileSteps;

    AnchorGroupRunFields& run();
    // CombIsSeismic of the combination; true when it cannot be read.
    bool isSeismic(const cLoads& combination);

    collAnchors& group_;
    // What each anchor's basic breakout strength Nb was last worked out from (by position in
    // the group): Nb depends on the anchor, the concrete and hef, not on the combination, so a
    // run works it out once per anchor instead of once per anchor and combination.
    struct BasicBreakoutInputs {
        float hef = 0;
        // The anchor's own hef, of its single-anchor Nb.
        float ownHef = 0;
        float kcSetting = 0;
        float fc = 0;
        float lambda = 0;
        cvInstallMethod installMethod{};
        cvAnchorType anchorType{};
        const void* capacity = nullptr;
        bool operator==(const BasicBreakoutInputs&) const = default;
    };
    std::vector<BasicBreakoutInputs> basicBreakoutDone_;
    // Each anchor's Nb at the group's hef (by position), which the group's strengths take.
    std::vector<float> groupBasicBreakout_;
    // The anchor's own hef (D.5.2.3 as the group's), else the group's where the run has none.
    float OwnEmbedmentInUse(const cAnchor& anchor);
    // Nb of the anchor at the group's hef, with its own Nb at its own hef written to its
    // capacity record (D.5.2.2); worked out again only where what it depends on has changed.
    float GroupBasicBreakout(cAnchor& anchor, std::size_t position,
                             const BasicBreakoutInputs& inputs, bool concreteKnown);
};

} // namespace grendolt
