// Opening a saved workbook on the desktop: never while running headless, and the installed
// opener is the one the workbook hands its saved files to.

#include "platform/workbook/workbook_open.h"

#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>

#include <testsupport.h>

#include <QGuiApplication>

namespace {

TEST(WorkbookOpen, HeadlessRunsOpenNothing) {
    const auto file = testsupport::testHome() / "report.xlsx";
    EXPECT_FALSE(platform::openWorkbookOnDesktop(file)); // no application yet

    int argc = 1;
    char name[] = "platform_workbook_open_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv); // offscreen in the tests
    EXPECT_FALSE(platform::openWorkbookOnDesktop(file));

    platform::setWorkbookServices({});
    platform::installDesktopWorkbookOpener();
    EXPECT_TRUE(static_cast<bool>(platform::workbookServices().open));
    platform::setWorkbookServices({});
}

} // namespace
