// The whole workbook report of a run, as a person prints it: the saved file converted to PDF by
// LibreOffice has as many pages as the report made page breaks, shows the Greek letters of the
// psi labels and the phi symbol, prints the yes/no options as TRUE or FALSE, and carries column I
// on the first page across.

#include "app/design/design_run.h"
#include "app/design/run_results.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "platform/workbook/workbook.h"
#include "report/frame/report.h"
#include "report_test_support.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/platform/workbook/xlsx_reader.h"
#include "tests/support/responder.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

bool contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

// Runs a command line of our own making (paths of the test's folders, quoted) and returns what
// it printed; empty when it failed.
std::string output(const std::string& command) {
    const fs::path out = testsupport::testHome() / "command-output.txt";
    if (std::system((command + " > '" + out.string() + "' 2>/dev/null").c_str()) != 0)
        return {};
    return reporttest::readFile(out);
}

bool installed(const char* program) {
    return std::system(("command -v " + std::string(program) + " > /dev/null 2>&1").c_str()) == 0;
}

TEST(ExcelEndToEnd, PrintedReportOfASeismicGrid) {
    if (!installed("soffice") || !installed("pdftotext") || !installed("pdfinfo"))
        GTEST_SKIP() << "LibreOffice or poppler-utils is not installed (scripts/debian-packages)";
    testsupport::freshProgram();
    testsupport::FakeShell shell;
    ASSERT_TRUE(resultfixtures::run(resultfixtures::seismicGrid(0.75f)));
    reportClock() = [] { return ReportDate{2026, 7, 4, 14, 30, 15}; };
    std::vector<fs::path> opened;
    platform::WorkbookServices services;
    services.open = [&](const fs::path& file) { opened.push_back(file); };
    platform::setWorkbookServices(services);
    {
        testsupport::Responder nobodyAsked;
        clsReport report;
        report.setPier(kelvarin::design::DesignEngine());
        report.setDesignCode("ACI 318 - 2008");
        report.AllowableInteractionRatio = 1.2f;
        report.ShearGroupArea = kelvarin::design::lastRun().shearGroupArea();
        report.TensileGroupArea = kelvarin::design::lastRun().tensileGroupArea();
        report.ProjectName = "Seismic grid";
        report.Version = "4.3.0";
        report.GenerateReport(cvReportType::enExcelReport);
        EXPECT_TRUE(nobodyAsked.asked().empty());
    }
    platform::setWorkbookServices({});
    ASSERT_EQ(opened.size(), 1u);
    const fs::path xlsx = testsupport::testOutputDir() / "clsExcelReport-seismic.xlsx";
    fs::copy_file(opened.front(), xlsx, fs::copy_options::overwrite_existing);

    const xlsxtest::SavedSheet saved(xlsx);
    std::size_t breaks = 0;
    for (auto at = saved.sheet.find("<brk "); at != std::string::npos;
         at = saved.sheet.find("<brk ", at + 1))
        ++breaks;
    EXPECT_GE(breaks, 2u) << "the group basis always starts a page";
    EXPECT_TRUE(
        contains(saved.sharedStrings, "GROUP ANCHOR STRENGTH - ULTIMATE LOAD COMBINATIONS"));
    EXPECT_TRUE(contains(saved.sharedStrings, "BASIS - GROUP ANCHOR CAPACITIES"));

    const fs::path profile = testsupport::testHome() / "libreoffice-profile";
    const fs::path pdfFolder = testsupport::testHome() / "pdf";
    fs::create_directories(pdfFolder);
    output("soffice --headless --norestore '-env:UserInstallation=file://" + profile.string() +
           "' --convert-to pdf --outdir '" + pdfFolder.string() + "' '" + xlsx.string() + "'");
    const fs::path pdf = pdfFolder / "clsExcelReport-seismic.pdf";
    ASSERT_TRUE(fs::exists(pdf)) << "LibreOffice made no PDF";
    fs::copy_file(pdf, testsupport::testOutputDir() / "clsExcelReport-seismic.pdf",
                  fs::copy_options::overwrite_existing);

    // As many pages as the breaks make: no page runs over its 55 rows.
    const std::string info = output("pdfinfo '" + pdf.string() + "'");
    EXPECT_TRUE(contains(info, "Pages:")) << info;
    const std::string pages = info.substr(info.find("Pages:") + 6);
    EXPECT_EQ(std::stoul(pages), breaks + 1) << info;

    // The psi of the labels and the phi of the factors show as Greek letters.
    const std::string text = output("pdftotext -layout '" + pdf.string() + "' -");
    EXPECT_TRUE(contains(text, "\u03A8")) << "no psi";
    EXPECT_TRUE(contains(text, "\u03C6")) << "no phi";
    // The yes/no options print as such, not as the block's numbers.
    const std::size_t ductility = text.find("Ductility in Tension:");
    ASSERT_NE(ductility, std::string::npos);
    const std::string option = text.substr(ductility, text.find('\n', ductility) - ductility);
    EXPECT_TRUE(contains(option, "TRUE") || contains(option, "FALSE")) << option;
    // Column I (the time of the header, the output units) is on the first page across.
    const std::string first = output("pdftotext -layout -f 1 -l 1 '" + pdf.string() + "' -");
    EXPECT_TRUE(contains(first, "2:30:15 PM")) << first;
    EXPECT_TRUE(contains(first, "Checker:"));
    testsupport::freshProgram();
}

} // namespace
} // namespace vantrel
