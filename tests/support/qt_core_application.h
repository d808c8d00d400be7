#pragma once
// Tests of Qt without windows: one QCoreApplication for the whole test program, since Qt's
// database drivers are plugins, loaded only while an application object exists. Including this
// header registers it; window tests include qt_application.h instead.

#include "qt_application_of.h"

namespace testsupport {

inline const bool qtCoreApplicationRegistered =
    (::testing::AddGlobalTestEnvironment(new QtApplicationOf<QCoreApplication>), true);

} // namespace testsupport
