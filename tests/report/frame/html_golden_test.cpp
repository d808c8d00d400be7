// The whole HTML report of two designs run end to end, compared line by line with the pages kept
// beside this test: a pedestal from a project whose file says metric (the engine's English values
// keep their English captions) and a round pier in a seismic region with a seismic combination.
// Set KELVARIN_UPDATE_GOLDEN=1 to write the pages anew after a deliberate change, and read the
// difference before committing it.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"
#include "platform/folders/folders.h"
#include "report/frame/report.h"
#include "report/frame/viewer.h"
#include "report_test_support.h"
#include "tests/fixtures/engine_fixtures.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

std::string replaceAll(std::string text, const std::string& from, const std::string& to) {
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// The page as kept: LF line ends, the per-user data folder as @DATA@.
std::string keptForm(const std::string& page) {
    std::string text = replaceAll(page, "\r\n", "\n");
    return replaceAll(text, platform::userDataFolder().string(), "@DATA@");
}

struct Golden {
    const char* name;
    std::function<void(grendolt::Main&)> design;
    std::function<void(clsReport&)> request; // after Pier, as the program sets it
};

// Runs the design, writes its report through the report object and compares it; returns the page.
std::string checkAgainstGolden(const Golden& g) {
    reporttest::FixedReportDate date;
    testsupport::Responder nobodyAsked;
    auto main = std::make_shared<grendolt::Main>();
    g.design(*main);
    float shearArea = 0;
    float tensileArea = 0;
    main->Anchors()->ComputeGroupCapacity(shearArea, tensileArea);

    clsReport report;
    report.setPier(main);
    report.setDesignCode("ACI 318 - 2008");
    report.AllowableInteractionRatio = 1.2f;
    report.ShearGroupArea = shearArea;
    report.TensileGroupArea = tensileArea;
    report.Version = "4.3.0";
    report.SavePath = htmlReportPath();
    g.request(report);
    report.GenerateReport(cvReportType::enHTMLReport);
    EXPECT_TRUE(nobodyAsked.asked().empty());

    const std::string page = reporttest::readFile(htmlReportPath());
    EXPECT_FALSE(page.empty());
    bool crlf = false;
    reporttest::linesOf(page, &crlf);
    EXPECT_TRUE(crlf);
    // Every contents link has its section.
    const auto names = reporttest::anchorNames(page);
    for (const auto& target : reporttest::linkTargets(page))
        EXPECT_TRUE(names.count(target)) << "no section named " << target;

    std::ofstream(testsupport::testOutputDir() /
                      (std::string("Kelvarin Report-") + g.name + ".htm"),
                  std::ios::binary)
        << page;
    const fs::path golden = fs::path(KELVARIN_GOLDEN_DIR) / (std::string(g.name) + ".htm");
    const std::string actual = keptForm(page);
    if (std::getenv("KELVARIN_UPDATE_GOLDEN")) {
        std::ofstream(golden, std::ios::binary) << actual;
        return page;
    }
    const auto expectedLines = reporttest::linesOf(
        replaceAll(replaceAll(reporttest::readFile(golden), "\r\n", "\n"), "\n", "\r\n"));
    const auto actualLines = reporttest::linesOf(replaceAll(actual, "\n", "\r\n"));
    EXPECT_FALSE(expectedLines.empty()) << "no golden page " << golden;
    for (std::size_t i = 0; i < std::max(expectedLines.size(), actualLines.size()); ++i) {
        const std::string e = i < expectedLines.size() ? expectedLines[i] : "<end of page>";
        const std::string a = i < actualLines.size() ? actualLines[i] : "<end of page>";
        if (a != e) {
            ADD_FAILURE() << "line " << i + 1 << " of " << golden << "\n  written: " << a
                          << "\n  kept:    " << e;
            break;
        }
    }
    return page;
}

// A 24 in square pedestal with four 3/4 in bolts, entered in a metric project: the report keeps
// the engine's inch-pound captions. Its reinforcement and a 1.5 in built-up grout pad are shown.
TEST(HtmlGolden, MetricProjectPedestal) {
    const std::string page =
        checkAgainstGolden({"metric-pedestal",
                            [](grendolt::Main& main) {
                                grendolt::fixtures::fourAnchorPedestal(main);
                                main.Concrete()->UnitWeight = 150;
                                main.Reinforcement->EnableReinfParameters = true;
                                main.Reinforcement->YieldStrength = 60;
                                main.Reinforcement->LogitudinalBarSize = 8;
                                main.Reinforcement->TieBarSize = 4;
                                main.Reinforcement->ClearCoverSideFace = 1.5f;
                                main.Reinforcement->ClearCoverTop = 3;
                                main.Anchors()->BuiltUpGroutPadUsed = true;
                                main.AppliedLoads->Add(1, -10, 1.5f, 0, 0, 0, "Dead");
                                main.AppliedLoads->Add(2, -5, 0.75f, 0, 0, 0, "Live & roof");
                            },
                            [](clsReport& r) {
                                r.InputUnitSystem = cvUnitSystem::Metric;
                                r.OutputUnitSystem = cvUnitSystem::Metric;
                                r.ProjectClient = "Brandt & Söhne";
                                r.ProjectName = "Pedestal <P-4>";
                                r.ProjectLocation = "Graz";
                                r.ProjectNumber = "24-117";
                                r.GroutPadThickness = 1.5f;
                            }});
}

// A 30 in round pier with eight bolts on an 18 in circle in a region of high seismic risk: the
// earthquake combination takes the seismic strengths.
TEST(HtmlGolden, SeismicRoundPier) {
    checkAgainstGolden({"seismic-round-pier",
                        [](grendolt::Main& main) {
                            grendolt::fixtures::eightAnchorBoltCircle(main);
                            main.Concrete()->UnitWeight = 145;
                            main.Anchors()->SeismicRiskFactor = 2;
                            main.UltimateLoads()->Add(3, -30, 0, 12, 0, 0, "0.9D + 1.0EQ");
                            main.AppliedLoads->Add(1, -12, 0, 6, 0, 0, "Earthquake");
                        },
                        [](clsReport& r) {
                            r.ProjectClient = "Harbor Authority";
                            r.ProjectName = "Crane rail pier";
                            r.ProjectLocation = "Oakland, CA";
                            r.ProjectNumber = "S-9";
                        }});
}

} // namespace
} // namespace vantrel
