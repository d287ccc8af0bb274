// The game's integer expression evaluator, as the rest of the program uses it.
//
// Expressions are byte strings of any length, in whatever code page the
// caller writes them (a byte outside ASCII is never an operator or a digit
// here); positions are 1-based byte positions and every search goes byte by
// byte.
// The game's rule is a rewriting of the text, one operation at a time, until
// one number is left; every failure throws EvalError. That rewriting is
// written out literally only in tests/support/PlainRewriter, the reference the
// tests compare against. Here the work happens in one pass: TotalCompute
// (Evaluator.cpp) replaces each group by its value as its ')' is read, and
// SubCompute (EvalInternal.h, Reducer.h) reduces a text without parentheses
// as a stream of operands, giving the value the rewriting would give.
//
// Of the scanners, AnyFirstPos is here because the number check uses it; the
// plain rewriter's own scanners and split live with it in tests/support. One
// step of the arithmetic, ApplyStep, is here for the solver, which follows the
// game's arithmetic on trees.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace quorvel {

// The one exception type of the evaluator and of the number check.
class EvalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Position of the first of '-', '+', '*' and '/': 1..199, or 200 when none
// stands at positions 1 to 199.
int AnyFirstPos(const std::string& text);

// Leading spaces, at most one sign, then a decimal or a hexadecimal
// ($, x, X, 0x, 0X) number and the end of the text. Throws EvalError.
std::int32_t ParseOperand(std::string_view text);

// The decimal text written back into the expression: no '+', no spaces. The
// evaluator writes every value back through this one function, the magnitude
// of a negative value included (hence 64 bits: 2147483648 is such a magnitude).
std::string DecimalText(std::int64_t value);

// A whole expression: groups innermost and rightmost first, then powers,
// products and quotients, sums and differences.
std::int32_t TotalCompute(const std::string& text);

// Why the game refuses one step of its arithmetic.
enum class StepFault : char {
    None,
    ZeroDivisor, // a / 0
    OutOfRange,  // -2147483648 / -1, the one quotient beyond 32 bits
    BelowZero,   // the result is negative
};

struct StepResult {
    std::int32_t value = 0; // the result, the negative one of BelowZero included
    StepFault fault = StepFault::None;
    bool dropsRemainder = false; // a division whose remainder the game drops
};

// One step of the game's arithmetic, a op b for op one of '+', '-', '*' and
// '/': 32-bit wrap-around for + - *, division truncating toward zero. A fault
// comes back as a value and the caller decides: the evaluator ends at a sum
// below zero at once but writes a negative product back into the text (where
// its '-' fails later), and the solver drops every expression with a fault.
// Throws std::invalid_argument for any other op.
StepResult ApplyStep(char op, std::int32_t a, std::int32_t b);

} // namespace quorvel
