// Picture box and shape controls, twips placement, window capture and bitmap files.

#include "platform/picture/picture.h"

#include "platform/errors/errors.h"
#include "platform/events/qt_mouse.h"
#include "platform/units/twips.h"

#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QSaveFile>
#include <QString>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// Border of a picture box with a single border: the sunken two-pixel edge of the original.
constexpr int borderPixels = 2;

int pixelsOf(double twips) {
    return twipsToPixels(twips);
}

} // namespace

// ---- Twips placement -----------------------------------------------------------------------

double TwipsPlacement::Left() const {
    return pixelsToTwips(self_->x());
}
double TwipsPlacement::Top() const {
    return pixelsToTwips(self_->y());
}
double TwipsPlacement::Width() const {
    return pixelsToTwips(self_->width());
}
double TwipsPlacement::Height() const {
    return pixelsToTwips(self_->height());
}

void TwipsPlacement::setLeft(double twips) {
    self_->move(pixelsOf(twips), self_->y());
}
void TwipsPlacement::setTop(double twips) {
    self_->move(self_->x(), pixelsOf(twips));
}

void TwipsPlacement::setWidth(double twips) {
    if (twips < 0)
        raiseError(ErrorNumber::InvalidPropertyValue, "Width");
    self_->resize(pixelsOf(twips), self_->height());
}

void TwipsPlacement::setHeight(double twips) {
    if (twips < 0)
        raiseError(ErrorNumber::InvalidPropertyValue, "Height");
    self_->resize(self_->width(), pixelsOf(twips));
}

void TwipsPlacement::Move(double left, double top, std::optional<double> width,
                          std::optional<double> height) {
    if ((width && *width < 0) || (height && *height < 0))
        raiseError(ErrorNumber::InvalidPropertyValue, "Move");
    QRect g(pixelsOf(left), pixelsOf(top), width ? pixelsOf(*width) : self_->width(),
            height ? pixelsOf(*height) : self_->height());
    self_->setGeometry(g);
}

// ---- Picture box ---------------------------------------------------------------------------

PictureBox::PictureBox(QWidget* parent) : QFrame(parent), TwipsPlacement(this) {
    setMouseTracking(true);
    setBorderStyle(platform::BorderStyle::FixedSingle);
}

void PictureBox::setBorderStyle(platform::BorderStyle style) {
    border_ = style;
    if (style == platform::BorderStyle::FixedSingle) {
        setFrameStyle(QFrame::Panel | QFrame::Sunken);
        setLineWidth(borderPixels);
    } else {
        setFrameStyle(QFrame::NoFrame);
        setLineWidth(0);
    }
    update();
}

void PictureBox::placeChild(QWidget* child, double x, double y) const {
    QPoint at(static_cast<int>(std::lround(toPixelX(x))),
              static_cast<int>(std::lround(toPixelY(y))));
    child->move(contentsRect().topLeft() + at);
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    painter.setClipRect(contentsRect());
    paintClient(painter, contentsRect().topLeft());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QFrame::resizeEvent(event);
    update();
}

QSize PictureBox::liveClientSize() const {
    return contentsRect().size();
}

void PictureBox::mouseMoveEvent(QMouseEvent* event) {
    QPointF inner = event->position() - QPointF(contentsRect().topLeft());
    emit mouseMoved(mouseButtonArgument(*event), shiftArgument(*event), fromPixelX(inner.x()),
                    fromPixelY(inner.y()));
}

void PictureBox::surfaceChanged() {
    update();
}

// ---- Shape ---------------------------------------------------------------------------------

Shape::Shape(QWidget* parent) : QWidget(parent), TwipsPlacement(this) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::setKind(ShapeKind kind) {
    kind_ = kind;
    update();
}
void Shape::setFillStyle(platform::FillStyle style) {
    fillStyle_ = style;
    update();
}
void Shape::setFillColor(Color c) {
    fillColor_ = c;
    update();
}
void Shape::setBorderColor(Color c) {
    borderColor_ = c;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setPen(QPen(toQColor(borderColor_), 1));
    painter.setBrush(fillStyle_ == platform::FillStyle::Solid ? QBrush(toQColor(fillColor_))
                                                              : QBrush(Qt::NoBrush));
    QRect box = rect().adjusted(0, 0, -1, -1);
    if (kind_ == ShapeKind::Circle) {
        int side = std::min(box.width(), box.height());
        QRect circle(0, 0, side, side);
        circle.moveCenter(box.center());
        painter.drawEllipse(circle);
    } else {
        painter.drawRect(box);
    }
}

// ---- Capture -------------------------------------------------------------------------------

QImage captureWindowArea(QWidget* window, int left, int top, int width, int height) {
    if (!window || width <= 0 || height <= 0)
        return {};
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::white);
    // Rendered by the window itself: a screen grab returns nothing offscreen or when covered.
    QRect area(left, top, width, height);
    QRect inside = area.intersected(window->rect());
    if (!inside.isEmpty())
        window->render(&image, inside.topLeft() - area.topLeft(), QRegion(inside),
                       QWidget::DrawWindowBackground | QWidget::DrawChildren);
    return image;
}

QImage renderWindow(QWidget* window, QSize size) {
    if (!window || size.isEmpty())
        return {};
    window->resize(size);
    if (window->layout())
        window->layout()->activate();
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::white);
    window->render(&image);
    return image;
}

void saveBitmapFile(const QImage& image, const std::filesystem::path& path) {
    if (image.isNull())
        raiseError(ErrorNumber::InvalidProcedureCall, "SavePicture");
    QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QSaveFile file(QString::fromStdString(path.string()));
    if (!file.open(QIODevice::WriteOnly) || !rgb.save(&file, "BMP") || !file.commit())
        throw Error(ErrorNumber::PathFileAccessError,
                    "Path/File access error: cannot write " + path.string(), "SavePicture");
}

void copyImageToClipboard(const QImage& image) {
    QClipboard* clipboard = QApplication::clipboard();
    clipboard->clear();
    if (!image.isNull())
        clipboard->setImage(image);
}

} // namespace platform
