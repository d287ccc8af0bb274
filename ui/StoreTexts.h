// The words of the kept record: why it cannot be kept, the new best time,
// and the counts of days.
#pragma once

#include "KeptRecord.h"
#include "Level.h"
#include "Store.h"

#include <QString>

#include <cstdint>

namespace quorvel {

// One sentence: the record cannot be kept, and why. path is the record's
// file, named where it helps the player find it (its folder when the folder
// is what fails).
QString StoreFaultText(StoreFault fault, const QString& path);

// The status line for a new fastest solve of a level, e.g. 新纪录：简单难度最快用时12秒.
QString NewBestText(Level level, std::int32_t seconds);

// Days played and the current streak, one sentence.
QString DaysPlayedText(const DaysPlayed& played);

// The days with a result of the daily deals and their streak, one sentence.
QString DailyDaysText(int days, int streak);

} // namespace quorvel
