#include "Hint.h"

#include "Solver.h"

namespace quorvel {

Hint HintFor(const CardValues& cards) {
    const auto answers = Solver().Solve(cards);
    Hint hint;
    hint.answers.reserve(answers.size());
    for (const auto& answer : answers) {
        hint.answers.push_back({answer.text, answer.truncated});
    }
    return hint;
}

} // namespace quorvel
