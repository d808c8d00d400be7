#pragma once
// Leaves a picture in the test output folder for a person to look at, named after the window,
// control or drawing with the case after a dash ("frmShearCapacity-boltcircle.png"). Window tests
// only.

#include "testsupport.h"

#include <QImage>
#include <QString>
#include <QWidget>

#include <string>

namespace testsupport {

inline bool savePicture(const QImage& picture, const std::string& name) {
    return picture.save(QString::fromStdString((testOutputDir() / name).string()), "PNG");
}

inline bool saveWindowPicture(QWidget& window, const std::string& name) {
    return savePicture(window.grab().toImage(), name);
}

} // namespace testsupport
