// The words of the session record: levels, how a deal ended, the cards as
// their faces show them, and the record as tab-separated text.
#pragma once

#include "Level.h"
#include "RuleSet.h"
#include "SessionRecord.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace quorvel {

// 简单, 中等, 困难; 各用一次无解 for a deal that cannot be made with each card once.
QString LevelName(std::optional<Level> level);

// A group of the sums under rules that are not the game's own: "通常规则：简单".
QString RulesGroupName(RuleSet rules, std::optional<Level> level);

// One character that marks the level on the chart, beside its colour.
QString LevelLetter(std::optional<Level> level);

// 已解出, 已跳过, 进行中.
QString EndName(DealEnd end);

// The faces the player saw, from the left, e.g. "A 5 J 10".
QString CardsText(const DealEntry& deal);

// "12 秒": a count of seconds, and a mean with one decimal.
QString SecondsText(std::int32_t seconds);
QString MeanSecondsText(double seconds);

// The column titles of the list of deals, and one row of it. The level and
// the seconds of the deal on the table stay empty: its level would give
// something away, and its seconds are still counting.
QStringList DealHeaders();
QStringList DealColumns(int number, const DealEntry& deal);

// The header line and one line per deal, tab-separated, each line ended by
// a newline: for a spreadsheet.
QString RecordText(const SessionRecord& record);

} // namespace quorvel
