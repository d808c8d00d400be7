/*
 * Builds the plan pages of the results pane, which show over the anchor plan what to do when the
 * anchors fail in tension or shear. DrawTensionReinfPlan and DrawShearReinfPlan read the last
 * design run and hand planPage a body; planPage does the conflict check, the sizing and the
 * passing message, and calls the body only if the anchors do not pass. The body chooses a message
 * or a layout from the failure mode. Layouts are drawn in Picture1 at the anchors' own
 * coordinates, while the notes go to the pane's surface, placed from the sketch state that the
 * sizing has set.
 */
#include "app/results/sketches/reinforcement_plans.h"

#include "app/data/element.h"
#include "app/design/run_results.h"
#include "app/input/sketch/plan_sketch.h"
#include "app/input/sketch/sketch_host.h"
#include "app/results/sketches/bolt_elevation.h"
#include "app/results/sketches/sketch_errors.h"
#include "app/results/sketches/sketch_panes.h"
#include "app/results/sketches/sketch_texts.h"
#include "platform/text/text.h"

#include <utility>

namespace kelvarin::results {

using platform::DrawingSurface;

namespace {

constexpr platform::Color proposedColour{255, 0, 0};
constexpr int hairpinPen = 2;
// The legend stands left of the plan by 1.2 of its own width.
constexpr double legendGap = 1.2;
// Half and three halves of the program's pi: the -X half of a circle runs between them.
constexpr double quarterTurn = 3.14159 / 2;
// The order of the two angles picks the half: quarter to three quarters gives the -X side, three
// quarters to quarter passes through zero and gives the +X side.
constexpr double threeQuarterTurn = 3 * 3.14159 / 2;
constexpr double halfTurn = 3.14159;

// The pane as the plan sketch sees it: its plan picture and its legend.
class PaneSketchHost : public input::SketchHost {
public:
    explicit PaneSketchHost(frmGraphicalResults& frm) : frm_(frm) {}
    std::string Caption() const override { return frm_.Caption(); }
    DrawingSurface& PlanPicture() override { return *frm_.Picture1; }
    QWidget* Legend() override { return frm_.picLegend; }

private:
    // Held by reference, so the host must not outlive the pane; planPage keeps it on the stack for
    // one page.
    frmGraphicalResults& frm_;
};

PlanTarget planTarget(frmGraphicalResults& frm) {
    return {frm.Surface(), *frm.Picture1};
}

// Right of the plan picture, level with the nut top of the pane's sizing.
void increaseBoltSize(frmGraphicalResults& frm) {
    const auto& s = frm.sketchState();
    // With the picture at 40, 200 wide, and d = 20, the message starts at 40 + 200 + 25 = 265.
    PrintHighlightedText(
        frm.Surface(), s, SketchPane::Top,
        static_cast<float>(frm.Picture1->Left() + frm.Picture1->Width() + 1.25 * s.rBoltDia),
        s.rNutTop, "Increase bolt size");
}

// The notes start right of the plan picture, a fifth of the pane's height above the nut top.
void notesPlace(frmGraphicalResults& frm, float& x, float& y) {
    const auto& s = frm.sketchState();
    // Closer to the picture than the bolt size message: with the same numbers the notes start at
    // 40 + 200 + 5 = 245.
    x = static_cast<float>(frm.Picture1->Left() + frm.Picture1->Width() + 0.25 * s.rBoltDia);
    y = static_cast<float>(s.rNutTop - 0.2 * frm.Surface().ScaleHeight());
}

void showLegend(frmGraphicalResults& frm, double left) {
    // Moved while still hidden, so it does not appear at its former place first.
    frm.picLegend->setLeft(left);
    frm.picLegend->show();
}

void printNotes(DrawingSurface& window, float x, float y,
                const std::vector<std::vector<std::string>>& notes) {
    ignoringErrors([&] {
        window.Font.Size = 8;
        window.CurrentX = x;
        window.CurrentY = y;
        window.Print("Notes:");
    });
    // Outside the ignoringErrors block, so an error while placing a note reaches the caller, where
    // planPage reports it.
    for (const auto& note : notes)
        PlaceReinfText(window, SketchPane::Top, x, y, note);
}

// The frame both plan pages share: the plan, the OK message, and the reinforcement note last.
template <typename Body>
void planPage(frmGraphicalResults& frm, ProjectData& project, const char* procedure, bool ok,
              bool reinforced, const char* kind, Body&& body) {
    // Stays empty when no reinforcement is considered or when building the note fails, so a
    // failure here does not stop the page.
    std::vector<std::string> note;
    if (reinforced)
        ignoringErrors([&] { note = anchorReinforcementNote(kind); });
    reportingErrors(SketchPane::Top, procedure, [&] {
        PaneSketchHost host(frm);
        input::CheckAnchorRebarConflict(host, project);
        // The conflict check can reach the legend through the host, so hiding comes after it. From
        // here the legend returns only if the body gets as far as showLegend.
        frm.picLegend->hide();
        // A legend 100 wide beside a picture at 150 is placed at 150 - 120 = 30.
        const double legendLeft = frm.Picture1->Left() - legendGap * frm.picLegend->Width();
        // Sized from the pane before anything is placed, so the messages never stand where an
        // earlier page (or none) left the sketch state.
        SizeBoltParts(frm.sketchState(), SketchPane::Top, frm.Surface());
        // Passing anchors get the note together with the OK message, and the body is skipped.
        if (ShowAnchorsOKInPlan(planTarget(frm), frm.sketchState(), ok, note, kind))
            return;
        // A return inside the body leaves only the body, so the reinforcement note is still shown
        // after a bolt size or failure message.
        body(legendLeft);
        ShowReinforcementNote(planTarget(frm), frm.sketchState(), note);
    });
}

} // namespace

void DrawTensionReinfPlan(frmGraphicalResults& frm, ProjectData& project) {
    const auto run = design::lastRun();
    const bool reinforced = project.AnchorData.ConsiderTensileReinf != 0;
    planPage(frm, project, "DrawTensionReinfPlan", run.anchorsOkInTension(), reinforced, "tension",
             [&](double legendLeft) {
                 // The modes fall into three groups: steel asks for a bigger bolt, the three
                 // concrete modes go on to a bar layout, and the rest leave the plan without a
                 // proposal.
                 const std::string& mode = frm.sketchState().sFailureMode;
                 if (mode == modes::tensileSteel) {
                     increaseBoltSize(frm);
                     return;
                 }
                 if (mode != modes::tensileBreakout && mode != modes::pullout &&
                     mode != modes::sideFaceBlowout)
                     return;
                 auto& reinf = frm.reinforcementState();
                 // Stays false when the parameters are not enabled, when the member takes no
                 // longitudinal bars, or when no bar count was found. All three end in the failure
                 // message. The sizing call must precede the test, which reads iBarsPerAnchor.
                 bool proposed = false;
                 if (project.MemberData.EnableReinfParameters != 0) {
                     GetTensionAreaAndEffEmbedmentDepth(reinf, SketchPane::Top, project);
                     // No bar size meeting the requirement is a failure, not a smaller bar.
                     proposed = takesLongitudinalBars(project) && reinf.iBarsPerAnchor > 0;
                 }
                 if (!proposed) {
                     ShowAnchorsFail(planTarget(frm), frm.sketchState(), "tension", reinforced);
                     return;
                 }
                 GetProposedRebarLayoutInTension(frm, project);
                 showLegend(frm, legendLeft);
                 float x = 0, y = 0;
                 notesPlace(frm, x, y);
                 FillTensionTextStrings(frm.Surface(), x, y);
             });
}

void DrawShearReinfPlan(frmGraphicalResults& frm, ProjectData& project) {
    const auto run = design::lastRun();
    const bool reinforced = project.AnchorData.ConsiderShearReinf != 0;
    planPage(frm, project, "DrawShearReinfPlan", run.anchorsOkInShear(), reinforced, "shear",
             [&](double legendLeft) {
                 const std::string& mode = frm.sketchState().sFailureMode;
                 if (mode == modes::shearSteel) {
                     increaseBoltSize(frm);
                     return;
                 }
                 if (mode != modes::shearBreakout && mode != modes::pryout)
                     return;
                 // Hairpins need no bar selection, so the enabled parameters alone decide between
                 // a layout and the failure message.
                 if (project.MemberData.EnableReinfParameters == 0) {
                     ShowAnchorsFail(planTarget(frm), frm.sketchState(), "shear", reinforced);
                     return;
                 }
                 const auto& a = project.AnchorData;
                 // The grid sorts the anchors into rows and columns of anchor numbers, from which
                 // the hairpins are drawn.
                 const auto grid = BuildAnchorGrid(a.AnchorsAlongX, a.AnchorsAlongZ, a.NumAnchors,
                                                   a.AnchorCoords);
                 GetProposedRebarLayoutInShear(frm, project, grid);
                 showLegend(frm, legendLeft);
                 float x = 0, y = 0;
                 notesPlace(frm, x, y);
                 FillShearTextStrings(frm.Surface(), x, y);
             });
}

void GetProposedRebarLayoutInTension(frmGraphicalResults& frm, const ProjectData& project) {
    reportingErrors(SketchPane::Top, "GetProposedRebarLayoutInTension", [&] {
        SizeBoltParts(frm.sketchState(), SketchPane::Top, frm.Surface());
        const auto& reinf = frm.reinforcementState();
        const auto bars = proposedTensionBars(reinf, project);
        // Leaves before the bar table is read, so iBarIndex is looked up only when there are bars
        // to draw.
        if (bars.empty())
            return;
        // The dots are true to size in the plan's units: a bar of diameter 0.75 gets a radius of
        // 0.375.
        const float radius = element(project.BarTables.EngBars, reinf.iBarIndex).Diameter / 2;
        auto& pic = *frm.Picture1;
        pic.FillStyle = platform::FillStyle::Solid;
        pic.FillColor = proposedColour;
        // A bar that fails insideCage is skipped, so the plan may show fewer dots than the list
        // has bars.
        for (const auto& bar : bars)
            if (insideCage(bar, project))
                pic.Circle({bar.X, bar.Z}, radius);
        pic.FillStyle = platform::FillStyle::Transparent;
    });
}

void GetProposedRebarLayoutInShear(frmGraphicalResults& frm, const ProjectData& project,
                                   const AnchorGridRecord& grid) {
    reportingErrors(SketchPane::Top, "GetProposedRebarLayoutInShear", [&] {
        SizeBoltParts(frm.sketchState(), SketchPane::Top, frm.Surface());
        const auto& a = project.AnchorData;
        // For other shapes no hairpins are drawn, but the caller still goes on to show the legend
        // and the notes.
        if (a.Concrete.MemberShape != 0)
            return;
        auto& pic = *frm.Picture1;
        // The circles and lines below pass no colour of their own, so they take it from ForeColor.
        pic.ForeColor = proposedColour;
        pic.setDrawWidth(hairpinPen);
        if (a.NumAnchors == 1) {
            // One anchor: a hairpin open towards +X.
            const auto& at = element(a.AnchorCoords, 1);
            const float d = element(a.AnchorProps, 1).Diameter;
            // The radius is the whole anchor diameter, which leaves half a diameter between bolt
            // and hairpin. For an anchor at (0, 0) with d = 1 the bend closes the -X side and the
            // legs run from (0, -1) and (0, 1) to X = 2.
            pic.Circle({at.X, at.Z}, d, std::nullopt, quarterTurn, threeQuarterTurn);
            pic.Line({at.X, at.Z - d}, {at.X + 2 * d, at.Z - d});
            pic.Line({at.X, at.Z + d}, {at.X + 2 * d, at.Z + d});
        } else {
            // Rows and columns are both looped, so an anchor where they cross lies inside two
            // hairpins.
            DrawHairpinsInDirection("X", pic, grid, a.AnchorCoords, a.AnchorProps);
            DrawHairpinsInDirection("Z", pic, grid, a.AnchorCoords, a.AnchorProps);
        }
        pic.ForeColor = black;
        pic.FillStyle = platform::FillStyle::Transparent;
        pic.setDrawWidth(1);
    });
}

// Draws one closed loop per row or column: a half circle at the first anchor, two straight legs,
// and a half circle at the last. Anchors in between are only enclosed. In a row the first anchor
// must be the one at the -X end, or the half circles would bulge inwards. A line with a single
// anchor has legs of no length, and its two halves make a full circle.
void DrawHairpinsInDirection(const std::string& direction, DrawingSurface& picture,
                             const AnchorGridRecord& grid, const std::vector<PlanPoint>& coords,
                             const std::vector<AnchorPropertyRecord>& props) {
    const bool rows = direction == "X";
    // A direction other than X or Z draws nothing and raises no error.
    if (!rows && direction != "Z")
        return;
    for (const auto& line : rows ? grid.Rows : grid.Columns) {
        // front() and back() are undefined on an empty list, so such a line is passed over.
        if (line.empty())
            continue;
        // Wrapped line by line, so an anchor number outside the tables costs only its own loop.
        // The records are read before the first shape, so that loop is not left half drawn.
        ignoringErrors([&] {
            const auto& a = element(coords, line.front());
            const auto& b = element(coords, line.back());
            const float r = element(props, line.front()).Diameter;
            if (rows) {
                picture.Circle({a.X, a.Z}, r, std::nullopt, quarterTurn, threeQuarterTurn);
                // Both legs take their level from the first anchor, so a row's anchors have to
                // share one Z. From (0, 0) to (12, 0) with r = 1 they run from X = 0 to 12 at Z =
                // -1 and Z = 1.
                picture.Line({a.X, a.Z - r}, {b.X, a.Z - r});
                picture.Line({a.X, a.Z + r}, {b.X, a.Z + r});
                picture.Circle({b.X, b.Z}, r, std::nullopt, threeQuarterTurn, quarterTurn);
            } else {
                const float rb = element(props, line.back()).Diameter;
                picture.Circle({a.X, a.Z}, r, std::nullopt, 0.0, halfTurn);
                picture.Line({a.X - r, a.Z}, {b.X - rb, b.Z});
                picture.Line({a.X + r, a.Z}, {b.X + rb, b.Z});
                picture.Circle({b.X, b.Z}, r, std::nullopt, halfTurn, 0.0);
            }
        });
    }
}

// Anything but "tension" is treated as shear, which can name two loads, one for each direction.
std::vector<std::string> anchorReinforcementNote(const std::string& kind) {
    const auto run = design::lastRun();
    const bool tension = kind == "tension";
    using Load = design::RunResults::ReinforcementLoad;
    std::vector<std::pair<std::string, Load>> loads;
    if (tension) {
        loads.emplace_back("Nua", run.reinforcementTension());
    } else {
        loads.emplace_back("Vua,x", run.reinforcementShear(true));
        loads.emplace_back("Vua,z", run.reinforcementShear(false));
    }
    // A combination number of 0 marks a direction that no combination loads. If X has 12.5 kips
    // from combination 3 and Z has 0, only Vua,x = 12.500 kips is listed.
    std::erase_if(loads, [](const auto& load) { return load.second.combination == 0; });
    if (loads.empty())
        return {"Anchor reinforcement", "carries nothing:", "no combination",
                std::string(tension ? "pulls" : "shears") + " the anchors"};
    // The factored load of each direction that the breakout no longer carries, with the
    // combination that gives it; the reinforcement takes it only where it is developed on both
    // sides of the breakout surface (ACI 318-08 D.5.2.9, D.6.2.9).
    std::vector<std::string> note{"Anchor reinforcement", "must carry"};
    // The second load is joined with "and", and only the last combination line gets the comma that
    // leads into the closing words. One load makes a note of seven lines, two make nine.
    for (std::size_t i = 0; i < loads.size(); ++i) {
        const auto& [symbol, load] = loads[i];
        note.push_back((i > 0 ? "and " : "") + symbol + " = " +
                       platform::formatNumber(load.kips, "##0.000") + " kips");
        note.push_back("(Load Combination " + std::to_string(load.combination) + ")" +
                       (i + 1 == loads.size() ? "," : ""));
    }
    note.insert(note.end(), {"developed on both", "sides of the breakout", "surface"});
    return note;
}

// Each plan note holds six strings, padded with empty ones, where the elevation notes hold five.
std::vector<std::vector<std::string>> tensionPlanNotes() {
    return {{"1. The proposed longitudinal", "reinforcement arrangement is one",
             "way of transferring bolt", "tensile forces. Other methods",
             "such as vertical hairpins", "around the bolts may be used."},
            {"2. Combination of number of rebars", "and size may be used to satisfy",
             "the required rebar area per anchor.", "", "", ""},
            {"3. Bolt edge distance should be 4d", "or 4-1/2\" (115 mm) min for non",
             "high strength bolts and 6d or 4-1/2\"", "min for high strength bolts",
             "where d = bolt diameter.", ""}};
}

std::vector<std::vector<std::string>> shearPlanNotes() {
    return {{"1. The proposed horizontal hairpin", "reinforcement arrangement is one",
             "way of transferring bolt", "shear forces. Other methods",
             "such as shear angles or strut-tie model", "around the bolts may be used."},
            {"2. Bolt edge distance should be 4d", "or 4-1/2\" (115 mm) min for non",
             "high strength bolts and 6d or 4-1/2\"", "min for high strength bolts",
             "where d = bolt diameter.", ""}};
}

// Shares its name with the elevation's tension notes; the missing ReinforcementState argument
// selects this one, whose text is fixed.
void FillTensionTextStrings(DrawingSurface& window, float x, float y) {
    printNotes(window, x, y, tensionPlanNotes());
}

void FillShearTextStrings(DrawingSurface& window, float x, float y) {
    printNotes(window, x, y, shearPlanNotes());
}

} // namespace kelvarin::results
