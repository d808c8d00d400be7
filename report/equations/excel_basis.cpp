// The basis-of-design sections of the workbook report: line by line, the formula of each
// strength, the value the run found, a mark where it rests on the person's choice, and the
// number of the code equation (ACI 318 Appendix D) of the edition in force.

#include "report/frame/excel_report.h"

#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/main.h"
#include "engine/model/post_installed.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/equations/basis_values.h"
#include "report/frame/excel_steps.h"

#include <cmath>
#include <functional>
#include <optional>

namespace vantrel {

using namespace excel;

namespace excel {

std::string formattedValue(double value) {
    return platform::formatNumber(value, "##0.00#");
}

std::string roundedShortValue(double value) {
    return platform::floatText(static_cast<float>(platform::val(formattedValue(value))));
}

std::string plainValue(float value) {
    return platform::floatText(value);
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

bool givenKc(const grendolt::collAnchors& group) {
    const grendolt::cAnchor& first = require(group.Item(1));
    return first.InstallMethod == grendolt::cvInstallMethod::PostInstalled &&
           !group.UseComputedPsiValues && !group.UseComputedkcForPostinstalledTensConcBreakout;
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

} // namespace excel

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
                                       std::initializer_list<BasisBlock> Blocks) {
    const Row S = CurrentRow;
    WriteSectionTitle(Sheet, "A", std::to_string(S), Title);
    WriteSectionTitle(Sheet, "I", std::to_string(S), "EQUATIONS");
    // From the right, so that the title runs over H rather than past the printed page.
    alignCell(Sheet, cellAt("I", S), platform::CellAlignment::Right);
    // Each block starts two rows below the last line of the one before.
    for (BasisBlock block : Blocks)
        (this->*block)(Sheet, CurrentRow, EndRow);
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
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), true);
        putText(Sheet, cellAt("G", E + 6),
                excel::plainValue(require(a.Capacity).TensileSteelStrength));
    });
    putText(Sheet, cellAt("I", E + 6), EquationReferences[Equation::Ns]);
    step([&] { CurrentRow = row16(E + 6); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisTensionBreakout(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    const int E = CurrentRow;
    putText(Sheet, cellAt("B", E + 2), "Concrete Breakout Strength");
    putText(Sheet, cellAt("C", E + 3), "hef = Effective embedment depth = ");
    step([&] {
        putText(Sheet, cellAt("G", E + 3),
                excel::formattedValue(require(Pier->Anchors()).EffEmbedmentDepthUsed()));
    });
    putText(Sheet, cellAt("I", E + 3), EquationReferences[Equation::Hef]);
    putText(Sheet, cellAt("C", E + 4), "Kc = Coefficient for basic breakout strength = ");
    step([&] {
        putText(Sheet, cellAt("G", E + 4),
                excel::formattedValue(
                    require(require(Pier->Anchors()).Item(1)).BasicConcBreakoutTensionCoeffKc()));
    });
    step([&] {
        if (excel::givenKc(require(Pier->Anchors())))
            WriteUserValueMark(Sheet, static_cast<Row>(E + 4), "H", UserValueMark);
    });
    putText(Sheet, cellAt("C", E + 5), "Nb = (Kc)*sqr(fc')*(hef^1.5) or 16*sqr(fc')*(hef^5/3) = ");
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), true);
        putText(Sheet, cellAt("G", E + 5),
                excel::roundedShortValue(require(a.Capacity).TensileConcBreakOutStrength));
    });
    putText(Sheet, cellAt("I", E + 5), EquationReferences[Equation::Nb]);
    step([&] { CurrentRow = row16(E + 5); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisPullout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const int E = CurrentRow;
    std::optional<grendolt::cvInstallMethod> method;
    step([&] { method = require(require(Pier->Anchors()).Item(1)).InstallMethod; });
    const PulloutKind kind = pulloutKindOf(*Pier);
    const bool bonded = kind == PulloutKind::Bond;
    if (kind == PulloutKind::Pullout)
        putText(Sheet, cellAt("B", E + 2), "Concrete Pullout Strength");
    else if (bonded)
        putText(Sheet, cellAt("B", E + 2), "Bond Strength");
    // The pullout value: N/A for a post-installed anchor in tension that has none.
    auto pulloutValue = [&] {
        bool found = false;
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), true, &found);
        const std::string value =
            excel::roundedShortValue(require(a.Capacity).TensilePullOutStrength);
        if (found && method == grendolt::cvInstallMethod::PostInstalled &&
            platform::val(value) <= 0)
            return std::string("N/A");
        return value;
    };
    const std::string reference = bonded ? std::string() : EquationReferences[Equation::Np];
    int last = E + 2;
    if (method == grendolt::cvInstallMethod::CastIn) {
        putText(Sheet, cellAt("C", E + 3), "Abrg = Anchor bearing area =");
        step([&] {
            putText(Sheet, cellAt("G", E + 3),
                    excel::formattedValue(require(require(Pier->Anchors()).Item(1)).BearingArea));
        });
        putText(Sheet, cellAt("C", E + 4), "Np = (Abrg*8*fc') or (0.9*fc'*eh*do) = ");
        step([&] { putText(Sheet, cellAt("G", E + 4), pulloutValue()); });
        putText(Sheet, cellAt("I", E + 4), reference);
        last = E + 4;
    } else if (method == grendolt::cvInstallMethod::PostInstalled && bonded) {
        WritePsiLabel(Sheet, static_cast<Row>(E + 4), "C", "Tk", 0, 2, 4);
        step([&] {
            putText(Sheet, cellAt("G", E + 4),
                    excel::formattedValue(
                        require(Pier->PostInstalledAnchorProperties()).PullOutStrength));
        });
        putText(Sheet, cellAt("C", E + 5), "Nao = ");
        step([&] { putText(Sheet, cellAt("G", E + 5), pulloutValue()); });
        putText(Sheet, cellAt("I", E + 5), reference);
        last = E + 5;
    } else if (method == grendolt::cvInstallMethod::PostInstalled) {
        putText(Sheet, cellAt("C", E + 3), "Np = ");
        step([&] { putText(Sheet, cellAt("G", E + 3), pulloutValue()); });
        putText(Sheet, cellAt("I", E + 3), reference);
        last = E + 3;
    }
    step([&] { CurrentRow = row16(last); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisSideFaceBlowout(platform::Worksheet Sheet, Row& CurrentRow,
                                               Row& EndRow) {
    const int E = CurrentRow;
    putText(Sheet, cellAt("B", E + 2), "Concrete Side-face Blowout Strength");
    putText(Sheet, cellAt("C", E + 3), "Nsb = (160*c*sqr(Abrg)*(sqr(fc')) ");
    step([&] {
        bool found = false;
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), true, &found);
        const std::string value =
            excel::roundedShortValue(require(a.Capacity).TensileConcSideFaceBlowoutStrength);
        const std::string address = cellAt("G", E + 3);
        if (found && platform::val(value) == 0) {
            step([&] {
                Sheet.Range(address).setHorizontalAlignment(platform::CellAlignment::Right);
            });
            putText(Sheet, address, "N/A");
        } else {
            putText(Sheet, address, value);
        }
    });
    putText(Sheet, cellAt("I", E + 3), EquationReferences[Equation::Nsb]);
    step([&] { CurrentRow = row16(E + 3); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisShearSteel(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const int E = CurrentRow;
    putText(Sheet, cellAt("A", E + 2), "STRENGTH IN SHEAR");
    boldCell(Sheet, cellAt("A", E + 2));
    putText(Sheet, cellAt("B", E + 4), "Steel Strength");
    std::string formula;
    if (DesignCode == Aci2002)
        formula = "Vs = Ase*fut, 0.6Ase*fut or 0.6Ase*fut+0.4Asl*futsl =";
    else if (laterEdition(DesignCode))
        formula = "Vs = (Ase*fut) or (0.6*Ase*fut)=";
    putText(Sheet, cellAt("C", E + 5), formula);
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), false);
        putText(Sheet, cellAt("G", E + 5),
                excel::formattedValue(require(a.Capacity).ShearSteelStrength));
    });
    putText(Sheet, cellAt("I", E + 5), EquationReferences[Equation::Vs]);
    step([&] { CurrentRow = row16(E + 5); });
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
    putText(Sheet, cellAt("B", E + 2), "Concrete Breakout Strength");

    std::optional<grendolt::cvShape> pattern;
    step([&] { pattern = require(Pier->Anchors()).PatternShape; });
    const bool round =
        pattern == grendolt::cvShape::Circular || pattern == grendolt::cvShape::Octagonal;
    // The governing strip of the governing combination in the controlling direction (ACI 318
    // D.6.2: ca1 and ca2 of that strip); nothing when the run named no direction.
    auto governingStrip = [&]() -> const grendolt::clsStripResult& {
        const grendolt::collShearBreakOutLoads& breakout =
            require(require(Pier->Anchors()).oShearBreakOutObject());
        const grendolt::clsShearBreakOutLoad& load =
            require(breakout.Item(breakout.GoverningLoadCombination));
        std::shared_ptr<grendolt::collStripResults> strips;
        if (breakout.ControllingShearDirection == "X")
            strips = load.GroupStripXResults;
        else if (breakout.ControllingShearDirection == "Z")
            strips = load.GroupStripZResults;
        return require(require(strips).Item(breakout.GoverningStrip));
    };
    struct EdgeLine {
        std::string symbol;
        const char* caption;
        std::function<float()> value;
    };
    const EdgeLine lines[2] = {
        {EdgeC1Symbol,
         round ? "Effective edge distance - Radial Dir = " : "Governing effective edge distance = ",
         [&] {
             return round ? require(Pier->Anchors()).LimitingShearEdgeDistanceC1X()
                          : governingStrip().EffEdgeDistanceCa1;
         }},
        {EdgeC2Symbol,
         round ? "Effective edge dist. - Tangential Dir = " : "Perpendicular edge distance = ",
         [&] {
             return round ? require(Pier->Anchors()).LimitingShearEdgeDistanceC1Z()
                          : governingStrip().MinPerpEdgeDistanceCa2Min;
         }},
    };
    for (int i = 0; i < 2; ++i) {
        const int row = E + 3 + i;
        putText(Sheet, cellAt("C", row), lines[i].symbol);
        FormatSubscriptRun(Sheet, static_cast<Row>(row), "C", 2, 2);
        putText(Sheet, cellAt("D", row), lines[i].caption);
        step([&] { putText(Sheet, cellAt("G", row), excel::formattedValue(lines[i].value())); });
        putText(Sheet, cellAt("I", row), EquationReferences[Equation::ShearEdgeDistance]);
    }
    bool rigid = false;
    step([&] { rigid = require(Pier->Anchors()).AnchorsRigidlyConnected; });
    // ACI 318 D.6.2.3: 8 for anchors welded or rigidly fixed to the attachment, else 7. The
    // formula starts in C, so that it runs over D and E to its closing part in F.
    putText(Sheet, cellAt("C", E + 5),
            rigid ? "Vb = 8*(l/do)^0.2 *sqr(do) *sqr(fc') *("
                  : "Vb = 7*(l/do)^0.2 *sqr(do) *sqr(fc') *(");
    putText(Sheet, cellAt("F", E + 5), closing);
    FormatSubscriptRun(Sheet, static_cast<Row>(E + 5), "F", 2, 2);
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), false);
        putText(Sheet, cellAt("G", E + 5),
                excel::formattedValue(require(a.Capacity).ShearConcBreakOutStrength));
    });
    putText(Sheet, cellAt("I", E + 5), EquationReferences[Equation::Vb]);
    step([&] { CurrentRow = row16(E + 5); });
    EndRow = CurrentRow;
    return true;
}

bool clsExcelReport::WriteBasisPryout(platform::Worksheet Sheet, Row& CurrentRow, Row& EndRow) {
    const int E = CurrentRow;
    putText(Sheet, cellAt("B", E + 2), "Concrete Pryout Strength");
    putText(Sheet, cellAt("C", E + 3), "Vcp = (Kcp*Nb) ");
    step([&] {
        const grendolt::cAnchor& a = excel::loadedAnchor(require(Pier->Anchors()), false);
        putText(Sheet, cellAt("G", E + 3),
                excel::roundedShortValue(require(a.Capacity).ShearConcPryOutStrength));
    });
    putText(Sheet, cellAt("I", E + 3), EquationReferences[Equation::Vcp]);
    step([&] { CurrentRow = row16(E + 3); });
    EndRow = CurrentRow;
    return true;
}

} // namespace vantrel
