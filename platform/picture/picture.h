#pragma once
// Picture surfaces: the drawing model the sketch windows were written against, on QPainter over a
// retained image. A surface has a scale (twips, pixels, inches or a user scale whose y may point
// up), a current point, a pen (width in pixels, line style), a fill, a font and a fore colour;
// what is drawn stays until Cls. The drawing calls are also kept in a display list, so a test can
// check the geometry of a sketch rather than compare images; the list is bounded, so a drawing of
// any size costs no more than its image.
//
// DrawingSurface draws into an image of a given size, or behind any QWidget it is attached to (a
// window drawing on itself beside its pictures). PictureBox and Shape are plain widgets that any
// window can host; their places and sizes are in twips.

#include "platform/colours/colours.h"

#include <QFrame>
#include <QImage>
#include <QPoint>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QColor;
class QFont;
class QPainter;

namespace platform {

// ---- Colours -------------------------------------------------------------------------------

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    constexpr Color() = default;
    constexpr Color(std::uint8_t r, std::uint8_t g, std::uint8_t b) : red(r), green(g), blue(b) {}
    // The program's own colour values (rgb(), the blue-green-red literals) convert implicitly.
    constexpr Color(OleColour value)
        : red(static_cast<std::uint8_t>(redOf(value))),
          green(static_cast<std::uint8_t>(greenOf(value))),
          blue(static_cast<std::uint8_t>(blueOf(value))) {}

    friend constexpr bool operator==(Color, Color) = default;
};

// Colour literals of the original code are blue-green-red (&H00BBGGRR).
constexpr Color fromBgr(std::uint32_t value) {
    return Color(static_cast<OleColour>(value));
}
constexpr std::uint32_t toBgr(Color c) {
    return rgb(c.red, c.green, c.blue);
}

// Entry 0..15 of the sixteen-colour palette (0 black, 10 light green, 13 light magenta, ...).
// Any other index raises error 5.
Color qbColor(int index);

QColor toQColor(Color c);
Color fromQColor(const QColor& c);

// ---- Drawing state -------------------------------------------------------------------------

// The numbers are those the original code stores and compares.
enum class ScaleMode { User = 0, Twips = 1, Pixels = 3, Inches = 5 };
enum class DrawStyle { Solid = 0, DashDot = 3, DashDotDot = 4 };
enum class FillStyle { Solid = 0, Transparent = 1 };
// Line as a plain line, as a box outlined in the line colour (B) or as a box filled with it (BF).
enum class BoxStyle { None, Box, BoxFilled };

struct SurfaceFont {
    std::string Name = "MS Sans Serif";
    float Size = 8.25f; // points
    bool Bold = false;
};

// The Qt font a surface draws with: the family as named (the font table maps the Windows
// names), the size rounded to whole pixels at 96 dots per inch as the original platform did.
QFont toQFont(const SurfaceFont& font);

// A point given to Line, Circle or PSet: absolute, or relative to the current point (Step).
struct Coord {
    double x = 0;
    double y = 0;
    bool step = false;
};
constexpr Coord Step(double dx, double dy) {
    return Coord{dx, dy, true};
}

// ---- Display list --------------------------------------------------------------------------

enum class DrawnKind { Line, Box, FilledBox, Circle, Point, Text, FloodFill };

// One drawing call as drawn: in the surface's scale units at the time and in pixels.
struct DrawnItem {
    DrawnKind kind = DrawnKind::Line;
    double x1 = 0, y1 = 0; // line start, first box corner, circle centre, point, text top-left
    double x2 = 0, y2 = 0; // line end, second box corner
    double radius = 0;     // circles, in horizontal scale units
    std::optional<double> startAngle, endAngle; // arcs, radians anticlockwise; none: full circle
    QPoint pixel1, pixel2;
    int pixelRadius = 0;
    Color color;               // line, outline, point or text colour
    std::optional<Color> fill; // inside of a box or circle, region of a flood fill
    int width = 1;             // pen width in pixels
    DrawStyle style = DrawStyle::Solid;
    std::string text;
    SurfaceFont font;
    double rotation = 0; // text, degrees anticlockwise
};

// ---- The surface ---------------------------------------------------------------------------

class SurfaceHost;

class DrawingSurface {
public:
    // A surface of the given inner size in pixels (empty until attached or resized).
    explicit DrawingSurface(QSize clientPixels = {});
    virtual ~DrawingSurface();
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    // Shows this surface as the background of a widget (a window that draws on itself beside
    // its pictures) and follows the widget's size. The widget needs no code of its own.
    void attachTo(QWidget* widget);

    // Stored drawing state.
    double CurrentX = 0;
    double CurrentY = 0;
    Color ForeColor{0, 0, 0};
    Color FillColor{0, 0, 0};
    platform::FillStyle FillStyle = platform::FillStyle::Transparent;
    platform::DrawStyle DrawStyle = platform::DrawStyle::Solid;
    SurfaceFont Font;

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels); // below 1 raises error 380
    Color BackColor() const { return backColor_; }
    void setBackColor(Color c); // clears the drawing, as on the original platform

    // Scale. A fixed mode puts the origin at the top-left corner and follows the surface's
    // size; a user scale keeps its left, top, width and height when the surface is resized.
    platform::ScaleMode ScaleMode() const { return mode_; }
    void setScaleMode(platform::ScaleMode mode);
    // User scale with (x1, y1) at the top-left and (x2, y2) at the bottom-right corner.
    void Scale(double x1, double y1, double x2, double y2);
    void Scale(); // back to twips
    double ScaleLeft() const { return left_; }
    double ScaleTop() const { return top_; }
    double ScaleWidth() const;
    double ScaleHeight() const;
    // Setting any of these switches to a user scale; a zero width or height raises error 380.
    void setScaleLeft(double v);
    void setScaleTop(double v);
    void setScaleWidth(double v);
    void setScaleHeight(double v);
    // A horizontal or vertical length converted between two scale modes (User meaning this
    // surface's user scale).
    double ScaleX(double width, platform::ScaleMode from, platform::ScaleMode to) const;
    double ScaleY(double height, platform::ScaleMode from, platform::ScaleMode to) const;
    // Positions between scale units and pixels of the inner area (not rounded).
    double toPixelX(double x) const;
    double toPixelY(double y) const;
    double fromPixelX(double px) const;
    double fromPixelY(double py) const;
    QSize clientSize() const;

    // Drawing. Colours that are not given are the fore colour.
    void Cls(); // back colour everywhere, current point (0, 0), display list emptied
    void Line(Coord to, std::optional<Color> color = {}, BoxStyle box = BoxStyle::None);
    void Line(Coord from, Coord to, std::optional<Color> color = {}, BoxStyle box = BoxStyle::None);
    // Radius in horizontal units; with angles an arc from start to end, anticlockwise on the
    // screen, crossing 0 when end < start; a negative angle also draws the radius to that end.
    // Angles beyond 2 pi raise error 5. The current point is left at the centre.
    void Circle(Coord centre, double radius, std::optional<Color> color = {},
                std::optional<double> start = {}, std::optional<double> end = {});
    void PSet(Coord at, std::optional<Color> color = {}); // a dot of the pen width
    std::optional<Color> Point(double x, double y) const; // none outside the surface
    // Text with its top-left corner at the current point; then CurrentX = ScaleLeft and
    // CurrentY moves down one text height.
    void Print(std::string_view text);
    // As Print, in the given font turned anticlockwise by the angle about the current point.
    void PrintRotated(std::string_view text, const SurfaceFont& font, double degrees);
    // In scale units, signed as the scale is (negative heights when y points up).
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text = {}) const;

    // A shape of several lines and boxes, such as an anchor seen from the side, that may fall on
    // the very pixels of the shape drawn just before it: the calls between beginShape() and
    // endShape() are recorded as they are made and painted at endShape(), unless they are, pixel
    // for pixel, those of the shape ended just before with nothing drawn since. Painting them
    // again would change no pixel, so a row of many like shapes over few pixels is painted once a
    // place. Any other drawing call, or a read of the pixels, inside a shape paints what the
    // shape has drawn so far and the shape is painted as drawn.
    void beginShape();
    void endShape();

    // Pixel level, in pixels of the inner area.
    std::optional<Color> pixel(int px, int py) const;
    // Fills the 4-connected region of pixels of surfaceColor around (px, py) with the fill
    // colour; nothing when the fill is transparent or the start pixel has another colour.
    void FloodFill(int px, int py, Color surfaceColor);

    // The inner area as drawn.
    QImage image() const;
    // The drawing calls since the last Cls, the first maxDisplayItems of them; later calls are
    // drawn on the image and only counted.
    static constexpr std::size_t maxDisplayItems = 20000;
    const std::vector<DrawnItem>& displayList() const { return items_; }
    std::size_t itemsLeftOut() const { return itemsLeftOut_; }

protected:
    // The inner size the surface has now: its host widget's, or the size it was made with. A
    // widget that is not shown gets its resize event late, so the size is asked for on use.
    virtual QSize liveClientSize() const;
    void paintClient(QPainter& painter, QPoint origin) const;
    virtual void surfaceChanged();

private:
    friend class SurfaceHost;
    void sync() const;
    double unitsPerPixelX() const;
    double unitsPerPixelY() const;
    double fixedUnitsPerPixel(platform::ScaleMode mode) const;
    void toUser();
    QPoint device(double x, double y) const;
    double resolveX(const Coord& c) const { return c.step ? CurrentX + c.x : c.x; }
    double resolveY(const Coord& c) const { return c.step ? CurrentY + c.y : c.y; }
    void record(DrawnItem item);
    void printAt(std::string_view text, const SurfaceFont& font, double degrees);
    // Paints a line or box item on the image.
    void paintLine(const DrawnItem& item) const;
    // Paints what the open shape has drawn so far, and lets the shape be painted as drawn; what is
    // drawn next is drawn after the last shape, which no later shape repeats unpainted.
    void paintOpenShape() const;

    // The open shape's lines and boxes, not yet painted, and those of the shape ended last where
    // nothing was drawn since it (unset else).
    bool inShape_ = false;
    mutable bool shapePainted_ = false;
    mutable std::vector<DrawnItem> shapeItems_;
    mutable std::optional<std::vector<DrawnItem>> lastShape_;

    mutable QSize client_;
    mutable QImage image_;
    Color backColor_{255, 255, 255};
    int drawWidth_ = 1;
    platform::ScaleMode mode_ = platform::ScaleMode::Twips;
    double left_ = 0, top_ = 0, userWidth_ = 1, userHeight_ = 1;
    std::vector<DrawnItem> items_;
    std::size_t itemsLeftOut_ = 0;
    QPointer<QWidget> attached_;
    QPointer<QObject> host_;
};

// ---- Controls ------------------------------------------------------------------------------

// Place and size of a control in twips of its window (15 twips to the pixel).
class TwipsPlacement {
public:
    double Left() const;
    double Top() const;
    double Width() const;
    double Height() const;
    void setLeft(double twips);
    void setTop(double twips);
    void setWidth(double twips);
    void setHeight(double twips);
    void Move(double left, double top, std::optional<double> width = {},
              std::optional<double> height = {});

protected:
    explicit TwipsPlacement(QWidget* self) : self_(self) {}

private:
    QWidget* self_;
};

enum class BorderStyle { None = 0, FixedSingle = 1 };

// A picture box: a persistent drawing surface inside a window, white with black ink, with a
// sunken two-pixel border unless set to none. Mouse positions come in its own scale units.
class PictureBox : public QFrame, public DrawingSurface, public TwipsPlacement {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr);

    platform::BorderStyle BorderStyle() const { return border_; }
    void setBorderStyle(platform::BorderStyle style);

    // Puts a child widget (a label on the sketch) with its top-left corner at (x, y) in this
    // picture's scale units.
    void placeChild(QWidget* child, double x, double y) const;

signals:
    // Button: 1 left, 2 right, 4 middle; shift: 1 Shift, 2 Ctrl, 4 Alt; x, y in scale units.
    void mouseMoved(int button, int shift, double x, double y);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void surfaceChanged() override;
    QSize liveClientSize() const override;

private:
    platform::BorderStyle border_ = platform::BorderStyle::FixedSingle;
};

enum class ShapeKind { Rectangle = 0, Circle = 3 };

// A shape control: a rectangle or the largest circle that fits its box, outlined in its border
// colour and filled as its fill style says (the solid circles of a legend).
class Shape : public QWidget, public TwipsPlacement {
public:
    explicit Shape(QWidget* parent = nullptr);

    ShapeKind Kind() const { return kind_; }
    void setKind(ShapeKind kind);
    platform::FillStyle FillStyle() const { return fillStyle_; }
    void setFillStyle(platform::FillStyle style);
    Color FillColor() const { return fillColor_; }
    void setFillColor(Color c);
    Color BorderColor() const { return borderColor_; }
    void setBorderColor(Color c);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ShapeKind kind_ = ShapeKind::Rectangle;
    platform::FillStyle fillStyle_ = platform::FillStyle::Transparent;
    Color fillColor_{0, 0, 0};
    Color borderColor_{0, 0, 0};
};

// ---- Capture and bitmap files --------------------------------------------------------------

// An area of a window (pixels from the top-left of its inner area) as the window draws it,
// rendered by the window itself so that it works offscreen and when covered; parts of the area
// outside the window are white. An empty area gives a null image.
QImage captureWindowArea(QWidget* window, int left, int top, int width, int height);

// A window rendered whole at the given size, whether it is shown or not (for reports); the
// window keeps that size.
QImage renderWindow(QWidget* window, QSize size);

// Writes a 24-bit Windows bitmap file, through a temporary file renamed over the old one, so a
// failed save leaves the old file. Raises error 5 for a null image and 75 when it cannot write.
void saveBitmapFile(const QImage& image, const std::filesystem::path& path);

// Puts the image on the clipboard as an image (the clipboard cleared first).
void copyImageToClipboard(const QImage& image);

} // namespace platform
