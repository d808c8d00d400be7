// The report object: its initial request, the edition rule on the two service-load flags, the
// unit captions filled when the design is set, and the flags each writer receives by kind.

#include "engine/model/main.h"
#include "report/frame/report.h"
#include "report/frame/report_definitions.h"
#include "report_test_support.h"
#include "tests/support/qt_application.h"
#include "tests/support/responder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace vantrel {
namespace {

// A writer that keeps what it was handed.
struct RecordingWriter : IAnchorReport {
    bool GenerateReport() override;
    static std::optional<RecordingWriter>& lastOne() {
        static std::optional<RecordingWriter> last;
        return last;
    }
};

bool RecordingWriter::GenerateReport() {
    lastOne() = *this;
    return false;
}

// Puts the recording writer in place of every kind's writer for one test.
struct RecordWriters {
    clsReport::WriterFactory before = clsReport::writerFactory();
    int made = 0;
    RecordWriters() {
        RecordingWriter::lastOne().reset();
        clsReport::writerFactory() = [this](cvReportType) {
            ++made;
            return std::make_unique<RecordingWriter>();
        };
    }
    ~RecordWriters() {
        clsReport::writerFactory() = before;
        RecordingWriter::lastOne().reset(); // the design goes with the test
    }
};

using reporttest::flagsOf;

void setAllFlags(clsReport& r, bool value) {
    for (bool* f :
         {&r.IncludeGeneralInput, &r.IncludeAnchorProperties, &r.IncludePierProperties,
          &r.IncludeAppliedLoads, &r.IncludeUnfactoredLoads, &r.IncludeFactoredLoads,
          &r.IncludeSingleAnchorCapacities, &r.IncludeGroupAnchorCapacities, &r.IncludePlanView,
          &r.IncludeFailureDiagrams, &r.IncludeReinforcementDiagrams, &r.IncludeProjectInformation,
          &r.IncludeAllowableGroupAnchorStrength, &r.IncludeUltimateGroupAnchorStrength})
        *f = value;
}

TEST(ReportObject, StartsWithTheDefaultRequest) {
    clsReport r;
    // Every section but the two service-load ones.
    const std::array<bool, 14> expected = {true, true, true, true, false, true,  true,
                                           true, true, true, true, true,  false, true};
    EXPECT_EQ(flagsOf(r), expected);
    EXPECT_EQ(r.DesignCode(), "");
    EXPECT_EQ(r.ProjectName, "");
    EXPECT_EQ(r.SavePath, "");
    EXPECT_EQ(r.AllowableInteractionRatio, 0.0f);
    EXPECT_EQ(r.TensileGroupArea, 0.0f);
    EXPECT_EQ(r.InputUnitSystem, cvUnitSystem::English);
    EXPECT_EQ(r.OutputUnitSystem, cvUnitSystem::English);
    EXPECT_EQ(r.Pier(), nullptr);
}

TEST(ReportObject, OlderEditionsClearTheServiceLoadFlags) {
    struct Case {
        const char* code;
        bool cleared;
    };
    for (const Case& c :
         {Case{"ACI 318 - 2002", true}, Case{"ACI 318 - 2005", true}, Case{"ACI 318 - 2008", false},
          Case{"aci 318 - 2005", false}, Case{"", false}}) {
        clsReport r;
        r.IncludeUnfactoredLoads = true;
        r.IncludeAllowableGroupAnchorStrength = true;
        r.setDesignCode(c.code);
        EXPECT_EQ(r.DesignCode(), c.code);
        EXPECT_EQ(r.IncludeUnfactoredLoads, !c.cleared) << c.code;
        EXPECT_EQ(r.IncludeAllowableGroupAnchorStrength, !c.cleared) << c.code;
    }
}

TEST(UnitLabels, CaptionSetsOfEachSystem) {
    UnitLabels l;
    SetUnitLabels(cvUnitSystem::English, l);
    EXPECT_EQ(l.Force, "(kip)");
    EXPECT_EQ(l.Moment, "(kip-ft)");
    EXPECT_EQ(l.Length, "(in.)");
    EXPECT_EQ(l.Area, "(sq. in.)");
    EXPECT_EQ(l.UnitWeight, "(pcf)");
    EXPECT_EQ(l.Stress, "(psi)");
    SetUnitLabels(cvUnitSystem::Metric, l);
    EXPECT_EQ(l.Force, "(kg)");
    EXPECT_EQ(l.Moment, "(kg-m)");
    EXPECT_EQ(l.Length, "(m)");
    EXPECT_EQ(l.Area, "(sq. m)");
    EXPECT_EQ(l.UnitWeight, "(kg/cu. m)");
    EXPECT_EQ(l.Stress, "(kg/sq. cm)");
    SetUnitLabels(cvUnitSystem::SI, l);
    EXPECT_EQ(l.Force, "(kN)");
    EXPECT_EQ(l.Moment, "(kN-m)");
    EXPECT_EQ(l.Length, "(m)");
    EXPECT_EQ(l.Area, "(sq. m)");
    EXPECT_EQ(l.UnitWeight, "(kN/cu. m)");
    EXPECT_EQ(l.Stress, "(MPa)");
    // A value outside the three systems leaves the record as it was.
    for (int outside : {3, -1}) {
        SetUnitLabels(static_cast<cvUnitSystem>(outside), l);
        EXPECT_EQ(l.Force, "(kN)");
        EXPECT_EQ(l.Stress, "(MPa)");
    }
}

TEST(UnitLabels, SettingTheDesignFillsThemFromTheSystemsHeldThen) {
    auto main = std::make_shared<grendolt::Main>();
    {
        // The program's order: the design first, so the captions stay English.
        clsReport r;
        r.setPier(main);
        r.InputUnitSystem = cvUnitSystem::Metric;
        r.OutputUnitSystem = cvUnitSystem::Metric;
        EXPECT_EQ(InputUnitLabels().Force, "(kip)");
        EXPECT_EQ(InputUnitLabels().Length, "(in.)");
        EXPECT_EQ(OutputUnitLabels().Force, "(kip)");
        // A design of none refills them from the systems now held.
        r.setPier(nullptr);
        EXPECT_EQ(InputUnitLabels().Force, "(kg)");
        EXPECT_EQ(OutputUnitLabels().Length, "(m)");
    }
    clsReport r;
    r.InputUnitSystem = cvUnitSystem::SI;
    r.setPier(main);
    EXPECT_EQ(InputUnitLabels().Force, "(kN)");
    EXPECT_EQ(InputUnitLabels().Moment, "(kN-m)");
    EXPECT_EQ(InputUnitLabels().Length, "(m)");
    EXPECT_EQ(InputUnitLabels().Area, "(sq. m)");
    EXPECT_EQ(OutputUnitLabels().Force, "(kip)");
    EXPECT_EQ(OutputUnitLabels().Area, "(sq. in.)");
}

// Which flags the kind decides (the detail flags) and which the report object's own value.
TEST(ReportObject, WritersReceiveTheDetailFlagsFromTheKind) {
    const std::array<bool, 14> detail = {false, true,  true, false, true,  false, true,
                                         true,  false, true, true,  false, true,  false};
    for (cvReportType kind :
         {cvReportType::enExcelReport, cvReportType::enHTMLReport, cvReportType::enSummaryReport}) {
        const bool full = kind != cvReportType::enSummaryReport;
        for (bool own : {false, true}) {
            RecordWriters recording;
            clsReport r;
            setAllFlags(r, own);
            r.GenerateReport(kind);
            ASSERT_TRUE(RecordingWriter::lastOne().has_value());
            const auto got = flagsOf(*RecordingWriter::lastOne());
            for (std::size_t i = 0; i < detail.size(); ++i)
                EXPECT_EQ(got[i], detail[i] ? full : own)
                    << "section " << i + 1 << ", kind " << static_cast<int>(kind);
        }
    }
}

TEST(ReportObject, WritersReceiveTheRequest) {
    RecordWriters recording;
    auto main = std::make_shared<grendolt::Main>();
    clsReport r;
    r.setPier(main);
    r.setDesignCode("ACI 318 - 2008");
    reporttest::fillRequest(r);
    r.SavePath = "/save";
    r.DesignFilePath = "/design.kvn";
    r.InputUnitSystem = cvUnitSystem::SI;
    r.OutputUnitSystem = cvUnitSystem::Metric;
    r.GenerateReport(cvReportType::enExcelReport);
    ASSERT_TRUE(RecordingWriter::lastOne().has_value());
    const IAnchorReport& w = *RecordingWriter::lastOne();
    EXPECT_EQ(w.Pier, main);
    EXPECT_EQ(w.DesignCode, "ACI 318 - 2008");
    reporttest::expectRequest(w);
    EXPECT_EQ(w.FilePath, "/save");
    EXPECT_EQ(w.DesignFilePath, "/design.kvn");
    // The unit systems are not handed on: the values are English, and so are the writer's.
    EXPECT_EQ(w.InputUnitSystem, cvUnitSystem::English);
    EXPECT_EQ(w.OutputUnitSystem, cvUnitSystem::English);
}

TEST(ReportObject, OtherKindsMakeNothing) {
    testsupport::Responder nobodyAsked;
    for (int kind : {0, 4, -1}) {
        RecordWriters recording;
        clsReport r;
        r.GenerateReport(static_cast<cvReportType>(kind));
        EXPECT_EQ(recording.made, 0) << kind;
    }
    EXPECT_TRUE(nobodyAsked.asked().empty());
}

TEST(ReportObject, WorkbookKindsWithoutADesignSayWhyAndMakeNothing) {
    testsupport::Responder person;
    person.answer(platform::MsgResult::OK);
    person.answer(platform::MsgResult::OK);
    clsReport r;
    r.GenerateReport(cvReportType::enExcelReport);
    r.GenerateReport(cvReportType::enSummaryReport);
    const std::string unknown = "There was an unknown error generating a report in Excel.";
    EXPECT_EQ(person.messages(), (std::vector<std::string>{unknown, unknown}));
}

} // namespace
} // namespace vantrel
