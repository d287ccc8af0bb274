#include "Hint.h"

#include "Difficulty.h"
#include "Solver.h"
#include "SolverExpr.h"

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvel {

namespace {

using solver::Expr;
using solver::ExprKind;
using solver::ExprPool;
using solver::Op;

bool IsOne(const Expr& expr) {
    return expr.kind == ExprKind::Number && expr.value == 1;
}

// The tree with every 1 taken out that stands as a factor or as a divisor,
// rebuilt through the pool so that it is canonical again ((a+b)*1+c is
// a+b+c). onesDepth adds up the depths of the 1s taken out, expr standing at
// depth.
const Expr* WithoutSpareOnes(const Expr& expr, ExprPool& pool, int depth, int& onesDepth) {
    const auto reduced = [&](const std::vector<const Expr*>& parts) {
        std::vector<const Expr*> out;
        for (const Expr* part : parts) {
            out.push_back(WithoutSpareOnes(*part, pool, depth + 1, onesDepth));
        }
        return out;
    };
    switch (expr.kind) {
    case ExprKind::Number:
        return &expr;
    case ExprKind::Product: {
        std::vector<const Expr*> factors;
        for (const Expr* factor : reduced(expr.terms)) {
            if (IsOne(*factor)) {
                onesDepth += depth + 1;
            } else {
                factors.push_back(factor);
            }
        }
        if (factors.empty()) {
            return pool.Number(1);
        }
        const Expr* product = factors.front();
        for (std::size_t i = 1; i < factors.size(); ++i) {
            product = pool.Combine(Op::Multiply, product, factors[i]);
        }
        return product;
    }
    case ExprKind::Quotient: {
        const auto parts = reduced(expr.terms);
        if (IsOne(*parts[1])) {
            onesDepth += depth + 1;
            return parts[0];
        }
        return pool.Combine(Op::Divide, parts[0], parts[1]);
    }
    case ExprKind::Sum:
        break;
    }
    const auto added = reduced(expr.terms);
    const Expr* sum = added.front();
    for (std::size_t i = 1; i < added.size(); ++i) {
        sum = pool.Combine(Op::Add, sum, added[i]);
    }
    for (const Expr* term : reduced(expr.negated)) {
        sum = pool.Combine(Op::Subtract, sum, term);
    }
    return sum;
}

// The answer's way (the key of its tree without the spare 1s) and how deep
// those 1s stand.
std::pair<std::string, int> WayOf(const Answer& answer, ExprPool& pool) {
    int onesDepth = 0;
    const Expr* tree = solver::ParseExpr(answer.text, pool).tree;
    return {WithoutSpareOnes(*tree, pool, 0, onesDepth)->key, onesDepth};
}

HintAnswer Shown(const Answer& answer) {
    std::vector<TruncatedDivision> truncated = answer.truncated;
    // Stretches of one text either nest or lie apart, and no two end at the
    // same byte: the order of their ends is the order of working them out.
    std::sort(truncated.begin(), truncated.end(),
              [](const TruncatedDivision& a, const TruncatedDivision& b) {
                  return a.position + a.text.size() < b.position + b.text.size();
              });
    return {answer.text, std::move(truncated)};
}

} // namespace

Hint HintFor(const CardValues& cards) {
    const auto answers = Solver().Solve(cards);
    // For each way, the answer shown and the depth of its 1s.
    struct Way {
        std::size_t answer;
        int onesDepth;
    };
    std::vector<Way> ways;
    std::unordered_map<std::string, std::size_t> wayOfKey;
    ExprPool pool;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const auto [key, onesDepth] = WayOf(answers[i], pool);
        const auto [found, isNew] = wayOfKey.emplace(key, ways.size());
        if (isNew) {
            ways.push_back({i, onesDepth});
        } else if (onesDepth < ways[found->second].onesDepth) {
            ways[found->second] = {i, onesDepth};
        }
    }
    // In the solver's order of the answers shown.
    std::sort(ways.begin(), ways.end(),
              [](const Way& a, const Way& b) { return a.answer < b.answer; });
    Hint hint;
    hint.answers.reserve(ways.size());
    for (const Way& way : ways) {
        hint.answers.push_back(Shown(answers[way.answer]));
    }
    hint.level = LevelOf(cards);
    return hint;
}

} // namespace quorvel
