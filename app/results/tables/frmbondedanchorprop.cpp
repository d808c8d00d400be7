#include "app/results/tables/frmbondedanchorprop.h"

#include "app/data/error_reporting.h"
#include "app/data/project_data.h"
#include "app/design/run_results.h"
#include "app/results/tables/result_grid.h"
#include "app/results/tables/result_reading.h"
#include "controls/ferloque/cvferloque.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/governing_modes.h"
#include "engine/model/main.h"
#include "engine/model/post_installed.h"
#include "platform/fonts/fonts.h"
#include "platform/grid/grid.h"
#include "platform/widgets/widgets.h"

#include <QFont>
#include <QHeaderView>
#include <QScreen>

#include <algorithm>

#include <string>

namespace kelvarin {

namespace {

namespace modes = grendolt::governing;

using results::setBold;

constexpr const char* kWindow = "frmBondedAnchorProp";
// The designed captions of the value labels, left and right column, kept until a value is read.
constexpr const char* kDesignedLeft = "Label1";
constexpr const char* kDesignedRight = "Label2";
// The constant the basic bond strength has always been worked with, not the full value of pi.
constexpr double kPi = 3.14159;
// The captions of hef and Nao: one anchor's, or the anchors' mean where the bond takes that.
constexpr const char* kHefCaption = "Effective Embedment Depth hef";
constexpr const char* kMeanHefCaption = "Mean Embedment Depth hef";
constexpr const char* kNaoCaption = "Basic tension strength of bonded anchor    Nao";
constexpr const char* kMeanNaoCaption = "Mean basic tension strength of anchors   Nam";
constexpr const char* kGroupFactorCaption = "Bond Strength Group Factor";
// The table's columns after the capacity: each combination's psi g,Na and the basic bond strength
// it takes.
constexpr int kGroupFactorColumn = 9;
constexpr int kBondStrengthColumn = 10;
constexpr int kColumns = kBondStrengthColumn;
// A value the design rests on that the person gave, marked as the report marks it.
constexpr const char* kUserValueMark = "***";
constexpr platform::OleColour kUserValueColour = 0x0000FF; // red, &HBBGGRR
// The designed window and the places below its table, in twips.
constexpr int kWindowWidth = 12270;
constexpr int kWindowHeight = 5700;
constexpr int kTableLeft = 240;
constexpr int kTableTop = 240;
constexpr int kTableWidth = 11775;
constexpr int kTableHeight = 2595;
constexpr int kNoteTop = 2850;
constexpr int kFrameTop = 3120;
constexpr int kOkTop = 3960;
// What a window's title bar and borders take of the screen beside its inner size, in pixels.
constexpr int kWindowFrame = 40;

} // namespace

double frmBondedAnchorProp::basicBondStrength(double bondStress, double diameter, double embedment,
                                              double strengthIncrease) {
    return bondStress * kPi * diameter * embedment * (1.0 + strengthIncrease / 100.0);
}

frmBondedAnchorProp::frmBondedAnchorProp(ProjectData& project, QWidget* owner)
    : platform::Form(owner), project_(project) {
    using platform::placeTwips;
    using results::kPhi;
    using results::kPsi;
    setCaption("Bonded Anchor Properties");
    if (owner)
        setWindowFlags(Qt::Dialog);
    setFont(platform::makeFont("MS Sans Serif", 8.25));
    setFixedSize(platform::twipsToPixels(kWindowWidth), platform::twipsToPixels(kWindowHeight));

    vaSpreadGroupTension1 = new platform::Grid(this);
    placeTwips(*vaSpreadGroupTension1, kTableLeft, kTableTop, kTableWidth, kTableHeight);
    // Each combination's own eccentricity factor psi ec,Na and group factor psi g,Na: the
    // anchors in tension, and so both factors, differ from one combination to the next. So do
    // the bond stress (a seismic or short-term combination takes its own) and, with the seismic
    // factor, phi: each row shows the Nao and phi it takes.
    results::layOutGrid(
        *vaSpreadGroupTension1, {585, 2265, 1140, 1020, 860, 1100, 1100, 1155, 900, 1200},
        {{"Load ", "Load Combination", "", "", "Group Bond Strength Capacity"},
         {"Comb", "", "Tensile Ecc", "Tensile Ecc", "Ecc Mod", "Group Area", "Reduction", "Group",
          "Group", "Bond Strength"},
         {" No", "", "eNx", "eNz", "Factor", "Ana", "Factor", "Capacity", "Factor", "Nao"},
         {"", "", "(ft)", "(ft)", std::string(kPsi) + "ec,Na", "", kPhi, "",
          std::string(kPsi) + "g,Na", ""}},
        1);
    lblTableNote = new platform::Label("", this);
    setBold(*lblTableNote, false);
    placeTwips(*lblTableNote, kTableLeft, kNoteTop, kTableWidth, 255);
    lblTableNote->setVisible(false);
    // The load number's heading is blue like the titles.
    vaSpreadGroupTension1->setForeColor({1, 2, 1, 3}, results::kTitleBlue);

    fraBondedAnchor = new platform::Frame("Bonded Anchor Parameters -  Bond Strength", this);
    setBold(*fraBondedAnchor, true);
    placeTwips(*fraBondedAnchor, 360, kFrameTop, 8895, 2415);
    auto caption = [this](const char* text, int left, int top, int right) {
        auto* label = new platform::Label(text, fraBondedAnchor);
        setBold(*label, false);
        placeTwips(*label, left, top, right - left, 255);
        return label;
    };
    auto value = [this](const char* designed, int left, int top) {
        auto* label = new platform::Label(designed, fraBondedAnchor);
        setBold(*label, false);
        placeTwips(*label, left, top, 855, 255);
        return label;
    };
    lblBondEffEmbedDepth = caption(kHefCaption, 120, 360, 3240);
    lblBondSingleAnchAreaAna = caption("Single Anchor Bond Area  Anao", 120, 720, 3240);
    lblScr = caption("Anchor Spacing Scr", 120, 1080, 3240);
    lblCcr = caption("Edge Distance Ccr", 120, 1440, 3240);
    lblCac = caption("Critical Edge Distance Cac", 120, 1800, 3240);
    lblNao = caption(kNaoCaption, 4200, 360, 7800);
    lblBondEdgeModFactor = caption("Edge Distance Modification Factor", 4200, 720, 7200);
    // The bond strength takes no psi c,N (D.5.5): its row stays out of sight, the rows below it
    // moved up.
    lblInstallationFactorPsi3 = caption("Tension Cracking Modification Factor", 4200, 1080, 7200);
    lblPostInstalledCrackingFactor = caption("PostInstalled Cracking Factor", 4200, 1080, 7200);
    lblBondStrengthFactorPsiG = caption(kGroupFactorCaption, 4200, 1440, 7200);
    lblBreakoutHef = caption("Breakout Embedment Depth hef'", 4200, 1800, 7800);
    lblBondHefvalue = value(kDesignedLeft, 3240, 360);
    lblBondAnaValue = value(kDesignedLeft, 3240, 720);
    lblScrValue = value(kDesignedLeft, 3240, 1080);
    lblCcrValue = value(kDesignedLeft, 3240, 1440);
    lblCacValue = value(kDesignedLeft, 3240, 1800);
    lblNaoValue = value(kDesignedRight, 7800, 360);
    lblY2 = value(kDesignedRight, 7800, 720);
    lblY3 = value(kDesignedRight, 7800, 1080);
    lblYcpN = value(kDesignedRight, 7800, 1080);
    lblYgN = value(kDesignedRight, 7800, 1440);
    lblBreakoutHefValue = value(kDesignedRight, 7800, 1800);
    const char* stored[] = {"ed,Na", "c,N", "p,Na", "g,Na"};
    const int rowOf[] = {0, 1, 1, 2};
    for (int k = 0; k < 4; ++k) {
        auto* symbol = new ferloque::cvFerloque(fraBondedAnchor);
        setBold(*symbol, false);
        symbol->setUseGreekSymbol(true);
        symbol->setCaption("Y");
        symbol->setSubscript(stored[k]);
        symbol->Move(7200, 600 + 360 * rowOf[k]);
        cvTensionModFactors[static_cast<std::size_t>(k)] = symbol;
    }

    for (QWidget* cracking :
         {static_cast<QWidget*>(lblInstallationFactorPsi3), static_cast<QWidget*>(lblY3),
          static_cast<QWidget*>(cvTensionModFactors[1])})
        cracking->setVisible(false);

    cmdOK = new platform::CommandButton("OK", this);
    placeTwips(*cmdOK, 9600, kOkTop, 1095, 375);
    cmdOK->Click.connect([this] { Unload(); });
}

void frmBondedAnchorProp::Form_Load() {
    // Each load starts from the window as designed.
    for (auto* label : {lblBondHefvalue, lblBondAnaValue, lblScrValue, lblCcrValue, lblCacValue})
        label->setCaption(kDesignedLeft);
    for (auto* label : {lblNaoValue, lblY2, lblY3, lblYcpN, lblYgN, lblBreakoutHefValue})
        label->setCaption(kDesignedRight);
    const int m = currentDesign(project_).UltimateCombCount;
    results::FormatTable(*vaSpreadGroupTension1, 8, m, kWindow);
    // The group factor's and bond strength's columns, which the table's format leaves as they
    // are.
    for (int row = results::kHeaderRows + 1; row <= vaSpreadGroupTension1->MaxRows(); ++row)
        for (int column : {kGroupFactorColumn, kBondStrengthColumn})
            vaSpreadGroupTension1->setText(column, row, "");
    ignoringErrors([&] {
        std::string force;
        results::GetUnitLabel("Force", force);
        vaSpreadGroupTension1->setText(kBondStrengthColumn, results::kHeaderRows,
                                       "(" + force + ")");
    });
    FillBondStrengthTable(m);
    FillBondParameters();
    ignoringErrors([&] {
        const QScreen* shown = screen();
        fitWithin(shown ? shown->availableGeometry().size() - QSize(0, kWindowFrame)
                        : QSize(width(), height()));
    });
}

void frmBondedAnchorProp::fitWithin(QSize room) {
    using platform::twipsToPixels;
    platform::Grid& table = *vaSpreadGroupTension1;
    table.fitCaptions();
    const int designedWidth = twipsToPixels(kTableWidth);
    const int designedHeight = twipsToPixels(kTableHeight);
    // The rows: all of them where the room holds them, else as many whole rows as it holds,
    // scrolling.
    const int besideTable = twipsToPixels(kWindowHeight) - designedHeight;
    const int most = room.height() - besideTable;
    int rows = 2 * table.frameWidth();
    const QHeaderView& heights = *table.verticalHeader();
    for (int row = 0; row < heights.count(); ++row)
        if (rows + heights.sectionSize(row) <= most)
            rows += heights.sectionSize(row);
        else
            break;
    const int height = std::max(designedHeight, rows);
    table.resize(designedWidth, height);
    // The columns whole, beside the scroll bar of rows that scroll.
    const int margins = twipsToPixels(kWindowWidth) - designedWidth;
    const int width =
        std::max(designedWidth, std::min(table.widthForColumns(), room.width() - margins));
    table.resize(width, height);
    const int down = height - designedHeight;
    lblTableNote->move(lblTableNote->x(), twipsToPixels(kNoteTop) + down);
    lblTableNote->resize(width, lblTableNote->height());
    fraBondedAnchor->move(fraBondedAnchor->x(), twipsToPixels(kFrameTop) + down);
    cmdOK->move(cmdOK->x(), twipsToPixels(kOkTop) + down);
    setFixedSize(width + margins, twipsToPixels(kWindowHeight) + down);
}

void frmBondedAnchorProp::FillBondStrengthTable(int m) {
    using results::require;
    const auto run = design::lastRun();
    const DesignRecord& design = currentDesign(project_);
    auto group = [&]() -> const grendolt::collAnchors& { return require(run.anchors()); };
    // A psi ec,N the person gave is the breakout's; the bond's psi ec,Na rests on it (the lesser
    // of its factors at the run's e'N and at the e'N the given value stands for).
    bool given = false;
    ignoringErrors([&] { given = !group().UseComputedPsiValues && !group().UseComputedPsi1; });
    bool seismicRow = false;
    results::ResultCells grid(*vaSpreadGroupTension1, results::kHeaderRows + 1, kColumns, m);
    for (int i = 1; i <= m; ++i) {
        const int row = results::kHeaderRows + i;
        results::RowCapacity cap(run, i);
        grid.setWhole(row, 1, i);
        ignoringErrors([&] {
            grid.setText(row, 2, design.UltimateCombs.at(static_cast<std::size_t>(i)).Name);
        });
        ignoringErrors([&] { grid.setNumber(row, 3, cap().TensionEccentricityX); });
        ignoringErrors([&] { grid.setNumber(row, 4, cap().TensionEccentricityZ); });
        // The bond's own psi ec,Na, with its ccr,Na where the breakout's psi ec,N takes 1.5 hef.
        ignoringErrors([&] {
            if (!given) {
                grid.setNumber(row, 5, cap().PsiEcNa);
                return;
            }
            grid.setText(row, 5, results::valueText(cap().PsiEcNa) + " " + kUserValueMark);
            grid.colour(row, 5, kUserValueColour);
        });
        // The bond area ANa the combination's bond strength takes, of a grid or a bolt circle
        // alike (a bolt circle's breakout area is smaller: 1.5 hef reaches less than ccr,Na).
        ignoringErrors([&] {
            const auto& bond = require(group().oTensionBondStrengthObject());
            grid.setNumber(row, 6, require(bond.Item(i)).TensileGroupBreakOutArea);
        });
        // phi with the seismic factor of a seismic combination (ACI 318 D.3.3.3), as the design
        // strength beside it takes it.
        ignoringErrors([&] {
            const float seismic = cap().SeismicRiskFactor;
            const bool reduced = seismic > 0 && seismic < 1;
            seismicRow = seismicRow || reduced;
            const double phi = static_cast<double>(cap().PhiTensileConcretePullout);
            grid.setNumber(row, 7, static_cast<float>(reduced ? phi * seismic : phi));
        });
        // Written whatever its size: a bond strength of 0 shows as 0.000.
        ignoringErrors([&] {
            grid.setNumber(row, 8, cap().GroupTensilePulloutStrength);
            results::highlightStrength(grid, row, 8, cap().GovernTensileConcStrength,
                                       modes::pullout);
        });
        // psi g,Na of the combination's own anchors in tension (of those resisting tension where
        // none is).
        ignoringErrors([&] {
            const float factor = group().BondGroupOfCombination(i).factor;
            if (factor > 0)
                grid.setNumber(row, kGroupFactorColumn, factor);
        });
        // The basic bond strength of the bond stress the combination takes.
        ignoringErrors([&] {
            grid.setNumber(row, kBondStrengthColumn, static_cast<float>(bondStrengthOf(i)));
        });
    }
    std::string note;
    if (given)
        note = std::string(kUserValueMark) + " " + results::kPsi + "ec,Na of the " + results::kPsi +
               "ec,N given in Design Options. ";
    if (seismicRow)
        note += "Seismic combinations: " + std::string(results::kPhi) +
                " with the seismic factor, Nao of the seismic bond stress.";
    lblTableNote->setCaption(note);
    lblTableNote->setVisible(!note.empty());
}

double frmBondedAnchorProp::bondStrengthOf(int combination) const {
    using results::require;
    using Stress = grendolt::collAnchors::BondStressOf;
    const auto run = design::lastRun();
    const auto& group = require(run.anchors());
    const auto& product = require(require(run.engine()).PostInstalledAnchorProperties());
    const double shortTerm = 1.0 + product.PercentIncreaseBondStrengthShortTermLoads / 100.0;
    double stress = product.PullOutStrength;
    switch (group.BondStressOfCombination(combination)) {
    case Stress::Seismic:
        stress = product.SeismicBondStress(group.IsConcreteUncracked) * shortTerm;
        break;
    case Stress::ShortTerm:
        stress *= shortTerm;
        break;
    case Stress::Sustained:
        break;
    }
    double sum = 0;
    long n = 0;
    for (const auto& anchor : group) {
        const grendolt::cAnchor& a = require(anchor);
        sum += basicBondStrength(stress, a.Diameter, a.EmbedmentDepth,
                                 product.PercentIncreaseBondStrengthCompStrength);
        ++n;
    }
    return n > 0 ? sum / static_cast<double>(n) : 0.0;
}

void frmBondedAnchorProp::FillBondParameters() {
    using results::require;
    using results::valueText;
    const char* subscripts[] = {"ed,Na", "c,N", "p,Na", "g,Na"};
    for (int k = 0; k < 4; ++k)
        ignoringErrors([&] {
            auto* symbol = cvTensionModFactors[static_cast<std::size_t>(k)];
            symbol->setCaption("Y");
            symbol->setSubscript(subscripts[k]);
        });
    const auto run = design::lastRun();
    auto group = [&]() -> const grendolt::collAnchors& { return require(run.anchors()); };
    auto product = [&]() -> const grendolt::clsPostInstalledAnchors& {
        return require(project_.PostInstalledAnchorData);
    };
    // The bond takes each anchor's own embedment (the breakout's hef' of an anchor near three or
    // more edges is the breakout's alone): hef and Nao are those of the first anchor resisting
    // tension, with the breakout's hef' beside them where it differs. The group's bond strength
    // is the mean over all n anchors of each one's (D.5.5.1), whether it resists tension or not:
    // where the anchors' embedments or diameters differ, the mean Nam and the mean embedment are
    // the values the bond takes.
    auto bonded = [&]() -> const grendolt::cAnchor& {
        for (const auto& anchor : group())
            if (anchor && anchor->HasTension)
                return *anchor;
        return require(group().Item(1));
    };
    auto naoOf = [&](const grendolt::cAnchor& anchor) {
        const auto& properties = require(require(run.engine()).PostInstalledAnchorProperties());
        return basicBondStrength(properties.PullOutStrength, anchor.Diameter, anchor.EmbedmentDepth,
                                 properties.PercentIncreaseBondStrengthCompStrength);
    };
    std::string hef, nao;
    ignoringErrors([&] {
        hef = valueText(bonded().EmbedmentDepth);
        nao = valueText(naoOf(bonded()));
    });
    bool mean = false;
    ignoringErrors([&] {
        double naoSum = 0, hefSum = 0;
        long n = 0;
        for (const auto& anchor : group()) {
            const grendolt::cAnchor& a = require(anchor);
            ++n;
            naoSum += naoOf(a);
            hefSum += a.EmbedmentDepth;
        }
        const std::string naoMean = valueText(naoSum / static_cast<double>(n));
        if (n > 0 && naoMean != nao) {
            mean = true;
            nao = naoMean;
            hef = valueText(hefSum / static_cast<double>(n));
        }
    });
    lblBondEffEmbedDepth->setCaption(mean ? kMeanHefCaption : kHefCaption);
    lblNao->setCaption(mean ? kMeanNaoCaption : kNaoCaption);
    if (!hef.empty())
        lblBondHefvalue->setCaption(hef);
    if (!nao.empty())
        lblNaoValue->setCaption(nao);
    bool breakoutApart = false;
    ignoringErrors([&] {
        const float breakout = group().EffEmbedmentDepthUsed();
        breakoutApart = valueText(breakout) != lblBondHefvalue->Caption();
        lblBreakoutHefValue->setCaption(valueText(breakout));
    });
    lblBreakoutHef->setVisible(breakoutApart);
    lblBreakoutHefValue->setVisible(breakoutApart);
    ignoringErrors([&] {
        lblBondAnaValue->setCaption(valueText(product().TensionSingleAnchorBondStrengthArea));
    });
    ignoringErrors(
        [&] { lblScrValue->setCaption(valueText(product().CriticalBondedAnchorSpacing)); });
    ignoringErrors(
        [&] { lblCcrValue->setCaption(valueText(product().CriticalBondedAnchorEdgeDistance)); });
    ignoringErrors([&] { lblCacValue->setCaption(valueText(product().CritEdgeDistanceCac)); });
    // cac is the critical edge distance of uncracked concrete (D.5.7.5, D.8.6): in cracked
    // concrete there is none to show.
    bool uncracked = true;
    ignoringErrors([&] { uncracked = group().IsConcreteUncracked; });
    lblCac->setVisible(uncracked);
    lblCacValue->setVisible(uncracked);
    ignoringErrors([&] {
        lblY2->setCaption(valueText(product().BondStrengthEdgeModificationFactorPsiedN()));
    });
    ignoringErrors([&] { lblY3->setCaption(valueText(require(group().Item(1)).Psi3)); });
    ignoringErrors([&] {
        lblYcpN->setCaption(valueText(product().BondStrengthCrackingModificationFactorPsipNa()));
    });
    // psi g,Na as the design used it: that of the combination governing in tension, whose anchors
    // in tension give it, its number in the caption (the table gives every combination's own);
    // the last one worked out where none governs.
    lblBondStrengthFactorPsiG->setCaption(kGroupFactorCaption);
    ignoringErrors([&] {
        const auto& anchors = group();
        const long comb = anchors.GoverningTensileLoadComb();
        const float governing = anchors.BondGroupOfCombination(comb).factor;
        lblYgN->setCaption(
            valueText(governing > 0 ? governing : anchors.BondStrengthGroupModificationFactorPsiG));
        if (governing > 0)
            lblBondStrengthFactorPsiG->setCaption(std::string(kGroupFactorCaption) + ", Comb " +
                                                  std::to_string(comb));
    });
    AlignParameterLabels();
}

void frmBondedAnchorProp::AlignParameterLabels() {
    for (auto* label : {lblBondHefvalue, lblBondAnaValue, lblScrValue, lblCcrValue, lblCacValue,
                        lblNaoValue, lblY2, lblY3, lblYcpN, lblYgN, lblBreakoutHefValue})
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void showBondStrengthWindow(ProjectData& project) {
    ignoringErrors([&] {
        currentDesign(project); // a design number outside the list: nothing to show
        frmBondedAnchorProp window(project, platform::mainForm());
        window.Show(platform::ShowMode::Modal);
        window.Unload();
    });
}

} // namespace kelvarin
