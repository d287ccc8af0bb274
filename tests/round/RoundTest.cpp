// The round without a window: what a deal, a tick, a check and the hint
// change, and what the listeners hear of it.
#include "Round.h"

#include "Difficulty.h"
#include "ScriptedRandom.h"
#include "Solver.h"
#include "UsualDifficulty.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

using namespace quorvel;

namespace {

struct Played {
    Played() {
        auto source = std::make_unique<ScriptedRandom>();
        random = source.get();
        round = std::make_unique<Round>(std::move(source), [this] { return now; });
        round->Listen([this](RoundChange change) { heard.push_back(change); });
    }
    // A deal as the window runs it, of these draws (Cards[0] first).
    void Deal(const std::vector<int>& draws) {
        random->Queue(draws);
        round->StartDeal();
        round->DrawDeal();
    }
    ScriptedRandom* random = nullptr;
    std::int64_t now = 1765670400; // 2025-12-14 00:00 UTC
    std::unique_ptr<Round> round;
    std::vector<RoundChange> heard;
};

TEST(Round, DealTickAndWhatListenersHear) {
    Played p;
    EXPECT_FALSE(p.round->HasDealt());
    EXPECT_EQ(p.round->CountedAt(0), std::nullopt);
    p.Deal({1, 2, 12, 4});
    EXPECT_EQ(p.round->DealtCards(), (CardValues{1, 2, 12, 4}));
    // Cards[0] lies on the right; the card keys count from the left.
    EXPECT_EQ(p.round->CardsFromLeft(), (CardValues{4, 12, 2, 1}));
    EXPECT_EQ(p.round->CountedAt(0), 4);
    EXPECT_EQ(p.round->CountedAt(1), 1); // a queen counts 1
    EXPECT_EQ(p.round->CountedAt(3), 1);
    EXPECT_EQ(p.round->CountedAt(4), std::nullopt);
    EXPECT_EQ(p.heard, (std::vector{RoundChange::Dealt, RoundChange::Record}));

    p.heard.clear();
    p.round->Tick();
    p.round->Tick();
    EXPECT_EQ(p.round->Seconds(), 2);
    EXPECT_EQ(p.heard, (std::vector{RoundChange::Ticked, RoundChange::Ticked}));

    // Setting the seconds back is not shown: the count stays on the screen
    // until the next tick.
    p.heard.clear();
    p.round->StartDeal();
    EXPECT_EQ(p.round->Seconds(), 0);
    EXPECT_TRUE(p.heard.empty());
    p.round->DrawDeal();
    ASSERT_EQ(p.round->Record().Deals().size(), 2u);
    EXPECT_EQ(p.round->Record().Deals()[0].end, DealEnd::DealtAgain);
    EXPECT_EQ(p.round->Record().Deals()[0].seconds, 2);
    EXPECT_EQ(p.round->Record().Deals()[0].cards, (std::array<std::int32_t, 4>{4, 12, 2, 1}));
}

TEST(Round, ChecksKeepTheirOutcome) {
    Played p;
    EXPECT_EQ(p.round->Check("1+2+3+4").game.outcome, Outcome::InputError); // no deal yet
    EXPECT_TRUE(p.round->Record().Empty());

    p.Deal({1, 2, 3, 4});
    p.round->Tick();
    struct Case {
        const char* expression;
        Outcome outcome;
        std::int32_t value;
    };
    const Case cases[] = {
        {"", Outcome::Empty, 0},           {"1+2+3+4", Outcome::WrongValue, 10},
        {"1+2+3", Outcome::InputError, 0}, {"5+2+3+4", Outcome::NumberNotDealt, 0},
        {"1*2*3*4", Outcome::Success, 24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        const Verdict verdict = p.round->Check(c.expression).game;
        EXPECT_EQ(verdict.outcome, c.outcome);
        if (c.outcome == Outcome::WrongValue || c.outcome == Outcome::Success) {
            EXPECT_EQ(verdict.value, c.value);
        }
    }
    const DealEntry& deal = p.round->Record().Deals().back();
    EXPECT_EQ(deal.end, DealEnd::Solved);
    EXPECT_EQ(deal.seconds, 1);
    EXPECT_EQ(deal.wrongAnswers, 3);
}

// A check that fails through the program, not the answer, is no wrong answer.
TEST(Round, AFaultIsNoWrongAnswer) {
    Played p;
    p.Deal({1, 2, 3, 4});
    p.round->CheckFaulted();
    const DealEntry& deal = p.round->Record().Deals().back();
    EXPECT_EQ(deal.faults, 1);
    EXPECT_EQ(deal.wrongAnswers, 0);
    EXPECT_EQ(deal.end, DealEnd::OnTable);
}

TEST(Round, HintCountsThenCycles) {
    Played p;
    EXPECT_EQ(p.round->NextHint().hint, nullptr); // before the first deal
    p.Deal({3, 3, 8, 8});
    const HintStep first = p.round->NextHint();
    ASSERT_NE(first.hint, nullptr);
    EXPECT_EQ(first.answer, std::nullopt);
    const std::size_t ways = first.hint->AnswerCount();
    ASSERT_GT(ways, 1u);
    for (std::size_t i = 0; i < ways + 1; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(p.round->NextHint().answer, i % ways); // after the last, the first again
    }
    EXPECT_EQ(p.round->Record().Deals().back().hints, static_cast<int>(ways) + 2);

    p.Deal({1, 1, 1, 1}); // cannot be made: the count, then the same box again
    EXPECT_EQ(p.round->NextHint().answer, std::nullopt);
    const HintStep again = p.round->NextHint();
    EXPECT_FALSE(again.hint->Solvable());
    EXPECT_EQ(again.answer, 0u);
}

TEST(Round, KindDrawsALevelAndShowsIt) {
    Played p;
    p.Deal({1, 2, 3, 4});
    EXPECT_EQ(p.round->ShownLevel(), std::nullopt); // any deal shows no level
    p.heard.clear();
    p.round->SetKind(Level::Hard);
    EXPECT_EQ(p.heard, std::vector{RoundChange::Kind});
    EXPECT_EQ(p.round->ShownLevel(), LevelOf({1, 2, 3, 4}));
    // Draws go on until the deal is hard: an easy deal first, then a hard one.
    p.Deal({6, 6, 6, 6, 3, 3, 8, 8});
    EXPECT_EQ(p.round->DealtCards(), (CardValues{3, 3, 8, 8}));
    EXPECT_EQ(p.round->ShownLevel(), Level::Hard);
    EXPECT_EQ(p.round->Record().Deals().back().level, Level::Hard);
}

TEST(Round, ChosenCardsLieAsTyped) {
    Played p;
    p.round->SetKind(Level::Easy);
    p.round->ChooseNext({13, 5, 5, 1}); // typed from the left
    p.Deal({});
    EXPECT_EQ(p.round->CardsFromLeft(), (CardValues{13, 5, 5, 1}));
    EXPECT_EQ(p.round->DealtCards(), (CardValues{1, 5, 5, 13}));
    p.round->ForgetChosen();
    p.Deal({1, 2, 3, 4}); // 1*2*3*4 is easy
    EXPECT_EQ(p.round->DealtCards(), (CardValues{1, 2, 3, 4}));
    EXPECT_THROW(p.round->ChooseNext({1, 2, 3}), std::invalid_argument);
}

// A change of rules waits for the next deal; then the check, the hint, the
// level and the record follow the usual rules.
TEST(Round, UsualRulesFromTheNextDeal) {
    Played p;
    p.Deal({3, 3, 8, 8});
    p.heard.clear();
    p.round->SetRules(RuleSet::Usual);
    EXPECT_EQ(p.heard, std::vector{RoundChange::Rules});
    EXPECT_EQ(p.round->Rules(), RuleSet::Game);
    EXPECT_EQ(p.round->NextRules(), RuleSet::Usual);
    EXPECT_EQ(p.round->Check("8/(3-8/3)").game.value, 8); // still the game's own

    p.Deal({3, 3, 8, 8});
    EXPECT_EQ(p.round->Rules(), RuleSet::Usual);
    p.round->SetKind(Level::Hard);
    EXPECT_EQ(p.round->ShownLevel(), LevelOf({3, 3, 8, 8}, RuleSet::Usual));
    const RoundVerdict wrong = p.round->Check("3*8+3/8");
    EXPECT_EQ(wrong.rules, RuleSet::Usual);
    EXPECT_EQ(wrong.usual.outcome, UsualOutcome::WrongValue);
    EXPECT_FALSE(wrong.Success());
    EXPECT_EQ(wrong.Counted(), Outcome::WrongValue);

    const HintStep first = p.round->NextHint();
    EXPECT_EQ(first.hint, nullptr);
    ASSERT_NE(first.usual, nullptr);
    ASSERT_TRUE(first.usual->Solvable());
    EXPECT_EQ(first.usual->answers[0].text, "8/(3-8/3)");
    EXPECT_EQ(p.round->NextHint().answer, 0u);

    p.round->Tick();
    const RoundVerdict right = p.round->Check("8/(3-8/3)");
    EXPECT_TRUE(right.Success());
    const DealEntry& deal = p.round->Record().Deals().back();
    EXPECT_EQ(deal.rules, RuleSet::Usual);
    EXPECT_EQ(deal.end, DealEnd::Solved);
    EXPECT_EQ(deal.wrongAnswers, 1);
    EXPECT_EQ(deal.hints, 2);
    EXPECT_EQ(p.round->Record().Deals().front().rules, RuleSet::Game);
    EXPECT_TRUE(p.round->Record().Played(RuleSet::Usual));
}

// A deal that ends is told before the next is drawn, so that it can be kept
// before anything else happens; each deal says when and how it was dealt.
TEST(Round, DealOverBeforeNextDeal) {
    Played p;
    p.Deal({1, 2, 3, 4});
    EXPECT_EQ(p.round->LastOver(), nullptr);
    p.round->Tick();
    p.heard.clear();
    p.now += 60;
    p.Deal({3, 3, 8, 8});
    EXPECT_EQ(p.heard,
              (std::vector{RoundChange::DealOver, RoundChange::Dealt, RoundChange::Record}));
    ASSERT_NE(p.round->LastOver(), nullptr);
    EXPECT_EQ(p.round->LastOver()->end, DealEnd::DealtAgain);
    EXPECT_EQ(p.round->LastOver()->seconds, 1);
    EXPECT_EQ(p.round->LastOver()->dealtAt, 1765670400);
    EXPECT_EQ(p.round->Record().Deals().back().dealtAt, 1765670460);

    p.heard.clear();
    p.round->Check("(3+8)/3*8");
    EXPECT_EQ(p.heard, (std::vector{RoundChange::Record, RoundChange::DealOver}));
    EXPECT_EQ(p.round->LastOver()->end, DealEnd::Solved);
    p.heard.clear();
    p.Deal({1, 2, 3, 4}); // the solved deal is over already: no second DealOver
    EXPECT_EQ(p.heard, (std::vector{RoundChange::Dealt, RoundChange::Record}));

    const DealKind kinds[] = {DealKind::Any, DealKind::Any, DealKind::Any};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        EXPECT_EQ(p.round->Record().Deals()[i].kind, kinds[i]);
    }
    p.round->SetKind(Level::Easy);
    p.Deal({1, 2, 3, 4});
    EXPECT_EQ(p.round->Record().Deals().back().kind, DealKind::AtLevel);
    p.round->ChooseNext({3, 3, 8, 8});
    p.Deal({});
    EXPECT_EQ(p.round->Record().Deals().back().kind, DealKind::Chosen);
}

// The day's five deals come one after another, whatever the kind, as the
// table shows them; then the kind again.
TEST(Round, DailyDealsThenTheKindAgain) {
    Played p;
    p.round->SetKind(Level::Easy);
    const LocalDate day = *ParseDate("2026-12-14");
    p.round->StartDaily(day);
    EXPECT_EQ(p.round->DailyLeft(), DailyDealCount);
    const auto expected = DailyDeals(day, RuleSet::Game);
    for (int i = 0; i < DailyDealCount; ++i) {
        SCOPED_TRACE(i);
        p.Deal({});
        EXPECT_EQ(p.round->CardsFromLeft(), expected[static_cast<std::size_t>(i)].cards);
        const DealEntry& deal = p.round->Record().Deals().back();
        EXPECT_EQ(deal.kind, DealKind::Daily);
        ASSERT_TRUE(deal.daily.has_value());
        EXPECT_EQ(deal.daily->index, i);
        EXPECT_EQ(deal.level, expected[static_cast<std::size_t>(i)].level);
        ASSERT_TRUE(p.round->ShownDaily().has_value());
        EXPECT_EQ(p.round->ShownDaily()->index, i);
        EXPECT_EQ(p.round->ShownLevel(), deal.level);
    }
    EXPECT_EQ(p.round->DailyLeft(), 0);
    p.Deal({1, 2, 3, 4});
    EXPECT_EQ(p.round->Record().Deals().back().kind, DealKind::AtLevel);
    EXPECT_FALSE(p.round->ShownDaily());
}

// Under any deal the day's deals show their level and place, and nothing
// shows once they are over: the last one solved, then a deal of any kind.
TEST(Round, DailyDealsShowTheirPlace) {
    Played p;
    const LocalDate day = *ParseDate("2026-12-14");
    p.round->StartDaily(day);
    EXPECT_FALSE(p.round->ShownDaily()); // none dealt yet
    for (int i = 0; i < DailyDealCount; ++i) {
        p.Deal({});
        ASSERT_TRUE(p.round->ShownDaily().has_value());
        EXPECT_EQ(p.round->ShownDaily()->date, day);
        EXPECT_EQ(p.round->ShownLevel(), DailyDeals(day, RuleSet::Game)[i].level);
    }
    const auto answers = Solver().Solve(p.round->DealtCards());
    ASSERT_FALSE(answers.empty());
    EXPECT_TRUE(p.round->Check(answers.front().text).Success());
    EXPECT_FALSE(p.round->ShownDaily()); // over, though still on the table
    p.Deal({1, 2, 3, 4});
    EXPECT_FALSE(p.round->ShownDaily());
    EXPECT_FALSE(p.round->ShownLevel());
}

TEST(Round, ListenersStopWhenAsked) {
    Played p;
    int heard = 0;
    const int listener = p.round->Listen([&heard](RoundChange) { ++heard; });
    p.round->Tick();
    p.round->StopListening(listener);
    p.round->Tick();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(p.heard.size(), 2u); // the first listener still hears
}

} // namespace
