// The written form of a card, the way the command-line tools take and print
// it: a value in digits, or A, J, Q or K. These are notation, the same in
// every language; the sentences around them belong to whoever prints them.
#pragma once

#include "Cards.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

enum class CardWordKind {
    Card,       // a card; value holds it
    OutOfRange, // a whole number, but no card value
    NoCard,     // neither a number nor a card letter
};

struct CardWordReading {
    CardWordKind kind = CardWordKind::NoCard;
    std::int32_t value = 0; // the card's value, for Card only
};

// A value from LowestCard to HighestCard in decimal digits (leading zeros
// allowed: 05 is 5), or one of the letters A, J, Q, K in either case. A
// minus sign before digits makes an OutOfRange number, not NoCard.
CardWordReading ParseCardWord(std::string_view word);

// The word of a card value: A, 2 to 10, J, Q or K.
std::string CardWord(std::int32_t card);

// Four cards written in one text, as the choose-cards dialog and the tools'
// --cards take them: cards are separated by commas, by white space, or by
// both (", "); the full-width comma and the ideographic comma count as
// commas and the ideographic space as a space, as a Chinese input method
// types them. A comma with no card before it, after it, or between it and
// the next comma is an empty card.
enum class CardListKind {
    Cards,      // four cards; cards holds them in the order written
    EmptyCard,  // empty tells where
    Count,      // not four cards; count holds how many
    OutOfRange, // word is a whole number but no card
    NoCard,     // word is neither a number nor a card letter
};
enum class EmptyCardPlace { BeforeFirst, AfterLast, Between };

struct CardListReading {
    CardListKind kind = CardListKind::Cards;
    CardValues cards;
    EmptyCardPlace empty = EmptyCardPlace::Between;
    std::size_t count = 0;
    std::string word; // as written
};

// The problems are looked for in this order: an empty card, the count, then
// each card from the first; the first found is the one reported.
CardListReading ReadCardList(std::string_view text);

} // namespace quorvel
