#pragma once
// The legend of the anchor-rebar conflict colours beside a plan sketch: a filled circle and its
// meaning for each anchor colour and for the bars. The plan shows it while the conflict check is
// on (DrawAnchorRebarSketch); a page places it with its layout and hands it out as its legend.

#include "platform/picture/picture.h"

#include <QWidget>

#include <array>

class QLabel;

namespace kelvarin::input {

// Grey of the legend's bar entry (the plan draws the bars in the reinforcement grey).
inline constexpr platform::Color legendBarColour = platform::fromBgr(0x00808080);

class AnchorConflictLegend : public QWidget {
public:
    static constexpr int entryCount = 4;

    explicit AnchorConflictLegend(QWidget* parent = nullptr);

    // In order: valid anchor, conflict with a bar, outside the cage, longitudinal bar.
    std::array<platform::Shape*, entryCount> shpLegend{};
    std::array<QLabel*, entryCount> lblLegend{};
};

} // namespace kelvarin::input
