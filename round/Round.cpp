#include "Round.h"

#include "Difficulty.h"
#include "Evaluator.h"

#include <algorithm>
#include <utility>

namespace quorvel {

Round::Round(std::unique_ptr<RandomSource> random) : random_(std::move(random)) {}

int Round::Listen(Listener listener) {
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
    secondsBefore_ = UsedTime;
    UsedTime = 0;
}

void Round::DrawDeal() {
    if (chosen_) {
        Cards = *chosen_;
    } else if (kind_) {
        Cards = DrawAtLevel(*kind_, *random_);
    } else {
        DrawCards(Cards, *random_);
    }
    hint_.reset(); // a new deal starts the hint over
    record_.DealStarted(Cards, LevelOf(Cards), secondsBefore_);
    Tell(RoundChange::Dealt);
    Tell(RoundChange::Record);
}

void Round::Tick() {
    ++UsedTime;
    Tell(RoundChange::Ticked);
}

Verdict Round::Check(const std::string& expression) {
    Verdict verdict{Outcome::Empty};
    if (!expression.empty()) {
        try {
            verdict = CheckAnswer(expression, Cards);
        } catch (const EvalError&) {
            verdict = {Outcome::InputError};
        }
    }
    record_.AnswerJudged(verdict.outcome, UsedTime);
    Tell(RoundChange::Record);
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
    if (!hint_) {
        hint_ = HintFor(Cards);
        nextAnswer_ = 0;
        return {&*hint_, std::nullopt};
    }
    const std::size_t shown = nextAnswer_;
    if (hint_->Solvable()) {
        nextAnswer_ = (nextAnswer_ + 1) % hint_->AnswerCount();
    }
    return {&*hint_, shown};
}

void Round::SetKind(std::optional<Level> kind) {
    kind_ = kind;
    Tell(RoundChange::Kind);
}

std::optional<Level> Round::ShownLevel() const {
    if (!kind_ || !HasDealt()) {
        return std::nullopt;
    }
    return LevelOf(Cards);
}

void Round::ChooseNext(const CardValues& fromLeft) {
    chosen_ = DrawnFromLeft(fromLeft);
}

} // namespace quorvel
