// What the hint key shows for a deal: whether its four cards make 24, in
// how many distinct ways, and the first answer of the solver.
//
// Its boxes say "each card once" (各用一次), and mean it: every answer
// counted writes the four cards, each exactly once, as the number check
// reads them (J, Q and K as 1), and no other number. The game's own check is
// laxer. It only asks that each of the first four numbers be a dealt value,
// and reads nothing after the fourth: with 1 1 1 6 it takes 6*6-6-6, and
// with any deal it takes a-a+a-a+24, a being one of the cards. By that check
// every deal could be made, so "cannot" and the count speak of each card
// once; every answer shown is one that the game's check also takes.
#pragma once

#include "Cards.h"
#include "Message.h"

#include <cstddef>
#include <string>

namespace quorvel {

struct Hint {
    std::size_t answerCount = 0; // the distinct answers of Solver; 0 when there is none
    std::string answer;          // the first of them, as the player types it; empty when none

    bool Solvable() const { return answerCount > 0; }
};

// Solves the deal with a solver of its own; the window calls it when the
// hint is first asked for in a deal, not before. cards may hold the values
// as dealt or as the number check has left them (J, Q and K rewritten to 1):
// both give the same hint. Throws std::invalid_argument when cards is no
// deal, as before the first deal, when it is empty.
Hint HintFor(const CardValues& cards);

// The box for a hint asked for before the first deal.
Message HintBeforeDealMessage();

// The first box of a deal: whether the cards make 24 and in how many ways.
Message HintCountMessage(const Hint& hint);

// The box of every later press in the deal: the answer followed by "=24";
// for a deal that cannot be made, the first box again.
Message HintAnswerMessage(const Hint& hint);

} // namespace quorvel
