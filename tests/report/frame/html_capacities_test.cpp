// The HTML report's capacity tables as a checking engineer reads them: the column of the tension
// mode beside breakout named after the anchors (bond for bonded anchors, pullout for the others),
// the lightweight concrete factor the breakout strengths were computed with, the breakout of a
// bolt circle under a moment with the eccentricity of its tension, and each combination's shear
// breakout of its own direction.

#include "engine/model/anchor_group.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "report/frame/html_report.h"
#include "report_test_support.h"
#include "tests/fixtures/engine_fixtures.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>

namespace vantrel {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The capacity tables of the design after its run, with the engine's English captions.
std::string capacityTables(const std::function<void(grendolt::Main&)>& design) {
    SetUnitLabels(cvUnitSystem::English, InputUnitLabels());
    SetUnitLabels(cvUnitSystem::English, OutputUnitLabels());
    auto main = std::make_shared<grendolt::Main>();
    design(*main);
    float shearArea = 0;
    float tensileArea = 0;
    main->Anchors()->ComputeGroupCapacity(shearArea, tensileArea);
    clsHTMLReport w;
    w.Pier = main;
    w.IncludeSingleAnchorCapacities = true;
    return w.Document();
}

TEST(HtmlCapacities, TheBondedAnchorsColumnReadsBond) {
    const std::string bonded = capacityTables(grendolt::fixtures::bondedGrid);
    // Both tables, individual and group.
    const auto lines = reporttest::linesOf(bonded);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "<TH>ID<TH>Steel<TH>Breakout<TH>Bond<TH>Blowout<TH>Steel<TH>Breakout"),
              1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(),
                         "<TH>Comb<TH>Steel<TH>Breakout<TH>Bond<TH>Blowout<TH>Steel<TH>Breakout"),
              1);
    EXPECT_THAT(bonded, Not(HasSubstr("Pullout<TH>")));

    const std::string headed = capacityTables(grendolt::fixtures::fourAnchorPedestal);
    EXPECT_THAT(headed, HasSubstr("<TH>Breakout<TH>Pullout<TH>Blowout"));
    EXPECT_THAT(headed, Not(HasSubstr("<TH>Bond<TH>")));
}

TEST(HtmlCapacities, ModificationFactorsNameTheLightweightFactor) {
    // All-lightweight concrete (lambda 0.75): the breakout strengths above took it.
    const std::string page = capacityTables([](grendolt::Main& main) {
        grendolt::fixtures::fourAnchorPedestal(main);
        main.Concrete()->setLightWeightConcreteModFactor(0.75f);
    });
    EXPECT_THAT(page, HasSubstr("<TD>&nbsp;</TD><TD>Lightweight Concrete Factor &lambda;: "
                                "</TD><TD>0.75 </TD>"));
}

TEST(HtmlCapacities, TheMostHighlyStressedAnchorIsNamedWhereTheAnchorsShareUnequally) {
    // The pedestal's anchors share its 20 kips alike, 20 / 4 = 5 kips each: "All" and 5, as the
    // tension page gives them.
    const std::string alike =
        "<TD ALIGN = CENTER >1 </TD>\r\n<TD ALIGN = Left >Steel, Pullout</TD>\r\n"
        "<TD ALIGN = CENTER >All </TD>\r\n<TD>5.00 </TD>\r\n<TD>20.00 </TD>";
    EXPECT_THAT(capacityTables(grendolt::fixtures::fourAnchorPedestal), HasSubstr(alike));
    // 20 kips and 5 kip-ft about Z: 5 kips each and 60 x 6 / (4 x 6^2) = 2.5 on the anchors at
    // X = -6, so anchors 1 and 3 take 7.5 of the 20; steel and pullout are checked on anchor 1
    // (ACI 318 D.4.1).
    const std::string page = capacityTables([](grendolt::Main& main) {
        grendolt::fixtures::fourAnchorPedestal(main);
        main.UltimateLoads()->Add(2, -20, 3, 0, 0, 5, "1.2D + 1.6L + 0.5S");
    });
    EXPECT_THAT(page, HasSubstr("<LH><H4>Most Highly Stressed Anchor</H4></LH>"));
    EXPECT_THAT(page, HasSubstr("<TD ALIGN = CENTER >2 </TD>\r\n<TD ALIGN = Left >Steel, Pullout"
                                "</TD>\r\n<TD ALIGN = CENTER >1 </TD>\r\n<TD>7.50 </TD>\r\n"
                                "<TD>20.00 </TD>"));
    EXPECT_THAT(page, HasSubstr(alike));

    // Three headed bolts at X = -6, 0 and 9 in, anchor 1 set not to resist tension, under 9.6
    // kips of tension and 1.6 kip-ft about Z at their centroid (X = 1): anchors 2 and 3 take 9.6
    // kips and 19.2 + 9.6 x 3.5 = 52.8 kip-in about theirs (X = 4.5), anchor 2 alone in tension
    // with 4.8 + 52.8 / 9 = 10.667 kips, anchor 3 pressed. Steel and pullout are checked on
    // anchor 2, and the report names it, where it had no such section.
    const std::string alone = capacityTables([](grendolt::Main& main) {
        grendolt::fixtures::setMember(main, grendolt::cvShape::Rectangular, 96, 96, 24, 4000);
        grendolt::collAnchors& group = *main.Anchors();
        group.PatternShape = grendolt::cvShape::Rectangular;
        group.NumAnchorsX = 3;
        group.NumAnchorsZ = 1;
        grendolt::fixtures::addHeadedBolt(group, 1, -6, 0, 8);
        grendolt::fixtures::addHeadedBolt(group, 2, 0, 0, 8);
        grendolt::fixtures::addHeadedBolt(group, 3, 9, 0, 8);
        group.Item(1)->HasTension = false;
        main.UltimateLoads()->Add(1, -9.6f, 0, 0, 0, 1.6f, "1.2D + 1.6L");
    });
    EXPECT_THAT(alone, HasSubstr("<TD ALIGN = CENTER >1 </TD>\r\n<TD ALIGN = Left >Steel, Pullout"
                                 "</TD>\r\n<TD ALIGN = CENTER >2 </TD>\r\n<TD>10.67 </TD>\r\n"
                                 "<TD>10.67 </TD>"));
}

TEST(HtmlCapacities, ABoltCircleUnderAMomentTakesTheEccentricityOfItsTension) {
    // Eight headed bolts on an 18 in circle (hef 8) in the middle of a 96 x 96 x 36 in footing:
    // 16 kips of tension share 2 kips to each, and 6 kip-ft about Z puts 4 x 6 / (8 x 1.5) = 2
    // kips more on the anchors on its tension side, 4 to 6 (3 and 7 lie on the axis): 22 kips.
    // e'N = 2 x (9 + 2 x 6.364) / 22 = 1.975 along X and 0 along Z (D.5.2.4): psi ec,N =
    // 1 / (1 + 2 x 1.975 / 24) = 0.85866. ANc = 1602 sq in (the union of the eight squares of
    // side 24), Nb = 24 sqrt(4000) 8^1.5 = 34.346 kips: Ncbg = 1602 / 576 x 0.85866 x 34.346 =
    // 82.023, phi 0.70: 57.42 (66.87 with psi ec,N 1, the breakout of the tension alone, below).
    const auto circle = [](float momentZ) {
        return [momentZ](grendolt::Main& main) {
            grendolt::fixtures::setMember(main, grendolt::cvShape::Rectangular, 96, 96, 36, 4000);
            grendolt::fixtures::addEightBoltsOnACircle(main, 8);
            main.UltimateLoads()->Add(1, -16, 0, 0, 0, momentZ, "1.2D + 1.6L");
        };
    };
    // Steel beside it: on anchor 4 (4 of the 22 kips, D.4.1), 19.372 x 22 / 4 x 0.75 = 79.91;
    // with the tension alone 8 x 19.372 x 0.75 = 116.23.
    EXPECT_THAT(capacityTables(circle(6)), HasSubstr("<TD>79.91 </TD>\r\n<TD>57.42 </TD>"));
    EXPECT_THAT(capacityTables(circle(0)), HasSubstr("<TD>116.23 </TD>\r\n<TD>66.87 </TD>"));
}

TEST(HtmlCapacities, EachCombinationsShearBreakoutIsThatOfItsOwnDirection) {
    // One 3/4 in headed bolt, hef 8 (le = 8 do = 6 in), in the middle of a 24 in (X) by 60 in (Z)
    // member 36 in deep, 4000 psi, cracked. Vb = 7 (6 / 0.75)^0.2 sqrt(0.75) sqrt(4000) ca1^1.5
    // = 0.58113 ca1^1.5 kips (D.6.2.2).
    // - Along X: ca1 = 12, ca2 = 30 >= 1.5 ca1: Av = Avo = 4.5 x 12^2 = 648, psi ed,V 1, psi h,V
    //   1; Vcb = 0.58113 x 41.569 = 24.157, phi 0.70: 16.91.
    // - Along Z: ca1 = 30 is held at max(ca2,max / 1.5, ha / 1.5) = max(8, 24) = 24 (D.6.2.4):
    //   Avo = 2592, Av = (12 + 12) x 36 = 864, psi ed,V = 0.7 + 0.3 x 12 / 36 = 0.8, psi h,V 1;
    //   Vcb = 864 / 2592 x 0.8 x 0.58113 x 117.58 = 18.221, phi 0.70: 12.75.
    // Combination 2 (3 kips along Z, ratio 0.235) controls the run's direction; combination 1 (2
    // kips along X, ratio 0.118) keeps its own, X (before, its cell read Z's 12.75). The shear
    // steel cell before it: 0.6 x 0.334 x 58 x 0.65 = 7.56.
    const std::string page = capacityTables([](grendolt::Main& main) {
        grendolt::fixtures::setMember(main, grendolt::cvShape::Rectangular, 24, 60, 36, 4000);
        grendolt::collAnchors& group = *main.Anchors();
        group.PatternShape = grendolt::cvShape::Rectangular;
        group.NumAnchorsX = 1;
        group.NumAnchorsZ = 1;
        group.ConsiderShearBreakOut = true;
        grendolt::fixtures::addHeadedBolt(group, 1, 0, 0, 8);
        main.UltimateLoads()->Add(1, 0, 2, 0, 0, 0, "1.2D + 1.6L");
        main.UltimateLoads()->Add(2, 0, 0, 3, 0, 0, "1.2D + 1.6L + 0.5S");
    });
    const std::string table = page.substr(page.find("<TH>Comb<TH>Steel"));
    EXPECT_THAT(table, HasSubstr("<TD ALIGN = CENTER >1 </TD>"));
    const std::string first = table.substr(0, table.find("<TD ALIGN = CENTER >2 </TD>"));
    const std::string second = table.substr(table.find("<TD ALIGN = CENTER >2 </TD>"));
    EXPECT_THAT(first, HasSubstr("<TD>7.56 </TD>\r\n<TD>16.91 </TD>"));
    EXPECT_THAT(second, HasSubstr("<TD>7.56 </TD>\r\n<TD>12.75 </TD>"));
}

} // namespace
} // namespace vantrel
