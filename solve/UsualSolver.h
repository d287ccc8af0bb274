// Every distinct answer for a deal under the usual rules (UsualRules.h):
// J, Q and K are 11, 12 and 13, each card exactly once, exact fractions.
//
// Answers are distinct in the same sense as the game's own solver
// (Solver.h). Two expressions are one answer when
// - their canonical trees are equal (SolverExpr.h): chains of + and of *
//   reordered or regrouped, a chain of + and - taken as the terms added and
//   the terms subtracted, a division binary and ordered; or
// - one text comes from the other by taking out parentheses and is still
//   worth 24: the answer did not need them (8*(9/3) and 8*9/3 are one);
// and so on transitively. With exact arithmetic every order of a tree's
// chains is worth the same, so each tree worth 24 is written in every order
// with the parentheses its grouping needs, every subset of those pairs is
// taken out, and the tree of each shorter text worth 24 joins the answer.
// The answer is printed as the simplest text of all its trees (SimplerText),
// so no pair of its parentheses can be taken out.
#pragma once

#include "Cards.h"
#include "UsualRules.h"

#include <optional>
#include <string>
#include <vector>

namespace quorvel {

struct UsualAnswer {
    std::string text; // the printed answer; JudgeUsual gives Success for it
    // The first step of text that is not whole (FirstFractionalStep): the 8/3
    // of 8/(3-8/3). None when every step is a whole number.
    std::optional<FractionalStep> fractional;
    // The canonical forms (keys) of all the trees that this answer stands for.
    std::vector<std::string> forms;
};

// The distinct answers for the deal, empty when it cannot be made: first
// those whose every step is a whole number, then those that pass through a
// fraction; each group simplest first (SimplerText). cards must hold
// CardCount values from LowestCard to HighestCard, else
// std::invalid_argument is thrown; their order does not matter.
std::vector<UsualAnswer> SolveUsual(const CardValues& cards);

} // namespace quorvel
