/*
 * Draws a deal: DrawCards reseeds the source, then shifts each draw from 0..12 up to 1..13. Draws
 * are independent, so values can repeat.
 */
#include "Deal.h"

#include <chrono>
#include <cstdint>

namespace quorvel {

void ClockRandomSource::Reseed() {
    const auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    generator_.seed(static_cast<std::uint32_t>(ticks));
}

int ClockRandomSource::Draw(int n) {
    // The distribution includes both ends, so n must be at least 1.
    return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void DrawCards(CardValues& Cards, RandomSource& random) {
    random.Reseed();
    Cards.resize(CardCount);
    for (auto& card : Cards) {
        card = random.Draw(HighestCard - LowestCard + 1) + LowestCard;
    }
}

} // namespace quorvel
