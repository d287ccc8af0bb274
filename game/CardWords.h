// The written form of a card, the way the command-line tools take and print
// it: a value in digits, or A, J, Q or K. These are notation, the same in
// every language; the sentences around them belong to whoever prints them.
#pragma once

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

} // namespace quorvel
