/*
 * Judges a typed expression in separate passes over one list of nodes. Reader turns the text into
 * nodes with operands before their operation, CheckNumbers compares the number nodes with the
 * cards, and Work computes a value for each node in a single forward walk. JudgeUsual runs all
 * three and stops at the first that objects, while EvaluateUsual and FirstFractionalStep need no
 * cards and skip the comparison. Nodes hold offsets, not characters, so each pass must be given
 * the same text that was parsed.
 */
#include "UsualRules.h"

#include <stdexcept>

namespace quorvel {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsOperator(char c) {
    return c == '+' || c == '-' || c == '*' || c == '/';
}

// Meant for the four operators only: '(' would rank as 1, so the loops that reduce test for it
// first.
int Precedence(char op) {
    return op == '*' || op == '/' ? 2 : 1;
}

// Operator precedence with two stacks, no recursion, so that no depth of
// parentheses can exhaust the stack. The text alternates between an operand
// (a number, after any opening parentheses) and an operator (after any
// closing ones); the first byte that breaks that is where the text is wrong.
class Reader {
  public:
    explicit Reader(std::string_view text) : text_(text) {}

    UsualParse Read() {
        // True where a number or '(' must come, false where an operator or ')' must. This is what
        // rejects "()" and a leading sign, and it also ensures that an operator has its right
        // operand by the time Reduce takes it.
        bool wantOperand = true;
        for (std::size_t pos = 0; pos < text_.size(); ++pos) {
            const char c = text_[pos];
            if (wantOperand) {
                if (IsDigit(c)) {
                    std::size_t end = pos;
                    while (end < text_.size() && IsDigit(text_[end])) {
                        ++end;
                    }
                    operands_.push_back({Add({0, 0, 0, pos, end}), pos, end});
                    // Stops on the last digit, since the loop's own ++pos steps past it.
                    pos = end - 1;
                    wantOperand = false;
                } else if (c == '(') {
                    pending_.push_back({c, pos});
                } else {
                    return Fail(pos);
                }
            } else if (IsOperator(c)) {
                // The >= groups equal levels from the left: at the second minus of 8-3-2 the
                // waiting 8-3 is reduced first, giving 5-2. In 2+3*4 the plus ranks lower than the
                // times and keeps waiting.
                while (!pending_.empty() && pending_.back().op != '(' &&
                       Precedence(pending_.back().op) >= Precedence(c)) {
                    Reduce();
                }
                pending_.push_back({c, pos});
                wantOperand = true;
            } else if (c == ')') {
                while (!pending_.empty() && pending_.back().op != '(') {
                    Reduce();
                }
                // No '(' was waiting, as in "3)", which fails at offset 1.
                if (pending_.empty()) {
                    return Fail(pos);
                }
                // The group's operand now reaches over its parentheses.
                operands_.back().begin = pending_.back().pos;
                operands_.back().end = pos + 1;
                pending_.pop_back();
            } else {
                return Fail(pos);
            }
        }
        // Catches an empty text and one that ends in an operator or '('.
        if (wantOperand) {
            return Fail(text_.size());
        }
        // Whatever still waits is reduced from the top down; a '(' found on the way was never
        // closed, so the error is at the end of the text.
        while (!pending_.empty()) {
            if (pending_.back().op == '(') {
                return Fail(text_.size());
            }
            Reduce();
        }
        UsualParse parse;
        parse.wellFormed = true;
        parse.nodes = std::move(nodes_);
        return parse;
    }

  private:
    // An operand on the stack: its node, and its stretch with the
    // parentheses written around it.
    struct Operand {
        std::size_t node;
        std::size_t begin;
        std::size_t end;
    };
    struct Pending {
        char op; // an operator or '('
        std::size_t pos;
    };

    std::size_t Add(const UsualNode& node) {
        nodes_.push_back(node);
        return nodes_.size() - 1;
    }

    // Needs two operands on the stack and pops the right one first, as it was pushed last. The new
    // node spans the operands' stretches, not their nodes': in (3+8)/3 the sum's node covers 1 to
    // 4 but its operand 0 to 5, so the division covers 0 to 7 and includes the parenthesis.
    void Reduce() {
        const char op = pending_.back().op;
        pending_.pop_back();
        const Operand right = operands_.back();
        operands_.pop_back();
        const Operand left = operands_.back();
        operands_.pop_back();
        operands_.push_back(
            {Add({op, left.node, right.node, left.begin, right.end}), left.begin, right.end});
    }

    UsualParse Fail(std::size_t pos) const {
        UsualParse parse;
        parse.errorPosition = pos;
        return parse;
    }

    std::string_view text_;
    std::vector<UsualNode> nodes_;
    std::vector<Operand> operands_;
    std::vector<Pending> pending_;
};

// A number's digits without leading zeros; "0" for zero.
std::string_view Significant(std::string_view digits) {
    // "08" becomes "8"; in "00" no other digit is found and the last zero is kept. digits must not
    // be empty, which holds for a number node.
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? digits.substr(digits.size() - 1)
                                           : digits.substr(first);
}

RationalResult NumberValue(std::string_view digits) {
    std::int64_t value = 0;
    for (const char c : digits) {
        // The builtins return true on overflow. 9223372036854775807 is the largest number
        // accepted; with a final 8 instead, the addition overflows.
        if (__builtin_mul_overflow(value, 10, &value) ||
            __builtin_add_overflow(value, c - '0', &value)) {
            return {Rational(), ArithmeticFault::Overflow};
        }
    }
    return {Rational(value), ArithmeticFault::None};
}

// Every node's value in order; stops at the first fault.
struct Worked {
    ArithmeticFault fault = ArithmeticFault::None;
    std::vector<Rational> values;
};

// values[i] belongs to nodes[i], and operands come earlier in the list, so both lookups find
// finished values. After a fault values is shorter than nodes, so callers must look at fault
// before they index it or take its last entry.
Worked Work(std::string_view text, const std::vector<UsualNode>& nodes) {
    Worked worked;
    worked.values.reserve(nodes.size());
    for (const auto& node : nodes) {
        const RationalResult step =
            node.op == 0
                ? NumberValue(text.substr(node.begin, node.end - node.begin))
                : ApplyRational(node.op, worked.values[node.left], worked.values[node.right]);
        if (step.fault != ArithmeticFault::None) {
            worked.fault = step.fault;
            return worked;
        }
        worked.values.push_back(step.value);
    }
    return worked;
}

// Malformed is not among the results, as EvaluateUsual sets it itself before any arithmetic.
UsualFault FaultOf(ArithmeticFault fault) {
    switch (fault) {
    case ArithmeticFault::None:
        return UsualFault::None;
    case ArithmeticFault::DivisionByZero:
        return UsualFault::DivisionByZero;
    case ArithmeticFault::Overflow:
        break;
    }
    return UsualFault::Overflow;
}

// The numbers against the cards: Success when they are the four cards, each
// once; otherwise the verdict that says what is wrong.
UsualVerdict CheckNumbers(std::string_view text, const UsualParse& parse, const CardValues& cards) {
    // One flag per card, not per value, so a pair needs two numbers. With 3 3 8 8, "3+3+3" takes
    // both 3s and reports the third as ExtraNumber at offset 4; "3*8*8" leaves the second 3 unused
    // and gives MissingCard.
    bool used[CardCount] = {};
    for (const auto& node : parse.nodes) {
        if (node.op != 0) {
            continue;
        }
        const std::string_view digits = Significant(text.substr(node.begin, node.end - node.begin));
        bool dealt = false;
        bool taken = false;
        for (int i = 0; i < CardCount && !taken; ++i) {
            // Compared as text, so a number too long for any integer is simply not dealt and
            // cannot overflow here.
            if (std::to_string(UsualValue(cards[i])) == digits) {
                dealt = true;
                if (!used[i]) {
                    used[i] = taken = true;
                }
            }
        }
        if (!taken) {
            UsualVerdict verdict;
            verdict.outcome = dealt ? UsualOutcome::ExtraNumber : UsualOutcome::NotDealt;
            verdict.position = node.begin;
            verdict.number = std::string(digits);
            return verdict;
        }
    }
    for (int i = 0; i < CardCount; ++i) {
        if (!used[i]) {
            UsualVerdict verdict;
            verdict.outcome = UsualOutcome::MissingCard;
            verdict.card = cards[i];
            return verdict;
        }
    }
    UsualVerdict verdict;
    verdict.outcome = UsualOutcome::Success;
    return verdict;
}

} // namespace

UsualParse ParseUsual(std::string_view text) {
    return Reader(text).Read();
}

UsualEvaluation EvaluateUsual(std::string_view text) {
    const UsualParse parse = ParseUsual(text);
    UsualEvaluation evaluation;
    if (!parse.wellFormed) {
        evaluation.fault = UsualFault::Malformed;
        evaluation.position = parse.errorPosition;
        return evaluation;
    }
    const Worked worked = Work(text, parse.nodes);
    evaluation.fault = FaultOf(worked.fault);
    if (evaluation.fault == UsualFault::None) {
        // The last node is the whole expression, and a well-formed text has at least one node.
        evaluation.value = worked.values.back();
    }
    return evaluation;
}

UsualVerdict JudgeUsual(std::string_view text, const CardValues& cards) {
    // The cards are checked before the text, so a bad deal throws even when nothing was typed.
    if (cards.size() != static_cast<std::size_t>(CardCount)) {
        throw std::invalid_argument("a deal holds four cards");
    }
    for (const auto card : cards) {
        if (card < LowestCard || card > HighestCard) {
            throw std::invalid_argument("a card value runs from 1 to 13");
        }
    }
    UsualVerdict verdict;
    if (text.empty()) {
        return verdict;
    }
    const UsualParse parse = ParseUsual(text);
    if (!parse.wellFormed) {
        verdict.outcome = UsualOutcome::Malformed;
        verdict.position = parse.errorPosition;
        return verdict;
    }
    // Runs before the arithmetic, so 5/0 is reported for its numbers, 0 being no card.
    // DivisionByZero is left for divisors that work out to 0, such as 8/(3-3)+8 with 3 3 8 8.
    verdict = CheckNumbers(text, parse, cards);
    if (verdict.outcome != UsualOutcome::Success) {
        return verdict;
    }
    const Worked worked = Work(text, parse.nodes);
    switch (worked.fault) {
    case ArithmeticFault::DivisionByZero:
        verdict.outcome = UsualOutcome::DivisionByZero;
        return verdict;
    case ArithmeticFault::Overflow:
        verdict.outcome = UsualOutcome::Overflow;
        return verdict;
    case ArithmeticFault::None:
        break;
    }
    verdict.value = worked.values.back();
    // Replaces the Success of CheckNumbers, which spoke for the numbers only. Both sides are in
    // lowest terms, so the comparison is exact: 8/(3-8/3) goes through 8/3 and 1/3 to 24 over 1.
    verdict.outcome =
        verdict.value == Rational(TargetValue) ? UsualOutcome::Success : UsualOutcome::WrongValue;
    return verdict;
}

std::optional<FractionalStep> FirstFractionalStep(std::string_view text) {
    const UsualParse parse = ParseUsual(text);
    if (!parse.wellFormed) {
        return std::nullopt;
    }
    const Worked worked = Work(text, parse.nodes);
    // A fault anywhere hides earlier fractions: 1/2/0 gives nullopt although 1/2 was worked out
    // first.
    if (worked.fault != ArithmeticFault::None) {
        return std::nullopt;
    }
    // Number nodes are whole, so the first hit is an operation, and the earliest in working order.
    // Its text is copied into the result, which therefore does not depend on the caller's buffer.
    for (std::size_t i = 0; i < parse.nodes.size(); ++i) {
        if (!worked.values[i].IsWhole()) {
            const UsualNode& node = parse.nodes[i];
            return FractionalStep{std::string(text.substr(node.begin, node.end - node.begin)),
                                  node.begin, worked.values[i]};
        }
    }
    return std::nullopt;
}

} // namespace quorvel
