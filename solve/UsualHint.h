// What the hint key shows for a deal under the usual rules (UsualRules.h):
// whether its four cards make 24, in how many distinct ways, and the
// answers themselves in UsualSolver's order, each with its first step that
// is no whole number, which the window names ("8/3 is not whole") where the
// game's own hint names a dropped remainder. Kinds and values only; the
// words around them belong to the window.
#pragma once

#include "Cards.h"
#include "Level.h"
#include "UsualRules.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace quorvel {

struct UsualHintAnswer {
    std::string text; // as the player types it, J, Q and K as 11, 12 and 13
    // The first step of text that is not whole: its stretch of text, where
    // it starts, and its exact value (8/3 for the 8/3 of 8/(3-8/3)). None
    // when every step is a whole number.
    std::optional<FractionalStep> fractional;
};

struct UsualHint {
    // The distinct answers, those in whole numbers first, each part
    // simplest first. Empty when there is none.
    std::vector<UsualHintAnswer> answers;
    // The deal's level under the usual rules (UsualDifficulty.h); none when
    // they cannot make it.
    std::optional<Level> level;

    std::size_t AnswerCount() const { return answers.size(); }
    bool Solvable() const { return !answers.empty(); }
};

// Solves the deal under the usual rules; the window calls it when the hint
// is first asked for in a deal. Throws std::invalid_argument when cards is
// no deal (empty before the first deal).
UsualHint UsualHintFor(const CardValues& cards);

} // namespace quorvel
