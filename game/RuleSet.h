// Which rules a deal is played by: the game's own (AnswerCheck.h: integer
// division, nothing below zero, A J Q K count 1, the first four numbers
// checked) or the usual ones (UsualRules.h: exact fractions, J Q K are 11 12
// 13, every card exactly once). The game's own are the default.
#pragma once

namespace quorvel {

enum class RuleSet { Game, Usual };

} // namespace quorvel
