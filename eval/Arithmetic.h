// The integer operations of the evaluator: 32-bit wrap-around for + - *,
// truncating division, and the power of step 4 of the power stage. Signed
// overflow is never relied on: sums and products are formed in 64 bits and
// wrapped through uint32.
#pragma once

#include <cstdint>

namespace quorvel {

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
