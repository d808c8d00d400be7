// Opening a saved workbook on the desktop: never while running headless, the installed opener is
// the one the workbook hands its saved files to, and it tells the person where a file is when the
// desktop has no program for it.

#include "platform/workbook/workbook_open.h"

#include "platform/workbook/workbook.h"

#include <gtest/gtest.h>

#include <responder.h>
#include <testsupport.h>

#include <QGuiApplication>

#include <string>
#include <vector>

namespace {

TEST(WorkbookOpen, HeadlessRunsOpenNothing) {
    const auto file = testsupport::testHome() / "report.xlsx";
    EXPECT_FALSE(platform::openWorkbookOnDesktop(file)); // no application yet

    int argc = 1;
    char name[] = "platform_workbook_open_tests";
    char* argv[] = {name, nullptr};
    QGuiApplication app(argc, argv); // offscreen in the tests
    EXPECT_FALSE(platform::openWorkbookOnDesktop(file));

    EXPECT_EQ(platform::openOnDesktop(file), platform::DesktopOpening::Headless);

    platform::setWorkbookServices({});
    platform::installDesktopWorkbookOpener();
    EXPECT_TRUE(static_cast<bool>(platform::workbookServices().open));
    {
        testsupport::Responder nobodyAsked; // headless: nobody to tell
        platform::workbookServices().open(file);
        EXPECT_TRUE(nobodyAsked.asked().empty());
    }
    platform::setWorkbookServices({});
}

TEST(WorkbookOpen, ADesktopWithoutASpreadsheetProgramHasThePersonToldWhereTheFileIs) {
    const auto file = testsupport::testHome() / "report.xlsx";
    using platform::DesktopOpening;
    for (DesktopOpening answer :
         {DesktopOpening::Opened, DesktopOpening::Headless, DesktopOpening::NoProgram}) {
        platform::setWorkbookServices({});
        platform::installDesktopWorkbookOpener([&](const auto&) { return answer; });
        testsupport::Responder person;
        person.acknowledgeMessages = true;
        platform::workbookServices().open(file);
        if (answer == DesktopOpening::NoProgram)
            EXPECT_EQ(person.messages(),
                      std::vector<std::string>{"No spreadsheet program could be started to open "
                                               "the workbook. It was saved as:\n" +
                                               file.string()});
        else
            EXPECT_TRUE(person.messages().empty());
    }
    platform::setWorkbookServices({});
}

} // namespace
