// A record of made-up deals, the same at every run, for the benchmarks that
// need a full store: a player's sessions spread over three years, levels and
// endings mixed, a run of the day's deals now and then.
#pragma once

#include "DailyDeals.h"
#include "KeptRecord.h"
#include "Store.h"

#include <cstdint>

namespace quorvel::bench {

constexpr int MadeUpDeals = 100000;
constexpr std::uint64_t MadeUpSeed = 20261214;
constexpr std::int64_t MadeUpStart = 1704067200; // 2024-01-01 00:00 UTC
constexpr std::int64_t MadeUpSpan = 3 * 365 * 86400LL;

// The i-th of MadeUpDeals deals, dealt at its place between MadeUpStart and
// MadeUpStart + MadeUpSpan; the rest is drawn from random.
KeptDeal MadeUp(int i, SplitMix64& random);

// Keeps MadeUpDeals made-up deals in store, one write each as the game does,
// drawn from random; false, after saying which deal on standard error, when
// one is not kept.
bool FillMadeUp(Store& store, SplitMix64& random);

} // namespace quorvel::bench
