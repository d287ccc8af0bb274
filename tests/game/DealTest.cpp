// The draw of four cards.
#include "Deal.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

using namespace quorvel;

namespace {

class RecordingSource : public RandomSource {
  public:
    void Reseed() override { events.push_back(-1); }
    int Draw(int n) override {
        events.push_back(n);
        return static_cast<int>(events.size()) % n;
    }
    std::vector<int> events;
};

// Reseeds, then draws four values, each one of thirteen.
TEST(Deal, ReseedsThenDrawsFour) {
    RecordingSource source;
    CardValues cards;
    DrawCards(cards, source);
    EXPECT_EQ(source.events, (std::vector<int>{-1, 13, 13, 13, 13}));
    EXPECT_EQ(cards, (CardValues{3, 4, 5, 6})); // draws 2, 3, 4, 5 plus one, in order

    DrawCards(cards, source); // four values stay four, overwritten
    EXPECT_EQ(cards.size(), 4u);
    EXPECT_EQ(source.events.size(), 10u);
    EXPECT_EQ(source.events[5], -1);
}

// The clock's source gives every card value and nothing else.
TEST(Deal, ClockSourceCoversEachValue) {
    ClockRandomSource source;
    std::array<int, 14> seen{};
    CardValues cards;
    for (int deal = 0; deal < 2000; ++deal) {
        DrawCards(cards, source);
        for (const auto value : cards) {
            ASSERT_GE(value, 1);
            ASSERT_LE(value, 13);
            ++seen[static_cast<std::size_t>(value)];
        }
    }
    // 8000 draws: each value is expected about 615 times.
    for (int value = 1; value <= 13; ++value) {
        EXPECT_GT(seen[static_cast<std::size_t>(value)], 400) << value;
        EXPECT_LT(seen[static_cast<std::size_t>(value)], 850) << value;
    }
}

} // namespace
