// The number check and the verdicts, without a window.
#include "AnswerCheck.h"
#include "Evaluator.h"

#include <gtest/gtest.h>

#include <string>

using namespace quorvel;

namespace {

struct CheckCase {
    CardValues cards;
    const char* expression;
    Outcome outcome;
    std::int32_t value; // for Success and WrongValue
};

std::ostream& operator<<(std::ostream& out, const CheckCase& c) {
    return out << '"' << c.expression << '"';
}

// A row's name: its outcome and its place in the table.
std::string RowName(const testing::TestParamInfo<CheckCase>& info) {
    std::string kind;
    switch (info.param.outcome) {
    case Outcome::Empty:
        kind = "empty";
        break;
    case Outcome::NumberNotDealt:
        kind = "notDealt";
        break;
    case Outcome::Success:
        kind = "right";
        break;
    case Outcome::WrongValue:
        kind = "wrong";
        break;
    case Outcome::InputError:
        kind = "error";
        break;
    }
    return kind + "_" + std::to_string(info.index);
}

class Verdicts : public testing::TestWithParam<CheckCase> {};

// Judge gives the game's verdict on each row.
TEST_P(Verdicts, Judge) {
    const CheckCase& c = GetParam();
    const Verdict verdict = Judge(c.expression, c.cards);
    EXPECT_EQ(verdict.outcome, c.outcome);
    if (c.outcome == Outcome::Success || c.outcome == Outcome::WrongValue) {
        EXPECT_EQ(verdict.value, c.value);
    }
}

const CardValues c1234 = {1, 2, 3, 4};

INSTANTIATE_TEST_SUITE_P(
    Outcomes, Verdicts,
    testing::Values(
        CheckCase{c1234, "", Outcome::Empty, 0}, CheckCase{c1234, "1*2*3*4", Outcome::Success, 24},
        CheckCase{c1234, "1+2+3+4", Outcome::WrongValue, 10},
        CheckCase{c1234, "24", Outcome::InputError, 0}, // one number, not four
        CheckCase{c1234, "1+2+3", Outcome::InputError, 0},
        CheckCase{c1234, "1+2+3+", Outcome::InputError, 0},
        CheckCase{c1234, "1+2+3+5", Outcome::NumberNotDealt, 0},
        CheckCase{{4, 6, 1, 2}, "4*6*1*1", Outcome::Success, 24}, // membership, not a count
        CheckCase{{11, 5, 5, 1}, "5*5-1*1", Outcome::Success, 24},
        CheckCase{{11, 5, 5, 1}, "5*5-11*1", Outcome::NumberNotDealt, 0},
        CheckCase{{13, 5, 5, 1}, "0+24+1+1", Outcome::NumberNotDealt, 0},
        CheckCase{c1234, "1+2+3+4+14", Outcome::Success, 24},          // only four numbers compared
        CheckCase{c1234, "1*2*3*4+1/$FFFFFFFE", Outcome::Success, 24}, // 1 / -2 truncates to 0
        CheckCase{c1234, "(1+2)*(3+4)", Outcome::WrongValue, 21},
        CheckCase{{3, 3, 8, 8}, "8/(3-8/3)", Outcome::WrongValue, 8},
        CheckCase{{3, 3, 8, 8}, "(3+8)/3*8", Outcome::Success, 24},
        CheckCase{c1234, "-1+2+3+4", Outcome::InputError, 0},
        CheckCase{c1234, "1++2+3+4", Outcome::InputError, 0},
        CheckCase{c1234, "1+2+3+4+", Outcome::InputError, 0},
        CheckCase{{4, 2, 2, 3}, "4/(2-2)*3", Outcome::InputError, 0},
        CheckCase{{10, 10, 2, 2}, "010+10+2+2", Outcome::Success, 24},
        CheckCase{{1, 1, 2, 2}, "(1)(2)+1+2", Outcome::InputError, 0}, // reads 12, 1, 2 and nothing
        CheckCase{c1234, "4-3-2-1", Outcome::InputError, 0},           // a negative step fails
        CheckCase{{}, "1+2+3+4", Outcome::InputError, 0}),             // no cards dealt
    RowName);

// The cards stay as dealt (they are const), and the check counts each face
// card as 1, every time it is asked.
TEST(NumberCheck, CountsFaceCardsAsOne) {
    const CardValues cards = {11, 12, 13, 5};
    for (int round = 0; round < 2; ++round) {
        EXPECT_TRUE(isInputValid("1+1+5+1", cards));
        EXPECT_FALSE(isInputValid("11+1+5+1", cards));
        EXPECT_FALSE(isInputValid("1+12+5+1", cards));
        EXPECT_FALSE(isInputValid("1+1+5+13", cards));
    }
    EXPECT_EQ(Judge("(1+5)*(1+1+1+1)", cards).outcome, Outcome::Success);
}

// The numbers are read with their parentheses taken out.
TEST(NumberCheck, IgnoresParentheses) {
    const CardValues cards = {12, 3, 4, 5};
    // "(1)2" reads as the number 12, which no card counts as.
    EXPECT_FALSE(isInputValid("(1)2+3+4+5", cards));
    EXPECT_TRUE(isInputValid("((3))+(4*(5))-1", cards));
}

// Without four cards the check fails, after it has converted the numbers.
TEST(NumberCheck, ThrowsWithoutFourCards) {
    const CardValues none;
    EXPECT_THROW(isInputValid("1+2+3+4", none), EvalError);
    const CardValues three = {1, 2, 3};
    EXPECT_THROW(isInputValid("1+2+3+4", three), EvalError);
}

// Hex numbers and spaces are read as the conversion reads them.
TEST(NumberCheck, HexAndSpacesAsConverted) {
    const CardValues cards = {10, 1, 2, 3};
    EXPECT_TRUE(isInputValid("$A+ 1+x2+0X3", cards));
}

} // namespace
