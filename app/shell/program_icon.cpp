#include "app/shell/program_icon.h"

#include <QPainter>
#include <QPixmap>

namespace kelvarin::shell {

namespace {

// Drawn on a 64-unit square and scaled, so that each size is drawn sharp.
QPixmap drawIcon(int size) {
    QPixmap picture(size, size);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 64.0, size / 64.0);
    // The concrete, its top face lighter.
    painter.setPen(QPen(QColor(90, 90, 90), 2));
    painter.setBrush(QColor(176, 176, 168));
    painter.drawRect(QRectF(6, 26, 52, 34));
    painter.setBrush(QColor(206, 206, 198));
    painter.drawRect(QRectF(6, 26, 52, 6));
    // The bolt: its shank in the concrete, its head at the bottom, a plate and a nut above.
    const QColor steel(0, 0, 128);
    painter.setPen(Qt::NoPen);
    painter.setBrush(steel);
    painter.drawRect(QRectF(29, 8, 6, 44));
    painter.drawRect(QRectF(22, 50, 20, 6));
    painter.drawRect(QRectF(14, 20, 36, 5));
    painter.drawRect(QRectF(24, 12, 16, 7));
    return picture;
}

} // namespace

QIcon programIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(drawIcon(size));
    return icon;
}

} // namespace kelvarin::shell
