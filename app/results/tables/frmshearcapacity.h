#pragma once
// The "Anchor Shear Capacity" page of a design: the basic shear strengths of one anchor, the
// factored combinations, the group's steel and pryout strengths for every combination, and the
// group's concrete breakout strengths for shear along X and along Z (perpendicular and parallel
// to the edge) with the governing value marked; beside them the perpendicular edge distances,
// the seismic factor and the ductility verdict. Rebuilt from the last run and the project every
// time it loads; it changes nothing.

#include "app/data/windows/page_window.h"

#include <array>
#include <vector>

namespace ferloque {
class cvFerloque;
}

namespace platform {
class Grid;
class Frame;
class Label;
} // namespace platform

namespace kelvarin {

struct ProjectData;

class frmShearCapacity : public PageWindow {
public:
    // The page reads the project it is given and the last run; it writes neither.
    explicit frmShearCapacity(ProjectData& project, QWidget* parent = nullptr);

    platform::Grid* vaSpread1;                              // basic shear strengths of one anchor
    platform::Grid* vaSpread2;                              // the factored combinations
    platform::Grid* vaSpreadGroupShear;                     // group steel and pryout strengths
    std::array<platform::Grid*, 2> vaSpreadGroupShearDir{}; // breakout along X (0) and Z (1)
    platform::Label* lblUnitLabel;
    platform::Frame* fraShearParam;
    std::array<platform::Label*, 2> lblPerpEdgeDist{};
    std::array<ferloque::cvFerloque*, 2> cvFerloque1{};
    std::array<platform::Label*, 2> lblPerpEdgeDistValue{};
    platform::Label* lblSeismicFactor;
    platform::Label* lblSeismicFactorValue;
    // The lightweight concrete factor lambda that multiplies Vb.
    platform::Label* lblLightweightFactor;
    platform::Label* lblLightweightFactorValue;
    platform::Label* lblDuctility;
    // The line that says the design used a lower f'c than the one entered (ACI 318 D.3.5).
    platform::Label* lblConcreteStrengthLimit;

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    void placeShearParameters();
    void placeGrids();
    ProjectData& project_;

    enum class Direction { X, Z };

    void GetACIResults();
    void FillBasicShearStrength(int anchors);
    void FillCombinationList(int combinations);
    void FillGroupShearTable(int combinations);
    void FillShearDirectionTables(int combinations);
    void FillShearBreakoutTable(Direction direction, platform::Grid& grid, int combinations);
    void FillShearBreakoutTableCircular(platform::Grid& grid, int combinations);
    void FillDuctility();
    void FillConcreteStrengthLimit();
};

} // namespace kelvarin
