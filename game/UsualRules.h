// The usual 24-point rules, beside the game's own (AnswerCheck.h): the
// expression, its exact value and the verdict against the dealt cards, as
// kinds and values.
//
// - Each card counts as its value: A = 1, 2 to 10, J = 11, Q = 12, K = 13.
// - An expression is a sum of products: * and / before + and -, operators of
//   one level grouping from the left, parentheses around any part. A number
//   is a run of decimal digits (a leading zero changes nothing: 08 is 8). No
//   sign may stand before a number or a parenthesis. Only the bytes the
//   expression box takes may stand in it: digits, + - * / ( ); a space or any
//   other byte is no expression.
// - Arithmetic is exact (Rational.h): fractions and negative values on the
//   way are fine. A division by zero is its own fault, and a number or a
//   result beyond 64 bits is an Overflow, never a wrong value.
// - The numbers must be the four cards, each exactly once (3 3 8 8 needs
//   two 3s and two 8s), and no other number.
#pragma once

#include "Cards.h"
#include "Rational.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorvel {

// A card's value under the usual rules: the card itself, J, Q and K included.
constexpr std::int32_t UsualValue(std::int32_t card) {
    return card;
}

// One number or one operation of a well-formed expression.
struct UsualNode {
    char op = 0;          // 0 for a number, else '+', '-', '*' or '/'
    std::size_t left = 0; // an operation's operands, as indices into the nodes
    std::size_t right = 0;
    // The stretch of text that the node is written as, without parentheses
    // around the whole: "3+8" in (3+8)/3, "2*7/3" for the division of 2*7/3,
    // the digits of a number.
    std::size_t begin = 0;
    std::size_t end = 0; // one past the last byte
};

struct UsualParse {
    bool wellFormed = false;
    // When not well formed: the 0-based offset of the first byte that
    // cannot stand where it stands; the text's length when the text ends
    // where more is needed ("3+", "(3"). A player's column is this plus one.
    std::size_t errorPosition = 0;
    // In the order of working them out, operands before their operation and
    // left before right (so numbers come in the order of the text); the last
    // node is the whole expression. Empty when not well formed.
    std::vector<UsualNode> nodes;
};

// Reads the text without evaluating it; an empty text is not well formed
// (errorPosition 0).
UsualParse ParseUsual(std::string_view text);

enum class UsualFault { None, Malformed, DivisionByZero, Overflow };

struct UsualEvaluation {
    UsualFault fault = UsualFault::None;
    std::size_t position = 0; // Malformed only: UsualParse::errorPosition
    Rational value;           // when fault is None
};

// The exact value of the text. The work goes node by node in UsualParse's
// order and the first fault met is the one reported: 5/0*99999999999999999999
// is a DivisionByZero, 99999999999999999999*5/0 an Overflow.
UsualEvaluation EvaluateUsual(std::string_view text);

// The verdicts, checked in this order.
enum class UsualOutcome {
    Empty,          // nothing typed
    Malformed,      // no expression; position says where
    NotDealt,       // a number that is no dealt card; number, position
    ExtraNumber,    // a dealt card used more often than dealt; number, position
    MissingCard,    // a dealt card not used (as often as dealt); card
    DivisionByZero, // the numbers are right, but a divisor is 0
    Overflow,       // cannot happen once the numbers are the four cards
    WrongValue,     // value is not 24
    Success,        // value is 24
};

struct UsualVerdict {
    UsualOutcome outcome = UsualOutcome::Empty;
    // Malformed: UsualParse::errorPosition. NotDealt, ExtraNumber: the
    // 0-based offset of the number's first digit.
    std::size_t position = 0;
    // NotDealt, ExtraNumber: the number's digits without leading zeros ("0"
    // for zero); a text, as it may be beyond any integer type.
    std::string number;
    // MissingCard: the card's value (11 for J).
    std::int32_t card = 0;
    // WrongValue, Success: the exact value.
    Rational value;
};

// The verdict on the text for the dealt cards (four values from LowestCard
// to HighestCard, else std::invalid_argument). Among the numbers, the first
// in the text that is not dealt or one too many is reported; only when there
// is none, the first card in the dealt order that was not used up.
UsualVerdict JudgeUsual(std::string_view text, const CardValues& cards);

// The first step of the text's working that is not a whole number, as a
// player meets it: the 8/3 of 8/(3-8/3), worth 8/3.
struct FractionalStep {
    std::string text;         // the stretch, as UsualNode::begin/end give it
    std::size_t position = 0; // where text starts
    Rational value;
};

// nullopt when the text is no expression, fails, or every step is whole.
std::optional<FractionalStep> FirstFractionalStep(std::string_view text);

} // namespace quorvel
