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
    // The phi of a strength equation followed by the rest of the equation in plain text.
    void phiEquation(const std::string& equation, int plainLength,
                     platform::CellAlignment alignment) const {
        report.WritePhiSymbol(sheet, row, "D", report.PhiSymbol, 1, 1);
        step([&] {
            platform::CellRange cell = sheet.Range(cellAt("D", row));
            cell.setValue(platform::CellInput::literalText(cell.Text() + equation));
        });
        report.FormatPlainRun(sheet, row, "D", 2, static_cast<clsExcelReport::Row>(plainLength));
        alignCell(sheet, cellAt("D", row), alignment);
    }
};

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
    line.reference(EquationReferences[16]);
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
    line.reference(EquationReferences[12]);
    line.next(1);
    line.text("C", "Ano = 9*(hef^2) = ");
    line.value(
        textOf(readValue([&]() -> Value { return require(anchors).SingleAnchorTensionArea(); }),
               Form::Formatted));
    line.reference(EquationReferences[11]);
    line.next(1);
    line.psi("C", PsiEcN);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi1));
    line.text("D", " 1/(1 + 2*eN'/3hef)");
    line.value(textOf(governing ? Value(governing->Psi1) : Value(), Form::Formatted));
    line.reference(EquationReferences[1]);
    line.next(1);
    line.psi("C", PsiEdN);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi2));
    line.text("D", " 0.7 + 0.3*(Ca,min/1.5hef)");
    line.value(textOf(psi2, Form::Formatted));
    line.reference(EquationReferences[2]);
    line.next(1);
    line.psi("C", PsiCN);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi3));
    line.value(textOf(psi3, Form::Formatted));
    line.reference(EquationReferences[3]);
    if (laterEdition(DesignCode)) {
        line.next(1);
        line.psi("C", PsiCpN);
        line.mark(userFactor(&grendolt::collAnchors::UseComputedPsiForPostInstalledCracking));
        line.value(textOf(psiCp, Form::Formatted));
        line.reference(EquationReferences[8]);
    }
    line.next(1);
    line.text("C", "Ncbg = ");
    line.phiEquation("(An/Ano)*Nb ", 11, platform::CellAlignment::Left);
    if (DesignCode == Aci2002) {
        line.psi("E", PsiEcN + LabelPad + PsiEdN + LabelPad + PsiCN + LabelPad, true);
    } else if (laterEdition(DesignCode)) {
        line.psi("E", PsiEcN + PsiEdN + PsiCN, true);
        line.psi("F", PsiCpN, true);
    }
    line.value(textOf(governing ? Value(governing->GroupTensileConcBreakoutStrength) : Value(),
                      Form::Formatted));
    line.reference(EquationReferences[24]);
    EndRow = CurrentRow;
    return true;
}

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
        line.reference(EquationReferences[4]);
        line.next(1);
        line.text("C", "Npn = ");
        line.psi("D", PsiCP);
        alignCell(Sheet, cellAt("D", CurrentRow), platform::CellAlignment::Right);
        line.text("E", "*Np*n = ");
        alignCell(Sheet, cellAt("E", CurrentRow), platform::CellAlignment::Left);
        line.value(textOf(governing ? Value(governing->GroupTensilePulloutStrength) : Value(),
                          Form::Formatted));
        line.reference(EquationReferences[25]);
    } else if (bonded) {
        std::shared_ptr<grendolt::clsPostInstalledAnchors> product;
        step([&] { product = Pier->PostInstalledAnchorProperties(); });
        auto fromProduct = [&](auto read) -> Value {
            return product ? Value(read(*product)) : Value();
        };
        using P = grendolt::clsPostInstalledAnchors;
        line.next(1);
        line.text("C", "Ana = Projected group tension concrete area for bond strength = ");
        line.value(textOf(fromProduct([](const P& p) { return p.TensionGroupBondStrengthArea; }),
                          Form::RoundedShort));
        line.next(1);
        line.text("C", "Anao = (Scr^2) = ");
        line.value(
            textOf(fromProduct([](const P& p) { return p.TensionSingleAnchorBondStrengthArea; }),
                   Form::Formatted));
        line.next(1);
        line.psi("C", PsiEcN);
        line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi1));
        line.value(textOf(governing ? Value(governing->Psi1) : Value(), Form::Formatted));
        line.next(1);
        line.psi("C", PsiEdN);
        line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi2));
        line.value(textOf(readValue([&] {
                              return fromProduct([](const P& p) {
                                  return p.BondStrengthEdgeModificationFactorPsiedN();
                              });
                          }),
                          Form::Formatted));
        if (laterEdition(DesignCode)) {
            line.next(1);
            line.psi("C", PsiPNa);
            line.mark(userFactor(&grendolt::collAnchors::UseComputedPsiForPostInstalledCracking));
            line.value(textOf(readValue([&] {
                                  return fromProduct([](const P& p) {
                                      return p.BondStrengthCrackingModificationFactorPsipNa();
                                  });
                              }),
                              Form::Formatted));
        }
        line.next(1);
        line.psi("C", PsiGN);
        line.value(textOf(group ? Value(group->BondStrengthGroupModificationFactorPsiG) : Value(),
                          Form::Formatted));
        line.next(1);
        line.text("C", "Nao = ");
        // The basic bond strength of one anchor, tau x pi x da x hef, with pi as 3.14159.
        line.value(textOf(readValue([&]() -> Value {
                              if (!product)
                                  return {};
                              const double tau =
                                  platform::val(platform::floatText(product->PullOutStrength));
                              const double da = require(require(anchors).Item(1)).Diameter;
                              return tau * 3.14159 * da * require(anchors).EffEmbedmentDepthUsed();
                          }),
                          Form::Formatted));
        const std::string description = governingLoad ? governingLoad->Description : "";
        if (governingLoad && IsShortTermOrSeismicCombination(description)) {
            line.next(1);
            line.text("C", "Percent increase in bond strength = ");
            line.value(textOf(
                fromProduct([](const P& p) { return p.PercentIncreaseBondStrengthShortTermLoads; }),
                Form::Formatted));
        }
        if (governingLoad && IsSeismicCombination(description)) {
            line.next(1);
            line.text("C", "Reduction in bond strength for seismic load = ");
            line.value(textOf(
                fromProduct([](const P& p) { return p.ReductionFactorBondStrengthSeismicLoads; }),
                Form::Formatted));
        }
        line.next(1);
        line.text("C", "Nag = ");
        line.phiEquation("(Ana/Anao)Nao", 13, platform::CellAlignment::Left);
        if (DesignCode == Aci2002) {
            line.psi("E", PsiEcN + LabelPad + PsiEdN + LabelPad + PsiCN + LabelPad, true);
        } else if (laterEdition(DesignCode)) {
            line.psi("E", PsiEcN + PsiEdN + PsiGN, true);
            line.psi("F", PsiCpN, true);
        }
        line.value(textOf(governing ? Value(governing->GroupTensilePulloutStrength) : Value(),
                          Form::Formatted));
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
    line.reference(EquationReferences[26]);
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
    line.reference(EquationReferences[27]);
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteGroupBasisShearBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                                  Row& EndRow) {
    Value psiEcV, psiEdV, psiCV, psiHV, av, avo, vcbg, parallel;
    std::string directionText;
    std::optional<std::string> breakoutCombination;
    std::optional<grendolt::cvShape> shape;
    const std::shared_ptr<grendolt::collAnchors> anchors = Pier->Anchors();
    const grendolt::collAnchors* group = anchors.get();
    if (group)
        shape = group->PatternShape;
    const bool strips =
        shape == grendolt::cvShape::Rectangular || shape == grendolt::cvShape::Other;
    const bool round =
        shape == grendolt::cvShape::Circular || shape == grendolt::cvShape::Octagonal;
    if (strips) {
        step([&] {
            const grendolt::collShearBreakOutLoads& breakout =
                require(require(anchors).oShearBreakOutObject());
            breakoutCombination = std::to_string(breakout.GoverningLoadCombination);
            const std::string d = breakout.ControllingShearDirection;
            if (d != "X" && d != "Z")
                return; // no controlling direction: nothing to show
            const bool alongX = d == "X";
            auto stripsOf = [&](const grendolt::clsShearBreakOutLoad& record) {
                return alongX ? record.GroupStripXResults : record.GroupStripZResults;
            };
            directionText = d;
            step([&] {
                const grendolt::clsStripResult& s = require(
                    require(stripsOf(require(breakout.Item(breakout.GoverningLoadCombination))))
                        .Item(breakout.GoverningStrip));
                psiEcV = roundedToPattern(s.ModFactorPsi5);
                psiEdV = roundedToPattern(s.ModFactorPsi6);
                psiCV = roundedToPattern(s.ModFactorPsi7);
                avo = roundedToPattern(s.SingleAnchorAreaAvo);
                av = roundedToPattern(s.GroupAnchorAreaAv);
                psiHV = roundedToPattern(s.ModFactorPsi8);
            });
            step([&] {
                const int k =
                    require(stripsOf(require(breakout.Item(1)))).CombWithMaxShearLoadRatio;
                const grendolt::cAnchorCapacity* found = groupResultAt(*Pier, k);
                if (!found)
                    return;
                const grendolt::cAnchorCapacity& c = *found;
                vcbg = roundedToPattern(alongX ? c.ShearConcBreakOutStrengthX
                                               : c.ShearConcBreakOutStrengthZ);
                parallel = roundedToPattern(alongX ? c.ShearParallelConcBreakOutStrengthX
                                                   : c.ShearParallelConcBreakOutStrengthZ);
            });
        });
    } else if (round) {
        // The governing shear combination's factors and strengths; the engine gives the parallel
        // breakout strength of a circular pattern along X.
        const grendolt::cAnchorCapacity* governing = groupResultAt(*Pier, GoverningShearComb);
        if (governing) {
            psiEcV = governing->Psi5;
            psiCV = governing->Psi7;
            psiHV = governing->Psi8;
            vcbg = roundedToPattern(governing->ShearConcBreakOutStrength);
            parallel = roundedToPattern(governing->ShearParallelConcBreakOutStrengthX);
        }
        step([&] {
            for (const auto& anchor : require(anchors))
                if (anchor && anchor->HasShear) {
                    psiEdV = roundedToPattern(anchors->Psi6Value);
                    break;
                }
        });
        step([&] { avo = roundedToPattern(require(anchors).SingleAnchorShearArea()); });
        av = roundedToPattern(ShearGroupArea);
    }
    const Form factorForm = strips ? Form::RoundedShort : Form::Plain;
    auto userFactor = [&](bool grendolt::collAnchors::*computed) {
        return group && !group->UseComputedPsiValues && !(group->*computed);
    };

    BasisLines line{*this, Sheet, CurrentRow};
    line.next(2);
    line.text("B", "Concrete Breakout Strength");
    if (strips) {
        line.next(1);
        line.text("C", "Governing Direction");
        line.value(directionText.empty() ? std::string(NotAvailable) : directionText);
        alignCell(Sheet, cellAt("G", CurrentRow), platform::CellAlignment::Right);
        if (breakoutCombination && *breakoutCombination != std::to_string(GoverningShearComb)) {
            line.next(1);
            line.text("C", "Governing Load Combination");
            line.value(*breakoutCombination);
        }
    }
    line.next(1);
    line.psi("C", PsiEcV);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi5));
    line.value(textOf(psiEcV, factorForm));
    line.reference(EquationReferences[5]);
    line.next(1);
    line.psi("C", PsiEdV);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi6));
    line.text("D", "0.7 + 0.3*(Ca2/1.5Ca1)");
    line.value(textOf(psiEdV, Form::RoundedShort));
    line.reference(EquationReferences[6]);
    line.next(1);
    line.psi("C", PsiCV);
    line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi7));
    line.value(textOf(psiCV, factorForm));
    line.reference(EquationReferences[7]);
    if (laterEdition(DesignCode)) {
        line.next(1);
        line.psi("C", PsiHV);
        line.mark(userFactor(&grendolt::collAnchors::UseComputedPsi8));
        line.value(textOf(psiHV, factorForm));
        line.reference(EquationReferences[9]);
    }
    if (DesignCode == Aci2005) {
        line.next(1);
        line.text("C", "(See online help for thickness modification factor ");
        line.psi("F", PsiHV + ")");
    }
    line.next(1);
    line.text("C", "Av = Projected group shear concrete failure area ");
    line.value(textOf(av, Form::RoundedShort));
    line.reference(EquationReferences[15]);
    line.next(1);
    line.text("C", "Avo = ");
    line.text("D", "               4.5 * (");
    line.text("E", EdgeC1SquaredText);
    FormatSubscriptRun(Sheet, CurrentRow, "E", 2, 2);
    line.value(textOf(avo, Form::Formatted));
    line.reference(EquationReferences[14]);
    line.next(1);
    line.text("C", "Vcbg = ");
    line.phiEquation("(Av/Avo)*Vb", 11, platform::CellAlignment::Right);
    if (DesignCode == Aci2002) {
        line.psi("E", PsiEcV + LabelPad + PsiEdV + LabelPad + PsiCV + LabelPad, true);
    } else if (laterEdition(DesignCode)) {
        line.psi("E", PsiEcV + PsiEdV + PsiCV, true);
        line.psi("F", PsiHV, true);
    }
    line.value(textOf(vcbg, Form::Formatted));
    line.reference(EquationReferences[28]);
    line.next(1);
    line.text("C", "Vcbg (Parallel capacity) = ");
    line.value(textOf(parallel, Form::Formatted));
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
    line.reference(EquationReferences[29]);
    EndRow = CurrentRow;
    return true;
}

} // namespace vantrel
