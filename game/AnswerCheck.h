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
// with the parentheses taken out) must be one of the dealt values. Values
// above 10 in Cards are rewritten to 1 in place, after the four numbers have
// been read. Throws EvalError when a number does not convert or when Cards
// does not hold four values.
bool isInputValid(const std::string& expression, CardValues& Cards);

// The number check, then the evaluation of the whole expression; the
// expression must not be empty. Gives NumberNotDealt, Success or WrongValue,
// and throws on every failure (the caller turns that into InputError).
Verdict CheckAnswer(const std::string& expression, CardValues& Cards);

// The full verdict, as the Calculate button gives it, failures included.
// Never throws. For code that shows no box (quorvel-eval, the solver's own
// confirmation, the fuzzer): the window's Calculate handler runs CheckAnswer
// itself, because its one guard must also cover its message boxes and the
// new deal that follows a right answer.
Verdict Judge(const std::string& expression, CardValues& Cards);

} // namespace quorvel
