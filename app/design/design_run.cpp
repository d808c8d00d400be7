#include "app/design/design_run.h"

#include "app/data/anchor_product.h"
#include "app/data/element.h"
#include "app/data/error_reporting.h"
#include "app/data/load_combinations.h"
#include "app/data/member_kind.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/project_reset.h"
#include "app/design/design_factors.h"
#include "app/design/design_results.h"
#include "app/design/run_messages.h"
#include "engine/model/anchor_group.h"
#include "engine/model/engine_state.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "engine/model/strength_reduction.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

namespace kelvarin::design {

using grendolt::cvAnchorType;
using grendolt::cvInstallMethod;
using grendolt::require;

namespace {

constexpr const char* procedureName = "SaveParametersInClass";
constexpr const char* moduleName = "modAnchorDesign";

// What the person can do about a failed step.
constexpr const char* adviceProduct = "Select the anchor product on the Anchor Layout page.";
constexpr const char* adviceAnchors = "Check the anchors on the Anchor Layout page.";
constexpr const char* adviceLoads =
    "Check the load cases and the factors of the load combinations.";
constexpr const char* adviceInput = "Check the input and run the design again.";
constexpr const char* adviceBondStress =
    "Choose the concrete condition and the anchor again on the Anchor Layout page.";

constexpr float steelElementLoadFactorMinimum = 1.0f;

// Element of a 0-based project array; a missing one raises "Subscript out of range" with a text
// the person can act on.
template <class Array> auto& namedElement(Array& array, long index, const char* what) {
    return kelvarin::element(array, index, moduleName, [what](long i) {
        return "The project has no " + std::string(what) + " " + std::to_string(i) + ".";
    });
}

// The steps of one run: each is tried on its own; a failure is recorded and remembered.
class RunSteps {
public:
    template <class Step> bool operator()(const char* advice, Step&& step) {
        try {
            step();
            return true;
        } catch (...) {
            RecordError(programName, procedureName, moduleName);
            failures_.push_back({detail::currentErrorDescription(), advice});
            return false;
        }
    }
    // A failure already reported by the procedure that met it.
    void failed(const platform::Error& error, const char* advice) {
        failures_.push_back({error.description(), advice});
    }
    const std::vector<detail::RunFailure>& failures() const { return failures_; }

private:
    std::vector<detail::RunFailure> failures_;
};

grendolt::Main& engine() {
    return require(DesignEngine());
}
grendolt::collAnchors& group() {
    return require(engine().Anchors());
}

// The psi factors the program sets for the concrete condition the person chose (nothing set when
// the condition is not chosen or a row leaves the factor unchanged).
struct DefaultPsi {
    std::optional<float> cN;
    std::optional<float> cP;
    std::optional<float> cV;
};

constexpr int uncrackedCondition = 1;
constexpr int crackedCondition = 0;
// ACI 318 D.6.2.7: psi c,V of cracked concrete lies between 1.0 (no reinforcement) and 1.4.
constexpr float crackedPsiCVLowest = 1.0f;
constexpr float crackedPsiCVHighest = 1.4f;
// D.5.2.6 and D.6.2.7 for uncracked concrete.
constexpr float uncrackedCastInPsiCN = 1.25f;
constexpr float uncrackedPsiCV = 1.4f;

DefaultPsi defaultPsiFactors(const ProjectData& model) {
    DefaultPsi d;
    if (model.SelectConcreteCondition == 0)
        return d;
    if (model.ConcreteUncracked == crackedCondition) {
        d.cN = 1.0f;
        d.cP = 1.0f;
        const float v = model.CrackedPsiCV;
        d.cV = (v >= crackedPsiCVLowest && v <= crackedPsiCVHighest) ? v : 1.0f;
    } else if (model.ConcreteUncracked == uncrackedCondition) {
        const std::string& anchorClass =
            namedElement(model.AnchorData.AnchorProps, 1, "anchor properties for anchor")
                .AnchorClass;
        if (anchorClass == anchorClassCastIn) {
            d.cN = uncrackedCastInPsiCN;
            d.cP = UncrackedPulloutCrackingFactor(anchorClass);
            d.cV = uncrackedPsiCV;
        } else if (anchorClass == anchorClassPostInstalled) {
            d.cP = UncrackedPulloutCrackingFactor(anchorClass);
            d.cV = uncrackedPsiCV;
        }
    }
    return d;
}

void applyDefaultPsiFactors(const DefaultPsi& d, PsiOverrideRecord& overrides) {
    if (d.cN)
        overrides.PsiCN = *d.cN;
    if (d.cP)
        overrides.PsiCP = *d.cP;
    if (d.cV)
        overrides.PsiCV = *d.cV;
}

// The member as the engine takes it: Width along X and Length along Z in the plan of the face
// that holds the anchors, Height along the anchors.
struct MemberPlan {
    float width = 0;
    float length = 0;
    float height = 0;
};

// The plan by member type and the face that holds the anchors; none for a face the program does
// not know.
std::optional<MemberPlan> memberPlan(const ProjectData& model) {
    // A blank member type (a member page never applied) stands for a pedestal, as everywhere
    // else in the project; without this the member would reach the engine with no size.
    const auto kind = trimmedMemberType(model.MemberData).empty() ? MemberKind::PedestalOrColumn
                                                                  : memberKindOf(model.MemberData);
    const auto& c = model.AnchorData.Concrete;
    const bool topFace = model.AnchorLocation == 0;
    const bool sideFace = model.AnchorLocation == 1;
    if (!topFace && !sideFace)
        return std::nullopt;
    if (kind == MemberKind::PedestalOrColumn)
        return topFace ? MemberPlan{c.Width, c.Length, c.Height}
                       : MemberPlan{c.Width, c.Height, c.Length};
    if (kind == MemberKind::Wall)
        return topFace ? MemberPlan{c.Height, c.Width, c.Length}
                       : MemberPlan{c.Width, c.Length, c.Height};
    if (kind == MemberKind::Beam || kind == MemberKind::Footing)
        return topFace ? MemberPlan{c.Width, c.Length, c.Height}
                       : MemberPlan{c.Length, c.Height, c.Width};
    return std::nullopt;
}

void setMemberDimensions(const ProjectData& model) {
    if (const auto plan = memberPlan(model))
        SetGeometryDimensions(plan->width, plan->length, plan->height);
}

void setGroupOptions(ProjectData& model) {
    const AnchorStruct& a = model.AnchorData;
    auto& g = group();
    switch (a.AnchorPattern) {
    case 0:
        g.PatternShape = grendolt::cvShape::Rectangular;
        break;
    case 1:
        g.PatternShape = grendolt::cvShape::Circular;
        break;
    case 2: // user coordinates
        g.PatternShape = grendolt::cvShape::Other;
        break;
    default:
        break;
    }
    if (g.PatternShape == grendolt::cvShape::Rectangular) {
        g.NumAnchorsX = a.AnchorsAlongX;
        g.NumAnchorsZ = a.AnchorsAlongZ;
        g.SpacingX = a.SpacingX;
        g.SpacingZ = a.SpacingZ;
    } else if (g.PatternShape == grendolt::cvShape::Circular) {
        g.NumAnchorsX = a.CircularAnchorCount;
        g.NumAnchorsZ = g.NumAnchorsX;
    }
    g.BuiltUpGroutPadUsed = a.GroutPadUsed != 0;
    g.ConsiderTensileDuctility = a.ConsiderTensileDuctility != 0;
    g.ConsiderShearDuctility = a.ConsiderShearDuctility != 0;
    g.ConsiderTensileReinf = a.ConsiderTensileReinf != 0;
    g.ConsiderShearReinf = a.ConsiderShearReinf != 0;
    g.ConsiderUserGroupArea = a.ConsiderUserGroupArea != 0;
    g.ConsiderShearBreakOut = model.ConsiderShearBreakOut != 0;
    g.ConsiderParallelShearBreakOut = model.ConsiderParallelShearBreakOut != 0;
    g.AnchorsRigidlyConnected = model.AnchorsRigidlyConnected != 0;
    if (model.UseSteelElementLoadFactor != 0 &&
        model.SteelElementLoadFactor >= steelElementLoadFactorMinimum)
        g.SteelElementLoadFactor = model.SteelElementLoadFactor;
    if (a.ConsiderUserGroupArea != 0) {
        g.UserTensileGroupArea = a.UserTensionGroupArea;
        g.UserShearGroupArea = a.UserShearGroupArea;
    }
    g.SeismicRiskFactor = static_cast<float>(a.SeismicRisk);
    // Taken as the Anchor Parameters page shows it: the stored choice, under either edition,
    // when the design has a seismic risk.
    g.ConsiderSeismicFactorForDuctility =
        model.ConsiderSeismicFactorForDuctility != 0 && seismicFactorApplies(a.SeismicRisk);
    g.setConsiderUserShearEdgeDistances(false);
    if (a.UseDefaultShearEdgeDist == 0) {
        g.setConsiderUserShearEdgeDistances(true);
        g.SetUserShearEdgeDistances(a.UserShearEdgeC1, a.UserShearEdgeC2, a.UserShearEdgeC4);
    }
}

// Inputs the design cannot compute with: values that are not finite, lengths and areas far beyond
// any structure (their squares and products would overflow), and member sizes, embedments and
// anchor diameters that are not positive. Each one found is listed with what to do; a value whose
// 0 means "not given" (user group areas and edge distances) may be 0.
constexpr double largestLength = 1e6;
constexpr double largestArea = 1e12;
constexpr const char* adviceMember = "Enter a positive size on the Member Geometry page.";
constexpr const char* adviceMemberTooLarge =
    "The largest member size the design takes is 1e+06: enter a size of at most that on the "
    "Member Geometry page.";
// An octagon's width across its flats is its side / tan(22.5 degrees).
constexpr const char* adviceOctagonTooLarge =
    "The largest octagon side the design takes is 414,213 (a member 1e+06 across its flats): "
    "enter a side of at most that on the Member Geometry page.";
// No concrete lies outside these (psi); the design limits f'c further by the anchor type.
constexpr float lowestConcreteStrength = 1000.0f;
constexpr float highestConcreteStrength = 20000.0f;
constexpr const char* adviceFactors =
    "Enter a factor in that range under Tools > Options, Design Factors, or untick it.";
constexpr const char* adviceConcreteStrength =
    "Enter a concrete strength from 1,000 to 20,000 psi on the Member Geometry page.";

// The value as typed: the fewest significant digits that read back as the same float, so that a
// member of 1,000,001 is not told as the 1e+06 its limit names.
std::string shownValue(float value) {
    if (std::isnan(value))
        return "not a number";
    std::string shown;
    for (int digits = 6; digits <= std::numeric_limits<float>::max_digits10; ++digits) {
        std::ostringstream text;
        text.precision(digits);
        text << value;
        shown = text.str();
        float read = 0;
        std::istringstream back(shown);
        if (back >> read && read == value)
            break;
    }
    return shown;
}

// The rest of the records that a refusal names by its first one: ", as does 1 other anchor",
// ", as do 3 other load cases", nothing without others.
std::string asDoOthers(long others, const std::string& noun) {
    if (others <= 0)
        return {};
    if (others == 1)
        return ", as does 1 other " + noun;
    return ", as do " + std::to_string(others) + " other " + noun + "s";
}

std::string asDoOtherAnchors(long others) {
    return asDoOthers(others, "anchor");
}

// An input that each of many records has (every anchor, every load case), refused once whatever
// the number of records: by the first record whose value the design cannot use, and a count of
// the others.
class InputRefusals {
public:
    // `name(i)` names record i as a message opens it ("Anchor 3"); `noun` counts the others.
    InputRefusals(std::function<std::string(long)> name, std::string noun)
        : name_(std::move(name)), noun_(std::move(noun)) {}

    // `field` with its article ("an X coordinate"); nothing is noted for a usable value.
    void note(bool usable, const std::string& field, long record, float value, const char* advice) {
        if (usable)
            return;
        auto found = std::find_if(refused_.begin(), refused_.end(),
                                  [&](const Refused& r) { return r.field == field; });
        if (found == refused_.end())
            refused_.push_back({field, name_(record), value, 0, advice});
        else
            ++found->others;
    }

    // One failure each input, in the order their first records were met.
    void tell(RunSteps& step) const {
        for (const auto& r : refused_)
            step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                                        r.first + " has " + r.field + " of " + shownValue(r.value) +
                                            ", which the design cannot use" +
                                            asDoOthers(r.others, noun_),
                                        moduleName),
                        r.advice);
    }

private:
    struct Refused {
        std::string field;
        std::string first;
        float value;
        long others;
        const char* advice;
    };
    std::function<std::string(long)> name_;
    std::string noun_;
    std::vector<Refused> refused_;
};

// A length in a message, to the thousandth of an inch.
std::string shownLength(double inches) {
    return platform::floatText(static_cast<float>(std::round(inches * 1000) / 1000));
}

// ACI 318 D.5.3.5: Np = 0.9 f'c eh da holds for 3 da <= eh <= 4.5 da. The engine limits a longer
// hook to 4.5 da; a shorter one lies outside the equation, and crediting it with 3 da would count
// a hook that is not there, so the run is refused. Anchors in a row with the same hook and
// diameter are told on one line.
constexpr double shortestHookInDiameters = 3.0;
constexpr const char* adviceHook =
    "Enter a hook length of at least 3 anchor diameters on the Anchor Layout page.";

void refuseShortHooks(const AnchorStruct& a, RunSteps& step) {
    const AnchorPropertyRecord* first = firstAnchorProps(a);
    if (!first || GetAnchorTypeIndex(first->AnchorKind) != cvAnchorType::HookedBolt)
        return;
    const auto last = std::min<long>(a.NumAnchors, static_cast<long>(a.AnchorProps.size()) - 1);
    for (long i = 1; i <= last; ++i) {
        const auto& p = a.AnchorProps[static_cast<std::size_t>(i)];
        // As the engine rounds it; a diameter the design cannot use is told above.
        const float shortest = static_cast<float>(shortestHookInDiameters * p.Diameter);
        if (!(p.Diameter > 0) || !(p.HookLength < shortest))
            continue;
        long to = i;
        while (to < last) {
            const auto& next = a.AnchorProps[static_cast<std::size_t>(to + 1)];
            if (next.HookLength != p.HookLength || next.Diameter != p.Diameter)
                break;
            ++to;
        }
        const std::string anchors =
            to == i ? "anchor " + std::to_string(i)
                    : "anchors " + std::to_string(i) + " to " + std::to_string(to);
        step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                                    "The hook length of " + anchors + " is " +
                                        platform::floatText(p.HookLength) +
                                        " in, shorter than the " + platform::floatText(shortest) +
                                        " in (3 da) that a hooked bolt of " +
                                        platform::floatText(p.Diameter) +
                                        " in diameter needs (ACI 318 D.5.3.5)",
                                    moduleName),
                    adviceHook);
        i = to;
    }
}

// An anchor outside the member stands beyond a face: its edge distance to that face is negative,
// and the projected areas (ACI 318 D.5.2.1, D.6.2.1) and strengths worked out from it would be
// negative or absurd. So is an anchor beyond the edge the design measures to where that is not
// the face itself: an octagonal member is taken as the circle its faces touch (a bolt circle as
// 1.03 times that), and a bolt circle in a rectangular member against the nearer pair of faces.
// The run is refused, naming the first such anchor and where it lies. An anchor on the edge
// (edge distance 0) lies in the member.
constexpr const char* adviceOutside = "Place the anchors inside the member on the Anchor Layout "
                                      "page, or enlarge the member on the Member Geometry page.";

// The edge distances of a bolt circle in an octagonal member are taken to a circle of 1.03 times
// half the width across flats (cGeometry::Radius).
constexpr double octagonBoltCircleRadiusFactor = 1.03;

// How far a point lies beyond an edge of the member as the design takes it, and which edge: the
// farthest beyond; 0 or less for a point within every edge.
struct BeyondEdge {
    double distance = -std::numeric_limits<double>::infinity();
    std::string edge; // "its -X face", ...
    bool face = true; // a face of the member, else a circle the design takes for its faces
};

BeyondEdge beyondEdge(grendolt::cvShape shape, bool boltCircle, const MemberPlan& plan,
                      const PlanPoint& p) {
    BeyondEdge farthest;
    const auto edge = [&](double distance, const std::string& name, bool face = true) {
        if (distance > farthest.distance)
            farthest = {distance, name, face};
    };
    const double halfWidth = plan.width / 2.0;
    const double fromCentre = std::hypot(double(p.X), double(p.Z));
    switch (shape) {
    case grendolt::cvShape::Rectangular:
        edge(-halfWidth - p.X, "its -X face");
        edge(p.X - halfWidth, "its +X face");
        edge(-plan.length / 2.0 - p.Z, "its -Z face");
        edge(p.Z - plan.length / 2.0, "its +Z face");
        break;
    case grendolt::cvShape::Circular: // Width is the diameter
        edge(fromCentre - halfWidth, "its circular face");
        break;
    case grendolt::cvShape::Octagonal: { // Width across flats; a face each eighth of a turn
        const double diagonal = std::sqrt(0.5);
        edge(-halfWidth - p.X, "its -X face");
        edge(p.X - halfWidth, "its +X face");
        edge(-halfWidth - p.Z, "its -Z face");
        edge(p.Z - halfWidth, "its +Z face");
        edge(diagonal * (p.X + p.Z) - halfWidth, "its +X+Z face");
        edge(diagonal * (p.X - p.Z) - halfWidth, "its +X-Z face");
        edge(diagonal * (-p.X + p.Z) - halfWidth, "its -X+Z face");
        edge(diagonal * (-p.X - p.Z) - halfWidth, "its -X-Z face");
        if (farthest.distance > 0)
            break;
        const double radius = boltCircle ? octagonBoltCircleRadiusFactor * halfWidth : halfWidth;
        edge(fromCentre - radius,
             "the circle of " + shownLength(radius) +
                 " in radius that the design takes for the faces of the octagonal member",
             false);
        break;
    }
    default:
        break;
    }
    return farthest;
}

void refuseAnchorsOutsideMember(const ProjectData& model, RunSteps& step) {
    // Sizes and coordinates the design cannot use are told on their own.
    const auto usable = [](double length) { return std::fabs(length) <= largestLength; };
    const auto plan = memberPlan(model);
    if (!plan || !(plan->width > 0 && usable(plan->width)) ||
        !(plan->length > 0 && usable(plan->length)))
        return;
    const AnchorStruct& a = model.AnchorData;
    const auto shape = static_cast<grendolt::cvShape>(a.Concrete.MemberShape);
    const bool boltCircle = a.AnchorPattern == 1;
    const auto last = std::min<long>(a.NumAnchors, static_cast<long>(a.AnchorCoords.size()) - 1);
    long first = 0;
    long beyond = 0;
    BeyondEdge firstBeyond;
    for (long i = 1; i <= last; ++i) {
        const PlanPoint& point = a.AnchorCoords[static_cast<std::size_t>(i)];
        if (!usable(point.X) || !usable(point.Z))
            continue;
        BeyondEdge edge = beyondEdge(shape, boltCircle, *plan, point);
        if (!(edge.distance > 0))
            continue;
        if (++beyond == 1) {
            first = i;
            firstBeyond = std::move(edge);
        }
    }
    std::string text;
    if (beyond > 0) {
        const std::string distance = shownLength(firstBeyond.distance) + " in beyond ";
        text = "Anchor " + std::to_string(first) +
               (firstBeyond.face ? " lies outside the member, " + distance : " lies " + distance) +
               firstBeyond.edge;
        text += asDoOtherAnchors(beyond - 1);
    } else if (boltCircle && shape == grendolt::cvShape::Rectangular && last >= 1) {
        // The circle through anchor 1, against the nearer pair of faces.
        const PlanPoint& p = a.AnchorCoords[1];
        const double reach =
            std::hypot(double(p.X), double(p.Z)) - std::min(plan->width, plan->length) / 2.0;
        if (reach > 0 && usable(p.X) && usable(p.Z))
            text = "The bolt circle of anchor 1 reaches " + shownLength(reach) +
                   " in beyond the member's " +
                   (plan->width < plan->length   ? "-X and +X faces"
                    : plan->length < plan->width ? "-Z and +Z faces"
                                                 : "four faces");
    }
    if (!text.empty())
        step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue, text, moduleName),
                    adviceOutside);
}

// Two anchors closer, centre to centre, than their diameters allow (half the one's and half the
// other's) overlap: no such group can be set, and the strengths the run would give it (two
// whole breakout cones, two steel areas) count concrete and steel twice. The run is refused,
// naming the first pair (by the first anchor) and a count of the others. Anchors that touch do
// not overlap, whatever the rounding of coordinates stored as 32-bit floats (a diameter apart on
// a slant line): closer by less than overlapTolerance is touching.
constexpr const char* adviceOverlap = "Space the anchors at least their diameter apart on the "
                                      "Anchor Layout page.";
constexpr double overlapTolerance = 1e-4; // in

// A distance and the one it falls short of, as a message gives them: to the thousandth, or to as
// many more places (up to six) as show the first less than the second.
std::pair<std::string, std::string> lengthsApart(double shorter, double longer) {
    const auto rounded = [](double inches, int places) {
        const double scale = std::pow(10.0, places);
        return platform::floatText(static_cast<float>(std::round(inches * scale) / scale));
    };
    int places = 3;
    while (places < 6 && rounded(shorter, places) == rounded(longer, places))
        ++places;
    return {rounded(shorter, places), rounded(longer, places)};
}

void refuseOverlappingAnchors(const AnchorStruct& a, RunSteps& step) {
    const auto usable = [](double length) { return std::fabs(length) <= largestLength; };
    const auto last = std::min<long>({a.NumAnchors, static_cast<long>(a.AnchorCoords.size()) - 1,
                                      static_cast<long>(a.AnchorProps.size()) - 1});
    // The anchors by X, so that each is compared only with those within the largest diameter.
    std::vector<long> byX;
    double largest = 0;
    for (long i = 1; i <= last; ++i) {
        const PlanPoint& p = a.AnchorCoords[static_cast<std::size_t>(i)];
        const double d = a.AnchorProps[static_cast<std::size_t>(i)].Diameter;
        if (usable(p.X) && usable(p.Z) && d > 0 && usable(d)) {
            byX.push_back(i);
            largest = std::max(largest, d);
        }
    }
    const auto point = [&](long i) { return a.AnchorCoords[static_cast<std::size_t>(i)]; };
    const auto diameter = [&](long i) {
        return double(a.AnchorProps[static_cast<std::size_t>(i)].Diameter);
    };
    std::sort(byX.begin(), byX.end(), [&](long i, long j) {
        return point(i).X < point(j).X || (point(i).X == point(j).X && i < j);
    });
    struct Pair {
        long first, second;
        double apart, needed;
    };
    std::optional<Pair> named;
    long pairs = 0;
    for (std::size_t k = 0; k < byX.size(); ++k)
        for (std::size_t m = k + 1;
             m < byX.size() && double(point(byX[m]).X) - point(byX[k]).X < largest; ++m) {
            const long i = std::min(byX[k], byX[m]);
            const long j = std::max(byX[k], byX[m]);
            const double apart =
                std::hypot(double(point(i).X) - point(j).X, double(point(i).Z) - point(j).Z);
            const double needed = (diameter(i) + diameter(j)) / 2;
            if (!(apart < needed - overlapTolerance))
                continue;
            ++pairs;
            if (!named || i < named->first || (i == named->first && j < named->second))
                named = Pair{i, j, apart, needed};
        }
    if (!named)
        return;
    const auto [apart, needed] = lengthsApart(named->apart, named->needed);
    std::string text = "Anchors " + std::to_string(named->first) + " and " +
                       std::to_string(named->second) + " overlap: their centres are " + apart +
                       " in apart, less than " +
                       (diameter(named->first) == diameter(named->second)
                            ? "their diameter of " + needed + " in"
                            : "the " + needed + " in that their half diameters add up to");
    if (pairs == 2)
        text += ", as does 1 other pair of anchors";
    else if (pairs > 2)
        text += ", as do " + std::to_string(pairs - 1) + " other pairs of anchors";
    step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue, text, moduleName),
                adviceOverlap);
}

// The design whose loads the run takes; nothing where the project holds none at its index (the
// run's own step tells that).
const DesignRecord* runDesign(const ProjectData& model) {
    const auto index = programState().CurrentDesignIndex;
    return index >= 0 && static_cast<std::size_t>(index) < model.Designs.Items.size()
               ? &model.Designs.Items[static_cast<std::size_t>(index)]
               : nullptr;
}

// A load case's five values in the order of the Load Cases page's columns, with their names.
struct LoadCaseField {
    const char* name;
    float LoadCaseRecord::*value;
};
constexpr std::array<LoadCaseField, 5> loadCaseFields = {{
    {"an axial load", &LoadCaseRecord::Axial},
    {"a shear in the X direction", &LoadCaseRecord::ShearX},
    {"a moment about the Z axis", &LoadCaseRecord::MomentZ},
    {"a shear in the Z direction", &LoadCaseRecord::ShearZ},
    {"a moment about the X axis", &LoadCaseRecord::MomentX},
}};

bool loadCaseUsable(const LoadCaseRecord& c) {
    return std::all_of(loadCaseFields.begin(), loadCaseFields.end(),
                       [&](const LoadCaseField& f) { return std::isfinite(c.*f.value); });
}

// Cases 1 to LoadCaseCount that the design holds.
template <class Each> void forEachLoadCase(const DesignRecord& design, Each&& each) {
    const auto last =
        std::min<long>(design.LoadCaseCount, static_cast<long>(design.LoadCases.size()) - 1);
    for (long i = 1; i <= last; ++i)
        each(i, design.LoadCases[static_cast<std::size_t>(i)]);
}

bool loadCasesUsable(const DesignRecord& design) {
    bool usable = true;
    forEachLoadCase(design,
                    [&](long, const LoadCaseRecord& c) { usable = usable && loadCaseUsable(c); });
    return usable;
}

// A load that is not a number or infinite (a project file can hold one; the Load Cases page takes
// none) is named by its case and column, as an anchor's coordinate is: summed into the
// combinations it would be told as the overflow of a combination, even one that holds the case
// at a factor of 0.
constexpr const char* adviceLoadCase = "Enter a number in its place on the Load Cases page.";

void refuseUnusableLoadCases(const ProjectData& model, RunSteps& step) {
    const DesignRecord* design = runDesign(model);
    if (!design)
        return;
    InputRefusals loads(
        [design](long i) {
            const std::string& name = design->LoadCases[static_cast<std::size_t>(i)].Name;
            return "Load case " + std::to_string(i) + (name.empty() ? "" : " (" + name + ")");
        },
        "load case");
    forEachLoadCase(*design, [&](long i, const LoadCaseRecord& c) {
        for (const LoadCaseField& f : loadCaseFields)
            loads.note(std::isfinite(c.*f.value), f.name, i, c.*f.value, adviceLoadCase);
    });
    loads.tell(step);
}

void refuseUnusableInputs(const ProjectData& model, RunSteps& step) {
    const auto refuse = [&](const std::string& field, float value, const char* advice) {
        step.failed(
            platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                            field + " is " + shownValue(value) + ", which the design cannot use",
                            moduleName),
            advice);
    };
    // The tests of a value; not a number fails each.
    const auto within = [](float value, double largest) { return std::fabs(value) <= largest; };
    const auto inRange = [](float value, double largest) { return value > 0 && value <= largest; };
    const auto usable = [&](float length) { return inRange(length, largestLength); };
    const auto finite = [&](const std::string& field, float value, double largest,
                            const char* advice) {
        if (!within(value, largest))
            refuse(field, value, advice);
    };
    const auto above = [&](const std::string& field, float value, double largest,
                           const char* advice) {
        if (!inRange(value, largest))
            refuse(field, value, advice);
    };
    // A member size above the largest length is told as too large, not as one not positive.
    const auto memberSize = [&](const std::string& field, float value, float given,
                                const char* tooLarge = adviceMemberTooLarge) {
        if (!usable(value))
            refuse(field, given, value > largestLength ? tooLarge : adviceMember);
    };
    const auto unbounded = std::numeric_limits<double>::max();
    const AnchorStruct& a = model.AnchorData;
    const auto& c = a.Concrete;
    // A round or octagonal member is given by its diameter or its side, from which the member
    // page works out the width and length the design uses: the person is told of the one given.
    const auto shape = static_cast<grendolt::cvShape>(c.MemberShape);
    if (shape == grendolt::cvShape::Circular || shape == grendolt::cvShape::Octagonal) {
        const bool circle = shape == grendolt::cvShape::Circular;
        memberSize(circle ? "The member diameter" : "The member side length",
                   usable(c.Width) ? c.Length : c.Width, circle ? c.Diameter : c.OctSideLength,
                   circle ? adviceMemberTooLarge : adviceOctagonTooLarge);
    } else {
        memberSize("The member width", c.Width, c.Width);
        memberSize("The member length", c.Length, c.Length);
    }
    memberSize("The member height", c.Height, c.Height);
    if (!(c.CompressiveStrength >= lowestConcreteStrength &&
          c.CompressiveStrength <= highestConcreteStrength))
        refuse("The concrete strength", c.CompressiveStrength, adviceConcreteStrength);
    finite("The concrete unit weight", c.UnitWeight, unbounded, adviceInput);
    finite("The lightweight concrete factor", model.LightweightConcreteFactor, unbounded,
           adviceInput);
    finite("The bolt circle diameter", a.BoltCircleDiameter, largestLength, adviceAnchors);
    finite("The anchor spacing along X", a.SpacingX, largestLength, adviceAnchors);
    finite("The anchor spacing along Z", a.SpacingZ, largestLength, adviceAnchors);
    if (a.ConsiderUserGroupArea != 0) {
        finite("The tension group area", a.UserTensionGroupArea, largestArea, adviceAnchors);
        finite("The shear group area", a.UserShearGroupArea, largestArea, adviceAnchors);
    }
    if (a.UseDefaultShearEdgeDist == 0) {
        finite("The shear edge distance c1", a.UserShearEdgeC1, largestLength, adviceAnchors);
        finite("The shear edge distance c2", a.UserShearEdgeC2, largestLength, adviceAnchors);
        finite("The shear edge distance c4", a.UserShearEdgeC4, largestLength, adviceAnchors);
    }
    finite("The bearing area", model.DatabaseBearingArea, largestArea, adviceAnchors);
    if (model.UseUserBearingArea != 0)
        finite("The bearing area", model.UserBearingArea, largestArea, adviceAnchors);
    if (model.UseSteelElementLoadFactor != 0)
        finite("The steel element load factor", model.SteelElementLoadFactor, unbounded,
               adviceInput);
    // A product the project holds as stored (an earlier build took it from a row) whose value no
    // design can use is named once below, by its column: its anchors' values are not told again.
    const auto unusableProduct = unusableStoredProductValue(model);
    // Missing anchor records are told by the steps that need them.
    InputRefusals anchors([](long i) { return "Anchor " + std::to_string(i); }, "anchor");
    for (long i = 1; i <= a.NumAnchors; ++i) {
        const auto index = static_cast<std::size_t>(i);
        const auto note = [&](bool fine, const char* field, float value) {
            anchors.note(fine, field, i, value, adviceAnchors);
        };
        if (index < a.AnchorCoords.size()) {
            const PlanPoint& at = a.AnchorCoords[index];
            note(within(at.X, largestLength), "an X coordinate", at.X);
            note(within(at.Z, largestLength), "a Z coordinate", at.Z);
        }
        if (index < a.Anchors.size())
            note(usable(a.Anchors[index].Embedment), "an embedment", a.Anchors[index].Embedment);
        if (index < a.AnchorProps.size()) {
            // Every anchor needs what the input check asks of anchor 1: the engine gives an
            // anchor without them no strengths, and its ratios would read 999 with no reason.
            const auto& p = a.AnchorProps[index];
            note(within(p.HookLength, largestLength), "a hook length", p.HookLength);
            if (unusableProduct)
                continue;
            note(usable(p.Diameter), "a diameter", p.Diameter);
            note(inRange(p.Area, largestArea), "a steel area", p.Area);
            note(within(p.BearingArea, largestArea), "a bearing area", p.BearingArea);
            note(inRange(p.MinTensile, unbounded), "a tensile strength", p.MinTensile);
            note(inRange(p.MinYield, unbounded), "a yield strength", p.MinYield);
        }
    }
    anchors.tell(step);
    refuseUnusableLoadCases(model, step);
    // Cast-in anchors bear on their heads (ACI 318 D.5.3.4): every anchor gets the bearing area
    // the run gives them all (see bearingAreas below), which falls back to anchor 1's.
    const AnchorPropertyRecord* first = firstAnchorProps(a);
    if (a.NumAnchors > 0 && first && first->AnchorClass == anchorClassCastIn && !unusableProduct &&
        !(model.UseUserBearingArea != 0 && model.UserBearingArea > 0) &&
        !(model.DatabaseBearingArea > 0))
        above("The bearing area of anchor 1", first->BearingArea, largestArea, adviceAnchors);
    // The run never takes a stored value no design can use (a steel area of 0 gives no steel
    // strength, one of infinity an overflow): the row of the anchor chosen again replaces it.
    // A bonded product holds the bond stress of the design's concrete: without one the bond
    // strength would drop out of the design, its tables reading N/A. Choosing the product takes
    // the least cracked stress where it gives none for cracked concrete.
    const auto& product = model.PostInstalledAnchorData;
    if (unusableProduct)
        step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                                    "The " + unusableStoredValueText(model, *unusableProduct) +
                                        ", so no design can be run with it",
                                    moduleName),
                    chooseStoredAnchorAgain);
    else if (first && first->AnchorKind == anchorKindBonded && product &&
             !inRange(product->PullOutStrength, unbounded))
        step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue,
                                    "The anchor \"" + first->AnchorDescription +
                                        "\" holds no bond stress for the design's concrete, so "
                                        "its bond strength cannot be worked out",
                                    moduleName),
                    adviceBondStress);
    for (const auto& line : unusablePsiOverrides(model))
        step.failed(platform::Error(platform::ErrorNumber::InvalidPropertyValue, line, moduleName),
                    adviceFactors);
    refuseShortHooks(a, step);
    refuseAnchorsOutsideMember(model, step);
    refuseOverlappingAnchors(a, step);
}

std::size_t anchorCount(const AnchorStruct& a) {
    if (a.NumAnchors < 0)
        throw platform::Error(platform::ErrorNumber::SubscriptOutOfRange,
                              "The number of anchors is negative.", moduleName);
    return static_cast<std::size_t>(a.NumAnchors);
}

void clearPreviousResults() {
    ResetDesignResults();
    redim(designResults().AnchorCapacityResults, 0);
    loadInteractionFlags() = LoadInteractionFlags{};
    programState().ResultsAvailable = flagFalse;
    programState().ResultsCurrent = flagFalse;
    detail::lastRunComplete() = false;
    // The previous run's anchor-load and breakout records go too: a run that stops early must
    // not leave them beside its own empty results.
    grendolt::clearRunRecords();
}

// "###0.000" and back: the value the options dialog shows.
float roundedToThousandths(float value) {
    return platform::parseFloat(platform::formatNumber(value, "###0.000")).value_or(value);
}

// The steps of SaveParametersInClass, in the order the engine needs them, over one project and
// one new engine model. Each step is tried on its own; what later steps need is kept here.
class RunFill {
public:
    explicit RunFill(ProjectData& project) : model(project), a(project.AnchorData) {}

    const std::vector<detail::RunFailure>& failures() const { return step.failures(); }

    // 1. A new engine model, with a new anchor group.
    bool newEngine() {
        return step(adviceInput, [&] {
            DesignEngine().reset();
            DesignEngine() = std::make_shared<grendolt::Main>();
            engine().setAnchors(std::make_shared<grendolt::collAnchors>());
        });
    }

    // Every unusable input becomes one failure of the run.
    void refuseUnusableInputs() { design::refuseUnusableInputs(model, step); }

    // 2. The member.
    void member() {
        step(adviceInput, [&] {
            require(engine().Geometry())
                .setShape(static_cast<grendolt::cvShape>(a.Concrete.MemberShape));
        });
        step(adviceInput, [&] { setMemberDimensions(model); });
        step(adviceInput,
             [&] { require(engine().Geometry()).BoltCircleDiameter = a.BoltCircleDiameter; });
    }

    // 3. The concrete, before any anchor: Add computes each anchor's strengths from it at once.
    void concrete() {
        step(adviceInput, [&] {
            auto& concrete = require(engine().Concrete());
            if (a.DesignCodeIndex == 0)
                concrete.AnchorDesignCode = grendolt::kAci318Edition2008;
            else if (a.DesignCodeIndex == 1)
                concrete.AnchorDesignCode = grendolt::kAci318Edition2005;
            // The member keeps the f'c entered; the anchor equations use it up to the limit of
            // the anchor type (D.3.5), taken from property record 1 like the type itself.
            const AnchorPropertyRecord* props = firstAnchorProps(a);
            const auto method = GetInstallMethodIndex(props ? props->AnchorClass : "");
            concrete.EnteredCompressiveStrength = a.Concrete.CompressiveStrength;
            concrete.CompressiveStrength =
                DesignConcreteStrength(a.Concrete.CompressiveStrength, method);
            concrete.UnitWeight = a.Concrete.UnitWeight;
            concrete.setLightWeightConcreteModFactor(model.LightweightConcreteFactor);
        });
        step(adviceInput, [&] {
            if (model.ConcreteUncracked == crackedCondition)
                group().IsConcreteUncracked = false;
            else if (model.ConcreteUncracked == uncrackedCondition)
                group().IsConcreteUncracked = true;
        });
    }

    // 4. The member's reinforcement, carried for the reports.
    void reinforcement() {
        step(adviceInput, [&] {
            auto& reinforcement = require(engine().Reinforcement);
            reinforcement.EnableReinfParameters = model.MemberData.EnableReinfParameters != 0;
            reinforcement.ClearCoverSideFace = a.Reinforcement.ClearCover;
            reinforcement.ClearCoverTop = a.Reinforcement.TopClearCover;
            reinforcement.LogitudinalBarSize = a.Reinforcement.LongBarSize;
            reinforcement.TieBarSize = a.Reinforcement.TieBarSize;
            reinforcement.YieldStrength = a.Reinforcement.YieldStrength;
        });
    }

    // 5. Group options.
    void groupOptions() {
        step(adviceInput, [&] { setGroupOptions(model); });
    }

    // 6. Kind and class of the whole group, from property record 1.
    void kindAndClass() {
        step(adviceAnchors, [&] {
            first = &namedElement(a.AnchorProps, 1, "anchor properties for anchor");
            installMethod = GetInstallMethodIndex(first->AnchorClass);
            anchorType = GetAnchorTypeIndex(first->AnchorKind);
        });
        castIn = first && first->AnchorClass == anchorClassCastIn;
        postInstalled = first && first->AnchorClass == anchorClassPostInstalled;
    }

    // 7. Per-anchor values kept with the project.
    void perAnchorValues() {
        step(adviceAnchors, [&] {
            if (castIn || (postInstalled && !IsArrayDimensioned(model.AnchorAuxValues)))
                redim(model.AnchorAuxValues, anchorCount(a));
        });
    }

    // 8. The bearing area of every anchor.
    void bearingAreas() {
        step(adviceAnchors, [&] {
            if (!(model.DatabaseBearingArea > 0))
                model.DatabaseBearingArea =
                    namedElement(a.AnchorProps, 1, "anchor properties for anchor").BearingArea;
            const float area = (model.UseUserBearingArea != 0 && model.UserBearingArea > 0)
                                   ? model.UserBearingArea
                                   : model.DatabaseBearingArea;
            const std::size_t n = anchorCount(a);
            for (std::size_t i = 1; i <= n; ++i)
                namedElement(a.AnchorProps, static_cast<long>(i), "anchor properties for anchor")
                    .BearingArea = area;
        });
    }

    // 9. The anchors, keyed "AB1", "AB2", ... in anchor order.
    void anchors() {
        const long n = a.NumAnchors;
        for (long i = 1; i <= n; ++i) {
            step(adviceAnchors, [&] {
                const auto& coords = namedElement(a.AnchorCoords, i, "coordinates for anchor");
                const auto& props = namedElement(a.AnchorProps, i, "anchor properties for anchor");
                const auto& anchor = namedElement(a.Anchors, i, "anchor");
                group().Add(static_cast<std::int16_t>(i), coords.X, coords.Z, props.MinTensile,
                            props.MinYield, props.Weight, props.ThreadsPerInch, props.ASTM,
                            props.Area, installMethod, props.HookLength,
                            anchorResistsTension(a, anchor), anchorResistsShear(a, anchor),
                            anchor.Embedment, props.Diameter, props.BearingArea, anchorType,
                            props.AnchorDescription, "AB" + std::to_string(i));
            });
        }
    }

    // 10. The post-installed product, attached after the anchors: the engine recomputes each one.
    void postInstalledProduct() {
        const long n = a.NumAnchors;
        product = model.PostInstalledAnchorData;
        if (postInstalled) {
            step(adviceInput, [&] { group().setPostInstallCategory(model.PostInstalledCategory); });
            step(adviceProduct, [&] {
                if (!product)
                    throw platform::Error(platform::ErrorNumber::ObjectVariableNotSet,
                                          "The post-installed anchors have no product data.",
                                          moduleName);
            });
        }
        if (postInstalled && product) {
            step(adviceInput, [&] { product->TotalNumberOfAnchors = a.NumAnchors; });
            if (model.PsiFactorOverrides.Override == 0) {
                // The product's psi c,N becomes the project's.
                model.PsiFactorOverrides.PsiCN = product->TensionCrackingModificationFactorPsicN;
                psiCNFromProduct = true;
            }
            const auto& state = programState();
            // The person's cac stands in the product's for the run only: the product's own is
            // kept beside it, and comes back once the person's is let go, so that no later run
            // or saved file takes the person's cac for the product's.
            if (state.UseUserCritEdgeDist != 0) {
                if (!product->UserSpecifiedCritEdgeDistCac)
                    product->ProductCritEdgeDistanceCac = product->CritEdgeDistanceCac;
                product->UserSpecifiedCritEdgeDistCac = true;
                product->CritEdgeDistanceCac = state.UserCritEdgeDist;
            } else if (product->UserSpecifiedCritEdgeDistCac) {
                product->UserSpecifiedCritEdgeDistCac = false;
                product->CritEdgeDistanceCac = product->ProductCritEdgeDistanceCac;
            }
            if (first->AnchorKind == anchorKindBonded) {
                // A reduction of 0 (none given) is no reduction. The engine takes the seismic
                // bond stress from the product by one rule (SeismicBondStress); the product's
                // own values stay as chosen, so that a second run reduces nothing twice.
                product->PercentIncreaseBondStrengthCompStrength =
                    model.BondIncreaseCompStrengthPct;
                product->PercentIncreaseBondStrengthShortTermLoads = model.BondIncreaseShortTermPct;
                product->ReductionFactorBondStrengthSeismicLoads =
                    bondReductionFactor(model.BondSeismicReduction);
                product->ReductionFactorBondStrengthSeismicShearLoads =
                    bondReductionFactor(model.BondSeismicShearReduction);
            }
            step(adviceInput, [&] { engine().setPostInstalledAnchorProperties(product); });
            for (long i = 1; i <= n; ++i)
                step(adviceAnchors, [&] {
                    group().AddPostInstalledAnchorProperties(static_cast<std::int16_t>(i));
                });
        }
    }

    // 11. Load cases, then the unfactored and factored combinations with their values recomputed.
    void loadCombinations() {
        DesignRecord* design = nullptr;
        const std::int16_t designIndex = programState().CurrentDesignIndex;
        step(adviceLoads,
             [&] { design = &namedElement(model.Designs.Items, designIndex, "design"); });
        // A load case value that is not finite has been told by the input check: summed, it would
        // be told again as the overflow of every combination.
        if (design && loadCasesUsable(*design)) {
            for (long i = 1; i <= design->LoadCaseCount; ++i)
                step(adviceLoads, [&] {
                    const auto& c = namedElement(design->LoadCases, i, "load case");
                    require(engine().AppliedLoads)
                        .Add(static_cast<std::int32_t>(i), c.Axial, c.ShearX, c.ShearZ, c.MomentX,
                             c.MomentZ, c.Name);
                });
            if (auto error = GetAllowLoadCombValues(designIndex))
                step.failed(*error, adviceLoads);
            for (long i = 1; i <= design->UnfactoredCombCount; ++i)
                step(adviceLoads, [&] {
                    const auto& c =
                        namedElement(design->UnfactoredCombs, i, "unfactored load combination");
                    require(engine().AllowableLoads())
                        .Add(static_cast<std::int32_t>(i), c.Axial, c.ShearX, c.ShearZ, c.MomentX,
                             c.MomentZ, c.Name);
                });
            if (auto error = GetUltLoadCombValues(designIndex))
                step.failed(*error, adviceLoads);
            auto factored = std::make_shared<grendolt::collLoads>();
            for (long i = 1; i <= design->UltimateCombCount; ++i)
                step(adviceLoads, [&] {
                    const auto& c =
                        namedElement(design->UltimateCombs, i, "factored load combination");
                    factored->Add(static_cast<std::int32_t>(i), c.Axial, c.ShearX, c.ShearZ,
                                  c.MomentX, c.MomentZ, c.Name);
                });
            step(adviceInput, [&] { engine().setUltimateLoads(factored); });
        }
    }

    // 12. The extra factors in their full shape, and the factors of the chosen concrete condition.
    void psiFactorsOfCondition() {
        step(adviceInput, [&] { UpgradePsiExtraArrays(model); });
        step(adviceAnchors, [&] {
            defaults = defaultPsiFactors(model);
            applyDefaultPsiFactors(defaults, model.PsiFactorOverrides);
        });
    }

    // 13. Modification factors, after the anchors and the factored combinations they are written
    // onto.
    void modificationFactors() {
        auto& overrides = model.PsiFactorOverrides;
        auto& extra = model.PsiExtraFactors;
        if (overrides.Override != 0) {
            step(adviceInput, [&] {
                auto& g = group();
                g.ThicknessModificationFactor =
                    namedElement(extra.Values, 1, "extra modification factor");
                g.setPostInstalledModificationFactorPsicpN(
                    namedElement(extra.Values, 2, "extra modification factor"));
                g.setPostInstalledTensionBreakoutCoeffkc(
                    namedElement(extra.Values, 3, "extra modification factor"));
            });
            step(adviceInput, [&] {
                auto& g = group();
                g.SetPsiFactors(overrides.PsiEcN, overrides.PsiEdN, overrides.PsiCN,
                                overrides.PsiCP, overrides.PsiEcV, overrides.PsiEdV,
                                overrides.PsiCV);
                bool* computed[] = {&g.UseComputedPsi1, &g.UseComputedPsi2, &g.UseComputedPsi3,
                                    &g.UseComputedPsi4, &g.UseComputedPsi5, &g.UseComputedPsi6,
                                    &g.UseComputedPsi7};
                for (std::size_t k = 1; k <= 7; ++k)
                    if (model.PsiUserFlags[k] == 0)
                        *computed[k - 1] = true;
            });
            step(adviceInput, [&] {
                auto& g = group();
                if (namedElement(extra.UserFlags, 1, "extra modification factor switch") == 0)
                    g.UseComputedPsi8 = true;
                if (namedElement(extra.UserFlags, 2, "extra modification factor switch") == 0)
                    g.UseComputedPsiForPostInstalledCracking = true;
                if (namedElement(extra.UserFlags, 3, "extra modification factor switch") == 0)
                    g.UseComputedkcForPostinstalledTensConcBreakout = true;
            });
        } else {
            // Without the person's factors the engine computes them (0 means "compute"), except
            // those the program itself set above. The stored values stay as the person left them.
            const float psiCN = (defaults.cN || psiCNFromProduct) ? overrides.PsiCN : 0.0f;
            const float psiCP = defaults.cP ? overrides.PsiCP : 0.0f;
            const float psiCV = defaults.cV ? overrides.PsiCV : 0.0f;
            step(adviceInput, [&] { group().SetPsiFactors(0, 0, psiCN, psiCP, 0, 0, psiCV); });
            if (postInstalled)
                step(adviceInput, [&] {
                    auto& g = group();
                    g.UseComputedPsi1 = true;
                    g.UseComputedPsi2 = true;
                    g.UseComputedPsi5 = true;
                    g.UseComputedPsi6 = true;
                    if (!product)
                        return; // already reported above
                    g.setPostInstalledTensionBreakoutCoeffkc(product->EffectivenessFactorK);
                    if (anchorType == cvAnchorType::PostInstalledMechanical) {
                        if (!(product->CritEdgeDistanceCac > 0))
                            g.setPostInstalledModificationFactorPsicpN(1.0f);
                    } else if (anchorType == cvAnchorType::PostInstalledBonded) {
                        g.UseComputedPsi3 = true;
                        if (product->UncrackedConcreteTensionCrackingModificationFactorPsicpN ==
                            1.0f)
                            g.setPostInstalledModificationFactorPsicpN(1.0f);
                    }
                });
        }
    }

    // 15. The run.
    void compute() {
        auto& results = designResults();
        step(adviceInput, [&] {
            group().ComputeGroupCapacity(results.LastShearGroupArea, results.LastTensileGroupArea);
        });
    }

    // 16. The group's psi cp,N, the one its breakout took (of its shallowest anchor's hef where
    // the anchors' embedments differ), as the design options dialog shows it.
    void groupPsiCpN() {
        step(adviceInput, [&] {
            namedElement(model.PsiExtraFactors.Values, 2, "extra modification factor") =
                roundedToThousandths(static_cast<float>(group().GroupPsiCp()));
        });
    }

private:
    ProjectData& model;
    AnchorStruct& a;
    RunSteps step;
    // Of property record 1 (step 6).
    cvInstallMethod installMethod = cvInstallMethod::CastIn;
    cvAnchorType anchorType = cvAnchorType::HeadedBolt;
    const AnchorPropertyRecord* first = nullptr;
    bool castIn = false;
    bool postInstalled = false;
    // The product and whether its psi c,N became the project's (step 10).
    std::shared_ptr<grendolt::clsPostInstalledAnchors> product;
    bool psiCNFromProduct = false;
    // The program's factors for the concrete condition (step 12).
    DefaultPsi defaults;
};

} // namespace

std::shared_ptr<grendolt::Main>& DesignEngine() {
    // The engine keeps its model per thread; the holder is made after that model so that at exit
    // the last Main is released while the model it empties still exists.
    grendolt::engineState();
    thread_local std::shared_ptr<grendolt::Main> engine;
    return engine;
}

void SetGeometryDimensions(float Width, float Length, float Height) {
    std::shared_ptr<grendolt::cGeometry> geometry;
    try {
        geometry = engine().Geometry();
    } catch (...) {
        return;
    }
    if (!geometry)
        return;
    geometry->setWidth(Width);
    geometry->setLength(Length);
    geometry->Height = Height;
}

cvAnchorType GetAnchorTypeIndex(const std::string& Kind) {
    const auto kind = platform::trim(Kind);
    if (kind == "Headed Bolt")
        return cvAnchorType::HeadedBolt;
    if (kind == "Headed Stud")
        return cvAnchorType::HeadedStud;
    if (kind == "Hooked Bolt")
        return cvAnchorType::HookedBolt;
    if (kind == anchorKindMechanical)
        return cvAnchorType::PostInstalledMechanical;
    if (kind == anchorKindBonded)
        return cvAnchorType::PostInstalledBonded;
    return cvAnchorType::HeadedBolt;
}

cvInstallMethod GetInstallMethodIndex(const std::string& Class) {
    const auto anchorClass = platform::trim(Class);
    if (anchorClass == anchorClassPostInstalled)
        return cvInstallMethod::PostInstalled;
    return cvInstallMethod::CastIn;
}

void SetStrengthReductionFactors() {
    const ProjectData& model = projectData();
    auto phi = std::make_shared<grendolt::clsStrengthReductionFactors>();
    if (const AnchorPropertyRecord* first = firstAnchorProps(model.AnchorData)) {
        const auto type = GetAnchorTypeIndex(first->AnchorKind);
        if (type == cvAnchorType::PostInstalledMechanical ||
            type == cvAnchorType::PostInstalledBonded)
            phi->SpecificAnchorType = type;
    }
    // Indexes 2 and 3 (brittle steel) are not handed on.
    const auto& f = model.PhiFactors;
    phi->TensileLoadDuctileSteelPhiFactor = f[0];
    phi->ShearLoadDuctileSteelPhiFactor = f[1];
    phi->ShearLoadConcCondAPhiFactor = f[4];
    phi->ShearLoadConcCondBPhiFactor = f[5];
    phi->TensileLoadCastInConcCondAPhiFactor = f[6];
    phi->TensileLoadCastInConcCondBPhiFactor = f[7];
    phi->TensileLoadPostInstalledConcCondACat1PhiFactor = f[8];
    phi->TensileLoadPostInstalledConcCondACat2PhiFactor = f[9];
    phi->TensileLoadPostInstalledConcCondACat3PhiFactor = f[10];
    phi->TensileLoadPostInstalledConcCondBCat1PhiFactor = f[11];
    phi->TensileLoadPostInstalledConcCondBCat2PhiFactor = f[12];
    phi->TensileLoadPostInstalledConcCondBCat3PhiFactor = f[13];
    if (auto& main = DesignEngine())
        main->setStrengthReductionFactors(phi);
}

float UncrackedPulloutCrackingFactor(const std::string& anchorClass) {
    return platform::trim(anchorClass) == anchorClassCastIn ? 1.4f : 1.0f;
}

float DesignConcreteStrength(float entered, cvInstallMethod method) {
    return std::min(entered, grendolt::concreteStrengthLimit(method));
}

void SetDefaultPsiFactors() {
    SetDefaultPsiFactors(projectData());
}

void SetDefaultPsiFactors(ProjectData& model) {
    applyDefaultPsiFactors(defaultPsiFactors(model), model.PsiFactorOverrides);
}

bool SaveParametersInClass() {
    clearPreviousResults();
    RunFill run(projectData());
    if (!run.newEngine()) {
        detail::tellPerson("The design was not run.", run.failures());
        return false;
    }
    // Inputs the design cannot compute with stop the run before it computes.
    run.refuseUnusableInputs();
    // A stored product no design can use never reaches the engine, whose steps would fail on its
    // value again without naming it (an area of infinity overflows).
    if (unusableStoredProductValue(projectData())) {
        detail::tellPerson("The design was not run.", run.failures());
        return false;
    }
    run.member();
    run.concrete();
    run.reinforcement();
    run.groupOptions();
    run.kindAndClass();
    run.perAnchorValues();
    run.bearingAreas();
    run.anchors();
    run.postInstalledProduct();
    run.loadCombinations();
    run.psiFactorsOfCondition();
    run.modificationFactors();
    // 14. Strength reduction factors.
    SetStrengthReductionFactors();

    // A run that could not be filled completely is not computed: its results would look current.
    if (!run.failures().empty()) {
        detail::tellPerson("The design was not run.", run.failures());
        return false;
    }
    run.compute();
    run.groupPsiCpN();
    if (!run.failures().empty()) {
        detail::tellPerson("The design was not completed.", run.failures());
        return false;
    }
    detail::lastRunComplete() = true;
    return true;
}

bool RunDesign() {
    const bool done = SaveParametersInClass() && GetGroupCapacity();
    programState().ResultsAvailable = toFlag(done);
    programState().ResultsCurrent = toFlag(done);
    return done;
}

bool RunRefusesInput() {
    RunSteps step;
    refuseUnusableInputs(projectData(), step);
    return !step.failures().empty();
}

void ClearLastRun() {
    clearPreviousResults();
    DesignEngine().reset();
}

} // namespace kelvarin::design
