// The usual rules: exact values and faults of expressions, the verdict
// against the dealt cards, and the first fractional step.
#include "UsualRules.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

// The evaluation as one line: the value, "div0", "overflow" or "malformed N".
std::string Shown(const UsualEvaluation& evaluation) {
    // There is no default label, so a compiler that warns on unhandled enumerators can point here
    // when a fault is added. Overflow breaks out to the return below, which also gives the
    // function a return on its last path. The value is read only when there is no fault, and the
    // position only for malformed text.
    switch (evaluation.fault) {
    case UsualFault::None:
        return RationalText(evaluation.value);
    case UsualFault::Malformed:
        return "malformed " + std::to_string(evaluation.position);
    case UsualFault::DivisionByZero:
        return "div0";
    case UsualFault::Overflow:
        break;
    }
    return "overflow";
}

// The input and the one-line form that Shown must give for it. Because values and faults share
// that form, a single table type serves all three suites below.
struct EvalCase {
    std::string text;
    std::string shown;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so it has to stay
// in the same namespace as EvalCase.
void PrintTo(const EvalCase& c, std::ostream* os) {
    *os << c.text;
}

// Holds no state. Each instantiation below feeds the same test body and needs its own prefix, as
// the prefix and the fixture name together make up the test names.
class UsualEval : public ::testing::TestWithParam<EvalCase> {};

TEST_P(UsualEval, Value) {
    // Comparing text also checks the form of the value: 8/3/2 must come out as 4/3, not as 8/6.
    EXPECT_EQ(Shown(EvaluateUsual(GetParam().text)), GetParam().shown);
}

// There is no sign in front of a number, so negative results are reached by subtraction. The
// lowest 64-bit value is therefore written as 0-9223372036854775807-1, whose steps all fit.
INSTANTIATE_TEST_SUITE_P(Values, UsualEval,
                         ::testing::Values(
                             // Precedence, grouping from the left, parentheses.
                             EvalCase{"1+2*3", "7"}, EvalCase{"8-3-2", "3"},
                             EvalCase{"8/3/2", "4/3"}, EvalCase{"2/4*6", "3"},
                             EvalCase{"2*3-4/8", "11/2"}, EvalCase{"(((1)))", "1"},
                             EvalCase{"8/(3-8/3)", "24"}, EvalCase{"(3+8)/3*8", "88/3"},
                             // Negative and fractional values, lowest terms.
                             EvalCase{"2-6", "-4"}, EvalCase{"1-3/2", "-1/2"},
                             EvalCase{"1/3+1/3+1/3", "1"}, EvalCase{"(1-7)/(2-6)", "3/2"},
                             EvalCase{"0/5", "0"}, EvalCase{"1-3+0/9", "-2"},
                             // A leading zero changes nothing.
                             EvalCase{"010+08", "18"}, EvalCase{"000", "0"},
                             // Beyond 32 bits, and the edges of 64.
                             EvalCase{"6000000000/4000000000", "3/2"},
                             EvalCase{"9223372036854775807", "9223372036854775807"},
                             EvalCase{"0-9223372036854775807-1", "-9223372036854775808"},
                             EvalCase{"3074457345618258602*3", "9223372036854775806"},
                             EvalCase{"4611686018427387904/8*4", "2305843009213693952"}));

// Each step has to fit, not just the end result: 4611686018427387904*2 is 2^63, one too many,
// although halving it again would fit. The denominator is bound in the same way, as
// 1/9223372036854775807/2 shows. 3037000500 squared is 9223372037000250000, just past the limit of
// 9223372036854775807.
INSTANTIATE_TEST_SUITE_P(Faults, UsualEval,
                         ::testing::Values(EvalCase{"4/0", "div0"}, EvalCase{"4/(2-2)", "div0"},
                                           EvalCase{"1/(1/2-2/4)", "div0"},
                                           EvalCase{"9223372036854775808", "overflow"},
                                           EvalCase{"9223372036854775807+1", "overflow"},
                                           EvalCase{"0-9223372036854775807-2", "overflow"},
                                           EvalCase{"3037000500*3037000500", "overflow"},
                                           EvalCase{"4611686018427387904*2/2", "overflow"},
                                           EvalCase{"1/9223372036854775807/2", "overflow"},
                                           // The first fault on the way is the one reported.
                                           EvalCase{"5/0*99999999999999999999", "div0"},
                                           EvalCase{"99999999999999999999*5/0", "overflow"}));

// The 0-based offset of the first byte that cannot stand there; the length
// when the text ends too early.
INSTANTIATE_TEST_SUITE_P(
    Malformed, UsualEval,
    ::testing::Values(EvalCase{"", "malformed 0"}, EvalCase{" 3", "malformed 0"},
                      EvalCase{"3 ", "malformed 1"}, EvalCase{"3+", "malformed 2"},
                      EvalCase{"3++4", "malformed 2"}, EvalCase{"-3", "malformed 0"},
                      EvalCase{"+3", "malformed 0"}, EvalCase{"3*-4", "malformed 2"},
                      EvalCase{"3-(-4)", "malformed 3"}, EvalCase{"(3", "malformed 2"},
                      EvalCase{"((2)", "malformed 4"}, EvalCase{"3)", "malformed 1"},
                      EvalCase{"(3))+1", "malformed 3"}, EvalCase{"()", "malformed 1"},
                      EvalCase{"(3)4", "malformed 3"}, EvalCase{"3(4)", "malformed 1"},
                      EvalCase{"3+x", "malformed 2"}, EvalCase{"3.5", "malformed 1"},
                      EvalCase{"24\n", "malformed 2"}, EvalCase{"2\xe4", "malformed 1"}));

// Deep parentheses are read without recursion.
TEST(UsualRules, DeepParenthesesAreRead) {
    // 100000 opening parentheses, one digit and 100000 closing ones make 200001 bytes, so the
    // surplus parenthesis added below stands at offset 200001. A parser using a stack frame for
    // each level could run out of stack here.
    const std::string deep = std::string(100000, '(') + "7" + std::string(100000, ')');
    EXPECT_EQ(Shown(EvaluateUsual(deep)), "7");
    EXPECT_EQ(Shown(EvaluateUsual(deep + ")")), "malformed 200001");
}

TEST(UsualRules, RationalReducedChecked) {
    constexpr auto Min = std::numeric_limits<std::int64_t>::min();
    // The sign ends up in the numerator: 4 over -6 gives -2/3. Min over -1 would be 2^63, which
    // does not fit, while Min over Min is 1 even though the magnitude of Min itself cannot be held
    // in 64 bits.
    const struct {
        std::int64_t num;
        std::int64_t den;
        std::string shown; // or "div0", "overflow"
    } cases[] = {
        {4, -6, "-2/3"},       {0, -5, "0"},    {-6, -3, "2"},
        {7, 1, "7"},           {1, 0, "div0"},  {Min, 2, "-4611686018427387904"},
        {Min, -1, "overflow"}, {Min, Min, "1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.num) + "/" + std::to_string(c.den));
        const RationalResult result = MakeRational(c.num, c.den);
        // The value is turned into text only after both faults are ruled out.
        const std::string shown = result.fault == ArithmeticFault::DivisionByZero ? "div0"
                                  : result.fault == ArithmeticFault::Overflow
                                      ? "overflow"
                                      : RationalText(result.value);
        EXPECT_EQ(shown, c.shown);
    }
    // Equal values have equal fields.
    EXPECT_EQ(MakeRational(2, 4).value, MakeRational(-3, -6).value);
}

// One answer judged against one deal. What the detail holds depends on the outcome, as Detail
// below lays out.
struct VerdictCase {
    CardValues cards;
    std::string text;
    UsualOutcome outcome;
    std::string detail; // the value, the number, the card or the position
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.text;
}

// Reduces a verdict to the fields that matter for its outcome, so that one string comparison
// covers them.
std::string Detail(const UsualVerdict& verdict) {
    switch (verdict.outcome) {
    case UsualOutcome::Malformed:
        return std::to_string(verdict.position);
    case UsualOutcome::NotDealt:
    case UsualOutcome::ExtraNumber:
        // The number is joined as text, so one too long for 64 bits can still be reported. In
        // 3*3*3+5 the third 3 is one too many and gives 3@4.
        return verdict.number + "@" + std::to_string(verdict.position);
    case UsualOutcome::MissingCard:
        return std::to_string(verdict.card);
    case UsualOutcome::WrongValue:
    case UsualOutcome::Success:
        return RationalText(verdict.value);
    // These outcomes have no detail to compare, so their rows expect an empty string.
    case UsualOutcome::Empty:
    case UsualOutcome::DivisionByZero:
    case UsualOutcome::Overflow:
        break;
    }
    return "";
}

class UsualJudge : public ::testing::TestWithParam<VerdictCase> {};

TEST_P(UsualJudge, KindAndDetail) {
    const VerdictCase& c = GetParam();
    const UsualVerdict verdict = JudgeUsual(c.text, c.cards);
    EXPECT_EQ(verdict.outcome, c.outcome);
    EXPECT_EQ(Detail(verdict), c.detail);
}

// The order counts for a missing card: 3*8 leaves a 3 and an 8 unused, and the 3 is reported
// because it was dealt first.
const CardValues Threes = {3, 3, 8, 8};
const CardValues Court = {13, 1, 12, 11};

// Several rows hold two faults to fix which one wins. 5+5+ is malformed at 4 although no 5 was
// dealt, and 8/(3-3)*5 reports the undealt 5 at offset 8 rather than the division by zero.
INSTANTIATE_TEST_SUITE_P(
    Usual, UsualJudge,
    ::testing::Values(VerdictCase{Threes, "", UsualOutcome::Empty, ""},
                      VerdictCase{Threes, "8/(3-8/3)", UsualOutcome::Success, "24"},
                      VerdictCase{Threes, "08/(3-08/03)", UsualOutcome::Success, "24"},
                      VerdictCase{Threes, "(3+8)/3*8", UsualOutcome::WrongValue, "88/3"},
                      VerdictCase{Threes, "3-8-8-3", UsualOutcome::WrongValue, "-16"},
                      VerdictCase{Court, "(13-11)*12*1", UsualOutcome::Success, "24"},
                      VerdictCase{Court, "13+12-11*1", UsualOutcome::WrongValue, "14"},
                      // Malformed comes before the numbers.
                      VerdictCase{Threes, "8/(3 -8/3)", UsualOutcome::Malformed, "4"},
                      VerdictCase{Threes, "5+5+", UsualOutcome::Malformed, "4"},
                      // The numbers: the first in the text that is not dealt or one too
                      // many, then the first dealt card not used.
                      VerdictCase{Threes, "8/(3-8/3)+0", UsualOutcome::NotDealt, "0@10"},
                      VerdictCase{Threes, "5+3*3*3", UsualOutcome::NotDealt, "5@0"},
                      VerdictCase{Threes, "3*3*3+5", UsualOutcome::ExtraNumber, "3@4"},
                      VerdictCase{Threes, "007*3", UsualOutcome::NotDealt, "7@0"},
                      VerdictCase{Threes, "99999999999999999999*3", UsualOutcome::NotDealt,
                                  "99999999999999999999@0"},
                      VerdictCase{Threes, "3*8", UsualOutcome::MissingCard, "3"},
                      VerdictCase{CardValues{8, 3, 8, 3}, "8*3+3", UsualOutcome::MissingCard, "8"},
                      VerdictCase{Court, "11+1+12", UsualOutcome::MissingCard, "13"},
                      // The game's own way of counting J, Q and K as 1 is no card here.
                      VerdictCase{Court, "1+1+1+1", UsualOutcome::ExtraNumber, "1@2"},
                      // Division by zero once the numbers are right; after a number fault.
                      VerdictCase{Threes, "8/(3-3)*8", UsualOutcome::DivisionByZero, ""},
                      VerdictCase{Threes, "8/(3-3)*5", UsualOutcome::NotDealt, "5@8"}));

TEST(UsualRules, JudgeRefusesNoDeal) {
    // No cards, too few cards, and values just below and just above the range of 1 to 13. The
    // expression is well formed, so the exception must come from the cards.
    for (const CardValues& cards :
         {CardValues{}, CardValues{1, 2, 3}, CardValues{0, 2, 3, 4}, CardValues{1, 2, 3, 14}}) {
        EXPECT_THROW(JudgeUsual("1+2+3+4", cards), std::invalid_argument);
    }
}

TEST(UsualRules, FirstFractionalStep) {
    // First means first in order of evaluation. The step's text spans both operands with their
    // parentheses: in (3+8)/3*8 it is (3+8)/3, starting at 0. A later whole result does not hide
    // it, as 2*7/3*3 is 14 but still passes through 14/3. Text that is malformed, or that divides
    // by zero before any fraction arises, has no step.
    const struct {
        std::string text;
        std::string step; // "" for none
        std::size_t position;
        std::string value;
    } cases[] = {
        {"8/(3-8/3)", "8/3", 5, "8/3"},
        {"(3+8)/3*8", "(3+8)/3", 0, "11/3"},
        {"2*7/3*3", "2*7/3", 0, "14/3"},
        {"2/(1/(3*4))", "1/(3*4)", 3, "1/12"},
        {"6*(5-9/2)*8", "9/2", 5, "9/2"},
        {"1*2*3*4", "", 0, ""},
        {"12/(8/4)*4", "", 0, ""},
        {"1/0+1/2", "", 0, ""},
        {"3+", "", 0, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto step = FirstFractionalStep(c.text);
        // Must be an ASSERT: if a step were expected but absent, the check below would quietly
        // skip the comparisons.
        ASSERT_EQ(step.has_value(), !c.step.empty());
        // Rows without a step end here, so their position and value are placeholders that are not
        // compared.
        if (step) {
            EXPECT_EQ(step->text, c.step);
            EXPECT_EQ(step->position, c.position);
            EXPECT_EQ(RationalText(step->value), c.value);
        }
    }
}

} // namespace
} // namespace quorvel
