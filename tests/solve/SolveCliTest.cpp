// The quorvel-solve program as a user runs it: output, messages, exit codes.
#include "AnswerCheck.h"

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// Runs the solver binary through the shell and holds its exit code, standard output and standard
// error to exact expectations. Arguments go to RunSolve, which sends both streams to temporary
// files, reads them back and returns them in a SolveRun; the tests then compare the whole text or
// split it with Lines. Exit code 0 goes with output, 1 with a deal that has no answer, 2 with bad
// arguments. The two table helpers share one --all run, because the figures of --count are checked
// against its rows.
struct SolveRun {
    // Stays -1, which no program can exit with, when the command did not end normally.
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

SolveRun RunSolve(const std::vector<std::string>& args) {
    // The process id keeps test processes running at the same time off each other's files; within
    // one process the runs follow one another, so the names can be reused.
    const std::string base = ::testing::TempDir() + "quorvel-solve-" + std::to_string(getpid());
    std::string command = std::string("'") + QUORVEL_SOLVE_BINARY + "'";
    for (const auto& arg : args) {
        // Single quotes make the shell pass spaces, backslashes and control bytes unchanged, so an
        // argument must not itself contain a single quote.
        command += " '" + arg + "'";
    }
    command += " >'" + base + ".out' 2>'" + base + ".err'";
    const int status = std::system(command.c_str());
    SolveRun run;
    // std::system gives a wait status, not the exit code, so it has to be unpacked before
    // comparing with 1 or 2.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadFile(base + ".out");
    run.err = ReadFile(base + ".err");
    std::remove((base + ".out").c_str());
    std::remove((base + ".err").c_str());
    return run;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    // getline drops the newline and adds no empty line after the last one: "a\n" gives one line,
    // empty text gives none.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& args) {
    std::string text;
    for (const auto& arg : args) {
        text += "[" + arg + "]";
    }
    return text;
}

TEST(SolveCli, PrintsTheAnswersOfADeal) {
    const SolveRun run = RunSolve({"1", "2", "3", "4"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "1*2*3*4\n2*3*4/1\n(1+2+3)*4\n(1+3)*(2+4)\n");
    EXPECT_EQ(run.err, "");
}

TEST(SolveCli, CardLettersInEitherCaseAndEveryLineIsRight) {
    // Equal output alone would also hold for two empty runs, so the exit code and the lines are
    // checked below.
    EXPECT_EQ(RunSolve({"j", "05", "5", "A"}).out, RunSolve({"11", "5", "5", "1"}).out);
    const SolveRun run = RunSolve({"j", "5", "5", "A"});
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_FALSE(lines.empty());
    for (const auto& line : lines) {
        CardValues cards = {11, 5, 5, 1};
        EXPECT_EQ(Judge(line, cards).outcome, Outcome::Success) << line;
    }
}

// Standard output carries answers only, so that a pipe into quorvel-eval
// gets no line to judge; the message goes to stderr.
TEST(SolveCli, SaysSoOnStderrWhenThereIsNoAnswer) {
    // All of these cards count 1, and four 1s reach at most 4.
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"A", "J", "q", "K"},
          std::vector<std::string>{"12", "12", "12", "12"}}) {
        SCOPED_TRACE(Joined(args));
        const SolveRun run = RunSolve(args);
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "quorvel-solve: no answer: these four cards do not make 24\n");
    }
}

TEST(SolveCli, BadArgumentsGetOneLineOnStderrThatNamesThemAndExitCode2) {
    // Longer than the 40 characters a message quotes; in the option row the two dashes count too,
    // which leaves 38 of the y's.
    const std::string longWord(100, 'y');
    // A minus before a digit is a card value out of range, while one before a letter is an unknown
    // option. A number too big for 64 bits is still out of range, not "not a card".
    const struct {
        std::vector<std::string> args;
        std::string says;
    } cases[] = {
        {{}, "four cards wanted, 0 given"},
        {{"1", "2", "3"}, "four cards wanted, 3 given"},
        {{"1", "2", "3", "4", "5"}, "four cards wanted, 5 given"},
        {{"14", "2", "3", "4"}, "card value '14' out of range"},
        {{"1", "0", "3", "4"}, "card value '0' out of range"},
        {{"1", "2", "-3", "4"}, "card value '-3' out of range"},
        {{"1", "2", "3", "99999999999999999999"}, "card value '99999999999999999999' out of range"},
        {{"X", "2", "3", "4"}, "'X' is not a card"},
        {{"1", "2", "3", "1.5"}, "'1.5' is not a card"},
        {{"1", "2", "3", "AA"}, "'AA' is not a card"},
        {{"1", "2", "3", longWord}, "'" + longWord.substr(0, 40) + "'... is not a card"},
        {{"1", "2", "3", "\x1b\x7f\xe4"}, "'\\x1b\\x7f\\xe4' is not a card"},
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"--" + longWord}, "unknown option '--" + longWord.substr(0, 38) + "'..."},
        {{"--all", "1"}, "--all takes no other arguments"},
        {{"1", "2", "3", "--count"}, "--count takes no other arguments"},
        {{"--help", "1"}, "--help takes no other arguments"},
        {{"--version", "-h"}, "--version takes no other arguments"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(Joined(c.args));
        const SolveRun run = RunSolve(c.args);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err).size(), 1u) << run.err;
        // rfind from position 0 can match only at the start, so this is a prefix test.
        EXPECT_EQ(run.err.rfind("quorvel-solve: ", 0), 0u) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// The table of --all: one line per multiset of four cards.
void ExpectTableOfEveryDeal(const SolveRun& run) {
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    // Four cards out of 13 values with repeats: 16*15*14*13/24 = 1820. Stopping here also keeps
    // front and back off an empty list.
    ASSERT_EQ(lines.size(), 1820u);
    // Face cards keep rows of their own though they count as 1; a deal without answers has count 0
    // and a dash.
    EXPECT_EQ(lines.front(), "A A A A\t0\t-");
    EXPECT_EQ(lines.back(), "K K K K\t0\t-");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A 2 3 4\t4\t1*2*3*4"), lines.end());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "A A 7 7\t1\t7*7/(1+1)"), lines.end());

    // The count column agrees with what the program prints for the deal.
    const auto threesAndEights =
        std::find_if(lines.begin(), lines.end(),
                     [](const std::string& line) { return line.rfind("3 3 8 8\t", 0) == 0; });
    ASSERT_NE(threesAndEights, lines.end());
    const auto answers = Lines(RunSolve({"3", "3", "8", "8"}).out);
    // With four answers, the first being 3*8+3/8, the row is the cards, 4 and that text, parted by
    // tabs.
    EXPECT_EQ(*threesAndEights, "3 3 8 8\t" + std::to_string(answers.size()) + "\t" + answers[0]);
}

// The game's figure of --count must agree with the table of --all.
void ExpectCountAgreesWithTable(const SolveRun& run, const std::vector<std::string>& table) {
    EXPECT_EQ(run.exitCode, 0);
    const auto lines = Lines(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[1].find("ordinary rules"), std::string::npos);
    // A fixed figure, since the table follows only this game's rules and cannot confirm it.
    EXPECT_NE(lines[1].find("solvable: 1362 / 1820"), std::string::npos) << lines[1];

    // The tabs on both sides keep a count of 10 from passing for 0.
    const auto solvable = std::count_if(table.begin(), table.end(), [](const std::string& line) {
        return line.find("\t0\t") == std::string::npos;
    });
    EXPECT_NE(lines[0].find("this game's rules"), std::string::npos);
    EXPECT_NE(lines[0].find("solvable: " + std::to_string(solvable) + " / 1820"), std::string::npos)
        << lines[0];
    // Pinned as well, so that table and count cannot drift together unnoticed.
    EXPECT_EQ(solvable, 1306);
}

// One test for both, so that a run of the tests builds the table with --all
// once: ctest runs every test in a process of its own.
TEST(SolveCli, AllTabulatesEveryDealAndCountAgreesWithIt) {
    // A failed ASSERT in a helper leaves only that helper, so the --count check still runs after a
    // bad table.
    const SolveRun all = RunSolve({"--all"});
    {
        SCOPED_TRACE("--all");
        ExpectTableOfEveryDeal(all);
    }
    {
        SCOPED_TRACE("--count");
        ExpectCountAgreesWithTable(RunSolve({"--count"}), Lines(all.out));
    }
}

TEST(SolveCli, HelpListsEveryOptionOnStdout) {
    const SolveRun help = RunSolve({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(help.out.rfind("usage: quorvel-solve CARD CARD CARD CARD\n", 0), 0u) << help.out;
    for (const std::string option : {"--all", "--count", "-h, --help", "--version"}) {
        // The newline and indent before the option, and the space after it, demand an entry of its
        // own, not a mention in running text.
        EXPECT_NE(help.out.find("\n  " + option + " "), std::string::npos) << option;
    }
    const SolveRun h = RunSolve({"-h"});
    EXPECT_EQ(h.exitCode, 0);
    EXPECT_EQ(h.out, help.out);
}

TEST(SolveCli, VersionSaysTheNameAndTheVersion) {
    const SolveRun run = RunSolve({"--version"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    // regex_match must cover the whole output, so a third number or a second line fails.
    EXPECT_TRUE(std::regex_match(run.out, std::regex("quorvel-solve [0-9]+\\.[0-9]+\n")))
        << run.out;
}

} // namespace
} // namespace quorvel
