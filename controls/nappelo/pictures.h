#pragma once
// The two pictures of the two-picture button: a capsule-shaped bar, 128 x 25 pixels, with a
// sunken frame, a grey face (light above, darker below) and a round glossy lamp at its left end,
// red at rest and green while pressed. The four rounded corners are fully transparent (alpha 0),
// the one transparent colour of each picture.

#include <QImage>

namespace nappelo {

inline constexpr int pictureWidth = 128;  // pixels, 1920 twips
inline constexpr int pictureHeight = 25;  // pixels, 375 twips
inline constexpr int lampLastColumn = 13; // the lamp fills the left end up to this column

QImage upPicture();
QImage downPicture();

} // namespace nappelo
