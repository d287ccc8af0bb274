// The record of a session: what each deal's events leave in its row, and the
// sums over the deals that are over.
#include "SessionRecord.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <stdexcept>

using namespace quorvel;

namespace {

using Cards4 = std::array<std::int32_t, CardCount>;

// Five deals: solved with mistakes and hints, dealt again, one that cannot
// be made and is dealt again, solved clean, and one still on the table.
SessionRecord ScriptedSession() {
    SessionRecord record;
    record.DealStarted({3, 3, 8, 8}, Level::Hard, 0);
    record.AnswerJudged(Outcome::WrongValue, 10);
    record.HintShown();
    record.AnswerJudged(Outcome::InputError, 20);
    record.HintShown();
    record.AnswerJudged(Outcome::Success, 40);
    record.HintShown(); // between a right answer and the next deal: no deal to count it on

    record.DealStarted({1, 5, 11, 10}, Level::Easy, 99); // the deal before is over already
    record.AnswerJudged(Outcome::Empty, 2);
    record.AnswerJudged(Outcome::NumberNotDealt, 3);
    record.CheckFaulted(); // the program failed, not the player's answer
    record.HintShown();
    record.DealStarted({1, 1, 1, 1}, std::nullopt, 7);
    record.HintShown();
    record.DealStarted({4, 6, 12, 2}, Level::Easy, 3);
    record.AnswerJudged(Outcome::Success, 13);
    record.DealStarted({5, 5, 5, 13}, Level::Hard, 0);
    record.AnswerJudged(Outcome::WrongValue, 4);
    record.HintShown();
    return record;
}

struct Row {
    Cards4 cards;
    std::optional<Level> level;
    DealEnd end;
    std::int32_t seconds;
    int wrongAnswers;
    int hints;
    int faults = 0;
};

TEST(SessionRecord, KeepsEachDeal) {
    const SessionRecord record = ScriptedSession();
    const Row expected[] = {
        // The cards from the left, as the table shows them: drawn first is rightmost.
        {{8, 8, 3, 3}, Level::Hard, DealEnd::Solved, 40, 2, 2},
        {{10, 11, 5, 1}, Level::Easy, DealEnd::DealtAgain, 7, 1, 1, 1},
        {{1, 1, 1, 1}, std::nullopt, DealEnd::DealtAgain, 3, 0, 1},
        {{2, 12, 6, 4}, Level::Easy, DealEnd::Solved, 13, 0, 0},
        {{13, 5, 5, 5}, Level::Hard, DealEnd::OnTable, 0, 1, 1},
    };
    ASSERT_EQ(record.Deals().size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i + 1);
        const DealEntry& deal = record.Deals()[i];
        EXPECT_EQ(deal.cards, expected[i].cards);
        EXPECT_EQ(deal.level, expected[i].level);
        EXPECT_EQ(deal.end, expected[i].end);
        EXPECT_EQ(deal.seconds, expected[i].seconds);
        EXPECT_EQ(deal.wrongAnswers, expected[i].wrongAnswers);
        EXPECT_EQ(deal.hints, expected[i].hints);
        EXPECT_EQ(deal.faults, expected[i].faults);
    }
}

TEST(SessionRecord, TotalsCountEndedDeals) {
    const SessionRecord record = ScriptedSession();
    struct Case {
        const char* group;
        RecordTotals totals;
        RecordTotals expected;
    };
    const Case cases[] = {
        {"overall", record.Overall(), {4, 2, 26.5, 13}},
        {"easy", record.ForLevel(Level::Easy), {2, 1, 13.0, 13}},
        {"medium", record.ForLevel(Level::Medium), {0, 0, std::nullopt, std::nullopt}},
        // The hard deal on the table is not counted: it would give its level away.
        {"hard", record.ForLevel(Level::Hard), {1, 1, 40.0, 40}},
        {"no level", record.ForLevel(std::nullopt), {1, 0, std::nullopt, std::nullopt}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.group);
        EXPECT_EQ(c.totals.played, c.expected.played);
        EXPECT_EQ(c.totals.solved, c.expected.solved);
        EXPECT_EQ(c.totals.meanSeconds, c.expected.meanSeconds);
        EXPECT_EQ(c.totals.bestSeconds, c.expected.bestSeconds);
    }
}

TEST(SessionRecord, BestIsTheFastestSolve) {
    SessionRecord record;
    for (const std::int32_t seconds : {30, 9, 21}) {
        record.DealStarted({6, 6, 6, 6}, Level::Easy, 0);
        record.AnswerJudged(Outcome::Success, seconds);
    }
    EXPECT_EQ(record.Overall().bestSeconds, 9);
    EXPECT_EQ(record.Overall().meanSeconds, 20.0);
}

TEST(SessionRecord, NoChangeWithoutADeal) {
    SessionRecord record;
    record.HintShown();
    record.AnswerJudged(Outcome::WrongValue, 1);
    record.AnswerJudged(Outcome::Success, 2);
    EXPECT_TRUE(record.Empty());
    EXPECT_EQ(record.Overall().played, 0);
}

TEST(SessionRecord, RefusesWhatIsNoDeal) {
    const CardValues bad[] = {{}, {1, 2, 3}, {1, 2, 3, 4, 5}, {0, 2, 3, 4}, {1, 2, 3, 14}};
    for (const CardValues& cards : bad) {
        SCOPED_TRACE(cards.size());
        SessionRecord record;
        record.DealStarted({2, 2, 2, 2}, Level::Medium, 0);
        EXPECT_THROW(record.DealStarted(cards, Level::Easy, 5), std::invalid_argument);
        ASSERT_EQ(record.Deals().size(), 1u);
        EXPECT_EQ(record.Deals()[0].end, DealEnd::OnTable); // untouched
    }
}

} // namespace
