// Feeds any deal and any expression to the verdict of the Calculate button.
// The input deals the cards first, one byte each as 1 + byte % 13 (so 'A' to
// 'M' are the values 1 to 13): four cards, or fewer when a '.' ends the deal
// early, none for a '.' at the start. The rest of the input is the
// expression. Besides the sanitizers' judgement, the verdict must agree with
// the evaluator and with the deal; any disagreement aborts, and so does any
// exception out of Judge, which turns only the evaluator's failures into an
// input error.
#include "AnswerCheck.h"
#include "Cards.h"
#include "Evaluator.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace {

constexpr std::uint8_t EndOfDeal = '.';

void Check(bool holds, const char* what) {
    if (!holds) {
        std::fprintf(stderr, "%s\n", what);
        std::abort();
    }
}

quorvel::Verdict JudgeOrAbort(const std::string& text, const quorvel::CardValues& cards) {
    try {
        return quorvel::Judge(text, cards);
    } catch (...) {
        Check(false, "Judge threw");
    }
    return {};
}

std::optional<std::int32_t> Evaluate(const std::string& text) {
    try {
        return quorvel::TotalCompute(text);
    } catch (const quorvel::EvalError&) {
        return std::nullopt;
    }
}

// The number check's answer, or nothing when it fails.
std::optional<bool> NumbersDealt(const std::string& text, const quorvel::CardValues& cards) {
    try {
        return quorvel::isInputValid(text, cards);
    } catch (const quorvel::EvalError&) {
        return std::nullopt;
    }
}

quorvel::CardValues Counted(quorvel::CardValues cards) {
    for (auto& card : cards) {
        card = quorvel::CountedValue(card);
    }
    return cards;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using quorvel::Outcome;

    quorvel::CardValues dealt;
    std::size_t i = 0;
    while (i < size && dealt.size() < quorvel::CardCount) {
        const std::uint8_t byte = data[i++];
        if (byte == EndOfDeal) {
            break;
        }
        dealt.push_back(quorvel::LowestCard + byte % quorvel::HighestCard);
    }
    const std::string text(reinterpret_cast<const char*>(data) + i, size - i);

    const quorvel::Verdict verdict = JudgeOrAbort(text, dealt);
    Check(text.empty() == (verdict.outcome == Outcome::Empty), "Empty is not the empty text");

    switch (verdict.outcome) {
    case Outcome::Empty:
        break;
    case Outcome::InputError:
        // Either the number check or the evaluator failed.
        Check(!NumbersDealt(text, dealt) || !Evaluate(text),
              "an input error where the number check and the evaluator pass");
        break;
    case Outcome::NumberNotDealt:
        Check(NumbersDealt(text, dealt) == false, "not dealt, but the number check passes");
        break;
    case Outcome::Success:
    case Outcome::WrongValue:
        Check(NumbersDealt(text, dealt) == true, "a value, but the number check does not pass");
        break;
    }
    if (verdict.outcome != Outcome::Empty && verdict.outcome != Outcome::InputError) {
        Check(dealt.size() == quorvel::CardCount, "a verdict without four cards dealt");
    }
    if (verdict.outcome == Outcome::Success || verdict.outcome == Outcome::WrongValue) {
        Check(Evaluate(text) == verdict.value, "the verdict's value is not the evaluator's");
        Check((verdict.value == 24) == (verdict.outcome == Outcome::Success),
              "success is not the value 24");
    }

    // J, Q and K count as 1: the deal with aces in their place is judged alike.
    const quorvel::Verdict aces = JudgeOrAbort(text, Counted(dealt));
    Check(aces.outcome == verdict.outcome && aces.value == verdict.value,
          "the deal with aces for its face cards judged otherwise");

    return 0;
}
