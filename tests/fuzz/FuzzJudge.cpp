// Feeds any deal and any expression to the verdict of the Calculate button.
// The input deals the cards first, one byte each as 1 + byte % 13 (so 'A' to
// 'M' are the values 1 to 13): four cards, or fewer when a '.' ends the deal
// early, none for a '.' at the start. The rest of the input is the
// expression. Besides the sanitizers' judgement, the verdict must agree with
// the evaluator and with the deal; any disagreement aborts.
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

quorvel::Verdict JudgeOrAbort(const std::string& text, quorvel::CardValues& cards) {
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

    quorvel::CardValues cards = dealt;
    const quorvel::Verdict verdict = JudgeOrAbort(text, cards);

    // The number check rewrites J, Q and K to 1 in place, and nothing else.
    Check(cards.size() == dealt.size(), "the number of cards changed");
    Check(cards == dealt || cards == Counted(dealt), "the cards changed otherwise");
    Check(text.empty() == (verdict.outcome == Outcome::Empty), "Empty is not the empty text");

    switch (verdict.outcome) {
    case Outcome::Empty:
        break;
    case Outcome::InputError:
        // Cards rewritten: the conversions passed, so the evaluator failed.
        if (cards != dealt) {
            Check(!Evaluate(text), "an input error for a text that evaluates");
        }
        break;
    case Outcome::NumberNotDealt:
    case Outcome::Success:
    case Outcome::WrongValue:
        Check(dealt.size() == quorvel::CardCount, "a verdict without four cards dealt");
        Check(cards == Counted(dealt), "a verdict without the cards rewritten");
        break;
    }
    if (verdict.outcome == Outcome::Success || verdict.outcome == Outcome::WrongValue) {
        Check(Evaluate(text) == verdict.value, "the verdict's value is not the evaluator's");
        Check((verdict.value == 24) == (verdict.outcome == Outcome::Success),
              "success is not the value 24");
    }

    // Judging again with the rewritten cards changes nothing further.
    quorvel::CardValues again = cards;
    const quorvel::Verdict second = JudgeOrAbort(text, again);
    Check(second.outcome == verdict.outcome && second.value == verdict.value && again == cards,
          "a second check of the same deal judged otherwise");

    return 0;
}
