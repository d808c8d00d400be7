#pragma once
// Window tests: one QApplication for the whole test program (offscreen), made before the first
// test and removed after the last. Including this header registers it.

#include <QApplication>
#include <gtest/gtest.h>

#include <memory>

namespace testsupport {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kelvarin-window-test";
        static char* argv[] = {name, nullptr};
        if (!qApp) {
            // As the program does, for the windows that show pages in the browser engine.
            QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
            app_ = std::make_unique<QApplication>(argc, argv);
        }
    }
    void TearDown() override { app_.reset(); }

private:
    std::unique_ptr<QApplication> app_;
};

inline const bool qtApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment), true);

} // namespace testsupport
