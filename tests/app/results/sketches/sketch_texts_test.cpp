// The texts of the result sketches: the governing mode's name and equation for each keyword,
// edition and anchor kind, the text block's look and spacing, the highlighted and formatted
// texts, the numbered notes, and the messages of the reinforcement pages ("Anchors OK in ",
// "Anchors fail in ", "Reinforcement will" / "may").

#include "tests/fixtures/sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/results/sketches/sketch_panes.h"
#include "app/results/sketches/sketch_texts.h"
#include "report/frame/excel_report.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using namespace kelvarin::results;
using namespace sketchfixtures;
using platform::DrawnItem;
using platform::DrawnKind;

namespace {

// Keeps the text items of the surface's display list and drops lines and shapes. The items come
// back by value, so a test can go on measuring with the surface while it holds them.
std::vector<DrawnItem> textsOf(const DrawingSurface& s) {
    return itemsOf(s, DrawnKind::Text);
}

// Reduces the drawn texts to their wording, so one comparison with an expected list checks
// wording, order and count together. An empty string that was printed counts as a line of its own.
std::vector<std::string> linesOf(const DrawingSurface& s) {
    std::vector<std::string> out;
    for (const auto& t : textsOf(s))
        out.push_back(t.text);
    return out;
}

// The anchor kind that turns the pullout keyword into "Bond" with an empty equation line; the
// headed bolt in the neighbouring rows gets "Pullout" and a number for the same keyword.
constexpr const char* bondedKind = "Post-installed Bonded Anchor";

// Each test starts from a fresh program, since the panes and contexts read global project data.
// The fake shell is a member, so it gathers error reports for one test alone, and an empty list
// there means that no routine called so far in that test reported an error.
class SketchTexts : public ::testing::Test {
protected:
    void SetUp() override { testsupport::freshProgram(); }
    testsupport::FakeShell shell;
};

} // namespace

// Puts each keyword to both panes and to four edition indices. The name depends on the pane, while
// the equation is asked for without one, so a row holds two names but a single set of equations.
TEST_F(SketchTexts, ModeNamesAndEquationsByEdition) {
    // DesignCodeIndex 0 is ACI 318-08, 1 ACI 318-05, 2 the 2002 edition's numbering; any other
    // value leaves the equations whose numbers differ between editions empty. Each edition cites
    // the numbers the spreadsheet report prints beside the same strengths: ACI 318-05 and -08
    // number shear steel (D-19)/(D-20) and shear breakout (D-21)/(D-22), pryout (D-29)/(D-30) in
    // 2005 and (D-30)/(D-31) in 2008 after psi h,V became (D-29).
    struct Case {
        const char* mode;
        bool bonded;
        // A null name means the pane does not know the keyword: tension modes have no name on the
        // lower pane, shear modes none on the upper, and the empty keyword none on either.
        const char* topName;
        const char* bottomName;
        const char* equations[4]; // for indices 0, 1, 2 and 3
    };
    const Case cases[] = {
        {modes::tensileSteel,
         false,
         "Bolt Steel Failure",
         nullptr,
         {"Governing Equation: D-3", "Governing Equation: D-3", "Governing Equation: D-3",
          "Governing Equation: D-3"}},
        {modes::tensileBreakout,
         false,
         "Concrete Breakout",
         nullptr,
         {"Governing Equation: D-4 or D-5", "Governing Equation: D-4 or D-5",
          "Governing Equation: D-4 or D-5", "Governing Equation: D-4 or D-5"}},
        {modes::pullout,
         false,
         "Pullout",
         nullptr,
         {"Governing Equation: D-14", "Governing Equation: D-14", "Governing Equation: D-12", ""}},
        {modes::pullout, true, "Bond", nullptr, {"", "", "", ""}},
        {modes::sideFaceBlowout,
         false,
         "Side-face Blowout",
         nullptr,
         {"Governing Equation: D-17 or D-18", "Governing Equation: D-17 or D-18",
          "Governing Equation: D-15 or D-16", ""}},
        {modes::shearSteel,
         false,
         nullptr,
         "Bolt Steel Failure",
         {"Governing Equation: D-19 or D-20", "Governing Equation: D-19 or D-20",
          "Governing Equation: D-17 or D-18 or D-19", ""}},
        {modes::shearBreakout,
         false,
         nullptr,
         "Concrete Breakout",
         {"Governing Equation: D-21 or D-22", "Governing Equation: D-21 or D-22",
          "Governing Equation: D-21 or D-22", "Governing Equation: D-21 or D-22"}},
        {modes::pryout,
         false,
         nullptr,
         "Pryout",
         {"Governing Equation: D-30 or D-31", "Governing Equation: D-29 or D-30",
          "Governing Equation: D-28", ""}},
        {"", false, nullptr, nullptr, {"", "", "", ""}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + (c.bonded ? " bonded" : ""));
        const auto top = governingModeName(SketchPane::Top, c.mode, c.bonded);
        const auto bottom = governingModeName(SketchPane::Bottom, c.mode, c.bonded);
        // An absent name and a null expectation both become "(none)", which makes them comparable.
        // A mode wrongly given an empty name would still fail, because "" differs from "(none)".
        EXPECT_EQ(top.value_or("(none)"), c.topName ? c.topName : "(none)");
        EXPECT_EQ(bottom.value_or("(none)"), c.bottomName ? c.bottomName : "(none)");
        // The index is both the design code passed in and the position in the row's equations.
        // Index 3 belongs to no edition, so pryout gives D-30 or D-31, D-29 or D-30, D-28 and then
        // an empty text.
        for (std::int16_t index = 0; index < 4; ++index)
            EXPECT_EQ(GetGoverningEquation(c.mode, index, c.bonded), c.equations[index])
                << "index " << index;
    }
    // An index that names no edition cites only what every edition numbers alike.
    EXPECT_EQ(GetGoverningEquation(modes::pryout, -1, false), "");
    EXPECT_EQ(GetGoverningEquation(modes::tensileSteel, -1, false), "Governing Equation: D-3");
}

// Builds the expected text from the spreadsheet report's own references instead of a fixed table,
// so a number changed in the report or in the sketch alone makes the two disagree here.
TEST_F(SketchTexts, PageCitesTheEquationsTheSpreadsheetPrintsInEachEdition) {
    // The spreadsheet's references beside the single-anchor and the group line of each mode.
    using vantrel::Equation;
    struct Mode {
        const char* mode;
        // The report lines whose numbers the sketch has to cite together. Their order matters,
        // because the numbers are joined in the order the lines are given.
        std::vector<Equation> lines;
    };
    const Mode modesAndLines[] = {
        {modes::tensileSteel, {Equation::Ns, Equation::GroupNs}},
        {modes::pullout, {Equation::Npn}},
        {modes::sideFaceBlowout, {Equation::Nsb, Equation::Nsbg}},
        {modes::shearSteel, {Equation::Vs, Equation::GroupVs}},
        {modes::shearBreakout, {Equation::Vb, Equation::Vcbg}},
        {modes::pryout, {Equation::Vcp, Equation::GroupVcp}},
    };
    // Each pair must name the same edition in two ways: the index the sketches take and the design
    // code text the report takes. A mismatched pair would compare the numbering of two different
    // editions.
    const std::pair<std::int16_t, const char*> editions[] = {
        {0, "ACI 318 - 2008"}, {1, "ACI 318 - 2005"}, {2, "ACI 318 - 2002"}};
    for (const auto& [index, edition] : editions) {
        // A new report for each edition keeps references of the previous one out of the
        // comparison. The design code has to be set before the references are made, as they depend
        // on it.
        vantrel::clsExcelReport spreadsheet;
        spreadsheet.DesignCode = edition;
        spreadsheet.SetEquationReferences();
        for (const Mode& m : modesAndLines) {
            SCOPED_TRACE(std::string(edition) + " " + m.mode);
            std::vector<std::string> printed;
            for (Equation e : m.lines)
                printed.push_back(spreadsheet.EquationReferences[e]);
            // The count of numbers need not equal the count of lines. In the 2002 edition the two
            // shear steel lines must yield three numbers, D-17, D-18 and D-19, while the two
            // pryout lines yield only D-28.
            const std::vector<std::string> numbers = vantrel::equationNumbers(printed);
            // Stops the test before front() is called on an empty list, which would be undefined
            // behaviour.
            ASSERT_FALSE(numbers.empty());
            std::string expected = "Governing Equation: " + numbers.front();
            for (std::size_t i = 1; i < numbers.size(); ++i)
                expected += " or " + numbers[i];
            // Asked for an anchor that is not bonded, since a bonded one has no pullout equation
            // to set against the report's Npn line.
            EXPECT_EQ(GetGoverningEquation(m.mode, index, false), expected);
        }
    }
}

// Draws the block at a known point for each row, then checks the wording, the spacing, the look of
// each line and that the picture's own look is given back.
TEST_F(SketchTexts, TextBlockPrintsHeaderNameAndEquationInBothEditions) {
    struct Case {
        SketchPane pane;
        const char* mode;
        const char* anchorKind;
        std::int16_t edition;
        // A mode with a name but no equation still prints an empty third line, as bonded pullout
        // does. A pane without a mode prints only two lines, the header and "None".
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {SketchPane::Top,
         modes::tensileSteel,
         "Headed Bolt",
         0,
         {tensileModeHeader, "Bolt Steel Failure", "Governing Equation: D-3"}},
        {SketchPane::Top,
         modes::pullout,
         "Headed Bolt",
         1,
         {tensileModeHeader, "Pullout", "Governing Equation: D-14"}},
        {SketchPane::Top, modes::pullout, bondedKind, 0, {tensileModeHeader, "Bond", ""}},
        {SketchPane::Top,
         modes::sideFaceBlowout,
         "Headed Bolt",
         3,
         {tensileModeHeader, "Side-face Blowout", ""}},
        {SketchPane::Bottom,
         modes::pryout,
         "Headed Bolt",
         0,
         {shearModeHeader, "Pryout", "Governing Equation: D-30 or D-31"}},
        {SketchPane::Bottom,
         modes::pryout,
         "Headed Bolt",
         1,
         {shearModeHeader, "Pryout", "Governing Equation: D-29 or D-30"}},
        // The other side's keyword, and none at all: "None", no third line.
        {SketchPane::Bottom, modes::pullout, "Headed Bolt", 0, {shearModeHeader, "None"}},
        {SketchPane::Top, modes::shearSteel, "Headed Bolt", 0, {tensileModeHeader, "None"}},
        {SketchPane::Top, "", "Headed Bolt", 0, {tensileModeHeader, "None"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " edition " + std::to_string(c.edition));
        Elevation e(c.pane);
        e.anchor = anchorOfKind(c.anchorKind);
        e.context.designCodeIndex = c.edition;
        e.state.sFailureMode = c.mode;
        auto& p = *e.picture;
        // Fixes the colour the block starts from, so that the check after the call can tell
        // whether the failure colour was taken back.
        p.ForeColor = black;
        PlaceText(p, e.state, e.context, 1120, 200);
        EXPECT_EQ(linesOf(p), c.lines);
        const auto t = textsOf(p);
        const double h = p.TextHeight(c.lines[0]); // size 8 throughout
        for (std::size_t i = 0; i < t.size(); ++i) {
            EXPECT_NEAR(t[i].x1, 1120, tolerance);
            // Lines stand 2.25 text heights apart, counted from the header: at 200, at 200 + 2.25h
            // and at 200 + 4.5h.
            EXPECT_NEAR(t[i].y1, 200 + 2.25 * h * static_cast<double>(i), tolerance);
            EXPECT_FLOAT_EQ(t[i].font.Size, 8);
            // Only a real mode name is bold and in the failure colour. "None" takes the same
            // second line but keeps the plain look, as do the header and the equation.
            const bool named = i == 1 && c.lines[1] != "None";
            EXPECT_EQ(t[i].font.Bold, named);
            EXPECT_EQ(t[i].color, named ? failureColour : black);
        }
        // The block must restore weight and colour, otherwise whatever is printed next on the
        // picture would come out bold and coloured.
        EXPECT_FALSE(p.Font.Bold);
        EXPECT_EQ(p.ForeColor, black);
    }
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(SketchTexts, HighlightedAndFormattedTexts) {
    Elevation top;
    PrintHighlightedText(*top.picture, top.state, SketchPane::Top, 300, 100, "Increase bolt size");
    Elevation bottom(SketchPane::Bottom);
    // The lower pane's text stands one bolt diameter (80) left of and above the point.
    PrintHighlightedText(*bottom.picture, bottom.state, SketchPane::Bottom, 300, 100,
                         "Increase bolt size");
    for (const auto* e : {&top, &bottom}) {
        const auto t = textsOf(*e->picture);
        ASSERT_EQ(t.size(), 1u);
        // For the lower pane the point (300, 100) becomes (220, 20); the upper pane prints at the
        // point itself.
        const double shift = e == &bottom ? 80 : 0;
        EXPECT_NEAR(t[0].x1, 300 - shift, tolerance);
        EXPECT_NEAR(t[0].y1, 100 - shift, tolerance);
        EXPECT_EQ(t[0].color, highlightColour);
        EXPECT_TRUE(t[0].font.Bold);
        EXPECT_FLOAT_EQ(t[0].font.Size, 8);
        EXPECT_FALSE(e->picture->Font.Bold);
        EXPECT_EQ(e->picture->ForeColor, black);
    }

    auto s = surfaceOf(1600, 800);
    // Here colour, weight and size are the caller's choice. Weight and colour return to their
    // former values afterwards, but the size does not, so a caller that needs another size must
    // set it again.
    PrintFormattedText(*s, 50, 60, "#9 bars", failureColour, true, 10);
    const auto t = textsOf(*s);
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].x1, 50, tolerance);
    EXPECT_NEAR(t[0].y1, 60, tolerance);
    EXPECT_EQ(t[0].color, failureColour);
    EXPECT_TRUE(t[0].font.Bold);
    EXPECT_FLOAT_EQ(s->Font.Size, 10); // the size stays
    EXPECT_FALSE(s->Font.Bold);
    EXPECT_EQ(s->ForeColor, black);
}

// A note block carries on from where the surface last printed, so the test prints a heading first
// and measures each line from it.
TEST_F(SketchTexts, NotesAreNumberedIndentedAndSkipEmptyLines) {
    for (const SketchPane pane : {SketchPane::Top, SketchPane::Bottom}) {
        auto s = surfaceOf(1600, 800);
        s->Font.Size = 8;
        s->CurrentX = 100;
        s->CurrentY = 300;
        s->Print("Notes:");
        const double h = s->TextHeight("Notes:");
        // A value no printed line could have, so the later check proves that the call wrote the
        // position back.
        float y = -1;
        PlaceReinfText(*s, pane, 100, y,
                       {"1. The proposed longitudinal", "bars are", "", "placed at each anchor"});
        const auto t = textsOf(*s);
        // The heading and three note lines: the empty string in the block prints nothing.
        ASSERT_EQ(t.size(), 4u);
        // One empty line above the numbered line, which starts one text height right of x.
        EXPECT_NEAR(t[1].x1, 100 + h, tolerance);
        // The heading fills 300 to 300 + h and the empty line the next height, which puts the
        // numbered line at 300 + 2h.
        EXPECT_NEAR(t[1].y1, 300 + 2 * h, tolerance);
        // Continuation lines under the text after "1. ", 1.2 heights apart; the empty one leaves
        // no gap.
        const double indent = 100 + h + s->TextWidth("1. ");
        EXPECT_NEAR(t[2].x1, indent, tolerance);
        EXPECT_NEAR(t[2].y1, 300 + 3.2 * h, tolerance);
        EXPECT_EQ(t[3].text, "placed at each anchor");
        // Two steps of 1.2 heights below the numbered line: 2h + 2.4h = 4.4h. Had the empty string
        // taken a step, this line would stand at 5.6h.
        EXPECT_NEAR(t[3].y1, 300 + 4.4 * h, tolerance);
        EXPECT_NEAR(y, t[3].y1, tolerance); // the top of the last line printed

        // A note of one line leaves y as it was.
        float unchanged = 42;
        // Trailing empty strings do not count as lines, so this block has the numbered line alone
        // and the caller's y is not written.
        PlaceReinfText(*s, pane, 100, unchanged, {"2. Use #4 ties", "", ""});
        EXPECT_FLOAT_EQ(unchanged, 42);
    }
    // An empty block is an error: the lower pane reports it, the upper passes over it.
    auto s = surfaceOf(1600, 800);
    float y = 0;
    // The upper pane goes first, while the list of reports is still empty; after the lower pane's
    // call its silence could no longer be told from the list.
    PlaceReinfText(*s, SketchPane::Top, 0, y, {});
    EXPECT_TRUE(shell.reports.empty());
    PlaceReinfText(*s, SketchPane::Bottom, 0, y, {});
    EXPECT_TRUE(shell.reportsOnlyFrom("PlaceReinfText", "frmShearResult"));
}

// Runs the pass and fail messages as the tension page uses them, each with and without chosen
// reinforcement, and checks where they stand around the plan.
TEST_F(SketchTexts, PlanMessagesBesideThePlanPicture) {
    // The upper pane prints around its plan picture on its own surface.
    frmGraphicalResults pane(kelvarin::projectData());
    pane.resize(760, 257);
    pane.Picture1->Move(3360, 120, 3615, 3615);
    auto& window = pane.Surface();
    const PlanTarget target{window, *pane.Picture1};
    SketchState state;
    // The bolt is sized from the whole window and not from the plan picture, because the messages
    // are printed on the window and placed by its bolt diameter.
    SizeBoltParts(state, SketchPane::Top, window);
    const double d = state.rBoltDia;
    // The plan's right edge is 3360 + 3615 = 6975; the failure texts start 1.25 diameters beyond
    // it.
    const double rightOfPlan = 3360 + 3615 + 1.25 * d;

    // The note of the anchor reinforcement chosen, as the tension page writes it.
    const std::vector<std::string> note = {"Anchor reinforcement",  "must carry",
                                           "Nua = 12.000 kips",     "(Load Combination 1),",
                                           "developed on both",     "sides of the breakout",
                                           "surface"};
    struct Case {
        const char* name;
        bool ok;
        bool reinforced;
        std::vector<std::string> lines;
    };
    // The message comes first and the seven note lines follow, so this case expects eight texts.
    std::vector<std::string> passingReinforced{"Anchors OK in tension"};
    passingReinforced.insert(passingReinforced.end(), note.begin(), note.end());
    // Chosen reinforcement works in opposite ways: when the anchors pass it adds the note, and
    // when they fail it removes the advice that reinforcement may be used.
    const Case cases[] = {
        {"passing, reinforcement chosen", true, true, passingReinforced},
        {"passing", true, false, {"Anchors OK in tension"}},
        {"failing",
         false,
         false,
         {"Anchors fail in tension", "Reinforcement may", "be used", "to resist tension"}},
        {"failing, reinforcement chosen", false, true, {"Anchors fail in tension"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one window, so without clearing it the texts of the earlier cases would
        // be counted again.
        window.Cls();
        // The note stands left of the plan, its widest line (bold, size 8) a quarter of the
        // width of "Reinforcement will" from the picture.
        window.Font = platform::SurfaceFont{};
        window.Font.Size = 8;
        window.Font.Bold = true;
        // Text width depends on the font set at the time, so the lines are measured in the bold
        // size 8 they are drawn in; regular type would give a narrower note and a wrong left edge.
        double widest = 0;
        for (const auto& line : note)
            widest = std::max(widest, window.TextWidth(line));
        const double noteLeft = 3360 - widest - 0.25 * window.TextWidth("Reinforcement will");
        ASSERT_GT(noteLeft, 0) << "the note fits left of the plan";
        // Puts the default font back before drawing, since the passing message is printed in the
        // window's own font and would otherwise come out bold.
        window.Font = platform::SurfaceFont{};
        const std::vector<std::string> shownNote =
            c.reinforced ? note : std::vector<std::string>{};
        // The result tells whether the passing message was drawn, and the failure message is drawn
        // only when it was not, so one case never shows both.
        const bool shown = ShowAnchorsOKInPlan(target, state, c.ok, shownNote, "tension");
        EXPECT_EQ(shown, c.ok);
        if (!shown)
            ShowAnchorsFail(target, state, "tension", c.reinforced);
        EXPECT_EQ(linesOf(window), c.lines);
        const auto t = textsOf(window);
        if (c.ok) {
            // In the window's own font, at x0 + 7d and half its height.
            EXPECT_NEAR(t[0].x1, state.rBoltX + 7 * d, tolerance);
            EXPECT_NEAR(t[0].y1, 0.5 * window.ScaleHeight(), tolerance);
            EXPECT_FALSE(t[0].font.Bold);
            EXPECT_EQ(t[0].color, black);
        } else {
            EXPECT_NEAR(t[0].x1, rightOfPlan, tolerance);
            EXPECT_NEAR(t[0].y1, state.rNutTop, tolerance);
        }
        for (std::size_t i = 1; i < t.size(); ++i) {
            EXPECT_EQ(t[i].color, highlightColour);
            EXPECT_TRUE(t[i].font.Bold);
            EXPECT_NEAR(t[i].x1, c.ok ? noteLeft : rightOfPlan, tolerance);
            const double h = window.TextHeight(t[i].text);
            // The first line is placed apart from the rest. After a failure the advice starts two
            // heights below the nut's top and goes on in steps of 1.05 heights: 2h, 3.05h, 4.1h.
            // The note of a passing plan starts at 5 % of the window's height.
            const double first = c.ok ? 0.05 * window.ScaleHeight() : state.rNutTop + 2 * h;
            EXPECT_NEAR(t[i].y1, first + 1.05 * h * static_cast<double>(i - 1), tolerance);
        }
    }
}

// The lower pane uses the overload that takes a picture and a context. It draws the bolt and a
// load arrow besides the message, and the kind of check picks the arrow.
TEST_F(SketchTexts, LowerPanesOkMessageDrawsTheBoltWholeAndTheArrowOfItsKind) {
    struct Case {
        const char* kind;
        const char* arrow; // none: no arrow
    };
    for (const Case c : {Case{"shear", "Vu"}, Case{"tension", "Nu"}, Case{"bond", nullptr}}) {
        SCOPED_TRACE(c.kind);
        Elevation e(SketchPane::Bottom);
        // Steel failure is set on purpose: a passing check must draw the shaft in one piece
        // whatever mode the state holds.
        e.state.sFailureMode = modes::shearSteel;
        EXPECT_TRUE(ShowAnchorsOKInPlan(*e.picture, e.state, e.context, true, c.kind));
        const auto t = textsOf(*e.picture);
        const std::string message = std::string("Anchors OK in ") + c.kind;
        std::vector<std::string> expected{message};
        // The arrow's label is drawn before the message, so it goes to the front of the list and
        // the message stays the last text, which the checks below rely on.
        if (c.arrow)
            expected.insert(expected.begin(), c.arrow);
        EXPECT_EQ(linesOf(*e.picture), expected);
        // x0 + 5.5d = 1080, half the height, size 8 regular.
        EXPECT_NEAR(t.back().x1, 1080, tolerance);
        // With a picture of 1600 by 800 the diameter is 80 and the bolt's axis lies at 640, so the
        // message starts at 640 + 440 = 1080 and at 800 / 2 = 400.
        EXPECT_NEAR(t.back().y1, 400, tolerance);
        EXPECT_FLOAT_EQ(t.back().font.Size, 8);
        EXPECT_FALSE(t.back().font.Bold);
        // Shaft 165 .. 165 + 335, unbroken although steel governs shear.
        EXPECT_TRUE(hasBox(*e.picture, 600, 165, 680, 500));
    }
    Elevation e(SketchPane::Bottom);
    // For anchors that fail the call returns false and draws nothing at all, neither bolt nor
    // arrow, which leaves the picture free for the caller's own drawing.
    EXPECT_FALSE(ShowAnchorsOKInPlan(*e.picture, e.state, e.context, false, "shear"));
    EXPECT_TRUE(e.picture->displayList().empty());
}
