// The fourteen card pictures, by picture number (Cards.h): the back and one
// face per value, each value in its own suit.
#pragma once

#include "Canvas.h"
#include "Cards.h"
#include "Glyphs.h"

namespace cardgen {

constexpr int CardWidth = 71;
constexpr int CardHeight = 96;

Canvas DrawCardPicture(int pictureNumber);

Canvas DrawCardBack();
Canvas DrawFace(int value, Suit suit);

using quorvel::Jack;
using quorvel::King;
using quorvel::Queen;

// Upper half of a court card's figure (Jack, Queen or King), 45 x 40; the
// lower half is the same turned upside down.
Art CourtHalf(int value, Suit suit);
constexpr int CourtHalfWidth = 45;
constexpr int CourtHalfHeight = 40;

} // namespace cardgen
