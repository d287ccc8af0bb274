// quorvel-eval and quorvel-solve under --rules usual, as a user runs them:
// the real binaries, with standard input, output, error and the exit code.
#include "ToolRun.h"
#include "UsualRules.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

using test::Eval;
using test::Lines;
using test::RunTool;
using test::Solve;
using test::ToolRun;

// One row of the table: what the tool is given and what it has to give back. The rows are
// brace-initialised by position, so the order of the fields is part of every entry.
struct Case {
    std::string tool;
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string out;
    std::string err;
};

// googletest finds this overload by argument type and prints a failing row with it. The brackets
// keep an empty argument, or one with a space in it, visible.
void PrintTo(const Case& c, std::ostream* os) {
    *os << (c.tool == Eval ? "quorvel-eval" : "quorvel-solve");
    for (const auto& arg : c.args) {
        *os << " [" << arg << "]";
    }
}

// Standard input that a refused command line must leave unread.
const std::string Unread = "1+1\n";

// A refusal is exit code 2, nothing on standard output and a single line on standard error. With
// {"--rules"} and Needs, quorvel-eval has to write "quorvel-eval: --rules needs game or usual, as
// in --rules usual (see quorvel-eval --help)".
Case Refused(const std::string& tool, std::vector<std::string> args, const std::string& reason) {
    const std::string name = tool == Eval ? "quorvel-eval" : "quorvel-solve";
    return {tool,   std::move(args),
            Unread, 2,
            "",     name + ": " + reason + " (see " + name + " --help)\n"};
}

// Nine input lines, the empty one included, pair with the nine lines of ValuesShown. The number
// after malformed is a position counted from 1: the space in "3 +4" is 2, and the end of "(3" is
// 3. 010/4 gives 5/2 because 010 is read as ten, not as octal eight.
const std::string Values = "8/(3-8/3)\n73/3\n2-6\n1/0\n3 +4\n99999999999999999999\n\n010/4\n(3\n";
const std::string ValuesShown =
    "24\n73/3\n-4\ndivision-by-zero\nmalformed 2\noverflow\nmalformed 1\n5/2\nmalformed 3\n";
// Judged against the deal 3,3,8,8. 5+3*3*3 and 3*3*3+5 hold the same numbers, but the fault met
// first from the left is named: the 5 that was not dealt in one, the third 3 in the other. 3*8
// does make 24 but leaves a 3 and an 8 unused, and only the 3 is named.
const std::string Answers = "8/(3-8/3)\n(3+8)/3*8\n3*8\n5+3*3*3\n3*3*3+5\n\n8/(3-3)*8\n3+\n";
const std::string AnswersJudged = "success\nwrong 88/3\nmissing 3\nnot-dealt 5\nextra 3\nempty\n"
                                  "division-by-zero\nmalformed 3\n";
// 1820 is the number of ways to pick four of 13 ranks with repeats and without order:
// 16*15*14*13/24.
const std::string UsualCount =
    "usual rules (fractions, J, Q, K are 11, 12, 13), solvable: 1362 / 1820\n";
// Goes to standard error with exit code 1, which sets a deal without an answer apart from a
// refused command line, exit code 2.
const std::string NoAnswer =
    "quorvel-solve: no answer: these four cards do not make 24 with each card once\n";
// Expected when --rules ends the command line. "--rules=" does carry a value, an empty one, and so
// gets the unknown rules message instead.
const std::string Needs = "--rules needs game or usual, as in --rules usual";

// The game rows differ from the usual ones through whole-number division: 8/3 is 2, so 8/(3-8/3)
// is 8 and (3+8)/3*8 is 3*8, a success, where the usual rules see 24 and 88/3. In the J,q,K,A deal
// the second 1 of (1-1)*12*12 is extra, since no picture card stands for 1 there.
std::vector<Case> Cases() {
    return {
        // Values and verdicts, --rules before or after --cards, in both forms.
        {Eval, {"--rules", "usual"}, Values, 0, ValuesShown, ""},
        {Eval, {"--rules=usual"}, Values, 0, ValuesShown, ""},
        {Eval, {"--rules", "usual", "--cards", "3,3,8,8"}, Answers, 0, AnswersJudged, ""},
        {Eval, {"--cards=3,3,8,8", "--rules=usual"}, Answers, 0, AnswersJudged, ""},
        // J, Q, K are 11, 12, 13, and 1 is only the ace.
        {Eval,
         {"--rules", "usual", "--cards", "J,q,K,A"},
         "(13-11)*12*1\n(1-1)*12*12\n13+12-11*1\n",
         0,
         "success\nextra 1\nwrong 14\n",
         ""},
        // --rules game is the default, spelt out.
        {Eval, {"--rules", "game"}, "8/(3-8/3)\n2-6\n", 0, "8\nerror\n", ""},
        {Eval, {"--rules", "game", "--cards", "3,3,8,8"}, "(3+8)/3*8\n", 0, "success\n", ""},
        Refused(Eval, {"--rules"}, Needs),
        Refused(Eval, {"--cards", "1,2,3,4", "--rules"}, Needs),
        Refused(Eval, {"--rules", "Usual"}, "unknown rules 'Usual': the rules are game or usual"),
        Refused(Eval, {"--rules="}, "unknown rules '': the rules are game or usual"),
        Refused(Eval, {"--rules=usual", "--rules", "usual"}, "--rules given twice"),
        Refused(Eval, {"--rules", "usual", "x"}, "unexpected argument 'x'"),

        {Solve, {"--rules", "usual", "3", "3", "8", "8"}, "", 0, "8/(3-8/3)\n", ""},
        {Solve, {"3", "3", "--rules=usual", "8", "8"}, "", 0, "8/(3-8/3)\n", ""},
        {Solve, {"--rules", "usual", "K", "K", "K", "K"}, "", 1, "", NoAnswer},
        {Solve, {"--rules", "usual", "--level", "1", "1", "1", "1"}, "", 1, "", NoAnswer},
        {Solve, {"--count", "--rules", "usual"}, "", 0, UsualCount, ""},
        {Solve,
         {"--rules", "game", "1", "2", "3", "4"},
         "",
         0,
         "1*2*3*4\n2*3*4/1\n(1+2+3)*4\n(1+3)*(2+4)\n",
         ""},
        Refused(Solve, {"1", "2", "3", "4", "--rules"}, Needs),
        Refused(Solve, {"--rules", "odd", "1", "2", "3", "4"},
                "unknown rules 'odd': the rules are game or usual"),
        Refused(Solve, {"--rules", "usual", "--all", "1"},
                "--all takes no other arguments, got '1'"),
        Refused(Solve, {"--rules", "usual", "--rules", "game", "--count"}, "--rules given twice"),
        Refused(Solve, {"--rules", "usual", "1", "2", "3"}, "expected four cards, got 3"),
    };
}

class UsualTool : public ::testing::TestWithParam<Case> {};

// EXPECT rather than ASSERT, so that one run reports a wrong exit code together with the text that
// explains it.
TEST_P(UsualTool, Row) {
    const Case& c = GetParam();
    const ToolRun run = RunTool(c.tool, c.args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Rules, UsualTool, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // Test names have to be unique, which the row's index ensures. A row
                             // put in the middle of Cases() renumbers those after it.
                             return (info.param.tool == Eval ? std::string("eval_")
                                                             : std::string("solve_")) +
                                    std::to_string(info.index);
                         });

// Every answer that quorvel-solve --rules usual prints, quorvel-eval --rules
// usual judges a success for the same deal.
TEST(UsualTools, SolveAnswersEvalJudges) {
    const ToolRun answers = RunTool(Solve, {"--rules", "usual", "1", "2", "3", "4"});
    ASSERT_EQ(answers.exitCode, 0);
    const auto lines = Lines(answers.out);
    // --rules game prints exactly four answers for this deal, so more than four shows that the
    // usual rules were in force.
    ASSERT_GT(lines.size(), 4u);
    const ToolRun judged = RunTool(Eval, {"--rules", "usual", "--cards", "1,2,3,4"}, answers.out);
    EXPECT_EQ(judged.exitCode, 0);
    std::string all;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        all += "success\n";
    }
    // Comparing the whole output also catches a verdict too many or too few.
    EXPECT_EQ(judged.out, all);
}

// --all under the usual rules: every deal, 1362 of them made, each shown
// answer a success; --levels adds "- -" exactly where there is none, and a
// level and number elsewhere.
TEST(UsualTools, SolveAllUnderUsualRules) {
    const ToolRun all = RunTool(Solve, {"--rules", "usual", "--all", "--levels"});
    ASSERT_EQ(all.exitCode, 0);
    EXPECT_EQ(all.err, "");
    const auto lines = Lines(all.out);
    ASSERT_EQ(lines.size(), 1820u);
    // Tab-separated columns: group 1 is the four cards, 3 the number of answers, 4 the shown
    // answer, and 5 the level with its number, or the two dashes.
    const std::regex columns("(([0-9AJQK]+ ){3}[0-9AJQK]+)\t([0-9]+)\t([^\t]+)\t"
                             "((easy|medium|hard)\t-?[0-9]+\\.[0-9]{4}|-\t-)");
    const std::regex card("[0-9]+|[AJQK]");
    int made = 0;
    for (const auto& line : lines) {
        SCOPED_TRACE(line);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(line, match, columns));
        // The count decides, and the two checks below compare both ways: a dash beside a count
        // above 0 fails just as an answer beside 0 does.
        const bool none = match[3] == "0";
        EXPECT_EQ(match[4] == "-", none);
        EXPECT_EQ(match[5] == "-\t-", none);
        if (none) {
            continue;
        }
        ++made;
        CardValues cards;
        // A named copy, because the regex iterators point into the string and it has to outlive
        // the loop.
        const std::string words = match[1];
        for (auto it = std::sregex_iterator(words.begin(), words.end(), card);
             it != std::sregex_iterator(); ++it) {
            const std::string word = it->str();
            cards.push_back(word == "A"   ? 1
                            : word == "J" ? 11
                            : word == "Q" ? 12
                            : word == "K" ? 13
                                          : std::stoi(word));
        }
        // Judged in this process by JudgeUsual, without starting quorvel-eval for each deal.
        EXPECT_EQ(JudgeUsual(match[4].str(), cards).outcome, UsualOutcome::Success);
    }
    EXPECT_EQ(made, 1362);
    // The deal's line carries what --level prints for it.
    const ToolRun level = RunTool(Solve, {"--rules", "usual", "--level", "3", "3", "8", "8"});
    ASSERT_EQ(level.exitCode, 0);
    // The last character of the --level output is its newline, which the entries of lines do not
    // have.
    const std::string line = "3 3 8 8\t1\t8/(3-8/3)\t" + level.out.substr(0, level.out.size() - 1);
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
}

TEST(UsualTools, HelpNamesTheRules) {
    for (const auto& tool : {Eval, Solve}) {
        const ToolRun help = RunTool(tool, {"--help"});
        EXPECT_EQ(help.exitCode, 0);
        // The line break and indent tie the match to an entry in the option list, so a mention of
        // --rules within a sentence is not enough.
        EXPECT_NE(help.out.find("\n  --rules RULES "), std::string::npos) << help.out;
        EXPECT_NE(help.out.find("usual"), std::string::npos) << help.out;
    }
}

} // namespace
} // namespace quorvel
