// The integer operations: the game's one arithmetic step, which the evaluator,
// the solver and the plain rewriter of the tests all take, and the power.
#include "EvalInternal.h"

#include <limits>
#include <stdexcept>

namespace quorvel {

namespace {

constexpr std::int64_t Int32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t Int32Max = std::numeric_limits<std::int32_t>::max();

StepResult Divide(std::int32_t a, std::int32_t b) {
    if (b == 0) {
        return {0, StepFault::ZeroDivisor};
    }
    if (a == Int32Min && b == -1) {
        return {0, StepFault::OutOfRange};
    }
    const std::int32_t quotient = a / b; // C++ truncates toward zero
    return {quotient, quotient < 0 ? StepFault::BelowZero : StepFault::None, a % b != 0};
}

StepResult Checked(std::int32_t value) {
    return {value, value < 0 ? StepFault::BelowZero : StepFault::None};
}

[[noreturn]] void Refuse(StepFault fault) {
    switch (fault) {
    case StepFault::ZeroDivisor:
        throw EvalError("division by zero");
    case StepFault::OutOfRange:
        throw EvalError("quotient out of range");
    case StepFault::BelowZero:
    case StepFault::None:
        break;
    }
    throw EvalError("negative intermediate value");
}

// (-1)^e and 1^e for any e, 0^e for e > 0.
std::int32_t UnitPower(std::int32_t base, std::int32_t exponent) {
    if (base == -1 && exponent % 2 != 0) {
        return -1;
    }
    return base == 0 ? 0 : 1;
}

} // namespace

StepResult ApplyStep(char op, std::int32_t a, std::int32_t b) {
    switch (op) {
    case '+':
        return Checked(Wrap(std::int64_t{a} + b));
    case '-':
        return Checked(Wrap(std::int64_t{a} - b));
    case '*':
        return Checked(Wrap(std::int64_t{a} * b));
    case '/':
        return Divide(a, b);
    default:
        throw std::invalid_argument(std::string("not an operator: ") + op);
    }
}

std::int32_t Apply(char op, std::int32_t a, std::int32_t b) {
    const StepResult step = ApplyStep(op, a, b);
    if (step.fault != StepFault::None && step.fault != StepFault::BelowZero) {
        Refuse(step.fault);
    }
    return step.value;
}

std::int32_t ApplyInSum(char op, std::int32_t a, std::int32_t b) {
    const StepResult step = ApplyStep(op, a, b);
    if (step.fault != StepFault::None) {
        Refuse(step.fault);
    }
    return step.value;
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
