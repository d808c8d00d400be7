#pragma once
// The window "Bonded Anchor Properties": for a group of bonded (adhesive) anchors the group bond
// strength of every factored combination with the values that enter it, and the bond parameters
// of the anchor, for the current design. Rebuilt from the last run each time it loads, shown
// modally from the tension page; "OK" closes it. It changes nothing.

#include "platform/forms/forms.h"

#include <QSize>

#include <array>

namespace ferloque {
class cvFerloque;
}

namespace platform {
class CommandButton;
class Frame;
class Grid;
class Label;
} // namespace platform

namespace kelvarin {

struct ProjectData;

class frmBondedAnchorProp : public platform::Form {
public:
    // The page reads the project it is given and the last run; it writes neither.
    explicit frmBondedAnchorProp(ProjectData& project, QWidget* owner = nullptr);

    platform::Grid* vaSpreadGroupTension1;
    // Below the table: what its marked values and seismic rows take, where there are any.
    platform::Label* lblTableNote;
    platform::Frame* fraBondedAnchor;
    platform::CommandButton* cmdOK;

    platform::Label* lblBondEffEmbedDepth;
    platform::Label* lblBondSingleAnchAreaAna;
    platform::Label* lblScr;
    platform::Label* lblCcr;
    platform::Label* lblCac;
    platform::Label* lblNao;
    platform::Label* lblBondEdgeModFactor;
    platform::Label* lblInstallationFactorPsi3;
    platform::Label* lblPostInstalledCrackingFactor;
    platform::Label* lblBondStrengthFactorPsiG;
    // The breakout's effective embedment depth hef', shown where it is not the bond's hef (an
    // anchor near three or more edges).
    platform::Label* lblBreakoutHef;

    platform::Label* lblBondHefvalue;
    platform::Label* lblBondAnaValue;
    platform::Label* lblScrValue;
    platform::Label* lblCcrValue;
    platform::Label* lblCacValue;
    platform::Label* lblNaoValue;
    platform::Label* lblY2;
    platform::Label* lblY3;
    platform::Label* lblYcpN;
    platform::Label* lblYgN;
    platform::Label* lblBreakoutHefValue;
    // Psi ed,Na, c,N (out of sight: the bond takes none), p,Na and g,Na.
    std::array<ferloque::cvFerloque*, 4> cvTensionModFactors{};

    // Sizes the window to show every combination's row and every column of the table whole,
    // within `room` (the inner size a window can take of the screen); rows the room cannot hold
    // scroll beside whole columns. The load sizes it to its screen.
    void fitWithin(QSize room);

    // The basic bond strength of one anchor, Nao = tau x 3.14159 x d x hef (kips), worked in
    // double precision with the constant the program has always used; with the product's
    // increase for the concrete's strength (percent) as the run takes it.
    static double basicBondStrength(double bondStress, double diameter, double embedment,
                                    double strengthIncrease = 0);

protected:
    void Form_Load() override;

private:
    ProjectData& project_;

    void FillBondStrengthTable(int combinations);
    // The basic bond strength the bond of a combination takes: the mean over the group's anchors
    // of each one's Nao (D.5.5.1) at the bond stress of the combination, the product's, raised
    // for short-term loads or the seismic one. Throws without a run.
    double bondStrengthOf(int combination) const;
    void FillBondParameters();
    void AlignParameterLabels();
};

// Shows the window modally from the tension page and returns when "OK" has closed it. The window
// is modal and keeps nothing between showings, so each showing makes it anew: there is never more
// than one. Without a current design there is nothing to show and it returns at once.
void showBondStrengthWindow(ProjectData& project);

} // namespace kelvarin
