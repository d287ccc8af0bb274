// Every distinct answer for a deal that uses each card once.
//
// An answer writes each of the four cards once, as the number check reads
// it (J, Q and K as 1), with + - * / and parentheses, and the game's own
// verdict (Judge) answers it with its success message. Each card once is the
// solver's own rule, stricter than the number check, which wants only each
// of the first four numbers to be a dealt value (a card may serve twice,
// another not at all, and numbers after the fourth go unchecked); texts
// that pass only by that leeway are no answers here. The search follows the
// game's arithmetic to find candidates: division truncates, a negative
// intermediate value or a zero divisor fails. What is reported is only what
// Judge has confirmed.
//
// Answers are distinct. Two expressions are one answer when
// - their canonical trees are equal (SolverExpr.h): chains of + and of *
//   reordered or regrouped, a chain of + and - taken as the terms added and
//   the terms subtracted; or
// - one text comes from the other by taking out parentheses and still
//   succeeds: the answer did not need them;
// and so on transitively. Each tree worth 24 is written in every order of its
// chains with the parentheses its grouping needs; every subset of those
// pairs is taken out, and the tree of each shorter text that Judge accepts
// joins the same answer. The answer is printed as the simplest succeeding
// text of all its trees, so no pair of its parentheses can be taken out.
#pragma once

#include "Cards.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace quorvel {

// A division of an answer that leaves a remainder, which the game drops:
// 3/8 in 3*8+3/8 is 0 here.
struct TruncatedDivision {
    // The division as it stands in the answer, its whole dividend, the sign
    // and its divisor: 3/8 in 3*8+3/8, (1+3)/8, and 2*7/3 (operators of one
    // level group from the left, so 2*7 is the dividend). The game gives
    // this text alone the value below.
    std::string text;
    std::size_t position = 0;  // where text starts in the answer
    std::int32_t dividend = 0; // 14 for 2*7/3
    std::int32_t divisor = 0;  // 3 for 2*7/3
    std::int32_t value = 0;    // the quotient, truncated: 4 for 2*7/3
};

struct Answer {
    std::string text; // the printed answer; Judge gives Success for it
    // The divisions of text that drop a remainder, in the order of their
    // signs, as the tree read from text has them; empty when every division
    // comes out even.
    std::vector<TruncatedDivision> truncated;
    // The canonical forms (keys) of all the trees that this answer stands for;
    // the text of each of them succeeds in the game as well.
    std::vector<std::string> forms;
};

// "Simplest first": fewer pairs of parentheses, then fewer divisions, then
// fewer subtractions, then the texts byte by byte, numbers by value. Picks the
// text of an answer, and orders the answers within each group of Solve.
bool SimplerText(const std::string& a, const std::string& b);

class Solver {
  public:
    // The distinct answers for the deal; empty when the deal cannot be made.
    // First come the answers whose every division comes out even, as the game
    // works through the answer's text, then those that rely on a remainder
    // being dropped (3*8+3/8); each group simplest first (SimplerText). So
    // the first answer is the one to show a player.
    // cards must hold CardCount values from LowestCard to HighestCard, else
    // std::invalid_argument is thrown. Deals that the number check sees alike
    // (J, Q and K being 1) share one search; every answer handed out is
    // judged again with the deal's own cards.
    std::vector<Answer> Solve(const CardValues& cards);

  private:
    std::map<CountedCards, std::vector<Answer>> bySeenValues_;
};

// The 1820 multisets of four card values, each sorted ascending, in
// lexicographic order.
std::vector<CardValues> AllDeals();

} // namespace quorvel
