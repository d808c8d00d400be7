#pragma once
// The workbook report's tests: a writer attached to a new, laid-out workbook (as the driver has
// it after its page layout), with what a cell shows and holds read back from the model.

#include "engine/model/main.h"
#include "platform/workbook/workbook.h"
#include "report/frame/excel_report.h"
#include "report/frame/report_definitions.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace reporttest {

class ExcelSheet : public ::testing::Test {
protected:
    void SetUp() override {
        platform::setWorkbookServices({});
        vantrel::SetUnitLabels(vantrel::cvUnitSystem::English, vantrel::InputUnitLabels());
        vantrel::SetUnitLabels(vantrel::cvUnitSystem::English, vantrel::OutputUnitLabels());
        w.ExcelApp = platform::SpreadsheetApp::create();
        w.ExcelApp->Workbooks().Add();
        sheet.emplace(w.ExcelApp->ActiveSheet());
        w.FormatPage(*sheet);
    }
    void TearDown() override {
        sheet.reset();
        w.ExcelApp.reset();
    }
    // A new writer on a new sheet for the next case of a table.
    void freshSheet() {
        TearDown();
        w = vantrel::clsExcelReport{};
        SetUp();
    }

    // What the cell shows under its number format.
    std::string shown(const std::string& address) const { return sheet->Range(address).Text(); }
    platform::CellValue value(const std::string& address) const {
        return sheet->Range(address).Value();
    }
    platform::CellFont runFont(const std::string& address, int start) const {
        return sheet->Range(address).Characters(start, 1).Font();
    }
    platform::BorderLineStyle line(const std::string& address, platform::BorderEdge edge) const {
        return sheet->Range(address).Borders(edge).LineStyle();
    }
    void expectCells(const std::vector<std::pair<std::string, std::string>>& cells) const {
        for (const auto& [cell, text] : cells)
            EXPECT_EQ(shown(cell), text) << cell;
    }
    // A design of the writer's own: a fresh engine model.
    grendolt::Main& design() {
        pier = std::make_shared<grendolt::Main>();
        w.Pier = pier;
        return *pier;
    }

    vantrel::clsExcelReport w;
    std::optional<platform::Worksheet> sheet;
    std::shared_ptr<grendolt::Main> pier;
};

} // namespace reporttest
