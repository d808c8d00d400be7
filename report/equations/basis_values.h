#pragma once
// The value forms of the basis-of-design lines and the anchor a single-anchor value comes from.

#include <string>

namespace grendolt {
class cAnchor;
class collAnchors;
} // namespace grendolt

namespace vantrel::excel {

// "##0.00#": two decimals, a third where it is not zero (0.5 gives "0.50", 2.125 "2.125").
std::string formattedValue(double value);
// The formatted value read back as a 32-bit float and written short ("0.5", "2", "2.125").
std::string roundedShortValue(double value);
// A 32-bit float with up to seven significant digits, not rounded to decimals.
std::string plainValue(float value);

// The first anchor of the group that takes tension (or shear); anchor 1 when none does, with
// found set false. Throws when the group has no anchor.
const grendolt::cAnchor& loadedAnchor(const grendolt::collAnchors& group, bool tension,
                                      bool* found = nullptr);

} // namespace vantrel::excel
