// The evaluator as plain text rewriting: every step rebuilds the whole text
// as prefix + result + suffix. Its cost is quadratic in the length of the
// text; it is kept as the executable definition that the fast evaluator of
// Evaluator.cpp is tested against. Besides the evaluator's own steps
// (EvalInternal.h) it has scanners and a split of its own, which the fast
// evaluator does not need.
#pragma once

#include <cstdint>
#include <string>

namespace quorvel::plain {

// The scanned operators are '-', '+', '*' and '/'; '^', '(' and ')' are
// ordinary characters to the scanners.
int AnyLastPos(const std::string& text); // 0..length, 0 when there is none
char AnyFirstF(const std::string& text); // the first scanned operator, '-' when none

// The four pieces of a text around the operator at position k:
// prefix + left + text[k] + right + suffix == text.
struct Split {
    std::string prefix;
    std::string left;
    std::string right;
    std::string suffix;
};
Split SplitAtOperator(const std::string& text, int k);

std::int32_t SubCompute(const std::string& text);
std::int32_t TotalCompute(const std::string& text);

} // namespace quorvel::plain
