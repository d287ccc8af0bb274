// The fourteen card pictures: number 100 is the back, 100 + v the face of the
// card of value v (1 = ace to 13 = king), one suit per value.
#pragma once

#include "Canvas.h"
#include "Glyphs.h"

namespace cardgen {

constexpr int kCardWidth = 71;
constexpr int kCardHeight = 96;
constexpr int kFirstPicture = 100;
constexpr int kLastPicture = 113;

Canvas DrawCardPicture(int pictureNumber);

Canvas DrawCardBack();
Canvas DrawFace(int value, Suit suit);

// Upper half of a court card's figure (value 11, 12 or 13), 45 x 40; the
// lower half is the same turned upside down.
Art CourtHalf(int value, Suit suit);
constexpr int kCourtHalfWidth = 45;
constexpr int kCourtHalfHeight = 40;

} // namespace cardgen
