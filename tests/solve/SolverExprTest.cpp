// The canonical trees that tell answers apart, and the ways of writing them.
#include "SolverExpr.h"

#include "Evaluator.h"
#include "SolverCanonical.h"
#include "SolverNaive.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using namespace solver;

std::set<std::string> AsSet(const std::vector<std::string>& texts) {
    return {texts.begin(), texts.end()};
}

// Reordering and regrouping the chains gives one form.
TEST(CanonicalForm, ReorderingGivesOneForm) {
    const std::vector<std::vector<std::string>> groups = {
        {"1+2+3", "3+(2+1)", "(2+3)+1"},
        {"2*(3*4)", "4*3*2", "(2*3)*4"},
        {"8-2-6", "8-6-2", "8-(2+6)", "(8-6)-2"},
        {"10-(5-3)", "10+3-5", "3+10-5", "3-5+10"},
        {"(3+8)/3*8", "8*((8+3)/3)"},
        {"((3))+4", "4+3", "(4+3)"},
        {"(5*5-1)*1", "1*(5*5-1)"},
    };
    for (const auto& group : groups) {
        for (const auto& text : group) {
            SCOPED_TRACE(text);
            EXPECT_FALSE(CanonicalForm(text).empty());
            EXPECT_EQ(CanonicalForm(text), CanonicalForm(group.front()));
        }
    }
}

// Truncation makes these different computations, though ordinary arithmetic
// would call them equal.
TEST(CanonicalForm, DivisionsStayApart) {
    const std::vector<std::vector<std::string>> groups = {
        {"4*6/8", "4/8*6", "4*(6/8)"},
        {"8/2/2", "8/(2/2)", "8/(2*2)"},
        {"2*3+4", "2*(3+4)"},
        {"5*5-1*1", "1*5*5-1", "(5*5-1)*1"},
    };
    for (const auto& group : groups) {
        SCOPED_TRACE(group.front());
        std::set<std::string> forms;
        for (const auto& text : group) {
            forms.insert(CanonicalForm(text));
        }
        EXPECT_EQ(forms.size(), group.size());
    }
}

// Texts that are no plain expression have no form.
TEST(CanonicalForm, NoneForNonExpressions) {
    for (const std::string text : {"", "1+", "+1", "-1+2", "(1+2", "1+2)", "1 + 2", "()", "2^3",
                                   "$A+14", "(3)(4)", "2(3)", "1.5*16", "1234567890+1"}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(CanonicalForm(text), "");
    }
}

// The solver rules texts out with its own arithmetic before it asks Judge;
// that must agree with the game's evaluator, on every raw expression of a
// few deals.
TEST(ParseExpr, AgreesWithTheEvaluator) {
    for (const CardValues& cards : {CardValues{3, 3, 8, 8}, CardValues{1, 2, 7, 10},
                                    CardValues{5, 5, 5, 7}, CardValues{2, 2, 9, 9}}) {
        for (const auto& text : RawExpressions(cards)) {
            SCOPED_TRACE(text);
            ExprPool pool;
            const ParsedText parsed = ParseExpr(text, pool);
            ASSERT_NE(parsed.tree, nullptr);
            try {
                const std::int32_t value = TotalCompute(text);
                EXPECT_FALSE(parsed.fails);
                EXPECT_TRUE(parsed.tree->valid);
                EXPECT_EQ(parsed.tree->value, value);
            } catch (const EvalError&) {
                EXPECT_TRUE(parsed.fails);
            }
        }
    }
}

// The text's own order decides whether it fails.
TEST(ParseExpr, TextOrderDecidesFailure) {
    const struct {
        std::string text;
        bool fails;
        bool treeValid;
    } cases[] = {
        {"25+1-2", false, true},  {"1-2+25", true, true},   {"1+25-2", false, true},
        {"2*(1-3)", true, false}, {"5/(3-3)", true, false}, {"0/5", false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExprPool pool;
        const ParsedText parsed = ParseExpr(c.text, pool);
        ASSERT_NE(parsed.tree, nullptr);
        EXPECT_EQ(parsed.fails, c.fails);
        EXPECT_EQ(parsed.tree->valid, c.treeValid);
    }
}

// Each division as the text has it, worked left to right: 4*6/8 divides 24,
// 4/8*6 divides 4.
TEST(DividesEvenly, EveryDivisionCounts) {
    const struct {
        std::string text;
        bool even;
    } cases[] = {
        {"1*2*3*4", true},    {"2*3*4/1", true},   {"(10*10-4)/4", true}, {"8*9/(10-7)", true},
        {"4*6/8", true},      {"4/8*6", false},    {"4*(6/8)", false},    {"5*5/4*4", false},
        {"3*8+3/8", false},   {"3*8-3/8", false},  {"7/2/3", false},      {"8/(3-8/3)", false},
        {"(7/2+9)*2", false}, {"(1+5)*8/2", true}, {"(5+8)/2*4", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExprPool pool;
        const ParsedText parsed = ParseExpr(c.text, pool);
        ASSERT_NE(parsed.tree, nullptr);
        ASSERT_FALSE(parsed.fails);
        EXPECT_EQ(DividesEvenly(*parsed.tree), c.even);
    }
}

// Each / with the stretch of the text it divides, as the game groups it,
// in the order of the signs; the quotient's value with it.
TEST(ParseExpr, ListsDivisionsAndStretches) {
    const struct {
        std::string text;
        std::vector<std::string> divisions; // "stretch=value"
    } cases[] = {
        {"3*8+3/8", {"3/8=0"}},
        {"3*8-3/8", {"3/8=0"}},
        {"(1+3)/8", {"(1+3)/8=0"}},
        {"2*7/3", {"2*7/3=4"}},
        {"1+2*3/4*5", {"2*3/4=1"}},
        {"8/2/2", {"8/2=4", "8/2/2=2"}},
        {"12/(8/3)", {"12/(8/3)=6", "8/3=2"}},
        // The inner division's sign comes first, though its stretch starts later.
        {"(1+9/2)/3", {"9/2=4", "(1+9/2)/3=1"}},
        {"2*(9/2)/3", {"9/2=4", "2*(9/2)/3=2"}},
        {"(8/3+8/3)/2", {"8/3=2", "8/3=2", "(8/3+8/3)/2=2"}},
        {"((10*10-4)/4)", {"(10*10-4)/4=24"}},
        {"(4-9/6)*8", {"9/6=1"}},
        {"0/5+24", {"0/5=0"}},
        {"1*2*3*4", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExprPool pool;
        const ParsedText parsed = ParseExpr(c.text, pool);
        ASSERT_NE(parsed.tree, nullptr);
        std::vector<std::string> divisions;
        for (const auto& span : parsed.divisions) {
            ASSERT_LT(span.begin, span.sign);
            ASSERT_LT(span.sign, span.end);
            ASSERT_LE(span.end, c.text.size());
            EXPECT_EQ(c.text[span.sign], '/');
            ASSERT_EQ(span.quotient->kind, ExprKind::Quotient);
            divisions.push_back(c.text.substr(span.begin, span.end - span.begin) + "=" +
                                std::to_string(span.quotient->value));
        }
        EXPECT_EQ(divisions, c.divisions);
    }
}

// A text that is no plain expression lists nothing, even when its start
// held a division.
TEST(ParseExpr, NoDivisionsOfNonExpression) {
    for (const std::string text : {"8/2+", "8/2)", "(8/2", "8/(2", "6/3 ", "/3"}) {
        SCOPED_TRACE(text);
        ExprPool pool;
        const ParsedText parsed = ParseExpr(text, pool);
        EXPECT_EQ(parsed.tree, nullptr);
        EXPECT_TRUE(parsed.divisions.empty());
    }
}

// One text for each order of the chains.
TEST(WrittenForms, OneTextPerChainOrder) {
    const struct {
        std::string text;
        std::set<std::string> forms;
    } cases[] = {
        {"3*(1+2)", {"(1+2)*3", "3*(1+2)", "(2+1)*3", "3*(2+1)"}},
        {"8-(2+6)", {"8-2-6", "8-6-2"}},
        {"10-(5-3)", {"10+3-5", "3+10-5", "10-5+3", "3-5+10"}},
        {"8/(3-8/3)", {"8/(3-8/3)"}},
        {"(3+8)/3*8", {"(3+8)/3*8", "(8+3)/3*8", "8*((3+8)/3)", "8*((8+3)/3)"}},
        {"1*1*1*1", {"1*1*1*1"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ExprPool pool;
        EXPECT_EQ(AsSet(WrittenForms(*ParseExpr(c.text, pool).tree)), c.forms);
    }
}

// Each written form reads back as the same tree, and every pair of its
// parentheses is needed for that: taking one out gives another tree.
TEST(WrittenForms, ReadBackWithNoSparePair) {
    for (const auto& raw : RawExpressions({1, 4, 6, 9})) {
        ExprPool pool;
        const Expr* tree = ParseExpr(raw, pool).tree;
        ASSERT_NE(tree, nullptr);
        for (const auto& text : WrittenForms(*tree)) {
            SCOPED_TRACE(raw + " written as " + text);
            EXPECT_EQ(CanonicalForm(text), tree->key);
            for (const auto& shorter : WithoutParentheses(text)) {
                EXPECT_NE(CanonicalForm(shorter), tree->key) << shorter;
            }
        }
    }
}

// Every non-empty subset of the pairs taken out.
TEST(WithoutParentheses, EveryPairSubset) {
    EXPECT_EQ(AsSet(WithoutParentheses("(1+2)*(3+4)")),
              (std::set<std::string>{"1+2*(3+4)", "(1+2)*3+4", "1+2*3+4"}));
    EXPECT_EQ(AsSet(WithoutParentheses("8/((3-1)*2)")),
              (std::set<std::string>{"8/(3-1*2)", "8/(3-1)*2", "8/3-1*2"}));
    EXPECT_TRUE(WithoutParentheses("1*2*3*4").empty());
    EXPECT_EQ(ParenthesisPairs("8/((3-1)*2)"), 2);
    EXPECT_EQ(ParenthesisPairs("1*2*3*4"), 0);
}

} // namespace
} // namespace quorvel
