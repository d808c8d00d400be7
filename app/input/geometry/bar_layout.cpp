#include "app/input/geometry/bar_layout.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/input/geometry/geometry_support.h"
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace kelvarin::geometry {

using namespace detail;

namespace {

constexpr const char* moduleName = "frmPierInput";

// tan(pi / 8): an octagon's side is 2 tan(pi / 8) times the distance from its centre to a flat.
const double tanEighthPi = std::tan(pi / 8);

bool waitsForBothFaceCounts(std::string_view memberType) {
    return memberKindOf(memberType) == MemberKind::PedestalOrColumn;
}

// --- Rectangle: nx bars in each X face, nz in each Z face, corners included. ---

bool rectanglePlacesBars(const ReinforcementRecord& r) {
    return r.TotalBars >= 1 && r.BarsXFace >= 2 && r.BarsZFace >= 2;
}

void layOutRectangle(const ConcreteMemberRecord& c, ReinforcementRecord& r) {
    if (!rectanglePlacesBars(r))
        return;
    const std::int16_t nx = r.BarsXFace;
    const std::int16_t nz = r.BarsZFace;
    const float d = barCentreInset(r);
    const float hx = (c.Width - 2 * d) / 2;
    const float hz = (c.Length - 2 * d) / 2;
    const float sx = 2 * hx / static_cast<float>(nz - 1); // along X, between bars of a Z face
    const float sz = 2 * hz / static_cast<float>(nx - 1); // along Z, between bars of an X face
    auto& bars = r.BarCoords;
    // The +Z face from -X to +X, corners included.
    for (long i = 1; i <= nz; ++i)
        element(bars, i) = {static_cast<float>(i - 1) * sx - hx, hz};
    // The two X faces between the corners, pair by pair downwards, the -X bar first.
    const std::int16_t lastPair = int16Result(int16Result(2L * nx) - 5);
    for (long j = 1; j <= lastPair; j += 2) {
        const float z = element(bars, nz + j - 1).Z - sz;
        element(bars, nz + j) = {-hx, z};
        element(bars, nz + j + 1) = {hx, element(bars, nz + j).Z};
    }
    // The -Z face from -X to +X.
    for (long k = 1; k <= nz; ++k)
        element(bars, r.TotalBars - nz + k) = {static_cast<float>(k - 1) * sx - hx, -hz};
}

// --- Circle: TotalBars bars at equal angles, bar 1 at the offset angle. ---

float circleBarRadius(const ConcreteMemberRecord& c, const ReinforcementRecord& r) {
    return c.Diameter / 2 - barCentreInset(r);
}

bool circlePlacesBars(const ConcreteMemberRecord& c, const ReinforcementRecord& r) {
    return r.TotalBars >= 1 && circleBarRadius(c, r) > 0;
}

void layOutCircle(const ConcreteMemberRecord& c, ReinforcementRecord& r) {
    if (!circlePlacesBars(c, r))
        return;
    const std::int16_t n = r.TotalBars;
    const float radius = circleBarRadius(c, r);
    const auto step = static_cast<float>(twoPi / n);
    auto angle = static_cast<float>(degreesToRadians * r.BarOffsetAngle);
    for (long i = 1; i <= n; ++i) {
        element(r.BarCoords, i) = {static_cast<float>(radius * std::cos(double{angle})),
                                   static_cast<float>(radius * std::sin(double{angle}))};
        angle = angle + step;
    }
}

// --- Octagon: flats normal to X, Z and the diagonals; n bars per flat, corners included. ---

// The side of the octagon through the bar centres. Every flat moves inwards by the inset d, and
// the side shortens by 2 d tan(pi / 8) for it.
float octagonBarSide(const ConcreteMemberRecord& c, const ReinforcementRecord& r) {
    return static_cast<float>(c.OctSideLength - 2.0 * barCentreInset(r) * tanEighthPi);
}

// Bars per flat, both corners included: TotalBars = 8 (n - 1).
std::int16_t octagonBarsPerFlat(const ReinforcementRecord& r) {
    return platform::toInt16(r.TotalBars / 8.0 + 1);
}

bool octagonPlacesBars(const ConcreteMemberRecord& c, const ReinforcementRecord& r) {
    return octagonBarSide(c, r) >= 0 && octagonBarsPerFlat(r) >= 2;
}

// The directions of flats 1 to 7, where a bar sits on the flat's normal at distance a exactly.
bool isFlatDirection(float angle) {
    static const std::array<float, 7> directions = {
        static_cast<float>(3.14159 / 4),  static_cast<float>(3.14159 / 2),
        static_cast<float>(9.42477 / 4),  static_cast<float>(3.14159),
        static_cast<float>(15.70795 / 4), static_cast<float>(9.42477 / 2),
        static_cast<float>(21.99113 / 4)};
    return std::find(directions.begin(), directions.end(), angle) != directions.end();
}

void layOutOctagon(const ConcreteMemberRecord& c, ReinforcementRecord& r) {
    const float side = octagonBarSide(c, r);
    if (side < 0) // a side of 0 puts every bar at the centre
        return;
    const std::int16_t n = octagonBarsPerFlat(r);
    const auto apothem = static_cast<float>(side / tanEighthPi * 0.5);
    const auto halfFlatAngle = static_cast<float>(pi / 8);
    long bar = 1;
    for (int flat = 0; flat <= 7; ++flat) {
        const auto normal = static_cast<float>(flat * pi / 4);
        for (long k = 0; k <= n - 2; ++k) {
            const std::int16_t divisions = int16Result(4L * (n - 1));
            const double fromCorner = k * pi / divisions;
            const auto angle = static_cast<float>(normal + pi / 8 - fromCorner);
            auto offNormal = static_cast<float>(std::fabs(pi / 8 - fromCorner));
            offNormal = std::min(offNormal, halfFlatAngle);
            auto radius = static_cast<float>(apothem / std::cos(double{offNormal}));
            if (isFlatDirection(angle))
                radius = apothem;
            element(r.BarCoords, bar) = {static_cast<float>(radius * std::cos(double{angle})),
                                         static_cast<float>(radius * std::sin(double{angle}))};
            ++bar;
        }
    }
}

} // namespace

bool ChangeNumberRebars(MemberRecord& member, AnchorStruct& anchors, std::int16_t faceIndex,
                        std::int16_t count) {
    if (count <= 0)
        return false;
    try {
        if (trimmedMemberType(member).empty())
            member.MemberType = memberTypes::pedestal;
        auto& r = anchors.Reinforcement;
        switch (anchors.Concrete.MemberShape) {
        case octagonal:
            r.TotalBars = int16Result(8L * int16Result(count - 1L));
            break;
        case circular:
            r.TotalBars = count;
            break;
        case rectangular:
            // Walls, beams and footings keep a bar spacing in the X-face box and have no Z-face
            // count to wait for.
            if (faceIndex == BarCountBox::XFace) {
                r.BarsXFace = count;
                if (waitsForBothFaceCounts(trimmedMemberType(member)) && r.BarsZFace <= 0)
                    return false;
            } else if (faceIndex == BarCountBox::ZFace) {
                r.BarsZFace = count;
                if (r.BarsXFace <= 0)
                    return false;
            }
            // A bar spacing is no count: the sketches draw such bars from their spacing, and
            // no bar is placed (a Z-face count kept from an earlier pedestal counts nothing).
            if (!waitsForBothFaceCounts(trimmedMemberType(member))) {
                r.TotalBars = 0;
                break;
            }
            r.TotalBars =
                int16Result(int16Result(2L * int16Result(long{r.BarsXFace} + r.BarsZFace)) - 4L);
            break;
        default:
            break;
        }
        redimChecked(r.BarCoords, r.TotalBars);
        // The coordinates are computed afresh: none of them is typed any longer.
        anchors.RebarCoordsEdited = flagFalse;
        ComputeRebarCoordinates(anchors);
        return true;
    } catch (...) {
        RecordError(programName, "ChangeNumberRebars", moduleName);
        return false;
    }
}

void ComputeRebarCoordinates(AnchorStruct& anchors) {
    if (anchors.RebarCoordsEdited != 0)
        return;
    try {
        const auto& c = anchors.Concrete;
        auto& r = anchors.Reinforcement;
        switch (c.MemberShape) {
        case rectangular:
            layOutRectangle(c, r);
            break;
        case circular:
            layOutCircle(c, r);
            break;
        case octagonal:
            layOutOctagon(c, r);
            break;
        default:
            break;
        }
    } catch (...) {
        RecordError(programName, "ComputeRebarCoordinates", moduleName);
    }
}

std::int16_t PlacedBarCount(const AnchorStruct& anchors) {
    const auto& c = anchors.Concrete;
    const auto& r = anchors.Reinforcement;
    const long held = static_cast<long>(r.BarCoords.size()) - 1;
    const auto stored = static_cast<std::int16_t>(std::max(0L, std::min<long>(r.TotalBars, held)));
    if (anchors.RebarCoordsEdited != 0)
        return stored;
    switch (c.MemberShape) {
    case rectangular:
        return rectanglePlacesBars(r) ? stored : 0;
    case circular:
        return circlePlacesBars(c, r) ? stored : 0;
    case octagonal:
        return octagonPlacesBars(c, r) ? static_cast<std::int16_t>(std::min<long>(
                                             stored, 8L * (octagonBarsPerFlat(r) - 1)))
                                       : 0;
    default:
        return 0;
    }
}

} // namespace kelvarin::geometry
