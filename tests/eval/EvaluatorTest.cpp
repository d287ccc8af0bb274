// The evaluator's table of cases, run against both the public evaluator and
// the plain rewriter that defines it.
#include "EvalInternal.h"
#include "PlainRewriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace quorvel {
namespace {

using Evaluate = std::function<std::int32_t(const std::string&)>;

struct Implementation {
    const char* name;
    Evaluate total;
    Evaluate sub;
};

const std::vector<Implementation>& Implementations() {
    static const std::vector<Implementation> All = {
        {"public", TotalCompute, SubCompute},
        {"plain", plain::TotalCompute, plain::SubCompute},
    };
    return All;
}

struct Case {
    std::string text;
    std::optional<std::int32_t> value; // nullopt: the evaluation fails
};

constexpr std::nullopt_t Fails = std::nullopt;

std::string Repeat(const std::string& piece, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) {
        out += piece;
    }
    return out;
}

// A long text by its two ends, where the operators of these cases stand.
std::string Describe(const std::string& text) {
    const std::string shown =
        text.size() <= 60 ? text : text.substr(0, 30) + "..." + text.substr(text.size() - 20);
    return "'" + shown + "' (" + std::to_string(text.size()) + " bytes)";
}

void ExpectOne(const Evaluate& evaluate, const std::string& text,
               std::optional<std::int32_t> value) {
    if (value) {
        std::optional<std::int32_t> got;
        EXPECT_NO_THROW(got = evaluate(text));
        EXPECT_EQ(got, value);
    } else {
        EXPECT_THROW(evaluate(text), EvalError);
    }
}

void ExpectAll(const Evaluate& evaluate, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(Describe(c.text));
        ExpectOne(evaluate, c.text, c.value);
    }
}

const std::vector<Case> OrderCases = {
    {"2+3*4", 14},  {"2*3+4", 10},    {"8/2/2", 2},      {"8/2*2", 8}, {"10-2-3", 5},
    {"10-2+3", 11}, {"1*2*3*4", 24},  {"(1+2+3)*4", 24}, {"8/3", 2},   {"8/3*3", 6},
    {"8*3/3", 8},   {"8/(3-8/3)", 8}, {"5*(5-1/5)", 25}, {"0/5", 0},   {"10-2*5", 0},
};

// Quotients with a remainder and mixed signs (hex operands are the only way
// to a negative operand). Truncation gives 0 where floor division would give
// -1, which is written back and then fails on an empty operand.
const std::vector<Case> DivisionCases = {
    {"1/$FFFFFFFE", 0},         // 1 / -2
    {"$FFFFFFFF/2", 0},         // -1 / 2
    {"3/$FFFFFFF9+24", 24},     // 3 / -7 is 0, then 0+24
    {"$FFFFFFF9/$FFFFFFFE", 3}, // -7 / -2 is 3.5: 3, not 4
    {"$FFFFFFF9/$A*7+24", 24},  // -7 / 10 is 0, then 0*7+24
};

const std::vector<Case> GroupCases = {
    {"((3))", 3},
    {"(2+(2*(2+1)))", 8},
    {"(3)(4)", 34},
    {"2(3)", 23},
    {"()", Fails},
    {"(3+4", Fails},
    {"((3+4)", Fails},
    {"3+4)", Fails},
    {"(3+4))", Fails},
    // Joined digits: (1)(2)+3 is 12+3, and a group joins a hex mark behind it.
    {"(1)(2)+3", 15},
    {"$(10)", 16},
    {"(0)x(10)", 16},
    // A negative group value puts its '-' in as an operator: behind digits
    // it becomes a subtraction, anywhere else it fails.
    {"7($FFFFFFFF)", 6},
    {"7(" + std::string(199, ' ') + "-5)", 2},
    {"($FFFFFFFF)", Fails},
    {"($FFFFFFFF)7", Fails},
    {"2*($FFFFFFFF)", Fails},
};

const std::vector<Case> FailureCases = {
    {"5/0", Fails},
    {"5/(3-3)", Fails},
    {"3-10", Fails},
    {"1-2+25", Fails},
    {"2*(1-3)", Fails},
    {"2-3*4", Fails},
    {"", Fails},
    {"3+", Fails},
    {"+3", Fails},
    {"-3", Fails},
    {"3*-2", Fails},
    {"3++4", Fails},
    {"2147483648", Fails},
    {"3 +4", Fails},
    // The '-' ends the right operand of '/', which is then empty.
    {"$80000000/-1", Fails},
    // -2147483648 / -1: the quotient does not fit.
    {"$80000000/$FFFFFFFF", Fails},
    // A product that wraps below zero fails even when later steps would lift it.
    {"$80000000*1+5", Fails},
    // -4 is written back; the second product takes only the 4 and keeps the '-'.
    {"4*$FFFFFFFF*$FFFFFFFF", Fails},
};

const std::vector<Case> PowerCases = {
    {"2^3", 8},
    {"3*2^2", 12},
    {"2^3*2^2", 32},
    {"2^3^2", Fails},
    {"2^(1+2)", 8},
    {"(1+1)^3", 8},
    {"0^0", 1},
    {"2^30", 1073741824},
    {"2^31", Fails},
    {"13^13", Fails},
    {"2^-1", Fails},
    {"^2", Fails},
    {"2^", Fails},
    {"1^$FFFFFFFF", 1},     // 1^-1
    {"0^$FFFFFFFF", Fails}, // 0^-1 is no integer
    // (-2)^31 is -2147483648, inside the range; it fails only when written back.
    {"$FFFFFFFE^31", Fails},
    // (-8)^11 is -8589934592, below the range.
    {"$FFFFFFF8^11+24", Fails},
    {"2^3+1^2", 9},
    // A negative power is written back and fails; 1 and (-1)^even come back positive.
    {"$FFFFFFFF^3", Fails},
    {"$FFFFFFFF^2", 1},
    {"$FFFFFFFF^$FFFFFFFF*0", Fails},
};

const std::vector<Case> OperandCases = {
    {"007+17", 24},
    {"024", 24},
    {"08*3", 24},
    {"2147483647+0", 2147483647},
    {"65536*65536", 0},
    {"65537*65537", 131073},
    {"50000*50000", Fails},
    {"2147483647+1", Fails},
    {" 3+4", 7},
    {"3+ 4", 7},
    {"$A+14", 24},
    {"x10+0X8", 24},
    {"$FFFFFFFF*$FFFFFFFF", 1},
    // A negative hex operand may be used as long as no negative is written back.
    {"$FFFFFFFF+25", 24},
    {"3*$FFFFFFFF", Fails},
};

const std::vector<Case> LongCases = {
    {Repeat("1+", 999) + "1", 1000},
    {std::string(197, '0') + "1+1", 2},
    {std::string(198, '0') + "1+1", Fails},
    // The right operand of '*' holds the '+' beyond the scan limit.
    {"2*" + std::string(198, '0') + "3+1", Fails},
    {"2*" + std::string(197, '0') + "3+1", 7},
};

const std::string Spaces199(199, ' ');
const std::string Spaces198(198, ' ');

// Texts where the rewriting is easy to get wrong: a right operand that runs
// across an operator it cannot see (the scan stops at byte 199 of the text
// behind the operator), a sign that reads as part of such an operand,
// negative group values and the digits of -2147483648. SubCompute takes the
// parentheses as operand bytes; without them it gives what TotalCompute does.
struct ScanLimitCase {
    std::string text;
    std::optional<std::int32_t> total;
    std::optional<std::int32_t> sub;
};

const std::vector<ScanLimitCase> ScanLimitCases = {
    // Right operand of '*' is the spaces, '+' and 3: 5*3.
    {"5*" + Spaces199 + "+3", 15, 15},
    // The '+' is seen at byte 199: the right operand is spaces only.
    {"5*" + Spaces198 + "+3", Fails, Fails},
    // The exponent is the spaces, '+' and 3: 2^3.
    {"2^" + Spaces199 + "+3", 8, 8},
    // The exponent holds "+3*2", which does not convert.
    {"2^" + Spaces199 + "+3*2", Fails, Fails},
    // 1 + 3.
    {"1+" + Spaces199 + "+3", 4, 4},
    // 1 + -3 is -2, written back; the next pass has an empty left operand.
    {"1+" + Spaces199 + "-3", Fails, Fails},
    // No operator seen: the whole text converts, to a negative value.
    {Spaces199 + "-5", -5, -5},
    // No operator seen, and the whole text is no number.
    {Spaces199 + "+5+1", Fails, Fails},
    // The spaces belong to the base, -1; (-1)^3 is written back as -1.
    {Spaces198 + "$FFFFFFFF^3", Fails, Fails},
    {Spaces199 + "$FFFFFFFF^3", Fails, Fails},
    // The group is -5, giving 2*-5 with an empty right operand. To SubCompute
    // the right operand of '*' is everything behind it, '(' included.
    {"2*(" + Spaces199 + "-5)", Fails, Fails},
    // The group is -1, and "-1" alone fails; SubCompute cannot convert "(".
    {"(" + Spaces199 + "$FFFFFFFF)", Fails, Fails},
    // -2147483648 is written back.
    {"$80000000*1", Fails, Fails},
    // The second product takes 2147483648 alone, out of range.
    {"$80000000*1*1", Fails, Fails},
    // 1+-2147483648: empty right operand of '+'.
    {"1+$80000000*1", Fails, Fails},
    // -2+5: empty left operand.
    {"$FFFFFFFF*2+5", Fails, Fails},
    // 1+-2: empty right operand.
    {"1+$FFFFFFFF*2", Fails, Fails},
    // 16^2 is 256; the 301 digits behind '-' are the right operand, 1.
    {"x10^2-" + std::string(300, '0') + "1", 255, 255},
    // '^' at byte 200 is found all the same; the base is 1.
    {std::string(198, '0') + "1^2", 1, 1},
    // '-' at byte 201 is not seen: the whole text does not convert.
    {std::string(199, '0') + "1-1", Fails, Fails},
};

// SubCompute knows no parentheses: they are ordinary bytes of an operand.
const std::vector<Case> SubParenthesesCases = {
    {"2+3*4", 14}, {"(1)", Fails}, {"1+(2)", Fails}, {"", Fails}, {"2^10", 1024},
};

// One column of ScanLimitCases as a plain table.
std::vector<Case> ScanLimitColumn(std::optional<std::int32_t> ScanLimitCase::*column) {
    std::vector<Case> cases;
    for (const ScanLimitCase& c : ScanLimitCases) {
        cases.push_back({c.text, c.*column});
    }
    return cases;
}

enum class Entry { Total, Sub };

struct Table {
    const char* name;
    Entry entry; // TotalCompute or SubCompute
    std::vector<Case> cases;
};

const std::vector<Table>& Tables() {
    static const std::vector<Table> All = {
        {"Order", Entry::Total, OrderCases},
        {"Truncation", Entry::Total, DivisionCases},
        {"Groups", Entry::Total, GroupCases},
        {"Failures", Entry::Total, FailureCases},
        {"Powers", Entry::Total, PowerCases},
        {"Operands", Entry::Total, OperandCases},
        {"LongTexts", Entry::Total, LongCases},
        {"ScanLimit", Entry::Total, ScanLimitColumn(&ScanLimitCase::total)},
        {"SubScanLimit", Entry::Sub, ScanLimitColumn(&ScanLimitCase::sub)},
        // SubCompute takes parentheses as bytes of an operand.
        {"SubParentheses", Entry::Sub, SubParenthesesCases},
    };
    return All;
}

class Eval : public ::testing::TestWithParam<std::tuple<Implementation, Table>> {};

// Each row's value, or a failure where the row says so.
TEST_P(Eval, Rows) {
    const auto& [impl, table] = GetParam();
    ExpectAll(table.entry == Entry::Total ? impl.total : impl.sub, table.cases);
}

INSTANTIATE_TEST_SUITE_P(Both, Eval,
                         ::testing::Combine(::testing::ValuesIn(Implementations()),
                                            ::testing::ValuesIn(Tables())),
                         [](const ::testing::TestParamInfo<Eval::ParamType>& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::get<1>(info.param).name;
                         });

} // namespace
} // namespace quorvel
