#pragma once
// Rules of the member page that work on the project data alone: the concrete's cracking
// strength, the stored lightweight factor, the diameter of an English bar number, the captions
// that the member type and the unit system give the page, the octagon's bar counts and size, and
// which stored defaults the page takes.

#include "app/data/project_data.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kelvarin::input {

// Writes project data: Concrete.CrackingStrength := the modulus of rupture fr = 7.5 lambda
// sqrt(f'c) (ACI 318 9.5.2.3, psi), lambda by ConcreteType (1 all-lightweight 0.75, 2
// sand-lightweight 0.85, else 1) and applied only below a unit weight of 115 pcf. A negative
// f'c is reported through RecordError and leaves CrackingStrength as it was.
void ComputeConcreteCrackingStrength(ConcreteMemberRecord& concrete);

// The lightweight concrete modification factor that a typed text stores: its leading number
// when the text is not empty and the number lies in (0, 1], otherwise 1 (normal-weight concrete).
float storedLightweightFactor(std::string_view text);

// The factor a stored value stands for: the value when it lies in (0, 1], otherwise 1 (a new
// project stores 0, which the design reads as normal-weight concrete). The page shows this.
float lightweightFactorInUse(float stored);

// The diameter of an English bar number, which counts eighths of an inch (bar 9: 1.125 in),
// rounded to three decimals.
float englishBarDiameter(float barNumber);

// The reinforcement captions of a member type: the two bar sizes, the first and second bar count
// (a spacing for a wall, beam or footing, which have no second count) and the tie spacing.
struct ReinforcementCaptions {
    const char* flexure;
    const char* tie;
    const char* first;
    const char* second;
    const char* tieSpacing;
};
// Nothing for a text that names no member type.
std::optional<ReinforcementCaptions> reinforcementCaptions(std::string_view memberType);

// The unit captions of a unit system (InputUnits 0 English, 1 metric kg, 2 SI); empty texts for
// any other.
struct UnitCaptions {
    std::string length, pressure, weight;
};
UnitCaptions unitCaptions(std::int16_t inputUnits);

// An octagon's bars: 8 (n - 1) in all for n per side, corners shared, and back. Throws
// platform::Error (Overflow) beyond 16 bits.
std::int16_t octagonTotalBars(std::int16_t perSide);
float octagonBarsPerSide(std::int16_t totalBars);
// An octagon's width across flats from its side length: side / tan(pi / 8).
float octagonWidth(float sideLength);

// Writes project data: the width and length the design takes of a round member are its diameter,
// of an octagonal one its width across flats, once its own size is above 0; a member of another
// shape, or one without that size yet, keeps them (the design is refused until it is given).
void takeOwnSizeAsExtent(ConcreteMemberRecord& concrete);

// A box's text that may become the new projects' default: a number a float holds, above 0 (the
// boxes take no sign, and the input check refuses 0).
bool isAcceptedDefault(std::string_view text);
// A stored default as the page takes it: the stored text, or the factory value when the stored
// one is no accepted number (written by an older version).
std::string acceptedDefault(const std::string& stored, const char* factory);

} // namespace kelvarin::input
