#include "Solver.h"

#include "AnswerCheck.h"
#include "DisjointSets.h"
#include "Evaluator.h"
#include "SolverExpr.h"

#include <algorithm>
#include <stdexcept>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace quorvel {

namespace {

using namespace solver;

constexpr unsigned AllCards = (1u << CardCount) - 1;

// The values as the number check compares them (CountedDeal), so that
// deals seen alike share one search.
using SeenValues = CountedCards;

// left op right under the game's arithmetic; both operands are valid.
StepResult StepOf(Op op, const Expr& left, const Expr& right) {
    return ApplyStep(static_cast<char>(op), left.value, right.value);
}

// Every tree over the cards whose game value is 24, each canonical tree
// once. Trees are built bottom-up over subsets of the four cards; a node that
// the game would refuse (negative, or a zero divisor) is dropped at once,
// since it spoils every expression above it.
class FormSearch {
  public:
    FormSearch(const SeenValues& values, ExprPool& pool) : pool_(pool) {
        for (int i = 0; i < CardCount; ++i) {
            trees_[1u << i] = {pool_.Number(values[i])};
        }
    }

    std::vector<const Expr*> Run() {
        // A subset's subsets are smaller numbers, so counting up fills them
        // first.
        for (unsigned mask = 1; mask < AllCards; ++mask) {
            if ((mask & (mask - 1)) != 0) { // two cards or more
                Fill(mask, [](std::int32_t) { return true; });
            }
        }
        Fill(AllCards, [](std::int32_t value) { return value == TargetValue; });
        return trees_[AllCards];
    }

  private:
    // Only the combinations that wanted() accepts become nodes, which spares
    // building the thousands of full trees that miss 24.
    template <typename Wanted> void Fill(unsigned mask, Wanted wanted) {
        std::unordered_set<std::string_view> seen;
        for (unsigned part = (mask - 1) & mask; part != 0; part = (part - 1) & mask) {
            const unsigned rest = mask ^ part;
            if (part > rest) {
                continue; // each split once; both operand orders are tried below
            }
            for (const Expr* x : trees_[part]) {
                for (const Expr* y : trees_[rest]) {
                    Join(*x, *y, wanted, seen, trees_[mask]);
                }
            }
        }
    }

    template <typename Wanted>
    void Join(const Expr& x, const Expr& y, Wanted wanted,
              std::unordered_set<std::string_view>& seen, std::vector<const Expr*>& out) {
        const std::tuple<const Expr&, Op, const Expr&> steps[] = {
            {x, Op::Add, y},      {x, Op::Multiply, y}, {x, Op::Subtract, y},
            {y, Op::Subtract, x}, {x, Op::Divide, y},   {y, Op::Divide, x}};
        for (const auto& [left, op, right] : steps) {
            const StepResult step = StepOf(op, left, right);
            if (step.fault != StepFault::None || !wanted(step.value)) {
                continue;
            }
            const Expr* node = pool_.Combine(op, &left, &right);
            if (seen.insert(node->key).second) {
                out.push_back(node);
            }
        }
    }

    ExprPool& pool_;
    std::array<std::vector<const Expr*>, AllCards + 1> trees_;
};

// Turns the trees worth 24 into distinct answers, each confirmed by Judge.
class AnswerBuilder {
  public:
    AnswerBuilder(const SeenValues& values, ExprPool& pool)
        : cards_(values.begin(), values.end()), pool_(pool) {}

    std::vector<Answer> Build(const std::vector<const Expr*>& forms) {
        for (std::size_t i = 0; i < forms.size(); ++i) {
            index_.emplace(forms[i]->key, i);
        }
        DisjointSets sets(forms.size());
        std::vector<std::string> best(forms.size());
        for (std::size_t i = 0; i < forms.size(); ++i) {
            best[i] = BestText(i, *forms[i], sets);
        }
        return Group(forms, best, sets);
    }

  private:
    // The simplest succeeding text of the tree, empty when none of the tree's
    // own texts succeeds (then the tree is no answer). Joins the tree with
    // every tree reached by taking parentheses out while the text succeeds.
    std::string BestText(std::size_t i, const Expr& form, DisjointSets& sets) {
        auto written = WrittenForms(form);
        std::sort(written.begin(), written.end(), SimplerText);
        const auto own = std::find_if(written.begin(), written.end(),
                                      [this](const std::string& text) { return Succeeds(text); });
        if (own == written.end()) {
            return std::string();
        }
        std::string best = *own;
        for (const auto& text : written) {
            for (auto& shorter : WithoutParentheses(text)) {
                if (!Succeeds(shorter)) {
                    continue;
                }
                const auto other = index_.find(Parsed(shorter).tree->key);
                if (other != index_.end()) {
                    sets.Unite(i, other->second);
                }
                if (SimplerText(shorter, best)) {
                    best = std::move(shorter);
                }
            }
        }
        return best;
    }

    std::vector<Answer> Group(const std::vector<const Expr*>& forms,
                              const std::vector<std::string>& best, DisjointSets& sets) {
        std::unordered_map<std::size_t, Answer> byRoot;
        for (std::size_t i = 0; i < forms.size(); ++i) {
            if (best[i].empty()) {
                continue;
            }
            Answer& answer = byRoot[sets.Find(i)];
            answer.forms.push_back(forms[i]->key);
            if (answer.text.empty() || SimplerText(best[i], answer.text)) {
                answer.text = best[i];
            }
        }
        std::vector<Answer> answers;
        for (auto& entry : byRoot) {
            Answer& answer = entry.second;
            answer.truncated = TruncatedIn(answer.text);
            answers.push_back(std::move(answer));
        }
        std::sort(answers.begin(), answers.end(),
                  [](const Answer& a, const Answer& b) { return SimplerText(a.text, b.text); });
        // A player checks an answer in ordinary arithmetic: one that drops a
        // remainder looks wrong, however simple it is written.
        std::stable_partition(answers.begin(), answers.end(),
                              [](const Answer& answer) { return answer.truncated.empty(); });
        return answers;
    }

    // Elements of an unordered_map stay where they are, so the reference
    // outlives later insertions.
    const ParsedText& Parsed(const std::string& text) {
        const auto found = parsed_.find(text);
        if (found != parsed_.end()) {
            return found->second;
        }
        return parsed_.emplace(text, ParseExpr(text, pool_)).first->second;
    }

    // The divisions of the answer's text that drop a remainder, from the tree
    // that Judge's confirmation was checked against.
    std::vector<TruncatedDivision> TruncatedIn(const std::string& text) {
        std::vector<TruncatedDivision> truncated;
        for (const DivisionSpan& span : Parsed(text).divisions) {
            const Expr& quotient = *span.quotient;
            if (quotient.dropsRemainder) {
                truncated.push_back({text.substr(span.begin, span.end - span.begin), span.begin,
                                     quotient.terms[0]->value, quotient.terms[1]->value,
                                     quotient.value});
            }
        }
        return truncated;
    }

    // Our own arithmetic rules most texts out; Judge has the last word.
    bool Succeeds(const std::string& text) {
        const auto found = verdicts_.find(text);
        if (found != verdicts_.end()) {
            return found->second;
        }
        const ParsedText& parsed = Parsed(text);
        bool success = parsed.tree && !parsed.fails && parsed.tree->value == TargetValue;
        if (success) {
            success = Judge(text, cards_).outcome == Outcome::Success;
        }
        return verdicts_.emplace(text, success).first->second;
    }

    const CardValues cards_;
    ExprPool& pool_;
    std::unordered_map<std::string_view, std::size_t> index_;
    std::unordered_map<std::string, ParsedText> parsed_;
    std::unordered_map<std::string, bool> verdicts_;
};

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Byte by byte, except that numbers compare by value: 2*4+6+10 before
// 10+2*4+6.
bool NumbersByValueLess(const std::string& a, const std::string& b) {
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            const std::size_t endA = std::find_if_not(a.begin() + i, a.end(), IsDigit) - a.begin();
            const std::size_t endB = std::find_if_not(b.begin() + j, b.end(), IsDigit) - b.begin();
            // No leading zeros: the longer number is the larger.
            if (endA - i != endB - j) {
                return endA - i < endB - j;
            }
            const int order = a.compare(i, endA - i, b, j, endB - j);
            if (order != 0) {
                return order < 0;
            }
            i = endA;
            j = endB;
        } else if (a[i] != b[j]) {
            return a[i] < b[j];
        } else {
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

std::vector<Answer> Search(const SeenValues& values) {
    ExprPool pool;
    const auto forms = FormSearch(values, pool).Run();
    return AnswerBuilder(values, pool).Build(forms);
}

} // namespace

bool SimplerText(const std::string& a, const std::string& b) {
    const auto rank = [](const std::string& text) {
        return std::make_tuple(ParenthesisPairs(text), std::count(text.begin(), text.end(), '/'),
                               std::count(text.begin(), text.end(), '-'));
    };
    const auto rankA = rank(a);
    const auto rankB = rank(b);
    return rankA != rankB ? rankA < rankB : NumbersByValueLess(a, b);
}

std::vector<Answer> Solver::Solve(const CardValues& cards) {
    const SeenValues seen = CountedDeal(cards);
    auto found = bySeenValues_.find(seen);
    if (found == bySeenValues_.end()) {
        found = bySeenValues_.emplace(seen, Search(seen)).first;
    }
    std::vector<Answer> answers;
    for (const auto& answer : found->second) {
        if (Judge(answer.text, cards).outcome == Outcome::Success) {
            answers.push_back(answer);
        }
    }
    return answers;
}

std::vector<CardValues> AllDeals() {
    std::vector<CardValues> deals;
    for (int a = LowestCard; a <= HighestCard; ++a) {
        for (int b = a; b <= HighestCard; ++b) {
            for (int c = b; c <= HighestCard; ++c) {
                for (int d = c; d <= HighestCard; ++d) {
                    deals.push_back({a, b, c, d});
                }
            }
        }
    }
    return deals;
}

} // namespace quorvel
