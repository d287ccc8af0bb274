// The hint: its two boxes word for word, and its answer against the game's
// own verdict for the cards on the table.
#include "Hint.h"

#include "AnswerCheck.h"
#include "Solver.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace quorvel {
namespace {

const std::string Caption = "参考答案";
const std::string Cannot = "这四张牌各用一次凑不出24点，请按F2重新发牌。";

std::string Show(const CardValues& cards) {
    std::string text;
    for (const auto card : cards) {
        text += std::to_string(card) + ' ';
    }
    return text;
}

std::string CanText(int count) {
    return "这四张牌各用一次可以凑出24点，共有" + std::to_string(count) +
           "种解法。再按F3看一种解法。";
}

void ExpectHintBox(const Message& message, const std::string& text) {
    EXPECT_EQ(message.text, text);
    EXPECT_EQ(message.caption, Caption);
    EXPECT_EQ(message.icon, MessageIcon::Information);
}

TEST(Hint, BothBoxesWordForWord) {
    const struct {
        CardValues deal;
        std::string first;
        std::string second;
    } cases[] = {
        {{1, 2, 3, 4}, CanText(4), "1*2*3*4=24"},
        // An answer that comes out even before the simpler 4+10/4*10.
        {{4, 4, 10, 10}, CanText(2), "(10*10-4)/4=24"},
        // None comes out even.
        {{3, 3, 8, 8}, CanText(4), "3*8+3/8=24"},
        {{4, 6, 7, 8}, CanText(13), "(4+6-7)*8=24"},
        // The queen is written as the 1 that the number check reads.
        {{12, 3, 8, 8}, CanText(5), "(1+3)*8-8=24"},
        {{12, 12, 12, 12}, Cannot, Cannot},
        {{1, 1, 1, 6}, Cannot, Cannot},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.deal));
        const Hint hint = HintFor(c.deal);
        ExpectHintBox(HintCountMessage(hint), c.first);
        ExpectHintBox(HintAnswerMessage(hint), c.second);
    }
}

// Cards as dealt, as the number check leaves them after a wrong answer, and
// the same values with J, Q and K dealt as aces: one hint.
TEST(Hint, FaceCardsAndTheirRewriteGiveTheSameHint) {
    const CardValues deals[] = {
        {11, 5, 5, 1}, {13, 3, 2, 4}, {12, 3, 8, 8}, {11, 12, 13, 12}, {7, 13, 7, 11}};
    for (const auto& dealt : deals) {
        SCOPED_TRACE(Show(dealt));
        CardValues cards = dealt;
        ASSERT_EQ(Judge("1+1+1+1", cards).outcome, Outcome::WrongValue);
        CardValues aces;
        for (const auto card : dealt) {
            aces.push_back(CountedValue(card));
        }
        ASSERT_EQ(cards, aces);
        const Hint asDealt = HintFor(dealt);
        for (const Hint& other : {HintFor(cards), HintFor(aces)}) {
            EXPECT_EQ(other.answerCount, asDealt.answerCount);
            EXPECT_EQ(other.answer, asDealt.answer);
        }
    }
}

// Whatever the deal, the answer shown is right for the cards on the table,
// before and after a check has rewritten them.
TEST(Hint, EveryDealsAnswerIsRightForTheCardsOnTheTable) {
    int solvable = 0;
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const Hint hint = HintFor(deal);
        EXPECT_EQ(hint.Solvable(), !hint.answer.empty());
        if (!hint.Solvable()) {
            EXPECT_EQ(HintCountMessage(hint).text, Cannot);
            continue;
        }
        ++solvable;
        CardValues cards = deal;
        EXPECT_EQ(Judge(hint.answer, cards).outcome, Outcome::Success) << hint.answer;
        // Judge has now rewritten J, Q and K to 1, as the window's check does.
        EXPECT_EQ(Judge(hint.answer, cards).outcome, Outcome::Success) << hint.answer;
        EXPECT_EQ(HintCountMessage(hint).text, CanText(static_cast<int>(hint.answerCount)));
        EXPECT_EQ(HintAnswerMessage(hint).text, hint.answer + "=24");
    }
    EXPECT_EQ(solvable, 1306);
}

TEST(Hint, RejectsWhatIsNoDeal) {
    const CardValues bad[] = {{}, {1, 2, 3}, {0, 2, 3, 4}, {1, 2, 3, 14}};
    for (const auto& cards : bad) {
        SCOPED_TRACE(Show(cards));
        EXPECT_THROW(HintFor(cards), std::invalid_argument);
    }
}

} // namespace
} // namespace quorvel
