// Relations every connection keeps, checked over generated connections: cast-in, mechanical and
// bonded anchors; grids, user layouts and bolt circles; rectangular, round and octagonal members;
// tension with moments both ways and shear. The mirror image, the quarter turn, another order of
// the anchors or of the combinations, another start angle of a circle and loads times k give the
// same strengths (and ratios times k); ANc never exceeds the union of the squares of side 3 hef'
// of the anchors in tension (D.5.2.1) and e'N never their span (D.5.2.4). Anchors set not to
// resist tension: ticking off one that the loads only press changes nothing, and with any of them
// ticked off the anchors' forces still add up to the combination's axial load and moments and no
// such anchor carries tension (a combination the anchors cannot carry fails); the forces are those
// of a rigid plate worked here over every set of up to 16 unticked anchors, and a bolt circle
// whose unticked anchors the plate presses reads as with every anchor ticked; a bolt circle's ANc
// is its segments, squares and member worked here apart. A member 0.01 in.
// larger, the anchors 0.005 in. over or loads 0.1 % larger move no ratio by more than 2 %, but at
// the steps of ACI 318's text. Headed anchors just under and just over 0.4 hef from a face read
// the side-face blowout of D.5.4 as worked in the test, on both sides of the step. In round and
// octagonal members no shear ca1, an anchor's own or a strip's, reaches beyond the member's
// outline along the shear, and no strip's or bolt circle's Avc passes the breakout its outline
// holds. Under the mirror image and the quarter turn each anchor's own single-anchor breakout
// follows the anchor.
// A shear component added square to the one a
// combination has, either way, lowers no shear ratio and moves no anchor's breakout parallel to
// an edge (D.6.2.1(c): a shear runs along both faces of the other axis, whichever way a shear
// along that axis points).
// One anchor of a user layout moved 0.005 in. moves no tension ratio by more than 2 % either, but
// at the same steps, where the moving anchor leaves the row or column it stood in. A family of user
// layouts of mechanical and bonded anchors embedded to different depths meets the relations of
// another order of the anchors, the mirror and the moves: the group takes its own embedment and
// spacing whichever anchor is typed first and wherever one of them stands.
// Half the connections stand at coordinates that are no binary fractions, as typed (7.88) or
// converted from millimetres.
// Each family of layouts and each relation is a test of its own; the connections come from fixed
// seeds, and a failure prints the smallest connection that still fails.

#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"
#include "engine/run/anchor_group_run.h"
#include "engine/run/run_fields.h"
#include "tests/fixtures/engine_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace grendolt::testing {
namespace {

constexpr double kPi = 3.14159265358979323846;

enum class Kind { CastIn, Mechanical, Bonded };
// Besides the four families of layouts, three aimed at the anchors set not to resist tension:
// grids and layouts of up to 20 anchors with up to 16 of them unticked under combinations that
// press as well as pull (anchors left out must come back), bolt circles with unticked anchors
// likewise, and anchors across a line at 0.1 % to 10 % of their spread along it; and user
// layouts of mechanical and bonded anchors of two or more embedments.
enum class Family {
    Grids,
    UserLayouts,
    RoundMembers,
    BoltCircles,
    ManyUnticked,
    CirclesUnticked,
    NearLines,
    MixedEmbedments
};
enum class Relation {
    Mirror,
    QuarterTurn,
    AnchorOrder,
    CombinationOrder,
    StartAngle,
    LoadsTimesK,
    AreaWithinSquares,
    EccentricityWithinSpan,
    UntickPressed,
    StaticsUnticked,
    Continuity,
    OneLineTyped,
    RigidPlate,
    SlantedLineTyped,
    SideFaceThreshold,
    CircleArea,
    ShearWithinOutline,
    OneAnchorMoved,
    AddedShear
};

struct Load {
    float axial, shearX, shearZ, momentX, momentZ;
};

struct Point {
    float x, z;
    // The anchor's own embedment; 0 where it takes the connection's.
    float hef = 0;
};

// One connection as a person enters it. A bolt circle is its count, diameter and the angle of
// anchor 1 (degrees from +X toward +Z); the program numbers it counterclockwise.
struct Connection {
    cvShape member = cvShape::Rectangular;
    float width = 0, length = 0, height = 0;
    bool uncracked = false;
    Kind kind = Kind::CastIn;
    cvAnchorType castInType = cvAnchorType::HeadedBolt;
    float hef = 0;
    cvShape pattern = cvShape::Rectangular; // Rectangular grid, Other user layout, Circular
    std::int16_t alongX = 1, alongZ = 1;
    float circleDiameter = 0, startAngle = 0;
    int circleCount = 0;
    std::vector<Point> anchors;
    // By anchor: set not to resist tension (empty: every anchor resists it).
    std::vector<char> notResisting;
    std::vector<Load> loads;

    bool resists(std::size_t i) const { return i >= notResisting.size() || !notResisting[i]; }
};

const char* kindName(Kind kind) {
    switch (kind) {
    case Kind::CastIn:
        return "cast-in";
    case Kind::Mechanical:
        return "mechanical";
    default:
        return "bonded";
    }
}

const char* shapeName(cvShape shape) {
    switch (shape) {
    case cvShape::Rectangular:
        return "rectangular";
    case cvShape::Circular:
        return "round";
    case cvShape::Octagonal:
        return "octagonal";
    default:
        return "other";
    }
}

std::string describe(const Connection& c) {
    std::ostringstream out;
    out << shapeName(c.member) << " member " << c.width << " x " << c.length << " x " << c.height
        << (c.uncracked ? ", uncracked" : ", cracked") << "; " << kindName(c.kind)
        << " anchors (type " << static_cast<int>(c.castInType) << "), hef " << c.hef << "; ";
    if (c.pattern == cvShape::Circular)
        out << "bolt circle of " << c.circleCount << " on " << c.circleDiameter
            << " in, anchor 1 at " << c.startAngle << " deg";
    else
        out << (c.pattern == cvShape::Rectangular ? "grid " : "user layout ") << c.alongX << " x "
            << c.alongZ;
    out << "\n  anchors:";
    for (std::size_t i = 0; i < c.anchors.size(); ++i) {
        out << " (" << c.anchors[i].x << ", " << c.anchors[i].z;
        if (c.anchors[i].hef > 0)
            out << ", hef " << c.anchors[i].hef;
        out << (c.resists(i) ? "" : ", no tension") << ")";
    }
    out << "\n  combinations (N, Vx, Vz, Mx, Mz):";
    for (const Load& l : c.loads)
        out << " (" << l.axial << ", " << l.shearX << ", " << l.shearZ << ", " << l.momentX << ", "
            << l.momentZ << ")";
    return out.str();
}

void placeCircle(Connection& c) {
    c.anchors.clear();
    for (int k = 0; k < c.circleCount; ++k) {
        const double angle = (c.startAngle + 360.0 * k / c.circleCount) * kPi / 180;
        c.anchors.push_back({static_cast<float>(c.circleDiameter / 2 * std::cos(angle)),
                             static_cast<float>(c.circleDiameter / 2 * std::sin(angle))});
    }
}

// A grid is numbered row by row from the -X, -Z corner, as the program numbers it.
void numberRowByRow(Connection& c) {
    std::stable_sort(c.anchors.begin(), c.anchors.end(), [](const Point& a, const Point& b) {
        return a.z != b.z ? a.z < b.z : a.x < b.x;
    });
}

// ---- What a person reads of a run ----

struct CombinationSeen {
    float steel, breakout, pullout, sideFace, psiEc, tension, tensionRatio;
    float shearSteel, pryout, breakoutX, breakoutZ, shear, shearRatio, shearRatioX, shearRatioZ;
    float eX, eZ, area;
    // The anchors in tension (their positions), and hef' of the run.
    std::vector<Point> inTension;
    float hef;
    // Each anchor's axial force (tension negative), in the order of the connection's anchors, and
    // whether the anchors carry the combination.
    std::vector<float> forces;
    bool carried = true;
};

// One anchor's own single-anchor breakout in shear as its row reads it: Vb perpendicular to the
// edge along X and Z, twice Vb parallel to the edge along X and Z, and the one taken.
struct AnchorSeen {
    Point at;
    float x, z, parallelX, parallelZ, taken;
};

struct Seen {
    std::vector<CombinationSeen> combinations; // in the order of Connection::loads
    // The shear direction that controls the run ('X', 'Z' or none): each combination's phi Vn
    // is its breakout's in that direction.
    char controlling = 0;
    // Each anchor's row, in the order of the connection's anchors, and the combination (its
    // position in Connection::loads, from 0; -1 none) whose shear the rows are worked for.
    std::vector<AnchorSeen> anchors;
    long anchorCombination = -1;
    // Of a bolt circle, each combination's Avc and the axis ("X" or "Z") it is worked along.
    std::vector<std::pair<float, std::string>> circleAreas;
};

// The diameter of the connection's anchors, as addAnchor gives it.
double diameterOf(Kind kind) {
    return kind == Kind::CastIn ? 0.75 : kind == Kind::Mechanical ? 0.5 : 0.625;
}

void addAnchor(collAnchors& group, const Connection& c, std::int16_t id, Point p) {
    const bool tension = c.resists(static_cast<std::size_t>(id - 1));
    const float hef = p.hef > 0 ? p.hef : c.hef;
    switch (c.kind) {
    case Kind::CastIn:
        group.Add(id, p.x, p.z, 58, 36, 1, 10, "F1554 Gr. 36", 0.334f, cvInstallMethod::CastIn,
                  c.castInType == cvAnchorType::HookedBolt ? 3.0f : 0.0f, tension, true, hef, 0.75f,
                  0.654f, c.castInType);
        break;
    case Kind::Mechanical:
        group.Add(id, p.x, p.z, 75, 55, 1, 13, "A193", 0.142f, cvInstallMethod::PostInstalled, 0,
                  tension, true, hef, 0.5f, 0, cvAnchorType::PostInstalledMechanical);
        break;
    case Kind::Bonded:
        group.Add(id, p.x, p.z, 75, 55, 1, 11, "F1554 Gr. 55", 0.226f,
                  cvInstallMethod::PostInstalled, 0, tension, true, hef, 0.625f, 0,
                  cvAnchorType::PostInstalledBonded);
        break;
    }
}

// What a relation reads of the run beyond what a person reads: the group as the run left it.
using Inspect = std::function<void(const collAnchors&)>;

Seen run(const Connection& c, const Inspect& inspect = {}) {
    Main main;
    fixtures::setMember(main, c.member, c.width, c.length, c.height, 4000);
    if (c.kind != Kind::CastIn) {
        clsPostInstalledAnchors& product = *main.PostInstalledAnchorProperties();
        product.PullOutStrength = 1.0f;
        product.UncrackedBondStrength = 2.0f;
        product.ComputeTensileSteelStrength = true;
        product.ComputeShearSteelStrength = true;
        product.ComputeTensileBondStrength = c.kind == Kind::Bonded;
        product.ComputeCritEdgeDistCac = true;
        product.EffectivenessFactorK = 17;
        main.StrengthReductionFactors()->SpecificAnchorType =
            c.kind == Kind::Bonded ? cvAnchorType::PostInstalledBonded
                                   : cvAnchorType::PostInstalledMechanical;
    }
    collAnchors& group = *main.Anchors();
    group.PatternShape = c.pattern;
    group.NumAnchorsX = c.alongX;
    group.NumAnchorsZ = c.alongZ;
    group.IsConcreteUncracked = c.uncracked;
    group.ConsiderShearBreakOut = true;
    group.ConsiderParallelShearBreakOut = true;
    if (c.kind != Kind::CastIn)
        group.setPostInstallCategory(1);
    if (c.pattern == cvShape::Circular) {
        main.Geometry()->BoltCircleDiameter = c.circleDiameter;
        group.NumAnchorsX = group.NumAnchorsZ = static_cast<std::int16_t>(c.anchors.size());
    }
    std::int16_t id = 0;
    for (const Point& p : c.anchors)
        addAnchor(group, c, ++id, p);
    std::int32_t loadId = 0;
    for (const Load& l : c.loads)
        main.UltimateLoads()->Add(++loadId, l.axial, l.shearX, l.shearZ, l.momentX, l.momentZ,
                                  "1.2D + 1.6L");

    float shearArea = -1, tensileArea = -1;
    group.ComputeGroupCapacity(shearArea, tensileArea);
    if (inspect)
        inspect(group);

    Seen seen;
    const auto breakout = group.oShearBreakOutObject();
    if (breakout)
        seen.controlling = breakout->ControllingShearDirection == "X"   ? 'X'
                           : breakout->ControllingShearDirection == "Z" ? 'Z'
                                                                        : 0;
    seen.anchorCombination =
        (c.pattern == cvShape::Circular ? group.GoverningUltLoadCombShearBreakOut()
         : breakout                     ? breakout->AnchorStripsCombination
                                        : 0) -
        1;
    for (const auto& anchor : group) {
        const cAnchorCapacity& a = *anchor->Capacity;
        seen.anchors.push_back({{anchor->X, anchor->Z},
                                a.ShearConcBreakOutStrengthX,
                                a.ShearConcBreakOutStrengthZ,
                                a.ShearParallelConcBreakOutStrengthX,
                                a.ShearParallelConcBreakOutStrengthZ,
                                a.ShearConcBreakOutStrength});
    }
    AnchorGroupRunFields& fields = AnchorGroupRun(group).fields();
    for (long k = 1; k <= static_cast<long>(c.loads.size()); ++k) {
        const cAnchorCapacity& r = *main.ResolvedUltimateLoads()->Item(k)->GroupCapacity;
        CombinationSeen s{r.TensileSteelStrength,
                          r.TensileConcBreakOutStrength,
                          r.TensilePullOutStrength,
                          r.TensileConcSideFaceBlowoutStrength,
                          r.Psi1,
                          r.GovernTensileCapacity,
                          r.TensileInteractionRatio(),
                          r.ShearSteelStrength,
                          r.ShearConcPryOutStrength,
                          r.ShearConcBreakOutStrengthX,
                          r.ShearConcBreakOutStrengthZ,
                          r.GovernShearCapacity,
                          r.ShearInteractionRatio(),
                          r.ShearInteractionRatioX,
                          r.ShearInteractionRatioZ,
                          r.TensionEccentricityX,
                          r.TensionEccentricityZ,
                          k < static_cast<long>(fields.CombTensionGroupArea.size())
                              ? fields.CombTensionGroupArea[static_cast<std::size_t>(k)]
                              : 0.0f,
                          {},
                          group.EffEmbedmentDepthUsed(),
                          {},
                          true};
        if (fields.CombsWithAnchors && k <= fields.CombsWithAnchors->Count())
            if (const auto& list = fields.CombsWithAnchors->Item(k)->oTensionAnchors)
                for (const auto& record : *list)
                    if (record->HasTensionFromLoad && record->AnchorID >= 1 &&
                        record->AnchorID <= static_cast<long>(c.anchors.size()))
                        s.inTension.push_back(
                            c.anchors[static_cast<std::size_t>(record->AnchorID - 1)]);
        if (k < static_cast<long>(fields.CombAnchorAxialLoads.size())) {
            const std::vector<float>& byId =
                fields.CombAnchorAxialLoads[static_cast<std::size_t>(k)];
            for (std::size_t i = 1; i <= c.anchors.size(); ++i)
                s.forces.push_back(i < byId.size() ? byId[i] : 0.0f);
        }
        s.carried = group.CombinationCarried(k);
        seen.combinations.push_back(std::move(s));
        if (c.pattern == cvShape::Circular &&
            k < static_cast<long>(fields.CombGroupShearArea.size()) &&
            k < static_cast<long>(fields.CombShearDirection.size()))
            seen.circleAreas.emplace_back(fields.CombGroupShearArea[static_cast<std::size_t>(k)],
                                          fields.CombShearDirection[static_cast<std::size_t>(k)]);
    }
    return seen;
}

// ---- The relations ----

// Values held as 32-bit floats and summed in another order differ in their last digits only.
bool near(float a, float b) {
    return std::fabs(double(a) - b) <=
           2e-4 * std::max({1.0, std::fabs(double(a)), std::fabs(double(b))});
}

// Whether the points are the same, each within `within` in. (the anchors of a connection moved a
// little are the same anchors).
bool samePoints(const std::vector<Point>& a, const std::vector<Point>& b, float within = 0) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::fabs(a[i].x - b[i].x) > within || std::fabs(a[i].z - b[i].z) > within)
            return false;
    return true;
}

// The same connection seen another way: its strengths are those of the original, with the X and
// Z values swapped for a quarter turn and the ratios times k.
struct Image {
    Connection connection;
    std::vector<std::size_t> order; // image combination i is original combination order[i]
    bool swapsAxes = false;
    float k = 1;
    bool tensionOnly = false;
    // Where the image places an anchor of the original, for a mirror image and a quarter turn:
    // each anchor's own row is then compared with its image's.
    std::function<Point(Point)> place = {};
};

// The anchor of the seen rows standing at p (within rounding); none where no anchor does.
const AnchorSeen* anchorAt(const Seen& seen, Point p) {
    const AnchorSeen* nearest = nullptr;
    double best = 1e-3;
    for (const AnchorSeen& a : seen.anchors)
        if (const double d = std::hypot(double(a.at.x) - p.x, double(a.at.z) - p.z); d < best) {
            best = d;
            nearest = &a;
        }
    return nearest;
}

// Each anchor's own row against its image's: the same strengths, X and Z swapped for a quarter
// turn, where both runs work the rows for the same combination; the one taken where the same
// direction controls.
void compareAnchorRows(const Seen& original, const Seen& image, const Image& how,
                       bool sameControlling, std::ostream& out) {
    if (!how.place || original.anchorCombination < 0 || image.anchorCombination < 0 ||
        static_cast<std::size_t>(image.anchorCombination) >= how.order.size() ||
        how.order[static_cast<std::size_t>(image.anchorCombination)] !=
            static_cast<std::size_t>(original.anchorCombination))
        return;
    for (std::size_t i = 0; i < original.anchors.size(); ++i) {
        const AnchorSeen& a = original.anchors[i];
        const AnchorSeen* b = anchorAt(image, how.place(a.at));
        if (!b) {
            out << "  anchor " << i + 1 << " has no image\n";
            continue;
        }
        auto check = [&](const char* what, float expected, float got, bool applies = true) {
            if (applies && !near(expected, got))
                out << "  anchor " << i + 1 << " at (" << a.at.x << ", " << a.at.z << "): " << what
                    << " " << expected << " -> " << got << "\n";
        };
        const bool swap = how.swapsAxes;
        check("Vb X", swap ? a.z : a.x, b->x);
        check("Vb Z", swap ? a.x : a.z, b->z);
        check("2 Vb parallel X", swap ? a.parallelZ : a.parallelX, b->parallelX);
        check("2 Vb parallel Z", swap ? a.parallelX : a.parallelZ, b->parallelZ);
        check("Vcb taken", a.taken, b->taken, sameControlling);
    }
}

std::optional<std::string> compare(const Connection& connection, const Seen& original,
                                   const Seen& image, const Image& how) {
    std::ostringstream out;
    const char controllingInImage = !how.swapsAxes          ? original.controlling
                                    : original.controlling == 'X' ? 'Z'
                                    : original.controlling == 'Z' ? 'X'
                                                                  : 0;
    const bool sameControlling = controllingInImage == image.controlling;
    for (std::size_t i = 0; i < how.order.size(); ++i) {
        const CombinationSeen& a = original.combinations[how.order[i]];
        const CombinationSeen& b = image.combinations[i];
        // The shear breakout of a direction without shear faces no edge in particular: the
        // mirror may turn it toward another one.
        // A combination without tension stands for the anchors resisting tension, whichever
        // they are.
        if (how.tensionOnly && a.inTension.empty() && b.inTension.empty())
            continue;
        const Load& load = connection.loads[how.order[i]];
        const bool shearAlongImageX = (how.swapsAxes ? load.shearZ : load.shearX) != 0;
        const bool shearAlongImageZ = (how.swapsAxes ? load.shearX : load.shearZ) != 0;
        auto check = [&](const char* what, float expected, float got, bool applies = true) {
            if (applies && !near(expected, got))
                out << "  combination " << how.order[i] + 1 << ": " << what << " " << expected
                    << " -> " << got << "\n";
        };
        check("hef'", a.hef, b.hef);
        check("Nsa", a.steel, b.steel);
        check("Ncbg", a.breakout, b.breakout);
        check("Npn/Nag", a.pullout, b.pullout);
        check("Nsbg", a.sideFace, b.sideFace);
        check("psi ec,N", a.psiEc, b.psiEc);
        check("ANc", a.area, b.area);
        check("phi Nn", a.tension, b.tension);
        check("tension ratio x k", a.tensionRatio * how.k, b.tensionRatio);
        check("e'N X", how.swapsAxes ? a.eZ : a.eX, b.eX);
        check("e'N Z", how.swapsAxes ? a.eX : a.eZ, b.eZ);
        check("Vsa", a.shearSteel, b.shearSteel);
        check("Vcp", a.pryout, b.pryout);
        check("Vcbg X", how.swapsAxes ? a.breakoutZ : a.breakoutX, b.breakoutX, shearAlongImageX);
        check("Vcbg Z", how.swapsAxes ? a.breakoutX : a.breakoutZ, b.breakoutZ, shearAlongImageZ);
        // The governing shear strength likewise, where a breakout without shear moved, of a
        // combination without shear, whose direction is none in particular, where both
        // directions' ratios tie, so that either direction's strength governs, and where the
        // direction that controls the run (whose breakout phi Vn takes) is another: of tied
        // combinations either controls.
        const bool sameBreakouts =
            (shearAlongImageX || near(how.swapsAxes ? a.breakoutZ : a.breakoutX, b.breakoutX)) &&
            (shearAlongImageZ || near(how.swapsAxes ? a.breakoutX : a.breakoutZ, b.breakoutZ));
        check("phi Vn", a.shear, b.shear,
              sameBreakouts && (shearAlongImageX || shearAlongImageZ) &&
                  !near(a.shearRatioX, a.shearRatioZ) && sameControlling);
        check("shear ratio x k", a.shearRatio * how.k, b.shearRatio);
        check("shear ratio X x k", (how.swapsAxes ? a.shearRatioZ : a.shearRatioX) * how.k,
              b.shearRatioX);
        check("shear ratio Z x k", (how.swapsAxes ? a.shearRatioX : a.shearRatioZ) * how.k,
              b.shearRatioZ);
    }
    compareAnchorRows(original, image, how, sameControlling, out);
    if (out.str().empty())
        return std::nullopt;
    return out.str();
}

// The box about the points: least and most X, least and most Z.
struct Box {
    float minX, maxX, minZ, maxZ;
};

Box boxOf(const std::vector<Point>& points) {
    Box b{points[0].x, points[0].x, points[0].z, points[0].z};
    for (const Point& p : points) {
        b.minX = std::min(b.minX, p.x);
        b.maxX = std::max(b.maxX, p.x);
        b.minZ = std::min(b.minZ, p.z);
        b.maxZ = std::max(b.maxZ, p.z);
    }
    return b;
}

// The union of squares of half side `reach` about the points, cut by the box about the centre.
double squaresUnion(const std::vector<Point>& points, double reach, double halfX, double halfZ) {
    std::vector<double> xs, zs;
    for (const Point& p : points) {
        xs.push_back(std::clamp(p.x - reach, -halfX, halfX));
        xs.push_back(std::clamp(p.x + reach, -halfX, halfX));
        zs.push_back(std::clamp(p.z - reach, -halfZ, halfZ));
        zs.push_back(std::clamp(p.z + reach, -halfZ, halfZ));
    }
    std::sort(xs.begin(), xs.end());
    std::sort(zs.begin(), zs.end());
    double area = 0;
    for (std::size_t i = 0; i + 1 < xs.size(); ++i)
        for (std::size_t j = 0; j + 1 < zs.size(); ++j) {
            const double mx = (xs[i] + xs[i + 1]) / 2, mz = (zs[j] + zs[j + 1]) / 2;
            for (const Point& p : points)
                if (std::fabs(mx - p.x) < reach && std::fabs(mz - p.z) < reach) {
                    area += (xs[i + 1] - xs[i]) * (zs[j + 1] - zs[j]);
                    break;
                }
        }
    return area;
}

std::optional<std::string> checkBounds(const Connection& c, const Seen& seen, Relation relation) {
    std::ostringstream out;
    for (std::size_t i = 0; i < seen.combinations.size(); ++i) {
        const CombinationSeen& s = seen.combinations[i];
        if (s.inTension.empty())
            continue;
        if (relation == Relation::AreaWithinSquares) {
            // The member lies within the box of its width and length (a round one's square).
            const double halfX = std::max(c.width, c.length) / 2.0 * 1.03;
            const double halfZ = c.member == cvShape::Rectangular ? c.length / 2.0 : halfX;
            const double bound =
                squaresUnion(s.inTension, 1.5 * s.hef,
                             c.member == cvShape::Rectangular ? c.width / 2.0 : halfX, halfZ);
            if (s.area > bound * (1 + 2e-4) + 1e-3)
                out << "  combination " << i + 1 << ": ANc " << s.area
                    << " above the union of the squares of the anchors in tension " << bound
                    << " (hef' " << s.hef << ")\n";
        } else {
            const auto [minX, maxX, minZ, maxZ] = boxOf(s.inTension);
            if (s.eX > (maxX - minX) + 1e-3f || s.eZ > (maxZ - minZ) + 1e-3f)
                out << "  combination " << i + 1 << ": e'N " << s.eX << ", " << s.eZ
                    << " beyond the span of the anchors in tension " << maxX - minX << ", "
                    << maxZ - minZ << "\n";
        }
    }
    if (out.str().empty())
        return std::nullopt;
    return out.str();
}

// ---- The images of a connection ----

Load mirroredLoad(Load l, bool acrossX) {
    if (acrossX) { // X becomes -X
        l.shearX = -l.shearX;
        l.momentZ = -l.momentZ;
    } else {
        l.shearZ = -l.shearZ;
        l.momentX = -l.momentX;
    }
    return l;
}

// (x, z) -> (-z, x): the loads due to MomentX follow Z and those due to MomentZ follow X.
Load turnedLoad(const Load& l) {
    return {l.axial, -l.shearZ, l.shearX, l.momentZ, -l.momentX};
}

std::vector<std::size_t> sameOrder(const Connection& c) {
    std::vector<std::size_t> order(c.loads.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    return order;
}

std::vector<Image> imagesOf(const Connection& c, Relation relation, std::mt19937& random) {
    std::vector<Image> images;
    auto image = [&]() {
        Image i{c, sameOrder(c)};
        return i;
    };
    switch (relation) {
    case Relation::Mirror:
        for (bool acrossX : {true, false}) {
            Image i = image();
            Connection& m = i.connection;
            for (Load& l : m.loads)
                l = mirroredLoad(l, acrossX);
            i.place = [acrossX](Point p) {
                return acrossX ? Point{-p.x, p.z} : Point{p.x, -p.z};
            };
            if (m.pattern == cvShape::Circular) {
                // Numbered counterclockwise from the image of anchor 1, as the program would.
                m.startAngle = acrossX ? 180 - c.startAngle : -c.startAngle;
                placeCircle(m);
            } else {
                for (Point& p : m.anchors)
                    (acrossX ? p.x : p.z) = -(acrossX ? p.x : p.z);
                if (m.pattern == cvShape::Rectangular)
                    numberRowByRow(m);
            }
            images.push_back(std::move(i));
        }
        break;
    case Relation::QuarterTurn: {
        Image i = image();
        Connection& t = i.connection;
        i.swapsAxes = true;
        i.place = [](Point p) { return Point{-p.z, p.x}; };
        std::swap(t.width, t.length);
        std::swap(t.alongX, t.alongZ);
        for (Load& l : t.loads)
            l = turnedLoad(l);
        if (t.pattern == cvShape::Circular) {
            t.startAngle = c.startAngle + 90;
            placeCircle(t);
        } else {
            for (Point& p : t.anchors)
                p = {-p.z, p.x, p.hef};
            if (t.pattern == cvShape::Rectangular)
                numberRowByRow(t);
        }
        images.push_back(std::move(i));
        break;
    }
    case Relation::AnchorOrder: {
        // The program numbers its grids row by row: only a user layout comes in any order.
        if (c.pattern != cvShape::Other)
            break;
        Image i = image();
        std::vector<Point>& anchors = i.connection.anchors;
        std::reverse(anchors.begin(), anchors.end());
        images.push_back(i);
        std::shuffle(anchors.begin(), anchors.end(), random);
        images.push_back(std::move(i));
        break;
    }
    case Relation::CombinationOrder: {
        if (c.loads.size() < 2)
            break;
        Image i = image();
        std::reverse(i.order.begin(), i.order.end());
        for (std::size_t k = 0; k < i.order.size(); ++k)
            i.connection.loads[k] = c.loads[i.order[k]];
        images.push_back(std::move(i));
        break;
    }
    case Relation::StartAngle:
        for (int step : {1, c.circleCount / 2}) {
            Image i = image();
            i.connection.startAngle = c.startAngle + 360.0f * static_cast<float>(step) /
                                                         static_cast<float>(c.circleCount);
            placeCircle(i.connection);
            images.push_back(std::move(i));
        }
        break;
    case Relation::LoadsTimesK:
        for (float k : {2.0f, 0.5f}) {
            Image i = image();
            i.k = k;
            for (Load& l : i.connection.loads)
                l = {l.axial * k, l.shearX * k, l.shearZ * k, l.momentX * k, l.momentZ * k};
            images.push_back(std::move(i));
        }
        break;
    default:
        break;
    }
    return images;
}

// ---- An independent rigid plate ----

// A rigid plate on the anchors (each of unit stiffness) under one combination, worked out here
// apart from the program: the forces f = w + p x + q z of the anchors of a set carry the loads
// about the set's own centroid. A set whose smaller principal radius of gyration is under 1 % of
// the larger stands on one line and turns about no axis along it; a whole group on one line is
// taken on the line and holds no moment across it. A set at one point, which could carry no
// moment, is taken as carrying nothing: the generated moments are never nil.
class Plate {
public:
    Plate(const Connection& c, const Load& l) : n_(c.anchors.size()), axial_(l.axial) {
        for (std::size_t i = 0; i < n_; ++i) {
            cx_ += c.anchors[i].x / double(n_);
            cz_ += c.anchors[i].z / double(n_);
            resists_.push_back(c.resists(i));
        }
        for (const Point& p : c.anchors)
            at_.push_back({p.x - cx_, p.z - cz_});
        mz_ = 12.0 * l.momentZ;
        mx_ = 12.0 * l.momentX;
        const Principal group = principal(std::vector<char>(n_, 1));
        if (group.larger <= 1e-12) {
            mz_ = mx_ = 0;
        } else if (group.smaller < 1e-4 * group.larger) {
            // On the line: each anchor where it stands along it, the moment's part along it.
            for (auto& [x, z] : at_) {
                const double along = x * group.vx + z * group.vz;
                x = along * group.vx;
                z = along * group.vz;
            }
            const double along = mz_ * group.vx + mx_ * group.vz;
            mz_ = along * group.vx;
            mx_ = along * group.vz;
        }
        scale_ = std::fabs(axial_) + (std::fabs(mz_) + std::fabs(mx_)) / 3;
    }

    // The forces of the set that meets the three conditions: it carries the loads, presses or
    // leaves unloaded each of its anchors that does not resist tension, and the plate would pull
    // every anchor left out. None where no set of the anchors set not to resist tension does.
    std::optional<std::vector<double>> forces() const {
        std::vector<std::size_t> unticked;
        for (std::size_t i = 0; i < n_; ++i)
            if (!resists_[i])
                unticked.push_back(i);
        for (std::size_t mask = 0; mask < (std::size_t{1} << unticked.size()); ++mask) {
            std::vector<char> in(n_, 1);
            for (std::size_t k = 0; k < unticked.size(); ++k)
                in[unticked[k]] = static_cast<char>((mask >> k) & 1);
            if (auto f = holds(in))
                return f;
        }
        return std::nullopt;
    }

    // Whether the plate over every anchor pulls one set not to resist tension.
    bool pullsUnticked() const {
        const auto f = carry(std::vector<char>(n_, 1));
        if (!f)
            return true;
        const double tolerance = 1e-4 * largest(f->forces) + 1e-6;
        for (std::size_t i = 0; i < n_; ++i)
            if (!resists_[i] && f->forces[i] < -tolerance)
                return true;
        return false;
    }

    // Each anchor's force over every anchor, every one taken as resisting tension.
    std::vector<double> overEveryAnchor() const {
        const auto f = carry(std::vector<char>(n_, 1));
        return f ? f->forces : std::vector<double>(n_, 0.0);
    }

    double scale() const { return scale_; }

private:
    struct Principal {
        double larger = 0, smaller = 0, vx = 1, vz = 0;
    };
    struct Carried {
        std::vector<double> forces;
        double w, b, c, setX, setZ; // the field: w + b (x - setX) + c (z - setZ)
        bool line;                  // the set on one line, the plate free to turn about it
        double nx, nz;              // across the line
    };

    static double largest(const std::vector<double>& f) {
        double m = 0;
        for (const double v : f)
            m = std::max(m, std::fabs(v));
        return m;
    }

    Principal principal(const std::vector<char>& in) const {
        double sx = 0, sz = 0, count = 0;
        for (std::size_t i = 0; i < n_; ++i)
            if (in[i]) {
                sx += at_[i].first;
                sz += at_[i].second;
                ++count;
            }
        sx /= count;
        sz /= count;
        double xx = 0, zz = 0, xz = 0;
        for (std::size_t i = 0; i < n_; ++i)
            if (in[i]) {
                xx += (at_[i].first - sx) * (at_[i].first - sx);
                zz += (at_[i].second - sz) * (at_[i].second - sz);
                xz += (at_[i].first - sx) * (at_[i].second - sz);
            }
        Principal p;
        const double mean = (xx + zz) / 2, radius = std::hypot((xx - zz) / 2, xz);
        p.larger = mean + radius;
        p.smaller = mean - radius;
        // The eigenvector of the larger sum.
        double vx = xz, vz = p.larger - xx;
        if (std::hypot(vx, vz) < 1e-9 * (p.larger + 1e-30)) {
            vx = p.larger - zz;
            vz = xz;
        }
        const double length = std::hypot(vx, vz);
        if (length > 0) {
            p.vx = vx / length;
            p.vz = vz / length;
        }
        return p;
    }

    std::optional<Carried> carry(const std::vector<char>& in) const {
        Carried f{std::vector<double>(n_, 0.0), 0, 0, 0, 0, 0, false, 0, 0};
        double count = 0;
        for (std::size_t i = 0; i < n_; ++i)
            if (in[i]) {
                f.setX += at_[i].first;
                f.setZ += at_[i].second;
                ++count;
            }
        if (count == 0)
            return std::nullopt;
        f.setX /= count;
        f.setZ /= count;
        const Principal p = principal(in);
        if (p.larger <= 1e-12)
            return std::nullopt;
        double xx = 0, zz = 0, xz = 0;
        for (std::size_t i = 0; i < n_; ++i)
            if (in[i]) {
                const double x = at_[i].first - f.setX, z = at_[i].second - f.setZ;
                xx += x * x;
                zz += z * z;
                xz += x * z;
            }
        const double rz = mz_ - axial_ * f.setX, rx = mx_ - axial_ * f.setZ;
        f.w = axial_ / count;
        if (p.smaller < 1e-4 * p.larger) {
            if (std::fabs(-rz * p.vz + rx * p.vx) > 1e-5 * scale_ * 12)
                return std::nullopt; // a moment across the set's line
            const double along = (rz * p.vx + rx * p.vz) / p.larger;
            f.b = along * p.vx;
            f.c = along * p.vz;
            f.line = true;
            f.nx = -p.vz;
            f.nz = p.vx;
        } else {
            const double det = xx * zz - xz * xz;
            f.b = (rz * zz - xz * rx) / det;
            f.c = (xx * rx - xz * rz) / det;
        }
        for (std::size_t i = 0; i < n_; ++i)
            if (in[i])
                f.forces[i] = at(f, i);
        return f;
    }

    double at(const Carried& f, std::size_t i) const {
        return f.w + f.b * (at_[i].first - f.setX) + f.c * (at_[i].second - f.setZ);
    }

    std::optional<std::vector<double>> holds(const std::vector<char>& in) const {
        const auto f = carry(in);
        if (!f)
            return std::nullopt;
        const double tolerance = 1e-4 * largest(f->forces) + 1e-6;
        // Turning about the set's line moves each anchor left out by t times its distance
        // across it: some t must leave every one unpressed.
        double low = -1e300, high = 1e300;
        for (std::size_t i = 0; i < n_; ++i) {
            if (in[i]) {
                if (!resists_[i] && f->forces[i] < -tolerance)
                    return std::nullopt;
                continue;
            }
            const double room = tolerance - at(*f, i);
            const double d = f->line ? (at_[i].first - f->setX) * f->nx +
                                           (at_[i].second - f->setZ) * f->nz
                                     : 0;
            if (std::fabs(d) < 1e-9) {
                if (room < 0)
                    return std::nullopt;
            } else if (d > 0) {
                high = std::min(high, room / d);
            } else {
                low = std::max(low, room / d);
            }
        }
        if (low > high)
            return std::nullopt;
        return f->forces;
    }

    std::size_t n_;
    double axial_, mz_ = 0, mx_ = 0, cx_ = 0, cz_ = 0, scale_ = 0;
    std::vector<char> resists_;
    std::vector<std::pair<double, double>> at_;
};

// ---- Anchors set not to resist tension ----

// The anchors that every combination presses (beyond rounding), by position.
std::vector<char> pressedAnchors(const Seen& seen, std::size_t count) {
    std::vector<char> pressed(count, 1);
    for (const CombinationSeen& s : seen.combinations) {
        float largest = 0;
        for (const float f : s.forces)
            largest = std::max(largest, std::fabs(f));
        for (std::size_t i = 0; i < count; ++i)
            if (i >= s.forces.size() || !(s.forces[i] > 1e-4f * largest))
                pressed[i] = 0;
    }
    return pressed;
}

// Statics of the anchors' forces: they add up to the axial load, and about the group's centroid
// to the moments the anchors hold (of anchors all on one line, those along it: ACI 318 gives a
// moment across the line no lever arm). Each anchor set not to resist tension carries none; a
// combination the anchors cannot carry fails.
// The connection with about a third of its anchors, at least one, set not to resist tension,
// and one at least resisting it; none where it has a single anchor.
std::optional<Connection> someUnticked(const Connection& c, std::mt19937& random) {
    if (!c.notResisting.empty())
        return c; // flags of its own, as generated
    Connection u = c;
    const std::size_t n = c.anchors.size();
    u.notResisting.assign(n, 0);
    for (char& flag : u.notResisting)
        flag = random() % 3 == 0;
    u.notResisting[random() % n] = 1;
    u.notResisting[random() % n] = 0;
    if (std::count(u.notResisting.begin(), u.notResisting.end(), 1) == 0)
        return std::nullopt;
    return u;
}

std::optional<std::string> checkStatics(const Connection& c, std::mt19937& random) {
    const std::optional<Connection> unticked = someUnticked(c, random);
    if (!unticked)
        return std::nullopt; // a single anchor, which must resist
    const Connection& u = *unticked;
    const std::size_t n = c.anchors.size();
    const Seen seen = run(u);
    double cx = 0, cz = 0;
    for (const Point& p : u.anchors) {
        cx += p.x / double(n);
        cz += p.z / double(n);
    }
    double xx = 0, zz = 0, xz = 0, reach = 1e-9;
    for (const Point& p : u.anchors) {
        xx += (p.x - cx) * (p.x - cx);
        zz += (p.z - cz) * (p.z - cz);
        xz += (p.x - cx) * (p.z - cz);
        reach = std::max(reach, std::hypot(p.x - cx, p.z - cz));
    }
    // The direction across which the anchors stand on one line, if they do: the eigenvector of
    // the smaller principal sum.
    const double half = (xx - zz) / 2, spread = std::hypot(half, xz);
    const double smaller = (xx + zz) / 2 - spread;
    // ACI 318 gives anchors within 1 % (of radius of gyration) of a line no lever arm across it.
    const bool onLine = smaller < 1e-4 * ((xx + zz) / 2 + spread) || xx + zz <= 1e-12;
    double ux = 0, uz = 0;
    if (onLine) {
        if (xx + zz <= 1e-12) {
            ux = uz = 0; // one point: no moment at all
        } else if (std::fabs(xz) < 1e-12) {
            ux = xx <= zz ? 1 : 0;
            uz = 1 - ux;
        } else {
            ux = xz;
            uz = smaller - xx;
            const double length = std::hypot(ux, uz);
            ux /= length;
            uz /= length;
        }
    }
    std::ostringstream out;
    for (std::size_t i = 0; i < seen.combinations.size(); ++i) {
        const CombinationSeen& s = seen.combinations[i];
        const Load& l = u.loads[i];
        // A bolt circle whose unticked anchors the plate over every anchor presses reads as with
        // every anchor ticked (the relation RigidPlate): its hand-out stands for the whole circle.
        if (u.pattern == cvShape::Circular && !Plate(u, l).pullsUnticked())
            continue;
        if (!s.carried) {
            if (s.tensionRatio < 1)
                out << "  combination " << i + 1 << " is not carried, yet its tension ratio is "
                    << s.tensionRatio << "\n";
            continue;
        }
        double sum = 0, sumX = 0, sumZ = 0, largest = 0;
        for (std::size_t a = 0; a < n && a < s.forces.size(); ++a) {
            const double f = s.forces[a];
            sum += f;
            // On one line, each anchor where it stands along it.
            const double off = (u.anchors[a].x - cx) * ux + (u.anchors[a].z - cz) * uz;
            sumX += f * (u.anchors[a].x - cx - off * ux);
            sumZ += f * (u.anchors[a].z - cz - off * uz);
            largest = std::max(largest, std::fabs(f));
            if (!u.resists(a)) {
                if (f < -1e-4 * largest - 1e-6)
                    out << "  combination " << i + 1 << ": anchor " << a + 1
                        << ", set not to resist tension, carries " << f << "\n";
            }
        }
        double mz = 12.0 * l.momentZ, mx = 12.0 * l.momentX;
        if (onLine) {
            if (ux == 0 && uz == 0) {
                mz = mx = 0;
            } else {
                const double across = mz * ux + mx * uz;
                mz -= across * ux;
                mx -= across * uz;
            }
        }
        // The tolerance follows the moments as given, the part across a line included.
        const double scale =
            std::fabs(l.axial) + largest + 12 * (std::fabs(l.momentZ) + std::fabs(l.momentX)) / reach;
        auto check = [&](const char* what, double got, double expected, double unit) {
            if (std::fabs(got - expected) > 1e-3 * scale * unit)
                out << "  combination " << i + 1 << ": " << what << " of the anchors' forces "
                    << got << ", of the loads " << expected << "\n";
        };
        check("sum", sum, l.axial, 1);
        check("moment about Z", sumX, mz, reach);
        check("moment about X", sumZ, mx, reach);
    }
    if (out.str().empty())
        return std::nullopt;
    return "with anchors ticked off\n  " + describe(u) + "\n" + out.str();
}

// The program's sharing against the plate's, anchors set not to resist tension among them (up to
// 16 of them, every set tried): the same forces, and not carried exactly where no set carries the
// loads. A bolt circle whose unticked anchors the plate over every anchor presses or leaves
// unloaded reads as the same circle with every anchor ticked, on whichever side of the moment
// they stand.
std::optional<std::string> checkPlate(const Connection& c, std::mt19937& random) {
    const std::optional<Connection> unticked = someUnticked(c, random);
    if (!unticked || std::count(unticked->notResisting.begin(), unticked->notResisting.end(), 1) > 16)
        return std::nullopt;
    const Connection& u = *unticked;
    const Seen seen = run(u);
    std::optional<Seen> ticked;
    std::ostringstream out;
    for (std::size_t i = 0; i < seen.combinations.size(); ++i) {
        const CombinationSeen& s = seen.combinations[i];
        const Plate plate(u, u.loads[i]);
        std::optional<std::vector<double>> expected;
        if (u.pattern == cvShape::Circular && !plate.pullsUnticked()) {
            if (!ticked) {
                Connection every = u;
                every.notResisting.clear();
                ticked = run(every);
            }
            const std::vector<float>& f = ticked->combinations[i].forces;
            expected = std::vector<double>(f.begin(), f.end());
        } else {
            expected = plate.forces();
        }
        if (!expected) {
            if (s.carried)
                out << "  combination " << i + 1 << " is carried, though no set carries it\n";
            continue;
        }
        if (!s.carried) {
            out << "  combination " << i + 1 << " is not carried, though a set carries it\n";
            continue;
        }
        for (std::size_t a = 0; a < u.anchors.size() && a < s.forces.size(); ++a)
            if (std::fabs(s.forces[a] - (*expected)[a]) > 1e-3 * plate.scale() + 1e-4)
                out << "  combination " << i + 1 << ": anchor " << a + 1 << " takes "
                    << s.forces[a] << ", the plate gives " << (*expected)[a] << "\n";
    }
    if (out.str().empty())
        return std::nullopt;
    return "with anchors ticked off\n  " + describe(u) + "\n" + out.str();
}

// The anchors of a bolt circle that every combination presses, by the plate's statics over every
// anchor: unticked, they leave the circle as it was, the hand-out's share included.
std::vector<char> pressedByThePlate(const Connection& c) {
    std::vector<char> pressed(c.anchors.size(), 1);
    for (const Load& load : c.loads) {
        const std::vector<double> f = Plate(c, load).overEveryAnchor();
        double largest = 0;
        for (const double v : f)
            largest = std::max(largest, std::fabs(v));
        for (std::size_t i = 0; i < f.size(); ++i)
            if (!(f[i] > 1e-4 * largest))
                pressed[i] = 0;
    }
    return pressed;
}

// ---- A bolt circle's projected area ----

// ANc of a bolt circle of n anchors on radius R worked here apart from the program: each anchor's
// share is the segment of the member (of size m: the smaller side, or across) between the rays
// to its neighbours, cut inside at R - 1.5 hef (the circle where that is negative), or a strip 3
// hef wide where the cones stand apart (3 hef under the chord 2 R sin(pi / n)); n shares, no more
// than the member, no more than the union of every anchor's square of side 3 hef, and no more
// than that of the combination's anchors in tension, of a combination carried. Every anchor
// counts in the segments, whatever its flag and whether it is in tension: ticking them all moves
// no ANc of a combination whose anchors in tension stay.
std::optional<std::string> checkCircleArea(const Connection& c, std::mt19937& random) {
    const std::optional<Connection> unticked = someUnticked(c, random);
    if (!unticked)
        return std::nullopt;
    const Connection& u = *unticked;
    Connection every = u;
    every.notResisting.clear();
    const Seen seen = run(u);
    const Seen ticked = run(every);
    const double n = double(u.anchors.size()), radius = u.circleDiameter / 2.0;
    const double size = u.member == cvShape::Rectangular ? std::min(u.width, u.length) : u.width;
    const double memberArea = u.member == cvShape::Rectangular ? double(u.width) * u.length
                              : u.member == cvShape::Circular  ? kPi * u.width * u.width / 4
                                                               : 2 * (std::sqrt(2.0) - 1) * u.width * u.width;
    std::ostringstream out;
    for (std::size_t i = 0; i < seen.combinations.size(); ++i) {
        const CombinationSeen& s = seen.combinations[i];
        // A combination that no set of anchors carries stands for the anchors resisting tension
        // alone, whatever the shape of their layout.
        if (s.inTension.empty() || !s.carried)
            continue;
        const double hef = s.hef, theta = 2 * kPi / n;
        const double inner = radius - 1.5 * hef < 0 ? radius : radius - 1.5 * hef;
        const double share = 3 * hef < 2 * radius * std::sin(theta / 2)
                                 ? 3 * hef * (size / 2 - inner)
                                 : size * size / 4 * theta / 2 - inner * inner * std::sin(theta / 2);
        double expected = std::min(n * share, memberArea);
        // The squares' unions cut by the rectangle, or where a round member cuts none of them.
        bool exact = true;
        double halfX = u.width / 2.0, halfZ = u.length / 2.0;
        if (u.member != cvShape::Rectangular) {
            for (const Point& p : u.anchors)
                exact = exact && std::hypot(std::fabs(p.x) + 1.5 * hef,
                                            std::fabs(p.z) + 1.5 * hef) <= u.width / 2.0;
            halfX = halfZ = 1e9;
        }
        if (exact)
            expected = std::min({expected, squaresUnion(u.anchors, 1.5 * hef, halfX, halfZ),
                                 squaresUnion(s.inTension, 1.5 * hef, halfX, halfZ)});
        const bool off = exact ? std::fabs(s.area - expected) > 2e-3 * expected
                               : s.area > expected * (1 + 2e-3);
        if (off)
            out << "  combination " << i + 1 << ": ANc " << s.area << ", by hand " << expected
                << (exact ? "" : " at most") << "\n";
        if (i < ticked.combinations.size() &&
            samePoints(s.inTension, ticked.combinations[i].inTension) &&
            !near(s.area, ticked.combinations[i].area))
            out << "  combination " << i + 1 << ": ANc " << s.area << ", with every anchor ticked "
                << ticked.combinations[i].area << "\n";
    }
    if (out.str().empty())
        return std::nullopt;
    return "the circle's area\n  " + describe(u) + "\n" + out.str();
}

// ---- Continuity ----

// A member 0.01 in. larger, the anchors 0.005 in. over and loads 0.1 % larger move no ratio by
// more than 2 %, but at the
// steps that ACI 318's text makes: the anchors in tension change (the projected areas of
// D.5.2.1 are theirs), hef' of a narrow member (D.5.2.3, three or more edges within 1.5 hef),
// side-face blowout (D.5.4: only within 0.4 hef of an edge, its group rule below 6 ca1, the
// corner factor below 3 ca1), and the edge a shear breakout faces (D.6.2.1, the nearer face
// where the shear has no direction). With oneAnchor, instead one anchor of a user layout, the
// first typed, moved 0.005 in. along Z and, apart, along X: out of its row or column, which
// moves neither the tension nor the shear ratios (an anchor less than a diameter off a row's
// line stands partly in it).
std::optional<std::string> checkContinuity(const Connection& c, const Seen& original,
                                           bool oneAnchor = false) {
    std::ostringstream out;
    struct Variant {
        const char* what;
        Connection connection;
        float k;
    };
    std::vector<Variant> variants;
    if (oneAnchor) {
        if (c.pattern != cvShape::Other)
            return std::nullopt;
        Variant alongZ{"anchor 1 0.005 in. along Z", c, 1};
        alongZ.connection.anchors.front().z += 0.005f;
        Variant alongX{"anchor 1 0.005 in. along X", c, 1};
        alongX.connection.anchors.front().x += 0.005f;
        variants = {alongZ, alongX};
    } else {
        Variant larger{"the member 0.01 in. wider", c, 1};
        larger.connection.width += 0.01f;
        if (c.member != cvShape::Rectangular)
            larger.connection.length += 0.01f;
        variants.push_back(larger);
        // The anchors 0.005 in. over, where their coordinates are no binary fractions (7.875 to
        // 7.88): anchors on one line stay on it.
        if (c.pattern != cvShape::Circular) {
            Variant over{"the anchors 0.005 in. over", c, 1};
            for (Point& p : over.connection.anchors)
                p = {p.x + 0.005f, p.z + 0.005f, p.hef};
            variants.push_back(over);
        }
        Variant heavier{"loads 0.1 % larger", c, 1.001f};
        for (Load& l : heavier.connection.loads)
            l = {l.axial * 1.001f, l.shearX * 1.001f, l.shearZ * 1.001f, l.momentX * 1.001f,
                 l.momentZ * 1.001f};
        variants.push_back(heavier);
    }
    auto jumps = [](double expected, double got) {
        return std::fabs(got - expected) >
               0.02 * std::max(std::fabs(expected), std::fabs(got)) + 1e-3;
    };
    for (const Variant& v : variants) {
        const Seen seen = run(v.connection);
        for (std::size_t i = 0; i < seen.combinations.size(); ++i) {
            const CombinationSeen& a = original.combinations[i];
            const CombinationSeen& b = seen.combinations[i];
            // The same anchors in tension, those moved 0.005 in. among them.
            if (!samePoints(a.inTension, b.inTension, 0.01f) || jumps(a.hef, b.hef) ||
                jumps(a.sideFace, b.sideFace))
                continue;
            auto check = [&](const char* what, float before, float after, bool applies = true) {
                if (applies && jumps(double(before) * v.k, after))
                    out << "  " << v.what << ", combination " << i + 1 << ": " << what << " "
                        << before << " -> " << after << "\n";
            };
            check("tension ratio", a.tensionRatio, b.tensionRatio);
            // A shear breakout toward the nearer face where no shear gives the direction.
            const Load& l = c.loads[i];
            check("shear ratio X", a.shearRatioX, b.shearRatioX,
                  !jumps(a.breakoutX, b.breakoutX) || l.shearX != 0);
            check("shear ratio Z", a.shearRatioZ, b.shearRatioZ,
                  !jumps(a.breakoutZ, b.breakoutZ) || l.shearZ != 0);
        }
    }
    if (out.str().empty())
        return std::nullopt;
    return out.str();
}

// The anchors moved onto one line along Z at an X typed with two decimals (7.88), no binary
// fraction, design as at the nearest eighth of an inch (7.875): the anchors have no lever arm
// about Z either way, whatever the rounding of their coordinates.
std::optional<std::string> checkOneLine(const Connection& c) {
    // An X within the member, its last two decimals no eighth.
    const float width = c.member == cvShape::Rectangular ? c.width : c.width / 1.5f;
    int hundredths = static_cast<int>(c.anchors.size() * 37 + c.loads.size() * 11) %
                     std::max(1, static_cast<int>(width * 25));
    if (hundredths % 25 == 0)
        ++hundredths;
    const float typed = static_cast<float>(hundredths) / 100.0f - width / 4;
    const float eighth = std::round(typed * 8) / 8;
    Connection a = c, b = c;
    a.pattern = b.pattern = cvShape::Other;
    for (Point& p : a.anchors)
        p.x = typed;
    for (Point& p : b.anchors)
        p.x = eighth;
    const Seen typedSeen = run(a);
    const Seen eighthSeen = run(b);
    std::ostringstream out;
    auto jumps = [](double expected, double got) {
        return std::fabs(got - expected) >
               0.05 * std::max(std::fabs(expected), std::fabs(got)) + 1e-3;
    };
    for (std::size_t i = 0; i < typedSeen.combinations.size(); ++i) {
        const CombinationSeen& t = typedSeen.combinations[i];
        const CombinationSeen& e = eighthSeen.combinations[i];
        for (std::size_t k = 0; k < t.forces.size() && k < e.forces.size(); ++k)
            if (jumps(e.forces[k], t.forces[k]))
                out << "  combination " << i + 1 << ": anchor " << k + 1 << " at X " << eighth
                    << " takes " << e.forces[k] << ", at X " << typed << " " << t.forces[k] << "\n";
    }
    if (out.str().empty())
        return std::nullopt;
    return "the anchors on one line\n  " + describe(a) + "\n" + out.str();
}

// The anchors on a line slanted to both axes, typed to 0.01 in. (a few thousandths off the line),
// design as the same anchors at their exact positions: the anchors stand on one line either way.
std::optional<std::string> checkSlantedLine(const Connection& c) {
    const std::size_t count = std::min<std::size_t>(c.anchors.size(), 4);
    if (count < 2)
        return std::nullopt;
    const double degrees = 20 + 35 * double(c.loads.size() + c.anchors.size() % 3);
    const double angle = degrees * kPi / 180, spacing = 3.7;
    Connection typed = c, exact = c;
    typed.pattern = exact.pattern = cvShape::Other;
    typed.anchors.clear();
    exact.anchors.clear();
    typed.notResisting.clear();
    exact.notResisting.clear();
    for (std::size_t k = 0; k < count; ++k) {
        const double along = spacing * (double(k) - double(count - 1) / 2);
        const double x = along * std::cos(angle), z = along * std::sin(angle);
        exact.anchors.push_back({static_cast<float>(x), static_cast<float>(z)});
        typed.anchors.push_back({static_cast<float>(std::round(x * 100) / 100),
                                 static_cast<float>(std::round(z * 100) / 100)});
    }
    const Seen typedSeen = run(typed);
    const Seen exactSeen = run(exact);
    std::ostringstream out;
    for (std::size_t i = 0; i < typedSeen.combinations.size(); ++i) {
        const CombinationSeen& t = typedSeen.combinations[i];
        const CombinationSeen& e = exactSeen.combinations[i];
        double largest = 0;
        for (const float f : e.forces)
            largest = std::max(largest, std::fabs(double(f)));
        for (std::size_t k = 0; k < t.forces.size() && k < e.forces.size(); ++k)
            if (std::fabs(t.forces[k] - e.forces[k]) > 0.02 * largest + 1e-3)
                out << "  combination " << i + 1 << ": anchor " << k + 1 << " takes "
                    << e.forces[k] << " exactly on the line, " << t.forces[k] << " as typed\n";
    }
    if (out.str().empty())
        return std::nullopt;
    return "the anchors on a line at " + std::to_string(degrees) + " degrees\n  " +
           describe(typed) + "\n" + out.str();
}

// ---- Side-face blowout across its distance ----

// D.5.4 worked here apart from the program, for headed anchors of a rectangular member in f'c
// 4000 normal-weight concrete (Abrg 0.654 sq in): an anchor in tension closer to a face than
// 0.4 hef (hef > 2.5 ca1) blows out, Nsb = 160 ca1 sqrt(Abrg) lambda sqrt(f'c), of a single
// anchor times (1 + ca2/ca1)/4 where ca2 < 3 ca1 (D.5.4.1); neighbours along the face less than
// 6 ca1 apart blow out together, Nsbg = (1 + s/(6 ca1)) Nsb, s between the outer two, never more
// than the anchors alone (D.5.4.2). A group carrying part of the tension N stands against it as
// Nsbg N / (its anchors' tension). Distances are compared as the run holds them, in floats.
struct NearFace {
    float c, ca2, along, tension;
};

double handNsbGroup(const std::vector<NearFace>& g) {
    float c = g.front().c, ca2 = g.front().ca2;
    for (const NearFace& a : g) {
        c = std::min(c, a.c);
        ca2 = std::min(ca2, a.ca2);
    }
    const double nsb = 160 * double(c) * std::sqrt(0.654) * std::sqrt(4000.0) / 1000;
    const double ratio = std::max(double(ca2), double(c)) / c;
    const double corner = ratio < 3 ? (1 + ratio) / 4 : 1;
    if (g.size() == 1)
        return corner * nsb;
    const double s = double(g.back().along) - g.front().along;
    return std::min((1 + s / (6 * double(c))) * nsb, double(g.size()) * corner * nsb);
}

// The side-face strength the combination reads (0: no anchor close to a face).
double handSideFace(const Connection& c, const std::vector<float>& forces) {
    const float close = static_cast<float>(0.4 * double(c.hef));
    double total = 0, strength = 0;
    for (const float f : forces)
        total += std::max(0.0, -double(f));
    for (int face = 0; face < 4; ++face) {
        const bool acrossX = face < 2; // the -X and +X faces
        const double half = (acrossX ? c.width : c.length) / 2.0;
        const double otherHalf = (acrossX ? c.length : c.width) / 2.0;
        std::vector<NearFace> near;
        for (std::size_t i = 0; i < c.anchors.size(); ++i) {
            const double u = acrossX ? c.anchors[i].x : c.anchors[i].z;
            const float v = acrossX ? c.anchors[i].z : c.anchors[i].x;
            const float distance = static_cast<float>(face % 2 == 0 ? half + u : half - u);
            if (distance > 0 && distance < close)
                near.push_back({distance,
                                static_cast<float>(std::min(otherHalf + v, otherHalf - v)), v,
                                std::max(0.0f, -forces[i])});
        }
        std::sort(near.begin(), near.end(),
                  [](const NearFace& a, const NearFace& b) { return a.along < b.along; });
        std::vector<std::vector<NearFace>> groups;
        for (std::size_t i = 0; i < near.size(); ++i) {
            const bool together =
                i > 0 && double(near[i].along) - near[i - 1].along <
                             static_cast<float>(6.0 * std::min(near[i].c, near[i - 1].c));
            if (!together)
                groups.emplace_back();
            groups.back().push_back(near[i]);
        }
        for (const auto& g : groups) {
            double load = 0;
            for (const NearFace& a : g)
                load += a.tension;
            if (!(load > 0))
                continue;
            const double against = handNsbGroup(g) * total / load;
            if (strength == 0 || against < strength)
                strength = against;
        }
    }
    return strength;
}

// The anchors nearest the -X or +X face (acrossX), or the -Z or +Z face, moved to `edge` from
// it, the opposite face where it stood.
void placeFromFace(Connection& c, bool acrossX, bool minus, double edge) {
    auto coordinate = [&](Point& p) -> float& { return acrossX ? p.x : p.z; };
    float least = coordinate(c.anchors[0]), most = least;
    for (Point& p : c.anchors) {
        least = std::min(least, coordinate(p));
        most = std::max(most, coordinate(p));
    }
    float& size = acrossX ? c.width : c.length;
    const double opposite = minus ? size / 2.0 - most : size / 2.0 + least;
    size = static_cast<float>((most - least) + edge + opposite);
    for (Point& p : c.anchors)
        coordinate(p) = static_cast<float>(minus ? coordinate(p) - least - size / 2.0 + edge
                                                 : coordinate(p) - most + size / 2.0 - edge);
}

// The run of the connection with each combination's tension tilted by a moment about Z toward
// the -X side, every anchor still in tension (none where no such tilt is found).
std::optional<Seen> tiltedToMinusX(Connection& c) {
    float least = c.anchors[0].x, most = least;
    for (const Point& p : c.anchors) {
        least = std::min(least, p.x);
        most = std::max(most, p.x);
    }
    const Connection upright = c;
    // About a third of N / n more or less on the outer anchors of two columns: M = 0.3 N x half
    // the spread, in kip-ft.
    for (const float scale : {0.3f, -0.3f, 0.1f, -0.1f}) {
        for (std::size_t i = 0; i < c.loads.size(); ++i)
            c.loads[i].momentZ =
                scale * std::fabs(upright.loads[i].axial) * (most - least) / 2 / 12;
        Seen seen = run(c);
        bool tilted = true;
        for (const CombinationSeen& s : seen.combinations)
            for (std::size_t k = 0; k < s.forces.size(); ++k)
                tilted = tilted && s.forces[k] < 0 &&
                         (c.anchors[k].x != least ||
                          s.forces[k] <= *std::min_element(s.forces.begin(), s.forces.end()));
        if (tilted)
            return seen;
    }
    c = upright;
    return std::nullopt;
}

// Headed anchors under the combinations' tension, those nearest the -X face just under and just
// over 0.4 hef from it, the other faces where they stood; and just over it with the anchors
// nearest the +X face just under and the tension tilted toward -X, so that the step at the -X
// face is that face's own and its anchors would govern: the side-face blowout the run reads is
// the one worked above in each.
std::optional<std::string> checkSideFaceThreshold(const Connection& c) {
    Connection headed = c;
    headed.kind = Kind::CastIn;
    if (headed.castInType == cvAnchorType::HookedBolt)
        headed.castInType = cvAnchorType::HeadedBolt;
    headed.notResisting.clear();
    for (Load& l : headed.loads)
        l = {l.axial, 0, 0, 0, 0};
    const double close = 0.4 * double(c.hef);
    std::ostringstream out;
    for (const int placing : {0, 1, 2}) {
        Connection s = headed;
        const double minusX = placing == 0 ? close - 0.01 : close + 0.01;
        placeFromFace(s, true, true, minusX);
        std::optional<Seen> seen;
        if (placing == 2) {
            placeFromFace(s, true, false, close - 0.01);
            seen = tiltedToMinusX(s);
        } else {
            seen = run(s);
        }
        for (std::size_t i = 0; seen && i < seen->combinations.size(); ++i) {
            const double expected = handSideFace(s, seen->combinations[i].forces);
            const double got = seen->combinations[i].sideFace;
            if (std::fabs(got - expected) > 5e-3 * std::max(1.0, expected))
                out << "  -X face at " << minusX << " in. (0.4 hef " << close
                    << "), combination " << i + 1 << ": Nsbg " << expected << " by hand, " << got
                    << " in the run\n    " << describe(s) << "\n";
        }
    }
    if (out.str().empty())
        return std::nullopt;
    return "the side-face blowout across 0.4 hef from the -X face\n" + out.str();
}

// The distance from the point to the outline of the round or octagonal member going straight
// toward the face of the direction ("X", "-X", "Z", "-Z"), worked here: to the circle of the
// member's diameter, or to the octagon whose faces stand half its width across flats from the
// centre, square to X, to Z and on the diagonals.
double outlineAlong(const Connection& c, Point p, std::string_view direction) {
    const bool alongX = direction == "X" || direction == "-X";
    const double sign = direction.front() == '-' ? -1 : 1;
    const double along = sign * (alongX ? p.x : p.z);
    const double across = std::fabs(alongX ? p.z : p.x);
    const double half = c.width / 2.0;
    if (c.member == cvShape::Octagonal)
        return std::min(half - along, half * std::sqrt(2.0) - across - along);
    return std::sqrt(half * half - across * across) - along;
}

// The breakout area the outline holds of a row of anchors across the shear toward the face of the
// direction (D.6.2.1), by the midpoint rule in `steps` steps across the member: at each offset t
// across the shear the outline stands f(t) ahead of an anchor, and t lies in its breakout where
// |t - t0| <= 1.5 f(t), min(1.5 f(t), ha) deep.
double heldAcross(const Connection& c, const std::vector<Point>& row, std::string_view direction,
                  int steps) {
    const bool alongX = direction == "X" || direction == "-X";
    const double half = c.width / 2.0;
    const double h = 2 * half / steps;
    double area = 0;
    for (int i = 0; i < steps; ++i) {
        const float t = static_cast<float>(-half + (i + 0.5) * h);
        double depth = 0;
        for (const Point& p : row) {
            const Point at = alongX ? Point{p.x, t} : Point{t, p.z};
            const double f = std::max(outlineAlong(c, at, direction), 0.0);
            if (std::fabs(double(t) - (alongX ? p.z : p.x)) <= 1.5 * f)
                depth = std::max(depth, std::min(1.5 * f, double(c.height)));
        }
        area += depth * h;
    }
    return area;
}

// In a round or octagonal member, no shear ca1 reaches beyond the member's outline along the
// shear (ACI 318 D.6.2: ca1 is taken in the direction of the shear): each anchor's own ca1 toward
// either face it is worked for, and the ca1 of each strip's breakout in every combination against
// the anchor whose Vb the strip takes (a strip's ca1 is its nearest anchor's, never beyond any of
// its anchors'); and no strip's Avc is more than the breakout of its anchors that the outline
// holds (the anchors standing where the anchor of its Vb stands along the shear, and those less
// than a diameter from there, which the strip takes in part), nor a bolt circle's Avc more than
// the outline holds of its anchors taken on the circle's front line, its radius from the centre
// along the shear, where its ca1 is measured from.
std::optional<std::string> checkShearWithinOutline(const Connection& c) {
    if (c.member != cvShape::Circular && c.member != cvShape::Octagonal)
        return std::nullopt;
    std::ostringstream out;
    const auto within = [&](const std::string& what, Point p, std::string_view direction,
                            float ca1) {
        const double outline = outlineAlong(c, p, direction);
        if (ca1 > outline + 1e-3)
            out << "  " << what << " at (" << p.x << ", " << p.z << ") toward " << direction
                << ": ca1 " << ca1 << ", the outline " << outline << " in. away\n";
    };
    // Worked once for each row and direction; the midpoint rule's steps leave up to a step's
    // width of full depth at each end of an anchor's breakout.
    constexpr int steps = 4000;
    std::vector<std::pair<std::string, double>> worked;
    const auto held = [&](const std::string& what, const std::vector<Point>& byId, Point p,
                          const std::string& direction, float avc) {
        const bool alongX = direction == "X" || direction == "-X";
        std::vector<Point> row;
        for (std::size_t i = 1; i < byId.size(); ++i)
            if (std::fabs(double(alongX ? byId[i].x : byId[i].z) - (alongX ? p.x : p.z)) <
                diameterOf(c.kind))
                row.push_back(byId[i]);
        std::ostringstream key;
        key << direction << ' ' << (alongX ? p.x : p.z);
        auto known = std::find_if(worked.begin(), worked.end(),
                                  [&](const auto& w) { return w.first == key.str(); });
        if (known == worked.end())
            known = worked.insert(worked.end(), {key.str(), heldAcross(c, row, direction, steps)});
        const double slack = 2.0 * row.size() * c.width / steps * c.height + 1e-4 * known->second;
        if (avc > known->second + slack)
            out << "  " << what << " toward " << direction << ": Avc " << avc << ", the outline "
                << "holds " << known->second << "\n";
    };
    const Seen seen = run(c, [&](const collAnchors& group) {
        std::vector<Point> byId(static_cast<std::size_t>(group.Count() + 1));
        for (const auto& anchor : group) {
            const Point p{anchor->X, anchor->Z};
            if (anchor->ID >= 1 && anchor->ID <= group.Count())
                byId[static_cast<std::size_t>(anchor->ID)] = p;
            for (const OwnShearEdge* edge :
                 {&anchor->Capacity->ShearEdgeX, &anchor->Capacity->ShearEdgeZ})
                if (!edge->Direction.empty())
                    within("anchor " + std::to_string(anchor->ID), p, edge->Direction, edge->Ca1);
        }
        const auto breakout = group.oShearBreakOutObject();
        if (!breakout)
            return;
        for (const auto& record : *breakout)
            for (const auto* list : {&record->StripXResults, &record->StripZResults})
                for (const auto& strip : **list) {
                    const std::string direction = strip->ShearDirection;
                    const long id = strip->BasicStrengthAnchorID;
                    if (direction.empty() || id < 1 || id > group.Count())
                        continue;
                    within("combination " + std::to_string(record->ID) + ", the strip of anchor " +
                               std::to_string(id),
                           byId[static_cast<std::size_t>(id)], direction,
                           strip->EffEdgeDistanceCa1);
                    held("combination " + std::to_string(record->ID) + ", the strip of anchor " +
                             std::to_string(id),
                         byId, byId[static_cast<std::size_t>(id)], direction,
                         strip->GroupAnchorAreaAv);
                }
    });
    const float front = c.circleDiameter / 2;
    for (const std::string axis : {"X", "Z"}) {
        if (c.pattern != cvShape::Circular)
            break;
        std::vector<Point> row;
        for (const Point& p : c.anchors)
            row.push_back(axis == "X" ? Point{front, p.z} : Point{p.x, front});
        const double outline = heldAcross(c, row, axis, steps);
        const double slack = 2.0 * row.size() * c.width / steps * c.height + 1e-4 * outline;
        for (std::size_t i = 0; i < seen.circleAreas.size(); ++i)
            if (const auto& [avc, along] = seen.circleAreas[i];
                along == axis && avc > outline + slack)
                out << "  combination " << i + 1 << ", the circle along " << axis << ": Avc "
                    << avc << ", the outline holds " << outline << "\n";
    }
    if (out.str().empty())
        return std::nullopt;
    return "shear edge distances or areas beyond the member's outline\n" + out.str();
}

// A shear component added square to the one each combination has (along Z or along X, by the
// connection), either way: no combination's shear ratio falls. Of a grid or user layout the
// ratio of the component already there stays, each anchor's own breakout parallel to an edge
// stays (a shear runs along both faces of the other axis, whichever way a shear along that axis
// points: D.6.2.1(c)), and so does its breakout along the axis already loaded where its rows are
// worked for the same combination.
std::optional<std::string> checkAddedShear(const Connection& c) {
    const bool addZ = (c.anchors.size() + c.loads.size()) % 2 == 0;
    const char* axis = addZ ? "Z" : "X";
    Connection base = c;
    for (Load& l : base.loads)
        (addZ ? l.shearZ : l.shearX) = 0;
    const Seen before = run(base);
    const bool grid = c.pattern != cvShape::Circular;
    const auto falls = [](float from, float to) {
        return double(to) < from - 2e-4 * std::max(1.0, std::fabs(double(from)));
    };
    std::ostringstream out;
    for (const float sign : {1.0f, -1.0f}) {
        Connection added = base;
        for (std::size_t i = 0; i < added.loads.size(); ++i) {
            const float given = addZ ? c.loads[i].shearZ : c.loads[i].shearX;
            (addZ ? added.loads[i].shearZ : added.loads[i].shearX) =
                sign * (given != 0 ? std::fabs(given) : 2.0f);
        }
        const Seen after = run(added);
        const std::string what = std::string(sign > 0 ? "+" : "-") + axis + " shear added, ";
        for (std::size_t i = 0; i < before.combinations.size(); ++i) {
            const CombinationSeen& a = before.combinations[i];
            const CombinationSeen& b = after.combinations[i];
            if (falls(a.shearRatio, b.shearRatio))
                out << "  " << what << "combination " << i + 1 << ": shear ratio "
                    << a.shearRatio << " -> " << b.shearRatio << "\n";
            const float kept = addZ ? a.shearRatioX : a.shearRatioZ;
            const float keptAfter = addZ ? b.shearRatioX : b.shearRatioZ;
            if (grid && falls(kept, keptAfter))
                out << "  " << what << "combination " << i + 1 << ": shear ratio "
                    << (addZ ? "X " : "Z ") << kept << " -> " << keptAfter << "\n";
        }
        if (!grid)
            continue;
        const bool sameCombination = before.anchorCombination == after.anchorCombination;
        for (std::size_t i = 0; i < before.anchors.size() && i < after.anchors.size(); ++i) {
            const AnchorSeen& a = before.anchors[i];
            const AnchorSeen& b = after.anchors[i];
            auto check = [&](const char* row, float expected, float got, bool applies = true) {
                if (applies && !near(expected, got))
                    out << "  " << what << "anchor " << i + 1 << " at (" << a.at.x << ", "
                        << a.at.z << "): " << row << " " << expected << " -> " << got << "\n";
            };
            check("2 Vb parallel X", a.parallelX, b.parallelX);
            check("2 Vb parallel Z", a.parallelZ, b.parallelZ);
            check(addZ ? "Vb X" : "Vb Z", addZ ? a.x : a.z, addZ ? b.x : b.z, sameCombination);
        }
    }
    if (out.str().empty())
        return std::nullopt;
    return "a shear component added\n  " + describe(base) + "\n" + out.str();
}

// The first failure of the relation on the connection, if any.
std::optional<std::string> failure(const Connection& c, Relation relation) {
    std::mt19937 random(7);
    if (relation == Relation::UntickPressed && !c.notResisting.empty()) {
        Connection every = c; // the anchors to untick are the relation's own
        every.notResisting.clear();
        return failure(every, relation);
    }
    if (relation == Relation::StaticsUnticked)
        return checkStatics(c, random);
    if (relation == Relation::OneLineTyped)
        return checkOneLine(c);
    if (relation == Relation::RigidPlate)
        return checkPlate(c, random);
    if (relation == Relation::SlantedLineTyped)
        return checkSlantedLine(c);
    if (relation == Relation::SideFaceThreshold)
        return checkSideFaceThreshold(c);
    if (relation == Relation::CircleArea)
        return checkCircleArea(c, random);
    if (relation == Relation::ShearWithinOutline)
        return checkShearWithinOutline(c);
    if (relation == Relation::AddedShear)
        return checkAddedShear(c);
    const Seen original = run(c);
    if (relation == Relation::AreaWithinSquares || relation == Relation::EccentricityWithinSpan)
        return checkBounds(c, original, relation);
    if (relation == Relation::Continuity || relation == Relation::OneAnchorMoved)
        return checkContinuity(c, original, relation == Relation::OneAnchorMoved);
    if (relation == Relation::UntickPressed) {
        // Every anchor that the loads only press, ticked off: nothing moves.
        Image image{c, sameOrder(c)};
        image.tensionOnly = true;
        image.connection.notResisting = c.pattern == cvShape::Circular
                                            ? pressedByThePlate(c)
                                            : pressedAnchors(original, c.anchors.size());
        if (std::count(image.connection.notResisting.begin(), image.connection.notResisting.end(),
                       1) == 0)
            return std::nullopt;
        if (auto found = compare(c, original, run(image.connection), image))
            return "the image\n  " + describe(image.connection) + "\ndiffers:\n" + *found;
        return std::nullopt;
    }
    for (const Image& image : imagesOf(c, relation, random))
        if (auto found = compare(c, original, run(image.connection), image))
            return "the image\n  " + describe(image.connection) + "\ndiffers:\n" + *found;
    return std::nullopt;
}

// ---- Simpler connections, tried in turn while the failure stays ----

std::vector<Connection> simpler(const Connection& c) {
    std::vector<Connection> out;
    // One combination less.
    for (std::size_t i = 0; c.loads.size() > 1 && i < c.loads.size(); ++i) {
        Connection s = c;
        s.loads.erase(s.loads.begin() + static_cast<long>(i));
        out.push_back(s);
    }
    // One anchor less (a user layout), a row or column less (a grid), a circle of fewer.
    if (c.pattern == cvShape::Other)
        for (std::size_t i = 0; c.anchors.size() > 1 && i < c.anchors.size(); ++i) {
            Connection s = c;
            s.anchors.erase(s.anchors.begin() + static_cast<long>(i));
            out.push_back(s);
        }
    if (c.pattern == cvShape::Rectangular)
        for (bool alongX : {true, false}) {
            Connection s = c;
            std::int16_t& count = alongX ? s.alongX : s.alongZ;
            if (count < 2)
                continue;
            // Drop the last column (or row) of the grid numbered row by row.
            const float last =
                alongX ? c.anchors[static_cast<std::size_t>(c.alongX - 1)].x : c.anchors.back().z;
            std::erase_if(s.anchors, [&](const Point& p) { return (alongX ? p.x : p.z) == last; });
            --count;
            out.push_back(s);
        }
    if (c.pattern == cvShape::Circular && c.circleCount > 3)
        for (int fewer : {4, c.circleCount - 1}) {
            if (fewer >= c.circleCount || fewer < 3)
                continue;
            Connection s = c;
            s.circleCount = fewer;
            placeCircle(s);
            out.push_back(s);
        }
    // Loads without shear, without one moment or the other.
    auto each = [&](const std::function<void(Load&)>& change) {
        Connection s = c;
        for (Load& l : s.loads)
            change(l);
        bool changed = false;
        for (std::size_t i = 0; i < s.loads.size(); ++i)
            changed = changed || std::memcmp(&s.loads[i], &c.loads[i], sizeof(Load)) != 0;
        if (changed)
            out.push_back(s);
    };
    each([](Load& l) { l.shearX = l.shearZ = 0; });
    each([](Load& l) { l.momentX = 0; });
    each([](Load& l) { l.momentZ = 0; });
    // Cast-in headed bolts in cracked concrete.
    if (c.kind != Kind::CastIn || c.castInType != cvAnchorType::HeadedBolt || c.uncracked) {
        Connection s = c;
        s.kind = Kind::CastIn;
        s.castInType = cvAnchorType::HeadedBolt;
        s.uncracked = false;
        out.push_back(s);
    }
    // Each anchor left keeps its flag (a circle of fewer, those of its first anchors).
    if (!c.notResisting.empty())
        for (Connection& s : out) {
            if (s.anchors.size() == c.anchors.size())
                continue;
            if (s.pattern == cvShape::Circular) {
                s.notResisting.resize(s.anchors.size());
                continue;
            }
            std::vector<char> used(c.anchors.size(), 0);
            s.notResisting.clear();
            for (const Point& p : s.anchors)
                for (std::size_t i = 0; i < c.anchors.size(); ++i)
                    if (!used[i] && c.anchors[i].x == p.x && c.anchors[i].z == p.z) {
                        used[i] = 1;
                        s.notResisting.push_back(c.notResisting[i]);
                        break;
                    }
        }
    return out;
}

Connection smallestFailing(Connection c, Relation relation) {
    for (bool smaller = true; smaller;) {
        smaller = false;
        for (const Connection& s : simpler(c))
            if (failure(s, relation)) {
                c = s;
                smaller = true;
                break;
            }
    }
    return c;
}

// ---- The generator ----

struct Generator {
    std::mt19937 random;
    // Sizes as a person types them (7.88) or converts them from millimetres, no binary fractions.
    bool typed = false;

    int pick(int from, int to) { // from..to inclusive
        return from + static_cast<int>(random() % static_cast<unsigned>(to - from + 1));
    }
    float step(float from, float to, float by) {
        return from + by * static_cast<float>(pick(0, static_cast<int>((to - from) / by)));
    }
    // A length in inches: on half inches, or typed with two decimals or in millimetres.
    float length(float from, float to) {
        if (!typed)
            return step(from, to, 0.5f);
        if (pick(0, 1) == 0)
            return step(from, to, 0.5f) + 0.01f * static_cast<float>(pick(1, 49));
        return step(from * 25.4f, to * 25.4f, 5) / 25.4f;
    }

    void kindAndDepth(Connection& c) {
        c.kind = static_cast<Kind>(pick(0, 2));
        const cvAnchorType castIn[] = {cvAnchorType::HeadedBolt, cvAnchorType::HeadedStud,
                                       cvAnchorType::HookedBolt};
        c.castInType = castIn[pick(0, 2)];
        c.hef = step(4, 12, 0.5f);
        c.uncracked = pick(0, 1) == 1;
        c.height = step(c.hef + 2, 36, 1);
    }

    // Tension in every combination, or (pressing) compression in about a third of them;
    // moments about both axes, of either sign and never nil; shear either way or none.
    void loads(Connection& c, bool pressing = false) {
        const int count = pick(1, 3);
        for (int i = 0; i < count; ++i)
            c.loads.push_back({pressing && pick(0, 2) == 0 ? step(1, 40, 0.25f) : -step(1, 30, 0.25f),
                               step(-8, 8, 0.5f), step(-8, 8, 0.5f), step(-20, 20, 0.5f) + 0.25f,
                               step(-20, 20, 0.5f) + 0.25f});
    }

    // Between `from` and `to` anchors, one at least resisting, set not to resist tension.
    void untick(Connection& c, std::size_t from, std::size_t to) {
        const std::size_t n = c.anchors.size();
        to = std::min(to, n - 1);
        from = std::min(from, to);
        std::vector<std::size_t> order(n);
        for (std::size_t i = 0; i < n; ++i)
            order[i] = i;
        std::shuffle(order.begin(), order.end(), random);
        c.notResisting.assign(n, 0);
        const std::size_t count = from + random() % (to - from + 1);
        for (std::size_t k = 0; k < count; ++k)
            c.notResisting[order[k]] = 1;
    }

    // A rectangular member about the anchors, each face at its own distance, half the time close
    // (three or four faces within the cones of a narrow pedestal), else up to beyond the cones;
    // the member centred.
    void rectangleAbout(Connection& c) {
        c.member = cvShape::Rectangular;
        const auto [minX, maxX, minZ, maxZ] = boxOf(c.anchors);
        float edge[4];
        for (float& e : edge)
            e = pick(0, 1) == 0 ? length(1.5f, 4) : length(2, 20);
        c.width = (maxX - minX) + edge[0] + edge[2];
        c.length = (maxZ - minZ) + edge[1] + edge[3];
        const float shiftX = c.width / 2 - (maxX + edge[2]);
        const float shiftZ = c.length / 2 - (maxZ + edge[3]);
        for (Point& p : c.anchors)
            p = {p.x + shiftX, p.z + shiftZ, p.hef};
    }

    // 3 to 6 anchors along a line (along X, along Z or slanted), each moved across it by up to
    // 0.1 % to 10 % of their spread along it: their smaller radius of gyration off the 1 % that
    // makes a line by a margin either way.
    void nearLine(Connection& c) {
        c.pattern = cvShape::Other;
        const int count = pick(3, 6);
        const double degrees = pick(0, 2) == 0 ? 0 : pick(0, 1) == 0 ? 90 : step(10, 80, 5);
        const double vx = std::cos(degrees * kPi / 180), vz = std::sin(degrees * kPi / 180);
        const double spacing = length(3, 8);
        for (double ratio = 0; ratio == 0 || (ratio > 0.008 && ratio < 0.0125);) {
            const double spread = spacing * (count - 1);
            const double across =
                spread * std::pow(10.0, -3 + 2 * double(pick(0, 100)) / 100);
            c.anchors.clear();
            for (int k = 0; k < count; ++k) {
                const double along = spacing * k, off = across * double(pick(-100, 100)) / 100;
                c.anchors.push_back({static_cast<float>(along * vx - off * vz),
                                     static_cast<float>(along * vz + off * vx)});
            }
            double cx = 0, cz = 0;
            for (const Point& p : c.anchors) {
                cx += p.x / double(count);
                cz += p.z / double(count);
            }
            double xx = 0, zz = 0, xz = 0;
            for (const Point& p : c.anchors) {
                xx += (p.x - cx) * (p.x - cx);
                zz += (p.z - cz) * (p.z - cz);
                xz += (p.x - cx) * (p.z - cz);
            }
            const double radius = std::hypot((xx - zz) / 2, xz);
            ratio = std::sqrt(std::max(0.0, (xx + zz) / 2 - radius) / ((xx + zz) / 2 + radius));
            ratio = ratio == 0 ? 1e-9 : ratio;
        }
    }

    // A grid of the program or a user layout of anchors on half-inch points, up to `most` along
    // each axis.
    void gridOrLayout(Connection& c, bool grid, float centreX, float centreZ, int most = 3) {
        c.pattern = grid ? cvShape::Rectangular : cvShape::Other;
        c.alongX = static_cast<std::int16_t>(pick(1, most));
        c.alongZ = static_cast<std::int16_t>(pick(1, most));
        const float sx = length(3, 12), sz = length(3, 12);
        for (int row = 0; row < c.alongZ; ++row)
            for (int column = 0; column < c.alongX; ++column)
                c.anchors.push_back({centreX + sx * (column - (c.alongX - 1) / 2.0f),
                                     centreZ + sz * (row - (c.alongZ - 1) / 2.0f)});
        if (!grid) {
            // A user layout: some anchors moved off the grid or left out, listed in any order.
            for (Point& p : c.anchors)
                if (pick(0, 2) == 0)
                    p = {p.x + step(-3, 3, 0.5f), p.z + step(-3, 3, 0.5f)};
            if (c.anchors.size() > 2 && pick(0, 1) == 0)
                c.anchors.erase(c.anchors.begin() +
                                pick(0, static_cast<int>(c.anchors.size()) - 1));
            auto same = [](const Point& a, const Point& b) { return a.x == b.x && a.z == b.z; };
            std::sort(c.anchors.begin(), c.anchors.end(), [](const Point& a, const Point& b) {
                return a.z != b.z ? a.z < b.z : a.x < b.x;
            });
            c.anchors.erase(std::unique(c.anchors.begin(), c.anchors.end(), same), c.anchors.end());
            std::shuffle(c.anchors.begin(), c.anchors.end(), random);
        }
    }

    Connection make(Family family) {
        Connection c;
        typed = pick(0, 1) == 1;
        kindAndDepth(c);
        switch (family) {
        case Family::Grids:
        case Family::UserLayouts:
            gridOrLayout(c, family == Family::Grids, 0, 0);
            rectangleAbout(c);
            break;
        case Family::ManyUnticked:
            // Up to 20 anchors, half of them to all but one set not to resist tension (16 at
            // most).
            do {
                c.anchors.clear();
                gridOrLayout(c, pick(0, 1) == 0, 0, 0, 5);
            } while (c.anchors.size() < 4 || c.anchors.size() > 20);
            rectangleAbout(c);
            untick(c, c.anchors.size() / 2, 16);
            loads(c, true);
            return c;
        case Family::NearLines:
            nearLine(c);
            rectangleAbout(c);
            untick(c, 0, c.anchors.size() / 2);
            loads(c, true);
            return c;
        case Family::MixedEmbedments:
            // Mechanical or bonded anchors of a user layout, two at least, about half of them
            // deeper than the others by 0.5 to 4 in., the member deep enough for the deepest.
            c.kind = pick(0, 1) == 0 ? Kind::Mechanical : Kind::Bonded;
            do {
                c.anchors.clear();
                gridOrLayout(c, false, 0, 0);
            } while (c.anchors.size() < 2);
            for (Point& p : c.anchors)
                if (pick(0, 1) == 0)
                    p.hef = c.hef + step(0.5f, 4, 0.5f);
            if (c.anchors.front().hef == 0 && c.anchors.back().hef == 0)
                c.anchors.back().hef = c.hef + step(0.5f, 4, 0.5f);
            for (const Point& p : c.anchors)
                c.height = std::max(c.height, p.hef + 2);
            rectangleAbout(c);
            break;
        case Family::RoundMembers: {
            c.member = pick(0, 1) == 0 ? cvShape::Circular : cvShape::Octagonal;
            gridOrLayout(c, pick(0, 1) == 0, 0, 0);
            double farthest = 0;
            for (const Point& p : c.anchors)
                farthest = std::max(farthest, std::hypot(double(p.x), double(p.z)));
            c.width = c.length = 2 * std::ceil(farthest + step(2, 12, 0.5f));
            break;
        }
        case Family::BoltCircles:
        case Family::CirclesUnticked: {
            const cvShape members[] = {cvShape::Rectangular, cvShape::Circular, cvShape::Octagonal};
            c.member = members[pick(0, 2)];
            c.pattern = cvShape::Circular;
            c.circleCount = pick(3, 10);
            c.circleDiameter = typed ? length(8, 30) : step(8, 30, 1);
            c.startAngle = step(0, 45, 7.5f);
            placeCircle(c);
            c.width = c.circleDiameter + 2 * step(2, 12, 0.5f);
            c.length = c.member == cvShape::Rectangular ? c.width + step(0, 12, 1) : c.width;
            if (family == Family::CirclesUnticked) {
                untick(c, 1, c.anchors.size() / 2);
                loads(c, true);
                return c;
            }
            break;
        }
        }
        loads(c);
        return c;
    }
};

// ---- The tests ----

struct RelationCase {
    Family family;
    Relation relation;
};

std::string nameOf(const RelationCase& c) {
    const char* families[] = {"Grids",        "UserLayouts",     "RoundMembers", "BoltCircles",
                              "ManyUnticked", "CirclesUnticked", "NearLines",    "MixedEmbedments"};
    const char* relations[] = {"Mirror",
                               "QuarterTurn",
                               "AnchorOrder",
                               "CombinationOrder",
                               "StartAngle",
                               "LoadsTimesK",
                               "AreaWithinSquares",
                               "EccentricityWithinSpan",
                               "UntickPressed",
                               "StaticsUnticked",
                               "Continuity",
                               "OneLineTyped",
                               "RigidPlate",
                               "SlantedLineTyped",
                               "SideFaceThreshold",
                               "CircleArea",
                               "ShearWithinOutline",
                               "OneAnchorMoved",
                               "AddedShear"};
    return std::string(families[static_cast<int>(c.family)]) + "_" +
           relations[static_cast<int>(c.relation)];
}

std::string caseName(const ::testing::TestParamInfo<RelationCase>& info) {
    return nameOf(info.param);
}

void PrintTo(const RelationCase& c, std::ostream* out) {
    *out << nameOf(c);
}

class ConnectionRelations : public ::testing::TestWithParam<RelationCase> {};

TEST_P(ConnectionRelations, HoldOverGeneratedConnections) {
    const RelationCase param = GetParam();
    // Fixed seeds: the same connections on every run.
    Generator generator{std::mt19937(1000 + 17 * static_cast<unsigned>(param.family) +
                                     static_cast<unsigned>(param.relation))};
    constexpr int kConnections = 60;
    int failing = 0;
    std::optional<Connection> first;
    for (int i = 0; i < kConnections; ++i) {
        const Connection c = generator.make(param.family);
        if (failure(c, param.relation)) {
            ++failing;
            if (!first)
                first = c;
        }
    }
    if (first) {
        const Connection smallest = smallestFailing(*first, param.relation);
        ADD_FAILURE() << failing << " of " << kConnections
                      << " connections break the relation. The smallest found:\n  "
                      << describe(smallest) << "\n"
                      << failure(smallest, param.relation).value_or("(passes alone)");
    }
}

std::vector<RelationCase> relationCases() {
    std::vector<RelationCase> cases;
    for (Family family : {Family::Grids, Family::UserLayouts, Family::RoundMembers,
                          Family::BoltCircles, Family::ManyUnticked, Family::CirclesUnticked,
                          Family::NearLines, Family::MixedEmbedments})
        for (Relation relation :
             {Relation::Mirror, Relation::QuarterTurn, Relation::AnchorOrder,
              Relation::CombinationOrder, Relation::StartAngle, Relation::LoadsTimesK,
              Relation::AreaWithinSquares, Relation::EccentricityWithinSpan,
              Relation::UntickPressed, Relation::StaticsUnticked, Relation::Continuity,
              Relation::OneLineTyped, Relation::RigidPlate, Relation::SlantedLineTyped,
              Relation::SideFaceThreshold, Relation::CircleArea, Relation::ShearWithinOutline,
              Relation::OneAnchorMoved, Relation::AddedShear}) {
            // The families aimed at unticked anchors meet the relations of the sharing.
            const bool circle =
                family == Family::BoltCircles || family == Family::CirclesUnticked;
            if (relation == Relation::CircleArea && !circle)
                continue;
            // The grids and layouts in round and octagonal members, and the bolt circles.
            if (relation == Relation::ShearWithinOutline && family != Family::RoundMembers &&
                family != Family::BoltCircles)
                continue;
            if ((family == Family::ManyUnticked || family == Family::NearLines) &&
                relation != Relation::RigidPlate && relation != Relation::StaticsUnticked)
                continue;
            // Anchors of different embedments: the relations of their order, their places and
            // an added shear.
            if (family == Family::MixedEmbedments && relation != Relation::AnchorOrder &&
                relation != Relation::Mirror && relation != Relation::QuarterTurn &&
                relation != Relation::Continuity && relation != Relation::OneAnchorMoved &&
                relation != Relation::AddedShear)
                continue;
            // One anchor moved out of its row: the user layouts, whose anchors stand anywhere.
            if (relation == Relation::OneAnchorMoved && family != Family::UserLayouts &&
                family != Family::MixedEmbedments)
                continue;
            if (family == Family::CirclesUnticked && relation != Relation::RigidPlate &&
                relation != Relation::StaticsUnticked && relation != Relation::UntickPressed &&
                relation != Relation::CircleArea)
                continue;
            // A grid is numbered row by row and a circle around from its start angle: another
            // order of their anchors is the mirror, the quarter turn or the start angle.
            if (relation == Relation::AnchorOrder &&
                (family == Family::Grids || family == Family::BoltCircles))
                continue;
            if (relation == Relation::StartAngle && family != Family::BoltCircles)
                continue;
            if ((relation == Relation::OneLineTyped || relation == Relation::SlantedLineTyped) &&
                family == Family::BoltCircles)
                continue;
            // The faces of a rectangular member, about which the generated grids and layouts
            // stand.
            if (relation == Relation::SideFaceThreshold &&
                family != Family::Grids && family != Family::UserLayouts)
                continue;
            cases.push_back({family, relation});
        }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Engine, ConnectionRelations, ::testing::ValuesIn(relationCases()),
                         caseName);

} // namespace
} // namespace grendolt::testing
