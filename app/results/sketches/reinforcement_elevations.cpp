/*
 * Draws one anchor bolt from the side, scaled from its diameter and shaft length, and adds the
 * remedy that fits the governing failure mode. SetTensionReinfLayout and SetShearReinfLayout are
 * the entry points: they size the sketch state, stop when the anchors pass, then branch on
 * sFailureMode to a short message or to a pier drawing with notes. The pier functions take the
 * bolt axis and nut top as origin, with y growing downwards, while the printed figures come from
 * ReinforcementState and ProjectData. Pen and fill settings live on the shared surface, so the
 * pier functions put them back when they finish.
 */
#include "app/results/sketches/reinforcement_elevations.h"

#include "app/data/element.h"
#include "app/results/sketches/failure_mode_pages.h"
#include "app/results/sketches/sketch_errors.h"
#include "app/results/sketches/sketch_texts.h"
#include "platform/text/text.h"

namespace kelvarin::results {

using platform::DrawingSurface;
using platform::Step;

namespace {

constexpr platform::Color proposedColour{255, 0, 0};
constexpr int barPen = 4;
constexpr float labelSize = 8;
constexpr const char* inchMark = "\"";

// Labels of the elevations: blue, bold, size 8.
void label(DrawingSurface& pic, double x, double y, const std::string& text) {
    PrintFormattedText(pic, static_cast<float>(x), static_cast<float>(y), text, highlightColour,
                       true, labelSize);
}

std::string inches(float value) {
    return platform::shortestFloatText(value) + inchMark;
}

// Two decimals are kept even for round values, so 0.5 reads 0.50 sq in and 0.876 reads 0.88 sq in.
std::string squareInches(double value) {
    return platform::formatNumber(value, "##0.00") + " sq in";
}

// Uses the same x as the notes but stands level with the nut top. The two do not meet, since the
// steel branches that call this print no notes.
void increaseBoltSize(DrawingSurface& pic, const SketchState& state) {
    PrintHighlightedText(pic, state, SketchPane::Bottom, state.rBoltX + 5.5f * state.rBoltDia,
                         state.rNutTop, "Increase bolt size");
}

// The notes start 5.5d right of the bolt, a fifth of the picture's height above the nut top.
float notesX(const SketchState& state) {
    return state.rBoltX + 5.5f * state.rBoltDia;
}
// On a picture 300 high with the nut top at 90, the notes start at 90 - 60 = 30.
float notesY(const DrawingSurface& pic, const SketchState& state) {
    return static_cast<float>(state.rNutTop - 0.2 * pic.ScaleHeight());
}

void printNotes(DrawingSurface& pic, float x, float y,
                const std::vector<std::vector<std::string>>& notes) {
    // Print starts at CurrentX and CurrentY in the current font, so size and position are set
    // before the heading goes out.
    pic.Font.Size = labelSize;
    pic.CurrentX = x;
    pic.CurrentY = y;
    pic.Print("Notes:");
    for (const auto& note : notes)
        PlaceReinfText(pic, SketchPane::Bottom, x, y, note);
}

// The measures both elevations take from the sketch state: d, L, the block's half-width n in
// diameters, the small unit u = d/20, and the block's left face and top.
struct ElevationUnits {
    // Members are initialised in declaration order, and u, blockLeft and blockTop are computed
    // from d, n and L, so those must stay declared first. With d = 20, n = 6, L = 200, x0 = 300
    // and y0 = 50 the result is u = 1, blockLeft = 180 and blockTop = 150.
    float d, L, n, u, blockLeft, blockTop;
    ElevationUnits(const SketchState& state, float x0, float y0)
        : d(state.rBoltDia), L(state.rShaftLength), n(state.iBlockHalfWidth), u(0.05f * d),
          blockLeft(x0 - n * d), blockTop(y0 + L / 2) {}
};

// Bars and hairpins stand out four pixels wide; their end dots are filled.
void heavyPen(DrawingSurface& pic) {
    // These settings outlast the call: a block that draws thin dimension lines has to set the
    // width back to 1 itself.
    pic.setDrawWidth(barPen);
    pic.FillStyle = platform::FillStyle::Solid;
    pic.FillColor = black;
}

// A red tie across both bars with a filled dot at each end.
void tie(DrawingSurface& pic, float left, float right, float y, float u) {
    // The colour argument covers the line and the outlines of the dots; their inside takes
    // FillColor and FillStyle, which the caller sets beforehand.
    pic.Line({left, y}, {right, y}, proposedColour);
    pic.Circle({left, y}, u, proposedColour);
    pic.Circle({right, y}, u, proposedColour);
}

} // namespace

// Works through early returns, each leaving a shorter page: passing anchors, an unrelated mode,
// steel failure, parameters not enabled, no usable bars. In the last two cases the bolt and its
// force stand without reinforcement or notes.
void SetTensionReinfLayout(DrawingSurface& pic, SketchState& state,
                           ReinforcementState& reinforcement, const ElevationContext& context,
                           const ProjectData& project) {
    reportingErrors(SketchPane::Bottom, "SetTensionReinfLayout", [&] {
        // Sizing comes first because the position, diameter and shaft length used below are read
        // from the sketch state.
        SizeBoltParts(state, SketchPane::Bottom, pic);
        if (ShowAnchorsOKInPlan(pic, state, context, context.anchorsOkInTension, "tension"))
            return;
        const std::string& mode = state.sFailureMode;
        const bool steel = mode == modes::tensileSteel;
        if (!steel && mode != modes::tensileBreakout && mode != modes::pullout &&
            mode != modes::sideFaceBlowout)
            return;
        const float x0 = state.rBoltX;
        const float y0 = state.rNutTop;
        DrawBoltInElev(pic, state, context);
        DrawTensileForce(pic, state, SketchPane::Bottom, x0, y0);
        if (steel) {
            increaseBoltSize(pic, state);
            return;
        }
        if (project.MemberData.EnableReinfParameters == 0)
            return;
        // Has to run before the test below and the drawing, which read the bar count, bar offset
        // and embedment from this record.
        GetTensionAreaAndEffEmbedmentDepth(reinforcement, SketchPane::Bottom, project);
        // No bar size meeting the requirement: no reinforcement is drawn, never a smaller bar.
        if (!takesLongitudinalBars(project) || reinforcement.iBarsPerAnchor == 0)
            return;
        DrawPierTensionReinforcement(pic, state, reinforcement, project, x0, y0);
        FillTensionTextStrings(pic, reinforcement, notesX(state), notesY(pic, state));
    });
}

// Steel failure is answered by a bigger bolt, breakout and pryout share one hairpin drawing, and
// other modes draw no elevation. Unlike in tension, the force arrow waits until the reinforcement
// is drawn, so a concrete failure without enabled parameters shows no arrow.
void SetShearReinfLayout(DrawingSurface& pic, SketchState& state, const ElevationContext& context,
                         const ProjectData& project) {
    reportingErrors(SketchPane::Bottom, "SetShearReinfLayout", [&] {
        SizeBoltParts(state, SketchPane::Bottom, pic);
        if (ShowAnchorsOKInPlan(pic, state, context, context.anchorsOkInShear, "shear"))
            return;
        const std::string& mode = state.sFailureMode;
        const float x0 = state.rBoltX;
        const float y0 = state.rNutTop;
        if (mode == modes::shearSteel) {
            DrawBoltInElev(pic, state, context);
            DrawShearForce(pic, state, SketchPane::Bottom, x0, y0);
            increaseBoltSize(pic, state);
        } else if (mode == modes::shearBreakout || mode == modes::pryout) {
            DrawBoltInElev(pic, state, context);
            if (project.MemberData.EnableReinfParameters == 0)
                return; // the bolt alone
            DrawPierShearReinforcement(pic, state, x0, y0);
            DrawShearForce(pic, state, SketchPane::Bottom, x0, y0);
            FillTextStrings(pic, project.AnchorData.NumAnchors, notesX(state), notesY(pic, state));
        }
    });
}

void DrawPierTensionReinforcement(DrawingSurface& pic, const SketchState& state,
                                  const ReinforcementState& reinforcement,
                                  const ProjectData& project, float x0, float y0) {
    const ElevationUnits e(state, x0, y0);
    const float d = e.d, L = e.L, n = e.n, u = e.u, blockLeft = e.blockLeft, blockTop = e.blockTop;
    // The bars stand halfway between the bolt axis and the block's faces: with x0 = 300, d = 20
    // and n = 6 they are at 240 and 360, and the left face is at 180.
    const float leftBar = x0 - n * d / 2;
    const float rightBar = x0 + n * d / 2;

    // Each ignoringErrors block is a group of its own: an error raised inside ends that group, and
    // the groups after it are still drawn.
    ignoringErrors([&] {
        heavyPen(pic);
        // The bars begin 0.05L below the block top. With y0 = 50 and L = 200 they run from 160 to
        // 330, and the block top is at 150.
        pic.Line({leftBar, y0 + 0.55f * L}, {leftBar, y0 + 1.4f * L}, proposedColour);
        pic.Line({rightBar, y0 + 0.55f * L}, {rightBar, y0 + 1.4f * L}, proposedColour);
    });
    ignoringErrors([&] { // the embedment
        pic.setDrawWidth(1);
        const float dimensionLeft = x0 - 1.3f * n * d;
        pic.Line({blockLeft - u, blockTop}, {dimensionLeft, blockTop});
        pic.Line({x0 - d / 2 - u, state.rShaftBottom}, {dimensionLeft, state.rShaftBottom});
        // As n * u is 0.05 n d, the dimension line stands 1.25 n d left of the axis and the
        // extension lines run past it to 1.3 n d. With n = 6 and d = 20 that is 150 against 156.
        const float xe = dimensionLeft + n * u;
        pic.Line({xe, blockTop}, {xe, state.rShaftBottom});
        const std::string text = inches(reinforcement.rShownEmbedment);
        // Starting 1.2 text widths left of the line leaves a gap of 0.2 widths between number and
        // line.
        label(pic, xe - 1.2 * pic.TextWidth(text), (blockTop + state.rShaftBottom) / 2, text);
    });
    ignoringErrors([&] { // the bar offset, from the underside of the head
        const float headLeft = x0 - state.rHeadWidth / 2;
        const float yh = state.rShaftBottom + state.rHeadThick;
        // Step counts from the line's start, so the tick spans yh + 2u to yh + 12u and the
        // dimension line at yh + 6u meets it.
        pic.Line({headLeft, yh + 2 * u}, Step(0, 10 * u));
        const float line = yh + 6 * u;
        pic.Line({headLeft, line}, {leftBar, line});
        const std::string text = inches(reinforcement.rBarOffset);
        // Centres the text between bar and head: a text 20 wide between 240 and 280 starts at 250.
        label(pic, leftBar + (headLeft - leftBar - pic.TextWidth(text)) / 2,
              line + 0.1 * pic.TextHeight(text), text);
    });
    ignoringErrors([&] { // the bolt edge distance, when the bars alone do not keep it
        // With an offset of 3, an edge distance of 4.5 is dimensioned because 4 < 4.5, but one of
        // 4 is not. Written as a negation, the test also skips the group if either value is NaN.
        if (!(reinforcement.rBarOffset + 1 < reinforcement.rBoltEdgeDistance))
            return;
        // Measured from the lower end of the bars, which keeps this dimension below them.
        const float ye = y0 + 1.4f * L;
        pic.Line({x0, ye + 4 * u}, Step(0, 12 * u));
        pic.Line({blockLeft, ye + 4 * u}, Step(0, 12 * u));
        const float line = ye + 8 * u;
        pic.Line({blockLeft, line}, {x0, line});
        const std::string text = inches(reinforcement.rBoltEdgeDistance) + " min";
        label(pic, blockLeft + (x0 - blockLeft - pic.TextWidth(text)) / 2,
              line + 0.1 * pic.TextHeight(text), text);
    });
    ignoringErrors([&] { // the areas, when the existing bars are smaller than required
        // Table lookups count from 1, so index 0 names no bar. The error raised for it ends only
        // this group, and the ties below are still drawn.
        const std::int16_t longBar = LongBarTableIndex(project);
        if (longBar == 0)
            platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange,
                                 "DrawPierTensionReinforcement");
        const auto& existing = element(project.BarTables.EngBars, longBar);
        if (!(reinforcement.rRequiredBarArea > existing.Area))
            return;
        const auto& a = project.AnchorData;
        // The division below is done in double and would not fail by itself on a zero count, so
        // the error is raised by hand before the leader or a title is drawn.
        if (a.NumAnchors <= 0)
            platform::raiseError(platform::ErrorNumber::DivisionByZero,
                                 "DrawPierTensionReinforcement");
        const float yl = blockTop - 15 * u;
        // The leader leaves the bar 3u below its top and climbs to 15u above the block. The next
        // line goes on from that end point, 5u to the left, and so stops exactly above the block's
        // left face.
        pic.Line({leftBar, y0 + 0.55f * L + 3 * u}, {blockLeft + 5 * u, yl});
        pic.Line(Step(-5 * u, 0));
        const double titleX = blockLeft - 40 * u;
        const double valueX = blockLeft - 35 * u;
        const std::string providedTitle = "Provided Rebar Area:";
        // The texts are stacked upwards from the leader's level. With a text height of 10 and yl =
        // 100, the provided title and value start at 40 and 51, the required title and value at 70
        // and 81, and the formula at 93.
        double y = yl - 6 * pic.TextHeight(providedTitle);
        label(pic, titleX, y, providedTitle);
        // Spreads the area of all bars evenly over the anchors: eight bars of 0.44 sq in for four
        // anchors give 0.88 sq in each.
        const double provided =
            static_cast<double>(existing.Area) * a.Reinforcement.TotalBars / a.NumAnchors;
        const std::string providedText = squareInches(provided);
        y = y + 1.1 * pic.TextHeight(providedText);
        label(pic, valueX, y, providedText);
        const std::string requiredTitle = "Required Rebar Area per anchor:";
        y = yl - 3 * pic.TextHeight(requiredTitle);
        label(pic, titleX, y, requiredTitle);
        const std::string requiredText = squareInches(reinforcement.rRequiredBarArea);
        y = y + 1.1 * pic.TextHeight(requiredText);
        label(pic, valueX, y, requiredText);
        const std::string formula = "Ast = (Aan x Fu,an) / (0.75 x Fy,st)";
        y = y + 1.2 * pic.TextHeight(formula);
        label(pic, valueX, y, formula);
    });
    ignoringErrors([&] { // two ties across the bars
        // The dimension groups left the pen at 1 and heavyPen left the fill black, so both are set
        // again for the ties. The solid fill style is still in force.
        pic.setDrawWidth(barPen);
        pic.FillColor = proposedColour;
        tie(pic, leftBar - d / 4, rightBar + d / 4, y0 + 0.65f * L, u);
        tie(pic, leftBar - d / 4, rightBar + d / 4, y0 + 0.775f * L, u);
    });
    // Stands outside the groups, so the surface is put back even when one of them ended early.
    pic.setDrawWidth(1);
    pic.FillStyle = platform::FillStyle::Transparent;
    pic.FillColor = black;
}

void DrawPierShearReinforcement(DrawingSurface& pic, const SketchState& state, float x0, float y0) {
    const ElevationUnits e(state, x0, y0);
    const float d = e.d, L = e.L, u = e.u, blockLeft = e.blockLeft, blockTop = e.blockTop;

    ignoringErrors([&] {
        heavyPen(pic);
        // Set before the first TextHeight call, because the measured heights decide where the
        // lines below go.
        pic.Font.Size = labelSize;
    });
    ignoringErrors([&] { // the formula for the hairpin's area and its symbols
        const double x = blockLeft - 52.5 * u;
        const std::string first = "Shear rebar area required Asv = \"Vu / (phi * Fy) n\"";
        // Seven lines have to fit above the block. In text heights above its top they start at
        // 8.5, 7.2, 6.1, 5.0, 3.9, 2.8 and 1.7, so the last one ends 0.7 above it. A further line
        // would need a higher start.
        double y = blockTop - 8.5 * pic.TextHeight(first);
        label(pic, x, y, first);
        y = y + 1.3 * pic.TextHeight("where:");
        label(pic, x, y, "where:");
        for (const char* line :
             {"Vu = Factored shear force resisted by anchor bolt(s)",
              "Fy = Yield strength of reinforcement", "phi = Strength reduction factor for shear",
              "n = Number of tie legs that", "intercept failure plane in plan and elevation"}) {
            y = y + 1.1 * pic.TextHeight(line);
            label(pic, x, y, line);
        }
    });
    const float yh = blockTop + 0.1f * L;
    // The hairpin is 3d long, from 0.75d left of the bolt axis to 2.25d right of it.
    const float xh1 = x0 - 0.75f * d;
    const float xh2 = xh1 + 3 * d;
    ignoringErrors([&] { // the hairpin, seen end on at its bend
        pic.Line({xh1, yh}, {xh2, yh}, proposedColour);
        pic.Circle({xh1, yh}, u, proposedColour);
    });
    ignoringErrors([&] { // its development length beyond the bolt
        pic.setDrawWidth(1);
        // The length is measured from the bolt axis to the hairpin's free end, not from its bend,
        // so the ticks stand at x0 and xh2.
        pic.Line({x0, yh + 3 * u}, Step(0, L));
        pic.Line({xh2, yh + 3 * u}, Step(0, L));
        const float line = yh + 0.925f * L;
        pic.Line({x0, line}, {xh2, line});
        label(pic, x0 + (xh2 - x0 - pic.TextWidth("ld")) / 2, line + 0.1 * pic.TextHeight("ld"),
              "ld");
    });
    ignoringErrors([&] { // the leader to its name
        // Runs from beside the bend to 2.5d left of the axis, then 3d level, ending at x0 - 5.5d.
        // Both words below are placed from that end point, with gaps of 0.5 and 0.25 of their own
        // widths.
        pic.Line({xh1 - 0.2f * d, yh + u}, {x0 - 2.5f * d, y0 + L});
        pic.Line(Step(-3 * d, 0));
        label(pic, x0 - 5.5 * d - 1.5 * pic.TextWidth("Hairpin"), y0 + L, "Hairpin");
        label(pic, x0 - 5.5 * d - 1.25 * pic.TextWidth("Reinforcement"),
              y0 + L + 1.1 * pic.TextHeight("Reinforcement"), "Reinforcement");
    });
    // FillColor needs no reset: heavyPen made it black and nothing in this function sets another.
    pic.setDrawWidth(1);
    pic.FillStyle = platform::FillStyle::Transparent;
}

// Each note holds five strings, the shorter ones padded with empty ones. Note 1 prints the same
// rBarOffset that the drawing dimensions, while note 2 prints rRecEmbedment and the drawing shows
// rShownEmbedment, so those two figures come from different fields.
std::vector<std::vector<std::string>> tensionElevationNotes(const ReinforcementState& r) {
    return {{"1. To be considered effective for", "resisting bolt tension, the maximum",
             "distance from anchor head to the",
             "reinforcement should be " + inches(r.rBarOffset) + ".", ""},
            {"2. Recommended minimum bolt embedment", "depth is " + inches(r.rRecEmbedment) + ".",
             "", "", ""},
            {"3. A minimum of 2 sets of ties", "at 3\" or 75 mm spacing centered",
             "should be provided at bolt head", "location for high-strength bolts.", ""}};
}

std::vector<std::vector<std::string>> shearElevationNotes(std::int16_t anchorCount) {
    // Three notes are fixed; a group of two or more anchors gets the fourth.
    std::vector<std::vector<std::string>> notes{
        {"1. To be considered effective for", "resisting bolt shear, hairpin",
         "reinforcement around bolts may be used.", "", ""},
        {"2. A minimum of 2 sets of ties", "at 3\" or 75 mm spacing centered",
         "should be provided at bolt head", "location for high-strength bolts.", ""},
        {"3. The reinforcement must extend a", "distance ld beyond the potential failure",
         "plane in shear, where", "ld = Development length of hairpin.", ""}};
    // Only one bolt of a group is drawn.
    if (anchorCount > 1)
        notes.push_back({"4. For clarity, only one", "bolt is displayed.", "", "", ""});
    return notes;
}

void FillTensionTextStrings(DrawingSurface& pic, const ReinforcementState& reinforcement, float x,
                            float y) {
    // Errors are dropped here, whereas the shear notes below report theirs for the bottom pane.
    ignoringErrors([&] { printNotes(pic, x, y, tensionElevationNotes(reinforcement)); });
}

void FillTextStrings(DrawingSurface& pic, std::int16_t anchorCount, float x, float y) {
    reportingErrors(SketchPane::Bottom, "FillTextStrings",
                    [&] { printNotes(pic, x, y, shearElevationNotes(anchorCount)); });
}

} // namespace kelvarin::results
