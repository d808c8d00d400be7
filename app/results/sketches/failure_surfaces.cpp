#include "app/results/sketches/failure_surfaces.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/results/sketches/sketch_errors.h"
#include "platform/picture/steps.h"

#include <cmath>

namespace kelvarin::results {

using platform::BoxStyle;
using platform::DrawingSurface;
using platform::FillStyle;

namespace {

// A staircase has about 135 columns across the block's half-width.
constexpr float stepsPerHalfBlock = 135;

void filledBox(DrawingSurface& s, float x1, float y1, float x2, float y2, platform::Color c) {
    s.Line({x1, y1}, {x2, y2}, c, BoxStyle::BoxFilled);
}

// A box outlined in black and filled with the failure colour: a steel failure mark.
void steelMark(DrawingSurface& s, const SketchState& state, float left, float top, float height) {
    s.FillStyle = FillStyle::Solid;
    s.FillColor = state.lFailureColor;
    s.Line({left, top}, {left + state.rBoltDia, top + height}, black, BoxStyle::Box);
    s.FillStyle = FillStyle::Transparent;
}

// The step height for a box whose far edge is at nx; the staircase flattens toward xr. 'toward'
// is +1 when the staircase runs rightward to xr, -1 when it runs leftward.
float stepHeight(const SketchState& state, float current, float xr, float nx, int toward) {
    const float d = state.rBoltDia;
    const float halfL = 0.5f * state.rShaftLength;
    // The three tests are made in order and the last one that holds wins.
    const auto within = [&](std::int16_t multiple) {
        const float threshold = xr - static_cast<float>(toward) * multiple * 0.25f * d;
        return toward > 0 ? threshold < nx : threshold > nx;
    };
    const auto n3 = static_cast<std::int16_t>(3 * state.iBlockHalfWidth);
    const auto n2 = static_cast<std::int16_t>(2 * state.iBlockHalfWidth);
    float sy = current;
    if (within(n3))
        sy = halfL / 125;
    if (within(n2))
        sy = halfL / 150;
    if (within(state.iBlockHalfWidth))
        sy = halfL / 200;
    return sy;
}

// One staircase; toward is +1 (rightward) or -1 (leftward).
void drawSteps(DrawingSurface& picture, const SketchState& state, StepDirection direction, float xr,
               float xs, float ys, float xe, float ye, int toward) {
    const float sx = state.iBlockHalfWidth * state.rBoltDia / stepsPerHalfBlock;
    float sy = 0.5f * state.rShaftLength / 100;
    // No more boxes than steps of sx fit between xs and xe, so the staircase ends even where a
    // step no longer moves a place; none without width to step across or with steps far too
    // small for the way.
    const long columns = platform::marksAlong(std::fabs(double{xe} - xs), sx);
    if (columns == 0)
        return;
    const float step = static_cast<float>(toward) * sx;
    float x = xs;
    float y = ys;
    float nx = x + step;
    float ny = y + sy;
    picture.FillStyle = FillStyle::Solid;
    picture.FillColor = state.lFailureColor;
    const auto inside = [&] { return (toward > 0 ? nx < xe : nx > xe) && ny < ye; };
    for (long drawn = 0; drawn < columns && inside(); ++drawn) {
        sy = stepHeight(state, sy, xr, nx, toward);
        if (direction == StepDirection::Columns) {
            nx = x + step;
            ny = ny + sy;
            filledBox(picture, x, ys, nx, ny, state.lFailureColor);
            x = nx;
        } else {
            nx = nx + step;
            ny = y + sy;
            filledBox(picture, xs, y, nx, ny, state.lFailureColor);
            y = ny;
        }
    }
    picture.FillStyle = FillStyle::Transparent;
}

// Start x of a surface that begins at a face of the block: a thousandth of d inside it.
float faceInset(const SketchState& state, float multiple) {
    return (multiple - 0.001f) * state.rBoltDia;
}

} // namespace

void DrawFailureStepsLeft(DrawingSurface& picture, const SketchState& state,
                          StepDirection direction, float xr, float xs, float ys, float xe,
                          float ye) {
    drawSteps(picture, state, direction, xr, xs, ys, xe, ye, +1);
}

void DrawFailureStepsRight(DrawingSurface& picture, const SketchState& state,
                           StepDirection direction, float xr, float xs, float ys, float xe,
                           float ye) {
    drawSteps(picture, state, direction, xr, xs, ys, xe, ye, -1);
}

void DrawTensileSteelFailure(DrawingSurface& picture, const SketchState& state, SketchPane pane,
                             float x0, float y0) {
    reportingErrors(pane, "DrawTensileSteelFailure", [&] {
        const float L = state.rShaftLength;
        // A band across the shaft 0.05L below the washer.
        const float top = y0 + state.rNutThick + state.rWasherThick + 0.05f * L;
        steelMark(picture, state, x0 - state.rBoltDia / 2, top, 0.15f * L);
    });
}

void DrawTensileConcBreakOut(DrawingSurface& picture, const SketchState& state, SketchPane pane,
                             float x0, float y0) {
    reportingErrors(pane, "DrawTensileConcBreakOut", [&] {
        const float d = state.rBoltDia;
        const float L = state.rShaftLength;
        const float n = state.iBlockHalfWidth;
        // The cone from the block's faces at the surface down to the head, both sides.
        DrawFailureStepsLeft(picture, state, StepDirection::Columns, x0, x0 - faceInset(state, n),
                             y0 + 0.5001f * L, x0 - 0.515f * d, y0 + 0.9675f * L);
        DrawFailureStepsRight(picture, state, StepDirection::Columns, x0, x0 + faceInset(state, n),
                              y0 + 0.5001f * L, x0 + 0.515f * d, y0 + 0.9675f * L);
    });
}

void DrawTensilePullOut(DrawingSurface& picture, const SketchState& state, float x0, float y0) {
    const float L = state.rShaftLength;
    const float n = state.iBlockHalfWidth;
    const float zone = 0.55f * state.rHeadWidth;
    // The crushed zone around the head, then a shallow cone near the surface.
    picture.Line({x0 - zone, y0 + 0.5f * L}, {x0 + zone, y0 + 1.25f * L}, {}, BoxStyle::Box);
    DrawFailureStepsLeft(picture, state, StepDirection::Columns, x0,
                         x0 - faceInset(state, 0.5f * n), y0 + 0.5001f * L, x0 - zone,
                         y0 + 0.675f * L);
    DrawFailureStepsRight(picture, state, StepDirection::Columns, x0,
                          x0 + faceInset(state, 0.5f * n), y0 + 0.5001f * L, x0 + zone,
                          y0 + 0.675f * L);
}

void DrawSideFaceBlowout(DrawingSurface& picture, const SketchState& state, float x0, float y0) {
    const float d = state.rBoltDia;
    const float L = state.rShaftLength;
    const float n = state.iBlockHalfWidth;
    const float headLevel = y0 + L + 0.75f * state.rHeadThick;
    // Left side only: a wedge from the surface down to the head, a wedge below the head, and a
    // band at the head's level out to the left face.
    DrawFailureStepsLeft(picture, state, StepDirection::Rows, x0, x0 - faceInset(state, n),
                         y0 + 0.5001f * L, x0 - 0.55f * d, y0 + L);
    DrawFailureStepsRight(picture, state, StepDirection::Columns, x0, x0 - 0.55f * d, headLevel,
                          x0 - faceInset(state, n), y0 + 1.4f * L + state.rHeadThick);
    picture.FillStyle = FillStyle::Solid;
    picture.FillColor = state.lFailureColor;
    picture.Line({x0 - faceInset(state, n), y0 + 0.95f * L},
                 {x0 - 0.55f * state.rHeadWidth, headLevel}, state.lFailureColor, BoxStyle::Box);
    picture.FillStyle = FillStyle::Transparent;
}

void DrawShearSteelFailure(DrawingSurface& picture, const SketchState& state, float x0, float y0) {
    const float d = state.rBoltDia;
    const float L = state.rShaftLength;
    // The two ends of the shaft at the break on the concrete surface; the upper piece is the one
    // shifted right by d/4.
    steelMark(picture, state, x0 - d / 4, y0 + 0.35f * L, 0.15f * L);
    steelMark(picture, state, x0 - d / 2, y0 + 0.5f * L, 0.15f * L);
}

void DrawShearConcBreakOut(DrawingSurface& picture, const SketchState& state, SketchPane pane,
                           float x0, float y0) {
    auto draw = [&] {
        const float d = state.rBoltDia;
        const float L = state.rShaftLength;
        const float face = x0 + faceInset(state, state.iBlockHalfWidth);
        // The reference lies beyond the right face, so the wedge deepens toward that face.
        DrawFailureStepsLeft(picture, state, StepDirection::Columns, face + d, x0 + 0.515f * d,
                             y0 + 0.5001f * L, face, y0 + 1.395f * L);
    };
    if (pane == SketchPane::Bottom)
        reportingErrors(pane, "DrawShearConcBreakOut", draw);
    else
        draw();
}

void DrawShearPryOut(DrawingSurface& picture, const SketchState& state, SketchPane pane, float x0,
                     float y0) {
    auto draw = [&] {
        const float d = state.rBoltDia;
        const float L = state.rShaftLength;
        // A deep cone behind the bolt and a small one in front of it.
        DrawFailureStepsLeft(picture, state, StepDirection::Columns, x0,
                             x0 - faceInset(state, state.iBlockHalfWidth), y0 + 0.5001f * L,
                             x0 - 0.515f * d, y0 + 1.1f * L);
        DrawFailureStepsRight(picture, state, StepDirection::Columns, x0, x0 + faceInset(state, 2),
                              y0 + 0.5001f * L, x0 + 0.515f * d, y0 + 0.75f * L);
    };
    if (pane == SketchPane::Bottom)
        reportingErrors(pane, "DrawShearPryOut", draw);
    else
        draw();
}

bool hasFailureMark(const std::string& mode) {
    for (const char* keyword :
         {modes::tensileSteel, modes::tensileBreakout, modes::pullout, modes::sideFaceBlowout,
          modes::shearSteel, modes::shearBreakout, modes::pryout})
        if (mode == keyword)
            return true;
    return false;
}

bool DrawFailureMark(DrawingSurface& picture, const SketchState& state, SketchPane pane,
                     const std::string& mode, float x0, float y0) {
    if (mode == modes::tensileSteel)
        DrawTensileSteelFailure(picture, state, pane, x0, y0);
    else if (mode == modes::tensileBreakout)
        DrawTensileConcBreakOut(picture, state, pane, x0, y0);
    else if (mode == modes::pullout)
        DrawTensilePullOut(picture, state, x0, y0);
    else if (mode == modes::sideFaceBlowout)
        DrawSideFaceBlowout(picture, state, x0, y0);
    else if (mode == modes::shearSteel)
        DrawShearSteelFailure(picture, state, x0, y0);
    else if (mode == modes::shearBreakout)
        DrawShearConcBreakOut(picture, state, pane, x0, y0);
    else if (mode == modes::pryout)
        DrawShearPryOut(picture, state, pane, x0, y0);
    else
        return false;
    return true;
}

} // namespace kelvarin::results
