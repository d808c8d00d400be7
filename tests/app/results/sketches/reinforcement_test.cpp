// The recommended reinforcement: the tension sizing (bar, embedment, edge distance, offset) with
// its worked examples, the proposed bars in plan, the rows and columns of anchors the hairpins
// enclose, the plan pages of the upper pane and the elevations of the lower pane with their
// dimensions, areas and notes, each mended case, and pictures for a person to look at.

#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/sketch_fixtures.h"
#include "tests/support/fake_shell.h"
#include "tests/support/fresh_program.h"
#include "tests/support/qt_application.h"
#include "tests/support/testsupport.h"

#include "app/data/bar_tables.h"
#include "app/design/design_results.h"
#include "app/results/sketches/reinforcement_elevations.h"
#include "app/results/sketches/reinforcement_plans.h"
#include "app/results/sketches/reinforcement_sizing.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/sketches/sketch_texts.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QString>

#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

using namespace kelvarin;
using namespace kelvarin::results;
using namespace sketchfixtures;
using platform::DrawnItem;
using platform::DrawnKind;

namespace {

constexpr platform::Color red{255, 0, 0};

std::vector<std::string> linesOf(const DrawingSurface& s) {
    std::vector<std::string> out;
    for (const auto& t : itemsOf(s, DrawnKind::Text))
        out.push_back(t.text);
    return out;
}

bool printed(const DrawingSurface& s, const std::string& text) {
    for (const auto& line : linesOf(s))
        if (line == text)
            return true;
    return false;
}

std::vector<DrawnItem> redItems(const DrawingSurface& s, DrawnKind kind) {
    std::vector<DrawnItem> out;
    for (const auto& item : itemsOf(s, kind))
        if (item.color == red)
            out.push_back(item);
    return out;
}

// Anchors laid out as the anchor layout page numbers them: the top row first, left to right.
void setAnchors(ProjectData& p, std::int16_t alongX, std::int16_t alongZ,
                std::vector<PlanPoint> at) {
    auto& a = p.AnchorData;
    a.AnchorsAlongX = alongX;
    a.AnchorsAlongZ = alongZ;
    a.NumAnchors = static_cast<std::int16_t>(at.size());
    a.AnchorCoordsEdited = flagTrue; // kept as typed
    redim(a.AnchorCoords, at.size());
    redim(a.AnchorProps, at.size());
    redim(a.Anchors, at.size());
    for (std::size_t i = 1; i <= at.size(); ++i) {
        a.AnchorCoords[i] = at[i - 1];
        auto& prop = a.AnchorProps[i];
        prop.AnchorKind = "Headed Bolt";
        prop.Diameter = 0.75f;
        prop.Area = 0.6f;
        prop.MinTensile = 60;
    }
}

// A 24 x 24 x 36 in pedestal with 8 #8 bars (1.5 in cover, #3 ties), fy 60000 psi, ld 12 in, top
// cover 3 in, and a 2 x 2 grid of 3/4 in anchors at 6 in: Aan 0.6 sq in, futa 60 ksi.
void pedestal(ProjectData& p) {
    p.MemberData.MemberType = "Pedestal";
    p.MemberData.EnableReinfParameters = flagTrue;
    auto& a = p.AnchorData;
    a.Concrete.MemberShape = 0;
    a.Concrete.Width = 24;
    a.Concrete.Length = 24;
    a.Concrete.Height = 36;
    a.AnchorPattern = 0;
    auto& r = a.Reinforcement;
    r.YieldStrength = 60000;
    r.DevelopmentLength = 12;
    r.TopClearCover = 3;
    r.LongBarDiameter = 0.75f;
    r.LongBarSize = 8;
    r.ClearCover = 1.5f;
    r.TieBarDiameter = 0.375f;
    r.TotalBars = 8;
    setAnchors(p, 2, 2, {{-3, 3}, {3, 3}, {-3, -3}, {3, -3}});
}

class Reinforcement : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        // The pages read the results a run leaves; each test writes those it needs.
        programState().ResultsAvailable = flagTrue;
        std::int16_t eng = 0, met = 0;
        ASSERT_TRUE(SetRebarSizes(eng, met));
        ASSERT_TRUE(AddRebarsToCollection(eng, met));
        pedestal(projectData());
    }
    void TearDown() override { testsupport::freshProgram(); }

    ProjectData& project() { return projectData(); }
    const RebarRecord& bar(std::int16_t index) { return project().BarTables.EngBars.at(index); }

    testsupport::FakeShell shell;
    InjectedRandom random{{0.5f}};
};

} // namespace

TEST_F(Reinforcement, SizingFollowsTheWorkedExamples) {
    // Ast = Aan futa / (0.75 fy / 1000); embedment max(nearest((9 (ld + cover) + 3 db) / 7),
    // nearest(12 d)), a half to the even neighbour; offset nearest(embedment / 3); edge distance
    // max(4d, 4.5).
    struct Case {
        const char* name;
        float area, diameter, ld, cover, db;
        std::int16_t barNumber, barsPerAnchor;
        float ast, embedment, offset, edge;
    };
    const Case cases[] = {
        // 0.6 x 60 / 45 = 0.8: #8 (0.785) is too small, #9 (1.00) the first large enough;
        // (9 x 15 + 2.25) / 7 = 19.61 gives 20 against 12 x 0.75 = 9; 20 / 3 = 6.67 gives 7.
        {"Ast 0.8", 0.6f, 0.75f, 12, 3, 0.75f, 9, 1, 0.8f, 20, 7, 4.5f},
        // 4 x 1.25 = 5 exceeds 4.5; 12 x 1.25 = 15 stays below 20.
        {"d 1.25", 0.6f, 1.25f, 12, 3, 0.75f, 9, 1, 0.8f, 20, 7, 5},
        // 12 x 0.875 = 10.5 goes to the even 10; 10 / 3 = 3.33 gives 3; 4 x 0.875 = 3.5 < 4.5.
        {"d 0.875", 0.6f, 0.875f, 0, 0, 0, 9, 1, 0.8f, 10, 3, 4.5f},
        // 5 x 60 / 45 = 6.67 exceeds #18 (4.00): two bars of 3.33, #18 each.
        {"two bars", 5, 0.75f, 12, 3, 0.75f, 18, 2, 6.6667f, 20, 7, 4.5f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& a = project().AnchorData;
        a.AnchorProps[1].Area = c.area;
        a.AnchorProps[1].Diameter = c.diameter;
        a.Reinforcement.DevelopmentLength = c.ld;
        a.Reinforcement.TopClearCover = c.cover;
        a.Reinforcement.LongBarDiameter = c.db;
        ReinforcementState s;
        GetTensionAreaAndEffEmbedmentDepth(s, SketchPane::Top, project());
        EXPECT_NEAR(s.rRequiredBarArea, c.ast, 1e-4);
        EXPECT_EQ(s.iBarsPerAnchor, c.barsPerAnchor);
        EXPECT_EQ(bar(s.iBarIndex).Size, c.barNumber);
        EXPECT_FLOAT_EQ(s.rRecEmbedment, c.embedment);
        EXPECT_FLOAT_EQ(s.rBarOffset, c.offset);
        EXPECT_FLOAT_EQ(s.rBoltEdgeDistance, c.edge);
    }
    // The lower pane dimensions the first anchor's default embedment when it is deeper.
    for (const float deflt : {24.0f, 12.0f}) {
        project().AnchorData.Anchors[1].DefaultEmbedment = deflt;
        ReinforcementState s;
        GetTensionAreaAndEffEmbedmentDepth(s, SketchPane::Bottom, project());
        EXPECT_FLOAT_EQ(s.rShownEmbedment, std::max(deflt, 20.0f));
        EXPECT_FLOAT_EQ(s.rRecEmbedment, 20);
    }
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(Reinforcement, NoBarLargeEnoughLeavesNothingOfAnEarlierSizing) {
    // 10 x 60 / 45 = 13.3 sq in: half of it still exceeds #18 (4.00); and a zero fy.
    for (const auto& [name, area, fy] : {std::tuple{"above twice the largest bar", 10.0f, 60000.0f},
                                         std::tuple{"no yield strength", 0.6f, 0.0f}}) {
        SCOPED_TRACE(name);
        ReinforcementState s;
        GetTensionAreaAndEffEmbedmentDepth(s, SketchPane::Bottom, project());
        ASSERT_EQ(s.iBarsPerAnchor, 1);
        project().AnchorData.AnchorProps[1].Area = area;
        project().AnchorData.Reinforcement.YieldStrength = fy;
        GetTensionAreaAndEffEmbedmentDepth(s, SketchPane::Bottom, project());
        EXPECT_EQ(s.iBarsPerAnchor, 0);
        EXPECT_EQ(s.iBarIndex, 0);
        EXPECT_EQ(s.rRecEmbedment, 0);
        EXPECT_EQ(s.rShownEmbedment, 0);
        EXPECT_EQ(s.rBarOffset, 0);
        project().AnchorData.AnchorProps[1].Area = 0.6f;
        project().AnchorData.Reinforcement.YieldStrength = 60000;
    }
    // Without anchor properties the upper pane reports, the lower passes over it; no bars.
    project().AnchorData.AnchorProps.clear();
    ReinforcementState s;
    s.iBarsPerAnchor = 1;
    GetTensionAreaAndEffEmbedmentDepth(s, SketchPane::Bottom, project());
    EXPECT_EQ(s.iBarsPerAnchor, 0);
    EXPECT_TRUE(shell.reports.empty());
    GetTensionAreaAndEffEmbedmentDepth(s, SketchPane::Top, project());
    EXPECT_TRUE(shell.reportsOnlyFrom("GetTensionAreaAndEffEmbedmentDepth", "frmGraphicalResults"));
}

TEST_F(Reinforcement, ProposedBarsStandAroundTheGroupInsideTheCoverLines) {
    auto pointsOf = [](const std::vector<PlanPoint>& bars) {
        std::vector<std::pair<float, float>> out;
        for (const auto& b : bars)
            out.emplace_back(b.X, b.Z);
        return out;
    };
    using Points = std::vector<std::pair<float, float>>;
    ReinforcementState s;
    s.iBarsPerAnchor = 1;
    s.rBarOffset = 7;

    // 2 x 2 at +-3, offset 7: one bar beyond each anchor at +-10, within the cover lines at
    // +-(12 - 1.5) = 10.5. The cage's corner bars stand at e = 1.5 + 0.375 + 0.375 = 2.25 in:
    // R = sqrt(2) x 9.75 = 13.79, and the bars at 14.14 lie outside it.
    EXPECT_EQ(pointsOf(proposedTensionBars(s, project())),
              (Points{{-10, 10}, {10, 10}, {-10, -10}, {10, -10}}));
    EXPECT_FALSE(insideCage({-10, 10}, project()));
    EXPECT_TRUE(insideCage({-9.7f, 9.7f}, project()));    // 13.72
    EXPECT_FALSE(insideCage({-9.75f, 9.75f}, project())); // on the circle

    // A larger offset is held at the cover lines.
    s.rBarOffset = 9;
    EXPECT_EQ(pointsOf(proposedTensionBars(s, project())),
              (Points{{-10.5f, 10.5f}, {10.5f, 10.5f}, {-10.5f, -10.5f}, {10.5f, -10.5f}}));

    // 3 x 3 at 6, offset 3: three on top, a pair in the middle row, three at the bottom; none
    // at the centre.
    s.rBarOffset = 3;
    setAnchors(project(), 3, 3,
               {{-6, 6}, {0, 6}, {6, 6}, {-6, 0}, {0, 0}, {6, 0}, {-6, -6}, {0, -6}, {6, -6}});
    EXPECT_EQ(pointsOf(proposedTensionBars(s, project())),
              (Points{{-9, 9}, {0, 9}, {9, 9}, {-9, 0}, {9, 0}, {-9, -9}, {0, -9}, {9, -9}}));

    // Mended: one row, one column, one anchor: a bar on each side of the line, no division by
    // zero.
    setAnchors(project(), 3, 1, {{-6, 0}, {0, 0}, {6, 0}});
    EXPECT_EQ(pointsOf(proposedTensionBars(s, project())),
              (Points{{-9, 3}, {0, 3}, {9, 3}, {-9, -3}, {0, -3}, {9, -3}}));
    setAnchors(project(), 1, 3, {{0, 6}, {0, 0}, {0, -6}});
    EXPECT_EQ(pointsOf(proposedTensionBars(s, project())),
              (Points{{-3, 9}, {3, 9}, {-3, 0}, {3, 0}, {-3, -9}, {3, -9}}));
    setAnchors(project(), 1, 1, {{0, 0}});
    EXPECT_EQ(pointsOf(proposedTensionBars(s, project())),
              (Points{{-3, 3}, {3, 3}, {-3, -3}, {3, -3}}));

    // Only rectangular pedestals and columns with a rectangular pattern get bars; none without
    // bars per anchor.
    EXPECT_TRUE(proposedTensionBars(ReinforcementState{}, project()).empty());
    for (const auto& change : std::vector<std::function<void(ProjectData&)>>{
             [](ProjectData& p) { p.AnchorData.Concrete.MemberShape = 1; },
             [](ProjectData& p) { p.AnchorData.AnchorPattern = 1; },
             [](ProjectData& p) { p.MemberData.MemberType = "Wall"; }}) {
        ProjectData other = project();
        change(other);
        EXPECT_TRUE(proposedTensionBars(s, other).empty());
    }
    project().MemberData.MemberType = "Column";
    EXPECT_FALSE(proposedTensionBars(s, project()).empty());
}

TEST_F(Reinforcement, AnchorsGroupIntoRowsAndColumns) {
    using Lists = std::vector<std::vector<std::int16_t>>;
    // 2 x 2: rows {1, 2} {3, 4}, columns {1, 3} {2, 4}.
    auto grid = BuildAnchorGrid(2, 2, 4, {{}, {-3, 3}, {3, 3}, {-3, -3}, {3, -3}});
    EXPECT_EQ(grid.Rows, (Lists{{1, 2}, {3, 4}}));
    EXPECT_EQ(grid.Columns, (Lists{{1, 3}, {2, 4}}));
    // One row of three: no columns (they need more than one row); one column: no rows.
    grid = BuildAnchorGrid(3, 1, 3, {{}, {-6, 0}, {0, 0}, {6, 0}});
    EXPECT_EQ(grid.Rows, (Lists{{1, 2, 3}}));
    EXPECT_EQ(grid.Columns, (Lists{{}, {}, {}}));
    grid = BuildAnchorGrid(1, 3, 3, {{}, {0, 6}, {0, 0}, {0, -6}});
    EXPECT_EQ(grid.Rows, (Lists{{}, {}, {}}));
    EXPECT_EQ(grid.Columns, (Lists{{1, 2, 3}}));
    // The perimeter of 3 x 3: the middle row holds only its two end anchors.
    grid = BuildAnchorGrid(
        3, 3, 8, {{}, {-6, 6}, {0, 6}, {6, 6}, {-6, 0}, {6, 0}, {-6, -6}, {0, -6}, {6, -6}});
    EXPECT_EQ(grid.Rows, (Lists{{1, 2, 3}, {4, 5}, {6, 7, 8}}));
    EXPECT_EQ(grid.Columns, (Lists{{1, 4, 6}, {2, 7}, {3, 5, 8}}));
    // More rows than the pattern says: only the first ones get a loop.
    grid = BuildAnchorGrid(2, 1, 4, {{}, {0, 0}, {1, 1}, {2, 2}, {3, 3}});
    EXPECT_EQ(grid.Rows, (Lists{{1}}));
}

TEST_F(Reinforcement, TensionPlanProposesBarsWithLegendAndNotes) {
    // Offset 7 puts the bars of a 2 x 2 grid at 6 in outside the cage; at 12 in they stand inside.
    setAnchors(project(), 2, 2, {{-1, 1}, {1, 1}, {-1, -1}, {1, -1}});
    kelvarin::designResults().GroupCapacityResults.GoverningTensionMode = modes::tensileBreakout;
    frmGraphicalResults pane(projectData());
    pane.SelectedNodeCaption = [] { return std::string(tensileCapacityNode); };
    pane.resize(760, 257);
    pane.Load();
    const auto& plan = *pane.Picture1;
    const auto bars = itemsOf(plan, DrawnKind::Circle);
    std::vector<DrawnItem> proposed;
    for (const auto& c : bars)
        if (c.fill == std::optional<platform::Color>(red))
            proposed.push_back(c);
    // One #9 (1.128 in) bar beyond each anchor at (+-8, +-8), 11.3 in from the centre.
    ASSERT_EQ(proposed.size(), 4u);
    for (const auto& c : proposed) {
        EXPECT_NEAR(std::fabs(c.x1), 8, tolerance);
        EXPECT_NEAR(std::fabs(c.y1), 8, tolerance);
        EXPECT_NEAR(c.radius, 1.128 / 2, 1e-3);
    }
    EXPECT_TRUE(pane.picLegend->isVisibleTo(&pane));
    EXPECT_NEAR(pane.picLegend->Left(), plan.Left() - 1.2 * pane.picLegend->Width(), 15);
    const auto notes = linesOf(pane.Surface());
    ASSERT_FALSE(notes.empty());
    EXPECT_EQ(notes.front(), "Notes:");
    EXPECT_TRUE(printed(pane.Surface(), "or 4-1/2\" (115 mm) min for non"));
    EXPECT_TRUE(printed(pane.Surface(), "high strength bolts and 6d or 4-1/2\""));
    EXPECT_EQ(notes.size(), 1u + 6 + 3 + 5);
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(Reinforcement, TensionPlanWithoutProposedBarsSaysWhy) {
    struct Case {
        const char* name;
        std::function<void()> setUp;
        std::vector<std::string> texts;
    };
    auto& group = kelvarin::designResults().GroupCapacityResults;
    const std::vector<std::string> fails{"Anchors fail in tension", "Reinforcement may", "be used",
                                         "to resist tension"};
    const Case cases[] = {
        {"steel governs",
         [&] { group.GoverningTensionMode = modes::tensileSteel; },
         {"Increase bolt size"}},
        {"no bar large enough (mended)", [&] { project().AnchorData.AnchorProps[1].Area = 10; },
         fails},
        {"a wall", [&] { project().MemberData.MemberType = "Wall"; }, fails},
        {"no reinforcement entered", [&] { project().MemberData.EnableReinfParameters = 0; },
         fails},
        {"passing",
         [&] { kelvarin::design::loadInteractionFlags().AnchorsOkInTension = -1; },
         {"Anchors OK in tension"}},
        // Results written without a run: no combination's load to carry (the run's are read in
        // the window tests).
        {"passing, reinforcement chosen",
         [&] {
             kelvarin::design::loadInteractionFlags().AnchorsOkInTension = -1;
             project().AnchorData.ConsiderTensileReinf = flagTrue;
         },
         {"Anchors OK in tension", "Anchor reinforcement", "carries nothing:", "no combination",
          "pulls the anchors"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        group.GoverningTensionMode = modes::pullout;
        c.setUp();
        frmGraphicalResults pane(projectData());
        pane.SelectedNodeCaption = [] { return std::string(tensileCapacityNode); };
        pane.resize(760, 257);
        pane.Load();
        EXPECT_EQ(linesOf(pane.Surface()), c.texts);
        EXPECT_TRUE(redItems(*pane.Picture1, DrawnKind::Circle).empty());
        EXPECT_FALSE(pane.picLegend->isVisibleTo(&pane));
    }
}

// What the note of each plan page says anchor reinforcement must carry in place of the
// breakout (ACI 318-08 D.5.2.9, D.6.2.9), from the last run: the 2 x 2 grid of the result
// fixtures under 10 kips of tension and 2 of shear along X (combination 1) and 14 kips of
// tension and 1 kip of shear along X and Z (combination 2), no moment: the anchors in tension
// carry the whole axial load, 14 kips the most; the shear along X 2 kips the most, along Z 1.
// Two anchors under shear alone: no tension to carry.
TEST_F(Reinforcement, AnchorReinforcementNoteNamesTheLoadsOfTheLastRun) {
    const std::vector<std::string> developed = {"developed on both", "sides of the breakout",
                                                "surface"};
    const auto note = [&](std::vector<std::string> lines) {
        lines.insert(lines.begin(), {"Anchor reinforcement", "must carry"});
        lines.insert(lines.end(), developed.begin(), developed.end());
        return lines;
    };
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    EXPECT_EQ(anchorReinforcementNote("tension"),
              note({"Nua = 14.000 kips", "(Load Combination 2),"}));
    EXPECT_EQ(anchorReinforcementNote("shear"),
              note({"Vua,x = 2.000 kips", "(Load Combination 1)", "and Vua,z = 1.000 kips",
                    "(Load Combination 2),"}));

    ASSERT_TRUE(resultfixtures::run(
        resultfixtures::pairNearAnEdge(resultfixtures::AnchorKind::HeadedBolt)));
    EXPECT_EQ(anchorReinforcementNote("tension"),
              (std::vector<std::string>{"Anchor reinforcement", "carries nothing:",
                                        "no combination", "pulls the anchors"}));
    EXPECT_EQ(anchorReinforcementNote("shear"),
              note({"Vua,x = 3.000 kips", "(Load Combination 1),"}));
}

TEST_F(Reinforcement, ShearPlanDrawsRedHairpins) {
    auto& group = kelvarin::designResults().GroupCapacityResults;
    group.GoverningShearMode = modes::pryout;
    // One anchor at (3, -2), 3/4 in: the -X half circle about it and legs to x = 4.5 at
    // z = -2.75 and -1.25, two pixels wide, in red.
    setAnchors(project(), 1, 1, {{3, -2}});
    {
        frmGraphicalResults pane(projectData());
        pane.SelectedNodeCaption = [] { return std::string(shearCapacityNode); };
        pane.resize(760, 257);
        pane.Load();
        const auto& plan = *pane.Picture1;
        const auto arcs = redItems(plan, DrawnKind::Circle);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].x1, 3, tolerance);
        EXPECT_NEAR(arcs[0].y1, -2, tolerance);
        EXPECT_NEAR(arcs[0].radius, 0.75, tolerance);
        EXPECT_NEAR(*arcs[0].startAngle, 1.570795, 1e-6);
        EXPECT_NEAR(*arcs[0].endAngle, 4.712385, 1e-6);
        EXPECT_EQ(arcs[0].width, 2);
        const auto legs = redItems(plan, DrawnKind::Line);
        ASSERT_EQ(legs.size(), 2u);
        for (std::size_t i = 0; i < 2; ++i) {
            const double z = i == 0 ? -2.75 : -1.25;
            EXPECT_NEAR(legs[i].x1, 3, tolerance);
            EXPECT_NEAR(legs[i].x2, 4.5, tolerance);
            EXPECT_NEAR(legs[i].y1, z, tolerance);
            EXPECT_NEAR(legs[i].y2, z, tolerance);
        }
        EXPECT_EQ(plan.ForeColor, black);
        EXPECT_EQ(plan.DrawWidth(), 1);
        EXPECT_EQ(linesOf(pane.Surface()).front(), "Notes:");
        EXPECT_TRUE(printed(pane.Surface(), "such as shear angles or strut-tie model"));
        EXPECT_TRUE(pane.picLegend->isVisibleTo(&pane));
    }
    // 2 x 2: two row loops and two column loops, a half circle at each end of each.
    setAnchors(project(), 2, 2, {{-3, 3}, {3, 3}, {-3, -3}, {3, -3}});
    frmGraphicalResults pane(projectData());
    pane.SelectedNodeCaption = [] { return std::string(shearCapacityNode); };
    pane.resize(760, 257);
    pane.Load();
    EXPECT_EQ(redItems(*pane.Picture1, DrawnKind::Circle).size(), 8u);
    EXPECT_EQ(redItems(*pane.Picture1, DrawnKind::Line).size(), 8u);

    // Without reinforcement data: the failure texts, no hairpins.
    project().MemberData.EnableReinfParameters = 0;
    pane.DrawSelectedResult();
    EXPECT_TRUE(redItems(*pane.Picture1, DrawnKind::Circle).empty());
    EXPECT_EQ(linesOf(pane.Surface()).front(), "Anchors fail in shear");
    EXPECT_TRUE(shell.reports.empty());
}

TEST_F(Reinforcement, TensionElevationDimensionsAndAreas) {
    // Existing #8 bars (0.785 sq in), 8 of them for 4 anchors: 0.785 x 8 / 4 = 1.57 sq in
    // provided; Ast 1.2 sq in required.
    Elevation e(SketchPane::Bottom);
    e.drawBolt(modes::tensileBreakout);
    ReinforcementState r;
    r.rRequiredBarArea = 1.2f;
    r.rShownEmbedment = 20;
    r.rRecEmbedment = 20;
    r.rBarOffset = 7;
    r.rBoltEdgeDistance = 4.5f;
    DrawPierTensionReinforcement(*e.picture, e.state, r, project(), e.state.rBoltX,
                                 e.state.rNutTop);
    const auto& p = *e.picture;
    for (const char* text :
         {"20\"", "7\"", "Provided Rebar Area:", "1.57 sq in",
          "Required Rebar Area per anchor:", "1.20 sq in", "Ast = (Aan x Fu,an) / (0.75 x Fy,st)"})
        EXPECT_TRUE(printed(p, text)) << text;
    // 7 + 1 is not less than 4.5: no edge distance.
    for (const auto& line : linesOf(p))
        EXPECT_EQ(line.find(" min"), std::string::npos);
    // Two red bars at x0 -+ 5d/2 = 640 -+ 200 from y0 + 0.55L to y0 + 1.4L, and two ties.
    const auto red4 = redItems(p, DrawnKind::Line);
    ASSERT_EQ(red4.size(), 4u);
    EXPECT_NEAR(red4[0].x1, 440, tolerance);
    EXPECT_NEAR(red4[1].x1, 840, tolerance);
    EXPECT_NEAR(red4[0].y1, 180 + 0.55 * 335, 1e-2);
    EXPECT_NEAR(red4[0].y2, 180 + 1.4 * 335, 1e-2);
    EXPECT_EQ(redItems(p, DrawnKind::Circle).size(), 4u);
    for (const auto& t : itemsOf(p, DrawnKind::Text)) {
        EXPECT_EQ(t.color, highlightColour);
        EXPECT_TRUE(t.font.Bold);
    }

    // Offset 3 against an edge distance of 5: "5\" min"; a requirement no larger than the
    // existing bar: no areas.
    Elevation f(SketchPane::Bottom);
    r.rBarOffset = 3;
    r.rBoltEdgeDistance = 5;
    r.rRequiredBarArea = bar(LongBarTableIndex(project())).Area;
    DrawPierTensionReinforcement(*f.picture, f.state, r, project(), f.state.rBoltX,
                                 f.state.rNutTop);
    EXPECT_TRUE(printed(*f.picture, "5\" min"));
    EXPECT_FALSE(printed(*f.picture, "Provided Rebar Area:"));
    EXPECT_EQ(f.picture->DrawWidth(), 1);
    EXPECT_EQ(f.picture->FillStyle, platform::FillStyle::Transparent);
}

TEST_F(Reinforcement, ElevationPages) {
    auto& group = kelvarin::designResults().GroupCapacityResults;
    struct Case {
        const char* name;
        const char* node;
        const char* mode;
        std::function<void()> setUp;
        std::vector<std::string> present;
        std::vector<std::string> absent;
        bool reinforcement; // red bars or hairpin drawn
    };
    const Case cases[] = {
        // The worked example: Ast 0.8 above #8's 0.785, embedment 20, offset 7.
        {"tension",
         tensileCapacityNode,
         modes::tensileBreakout,
         [] {},
         {"Nu", "20\"", "7\"", "1.57 sq in", "0.80 sq in", "Notes:", "reinforcement should be 7\".",
          "depth is 20\".", "at 3\" or 75 mm spacing centered"},
         {},
         true},
        {"tension, no bar large enough (mended)",
         tensileCapacityNode,
         modes::pullout,
         [&] { project().AnchorData.AnchorProps[1].Area = 10; },
         {"Nu"},
         {"Notes:", "20\""},
         false},
        {"tension, a wall",
         tensileCapacityNode,
         modes::tensileBreakout,
         [&] { project().MemberData.MemberType = "Wall"; },
         {"Nu"},
         {"Notes:"},
         false},
        {"tension, steel",
         tensileCapacityNode,
         modes::tensileSteel,
         [] {},
         {"Nu", "Increase bolt size"},
         {"Notes:"},
         false},
        {"shear, one anchor",
         shearCapacityNode,
         modes::shearBreakout,
         [&] {
             setAnchors(project(), 1, 1, {{0, 0}});
         },
         {"Vu", "ld", "Hairpin", "Reinforcement",
          "where:", "Shear rebar area required Asv = \"Vu / (phi * Fy) n\"",
          "ld = Development length of hairpin."},
         {"4. For clarity, only one"},
         true},
        {"shear, a group, a wall",
         shearCapacityNode,
         modes::pryout,
         [&] { project().MemberData.MemberType = "Wall"; },
         {"Vu", "4. For clarity, only one"},
         {},
         true},
        {"shear, no reinforcement entered",
         shearCapacityNode,
         modes::pryout,
         [&] { project().MemberData.EnableReinfParameters = 0; },
         {},
         {"Vu", "Notes:"},
         false},
        {"shear, steel",
         shearCapacityNode,
         modes::shearSteel,
         [] {},
         {"Vu", "Increase bolt size"},
         {"Notes:"},
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        group.GoverningTensionMode = c.mode;
        group.GoverningShearMode = c.mode;
        c.setUp();
        frmShearResult pane(projectData());
        const std::string node = c.node;
        pane.SelectedNodeCaption = [node] { return node; };
        pane.resize(760, 257);
        pane.Load();
        const auto& p = *pane.Picture1;
        for (const auto& text : c.present)
            EXPECT_TRUE(printed(p, text)) << text;
        for (const auto& text : c.absent)
            EXPECT_FALSE(printed(p, text)) << text;
        EXPECT_EQ(!redItems(p, DrawnKind::Line).empty(), c.reinforcement);
        EXPECT_FALSE(itemsOf(p, DrawnKind::Box).empty()); // the bolt
        EXPECT_TRUE(shell.reports.empty());
    }
}

TEST_F(Reinforcement, PicturesOfThePages) {
    // For a person to look at: both panes on each recommendation node.
    setAnchors(project(), 2, 2, {{-2, 2}, {2, 2}, {-2, -2}, {2, -2}});
    auto& group = kelvarin::designResults().GroupCapacityResults;
    group.GoverningTensionMode = modes::tensileBreakout;
    group.GoverningShearMode = modes::pryout;
    for (const char* node : {tensileCapacityNode, shearCapacityNode}) {
        frmGraphicalResults top(projectData());
        frmShearResult bottom(projectData());
        for (ResultSketchPane* pane :
             {static_cast<ResultSketchPane*>(&top), static_cast<ResultSketchPane*>(&bottom)}) {
            pane->SelectedNodeCaption = [node] { return std::string(node); };
            pane->resize(760, 257);
            pane->Load();
            const std::string file =
                std::string(pane == &top ? "frmGraphicalResults" : "frmShearResult") + "-" +
                (node == std::string(tensileCapacityNode) ? "tension" : "shear") +
                "-reinforcement.png";
            const auto path = testsupport::testOutputDir() / file;
            EXPECT_TRUE(pane->grab().toImage().save(QString::fromStdString(path.string()), "PNG"));
        }
    }
}
