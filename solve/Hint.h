// What the hint key shows for a deal: whether its four cards make 24, in
// how many ways, and the answers themselves, in the solver's order.
//
// The window says "each card once" of it, and means it: every answer
// counted writes the four cards, each exactly once, as the number check
// reads them (J, Q and K as 1), and no other number. The game's own check is
// laxer. It only asks that each of the first four numbers be a dealt value,
// and reads nothing after the fourth: with 1 1 1 6 it takes 6*6-6-6, and
// with any deal it takes a-a+a-a+24, a being one of the cards. By that check
// every deal could be made, so "cannot" and the count speak of each card
// once; every answer shown is one that the game's check also takes.
//
// The ways are counted as a player counts them. The solver tells apart
// answers that differ only in where a spare 1 multiplies or divides: with
// 5 6 J J it lists (1*5-1)*6, (5-1)*1*6, (5*1-1)*6, (5-1*1)*6 and (5-1)*6/1,
// which a player sees as (5-1)*6 and one card 1 to use up. Here two answers
// are one way when their trees are the same canonical tree (SolverExpr.h)
// once every 1 that stands as a factor of a product or as a divisor is
// taken out ("*1", "1*", "/1" applied to any sub-expression; a product left
// with no factor is 1). Taking them out changes no value on the way, so the
// answers of one way drop the same remainders. Of each way the hint shows
// one answer: the one whose 1s are applied last, nearest the top of its tree
// ((5-1)*1*6 rather than (1*5-1)*6; the sum of the depths of the 1s taken
// out, a factor or divisor of the whole being at depth 1), and among those
// the first in the solver's order. quorvel-solve keeps every form.
//
// The hint holds kinds and values only; the words around them belong to the
// window.
#pragma once

#include "Cards.h"
#include "Level.h"
#include "Solver.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

struct HintAnswer {
    std::string text; // as the player types it, J, Q and K written as 1
    // The divisions of text that drop a remainder (Solver.h), in the order a
    // player works them out: by where they end in text, so that a division
    // inside another (5/2 in 7*7/(5/2)) comes before it. Empty when every
    // division comes out even.
    std::vector<TruncatedDivision> truncated;
};

struct Hint {
    // One answer of Solver for each way, in Solver's order: those whose
    // divisions all come out even first, each part simplest first. Empty when
    // there is none.
    std::vector<HintAnswer> answers;
    // The deal's level (Difficulty.h); none when it cannot be made.
    std::optional<Level> level;

    std::size_t AnswerCount() const { return answers.size(); }
    bool Solvable() const { return !answers.empty(); }
};

// Solves the deal with a solver of its own; the window calls it when the
// hint is first asked for in a deal, not before. J, Q and K count as 1, so a
// deal with a jack has the hint of the same deal with an ace. Throws
// std::invalid_argument when cards is no deal, as before the first deal, when
// it is empty.
Hint HintFor(const CardValues& cards);

} // namespace quorvel
