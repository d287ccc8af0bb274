// The solver against the game's verdict and against brute force.
#include "Solver.h"

#include "AnswerCheck.h"
#include "ShowCards.h"
#include "SolverCanonical.h"
#include "SolverExpr.h"
#include "SolverNaive.h"
#include "SolverOrdinary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using namespace solver;

using test::Show;

std::vector<std::string> Texts(const std::vector<Answer>& answers) {
    std::vector<std::string> texts;
    for (const auto& answer : answers) {
        texts.push_back(answer.text);
    }
    return texts;
}

// The answer whose forms hold the text's tree, or nullptr.
const Answer* Covering(const std::vector<Answer>& answers, const std::string& text) {
    const std::string form = CanonicalForm(text);
    for (const auto& answer : answers) {
        if (std::find(answer.forms.begin(), answer.forms.end(), form) != answer.forms.end()) {
            return &answer;
        }
    }
    return nullptr;
}

bool Succeeds(const std::string& text, const CardValues& cards) {
    return Judge(text, cards).outcome == Outcome::Success;
}

// The numbers written in the text, sorted.
std::vector<int> NumbersIn(const std::string& text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        const std::size_t end = text.find_first_not_of("0123456789", i);
        const std::string digits = text.substr(i, end - i);
        EXPECT_TRUE(digits[0] != '0') << "leading zero in " << text;
        numbers.push_back(std::stoi(digits));
        i = end == std::string::npos ? text.size() : end;
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

// No division of the text drops a remainder, as the game works through it.
bool Even(const std::string& text) {
    ExprPool pool;
    return DividesEvenly(*ParseExpr(text, pool).tree);
}

bool SimplerAnswer(const Answer& a, const Answer& b) {
    return SimplerText(a.text, b.text);
}

std::vector<int> SeenValues(const CardValues& cards) {
    std::vector<int> values;
    for (const auto card : cards) {
        values.push_back(CountedValue(card));
    }
    std::sort(values.begin(), values.end());
    return values;
}

TEST(Solver, KnownDeals) {
    Solver solver;
    EXPECT_EQ(Texts(solver.Solve({1, 2, 3, 4})),
              (std::vector<std::string>{"1*2*3*4", "2*3*4/1", "(1+2+3)*4", "(1+3)*(2+4)"}));

    // 8/(3-8/3) is the classic answer with fractions; here 8/3 is 2 and the
    // whole gives 8. (3+8)/3*8 works only because 11/3 is 3.
    const auto threesAndEights = solver.Solve({3, 3, 8, 8});
    CardValues cards = {3, 3, 8, 8};
    const Verdict classic = Judge("8/(3-8/3)", cards);
    EXPECT_EQ(classic.outcome, Outcome::WrongValue);
    EXPECT_EQ(classic.value, 8);
    EXPECT_EQ(Covering(threesAndEights, "8/(3-8/3)"), nullptr);
    ASSERT_NE(Covering(threesAndEights, "(3+8)/3*8"), nullptr);
    EXPECT_EQ(Covering(threesAndEights, "(3+8)/3*8")->text, "(3+8)/3*8");

    // J counts as 1: 5*5-1*1 is right, and 11 never passes the number check.
    const auto jack = solver.Solve({11, 5, 5, 1});
    EXPECT_NE(Covering(jack, "5*5-1*1"), nullptr);
    for (const auto& text : Texts(jack)) {
        EXPECT_EQ(text.find("11"), std::string::npos) << text;
    }
}

// Deals that one set of rules can make and the other cannot.
TEST(Solver, RulesUnlikeOrdinaryOnes) {
    Solver solver;
    // Only through truncation: 49/2 is 24.
    EXPECT_FALSE(SolvableByOrdinaryRules({1, 1, 7, 7}));
    EXPECT_EQ(Texts(solver.Solve({1, 1, 7, 7})), std::vector<std::string>{"7*7/(1+1)"});
    // 25 - 7/5, the quotient truncated to 1.
    EXPECT_FALSE(SolvableByOrdinaryRules({5, 5, 5, 7}));
    EXPECT_NE(Covering(solver.Solve({5, 5, 5, 7}), "5*5-7/5"), nullptr);
    // 12+12+12-12 is no answer when every queen counts as 1.
    EXPECT_TRUE(SolvableByOrdinaryRules({12, 12, 12, 12}));
    EXPECT_TRUE(solver.Solve({12, 12, 12, 12}).empty());
    // Four aces make 4 at most, by either rules.
    EXPECT_TRUE(solver.Solve({1, 1, 1, 1}).empty());
    EXPECT_FALSE(SolvableByOrdinaryRules({1, 1, 1, 1}));
}

// Ordinary rules make the well-known 1362 deals.
TEST(Solver, OrdinaryRulesMake1362Deals) {
    const auto deals = AllDeals();
    ASSERT_EQ(deals.size(), 1820u);
    EXPECT_TRUE(std::is_sorted(deals.begin(), deals.end()));
    EXPECT_EQ(std::set<CardValues>(deals.begin(), deals.end()).size(), deals.size());
    const auto solvable = std::count_if(deals.begin(), deals.end(), SolvableByOrdinaryRules);
    EXPECT_EQ(solvable, 1362);
}

// What every answer of every deal must satisfy: the game says success with
// the deal's own cards, each card is written once as the number check reads
// it, nothing but digits, operators and parentheses, no two answers share a
// tree, and no pair of parentheses can go.
// Under the game's rules 1306 of the 1820 deals can be made: brute force,
// judging all 7680 raw expressions of every deal, finds the same deals
// (bench_solve's BM_NaiveAllDeals counts them); too slow to run here.
TEST(Solver, AnswersRightAnd1306Made) {
    Solver solver;
    int solvable = 0;
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const auto answers = solver.Solve(deal);
        solvable += answers.empty() ? 0 : 1;
        std::set<std::string> forms;
        for (const auto& answer : answers) {
            SCOPED_TRACE(answer.text);
            EXPECT_TRUE(Succeeds(answer.text, deal));
            EXPECT_EQ(NumbersIn(answer.text), SeenValues(deal));
            EXPECT_EQ(answer.text.find_first_not_of("0123456789+-*/()"), std::string::npos);
            const auto own = CanonicalForm(answer.text);
            EXPECT_NE(std::find(answer.forms.begin(), answer.forms.end(), own), answer.forms.end());
            for (const auto& form : answer.forms) {
                EXPECT_TRUE(forms.insert(form).second) << "form twice: " << form;
            }
            for (const auto& shorter : WithoutParentheses(answer.text)) {
                EXPECT_FALSE(Succeeds(shorter, deal)) << shorter;
            }
        }
    }
    EXPECT_EQ(solvable, 1306);
}

// The first answer is the hint. Simplest text first (SimplerText) decides
// only between answers that agree on whether they drop a remainder. The
// deals that give "simplest" are those where the simplest text of all drops
// a remainder although the deal has an answer that comes out even.
TEST(Solver, FirstAnswerEvenWhenOneCan) {
    const struct {
        CardValues deal;
        std::string first;
        std::string simplest; // the simplest text of all, when it is not first
    } cases[] = {
        {{1, 2, 3, 4}, "1*2*3*4", ""},
        {{4, 4, 10, 10}, "(10*10-4)/4", "4+10/4*10"},
        {{1, 3, 8, 8}, "(1+3)*8-8", "1/8+3*8"},
        {{12, 3, 8, 8}, "(1+3)*8-8", "1/8+3*8"},
        {{4, 4, 5, 5}, "5*5-4/4", "5*5/4*4"},
        {{7, 8, 9, 10}, "8*9/(10-7)", "(8+9)*10/7"},
        // Nothing comes out even: the truncating answers, simplest first.
        {{3, 3, 8, 8}, "3*8+3/8", ""},
        {{1, 1, 7, 7}, "7*7/(1+1)", ""},
    };
    Solver solver;
    for (const auto& c : cases) {
        SCOPED_TRACE(Show(c.deal));
        const auto answers = solver.Solve(c.deal);
        ASSERT_FALSE(answers.empty());
        EXPECT_EQ(answers.front().text, c.first);
        const auto simplest = std::min_element(answers.begin(), answers.end(), SimplerAnswer);
        EXPECT_EQ(simplest->text, c.simplest.empty() ? c.first : c.simplest);
        const bool anyEven = std::any_of(answers.begin(), answers.end(),
                                         [](const Answer& answer) { return Even(answer.text); });
        EXPECT_EQ(Even(c.first), anyEven);
        if (!c.simplest.empty()) {
            EXPECT_FALSE(Even(c.simplest));
        }
    }
}

// In every deal: the answers that come out even, then the others, each part
// simplest first. So the first answer is even whenever any answer is.
TEST(Solver, EvenFirstThenSimplest) {
    Solver solver;
    int evenFirst = 0;
    int truncatingFirst = 0;
    for (const auto& deal : AllDeals()) {
        SCOPED_TRACE(Show(deal));
        const auto answers = solver.Solve(deal);
        if (answers.empty()) {
            continue;
        }
        const auto even = [](const Answer& answer) { return Even(answer.text); };
        EXPECT_TRUE(std::is_partitioned(answers.begin(), answers.end(), even));
        const auto truncating = std::partition_point(answers.begin(), answers.end(), even);
        EXPECT_TRUE(std::is_sorted(answers.begin(), truncating, SimplerAnswer));
        EXPECT_TRUE(std::is_sorted(truncating, answers.end(), SimplerAnswer));
        (even(answers.front()) ? evenFirst : truncatingFirst) += 1;
    }
    // Both kinds are common, so the checks above are no empty run.
    EXPECT_GT(evenFirst, 1000);
    EXPECT_GT(truncatingFirst, 50);
}

// Brute force writes out all 7680 raw expressions of a deal and asks the
// game about each; the trees of those that succeed must be exactly the trees
// that the answers stand for. A spread of deals, face cards and pairs among
// them, keeps the test short.
TEST(Solver, FindsWhatBruteForceFinds) {
    const auto all = AllDeals();
    std::vector<CardValues> deals = {{3, 3, 8, 8}, {1, 1, 7, 7}, {11, 5, 5, 1}, {4, 6, 7, 8}};
    for (std::size_t i = 0; i < all.size(); i += 29) {
        deals.push_back(all[i]);
    }
    Solver solver;
    for (const auto& deal : deals) {
        SCOPED_TRACE(Show(deal));
        std::set<std::string> bruteForce;
        for (const auto& text : NaiveAnswers(deal)) {
            bruteForce.insert(CanonicalForm(text));
        }
        std::set<std::string> solved;
        for (const auto& answer : solver.Solve(deal)) {
            solved.insert(answer.forms.begin(), answer.forms.end());
        }
        EXPECT_EQ(solved, bruteForce);
    }
}

// Face cards share the aces' search but are judged as dealt.
TEST(Solver, FaceCardsJudgedAsDealt) {
    Solver shared;
    const auto aces = Texts(shared.Solve({1, 2, 3, 4}));
    const auto jack = Texts(shared.Solve({2, 11, 4, 3}));
    EXPECT_EQ(jack, aces);
    EXPECT_EQ(Texts(Solver().Solve({13, 3, 2, 4})), aces);
    for (const auto& text : jack) {
        EXPECT_TRUE(Succeeds(text, {2, 11, 4, 3})) << text;
    }
}

TEST(Solver, RejectsWhatIsNoDeal) {
    const CardValues bad[] = {{},           {1, 2, 3},     {1, 2, 3, 4, 5},
                              {0, 2, 3, 4}, {1, 2, 3, 14}, {-1, 2, 3, 4}};
    Solver solver;
    for (const auto& cards : bad) {
        SCOPED_TRACE(Show(cards));
        EXPECT_THROW(solver.Solve(cards), std::invalid_argument);
    }
}

// Parentheses weigh most, then divisions, then subtractions, then the bytes.
TEST(SimplerText, ParensThenDivsThenSubs) {
    const std::vector<std::string> ordered = {
        "1*2*3*4",  // no parentheses, no division, no subtraction
        "2*4+6+10", // bytes decide between equals, numbers by value
        "2*6+4+8",   "10+2*4+6",
        "4*8-2-6",   // two subtractions
        "2*3*4/1",   // a division outweighs subtractions
        "(1+2+3)*4", // a pair of parentheses outweighs everything else
        "(2+6/4)*8", "6*8/(4-2)", "(1+3)*(2+4)",
    };
    for (std::size_t i = 0; i + 1 < ordered.size(); ++i) {
        EXPECT_TRUE(SimplerText(ordered[i], ordered[i + 1])) << ordered[i] << " " << ordered[i + 1];
        EXPECT_FALSE(SimplerText(ordered[i + 1], ordered[i]))
            << ordered[i + 1] << " " << ordered[i];
    }
    EXPECT_FALSE(SimplerText("1*2*3*4", "1*2*3*4"));
}

} // namespace
} // namespace quorvel
