// One round of the game, with no window: the cards on the table, the seconds
// counted since the deal, which deals the next one is drawn from (the deal
// kind), the cards the player chose for the next deal, the hint of the deal
// and the record of the session. The windows only show it and pass the
// player's actions on; it tells its listeners what changed.
//
// A deal is two steps, as the window runs it: StartDeal sets the seconds
// back to 0 (without a change to show: the count on the screen stays until
// the next tick), then DrawDeal draws the cards and tells Dealt. Between them
// the window enables its button and its timer.
#pragma once

#include "AnswerCheck.h"
#include "Cards.h"
#include "DailyDeals.h"
#include "Deal.h"
#include "Hint.h"
#include "Level.h"
#include "RuleSet.h"
#include "SessionRecord.h"
#include "UsualHint.h"
#include "UsualRules.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace quorvel {

enum class RoundChange {
    Dealt,  // new cards are on the table
    Ticked, // the seconds went up by one
    Kind,   // the deal kind changed
    Rules,  // the rules chosen for the next deal changed
    Record, // the record changed
    // A deal ended, solved or dealt again (LastOver): told before the next
    // deal is drawn, so that what listens keeps it before anything else happens.
    DealOver,
};

// A check's verdict under the rules of the deal on the table: game under
// the game's own rules, usual under the usual ones.
struct RoundVerdict {
    RuleSet rules = RuleSet::Game;
    Verdict game;
    UsualVerdict usual;

    bool Success() const;
    // The outcome as the record counts it: Success, Empty, or a wrong answer.
    Outcome Counted() const;
};

// What a press of the hint shows: the hint of the rules of the deal on the
// table, hint or usual; neither before the first deal.
struct HintStep {
    const Hint* hint = nullptr;
    const UsualHint* usual = nullptr;
    // The answer shown, or none for the first press of a deal, which says
    // whether the deal can be made and in how many ways.
    std::optional<std::size_t> answer;

    bool Dealt() const { return hint || usual; }
};

class Round {
  public:
    using Listener = std::function<void(RoundChange)>;
    // The time now, in UTC seconds since 1970.
    using Clock = std::function<std::int64_t()>;

    // clock stamps each deal; by default the system's.
    explicit Round(std::unique_ptr<RandomSource> random, Clock clock = {});

    // Listeners are told in the order they were added, until they stop
    // listening with the number Listen gave them.
    int Listen(Listener listener);
    void StopListening(int listener);

    // Cards is empty until the first deal and holds four values from then
    // on, in the order drawn: PlaceFromLeft says where each lies.
    bool HasDealt() const { return !Cards.empty(); }
    const CardValues& DealtCards() const { return Cards; }
    CardValues CardsFromLeft() const;
    // The number the card at place (from the left) counts for in an answer;
    // none before the first deal.
    std::optional<std::int32_t> CountedAt(std::size_t placeFromLeft) const;
    std::int32_t Seconds() const { return UsedTime; }

    // The deal's two steps (see above).
    void StartDeal();
    void DrawDeal();

    // One tick of the one-second timer.
    void Tick();

    // Judges a non-empty expression under the rules of the deal on the table
    // (the game's own before the first deal) and keeps its outcome in the
    // record. Under the game's own rules an
    // expression the evaluator or the number check refuses gives InputError.
    // Anything else thrown is a fault of the program: it goes on to the
    // caller, who reports it with CheckFaulted.
    RoundVerdict Check(const std::string& expression);
    void CheckFaulted();

    // A press of the hint: the first of a deal works the hint out; each one
    // after shows the next answer, and after the last the first again.
    HintStep NextHint();

    // The deal kind: the level the next deals must have, or none for any
    // deal. Lasts until changed.
    std::optional<Level> Kind() const { return kind_; }
    void SetKind(std::optional<Level> kind);
    // The level the window shows: the deal's, while a level is chosen or
    // while the deal is one of the day's.
    std::optional<Level> ShownLevel() const;
    // Where the deal on the table stands among the day's five; none for any
    // other deal.
    std::optional<DailyPlace> ShownDaily() const;

    // The rules: those of the deal on the table (before the first deal, the
    // ones chosen), and the ones chosen, which the next deal takes.
    RuleSet Rules() const { return HasDealt() ? rules_ : nextRules_; }
    RuleSet NextRules() const { return nextRules_; }
    void SetRules(RuleSet rules);

    // Cards typed from the left, for the next deal only, until Forget.
    void ChooseNext(const CardValues& fromLeft);
    void ForgetChosen() { chosen_.reset(); }

    // The day's five deals (DailyDeals.h) under the rules chosen: the next
    // five deals are they, one after another, whatever the deal kind; then
    // the deal kind again. DailyLeft says how many are still to come.
    void StartDaily(const LocalDate& date);
    int DailyLeft() const;

    // The deal that ended last, once DealOver was told; none before.
    const DealEntry* LastOver() const;

    const SessionRecord& Record() const { return record_; }

  private:
    void Tell(RoundChange change);

    std::unique_ptr<RandomSource> random_;
    Clock clock_;
    std::vector<std::pair<int, Listener>> listeners_;
    int lastListener_ = 0;

    CardValues Cards;
    std::int32_t UsedTime = 0;
    std::int32_t secondsBefore_ = 0; // of the deal a new one replaces

    std::optional<Level> kind_;
    std::optional<CardValues> chosen_; // in the order drawn

    struct Daily {
        LocalDate date;
        std::vector<CardValues> deals; // in the order drawn
        int next = 0;
    };
    std::optional<Daily> daily_;
    std::optional<std::size_t> lastOver_;

    RuleSet rules_ = RuleSet::Game;
    RuleSet nextRules_ = RuleSet::Game;

    std::optional<Hint> hint_;
    std::optional<UsualHint> usualHint_;
    std::size_t nextAnswer_ = 0;

    SessionRecord record_;
};

} // namespace quorvel
