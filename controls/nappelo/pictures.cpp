// The button's pictures, drawn pixel by pixel so that both come out the same on every machine and
// differ only inside the lamp.

#include "controls/nappelo/pictures.h"

#include <QColor>

#include <algorithm>
#include <cmath>

namespace nappelo {

namespace {

// The bar is a rectangle with quarter-circle corners of this radius, judged at pixel centres:
// 23 pixels of each corner lie outside it.
constexpr double cornerRadius = 10.5;
constexpr double middle = pictureHeight / 2.0;

// Signed distance of a pixel's centre from the bar's outline, positive inside.
double insideBy(int x, int y) {
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const double nx = std::min(cx, pictureWidth - cx); // from the nearer end
    const double ny = std::min(cy, pictureHeight - cy);
    if (nx < cornerRadius && ny < cornerRadius)
        return cornerRadius - std::hypot(cornerRadius - nx, cornerRadius - ny);
    return std::min(nx, ny);
}

QRgb grey(int level) {
    return qRgb(level, level, level);
}

// A sunken frame two pixels wide: the upper half in shadow, the lower half lit.
QRgb frame(double inside, double cy) {
    const bool upper = cy < middle;
    if (inside < 1)
        return upper ? grey(64) : grey(255);
    return upper ? grey(128) : grey(232);
}

QRgb face(double cy) {
    return cy < middle ? grey(214) : grey(168);
}

// The lamp: a lit colour that darkens away from a small highlight up and to the left.
QRgb lamp(int x, int y, QColor lit) {
    const double hx = 5.5, hy = 6.5; // the highlight's centre
    const double d = std::hypot(x + 0.5 - hx, y + 0.5 - hy);
    if (d < 1.6) {
        auto towardWhite = [](int c) { return c + (255 - c) * 4 / 5; };
        return qRgb(towardWhite(lit.red()), towardWhite(lit.green()), towardWhite(lit.blue()));
    }
    const double shade = std::clamp(1.15 - 0.045 * d, 0.45, 1.0);
    auto channel = [shade](int c) { return static_cast<int>(std::lround(c * shade)); };
    return qRgb(channel(lit.red()), channel(lit.green()), channel(lit.blue()));
}

QImage drawPicture(QColor lampColour) {
    QImage image(pictureWidth, pictureHeight, QImage::Format_ARGB32);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            const double inside = insideBy(x, y);
            const double cy = y + 0.5;
            QRgb colour;
            if (inside < 0)
                colour = qRgba(0, 0, 0, 0); // the transparent colour
            else if (inside < 2)
                colour = frame(inside, cy);
            else if (x <= lampLastColumn)
                colour = lamp(x, y, lampColour);
            else if (x == lampLastColumn + 1)
                colour = grey(48); // the thin edge that closes the lamp
            else
                colour = face(cy);
            image.setPixel(x, y, colour);
        }
    return image;
}

} // namespace

QImage upPicture() {
    return drawPicture(QColor(224, 24, 16));
}

QImage downPicture() {
    return drawPicture(QColor(24, 200, 40));
}

} // namespace nappelo
