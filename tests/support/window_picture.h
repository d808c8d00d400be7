#pragma once
// Leaves a picture of a window in the test output folder for a person to look at, named after
// the window with the case after a dash ("frmShearCapacity-boltcircle.png"). Window tests only.

#include "testsupport.h"

#include <QString>
#include <QWidget>

#include <string>

namespace testsupport {

inline bool saveWindowPicture(QWidget& window, const std::string& name) {
    return window.grab().save(QString::fromStdString((testOutputDir() / name).string()), "PNG");
}

} // namespace testsupport
