#pragma once
// The value forms of the basis-of-design lines and the anchor a single-anchor value comes from.

#include <optional>
#include <string>

namespace platform {
class Worksheet;
} // namespace platform

namespace grendolt {
class cAnchor;
class clsStripResult;
class collAnchors;
class Main;
} // namespace grendolt

namespace vantrel {
class clsExcelReport;
} // namespace vantrel

namespace vantrel::excel {

// "##0.00#": two decimals, a third where it is not zero (0.5 gives "0.50", 2.125 "2.125"), the
// one pattern of every basis value.
std::string formattedValue(double value);

// Writes a formula into the cell of column and row, its lambda standing where text has '#': the
// Symbol font's letter.
void putLambdaFormula(clsExcelReport& report, const platform::Worksheet& sheet, int row,
                      const char* column, std::string text);

// The caption of the bonded product's increase of its bond strength for the concrete's strength.
inline constexpr const char* bondStrengthIncreaseCaption =
    "Percent increase in bond strength for concrete strength = ";

// The caption of one bonded anchor's basic bond strength, tau k pi da hef, with the product's
// increase for the concrete's strength where it gives one (percent, 0 for none).
std::string basicBondStrengthCaption(double strengthIncrease);

// The side-face blowout lines of one anchor and of the group (D.5.4.1): the corner factor and Nsb
// with the corner factor, lambda standing where the text has '#'.
inline constexpr const char* sideFaceCornerFactorCaption =
    "Corner factor = (1 + Ca2/c)/4 where Ca2 < 3c, else 1 = ";
inline constexpr const char* sideFaceStrengthCaption =
    "Nsb = 160*c*sqr(Abrg)*#*sqr(fc')*Corner factor = ";

// Of a round or octagonal member the side-face blowout's ca2 is taken square to c, along the
// tangent of the member's circle (an octagon's touches its flats) to the edge either way: the
// circle's diameter D with its caption, and the caption of ca2 = sqrt(c (D - c)). Nothing for a
// member of another shape, whose faces give ca2.
struct SideFaceCircle {
    std::string caption;
    double diameter = 0;
};
std::optional<SideFaceCircle> sideFaceCircle(const grendolt::Main& pier);
inline constexpr const char* sideFaceRoundCa2Caption =
    "Ca2 = Square to c, to the edge, sqrt(c*(D - c)) = ";

// The caption of the embedment depth of the anchor whose bond strength Nao a line prints.
inline constexpr const char* bondEmbedmentCaption = "hef = Embedment of the anchor of Nao = ";

// The embedment depth that the bond strength Nao of the first anchor in tension takes, its own,
// where it is not the effective embedment depth hef the breakout lines print (a reduced hef' of
// an anchor near three or more edges); nothing where they agree as printed.
std::optional<double> bondEmbedmentApart(const grendolt::Main& pier);
// An embedment `own`, where it is not the effective embedment depth hef the breakout lines print;
// nothing where they agree as printed.
std::optional<double> embedmentApart(const grendolt::collAnchors& group, double own);

// The caption of a bolt circle's side distance ca2, the one its psi ed,V takes (ACI 318 D.6.2.6),
// after its symbol: the nearer face across the shear, or where the person gave the shear edge
// distances the lesser of the C2 and C4 given.
std::string circleSideDistanceCaption(const grendolt::collAnchors& group);

// Whether the anchors of the group are embedded to different depths.
bool embedmentsDiffer(const grendolt::collAnchors& group);

// The anchor of the group whose ID is given; nothing when none is.
const grendolt::cAnchor* anchorWithId(const grendolt::collAnchors& group, long id);

// The load bearing length le of an anchor in shear (D.6.2.2): its embedment, at most 8 do.
double loadBearingLength(const grendolt::cAnchor& anchor);
// Whether the anchors' load bearing lengths differ as printed: a Vb line then names its l.
bool bearingLengthsDiffer(const grendolt::collAnchors& group);

// The first anchor of the group that takes tension (or shear); anchor 1 when none does, with
// found set false. Throws when the group has no anchor.
const grendolt::cAnchor& loadedAnchor(const grendolt::collAnchors& group, bool tension,
                                      bool* found = nullptr);

// A shear breakout strip's own nominal strength, (Av/Avo) psi Vb (ACI 318 D.6.2.1). The run keeps
// a loaded strip's strength divided by its share of the direction's shear TotalShear (the total
// shear at which the strip reaches its strength); this undoes that. Without shear in the
// direction the strip's demand stands in for it, and the strip's ratio gives the strength.
double stripOwnStrength(const grendolt::clsStripResult& strip, double totalShear);

// Whether the run took kc as given (the person's or the anchor product's) rather than the code's:
// only a post-installed anchor's kc can be given; a cast-in anchor's is always 24 (D.5.2.2).
bool givenKc(const grendolt::collAnchors& group);
// Whether the anchors' steel strength in shear is the post-installed product's own value rather
// than one worked out from Ase and fut (D.6.1.2).
bool productShearSteelStrength(const grendolt::Main& pier);
// The hook length eh that a hooked bolt's pullout strength takes (D.5.3.5): the anchor's, held
// between 3 do and 4.5 do.
double hookLengthInUse(const grendolt::cAnchor& anchor);
// Whether the run took psi cp,N as given: only for a post-installed mechanical or bonded anchor
// whose product names no critical edge distance, under 2005 and 2008 (D.5.2.7); cast-in anchors
// take 1.0.
bool givenPsiCpN(const grendolt::Main& pier, const std::string& designCode);

} // namespace vantrel::excel
