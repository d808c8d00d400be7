#pragma once
// The page that shows a member sketch, as the sketch routines see it. The member page, the
// anchor layout page, the anchor parameters page, the sketch page and the result pages each
// implement it over their own controls; a part a page does not have is simply not drawn or
// captioned.

#include <array>
#include <string>

class QLabel;
class QWidget;

namespace platform {
class DrawingSurface;
}

namespace kelvarin::input {

// The caption of the sketch page of the node "Plan & Elev Sketch": its plan shows no
// reinforcement and no axis letters, and carries the dimensions of the last run instead.
inline constexpr const char* sketchPageCaption = "Sketch";

class SketchHost {
public:
    virtual ~SketchHost() = default;

    // The page's caption.
    virtual std::string Caption() const = 0;

    // The plan picture: the member face that carries the anchors.
    virtual platform::DrawingSurface& PlanPicture() = 0;

    // The elevation picture, at right angles to the plan; none on the anchor pages.
    virtual platform::DrawingSurface* ElevationPicture() { return nullptr; }

    // The conflict legend (AnchorConflictLegend), shown while the conflict check is on; only
    // the anchor layout page has one.
    virtual QWidget* Legend() { return nullptr; }

    // The member-size caption above the plan that the circular and octagonal plans set; only
    // the anchor layout page has one (the sketch page captions its own member).
    virtual QLabel* MemberCaption() { return nullptr; }

    // The labels under the plan and the elevation picture ("PLAN", "ELEVATION"), set by the
    // rectangular plan; only the member page has them.
    virtual std::array<QLabel*, 2> ViewCaptions() { return {nullptr, nullptr}; }
};

// A picture of a host together with the caption of the page that holds it, which decides what
// the sketch page leaves out.
struct SketchPicture {
    platform::DrawingSurface& surface;
    std::string container;

    bool onSketchPage() const { return container == sketchPageCaption; }
};

} // namespace kelvarin::input
