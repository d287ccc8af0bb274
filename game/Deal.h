// The draw of four cards.
#pragma once

#include "Cards.h"

#include <random>

namespace quorvel {

// The source of the deal's randomness, replaceable in tests.
class RandomSource {
  public:
    virtual ~RandomSource() = default;
    // Starts a new sequence from the clock; every deal does this first.
    virtual void Reseed() = 0;
    // A uniform integer from 0 to n - 1.
    virtual int Draw(int n) = 0;
};

// The game's own source: a Mersenne twister seeded with the low 32 bits of
// the monotonic clock (std::chrono::steady_clock) at every deal.
class ClockRandomSource final : public RandomSource {
  public:
    void Reseed() override;
    int Draw(int n) override;

  private:
    std::mt19937 generator_;
};

// Re-seeds the source, then draws four independent values from 1 to 13 into
// Cards[0] to Cards[3], in that order.
void DrawCards(CardValues& Cards, RandomSource& random);

} // namespace quorvel
