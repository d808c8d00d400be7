#include "app/input/sketch/plan_dimensions.h"

#include "app/design/run_results.h"
#include "app/input/geometry/edge_distances.h"
#include "app/input/geometry/geometry_support.h"
#include "app/input/sketch/sketch_primitives.h"
#include "app/input/sketch/sketch_support.h"
#include "engine/model/anchor_group.h"
#include "platform/errors/errors.h"
#include "platform/text/text.h"
#include "strips/stripinfo.h"

#include <QLabel>

#include <cmath>
#include <memory>

namespace kelvarin::input {

using platform::DrawingSurface;

namespace {

constexpr const char* dimensionFormat = "###0.00";

// The offsets of the dimension lines from the member, as fractions of the larger half extent:
// the gap before an extension line starts, and the extension beyond it.
constexpr float gapFraction = 0.05f;
constexpr float extensionFraction = 0.15f;
// A tick's half size, as a fraction of the member width.
constexpr float tickFraction = 0.01f;
// Texts stand just clear of their line: above by a little more than their height, left by a
// little more than the width of the C4 text.
constexpr float textAbove = 1.005f;
constexpr float textLeft = 1.01f;
// A text between two marks starts this far into the room its width leaves.
constexpr float spacingTextStart = 0.45f;
// A C1 text too wide for its room starts just inside the left face.
constexpr float wideTextStart = 0.975f;

// AnchorPattern values that get dimensions: a rectangular grid or the user's own coordinates.
constexpr std::int16_t userPattern = 2;

constexpr const char* planCaption = "PLAN";
constexpr const char* elevationCaption = "ELEVATION";

std::string dimensionText(float value) {
    return platform::formatNumber(value, dimensionFormat);
}

const skelmar::clsMember& memberOf(const skelmar::clsStrip& strip, long position) {
    if (!strip.oMembers)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
    return *strip.oMembers->Item(position);
}

long memberCount(const skelmar::clsStrip& strip) {
    if (!strip.oMembers)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
    return strip.oMembers->Count();
}

const skelmar::collStrips& stripsOf(const std::shared_ptr<skelmar::collStrips>& strips) {
    if (!strips)
        platform::raiseError(platform::ErrorNumber::ObjectVariableNotSet);
    return *strips;
}

// The run's dimensions on one plan. The working values start at 0 and each is read on its own,
// so a value the run does not have leaves only the lines and texts that use it wrong or out.
class PlanDimensions {
public:
    PlanDimensions(DrawingSurface& s, const ProjectData& project, float hX, float hZ)
        : s_(s), project_(project), hX_(hX), hZ_(hZ),
          rectangular_(project.AnchorData.Concrete.MemberShape == geometry::detail::rectangular) {
        const float m = std::max(hX, hZ);
        o1_ = gapFraction * m;
        o2_ = extensionFraction * m;
        yDim_ = hZ + o1_ + o2_ / 2;
        xDim_ = -hX - o1_ - o2_ / 2;
    }

    void read(const grendolt::collAnchors& group, const skelmar::clsStripInfo& strips) {
        step([&] { c1_ = group.TensileC1(); });
        step([&] { c2_ = group.TensileC2(); });
        step([&] { c3_ = group.TensileC3(); });
        step([&] { c4_ = group.TensileC4(); });
        step([&] { yText_ = yDim_ + textAbove * std::fabs(textHeight(dimensionText(c1_))); });
        step([&] { xText_ = xDim_ - textLeft * std::fabs(textWidth(dimensionText(c4_))); });

        // Columns by increasing X, their members by increasing Z; rows by increasing Z, their
        // members by increasing X. The strips measure from the member's -X, -Z corner.
        const auto columns = [&]() -> const skelmar::collStrips& {
            return stripsOf(strips.oXStripsInfo());
        };
        const auto rows = [&]() -> const skelmar::collStrips& {
            return stripsOf(strips.oZStripsInfo());
        };
        step([&] {
            const auto& first = memberOf(*columns().Item(1), 1);
            x1_ = first.XCoord - hX_;
            xs1_ = first.XCoord;
        });
        step([&] {
            const auto& top = *rows().Item(rows().Count());
            z1_ = memberOf(top, 1).ZCoord - hZ_;
            nTop_ = memberCount(top);
        });
        step([&] {
            if (nTop_ >= 2)
                x2_ = memberOf(*rows().Item(rows().Count()), 2).XCoord - hX_;
        });
        step([&] {
            const auto& last = *columns().Item(columns().Count());
            x3_ = memberOf(last, memberCount(last)).XCoord - hX_;
        });
        step([&] { nLeft_ = memberCount(*columns().Item(1)); });
        step([&] {
            if (nLeft_ >= 2) {
                const auto& second = memberOf(*rows().Item(rows().Count() - 1), 1);
                z2_ = second.ZCoord - hZ_;
                x4_ = second.XCoord - hX_;
            }
        });
        step([&] {
            const auto& bottom = memberOf(*rows().Item(1), 1);
            z3_ = bottom.ZCoord - hZ_;
            x5_ = bottom.XCoord - hX_;
        });
    }

    // Along the line above the member: C1, the first spacing of the top row, C3.
    void drawTop() {
        const float faceLinesEnd = hZ_ + o1_ + o2_;
        if (rectangular_) {
            step([&] { line(-hX_, hZ_ + o1_, -hX_, faceLinesEnd); });
            step([&] { line(hX_, hZ_ + o1_, hX_, faceLinesEnd); });
            step([&] { line(-hX_, yDim_, x1_, yDim_); });
            step([&] {
                const std::string text = dimensionText(c1_);
                const float w = std::fabs(textWidth(text));
                float x = -hX_ + (std::fabs(x1_ + hX_) - w) / 2;
                if (x < -hX_)
                    x = -wideTextStart * hX_;
                PrintTextAt(s_, x, yText_, text);
            });
            tick(-hX_, yDim_);
        }
        step([&] { line(x1_, z1_ + o1_, x1_, faceLinesEnd); });
        float xEnd = x1_;
        if (nTop_ >= 2) {
            step([&] { line(x2_, z1_ + o1_, x2_, faceLinesEnd); });
            step([&] { line(x1_, yDim_, x2_, yDim_); });
            tick(x1_, yDim_);
            tick(x2_, yDim_);
            spacingText(x1_, yText_, std::fabs(x2_ - x1_), std::fabs(x2_ - x1_));
            xEnd = nTop_ == 2 ? x2_ : x1_;
        }
        if (rectangular_ && nTop_ > 2) {
            step([&] { line(x3_, z1_ + o1_, x3_, faceLinesEnd); });
            xEnd = x3_;
        }
        if (rectangular_) {
            step([&] { line(xEnd, yDim_, hX_, yDim_); });
            tick(xEnd, yDim_);
            tick(hX_, yDim_);
            spacingText(xEnd, yText_, std::fabs(hX_ - xEnd), c3_);
        }
    }

    // Along the line left of the member: C4, the first spacing of the left column, C2.
    void drawLeft() {
        const float rowLineLength = xs1_ + o2_;
        if (rectangular_) {
            step([&] { line(-hX_ - o1_, hZ_, -hX_ - o1_ - o2_, hZ_); });
            step([&] { line(-hX_ - o1_, -hZ_, -hX_ - o1_ - o2_, -hZ_); });
            step([&] { line(xDim_, hZ_, xDim_, z1_); });
            tick(xDim_, hZ_);
            step([&] { PrintTextAt(s_, xText_, hZ_ - (hZ_ - z1_) * 0.5f, dimensionText(c4_)); });
        }
        step([&] { line(x1_ - o1_, z1_, x1_ - o1_ - rowLineLength, z1_); });
        tick(xDim_, z1_);
        float zEnd = z1_;
        if (nLeft_ >= 2) {
            step([&] { line(x4_ - o1_, z2_, x4_ - o1_ - rowLineLength, z2_); });
            if (nLeft_ == 2)
                zEnd = z2_;
            step([&] { line(xDim_, z1_, xDim_, z2_); });
            tick(xDim_, z2_);
            const float gap = std::fabs(z1_ - z2_);
            step([&] { PrintTextAt(s_, xText_, z1_ - gap * 0.5f, dimensionText(gap)); });
        }
        if (rectangular_ && nLeft_ > 2) {
            zEnd = z3_;
            step([&] { line(x5_ - o1_, z3_, x5_ - o1_ - rowLineLength, z3_); });
        }
        if (rectangular_) {
            step([&] { line(xDim_, zEnd, xDim_, -hZ_); });
            tick(xDim_, zEnd);
            tick(xDim_, -hZ_);
            step([&] {
                PrintTextAt(s_, xText_, zEnd - (hZ_ - std::fabs(zEnd)) * 0.5f, dimensionText(c2_));
            });
        }
    }

private:
    template <class Step> static void step(Step&& s) { ignoringErrors(std::forward<Step>(s)); }

    void line(float x1, float y1, float x2, float y2) { s_.Line({x1, y1}, {x2, y2}, inkBlack); }
    void tick(float x, float y) { DrawDimensionTick(s_, project_, x, y); }
    float textWidth(const std::string& text) const {
        return static_cast<float>(s_.TextWidth(text));
    }
    float textHeight(const std::string& text) const {
        return static_cast<float>(s_.TextHeight(text));
    }

    // The text of a value in the room from x to x + room along the line of texts above the member.
    void spacingText(float x, float y, float room, float value) {
        step([&] {
            const std::string text = dimensionText(value);
            const float w = std::fabs(textWidth(text));
            PrintTextAt(s_, x + spacingTextStart * (room - w), y, text);
        });
    }

    DrawingSurface& s_;
    const ProjectData& project_;
    float hX_, hZ_;
    bool rectangular_;
    float o1_ = 0, o2_ = 0, yDim_ = 0, xDim_ = 0, yText_ = 0, xText_ = 0;
    float c1_ = 0, c2_ = 0, c3_ = 0, c4_ = 0;
    float x1_ = 0, xs1_ = 0, z1_ = 0, x2_ = 0, x3_ = 0, z2_ = 0, x4_ = 0, z3_ = 0, x5_ = 0;
    long nTop_ = 0, nLeft_ = 0;
};

void setCaption(QLabel* label, const char* text) {
    if (label)
        label->setText(text);
}

} // namespace

void DrawPlanDimensions(SketchHost& host, const ProjectData& project) {
    if (host.Caption() != sketchPageCaption)
        return;
    ignoringErrors([&] {
        DrawingSurface& s = host.PlanPicture();
        s.Font.Bold = false;
        s.ForeColor = inkBlack;

        // The half extents of the view, and the captions: with the anchors in a side face the
        // upper picture is the elevation.
        float hX = 0, hZ = 0;
        const auto face = geometry::AnchorFacePlanSize(
            project.MemberData, project.AnchorData.Concrete, project.AnchorLocation);
        if (face) {
            hX = face->width / 2;
            hZ = face->length / 2;
            const bool top = project.AnchorLocation == topFace;
            const auto labels = host.SketchCaptions();
            setCaption(labels[0], top ? planCaption : elevationCaption);
            setCaption(labels[1], top ? elevationCaption : planCaption);
        }

        // Only a completed run has edge distances and strips that belong to its anchors.
        const auto pattern = project.AnchorData.AnchorPattern;
        const auto run = design::lastRun();
        const auto* group = run.anchors();
        const auto* strips = run.strips();
        if ((pattern == geometry::detail::rectangularPattern || pattern == userPattern) &&
            run.lastRunCompleted() && group && strips) {
            PlanDimensions dimensions(s, project, hX, hZ);
            dimensions.read(*group, *strips);
            dimensions.drawTop();
            dimensions.drawLeft();
        }
    });
    ignoringErrors([&] { SetPierDimensionCaption(host.MemberDimensionCaption(), project); });
}

void PrintTextAt(DrawingSurface& s, float x, float y, const std::string& text) {
    ignoringErrors([&] {
        s.CurrentX = x;
        s.CurrentY = y;
        s.Print(text);
    });
}

void DrawDimensionTick(DrawingSurface& s, const ProjectData& project, float x, float y) {
    ignoringErrors([&] {
        const float b = project.AnchorData.Concrete.Width * tickFraction;
        s.Line({x - b, y - b}, {x + b, y + b});
    });
}

} // namespace kelvarin::input
