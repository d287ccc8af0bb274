/*
 * Runs the game's deals without a window: it picks the cards, judges answers, steps through the
 * hints and reports changes to its listeners. Cards is kept in the order drawn, so values given or
 * asked for by place from the left are converted on the way in and out. StartDeal must come before
 * DrawDeal, since it saves the old deal's seconds that DrawDeal hands to the record. The deal on
 * the table is the last entry of the record, and lastOver_ is an index into the same list. Newly
 * chosen rules wait in nextRules_ until DrawDeal takes them over.
 */
#include "Round.h"

#include "Difficulty.h"
#include "Evaluator.h"
#include "UsualDifficulty.h"

#include <algorithm>
#include <chrono>
#include <utility>

namespace quorvel {

namespace {

std::int64_t SystemNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

} // namespace

Round::Round(std::unique_ptr<RandomSource> random, Clock clock)
    : random_(std::move(random)), clock_(clock ? std::move(clock) : Clock(SystemNow)) {}

int Round::Listen(Listener listener) {
    // Numbers count up from 1 and are not given out twice, so an old number cannot remove a later
    // listener.
    listeners_.emplace_back(++lastListener_, std::move(listener));
    return lastListener_;
}

void Round::StopListening(int listener) {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [listener](const auto& l) { return l.first == listener; }),
                     listeners_.end());
}

void Round::Tell(RoundChange change) {
    // A listener may stop listening while it is told.
    const auto listeners = listeners_;
    // The loop runs over the copy, so erasing from listeners_ cannot invalidate it. A listener
    // removed during the telling is still called for this change, and one added hears only later
    // ones.
    for (const auto& listener : listeners) {
        listener.second(change);
    }
}

CardValues Round::CardsFromLeft() const {
    return HasDealt() ? FromLeft(Cards) : CardValues{};
}

std::optional<std::int32_t> Round::CountedAt(std::size_t placeFromLeft) const {
    if (!HasDealt() || placeFromLeft >= Cards.size()) {
        return std::nullopt;
    }
    return CountedValue(
        Cards[static_cast<std::size_t>(PlaceFromLeft(static_cast<int>(placeFromLeft)))]);
}

void Round::StartDeal() {
    // Saved before the reset, because DrawDeal closes the old deal's entry with this count.
    secondsBefore_ = UsedTime;
    UsedTime = 0;
}

bool RoundVerdict::Success() const {
    return rules == RuleSet::Usual ? usual.outcome == UsualOutcome::Success
                                   : game.outcome == Outcome::Success;
}

Outcome RoundVerdict::Counted() const {
    if (rules == RuleSet::Game) {
        return game.outcome;
    }
    switch (usual.outcome) {
    case UsualOutcome::Empty:
        return Outcome::Empty;
    case UsualOutcome::Success:
        return Outcome::Success;
    // The remaining usual outcomes all go into the record as a wrong answer.
    default:
        return Outcome::WrongValue;
    }
}

void Round::DrawDeal() {
    // The deal left on the table is over before anything is drawn.
    if (record_.EndOnTable(secondsBefore_)) {
        // Set before the telling, so a listener finds the ended deal through LastOver while Cards
        // and rules_ still belong to it.
        lastOver_ = record_.Deals().size() - 1;
        Tell(RoundChange::DealOver);
    }
    rules_ = nextRules_; // a change of rules takes effect at a deal
    DealEntry origin;
    origin.dealtAt = clock_();
    // Chosen cards come first, then the day's deals, then the level, then a plain draw. A chosen
    // deal leaves daily_->next alone, so the day's deals resume where they stopped.
    if (chosen_) {
        Cards = *chosen_;
        origin.kind = DealKind::Chosen;
    } else if (daily_) {
        Cards = daily_->deals[static_cast<std::size_t>(daily_->next)];
        origin.kind = DealKind::Daily;
        // Taken before the increment below: the fifth deal is stamped with 4, then next becomes 5
        // and daily_ is dropped.
        origin.daily = DailyPlace{daily_->date, daily_->next};
        if (++daily_->next == DailyDealCount) {
            daily_.reset(); // the deal kind again from the next deal on
        }
    } else if (kind_) {
        Cards = DrawAtLevel(*kind_, *random_, rules_);
        origin.kind = DealKind::AtLevel;
    } else {
        DrawCards(Cards, *random_);
    }
    hint_.reset(); // a new deal starts the hint over
    usualHint_.reset();
    record_.DealStarted(Cards, LevelOf(Cards, rules_), secondsBefore_, rules_, origin);
    Tell(RoundChange::Dealt);
    Tell(RoundChange::Record);
}

void Round::Tick() {
    ++UsedTime;
    Tell(RoundChange::Ticked);
}

RoundVerdict Round::Check(const std::string& expression) {
    RoundVerdict verdict;
    // Before the first deal there are no cards to judge against: the game's
    // own check refuses every expression then, whatever rules are chosen.
    verdict.rules = HasDealt() ? rules_ : RuleSet::Game;
    if (expression.empty()) {
        verdict.game.outcome = Outcome::Empty;
        verdict.usual.outcome = UsualOutcome::Empty;
    } else if (verdict.rules == RuleSet::Usual) {
        verdict.usual = JudgeUsual(expression, Cards);
    } else {
        try {
            verdict.game = CheckAnswer(expression, Cards);
        } catch (const EvalError&) {
            verdict.game = {Outcome::InputError};
        }
    }
    // An exception other than EvalError leaves before this point, so the failed check adds no
    // outcome here.
    record_.AnswerJudged(verdict.Counted(), UsedTime);
    Tell(RoundChange::Record);
    if (verdict.Success() && HasDealt()) {
        lastOver_ = record_.Deals().size() - 1;
        Tell(RoundChange::DealOver);
    }
    return verdict;
}

void Round::CheckFaulted() {
    record_.CheckFaulted();
    Tell(RoundChange::Record);
}

HintStep Round::NextHint() {
    if (!HasDealt()) {
        return {};
    }
    record_.HintShown();
    Tell(RoundChange::Record);
    HintStep step;
    // Asked before the hint is worked out, which would change the result. DrawDeal clears both
    // hints, so at most one is set during a deal.
    const bool first = rules_ == RuleSet::Usual ? !usualHint_ : !hint_;
    if (first) {
        if (rules_ == RuleSet::Usual) {
            usualHint_ = UsualHintFor(Cards);
        } else {
            hint_ = HintFor(Cards);
        }
        nextAnswer_ = 0;
    }
    // The pointers lead into this object, so they hold only until DrawDeal resets the hints.
    step.hint = hint_ ? &*hint_ : nullptr;
    step.usual = usualHint_ ? &*usualHint_ : nullptr;
    if (first) {
        return step;
    }
    const std::size_t count = step.usual ? step.usual->AnswerCount() : step.hint->AnswerCount();
    step.answer = nextAnswer_;
    // With three answers, the presses after the first give 0, 1, 2 and then 0 again. With none,
    // the guard avoids a remainder by zero.
    if (count > 0) {
        nextAnswer_ = (nextAnswer_ + 1) % count;
    }
    return step;
}

void Round::SetKind(std::optional<Level> kind) {
    kind_ = kind;
    Tell(RoundChange::Kind);
}

std::optional<Level> Round::ShownLevel() const {
    if ((!kind_ && !ShownDaily()) || !HasDealt()) {
        return std::nullopt;
    }
    return LevelOf(Cards, rules_);
}

std::optional<DailyPlace> Round::ShownDaily() const {
    const std::vector<DealEntry>& deals = record_.Deals();
    if (deals.empty() || deals.back().end != DealEnd::OnTable) {
        return std::nullopt;
    }
    return deals.back().daily;
}

void Round::SetRules(RuleSet rules) {
    nextRules_ = rules;
    Tell(RoundChange::Rules);
}

void Round::ChooseNext(const CardValues& fromLeft) {
    chosen_ = DrawnFromLeft(fromLeft);
}

void Round::StartDaily(const LocalDate& date) {
    Daily daily{date, {}, 0};
    // All the deals are worked out now, under the rules chosen at this moment, and replace any
    // daily run still unfinished.
    for (const DailyDeal& deal : DailyDeals(date, nextRules_)) {
        daily.deals.push_back(DrawnFromLeft(deal.cards));
    }
    daily_ = std::move(daily);
}

int Round::DailyLeft() const {
    return daily_ ? DailyDealCount - daily_->next : 0;
}

const DealEntry* Round::LastOver() const {
    // An index stays right when the list of deals grows and moves its entries, which a stored
    // pointer would not.
    if (!lastOver_ || *lastOver_ >= record_.Deals().size()) {
        return nullptr;
    }
    return &record_.Deals()[*lastOver_];
}

} // namespace quorvel
