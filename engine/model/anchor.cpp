/*
 * Computes the strengths of one anchor in tension and shear and stores them in its capacity
 * record, with forces in kips. ComputeAnchorStrengths checks the data and runs tensile steel,
 * pullout and shear steel; breakout, side-face blowout and pryout are separate calls. Pryout reads
 * the breakout strength from the record, so breakout must be computed first. Concrete, product,
 * group and member geometry come from the shared engine state, which must be filled beforehand. A
 * table at the end gives access to the anchor's properties by name.
 */
#include "engine/model/anchor.h"

#include "engine/model/anchor_group.h"
#include "engine/model/arithmetic.h"
#include "engine/model/engine_state.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"

#include <algorithm>
#include <cmath>

namespace grendolt {

namespace {

// kc for cast-in anchors (D.5.2.2) and the default kc of post-installed anchors.
constexpr double kCastInKc = 24.0;
constexpr float kDefaultPostInstalledKc = 17.0f;
// futa may not be taken greater than 1.9 fya or 125 ksi in the steel strengths (D.5.1.2,
// D.6.1.2); the stored tensile strength itself stays as given.
constexpr double kFutaToFyaLimit = 1.9;
constexpr double kFutaLimitKsi = 125.0;

// Returns the least of futa, 1.9 fya and 125 ksi. With fya 36 a futa of 75 is cut to 68.4; with
// fya 105 a futa of 150 is cut to 125.
double limitedTensileStrength(float futa, float fya) {
    double limited = futa;
    if (kFutaToFyaLimit * fya < limited)
        limited = kFutaToFyaLimit * fya;
    if (kFutaLimitKsi < limited)
        limited = kFutaLimitKsi;
    return limited;
}
// Cast-in headed anchors with 11 in < hef < 25 in: Nb = 16 lambda sqrt(f'c) hef^(5/3).
constexpr double kDeepHeadedCoefficient = 16.0;
// Both bounds are exclusive: at exactly 11 or 25 the general formula with the power 1.5 is used.
constexpr float kDeepHeadedMinHef = 11.0f;
constexpr float kDeepHeadedMaxHef = 25.0f;
constexpr double kPoundsPerKip = 1000.0;

bool isHeaded(cvAnchorType type) {
    return type == cvAnchorType::HeadedBolt || type == cvAnchorType::HeadedStud;
}

// A round head of diameter 1.6 da: pi/4 (1.6 da)^2 - pi/4 da^2.
float defaultBearingArea(float diameter) {
    // Only the ring around the shank bears: for da = 1 the area is 0.785 x (2.56 - 1) = 1.225.
    const double da = diameter;
    return toSingle(kPi / 4.0 * (1.6 * da) * (1.6 * da) - kPi / 4.0 * da * da);
}

// The edge distances of one anchor's own side-face blowout (D.5.4.1). In a rectangular member
// its distance c to the nearest face and ca2 to the nearer of the two faces square to it: each
// anchor of a row along an edge has its own corner factor, the one near a corner a smaller one.
// Of another member, the group's least edge distance and its ca2 (of a round or octagonal member
// taken square to it, along the tangent of the member's circle).
struct SideFaceDistances {
    float c = 0;
    float ca2 = 0;
};

// X and Z are measured from the centre of the member. In a member 20 wide and 30 long, an anchor
// at X = 7, Z = -10 is 3 from its nearer side face and 5 from its nearer end face, so c = 3 and
// ca2 = 5. For a rectangular member c is thus never larger than ca2.
SideFaceDistances sideFaceDistancesOf(const cAnchor& anchor, const collAnchors& group) {
    const SideFaceDistances ofGroup{group.TensileMinEdgeDist(),
                                    group.TensilePerpendicularEdgeDistance()};
    const auto& geometry = engineState().gGeometry;
    if (!geometry || geometry->Shape() != cvShape::Rectangular)
        return ofGroup;
    const double halfWidth = geometry->Width() / 2.0;
    const double halfLength = geometry->Length() / 2.0;
    const float toX = toSingle(std::min(halfWidth + anchor.X, halfWidth - anchor.X));
    const float toZ = toSingle(std::min(halfLength + anchor.Z, halfLength - anchor.Z));
    // An anchor on or outside a face of the member (or a member not yet given) is the data
    // check's to tell: the group's distances stand.
    if (!(toX > 0 && toZ > 0))
        return ofGroup;
    return toZ < toX ? SideFaceDistances{toZ, toX} : SideFaceDistances{toX, toZ};
}

} // namespace

// Zero or a negative value selects the default of 17, so the breakout formula never works with a
// coefficient that is not positive.
void cAnchor::setPostInstalledTensionBreakoutCoeffkc(float value) {
    postInstalledKc_ = value > 0 ? value : kDefaultPostInstalledKc;
}

// Const, yet it hands out a record that can be changed; the record must be attached before any
// strength is computed.
cAnchorCapacity& cAnchor::capacity() const {
    return require(Capacity);
}

// The tests are written as "not greater than zero" so that a NaN fails as well. Cast-in anchors
// must already have a bearing area and a thread count here, so the defaults filled in for a zero
// area further down serve only direct calls of those methods.
bool cAnchor::IsAnchorDataValid() const {
    if (InstallMethod == cvInstallMethod::CastIn && !(BearingArea > 0 && Threads > 0))
        return false;
    if (!(Diameter > 0 && EmbedmentDepth > 0 && RootArea > 0 && TensileStrength > 0 &&
          YieldStrength > 0))
        return false;
    return HookLength >= 0 && Weight >= 0;
}

// Stops at the first step that fails; strengths stored by the earlier steps stay in the record, so
// the status has to be checked before they are used.
std::int16_t cAnchor::ComputeAnchorStrengths() {
    if (!IsAnchorDataValid())
        return kStatusFailed;
    if (ComputeTensileSteelStrength() != kStatusDone)
        return kStatusFailed;
    if (ComputePullOutStrength() != kStatusDone)
        return kStatusFailed;
    if (ComputeShearSteelStrength() != kStatusDone)
        return kStatusFailed;
    return kStatusDone;
}

std::int16_t cAnchor::ComputeTensileSteelStrength() {
    switch (InstallMethod) {
    case cvInstallMethod::CastIn:
        // Done before HasTension is looked at, because the shear steel strength also multiplies by
        // RootArea. For da = 1 with 8 threads per inch the root is 0.878 and the area 0.606.
        if (RootArea == 0) {
            if (!(Threads > 0))
                return kStatusFailed;
            // Effective area of a threaded rod: pi/4 (da - 0.9743/nt)^2.
            const double root = Diameter - 0.9743 / Threads;
            RootArea = toSingle(kPi / 4.0 * root * root);
        }
        capacity().TensileSteelStrength =
            HasTension ? toSingle(limitedTensileStrength(TensileStrength, YieldStrength) * RootArea)
                       : 0.0f;
        break;
    case cvInstallMethod::PostInstalled: {
        const auto& product = require(engineState().gPostInstalledAnchors);
        // The product decides whether its steel strength is calculated from the anchor's own data
        // or taken as given.
        if (product.ComputeTensileSteelStrength)
            capacity().TensileSteelStrength =
                HasTension
                    ? toSingle(limitedTensileStrength(TensileStrength, YieldStrength) * RootArea)
                    : 0.0f;
        else
            capacity().TensileSteelStrength = product.TensionSteelStrength;
        break;
    }
    default:
        break;
    }
    return kStatusDone;
}

// Works on the hef passed in, which need not be the anchor's EmbedmentDepth. With kc = 24, lambda
// = 1, f'c = 4000 and hef = 8, Nb = 24 x 63.25 x 22.63 = 34,346 lb, stored as 34.35 kips.
std::int16_t cAnchor::ComputeBasicBreakoutStrength(float hef) {
    if (!(hef > 0))
        return kStatusFailed;
    double kc = 0;
    switch (InstallMethod) {
    case cvInstallMethod::CastIn:
        kc = kCastInKc;
        break;
    case cvInstallMethod::PostInstalled:
        kc = postInstalledKc_;
        break;
    default:
        return kStatusDone;
    }
    basicKc_ = static_cast<float>(kc);
    const auto& concrete = require(engineState().gConcrete);
    const float lambda = concrete.LightWeightConcreteModFactor();
    const float fc = concrete.CompressiveStrength;
    BasicBreakout& last = basicBreakout_;
    // The last result is reused while every input is unchanged. A new input to the formula must
    // join both this test and the values stored below, or an outdated strength would be returned.
    if (!(last.known && last.hef == hef && last.kc == kc && last.lambda == lambda &&
          last.fc == fc && last.type == AnchorType)) {
        const double lambdaRootFc = lambda * squareRoot(fc);
        double nb = kc * lambdaRootFc * power(hef, 1.5);
        // Replaces the general value instead of taking the larger of the two. At hef = 12 the
        // factor on lambda sqrt(f'c) becomes 16 x 62.9 = 1006 in place of 24 x 41.6 = 998.
        if (isHeaded(AnchorType) && hef > kDeepHeadedMinHef && hef < kDeepHeadedMaxHef)
            nb = kDeepHeadedCoefficient * lambdaRootFc * power(hef, 5.0 / 3.0);
        last = {true, hef, kc, lambda, fc, AnchorType, toSingle(nb / kPoundsPerKip)};
    }
    // Written on a reused result too, since the record may have changed since the last call.
    capacity().TensileConcBreakOutStrength = last.nb;
    return kStatusDone;
}

// The nominal strengths are found regardless of tension and only their storing depends on
// HasTension; pryout needs them for anchors that carry shear alone.
std::int16_t cAnchor::ComputePullOutStrength() {
    float np = 0;
    float seismic = 0;
    if (ComputeNominalPullOutStrengths(np, seismic) != kStatusDone)
        return kStatusFailed;
    auto& record = capacity();
    record.TensilePullOutStrength = HasTension ? np : 0.0f;
    record.SeismicTensilePullOutStrength = HasTension ? seismic : 0.0f;
    return kStatusDone;
}

// Changes no capacity record: results go out through the two references, which are zeroed first
// and stay zero on failure.
std::int16_t cAnchor::ComputeNominalPullOutStrengths(float& np, float& seismic) {
    np = 0;
    seismic = 0;
    switch (InstallMethod) {
    case cvInstallMethod::CastIn: {
        // The default is kept in the anchor itself, so side-face blowout later works with the same
        // area.
        if (BearingArea == 0)
            BearingArea = defaultBearingArea(Diameter);
        if (isHeaded(AnchorType)) {
            const double fc = require(engineState().gConcrete).CompressiveStrength;
            np = toSingle(8.0 * BearingArea * fc / kPoundsPerKip);
        } else if (AnchorType == cvAnchorType::HookedBolt) {
            // The hook counts between 3 da and 4.5 da.
            const float shortest = toSingle(3.0 * Diameter);
            const float longest = toSingle(4.5 * Diameter);
            float eh = HookLength;
            if (eh < shortest)
                eh = shortest;
            if (eh > longest)
                eh = longest;
            const double fc = require(engineState().gConcrete).CompressiveStrength;
            // For da = 1 a hook of 5 counts as 4.5, so with f'c = 4000 the strength is 0.9 x 4000
            // x 4.5 / 1000 = 16.2 kips.
            np = toSingle(0.9 * fc * eh * Diameter / kPoundsPerKip);
        } else {
            return kStatusFailed;
        }
        // Cast-in anchors have no seismic value of their own; the static one serves for both.
        seismic = np;
        break;
    }
    case cvInstallMethod::PostInstalled: {
        const auto& product = require(engineState().gPostInstalledAnchors);
        if (AnchorType == cvAnchorType::PostInstalledMechanical) {
            np = product.PullOutStrength;
            seismic = product.SeismicTensionPullOutStrength;
        } else if (AnchorType == cvAnchorType::PostInstalledBonded) {
            // Na = tau pi da hef (1 + p/100), tau in ksi.
            const double bondSurface =
                kPi * static_cast<double>(Diameter) * EmbedmentDepth *
                (1.0 + product.PercentIncreaseBondStrengthCompStrength / 100.0);
            // For a bonded product PullOutStrength is a stress, not a force: 1 ksi on da = 0.5 and
            // a depth of 4, without increase, gives 6.28 kips.
            np = toSingle(product.PullOutStrength * bondSurface);
            // The seismic bond strength takes the short-term increase here, which the seismic
            // combinations then do without.
            const auto& group = engineState().gAnchors;
            // Without a group the concrete counts as cracked.
            const bool uncracked = group && group->IsConcreteUncracked;
            seismic = toSingle(product.SeismicBondStress(uncracked) *
                               (1.0 + product.PercentIncreaseBondStrengthShortTermLoads / 100.0) *
                               bondSurface);
        }
        break;
    }
    default:
        return kStatusFailed;
    }
    return kStatusDone;
}

std::int16_t cAnchor::ComputeSideFaceBlowoutStrength() {
    switch (InstallMethod) {
    case cvInstallMethod::CastIn:
        // Only a headed cast-in anchor in tension goes on to the calculation below. The other
        // cast-in and post-installed cases store zero, so that no value from an earlier run
        // remains.
        if (HasTension && isHeaded(AnchorType))
            break;
        capacity().TensileConcSideFaceBlowoutStrength = 0;
        return kStatusDone;
    case cvInstallMethod::PostInstalled:
        capacity().TensileConcSideFaceBlowoutStrength = 0;
        return kStatusDone;
    default:
        return kStatusDone;
    }
    if (BearingArea == 0)
        BearingArea = defaultBearingArea(Diameter);

    const SideFaceDistances own = sideFaceDistancesOf(*this, require(engineState().gAnchors));
    const float ca1 = own.c;
    const float ca2 = own.ca2;
    sideFaceC_ = ca1;
    sideFaceCa2_ = ca2;

    // Side-face blowout governs a headed anchor whose ca1 is below 0.4 hef.
    float nsb = 0;
    // The limit itself is excluded: with a depth of 10 it is 4, and an anchor with ca1 = 4 keeps a
    // strength of zero, while one with ca1 = 3.9 gets a value.
    if (toSingle(0.4 * EmbedmentDepth) > ca1)
        nsb = BasicSideFaceBlowoutStrength(ca1);
    const float factor = sideFaceCornerFactor(ca1, ca2);
    // Holds the corner factor applied, or 1 when the corner has no effect; it is set even if the
    // strength is zero.
    c2cRatio_ = 1;
    if (factor != 1) {
        nsb = toSingle(static_cast<double>(factor) * nsb);
        c2cRatio_ = factor;
    }
    capacity().TensileConcSideFaceBlowoutStrength = nsb;
    return kStatusDone;
}

// With ca1 = 4, a bearing area of 2.25, lambda = 1 and f'c = 4000 this is 160 x 4 x 1.5 x 63.25 /
// 1000 = 60.7 kips, before the corner factor.
float cAnchor::BasicSideFaceBlowoutStrength(float ca1) const {
    const auto& concrete = require(engineState().gConcrete);
    return toSingle(160.0 * ca1 * squareRoot(BearingArea) *
                    concrete.LightWeightConcreteModFactor() *
                    squareRoot(concrete.CompressiveStrength) / kPoundsPerKip);
}

// Gives (1 + ca2/ca1) / 4 near a corner: ca1 = 4 and ca2 = 6 make 2.5 / 4 = 0.625. From ca2 = 3
// ca1 on it is 1, which the formula also reaches there, so there is no jump. A ratio below one is
// turned over first, which keeps the factor from falling under 0.5.
float sideFaceCornerFactor(float ca1, float ca2) {
    float ratio = toSingle(divide(ca2, ca1));
    if (ratio < 1)
        ratio = toSingle(divide(1.0, ratio));
    if (ratio <= 3 && ca2 < toSingle(3.0 * ca1))
        return toSingle((1.0 + ratio) / 4.0);
    return 1;
}

std::int16_t cAnchor::ComputeShearSteelStrength() {
    if (!HasShear) {
        capacity().ShearSteelStrength = 0;
        capacity().SeismicShearSteelStrength = 0;
        return kStatusDone;
    }
    // RootArea must be known by now; unlike the tensile step, this method does not derive it. An
    // area of 0.606 with a limited strength of 58 gives 35.1 kips: a bolt gets 0.6 of that, 21.1,
    // and a headed stud all of it.
    const double steel =
        static_cast<double>(RootArea) * limitedTensileStrength(TensileStrength, YieldStrength);
    float vsa = 0;
    float seismic = 0;
    switch (AnchorType) {
    case cvAnchorType::HeadedBolt:
    case cvAnchorType::HookedBolt:
        vsa = toSingle(0.6 * steel);
        seismic = vsa;
        break;
    case cvAnchorType::HeadedStud:
        vsa = toSingle(steel);
        seismic = vsa;
        break;
    case cvAnchorType::PostInstalledMechanical:
    case cvAnchorType::PostInstalledBonded: {
        const auto& product = require(engineState().gPostInstalledAnchors);
        if (product.ComputeShearSteelStrength) {
            vsa = toSingle(0.6 * steel);
            seismic = vsa;
        } else {
            vsa = product.ShearSteelStrength;
            seismic = product.SeismicShearSteelStrength;
        }
        const float reduction = product.ReductionFactorBondStrengthSeismicShearLoads;
        // The reduction acts on the product's seismic strength, or on the static one if the
        // product gives none: with vsa = 10, no seismic value and a factor of 0.7 the result is 7.
        if (AnchorType == cvAnchorType::PostInstalledBonded && reduction > 0)
            seismic = toSingle(static_cast<double>(reduction) * (seismic > 0 ? seismic : vsa));
        break;
    }
    default:
        return kStatusFailed;
    }
    if (require(engineState().gAnchors).BuiltUpGroutPadUsed) {
        vsa = toSingle(0.8 * vsa);
        seismic = vsa;
    }
    capacity().ShearSteelStrength = vsa;
    capacity().SeismicShearSteelStrength = seismic;
    return kStatusDone;
}

// Takes the breakout strength from the record, so ComputeBasicBreakoutStrength must have run for
// the current data. With kcp = 2, a breakout of 12 and a bond strength of 9, a bonded anchor gets
// 2 x 9 = 18.
std::int16_t cAnchor::ComputePryOutStrength() {
    auto& record = capacity();
    if (!HasShear) {
        record.ShearConcPryOutStrength = 0;
        return kStatusDone;
    }
    const double kcp = PryoutCoefficientKcp();
    float governing = record.TensileConcBreakOutStrength;
    // A bonded anchor's pryout takes the lesser of its breakout and its own bond strength Na
    // (D.6.3.1), the concrete's, whether the anchor resists tension or not.
    pryoutBond_ = 0;
    pryoutSeismicBond_ = 0;
    if (AnchorType == cvAnchorType::PostInstalledBonded) {
        // Asks for the nominal values because the record holds zero for an anchor without tension,
        // which would make its pryout zero. The record serves only when they cannot be computed.
        if (ComputeNominalPullOutStrengths(pryoutBond_, pryoutSeismicBond_) != kStatusDone) {
            pryoutBond_ = record.TensilePullOutStrength;
            pryoutSeismicBond_ = record.SeismicTensilePullOutStrength;
        }
        if (pryoutBond_ < governing)
            governing = pryoutBond_;
    }
    record.ShearConcPryOutStrength = toSingle(kcp * governing);
    return kStatusDone;
}

namespace {
using byname::accessor;
using byname::field;
using byname::NamedProperty;
using byname::readOnly;
using A = cAnchor;
// The lookup name is the member's own name turned into text, so renaming a member also changes the
// name by which callers reach it.
#define FIELD(name) field<A, &A::name>(#name)

// The two computed results can only be read. The post-installed kc goes through its setter, so
// that its default also applies to a value set by name.
const NamedProperty<A> kProperties[] = {
    readOnly<A, &A::C2CRatioForSideFaceBlowout>("C2CRatioForSideFaceBlowout"),
    readOnly<A, &A::BasicConcBreakoutTensionCoeffKc>("BasicConcBreakoutTensionCoeffKc"),
    FIELD(PullOutStrength),
    FIELD(AnchorType),
    FIELD(BearingArea),
    FIELD(Capacity),
    FIELD(Description),
    FIELD(Diameter),
    FIELD(EmbedmentDepth),
    FIELD(HasShear),
    FIELD(HasTension),
    FIELD(HookLength),
    FIELD(ID),
    FIELD(InstallMethod),
    FIELD(Psi2),
    FIELD(Psi3),
    FIELD(Psi6),
    FIELD(PsiCp),
    accessor<A, &A::PostInstalledTensionBreakoutCoeffkc,
             &A::setPostInstalledTensionBreakoutCoeffkc>("PostInstalledTensionBreakoutCoeffkc"),
    FIELD(RootArea),
    FIELD(SteelType),
    FIELD(TensileStrength),
    FIELD(Threads),
    FIELD(Weight),
    FIELD(YieldStrength),
    FIELD(X),
    FIELD(Z),
};
#undef FIELD
} // namespace

// Reading and writing by name share the one table, so a new property needs a single entry there to
// serve both.
PropertyValue cAnchor::PropertyByName(std::string_view name) const {
    return byname::read<A>(kProperties, *this, name, "cAnchor");
}

void cAnchor::setPropertyByName(std::string_view name, const PropertyValue& value) {
    byname::write<A>(kProperties, *this, name, value, "cAnchor");
}

} // namespace grendolt
