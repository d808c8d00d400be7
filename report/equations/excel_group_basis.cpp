// The basis of the group capacities: for the governing combinations in tension and in shear,
// line by line, the modification factors, areas and strengths of the group with the code
// equation (ACI 318 Appendix D) of the edition in force. Every strength line names what it
// multiplies, each value printed on a line of its own: its inputs and phi above it, in a seismic
// combination the seismic factor and the group's design strength below it, so that a checking
// engineer recomputes it from the page. A value the run did not produce (no anchor in tension, a
// governing combination that names none) reads "N/A".

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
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
#include <tuple>

namespace vantrel {

using namespace excel;

namespace {

constexpr const char* NotAvailable = "N/A";
// The characters of one psi label in a row of repeated labels: a Y and four of index.
constexpr std::size_t PsiLabelWidth = 5;

using Value = std::optional<double>;

// Every value of the section in the one pattern of its lines, "##0.00#".
std::string textOf(const Value& value) {
    return value ? excel::formattedValue(*value) : std::string(NotAvailable);
}

// A value of three decimals as the strip path reads it.
double roundedToPattern(double value) {
    return platform::val(excel::formattedValue(value));
}

// Where the governing tension combination is not carried, the IDs of the carried combinations
// whose tension exceeds their design strength (as the tension table's remark tests it); none
// else.
std::vector<long> carriedFailingTension(const grendolt::Main& pier) {
    std::vector<long> failing;
    step([&] {
        const grendolt::collAnchors& group = require(pier.Anchors());
        const auto& combinations = require(pier.ResolvedUltimateLoads());
        const long governing = group.GoverningTensileLoadComb();
        if (governing < 1 || governing > combinations.Count() ||
            group.CombinationCarried(require(combinations.Item(governing)).ID))
            return;
        for (const auto& load : combinations) {
            if (!load || !load->GroupCapacity || !group.CombinationCarried(load->ID))
                continue;
            const float axial = group.AxialLoadShown(*load);
            if (axial < 0 &&
                std::fabs(axial) > std::fabs(load->GroupCapacity->GovernTensileCapacity))
                failing.push_back(load->ID);
        }
    });
    return failing;
}

// "1, 3, 5 to 8": anchor IDs, three or more in a row as a range (with the pryout's lines below).
std::string idList(const std::vector<long>& ids);

// The anchors of the group's shallowest embedment, whose hef the group takes (its breakout's,
// its bond's and its splitting factor's): "anchor 2", "anchors 1, 2" or "anchors 1 to 3".
std::string shallowestAnchors(const grendolt::collAnchors& group) {
    std::vector<long> ids;
    const float hef = group.ShallowestEmbedment();
    for (const auto& anchor : group)
        if (anchor && anchor->EmbedmentDepth == hef)
            ids.push_back(anchor->ID);
    return (ids.size() == 1 ? "anchor " : "anchors ") + idList(ids);
}

// The embedment of the group's shallowest anchor, the hef of its bond and splitting factors,
// where it is not the hef printed above them (the breakout's hef', reduced near three or more
// edges); nothing where they agree as printed.
std::optional<double> groupEmbedmentApart(const grendolt::collAnchors& group) {
    return excel::embedmentApart(group, group.ShallowestEmbedment());
}

// The caption of that embedment: of "the anchors" where all are embedded alike, else of the
// shallowest ones named.
std::string groupEmbedmentCaption(const grendolt::collAnchors& group) {
    return "hef = Embedment of " +
           (excel::embedmentsDiffer(group) ? "the shallowest, " + shallowestAnchors(group)
                                           : std::string("the anchors")) +
           " = ";
}

// Psi labels run together for a row of repeated labels, each padded to its five characters.
std::string labelRow(std::initializer_list<std::string> labels) {
    std::string row;
    for (const std::string& label : labels)
        row += label + std::string(PsiLabelWidth - std::min(PsiLabelWidth, label.size()), ' ');
    return row;
}

} // namespace

bool clsExcelReport::WriteGroupBasis(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const std::vector<BasisBlock> tension = {&clsExcelReport::WriteGroupBasisTensionSteel,
                                             &clsExcelReport::WriteGroupBasisTensionBreakout,
                                             &clsExcelReport::WriteGroupBasisPullout,
                                             &clsExcelReport::WriteGroupBasisSideFaceBlowout};
    // The governing combination's tension lines; where it is not carried, those of each carried
    // combination that fails in tension after them, so that no failure goes without its lines.
    std::vector<BasisBlock> blocks = tension;
    CarriedFailingTensionCombs = Pier ? carriedFailingTension(*Pier) : std::vector<long>();
    CarriedTensionComb = 0;
    for (std::size_t k = 0; k < CarriedFailingTensionCombs.size(); ++k) {
        blocks.push_back(&clsExcelReport::WriteGroupBasisNextCarriedTension);
        blocks.insert(blocks.end(), tension.begin(), tension.end());
    }
    for (BasisBlock shear :
         {&clsExcelReport::WriteGroupBasisShearSteel, &clsExcelReport::WriteGroupBasisShearBreakout,
          &clsExcelReport::WriteGroupBasisPryout})
        blocks.push_back(shear);
    const bool written =
        WriteBasisSection(Sheet, CurrentRow, EndRow, "BASIS - GROUP ANCHOR CAPACITIES", blocks);
    CarriedTensionComb = 0;
    return written;
}

// The next carried combination whose tension fails: the tension blocks after it write its lines.
bool clsExcelReport::WriteGroupBasisNextCarriedTension(platform::Worksheet, Row& CurrentRow,
                                                       Row& EndRow) {
    const auto& combs = CarriedFailingTensionCombs;
    const auto at = std::find(combs.begin(), combs.end(), CarriedTensionComb);
    CarriedTensionComb = at == combs.end() ? combs.front() : at + 1 == combs.end() ? 0 : *(at + 1);
    EndRow = CurrentRow;
    return true;
}

// ------------------------------------------------------------------ shared line writing

namespace {

using Capacity = grendolt::cAnchorCapacity;

// Whether the run multiplied the combination's concrete design strengths by a seismic factor.
bool seismicallyReduced(const Capacity* c) {
    return c && c->SeismicRiskFactor != 1;
}

// A design strength of a combination as the capacity tables give it (design) with the phi and
// the nominal strength it comes from.
struct DesignStrength {
    const Capacity* capacity = nullptr;
    float Capacity::*phi = nullptr;
    float Capacity::*nominal = nullptr;
    float Capacity::*design = nullptr;

    Value phiValue() const { return capacity ? Value(capacity->*phi) : Value(); }
    // The value of the strength's equation: in a seismic combination phi times the nominal
    // strength, as the run works it out before the seismic factor that follows on its own line;
    // else the design strength as the run gave it.
    Value equationValue() const {
        if (!capacity)
            return {};
        if (seismicallyReduced(capacity))
            return static_cast<float>(static_cast<double>(capacity->*nominal) * (capacity->*phi));
        return capacity->*design;
    }
};

// Whether the person gave the factor instead of having it computed.
bool userFactor(const grendolt::collAnchors* group, bool grendolt::collAnchors::*computed) {
    return group && !group->UseComputedPsiValues && !(group->*computed);
}

// The writer of one block's lines: each line moves the row down first, then fills its cells.
struct BasisLines {
    clsExcelReport& report;
    const platform::Worksheet& sheet;
    clsExcelReport::Row& row;

    int next(int advance) {
        step([&] { row = reportRow(row + advance); });
        return row;
    }
    void text(const char* column, const std::string& value) const {
        putText(sheet, cellAt(column, row), value);
    }
    void value(const std::string& text) const { putText(sheet, cellAt("G", row), text); }
    void reference(const std::string& text) const { putText(sheet, cellAt("I", row), text); }
    void psi(const char* column, const std::string& label, bool repeated = false) const {
        // A label's index runs to its end: four characters, five of a bond factor ("ed,Na").
        const auto index =
            static_cast<clsExcelReport::Row>(!repeated && label.size() > 5 ? label.size() - 1 : 4);
        report.WritePsiLabel(sheet, row, column, label, repeated ? 1 : 0, 2, index);
    }
    // Psi labels run together in one cell, each of its own length: its Y in the Symbol font,
    // its index a subscript.
    void psiLabels(const char* column, std::initializer_list<std::string> labels) const {
        std::string text;
        for (const std::string& label : labels)
            text += label;
        putText(sheet, cellAt(column, row), text);
        clsExcelReport::Row at = 1;
        for (const std::string& label : labels) {
            if (label.empty())
                continue;
            const auto length = static_cast<clsExcelReport::Row>(label.size());
            report.FormatSymbolRun(sheet, row, column, at, 1);
            if (length > 1)
                report.FormatSubscriptRun(sheet, row, column,
                                          static_cast<clsExcelReport::Row>(at + 1),
                                          static_cast<clsExcelReport::Row>(length - 1));
            at = static_cast<clsExcelReport::Row>(at + length);
        }
    }
    // The factor labels of a bond strength line: its eccentricity factor (the bond's psi ec,Na in
    // tension, the breakout's psi ec,N in pryout) and psi ed,Na in E, psi p,Na and psi g,Na in F.
    void bondLabels(const std::string& eccentricity) const {
        psiLabels("E", {eccentricity, report.PsiEdNa});
        psiLabels("F", {report.PsiPNa, report.PsiGNa});
    }
    void mark(bool user) const {
        if (user)
            report.WriteUserValueMark(sheet, row, "H", report.UserValueMark);
    }
    // The name of a block in B, two rows below the line before.
    void heading(const std::string& name) {
        next(2);
        text("B", name);
    }
    // A line of its own: a caption in C and the value.
    void valueLine(const std::string& caption, const Value& v) {
        next(1);
        text("C", caption);
        value(textOf(v));
    }
    // A strength equation in column C, its name, the phi and the rest in plain text, as wide as
    // columns C and D allow (the psi labels follow in E and F).
    void phiEquation(const std::string& name, const std::string& equation) const {
        const std::string text = name + report.PhiSymbol + equation;
        putText(sheet, cellAt("C", row), text);
        const auto phiAt = static_cast<clsExcelReport::Row>(name.size() + 1);
        report.FormatPlainRun(sheet, row, "C", 1, static_cast<clsExcelReport::Row>(text.size()));
        report.FormatPhiRun(sheet, row, "C", phiAt);
        alignCell(sheet, cellAt("C", row), platform::CellAlignment::Left);
    }
    // The psi labels of a breakout equation in E and F: its three factors of every edition, and
    // from 2005 on the fourth.
    void breakoutLabels(const std::string& first, const std::string& second,
                        const std::string& third, const std::string& later) const {
        if (report.DesignCode == Aci2002) {
            psi("E", labelRow({first, second, third}), true);
        } else if (laterEdition(report.DesignCode)) {
            // Two labels a cell, so that none runs under the next cell's.
            psiLabels("E", {first, second});
            psiLabels("F", {third, later});
        }
    }
    // The phi of the strength line that follows.
    void phi(const Value& factor) {
        next(1);
        report.WritePhiSymbol(sheet, row, "C", report.PhiSymbol, 1, 1);
        text("D", "= Strength reduction factor = ");
        value(textOf(factor));
    }
    // A design strength from the lines above it: its phi, the equation that writes its cells
    // (C to F and I) with its value, and in a seismic combination the seismic factor (ACI 318
    // D.3.3) and the group's design strength "Group <name> = <name>*Seismic = ", as the capacity
    // tables give it.
    void designStrength(const DesignStrength& s, const std::string& name,
                        const std::function<void()>& equation) {
        phi(s.phiValue());
        next(1);
        equation();
        value(textOf(s.equationValue()));
        if (seismicallyReduced(s.capacity)) {
            seismicFactor(s.capacity->SeismicRiskFactor);
            groupStrength(name, name + "*Seismic", s.capacity->*s.design);
        }
    }
    // The seismic factor (ACI 318 D.3.3) that the run applied to a design strength above.
    void seismicFactor(const Value& factor) { valueLine("Seismic reduction factor = ", factor); }
    // The group's design strength as the capacity tables give it, from the lines above:
    // "Group <name> = <formula> = ".
    void groupStrength(const std::string& name, const std::string& formula, const Value& strength) {
        valueLine("Group " + name + " = " + formula + " = ", strength);
    }
};

// The combination at a 1-based position; nothing when there is none.
const grendolt::cLoads* combinationAt(const grendolt::Main& main, long position) {
    const auto combinations = main.ResolvedUltimateLoads();
    if (!combinations || position < 1 || position > combinations->Count())
        return nullptr;
    return combinations->Item(position).get();
}

const Capacity* groupResultAt(const grendolt::Main& main, long position) {
    const grendolt::cLoads* load = combinationAt(main, position);
    return load ? load->GroupCapacity.get() : nullptr;
}

// Whether the run took the combination at the position as seismic.
bool seismicCombination(const grendolt::Main& pier, long position) {
    const grendolt::cLoads* load = combinationAt(pier, position);
    return load && clsExcelReport::IsSeismicCombination(load->Description,
                                                        require(pier.Anchors()).SeismicRiskFactor);
}

// "Not carried, see note N" where no anchor can carry the tension of the combination at the
// position: it has no tension strength, and its lines are those of the anchors resisting
// tension, as its rows in the tables. Empty where it is carried.
std::string notCarriedOf(const grendolt::Main& pier, long position) {
    const grendolt::cLoads* load = combinationAt(pier, position);
    const grendolt::collAnchors* group = pier.Anchors().get();
    return load && group ? group->NotCarriedText(load->ID) : std::string();
}

template <typename Read> Value readValue(Read read) {
    Value value;
    step([&] { value = read(); });
    return value;
}

} // namespace

// ------------------------------------------------------------------ tension

namespace {

// The caption of the most highly stressed anchor's tension, short enough for columns C to F
// with an anchor number of three digits.
std::string mostStressedCaption(std::int16_t anchor) {
    const std::string id = std::to_string(anchor);
    return "Nua," + id + " = Tension of anchor " + id + ", the most stressed = ";
}

// The anchor a mode is checked on, as its basis lines name it: none where it carries the whole
// of the combination's tension (an anchor alone in tension), whose factor Nua/Nua,i is 1, so that
// the strength of its n = 1 anchor stands as the lines of the anchors sharing alike give it.
std::int16_t anchorOfShare(const grendolt::Main& pier, long governingComb, std::int16_t anchor,
                           float load) {
    const grendolt::cLoads* combination = combinationAt(pier, governingComb);
    if (anchor == 0 || !combination)
        return anchor;
    const double whole = std::fabs(static_cast<double>(combination->Axial));
    return std::fabs(std::fabs(static_cast<double>(load)) - whole) <= 1e-4 * whole ? 0 : anchor;
}

// The part of a bolt circle's hand-out an anchor takes, by the moments on whose tension side it
// stands.
std::string handOutTerm(signed char sides) {
    using HandOut = grendolt::BoltCircleHandOut;
    const bool aboutZ = (sides & HandOut::kTensionSideOfMomentZ) != 0;
    const bool aboutX = (sides & HandOut::kTensionSideOfMomentX) != 0;
    if (aboutZ && aboutX)
        return "N/n + sqrt(Tz^2 + Tx^2)";
    if (aboutZ)
        return "N/n + Tz";
    if (aboutX)
        return "N/n + Tx";
    return "N/n";
}

// A bolt circle's anchors in tension, each with its tension of the combination, whose sum is Nua
// above: a grid's are printed with its anchor forces, a circle's here. Where the circle handed
// the combination out (every anchor resisting tension), the rule and what it takes come first
// and each line names its part of it, so that each recomputes.
void writeCircleAnchorTensions(BasisLines& line, const grendolt::Main& pier, long combination) {
    std::vector<float> loads;
    grendolt::BoltCircleHandOut handOut;
    long anchors = 0;
    double diameter = 0, momentX = 0, momentZ = 0;
    step([&] {
        const grendolt::collAnchors& group = require(pier.Anchors());
        if (group.PatternShape != grendolt::cvShape::Circular &&
            group.PatternShape != grendolt::cvShape::Octagonal)
            return;
        if (const grendolt::cLoads* load = combinationAt(pier, combination)) {
            loads = group.AnchorAxialLoadsOfCombination(load->ID);
            handOut = group.BoltCircleHandOutOfCombination(load->ID);
            momentX = load->MomentX;
            momentZ = load->MomentZ;
        }
        anchors = group.Count();
        diameter = require(pier.Geometry()).BoltCircleDiameter;
    });
    const bool rule = handOut.sides.size() == loads.size() && !loads.empty();
    if (rule) {
        line.next(1);
        line.text("C", "Each anchor's tension: N/n, and 4*M/(n*D) of each moment on whose");
        line.next(1);
        line.text("C", "tension side it stands; of both, sqrt(Tz^2 + Tx^2)");
        line.next(1);
        line.text("C", "n = Number of anchors of the circle = ");
        line.value(std::to_string(anchors));
        line.valueLine("N/n = Axial load per anchor, tension positive = ",
                       -static_cast<double>(handOut.share));
        if (handOut.fromMomentZ != 0 || handOut.fromMomentX != 0)
            line.valueLine("D = Diameter of the bolt circle = ", diameter);
        // The moments in kip-in., as 4 M / (n D) takes them with D in inches.
        constexpr double inchesPerFoot = 12;
        if (handOut.fromMomentZ != 0) {
            line.valueLine("Mz = Moment about Z, kip-in. = ", std::fabs(momentZ) * inchesPerFoot);
            line.valueLine("Tz = 4*Mz/(n*D) = ", std::fabs(handOut.fromMomentZ));
        }
        if (handOut.fromMomentX != 0) {
            line.valueLine("Mx = Moment about X, kip-in. = ", std::fabs(momentX) * inchesPerFoot);
            line.valueLine("Tx = 4*Mx/(n*D) = ", std::fabs(handOut.fromMomentX));
        }
    }
    for (std::size_t id = 1; id < loads.size(); ++id)
        if (loads[id] < 0) {
            const std::string anchor = std::to_string(id);
            line.valueLine("Nua," + anchor + " = Tension of anchor " + anchor +
                               (rule ? ", " + handOutTerm(handOut.sides[id]) : std::string()) +
                               " = ",
                           std::fabs(loads[id]));
        }
}

// The lines of a mode checked on its most highly stressed anchor (ACI 318 D.4.1): the tension of
// the anchors in tension (unless printed above, withTotal false) and that anchor's; returns the
// factor the group's strength takes, "Nua/Nua,<anchor>", or nothing where the anchors share
// alike (anchor 0) and the sum of their strengths stands.
std::string writeMostStressedAnchor(BasisLines& line, const grendolt::Main& pier,
                                    long governingComb, std::int16_t anchor, float load,
                                    bool withTotal) {
    if (anchor == 0)
        return {};
    if (withTotal) {
        line.valueLine("Nua = Tension of the anchors in tension = ", readValue([&]() -> Value {
                           const grendolt::cLoads* combination = combinationAt(pier, governingComb);
                           return combination ? Value(std::fabs(combination->Axial)) : Value();
                       }));
        writeCircleAnchorTensions(line, pier, governingComb);
    }
    const std::string symbol = "Nua," + std::to_string(anchor);
    line.valueLine(mostStressedCaption(anchor), std::fabs(load));
    return "Nua/" + symbol;
}

} // namespace

bool clsExcelReport::WriteGroupBasisTensionSteel(platform::Worksheet Sheet, Row& CurrentRow,
                                                 Row& EndRow) {
    // The governing combination, or a carried one that fails where that is not carried.
    const bool carriedPass = CarriedTensionComb != 0;
    step([&] {
        GoverningTensionComb = carriedPass ? reportRow(CarriedTensionComb)
                                           : require(Pier->Anchors()).GoverningTensileLoadComb();
    });
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("A", carriedPass ? "STRENGTH IN TENSION OF A COMBINATION CARRIED THAT FAILS"
                               : "STRENGTH IN TENSION");
    step([&] { Sheet.Range(cellAt("A", CurrentRow)).Font().setBold(true); });
    line.next(1);
    line.text("B", carriedPass ? "Load Combination" : "Governing Load Combination");
    line.value(std::to_string(GoverningTensionComb));
    // A combination not carried has no strength of its own: its rows, and the lines below, are
    // the strengths of the anchors that resist tension, which cannot carry it.
    const std::string notCarried = notCarriedOf(*Pier, GoverningTensionComb);
    // n of the steel and pullout lines: the anchors whose strengths the group's sum.
    // A combination without an anchor in tension sums those of the anchors resisting tension.
    std::int16_t count = 0;
    bool noneInTension = false;
    step([&] {
        const grendolt::collAnchors& group = require(Pier->Anchors());
        count = group.TensionAnchorCountOfCombination(GoverningTensionComb);
        noneInTension = group.NoAnchorInTensionOfCombination(GoverningTensionComb);
    });
    if (!notCarried.empty()) {
        line.next(2);
        if (count > 0) {
            line.text("B", notCarried + ": the anchors that resist tension cannot carry this");
            line.next(1);
            line.text("B", "tension; the strengths below are theirs, as the tables give them");
        } else {
            line.text("B", notCarried + ": no anchor is set to resist tension, and the");
            line.next(1);
            line.text("B", "group has no tension strength for it; the strengths below are 0");
        }
    }
    line.heading("Steel Strength");
    line.next(1);
    line.text("C", !notCarried.empty() ? "n = Number of anchors resisting tension = "
                   : noneInTension ? "n = Number of anchors resisting tension, none in tension = "
                                   : "n = Number of anchors in tension = ");
    line.value(count > 0 || !notCarried.empty() ? std::to_string(count) : textOf(Value()));
    // Checked on the most highly stressed anchor where it carries more than the others (ACI 318
    // D.4.1): the group's strength is the group's tension at which that anchor reaches its own.
    const Capacity* governing = groupResultAt(*Pier, GoverningTensionComb);
    const float steelLoad = governing ? governing->TensileSteelAnchorLoad : 0.0f;
    const std::string share = writeMostStressedAnchor(
        line, *Pier, GoverningTensionComb,
        anchorOfShare(*Pier, GoverningTensionComb,
                      governing ? governing->TensileSteelAnchor : 0, steelLoad),
        steelLoad, true);
    line.next(1);
    line.text("C", share.empty() ? "Ns = n*Ase*fut =" : "Ns = Ase*fut*" + share + " =");
    line.value(textOf(governing ? Value(governing->TensileSteelStrength) : Value()));
    line.reference(EquationReferences[Equation::Ns]);
    EndRow = CurrentRow;
    return true;
}

namespace {

// The projected areas of the breakout: the governing combination's group area and one anchor's.
void writeBreakoutAreas(BasisLines& line, const grendolt::Main& pier, long governingComb) {
    const clsExcelReport& report = line.report;
    const std::shared_ptr<grendolt::collAnchors> anchors = pier.Anchors();
    line.valueLine(
        "An = Projected group tension concrete failure area = ", readValue([&]() -> Value {
            if (!combinationAt(pier, governingComb))
                return {};
            return require(require(require(anchors).oTensionBreakOutObject()).Item(governingComb))
                .TensileGroupBreakOutArea;
        }));
    line.reference(report.EquationReferences[Equation::ANc]);
    // Anchors of different embedments: the group's hef and its Nb, of its shallowest anchors
    // (D.5.2.1, D.5.2.2), which Ano and Ncbg below take, each anchor's own Nb standing in the
    // individual lines.
    std::string whose;
    step([&] {
        const grendolt::collAnchors& group = require(anchors);
        if (excel::embedmentsDiffer(group))
            whose = shallowestAnchors(group);
    });
    if (!whose.empty()) {
        line.valueLine(
            "hef = Of the group, its shallowest " + whose + " = ",
            readValue([&]() -> Value { return require(anchors).EffEmbedmentDepthUsed(); }));
        line.reference(report.EquationReferences[Equation::Hef]);
        line.valueLine(
            "Nb = Basic breakout strength at the group's hef = ",
            readValue([&]() -> Value { return require(anchors).GroupBasicBreakoutStrength(); }));
        line.reference(report.EquationReferences[Equation::Nb]);
    }
    line.valueLine("Ano = 9*(hef^2) = ", readValue([&]() -> Value {
                       return require(anchors).SingleAnchorTensionArea();
                   }));
    line.reference(report.EquationReferences[Equation::ANco]);
}

using Product = grendolt::clsPostInstalledAnchors;

// The caption of a cac line, naming where the run took it from.
std::string cacCaption(grendolt::cvCacBasis basis, const Product* product) {
    using grendolt::cvCacBasis;
    switch (basis) {
    case cvCacBasis::User:
        return "cac = Critical edge distance, user's value = ";
    case cvCacBasis::Multiplier:
        return "cac = " +
               excel::formattedValue(product ? product->CriticalEdgeDistanceCacMultiplier : 0) +
               "*hef, the product's multiplier = ";
    case cvCacBasis::ThinMember:
        return "cac = 2.5*hef, ha < hef + 5*Ca,min^0.75 = ";
    case cvCacBasis::ShallowEmbedment:
        return "cac = 1.5*hef, hef <= 8*da = ";
    case cvCacBasis::DeepEmbedment:
        return "cac = hef^2/(48*da) + 1.33*hef = ";
    case cvCacBasis::FourHef:
        return "cac = 4*hef, the product giving none = ";
    default:
        return "cac = Critical edge distance, product's value = ";
    }
}

// The inputs of a splitting factor that the run took from cac (ACI 318 D.5.2.7): ca,min, the
// group's embedment, its shallowest anchor's, where it is not the hef printed above, and cac with
// where it comes from.
void writeSplittingInputs(BasisLines& line, const grendolt::Main& pier, Value cac,
                          grendolt::cvCacBasis basis, bool embedment) {
    line.valueLine("Ca,min = Least edge distance = ", readValue([&]() -> Value {
                       return require(pier.Anchors()).TensileMinEdgeDist();
                   }));
    std::optional<double> own;
    std::string caption;
    if (embedment)
        step([&] {
            const grendolt::collAnchors& group = require(pier.Anchors());
            own = groupEmbedmentApart(group);
            caption = groupEmbedmentCaption(group);
        });
    if (own)
        line.valueLine(caption, own);
    std::shared_ptr<Product> product;
    step([&] { product = pier.PostInstalledAnchorProperties(); });
    line.valueLine(cacCaption(basis, product.get()), cac);
}

// The modification factors (ACI 318 D.5.2.4 to D.5.2.7): psi ec,N of the governing combination
// and the others of the first anchor that takes tension, or of the first anchor where none is
// set to (the pryout's breakout takes every anchor, and a row for none is 0 whatever they are).
// Where psi cp,N comes from cac, the inputs of its formula above it unless printed before (inputs
// false).
void writeBreakoutFactors(BasisLines& line, const grendolt::Main& pier, const Capacity* governing,
                          bool inputs) {
    clsExcelReport& report = line.report;
    Value psiEd, psiC, psiCp;
    step([&] {
        const grendolt::collAnchors& group = require(pier.Anchors());
        const grendolt::cAnchor& anchor = excel::loadedAnchor(group, true);
        psiEd = roundedToPattern(anchor.Psi2);
        psiC = roundedToPattern(anchor.Psi3);
        // The group's own, of its hef (each anchor's own PsiCp is of its own embedment).
        psiCp = roundedToPattern(group.GroupPsiCp());
    });
    const grendolt::collAnchors* group = pier.Anchors().get();
    line.next(1);
    line.psi("C", report.PsiEcN);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi1));
    line.text("D", " 1/(1 + 2*eN'/3hef)");
    line.value(textOf(governing ? Value(governing->Psi1) : Value()));
    line.reference(report.EquationReferences[Equation::PsiEcN]);
    line.next(1);
    line.psi("C", report.PsiEdN);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi2));
    line.text("D", " 0.7 + 0.3*(Ca,min/1.5hef)");
    line.value(textOf(psiEd));
    line.reference(report.EquationReferences[Equation::PsiEdN]);
    line.next(1);
    line.psi("C", report.PsiCN);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi3));
    line.value(textOf(psiC));
    line.reference(report.EquationReferences[Equation::PsiCN]);
    if (laterEdition(report.DesignCode)) {
        float cac = 0;
        grendolt::cvCacBasis basis = grendolt::cvCacBasis::None;
        step([&] {
            cac = require(group).SplittingEdgeDistanceCac();
            basis = require(group).SplittingEdgeDistanceCacBasis();
        });
        if (inputs && cac > 0)
            writeSplittingInputs(line, pier, cac, basis, true);
        line.next(1);
        line.psi("C", report.PsiCpN);
        bool givenPsiCp = false;
        step([&] { givenPsiCp = excel::givenPsiCpN(pier, report.DesignCode); });
        line.mark(givenPsiCp);
        if (cac > 0)
            line.text("D", " max(Ca,min, 1.5hef)/cac <= 1");
        line.value(textOf(psiCp));
        line.reference(report.EquationReferences[Equation::PsiCpN]);
    }
}

// Ncbg = phi (An/Ano) Nb psi ec,N psi ed,N psi c,N psi cp,N (ACI 318 D.5.2.1), Nb from the
// individual basis.
void writeBreakoutStrength(BasisLines& line, const Capacity* governing) {
    clsExcelReport& report = line.report;
    const DesignStrength strength{governing, &Capacity::PhiTensileConcreteBreakout,
                                  &Capacity::TensileConcBreakOutStrength,
                                  &Capacity::GroupTensileConcBreakoutStrength};
    line.designStrength(strength, "Ncbg", [&] {
        line.phiEquation("Ncbg = ", "(An/Ano)*Nb");
        line.breakoutLabels(report.PsiEcN, report.PsiEdN, report.PsiCN, report.PsiCpN);
        line.reference(report.EquationReferences[Equation::Ncbg]);
    });
}

} // namespace

bool clsExcelReport::WriteGroupBasisTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                                    Row& EndRow) {
    const Capacity* governing = groupResultAt(*Pier, GoverningTensionComb);
    BasisLines line{*this, Sheet, CurrentRow};
    line.heading("Concrete Breakout Strength");
    writeBreakoutAreas(line, *Pier, GoverningTensionComb);
    writeBreakoutFactors(line, *Pier, governing, true);
    writeBreakoutStrength(line, governing);
    EndRow = CurrentRow;
    return true;
}

namespace {

// What the bond strength lines read: the anchor group, the governing combination and its group
// result, and the adhesive product.
struct BondSource {
    const grendolt::Main* pier = nullptr;
    std::shared_ptr<grendolt::collAnchors> anchors;
    const grendolt::collAnchors* group = nullptr;
    long governingComb = 0;
    const grendolt::cLoads* governingLoad = nullptr;
    const Capacity* governing = nullptr;
    std::shared_ptr<grendolt::clsPostInstalledAnchors> product;

    template <class Read> Value fromProduct(Read read) const {
        return product ? Value(read(*product)) : Value();
    }
};

BondSource bondSourceOf(const grendolt::Main& pier, long governingComb) {
    BondSource source;
    source.pier = &pier;
    source.anchors = pier.Anchors();
    source.group = source.anchors.get();
    source.governingComb = governingComb;
    source.governingLoad = combinationAt(pier, governingComb);
    source.governing = source.governingLoad ? source.governingLoad->GroupCapacity.get() : nullptr;
    step([&] { source.product = pier.PostInstalledAnchorProperties(); });
    return source;
}

// A factor of the product as the run takes it: one that is not above 0 counts as 1.
float productFactor(float factor) {
    return factor > 0 ? factor : 1.0f;
}

// scr,Na, the critical spacing of the product's bond stress (D.5.5.1), whose square is ANao:
// 20 da sqrt(tau uncr / 1450 psi), at most 3 hef, with the uncracked bond stress raised by the
// product's increase for the concrete's strength, da of anchor 1 and the group's hef, its
// shallowest anchor's (printed where it is not the hef above), which tau k,max takes as well.
void writeCriticalSpacing(BasisLines& line, const BondSource& source) {
    const double increase =
        source.product ? source.product->PercentIncreaseBondStrengthCompStrength : 0.0;
    if (increase != 0)
        line.valueLine(excel::bondStrengthIncreaseCaption, increase);
    std::optional<double> embedment;
    std::string caption;
    step([&] {
        const grendolt::collAnchors& group = require(source.anchors);
        embedment = groupEmbedmentApart(group);
        caption = groupEmbedmentCaption(group);
    });
    if (embedment)
        line.valueLine(caption, embedment);
    const Value uncracked =
        source.fromProduct([](const Product& p) { return p.UncrackedBondStrength; });
    line.valueLine("Tk,uncr = Uncracked bond stress (ksi) = ", uncracked);
    if (increase != 0)
        line.valueLine("Tk,uncr' = Tk,uncr*(1 + Percent/100) = ",
                       uncracked ? Value(*uncracked * (1.0 + increase / 100.0)) : Value());
    line.valueLine(
        increase != 0 ? "Scr = 20*da*sqr(Tk,uncr'/1.45) <= 3*hef = "
                      : "Scr = 20*da*sqr(Tk,uncr/1.45) <= 3*hef = ",
        source.fromProduct([](const Product& p) { return p.CriticalBondedAnchorSpacing; }));
}

// The projected areas: the group's for the governing combination and one anchor's.
void writeBondAreas(BasisLines& line, const BondSource& source) {
    // The governing combination's own area: the product keeps only the last one computed.
    line.valueLine("Ana = Projected group area for bond strength = ", readValue([&]() -> Value {
                       if (!source.governingLoad)
                           return {};
                       return require(require(require(source.anchors).oTensionBondStrengthObject())
                                          .Item(source.governingComb))
                           .TensileGroupBreakOutArea;
                   }));
    writeCriticalSpacing(line, source);
    line.valueLine("Anao = (Scr^2) = ", source.fromProduct([](const Product& p) {
        return p.TensionSingleAnchorBondStrengthArea;
    }));
}

// The bond's psi ed,Na as the run multiplies every anchor's bond strength: the product's for the
// group's least edge distance where the run computes it, else 1.
Value bondPsiEd(const grendolt::collAnchors* group, const Product* product) {
    if (userFactor(group, &grendolt::collAnchors::UseComputedPsi2))
        return 1.0;
    return product ? Value(productFactor(product->BondStrengthEdgeModificationFactorPsiedN()))
                   : Value();
}

// The bond's psi p,Na, always the product's.
Value bondPsiP(const Product* product) {
    return product ? Value(productFactor(product->BondStrengthCrackingModificationFactorPsipNa()))
                   : Value();
}

// The lines of the bond's psi ed,Na and psi p,Na, each with the mark of a factor the person gave.
void writeBondEdgeAndSplitting(BasisLines& line, const grendolt::collAnchors* group,
                               const Product* product) {
    clsExcelReport& report = line.report;
    line.next(1);
    line.psi("C", report.PsiEdNa);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi2));
    // The form of psi ed,N with the bond's critical edge distance ccr,Na = Scr/2 for 1.5 hef.
    line.text("D", " 0.7 + 0.3*(Ca,min/(Scr/2)) <= 1");
    line.value(textOf(readValue([&] { return bondPsiEd(group, product); })));
    line.reference(report.EquationReferences[Equation::PsiEdN]);
    line.next(1);
    line.psi("C", report.PsiPNa);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsiForPostInstalledCracking));
    if (product && product->CritEdgeDistanceCac > 0)
        line.text("D", " max(Ca,min, Scr/2)/cac <= 1");
    line.value(textOf(readValue([&] { return bondPsiP(product); })));
}

// Whose psi g,Na a line prints: a combination's anchors in tension, the anchors resisting tension
// (of a combination with none in tension), or every anchor (of pryout).
enum class BondGroupOf { InTension, ResistingTension, EveryAnchor };

// psi g,Na (D.5.5.1) and what it is worked out from: psi g,Na0 of its n anchors with tau k of one
// anchor and tau k,max (with stresses, else printed above), and the spacing s of those anchors,
// s/Scr taken at most 1.
void writeBondGroupFactor(BasisLines& line, const grendolt::collAnchors* group,
                          const Product* product, const std::optional<grendolt::BondGroupFactor>& f,
                          BondGroupOf of, bool stresses) {
    clsExcelReport& report = line.report;
    const auto positive = [](float value) { return value > 0 ? Value(value) : Value(); };
    if (stresses) {
        const auto fromProduct = [&](float value) { return product ? Value(value) : Value(); };
        line.valueLine("kc = Product's effectiveness factor = ",
                       fromProduct(product ? product->EffectivenessFactorK : 0));
        // The run keeps tau k,max in psi; printed in ksi as tau k.
        line.valueLine("Tk,max = kc*sqr(fc'*hef)/(1000*pi*da) = ",
                       fromProduct(product ? product->TensionMaxBondStress / 1000.0f : 0));
    }
    line.next(1);
    line.text("C", of == BondGroupOf::ResistingTension
                       ? "n = Number of anchors resisting tension = "
                   : of == BondGroupOf::EveryAnchor ? "n = Number of anchors = "
                                                    : "n = Number of anchors in tension = ");
    // A combination not carried where no anchor is set to resist tension counts none.
    const bool none = f && f->anchors == 0 && of == BondGroupOf::ResistingTension;
    line.value(f && (f->anchors > 0 || none) ? std::to_string(f->anchors) : textOf(Value()));
    const std::string base = report.PsiGNa + "0";
    line.next(1);
    line.psi("C", base);
    line.text("D", " sqr(n) - (sqr(n) - 1)*(Tk/Tk,max)^1.5");
    line.value(textOf(f ? positive(f->base) : Value()));
    // A grid's or a layout's s is the longest gap between neighbours of those anchors, the
    // longest step of the shortest chain joining them; a bolt circle's the chord between
    // neighbours.
    bool circle = false;
    step([&] {
        const grendolt::cvShape shape = require(group).PatternShape;
        circle = shape == grendolt::cvShape::Circular || shape == grendolt::cvShape::Octagonal;
    });
    line.valueLine(circle ? "s = Spacing on the bolt circle, 2*r*sin(180/n) = "
                   : of == BondGroupOf::ResistingTension
                       ? "s = Spacing, longest gap of the resisting anchors = "
                   : of == BondGroupOf::EveryAnchor
                       ? "s = Spacing, longest gap of neighbours = "
                       : "s = Spacing, longest gap of neighbours in tension = ",
                   f ? positive(f->spacing) : Value());
    line.next(1);
    line.psi("C", report.PsiGNa);
    // psi g,Na0 in the formula as in its label: Y in the Symbol font, its index a subscript.
    const std::string formula = " " + base + "+min(s/Scr,1)^0.5*(1-" + base + ")>=1";
    line.text("D", formula);
    for (std::size_t at = formula.find(base); at != std::string::npos;
         at = formula.find(base, at + 1)) {
        const auto first = static_cast<clsExcelReport::Row>(at + 1);
        report.FormatSymbolRun(line.sheet, line.row, "D", first, 1);
        report.FormatSubscriptRun(line.sheet, line.row, "D",
                                  static_cast<clsExcelReport::Row>(first + 1),
                                  static_cast<clsExcelReport::Row>(base.size() - 1));
    }
    line.value(textOf(f ? positive(f->factor) : Value()));
}

// psi g,Na of a combination's bond strength, as the run took it: of its anchors in tension, or
// where it has none, of the anchors resisting tension (told so).
void writeCombinationGroupFactor(BasisLines& line, const grendolt::collAnchors* group,
                                 const Product* product, long combination) {
    std::optional<grendolt::BondGroupFactor> f;
    bool resisting = false;
    step([&] {
        const grendolt::collAnchors& anchors = require(group);
        f = anchors.BondGroupOfCombination(combination);
        resisting = anchors.NoAnchorInTensionOfCombination(combination);
    });
    writeBondGroupFactor(line, group, product, f,
                         resisting ? BondGroupOf::ResistingTension : BondGroupOf::InTension, true);
}

// The bond's own eccentricity factor of the governing combination, psi ec,Na = 1 / (1 + e'N /
// ccr,Na) each way with ccr,Na = Scr/2 (where the breakout's psi ec,N takes 1.5 hef), printed with
// the eccentricities and ccr,Na it is worked from. A psi ec,N the person gave is the breakout's:
// the bond takes the lesser of its factor at the run's e'N and at the e'N = 1.5 hef (1/psi ec,N -
// 1) the given value stands for, printed above it, and the line is marked.
void writeBondEccentricityFactor(BasisLines& line, const BondSource& source) {
    clsExcelReport& report = line.report;
    const bool given = userFactor(source.group, &grendolt::collAnchors::UseComputedPsi1);
    const Capacity* governing = source.governing;
    line.valueLine("eN'x = Eccentricity of the tension along X = ",
                   governing ? Value(governing->TensionEccentricityX) : Value());
    line.valueLine("eN'z = Eccentricity of the tension along Z = ",
                   governing ? Value(governing->TensionEccentricityZ) : Value());
    line.valueLine("Ccr,Na = Scr/2 = ", source.fromProduct([](const Product& p) {
        return p.CriticalBondedAnchorEdgeDistance;
    }));
    if (given)
        line.valueLine(
            "eN' = Of the given psi ec,N, 1.5*hef*(1/psi ec,N - 1) = ", readValue([&]() -> Value {
                const double psi = require(governing).Psi1;
                if (!(psi > 0 && psi < 1))
                    return 0.0;
                return 1.5 * require(source.group).EffEmbedmentDepthUsed() * (1 / psi - 1);
            }));
    line.next(1);
    line.psi("C", report.PsiEcNa);
    line.mark(given);
    line.text("D", given ? " Lesser at the run's eN' and the given's"
                         : " 1/(1 + eN'x/Ccr,Na)*1/(1 + eN'z/Ccr,Na)");
    line.value(textOf(governing ? Value(governing->PsiEcNa) : Value()));
}

// The modification factors of the governing combination, each as the run multiplied it: psi
// ec,Na of the bond, psi ed,Na only where the run computes it (else 1), psi p,Na always the
// product's, psi g,Na of the combination's own anchors in tension.
void writeBondFactors(BasisLines& line, const BondSource& source) {
    clsExcelReport& report = line.report;
    const grendolt::collAnchors* group = source.group;
    writeBondEccentricityFactor(line, source);
    // The cac of psi p,Na, where the breakout lines above did not print it for psi cp,N.
    const Product* product = source.product.get();
    if (product && product->CritEdgeDistanceCac > 0) {
        bool printed = false;
        step([&] {
            printed = laterEdition(report.DesignCode) &&
                      require(group).SplittingEdgeDistanceCac() == product->CritEdgeDistanceCac;
        });
        if (!printed)
            writeSplittingInputs(line, *source.pier, product->CritEdgeDistanceCac,
                                 product->CritEdgeDistanceCacBasis(), false);
    }
    writeBondEdgeAndSplitting(line, group, product);
    writeCombinationGroupFactor(line, group, product, source.governingComb);
}

// The bond strength of one anchor the governing combination's kind of load brings: Nao, and
// for a short-term or seismic combination Nao' = Nao (1 + increase / 100) x reduction, with the
// increase for short-term loads and the reduction for seismic ones on lines of their own.
// Returns the symbol of the strength the group line multiplies, and its value.
struct BondStrengthLine {
    std::string symbol;
    Value value;
};
BondStrengthLine writeBasicBondStrength(BasisLines& line, const BondSource& source) {
    // The increase for the concrete's strength raises every bond strength of the design; it is
    // printed above Scr where the product gives one, so that Nao reproduces from the lines above.
    const double strengthIncrease =
        source.product ? source.product->PercentIncreaseBondStrengthCompStrength : 0.0;
    // The basic bond strength of one anchor, tau x pi x da x hef with pi as 3.14159 and the
    // anchor's own embedment, and the increase for the concrete's strength.
    // The anchor's own embedment, where Nao takes another than the hef of the breakout lines.
    std::optional<double> embedment;
    step([&] { embedment = excel::bondEmbedmentApart(*source.pier); });
    if (embedment)
        line.valueLine(excel::bondEmbedmentCaption, embedment);
    const Value nao = readValue([&]() -> Value {
        if (!source.product)
            return {};
        const double tau = platform::val(platform::floatText(source.product->PullOutStrength));
        const grendolt::cAnchor& anchor = excel::loadedAnchor(require(source.anchors), true);
        return tau * 3.14159 * anchor.Diameter * anchor.EmbedmentDepth *
               (1.0 + strengthIncrease / 100.0);
    });
    line.valueLine(excel::basicBondStrengthCaption(strengthIncrease), nao);
    const std::string description = source.governingLoad ? source.governingLoad->Description : "";
    const float risk = source.group ? source.group->SeismicRiskFactor : 0.0f;
    const bool shortTerm =
        source.governingLoad && clsExcelReport::IsShortTermOrSeismicCombination(description, risk);
    const bool seismic =
        source.governingLoad && clsExcelReport::IsSeismicCombination(description, risk);
    if (!shortTerm)
        return {"Nao", nao};
    const Value increase = source.fromProduct(
        [](const Product& p) { return p.PercentIncreaseBondStrengthShortTermLoads; });
    line.valueLine("Percent increase in bond strength = ", increase);
    Value reduction = 1.0;
    if (seismic) {
        // The seismic bond stress over the one in Nao, as the run took it: the product's seismic
        // stress, or its cracked one reduced.
        const bool uncracked = source.group && source.group->IsConcreteUncracked;
        reduction = source.fromProduct([uncracked](const Product& p) {
            return p.PullOutStrength > 0 ? p.SeismicBondStress(uncracked) / p.PullOutStrength
                                         : p.ReductionFactorBondStrengthSeismicLoads;
        });
        line.valueLine("Reduction in bond strength for seismic load = ", reduction);
    }
    Value loaded;
    if (nao && increase && reduction)
        loaded = *nao * (1.0 + *increase / 100.0) * *reduction;
    line.valueLine(seismic ? "Nao' = Nao*(1 + Percent/100)*Reduction = "
                           : "Nao' = Nao*(1 + Percent/100) = ",
                   loaded);
    return {"Nao'", loaded};
}

// The group's bond strength is the mean over all n anchors of each one's bond strength (D.5.5.1
// with psi g,Na), whether the anchor resists tension or not (the bond of the anchors in tension
// is the group's, as their breakout is), each of its own embedment, tau pi da hef in proportion
// to hef. Where the anchors differ so, the mean Nam of the one anchor's strength above, from n,
// that anchor's hef and the sum of the embedments (the anchor table's); returns the symbol the
// group line multiplies.
std::string writeMeanBondStrength(BasisLines& line, const BondSource& source,
                                  const BondStrengthLine& oneAnchor) {
    const std::string& strength = oneAnchor.symbol;
    double n = 0, sum = 0, hef = 0;
    step([&] {
        const grendolt::collAnchors& group = require(source.anchors);
        const grendolt::cAnchor& first = excel::loadedAnchor(group, true);
        hef = first.EmbedmentDepth;
        for (const auto& anchor : group) {
            ++n;
            // tau pi da hef: an anchor of another diameter counts by da hef.
            if (anchor && first.Diameter > 0)
                sum += double(anchor->EmbedmentDepth) * anchor->Diameter / first.Diameter;
        }
    });
    if (n == 0 || hef <= 0 || roundedToPattern(sum) == roundedToPattern(n * hef))
        return strength;
    line.next(1);
    line.text("C", "n = Number of anchors = ");
    line.value(std::to_string(static_cast<long>(n)));
    std::optional<double> apart;
    step([&] { apart = excel::bondEmbedmentApart(*source.pier); });
    if (!apart) // else printed above Nao
        line.valueLine(excel::bondEmbedmentCaption, hef);
    line.valueLine("\u03A3hef = Embedments of the anchors = ", sum);
    line.valueLine("Nam = " + strength + "*\u03A3hef/(n*hef) = ",
                   oneAnchor.value ? Value(*oneAnchor.value * sum / (n * hef)) : Value());
    return "Nam";
}

// The group bond strength of the governing combination, Nag = phi (Ana/Anao) psi ec,N psi ed,Na
// psi p,Na psi g,Na Nao, every factor named in the line as the block prints it.
void writeGroupBondStrength(BasisLines& line, const BondSource& source,
                            const std::string& strength) {
    const DesignStrength nag{source.governing, &Capacity::PhiTensileConcretePullout,
                             &Capacity::TensilePullOutStrength,
                             &Capacity::GroupTensilePulloutStrength};
    line.designStrength(nag, "Nag", [&] {
        line.phiEquation("Nag = ", "(Ana/Anao)" + strength);
        line.bondLabels(line.report.PsiEcNa);
    });
}

// The lines of the bond strength of adhesive anchors: the areas and factors of the governing
// combination, the basic bond strength of one anchor and the increases and reductions that its
// kind of load brings.
void writeBondLines(BasisLines& line, const grendolt::Main& pier, long governingComb) {
    const BondSource source = bondSourceOf(pier, governingComb);
    writeBondAreas(line, source);
    writeBondFactors(line, source);
    const BondStrengthLine oneAnchor = writeBasicBondStrength(line, source);
    writeGroupBondStrength(line, source, writeMeanBondStrength(line, source, oneAnchor));
}

// Npn = phi psi c,P Np n (ACI 318 D.5.3.1), Np from the individual basis; in a seismic
// combination a post-installed anchor's seismic pullout strength, the product's, on its own line.
void writePulloutLines(BasisLines& line, const grendolt::Main& pier, long governingComb,
                       const Capacity* governing) {
    clsExcelReport& report = line.report;
    line.next(1);
    line.psi("C", report.PsiCP);
    line.mark(userFactor(pier.Anchors().get(), &grendolt::collAnchors::UseComputedPsi4));
    line.value(textOf(governing ? Value(governing->Psi4) : Value()));
    line.reference(report.EquationReferences[Equation::PsiCP]);
    bool seismic = false;
    step([&] {
        seismic = require(require(pier.Anchors()).Item(1)).InstallMethod ==
                      grendolt::cvInstallMethod::PostInstalled &&
                  seismicCombination(pier, governingComb);
    });
    const std::string np = seismic ? "Np,eq" : "Np";
    if (seismic)
        line.valueLine("Np,eq = Product's seismic pullout strength = ", readValue([&] {
                           const grendolt::cAnchor& a =
                               excel::loadedAnchor(require(pier.Anchors()), true);
                           return require(a.Capacity).SeismicTensilePullOutStrength;
                       }));
    // The anchor of the steel lines above is printed there.
    const float load = governing ? governing->TensilePulloutAnchorLoad : 0.0f;
    const std::int16_t anchor = anchorOfShare(
        pier, governingComb, governing ? governing->TensilePulloutAnchor : 0, load);
    const std::int16_t steelAnchor =
        anchorOfShare(pier, governingComb, governing ? governing->TensileSteelAnchor : 0,
                      governing ? governing->TensileSteelAnchorLoad : 0.0f);
    const std::string share =
        anchor != 0 && anchor == steelAnchor
            ? "Nua/Nua," + std::to_string(anchor)
            : writeMostStressedAnchor(line, pier, governingComb, anchor, load, steelAnchor == 0);
    const DesignStrength npn{governing, &Capacity::PhiTensileConcretePullout,
                             &Capacity::TensilePullOutStrength,
                             &Capacity::GroupTensilePulloutStrength};
    line.designStrength(npn, "Npn", [&] {
        line.phiEquation("Npn = ", "*" + np + (share.empty() ? "*n" : "*" + share));
        line.psi("E", report.PsiCP);
        line.reference(report.EquationReferences[Equation::Npn]);
    });
}

} // namespace

bool clsExcelReport::WriteGroupBasisPullout(platform::Worksheet Sheet, Row& CurrentRow,
                                            Row& EndRow) {
    const PulloutKind kind = pulloutKindOf(*Pier);
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    if (kind == PulloutKind::Pullout) {
        line.text("B", "Concrete Pullout Strength");
        writePulloutLines(line, *Pier, GoverningTensionComb,
                          groupResultAt(*Pier, GoverningTensionComb));
    } else if (kind == PulloutKind::Bond) {
        line.text("B", "Bond Strength");
        writeBondLines(line, *Pier, GoverningTensionComb);
    } else {
        line.text("B", "");
    }
    EndRow = CurrentRow;
    return true;
}

namespace {

// The edge at which the side-face blowout lines stand, as a line names it.
std::string sideFaceEdgeName(grendolt::SideFaceEdge edge) {
    switch (edge) {
    case grendolt::SideFaceEdge::MinusX:
        return "the -X face";
    case grendolt::SideFaceEdge::PlusX:
        return "the +X face";
    case grendolt::SideFaceEdge::MinusZ:
        return "the -Z face";
    case grendolt::SideFaceEdge::PlusZ:
        return "the +Z face";
    default:
        return "the member's edge";
    }
}

// The side-face blowout of the governing combination's anchors close to an edge (D.5.4): of an
// anchor standing alone its c, ca2, corner factor and Nsb (D.5.4.1); of several blowing out
// together their number, c, s (So), Nsb without the corner factor, ca2 and corner factor and Nsbg
// (D.5.4.2); along a round edge ca2 with the diameter D it is worked from. Where they carry a part
// of the group's tension only, the group's strength follows from their tension and the group's.
void writeSideFaceGroupLines(BasisLines& line, const grendolt::Main& pier,
                             const Capacity& governing) {
    const clsExcelReport& report = line.report;
    const grendolt::SideFaceBlowoutCheck& check = governing.SideFace;
    const std::string edge = sideFaceEdgeName(check.Edge);
    const bool alone = check.Anchors == 1;
    const std::string anchors =
        alone ? "anchor " + std::to_string(check.FirstAnchor) : "these anchors";
    if (!alone) {
        line.next(1);
        line.text("C", "n = Anchors closer than 6c at " + edge + " = ");
        line.value(std::to_string(check.Anchors));
        line.valueLine("c = Their least distance to that edge = ", check.EdgeDistance);
        // Along a round edge, the two farthest apart: no farther than along the edge.
        const bool round = check.Edge == grendolt::SideFaceEdge::Round;
        line.valueLine("So = Distance of anchors " + std::to_string(check.FirstAnchor) + " and " +
                           std::to_string(check.LastAnchor) +
                           (round ? ", the farthest apart = " : ", the outer ones = "),
                       check.Spacing);
        line.next(1);
        excel::putLambdaFormula(line.report, line.sheet, line.row, "C",
                                "Nsb = 160*c*sqr(Abrg)*#*sqr(fc') = ");
        line.value(textOf(check.BasicStrength));
        line.reference(report.EquationReferences[Equation::Nsb]);
    } else {
        line.valueLine("c = Edge distance of " + anchors + " to " + edge + " = ",
                       check.EdgeDistance);
    }
    std::optional<excel::SideFaceCircle> circle;
    if (check.Edge == grendolt::SideFaceEdge::Round)
        step([&] { circle = excel::sideFaceCircle(pier); });
    if (circle)
        line.valueLine(circle->caption, circle->diameter);
    line.valueLine(check.Edge != grendolt::SideFaceEdge::Round
                       ? "Ca2 = Least distance to a face square to it, at least c = "
                   : circle ? excel::sideFaceRoundCa2Caption
                            : "Ca2 = Edge distance Ca2 of the group, at least c = ",
                   check.PerpendicularEdgeDistance);
    line.valueLine(excel::sideFaceCornerFactorCaption, check.CornerFactor);
    line.next(1);
    if (alone) {
        excel::putLambdaFormula(line.report, line.sheet, line.row, "C",
                                excel::sideFaceStrengthCaption);
        line.reference(report.EquationReferences[Equation::Nsb]);
    } else {
        line.text("C", "Nsbg = (1 + So/6c)*(Nsb), at most n*Nsb*Corner factor = ");
        line.reference(report.EquationReferences[Equation::Nsbg]);
    }
    line.value(textOf(check.Strength));
    const std::string symbol = alone ? "Nsb" : "Nsbg";
    if (check.PartOfTheTension) {
        // Each group of anchors close to an edge against its own tension (ACI 318 RD.5.4.2).
        line.valueLine("Nua = Tension of the anchors in tension = ", check.GroupLoad);
        line.valueLine("Nua,sb = Tension of " + anchors + " = ", check.Load);
        line.groupStrength("Nsbg", symbol + "*Nua/Nua,sb",
                           governing.TensileConcSideFaceBlowoutStrength);
        line.reference(report.EquationReferences[Equation::Nsbg]);
    } else if (alone) {
        line.valueLine("Nsbg = Nsb = ", governing.TensileConcSideFaceBlowoutStrength);
        line.reference(report.EquationReferences[Equation::Nsbg]);
    }
}

} // namespace

bool clsExcelReport::WriteGroupBasisSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow,
                                                    Row& EndRow) {
    const Capacity* governing = groupResultAt(*Pier, GoverningTensionComb);
    BasisLines line{*this, Sheet, CurrentRow};
    line.heading("Concrete Side-face Blowout Strength");
    if (governing && governing->SideFace.Edge != grendolt::SideFaceEdge::None &&
        roundedToPattern(governing->TensileConcSideFaceBlowoutStrength) != 0) {
        writeSideFaceGroupLines(line, *Pier, *governing);
        EndRow = CurrentRow;
        return true;
    }
    // No anchor in tension close to an edge, or no combination to read.
    line.next(1);
    line.text("C", "Nsbg = (1 + So/6c)*(Nsb) = ");
    line.value(NotAvailable);
    line.reference(EquationReferences[Equation::Nsbg]);
    EndRow = CurrentRow;
    return true;
}

// ------------------------------------------------------------------ shear

namespace {

// The steel strength in shear of one anchor that the group's sums where it is not a formula of
// Ase: its symbol (none where it is), what it is and its value.
struct SteelShearLine {
    std::string symbol;
    std::string caption;
    Value value;
};

SteelShearLine steelShearLineOf(const grendolt::Main& pier, long combination) {
    const grendolt::cAnchor& anchor = excel::loadedAnchor(require(pier.Anchors()), false);
    const Capacity& capacity = require(anchor.Capacity);
    const bool product = excel::productShearSteelStrength(pier);
    // A seismic combination takes a post-installed anchor's seismic steel strength.
    const bool seismic = anchor.InstallMethod == grendolt::cvInstallMethod::PostInstalled &&
                         seismicCombination(pier, combination);
    if (seismic && (product || roundedToPattern(capacity.SeismicShearSteelStrength) !=
                                   roundedToPattern(capacity.ShearSteelStrength))) {
        const auto properties = pier.PostInstalledAnchorProperties();
        // A bonded product's reduction for seismic shear makes it the run's, not the product's.
        const bool reduced = anchor.AnchorType == grendolt::cvAnchorType::PostInstalledBonded &&
                             properties &&
                             properties->ReductionFactorBondStrengthSeismicShearLoads > 0;
        return {"Vsa,eq",
                product && !reduced ? "Product's seismic steel strength in shear"
                                    : "Seismic steel strength of one anchor",
                capacity.SeismicShearSteelStrength};
    }
    if (product)
        return {"Vsa", "Steel strength in shear, the product's value", capacity.ShearSteelStrength};
    return {};
}

} // namespace

bool clsExcelReport::WriteGroupBasisShearSteel(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    step([&] { GoverningShearComb = require(Pier->Anchors()).GoverningShearLoadComb(); });
    const Capacity* governing = groupResultAt(*Pier, GoverningShearComb);
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("A", "STRENGTH IN SHEAR");
    step([&] { Sheet.Range(cellAt("A", CurrentRow)).Font().setBold(true); });
    line.next(1);
    line.text("B", "Governing Load Combination");
    line.value(std::to_string(GoverningShearComb));
    line.heading("Steel Strength");
    // n of the steel line: the anchors that take shear, whose strengths the group's sums.
    line.next(1);
    line.text("C", "n = Number of anchors in shear = ");
    long inShear = 0;
    step([&] {
        for (const auto& anchor : require(Pier->Anchors()))
            if (anchor && anchor->HasShear)
                ++inShear;
    });
    line.value(inShear > 0 ? std::to_string(inShear) : textOf(Value()));
    // A post-installed anchor's steel strength in shear that is not a formula of Ase: the
    // product's own, and in a seismic combination the seismic one; the group's is n times it.
    SteelShearLine steel;
    step([&] { steel = steelShearLineOf(*Pier, GoverningShearComb); });
    if (!steel.symbol.empty())
        line.valueLine(steel.symbol + " = " + steel.caption + " = ", steel.value);
    line.next(1);
    line.text("C", !steel.symbol.empty() ? "Vs = n*" + steel.symbol + " = "
                                         : "Vs = (n*Ase*fut) or (n*0.6*Ase*fut)=");
    line.value(textOf(governing ? Value(governing->ShearSteelStrength) : Value()));
    line.reference(EquationReferences[Equation::GroupVs]);
    EndRow = CurrentRow;
    return true;
}

namespace {

// The values of the shear breakout lines of the group basis, each as the run left it.
struct ShearBreakoutBasis {
    Value psiEcV, psiEdV, psiCV, psiHV, av, avo, vb, phi, seismic;
    // Of a bolt circle, the side distance ca2 that its psi ed,V takes (D.6.2.6): the nearer face
    // across the shear, not the tangential edge distance of the individual lines.
    Value sideDistance;
    // phi (Av/Avo) psi Vb of the governing strip, or of the bolt circle.
    Value vcbg;
    // The governing strip's share of the direction's shear (Vstrip / V), by which the run divides
    // the strip's strength to express it as the total shear the group takes; 1 for a bolt
    // circle.
    Value share;
    // The group's design strength in the governing direction, as the capacity tables give it.
    Value groupStrength;
    // The design strength parallel to an edge (D.6.2.1(c)), twice a strength perpendicular to the
    // edge in the other direction with psi ed,V = 1.0, and what it comes from: of a grid the
    // strip that gives it, its areas, Vb, factors and share of its direction's shear; of a bolt
    // circle the group's Vcbg above over its psi ed,V.
    Value parallel;
    // The anchor of the governing strip whose Vb it is (of least le among the strip's).
    long vbAnchor = 0;
    // Of a grid, the governing strip's effective edge distance ca1 that its Avo and Vb take, and
    // that anchor's load bearing length le where it is not the hef of the individual lines.
    Value stripCa1, stripLe;
    // How the governing strip's Vb takes in anchors near its line, where it does.
    std::shared_ptr<const grendolt::StripBasicBlend> stripBlend;
    // The anchors, whose load bearing lengths those lines print.
    const grendolt::collAnchors* group = nullptr;
    // The governing strip by the anchor its ca1 is measured from and the face it faces.
    std::string stripName;
    // Whether the governing combination carries no shear in the governing direction, and the
    // number of anchors that take shear, which then share the run's shear alike.
    bool noShear = false;
    long inShear = 0;
    struct Parallel {
        std::string direction;
        // The strip by the anchor its ca1 is measured from and the face it faces.
        std::string name;
        Value ca1, av, avo, vb, psiEcV, psiCV, psiHV, share;
        // Whether the combination carries no shear in the strip's direction.
        bool noShear = false;
        // The load bearing length of the anchor whose Vb the strip takes and that anchor, where
        // it is not the le of the Vb above.
        Value le;
        long leAnchor = 0;
        // How its Vb takes in anchors near the strip's line, where it does.
        std::shared_ptr<const grendolt::StripBasicBlend> blend;
        // phi 2 (Av/Avo) Vb psi ec,V psi c,V psi h,V, before the share and the seismic factor.
        Value strength;
    };
    std::optional<Parallel> parallelStrip;
    // Of a bolt circle, what its Av and Avo are worked from in the direction of its Av.
    std::optional<grendolt::collAnchors::BoltCircleShearArea> circleArea;
    std::string direction;
    std::optional<std::string> combination;
    bool strips = false;
};

// A strip as the block names it, by the anchor its ca1 is measured from and the face it faces:
// "the strip of anchor 3 toward -X"; empty where the run named no anchor.
std::string stripNameOf(const grendolt::clsStripResult& s) {
    if (s.EdgeAnchorID < 1)
        return {};
    return "the strip of anchor " + std::to_string(s.EdgeAnchorID) + " toward " +
           std::string(s.ShearDirection);
}

// The strip of a group list that its group entry (the last item) was copied from: the first
// with the same strength, areas, edge distance and basic strength; nothing when none is.
const grendolt::clsStripResult* sourceStrip(const grendolt::collStripResults& list) {
    const long n = list.Count();
    if (n < 2)
        return nullptr;
    const grendolt::clsStripResult& entry = list.At(n);
    for (long i = 1; i < n; ++i) {
        const grendolt::clsStripResult& s = list.At(i);
        if (s.GroupStrengthVcbg == entry.GroupStrengthVcbg &&
            s.GroupAnchorAreaAv == entry.GroupAnchorAreaAv &&
            s.SingleAnchorAreaAvo == entry.SingleAnchorAreaAvo &&
            s.EffEdgeDistanceCa1 == entry.EffEdgeDistanceCa1 &&
            s.BasicStrengthVb == entry.BasicStrengthVb && s.ModFactorPsi6 == entry.ModFactorPsi6)
            return &s;
    }
    return nullptr;
}

// The lines of a strip as the block prints them, each in its pattern: psi ec,V, psi ed,V, psi
// c,V, psi h,V, Av (the person's group area where given), Avo and Vb.
std::tuple<Value, Value, Value, Value, Value, Value, Value>
stripValues(const grendolt::collAnchors& group, const grendolt::clsStripResult& s) {
    const float av = group.ConsiderUserGroupArea && group.UserShearGroupArea > 0
                         ? group.UserShearGroupArea
                         : s.GroupAnchorAreaAv;
    return {roundedToPattern(s.ModFactorPsi5),
            roundedToPattern(s.ModFactorPsi6),
            roundedToPattern(s.ModFactorPsi7),
            roundedToPattern(s.ModFactorPsi8),
            roundedToPattern(av),
            roundedToPattern(s.SingleAnchorAreaAvo),
            roundedToPattern(s.BasicStrengthVb)};
}

// How a strip's Vb takes in anchors of other strips standing near its line, where that makes it
// other than its own anchors' as printed; nothing elsewhere.
std::shared_ptr<const grendolt::StripBasicBlend> printedBlend(const grendolt::clsStripResult& s) {
    const auto& blend = s.BasicStrengthBlend;
    if (!blend || blend->near.empty() ||
        excel::formattedValue(blend->own) == excel::formattedValue(s.BasicStrengthVb))
        return nullptr;
    return blend;
}

// The strip of the other direction that gives the parallel strength: among the group entry and
// the strips of that direction toward either face, the one whose 2 Vcbg / psi ed,V, by phi and
// the seismic factor, is the design strength the run kept.
void readParallelStrip(const grendolt::collAnchors& group,
                       const grendolt::clsShearBreakOutLoad& record, bool alongX, const Capacity& c,
                       double shear, ShearBreakoutBasis& b) {
    const auto& groupList = alongX ? record.GroupStripZResults : record.GroupStripXResults;
    const auto& singleList = alongX ? record.StripZResults : record.StripXResults;
    const auto& oppositeList = alongX ? record.OppositeStripZResults : record.OppositeStripXResults;
    const double kept =
        alongX ? c.ShearParallelConcBreakOutStrengthX : c.ShearParallelConcBreakOutStrengthZ;
    const double factor = double(c.PhiShearBreakoutConcrete) * c.SeismicRiskFactor;
    auto parallelOf = [&](const grendolt::clsStripResult& s) {
        const double psiEd = s.ModFactorPsi6 > 0 ? s.ModFactorPsi6 : 1.0;
        return 2.0 * s.GroupStrengthVcbg / psiEd * factor;
    };
    const grendolt::clsStripResult* best = nullptr;
    auto consider = [&](const grendolt::clsStripResult& s) {
        if (!best || std::fabs(parallelOf(s) - kept) < std::fabs(parallelOf(*best) - kept))
            best = &s;
    };
    if (groupList && groupList->Count() > 0)
        consider(groupList->At(groupList->Count()));
    for (const auto* list : {&singleList, &oppositeList})
        if (*list)
            for (long i = 1; i <= (*list)->Count(); ++i)
                consider((*list)->At(i));
    if (!best)
        return;
    const grendolt::clsStripResult& s = *best;
    ShearBreakoutBasis::Parallel p;
    p.direction = alongX ? "Z" : "X";
    p.name = stripNameOf(s);
    // Its psi ed,V is 1.0 parallel to an edge, whatever the strip's own.
    std::tie(p.psiEcV, std::ignore, p.psiCV, p.psiHV, p.av, p.avo, p.vb) = stripValues(group, s);
    p.ca1 = roundedToPattern(s.EffEdgeDistanceCa1);
    const grendolt::cAnchor* ofStrip = excel::anchorWithId(group, s.BasicStrengthAnchorID);
    const grendolt::cAnchor* ofGoverning = excel::anchorWithId(group, b.vbAnchor);
    // A Vb that takes in near anchors names the l of the strip's own, which its lines start from.
    p.blend = printedBlend(s);
    if (ofStrip &&
        (p.blend ||
         (ofGoverning && (excel::formattedValue(excel::loadBearingLength(*ofStrip)) !=
                              excel::formattedValue(excel::loadBearingLength(*ofGoverning)) ||
                          excel::bearingLengthsDiffer(group))))) {
        p.le = excel::loadBearingLength(*ofStrip);
        p.leAnchor = ofStrip->ID;
    }
    // The strip's own strength with psi ed,V = 1.0 and its share of its direction's shear, by
    // which the run divided that strength.
    const double own = double(s.GroupAnchorAreaAv) /
                       (s.SingleAnchorAreaAvo > 0 ? s.SingleAnchorAreaAvo : 1) * s.BasicStrengthVb *
                       s.ModFactorPsi5 * s.ModFactorPsi7 * s.ModFactorPsi8;
    const double psiEd = s.ModFactorPsi6 > 0 ? s.ModFactorPsi6 : 1.0;
    const double keptOwn = s.GroupStrengthVcbg / psiEd;
    double share = keptOwn > 0 ? own / keptOwn : 1.0;
    if (std::fabs(share - 1) < 5e-4)
        share = 1; // the strip's own strength, within the float's rounding
    p.share = share;
    p.noShear = shear == 0;
    p.strength = roundedToPattern(2.0 * own * c.PhiShearBreakoutConcrete);
    b.parallelStrip = p;
}

// Grid and user patterns: the governing strip of the governing combination in the controlling
// direction (ACI 318 D.6.2.1).
void readStripBasis(const grendolt::Main& pier, const grendolt::collAnchors& group,
                    ShearBreakoutBasis& b) {
    const grendolt::collShearBreakOutLoads& breakout = require(group.oShearBreakOutObject());
    const long k = breakout.GoverningLoadCombination;
    b.combination = std::to_string(k);
    const std::string d = breakout.ControllingShearDirection;
    if (d != "X" && d != "Z")
        return; // no controlling direction: nothing to show
    const bool alongX = d == "X";
    b.direction = d;
    const grendolt::clsShearBreakOutLoad& record = require(breakout.Item(k));
    const grendolt::collStripResults& list =
        require(alongX ? record.GroupStripXResults : record.GroupStripZResults);
    const grendolt::clsStripResult& s = require(list.Item(breakout.GoverningStrip));
    std::tie(b.psiEcV, b.psiEdV, b.psiCV, b.psiHV, b.av, b.avo, b.vb) = stripValues(group, s);
    b.vbAnchor = s.BasicStrengthAnchorID;
    b.stripCa1 = roundedToPattern(s.EffEdgeDistanceCa1);
    b.stripName = stripNameOf(s);
    // A Vb that takes in near anchors names the l of the strip's own, which its lines start from.
    b.stripBlend = printedBlend(s);
    if (const grendolt::cAnchor* own = excel::anchorWithId(group, b.vbAnchor);
        own && (b.stripBlend ||
                excel::formattedValue(excel::loadBearingLength(*own)) !=
                    excel::formattedValue(group.EffEmbedmentDepthUsed()) ||
                excel::bearingLengthsDiffer(group)))
        b.stripLe = excel::loadBearingLength(*own);
    const grendolt::cAnchorCapacity* c = groupResultAt(pier, k);
    if (!c)
        return;
    b.phi = c->PhiShearBreakoutConcrete;
    b.seismic = c->SeismicRiskFactor;
    // The strip's own strength and its share of the direction's shear, by which the run divided
    // that strength: its demand over the total, or the two strengths where there is no shear.
    const grendolt::cLoads& load = *combinationAt(pier, k);
    const double total = alongX ? load.ShearX : load.ShearZ;
    b.noShear = total == 0;
    double own = s.GroupStrengthVcbg;
    double share = 1;
    if (const grendolt::clsStripResult* source = sourceStrip(list)) {
        own = excel::stripOwnStrength(*source, total);
        if (source->AppliedShearLoad != 0 && total != 0)
            share = std::fabs(source->AppliedShearLoad / total);
        else if (s.GroupStrengthVcbg != 0)
            share = own / s.GroupStrengthVcbg;
    }
    if (std::fabs(share - 1) < 5e-4)
        share = 1; // the strip's own strength, within the float's rounding
    b.share = share;
    b.vcbg = roundedToPattern(own * c->PhiShearBreakoutConcrete);
    b.groupStrength =
        roundedToPattern(alongX ? c->ShearConcBreakOutStrengthX : c->ShearConcBreakOutStrengthZ);
    b.parallel = roundedToPattern(alongX ? c->ShearParallelConcBreakOutStrengthX
                                         : c->ShearParallelConcBreakOutStrengthZ);
    step([&] {
        readParallelStrip(group, record, alongX, *c, alongX ? load.ShearZ : load.ShearX, b);
    });
}

// Bolt circles: the group strength is the mean of the anchors' strengths, which the run takes
// from the combination that governs the breakout; the factors are that combination's.
void readCircleBasis(const grendolt::Main& pier, const grendolt::collAnchors& group,
                     long governingShear, float groupArea, ShearBreakoutBasis& b) {
    long breakoutCombination = group.GoverningUltLoadCombShearBreakOut();
    if (!groupResultAt(pier, breakoutCombination))
        breakoutCombination = governingShear;
    if (const grendolt::cAnchorCapacity* f = groupResultAt(pier, breakoutCombination)) {
        b.psiEcV = f->Psi5;
        b.psiCV = f->Psi7;
        b.psiHV = f->Psi8;
    }
    step([&] {
        for (const auto& anchor : group)
            if (anchor && anchor->HasShear) {
                b.psiEdV = roundedToPattern(group.Psi6Value);
                break;
            }
    });
    step([&] { b.sideDistance = roundedToPattern(group.BoltCircleShearSideDistance()); });
    step([&] { b.avo = roundedToPattern(group.SingleAnchorShearArea()); });
    b.av = roundedToPattern(groupArea);
    // The direction of the breakout combination's Av, as the run took it.
    if (const grendolt::cAnchorCapacity* f = groupResultAt(pier, breakoutCombination))
        b.circleArea = group.BoltCircleShearAreaOf(f->UseXEccentricity);
    step([&] {
        b.vb = roundedToPattern(
            require(excel::loadedAnchor(group, false).Capacity).ShearConcBreakOutStrength);
    });
    // The engine gives the parallel breakout strength of a circular pattern along X.
    if (const grendolt::cAnchorCapacity* c = groupResultAt(pier, governingShear)) {
        b.phi = c->PhiShearBreakoutConcrete;
        b.seismic = c->SeismicRiskFactor;
        b.share = 1;
        b.vcbg =
            roundedToPattern(double(c->ShearConcBreakOutStrength) * c->PhiShearBreakoutConcrete);
        b.groupStrength = roundedToPattern(c->ShearConcBreakOutStrengthX);
        b.parallel = roundedToPattern(c->ShearParallelConcBreakOutStrengthX);
    }
}

// The line of a strip's share of its direction's shear (Vstrip / V). Without shear in the
// direction the run shares a token shear alike among the anchors that take shear: the share is
// the strip's anchors of those, and the line names them (1 of 4, 2 of 4); a share that no count
// of them gives reads N/A.
void writeShareLine(BasisLines& line, const std::string& which, const Value& share, bool noShear,
                    long inShear) {
    std::string caption = "Vstrip/V = Share of " + which + " = ";
    Value shown = share;
    if (noShear && share) {
        const double anchors = *share * static_cast<double>(inShear);
        if (inShear > 0 && std::fabs(anchors - std::round(anchors)) < 1e-3)
            caption = "Vstrip/V = Share of " + which + ", " + std::to_string(std::lround(anchors)) +
                      " of the " + std::to_string(inShear) + " anchors in shear = ";
        else
            shown.reset();
    }
    line.valueLine(caption, shown);
}

// phi and the strength phi (Av/Avo) Vb psi ec,V psi ed,V psi c,V psi h,V (D-22) of a strip, the
// name standing before phi.
void writeStripStrength(BasisLines& line, const std::string& name, const Value& phi,
                        const Value& strength) {
    clsExcelReport& report = line.report;
    line.phi(phi);
    line.next(1);
    line.phiEquation(name, "(Av/Avo)*Vb");
    line.breakoutLabels(report.PsiEcV, report.PsiEdV, report.PsiCV, report.PsiHV);
    line.value(textOf(strength));
    line.reference(report.EquationReferences[Equation::Vcbg]);
}

// The lines that build a strip's Vb where anchors of other strips stand near its line, nearer
// than dm, the mean diameter of the anchor and the strip's largest: Vb of the strip's own anchor
// A, then for each near anchor N, nearest first, its l and its own Vb at the strip's ca1, its
// offset e from the line and its weight w = 1 - e/dm. Returns the caption of the Vb line that
// sums them: Vb,A and each w times what the anchor changes of the least Vb before it.
std::string writeBlendLines(BasisLines& line, const grendolt::collAnchors& group,
                            const grendolt::StripBasicBlend& blend, long ownAnchor) {
    const std::string own = "Vb," + std::to_string(ownAnchor);
    line.valueLine(own + " = Basic breakout strength of anchor " + std::to_string(ownAnchor) +
                       " = ",
                   roundedToPattern(blend.own));
    std::string caption = "Vb = " + own;
    std::string before = own;
    std::string least = own;
    for (const grendolt::StripBasicBlend::Near& n : blend.near) {
        const std::string id = std::to_string(n.anchorID);
        if (const grendolt::cAnchor* anchor = excel::anchorWithId(group, n.anchorID))
            line.valueLine("l = Load bearing length of anchor " + id + ", min(hef, 8*do) = ",
                           excel::loadBearingLength(*anchor));
        line.valueLine("Vb," + id + " = Basic breakout strength of anchor " + id + " = ",
                       roundedToPattern(n.basic));
        line.valueLine("e," + id + " = Offset of anchor " + id + " from the strip's line = ",
                       roundedToPattern(n.offset));
        line.valueLine("dm," + id + " = Mean diameter of anchor " + id +
                           " and the strip's largest = ",
                       roundedToPattern(n.meanDiameter));
        line.valueLine("w," + id + " = Weight of anchor " + id + ", 1 - e," + id + "/dm," + id +
                           " = ",
                       roundedToPattern(n.weight));
        least += ", Vb," + id;
        const std::string after = "min(" + least + ")";
        caption += " + w," + id + "*(" + after + " - " + before + ")";
        before = after;
    }
    return caption + " = ";
}

// The caption of a Vb line: where the strip's Vb takes in near anchors (and its own anchor is
// known), after the lines that build it; else one anchor's.
std::string vbCaption(BasisLines& line, const grendolt::collAnchors* group,
                      const grendolt::StripBasicBlend* blend, long ownAnchor) {
    if (blend && ownAnchor > 0 && group)
        return writeBlendLines(line, *group, *blend, ownAnchor);
    return "Vb = Basic breakout strength of one anchor = ";
}

// The design strength parallel to an edge (D.6.2.1(c)) from what it takes: of a grid the lines of
// its strip in the other direction, with psi ed,V = 1.0; of a bolt circle the group's strength
// above over its psi ed,V.
void writeParallelLines(BasisLines& line, const ShearBreakoutBasis& b) {
    clsExcelReport& report = line.report;
    const bool seismic = b.seismic && *b.seismic != 1;
    if (!b.strips) {
        line.next(1);
        line.text("C", std::string("Vcbg (Parallel capacity) = 2*") +
                           (seismic ? "Group Vcbg/" : "Vcbg/"));
        line.psi("F", report.PsiEdV);
        line.value(textOf(b.parallel));
        return;
    }
    if (!b.parallelStrip) {
        line.valueLine("Vcbg (Parallel capacity) = ", b.parallel);
        return;
    }
    const ShearBreakoutBasis::Parallel& p = *b.parallelStrip;
    // Two lines, each clear of the value column.
    line.next(1);
    line.text("C", "Parallel to the edge: " +
                       (p.name.empty() ? "the strip of direction " + p.direction : p.name) + ",");
    line.next(1);
    line.text("C", "taken perpendicular to that edge");
    // The strip's own edge distance, which its Avo and Vb take.
    line.next(1);
    line.text("C", report.EdgeC1Symbol);
    report.FormatSubscriptRun(line.sheet, line.row, "C", 2, 2);
    line.text("D", "Effective edge distance of the strip = ");
    line.value(textOf(p.ca1));
    line.reference(report.EquationReferences[Equation::ShearEdgeDistance]);
    line.valueLine("Av = Projected area of the strip = ", p.av);
    line.reference(report.EquationReferences[Equation::AVc]);
    line.valueLine("Avo = Projected area of one anchor = ", p.avo);
    line.reference(report.EquationReferences[Equation::AVco]);
    if (p.le)
        line.valueLine("l = Load bearing length of anchor " + std::to_string(p.leAnchor) +
                           ", min(hef, 8*do) = ",
                       p.le);
    line.valueLine(vbCaption(line, b.group, p.blend.get(), p.leAnchor), p.vb);
    line.reference(report.EquationReferences[Equation::Vb]);
    const std::tuple<const std::string*, Value, Equation> factors[] = {
        {&report.PsiEcV, p.psiEcV, Equation::PsiEcV},
        {&report.PsiEdV, Value(1.0), Equation::PsiEdV},
        {&report.PsiCV, p.psiCV, Equation::PsiCV},
        {&report.PsiHV, p.psiHV, Equation::PsiHV}};
    for (const auto& [label, value, equation] : factors) {
        if (label == &report.PsiHV && !laterEdition(report.DesignCode))
            continue;
        line.next(1);
        line.psi("C", *label);
        if (label == &report.PsiEdV)
            line.text("D", " 1.0 parallel to an edge");
        line.value(textOf(value));
        line.reference(report.EquationReferences[equation]);
    }
    // Vp, short enough to stand clear of the psi labels in E and F.
    writeStripStrength(line, "Vp = 2", b.phi, p.strength);
    const bool shared = p.share && *p.share != 1;
    if (shared)
        writeShareLine(line, "the strip", p.share, p.noShear, b.inShear);
    if (seismic)
        line.seismicFactor(b.seismic);
    std::string formula = "Vp";
    if (seismic)
        formula += "*Seismic";
    if (shared)
        formula += "/(Vstrip/V)";
    line.valueLine("Vcbg (Parallel capacity) = " + formula + " = ", b.parallel);
}

// What a bolt circle's Av and Avo are worked from (D.6.2.1): the edge distance ca1 toward the
// loaded face, the ca1 taken in a narrow or thin member (D.6.2.4), which Avo takes, and the width
// and depth of Av; in a round or octagonal member also the circle's radius, where ca1 is measured
// from, and the area the member's outline holds of the breakout of the anchors in shear taken
// there; n the anchors in shear of the steel lines above.
void writeCircleAreaInputs(BasisLines& line, const grendolt::collAnchors::BoltCircleShearArea& a) {
    clsExcelReport& report = line.report;
    line.next(1);
    line.text("C", report.EdgeC1Symbol);
    report.FormatSubscriptRun(line.sheet, line.row, "C", 2, 2);
    line.text("D", "Edge distance toward the loaded face = ");
    line.value(textOf(roundedToPattern(a.ca1)));
    line.reference(report.EquationReferences[Equation::ShearEdgeDistance]);
    if (excel::formattedValue(a.ca1Used) != excel::formattedValue(a.ca1)) {
        line.next(1);
        line.text("C", report.EdgeC1Symbol);
        report.FormatSubscriptRun(line.sheet, line.row, "C", 2, 2);
        line.text("D", "Taken, narrow or thin member = ");
        line.value(textOf(roundedToPattern(a.ca1Used)));
    }
    line.valueLine("b = Width of Av, 1.5*Ca1 either side of the anchors = ",
                   roundedToPattern(a.width));
    line.valueLine("d = Depth of Av, 1.5*Ca1 at most ha = ", roundedToPattern(a.depth));
    if (!a.held)
        return;
    line.valueLine("R = Bolt circle radius, from the member's centre = ",
                   roundedToPattern(a.front));
    line.valueLine("Av,held = Av the member's outline holds at R = ", roundedToPattern(*a.held));
}

// The areas, Vb and phi, the strength of the governing strip (or bolt circle) that they give,
// and from it the group's strength in the capacity tables: divided by the strip's share of the
// shear and multiplied by the seismic factor where the run applies them.
void writeBreakoutStrengthLines(BasisLines& line, const ShearBreakoutBasis& b) {
    clsExcelReport& report = line.report;
    const platform::Worksheet& sheet = line.sheet;
    if (b.strips) {
        // The governing strip's own ca1, which its Avo and Vb take.
        line.next(1);
        line.text("C", report.EdgeC1Symbol);
        report.FormatSubscriptRun(sheet, line.row, "C", 2, 2);
        line.text("D", "Governing effective edge distance = ");
        line.value(textOf(b.stripCa1));
        line.reference(report.EquationReferences[Equation::ShearEdgeDistance]);
        if (b.stripLe)
            line.valueLine("l = Load bearing length of anchor " + std::to_string(b.vbAnchor) +
                               ", min(hef, 8*do) = ",
                           b.stripLe);
    }
    if (b.circleArea)
        writeCircleAreaInputs(line, *b.circleArea);
    line.next(1);
    const char* const circleCaption = b.circleArea && b.circleArea->held
                                          ? "Av = b*d, at most n*Avo and Av,held = "
                                          : "Av = b*d, at most n*Avo = ";
    line.text("C",
              b.circleArea ? circleCaption : "Av = Projected group shear concrete failure area ");
    line.value(textOf(b.av));
    line.reference(report.EquationReferences[Equation::AVc]);
    line.next(1);
    line.text("C", "Avo = ");
    line.text("D", "4.5 * (");
    alignCell(sheet, cellAt("D", line.row), platform::CellAlignment::Right); // against E
    line.text("E", report.EdgeC1SquaredText);
    report.FormatSubscriptRun(sheet, line.row, "E", 2, 2);
    line.value(textOf(b.avo));
    line.reference(report.EquationReferences[Equation::AVco]);
    const std::string vb =
        vbCaption(line, b.group, b.strips ? b.stripBlend.get() : nullptr, b.vbAnchor);
    line.next(1);
    line.text("C", vb);
    line.value(textOf(b.vb));
    line.reference(report.EquationReferences[Equation::Vb]);
    writeStripStrength(line, "Vcbg = ", b.phi, b.vcbg);
    const bool shared = b.share && *b.share != 1;
    const bool seismic = b.seismic && *b.seismic != 1;
    if (shared)
        writeShareLine(line, "the governing strip", b.share, b.noShear, b.inShear);
    if (seismic)
        line.seismicFactor(b.seismic);
    if (shared || seismic) {
        std::string formula = "Vcbg";
        if (seismic)
            formula += "*Seismic";
        if (shared)
            formula += "/(Vstrip/V)";
        line.groupStrength("Vcbg", formula, b.groupStrength);
    }
    writeParallelLines(line, b);
}

} // namespace

bool clsExcelReport::WriteGroupBasisShearBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                                  Row& EndRow) {
    ShearBreakoutBasis b;
    const std::shared_ptr<grendolt::collAnchors> anchors = Pier->Anchors();
    const grendolt::collAnchors* group = anchors.get();
    b.group = group;
    std::optional<grendolt::cvShape> shape;
    if (group)
        shape = group->PatternShape;
    b.strips = shape == grendolt::cvShape::Rectangular || shape == grendolt::cvShape::Other;
    const bool round =
        shape == grendolt::cvShape::Circular || shape == grendolt::cvShape::Octagonal;
    if (group)
        b.inShear = std::count_if(group->begin(), group->end(),
                                  [](const auto& anchor) { return anchor && anchor->HasShear; });
    if (b.strips)
        step([&] { readStripBasis(*Pier, *group, b); });
    else if (round)
        step([&] { readCircleBasis(*Pier, *group, GoverningShearComb, ShearGroupArea, b); });

    BasisLines line{*this, Sheet, CurrentRow};
    line.heading("Concrete Breakout Strength");
    if (b.strips) {
        line.next(1);
        // The governing strip named by its anchor, whose ca1 the lines below take.
        line.text("C", b.stripName.empty() ? std::string("Governing Direction")
                                           : "Governing Direction, " + b.stripName);
        line.value(b.direction.empty() ? std::string(NotAvailable) : b.direction);
        if (b.combination && *b.combination != std::to_string(GoverningShearComb)) {
            line.next(1);
            line.text("C", "Governing Load Combination");
            line.value(*b.combination);
        }
    }
    // The modification factors (ACI 318 D.6.2.5 to D.6.2.8).
    line.next(1);
    line.psi("C", PsiEcV);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi5));
    line.value(textOf(b.psiEcV));
    line.reference(EquationReferences[Equation::PsiEcV]);
    const bool givenPsiEdV = userFactor(group, &grendolt::collAnchors::UseComputedPsi6);
    // A bolt circle's psi ed,V takes the side distance of its own line, with the radial Ca1 of
    // the individual lines; the person's factor takes none.
    if (round && !givenPsiEdV)
        line.valueLine(EdgeC2Symbol + " = " + excel::circleSideDistanceCaption(*group),
                       b.sideDistance);
    line.next(1);
    line.psi("C", PsiEdV);
    line.mark(givenPsiEdV);
    line.text("D", "0.7 + 0.3*(Ca2/1.5Ca1)");
    line.value(textOf(b.psiEdV));
    line.reference(EquationReferences[Equation::PsiEdV]);
    line.next(1);
    line.psi("C", PsiCV);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi7));
    line.value(textOf(b.psiCV));
    line.reference(EquationReferences[Equation::PsiCV]);
    if (laterEdition(DesignCode)) {
        line.next(1);
        line.psi("C", PsiHV);
        line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi8));
        line.value(textOf(b.psiHV));
        line.reference(EquationReferences[Equation::PsiHV]);
    }
    if (DesignCode == Aci2005) {
        line.next(1);
        line.text("C", "(See online help for the factor ");
        line.psi("F", PsiHV + ")");
    }
    writeBreakoutStrengthLines(line, b);
    EndRow = CurrentRow;
    return true;
}

namespace {

// What the pryout lines of the governing shear combination read (ACI 318 D.6.3).
struct PryoutBasis {
    Value kcp;
    // The fraction of the anchors that take shear, by which the run scales the sum of the
    // anchors' pryout strengths.
    Value share;
    // The tension strength that kcp multiplies: the mean over the anchors of each one's breakout
    // strength with every anchor in tension, for bonded anchors of the lesser of it and the
    // anchor's bond strength, with the combination's psi ec,N.
    Value strength;
};

PryoutBasis readPryoutBasis(const grendolt::collAnchors& group, const Capacity* governing) {
    PryoutBasis p;
    const grendolt::cAnchor& first = require(group.Item(1));
    p.kcp = first.PryoutCoefficientKcp();
    long inShear = 0;
    for (const auto& anchor : group)
        if (anchor && anchor->HasShear)
            ++inShear;
    if (group.Count() > 0)
        p.share = static_cast<double>(inShear) / static_cast<double>(group.Count());
    // The run keeps the nominal pryout strength alone: the strength it multiplied is that over
    // kcp and the share.
    if (governing && p.share && *p.share > 0)
        p.strength = governing->ShearConcPryOutStrength / (*p.kcp * *p.share);
    return p;
}

// The anchors whose pryout takes the same tension strengths, as printed: their IDs and the
// breakout and bond strengths of each, with the combination's psi ec,N on the breakout and its
// psi ec,Na on the bond.
struct PryoutClass {
    std::vector<long> ids;
    double breakout = 0;
    double bond = 0;
};

// The tension strengths of pryout of a bonded group under the governing shear combination, as
// the run took them (D.6.3.1 with D.5.5): the anchors in classes of equal printed strengths.
struct BondedPryout {
    std::vector<PryoutClass> classes;
    long n = 0;
    bool seismic = false;
    // The bond's own eccentricity factor of the combination.
    double psiEcNa = 1;
    // The bond area and one anchor's bond strength that each anchor's bond strength multiplies
    // (with the psi g,Na of the anchors resisting tension), and that anchor's ID.
    Value area, basic;
    long basicOf = 0;

    // Whether every anchor's printed breakout strength is the same.
    bool sameBreakout() const {
        return std::all_of(classes.begin(), classes.end(), [&](const PryoutClass& c) {
            return textOf(c.breakout) == textOf(classes.front().breakout);
        });
    }
    // The mean of the anchors' breakout strengths, Ncbg with every anchor in tension.
    double meanBreakout() const {
        double sum = 0;
        for (const PryoutClass& c : classes)
            sum += static_cast<double>(c.ids.size()) * c.breakout;
        return n > 0 ? sum / static_cast<double>(n) : 0;
    }
};

BondedPryout readBondedPryout(const grendolt::collAnchors& group, long combinationId,
                              const Capacity& governing) {
    BondedPryout b;
    for (const auto& anchor : group) {
        const auto t = group.PryoutTensionOf(require(anchor), combinationId);
        const double breakout = governing.Psi1 * t.breakout;
        const double bond = governing.PsiEcNa * t.bond;
        ++b.n;
        auto same = std::find_if(b.classes.begin(), b.classes.end(), [&](const PryoutClass& c) {
            return textOf(c.breakout) == textOf(breakout) && textOf(c.bond) == textOf(bond);
        });
        if (same == b.classes.end())
            same = b.classes.insert(b.classes.end(), PryoutClass{{}, breakout, bond});
        same->ids.push_back(anchor->ID);
        b.seismic = t.seismic;
    }
    b.psiEcNa = governing.PsiEcNa;
    b.area = group.PryoutBondArea();
    // One anchor's bond strength: the first resisting tension's, or where none is set to, the
    // first anchor's as its pryout takes it.
    step([&] {
        bool found = false;
        const grendolt::cAnchor& first = excel::loadedAnchor(group, true, &found);
        const Capacity& capacity = require(first.Capacity);
        if (found)
            b.basic = b.seismic ? capacity.SeismicTensilePullOutStrength
                                : capacity.TensilePullOutStrength;
        else
            b.basic = b.seismic ? first.PryoutSeismicBondStrength() : first.PryoutBondStrength();
        b.basicOf = first.ID;
    });
    return b;
}

// "1, 3, 5 to 8": anchor IDs, three or more in a row as a range.
std::string idList(const std::vector<long>& ids) {
    std::string text;
    for (std::size_t i = 0; i < ids.size();) {
        std::size_t j = i;
        while (j + 1 < ids.size() && ids[j + 1] == ids[j] + 1)
            ++j;
        if (!text.empty())
            text += ", ";
        text += std::to_string(ids[i]);
        if (j >= i + 2)
            text += " to " + std::to_string(ids[j]);
        else if (j == i + 1)
            text += ", " + std::to_string(ids[j]);
        i = j + 1;
    }
    return text;
}

// The lines of the bond strengths that pryout takes (D.6.3.1): the bond area of every anchor
// and its psi g,Na, the bond's psi ed,Na and psi p,Na, the combination's psi ec,Na (the bond's
// own, as its tension takes it) and one anchor's bond strength, from which each anchor's Na, the
// others' in proportion to da hef. Where every anchor has the same strengths, the lesser of Ncbg
// and Nag; else the mean of each anchor's lesser, the anchors of equal strengths on a line.
// Returns the caption of Ncpg.
std::string writePryoutBond(BasisLines& line, const BondedPryout& b,
                            const grendolt::collAnchors* group, const Product* product) {
    const std::string na = b.seismic ? "Nao'" : "Nao";
    line.valueLine("Ana = Bond area, every anchor = ", b.area);
    writeBondEdgeAndSplitting(line, group, product);
    std::optional<grendolt::BondGroupFactor> f;
    step([&] { f = require(group).PryoutBondGroupFactor(); });
    writeBondGroupFactor(line, group, product, f, BondGroupOf::EveryAnchor, false);
    line.next(1);
    line.psi("C", line.report.PsiEcNa);
    line.mark(userFactor(group, &grendolt::collAnchors::UseComputedPsi1));
    line.value(textOf(b.psiEcNa));
    line.valueLine(
        na + (b.seismic ? " = Seismic bond strength of anchor " : " = Bond strength of anchor ") +
            std::to_string(b.basicOf) + " = ",
        b.basic);
    const std::string nag = b.seismic ? "seismic Nag" : "Nag";
    if (b.classes.size() == 1) {
        line.next(1);
        line.text("C", "Nag = (Ana/Anao)" + na);
        line.bondLabels(line.report.PsiEcNa);
        line.value(textOf(b.classes.front().bond));
        return "Ncpg = Lesser of Ncbg and " + nag + " = ";
    }
    line.next(1);
    line.text("C", "n = Number of anchors = ");
    line.value(std::to_string(b.n));
    line.next(1);
    line.text("C", "Na = (Ana/Anao)" + na + "*k");
    line.bondLabels(line.report.PsiEcNa);
    line.next(1);
    line.text("C", "k = (da*hef)/(da*hef of anchor " + std::to_string(b.basicOf) + ")");
    for (const PryoutClass& c : b.classes) {
        const std::string anchors =
            (c.ids.size() == 1 ? "Anchor " : "Anchors ") + idList(c.ids) + ": ";
        if (!b.sameBreakout())
            line.valueLine(anchors + "Ncb = ", c.breakout);
        line.valueLine(anchors + "Na = ", c.bond);
    }
    return b.sameBreakout() ? "Ncpg = \u03A3(Lesser of Ncbg and Na)/n = "
                            : "Ncpg = \u03A3(Lesser of Ncb and Na)/n = ";
}

} // namespace

bool clsExcelReport::WriteGroupBasisPryout(platform::Worksheet Sheet, Row& CurrentRow,
                                           Row& EndRow) {
    // The pryout strength of the governing shear combination, Vcpg = phi kcp Ncbg (ACI 318
    // D.6.3.1), as the steel and breakout lines above it.
    const Capacity* governing = groupResultAt(*Pier, GoverningShearComb);
    PryoutBasis p;
    step([&] { p = readPryoutBasis(require(Pier->Anchors()), governing); });
    const bool bonded = pulloutKindOf(*Pier) == PulloutKind::Bond;
    std::optional<BondedPryout> bond;
    if (bonded && governing)
        step([&] {
            bond = readBondedPryout(require(Pier->Anchors()), GoverningShearComb, *governing);
        });
    const std::string strength = bonded ? "Ncpg" : "Ncbg";
    BasisLines line{*this, Sheet, CurrentRow};
    line.heading("Concrete Pryout Strength");
    line.valueLine("Kcp = Coefficient for pryout strength = ", p.kcp);
    // The breakout strength with every anchor in tension: the group's area, the modification
    // factors of the shear combination, and Ncbg from them, Ano above and Nb of the individual
    // basis.
    line.valueLine("An = Projected area, as if every anchor took tension = ",
                   readValue([&]() -> Value {
                       return require(Pier->Anchors()).TensionGroupAreaAllAnchors();
                   }));
    line.reference(EquationReferences[Equation::ANc]);
    writeBreakoutFactors(line, *Pier, governing, false);
    line.next(1);
    line.text("C", "Ncbg = (An/Ano)*Nb");
    line.breakoutLabels(PsiEcN, PsiEdN, PsiCN, PsiCpN);
    line.value(textOf(bond ? Value(bond->meanBreakout()) : p.strength));
    line.reference(EquationReferences[Equation::Ncbg]);
    if (bonded)
        line.valueLine(bond ? writePryoutBond(line, *bond, Pier->Anchors().get(),
                                              Pier->PostInstalledAnchorProperties().get())
                            : "Ncpg = Lesser of Ncbg and Nag = ",
                       p.strength);
    const bool shared = p.share && *p.share != 1;
    if (shared)
        line.valueLine("ns/n = Share of the anchors in shear = ", p.share);
    const DesignStrength vcpg{governing, &Capacity::PhiShearPryoutConcrete,
                              &Capacity::ShearConcPryOutStrength,
                              &Capacity::GroupShearPryoutStrength};
    line.designStrength(vcpg, "Vcpg", [&] {
        line.phiEquation("Vcpg = ", "*Kcp*" + strength + (shared ? "*(ns/n)" : ""));
        line.reference(EquationReferences[Equation::GroupVcp]);
    });
    EndRow = CurrentRow;
    return true;
}

} // namespace vantrel
