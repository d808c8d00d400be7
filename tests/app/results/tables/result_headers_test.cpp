// The result tables read whole at the font in use: each header text is measured against its column
// (with the empty cells a title runs into) on the tension, shear and interaction pages after a run,
// and every text of the bond window and of the tension page that opens it after a bonded run.

#include "app/results/tables/frmanchorgroup.h"
#include "app/results/tables/frmanchorstrength.h"
#include "app/results/tables/frmbondedanchorprop.h"
#include "app/results/tables/frmshearcapacity.h"
#include "platform/grid/grid.h"
#include "qt_application.h"
#include "tests/fixtures/result_fixtures.h"
#include "tests/fixtures/result_page_test.h"
#include "text_fit_check.h"

#include <gtest/gtest.h>

#include <QApplication>

#include <string>
#include <vector>

namespace kelvarin {
namespace {

using namespace resultfixtures;

class ResultHeaders : public ResultPageTest {
protected:
    // The cut header texts of the page's grids, with the page shown as the explorer shows it.
    template <class Page> std::vector<std::string> cutHeaders() {
        std::vector<std::string> cut;
        for (const std::string& text : cutTexts<Page>())
            if (text.find("Grid") != std::string::npos || text.find("Table") != std::string::npos)
                cut.push_back(text);
        return cut;
    }
    template <class Page> std::vector<std::string> cutTexts() {
        auto page = loadedPage<Page>();
        page->resize(1200, 900);
        page->show();
        QApplication::processEvents();
        return testsupport::cutTexts(*page);
    }
};

std::string listed(const std::vector<std::string>& cut) {
    std::string all;
    for (const auto& c : cut)
        all += "\n  " + c;
    return all;
}

TEST_F(ResultHeaders, EveryHeaderTextFitsItsColumn) {
    runOrFail(castInGrid());
    std::vector<std::string> cut;
    for (auto pageCut : {cutHeaders<frmAnchorStrength>(), cutHeaders<frmShearCapacity>(),
                         cutHeaders<frmAnchorGroup>()})
        cut.insert(cut.end(), pageCut.begin(), pageCut.end());
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

TEST_F(ResultHeaders, TheBondWindowAndItsButtonReadWhole) {
    runOrFail(bonded());
    std::vector<std::string> cut = cutTexts<frmBondedAnchorProp>();
    const std::vector<std::string> page = cutTexts<frmAnchorStrength>();
    cut.insert(cut.end(), page.begin(), page.end());
    EXPECT_TRUE(cut.empty()) << listed(cut);
}

} // namespace
} // namespace kelvarin
