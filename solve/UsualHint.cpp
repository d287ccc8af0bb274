/*
 * Turns the solver's answers for a deal into the window's hint, in the same order but without
 * their canonical forms.
 */
#include "UsualHint.h"

#include "UsualDifficulty.h"
#include "UsualSolver.h"

#include <utility>

namespace quorvel {

UsualHint UsualHintFor(const CardValues& cards) {
    // Comes first, so cards that are no deal throw here.
    auto answers = SolveUsual(cards);
    UsualHint hint;
    hint.answers.reserve(answers.size());
    for (auto& answer : answers) {
        hint.answers.push_back({std::move(answer.text), std::move(answer.fractional)});
    }
    if (const auto difficulty = UsualDifficultyOf(cards)) {
        hint.level = difficulty->level;
    }
    return hint;
}

} // namespace quorvel
