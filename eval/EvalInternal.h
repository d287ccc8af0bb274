// What the evaluator's own units share, and what its tests reach into: the
// scanners and the split of the rewriting step, SubCompute, the conversion on
// a view, and the integer operations. Callers outside eval/ use Evaluator.h.
// The scanners and the split below are the steps of the plain rewriter
// (tests/support); the evaluator itself reduces in Reducer.h.
#pragma once

#include "Evaluator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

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

// A text without parentheses: powers, then products and quotients, then sums.
std::int32_t SubCompute(const std::string& text);

// ParseOperand on a view of the text.
std::int32_t ParseOperandView(std::string_view text);

// The integer operations: 32-bit wrap-around for + - *, truncating division,
// and the power of the power stage. Signed overflow is never relied on: sums
// and products are formed in 64 bits and wrapped through uint32.

// The two's-complement reading of 32 bits.
constexpr std::int32_t ToSigned(std::uint32_t bits) {
    return bits <= 0x7FFFFFFFU
               ? static_cast<std::int32_t>(bits)
               : static_cast<std::int32_t>(static_cast<std::int64_t>(bits) - 0x100000000LL);
}

constexpr std::int32_t Wrap(std::int64_t value) {
    return ToSigned(static_cast<std::uint32_t>(value));
}

// a op b for op one of + - * /; throws EvalError on division by zero and on
// -2147483648 / -1.
std::int32_t Apply(char op, std::int32_t a, std::int32_t b);

// base ^ exponent when it is an integer within 32 bits; throws EvalError
// otherwise.
std::int32_t Power(std::int32_t base, std::int32_t exponent);

} // namespace quorvel
