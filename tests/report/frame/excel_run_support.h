#pragma once
// The workbook report's tests on a design run: the sheet of excel_test_support.h around a fresh
// program, with the fake shell that the Run command tells. Tests that use it link the design
// library.

#include "app/design/design_run.h"
#include "fake_shell.h"
#include "fresh_program.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/report/frame/excel_test_support.h"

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
    testsupport::FakeShell shell;
};

} // namespace reporttest
