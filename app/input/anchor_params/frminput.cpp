#include "app/input/anchor_params/frminput.h"

#include "app/data/error_reporting.h"
#include "app/data/key_filters.h"
#include "app/data/program_state.h"
#include "app/input/anchor_layout/anchor_layout_rules.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/cursor_label.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/errors/errors.h"
#include "platform/fonts/fonts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <utility>

namespace kelvarin::input {

using geometry::detail::element;

namespace {

constexpr const char* moduleName = "frmInput";
constexpr const char* dialogFont = "MS Sans Serif";
constexpr double dialogPoints = 8.25;
constexpr platform::OleColour headingColour = 0x800000; // dark blue

constexpr float defaultInteractionRatio = 1.2f;
constexpr const char* defaultInteractionRatioText = "1.2";
constexpr float highestPercent = 100;

// Grid columns.
constexpr int embedmentColumn = 1;
constexpr int tensionColumn = 2;
constexpr int shearColumn = 3;
// The anchor grid's caption row holds two lines of the dialog font; a column starts narrow and is
// widened to its wrapped caption (twips).
constexpr int anchorGridCaptionHeight = 480;
constexpr int anchorGridColumnWidth = 600;

template <class Statement> void reported(const char* procedure, Statement&& statement) noexcept {
    reportingErrors(procedure, moduleName, std::forward<Statement>(statement));
}

platform::Frame* heading(const std::string& caption, QWidget* parent) {
    auto* frame = new platform::Frame(caption, parent);
    frame->setForeColor(headingColour);
    QFont bold = frame->font();
    bold.setBold(true);
    frame->setFont(bold);
    return frame;
}

// Children of a bold frame keep the page's own font.
template <class Control, class... Args> Control* plain(QWidget* parent, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)..., parent);
    control->setFont(platform::makeFont(dialogFont, dialogPoints));
    return control;
}

// A pair of options in a row of their own, so that two pairs in one frame choose apart.
std::array<platform::OptionButton*, 2> optionPair(QWidget* parent, QGridLayout* grid, int row,
                                                  const std::string& question, const char* first,
                                                  const char* second) {
    grid->addWidget(plain<platform::Label>(parent, question), row, 0);
    auto* holder = new QWidget(parent);
    auto* line = new QHBoxLayout(holder);
    line->setContentsMargins(0, 0, 0, 0);
    std::array<platform::OptionButton*, 2> pair = {plain<platform::OptionButton>(holder, first),
                                                   plain<platform::OptionButton>(holder, second)};
    line->addWidget(pair[0]);
    line->addWidget(pair[1]);
    grid->addWidget(holder, row, 1);
    return pair;
}

std::int16_t yesFlag(const std::array<platform::OptionButton*, 2>& pair, std::size_t yes) {
    return toFlag(pair[yes]->Value());
}

// The page's key filter: a number box and an embedment cell take every character, so that a
// letter never joins the digits around it ("1x3" never becomes 13): the box marks a text that is
// no number, the cell refuses it as it is left. Enter and space pass (space ticks a check-box
// cell).
void filterParameterKey(std::int16_t& key) {
    constexpr std::int16_t enter = 13;
    constexpr std::int16_t space = 32;
    if (key == enter || key == space)
        return;
    numberTextKeys(key);
}

// An embedment the design takes: a number a float holds, above 0 (as Anchor Layout's embedment
// box takes it).
std::optional<float> usableEmbedment(const std::string& text) {
    const auto depth = numberInBox(text);
    if (depth && *depth > 0)
        return depth;
    return std::nullopt;
}

} // namespace

frmInput::frmInput(ProjectData& project, QWidget* parent) : PageWindow(parent), project_(project) {
    build();
    connectAll();
}

frmInput::~frmInput() = default;

std::string frmInput::Caption() const {
    return PageWindow::Caption();
}

// ---- Construction ---------------------------------------------------------------------------

void frmInput::build() {
    setCaption(anchorParametersCaption);
    setFont(platform::makeFont(dialogFont, dialogPoints));
    KeyPreview = true;
    SSTab1 = new platform::TabStrip(this);
    auto* page = new QVBoxLayout(this);
    page->addWidget(SSTab1);

    // Tab 0: code required parameters.
    auto* code = new QWidget;
    fraSeismicRisk = heading("SEISMIC RISK", code);
    {
        auto* g = new QGridLayout(fraSeismicRisk);
        const char* risks[] = {"None", "Intermediate", "High"};
        for (std::size_t i = 0; i < optSeisRisk.size(); ++i) {
            optSeisRisk[i] = plain<platform::OptionButton>(fraSeismicRisk, risks[i]);
            g->addWidget(optSeisRisk[i], 0, static_cast<int>(i));
        }
        chkSeismicFactor = plain<platform::CheckBox>(
            fraSeismicRisk, std::string("Consider 0.4 seismic factor in lieu of ductility"));
        g->addWidget(chkSeismicFactor, 1, 0, 1, 3);
    }
    fraGroutPad = heading("GROUT PAD", code);
    optGroutPad = optionPair(fraGroutPad, new QGridLayout(fraGroutPad), 0,
                             "Built-Up Grout Pad Used?", "No", "Yes");
    fraInteractionRatio = heading("INTERACTION RATIO", code);
    {
        auto* g = new QGridLayout(fraInteractionRatio);
        g->addWidget(
            plain<platform::Label>(fraInteractionRatio, std::string("Tensile/Shear Forces")), 0, 0);
        cboInteractionRatio = plain<platform::ComboBox>(fraInteractionRatio, true);
        for (const char* item : {"1.0", "1.1", "1.2", "1.3", "1.4", "1.5"})
            cboInteractionRatio->AddItem(item);
        g->addWidget(cboInteractionRatio, 0, 1);
    }
    fraRigidAttachment = heading("RIGID ATTACHMENT", code);
    optRigidAttachment = optionPair(fraRigidAttachment, new QGridLayout(fraRigidAttachment), 0,
                                    "Anchors rigidly connected to attachment?", "No", "Yes");

    vaSpreadAB = new platform::Grid(code);
    vaSpreadAB->setMaxCols(3);
    vaSpreadAB->setMaxRows(0);
    vaSpreadAB->setText(embedmentColumn, 0, "Embedment Depth");
    vaSpreadAB->setText(tensionColumn, 0, "Resists Tension?");
    vaSpreadAB->setText(shearColumn, 0, "Resists Shear?");
    vaSpreadAB->setCellType({tensionColumn, -1, shearColumn, -1}, platform::CellType::CheckBox);
    // The captions wrap in a caption row of two lines and each column is as wide as its caption
    // needs there: the whole grid shows beside the plan on a 1280 x 800 screen.
    vaSpreadAB->setCaptionWrap(true);
    vaSpreadAB->setRowHeight(0, anchorGridCaptionHeight);
    for (int col = 1; col <= 3; ++col)
        vaSpreadAB->setColWidth(col, anchorGridColumnWidth);
    chkUseDefValues = new platform::CheckBox("Use Default Embedment Depth For All Anchors", code);
    chkDefAllTensionAnchors =
        new platform::CheckBox("Consider All Anchors in Resisting Tension", code);
    chkDefAllShearAnchors = new platform::CheckBox("Consider All Anchors in Resisting Shear", code);

    Picture1 = new platform::PictureBox(code);
    Picture1->setFixedSize(platform::twipsToPixels(3750), platform::twipsToPixels(3750));
    Picture1->setMouseTracking(true);
    lblFollowCursor = new platform::Label(" ", Picture1);
    lblFollowCursor->setFont(platform::makeFont(dialogFont, dialogPoints, true));
    lblFollowCursor->setAttribute(Qt::WA_TranslucentBackground);
    lblFollowCursor->setAttribute(Qt::WA_TransparentForMouseEvents);

    {
        auto* left = new QVBoxLayout;
        for (QWidget* w : std::initializer_list<QWidget*>{fraSeismicRisk, fraGroutPad,
                                                          fraInteractionRatio, fraRigidAttachment})
            left->addWidget(w);
        left->addStretch(1);
        auto* middle = new QVBoxLayout;
        middle->addWidget(vaSpreadAB, 1);
        middle->addWidget(chkUseDefValues);
        middle->addWidget(chkDefAllTensionAnchors);
        middle->addWidget(chkDefAllShearAnchors);
        auto* right = new QVBoxLayout;
        right->addWidget(Picture1);
        right->addStretch(1);
        auto* row = new QHBoxLayout(code);
        row->addLayout(left);
        row->addLayout(middle, 1);
        row->addLayout(right);
    }
    SSTab1->addTab(code, "Code Required Parameters");

    // Tab 1: additional parameters.
    auto* more = new QWidget;
    fraDuctility = heading("DUCTILITY REQUIREMENTS", more);
    {
        auto* g = new QGridLayout(fraDuctility);
        optDuctileTension =
            optionPair(fraDuctility, g, 0, "Require Ductility in Tension?", "No", "Yes");
        optDuctileShear =
            optionPair(fraDuctility, g, 1, "Require Ductility in Shear?", "No", "Yes");
    }
    fraReinforcement = heading("REINFORCEMENT CONTRIBUTION", more);
    {
        auto* g = new QGridLayout(fraReinforcement);
        optReinftTension = optionPair(fraReinforcement, g, 0,
                                      "Reinf Contributes in Resisting Tension", "No", "Yes");
        optReinftShear =
            optionPair(fraReinforcement, g, 1, "Reinf Contributes in Resisting Shear", "No", "Yes");
    }
    fraShearBreakout = heading("SHEAR BREAKOUT", more);
    optConsiderShearBreakout = optionPair(fraShearBreakout, new QGridLayout(fraShearBreakout), 0,
                                          "Consider Shear Breakout Strength?", "Yes", "No");
    fraParallelShearBreakout = heading("PARALLEL SHEAR BREAKOUT", more);
    optConsiderParallelShearBreakout =
        optionPair(fraParallelShearBreakout, new QGridLayout(fraParallelShearBreakout), 0,
                   "Consider Parallel Shear Breakout Strength?", "Yes", "No");

    const auto userValue = [&](const std::string& caption, const std::string& check,
                               const std::string& label, platform::Frame*& frame,
                               platform::CheckBox*& box, platform::Label*& text,
                               platform::TextBox*& value) {
        frame = heading(caption, more);
        auto* g = new QGridLayout(frame);
        box = plain<platform::CheckBox>(frame, check);
        text = plain<platform::Label>(frame, label);
        value = plain<platform::TextBox>(frame);
        g->addWidget(box, 0, 0, 1, 2);
        g->addWidget(text, 1, 0);
        g->addWidget(value, 1, 1);
    };
    fraGroupArea = heading("GROUP AREA", more);
    {
        auto* g = new QGridLayout(fraGroupArea);
        chkUserGroupArea =
            plain<platform::CheckBox>(fraGroupArea, std::string("User-specified Group Area"));
        lblTenGroupArea = plain<platform::Label>(fraGroupArea, std::string("Tension"));
        txtTensGroupArea = plain<platform::TextBox>(fraGroupArea);
        lblShearGroupArea = plain<platform::Label>(fraGroupArea, std::string("Shear"));
        txtShearGroupArea = plain<platform::TextBox>(fraGroupArea);
        g->addWidget(chkUserGroupArea, 0, 0, 1, 2);
        g->addWidget(lblTenGroupArea, 1, 0);
        g->addWidget(txtTensGroupArea, 1, 1);
        g->addWidget(lblShearGroupArea, 2, 0);
        g->addWidget(txtShearGroupArea, 2, 1);
    }
    userValue("BOLT BEARING AREA", "User-specified Bolt Bearing Area",
              "Bolt Bearing Area for Pullout, Blowout", fraBoltBearingArea, chkBoltBearingArea,
              lblBoltBearingArea, txtBoltBearingArea);
    userValue("STEEL ELEMENT LOAD FACTOR", "User-specified Load Factor",
              "Load Factor for Steel Elements", fraSteelLoadFactor, chkSteelElementLoadFactor,
              lblSteelLoadFactor, txtSteelLoadFactor);
    userValue("CRITICAL EDGE DIST Cac", "User-specified Critical Edge Distance Cac",
              "Post-installed anchor Critical Edge Distance Cac", fraCritEdgeDistCac,
              chkUseCritEdgeDistCac, lblCritEdgeDistCac, txtCritEdgeDistCac);
    fraBondedAnchorProp = heading("BONDED ANCHOR PARAMETERS", more);
    {
        auto* f = fraBondedAnchorProp;
        auto* g = new QGridLayout(f);
        lblBondStrIncrCompStrength = plain<platform::Label>(
            f, std::string("Percent increase in bond strength due to compressive strength"));
        cboPercIncrCompStrength = plain<platform::ComboBox>(f, true);
        lblPercentIncrShortTermLoads = plain<platform::Label>(
            f, std::string("Percent increase in bond strength due to short term loads"));
        cboPercIncrShortTermLoads = plain<platform::ComboBox>(f, true);
        for (auto* combo : {cboPercIncrCompStrength, cboPercIncrShortTermLoads})
            for (const char* item : {"0", "10", "20", "30", "40", "50"})
                combo->AddItem(item);
        lblReductionFactorSeismic =
            plain<platform::Label>(f, std::string("Reduction factor due to seismic tension loads"));
        txtSeismicRedFactor = plain<platform::TextBox>(f);
        lblSeisReductionFactorShear =
            plain<platform::Label>(f, std::string("Reduction factor due to seismic shear loads"));
        txtSeisShearReductionFactor = plain<platform::TextBox>(f);
        int row = 0;
        for (auto [label, control] :
             {std::pair<QWidget*, QWidget*>{lblBondStrIncrCompStrength, cboPercIncrCompStrength},
              {lblPercentIncrShortTermLoads, cboPercIncrShortTermLoads},
              {lblReductionFactorSeismic, txtSeismicRedFactor},
              {lblSeisReductionFactorShear, txtSeisShearReductionFactor}}) {
            g->addWidget(label, row, 0);
            g->addWidget(control, row, 1);
            ++row;
        }
    }
    {
        auto* g = new QGridLayout(more);
        g->addWidget(fraDuctility, 0, 0);
        g->addWidget(fraReinforcement, 1, 0);
        g->addWidget(fraShearBreakout, 2, 0);
        g->addWidget(fraParallelShearBreakout, 3, 0);
        g->addWidget(fraGroupArea, 4, 0);
        g->addWidget(fraBoltBearingArea, 0, 1);
        g->addWidget(fraSteelLoadFactor, 1, 1);
        g->addWidget(fraCritEdgeDistCac, 2, 1);
        g->addWidget(fraBondedAnchorProp, 3, 1, 2, 1);
        g->setRowStretch(5, 1);
    }
    SSTab1->addTab(more, "Additional Parameters");
}

void frmInput::connectAll() {
    for (std::size_t i = 0; i < optSeisRisk.size(); ++i)
        optSeisRisk[i]->Click.connect([this, i] { optSeisRisk_Click(static_cast<int>(i)); });
    chkSeismicFactor->Click.connect([this] { chkSeismicFactor_Click(); });
    // A Yes/No pair writes its switch when either option becomes selected.
    const auto pair = [](std::array<platform::OptionButton*, 2>& options, std::size_t yes,
                         std::function<std::int16_t&()> field, bool marks) {
        for (auto* option : options)
            option->Click.connect([&options, yes, field, marks] {
                ignoringErrors([&] {
                    field() = yesFlag(options, yes);
                    if (marks)
                        markProjectChanged();
                });
            });
    };
    auto& a = project_.AnchorData;
    pair(
        optGroutPad, 1, [&a]() -> std::int16_t& { return a.GroutPadUsed; }, true);
    pair(
        optRigidAttachment, 1,
        [this]() -> std::int16_t& { return project_.AnchorsRigidlyConnected; }, false);
    pair(
        optDuctileTension, 1, [&a]() -> std::int16_t& { return a.ConsiderTensileDuctility; }, true);
    pair(
        optDuctileShear, 1, [&a]() -> std::int16_t& { return a.ConsiderShearDuctility; }, true);
    pair(
        optReinftTension, 1, [&a]() -> std::int16_t& { return a.ConsiderTensileReinf; }, true);
    pair(
        optReinftShear, 1, [&a]() -> std::int16_t& { return a.ConsiderShearReinf; }, true);
    pair(
        optConsiderShearBreakout, 0,
        [this]() -> std::int16_t& { return project_.ConsiderShearBreakOut; }, false);
    pair(
        optConsiderParallelShearBreakout, 0,
        [this]() -> std::int16_t& { return project_.ConsiderParallelShearBreakOut; }, false);

    chkUserGroupArea->Click.connect([this] { chkUserGroupArea_Click(); });
    for (auto* box : {txtTensGroupArea, txtShearGroupArea})
        box->Change.connect([this, box] { txtGroupArea_Change(box); });
    chkBoltBearingArea->Click.connect([this] { chkBoltBearingArea_Click(); });
    txtBoltBearingArea->Change.connect([this] { ApplyBearingArea(); });
    chkSteelElementLoadFactor->Click.connect([this] { chkSteelElementLoadFactor_Click(); });
    txtSteelLoadFactor->Change.connect([this] { ReadSteelLoadFactor(); });
    chkUseCritEdgeDistCac->Click.connect([this] { chkUseCritEdgeDistCac_Click(); });
    txtCritEdgeDistCac->Change.connect([this] { ReadCritEdgeDist(); });
    for (auto* combo : {cboPercIncrCompStrength, cboPercIncrShortTermLoads}) {
        combo->Change.connect([this] { ReadBondParameters(); });
        combo->Click.connect([this] { ReadBondParameters(); });
    }
    txtSeismicRedFactor->Change.connect([this] { ReadBondParameters(); });
    txtSeisShearReductionFactor->Change.connect([this] { ReadSeismicShearReduction(); });
    cboInteractionRatio->Change.connect([this] { markInteractionRatio(); });
    cboInteractionRatio->Click.connect([this] { markInteractionRatio(); });
    for (const auto& [box, field] : keptBoxes()) {
        const auto remember = [this, field] { valuesBeforeEntry_.hold(*field); };
        if (auto* combo = dynamic_cast<platform::ComboBox*>(box))
            combo->GotFocus.connect(remember);
        else if (auto* text = dynamic_cast<platform::TextBox*>(box))
            text->GotFocus.connect(remember);
    }

    chkUseDefValues->Click.connect([this] { chkUseDefValues_Click(); });
    chkDefAllTensionAnchors->Click.connect([this] { chkDefAllTensionAnchors_Click(); });
    chkDefAllShearAnchors->Click.connect([this] { chkDefAllShearAnchors_Click(); });
    vaSpreadAB->Click.connect([this](int col, int row) { vaSpreadAB_Click(col, row); });
    vaSpreadAB->ButtonClicked.connect(
        [this](int col, int row, bool down) { vaSpreadAB_ButtonClicked(col, row, down); });
    vaSpreadAB->Change.connect([this](int col, int row) { vaSpreadAB_Change(col, row); });
    vaSpreadAB->acceptText = [this](int col, int row, const std::string& text) {
        return acceptEmbedmentText(col, row, text);
    };
    QObject::connect(Picture1, &platform::PictureBox::mouseMoved, Picture1,
                     [this](int button, int shift, double x, double y) {
                         Picture1_MouseMove(button, shift, x, y);
                     });
}

// The designed state of every control, set quietly: each visit starts from the page as
// designed.
void frmInput::resetToDesign() {
    const auto choose = [](platform::OptionButton* option, bool on) {
        const QSignalBlocker quiet(option);
        option->setAutoExclusive(false);
        option->setValue(on);
        option->setAutoExclusive(true);
    };
    for (auto* option : optSeisRisk)
        choose(option, false);
    for (auto* pair : {&optGroutPad, &optRigidAttachment, &optDuctileTension, &optDuctileShear,
                       &optReinftTension, &optReinftShear, &optConsiderShearBreakout,
                       &optConsiderParallelShearBreakout}) {
        choose((*pair)[0], true);
        choose((*pair)[1], false);
    }
    for (auto* box :
         {chkSeismicFactor, chkUserGroupArea, chkBoltBearingArea, chkSteelElementLoadFactor,
          chkUseCritEdgeDistCac, chkUseDefValues, chkDefAllTensionAnchors, chkDefAllShearAnchors}) {
        const QSignalBlocker quiet(box);
        box->setValue(0);
    }
    const auto text = [](auto* control, const char* value) {
        const QSignalBlocker quiet(control);
        control->setText(value);
    };
    text(cboInteractionRatio, "");
    text(cboPercIncrCompStrength, "0");
    text(cboPercIncrShortTermLoads, "0");
    text(txtSeismicRedFactor, "1");
    text(txtSeisShearReductionFactor, "1");
    unusableEntries_.clear();
    for (platform::TextBox* box :
         {txtSeismicRedFactor, txtSeisShearReductionFactor, txtSteelLoadFactor, txtTensGroupArea,
          txtShearGroupArea, txtBoltBearingArea, txtCritEdgeDistCac})
        box->setBackColor(white);
    for (platform::ComboBox* box :
         {cboPercIncrCompStrength, cboPercIncrShortTermLoads, cboInteractionRatio})
        box->setBackColor(white);
    for (auto* box : {txtTensGroupArea, txtShearGroupArea, txtBoltBearingArea, txtSteelLoadFactor,
                      txtCritEdgeDistCac})
        text(box, "");
    for (QWidget* w : std::initializer_list<QWidget*>{fraCritEdgeDistCac, chkUseCritEdgeDistCac,
                                                      lblCritEdgeDistCac, txtCritEdgeDistCac})
        w->setEnabled(true);
    chkSeismicFactor->setEnabled(true);
    vaSpreadAB->setMaxRows(0);
    lblFollowCursor->setCaption(" ");
    // The plan of the design the page was last loaded for: a design with no member or anchors to
    // draw (File > New) shows an empty plan.
    Picture1->Cls();
}

// ---- Load -----------------------------------------------------------------------------------

void frmInput::Form_Load() {
    ignoringErrors([&] { resetToDesign(); });
    ignoringErrors([&] { SSTab1->setTab(0); });
    InitializeControls();
    {
        const QScopedValueRollback<bool> filling(filling_, true);
        GetSavedValues();
    }
    ignoringErrors([&] { rememberKeptValues(); });
}

// The boxes as filled show what the design holds.
void frmInput::rememberKeptValues() {
    for (const auto& [box, field] : keptBoxes())
        valuesBeforeEntry_.hold(*field);
}

void frmInput::InitializeControls() {
    auto& a = project_.AnchorData;
    ignoringErrors([&] { vaSpreadAB->setText(0, 0, "Anchor #"); });
    ignoringErrors([&] {
        if (a.Criteria.AllowableInteractionRatio == 0)
            a.Criteria.AllowableInteractionRatio = defaultInteractionRatio;
    });
    ignoringErrors([&] { CheckAnchorRebarConflict(*this, project_); });
    const std::initializer_list<QWidget*> bonded = {
        fraBondedAnchorProp,          lblBondStrIncrCompStrength,  cboPercIncrCompStrength,
        lblPercentIncrShortTermLoads, cboPercIncrShortTermLoads,   lblReductionFactorSeismic,
        txtSeismicRedFactor,          lblSeisReductionFactorShear, txtSeisShearReductionFactor};
    const std::initializer_list<QWidget*> cac = {fraCritEdgeDistCac, chkUseCritEdgeDistCac,
                                                 lblCritEdgeDistCac, txtCritEdgeDistCac};
    for (QWidget* w : bonded)
        w->setEnabled(false);
    ignoringErrors([&] {
        // The group's class and kind are anchor 1's; a design without anchors has none.
        const AnchorPropertyRecord none;
        const auto& first = a.AnchorProps.size() > 1 ? a.AnchorProps[1] : none;
        if (first.AnchorClass == anchorClassCastIn) {
            for (QWidget* w : cac)
                w->setEnabled(false);
        } else if (first.AnchorClass == anchorClassPostInstalled) {
            for (QWidget* w : cac)
                w->setEnabled(true);
            if (first.AnchorKind == anchorKindBonded)
                for (QWidget* w : bonded)
                    w->setEnabled(true);
        }
    });
}

void frmInput::GetSavedValues() {
    auto& m = project_;
    auto& a = m.AnchorData;
    ignoringErrors([&] {
        // A stored risk outside the three options selects none.
        if (a.SeismicRisk >= 0 && a.SeismicRisk < static_cast<std::int16_t>(optSeisRisk.size()))
            optSeisRisk[static_cast<std::size_t>(a.SeismicRisk)]->setValue(true);
        // Offered under either edition when the design has a seismic risk, greyed without one
        // (none, or no risk chosen).
        chkSeismicFactor->setEnabled(seismicFactorApplies(a.SeismicRisk));
    });
    ignoringErrors(
        [&] { chkSeismicFactor->setValue(m.ConsiderSeismicFactorForDuctility != 0 ? 1 : 0); });
    ignoringErrors([&] {
        cboInteractionRatio->setText(platform::floatText(a.Criteria.AllowableInteractionRatio));
    });
    ignoringErrors([&] {
        const auto show = [](std::array<platform::OptionButton*, 2>& pair, std::size_t yes,
                             std::int16_t flag) {
            pair[flag != 0 ? yes : 1 - yes]->setValue(true);
        };
        show(optDuctileTension, 1, a.ConsiderTensileDuctility);
        show(optDuctileShear, 1, a.ConsiderShearDuctility);
        show(optReinftTension, 1, a.ConsiderTensileReinf);
        show(optReinftShear, 1, a.ConsiderShearReinf);
        show(optGroutPad, 1, a.GroutPadUsed);
        show(optRigidAttachment, 1, m.AnchorsRigidlyConnected);
        show(optConsiderShearBreakout, 0, m.ConsiderShearBreakOut);
        show(optConsiderParallelShearBreakout, 0, m.ConsiderParallelShearBreakOut);
    });
    ignoringErrors([&] {
        const bool user = a.ConsiderUserGroupArea != 0;
        chkUserGroupArea->setValue(user ? 1 : 0);
        for (QWidget* w : std::initializer_list<QWidget*>{lblTenGroupArea, txtTensGroupArea,
                                                          lblShearGroupArea, txtShearGroupArea})
            w->setEnabled(user);
        if (user) {
            txtTensGroupArea->setText(platform::floatText(a.UserTensionGroupArea));
            txtShearGroupArea->setText(platform::floatText(a.UserShearGroupArea));
        }
    });
    ignoringErrors([&] {
        // A user area of none shows the area the run takes, the database's.
        SetUserValueControls(m.UseUserBearingArea, chkBoltBearingArea, lblBoltBearingArea,
                             txtBoltBearingArea,
                             m.UserBearingArea > 0 ? m.UserBearingArea : m.DatabaseBearingArea);
    });
    ignoringErrors([&] {
        SetUserValueControls(m.UseSteelElementLoadFactor, chkSteelElementLoadFactor,
                             lblSteelLoadFactor, txtSteelLoadFactor, m.SteelElementLoadFactor);
        const auto factor = numberInBox(txtSteelLoadFactor->Text());
        if (!factor || *factor == 0)
            txtSteelLoadFactor->setText("1");
    });
    ignoringErrors([&] {
        const auto& state = programState();
        SetUserValueControls(state.UseUserCritEdgeDist, chkUseCritEdgeDistCac, lblCritEdgeDistCac,
                             txtCritEdgeDistCac, state.UserCritEdgeDist);
    });
    if (a.NumAnchors == 0)
        return;
    reported("GetSavedValues", [&] {
        vaSpreadAB->setMaxRows(a.NumAnchors);
        for (int row = 1; row <= a.NumAnchors; ++row)
            vaSpreadAB->setText(0, row, std::to_string(row));
        chkUseDefValues->setValue(a.UseDefaultEmbedment != 0 ? 1 : 0);
        chkDefAllTensionAnchors->setValue(a.AllAnchorsInTension != 0 ? 1 : 0);
        chkDefAllShearAnchors->setValue(a.AllAnchorsInShear != 0 ? 1 : 0);
    });
    ignoringErrors([&] {
        // Each control shows its own stored value: filled quietly, no handler reads back a
        // control not yet filled.
        m.BondSeismicReduction = bondReductionFactor(m.BondSeismicReduction);
        m.BondSeismicShearReduction = bondReductionFactor(m.BondSeismicShearReduction);
        const auto quietly = [](auto* control, const std::string& text) {
            const QSignalBlocker quiet(control);
            control->setText(text);
        };
        quietly(cboPercIncrCompStrength, platform::floatText(m.BondIncreaseCompStrengthPct));
        quietly(cboPercIncrShortTermLoads, platform::floatText(m.BondIncreaseShortTermPct));
        quietly(txtSeismicRedFactor, platform::floatText(m.BondSeismicReduction));
        quietly(txtSeisShearReductionFactor, platform::floatText(m.BondSeismicShearReduction));
    });
    SetDefaultValues();
    if (a.AllAnchorsInTension != 0) {
        SetDefTensionAnchors();
    } else {
        reported("GetSavedValues", [&] {
            for (int i = 1; i <= a.NumAnchors; ++i)
                SetCellValue(i, tensionColumn, element(a.Anchors, i).ResistsTension != 0 ? 1 : 0);
        });
    }
    if (a.AllAnchorsInShear != 0) {
        SetDefShearAnchors();
    } else {
        reported("GetSavedValues", [&] {
            for (int i = 1; i <= a.NumAnchors; ++i)
                SetCellValue(i, shearColumn, element(a.Anchors, i).ResistsShear != 0 ? 1 : 0);
        });
    }
}

void frmInput::SetUserValueControls(std::int16_t enabled, platform::CheckBox* box,
                                    platform::Label* label, platform::TextBox* text, float value) {
    const bool on = enabled == flagTrue;
    box->setValue(on ? 1 : 0);
    label->setEnabled(on);
    text->setEnabled(on);
    text->setText(on ? platform::floatText(value) : "0");
}

// ---- Write-back -----------------------------------------------------------------------------

void frmInput::Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode) {
    Cancel = 0;
    ignoringErrors([&] { ApplySettings(); });
    ignoringErrors([&] { unusableEntries_.tell(); });
}

void frmInput::WriteBackNow() {
    ignoringErrors([&] { ApplySettings(true); });
}

void frmInput::ApplySettings(bool quiet) {
    // An embedment still being typed counts as typed: leaving the page ends its edit, where a
    // text the design cannot take is refused by name; written back quietly (a save), the edit
    // goes on and the design takes the text only as an embedment it can use.
    if (!quiet)
        ignoringErrors([&] { vaSpreadAB->commitPendingEdit(); });
    SaveParameters();
    if (!quiet)
        ignoringErrors([&] { markPageLeft(anchorParametersNode, true); });
}

// Each step on its own: a field that cannot be read keeps its stored value (the error is
// reported) and the steps after it are still written.
void frmInput::SaveParameters() {
    auto& m = project_;
    auto& a = m.AnchorData;
    const auto step = [](auto&& statement) { reported("SaveParameters", statement); };
    step([&] {
        a.ConsiderTensileDuctility = yesFlag(optDuctileTension, 1);
        a.ConsiderShearDuctility = yesFlag(optDuctileShear, 1);
        a.ConsiderTensileReinf = yesFlag(optReinftTension, 1);
        a.ConsiderShearReinf = yesFlag(optReinftShear, 1);
        a.GroutPadUsed = yesFlag(optGroutPad, 1);
        m.AnchorsRigidlyConnected = yesFlag(optRigidAttachment, 1);
        m.ConsiderShearBreakOut = yesFlag(optConsiderShearBreakout, 0);
        m.ConsiderParallelShearBreakOut = yesFlag(optConsiderParallelShearBreakout, 0);
    });
    step([&] {
        a.SeismicRisk = -1;
        for (std::size_t i = 0; i < optSeisRisk.size(); ++i)
            if (optSeisRisk[i]->Value()) {
                a.SeismicRisk = static_cast<std::int16_t>(i);
                break;
            }
        // The 0.4 factor in lieu of ductility (ACI 318-05 D.3.3.5, 318-08 D.3.3.6) applies
        // under every edition, with a seismic risk only.
        if (a.SeismicRisk == 0)
            m.ConsiderSeismicFactorForDuctility = flagFalse;
        else if (seismicFactorApplies(a.SeismicRisk) && chkSeismicFactor->Value() == 1)
            m.ConsiderSeismicFactorForDuctility = flagTrue;
    });
    step([&] {
        if (cboInteractionRatio->Text().empty())
            cboInteractionRatio->setText(defaultInteractionRatioText);
        // A marked ratio is named as the page is left; the design keeps its ratio.
        const auto ratio = numberInBox(cboInteractionRatio->Text());
        if (ratio && *ratio > 0)
            a.Criteria.AllowableInteractionRatio = *ratio;
    });
    step([&] { ApplyBearingArea(); });
    step([&] { ReadSteelLoadFactor(); });
    step([&] { ReadCritEdgeDist(); });
    step([&] { ReadBondParameters(); });
    step([&] { ReadSeismicShearReduction(); });
    if (chkUserGroupArea->Value() == 1) {
        step([&] { saveGroupArea(txtTensGroupArea, a.UserTensionGroupArea); });
        step([&] { saveGroupArea(txtShearGroupArea, a.UserShearGroupArea); });
    }
    step([&] {
        a.UseDefaultEmbedment = toFlag(chkUseDefValues->Value() == 1);
        a.AllAnchorsInTension = toFlag(chkDefAllTensionAnchors->Value() == 1);
        a.AllAnchorsInShear = toFlag(chkDefAllShearAnchors->Value() == 1);
    });
    for (int j = 1; j <= a.NumAnchors && j <= vaSpreadAB->MaxRows(); ++j)
        step([&] {
            auto& anchor = element(a.Anchors, j);
            // A cell holds no embedment the design cannot take (leaving it refuses one); a text
            // that is none (a file's depth of 0) leaves the anchor's embedment as it was.
            if (const auto embedment = usableEmbedment(embedmentText(j)))
                anchor.Embedment = *embedment;
            anchor.ResistsTension = toFlag(vaSpreadAB->Checked(tensionColumn, j));
            anchor.ResistsShear = toFlag(vaSpreadAB->Checked(shearColumn, j));
        });
}

// A group area is above 0: another number stays in sight, marked, and is named when the page is
// left; the design keeps the area it had (once a 0 was shown while the run kept the area
// before). An empty box keeps the design's area; an area of none is named by the run.
void frmInput::saveGroupArea(platform::TextBox* box, float& area) {
    readKeptValue(
        *box, area, [](float value) { return value > 0; },
        "User-specified Group Area (" +
            (box == txtTensGroupArea ? lblTenGroupArea : lblShearGroupArea)->Caption() + ")",
        "enter an area greater than 0.");
}

// ---- Handlers -------------------------------------------------------------------------------

void frmInput::optSeisRisk_Click(int Index) {
    ignoringErrors([&] {
        auto& a = project_.AnchorData;
        a.SeismicRisk = static_cast<std::int16_t>(Index);
        chkSeismicFactor->setEnabled(seismicFactorApplies(a.SeismicRisk));
        markProjectChanged();
    });
}

void frmInput::chkSeismicFactor_Click() {
    project_.ConsiderSeismicFactorForDuctility = toFlag(chkSeismicFactor->Value() == 1);
}

void frmInput::chkUserGroupArea_Click() {
    ignoringErrors([&] {
        const bool user = chkUserGroupArea->Value() == 1;
        project_.AnchorData.ConsiderUserGroupArea = toFlag(user);
        // Switched off, the areas are not the design's business: no box stays marked.
        if (!user)
            for (platform::TextBox* box : {txtTensGroupArea, txtShearGroupArea}) {
                unusableEntries_.forget(*box);
                box->setBackColor(white);
            }
        for (QWidget* w : std::initializer_list<QWidget*>{lblTenGroupArea, txtTensGroupArea,
                                                          lblShearGroupArea, txtShearGroupArea})
            w->setEnabled(user);
        markProjectChanged();
    });
}

void frmInput::txtGroupArea_Change(platform::TextBox* box) {
    ignoringErrors([&] {
        if (chkUserGroupArea->Value() != 1)
            return;
        auto& a = project_.AnchorData;
        saveGroupArea(box, box == txtTensGroupArea ? a.UserTensionGroupArea : a.UserShearGroupArea);
    });
}

void frmInput::chkBoltBearingArea_Click() {
    ignoringErrors([&] {
        auto& m = project_;
        m.UseUserBearingArea = toFlag(chkBoltBearingArea->Value() == 1);
        // Switched on without an area of its own, the box starts from the area the run takes.
        if (m.UseUserBearingArea != 0 && !(m.UserBearingArea > 0))
            m.UserBearingArea = m.DatabaseBearingArea;
        unusableEntries_.forget(*txtBoltBearingArea);
        txtBoltBearingArea->setBackColor(white);
        SetUserValueControls(m.UseUserBearingArea, chkBoltBearingArea, lblBoltBearingArea,
                             txtBoltBearingArea, m.UserBearingArea);
        valuesBeforeEntry_.hold(m.UserBearingArea);
        ApplyBearingArea();
    });
}

// The user's bearing area, when switched on, is above 0: another number stays in sight, marked,
// and is named when the page is left, the design keeping the area it had (once a 0 was shown
// while the run took the database's area).
void frmInput::ApplyBearingArea() {
    ignoringErrors([&] {
        auto& m = project_;
        const std::string text = txtBoltBearingArea->Text();
        if (text.empty())
            m.UserBearingArea = m.DatabaseBearingArea;
        else if (m.UseUserBearingArea != 0)
            readKeptValue(
                *txtBoltBearingArea, m.UserBearingArea, [](float area) { return area > 0; },
                lblBoltBearingArea->Caption(), "enter an area greater than 0.");
        else if (const auto area = numberInBox(text))
            m.UserBearingArea = *area;
        const float inForce = m.UseUserBearingArea != 0 && m.UserBearingArea > 0
                                  ? m.UserBearingArea
                                  : m.DatabaseBearingArea;
        for (int i = 1; i <= m.AnchorData.NumAnchors; ++i)
            element(m.AnchorData.AnchorProps, i).BearingArea = inForce;
    });
}

void frmInput::chkSteelElementLoadFactor_Click() {
    ignoringErrors([&] {
        auto& m = project_;
        m.UseSteelElementLoadFactor = toFlag(chkSteelElementLoadFactor->Value() == 1);
        unusableEntries_.forget(*txtSteelLoadFactor);
        txtSteelLoadFactor->setBackColor(white);
        // Switched on, the box starts from a factor the run takes.
        if (m.UseSteelElementLoadFactor != 0 && !(m.SteelElementLoadFactor >= 1))
            m.SteelElementLoadFactor = 1;
        SetUserValueControls(m.UseSteelElementLoadFactor, chkSteelElementLoadFactor,
                             lblSteelLoadFactor, txtSteelLoadFactor, m.SteelElementLoadFactor);
        valuesBeforeEntry_.hold(m.SteelElementLoadFactor);
    });
}

// Switched on, the factor is kept as typed from 1 up (the run takes no smaller one): "0.5" typed
// key by key is no longer replaced by 1 at its first key and kept as 1.5; a factor below 1
// stays in sight, marked, and is named when the page is left, the design keeping the factor it
// had. Switched off, the box shows 1.
void frmInput::ReadSteelLoadFactor() {
    ignoringErrors([&] {
        if (chkSteelElementLoadFactor->Value() == 1) {
            readKeptValue(
                *txtSteelLoadFactor, project_.SteelElementLoadFactor,
                [](float factor) { return factor >= 1; }, lblSteelLoadFactor->Caption(),
                "enter a factor of 1 or more.");
            return;
        }
        const auto factor = numberInBox(txtSteelLoadFactor->Text());
        if (!factor || *factor <= 0) {
            // Setting the text reads it again.
            txtSteelLoadFactor->setText("1");
            return;
        }
        project_.SteelElementLoadFactor = *factor;
    });
}

void frmInput::chkUseCritEdgeDistCac_Click() {
    ignoringErrors([&] {
        auto& state = programState();
        const bool ticked = chkUseCritEdgeDistCac->Value() == 1;
        unusableEntries_.forget(*txtCritEdgeDistCac);
        txtCritEdgeDistCac->setBackColor(white);
        {
            // Ticked without a cac of its own, the box waits for one (a 0 shown would be a cac
            // the run cannot take); until then the run takes the product's.
            const QSignalBlocker quiet(txtCritEdgeDistCac);
            SetUserValueControls(toFlag(ticked), chkUseCritEdgeDistCac, lblCritEdgeDistCac,
                                 txtCritEdgeDistCac, state.UserCritEdgeDist);
            if (ticked && !(state.UserCritEdgeDist > 0))
                txtCritEdgeDistCac->setText("");
        }
        valuesBeforeEntry_.hold(state.UserCritEdgeDist);
        ReadCritEdgeDist();
    });
}

// Ticked, the user's cac is a length above 0: another number stays in sight, marked, and is named
// when the page is left, the design keeping the cac it had (once a 0 or less was taken as no cac,
// and the run took psi cp,N as 1, its least safe value). Only a cac above 0 is the user's; without
// one the run takes the product's. An empty box is being retyped, the tick kept.
void frmInput::ReadCritEdgeDist() {
    ignoringErrors([&] {
        auto& state = programState();
        const std::string text = txtCritEdgeDistCac->Text();
        if (chkUseCritEdgeDistCac->Value() != 1 || text.empty()) {
            state.UseUserCritEdgeDist = flagFalse;
            state.UserCritEdgeDist = 0;
            unusableEntries_.enter(*txtCritEdgeDistCac, std::nullopt);
            return;
        }
        readKeptValue(
            *txtCritEdgeDistCac, state.UserCritEdgeDist, [](float cac) { return cac > 0; },
            lblCritEdgeDistCac->Caption(), "enter a distance greater than 0.");
        state.UseUserCritEdgeDist = toFlag(state.UserCritEdgeDist > 0);
    });
}

// A bond value is stored as typed when the design takes it: a percent increase from 0 to 100, a
// seismic reduction factor above 0 and at most 1.
// Another number stays in sight, marked, and is named when the page is left; the design keeps
// the value it had before the entry began, never the nearest limit in place of what was typed
// nor a number passed on the way. An empty box is being retyped.
template <class Box>
void frmInput::readKeptValue(Box& box, float& value, const std::function<bool(float)>& usable,
                             const std::string& caption, const std::string& advice) {
    const std::string text = box.Text();
    const auto read = numberInBox(text);
    const bool takes = read && usable(*read);
    if (filling_) {
        if (read)
            value = *read;
        return;
    }
    valuesBeforeEntry_.keep(
        value, read,
        unusableEntries_.enter(box, unusableEntry(!text.empty() && !takes, caption, text, advice)));
}

template <class Box>
void frmInput::readBondValue(Box& box, float& value, bool percent, const std::string& caption) {
    if (percent)
        readKeptValue(
            box, value, [](float read) { return read >= 0 && read <= highestPercent; }, caption,
            "enter a percentage from 0 to 100.");
    else
        readKeptValue(
            box, value, [](float read) { return read > 0 && read <= noBondReduction; }, caption,
            "enter a factor above 0, at most 1.");
}

std::array<std::pair<QWidget*, float*>, 9> frmInput::keptBoxes() const {
    auto& m = project_;
    auto& a = m.AnchorData;
    return {{{cboPercIncrCompStrength, &m.BondIncreaseCompStrengthPct},
             {cboPercIncrShortTermLoads, &m.BondIncreaseShortTermPct},
             {txtSeismicRedFactor, &m.BondSeismicReduction},
             {txtSeisShearReductionFactor, &m.BondSeismicShearReduction},
             {txtSteelLoadFactor, &m.SteelElementLoadFactor},
             {txtTensGroupArea, &a.UserTensionGroupArea},
             {txtShearGroupArea, &a.UserShearGroupArea},
             {txtBoltBearingArea, &m.UserBearingArea},
             {txtCritEdgeDistCac, &programState().UserCritEdgeDist}}};
}

// The interaction ratio is stored as the page is left: a ratio of none, or of no number, is
// marked as it is typed and named then, the design keeping its ratio.
void frmInput::markInteractionRatio() {
    ignoringErrors([&] {
        const std::string text = cboInteractionRatio->Text();
        const auto ratio = numberInBox(text);
        unusableEntries_.enter(*cboInteractionRatio,
                               unusableEntry(!text.empty() && !(ratio && *ratio > 0),
                                             "Interaction Ratio (Tensile/Shear Forces)", text,
                                             "enter a ratio greater than 0."));
    });
}

void frmInput::ReadBondParameters() {
    ignoringErrors([&] {
        auto& m = project_;
        readBondValue(*cboPercIncrCompStrength, m.BondIncreaseCompStrengthPct, true,
                      lblBondStrIncrCompStrength->Caption());
        readBondValue(*cboPercIncrShortTermLoads, m.BondIncreaseShortTermPct, true,
                      lblPercentIncrShortTermLoads->Caption());
        readBondValue(*txtSeismicRedFactor, m.BondSeismicReduction, false,
                      lblReductionFactorSeismic->Caption());
    });
}

void frmInput::ReadSeismicShearReduction() {
    ignoringErrors([&] {
        readBondValue(*txtSeisShearReductionFactor, project_.BondSeismicShearReduction, false,
                      lblSeisReductionFactorShear->Caption());
    });
}

// ---- Per-anchor grid ------------------------------------------------------------------------

void frmInput::SetCellValue(int row, int col, float value) {
    ignoringErrors([&] {
        switch (vaSpreadAB->cellType(col, row)) {
        case platform::CellType::CheckBox:
            vaSpreadAB->setChecked(col, row, value != 0);
            break;
        case platform::CellType::Edit:
        case platform::CellType::Float:
        case platform::CellType::Static:
            vaSpreadAB->setText(col, row, platform::floatText(value));
            break;
        }
    });
}

std::string frmInput::GetCellText(int row, int col) {
    return vaSpreadAB->Text(col, row);
}

// The anchor's embedment cell as it shows: the text being typed into it, while it is edited.
std::string frmInput::embedmentText(int row) {
    if (vaSpreadAB->EditMode() && vaSpreadAB->ActiveCol() == embedmentColumn &&
        vaSpreadAB->ActiveRow() == row)
        return vaSpreadAB->EditText();
    return GetCellText(row, embedmentColumn);
}

// An embedment cell left (or pasted into) with a text that is no depth above 0: the message names
// the text and what to enter, and the cell and the anchor keep the embedment they had (once "1x3"
// became 13 as it was typed, and a text that was no number stopped the write-back with an error).
bool frmInput::acceptEmbedmentText(int col, int row, const std::string& text) {
    if (col != embedmentColumn || row < 1 || usableEmbedment(text))
        return true;
    reported("acceptEmbedmentText", [&] {
        const std::string anchor = std::to_string(row);
        const std::string typed = platform::trim(text).empty() ? "empty" : text;
        platform::msgBox(unusableEntryText("Embedment Depth of anchor " + anchor, typed,
                                           "enter a depth greater than 0.") +
                             "\r\rAnchor " + anchor + " keeps its embedment depth of " +
                             GetCellText(row, col) + ".",
                         platform::MsgButtons::OK, platform::MsgIcon::Exclamation, "Invalid Input");
    });
    return false;
}

void frmInput::SetDefaultValues() {
    reported("SetDefaultValues", [&] {
        const auto& a = project_.AnchorData;
        for (int i = 1; i <= a.NumAnchors; ++i) {
            const auto& anchor = element(a.Anchors, i);
            SetCellValue(i, embedmentColumn,
                         a.UseDefaultEmbedment != 0 ? anchor.DefaultEmbedment : anchor.Embedment);
        }
    });
}

void frmInput::SetDefTensionAnchors() {
    reported("SetDefTensionAnchors", [&] {
        auto& a = project_.AnchorData;
        for (int i = 1; i <= a.NumAnchors; ++i) {
            auto& anchor = element(a.Anchors, i);
            SetCellValue(i, tensionColumn, a.AllAnchorsInTension != 0 ? 1 : 0);
            anchor.ResistsTension = a.AllAnchorsInTension;
        }
    });
}

void frmInput::SetDefShearAnchors() {
    reported("SetDefShearAnchors", [&] {
        auto& a = project_.AnchorData;
        for (int i = 1; i <= a.NumAnchors; ++i) {
            auto& anchor = element(a.Anchors, i);
            SetCellValue(i, shearColumn, a.AllAnchorsInShear != 0 ? 1 : 0);
            anchor.ResistsShear = a.AllAnchorsInShear;
        }
    });
}

void frmInput::chkUseDefValues_Click() {
    auto& a = project_.AnchorData;
    a.UseDefaultEmbedment = toFlag(chkUseDefValues->Value() == 1);
    if (a.UseDefaultEmbedment != 0)
        SetDefaultValues();
    markProjectChanged();
}

void frmInput::chkDefAllTensionAnchors_Click() {
    auto& a = project_.AnchorData;
    a.AllAnchorsInTension = toFlag(chkDefAllTensionAnchors->Value() == 1);
    if (a.AllAnchorsInTension != 0)
        SetDefTensionAnchors();
    markProjectChanged();
}

void frmInput::chkDefAllShearAnchors_Click() {
    auto& a = project_.AnchorData;
    a.AllAnchorsInShear = toFlag(chkDefAllShearAnchors->Value() == 1);
    if (a.AllAnchorsInShear != 0)
        SetDefShearAnchors();
    markProjectChanged();
}

void frmInput::vaSpreadAB_Click(int Col, int) {
    ignoringErrors([&] {
        switch (Col) {
        case embedmentColumn:
            project_.AnchorData.UseDefaultEmbedment = flagFalse;
            chkUseDefValues->setValue(0);
            break;
        case tensionColumn:
            chkDefAllTensionAnchors->setValue(0);
            break;
        case shearColumn:
            chkDefAllShearAnchors->setValue(0);
            break;
        default:
            break;
        }
    });
}

// An embedment cell left with a depth the design takes (the grid refuses any other): the anchor
// keeps it at once, as a ticked cell writes through. Typed for one anchor, it is no longer the
// default for all, reached by a click or by the keys: the tick would show the defaults again on
// the next visit and lose it.
void frmInput::vaSpreadAB_Change(int Col, int Row) {
    if (Col != embedmentColumn)
        return;
    vaSpreadAB_Click(Col, Row);
    ignoringErrors([&] {
        auto& a = project_.AnchorData;
        if (Row < 1 || Row > a.NumAnchors)
            return;
        if (const auto embedment = usableEmbedment(GetCellText(Row, Col)))
            element(a.Anchors, Row).Embedment = *embedment;
    });
}

void frmInput::vaSpreadAB_ButtonClicked(int Col, int Row, bool) {
    ignoringErrors([&] {
        auto& a = project_.AnchorData;
        // Rows beyond the anchors the project holds change nothing.
        if (Row < 1 || Row > a.NumAnchors)
            return;
        auto& anchor = element(a.Anchors, Row);
        if (Col == tensionColumn)
            anchor.ResistsTension = toFlag(vaSpreadAB->Checked(Col, Row));
        else if (Col == shearColumn)
            anchor.ResistsShear = toFlag(vaSpreadAB->Checked(Col, Row));
    });
}

// ---- Keys and pointer -----------------------------------------------------------------------

void frmInput::Form_KeyPress(std::int16_t& KeyAscii) {
    filterParameterKey(KeyAscii);
}

void frmInput::Picture1_MouseMove(int, int, double X, double Y) {
    ignoringErrors([&] { FollowCursor(*Picture1, *lblFollowCursor, X, Y); });
}

} // namespace kelvarin::input
