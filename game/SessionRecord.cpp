/*
 * Keeps the deals as a list in which only the last entry can still be on the table. DealStarted
 * closes the entry before and appends a new one; answers, hints and faults reach that entry
 * through OnTable and change nothing once it is over. The totals are not stored but summed from
 * the list at each call, with a predicate choosing the group.
 */
#include "SessionRecord.h"

#include <algorithm>

namespace quorvel {

namespace {

// Solves in 30 and 50 seconds and one deal dealt again give played 3, solved 2, mean 40 and best
// 30; the seconds of the unsolved deal enter neither mean nor best.
template <typename Pick> RecordTotals Sum(const std::vector<DealEntry>& deals, Pick pick) {
    RecordTotals totals;
    std::int64_t solvedSeconds = 0;
    for (const DealEntry& deal : deals) {
        if (deal.end == DealEnd::OnTable || !pick(deal)) {
            continue;
        }
        ++totals.played;
        if (deal.end != DealEnd::Solved) {
            continue;
        }
        ++totals.solved;
        solvedSeconds += deal.seconds;
        // For the first solve value_or supplies the deal's own time, so it is compared with itself
        // and becomes the best.
        totals.bestSeconds = std::min(totals.bestSeconds.value_or(deal.seconds), deal.seconds);
    }
    if (totals.solved > 0) {
        totals.meanSeconds = static_cast<double>(solvedSeconds) / totals.solved;
    }
    return totals;
}

} // namespace

void SessionRecord::DealStarted(const CardValues& cards, std::optional<Level> level,
                                std::int32_t secondsOfDealBefore, RuleSet rules) {
    DealStarted(cards, level, secondsOfDealBefore, rules, DealEntry{});
}

bool SessionRecord::EndOnTable(std::int32_t seconds) {
    DealEntry* deal = OnTable();
    if (!deal) {
        return false;
    }
    deal->end = DealEnd::DealtAgain;
    deal->seconds = seconds;
    return true;
}

void SessionRecord::DealStarted(const CardValues& cards, std::optional<Level> level,
                                std::int32_t secondsOfDealBefore, RuleSet rules,
                                const DealEntry& origin) {
    // Checked before anything changes, so that a rejected deal does not end the one on the table.
    RequireDeal(cards);
    DealEntry entry;
    entry.dealtAt = origin.dealtAt;
    entry.kind = origin.kind;
    entry.daily = origin.daily;
    const CardValues fromLeft = FromLeft(cards);
    std::copy(fromLeft.begin(), fromLeft.end(), entry.cards.begin());
    entry.level = level;
    entry.rules = rules;
    // Has to come before push_back: OnTable looks at the last entry only, so the older deal could
    // no longer be reached and would stay open. A deal already solved keeps its own time.
    EndOnTable(secondsOfDealBefore);
    deals_.push_back(entry);
}

void SessionRecord::AnswerJudged(Outcome outcome, std::int32_t seconds) {
    DealEntry* deal = OnTable();
    if (!deal) {
        return;
    }
    switch (outcome) {
    case Outcome::Empty:
        return;
    case Outcome::Success:
        // From here OnTable finds nothing, so later answers and hints are ignored until the next
        // DealStarted.
        deal->end = DealEnd::Solved;
        deal->seconds = seconds;
        return;
    case Outcome::NumberNotDealt:
    case Outcome::WrongValue:
    case Outcome::InputError:
        ++deal->wrongAnswers;
        return;
    }
}

void SessionRecord::HintShown() {
    if (DealEntry* deal = OnTable()) {
        ++deal->hints;
    }
}

void SessionRecord::CheckFaulted() {
    if (DealEntry* deal = OnTable()) {
        ++deal->faults;
    }
}

RecordTotals SessionRecord::Overall() const {
    return Sum(deals_, [](const DealEntry&) { return true; });
}

RecordTotals SessionRecord::ForLevel(std::optional<Level> level) const {
    // Two empty optionals compare equal, so nullopt picks exactly the deals without a level.
    return Sum(deals_, [level](const DealEntry& deal) { return deal.level == level; });
}

RecordTotals SessionRecord::ForLevel(RuleSet rules, std::optional<Level> level) const {
    return Sum(deals_, [rules, level](const DealEntry& deal) {
        return deal.rules == rules && deal.level == level;
    });
}

// Unlike the totals, this counts the deal on the table too.
bool SessionRecord::Played(RuleSet rules) const {
    return std::any_of(deals_.begin(), deals_.end(),
                       [rules](const DealEntry& deal) { return deal.rules == rules; });
}

// The pointer goes into deals_, and a push_back may move the entries, so use it at once and do not
// keep it.
DealEntry* SessionRecord::OnTable() {
    if (deals_.empty() || deals_.back().end != DealEnd::OnTable) {
        return nullptr;
    }
    return &deals_.back();
}

} // namespace quorvel
