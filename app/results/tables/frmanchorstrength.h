#pragma once
// The "Anchor Tension Capacity" page of a design: the basic tensile strengths of one anchor, the
// factored combinations, the group's design strengths in tension for every combination (steel
// and concrete breakout; pullout or bond and side-face blowout) with the governing one marked,
// the ductility verdict, the tension control parameters and, when the design limited f'c, the line
// that says so. Rebuilt from the last run and the
// project every time it loads; it changes nothing. "Print Anchor Forces" sends the anchor forces
// to a new workbook.

#include "app/data/windows/page_window.h"

#include <array>
#include <functional>

class QLabel;

namespace ferloque {
class cvFerloque;
}

namespace platform {
class Grid;
class CommandButton;
class Frame;
class Label;
} // namespace platform

namespace kelvarin {

struct ProjectData;

class frmAnchorStrength : public PageWindow {
public:
    // The page reads the project it is given and the last run; it writes neither.
    explicit frmAnchorStrength(ProjectData& project, QWidget* parent = nullptr);

    // Shows the bond-strength window modally; the page waits until it is closed. Set by whoever
    // owns that window; none: the button does nothing.
    std::function<void()> showBondStrength;

    platform::Grid* vaSpread1;
    platform::Grid* vaSpread2;
    platform::Grid* vaSpreadGroupTension1;
    platform::Grid* vaSpreadGroupTension2;
    platform::Label* lblUnitLabel;
    std::array<platform::Label*, 1> lblDuctility;
    // The line that says the design used a lower f'c than the one entered (ACI 318 D.3.5).
    platform::Label* lblConcreteStrengthLimit;
    platform::Frame* fraControlParameters;
    platform::CommandButton* cmdPrintAnchorForces;
    platform::CommandButton* cmdBondStrengthParameters;

    platform::Label* lblEffEmbedDepthhef;
    platform::Label* lblSingleTensionAnchorAreaAno;
    platform::Label* lblSeismicFactor;
    platform::Label* lblKc;
    // The lightweight concrete factor lambda that multiplies Nb.
    platform::Label* lblLightweightFactor;
    platform::Label* lblEdgeEffectFactorPsi2;
    platform::Label* lblInstallationFactorPsi3;
    platform::Label* lnlPullOutCrackingFactorPsi4;
    platform::Label* lblPostInstalledCrackingFactor;
    platform::Label* lblhef;
    platform::Label* lblAno;
    platform::Label* lblSeismicFactorValue;
    platform::Label* lblKcValue;
    platform::Label* lblLightweightFactorValue;
    platform::Label* lblY2;
    platform::Label* lblY3;
    platform::Label* lblY4;
    platform::Label* lblYcpN;
    // Elements 1 to 4: psi ed,N, c,N, c,P and cp,N.
    std::array<ferloque::cvFerloque*, 5> cvTensionModFactors{};

    void cmdPrintAnchorForces_Click();
    void cmdBondStrengthParameters_Click();

protected:
    void Form_Load() override;
    void Form_Resize() override;

private:
    ProjectData& project_;

    void placeGrids();
    void GetACIResults();
    void FillBasicStrengths(int anchors);
    void FillGroupTensionTables(int combinations);
    void FillDuctility();
    void FillTensionControlParameters();
    void FillConcreteStrengthLimit();
    void AlignParameterLabels();
    void PrintAnchorForces();
};

} // namespace kelvarin
