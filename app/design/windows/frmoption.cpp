/*
 * Builds and runs a dialog for rebar limits, reinforcement values and concrete defaults, held
 * partly in the current design and partly in the application's settings. Form_Load fills captions
 * and lists for the design's input units, then shows either the design's values or the stored
 * defaults, and last refills the bar size boxes, which need the bar counts obtained in the step
 * before. Edits pass through edited(), which colours unreadable boxes and sets changed_; a bar
 * size picked from a list goes into the design at once. Closing with changed_ set runs
 * ApplySettings, which checks the input, writes the settings, then the design, and only then marks
 * the project.
 */
#include "app/design/windows/frmoption.h"

#include "app/data/bar_tables.h"
#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/windows/frmrebartable.h"
#include "app/design/concrete_options.h"
#include "app/design/windows/dialog_support.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/fonts/fonts.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <array>
#include <exception>
#include <initializer_list>
#include <optional>
#include <utility>

namespace kelvarin::design {

namespace {

const char* const moduleName = "frmOption";

const char* const concOptionsSection = "ConcOptions";

// Frames and their rows, in twips: the frames are drawn wider than designed so that the longer
// captions and a modulus with its decimals show whole.
constexpr int frameLeft = 240;
constexpr int frameWidth = 9750;
constexpr int frameHeight = 1460;
// Each top leaves 280 twips below the frame before it: 480 + 1460 = 1940 against 2220, and 2220 +
// 1460 = 3680 against 3960. A change of frameHeight has to be carried into these by hand.
constexpr int frameTops[] = {480, 2220, 3960};
constexpr int rowTops[] = {420, 900};
constexpr int leftLabel = 120;
constexpr int rightLabel = 4800;
constexpr int labelWidth = 2640;
// Measured from the left of the label. A left box ends at 120 + 2700 + 1500 = 4320, before the
// right label at 4800; a right box ends at 9000, inside the 9750 of the frame.
constexpr int boxOffset = 2700;
constexpr int boxWidth = 1500;
constexpr int rowHeight = 315;

// Shows the procedure's own message, then reports the error.
void fail(const char* procedure, const std::string& message) {
    // Called mostly from catch blocks, so an exception out of the message box would escape the
    // caller's own handling. It is swallowed here, and the error is still recorded.
    try {
        platform::msgBox(message);
    } catch (...) {
    }
    RecordError(programName, procedure, moduleName);
}

std::string setting(const char* section, const char* key, const char* fallback) {
    return platform::GetSetting(platform::applicationTitle, section, key, fallback);
}

void saveSetting(const char* section, const char* key, const std::string& value) {
    platform::SaveSetting(platform::applicationTitle, section, key, value);
}

// A number as the dialog shows a single-precision value.
std::string shown(double value) {
    // A float widened to double carries a tail (0.005 becomes 0.00499999988...); narrowing it
    // again lets floatText work from the single-precision value.
    return platform::floatText(static_cast<float>(value));
}

// A box's number for the conversions that follow, kept in double as typed; nothing for a text
// that is no number or none a single-precision field can hold.
std::optional<double> typedNumber(const std::string& text) {
    // parseFloat serves only as the gate, so 1e39, beyond the largest float, is turned down; the
    // number handed back comes from parseNumber with its double digits kept for the unit
    // conversion.
    if (!platform::parseFloat(text))
        return std::nullopt;
    return platform::parseNumber(text);
}

// The bar yield strength: stored in psi, shown in the design's unit; a stored text that is no
// number shows as 0.
std::string yieldShown(const std::string& psiText, std::int16_t units) {
    // With 1000 psi to the ksi, a stored 60000 shows as 60 in a design whose unit is ksi.
    return shown(typedNumber(psiText).value_or(0.0) / yieldPsiPerShownUnit(units));
}

} // namespace

frmOption::frmOption(ProjectData& project, QWidget* owner)
    : platform::Form(owner), PVResizer1(*this), project_(project) {
    // Create and place.
    setCaption("Design Options");
    // A Qt widget with a parent is otherwise drawn inside it; the Window flag makes it a window of
    // its own while the owner still owns it.
    if (owner)
        setWindowFlags(Qt::Window);
    resize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));

    auto frame = [this](const char* caption, const char* name, int row) {
        auto* f = new platform::Frame(caption, this);
        boldCaption(*f, name);
        f->setFont(platform::makeFont("MS Sans Serif", 8.25, true));
        platform::placeTwips(*f, frameLeft, frameTops[row], frameWidth, frameHeight);
        return f;
    };
    // Adds one caption and its box to a frame and hands both back through the member pointers
    // passed by reference. The frame is their Qt parent and so deletes them. The row index picks
    // the top, and the box sits 45 twips above its label's top.
    auto pair = [](platform::Frame* f, const char* caption, int row, bool right,
                   platform::Label*& label, platform::ComboBox*& box) {
        const int left = right ? rightLabel : leftLabel;
        label = new platform::Label(caption, f);
        label->setFont(platform::makeFont("MS Sans Serif", 8.25));
        platform::placeTwips(*label, left, rowTops[row], labelWidth, rowHeight);
        box = new platform::ComboBox(true, f);
        box->setFont(platform::makeFont("MS Sans Serif", 8.25));
        platform::placeTwips(*box, left + boxOffset, rowTops[row] - 45, boxWidth, rowHeight);
    };

    fraRebar = frame("REBAR SIZES:", "fraRebar", 0);
    pair(fraRebar, "Max. Pier Long Rebar Size:", 0, false, lblRebarmax, cboRebarmax);
    pair(fraRebar, "Min. Pier Long Rebar Size:", 0, true, lblRebarmin, cboRebarmin);
    pair(fraRebar, "Max. Pier Tie Rebar Size:", 1, false, lblTieBarMax, cboTieBarMax);
    pair(fraRebar, "Min. Pier Tie Rebar Size:", 1, true, lblTieBarMin, cboTieBarMin);

    fraRebsteel = frame("REBAR PARAMETERS:", "fraRebsteel", 1);
    pair(fraRebsteel, "Yield Strength :", 0, false, lblSteelStr, cboSteelStr);
    pair(fraRebsteel, "Min. Rebar Spacing: ", 0, true, lblRebspac, cboRebsp);
    pair(fraRebsteel, "Min. Reinforcement Ratio:", 1, false, lblMinReinf, cboMinReinf);
    pair(fraRebsteel, "Max. Number of Bars:", 1, true, lblMaxbars, cboMaxbars);

    fraConcrete = frame("CONCRETE PARAMETERS:", "fraConcrete", 2);
    pair(fraConcrete, "Compressive Strength :", 0, false, lblConcStr, cboConcStr);
    pair(fraConcrete, "Unit Weight :", 0, true, lblConcunitwt, cboConcwt);
    pair(fraConcrete, "Modulus of Elasticity:", 1, false, lblElastModulus, cboElasModulus);
    pair(fraConcrete, "Concrete Cover:", 1, true, lblConCover, cboClearCover);

    // Design-time contents; nothing in the dialog refills these two lists.
    const char* ratios[] = {"0.0018", "0.0050", "0.0010", "0.0020"};
    // The order is that of the list, not of size, and the item data repeats the position, so a
    // reordering changes both together.
    for (int i = 0; i < 4; ++i) {
        cboMinReinf->AddItem(ratios[i]);
        cboMinReinf->setItemData(i, i);
    }
    // Gives 100, 200 and so on up to 600. The fallback of 800 in GetDefaultValuesFromReg is not
    // among them and is shown as text only.
    for (int i = 0; i < 6; ++i) {
        cboMaxbars->AddItem(std::to_string(100 * (i + 1)));
        cboMaxbars->setItemData(i, i);
    }
    // Set before the handlers are connected, so it does not count as an edit; ClearControlValues
    // empties it again during loading.
    cboElasModulus->setText("200000000");
    PVResizer1.capture();

    // Connect.
    platform::ComboBox* all[] = {cboConcStr,  cboConcwt,   cboElasModulus, cboClearCover,
                                 cboSteelStr, cboRebsp,    cboMaxbars,     cboMinReinf,
                                 cboRebarmax, cboRebarmin, cboTieBarMax,   cboTieBarMin};
    for (platform::ComboBox* box : all)
        numberBox(*box);
    // These two boxes feed the default modulus, so a change in either recomputes it before the box
    // itself is marked. The modulus box can therefore be overwritten after a person has typed into
    // it.
    for (platform::ComboBox* box : {cboConcStr, cboConcwt}) {
        auto changed = [this, box] {
            ignoringErrors([&] { ComputeDefaultElasticModulus(); });
            edited(box);
        };
        box->Change.connect(changed);
        box->Click.connect(changed);
    }
    for (platform::ComboBox* box :
         {cboElasModulus, cboClearCover, cboSteelStr, cboRebsp, cboMaxbars, cboMinReinf}) {
        box->Change.connect([this, box] { edited(box); });
        box->Click.connect([this, box] { edited(box); });
    }
    // The procedure names go along only to label an error recorded by storeBarSize. Typing into
    // these boxes marks them as edited; a pick from the list also stores the size.
    const std::pair<platform::ComboBox*, const char*> barBoxes[] = {
        {cboRebarmax, "cboRebarmax_Click"},
        {cboRebarmin, "cboRebarmin_Click"},
        {cboTieBarMax, "cboTieBarMax_Click"},
        {cboTieBarMin, "cboTieBarMin_Click"}};
    for (auto [box, procedure] : barBoxes) {
        box->Change.connect([this, box = box] { edited(box); });
        // The init captures copy both pointers out of the structured binding, so the handler does
        // not depend on the loop's variables after the constructor has returned.
        box->Click.connect([this, box = box, procedure = procedure] {
            // Emptying the list is no pick.
            if (box->ListIndex() < 0)
                return;
            storeBarSize(box, procedure);
            edited(box);
        });
    }
}

// Looked up afresh on each call instead of being kept as a member, so it follows whichever design
// is current. The const covers the form's own members; the settings returned can be written.
DesignSettings& frmOption::designSettings() const {
    return currentDesign(project_).Settings;
}

// A box is marked while it holds a text that is no number the design keeps (every character
// reaches it: a letter dropped would join the digits around it, "1x3" into 13); OK names it.
void frmOption::edited(platform::ComboBox* box) {
    // White is restored only over the refusal colour, so another background stays as it is. An
    // empty box counts as readable and loses its mark here; CheckFieldNotEmpty deals with it on
    // applying.
    ignoringErrors([&] {
        if (!readable(box))
            box->setBackColor(refusedField);
        else if (box->BackColor() == refusedField)
            box->setBackColor(white);
    });
    // Outside the guarded block, so the edit counts even if colouring the box failed. Without it
    // Form_Unload would drop the input without a word.
    changed_ = true;
}

// The single place that tells the 16-bit boxes from the others: both the parsing in readable() and
// the wording in CheckFieldReadable follow it, so a new whole number box has to be added here.
bool frmOption::wholeNumberBox(const platform::ComboBox* box) const {
    return box == cboMaxbars || box == cboRebarmax || box == cboRebarmin || box == cboTieBarMax ||
           box == cboTieBarMin;
}

// A 16-bit whole number for the bar count and the bar sizes, a single-precision value for the
// others.
bool frmOption::readable(platform::ComboBox* box) const {
    const std::string text = box->Text();
    // Emptiness has its own check and message. It also lets the modulus box stay empty, since
    // CheckInput does not demand a text there.
    if (text.empty())
        return true;
    // The same text can pass in one box and fail in another: 40000 is fine as a modulus but too
    // large for a bar count, where 32767 is the limit.
    return wholeNumberBox(box) ? platform::parseInt16(text).has_value()
                               : platform::parseFloat(text).has_value();
}

void frmOption::Form_Load() {
    try {
        // Must come first, because it empties the boxes that the next step fills. If it or the
        // loading of the values fails, the bar size lists are not filled either.
        if (!PopulateControls())
            return;
        // A nonzero English maximum in the design is taken as the sign that it holds saved values,
        // whatever the input units; settingsApplied_ covers a form that has already applied.
        const bool saved = settingsApplied_ || designSettings().MaxEngLongBarSize != 0;
        if (!(saved ? GetSavedValues() : GetDefaultValuesFromReg()))
            return;
        PopulateMaxMinBarSizes();
        // Filling the boxes from code can run the same handlers as typing does, so the flag is
        // cleared last; otherwise closing an untouched dialog would apply it.
        changed_ = false;
    } catch (...) {
        RecordError(programName, "Form_Load", moduleName);
    }
}

void frmOption::Form_Unload(std::int16_t& Cancel) {
    (void)Cancel; // closing never waits for a valid input
    // If ApplySettings refuses the input, the message is shown and the window still closes,
    // leaving the typed values unstored. Bar sizes picked from a list are already in the design by
    // then.
    if (changed_)
        ApplySettings();
}

bool frmOption::ClearControlValues() {
    try {
        // The bar count and the reinforcement ratio are left out on purpose of their lists: those
        // are filled once in the constructor, and clearing them would leave them empty for good.
        for (platform::ComboBox* box :
             {cboConcStr, cboConcwt, cboClearCover, cboElasModulus, cboSteelStr, cboRebsp,
              cboRebarmax, cboRebarmin, cboTieBarMax, cboTieBarMin}) {
            box->Clear();
            box->setText("");
        }
        return true;
    } catch (...) {
        fail("ClearControlValues", "There was an error clearing the items in the controls");
        return false;
    }
}

// Returns false only when the clearing fails, in which case two messages appear, the one from
// ClearControlValues and this one. A failed caption or list step is reported but still gives true,
// so the values are loaded all the same.
bool frmOption::PopulateControls() {
    const char* message = "There was an error populating the values in the controls";
    if (!ClearControlValues()) {
        fail("PopulateControls", message);
        return false;
    }
    // A failed caption or list step is told and the next step follows.
    auto step = [&](auto&& action) {
        try {
            action();
        } catch (...) {
            fail("PopulateControls", message);
        }
    };
    // Stays -1 if the units cannot be read. The switch then takes its default branch: the captions
    // keep their designed texts and the cleared lists stay empty, though values can still be
    // typed.
    std::int16_t units = -1;
    step([&] { units = designSettings().InputUnits; });
    switch (units) {
    case 0:
        step([&] {
            lblConcStr->setCaption("Compressive Strength: (psi)");
            lblConcunitwt->setCaption("Unit Weight: (pcf)");
            lblConCover->setCaption("Concrete Cover: (in)");
            lblElastModulus->setCaption("Modulus of Elasticity: (psi)");
            lblSteelStr->setCaption("Yield Strength: (ksi)");
            lblRebspac->setCaption("Min Rebar spacing: (in)");
        });
        step([&] {
            // Strengths are listed in psi here but yield strengths in ksi, as the captions say;
            // yieldPsiPerShownUnit bridges the difference when the yield is loaded and saved.
            addNumbers(*cboConcStr, 2000, 6000, 500);
            addNumbers(*cboConcwt, 140, 160, 5);
            addNumbers(*cboClearCover, 1, 6, 1);
            addNumbers(*cboElasModulus, 3000000, 6000000, 1000000);
            addNumbers(*cboSteelStr, 30, 70, 10);
            addNumbers(*cboRebsp, 1, 6, 1);
        });
        break;
    case 1:
        step([&] {
            lblConcStr->setCaption("Compressive Strength: (kg/sq cm)");
            lblConcunitwt->setCaption("Unit Weight: (kg/cu m)");
            lblConCover->setCaption("Concrete Cover: (mm)");
            lblElastModulus->setCaption("Modulus of Elasticity: (kg/sq cm)");
            lblSteelStr->setCaption("Yield Strength: (kg/sq cm)");
            lblRebspac->setCaption("Min Rebar spacing: (mm)");
        });
        step([&] {
            addNumbers(*cboConcStr, 140, 420, 35);
            // The metric counterpart of 140 to 160 pcf: 140 pcf is about 2243 kg/cu m and 5 pcf
            // about 80, so four steps reach 2243 + 320 = 2563.
            addNumbers(*cboConcwt, 2243, 2563, 80);
            addNumbers(*cboClearCover, 25, 150, 25);
            addNumbers(*cboElasModulus, 200000, 600000, 100000);
            // Steps of 703, which is 10 ksi in kg/sq cm: 2100 + 703 = 2803, and so on to 4912.
            addNumbers(*cboSteelStr, {2100, 2803, 3506, 4209, 4912});
            addNumbers(*cboRebsp, 25, 150, 25);
        });
        break;
    case 2:
        step([&] {
            lblConcStr->setCaption("Compressive Strength: (MPa)");
            lblConcunitwt->setCaption("Unit Weight: (kN/cu m)");
            lblConCover->setCaption("Concrete Cover: (mm)");
            lblElastModulus->setCaption("Modulus of Elasticity: (MPa)");
            lblSteelStr->setCaption("Yield Strength: (MPa)");
            lblRebspac->setCaption("Min Rebar spacing: (mm)");
        });
        step([&] {
            addNumbers(*cboConcStr, 20, 50, 5);
            addNumbers(*cboConcwt, 22, 25, 1);
            addNumbers(*cboClearCover, 25, 150, 25);
            addNumbers(*cboElasModulus, 20000, 40000, 5000);
            // Spelled out because the last entry breaks the step of 50.
            addNumbers(*cboSteelStr, {250, 300, 350, 400, 450, 460});
            addNumbers(*cboRebsp, 25, 150, 25);
        });
        break;
    default:
        break;
    }
    return true;
}

// Loads the stored defaults, each with a fallback for a key not yet written. Only the yield
// strength is converted to the design's unit; the other texts are shown just as they were stored.
bool frmOption::GetDefaultValuesFromReg() {
    try {
        cboMaxbars->setText(setting(rebarOptionsSection, "Piermaxbars", "800"));
        cboMinReinf->setText(setting(rebarOptionsSection, "MinPierReinf", "0.005"));
        cboConcStr->setText(setting(concOptionsSection, "ConcCompStrength", "3000"));
        cboConcwt->setText(setting(concOptionsSection, "ConcUnitWt", "150"));
        cboClearCover->setText(setting(concOptionsSection, "ConcCover", "3"));
        // After the strength and the unit weight: the stored modulus is shown, not theirs.
        cboElasModulus->setText(setting(concOptionsSection, "ConcElasMod", "3320560"));
        cboSteelStr->setText(yieldShown(setting(rebarOptionsSection, "YieldStrength", "60000"),
                                        designSettings().InputUnits));
        cboRebsp->setText(setting(rebarOptionsSection, "MinRebarSpacing", "3"));
        // The counts passed here are the ones PopulateMaxMinBarSizes later loops over, so a
        // failure ends the loading before that step.
        if (!SetRebarSizes(engBarCount_, metBarCount_))
            return false;
        return AddRebarsToCollection(project_, engBarCount_, metBarCount_);
    } catch (...) {
        fail("GetDefaultValuesFromReg",
             "There was an error obtaining default values from the registry");
        return false;
    }
}

// The counterpart of GetDefaultValuesFromReg for a design that already has values. No modulus is
// loaded: it follows from the strength and unit weight through their change handlers.
bool frmOption::GetSavedValues() {
    try {
        const DesignSettings& s = designSettings();
        cboConcStr->setText(shown(s.ConcreteStrength));
        cboConcwt->setText(shown(s.ConcreteUnitWeight));
        cboClearCover->setText(shown(s.ClearCover));
        cboSteelStr->setText(shown(s.RebarYieldStrength / yieldPsiPerShownUnit(s.InputUnits)));
        cboRebsp->setText(shown(s.MinRebarSpacing));
        cboMinReinf->setText(shown(s.MinReinforcementRatio));
        cboMaxbars->setText(std::to_string(s.MaxBarCount));
        if (!SetRebarSizes(engBarCount_, metBarCount_))
            return false;
        // Read again after SetRebarSizes, so the limits shown are those in force once it has run.
        const DesignSettings& now = designSettings();
        auto show = [this](std::int16_t maxLong, std::int16_t minLong, std::int16_t maxTie,
                           std::int16_t minTie) {
            cboRebarmax->setText(std::to_string(maxLong));
            cboRebarmin->setText(std::to_string(minLong));
            cboTieBarMax->setText(std::to_string(maxTie));
            cboTieBarMin->setText(std::to_string(minTie));
        };
        // Chosen by the design's units, while PopulateMaxMinBarSizes goes by the table shown. In
        // Form_Load that method runs next and sets these four texts anew.
        if (now.InputUnits == 0)
            show(now.MaxEngLongBarSize, now.MinEngLongBarSize, now.MaxEngTieBarSize,
                 now.MinEngTieBarSize);
        else if (now.InputUnits == 1 || now.InputUnits == 2)
            show(now.MaxMetLongBarSize, now.MinMetLongBarSize, now.MaxMetTieBarSize,
                 now.MinMetTieBarSize);
        return true;
    } catch (...) {
        fail("GetSavedValues", "There was an error populating the saved values into the controls");
        return false;
    }
}

bool frmOption::PopulateMaxMinBarSizes() {
    try {
        platform::ComboBox* boxes[] = {cboRebarmax, cboRebarmin, cboTieBarMax, cboTieBarMin};
        for (platform::ComboBox* box : boxes) {
            box->Clear();
            box->setText("");
        }
        // English wins if both flags are set. With neither, the four boxes stay empty and this
        // still counts as success; CheckInput will then ask for a size in each.
        const BarTableShownFlags shownTable = barTableShown();
        if (!shownTable.English && !shownTable.Metric)
            return true;
        const bool english = shownTable.English;
        const BarTableState& bars = barTableState();
        const auto& sizes = english ? bars.EngBarSizes : bars.MetBarSizes;
        const int count = english ? engBarCount_ : metBarCount_;
        // The size tables are read from index 1 up to and including the count. A count beyond the
        // table makes at() throw, which ends in the message below instead of a read out of bounds.
        for (int i = 1; i <= count; ++i)
            for (platform::ComboBox* box : boxes)
                box->AddItem(std::to_string(sizes.at(static_cast<std::size_t>(i))));

        const char* section = english ? engRebarSection : metRebarSection;
        struct Limit {
            const char* key;
            const char* fallback;
            std::int16_t design;
        };
        const DesignSettings& s = designSettings();
        // The order must match that of boxes above (longest maximum and minimum first, then the
        // ties), because the loops below pair the two by index alone.
        const std::array<Limit, 4> limits =
            english ? std::to_array<Limit>({
                          {"MaxEngLongBarSize", "9", s.MaxEngLongBarSize},
                          {"MinEngLongBarSize", "3", s.MinEngLongBarSize},
                          {"MaxEngTieBarSize", "9", s.MaxEngTieBarSize},
                          {"MinEngTieBarSize", "3", s.MinEngTieBarSize},
                      })
                    : std::to_array<Limit>({
                          {"MaxMetLongBarSize", "35", s.MaxMetLongBarSize},
                          {"MinMetLongBarSize", "10", s.MinMetLongBarSize},
                          {"MaxMetTieBarSize", "35", s.MaxMetTieBarSize},
                          {"MinMetTieBarSize", "10", s.MinMetTieBarSize},
                      });
        for (int b = 0; b < 4; ++b) {
            boxes[b]->setText(setting(section, limits[b].key, limits[b].fallback));
            if (limits[b].design != 0)
                boxes[b]->setText(std::to_string(limits[b].design));
        }
        // Writes back what is now shown, so merely opening the dialog brings the settings in line
        // with the design and creates the keys on first use.
        for (int b = 0; b < 4; ++b)
            saveSetting(section, limits[b].key, boxes[b]->Text());
        return true;
    } catch (...) {
        fail("PopulateMaxMinBarSizes", "There was an error populating the max and min bar sizes.");
        return false;
    }
}

void frmOption::storeBarSize(platform::ComboBox* box, const char* procedure) {
    try {
        // A text that is no 16-bit number raises an error that the catch below only records: the
        // design keeps its old limit and no message appears.
        const auto value = platform::parseInt16(box->Text());
        if (!value)
            platform::raiseError(platform::ErrorNumber::TypeMismatch);
        const std::int16_t size = *value;
        DesignSettings& s = designSettings();
        const BarTableShownFlags table = barTableShown();
        const bool longBar = box == cboRebarmax || box == cboRebarmin;
        // The longitudinal limits follow the design's units, the tie limits the table shown last.
        const bool english = longBar ? s.InputUnits == 0 : table.English;
        const bool metric =
            longBar ? (s.InputUnits == 1 || s.InputUnits == 2) : (!table.English && table.Metric);
        // Stays null when neither unit system applies, and then nothing is stored. For example,
        // with input units 2 a pick in cboRebarmax goes to MaxMetLongBarSize and leaves the
        // English limit alone.
        std::int16_t* field = nullptr;
        if (box == cboRebarmax)
            field = english ? &s.MaxEngLongBarSize : metric ? &s.MaxMetLongBarSize : nullptr;
        else if (box == cboRebarmin)
            field = english ? &s.MinEngLongBarSize : metric ? &s.MinMetLongBarSize : nullptr;
        else if (box == cboTieBarMax)
            field = english ? &s.MaxEngTieBarSize : metric ? &s.MaxMetTieBarSize : nullptr;
        else if (box == cboTieBarMin)
            field = english ? &s.MinEngTieBarSize : metric ? &s.MinMetTieBarSize : nullptr;
        if (field)
            *field = size;
    } catch (...) {
        RecordError(programName, procedure, moduleName);
    }
}

void frmOption::ComputeDefaultElasticModulus() {
    try {
        // Until both boxes hold a number the modulus stays as it is.
        const auto strength = typedNumber(cboConcStr->Text());
        const auto unitWeight = typedNumber(cboConcwt->Text());
        if (!strength || !unitWeight)
            return;
        const auto modulus =
            defaultElasticModulus(designSettings().InputUnits, *strength, *unitWeight);
        // No result leaves the modulus box as it was. Errors here are recorded without a message,
        // since this runs again with each change of the strength or unit weight.
        if (modulus)
            cboElasModulus->setText(platform::doubleText(*modulus));
    } catch (...) {
        RecordError(programName, "ComputeDefaultElasticModulus", moduleName);
    }
}

// Focus and colour are set before the message, so the field is already marked while the person
// reads it. The colour goes once edited() finds a readable text.
void frmOption::refuse(platform::ComboBox* box, const char* message) {
    box->setFocus();
    box->setBackColor(refusedField);
    platform::msgBox(message);
}

bool frmOption::CheckFieldNotEmpty(platform::ComboBox* box) {
    if (!box->Text().empty())
        return true;
    refuse(box, "Please enter appropriate data in the highlighted field.");
    return false;
}

// A text that is no number the design keeps is named with the caption of its box.
bool frmOption::CheckFieldReadable(platform::ComboBox* box) {
    if (readable(box))
        return true;
    const std::pair<platform::ComboBox*, platform::Label*> captions[] = {
        {cboConcStr, lblConcStr},          {cboConcwt, lblConcunitwt},
        {cboElasModulus, lblElastModulus}, {cboClearCover, lblConCover},
        {cboSteelStr, lblSteelStr},        {cboRebsp, lblRebspac},
        {cboMaxbars, lblMaxbars},          {cboMinReinf, lblMinReinf},
        {cboRebarmax, lblRebarmax},        {cboRebarmin, lblRebarmin},
        {cboTieBarMax, lblTieBarMax},      {cboTieBarMin, lblTieBarMin}};
    std::string caption;
    for (const auto& [captioned, label] : captions)
        if (captioned == box)
            caption = label->Caption();
    // Cuts the unit and the colon off: "Yield Strength: (ksi)" becomes "Yield Strength". In a
    // caption without a colon find gives npos, and substr then keeps the whole text.
    caption = caption.substr(0, caption.find(':'));
    const std::string message = unusableEntryText(
        caption, box->Text(),
        wholeNumberBox(box) ? "enter a whole number up to 32767." : "enter a number.");
    refuse(box, message.c_str());
    return false;
}

bool frmOption::CheckFieldNonZero(platform::ComboBox* box) {
    // Left to CheckFieldNotEmpty, which CheckInput runs first, so an empty box is not reported a
    // second time as zero.
    if (box->Text().empty())
        return true;
    // A text that does not read as a number, or as one the design can hold (a single-precision
    // value, a 16-bit bar count), counts as zero.
    const bool nonZero = box == cboMaxbars ? platform::parseInt16(box->Text()).value_or(0) != 0
                                           : platform::parseFloat(box->Text()).value_or(0) != 0;
    if (nonZero)
        return true;
    refuse(box, "Please enter a non-zero value in the highlighted field.");
    return false;
}

// Three passes over the boxes: filled in, readable, not zero. The first refusal ends the check, so
// one message appears at a time. The modulus takes part only in the second pass; the bar sizes are
// not tested for zero.
bool frmOption::CheckInput() {
    try {
        for (platform::ComboBox* box :
             {cboConcStr, cboConcwt, cboClearCover, cboSteelStr, cboRebsp, cboMinReinf, cboMaxbars,
              cboRebarmax, cboRebarmin, cboTieBarMax, cboTieBarMin})
            if (!CheckFieldNotEmpty(box))
                return false;
        for (platform::ComboBox* box :
             {cboConcStr, cboConcwt, cboElasModulus, cboClearCover, cboSteelStr, cboRebsp,
              cboMinReinf, cboMaxbars, cboRebarmax, cboRebarmin, cboTieBarMax, cboTieBarMin})
            if (!CheckFieldReadable(box))
                return false;
        // The bar count goes into the design as a number, so it is checked as the others are.
        for (platform::ComboBox* box :
             {cboConcStr, cboConcwt, cboClearCover, cboSteelStr, cboRebsp, cboMinReinf, cboMaxbars})
            if (!CheckFieldNonZero(box))
                return false;
        return true;
    } catch (...) {
        fail("CheckInput", "There was an unknown error checking the design parameters input.");
        return false;
    }
}

bool frmOption::SaveRegistryValues() {
    try {
        saveSetting(rebarOptionsSection, "Piermaxbars", cboMaxbars->Text());
        saveSetting(rebarOptionsSection, "MinPierReinf", cboMinReinf->Text());
        saveSetting(concOptionsSection, "ConcCompStrength", cboConcStr->Text());
        saveSetting(concOptionsSection, "ConcUnitWt", cboConcwt->Text());
        saveSetting(concOptionsSection, "ConcCover", cboClearCover->Text());
        // Stored in psi, as the member page reads it.
        const double psi = typedNumber(cboSteelStr->Text()).value() *
                           yieldPsiPerShownUnit(designSettings().InputUnits);
        saveSetting(rebarOptionsSection, "YieldStrength", shown(psi));
        saveSetting(rebarOptionsSection, "MinRebarSpacing", cboRebsp->Text());
        return true;
    } catch (...) {
        fail("SaveRegistryValues", "There was an error saving registry values.");
        return false;
    }
}

// The reinforcement values that only this dialog keeps go into the design, so that the next
// opening shows what was applied. The strength, unit weight, cover and yield strength of the
// design belong to the member page; the dialog changes only their defaults.
bool frmOption::SaveStructure() {
    try {
        // Checked by CheckInput: each box holds a number.
        const float spacing = platform::parseFloat(cboRebsp->Text()).value();
        const float ratio = platform::parseFloat(cboMinReinf->Text()).value();
        const std::int16_t bars = platform::parseInt16(cboMaxbars->Text()).value();
        DesignSettings& s = designSettings();
        s.MinRebarSpacing = spacing;
        s.MinReinforcementRatio = ratio;
        s.MaxBarCount = bars;
        return true;
    } catch (...) {
        fail("SaveStructure", "There was an error saving the structure");
        return false;
    }
}

// Each step runs only if the one before succeeded, so refused input reaches neither the settings
// nor the design, and a failed write of the settings leaves the design alone.
void frmOption::ApplySettings() {
    try {
        if (!CheckInput())
            return;
        if (!SaveRegistryValues())
            return;
        if (!SaveStructure())
            return;
        markInputChanged();
        // Cleared only after everything is stored, so closing does not apply a second time; after
        // a failure it stays set and closing tries again. settingsApplied_ makes a later load show
        // the design's values instead of the defaults.
        changed_ = false;
        settingsApplied_ = true;
        markProjectChanged();
    } catch (...) {
        RecordError(programName, "ApplySettings", moduleName);
    }
}

} // namespace kelvarin::design
