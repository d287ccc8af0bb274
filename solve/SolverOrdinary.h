// The usual 24-point rules, for comparison with the game's own.
#pragma once

#include "Cards.h"

namespace quorvel {

// Whether 24 can be made by the usual rules: J, Q and K as 11, 12 and 13,
// each card exactly once, + - * / and parentheses, exact fractions (negative
// values allowed on the way), no division by zero.
bool SolvableByOrdinaryRules(const CardValues& cards);

} // namespace quorvel
