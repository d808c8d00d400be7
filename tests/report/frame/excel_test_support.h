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

// The width of a character in points as the printed report sets it: Arial's advance widths (in
// thousandths of the size); a Symbol letter as 0.6 of its size; a subscript at 0.6 of its size.
inline double printedWidth(char c, const std::string& font, double size, bool subscript) {
    static const std::string chars =
        " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`"
        "abcdefghijklmnopqrstuvwxyz{|}~";
    static const int widths[] = {
        278,  278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,
        556,  556, 556, 556, 556, 556, 556, 556, 556, 556, 278, 278, 584, 584, 584, 556,
        1015, 667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833, 722, 778,
        667,  778, 722, 667, 611, 722, 667, 944, 667, 667, 611, 278, 278, 278, 469, 556,
        333,  556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833, 556, 556,
        556,  556, 333, 500, 278, 556, 500, 722, 500, 500, 500, 334, 260, 334, 584};
    const std::size_t at = chars.find(c);
    double em = font == "Symbol" ? 0.6 : (at == std::string::npos ? 0.556 : widths[at] / 1000.0);
    return em * size * (subscript ? 0.6 : 1.0);
}

// The texts of rows first to last that the next filled cell would cut in print. A column B to I
// prints 52.5 points wide (10.85 characters of the report's Arial 8), less the cell's margins; a
// text aligned left runs on over empty cells to its right as far as column I, one aligned right
// over empty cells to its left.
inline std::vector<std::string> cutTexts(const platform::Worksheet& sheet, int first, int last) {
    constexpr double column = 52.5 - 3.5;
    const std::string columns = "BCDEFGHI";
    std::vector<std::string> cut;
    for (int row = first; row <= last; ++row) {
        auto filled = [&](std::size_t i) {
            return !sheet.Range(std::string(1, columns[i]) + std::to_string(row)).Text().empty();
        };
        for (std::size_t i = 0; i < columns.size(); ++i) {
            const std::string address = std::string(1, columns[i]) + std::to_string(row);
            platform::CellRange cell = sheet.Range(address);
            const std::string text = cell.Text();
            if (text.empty())
                continue;
            double width = 0;
            for (std::size_t k = 0; k < text.size(); ++k) {
                platform::CellFont font = cell.Characters(static_cast<int>(k) + 1, 1).Font();
                width += printedWidth(text[k], font.Name(), font.Size(), font.Subscript());
            }
            double room = column;
            const platform::CellAlignment alignment = cell.HorizontalAlignment();
            if (alignment == platform::CellAlignment::Right) {
                for (std::size_t j = i; j-- > 0 && !filled(j);)
                    room += column;
            } else if (alignment != platform::CellAlignment::Center) {
                for (std::size_t j = i + 1; j < columns.size() && !filled(j); ++j)
                    room += column;
            }
            if (width > room)
                cut.push_back(address + ": " + text);
        }
    }
    return cut;
}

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
