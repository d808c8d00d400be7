// The HTML report's capacity tables as a checking engineer reads them: the column of the tension
// mode beside breakout named after the anchors (bond for bonded anchors, pullout for the others)
// and the lightweight concrete factor the breakout strengths were computed with.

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

} // namespace
} // namespace vantrel
