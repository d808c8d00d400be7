#pragma once
// The two result sketch panes that the design document shows together, one above the other, for
// the explorer nodes "Failure Mode", "Tensile Capacity" and "Shear Capacity": the upper pane
// frmGraphicalResults (tension side, and the reinforcement plans) and the lower pane
// frmShearResult (shear side, and the reinforcement elevations). Each pane redraws its picture
// completely on every load and every resize, from the node selected, the last run and the
// project; nothing is cached between redraws and nothing is written back.
//
// The pane learns the selected node through SelectedNodeCaption, which the document window
// supplies; without it (or with any other caption) the pane draws nothing but its cleared picture.

#include "app/data/windows/page_window.h"
#include "app/results/sketches/reinforcement_sizing.h"
#include "app/results/sketches/sketch_state.h"
#include "platform/picture/picture.h"

#include <QLabel>

#include <array>
#include <functional>
#include <memory>
#include <string>

namespace kelvarin::results {

// Captions of the explorer nodes that show the sketch panes.
inline constexpr const char* failureModeNode = "Failure Mode";
inline constexpr const char* tensileCapacityNode = "Tensile Capacity";
inline constexpr const char* shearCapacityNode = "Shear Capacity";

// Both panes: the picture, the sketch state and the redraw on load and resize.
class ResultSketchPane : public PageWindow {
public:
    // The caption of the selected node of the design's explorer; supplied by the document window.
    std::function<std::string()> SelectedNodeCaption;

    platform::PictureBox* Picture1 = nullptr;

    SketchPane pane() const { return pane_; }
    SketchState& sketchState() { return state_; }
    const SketchState& sketchState() const { return state_; }
    // The last sizing of the recommended tension reinforcement in this pane.
    ReinforcementState& reinforcementState() { return reinforcement_; }
    const ReinforcementState& reinforcementState() const { return reinforcement_; }

    // Clears, places and redraws the picture for the selected node.
    virtual void DrawSelectedResult() = 0;

protected:
    // The pane draws from the project it is given and the last run; the plans bring that
    // project's anchor coordinates and conflict states up to date as the plan sketch does.
    ResultSketchPane(ProjectData& project, SketchPane pane, QWidget* parent);

    ProjectData& project() const { return project_; }

    void Form_Load() override { DrawSelectedResult(); }
    void Form_Resize() override { DrawSelectedResult(); }

    // The selected node's caption; empty when the document window cannot tell.
    std::string selectedNode() const;
    // Picture1 at the given share of the pane's inner size, centred in it.
    void centrePicture(double width, double height);

private:
    ProjectData& project_;
    SketchPane pane_;
    SketchState state_;
    ReinforcementState reinforcement_;
};

// The upper pane: "Failure Mode" in tension, and the plans of the proposed reinforcement with
// their legend and notes beside the picture (on the pane's own surface).
class frmGraphicalResults : public ResultSketchPane {
public:
    explicit frmGraphicalResults(ProjectData& project, QWidget* parent = nullptr);

    // The legend of the reinforcement plans, hidden at every redraw. Shape1 and Label5 keep the
    // indices of the original controls: circles 0, 2, 3 beside labels 3, 1, 0.
    platform::PictureBox* picLegend = nullptr;
    std::array<platform::Shape*, 4> Shape1{};
    std::array<QLabel*, 4> Label5{};

    // The pane's own surface, beside and behind Picture1, for the notes of the plans.
    platform::DrawingSurface& Surface() { return *surface_; }

    void DrawSelectedResult() override;

protected:
    // The pages of the three nodes. The plans draw on the pane itself around Picture1.
    virtual void SetTensionFailureMode(platform::PictureBox& picture);
    virtual void DrawTensionReinfPlan();
    virtual void DrawShearReinfPlan();

private:
    std::unique_ptr<platform::DrawingSurface> surface_;
};

// The lower pane, "Controlling Shear Condition": "Failure Mode" in shear and the elevations of
// the proposed reinforcement.
class frmShearResult : public ResultSketchPane {
public:
    explicit frmShearResult(ProjectData& project, QWidget* parent = nullptr);

    void DrawSelectedResult() override;

protected:
    virtual void SetShearFailureMode(platform::PictureBox& picture);
    virtual void SetTensionReinfLayout(platform::PictureBox& picture);
    virtual void SetShearReinfLayout(platform::PictureBox& picture);
};

} // namespace kelvarin::results
