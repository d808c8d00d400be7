#pragma once
// The sketch page of the node "Plan & Elev Sketch": the member in plan with its anchors and the
// dimensions of the last run, the elevation below it, a label that describes the anchor and its
// embedment, a note when anchor reinforcement is to be provided, and left of the plan a key to its
// anchors (the coordinates of a layout of the person's own, or how a grid or a circle is numbered
// where the plan has no room for every number). Its "Capture Image" button
// saves a picture of the page as "Plansketch.bmp" and puts it on the clipboard; before a report,
// SavePlanSketchPicture saves the picture of the page at its designed size as "KelvarinPlan.bmp"
// for the report's plan view, with the coordinates the key has no room for continued under it. Both
// files go to the per-user data folder (the program folder is read-only once installed).
//
// The page shows results only: it writes nothing back when it unloads. Drawing it brings the
// anchor coordinates and their conflict states up to date, as every plan of the anchors does.

#include "app/data/windows/page_window.h"
#include "app/input/sketch/anchor_key.h"
#include "app/input/sketch/sketch_host.h"
#include "platform/picture/picture.h"
#include "platform/widgets/widgets.h"

#include <QImage>

#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

namespace kelvarin {
struct ProjectData;
namespace geometry {
struct AnchorConflictRecord;
}
} // namespace kelvarin

namespace kelvarin::input {

// The files the page's pictures are saved as, in the per-user data folder.
inline constexpr const char* captureFileName = "Plansketch.bmp";
inline constexpr const char* planPictureFileName = "KelvarinPlan.bmp";

class frmSketch : public PageWindow, public SketchHost {
public:
    // The page draws the given project (the shell gives the program's).
    explicit frmSketch(ProjectData& project, QWidget* parent = nullptr);
    ~frmSketch() override;

    // Designed size in twips.
    static constexpr int designWidth = 11625;
    static constexpr int designHeight = 9090;

    platform::CommandButton* cmdCaptureImage;
    platform::PictureBox* Picture1;              // plan
    platform::PictureBox* picElev;               // elevation
    platform::PictureBox* picAnchorKey;          // left of the plan: how to find each anchor
    std::array<platform::Label*, 2> lblSketch{}; // under the plan and under the elevation
    platform::Label* lblMemberDimension;
    platform::Label* lblNote;
    platform::Label* lblEmbedment;
    platform::Label* lblAnchorReinft;
    platform::Resizer PVResizer1;

    // The sketches see the page through these.
    std::string Caption() const override;
    platform::DrawingSurface& PlanPicture() override { return *Picture1; }
    platform::DrawingSurface* ElevationPicture() override { return picElev; }
    std::array<QLabel*, 2> SketchCaptions() override;
    QLabel* MemberDimensionCaption() override;

    // Draws the page anew from the project (the sketches, the anchor label and the note). The
    // page draws itself when it loads and after it is resized.
    void LayoutSketchLabels(ProjectData& project, geometry::AnchorConflictRecord& conflicts);

    // The picture of the page as it is drawn now, whether it is shown or not: from its left edge
    // to a quarter of the plan's width beyond the plan, from the page's top offset (in pixels)
    // down to its bottom. Null when the page has no such area.
    QImage CaptureFormImage();

    // The picture of the page for a report: CaptureFormImage, with every anchor found. Where the
    // key has no room for every anchor of a user layout, it says the rest are under the
    // elevation, and there, under the page's picture and across its width, their coordinates
    // continue (AnchorKeyContinued). The page is left drawn as the picture shows it. Null when
    // the page has no such area.
    QImage CaptureReportImage();
    // The coordinates the last report picture continued under the page; none where it needed
    // no continuation.
    const platform::DrawingSurface* AnchorKeyContinued() const { return keyContinued_.get(); }

    // The project the page draws.
    ProjectData& project() const { return project_; }

    // Saves the page's picture as "Plansketch.bmp" and puts it on the clipboard. Nothing is
    // shown; a failure leaves the previous file.
    void cmdCaptureImage_Click();

protected:
    void Form_Load() override;

private:
    void PVResizer1_AfterResize();

    ProjectData& project_;
    // Where the key says the anchors it has no room for are, and how many it lists.
    KeyRest keyRest_ = KeyRest::AnchorLayoutPage;
    std::int16_t keyListed_ = 0;
    std::unique_ptr<platform::DrawingSurface> keyContinued_;
};

// Saves the plan sketch of the project for a report as "KelvarinPlan.bmp" in the per-user data
// folder and returns its path. The picture is drawn from the project alone, on a sketch page of
// its own at the designed size that is never shown: the report's plan is the same whatever page
// the person has on the screen and however large the pane showing the sketch page is. The
// clipboard is left alone. The previous picture is removed first, so a report never shows an old
// plan: when no picture can be saved the person is told why, nothing is returned, and the report
// must not be made.
std::optional<std::filesystem::path> SavePlanSketchPicture(ProjectData& project);

} // namespace kelvarin::input
