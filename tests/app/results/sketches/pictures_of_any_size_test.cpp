// Every picture of the result and input pages drawn into pictures of no size, of one pixel and of
// a usual size: the failure modes of each anchor kind in both panes, the reinforcement elevations
// and plans, the member's plan and elevation with its bars, and the loads' pictures. A page draws
// its panes once before they have a size, so a drawing that steps along a length by a step taken
// from the picture gets steps of 0 there; each drawing must come back (a watchdog fails the case
// that does not within its time, naming it), and at the usual size show its picture.

#include "tests/app/input/sketch/sketch_fixtures.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fresh_program.h"
#include "tests/support/hang_watchdog.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/design/design_results.h"
#include "app/input/load_sign_convention.h"
#include "app/input/pier_load_display.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/results/sketches/failure_mode_pages.h"
#include "app/results/sketches/reinforcement_elevations.h"
#include "app/results/sketches/sketch_panes.h"
#include "platform/picture/steps.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

using namespace kelvarin::results;
using platform::DrawingSurface;

namespace {

// A usual drawing takes milliseconds; the limit only tells a hang from a slow machine.
constexpr auto drawLimit = std::chrono::seconds(10);

struct PictureSize {
    const char* name;
    QSize pixels;
    bool usual; // a picture is expected on it
};
void PrintTo(const PictureSize& size, std::ostream* out) {
    *out << size.name;
}

const PictureSize pictureSizes[] = {
    {"0x0", {0, 0}, false}, {"1x1", {1, 1}, false}, {"640x320", {640, 320}, true}};

const char* const anchorKinds[] = {"Headed Bolt", "Headed Stud", "Hooked Bolt",
                                   "Post-installed Mechanical Anchor",
                                   "Post-installed Bonded Anchor"};

const char* const tensionModes[] = {modes::tensileSteel, modes::tensileBreakout, modes::pullout,
                                    modes::sideFaceBlowout};
const char* const shearModes[] = {modes::shearSteel, modes::shearBreakout, modes::pryout};

// A 2 x 2 group of the kind in a 24 x 24 x 36 in pedestal with 3 bars a face, reinforcement
// input on and both reinforcement recommendations asked for, as a run leaves it.
void projectOfKind(const char* kind) {
    testsupport::freshProgram();
    auto c = resultfixtures::castInGrid();
    c.kind = std::string(kind).find("Mechanical") != std::string::npos
                 ? resultfixtures::AnchorKind::Mechanical
             : std::string(kind).find("Bonded") != std::string::npos
                 ? resultfixtures::AnchorKind::Bonded
                 : resultfixtures::AnchorKind::HeadedBolt;
    resultfixtures::writeAppliedProject(c);
    auto& project = kelvarin::projectData();
    for (auto& props : project.AnchorData.AnchorProps)
        props.AnchorKind = kind;
    project.MemberData.MemberType = "Pedestal";
    project.MemberData.EnableReinfParameters = kelvarin::flagTrue;
    auto& r = project.AnchorData.Reinforcement;
    r.LongBarSize = 8;
    r.LongBarDiameter = 1;
    r.TieBarSize = 4;
    r.TieBarDiameter = 0.5f;
    r.TopClearCover = 3;
    sketch_fixtures::layOutFaceBars(project, 3, 3);
    project.AnchorData.ConsiderTensileReinf = kelvarin::flagTrue;
    project.AnchorData.ConsiderShearReinf = kelvarin::flagTrue;
    kelvarin::programState().ResultsAvailable = kelvarin::flagTrue;
}

// The run's verdicts and governing modes as the panes read them.
void runShows(const char* tension, const char* shear, bool tensionOk, bool shearOk) {
    auto& group = kelvarin::designResults().GroupCapacityResults;
    group.GoverningTensionMode = tension;
    group.GoverningShearMode = shear;
    auto& flags = kelvarin::design::loadInteractionFlags();
    flags.AnchorsOkInTension = tensionOk ? kelvarin::flagTrue : 0;
    flags.AnchorsOkInShear = shearOk ? kelvarin::flagTrue : 0;
}

// A page's plan and elevation pictures, both of one size.
class SizedHost : public kelvarin::input::SketchHost {
public:
    explicit SizedHost(QSize pixels) : plan_(pixels), elevation_(pixels) {}
    std::string Caption() const override { return "Anchor Layout"; }
    DrawingSurface& PlanPicture() override { return plan_; }
    QWidget* Legend() override { return &legend_; }
    DrawingSurface* ElevationPicture() override { return &elevation_; }

    DrawingSurface plan_;
    DrawingSurface elevation_;
    kelvarin::input::AnchorConflictLegend legend_;
};

// The members of the input pages' sketches: each type, anchors in the top and in a side face, a
// round and an octagonal pedestal; 2 x 2 anchors of the kind, hef 8 in.
struct Member {
    std::string name;
    std::function<kelvarin::ProjectData()> make;
};
std::vector<Member> members(const char* kind) {
    std::vector<Member> found;
    const auto withAnchors = [kind](kelvarin::ProjectData p, std::int32_t location) {
        p.AnchorLocation = location;
        sketch_fixtures::anchorGrid(p, 2, 2, 6, 6, 0.75f);
        kelvarin::redim(p.AnchorData.Anchors, 4);
        for (auto& props : p.AnchorData.AnchorProps)
            props.AnchorKind = kind;
        for (auto& anchor : p.AnchorData.Anchors)
            anchor.Embedment = anchor.DefaultEmbedment = 8;
        p.AnchorData.ConsiderRebarConflict = kelvarin::flagTrue;
        p.AnchorData.ConflictDistance = 1;
        p.TieSpacing = 6;
        p.AnchorData.Reinforcement.BarsXFace = 12;
        return p;
    };
    for (const char* type : {"Pedestal", "Wall", "Beam", "Footing"})
        for (const std::int32_t location : {0, 1}) {
            found.push_back({std::string(type) + (location == 0 ? " top" : " side"), [=] {
                                 auto p = sketch_fixtures::rectangularMember(type, 24, 30, 36);
                                 if (std::string(type) == "Pedestal")
                                     sketch_fixtures::layOutFaceBars(p, 3, 3);
                                 return withAnchors(p, location);
                             }});
        }
    found.push_back({"round pedestal", [=] {
                         auto p = sketch_fixtures::projectWith("Pedestal", 1);
                         p.AnchorData.Concrete.Diameter = 30;
                         p.AnchorData.Concrete.Height = 36;
                         return withAnchors(p, 0);
                     }});
    found.push_back({"octagonal pedestal", [=] {
                         auto p = sketch_fixtures::projectWith("Pedestal", 2);
                         p.AnchorData.Concrete.OctSideLength = 12;
                         p.AnchorData.Concrete.Height = 36;
                         return withAnchors(p, 0);
                     }});
    return found;
}

class PicturesOfAnySize : public ::testing::TestWithParam<PictureSize> {
protected:
    void TearDown() override { testsupport::freshProgram(); }

    // Draws under the watchdog; at the usual size the picture has something on it.
    void draw(const std::string& what, DrawingSurface& surface,
              const std::function<void()>& drawing) {
        SCOPED_TRACE(what);
        watchdog.within(drawLimit, what + " on a " + GetParam().name + " picture", drawing);
        if (GetParam().usual) {
            EXPECT_FALSE(surface.displayList().empty()) << what;
        }
    }

    testsupport::FakeShell shell;
    testsupport::HangWatchdog watchdog;
};

} // namespace

// Each anchor kind's Failure Mode pictures in both panes (each governing mode, and "Anchors OK"),
// and the reinforcement elevations of the lower pane, into a picture of the size, in twips as the
// panes' pictures are.
TEST_P(PicturesOfAnySize, FailureModesAndReinforcementElevationsOfEachAnchorKind) {
    for (const char* kind : anchorKinds) {
        projectOfKind(kind);
        const auto& project = kelvarin::projectData();
        const auto* anchor = &project.AnchorData.AnchorProps.at(1);
        for (const bool ok : {false, true}) {
            for (const char* mode : tensionModes) {
                for (const SketchPane pane : {SketchPane::Top, SketchPane::Bottom}) {
                    DrawingSurface picture(GetParam().pixels);
                    SketchState state;
                    state.sFailureMode = mode;
                    ReinforcementState reinforcement;
                    const ElevationContext context{pane, anchor, ok, ok, 0, false, {}, {}};
                    const std::string what =
                        std::string(kind) + ", " + mode + (ok ? " (OK)" : "") +
                        (pane == SketchPane::Top ? ", Failure Mode" : ", Tensile Capacity");
                    draw(what, picture, [&] {
                        if (pane == SketchPane::Top)
                            SetTensionFailureMode(picture, state, context);
                        else
                            SetTensionReinfLayout(picture, state, reinforcement, context, project);
                    });
                }
            }
            for (const char* mode : shearModes) {
                for (const bool failurePage : {true, false}) {
                    DrawingSurface picture(GetParam().pixels);
                    SketchState state;
                    state.sFailureMode = mode;
                    const ElevationContext context{
                        SketchPane::Bottom, anchor, ok, ok, 0, false, {}, {}};
                    const std::string what = std::string(kind) + ", " + mode + (ok ? " (OK)" : "") +
                                             (failurePage ? ", Failure Mode" : ", Shear Capacity");
                    draw(what, picture, [&] {
                        if (failurePage)
                            SetShearFailureMode(picture, state, context);
                        else
                            SetShearReinfLayout(picture, state, context, project);
                    });
                }
            }
        }
    }
}

// Both result panes of each anchor kind, at the size, for each node they draw: the failure
// modes, and the reinforcement plans (upper pane) and elevations (lower pane).
TEST_P(PicturesOfAnySize, ResultPanesOfEachAnchorKindAndNode) {
    struct Verdict {
        const char* tension;
        const char* shear;
        bool ok;
    };
    const Verdict verdicts[] = {{modes::tensileBreakout, modes::pryout, false},
                                {modes::tensileSteel, modes::shearSteel, false},
                                {modes::pullout, modes::shearBreakout, false},
                                {modes::sideFaceBlowout, modes::pryout, false},
                                {modes::pullout, modes::shearBreakout, true}};
    for (const char* kind : anchorKinds) {
        projectOfKind(kind);
        for (const Verdict& v : verdicts) {
            runShows(v.tension, v.shear, v.ok, v.ok);
            for (const char* node : {failureModeNode, tensileCapacityNode, shearCapacityNode}) {
                frmGraphicalResults top(kelvarin::projectData());
                frmShearResult bottom(kelvarin::projectData());
                for (ResultSketchPane* pane : {static_cast<ResultSketchPane*>(&top),
                                               static_cast<ResultSketchPane*>(&bottom)}) {
                    pane->SelectedNodeCaption = [node] { return std::string(node); };
                    // The panes' usual size on the design window.
                    pane->resize(GetParam().usual ? QSize(760, 257) : GetParam().pixels);
                    const std::string what = std::string(kind) + ", " + v.tension + "/" + v.shear +
                                             (v.ok ? " (OK)" : "") + ", " + node + ", " +
                                             pane->Caption();
                    draw(what, *pane->Picture1, [&] { pane->Load(); });
                }
            }
        }
    }
}

// The input pages' member sketches (plan with the anchors and bars, elevation with its
// reinforcement) of each kind of member and anchor, and the loads' pictures, at the size.
TEST_P(PicturesOfAnySize, MemberSketchesAndLoadPictures) {
    for (const char* kind : anchorKinds)
        for (const Member& member : members(kind)) {
            auto project = member.make();
            SizedHost host(GetParam().pixels);
            kelvarin::geometry::AnchorConflictRecord conflicts;
            conflicts.ConflictDistanceSet = kelvarin::flagTrue;
            draw(std::string(kind) + ", " + member.name + ", plan and elevation", host.plan_,
                 [&] { kelvarin::input::CheckAnchorRebarConflict(host, project, conflicts); });
            SizedHost again(GetParam().pixels);
            draw(std::string(kind) + ", " + member.name + ", sketch page", again.plan_,
                 [&] { kelvarin::input::DrawPier(again, project); });
        }

    kelvarin::DesignList designs;
    designs.Count = 1;
    designs.Items.resize(2);
    designs.Items[1].LoadCases.resize(2); // load case 1
    auto& loads = designs.Items[1].LoadCases[1];
    loads.Axial = -10;
    loads.ShearX = 2;
    loads.ShearZ = -3;
    loads.MomentX = 4;
    loads.MomentZ = 5;
    for (const int pattern : {0, 1, 2, 3, 4, 5})
        for (const std::int32_t location : {0, 1}) {
            kelvarin::input::clsPierLoadDisplay display;
            display.cvOuterDwgPattern = static_cast<std::int16_t>(pattern);
            display.cvOuterEWDim = 24;
            display.cvOuterNSDim = 30;
            display.cvOuterOctSideDim = 12;
            display.cvMemberThickness = 36;
            display.AnchorLocation = location;
            display.setFormName("Loads");
            display.setPierIndex(1);
            display.setLoadNumber(1);
            DrawingSurface picture(GetParam().pixels);
            const std::string what = "loads of pattern " + std::to_string(pattern) +
                                     (location == 0 ? " on the top face" : " on a side face");
            draw(what, picture, [&] {
                display.DrawPierLoads(kelvarin::input::sketchLargestDimension(picture), picture,
                                      designs);
            });
        }
    DrawingSurface convention(GetParam().pixels);
    draw("load sign convention", convention,
         [&] { kelvarin::input::DrawLoadSignConvention(convention); });
}

INSTANTIATE_TEST_SUITE_P(Sizes, PicturesOfAnySize, ::testing::ValuesIn(pictureSizes),
                         [](const auto& info) {
                             return std::string(info.param.usual ? "Usual" : "Tiny") +
                                    std::to_string(info.param.pixels.width()) + "x" +
                                    std::to_string(info.param.pixels.height());
                         });

// The bonded anchor's hole and its hatching, the staircases of the failure surfaces and the
// thread lines, drawn from sizes of no use: a rod of no width, a negative or undefined one, or
// one far too small for the hole. Each comes back having drawn what fits (at most the outlines).
TEST(StepsAlongALength, DrawingsFromSizesOfNoUseComeBack) {
    testsupport::FakeShell shell;
    testsupport::HangWatchdog watchdog;
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float infinity = std::numeric_limits<float>::infinity();
    for (const float d : {0.0f, -80.0f, nan, infinity, 1e-30f, 1e-3f}) {
        SCOPED_TRACE(d);
        DrawingSurface picture(QSize(640, 320));
        picture.Scale(0, 0, 1600, 800);
        const auto what = "the adhesive of a rod " + std::to_string(d) + " wide";
        // A place that is not a number is the surface's to refuse.
        watchdog.within(drawLimit, what, [&] {
            testsupport::errorOf([&] { DrawAdhesive(picture, 600, 600 + d, 400, 1e6f, d); });
        });
        EXPECT_LE(picture.displayList().size(), 1u + 2 * platform::mostMarksAlong);

        sketchfixtures::Elevation e;
        e.state.rBoltDia = d;
        e.state.lFailureColor = failureColour;
        watchdog.within(drawLimit, "a breakout surface of bolts " + std::to_string(d) + " wide",
                        [&] { e.drawMark(modes::tensileBreakout); });
        sketchfixtures::Elevation f;
        f.state.rShaftLength = d;
        f.anchor = sketchfixtures::anchorOfKind("Post-installed Bonded Anchor");
        watchdog.within(drawLimit, "a bonded bolt of a shaft " + std::to_string(d) + " long",
                        [&] { f.drawBolt(modes::pullout); });
    }
    // Far from the origin a step no longer moves a place: the staircase still ends.
    sketchfixtures::Elevation far;
    far.state.lFailureColor = failureColour;
    watchdog.within(drawLimit, "a staircase far from the origin", [&] {
        DrawFailureStepsLeft(*far.picture, far.state, StepDirection::Columns, 3e9f, 1e9f, 0,
                             1e9f + 400, 1e9f);
    });
}

TEST(StepsAlongALength, MarksAlongCountsOnlyStepsThatFit) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double infinity = std::numeric_limits<double>::infinity();
    struct Case {
        double length, step;
        long marks;
    };
    for (const Case c :
         {Case{10, 2.5, 5}, Case{10, 3, 4}, Case{0, 1, 1}, Case{0.5, 1, 1}, Case{10, 0, 0},
          Case{10, -1, 0}, Case{-1, 1, 0}, Case{10, nan, 0}, Case{nan, 1, 0}, Case{infinity, 1, 0},
          Case{10, infinity, 0}, Case{9999, 1, 10000}, Case{10000, 1, 0}, Case{1, 1e-300, 0}}) {
        SCOPED_TRACE(std::to_string(c.length) + " by " + std::to_string(c.step));
        EXPECT_EQ(platform::marksAlong(c.length, c.step), c.marks);
    }
    EXPECT_EQ(platform::marksAlong(10, 1, 5), 0);
    EXPECT_EQ(platform::marksAlong(4, 1, 5), 5);
}
