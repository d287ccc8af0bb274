// The integer operations. The evaluator and the plain rewriter share them, so
// a fault here shows in neither the differential tests nor the fuzzer: only
// worked values catch it.
#include "EvalInternal.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {
namespace {

constexpr std::int32_t Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Max = std::numeric_limits<std::int32_t>::max();

struct ApplyCase {
    char op;
    std::int32_t a;
    std::int32_t b;
    std::int32_t result;
};

std::string Describe(std::int32_t a, char op, std::int32_t b) {
    return std::to_string(a) + ' ' + op + ' ' + std::to_string(b);
}

TEST(Apply, WrapsAndTruncatesTowardZero) {
    const std::vector<ApplyCase> cases = {
        {'+', 2, 3, 5},
        {'+', Max, 1, Min},
        {'+', Min, -1, Max},
        {'+', Max, Max, -2},
        {'-', 3, 10, -7},
        {'-', Min, 1, Max},
        {'-', Max, -1, Min},
        {'-', 0, Min, Min},
        {'*', -7, 6, -42},
        {'*', 65536, 65536, 0},
        {'*', 65537, 65537, 131073},
        {'*', 50000, 50000, -1794967296},
        {'*', Min, -1, Min},
        {'/', 7, 2, 3},
        {'/', -7, 2, -3},
        {'/', 7, -2, -3},
        {'/', -7, -2, 3},
        {'/', 1, -2, 0},
        {'/', -1, 2, 0},
        {'/', 0, -5, 0},
        {'/', Min, 1, Min},
        {'/', Min, 2, -1073741824},
        {'/', Max, -1, -Max},
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(Describe(c.a, c.op, c.b));
        EXPECT_EQ(Apply(c.op, c.a, c.b), c.result);
    }
}

TEST(Apply, Rejects) {
    const std::vector<ApplyCase> cases = {
        {'/', 5, 0, 0}, {'/', 0, 0, 0}, {'/', Min, -1, 0}, // the quotient 2147483648 does not fit
    };
    for (const ApplyCase& c : cases) {
        SCOPED_TRACE(Describe(c.a, c.op, c.b));
        EXPECT_THROW(Apply(c.op, c.a, c.b), EvalError);
        EXPECT_THROW(ApplyInSum(c.op, c.a, c.b), EvalError);
    }
    // Powers go through Power; any other byte is a fault of the caller.
    EXPECT_THROW(ApplyStep('^', 2, 3), std::invalid_argument);
}

// What the step tells its callers besides the value. The solver drops every
// fault and lists every division that drops a remainder from this alone.
TEST(ApplyStep, FaultsAndDroppedRemainders) {
    const struct {
        char op;
        std::int32_t a;
        std::int32_t b;
        std::int32_t value;
        StepFault fault;
        bool dropsRemainder;
    } cases[] = {
        {'+', 20, 4, 24, StepFault::None, false},
        {'-', 4, 4, 0, StepFault::None, false},
        {'-', 3, 4, -1, StepFault::BelowZero, false},
        {'+', Max, 1, Min, StepFault::BelowZero, false},
        {'*', 65536, 32768, Min, StepFault::BelowZero, false},
        {'*', 65536, 65536, 0, StepFault::None, false},
        {'/', 24, 3, 8, StepFault::None, false},
        {'/', 3, 8, 0, StepFault::None, true},
        {'/', 25, 3, 8, StepFault::None, true},
        {'/', 0, 7, 0, StepFault::None, false},
        {'/', -7, 2, -3, StepFault::BelowZero, true},
        {'/', 7, 0, 0, StepFault::ZeroDivisor, false},
        {'/', 0, 0, 0, StepFault::ZeroDivisor, false},
        {'/', Min, -1, 0, StepFault::OutOfRange, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Describe(c.a, c.op, c.b));
        const StepResult step = ApplyStep(c.op, c.a, c.b);
        EXPECT_EQ(step.fault, c.fault);
        EXPECT_EQ(step.dropsRemainder, c.dropsRemainder);
        if (c.fault == StepFault::None || c.fault == StepFault::BelowZero) {
            EXPECT_EQ(step.value, c.value);
        }
    }
    // A sum below zero ends the evaluation; a product below zero is written back.
    EXPECT_THROW(ApplyInSum('-', 3, 4), EvalError);
    EXPECT_EQ(Apply('-', 3, 4), -1);
    EXPECT_EQ(Apply('*', -2, 3), -6);
}

struct PowerCase {
    std::int32_t base;
    std::int32_t exponent;
    std::int32_t result;
};

TEST(Power, IntegerPowersWithinTheRange) {
    const std::vector<PowerCase> cases = {
        {0, 0, 1},
        {5, 0, 1},
        {Min, 0, 1},
        // A negative exponent gives an integer only for 1 and -1.
        {1, -1, 1},
        {1, Min, 1},
        {-1, -1, -1},
        {-1, -2, 1},
        {-1, Min, 1},
        {-1, Max, -1},
        {0, 5, 0},
        {1, Max, 1},
        {Min, 1, Min},
        {2, 30, 1073741824},
        {-2, 31, Min}, // the bottom of the range, still inside it
        {-8, 10, 1073741824},
        {46340, 2, 2147395600},
        {-1290, 3, -2146689000},
        {3, 19, 1162261467},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(Describe(c.base, '^', c.exponent));
        EXPECT_EQ(Power(c.base, c.exponent), c.result);
    }
}

TEST(Power, RejectsFractionsAndOutOfRange) {
    const std::vector<PowerCase> cases = {
        // Reciprocals that are no integers.
        {0, -1, 0},
        {0, Min, 0},
        {2, -1, 0},
        {-2, -1, 0},
        {Max, -1, 0},
        // Above the range.
        {2, 31, 0},
        {46341, 2, 0},
        {-2, 32, 0},
        {13, 13, 0},
        {Min, 2, 0},
        // Below the range: -8589934592 and -2151685171, each reached from a
        // power that is still inside it.
        {-8, 11, 0},
        {-1291, 3, 0},
    };
    for (const PowerCase& c : cases) {
        SCOPED_TRACE(Describe(c.base, '^', c.exponent));
        EXPECT_THROW(Power(c.base, c.exponent), EvalError);
    }
}

} // namespace
} // namespace quorvel
