#include "Hint.h"

#include "Difficulty.h"
#include "Solver.h"

namespace quorvel {

Hint HintFor(const CardValues& cards) {
    const auto answers = Solver().Solve(cards);
    Hint hint;
    hint.answers.reserve(answers.size());
    for (const auto& answer : answers) {
        hint.answers.push_back({answer.text, answer.truncated});
    }
    if (const auto difficulty = DifficultyOf(cards)) {
        hint.level = difficulty->level;
    }
    return hint;
}

} // namespace quorvel
