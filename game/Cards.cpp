/*
 * Checks deals and rearranges them. The functions that take a deal call RequireDeal before
 * touching an element, so the code after it can rely on exactly CardCount values in range.
 */
#include "Cards.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace quorvel {

bool IsDeal(const CardValues& cards) {
    return cards.size() == CardCount &&
           std::all_of(cards.begin(), cards.end(),
                       [](std::int32_t card) { return card >= LowestCard && card <= HighestCard; });
}

void RequireDeal(const CardValues& cards) {
    if (!IsDeal(cards)) {
        throw std::invalid_argument("a deal is " + std::to_string(CardCount) + " cards from " +
                                    std::to_string(LowestCard) + " to " +
                                    std::to_string(HighestCard));
    }
}

CountedCards CountedDeal(const CardValues& cards) {
    RequireDeal(cards);
    CountedCards counted{};
    // The target is a fixed array, so the size check above is what keeps this write within it. A
    // deal of 13, 5, 1, 12 becomes 1, 5, 1, 1 and sorts to 1, 1, 1, 5.
    std::transform(cards.begin(), cards.end(), counted.begin(), CountedValue);
    std::sort(counted.begin(), counted.end());
    return counted;
}

namespace {

// Both directions are the same reordering: PlaceFromLeft is its own inverse.
CardValues Reordered(const CardValues& deal) {
    // Index i goes to 3 - i, a plain reversal; the callers have already checked the size.
    CardValues out(deal.size());
    for (int i = 0; i < CardCount; ++i) {
        out[static_cast<std::size_t>(PlaceFromLeft(i))] = deal[static_cast<std::size_t>(i)];
    }
    return out;
}

} // namespace

CardValues FromLeft(const CardValues& drawn) {
    RequireDeal(drawn);
    return Reordered(drawn);
}

CardValues DrawnFromLeft(const CardValues& fromLeft) {
    RequireDeal(fromLeft);
    return Reordered(fromLeft);
}

} // namespace quorvel
