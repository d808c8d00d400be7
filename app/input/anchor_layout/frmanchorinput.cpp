#include "app/input/anchor_layout/frmanchorinput.h"

#include "app/data/key_filters.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/numeric_field.h"
#include "app/design/design_run.h"
#include "app/input/anchor_layout/anchor_database_frame.h"
#include "app/input/anchor_layout/anchor_layout_rules.h"
#include "app/input/anchor_layout/anchor_layout_support.h"
#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/geometry/anchor_coordinates.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/conflict_legend.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/fonts/fonts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QVBoxLayout>

#include <cmath>

namespace kelvarin::input {

using namespace anchorlayout;
using geometry::detail::element;

namespace {

constexpr const char* dialogFont = "MS Sans Serif";
constexpr double dialogPoints = 8.25;
constexpr const char* symbolFont = "Symbol";
constexpr const char* smallFont = "Small Fonts";

constexpr std::int16_t englishUnits = 0;
constexpr std::int16_t metricUnits = 1;
constexpr std::int16_t siUnits = 2;

constexpr std::int16_t rectangularPattern = 0;
constexpr std::int16_t circularPattern = 1;
constexpr std::int16_t customPattern = 2;

constexpr int typedDistanceBasis = 1;

constexpr const auto& anchorKinds = anchorTypeCaptions;

bool isMetric(std::int16_t units) {
    return units == metricUnits || units == siUnits;
}

// A number shown in a box: the general form of a 32-bit float.
std::string shown(float value) {
    return platform::floatText(value);
}

// Room for an edge distance of four digits and two decimals, in either unit.
int edgeDistanceBoxWidth(const QLineEdit& box) {
    constexpr int textMargin = 2; // the line edit's own, each side of its text
    QStyleOptionFrame option;
    option.initFrom(&box);
    option.lineWidth = box.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &box);
    const QFontMetrics metrics = box.fontMetrics();
    const QSize text(metrics.horizontalAdvance("0000.00") + 2 * textMargin, metrics.height());
    return box.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &box).width();
}

bool isPostInstalled(AnchorTypeIndex type) {
    return type == AnchorTypeIndex::PostInstalledMechanical ||
           type == AnchorTypeIndex::PostInstalledBonded;
}

} // namespace

frmAnchorInput::frmAnchorInput(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    build();
    connectAll();
}

frmAnchorInput::~frmAnchorInput() = default;

std::string frmAnchorInput::Caption() const {
    return PageWindow::Caption();
}

QWidget* frmAnchorInput::Legend() {
    return picLegend;
}

QLabel* frmAnchorInput::MemberCaption() {
    return lblPierDimensions;
}

// ---- Construction ---------------------------------------------------------------------------

void frmAnchorInput::build() {
    setCaption(anchorLayoutCaption);
    setFont(platform::makeFont(dialogFont, dialogPoints));
    resize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));
    // The page clears the cursor label when the pointer leaves the plan for the page.
    setMouseTracking(true);
    // Every key passes the page's filter before it reaches a control.
    KeyPreview = true;

    fraAnchorDatabase = new AnchorDatabaseFrame(project_, this);
    buildAnchorType();
    buildConcreteCondition();
    buildAnchorPattern();
    buildEdgeDistances();
    buildConflictCriteria();
    buildGrid();

    lblPierDimensions = new platform::Label("", this);
    lblPierDimensions->setFont(platform::makeFont(dialogFont, dialogPoints, true));
    Picture1 = new platform::PictureBox(this);
    Picture1->setFixedSize(platform::twipsToPixels(3750), platform::twipsToPixels(3750));
    Picture1->setMouseTracking(true);
    lblFollowCursor = new platform::Label(" ", Picture1);
    lblFollowCursor->setFont(platform::makeFont(dialogFont, dialogPoints, true));
    lblFollowCursor->setAttribute(Qt::WA_TranslucentBackground);
    lblFollowCursor->setAttribute(Qt::WA_TransparentForMouseEvents);
    picLegend = new AnchorConflictLegend(this);
    picLegend->hide();

    // Place: the inputs in two columns, the plan and the grid on the right.
    auto* left = new QVBoxLayout;
    left->addWidget(fraAnchorDatabase);
    left->addWidget(fraAnchorType);
    left->addWidget(fraConcCondition);
    left->addStretch(1);
    auto* middle = new QVBoxLayout;
    middle->addWidget(fraAnchorPattern);
    auto* edges = new QHBoxLayout;
    edges->addWidget(fraEdgeDist);
    edges->addWidget(fraShearEdgeDist);
    middle->addLayout(edges);
    middle->addWidget(fraAnchorRebarConflict);
    middle->addStretch(1);
    auto* right = new QVBoxLayout;
    right->addWidget(lblPierDimensions);
    right->addWidget(Picture1);
    right->addWidget(picLegend);
    right->addWidget(vaSpread1, 1);
    auto* page = new QHBoxLayout(this);
    page->addLayout(left, 3);
    page->addLayout(middle, 3);
    page->addLayout(right, 3);
}

void frmAnchorInput::buildAnchorType() {
    fraAnchorType = new platform::Frame("ANCHOR TYPE", this);
    auto* grid = new QGridLayout(fraAnchorType);
    for (std::size_t i = 0; i < optType.size(); ++i) {
        optType[i] = new platform::OptionButton(anchorKinds[i], fraAnchorType);
        grid->addWidget(optType[i], static_cast<int>(i), 0, 1, 2);
    }
    lblCategory = new platform::Label("Category", fraAnchorType);
    cboPostInstalledCategory = new platform::ComboBox(true, fraAnchorType);
    lblHook = new platform::Label("Hook Length", fraAnchorType);
    cboHook = new platform::ComboBox(true, fraAnchorType);
    lblProjectionHeight = new platform::Label("Anchor Projection Height:", fraAnchorType);
    cboProjectionHeight = new platform::ComboBox(true, fraAnchorType);
    lblGroutThickness = new platform::Label("Grout Thickness:", fraAnchorType);
    cboGroutThickness = new platform::ComboBox(true, fraAnchorType);
    grid->addWidget(lblCategory, 5, 0);
    grid->addWidget(cboPostInstalledCategory, 5, 1);
    grid->addWidget(lblHook, 6, 0);
    grid->addWidget(cboHook, 6, 1);
    grid->addWidget(lblProjectionHeight, 7, 0);
    grid->addWidget(cboProjectionHeight, 7, 1);
    grid->addWidget(lblGroutThickness, 8, 0);
    grid->addWidget(cboGroutThickness, 8, 1);
    for (const char* item : {"1", "2", "3"})
        cboPostInstalledCategory->AddItem(item);
}

void frmAnchorInput::buildConcreteCondition() {
    fraConcCondition = new platform::Frame("CONCRETE CONDITION", this);
    auto* grid = new QGridLayout(fraConcCondition);
    chkConcCondition = new platform::CheckBox("Select Concrete Condition", fraConcCondition);
    optConcCondition[0] = new platform::OptionButton("Cracked", fraConcCondition);
    optConcCondition[1] = new platform::OptionButton("Uncracked", fraConcCondition);
    // The caption of the list: psi (the Symbol font's "Y") with the subscript c,V.
    lblY = new platform::Label(platform::symbolText("Y"), fraConcCondition);
    lblY->setFont(platform::makeFont(symbolFont, 10));
    lblcV = new platform::Label("c,V", fraConcCondition);
    lblcV->setFont(platform::makeFont(smallFont, 6));
    lstYcv = new platform::ListBox(fraConcCondition);
    for (const char* item : {"1.0", "1.2", "1.4"})
        lstYcv->AddItem(item);
    lstYcv->setMaximumHeight(lstYcv->sizeHintForRow(0) * 3 + 2 * lstYcv->frameWidth());
    auto* psi = new QHBoxLayout;
    psi->addWidget(lblY);
    psi->addWidget(lblcV, 0, Qt::AlignBottom);
    psi->addStretch(1);
    grid->addWidget(chkConcCondition, 0, 0, 1, 2);
    grid->addWidget(optConcCondition[0], 1, 0);
    grid->addWidget(optConcCondition[1], 2, 0);
    grid->addLayout(psi, 1, 1);
    grid->addWidget(lstYcv, 2, 1, 2, 1);
}

void frmAnchorInput::buildAnchorPattern() {
    fraAnchorPattern = new platform::Frame("ANCHOR PATTERN", this);
    const auto place = [](QWidget* w, double left, double top, double width, double height) {
        platform::placeTwips(*w, left, top, width, height);
    };
    optAnchorPattern[0] = new platform::OptionButton("Rectangular", fraAnchorPattern);
    optAnchorPattern[1] = new platform::OptionButton("Circular", fraAnchorPattern);
    optAnchorPattern[2] = new platform::OptionButton("Modify", fraAnchorPattern);
    place(optAnchorPattern[0], 120, 280, 1300, 255);
    place(optAnchorPattern[1], 1500, 280, 1100, 255);
    place(optAnchorPattern[2], 2700, 280, 1000, 255);
    // A group of their own: Qt takes every option button inside the frame as one set, Edge and
    // Solid below among them, and a click on the chosen pattern while Solid is chosen cleared it.
    auto* patterns = new QButtonGroup(fraAnchorPattern);
    for (auto* option : optAnchorPattern)
        patterns->addButton(option);

    // Rectangular: edge or solid, counts, spacings and offsets.
    frameRectangularPattern = new platform::Frame("", fraAnchorPattern);
    place(frameRectangularPattern, 120, 650, 3795, 2355);
    auto* r = frameRectangularPattern;
    optRectPattern[0] = new platform::OptionButton("Edge Pattern", r);
    optRectPattern[1] = new platform::OptionButton("Solid Pattern", r);
    place(optRectPattern[0], 120, 180, 1600, 255);
    place(optRectPattern[1], 1900, 180, 1600, 255);
    place(new platform::Label("No. of Anchors", r), 120, 540, 1700, 255);
    place(new platform::Label("Anchor Spacing", r), 1900, 540, 1700, 255);
    for (int k = 0; k < 2; ++k) {
        const double top = 840 + k * 420;
        place(new platform::Label(k == 0 ? "X-Dir" : "Z-Dir", r), 120, top + 40, 500, 255);
        cboNumAnchors[k] = new platform::ComboBox(true, r);
        place(cboNumAnchors[k], 640, top, 900, 315);
        place(new platform::Label(k == 0 ? "X-Dir" : "Z-Dir", r), 1900, top + 40, 500, 255);
        cboSpacing[k] = new platform::ComboBox(true, r);
        place(cboSpacing[k], 2420, top, 800, 315);
        lblLength[k] = new platform::Label("", r);
        place(lblLength[k], 3260, top + 40, 500, 255);
        const double offsetTop = 1740;
        place(new platform::Label(k == 0 ? "X Offset" : "Z Offset", r), 120 + k * 1800,
              offsetTop + 40, 700, 255);
        txtOffset[k] = new platform::TextBox(r);
        place(txtOffset[k], 820 + k * 1800, offsetTop, 600, 315);
        lblLength[2 + k] = new platform::Label("", r);
        place(lblLength[2 + k], 1440 + k * 1800, offsetTop + 40, 400, 255);
    }
    lblLength[4] = new platform::Label("", r);
    lblLength[5] = new platform::Label("", r);
    lblLength[4]->hide();
    lblLength[5]->hide();

    // Circular: count, radius and offset angle.
    frameCircularPattern = new platform::Frame("", fraAnchorPattern);
    place(frameCircularPattern, 120, 600, 3735, 1635);
    auto* c = frameCircularPattern;
    place(new platform::Label("Number of Anchors:", c), 120, 280, 2000, 255);
    cboNumAnchors[2] = new platform::ComboBox(true, c);
    place(cboNumAnchors[2], 2400, 240, 900, 315);
    lblAnchorDiameter = new platform::Label("", c);
    place(lblAnchorDiameter, 120, 730, 2200, 255);
    txtRadiusToAnchors = new platform::TextBox(c);
    place(txtRadiusToAnchors, 2400, 690, 900, 315);
    place(new platform::Label("Anchor Offset Angle:", c), 120, 1180, 2000, 255);
    cboOffAngle = new platform::ComboBox(true, c);
    place(cboOffAngle, 2400, 1140, 900, 315);
    for (int angle = 0; angle <= 45; angle += 5)
        cboOffAngle->AddItem(std::to_string(angle));

    // Custom: the number of anchors whose coordinates are typed into the grid.
    frameUserPattern = new platform::Frame("", fraAnchorPattern);
    place(frameUserPattern, 120, 720, 3735, 1515);
    lblUserNumAnchors = new platform::Label("Number of Anchors:", frameUserPattern);
    place(lblUserNumAnchors, 120, 280, 2000, 255);
    txtUserNumAnchors = new platform::TextBox(frameUserPattern);
    place(txtUserNumAnchors, 2400, 240, 900, 315);

    lblProperties[1] = new platform::Label("Anchor Embedment Depth", fraAnchorPattern);
    cboEmbedmentDepth = new platform::ComboBox(true, fraAnchorPattern);
    lblLength[6] = new platform::Label("", this); // beside the conflict distance
    showPatternFrame(rectangularPattern);
}

void frmAnchorInput::buildEdgeDistances() {
    fraEdgeDist = new platform::Frame("TENSION EDGE DIST", this);
    auto* grid = new QGridLayout(fraEdgeDist);
    txtC1 = new platform::TextBox(fraEdgeDist);
    txtC3 = new platform::TextBox(fraEdgeDist);
    txtC2 = new platform::TextBox(fraEdgeDist);
    txtC4 = new platform::TextBox(fraEdgeDist);
    int column = 0;
    for (auto [caption, box] :
         {std::pair{"C1", txtC1}, {"C3", txtC3}, {"C2", txtC2}, {"C4", txtC4}}) {
        grid->addWidget(new platform::Label(caption, fraEdgeDist), column / 2 * 2, column % 2);
        grid->addWidget(box, column / 2 * 2 + 1, column % 2);
        box->setEnabled(false); // display only
        ++column;
    }

    fraShearEdgeDist = new platform::Frame("SHEAR EDGE DIST", this);
    auto* shear = new QGridLayout(fraShearEdgeDist);
    chkDefShearEdgeDist = new platform::CheckBox("Use default edge dist", fraShearEdgeDist);
    lblShearC1 = new platform::Label("C1 (parallel to Shear)", fraShearEdgeDist);
    lblShearC2 = new platform::Label("C2", fraShearEdgeDist);
    lblShearC4 = new platform::Label("C4", fraShearEdgeDist);
    txtShearC1 = new platform::TextBox(fraShearEdgeDist);
    txtShearC2 = new platform::TextBox(fraShearEdgeDist);
    txtShearC4 = new platform::TextBox(fraShearEdgeDist);
    for (auto* box : {txtC1, txtC3, txtC2, txtC4, txtShearC1, txtShearC2, txtShearC4})
        box->setMinimumWidth(edgeDistanceBoxWidth(*box));
    shear->addWidget(chkDefShearEdgeDist, 0, 0, 1, 2);
    shear->addWidget(lblShearC1, 1, 0);
    shear->addWidget(txtShearC1, 1, 1);
    shear->addWidget(lblShearC2, 2, 0);
    shear->addWidget(txtShearC2, 2, 1);
    shear->addWidget(lblShearC4, 3, 0);
    shear->addWidget(txtShearC4, 3, 1);
}

void frmAnchorInput::buildConflictCriteria() {
    fraAnchorRebarConflict = new platform::Frame("Anchor-Rebar Conflict Criteria", this);
    auto* f = fraAnchorRebarConflict;
    auto* grid = new QGridLayout(f);
    chkConsiderConflict = new platform::CheckBox("Consider Anchor - Rebar conflict?", f);
    lblConflict = new platform::Label("Consider conflict if clear spacing between anchor and "
                                      "reinforcement is less than:",
                                      f);
    lblConflict->setWordWrap(true);
    optConflict[0] = new platform::OptionButton("", f);
    cboConflict[0] = new platform::ComboBox(true, f);
    cboConflict[1] = new platform::ComboBox(false, f);
    cboConflict[1]->AddItem(geometry::anchorDiametersBasis);
    cboConflict[1]->AddItem(geometry::rebarDiametersBasis);
    optConflict[1] = new platform::OptionButton("Distance:", f);
    txtConflictDistance = new platform::TextBox(f);
    lblLength[6]->setParent(f);
    grid->addWidget(chkConsiderConflict, 0, 0, 1, 4);
    grid->addWidget(lblConflict, 1, 0, 1, 4);
    grid->addWidget(optConflict[0], 2, 0);
    grid->addWidget(cboConflict[0], 2, 1);
    grid->addWidget(cboConflict[1], 2, 2, 1, 2);
    grid->addWidget(optConflict[1], 3, 0, 1, 1);
    grid->addWidget(txtConflictDistance, 3, 1);
    grid->addWidget(lblLength[6], 3, 2);
}

// The design state of every control, set quietly: the C++ page outlives an unload, and each
// load starts from the page as designed.
void frmAnchorInput::resetToDesign() {
    const auto quietly = [](QObject* control, auto&& change) {
        const QSignalBlocker quiet(control);
        change();
    };
    const auto choose = [&](platform::OptionButton* option, bool on) {
        quietly(option, [&] {
            option->setAutoExclusive(false);
            option->setValue(on);
            option->setAutoExclusive(true);
        });
    };
    for (std::size_t i = 0; i < optType.size(); ++i)
        choose(optType[i], i == 0);
    quietly(cboPostInstalledCategory, [&] { cboPostInstalledCategory->setText("1"); });
    lblHook->setEnabled(false);
    cboHook->setEnabled(false);
    for (auto* hidden : std::initializer_list<QWidget*>{lblProjectionHeight, cboProjectionHeight,
                                                        lblGroutThickness, cboGroutThickness})
        hidden->hide();
    // The value lists that follow the unit system are made by each load.
    for (auto* list : {cboHook, cboProjectionHeight, cboGroutThickness, cboEmbedmentDepth,
                       cboSpacing[0], cboSpacing[1]})
        quietly(list, [&] { list->Clear(); });
    for (auto* box :
         {cboHook, cboProjectionHeight, cboGroutThickness, cboEmbedmentDepth, cboNumAnchors[0],
          cboNumAnchors[1], cboNumAnchors[2], cboSpacing[0], cboSpacing[1], cboOffAngle})
        quietly(box, [&] { box->setText(""); });
    for (auto* box : {txtOffset[0], txtOffset[1], txtRadiusToAnchors, txtUserNumAnchors, txtC1,
                      txtC2, txtC3, txtC4, txtShearC1, txtShearC2, txtShearC4, txtConflictDistance})
        quietly(box, [&] { box->setText(""); });

    quietly(chkConcCondition, [&] { chkConcCondition->setValue(0); });
    for (auto* option : optConcCondition) {
        choose(option, false);
        option->setEnabled(true);
    }
    quietly(lstYcv, [&] { lstYcv->setListIndex(-1); });
    for (QWidget* w : std::initializer_list<QWidget*>{lblY, lblcV, lstYcv})
        w->setEnabled(true);

    for (std::size_t i = 0; i < optAnchorPattern.size(); ++i)
        choose(optAnchorPattern[i], i == 0);
    choose(optRectPattern[0], true);
    choose(optRectPattern[1], false);
    showPatternFrame(rectangularPattern);

    quietly(chkDefShearEdgeDist, [&] { chkDefShearEdgeDist->setValue(0); });
    for (QWidget* w : std::initializer_list<QWidget*>{lblShearC1, lblShearC2, lblShearC4,
                                                      txtShearC1, txtShearC2, txtShearC4})
        w->setEnabled(true);
    quietly(chkConsiderConflict, [&] { chkConsiderConflict->setValue(0); });
    choose(optConflict[0], true);
    choose(optConflict[1], false);
    enableConflictControls(false);
    cboConflict[0]->setBackColor(0xFFFFFF);
    lblFollowCursor->setCaption(" ");
    holdShownTexts();
}

// ---- Load -----------------------------------------------------------------------------------

void frmAnchorInput::Form_Load() {
    // Whatever happens below, the page takes input once the load ends.
    struct LoadingFlag {
        bool& flag;
        explicit LoadingFlag(bool& f) : flag(f) { flag = true; }
        ~LoadingFlag() { flag = false; }
    } loading(bLoading);

    auto& a = project_.AnchorData;
    trapped("Form_Load", [&] {
        resetToDesign();
        PopulateControls();
        PopulateConflictControls();
    });
    trapped("Form_Load", [&] {
        if (a.NumAnchors > 0) {
            if (!GetSavedValues())
                throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                      "The saved anchor pattern is incomplete.");
            bLoading = false;
            if (CheckInput())
                CheckAnchorRebarConflict(*this, project_);
            UpdateInput();
        } else {
            GetInitialEdgeDistances();
            cboOffAngle->setText("0");
            DrawPier(*this, project_);
        }
    });
    // The spacing of a direction with one anchor is not asked for.
    ignoringErrors([&] {
        cboSpacing[0]->setEnabled(a.AnchorsAlongX > 1);
        cboSpacing[1]->setEnabled(a.AnchorsAlongZ > 1);
    });
    trapped("Form_Load", [&] {
        bLoading = false;
        fraAnchorDatabase->UpdateDataControls();
        fraAnchorDatabase->DisplayMaterialPropertyValues();
        if (programState().DiameterFilterSet != 0 && a.AnchorProps.size() > 1)
            fraAnchorDatabase->ShowDiameterFilter(a.AnchorProps[1].Diameter);
    });
    bLoading = false;
    UpdateSpreadSheet();
    // The counts the page shows are the design's: no entry of the person's.
    for (auto* box : cboNumAnchors)
        heldTexts_[box] = box->Text();
    heldTexts_[txtUserNumAnchors] = txtUserNumAnchors->Text();
    // The anchors as the design holds them at its pattern, for a pattern clicked away and back.
    holdLayoutAtItsPattern();
}

void frmAnchorInput::PopulateControls() {
    trapped("PopulateControls", [&] {
        fraAnchorDatabase->ShowDatabasePathAndName();
        showPatternFrame(rectangularPattern);
        for (auto* combo : cboNumAnchors) {
            const QSignalBlocker quiet(combo);
            combo->Clear();
            for (int i = 1; i <= 10; ++i)
                combo->AddItem(std::to_string(i));
        }
        const std::int16_t units = project_.AnchorData.UnitSystem;
        sLengthUnit = units == englishUnits ? "in" : isMetric(units) ? "mm" : "";
        lblAnchorDiameter->setCaption("Radius to Anchors: (" + sLengthUnit + ") ");
        if (units != englishUnits && !isMetric(units))
            return;
        InitializeComboBox(cboProjectionHeight, 0.5f, 1, 9);
        InitializeComboBox(cboGroutThickness, 0.125f, 0, 9);
        for (auto* spacing : cboSpacing) {
            if (units == englishUnits)
                InitializeComboBox(spacing, 1, 3, 9);
            else
                InitializeComboBox(spacing, 5, 5, 9);
        }
        if (units == englishUnits) {
            InitializeComboBox(cboEmbedmentDepth, 4, 4, 10);
            InitializeComboBox(cboHook, 0.5f, 2, 8);
        } else {
            // Metric depths and hooks are typed.
            InitializeComboBox(cboEmbedmentDepth, 0, 0, -1);
            InitializeComboBox(cboHook, 0, 0, -1);
        }
        ChangeUnitsLabels();
    });
}

void frmAnchorInput::InitializeComboBox(platform::ComboBox* combo, float step, float start,
                                        int count) {
    trapped("InitializeComboBox", [&] {
        // Filled quietly: the lists are made before any value is shown.
        const QSignalBlocker quiet(combo);
        combo->Clear();
        for (int i = 0; i <= count; ++i)
            combo->AddItem(shown(start + static_cast<float>(i) * step));
        combo->setListIndex(-1);
        if (combo->isEditable())
            combo->setText("");
    });
}

void frmAnchorInput::ChangeUnitsLabels() {
    trapped("ChangeUnitsLabels", [&] {
        const auto& designs = project_.Designs.Items;
        const auto& design = element(designs, programState().CurrentDesignIndex);
        const std::int16_t units = design.Settings.InputUnits;
        const std::string caption = units == englishUnits ? "(in.)" : isMetric(units) ? "(mm)" : "";
        for (auto* label : lblLength)
            label->setCaption(caption);
    });
}

bool frmAnchorInput::GetSavedValues() {
    bool complete = false;
    trapped("GetSavedValues", [&] {
        auto& a = project_.AnchorData;
        if (a.NumAnchors == 0)
            return;
        cboNumAnchors[0]->setText(std::to_string(a.AnchorsAlongX));
        cboNumAnchors[1]->setText(std::to_string(a.AnchorsAlongZ));
        cboNumAnchors[2]->setText(std::to_string(a.CircularAnchorCount));
        cboSpacing[0]->setText(shown(a.SpacingX));
        cboSpacing[1]->setText(shown(a.SpacingZ));
        // The radius to three decimals, a half to the even thousandth.
        const double radius = platform::toInt32(double{a.BoltCircleDiameter} / 2 * 1000) / 1000.0;
        txtRadiusToAnchors->setText(shown(static_cast<float>(radius)));
        cboOffAngle->setText(shown(a.BoltCircleStartAngle));
        cboEmbedmentDepth->setText(shown(element(a.Anchors, 1).DefaultEmbedment));
        const auto& first = element(a.AnchorProps, 1);
        cboProjectionHeight->setText(shown(first.ProjectionHeight));
        cboGroutThickness->setText(shown(first.GroutThickness));
        txtUserNumAnchors->setText(std::to_string(a.NumAnchors));

        for (std::size_t k = 0; k < anchorKinds.size(); ++k) {
            if (first.AnchorKind != anchorKinds[k])
                continue;
            optType[k]->setValue(true);
            const auto type = static_cast<AnchorTypeIndex>(k);
            if (type == AnchorTypeIndex::HookedBolt)
                cboHook->setText(shown(first.HookLength));
            // Both post-installed kinds keep their saved category.
            if (isPostInstalled(type))
                cboPostInstalledCategory->setText(std::to_string(project_.PostInstalledCategory));
            break;
        }

        chkConcCondition->setValue(project_.SelectConcreteCondition != 0 ? 1 : 0);
        EnableConcreteConditionOptions(project_.SelectConcreteCondition != 0);
        if (project_.SelectConcreteCondition != 0) {
            const std::int16_t condition = project_.ConcreteUncracked;
            if (condition == 0 || condition == 1)
                optConcCondition[static_cast<std::size_t>(condition)]->setValue(true);
            if (condition == 0) {
                project_.CrackedPsiCV = crackedPsiCVInRange(project_.CrackedPsiCV);
                for (int item = 0; item < lstYcv->ListCount(); ++item)
                    if (platform::parseFloat(lstYcv->List(item)) == project_.CrackedPsiCV)
                        lstYcv->setListIndex(item);
            }
        }

        restoreConflictCriteria();

        txtC1->setText(shown(a.TensionEdgeC1));
        txtC2->setText(shown(a.TensionEdgeC2));
        txtC3->setText(shown(a.TensionEdgeC3));
        txtC4->setText(shown(a.TensionEdgeC4));
        if (a.UseDefaultShearEdgeDist != 0) {
            chkDefShearEdgeDist->setValue(1);
        } else {
            txtShearC1->setText(shown(a.UserShearEdgeC1));
            txtShearC2->setText(shown(a.UserShearEdgeC2));
            txtShearC4->setText(shown(a.UserShearEdgeC4));
            chkDefShearEdgeDist->setValue(0);
        }

        restorePattern(complete);
    });
    return complete;
}

void frmAnchorInput::restoreConflictCriteria() {
    auto& a = project_.AnchorData;
    if (a.ConsiderRebarConflict == 0)
        return;
    chkConsiderConflict->setValue(1);
    if (a.ConflictBasis != 0 && a.ConflictBasis != typedDistanceBasis) {
        // A basis the page does not offer: the multiplier criterion, shown to the person.
        a.ConflictBasis = 0;
        cboConflict[0]->setBackColor(platform::rgb(255, 255, 0));
    }
    optConflict[static_cast<std::size_t>(a.ConflictBasis)]->setValue(true);
    if (a.ConflictBasis == 0) {
        cboConflict[0]->setText(shown(a.ConflictMultiplier));
        cboConflict[1]->setText(a.ConflictBasisText);
    } else {
        txtConflictDistance->setText(shown(a.ConflictDistance));
    }
}

void frmAnchorInput::restorePattern(bool& complete) {
    auto& a = project_.AnchorData;
    // Also away from the grid: a click back to it shows the edge or solid choice it gives back.
    showGridNodesChoice();
    switch (a.AnchorPattern) {
    case rectangularPattern: {
        optAnchorPattern[0]->setValue(true);
        showPatternFrame(rectangularPattern);
        const auto x = countInBox(cboNumAnchors[0]->Text());
        const auto z = countInBox(cboNumAnchors[1]->Text());
        complete = x && z && (*x > 0 || *z > 0);
        txtOffset[0]->setText(shown(project_.GroupCentre.CentreX));
        txtOffset[1]->setText(shown(project_.GroupCentre.CentreZ));
        break;
    }
    case circularPattern: {
        optAnchorPattern[1]->setValue(true);
        showPatternFrame(circularPattern);
        const auto count = countInBox(cboNumAnchors[2]->Text());
        // A radius of at most half a unit is none; a length, so not read as a count.
        const auto radius = numberInBox(txtRadiusToAnchors->Text());
        complete = count && *count > 0 && radius && *radius > 0.5f;
        break;
    }
    case customPattern:
        complete = true;
        optAnchorPattern[2]->setValue(true);
        showPatternFrame(customPattern);
        break;
    default:
        complete = false;
    }
}

bool frmAnchorInput::CheckInput() {
    bool present = false;
    trapped("CheckInput", [&] {
        switch (project_.AnchorData.AnchorPattern) {
        case rectangularPattern:
            present = !cboNumAnchors[0]->Text().empty() && !cboNumAnchors[1]->Text().empty() &&
                      !cboSpacing[0]->Text().empty() && !cboSpacing[1]->Text().empty();
            break;
        case circularPattern:
            if (cboOffAngle->Text().empty())
                cboOffAngle->setText("0");
            present = !cboNumAnchors[2]->Text().empty() && !txtRadiusToAnchors->Text().empty();
            break;
        case customPattern:
            present = true;
            break;
        default:
            present = false;
        }
    });
    return present;
}

// ---- Refresh and write-back -----------------------------------------------------------------

void frmAnchorInput::UpdateInput() {
    if (bLoading)
        return;
    trapped("UpdateInput", [&] {
        if (CheckInput())
            CheckAnchorRebarConflict(*this, project_);
        if (GetConflictDistance() != 0)
            return;
        if (const auto checked = CheckAnchorRebarConflict(*this, project_); checked != 0) {
            // A pattern that cannot place its anchors yet (a bolt circle without its radius)
            // leaves them where the design holds them: the plan and the coordinates show those,
            // not the anchors of the layout before.
            if (checked == geometry::anchorsNotPlaced) {
                DrawAnchorRebarSketch(*this, project_, geometry::AnchorConflictRecord{});
                UpdateSpreadSheet();
            }
            return;
        }
        if (UpdateSpreadSheet() != 0)
            return;
        markProjectChanged();
    });
}

void frmAnchorInput::Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode) {
    Cancel = 0;
    ignoringErrors([&] { ApplySettings(); });
    // A table box that names no table: the design keeps its table, which the next visit shows.
    ignoringErrors([&] {
        unusableEntries_.enter(*fraAnchorDatabase->cboAnchorTables,
                               fraAnchorDatabase->UnknownTableEntry());
    });
    ignoringErrors([&] { unusableEntries_.tell(); });
}

void frmAnchorInput::WriteBackNow() {
    ignoringErrors([&] { ApplySettings(true); });
}

// Each step on its own: a field that cannot be read keeps its stored value and the steps after
// it are still written, so nothing else typed on the page is lost.
void frmAnchorInput::ApplySettings(bool quiet) {
    auto& a = project_.AnchorData;
    const auto step = [](auto&& statement) { trapped("ApplySettings", statement); };
    // A coordinate still being typed, or typed and not yet stored, counts as typed; a text the
    // cell refuses is told as the edit ends, also written back quietly (a save), since the file
    // then keeps the coordinate the cell shows again.
    step([&] { vaSpread1->commitPendingEdit(); });
    // A count still in its box is taken as it is left.
    step([&] { takeCountEntries(); });
    step([&] { AnchorDatabaseFrame::SaveDatabaseSettings(); });
    // The frame keeps the design's table as the person changes it; the picker may show another
    // one when the file cannot give the design's, which the design keeps.
    step([&] {
        if (a.AnchorTableName.empty())
            a.AnchorTableName = fraAnchorDatabase->cvPlovane1->CurrentTableName();
    });
    // The chosen row is copied again (the anchor type decides which columns); with no row
    // chosen the design keeps the anchor it has, and the log says so.
    step([&] {
        if (GetAnchorProperties())
            throw platform::Error(platform::ErrorNumber::InvalidProcedureCall,
                                  "No anchor of the anchor table is chosen; the design keeps "
                                  "its anchor.");
    });
    step([&] {
        for (std::size_t i = 0; i < optAnchorPattern.size(); ++i)
            if (optAnchorPattern[i]->Value()) {
                a.AnchorPattern = static_cast<std::int16_t>(i);
                break;
            }
    });
    step([&] {
        chkDefShearEdgeDist_Click();
        CheckShearDefEdgeDist(txtShearC1);
        CheckShearDefEdgeDist(txtShearC2);
        CheckShearDefEdgeDist(txtShearC4);
        if (a.UseDefaultShearEdgeDist == 0) {
            const std::array<std::pair<platform::TextBox*, float*>, 3> boxes = {
                std::pair{txtShearC1, &a.UserShearEdgeC1},
                {txtShearC2, &a.UserShearEdgeC2},
                {txtShearC4, &a.UserShearEdgeC4}};
            // A marked distance below 0 is named as the page is left; the design keeps its own.
            for (auto [box, field] : boxes)
                if (const auto value = numberInBox(box->Text()); value && usableShearEdge(*value))
                    *field = *value;
        }
    });
    step([&] {
        GetSelectedAnchorType();
        const auto type = SelectedAnchorType;
        const auto embedment = numberInBox(cboEmbedmentDepth->Text());
        const auto hook = numberInBox(cboHook->Text());
        const bool postInstalled = isPostInstalled(type);
        if (postInstalled) {
            if (cboPostInstalledCategory->Text().empty())
                cboPostInstalledCategory->setText("1");
            if (const auto category = wholeCount(cboPostInstalledCategory->Text()))
                project_.PostInstalledCategory = *category;
        }
        for (long i = 1; i <= a.NumAnchors; ++i) {
            // The same acceptance as the embedment and hook inputs themselves.
            if (embedment && *embedment > 0)
                element(a.Anchors, i).DefaultEmbedment = *embedment;
            auto& props = element(a.AnchorProps, i);
            props.AnchorKind = anchorKinds[static_cast<std::size_t>(type)];
            if (type == AnchorTypeIndex::HookedBolt && hook && *hook >= 0)
                props.HookLength = *hook;
            props.AnchorClass = postInstalled ? anchorClassPostInstalled : anchorClassCastIn;
        }
    });
    step([&] { design::SetDefaultPsiFactors(project_); });
    step([&] {
        switch (a.AnchorPattern) {
        case rectangularPattern:
            for (int k = 0; k < 2; ++k) {
                std::int16_t& count = k == 0 ? a.AnchorsAlongX : a.AnchorsAlongZ;
                const std::string text = cboNumAnchors[static_cast<std::size_t>(k)]->Text();
                // A marked entry (an empty box among them) keeps the count the design holds.
                if (cboNumAnchors[static_cast<std::size_t>(k)]->BackColor() == refusedField)
                    continue;
                if (const auto value = wholeCount(text); value && *value >= 1)
                    count = *value;
            }
            break;
        case circularPattern:
            if (const auto count = wholeCount(cboNumAnchors[2]->Text());
                count && *count > 0 && cboNumAnchors[2]->BackColor() != refusedField)
                a.CircularAnchorCount = *count;
            if (const auto radius = numberInBox(txtRadiusToAnchors->Text()); radius && *radius > 0)
                a.BoltCircleDiameter = 2 * *radius;
            if (const auto angle = numberInBox(cboOffAngle->Text()))
                a.BoltCircleStartAngle = *angle;
            break;
        case customPattern:
            if (const auto count = wholeCount(cboNumAnchors[2]->Text()); count && *count > 0)
                a.CircularAnchorCount = *count;
            break;
        default:
            break;
        }
    });
    if (!quiet)
        step([&] { markPageLeft(anchorLayoutCaption, true); });
    step([&] {
        if (chkConsiderConflict->Value() == 0) {
            a.ConsiderRebarConflict = flagFalse;
            return;
        }
        a.ConsiderRebarConflict = flagTrue;
        if (optConflict[1]->Value()) {
            a.ConflictBasis = typedDistanceBasis;
            if (const auto distance = numberInBox(txtConflictDistance->Text()))
                a.ConflictDistance = *distance;
        } else {
            a.ConflictBasis = 0;
            if (const auto multiplier = numberInBox(cboConflict[0]->Text()))
                a.ConflictMultiplier = *multiplier;
            if (!cboConflict[1]->Text().empty())
                a.ConflictBasisText = cboConflict[1]->Text();
        }
    });
}

// ---- Keys, pointer, grid cells --------------------------------------------------------------

// Every control takes every character: a letter dropped from a number would join the digits
// around it ("1x3" into 13), and a table's name is letters. A number box marks a text that is no
// number, a coordinate cell refuses it as it is left, the table box marks a name of no table.
void frmAnchorInput::Form_KeyPress(std::int16_t& KeyAscii) {
    if (KeyAscii == keys::enter)
        ignoringErrors([&] { takeCountEntryAtReturn(); });
    numberTextKeys(KeyAscii);
}

void frmAnchorInput::Form_MouseMove(int, int, double, double) {
    ignoringErrors([&] { lblFollowCursor->setCaption(" "); });
}

// The grid addresses its cells directly: the person's active cell stays where it is while the
// page writes or reads others.
void frmAnchorInput::SetGridCellText(int row, int column, const std::string& value) {
    ignoringErrors([&] { vaSpread1->setText(column, row, value); });
}

// ---- Concrete condition ---------------------------------------------------------------------

void frmAnchorInput::EnableConcreteConditionOptions(bool enabled) {
    trapped("EnableConcreteConditionOptions", [&] {
        optConcCondition[0]->setEnabled(enabled);
        optConcCondition[1]->setEnabled(enabled);
    });
}

// The concrete condition as its option or tick box reads.
std::string frmAnchorInput::conditionCaption(std::int16_t select, std::int16_t uncracked) const {
    if (select == 0)
        return chkConcCondition->text().toStdString() + " off";
    if (uncracked == 0 || uncracked == 1)
        return optConcCondition[static_cast<std::size_t>(uncracked)]->text().toStdString();
    return chkConcCondition->text().toStdString();
}

// The options show the condition the design holds, set quietly.
void frmAnchorInput::showConcreteCondition() {
    {
        const QSignalBlocker quiet(chkConcCondition);
        chkConcCondition->setValue(project_.SelectConcreteCondition != 0 ? 1 : 0);
    }
    EnableConcreteConditionOptions(project_.SelectConcreteCondition != 0);
    const std::int16_t condition = project_.ConcreteUncracked;
    for (std::size_t i = 0; i < optConcCondition.size(); ++i) {
        auto* option = optConcCondition[i];
        const QSignalBlocker quiet(option);
        option->setAutoExclusive(false);
        option->setValue(project_.SelectConcreteCondition != 0 &&
                         condition == static_cast<std::int16_t>(i));
        option->setAutoExclusive(true);
    }
    const bool cracked = condition == 0;
    lblY->setEnabled(cracked);
    lblcV->setEnabled(cracked);
    lstYcv->setEnabled(cracked);
}

void frmAnchorInput::chkConcCondition_Click() {
    trapped("chkConcCondition_Click", [&] {
        const std::int16_t before = project_.SelectConcreteCondition;
        project_.SelectConcreteCondition = toFlag(chkConcCondition->Value() == 1);
        EnableConcreteConditionOptions(project_.SelectConcreteCondition != 0);
        // The restore sets the saved value again; the product is copied once the picker is
        // bound. A post-installed product's values depend on the condition.
        if (!bLoading &&
            !fraAnchorDatabase->SwitchProductValues(
                conditionCaption(project_.SelectConcreteCondition, project_.ConcreteUncracked),
                conditionCaption(before, project_.ConcreteUncracked), true)) {
            project_.SelectConcreteCondition = before;
            showConcreteCondition();
        }
    });
}

void frmAnchorInput::optConcCondition_Click(int) {
    trapped("optConcCondition_Click", [&] {
        const std::int16_t before = project_.ConcreteUncracked;
        if (project_.SelectConcreteCondition != 0) {
            for (std::size_t i = 0; i < optConcCondition.size(); ++i)
                if (optConcCondition[i]->Value()) {
                    project_.ConcreteUncracked = static_cast<std::int16_t>(i);
                    break;
                }
            const bool cracked = project_.ConcreteUncracked == 0;
            lblY->setEnabled(cracked);
            lblcV->setEnabled(cracked);
            lstYcv->setEnabled(cracked);
        }
        // The post-installed product values depend on the condition: a switch the design's
        // values cannot follow is refused, and the page shows the condition the design keeps.
        const std::int16_t select = project_.SelectConcreteCondition;
        if (!bLoading && !fraAnchorDatabase->SwitchProductValues(
                             conditionCaption(select, project_.ConcreteUncracked),
                             conditionCaption(select, before), true)) {
            project_.ConcreteUncracked = before;
            showConcreteCondition();
        }
    });
}

void frmAnchorInput::lstYcv_Click() {
    trapped("lstYcv_Click", [&] {
        if (lstYcv->ListIndex() < 0) {
            lstYcv->setListIndex(0);
            return; // the selection raised this handler again
        }
        // The list holds the factors the page offers; a pick that is no number keeps the factor.
        if (const auto factor = platform::parseFloat(lstYcv->List(lstYcv->ListIndex())))
            project_.CrackedPsiCV = *factor;
    });
}

// ---- Database frame -------------------------------------------------------------------------

void frmAnchorInput::UpdateDataControls() {
    fraAnchorDatabase->UpdateDataControls();
}

std::string frmAnchorInput::GetDirNameFromFilePath(const std::string& sFilePath) {
    return AnchorDatabaseFrame::GetDirNameFromFilePath(sFilePath);
}

bool frmAnchorInput::GetAnchorProperties() {
    return fraAnchorDatabase->GetAnchorProperties();
}

void frmAnchorInput::GetSelectedAnchorType() {
    for (std::size_t i = 0; i < optType.size(); ++i)
        if (optType[i]->Value()) {
            SelectedAnchorType = static_cast<AnchorTypeIndex>(i);
            return;
        }
}

} // namespace kelvarin::input
