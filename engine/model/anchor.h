#pragma once
// cAnchor: one anchor of the group with its position, steel and head data, the modification
// factors the run assigns to it, and its nominal single-anchor strengths (ACI 318 Appendix D) in
// its Capacity record. Lengths in inches, areas in square inches, steel strengths in ksi, f'c in
// psi, strengths in kips.

#include "engine/model/capacity.h"
#include "engine/model/enums.h"
#include "engine/model/named_properties.h"

#include <cstdint>
#include <memory>
#include <string>

namespace grendolt {

// Status of the strength procedures.
inline constexpr std::int16_t kStatusDone = 0;
inline constexpr std::int16_t kStatusFailed = -1;

// The corner factor of side-face blowout (D.5.4.1): (1 + ca2/ca1)/4 where ca2 < 3 ca1, else 1;
// a ratio ca2/ca1 below 1 counts the other way round. Raises where ca1 or ca2 is 0.
float sideFaceCornerFactor(float ca1, float ca2);

class cAnchor {
public:
    // Corner factor of the last side-face blowout computation: (1 + ca2/ca1)/4 when applied, else
    // 1; 0 until the cast-in headed path has run.
    float C2CRatioForSideFaceBlowout() const { return c2cRatio_; }
    // The edge distances of the last side-face blowout computation: the distance c to the edge
    // its Nsb takes and ca2 to the faces square to that edge (D.5.4.1); 0 until computed.
    float SideFaceEdgeDistance() const { return sideFaceC_; }
    float SideFacePerpendicularEdgeDistance() const { return sideFaceCa2_; }
    // The bond strength Na of a bonded anchor that its last pryout computation took, whatever its
    // tension flag (D.6.3.1); 0 of another anchor.
    float PryoutBondStrength() const { return pryoutBond_; }
    // Its seismic bond strength, worked out with it.
    float PryoutSeismicBondStrength() const { return pryoutSeismicBond_; }
    // kc of the last basic breakout computation; 0 until computed.
    float BasicConcBreakoutTensionCoeffKc() const { return basicKc_; }
    // hef of the last basic breakout computation, that of the Nb in the Capacity record; 0 until
    // computed.
    float BasicBreakoutEmbedment() const { return basicBreakout_.known ? basicBreakout_.hef : 0; }
    // Handed in through the group; stored only, no formula reads it.
    float PullOutStrength = 0;
    cvAnchorType AnchorType = cvAnchorType::HeadedBolt;
    // Net bearing area Abrg of the head; the pullout and side-face procedures fill a default head
    // of diameter 1.6 da when it is exactly 0.
    float BearingArea = 0;
    std::shared_ptr<cAnchorCapacity> Capacity = std::make_shared<cAnchorCapacity>();
    std::string Description;
    float Diameter = 0;
    float EmbedmentDepth = 0;
    bool HasShear = false;
    bool HasTension = false;
    float HookLength = 0;
    std::int16_t ID = 0;
    cvInstallMethod InstallMethod = cvInstallMethod::CastIn;
    float Psi2 = 0;
    float Psi3 = 0;
    float Psi6 = 0;
    float PsiCp = 0;
    // kc of a post-installed anchor; a written value not above 0 is stored as 17.
    float PostInstalledTensionBreakoutCoeffkc() const { return postInstalledKc_; }
    void setPostInstalledTensionBreakoutCoeffkc(float value);
    float RootArea = 0;
    // The steel standard and grade (for example "ASTM F1554 Gr. 36"); reported only.
    std::string SteelType;
    float TensileStrength = 0;
    float Threads = 0;
    // Only tested for not being negative.
    float Weight = 0;
    float YieldStrength = 0;
    float X = 0;
    float Z = 0;

    // The engine's single-anchor procedures. Each returns kStatusDone or kStatusFailed; a failing
    // arithmetic step throws platform::Error, leaving what was written before it.

    // The data check, then the steel tension, pullout and steel shear strengths.
    std::int16_t ComputeAnchorStrengths();
    // Nsa = Ase futa (D.5.1.2).
    std::int16_t ComputeTensileSteelStrength();
    // Nb = kc lambda sqrt(f'c) hef^1.5, or 16 lambda sqrt(f'c) hef^(5/3) for cast-in headed anchors
    // with 11 < hef < 25 (D.5.2.2), at the hef given; the run gives last the anchor's own.
    std::int16_t ComputeBasicBreakoutStrength(float hef);
    // Np = 8 Abrg f'c (D.5.3.4), 0.9 f'c eh da (D.5.3.5), the product's value, or the basic bond
    // strength of a bonded anchor; 0 for an anchor that resists no tension.
    std::int16_t ComputePullOutStrength();
    // The same strength and its seismic value whatever the anchor's tension flag: what the
    // anchor's concrete gives its pryout (D.6.3).
    std::int16_t ComputeNominalPullOutStrengths(float& np, float& seismic);
    // Nsb = 160 ca1 sqrt(Abrg) lambda sqrt(f'c) with the corner factor (D.5.4.1), at the
    // anchor's own distance ca1 to its nearest face and ca2 to the faces square to it.
    std::int16_t ComputeSideFaceBlowoutStrength();
    // 160 ca1 sqrt(Abrg) lambda sqrt(f'c) of this anchor at the edge distance ca1, without the
    // corner factor (D.5.4.1), in kips.
    float BasicSideFaceBlowoutStrength(float ca1) const;
    // Vsa = Ase futa or 0.6 Ase futa (D.6.1.2), 0.8 of it on a built-up grout pad (D.6.1.3).
    std::int16_t ComputeShearSteelStrength();
    // Vcp = kcp Ncb (D.6.3); of a bonded anchor kcp times the lesser of Ncb and its Na.
    std::int16_t ComputePryOutStrength();
    // kcp of the pryout strength: 1 for hef < 2.5 in, else 2 (D.6.3.1).
    double PryoutCoefficientKcp() const { return EmbedmentDepth < 2.5f ? 1.0 : 2.0; }
    bool IsAnchorDataValid() const;

    PropertyValue PropertyByName(std::string_view name) const;
    void setPropertyByName(std::string_view name, const PropertyValue& value);

private:
    cAnchorCapacity& capacity() const;

    float c2cRatio_ = 0;
    float sideFaceC_ = 0;
    float sideFaceCa2_ = 0;
    float pryoutBond_ = 0;
    float pryoutSeismicBond_ = 0;
    float basicKc_ = 0;
    float postInstalledKc_ = 0;
    // The last Nb worked out and what it was worked out from: the run asks for it once for every
    // combination, always with the same inputs.
    struct BasicBreakout {
        bool known = false;
        float hef = 0;
        double kc = 0;
        float lambda = 0;
        float fc = 0;
        cvAnchorType type{};
        float nb = 0;
    } basicBreakout_;
};

} // namespace grendolt
