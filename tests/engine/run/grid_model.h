#pragma once
// A square grid of side x side 3/4 in headed bolts, 6 in apart, centred on a 48 x 48 in pedestal
// 36 in deep, with combinations of tension, moments and shear in both directions; every seventh
// combination is seismic. The model of the run's timing and of its repeat checks; with
// everyOtherResists, only the odd-numbered anchors resist tension.

#include "engine/model/anchor_group.h"
#include "engine/model/loads.h"
#include "engine/model/main.h"
#include "engine/model/member.h"

#include <cmath>
#include <cstdint>

namespace grendolt::testing {

// A rectangular member of 4,000 psi concrete designed to ACI 318-08.
inline void setRectangularMember(Main& main, float width, float length, float height) {
    cGeometry& geometry = *main.Geometry();
    geometry.setShape(cvShape::Rectangular);
    geometry.setWidth(width);
    geometry.setLength(length);
    geometry.Height = height;
    main.Concrete()->AnchorDesignCode = kAci318Edition2008;
    main.Concrete()->CompressiveStrength = 4000;
}

// The combinations of tension, moments and shear in both directions, every seventh seismic.
inline void addCombinations(Main& main, int combinations) {
    for (int c = 1; c <= combinations; ++c) {
        const float phase = static_cast<float>(c) * 0.37f;
        main.UltimateLoads()->Add(c, -20.0f * std::cos(phase), 5.0f * std::sin(phase),
                                  4.0f * std::cos(phase * 2), 3.0f * std::sin(phase * 3),
                                  2.0f * std::cos(phase),
                                  c % 7 == 0 ? "0.9D + 1.0EQ" : "1.2D + 1.6L");
    }
}

// The same of alongX x alongZ bolts in a member width x length (in), 36 in deep.
inline void buildGridModel(Main& main, int alongX, int alongZ, float width, float length,
                           int combinations, bool everyOtherResists) {
    setRectangularMember(main, width, length, 36);
    collAnchors& group = *main.Anchors();
    group.NumAnchorsX = static_cast<std::int16_t>(alongX);
    group.NumAnchorsZ = static_cast<std::int16_t>(alongZ);
    group.SpacingX = 6;
    group.SpacingZ = 6;
    group.ConsiderShearBreakOut = true;
    group.ConsiderParallelShearBreakOut = true;
    const double offsetX = (alongX - 1) * 6 / 2.0;
    const double offsetZ = (alongZ - 1) * 6 / 2.0;
    std::int16_t id = 1;
    for (int row = 0; row < alongZ; ++row)
        for (int column = 0; column < alongX; ++column, ++id)
            group.Add(id, static_cast<float>(column * 6 - offsetX),
                      static_cast<float>(row * 6 - offsetZ), 58, 36, 1, 10, "F1554", 0.334f,
                      cvInstallMethod::CastIn, 0, !everyOtherResists || id % 2 == 1, true, 12,
                      0.75f, 0.5f, cvAnchorType::HeadedBolt);
    addCombinations(main, combinations);
}

inline void buildGridModel(Main& main, int side, int combinations,
                           bool everyOtherResists = false) {
    buildGridModel(main, side, side, 48, 48, combinations, everyOtherResists);
}

} // namespace grendolt::testing
