#include "app/input/sketch/frmsketch.h"

#include "app/data/project_data.h"
#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/anchor_key.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_support.h"
#include "platform/errors/errors.h"
#include "platform/folders/folders.h"
#include "platform/fonts/fonts.h"
#include "platform/forms/forms.h"
#include "platform/prompts/prompts.h"
#include "platform/text/text.h"
#include "platform/units/twips.h"

#include <QPainter>
#include <QPalette>

#include <algorithm>
#include <cstddef>
#include <system_error>

namespace kelvarin::input {

namespace {

constexpr const char* pageCaption = sketchPageCaption;
constexpr const char* dialogFont = "MS Sans Serif";
constexpr double dialogPoints = 8.25;
constexpr const char* embedmentFont = "Small Fonts";
constexpr double embedmentPoints = 7;
constexpr const char* noteFont = "Arial";
constexpr double notePoints = 9.75;

// The capture reaches a quarter of the plan's width beyond its right edge: the plan, the
// elevation and the labels to their left, not the button and the member caption on the right.
constexpr double captureBeyondPlan = 1.25;
// The anchor label stands beside the elevation, 40 % of its height below its top.
constexpr double embedmentLabelDown = 0.4;

const platform::Color white{255, 255, 255};

void whiteBackground(QWidget& w) {
    QPalette palette = w.palette();
    palette.setColor(QPalette::Window, Qt::white);
    w.setPalette(palette);
    w.setAutoFillBackground(true);
}

platform::PictureBox* sketchPicture(QWidget* page, double left, double top) {
    auto* picture = new platform::PictureBox(page);
    picture->setBorderStyle(platform::BorderStyle::None);
    picture->setBackColor(white);
    picture->Move(left, top, 3750, 3750);
    return picture;
}

platform::Label* boldLabel(QWidget* page, const std::string& caption, double left, double top,
                           double width, double height) {
    auto* label = new platform::Label(caption, page);
    label->setFont(platform::makeFont(dialogFont, dialogPoints, true));
    platform::placeTwips(*label, left, top, width, height);
    return label;
}

// "with 12 in embedment depth" under the anchor's description and its steel: the embedment the
// run takes, each anchor's own (not the default the layout page offers). Anchors of differing
// embedments give their range rather than one of them.
std::string embedmentCaption(const ProjectData& project) {
    using geometry::detail::element;
    const auto& a = project.AnchorData;
    const auto& props = element(a.AnchorProps, 1);
    float least = element(a.Anchors, 1).Embedment;
    float most = least;
    for (long i = 2; i <= a.NumAnchors && static_cast<std::size_t>(i) < a.Anchors.size(); ++i) {
        least = std::min(least, a.Anchors[static_cast<std::size_t>(i)].Embedment);
        most = std::max(most, a.Anchors[static_cast<std::size_t>(i)].Embedment);
    }
    const std::string depth = least == most
                                  ? "with " + platform::floatText(least) + " in embedment depth"
                                  : "with embedment depths from " + platform::floatText(least) +
                                        " to " + platform::floatText(most) + " in";
    return props.AnchorDescription + "\n" + props.ASTM + " Type\n" + depth;
}

// A report must not go out with an old plan or none: say why there is no picture.
void tellNoPlanPicture(const std::string& why) {
    platform::msgBox("The plan sketch could not be saved for the report: " + why +
                         "\n\nThe report was not made.",
                     platform::MsgButtons::OK, platform::MsgIcon::Exclamation);
}

} // namespace

frmSketch::frmSketch(ProjectData& project, QWidget* parent)
    : PageWindow(parent), PVResizer1(*this), project_(project) {
    // Create and place (twips).
    setCaption(pageCaption);
    setFont(platform::makeFont(dialogFont, dialogPoints));
    resize(platform::twipsToPixels(designWidth), platform::twipsToPixels(designHeight));
    whiteBackground(*this);

    cmdCaptureImage = new platform::CommandButton("Capture Image", this);
    cmdCaptureImage->setFont(platform::makeFont(dialogFont, dialogPoints, true));
    platform::placeTwips(*cmdCaptureImage, 7500, 1800, 1575, 375);

    Picture1 = sketchPicture(this, 2610, 240);
    picElev = sketchPicture(this, 2610, 4800);
    // Under the note, clear of the plan's left edge and above the anchor label.
    picAnchorKey = sketchPicture(this, 120, 1920);
    picAnchorKey->Move(120, 1920, 2430, 4230);

    lblSketch[0] = boldLabel(this, "PLAN", 3960, 4200, 1215, 255);
    lblSketch[1] = boldLabel(this, "ELEVATION", 3840, 8760, 1215, 255);
    lblMemberDimension = boldLabel(this, "", 7560, 600, 3780, 255);

    lblNote = new platform::Label("(All Dimensions in Inches)", this);
    platform::placeTwips(*lblNote, 360, 1560, 1935, 255);
    // The note in full, where this system's dialog font is wider than the designed one.
    lblNote->resize(std::max(lblNote->width(), lblNote->sizeHint().width()), lblNote->height());
    whiteBackground(*lblNote);

    lblEmbedment = new platform::Label("", this);
    lblEmbedment->setAlignment(Qt::AlignRight | Qt::AlignTop);
    lblEmbedment->setWordWrap(true);
    platform::placeTwips(*lblEmbedment, 240, 5520, 2175, 1215);

    lblAnchorReinft = new platform::Label("Provide Anchor Reinforcement", this);
    lblAnchorReinft->setFont(platform::makeFont(noteFont, notePoints, true));
    lblAnchorReinft->setWordWrap(true);
    platform::placeTwips(*lblAnchorReinft, 840, 7080, 1575, 495);
    lblAnchorReinft->hide();

    // The designed layout, which the resizer keeps in proportion with the page.
    PVResizer1.capture();

    // Connect.
    cmdCaptureImage->Click.connect([this] { cmdCaptureImage_Click(); });
    PVResizer1.AfterResize.connect([this] { PVResizer1_AfterResize(); });
}

frmSketch::~frmSketch() = default;

std::string frmSketch::Caption() const {
    return PageWindow::Caption();
}

std::array<QLabel*, 2> frmSketch::SketchCaptions() {
    return {lblSketch[0], lblSketch[1]};
}

QLabel* frmSketch::MemberDimensionCaption() {
    return lblMemberDimension;
}

void frmSketch::Form_Load() {
    LayoutSketchLabels(project_, geometry::anchorConflicts());
}

void frmSketch::PVResizer1_AfterResize() {
    if (isLoaded())
        LayoutSketchLabels(project_, geometry::anchorConflicts());
}

void frmSketch::LayoutSketchLabels(ProjectData& project,
                                   geometry::AnchorConflictRecord& conflicts) {
    // Each step on its own: a project without anchor records still gets its sketches.
    ignoringErrors([&] { CheckAnchorRebarConflict(*this, project, conflicts); });
    ignoringErrors(
        [&] { keyListed_ = DrawAnchorKey(*picAnchorKey, project, *Picture1, keyRest_); });
    ignoringErrors([&] {
        lblEmbedment->setFont(platform::makeFont(embedmentFont, embedmentPoints));
        lblEmbedment->setCaption(embedmentCaption(project));
    });
    ignoringErrors([&] {
        lblEmbedment->move(
            lblEmbedment->x(),
            platform::toInt32(picElev->y() + embedmentLabelDown * picElev->height()));
    });
    ignoringErrors([&] {
        lblAnchorReinft->hide();
        if (project.AnchorData.ConsiderTensileReinf != 0 ||
            project.AnchorData.ConsiderShearReinf != 0)
            lblAnchorReinft->show();
    });
}

QImage frmSketch::CaptureFormImage() {
    // The page's place in its pane is kept in twips; the capture works in pixels.
    const int top = platform::twipsToPixels(Top());
    const int width = platform::toInt32(Picture1->x() + captureBeyondPlan * Picture1->width());
    const int height = this->height() - top;
    return platform::captureWindowArea(this, 0, top, width, height);
}

QImage frmSketch::CaptureReportImage() {
    keyContinued_.reset();
    // The key as the picture shows it, also where the capture lays the page out anew.
    keyRest_ = KeyRest::UnderElevation;
    keyListed_ = 0;
    ignoringErrors(
        [&] { keyListed_ = DrawAnchorKey(*picAnchorKey, project_, *Picture1, keyRest_); });
    const QImage page = CaptureFormImage();
    if (page.isNull() || keyListed_ < 1 || keyListed_ >= project_.AnchorData.NumAnchors)
        return page;
    // Level with the key, across the rest of the picture's width.
    const int left = picAnchorKey->x();
    ignoringErrors([&] {
        keyContinued_ = DrawAnchorKeyContinued(project_, static_cast<std::int16_t>(keyListed_ + 1),
                                               page.width() - left);
    });
    if (!keyContinued_)
        return page;
    const QImage rest = keyContinued_->image();
    QImage whole(page.width(), page.height() + rest.height(), QImage::Format_RGB32);
    whole.fill(Qt::white);
    QPainter painter(&whole);
    painter.drawImage(0, 0, page);
    painter.drawImage(left, page.height(), rest);
    return whole;
}

void frmSketch::cmdCaptureImage_Click() {
    ignoringErrors([&] {
        const QImage image = CaptureFormImage();
        platform::copyImageToClipboard(image);
        platform::saveBitmapFile(image, platform::userDataFolder() / captureFileName);
    });
}

std::optional<std::filesystem::path> SavePlanSketchPicture(ProjectData& project) {
    std::filesystem::path path;
    try {
        path = platform::userDataFolder() / planPictureFileName;
        std::error_code removed;
        std::filesystem::remove(path, removed);
        if (removed) {
            tellNoPlanPicture("the previous picture " + path.string() + " could not be removed (" +
                              removed.message() + ").");
            return std::nullopt;
        }
        // Not the design's own page, which a pane may show at another size: the report's
        // picture keeps the report's own size, as a printed page expects.
        frmSketch sketchPage{project};
        sketchPage.Load();
        const QImage image = sketchPage.CaptureReportImage();
        if (image.isNull()) {
            tellNoPlanPicture("the sketch page has no picture to give.");
            return std::nullopt;
        }
        platform::saveBitmapFile(image, path);
        return path;
    } catch (const platform::Error& e) {
        tellNoPlanPicture(e.description());
    } catch (const std::exception& e) {
        tellNoPlanPicture(e.what());
    }
    return std::nullopt;
}

} // namespace kelvarin::input
