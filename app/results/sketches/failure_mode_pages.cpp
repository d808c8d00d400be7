#include "app/results/sketches/failure_mode_pages.h"

#include "app/results/sketches/failure_surfaces.h"
#include "app/results/sketches/sketch_errors.h"
#include "app/results/sketches/sketch_texts.h"

#include <string>
#include <vector>

namespace kelvarin::results {

using platform::DrawingSurface;

namespace {

constexpr int arrowPen = 2;
constexpr float arrowLabelSize = 10;
constexpr float pageTextSize = 8;
constexpr const char* arrowFont = "Arial";

// An arrow's label in Arial 10 bold, placed from (x, y) by fractions of its own width and
// height; the weight goes back to regular, the font and size stay.
void arrowLabel(DrawingSurface& target, const char* text, float x, double widths, float y,
                double heights) {
    target.Font.Size = arrowLabelSize;
    target.Font.Name = arrowFont;
    target.Font.Bold = true;
    target.CurrentX = x + widths * target.TextWidth(text);
    target.CurrentY = y + heights * target.TextHeight(text);
    target.Print(text);
    target.Font.Bold = false;
}

bool isTensionMode(const std::string& mode) {
    return mode == modes::tensileSteel || mode == modes::tensileBreakout ||
           mode == modes::pullout || mode == modes::sideFaceBlowout;
}

bool isShearMode(const std::string& mode) {
    return mode == modes::shearSteel || mode == modes::shearBreakout || mode == modes::pryout;
}

// The tension that governs falls where no anchor can carry it: no mode of failure governs and
// no failure surface is drawn. The bolt with its load, and beside it what the run found and the
// note that says why.
void showNotCarried(DrawingSurface& target, SketchState& state, const ElevationContext& context) {
    ElevationContext plain = context;
    plain.boltPasses = true;
    ignoringErrors([&] { DrawBoltInElev(target, state, plain); });
    ignoringErrors(
        [&] { DrawTensileForce(target, state, context.pane, state.rBoltX, state.rNutTop); });
    const float x = state.rBoltX + 6 * state.rBoltDia;
    const std::vector<std::string> lines = {tensileModeHeader, context.notCarried,
                                            notCarriedReason, context.governingCombination};
    float y = state.rNutTop;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        PrintFormattedText(target, x, y, lines[i], i == 1 ? failureColour : black, i == 1,
                           pageTextSize);
        y = static_cast<float>(y + 2.25 * target.TextHeight(lines[i]));
    }
}

// The steps both panes' "Failure Mode" pages share; they differ in the side they show.
void failureModePage(DrawingSurface& target, SketchState& state, const ElevationContext& context,
                     bool ok, const char* kind, const char* procedure) {
    reportingErrors(context.pane, procedure, [&] {
        SizeBoltParts(state, context.pane, target);
        target.Font.Size = pageTextSize;
        if (ShowAnchorsOK(target, state, context, ok, kind))
            return;
        if (!context.notCarried.empty()) {
            showNotCarried(target, state, context);
            return;
        }
        state.lFailureColor = failureColour;
        const float x0 = state.rBoltX;
        const float y0 = state.rNutTop;
        // A keyword without a surface (none when no run has results) gets no bolt either.
        if (hasFailureMark(state.sFailureMode)) {
            DrawBoltInElev(target, state, context);
            DrawFailureMark(target, state, context.pane, state.sFailureMode, x0, y0);
            DrawForceOfMode(target, state, context.pane, state.sFailureMode, x0, y0);
        }
        PlaceText(target, state, context, x0 + 6 * state.rBoltDia, y0);
    });
}

// The upper pane's arrows pass over a failing step; the lower pane's report it and stop.
template <typename Step> void arrowSteps(SketchPane pane, const char* procedure, Step&& step) {
    if (pane == SketchPane::Bottom)
        reportingErrors(pane, procedure, step);
    else
        ignoringErrors(step);
}

} // namespace

void SetTensionFailureMode(DrawingSurface& target, SketchState& state,
                           const ElevationContext& context) {
    failureModePage(target, state, context, context.anchorsOkInTension, "tension",
                    "SetTensionFailureMode");
}

void SetShearFailureMode(DrawingSurface& target, SketchState& state,
                         const ElevationContext& context) {
    failureModePage(target, state, context, context.anchorsOkInShear, "shear",
                    "SetShearFailureMode");
}

bool ShowAnchorsOK(DrawingSurface& target, SketchState& state, const ElevationContext& context,
                   bool ok, const std::string& kind) {
    if (!ok)
        return false;
    ElevationContext passing = context;
    passing.boltPasses = true;
    ignoringErrors([&] { DrawBoltInElev(target, state, passing); });
    ignoringErrors([&] {
        if (context.pane == SketchPane::Top)
            DrawTensileForce(target, state, context.pane, state.rBoltX, state.rNutTop);
        else
            DrawShearForce(target, state, context.pane, state.rBoltX, state.rNutTop);
    });
    ignoringErrors([&] {
        target.CurrentX = state.rBoltX + 5.5 * state.rBoltDia;
        target.CurrentY = 0.5 * target.ScaleHeight();
        target.Print("Anchors OK in " + kind);
    });
    return true;
}

void DrawTensileForce(DrawingSurface& target, const SketchState& state, SketchPane pane, float x,
                      float y) {
    arrowSteps(pane, "DrawTensileForce", [&] {
        const float d = state.rBoltDia;
        const float L = state.rShaftLength;
        target.setDrawWidth(arrowPen);
        const float shaftTop = pane == SketchPane::Top ? state.rShaftTop : y - state.rNutThick / 4;
        const float foot = shaftTop - 0.05f * L;
        const float tip = foot - 0.2f * L;
        target.Line({x, foot}, {x, tip});
        target.Line({x, tip}, {x - 0.2f * d, tip + 0.075f * L});
        target.Line({x, tip}, {x + 0.2f * d, tip + 0.075f * L});
        // Centred on the axis, its top 1.5 label heights above the tip.
        arrowLabel(target, "Nu", x, -0.5, tip, -1.5);
    });
}

void DrawShearForce(DrawingSurface& target, const SketchState& state, SketchPane pane, float x,
                    float y) {
    arrowSteps(pane, "DrawShearForce", [&] {
        const float d = state.rBoltDia;
        const float L = state.rShaftLength;
        target.setDrawWidth(arrowPen);
        const float xs = x + 1.1f * d;
        const float ys = y + 0.4f * L;
        const float tip = xs + 0.2f * L;
        target.Line({xs, ys}, {tip, ys});
        target.Line({tip, ys}, {tip - 0.075f * L, ys + 0.2f * d});
        target.Line({tip, ys}, {tip - 0.075f * L, ys - 0.2f * d});
        // Half a label width beyond the tip, centred on the arrow.
        arrowLabel(target, "Vu", tip, 0.5, ys, -0.5);
    });
}

void DrawForceOfMode(DrawingSurface& target, const SketchState& state, SketchPane pane,
                     const std::string& mode, float x, float y) {
    if (isTensionMode(mode))
        DrawTensileForce(target, state, pane, x, y);
    else if (isShearMode(mode))
        DrawShearForce(target, state, pane, x, y);
}

} // namespace kelvarin::results
