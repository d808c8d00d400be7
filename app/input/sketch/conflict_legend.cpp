/*
 * Builds the legend as a two-column grid from a fixed table: row i takes its circle colour and its
 * text from entry i, and the same i indexes the public arrays of markers and labels.
 */
#include "app/input/sketch/conflict_legend.h"

#include "app/input/sketch/plan_sketch.h"

#include <QGridLayout>
#include <QLabel>

namespace kelvarin::input {

namespace {

constexpr int markerPixels = 12;

struct Entry {
    platform::Color colour;
    const char* text;
};

// The order is the one the header promises for shpLegend and lblLegend, so moving a row here
// changes what each index means to callers. A fifth row does not compile until entryCount grows.
constexpr Entry entries[AnchorConflictLegend::entryCount] = {
    {validAnchorColour, "Valid anchor location"},
    {barConflictColour, "Anchor conflicts with rebar"},
    {outsideCageColour, "Anchor outside rebar cage"},
    {legendBarColour, "Longitudinal Reinforcement"},
};

} // namespace

AnchorConflictLegend::AnchorConflictLegend(QWidget* parent) : QWidget(parent) {
    auto* layout = new QGridLayout(this);
    for (int i = 0; i < entryCount; ++i) {
        auto* marker = new platform::Shape(this);
        marker->setKind(platform::ShapeKind::Circle);
        marker->setFillStyle(platform::FillStyle::Solid);
        marker->setFillColor(entries[i].colour);
        marker->setBorderColor(platform::Color{0, 0, 0});
        // A fixed size keeps the grid from stretching the circle when the legend is given more
        // room.
        marker->setFixedSize(markerPixels, markerPixels);
        auto* label = new QLabel(QString::fromLatin1(entries[i].text), this);
        layout->addWidget(marker, i, 0);
        layout->addWidget(label, i, 1);
        // The arrays only point at the widgets; the legend, as their Qt parent, deletes them.
        shpLegend[static_cast<std::size_t>(i)] = marker;
        lblLegend[static_cast<std::size_t>(i)] = label;
    }
}

} // namespace kelvarin::input
