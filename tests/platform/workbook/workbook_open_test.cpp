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

    EXPECT_EQ(platform::openOnDesktop(file, {}), platform::DesktopOpening::Headless);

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

// Refused at once, or handed over and failed later (the desktop's opener found no program): the
// person is told where the file is, once.
TEST(WorkbookOpen, ADesktopWithoutASpreadsheetProgramHasThePersonToldWhereTheFileIs) {
    const auto file = testsupport::testHome() / "report.xlsx";
    using platform::DesktopOpening;
    struct Case {
        DesktopOpening answer;
        bool failsLater;
        bool told;
    } cases[] = {{DesktopOpening::Opened, false, false},
                 {DesktopOpening::Opened, true, true},
                 {DesktopOpening::Headless, false, false},
                 {DesktopOpening::NoProgram, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.answer) * 10 + c.failsLater);
        platform::setWorkbookServices({});
        platform::installDesktopWorkbookOpener([&](const auto&, const auto& notOpened) {
            if (c.failsLater)
                notOpened();
            return c.answer;
        });
        testsupport::Responder person;
        person.acknowledgeMessages = true;
        platform::workbookServices().open(file);
        if (c.told)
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
