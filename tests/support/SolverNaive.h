// The brute-force way to answer a deal, kept as the yardstick for Solver:
// write out every raw expression and let the game judge each one.
#pragma once

#include "Cards.h"

#include <string>
#include <vector>

namespace quorvel {

// Every order of the four cards (24, equal cards not merged), every choice of
// three operators (64) and every grouping of four operands (5), written
// with all the grouping's parentheses: 7680 texts. The cards are written as
// the number check reads them, J, Q and K as 1.
std::vector<std::string> RawExpressions(const CardValues& cards);

// Those raw expressions that Judge answers with success, duplicates and all.
std::vector<std::string> NaiveAnswers(const CardValues& cards);

} // namespace quorvel
