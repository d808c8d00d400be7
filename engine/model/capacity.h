#pragma once
// cAnchorCapacity: the one result record of the engine. As an anchor's Capacity it holds that
// anchor's nominal strengths (kips); as a combination's GroupCapacity it holds the combination's
// factors, eccentricities (in), group strengths, design strengths, governing modes and ratios.

#include "engine/model/named_properties.h"

#include <cstdint>
#include <string>

namespace grendolt {

// The ratio of a load on a capacity that is zero or below: it fails every check. The design run,
// the result pages and the reports read it alike (it prints as 999.000 beside "No Good").
inline constexpr float kFailingRatio = 999.0f;

// The edge of the member at which anchors stand close enough for side-face blowout: one of the
// four faces of a rectangular member, or the edge of a round or octagonal one.
enum class SideFaceEdge : std::int16_t { None = 0, MinusX, PlusX, MinusZ, PlusZ, Round };

// The side-face blowout check of a combination (ACI 318-08 D.5.4): the anchors in tension close
// to an edge (ca1 < 0.4 hef) fall into groups along it, several anchors closer together than 6
// ca1 making one group (D.5.4.2), the others standing alone (D.5.4.1). Each group's strength is
// set against the tension of its own anchors; this is the one whose tension is the largest part
// of its strength. Lengths in inches, strengths and loads in kips.
struct SideFaceBlowoutCheck {
    // None where no anchor in tension stands close to an edge.
    SideFaceEdge Edge = SideFaceEdge::None;
    // The anchors of the group, and the IDs of its outer two, the lower first (s is the
    // distance between them); of an anchor standing alone, its ID twice.
    std::int16_t Anchors = 0;
    std::int16_t FirstAnchor = 0;
    std::int16_t LastAnchor = 0;
    // c: the least distance of its anchors to that edge; ca2: the least distance of its anchors
    // to the faces square to it (of a round or octagonal member to the edge square to c, along
    // the tangent of the member's circle), at least c; the corner factor (1 + ca2/c)/4 where
    // ca2 < 3c, else 1.
    float EdgeDistance = 0;
    float PerpendicularEdgeDistance = 0;
    float CornerFactor = 1;
    // s, 0 of an anchor standing alone.
    float Spacing = 0;
    // 160 c sqrt(Abrg) lambda sqrt(f'c), without the corner factor.
    float BasicStrength = 0;
    // Nsb of an anchor standing alone (with its corner factor); Nsbg = (1 + s/6c) Nsb of
    // several, at most n times the basic strength with the corner factor.
    float Strength = 0;
    // The tension of its anchors and that of the group's anchors in tension. Where its anchors
    // carry a part of the group's tension only (PartOfTheTension), the group's strength of the
    // mode is Strength x GroupLoad / Load, the group's tension at which they reach theirs; else
    // Strength itself.
    float Load = 0;
    float GroupLoad = 0;
    bool PartOfTheTension = false;
};

// The edge distances of one anchor's own breakout in shear (ACI 318 D.6.2) toward the face of a
// shear direction, in inches. Empty (no Direction) where none was worked out.
struct OwnShearEdge {
    std::string Direction; // "X", "-X", "Z" or "-Z"
    float Ca1 = 0;         // to that face
    float Ca1Used = 0;     // as D.6.2.4 limits it in a narrow, thin member
    float Ca2Max = 0;      // the larger and the smaller distance to the faces across the shear
    float Ca2Min = 0;
    bool Limited() const { return Ca1Used != Ca1; }
};

class cAnchorCapacity {
public:
    // Always 0: nothing sets it.
    float GovernShearValue() const { return 0.0f; }
    float ShearInteractionRatio() const { return shearInteractionRatio_; }
    float TensileInteractionRatio() const { return tensileInteractionRatio_; }

    float ShearParallelConcBreakOutStrengthX = 0;
    float ShearParallelConcBreakOutStrengthZ = 0;
    float ShearInteractionRatioX = 0;
    float ShearInteractionRatioZ = 0;
    float GovernShearCapacity = 0;
    float GovernShearCapacityX = 0;
    float ParallelShearCapacityX = 0;
    float GovernShearCapacityZ = 0;
    float ParallelShearCapacityZ = 0;
    float GovernTensileCapacity = 0;
    float GovernShearConcStrengthValue = 0;
    float GovernTensileConcStrengthValue = 0;
    std::string GovernShearConcStrength;
    // The mode whose design strength is GovernShearCapacityX (Z): a direction of a grid can be
    // limited by its own breakout while another mode governs the combination.
    std::string GovernShearModeX;
    std::string GovernShearModeZ;
    std::string GovernTensileConcStrength;
    float Psi1 = 0;
    // The eccentricity factor of a bonded group's bond strength, psi ec,Na = 1 / (1 + e'N /
    // ccr,Na) each way, the bond's own critical edge distance in place of the breakout's 1.5 hef;
    // the person's psi ec,N where they gave one. 1 for anchors that are not bonded.
    float PsiEcNa = 1;
    float Psi4 = 1;
    float Psi5 = 1;
    float Psi7 = 1;
    float Psi8 = 0;
    float ShearConcPryOutStrength = 0;
    float ShearConcBreakOutStrength = 0;
    float ShearConcBreakOutStrengthX = 0;
    float ShearConcBreakOutStrengthZ = 0;
    float ShearSteelStrength = 0;
    float ShearEccentricityX = 0;
    float ShearEccentricityZ = 0;
    float TensileConcSideFaceBlowoutStrength = 0;
    float TensilePullOutStrength = 0;
    float SeismicShearSteelStrength = 0;
    float SeismicTensilePullOutStrength = 0;
    float TensileConcBreakOutStrength = 0;
    float TensileSteelStrength = 0;
    float TensionEccentricityX = 0;
    float TensionEccentricityZ = 0;
    bool UseXEccentricity = false;

    // Steel and pullout in tension are checked on the most highly stressed anchor (ACI 318
    // D.4.1): of the anchors in tension, the one whose load is the largest part of its own
    // strength of the mode, and that load (kips, tension negative as loads are); of anchors that
    // tie, the lower number. Set where that anchor carries more than the others, or alone: the
    // group's strength of the mode is then the group's tension at which that anchor reaches its
    // own, so that the group's ratio is the anchor's. The anchor is 0 where several anchors in
    // tension share alike (the load is then the largest tension of them, each one's), where none
    // takes tension or the combination is not carried, and for bond, a mode of the group (the
    // load 0 with them).
    std::int16_t TensileSteelAnchor = 0;
    float TensileSteelAnchorLoad = 0;
    std::int16_t TensilePulloutAnchor = 0;
    float TensilePulloutAnchorLoad = 0;

    // Of a grid anchor: the edge distances its own breakout in shear took, for shear along X
    // (ShearEdgeX, of ShearConcBreakOutStrengthX) and along Z (ShearEdgeZ).
    OwnShearEdge ShearEdgeX;
    OwnShearEdge ShearEdgeZ;
    // And those of its own breakout for shear along X parallel to the edge (ParallelEdgeX, of
    // ShearParallelConcBreakOutStrengthX): toward the Z face that gives the lesser (D.6.2.1(c));
    // along Z likewise toward an X face.
    OwnShearEdge ParallelEdgeX;
    OwnShearEdge ParallelEdgeZ;

    // Of a combination: how its side-face blowout strength TensileConcSideFaceBlowoutStrength
    // was found.
    SideFaceBlowoutCheck SideFace;

    // Sets TensileInteractionRatio = |TensileLoad / GovernTensileCapacity| for a tensile (negative)
    // load on a positive capacity, kFailingRatio for a tensile load on a capacity of zero or
    // below, else 0; and ShearInteractionRatio = the stored X and Z shear ratios added as they
    // are. ShearX and ShearZ are accepted and not used.
    void GetInteractionRatio(float TensileLoad, float ShearX, float ShearZ);

    float PhiTensileSteel = 0;
    float PhiTensileConcrete = 0;
    float PhiTensileConcreteBreakout = 0;
    float PhiTensileConcretePullout = 0;
    float PhiTensileConcreteSidefaceBlowout = 0;
    float PhiShearSteel = 0;
    float PhiShearConcrete = 0;
    float PhiShearBreakoutConcrete = 0;
    float PhiShearPryoutConcrete = 0;
    // The seismic strength factor of the combination on its concrete modes (ACI 318 D.3.3): 1 for
    // a combination that is not seismic.
    float SeismicRiskFactor = 0;
    // The seismic strength factor on its steel modes: 1 where the edition reduces only the
    // concrete modes and the 0.4 alternative is not taken, and for a combination that is not
    // seismic.
    float SeismicSteelFactor = 1;
    float GoverningPhiForTension = 0;
    float GoverningPhiForShear = 0;
    float GoverningPhiForShearX = 0;
    float GoverningPhiForShearZ = 0;
    float GroupTensileSteelStrength = 0;
    float GroupTensileSteelStrengthForDuctility = 0;
    float GroupTensileConcBreakoutStrength = 0;
    float GroupTensilePulloutStrength = 0;
    float GroupTensileSidefaceBlowoutStrength = 0;
    float GroupTensileConcStrengthForDuctility = 0;
    float GroupShearSteelStrength = 0;
    float GroupShearSteelStrengthForDuctility = 0;
    float GroupShearConcBreakOutStrength = 0;
    float GroupShearPryoutStrength = 0;
    float GroupShearConcStrengthForDuctility = 0;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);

private:
    float shearInteractionRatio_ = 0;
    float tensileInteractionRatio_ = 0;
};

} // namespace grendolt
