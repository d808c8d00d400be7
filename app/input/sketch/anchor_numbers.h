#pragma once
// Where the plan puts an anchor's number beside its mark: clear of the picture's edges, of the
// other anchors' marks, of what is drawn on the plan before it (the member's edges, the centre
// lines, the dimension lines and their texts, the bars, a round member's outline) and of the
// numbers of the anchors before it.
//
// One AnchorNumberPlaces serves one drawing of the anchors: it files what the picture holds in a
// grid of cells as it is drawn, and measures each text once, so that numbering every anchor
// takes time in proportion to the anchors and the items drawn, not to their product.

#include "app/data/project_data.h"
#include "platform/picture/picture.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvarin::input {

class AnchorNumberPlaces {
public:
    // The places on the picture as it stands, for the anchors given; the picture's scale is
    // set and stays while the places are in use.
    AnchorNumberPlaces(platform::DrawingSurface& s, const AnchorStruct& anchors);

    // The top-left corner of the number of anchor i, drawn at `at` with radius r: in the first of
    // the four quarters around the mark (up and right first), two pixels clear of it, where the
    // number keeps clear of everything above, two pixels clear of the texts or else nearer them;
    // else where only a centre line crosses it, likewise; else half a text height farther out,
    // likewise; else clear of the marks and numbers alone, near or up to two text heights farther
    // out; else up and right. A number already drawn beside its mark on this picture (the plan
    // drawn over again) keeps its place.
    PlanPoint beside(std::int16_t i, const PlanPoint& at, float r, const std::string& number);

    // A text's width and height in the picture's scale units, in the given font: measured once.
    std::pair<double, double> measure(const std::string& text, const platform::SurfaceFont& font);

    // A box on the plan in its scale units: x across, z up.
    struct Box {
        double left, bottom, right, top;
        bool overlaps(const Box& o) const {
            return left < o.right && o.left < right && bottom < o.top && o.bottom < top;
        }
    };

private:
    enum class Keep { Everything, AllButCentreLines, MarksAndNumbers };
    enum class Kind { Segment, CentreLine, Circle, Text, Mark };
    // An item of the picture as the places see it: a segment from (a, b) to (c, d); a circle
    // about (a, b) of radius c; a text's or an anchor mark's box; `owner` is a number's value or
    // a mark's anchor (-1 for a text that is no number).
    struct Entry {
        Kind kind;
        double a, b, c, d;
        long owner;
    };

    bool fits(std::int16_t i, const Box& box, Keep keep, bool spaced) const;
    bool blocks(const Entry& e, std::int16_t i, const Box& box, Keep keep, bool spaced) const;
    void fileNewItems();
    void fileItem(const platform::DrawnItem& item);
    void fileText(const platform::DrawnItem& item);
    void file(const Entry& e, Box extent);
    Box cellBox(std::size_t column, std::size_t row) const;

    platform::DrawingSurface& s_;
    const AnchorStruct& anchors_;
    Box picture_{};
    double largestRadius_ = 0;
    double gap_ = 0; // two pixels: between a number and its mark, and between it and a text
    double cell_ = 1;
    std::size_t columns_ = 1, rows_ = 1;
    std::vector<Entry> entries_;
    std::vector<std::vector<std::size_t>> cells_;
    std::size_t filed_ = 0; // the picture's items filed so far
    // The numbers drawn beside their marks, by text: where the first of each stands.
    std::unordered_map<std::string, PlanPoint> drawnNumbers_;
    std::map<std::string, std::pair<double, double>> measured_;
};

} // namespace kelvarin::input
