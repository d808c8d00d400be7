#include "app/results/sketches/reinforcement_sizing.h"

#include "app/data/bar_tables.h"
#include "app/data/element.h"
#include "app/data/member_kind.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/sketch_support.h"
#include "app/results/sketches/sketch_errors.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"

#include <cmath>

namespace kelvarin::results {

namespace {

// ACI 318 D.5.2.9: anchor reinforcement in tension is designed at phi = 0.75.
constexpr float reinforcementPhi = 0.75f;
constexpr float psiPerKsi = 1000;
// Bolt edge distance: 4d, but not less than 4-1/2 in.
constexpr float edgeDiameters = 4;
constexpr float minimumEdgeDistance = 4.5f;
constexpr float embedmentDiameters = 12;

float nearest(double value) {
    return platform::toInt16(value); // a half goes to the even neighbour
}

bool rectangularPedestalOrColumn(const ProjectData& project) {
    const auto& a = project.AnchorData;
    return a.Concrete.MemberShape == 0 && a.AnchorPattern == 0 && takesLongitudinalBars(project);
}

ReinforcementState sizeTension(const ProjectData& project, SketchPane pane) {
    const auto& a = project.AnchorData;
    const auto* anchor = firstAnchorProps(a);
    if (anchor == nullptr)
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange,
                             "GetTensionAreaAndEffEmbedmentDepth");
    const auto& reinf = a.Reinforcement;
    ReinforcementState s;
    const float fy = reinf.YieldStrength; // psi
    if (!(fy > 0))
        return s; // no steel strength, no bar: the page says the anchors fail
    const float ast = anchor->Area * anchor->MinTensile / (reinforcementPhi * fy / psiPerKsi);
    s.rRequiredBarArea = ast;
    std::int16_t bar = GetBarSize(ast);
    s.iBarsPerAnchor = 1;
    if (bar == 0) {
        bar = GetBarSize(ast / 2);
        s.iBarsPerAnchor = 2;
    }
    if (bar == 0) {
        s.iBarsPerAnchor = 0;
        return s;
    }
    s.iBarIndex = bar;

    const float d = anchor->Diameter;
    const float byDevelopment = nearest(
        (9.0 * (reinf.DevelopmentLength + reinf.TopClearCover) + 3.0 * reinf.LongBarDiameter) /
        7.0);
    const float byDiameter = nearest(embedmentDiameters * d);
    s.rRecEmbedment = byDiameter > byDevelopment ? byDiameter : byDevelopment;
    if (pane == SketchPane::Bottom) {
        const float deflt = element(a.Anchors, 1).DefaultEmbedment;
        s.rShownEmbedment = deflt > s.rRecEmbedment ? deflt : s.rRecEmbedment;
    }
    s.rBoltEdgeDistance =
        edgeDiameters * d > minimumEdgeDistance ? edgeDiameters * d : minimumEdgeDistance;
    s.rBarOffset = nearest(s.rRecEmbedment / 3.0);
    return s;
}

// One line of bars from `from` to `to`, `count` of them evenly spaced (count >= 2).
float spacing(float from, float to, int count) {
    return std::fabs(to - from) / static_cast<float>(count - 1);
}

// Anchors 1 .. count grouped by equal Z (rows) or equal X (columns), at most `limit` groups.
std::vector<std::vector<std::int16_t>> groupAnchors(bool rows, std::int16_t limit,
                                                    std::int16_t count,
                                                    const std::vector<PlanPoint>& coords) {
    std::vector<std::vector<std::int16_t>> groups;
    std::vector<bool> placed(static_cast<std::size_t>(count) + 1, false);
    auto key = [&](std::int16_t i) { return rows ? element(coords, i).Z : element(coords, i).X; };
    for (std::int16_t i = 1; i <= count; ++i) {
        if (placed[static_cast<std::size_t>(i)])
            continue;
        if (static_cast<std::int16_t>(groups.size()) >= limit)
            break;
        std::vector<std::int16_t> group;
        for (std::int16_t j = i; j <= count; ++j)
            if (!placed[static_cast<std::size_t>(j)] && key(j) == key(i)) {
                group.push_back(j);
                placed[static_cast<std::size_t>(j)] = true;
            }
        groups.push_back(std::move(group));
    }
    groups.resize(static_cast<std::size_t>(std::max<std::int16_t>(limit, 0)));
    return groups;
}

} // namespace

void GetTensionAreaAndEffEmbedmentDepth(ReinforcementState& state, SketchPane pane,
                                        const ProjectData& project) {
    state = ReinforcementState{};
    if (pane == SketchPane::Top)
        reportingErrors(pane, "GetTensionAreaAndEffEmbedmentDepth",
                        [&] { state = sizeTension(project, pane); });
    else
        ignoringErrors([&] { state = sizeTension(project, pane); });
}

bool takesLongitudinalBars(const ProjectData& project) {
    return memberKindOf(project.MemberData) == MemberKind::PedestalOrColumn;
}

// Worked from the project itself (as the member page and the file reader store it), so a sketch
// never reads an index left from another project.
std::int16_t LongBarTableIndex(const ProjectData& project) {
    return englishBarRow(project.BarTables, project.AnchorData.Reinforcement.LongBarSize);
}

std::vector<PlanPoint> proposedTensionBars(const ReinforcementState& state,
                                           const ProjectData& project) {
    std::vector<PlanPoint> bars;
    if (!rectangularPedestalOrColumn(project))
        return bars;
    const auto& a = project.AnchorData;
    const int b = state.iBarsPerAnchor;
    if (b * a.NumAnchors == 0)
        return bars;
    // A single bar along a line would leave the other side bare (and its spacing undefined):
    // it becomes one bar on each side of the line.
    const int nbx = std::max(b * a.AnchorsAlongX, 2);
    const int nbz = std::max(b * a.AnchorsAlongZ, 2);

    const float off = state.rBarOffset;
    const float c = a.Reinforcement.ClearCover;
    const float halfW = a.Concrete.Width / 2 - c;
    const float halfL = a.Concrete.Length / 2 - c;
    const auto& first = element(a.AnchorCoords, 1);
    const float xL = std::max(first.X - off, -halfW);
    const float zT = std::min(first.Z + off, halfL);
    const float xR = std::min(element(a.AnchorCoords, a.AnchorsAlongX).X + off, halfW);
    const float zB = std::max(element(a.AnchorCoords, a.NumAnchors).Z - off, -halfL);
    const float dx = spacing(xL, xR, nbx);
    const float dz = spacing(zT, zB, nbz);

    for (int i = 0; i < nbx; ++i)
        bars.push_back({xL + static_cast<float>(i) * dx, zT});
    for (int k = 1; k <= nbz - 2; ++k) {
        bars.push_back({xL, zT - static_cast<float>(k) * dz});
        bars.push_back({xR, zT - static_cast<float>(k) * dz});
    }
    for (int i = 0; i < nbx; ++i)
        bars.push_back({xL + static_cast<float>(i) * dx, zB});
    return bars;
}

bool insideCage(const PlanPoint& bar, const ProjectData& project) {
    const auto& a = project.AnchorData;
    const auto& r = a.Reinforcement;
    // The centre of the existing corner bars.
    const float e = geometry::detail::barCentreInset(r);
    const float limit = std::sqrt(std::pow(a.Concrete.Width / 2 - e, 2.0f) +
                                  std::pow(a.Concrete.Length / 2 - e, 2.0f));
    return std::sqrt(bar.X * bar.X + bar.Z * bar.Z) < limit;
}

AnchorGridRecord BuildAnchorGrid(std::int16_t columns, std::int16_t rows, std::int16_t anchorCount,
                                 const std::vector<PlanPoint>& coords) {
    AnchorGridRecord grid;
    grid.RowCount = rows;
    grid.ColumnCount = columns;
    grid.AnchorCount = anchorCount;
    grid.Rows.resize(static_cast<std::size_t>(std::max<std::int16_t>(rows, 0)));
    grid.Columns.resize(static_cast<std::size_t>(std::max<std::int16_t>(columns, 0)));
    // A coordinate that cannot be read ends that direction's grouping with what it had.
    if (columns > 1)
        ignoringErrors([&] { grid.Rows = groupAnchors(true, rows, anchorCount, coords); });
    if (rows > 1)
        ignoringErrors([&] { grid.Columns = groupAnchors(false, columns, anchorCount, coords); });
    return grid;
}

} // namespace kelvarin::results
