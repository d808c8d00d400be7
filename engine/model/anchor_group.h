#pragma once
// collAnchors: the anchor group. A keyed collection of cAnchor with the design options of the
// connection, the results of the last design run and the run itself (ComputeGroupCapacity).
// Lengths in inches, areas in square inches.

#include "engine/model/anchor.h"
#include "engine/model/enums.h"
#include "engine/run/run_fields.h"
#include "platform/collections/collections.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelmar {
class clsStripInfo;
}

namespace grendolt {

class collAnchorLoads;
class cLoads;
class collShearBreakOutLoads;
class collTensionBreakOutLoads;

class collAnchors : public platform::KeyedCollection<cAnchor> {
public:
    // Result: group factor psi_g,Na of bonded anchors, the one last worked out.
    float BondStrengthGroupModificationFactorPsiG = 0;
    // Result: psi_g,Na of bonded anchors under the factored combination whose ID is given, and
    // what it was worked out from: the number n of the combination's anchors in tension (of
    // those resisting tension when none is), psi_g,Na0 of n and their spacing s; all 0 when the
    // last run worked none out for it.
    BondGroupFactor BondGroupOfCombination(long id) const;
    // Which bond stress the bond strength of a combination takes: the product's, raised by the
    // short-term increase, or the seismic one (which holds that increase).
    enum class BondStressOf { Sustained, ShortTerm, Seismic };
    // Result: that of the factored combination whose ID is given in the last run; Sustained
    // where it worked none out.
    BondStressOf BondStressOfCombination(long id) const;
    // Result: psi_g,Na of the bond strengths of pryout (D.6.3.1), that of every anchor whatever
    // its tension flag or the combination's tension, with what it was worked out from; all 0
    // before a run of bonded anchors.
    BondGroupFactor PryoutBondGroupFactor() const { return run_.PryoutBondGroup; }
    // Result: the number of anchors whose steel and pullout strengths the group's sum under the
    // factored combination whose ID is given (those in tension, or those resisting tension when
    // none is); 0 when the last run worked none out for it.
    std::int16_t TensionAnchorCountOfCombination(long id) const;
    // Result: whether the factored combination whose ID is given puts no anchor in tension (its
    // steel and pullout strengths then sum those of the anchors resisting tension); false where
    // the last run worked none out for it.
    bool NoAnchorInTensionOfCombination(long id) const;
    // Result: whether the anchors carry the factored combination whose ID is given: false where
    // its tension falls on anchors set not to resist tension and the anchors left all stand on
    // one line across a moment that needs them (its tension capacity is then 0); true where the
    // last run worked none out for it.
    bool CombinationCarried(long id) const;
    // Result: what a person must be told of how the anchors carry the factored combinations of
    // the last run, one sentence a line, in the order of the combinations: the combinations the
    // anchors cannot carry and why, and the moments no anchor takes because every anchor stands
    // on one line across them. Empty when there is nothing to tell.
    std::vector<std::string> LoadSharingNotes() const;
    // Result: the notes of LoadSharingNotes numbered as the pages and reports show them,
    // "Note 1. Combination 2: ...".
    std::vector<std::string> NumberedLoadSharingNotes() const;
    // Result: the number of the note that says why the factored combination whose ID is given
    // is not carried; 0 where it is carried.
    long NotCarriedNote(long id) const;
    // Result: "Not carried, see note N" where the factored combination whose ID is given is not
    // carried, shown in place of a governing mode, a controlling strength or a combined ratio,
    // which it has none of; empty where it is carried.
    std::string NotCarriedText(long id) const;
    // Result: the axial load (kips, tension negative) a row of the resolved combination given
    // shows: the tension its anchors carry, or of a combination not carried its own axial load
    // as the person gave it (the sharing that pulled anchors set not to resist tension was
    // refused, and its tension is no load of the connection).
    float AxialLoadShown(const cLoads& resolved) const;
    // Result: the projected breakout area ANc of the whole group with every anchor in tension
    // (D.5.2.1), the area of the breakout strength that pryout multiplies (D.6.3.1); 0 before a
    // run.
    float TensionGroupAreaAllAnchors() const;
    // Result: the basic breakout strength Nb of anchor 1 at the group's hef
    // (EffEmbedmentDepthUsed), the one the group's breakout strengths take (D.5.2.1); each anchor's
    // own Nb, of its own hef, is its Capacity's. 0 before a run.
    float GroupBasicBreakoutStrength() const;
    // The tension strengths that one anchor's pryout takes (D.6.3.1), before the combination's
    // psi ec,N: its breakout strength with every anchor in tension and, of a bonded anchor, its
    // bond strength with the bond area and psi g,Na of every anchor, the seismic one in a
    // seismic combination, whatever its tension flag. The pryout takes the lesser.
    struct PryoutTension {
        double breakout = 0;
        bool bonded = false;
        // Whether the bond strength is the seismic one.
        bool seismic = false;
        double bond = 0;
        // Whether the bond, with the bond's own eccentricity factor psi ec,Na (D.5.5), is less
        // than the breakout with the breakout's psi ec,N (D.5.2.4).
        bool bondIsLesser(double psiEcN, double psiEcNa) const {
            return bonded && psiEcNa * bond < psiEcN * breakout;
        }
    };
    // Result: those of the anchor under the factored combination whose ID is given, as the last
    // run worked them out; throws std::out_of_range where it worked none out.
    PryoutTension PryoutTensionOf(const cAnchor& anchor, long combinationId) const;
    // Result: the projected bond area ANa of every anchor (D.5.5.1) that the bond strengths of
    // pryout multiply, at most n ANao; 0 before a run of bonded anchors.
    float PryoutBondArea() const;
    // False for cracked concrete, the condition of a design that chose none: the seismic bond
    // stress and the splitting factors psi cp,N and psi p,Na (no cac in cracked concrete) follow
    // it.
    bool IsConcreteUncracked = false;
    bool ConsiderParallelShearBreakOut = false;
    // Seismic strength factor 0.75 x 0.4 instead of 0.75.
    bool ConsiderSeismicFactorForDuctility = false;
    // Category of a post-installed anchor, 1 to 3; a written value <= 0 is stored as 1.
    std::int16_t PostInstallCategory() const { return postInstallCategory_; }
    void setPostInstallCategory(std::int16_t value);
    // The user's psi_cp,N of post-installed anchors; a written value <= 0 is stored as 1.
    float PostInstalledModificationFactorPsicpN() const { return psicpN_; }
    void setPostInstalledModificationFactorPsicpN(float value);
    // The user's kc of post-installed anchors; a written value <= 0 is stored as 17.
    float PostInstalledTensionBreakoutCoeffkc() const { return kc_; }
    void setPostInstalledTensionBreakoutCoeffkc(float value);
    float PsiCpValue() const { return psiCpValue_; }
    // Result: the psi_cp,N that the group's breakout takes (D.5.2.7), of the group's own hef, its
    // shallowest anchor's (ShallowestEmbedment), as its Nb and ANco are; each anchor's own PsiCp
    // is of its own embedment. 0 before a run.
    double GroupPsiCp() const { return groupPsiCp_; }
    // The embedment of the group's shallowest anchor as given, the hef the group takes: of its
    // breakout (before D.5.2.3 reduces it near three or more edges), of its bond's scr,Na, tau
    // k,max and cac and of its splitting factors, whatever order the anchors come in. 0 without
    // anchors.
    float ShallowestEmbedment() const;
    // Result: the critical edge distance cac that the last run's psi_cp,N took (D.5.2.7) and where
    // it comes from; 0 and None where it took none (a cast-in anchor, cracked concrete, a given
    // factor, ACI 318-02).
    float SplittingEdgeDistanceCac() const { return splittingCac_; }
    cvCacBasis SplittingEdgeDistanceCacBasis() const { return splittingCacBasis_; }
    // Result: the strips of the anchors, which the program's plan sketch reads.
    std::shared_ptr<skelmar::clsStripInfo> OStripInfo;
    // Divisor of the steel design strengths in seismic combinations, used when >= 1.
    float SteelElementLoadFactor = 0;
    std::int16_t GoverningTensileLoadComb() const { return governingTensileLoadComb_; }
    std::int16_t GoverningShearLoadComb() const { return governingShearLoadComb_; }
    // The run-made result collections of the engine state.
    std::shared_ptr<collShearBreakOutLoads> oShearBreakOutObject() const;
    std::shared_ptr<collTensionBreakOutLoads> oTensionBreakOutObject() const;
    std::shared_ptr<collTensionBreakOutLoads> oTensionBondStrengthObject() const;
    // Result: psi_ed,V of a bolt-circle pattern.
    float Psi6Value = 0;
    std::shared_ptr<collAnchorLoads> oCentroidAnchorLoads() const { return centroidAnchorLoads_; }
    // The user's psi_h,V (Psi8); the run overwrites it with the computed factor.
    float ThicknessModificationFactor = 0;
    std::int16_t GoverningUltLoadCombShearBreakOut() const {
        return governingUltLoadCombShearBreakOut_;
    }
    // Use the shear edge distances given by SetUserShearEdgeDistances.
    bool ConsiderUserShearEdgeDistances() const { return considerUserShearEdgeDistances_; }
    void setConsiderUserShearEdgeDistances(bool value) { considerUserShearEdgeDistances_ = value; }
    bool ConsiderShearBreakOut = false;
    // Coefficient 8 instead of 7 in the basic shear breakout strength.
    bool AnchorsRigidlyConnected = false;
    bool UseComputedkcForPostinstalledTensConcBreakout = false;
    bool UseComputedPsiForPostInstalledCracking = false;
    bool UseComputedPsi8 = false;
    bool UseComputedPsi7 = false;
    bool UseComputedPsi6 = false;
    bool UseComputedPsi5 = false;
    bool UseComputedPsi4 = false;
    bool UseComputedPsi3 = false;
    bool UseComputedPsi2 = false;
    bool UseComputedPsi1 = false;
    bool IsConnectionDuctileInShear() const { return isConnectionDuctileInShear_; }
    bool IsConnectionDuctileInTension() const { return isConnectionDuctileInTension_; }
    // ca,min: the smallest of TensileC1 to TensileC4.
    float TensileMinEdgeDist() const { return tensileMinEdgeDist_; }
    float EffEmbedmentDepthUsed() const { return effEmbedmentDepthUsed_; }
    float LimitingShearEdgeDistanceC1Z() const { return limitingShearEdgeDistanceC1Z_; }
    float LimitingShearEdgeDistanceC1X() const { return limitingShearEdgeDistanceC1X_; }
    // Result of a bolt circle: the side distance ca2 that its psi_ed,V takes (D.6.2.6), the
    // smaller of the distances to the faces either side across the shear; 0 of other patterns.
    float BoltCircleShearSideDistance() const { return boltCircleShearSideDistance_; }
    // Result of a bolt circle: what its projected area Avc for shear along X or Z is worked out
    // from (D.6.2.1): the edge distance ca1 toward the loaded face, the ca1 taken where the member
    // is narrow or thin (D.6.2.4), which Avco = 4.5 ca1^2 takes, and the width and depth of Avc.
    struct BoltCircleShearArea {
        float ca1 = 0;
        float ca1Used = 0;
        float width = 0;
        float depth = 0;
    };
    BoltCircleShearArea BoltCircleShearAreaOf(bool alongX) const {
        return alongX ? boltCircleShearAreaX_ : boltCircleShearAreaZ_;
    }
    // Result: each anchor's axial load of a combination by ID, as the run shared it out (tension
    // negative); none of a combination the run did not share.
    std::vector<float> AnchorAxialLoadsOfCombination(long id) const;
    // Result: how a bolt circle handed out the combination whose ID is given; no sides where it
    // did not (a grid, an anchor set not to resist tension).
    BoltCircleHandOut BoltCircleHandOutOfCombination(long id) const;
    float SingleAnchorShearArea() const { return singleAnchorShearArea_; }
    float SingleAnchorTensionArea() const { return singleAnchorTensionArea_; }
    // The smaller edge distance to the two faces square to the face of ca,min.
    float TensilePerpendicularEdgeDistance() const { return tensilePerpendicularEdgeDistance_; }
    // IDs of the anchors of the last and first column and of the last and first row of a grid.
    std::vector<std::int16_t> RightBoltsArray() const { return rightBolts_; }
    std::vector<std::int16_t> LeftBoltsArray() const { return leftBolts_; }
    std::vector<std::int16_t> BottomBoltsArray() const { return bottomBolts_; }
    std::vector<std::int16_t> TopBoltsArray() const { return topBolts_; }
    // Distances of the group to the -X, -Z, +X and +Z faces. A write updates TensileMinEdgeDist
    // and TensilePerpendicularEdgeDistance at once.
    float TensileC1() const { return tensileC1_; }
    void setTensileC1(float value);
    float TensileC2() const { return tensileC2_; }
    void setTensileC2(float value);
    float TensileC3() const { return tensileC3_; }
    void setTensileC3(float value);
    float TensileC4() const { return tensileC4_; }
    void setTensileC4(float value);
    bool ConsiderUserGroupArea = false;
    bool ConsiderShearReinf = false;
    bool ConsiderTensileReinf = false;
    bool ConsiderShearDuctility = false;
    bool ConsiderTensileDuctility = false;
    bool BuiltUpGroutPadUsed = false;
    // Seismic risk of the design: 0 (none), 1 or 2. Without a risk (anything but 1 or 2) no
    // combination is seismic, whatever its name.
    float SeismicRiskFactor = 0;
    float UserShearGroupArea = 0;
    float UserTensileGroupArea = 0;
    float SpacingZ = 0;
    float SpacingX = 0;
    std::int16_t NumAnchorsZ = 0;
    std::int16_t NumAnchorsX = 0;
    // The anchor pattern: a grid (Rectangular or Other) or a bolt circle (Circular).
    cvShape PatternShape = cvShape::Rectangular;
    // Compute every modification factor; when False each UseComputedPsiN decides for its factor.
    bool UseComputedPsiValues = true;

    // Adds an anchor and computes its steel tension, pullout and steel shear strengths with the
    // concrete, product data and grout-pad option in the engine state now. Errors (a key in use,
    // a failing strength step) reach the caller and add nothing.
    std::shared_ptr<cAnchor> Add(std::int16_t ID, float X, float Z, float TensileStrength,
                                 float YieldStrength, float Weight, float Threads,
                                 const std::string& SteelType, float RootArea,
                                 cvInstallMethod InstallMethod, float HookLength, bool HasTension,
                                 bool HasShear, float EmbedmentDepth, float Diameter,
                                 float BearingArea, cvAnchorType AnchorType,
                                 const std::string& Description = {}, const std::string& sKey = {});
    // The design run. Writes the governing shear group area and the smallest tension group area
    // of the combinations into its arguments.
    void ComputeGroupCapacity(float& ShearGroupArea, float& TensileGroupArea);
    // One set of shear edge distances for both shear directions: ca1 = C1, sides C2 and C4.
    void SetUserShearEdgeDistances(float C1, float C2, float C4);
    // Stores TensileC1 to TensileC4 without recomputing the minimum.
    void SetUserTensileEdgeDistances(float C1, float C2, float C3, float C4);
    // The user's modification factors; a value <= 0 means that factor is computed.
    void SetPsiFactors(float rPsi1, float rPsi2, float rPsi3, float rPsi4, float rPsi5, float rPsi6,
                       float rPsi7);
    // Stores a pullout strength on the anchor at position ID and recomputes its strengths.
    void AddPostInstallPullOutStrength(std::int16_t ID, float PullOutStrength);
    // Recomputes the strengths of the anchor at position ID with the product data now in place.
    void AddPostInstalledAnchorProperties(std::int16_t ID);

private:
    friend class AnchorGroupRun;
    friend class AnchorGroupShearRun;
    friend class AnchorGroupTensionRun;

    // Writes a user factor greater than 0 into the target's property of that name; a value not
    // above 0 sets the flag instead.
    template <class Target>
    static void SetFactorByName(const std::shared_ptr<Target>& target, float value,
                                std::string_view name, bool& flag);

    std::int16_t postInstallCategory_ = 0;
    float psicpN_ = 0;
    float kc_ = 0;
    float psiCpValue_ = 0;
    double groupPsiCp_ = 0;
    float splittingCac_ = 0;
    cvCacBasis splittingCacBasis_ = cvCacBasis::None;
    std::int16_t governingTensileLoadComb_ = 0;
    std::int16_t governingShearLoadComb_ = 0;
    std::shared_ptr<collAnchorLoads> centroidAnchorLoads_;
    std::int16_t governingUltLoadCombShearBreakOut_ = 0;
    bool considerUserShearEdgeDistances_ = false;
    bool isConnectionDuctileInShear_ = false;
    bool isConnectionDuctileInTension_ = false;
    float tensileMinEdgeDist_ = 0;
    float effEmbedmentDepthUsed_ = 0;
    float limitingShearEdgeDistanceC1Z_ = 0;
    float limitingShearEdgeDistanceC1X_ = 0;
    float boltCircleShearSideDistance_ = 0;
    BoltCircleShearArea boltCircleShearAreaX_;
    BoltCircleShearArea boltCircleShearAreaZ_;
    float singleAnchorShearArea_ = 0;
    float singleAnchorTensionArea_ = 0;
    float tensilePerpendicularEdgeDistance_ = 0;
    std::vector<std::int16_t> rightBolts_;
    std::vector<std::int16_t> leftBolts_;
    std::vector<std::int16_t> bottomBolts_;
    std::vector<std::int16_t> topBolts_;
    float tensileC1_ = 0;
    float tensileC2_ = 0;
    float tensileC3_ = 0;
    float tensileC4_ = 0;

    AnchorGroupRunFields run_;
};

} // namespace grendolt
