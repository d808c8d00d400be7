/*
 * Places and redraws the two sketch panes from the selected explorer node, the last run's group
 * result and the project. A redraw clears the picture and resets its drawing state, reads the
 * node's caption, stores the governing mode in the pane's sketch state and then calls the page for
 * that node. That order matters, because the pages take the state as it stands when they are
 * called. The same node shows tension in one pane and shear in the other, or a plan above its
 * elevation. Failures are passed over step by step, so a redraw that breaks off leaves what was
 * drawn so far.
 */
#include "app/results/sketches/sketch_panes.h"

#include "app/design/run_results.h"
#include "app/results/sketches/bolt_elevation.h"
#include "app/results/sketches/failure_mode_pages.h"
#include "app/results/sketches/reinforcement_elevations.h"
#include "app/results/sketches/reinforcement_plans.h"
#include "app/results/sketches/sketch_errors.h"
#include "platform/fonts/fonts.h"
#include "platform/units/twips.h"

#include <QString>

#include <algorithm>

namespace kelvarin::results {

using platform::Color;
using platform::PictureBox;

namespace {

// The picture fills this share of its pane, leaving a thin margin all round.
constexpr double pictureShare = 0.975;

// One circle and the text beside it. The fields shape and label are indices into Shape1 and
// Label5, and the positions are twips inside picLegend.
struct LegendEntry {
    std::size_t shape;
    double shapeLeft, shapeTop;
    Color fill;
    std::size_t label;
    double labelLeft, labelTop, labelWidth, labelHeight;
    const char* text;
};

constexpr double legendCircle = 135; // twips
constexpr const char* legendFont = "MS Sans Serif";
constexpr double legendPoints = 8.25;
// The indices run 0, 2, 3 for circles and 3, 1, 0 for labels, so Shape1[1] and Label5[2] stay
// null; code that walks those arrays must allow for that.
constexpr LegendEntry legendEntries[] = {
    {0, 60, 120, Color{0, 255, 0}, 3, 360, 90, 1995, 195, "Anchors"},
    {2, 60, 600, Color{255, 0, 0}, 1, 360, 570, 2235, 435,
     "Proposed rebar arrangement to transfer tensile/shear forces"},
    {3, 60, 1200, Color{0, 0, 0}, 0, 360, 1200, 1995, 195, "Existing rebar arrangement"},
};

// Each page starts from the drawing state a new picture has: an earlier page's user scale, ink,
// fill, line width and font must not carry over into the next (the reinforcement plans set their
// own scale and colours, which the failure pictures do not).
void resetDrawingState(platform::DrawingSurface& surface) {
    surface.Scale();
    surface.ForeColor = Color{0, 0, 0};
    surface.FillColor = Color{0, 0, 0};
    surface.FillStyle = platform::FillStyle::Transparent;
    surface.DrawStyle = platform::DrawStyle::Solid;
    surface.Font = platform::SurfaceFont{};
    surface.setDrawWidth(1);
}

} // namespace

// ---- Both panes ----------------------------------------------------------------------------

ResultSketchPane::ResultSketchPane(ProjectData& project, SketchPane pane, QWidget* parent)
    : PageWindow(parent), project_(project), pane_(pane) {
    Picture1 = new PictureBox(this);
    Picture1->setBackColor(Color{255, 255, 255});
    Picture1->setBorderStyle(platform::BorderStyle::FixedSingle);
}

// Comes back empty when no callback is set or when the callback fails. An empty caption equals
// none of the three node names, so the caller then leaves its picture cleared.
std::string ResultSketchPane::selectedNode() const {
    std::string caption;
    ignoringErrors([&] {
        if (SelectedNodeCaption)
            caption = SelectedNodeCaption();
    });
    return caption;
}

void ResultSketchPane::centrePicture(double width, double height) {
    Picture1->setWidth(width);
    Picture1->setHeight(height);
    Picture1->setLeft((ScaleWidth() - Picture1->Width()) * 0.5);
    Picture1->setTop((ScaleHeight() - Picture1->Height()) * 0.5);
}

// ---- Upper pane ----------------------------------------------------------------------------

frmGraphicalResults::frmGraphicalResults(ProjectData& project, QWidget* parent)
    : ResultSketchPane(project, SketchPane::Top, parent) {
    setCaption("Form1");
    setWidth(11445);
    setHeight(3855);
    // The pane owns this surface through the unique_ptr, whereas the picture boxes are created as
    // child widgets of the pane.
    surface_ = std::make_unique<platform::DrawingSurface>();
    surface_->attachTo(this);

    Picture1->Move(3360, 120, 6375, 3615);

    picLegend = new PictureBox(this);
    picLegend->setBorderStyle(platform::BorderStyle::None);
    // The legend borrows the window's own colours so that it blends into the pane instead of
    // standing out like the white picture.
    picLegend->setBackColor(platform::fromQColor(palette().color(QPalette::Window)));
    picLegend->ForeColor = platform::fromQColor(palette().color(QPalette::WindowText));
    picLegend->Move(480, 1080, 2595, 1695);
    for (const auto& entry : legendEntries) {
        auto* circle = new platform::Shape(picLegend);
        circle->setKind(platform::ShapeKind::Circle);
        circle->setFillStyle(platform::FillStyle::Solid);
        circle->setFillColor(entry.fill);
        circle->setBorderColor(entry.fill);
        circle->Move(entry.shapeLeft, entry.shapeTop, legendCircle, legendCircle);
        Shape1[entry.shape] = circle;

        auto* label = new QLabel(QString::fromLatin1(entry.text), picLegend);
        label->setFont(platform::makeFont(legendFont, legendPoints));
        label->setWordWrap(true);
        // The wrapped text keeps all its lines where the font runs wider than the designed one.
        const int width = platform::twipsToPixels(entry.labelWidth);
        label->resize(width, std::max(platform::twipsToPixels(entry.labelHeight),
                                      label->heightForWidth(width)));
        picLegend->placeChild(label, entry.labelLeft, entry.labelTop);
        Label5[entry.label] = label;
    }
    // Built once here and hidden; the redraw hides it again each time, so a plan page that wants
    // the legend has to show it itself.
    picLegend->hide();
}

// Each clearing step is guarded separately, so one that fails doesn't keep the others from
// running. Both surfaces are cleared, since the plans write beside Picture1 as well as in it.
void frmGraphicalResults::DrawSelectedResult() {
    ignoringErrors([&] { surface_->Cls(); }); // the notes beside the plans go too
    ignoringErrors([&] { Picture1->Cls(); });
    ignoringErrors([&] { resetDrawingState(*surface_); });
    ignoringErrors([&] { resetDrawingState(*Picture1); });
    ignoringErrors([&] { picLegend->hide(); });
    const std::string node = selectedNode();
    const auto& group = design::lastRun().groupCapacity();
    const double sw = ScaleWidth();
    const double sh = ScaleHeight();
    ignoringErrors([&] {
        if (node == failureModeNode) {
            // Set before the page is drawn, since the page receives the mode only through the
            // sketch state.
            sketchState().sFailureMode = group.GoverningTensionMode;
            centrePicture(pictureShare * sw, pictureShare * sh);
            SetTensionFailureMode(*Picture1);
        } else if (node == tensileCapacityNode || node == shearCapacityNode) {
            const bool tension = node == tensileCapacityNode;
            // Two nodes share this branch and differ in the mode they store and the plan they
            // call. With an inner height of 4000 the picture becomes a square of 3900, and the
            // rest of the pane's width is free for the legend and notes.
            sketchState().sFailureMode =
                tension ? group.GoverningTensionMode : group.GoverningShearMode;
            // The plans are square, as high as the failure picture.
            centrePicture(pictureShare * sh, pictureShare * sh);
            if (tension)
                DrawTensionReinfPlan();
            else
                DrawShearReinfPlan();
        }
    });
}

// The results:: qualifier is required here and in the wrappers below: inside the class, the
// member's name hides the free function of the same name.
void frmGraphicalResults::SetTensionFailureMode(PictureBox& picture) {
    results::SetTensionFailureMode(picture, sketchState(),
                                   currentElevationContext(pane(), project()));
}

// The plans get the whole pane rather than just the picture, because they also use its surface,
// legend and reinforcement state.
void frmGraphicalResults::DrawTensionReinfPlan() {
    results::DrawTensionReinfPlan(*this, project());
}

void frmGraphicalResults::DrawShearReinfPlan() {
    results::DrawShearReinfPlan(*this, project());
}

// ---- Lower pane ----------------------------------------------------------------------------

frmShearResult::frmShearResult(ProjectData& project, QWidget* parent)
    : ResultSketchPane(project, SketchPane::Bottom, parent) {
    setCaption("Controlling Shear Condition");
    setWidth(10530);
    setHeight(3855);
    Picture1->Move(120, 120, 10335, 3615);
}

// Differs from the upper pane in having one surface to clear and in using the same picture size
// for all nodes, so the placing needs no knowledge of the node.
void frmShearResult::DrawSelectedResult() {
    ignoringErrors([&] { Picture1->Cls(); });
    ignoringErrors([&] { resetDrawingState(*Picture1); });
    // Placed alike for every node, before the node is read.
    ignoringErrors(
        [&] { centrePicture(pictureShare * ScaleWidth(), pictureShare * ScaleHeight()); });
    const std::string node = selectedNode();
    const auto& group = design::lastRun().groupCapacity();
    ignoringErrors([&] {
        if (node == failureModeNode) {
            // The failure mode node stands for shear in this pane; the upper pane stores the
            // tension mode for the same caption.
            sketchState().sFailureMode = group.GoverningShearMode;
            SetShearFailureMode(*Picture1);
        } else if (node == tensileCapacityNode) {
            sketchState().sFailureMode = group.GoverningTensionMode;
            SetTensionReinfLayout(*Picture1);
        } else if (node == shearCapacityNode) {
            sketchState().sFailureMode = group.GoverningShearMode;
            SetShearReinfLayout(*Picture1);
        }
    });
}

void frmShearResult::SetShearFailureMode(PictureBox& picture) {
    results::SetShearFailureMode(picture, sketchState(),
                                 currentElevationContext(pane(), project()));
}

// Hands over this pane's own reinforcement state. The upper pane keeps a separate one, so neither
// sizing overwrites the other.
void frmShearResult::SetTensionReinfLayout(PictureBox& picture) {
    results::SetTensionReinfLayout(picture, sketchState(), reinforcementState(),
                                   currentElevationContext(pane(), project()), project());
}

void frmShearResult::SetShearReinfLayout(PictureBox& picture) {
    results::SetShearReinfLayout(picture, sketchState(), currentElevationContext(pane(), project()),
                                 project());
}

} // namespace kelvarin::results
