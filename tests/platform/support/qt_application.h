#pragma once
// Window tests: one QApplication for the whole test program (offscreen), and a scripted
// responder whose unanswered requests fail the running test.

#include "platform/dialogs/dialogs.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace testwindows {

class QtApplicationEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        static int argc = 1;
        static char name[] = "kelvarin-window-test";
        static char* argv[] = {name, nullptr};
        if (!qApp)
            app_ = new QApplication(argc, argv);
    }
    void TearDown() override {
        delete app_;
        app_ = nullptr;
    }

private:
    QApplication* app_ = nullptr;
};

inline const bool environmentRegistered =
    (::testing::AddGlobalTestEnvironment(new QtApplicationEnvironment), true);

// Installs itself for the test; a request nobody scripted fails the test.
class Responder : public platform::ScriptedResponder {
public:
    Responder() {
        onUnanswered = [](const platform::DialogRequest& r) {
            ADD_FAILURE() << "nobody answered the " << platform::describe(r);
        };
    }
};

} // namespace testwindows
