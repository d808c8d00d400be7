#include "app/input/pier_load_display.h"

#include "platform/errors/errors.h"
#include "platform/picture/picture.h"
#include "platform/picture/steps.h"
#include "platform/text/text.h"

#include <cmath>
#include <exception>
#include <limits>

namespace kelvarin::input {

using platform::DrawingSurface;
using platform::Step;

namespace {

// Every angle of the drawing is a fraction of this single-precision pi (one unit in the last
// place below the nearest float), so the pictures keep their long-standing proportions.
constexpr float Pi = 3.1415925f;
constexpr const char* valueFormat = "###0.00";
constexpr const char* source = "clsPierLoadDisplay";

// A load as the picture prints it: to the hundredth; one of ten million or more (which no anchor
// carries) in the program's short form, "-1E+30", rather than 31 digits across the picture.
std::string loadText(float value) {
    constexpr double shortestLong = 1e7;
    if (std::fabs(double{value}) < shortestLong)
        return platform::formatNumber(value, valueFormat);
    return platform::floatText(value);
}

// Page names that select the record whose values are printed.
constexpr const char* loadCasesPage = "Loads";
constexpr const char* factoredCombinationsPage = "UltLoadCombs";

// Outline kinds of cvOuterDwgPattern.
bool isRectangular(int pattern) {
    return pattern == 0 || pattern == 1 || pattern == 4 || pattern == 5;
}
constexpr int octagonalPattern = 2;
constexpr int circularPattern = 3;

constexpr int outlinePen = 3; // pixels
constexpr int symbolPen = 1;
constexpr int axialPen = 2;
constexpr int signPen = 2;

platform::Color loadColour() {
    return platform::qbColor(13); // light magenta
}
platform::Color black() {
    return platform::qbColor(0);
}

// A quotient that stops the drawing where the plain division would give an infinite or undefined
// coordinate (a member whose dimensions are still zero).
float quotient(float a, float b) {
    if (b == 0)
        platform::raiseError(a == 0 ? platform::ErrorNumber::Overflow
                                    : platform::ErrorNumber::DivisionByZero,
                             source);
    float q = a / b;
    if (!std::isfinite(q))
        platform::raiseError(platform::ErrorNumber::Overflow, source);
    return q;
}

template <class T> const T& element(const std::vector<T>& array, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        platform::raiseError(platform::ErrorNumber::SubscriptOutOfRange, source);
    return array[static_cast<std::size_t>(index)];
}

template <class Record> float fieldOf(const Record& record, LoadComponent component) {
    switch (component) {
    case LoadComponent::Axial:
        return record.Axial;
    case LoadComponent::ShearX:
        return record.ShearX;
    case LoadComponent::ShearZ:
        return record.ShearZ;
    case LoadComponent::MomentX:
        return record.MomentX;
    case LoadComponent::MomentZ:
        return record.MomentZ;
    }
    return 0;
}

// A counted loop over single-precision values that includes its end value. A step of zero, one
// that is not a number or one far too small for the way (an ellipse of no size) plots nothing;
// otherwise no more values than the steps that fit (and one for the rounding of the sums).
template <class Body> void countedLoop(float from, float to, float step, Body body) {
    const long most = platform::marksAlong(std::fabs(double{to} - from), std::fabs(double{step}));
    if (most == 0)
        return;
    long done = 0;
    for (float x = from; (step > 0 ? x <= to : x >= to) && done <= most; x += step, ++done) {
        body(x);
        if (x + step == x)
            return;
    }
}

// Prints in the given colour and gives the surface its own fore colour back.
class InkScope {
public:
    InkScope(DrawingSurface& surface, platform::Color ink)
        : surface_(surface), saved_(surface.ForeColor) {
        surface_.ForeColor = ink;
    }
    ~InkScope() { surface_.ForeColor = saved_; }
    InkScope(const InkScope&) = delete;
    InkScope& operator=(const InkScope&) = delete;

private:
    DrawingSurface& surface_;
    platform::Color saved_;
};

} // namespace

// A symbol of the octagonal or circular view: a line from the load point to `end`, or an arc of
// radius L/4 about `end`; a head of two strokes from `head`; the value with its top-left corner
// at `value`.
struct clsPierLoadDisplay::Symbol {
    LoadComponent component;
    bool arc = false;
    Point2 end;
    float arcStart = 0, arcEnd = 0;
    Point2 head;
    Point2 stroke1, stroke2;
    Point2 value;
    bool widePen; // the axial arrow, and with it the moments drawn after it
};

void clsPierLoadDisplay::DrawPierLoads(float MaxDim, DrawingSurface& Someobj,
                                       const DesignList& Designs) {
    designs_ = &Designs;
    // A failure ends the drawing silently; what is drawn stays.
    try {
        drawPierLoads(MaxDim, Someobj);
    } catch (const platform::Error&) {
    } catch (const std::exception&) {
    }
    designs_ = nullptr;
}

void clsPierLoadDisplay::drawPierLoads(float L, DrawingSurface& Someobj) {
    Someobj.setScaleMode(platform::ScaleMode::Inches);
    const auto SW = static_cast<float>(Someobj.ScaleWidth());
    const auto SH = static_cast<float>(Someobj.ScaleHeight());

    // Drawn sizes: the larger plan dimension at MaxDim, the others at the same scale, the
    // thickness no longer than MaxDim.
    const float r = quotient(cvOuterEWDim, cvOuterNSDim);
    float W = 0, D = 0, T = 0;
    if (r >= 1) {
        W = L;
        D = quotient(L, r);
        T = quotient(cvMemberThickness, cvOuterEWDim) * L;
    } else {
        W = L * r;
        D = L;
        T = quotient(cvMemberThickness, cvOuterNSDim) * L;
    }
    if (T >= L)
        T = L;

    // The box sits left of centre and low, further right for a long, narrow plan so that the
    // shear arrows to the left stay inside.
    float X0 = 0, Y0 = 0;
    if (isRectangular(cvOuterDwgPattern)) {
        X0 = (SW - W) * (r > 2.5f ? 0.35f : 0.25f);
        Y0 = (SH - D) * 0.75f;
    }

    Someobj.CurrentX = X0;
    Someobj.CurrentY = Y0;
    Someobj.DrawStyle = platform::DrawStyle::Solid;
    Someobj.setDrawWidth(outlinePen);
    Someobj.FillStyle = platform::FillStyle::Transparent;

    if (isRectangular(cvOuterDwgPattern)) {
        DrawBoxOutline(Someobj, X0, Y0, Pi / 4, W, D, T);
        Point2 P;
        if (AnchorLocation == 1) {
            // On the front-right face, from its front corner.
            const Point2 C2 = boxCorners_[2];
            const float h = std::sqrt(W * W + T * T);
            const float chi = Pi / 2 - (Pi / 4 + std::atan(quotient(W, T)));
            P = {C2.x + h / 2 * std::cos(chi), C2.y + h / 2 * std::sin(chi)};
        } else {
            // The centre of the top face, from its left corner.
            const Point2 C1 = boxCorners_[1];
            const float g = std::sqrt(W * W + D * D);
            const float psi = Pi / 2 - (Pi / 4 + std::atan(quotient(W, D)));
            P = {C1.x + g / 2 * std::cos(psi), C1.y + g / 2 * std::sin(psi)};
        }
        for (auto name : {LoadComponent::ShearZ, LoadComponent::ShearX, LoadComponent::Axial,
                          LoadComponent::MomentZ, LoadComponent::MomentX})
            DrawLoadComponent(Someobj, name, L, P.x, P.y, Pi / 4);
    } else if (cvOuterDwgPattern == octagonalPattern) {
        const float s = DrawOctagonOutline(Someobj, W, SW, SH, 0, 0);
        const Point2 P{0.35f * SW + s / 2, 0.5f * SH - 0.1f};
        Someobj.setDrawWidth(symbolPen);
        Someobj.DrawStyle = platform::DrawStyle::DashDot;
        const float psi = Pi / 2 - Pi / 8;
        const float cp = std::cos(psi), sp = std::sin(psi);
        const Point2 vz{P.x - L * cp, P.y - L * sp};
        const Point2 vx{P.x + 1.1f * L * sp, P.y - 1.1f * L * cp};
        const Point2 va{P.x, P.y - 0.85f * L};
        const Point2 mz{P.x - 0.65f * L * cp, P.y - 0.65f * L * sp};
        const Point2 mx{P.x + 1.6f * L * cp, P.y - 0.25f * L * sp};
        // clang-format off
        const Symbol symbols[] = {
            // component, arc, line end or arc centre, arc angles, head point, strokes, value at
            {LoadComponent::ShearZ, false, vz, 0, 0, vz, {-0.002f, 0.08f}, {0.07f, 0.02f},
             {vz.x - 0.3f, vz.y - 0.1f}, false},
            {LoadComponent::ShearX, false, vx, 0, 0, {P.x + 2.75f * L * cp, P.y - 0.45f * L * sp},
             {-0.08f, -0.02f}, {-0.06f, 0.06f}, {vx.x - 0.2f, vx.y - 0.15f}, false},
            {LoadComponent::Axial, false, va, 0, 0, {P.x, P.y - 0.15f * L},
             {-0.05f, -0.08f}, {0.03f, -0.08f}, {va.x - 0.05f, va.y - 0.15f}, true},
            {LoadComponent::MomentZ, true, mz, Pi / 4, 5 * Pi / 4,
             {mz.x + 0.18f * L, mz.y - 0.18f * L}, {-0.08f, 0}, {-0.05f, -0.07f},
             {mz.x - 0.5f, mz.y + 0.1f}, false},
            {LoadComponent::MomentX, true, mx, 7 * Pi / 4.25f, 2 * Pi / 3,
             {mx.x - 0.175f * L, mx.y - 0.2f * L}, {0.075f, 0.025f}, {0.065f, -0.07f},
             {mx.x - 0.005f, mx.y + 0.225f}, false},
        };
        // clang-format on
        for (const auto& symbol : symbols)
            drawSymbol(Someobj, P, L, symbol);
    } else if (cvOuterDwgPattern == circularPattern) {
        Someobj.setScaleMode(platform::ScaleMode::Inches);
        const float Yc = 0.45f * SH;
        DrawEllipseOutline(Someobj, Yc);
        Someobj.setDrawWidth(symbolPen);
        Someobj.DrawStyle = platform::DrawStyle::DashDot;
        const float theta = Pi / 8;
        const float psi = Pi / 2 - theta;
        const float ct = std::cos(theta), st = std::sin(theta);
        const Point2 P{ellipse_.cx, ellipse_.cy};
        const Point2 vz{P.x - L * st, P.y - L * ct};
        const Point2 vx{P.x + 1.35f * L * ct, P.y - 1.35f * L * st};
        const Point2 va{P.x, P.y - 0.85f * L};
        const Point2 mz{P.x - 0.65f * L * st, P.y - 0.65f * L * ct};
        const Point2 mx{P.x + 1.95f * L * std::cos(psi), P.y - 0.35f * L * std::sin(psi)};
        // clang-format off
        const Symbol symbols[] = {
            // component, arc, line end or arc centre, arc angles, head point, strokes, value at
            {LoadComponent::ShearZ, false, vz, 0, 0, vz, {-0.002f, 0.06f}, {0.04f, 0.01f},
             {vz.x - 0.25f, vz.y - 0.1f}, false},
            {LoadComponent::ShearX, false, vx, 0, 0, vx, {-0.07f, -0.02f}, {-0.03f, 0.065f},
             {vx.x - 0.25f, vx.y - 0.15f}, false},
            {LoadComponent::Axial, false, va, 0, 0, {P.x, P.y - 0.35f * L},
             {-0.05f, -0.08f}, {0.05f, -0.08f}, {va.x - 0.05f, va.y - 0.15f}, true},
            {LoadComponent::MomentZ, true, mz, Pi / 4, 5 * Pi / 4,
             {mz.x + 0.167f * L, mz.y - 0.167f * L}, {-0.07f, 0.01f}, {-0.004f, -0.08f},
             {mz.x - 0.4f, mz.y + 0.2f}, false},
            {LoadComponent::MomentX, true, mx, 7 * Pi / 4.5f, 2 * Pi / 3,
             {mx.x - 0.175f * L, mx.y - 0.2f * L}, {0.075f, 0.025f}, {0.065f, -0.07f},
             {mx.x - 0.005f, mx.y + 0.225f}, false},
        };
        // clang-format on
        for (const auto& symbol : symbols)
            drawSymbol(Someobj, P, L, symbol);

        // The member's sides from the ends of the top ellipse, then its bottom face; the
        // cylinder's height follows the surface, not the member.
        const float Tc = 0.4f * SH;
        Someobj.DrawStyle = platform::DrawStyle::Solid;
        Someobj.setDrawWidth(outlinePen);
        const float k = ellipse_.a * ct;
        Someobj.Line({ellipse_.cx + k, ellipse_.cy - k * st}, Step(0, Tc));
        Someobj.Line({ellipse_.cx - k, ellipse_.cy + k * st}, Step(0, Tc));
        DrawEllipseOutline(Someobj, Yc + Tc);
    }
}

void clsPierLoadDisplay::drawSymbol(DrawingSurface& Someobj, Point2 P, float L,
                                    const Symbol& symbol) {
    if (symbol.widePen) {
        Someobj.setDrawWidth(axialPen);
        Someobj.DrawStyle = platform::DrawStyle::Solid;
    }
    if (symbol.arc)
        Someobj.Circle({symbol.end.x, symbol.end.y}, 0.25f * L, loadColour(), symbol.arcStart,
                       symbol.arcEnd);
    else
        Someobj.Line({P.x, P.y}, {symbol.end.x, symbol.end.y}, loadColour());
    Someobj.Line({symbol.head.x, symbol.head.y}, Step(symbol.stroke1.x, symbol.stroke1.y),
                 loadColour());
    Someobj.Line({symbol.head.x, symbol.head.y}, Step(symbol.stroke2.x, symbol.stroke2.y),
                 loadColour());
    printValue(Someobj, symbol.component, symbol.value.x, symbol.value.y);
}

std::optional<float> clsPierLoadDisplay::componentValue(LoadComponent component) const {
    if (formName_ == loadCasesPage) {
        const auto& design = element(designs_->Items, pierIndex_);
        return fieldOf(element(design.LoadCases, loadNumber_), component);
    }
    if (formName_ == factoredCombinationsPage) {
        const auto& design = element(designs_->Items, pierIndex_);
        return fieldOf(element(design.UltimateCombs, loadNumber_), component);
    }
    return std::nullopt;
}

void clsPierLoadDisplay::printValue(DrawingSurface& Someobj, LoadComponent component, float x,
                                    float y) const {
    Someobj.CurrentX = x;
    Someobj.CurrentY = y;
    const auto value = componentValue(component);
    if (!value)
        return;
    InkScope ink(Someobj, loadColour());
    Someobj.Print(loadText(*value));
}

void clsPierLoadDisplay::PrintAt(DrawingSurface& Someobj, float X, float Y,
                                 const std::string& Text) {
    Someobj.CurrentX = X;
    Someobj.CurrentY = Y;
    Someobj.Print(Text);
}

void clsPierLoadDisplay::DrawBoxOutline(DrawingSurface& Someobj, float X, float Y, float Angle,
                                        float W, float D, float T) {
    Someobj.DrawStyle = platform::DrawStyle::Solid;
    Someobj.setDrawWidth(outlinePen);
    Someobj.FillStyle = platform::FillStyle::Transparent;

    // u rises to the right along the east-west edges, v falls to the right along the others.
    const Point2 u{std::cos(Angle), -std::sin(Angle)};
    const Point2 v{std::sin(Angle), std::cos(Angle)};
    const Point2 C1{X, Y};
    const Point2 C4{C1.x + W * u.x, C1.y + W * u.y};
    const Point2 C2{C1.x + D * v.x, C1.y + D * v.y};
    const Point2 C3{C2.x + W * u.x, C2.y + W * u.y};
    const Point2 C5{C1.x, C1.y + T};
    const Point2 C6{C2.x, C2.y + T};
    const Point2 C7{C3.x, C3.y + T};
    auto line = [&](Point2 a, Point2 b) { Someobj.Line({a.x, a.y}, {b.x, b.y}); };

    line(C1, C4);
    line(C1, C2);
    line(C2, C3);
    line(C4, {C4.x + D * v.x, C4.y + D * v.y});
    // Only the visible vertical and bottom edges: those under the back corner are hidden.
    line(C1, C5);
    line(C2, C6);
    line(C3, C7);
    line(C5, C6);
    line(C6, C7);
    boxCorners_ = {Point2{}, C1, C2, C3, C4, C5, C6, C7};
}

float clsPierLoadDisplay::DrawOctagonOutline(DrawingSurface& Someobj, float W, float SW, float SH,
                                             float dx, float dy) {
    const float theta = Pi / 8;
    const float s = W * std::tan(theta); // side of the regular octagon W across flats
    const float ct = std::cos(theta), st = std::sin(theta);

    // Vertices 0 to 7 of the top face, turned so that no edge is horizontal; 9 to 13 the
    // bottom ends of the visible vertical edges under vertices 3 to 7.
    std::array<Point2, 14> V{};
    V[0] = {dx + 0.35f * SW - 0.5f * s, dy + 0.5f * SH - 0.5f * W};
    const Point2 steps[] = {{s * ct, -s * st}, {s * std::cos(Pi / 4 - theta), s * st},
                            {s * st, s * ct},  {-s * st, s * ct},
                            {-s * ct, s * st}, {-s * ct, -s * st},
                            {-s * st, -s * ct}};
    for (int i = 1; i <= 7; ++i)
        V[i] = {V[i - 1].x + steps[i - 1].x, V[i - 1].y + steps[i - 1].y};
    auto line = [&](Point2 a, Point2 b) { Someobj.Line({a.x, a.y}, {b.x, b.y}); };

    for (int i = 0; i < 7; ++i)
        line(V[i], V[i + 1]);
    line(V[7], V[0]);
    const float height = 0.3f * SH; // the prism's height follows the surface, not the member
    for (int i = 3; i <= 7; ++i) {
        V[i + 6] = {V[i].x, V[i].y + height};
        line(V[i], V[i + 6]);
    }
    for (int i = 9; i <= 12; ++i)
        line(V[i], V[i + 1]);
    return s;
}

void clsPierLoadDisplay::DrawEllipseOutline(DrawingSurface& Someobj, float Y) {
    const auto SW = static_cast<float>(Someobj.ScaleWidth());
    const float theta = Pi / 8;
    Someobj.DrawStyle = platform::DrawStyle::Solid;
    ellipse_ = {0.4f * SW, Y, 0.25f * SW, 0, theta};
    Someobj.CurrentX = ellipse_.cx;
    Someobj.CurrentY = ellipse_.cy;
    Someobj.setDrawWidth(outlinePen);
    ellipse_.b = 0.33f * ellipse_.a;

    const float a = ellipse_.a, b = ellipse_.b;
    const float ct = std::cos(theta), st = std::sin(theta);
    // A point of the untilted ellipse, turned anticlockwise on the screen; a point that cannot
    // be computed is left out.
    auto dot = [&](float x, float y) {
        if (!std::isfinite(x) || !std::isfinite(y))
            return;
        Someobj.PSet({ellipse_.cx + x * ct - y * st, ellipse_.cy - (x * st + y * ct)}, black());
    };
    auto height = [&](float x) -> float {
        if (a == 0)
            return std::numeric_limits<float>::quiet_NaN();
        const float q = 1 - x * x / (a * a);
        return q < 0 ? std::numeric_limits<float>::quiet_NaN() : b * std::sqrt(q);
    };
    // Where the untilted ellipse meets y = x tan(theta): the dots there lie level with the
    // centre on the screen.
    float x0 = 0;
    const float denominator = a * a * std::tan(theta) * std::tan(theta) + b * b;
    if (denominator != 0)
        x0 = std::sqrt(a * a * b * b / denominator);

    countedLoop(a, 0.01f, -a / 100, [&](float x) { dot(x, height(x)); });
    countedLoop(x0, a, a / 100, [&](float x) { dot(x, -height(x)); });
    countedLoop(x0, 0.01f, -x0 / 100, [&](float x) { dot(x, -height(x)); });
    countedLoop(0, a, a / 100, [&](float x) { dot(-x, -height(x)); });
    countedLoop(x0, a, a / 100, [&](float c) { dot(-c, height(c)); });
    countedLoop(x0, 0.01f, -x0 / 100, [&](float c) { dot(-c, height(c)); });
}

void clsPierLoadDisplay::DrawLoadComponent(DrawingSurface& Someobj, LoadComponent Name, float L,
                                           float X, float Y, float Angle) {
    Someobj.setDrawWidth(symbolPen);
    Someobj.DrawStyle = platform::DrawStyle::DashDot;
    const float c = std::cos(Angle), s = std::sin(Angle);
    const bool sideFace = AnchorLocation == 1;
    auto line = [&](Point2 a, Point2 b) { Someobj.Line({a.x, a.y}, {b.x, b.y}, loadColour()); };
    auto head = [&](Point2 H, Point2 d1, Point2 d2) {
        Someobj.Line({H.x, H.y}, Step(d1.x, d1.y), loadColour());
        Someobj.Line({H.x, H.y}, Step(d2.x, d2.y), loadColour());
    };
    // A value that cannot be read is left out; the rest of the symbol is drawn.
    auto value = [&](LoadComponent field, float x, float y) {
        try {
            printValue(Someobj, field, x, y);
        } catch (const platform::Error&) {
        } catch (const std::exception&) {
        }
    };
    const Point2 P{X, Y};

    switch (Name) {
    case LoadComponent::ShearZ: {
        // With anchors in a side face the arrow rising to the upper left is the axial load.
        const Point2 E{X - 1.25f * L * c, Y - 1.25f * L * s};
        line(P, E);
        head(E, {-0.002f, 0.08f}, {0.07f, 0.007f});
        value(sideFace ? LoadComponent::Axial : LoadComponent::ShearZ, E.x - 0.15f, E.y - 0.2f);
        if (sideFace)
            PrintAt(Someobj, E.x - 0.15f, E.y - 0.05f, "Y");
        else
            PrintAt(Someobj, E.x - 0.15f, E.y + 0.05f, "Z");
        break;
    }
    case LoadComponent::ShearX: {
        const Point2 E{X + 1.25f * L * c, Y - 1.25f * L * s};
        line(P, E);
        head(E, {-0.07f, 0.01f}, {0.005f, 0.07f});
        value(LoadComponent::ShearX, E.x - 0.02f, E.y - 0.13f);
        PrintAt(Someobj, E.x - 0.02f, E.y + 0.15f, "X");
        break;
    }
    case LoadComponent::Axial:
        if (sideFace) {
            // Out of the side face, pointing up: the shear in Z.
            const Point2 E{X, Y - 1.25f * L};
            line(P, E);
            value(LoadComponent::ShearZ, E.x - 0.05f, E.y - 0.16f);
            PrintAt(Someobj, E.x - 0.15f, E.y + 0.015f, "Z");
            head(E, {-0.05f, 0.08f}, {0.05f, 0.08f});
        } else {
            // Solid, with its head near the load point pointing down into the member.
            Someobj.DrawStyle = platform::DrawStyle::Solid;
            const Point2 E{X, Y - 0.85f * L};
            line(P, E);
            value(LoadComponent::Axial, E.x - 0.05f, E.y - 0.16f);
            PrintAt(Someobj, E.x - 0.1f, E.y + 0.05f, "Y");
            head({X, Y - 0.15f * L}, {-0.05f, -0.08f}, {0.05f, -0.08f});
        }
        break;
    case LoadComponent::MomentX: {
        const Point2 C{X + 0.65f * L * c, Y - 0.7f * L * s};
        Someobj.Circle({C.x, C.y}, 0.25f * L, loadColour(), 7 * Pi / 4.25f, 2 * Pi / 3);
        head({C.x - 0.175f * L, C.y - 0.2f * L}, {0.075f, 0.025f}, {0.065f, -0.07f});
        value(LoadComponent::MomentX, C.x - 0.005f, C.y + 0.225f);
        break;
    }
    case LoadComponent::MomentZ: {
        const Point2 C = sideFace ? Point2{X + 0.15f * L * c, Y - 1.05f * L * s}
                                  : Point2{X - 0.75f * L * c, Y - 0.75f * L * s};
        Someobj.Circle({C.x, C.y}, 0.25f * L, loadColour(), Pi / 4, 5 * Pi / 4);
        head({C.x + 0.165f * L, C.y - 0.165f * L}, {-0.07f, 0.02f}, {0.006f, -0.08f});
        value(LoadComponent::MomentZ, C.x - 0.35f, C.y + 0.15f);
        break;
    }
    }
}

void clsPierLoadDisplay::DrawSignConvention(DrawingSurface& Someobj) {
    Someobj.setScaleMode(platform::ScaleMode::Inches);
    const auto SW = static_cast<float>(Someobj.ScaleWidth());
    const auto SH = static_cast<float>(Someobj.ScaleHeight());
    const float size = 0.4f * (SH < SW ? SH : SW);
    const float theta = Pi / 8;
    const Point2 O{0.425f * SW, 0.425f * SH};
    Someobj.setDrawWidth(signPen);
    Someobj.DrawStyle = platform::DrawStyle::Solid;

    auto axis = [&](Point2 E, Point2 d1, Point2 d2) {
        Someobj.Line({O.x, O.y}, {E.x, E.y}, black());
        Someobj.Line({E.x, E.y}, Step(d1.x, d1.y), black());
        Someobj.Line({E.x, E.y}, Step(d2.x, d2.y), black());
    };

    // Z up and to the left at 45 degrees.
    const Point2 Z{O.x - 0.9f * size * std::sin(2 * theta),
                   O.y - 0.9f * size * std::cos(2 * theta)};
    axis(Z, {0.012f, 0.075f}, {0.07f, 0.015f});
    Someobj.Font.Bold = true;
    PrintAt(Someobj, Z.x - 0.125f, Z.y - 0.1f, "Z");

    // X up and to the right at 22.5 degrees.
    const Point2 X{O.x + size * std::cos(theta), O.y - size * std::sin(theta)};
    axis(X, {-0.07f, -0.02f}, {-0.03f, 0.065f});
    PrintAt(Someobj, X.x + 0.055f, X.y - 0.1f, "X");

    // Y straight down, the sense of a positive axial load on the top face.
    const Point2 Y{O.x, O.y + 0.85f * size};
    axis(Y, {-0.04f, -0.08f}, {0.04f, -0.08f});
    PrintAt(Someobj, Y.x - 0.025f, Y.y + 0.015f, "Y");
}

float sketchLargestDimension(const platform::DrawingSurface& picture) {
    const double w =
        picture.ScaleX(picture.ScaleWidth(), picture.ScaleMode(), platform::ScaleMode::Inches);
    const double h =
        picture.ScaleY(picture.ScaleHeight(), picture.ScaleMode(), platform::ScaleMode::Inches);
    return static_cast<float>(0.4 * std::min(w, h));
}

} // namespace kelvarin::input
