// The words of the main window's boxes: the close question, the refused
// character, and what the answer check and the hint give as kinds and values,
// put into the player's language.
#pragma once

#include "AnswerCheck.h"
#include "Hint.h"
#include "Level.h"
#include "MessageBoxes.h"
#include "Round.h"
#include "RuleSet.h"
#include "UsualHint.h"
#include "UsualRules.h"

#include <QKeySequence>

#include <cstddef>

namespace quorvel {

// The name of a key as the player reads it ("F2").
QString KeyName(const QKeySequence& key);

// The question before the main window closes (OK and Cancel).
Message QuitQuestionMessage();

// The warning on a character that the expression box refuses.
Message InvalidCharacterMessage();

// The box of a verdict of the Calculate button: under the game's own rules,
// under the usual ones, and under the rules the round judged by. cards are
// the deal's, in the order drawn.
Message VerdictMessage(const Verdict& verdict);
Message UsualVerdictMessage(const UsualVerdict& verdict);
Message VerdictMessage(const RoundVerdict& verdict);

// The hint asked for before the first deal; dealKey is the key that deals.
Message HintBeforeDealMessage(const QKeySequence& dealKey);

// The first box of a deal: whether the cards make 24, in how many ways, and
// the deal's level when it has one.
Message HintCountMessage(const Hint& hint, const QKeySequence& dealKey,
                         const QKeySequence& hintKey);
Message HintCountMessage(const UsualHint& hint, const QKeySequence& dealKey,
                         const QKeySequence& hintKey);

// "难度：简单": the level of the deal on the table, as a screen reader names it.
QString LevelText(Level level);

// "难度：★★☆": the level as one to LevelCount filled marks out of LevelCount.
QString LevelMarksText(Level level);
// The same for one of the day's five deals (index from 0): "今日2/5 难度：★★☆",
// and in words.
QString DailyMarksText(Level level, int index);
QString DailyText(Level level, int index);

// The box of a later press in the deal: the answer at index (from 0) with its
// place among all of them, and a line for each of its divisions that drops a
// remainder; for a deal that cannot be made, the first box again.
Message HintAnswerMessage(const Hint& hint, std::size_t index, const QKeySequence& dealKey,
                          const QKeySequence& hintKey);
// Under the usual rules the line names the answer's first step that is not
// whole, where the game's own names a dropped remainder.
Message HintAnswerMessage(const UsualHint& hint, std::size_t index, const QKeySequence& dealKey,
                          const QKeySequence& hintKey);

// The rules by name ("通常规则"), and the mark beside the level that says
// which rules are in force, or which the next deal takes; empty for the
// game's own rules with no change coming, where the window shows nothing.
QString RulesName(RuleSet rules);
QString RulesMarkText(RuleSet inForce, RuleSet next);

} // namespace quorvel
