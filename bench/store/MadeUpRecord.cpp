/*
 * Builds each deal from its index and one shared random generator, then stores the deals in time
 * order up to the first refusal; the draws must keep their order for the record to repeat.
 */
#include "MadeUpRecord.h"

#include <cstdio>

namespace quorvel::bench {

KeptDeal MadeUp(int i, SplitMix64& random) {
    KeptDeal deal;
    // Multiplying before dividing keeps the fraction: deals lie 946.08 s apart, so deal 1 falls
    // 946 s after the start.
    deal.dealtAt = MadeUpStart + MadeUpSpan * i / MadeUpDeals;
    deal.rules = DrawBelow(random, 10) == 0 ? RuleSet::Usual : RuleSet::Game;
    deal.kind = static_cast<DealKind>(DrawBelow(random, 3));
    for (auto& card : deal.cards) {
        card = static_cast<std::int32_t>(DrawBelow(random, 13) + 1);
    }
    if (DrawBelow(random, 20) != 0) {
        deal.level = static_cast<Level>(DrawBelow(random, 3));
    }
    deal.end = DrawBelow(random, 5) == 0 ? DealEnd::DealtAgain : DealEnd::Solved;
    deal.seconds = static_cast<std::int32_t>(5 + DrawBelow(random, 300));
    deal.wrongAnswers = static_cast<int>(DrawBelow(random, 3));
    deal.hints = static_cast<int>(DrawBelow(random, 2));
    // Deal 52 gets place 2; replacing the kind already drawn leaves later draws unchanged.
    if (i % 50 < 5) {
        deal.kind = DealKind::Daily;
        deal.daily = DailyPlace{DateOfDay(deal.dealtAt / 86400), i % 50};
    }
    return deal;
}

bool FillMadeUp(Store& store, SplitMix64& random) {
    for (int i = 0; i < MadeUpDeals; ++i) {
        if (!store.Keep(MadeUp(i, random))) {
            std::fprintf(stderr, "deal %d not kept\n", i);
            return false;
        }
    }
    return true;
}

} // namespace quorvel::bench
