#pragma once
// Helpers of the picture tests: one application object per test program, and the box that
// holds every pixel of a colour.

#include "platform/picture/picture.h"

#include "qt_application.h"

#include <QImage>
#include <QRect>

#include <gtest/gtest.h>

namespace picturetest {

class PictureTest : public ::testing::Test {};

// The smallest rectangle holding every pixel that is not the given background colour.
inline QRect inkBounds(const QImage& image, QRect within, QRgb background = qRgb(255, 255, 255)) {
    QRect bounds;
    within = within.intersected(image.rect());
    for (int y = within.top(); y <= within.bottom(); ++y)
        for (int x = within.left(); x <= within.right(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) != (background & 0xFFFFFF))
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

inline QRect inkBounds(const QImage& image) {
    return inkBounds(image, image.rect());
}

inline QRgb qrgb(platform::Color c) {
    return qRgb(c.red, c.green, c.blue);
}

} // namespace picturetest
