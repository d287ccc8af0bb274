// The game's integer expression evaluator.
//
// Expressions are byte strings (GBK text as typed into the expression box);
// positions are 1-based byte positions and every search goes byte by byte.
// The evaluator never builds a tree: it rewrites the text, one operation at a
// time, until one number is left. Every failure throws EvalError.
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

// The scanned operators are '-', '+', '*' and '/'; '^', '(' and ')' are
// ordinary characters to the three scanners.
int AnyFirstPos(const std::string& text); // 1..200, never 0
int AnyLastPos(const std::string& text);  // 0..length, 0 when there is none
char AnyFirstF(const std::string& text);  // the first scanned operator, '-' when none

// The four pieces of a text around the operator at position k:
// prefix + left + text[k] + right + suffix == text.
struct Split {
    std::string prefix;
    std::string left;
    std::string right;
    std::string suffix;
};
Split SplitAtOperator(const std::string& text, int k);

// Leading spaces, at most one sign, then a decimal or a hexadecimal
// ($, x, X, 0x, 0X) number and the end of the text. Throws EvalError.
std::int32_t ParseOperand(const std::string& text);

// The decimal text written back into the expression: no '+', no spaces.
std::string DecimalText(std::int32_t value);

// A text without parentheses: powers, then products and quotients, then sums.
std::int32_t SubCompute(const std::string& text);

// A whole expression: groups innermost and rightmost first, then SubCompute.
std::int32_t TotalCompute(const std::string& text);

} // namespace quorvel
