// The printed values of the workbook report as a checking engineer reads them from the saved
// file: every line of the group shear breakout basis reproduced from the inputs printed above it
// (grid patterns with the strip's share of the shear, bolt circles, a bolt circle's Av held by
// a round pier's outline, recomputed from its diameter, the circle and the anchor table, a seismic
// combination), the tension breakout, pullout, bond and pryout lines of a seismic governing
// combination likewise
// (cast-in and bonded, the group factor of bond the governing combination's own), the lightweight
// concrete factor in the lines that use it, the strip table's capacity and demand on the same
// basis, the bond area of the governing combination, no user-value mark beside values the code
// fixes, N/A where side-face blowout does not apply, one individual row per group of anchors with
// the same strengths, and a report of 14 combinations, long names among them, whose tables each
// stay on one printed page; and every basis line of reports whose anchors differ (two of four in
// tension, bonded anchors of two embedments with some resisting no tension, a product's own steel
// strength, hooked bolts, a product's own seismic steel and pullout strengths in a seismic
// combination, a bonded group near the edges, uncracked mechanical and bonded anchors near edges
// whose psi cp,N and psi p,Na take cac, a bonded group with its middle anchors out of tension, a
// row whose edge anchor is shallower than the others, a cast-in and a bonded group that moments
// about both axes leave partly in tension, a cast-in and a bonded bolt circle under moments,
// wedge anchors of four embedments whose psi cp,N is the group's, of its shallowest anchor's hef,
// the group's hef and Nb named above Ano where the embedments differ, a bonded circle in a
// thin footing whose psi ed,V takes the side distance printed above it)
// recomputed from the page under the names its lines use, Scr, psi ed,Na and psi g,Na among
// them, the pryout of bonded groups whatever the governing combination's tension (a group
// under shear alone, a bolt circle), and the lines of one uncracked bolt (its psi c,N and psi c,P
// under their symbols) and of designs without shear; the individual lines' Ncb, Npn, Vb and Vcp
// recomputed likewise, and the individual table's values the last lines of their blocks, its
// rows (and the HTML report's) each anchor's own side-face blowout, shear breakout parallel to an
// edge and pryout; every cell of a combination not carried read for the anchors resisting
// tension alone; of anchors of two embedments and its mirror image, each anchor's own breakout,
// bond and pryout of its own hef, every cell of the individual table the last line of the block
// named for its row, and every Vb line of both bases with the l of its anchor; each anchor's
// breakout parallel to an edge toward its own near face whichever way the shear across points;
// the strips of the shear basis named by the anchor their ca1 is measured from, that ca1
// recomputed from the anchor table and the member's size; a strip's Vb that takes in an anchor
// of another strip near its line rebuilt from the lines of each anchor's l, Vb, offset and
// weight. The reports carry a long project name, which wraps in the header of every page.

#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "engine/model/anchor.h"
#include "engine/model/anchor_group.h"
#include "engine/model/breakout.h"
#include "engine/model/capacity.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/text/text.h"
#include "platform/workbook/workbook.h"
#include "report/frame/html_report.h"
#include "report/frame/report.h"
#include "report_test_support.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

// The full workbook report of the last run, saved and read back.
class PrintedReport : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        reportClock() = [] { return ReportDate{2026, 7, 4, 14, 30, 15}; };
    }
    void TearDown() override {
        platform::setWorkbookServices({});
        reportClock() = clockBefore;
        testsupport::freshProgram();
    }

    // Runs the connection and makes its report; the saved file is kept under name.
    fs::path report(const resultfixtures::Connection& c, const std::string& name) {
        EXPECT_TRUE(resultfixtures::run(c)) << (shell.messages.empty() ? "" : shell.messages[0]);
        return reportOfLastRun(name);
    }
    fs::path reportOfLastRun(const std::string& name) {
        std::vector<fs::path> opened;
        platform::WorkbookServices services;
        services.open = [&](const fs::path& file) { opened.push_back(file); };
        platform::setWorkbookServices(services);
        {
            testsupport::Responder nobodyAsked;
            clsReport r;
            r.setPier(kelvarin::design::DesignEngine());
            r.setDesignCode("ACI 318 - 2008");
            r.AllowableInteractionRatio = 1.2f;
            r.ShearGroupArea = kelvarin::design::lastRun().shearGroupArea();
            r.TensileGroupArea = kelvarin::design::lastRun().tensileGroupArea();
            r.Version = "4.3.0";
            // A project name as long as people give: it wraps in the header of every page.
            r.ProjectName = "Pump skid anchorage, building 4 extension, north mezzanine";
            r.ProjectNumber = "2026-117";
            r.GenerateReport(cvReportType::enExcelReport);
        }
        platform::setWorkbookServices({});
        if (opened.size() != 1u) {
            ADD_FAILURE() << "no workbook";
            return {};
        }
        const fs::path kept = testsupport::testOutputDir() / ("clsExcelReport-" + name + ".xlsx");
        fs::copy_file(opened.front(), kept, fs::copy_options::overwrite_existing);
        return kept;
    }

    testsupport::FakeShell shell;
    std::function<ReportDate()> clockBefore = reportClock();
};

std::string at(const char* column, int row) {
    return column + std::to_string(row);
}

// The first row at or below from whose cell in column starts with text; 0 when none does.
int rowOf(const xlsxtest::SavedSheet& s, const char* column, const std::string& text,
          int from = 1) {
    for (int r = from; r < from + 2000; ++r)
        if (s.text(at(column, r)).rfind(text, 0) == 0)
            return r;
    return 0;
}

// The number a cell prints; a failure (and 0) where it prints none, such as "N/A".
double number(const xlsxtest::SavedSheet& s, const std::string& cell) {
    const std::string text = s.text(cell);
    const std::optional<double> value = platform::parseNumber(text);
    EXPECT_TRUE(value.has_value()) << cell << " prints \"" << text << "\"";
    return value.value_or(0);
}

// A value recomputed from printed inputs of three decimals agrees with the printed one to their
// rounding: half a unit of the last place of each of the (up to eight) inputs, relatively.
void expectReproduced(double printed, double recomputed, const std::string& what) {
    EXPECT_NEAR(printed, recomputed, 0.006 * std::fabs(recomputed) + 0.002) << what;
}

// A strip's share of its direction's shear (Vstrip/V) on the row: where the combination carries
// no shear that way, the line names the anchors it comes from ("2 of the 4 anchors in shear")
// and the share recomputes from them.
double shareOfRow(const xlsxtest::SavedSheet& s, int row) {
    const std::string caption = s.text(at("C", row));
    const double share = number(s, at("G", row));
    static const std::regex anchors(R"(, (\d+) of the (\d+) anchors in shear = $)");
    if (std::smatch m; std::regex_search(caption, m, anchors))
        expectReproduced(share, std::stod(m[1].str()) / std::stod(m[2].str()), caption);
    return share;
}

// The group shear breakout lines of the basis: each recomputed from the lines above it.
struct BreakoutLines {
    double psiEc = 0, psiEd = 0, psiC = 0, psiH = 0, av = 0, avo = 0, vb = 0, phi = 0, vcbg = 0;
    std::optional<double> share, seismic, group;
};

BreakoutLines readBreakoutLines(const xlsxtest::SavedSheet& s) {
    BreakoutLines b;
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", rowOf(s, "A", "BASIS - GROUP"));
    const int start = rowOf(s, "B", "Concrete Breakout Strength", shear);
    EXPECT_GT(start, 0);
    auto valueBeside = [&](const char* column, const std::string& label) {
        const int row = rowOf(s, column, label, start);
        EXPECT_GT(row, 0) << label;
        EXPECT_LT(row, start + 25) << label;
        return number(s, at("G", row));
    };
    b.psiEc = valueBeside("C", "\u03A8ec,V");
    b.psiEd = valueBeside("C", "\u03A8ed,V");
    b.psiC = valueBeside("C", "\u03A8c,V");
    b.psiH = valueBeside("C", "\u03A8h,V");
    b.av = valueBeside("C", "Av = ");
    b.avo = valueBeside("C", "Avo = ");
    b.vb = valueBeside("C", "Vb = ");
    b.phi = valueBeside("D", "= Strength reduction factor");
    b.vcbg = valueBeside("C", "Vcbg = ");
    const int vcbg = rowOf(s, "C", "Vcbg = ", start);
    for (int r = vcbg + 1; r <= vcbg + 3; ++r) {
        const std::string label = s.text(at("C", r));
        if (label.rfind("Vstrip/V", 0) == 0)
            b.share = shareOfRow(s, r);
        else if (label.rfind("Seismic reduction factor", 0) == 0)
            b.seismic = number(s, at("G", r));
        else if (label.rfind("Group Vcbg", 0) == 0)
            b.group = number(s, at("G", r));
    }
    return b;
}

void expectLinesReproduce(const BreakoutLines& b, double groupCapacity) {
    expectReproduced(b.vcbg, b.phi * b.av / b.avo * b.vb * b.psiEc * b.psiEd * b.psiC * b.psiH,
                     "Vcbg = phi (Av/Avo) Vb psi");
    const double group = b.vcbg * b.seismic.value_or(1) / b.share.value_or(1);
    if (b.share || b.seismic) {
        ASSERT_TRUE(b.group.has_value()) << "the group line";
        expectReproduced(*b.group, group, "Vcbg x seismic / (Vstrip/V)");
    }
    // The last line is the group capacity the tables print.
    expectReproduced(groupCapacity, group, "the group capacity of the capacity table");
}

TEST_F(PrintedReport, GridShearBreakoutLinesReproduceFromTheirPrintedInputs) {
    // Two rows of anchors share the shear along X. The back row governs as the run is; the
    // third case is the run's records as they stand when the row nearer the edge, with half
    // of the shear, governs: its strength kept divided by that half. In the seismic combination
    // the design strength takes 0.75 as well (ACI 318 D.3.3.3).
    enum class Case { BackRow, Seismic, FrontRowWithHalfTheShear };
    for (const Case k : {Case::BackRow, Case::Seismic, Case::FrontRowWithHalfTheShear}) {
        const bool seismic = k == Case::Seismic;
        SCOPED_TRACE(static_cast<int>(k));
        resultfixtures::Connection c =
            seismic ? resultfixtures::seismicGrid(0.75f) : resultfixtures::castInGrid();
        c.combinations = {{seismic ? "1.2D + 1.0EQ" : "1.2D + 1.6L", -2, 6}};
        ASSERT_TRUE(resultfixtures::run(c));
        grendolt::Main& main = resultfixtures::engine();
        const auto& breakout = *main.Anchors()->oShearBreakOutObject();
        ASSERT_EQ(breakout.ControllingShearDirection, "X");
        grendolt::cAnchorCapacity& g = resultfixtures::groupCapacity(1);
        if (k == Case::FrontRowWithHalfTheShear) {
            auto& strips = *breakout.Item(1)->GroupStripXResults;
            auto& entry = *strips.Item(strips.Count());
            for (auto* s : {strips.Item(1).get(), &entry}) {
                s->AppliedShearLoad = 3; // half of the 6 kips
                s->GroupStrengthVcbg *= 2;
            }
            g.ShearConcBreakOutStrengthX *= 2;
        }
        const xlsxtest::SavedSheet s(reportOfLastRun("basis-grid-" + std::to_string(int(k))));
        const BreakoutLines b = readBreakoutLines(s);
        EXPECT_EQ(b.share.has_value(), k == Case::FrontRowWithHalfTheShear);
        if (b.share) {
            EXPECT_NEAR(*b.share, 0.5, 1e-6);
        }
        EXPECT_EQ(b.seismic.has_value(), seismic);
        expectLinesReproduce(b, g.ShearConcBreakOutStrengthX);

        if (k == Case::FrontRowWithHalfTheShear) {
            testsupport::freshProgram();
            continue; // the other row's records are the run's: the strip table is for runs
        }
        // The X strip table: capacity and demand both the strip's own, so that the largest
        // ratio of a strip is the group's, the total shear over the group capacity.
        const int title = rowOf(s, "A",
                                "GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT "
                                "STRENGTH - X DIR");
        ASSERT_GT(title, 0);
        const double total = number(s, at("H", title + 2));
        double largestRatio = 0;
        for (int r = title + 9; !s.text(at("A", r)).empty(); ++r) {
            const double capacity = number(s, at("H", r));
            const double demand = number(s, at("I", r));
            if (capacity > 0)
                largestRatio = std::max(largestRatio, demand / capacity);
        }
        expectReproduced(largestRatio, total / g.ShearConcBreakOutStrengthX,
                         "the governing strip's ratio");
        testsupport::freshProgram();
    }
}

TEST_F(PrintedReport, StripsOfEqualAreasShowEqualCapacitiesAndNoShearNoDemand) {
    // Three rows of anchors along X at 6 in: the shear of the combination is along X only.
    resultfixtures::Connection c = resultfixtures::castInGrid();
    c.alongX = 3;
    c.alongZ = 3;
    c.width = 36;
    c.length = 36;
    c.combinations = {{"1.2D + 1.6L", -2, 6}};
    const xlsxtest::SavedSheet s(report(c, "strips"));
    for (const char* direction : {"X DIR", "Z DIR"}) {
        SCOPED_TRACE(direction);
        const int title =
            rowOf(s, "A",
                  std::string("GROUP ANCHOR CAPACITY IN SHEAR - CONCRETE BREAKOUT STRENGTH - ") +
                      direction);
        ASSERT_GT(title, 0);
        const double total = number(s, at("H", title + 2));
        std::vector<std::vector<double>> strips;
        for (int r = title + 9; !s.text(at("A", r)).empty(); ++r) {
            std::vector<double> row;
            for (const char* column : {"C", "D", "E", "F", "G", "H", "I"})
                row.push_back(number(s, at(column, r)));
            strips.push_back(row);
        }
        ASSERT_GE(strips.size(), 2u);
        for (std::size_t i = 0; i < strips.size(); ++i) {
            if (total == 0) {
                EXPECT_EQ(strips[i][6], 0) << "strip " << i + 1 << ": no shear, no demand";
            }
            for (std::size_t j = 0; j < i; ++j) {
                if (strips[i][1] == strips[j][1] && strips[i][2] == strips[j][2] &&
                    strips[i][3] == strips[j][3] && strips[i][4] == strips[j][4]) {
                    EXPECT_NEAR(strips[i][5], strips[j][5], 1e-6)
                        << "strips " << j + 1 << " and " << i + 1 << " alike";
                }
            }
        }
    }
}

TEST_F(PrintedReport, BoltCircleLinesGiveTheDesignStrengthAsTheGrid) {
    const xlsxtest::SavedSheet s(report(resultfixtures::boltCircle(), "basis-circle"));
    const BreakoutLines b = readBreakoutLines(s);
    const long governing = resultfixtures::engine().Anchors()->GoverningShearLoadComb();
    ASSERT_GE(governing, 1);
    const grendolt::cAnchorCapacity& g = resultfixtures::groupCapacity(governing);
    // The design value under the formula that starts with phi.
    EXPECT_NEAR(b.vcbg, g.ShearConcBreakOutStrength * g.PhiShearBreakoutConcrete, 0.001);
    expectLinesReproduce(b, g.ShearConcBreakOutStrengthX);
}

// One row of the report's anchor table.
struct AnchorRow {
    double diameter = 0, embedment = 0;
    bool tension = false;
    double x = 0, z = 0; // from the member's centre
    bool shear = false;
};

std::vector<AnchorRow> anchorTable(const xlsxtest::SavedSheet& s) {
    // "Resists" heads the tension and shear columns; the anchors start four rows below.
    const int heading = rowOf(s, "H", "Resists");
    EXPECT_GT(heading, 0);
    std::vector<AnchorRow> rows;
    for (int r = heading + 4; heading > 0 && !s.text(at("A", r)).empty(); ++r)
        rows.push_back({number(s, at("D", r)), number(s, at("G", r)), s.text(at("H", r)) == "Y",
                        number(s, at("E", r)), number(s, at("F", r)), s.text(at("I", r)) == "Y"});
    return rows;
}

// The first row at or below from whose cell in column is the psi label whole (psi g,Na is not
// psi g,Na0) or, for another text, starts with it; 0 when none does.
int labelRow(const xlsxtest::SavedSheet& s, const char* column, const std::string& label,
             int from) {
    if (label.rfind("\u03A8", 0) != 0)
        return rowOf(s, column, label, from);
    for (int r = rowOf(s, column, label, from); r > 0; r = rowOf(s, column, label, r + 1))
        if (s.text(at(column, r)) == label)
            return r;
    return 0;
}

// The value printed beside the first label at or below from (a psi label whole, another text by
// its beginning), within the block of lines that starts there.
double valueBeside(const xlsxtest::SavedSheet& s, const char* column, const std::string& label,
                   int from) {
    const int row = labelRow(s, column, label, from);
    EXPECT_GT(row, 0) << label;
    EXPECT_LT(row, from + 30) << label;
    return row > 0 ? number(s, at("G", row)) : 0;
}

TEST_F(PrintedReport, ABoltCirclesAreaAndTensionRecomputeFromItsPrintedLines) {
    // Six bolts on an 18 in circle in a 30 in round pier (ha 36), 2 kips of shear along X: the
    // front bolt at X = 9 stands ca1 = 15 - 9 = 6 in from the loaded face, and the faces across
    // as near (ca2 6): a flat face holds 1.5 ca1 = 9 either side of the bolts at Z = 0 and
    // +-7.794, cut by those faces at Z = +-(9 + 6), b = 30 wide, d = 1.5 x 6 = 9 deep (under
    // ha), 270, at most n Avo = 6 x 4.5 x 6^2 = 972; Avo = 162 (ACI 318 D.6.2.1). The pier's
    // face falls back beside the circle's front, R = 9 from the centre: of the bolts taken there
    // at their offsets t0 = 0 and +-7.794, the breakout at t meets the face f(t) = sqrt(225 -
    // t^2) - 9 ahead and spreads |t - t0| <= 1.5 f(t). The front one reaches |t| = 6.6603 (3.25
    // t^2 + 27 t - 324 = 0); those at +-7.794 back to -+1.1406 (3.25 t^2 - 42.589 t - 52.806 =
    // 0) and out to t - 7.794 = 1.5 f(t): 3.25 t^2 + 11.412 t - 473.694 = 0, t = (-11.412 +
    // 79.2985) / 6.5 = 10.4441. Over |t| <= 10.4441, nowhere deeper than 1.5 x 6 = 9 < ha, the
    // integral of sqrt(225 - t^2) is 2 x (10.4441 x 10.7666 + 225 asin(10.4441 / 15)) / 2 =
    // 112.449 + 173.293 = 285.742: Av,held = 1.5 x (285.742 - 9 x 20.8883) = 146.62 < 270.
    {
        const xlsxtest::SavedSheet s(report(resultfixtures::boltCircle(), "circle-area"));
        const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", rowOf(s, "A", "BASIS - GROUP"));
        const int block = rowOf(s, "B", "Concrete Breakout Strength", shear);
        ASSERT_GT(block, 0);
        const double ca1 = valueBeside(s, "D", "Edge distance toward the loaded face", block);
        const double b = valueBeside(s, "C", "b = Width of Av", block);
        const double d = valueBeside(s, "C", "d = Depth of Av", block);
        const double front = valueBeside(s, "C", "R = Bolt circle radius", block);
        const double held = valueBeside(s, "C", "Av,held = ", block);
        const double av = valueBeside(s, "C", "Av = b*d, at most n*Avo and Av,held", block);
        const double avo = valueBeside(s, "C", "Avo = ", block);
        const double n = valueBeside(s, "C", "n = Number of anchors in shear", shear);
        EXPECT_NEAR(ca1, 6, 0.0005);
        EXPECT_NEAR(b, 30, 0.0005);
        EXPECT_NEAR(d, 9, 0.0005);
        EXPECT_NEAR(front, 9, 0.0005);
        EXPECT_NEAR(held, 146.62, 0.006);
        EXPECT_NEAR(av, 146.62, 0.006);
        EXPECT_NEAR(avo, 162, 0.0005);
        expectReproduced(av, std::min({b * d, n * avo, held}), "Av = b d, at most n Avo, Av,held");
        expectReproduced(avo, 4.5 * ca1 * ca1, "Avo = 4.5 ca1^2");
        // Av,held from the member's printed diameter and height, R and the anchor table's Z of
        // the anchors in shear, by the midpoint rule across the pier.
        const int member = rowOf(s, "B", "Member Diameter");
        const int height = rowOf(s, "B", "Member Height");
        ASSERT_GT(member, 0);
        ASSERT_GT(height, 0);
        const double r = number(s, at("E", member)) / 2;
        const double ha = number(s, at("E", height));
        const std::vector<AnchorRow> anchors = anchorTable(s);
        constexpr int steps = 20000;
        const double h = 2 * r / steps;
        double recomputed = 0;
        for (int i = 0; i < steps; ++i) {
            const double t = -r + (i + 0.5) * h;
            const double f = std::sqrt(r * r - t * t) - front;
            for (const AnchorRow& a : anchors)
                if (a.shear && f > 0 && std::fabs(t - a.z) <= 1.5 * f) {
                    recomputed += std::min(1.5 * f, ha) * h;
                    break;
                }
        }
        expectReproduced(held, recomputed, "Av,held from the diameter, R and the anchors");
    }
    // Eight bolts on an 18 in circle in a 96 in round pier, 36 deep, under 10 kips of tension
    // and 3.75 kip-ft about X and about Z: each bolt in tension has its own line, their sum the
    // Nua the steel's factor Nua/Nua,i takes, and the most stressed the largest of them. Each
    // line names its part of the rule printed above the list and recomputes from it: N/n = 10 /
    // 8 = 1.25, Mz = Mx = 3.75 x 12 = 45 kip-in., Tz = Tx = 4 x 45 / (8 x 18) = 1.25. Bolt k
    // stands at (k - 1) x 45 degrees: Mz pulls the -X side (bolts 4, 5 and 6), Mx the -Z side
    // (6, 7 and 8). Of one moment 1.25 + 1.25 = 2.50, of both (bolt 6) 1.25 + sqrt(1.25^2 +
    // 1.25^2) = 3.018, of neither (1, 2 and 3) 1.25.
    testsupport::freshProgram();
    resultfixtures::Connection c;
    c.pattern = 1;
    c.alongX = c.alongZ = 8;
    c.boltCircle = 18;
    c.width = c.length = 96;
    c.height = 36;
    c.combinations = {{"1.2D + 1.6L", -10, 2, 0, 3.75f, 3.75f}};
    const xlsxtest::SavedSheet s(report(c, "circle-tensions"));
    const int tension = rowOf(s, "A", "STRENGTH IN TENSION", rowOf(s, "A", "BASIS - GROUP"));
    ASSERT_GT(tension, 0);
    const int nua = rowOf(s, "C", "Nua = Tension of the anchors in tension", tension);
    ASSERT_GT(nua, 0);
    const int rule = rowOf(s, "C", "Each anchor's tension: N/n", nua);
    ASSERT_EQ(rule, nua + 1);
    const double n = valueBeside(s, "C", "n = Number of anchors of the circle = ", rule);
    const double perAnchor = valueBeside(s, "C", "N/n = Axial load per anchor", rule);
    const double d = valueBeside(s, "C", "D = Diameter of the bolt circle", rule);
    const double tz = valueBeside(s, "C", "Tz = 4*Mz/(n*D)", rule);
    const double tx = valueBeside(s, "C", "Tx = 4*Mx/(n*D)", rule);
    EXPECT_EQ(n, 8);
    EXPECT_NEAR(perAnchor, 1.25, 0.0005);
    EXPECT_NEAR(tz, 1.25, 0.0005);
    EXPECT_NEAR(tx, 1.25, 0.0005);
    expectReproduced(tz, 4 * valueBeside(s, "C", "Mz = Moment about Z", rule) / (n * d),
                     "Tz = 4 Mz / (n D)");
    expectReproduced(tx, 4 * valueBeside(s, "C", "Mx = Moment about X", rule) / (n * d),
                     "Tx = 4 Mx / (n D)");
    const std::map<std::string, double> parts = {
        {"N/n", perAnchor},
        {"N/n + Tz", perAnchor + tz},
        {"N/n + Tx", perAnchor + tx},
        {"N/n + sqrt(Tz^2 + Tx^2)", perAnchor + std::hypot(tz, tx)}};
    static const std::regex named(R"(^Nua,(\d+) = Tension of anchor \d+, (.+) = $)");
    const double expected[] = {0, 1.25, 1.25, 1.25, 2.50, 2.50, 3.018, 2.50, 2.50};
    double sum = 0, largest = 0;
    int lines = 0;
    int r = rule + 1;
    while (s.text(at("C", r)).rfind("Nua,", 0) != 0 && r < rule + 12)
        ++r;
    for (; s.text(at("C", r)).rfind("Nua,", 0) == 0; ++r) {
        const std::string caption = s.text(at("C", r));
        const double value = number(s, at("G", r));
        if (caption.find("the most stressed") != std::string::npos) {
            EXPECT_NEAR(value, largest, 0.0005) << caption;
            continue;
        }
        ++lines;
        sum += value;
        largest = std::max(largest, value);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(caption, m, named)) << caption;
        ASSERT_EQ(parts.count(m[2].str()), 1u) << caption;
        expectReproduced(value, parts.at(m[2].str()), caption);
        const int id = std::stoi(m[1].str());
        ASSERT_TRUE(id >= 1 && id <= 8) << caption;
        EXPECT_NEAR(value, expected[id], 0.0005) << caption;
    }
    EXPECT_GE(lines, 2);
    expectReproduced(number(s, at("G", nua)), sum, "Nua = the sum of the anchors' tensions");
}

// The lines around the equation of a design strength of the group basis: phi above it and, in
// a seismic combination, the seismic factor and the group's design strength below it (else the
// equation's value is the group's design strength).
struct DesignLines {
    double phi = 0, strength = 0, seismic = 1, group = 0;
};

DesignLines readDesignLines(const xlsxtest::SavedSheet& s, const std::string& equation,
                            const std::string& group, int from, bool seismic) {
    DesignLines l;
    const int row = rowOf(s, "C", equation, from);
    EXPECT_GT(row, 0) << equation;
    EXPECT_EQ(s.text(at("D", row - 1)), "= Strength reduction factor = ") << equation;
    l.phi = number(s, at("G", row - 1));
    l.strength = number(s, at("G", row));
    l.group = l.strength;
    EXPECT_EQ(s.text(at("C", row + 1)) == "Seismic reduction factor = ", seismic) << equation;
    if (seismic) {
        l.seismic = number(s, at("G", row + 1));
        EXPECT_EQ(s.text(at("C", row + 2)), "Group " + group + " = " + group + "*Seismic = ");
        l.group = number(s, at("G", row + 2));
    }
    return l;
}

// Whether the strength of the equation at or below from takes the seismic factor: its line
// below says so.
bool seismicBelow(const xlsxtest::SavedSheet& s, const std::string& equation, int from) {
    const int row = rowOf(s, "C", equation, from);
    return row > 0 && s.text(at("C", row + 1)) == "Seismic reduction factor = ";
}

// The pryout lines of the group basis, Vcpg = phi kcp N (ACI 318 D.6.3.1): the design strength
// recomputed from kcp, the strength N named on its line, phi and the seismic factor, and the
// capacity table's; returns N.
double expectPryoutReproduces(const xlsxtest::SavedSheet& s, const std::string& strength,
                              bool seismic, const grendolt::cAnchorCapacity& g) {
    const int start = rowOf(s, "B", "Concrete Pryout Strength", rowOf(s, "A", "BASIS - GROUP"));
    const double kcp = valueBeside(s, "C", "Kcp = ", start);
    EXPECT_DOUBLE_EQ(kcp, 2); // hef 6 or 8 in, not under 2.5 in
    const double n = valueBeside(s, "C", strength + " = ", start);
    const DesignLines v = readDesignLines(s, "Vcpg = ", "Vcpg", start, seismic);
    expectReproduced(v.strength, v.phi * kcp * n, "Vcpg = phi kcp " + strength);
    expectReproduced(v.group, v.strength * v.seismic, "Group Vcpg = Vcpg x seismic");
    expectReproduced(g.GroupShearPryoutStrength, v.group, "the capacity table's");
    return n;
}

// The distance from an anchor of the anchor table to a face ("X", "-X", "Z", "-Z") of a
// rectangular member as the member's lines print it; none for another shape.
std::optional<double> printedEdgeDistance(const xlsxtest::SavedSheet& s, long id,
                                          const std::string& face) {
    const int width = rowOf(s, "B", "Member Width");
    const int length = rowOf(s, "B", "Member Length");
    const std::vector<AnchorRow> anchors = anchorTable(s);
    if (width == 0 || length == 0 || id < 1 || id > static_cast<long>(anchors.size()))
        return std::nullopt;
    const AnchorRow& a = anchors[static_cast<std::size_t>(id - 1)];
    const bool alongX = face == "X" || face == "-X";
    const double half = number(s, at("E", alongX ? width : length)) / 2;
    const double along = alongX ? a.x : a.z;
    return face.front() == '-' ? half + along : half - along;
}

// A strip as a line names it, "... the strip of anchor 3 toward -X[,]": its ca1 is that
// anchor's distance to the face, or less where a narrow, thin member limits it (D.6.2.4).
void expectNamedStripWithin(const xlsxtest::SavedSheet& s, const std::string& line, double ca1) {
    static const std::regex named(R"(the strip of anchor (\d+) toward (-?[XZ]),?$)");
    std::smatch m;
    if (!std::regex_search(line, m, named))
        return;
    if (const auto distance = printedEdgeDistance(s, std::stol(m[1].str()), m[2].str()))
        EXPECT_LE(ca1, *distance + 0.005) << line << ": ca1 beyond the anchor's distance";
}

// The value of the row in G, and the row's caption is the text given.
double valueOfRow(const xlsxtest::SavedSheet& s, int row) {
    EXPECT_GT(row, 0);
    return row > 0 ? number(s, at("G", row)) : 0;
}

// The anchor IDs of a line "Anchors 1, 3, 5 to 8: ...".
std::vector<int> anchorIds(const std::string& line) {
    std::vector<int> ids;
    const std::string list = line.substr(line.find(' ') + 1, line.find(':') - line.find(' ') - 1);
    std::istringstream in(list);
    for (std::string item; std::getline(in, item, ',');) {
        const auto to = item.find(" to ");
        const int first = std::stoi(item);
        const int last = to == std::string::npos ? first : std::stoi(item.substr(to + 4));
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
    }
    return ids;
}

// The bond strengths that a bonded group's pryout takes: each anchor's Na from the printed bond
// area, the factors its line names (the bond's psi ec,Na, psi ed,Na, psi p,Na and psi g,Na,
// printed in the pryout block under those names) and one anchor's strength,
// in proportion to da hef of the anchor table, whether the anchor resists tension or not (the
// pryout takes the concrete of every anchor), and Ncpg the mean of each anchor's lesser of Ncbg
// and Na.
void expectBondedPryoutReproduces(const xlsxtest::SavedSheet& s, int pryout, double ncbg,
                                  const std::vector<AnchorRow>& anchors) {
    const int bond = rowOf(s, "B", "Bond Strength", rowOf(s, "A", "BASIS - GROUP"));
    ASSERT_GT(bond, 0);
    const int area = rowOf(s, "C", "Ana = Bond area", pryout);
    ASSERT_GT(area, 0);
    double factors = valueOfRow(s, area) / valueBeside(s, "C", "Anao = ", bond);
    for (const char* factor : {"\u03A8ec,Na", "\u03A8ed,Na", "\u03A8p,Na", "\u03A8g,Na"})
        factors *= valueBeside(s, "C", factor, area);
    // The line names the factors it multiplies.
    const int equation = rowOf(s, "C", "N", rowOf(s, "C", "Nao", area + 1) + 1);
    EXPECT_EQ(s.text(at("E", equation)) + s.text(at("F", equation)),
              "\u03A8ec,Na\u03A8ed,Na\u03A8p,Na\u03A8g,Na")
        << s.text(at("C", equation));
    const int naoRow = rowOf(s, "C", "Nao", pryout + 1);
    const std::string naoText = s.text(at("C", naoRow));
    const AnchorRow& of =
        anchors.at(std::stoul(naoText.substr(naoText.find("of anchor ") + 10)) - 1);
    const double nao = valueOfRow(s, naoRow);
    const auto na = [&](const AnchorRow& a) {
        return factors * nao * a.diameter * a.embedment / (of.diameter * of.embedment);
    };
    const int ncpgRow = rowOf(s, "C", "Ncpg = ", pryout);
    const double ncpg = valueOfRow(s, ncpgRow);
    if (const int nag = rowOf(s, "C", "Nag = ", pryout); nag > 0 && nag < ncpgRow) {
        for (const AnchorRow& a : anchors)
            expectReproduced(valueOfRow(s, nag), na(a), "Nag, every anchor's Na");
        expectReproduced(ncpg, std::min(ncbg, valueOfRow(s, nag)), "Ncpg = min(Ncbg, Nag)");
        return;
    }
    const double n = valueBeside(s, "C", "n = Number of anchors = ", pryout);
    ASSERT_EQ(n, static_cast<double>(anchors.size()));
    double sum = 0;
    std::size_t listed = 0;
    for (int r = rowOf(s, "C", "Na = ", pryout) + 1; r < ncpgRow; ++r) {
        if (s.text(at("C", r)).rfind("Anchor", 0) != 0)
            continue;
        const std::vector<int> ids = anchorIds(s.text(at("C", r)));
        for (const int id : ids) {
            expectReproduced(valueOfRow(s, r), na(anchors.at(static_cast<std::size_t>(id - 1))),
                             "Na of anchor " + std::to_string(id));
            sum += std::min(ncbg, valueOfRow(s, r));
        }
        listed += ids.size();
    }
    EXPECT_EQ(listed, anchors.size()) << "every anchor on a line";
    expectReproduced(ncpg, sum / n, "Ncpg = sum of min(Ncbg, Na) / n");
}

TEST_F(PrintedReport, SeismicTensionLinesReproduceFromTheirPrintedInputs) {
    // The seismic combination governs in tension and in shear: its concrete design strengths
    // take 0.75 (ACI 318 D.3.3.3). Each line of its breakout, pullout and pryout blocks is
    // recomputed from the printed lines above it and from the basic strengths of one anchor
    // printed in the individual basis (Nb, Np); the last, the group's design strength, is the
    // capacity tables'.
    ASSERT_TRUE(resultfixtures::run(resultfixtures::seismicGrid(0.75f)));
    const grendolt::Main& main = resultfixtures::engine();
    const long governing = main.Anchors()->GoverningTensileLoadComb();
    ASSERT_EQ(governing, 2);
    ASSERT_EQ(main.Anchors()->GoverningShearLoadComb(), 2);
    const grendolt::cAnchorCapacity& g = resultfixtures::groupCapacity(governing);
    const xlsxtest::SavedSheet s(reportOfLastRun("basis-seismic-tension"));
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const double nb = valueBeside(s, "C", "Nb = Kc*", individual);
    const double np = valueBeside(s, "C", "Np = Abrg*8*fc'", individual);
    const int tension = rowOf(s, "A", "STRENGTH IN TENSION", rowOf(s, "A", "BASIS - GROUP"));
    ASSERT_GT(tension, 0);

    const int breakout = rowOf(s, "B", "Concrete Breakout Strength", tension);
    const double an = valueBeside(s, "C", "An = ", breakout);
    const double ano = valueBeside(s, "C", "Ano = ", breakout);
    double psi = 1;
    for (const char* factor : {"\u03A8ec,N", "\u03A8ed,N", "\u03A8c,N", "\u03A8cp,N"})
        psi *= valueBeside(s, "C", factor, breakout);
    const DesignLines b = readDesignLines(s, "Ncbg = ", "Ncbg", breakout, true);
    expectReproduced(b.strength, b.phi * an / ano * psi * nb, "Ncbg = phi (An/Ano) Nb psi");
    EXPECT_DOUBLE_EQ(b.seismic, 0.75);
    expectReproduced(b.group, b.strength * b.seismic, "Group Ncbg = Ncbg x seismic");
    expectReproduced(g.GroupTensileConcBreakoutStrength, b.group, "the capacity table's");

    // n as the steel block prints it: the four anchors in tension.
    const double inTension = valueBeside(s, "C", "n = Number of anchors in tension", tension);
    EXPECT_EQ(inTension, 4);
    const int pullout = rowOf(s, "B", "Concrete Pullout Strength", tension);
    const double psiCP = valueBeside(s, "C", "\u03A8c,P", pullout);
    const DesignLines p = readDesignLines(s, "Npn = ", "Npn", pullout, true);
    expectReproduced(p.strength, p.phi * psiCP * np * inTension, "Npn = phi psi c,P Np n");
    expectReproduced(p.group, p.strength * p.seismic, "Group Npn = Npn x seismic");
    expectReproduced(g.GroupTensilePulloutStrength, p.group, "the capacity table's");

    // Pryout: kcp times the group's breakout strength with every anchor in tension, here the
    // nominal strength of the breakout lines (the same combination, all four anchors in tension,
    // no eccentricity); one anchor's kcp times its Nb.
    const double ncbg = expectPryoutReproduces(s, "Ncbg", true, g);
    expectReproduced(ncbg, b.strength / b.phi, "Ncbg of pryout, the nominal breakout strength");
    const int single = rowOf(s, "B", "Concrete Pryout Strength", individual);
    expectReproduced(valueBeside(s, "C", "Vcp = Kcp*Nb", single),
                     valueBeside(s, "C", "Kcp = ", single) * nb, "Vcp = kcp Nb");
    testsupport::freshProgram();

    // The bonded grid in a seismic combination: its phi is the product of the two bond factors;
    // the reduction of bond strength for seismic loads and the increase for short-term loads are
    // printed above Nag, and the bond strength of one anchor they give.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.seismicRisk = 2;
    c.combinations = {{"1.2D + 1.0EQ", -12, 2}};
    resultfixtures::writeProject(c);
    kelvarin::projectData().BondSeismicReduction = 0.8f;
    // The product raises its bond strength for the concrete's strength and for short-term loads.
    kelvarin::projectData().BondIncreaseCompStrengthPct = 10;
    kelvarin::projectData().BondIncreaseShortTermPct = 20;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    const grendolt::cAnchorCapacity& bond = resultfixtures::groupCapacity(1);
    const xlsxtest::SavedSheet sb(reportOfLastRun("basis-seismic-bond"));
    const int individualB = rowOf(sb, "A", "BASIS - INDIVIDUAL");
    const int tensionB = rowOf(sb, "A", "STRENGTH IN TENSION", rowOf(sb, "A", "BASIS - GROUP"));
    const int start = rowOf(sb, "B", "Bond Strength", tensionB);
    ASSERT_GT(start, 0);
    double factors = valueBeside(sb, "C", "Ana = ", start) / valueBeside(sb, "C", "Anao = ", start);
    for (const char* factor : {"\u03A8ec,Na", "\u03A8ed,Na", "\u03A8p,Na", "\u03A8g,Na"})
        factors *= valueBeside(sb, "C", factor, start);
    const double strength =
        valueBeside(sb, "C", "Percent increase in bond strength for concrete", start);
    EXPECT_DOUBLE_EQ(strength, 10);
    const double nao = valueBeside(sb, "C", "Nao = ", start);
    // Nao is one anchor's basic bond strength as the run took it, the increase included.
    expectReproduced(nao,
                     resultfixtures::engine().Anchors()->Item(1)->Capacity->TensilePullOutStrength,
                     "Nao = tau pi da hef, increased");
    const double increase = valueBeside(sb, "C", "Percent increase in bond strength = ", start);
    EXPECT_DOUBLE_EQ(increase, 20);
    const double reduction = valueBeside(sb, "C", "Reduction in bond strength for seismic", start);
    EXPECT_DOUBLE_EQ(reduction, 0.8);
    const double loaded = valueBeside(sb, "C", "Nao' = Nao*(1 + Percent/100)*Reduction", start);
    expectReproduced(loaded, nao * (1 + increase / 100) * reduction, "Nao' = Nao x 1.2 x 0.8");
    // Every factor the line multiplies is named in it: phi (Ana/Anao) Nao' and the four psi.
    const int nagRow = rowOf(sb, "C", "Nag = ", start);
    EXPECT_EQ(sb.text(at("C", nagRow)), "Nag = \u03C6(Ana/Anao)Nao'");
    EXPECT_EQ(sb.text(at("E", nagRow)) + sb.text(at("F", nagRow)),
              "\u03A8ec,Na\u03A8ed,Na\u03A8p,Na\u03A8g,Na");
    const DesignLines n = readDesignLines(sb, "Nag = ", "Nag", start, true);
    expectReproduced(n.strength, n.phi * factors * loaded,
                     "Nag = phi (Ana/Anao) psi ec,Na psi ed,Na psi p,Na psi g,Na Nao'");
    expectReproduced(n.group, n.strength * n.seismic, "Group Nag = Nag x seismic");
    expectReproduced(bond.GroupTensilePulloutStrength, n.group, "the capacity table's");

    // Pryout of bonded anchors in this seismic combination: kcp times the lesser of the breakout
    // strength with every anchor in tension (here the nominal one of the breakout lines) and the
    // seismic bond strength the tension lines give (the factors above on Nao'); of one anchor,
    // the lesser of Nb and Nao.
    const DesignLines breakoutB = readDesignLines(
        sb, "Ncbg = ", "Ncbg", rowOf(sb, "B", "Concrete Breakout Strength", tensionB), true);
    const double ncpg = expectPryoutReproduces(sb, "Ncpg", true, bond);
    expectReproduced(ncpg, std::min(breakoutB.strength / breakoutB.phi, factors * loaded),
                     "Ncpg, the lesser of Ncbg and the seismic Nag");
    const int pryoutB =
        rowOf(sb, "B", "Concrete Pryout Strength", rowOf(sb, "A", "STRENGTH IN SHEAR", tensionB));
    expectBondedPryoutReproduces(sb, pryoutB, breakoutB.strength / breakoutB.phi, anchorTable(sb));
    EXPECT_EQ(sb.text(at("C", rowOf(sb, "C", "Nao", pryoutB))).rfind("Nao' = Seismic", 0), 0u);
    EXPECT_GT(
        rowOf(sb, "C", "Ncpg = Lesser of Ncbg and seismic Nag", rowOf(sb, "A", "BASIS - GROUP")),
        0);
    const double nbB = valueBeside(sb, "C", "Nb = Kc*", individualB);
    const double naoB = valueBeside(sb, "C", "Nao = ", individualB);
    // One anchor's Nao from its printed tau k and increase, with the anchor table's da 0.75 in
    // and hef 6 in, pi as 3.14159: the same Nao as the group's.
    const int bondB = rowOf(sb, "B", "Bond Strength", individualB);
    EXPECT_EQ(sb.text(at("C", rowOf(sb, "C", "Nao = ", bondB))),
              "Nao = Tk*pi*da*hef*(1 + Percent/100) = ");
    const double tauB = number(sb, at("G", bondB + 2));
    const double increaseB =
        valueBeside(sb, "C", "Percent increase in bond strength for concrete", bondB);
    expectReproduced(naoB, tauB * 3.14159 * 0.75 * 6 * (1 + increaseB / 100),
                     "Nao = tau pi da hef (1 + increase), one anchor");
    expectReproduced(naoB, nao, "the group's Nao");
    const int singleB = rowOf(sb, "B", "Concrete Pryout Strength", individualB);
    expectReproduced(valueBeside(sb, "C", "Vcp = Kcp*(Lesser of Nb and Nao)", singleB),
                     valueBeside(sb, "C", "Kcp = ", singleB) * std::min(nbB, naoB),
                     "Vcp = kcp min(Nb, Nao)");
}

TEST_F(PrintedReport, BondLineTakesTheGoverningCombinationsOwnFactors) {
    // A bonded group in uncracked concrete near the edges of a small pedestal (hef' 4.67 in of the
    // breakout under the anchors' 6 in): a moment lifts one side in the seismic combination,
    // which governs with two anchors in tension, while the last combination pulls all four.
    // Each combination has its own group factor psi g,Na: the line prints the governing one,
    // and Nao the anchors' own embedment.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.width = c.length = 20;
    c.seismicRisk = 2;
    c.concreteCondition = 1;
    c.combinations = {{"1.2D + 1.0EQ", -1, 1, 0, 0, 30}, {"0.9D", -0.5f, 0.5f}};
    resultfixtures::writeProject(c);
    kelvarin::projectData().BondSeismicReduction = 0.8f;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    grendolt::Main& main = resultfixtures::engine();
    ASSERT_EQ(main.Anchors()->GoverningTensileLoadComb(), 1);
    EXPECT_LT(main.Anchors()->EffEmbedmentDepthUsed(), 6);
    const xlsxtest::SavedSheet s(reportOfLastRun("basis-bond-governing"));
    const int start = rowOf(s, "B", "Bond Strength",
                            rowOf(s, "A", "STRENGTH IN TENSION", rowOf(s, "A", "BASIS - GROUP")));
    ASSERT_GT(start, 0);
    double factors = valueBeside(s, "C", "Ana = ", start) / valueBeside(s, "C", "Anao = ", start);
    for (const char* factor : {"\u03A8ec,Na", "\u03A8ed,Na", "\u03A8p,Na", "\u03A8g,Na"})
        factors *= valueBeside(s, "C", factor, start);
    // tau 1 ksi x 3.14159 x 0.75 in x 6 in
    EXPECT_NEAR(valueBeside(s, "C", "Nao = ", start), 1.0 * 3.14159 * 0.75 * 6, 0.0005);
    const double loaded = valueBeside(s, "C", "Nao' = ", start);
    const DesignLines n = readDesignLines(s, "Nag = ", "Nag", start, true);
    expectReproduced(n.strength, n.phi * factors * loaded, "Nag of the governing combination");
    expectReproduced(resultfixtures::groupCapacity(1).GroupTensilePulloutStrength, n.group,
                     "the capacity table's");
}

TEST_F(PrintedReport, LightweightConcreteFactorStandsInTheLinesThatUseIt) {
    // All-lightweight concrete, lambda 0.75 (ACI 318-08 D.3.6), and the same grid in
    // normal-weight concrete: the basic strengths Nb and Vb take lambda, and their lines name it
    // and print it above them. Nb recomputes from Kc, lambda, f'c (the concrete parameters) and
    // hef; Vb is the normal-weight one times the printed lambda. The group's breakout line of a
    // combination that is not seismic recomputes from its printed phi.
    struct Printed {
        std::vector<double> lambdas;
        double vb = 0;
    };
    auto report = [&](float lambda, Printed& p) {
        resultfixtures::writeProject(resultfixtures::castInGrid());
        kelvarin::projectData().LightweightConcreteFactor = lambda;
        ASSERT_TRUE(kelvarin::design::RunDesign());
        const xlsxtest::SavedSheet s(
            reportOfLastRun(lambda == 1 ? "normal-weight" : "lightweight"));
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        for (int r = rowOf(s, "D", "= Lightweight concrete factor", individual); r > 0;
             r = rowOf(s, "D", "= Lightweight concrete factor", r + 1)) {
            EXPECT_EQ(s.text(at("C", r)), "\u03BB");
            p.lambdas.push_back(number(s, at("G", r)));
        }
        // In the tension block and in each anchor's shear breakout block.
        ASSERT_GE(p.lambdas.size(), 2u) << "in the tension and the shear breakout blocks";
        for (const double each : p.lambdas)
            EXPECT_EQ(each, p.lambdas[0]);
        const int nbRow = rowOf(s, "C", "Nb = ", individual);
        EXPECT_EQ(s.text(at("C", nbRow)),
                  "Nb = Kc*\u03BB*sqr(fc')*(hef^1.5) or 16*\u03BB*sqr(fc')*(hef^5/3) = ");
        const double kc = valueBeside(s, "C", "Kc = ", individual);
        const double hef = valueBeside(s, "C", "hef = ", individual);
        const double fc = number(s, at("D", rowOf(s, "A", "Compressive Strength")));
        const double nb = number(s, at("G", nbRow));
        // Nb = kc lambda sqrt(f'c) hef^1.5 (D-7), in pounds
        expectReproduced(nb, kc * p.lambdas[0] * std::sqrt(fc) * std::pow(hef, 1.5) / 1000,
                         "Nb = kc lambda sqrt(f'c) hef^1.5");
        EXPECT_NE(s.text(at("C", rowOf(s, "C", "Nsb = ", individual))).find("*\u03BB*"),
                  std::string::npos);
        const int vbRow = rowOf(s, "C", "Vb = ", individual);
        EXPECT_EQ(s.text(at("C", vbRow)), "Vb = 7*(l/do)^0.2*sqr(do)*\u03BB*sqr(fc')*(");
        p.vb = number(s, at("G", vbRow));

        const long governing = resultfixtures::engine().Anchors()->GoverningTensileLoadComb();
        const int breakout =
            rowOf(s, "B", "Concrete Breakout Strength",
                  rowOf(s, "A", "STRENGTH IN TENSION", rowOf(s, "A", "BASIS - GROUP")));
        double factors =
            valueBeside(s, "C", "An = ", breakout) / valueBeside(s, "C", "Ano = ", breakout);
        for (const char* factor : {"\u03A8ec,N", "\u03A8ed,N", "\u03A8c,N", "\u03A8cp,N"})
            factors *= valueBeside(s, "C", factor, breakout);
        const DesignLines b = readDesignLines(s, "Ncbg = ", "Ncbg", breakout, false);
        expectReproduced(b.strength, b.phi * factors * nb, "Ncbg = phi (An/Ano) Nb psi");
        expectReproduced(resultfixtures::groupCapacity(governing).GroupTensileConcBreakoutStrength,
                         b.group, "the capacity table's");
        testsupport::freshProgram();
    };
    Printed normal, light;
    report(1.0f, normal);
    report(0.75f, light);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(normal.lambdas.front(), 1);
    EXPECT_EQ(light.lambdas.front(), 0.75);
    expectReproduced(light.vb, light.lambdas[1] * normal.vb, "Vb of lambda 0.75");
}

TEST_F(PrintedReport, BondAreaIsTheGoverningCombinations) {
    // A moment lifts one side of the group: the governing combination's bond area covers the
    // anchors in tension alone, smaller than the whole group's.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.combinations = {{"1.2D + 1.6L", -1, 1, 0, 0, 30}, {"0.9D", -0.5f, 0.5f}};
    const xlsxtest::SavedSheet s(report(c, "bond"));
    grendolt::Main& main = resultfixtures::engine();
    const long governing = main.Anchors()->GoverningTensileLoadComb();
    ASSERT_GE(governing, 1);
    const float record =
        main.Anchors()->oTensionBondStrengthObject()->Item(governing)->TensileGroupBreakOutArea;
    const int row = rowOf(s, "C", "Ana = ", rowOf(s, "A", "BASIS - GROUP"));
    ASSERT_GT(row, 0);
    EXPECT_NEAR(number(s, at("G", row)), record, 0.001);
}

TEST_F(PrintedReport, SeismicBondLinesGiveTheReductionTheRunTook) {
    // The bonded grid (tau_cr 1.0 ksi) in a seismic combination, its product giving a seismic
    // bond stress of its own, 0.6 ksi: the reduction printed is the one the run took, 0.6 / 1.0
    // = 0.6 (the 0.8 entered is for products without one), and Nag reproduces from the lines.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.seismicRisk = 2;
    c.combinations = {{"1.2D + 1.0EQ", -12, 2}};
    resultfixtures::writeProject(c);
    kelvarin::projectData().BondSeismicReduction = 0.8f;
    kelvarin::projectData().PostInstalledAnchorData->SeismicTensionPullOutStrength = 0.6f;
    kelvarin::projectData().PostInstalledAnchorData->ConsiderSeismicTensilePullOutStrength = true;
    ASSERT_TRUE(kelvarin::design::RunDesign());
    const xlsxtest::SavedSheet s(reportOfLastRun("basis-seismic-own-bond"));
    const int start = rowOf(s, "B", "Bond Strength",
                            rowOf(s, "A", "STRENGTH IN TENSION", rowOf(s, "A", "BASIS - GROUP")));
    ASSERT_GT(start, 0);
    const double reduction = valueBeside(s, "C", "Reduction in bond strength for seismic", start);
    EXPECT_NEAR(reduction, 0.6, 0.0005);
    const double nao = valueBeside(s, "C", "Nao = ", start);
    const double increase = valueBeside(s, "C", "Percent increase in bond strength = ", start);
    const double loaded = valueBeside(s, "C", "Nao' = Nao*(1 + Percent/100)*Reduction", start);
    expectReproduced(loaded, nao * (1 + increase / 100) * reduction, "Nao' with the reduction");
    double factors = valueBeside(s, "C", "Ana = ", start) / valueBeside(s, "C", "Anao = ", start);
    for (const char* factor : {"\u03A8ec,Na", "\u03A8ed,Na", "\u03A8p,Na", "\u03A8g,Na"})
        factors *= valueBeside(s, "C", factor, start);
    const DesignLines n = readDesignLines(s, "Nag = ", "Nag", start, true);
    expectReproduced(n.strength, n.phi * factors * loaded, "Nag = phi (Ana/Anao) psi Nao'");
}

TEST_F(PrintedReport, NoMarkBesideTheCodesOwnKcAndPsiCpN) {
    const xlsxtest::SavedSheet s(report(resultfixtures::castInGrid(), "marks"));
    const int kc = rowOf(s, "C", "Kc = ");
    ASSERT_GT(kc, 0);
    EXPECT_EQ(s.text(at("G", kc)), "24.00");
    EXPECT_EQ(s.text(at("H", kc)), "");
    const int psiCp = rowOf(s, "C", "\u03A8cp,N", rowOf(s, "A", "BASIS - GROUP"));
    ASSERT_GT(psiCp, 0);
    EXPECT_EQ(s.text(at("G", psiCp)), "1.00");
    EXPECT_EQ(s.text(at("H", psiCp)), "");
}

TEST_F(PrintedReport, SideFaceBlowoutThatDoesNotApplyReadsNotAvailable) {
    // Headed bolts far from the edges keep their phi; post-installed anchors, for which the run
    // gives none (0), read N/A there too.
    for (const bool postInstalled : {false, true}) {
        SCOPED_TRACE(postInstalled ? "post-installed" : "cast-in");
        const xlsxtest::SavedSheet s(
            report(postInstalled ? resultfixtures::mechanical() : resultfixtures::castInGrid(),
                   postInstalled ? "side-face-post-installed" : "side-face"));
        const int title =
            rowOf(s, "A", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE SIDEFACE BLOWOUT STRENGTH");
        ASSERT_GT(title, 0);
        ASSERT_FALSE(s.text(at("A", title + 6)).empty());
        for (int r = title + 6; !s.text(at("A", r)).empty(); ++r) {
            EXPECT_EQ(s.text(at("C", r)), "N/A") << r;
            if (postInstalled) {
                EXPECT_EQ(s.text(at("D", r)), "N/A") << r;
            } else {
                EXPECT_NE(s.text(at("D", r)), "N/A") << r; // phi stands
                EXPECT_FALSE(s.text(at("D", r)).empty()) << r;
            }
            EXPECT_EQ(s.text(at("E", r)), "N/A") << r;
        }
        testsupport::freshProgram();
    }
}

TEST_F(PrintedReport, IndividualRowsGroupAnchorsWithTheSameStrengths) {
    // Anchor 1 out of tension, as a moment leaves it: no steel or pullout strength of its own,
    // while anchors 2 to 4 keep theirs.
    ASSERT_TRUE(resultfixtures::run(resultfixtures::castInGrid()));
    const grendolt::collAnchors& group = *resultfixtures::engine().Anchors();
    grendolt::cAnchor& first = *group.Item(1);
    first.HasTension = false;
    first.Capacity->TensileSteelStrength = 0;
    first.Capacity->TensilePullOutStrength = 0;
    const xlsxtest::SavedSheet s(reportOfLastRun("individual"));

    const int title = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    ASSERT_GT(title, 0);
    long expectedNext = 1;
    for (int r = title + 6; !s.text(at("A", r)).empty(); ++r) {
        // "2" or "3 To 4": the anchors the row stands for, in order.
        const std::string ids = s.text(at("A", r));
        const auto to = ids.find(" To ");
        const long first = std::stol(ids.substr(0, to));
        const long last = to == std::string::npos ? first : std::stol(ids.substr(to + 4));
        EXPECT_EQ(first, expectedNext) << ids;
        expectedNext = last + 1;
        for (long id = first; id <= last; ++id) {
            const grendolt::cAnchorCapacity& a = *group.Item(id)->Capacity;
            if (!group.Item(id)->HasTension) {
                // No tension strength for an anchor that resists no tension, as in the HTML.
                for (const char* column : {"B", "C", "D", "E"})
                    EXPECT_EQ(s.text(at(column, r)), "N/A") << id << column;
            } else {
                EXPECT_NEAR(number(s, at("B", r)), a.TensileSteelStrength, 0.001) << id;
                EXPECT_NEAR(number(s, at("D", r)), a.TensilePullOutStrength, 0.001) << id;
            }
            EXPECT_NEAR(number(s, at("F", r)), a.ShearSteelStrength, 0.001) << id;
            EXPECT_NEAR(number(s, at("G", r)), a.ShearConcBreakOutStrength, 0.001) << id;
        }
    }
    EXPECT_EQ(expectedNext, group.Count() + 1) << "every anchor has its row";
    EXPECT_EQ(s.text(at("A", title + 6)), "1");
    EXPECT_EQ(s.text(at("I", title + 6)), "No Tension");
    // Anchors 2 to 4 share their tension strengths but not their shear breakout, which each
    // takes from its own edge distances (ACI 318 D.6.2): anchor 2 stands alone in its row.
    EXPECT_EQ(s.text(at("A", title + 7)), "2");
}

// ---------------------------------------------------------------- every line

// Where a strip's Vb takes in anchors of other strips near its line, the Vb line at vbRow sums
// them, "Vb = Vb,A + w,N*(min(Vb,A, Vb,N) - Vb,A) + ...", over the lines above it: Vb,A of the l
// of anchor A, and of each near anchor N its l, Vb,N, e,N, dm,N and w,N = 1 - e,N/dm,N; each Vb
// of its own l at ca1. Returns the Vb those lines give; nothing where Vb is one anchor's.
std::optional<double> rebuiltBlend(const xlsxtest::SavedSheet& s, int vbRow, double ca1,
                                   const std::function<double(double, std::optional<double>)>& vb) {
    const std::string caption = s.text(at("C", vbRow));
    std::smatch own;
    if (!std::regex_search(caption, own, std::regex(R"(^Vb = Vb,(\d+) )")))
        return std::nullopt;
    // The nearest line above the Vb line that starts with text.
    const auto above = [&](const std::string& text) {
        for (int r = vbRow - 1; r > vbRow - 60; --r)
            if (s.text(at("C", r)).rfind(text, 0) == 0)
                return r;
        ADD_FAILURE() << text << " above " << caption;
        return vbRow;
    };
    const auto ofAnchor = [&](const std::string& id) {
        const double l =
            valueOfRow(s, above("l = Load bearing length of anchor " + id + ", min(hef, 8*do)"));
        const double printed = valueOfRow(s, above("Vb," + id + " = "));
        expectReproduced(printed, vb(ca1, l), "Vb," + id + " of its l at ca1");
        return printed;
    };
    const double first = ofAnchor(own[1].str());
    double sum = first, before = first, least = first;
    const std::regex term(R"(w,(\d+)\*)");
    for (auto it = std::sregex_iterator(caption.begin(), caption.end(), term);
         it != std::sregex_iterator(); ++it) {
        const std::string id = (*it)[1].str();
        least = std::min(least, ofAnchor(id));
        const double e = valueOfRow(s, above("e," + id + " = Offset of anchor " + id));
        const double dm = valueOfRow(s, above("dm," + id + " = Mean diameter of anchor " + id));
        const double w = valueOfRow(s, above("w," + id + " = Weight of anchor " + id));
        expectReproduced(w, 1 - e / dm, "w," + id + " = 1 - e/dm");
        sum += w * (least - before);
        before = least;
    }
    return sum;
}

// The design strength parallel to an edge: every line of its block recomputed, and the last the
// run's.
void expectParallelReproduces(const xlsxtest::SavedSheet& s, int from, const std::string& direction,
                              const grendolt::cAnchorCapacity& g,
                              const std::function<double(double, std::optional<double>)>& vb) {
    const double kept = direction == "X" ? g.ShearParallelConcBreakOutStrengthX
                                         : g.ShearParallelConcBreakOutStrengthZ;
    const int start = rowOf(s, "C", "Parallel to the edge", from);
    ASSERT_GT(start, 0);
    double factors = valueBeside(s, "C", "Av = ", start) / valueBeside(s, "C", "Avo = ", start) *
                     valueBeside(s, "C", "Vb = ", start);
    for (const char* factor : {"\u03A8ec,V", "\u03A8ed,V", "\u03A8c,V", "\u03A8h,V"}) {
        factors *= valueBeside(s, "C", factor, start);
        EXPECT_FALSE(s.text(at("I", rowOf(s, "C", factor, start))).empty())
            << factor << " parallel: its equation";
    }
    // The strip's own ca1, from which its Avo and Vb (the le, do and lambda of the individual
    // lines, or the le of the strip's anchor printed above its Vb).
    const double ca1 = valueBeside(s, "D", "Effective edge distance of the strip", start);
    expectNamedStripWithin(s, s.text(at("C", start)), ca1);
    expectReproduced(valueBeside(s, "C", "Avo = ", start), 4.5 * ca1 * ca1, "Avo = 4.5 ca1^2");
    std::optional<double> le;
    if (const int own = rowOf(s, "C", "l = Load bearing length", start);
        own > 0 && own < rowOf(s, "C", "Vb = ", start))
        le = valueOfRow(s, own);
    const int vbRow = rowOf(s, "C", "Vb = ", start);
    const std::optional<double> blend = rebuiltBlend(s, vbRow, ca1, vb);
    expectReproduced(valueOfRow(s, vbRow), blend ? *blend : vb(ca1, le), "Vb of the strip's ca1");
    EXPECT_DOUBLE_EQ(valueBeside(s, "C", "\u03A8ed,V", start), 1.0); // parallel to an edge
    const double phi = valueBeside(s, "D", "= Strength reduction factor", start);
    int row = rowOf(s, "C", "Vp = 2", start);
    const double strength = valueOfRow(s, row);
    expectReproduced(strength, phi * 2 * factors, "Vp = 2 phi (Av/Avo) Vb psi");
    double share = 1, seismic = 1;
    for (++row; s.text(at("C", row)).rfind("Vcbg (Parallel", 0) != 0; ++row) {
        ASSERT_LT(row, start + 20);
        if (s.text(at("C", row)).rfind("Vstrip/V", 0) == 0)
            share = shareOfRow(s, row);
        if (s.text(at("C", row)).rfind("Seismic", 0) == 0)
            seismic = valueOfRow(s, row);
    }
    const double last = valueOfRow(s, row);
    expectReproduced(last, strength * seismic / share, "Vp x seismic / share");
    expectReproduced(kept, last, "the run's parallel strength");
}

// A cac line as its caption says: a multiple of hef ("cac = 2.00*hef, ...") recomputes from it,
// another names whose value it is.
void expectCacReproduces(const xlsxtest::SavedSheet& s, int row, double hef) {
    ASSERT_GT(row, 0);
    const std::string caption = s.text(at("C", row));
    if (const auto times = caption.find("*hef"); times != std::string::npos && times < 12) {
        expectReproduced(valueOfRow(s, row), std::stod(caption.substr(6)) * hef, caption);
        return;
    }
    EXPECT_NE(caption.find("'s value"), std::string::npos) << caption;
}

// psi g,Na of a block (D.5.5.1) from the lines above it: psi g,Na0 = sqrt(nt) - (sqrt(nt) - 1)
// (tau k / tau k,max)^1.5 (1 where not above 0), then psi g,Na0 + (s/Scr)^0.5 (1 - psi g,Na0)
// with s/Scr at most 1, at least 1.
void expectGroupFactorReproduces(const xlsxtest::SavedSheet& s, int from, double scr, double tkMax,
                                 double tk) {
    // n of the anchors in tension, of those resisting tension (of a combination without
    // tension) or of every anchor (of the pryout), whichever the block names first.
    int count = 0;
    for (const char* caption :
         {"n = Number of anchors in tension", "n = Number of anchors resisting tension",
          "n = Number of anchors = "}) {
        const int row = rowOf(s, "C", caption, from);
        if (row > 0 && (count == 0 || row < count))
            count = row;
    }
    ASSERT_GT(count, 0);
    ASSERT_LT(count, from + 30);
    const double nt = valueOfRow(s, count);
    // No anchor (a combination not carried where none is set to resist tension): no group, the
    // factor of a single anchor.
    if (nt == 0) {
        EXPECT_EQ(valueBeside(s, "C", "\u03A8g,Na0", from), 1.0);
        return;
    }
    double base = std::sqrt(nt) - (std::sqrt(nt) - 1) * std::pow(tk / tkMax, 1.5);
    if (base <= 0)
        base = 1;
    const double printedBase = valueBeside(s, "C", "\u03A8g,Na0", from);
    expectReproduced(printedBase, base, "psi g,Na0 = sqrt(n) - (sqrt(n) - 1)(Tk/Tk,max)^1.5");
    // One anchor has no spacing: psi g,Na is its psi g,Na0 (sqrt(1) - 0 = 1).
    if (nt == 1) {
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "s = Spacing", from))), "N/A");
        expectReproduced(valueBeside(s, "C", "\u03A8g,Na", from), printedBase, "psi g,Na of one");
        return;
    }
    const double spacing = valueBeside(s, "C", "s = Spacing", from);
    expectReproduced(
        valueBeside(s, "C", "\u03A8g,Na", from),
        std::max(1.0, printedBase + std::sqrt(std::min(spacing / scr, 1.0)) * (1 - printedBase)),
        "psi g,Na = psi g,Na0 + (s/Scr)^0.5 (1 - psi g,Na0)");
}

// The row of the group's own embedment, its shallowest anchor's, at or below from: of "the
// anchors" where all are embedded alike, of "the shallowest" named where they differ; 0 where
// none is printed.
int groupEmbedmentRow(const xlsxtest::SavedSheet& s, int from) {
    const int alike = rowOf(s, "C", "hef = Embedment of the anchors = ", from);
    const int shallowest = rowOf(s, "C", "hef = Embedment of the shallowest, anchor", from);
    return alike == 0 ? shallowest : shallowest == 0 ? alike : std::min(alike, shallowest);
}

// The bond block's Scr, psi p,Na and psi g,Na recomputed from the lines printed above them: the
// uncracked bond stress (with the increase for the concrete's strength), da of anchor 1 and the
// group's hef, its shallowest anchor's (printed where it is not the hef above), ca,min and cac,
// kc and f'c.
void expectBondFactorsReproduce(const xlsxtest::SavedSheet& s, int tension, int bond,
                                double hefUsed, double fc, double da) {
    const int own = groupEmbedmentRow(s, bond);
    const int scrRow = rowOf(s, "C", "Scr = ", bond);
    ASSERT_GT(scrRow, 0);
    const double hef = own > 0 && own < scrRow ? valueOfRow(s, own) : hefUsed;
    double tau = valueBeside(s, "C", "Tk,uncr = ", bond);
    if (const int raised = rowOf(s, "C", "Tk,uncr' = ", bond); raised > 0 && raised < scrRow) {
        const double percent =
            valueBeside(s, "C", "Percent increase in bond strength for concrete", bond);
        expectReproduced(valueOfRow(s, raised), tau * (1 + percent / 100),
                         "Tk,uncr' = Tk,uncr (1 + Percent/100)");
        tau = valueOfRow(s, raised);
    }
    const double scr = valueOfRow(s, scrRow);
    expectReproduced(scr, std::min(3 * hef, 20 * da * std::sqrt(tau / 1.45)),
                     "Scr = 20 da sqrt(Tk,uncr/1.45) <= 3 hef");
    // The bond's own psi ec,Na = 1 / (1 + e'N / ccr,Na) each way, recomputed from the
    // eccentricities and ccr,Na = Scr/2 printed above it; where the person gave psi ec,N (the
    // line marked), the lesser of that and 1 / (1 + e'N / ccr,Na) at the e'N printed for their
    // value. With ccr,Na no more than 1.5 hef it is never above the breakout's psi ec,N. psi
    // ed,Na with its formula and equation, 0.7 + 0.3 ca,min / ccr,Na, at most 1, where ca,min is
    // printed above it and the factor is not the person's.
    const int psiEc = labelRow(s, "C", "\u03A8ec,Na", bond);
    ASSERT_GT(psiEc, 0);
    {
        const bool given = !s.text(at("H", psiEc)).empty();
        EXPECT_EQ(s.text(at("D", psiEc)), given ? " Lesser at the run's eN' and the given's"
                                                : " 1/(1 + eN'x/Ccr,Na)*1/(1 + eN'z/Ccr,Na)");
        const double ccr = valueBeside(s, "C", "Ccr,Na = Scr/2 = ", bond);
        expectReproduced(ccr, scr / 2, "ccr,Na = Scr/2");
        const double eX = valueBeside(s, "C", "eN'x = ", bond);
        const double eZ = valueBeside(s, "C", "eN'z = ", bond);
        double psi = 1 / (1 + eX / ccr) / (1 + eZ / ccr);
        if (given)
            psi = std::min(psi, 1 / (1 + valueBeside(s, "C", "eN' = Of the given", bond) / ccr));
        expectReproduced(valueOfRow(s, psiEc), psi,
                         "psi ec,Na = 1/(1 + eN'x/ccr,Na) x 1/(1 + eN'z/ccr,Na)");
        const int breakout = rowOf(s, "B", "Concrete Breakout Strength", tension);
        EXPECT_LE(valueOfRow(s, psiEc), valueBeside(s, "C", "\u03A8ec,N", breakout) + 0.0005);
    }
    const int psiEd = labelRow(s, "C", "\u03A8ed,Na", bond);
    EXPECT_EQ(s.text(at("D", psiEd)), " 0.7 + 0.3*(Ca,min/(Scr/2)) <= 1");
    EXPECT_FALSE(s.text(at("I", psiEd)).empty()) << s.text(at("C", psiEd)) << ": its equation";
    if (const int caMin = rowOf(s, "C", "Ca,min = ", tension);
        caMin > 0 && caMin < psiEd && s.text(at("H", psiEd)).empty())
        expectReproduced(valueOfRow(s, psiEd),
                         std::min(1.0, 0.7 + 0.3 * valueOfRow(s, caMin) / (scr / 2)),
                         "psi ed,Na = 0.7 + 0.3 ca,min/(Scr/2)");
    const int psiP = labelRow(s, "C", "\u03A8p,Na", bond);
    if (s.text(at("D", psiP)) == " max(Ca,min, Scr/2)/cac <= 1") {
        const int cac = rowOf(s, "C", "cac = ", tension);
        ASSERT_GT(cac, 0);
        ASSERT_LT(cac, psiP);
        expectReproduced(
            valueOfRow(s, psiP),
            std::min(1.0, std::max(valueBeside(s, "C", "Ca,min = ", tension), scr / 2) /
                              valueOfRow(s, cac)),
            "psi p,Na = max(ca,min, Scr/2)/cac");
    } else {
        EXPECT_EQ(valueOfRow(s, psiP), 1) << "psi p,Na without cac";
    }
    const double tkMax = valueBeside(s, "C", "Tk,max = ", bond);
    expectReproduced(
        tkMax, valueBeside(s, "C", "kc = ", bond) * std::sqrt(fc * hef) / (1000 * 3.14159265 * da),
        "Tk,max = kc sqrt(f'c hef)/(1000 pi da)");
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    expectGroupFactorReproduces(s, bond, scr, tkMax,
                                valueBeside(s, "D", "= Characteristic bond stress",
                                            rowOf(s, "B", "Bond Strength", individual)));
}

// The individual lines that follow Nb and Np: in uncracked concrete Ncb = psi c,N Nb and Npn =
// psi c,P Np (ACI 318-08 D.5.2.6, D.5.3.6), each with its factor on the line above under its
// symbol; then the pryout, kcp times the strength its line names (D.6.3.1), of a bonded anchor
// the lesser of that and its bond strength Nao.
void expectIndividualStrengthsReproduce(const xlsxtest::SavedSheet& s, int individual,
                                        int groupBasis, double nb) {
    const auto individualRow = [&](const std::string& text) {
        const int row = rowOf(s, "C", text, individual);
        return row > 0 && row < groupBasis ? row : 0;
    };
    std::map<std::string, double> strength{{"Nb", nb}};
    if (const int np = individualRow("Np = "); np > 0 && s.text(at("G", np)) != "N/A")
        strength["Np"] = valueOfRow(s, np);
    const std::tuple<std::string, std::string, std::string> factored[] = {
        {"Ncb", "Nb", "\u03A8c,N"}, {"Npn", "Np", "\u03A8c,P"}};
    for (const auto& [name, basic, psi] : factored) {
        const int row = individualRow(name + " = ");
        if (row == 0 || !strength.count(basic))
            continue;
        EXPECT_EQ(s.text(at("C", row)), name + " = " + psi + "*" + basic + " = ");
        EXPECT_EQ(s.text(at("C", row - 1)), psi) << name << ": the factor's symbol";
        EXPECT_EQ(s.text(at("D", row - 1)), "= Cracking factor, uncracked concrete = ");
        strength[name] = valueOfRow(s, row);
        expectReproduced(strength[name], valueOfRow(s, row - 1) * strength[basic],
                         name + " = " + psi + " " + basic);
    }
    const int vcp = individualRow("Vcp = Kcp*");
    ASSERT_GT(vcp, 0);
    // A pryout block of its own anchors prints the strengths it takes, each that anchor's own.
    int block = vcp;
    while (s.text(at("B", block)).empty())
        --block;
    if (s.text(at("B", block)) != "Concrete Pryout Strength") {
        for (int r = block + 1; r < vcp; ++r)
            if (const std::string c = s.text(at("C", r));
                c.find(" Breakout strength of anchor ") != std::string::npos ||
                c.rfind("Nao = Bond strength", 0) == 0)
                strength[c.substr(0, c.find(' '))] = valueOfRow(s, r);
    }
    const std::string equation = s.text(at("C", vcp));
    const std::string lesser = "Vcp = Kcp*(Lesser of ";
    const bool bond = equation.rfind(lesser, 0) == 0;
    const std::size_t from = bond ? lesser.size() : std::string("Vcp = Kcp*").size();
    const std::string name = equation.substr(from, equation.find(' ', from) - from);
    ASSERT_TRUE(strength.count(name)) << equation;
    double taken = strength[name];
    if (bond) {
        EXPECT_EQ(equation, lesser + name + " and Nao) = ");
        taken = std::min(taken, strength.count("Nao") ? strength["Nao"]
                                                      : valueOfRow(s, individualRow("Nao = ")));
    }
    expectReproduced(valueOfRow(s, vcp), valueBeside(s, "C", "Kcp = ", block) * taken, equation);
}

// The row of the individual capacity table that stands for anchor id ("3" or "2 To 5"); 0 when
// none does.
int individualRowOf(const xlsxtest::SavedSheet& s, long id) {
    const int title = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    for (int r = title + 6; title > 0 && !s.text(at("A", r)).empty(); ++r) {
        const std::string ids = s.text(at("A", r));
        const auto to = ids.find(" To ");
        const long first = std::stol(ids);
        const long last = to == std::string::npos ? first : std::stol(ids.substr(to + 4));
        if (first <= id && id <= last)
            return r;
    }
    return 0;
}

// The last line of the individual basis block whose title (in B) is the first at or below from:
// the last row with a value before the next title.
int lastLineOfBlock(const xlsxtest::SavedSheet& s, const std::string& title, int from) {
    const int start = rowOf(s, "B", title, from);
    EXPECT_GT(start, 0) << title;
    int last = 0;
    for (int r = start + 1;
         start > 0 && s.text(at("A", r)).empty() && s.text(at("B", r)).empty() && r < start + 40;
         ++r)
        if (!s.text(at("G", r)).empty())
            last = r;
    EXPECT_GT(last, 0) << title;
    return last;
}

// The single-anchor shear breakout blocks of a grid, one for each row of the individual table
// that takes shear, each recomputed from its own lines: the anchor's Ca1 toward the loaded face,
// where both side distances and ha are under 1.5 Ca1 the Ca1 taken = max(Ca2max, ha)/1.5 (ACI
// 318-08 D.6.2.4), Vb = k (l/do)^0.2 sqrt(do) lambda sqrt(f'c) Ca1^1.5 (D-24), and parallel to an
// edge 2 Vb of the Ca1 toward the face across (D.6.2.1(c)); its last line the table's value in
// the row of the anchors it names.
void expectOwnBreakoutBlocksReproduce(
    const xlsxtest::SavedSheet& s, int individual, int groupBasis,
    const std::function<double(double, std::optional<double>)>& vb, double hefUsed) {
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    const int pryout = rowOf(s, "B", "Concrete Pryout Strength", shear);
    const std::regex title("Concrete Breakout Strength, anchors? ([0-9]+)( To ([0-9]+))?");
    int blocks = 0;
    for (int b = rowOf(s, "B", "Concrete Breakout Strength", shear); b > 0 && b < pryout;
         b = rowOf(s, "B", "Concrete Breakout Strength", b + 1)) {
        ++blocks;
        std::smatch m;
        const std::string text = s.text(at("B", b));
        ASSERT_TRUE(std::regex_match(text, m, title)) << text;
        const std::string ids = m[2].matched ? m[1].str() + " To " + m[3].str() : m[1].str();
        int r = b + 1;
        std::optional<double> le;
        std::optional<double> ca1;
        double ca2max = 0, ha = 0;
        double value = 0;
        // To the next block: a split row's block holds the lines of each of its anchors.
        for (; s.text(at("B", r)).empty() && r < pryout; ++r) {
            const std::string c = s.text(at("C", r)), d = s.text(at("D", r));
            if (d.rfind("Edge distance", 0) == 0)
                ca1 = valueOfRow(s, r);
            else if (c.rfind("Ca2max = ", 0) == 0)
                ca2max = valueOfRow(s, r);
            else if (c.rfind("ha = ", 0) == 0)
                ha = valueOfRow(s, r);
            else if (c.rfind("Ca1 = Limited, max(Ca2max, ha)/1.5", 0) == 0) {
                expectReproduced(valueOfRow(s, r), std::max(ca2max, ha) / 1.5,
                                 "Ca1 = max(Ca2max, ha)/1.5 of " + ids);
                ca1 = valueOfRow(s, r);
            } else if (c.rfind("l = Load bearing length", 0) == 0)
                le = valueOfRow(s, r);
            else if (c.rfind("Vb = ", 0) == 0) {
                ASSERT_TRUE(ca1.has_value()) << ids;
                value = valueOfRow(s, r);
                expectReproduced(value, vb(*ca1, le.value_or(hefUsed)), "Vb of " + ids);
                ca1.reset();
            } else if (c.rfind("Vcb = Parallel to the edge, 2*Vb", 0) == 0) {
                expectReproduced(valueOfRow(s, r), 2 * value, "Vcb = 2 Vb of " + ids);
                value = valueOfRow(s, r);
            }
        }
        const int row = rowOf(s, "A", ids, rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES"));
        ASSERT_GT(row, 0) << ids;
        ASSERT_LT(row, individual) << ids;
        EXPECT_EQ(s.text(at("A", row)), ids);
        EXPECT_NEAR(number(s, at("G", row)), value, 0.0011) << "the table's breakout of " << ids;
    }
    EXPECT_GT(blocks, 0);
    EXPECT_LT(pryout, groupBasis);
}

// Of a round or octagonal member, the side-face blowout's Ca2 on the row given, square to c along
// the tangent of the member's circle: sqrt(c (D - c)), D printed on the line above it. Returns
// whether the block printed it so.
bool expectRoundCa2Reproduces(const xlsxtest::SavedSheet& s, int ca2, double c,
                              const std::string& what) {
    if (s.text(at("C", ca2 - 1)).rfind("D = ", 0) != 0)
        return false; // Ca2 to a face square to the edge
    expectReproduced(valueOfRow(s, ca2), std::sqrt(c * (valueOfRow(s, ca2 - 1) - c)),
                     "Ca2 = sqrt(c (D - c)) of " + what);
    return true;
}

// The single-anchor side-face blowout blocks (D.5.4.1), each recomputed from its own lines: c,
// Ca2 (of a round or octagonal member from c and D), the corner factor (1 + Ca2/c)/4 where Ca2 <
// 3c, and Nsb = 160 c sqrt(Abrg) lambda sqrt(f'c) times it, with Abrg, lambda and f'c printed
// above; where the table splits its rows, one block for each row in tension, named for its
// anchors, whose last line is the table's value in that row ("N/A" where side-face blowout does
// not concern them). Sets round, where given, where a block's Ca2 is a round member's.
void expectSideFaceBlocksReproduce(const xlsxtest::SavedSheet& s, bool* round = nullptr) {
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    ASSERT_GT(shear, individual);
    const double fc = number(s, at("D", rowOf(s, "A", "Compressive Strength")));
    const int table = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    const std::string heading = "Concrete Side-face Blowout Strength";
    const std::regex title(heading + ", anchors? ([0-9]+)( To ([0-9]+))?");
    int blocks = 0;
    for (int b = rowOf(s, "B", heading, individual); b > 0 && b < shear;
         b = rowOf(s, "B", heading, b + 1)) {
        ++blocks;
        const int nsb = rowOf(s, "C", "Nsb = ", b);
        ASSERT_GT(nsb, b);
        ASSERT_LT(nsb, b + 6);
        const std::string printed = s.text(at("G", nsb));
        if (printed != "N/A") {
            const double abrg = valueBeside(s, "C", "Abrg = ", individual);
            const double lambda = valueBeside(s, "D", "= Lightweight concrete factor", individual);
            const double c = valueBeside(s, "C", "c = ", b);
            const double ca2 = valueBeside(s, "C", "Ca2 = ", b);
            if (expectRoundCa2Reproduces(s, rowOf(s, "C", "Ca2 = ", b), c, s.text(at("B", b))) &&
                round)
                *round = true;
            const double factor = valueBeside(s, "C", "Corner factor", b);
            expectReproduced(factor, ca2 < 3 * c ? (1 + ca2 / c) / 4 : 1.0,
                             "corner factor (1 + Ca2/c)/4 of " + s.text(at("B", b)));
            expectReproduced(valueOfRow(s, nsb),
                             160 * c * std::sqrt(abrg) * lambda * std::sqrt(fc) / 1000 * factor,
                             "Nsb = 160 c sqrt(Abrg) lambda sqrt(f'c) x corner factor of " +
                                 s.text(at("B", b)));
        }
        std::smatch m;
        const std::string text = s.text(at("B", b));
        if (text == heading)
            continue; // one block for the first anchor in tension, which the table check reads
        ASSERT_TRUE(std::regex_match(text, m, title)) << text;
        const std::string ids = m[2].matched ? m[1].str() + " To " + m[3].str() : m[1].str();
        const int row = rowOf(s, "A", ids, table);
        ASSERT_GT(row, 0) << ids;
        ASSERT_LT(row, individual) << ids;
        EXPECT_EQ(s.text(at("A", row)), ids);
        if (printed == "N/A")
            EXPECT_EQ(s.text(at("E", row)), "N/A") << "the table's side-face blowout of " << ids;
        else
            EXPECT_NEAR(number(s, at("E", row)), valueOfRow(s, nsb), 0.0011)
                << "the table's side-face blowout of " << ids;
    }
    EXPECT_GT(blocks, 0);
}

// The individual capacity table's values are the last lines of their basis blocks, in the row of
// the anchor the blocks are of: the first in tension for the tension strengths, the first in
// shear for the shear strengths. A row of several anchors stands for anchors of the same values.
void expectIndividualTableIsTheBlocks(const xlsxtest::SavedSheet& s, const grendolt::Main& main) {
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    ASSERT_GT(shear, individual);
    const auto firstWith = [&](bool tension) -> long {
        for (const auto& a : *main.Anchors())
            if (tension ? a->HasTension : a->HasShear)
                return a->ID;
        return 0;
    };
    const int pullout = rowOf(s, "B", "Concrete Pullout Strength", individual);
    const std::string pulloutTitle =
        pullout > 0 && pullout < shear ? "Concrete Pullout Strength" : "Bond Strength";
    const std::tuple<const char*, std::string, int, bool> blocks[] = {
        {"B", "Steel Strength", individual, true},
        {"C", "Concrete Breakout Strength", individual, true},
        {"D", pulloutTitle, individual, true},
        {"E", "Concrete Side-face Blowout Strength", individual, true},
        {"F", "Steel Strength", shear, false},
        {"G", "Concrete Breakout Strength", shear, false},
        {"H", "Concrete Pryout Strength", shear, false}};
    for (const auto& [column, title, from, tension] : blocks) {
        const long id = firstWith(tension);
        if (id == 0 || (column == std::string("D") && rowOf(s, "B", title, from) == 0))
            continue;
        const int row = individualRowOf(s, id);
        ASSERT_GT(row, 0) << "anchor " << id;
        const int last = lastLineOfBlock(s, title, from);
        const std::string line = s.text(at("G", last));
        const std::string cell = s.text(at(column, row));
        if (line == "N/A" || cell == "N/A")
            EXPECT_EQ(cell, line) << title << " of anchor " << id;
        else
            EXPECT_NEAR(number(s, at(column, row)), number(s, at("G", last)), 0.0011)
                << title << " of anchor " << id << ": the table's " << column << row
                << " and the block's last line " << s.text(at("C", last));
    }
}

// Every line of the group basis, and the individual lines they take, recomputed from what the
// report prints: the counts, areas, factors and basic strengths above each strength.
void expectEveryBasisLineReproduces(const xlsxtest::SavedSheet& s, const grendolt::Main& main) {
    const grendolt::collAnchors& group = *main.Anchors();
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    ASSERT_GT(individual, 0);
    ASSERT_GT(groupBasis, individual);
    const double fc = number(s, at("D", rowOf(s, "A", "Compressive Strength")));
    const std::vector<AnchorRow> anchors = anchorTable(s);
    ASSERT_EQ(static_cast<long>(anchors.size()), group.Count());
    // Nb = kc lambda sqrt(f'c) hef^1.5 (D-7), lambda 1 (normal-weight), in kips, of each breakout
    // block's own hef and kc (anchors of different embedments have a block each); the group's
    // strengths take the Nb of its hef, the least of them, its shallowest anchor's.
    const int tensionOne = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    double nb = 0, hefUsed = 0, kc = 0;
    const double firstNb = valueBeside(s, "C", "Nb = Kc*", individual);
    for (int r = rowOf(s, "C", "Nb = Kc*", individual); r > 0 && r < tensionOne;
         r = rowOf(s, "C", "Nb = Kc*", r + 1)) {
        int block = r;
        while (block > individual && s.text(at("B", block)).empty())
            --block;
        const double hef = valueBeside(s, "C", "hef = ", block);
        kc = valueBeside(s, "C", "Kc = ", block);
        expectReproduced(valueOfRow(s, r), kc * std::sqrt(fc) * std::pow(hef, 1.5) / 1000,
                         "Nb of " + s.text(at("B", block)));
        if (hefUsed == 0 || hef < hefUsed) {
            hefUsed = hef;
            nb = valueOfRow(s, r);
        }
    }
    // Where no anchor is set to resist tension the individual tension lines read N/A, as the
    // table's cells do, and the group counts none of them.
    const int nsOneRow = rowOf(s, "C", "Ns = Ase*fut", individual);
    const bool noneResists = s.text(at("G", nsOneRow)) == "N/A";
    const double nsOne = noneResists ? 0 : valueOfRow(s, nsOneRow);
    const double vsOne = valueOfRow(s, rowOf(s, "C", "Vs = ", individual));
    // Vb = k (l/do)^0.2 sqrt(do) lambda sqrt(f'c) ca1^1.5 (D-24) of an edge distance: l the load
    // bearing length where it is printed, else hef; do of the anchor table.
    const int vbRow = rowOf(s, "C", "Vb = ", individual);
    const int bearing = rowOf(s, "C", "l = Load bearing length", individual);
    const double l = bearing > 0 && bearing < vbRow ? valueOfRow(s, bearing) : hefUsed;
    const double lambda = valueBeside(s, "D", "= Lightweight concrete factor", vbRow - 3);
    const double k = s.text(at("C", vbRow)).rfind("Vb = 8*", 0) == 0 ? 8 : 7;
    const double da = anchors.front().diameter;
    const auto vb = [&](double ca1, std::optional<double> le = std::nullopt) {
        return k * std::pow(le.value_or(l) / da, 0.2) * std::sqrt(da) * lambda * std::sqrt(fc) *
               std::pow(ca1, 1.5) / 1000;
    };

    // Pullout of one anchor: a headed anchor's on its head, a hooked bolt's on its hook with do
    // of the anchor table (D.5.3.4, D.5.3.5).
    const int np = rowOf(s, "C", "Np = ", individual);
    const std::string npText = np > 0 && np < groupBasis ? s.text(at("C", np)) : "";
    if (noneResists && npText.rfind("Np = ", 0) == 0)
        EXPECT_EQ(s.text(at("G", np)), "N/A");
    else if (!noneResists && npText.rfind("Np = Abrg*8*fc'", 0) == 0)
        expectReproduced(valueOfRow(s, np),
                         valueBeside(s, "C", "Abrg = ", individual) * 8 * fc / 1000, "Np headed");
    if (!noneResists && npText.rfind("Np = 0.9*fc'*eh*do", 0) == 0)
        expectReproduced(valueOfRow(s, np),
                         0.9 * fc * valueBeside(s, "C", "eh = ", individual) *
                             anchors.front().diameter / 1000,
                         "Np hooked");
    expectIndividualStrengthsReproduce(s, individual, groupBasis, firstNb);
    expectIndividualTableIsTheBlocks(s, main);
    expectSideFaceBlocksReproduce(s);

    // Tension: steel of the n anchors in tension, breakout, pullout or bond.
    const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
    const int governingTension = std::stoi(s.text(at("G", tension + 1)));
    const grendolt::cAnchorCapacity& gt = resultfixtures::groupCapacity(governingTension);
    const int breakout = rowOf(s, "B", "Concrete Breakout Strength", tension);
    // A combination no anchor can carry has no strength of its own: the block says its rows are
    // the strengths of the anchors resisting tension, whose lines follow as any combination's.
    const int notCarried = rowOf(s, "B", "Not carried, see note ", tension);
    if (notCarried > 0 && notCarried < breakout) {
        EXPECT_EQ(s.text(at("B", notCarried)),
                  group.NotCarriedText(governingTension) +
                      (noneResists ? ": no anchor is set to resist tension, and the"
                                   : ": the anchors that resist tension cannot carry this"));
        EXPECT_EQ(s.text(at("B", notCarried + 1)),
                  noneResists ? "group has no tension strength for it; the strengths below are 0"
                              : "tension; the strengths below are theirs, as the tables give them");
        EXPECT_EQ(s.text(at("C", rowOf(s, "C", "n = Number of anchors", tension))),
                  "n = Number of anchors resisting tension = ");
    }
    // n of the anchors in tension, or of those resisting tension where none is or the
    // combination is not carried.
    const double n = valueBeside(s, "C", "n = Number of anchors", tension);
    // Steel and pullout of the n anchors, or where one anchor carries more than the others of the
    // group's tension on that anchor (ACI 318 D.4.1): "...*Nua/Nua,<anchor>" of the lines printed
    // below n.
    const auto anchorShare = [&](const std::string& equation) {
        const auto at = equation.find("*Nua/");
        if (at == std::string::npos)
            return n;
        const std::string symbol = equation.substr(at + 5, equation.find(' ', at) - at - 5);
        return valueBeside(s, "C", "Nua = ", tension) /
               valueBeside(s, "C", symbol + " = ", tension);
    };
    {
        const int nsRow = rowOf(s, "C", "Ns = ", tension);
        const std::string nsText = s.text(at("C", nsRow));
        if (nsText.find("*Nua/") == std::string::npos) {
            EXPECT_EQ(nsText, "Ns = n*Ase*fut =");
        }
        expectReproduced(valueOfRow(s, nsRow), anchorShare(nsText) * nsOne, nsText);
        expectReproduced(valueOfRow(s, nsRow), gt.TensileSteelStrength, "the steel table's Ns");
    }
    const int anoRow = rowOf(s, "C", "Ano = ", breakout);
    const double ano = valueOfRow(s, anoRow);
    // Anchors of different embedments: the group's hef and Nb above Ano, of its shallowest
    // anchors, named (the anchor table's least embedment), the smallest hef of the individual
    // blocks and that block's Nb; Ano = 9 hef^2 (D-6) and Ncbg take them.
    double groupNb = nb;
    if (const int groupHef = rowOf(s, "C", "hef = Of the group, its shallowest ", breakout);
        groupHef > 0 && groupHef < anoRow) {
        const std::string caption = s.text(at("C", groupHef));
        const auto from = caption.find("shallowest ") + 11;
        const std::vector<int> named =
            anchorIds(caption.substr(from, caption.rfind(" = ") - from) + ":");
        double least = anchors.front().embedment;
        for (const AnchorRow& a : anchors)
            least = std::min(least, a.embedment);
        std::vector<int> shallowest;
        for (std::size_t i = 0; i < anchors.size(); ++i)
            if (anchors[i].embedment == least)
                shallowest.push_back(static_cast<int>(i + 1));
        EXPECT_EQ(named, shallowest) << caption;
        EXPECT_NEAR(valueOfRow(s, groupHef), hefUsed, 0.0005) << caption;
        expectReproduced(ano, 9 * hefUsed * hefUsed, "Ano = 9 hef^2 of the group's hef");
        groupNb = valueBeside(s, "C", "Nb = Basic breakout strength at the group's hef", breakout);
        expectReproduced(groupNb, nb, "the group's Nb, its shallowest anchors' own");
    } else {
        for (const AnchorRow& a : anchors)
            EXPECT_EQ(a.embedment, anchors.front().embedment)
                << "anchors of different embedments name the group's hef";
    }
    double psiN = valueBeside(s, "C", "An = ", breakout) / ano;
    for (const char* factor : {"\u03A8ec,N", "\u03A8ed,N", "\u03A8c,N", "\u03A8cp,N"})
        psiN *= valueBeside(s, "C", factor, breakout);
    // psi cp,N from cac where its line gives the formula (D.5.2.7): ca,min, the group's hef (its
    // shallowest anchor's) where it is not the hef above, and cac printed above it.
    const int psiCp = labelRow(s, "C", "\u03A8cp,N", breakout);
    if (s.text(at("D", psiCp)) == " max(Ca,min, 1.5hef)/cac <= 1") {
        const int own = groupEmbedmentRow(s, breakout);
        const double hef = own > 0 && own < psiCp ? valueOfRow(s, own) : hefUsed;
        expectReproduced(
            valueOfRow(s, psiCp),
            std::min(1.0, std::max(valueBeside(s, "C", "Ca,min = ", breakout), 1.5 * hef) /
                              valueBeside(s, "C", "cac = ", breakout)),
            "psi cp,N = max(ca,min, 1.5 hef)/cac");
        expectCacReproduces(s, rowOf(s, "C", "cac = ", breakout), hef);
    }
    const DesignLines b =
        readDesignLines(s, "Ncbg = ", "Ncbg", breakout, seismicBelow(s, "Ncbg = ", breakout));
    expectReproduced(b.strength, b.phi * psiN * groupNb, "Ncbg = phi (An/Ano) Nb psi");
    expectReproduced(b.group, b.strength * b.seismic, "Group Ncbg = Ncbg x seismic");
    expectReproduced(gt.GroupTensileConcBreakoutStrength, b.group, "the capacity table's Ncbg");
    if (const int pullout = rowOf(s, "B", "Concrete Pullout Strength", tension);
        pullout > 0 && pullout < rowOf(s, "A", "STRENGTH IN SHEAR", tension)) {
        const DesignLines p =
            readDesignLines(s, "Npn = ", "Npn", pullout, seismicBelow(s, "Npn = ", pullout));
        // The pullout strength the line names: Np of one anchor above, or the seismic Np,eq of
        // the block.
        const std::string equation = s.text(at("C", rowOf(s, "C", "Npn = ", pullout)));
        const auto star = equation.find('*');
        const auto share = equation.find("*Nua/");
        const std::string symbol = equation.substr(
            star + 1, (share != std::string::npos ? share : equation.rfind("*n")) - star - 1);
        const double strength = symbol != "Np" ? valueBeside(s, "C", symbol + " = ", pullout)
                                : noneResists  ? 0
                                               : valueOfRow(s, np);
        expectReproduced(p.strength,
                         p.phi * valueBeside(s, "C", "\u03A8c,P", pullout) * strength *
                             anchorShare(equation),
                         equation);
        expectReproduced(p.group, p.strength * p.seismic, "Group Npn = Npn x seismic");
        expectReproduced(gt.GroupTensilePulloutStrength, p.group, "the capacity table's Npn");
    }
    if (const int bond = rowOf(s, "B", "Bond Strength", tension); bond > 0) {
        expectBondFactorsReproduce(s, tension, bond, hefUsed, fc, anchors.front().diameter);
        const double scr = valueBeside(s, "C", "Scr = ", bond);
        const double anao = valueBeside(s, "C", "Anao = ", bond);
        expectReproduced(anao, scr * scr, "Anao = Scr^2");
        double factors = valueBeside(s, "C", "Ana = ", bond) / anao;
        for (const char* factor : {"\u03A8ec,Na", "\u03A8ed,Na", "\u03A8p,Na", "\u03A8g,Na"})
            factors *= valueBeside(s, "C", factor, bond);
        // One anchor's Nao = tau k pi da hef: hef the embedment of that anchor where it is
        // printed apart from the breakout's hef, pi as 3.14159.
        const int nao = rowOf(s, "C", "Nao = Tk*pi*da*hef = ", bond);
        const int own = rowOf(s, "C", "hef = Embedment of the anchor of Nao", bond);
        if (nao > 0 && nao < bond + 20) {
            const double tau = valueBeside(s, "D", "= Characteristic bond stress",
                                           rowOf(s, "B", "Bond Strength", individual));
            const double hef = own > 0 && own < nao ? valueOfRow(s, own) : hefUsed;
            expectReproduced(valueOfRow(s, nao), tau * 3.14159 * anchors.front().diameter * hef,
                             "Nao = tau pi da hef");
        }
        const int nag = rowOf(s, "C", "Nag = ", bond);
        const std::string equation = s.text(at("C", nag));
        // The strength the line names: Nao, Nao' or the anchors' mean Nam.
        const std::string symbol = equation.substr(equation.find(')') + 1);
        const double strength = valueBeside(s, "C", symbol + " = ", bond);
        if (symbol == "Nam") {
            const int nam = rowOf(s, "C", "Nam = ", bond);
            const std::string of =
                s.text(at("C", nam)).substr(6, s.text(at("C", nam)).find('*') - 6);
            double embedments = 0;
            for (const AnchorRow& a : anchors)
                embedments += a.embedment * a.diameter / anchors.front().diameter;
            const double sum = valueBeside(s, "C", "\u03A3hef = ", bond);
            EXPECT_NEAR(sum, embedments, 0.0005) << "the anchor table's embedments";
            expectReproduced(strength,
                             valueBeside(s, "C", of + " = ", bond) * sum /
                                 (valueBeside(s, "C", "n = Number of anchors = ", bond) *
                                  valueBeside(s, "C", "hef = ", bond)),
                             "Nam = " + of + " Sum hef / (n hef)");
        }
        const DesignLines g =
            readDesignLines(s, "Nag = ", "Nag", bond, seismicBelow(s, "Nag = ", bond));
        expectReproduced(g.strength, g.phi * factors * strength,
                         "Nag = phi (Ana/Anao) psi " + symbol);
        expectReproduced(gt.GroupTensilePulloutStrength, g.group, "the capacity table's Nag");
    }

    // Shear: steel of the n anchors in shear, breakout perpendicular and parallel, pryout.
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis);
    const int governingShear = std::stoi(s.text(at("G", shear + 1)));
    const grendolt::cAnchorCapacity& gv = resultfixtures::groupCapacity(governingShear);
    const double ns = valueBeside(s, "C", "n = Number of anchors in shear", shear);
    const int vs = rowOf(s, "C", "Vs = ", shear);
    if (const int vsa = rowOf(s, "C", "Vsa", shear); vsa > 0 && vsa < vs) {
        // One anchor's steel strength under its own name: the product's Vsa printed above, or
        // in a seismic combination its seismic Vsa,eq.
        const std::string symbol = s.text(at("C", vsa)).substr(0, s.text(at("C", vsa)).find(' '));
        EXPECT_EQ(s.text(at("C", vs)), "Vs = n*" + symbol + " = ");
        expectReproduced(valueOfRow(s, vs), ns * valueOfRow(s, vsa), "Vs = n " + symbol);
        if (symbol == "Vsa")
            expectReproduced(valueOfRow(s, vsa), vsOne, "the product's Vsa, one anchor's");
        else
            EXPECT_NE(s.text(at("C", vsa)).find("eismic"), std::string::npos);
    } else {
        expectReproduced(valueOfRow(s, vs), ns * vsOne, "Vs = n Ase fut");
    }
    const BreakoutLines v = readBreakoutLines(s);
    // The bolt circle's radial ca1 of the individual lines, or the governing strip's ca1 of the
    // group's own lines (with its anchor's le where printed), gives its Avo and Vb.
    const bool circle = rowOf(s, "D", "Effective edge distance - Radial Dir", individual) > 0;
    const int groupBreakout = rowOf(s, "B", "Concrete Breakout Strength", shear);
    const double ca1 =
        circle ? valueBeside(s, "D", "Effective edge distance - Radial Dir", vbRow - 5)
               : valueBeside(s, "D", "Governing effective edge distance", groupBreakout);
    std::optional<double> stripLe;
    if (const int own = rowOf(s, "C", "l = Load bearing length", groupBreakout);
        !circle && own > 0 && own < rowOf(s, "C", "Vb = ", groupBreakout))
        stripLe = valueOfRow(s, own);
    else if (!circle)
        stripLe = hefUsed;
    if (!circle)
        expectNamedStripWithin(s, s.text(at("C", rowOf(s, "C", "Governing Direction", shear))),
                               ca1);
    expectReproduced(v.avo, 4.5 * ca1 * ca1, "Avo = 4.5 ca1^2");
    const std::optional<double> blend =
        circle ? std::nullopt : rebuiltBlend(s, rowOf(s, "C", "Vb = ", groupBreakout), ca1, vb);
    expectReproduced(v.vb, blend ? *blend : vb(ca1, stripLe),
                     "Vb = k (l/do)^0.2 sqrt(do) lambda sqrt(f'c) ca1^1.5");
    if (!circle)
        expectOwnBreakoutBlocksReproduce(s, individual, groupBasis, vb, hefUsed);
    else
        expectReproduced(valueOfRow(s, vbRow), vb(ca1), "the individual Vb of the Ca1 above it");
    if (circle) {
        // psi ed,V = 0.7 + 0.3 ca2 / (1.5 ca1), 1 where ca2 >= 1.5 ca1 (D.6.2.6), of the radial
        // ca1 above and the side distance ca2 of the individual lines, which the group's line
        // repeats under the same name, where the factor is not the person's.
        const int side = rowOf(s, "C", "Ca2 = Side distance", vbRow - 5);
        ASSERT_GT(side, 0) << "the individual Ca2 is the side distance";
        ASSERT_LT(side, vbRow);
        const double ca2 = valueOfRow(s, side);
        const int shearBreakout = rowOf(s, "B", "Concrete Breakout Strength", shear);
        const int psiEd = labelRow(s, "C", "\u03A8ed,V", shearBreakout);
        if (s.text(at("H", psiEd)).empty()) {
            const int again = rowOf(s, "C", "Ca2 = Side distance", shearBreakout);
            ASSERT_GT(again, 0);
            EXPECT_EQ(s.text(at("C", again)), s.text(at("C", side)));
            EXPECT_EQ(s.text(at("G", again)), s.text(at("G", side)));
            expectReproduced(v.psiEd, ca2 >= 1.5 * ca1 ? 1.0 : 0.7 + 0.3 * ca2 / (1.5 * ca1),
                             "psi ed,V = 0.7 + 0.3 ca2/(1.5 ca1)");
        }
        // A bolt circle's strength along X, and parallel to the edge twice it over psi ed,V.
        expectLinesReproduce(v, gv.ShearConcBreakOutStrengthX);
        expectReproduced(valueBeside(s, "C", "Vcbg (Parallel capacity) = 2*",
                                     rowOf(s, "B", "Concrete Breakout Strength", shear)),
                         2 * v.group.value_or(v.vcbg) / v.psiEd, "Vp = 2 Vcbg / psi ed,V");
    } else {
        const std::string direction = s.text(at("G", rowOf(s, "C", "Governing Direction", shear)));
        expectLinesReproduce(v, direction == "Z" ? gv.ShearConcBreakOutStrengthZ
                                                 : gv.ShearConcBreakOutStrengthX);
        // The parallel strip's Vb takes the le of the governing strip's Vb unless it prints its
        // own.
        expectParallelReproduces(
            s, shear, direction, gv,
            [&](double edge, std::optional<double> le) { return vb(edge, le ? le : stripLe); });
    }

    const int pryout = rowOf(s, "B", "Concrete Pryout Strength", shear);
    double psiAll = valueBeside(s, "C", "An = Projected area, as if every anchor", pryout) / ano;
    for (const char* factor : {"\u03A8ec,N", "\u03A8ed,N", "\u03A8c,N", "\u03A8cp,N"})
        psiAll *= valueBeside(s, "C", factor, pryout);
    const double ncbgAll = valueBeside(s, "C", "Ncbg = (An/Ano)*Nb", pryout);
    expectReproduced(ncbgAll, psiAll * nb, "Ncbg of pryout = (An/Ano) Nb psi, all anchors");
    const int ncpg = rowOf(s, "C", "Ncpg = ", pryout);
    const bool bonded = ncpg > 0 && ncpg < pryout + 40;
    if (bonded) {
        expectBondedPryoutReproduces(s, pryout, ncbgAll, anchors);
        const int bond = rowOf(s, "B", "Bond Strength", tension);
        expectGroupFactorReproduces(s, pryout, valueBeside(s, "C", "Scr = ", bond),
                                    valueBeside(s, "C", "Tk,max = ", bond),
                                    valueBeside(s, "D", "= Characteristic bond stress",
                                                rowOf(s, "B", "Bond Strength", individual)));
    }
    expectPryoutReproduces(s, bonded ? "Ncpg" : "Ncbg", seismicBelow(s, "Vcpg = ", pryout), gv);
}

// e'N along X and Z and psi ec,N (D.5.2.4) of combination 1 as the concrete breakout table
// prints them, psi ec,N of the breakout's basis line and the bond's own psi ec,Na where there is
// one; returns the table's row.
int expectEccentricityPrinted(const xlsxtest::SavedSheet& s, int groupBasis, double eX, double eZ,
                              double psiEc) {
    const int table =
        rowOf(s, "A", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE BREAKOUT STRENGTH");
    const int row = rowOf(s, "A", "1", table);
    EXPECT_NEAR(number(s, at("C", row)), eX, 0.0005);
    EXPECT_NEAR(number(s, at("D", row)), eZ, 0.0005);
    EXPECT_NEAR(number(s, at("E", row)), psiEc, 0.0005);
    const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
    EXPECT_NEAR(
        valueBeside(s, "C", "\u03A8ec,N", rowOf(s, "B", "Concrete Breakout Strength", tension)),
        psiEc, 0.0005);
    if (const int bond = rowOf(s, "B", "Bond Strength", tension); bond > 0) {
        // The bond's own, psi ec,Na = 1 / (1 + e'N / ccr,Na) each way.
        const double ccr = valueBeside(s, "C", "Ccr,Na = ", bond);
        EXPECT_NEAR(valueBeside(s, "C", "\u03A8ec,Na", bond), 1 / (1 + eX / ccr) / (1 + eZ / ccr),
                    0.0005);
    }
    return row;
}

enum class AnchorsDiffer {
    PartialTension,
    BondWithoutTensionAndTwoEmbedments,
    ProductSteel,
    Hooked,
    SeismicProduct,
    BondNearAnEdge,
    UncrackedMechanicalNearAnEdge,
    UncrackedBondNearTheEdges,
    BondWithMiddleAnchorsOutOfTension,
    ShallowerAnchorAtTheEdge,
    UnequalTension,
    MomentsBothWays,
    BondedLUnderMoments,
    BoltCircleUnderAMoment,
    BondedCircleUnderMoments,
    MechanicalOfFourEmbedments,
    BondedCircleOfThinFooting,
    SingleBondedNearAnEdge,
    AnchorAloneInTension
};

class EveryBasisLine : public PrintedReport, public ::testing::WithParamInterface<AnchorsDiffer> {};

TEST_P(EveryBasisLine, ReproducesWhereTheAnchorsDiffer) {
    // Each report's lines recomputed from what it prints, where the run takes values that an
    // anchor or the product gives rather than the formula of one anchor.
    using Case = AnchorsDiffer;
    const Case k = GetParam();
    resultfixtures::Connection c;
    if (k == Case::PartialTension) {
        // 2 x 2 headed studs at 6 in: 2 kips of tension, 1 of shear along X and a moment of
        // 4 kip-ft about Z that leaves two anchors in tension; all four take the shear.
        c.combinations = {{"1.2D + 1.6L", -2, 1, 0, 0, 4}};
    } else if (k == Case::BondWithoutTensionAndTwoEmbedments) {
        // Six bonded anchors, 3 x 2 at 6 in: two resist no tension, the row along Z = +3
        // is embedded 8 in against the others' 6 in.
        c = resultfixtures::bonded();
        c.alongX = 3;
        c.combinations = {{"1.2D + 1.6L", -12, 2}};
    } else if (k == Case::ProductSteel) {
        // A mechanical product giving its own steel strength in shear, 7.5 kips.
        c = resultfixtures::mechanical();
    } else if (k == Case::SeismicProduct) {
        // Two wedge anchors of a product giving its own steel strength in shear, static and
        // seismic, and its own pullout strength, static and seismic; ACI 318-05, seismic
        // risk High, the seismic combination governing in tension and in shear.
        c = resultfixtures::mechanical();
        c.alongZ = 1;
        c.edition = 2005;
        c.seismicRisk = 2;
        c.pullout = 8;
        c.combinations = {{"1.2D + 1.0EQ", -4, 3}};
    } else if (k == Case::BondNearAnEdge) {
        // The bonded 2 x 2 group in an 18 in square pedestal: 6 in from every edge, within
        // 1.5 hef of the breakout and ccr,Na of the bond, whose psi ed differ.
        c = resultfixtures::bonded();
        c.width = c.length = 18;
        c.combinations = {{"1.2D + 1.6L", -12, 3}};
    } else if (k == Case::UncrackedMechanicalNearAnEdge) {
        // Two wedge anchors, hef 4 in, 6 in apart and 5 in from the edge at Z = 30 of a 60 in
        // square member in uncracked concrete; the product's cac is 10 in.
        c = resultfixtures::mechanical();
        c.pattern = 2;
        c.anchors = {{-3, 25}, {3, 25}};
        c.width = c.length = 60;
        c.embedment = 4;
        c.concreteCondition = 1;
        c.combinations = {{"1.2D + 1.6L", -4, 1}};
    } else if (k == Case::UncrackedBondNearTheEdges) {
        // The bonded 2 x 2 group in the 18 in square pedestal in uncracked concrete, the
        // product's cac 2.0 hef.
        c = resultfixtures::bonded();
        c.width = c.length = 18;
        c.concreteCondition = 1;
        c.combinations = {{"1.2D + 1.6L", -12, 3}};
    } else if (k == Case::UnequalTension) {
        // The 2 x 2 grid of headed bolts at 6 in under 6.4 kips of tension and 1.6 kip-ft
        // about each axis: anchor 1 takes 1.6 + 1.6 + 1.6 = 4.8 of the three anchors' 8.0.
        c.combinations = {{"1.2D + 1.6L", -6.4f, 1, 1.6f, 1.6f, 1.6f}};
    } else if (k == Case::BondWithMiddleAnchorsOutOfTension) {
        // Six bonded anchors, 3 x 2 at 6 in, the middle ones (2 and 5) resisting no tension:
        // the four in tension stand 12 in apart along X and 6 in along Z.
        c = resultfixtures::bonded();
        c.alongX = 3;
        c.combinations = {{"1.2D + 1.6L", -12, 2}};
    } else if (k == Case::ShallowerAnchorAtTheEdge) {
        // The 5/8 in. wedge anchors of the factory table (da 0.625 in, kc 24 and Np 8 kips
        // uncracked, cac 10 in) in a row of three 10 in apart along X, 4 in deep, the third
        // 3.25 in and 6 in from the edge at X = 30 of a 60 x 60 x 12 in member, uncracked;
        // 3 kips of shear toward that edge.
        c = resultfixtures::mechanical();
        c.pattern = 2;
        c.anchors = {{4, 0}, {14, 0}, {24, 0}};
        c.width = c.length = 60;
        c.height = 12;
        c.embedment = 4;
        c.concreteCondition = 1;
        c.pullout = 8;
        c.combinations = {{"1.2D + 1.6L", 0, 3}};
    } else if (k == Case::MomentsBothWays) {
        // The 2 x 2 at 6 in, hef 8, in an 18 in wide, 96 in long, 12 in deep footing, 40 in
        // along Z from its centre, cracked: 6.4 kips of tension, 1.6 of shear along Z and
        // 1.6 kip-ft about each axis press one anchor and leave three in tension in an L.
        c.pattern = 2;
        c.anchors = {{-3, 37}, {3, 37}, {-3, 43}, {3, 43}};
        c.width = 18;
        c.length = 96;
        c.height = 12;
        c.concreteCondition = 0;
        c.combinations = {{"1.2D + 1.6L", -6.4f, 0, 1.6f, 1.6f, 1.6f}};
    } else if (k == Case::BondedLUnderMoments) {
        // Bonded anchors, 2 along X at 6 in and 3 along Z at 5 in about (10, 7) in a 36 x 36
        // x 18 in pedestal, hef 5, cracked: 4.8 kips of tension, 2.4 kip-ft about X and 1.6
        // about Z leave four in tension in an L.
        c = resultfixtures::bonded();
        c.pattern = 2;
        c.anchors = {{7, 2}, {13, 2}, {7, 7}, {13, 7}, {7, 12}, {13, 12}};
        c.width = c.length = 36;
        c.height = 18;
        c.embedment = 5;
        c.concreteCondition = 0;
        c.combinations = {{"1.2D + 1.6L", -4.8f, 1.28f, 0, 2.4f, 1.6f}};
    } else if (k == Case::BoltCircleUnderAMoment || k == Case::BondedCircleUnderMoments) {
        // Eight anchors on an 18 in circle in the middle of a 96 x 96 x 36 in footing,
        // cracked: headed bolts (hef 8) under 16 kips of tension and 6 kip-ft about Z, or the
        // bonded anchors (hef 6) with 6 kip-ft about X as well.
        const bool bonded = k == Case::BondedCircleUnderMoments;
        if (bonded)
            c = resultfixtures::bonded();
        c.pattern = 1;
        c.alongX = c.alongZ = 8;
        c.boltCircle = 18;
        c.width = c.length = 96;
        c.height = 36;
        c.concreteCondition = 0;
        c.combinations = {{"1.2D + 1.6L", -16, 2, 0, bonded ? 6.0f : 0.0f, 6}};
    } else if (k == Case::MechanicalOfFourEmbedments) {
        // Wedge anchors, a 2 x 2 at 6 in whose anchors are embedded 4, 3.25, 4 and 3.5 in,
        // 5 in from the edge at Z = 30 of a 60 x 60 x 24 in member, uncracked; the product's
        // cac 10 in.
        c = resultfixtures::mechanical();
        c.pattern = 2;
        c.anchors = {{-3, 19}, {3, 19}, {-3, 25}, {3, 25}};
        c.width = c.length = 60;
        c.height = 24;
        c.embedment = 4;
        c.concreteCondition = 1;
        c.combinations = {{"1.2D + 1.6L", -4, 2}};
    } else if (k == Case::BondedCircleOfThinFooting) {
        // Four 5/8 in bonded anchors on an 18 in circle (hef 6) in the middle of a 48 x 48 x
        // 18 in footing, cracked: 4 kips of shear along X.
        c = resultfixtures::bonded();
        c.pattern = 1;
        c.alongX = c.alongZ = 4;
        c.boltCircle = 18;
        c.width = c.length = 48;
        c.height = 18;
        c.concreteCondition = 0;
        c.combinations = {{"1.2D + 1.6L", -4, 4}};
    } else if (k == Case::SingleBondedNearAnEdge) {
        // One 1 in bonded anchor (tau 1.65 ksi, kc 24, cac 2 hef) at (0, -3) in a 48 x 12 x
        // 24 in pedestal, hef 6, uncracked: 3 in from the face at Z = -6. scr,Na = 20 x 1 x
        // sqrt(1650 / 1450) = 21.33, limited to 3 hef = 18: ccr,Na 9; cac = 2 x 6 = 12.
        // psi ed,Na = 0.7 + 0.3 x 3 / 9 = 0.8, psi p,Na = max(3, 9) / 12 = 0.75 as for a
        // group. ANa = 18 x 12 = 216, ANao 324, Nao = 1.65 x pi x 1 x 6 = 31.102: Na =
        // 216 / 324 x 0.8 x 0.75 x 31.102 = 12.441.
        c = resultfixtures::bonded();
        c.pattern = 2;
        c.anchors = {{0, -3}};
        c.width = 48;
        c.length = 12;
        c.height = 24;
        c.concreteCondition = 1;
        c.combinations = {{"1.2D + 1.6L", -2, 0}};
    } else if (k == Case::AnchorAloneInTension) {
        // Three headed bolts at X = -6, 0 and 9 in a 96 x 96 x 24 in footing, anchor 1 set
        // not to resist tension: 9.6 kips of tension and 1.6 kip-ft about Z at X = 1 leave
        // anchor 2 alone in tension, pulled by 4.8 + (19.2 + 9.6 x 3.5) / 9 = 10.667 kips
        // (anchor 3 pressed), the one its steel and pullout are checked on.
        c.pattern = 2;
        c.anchors = {{-6, 0}, {0, 0}, {9, 0}};
        c.width = c.length = 96;
        c.height = 24;
        c.notResistingTension = {1};
        c.combinations = {{"1.2D + 1.6L", -9.6f, 1, 0, 0, 1.6f}};
    } else {
        c = resultfixtures::castInGrid();
    }
    resultfixtures::writeProject(c);
    if (k == Case::BondedCircleOfThinFooting) {
        kelvarin::projectData().AnchorData.Concrete.MemberShape = 0; // a square footing
        for (std::size_t i = 1; i <= 4; ++i)
            kelvarin::projectData().AnchorData.AnchorProps[i].Diameter = 0.625f;
    }
    if (k == Case::MechanicalOfFourEmbedments) {
        kelvarin::projectData().PostInstalledAnchorData->CritEdgeDistanceCac = 10;
        const float embedments[] = {4, 3.25f, 4, 3.5f};
        for (std::size_t i = 1; i <= 4; ++i)
            kelvarin::projectData().AnchorData.Anchors[i].Embedment = embedments[i - 1];
    }
    if (k == Case::BoltCircleUnderAMoment || k == Case::BondedCircleUnderMoments)
        kelvarin::projectData().AnchorData.Concrete.MemberShape = 0; // a square footing
    if (k == Case::SingleBondedNearAnEdge) {
        auto& one = *kelvarin::projectData().PostInstalledAnchorData;
        one.PullOutStrength = one.UncrackedBondStrength = 1.65f;
        one.EffectivenessFactorK = 24;
        one.ComputeCritEdgeDistCac = false;
        one.CriticalEdgeDistanceCacMultiplier = 2;
        one.MinEmbedment = 4;
        kelvarin::projectData().AnchorData.AnchorProps[1].Diameter = 1;
        kelvarin::projectData().AnchorData.AnchorProps[1].Area = 0.6057f;
    }
    auto& product = kelvarin::projectData().PostInstalledAnchorData;
    if (k == Case::UncrackedMechanicalNearAnEdge) {
        product->CritEdgeDistanceCac = 10;
    } else if (k == Case::UncrackedBondNearTheEdges) {
        product->ComputeCritEdgeDistCac = false;
        product->CriticalEdgeDistanceCacMultiplier = 2;
    } else if (k == Case::BondWithMiddleAnchorsOutOfTension) {
        kelvarin::projectData().AnchorData.Anchors[2].ResistsTension = 0;
        kelvarin::projectData().AnchorData.Anchors[5].ResistsTension = 0;
    } else if (k == Case::ShallowerAnchorAtTheEdge) {
        product->CritEdgeDistanceCac = 10;
        product->EffectivenessFactorK = 24;
        auto& a = kelvarin::projectData().AnchorData;
        a.Anchors[3].Embedment = 3.25f;
        for (std::size_t i = 1; i <= 3; ++i) {
            a.AnchorProps[i].Diameter = 0.625f;
            a.AnchorProps[i].Area = 0.1619f;
        }
    }
    auto& a = kelvarin::projectData().AnchorData;
    if (k == Case::PartialTension) {
        for (std::size_t i = 1; i <= 4; ++i)
            a.AnchorProps[i].AnchorKind = "Headed Stud";
    } else if (k == Case::BondWithoutTensionAndTwoEmbedments) {
        a.Anchors[2].ResistsTension = 0;
        a.Anchors[6].ResistsTension = 0;
        for (std::size_t i = 4; i <= 6; ++i)
            a.Anchors[i].Embedment = 8;
    } else if (k == Case::ProductSteel || k == Case::SeismicProduct) {
        auto& product = *kelvarin::projectData().PostInstalledAnchorData;
        product.ComputeShearSteelStrength = false;
        product.ShearSteelStrength = 7.5f;
        product.SeismicShearSteelStrength = 6;
        product.SeismicTensionPullOutStrength = 5;
    } else if (k == Case::Hooked) {
        // Hooked bolts of 0.75 in with a 4 in hook: eh counts to 4.5 x 0.75 = 3.375 in.
        for (std::size_t i = 1; i <= 4; ++i) {
            a.AnchorProps[i].AnchorKind = "Hooked Bolt";
            a.AnchorProps[i].HookLength = 4;
        }
    }
    ASSERT_TRUE(kelvarin::design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    static const char* const names[] = {"partial-tension",
                                        "bond-two-embedments",
                                        "product-steel",
                                        "hooked",
                                        "seismic-product",
                                        "bond-near-an-edge",
                                        "uncracked-mechanical",
                                        "uncracked-bond",
                                        "bond-middle-out-of-tension",
                                        "shallower-anchor-at-the-edge",
                                        "unequal-tension",
                                        "moments-both-ways",
                                        "bonded-l-under-moments",
                                        "circle-under-a-moment",
                                        "bonded-circle-under-moments",
                                        "mechanical-of-four-embedments",
                                        "bonded-circle-of-thin-footing",
                                        "single-bonded-near-an-edge",
                                        "anchor-alone-in-tension"};
    const xlsxtest::SavedSheet s(
        reportOfLastRun(std::string("every-line-") + names[static_cast<int>(k)]));
    expectEveryBasisLineReproduces(s, resultfixtures::engine());
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    if (k == Case::PartialTension) {
        EXPECT_EQ(valueOfRow(s, rowOf(s, "C", "n = Number of anchors in tension", groupBasis)), 2);
        EXPECT_EQ(valueOfRow(s, rowOf(s, "C", "n = Number of anchors in shear", groupBasis)), 4);
    } else if (k == Case::BondWithoutTensionAndTwoEmbedments) {
        // Sum hef of every anchor, those resisting no tension too (they leave the bond of
        // the others as it is): 3 x 6 + 3 x 8 = 42 in; the mean line stands where n hef
        // (6 x 6 = 36 in) is not it.
        EXPECT_NEAR(valueOfRow(s, rowOf(s, "C", "\u03A3hef = ", groupBasis)), 42, 0.0005);
    } else if (k == Case::ProductSteel) {
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        const int vs = rowOf(s, "C", "Vs = ", individual);
        EXPECT_EQ(s.text(at("C", vs)), "Vs = Steel strength in shear, the product's value = ");
        EXPECT_EQ(s.text(at("G", vs)), "7.50");
    } else if (k == Case::SeismicProduct) {
        // The product's own values, each under its name: the static ones of one anchor, the
        // seismic ones where the seismic combination takes them.
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        const int np = rowOf(s, "C", "Np = ", individual);
        EXPECT_EQ(s.text(at("C", np)), "Np = Pullout strength, the product's value = ");
        EXPECT_EQ(s.text(at("G", np)), "8.00");
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        const int npEq = rowOf(s, "C", "Np,eq = ", tension);
        EXPECT_EQ(s.text(at("C", npEq)), "Np,eq = Product's seismic pullout strength = ");
        EXPECT_EQ(s.text(at("G", npEq)), "5.00");
        EXPECT_EQ(s.text(at("C", rowOf(s, "C", "Npn = ", tension))), "Npn = \u03C6*Np,eq*n");
        const int vsa = rowOf(s, "C", "Vsa", rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis));
        EXPECT_EQ(s.text(at("C", vsa)), "Vsa,eq = Product's seismic steel strength in shear = ");
        EXPECT_EQ(s.text(at("G", vsa)), "6.00");
        EXPECT_EQ(s.text(at("G", vsa + 1)), "12.00");
    } else if (k == Case::BondNearAnEdge) {
        // The pryout's bond takes the bond's psi ed,Na, not the breakout's psi ed,N.
        const int pryout = rowOf(s, "B", "Concrete Pryout Strength",
                                 rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis));
        const double psiEdNa = valueBeside(s, "C", "\u03A8ed,Na", pryout);
        EXPECT_LT(psiEdNa, 1);
        EXPECT_NE(valueBeside(s, "C", "\u03A8ed,N", pryout), psiEdNa);
    } else if (k == Case::UncrackedMechanicalNearAnEdge || k == Case::UncrackedBondNearTheEdges) {
        // psi cp,N = max(ca,min, 1.5 hef)/cac: max(5, 6)/10 = 0.60 of the product's cac, and
        // max(6, 9)/12 = 0.75 of cac = 2.0 x 6 in (the anchors' own hef, under the 4 in of
        // the breakout near three edges or more).
        const bool mechanical = k == Case::UncrackedMechanicalNearAnEdge;
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        const int cac = rowOf(s, "C", "cac = ", tension);
        EXPECT_EQ(s.text(at("C", cac)), mechanical
                                            ? "cac = Critical edge distance, product's value = "
                                            : "cac = 2.00*hef, the product's multiplier = ");
        EXPECT_EQ(s.text(at("G", cac)), mechanical ? "10.00" : "12.00");
        EXPECT_EQ(s.text(at("G", labelRow(s, "C", "\u03A8cp,N", tension))),
                  mechanical ? "0.60" : "0.75");
        if (!mechanical) {
            // psi p,Na = max(6, Scr/2)/12 with Scr = 20 x 0.75 x sqrt(2 / 1.45) = 17.617 in
            const double psiP =
                valueBeside(s, "C", "\u03A8p,Na", rowOf(s, "B", "Bond Strength", tension));
            EXPECT_NEAR(psiP, 17.617 / 2 / 12, 0.0005);
        }
    } else if (k == Case::ShallowerAnchorAtTheEdge) {
        // The breakout toward the edge is the edge anchor's: its le = hef = 3.25 in (D.6.2.2,
        // not over 8 da = 5 in), Vb = 7 (3.25 / 0.625)^0.2 sqrt(0.625) sqrt(4000) 6^1.5 = 7 x
        // 1.39061 x 0.790569 x 63.2456 x 14.6969 = 7.153 kips, not the 7.456 of anchor 1's
        // 4 in. The group's hef 3.25 is the shallowest anchor's; each anchor's own breakout
        // block is of its own hef (anchor 3's 3.25 in); psi cp,N names the anchor whose
        // embedment it takes.
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        const int third = rowOf(s, "B", "Concrete Breakout Strength, anchor 3", individual);
        ASSERT_GT(third, 0);
        EXPECT_EQ(s.text(at("C", third + 1)), "hef = Effective embedment depth of anchor 3 = ");
        EXPECT_EQ(s.text(at("G", third + 1)), "3.25");
        // The edge anchor's own shear block, and the governing strip's Vb in the group's lines,
        // each with the l it takes: the anchors' l differ (4 and 3.25 in).
        const int own = rowOf(s, "B", "Concrete Breakout Strength, anchor 3",
                              rowOf(s, "A", "STRENGTH IN SHEAR", individual));
        ASSERT_GT(own, 0);
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "Vb = ", own))), "7.153");
        const int bearing = rowOf(s, "C", "l = Load bearing length", own);
        EXPECT_EQ(s.text(at("C", bearing)),
                  "l = Load bearing length of anchor 3, min(hef, 8*do) = ");
        EXPECT_EQ(s.text(at("G", bearing)), "3.25");
        const int group = rowOf(s, "B", "Concrete Breakout Strength",
                                rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis));
        const int groupVb = rowOf(s, "C", "Vb = Basic breakout", group);
        EXPECT_EQ(s.text(at("G", groupVb)), "7.153");
        const int groupBearing = rowOf(s, "C", "l = Load bearing length", group);
        ASSERT_GT(groupBearing, 0);
        EXPECT_LT(groupBearing, groupVb);
        EXPECT_EQ(s.text(at("G", groupBearing)), "3.25");
        // The group's hef is its shallowest anchor's, anchor 3's 3.25 in, named above Ano;
        // psi cp,N takes it (before, anchor 1's 4 in was printed above psi cp,N).
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        const int groupHef = rowOf(s, "C", "hef = ", tension);
        EXPECT_EQ(s.text(at("C", groupHef)), "hef = Of the group, its shallowest anchor 3 = ");
        EXPECT_EQ(s.text(at("G", groupHef)), "3.25");
        EXPECT_EQ(rowOf(s, "C", "hef = Embedment of", groupBasis), 0);
    } else if (k == Case::UnequalTension) {
        // Steel and pullout on anchor 1 (ACI 318 D.4.1): Ns = Nsa x 8.0 / 4.8 = 19.372 x
        // 1.6667 = 32.287, Npn = 0.70 x 20.928 x 1.6667 = 24.416; the capacity tables name the
        // anchor and its tension beside the group's strengths.
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        const int nua = rowOf(s, "C", "Nua = ", tension);
        EXPECT_EQ(s.text(at("C", nua)), "Nua = Tension of the anchors in tension = ");
        EXPECT_EQ(s.text(at("G", nua)), "8.00");
        EXPECT_EQ(s.text(at("C", nua + 1)), "Nua,1 = Tension of anchor 1, the most stressed = ");
        EXPECT_EQ(s.text(at("G", nua + 1)), "4.80");
        EXPECT_EQ(s.text(at("C", nua + 2)), "Ns = Ase*fut*Nua/Nua,1 =");
        EXPECT_EQ(s.text(at("G", nua + 2)), "32.287");
        EXPECT_EQ(s.text(at("C", rowOf(s, "C", "Npn = ", tension))), "Npn = \u03C6*Np*Nua/Nua,1");
        for (const char* title : {"GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH",
                                  "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT"}) {
            const int t = rowOf(s, "A", title);
            ASSERT_GT(t, 0) << title;
            EXPECT_EQ(s.text(at("F", t + 2)), "Anchor") << title;
            EXPECT_EQ(s.text(at("G", t + 3)), "Nua") << title;
            EXPECT_EQ(s.text(at("F", t + 6)), "1") << title;
            EXPECT_EQ(s.text(at("G", t + 6)), "4.8") << title;
        }
        EXPECT_EQ(s.text(at("E", rowOf(s, "A", "GROUP ANCHOR CAPACITY IN TENSION - STEEL") + 6)),
                  "24.215");
    } else if (k == Case::AnchorAloneInTension) {
        // The capacity tables name anchor 2 and its tension, where they read "All" and
        // nothing. It carries the whole of the group's tension: the basis keeps n = 1 and
        // the strength of that one anchor.
        for (const char* title : {"GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH",
                                  "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT"}) {
            const int t = rowOf(s, "A", title);
            ASSERT_GT(t, 0) << title;
            EXPECT_EQ(s.text(at("F", t + 6)), "2") << title;
            EXPECT_EQ(s.text(at("G", t + 6)), "10.667") << title;
        }
    } else if (k == Case::BondWithMiddleAnchorsOutOfTension) {
        // s is the 12 in between the anchors in tension along X, not the rows' 6 in.
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "s = Spacing", tension))), "12.00");
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "n = Number of anchors in tension",
                                       rowOf(s, "B", "Bond Strength", tension)))),
                  "4");
    } else if (k == Case::MomentsBothWays || k == Case::BondedLUnderMoments) {
        // The concrete breakout table's row: e'N along X and Z and psi ec,N (D.5.2.4), ANc
        // (D.5.2.1); and the area's basis line, An of the breakout or Ana of the bond.
        // Footing: the anchors take 4.8, 1.6 and 1.6 kips, the fourth +1.6; hef' = 4 (three
        // edges within 1.5 hef, D.5.2.3). e'N = 0.8 each way, psi ec,N = (1 / (1 + 1.6 /
        // 12))^2 = 0.779; ANc = 216 + 60 = 276, the union of the three squares of side 12 cut
        // by the footing's faces.
        // Bonded: tension in (7, 2), (13, 2), (7, 7) and (7, 12): e'N 0.461 and 1.742, psi
        // ec,N 0.942 x 0.812 = 0.765. ANc: the squares of side 15 about the column at X = 7
        // reach Z -5.5 to the face at 18, 15 x 23.5 = 352.5, and (13, 2) adds 3.5 x 15 to the
        // +X face: 405. The product's Scr = 20 x 0.75 sqrt(2 / 1.45) = 17.6 in is above 3 hef
        // = 15: ccr,Na = 7.5 and ANa = 405 as well.
        const bool footing = k == Case::MomentsBothWays;
        const int row = expectEccentricityPrinted(s, groupBasis, footing ? 0.8 : 0.461,
                                                  footing ? 0.8 : 1.742, footing ? 0.779 : 0.765);
        EXPECT_NEAR(number(s, at("F", row)), footing ? 276 : 405, 0.0005);
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        const int breakout = rowOf(s, "B", "Concrete Breakout Strength", tension);
        EXPECT_NEAR(valueBeside(s, "C", "An = ", breakout), footing ? 276 : 405, 0.0005);
        if (!footing) {
            const int bond = rowOf(s, "B", "Bond Strength", tension);
            EXPECT_NEAR(valueBeside(s, "C", "Ana = ", bond), 405, 0.0005);
        }
    } else if (k == Case::BoltCircleUnderAMoment || k == Case::BondedCircleUnderMoments) {
        // The circle's forces: 16 / 8 = 2 kips on each anchor and 4 M / (n D) = 4 x 6 / (8 x
        // 1.5) = 2 kips more on each anchor on a moment's tension side (sqrt(2^2 + 2^2) where
        // both take one; those on its axis take none), all in tension. Anchor 1 on +X, c = 9 /
        // sqrt(2):
        // - about Z: 2 on 1, 2, 3, 7, 8, 4 on 4 to 6 (the -X side); of 22 kips the resultant
        //   stands at X = -2 (9 + 2c) / 22 = -1.975, Z = -2 (c + 0 - c) / 22 = 0 from the
        //   centre, the anchors' centroid: e'N 1.975 and 0 (D.5.2.4), psi ec,N = 1 / (1 + 2 x
        //   1.975 / 24) = 0.859;
        // - about both (X pulls the -Z side, 6 to 8): 6 takes 2 + 2.828, 4, 5, 7 and 8 take
        //   4; of 26.828 kips X = -(2 (9 + c - c) + 2.828 c) / 26.828 = -36 / 26.828 =
        //   -1.342, Z alike -1.342; hef 6: psi ec,N = (1 / (1 + 2 x 1.342 / 18))^2 = 0.757,
        //   the bond's psi ec,N as well.
        // Before, a circle read e'N 0 and psi ec,N 1 under any moment.
        const bool bonded = k == Case::BondedCircleUnderMoments;
        expectEccentricityPrinted(s, groupBasis, bonded ? 1.342 : 1.975, bonded ? 1.342 : 0,
                                  bonded ? 0.757 : 0.859);
    } else if (k == Case::MechanicalOfFourEmbedments) {
        // The group's psi cp,N is of its own hef, its shallowest anchor 2's 3.25 in, as its Nb
        // and Ano are (D.5.2.7): ca,min 5 and cac 10, max(5, 1.5 x 3.25 = 4.875)/10 = 0.50, in
        // the breakout and in the pryout lines alike. (Before, the mean of each anchor's own,
        // (0.60 + 0.50 + 0.60 + 0.525)/4 = 0.556, which a deeper anchor raised.)
        for (const char* block : {"STRENGTH IN TENSION", "STRENGTH IN SHEAR"}) {
            const int from = rowOf(s, "A", block, groupBasis);
            const int psiCp = labelRow(s, "C", "\u03A8cp,N", from);
            EXPECT_EQ(s.text(at("G", psiCp)), "0.50") << block;
            EXPECT_EQ(s.text(at("D", psiCp)), " max(Ca,min, 1.5hef)/cac <= 1") << block;
        }
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        EXPECT_EQ(s.text(at("C", rowOf(s, "C", "hef = ", tension))),
                  "hef = Of the group, its shallowest anchor 2 = ");
    } else if (k == Case::BondedCircleOfThinFooting) {
        // ca1 = 24 - 9 = 15 in, limited to ha / 1.5 = 12 in (D.6.2.4); the faces either side
        // across the shear stand 24 - 9 = 15 in from the circle: psi ed,V = 0.7 + 0.3 x 15 /
        // (1.5 x 12) = 0.95 (D.6.2.6), of a side distance printed above it (before, only the
        // tangential 22.249 was, which gives 1.00).
        const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis);
        const int side = rowOf(s, "C", "Ca2 = Side distance", shear);
        ASSERT_GT(side, 0);
        EXPECT_EQ(s.text(at("C", side)),
                  "Ca2 = Side distance, the nearer face across the shear = ");
        EXPECT_EQ(s.text(at("G", side)), "15.00");
        EXPECT_EQ(s.text(at("G", labelRow(s, "C", "\u03A8ed,V", side))), "0.95");
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        EXPECT_EQ(
            s.text(at("G", rowOf(s, "D", "Effective edge distance - Radial Dir", individual))),
            "12.00");
        // One name and one value: the individual lines' Ca2 is that side distance too (before,
        // the tangential edge distance 22.249 of the other direction, also named Ca2).
        const int individualSide = rowOf(s, "C", "Ca2 = Side distance", individual);
        EXPECT_LT(individualSide, groupBasis);
        EXPECT_EQ(s.text(at("G", individualSide)), "15.00");
    } else if (k == Case::SingleBondedNearAnEdge) {
        // The one anchor's psi p,Na is printed with its formula and its cac, as a group's.
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
        const int psiP = labelRow(s, "C", "\u03A8p,Na", rowOf(s, "B", "Bond Strength", tension));
        EXPECT_EQ(s.text(at("D", psiP)), " max(Ca,min, Scr/2)/cac <= 1");
        EXPECT_EQ(s.text(at("G", psiP)), "0.75");
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "cac = ", tension))), "12.00");
        // The pryout's Na of the one anchor, 216 / 324 x 0.8 x 0.75 x 31.102.
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "Nag = (Ana/Anao)Nao", tension))), "12.441");
    } else {
        EXPECT_NEAR(valueBeside(s, "C", "eh = ", rowOf(s, "A", "BASIS - INDIVIDUAL")), 3.375,
                    0.0005);
        EXPECT_EQ(rowOf(s, "C", "Abrg = "), 0) << "a hooked bolt bears on no head";
    }
    testsupport::freshProgram();
}

INSTANTIATE_TEST_SUITE_P(
    PrintedReport, EveryBasisLine,
    ::testing::Values(
        AnchorsDiffer::PartialTension, AnchorsDiffer::BondWithoutTensionAndTwoEmbedments,
        AnchorsDiffer::ProductSteel, AnchorsDiffer::Hooked, AnchorsDiffer::SeismicProduct,
        AnchorsDiffer::BondNearAnEdge, AnchorsDiffer::UncrackedMechanicalNearAnEdge,
        AnchorsDiffer::UncrackedBondNearTheEdges, AnchorsDiffer::BondWithMiddleAnchorsOutOfTension,
        AnchorsDiffer::ShallowerAnchorAtTheEdge, AnchorsDiffer::UnequalTension,
        AnchorsDiffer::MomentsBothWays, AnchorsDiffer::BondedLUnderMoments,
        AnchorsDiffer::BoltCircleUnderAMoment, AnchorsDiffer::BondedCircleUnderMoments,
        AnchorsDiffer::MechanicalOfFourEmbedments, AnchorsDiffer::BondedCircleOfThinFooting,
        AnchorsDiffer::SingleBondedNearAnEdge, AnchorsDiffer::AnchorAloneInTension));

TEST_F(PrintedReport, EveryBasisLineReproducesOfBondedPryoutWhateverTheTension) {
    // The pryout's bond strength takes the group factor psi g,Na of every anchor, whatever the
    // governing shear combination's tension (D.6.3.1 with D.5.5.1), and the blocks print the n,
    // psi g,Na0 and s it was worked out from.
    enum class Case { ShearAlone, BoltCircle };
    for (const Case k : {Case::ShearAlone, Case::BoltCircle}) {
        SCOPED_TRACE(static_cast<int>(k));
        resultfixtures::Connection c = resultfixtures::bonded();
        if (k == Case::ShearAlone) {
            // The bonded 2 x 2 grid at 6 in (3/4 in, tau_cr 1.0 ksi, tau_uncr 2.0 ksi, kc 17,
            // hef 6 in) under 6 kips of shear and no tension.
            c.combinations = {{"1.2D + 1.6L", 0, 6}};
        } else {
            // Four 5/8 in adhesive anchors (tau_cr 0.75 ksi, tau_uncr 1.65 ksi, kc 17, hef 6 in) on
            // a 9 in radius in a 48 x 48 x 18 in footing, cracked: one combination pulls, the other
            // only shears and governs in shear.
            c.pattern = 1;
            c.alongX = c.alongZ = 4;
            c.boltCircle = 18;
            c.width = c.length = 48;
            c.height = 18;
            c.concreteCondition = 0;
            c.combinations = {{"1.2D + 1.6L", -6.4f, 0}, {"1.4D", 0, 2}};
        }
        resultfixtures::writeProject(c);
        if (k == Case::BoltCircle) {
            auto& a = kelvarin::projectData().AnchorData;
            a.Concrete.MemberShape = 0; // a square footing
            for (std::size_t i = 1; i <= 4; ++i) {
                a.AnchorProps[i].Diameter = 0.625f;
                a.AnchorProps[i].Area = 0.226f;
            }
            auto& product = *kelvarin::projectData().PostInstalledAnchorData;
            product.PullOutStrength = 0.75f;
            product.UncrackedBondStrength = 1.65f;
        }
        ASSERT_TRUE(kelvarin::design::RunDesign())
            << (shell.messages.empty() ? "" : shell.messages[0]);
        const grendolt::collAnchors& group = *resultfixtures::engine().Anchors();
        ASSERT_EQ(group.GoverningShearLoadComb(), k == Case::ShearAlone ? 1 : 2);
        const xlsxtest::SavedSheet s(reportOfLastRun(
            k == Case::ShearAlone ? "every-line-bond-shear-alone" : "every-line-bond-circle"));
        expectEveryBasisLineReproduces(s, resultfixtures::engine());
        const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
        const int pryout = rowOf(s, "B", "Concrete Pryout Strength",
                                 rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis));
        if (k == Case::ShearAlone) {
            // scr = 20 x 0.75 sqrt(2.0 / 1.45) = 17.617 in; tau_k,max = 17 sqrt(4000 x 6) /
            // (pi 0.75) = 1117.75 psi; psi g,Na0 = 2 - (1000 / 1117.75)^1.5 = 1.1538 of the four
            // anchors, s = 6 in: psi g,Na = 1.1538 + sqrt(6 / 17.617)(1 - 1.1538) = 1.0640, in the
            // bond block of the combination without tension as in the pryout (not 1.00).
            // Nag = (557.74 / 310.35) 1.0640 x (1.0 pi 0.75 x 6 = 14.137) = 27.03 kips; the pryout
            // 2 x 27.03 = 54.07 kips, phi 0.70: 37.85 (not 35.57 from psi g,Na 1).
            const int bond = rowOf(s, "B", "Bond Strength", groupBasis);
            for (const int block : {bond, pryout}) {
                EXPECT_EQ(s.text(at("G", labelRow(s, "C", "\u03A8g,Na0", block))), "1.154");
                EXPECT_EQ(s.text(at("G", rowOf(s, "C", "s = Spacing", block))), "6.00");
                EXPECT_EQ(s.text(at("G", labelRow(s, "C", "\u03A8g,Na", block))), "1.064");
            }
            EXPECT_NEAR(resultfixtures::groupCapacity(1).GroupShearPryoutStrength, 37.85, 0.01);
        } else {
            // scr = 20 x 0.625 sqrt(1.65 / 1.45) = 13.334 in; tau_k,max = 17 sqrt(4000 x 6) /
            // (pi 0.625) = 1341.3 psi; psi g,Na0 = 2 - (750 / 1341.3)^1.5 = 1.5819 of the four,
            // s = 2 x 9 sin 45 = 12.728 in: psi g,Na = 1.5819 + sqrt(12.728 / 13.334)(1 - 1.5819)
            // = 1.0134. ANa: four squares of 13.334 in about (+-9, 0) and (0, +-9), neighbours
            // sharing 4.333^2: 4 x 177.80 - 4 x 18.78 = 636.07; Nag = (636.07 / 177.80) 1.0134 x
            // (0.75 pi 0.625 x 6 = 8.8357) = 32.032 kips; the pryout 2 x 32.032 = 64.064 kips in
            // both combinations (63.217 in the one without tension, from psi g,Na 1).
            EXPECT_EQ(s.text(at("C", rowOf(s, "C", "n = Number of anchors", pryout))),
                      "n = Number of anchors = ");
            EXPECT_EQ(s.text(at("G", labelRow(s, "C", "\u03A8g,Na", pryout))), "1.013");
            for (long id : {1, 2})
                EXPECT_NEAR(resultfixtures::groupCapacity(id).ShearConcPryOutStrength, 64.064,
                            0.005)
                    << id;
        }
        testsupport::freshProgram();
    }
}

TEST_F(PrintedReport, AGivenPsiEcNLeavesTheBondAndItsPryoutTheirOwnFactor) {
    // A psi ec,N the person gives is the breakout's (D.5.2.4): the bond takes the lesser of its
    // own psi ec,Na at the run's e'N and at the e'N the given value stands for, and so does the
    // pryout's bond. The bonded 2 x 2 at 6 in (3/4 in, tau uncr 2.0 ksi, hef 6 in) under N -10,
    // Vx 2 at its centroid (no e'N of the run); psi ec,N given 0.5: e'N = 1.5 x 6 (1 / 0.5 - 1) =
    // 9 in, Scr = 20 x 0.75 sqrt(2.0 / 1.45) = 17.617 in, ccr,Na = 8.808 in: psi ec,Na = 1 / (1 +
    // 9 / 8.808) = 0.4946 (both took the given 0.5).
    resultfixtures::writeProject(resultfixtures::bonded());
    auto& project = kelvarin::projectData();
    project.PsiFactorOverrides.Override = kelvarin::flagTrue;
    project.PsiFactorOverrides.PsiEcN = 0.5f;
    project.PsiUserFlags[1] = kelvarin::flagTrue;
    ASSERT_TRUE(kelvarin::design::RunDesign())
        << (shell.messages.empty() ? "" : shell.messages[0]);
    const xlsxtest::SavedSheet s(reportOfLastRun("basis-bond-given-psi-ec-n"));
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    const int bond = rowOf(s, "B", "Bond Strength", groupBasis);
    const int pryout = rowOf(s, "B", "Concrete Pryout Strength",
                             rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis));
    ASSERT_GT(bond, 0);
    ASSERT_GT(pryout, 0);
    EXPECT_NEAR(valueBeside(s, "C", "eN' = Of the given", bond), 9, 0.005);
    const double psiEcNa = 1 / (1 + 9 / (20 * 0.75 * std::sqrt(2 / 1.45) / 2));
    EXPECT_NEAR(psiEcNa, 0.4946, 5e-5);
    for (const int block : {bond, pryout}) {
        const int line = labelRow(s, "C", "\u03A8ec,Na", block);
        EXPECT_NEAR(valueOfRow(s, line), psiEcNa, 0.0005);
        EXPECT_EQ(s.text(at("H", line)), "***") << "the line rests on the person's value";
    }
}

TEST_F(PrintedReport, ACombinationNotCarriedShowsNoModeNoCombinedRatioAndItsLinesReproduce) {
    // The footing whose anchors 3 and 4 resist no tension: combinations 1 and 2 hold the live
    // load, whose tension no anchor left can carry (notes 1 and 2); combination 3, wind alone,
    // pulls no anchor. Where a controlling strength or a combined ratio would stand, the table
    // says the combination is not carried and which note says why; the basis of the governing
    // combination 1 leaves out the steel and pullout lines of a strength it does not have, and
    // every line it prints recomputes.
    const xlsxtest::SavedSheet s(report(resultfixtures::notCarriedGrid(), "not-carried"));
    const int tensile = rowOf(s, "B", "TENSILE STRENGTH");
    ASSERT_GT(tensile, 0);
    for (int id : {1, 2}) {
        const int row = rowOf(s, "A", std::to_string(id) + " - ", tensile);
        ASSERT_GT(row, 0) << id;
        // The remark the Interaction Ratios page gives the row, and no controlling strength.
        EXPECT_EQ(s.text(at("F", row)), "Not carried, see note " + std::to_string(id)) << id;
        EXPECT_EQ(s.text(at("G", row)), "") << id;
    }
    const int combined = rowOf(s, "B", "COMBINED TENSION AND SHEAR STRENGTH", tensile);
    ASSERT_GT(combined, 0);
    for (int id : {1, 2, 3}) {
        const int row = rowOf(s, "A", std::to_string(id) + " - ", combined);
        ASSERT_GT(row, 0) << id;
        if (id == 3) {
            EXPECT_NO_FATAL_FAILURE(number(s, at("C", row)));
            EXPECT_EQ(s.text(at("F", row)), "");
            continue;
        }
        EXPECT_EQ(s.text(at("C", row)), "Not carried") << id;
        EXPECT_EQ(s.text(at("F", row)), "Not carried, see note " + std::to_string(id)) << id;
    }
    EXPECT_GT(rowOf(s, "B", "Note 1. Combination 1: the tension of ", combined), 0);
    EXPECT_GT(rowOf(s, "B", "Note 2. Combination 2: the tension of ", combined), 0);
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    const int tension = rowOf(s, "A", "STRENGTH IN TENSION", groupBasis);
    EXPECT_NE(rowOf(s, "B", "Not carried, see note ", tension), 0);
    expectEveryBasisLineReproduces(s, resultfixtures::engine());
}

// Two bonded anchors, hef 5, neither set to resist tension, under tension: not carried.
resultfixtures::Connection noneResistingBonded() {
    resultfixtures::Connection c = resultfixtures::notCarriedNoneResisting();
    c.kind = resultfixtures::AnchorKind::Bonded;
    c.embedment = 5;
    return c;
}

TEST_F(PrintedReport, ARowNotCarriedCountsOnlyTheAnchorsResistingTension) {
    // Combination 1 of each design is not carried: the sharing the run refused pulls anchors set
    // not to resist tension. Every cell of its rows reads the anchors resisting tension alone (as
    // those of a combination without tension do): their steel, the union of their breakout
    // squares with no eccentricity (psi ec,N 1), no anchor named most stressed, the axial load
    // the combination's own, and the Interaction Ratios page's remark. Steel Nsa = 0.334 x 58 =
    // 19.372 kips an anchor.
    struct Case {
        const char* name;
        resultfixtures::Connection c;
        double axial, steel, area;
    };
    const Case cases[] = {
        // Anchors 1 and 2 at Z = +3 resist (3 and 4 were counted: steel 0.000 of theirs, the
        // area of their squares): 2 x 19.372 = 38.744; hef 8, (6 + 24) x 24 = 720.
        {"grid", resultfixtures::notCarriedGrid(), -12.8, 38.744, 720},
        // Bonded 3/4 in at X -5 and +5, hef 5, anchor 2 not resisting (both were counted: two
        // anchors' squares, 25 x 15 = 375): anchor 1's steel and square, 15 x 15 = 225.
        {"bonded-pair", resultfixtures::notCarriedBondedPair(), -3.2, 19.372, 225},
        // Four headed bolts on an 18 in circle in a 48 in round pier, anchor 1 at (9, 0) alone
        // resisting: its steel and its square of hef 8, 24 x 24 = 576, but for its corners
        // (21, +-12) beyond the pier's radius of 24: each cut from x = sqrt(24^2 - 12^2) =
        // 20.785 to 21, the integral of 12 - sqrt(576 - x^2), 0.0407: 575.919.
        {"circle", resultfixtures::notCarriedCircle(), -8, 19.372, 575.919},
        // Two headed bolts at X -3.25 and +3.25, neither set to resist tension: no anchor and no
        // strength (both anchors were counted: steel 2 x 19.372, the union of their squares,
        // (6.5 + 24) x 24 = 732).
        {"none-resisting", resultfixtures::notCarriedNoneResisting(), -3.2, 0, 0},
        // The same of bonded anchors, hef 5: no bond area, n 0; their pryout takes every
        // anchor's bond, anchor 1's Nao = 1.0 pi 0.75 x 5 = 11.781 printed (it read anchor 0's,
        // N/A).
        {"none-resisting-bonded", noneResistingBonded(), -3.2, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        testsupport::freshProgram();
        const xlsxtest::SavedSheet s(report(k.c, std::string("not-carried-") + k.name));
        ASSERT_FALSE(resultfixtures::engine().Anchors()->CombinationCarried(1));
        // The row of combination 1 in the table titled in column A (B) at or below from.
        const auto rowIn = [&](const char* column, const std::string& title) {
            const int table = rowOf(s, column, title);
            EXPECT_GT(table, 0) << title;
            const int row = table > 0 ? rowOf(s, "A", "1 - ", table) : 0;
            EXPECT_GT(row, 0) << title;
            return row;
        };
        const auto empty = [&](int row, const std::string& columns, const std::string& what) {
            for (const char column : columns)
                EXPECT_EQ(s.text(std::string(1, column) + std::to_string(row)), "")
                    << what << " " << column;
        };

        const int tensile = rowIn("B", "TENSILE STRENGTH");
        ASSERT_GT(tensile, 0);
        EXPECT_NEAR(number(s, at("C", tensile)), k.axial, 0.0005);
        EXPECT_EQ(number(s, at("D", tensile)), 0.0);
        EXPECT_EQ(number(s, at("E", tensile)), 999.0);
        EXPECT_EQ(s.text(at("F", tensile)), "Not carried, see note 1");
        empty(tensile, "GHIJ", "tensile");

        const int steel = rowIn("A", "GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH");
        ASSERT_GT(steel, 0);
        EXPECT_NEAR(number(s, at("C", steel)), k.steel, 0.0005);
        EXPECT_NEAR(number(s, at("D", steel)), 0.75, 1e-9);
        EXPECT_NEAR(number(s, at("E", steel)), 0.75 * k.steel, 0.0005);
        empty(steel, "FGHIJ", "steel: no anchor named");

        const int breakout = rowIn("A", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE BREAKOUT");
        ASSERT_GT(breakout, 0);
        EXPECT_EQ(number(s, at("C", breakout)), 0.0);
        EXPECT_EQ(number(s, at("D", breakout)), 0.0);
        EXPECT_EQ(number(s, at("E", breakout)), 1.0);
        EXPECT_NEAR(number(s, at("F", breakout)), k.area, 0.005);

        if (k.c.kind == resultfixtures::AnchorKind::Bonded && k.steel > 0) {
            // scr = 20 x 0.75 sqrt(2.0 / 1.45) = 17.617 in, anchor 1's square 19 in from the
            // edges: ANa = ANao, psi ed,Na 1, psi g,Na 1 of n = 1; Nag = Nao = 1.0 pi 0.75 x 5 =
            // 11.781 kips (two anchors' 1.568 ANao and psi g,Na of s = 10 before).
            const int bond = rowIn("A", "GROUP ANCHOR CAPACITY IN TENSION - BOND STRENGTH");
            ASSERT_GT(bond, 0);
            EXPECT_NEAR(number(s, at("C", bond)), 11.781, 0.002);
            const int basis = rowOf(s, "B", "Bond Strength", rowOf(s, "A", "BASIS - GROUP"));
            ASSERT_GT(basis, 0);
            const int n = rowOf(s, "C", "n = Number of anchors", basis);
            ASSERT_GT(n, 0);
            EXPECT_EQ(s.text(at("C", n)), "n = Number of anchors resisting tension = ");
            EXPECT_EQ(s.text(at("G", n)), "1");
            const int spacing = rowOf(s, "C", "s = Spacing", basis);
            ASSERT_GT(spacing, 0);
            EXPECT_EQ(s.text(at("C", spacing)),
                      "s = Spacing, longest gap of the resisting anchors = ");
            EXPECT_NE(s.text(at("G", spacing)), "10.00");
        } else if (k.c.kind != resultfixtures::AnchorKind::Bonded) {
            const int pullout =
                rowIn("A", "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH");
            ASSERT_GT(pullout, 0);
            // Np = 8 x 0.654 x 4000 / 1000 = 20.928 kips an anchor resisting, psi c,P 1.
            EXPECT_NEAR(number(s, at("C", pullout)), k.steel / 19.372 * 20.928, 0.002);
            empty(pullout, "FGHIJ", "pullout: no anchor named");
        }
        if (k.steel > 0)
            continue;
        // The basis says there is no anchor to count, and its lines give the 0 of every cell.
        const int basis = rowOf(s, "A", "BASIS - GROUP");
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", basis);
        ASSERT_GT(tension, 0);
        EXPECT_EQ(s.text(at("B", tension + 3)),
                  "Not carried, see note 1: no anchor is set to resist tension, and the");
        EXPECT_EQ(s.text(at("B", tension + 4)),
                  "group has no tension strength for it; the strengths below are 0");
        const int n = rowOf(s, "C", "n = Number of anchors", tension);
        EXPECT_EQ(s.text(at("C", n)), "n = Number of anchors resisting tension = ");
        EXPECT_EQ(s.text(at("G", n)), "0");
        EXPECT_EQ(valueBeside(s, "C", "Ns = n*Ase*fut", tension), 0.0);
        EXPECT_EQ(valueBeside(s, "C", "An = ", tension), 0.0);
        if (k.c.kind == resultfixtures::AnchorKind::Bonded) {
            const int pryout = rowOf(s, "B", "Concrete Pryout Strength", tension);
            ASSERT_GT(pryout, 0);
            EXPECT_NEAR(valueBeside(s, "C", "Nao = Bond strength of anchor 1 = ", pryout), 11.781,
                        0.002);
        }
        expectEveryBasisLineReproduces(s, resultfixtures::engine());
    }
}

TEST_F(PrintedReport, ANotCarriedBasisGivesTheLinesOfTheStrengthsItsRowsPrint) {
    // The governing combination of each design is not carried: its rows are the strengths of
    // the anchors resisting tension, and its basis says so and gives their lines, each the
    // cell of its row. Nsa = 0.334 x 58 = 19.372 kips an anchor; a headed bolt's Np = 8 Abrg f'c
    // = 8 x 0.654 x 4000 / 1000 = 20.928 kips (psi c,P 1.0, cracked), phi 0.70 (Condition B).
    struct Case {
        const char* name;
        resultfixtures::Connection c;
        double n, steel;
    };
    const Case cases[] = {
        // Anchors 1 and 2 resist: Ns = 2 x 19.372 = 38.744; Npn = 0.7 x 2 x 20.928 = 29.299.
        {"grid", resultfixtures::notCarriedGrid(), 2, 38.744},
        // Anchor 1 resists: Ns = 19.372; bond Nag = 1.0 pi 0.75 x 5 = 11.781 (ANa = ANao).
        {"bonded-pair", resultfixtures::notCarriedBondedPair(), 1, 19.372},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        testsupport::freshProgram();
        const xlsxtest::SavedSheet s(report(k.c, std::string("not-carried-basis-") + k.name));
        const int basis = rowOf(s, "A", "BASIS - GROUP");
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", basis);
        ASSERT_GT(tension, 0);
        const std::string governing = s.text(at("G", tension + 1));
        const std::string note =
            resultfixtures::engine().Anchors()->NotCarriedText(std::stol(governing));
        ASSERT_FALSE(note.empty());
        EXPECT_EQ(s.text(at("B", tension + 3)),
                  note + ": the anchors that resist tension cannot carry this");
        EXPECT_EQ(rowOf(s, "B", note + ": no anchor", basis), 0);
        const int n = rowOf(s, "C", "n = Number of anchors", tension);
        EXPECT_EQ(s.text(at("C", n)), "n = Number of anchors resisting tension = ");
        EXPECT_EQ(number(s, at("G", n)), k.n);
        // Each strength the row prints is the last line of its block.
        const int steelRow = rowOf(s, "A", governing + " - ",
                                   rowOf(s, "A", "GROUP ANCHOR CAPACITY IN TENSION - STEEL"));
        EXPECT_NEAR(number(s, at("C", steelRow)), k.steel, 0.0005);
        EXPECT_NEAR(valueBeside(s, "C", "Ns = n*Ase*fut", tension), k.steel, 0.0005);
        const bool bonded = k.c.kind == resultfixtures::AnchorKind::Bonded;
        const int pulloutRow =
            rowOf(s, "A", governing + " - ",
                  rowOf(s, "A",
                        bonded ? "GROUP ANCHOR CAPACITY IN TENSION - BOND"
                               : "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT"));
        if (bonded) {
            EXPECT_NEAR(number(s, at("C", pulloutRow)), 11.781, 0.002);
            const int bond = rowOf(s, "B", "Bond Strength", tension);
            ASSERT_GT(bond, 0);
            EXPECT_NEAR(valueBeside(s, "C", "Nag = ", bond), number(s, at("E", pulloutRow)),
                        0.0005);
        } else {
            EXPECT_NEAR(number(s, at("E", pulloutRow)), 0.7 * 2 * 20.928, 0.002);
            const int pullout = rowOf(s, "B", "Concrete Pullout Strength", tension);
            ASSERT_GT(pullout, 0);
            EXPECT_LT(pullout, rowOf(s, "A", "STRENGTH IN SHEAR", tension));
            EXPECT_NEAR(valueBeside(s, "C", "Npn = ", pullout), 0.7 * 2 * 20.928, 0.002);
        }
        // Every line of the grid's basis is recomputed where its combinations are not carried
        // (ACombinationNotCarriedShowsNoModeNoCombinedRatioAndItsLinesReproduce).
        if (bonded)
            expectEveryBasisLineReproduces(s, resultfixtures::engine());
    }
}

TEST_F(PrintedReport, CarriedCombinationsThatFailGetTensionLinesOfTheirOwn) {
    // The bonded pair whose anchor 2 resists no tension: combination 1 (3.2 kips at the
    // centroid) is not carried and governs; combination 2 pulls 30 kips with 12.5 kip-ft about
    // Z, 30 x 5 / 12 = 12.5: its resultant stands on anchor 1, which carries the 30 kips alone,
    // beyond its bond phi Nag, Nao = 1.0 pi 0.75 x 5 = 11.781 with every factor 1 (ANa = ANao,
    // psi g,Na of n = 1). Its failure has lines of its own after those of combination 1.
    resultfixtures::Connection c = resultfixtures::notCarriedBondedPair();
    c.combinations.push_back({"1.2D + 1.6S", -30, 0, 0, 0, 12.5f});
    const xlsxtest::SavedSheet s(report(c, "carried-failing"));
    const grendolt::collAnchors& group = *resultfixtures::engine().Anchors();
    ASSERT_FALSE(group.CombinationCarried(1));
    ASSERT_TRUE(group.CombinationCarried(2));
    const int tensile = rowOf(s, "A", "2 - ", rowOf(s, "B", "TENSILE STRENGTH"));
    ASSERT_GT(tensile, 0);
    EXPECT_EQ(s.text(at("F", tensile)), "No Good");
    const int basis = rowOf(s, "A", "BASIS - GROUP");
    const int governing = rowOf(s, "A", "STRENGTH IN TENSION", basis);
    ASSERT_GT(governing, 0);
    EXPECT_EQ(s.text(at("G", governing + 1)), "1");
    const int own = rowOf(s, "A", "STRENGTH IN TENSION OF A COMBINATION CARRIED THAT FAILS", basis);
    ASSERT_GT(own, governing);
    EXPECT_LT(own, rowOf(s, "A", "STRENGTH IN SHEAR", basis));
    EXPECT_EQ(s.text(at("B", own + 1)), "Load Combination");
    EXPECT_EQ(s.text(at("G", own + 1)), "2");
    EXPECT_EQ(rowOf(s, "B", "Not carried", own), 0);
    // Its own lines: one anchor in tension, and its bond the bond table's row 2.
    const int n = rowOf(s, "C", "n = Number of anchors", own);
    EXPECT_EQ(s.text(at("C", n)), "n = Number of anchors in tension = ");
    EXPECT_EQ(s.text(at("G", n)), "1");
    const int bond = rowOf(s, "B", "Bond Strength", own);
    ASSERT_GT(bond, 0);
    const int bondRow =
        rowOf(s, "A", "2 - ", rowOf(s, "A", "GROUP ANCHOR CAPACITY IN TENSION - BOND STRENGTH"));
    const double phi = valueBeside(s, "D", "= Strength reduction factor", bond);
    EXPECT_NEAR(valueBeside(s, "C", "Nao = ", bond), 11.781, 0.0005);
    expectReproduced(valueBeside(s, "C", "Nag = ", bond), phi * 11.781, "Nag = phi Nao");
    EXPECT_NEAR(valueBeside(s, "C", "Nag = ", bond), number(s, at("E", bondRow)), 0.0005);
    EXPECT_LT(number(s, at("E", bondRow)), 30);
}

TEST_F(PrintedReport, TablesNameAllAndTheTensionOfAnchorsSharingAlike) {
    // The 2 x 2 grid under 10 and 14 kips of tension at its centroid: each anchor takes 10 / 4 =
    // 2.5 and 14 / 4 = 3.5 kips, alike. Steel and pullout are checked on all of them (ACI 318
    // D.4.1): the tables name "All" and the tension each takes, as the tension page does.
    const xlsxtest::SavedSheet s(report(resultfixtures::castInGrid(), "all-alike"));
    for (const char* title : {"GROUP ANCHOR CAPACITY IN TENSION - STEEL STRENGTH",
                              "GROUP ANCHOR CAPACITY IN TENSION - CONCRETE PULLOUT STRENGTH"}) {
        SCOPED_TRACE(title);
        const int table = rowOf(s, "A", title);
        ASSERT_GT(table, 0);
        EXPECT_EQ(s.text(at("F", table + 2)), "Anchor");
        EXPECT_EQ(s.text(at("G", table + 3)), "Nua");
        for (const auto& [id, each] : {std::pair{1, 2.5}, std::pair{2, 3.5}}) {
            const int row = rowOf(s, "A", std::to_string(id) + " - ", table);
            ASSERT_GT(row, 0);
            EXPECT_EQ(s.text(at("F", row)), "All") << id;
            EXPECT_NEAR(number(s, at("G", row)), each, 0.0005) << id;
        }
    }
    clsHTMLReport html;
    html.Pier = kelvarin::design::DesignEngine();
    html.IncludeSingleAnchorCapacities = true;
    const std::string page = html.Document();
    EXPECT_NE(page.find("<TD ALIGN = CENTER >2 </TD>\r\n<TD ALIGN = Left >Steel, Pullout</TD>"
                        "\r\n<TD ALIGN = CENTER >All </TD>\r\n<TD>3.50 </TD>\r\n<TD>14.00 </TD>"),
              std::string::npos);
}

TEST_F(PrintedReport, ControllingStrengthNamesTheBondOfABondedDesign) {
    // Four bonded 3/4 in anchors (tau cr 1.0 ksi, hef 6) under 40 kips of tension: where the
    // bond governs (the run's keyword that of pullout, whose place it takes) the table reads
    // "BOND", as the Failure Mode page reads "Bond".
    resultfixtures::Connection c = resultfixtures::bonded();
    c.combinations = {{"1.2D + 1.6L", -40, 2}};
    const xlsxtest::SavedSheet s(report(c, "bond-governs"));
    ASSERT_EQ(resultfixtures::groupCapacity(1).GovernTensileConcStrength, "PULLOUT");
    const int row = rowOf(s, "A", "1 - ", rowOf(s, "B", "TENSILE STRENGTH"));
    ASSERT_GT(row, 0);
    EXPECT_EQ(s.text(at("G", row)), "BOND");
}

TEST_F(PrintedReport, ANameTypedWithoutSpacesBreaksAfterItsSigns) {
    // A combination named without spaces, wider than its name column: each of its lines fits
    // the column and ends after a sign, so that no word is cut.
    const std::string name = "1.2DEAD+1.6LIVE+0.5ROOFLIVE+0.5SNOW+1.6HYDROSTATIC+1.2TEMPERATURE";
    resultfixtures::Connection c = resultfixtures::castInGrid();
    c.combinations = {{name, -10, 2}};
    const xlsxtest::SavedSheet s(report(c, "name-without-spaces"));
    int tables = 0;
    for (int row = 1; row < 1500; ++row) {
        const std::string text = s.text(at("A", row));
        if (text.rfind("1 - 1.2DEAD", 0) != 0)
            continue;
        ++tables;
        std::string whole;
        std::istringstream lines(text);
        std::vector<std::string> parts;
        for (std::string line; std::getline(lines, line);)
            parts.push_back(line);
        ASSERT_GT(parts.size(), 1u) << row;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (i + 1 < parts.size())
                EXPECT_NE(std::string("+-").find(parts[i].back()), std::string::npos)
                    << row << ": " << parts[i];
            whole += parts[i] + (i + 1 < parts.size() && parts[i].back() == '-' ? " " : "");
        }
        EXPECT_EQ(whole, "1 - " + name) << row;
    }
    EXPECT_GE(tables, 5);
}

TEST_F(PrintedReport, EveryBasisLineReproducesOfOneBoltAndOfDesignsWithoutShear) {
    // One uncracked bolt, whose strengths take psi c,N and psi c,P; and designs whose combinations
    // carry no shear, where the run shares a token shear alike among the anchors in shear.
    enum class Case { UncrackedSingleBolt, WithoutShear, WithoutShearInANarrowMember };
    for (const Case k :
         {Case::UncrackedSingleBolt, Case::WithoutShear, Case::WithoutShearInANarrowMember}) {
        SCOPED_TRACE(static_cast<int>(k));
        resultfixtures::Connection c;
        if (k == Case::UncrackedSingleBolt) {
            // One 3/4 in headed bolt, hef 6, in the middle of a 48 x 48 x 24 in member,
            // uncracked: 10 kips of tension, 2 of shear.
            c.pattern = 2;
            c.anchors = {{0, 0}};
            c.embedment = 6;
            c.width = c.length = 48;
            c.height = 24;
            c.concreteCondition = 1;
            c.combinations = {{"1.2D + 1.6L", -10, 2}};
        } else {
            // The four headed bolts at 6 in, hef 4, pulled by 15 kips and sheared by nothing: in
            // a 100 x 100 in mat as the example "Four Headed Studs In Tension", and in a member 24
            // in along X and 14 in along Z.
            const bool narrow = k == Case::WithoutShearInANarrowMember;
            c.embedment = 4;
            c.width = narrow ? 24 : 100;
            c.length = narrow ? 14 : 100;
            c.combinations = {{"1.2D + 1.6L", -15, 0}};
        }
        ASSERT_TRUE(resultfixtures::run(c)) << (shell.messages.empty() ? "" : shell.messages[0]);
        static const char* const names[] = {"uncracked-bolt", "no-shear", "no-shear-narrow"};
        const xlsxtest::SavedSheet s(
            reportOfLastRun(std::string("every-line-") + names[static_cast<int>(k)]));
        expectEveryBasisLineReproduces(s, resultfixtures::engine());
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
        const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", groupBasis);
        const int breakout = rowOf(s, "B", "Concrete Breakout Strength", shear);
        const int pryout = rowOf(s, "B", "Concrete Pryout Strength", shear);
        const auto shareLines = [&] {
            std::vector<std::string> lines;
            for (int r = breakout; r < pryout; ++r)
                if (s.text(at("C", r)).rfind("Vstrip/V", 0) == 0)
                    lines.push_back(s.text(at("C", r)) + s.text(at("G", r)));
            return lines;
        };
        if (k == Case::UncrackedSingleBolt) {
            // Nb = 24 sqrt(4000) 6^1.5 = 22.308 kips, Ncb = 1.25 x 22.308 = 27.885 (D.5.2.6); Np =
            // 0.654 x 8 x 4000 = 20.928, Npn = 1.4 x 20.928 = 29.299 (D.5.3.6); Vcp = 2 x 27.885 =
            // 55.771 (D.6.3.1). Before, the factors' lines lacked their symbol ("Ncb = *Nb").
            const std::pair<const char*, const char*> lines[] = {
                {"Ncb = \u03A8c,N*Nb = ", "27.885"},
                {"Npn = \u03A8c,P*Np = ", "29.299"},
                {"Vcp = Kcp*Ncb = ", "55.771"}};
            for (const auto& [text, value] : lines) {
                const int row = rowOf(s, "C", text, individual);
                ASSERT_GT(row, 0) << text;
                EXPECT_LT(row, groupBasis) << text;
                EXPECT_EQ(s.text(at("G", row)), value) << text;
            }
        } else if (k == Case::WithoutShear) {
            // The governing strip takes all the token shear: its strength is the group's, and no
            // share line stands (before, "Vstrip/V = Share of the governing strip = 1.00" with a
            // total shear of 0).
            EXPECT_EQ(shareLines(), std::vector<std::string>{});
        } else {
            // The strip that gives the strength parallel to the edge holds two of the four
            // anchors in shear, and so half the token shear along Z.
            EXPECT_EQ(shareLines(), std::vector<std::string>{
                                        "Vstrip/V = Share of the strip, 2 of the 4 anchors in "
                                        "shear = 0.50"});
        }
        testsupport::freshProgram();
    }
}

// The rows of the HTML report's individual capacity table, each anchor's cells after its ID.
std::map<long, std::vector<std::string>> htmlIndividualRows() {
    clsHTMLReport w;
    w.Pier = kelvarin::design::DesignEngine();
    w.IncludeSingleAnchorCapacities = true;
    const std::string page = w.Document();
    std::map<long, std::vector<std::string>> rows;
    std::istringstream in(page.substr(page.find("<TH>ID<TH>")));
    const std::regex id("<TD ALIGN = CENTER >([0-9]+) </TD>");
    std::vector<std::string>* row = nullptr;
    for (std::string line; std::getline(in, line) && line.find("</TABLE>") == std::string::npos;) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        std::smatch m;
        if (std::regex_match(line, m, id))
            row = &rows[std::stol(m[1])];
        else if (row && line.rfind("<TD>", 0) == 0)
            row->push_back(platform::trimmed(line.substr(4, line.find('<', 4) - 4)));
    }
    return rows;
}

TEST_F(PrintedReport, IndividualRowsStandForAnchorsOfTheSameStrengthsOnly) {
    // Five 3/4 in headed bolts (Abrg 0.654 sq in), hef 9.5 (0.4 hef = 3.8 in), f'c 4000, in a row
    // 1.75 in from the -Z face of a 96 x 48 x 24 in footing, anchor 1 4 in from the -X face, the
    // others 10 to 39.25 in from it; 10 kips of tension and 1 of shear along X.
    // Side-face blowout (D.5.4.1): 160 x 1.75 x sqrt(0.654) x sqrt(4000) / 1000 = 14.321 kips of
    // each anchor; anchor 1 stands ca2 = 4 < 3 x 1.75 from the -X face: its corner factor (1 +
    // 4/1.75)/4 = 0.8214, Nsb = 11.764. The others stand beyond 3c = 5.25: 14.321.
    // Shear breakout of one anchor (D.6.2): far from the +X face across the shear, the smaller is
    // that parallel to the -Z edge (D.6.2.1(c)), twice Vb at ca1 = 1.75 with le = 8 do = 6 in:
    // 2 x 7 (6/0.75)^0.2 sqrt(0.75) sqrt(4000) 1.75^1.5 / 1000 = 2 x 1.3454 = 2.691 kips.
    const resultfixtures::Connection c = resultfixtures::studRowNearAnEdge();
    const xlsxtest::SavedSheet s(report(c, "individual-rows-near-an-edge"));
    const int title = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    ASSERT_GT(title, 0);
    EXPECT_EQ(s.text(at("A", title + 6)), "1");
    EXPECT_EQ(s.text(at("E", title + 6)), "11.764");
    EXPECT_EQ(s.text(at("A", title + 7)), "2 To 5");
    EXPECT_EQ(s.text(at("E", title + 7)), "14.321");
    EXPECT_EQ(s.text(at("A", title + 8)), "");
    for (const int r : {title + 6, title + 7})
        EXPECT_EQ(s.text(at("G", r)), "2.691") << r;

    // Each row has its side-face blowout block, worked from its first anchor: anchor 1's with
    // its corner factor, and anchors 2 To 5's of anchor 2, 10 in from the -X face (Ca2 taken to
    // the nearer face, beyond 3c). Before, "2 To 5" could be checked only from the group block.
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const struct {
        const char* title;
        const char* c;
        const char* ca2;
        const char* factor;
        const char* nsb;
    } sideFaceBlocks[] = {
        {"Concrete Side-face Blowout Strength, anchor 1", "1.75", "4.00", "0.821", "11.764"},
        {"Concrete Side-face Blowout Strength, anchors 2 To 5", "1.75", "10.00", "1.00",
         "14.321"}};
    int sideFace = individual;
    for (const auto& b : sideFaceBlocks) {
        sideFace = rowOf(s, "B", "Concrete Side-face Blowout Strength", sideFace + 1);
        EXPECT_EQ(s.text(at("B", sideFace)), b.title);
        EXPECT_EQ(s.text(at("G", sideFace + 1)), b.c) << b.title;
        EXPECT_EQ(s.text(at("G", sideFace + 2)), b.ca2) << b.title;
        EXPECT_EQ(s.text(at("G", sideFace + 3)), b.factor) << b.title;
        EXPECT_EQ(s.text(at("G", sideFace + 4)), b.nsb) << b.title;
    }
    // The row "2 To 5" prints each anchor's lines where they differ, below anchor 2's: anchors 3,
    // 4 and 5 stand 22, 34 and 39.25 in from the -X face, each beyond 3c = 5.25 (corner factor
    // 1), each with Nsb = 14.321.
    int line = sideFace + 4;
    for (const auto& [id, ca2] :
         {std::pair{3, "22.00"}, std::pair{4, "34.00"}, std::pair{5, "39.25"}}) {
        EXPECT_EQ(s.text(at("C", line + 1)),
                  "c = Ca1, the least edge distance of anchor " + std::to_string(id) + " = ");
        EXPECT_EQ(s.text(at("G", line + 1)), "1.75") << id;
        EXPECT_EQ(s.text(at("G", line + 2)), ca2) << id;
        EXPECT_EQ(s.text(at("G", line + 3)), "1.00") << id;
        EXPECT_EQ(s.text(at("G", line + 4)), "14.321") << id;
        line += 4;
    }
    // Its shear breakout block likewise: each anchor's own edge distance toward the +X face.
    const int splitBreakout =
        rowOf(s, "B", "Concrete Breakout Strength, anchors 2 To 5", individual);
    ASSERT_GT(splitBreakout, 0);
    const int nextBlock = rowOf(s, "B", "Concrete Pryout Strength", splitBreakout);
    for (int id = 2; id <= 5; ++id) {
        const int own = rowOf(s, "D", "Edge distance of anchor " + std::to_string(id) + " toward",
                              splitBreakout);
        EXPECT_GT(own, splitBreakout) << id;
        EXPECT_LT(own, nextBlock) << id;
    }
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    const int breakout = rowOf(s, "B", "Concrete Breakout Strength", shear);
    const int parallel = rowOf(s, "C", "Shear along X parallel to the edge", breakout);
    ASSERT_GT(parallel, breakout);
    EXPECT_EQ(s.text(at("D", parallel + 1)), "Edge distance of anchor 1 toward -Z = ");
    EXPECT_EQ(s.text(at("G", parallel + 1)), "1.75");
    EXPECT_EQ(s.text(at("G", parallel + 2)), "4.00"); // Ca2, to the -X face
    EXPECT_EQ(s.text(at("G", parallel + 3)), "1.345");
    EXPECT_EQ(s.text(at("C", parallel + 4)), "Vcb = Parallel to the edge, 2*Vb = ");
    EXPECT_EQ(s.text(at("G", parallel + 4)), "2.691");
    expectEveryBasisLineReproduces(s, resultfixtures::engine());

    // The HTML report's row of each anchor: its own blowout, the same breakout in shear.
    const auto rows = htmlIndividualRows();
    ASSERT_EQ(rows.size(), 5u);
    for (const auto& [id, cells] : rows) {
        ASSERT_GE(cells.size(), 6u) << id;
        EXPECT_EQ(cells[3], id == 1 ? "11.76" : "14.32") << "anchor " << id;
        EXPECT_EQ(cells[5], "2.69") << "anchor " << id;
    }
}

// 1/2 in headed studs (Abrg 0.589 sq in, Ase 0.142 sq in) in place of the connection's anchors.
void makeHalfInchStuds(int count) {
    auto& data = kelvarin::projectData();
    for (int i = 1; i <= count; ++i) {
        auto& p = data.AnchorData.AnchorProps[i];
        p.Diameter = 0.5f;
        p.BearingArea = 0.589f;
        p.Area = 0.142f;
        p.AnchorDescription = "1/2 in headed stud";
    }
    data.DatabaseBearingArea = 0.589f;
}

TEST_F(PrintedReport, EachAnchorsShearBreakoutIsWorkedFromItsOwnEdgeDistances) {
    // Three 1/2 in headed studs (Abrg 0.589 sq in), hef 9.5, f'c 4000, in a row along X at Z 0 of
    // a 96 x 48 x 24 in footing, 3.5, 10 and 18 in from the -X face; 10 kips of tension and 2 of
    // shear toward -X. Vb = 7 (le/da)^0.2 sqrt(da) sqrt(f'c) ca1^1.5 (D-24), le = min(hef, 8 da)
    // = 4: 7 x 8^0.2 x sqrt(0.5) x sqrt(4000) / 1000 = 0.474496 kips per in^1.5, so
    //   anchor 1, ca1 3.5: 0.474496 x 6.5479 = 3.107;
    //   anchor 2, ca1 10 (1.5 ca1 = 15 below the side distances of 24): 0.474496 x 31.623 = 15.005;
    //   anchor 3, ca1 18: both side distances (24) and ha (24) are under 1.5 ca1 = 27, so ca1 is
    //   limited to max(24/1.5, 24/1.5) = 16 (D.6.2.4): 0.474496 x 64 = 30.368.
    // Parallel to the Z faces, 2 Vb at ca1 = 24 is far larger: the perpendicular values stand.
    // Before, every anchor printed anchor 1's 3.107.
    const auto handVb = [](double ca1) {
        return 7 * std::pow(4.0 / 0.5, 0.2) * std::sqrt(0.5) * std::sqrt(4000.0) *
               std::pow(ca1, 1.5) / 1000;
    };
    resultfixtures::Connection c;
    c.pattern = 2;
    c.anchors = {{-44.5f, 0}, {-38, 0}, {-30, 0}};
    c.width = 96;
    c.length = 48;
    c.height = 24;
    c.embedment = 9.5f;
    c.combinations = {{"Live", -10, -2}};
    resultfixtures::writeProject(c);
    makeHalfInchStuds(3);
    ASSERT_TRUE(kelvarin::design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    const xlsxtest::SavedSheet s(reportOfLastRun("shear-breakout-of-each-anchor"));

    const struct {
        const char* ids;
        double ca1, taken;
        const char* printed;
    } anchors[] = {{"1", 3.5, 3.5, "3.107"}, {"2", 10, 10, "15.005"}, {"3", 18, 16, "30.368"}};
    const int title = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    ASSERT_GT(title, 0);
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    int block = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    for (std::size_t k = 0; k < std::size(anchors); ++k) {
        const auto& a = anchors[k];
        SCOPED_TRACE(std::string("anchor ") + a.ids);
        const int row = title + 6 + static_cast<int>(k);
        EXPECT_EQ(s.text(at("A", row)), a.ids);
        EXPECT_EQ(s.text(at("G", row)), a.printed);
        EXPECT_NEAR(number(s, at("G", row)), handVb(a.taken), 0.0011);
        // Its own block, naming it, with its own ca1 and (anchor 3) the ca1 taken.
        block = rowOf(s, "B", "Concrete Breakout Strength", block + 1);
        EXPECT_EQ(s.text(at("B", block)),
                  std::string("Concrete Breakout Strength, anchor ") + a.ids);
        EXPECT_EQ(s.text(at("D", block + 1)),
                  std::string("Edge distance of anchor ") + a.ids + " toward -X = ");
        EXPECT_NEAR(number(s, at("G", block + 1)), a.ca1, 0.005);
        const int taken = rowOf(s, "C", "Ca1 = Limited, max(Ca2max, ha)/1.5 = ", block);
        const int vb = rowOf(s, "C", "Vb = 7*", block);
        if (a.taken != a.ca1) {
            ASSERT_GT(taken, block);
            ASSERT_LT(taken, vb);
            EXPECT_NEAR(number(s, at("G", taken)), a.taken, 0.005);
        } else {
            EXPECT_TRUE(taken == 0 || taken > vb);
        }
        EXPECT_EQ(s.text(at("G", vb)), a.printed);
    }
    // Side-face blowout (D.5.4.1) concerns anchor 1 alone, c = 3.5 < 0.4 hef = 3.8; Ca2 = 24 to
    // the Z faces is beyond 3c: Nsb = 160 x 3.5 x sqrt(0.589) x sqrt(4000) / 1000 = 27.182.
    // Anchors 2 and 3, 10 and 18 in from the face, read N/A, each in a block of its own.
    const struct {
        const char* ids;
        const char* nsb;
    } sideFace[] = {{"1", "27.182"}, {"2", "N/A"}, {"3", "N/A"}};
    int sideFaceBlock = individual;
    for (std::size_t k = 0; k < std::size(sideFace); ++k) {
        const auto& a = sideFace[k];
        sideFaceBlock = rowOf(s, "B", "Concrete Side-face Blowout Strength", sideFaceBlock + 1);
        EXPECT_EQ(s.text(at("B", sideFaceBlock)),
                  std::string("Concrete Side-face Blowout Strength, anchor ") + a.ids);
        EXPECT_EQ(s.text(at("G", rowOf(s, "C", "Nsb = ", sideFaceBlock))), a.nsb) << a.ids;
        EXPECT_EQ(s.text(at("E", title + 6 + static_cast<int>(k))), a.nsb) << a.ids;
    }
    EXPECT_NEAR(160 * 3.5 * std::sqrt(0.589) * std::sqrt(4000.0) / 1000,
                number(s, at("E", title + 6)), 0.0011);
    expectEveryBasisLineReproduces(s, resultfixtures::engine());

    // The HTML report's rows, each anchor its own.
    const auto rows = htmlIndividualRows();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& a : anchors) {
        const auto& cells = rows.at(std::stol(a.ids));
        ASSERT_GE(cells.size(), 6u) << a.ids;
        EXPECT_NEAR(platform::parseNumber(cells[5]).value_or(-1), handVb(a.taken), 0.0051)
            << "anchor " << a.ids;
    }
}

TEST_F(PrintedReport, AStripsVbWithAnAnchorNearItsLinePrintsWhatBuildsIt) {
    // Two 1/2 in headed studs (da 0.5 in), f'c 4000, at X 14 and 14.25, Z -3 and +3 of a 48 x 48
    // x 24 in footing, 10 and 9.75 in from the +X face; anchor 1 hef 9.5, anchor 2 hef 3. Anchor
    // 2 stands 0.25 in off anchor 1's line across a shear along X, within their mean diameter
    // 0.5 in: it counts in anchor 1's strip with weight w = 1 - 0.25 / 0.5 = 0.5. Vb = 7 (l/da)^0.2
    // sqrt(da) sqrt(f'c) ca1^1.5 (D-24), l = min(hef, 8 da = 4), at that strip's ca1 = 10 (1.5 ca1
    // = 15 is under the side distances, 21, and ha):
    //   anchor 1, l 4: 7 x 8^0.2 x sqrt(0.5) x sqrt(4000) x 10^1.5 / 1000
    //     = 7 x 1.515717 x 0.707107 x 63.245553 x 31.622777 / 1000 = 15.005 kips;
    //   anchor 2, l 3: 7 x 6^0.2 x ... = 7 x 1.430969 x 0.707107 x 63.245553 x 31.622777 / 1000
    //     = 14.166 kips;
    //   Vb = 15.005 + 0.5 x (min(15.005, 14.166) - 15.005) = 14.585 kips.
    // That strip governs 2 kips of shear toward +X, and gives the strength parallel to the edge
    // of 2 kips along Z. Before, 14.585 stood beside anchor 1's l = 4 alone, from which it does
    // not follow.
    const auto handVb = [](double l, double ca1) {
        return 7 * std::pow(l / 0.5, 0.2) * std::sqrt(0.5) * std::sqrt(4000.0) *
               std::pow(ca1, 1.5) / 1000;
    };
    EXPECT_NEAR(handVb(4, 10), 15.005, 0.0005);
    EXPECT_NEAR(handVb(3, 10), 14.166, 0.0005);
    const std::pair<std::string, std::string> lines[] = {
        {"l = Load bearing length of anchor 1, min(hef, 8*do) = ", "4.00"},
        {"Vb,1 = Basic breakout strength of anchor 1 = ", "15.005"},
        {"l = Load bearing length of anchor 2, min(hef, 8*do) = ", "3.00"},
        {"Vb,2 = Basic breakout strength of anchor 2 = ", "14.166"},
        {"e,2 = Offset of anchor 2 from the strip's line = ", "0.25"},
        {"dm,2 = Mean diameter of anchor 2 and the strip's largest = ", "0.50"},
        {"w,2 = Weight of anchor 2, 1 - e,2/dm,2 = ", "0.50"},
        {"Vb = Vb,1 + w,2*(min(Vb,1, Vb,2) - Vb,1) = ", "14.585"}};
    for (const bool alongX : {true, false}) {
        SCOPED_TRACE(alongX ? "the governing strip" : "the strip parallel to the edge");
        resultfixtures::Connection c;
        c.pattern = 2;
        c.anchors = {{14, -3}, {14.25f, 3}};
        c.width = c.length = 48;
        c.height = 24;
        c.embedment = 9.5f;
        c.combinations = {{"Live", 0, alongX ? 2.0f : 0.0f, alongX ? 0.0f : 2.0f}};
        resultfixtures::writeProject(c);
        makeHalfInchStuds(2);
        kelvarin::projectData().AnchorData.Anchors[2].Embedment = 3;
        ASSERT_TRUE(kelvarin::design::RunDesign())
            << (shell.messages.empty() ? "" : shell.messages[0]);
        const xlsxtest::SavedSheet s(
            reportOfLastRun(alongX ? "strip-vb-near-anchor" : "parallel-vb-near-anchor"));
        const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", rowOf(s, "A", "BASIS - GROUP"));
        const int block = alongX ? rowOf(s, "C", "Governing Direction", shear)
                                 : rowOf(s, "C", "Parallel to the edge",
                                         rowOf(s, "B", "Concrete Breakout", shear));
        ASSERT_GT(block, 0);
        EXPECT_EQ(s.text(at("C", block)),
                  alongX ? "Governing Direction, the strip of anchor 1 toward X"
                         : "Parallel to the edge: the strip of anchor 1 toward X,");
        const int first = rowOf(s, "C", lines[0].first, block);
        ASSERT_GT(first, 0);
        int row = first;
        for (const auto& [caption, value] : lines) {
            row = rowOf(s, "C", caption, row);
            ASSERT_GT(row, 0) << caption;
            EXPECT_EQ(s.text(at("G", row)), value) << caption;
        }
        EXPECT_LT(row, first + 12) << "the lines stand together";
        // Vb rebuilt from the lines, each anchor's of its printed l at the strip's printed ca1.
        const double ca1 = valueOfRow(s, rowOf(s, "D",
                                               alongX ? "Governing effective edge distance"
                                                      : "Effective edge distance of the strip",
                                               block));
        EXPECT_DOUBLE_EQ(ca1, 10);
        const std::optional<double> rebuilt = rebuiltBlend(
            s, row, ca1, [&](double edge, std::optional<double> l) { return handVb(*l, edge); });
        ASSERT_TRUE(rebuilt.has_value());
        expectReproduced(valueOfRow(s, row), *rebuilt, "Vb rebuilt from its lines");
        if (alongX)
            expectEveryBasisLineReproduces(s, resultfixtures::engine());
    }
}

TEST_F(PrintedReport, EachAnchorsParallelBreakoutFacesItsOwnNearEdgeWhicheverWayTheShearAcross) {
    // Two 3/4 in headed bolts, hef 8, at Z = -5.25 and +5.25 in a 21.5 x 21.5 x 24 in pedestal,
    // 5 kips of shear toward -X with 5 toward -Z. The X shear runs along both Z faces
    // (D.6.2.1(c)): each anchor's breakout parallel to the edge is twice its Vb toward its own
    // near Z face, 5.5 in: 2 x 7 (6/0.75)^0.2 sqrt(0.75) sqrt(4000) 5.5^1.5 / 1000 = 2 x 7.496 =
    // 14.992, below Vb toward -X (ca1 10.75) = 20.483: every anchor's row reads 14.992. Before,
    // anchor 2, across from the face the Z shear points to, read twice its Vb toward that far
    // face (16 in), 74.385, and took 20.483.
    resultfixtures::Connection c;
    c.pattern = 2;
    c.anchors = {{0, -5.25f}, {0, 5.25f}};
    c.width = c.length = 21.5f;
    c.height = 24;
    c.combinations = {{"1.2D + 1.6L", 0, -5, -5}};
    const xlsxtest::SavedSheet s(report(c, "parallel-of-each-anchor"));
    const int title = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    ASSERT_GT(title, 0);
    int rows = 0;
    for (int r = title + 6; !s.text(at("A", r)).empty(); ++r, ++rows)
        EXPECT_EQ(s.text(at("G", r)), "14.992") << s.text(at("A", r));
    EXPECT_GT(rows, 0);
    // The lines say toward which face: anchor 1's -Z, 5.50 in away (anchor 2's, alike at +Z,
    // print once).
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int own = rowOf(s, "D", "Edge distance of anchor 1 toward -Z = ", individual);
    ASSERT_GT(own, 0);
    EXPECT_EQ(s.text(at("G", own)), "5.50");
    EXPECT_EQ(s.text(at("C", own - 1)).rfind("Shear along X parallel to the edge", 0), 0u);
    expectEveryBasisLineReproduces(s, resultfixtures::engine());
}

TEST_F(PrintedReport, TheParallelStripNamesTheAnchorItsEdgeDistanceIsMeasuredFrom) {
    // Three 1/2 in headed studs as a user layout in a 96 x 48 x 18 in footing, not rigidly
    // connected: (-44, -8) hef 4, (-36, 4) hef 6, (-26, 14) hef 8; live load 6 kips of tension,
    // 2 of shear toward -X and 1.5 toward +Z, wind 1.5 toward +X and 1 toward -Z. The shear along
    // X runs along both Z faces; the strip that governs it, of those toward either face with
    // their shares, is anchor 1's toward +Z, 48/2 + 8 = 32 in away, taking the shear of the
    // anchors in front of it (10 and 20 in from that face) as well: Av = (4 + 1.5 x 32) x 18 =
    // 936 (the -X face 4 in from it, the footing 18 in deep), Avo = 4.5 x 32^2 = 4608, Vb =
    // 7 (4/0.5)^0.2 sqrt(0.5) sqrt(4000) 32^1.5 / 1000 = 85.893, psi h,V = sqrt(1.5 x 32 / 18) =
    // 1.633: 2 x 0.70 x 936/4608 x 85.893 x 1.633 = 39.887. The governing strip of the X shear
    // itself is anchor 1's toward -X, 48 - 44 = 4 in away, with its third of the shear. Each
    // block names the anchor its ca1 is measured from and the face, and ca1 recomputes from the
    // anchor table and the member's size.
    resultfixtures::Connection c;
    c.pattern = 2;
    c.anchors = {{-44, -8}, {-36, 4}, {-26, 14}};
    c.width = 96;
    c.length = 48;
    c.height = 18;
    c.combinations = {{"1.2D + 1.6L", -6, -2, 1.5f}, {"0.9D + 1.6W", 0, 1.5f, -1}};
    resultfixtures::writeProject(c);
    makeHalfInchStuds(3);
    const float embedments[] = {4, 6, 8};
    for (std::size_t i = 1; i <= 3; ++i)
        kelvarin::projectData().AnchorData.Anchors[i].Embedment = embedments[i - 1];
    ASSERT_TRUE(kelvarin::design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    const xlsxtest::SavedSheet s(reportOfLastRun("parallel-strip-named"));
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", rowOf(s, "A", "BASIS - GROUP"));
    const int direction = rowOf(s, "C", "Governing Direction", shear);
    EXPECT_EQ(s.text(at("C", direction)), "Governing Direction, the strip of anchor 1 toward -X");
    EXPECT_EQ(valueBeside(s, "D", "Governing effective edge distance", shear),
              *printedEdgeDistance(s, 1, "-X"));
    EXPECT_EQ(valueBeside(s, "D", "Governing effective edge distance", shear), 4.0);
    const int parallel = rowOf(s, "C", "Parallel to the edge", shear);
    ASSERT_GT(parallel, 0);
    EXPECT_EQ(s.text(at("C", parallel)), "Parallel to the edge: the strip of anchor 1 toward Z,");
    EXPECT_EQ(s.text(at("C", parallel + 1)), "taken perpendicular to that edge");
    const double ca1 = valueBeside(s, "D", "Effective edge distance of the strip", parallel);
    EXPECT_EQ(ca1, *printedEdgeDistance(s, 1, "Z"));
    EXPECT_EQ(ca1, 32.0);
    EXPECT_EQ(s.text(at("G", rowOf(s, "C", "Av = Projected area of the strip", parallel))),
              "936.00");
    EXPECT_EQ(s.text(at("G", rowOf(s, "C", "Vcbg (Parallel capacity)", parallel))), "39.887");
    expectEveryBasisLineReproduces(s, resultfixtures::engine());
}

TEST_F(PrintedReport, EachAnchorsPryoutIsItsOwnWhateverItsTension) {
    // Two bonded 3/4 in anchors (tau_cr 1.0 ksi, kc 17, hef 6 in) 10 in apart in the middle of a
    // 60 x 60 x 36 in member, cracked; anchor 2 set not to resist tension. Each anchor's pryout
    // takes its own concrete (D.6.3.1): kcp = 2 (hef >= 2.5) times the lesser of Nb = 17 sqrt(4000)
    // 6^1.5 / 1000 = 15.802 and Nao = 1.0 pi 0.75 6 = 14.137: 28.274, anchor 2's as anchor 1's.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.pattern = 2;
    c.anchors = {{-5, 0}, {5, 0}};
    c.combinations = {{"1.2D + 1.6L", -4, 2}};
    resultfixtures::writeProject(c);
    kelvarin::projectData().AnchorData.Anchors[2].ResistsTension = 0;
    ASSERT_TRUE(kelvarin::design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    const xlsxtest::SavedSheet s(reportOfLastRun("pryout-of-an-anchor-out-of-tension"));
    const int title = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    ASSERT_GT(title, 0);
    EXPECT_EQ(s.text(at("A", title + 6)), "1");
    EXPECT_EQ(s.text(at("A", title + 7)), "2");
    EXPECT_EQ(s.text(at("I", title + 7)), "No Tension");
    for (const int r : {title + 6, title + 7})
        EXPECT_NEAR(number(s, at("H", r)), 28.274, 0.002) << r;
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int vcp = rowOf(s, "C", "Vcp = Kcp*", individual);
    EXPECT_EQ(s.text(at("C", vcp)), "Vcp = Kcp*(Lesser of Nb and Nao) = ");
    expectReproduced(valueOfRow(s, vcp),
                     valueOfRow(s, rowOf(s, "C", "Kcp = ", individual)) *
                         std::min(valueBeside(s, "C", "Nb = Kc*", individual),
                                  valueOfRow(s, rowOf(s, "C", "Nao = ", individual))),
                     "Vcp = Kcp (lesser of Nb and Nao)");
    expectIndividualTableIsTheBlocks(s, resultfixtures::engine());

    const auto rows = htmlIndividualRows();
    ASSERT_EQ(rows.size(), 2u);
    for (const auto& [id, cells] : rows) {
        ASSERT_GE(cells.size(), 7u) << id;
        EXPECT_EQ(cells[6], "28.27") << "anchor " << id;
    }
}

// Every cell of the individual table is the last line of a block of the basis: where the rows of
// a column differ, the block named for the row's anchors ("Bond Strength, anchors 3 To 4"), else
// the one block of the column. Returns the blocks' titles by table row and column.
void expectEveryCellIsTheLastLineOfItsBlock(const xlsxtest::SavedSheet& s) {
    const int table = rowOf(s, "A", "INDIVIDUAL ANCHOR CAPACITIES");
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int shear = rowOf(s, "A", "STRENGTH IN SHEAR", individual);
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    ASSERT_GT(table, 0);
    ASSERT_GT(shear, individual);
    std::vector<int> rows;
    for (int r = table + 6; !s.text(at("A", r)).empty(); ++r)
        rows.push_back(r);
    ASSERT_FALSE(rows.empty());
    const int pullout = rowOf(s, "B", "Concrete Pullout Strength", individual);
    const std::string pulloutTitle =
        pullout > 0 && pullout < shear ? "Concrete Pullout Strength" : "Bond Strength";
    const std::tuple<const char*, std::string, int, int> columns[] = {
        {"B", "Steel Strength", individual, shear},
        {"C", "Concrete Breakout Strength", individual, shear},
        {"D", pulloutTitle, individual, shear},
        {"E", "Concrete Side-face Blowout Strength", individual, shear},
        {"F", "Steel Strength", shear, groupBasis},
        {"G", "Concrete Breakout Strength", shear, groupBasis},
        {"H", "Concrete Pryout Strength", shear, groupBasis}};
    for (const auto& [column, title, from, to] : columns) {
        // The rows' cells that carry a value; N/A stands for a load the anchors do not take.
        std::vector<int> valued;
        for (const int r : rows)
            if (s.text(at(column, r)) != "N/A")
                valued.push_back(r);
        const bool apart = std::any_of(valued.begin(), valued.end(), [&](int r) {
            return s.text(at(column, r)) != s.text(at(column, valued.front()));
        });
        for (const int r : valued) {
            const std::string ids = s.text(at("A", r));
            const std::string named =
                title + (ids.find(" To ") == std::string::npos ? ", anchor " : ", anchors ") + ids;
            int block = 0;
            for (int b = rowOf(s, "B", title, from); b > 0 && b < to;
                 b = rowOf(s, "B", title, b + 1))
                if (s.text(at("B", b)) == (apart ? named : title))
                    block = b;
            ASSERT_GT(block, 0) << "no block \"" << (apart ? named : title) << "\" for " << column
                                << r;
            const int last = lastLineOfBlock(s, s.text(at("B", block)), block);
            EXPECT_NEAR(number(s, at(column, r)), number(s, at("G", last)), 0.0011)
                << column << r << " and the last line of \"" << s.text(at("B", block)) << "\"";
        }
    }
}

TEST_F(PrintedReport, EachAnchorsOwnStrengthsAreOfItsOwnEmbedment) {
    // Four bonded 3/4 in anchors (da 0.75 in, tau cr 1.0 ksi, kc 17) as a 2 x 2 at 6 in, X 14 and
    // 20, Z -3 and +3, in a 48 x 48 x 12 in footing of 4,000 psi concrete, cracked, seismic risk
    // High; the two at Z = -3 embedded 6 in, the two at Z = +3 4 in (and the mirror image about
    // the X axis: the deeper two at Z = +3); 4 kips of tension and 2 of shear along X. Each
    // anchor's own strengths are of its own hef:
    //   Nb = kc sqrt(f'c) hef^1.5 (D-7): 17 x 63.2456 x 14.6969 = 15.802 kips at 6 in, 17 x
    //   63.2456 x 8 = 8.601 kips at 4 in (before, 8.601 for all four, of the shallowest);
    //   Nao = tau pi da hef: 1.0 x 3.14159 x 0.75 x 6 = 14.137 kips, x 4 = 9.425 kips;
    //   Vcp = kcp min(Nb, Nao) (D-30), kcp 2: 2 x 14.137 = 28.274 at 6 in (before, 2 x 8.601 =
    //   17.203), 2 x 8.601 = 17.203 at 4 in.
    // The group keeps the shallowest anchor's hef, 4 in, and each Vb line its l = min(hef, 8 da
    // = 6): 6 and 4, printed since they differ.
    const double rootFc = std::sqrt(4000.0);
    const auto nb = [&](double hef) { return 17 * rootFc * std::pow(hef, 1.5) / 1000; };
    const auto nao = [](double hef) { return 1.0 * 3.14159265 * 0.75 * hef; };
    const auto vcp = [&](double hef) { return 2 * std::min(nb(hef), nao(hef)); };
    for (const float deeperSide : {-3.0f, 3.0f}) {
        SCOPED_TRACE(deeperSide < 0 ? "the deeper anchors at Z = -3" : "the mirror image");
        resultfixtures::Connection c = resultfixtures::bonded();
        c.pattern = 2;
        c.anchors = {{14, deeperSide}, {20, deeperSide}, {14, -deeperSide}, {20, -deeperSide}};
        c.width = c.length = 48;
        c.height = 12;
        c.embedment = 6;
        c.seismicRisk = 2;
        c.concreteCondition = 0;
        c.combinations = {{"1.2D + 1.6L", -4, 2}};
        resultfixtures::writeProject(c);
        for (std::size_t i = 3; i <= 4; ++i)
            kelvarin::projectData().AnchorData.Anchors[i].Embedment = 4;
        ASSERT_TRUE(kelvarin::design::RunDesign())
            << (shell.messages.empty() ? "" : shell.messages[0]);
        const xlsxtest::SavedSheet s(
            reportOfLastRun(deeperSide < 0 ? "two-embedments" : "two-embedments-mirrored"));
        for (long id = 1; id <= 4; ++id) {
            const double hef = id <= 2 ? 6 : 4;
            SCOPED_TRACE("anchor " + std::to_string(id));
            const int row = individualRowOf(s, id);
            ASSERT_GT(row, 0);
            EXPECT_NEAR(number(s, at("C", row)), nb(hef), 0.0011) << "Nb";
            EXPECT_NEAR(number(s, at("D", row)), nao(hef), 0.0011) << "Nao";
            EXPECT_NEAR(number(s, at("H", row)), vcp(hef), 0.0011) << "Vcp";
        }
        expectEveryCellIsTheLastLineOfItsBlock(s);
        // Each block names its anchors' own hef, and its lines recompute from it.
        const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
        for (long id = 1; id <= 4; ++id) {
            const double hef = id <= 2 ? 6 : 4;
            const std::string row = s.text(at("A", individualRowOf(s, id)));
            const std::string ids =
                (row.find(" To ") == std::string::npos ? "anchor " : "anchors ") + row;
            const int breakout = rowOf(s, "B", "Concrete Breakout Strength, " + ids, individual);
            ASSERT_GT(breakout, 0) << ids;
            EXPECT_EQ(valueBeside(s, "C", "hef = Effective embedment depth of anchor ", breakout),
                      hef);
            EXPECT_NEAR(valueBeside(s, "C", "Nb = Kc*", breakout),
                        valueBeside(s, "C", "Kc = ", breakout) * rootFc * std::pow(hef, 1.5) / 1000,
                        0.0011);
            const int bond = rowOf(s, "B", "Bond Strength, " + ids, individual);
            ASSERT_GT(bond, 0) << ids;
            EXPECT_EQ(valueBeside(s, "C", "hef = Embedment of anchor ", bond), hef);
            EXPECT_NEAR(valueBeside(s, "C", "Nao = ", bond),
                        valueBeside(s, "D", "= Characteristic bond stress", bond) * 3.14159 * 0.75 *
                            hef,
                        0.0011);
            const int pryout = rowOf(s, "B", "Concrete Pryout Strength, " + ids, individual);
            ASSERT_GT(pryout, 0) << ids;
            EXPECT_NEAR(
                valueBeside(s, "C", "Vcp = ", pryout),
                valueBeside(s, "C", "Kcp = ", pryout) *
                    std::min(valueBeside(s, "C", "Nb = Breakout strength of anchor", pryout),
                             valueBeside(s, "C", "Nao = Bond strength of anchor", pryout)),
                0.0011);
        }
        // Every Vb line of both bases, the group's among them, names the l of its anchor and
        // recomputes from it and the Ca1 above it: Vb = 7 (l/da)^0.2 sqrt(da) sqrt(f'c) Ca1^1.5
        // (D-24), da 0.75 in, lambda 1.
        const int end = rowOf(s, "A", "BASIS - GROUP") + 400;
        int lines = 0;
        for (int vb = rowOf(s, "C", "Vb = ", individual); vb > 0 && vb < end;
             vb = rowOf(s, "C", "Vb = ", vb + 1)) {
            ++lines;
            int l = 0, ca1 = 0;
            for (int r = vb - 1; r > vb - 25 && s.text(at("B", r)).empty(); --r) {
                const std::string c = s.text(at("C", r)), d = s.text(at("D", r));
                if (l == 0 && c.rfind("l = Load bearing length of anchor ", 0) == 0)
                    l = r;
                if (ca1 == 0 &&
                    (c.rfind("Ca1 = Limited", 0) == 0 ||
                     (c == "Ca1" && (d.rfind("Edge distance", 0) == 0 ||
                                     d.find("ffective edge distance") != std::string::npos))))
                    ca1 = r;
            }
            ASSERT_GT(l, 0) << "no l above the Vb of row " << vb;
            ASSERT_GT(ca1, 0) << "no Ca1 above the Vb of row " << vb;
            const double da = 0.75;
            expectReproduced(valueOfRow(s, vb),
                             7 * std::pow(valueOfRow(s, l) / da, 0.2) * std::sqrt(da) * rootFc *
                                 std::pow(valueOfRow(s, ca1), 1.5) / 1000,
                             "Vb of row " + std::to_string(vb));
        }
        EXPECT_GT(lines, 4) << "a Vb of each anchor's own block and of the group's";
    }
}

TEST_F(PrintedReport, TheGroupsNbStandsApartWhereItsShallowestAnchorsResistNoTension) {
    // The bonded 2 x 2 above (deeper anchors 1 and 2 at 6 in, 3 and 4 at 4 in), anchors 3 and 4
    // set not to resist tension. The group's breakout keeps the hef of its shallowest anchor,
    // 4 in (Ano = 9 x 4^2 = 144 sq in), whose Nb no anchor in tension has: a block of its own
    // gives it, Nb = 17 sqrt(4000) 4^1.5 / 1000 = 17 x 63.2456 x 8 / 1000 = 8.601 kips, which the
    // group's Ncbg = phi (An/Ano) psi Nb takes. Anchors 3 and 4 keep their own pryout, 2 x min(
    // 8.601, 1.0 x 3.14159 x 0.75 x 4 = 9.425) = 17.203 kips.
    resultfixtures::Connection c = resultfixtures::bonded();
    c.pattern = 2;
    c.anchors = {{14, -3}, {20, -3}, {14, 3}, {20, 3}};
    c.width = c.length = 48;
    c.height = 12;
    c.embedment = 6;
    c.concreteCondition = 0;
    c.combinations = {{"1.2D + 1.6L", -4, 2}};
    c.notResistingTension = {3, 4};
    resultfixtures::writeProject(c);
    for (std::size_t i = 3; i <= 4; ++i)
        kelvarin::projectData().AnchorData.Anchors[i].Embedment = 4;
    ASSERT_TRUE(kelvarin::design::RunDesign()) << (shell.messages.empty() ? "" : shell.messages[0]);
    const xlsxtest::SavedSheet s(reportOfLastRun("group-hef-of-anchors-out-of-tension"));
    const double nb = 17 * std::sqrt(4000.0) * std::pow(4.0, 1.5) / 1000;
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int block = rowOf(s, "B", "Concrete Breakout Strength of the group", individual);
    ASSERT_GT(block, 0);
    EXPECT_LT(block, rowOf(s, "A", "STRENGTH IN SHEAR", individual));
    EXPECT_EQ(valueBeside(s, "C", "hef = Effective embedment depth, the shallowest", block), 4);
    const double printed = valueBeside(s, "C", "Nb = Kc*", block);
    EXPECT_NEAR(printed, nb, 0.0011);
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    const int breakout = rowOf(s, "B", "Concrete Breakout Strength",
                               rowOf(s, "A", "STRENGTH IN TENSION", groupBasis));
    const double ano = valueBeside(s, "C", "Ano = ", breakout);
    EXPECT_NEAR(ano, 9 * 4.0 * 4.0, 0.0005);
    double psiN = valueBeside(s, "C", "An = ", breakout) / ano;
    for (const char* factor : {"\u03A8ec,N", "\u03A8ed,N", "\u03A8c,N", "\u03A8cp,N"})
        psiN *= valueBeside(s, "C", factor, breakout);
    const DesignLines b =
        readDesignLines(s, "Ncbg = ", "Ncbg", breakout, seismicBelow(s, "Ncbg = ", breakout));
    expectReproduced(b.strength, b.phi * psiN * printed, "Ncbg = phi (An/Ano) psi Nb");
    for (const long id : {3L, 4L})
        EXPECT_NEAR(number(s, at("H", individualRowOf(s, id))),
                    2 * std::min(nb, 1.0 * 3.14159265 * 0.75 * 4), 0.0011)
            << "anchor " << id;
    expectEveryCellIsTheLastLineOfItsBlock(s);
}

// ---------------------------------------------------------------- page breaks

bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

// The side-face blowout lines of both basis sections recomputed from what they print: one
// anchor's c, Ca2, corner factor and Nsb (D.5.4.1) with Abrg, lambda and f'c printed above them;
// the governing group's c, Ca2 and corner factor, of several anchors blowing out together their n,
// s (So), Nsb without the corner factor and Nsbg (D.5.4.2), and where its anchors carry a part of
// the group's tension, the group's strength from theirs; of a round member (round) each Ca2 from
// c and the member's D. The block's last line is the group's nominal side-face blowout strength;
// where none applies, it reads N/A.
void expectSideFaceLinesReproduce(const xlsxtest::SavedSheet& s, double groupStrength,
                                  bool round = false) {
    const int individual = rowOf(s, "A", "BASIS - INDIVIDUAL");
    const int groupBasis = rowOf(s, "A", "BASIS - GROUP");
    const double fc = number(s, at("D", rowOf(s, "A", "Compressive Strength")));
    const double abrg = valueBeside(s, "C", "Abrg = ", individual);
    const double lambda = valueBeside(s, "D", "= Lightweight concrete factor", individual);
    const auto basic = [&](double c) {
        return 160 * c * std::sqrt(abrg) * lambda * std::sqrt(fc) / 1000;
    };
    const auto corner = [](double c, double ca2) { return ca2 < 3 * c ? (1 + ca2 / c) / 4 : 1.0; };

    bool individualRound = false;
    expectSideFaceBlocksReproduce(s, &individualRound);
    if (::testing::Test::HasFatalFailure())
        return;
    EXPECT_EQ(individualRound, round) << "the individual blocks' Ca2 from c and D";

    const int block = rowOf(s, "B", "Concrete Side-face Blowout Strength",
                            rowOf(s, "A", "STRENGTH IN TENSION", groupBasis));
    ASSERT_GT(block, 0);
    int last = block;
    for (int r = block + 1; s.text(at("B", r)).empty() && s.text(at("A", r)).empty(); ++r)
        if (!s.text(at("C", r)).empty())
            last = r;
    ASSERT_GT(last, block);
    if (s.text(at("G", last)) == "N/A") {
        EXPECT_EQ(s.text(at("C", last)), "Nsbg = (1 + So/6c)*(Nsb) = ");
        EXPECT_EQ(groupStrength, 0);
        return;
    }
    const double c = valueBeside(s, "C", "c = ", block);
    const double ca2 = valueBeside(s, "C", "Ca2 = ", block);
    EXPECT_EQ(expectRoundCa2Reproduces(s, rowOf(s, "C", "Ca2 = ", block), c, "the group"), round);
    const double factor = valueBeside(s, "C", "Corner factor", block);
    expectReproduced(factor, corner(c, ca2), "corner factor (1 + Ca2/c)/4 of the group");
    const int spread = rowOf(s, "C", "So = ", block);
    double strength = 0;
    if (spread > 0 && spread < last) {
        const int n = std::stoi(s.text(at("G", rowOf(s, "C", "n = ", block))));
        const double nsbOf = valueBeside(s, "C", "Nsb = ", block);
        expectReproduced(nsbOf, basic(c), "Nsb = 160 c sqrt(Abrg) lambda sqrt(f'c)");
        strength = valueBeside(s, "C", "Nsbg = (1 + So/6c)*(Nsb)", block);
        expectReproduced(
            strength, std::min((1 + valueOfRow(s, spread) / (6 * c)) * nsbOf, n * nsbOf * factor),
            "Nsbg = (1 + s/6c) Nsb, at most n Nsb x corner factor");
    } else {
        strength = valueBeside(s, "C", "Nsb = ", block);
        expectReproduced(strength, basic(c) * factor,
                         "Nsb = 160 c sqrt(Abrg) lambda sqrt(f'c) x corner factor");
    }
    if (const int part = rowOf(s, "C", "Nua,sb = ", block); part > 0 && part < last) {
        EXPECT_NE(s.text(at("C", last)).find("*Nua/Nua,sb"), std::string::npos);
        expectReproduced(valueOfRow(s, last),
                         strength * valueBeside(s, "C", "Nua = ", block) / valueOfRow(s, part),
                         "Group Nsbg = Nsbg Nua / Nua,sb");
    } else {
        expectReproduced(valueOfRow(s, last), strength, "Nsbg of all the anchors in tension");
    }
    expectReproduced(groupStrength, valueOfRow(s, last), "the group's side-face blowout strength");
}

TEST_F(PrintedReport, SideFaceBlowoutLinesOfAGroupNearAnEdgeReproduce) {
    // Headed bolts (Abrg 0.654 sq in), hef 8 (0.4 hef = 3.2 in), f'c 4000, in a pedestal 30 in
    // along X by 24 along Z, 12 kips of tension and 2 of shear; every line of the report
    // recomputes, the side-face blowout lines among them. Nsb = 160 c sqrt(0.654) sqrt(4000) =
    // 8.1837 c kips without the corner factor: 16.367 at c = 2.
    struct Case {
        const char* name;
        std::vector<std::pair<float, float>> anchors; // none: a bolt circle
        double anchorNsb;                             // of the individual lines
        double groupNsbg;
        bool round = false; // a round member, 32 in across for a circle, else 24
    };
    const Case cases[] = {
        // Three in a row 4 apart, 2 in from the -Z face, the first 3 in from the -X face: one
        // anchor's ca2 = 3 < 3 x 2, corner factor (1 + 3/2)/4 = 0.625, Nsb = 10.230. Together
        // (4 < 6 x 2): Nsbg = (1 + 8/12) x 16.367 = 27.279, below 3 x 10.230. The first anchor
        // alone at the -X face (c = 3, ca2 = 2: factor 0.5, 12.275) carries 4 kips: 0.33 of it
        // against 12 / 27.279 = 0.44 of the row's.
        {"row-near-a-corner", {{-12, -10}, {-8, -10}, {-4, -10}}, 10.230, 27.279},
        // Two 2 in from the -Z face 14 apart (not below 12), two 12 in from it: the first two
        // each alone, 16.367 (8 in from the X faces: no corner factor) with 3 kips of the 12:
        // the group's 12 x 16.367 / 3 = 65.469.
        {"edge-anchors-alone", {{-7, -10}, {7, -10}, {-7, 2}, {7, 2}}, 16.367, 65.469},
        // Two 2 apart, 2 in from the -Z face, the first 2.5 in from the -X face: factor (1 +
        // 2.5/2)/4 = 0.5625, Nsb = 9.206. (1 + 2/12) x 16.367 = 19.095 is held at the two alone,
        // 2 x 9.206 = 18.413.
        {"pair-at-a-corner", {{-12.5f, -10}, {-10.5f, -10}}, 9.206, 18.413},
        // Twelve on a 24 in circle in a round pier of 32 in, hef 18: c = 16 - 12 = 4 in, ca2 =
        // sqrt(16^2 - 12^2) = 10.583, factor (1 + 10.583/4)/4 = 0.91144: Nsb = 0.91144 x 8.1837
        // x 4 = 29.835. Neighbours 6.21 in apart all round the ring blow out together, So the 24
        // in between the two farthest apart: Nsbg = (1 + 24/24) x 32.735 = 65.469.
        {"ring-in-a-round-pier", {}, 29.835, 65.469, true},
        // Two at (-8, 6) and (8, 6) in a round pier 24 across: c = 12 - sqrt(8^2 + 6^2) = 2;
        // square to c, along the tangent, the edge stands sqrt(2 x (24 - 2)) = 6.633 either way,
        // not under 3c = 6: Nsb = 16.367 (it read Ca2 2.00, corner factor 0.5, 8.184). 16 apart,
        // not under 6c = 12: each alone with 6 kips of the 12, the group's 12 x 16.367 / 6 =
        // 32.735 (it read 16.367).
        {"studs-in-a-round-pier", {{-8, 6}, {8, 6}}, 16.367, 32.735, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        resultfixtures::Connection c;
        c.pattern = 2;
        c.anchors = k.anchors;
        c.width = 30;
        c.length = 24;
        if (k.anchors.empty()) {
            c.pattern = 1;
            c.alongX = c.alongZ = 12;
            c.boltCircle = 24;
            c.width = c.length = 32;
            c.embedment = 18;
        }
        if (k.round && !k.anchors.empty()) {
            c.round = true;
            c.width = c.length = 24;
        }
        c.height = 36;
        c.combinations = {{"1.2D + 1.6L", -12, 2}};
        const xlsxtest::SavedSheet s(report(c, std::string("side-face-") + k.name));
        expectEveryBasisLineReproduces(s, resultfixtures::engine());
        const int tension = rowOf(s, "A", "STRENGTH IN TENSION", rowOf(s, "A", "BASIS - GROUP"));
        const int governing = std::stoi(s.text(at("G", tension + 1)));
        const double nominal =
            resultfixtures::groupCapacity(governing).TensileConcSideFaceBlowoutStrength;
        expectSideFaceLinesReproduce(s, nominal, k.round);
        EXPECT_NEAR(valueOfRow(s, rowOf(s, "C", "Nsb = ", rowOf(s, "A", "BASIS - INDIVIDUAL"))),
                    k.anchorNsb, 0.0015);
        EXPECT_NEAR(nominal, k.groupNsbg, 0.003 * k.groupNsbg);
        testsupport::freshProgram();
    }
}

TEST_F(PrintedReport, FourteenCombinationsKeepEveryTableOnOnePage) {
    resultfixtures::Connection c = resultfixtures::seismicGrid(0.75f);
    c.combinations.clear();
    for (int i = 1; i <= 14; ++i) {
        const float f = static_cast<float>(i);
        c.combinations.push_back({"1.2D + 1.6L + " + std::to_string(i) + "W", -(2 + f * 0.5f),
                                  (i % 3) * 1.5f, (i % 2) * 2.0f});
    }
    c.combinations[13].name = "1.2D + 1.0EQ";
    // Names and descriptions as long as people and the anchor database write them: they wrap,
    // and their rows count for what they take on the page.
    c.combinations[5].name = "0.9Dead + Earthquake";
    c.combinations[12].name = "1.2D + 1.6L + 13W, the uplift case asked for in the review";
    ASSERT_TRUE(resultfixtures::run(c));
    for (const auto& anchor : *resultfixtures::engine().Anchors()) {
        anchor->Description = "1-1/4 in. F1554 Gr. 105 Bolt";
        anchor->SteelType = "ASTM F1554 Gr. 105";
    }
    const fs::path file = reportOfLastRun("fourteen");
    const xlsxtest::SavedSheet s(file);

    std::vector<int> breaks;
    for (auto p = s.sheet.find("<brk id=\""); p != std::string::npos;
         p = s.sheet.find("<brk id=\"", p + 1))
        breaks.push_back(std::stoi(s.sheet.substr(p + 9)));
    // A table runs from its title to its last combination ("14 - ..." in column A).
    const std::pair<const char*, const char*> titles[] = {
        {"A", "GROUP ANCHOR CAPACITY"},
        {"B", "TENSILE STRENGTH"},
        {"B", "SHEAR STRENGTH - "},
        {"B", "COMBINED TENSION AND SHEAR STRENGTH"},
        {"A", "FACTORED (ULTIMATE) LOAD COMBINATIONS"},
    };
    int tables = 0;
    for (const auto& [column, title] : titles) {
        for (int r = rowOf(s, column, title); r > 0; r = rowOf(s, column, title, r + 1)) {
            const int last = rowOf(s, "A", "14 - ", r);
            ASSERT_GT(last, r) << title;
            ++tables;
            for (int b : breaks)
                // Row b + 1 starts a page (the file counts rows from 0).
                EXPECT_FALSE(b + 1 > r && b + 1 <= last)
                    << s.text(at(column, r)) << " at row " << r << " is broken at " << b + 1
                    << " before its last row " << last;
        }
    }
    EXPECT_GE(tables, 12);

    if (!installed("soffice") || !installed("pdfinfo"))
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed (scripts/debian-packages)";
    const fs::path profile = testsupport::testHome() / "libreoffice-profile";
    const fs::path folder = testsupport::testHome() / "pdf";
    fs::create_directories(folder);
    const std::string convert = "soffice --headless --norestore '-env:UserInstallation=file://" +
                                profile.string() + "' --convert-to pdf --outdir '" +
                                folder.string() + "' '" + file.string() + "' > /dev/null 2>&1";
    ASSERT_EQ(std::system(convert.c_str()), 0);
    const fs::path pdf = folder / (file.stem().string() + ".pdf");
    ASSERT_TRUE(fs::exists(pdf));
    fs::copy_file(pdf, testsupport::testOutputDir() / pdf.filename(),
                  fs::copy_options::overwrite_existing);
    // No page runs over: LibreOffice makes exactly the pages the breaks make.
    const fs::path info = testsupport::testHome() / "pdfinfo.txt";
    ASSERT_EQ(std::system(("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'").c_str()), 0);
    const std::string text = reporttest::readFile(info);
    const std::string pages = text.substr(text.find("Pages:") + 6);
    EXPECT_EQ(std::stoul(pages), breaks.size() + 1);
}

} // namespace
} // namespace vantrel
