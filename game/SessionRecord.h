// What happened to each deal of this session, kept in memory only: the
// record window lists it, and nothing of it outlives the program.
#pragma once

#include "AnswerCheck.h"
#include "Cards.h"
#include "Level.h"
#include "LocalDate.h"
#include "RuleSet.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

enum class DealEnd {
    OnTable,    // the deal being played now
    Solved,     // a right answer
    DealtAgain, // left for a new deal (F2, the button, a chosen deal)
};

// How the deal was chosen: the game's own draw, a deal of a level, cards the
// player typed, or one of the day's five deals.
enum class DealKind { Any, AtLevel, Chosen, Daily };

// The day's five deals, numbered 0 to 4 in the order they are dealt.
constexpr int DailyDealCount = 5;

struct DailyPlace {
    LocalDate date;
    int index = 0; // 0 to DailyDealCount - 1
};

struct DealEntry {
    std::int64_t dealtAt = 0; // UTC seconds since 1970
    DealKind kind = DealKind::Any;
    std::optional<DailyPlace> daily; // for DealKind::Daily
    // From the left as the table shows them (FromLeft), J, Q and K as 11 to 13.
    std::array<std::int32_t, CardCount> cards{};
    RuleSet rules = RuleSet::Game; // the rules it was played by
    std::optional<Level> level;    // under those rules; none when they cannot make it
    DealEnd end = DealEnd::OnTable;
    std::int32_t seconds = 0; // the count when the deal ended; 0 while on the table
    int wrongAnswers = 0;     // checked answers that were neither right nor empty
    int hints = 0;            // hint presses
    // Checks that failed through a fault of the program, not of the answer:
    // the player saw the input-error box, but no wrong answer is counted.
    int faults = 0;
};

// The sums over a group of deals. Only deals that are over count: the one on
// the table would give its level away in the sums by level.
struct RecordTotals {
    int played = 0; // solved or dealt again
    int solved = 0;
    std::optional<double> meanSeconds;       // of the solved deals; none without one
    std::optional<std::int32_t> bestSeconds; // the fastest solve
};

// The groups the sums are kept by, in the order they are listed: each level,
// then the deals that cannot be made with each card once.
constexpr std::array<std::optional<Level>, LevelCount + 1> RecordGroups = {
    Level::Easy, Level::Medium, Level::Hard, std::nullopt};

class SessionRecord {
  public:
    // A new deal is on the table. The deal before it, if it was still on the
    // table, ends as dealt again after secondsOfDealBefore. cards are the
    // four values in the order drawn; anything but a deal throws
    // std::invalid_argument and leaves the record as it was.
    void DealStarted(const CardValues& cards, std::optional<Level> level,
                     std::int32_t secondsOfDealBefore, RuleSet rules = RuleSet::Game);
    // The same, with where the deal came from (its time, kind and daily place)
    // in origin; origin's cards and results are not read.
    void DealStarted(const CardValues& cards, std::optional<Level> level,
                     std::int32_t secondsOfDealBefore, RuleSet rules, const DealEntry& origin);

    // Ends the deal on the table, if there is one, as dealt again after
    // seconds; true when it did.
    bool EndOnTable(std::int32_t seconds);

    // A Calculate on the deal on the table: Success ends it as solved after
    // seconds; NumberNotDealt, WrongValue and InputError count as a wrong
    // answer; Empty (the box was empty) counts as nothing.
    void AnswerJudged(Outcome outcome, std::int32_t seconds);

    // A press of the hint on the deal on the table.
    void HintShown();

    // A check on the deal on the table that failed through a fault.
    void CheckFaulted();

    // Every deal in the order dealt; the last may be on the table.
    const std::vector<DealEntry>& Deals() const { return deals_; }
    bool Empty() const { return deals_.empty(); }

    // The deals that are over, all of them or those of one group; nullopt
    // as level means the deals that cannot be made with each card once.
    RecordTotals Overall() const;
    RecordTotals ForLevel(std::optional<Level> level) const;
    RecordTotals ForLevel(RuleSet rules, std::optional<Level> level) const;
    // Whether any deal was played by these rules.
    bool Played(RuleSet rules) const;

  private:
    DealEntry* OnTable();

    std::vector<DealEntry> deals_;
};

} // namespace quorvel
