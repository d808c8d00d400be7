#pragma once
// The one table of font families that Linux lacks: the sans-serif dialog fonts become DejaVu
// Sans, Arial and the other core fonts their Liberation equal, and text in the Greek-symbol font
// becomes the Unicode Greek letters it showed (the "f" of phi, the "Y" of psi, "t" tau, "k"
// kappa). Without the Liberation fonts, fontconfig falls back to DejaVu Sans for every family.

#include <QFont>

#include <string>

namespace platform {

// The family to ask for in place of a family name the windows were designed with (case aside);
// a family not in the table is returned as given.
std::string mappedFamily(const std::string& family);

bool isSymbolFont(const std::string& family);

// Text written in the Greek-symbol font, as UTF-8 Unicode Greek letters; other characters stay.
std::string symbolText(const std::string& text);

// A font of a designed family and size in points; a symbol font gives the sans-serif family.
QFont makeFont(const std::string& family, double points, bool bold = false, bool italic = false);

} // namespace platform
