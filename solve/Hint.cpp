#include "Hint.h"

#include "Solver.h"

namespace quorvel {

namespace {

constexpr char Caption[] = "参考答案";

} // namespace

Hint HintFor(const CardValues& cards) {
    const auto answers = Solver().Solve(cards);
    Hint hint;
    hint.answerCount = answers.size();
    if (!answers.empty()) {
        hint.answer = answers.front().text;
    }
    return hint;
}

Message HintBeforeDealMessage() {
    return {"请先按F2开始游戏。", Caption, MessageIcon::Information};
}

Message HintCountMessage(const Hint& hint) {
    if (!hint.Solvable()) {
        return {"这四张牌各用一次凑不出24点，请按F2重新发牌。", Caption, MessageIcon::Information};
    }
    return {"这四张牌各用一次可以凑出24点，共有" + std::to_string(hint.answerCount) +
                "种解法。再按F3看一种解法。",
            Caption, MessageIcon::Information};
}

Message HintAnswerMessage(const Hint& hint) {
    if (!hint.Solvable()) {
        return HintCountMessage(hint);
    }
    return {hint.answer + "=24", Caption, MessageIcon::Information};
}

} // namespace quorvel
