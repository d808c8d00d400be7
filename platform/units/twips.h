#pragma once
// Window positions and sizes are kept in twips, as the windows were laid out; they are converted
// to pixels once, here, at the 96 dots per inch the layouts assume.

namespace platform {

inline constexpr int twipsPerPixel = 15;
inline constexpr int twipsPerInch = 1440;
inline constexpr double twipsPerPoint = 20.0;

constexpr int twipsToPixels(double twips) {
    double pixels = twips / twipsPerPixel;
    return static_cast<int>(pixels < 0 ? pixels - 0.5 : pixels + 0.5);
}
constexpr double pixelsToTwips(double pixels) {
    return pixels * twipsPerPixel;
}

} // namespace platform
