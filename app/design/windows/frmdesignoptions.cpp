/*
 * Shows and runs the modal dialog in which the user picks the ACI 318 edition, overrides the psi
 * factors and sets the strength reduction (phi) factors of a project. The constructor builds four
 * tab pages and connects the handlers, and Form_Load hides two of the pages and fills the rest
 * from the project through LoadStructure. Values travel as a FactorFields: readFactorFields takes
 * it from the controls, helper functions check, load or correct it against the project, and
 * showFactorFields writes it back. OK and Apply first pass refuseUnreadableField, then
 * ApplySettings stores the settings and the project data. The flags loading_ and unitsQuiet_ mute
 * the click handlers while code, not the user, changes a control.
 */
#include "app/design/windows/frmdesignoptions.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/data/project_data.h"
#include "app/data/settings_readers.h"
#include "app/design/design_run.h"
#include "app/design/windows/dialog_support.h"
#include "platform/dialogs/dialogs.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/fonts/fonts.h"
#include "platform/prompts/prompts.h"
#include "platform/settings/settings.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QScopedValueRollback>
#include <QScreen>
#include <QStyleOptionComboBox>
#include <QStylePainter>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <algorithm>
#include <cctype>

namespace kelvarin::design {

namespace {

// Names this form in every RecordError call below, next to the name of the method that failed.
const char* const moduleName = "frmDesignOptions";

constexpr platform::OleColour darkBlue = platform::rgb(0, 0, 128);
constexpr platform::OleColour darkRed = platform::rgb(128, 0, 0);
constexpr platform::OleColour blue = platform::rgb(0, 0, 255);
constexpr platform::OleColour black = platform::rgb(0, 0, 0);

// Sizes are in twips, 1440 to the inch, and go through twipsToPixels or placeTwips before use. At
// 96 dpi a pixel is 15 twips, so the tab control is 481 by 549 pixels.
constexpr int tabWidth = 7215;
constexpr int tabHeight = 8235;
constexpr int buttonWidth = 1215;
constexpr int buttonHeight = 375;

// The position is the unit number held in the settings and saved as InpUnits and OutUnits: 0, 1 or
// 2. Reordering the names would change what stored numbers mean.
const char* const unitNames[] = {"English", "Metric", "SI"};

// The label's font is copied, changed and set back, so its family and size stay as they were and
// the weight alone differs.
void paint(platform::Label& label, platform::OleColour colour, bool bold) {
    label.setForeColor(colour);
    QFont f = label.font();
    f.setBold(bold);
    label.setFont(f);
}

// Makes one phi combo with a single list entry. Its text can also be typed or set from code to a
// value outside the list, which is why the constructor checks every change of it.
platform::ComboBox* phiBox(const char* listItem, QWidget* parent) {
    auto* box = new platform::ComboBox(true, parent);
    box->AddItem(listItem);
    box->setFixedWidth(platform::twipsToPixels(1095));
    return box;
}

// The code combo shows the edition alone of its item texts ("ACI 318 - 2008|0|ACI 318 - 2008");
// the texts themselves are what the dialog stores and compares.
QString editionOf(const QString& itemText) {
    // Gives the part before the first bar; a text without a bar comes back whole.
    return itemText.section('|', 0, 0);
}

// Shortens the texts in the drop-down list as they are drawn. The items keep their full text, so
// List() still returns what SaveRegistryValues stores.
class EditionDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QString displayText(const QVariant& value, const QLocale& locale) const override {
        return editionOf(QStyledItemDelegate::displayText(value, locale));
    }
};

// The delegate covers the open list alone, so the closed box needs its own painting as well; both
// go through editionOf and must stay in step.
class EditionCombo : public platform::ComboBox {
public:
    explicit EditionCombo(QWidget* parent) : platform::ComboBox(false, parent) {
        // The combo is the delegate's parent, so the two are destroyed together.
        setItemDelegate(new EditionDelegate(this));
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QStylePainter painter(this);
        QStyleOptionComboBox option;
        initStyleOption(&option);
        // The change is made in the local style option, after initStyleOption has filled it, so
        // the combo's own current text is untouched.
        option.currentText = editionOf(option.currentText);
        // Draws the frame and arrow first and then the shortened text over them; the second call
        // is needed because the complex control does not include the label.
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }
};

// A unit number outside 0 to 2, which stored settings may hold, gives an empty name rather than a
// read past the array.
std::string unitName(int index) {
    return index >= 0 && index <= 2 ? unitNames[index] : std::string();
}

} // namespace

// Blocks until the dialog is closed, as it is shown modally. The form lives on the stack, so its
// child controls go with it when this returns, and none of their pointers may be kept elsewhere.
void showDesignOptions(ProjectData& project) {
    frmDesignOptions dialog(project, platform::mainForm());
    dialog.Show(platform::ShowMode::Modal);
    dialog.Unload();
}

// Builds every page before connecting any handler, since the handlers reach controls on several
// pages. The project is held by reference and must outlive the dialog. Values of the project are
// not read into the fields here; Form_Load does that.
frmDesignOptions::frmDesignOptions(ProjectData& project, QWidget* owner)
    : platform::Form(owner), project_(project) {
    // Create and place.
    setCaption("Design Options");
    // A fixed dialog without minimise and maximise boxes, kept off the task bar.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // The designed width is the window's outer one, borders included: the inside is as wide as
    // the tab control, and no blank strip stands right of it.
    setFixedSize(platform::twipsToPixels(tabWidth), platform::twipsToPixels(designHeight));
    // Lets the form see each key before the focused control does; the filtering in Form_KeyPress
    // depends on it.
    KeyPreview = true;

    sstabOptions = new platform::TabStrip(this);
    platform::placeTwips(*sstabOptions, 0, 0, tabWidth, tabHeight);
    // The order must match the constants generalTab, concreteTab, designFactorsTab and
    // phiFactorsTab, which are used as page indexes just below and in Form_Load.
    const char* tabCaptions[] = {"General", "Concrete / Reinforcement", "Design Factors",
                                 "Strength Reduction Factors"};
    for (const char* caption : tabCaptions)
        sstabOptions->addTab(new QWidget, caption);
    buildGeneralTab(sstabOptions->widget(generalTab));
    buildConcreteTab(sstabOptions->widget(concreteTab));
    buildDesignFactorsTab(sstabOptions->widget(designFactorsTab));
    buildPhiFactorsTab(sstabOptions->widget(phiFactorsTab));

    const char* buttonCaptions[] = {"&OK", "&Apply", "&Cancel"};
    for (int i = 0; i < 3; ++i) {
        cmdAction[i] = new platform::CommandButton(buttonCaptions[i], this);
        // Without this, Enter could press a button of the dialog by itself; here Enter is meant to
        // do nothing.
        cmdAction[i]->setAutoDefault(false);
        // Lines the buttons up against the right edge with 60 twips after each. With a pitch of
        // 1275 they start at 7215 - 3825 = 3390, then 4665 and 5940, and the last ends at 7155.
        platform::placeTwips(*cmdAction[i],
                             tabWidth - 3 * (buttonWidth + 60) + i * (buttonWidth + 60),
                             tabHeight + 150, buttonWidth, buttonHeight);
    }

    // Connect.
    for (int i = 0; i < 3; ++i)
        cmdAction[i]->Click.connect([this, i] { cmdAction_Click(i); });
    // Connected only now, so the starting values that the page builders set do not run the
    // handlers on a half-built dialog.
    pvcboDesignCode->Click.connect([this] { pvcboDesignCode_Click(); });
    chkPsiFactors->Click.connect([this] { chkPsiFactors_Click(); });
    chkUseDefaults->Click.connect([this] { chkUseDefaults_Click(); });
    for (int i = 0; i < 3; ++i) {
        optInpunits[i]->Click.connect([this, i] { optInpunits_Click(i); });
        optOutunits[i]->Click.connect([this, i] { optOutunits_Click(i); });
        cmdColor[i]->Click.connect([this, i] { cmdColor_Click(i); });
    }
    // A refused field turns white again when it changes; a psi field whose text is no number
    // (a letter or a sign reaches it, see Form_KeyPress) is marked while it holds it.
    for (int i = 1; i <= psiFieldCount; ++i) {
        // The pointer is copied into a local so that the handler captures the box itself;
        // capturing the loop counter by reference would leave it dangling.
        platform::TextBox* box = txtPsiFactors[i];
        box->Change.connect([box] {
            const std::string text = box->Text();
            // An empty psi field counts as acceptable here and stays white; the mark is for text
            // that readFactor cannot turn into a number.
            box->setBackColor(text.empty() || readFactor(text) ? white : refusedField);
        });
    }
    // A phi box is marked while it holds a text that is no factor the design takes (no number,
    // 0 or less, above 1): OK names it rather than storing the default in its place.
    for (platform::ComboBox* box : phiBoxList())
        box->Change.connect(
            [box] { box->setBackColor(usablePhiText(box->Text()) ? white : refusedField); });
}

// Fills the page for units, codes and display. Form_Load hides the page, but its controls must
// exist all the same: SaveRegistryValues reads the unit buttons and the decimal box, and
// GetDefaultValuesFromReg writes to them.
void frmDesignOptions::buildGeneralTab(QWidget* page) {
    auto* layout = new QGridLayout(page);

    auto* inputFrame = new platform::Frame("INPUT UNITS:", page);
    auto* outputFrame = new platform::Frame("OUTPUT UNITS:", page);
    auto* inputLayout = new QVBoxLayout(inputFrame);
    auto* outputLayout = new QVBoxLayout(outputFrame);
    for (int i = 0; i < 3; ++i) {
        optInpunits[i] = new platform::OptionButton(unitNames[i], inputFrame);
        optOutunits[i] = new platform::OptionButton(unitNames[i], outputFrame);
        inputLayout->addWidget(optInpunits[i]);
        outputLayout->addWidget(optOutunits[i]);
        // Leaves English as the one unit that can be clicked; Metric and SI are shown greyed.
        optInpunits[i]->setEnabled(i == 0);
        optOutunits[i]->setEnabled(i == 0);
    }
    // One button of each group is set from the start, so selectedUnit finds a choice even before
    // stored values are read.
    optInpunits[0]->setValue(true);
    optOutunits[0]->setValue(true);
    layout->addWidget(inputFrame, 0, 0);
    layout->addWidget(outputFrame, 0, 1);

    fraCodes = new platform::Frame("CODES:", page);
    auto* codesLayout = new QGridLayout(fraCodes);
    const char* codeNames[] = {"American", "British", "Canadian"};
    lstAmerCode = new platform::ListBox(fraCodes);
    lstBritCode = new platform::ListBox(fraCodes);
    lstCanCode = new platform::ListBox(fraCodes);
    lstAmerCode->AddItem("ACI 318 - 2002");
    lstBritCode->AddItem("BSI 8110 - 1985");
    lstCanCode->AddItem("A23.3-94");
    platform::ListBox* lists[] = {lstAmerCode, lstBritCode, lstCanCode};
    for (int i = 0; i < 3; ++i) {
        optCode[i] = new platform::OptionButton(codeNames[i], fraCodes);
        codesLayout->addWidget(optCode[i], i, 0);
        codesLayout->addWidget(lists[i], i, 1);
        // Leaves the American row alone visible. The British and Canadian controls are still
        // created because GetDefaultValuesFromReg may select them.
        if (i > 0) {
            optCode[i]->setEnabled(false);
            optCode[i]->setVisible(false);
            lists[i]->setVisible(false);
        }
    }
    optCode[0]->setValue(true);
    fraCodes->setVisible(false);
    layout->addWidget(fraCodes, 1, 0, 1, 2);

    fraDisplay = new platform::Frame("DISPLAY ATTRIBUTES", page);
    auto* displayLayout = new QGridLayout(fraDisplay);
    displayLayout->addWidget(new platform::Label("Decimal Point Display", fraDisplay), 0, 0);
    cboDecimalDisplay = new platform::ComboBox(true, fraDisplay);
    for (int d = 0; d <= 5; ++d)
        cboDecimalDisplay->AddItem(std::to_string(d));
    cboDecimalDisplay->setListIndex(-1);
    cboDecimalDisplay->setText("");
    displayLayout->addWidget(cboDecimalDisplay, 0, 1);
    const char* colourNames[] = {"Plan Sketch Color", "Rebar Color", "Elevation Color"};
    const platform::OleColour colours[] = {blue, black, blue};
    for (int i = 0; i < 3; ++i) {
        displayLayout->addWidget(new platform::Label(colourNames[i], fraDisplay), i + 1, 0);
        txtColor[i] = new platform::TextBox(fraDisplay);
        // The box serves as a colour sample: it takes no typing, and its background is the value
        // that cmdColor_Click reads and replaces.
        txtColor[i]->setLocked(true);
        txtColor[i]->setBackColor(colours[i]);
        displayLayout->addWidget(txtColor[i], i + 1, 1);
        cmdColor[i] = new platform::CommandButton("...", fraDisplay);
        displayLayout->addWidget(cmdColor[i], i + 1, 2);
    }
    fraDisplay->setVisible(false);
    layout->addWidget(fraDisplay, 2, 0, 1, 2);
    layout->setRowStretch(3, 1);
}

void frmDesignOptions::buildConcreteTab(QWidget* page) {
    // Kept for the layout of the dialog; nothing fills or reads these frames.
    auto* layout = new QVBoxLayout(page);
    layout->addWidget(new platform::Frame("CONCRETE PARAMETERS ", page), 1);
    layout->addWidget(new platform::Frame("PIER REINFORCEMENT", page), 1);
}

// Builds the code combo and the table of psi factors. The captions beside the fields are fixed
// here, while the subscripts of the psi symbols are set later by SetPsiFactorLabels.
void frmDesignOptions::buildDesignFactorsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);

    auto* codeRow = new QHBoxLayout;
    Label11 = new platform::Label("Design Code:", page);
    paint(*Label11, darkBlue, true);
    Label11->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    pvcboDesignCode = new EditionCombo(page);
    pvcboDesignCode->setMinimumWidth(platform::twipsToPixels(2700));
    codeRow->addWidget(Label11, 1);
    codeRow->addWidget(pvcboDesignCode, 1);
    codeRow->addStretch(1);
    layout->addLayout(codeRow);

    fra[0] = new platform::Frame("MODIFICATION FACTORS", page);
    boldCaption(*fra[0], "fra0", darkBlue);
    layout->addWidget(fra[0], 1);
    auto* factorsLayout = new QVBoxLayout(fra[0]);
    chkPsiFactors = new platform::CheckBox("Override program-computed Psi factors?", fra[0]);
    factorsLayout->addWidget(chkPsiFactors);

    // One line of the table. The number field indexes txtPsiFactors, chkPsiValues and the
    // FactorFields arrays; def indexes lblDef, which is numbered differently. For example field 5
    // has its caption in lblDef[7]. No row uses 4, 5 or 6 of lblDef, so loops over the captions
    // must leave them out.
    struct Row {
        int field;
        int def;
        const char* caption;
    };
    // Tension: fields 1, 2, 3, 9, 4 and 10 from the top; shear: 5 to 8.
    const Row tension[] = {{1, 0, "Eccentrically loaded anchor group factor"},
                           {2, 1, "Edge effect factor"},
                           {3, 2, "Cracking factor"},
                           {9, 11, "Post-installed modification factor"},
                           {4, 3, "Pullout strength cracking factor"},
                           {10, 12,
                            "Basic Concrete Breakout Strength Coefficient for post-installed "
                            "anchors"}};
    const Row shear[] = {{5, 7, "Eccentrically loaded anchor groups"},
                         {6, 8, "Edge effects"},
                         {7, 9, "Cracking"},
                         {8, 10, "Thickness modification factor"}};
    // Supplies the texts the boxes hold until LoadStructure replaces them with the project's
    // factors.
    const FactorFields designed = designedFactorFields();

    // Adds one grid line per row: caption, symbol, value box and tick box. It takes the table as a
    // generic reference because the tension and shear arrays differ in length.
    auto addRows = [&](platform::Frame* frame, const auto& rows) {
        frame->setFlat(true);
        auto* grid = new QGridLayout(frame);
        grid->setColumnStretch(0, 1);
        int r = 0;
        for (const Row& row : rows) {
            lblDef[row.def] = new platform::Label(row.caption, frame);
            lblDef[row.def]->setWordWrap(true);
            grid->addWidget(lblDef[row.def], r, 0);
            // Fields 1 to 9 are psi factors and get a symbol control. Field 10 is the coefficient
            // kc, which has a plain label, so lblPsi has no entry for it.
            if (row.field <= 9) {
                auto* symbol = new ferloque::cvFerloque(frame);
                symbol->setUseGreekSymbol(true);
                symbol->setAfterCaption(":");
                // In Greek symbol mode the letter Y is drawn as a capital psi.
                symbol->setCaption("Y");
                lblPsi[row.field] = symbol;
                grid->addWidget(symbol, r, 1, Qt::AlignLeft | Qt::AlignVCenter);
            } else {
                lblkcvalue = new platform::Label("kc:", frame);
                grid->addWidget(lblkcvalue, r, 1);
            }
            auto* box = new platform::TextBox(frame);
            box->setFixedWidth(platform::twipsToPixels(855));
            box->setText(designed.psiText[row.field]);
            txtPsiFactors[row.field] = box;
            grid->addWidget(box, r, 2);
            // Shown as a bare box.
            chkPsiValues[row.field] = new platform::CheckBox({}, frame);
            // The tick box has no caption of its own, so screen readers need this name.
            chkPsiValues[row.field]->setAccessibleName("Check1");
            grid->addWidget(chkPsiValues[row.field], r, 3);
            ++r;
        }
    };
    fra[1] = new platform::Frame("Tension", fra[0]);
    fra[2] = new platform::Frame("Shear", fra[0]);
    addRows(fra[1], tension);
    addRows(fra[2], shear);
    factorsLayout->addWidget(fra[1]);
    factorsLayout->addWidget(fra[2]);
    factorsLayout->addStretch(1);
}

// Builds the phi page. Each combo takes its list entry from phiBoxes by a fixed index: 0 and 1 for
// steel, 2 and 3 for concrete shear, 4 and 5 for cast-in anchors, 6 to 8 for post-installed
// anchors under Condition A and 9 to 11 under Condition B. phiBoxList and phiBoxName use the same
// numbering, so the three have to change together.
void frmDesignOptions::buildPhiFactorsTab(QWidget* page) {
    auto* layout = new QVBoxLayout(page);
    chkUseDefaults = new platform::CheckBox("Use Default Factors", page);
    layout->addWidget(chkUseDefaults);

    auto heading = [](const char* text, QWidget* parent, platform::OleColour colour) {
        auto* label = new platform::Label(text, parent);
        paint(*label, colour, true);
        label->setWordWrap(true);
        return label;
    };

    fraSteelPhiFactors = new platform::Frame("Streel Strength Reduction Factors", page);
    boldCaption(*fraSteelPhiFactors, "fraSteelPhiFactors", black);
    auto* steel = new QGridLayout(fraSteelPhiFactors);
    steel->addWidget(
        heading("Anchor governed by strength of a ductile steel element", fraSteelPhiFactors, blue),
        0, 0, 1, 3);
    cboDuctileSteelTensionLoad = phiBox(phiBoxes[0].listItem, fraSteelPhiFactors);
    cboDuctileSteelShearLoad = phiBox(phiBoxes[1].listItem, fraSteelPhiFactors);
    steel->addWidget(heading("Tension loads", fraSteelPhiFactors, darkRed), 1, 0);
    steel->addWidget(cboDuctileSteelTensionLoad, 1, 1);
    steel->addWidget(heading("Shear loads", fraSteelPhiFactors, darkRed), 2, 0);
    steel->addWidget(cboDuctileSteelShearLoad, 2, 1);
    steel->setColumnStretch(2, 1);
    layout->addWidget(fraSteelPhiFactors);

    fraConcretePhiFactors = new platform::Frame("Concrete Strength Reduction Factors", page);
    boldCaption(*fraConcretePhiFactors, "fraConcretePhiFactors", black);
    QWidget* c = fraConcretePhiFactors;
    auto* concrete = new QGridLayout(c);
    concrete->addWidget(
        heading("Anchor governed by concrete breakout,side-face blowout, pullout,pryout", c, blue),
        0, 0, 1, 5);
    concrete->addWidget(new platform::Label("Condition A", c), 1, 2);
    concrete->addWidget(new platform::Label("Condition B", c), 1, 3);
    concrete->addWidget(heading("Shear loads", c, darkRed), 2, 0);
    cboConcShearPhiFactorCondA = phiBox(phiBoxes[2].listItem, c);
    cboConcShearPhiFactorCondB = phiBox(phiBoxes[3].listItem, c);
    concrete->addWidget(cboConcShearPhiFactorCondA, 2, 2);
    concrete->addWidget(cboConcShearPhiFactorCondB, 2, 3);
    concrete->addWidget(heading("Tension loads", c, darkRed), 3, 0);
    concrete->addWidget(new platform::Label("Cast-In  Anchors", c), 4, 0);
    cboCastInConcTensionPhiFactorCondA = phiBox(phiBoxes[4].listItem, c);
    cboCastInConcTensionPhiFactorCondB = phiBox(phiBoxes[5].listItem, c);
    concrete->addWidget(cboCastInConcTensionPhiFactorCondA, 4, 2);
    concrete->addWidget(cboCastInConcTensionPhiFactorCondB, 4, 3);
    concrete->addWidget(new platform::Label("Post-Installed Anchors", c), 5, 0);
    lblCategory1 = new platform::Label("Category 1", c);
    lblCategory2 = new platform::Label("Category 2", c);
    lblCategory3 = new platform::Label("Category 3", c);
    platform::Label* rows[] = {lblCategory1, lblCategory2, lblCategory3};
    // Letters of the Symbol font, where f is drawn as a small phi and w as a small omega.
    const char* symbols[] = {"f", "fw", "Kw"}; // phi, phi omega, capital kappa omega
    for (int r = 0; r < 3; ++r) {
        concrete->addWidget(rows[r], 6 + r, 0);
        lblPhiSymbol[r] = new platform::Label(platform::symbolText(symbols[r]), c);
        lblPhiSymbol[r]->setFont(platform::makeFont("Symbol", 10));
        // Hidden until SetPhiCategoryLabels finds that the project's first anchor is bonded.
        lblPhiSymbol[r]->setVisible(false);
        concrete->addWidget(lblPhiSymbol[r], 6 + r, 1);
        // For the second row, r = 1, this takes entry 7 for Condition A and the next line takes
        // entry 10 for Condition B.
        cboPostInstalledConcTensionPhiFactorCondACat[r] = phiBox(phiBoxes[6 + r].listItem, c);
        cboPostInstalledConcTensionPhiFactorCondBCat[r] = phiBox(phiBoxes[9 + r].listItem, c);
        concrete->addWidget(cboPostInstalledConcTensionPhiFactorCondACat[r], 6 + r, 2);
        concrete->addWidget(cboPostInstalledConcTensionPhiFactorCondBCat[r], 6 + r, 3);
    }
    concrete->setColumnStretch(4, 1);
    layout->addWidget(fraConcretePhiFactors);
    layout->addStretch(1);
}

// The position in this array is the box number used in FactorFields::phiText, defaultPhiTexts,
// phiBoxName and refusePhiBox. Moving an entry would store one factor under another one's name.
// Call it only after buildPhiFactorsTab, which creates the boxes.
std::array<platform::ComboBox*, phiBoxCount> frmDesignOptions::phiBoxList() const {
    return {cboDuctileSteelTensionLoad,
            cboDuctileSteelShearLoad,
            cboConcShearPhiFactorCondA,
            cboConcShearPhiFactorCondB,
            cboCastInConcTensionPhiFactorCondA,
            cboCastInConcTensionPhiFactorCondB,
            cboPostInstalledConcTensionPhiFactorCondACat[0],
            cboPostInstalledConcTensionPhiFactorCondACat[1],
            cboPostInstalledConcTensionPhiFactorCondACat[2],
            cboPostInstalledConcTensionPhiFactorCondBCat[0],
            cboPostInstalledConcTensionPhiFactorCondBCat[1],
            cboPostInstalledConcTensionPhiFactorCondBCat[2]};
}

// Opening: each step ignores its own errors and the next follows.
void frmDesignOptions::Form_Load() {
    ignoringErrors([&] {
        sstabOptions->setTabVisible(generalTab, false);
        sstabOptions->setTabVisible(concreteTab, false);
        // With the first two pages hidden, the page to open on has to be chosen explicitly.
        sstabOptions->setTab(designFactorsTab);
    });
    ignoringErrors([&] { SetPsiFactorLabels(); });
    ignoringErrors([&] {
        // The override starts unticked. The handler is called outright as well, so the state of
        // the fields does not depend on setValue raising a click when the box was already clear.
        // This comes before LoadStructure, which ticks the box again if the project overrides the
        // factors.
        chkPsiFactors->setValue(0);
        chkPsiFactors_Click();
    });
    ignoringErrors([&] { LoadStructure(); });
    ignoringErrors([&] {
        if (QScreen* screen = QGuiApplication::primaryScreen()) {
            const QRect s = screen->geometry();
            // Centres the dialog: on a screen 1920 pixels wide, a dialog 480 wide is placed at x =
            // 720.
            move((s.width() - width()) / 2, (s.height() - height()) / 2);
        }
    });
}

// Only digits, the point and backspace reach the controls; Enter and Escape do nothing. A psi
// field takes every character typed: a letter or a sign dropped there would join the digits around
// it into another number ("1e300" into 1300, "-5" into 5); what it cannot read is marked and
// named when the dialog is closed, and a factor outside the code's range is refused by the run. A
// phi box takes every character too; OK refuses what is no factor from above 0 to 1.
void frmDesignOptions::Form_KeyPress(std::int16_t& KeyAscii) {
    // There may be no focused control, so both tests below check the pointer first. The search
    // starts at element 1 because psi fields are numbered from 1.
    const QWidget* focus = QApplication::focusWidget();
    const bool psiField = focus && std::find(txtPsiFactors.begin() + 1, txtPsiFactors.end(),
                                             focus) != txtPsiFactors.end();
    const auto phi = phiBoxList();
    const bool phiBox = focus && std::any_of(phi.begin(), phi.end(), [focus](QWidget* box) {
                            // The focus inside an editable combo can be on its inner edit control,
                            // so descendants of the box count as well.
                            return box == focus || box->isAncestorOf(focus);
                        });
    // Control characters are not let through here, even in these fields; they go on to
    // numberKeysOnly like the keys of the other controls.
    if ((psiField || phiBox) && KeyAscii >= keys::firstPrintable)
        return;
    numberKeysOnly(KeyAscii);
}

void frmDesignOptions::pvcboDesignCode_Click() {
    // LoadStructure refills the list under this flag. Without the check, the clearing and
    // selecting there could write a passing index into the project.
    if (loading_)
        return;
    ignoringErrors([&] {
        // The chosen edition goes into the project at once, ahead of OK or Apply. It has to be
        // stored before the status bar call below, which is handed that project.
        project_.AnchorData.DesignCodeIndex =
            static_cast<std::int16_t>(pvcboDesignCode->ListIndex());
    });
    ignoringErrors([&] { SetPsiFactorLabels(); });
    ignoringErrors([&] { ShowDesignCodeInStatusBar(project_); });
}

void frmDesignOptions::cmdAction_Click(int Index) {
    switch (Index) {
    case 0:
        // A field that holds no number keeps the dialog open: closing would lose what was typed.
        if (refuseUnreadableField())
            break;
        ApplySettings();
        Unload();
        break;
    case 1:
        // Apply makes the same check as OK but leaves the dialog open, so the corrected factors
        // can be seen in the boxes.
        if (!refuseUnreadableField())
            ApplySettings();
        break;
    case 2:
        Unload();
        break;
    default:
        break;
    }
}

// Stores everything the dialog holds, assuming refuseUnreadableField has already passed.
// SaveRegistryValues goes first because it fails when no design code is selected; SaveStructure
// stores the list index without checking it, so -1 would otherwise reach the project.
void frmDesignOptions::ApplySettings() {
    try {
        if (!SaveRegistryValues())
            return;
        if (!SaveStructure())
            return;
        // Reached only when both saves succeeded, so a failed save does not mark the input or the
        // project as changed.
        markInputChanged();
        // From now on the unit handlers ask before changing a unit, even if the project has no
        // path yet.
        settingsApplied_ = true;
        markProjectChanged();
    } catch (...) {
        RecordError(programName, "ApplySettings", moduleName);
    }
}

// Puts units and design code both into the current design's settings and into the stored program
// settings. It returns false after recording an error, which makes ApplySettings stop before the
// project's factors are touched.
bool frmDesignOptions::SaveRegistryValues() {
    try {
        auto save = [](const char* key, const std::string& value) {
            platform::SaveSetting(platform::applicationTitle, generalOptionsSection, key, value);
        };
        save("DecimalDisplay", cboDecimalDisplay->Text());
        DesignSettings& settings = designSettings();
        const int input = selectedUnit(optInpunits);
        const int output = selectedUnit(optOutunits);
        settings.InputUnits = static_cast<std::int16_t>(input);
        settings.OutputUnits = static_cast<std::int16_t>(output);
        const int code = pvcboDesignCode->ListIndex();
        // The list index is -1 when nothing is selected. The error raised here is caught at the
        // end of this method, so the caller sees it as false.
        if (code < 0)
            platform::raiseError(platform::ErrorNumber::InvalidPropertyValue);
        settings.CodeText = pvcboDesignCode->List(code);
        save("InpUnits", std::to_string(input));
        save("OutUnits", std::to_string(output));
        save(designCodeKey, settings.CodeText);
        return true;
    } catch (...) {
        RecordError(programName, "SaveRegistryValues", moduleName);
        return false;
    }
}

// Moves the code index and all factor texts into the project. Like SaveRegistryValues it reports
// failure by its result and lets no exception out.
bool frmDesignOptions::SaveStructure() {
    try {
        project_.AnchorData.DesignCodeIndex =
            static_cast<std::int16_t>(pvcboDesignCode->ListIndex());
        FactorFields fields = readFactorFields();
        // The fields are passed by reference and can come back changed, which is why they are a
        // local copy and are written to the boxes afterwards.
        saveFactorFields(fields, project_);
        // The boxes show the corrected factors that were stored.
        const auto boxes = phiBoxList();
        for (std::size_t b = 0; b < boxes.size(); ++b)
            boxes[b]->setText(fields.phiText[b]);
        return true;
    } catch (...) {
        RecordError(programName, "SaveStructure", moduleName);
        return false;
    }
}

// Fills the dialog from the project. The order matters: psi fields first, then the fields the
// concrete condition fixes, then the category captions, then the phi boxes. Each step ignores its
// own errors, so a failure in one still lets the later ones run.
void frmDesignOptions::LoadStructure() {
    ignoringErrors([&] {
        // Mutes pvcboDesignCode_Click while the list is rebuilt, and puts the old flag value back
        // even if a step throws.
        QScopedValueRollback<bool> quiet(loading_, true);
        pvcboDesignCode->Clear();
        pvcboDesignCode->AddItem(designCode2008Item);
        pvcboDesignCode->AddItem(designCode2005Item);
        pvcboDesignCode->setListIndex(project_.AnchorData.DesignCodeIndex);
    });

    const ProjectData& model = project_;
    FactorFields fields = readFactorFields();
    ignoringErrors([&] {
        // Cleared first, so that setting it to 1 below is a real change and its handler runs.
        chkPsiFactors->setValue(0);
        // This first load serves to find out whether the project overrides the factors; its texts
        // are loaded again after the tick.
        loadPsiFields(model, fields);
        if (fields.overrideTicked)
            chkPsiFactors->setValue(1); // its click steps run
        // The click steps may have changed the program's values: fill from the project now.
        loadPsiFields(model, fields);
        showFactorFields(fields);
    });
    // Must follow the psi fields, because it replaces the texts of the fields that the concrete
    // condition decides; showing the loaded texts after it would undo that.
    ignoringErrors([&] { SetConcreteConditionFactors(); });
    ignoringErrors([&] { SetPhiCategoryLabels(); });
    ignoringErrors([&] {
        // The controls are read afresh because SetConcreteConditionFactors has just changed some
        // of them. showFactorFields writes every psi text, so the older copy would put back the
        // values from before that step.
        fields = readFactorFields();
        loadPhiBoxes(model, fields);
        showFactorFields(fields);
    });
}

// Sets the symbol and subscript of each psi label, then the enabled state of the last rows. The
// dialog runs it on loading and after each change of design code.
void frmDesignOptions::SetPsiFactorLabels() {
    const char* subscripts[] = {"",     "ec,N", "ed,N", "c,N", "c,P",
                                "ec,V", "ed,V", "c,V",  "h,V", "cp,N"};
    // Each label has its own error guard, so one that fails does not stop the others. The
    // subscripts array has an empty entry 0 to match the numbering from 1.
    for (int i = 1; i <= 9; ++i)
        ignoringErrors([&] {
            lblPsi[i]->setCaption("Y");
            lblPsi[i]->setSubscript(subscripts[i]);
        });
    ignoringErrors([&] {
        const bool on = chkPsiFactors->Value() != 0;
        // Captions 10 to 12 belong to fields 8 to 10: the thickness factor, the post-installed
        // factor and kc. Both loops therefore cover the same three rows.
        for (int k = 10; k <= 12; ++k)
            lblDef[k]->setEnabled(on);
        for (int i = 8; i <= psiFieldCount; ++i) {
            txtPsiFactors[i]->setEnabled(on);
            chkPsiValues[i]->setEnabled(on);
        }
    });
}

// Enables or greys the whole psi table with the override tick, then lets the concrete condition
// and the program's default factors have their say. It also runs from LoadStructure when the
// project's override is ticked, so it can act on the project without a user click.
void frmDesignOptions::chkPsiFactors_Click() {
    ignoringErrors([&] {
        const bool on = chkPsiFactors->Value() != 0;
        for (int i = 1; i <= psiFieldCount; ++i) {
            txtPsiFactors[i]->setEnabled(on);
            chkPsiValues[i]->setEnabled(on);
        }
        // Indexes 4 to 6 are left out because no row creates a label for them.
        for (int k : {0, 1, 2, 3, 7, 8, 9, 10, 11, 12})
            lblDef[k]->setEnabled(on);
    });
    // Has to come after the loop above, since it sets the enabled state of some of the same fields
    // itself.
    ignoringErrors([&] { SetConcreteConditionFactors(); });
    ignoringErrors([&] { SetDefaultPsiFactors(project_); });
}

// Where the concrete condition decides certain psi factors, shows those values and locks their
// fields. The fields are enabled first, so a lock from an earlier call does not remain when the
// condition no longer applies.
void frmDesignOptions::SetConcreteConditionFactors() {
    for (int i : concreteConditionFields) {
        txtPsiFactors[i]->setEnabled(true);
        chkPsiValues[i]->setEnabled(true);
    }
    FactorFields fields = readFactorFields();
    // A false result means there is nothing to impose: the fields stay enabled and their texts are
    // left alone.
    if (!applyConcreteCondition(project_, fields))
        return;
    for (int i : concreteConditionFields) {
        txtPsiFactors[i]->setEnabled(false);
        chkPsiValues[i]->setEnabled(false);
        txtPsiFactors[i]->setText(fields.psiText[i]);
        // The tick shows the value as set, and as the tick box is already disabled the user cannot
        // clear it.
        chkPsiValues[i]->setValue(1);
    }
}

// Words the three post-installed rows for bonded or other anchors. It also keeps the answer in
// isBondedAnchor_, which SetDefaultPhiFactors uses later.
void frmDesignOptions::SetPhiCategoryLabels() {
    const auto bonded = bondedFirstAnchor(project_.AnchorData);
    // Tests whether there is an answer at all, not whether the anchor is bonded; without one, the
    // captions and isBondedAnchor_ keep their values.
    if (!bonded)
        return;
    isBondedAnchor_ = *bonded;
    if (*bonded) {
        lblCategory1->setCaption("Breakout failure mode");
        lblCategory2->setCaption("Installation condition");
        lblCategory3->setCaption("Installation condition");
    } else {
        lblCategory1->setCaption("Category 1");
        lblCategory2->setCaption("Category 2");
        lblCategory3->setCaption("Category 3");
    }
    for (platform::Label* symbol : lblPhiSymbol)
        symbol->setVisible(*bonded);
}

void frmDesignOptions::chkUseDefaults_Click() {
    // Ticking fills in the defaults; clearing the tick leaves the boxes as they are, so the user
    // can edit from there.
    if (chkUseDefaults->Value() != 0)
        SetDefaultPhiFactors();
}

// Writes the default factors into the boxes only; the project gets them when ApplySettings runs.
// SetPhiCategoryLabels must have run before, because the defaults depend on the kind of anchor.
void frmDesignOptions::SetDefaultPhiFactors() {
    const auto texts = defaultPhiTexts(isBondedAnchor_);
    const auto boxes = phiBoxList();
    for (std::size_t b = 0; b < boxes.size(); ++b)
        ignoringErrors([&] { boxes[b]->setText(texts[b]); });
}

// Takes the texts exactly as typed, without checking them; findUnreadableField and
// findUnusablePhiBox judge them later. The psi entries start at 1, the phi entries at 0.
FactorFields frmDesignOptions::readFactorFields() const {
    FactorFields f;
    f.overrideTicked = chkPsiFactors->Value() != 0;
    for (int i = 1; i <= psiFieldCount; ++i) {
        f.psiText[i] = txtPsiFactors[i]->Text();
        f.psiTicked[i] = chkPsiValues[i]->Value() != 0;
    }
    const auto boxes = phiBoxList();
    for (std::size_t b = 0; b < boxes.size(); ++b)
        f.phiText[b] = boxes[b]->Text();
    return f;
}

// Writes a set of fields to the controls. The setText calls can raise the change handlers, which
// then recolour the boxes to suit the new texts.
void frmDesignOptions::showFactorFields(const FactorFields& fields) {
    for (int i = 1; i <= psiFieldCount; ++i) {
        txtPsiFactors[i]->setText(fields.psiText[i]);
        // Ticks are only added: a false entry leaves the tick box as it is, so a tick set by
        // SetConcreteConditionFactors survives a later call.
        if (fields.psiTicked[i])
            chkPsiValues[i]->setValue(1);
    }
    const auto boxes = phiBoxList();
    for (std::size_t b = 0; b < boxes.size(); ++b)
        boxes[b]->setText(fields.phiText[b]);
}

// Gives the words for a phi box in messages, starting in lower case so that they fit inside a
// sentence. Post-installed rows use the caption on screen, so the message follows the wording for
// bonded anchors too.
std::string frmDesignOptions::phiBoxName(int box) const {
    const platform::Label* rows[] = {lblCategory1, lblCategory2, lblCategory3};
    switch (box) {
    case 0:
        return "the steel factor for tension loads";
    case 1:
        return "the steel factor for shear loads";
    case 2:
    case 3:
        return std::string("the concrete factor for shear loads, Condition ") +
               (box == 2 ? "A" : "B");
    case 4:
    case 5:
        return std::string("the factor for cast-in anchors, Condition ") + (box == 4 ? "A" : "B");
    default: {
        // Boxes 6 to 8 and 9 to 11 run through the same three rows. Box 10 gives (10 - 6) % 3 = 1,
        // the second row, and as it is not below 9 it is Condition B.
        const int row = (box - 6) % 3;
        return "the factor for post-installed anchors, " + rows[row]->Caption() + ", Condition " +
               (box < 9 ? "A" : "B");
    }
    }
}

// Returns true when a field was refused, and the caller must then store nothing. Texts that are no
// number are looked for first, and phi values outside the accepted range only if there are none,
// so the user gets one message at a time.
bool frmDesignOptions::refuseUnreadableField() {
    const FactorFields fields = readFactorFields();
    const auto field = findUnreadableField(fields);
    if (!field) {
        const auto phi = findUnusablePhiBox(fields);
        if (!phi)
            return false;
        try {
            refusePhiBox(*phi);
        } catch (...) {
            RecordError(programName, "refusePhiBox", moduleName);
        }
        // Still true when showing the message failed: the entry is bad either way and must not be
        // applied.
        return true;
    }
    try {
        refuseField(*field);
    } catch (...) {
        RecordError(programName, "refuseField", moduleName);
    }
    return true;
}

void frmDesignOptions::refuseField(const UnreadableField& field) {
    std::string name;
    if (field.kind == UnreadableField::Kind::Psi) {
        // The page is brought to the front before the focus is set, because a control on a hidden
        // page cannot take the focus.
        sstabOptions->setTab(designFactorsTab);
        // Turns a field number into its caption's index and must agree with the Row tables in
        // buildDesignFactorsTab. Field 9, for instance, gives lblDef[11], the post-installed
        // factor. Entry 0 is a filler, as fields start at 1.
        const int defs[] = {0, 0, 1, 2, 3, 7, 8, 9, 10, 11, 12};
        name = "\"" + lblDef[defs[field.index]]->Caption() + "\"";
        txtPsiFactors[field.index]->setBackColor(refusedField);
        txtPsiFactors[field.index]->setFocus();
    } else {
        sstabOptions->setTab(phiFactorsTab);
        name = phiBoxName(field.index);
        platform::ComboBox* box = phiBoxList()[static_cast<std::size_t>(field.index)];
        box->setBackColor(refusedField);
        box->setFocus();
    }
    platform::msgBox("Please enter a number for " + name +
                         ".\rNothing was applied; the dialog keeps what you typed.",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

// A phi box holding a factor the design cannot take: marked and named, nothing applied (once the
// box's default was stored in its place without a word).
void frmDesignOptions::refusePhiBox(int index) {
    // As in refuseField, the page has to be showing before its box can take the focus.
    sstabOptions->setTab(phiFactorsTab);
    platform::ComboBox* box = phiBoxList()[static_cast<std::size_t>(index)];
    box->setBackColor(refusedField);
    box->setFocus();
    std::string name = phiBoxName(index);
    // The name opens the sentence here, so its first letter is made a capital. The cast to
    // unsigned char is needed because toupper is undefined for negative values other than EOF.
    if (!name.empty())
        name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    platform::msgBox(unusableEntryText(name, box->Text(),
                                       "ACI 318 takes a strength reduction factor above 0, up to "
                                       "1.") +
                         "\rNothing was applied; the dialog keeps what you typed.",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

// Gives the index of the first button that is set, or 0 (English) when none is.
int frmDesignOptions::selectedUnit(const std::array<platform::OptionButton*, 3>& options) const {
    for (int i = 0; i < 3; ++i)
        if (options[i]->Value())
            return i;
    return 0;
}

// Returns a reference into the current design, so an assignment through it changes the project
// directly.
DesignSettings& frmDesignOptions::designSettings() const {
    return currentDesign(project_).Settings;
}

// The "General" tab is hidden: only code reaches these handlers.
void frmDesignOptions::optInpunits_Click(int) {
    // Set while code moves the buttons, so that restoring a choice does not ask the user again.
    if (unitsQuiet_)
        return;
    try {
        DesignSettings& settings = designSettings();
        const int now = selectedUnit(optInpunits);
        // With no project path and nothing applied yet, there is no existing input to warn about,
        // so the unit is stored without a question.
        if (programState().CurrentProjectPath.empty() && !settingsApplied_) {
            settings.InputUnits = static_cast<std::int16_t>(now);
            platform::SaveSetting(platform::applicationTitle, generalOptionsSection, "InpUnits",
                                  std::to_string(now));
            // Must follow the save, because it reads InpUnits back and sets the button from it;
            // before the save it would bring the old unit back.
            GetDefaultValuesFromReg();
            return;
        }
        const int old = settings.InputUnits;
        // Clicking the unit already in use ends here, with no question and nothing stored.
        if (now == old)
            return;
        const auto answer =
            platform::msgBox("Are you sure you want to change the input units from " +
                                 unitName(old) + " to " + unitName(now) +
                                 "?\rThe values in all the Input data dialogs will change "
                                 "appropriately.",
                             platform::MsgButtons::YesNo, platform::MsgIcon::Question);
        if (answer != platform::MsgResult::Yes) {
            // Puts the button back to the old unit with the handler muted; otherwise this click
            // would start the handler again. An old value outside 0 to 2 has no button, so none is
            // set.
            QScopedValueRollback<bool> quiet(unitsQuiet_, true);
            if (old >= 0 && old <= 2)
                optInpunits[old]->setValue(true);
            return;
        }
        // The settings still hold the old unit until this point, so answering No needs no undoing
        // there.
        settings.InputUnits = static_cast<std::int16_t>(now);
        platform::SaveSetting(platform::applicationTitle, generalOptionsSection, "InpUnits",
                              std::to_string(now));
    } catch (...) {
        RecordError(programName, "optInpunits_Click", moduleName);
    }
}

void frmDesignOptions::optOutunits_Click(int) {
    if (unitsQuiet_)
        return;
    try {
        DesignSettings& settings = designSettings();
        const int now = selectedUnit(optOutunits);
        // Before a project is open or anything applied, the new unit is stored at once, as for
        // the input units.
        if (programState().CurrentProjectPath.empty() && !settingsApplied_) {
            settings.OutputUnits = static_cast<std::int16_t>(now);
            platform::SaveSetting(platform::applicationTitle, generalOptionsSection, "OutUnits",
                                  std::to_string(now));
            return;
        }
        const int old = settings.OutputUnits;
        if (now == old)
            return;
        const auto answer =
            platform::msgBox("Are you sure you want to change the output units "
                             "from " +
                                 unitName(old) + " to " + unitName(now) + "?",
                             platform::MsgButtons::YesNo, platform::MsgIcon::Question);
        if (answer != platform::MsgResult::Yes) {
            // The same muted return to the old button as for the input units.
            QScopedValueRollback<bool> quiet(unitsQuiet_, true);
            if (old >= 0 && old <= 2)
                optOutunits[old]->setValue(true);
            return;
        }
        settings.OutputUnits = static_cast<std::int16_t>(now);
        platform::SaveSetting(platform::applicationTitle, generalOptionsSection, "OutUnits",
                              std::to_string(now));
    } catch (...) {
        RecordError(programName, "optOutunits_Click", moduleName);
    }
}

// Sets the controls of the hidden first page from the stored settings. It returns false after
// recording an error, in which case the controls set before the error keep their new values.
bool frmDesignOptions::GetDefaultValuesFromReg() {
    try {
        // The buttons set below would otherwise run the unit handlers, and the input one calls
        // this method.
        QScopedValueRollback<bool> quiet(unitsQuiet_, true);
        auto get = [](const char* key, const char* fallback) {
            return platform::GetSetting(platform::applicationTitle, generalOptionsSection, key,
                                        fallback);
        };
        get("CodeVersion", "ACI 318 - 1999");
        cboDecimalDisplay->setText(get("DecimalDisplay", "2"));
        // A stored unit that is no number means English.
        const int input = platform::parseInt16(get("InpUnits", "0")).value_or(0);
        const int output = platform::parseInt16(get("OutUnits", "0")).value_or(0);
        // A number outside 0 to 2, such as 7, selects nothing and leaves the buttons as they were.
        if (input >= 0 && input <= 2)
            optInpunits[input]->setValue(true);
        if (output >= 0 && output <= 2)
            optOutunits[output]->setValue(true);
        // SaveRegistryValues stores the full item text of the code combo under this same key. Such
        // a text equals neither "British" nor "Canadian", so it takes the American branch, as does
        // a missing setting.
        const std::string code = get(designCodeKey, "American");
        if (code == "British") {
            optCode[1]->setValue(true);
            lstBritCode->setListIndex(0);
        } else if (code == "Canadian") {
            optCode[2]->setValue(true);
            lstCanCode->setListIndex(0);
        } else {
            // The American list holds one edition, whatever "CodeVersion" names.
            optCode[0]->setValue(true);
            lstAmerCode->setListIndex(0);
        }
        return true;
    } catch (...) {
        RecordError(programName, "GetDefaultValuesFromReg", moduleName);
        return false;
    }
}

void frmDesignOptions::cmdColor_Click(int Index) {
    ignoringErrors([&] {
        // Starts the colour choice from the sample's present colour; when the choice yields no
        // colour, the sample stays as it is.
        if (auto colour = platform::showColour(txtColor[Index]->BackColor()))
            txtColor[Index]->setBackColor(*colour);
    });
}

} // namespace kelvarin::design
