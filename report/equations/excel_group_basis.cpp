// The basis of the group capacities: for the governing combinations in tension and in shear,
// line by line, the modification factors, areas and strengths of the group with the code
// equation (ACI 318 Appendix D) of the edition in force. A value the run did not produce (no
// anchor in tension, a governing combination that names none) reads "N/A".

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/post_installed.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/equations/basis_values.h"
#include "report/frame/excel_steps.h"

#include <cmath>
#include <optional>

namespace vantrel {

using namespace excel;

namespace {

constexpr const char* NotAvailable = "N/A";
// The three spaces that make a two-character 2002 label fill a group of five characters.
constexpr const char* LabelPad = "   ";

using Value = std::optional<double>;

enum class Form { Formatted, RoundedShort, Plain, Integer };

std::string textOf(const Value& value, Form form) {
    if (!value)
        return NotAvailable;
    switch (form) {
    case Form::Formatted:
        return excel::formattedValue(*value);
    case Form::RoundedShort:
        return excel::roundedShortValue(*value);
    case Form::Plain:
        return excel::plainValue(static_cast<float>(*value));
    case Form::Integer:
        return std::to_string(static_cast<long long>(*value));
    }
    return {};
}

// A value of three decimals as the strip path reads it.
double roundedToPattern(double value) {
    return platform::val(excel::formattedValue(value));
}

} // namespace

bool clsExcelReport::WriteGroupBasis(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    return WriteBasisSection(
        Sheet, CurrentRow, EndRow, "BASIS - GROUP ANCHOR CAPACITIES",
        {&clsExcelReport::WriteGroupBasisTensionSteel,
         &clsExcelReport::WriteGroupBasisTensionBreakout, &clsExcelReport::WriteGroupBasisPullout,
         &clsExcelReport::WriteGroupBasisSideFaceBlowout,
         &clsExcelReport::WriteGroupBasisShearSteel, &clsExcelReport::WriteGroupBasisShearBreakout,
         &clsExcelReport::WriteGroupBasisPryout});
}

// ------------------------------------------------------------------ shared line writing

namespace {

// The writer of one block's lines: each line moves the row down first, then fills its cells.
struct BasisLines {
    clsExcelReport& report;
    const platform::Worksheet& sheet;
    clsExcelReport::Row& row;

    int next(int advance) {
        step([&] { row = row16(row + advance); });
        return row;
    }
    void text(const char* column, const std::string& value) const {
        putText(sheet, cellAt(column, row), value);
    }
    void value(const std::string& text) const { putText(sheet, cellAt("G", row), text); }
    void reference(const std::string& text) const { putText(sheet, cellAt("I", row), text); }
    void psi(const char* column, const std::string& label, bool repeated = false) const {
        report.WritePsiLabel(sheet, row, column, label, repeated ? 1 : 0, 2, 4);
    }
    void mark(bool user) const {
        if (user)
            report.WriteUserValueMark(sheet, row, "H", report.UserValueMark);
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
    // The phi of the strength line that follows.
    void phi(const Value& factor) {
        next(1);
        report.WritePhiSymbol(sheet, row, "C", report.PhiSymbol, 1, 1);
        text("D", "= Strength reduction factor = ");
        value(textOf(factor, Form::Formatted));
    }
    // The seismic factor (ACI 318 D.3.3) that the run applied to a design strength above.
    void seismicFactor(const Value& factor) {
        next(1);
        text("C", "Seismic reduction factor = ");
        value(textOf(factor, Form::Formatted));
    }
    // The group's design strength as the capacity tables give it, from the lines above:
    // "Group <name> = <formula> = ".
    void groupStrength(const std::string& name, const std::string& formula, const Value& strength) {
        next(1);
        text("C", "Group " + name + " = " + formula + " = ");
        value(textOf(strength, Form::Formatted));
    }
    // The two lines that follow a strength line of a seismic combination.
    void seismic(const Value& factor, const std::string& name, const Value& strength) {
        seismicFactor(factor);
        groupStrength(name, name + "*Seismic", strength);
    }
};

// Whether the run multiplied the combination's concrete design strengths by a seismic factor.
bool seismicallyReduced(const grendolt::cAnchorCapacity* c) {
    return c && c->SeismicRiskFactor != 1;
}

// The value of a tension strength equation of the combination: in a seismic combination phi
// times the nominal strength, as the run works it out before the seismic factor that follows on
// its own line; else the design strength as the run gave it.
using Capacity = grendolt::cAnchorCapacity;
Value equationValue(const Capacity* c, float Capacity::*nominal, float Capacity::*phi,
                    float Capacity::*design) {
    if (!c)
        return {};
    if (seismicallyReduced(c))
        return static_cast<float>(static_cast<double>(c->*nominal) * (c->*phi));
    return c->*design;
}

} // namespace

// ------------------------------------------------------------------ tension

namespace {

// The combination at a 1-based position; nothing when there is none.
const grendolt::cLoads* combinationAt(const grendolt::Main& main, long position) {
    const auto combinations = main.ResolvedUltimateLoads();
    if (!combinations || position < 1 || position > combinations->Count())
        return nullptr;
    return combinations->Item(position).get();
}

const grendolt::cAnchorCapacity* groupResultAt(const grendolt::Main& main, long position) {
    const grendolt::cLoads* load = combinationAt(main, position);
    return load ? load->GroupCapacity.get() : nullptr;
}

template <typename Read> Value readValue(Read read) {
    Value value;
    step([&] { value = read(); });
    return value;
}

} // namespace

bool clsExcelReport::WriteGroupBasisTensionSteel(platform::Worksheet Sheet, Row& CurrentRow,
                                                 Row& EndRow) {
    step([&] { GoverningTensionComb = require(Pier->Anchors()).GoverningTensileLoadComb(); });
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("A", "STRENGTH IN TENSION");
    step([&] { Sheet.Range(cellAt("A", CurrentRow)).Font().setBold(true); });
    line.next(1);
    line.text("B", "Governing Load Combination");
    line.value(std::to_string(GoverningTensionComb));
    alignCell(Sheet, cellAt("G", CurrentRow), platform::CellAlignment::Right);
    line.next(2);
    line.text("B", "Steel Strength");
    line.next(1);
    line.text("C", "Ns = n*Ase*fut =");
    line.value(textOf(readValue([&]() -> Value {
                          const auto* c = groupResultAt(*Pier, GoverningTensionComb);
                          return c ? Value(c->TensileSteelStrength) : Value();
                      }),
                      Form::Plain));
    line.reference(EquationReferences[Equation::Ns]);
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteGroupBasisTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                                    Row& EndRow) {
    // The factors of the first anchor that takes tension; none when no anchor does.
    Value psi2, psi3, psiCp;
    step([&] {
        for (const auto& anchor : require(Pier->Anchors()))
            if (anchor && anchor->HasTension) {
                psi2 = roundedToPattern(anchor->Psi2);
                psi3 = roundedToPattern(anchor->Psi3);
                psiCp = roundedToPattern(anchor->PsiCp);
                break;
            }
    });
    const std::shared_ptr<grendolt::collAnchors> anchors = Pier->Anchors();
    const grendolt::collAnchors* group = anchors.get();
    auto userFactor = [&](bool grendolt::collAnchors::*computed) {
        return group && !group->UseComputedPsiValues && !(group->*computed);
    };
    const grendolt::cAnchorCapacity* governing = groupResultAt(*Pier, GoverningTensionComb);

    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("B", "Concrete Breakout Strength");
    line.next(1);
    line.text("C", "An = Projected group tension concrete failure area = ");
    line.value(textOf(readValue([&]() -> Value {
                          if (!combinationAt(*Pier, GoverningTensionComb))
                              return {};
                          return require(require(require(anchors).oTensionBreakOutObject())
                                             .Item(GoverningTensionComb))
                              .TensileGroupBreakOutArea;
                      }),
                      Form::RoundedShort));
    line.reference(EquationReferences[Equation::ANc]);
    line.next(1);
    line.text("C", "Ano = 9*(hef^2) = ");
    line.value(
        textOf(readValue([&]() -> Value { return require(anchors).SingleAnchorTensionArea(); }),
               Form::Formatted));
    line.reference(EquationReferences[Equation::ANco]);
    line.next(1);
    line.psi("C", PsiEcN);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi1));
    line.text("D", " 1/(1 + 2*eN'/3hef)");
    line.value(textOf(governing ? Value(governing->Psi1) : Value(), Form::Formatted));
    line.reference(EquationReferences[Equation::PsiEcN]);
    line.next(1);
    line.psi("C", PsiEdN);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi2));
    line.text("D", " 0.7 + 0.3*(Ca,min/1.5hef)");
    line.value(textOf(psi2, Form::Formatted));
    line.reference(EquationReferences[Equation::PsiEdN]);
    line.next(1);
    line.psi("C", PsiCN);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi3));
    line.value(textOf(psi3, Form::Formatted));
    line.reference(EquationReferences[Equation::PsiCN]);
    if (laterEdition(DesignCode)) {
        line.next(1);
        line.psi("C", PsiCpN);
        bool givenPsiCp = false;
        step([&] { givenPsiCp = excel::givenPsiCpN(*Pier, DesignCode); });
        line.mark(givenPsiCp);
        line.value(textOf(psiCp, Form::Formatted));
        line.reference(EquationReferences[Equation::PsiCpN]);
    }
    // In a seismic combination phi and the seismic factor each have their line, and the design
    // strength its own below the equation.
    const bool seismic = seismicallyReduced(governing);
    if (seismic)
        line.phi(governing->PhiTensileConcreteBreakout);
    line.next(1);
    line.phiEquation("Ncbg = ", "(An/Ano)*Nb");
    if (DesignCode == Aci2002) {
        line.psi("E", PsiEcN + LabelPad + PsiEdN + LabelPad + PsiCN + LabelPad, true);
    } else if (laterEdition(DesignCode)) {
        line.psi("E", PsiEcN + PsiEdN + PsiCN, true);
        line.psi("F", PsiCpN, true);
    }
    line.value(textOf(equationValue(governing, &Capacity::TensileConcBreakOutStrength,
                                    &Capacity::PhiTensileConcreteBreakout,
                                    &Capacity::GroupTensileConcBreakoutStrength),
                      Form::Formatted));
    line.reference(EquationReferences[Equation::Ncbg]);
    if (seismic)
        line.seismic(governing->SeismicRiskFactor, "Ncbg",
                     governing->GroupTensileConcBreakoutStrength);
    EndRow = CurrentRow;
    return true;
}

namespace {

// What the bond strength lines read: the anchor group, the governing combination and its group
// result, and the adhesive product.
struct BondSource {
    std::shared_ptr<grendolt::collAnchors> anchors;
    const grendolt::collAnchors* group = nullptr;
    const grendolt::cLoads* governingLoad = nullptr;
    const grendolt::cAnchorCapacity* governing = nullptr;
    std::shared_ptr<grendolt::clsPostInstalledAnchors> product;

    // Whether the person gave the factor instead of having it computed.
    bool userFactor(bool grendolt::collAnchors::*computed) const {
        return group && !group->UseComputedPsiValues && !(group->*computed);
    }
    template <class Read> Value fromProduct(Read read) const {
        return product ? Value(read(*product)) : Value();
    }
};

using Product = grendolt::clsPostInstalledAnchors;

BondSource bondSourceOf(const grendolt::Main& pier, long governingComb) {
    BondSource source;
    source.anchors = pier.Anchors();
    source.group = source.anchors.get();
    source.governingLoad = combinationAt(pier, governingComb);
    source.governing = source.governingLoad ? source.governingLoad->GroupCapacity.get() : nullptr;
    step([&] { source.product = pier.PostInstalledAnchorProperties(); });
    return source;
}

// The projected areas: the group's for the governing combination and one anchor's.
void writeBondAreas(BasisLines& line, const BondSource& source, long governingComb) {
    line.next(1);
    line.text("C", "Ana = Projected group area for bond strength = ");
    // The governing combination's own area: the product keeps only the last one computed.
    line.value(textOf(readValue([&]() -> Value {
                          if (!source.governingLoad)
                              return {};
                          return require(
                                     require(require(source.anchors).oTensionBondStrengthObject())
                                         .Item(governingComb))
                              .TensileGroupBreakOutArea;
                      }),
                      Form::RoundedShort));
    line.next(1);
    line.text("C", "Anao = (Scr^2) = ");
    line.value(textOf(
        source.fromProduct([](const Product& p) { return p.TensionSingleAnchorBondStrengthArea; }),
        Form::Formatted));
}

// The modification factors of the governing combination.
void writeBondFactors(BasisLines& line, const BondSource& source) {
    clsExcelReport& report = line.report;
    line.next(1);
    line.psi("C", report.PsiEcN);
    line.mark(source.userFactor(&grendolt::collAnchors::UseComputedPsi1));
    line.value(textOf(source.governing ? Value(source.governing->Psi1) : Value(), Form::Formatted));
    line.next(1);
    line.psi("C", report.PsiEdN);
    line.mark(source.userFactor(&grendolt::collAnchors::UseComputedPsi2));
    line.value(textOf(readValue([&] {
                          return source.fromProduct([](const Product& p) {
                              return p.BondStrengthEdgeModificationFactorPsiedN();
                          });
                      }),
                      Form::Formatted));
    if (laterEdition(report.DesignCode)) {
        line.next(1);
        line.psi("C", report.PsiPNa);
        line.mark(
            source.userFactor(&grendolt::collAnchors::UseComputedPsiForPostInstalledCracking));
        line.value(textOf(readValue([&] {
                              return source.fromProduct([](const Product& p) {
                                  return p.BondStrengthCrackingModificationFactorPsipNa();
                              });
                          }),
                          Form::Formatted));
    }
    line.next(1);
    line.psi("C", report.PsiGN);
    line.value(textOf(source.group ? Value(source.group->BondStrengthGroupModificationFactorPsiG)
                                   : Value(),
                      Form::Formatted));
}

// The basic bond strength of one anchor and the increase or reduction the governing
// combination's kind of load brings.
void writeBasicBondStrength(BasisLines& line, const BondSource& source) {
    // The increase for the concrete's strength raises every bond strength of the design; it is
    // printed where the product gives one, so that Nao reproduces from the lines above it.
    const double strengthIncrease =
        source.product ? source.product->PercentIncreaseBondStrengthCompStrength : 0.0;
    if (strengthIncrease != 0) {
        line.next(1);
        line.text("C", "Percent increase in bond strength for concrete strength = ");
        line.value(textOf(source.fromProduct([](const Product& p) {
            return p.PercentIncreaseBondStrengthCompStrength;
        }),
                          Form::Formatted));
    }
    line.next(1);
    line.text("C", "Nao = ");
    // The basic bond strength of one anchor, tau x pi x da x hef, with pi as 3.14159, and the
    // increase for the concrete's strength.
    line.value(textOf(readValue([&]() -> Value {
                          if (!source.product)
                              return {};
                          const double tau =
                              platform::val(platform::floatText(source.product->PullOutStrength));
                          const double da = require(require(source.anchors).Item(1)).Diameter;
                          return tau * 3.14159 * da *
                                 require(source.anchors).EffEmbedmentDepthUsed() *
                                 (1.0 + strengthIncrease / 100.0);
                      }),
                      Form::Formatted));
    const grendolt::cLoads* governingLoad = source.governingLoad;
    const std::string description = governingLoad ? governingLoad->Description : "";
    if (governingLoad && clsExcelReport::IsShortTermOrSeismicCombination(description)) {
        line.next(1);
        line.text("C", "Percent increase in bond strength = ");
        line.value(textOf(source.fromProduct([](const Product& p) {
            return p.PercentIncreaseBondStrengthShortTermLoads;
        }),
                          Form::Formatted));
    }
    if (governingLoad && clsExcelReport::IsSeismicCombination(description)) {
        line.next(1);
        line.text("C", "Reduction in bond strength for seismic load = ");
        // The seismic bond stress over the one in Nao, as the run took it: the product's seismic
        // stress, or its cracked one reduced.
        line.value(textOf(source.fromProduct([](const Product& p) {
            return p.PullOutStrength > 0 ? p.SeismicBondStress() / p.PullOutStrength
                                         : p.ReductionFactorBondStrengthSeismicLoads;
        }),
                          Form::Formatted));
    }
}

// The group bond strength of the governing combination; in a seismic combination with its phi
// and seismic factor on lines of their own.
void writeGroupBondStrength(BasisLines& line, const BondSource& source) {
    clsExcelReport& report = line.report;
    const grendolt::cAnchorCapacity* governing = source.governing;
    const bool seismic = seismicallyReduced(governing);
    if (seismic)
        line.phi(governing->PhiTensileConcretePullout);
    line.next(1);
    line.phiEquation("Nag = ", "(Ana/Anao)Nao");
    if (report.DesignCode == Aci2002) {
        line.psi("E", report.PsiEcN + LabelPad + report.PsiEdN + LabelPad + report.PsiCN + LabelPad,
                 true);
    } else if (laterEdition(report.DesignCode)) {
        line.psi("E", report.PsiEcN + report.PsiEdN + report.PsiGN, true);
        line.psi("F", report.PsiCpN, true);
    }
    line.value(textOf(equationValue(governing, &Capacity::TensilePullOutStrength,
                                    &Capacity::PhiTensileConcretePullout,
                                    &Capacity::GroupTensilePulloutStrength),
                      Form::Formatted));
    if (seismic)
        line.seismic(governing->SeismicRiskFactor, "Nag", governing->GroupTensilePulloutStrength);
}

// The lines of the bond strength of adhesive anchors: the areas and factors of the governing
// combination, the basic bond strength of one anchor and the increases and reductions that its
// kind of load brings.
void writeBondLines(BasisLines& line, const grendolt::Main& pier, long governingComb) {
    const BondSource source = bondSourceOf(pier, governingComb);
    writeBondAreas(line, source, governingComb);
    writeBondFactors(line, source);
    writeBasicBondStrength(line, source);
    writeGroupBondStrength(line, source);
}

} // namespace

bool clsExcelReport::WriteGroupBasisPullout(platform::Worksheet Sheet, Row& CurrentRow,
                                            Row& EndRow) {
    const PulloutKind kind = pulloutKindOf(*Pier);
    const bool bonded = kind == PulloutKind::Bond;
    const bool pullout = kind == PulloutKind::Pullout;
    const std::shared_ptr<grendolt::collAnchors> anchors = Pier->Anchors();
    const grendolt::collAnchors* group = anchors.get();
    auto userFactor = [&](bool grendolt::collAnchors::*computed) {
        return group && !group->UseComputedPsiValues && !(group->*computed);
    };
    const grendolt::cLoads* governingLoad = combinationAt(*Pier, GoverningTensionComb);
    const grendolt::cAnchorCapacity* governing =
        governingLoad ? governingLoad->GroupCapacity.get() : nullptr;

    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("B", pullout ? "Concrete Pullout Strength" : bonded ? "Bond Strength" : "");
    if (pullout) {
        line.next(1);
        line.psi("C", PsiCP);
        line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi4));
        line.value(textOf(governing ? Value(governing->Psi4) : Value(), Form::RoundedShort));
        line.reference(EquationReferences[Equation::PsiCP]);
        // The value is a design strength: the equation names its phi, printed on a line of its
        // own in a seismic combination with the seismic factor.
        const bool seismic = seismicallyReduced(governing);
        if (seismic)
            line.phi(governing->PhiTensileConcretePullout);
        line.next(1);
        line.phiEquation("Npn = ", "");
        line.psi("D", PsiCP);
        alignCell(Sheet, cellAt("D", CurrentRow), platform::CellAlignment::Right);
        line.text("E", "*Np*n = ");
        alignCell(Sheet, cellAt("E", CurrentRow), platform::CellAlignment::Left);
        line.value(textOf(equationValue(governing, &Capacity::TensilePullOutStrength,
                                        &Capacity::PhiTensileConcretePullout,
                                        &Capacity::GroupTensilePulloutStrength),
                          Form::Formatted));
        line.reference(EquationReferences[Equation::Npn]);
        if (seismic)
            line.seismic(governing->SeismicRiskFactor, "Npn",
                         governing->GroupTensilePulloutStrength);
    } else if (bonded) {
        writeBondLines(line, *Pier, GoverningTensionComb);
    }
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteGroupBasisSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow,
                                                    Row& EndRow) {
    const grendolt::cAnchorCapacity* governing = groupResultAt(*Pier, GoverningTensionComb);
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("B", "Concrete Side-face Blowout Strength");
    line.next(1);
    line.text("C", "Nsbg = (1 + So/6c)*(Nsb) = ");
    if (governing && roundedToPattern(governing->TensileConcSideFaceBlowoutStrength) == 0) {
        alignCell(Sheet, cellAt("G", CurrentRow), platform::CellAlignment::Right);
        line.value(NotAvailable);
    } else {
        line.value(
            textOf(governing ? Value(governing->TensileConcSideFaceBlowoutStrength) : Value(),
                   Form::RoundedShort));
    }
    line.reference(EquationReferences[Equation::Nsbg]);
    EndRow = CurrentRow;
    return true;
}

// ------------------------------------------------------------------ shear

bool clsExcelReport::WriteGroupBasisShearSteel(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    step([&] { GoverningShearComb = require(Pier->Anchors()).GoverningShearLoadComb(); });
    const grendolt::cAnchorCapacity* governing = groupResultAt(*Pier, GoverningShearComb);
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("A", "STRENGTH IN SHEAR");
    step([&] { Sheet.Range(cellAt("A", CurrentRow)).Font().setBold(true); });
    line.next(1);
    line.text("B", "Governing Load Combination");
    line.value(std::to_string(GoverningShearComb));
    alignCell(Sheet, cellAt("G", CurrentRow), platform::CellAlignment::Right);
    line.next(2);
    line.text("B", "Steel Strength");
    line.next(1);
    line.text("C", "Vs = (n*Ase*fut) or (n*0.6*Ase*fut)=");
    line.value(textOf(governing ? Value(governing->ShearSteelStrength) : Value(), Form::Formatted));
    line.reference(EquationReferences[Equation::GroupVs]);
    EndRow = CurrentRow;
    return true;
}

namespace {

// The values of the shear breakout lines of the group basis, each as the run left it.
struct ShearBreakoutBasis {
    Value psiEcV, psiEdV, psiCV, psiHV, av, avo, vb, phi, seismic;
    // phi (Av/Avo) psi Vb of the governing strip, or of the bolt circle.
    Value vcbg;
    // The governing strip's share of the direction's shear (Vstrip / V), by which the run divides
    // the strip's strength to express it as the total shear the group takes; 1 for a bolt
    // circle.
    Value share;
    // The group's design strength in the governing direction, as the capacity tables give it.
    Value groupStrength;
    Value parallel;
    std::string direction;
    std::optional<std::string> combination;
    bool strips = false;
};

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
    b.psiEcV = roundedToPattern(s.ModFactorPsi5);
    b.psiEdV = roundedToPattern(s.ModFactorPsi6);
    b.psiCV = roundedToPattern(s.ModFactorPsi7);
    b.psiHV = roundedToPattern(s.ModFactorPsi8);
    b.avo = roundedToPattern(s.SingleAnchorAreaAvo);
    b.av = roundedToPattern(group.ConsiderUserGroupArea && group.UserShearGroupArea > 0
                                ? group.UserShearGroupArea
                                : s.GroupAnchorAreaAv);
    b.vb = roundedToPattern(s.BasicStrengthVb);
    const grendolt::cAnchorCapacity* c = groupResultAt(pier, k);
    if (!c)
        return;
    b.phi = c->PhiShearBreakoutConcrete;
    b.seismic = c->SeismicRiskFactor;
    // The strip's own strength and its share of the direction's shear, by which the run divided
    // that strength: its demand over the total, or the two strengths where there is no shear.
    const grendolt::cLoads& load = *combinationAt(pier, k);
    const double total = alongX ? load.ShearX : load.ShearZ;
    double own = s.GroupStrengthVcbg;
    double share = 1;
    if (const grendolt::clsStripResult* source = sourceStrip(list)) {
        own = excel::stripOwnStrength(*source, total);
        if (source->AppliedShearLoad != 0 && total != 0)
            share = std::fabs(source->AppliedShearLoad / total);
        else if (s.GroupStrengthVcbg != 0)
            share = own / s.GroupStrengthVcbg;
    }
    b.share = share;
    b.vcbg = roundedToPattern(own * c->PhiShearBreakoutConcrete);
    b.groupStrength =
        roundedToPattern(alongX ? c->ShearConcBreakOutStrengthX : c->ShearConcBreakOutStrengthZ);
    b.parallel = roundedToPattern(alongX ? c->ShearParallelConcBreakOutStrengthX
                                         : c->ShearParallelConcBreakOutStrengthZ);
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
    step([&] { b.avo = roundedToPattern(group.SingleAnchorShearArea()); });
    b.av = roundedToPattern(groupArea);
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

// The areas, Vb and phi, the strength of the governing strip (or bolt circle) that they give,
// and from it the group's strength in the capacity tables: divided by the strip's share of the
// shear and multiplied by the seismic factor where the run applies them.
void writeBreakoutStrengthLines(BasisLines& line, const ShearBreakoutBasis& b) {
    clsExcelReport& report = line.report;
    const platform::Worksheet& sheet = line.sheet;
    line.next(1);
    line.text("C", "Av = Projected group shear concrete failure area ");
    line.value(textOf(b.av, Form::RoundedShort));
    line.reference(report.EquationReferences[Equation::AVc]);
    line.next(1);
    line.text("C", "Avo = ");
    line.text("D", "4.5 * (");
    alignCell(sheet, cellAt("D", line.row), platform::CellAlignment::Right); // against E
    line.text("E", report.EdgeC1SquaredText);
    report.FormatSubscriptRun(sheet, line.row, "E", 2, 2);
    line.value(textOf(b.avo, Form::Formatted));
    line.reference(report.EquationReferences[Equation::AVco]);
    line.next(1);
    line.text("C", "Vb = Basic breakout strength of one anchor = ");
    line.value(textOf(b.vb, Form::Formatted));
    line.reference(report.EquationReferences[Equation::Vb]);
    line.phi(b.phi);
    line.next(1);
    line.phiEquation("Vcbg = ", "(Av/Avo)*Vb");
    if (report.DesignCode == Aci2002) {
        line.psi("E", report.PsiEcV + LabelPad + report.PsiEdV + LabelPad + report.PsiCV + LabelPad,
                 true);
    } else if (laterEdition(report.DesignCode)) {
        line.psi("E", report.PsiEcV + report.PsiEdV + report.PsiCV, true);
        line.psi("F", report.PsiHV, true);
    }
    line.value(textOf(b.vcbg, Form::Formatted));
    line.reference(report.EquationReferences[Equation::Vcbg]);
    const bool shared = b.share && *b.share != 1;
    const bool seismic = b.seismic && *b.seismic != 1;
    if (shared) {
        line.next(1);
        line.text("C", "Vstrip/V = Share of the governing strip = ");
        line.value(textOf(b.share, Form::Plain));
    }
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
    line.next(1);
    line.text("C", "Vcbg (Parallel capacity) = ");
    line.value(textOf(b.parallel, Form::Formatted));
}

} // namespace

bool clsExcelReport::WriteGroupBasisShearBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                                  Row& EndRow) {
    ShearBreakoutBasis b;
    const std::shared_ptr<grendolt::collAnchors> anchors = Pier->Anchors();
    const grendolt::collAnchors* group = anchors.get();
    std::optional<grendolt::cvShape> shape;
    if (group)
        shape = group->PatternShape;
    b.strips = shape == grendolt::cvShape::Rectangular || shape == grendolt::cvShape::Other;
    const bool round =
        shape == grendolt::cvShape::Circular || shape == grendolt::cvShape::Octagonal;
    if (b.strips)
        step([&] { readStripBasis(*Pier, *group, b); });
    else if (round)
        step([&] { readCircleBasis(*Pier, *group, GoverningShearComb, ShearGroupArea, b); });
    const Form factorForm = b.strips ? Form::RoundedShort : Form::Plain;
    auto userFactor = [&](bool grendolt::collAnchors::*computed) {
        return group && !group->UseComputedPsiValues && !(group->*computed);
    };

    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("B", "Concrete Breakout Strength");
    if (b.strips) {
        line.next(1);
        line.text("C", "Governing Direction");
        line.value(b.direction.empty() ? std::string(NotAvailable) : b.direction);
        alignCell(Sheet, cellAt("G", CurrentRow), platform::CellAlignment::Right);
        if (b.combination && *b.combination != std::to_string(GoverningShearComb)) {
            line.next(1);
            line.text("C", "Governing Load Combination");
            line.value(*b.combination);
        }
    }
    // The modification factors (ACI 318 D.6.2.5 to D.6.2.8).
    line.next(1);
    line.psi("C", PsiEcV);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi5));
    line.value(textOf(b.psiEcV, factorForm));
    line.reference(EquationReferences[Equation::PsiEcV]);
    line.next(1);
    line.psi("C", PsiEdV);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi6));
    line.text("D", "0.7 + 0.3*(Ca2/1.5Ca1)");
    line.value(textOf(b.psiEdV, Form::RoundedShort));
    line.reference(EquationReferences[Equation::PsiEdV]);
    line.next(1);
    line.psi("C", PsiCV);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi7));
    line.value(textOf(b.psiCV, factorForm));
    line.reference(EquationReferences[Equation::PsiCV]);
    if (laterEdition(DesignCode)) {
        line.next(1);
        line.psi("C", PsiHV);
        line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi8));
        line.value(textOf(b.psiHV, factorForm));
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

bool clsExcelReport::WriteGroupBasisPryout(platform::Worksheet Sheet, Row& CurrentRow,
                                           Row& EndRow) {
    // The pryout strength of the governing shear combination (ACI 318 D.6.3), as the steel and
    // breakout lines above it.
    const grendolt::cAnchorCapacity* governing = groupResultAt(*Pier, GoverningShearComb);
    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("B", "Concrete Pryout Strength");
    line.next(1);
    line.text("C", "Vcp = (Kcp*Ncbg) ");
    line.value(textOf(governing ? Value(governing->ShearConcPryOutStrength) : Value(),
                      Form::RoundedShort));
    line.reference(EquationReferences[Equation::GroupVcp]);
    EndRow = CurrentRow;
    return true;
}

} // namespace vantrel
