// The sketch page: its drawing on load, the anchor label and the reinforcement note, the labels
// after a resize, the captured area and the bitmap the capture button writes, the plan picture
// for a report (drawn offscreen at the page's designed size whatever size the design's own page is
// shown at, the old file removed first, the clipboard left alone, a message when there is no
// picture), the anchors' marks, numbers and key on the report's plan, and a picture of the page
// after a run for a person to look at.

#include "sketch_fixtures.h"
#include "tests/app/design/project_builder.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"

#include "app/design/design_run.h"
#include "app/input/geometry/anchor_conflicts.h"
#include "app/input/geometry/anchor_coordinates.h"
#include "app/input/sketch/frmsketch.h"
#include "app/input/sketch/plan_sketch.h"
#include "platform/folders/folders.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QMimeData>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>

using namespace sketch_fixtures;
using kelvarin::projectData;
using kelvarin::input::frmSketch;
using kelvarin::input::SavePlanSketchPicture;
namespace fs = std::filesystem;

namespace {

// The designed page is 11625 x 9090 twips, 775 x 606 pixels; the plan picture stands 2610 twips
// (174 pixels) from its left and is 3750 twips (250 pixels) wide. The capture is 174 + 1.25 x
// 250 = 486.5, rounded half to even to 486 pixels wide.
constexpr int captureWidth = 486;
constexpr int pageHeight = 606;

class SketchPage : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        // 20 x 20 pedestal, four 3/4 in headed bolts at +-5, 12 in embedment.
        designtest::newCastInProject({{-5, -5}, {5, -5}, {-5, 5}, {5, 5}});
        auto& a = projectData().AnchorData;
        a.Concrete.Width = 20;
        a.Concrete.Length = 20;
        a.Anchors[1].DefaultEmbedment = 12;
        projectData().MemberData.EnableReinfParameters = kelvarin::flagFalse;
        designtest::addLoads(-10, 2);
    }
    void TearDown() override { testsupport::freshProgram(); }

    static fs::path planPicture() { return platform::userDataFolder() / "KelvarinPlan.bmp"; }

    // A grid or bolt circle of cast-in anchors of the given diameter in a footing of the given
    // plan, 24 in. deep; `more` changes the layout before it is laid out as the Anchor Layout
    // page lays it out. Run, and the report's plan saved as "frmSketch-report-<picture>.png" for
    // a person to look at.
    struct PlanLayout {
        const char* picture;
        bool circle;
        std::int16_t alongX, alongZ; // a grid's anchors, or a circle's count in alongX
        float spacing;               // a grid's spacing, or a circle's diameter
        float diameter, size;
    };
    void runPlanLayout(const PlanLayout& l,
                       const std::function<void(kelvarin::AnchorStruct&)>& more = {}) {
        auto& p = projectData();
        const std::int16_t n = l.circle ? l.alongX : static_cast<std::int16_t>(l.alongX * l.alongZ);
        designtest::newCastInProject(std::vector<designtest::AnchorSpec>(n, {0, 0}));
        auto& a = p.AnchorData;
        if (l.circle) {
            a.AnchorPattern = 1;
            a.BoltCircleDiameter = l.spacing;
            a.BoltCircleStartAngle = 0;
        } else {
            a.AnchorPattern = 0;
            a.AnchorsAlongX = l.alongX;
            a.AnchorsAlongZ = l.alongZ;
            a.SpacingX = a.SpacingZ = l.spacing;
            p.GroupCentre.AllGridNodes = 1;
        }
        for (auto& props : a.AnchorProps)
            props.Diameter = l.diameter;
        p.MemberData.MemberType = "Footing";
        p.MemberData.EnableReinfParameters = kelvarin::flagFalse;
        a.Concrete.Width = a.Concrete.Length = l.size;
        a.Concrete.Height = 24;
        designtest::addLoads(-10, 2);
        if (more)
            more(a);
        ASSERT_EQ(kelvarin::geometry::ComputeAnchorCoordinates(a, p.GroupCentre), 0);
        QImage file;
        ASSERT_NO_FATAL_FAILURE(runAndSaveReportPlan(l.picture, file));
    }

    // 1/2 in. headed studs of the person's own at the points, 4 in. deep, in a 96 x 48 footing of
    // the given height without reinforcement, under a light load.
    static void studsInFooting(const std::vector<designtest::AnchorSpec>& at, float height) {
        designtest::newCastInProject(at);
        auto& p = projectData();
        auto& a = p.AnchorData;
        p.MemberData.MemberType = "Footing";
        p.MemberData.EnableReinfParameters = kelvarin::flagFalse;
        a.Concrete.Width = 96;
        a.Concrete.Length = 48;
        a.Concrete.Height = height;
        for (auto& props : a.AnchorProps) {
            props.Diameter = 0.5f;
            props.AnchorDescription = "1/2 in headed stud";
        }
        for (auto& r : a.Anchors)
            r.Embedment = 4;
        designtest::addLoads(-2, 1);
    }

    // Run, and the report's plan saved into `file` and as "frmSketch-report-<picture>.png" for a
    // person to look at.
    void runAndSaveReportPlan(const std::string& picture, QImage& file) {
        ASSERT_TRUE(kelvarin::design::RunDesign()) << testing::PrintToString(shell.messages);
        const auto path = SavePlanSketchPicture(projectData());
        ASSERT_TRUE(path.has_value());
        file = QImage(QString::fromStdString(path->string()), "BMP");
        const auto look = testsupport::testOutputDir() / ("frmSketch-report-" + picture + ".png");
        EXPECT_TRUE(file.save(QString::fromStdString(look.string()), "PNG"));
    }

    designtest::Shell shell;
};

} // namespace

TEST_F(SketchPage, LoadDrawsThePlanTheElevationAndTheAnchorLabel) {
    auto& a = projectData().AnchorData;
    a.AnchorProps[1].AnchorDescription = "3/4 in headed bolt";
    a.AnchorProps[1].ASTM = "F1554 Gr. 36";
    frmSketch page{projectData()};
    EXPECT_EQ(page.Caption(), "Sketch");
    page.Load();
    EXPECT_FALSE(page.isVisible());
    EXPECT_FALSE(page.Picture1->displayList().empty());
    EXPECT_EQ(textItems(*page.picElev, "W= 20 in").size(), 1u);
    EXPECT_EQ(page.lblSketch[0]->Caption(), "PLAN");
    EXPECT_EQ(page.lblSketch[1]->Caption(), "ELEVATION");
    EXPECT_EQ(page.lblMemberDimension->Caption(), "20 in. x 20 in. Member");
    EXPECT_EQ(page.lblEmbedment->Caption(),
              "3/4 in headed bolt\nF1554 Gr. 36 Type\nwith 12 in embedment depth");
    // 40 % of the elevation's height below its top: 320 + 0.4 x 250.
    EXPECT_EQ(page.lblEmbedment->y(), 420);
    EXPECT_EQ(page.lblNote->Caption(), "(All Dimensions in Inches)");
}

// The label gives the embedment the run takes, each anchor's own, not the layout page's default;
// anchors of differing embedments give their range.
TEST_F(SketchPage, AnchorLabelGivesTheAnchorsOwnEmbedment) {
    auto& a = projectData().AnchorData;
    a.UseDefaultEmbedment = 0;
    struct Case {
        std::vector<float> embedments; // anchors 1 to 4; the default is 4 for all
        const char* line;
    } cases[] = {{{7, 7, 7, 7}, "with 7 in embedment depth"},
                 {{7, 7, 9.5f, 7}, "with embedment depths from 7 to 9.5 in"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        for (std::size_t i = 1; i <= 4; ++i) {
            a.Anchors[i].DefaultEmbedment = 4;
            a.Anchors[i].Embedment = c.embedments[i - 1];
        }
        frmSketch page{projectData()};
        page.Load();
        const std::string caption = page.lblEmbedment->Caption();
        EXPECT_EQ(caption.substr(caption.rfind('\n') + 1), c.line);
    }
}

TEST_F(SketchPage, ReinforcementNoteShowsWhenEitherReinforcementIsConsidered) {
    struct Case {
        std::int16_t tension, shear;
        bool shown;
    } cases[] = {{0, 0, false}, {kelvarin::flagTrue, 0, true}, {0, kelvarin::flagTrue, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tension) + " " + std::to_string(c.shear));
        projectData().AnchorData.ConsiderTensileReinf = c.tension;
        projectData().AnchorData.ConsiderShearReinf = c.shear;
        frmSketch page{projectData()};
        page.Load();
        EXPECT_EQ(!page.lblAnchorReinft->isHidden(), c.shown);
    }
}

TEST_F(SketchPage, ResizedPageKeepsTheAnchorLabelBesideTheElevation) {
    frmSketch page{projectData()};
    page.show();
    page.Load();
    page.resize(page.width() * 2, page.height() * 3 / 2);
    QApplication::processEvents();
    EXPECT_EQ(page.picElev->width(), 500);
    EXPECT_EQ(page.lblEmbedment->y(), qRound(page.picElev->y() + 0.4 * page.picElev->height()));
    // The plan was drawn again at its new size.
    EXPECT_EQ(page.Picture1->image().width(), 500);
    EXPECT_FALSE(page.Picture1->displayList().empty());
}

TEST_F(SketchPage, CaptureCoversThePlanElevationAndLabelsFromThePagesTop) {
    QWidget pane;
    pane.resize(800, 700);
    auto* page = new frmSketch(projectData(), &pane);
    page->Load();
    page->move(0, 0);
    QImage whole = page->CaptureFormImage();
    EXPECT_EQ(whole.size(), QSize(captureWidth, pageHeight));

    // A page 300 twips down its pane: the capture starts 20 pixels down the page.
    page->setTop(300);
    EXPECT_EQ(page->CaptureFormImage().size(), QSize(captureWidth, pageHeight - 20));

    // The button: "Plansketch.bmp" in the per-user data folder, and the clipboard.
    page->setTop(0);
    page->cmdCaptureImage->click();
    const auto saved = platform::userDataFolder() / "Plansketch.bmp";
    QImage file(QString::fromStdString(saved.string()), "BMP");
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), QSize(captureWidth, pageHeight));
    const QImage clipped = QApplication::clipboard()->image();
    EXPECT_EQ(clipped.size(), QSize(captureWidth, pageHeight));
}

// The report's picture, as a page of its own at its designed size draws it: never shown, the
// clipboard left alone, the old file replaced.
TEST_F(SketchPage, ReportPictureIsDrawnOffscreenAndLeavesTheClipboardAlone) {
    ASSERT_TRUE(kelvarin::design::RunDesign());
    {
        std::ofstream old(planPicture());
        old << "an old plan";
    }
    QApplication::clipboard()->setText("the person's own copy");

    const auto path = SavePlanSketchPicture(projectData());
    ASSERT_TRUE(path.has_value());
    EXPECT_EQ(*path, planPicture());
    QImage file(QString::fromStdString(path->string()), "BMP");
    ASSERT_FALSE(file.isNull());
    EXPECT_EQ(file.size(), QSize(captureWidth, pageHeight));
    const auto look = testsupport::testOutputDir() / "frmSketch-report-plan.png";
    EXPECT_TRUE(file.save(QString::fromStdString(look.string()), "PNG"));
    // The page's picture with the run's dimensions on it.
    frmSketch page{projectData()};
    page.Load();
    EXPECT_FALSE(textItems(*page.Picture1, "10.00").empty());
    EXPECT_TRUE(file == page.CaptureFormImage().convertToFormat(file.format()));
    EXPECT_EQ(QApplication::clipboard()->text(), "the person's own copy");
    EXPECT_TRUE(shell.messages.empty());

    // Again: drawn anew from the project and saved over the first.
    projectData().AnchorData.Concrete.Width = 24;
    ASSERT_TRUE(SavePlanSketchPicture(projectData()).has_value());
    const QImage wider(QString::fromStdString(path->string()), "BMP");
    EXPECT_FALSE(wider == file);
    page.LayoutSketchLabels(projectData(), kelvarin::geometry::anchorConflicts());
    EXPECT_EQ(page.lblMemberDimension->Caption(), "24 in. x 20 in. Member");
    EXPECT_TRUE(wider == page.CaptureFormImage().convertToFormat(wider.format()));
    EXPECT_EQ(QApplication::clipboard()->text(), "the person's own copy");
}

// The design's own sketch page shown larger, 1011 x 1305 pixels, or lower in its pane than it is
// high (no capture at all): the report's picture is the one of the page at its designed size all
// the same.
TEST_F(SketchPage, ReportPictureIsTheSameWhateverSizeThePageIsShownAt) {
    ASSERT_TRUE(kelvarin::design::RunDesign());
    ASSERT_TRUE(SavePlanSketchPicture(projectData()).has_value());
    const QImage alone(QString::fromStdString(planPicture().string()), "BMP");
    ASSERT_EQ(alone.size(), QSize(captureWidth, pageHeight));

    QWidget pane;
    pane.resize(1011, 2700);
    auto* page = new frmSketch(projectData(), &pane);
    page->Load();
    page->resize(1011, 1305);
    pane.show();
    QApplication::processEvents();
    ASSERT_GT(page->CaptureFormImage().height(), pageHeight);
    for (const int top : {0, 1400}) {
        SCOPED_TRACE(top);
        page->move(0, top);
        ASSERT_TRUE(SavePlanSketchPicture(projectData()).has_value());
        EXPECT_TRUE(QImage(QString::fromStdString(planPicture().string()), "BMP") == alone);
    }
    EXPECT_TRUE(shell.messages.empty());
}

// The report's plan is the page's plan at its designed size, 250 pixels for 1.4 times the member:
// there the texts of the chain left of the member are wider than the room beside their line. Each
// dimension text of it, that chain's included, lies whole inside the picture and clear of every
// line. Four 3/4 in bolts at X, Z = +-3 in a square footing: the edge distances are (48 - 6) / 2 =
// 21 and, in the mat of the second example, (100 - 6) / 2 = 47.
TEST_F(SketchPage, ReportPlanShowsEveryDimensionTextWhole) {
    struct Case {
        const char* picture;
        float size;
        const char* edge;
    } cases[] = {{"footing-48x48", 48, "21.00"}, {"mat-100x100", 100, "47.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        designtest::newCastInProject({{-3, -3}, {3, -3}, {-3, 3}, {3, 3}});
        auto& p = projectData();
        p.MemberData.MemberType = "Footing";
        p.MemberData.EnableReinfParameters = kelvarin::flagFalse;
        p.AnchorData.Concrete.Width = c.size;
        p.AnchorData.Concrete.Length = c.size;
        designtest::addLoads(-10, 2);
        ASSERT_TRUE(kelvarin::design::RunDesign());

        const auto path = SavePlanSketchPicture(projectData());
        ASSERT_TRUE(path.has_value());
        QImage file(QString::fromStdString(path->string()), "BMP");
        // The plan of the page at its designed size, whose picture the report's is.
        frmSketch page{projectData()};
        page.Load();
        EXPECT_TRUE(file == page.CaptureFormImage().convertToFormat(file.format()));
        DrawingSurface& plan = *page.Picture1;
        ASSERT_EQ(plan.clientSize(), QSize(250, 250));
        // Above the member C1, the spacing, C3; left of it C4, the spacing, C2, top to bottom.
        std::vector<std::string> drawn;
        for (const auto& t : dimensionTexts(plan))
            drawn.push_back(t.text);
        const std::vector<std::string> expected = {c.edge, "6.00", c.edge, c.edge, "6.00", c.edge};
        EXPECT_EQ(drawn, expected);
        EXPECT_EQ(unreadableDimensionTexts(plan), std::vector<std::string>{});

        const auto look =
            testsupport::testOutputDir() / (std::string("frmSketch-report-") + c.picture + ".png");
        EXPECT_TRUE(file.save(QString::fromStdString(look.string()), "PNG"));
    }
}

// The old picture cannot be removed: the person is told, and no report is to be made.
TEST_F(SketchPage, ReportWithoutAPictureFailsWithAMessage) {
    fs::create_directories(planPicture() / "kept");
    EXPECT_FALSE(SavePlanSketchPicture(projectData()).has_value());
    ASSERT_EQ(shell.messages.size(), 1u);
    EXPECT_NE(shell.messages[0].find("The plan sketch could not be saved for the report"),
              std::string::npos);
    EXPECT_NE(shell.messages[0].find("The report was not made."), std::string::npos);
    EXPECT_TRUE(fs::is_directory(planPicture()));
    fs::remove_all(planPicture());
}

TEST_F(SketchPage, PictureOfThePageAfterARunForAPerson) {
    // The four bolts as a 2 x 2 grid spaced 10, and three bars a face.
    auto& p = projectData();
    auto& a = p.AnchorData;
    a.AnchorPattern = 0;
    a.AnchorsAlongX = 2;
    a.AnchorsAlongZ = 2;
    a.SpacingX = 10;
    a.SpacingZ = 10;
    p.GroupCentre.AllGridNodes = 1;
    p.MemberData.EnableReinfParameters = kelvarin::flagTrue;
    auto& r = a.Reinforcement;
    r.ClearCover = 1.5f;
    r.TieBarDiameter = 0.5f;
    r.LongBarDiameter = 1.0f;
    r.TopClearCover = 3;
    r.LongBarSize = 8;
    r.TieBarSize = 4;
    p.Designs.Items.at(1).Settings.ClearCover = 2;
    sketch_fixtures::layOutFaceBars(p, 3, 3);
    a.ConsiderTensileReinf = kelvarin::flagTrue;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    frmSketch page{projectData()};
    page.show();
    page.Load();
    QApplication::processEvents();
    const auto path = testsupport::testOutputDir() / "frmSketch-pedestal-after-run.png";
    ASSERT_TRUE(page.grab().save(QString::fromStdString(path.string()), "PNG"));
}

// The report's picture after a run: every number beside its anchor stands whole, apart from the
// other numbers by at least a pixel, off every other anchor's mark, off every line (the member's
// faces, the centre lines, the dimension lines, the shear edges the person gave), off every other
// text, and nearer its own anchor's mark than any other mark by a pixel at least. A 4 x 3 grid of
// 1/2 in. studs at 6 in. in a 40 in. footing (before, "9" and "10" touched and the "10", drawn
// twice in two fonts, read as "1" and a blot); eight 2 in. bolts on an 18 in. circle in footings
// of 48, 72 and 96 in. with the person's shear edges, anchor 1 at 0 and at 90 degrees, anchor 5
// set not to resist tension (before, in the 48 in. footing "3" stood 4 px from anchor 2's mark
// and 11 px from its own, "1" and "5" half-way between two marks); six 3/4 in. bolts on a 6 in.
// radius in a 96 in. footing with the person's edges C1 5, C2 and C4 20, and the same turned a
// quarter (before, "5" stood at the circle's centre across both centre lines, "4" on the C1 line,
// and turned, "2" and "3" touched anchors 1's and 4's marks). A 10 x 10 grid of 3/4 in. bolts at
// 4 in. in a 60 in. footing has no room for every number (a two-figure number is wider than the
// 4 in. between marks less their gaps): the numbers shown are each its own anchor's, its four
// corners are numbered, and every row and every column carries a number, so that a person counts
// to any anchor (before, numbers piled into one another and stood away from any mark). In the
// 96 in. footing the circle of eight stands 13 px across its anchors between the centre lines and
// the shear edges: a number with no place of its own is left out, never two neighbours' alike.
TEST_F(SketchPage, ReportPlanNumbersStandApartClearOfTheDrawingAndBesideTheirOwnMarks) {
    enum class Layout { Grid, Circle };
    enum class Shown { Every, EveryOther, RowsAndColumns };
    struct Case {
        const char* picture;
        Layout layout;
        std::int16_t alongX, alongZ; // a grid's anchors, or a circle's count in alongX
        float spacing;               // a grid's spacing, or a circle's diameter
        float startAngle;
        float anchorDiameter;
        float size;
        float c1, c24; // the person's shear edges on a circle, C2 and C4 alike
        Shown shown;
    } cases[] = {
        {"footing-40-studs-4x3", Layout::Grid, 4, 3, 6, 0, 0.5f, 40, 0, 0, Shown::Every},
        {"footing-48-circle-of-8", Layout::Circle, 8, 0, 18, 0, 2, 48, 5, 6, Shown::Every},
        {"footing-48-circle-of-8-turned", Layout::Circle, 8, 0, 18, 90, 2, 48, 5, 6, Shown::Every},
        {"footing-72-circle-of-8", Layout::Circle, 8, 0, 18, 0, 2, 72, 5, 6, Shown::Every},
        {"footing-72-circle-of-8-turned", Layout::Circle, 8, 0, 18, 90, 2, 72, 5, 6, Shown::Every},
        {"footing-96-circle-of-8", Layout::Circle, 8, 0, 18, 0, 2, 96, 5, 6, Shown::EveryOther},
        {"footing-96-circle-of-8-turned", Layout::Circle, 8, 0, 18, 90, 2, 96, 5, 6,
         Shown::EveryOther},
        {"footing-96-circle-of-6", Layout::Circle, 6, 0, 12, 0, 0.75f, 96, 5, 20, Shown::Every},
        {"footing-96-circle-of-6-turned", Layout::Circle, 6, 0, 12, 90, 0.75f, 96, 5, 20,
         Shown::Every},
        {"footing-60-grid-10x10", Layout::Grid, 10, 10, 4, 0, 0.75f, 60, 0, 0,
         Shown::RowsAndColumns}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const bool circle = c.layout == Layout::Circle;
        const std::int16_t n = circle ? c.alongX : static_cast<std::int16_t>(c.alongX * c.alongZ);
        ASSERT_NO_FATAL_FAILURE(runPlanLayout(
            {c.picture, circle, c.alongX, c.alongZ, c.spacing, c.anchorDiameter, c.size},
            [&](kelvarin::AnchorStruct& a) {
                if (circle) {
                    a.BoltCircleStartAngle = c.startAngle;
                    a.UseDefaultShearEdgeDist = 0;
                    a.UserShearEdgeC1 = c.c1;
                    a.UserShearEdgeC2 = a.UserShearEdgeC4 = c.c24;
                }
                if (n == 8)
                    a.Anchors[5].ResistsTension = kelvarin::flagFalse;
            }));
        const auto& a = projectData().AnchorData;
        frmSketch page{projectData()};
        page.Load();
        EXPECT_EQ(misplacedAnchorNumbers(*page.Picture1, a, c.shown == Shown::Every),
                  std::vector<std::string>{});
        const auto numbered = [&](int k) {
            return !textItems(*page.Picture1, std::to_string(k)).empty();
        };
        if (c.shown == Shown::EveryOther) {
            for (int k = 1; k <= n; ++k)
                EXPECT_TRUE(numbered(k) || numbered(k % n + 1)) << k << " and the next";
        }
        if (c.shown != Shown::RowsAndColumns)
            continue;
        // Anchor 1 top left, rows downwards: anchor k in row (k - 1) / 10, column (k - 1) % 10.
        std::set<int> rows, columns;
        for (int k = 1; k <= n; ++k)
            if (numbered(k)) {
                rows.insert((k - 1) / c.alongX);
                columns.insert((k - 1) % c.alongX);
            }
        EXPECT_EQ(rows.size(), 10u);
        EXPECT_EQ(columns.size(), 10u);
        for (const int corner : {1, 10, 91, 100})
            EXPECT_TRUE(numbered(corner)) << corner;
    }
}

// The report's elevation of the person's own layout (four 3/4 in. bolts at X -5 and 5, 12 in.
// embedment in the 20 in. pedestal) draws its anchors beside the caption "... with 12 in
// embedment depth", as a grid's and a circle's do: one shank for each X, seen from the side,
// hanging 12 in. from the top face (before, the member stood empty).
TEST_F(SketchPage, ReportElevationOfAUserLayoutDrawsItsAnchors) {
    auto& a = projectData().AnchorData;
    ASSERT_EQ(a.AnchorPattern, 2);
    ASSERT_TRUE(kelvarin::design::RunDesign()) << testing::PrintToString(shell.messages);
    ASSERT_TRUE(SavePlanSketchPicture(projectData()).has_value());
    frmSketch page{projectData()};
    page.Load();
    EXPECT_NE(page.lblEmbedment->Caption().find("with 12 in embedment depth"), std::string::npos);
    const float d = a.AnchorProps[1].Diameter;
    const float top = a.Concrete.Height / 2; // the elevation's q is the pedestal's height
    std::vector<double> shanks;
    for (const auto& b : page.picElev->displayList())
        if ((b.kind == DrawnKind::Box || b.kind == DrawnKind::FilledBox) &&
            std::fabs(std::fabs(b.x2 - b.x1) - d) < 1e-4 && std::fabs(b.y1 - top) < 1e-4 &&
            std::fabs(b.y2 - (top - 12)) < 1e-4)
            shanks.push_back((b.x1 + b.x2) / 2);
    std::sort(shanks.begin(), shanks.end());
    ASSERT_EQ(shanks.size(), 2u);
    EXPECT_NEAR(shanks[0], -5, 1e-4);
    EXPECT_NEAR(shanks[1], 5, 1e-4);
    const auto look = testsupport::testOutputDir() / "frmSketch-report-user-layout-elevation.png";
    EXPECT_TRUE(page.grab().save(QString::fromStdString(look.string()), "PNG"));
}

namespace {

// The texts of a row of the anchor key: those printed level with the last text `first`, left to
// right.
std::vector<std::string> keyRow(const DrawingSurface& key, const std::string& first) {
    const auto found = textItems(key, first);
    if (found.empty())
        return {};
    std::vector<DrawnItem> row;
    for (const auto& t : itemsOf(key, DrawnKind::Text))
        if (std::fabs(t.y1 - found.back().y1) < 0.5)
            row.push_back(t);
    std::sort(row.begin(), row.end(), [](const auto& a, const auto& b) { return a.x1 < b.x1; });
    std::vector<std::string> texts;
    for (const auto& t : row)
        texts.push_back(t.text);
    return texts;
}

// Everything the anchor key says, its lines joined by spaces.
std::string keyText(const DrawingSurface& key) {
    std::string all;
    for (const auto& t : textsOf(key))
        all += (all.empty() ? "" : " ") + t;
    return all;
}

} // namespace

// The report's plan of 1/2 in. headed studs in a row of the person's own in a 96 in. footing:
// 250 pixels for 1.4 x 96 = 134.4 in., 1.86 pixels an inch, so a stud's own circle is 0.93 pixel
// across (before, the picture showed the numbers and dimension lines and no mark at all). Each
// mark is now a dot of at least 5 pixels, filled light green and outlined blue; each number
// stands nearest its own mark; and each anchor is located, its coordinates from the member centre
// listed beside the plan. The dimension chain above the member steps through every stud, each
// figure over its own segment, where 1.86 pixels an inch leave a figure (about 11 in. wide) wider
// than its segment: before, the three studs read 3.50, 6.50 and 78.00 with "6.50" over the
// segment from stud 2 to stud 3, whose 8.00 was missing, and the four studs 3.50, 4.50 and 68.00,
// nothing reaching stud 3.
TEST_F(SketchPage, ReportPlanOfAUserRowMarksNumbersAndLocatesEveryAnchor) {
    struct Segment {
        const char* figure;
        float from, to; // along X
    };
    struct Case {
        const char* picture;
        std::vector<designtest::AnchorSpec> at;
        float height;
        std::vector<std::vector<std::string>> rows; // "#", X and Z as the key prints them
        std::vector<Segment> chain;                 // above the member, left to right
    } cases[] = {
        {"footing-96x48-three-studs",
         {{-44.5f, 0}, {-38, 0}, {-30, 0}},
         24,
         {{"1", "-44.50", "0.00"}, {"2", "-38.00", "0.00"}, {"3", "-30.00", "0.00"}},
         // The face at -96 / 2 = -48: 48 - 44.5 = 3.5, 44.5 - 38 = 6.5, 38 - 30 = 8,
         // 30 + 48 = 78.
         {{"3.50", -48, -44.5f}, {"6.50", -44.5f, -38}, {"8.00", -38, -30}, {"78.00", -30, 48}}},
        {"footing-96x48-four-studs",
         {{-44.5f, -16}, {-40, -16}, {-34, -16}, {-20, -16}},
         18,
         {{"1", "-44.50", "-16.00"},
          {"2", "-40.00", "-16.00"},
          {"3", "-34.00", "-16.00"},
          {"4", "-20.00", "-16.00"}},
         // 48 - 44.5 = 3.5, 44.5 - 40 = 4.5, 40 - 34 = 6, 34 - 20 = 14, 20 + 48 = 68.
         {{"3.50", -48, -44.5f},
          {"4.50", -44.5f, -40},
          {"6.00", -40, -34},
          {"14.00", -34, -20},
          {"68.00", -20, 48}}}};
    const QRgb fill = qRgb(0, 255, 0), outline = qRgb(0, 0, 255);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        studsInFooting(c.at, c.height);
        const auto& a = projectData().AnchorData;
        QImage file;
        ASSERT_NO_FATAL_FAILURE(runAndSaveReportPlan(c.picture, file));

        frmSketch page{projectData()};
        page.Load();
        ASSERT_TRUE(file == page.CaptureFormImage().convertToFormat(file.format()));
        DrawingSurface& plan = *page.Picture1;
        ASSERT_EQ(plan.clientSize(), QSize(250, 250));
        for (std::size_t k = 1; k <= c.at.size(); ++k) {
            SCOPED_TRACE(k);
            // The mark in the report's picture: fill and outline pixels about its centre.
            const int cx = page.Picture1->x() + qRound(plan.toPixelX(c.at[k - 1].x));
            const int cy = page.Picture1->y() + qRound(plan.toPixelY(c.at[k - 1].z));
            int marked = 0;
            for (int x = cx - 3; x <= cx + 3; ++x)
                for (int y = cy - 3; y <= cy + 3; ++y)
                    marked += file.pixel(x, y) == fill || file.pixel(x, y) == outline;
            EXPECT_GE(marked, 12);
            EXPECT_EQ(keyRow(*page.picAnchorKey, std::to_string(k)), c.rows[k - 1]);
        }
        EXPECT_EQ(misplacedAnchorNumbers(plan, a), std::vector<std::string>{});
        EXPECT_NE(keyText(*page.picAnchorKey).find("Anchor coordinates from the member centre"),
                  std::string::npos);

        // The chain: the dimension line at 24 + 0.05 x 48 + 0.15 x 48 / 2 = 30 from segment to
        // segment, and each figure above the member's face at 24 with its middle over its own
        // segment; no other figure there.
        std::vector<std::string> over(c.chain.size()), others;
        for (const auto& t : dimensionTexts(plan)) {
            const QRectF box = textBox(plan, t);
            if (box.top() < 24)
                continue;
            const auto own = std::find_if(c.chain.begin(), c.chain.end(), [&](const Segment& g) {
                return box.center().x() > g.from && box.center().x() < g.to;
            });
            if (own == c.chain.end())
                others.push_back(t.text);
            else
                over[static_cast<std::size_t>(own - c.chain.begin())] += t.text;
        }
        for (std::size_t k = 0; k < c.chain.size(); ++k) {
            SCOPED_TRACE(c.chain[k].figure);
            EXPECT_EQ(over[k], c.chain[k].figure);
            EXPECT_TRUE(hasLineBetween(plan, c.chain[k].from, 30, c.chain[k].to, 30));
        }
        EXPECT_EQ(others, std::vector<std::string>{});
        EXPECT_EQ(unreadableDimensionTexts(plan), std::vector<std::string>{});
    }
}

// Where the report's plan has no room for some anchor's number, the key beside it says how the
// anchors are numbered, and what it says is how the layout placed them: a 10 x 10 grid of 3/4 in.
// bolts at 4 in. in a 60 in. footing (numbers along its outline only), twenty-four 3/4 in. bolts
// on a 24 in. circle in a 96 in. footing (3.1 in. apart: every few numbered). Twelve such bolts
// on the circle (before, anchor 11 had no number) and a 4 x 3 grid of studs at 6 in. in a 40 in.
// footing show every number and no key.
TEST_F(SketchPage, ReportPlanSaysHowTheAnchorsAreNumberedWhereItLeavesANumberOut) {
    struct Case {
        const char* picture;
        bool circle;
        std::int16_t alongX, alongZ; // a circle's count in alongX
        float spacing;               // a grid's spacing, or a circle's diameter
        float diameter, size;
        const char* rule; // empty: every anchor numbered, no key
    } cases[] = {
        {"footing-60-grid-10x10-key", false, 10, 10, 4, 0.75f, 60,
         "Anchor 1 at the top left, the others left to right along each row, the rows from the "
         "top down."},
        {"footing-96-circle-of-24-key", true, 24, 0, 24, 0.75f, 96,
         "Anchor 1 at 0 degrees from the X axis toward Z, the others anticlockwise in turn."},
        {"footing-96-circle-of-12", true, 12, 0, 24, 0.75f, 96, ""},
        {"footing-40-studs-4x3-key", false, 4, 3, 6, 0.5f, 40, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picture);
        const std::int16_t n = c.circle ? c.alongX : static_cast<std::int16_t>(c.alongX * c.alongZ);
        ASSERT_NO_FATAL_FAILURE(
            runPlanLayout({c.picture, c.circle, c.alongX, c.alongZ, c.spacing, c.diameter, c.size}));
        const auto& a = projectData().AnchorData;
        frmSketch page{projectData()};
        page.Load();
        std::set<int> unnumbered;
        for (int k = 1; k <= n; ++k)
            if (textItems(*page.Picture1, std::to_string(k)).empty())
                unnumbered.insert(k);
        const std::string key = keyText(*page.picAnchorKey);
        if (*c.rule == '\0') {
            EXPECT_TRUE(unnumbered.empty());
            EXPECT_EQ(misplacedAnchorNumbers(*page.Picture1, a), std::vector<std::string>{});
            EXPECT_EQ(key, "");
            continue;
        }
        EXPECT_FALSE(unnumbered.empty());
        EXPECT_NE(key.find("Anchor numbers"), std::string::npos) << key;
        EXPECT_NE(key.find(c.rule), std::string::npos) << key;
        // The rule read against the layout: anchor k + 1 follows anchor k as it says.
        for (std::size_t k = 1; k < static_cast<std::size_t>(n); ++k) {
            const auto at = a.AnchorCoords[k], next = a.AnchorCoords[k + 1];
            if (c.circle) {
                // 360 / n degrees on from anchor k, turning from X toward Z.
                const double turn = std::atan2(double{at.X} * next.Z - double{at.Z} * next.X,
                                               double{at.X} * next.X + double{at.Z} * next.Z);
                EXPECT_NEAR(turn * 180 / std::acos(-1.0), 360.0 / n, 1e-3) << k;
            } else {
                EXPECT_TRUE(next.Z < at.Z || (next.Z == at.Z && next.X > at.X)) << k;
            }
        }
        if (c.circle)
            EXPECT_NEAR(a.AnchorCoords[1].Z, 0, 1e-6);
        else
            EXPECT_TRUE(a.AnchorCoords[1].X < 0 && a.AnchorCoords[1].Z > 0);
    }
}

namespace {

// The coordinate rows of an anchor key: each anchor number ("#", a whole number) with the two
// texts right of it on its line, by anchor.
std::map<std::string, std::vector<std::vector<std::string>>>
coordinateRows(const DrawingSurface& key) {
    std::map<std::string, std::vector<std::vector<std::string>>> rows;
    const auto texts = itemsOf(key, DrawnKind::Text);
    for (const auto& t : texts) {
        if (t.text.empty() || t.text.find_first_not_of("0123456789") != std::string::npos)
            continue;
        std::vector<DrawnItem> right;
        for (const auto& u : texts)
            if (std::fabs(u.y1 - t.y1) < 0.5 && u.x1 > t.x1)
                right.push_back(u);
        std::sort(right.begin(), right.end(),
                  [](const auto& p, const auto& q) { return p.x1 < q.x1; });
        std::vector<std::string> row = {t.text};
        for (std::size_t k = 0; k < 2 && k < right.size(); ++k)
            row.push_back(right[k].text);
        rows[t.text].push_back(row);
    }
    return rows;
}

// The texts of a picture drawn in pixels that its edges cut.
std::vector<std::string> cutTexts(const DrawingSurface& s) {
    DrawingSurface measure(QSize(1, 1));
    measure.setScaleMode(platform::ScaleMode::Pixels);
    std::vector<std::string> cut;
    for (const auto& t : itemsOf(s, DrawnKind::Text)) {
        measure.Font = t.font;
        const double w = measure.TextWidth(t.text), h = measure.TextHeight(t.text);
        if (t.x1 < 0 || t.y1 < 0 || t.x1 + w > s.clientSize().width() ||
            t.y1 + h > s.clientSize().height())
            cut.push_back(t.text);
    }
    return cut;
}

} // namespace

// Forty 3/4 in. F1554 Gr. 36 bolts of the person's own at points at least 6 in. apart within 40
// in. of the centre of a 96 x 96 x 24 footing: the plan has no room for every number, nor the key
// beside it for every row. The report's picture finds every anchor, each listed once with its
// coordinates: the key lists those it holds and says how many more stand under the elevation,
// where the rows run on across the picture; and the numbers the plan shows stand each beside its
// own mark. No text is cut by the edge of its picture. Before, the key listed 24 anchors and
// ended "and 16 more on the Anchor Layout p", cut, and pointing to a page of the program, and
// anchors 26, 30, 32, 37, 38 and 40 had neither a number nor a row. The page itself, which has
// no room below, says whole where the program lists the rest.
TEST_F(SketchPage, ReportPlanOfFortyAnchorsOfThePersonsOwnFindsEveryAnchor) {
    const std::vector<designtest::AnchorSpec> at = {
        {-26, 8}, {-7, -38},  {31, 19},  {-22, -13}, {18, 20},  {30, -24}, {-1, -20}, {-16, 12},
        {-7, 10}, {-7, -31},  {4, -31},  {-3, -26},  {8, 16},   {10, -23}, {24, 9},   {-20, -5},
        {-38, 1}, {-11, -14}, {-15, 5},  {6, 9},     {-30, -9}, {-29, -2}, {14, -33}, {-6, -6},
        {-8, 3},  {38, 3},    {-13, 20}, {11, 25},   {-12, -3}, {19, 5},   {0, 16},   {24, 16},
        {6, -15}, {-6, 35},   {-24, 22}, {-10, -22}, {1, -3},   {28, 3},   {-33, 16}, {24, -25}};
    designtest::newCastInProject(at);
    auto& p = projectData();
    auto& a = p.AnchorData;
    p.MemberData.MemberType = "Footing";
    p.MemberData.EnableReinfParameters = kelvarin::flagFalse;
    a.Concrete.Width = a.Concrete.Length = 96;
    a.Concrete.Height = 24;
    designtest::addLoads(-10, 2);
    QImage file;
    ASSERT_NO_FATAL_FAILURE(runAndSaveReportPlan("footing-96-forty-anchors", file));

    frmSketch page{projectData()};
    page.Load();
    DrawingSurface& key = *page.picAnchorKey;
    // The page as the program shows it.
    const auto onPage = coordinateRows(key);
    ASSERT_FALSE(onPage.empty());
    const std::string more = std::to_string(at.size() - onPage.size()) + " more";
    EXPECT_NE(keyText(key).find("and " + more + " on the Anchor Layout page"), std::string::npos)
        << keyText(key);
    EXPECT_EQ(cutTexts(key), std::vector<std::string>{});

    // The report's picture: the page, with the rest of the rows under it.
    const QImage picture = page.CaptureReportImage();
    ASSERT_TRUE(file == picture.convertToFormat(file.format()));
    const DrawingSurface* continued = page.AnchorKeyContinued();
    ASSERT_NE(continued, nullptr);
    const QSize below = continued->clientSize();
    EXPECT_EQ(picture.size(), QSize(captureWidth, pageHeight + below.height()));
    EXPECT_TRUE(picture.copy(page.picAnchorKey->x(), pageHeight, below.width(), below.height()) ==
                continued->image().convertToFormat(picture.format()));
    const auto inKey = coordinateRows(key);
    const auto underElevation = coordinateRows(*continued);
    EXPECT_NE(keyText(key).find("and " + std::to_string(at.size() - inKey.size()) +
                                " more under the elevation"),
              std::string::npos)
        << keyText(key);
    EXPECT_NE(keyText(*continued).find("Anchor coordinates from the member centre, continued"),
              std::string::npos);
    for (std::size_t k = 1; k <= at.size(); ++k) {
        SCOPED_TRACE(k);
        const std::string n = std::to_string(k);
        // The points are whole inches: "-26.00" for -26.
        const std::vector<std::string> row = {
            n, std::to_string(static_cast<int>(at[k - 1].x)) + ".00",
            std::to_string(static_cast<int>(at[k - 1].z)) + ".00"};
        std::vector<std::vector<std::string>> found;
        for (const auto* rows : {&inKey, &underElevation})
            if (const auto r = rows->find(n); r != rows->end())
                found.insert(found.end(), r->second.begin(), r->second.end());
        EXPECT_EQ(found, std::vector<std::vector<std::string>>{row});
    }
    EXPECT_EQ(cutTexts(key), std::vector<std::string>{});
    EXPECT_EQ(cutTexts(*continued), std::vector<std::string>{});
    EXPECT_EQ(misplacedAnchorNumbers(*page.Picture1, a, false), std::vector<std::string>{});
}

// Five 1/2 in. studs 1.75 in. from the -Z face of a 96 x 48 x 24 footing, at X -44, -38, -26, -14
// and -8.75: the member's outline is drawn two pixels wide, and a number beside it keeps a blank
// pixel from it as the numbers keep from the lines of one pixel (before, the "1" left of the
// member touched its left face and read as "1|").
TEST_F(SketchPage, ReportPlanNumbersKeepAPixelFromTheMembersOutline) {
    studsInFooting(
        {{-44, -22.25f}, {-38, -22.25f}, {-26, -22.25f}, {-14, -22.25f}, {-8.75f, -22.25f}}, 24);
    const auto& a = projectData().AnchorData;
    QImage file;
    ASSERT_NO_FATAL_FAILURE(runAndSaveReportPlan("footing-96x48-studs-by-edge", file));

    frmSketch page{projectData()};
    page.Load();
    ASSERT_TRUE(file == page.CaptureReportImage().convertToFormat(file.format()));
    DrawingSurface& plan = *page.Picture1;
    EXPECT_EQ(misplacedAnchorNumbers(plan, a), std::vector<std::string>{});

    // The outline in the picture: the faces at X = +-48 and Z = +-24, two pixels wide.
    const double left = page.Picture1->x() + plan.toPixelX(-48);
    const double right = page.Picture1->x() + plan.toPixelX(48);
    const double top = page.Picture1->y() + plan.toPixelY(24);
    const double bottom = page.Picture1->y() + plan.toPixelY(-24);
    const auto onOutline = [&](int x, int y) {
        const bool across = x > left - 1.5 && x < right + 1.5;
        const bool along = y > top - 1.5 && y < bottom + 1.5;
        return file.pixel(x, y) == qRgb(0, 0, 0) &&
               ((along && (std::fabs(x - left) <= 1.5 || std::fabs(x - right) <= 1.5)) ||
                (across && (std::fabs(y - top) <= 1.5 || std::fabs(y - bottom) <= 1.5)));
    };
    const QRgb number =
        qRgb(kelvarin::input::numberBesideColour.red, kelvarin::input::numberBesideColour.green,
             kelvarin::input::numberBesideColour.blue);
    std::vector<std::string> touching;
    for (int x = page.Picture1->x() + 1; x < page.Picture1->x() + plan.clientSize().width() - 1;
         ++x)
        for (int y = page.Picture1->y() + 1;
             y < page.Picture1->y() + plan.clientSize().height() - 1; ++y)
            if (file.pixel(x, y) == number) {
                bool touches = false;
                for (int dx = -1; dx <= 1; ++dx)
                    for (int dy = -1; dy <= 1; ++dy)
                        touches = touches || onOutline(x + dx, y + dy);
                if (touches)
                    touching.push_back(std::to_string(x) + ", " + std::to_string(y));
            }
    EXPECT_EQ(touching, std::vector<std::string>{});
}
