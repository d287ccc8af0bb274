// Hand-made pixel glyphs of the cards: the rank letters and digits of the
// corner index, the small suit signs under them, and the pips.
#pragma once

#include "Canvas.h"
#include "Cards.h"

namespace cardgen {

using quorvel::Suit;

Colour SuitColour(Suit suit);

// Card value LowestCard (A) to HighestCard (K); '#' pixels take the suit colour.
Art RankGlyph(int value);
// About 7 x 8, for the corner index under the rank.
Art SmallSuitSign(Suit suit);
// 11 x 12 pip of the number cards, drawn upright.
Art Pip(Suit suit);
constexpr int PipWidth = 11;
constexpr int PipHeight = 12;
// The ace's single large heart, 31 x 27, with a white glint.
Art AceHeart();

} // namespace cardgen
