#include "app/results/tables/frmanchorstrength.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/anchor_forces.h"
#include "app/results/tables/result_grid.h"
#include "app/results/tables/result_reading.h"
#include "controls/ferloque/cvferloque.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/governing_modes.h"
#include "engine/model/loads.h"
#include "platform/errors/errors.h"
#include "platform/fonts/fonts.h"
#include "platform/forms/forms.h"
#include "platform/grid/grid.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "platform/widgets/widgets.h"

#include <QFont>
#include <QPalette>

#include <cmath>
#include <string>
#include <vector>

namespace kelvarin {

namespace {

namespace modes = grendolt::governing;

using results::capacityAt;
using results::require;
using results::setBold;

constexpr const char* kWindow = "frmAnchorStrength";
// A value label without a value reads nothing, as a grid cell without one.
constexpr const char* kNoValue = "";
constexpr const char* kCastIn = "Cast-In";
constexpr const char* kPostInstalled = "Post-Installed";
constexpr const char* kBonded = "Post-installed Bonded Anchor";
constexpr const char* kNotApplicable = "N/A";
constexpr const char* kAllAnchors = "All";
constexpr int kCastInKc = 24; // ACI 318 D.5.2.2: kc of cast-in anchors
constexpr int kDataRow = results::kHeaderRows + 1;
// The group grids, and the notes to the right of the pullout and blowout grid (units, f'c
// limit, ductility).
constexpr int kGroupTension1Width = 10695;
constexpr int kGroupTension2Width = 9255;
constexpr int kNotesGap = 345;
constexpr int kNotesLeft = 120 + kGroupTension2Width + kNotesGap;
constexpr int kNotesWidth = 2775;

// The class of anchor property record i ("Cast-In" or "Post-Installed").
const std::string& anchorClass(const ProjectData& project, std::size_t i) {
    return project.AnchorData.AnchorProps.at(i).AnchorClass;
}

void setColour(QWidget& w, platform::OleColour colour) {
    QPalette p = w.palette();
    p.setColor(QPalette::WindowText,
               QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF)));
    w.setPalette(p);
}

// The anchor that steel and pullout in tension are checked on, and its tension, where it carries
// more than the others or alone; "All" and the tension each takes where several anchors in
// tension share alike; nothing without tension, nor where no anchor carries it.
void fillMostStressedAnchor(results::ResultCells& cells, int row, const design::RunResults& run,
                            int i) {
    if (!results::notCarriedText(run, i).empty())
        return;
    const grendolt::cAnchorCapacity& c = capacityAt(run, i);
    const bool one = c.TensileSteelAnchor != 0 || c.TensilePulloutAnchor != 0;
    const bool steel = one ? c.TensileSteelAnchor != 0 : c.TensileSteelAnchorLoad != 0;
    const float load = steel ? c.TensileSteelAnchorLoad : c.TensilePulloutAnchorLoad;
    if (one)
        cells.setWhole(row, 8, steel ? c.TensileSteelAnchor : c.TensilePulloutAnchor);
    else if (require(require(run.resolvedCombinations()).Item(i)).Axial < 0)
        cells.setText(row, 8, kAllAnchors);
    else
        return;
    if (load != 0)
        cells.setNumber(row, 9, std::fabs(load));
}

} // namespace

frmAnchorStrength::frmAnchorStrength(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    setCaption("Anchor Capacity");
    // The page's designed font; the controls take it unless they set their own.
    setFont(platform::makeFont("MS Sans Serif", 8.25));
    platform::placeTwips(*this, 0, 0, 10995, 9840);
    using platform::placeTwips;
    using results::kPhi;
    using results::kPsi;

    vaSpread1 = new platform::Grid(this);
    placeTwips(*vaSpread1, 120, 120, 5595, 1635);
    results::layOutGrid(*vaSpread1, {800, 1110, 1110, 1110, 1110},
                        {{"", "", "Basic Tensile Strength Nb"},
                         {"Anchor", "Steel", "Breakout", "Pullout", "Blowout"},
                         {" ", "Capacity", "Capacity", "Capacity", "Capacity"},
                         {}},
                        0);

    vaSpread2 = new platform::Grid(this);
    placeTwips(*vaSpread2, 5880, 120, 4935, 1635);
    results::layOutGrid(*vaSpread2, {975, 3645}, {{"Load No.", "Load Combination Description"}}, 0);
    vaSpread2->setHAlign({1, 1, 2, 1}, platform::HAlign::Center);

    vaSpreadGroupTension1 = new platform::Grid(this);
    placeTwips(*vaSpreadGroupTension1, 120, 1920, kGroupTension1Width, 2595);
    results::layOutGrid(
        *vaSpreadGroupTension1, {585, 1110, 1080, 1125, 1140, 1020, 860, 1100, 1100, 1155},
        {{"Load ", "", "Group Steel Strength ", "", "", "", "Group Concrete Breakout Capacity"},
         {"Comb", "Steel", "Reduction", "Group", "Tensile Ecc", "Tensile Ecc", "Ecc Mod",
          "Group Area", "Reduction", "Group"},
         {" No", "Nsa", "Factor", "Capacity", "eNx", "eNz", "Factor", "Anc", "Factor", "Capacity"},
         {"", "", kPhi, "", "(ft)", "(ft)", std::string(kPsi) + "1", "", kPhi}},
        3);

    vaSpreadGroupTension2 = new platform::Grid(this);
    placeTwips(*vaSpreadGroupTension2, 120, 4680, kGroupTension2Width, 2505);
    // The last two columns name the anchor that steel and pullout are checked on (ACI 318
    // D.4.1) where it carries more than the others or alone: "All" where several share alike.
    results::layOutGrid(
        *vaSpreadGroupTension2, {585, 1260, 1080, 975, 1100, 1100, 1100, 900, 900},
        {{"Load ", "", "Group Pullout / Bond Strength ", "", "", "Group Sideface Blowout Strength",
          "", "Most Stressed"},
         {"Comb", "Pullout/Bond", "Reduction", "Group", "Blowout", "Reduction", "Blowout", "Anchor",
          "Tension"},
         {" No", "Capacity", "Factor", "Capacity", "Capacity", "Factor", "Capacity", "No", "Nua"},
         {"", "", kPhi, "", "", kPhi}},
        3);

    lblUnitLabel = new platform::Label("(All units in inches except as noted)", this);
    placeTwips(*lblUnitLabel, kNotesLeft, 4920, kNotesWidth, 255);
    lblConcreteStrengthLimit = new platform::Label({}, this);
    lblConcreteStrengthLimit->setWordWrap(true);
    lblConcreteStrengthLimit->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(*lblConcreteStrengthLimit, kNotesLeft, 5280, kNotesWidth, 735);
    lblDuctility[0] = new platform::Label({}, this);
    lblDuctility[0]->setWordWrap(true);
    lblDuctility[0]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    placeTwips(*lblDuctility[0], kNotesLeft, 6060, kNotesWidth, 1215);

    fraControlParameters = new platform::Frame("Tension Control Parameters", this);
    setBold(*fraControlParameters, true);
    placeTwips(*fraControlParameters, 120, 7320, 8655, 2295);
    auto* frame = fraControlParameters;
    // A caption runs up to its value label (or symbol).
    auto caption = [frame](const char* text, int left, int top, int right) {
        auto* label = new platform::Label(text, frame);
        setBold(*label, false);
        placeTwips(*label, left, top, right - left, 255);
        return label;
    };
    auto value = [frame](int left, int top) {
        auto* label = new platform::Label(kNoValue, frame);
        setBold(*label, false);
        placeTwips(*label, left, top, 855, 255);
        return label;
    };
    lblEffEmbedDepthhef = caption("Effective Embedment Depth hef", 240, 360, 3240);
    lblSingleTensionAnchorAreaAno = caption("Single Anchor Tension Area Ano", 240, 720, 2880);
    lblSeismicFactor = caption(results::kSeismicFactorCaption, 240, 1080, 3120);
    lblKc = caption("Basic concrete breakout coeff Kc", 240, 1440, 3240);
    lblLightweightFactor = caption(results::kLightweightFactorCaption, 240, 1800, 3240);
    lblEdgeEffectFactorPsi2 = caption("Edge Distance Modification Factor", 4200, 360, 7200);
    lblInstallationFactorPsi3 = caption("Tension Cracking Modification Factor", 4200, 720, 7200);
    lnlPullOutCrackingFactorPsi4 =
        caption("Pullout Cracking Modification Factor", 4200, 1080, 7200);
    lblPostInstalledCrackingFactor = caption("PostInstalled Cracking Factor", 4200, 1440, 7200);
    lblhef = value(3240, 360);
    lblAno = value(2880, 720);
    lblSeismicFactorValue = value(3120, 1080);
    lblKcValue = value(3240, 1440);
    lblLightweightFactorValue = value(3240, 1800);
    lblY2 = value(7800, 360);
    lblY3 = value(7800, 720);
    lblY4 = value(7800, 1080);
    lblYcpN = value(7800, 1440);
    // The factors' symbols name them, with or without a run: psi ed,N, c,N, c,P and cp,N.
    const char* subscripts[] = {"", "ed,N", "c,N", "c,P", "cp,N"};
    for (int k = 1; k <= 4; ++k) {
        auto* symbol = new ferloque::cvFerloque(frame);
        symbol->setUseGreekSymbol(true);
        symbol->setCaption("Y");
        symbol->setSubscript(subscripts[k]);
        symbol->Move(7200, 240 + 360 * (k - 1));
        cvTensionModFactors[static_cast<std::size_t>(k)] = symbol;
    }

    cmdPrintAnchorForces = new platform::CommandButton("Print Anchor Forces", this);
    setBold(*cmdPrintAnchorForces, true);
    placeTwips(*cmdPrintAnchorForces, 9120, 7440, 1575, 735);
    cmdBondStrengthParameters = new platform::CommandButton("View Bond Strength Parameters", this);
    setBold(*cmdBondStrengthParameters, true);
    placeTwips(*cmdBondStrengthParameters, 9120, 8400, 1575, 855);
    // The designed buttons wrap their captions.
    cmdPrintAnchorForces->setText("Print Anchor\nForces");
    cmdBondStrengthParameters->setText("View Bond\nStrength Parameters");
    cmdBondStrengthParameters->setVisible(false);

    cmdPrintAnchorForces->Click.connect([this] { cmdPrintAnchorForces_Click(); });
    cmdBondStrengthParameters->Click.connect([this] { cmdBondStrengthParameters_Click(); });
}

void frmAnchorStrength::Form_Load() {
    // Each load starts without values: a load without results must not keep the last run's.
    for (auto* label : {lblhef, lblAno, lblSeismicFactorValue, lblKcValue,
                        lblLightweightFactorValue, lblY2, lblY3, lblY4, lblYcpN})
        label->setCaption(kNoValue);
    lblSeismicFactor->setCaption(results::kSeismicFactorCaption);
    lblDuctility[0]->setCaption({});
    lblConcreteStrengthLimit->setCaption({});
    setColour(*lblDuctility[0], 0);
    setBold(*lblDuctility[0], false);
    cmdPrintAnchorForces->setVisible(true);
    cmdBondStrengthParameters->setVisible(false);

    const auto& a = project_.AnchorData;
    ignoringErrors([&] {
        if (a.AnchorPattern == 0 || a.AnchorPattern == 2)
            cmdPrintAnchorForces->setVisible(true);
        else if (a.AnchorPattern == 1)
            cmdPrintAnchorForces->setVisible(false);
    });
    ignoringErrors(
        [&] { cmdBondStrengthParameters->setVisible(a.AnchorProps.at(1).AnchorKind == kBonded); });
    ignoringErrors([&] { GetACIResults(); });
    ignoringErrors([&] { placeGrids(); });
}

void frmAnchorStrength::Form_Resize() {
    ignoringErrors([&] { placeGrids(); });
}

// The group grids take the room the page has for their columns; the notes beside the pullout
// and blowout grid keep their place unless it grew into it.
void frmAnchorStrength::placeGrids() {
    using platform::twipsToPixels;
    results::widenIntoPage(*vaSpreadGroupTension1, twipsToPixels(kGroupTension1Width));
    auto& grid = *vaSpreadGroupTension2;
    results::widenIntoPage(grid, twipsToPixels(kGroupTension2Width),
                           twipsToPixels(kNotesGap + kNotesWidth));
    const int notes =
        std::max(twipsToPixels(kNotesLeft), grid.geometry().right() + 1 + twipsToPixels(kNotesGap));
    for (QWidget* note :
         {static_cast<QWidget*>(lblUnitLabel), static_cast<QWidget*>(lblConcreteStrengthLimit),
          static_cast<QWidget*>(lblDuctility[0])})
        note->move(notes, note->y());
}

void frmAnchorStrength::GetACIResults() {
    try {
        const auto& a = project_.AnchorData;
        const int n = a.NumAnchors;
        const auto& design = currentDesign(project_);
        const int m = design.UltimateCombCount;

        FillBasicStrengths(n);

        vaSpread2->setMaxRows(m + 1);
        vaSpread2->setDataRowHeight(results::kRowHeight);
        vaSpread2->clearText({1, 2, 2, std::max(m + 1, 2)});
        {
            results::ResultCells list(*vaSpread2, 2, 2, m);
            for (int i = 1; i <= m; ++i) {
                list.setWhole(i + 1, 1, i);
                list.setText(i + 1, 2, design.UltimateCombs.at(static_cast<std::size_t>(i)).Name);
            }
        }
        vaSpread2->setLock({1, 1, 2, vaSpread2->MaxRows()}, true);
        vaSpread2->setProtect(true);

        results::FormatTable(*vaSpreadGroupTension1, 10, m, kWindow);
        results::FormatTable(*vaSpreadGroupTension2, 9, m, kWindow);
        FillGroupTensionTables(m);
        FillDuctility();
        FillTensionControlParameters();
        FillConcreteStrengthLimit();
    } catch (...) {
        RecordError("Kelvarin", "GetACIResults", kWindow);
    }
}

void frmAnchorStrength::FillBasicStrengths(int n) {
    const auto run = design::lastRun();
    auto& grid = *vaSpread1;
    // Side-face blowout concerns the design where some combination's group has it (D.5.4): read
    // from all of them, so that the order of the combinations changes nothing.
    bool blowoutApplies = false;
    ignoringErrors([&] {
        for (const auto& combination : require(run.resolvedCombinations()))
            if (combination && combination->GroupCapacity &&
                combination->GroupCapacity->TensileConcSideFaceBlowoutStrength != 0)
                blowoutApplies = true;
    });
    // A row per run of anchors with the same strengths; a steel strength of 0 is not shown. An
    // anchor that resists no tension has none: N/A.
    const auto runs = results::anchorRuns(n, [&](std::size_t id) {
        std::vector<std::string> cells(4);
        if (!results::anchorResists(run, id, true))
            return std::vector<std::string>(4, kNotApplicable);
        ignoringErrors([&] {
            const float steel = run.anchorCapacities().at(id).TensileSteelStrength;
            if (steel > 0)
                cells[0] = results::valueText(steel);
        });
        ignoringErrors([&] {
            cells[1] = results::valueText(run.anchorCapacities().at(id).TensileBreakoutStrength);
        });
        ignoringErrors([&] {
            const float pullout = run.anchorCapacities().at(id).PullOutStrength;
            const auto& cls = anchorClass(project_, id);
            if (cls == kCastIn)
                cells[2] = results::valueText(pullout);
            else if (cls == kPostInstalled)
                cells[2] = pullout > 0 ? results::valueText(pullout) : kNotApplicable;
        });
        // Each anchor's own Nsb at its own edge distances (D.5.4.1): none for an anchor that
        // stands 0.4 hef or more from every face.
        ignoringErrors([&] {
            const float blowout = run.anchorCapacities().at(id).SideFaceBlowoutStrength;
            cells[3] =
                blowoutApplies && blowout != 0 ? results::valueText(blowout) : kNotApplicable;
        });
        return cells;
    });
    results::WriteAnchorRuns(grid, runs, 5, kDataRow, kWindow);
}

void frmAnchorStrength::FillGroupTensionTables(int m) {
    const auto run = design::lastRun();
    const auto& a = project_.AnchorData;
    results::ResultCells g1(*vaSpreadGroupTension1, kDataRow, 10, m);
    results::ResultCells g2(*vaSpreadGroupTension2, kDataRow, 9, m);
    for (int i = 1; i <= m; ++i) {
        const int row = results::kHeaderRows + i;
        g1.setWhole(row, 1, i);
        g2.setWhole(row, 1, i);
        // Without results a row has no values, not even the N/A of a mode that does not apply.
        if (!run.available())
            continue;
        results::RowCapacity cap(run, i);
        auto governing = [&] { return cap().GovernTensileConcStrength; };

        ignoringErrors([&] { g1.setNumber(row, 2, cap().TensileSteelStrength); });
        ignoringErrors([&] { g1.setNumber(row, 3, cap().PhiTensileSteel); });
        ignoringErrors([&] {
            g1.setNumber(row, 4, cap().GroupTensileSteelStrength);
            results::highlightStrength(g1, row, 4, governing(), modes::tensileSteel);
        });
        ignoringErrors([&] { g1.setNumber(row, 5, cap().TensionEccentricityX); });
        ignoringErrors([&] { g1.setNumber(row, 6, cap().TensionEccentricityZ); });
        ignoringErrors([&] { g1.setNumber(row, 7, cap().Psi1); });
        // ANc of the row's own combination, the area its breakout takes (D.5.2.1): which anchors
        // it pulls decides it, of a bolt circle as of a grid.
        ignoringErrors([&] {
            if (a.AnchorPattern == 0 || a.AnchorPattern == 1 || a.AnchorPattern == 2) {
                const auto& areas = require(require(run.anchors()).oTensionBreakOutObject());
                g1.setNumber(row, 8, require(areas.Item(i)).TensileGroupBreakOutArea);
            }
        });
        ignoringErrors([&] { g1.setNumber(row, 9, cap().PhiTensileConcreteBreakout); });
        ignoringErrors([&] {
            g1.setNumber(row, 10, cap().GroupTensileConcBreakoutStrength);
            results::highlightStrength(g1, row, 10, governing(), modes::tensileBreakout);
        });

        ignoringErrors([&] {
            const auto& cls = anchorClass(project_, 1);
            const auto& c = cap();
            if (cls == kCastIn) {
                g2.setNumber(row, 2, c.TensilePullOutStrength);
                g2.setNumber(row, 3, c.PhiTensileConcretePullout);
                g2.setNumber(row, 4, c.GroupTensilePulloutStrength);
                g2.highlight(row, 4, results::kDesignStrength);
            } else if (cls == kPostInstalled) {
                if (c.TensilePullOutStrength > 0)
                    g2.setNumber(row, 2, c.TensilePullOutStrength);
                else
                    g2.setText(row, 2, kNotApplicable);
                g2.setNumber(row, 3, c.PhiTensileConcretePullout);
                if (c.GroupTensilePulloutStrength > 0) {
                    g2.setNumber(row, 4, c.GroupTensilePulloutStrength);
                    g2.highlight(row, 4, results::kDesignStrength);
                } else {
                    g2.setText(row, 4, kNotApplicable);
                }
            }
        });
        // Pullout governs whatever the class shows, so the mark stands even on "N/A".
        ignoringErrors([&] {
            if (governing() == modes::pullout)
                g2.highlight(row, 4, results::kGoverning);
        });
        ignoringErrors([&] { fillMostStressedAnchor(g2, row, run, i); });
        // Nsbg of the row's own combination: which anchors it pulls decides the side-face
        // blowout of the group (D.5.4.2), so a combination that pulls no edge anchor has none.
        float blowout = 0;
        ignoringErrors([&] { blowout = cap().TensileConcSideFaceBlowoutStrength; });
        if (blowout != 0)
            g2.setNumber(row, 5, blowout);
        else
            g2.setText(row, 5, kNotApplicable);
        // A mode that does not apply has no phi either (post-installed anchors: none of 0).
        ignoringErrors([&] {
            const float phi = cap().PhiTensileConcreteSidefaceBlowout;
            if (blowout == 0 && phi == 0)
                g2.setText(row, 6, kNotApplicable);
            else
                g2.setNumber(row, 6, phi);
        });
        ignoringErrors([&] {
            if (blowout != 0) {
                g2.setNumber(row, 7, cap().GroupTensileSidefaceBlowoutStrength);
                results::highlightStrength(g2, row, 7, governing(), modes::sideFaceBlowout);
            } else {
                g2.setText(row, 7, kNotApplicable);
            }
        });
    }
}

void frmAnchorStrength::FillDuctility() {
    auto& label = *lblDuctility[0];
    if (project_.AnchorData.ConsiderTensileDuctility != flagTrue) {
        label.setCaption({});
        return;
    }
    const auto run = design::lastRun();
    if (require(run.anchors()).IsConnectionDuctileInTension()) {
        label.setCaption("Connection ductile for tension");
        setColour(label, 0xFF0000); // RGB(0, 0, 255)
    } else {
        label.setCaption("Connection not ductile for tension. Use Steel reinforcement and/or "
                         "revise anchor size/dimensions.");
        setColour(label, 0x0000FF); // RGB(255, 0, 0)
    }
    setBold(label, true);
}

void frmAnchorStrength::FillTensionControlParameters() {
    const auto run = design::lastRun();
    // Without results the seismic factor and kc would only restate the defaults (1 and the
    // cast-in 24) as if a run had used them.
    if (!run.available())
        return;
    using results::valueText;
    ignoringErrors(
        [&] { lblhef->setCaption(valueText(require(run.anchors()).EffEmbedmentDepthUsed())); });
    ignoringErrors(
        [&] { lblAno->setCaption(valueText(require(run.anchors()).SingleAnchorTensionArea())); });
    ignoringErrors(
        [&] { lblY2->setCaption(valueText(require(require(run.anchors()).Item(1)).Psi2)); });
    ignoringErrors(
        [&] { lblY3->setCaption(valueText(require(require(run.anchors()).Item(1)).Psi3)); });
    ignoringErrors([&] { lblY4->setCaption(valueText(capacityAt(run, 1).Psi4)); });
    // The psi cp,N of the group's breakout, of the group's hef (its shallowest anchor's).
    ignoringErrors([&] { lblYcpN->setCaption(valueText(require(run.anchors()).GroupPsiCp())); });
    ignoringErrors([&] {
        const int count = currentDesign(project_).UltimateCombCount;
        lblSeismicFactorValue->setCaption(valueText(results::GetSeismicFactor(run, count)));
        lblSeismicFactor->setCaption(results::seismicFactorCaption(run, count));
    });
    ignoringErrors([&] {
        const auto& cls = anchorClass(project_, 1);
        if (cls == kCastIn)
            lblKcValue->setCaption(std::to_string(kCastInKc));
        else if (cls == kPostInstalled)
            lblKcValue->setCaption(platform::shortestFloatText(
                require(run.anchors()).PostInstalledTensionBreakoutCoeffkc()));
    });
    ignoringErrors(
        [&] { lblLightweightFactorValue->setCaption(valueText(results::lightweightFactor(run))); });
    AlignParameterLabels();
}

void frmAnchorStrength::FillConcreteStrengthLimit() {
    ignoringErrors([&] {
        lblConcreteStrengthLimit->setCaption(results::concreteStrengthLimitNote(design::lastRun()));
    });
}

void frmAnchorStrength::AlignParameterLabels() {
    for (auto* label : {lblhef, lblAno, lblY2, lblY3, lblY4, lblYcpN, lblSeismicFactorValue,
                        lblKcValue, lblLightweightFactorValue})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void frmAnchorStrength::cmdPrintAnchorForces_Click() {
    PrintAnchorForces();
}

void frmAnchorStrength::cmdBondStrengthParameters_Click() {
    ignoringErrors([&] {
        if (showBondStrength)
            showBondStrength();
    });
}

void frmAnchorStrength::PrintAnchorForces() {
    try {
        results::writeAnchorForces(require(design::lastRun().anchors()));
    } catch (const platform::Error& e) {
        platform::msgBox(results::anchorForcesFailure(e.number(), e.description()));
    } catch (const std::exception& e) {
        platform::msgBox(results::anchorForcesFailure(0, e.what()));
    }
}

} // namespace kelvarin
