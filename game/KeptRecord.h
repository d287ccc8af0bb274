// The record kept across sessions: every deal as the store gives it back,
// and what the record window shows from it (best times by level, the
// learning curve, days played and the streak, the daily deals' results).
// Kinds and values only; the store (store/) reads and writes the deals.
#pragma once

#include "Cards.h"
#include "Level.h"
#include "LocalDate.h"
#include "RuleSet.h"
#include "SessionRecord.h"

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace quorvel {

// One deal as the store keeps it: the session record's entry (DealKind and
// DailyPlace are there too). end is Solved or DealtAgain for a deal that is
// over, OnTable for one still on the table when the game closed.
using KeptDeal = DealEntry;

// A solve counts for the best times and the curve when it has a level and
// the player did not choose the cards: typed cards are known before the
// count starts.
bool CountsForTimes(const KeptDeal& deal);

// The fastest solves kept for each level.
constexpr int BestCount = 10;

struct BestSolve {
    std::int32_t seconds = 0;
    std::array<std::int32_t, CardCount> cards{};
    std::int64_t dealtAt = 0;
};

// For each level (indexed by Level), the BestCount fastest solves under the
// rules, fastest first; of equal times the one dealt first comes first.
using BestTimes = std::array<std::vector<BestSolve>, LevelCount>;
BestTimes BestTimesOf(const std::vector<KeptDeal>& deals, RuleSet rules);

// Where the solve stands among the best of its level and rules when it
// joins the earlier deals: 0 for a new fastest, up to BestCount - 1;
// nullopt when it does not count for times or is slower than the ten. A time
// equal to an earlier one comes after it.
std::optional<int> BestPlace(const std::vector<KeptDeal>& earlier, const KeptDeal& solve);

// A new best: faster than every earlier solve of its level and rules (the
// first solve of a level is one).
bool IsNewBest(const std::vector<KeptDeal>& earlier, const KeptDeal& solve);

// The learning curve: the median solve time of each level over each ISO
// week, or over each day while the solves span fewer than CurveWeeksAtLeast
// weeks. Only periods with a solve have a point, in order.
constexpr int CurveWeeksAtLeast = 3;
enum class CurveStep { Day, Week };

struct CurvePoint {
    LocalDate start; // the day, or the Monday of the week
    IsoWeek week;    // the week that holds start
    std::array<std::optional<double>, LevelCount> medianSeconds;
    std::array<int, LevelCount> solves{};
};

struct LearningCurve {
    CurveStep step = CurveStep::Day;
    std::vector<CurvePoint> points;
};

LearningCurve LearningCurveOf(const std::vector<KeptDeal>& deals, RuleSet rules,
                              const LocalDateOf& localDate);

// Days with at least one deal dealt (under any rules), and the current
// streak: the run of consecutive such days that ends today, or yesterday
// when nothing has been dealt yet today (the streak lives until the day
// ends); 0 otherwise.
struct DaysPlayed {
    int days = 0;
    int streak = 0;
};
DaysPlayed DaysPlayedOf(const std::vector<KeptDeal>& deals, const LocalDateOf& localDate,
                        const LocalDate& today);

// A day's result: the first complete run of its daily deals under the rules,
// that is, the deals 0 to 4 of the date dealt one after another (other
// kinds of deals may come in between) and each solved or dealt again. A run
// is broken by a daily deal of the date out of turn or left on the table;
// deal 0 starts a new run. Deals are taken in the order of the list (the
// order dealt, as the store gives them back).
struct DailyResult {
    LocalDate date;
    std::int32_t totalSeconds = 0;
    int solved = 0;
};

// Every date with a result, in date order.
std::vector<DailyResult> DailyResultsOf(const std::vector<KeptDeal>& deals, RuleSet rules);
std::optional<DailyResult> DailyResultOf(const std::vector<KeptDeal>& deals, RuleSet rules,
                                         const LocalDate& date);

// The consecutive dates with a result, ending today, or yesterday while
// today has none yet.
int DailyStreak(const std::vector<KeptDeal>& deals, RuleSet rules, const LocalDate& today);

} // namespace quorvel
