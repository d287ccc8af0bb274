// quorvel-eval and quorvel-solve as a user runs them: the real binaries, with
// standard input, output, error and the exit code checked whole, from one
// table of cases.
#include "AnswerCheck.h"
#include "ToolRun.h"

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

struct Case {
    std::string tool; // Eval or Solve
    std::vector<std::string> args;
    std::string input;
    int exitCode;
    std::string out;
    std::string err;
    // When not empty, out is what the tool prints for these arguments
    // (--help, --version) instead.
    std::vector<std::string> outAsFor = {};
};

// The printed form of a case, for a failure's message.
void PrintTo(const Case& c, std::ostream* os) {
    *os << (c.tool == Eval ? "quorvel-eval" : "quorvel-solve");
    for (const auto& arg : c.args) {
        *os << " [" << arg << "]";
    }
}

// The input of the cases that must leave standard input unread: reading it
// would print "2".
const std::string Unread = "1+1\n";

// A bad command line: one line on stderr, nothing on stdout, exit code 2.
Case Refused(const std::string& tool, std::vector<std::string> args, const std::string& reason) {
    const std::string name = tool == Eval ? "quorvel-eval" : "quorvel-solve";
    return {tool,   std::move(args),
            Unread, 2,
            "",     name + ": " + reason + " (see " + name + " --help)\n"};
}

// The help or the version, answered as for `reference` alone; standard input
// unread.
Case AnsweredAs(const std::string& tool, std::vector<std::string> args,
                std::vector<std::string> reference) {
    return {tool, std::move(args), Unread, 0, "", "", std::move(reference)};
}

Case Judged(std::vector<std::string> args, const std::string& input, const std::string& out) {
    return {Eval, std::move(args), input, 0, out, ""};
}

const std::string CardsAre = ": cards are 1 to 13 or A, J, Q, K";
const std::string OneArgument =
    "--cards takes the four cards as one argument, separated by commas, as in --cards 3,3,8,8";
const std::string LongWord(100, 'y');
const std::string Letters = "2*3*2*2\n13+2+3+6\n1+2+3+1\n";
const std::string LettersJudged = "success\nnot-dealt\nwrong 7\n";
const std::string NoAnswer =
    "quorvel-solve: no answer: these four cards do not make 24 with each card once\n";

std::string BadCards(const std::string& value, const std::string& reason) {
    return "bad --cards value '" + value + "': " + reason;
}

std::vector<Case> EvalCases() {
    std::vector<Case> cases = {
        // Values, one line each; "\r" and a leading space belong to the expression.
        {Eval,
         {},
         "1*2*3*4\n(1+2+3)*4\n3-10\n\n2+3\r\n 3+4\n$A+14\n2147483647+1\n" +
             [] {
                 std::string chain;
                 for (int i = 0; i < 999; ++i) {
                     chain += "1+";
                 }
                 return chain;
             }() +
             "1\n5/0\n8/3",
         0,
         "24\n24\nerror\nerror\nerror\n7\n24\nerror\n1000\nerror\n2\n",
         ""},
        {Eval, {}, "", 0, "", ""},

        // --cards: the game's verdict for each line.
        Judged({"--cards", "1,2,3,4"},
               "1*2*3*4\n\n1+2+3+4\n1+2+3+5\n24\n1+2+3+4+14\n4-3-2-1\n1*2*3*4\r\n(1+2)*(3+4)",
               "success\nempty\nwrong 10\nnot-dealt\ninput-error\nsuccess\ninput-error\n"
               "input-error\nwrong 21\n"),
        // J counts as 1 on every line, not only after the first check.
        Judged({"--cards", "11,5,5,1"}, "5*5-1*1\n5*5-11*1\n5*5-1*1\n",
               "success\nnot-dealt\nsuccess\n"),
        Judged({"--cards", "3,3,8,8"}, "8/(3-8/3)\n(3+8)/3*8\n", "wrong 8\nsuccess\n"),
        // Cards as quorvel-solve takes them: A, J, Q, K in either case, leading zeros.
        Judged({"--cards", "A,2,3,K"}, Letters, LettersJudged),
        Judged({"--cards", "a,02,3,k"}, Letters, LettersJudged),
        Judged({"--cards", "1,2,3,13"}, Letters, LettersJudged),
        // The value may also stand behind '=', as scripts write long options.
        Judged({"--cards=3,3,8,8"}, "8/(3-8/3)\n(3+8)/3*8\n", "wrong 8\nsuccess\n"),
        Judged({"--cards=a,02,3,k"}, Letters, LettersJudged),

        // Bad command lines.
        Refused(Eval, {"--bogus"}, "unknown option '--bogus'"),
        Refused(Eval, {"--bogus=1"}, "unknown option '--bogus'"),
        Refused(Eval, {"x"}, "unexpected argument 'x'"),
        Refused(Eval, {"-3"}, "unexpected argument '-3'"),
        Refused(Eval, {"--cards"}, "--cards needs four cards, as in --cards A,2,3,K"),
        // --help and --version answer wherever they stand, whatever else is
        // given; the first of them counts.
        AnsweredAs(Eval, {"--help", "extra"}, {"--help"}),
        AnsweredAs(Eval, {"-h", "-h"}, {"--help"}),
        AnsweredAs(Eval, {"--version", "1"}, {"--version"}),
        AnsweredAs(Eval, {"--cards", "1,2,3,4", "--help"}, {"--help"}),
        AnsweredAs(Eval, {"x", "--bogus", "-h"}, {"--help"}),
        AnsweredAs(Eval, {"--cards", "--version"}, {"--version"}),
        AnsweredAs(Eval, {"--version", "--help"}, {"--version"}),
        Refused(Eval, {"--help=x"}, "--help takes no value, got '--help=x'"),
        Refused(Eval, {"--version="}, "--version takes no value, got '--version='"),
        Refused(Eval, {"--cards", "1,2,3,4", "extra"}, "unexpected argument 'extra'"),
        Refused(Eval, {"--cards=1,2,3,4", "extra"}, "unexpected argument 'extra'"),
        Refused(Eval, {"--cards", "1,2,3,4", "--cards", "5,6,7,8"}, "--cards given twice"),
        Refused(Eval, {"--cards=1,2,3,4", "--cards=1,2,3,4"}, "--cards given twice"),
        Refused(Eval, {"--cards", "--cards", "1,2,3,4"}, "--cards given twice"),
        Refused(Eval, {"--CARDS", "1,2,3,4"}, "unknown option '--CARDS'"),
        Refused(Eval, {"1,2,3,4"}, "unexpected argument '1,2,3,4'"),
        // Arguments are shown up to 40 bytes, escaped.
        Refused(Eval, {"--" + LongWord}, "unknown option '--" + LongWord.substr(0, 38) + "'..."),
        Refused(Eval, {"--" + LongWord.substr(0, 38)},
                "unknown option '--" + LongWord.substr(0, 38) + "'"),
        Refused(Eval, {"--" + LongWord.substr(0, 39)},
                "unknown option '--" + LongWord.substr(0, 38) + "'..."),
        Refused(Eval, {"--\x1b\tx"}, "unknown option '--\\x1b\\x09x'"),
        Refused(Eval, {"--it's"}, "unknown option '--it\\'s'"),

        // The cards as separate arguments, the way quorvel-solve takes them.
        Refused(Eval, {"--cards", "3", "3", "8", "8"}, OneArgument),
        Refused(Eval, {"--cards=3", "3", "8", "8"}, OneArgument),
        Refused(Eval, {"--cards", "3,", "3,", "8,", "8"}, OneArgument),

        // A bad deal: the value, and what is wrong with it.
        Refused(Eval, {"--cards", "1,2,3"}, BadCards("1,2,3", "expected four cards, got 3")),
        Refused(Eval, {"--cards", "1,2,3,4,5"},
                BadCards("1,2,3,4,5", "expected four cards, got 5")),
        Refused(Eval, {"--cards", ""}, BadCards("", "expected four cards, got 0")),
        Refused(Eval, {"--cards="}, BadCards("", "expected four cards, got 0")),
        Refused(Eval, {"--cards", "0,2,3,4"},
                BadCards("0,2,3,4", "card value '0' out of range" + CardsAre)),
        Refused(Eval, {"--cards", "1,2,3,14"},
                BadCards("1,2,3,14", "card value '14' out of range" + CardsAre)),
        Refused(Eval, {"--cards=1,2,3,14"},
                BadCards("1,2,3,14", "card value '14' out of range" + CardsAre)),
        Refused(Eval, {"--cards", "1,2,3,-4"},
                BadCards("1,2,3,-4", "card value '-4' out of range" + CardsAre)),
        Refused(Eval, {"--cards", "1,2,x,4"}, BadCards("1,2,x,4", "'x' is not a card" + CardsAre)),
        Refused(Eval, {"--cards", "1,2,3,AA"},
                BadCards("1,2,3,AA", "'AA' is not a card" + CardsAre)),
        Refused(Eval, {"--cards", "1,2,3,+4"},
                BadCards("1,2,3,+4", "'+4' is not a card" + CardsAre)),
        Refused(Eval, {"--cards", "1,2,3,4,"},
                BadCards("1,2,3,4,", "an empty card: a comma after the last card")),
        Refused(Eval, {"--cards", ",1,2,3,4"},
                BadCards(",1,2,3,4", "an empty card: a comma before the first card")),
        Refused(Eval, {"--cards", "1,,3,4"},
                BadCards("1,,3,4", "an empty card: two commas with no card between them")),
    };
    return cases;
}

std::vector<Case> SolveCases() {
    return {
        {Solve, {"1", "2", "3", "4"}, "", 0, "1*2*3*4\n2*3*4/1\n(1+2+3)*4\n(1+3)*(2+4)\n", ""},
        // Standard output carries answers only, so that a pipe into
        // quorvel-eval gets no line to judge; the message goes to stderr.
        {Solve, {"A", "J", "q", "K"}, "", 1, "", NoAnswer},
        {Solve, {"12", "12", "12", "12"}, "", 1, "", NoAnswer},

        Refused(Solve, {}, "expected four cards, got 0"),
        Refused(Solve, {"1", "2", "3"}, "expected four cards, got 3"),
        Refused(Solve, {"1", "2", "3", "4", "5"}, "expected four cards, got 5"),
        Refused(Solve, {"14", "2", "3", "4"}, "card value '14' out of range" + CardsAre),
        Refused(Solve, {"1", "0", "3", "4"}, "card value '0' out of range" + CardsAre),
        Refused(Solve, {"1", "2", "-3", "4"}, "card value '-3' out of range" + CardsAre),
        Refused(Solve, {"1", "2", "3", "99999999999999999999"},
                "card value '99999999999999999999' out of range" + CardsAre),
        Refused(Solve, {"X", "2", "3", "4"}, "'X' is not a card" + CardsAre),
        Refused(Solve, {"1", "2", "3", "1.5"}, "'1.5' is not a card" + CardsAre),
        Refused(Solve, {"1", "2", "3", "AA"}, "'AA' is not a card" + CardsAre),
        Refused(Solve, {"1", "2", "3", ""}, "'' is not a card" + CardsAre),
        Refused(Solve, {"1", "2", "3", LongWord},
                "'" + LongWord.substr(0, 40) + "'... is not a card" + CardsAre),
        Refused(Solve, {"1", "2", "3", "\x1b\x7f\xe4"},
                "'\\x1b\\x7f\\xe4' is not a card" + CardsAre),
        // The cards written the way quorvel-eval takes them.
        Refused(Solve, {"3,3,8,8"},
                "the four cards are four arguments, as in quorvel-solve 3 3 8 8"),
        Refused(Solve, {"--bogus"}, "unknown option '--bogus'"),
        Refused(Solve, {"-x"}, "unknown option '-x'"),
        Refused(Solve, {"--" + LongWord}, "unknown option '--" + LongWord.substr(0, 38) + "'..."),
        Refused(Solve, {"--all", "1"}, "--all takes no other arguments, got '1'"),
        Refused(Solve, {"1", "2", "3", "--count"}, "--count takes no other arguments, got '1'"),
        Refused(Solve, {"--all", "--count"}, "--all takes no other arguments, got '--count'"),
        Refused(Solve, {"--all", "--all"}, "--all given twice"),
        AnsweredAs(Solve, {"--help", "1"}, {"--help"}),
        AnsweredAs(Solve, {"1", "2", "3", "--help"}, {"--help"}),
        AnsweredAs(Solve, {"1", "2", "3", "4", "-h"}, {"--help"}),
        AnsweredAs(Solve, {"--all", "--version"}, {"--version"}),
        AnsweredAs(Solve, {"--version", "-h"}, {"--version"}),
        Refused(Solve, {"1", "2", "--help=1"}, "--help takes no value, got '--help=1'"),
        // No option of quorvel-solve takes a value.
        Refused(Solve, {"--all=1"}, "--all takes no value, got '--all=1'"),
        Refused(Solve, {"--count="}, "--count takes no value, got '--count='"),

        // --level: the deal's level and number in place of its answers; a
        // deal without an answer has none.
        {Solve, {"--level", "A", "J", "q", "K"}, "", 1, "", NoAnswer},
        {Solve, {"q", "q", "--level", "q", "q"}, "", 1, "", NoAnswer},
        Refused(Solve, {"--level", "3,3,8,8"},
                "the four cards are four arguments, as in quorvel-solve 3 3 8 8"),
        Refused(Solve, {"--level"}, "expected four cards, got 0"),
        Refused(Solve, {"--level", "1", "2", "3"}, "expected four cards, got 3"),
        Refused(Solve, {"--level", "1", "2", "3", "x"}, "'x' is not a card" + CardsAre),
        Refused(Solve, {"--level=1", "2", "3", "4"}, "--level takes no value, got '--level=1'"),
        Refused(Solve, {"--level", "1", "2", "3", "4", "--all"},
                "--level takes four cards, got '--all'"),
        // --levels goes with --all, in either order, and with nothing else.
        Refused(Solve, {"--levels"},
                "--levels goes with --all, as in quorvel-solve --all --levels"),
        Refused(Solve, {"--levels", "1"}, "--levels takes no other arguments, got '1'"),
        Refused(Solve, {"--all", "--levels", "1"},
                "--all --levels takes no other arguments, got '1'"),
        Refused(Solve, {"--levels", "--all", "--levels"}, "--levels given twice"),
        Refused(Solve, {"--all", "--count"}, "--all takes no other arguments, got '--count'"),
        Refused(Solve, {"--all", "--levels=1"}, "--levels takes no value, got '--levels=1'"),
        Refused(Solve, {"--levels=", "--all"}, "--levels takes no value, got '--levels='"),
    };
}

std::vector<Case> AllCases() {
    std::vector<Case> cases = EvalCases();
    for (auto& c : SolveCases()) {
        cases.push_back(std::move(c));
    }
    return cases;
}

class Tool : public ::testing::TestWithParam<Case> {};

// The row's standard output, standard error and exit code.
TEST_P(Tool, MatchesItsRow) {
    const Case& c = GetParam();
    const ToolRun run = RunTool(c.tool, c.args, c.input);
    EXPECT_EQ(run.exitCode, c.exitCode);
    if (c.outAsFor.empty()) {
        EXPECT_EQ(run.out, c.out);
    } else {
        const ToolRun reference = RunTool(c.tool, c.outAsFor, Unread);
        ASSERT_EQ(reference.exitCode, 0);
        ASSERT_FALSE(reference.out.empty());
        EXPECT_EQ(run.out, reference.out);
    }
    EXPECT_EQ(run.err, c.err);
}

INSTANTIATE_TEST_SUITE_P(Cases, Tool, ::testing::ValuesIn(AllCases()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             return (info.param.tool == Eval ? std::string("eval_")
                                                             : std::string("solve_")) +
                                    std::to_string(info.index);
                         });

TEST(Tools, HelpListsEveryOptionOnStdout) {
    const struct {
        std::string tool;
        std::string usage;
        std::vector<std::string> options;
    } cases[] = {
        {Eval, "usage: quorvel-eval ", {"--cards CARDS", "-h, --help", "--version"}},
        {Solve,
         "usage: quorvel-solve CARD CARD CARD CARD\n",
         {"--level", "--levels", "--all", "--count", "-h, --help", "--version"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.usage);
        const ToolRun help = RunTool(c.tool, {"--help"}, Unread);
        EXPECT_EQ(help.exitCode, 0);
        EXPECT_EQ(help.err, "");
        EXPECT_EQ(help.out.rfind(c.usage, 0), 0u) << help.out;
        for (const auto& option : c.options) {
            EXPECT_NE(help.out.find("\n  " + option + " "), std::string::npos) << option;
        }
        const ToolRun h = RunTool(c.tool, {"-h"}, Unread);
        EXPECT_EQ(h.exitCode, 0);
        EXPECT_EQ(h.err, "");
        EXPECT_EQ(h.out, help.out);
    }
}

// The forms of --cards that work are the ones the help shows.
TEST(Tools, EvalHelpShowsBothFormsOfCards) {
    const std::string help = RunTool(Eval, {"--help"}).out;
    EXPECT_NE(help.find("--cards A,2,3,K"), std::string::npos) << help;
    EXPECT_NE(help.find("--cards=A,2,3,K"), std::string::npos) << help;
}

TEST(Tools, VersionSaysNameAndVersion) {
    for (const auto& [tool, name] : {std::pair{Eval, std::string("quorvel-eval")},
                                     std::pair{Solve, std::string("quorvel-solve")}}) {
        SCOPED_TRACE(name);
        const ToolRun run = RunTool(tool, {"--version"}, Unread);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(std::regex_match(run.out, std::regex(name + " [0-9]+\\.[0-9]+\n"))) << run.out;
    }
}

// Card letters in either case, and every line it prints is right.
TEST(Tools, SolveTakesLettersInAnyCase) {
    EXPECT_EQ(RunTool(Solve, {"j", "05", "5", "A"}).out, RunTool(Solve, {"11", "5", "5", "1"}).out);
    const ToolRun run = RunTool(Solve, {"j", "5", "5", "A"});
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        CardValues cards = {11, 5, 5, 1};
        EXPECT_EQ(Judge(line, cards).outcome, Outcome::Success) << line;
    }
}

// The table of --all: one line per multiset of four cards.
void ExpectTableOfEveryDeal(const ToolRun& run) {
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 1820u);
    EXPECT_EQ(lines.front(), "A A A A\t0\t-");
    EXPECT_EQ(lines.back(), "K K K K\t0\t-");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A 2 3 4\t4\t1*2*3*4"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A A 7 7\t1\t7*7/(1+1)"), lines.end());

    // The count column agrees with what the program prints for the deal.
    const auto threesAndEights =
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.rfind("3 3 8 8\t", 0) == 0; });
    ASSERT_NE(threesAndEights, lines.end());
    const auto answers = Lines(RunTool(Solve, {"3", "3", "8", "8"}).out);
    EXPECT_EQ(*threesAndEights, "3 3 8 8\t" + std::to_string(answers.size()) + "\t" + answers[0]);
}

// --count says both counts in sentences; the game's figure must agree with
// the table of --all.
void ExpectCountAgreesWithTable(const ToolRun& run, const std::vector<std::string>& table) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const auto solvable = std::count_if(table.begin(), table.end(), [](const std::string& line) {
        return line.find("\t0\t") == std::string::npos;
    });
    EXPECT_EQ(solvable, 1306);
    EXPECT_EQ(run.out, std::to_string(solvable) +
                           " of the 1820 deals make 24 by this game's rules, with each card once: "
                           "division drops the remainder, no step may go below zero, and J, Q "
                           "and K count as 1.\n"
                           "1362 of the 1820 deals make 24 by the usual rules, with each card "
                           "once: fractions are allowed, and J, Q and K are 11, 12 and 13.\n");
}

// --all --levels: each line of --all with the level and the number after it,
// "-" for both exactly where there is no answer; the levels cut the numbers
// in order (every easy deal's number below every medium one's, and so on);
// and --level prints a deal's own two columns.
void ExpectLevelsExtendTheTable(const ToolRun& run, const std::vector<std::string>& table) {
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), table.size());
    const std::regex columns(
        "([^\t]*)\t([^\t]*)\t([^\t]*)\t(easy|medium|hard|-)\t(-|-?[0-9]+\\.[0-9]{4})");
    const std::vector<std::string> levels = {"easy", "medium", "hard"};
    std::vector<double> lowest(levels.size(), 1e9);
    std::vector<double> highest(levels.size(), -1e9);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        std::smatch match;
        ASSERT_TRUE(std::regex_match(lines[i], match, columns));
        EXPECT_EQ(lines[i].rfind(table[i] + "\t", 0), 0u);
        const bool none = match[2] == "0";
        EXPECT_EQ(match[4] == "-", none);
        EXPECT_EQ(match[5] == "-", none);
        if (none) {
            continue;
        }
        const auto level = static_cast<std::size_t>(
            std::find(levels.begin(), levels.end(), match[4].str()) - levels.begin());
        const double number = std::stod(match[5]);
        lowest[level] = std::min(lowest[level], number);
        highest[level] = std::max(highest[level], number);
    }
    for (std::size_t level = 0; level + 1 < levels.size(); ++level) {
        EXPECT_LT(highest[level], lowest[level + 1]) << levels[level];
    }
    // A deal's line of the table and its --level, with the cards as the table writes them.
    for (const std::string& line : {lines[1000], lines[1500]}) {
        SCOPED_TRACE(line);
        std::istringstream cards(line.substr(0, line.find('\t')));
        std::vector<std::string> args = {"--level"};
        for (std::string card; cards >> card;) {
            args.push_back(card);
        }
        const ToolRun one = RunTool(Solve, args);
        if (line.find("\t-\t-") != std::string::npos) {
            EXPECT_EQ(one.exitCode, 1);
            continue;
        }
        EXPECT_EQ(one.exitCode, 0);
        EXPECT_EQ(one.err, "");
        const std::size_t levelAt = line.find('\t', line.find('\t', line.find('\t') + 1) + 1);
        EXPECT_EQ(one.out, line.substr(levelAt + 1) + "\n");
    }
}

// --all tabulates every deal, and --count and --levels agree with it.
// One test for these, so that a run of the tests builds the table with --all
// once: ctest runs every test in a process of its own.
TEST(Tools, SolveAllTabulatesEveryDeal) {
    const ToolRun all = RunTool(Solve, {"--all"});
    {
        SCOPED_TRACE("--all");
        ExpectTableOfEveryDeal(all);
    }
    {
        SCOPED_TRACE("--count");
        ExpectCountAgreesWithTable(RunTool(Solve, {"--count"}), Lines(all.out));
    }
    for (const auto& order : {std::vector<std::string>{"--all", "--levels"},
                              std::vector<std::string>{"--levels", "--all"}}) {
        SCOPED_TRACE(order[0] + " " + order[1]);
        ExpectLevelsExtendTheTable(RunTool(Solve, order), Lines(all.out));
    }
}

// The level of known deals, one of each level and the deal made only by
// dropping a remainder, as --level prints it.
TEST(Tools, SolveLevelOfKnownDeals) {
    const struct {
        std::vector<std::string> cards;
        std::string level;
    } cases[] = {
        {{"1", "1", "4", "6"}, "easy"},   {{"J", "Q", "3", "8"}, "easy"},
        {{"5", "5", "8", "9"}, "medium"}, {{"2", "2", "6", "9"}, "hard"},
        {{"3", "3", "8", "8"}, "hard"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = {"--level"};
        args.insert(args.end(), c.cards.begin(), c.cards.end());
        const ToolRun run = RunTool(Solve, args);
        SCOPED_TRACE(run.out);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.err, "");
        EXPECT_TRUE(std::regex_match(run.out, std::regex(c.level + "\t-?[0-9]+\\.[0-9]{4}\n")));
    }
}

// --daily: the day's five deals as the cards and the level, the same as the
// daily deals of the game (DailyDealsTest pins the cards); a date that is no
// date, or anything more, is refused.
TEST(Tools, SolveDailyPrintsTheDay) {
    const ToolRun day = RunTool(Solve, {"--daily", "2026-12-14"});
    EXPECT_EQ(day.exitCode, 0);
    EXPECT_EQ(day.err, "");
    EXPECT_EQ(day.out, "4 K 3 2\teasy\nJ 3 9 K\teasy\n8 5 3 4\tmedium\n8 7 Q 8\tmedium\n"
                       "4 J 8 10\thard\n");
    EXPECT_EQ(RunTool(Solve, {"--daily=2026-12-14"}).out, day.out);
    const std::string see = " (see quorvel-solve --help)\n";
    const struct {
        std::vector<std::string> args;
        std::string reason;
    } refused[] = {
        {{"--daily"}, "--daily takes a date, as in quorvel-solve --daily 2026-12-14"},
        {{"--daily", "2026-02-29"}, "--daily takes a date as YYYY-MM-DD, got '2026-02-29'"},
        {{"--daily", "14.12.2026"}, "--daily takes a date as YYYY-MM-DD, got '14.12.2026'"},
        {{"--daily", "2026-12-14", "3"}, "--daily takes one date, got '3'"},
        {{"3", "--daily", "2026-12-14"}, "--daily takes one date, got '3'"},
        {{"--daily", "2026-12-14", "--daily", "2026-12-15"}, "--daily given twice"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.reason);
        const ToolRun run = RunTool(Solve, c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quorvel-solve: " + c.reason + see);
    }
    EXPECT_NE(RunTool(Solve, {"--help"}).out.find("\n  --daily DATE "), std::string::npos);
}

} // namespace
} // namespace quorvel
