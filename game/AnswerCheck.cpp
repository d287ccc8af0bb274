/*
 * Judges an answer in two stages: isInputValid compares the first four numbers with the dealt
 * cards, and only if they match does TotalCompute evaluate the untouched expression, parentheses
 * included. Judge wraps both stages and turns an empty text or an EvalError into a verdict.
 */
#include "AnswerCheck.h"

#include "Evaluator.h"

#include <algorithm>

namespace quorvel {

namespace {

constexpr int NumbersChecked = 4;

// Takes the next number off the front of the working text: whatever stands
// before the first scanned operator, which is dropped with it.
std::int32_t TakeNumber(std::string& work) {
    // p counts from 1, so p - 1 characters stand before the operator and the rest starts at index
    // p. With p = 3 in "12+5", "12" is converted and "5" stays.
    const int p = AnyFirstPos(work);
    const std::int32_t number = ParseOperand(work.substr(0, static_cast<std::size_t>(p - 1)));
    // substr throws when its start lies past the end, so the last number leaves an empty text
    // instead.
    work = static_cast<std::size_t>(p) < work.size() ? work.substr(static_cast<std::size_t>(p))
                                                     : std::string();
    return number;
}

} // namespace

bool isInputValid(const std::string& expression, const CardValues& Cards) {
    // Parentheses only group; the numbers are read without them.
    std::string work = expression;
    work.erase(std::remove(work.begin(), work.end(), '('), work.end());
    work.erase(std::remove(work.begin(), work.end(), ')'), work.end());

    std::int32_t numbers[NumbersChecked];
    for (auto& number : numbers) {
        number = TakeNumber(work);
    }

    if (Cards.size() != CardCount) {
        throw EvalError("no cards have been dealt");
    }

    for (const auto number : numbers) {
        // A dealt king is matched by 1, not by 13.
        const bool dealt = std::any_of(Cards.begin(), Cards.end(), [number](std::int32_t card) {
            return CountedValue(card) == number;
        });
        if (!dealt) {
            return false;
        }
    }
    return true;
}

Verdict CheckAnswer(const std::string& expression, const CardValues& Cards) {
    if (!isInputValid(expression, Cards)) {
        return {Outcome::NumberNotDealt, 0};
    }
    const std::int32_t value = TotalCompute(expression);
    return {value == TargetValue ? Outcome::Success : Outcome::WrongValue, value};
}

Verdict Judge(const std::string& expression, const CardValues& Cards) {
    if (expression.empty()) {
        return {Outcome::Empty, 0};
    }
    try {
        return CheckAnswer(expression, Cards);
    } catch (const EvalError&) {
        return {Outcome::InputError, 0};
    }
}

} // namespace quorvel
