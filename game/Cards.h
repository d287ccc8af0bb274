// The cards of a deal and what each card value means.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel {

// The dealt cards: empty before the first deal, four values from then on.
// 1 = A, 2 to 10, 11 = J, 12 = Q, 13 = K.
using CardValues = std::vector<std::int32_t>;

constexpr int CardCount = 4;
constexpr int LowestCard = 1;
constexpr int HighestCard = 13;

// The ace is the lowest card; jack, queen and king are the three highest.
constexpr int Ace = LowestCard;
constexpr int Jack = HighestCard - 2;
constexpr int Queen = HighestCard - 1;
constexpr int King = HighestCard;

// The value a right answer makes.
constexpr std::int32_t TargetValue = 24;

// The number check counts J, Q and K as 1, like the ace.
constexpr std::int32_t CountedValue(std::int32_t card) {
    return card >= Jack ? Ace : card;
}

// Whether cards is a deal: CardCount values, each from LowestCard to
// HighestCard. RequireDeal throws std::invalid_argument when it is not.
bool IsDeal(const CardValues& cards);
void RequireDeal(const CardValues& cards);

// A deal as the number check sees it: the counted values, ascending. Deals
// that differ only in J, Q, K and A count alike. Throws as RequireDeal does.
using CountedCards = std::array<std::int32_t, CardCount>;
CountedCards CountedDeal(const CardValues& cards);

// Where the cards lie on the table: Cards[0], drawn first, on the right,
// so a player reads them from the left in the reverse order of drawing.
constexpr int PlaceFromLeft(int drawn) {
    return CardCount - 1 - drawn;
}
// The same order in both directions: the card drawn at i lies at place
// PlaceFromLeft(i), and the card at place p was drawn at PlaceFromLeft(p).
CardValues FromLeft(const CardValues& drawn);
CardValues DrawnFromLeft(const CardValues& fromLeft);

// Picture numbers: 100 is the card back, 100 + value the face of the card of
// that value (101 = ace of hearts ... 113 = king of diamonds).
constexpr int CardBackPicture = 100;
constexpr int LastCardPicture = CardBackPicture + HighestCard;

constexpr int PictureNumber(std::int32_t card) {
    return CardBackPicture + card;
}

// One picture per value, so one suit per value.
enum class Suit { Hearts, Diamonds, Spades, Clubs };

constexpr Suit SuitOf(std::int32_t card) {
    constexpr Suit suits[HighestCard] = {
        Suit::Hearts, Suit::Spades,   Suit::Spades,   Suit::Diamonds, Suit::Hearts,
        Suit::Clubs,  Suit::Hearts,   Suit::Clubs,    Suit::Diamonds, Suit::Clubs,
        Suit::Clubs,  Suit::Diamonds, Suit::Diamonds,
    };
    return suits[card - LowestCard];
}

} // namespace quorvel
