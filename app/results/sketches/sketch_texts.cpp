/*
 * Writes the words of the result sketches: the governing mode with its equation and load
 * combination, the numbered notes, and the messages that the anchors pass or fail. The routines
 * print at the target's current position and move it on themselves, so the order of printing and
 * measuring matters. Highlighted text goes through PrintHighlightedText, which sets size, weight
 * and colour and afterwards returns the target to regular black. A failing step is passed over or
 * reported, in places depending on the pane. Texts about the plans go to the pane's window beside
 * the picture, those about the elevation into the picture itself.
 */
#include "app/results/sketches/sketch_texts.h"

#include "app/results/sketches/failure_mode_pages.h"
#include "app/results/sketches/sketch_errors.h"

#include "platform/errors/errors.h"
#include "report/equations/equation_references.h"

#include <algorithm>
#include <vector>

namespace kelvarin::results {

using platform::DrawingSurface;

namespace {

constexpr float textSize = 8;
// The line after a header or a mode name starts 1.25 text heights below where printing left
// the position, so the lines' tops are 2.25 heights apart.
constexpr double blockLineGap = 1.25;
// Lines of a highlighted message are 1.05 text heights apart.
constexpr double messageLineStep = 1.05;
// Continuation lines of a note are 1.2 text heights apart.
constexpr double noteLineGap = 0.2;

constexpr const char* bondedAnchorKind = "Post-installed Bonded Anchor";
constexpr std::int16_t edition2008 = 0;
constexpr std::int16_t edition2005 = 1;
constexpr std::int16_t edition2002 = 2;

// A missing anchor raises an error instead of counting as not bonded. PlaceText asks only for an
// upper-pane pullout, so there the block ends after its header.
bool isBonded(const ElevationContext& context) {
    // The group's kind is that of its first anchor; none means no anchor to read.
    if (context.anchor == nullptr)
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, "PlaceText");
    return context.anchor->AnchorKind == bondedAnchorKind;
}

// Resets weight and colour only; the font size stays as the last routine set it.
void regularBlack(DrawingSurface& target) {
    target.Font.Bold = false;
    target.ForeColor = black;
}

// The three highlighted lines of a reinforcement message from (x, y) down.
void highlightedLines(DrawingSurface& window, const SketchState& state, float x, float y,
                      const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The first line stays at y and each later one moves down by its own height.
        // PrintHighlightedText has already set the font size with the line before, so the height
        // is measured at textSize: 200 high gives a step of 210.
        if (i > 0)
            y = y + static_cast<float>(messageLineStep * window.TextHeight(lines[i]));
        PrintHighlightedText(window, state, SketchPane::Top, x, y, lines[i]);
    }
}

} // namespace

// The pane decides which keywords count: a shear keyword in the upper pane, or a tension keyword
// in the lower, gives no name, just as an unknown one does. The bonded flag changes the pullout
// name alone.
std::optional<std::string> governingModeName(SketchPane pane, const std::string& mode,
                                             bool bonded) {
    if (pane == SketchPane::Top) {
        if (mode == modes::tensileSteel)
            return "Bolt Steel Failure";
        if (mode == modes::tensileBreakout)
            return "Concrete Breakout";
        if (mode == modes::pullout)
            return bonded ? "Bond" : "Pullout";
        if (mode == modes::sideFaceBlowout)
            return "Side-face Blowout";
        return std::nullopt;
    }
    if (mode == modes::shearSteel)
        return "Bolt Steel Failure";
    if (mode == modes::shearBreakout)
        return "Concrete Breakout";
    if (mode == modes::pryout)
        return "Pryout";
    return std::nullopt;
}

// Collects the equations of the mode, looks up their references in the chosen edition and joins
// the resulting numbers with "or". A mode that matches no branch, such as a bonded pullout, leaves
// the list of equations empty. The result is an empty string when no number is found.
std::string GetGoverningEquation(const std::string& mode, std::int16_t designCodeIndex,
                                 bool bonded) {
    using vantrel::Equation;
    // The strength equations of the single anchor and of the group that the reports cite for
    // the mode; the bond strength of adhesive anchors has no equation of its own.
    std::vector<Equation> equations;
    if (mode == modes::tensileSteel)
        equations = {Equation::Ns, Equation::GroupNs};
    else if (mode == modes::tensileBreakout)
        equations = {Equation::Ncb, Equation::Ncbg};
    else if (mode == modes::pullout && !bonded)
        equations = {Equation::Npn};
    else if (mode == modes::sideFaceBlowout)
        equations = {Equation::Nsb, Equation::Nsbg};
    else if (mode == modes::shearSteel)
        equations = {Equation::Vs, Equation::GroupVs};
    else if (mode == modes::shearBreakout)
        equations = {Equation::Vb, Equation::Vcbg};
    else if (mode == modes::pryout)
        equations = {Equation::Vcp, Equation::GroupVcp};
    // An equation without a reference in the edition goes in as an empty string, so the list
    // passed on keeps one entry per equation.
    auto numbersUnder = [&](const char* edition) {
        std::vector<std::string> references;
        for (Equation e : equations)
            references.push_back(vantrel::equationReference(edition, e).value_or(""));
        return vantrel::equationNumbers(references);
    };
    std::vector<std::string> numbers;
    if (designCodeIndex == edition2008)
        numbers = numbersUnder(vantrel::Aci2008Edition);
    else if (designCodeIndex == edition2005)
        numbers = numbersUnder(vantrel::Aci2005Edition);
    else if (designCodeIndex == edition2002)
        numbers = numbersUnder(vantrel::Aci2002Edition);
    else if (numbersUnder(vantrel::Aci2008Edition) == numbersUnder(vantrel::Aci2005Edition) &&
             numbersUnder(vantrel::Aci2005Edition) == numbersUnder(vantrel::Aci2002Edition))
        numbers = numbersUnder(vantrel::Aci2008Edition); // no edition: only what all three share
    if (numbers.empty())
        return "";
    std::string text = "Governing Equation: " + numbers.front();
    for (std::size_t i = 1; i < numbers.size(); ++i)
        text += " or " + numbers[i];
    return text;
}

// Prints from (x, y) down: header, mode name, equation and, if there is one, the load combination.
// CurrentX is set back to x for each line, since printing moves the position. An unnamed mode ends
// the block with "None", without equation or combination.
void PlaceText(DrawingSurface& target, const SketchState& state, const ElevationContext& context,
               float x, float y) {
    const bool upper = context.pane == SketchPane::Top;
    const char* header = upper ? tensileModeHeader : shearModeHeader;
    auto steps = [&] {
        target.CurrentX = x;
        target.CurrentY = y;
        target.Font.Size = textSize;
        target.Print(header);
        target.CurrentX = x;
        // With a header 200 high at y = 100, printing leaves the position at 300 and the gap adds
        // 250, so the name starts at 550, which is 2.25 heights below the header.
        target.CurrentY = target.CurrentY + blockLineGap * target.TextHeight(header);
        // Only a pullout asks which anchor it is.
        const bool bonded = state.sFailureMode == modes::pullout && upper && isBonded(context);
        const auto name = governingModeName(context.pane, state.sFailureMode, bonded);
        if (!name) {
            regularBlack(target);
            target.Print("None");
            return;
        }
        target.Font.Bold = true;
        target.ForeColor = state.lFailureColor;
        target.Print(*name);
        target.CurrentX = x;
        target.CurrentY = target.CurrentY + blockLineGap * target.TextHeight(*name);
        regularBlack(target);
        const std::string equation =
            GetGoverningEquation(state.sFailureMode, context.designCodeIndex, bonded);
        target.Print(equation);
        if (context.governingCombination.empty())
            return;
        target.CurrentX = x;
        // Measured on the header because the equation printed just before may be empty.
        target.CurrentY = target.CurrentY + blockLineGap * target.TextHeight(header);
        target.Print(context.governingCombination);
    };
    if (upper) {
        // The upper pane passes over a failing line: what could be printed is printed, and the
        // target still ends in regular black.
        ignoringErrors(steps);
        regularBlack(target);
    } else {
        reportingErrors(context.pane, "PlaceText", steps);
    }
}

// In the lower pane the text is moved left and up by one bolt diameter: with rBoltDia at 120,
// (1000, 500) prints at (880, 380). The font size remains at textSize afterwards, and callers that
// measure their next line depend on it.
void PrintHighlightedText(DrawingSurface& target, const SketchState& state, SketchPane pane,
                          float x, float y, const std::string& text) {
    target.Font.Size = textSize;
    target.Font.Bold = true;
    target.ForeColor = highlightColour;
    const float shift = pane == SketchPane::Bottom ? state.rBoltDia : 0;
    target.CurrentX = x - shift;
    target.CurrentY = y - shift;
    target.Print(text);
    regularBlack(target);
}

// Weight and colour are put back afterwards, but the size passed in stays on the target for
// whatever is printed next.
void PrintFormattedText(DrawingSurface& target, float x, float y, const std::string& text,
                        platform::Color colour, bool bold, float size) {
    target.CurrentX = x;
    target.CurrentY = y;
    target.Font.Bold = bold;
    target.Font.Size = size;
    target.ForeColor = colour;
    target.Print(text);
    regularBlack(target);
}

// Starts one text height below the target's current position, not at y, so successive notes follow
// one another. The parameter y is output only: it receives the top of the last continuation line
// printed and keeps its old value when the note has a single line.
void PlaceReinfText(DrawingSurface& target, SketchPane pane, float x, float& y,
                    const std::vector<std::string>& notes) {
    auto steps = [&] {
        target.Font.Size = textSize;
        const double h = target.TextHeight("Notes:");
        target.CurrentX = x + h;
        target.CurrentY = target.CurrentY + h;
        // An empty note makes at() throw before anything is printed; the lower pane reports that
        // and the upper passes over it.
        const std::string& numbered = notes.at(0);
        target.Print(numbered);
        // Continuation lines start under the text after the number.
        const double indent = x + h + target.TextWidth("1. ");
        const double gap = noteLineGap * target.TextHeight(numbered);
        for (std::size_t i = 1; i < notes.size(); ++i) {
            // Empty continuation lines take up no space and leave y as it was.
            if (notes[i].empty())
                continue;
            target.CurrentX = indent;
            target.CurrentY = target.CurrentY + gap;
            y = static_cast<float>(target.CurrentY);
            target.Print(notes[i]);
        }
    };
    if (pane == SketchPane::Bottom)
        reportingErrors(pane, "PlaceReinfText", steps);
    else
        ignoringErrors(steps);
}

// The result tells the caller whether the page is finished: false means that nothing was drawn and
// the failing case is still to be shown. The message goes to the window at half its height,
// followed by the anchor reinforcement note if there is one.
bool ShowAnchorsOKInPlan(PlanTarget target, const SketchState& state, bool ok,
                         const std::vector<std::string>& reinforcementNote,
                         const std::string& kind) {
    if (!ok)
        return false;
    target.window.CurrentX = state.rBoltX + 7 * state.rBoltDia;
    target.window.CurrentY = 0.5 * target.window.ScaleHeight();
    target.window.Print("Anchors OK in " + kind);
    ShowReinforcementNote(target, state, reinforcementNote);
    return true;
}

// The elevation form of the same test, drawn into the picture: the bolt, the force that belongs to
// the kind, then the message. A kind other than "tension" or "shear" gets no force.
bool ShowAnchorsOKInPlan(DrawingSurface& picture, SketchState& state,
                         const ElevationContext& context, bool ok, const std::string& kind) {
    if (!ok)
        return false;
    // A copy, so that the bolt can be drawn as passing without changing the caller's context.
    ElevationContext passing = context;
    passing.boltPasses = true;
    // Drawn first, with the state open to change, because the force and the message below read
    // their positions from that state. If the bolt fails to draw, they are still added.
    ignoringErrors([&] { DrawBoltInElev(picture, state, passing); });
    if (kind == "tension")
        DrawTensileForce(picture, state, context.pane, state.rBoltX, state.rNutTop);
    else if (kind == "shear")
        DrawShearForce(picture, state, context.pane, state.rBoltX, state.rNutTop);
    picture.CurrentX = state.rBoltX + 5.5 * state.rBoltDia;
    picture.CurrentY = 0.5 * picture.ScaleHeight();
    picture.Font.Size = textSize;
    picture.Print("Anchors OK in " + kind);
    return true;
}

// Puts the headline to the right of the plan picture, level with the top of the nut. When
// reinforced is true it stops there; otherwise three more lines suggest reinforcement.
void ShowAnchorsFail(PlanTarget target, const SketchState& state, const std::string& kind,
                     bool reinforced) {
    const float x =
        static_cast<float>(target.picture.Left() + target.picture.Width() + 1.25 * state.rBoltDia);
    PrintHighlightedText(target.window, state, SketchPane::Top, x, state.rNutTop,
                         "Anchors fail in " + kind);
    if (reinforced)
        return;
    // Two text heights below the headline, measured after that was printed and so at the same font
    // size.
    const float y =
        state.rNutTop + static_cast<float>(2 * target.window.TextHeight("Reinforcement may"));
    highlightedLines(target.window, state, x, y,
                     {"Reinforcement may", "be used", "to resist " + kind});
}

void ShowReinforcementNote(PlanTarget target, const SketchState& state,
                           const std::vector<std::string>& note) {
    if (note.empty())
        return;
    // Left of the plan picture near the top, a quarter of a line's width clear of it, and never
    // beyond the pane's left edge.
    target.window.Font.Size = textSize;
    // The lines are measured in bold because they will be printed in bold; regular widths would
    // come out too narrow and let the note run into the picture.
    target.window.Font.Bold = true;
    double widest = 0;
    for (const auto& line : note)
        widest = std::max(widest, target.window.TextWidth(line));
    const double gap = 0.25 * target.window.TextWidth("Reinforcement will");
    regularBlack(target.window);
    // With the picture's left edge at 3000, a widest line of 1800 and a gap of 400, the note
    // starts at 800. With the edge at 2000 the sum is -200 and the note starts at 0, where it may
    // come closer to the picture than the gap.
    const float x = static_cast<float>(std::max(0.0, target.picture.Left() - widest - gap));
    const float y = static_cast<float>(0.05 * target.window.ScaleHeight());
    highlightedLines(target.window, state, x, y, note);
}

} // namespace kelvarin::results
