#pragma once
// The workbook report's tests on a design run: the sheet of excel_test_support.h around a fresh
// program, with the fake shell that the Run command tells. Tests that use it link the design
// library.

#include "app/design/design_run.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/report/frame/excel_test_support.h"

#include <functional>
#include <string>

namespace reporttest {

class ExcelRunSheet : public ExcelSheet {
protected:
    void SetUp() override {
        testsupport::freshProgram();
        ExcelSheet::SetUp();
    }
    void TearDown() override {
        ExcelSheet::TearDown();
        testsupport::freshProgram();
    }
    // Runs the connection and gives its engine model to the writer.
    void runDesign(const resultfixtures::Connection& c) {
        ASSERT_TRUE(resultfixtures::run(c)) << (shell.messages.empty() ? "" : shell.messages[0]);
        w.Pier = kelvarin::design::DesignEngine();
    }
    // Runs the connection, lets edit change its results, and sets the notation of the edition.
    void runUnder(const resultfixtures::Connection& c, const std::string& code,
                  const std::function<void(grendolt::Main&)>& edit = {}) {
        runDesign(c);
        if (edit)
            edit(resultfixtures::engine());
        w.DesignCode = code;
        w.SetNotation();
        w.SetPsiLabels();
        w.SetEquationReferences();
    }
    // Writes a section from row 100; the row both cursors end on.
    vantrel::clsExcelReport::Row writeSection(bool (vantrel::clsExcelReport::*writer)(
        platform::Worksheet, vantrel::clsExcelReport::Row&, vantrel::clsExcelReport::Row&)) {
        vantrel::clsExcelReport::Row current = 100;
        vantrel::clsExcelReport::Row end = 100;
        EXPECT_TRUE((w.*writer)(*sheet, current, end));
        EXPECT_EQ(end, current);
        return current;
    }
    testsupport::FakeShell shell;
};

} // namespace reporttest
