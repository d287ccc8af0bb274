// The integer operations, shared by the evaluator and by the plain rewriter of
// the tests.
#include "EvalInternal.h"

#include <limits>

namespace quorvel {

namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

std::int32_t Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        throw EvalError("division by zero");
    }
    if (a == Int32Min && b == -1) {
        throw EvalError("quotient out of range");
    }
    return a / b; // C++ truncates toward zero
}

// (-1)^e and 1^e for any e, 0^e for e > 0.
std::int32_t UnitPower(std::int32_t base, std::int32_t exponent) {
    if (base == -1 && exponent % 2 != 0) {
        return -1;
    }
    return base == 0 ? 0 : 1;
}

} // namespace

std::int32_t Apply(char op, std::int32_t a, std::int32_t b) {
    switch (op) {
    case '+':
        return Wrap(std::int64_t{a} + b);
    case '-':
        return Wrap(std::int64_t{a} - b);
    case '*':
        return Wrap(std::int64_t{a} * b);
    case '/':
        return Divide(a, b);
    default:
        throw EvalError(std::string("not an operator: ") + op);
    }
}

std::int32_t Power(std::int32_t base, std::int32_t exponent) {
    if (exponent == 0) {
        return 1;
    }
    if (exponent < 0) {
        // The reciprocal is an integer only for 1 and -1.
        if (base != 1 && base != -1) {
            throw EvalError("power is not an integer");
        }
        return UnitPower(base, exponent);
    }
    if (base >= -1 && base <= 1) {
        return UnitPower(base, exponent);
    }
    // |base| >= 2 leaves the range after at most 32 factors.
    std::int64_t value = 1;
    for (std::int32_t i = 0; i < exponent; ++i) {
        value *= base;
        if (value < Int32Min || value > Int32Max) {
            throw EvalError("power out of range");
        }
    }
    return static_cast<std::int32_t>(value);
}

} // namespace quorvel
