#include "Hint.h"

#include "Difficulty.h"
#include "Solver.h"

#include <algorithm>
#include <utility>

namespace quorvel {

Hint HintFor(const CardValues& cards) {
    const auto answers = Solver().Solve(cards);
    Hint hint;
    hint.answers.reserve(answers.size());
    for (const auto& answer : answers) {
        std::vector<TruncatedDivision> truncated = answer.truncated;
        // Stretches of one text either nest or lie apart, and no two end
        // at the same byte: the order of their ends is the order of working
        // them out.
        std::sort(truncated.begin(), truncated.end(),
                  [](const TruncatedDivision& a, const TruncatedDivision& b) {
                      return a.position + a.text.size() < b.position + b.text.size();
                  });
        hint.answers.push_back({answer.text, std::move(truncated)});
    }
    hint.level = LevelOf(cards);
    return hint;
}

} // namespace quorvel
