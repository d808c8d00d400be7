#include "app/input/member/frmpierinput.h"

#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/key_filters.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/input/anchor_layout/anchor_layout_rules.h"
#include "app/input/geometry/bar_layout.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/member/member_rules.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/fonts/fonts.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <QScopedValueRollback>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace kelvarin::input {

namespace {

constexpr const char* moduleName = "frmPierInput";
constexpr const char* dialogFont = "MS Sans Serif";
constexpr double dialogPoints = 8.25;

// Settings keys of the page and their starting values (the same for every unit system).
constexpr const char* compStrengthKey = "ConcCompStrength";
constexpr const char* unitWeightKey = "ConcUnitWt";
constexpr const char* coverKey = "ConcCover";
constexpr const char* yieldStrengthKey = "YieldStrength";
constexpr const char* defaultCompStrength = "3000";
constexpr const char* defaultUnitWeight = "150";
constexpr const char* defaultCover = "3";
constexpr const char* defaultYieldStrength = "60000"; // psi

// The member types, as the list holds them.
constexpr std::array<const char*, 5> memberTypes{"Pedestal", "Column", "Wall", "Beam", "Footing"};
constexpr std::array<const char*, 3> shapes{"Rectangular", "Circular", "Octagonal"};

// Stacking of the panels under the shape's panels (twips).
constexpr double belowDimensions = 100;
constexpr double sectionGap = 165;
constexpr double belowLayout = 5;
constexpr double belowTieBar = 100;

// A development length or top cover of 0 is not a value: the usual ones instead (in).
constexpr float defaultDevelopmentLength = 12;
constexpr float defaultTopClearCover = 3;

// An octagon's width across flats from its side: side / tan(pi / 8).
const double tanEighthPi = std::tan(geometry::detail::pi / 8);

bool isDigit(std::int16_t key) {
    return key >= '0' && key <= '9';
}

// The number value of a box's text; nothing for a text that is no number.
std::optional<float> numberOf(const platform::ComboBox* box) {
    return numberInBox(box->Text());
}

// The count of a box's text, rounded half to even; nothing for a text that is no number or
// beyond 16 bits.
std::optional<std::int16_t> countOf(const platform::ComboBox* box) {
    auto value = platform::parseNumber(box->Text());
    if (!value)
        return std::nullopt;
    try {
        return platform::toInt16(*value);
    } catch (const platform::Error&) {
        return std::nullopt;
    }
}

// The number value of a box's text, or the error a write-back stops at.
float requiredNumber(const platform::ComboBox* box) {
    auto value = numberOf(box);
    if (!value)
        platform::raiseError(platform::ErrorNumber::TypeMismatch);
    return *value;
}
std::int16_t requiredCount(const platform::ComboBox* box) {
    return platform::toInt16(requiredNumber(box));
}

std::string countText(std::int16_t count) {
    return std::to_string(count);
}

// A box's value as the page accepts it: a number a float holds, above 0 (the boxes take no sign,
// and the input check refuses 0).
std::optional<float> acceptedNumber(const platform::ComboBox* box) {
    const auto value = numberOf(box);
    if (value && *value > 0)
        return value;
    return std::nullopt;
}

// A box's text becomes the new projects' default only when the box accepts it as a number:
// letters pasted into f'c must not reach every later File > New.
void saveSetting(const char* section, const char* key, const platform::ComboBox* box) {
    if (!acceptedNumber(box))
        return;
    ignoringErrors(
        [&] { platform::SaveSetting(platform::applicationTitle, section, key, box->Text()); });
}

// A stored default that is no accepted number (written by an older version) gives the factory
// value instead.
std::string storedSetting(const char* section, const char* key, const char* fallback) {
    const std::string text = platform::GetSetting(platform::applicationTitle, section, key, fallback);
    const auto value = platform::parseFloat(text);
    return value && *value > 0 ? text : fallback;
}

bool isPedestalOrColumn(std::string_view type) {
    return type == "Pedestal" || type == "Column";
}
bool isWallBeamOrFooting(std::string_view type) {
    return type == "Wall" || type == "Beam" || type == "Footing";
}

std::string_view memberTypeOf(const ProjectData& project) {
    return trimmedMemberType(project.MemberData);
}

} // namespace

// ---- Create, place, connect ----------------------------------------------------------------

frmPierInput::frmPierInput(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    QScopedValueRollback building(building_, true);
    setCaption(memberPageCaption);
    setFont(platform::makeFont(dialogFont, dialogPoints));
    resize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));
    createControls();
    restoreDesignedLayout();
    connectControls();
}

frmPierInput::~frmPierInput() = default;

std::string frmPierInput::Caption() const {
    return PageWindow::Caption();
}

void frmPierInput::place(QWidget* control, double left, double top, double width, double height) {
    places_[control] = {left, top, width, height};
    platform::placeTwips(*control, left, top, width, height);
}
void frmPierInput::setTop(QWidget* control, double top) {
    const Place p = placeOf(control);
    place(control, p.left, top, p.width, p.height);
}
void frmPierInput::setLeft(QWidget* control, double left) {
    const Place p = placeOf(control);
    place(control, left, p.top, p.width, p.height);
}
void frmPierInput::setHeight(QWidget* control, double height) {
    const Place p = placeOf(control);
    place(control, p.left, p.top, p.width, height);
}

frmPierInput::Place frmPierInput::placeOf(const QWidget* control) const {
    auto it = places_.find(control);
    return it == places_.end() ? Place{} : it->second;
}

void frmPierInput::createControls() {
    auto combo = [](QWidget* parent, bool editable = true) {
        return new platform::ComboBox(editable, parent);
    };
    auto label = [](QWidget* parent) { return new platform::Label("", parent); };

    fraPierParameters = new platform::Frame("CONCRETE MEMBER PARAMETERS", this);
    lstMemberType = new platform::ListBox(fraPierParameters);
    cbopiershape = combo(fraPierParameters);
    cboConcreteCompressiveStrength = combo(fraPierParameters);
    cboClearCover = combo(fraPierParameters);
    cboConcreteUnitWeight = combo(fraPierParameters);
    cboRebarYieldStrength = combo(fraPierParameters);
    cboPierHeight = combo(fraPierParameters);
    for (auto*& panel : fraPierDimensions)
        panel = new platform::Frame("", fraPierParameters);
    cboPierDimX = combo(fraPierDimensions[0]);
    cboPierDimZ = combo(fraPierDimensions[0]);
    cboPierDiameter = combo(fraPierDimensions[1]);
    cboPierOctSideLength = combo(fraPierDimensions[2]);

    chkEnableReinfParam = new platform::CheckBox("Enable Reinforcement Parameters", this);

    fraRebarParameters = new platform::Frame("REINFORCEMENT PARAMETERS", this);
    lblFlexureBarSize = label(fraRebarParameters);
    cboRebarSize[0] = combo(fraRebarParameters, false);
    for (auto*& panel : fraRebarLayout)
        panel = new platform::Frame("", fraRebarParameters);
    Label12[0] = label(fraRebarLayout[0]);
    cboNumberRebars[0] = combo(fraRebarLayout[0]);
    Label13[0] = label(fraRebarLayout[0]);
    cboNumberRebars[1] = combo(fraRebarLayout[0]);
    Label12[1] = label(fraRebarLayout[1]);
    cboNumberRebars[3] = combo(fraRebarLayout[1]);
    Label14[1] = new platform::Label("Bar Offset Angle:", fraRebarLayout[1]);
    cboRebarOffsetAngle = combo(fraRebarLayout[1]);
    Label12[2] = label(fraRebarLayout[2]);
    cboNumberRebars[2] = combo(fraRebarLayout[2]);
    fraTieBar = new platform::Frame("", fraRebarParameters);
    lblTieBarSize = label(fraTieBar);
    cboRebarSize[1] = combo(fraTieBar, false);
    lblTieSpacing = label(fraTieBar);
    cboTieSpacing = combo(fraTieBar);
    lblDevLen = new platform::Label("Development Length:", fraTieBar);
    cboDevelopmentLength = combo(fraTieBar);
    lblConCover = new platform::Label("Top Concrete Clear Cover:", fraTieBar);
    cboTopClearCover = combo(fraTieBar);

    fraAnchorLocation = new platform::Frame("Anchor Location", this);
    optAnchLocation[0] = new platform::OptionButton("Top", fraAnchorLocation);
    optAnchLocation[1] = new platform::OptionButton("Side", fraAnchorLocation);
    fraLightWtConcFactor = new platform::Frame("Modification Factor", this);
    txtLightWtConcFactor = new platform::TextBox(fraLightWtConcFactor);

    Picture1 = new platform::PictureBox(this);
    picElev = new platform::PictureBox(this);
    lblPicture[0] = new platform::Label("PLAN", this);
    lblPicture[1] = new platform::Label("ELEVATION", this);
    for (auto* caption : lblPicture)
        caption->setFont(platform::makeFont(dialogFont, dialogPoints, true));

    // The captions that never change, and the unit captions, placed with their boxes below.
    fieldOrder_ = {cbopiershape,          cboConcreteCompressiveStrength,
                   cboClearCover,         cboConcreteUnitWeight,
                   cboRebarYieldStrength, cboPierHeight,
                   cboPierDimX,           cboPierDimZ,
                   cboPierDiameter,       cboPierOctSideLength,
                   cboRebarSize[0],       cboNumberRebars[0],
                   cboNumberRebars[1],    cboNumberRebars[3],
                   cboRebarOffsetAngle,   cboNumberRebars[2],
                   cboRebarSize[1],       cboTieSpacing,
                   cboDevelopmentLength,  cboTopClearCover};

    // Member panel: a caption on the left, the box, its unit.
    constexpr double captionLeft = 120, captionWidth = 2040, boxLeft = 2160, boxWidth = 1335,
                     boxHeight = 315, unitLeft = 3540, unitWidth = 450;
    auto row = [&](QWidget* parent, const char* caption, platform::ComboBox* box, double top) {
        auto* text = new platform::Label(caption, parent);
        text->setWordWrap(true);
        place(text, captionLeft, top - 60, boxLeft - captionLeft - 40, boxHeight + 120);
        place(box, boxLeft, top, boxWidth, boxHeight);
    };
    auto unit = [&](platform::Label*& unitLabel, QWidget* parent, double top) {
        unitLabel = new platform::Label("", parent);
        place(unitLabel, unitLeft, top + 30, unitWidth, 255);
    };
    auto* typeCaption = new platform::Label("Member Type:", fraPierParameters);
    place(typeCaption, captionLeft, 360, captionWidth, 255);
    place(lstMemberType, boxLeft, 300, boxWidth, 1020);
    row(fraPierParameters, "Member Shape:", cbopiershape, 1380);
    row(fraPierParameters, "Concrete Compressive Strength:", cboConcreteCompressiveStrength, 1760);
    unit(lblPressureUnit[0], fraPierParameters, 1760);
    row(fraPierParameters, "Concrete Clear Cover:", cboClearCover, 2140);
    unit(lblLengthUnit[1], fraPierParameters, 2140);
    row(fraPierParameters, "Concrete Unit Weight:", cboConcreteUnitWeight, 2520);
    lblUnitWeight = new platform::Label("", fraPierParameters);
    place(lblUnitWeight, unitLeft, 2550, unitWidth, 255);
    row(fraPierParameters, "Rebar Yield Strength:", cboRebarYieldStrength, 2900);
    unit(lblPressureUnit[1], fraPierParameters, 2900);
    row(fraPierParameters, "Member Height (H) or Thickness (T):", cboPierHeight, 3280);
    unit(lblLengthUnit[2], fraPierParameters, 3280);
    // The dimension panels sit inside the member panel; their boxes line up with the others.
    constexpr double panelLeft = 60, inPanel = boxLeft - panelLeft;
    auto panelRow = [&](QWidget* panel, const char* caption, platform::ComboBox* box, double top,
                        platform::Label*& unitLabel) {
        auto* text = new platform::Label(caption, panel);
        place(text, captionLeft - panelLeft, top, inPanel - captionLeft, 255);
        place(box, inPanel, top - 30, boxWidth, boxHeight);
        unitLabel = new platform::Label("", panel);
        place(unitLabel, unitLeft - panelLeft, top, unitWidth, 255);
    };
    panelRow(fraPierDimensions[0], "Member Width (W):", cboPierDimX, 240, lblLengthUnit[4]);
    panelRow(fraPierDimensions[0], "Member Length (L):", cboPierDimZ, 640, lblLengthUnit[3]);
    panelRow(fraPierDimensions[1], "Member Diameter:", cboPierDiameter, 240, lblLengthUnit[0]);
    panelRow(fraPierDimensions[2], "Member Side Length:", cboPierOctSideLength, 240,
             lblLengthUnit[5]);

    // Reinforcement panel: captions at their designed lefts, boxes at one left.
    constexpr double barBoxLeft = 2280, captionTop = 30;
    place(lblFlexureBarSize, 120, 360 + captionTop, barBoxLeft - 160, 255);
    place(cboRebarSize[0], barBoxLeft + 120, 360, boxWidth, boxHeight);
    place(cboNumberRebars[0], barBoxLeft, 240, boxWidth, boxHeight);
    place(cboNumberRebars[1], barBoxLeft, 640, boxWidth, boxHeight);
    place(Label13[0], 420, 640 + captionTop, barBoxLeft - 460, 255);
    place(cboNumberRebars[3], barBoxLeft, 200, boxWidth, boxHeight);
    place(Label14[1], 420, 560 + captionTop, barBoxLeft - 460, 255);
    place(cboRebarOffsetAngle, barBoxLeft, 560, boxWidth, boxHeight);
    place(cboNumberRebars[2], barBoxLeft, 120, boxWidth, boxHeight);
    place(cboRebarSize[1], barBoxLeft, 240, boxWidth, boxHeight);
    place(cboTieSpacing, barBoxLeft, 660, boxWidth, boxHeight);
    place(cboDevelopmentLength, barBoxLeft, 1080, boxWidth, boxHeight);
    place(cboTopClearCover, barBoxLeft, 1500, boxWidth, boxHeight);

    place(optAnchLocation[0], 240, 360, 1200, 255);
    place(optAnchLocation[1], 240, 700, 1200, 255);
    auto* factorCaption =
        new platform::Label("Lightweight Concrete Modification Factor", fraLightWtConcFactor);
    factorCaption->setWordWrap(true);
    place(factorCaption, 120, 300, 1695, 660);
    place(txtLightWtConcFactor, 120, 1020, 1095, 315);

    for (auto* picture : {Picture1, picElev}) {
        picture->setBorderStyle(platform::BorderStyle::None);
        picture->setBackColor({255, 255, 255});
    }
    place(Picture1, 4440, 360, 3975, 3975);
    place(picElev, 4560, 5040, 3975, 3975);
    place(lblPicture[0], 5880, 4380, 1215, 255);
    place(lblPicture[1], 5880, 9060, 1215, 255);
    for (auto& item : memberTypes)
        lstMemberType->AddItem(item);
}

// The page as designed: a fresh visit starts here, whatever the last visit left on it.
void frmPierInput::restoreDesignedLayout() {
    place(fraPierParameters, 240, 120, 4035, 4935);
    place(fraPierDimensions[0], 60, 3720, 3855, 1035);
    place(fraPierDimensions[1], 60, 3600, 3855, 700);
    place(fraPierDimensions[2], 60, 3600, 3855, 700);
    place(chkEnableReinfParam, 240, 5160, 3600, 255);
    place(fraRebarParameters, 240, 5520, 3975, 3855);
    place(fraRebarLayout[0], 120, 840, 3795, 1095);
    place(fraRebarLayout[1], 120, 720, 3675, 975);
    place(fraRebarLayout[2], 120, 720, 3675, 500);
    place(fraTieBar, 120, 1800, 3675, 1935);
    place(Label12[0], 420, 270, 1820, 255);
    place(Label12[1], 420, 230, 1820, 255);
    place(Label12[2], 420, 150, 1820, 255);
    place(lblTieBarSize, 120, 270, 2120, 255);
    place(lblTieSpacing, 120, 690, 2120, 255);
    place(lblDevLen, 120, 1110, 2120, 255);
    place(lblConCover, 120, 1530, 2120, 255);
    place(fraAnchorLocation, 8640, 240, 1935, 1095);
    place(fraLightWtConcFactor, 8640, 1560, 1935, 1500);

    fraPierDimensions[0]->show();
    fraPierDimensions[1]->show();
    fraPierDimensions[2]->hide();
    for (auto* panel : fraRebarLayout)
        panel->show();
    fraAnchorLocation->show();
    cboNumberRebars[1]->show();
    Label13[0]->show();

    lblFlexureBarSize->setCaption("Longitudinal Rebar Size:");
    lblTieBarSize->setCaption("Tiebar Size:");
    Label12[0]->setCaption("No. of Bars in X-Face:");
    Label12[1]->setCaption("No. of Longitudinal Bars:");
    Label12[2]->setCaption("No. of Bars per side:");
    Label13[0]->setCaption("No. of Bars in Z-Face:");
    lblTieSpacing->setCaption("Tie Spacing:");
    // The views as designed: the drawing of another member or project may have swapped them.
    lblPicture[0]->setCaption("PLAN");
    lblPicture[1]->setCaption("ELEVATION");

    lstMemberType->setListIndex(-1);
    cbopiershape->Clear();
    for (auto* shape : shapes)
        cbopiershape->AddItem(shape);
    for (auto* box : fieldOrder_) {
        if (box != cbopiershape)
            box->Clear();
        box->setBackColor(validFieldColour);
    }
    chkEnableReinfParam->setValue(0);
    optAnchLocation[0]->setValue(true);
    txtLightWtConcFactor->setText("");
    Picture1->Cls();
    picElev->Cls();
    EnableReinforcementControls(true);
}

void frmPierInput::connectNumericBox(platform::ComboBox* box, ApplyStep step, bool dirtyOnChange) {
    box->Change.connect([this, step, dirtyOnChange] {
        if (building_)
            return;
        (this->*step)();
        if (dirtyOnChange)
            bDirty = true;
    });
    box->Click.connect([this, step] {
        if (building_)
            return;
        (this->*step)();
        bDirty = true;
    });
    box->KeyPress.connect([this, step](std::int16_t& key) {
        numberKeysOnly(key);
        // Tab and the editing keys do their own work; a paste reaches the step as a change.
        if (key == 0 || isNavigationOrEditingKey(key))
            return;
        // The step sees the text from before the key: a Backspace in an empty, highlighted box
        // turns it white although its text does not change.
        (this->*step)();
        bDirty = true;
    });
}

void frmPierInput::connectControls() {
    connectNumericBox(cboClearCover, &frmPierInput::ChangeClearCover);
    connectNumericBox(cboConcreteCompressiveStrength, &frmPierInput::ChangeConcreteStrength);
    connectNumericBox(cboConcreteUnitWeight, &frmPierInput::ChangeConcreteUnitWeight);
    connectNumericBox(cboRebarYieldStrength, &frmPierInput::ChangeRebarYieldStrength);
    connectNumericBox(cboPierHeight, &frmPierInput::ChangePierHeight);
    connectNumericBox(cboPierDimX, &frmPierInput::ChangePierWidth);
    connectNumericBox(cboPierDimZ, &frmPierInput::ChangePierLength, true);
    connectNumericBox(cboPierDiameter, &frmPierInput::ChangePierDiameter);
    connectNumericBox(cboPierOctSideLength, &frmPierInput::ChangePierOctSideLength);
    connectNumericBox(cboRebarOffsetAngle, &frmPierInput::ChangeRebarOffsetAngle);
    connectNumericBox(cboDevelopmentLength, &frmPierInput::ChangeDevelopmentLength);
    connectNumericBox(cboTopClearCover, &frmPierInput::ChangeTopClearCover);

    for (std::int16_t i = 0; i < 4; ++i) {
        auto* box = cboNumberRebars[static_cast<std::size_t>(i)];
        box->Change.connect([this, i] {
            if (!building_)
                cboNumberRebars_Change(i);
        });
        box->Click.connect([this, i] {
            if (building_)
                return;
            cboNumberRebars_Change(i);
            bDirty = true;
        });
        box->KeyPress.connect([this](std::int16_t& key) {
            if (isNavigationOrEditingKey(key))
                return;
            if (key == keys::backspace || isDigit(key))
                bDirty = true;
            else
                key = 0;
        });
    }
    for (std::int16_t i = 0; i < 2; ++i) {
        auto* box = cboRebarSize[static_cast<std::size_t>(i)];
        box->Click.connect([this, i] {
            if (!building_)
                cboRebarSize_Change(i);
        });
        box->KeyPress.connect([this, i, box](std::int16_t& key) {
            if (isNavigationOrEditingKey(key))
                return;
            if (key != keys::backspace && !isDigit(key)) {
                key = 0;
                return;
            }
            if (auto n = numberOf(box))
                ChangeRebarSize(i, *n);
            bDirty = true;
        });
    }
    auto shapeChanged = [this] {
        if (!building_)
            ChangePierShape(selectedShape());
    };
    cbopiershape->Change.connect(shapeChanged);
    cbopiershape->Click.connect(shapeChanged);
    cboTieSpacing->Change.connect([this] {
        if (!building_)
            cboTieSpacing_Change();
    });
    cboTieSpacing->Click.connect([this] {
        if (!building_)
            cboTieSpacing_Change();
    });
    lstMemberType->Click.connect([this] {
        if (!building_)
            lstMemberType_Click();
    });
    chkEnableReinfParam->Click.connect([this] {
        if (!building_)
            chkEnableReinfParam_Click();
    });
    for (std::int16_t i = 0; i < 2; ++i)
        optAnchLocation[static_cast<std::size_t>(i)]->Click.connect([this, i] {
            if (!building_)
                optAnchLocation_Click(i);
        });
}

void frmPierInput::Form_KeyPress(std::int16_t& KeyAscii) {
    numberKeysOnly(KeyAscii);
}

// ---- Small helpers -----------------------------------------------------------------------------

DesignSettings& frmPierInput::settings() const {
    return currentDesign(project_).Settings;
}

// The shape the box's text names: 0 to 2, or -1 when it names none.
std::int16_t frmPierInput::selectedShape() const {
    const int index =
        cbopiershape->findText(QString::fromStdString(cbopiershape->Text()), Qt::MatchFixedString);
    return static_cast<std::int16_t>(index);
}

void frmPierInput::reset(platform::ComboBox* box) {
    if (box->BackColor() == invalidFieldColour)
        box->setBackColor(validFieldColour);
}

void frmPierInput::paintInvalid(platform::ComboBox* box) {
    if (!quiet_)
        box->setBackColor(invalidFieldColour);
}

void frmPierInput::redraw() {
    ignoringErrors([this] { DrawPier(*this, project_); });
}

void frmPierInput::ComputeRebarCoordinates() {
    ignoringErrors([this] { geometry::ComputeRebarCoordinates(project_.AnchorData); });
}

// The count of box `index` lays the bars out again; nothing while loading, nor for a text that
// is no count.
void frmPierInput::ChangeNumberRebars(std::int16_t index, const platform::ComboBox* box) {
    const auto count = countOf(box);
    if (!count || bLoading || *count <= 0)
        return;
    auto& project = project_;
    bool renewed = false;
    ignoringErrors([&] {
        renewed =
            geometry::ChangeNumberRebars(project.MemberData, project.AnchorData, index, *count);
    });
    if (renewed) {
        redraw();
        markProjectChanged();
    }
}

// ---- Load --------------------------------------------------------------------------------------

void frmPierInput::Form_Load() {
    {
        QScopedValueRollback building(building_, true);
        restoreDesignedLayout();
    }
    bDirty = false;
    QScopedValueRollback loading(bLoading, true);
    ignoringErrors([this] { PopulateControls(); });
    ignoringErrors([this] { ChangeUnitsLabels(); });
    ignoringErrors([this] {
        if (settings().ConcreteStrength == 0)
            GetDefaultValuesFromReg();
        else
            GetSavedValues();
    });
}

void frmPierInput::PopulateControls() {
    ignoringErrors([this] { SetTabOrder(); });
    auto& project = project_;
    if (project.AnchorData.UnitSystem == 0) {
        ignoringErrors([&] {
            if (project.MemberData.ReinfParametersSet == 0) {
                lstMemberType->setListIndex(0);
                chkEnableReinfParam->setValue(1);
            }
        });
        InitializeComboBox(cboPierDimX, 6, 12, 9);
        InitializeComboBox(cboPierDimZ, 6, 12, 9);
        InitializeComboBox(cboPierHeight, 6, 6, 9);
        InitializeComboBox(cboPierOctSideLength, 6, 36, 8);
        InitializeComboBox(cboPierDiameter, 3, 12, 10);
        InitializeComboBox(cboClearCover, 1, 2, 5);
        InitializeComboBox(cboConcreteCompressiveStrength, 1000, 3000, 7);
        InitializeComboBox(cboConcreteUnitWeight, 5, 140, 6);
        InitializeComboBox(cboRebarYieldStrength, 10000, 40000, 4);
        InitializeComboBox(cboNumberRebars[0], 1, 2, 8);
        InitializeComboBox(cboNumberRebars[1], 1, 2, 8);
        InitializeComboBox(cboNumberRebars[2], 1, 2, 8);
        InitializeComboBox(cboRebarOffsetAngle, 5, 0, 18);
        InitializeComboBox(cboNumberRebars[3], 1, 2, 8);
        InitializeComboBox(cboTieSpacing, 6, 6, 6);
        InitializeComboBox(cboDevelopmentLength, 6, 12, 6);
        InitializeComboBox(cboTopClearCover, 1, 2, 5);
        ignoringErrors([this] {
            for (auto* box : cboRebarSize) {
                const QSignalBlocker quiet(box);
                box->Clear();
            }
            for (int n = 3; n <= 11; ++n)
                for (auto* box : cboRebarSize)
                    box->AddItem(std::to_string(n));
            for (auto* box : cboRebarSize)
                for (const char* n : {"14", "18"})
                    box->AddItem(n);
        });
    }
    ignoringErrors([&] {
        txtLightWtConcFactor->setText(
            platform::floatText(lightweightFactorInUse(project.LightweightConcreteFactor)));
    });
}

void frmPierInput::InitializeComboBox(platform::ComboBox* box, float step, float start,
                                      std::int16_t count) {
    ignoringErrors([&] {
        {
            // Emptying the list is no entry of the person's.
            const QSignalBlocker quiet(box);
            box->Clear();
        }
        for (std::int16_t i = 0; i <= count; ++i)
            box->AddItem(platform::floatText(start + static_cast<float>(i) * step));
    });
}

void frmPierInput::ChangeUnitsLabels() {
    reportingErrors("ChangeUnitsLabels", moduleName, [&] {
        std::string length, pressure, weight;
        switch (settings().InputUnits) {
        case 0:
            length = "(in.)", pressure = "(psi)", weight = "(pcf)";
            break;
        case 1:
            length = "(mm)", pressure = "(kg/sq. cm)", weight = "(kg/cu. m)";
            break;
        case 2:
            length = "(mm)", pressure = "(MPa)", weight = "(kN/cu. m)";
            break;
        default:
            break;
        }
        for (auto* label : lblLengthUnit)
            label->setCaption(length);
        for (auto* label : lblPressureUnit)
            label->setCaption(pressure);
        lblUnitWeight->setCaption(weight);
    });
}

bool frmPierInput::GetDefaultValuesFromReg() {
    try {
        cboConcreteCompressiveStrength->setText(
            storedSetting(concOptionsSection, compStrengthKey, defaultCompStrength));
        cboConcreteUnitWeight->setText(
            storedSetting(concOptionsSection, unitWeightKey, defaultUnitWeight));
        cboClearCover->setText(storedSetting(concOptionsSection, coverKey, defaultCover));
        cboRebarYieldStrength->setText(
            storedSetting(rebarOptionsSection, yieldStrengthKey, defaultYieldStrength));
        std::int16_t engBars = 0, metBars = 0;
        return SetRebarSizes(engBars, metBars) && AddRebarsToCollection(engBars, metBars);
    } catch (...) {
        platform::msgBox("There was an error obtaining default values from the registry");
        RecordError(programName, "GetDefaultValuesFromReg", moduleName);
        return false;
    }
}

bool frmPierInput::GetSavedValues() {
    try {
        auto& project = project_;
        auto& member = project.MemberData;
        auto& concrete = project.AnchorData.Concrete;
        auto& bars = project.AnchorData.Reinforcement;
        using platform::floatText;

        if (memberTypeOf(project_).empty())
            member.MemberType = memberTypes[0];
        for (std::size_t i = 0; i < memberTypes.size(); ++i)
            if (memberTypeOf(project_) == memberTypes[i])
                lstMemberType->setListIndex(static_cast<int>(i));
        chkEnableReinfParam->setValue(member.EnableReinfParameters != 0 ? 1 : 0);
        EnableReinforcementControls(chkEnableReinfParam->Value() == 1);
        cbopiershape->setListIndex(concrete.MemberShape);
        for (std::size_t i = 0; i < fraRebarLayout.size(); ++i)
            fraRebarLayout[i]->setVisible(static_cast<std::int16_t>(i) == concrete.MemberShape);
        cboPierHeight->setText(floatText(concrete.Height));
        cboPierDimX->setText(floatText(concrete.Width));
        cboPierDimZ->setText(floatText(concrete.Length));
        if (concrete.MemberShape == geometry::detail::circular)
            cboPierDiameter->setText(floatText(concrete.Diameter));
        else if (concrete.MemberShape == geometry::detail::octagonal)
            cboPierOctSideLength->setText(floatText(concrete.OctSideLength));
        const auto& s = settings();
        cboConcreteCompressiveStrength->setText(floatText(s.ConcreteStrength));
        cboConcreteUnitWeight->setText(floatText(s.ConcreteUnitWeight));
        cboClearCover->setText(floatText(s.ClearCover));
        cboRebarYieldStrength->setText(floatText(s.RebarYieldStrength));
        if (project.AnchorLocation > 1 || project.AnchorLocation < 0)
            project.AnchorLocation = 0;
        optAnchLocation[static_cast<std::size_t>(project.AnchorLocation)]->setValue(true);
        for (int i = 0; i < cboRebarSize[0]->ListCount(); ++i) {
            const auto entry = platform::parseNumber(cboRebarSize[0]->List(i));
            if (entry && *entry == bars.LongBarSize)
                cboRebarSize[0]->setListIndex(i);
            const auto tieEntry = platform::parseNumber(cboRebarSize[1]->List(i));
            if (tieEntry && *tieEntry == bars.TieBarSize)
                cboRebarSize[1]->setListIndex(i);
        }
        cboNumberRebars[0]->setText(countText(bars.BarsXFace));
        cboNumberRebars[1]->setText(countText(bars.BarsZFace));
        cboNumberRebars[2]->setText(floatText(static_cast<float>(bars.TotalBars) / 8 + 1));
        cboNumberRebars[3]->setText(countText(bars.TotalBars));
        cboRebarOffsetAngle->setText(floatText(bars.BarOffsetAngle));
        cboTieSpacing->setText(floatText(project.TieSpacing));
        cboDevelopmentLength->setText(floatText(bars.DevelopmentLength));
        cboTopClearCover->setText(floatText(bars.TopClearCover));
        std::int16_t engBars = 0, metBars = 0;
        return SetRebarSizes(engBars, metBars);
    } catch (...) {
        platform::msgBox("There was an error populating the saved values into the controls");
        RecordError(programName, "GetSavedValues", moduleName);
        return false;
    }
}

void frmPierInput::SetTabOrder() {
    const std::vector<QWidget*> order{
        lstMemberType,      cbopiershape,          cboConcreteCompressiveStrength,
        cboClearCover,      cboConcreteUnitWeight, cboRebarYieldStrength,
        cboPierHeight,      cboPierDimX,           cboPierDimZ,
        cboPierDiameter,    cboPierOctSideLength,  chkEnableReinfParam,
        cboRebarSize[0],    cboNumberRebars[0],    cboNumberRebars[1],
        cboNumberRebars[2], cboNumberRebars[3],    cboRebarOffsetAngle,
        cboRebarSize[1],    cboTieSpacing,         cboDevelopmentLength,
        cboTopClearCover};
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---- Leave: check and write back ---------------------------------------------------------------

void frmPierInput::Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode) {
    Cancel = 0; // the page is always left
    if (ApplySettings() != 0)
        platform::msgBox("The highlighted input values are invalid or incomplete.",
                         platform::MsgButtons::OK, platform::MsgIcon::None, "Invalid Input");
}

void frmPierInput::WriteBackNow() {
    QScopedValueRollback quiet(quiet_, true);
    if (CheckInput() && SaveRegistryValues())
        SaveStructure();
}

std::int16_t frmPierInput::ApplySettings() {
    bool applied = false;
    reportingErrors("ApplySettings", moduleName,
                    [&] { applied = CheckInput() && SaveRegistryValues() && SaveStructure(); });
    ignoringErrors([&] { markPageLeft(memberPageCaption, applied); });
    if (!applied)
        return -1;
    if (bDirty)
        markProjectChanged();
    return 0;
}

bool frmPierInput::CheckInput() {
    try {
        const bool reinforcement = chkEnableReinfParam->Value() == 1;
        bool valid = true;
        for (auto* box : fieldOrder_) {
            QWidget* container = box->parentWidget();
            if (!container->isVisibleTo(this))
                continue;
            // The member panel, and the dimensions of the shape shown, whatever the
            // reinforcement switch: the rest of the program needs a positive size.
            const bool memberField = container == fraPierParameters ||
                                     std::find(fraPierDimensions.begin(), fraPierDimensions.end(),
                                               container) != fraPierDimensions.end();
            if (box == cbopiershape) {
                // A member with no shape cannot be designed: refused, not stored as -1.
                if (selectedShape() < 0) {
                    paintInvalid(box);
                    valid = false;
                }
                continue;
            }
            if (!memberField && !(reinforcement && box->isVisibleTo(this)))
                continue;
            if (box == cboRebarOffsetAngle) {
                if (!CheckFieldNotEmpty(box) && !quiet_)
                    box->setText("0");
                continue;
            }
            const bool notEmpty = CheckFieldNotEmpty(box);
            const bool nonZero = CheckFieldNonZero(box);
            valid = notEmpty && nonZero && valid;
        }
        if (reinforcement)
            for (std::int16_t i = 0; i < 2; ++i)
                valid = CheckBarSizeInTable(i) && valid;
        return valid;
    } catch (...) {
        if (!quiet_)
            platform::msgBox("There was an unknown error checking the design parameters input.");
        RecordError(programName, "CheckInput", moduleName);
        return false;
    }
}

bool frmPierInput::CheckFieldNotEmpty(platform::ComboBox* box) {
    if (box == cbopiershape || !box->Text().empty())
        return true;
    paintInvalid(box);
    return false;
}

bool frmPierInput::CheckFieldNonZero(platform::ComboBox* box) {
    if (box == cbopiershape || box->Text().empty())
        return true;
    const auto value = numberOf(box);
    if (value && *value != 0)
        return true;
    paintInvalid(box);
    return false;
}

// With English units a bar's diameter comes from the English bar table: a bar the table lacks
// would be stored as diameter 0, so it is refused.
bool frmPierInput::CheckBarSizeInTable(std::int16_t index) {
    auto* box = cboRebarSize[static_cast<std::size_t>(index)];
    if (settings().InputUnits != 0 || box->Text().empty())
        return true;
    const auto count = countOf(box);
    if (count && englishBarRow(project_.BarTables, *count) != 0)
        return true;
    paintInvalid(box);
    return false;
}

bool frmPierInput::SaveRegistryValues() {
    try {
        SaveConcCompStrength();
        SaveConcUnitWt();
        SaveConcCover();
        SaveYieldStrength();
        return true;
    } catch (...) {
        if (!quiet_)
            platform::msgBox("There was an error saving registry values.");
        RecordError(programName, "SaveRegistryValues", moduleName);
        return false;
    }
}

void frmPierInput::SaveConcCompStrength() {
    saveSetting(concOptionsSection, compStrengthKey, cboConcreteCompressiveStrength);
}
void frmPierInput::SaveConcUnitWt() {
    saveSetting(concOptionsSection, unitWeightKey, cboConcreteUnitWeight);
}
void frmPierInput::SaveConcCover() {
    saveSetting(concOptionsSection, coverKey, cboClearCover);
}
void frmPierInput::SaveYieldStrength() {
    saveSetting(rebarOptionsSection, yieldStrengthKey, cboRebarYieldStrength);
}

bool frmPierInput::SaveStructure() {
    try {
        auto& project = project_;
        auto& concrete = project.AnchorData.Concrete;
        auto& bars = project.AnchorData.Reinforcement;
        auto& member = project.MemberData;
        auto& s = settings();

        s.ConcreteStrength = requiredNumber(cboConcreteCompressiveStrength);
        s.ConcreteUnitWeight = requiredNumber(cboConcreteUnitWeight);
        s.ClearCover = requiredNumber(cboClearCover);
        s.RebarYieldStrength = requiredNumber(cboRebarYieldStrength);
        concrete.MemberShape = selectedShape();
        concrete.Height = requiredNumber(cboPierHeight);
        switch (concrete.MemberShape) {
        case geometry::detail::rectangular:
            concrete.Width = requiredNumber(cboPierDimX);
            concrete.Length = requiredNumber(cboPierDimZ);
            break;
        case geometry::detail::circular:
            concrete.Diameter = requiredNumber(cboPierDiameter);
            break;
        case geometry::detail::octagonal:
            concrete.OctSideLength = requiredNumber(cboPierOctSideLength);
            break;
        default:
            break;
        }
        if (lstMemberType->ListIndex() >= 0)
            member.MemberType = platform::trim(lstMemberType->List(lstMemberType->ListIndex()));
        const bool reinforcement = chkEnableReinfParam->Value() == 1;
        member.EnableReinfParameters = toFlag(reinforcement);
        member.ReinfParametersSet = flagTrue;
        if (reinforcement) {
            bars.LongBarSize = requiredCount(cboRebarSize[0]);
            bars.TieBarSize = requiredCount(cboRebarSize[1]);
            if (s.InputUnits == 0) {
                auto& state = programState();
                state.LongBarTableIndex = englishBarRow(project.BarTables, bars.LongBarSize);
                state.TieBarTableIndex = englishBarRow(project.BarTables, bars.TieBarSize);
                const auto& table = project.BarTables.EngBars;
                bars.LongBarDiameter =
                    geometry::detail::element(table, state.LongBarTableIndex).Diameter;
                bars.TieBarDiameter =
                    geometry::detail::element(table, state.TieBarTableIndex).Diameter;
                project.TieSpacing = requiredNumber(cboTieSpacing);
            }
            const float development = requiredNumber(cboDevelopmentLength);
            bars.DevelopmentLength = development == 0 ? defaultDevelopmentLength : development;
            const float topCover = requiredNumber(cboTopClearCover);
            bars.TopClearCover = topCover == 0 ? defaultTopClearCover : topCover;
            switch (concrete.MemberShape) {
            case geometry::detail::circular:
                bars.TotalBars = requiredCount(cboNumberRebars[3]);
                bars.BarOffsetAngle = requiredNumber(cboRebarOffsetAngle);
                break;
            case geometry::detail::octagonal:
                bars.TotalBars =
                    geometry::detail::int16Result(8L * requiredCount(cboNumberRebars[2]) - 8);
                break;
            case geometry::detail::rectangular:
                bars.BarsXFace = requiredCount(cboNumberRebars[0]);
                if (isPedestalOrColumn(memberTypeOf(project_)))
                    bars.BarsZFace = requiredCount(cboNumberRebars[1]);
                break;
            default:
                break;
            }
        }
        project.AnchorLocation = optAnchLocation[0]->Value() ? 0 : 1;
        project.LightweightConcreteFactor = storedLightweightFactor(txtLightWtConcFactor->Text());
        return true;
    } catch (...) {
        if (!quiet_)
            platform::msgBox("There was an error saving the structure");
        RecordError(programName, "SaveStructure", moduleName);
        return false;
    }
}

// ---- Field handlers ----------------------------------------------------------------------------

void frmPierInput::ChangeClearCover() {
    const auto value = numberOf(cboClearCover);
    ignoringErrors([&] {
        if (value)
            project_.AnchorData.Reinforcement.ClearCover = *value;
    });
    ignoringErrors([&] {
        if (value)
            settings().ClearCover = *value;
    });
    SaveConcCover();
    if (bLoading)
        return;
    ComputeRebarCoordinates();
    redraw();
    reset(cboClearCover);
    markProjectChanged();
}

void frmPierInput::ChangeConcreteStrength() {
    reset(cboConcreteCompressiveStrength);
    const auto value = numberOf(cboConcreteCompressiveStrength);
    auto& concrete = project_.AnchorData.Concrete;
    if (value)
        concrete.CompressiveStrength = *value;
    ignoringErrors([&] {
        if (value)
            settings().ConcreteStrength = *value;
    });
    SaveConcCompStrength();
    // fr follows f'c: a stored cracking strength never belongs to an older f'c.
    if (value && !bLoading)
        ComputeConcreteCrackingStrength(concrete);
    markProjectChanged();
}

void frmPierInput::ChangeConcreteUnitWeight() {
    const auto value = numberOf(cboConcreteUnitWeight);
    auto& concrete = project_.AnchorData.Concrete;
    if (value)
        concrete.UnitWeight = *value;
    ignoringErrors([&] {
        if (value)
            settings().ConcreteUnitWeight = *value;
    });
    SaveConcUnitWt();
    if (!bLoading)
        ComputeConcreteCrackingStrength(concrete);
    reset(cboConcreteUnitWeight);
    markProjectChanged();
}

void frmPierInput::ChangeRebarYieldStrength() {
    const auto value = numberOf(cboRebarYieldStrength);
    if (value)
        project_.AnchorData.Reinforcement.YieldStrength = *value;
    ignoringErrors([&] {
        if (value)
            settings().RebarYieldStrength = *value;
    });
    SaveYieldStrength();
    reset(cboRebarYieldStrength);
    markProjectChanged();
}

void frmPierInput::ChangePierHeight() {
    if (const auto value = numberOf(cboPierHeight))
        project_.AnchorData.Concrete.Height = *value;
    reset(cboPierHeight);
    if (!bLoading)
        redraw();
    markProjectChanged();
}

void frmPierInput::ChangePierWidth() {
    if (const auto value = numberOf(cboPierDimX))
        project_.AnchorData.Concrete.Width = *value;
    ChangeNumberRebars(geometry::BarCountBox::XFace, cboNumberRebars[0]);
    if (!bLoading)
        redraw();
    reset(cboPierDimX);
    markProjectChanged();
}

void frmPierInput::ChangePierLength() {
    if (const auto value = numberOf(cboPierDimZ))
        project_.AnchorData.Concrete.Length = *value;
    ChangeNumberRebars(geometry::BarCountBox::XFace, cboNumberRebars[0]);
    if (!bLoading)
        redraw();
    reset(cboPierDimZ);
    markProjectChanged();
}

void frmPierInput::ChangePierDiameter() {
    auto& concrete = project_.AnchorData.Concrete;
    if (const auto value = numberOf(cboPierDiameter)) {
        concrete.Diameter = *value;
        concrete.Width = concrete.Diameter;
        concrete.Length = concrete.Diameter;
    }
    ChangeNumberRebars(geometry::BarCountBox::Circular, cboNumberRebars[3]);
    if (!bLoading)
        redraw();
    reset(cboPierDiameter);
    markProjectChanged();
}

void frmPierInput::ChangePierOctSideLength() {
    auto& concrete = project_.AnchorData.Concrete;
    if (const auto value = numberOf(cboPierOctSideLength)) {
        concrete.OctSideLength = *value;
        concrete.Width = static_cast<float>(concrete.OctSideLength / tanEighthPi);
        concrete.Length = concrete.Width;
    }
    ChangeNumberRebars(geometry::BarCountBox::PerSide, cboNumberRebars[2]);
    if (!bLoading)
        redraw();
    reset(cboPierOctSideLength);
    markProjectChanged();
}

void frmPierInput::ChangeRebarOffsetAngle() {
    if (const auto value = numberOf(cboRebarOffsetAngle))
        project_.AnchorData.Reinforcement.BarOffsetAngle = *value;
    reset(cboRebarOffsetAngle);
    if (!bLoading)
        ComputeRebarCoordinates();
    // Also while loading: the load sets this box after the dimensions, so a saved member's
    // sketches are drawn as the page opens.
    redraw();
    markProjectChanged();
}

void frmPierInput::ChangeDevelopmentLength() {
    reset(cboDevelopmentLength);
    if (const auto value = numberOf(cboDevelopmentLength))
        project_.AnchorData.Reinforcement.DevelopmentLength = *value;
    markProjectChanged();
}

void frmPierInput::ChangeTopClearCover() {
    if (const auto value = numberOf(cboTopClearCover))
        project_.AnchorData.Reinforcement.TopClearCover = *value;
    reset(cboTopClearCover);
    markProjectChanged();
}

void frmPierInput::cboNumberRebars_Change(std::int16_t index) {
    auto* box = cboNumberRebars[static_cast<std::size_t>(index)];
    ChangeNumberRebars(index, box);
    // The X-face count re-applies the longitudinal bar, the Z-face count the tie bar.
    if (index == geometry::BarCountBox::XFace || index == geometry::BarCountBox::ZFace)
        if (const auto n = numberOf(cboRebarSize[static_cast<std::size_t>(index)]))
            ChangeRebarSize(index, *n);
    reset(box);
}

void frmPierInput::cboRebarSize_Change(std::int16_t index) {
    if (const auto n = numberOf(cboRebarSize[static_cast<std::size_t>(index)]))
        ChangeRebarSize(index, *n);
    redraw();
}

void frmPierInput::ChangeRebarSize(std::int16_t index, float barNumber) {
    if (bLoading)
        return;
    auto& project = project_;
    // English bar numbers count eighths of an inch; other units give the diameter itself.
    const float diameter =
        project.AnchorData.UnitSystem == 0 ? englishBarDiameter(barNumber) : barNumber;
    auto& bars = project.AnchorData.Reinforcement;
    // The bar number too, as leaving the page stores it, when the bar table holds it: the
    // sketches draw the bars and ties of a member only once it has a bar size, and they are
    // drawn as they are chosen. A bar the table lacks is refused on leaving and not stored.
    std::optional<std::int16_t> size;
    ignoringErrors([&] {
        const std::int16_t n = platform::toInt16(barNumber);
        if (settings().InputUnits != 0 || englishBarRow(project_.BarTables, n) != 0)
            size = n;
    });
    if (index == 0) {
        bars.LongBarDiameter = diameter;
        if (size)
            bars.LongBarSize = *size;
    } else if (index == 1) {
        bars.TieBarDiameter = diameter;
        if (size)
            bars.TieBarSize = *size;
    }
    if (index == 0 || index == 1)
        reset(cboRebarSize[static_cast<std::size_t>(index)]);
    ComputeRebarCoordinates();
    markProjectChanged();
}

void frmPierInput::cboTieSpacing_Change() {
    const auto value = numberOf(cboTieSpacing);
    if (!value)
        return;
    project_.TieSpacing = *value;
    if (!bLoading)
        redraw();
}

void frmPierInput::ChangePierShape(std::int16_t s) {
    for (std::size_t i = 0; i < fraPierDimensions.size(); ++i) {
        auto* panel = fraPierDimensions[i];
        if (static_cast<std::int16_t>(i) != s) {
            panel->hide();
            continue;
        }
        panel->show();
        const Place p = placeOf(panel);
        setHeight(fraPierParameters, p.top + p.height + belowDimensions);
        const Place member = placeOf(fraPierParameters);
        setTop(chkEnableReinfParam, member.top + member.height + sectionGap);
        const Place check = placeOf(chkEnableReinfParam);
        setTop(fraRebarParameters, check.top + check.height + sectionGap);
    }
    for (std::size_t i = 0; i < fraRebarLayout.size(); ++i) {
        auto* panel = fraRebarLayout[i];
        if (static_cast<std::int16_t>(i) != s) {
            panel->hide();
            continue;
        }
        panel->show();
        const Place p = placeOf(panel);
        setTop(fraTieBar, p.top + p.height + belowLayout);
        const Place tie = placeOf(fraTieBar);
        setHeight(fraRebarParameters, tie.top + tie.height + belowTieBar);
    }
    auto& project = project_;
    if (s == geometry::detail::rectangular) {
        fraAnchorLocation->show();
    } else if (s == geometry::detail::circular || s == geometry::detail::octagonal) {
        // A round or octagonal member carries its anchors in its top face.
        fraAnchorLocation->hide();
        project.AnchorLocation = topFace;
    }
    project.AnchorData.Concrete.MemberShape = s;
    if (!bLoading)
        markProjectChanged();
}

void frmPierInput::lstMemberType_Click() {
    const int index = lstMemberType->ListIndex();
    if (index < 0)
        return;
    project_.MemberData.MemberType = platform::trim(lstMemberType->List(index));
    SetMemberTypeCaptions();
    FillFirstRebarList();
    if (!bLoading)
        redraw();
}

void frmPierInput::SetMemberTypeCaptions() {
    const int index = lstMemberType->ListIndex();
    if (index < 0)
        return;
    auto& member = project_.MemberData;
    member.MemberType = platform::trim(lstMemberType->List(index));
    const std::string type(memberTypeOf(project_));
    struct Captions {
        const char *type, *flexure, *tie, *first, *second, *tieSpacing;
    };
    static constexpr std::array<Captions, 5> table{{
        {"Pedestal", "Longitudinal Rebar Size:", "Tiebar Size:", "No. of Bars in X-Face:",
         "No. of Bars in Z-Face:", "Tie Spacing:"},
        {"Column", "Longitudinal Rebar Size:", "Tiebar Size:", "No. of Bars in X-Face:",
         "No. of Bars in Z-Face:", "Tie Spacing:"},
        {"Wall", "Vertical Rebar Size:", "Horizontal Rebar Size:", "Vertical Rebar Spacing:", "",
         "Horizontal Rebar Spacing:"},
        {"Beam", "Flexure Rebar Size:", "Shear Rebar Size:", "Flexure Rebar Spacing:", "",
         "Shear Rebar Spacing:"},
        {"Footing", "Transverse Rebar Size:", "Longitudinal Rebar Size:",
         "Transverse Rebar Spacing:", "", "Longitudinal Rebar Spacing:"},
    }};
    for (const auto& row : table) {
        if (type != row.type)
            continue;
        lblFlexureBarSize->setCaption(row.flexure);
        lblTieBarSize->setCaption(row.tie);
        Label12[0]->setCaption(row.first);
        Label13[0]->setCaption(row.second);
        lblTieSpacing->setCaption(row.tieSpacing);
    }
    if (isPedestalOrColumn(type)) {
        Label12[1]->setCaption("No. of Longitudinal Bars:");
        Label12[2]->setCaption("No. of Bars per side:");
        for (auto* label : Label12)
            setLeft(label, 420);
        cboNumberRebars[1]->show();
        Label13[0]->show();
        setTop(fraRebarLayout[0], 740);
        setHeight(fraRebarLayout[0], 1055);
        ChangePierShape(project_.AnchorData.Concrete.MemberShape);
        FillShapeList(true);
    } else if (isWallBeamOrFooting(type)) {
        setLeft(lblTieBarSize, 95);
        setLeft(Label12[0], 70);
        setLeft(lblTieSpacing, 95);
        cboNumberRebars[1]->hide();
        Label13[0]->hide();
        setHeight(fraRebarLayout[0], 500);
        FillShapeList(false);
    }
    setLeft(lblDevLen, 95);
    setLeft(lblConCover, 95);
}

void frmPierInput::FillShapeList(bool all) {
    {
        // Emptying the list is no choice of shape.
        const QSignalBlocker quiet(cbopiershape);
        cbopiershape->Clear();
    }
    cbopiershape->AddItem(shapes[0]);
    if (all) {
        cbopiershape->AddItem(shapes[1]);
        cbopiershape->AddItem(shapes[2]);
        cbopiershape->setListIndex(-1);
    } else {
        cbopiershape->setListIndex(0);
    }
}

void frmPierInput::FillFirstRebarList() {
    const std::string type(memberTypeOf(project_));
    project_.MemberData.MemberType = type;
    auto* box = cboNumberRebars[0];
    if (isPedestalOrColumn(type)) {
        const auto kept = countOf(box);
        InitializeComboBox(box, 1, 2, 8);
        box->setText(kept ? countText(*kept) : std::string());
    } else if (isWallBeamOrFooting(type)) {
        const auto kept = numberOf(box);
        InitializeComboBox(box, 6, 6, 6);
        box->setText(kept ? platform::floatText(*kept) : std::string());
    }
}

void frmPierInput::chkEnableReinfParam_Click() {
    const bool checked = chkEnableReinfParam->Value() == 1;
    EnableReinforcementControls(checked);
    project_.MemberData.EnableReinfParameters = toFlag(checked);
}

void frmPierInput::EnableReinforcementControls(bool enabled) {
    const std::vector<QWidget*> controls{
        fraRebarParameters, lblFlexureBarSize,   Label12[0],         Label12[1],
        Label12[2],         Label13[0],          Label14[1],         lblTieBarSize,
        lblTieSpacing,      lblDevLen,           lblConCover,        cboRebarSize[0],
        cboRebarSize[1],    cboNumberRebars[0],  cboNumberRebars[1], cboNumberRebars[2],
        cboNumberRebars[3], cboRebarOffsetAngle, cboTieSpacing,      cboDevelopmentLength,
        cboTopClearCover};
    for (auto* control : controls)
        control->setEnabled(enabled);
}

void frmPierInput::optAnchLocation_Click(std::int16_t index) {
    project_.AnchorLocation = index;
    if (!bLoading)
        redraw();
}

} // namespace kelvarin::input
