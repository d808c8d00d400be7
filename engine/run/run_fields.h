#pragma once
// The anchor group's private run state: what the steps of a design run hand to one another.
// Per-combination arrays are indexed by the combination's ID and per-anchor arrays by the
// anchor's ID, bounds 0 to n with element 0 left empty. Lengths in inches, areas in square
// inches, forces in kips.

#include "engine/model/loads.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace skelmar {
class clsStripInfo;
class collMembers;
class collStrips;
} // namespace skelmar

namespace grendolt {

// The group factor psi_g,Na of bonded anchors (D.5.5.1) and what it is worked out from: the
// number n of the anchors it is of, psi_g,Na0 of n and their spacing s.
struct BondGroupFactor {
    std::int16_t anchors = 0;
    float base = 0;
    float spacing = 0;
    float factor = 0;
};

// How a bolt circle hands out one combination where every anchor resists tension: each anchor
// takes the share N/n (tension negative) and, of each moment whose tension side it stands on,
// that moment's 4 M / (n D) (negative); of both moments the root of the sum of their squares.
// No sides where an anchor is set not to resist tension: the anchors then share the combination
// as a plate.
struct BoltCircleHandOut {
    float share = 0;
    float fromMomentX = 0;
    float fromMomentZ = 0;
    // By anchor ID: kTensionSideOfMomentZ, kTensionSideOfMomentX, both or neither.
    std::vector<signed char> sides;
    static constexpr signed char kTensionSideOfMomentZ = 1;
    static constexpr signed char kTensionSideOfMomentX = 2;
};

// How the anchors carry one combination: whether they carry it at all (the anchors left to take
// its tension may all stand on one line across a moment that needs them), which moments they
// cannot carry, the anchors set not to resist tension that it pulls, and the moments that no
// anchor takes because every anchor stands on one line across them.
struct CombinationCarriage {
    bool carried = true;
    bool notCarriedAboutX = false;
    bool notCarriedAboutZ = false;
    bool unheldAboutX = false;
    bool unheldAboutZ = false;
    // No anchor is set to resist tension.
    bool noAnchorResists = false;
    // The anchors stand on one line slanted to both axes, at this angle (degrees from X).
    bool slantedLine = false;
    float lineDegrees = 0;
    // Whether the combination itself has a moment about X and about Z.
    bool momentX = false;
    bool momentZ = false;
    std::vector<long> pulledAnchors;
};

struct AnchorGroupRunFields {
    // Edge distances and geometry. The shear edge distances are also the user's, given through
    // collAnchors::SetUserShearEdgeDistances.
    float ShearEdgeDistMinX = 0; // ca1 for shear along X
    float ShearEdgeDistX1 = 0;   // side distances for shear along Z
    float ShearEdgeDistX2 = 0;
    float ShearEdgeDistMinZ = 0; // ca1 for shear along Z
    float ShearEdgeDistZ1 = 0;   // side distances for shear along X
    float ShearEdgeDistZ2 = 0;
    float LimitedShearEdgeDistX = 0;
    float LimitedShearEdgeDistZ = 0;
    float EmbedmentDepthInUse = 0;
    // Each anchor's own hef (by ID), reduced as the group's near three or more edges: the hef of
    // its single-anchor breakout strength Nb.
    std::vector<float> AnchorEmbedmentsInUse;
    float MaxSpacingX = 0; // largest spacing of a grid's anchors along X
    float MaxSpacingZ = 0; // largest spacing of a grid's anchors along Z
    // IDs of the first and last row (bounds 0 to NumAnchorsX) and of the first and last column
    // (bounds 0 to NumAnchorsZ) of a grid, from element 1 on.
    std::vector<std::int16_t> TopBoltIDs;
    std::vector<std::int16_t> BottomBoltIDs;
    std::vector<std::int16_t> LeftBoltIDs;
    std::vector<std::int16_t> RightBoltIDs;

    // Strips and anchor loads. StripInfo is the same object as collAnchors::OStripInfo.
    std::shared_ptr<skelmar::clsStripInfo> StripInfo;
    std::shared_ptr<skelmar::collMembers> StripMembers;
    std::shared_ptr<skelmar::collStrips> XStrips;
    std::shared_ptr<skelmar::collStrips> ZStrips;
    std::int16_t TensionAnchorCount = 0;
    std::shared_ptr<collCombsWithAnchors> CombsWithAnchors;
    // Total anchor tension of each combination of a bolt circle.
    std::vector<float> CombResolvedAxialLoad;
    // The axial load of every anchor in each combination (tension negative), by combination ID
    // and then anchor ID: what the steel and pullout checks of the most highly stressed anchor
    // read.
    std::vector<std::vector<float>> CombAnchorAxialLoads;
    // Of a bolt circle, by combination ID.
    std::vector<BoltCircleHandOut> CombCircleHandOut;
    // How the anchors carry each combination, by combination ID.
    std::vector<CombinationCarriage> CombCarriage;

    // Tension.
    std::vector<float> CombTensionGroupArea;
    std::vector<float> CombBondGroupArea;
    // psi_g,Na of each combination's bond strength and what it was worked out from: of its
    // anchors in tension, or of those resisting tension where none is.
    std::vector<BondGroupFactor> CombBondGroup;
    // psi_g,Na of every anchor: that of the bond strengths of pryout.
    BondGroupFactor PryoutBondGroup;
    // The anchors whose strengths the group's steel and pullout strengths of each combination sum:
    // those in tension, or all of them when none is.
    std::vector<std::int16_t> CombTensionAnchorCount;
    // Whether a combination puts no anchor in tension, its strengths standing for all anchors.
    std::vector<bool> CombNoneInTension;
    float TensionGroupArea = 0;
    float TensionGroupAreaAllAnchors = 0;
    std::vector<float> AnchorBreakoutStrengths;
    // Nb of anchor 1 at the group's hef, which the group's breakout strengths take.
    float GroupBasicBreakout = 0;
    std::vector<float> CombAnchorBreakoutStrengths;
    std::vector<float> AnchorBondStrengths;
    // The same with the seismic bond strength, which pryout takes in seismic combinations.
    std::vector<float> AnchorSeismicBondStrengths;
    // The projected bond area ANa of every anchor that both multiply.
    float PryoutBondArea = 0;
    float SideFaceCornerFactor = 0;
    std::vector<bool> CombIsSeismic;
    std::vector<bool> CombIsShortTerm;
    std::vector<float> CombDesignSteelTension;
    std::vector<float> CombDesignConcreteTension;

    // Shear.
    float ShearAnchorFraction = 0;
    float GroupShearArea = 0;
    std::vector<float> AnchorShearBreakoutStrengths;
    std::vector<float> AnchorBasicShearStrengths;
    std::vector<float> CombShearEdgeDist;
    std::vector<float> CombBasicShearStrength;
    std::vector<float> CombShearBreakoutStrength;
    std::vector<float> CombGroupShearArea;
    std::vector<float> CombSingleShearArea;
    std::vector<float> CombPsi6;
    std::vector<float> CombShearLoadRatio;
    std::vector<std::string> CombShearDirection;
    std::vector<float> CombDesignSteelShear;
    std::vector<float> CombDesignConcreteShear;
};

} // namespace grendolt
