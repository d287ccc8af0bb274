/*
 * Evaluates the text while reading it, one method for each level of precedence, with no tree ever
 * built. The methods share one cursor, pos_, and each leaves it just past what it has read, so the
 * caller sees the next operator there. A failure at any depth throws Failed, which only
 * TreeEvaluate catches and turns into an empty optional.
 */
#include "TreeEvaluator.h"

#include <cstdint>
#include <limits>

namespace quorvel::test {

namespace {

struct Failed {};

constexpr std::int64_t Max32 = std::numeric_limits<std::int32_t>::max();

// Keeps the low 32 bits and reads them as signed: 65537*65537 = 4295098369 becomes 131073, and
// 50000*50000 = 2500000000 becomes -1794967296, which NonNegative then rejects.
std::int32_t Wrap32(std::int64_t v) {
    std::uint32_t bits = static_cast<std::uint32_t>(v);
    return bits > 0x7FFFFFFFU
               ? static_cast<std::int32_t>(static_cast<std::int64_t>(bits) - (1LL << 32))
               : static_cast<std::int32_t>(bits);
}

std::int32_t NonNegative(std::int32_t v) {
    if (v < 0) {
        throw Failed{};
    }
    return v;
}

class Parser {
  public:
    explicit Parser(const std::string& text) : text_(text) {}

    std::int32_t Whole() {
        const std::int32_t v = Expr();
        // Text left after a full expression fails, as the ")" in "1)" does.
        if (pos_ != text_.size()) {
            throw Failed{};
        }
        return v;
    }

  private:
    // The '\0' at the end matches no operator, digit or parenthesis, so the loops stop there
    // without a bounds check of their own.
    char Peek() const { return pos_ < text_.size() ? text_[pos_] : '\0'; }

    std::int32_t Expr() {
        std::int32_t v = Term();
        while (Peek() == '+' || Peek() == '-') {
            const char op = text_[pos_++];
            // Held in 64 bits so that the sum or difference cannot overflow before Wrap32 sees it.
            const std::int64_t rhs = Term();
            v = NonNegative(Wrap32(op == '+' ? v + rhs : v - rhs));
        }
        return v;
    }

    std::int32_t Term() {
        std::int32_t v = Power();
        while (Peek() == '*' || Peek() == '/') {
            const char op = text_[pos_++];
            const std::int32_t rhs = Power();
            if (op == '*') {
                v = NonNegative(Wrap32(std::int64_t{v} * rhs));
            } else if (rhs == 0) {
                throw Failed{};
            } else {
                v = v / rhs;
            }
        }
        return v;
    }

    std::int32_t Power() {
        const std::int32_t base = Primary();
        if (Peek() != '^') {
            return base;
        }
        ++pos_;
        const std::int32_t exponent = Primary();
        if (Peek() == '^') {
            throw Failed{};
        }
        // Both are non-negative here: repeated multiplication, stopping
        // once outside 32 bits.
        std::int64_t v = 1;
        // Ends soon even for a huge exponent: base 0 makes v zero, base 1 breaks out, and base 2
        // or more passes Max32 within 31 rounds. With exponent 0 the loop never runs, so 0^0 is 1.
        for (std::int32_t i = 0; i < exponent && v != 0; ++i) {
            v *= base;
            if (v > Max32) {
                throw Failed{};
            }
            if (base == 1) {
                break;
            }
        }
        return static_cast<std::int32_t>(v);
    }

    std::int32_t Primary() {
        if (Peek() == '(') {
            ++pos_;
            const std::int32_t v = Expr();
            if (Peek() != ')') {
                throw Failed{};
            }
            ++pos_;
            return v;
        }
        return Number();
    }

    std::int32_t Number() {
        std::int64_t v = 0;
        const std::size_t start = pos_;
        while (Peek() >= '0' && Peek() <= '9') {
            v = v * 10 + (text_[pos_++] - '0');
            // Checked at each digit, so v stays small enough for the next v * 10 however long the
            // number is.
            if (v > Max32) {
                throw Failed{};
            }
        }
        // No digit where an operand must stand, as in "", "1+" or "-1".
        if (pos_ == start) {
            throw Failed{};
        }
        return static_cast<std::int32_t>(v);
    }

    const std::string& text_;
    std::size_t pos_ = 0;
};

} // namespace

std::optional<std::int32_t> TreeEvaluate(const std::string& text) {
    try {
        return Parser(text).Whole();
    } catch (const Failed&) {
        return std::nullopt;
    }
}

} // namespace quorvel::test
