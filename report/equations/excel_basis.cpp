// The basis-of-design sections of the workbook report: line by line, the formula of each
// strength, the value the run found, a mark where it rests on the person's choice, and the
// number of the code equation (ACI 318 Appendix D) of the edition in force. Every value in the
// one pattern "##0.00#"; every factor a formula multiplies printed above it, the lightweight
// concrete factor lambda among them.

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "engine/model/post_installed.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/equations/basis_values.h"
#include "report/frame/excel_steps.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace vantrel {

using namespace excel;

namespace excel {

std::string formattedValue(double value) {
    return platform::formatNumber(value, "##0.00#");
}

std::string basicBondStrengthCaption(double strengthIncrease) {
    return strengthIncrease != 0 ? "Nao = Tk*pi*da*hef*(1 + Percent/100) = "
                                 : "Nao = Tk*pi*da*hef = ";
}

std::string circleSideDistanceCaption(const grendolt::collAnchors& group) {
    return group.ConsiderUserShearEdgeDistances()
               ? "Side distance, the lesser of the C2 and C4 given = "
               : "Side distance, the nearer face across the shear = ";
}

std::optional<SideFaceCircle> sideFaceCircle(const grendolt::Main& pier) {
    const auto geometry = pier.Geometry();
    if (!geometry)
        return std::nullopt;
    // Width is a round member's diameter and an octagon's width across flats.
    if (geometry->Shape() == grendolt::cvShape::Circular)
        return SideFaceCircle{"D = Diameter of the member = ", geometry->Width()};
    if (geometry->Shape() == grendolt::cvShape::Octagonal)
        return SideFaceCircle{"D = Width of the member across flats = ", geometry->Width()};
    return std::nullopt;
}

bool embedmentsDiffer(const grendolt::collAnchors& group) {
    return std::any_of(group.begin(), group.end(), [&](const auto& anchor) {
        return anchor && anchor->EmbedmentDepth != require(group.Item(1)).EmbedmentDepth;
    });
}

const grendolt::cAnchor* anchorWithId(const grendolt::collAnchors& group, long id) {
    for (const auto& anchor : group)
        if (anchor && anchor->ID == id)
            return anchor.get();
    return nullptr;
}

double loadBearingLength(const grendolt::cAnchor& anchor) {
    return std::min(anchor.EmbedmentDepth, static_cast<float>(8.0 * anchor.Diameter));
}

bool bearingLengthsDiffer(const grendolt::collAnchors& group) {
    const std::string first = formattedValue(loadBearingLength(require(group.Item(1))));
    return std::any_of(group.begin(), group.end(), [&](const auto& anchor) {
        return anchor && formattedValue(loadBearingLength(*anchor)) != first;
    });
}

const grendolt::cAnchor& loadedAnchor(const grendolt::collAnchors& group, bool tension,
                                      bool* found) {
    for (const auto& anchor : group) {
        if (anchor && (tension ? anchor->HasTension : anchor->HasShear)) {
            if (found)
                *found = true;
            return *anchor;
        }
    }
    if (found)
        *found = false;
    return require(group.Item(1));
}

double stripOwnStrength(const grendolt::clsStripResult& strip, double totalShear) {
    const double kept = strip.GroupStrengthVcbg;
    const double demand = strip.AppliedShearLoad;
    if (demand == 0)
        return kept; // an unloaded strip's strength is kept as it is
    if (totalShear != 0)
        return std::fabs(kept * demand / totalShear);
    return strip.AppliedToGroupLoadRatio != 0 ? std::fabs(demand / strip.AppliedToGroupLoadRatio)
                                              : kept;
}

std::optional<double> embedmentApart(const grendolt::collAnchors& group, double own) {
    if (formattedValue(own) == formattedValue(group.EffEmbedmentDepthUsed()))
        return {};
    return own;
}

std::optional<double> bondEmbedmentApart(const grendolt::Main& pier) {
    const grendolt::collAnchors& group = require(pier.Anchors());
    return embedmentApart(group, loadedAnchor(group, true).EmbedmentDepth);
}

bool givenKc(const grendolt::collAnchors& group) {
    const grendolt::cAnchor& first = require(group.Item(1));
    return first.InstallMethod == grendolt::cvInstallMethod::PostInstalled &&
           !group.UseComputedPsiValues && !group.UseComputedkcForPostinstalledTensConcBreakout;
}

bool productShearSteelStrength(const grendolt::Main& pier) {
    const grendolt::cAnchor& first = require(require(pier.Anchors()).Item(1));
    if (first.InstallMethod != grendolt::cvInstallMethod::PostInstalled)
        return false;
    const auto product = pier.PostInstalledAnchorProperties();
    return product && !product->ComputeShearSteelStrength;
}

double hookLengthInUse(const grendolt::cAnchor& anchor) {
    const float shortest = static_cast<float>(3.0 * anchor.Diameter);
    const float longest = static_cast<float>(4.5 * anchor.Diameter);
    return std::clamp(anchor.HookLength, shortest, longest);
}

bool givenPsiCpN(const grendolt::Main& pier, const std::string& designCode) {
    const grendolt::collAnchors& group = require(pier.Anchors());
    const grendolt::cAnchor& first = require(group.Item(1));
    const bool mechanicalOrBonded =
        first.AnchorType == grendolt::cvAnchorType::PostInstalledMechanical ||
        first.AnchorType == grendolt::cvAnchorType::PostInstalledBonded;
    if (first.InstallMethod != grendolt::cvInstallMethod::PostInstalled || !mechanicalOrBonded ||
        !laterEdition(designCode))
        return false;
    const auto product = pier.PostInstalledAnchorProperties();
    if (product && product->CritEdgeDistanceCac > 0)
        return false; // computed from the product's cac
    return !group.UseComputedPsiValues && !group.UseComputedPsiForPostInstalledCracking;
}

// The letter of the Symbol font that prints as lambda, and the mark of its place in a formula.
constexpr char LambdaLetter = 'l';
constexpr char LambdaMark = '#';

void putLambdaFormula(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                      const char* column, std::string text) {
    std::vector<std::size_t> at;
    for (std::size_t k = text.find(LambdaMark); k != std::string::npos;
         k = text.find(LambdaMark, k + 1)) {
        text[k] = LambdaLetter;
        at.push_back(k);
    }
    putText(sheet, cellAt(column, row), text);
    for (std::size_t k : at)
        report.FormatSymbolRun(sheet, static_cast<clsExcelReport::Row>(row), column,
                               static_cast<clsExcelReport::Row>(k + 1), 1);
}

} // namespace excel

namespace {

// The group's anchors as a section's blocks ask after them, once for each row of the individual
// table or each anchor of it: by ID, and whether their embedments or load bearing lengths differ.
// Each is read from the group once for the section (the run's results do not change while it is
// written), so that a section of many blocks takes time in proportion to them. A read that fails
// (no group, no anchor 1) fails again each time it is asked, as the group's own reads do.
class SectionAnchors {
public:
    explicit SectionAnchors(const grendolt::Main& pier) : pier_(pier) {}

    const grendolt::collAnchors& group() const { return require(pier_.Anchors()); }

    // The first anchor whose ID is given; nothing when none is.
    const grendolt::cAnchor* withId(long id) {
        if (!indexed_) {
            for (const auto& anchor : group())
                if (anchor)
                    byId_.emplace(anchor->ID, anchor.get());
            indexed_ = true;
        }
        const auto found = byId_.find(id);
        return found == byId_.end() ? nullptr : found->second;
    }
    bool embedmentsDiffer() {
        if (!embedmentsDiffer_)
            embedmentsDiffer_ = excel::embedmentsDiffer(group());
        return *embedmentsDiffer_;
    }
    bool bearingLengthsDiffer() {
        if (!bearingLengthsDiffer_)
            bearingLengthsDiffer_ = excel::bearingLengthsDiffer(group());
        return *bearingLengthsDiffer_;
    }

private:
    const grendolt::Main& pier_;
    bool indexed_ = false;
    std::unordered_map<long, const grendolt::cAnchor*> byId_;
    std::optional<bool> embedmentsDiffer_;
    std::optional<bool> bearingLengthsDiffer_;
};

// The lightweight concrete factor lambda that multiplies the basic strengths Nb, Nsb and Vb
// (ACI 318-08 D.3.6; 0.75 and 0.85 in D.3.4 of the earlier editions): its own line, as phi's.
void writeLambdaLine(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                     const grendolt::Main& pier) {
    putLambdaFormula(report, sheet, row, "C", std::string(1, LambdaMark));
    putText(sheet, cellAt("D", row), "= Lightweight concrete factor = ");
    step([&] {
        putText(sheet, cellAt("G", row),
                excel::formattedValue(require(pier.Concrete()).LightWeightConcreteModFactor()));
    });
}

// A strength of the first anchor that takes tension (or shear), in G of the row.
void putAnchorStrength(const platform::Worksheet& sheet, int row, const grendolt::Main& pier,
                       bool tension, float grendolt::cAnchorCapacity::*strength) {
    step([&] {
        bool found = false;
        const grendolt::cAnchor& a = excel::loadedAnchor(require(pier.Anchors()), tension, &found);
        // With no anchor set to resist tension, the table's cells read N/A, as this line does.
        putText(sheet, cellAt("G", row),
                found || !tension ? excel::formattedValue(require(a.Capacity).*strength)
                                  : std::string("N/A"));
    });
}

// lambda on the row, then Vb = k (l/do)^0.2 sqrt(do) lambda sqrt(f'c) ca1^1.5 (D.6.2.2) of the
// anchor given (the one whose breakout Vb is) at the ca1 printed above, its closing part in F,
// with the load bearing length l (le) on a line between them where it is not the hef printed
// above or where the anchors' l differ: that anchor's embedment held at 8 do, the anchor named
// where the anchors' embedments differ. Returns the row of Vb.
int writeBasicShearStrength(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                            const grendolt::Main& pier, SectionAnchors& anchors,
                            const std::string& closing,
                            const std::function<const grendolt::cAnchor&()>& anchorOfVb,
                            const std::function<double()>& vbValue) {
    writeLambdaLine(report, sheet, row, pier);
    std::optional<double> bearing;
    std::string caption = "l = Load bearing length, min(embedment, 8*do) = ";
    step([&] {
        const grendolt::cAnchor& a = anchorOfVb();
        const double le = excel::loadBearingLength(a);
        const double hef = anchors.group().EffEmbedmentDepthUsed();
        // Where the anchors' l differ, each Vb says which it takes.
        if (excel::formattedValue(le) != excel::formattedValue(hef) ||
            anchors.bearingLengthsDiffer())
            bearing = le;
        if (anchors.embedmentsDiffer() || anchors.bearingLengthsDiffer())
            caption =
                "l = Load bearing length of anchor " + std::to_string(a.ID) + ", min(hef, 8*do) = ";
    });
    const int vb = bearing ? row + 2 : row + 1;
    if (bearing) {
        putText(sheet, cellAt("C", row + 1), caption);
        putText(sheet, cellAt("G", row + 1), excel::formattedValue(*bearing));
    }
    bool rigid = false;
    step([&] { rigid = require(pier.Anchors()).AnchorsRigidlyConnected; });
    // ACI 318 D.6.2.3: 8 for anchors welded or rigidly fixed to the attachment, else 7. The
    // formula starts in C, so that it runs over D and E to its closing part in F; its l (le) is
    // a plain letter, its lambda the Symbol font's.
    putLambdaFormula(report, sheet, vb, "C",
                     rigid ? "Vb = 8*(l/do)^0.2*sqr(do)*#*sqr(fc')*("
                           : "Vb = 7*(l/do)^0.2*sqr(do)*#*sqr(fc')*(");
    putText(sheet, cellAt("F", vb), closing);
    report.FormatSubscriptRun(sheet, static_cast<clsExcelReport::Row>(vb), "F", 2, 2);
    step([&] { putText(sheet, cellAt("G", vb), excel::formattedValue(vbValue())); });
    putText(sheet, cellAt("I", vb), report.EquationReferences[Equation::Vb]);
    return vb;
}

// A cast-in anchor's pullout lines from row + 3: a hooked bolt bears on its hook (D.5.3.5), a
// headed anchor on its head (D.5.3.4), each line printing the one its Np takes.
void writeCastInPullout(const platform::Worksheet& sheet, int row, const grendolt::Main& pier,
                        const std::function<std::string()>& pulloutValue,
                        const std::string& reference) {
    bool hooked = false;
    step([&] {
        hooked = require(require(pier.Anchors()).Item(1)).AnchorType ==
                 grendolt::cvAnchorType::HookedBolt;
    });
    if (hooked) {
        putText(sheet, cellAt("C", row + 3), "eh = Hook length, 3*do to 4.5*do =");
        step([&] {
            const grendolt::cAnchor& a = excel::loadedAnchor(require(pier.Anchors()), true);
            putText(sheet, cellAt("G", row + 3), excel::formattedValue(excel::hookLengthInUse(a)));
        });
    } else {
        putText(sheet, cellAt("C", row + 3), "Abrg = Anchor bearing area =");
        step([&] {
            putText(sheet, cellAt("G", row + 3),
                    excel::formattedValue(require(require(pier.Anchors()).Item(1)).BearingArea));
        });
    }
    putText(sheet, cellAt("C", row + 4), hooked ? "Np = 0.9*fc'*eh*do = " : "Np = Abrg*8*fc' = ");
    step([&] { putText(sheet, cellAt("G", row + 4), pulloutValue()); });
    putText(sheet, cellAt("I", row + 4), reference);
}

// Where the run took a cracking factor other than 1 (uncracked concrete, ACI 318-08 D.5.2.6,
// D.5.3.6), the individual table gives the basic strength times it: the factor's line at row
// and the product's below it, "<name> = <psi>*<basic> = ". Returns the last row written, or the
// row before where the factor is 1.
int writeCrackingFactorLines(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                             const std::string& psi, double factor, const std::string& name,
                             const std::string& basic, double strength,
                             const std::string& reference) {
    if (!(factor > 0) || factor == 1)
        return row - 1;
    report.WritePsiLabel(sheet, static_cast<clsExcelReport::Row>(row), "C", psi, 0, 2,
                         static_cast<clsExcelReport::Row>(psi.size() - 1));
    putText(sheet, cellAt("D", row), "= Cracking factor, uncracked concrete = ");
    putText(sheet, cellAt("G", row), excel::formattedValue(factor));
    putText(sheet, cellAt("I", row), reference);
    const std::string text = name + " = " + psi + "*" + basic + " = ";
    putText(sheet, cellAt("C", row + 1), text);
    const auto at = static_cast<clsExcelReport::Row>(name.size() + 4);
    report.FormatSymbolRun(sheet, static_cast<clsExcelReport::Row>(row + 1), "C", at, 1);
    report.FormatSubscriptRun(sheet, static_cast<clsExcelReport::Row>(row + 1), "C",
                              static_cast<clsExcelReport::Row>(at + 1),
                              static_cast<clsExcelReport::Row>(psi.size() - 1));
    putText(sheet, cellAt("G", row + 1), excel::formattedValue(strength));
    return row + 1;
}

// The breakout of one anchor in shear that the individual table gives (ACI 318 D.6.2): of a
// bolt circle anchor 1's at its radial ca1; of a grid the basic strength Vb of the governing
// strip of the controlling direction (perpendicular to its edge) or, where twice the Vb of the
// other direction's group strip entry is smaller, that (parallel to the edge, D.6.2.1(c)), as
// the run gives every anchor of the grid.
struct AnchorShearBreakout {
    bool round = false;
    // Of a grid whose run named a controlling direction: the governing strip, and where the
    // anchor's breakout is the one parallel to the edge, the strip of the other direction.
    const grendolt::clsStripResult* governing = nullptr;
    const grendolt::clsStripResult* parallel = nullptr;
    std::string direction;
    std::string parallelDirection;
};

AnchorShearBreakout anchorShearBreakoutOf(const grendolt::Main& pier) {
    AnchorShearBreakout b;
    const grendolt::collAnchors& group = require(pier.Anchors());
    b.round = group.PatternShape == grendolt::cvShape::Circular ||
              group.PatternShape == grendolt::cvShape::Octagonal;
    const auto breakout = group.oShearBreakOutObject();
    if (b.round || !breakout)
        return b;
    b.direction = breakout->ControllingShearDirection;
    if (b.direction != "X" && b.direction != "Z")
        return b;
    const bool alongX = b.direction == "X";
    const grendolt::clsShearBreakOutLoad& load =
        require(breakout->Item(breakout->GoverningLoadCombination));
    b.governing = &require(require(alongX ? load.GroupStripXResults : load.GroupStripZResults)
                               .Item(breakout->GoverningStrip));
    // The entries the run gave the anchors their breakout from: the last of each direction.
    const std::int16_t id = breakout->AnchorStripsCombination > 0
                                ? breakout->AnchorStripsCombination
                                : breakout->GoverningLoadCombination;
    const grendolt::clsShearBreakOutLoad& own = require(breakout->Item(id));
    const auto lastOf = [](const std::shared_ptr<grendolt::collStripResults>& list) {
        const grendolt::collStripResults& entries = require(list);
        return &entries.At(entries.Count());
    };
    const grendolt::clsStripResult* perpendicular =
        lastOf(alongX ? own.GroupStripXResults : own.GroupStripZResults);
    const grendolt::clsStripResult* other =
        lastOf(alongX ? own.GroupStripZResults : own.GroupStripXResults);
    const auto twice = static_cast<float>(2.0 * other->BasicStrengthVb);
    if (twice < perpendicular->BasicStrengthVb) {
        b.parallel = other;
        b.parallelDirection = alongX ? "Z" : "X";
    }
    return b;
}

// ca1 that Vb takes, then ca2 that psi ed,V takes, from row + 3: of a grid the governing strip's
// edge distances; of a bolt circle its radial edge distance, and its side distance in the words
// and under the name the group's lines give it.
void writeShearBreakoutEdgeDistances(clsExcelReport& report, const platform::Worksheet& sheet,
                                     int row, const grendolt::Main& pier,
                                     const AnchorShearBreakout& taken) {
    using Row = clsExcelReport::Row;
    putText(sheet, cellAt("C", row + 3), report.EdgeC1Symbol);
    report.FormatSubscriptRun(sheet, static_cast<Row>(row + 3), "C", 2, 2);
    putText(sheet, cellAt("D", row + 3),
            taken.round ? "Effective edge distance - Radial Dir = "
                        : "Governing effective edge distance = ");
    step([&] {
        putText(sheet, cellAt("G", row + 3),
                excel::formattedValue(taken.round
                                          ? require(pier.Anchors()).LimitingShearEdgeDistanceC1X()
                                          : require(taken.governing).EffEdgeDistanceCa1));
    });
    if (taken.round) {
        step([&] {
            const grendolt::collAnchors& group = require(pier.Anchors());
            putText(sheet, cellAt("C", row + 4),
                    report.EdgeC2Symbol + " = " + excel::circleSideDistanceCaption(group));
            putText(sheet, cellAt("G", row + 4),
                    excel::formattedValue(group.BoltCircleShearSideDistance()));
        });
    } else {
        putText(sheet, cellAt("C", row + 4), report.EdgeC2Symbol);
        report.FormatSubscriptRun(sheet, static_cast<Row>(row + 4), "C", 2, 2);
        putText(sheet, cellAt("D", row + 4), "Perpendicular edge distance = ");
        step([&] {
            putText(sheet, cellAt("G", row + 4),
                    excel::formattedValue(require(taken.governing).MinPerpEdgeDistanceCa2Min));
        });
    }
    for (const int r : {row + 3, row + 4})
        putText(sheet, cellAt("I", r), report.EquationReferences[Equation::ShearEdgeDistance]);
}

// Where the anchor's breakout is the one parallel to an edge (D.6.2.1(c)), below Vb at row: the
// strip of the other direction taken perpendicular to its edge, its ca1, the le of its anchor
// where that is not the one Vb above took, its Vb by the formula above, and twice it, the value
// of the individual table. Returns the row of the last line.
int writeAnchorParallelBreakout(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                                SectionAnchors& anchors, const AnchorShearBreakout& taken,
                                const grendolt::cAnchor& anchorAbove) {
    const grendolt::clsStripResult& strip = *taken.parallel;
    putText(sheet, cellAt("C", row + 1),
            "Shear along " + taken.direction + " parallel to the edge: the strip of direction " +
                taken.parallelDirection + ", taken perpendicular to its edge");
    putText(sheet, cellAt("C", row + 2), report.EdgeC1Symbol);
    report.FormatSubscriptRun(sheet, static_cast<clsExcelReport::Row>(row + 2), "C", 2, 2);
    putText(sheet, cellAt("D", row + 2), "Effective edge distance of the strip = ");
    putText(sheet, cellAt("G", row + 2), excel::formattedValue(strip.EffEdgeDistanceCa1));
    putText(sheet, cellAt("I", row + 2), report.EquationReferences[Equation::ShearEdgeDistance]);
    int at = row + 3;
    const grendolt::collAnchors& group = anchors.group();
    const grendolt::cAnchor* own = anchors.withId(strip.BasicStrengthAnchorID);
    if (own && (excel::formattedValue(excel::loadBearingLength(*own)) !=
                    excel::formattedValue(excel::loadBearingLength(anchorAbove)) ||
                anchors.bearingLengthsDiffer())) {
        putText(sheet, cellAt("C", at),
                "l = Load bearing length of anchor " + std::to_string(own->ID) +
                    ", min(hef, 8*do) = ");
        putText(sheet, cellAt("G", at), excel::formattedValue(excel::loadBearingLength(*own)));
        ++at;
    }
    putText(sheet, cellAt("C", at), "Vb = Basic breakout strength of one anchor = ");
    putText(sheet, cellAt("G", at), excel::formattedValue(strip.BasicStrengthVb));
    putText(sheet, cellAt("I", at), report.EquationReferences[Equation::Vb]);
    ++at;
    putText(sheet, cellAt("C", at), "Vcb = Parallel to the edge, 2*Vb = ");
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(group, false);
        putText(sheet, cellAt("G", at),
                excel::formattedValue(require(a.Capacity).ShearConcBreakOutStrength));
    });
    return at;
}

// One anchor's own edge distances toward the face of a shear direction (ACI 318 D.6.2), from
// row: ca1 to that face and ca2, and where ca1 is limited in a narrow, thin member (D.6.2.4) the
// larger ca2, the thickness ha and the ca1 taken. Returns the last row written.
int writeOwnEdgeDistances(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                          const grendolt::Main& pier, long id, const grendolt::OwnShearEdge& edge) {
    using Row = clsExcelReport::Row;
    const auto symbolLine = [&](int r, const std::string& symbol, const std::string& words,
                                double value) {
        putText(sheet, cellAt("C", r), symbol);
        report.FormatSubscriptRun(sheet, static_cast<Row>(r), "C", 2, 2);
        putText(sheet, cellAt("D", r), words);
        putText(sheet, cellAt("G", r), excel::formattedValue(value));
        putText(sheet, cellAt("I", r), report.EquationReferences[Equation::ShearEdgeDistance]);
    };
    bool given = false;
    step([&] { given = require(pier.Anchors()).ConsiderUserShearEdgeDistances(); });
    symbolLine(row, report.EdgeC1Symbol,
               given ? "Edge distance given, for anchor " + std::to_string(id) + " = "
                     : "Edge distance of anchor " + std::to_string(id) + " toward " +
                           edge.Direction + " = ",
               edge.Ca1);
    symbolLine(row + 1, report.EdgeC2Symbol, "Perpendicular edge distance = ", edge.Ca2Min);
    if (!edge.Limited())
        return row + 1;
    // All three under 1.5 ca1: ca1 is taken as the larger of ca2,max / 1.5 and ha / 1.5 (ha / 1.5
    // under the 2002 edition).
    const bool thicknessOnly = report.DesignCode == Aci2002;
    const auto captionLine = [&](int r, const std::string& text, double value, bool symbol) {
        putText(sheet, cellAt("C", r), text);
        if (symbol)
            report.FormatSubscriptRun(sheet, static_cast<Row>(r), "C", 2, 2);
        putText(sheet, cellAt("G", r), excel::formattedValue(value));
        putText(sheet, cellAt("I", r), report.EquationReferences[Equation::ShearEdgeDistance]);
    };
    captionLine(row + 2,
                report.EdgeC2Symbol + "max = Larger perpendicular distance = ", edge.Ca2Max, true);
    float ha = 0;
    step([&] { ha = require(pier.Geometry()).Height; });
    captionLine(row + 3, "ha = Member thickness = ", ha, false);
    captionLine(row + 4,
                report.EdgeC1Symbol +
                    (thicknessOnly ? " = Limited, ha/1.5 = "
                                   : " = Limited, max(" + report.EdgeC2Symbol + "max, ha)/1.5 = "),
                edge.Ca1Used, true);
    return row + 4;
}

// The single-anchor shear breakout of a grid as the individual table gives it, one block for each
// of its rows: the row's first anchor's own edge distances and Vb perpendicular to the edge of the
// controlling direction, and where twice its Vb toward the face across is smaller, that
// (parallel to the edge, D.6.2.1(c)). Empty where the run gave no anchor its own.
struct OwnBreakoutRow {
    excel::IndividualRow row;
    const grendolt::cAnchor* anchor = nullptr;
    bool alongX = true;
};

std::vector<OwnBreakoutRow> ownBreakoutRows(const grendolt::Main& pier, SectionAnchors& anchors) {
    const grendolt::collAnchors& group = anchors.group();
    if (group.PatternShape != grendolt::cvShape::Rectangular &&
        group.PatternShape != grendolt::cvShape::Other)
        return {};
    const auto breakout = group.oShearBreakOutObject();
    if (!breakout)
        return {};
    const std::string& direction = breakout->ControllingShearDirection;
    if (direction != "X" && direction != "Z")
        return {};
    std::vector<OwnBreakoutRow> rows;
    for (const excel::IndividualRow& r : excel::individualRows(pier)) {
        if (r.cells[excel::ShearBreakoutCell] == "N/A")
            continue; // no shear: nothing to work out
        const grendolt::cAnchor* a = anchors.withId(r.first);
        if (!a)
            return {};
        const grendolt::cAnchorCapacity& c = require(a->Capacity);
        if (c.ShearEdgeX.Direction.empty() || c.ShearEdgeZ.Direction.empty() ||
            c.ParallelEdgeX.Direction.empty() || c.ParallelEdgeZ.Direction.empty())
            return {};
        rows.push_back({r, a, direction == "X"});
    }
    return rows;
}

// One anchor's lines from the row after last: its own edge distances and Vb perpendicular to the
// edge, and where twice its Vb toward the face across is smaller, that. Returns its last row.
int writeOwnBreakoutLines(clsExcelReport& report, const platform::Worksheet& sheet, int last,
                          const grendolt::Main& pier, SectionAnchors& anchors,
                          const std::string& closing, const grendolt::cAnchor& a, bool alongX) {
    const grendolt::cAnchorCapacity& c = require(a.Capacity);
    const grendolt::OwnShearEdge& perpendicular = alongX ? c.ShearEdgeX : c.ShearEdgeZ;
    // Parallel to the edge: toward the face across that gives the lesser, whichever way a shear
    // across points.
    const grendolt::OwnShearEdge& across = alongX ? c.ParallelEdgeX : c.ParallelEdgeZ;
    const float vb = alongX ? c.ShearConcBreakOutStrengthX : c.ShearConcBreakOutStrengthZ;
    const auto vbAcross = static_cast<float>(
        (alongX ? c.ShearParallelConcBreakOutStrengthX : c.ShearParallelConcBreakOutStrengthZ) /
        2.0);
    const int edges = writeOwnEdgeDistances(report, sheet, last + 1, pier, a.ID, perpendicular);
    last = writeBasicShearStrength(
        report, sheet, edges + 1, pier, anchors, closing,
        [&]() -> const grendolt::cAnchor& { return a; }, [&] { return double(vb); });
    if (!(c.ShearConcBreakOutStrength < vb))
        return last;
    putText(sheet, cellAt("C", last + 1),
            "Shear along " + std::string(alongX ? "X" : "Z") + " parallel to the edge: toward " +
                across.Direction + ", taken perpendicular to that edge");
    last = writeOwnEdgeDistances(report, sheet, last + 2, pier, a.ID, across) + 1;
    putText(sheet, cellAt("C", last), "Vb = Basic breakout strength of one anchor = ");
    putText(sheet, cellAt("G", last), excel::formattedValue(vbAcross));
    putText(sheet, cellAt("I", last), report.EquationReferences[Equation::Vb]);
    ++last;
    putText(sheet, cellAt("C", last), "Vcb = Parallel to the edge, 2*Vb = ");
    putText(sheet, cellAt("G", last), excel::formattedValue(c.ShearConcBreakOutStrength));
    return last;
}

// The edge distances an anchor's lines print, as printed: anchors of the same print the same
// lines.
std::string printedEdges(const grendolt::cAnchor& a) {
    const grendolt::cAnchorCapacity& c = require(a.Capacity);
    std::string text;
    for (const grendolt::OwnShearEdge* e :
         {&c.ShearEdgeX, &c.ShearEdgeZ, &c.ParallelEdgeX, &c.ParallelEdgeZ})
        for (const float value : {e->Ca1, e->Ca1Used, e->Ca2Max, e->Ca2Min})
            text += excel::formattedValue(value) + " ";
    return text;
}

// One row's block from E: the lines of each of its anchors whose edge distances differ from
// those printed before it (a row stands for anchors of the same strengths, not the same edge
// distances: "3 To 4" of a mirror image). Returns its last row.
int writeOwnBreakoutBlock(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                          const grendolt::Main& pier, SectionAnchors& anchors,
                          const std::string& closing, const OwnBreakoutRow& own) {
    putText(sheet, cellAt("B", E + 2), "Concrete Breakout Strength, " + own.row.anchorsText());
    std::unordered_set<std::string> printed;
    int last = E + 2;
    for (long id = own.row.first; id <= own.row.last; ++id) {
        const grendolt::cAnchor* a = id == own.anchor->ID ? own.anchor : anchors.withId(id);
        if (!a || !a->Capacity)
            continue;
        if (!printed.insert(printedEdges(*a)).second)
            continue;
        last = writeOwnBreakoutLines(report, sheet, last, pier, anchors, closing, *a, own.alongX);
    }
    return last;
}

} // namespace

bool clsExcelReport::WriteIndividualBasis(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    return WriteBasisSection(
        Sheet, CurrentRow, EndRow, "BASIS - INDIVIDUAL ANCHOR CAPACITIES",
        {&clsExcelReport::WriteBasisTensionSteel, &clsExcelReport::WriteBasisTensionBreakout,
         &clsExcelReport::WriteBasisPullout, &clsExcelReport::WriteBasisSideFaceBlowout,
         &clsExcelReport::WriteBasisShearSteel, &clsExcelReport::WriteBasisShearBreakout,
         &clsExcelReport::WriteBasisPryout});
}

bool clsExcelReport::WriteBasisSection(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow,
                                       const std::string& Title,
                                       const std::vector<BasisBlock>& Blocks) {
    const Row S = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(S), Title);
    WriteSectionTitle(Sheet, "I", std::to_string(S), "EQUATIONS");
    // From the right, so that the title runs over H rather than past the printed page.
    alignCell(Sheet, cellAt("I", S), platform::CellAlignment::Right);
    // Each block starts two rows below the last line of the one before. One that runs past the
    // end of its page (as CheckPageFit measures it) starts the next page instead: the break goes
    // above the empty row before its first line.
    for (BasisBlock block : Blocks) {
        const Row before = CurrentRow;
        (this->*block)(Sheet, CurrentRow, EndRow);
        if (EndRow + FitMargin + PageExtraLines + HeaderExtraLines - LastPageBreakRow >
                RowsPerPage &&
            before + 1 > LastPageBreakRow + RowsAboveBlockOnNewPage) {
            // The cursors stay at the block's end: the break only moves the page's top.
            Row pageTop = before;
            step([&] { pageTop = reportRow(before + 1); });
            Row unused = pageTop;
            InsertPageBreak(Sheet, pageTop, unused);
        }
    }
    formatEquationColumn(Sheet, S + 1, EndRow);
    AdvanceRowAfterTable(CurrentRow, EndRow, S, EndRow - S, 0);
    return true;
}

bool clsExcelReport::WriteBasisTensionSteel(platform::Worksheet Sheet, Row& CurrentRow,
                                            Row& EndRow) {
    const int E = CurrentRow;
    putText(Sheet, cellAt("A", E + 2), "STRENGTH IN TENSION");
    boldCell(Sheet, cellAt("A", E + 2));
    putText(Sheet, cellAt("B", E + 4), "Steel Strength");
    putText(Sheet, cellAt("C", E + 5), "Ase = Anchor Area =");
    step([&] {
        putText(Sheet, cellAt("G", E + 5),
                excel::formattedValue(require(require(Pier->Anchors()).Item(1)).RootArea));
    });
    putText(Sheet, cellAt("C", E + 6), "Ns = Ase*fut =");
    putAnchorStrength(Sheet, E + 6, *Pier, true, &grendolt::cAnchorCapacity::TensileSteelStrength);
    putText(Sheet, cellAt("I", E + 6), EquationReferences[Equation::Ns]);
    step([&] { CurrentRow = reportRow(E + 6); });
    EndRow = CurrentRow;
    return true;
}

namespace {

// The rows of the individual table whose first anchor resists tension (or shear), each with that
// anchor, where the cell given differs among them: each row then has a block of its own. Empty
// where one value stands for all, or where an anchor cannot be read.
using RowAnchors = std::vector<std::pair<excel::IndividualRow, const grendolt::cAnchor*>>;
RowAnchors rowsApart(const grendolt::Main& pier, std::size_t cell, bool tension) {
    const std::vector<excel::IndividualRow> rows = excel::individualRows(pier);
    if (rows.size() < 2)
        return {};
    SectionAnchors anchors(pier);
    RowAnchors taken;
    for (const excel::IndividualRow& r : rows) {
        const grendolt::cAnchor* a = anchors.withId(r.first);
        if (!a)
            return {};
        if (tension ? a->HasTension : a->HasShear)
            taken.emplace_back(r, a);
    }
    for (const auto& [row, anchor] : taken)
        if (row.cells[cell] != taken.front().first.cells[cell])
            return taken;
    return {};
}

// The hef of an anchor's own Nb; the group's where the run worked none out.
double ownEmbedment(const grendolt::Main& pier, const grendolt::cAnchor& a) {
    if (a.BasicBreakoutEmbedment() > 0)
        return a.BasicBreakoutEmbedment();
    double hef = 0;
    step([&] { hef = require(pier.Anchors()).EffEmbedmentDepthUsed(); });
    return hef;
}

// One anchor's breakout block from E under its title (D.5.2.2): its own hef (named where the
// anchors' embedments differ), kc, lambda and Nb, then Ncb = psi c,N Nb where the run took a psi
// c,N other than 1, as the individual table gives it. Returns the last row written.
int writeTensionBreakoutBlock(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                              const grendolt::Main& pier, SectionAnchors& anchors,
                              const std::string& title, const grendolt::cAnchor& a) {
    putText(sheet, cellAt("B", E + 2), title);
    bool differ = false;
    step([&] { differ = anchors.embedmentsDiffer(); });
    putText(sheet, cellAt("C", E + 3),
            differ ? "hef = Effective embedment depth of anchor " + std::to_string(a.ID) + " = "
                   : std::string("hef = Effective embedment depth = "));
    putText(sheet, cellAt("G", E + 3), excel::formattedValue(ownEmbedment(pier, a)));
    putText(sheet, cellAt("I", E + 3), report.EquationReferences[Equation::Hef]);
    putText(sheet, cellAt("C", E + 4), "Kc = Coefficient for basic breakout strength = ");
    putText(sheet, cellAt("G", E + 4), excel::formattedValue(a.BasicConcBreakoutTensionCoeffKc()));
    step([&] {
        if (excel::givenKc(require(pier.Anchors())))
            report.WriteUserValueMark(sheet, static_cast<clsExcelReport::Row>(E + 4), "H",
                                      report.UserValueMark);
    });
    writeLambdaLine(report, sheet, E + 5, pier);
    putLambdaFormula(report, sheet, E + 6, "C",
                     "Nb = Kc*#*sqr(fc')*(hef^1.5) or 16*#*sqr(fc')*(hef^5/3) = ");
    step([&] {
        putText(sheet, cellAt("G", E + 6),
                excel::formattedValue(require(a.Capacity).TensileConcBreakOutStrength));
    });
    putText(sheet, cellAt("I", E + 6), report.EquationReferences[Equation::Nb]);
    int last = E + 6;
    step([&] {
        const AnchorTensionStrengths taken = anchorTensionStrengths(pier, a);
        last =
            writeCrackingFactorLines(report, sheet, E + 7, report.PsiCN, taken.psiCN, "Ncb", "Nb",
                                     taken.breakout, report.EquationReferences[Equation::PsiCN]);
    });
    return last;
}

// The group's hef and its Nb where no block above is of that hef (its shallowest anchor resists
// no tension): the Nb that the group's breakout lines take (D.5.2.1). Returns the last row, or
// the row before E + 2 where one above is of that hef.
int writeGroupEmbedmentBlock(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                             const grendolt::Main& pier, const std::vector<std::string>& printed) {
    const grendolt::collAnchors& group = require(pier.Anchors());
    const std::string hef = excel::formattedValue(group.EffEmbedmentDepthUsed());
    if (!excel::embedmentsDiffer(group) ||
        std::find(printed.begin(), printed.end(), hef) != printed.end())
        return E;
    putText(sheet, cellAt("B", E + 2), "Concrete Breakout Strength of the group");
    putText(sheet, cellAt("C", E + 3),
            "hef = Effective embedment depth, the shallowest anchor's = ");
    putText(sheet, cellAt("G", E + 3), hef);
    putText(sheet, cellAt("I", E + 3), report.EquationReferences[Equation::Hef]);
    putText(sheet, cellAt("C", E + 4), "Kc = Coefficient for basic breakout strength = ");
    putText(sheet, cellAt("G", E + 4),
            excel::formattedValue(require(group.Item(1)).BasicConcBreakoutTensionCoeffKc()));
    putLambdaFormula(report, sheet, E + 5, "C",
                     "Nb = Kc*#*sqr(fc')*(hef^1.5) or 16*#*sqr(fc')*(hef^5/3) = ");
    putText(sheet, cellAt("G", E + 5), excel::formattedValue(group.GroupBasicBreakoutStrength()));
    putText(sheet, cellAt("I", E + 5), report.EquationReferences[Equation::Nb]);
    return E + 5;
}

} // namespace

bool clsExcelReport::WriteBasisTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    static const std::string title = "Concrete Breakout Strength";
    // Each anchor's Nb is of its own hef; a row of the individual table whose value differs has
    // a block of its own, else one block of the first anchor in tension.
    RowAnchors own;
    step([&] { own = rowsApart(*Pier, excel::BreakoutCell, true); });
    if (own.empty())
        step([&] {
            own.emplace_back(excel::IndividualRow{},
                             &excel::loadedAnchor(require(Pier->Anchors()), true));
        });
    std::vector<std::string> printed;
    SectionAnchors anchors(*Pier);
    for (const auto& [row, anchor] : own) {
        const int last = writeTensionBreakoutBlock(
            *this, Sheet, CurrentRow, *Pier, anchors,
            row.first > 0 ? title + ", " + row.anchorsText() : title, *anchor);
        printed.push_back(excel::formattedValue(ownEmbedment(*Pier, *anchor)));
        step([&] { CurrentRow = reportRow(last); });
        EndRow = CurrentRow;
    }
    step([&] {
        const int last = writeGroupEmbedmentBlock(*this, Sheet, CurrentRow, *Pier, printed);
        CurrentRow = reportRow(last);
    });
    EndRow = CurrentRow;
    return true;
}

namespace {

// The bonded product's bond stress tau k at E + 4 and, where it gives one, its increase for the
// concrete's strength on the free line above it: Nao multiplies both. Returns the increase
// (percent, 0 for none).
double writeBondStressLines(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                            const grendolt::Main& pier) {
    report.WritePsiLabel(sheet, static_cast<clsExcelReport::Row>(E + 4), "C", "Tk", 0, 2, 4);
    putText(sheet, cellAt("D", E + 4), "= Characteristic bond stress (ksi) = ");
    double increase = 0;
    step([&] {
        const auto& product = require(pier.PostInstalledAnchorProperties());
        putText(sheet, cellAt("G", E + 4), excel::formattedValue(product.PullOutStrength));
        increase = product.PercentIncreaseBondStrengthCompStrength;
    });
    if (increase != 0) {
        putText(sheet, cellAt("C", E + 3), excel::bondStrengthIncreaseCaption);
        putText(sheet, cellAt("G", E + 3), excel::formattedValue(increase));
    }
    return increase;
}

// One bonded anchor's bond block from E under its title: tau k (and the product's increase for
// the concrete's strength), the anchor's own embedment, named, and its basic bond strength Nao =
// tau k pi da hef, the individual table's value (N/A where it has none). Returns the row of Nao.
int writeOwnBondBlock(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                      const grendolt::Main& pier, const std::string& title,
                      const grendolt::cAnchor& a) {
    putText(sheet, cellAt("B", E + 2), title);
    const double increase = writeBondStressLines(report, sheet, E, pier);
    putText(sheet, cellAt("C", E + 5), "hef = Embedment of anchor " + std::to_string(a.ID) + " = ");
    putText(sheet, cellAt("G", E + 5), excel::formattedValue(a.EmbedmentDepth));
    putText(sheet, cellAt("C", E + 6), excel::basicBondStrengthCaption(increase));
    const float nao = require(a.Capacity).TensilePullOutStrength;
    putText(sheet, cellAt("G", E + 6), nao > 0 ? excel::formattedValue(nao) : std::string("N/A"));
    return E + 6;
}

// Bonded anchors whose rows of the individual table differ in bond: a block for each row, the
// cursors at the last. False where one block stands for every row.
bool writeOwnBondBlocks(clsExcelReport& report, const platform::Worksheet& sheet,
                        const grendolt::Main& pier, clsExcelReport::Row& current,
                        clsExcelReport::Row& end) {
    RowAnchors own;
    if (pulloutKindOf(pier) == PulloutKind::Bond)
        step([&] { own = rowsApart(pier, excel::PulloutCell, true); });
    for (const auto& [row, anchor] : own) {
        int last = current;
        step([&] {
            last = writeOwnBondBlock(report, sheet, current, pier,
                                     "Bond Strength, " + row.anchorsText(), *anchor);
        });
        step([&] { current = reportRow(last); });
        end = current;
    }
    return !own.empty();
}

} // namespace

bool clsExcelReport::WriteBasisPullout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    if (writeOwnBondBlocks(*this, Sheet, *Pier, CurrentRow, EndRow))
        return true;
    const int E = CurrentRow;
    std::optional<grendolt::cvInstallMethod> method;
    step([&] { method = require(require(Pier->Anchors()).Item(1)).InstallMethod; });
    const PulloutKind kind = pulloutKindOf(*Pier);
    const bool bonded = kind == PulloutKind::Bond;
    if (kind == PulloutKind::Pullout)
        putText(Sheet, cellAt("B", E + 2), "Concrete Pullout Strength");
    else if (bonded)
        putText(Sheet, cellAt("B", E + 2), "Bond Strength");
    // The pullout value: N/A for a post-installed anchor in tension that has none, and where no
    // anchor is set to resist tension (the table's cells read N/A); there a bonded anchor's bond
    // strength Nao is still the one its pryout takes.
    auto pulloutValue = [&] {
        bool found = false;
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), true, &found);
        if (!found)
            return bonded ? excel::formattedValue(a.PryoutBondStrength()) : std::string("N/A");
        const std::string value = excel::formattedValue(require(a.Capacity).TensilePullOutStrength);
        if (method == grendolt::cvInstallMethod::PostInstalled && platform::val(value) <= 0)
            return std::string("N/A");
        return value;
    };
    const std::string reference = bonded ? std::string() : EquationReferences[Equation::Np];
    // Npn = psi c,P Np (D.5.3.1) where the run took a psi c,P other than 1, as the table gives it.
    auto pulloutFactor = [&](int after) {
        int end = after;
        step([&] {
            const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), true);
            const AnchorTensionStrengths taken = anchorTensionStrengths(*Pier, a);
            if (taken.pullout > 0)
                end = writeCrackingFactorLines(*this, Sheet, after + 1, PsiCP, taken.psiCP, "Npn",
                                               "Np", taken.pullout,
                                               EquationReferences[Equation::PsiCP]);
        });
        return end;
    };
    int last = E + 2;
    if (method == grendolt::cvInstallMethod::CastIn) {
        writeCastInPullout(Sheet, E, *Pier, pulloutValue, reference);
        last = E + 4;
        last = pulloutFactor(last);
    } else if (method == grendolt::cvInstallMethod::PostInstalled && bonded) {
        const double strengthIncrease = writeBondStressLines(*this, Sheet, E, *Pier);
        // The anchor's own embedment, where Nao takes another than the hef printed above.
        std::optional<double> embedment;
        step([&] { embedment = excel::bondEmbedmentApart(*Pier); });
        if (embedment) {
            putText(Sheet, cellAt("C", E + 5), excel::bondEmbedmentCaption);
            putText(Sheet, cellAt("G", E + 5), excel::formattedValue(*embedment));
        }
        last = embedment ? E + 6 : E + 5;
        putText(Sheet, cellAt("C", last), excel::basicBondStrengthCaption(strengthIncrease));
        step([&] { putText(Sheet, cellAt("G", last), pulloutValue()); });
        putText(Sheet, cellAt("I", last), reference);
    } else if (method == grendolt::cvInstallMethod::PostInstalled) {
        putText(Sheet, cellAt("C", E + 3), "Np = Pullout strength, the product's value = ");
        step([&] { putText(Sheet, cellAt("G", E + 3), pulloutValue()); });
        putText(Sheet, cellAt("I", E + 3), reference);
        last = E + 3;
        last = pulloutFactor(last);
    }
    step([&] { CurrentRow = reportRow(last); });
    EndRow = CurrentRow;
    return true;
}

namespace {

// One side-face blowout block from E (D.5.4.1) under its title: where it applies, the anchor's own
// c, ca2 (of a round or octagonal member with the diameter D it is worked from) and corner factor
// above Nsb, so that Nsb recomputes; N/A where side-face blowout does not concern the anchor.
// Returns the row of Nsb.
int writeSideFaceBlock(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                       const grendolt::Main& pier, const std::string& title,
                       const grendolt::cAnchor* anchor, const std::string& value,
                       bool notAvailable) {
    if (!title.empty())
        putText(sheet, cellAt("B", E + 2), title);
    const bool applies = anchor && !notAvailable && platform::val(value) > 0;
    std::optional<excel::SideFaceCircle> circle;
    step([&] { circle = excel::sideFaceCircle(pier); });
    const int ca2 = circle ? E + 5 : E + 4;
    const int nsb = applies ? ca2 + 2 : E + 3;
    if (applies) {
        putText(sheet, cellAt("C", E + 3),
                "c = Ca1, the least edge distance of anchor " + std::to_string(anchor->ID) + " = ");
        putText(sheet, cellAt("G", E + 3), excel::formattedValue(anchor->SideFaceEdgeDistance()));
        if (circle) {
            putText(sheet, cellAt("C", E + 4), circle->caption);
            putText(sheet, cellAt("G", E + 4), excel::formattedValue(circle->diameter));
        }
        putText(sheet, cellAt("C", ca2),
                circle ? excel::sideFaceRoundCa2Caption
                       : "Ca2 = Edge distance square to that edge = ");
        putText(sheet, cellAt("G", ca2),
                excel::formattedValue(anchor->SideFacePerpendicularEdgeDistance()));
        putText(sheet, cellAt("C", ca2 + 1), excel::sideFaceCornerFactorCaption);
        putText(sheet, cellAt("G", ca2 + 1),
                excel::formattedValue(anchor->C2CRatioForSideFaceBlowout()));
    }
    putLambdaFormula(report, sheet, nsb, "C",
                     applies ? excel::sideFaceStrengthCaption
                             : "Nsb = 160*c*sqr(Abrg)*#*sqr(fc') ");
    if (notAvailable)
        putText(sheet, cellAt("G", nsb), "N/A");
    else if (anchor)
        putText(sheet, cellAt("G", nsb), value);
    putText(sheet, cellAt("I", nsb), report.EquationReferences[Equation::Nsb]);
    return nsb;
}

// The anchors a row of the individual table stands for, its first (given) first.
std::vector<const grendolt::cAnchor*> anchorsOfRow(SectionAnchors& group,
                                                   const excel::IndividualRow& row,
                                                   const grendolt::cAnchor* first) {
    std::vector<const grendolt::cAnchor*> anchors{first};
    step([&] {
        for (long id = row.first + 1; id <= row.last; ++id)
            if (const grendolt::cAnchor* a = group.withId(id))
                anchors.push_back(a);
    });
    return anchors;
}

// The side-face blowout lines of an anchor as printed: c, ca2 and the corner factor.
std::string sideFaceEdges(const grendolt::cAnchor& a) {
    return excel::formattedValue(a.SideFaceEdgeDistance()) + " " +
           excel::formattedValue(a.SideFacePerpendicularEdgeDistance()) + " " +
           excel::formattedValue(a.C2CRatioForSideFaceBlowout());
}

} // namespace

bool clsExcelReport::WriteBasisSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    static const std::string title = "Concrete Side-face Blowout Strength";
    RowAnchors own;
    step([&] { own = rowsApart(*Pier, excel::SideFaceCell, true); });
    if (!own.empty()) {
        // A block of its own for each row of the individual table in tension, each worked from
        // the row's first anchor's own edge distances.
        SectionAnchors anchors(*Pier);
        for (const auto& [row, anchor] : own) {
            std::string value;
            step([&] {
                value = excel::formattedValue(
                    require(anchor->Capacity).TensileConcSideFaceBlowoutStrength);
            });
            // Each anchor of the row whose c, ca2 and corner factor differ from those printed
            // before it has its own lines under the row's title.
            std::unordered_set<std::string> printed;
            for (const grendolt::cAnchor* a : anchorsOfRow(anchors, row, anchor)) {
                const std::string edges = sideFaceEdges(*a);
                if (printed.count(edges))
                    continue;
                const int nsb = writeSideFaceBlock(
                    *this, Sheet, printed.empty() ? CurrentRow : CurrentRow - 2, *Pier,
                    printed.empty() ? title + ", " + row.anchorsText() : std::string(), a, value,
                    platform::val(value) == 0);
                printed.insert(edges);
                step([&] { CurrentRow = reportRow(nsb); });
                EndRow = CurrentRow;
            }
        }
        return true;
    }
    // The first anchor in tension, of the group's least edge distance (D.5.4.1): N/A where
    // side-face blowout does not concern it.
    std::string value;
    bool notAvailable = false;
    const grendolt::cAnchor* anchor = nullptr;
    step([&] {
        bool found = false;
        anchor = &excel::loadedAnchor(require(Pier->Anchors()), true, &found);
        value = excel::formattedValue(require(anchor->Capacity).TensileConcSideFaceBlowoutStrength);
        notAvailable = !found || platform::val(value) == 0;
    });
    const int nsb =
        writeSideFaceBlock(*this, Sheet, CurrentRow, *Pier, title, anchor, value, notAvailable);
    step([&] { CurrentRow = reportRow(nsb); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisShearSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const int E = CurrentRow;
    putText(Sheet, cellAt("A", E + 2), "STRENGTH IN SHEAR");
    boldCell(Sheet, cellAt("A", E + 2));
    putText(Sheet, cellAt("B", E + 4), "Steel Strength");
    std::string formula;
    bool productValue = false;
    step([&] { productValue = excel::productShearSteelStrength(*Pier); });
    if (productValue)
        formula = "Vs = Steel strength in shear, the product's value = ";
    else if (DesignCode == Aci2002)
        formula = "Vs = Ase*fut, 0.6Ase*fut or 0.6Ase*fut+0.4Asl*futsl =";
    else if (laterEdition(DesignCode))
        formula = "Vs = (Ase*fut) or (0.6*Ase*fut)=";
    putText(Sheet, cellAt("C", E + 5), formula);
    putAnchorStrength(Sheet, E + 5, *Pier, false, &grendolt::cAnchorCapacity::ShearSteelStrength);
    putText(Sheet, cellAt("I", E + 5), EquationReferences[Equation::Vs]);
    step([&] { CurrentRow = reportRow(E + 5); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisShearBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                             Row& EndRow) {
    const int E = CurrentRow;
    std::string closing;
    if (DesignCode == Aci2002)
        closing = "C1 ^1.5)";
    else if (laterEdition(DesignCode))
        closing = "Ca1^1.5)";
    SectionAnchors anchors(*Pier);
    std::vector<OwnBreakoutRow> own;
    step([&] { own = ownBreakoutRows(*Pier, anchors); });
    if (!own.empty()) {
        // A block of its own for each row of the individual table, each anchor's breakout
        // worked from its own edge distances.
        for (const OwnBreakoutRow& row : own) {
            const int last =
                writeOwnBreakoutBlock(*this, Sheet, CurrentRow, *Pier, anchors, closing, row);
            step([&] { CurrentRow = reportRow(last); });
            EndRow = CurrentRow;
        }
        return true;
    }
    putText(Sheet, cellAt("B", E + 2), "Concrete Breakout Strength");
    AnchorShearBreakout taken;
    step([&] { taken = anchorShearBreakoutOf(*Pier); });
    writeShearBreakoutEdgeDistances(*this, Sheet, E, *Pier, taken);
    // Vb of a grid is the governing strip's, of the anchor of least le among its own; of a bolt
    // circle anchor 1's.
    const auto anchorOfVb = [&]() -> const grendolt::cAnchor& {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        if (taken.round)
            return require(group.Item(1));
        const grendolt::cAnchor* strip =
            anchors.withId(require(taken.governing).BasicStrengthAnchorID);
        return strip ? *strip : excel::loadedAnchor(group, false);
    };
    // Vb at the ca1 above: of a grid the governing strip's own; of a bolt circle the anchors'
    // basic strength at its radial ca1.
    const auto vbValue = [&]() -> double {
        if (taken.governing)
            return taken.governing->BasicStrengthVb;
        const grendolt::collAnchors& group = require(Pier->Anchors());
        return require(excel::loadedAnchor(group, false).Capacity).ShearConcBreakOutStrength;
    };
    int last = writeBasicShearStrength(*this, Sheet, E + 5, *Pier, anchors, closing, anchorOfVb,
                                       vbValue);
    if (taken.parallel)
        last = writeAnchorParallelBreakout(*this, Sheet, last, anchors, taken, anchorOfVb());
    step([&] { CurrentRow = reportRow(last); });
    EndRow = CurrentRow;
    return true;
}

namespace {

// One anchor's pryout block from E under its title (D.6.3.1): kcp, the anchor's own breakout
// strength (Ncb where psi c,N is not 1, else Nb) and of a bonded anchor its own bond strength Nao,
// whether it resists tension or not, then Vcp = kcp times the lesser, the individual table's
// value. Returns the row of Vcp.
int writeOwnPryoutBlock(clsExcelReport& report, const platform::Worksheet& sheet, int E,
                        const grendolt::Main& pier, const std::string& title,
                        const grendolt::cAnchor& a) {
    const std::string id = std::to_string(a.ID);
    const AnchorTensionStrengths taken = anchorTensionStrengths(pier, a);
    const bool bonded = a.AnchorType == grendolt::cvAnchorType::PostInstalledBonded;
    const std::string breakout = taken.psiCN > 0 && taken.psiCN != 1 ? "Ncb" : "Nb";
    putText(sheet, cellAt("B", E + 2), title);
    putText(sheet, cellAt("C", E + 3), "Kcp = Coefficient for pryout strength = ");
    putText(sheet, cellAt("G", E + 3), excel::formattedValue(a.PryoutCoefficientKcp()));
    putText(sheet, cellAt("C", E + 4), breakout + " = Breakout strength of anchor " + id + " = ");
    putText(sheet, cellAt("G", E + 4), excel::formattedValue(taken.breakout));
    int vcp = E + 5;
    if (bonded) {
        putText(sheet, cellAt("C", E + 5), "Nao = Bond strength of anchor " + id + " = ");
        putText(sheet, cellAt("G", E + 5), excel::formattedValue(a.PryoutBondStrength()));
        vcp = E + 6;
    }
    putText(sheet, cellAt("C", vcp),
            bonded ? "Vcp = Kcp*(Lesser of " + breakout + " and Nao) = "
                   : "Vcp = Kcp*" + breakout + " = ");
    putText(sheet, cellAt("G", vcp), excel::formattedValue(taken.pryout));
    putText(sheet, cellAt("I", vcp), report.EquationReferences[Equation::Vcp]);
    return vcp;
}

} // namespace

bool clsExcelReport::WriteBasisPryout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    // Rows of the individual table whose pryout differs (anchors of different embedments): a
    // block for each row, each with the strengths its anchor's pryout takes.
    RowAnchors own;
    step([&] { own = rowsApart(*Pier, excel::PryoutCell, false); });
    for (const auto& [row, anchor] : own) {
        int last = CurrentRow;
        step([&] {
            last = writeOwnPryoutBlock(*this, Sheet, CurrentRow, *Pier,
                                       "Concrete Pryout Strength, " + row.anchorsText(), *anchor);
        });
        step([&] { CurrentRow = reportRow(last); });
        EndRow = CurrentRow;
    }
    if (!own.empty())
        return true;
    // Vcp = kcp Ncb (ACI 318 D.6.3.1), Ncb (or Nb) from the breakout lines above; a bonded
    // anchor's kcp multiplies the lesser of that and its bond strength Nao.
    const int E = CurrentRow;
    putText(Sheet, cellAt("B", E + 2), "Concrete Pryout Strength");
    putText(Sheet, cellAt("C", E + 3), "Kcp = Coefficient for pryout strength = ");
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), false);
        putText(Sheet, cellAt("G", E + 3), excel::formattedValue(a.PryoutCoefficientKcp()));
    });
    // The breakout strength kcp takes is Ncb = psi c,N Nb where the lines above print it (in
    // uncracked concrete), else Nb.
    const bool bond = pulloutKindOf(*Pier) == PulloutKind::Bond;
    std::string breakout = "Nb";
    std::string strength;
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), false);
        const AnchorTensionStrengths taken = anchorTensionStrengths(*Pier, a);
        if (taken.psiCN > 0 && taken.psiCN != 1)
            breakout = "Ncb";
        strength = excel::formattedValue(taken.pryout);
    });
    putText(Sheet, cellAt("C", E + 4),
            bond ? "Vcp = Kcp*(Lesser of " + breakout + " and Nao) = "
                 : "Vcp = Kcp*" + breakout + " = ");
    if (!strength.empty())
        putText(Sheet, cellAt("G", E + 4), strength);
    putText(Sheet, cellAt("I", E + 4), EquationReferences[Equation::Vcp]);
    step([&] { CurrentRow = reportRow(E + 4); });
    EndRow = CurrentRow;
    return true;
}

} // namespace vantrel
