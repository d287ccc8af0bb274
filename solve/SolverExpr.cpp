#include "SolverExpr.h"

#include "Evaluator.h"

#include <algorithm>
#include <cctype>
#include <utility>

namespace quorvel::solver {

namespace {

constexpr std::size_t MaxDigits = 9; // any 9 digits fit 32 bits
constexpr std::size_t MaxPairsRemoved = 12;

bool KeyLess(const Expr* a, const Expr* b) {
    return a->key < b->key;
}

void Append(std::vector<const Expr*>& to, const std::vector<const Expr*>& from) {
    to.insert(to.end(), from.begin(), from.end());
}

// Puts part into node's chain as an added term (or a subtracted one), taking
// the terms of a chain of the node's own kind one by one.
void Absorb(Expr& node, const Expr* part, bool subtracted) {
    if (part->kind != node.kind) {
        (subtracted ? node.negated : node.terms).push_back(part);
        return;
    }
    Append(subtracted ? node.negated : node.terms, part->terms);
    Append(subtracted ? node.terms : node.negated, part->negated);
}

std::string JoinKeys(const std::vector<const Expr*>& terms) {
    std::string keys;
    for (std::size_t i = 0; i < terms.size(); ++i) {
        keys += (i == 0 ? "" : ",") + terms[i]->key;
    }
    return keys;
}

std::string KeyOf(const Expr& node) {
    switch (node.kind) {
    case ExprKind::Number:
        return std::to_string(node.value);
    case ExprKind::Sum:
        return "+[" + JoinKeys(node.terms) + (node.negated.empty() ? "" : "|") +
               JoinKeys(node.negated) + "]";
    case ExprKind::Product:
        return "*[" + JoinKeys(node.terms) + "]";
    case ExprKind::Quotient:
        break;
    }
    return "/[" + JoinKeys(node.terms) + "]";
}

// The game's arithmetic on valid operands, one ApplyStep at a time; the
// first fault makes the node invalid. Taking a sum's added terms first, it
// goes below zero on the way only when the whole sum is below zero.
void Compute(Expr& node) {
    StepResult step;
    const auto fold = [&step](Op op, const std::vector<const Expr*>& terms) {
        for (const Expr* term : terms) {
            if (step.fault == StepFault::None) {
                step = ApplyStep(static_cast<char>(op), step.value, term->value);
            }
        }
    };
    switch (node.kind) {
    case ExprKind::Sum:
        fold(Op::Add, node.terms);
        fold(Op::Subtract, node.negated);
        break;
    case ExprKind::Product:
        step.value = 1;
        fold(Op::Multiply, node.terms);
        break;
    case ExprKind::Quotient:
        step = ApplyStep(static_cast<char>(Op::Divide), node.terms[0]->value, node.terms[1]->value);
        break;
    case ExprKind::Number:
        return;
    }
    node.valid = step.fault == StepFault::None;
    node.value = step.value;
    node.dropsRemainder = step.dropsRemainder;
}

bool AllValid(const std::vector<const Expr*>& terms) {
    return std::all_of(terms.begin(), terms.end(), [](const Expr* term) { return term->valid; });
}

// Recursive descent over the text:
//   expression = term { ("+" | "-") term }
//   term       = factor { ("*" | "/") factor }
//   factor     = number | "(" expression ")"
class Parser {
  public:
    Parser(const std::string& text, ExprPool& pool) : text_(text), pool_(pool) {}

    ParsedText Whole() {
        const Expr* expr = Expression();
        if (!expr || pos_ != text_.size()) {
            return {};
        }
        // Each is listed once its divisor is read, which puts the 8/3 of
        // 12/(8/3) first; the signs give the text's order.
        std::sort(divisions_.begin(), divisions_.end(),
                  [](const DivisionSpan& a, const DivisionSpan& b) { return a.sign < b.sign; });
        return {expr, fails_, std::move(divisions_)};
    }

  private:
    bool Take(char c) {
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    const Expr* Expression() {
        const Expr* left = Term();
        while (left) {
            if (Take('+')) {
                left = Join(Op::Add, left, Term());
            } else if (Take('-')) {
                left = Join(Op::Subtract, left, Term());
            } else {
                break;
            }
        }
        return left;
    }

    const Expr* Term() {
        // Grouping from the left, the dividend of every / in this term is
        // all of the term before the sign.
        const std::size_t start = pos_;
        const Expr* left = Factor();
        while (left) {
            if (Take('*')) {
                left = Join(Op::Multiply, left, Factor());
            } else if (Take('/')) {
                const std::size_t sign = pos_ - 1;
                left = Join(Op::Divide, left, Factor());
                if (left) {
                    divisions_.push_back({start, sign, pos_, left});
                }
            } else {
                break;
            }
        }
        return left;
    }

    const Expr* Factor() {
        if (Take('(')) {
            const Expr* inner = Expression();
            return inner && Take(')') ? inner : nullptr;
        }
        const std::size_t start = pos_;
        while (pos_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[pos_]))) {
            ++pos_;
        }
        if (pos_ == start || pos_ - start > MaxDigits) {
            return nullptr;
        }
        return pool_.Number(std::stoi(text_.substr(start, pos_ - start)));
    }

    // The chain so far is the left operand, so each node made here is a
    // result that the game writes back into the text on its way.
    const Expr* Join(Op op, const Expr* left, const Expr* right) {
        if (!right) {
            return nullptr;
        }
        const Expr* node = pool_.Combine(op, left, right);
        fails_ = fails_ || !node->valid;
        return node;
    }

    const std::string& text_;
    ExprPool& pool_;
    std::vector<DivisionSpan> divisions_;
    std::size_t pos_ = 0;
    bool fails_ = false;
};

int Precedence(ExprKind kind) {
    switch (kind) {
    case ExprKind::Sum:
        return 1;
    case ExprKind::Product:
    case ExprKind::Quotient:
        return 2;
    case ExprKind::Number:
        break;
    }
    return 3;
}

// Every operator groups from the left, so an operand after the first needs
// parentheses already when it binds only as tightly as its parent.
bool NeedsParentheses(ExprKind parent, std::size_t position, ExprKind child) {
    const int inner = Precedence(child);
    const int outer = Precedence(parent);
    return inner < outer || (position > 0 && inner == outer);
}

// One operand of a chain and the operator written in front of it.
struct Operand {
    char symbol;
    const Expr* expr;
};

bool OperandLess(const Operand& a, const Operand& b) {
    return a.symbol != b.symbol ? a.symbol < b.symbol : a.expr->key < b.expr->key;
}

// All texts for one order of the node's operands; the first operand's symbol
// is not written.
std::vector<std::string> WriteInOrder(ExprKind kind, const std::vector<Operand>& operands) {
    std::vector<std::string> texts{std::string()};
    for (std::size_t i = 0; i < operands.size(); ++i) {
        const bool wrap = NeedsParentheses(kind, i, operands[i].expr->kind);
        std::vector<std::string> longer;
        for (const auto& part : WrittenForms(*operands[i].expr)) {
            const std::string piece = wrap ? "(" + part + ")" : part;
            for (const auto& text : texts) {
                longer.push_back(i == 0 ? piece : text + operands[i].symbol + piece);
            }
        }
        texts = std::move(longer);
    }
    return texts;
}

// The operands of a node: a chain's terms with their operators, sorted so
// that next_permutation can walk through every order.
std::vector<Operand> OperandsOf(const Expr& expr) {
    std::vector<Operand> operands;
    const char symbol = expr.kind == ExprKind::Sum       ? '+'
                        : expr.kind == ExprKind::Product ? '*'
                                                         : '/';
    for (const Expr* term : expr.terms) {
        operands.push_back({symbol, term});
    }
    for (const Expr* term : expr.negated) {
        operands.push_back({'-', term});
    }
    return operands;
}

std::vector<std::pair<std::size_t, std::size_t>> ParenthesisPositions(const std::string& text) {
    std::vector<std::pair<std::size_t, std::size_t>> pairs;
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '(') {
            open.push_back(i);
        } else if (text[i] == ')' && !open.empty()) {
            pairs.emplace_back(open.back(), i);
            open.pop_back();
        }
    }
    return pairs;
}

} // namespace

const Expr* ExprPool::Number(std::int32_t value) {
    Expr& node = nodes_.emplace_back();
    node.value = value;
    node.valid = value >= 0;
    node.key = KeyOf(node);
    return &node;
}

const Expr* ExprPool::Combine(Op op, const Expr* left, const Expr* right) {
    Expr& node = nodes_.emplace_back();
    switch (op) {
    case Op::Add:
    case Op::Subtract:
        node.kind = ExprKind::Sum;
        break;
    case Op::Multiply:
        node.kind = ExprKind::Product;
        break;
    case Op::Divide:
        node.kind = ExprKind::Quotient;
        node.terms = {left, right};
        break;
    }
    if (node.kind != ExprKind::Quotient) {
        Absorb(node, left, false);
        Absorb(node, right, op == Op::Subtract);
        std::sort(node.terms.begin(), node.terms.end(), KeyLess);
        std::sort(node.negated.begin(), node.negated.end(), KeyLess);
    }
    node.valid = AllValid(node.terms) && AllValid(node.negated);
    if (node.valid) {
        Compute(node);
    }
    node.key = KeyOf(node);
    return &node;
}

ParsedText ParseExpr(const std::string& text, ExprPool& pool) {
    return Parser(text, pool).Whole();
}

bool DividesEvenly(const Expr& expr) {
    if (expr.dropsRemainder) {
        return false;
    }
    const auto even = [](const Expr* part) { return DividesEvenly(*part); };
    return std::all_of(expr.terms.begin(), expr.terms.end(), even) &&
           std::all_of(expr.negated.begin(), expr.negated.end(), even);
}

std::vector<std::string> WrittenForms(const Expr& expr) {
    if (expr.kind == ExprKind::Number) {
        return {std::to_string(expr.value)};
    }
    std::vector<Operand> order = OperandsOf(expr);
    if (expr.kind == ExprKind::Quotient) {
        return WriteInOrder(expr.kind, order);
    }
    // Sorted first, next_permutation visits each distinct order once, equal
    // terms included; a sum cannot start with a subtracted term.
    std::sort(order.begin(), order.end(), OperandLess);
    std::vector<std::string> texts;
    do {
        if (order.front().symbol != '-') {
            auto more = WriteInOrder(expr.kind, order);
            texts.insert(texts.end(), more.begin(), more.end());
        }
    } while (std::next_permutation(order.begin(), order.end(), OperandLess));
    return texts;
}

std::vector<std::string> WithoutParentheses(const std::string& text) {
    auto pairs = ParenthesisPositions(text);
    pairs.resize(std::min(pairs.size(), MaxPairsRemoved));
    std::vector<std::string> texts;
    for (unsigned mask = 1; mask < (1u << pairs.size()); ++mask) {
        std::string shorter = text;
        for (std::size_t i = pairs.size(); i-- > 0;) {
            // Marked first and erased below, so that positions stay put.
            if (mask & (1u << i)) {
                shorter[pairs[i].first] = shorter[pairs[i].second] = '\0';
            }
        }
        shorter.erase(std::remove(shorter.begin(), shorter.end(), '\0'), shorter.end());
        texts.push_back(std::move(shorter));
    }
    return texts;
}

int ParenthesisPairs(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '('));
}

} // namespace quorvel::solver
