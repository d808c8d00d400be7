#pragma once
// Where the plan puts an anchor's number beside its mark, so that a person reads each number as
// its own anchor's: nearer that anchor's mark than any other mark, clearly, and clear of the
// picture's edges, the other anchors' marks, everything drawn on the plan before it (the member's
// edges, the centre lines, the shear edges, the dimension lines and their texts, the bars, a
// round member's outline; a line drawn wider than a pixel, as the member's edges are, by its
// width) and the other numbers. Where the anchors stand too close for every
// number, an anchor whose number could be taken for a neighbour's gets none: the corners of the
// group are numbered first, then the rest of its outline, then the anchors within, each where it
// still fits, so that a dense grid shows its rows and columns numbered along its outline and a
// dense circle every few anchors.
//
// One AnchorNumberPlaces serves one drawing of the anchors: it files what the picture holds in a
// grid of cells, places every number once when the first is asked for, and measures each text
// once, so that numbering every anchor takes time in proportion to the anchors and the items
// drawn, not to their product.

#include "app/data/project_data.h"
#include "platform/picture/picture.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace kelvarin::input {

class AnchorNumberPlaces {
public:
    // The places on the picture as it stands, for the anchors given, of which those that
    // `numberedBeside` names carry their numbers beside their marks (the others are not drawn or
    // hold their numbers inside); the picture's scale is set and stays while the places are in
    // use.
    AnchorNumberPlaces(platform::DrawingSurface& s, const AnchorStruct& anchors,
                       std::function<bool(std::int16_t)> numberedBeside);

    // The top-left corner of the number of anchor i, or none where no place keeps it clearly its
    // own. The places of all the numbers are found together, on the picture as it stands when
    // the first is asked for. Each number tries, nearest its mark first: on a bolt circle, the
    // ray from the centre through its mark, outside the circle, then the places nearest that
    // ray; elsewhere the four quarters around the mark, then above, right of, below and left of
    // it, then those sides just off the mark's centre lines, each kind from the one farthest
    // from the middle of the group (up and right first); then the same a quarter, a half, three
    // quarters and a whole text height farther out. A place keeps a pixel between the number's
    // figures and any line beside them. A number already drawn beside its mark on this picture
    // (the plan drawn over again) keeps its place.
    std::optional<PlanPoint> beside(std::int16_t i);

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
    enum class Kind { Segment, Circle, Text, Mark };
    // An item of the picture as the places see it: a segment from (a, b) to (c, d); a circle
    // about (a, b) of radius c; a text's or an anchor mark's box; `owner` is a number's value or
    // a mark's anchor (-1 for a text that is no number); `thick`, how far a line drawn wider than
    // a pixel reaches beyond one.
    struct Entry {
        Kind kind;
        double a, b, c, d;
        long owner;
        double thick = 0;
    };

    void placeAll();
    std::optional<Box> firstPlace(std::int16_t i, const PlanPoint& centre);
    bool clear(std::int16_t i, const Box& box) const;
    bool clearlyItsOwn(std::int16_t i, const Box& box) const;
    bool blocks(const Entry& e, std::int16_t i, const Box& box) const;
    template <class Visit> void eachEntryNear(const Box& box, double reach, Visit&& visit) const;
    void fileNewItems();
    void fileItem(const platform::DrawnItem& item);
    void fileText(const platform::DrawnItem& item);
    void file(const Entry& e, Box extent);
    Box cellBox(std::size_t column, std::size_t row) const;
    // The radius of anchor i's mark as the plan draws it.
    double markRadius(std::int16_t i) const;

    platform::DrawingSurface& s_;
    const AnchorStruct& anchors_;
    std::function<bool(std::int16_t)> numberedBeside_;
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
    bool placed_ = false;
    std::vector<std::optional<PlanPoint>> places_; // by anchor, from 1
};

} // namespace kelvarin::input
