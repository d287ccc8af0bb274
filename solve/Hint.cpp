#include "Hint.h"

#include "Solver.h"
#include "SolverExpr.h"

namespace quorvel {

namespace {

// The divisions of the answer that the game works out with a remainder
// dropped, read from the answer's own tree: each sign with the dividend and
// the divisor that the game computes for it there.
std::vector<TruncatedDivision> TruncatedIn(const std::string& answer, solver::ExprPool& pool,
                                           std::vector<solver::DivisionSpan>& spans) {
    std::vector<TruncatedDivision> truncated;
    if (answer.find('/') == std::string::npos) {
        return truncated;
    }
    solver::ParseExpr(answer, pool, spans);
    for (const auto& span : spans) {
        const auto& quotient = *span.quotient;
        if (quotient.terms[0]->value % quotient.terms[1]->value != 0) {
            truncated.push_back({answer.substr(span.begin, span.end - span.begin), span.begin,
                                 static_cast<std::int32_t>(quotient.value)});
        }
    }
    return truncated;
}

} // namespace

Hint HintFor(const CardValues& cards) {
    const auto answers = Solver().Solve(cards);
    solver::ExprPool pool;
    std::vector<solver::DivisionSpan> spans;
    Hint hint;
    hint.answers.reserve(answers.size());
    for (const auto& answer : answers) {
        hint.answers.push_back({answer.text, TruncatedIn(answer.text, pool, spans)});
    }
    return hint;
}

} // namespace quorvel
