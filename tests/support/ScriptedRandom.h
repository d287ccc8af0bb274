// A random source that draws what the test says, for the deal's tests.
#pragma once

#include "Deal.h"

#include <deque>
#include <stdexcept>
#include <vector>

// Draws the values it is given (value - 1 per draw), in order; once told to
// fail, every draw throws, so that a handler meets an exception.
class ScriptedRandom : public quorvel::RandomSource {
  public:
    explicit ScriptedRandom(std::vector<int> values = {}) { Queue(values); }
    void Queue(const std::vector<int>& values) {
        for (int v : values) {
            draws_.push_back(v - 1);
        }
    }
    void Reseed() override { ++reseeds; }
    int Draw(int n) override {
        if (failing) {
            throw std::runtime_error("no more cards");
        }
        if (draws_.empty()) {
            return (next_++) % n; // any value will do once the script has run out
        }
        const int value = draws_.front();
        draws_.pop_front();
        return value;
    }
    int reseeds = 0;
    bool failing = false;

  private:
    std::deque<int> draws_;
    int next_ = 0;
};
