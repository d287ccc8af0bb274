#include "UsualSolver.h"

#include "DisjointSets.h"
#include "Solver.h"
#include "SolverExpr.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

namespace quorvel {

namespace {

using namespace solver;

constexpr unsigned AllCards = (1u << CardCount) - 1;

// A value on the way, as a fraction that is never reduced: the search only
// asks whether it is 24 (num == 24 * den) or 0. Joining two values at most
// doubles the larger of the fields times the other's, so four cards up to 13
// keep both below 2^18, far inside 64 bits.
struct Fraction {
    std::int64_t num;
    std::int64_t den; // never 0; its sign may be either
};

// A tree of the search, by its last step: an operator and the two trees it
// joins, as indices into the lists of their subsets. Its canonical tree is
// built only when it is part of an answer.
struct Raw {
    Fraction value;
    Op op = Op::Add;
    bool card = false;
    unsigned leftMask = 0;
    unsigned rightMask = 0;
    std::uint32_t left = 0;
    std::uint32_t right = 0;
    const Expr* expr = nullptr;
};

// Every canonical tree over the cards worth exactly 24, each once. The trees
// are built bottom-up over subsets of the cards with their values only; a
// canonical tree (and its key) is made only for a tree worth 24 and the
// trees below it. The only fault on the way is a zero divisor.
class UsualFormSearch {
  public:
    UsualFormSearch(const CardValues& cards, ExprPool& pool) : pool_(pool) {
        for (int i = 0; i < CardCount; ++i) {
            Raw card;
            card.value = {UsualValue(cards[i]), 1};
            card.card = true;
            raws_[1u << i].push_back(card);
        }
    }

    std::vector<const Expr*> Run() {
        for (unsigned mask = 1; mask < AllCards; ++mask) {
            if ((mask & (mask - 1)) != 0) {
                // At most 6 trees of two cards, 3 * 6 * 6 of three.
                raws_[mask].reserve(__builtin_popcount(mask) == 2 ? 6 : 108);
                Fill(mask);
            }
        }
        return Answers();
    }

  private:
    // Calls join(op, leftMask, left, rightMask, right, value) for every step
    // that joins a tree of one part of mask with a tree of the rest.
    template <typename Join> void EachStep(unsigned mask, Join join) {
        for (unsigned part = (mask - 1) & mask; part != 0; part = (part - 1) & mask) {
            const unsigned rest = mask ^ part;
            if (part > rest) {
                continue; // each split once; both operand orders are tried below
            }
            const auto& xs = raws_[part];
            const auto& ys = raws_[rest];
            for (std::uint32_t i = 0; i < xs.size(); ++i) {
                const Fraction a = xs[i].value;
                for (std::uint32_t j = 0; j < ys.size(); ++j) {
                    const Fraction b = ys[j].value;
                    const std::int64_t ad = a.num * b.den;
                    const std::int64_t bc = b.num * a.den;
                    const std::int64_t dd = a.den * b.den;
                    join(Op::Add, part, i, rest, j, Fraction{ad + bc, dd});
                    join(Op::Multiply, part, i, rest, j, Fraction{a.num * b.num, dd});
                    join(Op::Subtract, part, i, rest, j, Fraction{ad - bc, dd});
                    join(Op::Subtract, rest, j, part, i, Fraction{bc - ad, dd});
                    if (b.num != 0) {
                        join(Op::Divide, part, i, rest, j, Fraction{ad, a.den * b.num});
                    }
                    if (a.num != 0) {
                        join(Op::Divide, rest, j, part, i, Fraction{bc, b.den * a.num});
                    }
                }
            }
        }
    }

    void Fill(unsigned mask) {
        auto& out = raws_[mask];
        EachStep(mask, [&out](Op op, unsigned leftMask, std::uint32_t left, unsigned rightMask,
                              std::uint32_t right, Fraction value) {
            Raw raw;
            raw.value = value;
            raw.op = op;
            raw.leftMask = leftMask;
            raw.rightMask = rightMask;
            raw.left = left;
            raw.right = right;
            out.push_back(raw);
        });
    }

    std::vector<const Expr*> Answers() {
        std::vector<const Expr*> forms;
        std::unordered_set<std::string_view> seen;
        EachStep(AllCards, [&](Op op, unsigned leftMask, std::uint32_t left, unsigned rightMask,
                               std::uint32_t right, Fraction value) {
            if (value.num != static_cast<std::int64_t>(TargetValue) * value.den) {
                return;
            }
            const Expr* node = pool_.Combine(op, ExprOf(leftMask, left), ExprOf(rightMask, right));
            if (seen.insert(node->key).second) {
                forms.push_back(node);
            }
        });
        return forms;
    }

    const Expr* ExprOf(unsigned mask, std::uint32_t i) {
        Raw& raw = raws_[mask][i];
        if (!raw.expr) {
            raw.expr = raw.card ? pool_.Number(static_cast<std::int32_t>(raw.value.num))
                                : pool_.Combine(raw.op, ExprOf(raw.leftMask, raw.left),
                                                ExprOf(raw.rightMask, raw.right));
        }
        return raw.expr;
    }

    ExprPool& pool_;
    std::array<std::vector<Raw>, AllCards + 1> raws_;
};

bool WorthTarget(const std::string& text) {
    const UsualEvaluation evaluation = EvaluateUsual(text);
    return evaluation.fault == UsualFault::None && evaluation.value == Rational(TargetValue);
}

std::vector<UsualAnswer> Group(const std::vector<const Expr*>& forms, ExprPool& pool) {
    std::unordered_map<std::string_view, std::size_t> index;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        index.emplace(forms[i]->key, i);
    }
    DisjointSets sets(forms.size());
    std::vector<std::string> best(forms.size());
    for (std::size_t i = 0; i < forms.size(); ++i) {
        auto written = WrittenForms(*forms[i]);
        best[i] = *std::min_element(written.begin(), written.end(), SimplerText);
        for (const auto& text : written) {
            if (text.find('(') == std::string::npos) {
                continue;
            }
            // A shorter text worth 24 is written by a tree of the list, whose
            // own texts include it or a simpler one.
            for (const auto& shorter : WithoutParentheses(text)) {
                // The value first: most shorter texts miss 24, and they need
                // no tree.
                if (!WorthTarget(shorter)) {
                    continue;
                }
                const auto other = index.find(ParseExpr(shorter, pool).tree->key);
                if (other != index.end()) {
                    sets.Unite(i, other->second);
                }
            }
        }
    }
    std::unordered_map<std::size_t, UsualAnswer> byRoot;
    for (std::size_t i = 0; i < forms.size(); ++i) {
        UsualAnswer& answer = byRoot[sets.Find(i)];
        answer.forms.push_back(forms[i]->key);
        if (answer.text.empty() || SimplerText(best[i], answer.text)) {
            answer.text = best[i];
        }
    }
    std::vector<UsualAnswer> answers;
    answers.reserve(byRoot.size());
    for (auto& entry : byRoot) {
        UsualAnswer& answer = entry.second;
        answer.fractional = FirstFractionalStep(answer.text);
        answers.push_back(std::move(answer));
    }
    std::sort(answers.begin(), answers.end(), [](const UsualAnswer& a, const UsualAnswer& b) {
        return SimplerText(a.text, b.text);
    });
    // As in the game's own order, what a player checks in whole numbers
    // comes first.
    std::stable_partition(answers.begin(), answers.end(),
                          [](const UsualAnswer& answer) { return !answer.fractional; });
    return answers;
}

} // namespace

std::vector<UsualAnswer> SolveUsual(const CardValues& cards) {
    if (cards.size() != static_cast<std::size_t>(CardCount)) {
        throw std::invalid_argument("a deal has four cards");
    }
    for (const auto card : cards) {
        if (card < LowestCard || card > HighestCard) {
            throw std::invalid_argument("card values run from 1 to 13");
        }
    }
    CardValues sorted = cards;
    std::sort(sorted.begin(), sorted.end());
    ExprPool pool;
    const auto forms = UsualFormSearch(sorted, pool).Run();
    return Group(forms, pool);
}

} // namespace quorvel
