// The game's integer expression evaluator, as the rest of the program uses it.
//
// Expressions are byte strings (GBK text as typed into the expression box);
// positions are 1-based byte positions and every search goes byte by byte.
// The game's rule is a rewriting of the text, one operation at a time, until
// one number is left; every failure throws EvalError. That rewriting is
// written out literally only in tests/support/PlainRewriter, the reference the
// tests compare against. Here the work happens in one pass: TotalCompute
// (Evaluator.cpp) replaces each group by its value as its ')' is read, and
// detail::ReduceSubText (Reducer.h) reduces a text without parentheses as a
// stream of operands, giving the value the rewriting would give.
//
// Of the scanners, AnyFirstPos is here because the number check uses it;
// AnyLastPos, AnyFirstF and SplitAtOperator (EvalInternal.h) exist for the
// plain rewriter and its tests, and the fast evaluator does not call them.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace quorvel {

// The one exception type of the evaluator and of the number check.
class EvalError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// What AnyFirstPos reports when no scanned operator stands at positions 1 to 199.
constexpr int NoOperator = 200;

// Position of the first of '-', '+', '*' and '/': 1..199, or NoOperator.
int AnyFirstPos(const std::string& text);

// Leading spaces, at most one sign, then a decimal or a hexadecimal
// ($, x, X, 0x, 0X) number and the end of the text. Throws EvalError.
std::int32_t ParseOperand(const std::string& text);

// The decimal text written back into the expression: no '+', no spaces. The
// evaluator writes every value back through this one function, the magnitude
// of a negative value included (hence 64 bits: 2147483648 is such a magnitude).
std::string DecimalText(std::int64_t value);

// A whole expression: groups innermost and rightmost first, then powers,
// products and quotients, sums and differences.
std::int32_t TotalCompute(const std::string& text);

} // namespace quorvel
