// A random source for tests and benchmarks that must draw the same deals at
// every run.
#pragma once

#include "Deal.h"

#include <random>

namespace quorvel::test {

// A fixed sequence from its seed: reseeding does not go back to the clock.
class SeededSource final : public RandomSource {
  public:
    explicit SeededSource(unsigned seed) : generator_(seed) {}
    void Reseed() override {}
    int Draw(int n) override { return std::uniform_int_distribution<int>(0, n - 1)(generator_); }

  private:
    std::mt19937 generator_;
};

} // namespace quorvel::test
