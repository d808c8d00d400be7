// Handing an address to the desktop's opener: the address reaches it whole as its one argument,
// and an opener that ends with a failure (as xdg-open does when the desktop has no program for
// the address, or its browser does not start) is told once, from the event loop; one that ends
// well is not.

#include "platform/shell/desktop.h"
#include "qt_application.h"
#include "tests/support/testsupport.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QTest>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// An opener that writes its argument count and arguments beside itself and ends with `status`.
fs::path opener(int status) {
    const fs::path path = testsupport::testHome() / ("opener-" + std::to_string(status));
    std::ofstream(path) << "#!/bin/sh\nprintf '%s:%s' \"$#\" \"$1\" > \"$0.arguments\"\nexit "
                        << status << "\n";
    fs::permissions(path, fs::perms::owner_all);
    return path;
}

std::string contentsOf(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(Desktop, AnOpenerThatFailsIsToldOnceFromTheEventLoop) {
    struct Case {
        int status; // 4: xdg-open's "the action failed"; 0: opened
        int told;
    } cases[] = {{4, 1}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        const fs::path program = opener(c.status);
        platform::desktopOpener() = program.string();
        int told = 0;
        ASSERT_TRUE(
            platform::handToDesktop(QUrl("https://www.example.com/a b?c=d"), [&] { ++told; }));
        EXPECT_EQ(told, 0); // never while the caller is still handing it over
        // The opener has ended once the program keeps no process of it.
        ASSERT_TRUE(
            QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 20000));
        QTest::qWait(10);
        EXPECT_EQ(told, c.told);
        EXPECT_EQ(contentsOf(program.string() + ".arguments"),
                  "1:https://www.example.com/a%20b?c=d");
    }

    // A local file goes as its path.
    platform::desktopOpener() = opener(0).string();
    const fs::path file = testsupport::testHome() / "Kelvarin Report 1.xlsx";
    ASSERT_TRUE(
        platform::handToDesktop(QUrl::fromLocalFile(QString::fromStdString(file.string())), {}));
    ASSERT_TRUE(QTest::qWaitFor([] { return qApp->findChildren<QProcess*>().isEmpty(); }, 20000));
    EXPECT_EQ(contentsOf(opener(0).string() + ".arguments"), "1:" + file.string());
    platform::desktopOpener() = "xdg-open";
}

} // namespace
