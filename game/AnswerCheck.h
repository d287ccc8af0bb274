// Judging a typed expression against the dealt cards.
#pragma once

#include "Cards.h"

#include <cstdint>
#include <string>

namespace quorvel {

// NumberNotDealt: a number of the expression is not one of the dealt cards.
enum class Outcome { Empty, NumberNotDealt, Success, WrongValue, InputError };

struct Verdict {
    Outcome outcome = Outcome::Empty;
    std::int32_t value = 0; // the expression's value, for Success and WrongValue
};

// The number check: each of the first four numbers of the expression (read
// with the parentheses taken out) must be one of the dealt values, J, Q and K
// counted as 1 (CountedValue). The four numbers are converted first, so a
// number that does not convert throws EvalError before anything else; then
// EvalError is thrown when Cards does not hold four values.
bool isInputValid(const std::string& expression, const CardValues& Cards);

// The number check, then the evaluation of the whole expression; the
// expression must not be empty. Gives NumberNotDealt, Success or WrongValue,
// and throws EvalError when the number check or the evaluator fails.
Verdict CheckAnswer(const std::string& expression, const CardValues& Cards);

// The full verdict, as the Calculate button gives it: Empty for an empty
// expression, InputError for an EvalError of CheckAnswer. Anything else that
// CheckAnswer throws is a fault of the program and goes on to the caller. For
// code that shows no box (quorvel-eval, the solver's own confirmation, the
// fuzzer): the window's Calculate handler runs CheckAnswer itself, because
// its one guard must also cover its message boxes and the new deal that
// follows a right answer.
Verdict Judge(const std::string& expression, const CardValues& Cards);

} // namespace quorvel
