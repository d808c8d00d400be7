// The HTML report: the page frame and its contents, escaping and encoding of the texts, the
// section tables read from a design, the interaction verdict, the plan picture, and writing the
// file (replaced whole, or left as it was with a message when it cannot be written).

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "report/frame/html_report.h"
#include "report/frame/html_text.h"
#include "report/frame/report.h"
#include "report/frame/viewer.h"
#include "report_test_support.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace vantrel {
namespace {

using reporttest::linesOf;
using ::testing::HasSubstr;
using ::testing::Not;

// Compares whole lines for equality, so the cell's attributes and the blank before its closing tag
// count too. A text that merely occurs inside a longer line does not match, which makes this
// stricter than HasSubstr.
bool hasLine(const std::string& page, const std::string& line) {
    const auto lines = linesOf(page);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The captions live behind free functions, not in the writer, so a system chosen earlier in the
// same process would still be in force. Tests that compare texts holding a unit such as (in.) or
// (psi) call this first, for both the input and the output side.
void englishCaptions() {
    SetUnitLabels(cvUnitSystem::English, InputUnitLabels());
    SetUnitLabels(cvUnitSystem::English, OutputUnitLabels());
}

// The fourteen flags are listed by hand. A new Include flag has to be added here, or the tests
// that switch everything on will pass without ever exercising its section.
void setAll(clsHTMLReport& w, bool value) {
    for (bool* f :
         {&w.IncludeGeneralInput, &w.IncludeAnchorProperties, &w.IncludePierProperties,
          &w.IncludeAppliedLoads, &w.IncludeUnfactoredLoads, &w.IncludeFactoredLoads,
          &w.IncludeSingleAnchorCapacities, &w.IncludeGroupAnchorCapacities, &w.IncludePlanView,
          &w.IncludeFailureDiagrams, &w.IncludeReinforcementDiagrams, &w.IncludeProjectInformation,
          &w.IncludeAllowableGroupAnchorStrength, &w.IncludeUltimateGroupAnchorStrength})
        *f = value;
}

// No Include flag is touched, so this also pins that they start out false. The lines are compared
// as one vector: an added, missing or moved line fails the test, as does any change to the style
// block.
TEST(HtmlReport, WithNoSectionsThePageIsItsFrame) {
    reporttest::FixedReportDate date;
    clsHTMLReport w;
    w.Version = "4.3.12";
    bool crlf = false;
    // linesOf reports through its second argument whether the page uses CRLF line ends. The lines
    // themselves come back without them, so the line ends need their own check.
    const auto lines = linesOf(w.Document(), &crlf);
    EXPECT_TRUE(crlf);
    const std::vector<std::string> expected = {
        "<HTML>",
        "<HEAD>",
        "<META HTTP-EQUIV = \"Content-Type\" CONTENT = \"text/html; charset=utf-8\">",
        "<STYLE TYPE = \"text/css\">",
        "<!--",
        "TH {COLOR: White; BACKGROUND-COLOR: Navy}",
        "H1 {COLOR: Brown; TEXT-ALIGN: Center}",
        "H2 {COLOR: Navy}",
        "H3 {COLOR: White; TEXT-ALIGN: Center; BACKGROUND-COLOR: Navy}",
        "H4 {COLOR: Navy}",
        "H6 {COLOR: Black; TEXT-ALIGN: Right}",
        "-->",
        "</STYLE>",
        "<TITLE>Corvalin Kelvarin Report</TITLE>",
        "</HEAD>",
        "<BODY>",
        "Corvalin Kelvarin",
        "<BR>Version: 4.3.12",
        "<BR>Date: 7/4/2026",
        "<H1>ANCHOR DESIGN REPORT</H1>",
        "<HR>",
        "<LH><H4>Table of Contents</H4></LH><UL TYPE = Bullet>",
        "</UL>",
        "<HR>",
        "</BODY>",
        "</HTML>"};
    EXPECT_EQ(lines, expected);
}

TEST(HtmlReport, DatesInTheUsShortForm) {
    // The first date has two digits in both day and month. The second has one in each and must
    // come out as 1/5/2027, with no padding zeros.
    for (const auto& [date, text] : {std::pair{ReportDate{2026, 12, 31}, "12/31/2026"},
                                     std::pair{ReportDate{2027, 1, 5}, "1/5/2027"}})
        EXPECT_EQ(usShortDate(date), text);
}

// Puts markup characters into each kind of text the page takes from outside: project fields,
// version, anchor description and material, and load names. The raw forms are then searched for
// over the whole page, and the escaped forms are looked up as exact lines.
TEST(HtmlReport, EscapesEveryTextFromTheProjectTheAnchorsAndTheLoads) {
    englishCaptions();
    auto main = std::make_shared<grendolt::Main>();
    main->Anchors()->Add(1, 0, 0, 58, 36, 1, 10, "F1554 <Gr. 36>", 0.334f,
                         grendolt::cvInstallMethod::CastIn, 0, true, true, 12, 0.75f, 0.654f,
                         grendolt::cvAnchorType::HeadedBolt);
    // The call to Add above carries the material text but no description, so the description is
    // set on the stored anchor, found by the id 1 it was added with.
    main->Anchors()->Item(1)->Description = "Bolt \"A\" & nut";
    main->AppliedLoads->Add(1, -5, 0, 0, 0, 0, "Wind <script>alert(1)</script>");
    main->UltimateLoads()->Add(1, -5, 0, 0, 0, 0, "1.2D & 1.6L");
    clsHTMLReport w;
    setAll(w, true);
    w.Pier = main;
    w.ProjectClient = "Smith & Sons";
    w.ProjectName = "Pier <P-1>";
    w.ProjectLocation = "Zürich – Łódź"; // UTF-8 passes through as it is
    w.ProjectNumber = "\"42\"";
    w.DesignCode = "ACI 318 - 2008";
    w.Version = "4<3>";
    const std::string page = w.Document();
    // These three look at the entire page and not at one cell, so a text that is escaped in its
    // table but repeated raw elsewhere still fails.
    EXPECT_THAT(page, Not(HasSubstr("<script>")));
    EXPECT_THAT(page, Not(HasSubstr("<Gr. 36>")));
    EXPECT_THAT(page, Not(HasSubstr("<P-1>")));
    EXPECT_TRUE(
        hasLine(page, "<TD>&nbsp;</TD><TD NOWRAP>Client Name: </TD><TD>Smith &amp; Sons </TD>"));
    EXPECT_TRUE(
        hasLine(page, "<TD>&nbsp;</TD><TD NOWRAP>Project Name: </TD><TD>Pier &lt;P-1&gt; </TD>"));
    EXPECT_TRUE(
        hasLine(page, "<TD>&nbsp;</TD><TD NOWRAP>Project Location: </TD><TD>Zürich – Łódź </TD>"));
    EXPECT_TRUE(
        hasLine(page, "<TD>&nbsp;</TD><TD NOWRAP>Project Number: </TD><TD>&quot;42&quot; </TD>"));
    EXPECT_TRUE(hasLine(page, "<TD ALIGN = RIGHT >Bolt &quot;A&quot; &amp; nut </TD>"));
    EXPECT_TRUE(hasLine(page, "<TD ALIGN = RIGHT >F1554 &lt;Gr. 36&gt; </TD>"));
    // Load names stand in left-aligned cells with no blank before the closing tag, unlike the
    // right-aligned anchor cells above. The lookup is exact, so the difference matters.
    EXPECT_TRUE(hasLine(page, "<TD ALIGN = Left >Wind &lt;script&gt;alert(1)&lt;/script&gt;</TD>"));
    EXPECT_TRUE(hasLine(page, "<TD ALIGN = Left >1.2D &amp; 1.6L</TD>"));
    EXPECT_TRUE(hasLine(page, "<BR>Version: 4&lt;3&gt;"));
    // None of the texts above holds an apostrophe, so its escape is checked on htmlText directly.
    EXPECT_EQ(htmlText("a'b"), "a&#39;b");
}

// Every contents entry links to a name that a section carries, whatever the sections chosen;
// the service-load flags have no tables and add no entries.
TEST(HtmlReport, ContentsLinksReachTheirSections) {
    englishCaptions();
    auto main = std::make_shared<grendolt::Main>();
    // One choice of sections: choose switches flags on in a new writer, and entries is the number
    // of links the table of contents must then have.
    struct Case {
        const char* name;
        std::function<void(clsHTMLReport&)> choose;
        std::size_t entries;
    };
    // The group flag alone yields no entries and the single-anchor flag yields three, because the
    // single-anchor flag governs both capacity tables. The case with only the allowable strength
    // flag stays at zero, since that flag has no table behind it.
    const std::vector<Case> cases = {
        {"all", [](clsHTMLReport& w) { setAll(w, true); }, 13},
        {"applied loads only",
         [](clsHTMLReport& w) {
             w.IncludeAppliedLoads = true;
             w.IncludeUnfactoredLoads = true;
         },
         2},
        {"service ratios only",
         [](clsHTMLReport& w) { w.IncludeAllowableGroupAnchorStrength = true; }, 0},
        {"group capacities without single",
         [](clsHTMLReport& w) { w.IncludeGroupAnchorCapacities = true; }, 0},
        {"single capacities", [](clsHTMLReport& w) { w.IncludeSingleAnchorCapacities = true; }, 3},
    };
    for (const Case& c : cases) {
        // A new writer for each case, because the choose functions only switch flags on and never
        // off; a shared one would carry sections over from the case before.
        clsHTMLReport w;
        w.Pier = main;
        w.FilePath = "/data/Kelvarin Report.htm";
        c.choose(w);
        const std::string page = w.Document();
        const auto targets = reporttest::linkTargets(page);
        const auto names = reporttest::anchorNames(page);
        // The count is needed beside the loop below: with no links at all the loop would check
        // nothing and pass.
        EXPECT_EQ(targets.size(), c.entries) << c.name;
        for (const auto& target : targets)
            EXPECT_TRUE(names.count(target)) << c.name << ": no section named " << target;
        // Checked in every case, including the one with all flags on, so the service-load headings
        // must be absent even when their flags are set.
        EXPECT_THAT(page, Not(HasSubstr("Allowable Load Combinations"))) << c.name;
        EXPECT_THAT(page, Not(HasSubstr("All Interaction Ratios"))) << c.name;
    }
}

// Without a design every section keeps its headings and header rows and has no rows of values.
TEST(HtmlReport, WithoutADesignTheSectionsKeepTheirFixedLines) {
    // Pier is left unset, so the writer has to cope with having no design at all, which is
    // different from the empty Main used in other tests.
    clsHTMLReport w;
    setAll(w, true);
    const std::string page = w.Document();
    for (const char* heading :
         {"<H4>PIER INFORMATION</H4>", "<H3>ANCHOR PROPERTIES</H3>", "<H3>APPLIED LOAD CASES</H3>",
          "<H3>Group Anchor Capacity</H3>", "<H3>ULT INTERACTION RATIOS</H3>"})
        EXPECT_THAT(page, HasSubstr(heading));
    // A row marker followed directly by an aligned cell is how a row of values begins, so its
    // absence shows that only header rows were written. The Height row is written for every pier
    // shape once there is a design, which makes it a good sign that design values are left out.
    EXPECT_THAT(page, Not(HasSubstr("<!-- start of row definition -->\r\n<TD ALIGN")));
    EXPECT_THAT(page, Not(HasSubstr("Height")));
}

// Both capacity tables go with the single-anchor flag: the group flag alone writes nothing.
TEST(HtmlReport, CapacityTablesFollowTheSingleAnchorFlag) {
    // The design has no anchors. The headings are expected all the same, so they depend on the
    // flag and not on there being rows to show.
    auto main = std::make_shared<grendolt::Main>();
    clsHTMLReport w;
    w.Pier = main;
    w.IncludeSingleAnchorCapacities = true;
    const std::string page = w.Document();
    EXPECT_THAT(page, HasSubstr("<H3>Individual Anchor Capacity</H3>"));
    EXPECT_THAT(page, HasSubstr("<H3>Group Anchor Capacity</H3>"));
    EXPECT_THAT(page, HasSubstr("<H4>CAPACITIES</H4>"));
}

// Runs the four combinations of tension and shear resistance. All four anchors get the same
// capacities, so a cell can turn to N/A only through the anchor's own flags, and the remark names
// the side or sides that are missing.
TEST(HtmlReport, IndividualCapacitiesShowWhatEachAnchorCarries) {
    englishCaptions();
    auto main = std::make_shared<grendolt::Main>();
    auto& group = *main->Anchors();
    // The cells are listed in table order: four for tension (steel, breakout, pullout, side-face
    // blowout), three for shear (steel, breakout, pryout), then the remark.
    struct Case {
        bool tension, shear;
        std::vector<std::string> cells;
    };
    const std::vector<Case> cases = {
        {true,
         false,
         {"<TD>1.00 </TD>", "<TD>3.56 </TD>", "<TD>3.00 </TD>", "<TD>4.00 </TD>", "<TD>N/A</TD>",
          "<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>No Shear</TD>"}},
        {false,
         true,
         {"<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>5.00 </TD>",
          "<TD>6.00 </TD>", "<TD>7.13 </TD>", "<TD>No Tension</TD>"}},
        {true,
         true,
         // Its empty Remarks cell is written, so that it is framed as the others.
         {"<TD>1.00 </TD>", "<TD>3.56 </TD>", "<TD>3.00 </TD>", "<TD>4.00 </TD>", "<TD>5.00 </TD>",
          "<TD>6.00 </TD>", "<TD>7.13 </TD>", "<TD>&nbsp;</TD>"}},
        {false,
         false,
         {"<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>N/A</TD>",
          "<TD>N/A</TD>", "<TD>N/A</TD>", "<TD>No Shear or Tension</TD>"}},
    };
    std::int16_t id = 1;
    // Ids run from 1 in the order of the cases, so the row with id k + 1 below belongs to
    // cases[k].
    for (const Case& c : cases) {
        auto a =
            group.Add(id++, 0, 0, 58, 36, 1, 10, "F1554", 0.334f, grendolt::cvInstallMethod::CastIn,
                      0, c.tension, c.shear, 12, 0.75f, 0.654f, grendolt::cvAnchorType::HeadedBolt);
        // The capacities are small distinct numbers written straight into the anchor, so a value
        // that lands in the wrong column shows at once.
        auto& cap = *a->Capacity;
        cap.TensileSteelStrength = 1;
        // Nb 3.5625: the pryout kcp Nb (kcp 2 at hef 12, psi c,N 1) is 7.125, exactly half a
        // hundredth, which rounds away from zero.
        cap.TensileConcBreakOutStrength = 3.5625f;
        cap.TensilePullOutStrength = 3;
        cap.TensileConcSideFaceBlowoutStrength = 4;
        cap.ShearSteelStrength = 5;
        cap.ShearConcBreakOutStrength = 6;
        cap.ShearConcPryOutStrength = 7.125f;
    }
    clsHTMLReport w;
    w.Pier = main;
    // Only the capacity section is switched on. Other tables could hold the same id cell, and the
    // search below takes the first match.
    w.IncludeSingleAnchorCapacities = true;
    const auto lines = linesOf(w.Document());
    for (std::size_t k = 0; k < cases.size(); ++k) {
        const std::string idLine = "<TD ALIGN = CENTER >" + std::to_string(k + 1) + " </TD>";
        auto at = std::find(lines.begin(), lines.end(), idLine);
        // Stops the test when the row is missing, because the lines after the match are read next
        // and nothing follows the end iterator.
        ASSERT_NE(at, lines.end());
        // The eight lines after the id cell are the row's cells, one to a line.
        const std::vector<std::string> got(at + 1, at + 1 + 8);
        EXPECT_EQ(got, cases[k].cells) << "anchor " << k + 1;
    }
}

// The combination's verdict is the anchors' check of ACI 318 D.7, the same the result pages
// give: the tension and shear ratios each at most 1.0 while their sum is at most 1.2, else one
// side at most 0.2. The table shows the controlling shear direction only.
TEST(HtmlReport, InteractionRatiosMarkTheCombinationsThatFail) {
    englishCaptions();
    auto main = std::make_shared<grendolt::Main>();
    // The rows are put directly into the resolved loads, with loads and capacities chosen by hand,
    // so each ratio is known without running the group calculation.
    auto& resolved = *main->ResolvedUltimateLoads();
    // One combination with its loads, its governing capacities and the verdict expected. Both
    // shear capacities must be nonzero because the loop below divides by them; only the tension
    // capacity may be 0, as in the seventh case.
    struct Case {
        float axial, shearX, shearZ;
        float tensionCapacity, shearCapacityX, shearCapacityZ;
        bool fails;
    };
    // Ratios: rT = |axial| / tension capacity, rV = shearX / capX + shearZ / capZ.
    const std::vector<Case> cases = {
        {-6, 6, 0, 10, 10, 10, false},  // 0.6 + 0.6 = 1.2 (2 x 0.6f is 1.2f): at the limit
        {-10, 0, 0, 10, 10, 10, false}, // 1.0 in tension alone
        {-11, 0, 0, 10, 10, 10, true},  // 1.1 in tension alone
        {-2, 10, 0, 10, 10, 10, false}, // 0.2 + 1.0 = 1.2
        {-3, 10, 0, 10, 10, 10, true},  // 0.3 + 1.0 = 1.3, both above 0.2
        {-1, 11, 0, 10, 10, 10, true},  // 0.1 + 1.1: shear above 1.0 (the full check fails)
        {-5, 0, 3, 0, 10, 10, true},    // tension on no capacity
        {-5, 2, 3, 10, 10, 10, false},  // 0.5 + 0.2 + 0.3 = 1.0
    };
    std::int32_t id = 1;
    for (const Case& c : cases) {
        auto load = resolved.Add(id++, c.axial, c.shearX, c.shearZ);
        auto& r = *load->GroupCapacity;
        r.GovernTensileCapacity = c.tensionCapacity;
        r.GovernShearCapacityX = c.shearCapacityX;
        r.GovernShearCapacityZ = c.shearCapacityZ;
        r.ShearInteractionRatioX = c.shearX / c.shearCapacityX;
        r.ShearInteractionRatioZ = c.shearZ / c.shearCapacityZ;
        // Comes after the capacities and both shear ratios are in place. Its return value is not
        // used here; the verdict and the table are read from the load afterwards.
        r.GetInteractionRatio(c.axial, c.shearX, c.shearZ);
    }
    for (std::size_t k = 0; k < cases.size(); ++k) {
        SCOPED_TRACE("combination " + std::to_string(k + 1));
        const auto& load = *resolved.Item(static_cast<long>(k + 1));
        // The verdict is checked on the load first and in the page afterwards, so a failure tells
        // whether the rule or the table is at fault. Item is asked by the id given above, which
        // starts at 1.
        EXPECT_EQ(combinationFails(load), cases[k].fails);
    }
    clsHTMLReport w;
    w.Pier = main;
    // combinationFails takes the load alone and so does not see this value. It is the allowable
    // ratio that the expected row shows as 1.20.
    w.AllowableInteractionRatio = 1.2f;
    w.IncludeUltimateGroupAnchorStrength = true;
    const std::string page = w.Document();
    const auto lines = linesOf(page);
    std::size_t noGood = 0;
    for (const auto& l : lines)
        noGood += l == "<TD><FONT COLOR = Red><B><SMALL> NO GOOD </SMALL></B></FONT></TD>";
    // Four cases are marked as failing: the third, fifth, sixth and seventh. Taking the number
    // from the list keeps it right when a case is added.
    EXPECT_EQ(noGood, static_cast<std::size_t>(std::count_if(cases.begin(), cases.end(),
                                                             [](auto& c) { return c.fails; })));
    // Combination 8: tension 5 of 10 (-10.00 written with a tensile load's sign), the Z shear
    // controls (0.3 > 0.2), actual 0.5 + 0.5, allowable 1.2.
    auto at = std::find(lines.begin(), lines.end(), "<TD ALIGN = CENTER >8 </TD>");
    ASSERT_NE(at, lines.end());
    // Nine cells follow the id: axial load, tension capacity and ratio; shear, its capacity and
    // ratio; then the combined ratio, the allowable one and the remark. A combination that passes
    // keeps an empty remark cell.
    const std::vector<std::string> row(at + 1, at + 10);
    const std::vector<std::string> expected = {
        "<TD>-5.00 </TD>", "<TD>-10.00 </TD>", "<TD>0.50 </TD>",
        "<TD>3.00 </TD>",  "<TD>10.00 </TD>",  "<TD>0.30 </TD>",
        "<TD>1.00 </TD>",  "<TD>1.20 </TD>",   "<TD>&nbsp;</TD>"};
    EXPECT_EQ(row, expected);
}

TEST(HtmlReport, InteractionRatiosSayWhyACombinationNoAnchorLeftCanCarryFails) {
    // Two 3/4 in headed bolts 6.5 in apart along X in a large footing, the one at +X set not to
    // resist tension; 25.6 kips of compression and -12.8 kip-ft about Z pull it (12.8 - 23.63)
    // and the other alone cannot carry the moment: the table's row fails and a note says why.
    englishCaptions();
    auto main = std::make_shared<grendolt::Main>();
    grendolt::fixtures::setMember(*main, grendolt::cvShape::Rectangular, 96, 96, 24, 4000);
    grendolt::collAnchors& group = *main->Anchors();
    group.PatternShape = grendolt::cvShape::Rectangular;
    // The pattern of 2 by 1 agrees with the two bolts added below at -3.25 and +3.25 in.
    group.NumAnchorsX = 2;
    group.NumAnchorsZ = 1;
    grendolt::fixtures::addHeadedBolt(group, 1, -3.25f, 0, 8);
    grendolt::fixtures::addHeadedBolt(group, 2, 3.25f, 0, 8);
    // Has to be set before the group is computed below, since the refusal to share the tension
    // comes from this flag.
    group.Item(2)->HasTension = false;
    // The axial load presses each bolt with 25.6 / 2 = 12.8 kips. The moment is 12.8 x 12 = 153.6
    // kip-in over 6.5 in, or 23.63 kips up on one bolt and down on the other. The bolt at +X is
    // thus left with 10.83 kips of tension.
    main->UltimateLoads()->Add(1, 25.6f, 0, 0, 0, -12.8f, "1.2D + 1.6L");
    float shearArea = 0, tensileArea = 0;
    // Unlike the tests that fill in the resolved loads by hand, this one lets the engine work out
    // the combination. The two areas are outputs the call requires; the test does not use them.
    group.ComputeGroupCapacity(shearArea, tensileArea);
    clsHTMLReport w;
    w.Pier = main;
    w.AllowableInteractionRatio = 1.2f;
    w.IncludeUltimateGroupAnchorStrength = true;
    const auto lines = linesOf(w.Document());
    // The row has no combined ratio: in its place and in its remark, what the note says.
    auto at = std::find(lines.begin(), lines.end(), "<TD ALIGN = CENTER >1 </TD>");
    ASSERT_NE(at, lines.end());
    // The checks below index up to at[9], so the row must have that many lines after its id before
    // they are read.
    ASSERT_GT(lines.end() - at, 10);
    // The combination's own axial load, 25.6 kips of compression (it read the tension of the
    // sharing refused).
    EXPECT_EQ(at[1], "<TD>25.60 </TD>");
    EXPECT_EQ(at[3], "<TD>999.00 </TD>"); // the tension ratio on no capacity
    EXPECT_EQ(at[7], "<TD>Not carried </TD>");
    // The number in the remark is that of the note written with the table, which is how the reader
    // gets from the row to the reason.
    EXPECT_EQ(at[9],
              "<TD><FONT COLOR = Red><B><SMALL> Not carried, see note 1 </SMALL></B></FONT></TD>");
    // The remark about the note takes the place of NO GOOD; the row must not carry both.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "<TD><FONT COLOR = Red><B><SMALL> NO GOOD </SMALL></B></FONT></TD>"),
              0);
    // Counts exact lines, so the note must appear once with its full wording, naming the
    // combination, the axis of the moment and the anchor.
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "<P><FONT COLOR = Red><SMALL>Note 1. Combination 1: the tension of the "
                         "moment about Z falls on anchor 2, which is set not to resist tension, "
                         "and no other anchor can carry it (no tension capacity).</SMALL></FONT>"
                         "</P>"),
              1);
}

// The loads and capacities agree with the ratios, 4 / 20 = 0.2 and 6 / 30 = 0.2, but the ratios
// are set from the same literal so that they are exactly equal and no rounding decides the
// direction. As the two directions differ in load and capacity, the cells tell which one was
// taken.
TEST(HtmlReport, EqualShearRatiosShowTheXDirection) {
    auto main = std::make_shared<grendolt::Main>();
    auto load = main->ResolvedUltimateLoads()->Add(1, 0, 4, 6);
    auto& r = *load->GroupCapacity;
    r.GovernTensileCapacity = 12.5f;
    r.GovernShearCapacityX = 20;
    r.GovernShearCapacityZ = 30;
    r.ShearInteractionRatioX = 0.2f;
    r.ShearInteractionRatioZ = 0.2f;
    clsHTMLReport w;
    w.Pier = main;
    w.IncludeUltimateGroupAnchorStrength = true;
    const auto lines = linesOf(w.Document());
    auto at = std::find(lines.begin(), lines.end(), "<TD ALIGN = CENTER >1 </TD>");
    ASSERT_NE(at, lines.end());
    // The axial load is 0 here, so the negative sign belongs to the capacity column itself and is
    // not taken over from the load.
    EXPECT_EQ(at[2], "<TD>-12.50 </TD>"); // the capacity with a tensile load's sign
    EXPECT_EQ(at[4], "<TD>4.00 </TD>");   // ShearX
    EXPECT_EQ(at[5], "<TD>20.00 </TD>");  // its capacity
}

TEST(HtmlReport, PierInformationByShapeReinforcementAndGroutPad) {
    englishCaptions();
    // A shape with the geometry labels its section must show. Labels not listed must be absent.
    struct Case {
        grendolt::cvShape shape;
        std::vector<std::string> geometryLabels;
    };
    // A rectangle shows length and width and a circle its diameter. Octagonal and Other show the
    // height only, although a width and a length are set for each shape.
    for (const Case& c :
         {Case{grendolt::cvShape::Rectangular, {"Length (in.)", "Width (in.)", "Height (in.)"}},
          Case{grendolt::cvShape::Circular, {"Diameter (in.)", "Height (in.)"}},
          Case{grendolt::cvShape::Octagonal, {"Height (in.)"}},
          Case{grendolt::cvShape::Other, {"Height (in.)"}}}) {
        auto main = std::make_shared<grendolt::Main>();
        main->Geometry()->setShape(c.shape);
        main->Geometry()->setWidth(30);
        main->Geometry()->setLength(20);
        main->Geometry()->Height = 36;
        clsHTMLReport w;
        w.Pier = main;
        w.IncludePierProperties = true;
        const std::string page = w.Document();
        for (const char* label :
             {"Length (in.)", "Width (in.)", "Diameter (in.)", "Height (in.)"}) {
            const bool wanted = std::find(c.geometryLabels.begin(), c.geometryLabels.end(),
                                          label) != c.geometryLabels.end();
            // One comparison covers both directions: a wanted label must be there and an unwanted
            // one must not. The cell tag in front keeps the label from matching in the middle of
            // some other text.
            EXPECT_EQ(page.find(std::string("<TD>") + label + ": ") != std::string::npos, wanted)
                << label << ", shape " << static_cast<int>(c.shape);
        }
        // Without reinforcement parameters the block holds the yield strength only.
        EXPECT_THAT(page, HasSubstr("<TD> Steel Yield Strength (psi): </TD><TD>0 </TD>"));
        // Both blocks are optional and off in a new design, so neither may leave a label behind.
        EXPECT_THAT(page, Not(HasSubstr("Tie Bar Size")));
        EXPECT_THAT(page, Not(HasSubstr("Grout Pad")));
    }
    // A second design with both optional blocks on, checked for their values and not just their
    // labels.
    auto main = std::make_shared<grendolt::Main>();
    main->Reinforcement->EnableReinfParameters = true;
    main->Reinforcement->LogitudinalBarSize = 8;
    main->Reinforcement->TieBarSize = 4;
    main->Reinforcement->ClearCoverSideFace = 1.5f;
    main->Reinforcement->ClearCoverTop = 2;
    main->Anchors()->BuiltUpGroutPadUsed = true;
    clsHTMLReport w;
    w.Pier = main;
    w.IncludePierProperties = true;
    // The design only says that a grout pad is used; its thickness comes from the report. Both
    // have to be set for the line to show 1.75.
    w.GroutPadThickness = 1.75f;
    const std::string page = w.Document();
    EXPECT_THAT(page, HasSubstr("<TD>Longitudinal Bar Size: </TD><TD>8 </TD>"));
    EXPECT_THAT(page, HasSubstr("<TD>Tie Bar Size: </TD><TD>4 </TD>"));
    // Covers are written without trailing zeros, 1.5 and 2, unlike the capacity cells with their
    // fixed two decimals.
    EXPECT_THAT(page, HasSubstr("<TD>Clear Cover (Side) (in.): </TD><TD>1.5 </TD>"));
    EXPECT_THAT(page, HasSubstr("<TD>Clear Cover (Top) (in.): </TD><TD>2 </TD>"));
    // The real thickness, not a placeholder 0.
    EXPECT_THAT(page, HasSubstr("<TD>Built-Up Grout Pad Thickness(in.): </TD><TD>1.75 </TD>"));
}

// The two areas together pin the rule: 12.5 goes down to 12 and 13.5 goes up to 14. Rounding
// halves up would give 13 and 14, cutting off would give 12 and 13. The capacity cells follow
// another rule, where 7.125 becomes 7.13.
TEST(HtmlReport, GroupAreasRoundHalvesToEven) {
    englishCaptions();
    auto main = std::make_shared<grendolt::Main>();
    clsHTMLReport w;
    w.Pier = main;
    w.IncludeSingleAnchorCapacities = true;
    w.TensileGroupArea = 12.5f;
    w.ShearGroupArea = 13.5f;
    const std::string page = w.Document();
    EXPECT_THAT(page, HasSubstr("<TD>Tensile Area (sq. in.): </TD><TD>12 </TD>"));
    EXPECT_THAT(page, HasSubstr("<TD>Shear Area (sq. in.): </TD><TD>14 </TD>"));
}

TEST(HtmlReport, PlanPictureStandsBesideTheReportFile) {
    // A report path and the image line expected for it. The picture's name is the report's path
    // with its extension removed, in capitals or not, and " Plan.bmp" added. In the link #, ? and
    // % become %23, %3F and %25, while blanks stay as they are.
    struct Case {
        const char* filePath;
        const char* imageLine; // empty: none
    };
    // Each report links its own picture, named after it, never one that every report shares.
    for (const Case& c :
         {Case{"/home/a/data/Kelvarin Report.htm",
               "<CENTER><IMG SRC = \"/home/a/data/Kelvarin Report Plan.bmp\"> </CENTER>"},
          Case{"/home/a/data/KELVARIN REPORT.HTM",
               "<CENTER><IMG SRC = \"/home/a/data/KELVARIN REPORT Plan.bmp\"> </CENTER>"},
          Case{"/home/a&b/Kelvarin Report.htm",
               "<CENTER><IMG SRC = \"/home/a&amp;b/Kelvarin Report Plan.bmp\"> </CENTER>"},
          Case{"/home/a/data/pier Report.htm",
               "<CENTER><IMG SRC = \"/home/a/data/pier Report Plan.bmp\"> </CENTER>"},
          // A quotation mark or angle bracket keeps the tag whole; "#", "?" and "%" in a folder
          // name still lead to the file.
          Case{"/home/\"Pier\" <A>/Kelvarin Report.htm",
               "<CENTER><IMG SRC = \"/home/&quot;Pier&quot; &lt;A&gt;/Kelvarin Report Plan.bmp\"> "
               "</CENTER>"},
          Case{"/home/Job #12? 100%/Kelvarin Report.htm",
               "<CENTER><IMG SRC = \"/home/Job %2312%3F 100%25/Kelvarin Report Plan.bmp\"> "
               "</CENTER>"},
          Case{"", ""}}) {
        clsHTMLReport w;
        w.IncludePlanView = true;
        w.FilePath = c.filePath;
        const std::string page = w.Document();
        // An empty imageLine stands for a report without a path. No image tag at all may then be
        // written, as there is no file name to derive the picture's from.
        EXPECT_EQ(page.find("<IMG") != std::string::npos, *c.imageLine != 0) << c.filePath;
        if (*c.imageLine) {
            EXPECT_TRUE(hasLine(page, c.imageLine)) << c.filePath;
        }
        // The section's name is written with or without the picture, so a contents link to it
        // always has a target.
        EXPECT_TRUE(hasLine(page, "<A NAME = \"LAYOUT SKETCH\"></A>"));
    }
}

TEST(HtmlReport, WritingReplacesTheOldReportAndPointsTheViewerAtIt) {
    const auto path = testsupport::testHome() / "Kelvarin Report.htm";
    reporttest::FixedReportDate date;
    { std::ofstream(path) << "old report"; }
    clsHTMLReport w;
    w.FilePath = path.string();
    w.Version = "4.3.1";
    ASSERT_TRUE(w.GenerateReport());
    const std::string written = reporttest::readFile(path);
    // rfind with position 0 can match only at the start, so this asks whether the file begins with
    // the page's first two lines. The old text must be gone, not added to.
    EXPECT_EQ(written.rfind("<HTML>\r\n<HEAD>\r\n", 0), 0u);
    // A successful write also sets the address the viewer opens, so the caller need not do it.
    EXPECT_EQ(reportViewer().StartingAddress(), path.string());
    // No file with .tmp added to the report's name may stay behind after a successful write.
    EXPECT_FALSE(std::filesystem::exists(path.string() + ".tmp"));
}

TEST(HtmlReport, AFailedWriteSaysSoAndLeavesTheViewerAndTheOldFile) {
    testsupport::Responder person;
    const auto path = testsupport::testHome() / "Kelvarin Report.htm";
    { std::ofstream(path) << "old report"; }
    // A good report is written first, so that both the viewer's address and the file have known
    // values that the failed writes below could disturb.
    clsHTMLReport good;
    good.FilePath = path.string();
    ASSERT_TRUE(good.GenerateReport());
    const std::string before = reporttest::readFile(path);
    const std::string failed = "There was an error writing the report to a text file. ";
    const std::string missing = (testsupport::testHome() / "missing" / "r.htm").string();
    // A folder is created under this name before each attempt, so the path exists but cannot be
    // opened as a file.
    const std::string folder = (testsupport::testHome() / "folder").string();
    // Each failure names the file and gives the system's words for the cause.
    const std::pair<std::string, std::string> cases[] = {
        {"", failed + "No file was named for it."},
        {missing,
         failed + "The file " + missing + " could not be written (No such file or directory)."},
        {folder, failed + "The file " + folder + " could not be written (Is a directory)."}};
    for (const auto& [bad, told] : cases) {
        std::filesystem::create_directories(testsupport::testHome() / "folder");
        // The answer is prepared before the report is generated, because the message is shown
        // during that call.
        person.answer(platform::MsgResult::OK);
        clsHTMLReport w;
        w.FilePath = bad;
        EXPECT_FALSE(w.GenerateReport()) << bad;
        const auto& asked = person.last();
        EXPECT_EQ(asked.text, told);
        EXPECT_EQ(asked.title, "Kelvarin HTML Report");
        EXPECT_EQ(asked.icon, platform::MsgIcon::Exclamation);
        EXPECT_EQ(asked.buttons, platform::MsgButtons::OK);
        // Each failure must leave the viewer at the last report that was really written.
        EXPECT_EQ(reportViewer().StartingAddress(), path.string()) << bad;
    }
    // Compared after all three failures, against the text read once the good report had been
    // written.
    EXPECT_EQ(reporttest::readFile(path), before);
}

} // namespace
} // namespace vantrel
