// What each card picture shows, in words, for screen readers.
#pragma once

#include <QString>

namespace quorvel {

// "牌背" for the back (100), otherwise suit and rank, e.g. "红桃A" for 101
// ("Ace of hearts" in English);
// an empty name for a number that is no picture.
QString CardName(int pictureNumber);

// The rank of a card value (LowestCard to HighestCard) as the translation
// catalogue knows it; the same word as CardWord(card).
const char* RankWord(int card);

} // namespace quorvel
