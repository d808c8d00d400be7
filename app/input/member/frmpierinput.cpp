#include "app/input/member/frmpierinput.h"

#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/key_filters.h"
#include "app/data/member_kind.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/input/geometry/bar_layout.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/member/member_rules.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"

#include <QScopedValueRollback>
#include <QShowEvent>
#include <QSignalBlocker>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace kelvarin::input {

namespace {

constexpr const char* moduleName = "frmPierInput";

// Settings keys of the page and their starting values (the same for every unit system).
constexpr const char* compStrengthKey = "ConcCompStrength";
constexpr const char* unitWeightKey = "ConcUnitWt";
constexpr const char* coverKey = "ConcCover";
constexpr const char* yieldStrengthKey = "YieldStrength";
constexpr const char* defaultCompStrength = "3000";
constexpr const char* defaultUnitWeight = "150";
constexpr const char* defaultCover = "3";
constexpr const char* defaultYieldStrength = "60000"; // psi

// Stacking of the panels under the shape's panels (twips).
constexpr double belowDimensions = 100;
constexpr double sectionGap = 165;
constexpr double belowLayout = 5;
constexpr double belowTieBar = 100;

// A development length or top cover of 0 is not a value: the usual ones instead (in).
constexpr float defaultDevelopmentLength = 12;
constexpr float defaultTopClearCover = 3;

std::string countText(std::int16_t count) {
    return std::to_string(count);
}

// A box's text becomes the new projects' default only when the box accepts it as a number:
// letters pasted into f'c must not reach every later File > New.
void saveSetting(const char* section, const char* key, const platform::ComboBox* box) {
    if (!isAcceptedDefault(box->Text()))
        return;
    ignoringErrors(
        [&] { platform::SaveSetting(platform::applicationTitle, section, key, box->Text()); });
}

std::string storedSetting(const char* section, const char* key, const char* fallback) {
    return acceptedDefault(platform::GetSetting(platform::applicationTitle, section, key, fallback),
                           fallback);
}

bool isPedestalOrColumn(std::string_view type) {
    return memberKindOf(type) == MemberKind::PedestalOrColumn;
}
bool isWallBeamOrFooting(std::string_view type) {
    const auto kind = memberKindOf(type);
    return kind == MemberKind::Wall || kind == MemberKind::Beam || kind == MemberKind::Footing;
}

std::string_view memberTypeOf(const ProjectData& project) {
    return trimmedMemberType(project.MemberData);
}

// The place of the project's member type in the page's list; none for a type the list lacks.
std::optional<int> memberTypeIndex(const ProjectData& project) {
    for (std::size_t i = 0; i < memberTypeNames.size(); ++i)
        if (memberTypeOf(project) == memberTypeNames[i])
            return static_cast<int>(i);
    return std::nullopt;
}

} // namespace

// ---- Create, place, connect ----------------------------------------------------------------

frmPierInput::frmPierInput(ProjectData& project, QWidget* parent)
    : PageWindow(parent), project_(project) {
    QScopedValueRollback building(building_, true);
    setCaption(memberPageCaption);
    resize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));
    createControls();
    bindFields();
    restoreDesignedLayout();
    connectControls();
}

frmPierInput::~frmPierInput() = default;

std::string frmPierInput::Caption() const {
    return PageWindow::Caption();
}

void frmPierInput::connectControls() {
    auto shapeChanged = [this] {
        if (!building_)
            ChangePierShape(selectedShape());
    };
    cbopiershape->Change.connect(shapeChanged);
    cbopiershape->Click.connect(shapeChanged);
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

// The number boxes take every character: a letter dropped would join the digits around it into
// another number ("1e300" into 1300); a box marks a text that is no number.
void frmPierInput::Form_KeyPress(std::int16_t& KeyAscii) {
    numberTextKeys(KeyAscii);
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
    field(box).accept();
}

void frmPierInput::redraw() {
    // A page out of sight (being loaded, or behind another page after a run) is drawn once, as it
    // is shown: a large design's plan is not drawn for nobody, nor again for each loaded box.
    drawWhenShown_ = !isVisible();
    if (!drawWhenShown_)
        ignoringErrors([this] { DrawPier(*this, project_); });
    else // the captions of the views at once, as the drawing would set them
        ignoringErrors([this] { SetSketchCaptions(*this, project_.AnchorLocation); });
}

void frmPierInput::showEvent(QShowEvent* event) {
    PageWindow::showEvent(event);
    if (drawWhenShown_) {
        drawWhenShown_ = false;
        ignoringErrors([this] { DrawPier(*this, project_); });
    }
}

void frmPierInput::redrawUnlessLoading() {
    if (!bLoading)
        redraw();
}

void frmPierInput::ComputeRebarCoordinates() {
    ignoringErrors([this] { geometry::ComputeRebarCoordinates(project_.AnchorData); });
}

// The count of box `index` lays the bars out again; nothing while loading, nor for a text that
// is no count.
void frmPierInput::ChangeNumberRebars(std::int16_t index) {
    const auto count = field(cboNumberRebars[static_cast<std::size_t>(index)]).count();
    if (!count || bLoading || *count <= 0)
        return;
    bool renewed = false;
    ignoringErrors([&] {
        renewed =
            geometry::ChangeNumberRebars(project_.MemberData, project_.AnchorData, index, *count);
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
    ignoringErrors([this] { holdShownValues(); });
}

void frmPierInput::PopulateControls() {
    ignoringErrors([this] { SetTabOrder(); });
    auto& project = project_;
    if (project.AnchorData.UnitSystem == 0) {
        ignoringErrors([&] {
            // A member never applied starts as the project holds it: a new project's Pedestal
            // with its reinforcement switched on, or what a visit whose leaving was refused chose.
            if (project.MemberData.ReinfParametersSet == 0) {
                lstMemberType->setListIndex(memberTypeIndex(project).value_or(0));
                const bool reinforcement = project.MemberData.EnableReinfParameters != 0;
                chkEnableReinfParam->setValue(reinforcement ? 1 : 0);
                EnableReinforcementControls(reinforcement);
            }
        });
        for (const auto& f : fields_)
            if (f.list)
                InitializeComboBox(f.box(), f.list->step, f.list->start, f.list->count);
        ignoringErrors([this] { FillRebarSizeLists(); });
    }
    ignoringErrors([&] {
        txtLightWtConcFactor->setText(
            platform::floatText(lightweightFactorInUse(project.LightweightConcreteFactor)));
    });
}

void frmPierInput::FillRebarSizeLists() {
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
        const auto units = unitCaptions(settings().InputUnits);
        for (auto* label : lblLengthUnit)
            label->setCaption(units.length);
        for (auto* label : lblPressureUnit)
            label->setCaption(units.pressure);
        lblUnitWeight->setCaption(units.weight);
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
        return SetRebarSizes(engBars, metBars) && AddRebarsToCollection(project_, engBars, metBars);
    } catch (...) {
        platform::msgBox("There was an error obtaining default values from the registry");
        RecordError(programName, "GetDefaultValuesFromReg", moduleName);
        return false;
    }
}

bool frmPierInput::GetSavedValues() {
    try {
        ShowSavedMember();
        ShowSavedReinforcement();
        std::int16_t engBars = 0, metBars = 0;
        return SetRebarSizes(engBars, metBars);
    } catch (...) {
        platform::msgBox("There was an error populating the saved values into the controls");
        RecordError(programName, "GetSavedValues", moduleName);
        return false;
    }
}

// The member panel, the concrete and steel values and the anchor face, as saved.
void frmPierInput::ShowSavedMember() {
    auto& member = project_.MemberData;
    const auto& concrete = project_.AnchorData.Concrete;
    if (memberTypeOf(project_).empty())
        member.MemberType = memberTypes::pedestal;
    if (const auto type = memberTypeIndex(project_))
        lstMemberType->setListIndex(*type);
    chkEnableReinfParam->setValue(member.EnableReinfParameters != 0 ? 1 : 0);
    EnableReinforcementControls(chkEnableReinfParam->Value() == 1);
    cbopiershape->setListIndex(concrete.MemberShape);
    for (std::size_t i = 0; i < fraRebarLayout.size(); ++i)
        fraRebarLayout[i]->setVisible(static_cast<std::int16_t>(i) == concrete.MemberShape);
    // The dimensions before the bars: the offset angle, shown last, draws the saved member.
    std::vector<platform::ComboBox*> sizes{cboPierHeight, cboPierDimX, cboPierDimZ};
    if (concrete.MemberShape == geometry::detail::circular)
        sizes.push_back(cboPierDiameter);
    else if (concrete.MemberShape == geometry::detail::octagonal)
        sizes.push_back(cboPierOctSideLength);
    // A size the design was never given (0) shows an empty box, as in a new project: the person
    // never typed a 0, and the page names the box as empty whichever way it was reached.
    for (auto* box : sizes)
        if (field(box).value() == 0)
            box->setText("");
        else
            field(box).show();
    for (auto* box : {cboConcreteCompressiveStrength, cboConcreteUnitWeight, cboClearCover,
                      cboRebarYieldStrength})
        field(box).show();
    if (project_.AnchorLocation > 1 || project_.AnchorLocation < 0)
        project_.AnchorLocation = 0;
    optAnchLocation[static_cast<std::size_t>(project_.AnchorLocation)]->setValue(true);
}

// The bar sizes and counts and the bar values, as saved.
void frmPierInput::ShowSavedReinforcement() {
    const auto& bars = project_.AnchorData.Reinforcement;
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
    field(cboNumberRebars[2]).show(octagonBarsPerSide(bars.TotalBars));
    cboNumberRebars[3]->setText(countText(bars.TotalBars));
    for (auto* box : {cboRebarOffsetAngle, cboTieSpacing, cboDevelopmentLength, cboTopClearCover})
        field(box).show();
}

// ---- Leave: check and write back ---------------------------------------------------------------

void frmPierInput::Form_QueryUnload(std::int16_t& Cancel, platform::UnloadMode) {
    Cancel = 0; // the page is always left
    if (ApplySettings() != 0)
        tellRefusedEntries(unusableCounts_);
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
    unusableCounts_.clear();
    try {
        const bool reinforcement = chkEnableReinfParam->Value() == 1;
        bool valid = true;
        for (auto* box : fieldOrder_)
            valid = CheckField(box, reinforcement) && valid;
        valid = checkLightweightFactor() && valid;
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

bool frmPierInput::checkedWhenLeft(const platform::ComboBox* box, bool reinforcement) const {
    const QWidget* container = box->parentWidget();
    if (!container->isVisibleTo(this))
        return false;
    const bool memberField = container == fraPierParameters ||
                             std::find(fraPierDimensions.begin(), fraPierDimensions.end(),
                                       container) != fraPierDimensions.end();
    return memberField || (reinforcement && box->isVisibleTo(this));
}

// A box shown on the page must hold a number above 0: the member panel and the dimensions
// of the shape shown whatever the reinforcement switch (the rest of the program needs a positive
// size), the reinforcement boxes while it is on. An empty offset angle is 0.
bool frmPierInput::CheckField(platform::ComboBox* box, bool reinforcement) {
    if (!checkedWhenLeft(box, reinforcement))
        return true;
    if (box == cbopiershape) {
        // A member with no shape cannot be designed: refused, not stored as -1.
        if (selectedShape() >= 0)
            return true;
        if (!quiet_) {
            box->setBackColor(invalidFieldColour);
            unusableCounts_.push_back(
                unusableEntryText("Member Shape", "empty", "choose a shape in the list."));
        }
        return false;
    }
    const auto& checked = field(box);
    if (!checkCount(checked))
        return false;
    if (box == cboRebarOffsetAngle) {
        if (checked.empty() && !quiet_) {
            checked.refuse();
            box->setText("0");
        }
        return true;
    }
    return checkAboveZero(checked);
}

// With English units a bar's diameter comes from the English bar table: a bar the table lacks
// would be stored as diameter 0, so it is refused.
bool frmPierInput::CheckBarSizeInTable(std::int16_t index) {
    auto* box = cboRebarSize[static_cast<std::size_t>(index)];
    if (settings().InputUnits != 0 || box->Text().empty())
        return true;
    const auto count = field(box).count();
    if (count && englishBarRow(project_.BarTables, *count) != 0)
        return true;
    return refuseNamed(field(box), "choose a bar the English bar table holds.");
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
        SaveMember();
        const bool reinforcement = chkEnableReinfParam->Value() == 1;
        project_.MemberData.EnableReinfParameters = toFlag(reinforcement);
        project_.MemberData.ReinfParametersSet = flagTrue;
        if (reinforcement)
            SaveReinforcement();
        project_.AnchorLocation = optAnchLocation[0]->Value() ? 0 : 1;
        project_.LightweightConcreteFactor = storedLightweightFactor(txtLightWtConcFactor->Text());
        return true;
    } catch (...) {
        if (!quiet_)
            platform::msgBox("There was an error saving the structure");
        RecordError(programName, "SaveStructure", moduleName);
        return false;
    }
}

// Writes project data: the concrete and steel values, the shape, its dimensions and the member
// type. Throws at the first box that holds no number.
void frmPierInput::SaveMember() {
    auto& concrete = project_.AnchorData.Concrete;
    for (auto* box : {cboConcreteCompressiveStrength, cboConcreteUnitWeight, cboClearCover,
                      cboRebarYieldStrength})
        field(box).value() = field(box).required();
    concrete.MemberShape = selectedShape();
    std::vector<platform::ComboBox*> dimensions{cboPierHeight};
    if (concrete.MemberShape == geometry::detail::rectangular)
        dimensions.insert(dimensions.end(), {cboPierDimX, cboPierDimZ});
    else if (concrete.MemberShape == geometry::detail::circular)
        dimensions.push_back(cboPierDiameter);
    else if (concrete.MemberShape == geometry::detail::octagonal)
        dimensions.push_back(cboPierOctSideLength);
    for (auto* box : dimensions)
        field(box).value() = field(box).required();
    takeOwnSizeAsExtent(concrete);
    if (lstMemberType->ListIndex() >= 0)
        project_.MemberData.MemberType =
            platform::trim(lstMemberType->List(lstMemberType->ListIndex()));
}

// Writes project data: the bar sizes (with English units their table rows and diameters and the
// tie spacing), the development length and top cover (0 gives the usual value) and the bar
// counts of the shape. Throws at the first box that holds no number.
void frmPierInput::SaveReinforcement() {
    auto& bars = project_.AnchorData.Reinforcement;
    bars.LongBarSize = field(cboRebarSize[0]).requiredCount();
    bars.TieBarSize = field(cboRebarSize[1]).requiredCount();
    if (settings().InputUnits == 0) {
        auto& state = programState();
        SetBarTableIndexes(project_, state);
        const auto& table = project_.BarTables.EngBars;
        bars.LongBarDiameter = geometry::detail::element(table, state.LongBarTableIndex).Diameter;
        bars.TieBarDiameter = geometry::detail::element(table, state.TieBarTableIndex).Diameter;
        auto& tieSpacing = field(cboTieSpacing);
        tieSpacing.value() = tieSpacing.required();
    }
    const float development = field(cboDevelopmentLength).required();
    bars.DevelopmentLength = development == 0 ? defaultDevelopmentLength : development;
    const float topCover = field(cboTopClearCover).required();
    bars.TopClearCover = topCover == 0 ? defaultTopClearCover : topCover;
    auto count = [this](std::size_t box) { return field(cboNumberRebars[box]).requiredCount(); };
    switch (project_.AnchorData.Concrete.MemberShape) {
    case geometry::detail::circular:
        bars.TotalBars = count(geometry::BarCountBox::Circular);
        bars.BarOffsetAngle = field(cboRebarOffsetAngle).required();
        break;
    case geometry::detail::octagonal:
        bars.TotalBars = octagonTotalBars(count(geometry::BarCountBox::PerSide));
        break;
    case geometry::detail::rectangular:
        bars.BarsXFace = count(geometry::BarCountBox::XFace);
        if (isPedestalOrColumn(memberTypeOf(project_)))
            bars.BarsZFace = count(geometry::BarCountBox::ZFace);
        break;
    default:
        break;
    }
}

// ---- Field handlers ----------------------------------------------------------------------------

void frmPierInput::ChangeClearCover() {
    if (const auto value = field(cboClearCover).number())
        project_.AnchorData.Reinforcement.ClearCover = *value;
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
    const auto value = field(cboConcreteCompressiveStrength).number();
    auto& concrete = project_.AnchorData.Concrete;
    if (value)
        concrete.CompressiveStrength = *value;
    SaveConcCompStrength();
    // fr follows f'c: a stored cracking strength never belongs to an older f'c.
    if (value && !bLoading)
        ComputeConcreteCrackingStrength(concrete);
    markProjectChanged();
}

void frmPierInput::ChangeConcreteUnitWeight() {
    auto& concrete = project_.AnchorData.Concrete;
    const auto value = field(cboConcreteUnitWeight).number();
    if (value)
        concrete.UnitWeight = *value;
    SaveConcUnitWt();
    // A refused entry leaves fr as it was before the entry.
    if (value && !bLoading)
        ComputeConcreteCrackingStrength(concrete);
    reset(cboConcreteUnitWeight);
    markProjectChanged();
}

void frmPierInput::ChangeRebarYieldStrength() {
    if (const auto value = field(cboRebarYieldStrength).number())
        project_.AnchorData.Reinforcement.YieldStrength = *value;
    SaveYieldStrength();
    reset(cboRebarYieldStrength);
    markProjectChanged();
}

void frmPierInput::ChangePierHeight() {
    reset(cboPierHeight);
    redrawUnlessLoading();
    markProjectChanged();
}

void frmPierInput::ChangePierWidth() {
    ChangeNumberRebars(geometry::BarCountBox::XFace);
    redrawUnlessLoading();
    reset(cboPierDimX);
    markProjectChanged();
}

void frmPierInput::ChangePierLength() {
    ChangeNumberRebars(geometry::BarCountBox::XFace);
    redrawUnlessLoading();
    reset(cboPierDimZ);
    markProjectChanged();
}

void frmPierInput::ChangePierDiameter() {
    takeOwnSizeAsExtent(project_.AnchorData.Concrete);
    ChangeNumberRebars(geometry::BarCountBox::Circular);
    redrawUnlessLoading();
    reset(cboPierDiameter);
    markProjectChanged();
}

void frmPierInput::ChangePierOctSideLength() {
    takeOwnSizeAsExtent(project_.AnchorData.Concrete);
    ChangeNumberRebars(geometry::BarCountBox::PerSide);
    redrawUnlessLoading();
    reset(cboPierOctSideLength);
    markProjectChanged();
}

void frmPierInput::ChangeRebarOffsetAngle() {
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
    markProjectChanged();
}

void frmPierInput::ChangeTopClearCover() {
    reset(cboTopClearCover);
    markProjectChanged();
}

void frmPierInput::cboNumberRebars_Change(std::int16_t index) {
    ChangeNumberRebars(index);
    // The X-face count re-applies the longitudinal bar, the Z-face count the tie bar.
    if (index == geometry::BarCountBox::XFace || index == geometry::BarCountBox::ZFace)
        if (const auto n = field(cboRebarSize[static_cast<std::size_t>(index)]).number())
            ChangeRebarSize(index, *n);
    reset(cboNumberRebars[static_cast<std::size_t>(index)]);
}

void frmPierInput::cboRebarSize_Change(std::int16_t index) {
    if (const auto n = field(cboRebarSize[static_cast<std::size_t>(index)]).number())
        ChangeRebarSize(index, *n);
    redraw();
}

void frmPierInput::ChangeRebarSize(std::int16_t index, float barNumber) {
    if (bLoading)
        return;
    // English bar numbers count eighths of an inch; other units give the diameter itself.
    const float diameter =
        project_.AnchorData.UnitSystem == 0 ? englishBarDiameter(barNumber) : barNumber;
    auto& bars = project_.AnchorData.Reinforcement;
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
    redrawUnlessLoading();
}

void frmPierInput::ChangePierShape(std::int16_t s) {
    for (std::size_t i = 0; i < fraPierDimensions.size(); ++i) {
        auto* panel = fraPierDimensions[i];
        panel->setVisible(static_cast<std::int16_t>(i) == s);
        if (static_cast<std::int16_t>(i) != s)
            continue;
        const Place p = placeOf(panel);
        setHeight(fraPierParameters, p.top + p.height + belowDimensions);
        const Place member = placeOf(fraPierParameters);
        setTop(chkEnableReinfParam, member.top + member.height + sectionGap);
        const Place check = placeOf(chkEnableReinfParam);
        setTop(fraRebarParameters, check.top + check.height + sectionGap);
    }
    for (std::size_t i = 0; i < fraRebarLayout.size(); ++i) {
        auto* panel = fraRebarLayout[i];
        panel->setVisible(static_cast<std::int16_t>(i) == s);
        if (static_cast<std::int16_t>(i) != s)
            continue;
        const Place p = placeOf(panel);
        setTop(fraTieBar, p.top + p.height + belowLayout);
        const Place tie = placeOf(fraTieBar);
        setHeight(fraRebarParameters, tie.top + tie.height + belowTieBar);
    }
    if (s == geometry::detail::rectangular) {
        fraAnchorLocation->show();
    } else if (s == geometry::detail::circular || s == geometry::detail::octagonal) {
        // A round or octagonal member carries its anchors in its top face.
        fraAnchorLocation->hide();
        project_.AnchorLocation = topFace;
    }
    project_.AnchorData.Concrete.MemberShape = s;
    if (!bLoading) {
        showHeldSizes(s);
        markProjectChanged();
    }
    refitControls();
}

// The size boxes of the shape chosen show the sizes the design holds for it where they are empty,
// as the page shows them when it opens, and the design takes the member of that shape: a circle
// chosen for an octagon is run on its own diameter, never on the octagon's width (an octagon
// chosen for a round pier once ran 24 in across flats with its side box empty). A size the design
// lacks leaves its box empty, refused when the page is left and named by Run.
void frmPierInput::showHeldSizes(std::int16_t s) {
    std::vector<platform::ComboBox*> sizes;
    if (s == geometry::detail::rectangular)
        sizes = {cboPierDimX, cboPierDimZ};
    else if (s == geometry::detail::circular)
        sizes = {cboPierDiameter};
    else if (s == geometry::detail::octagonal)
        sizes = {cboPierOctSideLength};
    for (auto* box : sizes)
        if (const auto& size = field(box); size.empty() && size.value() > 0)
            size.show();
    takeOwnSizeAsExtent(project_.AnchorData.Concrete);
}

void frmPierInput::lstMemberType_Click() {
    const int index = lstMemberType->ListIndex();
    if (index < 0)
        return;
    project_.MemberData.MemberType = platform::trim(lstMemberType->List(index));
    SetMemberTypeCaptions();
    FillFirstRebarList();
    redrawUnlessLoading();
}

void frmPierInput::FillFirstRebarList() {
    const std::string type(memberTypeOf(project_));
    project_.MemberData.MemberType = type;
    auto& first = field(cboNumberRebars[0]);
    if (isPedestalOrColumn(type)) {
        // A text that is no count stays as typed, to be refused in sight, not rounded away.
        const std::string typed = first.box()->Text();
        const auto kept = first.count();
        InitializeComboBox(first.box(), 1, 2, 8);
        first.box()->setText(kept ? countText(*kept) : typed);
    } else if (isWallBeamOrFooting(type)) {
        const auto kept = first.number();
        InitializeComboBox(first.box(), 6, 6, 6);
        first.box()->setText(kept ? platform::floatText(*kept) : std::string());
    }
}

void frmPierInput::chkEnableReinfParam_Click() {
    const bool checked = chkEnableReinfParam->Value() == 1;
    EnableReinforcementControls(checked);
    project_.MemberData.EnableReinfParameters = toFlag(checked);
}

void frmPierInput::optAnchLocation_Click(std::int16_t index) {
    project_.AnchorLocation = index;
    redrawUnlessLoading();
}

} // namespace kelvarin::input
