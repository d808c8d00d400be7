// The drawing surface: scale, pen, fill, text and the display list over a retained image.

#include "platform/picture/picture.h"

#include "platform/errors/errors.h"
#include "platform/units/twips.h"

#include <QColor>
#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QString>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {

constexpr double pixelsPerInch = static_cast<double>(twipsPerInch) / twipsPerPixel; // 96
constexpr double pointsPerInch = 72.0;
// The images carry 96 dots per inch, the resolution the layouts assume.
constexpr int dotsPerMeter = 3780;
// Largest pixel coordinate handed to the painter; farther points are clamped (the sketches use
// 10^9 as a "no anchor here" mark and never draw it, but a stray one must not overflow).
constexpr double pixelLimit = 1.0e7;
// Angles of arcs come as single-precision multiples of a single-precision pi.
constexpr double twoPi = 2.0 * std::numbers::pi;
constexpr double angleTolerance = 1.0e-5;

int toDevice(double v) {
    v = std::clamp(v, -pixelLimit, pixelLimit);
    // Snap away the last bits of rounding so that the same place given in inches, twips or a
    // user scale lands on the same pixel.
    double snapped = std::round(v * 1.0e6) / 1.0e6;
    return static_cast<int>(std::floor(snapped + 0.5));
}

void requireFinite(double v) {
    if (!std::isfinite(v))
        raiseError(ErrorNumber::Overflow, "DrawingSurface");
}

// Dash patterns of the original platform's one-pixel pens, in pixels.
QList<qreal> dashPattern(DrawStyle style) {
    switch (style) {
    case DrawStyle::DashDot:
        return {9, 6, 3, 6};
    case DrawStyle::DashDotDot:
        return {9, 3, 3, 3, 3, 3};
    case DrawStyle::Solid:
        break;
    }
    return {};
}

// Wider pens draw solid with round ends whatever the style, as on the original platform.
QPen makePen(Color color, int width, DrawStyle style) {
    QPen pen(toQColor(color));
    if (width <= 1) {
        pen.setWidth(1);
        auto pattern = dashPattern(style);
        if (!pattern.isEmpty()) {
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(pattern);
        }
    } else {
        pen.setWidth(width);
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    return pen;
}

double checkedAngle(double a) {
    requireFinite(a);
    if (std::fabs(a) > twoPi + angleTolerance)
        raiseError(ErrorNumber::InvalidProcedureCall, "Circle");
    return a;
}

} // namespace

// ---- Colours and fonts ---------------------------------------------------------------------

Color qbColor(int index) {
    static constexpr Color palette[16] = {
        {0, 0, 0},     {0, 0, 128},     {0, 128, 0},     {0, 128, 128},  {128, 0, 0}, {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255},    {0, 255, 0}, {0, 255, 255},
        {255, 0, 0},   {255, 0, 255},   {255, 255, 0},   {255, 255, 255}};
    if (index < 0 || index > 15)
        raiseError(ErrorNumber::InvalidProcedureCall, "QBColor");
    return palette[index];
}

QColor toQColor(Color c) {
    return QColor(c.red, c.green, c.blue);
}

Color fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}

QFont toQFont(const SurfaceFont& font) {
    QFont f(QString::fromStdString(font.Name));
    f.setPixelSize(
        std::max(1, static_cast<int>(std::lround(font.Size * pixelsPerInch / pointsPerInch))));
    f.setBold(font.Bold);
    // Small sketch text is drawn crisp, as the original platform drew it, so that fills and
    // pixel reads next to it behave the same.
    f.setStyleStrategy(QFont::NoAntialias);
    return f;
}

// ---- Attaching to a widget -----------------------------------------------------------------

// Paints the surface as the background of a widget; the widget's own painting (none for a plain
// window) and its children follow.
class SurfaceHost : public QObject {
public:
    SurfaceHost(DrawingSurface* surface, QWidget* widget) : QObject(widget), surface_(surface) {
        widget->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            QPainter painter(static_cast<QWidget*>(watched));
            surface_->paintClient(painter, QPoint(0, 0));
        }
        return false;
    }

private:
    DrawingSurface* surface_;
};

// ---- Surface -------------------------------------------------------------------------------

DrawingSurface::DrawingSurface(QSize clientPixels) : client_(clientPixels.expandedTo(QSize(0, 0))) {
    sync();
}

DrawingSurface::~DrawingSurface() {
    if (host_) {
        if (attached_)
            attached_->removeEventFilter(host_);
        delete host_.data();
    }
}

void DrawingSurface::attachTo(QWidget* widget) {
    if (host_) {
        if (attached_)
            attached_->removeEventFilter(host_);
        delete host_.data();
    }
    attached_ = widget;
    host_ = widget ? new SurfaceHost(this, widget) : nullptr;
    sync();
    surfaceChanged();
}

QSize DrawingSurface::liveClientSize() const {
    return attached_ ? attached_->size() : client_;
}

void DrawingSurface::sync() const {
    QSize pixels = liveClientSize().expandedTo(QSize(0, 0));
    if (pixels == client_ && image_.size() == pixels)
        return;
    paintOpenShape();
    lastShape_.reset();
    QImage next;
    if (!pixels.isEmpty()) {
        next = QImage(pixels, QImage::Format_RGB32);
        next.setDotsPerMeterX(dotsPerMeter);
        next.setDotsPerMeterY(dotsPerMeter);
        next.fill(toQColor(backColor_));
        // What was drawn stays where it was; new area shows the back colour.
        if (!image_.isNull()) {
            QPainter painter(&next);
            painter.drawImage(QPoint(0, 0), image_);
        }
    }
    image_ = next;
    client_ = pixels;
}

QSize DrawingSurface::clientSize() const {
    sync();
    return client_;
}

QImage DrawingSurface::image() const {
    sync();
    paintOpenShape();
    return image_;
}

void DrawingSurface::paintClient(QPainter& painter, QPoint origin) const {
    sync();
    paintOpenShape();
    if (!image_.isNull())
        painter.drawImage(origin, image_);
}

void DrawingSurface::surfaceChanged() {
    if (attached_)
        attached_->update();
}

void DrawingSurface::setDrawWidth(int pixels) {
    if (pixels < 1)
        raiseError(ErrorNumber::InvalidPropertyValue, "DrawWidth");
    drawWidth_ = pixels;
}

void DrawingSurface::setBackColor(Color c) {
    backColor_ = c;
    Cls();
}

// ---- Scale ---------------------------------------------------------------------------------

double DrawingSurface::fixedUnitsPerPixel(platform::ScaleMode mode) const {
    switch (mode) {
    case platform::ScaleMode::Twips:
        return twipsPerPixel;
    case platform::ScaleMode::Inches:
        return 1.0 / pixelsPerInch;
    case platform::ScaleMode::Pixels:
        return 1.0;
    case platform::ScaleMode::User:
        break;
    }
    return 1.0;
}

double DrawingSurface::unitsPerPixelX() const {
    if (mode_ != platform::ScaleMode::User)
        return fixedUnitsPerPixel(mode_);
    return userWidth_ / std::max(1, clientSize().width());
}

double DrawingSurface::unitsPerPixelY() const {
    if (mode_ != platform::ScaleMode::User)
        return fixedUnitsPerPixel(mode_);
    return userHeight_ / std::max(1, clientSize().height());
}

double DrawingSurface::ScaleWidth() const {
    if (mode_ == platform::ScaleMode::User)
        return userWidth_;
    return clientSize().width() * fixedUnitsPerPixel(mode_);
}

double DrawingSurface::ScaleHeight() const {
    if (mode_ == platform::ScaleMode::User)
        return userHeight_;
    return clientSize().height() * fixedUnitsPerPixel(mode_);
}

void DrawingSurface::setScaleMode(platform::ScaleMode mode) {
    if (mode == platform::ScaleMode::User) {
        toUser();
        return;
    }
    mode_ = mode;
    left_ = 0;
    top_ = 0;
}

void DrawingSurface::toUser() {
    if (mode_ == platform::ScaleMode::User)
        return;
    double w = ScaleWidth();
    double h = ScaleHeight();
    // A surface without pixels yet still needs a usable scale.
    userWidth_ = w != 0 ? w : 1;
    userHeight_ = h != 0 ? h : 1;
    mode_ = platform::ScaleMode::User;
}

void DrawingSurface::Scale(double x1, double y1, double x2, double y2) {
    for (double v : {x1, y1, x2, y2})
        requireFinite(v);
    if (x2 == x1 || y2 == y1)
        raiseError(ErrorNumber::InvalidProcedureCall, "Scale");
    mode_ = platform::ScaleMode::User;
    left_ = x1;
    top_ = y1;
    userWidth_ = x2 - x1;
    userHeight_ = y2 - y1;
}

void DrawingSurface::Scale() {
    setScaleMode(platform::ScaleMode::Twips);
}

void DrawingSurface::setScaleLeft(double v) {
    requireFinite(v);
    toUser();
    left_ = v;
}

void DrawingSurface::setScaleTop(double v) {
    requireFinite(v);
    toUser();
    top_ = v;
}

void DrawingSurface::setScaleWidth(double v) {
    if (v == 0 || !std::isfinite(v))
        raiseError(ErrorNumber::InvalidPropertyValue, "ScaleWidth");
    toUser();
    userWidth_ = v;
}

void DrawingSurface::setScaleHeight(double v) {
    if (v == 0 || !std::isfinite(v))
        raiseError(ErrorNumber::InvalidPropertyValue, "ScaleHeight");
    toUser();
    userHeight_ = v;
}

double DrawingSurface::ScaleX(double width, platform::ScaleMode from,
                              platform::ScaleMode to) const {
    double pixels = from == platform::ScaleMode::User
                        ? width * std::max(1, clientSize().width()) / userWidth_
                        : width / fixedUnitsPerPixel(from);
    return to == platform::ScaleMode::User ? pixels * userWidth_ / std::max(1, clientSize().width())
                                           : pixels * fixedUnitsPerPixel(to);
}

double DrawingSurface::ScaleY(double height, platform::ScaleMode from,
                              platform::ScaleMode to) const {
    double pixels = from == platform::ScaleMode::User
                        ? height * std::max(1, clientSize().height()) / userHeight_
                        : height / fixedUnitsPerPixel(from);
    return to == platform::ScaleMode::User
               ? pixels * userHeight_ / std::max(1, clientSize().height())
               : pixels * fixedUnitsPerPixel(to);
}

double DrawingSurface::toPixelX(double x) const {
    if (mode_ != platform::ScaleMode::User)
        return (x - left_) / fixedUnitsPerPixel(mode_);
    return (x - left_) * clientSize().width() / userWidth_;
}

double DrawingSurface::toPixelY(double y) const {
    if (mode_ != platform::ScaleMode::User)
        return (y - top_) / fixedUnitsPerPixel(mode_);
    return (y - top_) * clientSize().height() / userHeight_;
}

double DrawingSurface::fromPixelX(double px) const {
    return left_ + px * unitsPerPixelX();
}

double DrawingSurface::fromPixelY(double py) const {
    return top_ + py * unitsPerPixelY();
}

QPoint DrawingSurface::device(double x, double y) const {
    requireFinite(x);
    requireFinite(y);
    return QPoint(toDevice(toPixelX(x)), toDevice(toPixelY(y)));
}

// ---- Drawing -------------------------------------------------------------------------------

void DrawingSurface::record(DrawnItem item) {
    // Only lines and boxes reach here unpainted in a shape (any other call paints it first);
    // anything drawn outside one comes after the last shape.
    if (inShape_ && !shapePainted_)
        shapeItems_.push_back(item);
    else
        lastShape_.reset();
    if (items_.size() < maxDisplayItems)
        items_.push_back(std::move(item));
    else
        ++itemsLeftOut_;
    surfaceChanged();
}

void DrawingSurface::Cls() {
    sync();
    paintOpenShape();
    lastShape_.reset();
    if (!image_.isNull())
        image_.fill(toQColor(backColor_));
    items_.clear();
    itemsLeftOut_ = 0;
    CurrentX = 0;
    CurrentY = 0;
    surfaceChanged();
}

void DrawingSurface::Line(Coord to, std::optional<Color> color, BoxStyle box) {
    Line(Coord{CurrentX, CurrentY, false}, to, color, box);
}

void DrawingSurface::Line(Coord from, Coord to, std::optional<Color> color, BoxStyle box) {
    sync();
    double x1 = resolveX(from);
    double y1 = resolveY(from);
    // A relative end point is relative to the start point.
    double x2 = to.step ? x1 + to.x : to.x;
    double y2 = to.step ? y1 + to.y : to.y;
    QPoint p1 = device(x1, y1);
    QPoint p2 = device(x2, y2);
    Color ink = color.value_or(ForeColor);

    DrawnItem item;
    item.kind = box == BoxStyle::None  ? DrawnKind::Line
                : box == BoxStyle::Box ? DrawnKind::Box
                                       : DrawnKind::FilledBox;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.pixel1 = p1;
    item.pixel2 = p2;
    item.color = ink;
    item.width = drawWidth_;
    item.style = DrawStyle;

    if (box == BoxStyle::BoxFilled)
        item.fill = ink;
    else if (box == BoxStyle::Box && FillStyle == platform::FillStyle::Solid)
        item.fill = FillColor;

    // A shape's lines are painted when it ends.
    if (!inShape_ || shapePainted_)
        paintLine(item);
    CurrentX = x2;
    CurrentY = y2;
    record(std::move(item));
}

void DrawingSurface::paintLine(const DrawnItem& item) const {
    if (image_.isNull())
        return;
    const QPoint p1 = item.pixel1;
    const QPoint p2 = item.pixel2;
    QRect rect(QPoint(std::min(p1.x(), p2.x()), std::min(p1.y(), p2.y())),
               QPoint(std::max(p1.x(), p2.x()), std::max(p1.y(), p2.y())));
    QPainter painter(&image_);
    if (item.kind == DrawnKind::Line) {
        painter.setPen(makePen(item.color, item.width, item.style));
        painter.drawLine(p1, p2);
    } else if (item.kind == DrawnKind::FilledBox) {
        // The corners are both inside, as an outlined box covers both.
        painter.fillRect(rect, toQColor(item.color));
    } else {
        if (item.fill)
            painter.fillRect(rect, toQColor(*item.fill));
        painter.setPen(makePen(item.color, item.width, item.style));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRect(rect.topLeft(), QSize(rect.width() - 1, rect.height() - 1)));
    }
}

namespace {
// Whether two lines or boxes paint the same pixels alike.
bool samePixels(const DrawnItem& a, const DrawnItem& b) {
    return a.kind == b.kind && a.pixel1 == b.pixel1 && a.pixel2 == b.pixel2 &&
           a.color == b.color && a.fill == b.fill && a.width == b.width && a.style == b.style;
}
} // namespace

void DrawingSurface::beginShape() {
    endShape();
    inShape_ = true;
    shapePainted_ = false;
    shapeItems_.clear();
}

void DrawingSurface::endShape() {
    if (!inShape_)
        return;
    inShape_ = false;
    if (shapePainted_) {
        lastShape_.reset();
        return;
    }
    // Painted again over the shape just before, which nothing has covered since, the same
    // calls would leave each pixel as the last of them to cover it left it.
    const bool repeat =
        lastShape_ && std::equal(shapeItems_.begin(), shapeItems_.end(), lastShape_->begin(),
                                 lastShape_->end(), samePixels);
    if (!repeat)
        for (const DrawnItem& item : shapeItems_)
            paintLine(item);
    lastShape_ = std::move(shapeItems_);
    shapeItems_.clear();
}

void DrawingSurface::paintOpenShape() const {
    if (!inShape_ || shapePainted_)
        return;
    shapePainted_ = true;
    lastShape_.reset();
    for (const DrawnItem& item : shapeItems_)
        paintLine(item);
    shapeItems_.clear();
}

void DrawingSurface::Circle(Coord centre, double radius, std::optional<Color> color,
                            std::optional<double> start, std::optional<double> end) {
    sync();
    paintOpenShape();
    double cx = resolveX(centre);
    double cy = resolveY(centre);
    requireFinite(radius);
    QPoint c = device(cx, cy);
    int r = toDevice(std::fabs(radius / unitsPerPixelX()));
    bool arc = start.has_value() || end.has_value();
    double a1 = arc ? checkedAngle(start.value_or(0.0)) : 0.0;
    double a2 = arc ? checkedAngle(end.value_or(twoPi)) : 0.0;
    Color ink = color.value_or(ForeColor);

    DrawnItem item;
    item.kind = DrawnKind::Circle;
    item.x1 = cx;
    item.y1 = cy;
    item.radius = radius;
    if (arc) {
        item.startAngle = a1;
        item.endAngle = a2;
    }
    item.pixel1 = c;
    item.pixelRadius = r;
    item.color = ink;
    item.width = drawWidth_;
    item.style = DrawStyle;
    if (!arc && FillStyle == platform::FillStyle::Solid)
        item.fill = FillColor;

    if (!image_.isNull()) {
        QPainter painter(&image_);
        painter.setPen(makePen(ink, drawWidth_, DrawStyle));
        QRect bounds(c.x() - r, c.y() - r, 2 * r, 2 * r);
        if (!arc) {
            painter.setBrush(item.fill ? QBrush(toQColor(*item.fill)) : QBrush(Qt::NoBrush));
            painter.drawEllipse(bounds);
        } else {
            double from = std::fabs(a1);
            double to = std::fabs(a2);
            double span = to - from;
            if (span <= 0)
                span += twoPi; // the arc runs anticlockwise through 0
            auto sixteenths = [](double radians) {
                return static_cast<int>(std::lround(radians * 180.0 / std::numbers::pi * 16.0));
            };
            painter.drawArc(bounds, sixteenths(from), sixteenths(span));
            // A negative angle also draws the radius to that end of the arc.
            for (double a : {a1, a2}) {
                if (a < 0) {
                    QPoint tip(toDevice(c.x() + r * std::cos(-a)),
                               toDevice(c.y() - r * std::sin(-a)));
                    painter.drawLine(c, tip);
                }
            }
        }
    }
    CurrentX = cx;
    CurrentY = cy;
    record(std::move(item));
}

void DrawingSurface::PSet(Coord at, std::optional<Color> color) {
    sync();
    paintOpenShape();
    double x = resolveX(at);
    double y = resolveY(at);
    QPoint p = device(x, y);
    Color ink = color.value_or(ForeColor);
    if (!image_.isNull()) {
        QPainter painter(&image_);
        QPen pen(toQColor(ink));
        pen.setWidth(drawWidth_);
        pen.setCapStyle(drawWidth_ > 1 ? Qt::RoundCap : Qt::SquareCap);
        painter.setPen(pen);
        painter.drawPoint(p);
    }
    DrawnItem item;
    item.kind = DrawnKind::Point;
    item.x1 = x;
    item.y1 = y;
    item.pixel1 = p;
    item.color = ink;
    item.width = drawWidth_;
    CurrentX = x;
    CurrentY = y;
    record(std::move(item));
}

std::optional<Color> DrawingSurface::Point(double x, double y) const {
    QPoint p = device(x, y);
    return pixel(p.x(), p.y());
}

std::optional<Color> DrawingSurface::pixel(int px, int py) const {
    sync();
    paintOpenShape();
    if (image_.isNull() || !image_.rect().contains(px, py))
        return std::nullopt;
    QRgb value = image_.pixel(px, py);
    return rgb(qRed(value), qGreen(value), qBlue(value));
}

void DrawingSurface::printAt(std::string_view text, const SurfaceFont& font, double degrees) {
    sync();
    paintOpenShape();
    double x = CurrentX;
    double y = CurrentY;
    QPoint p = device(x, y);
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    if (!image_.isNull()) {
        QPainter painter(&image_);
        QFont f = toQFont(font);
        painter.setFont(f);
        painter.setPen(toQColor(ForeColor));
        painter.translate(p);
        if (degrees != 0)
            painter.rotate(-degrees); // Qt turns clockwise on the screen
        if (std::fmod(degrees, 90.0) == 0 && degrees != 0) {
            // A quarter turn: the text is drawn upright and its pixels turned, so that it reads
            // as upright text does. Glyphs drawn turned are placed on a grid of their own at
            // this small size and ran together ("96in" for "96 in").
            const QFontMetrics metrics(f);
            QImage upright(std::max(1, metrics.horizontalAdvance(s)), std::max(1, metrics.height()),
                           QImage::Format_ARGB32_Premultiplied);
            upright.fill(Qt::transparent);
            QPainter text(&upright);
            text.setFont(f);
            text.setPen(toQColor(ForeColor));
            text.drawText(QPoint(0, metrics.ascent()), s);
            text.end();
            painter.drawImage(QPoint(0, 0), upright);
        } else {
            painter.drawText(QPoint(0, QFontMetrics(f).ascent()), s);
        }
    }
    DrawnItem item;
    item.kind = DrawnKind::Text;
    item.x1 = x;
    item.y1 = y;
    item.pixel1 = p;
    item.color = ForeColor;
    item.text = std::string(text);
    item.font = font;
    item.rotation = degrees;
    // The next print starts at the left of the next line.
    CurrentX = left_;
    CurrentY = y + TextHeight(text);
    record(std::move(item));
}

void DrawingSurface::Print(std::string_view text) {
    printAt(text, Font, 0.0);
}

void DrawingSurface::PrintRotated(std::string_view text, const SurfaceFont& font, double degrees) {
    requireFinite(degrees);
    printAt(text, font, degrees);
}

double DrawingSurface::TextWidth(std::string_view text) const {
    QFontMetrics metrics(toQFont(Font));
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    return metrics.horizontalAdvance(s) * unitsPerPixelX();
}

double DrawingSurface::TextHeight(std::string_view) const {
    QFontMetrics metrics(toQFont(Font));
    return metrics.height() * unitsPerPixelY();
}

void DrawingSurface::FloodFill(int px, int py, Color surfaceColor) {
    sync();
    paintOpenShape();
    if (FillStyle != platform::FillStyle::Solid || FillColor == surfaceColor)
        return;
    auto start = pixel(px, py);
    if (!start || *start != surfaceColor)
        return;
    const QRgb target = toQColor(surfaceColor).rgb();
    const QRgb paint = toQColor(FillColor).rgb();
    const int w = image_.width();
    const int h = image_.height();
    // Scanline fill: each span of target pixels is painted, then the rows above and below it
    // are searched for further spans.
    std::vector<QPoint> stack{QPoint(px, py)};
    auto at = [&](int x, int y) -> QRgb& { return reinterpret_cast<QRgb*>(image_.scanLine(y))[x]; };
    while (!stack.empty()) {
        QPoint p = stack.back();
        stack.pop_back();
        int y = p.y();
        if ((at(p.x(), y) & 0xFFFFFF) != (target & 0xFFFFFF))
            continue;
        int x1 = p.x();
        while (x1 > 0 && (at(x1 - 1, y) & 0xFFFFFF) == (target & 0xFFFFFF))
            --x1;
        int x2 = p.x();
        while (x2 + 1 < w && (at(x2 + 1, y) & 0xFFFFFF) == (target & 0xFFFFFF))
            ++x2;
        for (int x = x1; x <= x2; ++x)
            at(x, y) = paint;
        for (int ny : {y - 1, y + 1}) {
            if (ny < 0 || ny >= h)
                continue;
            bool inSpan = false;
            for (int x = x1; x <= x2; ++x) {
                bool match = (at(x, ny) & 0xFFFFFF) == (target & 0xFFFFFF);
                if (match && !inSpan)
                    stack.emplace_back(x, ny);
                inSpan = match;
            }
        }
    }
    DrawnItem item;
    item.kind = DrawnKind::FloodFill;
    item.pixel1 = QPoint(px, py);
    item.x1 = fromPixelX(px);
    item.y1 = fromPixelY(py);
    item.color = surfaceColor;
    item.fill = FillColor;
    record(std::move(item));
}

} // namespace platform
