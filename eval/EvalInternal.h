// What the evaluator's own units share, and what its tests and the plain
// rewriter of tests/support reach into: SubCompute, the scan limit and the
// integer operations. Callers outside eval/ use Evaluator.h.
#pragma once

#include "Evaluator.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// What AnyFirstPos reports when no scanned operator stands at positions 1 to
// 199.
constexpr int NoOperator = 200;

// A text without parentheses: powers, then products and quotients, then sums.
// Reads the text as a stream of operands in one pass (Reducer.h).
std::int32_t SubCompute(std::string_view text);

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

// ApplyStep as the rewriting of the text takes it. Apply: products,
// quotients and the plain rewriter's sums, whose negative result is written
// back; throws EvalError for a zero divisor or -2147483648 / -1. ApplyInSum:
// the evaluator's sums, where a result below zero ends the evaluation as
// well.
std::int32_t Apply(char op, std::int32_t a, std::int32_t b);
std::int32_t ApplyInSum(char op, std::int32_t a, std::int32_t b);

// base ^ exponent when it is an integer within 32 bits; throws EvalError
// otherwise.
std::int32_t Power(std::int32_t base, std::int32_t exponent);

} // namespace quorvel
