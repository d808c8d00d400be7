/*
 * Draws one anchor bolt in side view, with nut, washer, shaft and end, standing in a speckled
 * concrete block, for either of two result panes. SizeBoltParts first derives the measures in
 * SketchState from the picture's scale; DrawBoltInElev then draws the parts in a fixed order,
 * because the solid block would cover a shaft drawn before it. The failure mode and the pass flags
 * of the ElevationContext decide whether the shaft appears whole or sheared, and the anchor kind
 * decides its lower end. Coordinates grow downwards, so a part's bottom is its top plus its
 * thickness.
 */
#include "app/results/sketches/bolt_elevation.h"

#include "app/data/error_reporting.h"
#include "app/data/program_state.h"
#include "app/design/run_results.h"
#include "app/results/sketches/sketch_errors.h"
#include "app/results/tables/result_reading.h"
#include "platform/errors/errors.h"
#include "platform/picture/random.h"
#include "platform/picture/steps.h"

#include <cmath>

namespace kelvarin::results {

using platform::BoxStyle;
using platform::DrawingSurface;
using platform::FillStyle;
using platform::Step;

namespace {

constexpr std::int16_t blockHalfWidth = 5; // in bolt diameters
constexpr int boltPen = 2;                 // pixels: nut, washer, shaft and head stand out
constexpr int thinPen = 1;
constexpr int speckleTries = 100;
constexpr int coarseSpeckles = 50; // the first fifty are small crosses, the rest nearly dots
constexpr long subscriptOutOfRange = 9;

float nutTopFraction(SketchPane pane) {
    return pane == SketchPane::Top ? 0.25f : 0.225f;
}
float shaftFraction(SketchPane pane) {
    return pane == SketchPane::Top ? 0.425f : 0.4f;
}

void box(DrawingSurface& s, float x1, float y1, float x2, float y2,
         std::optional<platform::Color> colour = {}) {
    s.Line({x1, y1}, {x2, y2}, colour, BoxStyle::Box);
}

// A box with two vertical lines across it at the given fractions of its width.
void boxWithLines(DrawingSurface& s, float left, float right, float top, float thickness,
                  float first, float second) {
    box(s, left, top, right, top + thickness);
    const float width = right - left;
    s.Line({left + first * width, top}, Step(0, thickness));
    s.Line({left + second * width, top}, Step(0, thickness));
}

// Horizontal thread lines a fortieth of the shaft apart from y down, at most length/4 of them
// (none on a shaft without a length).
void threadLines(DrawingSurface& s, float x, float y, float width, float length, float until) {
    // The count bounds the loop separately from the level test, so a step of zero, which would
    // never move y past until, cannot keep it running.
    const long limit = platform::marksAlong(length, 4) - 1;
    for (long drawn = 0; drawn < limit; ++drawn) {
        s.Line({x, y}, Step(width, 0));
        y = y + 0.025f * length;
        // The level is tested after the step, so the first line is drawn even when y starts below
        // until.
        if (y > until)
            break;
    }
}

} // namespace

// The module name under which DrawBoltInElev records an error; a pane other than Top counts as the
// lower one.
const char* paneModuleName(SketchPane pane) {
    return pane == SketchPane::Top ? "frmGraphicalResults" : "frmShearResult";
}

// Gathers from the last run and the project what the bolt drawing needs. The upper pane takes the
// combination governing tension, the lower one that governing shear. The anchor pointer may be
// null; DrawBoltInElev tests it before use.
ElevationContext currentElevationContext(SketchPane pane, const ProjectData& project) {
    const auto run = design::lastRun();
    const auto& anchorData = project.AnchorData;
    ElevationContext context{pane, firstAnchorProps(anchorData), run.anchorsOkInTension(),
                             run.anchorsOkInShear(), anchorData.DesignCodeIndex, false, {}, {}};
    const auto& group = run.groupCapacity();
    const bool upper = pane == SketchPane::Top;
    const std::int32_t id =
        upper ? group.GoverningTensionCombinationID : group.GoverningShearCombinationID;
    // Without a positive ID there is no combination to name, and both texts stay empty.
    if (id > 0)
        context.governingCombination =
            "Load Combination " + std::to_string(id) + ": " +
            (upper ? group.GoverningTensionCombination : group.GoverningShearCombination);
    if (upper && id > 0)
        context.notCarried = notCarriedText(run, id);
    return context;
}

// Widths follow the scale width through the bolt diameter, levels follow the scale height. A 4000
// by 4000 upper pane gives a diameter of 200 at x = 1600, washer 1200 by 50, nut 600 by 150, head
// 400 by 100 and nut top 1000. The order matters: the nut thickness builds on the washer's, and
// the shaft length on the nut's.
void SizeBoltParts(SketchState& state, SketchPane pane, double scaleWidth, double scaleHeight) {
    reportingErrors(pane, "SizeBoltParts", [&] {
        const auto sw = static_cast<float>(scaleWidth);
        const auto sh = static_cast<float>(scaleHeight);
        state.rBoltDia = 0.05f * sw;
        state.rBoltX = 0.4f * sw;
        state.rNutTop = nutTopFraction(pane) * sh;
        state.rWasherWidth = 6 * state.rBoltDia;
        state.rNutWidth = 3 * state.rBoltDia;
        state.rWasherThick = 0.25f * state.rBoltDia;
        state.rNutThick = 3 * state.rWasherThick;
        // The extra quarter of a nut is the part of the shaft that stands above the nut. The lower
        // end thus falls at nut top plus shaft fraction: 1000 + 1700 = 2700 on a 4000 high upper
        // pane, with a length of 1737.5.
        state.rShaftLength = shaftFraction(pane) * sh + 0.25f * state.rNutThick;
        state.rHeadWidth = 2 * state.rBoltDia;
        state.rHeadThick = 2 * state.rWasherThick;
        state.iBlockHalfWidth = blockHalfWidth;
    });
}

void SizeBoltParts(SketchState& state, SketchPane pane, const DrawingSurface& target) {
    SizeBoltParts(state, pane, target.ScaleWidth(), target.ScaleHeight());
}

// Draws with the measures stored in the state, so SizeBoltParts must have run for this pane
// before.
void DrawBoltInElev(DrawingSurface& picture, SketchState& state, const ElevationContext& context) {
    DrawBoltInElev(picture, state, context, state.sFailureMode, state.rBoltX, state.rNutTop,
                   state.rBoltDia, state.rWasherWidth, state.rNutWidth, state.rWasherThick,
                   state.rNutThick, state.rShaftLength, state.rHeadWidth, state.rHeadThick);
}

// The sizes come as arguments, but the block's half width, and in DrawBoltShaft the break level
// and shift, are still read from the state. The break meets the concrete surface only while
// nutThick equals state.rNutThick.
void DrawBoltInElev(DrawingSurface& picture, SketchState& state, const ElevationContext& context,
                    const std::string& mode, float x0, float y0, float d, float washerWidth,
                    float nutWidth, float washerThick, float nutThick, float shaftLength,
                    float headWidth, float headThick) {
    try {
        picture.setDrawWidth(boltPen);
        DrawNut(picture, x0 - nutWidth / 2, x0 + nutWidth / 2, y0, nutThick);
        DrawWasher(picture, x0 - washerWidth / 2, x0 + washerWidth / 2, y0 + nutThick, washerThick);
        const float washerBottom = y0 + nutThick + washerThick;
        picture.setDrawWidth(thinPen);

        const float n = state.iBlockHalfWidth;
        // The width of 10 d matches a half width of 5, so both must change together to keep the
        // bolt centred. With x0 = 1600 and d = 200 the block runs from 600 to 2600; with y0 = 1000
        // and a shaft of 1737.5 it runs from 1868.75 down to 3432.5, well below the shaft's end at
        // 2700.
        DrawConcrete(picture, context.pane, x0 - n * d, (x0 - n * d) + 10 * d,
                     y0 + 0.5f * shaftLength, 0.9f * shaftLength);

        picture.setDrawWidth(boltPen);
        const float shaftTop = y0 - 0.25f * nutThick;
        // Stored before the shaft is drawn, so the level stands even if that drawing fails.
        state.rShaftBottom = shaftTop + shaftLength;
        // The lower pane leaves rShaftTop as it was.
        if (context.pane == SketchPane::Top)
            state.rShaftTop = shaftTop;
        DrawBoltShaft(picture, state, context, mode, x0 - d / 2, x0 + d / 2, shaftTop, shaftLength,
                      washerBottom, y0);

        // The group's anchor kind is that of element 1 of the anchor properties.
        if (context.anchor == nullptr)
            platform::raiseError(subscriptOutOfRange, "DrawBoltInElev");
        // The three ends exclude each other: a hook, a filled hole, or a head for every other
        // kind. All start from the shaft's lower end except the hole, which starts at the concrete
        // surface.
        if (context.anchor->AnchorKind == "Hooked Bolt")
            DrawBoltHook(picture, x0 - d / 2, shaftTop + shaftLength, d);
        else if (context.anchor->AnchorKind == anchorKindBonded)
            DrawAdhesive(picture, x0 - d / 2, x0 + d / 2, y0 + 0.5f * shaftLength,
                         shaftTop + shaftLength, d);
        else
            DrawBoltHead(picture, x0 - headWidth / 2, x0 + headWidth / 2, shaftTop + shaftLength,
                         headThick);
        picture.setDrawWidth(thinPen);
    } catch (...) {
        RecordError(programName, "DrawBoltInElev", paneModuleName(context.pane));
        // The surfaces and arrows drawn next expect the thin pen.
        picture.setDrawWidth(thinPen);
    }
}

// The lines divide the nut into a quarter, a half and a quarter, as a hexagon shows seen square to
// a face: on a nut from 1300 to 1900 they stand at 1450 and 1750.
void DrawNut(DrawingSurface& picture, float left, float right, float top, float thickness) {
    boxWithLines(picture, left, right, top, thickness, 0.25f, 0.75f);
}

void DrawWasher(DrawingSurface& picture, float left, float right, float top, float thickness) {
    box(picture, left, top, right, top + thickness);
}

void DrawBoltHead(DrawingSurface& picture, float left, float right, float top, float thickness) {
    boxWithLines(picture, left, right, top, thickness, 0.2f, 0.8f);
}

void DrawBoltShaft(DrawingSurface& picture, const SketchState& state,
                   const ElevationContext& context, const std::string& mode, float left,
                   float right, float top, float length, float washerBottom, float nutTop) {
    auto draw = [&] {
        const float width = right - left;
        // The concrete surface, where a shaft fails in shear.
        const float breakLevel = top + 0.5f * length + 0.25f * state.rNutThick;
        // When both sides pass the lower pane shows the bolt whole whatever the mode.
        const bool bothOk = context.pane == SketchPane::Bottom && context.anchorsOkInTension &&
                            context.anchorsOkInShear;
        float threadX = left;
        // Both panes show the break only for a steel shear failure of a bolt that does not pass.
        // The part above the concrete moves right by a quarter diameter, 50 for a diameter of 200,
        // and its threads move with it.
        if (mode == modes::shearSteel && !bothOk && !context.boltPasses) {
            const float shift = state.rBoltDia / 4;
            box(picture, left + shift, top, right + shift, breakLevel);
            box(picture, left, breakLevel, right, top + length);
            threadX = left + shift;
        } else {
            box(picture, left, top, right, top + length);
        }
        // Threads show above the nut and between washer and concrete, leaving nut and washer
        // clear. On a 4000 by 4000 pane the step of about 43 exceeds the 37.5 above the nut, so
        // only one line falls there, on the shaft's top edge.
        threadLines(picture, threadX, top, width, length, nutTop);
        threadLines(picture, threadX, washerBottom, width, length, breakLevel);
    };
    // On the upper pane an error passes on to the catch in DrawBoltInElev, which leaves out the
    // bolt's end; on the lower pane it is reported under this routine's own name.
    if (context.pane == SketchPane::Bottom)
        reportingErrors(context.pane, "DrawBoltShaft", draw);
    else
        draw();
}

void DrawAdhesive(DrawingSurface& picture, float left, float right, float top, float bottom,
                  float d) {
    // The drilled hole, a little wider and deeper than the rod, that the adhesive fills: a bonded
    // anchor has no head or hook, its rod bears on the adhesive along its embedment.
    const float gap = 0.4f * d;
    // For a rod 200 wide the gap is 80, which makes the hole 360 wide and 80 deeper than the rod.
    box(picture, left - gap, top, right + gap, bottom + gap);
    // The adhesive between rod and hole, hatched a rod diameter apart; a rod of no width (a
    // picture not yet sized) or a hole of no depth has no hatching.
    const long strokes = platform::marksAlong(bottom - gap - top, d);
    for (long i = 0; i < strokes; ++i) {
        // Each stroke drops by one gap on its way outwards, mirrored on the two sides, which is
        // why a gap is taken off the length that is hatched.
        const float y = top + static_cast<float>(i) * d;
        picture.Line({left - gap, y + gap}, {left, y});
        picture.Line({right, y + gap}, {right + gap, y});
    }
}

void DrawBoltHook(DrawingSurface& picture, float left, float top, float d) {
    const float x = left;
    const float y = top;
    // Paints over the shaft's bottom edge so that shaft and hook read as one bar.
    picture.Line({x, y}, {x + d, y}, concreteColour);
    // The outline follows the overpainting because that also covers the two corners where these
    // lines begin. The top edge starts at x + d, leaving the shaft's width open. For d = 200 the
    // hook reaches 500 to the right and is 180 deep.
    picture.Line({x, y}, {x, y + 0.9f * d});
    picture.Line({x, y + 0.9f * d}, {x + 2.5f * d, y + 0.9f * d});
    picture.Line({x + d, y}, {x + 2.5f * d, y});
    picture.Line({x + 2.5f * d, y}, {x + 2.5f * d, y + 0.9f * d});
}

void DrawConcrete(DrawingSurface& picture, SketchPane pane, float left, float right, float top,
                  float height) {
    // The outline, a jagged mark across the middle tenth of the bottom edge, and random speckles.
    // Mark and speckles scale with the picture's height, not the block's: at 4000 high, e is 40
    // and s is 6, then 0.6 after the fiftieth try.
    reportingErrors(pane, "DrawConcrete", [&] {
        const float width = right - left;
        const float bottom = top + height;
        const auto pictureHeight = static_cast<float>(picture.ScaleHeight());
        const float e = 0.01f * pictureHeight;
        float s = 0.0015f * pictureHeight;

        picture.FillStyle = FillStyle::Solid;
        picture.FillColor = concreteColour;
        box(picture, left, top, right, bottom, black);

        picture.Line({left + 0.45f * width, bottom}, {left + 0.5f * width, bottom + e});
        picture.Line({left + 0.5f * width, bottom + e}, {left + 0.5f * width, bottom - 2 * e});
        picture.Line({left + 0.5f * width, bottom - e}, {left + 0.55f * width, bottom});

        for (int i = 1; i <= speckleTries; ++i) {
            if (i > coarseSpeckles)
                s = 0.00015f * pictureHeight;
            const float x = left + width * platform::Rnd();
            const float y = top + height * platform::Rnd();
            // The strict comparisons also reject every try on a block without width or height. A
            // rejected try still uses two random numbers and counts towards the hundred.
            if (!(left < x && x < right && top < y && y < bottom))
                continue; // a speckle on the block's edge would spoil its outline
            const float dots[9][2] = {{x, y},         {x + s, y + s}, {x + s, y - s},
                                      {x - s, y + s}, {x - s, y - s}, {x + 2 * s, y},
                                      {x - 2 * s, y}, {x, y + 2 * s}, {x, y - 2 * s}};
            for (const auto& dot : dots)
                picture.PSet({dot[0], dot[1]}, black);
        }
        // The shaft and the drilled hole are boxes drawn over the block next; a solid fill would
        // paint out the speckles inside them.
        picture.FillStyle = FillStyle::Transparent;
    });
}

} // namespace kelvarin::results
